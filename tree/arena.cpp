/*
 * Supplies the memory of the design tree and its values, and sets up the values' starting
 * contents. Small requests are cut from blocks by moving an offset forward, in the general arena
 * or in one of three pools by unit size; the blocks and oversized requests come from heapBytes and
 * are never given back. Only the table blocks can be freed. The cursor, pools and region pointers
 * are plain globals without locking, so allocation belongs to one thread at a time.
 */
#include "tree/arena.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "driver/platform.h"
#include "tree/expressions.h"

uint32_t arenaTotal = 0;
VArenaCursor arenaCursor;

namespace {

// Every block stays reachable for the life of the process, so that a leak
// checker sees the never-freed storage as held, not lost.
std::vector<void*>& heldBlocks() {
  // The list itself is never deleted, so it outlasts static destruction and its entries stay
  // reachable at exit.
  static std::vector<void*>* blocks = new std::vector<void*>();
  return *blocks;
}

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
// Never-freed blocks are carved from regions that the kernel may back
// with huge pages, one fault per 2 MB instead of per 4 KB: faults were a
// third of the time of a large design. (Not in a sanitizer build: the leak
// checker does not look for pointers in mapped regions.)
constexpr std::size_t kRegionSize = std::size_t(64) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
char* regionNext = nullptr;
char* regionEnd = nullptr;

void* regionBytes(std::size_t n) {
  // Rounding to 16 keeps every address 16-byte aligned, as regions start on a 2 MB boundary: 20
  // bytes take 32.
  n = (n + 15) & ~std::size_t(15);
  if (!regionNext || static_cast<std::size_t>(regionEnd - regionNext) < n) {
    const std::size_t size = n > kRegionSize ? (n + kHugePage - 1) & ~(kHugePage - 1) : kRegionSize;
    // The extra 2 MB leave room to move the start up to a boundary: a mapping at 3 MB is used from
    // 4 MB, and size bytes still fit. Whatever remained of the previous region is abandoned.
    void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
    app_advise_huge_pages(aligned, size);
    regionNext = aligned;
    regionEnd = aligned + size;
  }
  void* p = regionNext;
  regionNext += n;
  return p;
}
#endif

void* heapBytes(std::size_t n) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
  app_advise_heap();
  // If mapping fails, operator new takes over and throws when memory runs out, so callers never
  // get null.
  if (void* p = regionBytes(n)) return p;
#endif
  void* p = ::operator new(n ? n : 1);
  heldBlocks().push_back(p);
  return p;
}

// One value pool: blocks of a fixed number of units, larger requests from
// the heap, no alignment beyond the unit's own.
template <class Unit, std::size_t BlockUnits>
struct VValuePool {
  Unit* block = nullptr;
  std::size_t capacity = 0;
  std::size_t offset = 0;

  // An oversized request bypasses the pool and leaves the current block in use. Otherwise a block
  // without room for n units is dropped with its tail unused. The units are not cleared here.
  Unit* take(std::size_t n) {
    if (n > BlockUnits) return static_cast<Unit*>(heapBytes(n * sizeof(Unit)));
    if (!block || offset + n > capacity) {
      block = static_cast<Unit*>(heapBytes(BlockUnits * sizeof(Unit)));
      capacity = BlockUnits;
      offset = 0;
    }
    Unit* p = block + offset;
    offset += n;
    return p;
  }
};

struct VWordPair {
  uint32_t words[2];
};

VValuePool<unsigned char, 10000> bytePool;
VValuePool<uint32_t, 100000> wordPool;
VValuePool<VWordPair, 100000> pairPool;

}  // namespace

void* heldHeapAlloc(std::size_t n) { return heapBytes(n); }

namespace {

// Tables of a few slots stay in the heap.
constexpr std::size_t kMappedTableFrom = std::size_t(128) << 10;

}  // namespace

// Returns zeroed bytes on both paths: anonymous mappings start as zeros, and calloc clears its
// block.
void* tableBlockAlloc(std::size_t n) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
  if (n >= kMappedTableFrom) {
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    // Lookups land anywhere in a large table: huge pages spare the misses in
    // the address translation as well as most of the page faults.
    app_advise_huge_pages(p, n);
    return p;
  }
#endif
  void* p = std::calloc(n ? n : 1, 1);
  if (!p) throw std::bad_alloc();
  return p;
}

// n must be the size passed to tableBlockAlloc, since it alone decides between munmap and free.
void tableBlockFree(void* block, std::size_t n) {
  if (!block) return;
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
  if (n >= kMappedTableFrom) {
    munmap(block, n);
    return;
  }
#endif
  std::free(block);
}

void* arenaAllocSlow(std::size_t size) {
  arenaTotal += static_cast<uint32_t>(size);
  if (size > ARENA_BLOCK_SIZE) return heapBytes(size);
  uint32_t offset = arenaCursor.offset;
  // Alignment follows the size: at offset 13, a request of 24 or 4 bytes starts at 16, while one
  // of 2 bytes starts at 13.
  if (size >= 8)
    offset = (offset + 7u) & ~7u;
  else if (size >= 4)
    offset = (offset + 3u) & ~3u;
  if (!arenaCursor.block || offset + size > arenaCursor.capacity) {
    arenaCursor.block = static_cast<char*>(heapBytes(ARENA_BLOCK_SIZE));
    arenaCursor.capacity = ARENA_BLOCK_SIZE;
    offset = 0;
  }
  void* p = arenaCursor.block + offset;
  arenaCursor.offset = offset + static_cast<uint32_t>(size);
  return p;
}

VArenaState arenaState() { return VArenaState{arenaCursor.block, arenaCursor.capacity, arenaCursor.offset}; }

void* allocValueBytes(std::size_t n) { return bytePool.take(n); }
uint32_t* allocValueWords(std::size_t n) { return wordPool.take(n); }
uint32_t* allocValuePairs(std::size_t n) { return pairPool.take(n)->words; }

// Width 5 gives 0x1F. Widths from 32 up are answered separately because shifting a 32-bit value by
// 32 is undefined.
uint32_t lowBitMask(int width) {
  if (width <= 0) return 0x80000000u;
  if (width >= 32) return 0xFFFFFFFFu;
  return (1u << width) - 1u;
}

int valueStorageSize(int type, int width) {
  if (width <= 0) return 0;
  switch (type) {
    case VALUE_NONE:
    case VALUE_BYTES:
      return width;
    case VALUE_WORD:
      return 4;
    case VALUE_BIT:
    case VALUE_EVENT:
      return 1;
    case VALUE_PACKED:
      return 8;
    case VALUE_REAL:
      // Clamped to INT_MAX, as the product would overflow int.
      return width > INT_MAX / 8 ? INT_MAX : width * 8;
    default:
      return 0;
  }
}

// Unlike valueStorageSize, a real takes 8 bytes whatever its width (width 3 gives 8 here, 24
// there), and VALUE_NONE and VALUE_EVENT give 0.
int valueBufferBytes(int type, int width) {
  if (width <= 0) return 0;
  switch (type) {
    case VALUE_WORD:
      return 4;
    case VALUE_BIT:
      return 1;
    case VALUE_PACKED:
    case VALUE_REAL:
      return 8;
    case VALUE_BYTES:
      return width;
    default:
      return 0;
  }
}

int heldValueBytes(VDesignObject* expr) {
  if (!expr || !expr->getAddress()) return 0;
  return valueBufferBytes(expr->getType(), expr->getWidth());
}

// Apart from the word and bit pair, the type with the larger enumerator wins, so the order of the
// VValueType enumerators matters.
int combineValueTypes(int a, int b) {
  if ((a == VALUE_WORD && b == VALUE_BIT) || (a == VALUE_BIT && b == VALUE_WORD)) return VALUE_PACKED;
  return a > b ? a : b;
}

// Allocates count values and gives them their starting state: words and reals are 0, bits and
// bytes LOGIC_X. An unhandled type yields null.
void* allocValueStorage(int type, int width, int size, int count) {
  // A value of no bits has no storage, whatever its representation.
  if (width <= 0 || count <= 0) return nullptr;
  const std::size_t n = static_cast<std::size_t>(count);
  switch (type) {
    case VALUE_WORD: {
      uint32_t* p = allocValueWords(n);
      std::memset(p, 0, n * sizeof(uint32_t));
      return p;
    }
    case VALUE_BIT: {
      if (size <= 0) return nullptr;
      void* p = allocValueBytes(n);
      std::memset(p, LOGIC_X, n);
      return p;
    }
    case VALUE_PACKED: {
      uint32_t* p = allocValuePairs(n);
      // Width 4 gives the words 0 and 0xF, a pattern distinct from the ones fillConstantValue
      // writes for 0, 1 and Z.
      const uint32_t mask = lowBitMask(width);
      for (std::size_t i = 0; i < n; ++i) {
        p[2 * i] = 0;
        p[2 * i + 1] = mask;
      }
      return p;
    }
    case VALUE_BYTES: {
      const std::size_t bytes = static_cast<std::size_t>(width) * n;
      void* p = allocValueBytes(bytes);
      std::memset(p, LOGIC_X, bytes);
      return p;
    }
    case VALUE_REAL: {
      double* p = static_cast<double*>(heldHeapAlloc(n * sizeof(double)));
      for (std::size_t i = 0; i < n; ++i) p[i] = 0.0;
      return p;
    }
    default:
      return nullptr;
  }
}

// Net types outside 1 to 11 leave the buffer as it was, and so do value types other than bit,
// packed and bytes.
void fillConstantValue(void* buffer, int netType, int type, int width) {
  if (!buffer) return;
  unsigned char code;
  if (netType == 10)
    code = LOGIC_0;
  else if (netType == 11)
    code = LOGIC_1;
  else if (netType >= 1 && netType <= 9)
    code = LOGIC_Z;
  else
    return;
  const uint32_t mask = lowBitMask(width);
  switch (type) {
    case VALUE_BIT:
      *static_cast<unsigned char*>(buffer) = code;
      break;
    case VALUE_PACKED: {
      uint32_t* pair = static_cast<uint32_t*>(buffer);
      // With width 4, LOGIC_0 becomes (0, 0), LOGIC_1 (0xF, 0) and LOGIC_Z (0xF, 0xF).
      pair[0] = code == LOGIC_0 ? 0 : mask;
      pair[1] = code == LOGIC_Z ? mask : 0;
      break;
    }
    case VALUE_BYTES:
      if (width > 0) std::memset(buffer, code, static_cast<std::size_t>(width));
      break;
    default:
      break;
  }
}

// Returns expr itself when type and width already match, else a new node around it that takes its
// location. Callers must go on with the result, not with expr.
VDesignObject* convertExpr(VDesignObject* expr, VValueType type, int width) {
  if (expr->getType() == type && expr->getWidth() == width) return expr;
  VConversion* conversion = new VConversion(expr, type, width);
  conversion->setLocation(expr);
  return conversion;
}
