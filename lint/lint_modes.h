#ifndef TESSARY_LINT_LINT_MODES_H
#define TESSARY_LINT_LINT_MODES_H

// Lint modes, the kind of process a statement belongs to: 0 initial block,
// 1 combinational block and task or function bodies, 2 clocked, 3 clocked
// under an enable, 4 behavioural, 11 not yet classified. Each mode gives the
// action word of what is read and of what is assigned, and whether
// statements that synthesis cannot handle are reported.

#include <cstdint>

class VDesignObject;

uint32_t readAction(int mode);
uint32_t outputAction(int mode);
bool isSynthesisMode(int mode);

// Constant conditions are reported, except while a parameter's value is
// linted.
extern bool constantConditionReports;

// Lints a condition (read, with the given action) and reports a constant one
// with the given number, a complex one, or one wider than a bit.
void lintCondition(VDesignObject* condition, int number, uint32_t action, VDesignObject* scope);

// The scalar net or reg of a simple control condition (r, !r, ~r, r == c,
// r != c, c == r, c != r with c a number), or null. polarity: 1 active
// high, 2 active low, 3 a plain variable; 3 when nothing is recognised.
VDesignObject* recognizeControlExpr(VDesignObject* condition, int* polarity);

#endif
