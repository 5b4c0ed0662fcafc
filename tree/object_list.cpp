#include "tree/object_list.h"

#include <cstring>

#include "tree/arena.h"
#include "tree/design_object.h"

namespace {

union VListSlot {
  VListSlot* nextFree;
  alignas(VObjectList) unsigned char bytes[sizeof(VObjectList)];
};

VListSlot* freeListSlots = nullptr;

}  // namespace

void* VObjectList::operator new(std::size_t size) {
  if (size != sizeof(VObjectList)) return heldHeapAlloc(size);
  if (!freeListSlots) {
    constexpr int kBlock = 1024;
    VListSlot* block = static_cast<VListSlot*>(heldHeapAlloc(sizeof(VListSlot) * kBlock));
    for (int i = 0; i < kBlock; ++i) {
      block[i].nextFree = freeListSlots;
      freeListSlots = &block[i];
    }
  }
  VListSlot* slot = freeListSlots;
  freeListSlots = slot->nextFree;
  return slot;
}

void VObjectList::operator delete(void* list, std::size_t size) {
  if (!list || size != sizeof(VObjectList)) return;
  VListSlot* slot = static_cast<VListSlot*>(list);
  slot->nextFree = freeListSlots;
  freeListSlots = slot;
}

VObjectList::VObjectList(int n) {
  if (n < 0) n = 0;
  count = n;
  capacity = n + 10;
  items = new VDesignObject*[capacity]();
}

VObjectList* VObjectList::copyOf(const VObjectList* other) {
  VObjectList* copy = new VObjectList(0);
  delete[] copy->items;
  copy->items = nullptr;
  copy->count = copy->capacity = other ? other->count : 0;
  if (copy->count) {
    copy->items = new VDesignObject*[copy->capacity];
    std::memcpy(copy->items, other->items, sizeof(VDesignObject*) * copy->count);
  }
  return copy;
}

VObjectList::~VObjectList() { delete[] items; }

int VObjectList::append(VDesignObject* object) {
  if (count == capacity) {
    // Doubling rather than ten more each time: a flat netlist module holds
    // hundreds of thousands of items, and fixed steps would copy quadratically.
    const int32_t grownCapacity = capacity + (capacity > 10 ? capacity : 10);
    VDesignObject** grown = new VDesignObject*[grownCapacity]();
    if (count) std::memcpy(grown, items, sizeof(VDesignObject*) * count);
    delete[] items;
    items = grown;
    capacity = grownCapacity;
  }
  items[count] = object;
  return ++count;
}

void VObjectList::replace(VDesignObject* oldObject, VDesignObject* newObject) {
  for (int i = 0; i < count; ++i)
    if (items[i] == oldObject) items[i] = newObject;
}

void VObjectList::convertAll(VValueType type, int width) {
  for (int i = 0; i < count; ++i) {
    VDesignObject* element = items[i];
    if (!element) continue;
    items[i] = convertExpr(element, type, width ? width : element->getWidth());
  }
}

int VObjectList::incapacitateAll() {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (!items[i]) continue;
    items[i]->incapacitate();
    ++n;
  }
  return n;
}

VObjectListIterator VObjectListIterator::ofObjects(VDesignObject* scopeObject) {
  return VObjectListIterator(scopeObject->getObjects());
}
