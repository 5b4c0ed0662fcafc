#include "frontend/text_arena.h"

#include <cstdint>
#include <cstring>

VTextArena::~VTextArena() {
  for (char* b : blocks) delete[] b;
}

char* VTextArena::allocate(size_t n) {
  if (n > left) {
    // A request larger than a quarter block gets a block of its own, so the
    // rest of the current block is not wasted.
    if (n > blockSize / 4) {
      char* own = new char[n];
      blocks.push_back(own);
      used += n;
      return own;
    }
    next = new char[blockSize];
    blocks.push_back(next);
    left = blockSize;
  }
  char* p = next;
  next += n;
  left -= n;
  used += n;
  return p;
}

void* VTextArena::allocateAligned(size_t n, size_t alignment) {
  char* p = allocate(n + alignment - 1);
  uintptr_t at = reinterpret_cast<uintptr_t>(p);
  at = (at + alignment - 1) & ~static_cast<uintptr_t>(alignment - 1);
  return reinterpret_cast<void*>(at);
}

char* VTextArena::copy(const char* text, size_t n) {
  char* p = allocate(n + 1);
  if (n) memcpy(p, text, n);
  p[n] = 0;
  return p;
}
