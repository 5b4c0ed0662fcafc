#ifndef TESSARY_LINT_EXPRESSION_LINT_H
#define TESSARY_LINT_EXPRESSION_LINT_H

// Expression lint: one expression and everything inside it, with the action
// word that says how it is used. Operators get their messages and operand
// width checks; every variable reference goes to reference lint.

#include <cstdint>
#include <ostream>

class VDesignObject;
class VObjectList;

// A null expression, or one at which an error was reported, is skipped.
void lintExp(VDesignObject* expr, uint32_t action, VDesignObject* scope);
void lintExpList(VObjectList* list, uint32_t action, VDesignObject* scope);

// c ? t : e; the assignment lint calls it for a conditional value.
void lintConditionalOp(VDesignObject* expr, uint32_t action, VDesignObject* scope);

// The reference-lint trace line: the reference and the action word in
// binary, grouped by four bits.
void traceReference(VDesignObject* reference, uint32_t action, std::ostream& os);

#endif
