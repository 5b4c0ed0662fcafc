// A plain design object for driving the library in tests: it stores whatever
// the access functions write and keeps the lists a scope, statement or
// expression keeps.
#pragma once

#include <cstring>
#include <map>

#include "LUMBRA/iterators.h"
#include "LUMBRA/object.h"
#include "LUMBRA/value.h"
#include "LUMBRA/vpi_codes.h"

// Most properties live in maps keyed by the name of an access function, so a getter finds what its
// setter wrote as long as both use the same key. Names and handles are kept as bare pointers and
// are not deleted here, so what they point to must outlive the object.
class TestObject : public VPositioned {
public:
  // The format starts at -1, which is no vpi format code, so an object whose value was never set
  // can be told from one that holds a value.
  explicit TestObject(int type, const char* name = nullptr) : type_(type), name_(name) { value_.format = -1; }

  const char* className() override { return "TestObject"; }
  int getType() override { return type_; }
  void setType(int type) override { type_ = type; }
  const char* getName() override { return name_; }
  void setName(const char* name) override { name_ = name; }
  const char* getDefName() override { return defName_; }
  void setDefName(const char* name) override { defName_ = name; }
  // This hands out the stored record itself, so a write through the pointer changes the object.
  VpiValue* getValue() override { return &value_; }
  // The record is copied through the pointer, which must not be null.
  void setValue(VpiValue* value) override { value_ = *value; }

// Both functions use the getter's name as the key: setSize(8) stores under "getSize", where
// getSize looks. Until the first set, the getter gives the neutral value.
#define TEST_INT(get, set, neutral)                          \
  int get() override { return integer(#get, neutral); }      \
  void set(int value) override { integers_[#get] = value; }
  // Unset, getSubType gives -1, getDirection 5 and getChargeStrength 16; the rest give 0.
  TEST_INT(getSize, setSize, 0)
  TEST_INT(getTopModule, setTopModule, 0)
  TEST_INT(getDefNetType, setDefNetType, 0)
  TEST_INT(getSubType, setSubType, -1)
  TEST_INT(getDirection, setDirection, 5)
  TEST_INT(getChargeStrength, setChargeStrength, 16)
  TEST_INT(getStrength0, setStrength0, 0)
  TEST_INT(getStrength1, setStrength1, 0)
  TEST_INT(getTimeUnit, setTimeUnit, 0)
  TEST_INT(getTimePrecision, setTimePrecision, 0)
#undef TEST_INT

#define TEST_RELATION(get, set)                                  \
  VObject* get() override { return relation(#get); }             \
  void set(VObject* handle) override { relations_[#get] = handle; }
  TEST_RELATION(getCondition, setCondition)
  TEST_RELATION(getDelay, setDelay)
  TEST_RELATION(getElseStmt, setElseStmt)
  TEST_RELATION(getExpr, setExpr)
  TEST_RELATION(getForIncStmt, setForIncStmt)
  TEST_RELATION(getForInitStmt, setForInitStmt)
  TEST_RELATION(getHighConn, setHighConn)
  TEST_RELATION(getIndex, setIndex)
  TEST_RELATION(getLhs, setLhs)
  TEST_RELATION(getLowConn, setLowConn)
  TEST_RELATION(getNamedEvent, setNamedEvent)
  TEST_RELATION(getLeftRange, setLeftRange)
  TEST_RELATION(getRightRange, setRightRange)
  TEST_RELATION(getRhs, setRhs)
  TEST_RELATION(getStmt, setStmt)
  TEST_RELATION(getTask, setTask)
  TEST_RELATION(getTchkRefTerm, setTchkRefTerm)
  TEST_RELATION(getTchkDataTerm, setTchkDataTerm)
  TEST_RELATION(getDefinition, setDefinition)
#undef TEST_RELATION

  // A memory keeps one word: the last one added.
  VObject* getMemoryWord() override { return memoryWord_; }
  void addMemoryWord(VObject* word) override { memoryWord_ = word; }

// Here the key is the name of the add function. Iterating before anything was added creates an
// empty list and returns an iterator over it, not null. The object keeps no pointer to the
// iterator it makes. That iterator refers to the live list, whose address holds when other lists
// are created, because std::map does not move its elements.
#define TEST_LIST(iterateOp, addOp)                                              \
  VObject* iterateOp() override { return new VVectorIterator(&list(#addOp)); } \
  void addOp(VObject* item) override { list(#addOp).add(item); }
  TEST_LIST(iterateContents, addContents)
  TEST_LIST(iterateStmt, addStmt)
  TEST_LIST(iterateCaseItem, addCaseItem)
  TEST_LIST(iterateExpr, addExpr)
  TEST_LIST(iterateArgument, addArgument)
  TEST_LIST(iterateOperand, addOperand)
  TEST_LIST(iteratePort, addPort)
  TEST_LIST(iteratePrimTerm, addPrimTerm)
  TEST_LIST(iterateParamAssign, addParamAssign)
  TEST_LIST(iterateModPathIn, addModPathIn)
  TEST_LIST(iterateModPathOut, addModPathOut)
#undef TEST_LIST

  // Named items are the internal scopes and what lookup by name finds.
  void addNamedObject(VObject* item) override { list("named").add(item); }
  // These items are kept apart from the contents: adding a named object does not make it appear in
  // iterateContents.
  VObject* iterateInternalScope() override { return new VVectorIterator(&list("named")); }
  // With duplicate names the one at the lowest index wins. Items without a name are passed over,
  // and a null name finds nothing, but the items themselves must not be null.
  VObject* findNamedObject(const char* name) override {
    VHandleList& named = list("named");
    for (std::size_t i = 0; i < named.size(); ++i) {
      const char* itemName = named.at(i)->getName();
      if (itemName && name && std::strcmp(itemName, name) == 0) return named.at(i);
    }
    return nullptr;
  }

  // The key must match the add function's name in the list macro. A mismatch would not fail; it
  // would quietly count a new, empty list.
  std::size_t contentCount() { return list("addContents").size(); }
  std::size_t namedCount() { return list("named").size(); }

private:
  // Looking up with find keeps the function const and tells a stored 0 from a value never set,
  // which operator[] would blur by inserting a 0.
  int integer(const char* key, int neutral) const {
    auto found = integers_.find(key);
    return found == integers_.end() ? neutral : found->second;
  }
  // A relation set to null and one never set read the same.
  VObject* relation(const char* key) const {
    auto found = relations_.find(key);
    return found == relations_.end() ? nullptr : found->second;
  }
  // The list is created on first use, which is why this and its callers cannot be const.
  VHandleList& list(const char* key) { return lists_[key]; }

  int type_;
  const char* name_;
  const char* defName_ = nullptr;
  VObject* memoryWord_ = nullptr;
  VpiValue value_;
  // The keys are std::string, so they compare by their characters; equal literals need not share
  // an address.
  std::map<std::string, int> integers_;
  std::map<std::string, VObject*> relations_;
  std::map<std::string, VHandleList> lists_;
};
