#ifndef TESSARY_LINT_LINT_UTILS_H
#define TESSARY_LINT_LINT_UTILS_H

// Small queries that the lint passes share.

#include <ostream>

class VDesignObject;
class VObjectList;

// negedge, or an edge expression firing on exactly the negedge transitions.
int isNegativeEdge(VDesignObject* e);
int isNetOrReg(VDesignObject* d);
int isSequentialBlock(VDesignObject* s);
int isParameterOrSpecparam(VDesignObject* d);
// Integer, time, reg and real arrays.
int isArrayVariable(VDesignObject* d);
int listContains(const VObjectList* list, VDesignObject* o);
void printExprList(const VObjectList* list, std::ostream& os, const char* title);

// The port entries a declaration appears in; null for the kinds that have
// none (integers, times, reals, arrays, anything that is not a net or reg).
VObjectList* declarationPorts(VDesignObject* declaration);

// Whether the last statement of a function body assigns the function's
// result: 0 all of it, 2 only part of it, 1 not at all.
int lastAssign(VDesignObject* statement, VDesignObject* function);

// Reports number at object, when there is one; number 0 reports nothing.
void reportAt(VDesignObject* object, int number);
// The object's name, or the empty text.
const char* nameOf(VDesignObject* object);

// The declared object of an identifier, or the target object of a select.
VDesignObject* referencedVariable(VDesignObject* expr);

// The line for a design unit that is neither a module nor a primitive.
void reportIllegalModuleType(VDesignObject* unit);

#endif
