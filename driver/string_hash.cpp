#include "driver/string_hash.h"

#include <cstring>

VStringKey::VStringKey(const char* t, int copy) : size(static_cast<int>(strlen(t)) + 1), owns(copy ? 1 : 0) {
  if (copy) {
    text = new char[static_cast<size_t>(size)];
    memcpy(text, t, static_cast<size_t>(size));
  } else {
    text = const_cast<char*>(t);
  }
}

VStringKey::~VStringKey() {
  if (owns) delete[] text;
}

unsigned stringHash(const char* text) {
  // FNV-1a: keys of equal length must not all share one chain.
  unsigned h = 2166136261u;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) h = (h ^ *p) * 16777619u;
  return h;
}

VStringHashBuckets::VStringHashBuckets(int n) : count(n > 0 ? n : 1), heads(static_cast<size_t>(count), nullptr) {}

VStringHashBuckets::~VStringHashBuckets() {
  for (VStringHashEntry* head : heads) {
    while (head) {
      VStringHashEntry* next = head->chainNext();
      delete head;
      head = next;
    }
  }
}

void VStringHashBuckets::releaseWithoutEntries() { heads.assign(heads.size(), nullptr); }

void VStringHashBuckets::insert(VStringHashEntry* entry) {
  VStringHashEntry*& head = heads[stringHash(entry->key()) % static_cast<unsigned>(count)];
  entry->setChainNext(head);
  head = entry;
}

VStringHashEntry* VStringHashBuckets::create(const char* key, void* value) {
  VStringHashEntry* e = new VStringHashEntry(key, value);
  insert(e);
  return e;
}

VStringHashEntry* VStringHashBuckets::lookup(const char* text) const {
  for (VStringHashEntry* e = heads[stringHash(text) % static_cast<unsigned>(count)]; e; e = e->chainNext())
    if (strcmp(e->key(), text) == 0) return e;
  return nullptr;
}

VStringHashTable::VStringHashTable(int n)
    : bucketCount(n > 0 ? n : 1), growAt(static_cast<int>(bucketCount * 0.8)), buckets_(new VStringHashBuckets(bucketCount)) {}

VStringHashTable::~VStringHashTable() { delete buckets_; }

void* VStringHashTable::insert(const char* key, void* value) {
  if (entryCount >= growAt) {
    int newCount = 2 * bucketCount + 1;
    VStringHashBuckets* grown = new VStringHashBuckets(newCount);
    for (VStringHashEntry* e = first_; e; e = e->next()) grown->insert(e);
    buckets_->releaseWithoutEntries();
    delete buckets_;
    buckets_ = grown;
    bucketCount = newCount;
    growAt = static_cast<int>(newCount * 0.8);
  }
  VStringHashEntry* e = buckets_->create(key, value);
  if (!first_)
    first_ = e;
  else
    last_->setNext(e);
  last_ = e;
  ++entryCount;
  return value;
}

void* VStringHashTable::lookup(const char* text) const {
  VStringHashEntry* e = buckets_->lookup(text);
  return e ? e->value() : nullptr;
}

void* VStringHashIterator::next() {
  if (!current) return nullptr;
  void* v = current->value();
  current = current->next();
  return v;
}

const char* findInNameList(const std::vector<const char*>& list, const char* text) {
  for (const char* s : list)
    if (strcmp(s, text) == 0) return s;
  return nullptr;
}
