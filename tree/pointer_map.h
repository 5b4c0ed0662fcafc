#ifndef TESSARY_TREE_POINTER_MAP_H
#define TESSARY_TREE_POINTER_MAP_H

// A map from object addresses to pointers, for records that only some
// objects of a design have and that are kept beside the objects: open
// addressing with linear probing in one array, so an insertion costs no
// heap call of its own.

#include <cstddef>
#include <cstdint>

#include "tree/arena.h"

// A map may fill up to LoadPercent of its slots before it doubles.
template <class K, class V, unsigned LoadPercent = 50>
class VPointerMap {
  static_assert(LoadPercent >= 10 && LoadPercent <= 90, "linear probing needs free slots");

 public:
  VPointerMap() = default;
  VPointerMap(const VPointerMap&) = delete;
  VPointerMap& operator=(const VPointerMap&) = delete;
  ~VPointerMap() { tableBlockFree(slots, capacity * sizeof(VSlot)); }

  V* find(const K* key) const {
    if (count == 0) return nullptr;
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask) {
      if (slots[i].key == key) return slots[i].value;
      if (!slots[i].key) return nullptr;
    }
  }

  // Binds the key, replacing what it had.
  void set(const K* key, V* value) {
    if (!key) return;
    if ((count + 1) * 100 > capacity * LoadPercent) grow();
    std::size_t i = slotOf(key);
    while (slots[i].key && slots[i].key != key) i = (i + 1) & mask;
    if (!slots[i].key) ++count;
    slots[i] = VSlot{key, value};
  }

  void erase(const K* key) {
    if (count == 0) return;
    std::size_t i = slotOf(key);
    while (slots[i].key != key) {
      if (!slots[i].key) return;
      i = (i + 1) & mask;
    }
    // Later entries of the run move back into the hole, so that every
    // entry stays reachable from its home slot.
    for (std::size_t j = (i + 1) & mask; slots[j].key; j = (j + 1) & mask) {
      const std::size_t home = slotOf(slots[j].key);
      if (((j - home) & mask) >= ((j - i) & mask)) {
        slots[i] = slots[j];
        i = j;
      }
    }
    slots[i] = VSlot{};
    --count;
  }

  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }

 private:
  struct VSlot {
    const K* key = nullptr;
    V* value = nullptr;
  };

  std::size_t slotOf(const K* key) const {
    const uint64_t h = (static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & mask;
  }

  // A zeroed block is a table of empty slots.
  void grow() {
    VSlot* old = slots;
    const std::size_t oldCapacity = capacity;
    capacity = oldCapacity ? oldCapacity * 2 : 64;
    slots = static_cast<VSlot*>(tableBlockAlloc(capacity * sizeof(VSlot)));
    mask = capacity - 1;
    count = 0;
    for (std::size_t i = 0; i < oldCapacity; ++i)
      if (old[i].key) set(old[i].key, old[i].value);
    tableBlockFree(old, oldCapacity * sizeof(VSlot));
  }

  VSlot* slots = nullptr;
  std::size_t capacity = 0;
  std::size_t mask = 0;
  std::size_t count = 0;
};

#endif
