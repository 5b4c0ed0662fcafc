#ifndef TESSARY_TREE_ARENA_H
#define TESSARY_TREE_ARENA_H

// Never-freed storage: the design arena for objects and long-lived records,
// three pools for value buffers, and the rules that tie a representation and
// a width to storage.

#include <cstddef>
#include <cstdint>

#include "tree/value_type.h"

class VDesignObject;

constexpr uint32_t ARENA_BLOCK_SIZE = 1000000;

extern uint32_t arenaTotal;

// The arena's current block, for the inline path of arenaAlloc.
struct VArenaCursor {
  char* block = nullptr;
  uint32_t capacity = 0;
  uint32_t offset = 0;
};
extern VArenaCursor arenaCursor;
void* arenaAllocSlow(std::size_t size);

// Objects of eight bytes or more fill the current block on eight-byte
// bounds; the rest, and a full block, take the slow path. Inline: every
// design object is made here.
inline void* arenaAlloc(std::size_t size) {
  if (size >= 8 && size <= ARENA_BLOCK_SIZE) {
    const uint32_t offset = (arenaCursor.offset + 7u) & ~7u;
    if (offset + size <= arenaCursor.capacity) {
      arenaTotal += static_cast<uint32_t>(size);
      arenaCursor.offset = offset + static_cast<uint32_t>(size);
      return arenaCursor.block + offset;
    }
  }
  return arenaAllocSlow(size);
}

// General-heap storage that is never released and not counted in arenaTotal.
void* heldHeapAlloc(std::size_t n);

// Zeroed storage for large tables that are replaced as they grow: a large
// block has a mapping of its own, backed by huge pages where the system
// allows, and goes back to the system when freed. Free with the size given.
void* tableBlockAlloc(std::size_t n);
void tableBlockFree(void* block, std::size_t n);

void* allocValueBytes(std::size_t n);
uint32_t* allocValueWords(std::size_t n);
uint32_t* allocValuePairs(std::size_t n);  // n pairs of words

// 2^w - 1 for w in 1..32; the single top bit for 0 and for widths outside
// the table.
uint32_t lowBitMask(int width);

int valueStorageSize(int type, int width);
// The bytes that allocValueStorage gives one value of the representation.
int valueBufferBytes(int type, int width);
// The bytes an expression's value buffer holds: 0 without a buffer.
int heldValueBytes(VDesignObject* expr);
int combineValueTypes(int a, int b);
void* allocValueStorage(int type, int width, int size, int count);
void fillConstantValue(void* buffer, int netType, int type, int width);
VDesignObject* convertExpr(VDesignObject* expr, VValueType type, int width);

// State of the arena's current block, for tests of its carving rules.
struct VArenaState {
  const char* block;
  uint32_t capacity;
  uint32_t offset;
};
VArenaState arenaState();

#endif
