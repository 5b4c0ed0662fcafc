#ifndef TESSARY_TREE_POINTER_MAP_H
#define TESSARY_TREE_POINTER_MAP_H

// A map from object addresses to pointers, for records that only some
// objects of a design have and that are kept beside the objects: open
// addressing with linear probing in one array, so an insertion costs no
// heap call of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

// A map may fill up to LoadPercent of its slots before it doubles.
template <class K, class V, unsigned LoadPercent = 50>
class VPointerMap {
  static_assert(LoadPercent >= 10 && LoadPercent <= 90, "linear probing needs free slots");

 public:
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
    if ((count + 1) * 100 > slots.size() * LoadPercent) grow();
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

  void grow() {
    std::vector<VSlot> old;
    old.swap(slots);
    slots.assign(old.empty() ? 64 : old.size() * 2, VSlot{});
    mask = slots.size() - 1;
    count = 0;
    for (const VSlot& s : old)
      if (s.key) set(s.key, s.value);
  }

  std::vector<VSlot> slots;
  std::size_t mask = 0;
  std::size_t count = 0;
};

#endif
