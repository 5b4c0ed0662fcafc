// The name table and its chained hash.
#include "LUMBRA/name_table.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int32_t kFirstBucketCount = 1361;
// When the last count is in use the hash stops growing, and further entries only lengthen the
// chains.
constexpr int32_t kGrowthBucketCounts[] = {2729,   5471,   10949,  21911,  43853,
                                           87719,  175447, 350899, 701819, 1403641};
constexpr int kGrowthSteps = sizeof(kGrowthBucketCounts) / sizeof(kGrowthBucketCounts[0]);
constexpr int32_t kEntriesPerBlock = 1024;

// Uses malloc because append enlarges these arrays with realloc. The elements start uninitialized
// and no constructors run, so T must be a plain type.
template <typename T>
T* allocateArray(int32_t count) {
  void* block = std::malloc(sizeof(T) * static_cast<std::size_t>(count));
  if (!block) throw std::bad_alloc();
  return static_cast<T*>(block);
}

}  // namespace

namespace {

// Identifiers are short: a byte loop compares them in less time than the
// library call takes to start.
bool sameText(const char* a, const char* b) {
  for (; *a == *b; ++a, ++b)
    if (!*a) return true;
  return false;
}

}  // namespace

NameEntry* NameList::find(const char* text) const {
  for (NameEntry* entry = head; entry; entry = entry->next)
    if (entry->key[0] == text[0] && sameText(entry->key, text)) return entry;
  return nullptr;
}

NameHash::NameHash()
    : buckets_(new NameList[kFirstBucketCount]),
      bucketCount_(kFirstBucketCount),
      bucketMultiplier_(remainderMultiplier(kFirstBucketCount)) {}

uint32_t NameHash::hashText(const char* text) {
  uint32_t h = 0;
  for (const char* p = text; *p; ++p) {
    // Sign extension makes a byte above 127 hash alike whether plain char is signed or not: 0xE9
    // becomes 0xFFFFFFE9.
    uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    // For "ab", h is 97 after the first byte, then 97 * 128 + 98 = 12514; the shift by 16 adds
    // nothing until h reaches 65536.
    h = ((h << 7) + c) ^ (h >> 16);
  }
  return h;
}

NameEntry* NameHash::find(const char* text) const {
  return bucketOf(text).find(text);
}

NameEntry* NameHash::newEntry() {
  if (blocks_.empty() || blockUsed_ == kEntriesPerBlock) {
    // The vector holds pointers to blocks, so its own growth never moves an entry, and the bucket
    // links and current_ stay valid.
    blocks_.emplace_back(new NameEntry[kEntriesPerBlock]);
    blockUsed_ = 0;
  }
  return &blocks_.back()[blockUsed_++];
}

NameEntry* NameHash::findOrInsert(const char* text) {
  NameList& bucket = bucketOf(text);
  NameEntry* entry = bucket.find(text);
  if (!entry) {
    entry = newEntry();
    // The caller's pointer is borrowed, so it must outlive the entry or be replaced by append's
    // key.
    entry->key = text;
    entry->index = -1;
    bucket.push(entry);
    ++entryCount_;
  }
  current_ = entry;
  // With 1361 buckets the 2723rd entry triggers the first growth, to 2729 buckets.
  if (growthStep_ < kGrowthSteps && entryCount_ > 2 * bucketCount_) grow();
  return entry;
}

void NameHash::grow() {
  int32_t newCount = kGrowthBucketCounts[growthStep_++];
  std::unique_ptr<NameList[]> fresh(new NameList[newCount]);
  const uint64_t multiplier = remainderMultiplier(static_cast<uint32_t>(newCount));
  for (int32_t b = 0; b < bucketCount_; ++b) {
    NameEntry* entry = buckets_[b].head;
    while (entry) {
      // Read before push, which overwrites the link. Entries are relinked rather than copied, so
      // the one findOrInsert is about to return survives the growth.
      NameEntry* next = entry->next;
      fresh[remainder(hashText(entry->key), multiplier, static_cast<uint32_t>(newCount))].push(entry);
      entry = next;
    }
  }
  buckets_ = std::move(fresh);
  bucketCount_ = newCount;
  bucketMultiplier_ = multiplier;
}

NameTable::NameTable(int32_t capacity)
    : capacity_(capacity < 1 ? 1 : capacity),
      keys_(allocateArray<const char*>(capacity_)),
      values_(allocateArray<int32_t>(capacity_)) {}

NameTable::~NameTable() {
  std::free(keys_);
  std::free(values_);
}

int32_t NameTable::lookup(const char* text) const {
  // An entry inserted but not yet appended also gives -1.
  NameEntry* entry = hash_.find(text);
  return entry ? entry->index : -1;
}

int32_t NameTable::findOrInsert(const char* text) { return hash_.findOrInsert(text)->index; }

int32_t NameTable::append(const char* key, int32_t value) {
  // Grows while one slot is still free: a capacity of 4 doubles to 8 when the fourth item arrives.
  if (count_ + 1 >= capacity_) {
    int32_t grown = capacity_ * 2;
    void* newKeys = std::realloc(keys_, sizeof(const char*) * static_cast<std::size_t>(grown));
    if (!newKeys) throw std::bad_alloc();
    // Stored at once because realloc may have released the old block. If the second realloc fails,
    // capacity_ still holds the old size, which both arrays satisfy.
    keys_ = static_cast<const char**>(newKeys);
    void* newValues = std::realloc(values_, sizeof(int32_t) * static_cast<std::size_t>(grown));
    if (!newValues) throw std::bad_alloc();
    values_ = static_cast<int32_t*>(newValues);
    capacity_ = grown;
  }
  int32_t index = count_++;
  keys_[index] = key;
  values_[index] = value;
  // Only an entry still waiting for its index is bound: a second append
  // without a findOrInsert between never rebinds a text already numbered.
  NameEntry* entry = hash_.current();
  // The key pointer is swapped without rehashing, so key must spell the same text as the entry.
  if (entry && entry->index < 0) {
    entry->key = key;
    entry->index = index;
  }
  return index;
}
