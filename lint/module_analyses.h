#ifndef TESSARY_LINT_MODULE_ANALYSES_H
#define TESSARY_LINT_MODULE_ANALYSES_H

// What the module lint runs after all items of a module were linted, over
// what item and statement lint recorded in the variable records: never set
// and never used declarations, the combinational-loop search with the clock
// compatibility of flip-flops that feed each other, observability, and the
// module's output ports. The entries the module lint calls are declared in
// lint/lint_checks.h.

class VDesignObject;

void lintUnsetVariable(VDesignObject* declaration);
// Answers whether it reported.
bool lintUnusedVariable(VDesignObject* declaration);
void printFeeders(VDesignObject* module);

// One search from a variable; the searches behind flip-flops and output
// ports run on the same work stack, in the order a recursion would take.
void checkCombinationalLoop(VDesignObject* variable);
void reportLoop(VDesignObject* variable);
void checkVarClocksCompatibility(VDesignObject* source, VDesignObject* destination);

// Clock and reset classes (2 to 64), not the plain-use marker.
bool isClockOrResetUse(int useClass);
bool isObservableExpr(VDesignObject* expr);
VDesignObject* clockResetVariableOf(VDesignObject* expr);

#endif
