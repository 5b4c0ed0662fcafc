// The three iterator objects handed out by vpi_iterate.
#pragma once

#include "LUMBRA/object.h"

// Iterators are made and ended by the million in a walk of a large design:
// the storage of an ended one serves the next one of its size instead of
// growing the arena for the rest of the run.
class VRecycled : public VObject {
public:
  static void* operator new(std::size_t bytes);
  static void operator delete(void* storage, std::size_t bytes);
};

// Walks a handle list by index, comparing with the list's size at each scan,
// so that an element appended during the iteration is still returned.
class VVectorIterator : public VRecycled {
public:
  explicit VVectorIterator(const VHandleList* list) : list_(list) {}
  ~VVectorIterator() override { list_ = nullptr; }
  VObject* scan() override { return next(); }
  // The scan without the call through the table, for the scope iterator.
  VObject* next() {
    if (!list_ || position_ >= list_->size()) return nullptr;
    return list_->at(position_++);
  }

private:
  const VHandleList* list_;
  std::size_t position_ = 0;
};

// Yields at most one handle: the memory word of the object it was built over.
class VListIterator : public VRecycled {
public:
  explicit VListIterator(VObject* over) : pending_(over ? over->getMemoryWord() : nullptr) {}
  ~VListIterator() override { pending_ = nullptr; }
  VObject* scan() override;

private:
  VObject* pending_;
};

// Filters the items of a scope by a group code: 92 internal scopes, 99
// processes, 100 variables, 103 primitives, -1 everything, any other code the
// objects of that type. It owns its inner iterator.
class VScopeIterator : public VRecycled {
public:
  VScopeIterator(int group, VObject* scope);
  ~VScopeIterator() override;
  VObject* scan() override;

private:
  VObject* fetch() { return vector_ ? vector_->next() : inner_ ? inner_->scan() : nullptr; }
  bool accepts(VObject* object) const;

  int32_t group_;
  VObject* candidate_ = nullptr;
  VObject* scope_;
  VObject* inner_ = nullptr;
  // The inner iterator when it is a plain vector iterator, scanned directly.
  VVectorIterator* vector_ = nullptr;
};
