#ifndef TESSARY_TREE_RESOLVE_SUPPORT_H
#define TESSARY_TREE_RESOLVE_SUPPORT_H

// Small queries shared by the units of the resolution and link passes.

#include "tree/value_type.h"

class VDesignObject;
class VRange;

// Binds a placeholder's name in the scope, so that later uses of the name
// find it, without making it one of the scope's declarations: the passes
// that walk those, such as the writer, never meet it.
void bindPlaceholder(VDesignObject* scope, VDesignObject* placeholder);

// The representation of a vector of the width: one bit, packed planes up to
// 32 bits, a byte per bit above.
VValueType vectorValueType(int width);

// The declaration a reference names, null for anything else.
VDesignObject* declarationOf(VDesignObject* reference);

// A name's declaration from the scope outward, else the design unit of that
// name; null when there is neither.
VDesignObject* lookUpDeclaration(const char* name, VDesignObject* scope);

// Resolves a reference when its name is declared; answers false, leaving it
// unbound, when nothing declares it.
bool bindIfDeclared(VDesignObject* reference, VDesignObject* scope);

// The direction of a task's or function's argument declaration; 0 for a
// declaration that is no argument.
int argumentDirection(VDesignObject* declaration);

// The declared range of a declaration; null when it has none.
VRange* declaredRange(VDesignObject* declaration);

#endif
