// Name lookup in definitions, tasks and functions; the computed answers of
// scopes and primitive objects.
#include "LUMBRA/scopes.h"

#include "LUMBRA/design.h"

void VScope::addNamedObject(VObject* object) {
  named_.add(object);
  const char* name = object ? object->getName() : nullptr;
  names_.insert(name, object);
}

VObject* VScope::findNamedObject(const char* name) { return names_.find(name); }

int VScope::getSize() {
  // The ports of a definition are its port list; a port among its contents
  // counts too.
  int ports = 0;
  for (const VHandleList* list : {&ports_, &contents_})
    for (std::size_t i = 0; i < list->size() && list->at(i); ++i)
      if (list->at(i)->getType() == vpiPort) ++ports;
  return ports;
}

VTaskBase::~VTaskBase() {
  delete stmt_;
  stmt_ = nullptr;
}

int VFunction::getSize() {
  VObject* result = findNamedObject(getName());
  return result && result != this ? result->getSize() : 0;
}

const char* VGate::getDefName() {
  switch (primType_) {
#define LB_GATE_KEYWORD(type, keyword) \
  case type:                           \
    return keyword;
#include "LUMBRA/vpi_gate_keywords.def"
#undef LB_GATE_KEYWORD
    default: return nullptr;
  }
}

void VTableEntry::setValue(VpiValue* value) {
  value_.format = vpiStringVal;
  value_.value.str = keepDesignText(recordText(value, vpiStringVal, size_));
}
