#ifndef TESSARY_TESTS_TREE_FIXTURE_H
#define TESSARY_TESTS_TREE_FIXTURE_H

// Stand-ins for the declaration, scope and unit classes that build on the
// tree's root, and helpers to build small expression trees.

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/driver_fixture.h"
#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/events.h"
#include "tree/expressions.h"
#include "tree/object_list.h"
#include "tree/references.h"
#include "tree/statements.h"
#include "tree/symbol_table.h"
#include "tree/time_scale.h"
#include "tree/trigger.h"
#include "tree/verilog_writer.h"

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

// An expression that holds a value of its own, for the value copies of
// items; counts the reads and writes of its value.
class ValueExpr : public TestExpr {
 public:
  ValueExpr(VValueType type, std::vector<unsigned char> bytes, const char* t = "v") : TestExpr(t), storage(bytes) {
    setType(type);
    setSize(static_cast<int>(storage.size()));
    run().value = storage.data();
  }
  void interpretSetValue() override { ++writes; }
  void addTrigger(VTrigger* t) override { triggers.addFront(t); }
  void removeTrigger(VTrigger* t) override { triggers.remove(t); }
  std::vector<unsigned char> storage;
  VTriggerList triggers;
  int writes = 0;
};

inline ValueExpr* realExpr(double v) {
  std::vector<unsigned char> bytes(sizeof(double));
  std::memcpy(bytes.data(), &v, sizeof v);
  return new ValueExpr(VALUE_REAL, bytes);
}

inline ValueExpr* wordExpr(uint32_t v) {
  std::vector<unsigned char> bytes(sizeof v);
  std::memcpy(bytes.data(), &v, sizeof v);
  return new ValueExpr(VALUE_WORD, bytes);
}

// A statement with a fixed text and width that counts what is done to it.
class TestStatement : public VStatement {
 public:
  explicit TestStatement(const char* t = "s;", int w = 0) : text(t), width(w) {}
  VDesignObject* clone(VDesignObject* s) override { return cloneAs<TestStatement>(this, s); }
  void copyFrom(VDesignObject* source, VDesignObject* s) override {
    VStatement::copyFrom(source, s);
    TestStatement* from = objectCast<TestStatement>(source);
    text = from->text;
    width = from->width;
    copiedFrom = from;
    copiedInto = s;
  }
  void printOn(std::ostream& os) override { os << text; }
  int getWidth() override { return width; }
  void incapacitate() override { ++incapacitated; }
  const char* text;
  int width;
  int incapacitated = 0;
  TestStatement* copiedFrom = nullptr;
  VDesignObject* copiedInto = nullptr;
};

// The event queue as the tree sees it, recording what it is handed.
class RecordingScheduler : public VEventScheduler {
 public:
  int64_t currentTime() override { return now; }
  void add(VEvent* e) override { added.push_back(e); }
  void insert(VEvent* e) override { inserted.push_back(e); }
  VTimeSlot* addDelayed(VEvent* e, int64_t d) override {
    delayed.push_back({e, d});
    return nullptr;
  }
  int32_t now = 0;
  std::vector<VEvent*> added;
  std::vector<VEvent*> inserted;
  std::vector<std::pair<VEvent*, int32_t>> delayed;
};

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

// With a recording event queue; every hook of the tree is reset afterwards.
class TreeSimTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    theEventScheduler = &queue;
  }
  void TearDown() override {
    theEventScheduler = nullptr;
    valueTraceOn = 0;
    makeEventTrigger = nullptr;
    printValueRoutine = printValue;
    udpTableEvaluation = nullptr;
    finestPrecisionQuery = nullptr;
    timeScaleInForceQuery = nullptr;
    findDesignUnit = nullptr;
    currentDesignUnit = nullptr;
    TreeTest::TearDown();
  }
  RecordingScheduler queue;
};

#endif
