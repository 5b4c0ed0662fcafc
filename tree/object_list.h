#ifndef TESSARY_TREE_OBJECT_LIST_H
#define TESSARY_TREE_OBJECT_LIST_H

// The growable pointer array that every class uses for its children. Lists
// live in the general heap; their elements live in the arena.

#include <cstddef>
#include <cstdint>

#include "tree/value_type.h"

class VDesignObject;

class VObjectList {
 public:
  explicit VObjectList(int n = 0);
  static VObjectList* copyOf(const VObjectList* other);
  // An empty list with room for exactly n elements, for lists whose size is
  // known when they are made.
  static VObjectList* withRoomFor(int n);
  // Frees the array only: the elements are arena objects shared with copies.
  ~VObjectList();
  VObjectList(const VObjectList&) = delete;
  VObjectList& operator=(const VObjectList&) = delete;

  // List records come from held storage, reused once deleted, so a list
  // that a syntax error leaves unowned is held, not lost.
  static void* operator new(std::size_t size);
  static void operator delete(void* list, std::size_t size);

  int append(VDesignObject* object);
  void replace(VDesignObject* oldObject, VDesignObject* newObject);
  void convertAll(VValueType type, int width);
  int incapacitateAll();
  // Compiles every element in order; answers the element count.
  int compileAll();
  // The resolution pass over every element that is there, in order; the
  // r-value check answers the element count.
  void resolveAll(VDesignObject* scope);
  int checkAllRValues();
  // The link pass over every element that is there, in order.
  void linkAll(VDesignObject* scope);
  void linkExprAll(VDesignObject* scope, int contextWidth);

  int size() const { return count; }
  int getCapacity() const { return capacity; }
  VDesignObject* at(int i) const { return i >= 0 && i < count ? items[i] : nullptr; }
  void set(int i, VDesignObject* object) {
    if (i >= 0 && i < count) items[i] = object;
  }

  VDesignObject** items = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;

 private:
  struct Room {};
  VObjectList(Room, int room);
};

// Reads count on every step, so elements appended during a walk are reached.
class VObjectListIterator {
 public:
  explicit VObjectListIterator(const VObjectList* l) : list(l) {}
  static VObjectListIterator ofObjects(VDesignObject* scopeObject);

  bool more() const { return list && index < list->count; }
  VDesignObject* next() { return more() ? list->items[index++] : nullptr; }

  int32_t index = 0;
  const VObjectList* list;
};

#endif
