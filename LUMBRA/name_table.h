// Texts (identifiers, numbers, token spellings) numbered in insertion order,
// with an int32 value per number, found through a chained hash.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One entry of the hash: the key text, its index (-1 until appended) and the
// next entry of the same bucket.
struct NameEntry {
  const char* key;
  int32_t index;
  NameEntry* next;
};

// A bucket: entries pushed at the head, found by exact comparison.
struct NameList {
  NameEntry* head = nullptr;
  int32_t count = 0;

  void push(NameEntry* entry) {
    entry->next = head;
    head = entry;
    ++count;
  }
  NameEntry* find(const char* text) const;
};

class NameHash {
public:
  NameHash();
  NameHash(const NameHash&) = delete;
  NameHash& operator=(const NameHash&) = delete;

  static uint32_t hashText(const char* text);
  // hash modulo count, by two multiplications with a multiplier made once
  // per bucket count instead of a division at every lookup (exact for
  // every 32-bit hash and count).
  static uint64_t remainderMultiplier(uint32_t count) { return UINT64_MAX / count + 1; }
  static uint32_t remainder(uint32_t hash, uint64_t multiplier, uint32_t count) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<uint32_t>((static_cast<Wide>(multiplier * hash) * count) >> 64);
  }

  NameEntry* find(const char* text) const;
  // The entry for the text, created with the given pointer as its key and
  // index -1 when absent; it becomes the current entry.
  NameEntry* findOrInsert(const char* text);
  NameEntry* current() const { return current_; }

  int32_t bucketCount() const { return bucketCount_; }
  int32_t entryCount() const { return entryCount_; }
  int growthStep() const { return growthStep_; }

private:
  void grow();
  NameEntry* newEntry();

  NameList& bucketOf(const char* text) const {
    return buckets_[remainder(hashText(text), bucketMultiplier_, static_cast<uint32_t>(bucketCount_))];
  }

  std::unique_ptr<NameList[]> buckets_;
  int32_t bucketCount_;
  uint64_t bucketMultiplier_;
  int32_t entryCount_ = 0;
  int growthStep_ = 0;
  NameEntry* current_ = nullptr;
  // Entries come from blocks that live as long as the hash.
  std::vector<std::unique_ptr<NameEntry[]>> blocks_;
  int32_t blockUsed_ = 0;
};

class NameTable {
public:
  explicit NameTable(int32_t capacity);
  ~NameTable();
  NameTable(const NameTable&) = delete;
  NameTable& operator=(const NameTable&) = delete;

  // The index stored for the text, -1 when absent; never inserts.
  int32_t lookup(const char* text) const;
  // The index of the text's entry, -1 for a new one (which is then current).
  int32_t findOrInsert(const char* text);
  // Stores key and value at the next index and binds it to the current
  // entry; follows a findOrInsert of the same text that returned -1. The key
  // is the caller's own copy and is never freed here.
  int32_t append(const char* key, int32_t value);

  int32_t count() const { return count_; }
  int32_t capacity() const { return capacity_; }
  const char* const* keys() const { return keys_; }
  const int32_t* values() const { return values_; }
  int32_t* values() { return values_; }
  const char* key(int32_t index) const { return keys_[index]; }
  int32_t value(int32_t index) const { return values_[index]; }
  const NameHash& hash() const { return hash_; }

private:
  int32_t capacity_;
  const char** keys_;
  int32_t* values_;
  int32_t count_ = 0;
  NameHash hash_;
};
