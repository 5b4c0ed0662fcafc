#include "tree/symbol_table.h"

#include <cstring>

VSymbolTable::VSymbolTable(int32_t initialSize) { rehash(initialSize > 0 ? initialSize : 1); }

namespace {

// The three arrays of a table share one block, keys first: a design has a
// table for every module, task, function and named block.
void allocateArrays(int32_t size, const char**& keys, VDesignObject**& values, uint32_t*& hashes) {
  const std::size_t n = static_cast<std::size_t>(size);
  char* block = new char[n * (sizeof(const char*) + sizeof(VDesignObject*) + sizeof(uint32_t))]();
  keys = reinterpret_cast<const char**>(block);
  values = reinterpret_cast<VDesignObject**>(block + n * sizeof(const char*));
  hashes = reinterpret_cast<uint32_t*>(block + n * (sizeof(const char*) + sizeof(VDesignObject*)));
}

void freeArrays(const char** keys) { delete[] reinterpret_cast<char*>(keys); }

}  // namespace

VSymbolTable::~VSymbolTable() { freeArrays(keys); }

uint32_t VSymbolTable::fullHash(const char* name) {
  // The length plus each character shifted by 0, 4, 8, 12, 0, ... bits; one
  // pass, four characters a round. Characters count as signed bytes: 128
  // and above add a negative amount.
  const auto at = [](const char* c) {
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
  };
  uint32_t h = 0;
  const char* p = name;
  for (;; p += 4) {
    if (!p[0]) break;
    h += at(p);
    if (!p[1]) {
      p += 1;
      break;
    }
    h += at(p + 1) << 4;
    if (!p[2]) {
      p += 2;
      break;
    }
    h += at(p + 2) << 8;
    if (!p[3]) {
      p += 3;
      break;
    }
    h += at(p + 3) << 12;
  }
  return h + static_cast<uint32_t>(static_cast<std::size_t>(p - name));
}

uint32_t VSymbolTable::hash(const char* name) {
  lastHash = fullHash(name);
  // The full hashes of generated names (n1 ... n90000, a netlist's nets)
  // crowd into a narrow band, and linear probing over a crowded band is
  // quadratic: the bucket comes from the hash mixed over all its bits.
  uint32_t h = lastHash;
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h % static_cast<uint32_t>(size);
}

VDesignObject* VSymbolTable::find(const char* name) {
  lastIndex = static_cast<int32_t>(hash(name));
  for (int32_t probes = 0; probes < size; ++probes) {
    if (!keys[lastIndex]) return nullptr;
    if (hashes[lastIndex] == lastHash && (keys[lastIndex] == name || std::strcmp(keys[lastIndex], name) == 0))
      return values[lastIndex];
    if (++lastIndex == size) lastIndex = 0;
  }
  return nullptr;
}

int32_t VSymbolTable::insert(const char* name, VDesignObject* object) {
  if (static_cast<double>(entries) / size > 0.8) {
    rehash(2 * size);
    find(name);
  }
  keys[lastIndex] = name;
  values[lastIndex] = object;
  hashes[lastIndex] = lastHash;
  return ++entries;
}

void VSymbolTable::setValueAtLastProbe(VDesignObject* object) { values[lastIndex] = object; }

void VSymbolTable::rehash(int32_t newSize) {
  const char** oldKeys = keys;
  VDesignObject** oldValues = values;
  const int32_t oldSize = size;
  size = newSize;
  allocateArrays(newSize, keys, values, hashes);
  entries = 0;
  for (int32_t i = 0; i < oldSize; ++i) {
    if (!oldKeys[i]) continue;
    find(oldKeys[i]);
    insert(oldKeys[i], oldValues[i]);
  }
  freeArrays(oldKeys);
}
