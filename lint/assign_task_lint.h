#ifndef TESSARY_LINT_ASSIGN_TASK_LINT_H
#define TESSARY_LINT_ASSIGN_TASK_LINT_H

// Continuous assignments (direct input-to-output connections, complex values
// in structural code, inferred tristates), task and function declarations,
// and parameter values against their declared ranges. lintContAssign,
// lintTask, lintFunction and lintParameter are declared with the other item
// checks in lint/lint_checks.h.

class VDesignObject;

// The first value of a delay, read as a constant: 129 when it is not one,
// 126 for a real, 127 for X or Z.
void lintDelay(VDesignObject* delay, VDesignObject* module);
// An identifier of a data variable declared with that port direction.
bool isPortOfDirection(VDesignObject* expr, int direction);
// Selects, concatenations, identifiers and numbers.
bool isSimpleExpression(VDesignObject* expr);

#endif
