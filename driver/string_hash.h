#ifndef TESSARY_DRIVER_STRING_HASH_H
#define TESSARY_DRIVER_STRING_HASH_H

// A chained table keyed by text, iterated in insertion order. Users create
// it with 7 buckets; it grows to 2n+1 buckets at a load of 0.8. The table
// owns neither keys nor values.

#include <cstddef>
#include <vector>

class VStringKey {
 public:
  VStringKey(const char* text, int copy);
  virtual ~VStringKey();
  const char* getText() const { return text; }
  int getSize() const { return size; }

 private:
  int size;
  char* text;
  int owns;
};

class VStringHashEntry {
 public:
  VStringHashEntry(const char* key, void* value) : value_(value), key_(key) {}
  virtual ~VStringHashEntry() = default;
  virtual void setNext(VStringHashEntry* e) { next_ = e; }
  virtual VStringHashEntry* next() const { return next_; }
  virtual void setChainNext(VStringHashEntry* e) { chainNext_ = e; }
  virtual VStringHashEntry* chainNext() const { return chainNext_; }
  virtual void* value() const { return value_; }
  virtual const char* key() const { return key_; }

 private:
  void* value_;
  const char* key_;
  VStringHashEntry* next_ = nullptr;
  VStringHashEntry* chainNext_ = nullptr;
};

class VStringHashBuckets {
 public:
  explicit VStringHashBuckets(int count);
  virtual ~VStringHashBuckets();
  virtual void insert(VStringHashEntry* entry);
  virtual VStringHashEntry* create(const char* key, void* value);
  virtual VStringHashEntry* lookup(const char* text) const;
  // Forgets the chains without releasing the entries (they moved to a new array).
  void releaseWithoutEntries();

 private:
  int count;
  std::vector<VStringHashEntry*> heads;
};

class VStringHashTable {
 public:
  explicit VStringHashTable(int bucketCount);
  virtual ~VStringHashTable();
  virtual VStringHashEntry* first() const { return first_; }
  virtual void* insert(const char* key, void* value);
  virtual void* lookup(const char* text) const;
  virtual int size() const { return entryCount; }
  int buckets() const { return bucketCount; }

 private:
  int bucketCount;
  int entryCount = 0;
  int growAt;
  VStringHashEntry* first_ = nullptr;
  VStringHashEntry* last_ = nullptr;
  VStringHashBuckets* buckets_;
};

class VStringHashIterator {
 public:
  explicit VStringHashIterator(const VStringHashTable* table) : current(table->first()), table(table) {}
  virtual ~VStringHashIterator() = default;
  virtual void reset() { current = table->first(); }
  virtual int hasMore() const { return current != nullptr; }
  virtual void* next(int) { return next(); }
  virtual void* next();

 private:
  VStringHashEntry* current;
  const VStringHashTable* table;
};

// Bucket hash of a key.
unsigned stringHash(const char* text);

// The first stored text equal to the given one, or null.
const char* findInNameList(const std::vector<const char*>& list, const char* text);

#endif
