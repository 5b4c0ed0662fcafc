#ifndef TESSARY_TESTS_TREE_FIXTURE_H
#define TESSARY_TESTS_TREE_FIXTURE_H

// Stand-ins for the declaration, scope and unit classes that build on the
// tree's root, and helpers to build small expression trees.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/driver_fixture.h"
#include "tree/connections.h"
#include "tree/expressions.h"
#include "tree/object_list.h"
#include "tree/references.h"
#include "tree/symbol_table.h"
#include "tree/trigger.h"

// One object that can play a declaration, a scope, an instance or a unit.
class TestItem : public VDesignObject {
 public:
  explicit TestItem(int k, const char* n = nullptr) : VDesignObject(KIND_UNSET), name(n) { nodeInfo->kind = k; }
  VDesignObject* clone(VDesignObject*) override { return this; }
  const char* getName() override { return name; }
  void printOn(std::ostream& os) override { os << (name ? name : "?"); }
  VDesignObject* getParent() override { return parent; }
  VObjectList* getObjects() override { return &objects; }
  VSymbolTable* getObjectTable() override { return &table; }
  VDesignObject* getView() override { return view; }
  void resolve(VDesignObject*) override {
    ++resolveCount;
    nodeInfo->resolved = 1;
  }
  int getDirection() override { return direction; }
  VDesignObject* getRhs() override { return rhs; }
  VRange* getRange() override { return range; }
  int getTimeUnit() override { return timeUnit; }
  void addTrigger(VTrigger* t) override { triggers.addFront(t); }
  void removeTrigger(VTrigger* t) override { triggers.remove(t); }
  void setSensitive(int flag) override { sensitive = flag; }
  void setCollapsable(int flag) override { collapsable = flag; }
  void addDriverToNet(VNetDriver* d) override { drivers.push_back(d); }
  VDesignObject* getImplicitAssignment() override { return implicitAssignment; }
  VEvent* getEvalEvent() override { return nullptr; }
  void eval() override { ++evalCount; }

  const char* name;
  VDesignObject* parent = nullptr;
  VDesignObject* view = nullptr;
  VDesignObject* rhs = nullptr;
  VDesignObject* implicitAssignment = nullptr;
  VRange* range = nullptr;
  VObjectList objects{0};
  VSymbolTable table{10};
  VTriggerList triggers;
  std::vector<VNetDriver*> drivers;
  int direction = 0;
  int timeUnit = -1;
  int resolveCount = 0;
  int evalCount = 0;
  int sensitive = 0;
  int collapsable = -1;
};

// An expression with a fixed Verilog text, for report details.
class TestExpr : public VExpr {
 public:
  explicit TestExpr(const char* t = "x") : text(t) {}
  VDesignObject* clone(VDesignObject* s) override { return cloneAs<TestExpr>(this, s); }
  void printOn(std::ostream& os) override { os << text; }
  void interpretGetValue() override { ++reads; }
  const char* text;
  int reads = 0;
};

// A trigger that counts its firings and may run an action when fired.
class CountingTrigger : public VTrigger {
 public:
  void fire() override {
    ++fired;
    if (onFire) onFire();
  }
  int fired = 0;
  std::function<void()> onFire;
};

inline VObjectList* listOf(std::initializer_list<VDesignObject*> objects) {
  VObjectList* list = new VObjectList(0);
  for (VDesignObject* o : objects) list->append(o);
  return list;
}

inline VIdentifier* boundIdentifier(const char* name, VDesignObject* declaration) {
  VIdentifier* id = new VIdentifier(name);
  id->setObject(declaration);
  return id;
}

inline VExpr* typed(VExpr* e, VValueType type, int width) {
  e->setType(type);
  e->setWidthClamped(width);
  return e;
}

class TreeTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    currentModule = nullptr;
  }
  void TearDown() override {
    currentModule = nullptr;
    DriverTest::TearDown();
  }
};

#endif
