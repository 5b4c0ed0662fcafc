#ifndef TESSARY_FRONTEND_TEXT_ARENA_H
#define TESSARY_FRONTEND_TEXT_ARENA_H

// Bump storage for the texts of the front end (identifier spellings, macro
// texts, file names): many small copies that live as long as their owner,
// without one heap block each.

#include <cstddef>
#include <vector>

class VTextArena {
 public:
  explicit VTextArena(size_t blockSize = 64 * 1024) : blockSize(blockSize) {}
  ~VTextArena();
  VTextArena(const VTextArena&) = delete;
  VTextArena& operator=(const VTextArena&) = delete;

  // Room for n bytes, never moved or reused while the arena lives.
  char* allocate(size_t n);
  // Room for an object of the given alignment (a power of two).
  void* allocateAligned(size_t n, size_t alignment);
  // A copy of n bytes followed by a NUL.
  char* copy(const char* text, size_t n);
  size_t bytesUsed() const { return used; }

 private:
  size_t blockSize;
  std::vector<char*> blocks;
  char* next = nullptr;
  size_t left = 0;
  size_t used = 0;
};

#endif
