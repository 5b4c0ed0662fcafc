#include "frontend/identifier_table.h"

#include <cassert>

#include "frontend/terminals.h"

namespace {

struct VFoldTable {
  unsigned char lower[256];
  constexpr VFoldTable() : lower() {
    for (int c = 0; c < 256; ++c) lower[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
};
constexpr VFoldTable fold;

}  // namespace

VIdentifierTable::VIdentifierTable(int initialCapacity, int ignoreCaseFlag) : ignoreCase(ignoreCaseFlag ? 1 : 0) {
  rebuild(initialCapacity);
}

VIdentifierTable::~VIdentifierTable() {
  delete[] entries;
  delete[] slots;
}

namespace {

inline uint64_t load8(const unsigned char* p) {
  uint64_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

inline uint64_t load4(const unsigned char* p) {
  uint32_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

inline bool sameBytes(const char* a, const char* b, int n) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  if (n >= 8 && n <= 16) return load8(x) == load8(y) && load8(x + n - 8) == load8(y + n - 8);
  if (n >= 4 && n < 8) return load4(x) == load4(y) && load4(x + n - 4) == load4(y + n - 4);
  if (n < 4) {
    for (int i = 0; i < n; ++i)
      if (x[i] != y[i]) return false;
    return true;
  }
  return memcmp(x, y, static_cast<size_t>(n)) == 0;
}

}  // namespace

// FNV-1a over the bytes (folded under -u). Generated designs hold many
// names that differ only in their digits; a sum of shifted bytes gives
// those the same or neighbouring slots, and the probe chains of linear
// probing then grow with the design.
uint32_t VIdentifierTable::hashOf(const char* text, int length) const {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  uint32_t h = 2166136261u;
  if (ignoreCase) {
    for (int i = 0; i < length; ++i) h = (h ^ fold.lower[p[i]]) * 16777619u;
    return h;
  }
  for (int i = 0; i < length; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

bool VIdentifierTable::sameText(int entry, const char* text, int length) const {
  if (entries[entry].length != length) return false;
  const char* key = entries[entry].key;
  if (!ignoreCase) return sameBytes(key, text, length);
  for (int i = 0; i < length; ++i)
    if (fold.lower[static_cast<unsigned char>(key[i])] != fold.lower[static_cast<unsigned char>(text[i])]) return false;
  return true;
}

int VIdentifierTable::find(const char* text, int length) {
  lastHash = hashOf(text, length);
  int slot = static_cast<int>(lastHash % static_cast<uint32_t>(indexSize));
  for (int probes = 0; probes < indexSize; ++probes) {
    const VSlot here = slots[slot];
    const int entry = here.entry;
    if (entry < 0) {
      lastSlot = slot;
      return -1;
    }
    if (here.hash == lastHash && sameText(entry, text, length)) {
      lastSlot = slot;
      return entry;
    }
    if (++slot == indexSize) slot = 0;
  }
  // A full index: the following append grows the table before it stores.
  lastSlot = -1;
  return -1;
}

int VIdentifierTable::append(const char* text, int length, int code) {
  assert(lastHash == hashOf(text, length));
  if (static_cast<int64_t>(count) * 5 > static_cast<int64_t>(capacity) * 4 || lastSlot < 0) {
    rebuild(capacity * 2);
    find(text, length);
  }
  assert(lastSlot >= 0 && slots[lastSlot].entry < 0);
  const int entry = count;
  entries[entry] = VEntry{texts.copy(text, static_cast<size_t>(length)), length, code};
  slots[lastSlot] = VSlot{entry, lastHash};
  ++count;
  return entry;
}

void VIdentifierTable::allocateArrays(int newCapacity) {
  VEntry* oldEntries = entries;
  capacity = newCapacity;
  indexSize = static_cast<int>(static_cast<int64_t>(newCapacity) * 6 / 5);
  if (indexSize < 1) indexSize = 1;
  entries = new VEntry[capacity];
  for (int i = 0; i < count; ++i) entries[i] = oldEntries[i];
  delete[] oldEntries;
  delete[] slots;
  slots = new VSlot[indexSize];
  for (int i = 0; i < indexSize; ++i) slots[i] = VSlot{-1, 0};
}

void VIdentifierTable::rebuild(int newCapacity) {
  if (newCapacity < 1) newCapacity = 1;
  if (newCapacity < count) newCapacity = count;
  allocateArrays(newCapacity);
  // The entries keep their numbers; only their slots are found again.
  for (int entry = 0; entry < count; ++entry) {
    const uint32_t h = hashOf(entries[entry].key, entries[entry].length);
    int slot = static_cast<int>(h % static_cast<uint32_t>(indexSize));
    while (slots[slot].entry >= 0)
      if (++slot == indexSize) slot = 0;
    slots[slot] = VSlot{entry, h};
  }
}

void VIdentifierTable::preloadTerminals() {
  for (const VTerminal& t : terminalTable) {
    const int length = static_cast<int>(t.spelling.size());
    if (find(t.spelling.data(), length) < 0) append(t.spelling.data(), length, t.code);
  }
}
