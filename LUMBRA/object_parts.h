// What the design-object classes are made of: fields whose getter only loads
// and whose setter only stores, lists of handles, the named items that
// lookup by name searches, and the value texts an object keeps a copy of.
#pragma once

#include <string_view>
#include <unordered_map>

#include "LUMBRA/object.h"
#include "LUMBRA/value.h"

// The class's own name and its object type.
#define LB_CLASS(Class, type)                           \
  const char* className() override { return #Class; } \
  int getType() override { return type; }

#define LB_TEXT_FIELD(Name, field)                        \
  const char* get##Name() override { return field; }      \
  void set##Name(const char* text) override { field = text; }

#define LB_INT_FIELD(Name, field)               \
  int get##Name() override { return field; }    \
  void set##Name(int value) override { field = value; }

#define LB_HANDLE_FIELD(Name, field)                  \
  VObject* get##Name() override { return field; }     \
  void set##Name(VObject* handle) override { field = handle; }

// A list that always hands out an iterator, and one that hands out none
// while it yields nothing.
#define LB_LIST_FIELD(Name, field)                                 \
  VObject* iterate##Name() override { return iterateList(field); } \
  void add##Name(VObject* handle) override { field.add(handle); }

#define LB_LIST_FIELD_OR_NULL(Name, field)                               \
  VObject* iterate##Name() override { return iterateListOrNull(field); } \
  void add##Name(VObject* handle) override { field.add(handle); }

// A new iterator over the list.
VObject* iterateList(const VHandleList& list);
// The same, or null when an iterator would yield nothing.
VObject* iterateListOrNull(const VHandleList& list);

// Names to objects, where the first object entered under a name is the one
// found. Keyed by copies of the names, so that a caller's text changing
// later cannot disturb it. An open-addressed table in the design's arena:
// no node of its own per name, and the hash of each key is kept before the
// key's text.
class VNameIndex {
public:
  VNameIndex() = default;
  VNameIndex(const VNameIndex&) = delete;
  VNameIndex& operator=(const VNameIndex&) = delete;
  ~VNameIndex();

  VObject* find(const char* name) const;
  // Enters the object unless the name is there already.
  void insert(const char* name, VObject* object);

private:
  struct Slot {
    const char* key;
    VObject* value;
  };
  void grow();

  Slot* slots_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};

// The objects entered by name into a task, a function or a named block, in
// order; lookup finds the first one of a name. Short lists are searched one
// by one; a long one is indexed as it is searched, so that finding every
// name of a large body is not quadratic.
class VNamedItems {
public:
  void add(VObject* item) { items_.add(item); }
  VObject* find(const char* name);
  const VHandleList& list() const { return items_; }

private:
  VHandleList items_;
  std::unordered_map<std::string_view, VObject*> index_;
  std::size_t indexed_ = 0;
};

// A copy of a text that lives as long as the design; an empty text for
// none.
char* keepDesignText(const char* text);

// The text of a value record, or the record converted into the text format
// when it holds a number: a number is never read as a text pointer.
const char* recordText(const VpiValue* record, int textFormat, int width);
