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

// Element arrays of the small capacities most lists have come from held
// blocks, one free list per capacity: a design holds hundreds of thousands
// of operand and argument lists, and a heap call with its header for each
// would cost more than the elements.
constexpr int kPooledCapacity = 32;

union VItemSlot {
  VItemSlot* nextFree;
  VDesignObject* item;
};

VItemSlot* freeItems[kPooledCapacity + 1] = {};
VItemSlot* itemBlock = nullptr;
std::size_t itemBlockLeft = 0;

VDesignObject** allocItems(int capacity) {
  if (capacity <= 0) return nullptr;
  if (capacity > kPooledCapacity) return new VDesignObject*[static_cast<std::size_t>(capacity)]();
  VItemSlot*& free = freeItems[capacity];
  VItemSlot* slots = free;
  if (slots) {
    free = slots->nextFree;
  } else {
    const std::size_t n = static_cast<std::size_t>(capacity);
    if (itemBlockLeft < n) {
      constexpr std::size_t kBlockSlots = 16384;
      itemBlock = static_cast<VItemSlot*>(heldHeapAlloc(sizeof(VItemSlot) * kBlockSlots));
      itemBlockLeft = kBlockSlots;
    }
    slots = itemBlock;
    itemBlock += n;
    itemBlockLeft -= n;
  }
  std::memset(static_cast<void*>(slots), 0, sizeof(VItemSlot) * static_cast<std::size_t>(capacity));
  return &slots->item;
}

void freeItemArray(VDesignObject** items, int capacity) {
  if (!items) return;
  if (capacity > kPooledCapacity) {
    delete[] items;
    return;
  }
  VItemSlot* slots = reinterpret_cast<VItemSlot*>(items);
  slots->nextFree = freeItems[capacity];
  freeItems[capacity] = slots;
}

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
  items = allocItems(capacity);
}

VObjectList::VObjectList(Room, int room) : items(allocItems(room > 0 ? room : 0)), capacity(room > 0 ? room : 0) {}

VObjectList* VObjectList::withRoomFor(int n) { return new VObjectList(Room(), n); }

VObjectList* VObjectList::copyOf(const VObjectList* other) {
  VObjectList* copy = withRoomFor(other ? other->count : 0);
  copy->count = copy->capacity;
  if (copy->count) std::memcpy(copy->items, other->items, sizeof(VDesignObject*) * copy->count);
  return copy;
}

VObjectList::~VObjectList() { freeItemArray(items, capacity); }

int VObjectList::append(VDesignObject* object) {
  if (count == capacity) {
    // Doubling rather than ten more each time: a flat netlist module holds
    // hundreds of thousands of items, and fixed steps would copy quadratically.
    // A list made without room (the lint's feeder and port lists, most of
    // which stay empty or hold one or two) starts with two.
    const int32_t grownCapacity = capacity == 0 ? 2 : capacity + (capacity > 10 ? capacity : 10);
    VDesignObject** grown = allocItems(grownCapacity);
    if (count) std::memcpy(grown, items, sizeof(VDesignObject*) * count);
    freeItemArray(items, capacity);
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
