// Scanning of the three iterator objects.
#include "LUMBRA/iterators.h"

#include "LUMBRA/vpi_codes.h"

VObject* VVectorIterator::scan() {
  if (!list_ || position_ >= list_->size()) return nullptr;
  return list_->at(position_++);
}

VObject* VListIterator::scan() {
  VObject* handle = pending_;
  pending_ = nullptr;
  return handle;
}

VScopeIterator::VScopeIterator(int group, VObject* scope) : group_(group), scope_(scope) {
  if (scope_) inner_ = group_ == vpiInternalScope ? scope_->iterateInternalScope() : scope_->iterateContents();
  candidate_ = fetch();
}

VScopeIterator::~VScopeIterator() {
  // The inner iterator is an arena object: destroying it frees nothing.
  if (inner_) delete inner_;
  inner_ = nullptr;
  candidate_ = nullptr;
  scope_ = nullptr;
}

VObject* VScopeIterator::fetch() { return inner_ ? inner_->scan() : nullptr; }

bool VScopeIterator::accepts(VObject* object) const {
  int type = object->getType();
  switch (group_) {
    case vpiInternalScope:
      return type == vpiFunction || type == vpiTask || type == vpiModule || type == vpiNamedBegin ||
             type == vpiNamedFork;
    case vpiProcess: return type == vpiAlways || type == vpiInitial;
    case vpiVariables: return type == vpiIntegerVar || type == vpiRealVar || type == vpiTimeVar;
    case vpiPrimitive: return type == vpiGate || type == vpiUdp || type == vpiSwitch;
    case -1: return true;
    default: return type == group_;
  }
}

VObject* VScopeIterator::scan() {
  while (candidate_) {
    VObject* taken = candidate_;
    candidate_ = fetch();
    if (accepts(taken)) return taken;
  }
  return nullptr;
}
