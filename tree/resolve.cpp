// The resolution pass: its process-wide state and the walks shared by its
// units. The steps of each class family are in resolve_units.cpp (design
// units and instances), resolve_items.cpp (declarations, module items and
// their small parts), resolve_stmt.cpp (statements) and resolve_expr.cpp
// (expressions and their use checks).
//   pass state
//   list walks
//   enclosing function

#include "tree/resolve.h"

#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_list.h"

// ---- Pass state.

namespace {
int allowArrayReference = 0;
int parameterUse = 1;
}  // namespace

int swapCheckFlag(int value) {
  const int previous = allowArrayReference;
  allowArrayReference = value;
  return previous;
}

int arrayReferenceAllowed() { return allowArrayReference; }

int parameterUseAllowed() { return parameterUse; }

void setParameterUseAllowed(int flag) { parameterUse = flag; }

// ---- List walks. The count is read on every step: resolution may append
// implicit declarations to the list being walked.

void VObjectList::resolveAll(VDesignObject* scope) {
  for (int i = 0; i < count; ++i)
    if (VDesignObject* element = items[i]) element->resolve(scope);
}

int VObjectList::checkAllRValues() {
  for (int i = 0; i < count; ++i)
    if (VDesignObject* element = items[i]) element->checkRValue();
  return count;
}

// ---- Enclosing function.

// No function encloses a design unit, so the walk ends there: a linked unit's
// parent is the unit that instantiates it, which may be the unit itself.
VDesignObject* findEnclosingFunction(VDesignObject* scope) {
  for (VDesignObject* s = scope; s; s = s->getParent()) {
    const int k = s->kind();
    if (isFunctionKind(k)) return s;
    if (k == KIND_MODULE || k == KIND_UDP) return nullptr;
  }
  return nullptr;
}
