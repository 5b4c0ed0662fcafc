#ifndef TESSARY_TREE_RESOLVE_H
#define TESSARY_TREE_RESOLVE_H

// The resolution pass and the constant evaluation it needs: the walk over
// the design units, the process-wide flags of the pass, and the integer
// value of a constant expression.

#include <cstdint>

class VDesignObject;
class VDesignState;

// Resolves every design unit that is not an unused library cell, then
// checks the time scales of the modules.
void resolveDesignUnits(VDesignState& design);

// Cleared while a specparam, a specify path or a timing check is resolved:
// a parameter named there reports 340.
int parameterUseAllowed();
void setParameterUseAllowed(int flag);

// The nearest function, starting with the scope itself and following the
// parents; null outside every function.
VDesignObject* findEnclosingFunction(VDesignObject* scope);

// The value of a resolved expression as a 32-bit integer: linked, converted
// to a two-state word, compiled and evaluated. Reports nothing.
int32_t evalConstantInt(VDesignObject* expr, VDesignObject* scope);

// Resolves the expression and answers its value; 79 when it is not
// constant and 176 when it is real, both answering 0.
int32_t resolveConstantInt(VDesignObject* expr, VDesignObject* scope);

#endif
