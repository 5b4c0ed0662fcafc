#ifndef TESSARY_LINT_WIDTH_CHECKS_H
#define TESSARY_LINT_WIDTH_CHECKS_H

// Where a value meets a destination of another width or representation
// (assignments, arguments, conversions, operator operands): the conversion,
// truncation and extension messages.

#include <cstdint>

class VDesignObject;

// The core check, reported at the value. Types are value representations:
// 1 integer word, 2 one bit, 3 and 4 vectors, 5 real.
void checkWidthAndType(int64_t sourceWidth, int sourceType, int64_t destinationWidth, int destinationType,
                       VDesignObject* scope, VDesignObject* value, VDesignObject* destination);

// A value that is a conditional operator is checked branch by branch.
void checkAssignmentWidth(VDesignObject* destination, VDesignObject* value, VDesignObject* scope);

// A task or function argument against its declaration (null when the
// declarations ran out).
void checkArgumentWidth(VDesignObject* argument, VDesignObject* declaration, VDesignObject* scope);

// An operand against the width and type its operator works in.
void checkOperandWidth(VDesignObject* operand, int64_t operatorWidth, int operatorType);

// Answers whether it reported.
bool checkTruncation(VDesignObject* value, int64_t width, VDesignObject* reportAt);

bool isDecimalZero(VDesignObject* e);
bool isDecimalOne(VDesignObject* e);
bool isDecimalZeroOrOne(VDesignObject* e);

// Width and type of a declaration as an argument's destination.
int argumentDestinationWidth(VDesignObject* declaration);
int argumentDestinationType(VDesignObject* declaration);

// Whether a value or destination is, or holds as a part of a concatenation,
// a name that nothing declares: its width is only that of the one-bit
// stand-in, and the undefined-name error has said what is wrong, so no width
// or type message is reported at it.
bool standsForUndefinedName(VDesignObject* e);

// What the checks read of an expression; a non-expression answers 0.
int64_t exprWidth(VDesignObject* e);
int64_t exprMinWidth(VDesignObject* e);
int exprType(VDesignObject* e);

#endif
