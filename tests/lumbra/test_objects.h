// A plain design object for driving the library in tests: it stores what the
// access functions write and keeps the lists a scope keeps.
#pragma once

#include <cstring>

#include "LUMBRA/iterators.h"
#include "LUMBRA/object.h"
#include "LUMBRA/value.h"

class TestObject : public VPositioned {
public:
  explicit TestObject(int type, const char* name = nullptr) : type_(type), name_(name) { value_.format = -1; }

  const char* className() override { return "TestObject"; }
  int getType() override { return type_; }
  void setType(int type) override { type_ = type; }
  const char* getName() override { return name_; }
  void setName(const char* name) override { name_ = name; }
  const char* getDefName() override { return defName_; }
  void setDefName(const char* name) override { defName_ = name; }
  int getSize() override { return size_; }
  void setSize(int size) override { size_ = size; }
  int getTopModule() override { return topModule_; }
  void setTopModule(int top) override { topModule_ = top; }
  int getDefNetType() override { return defNetType_; }
  void setDefNetType(int type) override { defNetType_ = type; }
  VObject* getLeftRange() override { return left_; }
  void setLeftRange(VObject* left) override { left_ = left; }
  VObject* getRightRange() override { return right_; }
  void setRightRange(VObject* right) override { right_ = right; }
  VObject* getDefinition() override { return definition_; }
  void setDefinition(VObject* definition) override { definition_ = definition; }
  VObject* getMemoryWord() override { return memoryWord_; }
  void addMemoryWord(VObject* word) override { memoryWord_ = word; }
  VpiValue* getValue() override { return &value_; }
  void setValue(VpiValue* value) override { value_ = *value; }

  void addContents(VObject* item) override { contents_.add(item); }
  VObject* iterateContents() override { return new VVectorIterator(&contents_); }
  void addNamedObject(VObject* item) override { named_.add(item); }
  VObject* iterateInternalScope() override { return new VVectorIterator(&named_); }
  void addStmt(VObject* stmt) override { stmts_.add(stmt); }
  VObject* iterateStmt() override { return new VVectorIterator(&stmts_); }
  VObject* findNamedObject(const char* name) override {
    for (std::size_t i = 0; i < named_.size(); ++i) {
      const char* itemName = named_.at(i)->getName();
      if (itemName && name && std::strcmp(itemName, name) == 0) return named_.at(i);
    }
    return nullptr;
  }

  std::size_t contentCount() const { return contents_.size(); }
  std::size_t namedCount() const { return named_.size(); }

private:
  int type_;
  const char* name_;
  const char* defName_ = nullptr;
  int size_ = 0;
  int topModule_ = 0;
  int defNetType_ = 0;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VObject* definition_ = nullptr;
  VObject* memoryWord_ = nullptr;
  VpiValue value_;
  VHandleList contents_;
  VHandleList named_;
  VHandleList stmts_;
};
