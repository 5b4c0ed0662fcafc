// Scope operations of the root: declaring names and looking them up, from a
// reference's scope outward and part by part along a hierarchical name.

#include "driver/message_ids.h"
#include "tree/design_object.h"
#include "tree/object_list.h"
#include "tree/symbol_table.h"

VDesignObject* VDesignObject::declare(VDesignObject* object) {
  getObjects()->append(object);
  const char* name = object->getName();
  if (!name) return nullptr;
  VSymbolTable* table = getObjectTable();
  if (VDesignObject* earlier = table->find(name)) return earlier;
  table->insert(name, object);
  return nullptr;
}

void VDesignObject::redeclare(VDesignObject* oldObject, VDesignObject* newObject) {
  getObjects()->replace(oldObject, newObject);
  const char* name = oldObject->getName();
  if (!name) return;
  VSymbolTable* table = getObjectTable();
  if (table->find(name)) table->setValueAtLastProbe(newObject);
}

VDesignObject* VDesignObject::findLocal(const char* name) { return getObjectTable()->find(name); }

VDesignObject* VDesignObject::findInScopes(const char* name) {
  if (!name) return nullptr;
  for (VDesignObject* s = this; s; s = s->getParent()) {
    if (VDesignObject* found = s->findLocal(name)) return found;
  }
  return nullptr;
}

VDesignObject* (*findDesignUnit)(const char* name) = nullptr;

namespace {

// Where a walk continues after reaching an object: an instance continues in
// the unit it refers to.
VDesignObject* continueIn(VDesignObject* object) {
  return object->kind() == KIND_MODULE_INSTANCE ? object->getView() : object;
}

}  // namespace

VDesignObject* VDesignObject::resolveHierarchicalName(const char* const* parts, int count, int linkMode) {
  if (count <= 0 || !parts) return nullptr;
  if (!linkMode && !isResolved()) resolve(nullptr);
  VDesignObject* current = nullptr;
  VDesignObject* found = findInScopes(parts[0]);
  if (found) {
    if (found->isReported()) return nullptr;
    const int k = found->kind();
    if (k == KIND_MODULE_INSTANCE) {
      if (!found->isResolved()) found->resolve(this);
      current = found->getView();
    } else if (k >= KIND_TASK && k <= KIND_REALTIME_FUNCTION) {
      if (!found->isResolved()) found->resolve(this);
      current = found;
    } else if (k == KIND_NAMED_SEQ_BLOCK || k == KIND_NAMED_PAR_BLOCK) {
      current = found;
    } else {
      // The root's report: the detail is the name, and the report of a
      // module item would put the name before it once more.
      found->VDesignObject::report(ERR_UNDEF_INST, parts[0]);
      return nullptr;
    }
  } else {
    if (linkMode) return nullptr;
    current = findDesignUnit ? findDesignUnit(parts[0]) : nullptr;
    if (!current) return nullptr;
    if (!current->isResolved()) current->resolve(nullptr);
  }
  for (int i = 1; i < count; ++i) {
    if (!current) return nullptr;
    if (!linkMode) current->resolve(nullptr);
    found = current->findLocal(parts[i]);
    if (!found) return nullptr;
    if (!linkMode) found->resolve(current);
    current = continueIn(found);
  }
  return found;
}
