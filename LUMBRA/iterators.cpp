// Scanning of the three iterator objects.
#include "LUMBRA/iterators.h"

#include <new>
#include <typeinfo>

#include "LUMBRA/vpi_codes.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Ended iterators by size in words; each links to the next through its
// first word.
constexpr std::size_t kRecycledClasses = 16;
void* recycled[kRecycledClasses] = {};

}  // namespace

void* VRecycled::operator new(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer build takes each from the heap, so that a scan of an ended
  // iterator or a second end is reported; one never ended is no leak, as
  // with the arena.
  void* storage = ::operator new(bytes);
  __lsan_ignore_object(storage);
  return storage;
#else
  std::size_t words = (bytes + 7) / 8;
  if (words < kRecycledClasses && recycled[words]) {
    void* storage = recycled[words];
    recycled[words] = *static_cast<void**>(storage);
    return storage;
  }
  return designAlloc(words * 8);
#endif
}

void VRecycled::operator delete(void* storage, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  ::operator delete(storage);
#else
  std::size_t words = (bytes + 7) / 8;
  if (!storage || words >= kRecycledClasses) return;
  *static_cast<void**>(storage) = recycled[words];
  recycled[words] = storage;
#endif
}

VObject* VListIterator::scan() {
  VObject* handle = pending_;
  pending_ = nullptr;
  return handle;
}

VScopeIterator::VScopeIterator(int group, VObject* scope) : group_(group), scope_(scope) {
  if (scope_) inner_ = group_ == vpiInternalScope ? scope_->iterateInternalScope() : scope_->iterateContents();
  if (inner_ && typeid(*inner_) == typeid(VVectorIterator)) vector_ = static_cast<VVectorIterator*>(inner_);
  candidate_ = fetch();
}

VScopeIterator::~VScopeIterator() {
  // The inner iterator is an arena object: destroying it frees nothing.
  if (inner_) delete inner_;
  inner_ = nullptr;
  vector_ = nullptr;
  candidate_ = nullptr;
  scope_ = nullptr;
}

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
