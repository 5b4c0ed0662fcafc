#ifndef TESSARY_FRONTEND_IDENTIFIER_TABLE_H
#define TESSARY_FRONTEND_IDENTIFIER_TABLE_H

// The interning table of every word-like token: spelling -> entry number and
// token code. Entry numbers follow insertion order and never change, so a
// token's value is its entry number for the whole run. Preloaded with the
// terminal spellings, so keywords come back with their own codes.
//
// The table owns a copy of every spelling; callers get const text that stays
// valid while the table lives. Nobody may edit it in place: a pass that needs
// a changed spelling works on a copy.

#include <cstdint>
#include <cstring>

#include "frontend/text_arena.h"

class VIdentifierTable {
 public:
  // ignoreCase folds ASCII letters when hashing and comparing (option -u).
  VIdentifierTable(int initialCapacity, int ignoreCase);
  ~VIdentifierTable();
  VIdentifierTable(const VIdentifierTable&) = delete;
  VIdentifierTable& operator=(const VIdentifierTable&) = delete;

  // Entry number or -1; always records where the search stopped, for a
  // following append of the same text.
  int find(const char* text, int length);
  int find(const char* text) { return find(text, static_cast<int>(strlen(text))); }
  // Must follow a find of the same text that returned -1.
  int append(const char* text, int length, int code);
  int append(const char* text, int code) { return append(text, static_cast<int>(strlen(text)), code); }
  void rebuild(int newCapacity);
  // Enters the spelling of every terminal with its code.
  void preloadTerminals();

  const char* text(int entry) const { return entries[entry].key; }
  int textLength(int entry) const { return entries[entry].length; }
  int code(int entry) const { return entries[entry].value; }
  int getCount() const { return count; }
  int getCapacity() const { return capacity; }
  int getIndexSize() const { return indexSize; }
  int ignoresCase() const { return ignoreCase; }
  uint32_t hashOf(const char* text, int length) const;

 private:
  void allocateArrays(int newCapacity);
  bool sameText(int entry, const char* text, int length) const;

  int capacity = 0;
  int indexSize = 0;
  // An entry's fields and a slot's fields lie together: a lookup of a
  // large design's name misses the cache once per record, not per field.
  struct VEntry {
    const char* key;
    int length;
    int value;
  };
  struct VSlot {
    int entry;  // -1: free
    uint32_t hash;
  };
  VEntry* entries = nullptr;
  VSlot* slots = nullptr;
  int count = 0;
  int lastSlot = 0;
  uint32_t lastHash = 0;
  int ignoreCase = 0;
  VTextArena texts;
};

#endif
