// References, selects and calls; the structural comparison; port
// connections, strengths, ranges and delays; trigger lists.

#include "tests/unit/tree_fixture.h"
#include "tree/arena.h"
#include "tree/time_scale.h"

using TreeReferenceTest = TreeTest;

namespace {

VBasedNumber* sizedBinary(const char* digits, int size) {
  VBasedNumber* n = new VBasedNumber(BASE_BINARY, digits);
  if (size) {
    n->setNumberWidth(size);
    n->setWasWidthed(1);
  }
  return n;
}

VRange* rangeOf(int left, int right) {
  VRange* r = new VRange(new VDecimalNumber(left), new VDecimalNumber(right));
  r->setLeft(left);
  r->setRight(right);
  return r;
}

}  // namespace

TEST_F(TreeReferenceTest, DottedNames) {
  VDottedIdentifier* path = new VDottedIdentifier({"top", "u1", "x"});
  EXPECT_STREQ(path->getName(), "top.u1.x");
  EXPECT_EQ(path->getName(), path->getName());  // built once
  EXPECT_EQ(path->isDottedReference(), 1);
  EXPECT_EQ(path->isReference(), 1);
  EXPECT_STREQ((new VDottedIdentifier({"solo"}))->getName(), "solo");
  EXPECT_STREQ((new VDottedIdentifier())->getName(), "");
  VDottedIdentifier* copy = objectCast<VDottedIdentifier>(path->clone(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getName(), "top.u1.x");
  EXPECT_EQ(copy->parts.size(), 3u);
}

TEST_F(TreeReferenceTest, QueriesAboutTheDeclaration) {
  TestItem* param = new TestItem(KIND_PARAMETER, "P");
  param->rhs = new VStringConst("hello");
  TestItem* xzParam = new TestItem(KIND_PARAMETER, "Q");
  xzParam->rhs = sizedBinary("1z", 2);
  TestItem* spec = new TestItem(KIND_SPECPARAM, "S");
  spec->rhs = sizedBinary("1z", 2);
  TestItem* wire = new TestItem(KIND_NET, "w");
  wire->direction = 2;
  struct {
    VDesignObject* decl;
    int isConstant, isString, hasXZ, direction;
  } cases[] = {
      {param, 1, 1, 0, 0}, {xzParam, 1, 0, 1, 0}, {spec, 1, 0, 0, 0}, {wire, 0, 0, 0, 2}, {nullptr, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    VIdentifier* id = boundIdentifier("n", c.decl);
    EXPECT_EQ(id->isConstant(), c.isConstant);
    EXPECT_EQ(id->isString(), c.isString);
    EXPECT_EQ(id->hasXZ(1), c.hasXZ);
    EXPECT_EQ(id->getExpDirection(), c.direction);
    EXPECT_EQ(id->hasDirection(2), c.direction == 2);
    EXPECT_EQ(id->hasType(KIND_NET), c.decl == wire);
  }
  VIdentifier* w = boundIdentifier("w", wire);
  VBitSelect* bit = new VBitSelect(w, new VDecimalNumber(1));
  VPartSelect* part = new VPartSelect(w, rangeOf(3, 0));
  VMemorySelect* word = new VMemorySelect(w, new VDecimalNumber(0));
  for (VDesignObject* sel : {static_cast<VDesignObject*>(bit), static_cast<VDesignObject*>(part),
                             static_cast<VDesignObject*>(word)}) {
    EXPECT_EQ(sel->getExpDirection(), 2);
    EXPECT_EQ(sel->hasDirection(2), 1);
    EXPECT_EQ(sel->hasType(KIND_NET), 1);
    EXPECT_EQ(sel->getReference(), w);
  }
  EXPECT_EQ(bit->isConstant(), 0);
  EXPECT_EQ(word->isConstant(), 0);
  VIdentifier* p = boundIdentifier("P", param);
  EXPECT_EQ((new VBitSelect(p, new VDecimalNumber(0)))->isConstant(), 1);
  EXPECT_EQ((new VBitSelect(p, w))->isConstant(), 0);
  EXPECT_EQ((new VPartSelect(p, rangeOf(1, 0)))->isConstant(), 1);
  bit->setCollapsable(0);
  EXPECT_EQ(wire->collapsable, 0);
  part->setCollapsable(1);
  EXPECT_EQ(wire->collapsable, 1);
}

TEST_F(TreeReferenceTest, CallResultKinds) {
  struct {
    const char* name;
    int kind;
    int expected;
  } sys[] = {
      {"$time", KIND_TIME_VAR, 1},  {"$time", KIND_REG_VAR, 0},         {"$stime", KIND_REG_VAR, 1},
      {"$random", KIND_INTEGER_VAR, 1}, {"$fopen", KIND_REG_VAR, 1},    {"$realtobits", KIND_REG_VAR, 1},
      {"$bitstoreal", KIND_REAL_VAR, 1}, {"$test$plusargs", KIND_REG_VAR, 1}, {"$foo", KIND_INTEGER_VAR, 1},
      {"$foo", KIND_REG_VAR, 0},
  };
  for (const auto& c : sys)
    EXPECT_EQ((new VSysFunctionCall(c.name, nullptr))->hasType(c.kind), c.expected) << c.name << " " << c.kind;

  struct {
    int functionKind;
    int kind;
  } user[] = {{KIND_SCALAR_FUNCTION, KIND_REG_VAR},      {KIND_RANGE_FUNCTION, KIND_REG_VAR},
              {KIND_INTEGER_FUNCTION, KIND_INTEGER_VAR}, {KIND_TIME_FUNCTION, KIND_TIME_VAR},
              {KIND_REAL_FUNCTION, KIND_REAL_VAR},       {KIND_REALTIME_FUNCTION, KIND_REAL_VAR}};
  for (const auto& c : user) {
    VFunctionCall* call = new VFunctionCall(boundIdentifier("f", new TestItem(c.functionKind, "f")), nullptr);
    for (int k : {KIND_REG_VAR, KIND_INTEGER_VAR, KIND_TIME_VAR, KIND_REAL_VAR})
      EXPECT_EQ(call->hasType(k), k == c.kind) << c.functionKind << " " << k;
  }
  EXPECT_EQ((new VFunctionCall(boundIdentifier("t", new TestItem(KIND_TASK, "t")), nullptr))->hasType(KIND_REG_VAR), 0);
  EXPECT_EQ((new VFunctionCall(new VIdentifier("f"), nullptr))->hasType(KIND_REG_VAR), 0);
}

TEST_F(TreeReferenceTest, CopyRules) {
  TestItem* memory = new TestItem(KIND_REG_MEMORY, "mem");
  TestItem* vector = new TestItem(KIND_REG_VAR, "v");
  VIdentifier* i = new VIdentifier("i");
  VBitSelect* memWord = new VBitSelect(boundIdentifier("mem", memory), i);
  VBitSelect* vecBit = new VBitSelect(boundIdentifier("v", vector), i);
  vecBit->bitOffset = 3;

  memWord->nodeInfo->file = "m.v";
  memWord->nodeInfo->line = 12;
  memWord->nodeInfo->resolved = 1;
  VDesignObject* word = memWord->clone(nullptr);
  ASSERT_NE(objectCast<VMemorySelect>(word), nullptr);
  // A copy that changes class has a kind of its own, the source keeps its
  // kind, and the copy starts with the source's position and flags.
  EXPECT_EQ(word->kind(), KIND_MEMORY_SELECT);
  EXPECT_EQ(memWord->kind(), KIND_BIT_SELECT);
  EXPECT_STREQ(word->fileName(), "m.v");
  EXPECT_EQ(word->line(), 12);
  EXPECT_EQ(word->isResolved(), 1);
  EXPECT_NE(word->getReference(), memWord->getReference());
  EXPECT_NE(word->getExpr(), i);
  EXPECT_STREQ(word->getExpr()->getName(), "i");
  EXPECT_EQ(word->getReference()->getObject(), nullptr);  // the copy is bound again in its place

  // A word select copies as a word select.
  VDesignObject* again = word->clone(nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(objectCast<VMemorySelect>(again), nullptr);
  EXPECT_STREQ(again->getReference()->getName(), "mem");

  VBitSelect* bit = objectCast<VBitSelect>(vecBit->clone(nullptr));
  ASSERT_NE(bit, nullptr);
  EXPECT_EQ(bit->bitOffset, 3);
  EXPECT_EQ(bit->nodeInfo, vecBit->nodeInfo);  // a copy of the same class shares it

  VRange* r = rangeOf(5, 2);
  VPartSelect* part = new VPartSelect(boundIdentifier("v", vector), r);
  VDesignObject* partCopy = part->clone(nullptr);
  EXPECT_EQ(partCopy->getRange(), r);
  EXPECT_NE(partCopy->getReference(), part->getReference());

  TestItem* scope = new TestItem(KIND_MODULE, "m");
  VSysFunctionCall* sys = new VSysFunctionCall("$random", listOf({i}));
  sys->setScope(scope);
  sys->function = reinterpret_cast<VSystemFunction*>(scope);
  VSysFunctionCall* sysCopy = objectCast<VSysFunctionCall>(sys->clone(nullptr));
  EXPECT_STREQ(sysCopy->getName(), "$random");
  EXPECT_EQ(sysCopy->getScope(), scope);
  EXPECT_EQ(sysCopy->function, sys->function);
  EXPECT_NE(sysCopy->getExprs(), sys->getExprs());
  EXPECT_NE(sysCopy->getExprs()->items[0], i);

  VFunctionCall* call = new VFunctionCall(boundIdentifier("f", scope), listOf({i}));
  call->function = scope;
  VFunctionCall* callCopy = objectCast<VFunctionCall>(call->clone(nullptr));
  EXPECT_EQ(callCopy->function, nullptr);
  EXPECT_NE(callCopy->getReference(), call->getReference());
  EXPECT_EQ(callCopy->getExprs()->count, 1);
}

TEST_F(TreeReferenceTest, TriggersOnReferencesSelectsAndCalls) {
  TestItem* x = new TestItem(KIND_REG_VAR, "x");
  TestItem* i = new TestItem(KIND_REG_VAR, "i");
  CountingTrigger t;
  VBitSelect* bit = new VBitSelect(boundIdentifier("x", x), boundIdentifier("i", i));
  bit->addTrigger(&t);
  EXPECT_EQ(x->triggers.count(), 1);
  EXPECT_EQ(i->triggers.count(), 1);
  EXPECT_EQ(x->sensitive, 1);
  bit->removeTrigger(&t);
  EXPECT_TRUE(x->triggers.empty());
  EXPECT_TRUE(i->triggers.empty());
  VPartSelect* part = new VPartSelect(boundIdentifier("x", x), rangeOf(3, 0));
  part->addTrigger(&t);
  EXPECT_EQ(x->triggers.count(), 1);
  part->removeTrigger(&t);
  VSysFunctionCall* sys = new VSysFunctionCall("$f", listOf({boundIdentifier("x", x), boundIdentifier("i", i)}));
  sys->addTrigger(&t);
  EXPECT_EQ(x->triggers.count(), 1);
  EXPECT_EQ(i->triggers.count(), 1);
  (new VIdentifier("unbound"))->addTrigger(&t);  // nothing to attach to
}

TEST_F(TreeReferenceTest, DriversOfReferencesAndSelects) {
  TestItem* driver = new TestItem(KIND_CONTINUOUS_ASSIGN);
  struct {
    int declLeft, declRight, selLeft, selRight, sourceOffset;
    int width, targetOffset;
  } parts[] = {
      {7, 0, 5, 2, 3, 4, 2},
      {0, 7, 2, 5, 3, 4, 2},
      {7, 0, 7, 7, 0, 1, 7},
      {15, 8, 11, 8, 1, 4, 0},
  };
  for (const auto& c : parts) {
    TestItem* wire = new TestItem(KIND_NET, "x");
    wire->range = rangeOf(c.declLeft, c.declRight);
    VPartSelect* sel = new VPartSelect(boundIdentifier("x", wire), rangeOf(c.selLeft, c.selRight));
    sel->setWidthClamped(c.width);
    sel->addDriver(driver, c.sourceOffset);
    ASSERT_EQ(wire->drivers.size(), 1u);
    EXPECT_EQ(wire->drivers[0]->width, c.width);
    EXPECT_EQ(wire->drivers[0]->targetOffset, c.targetOffset) << c.selLeft << ":" << c.selRight;
    EXPECT_EQ(wire->drivers[0]->sourceOffset, c.sourceOffset);
    EXPECT_EQ(wire->drivers[0]->source, driver);
  }
  TestItem* wire = new TestItem(KIND_NET, "y");
  VBitSelect* bit = new VBitSelect(boundIdentifier("y", wire), new VDecimalNumber(4));
  bit->bitOffset = 4;
  bit->addDriver(driver, 2);
  ASSERT_EQ(wire->drivers.size(), 1u);
  EXPECT_EQ(wire->drivers[0]->width, 1);
  EXPECT_EQ(wire->drivers[0]->targetOffset, 4);
  EXPECT_EQ(wire->drivers[0]->sourceOffset, 2);

  // A net with an initial value is re-evaluated by the driving item itself.
  TestItem* assigned = new TestItem(KIND_NET, "z");
  assigned->implicitAssignment = assigned;
  TestItem* item = new TestItem(KIND_CONTINUOUS_ASSIGN);
  typed(boundIdentifier("z", assigned), VALUE_PACKED, 6)->addDriver(item, 0);
  ASSERT_EQ(assigned->drivers.size(), 1u);
  EXPECT_EQ(assigned->drivers[0]->width, 6);
  ASSERT_EQ(item->triggers.count(), 1);
  item->triggers.first()->fire();
  EXPECT_EQ(assigned->evalCount, 1);

  // Without the engine's event trigger, only the driver is registered.
  TestItem* plain = new TestItem(KIND_NET, "p");
  TestItem* other = new TestItem(KIND_CONTINUOUS_ASSIGN);
  typed(boundIdentifier("p", plain), VALUE_BIT, 1)->addDriver(other, 0);
  EXPECT_EQ(plain->drivers.size(), 1u);
  EXPECT_TRUE(other->triggers.empty());
  (new VMemorySelect(boundIdentifier("p", plain), new VDecimalNumber(0)))->addDriver(other, 0);
  (new VSysFunctionCall("$f", nullptr))->addDriver(other, 0);
  EXPECT_EQ(plain->drivers.size(), 1u);
}

TEST_F(TreeReferenceTest, StructuralComparison) {
  TestItem* declA = new TestItem(KIND_REG_VAR, "a");
  TestItem* declB = new TestItem(KIND_REG_VAR, "b");
  VDesignObject* five = new VDecimalNumber(5);
  auto id = [](const char* n, VDesignObject* d) { return boundIdentifier(n, d); };
  auto bitSel = [&](int i) { return new VBitSelect(id("a", declA), new VDecimalNumber(i)); };
  auto binary = [&](int code) { return new VArithmeticOp(code, listOf({new VIdentifier("a"), new VIdentifier("b")})); };
  struct {
    VDesignObject* x;
    VDesignObject* y;
    bool differ;
    const char* what;
  } cases[] = {
      {five, five, false, "same object"},
      {new VDecimalNumber(5), new VDecimalNumber(5), false, "5 and 5"},
      {new VDecimalNumber(5), new VDecimalNumber(6), true, "5 and 6"},
      {sizedBinary("1010", 4), sizedBinary("1010", 4), false, "4'b1010 twice"},
      {sizedBinary("1010", 4), sizedBinary("1010", 0), true, "sized and unsized"},
      {sizedBinary("1010", 4), sizedBinary("1010", 5), true, "different sizes"},
      {sizedBinary("1010", 4), new VBasedNumber(BASE_HEX, "1010"), true, "different bases"},
      {bitSel(1), bitSel(2), true, "a[1] and a[2]"},
      {bitSel(1), bitSel(1), false, "a[1] twice"},
      {id("a", declA), id("x", declA), false, "same declaration"},
      {id("a", declA), id("a", declB), true, "different declarations"},
      {new VIdentifier("a"), new VIdentifier("a"), false, "unbound, same name"},
      {new VIdentifier("a"), new VIdentifier("b"), true, "unbound, different names"},
      {new VDottedIdentifier({"u", "a"}), new VDottedIdentifier({"u", "b"}), true, "unbound dotted names"},
      {id("a", declA), new VDottedIdentifier({"a"}), true, "different kinds"},
      {binary(OP_ADD), binary(OP_ADD), false, "a + b twice"},
      {binary(OP_ADD), binary(OP_SUB), true, "a + b and a - b"},
      {new VShiftOp(OP_LEFT_SHIFT, new VDecimalNumber(1), listOf({id("a", declA)})),
       new VShiftOp(OP_LEFT_SHIFT, new VDecimalNumber(2), listOf({id("a", declA)})), true, "shift counts"},
      {new VShiftOp(OP_LEFT_SHIFT, new VDecimalNumber(1), listOf({id("a", declA)})),
       new VShiftOp(OP_RIGHT_SHIFT, new VDecimalNumber(1), listOf({id("a", declA)})), true, "shift directions"},
      {new VConcatenation(OP_CONCATENATION, listOf({id("a", declA)})),
       new VConcatenation(OP_CONCATENATION, listOf({id("a", declA), id("b", declB)})), true, "operand counts"},
      {new VConditionalOp(OP_CONDITIONAL, id("a", declA), listOf({five, five})),
       new VConditionalOp(OP_CONDITIONAL, id("b", declB), listOf({five, five})), true, "conditions"},
      {new VStringConst("ab"), new VStringConst("ab"), false, "strings"},
      {new VStringConst("ab"), new VStringConst("ac"), true, "different strings"},
      {new VRealNumber(1.5), new VRealNumber(1.5), false, "reals"},
      {new VRealNumber(1.5), new VRealNumber(1.25), true, "different reals"},
      {new VPartSelect(id("a", declA), rangeOf(3, 0)), new VPartSelect(id("a", declA), rangeOf(3, 0)), false,
       "a[3:0] twice"},
      {new VPartSelect(id("a", declA), rangeOf(3, 0)), new VPartSelect(id("a", declA), rangeOf(3, 1)), true,
       "a[3:0] and a[3:1]"},
      {new VConversion(id("a", declA), VALUE_WORD, 32), new VConversion(id("a", declA), VALUE_WORD, 32), false,
       "conversions"},
      {new VConversion(id("a", declA), VALUE_WORD, 32), new VConversion(id("a", declA), VALUE_BYTES, 40), true,
       "conversions to different types"},
      {new VSysFunctionCall("$time", nullptr), new VSysFunctionCall("$time", nullptr), true, "calls"},
      {five, nullptr, true, "one missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(exprsDiffer(c.x, c.y) != 0, c.differ) << c.what;
  VObjectList one(0);
  one.append(five);
  VObjectList other(0);
  other.append(new VDecimalNumber(5));
  VObjectList empty(0);
  EXPECT_EQ(exprListsDiffer(&one, &other), 0);
  EXPECT_EQ(exprListsDiffer(&one, &empty), 1);
  EXPECT_EQ(exprListsDiffer(nullptr, &empty), 0);
}

TEST_F(TreeReferenceTest, PortConnectionsAndStrengths) {
  TestExpr* e = new TestExpr("a");
  VPortConnection* positional = new VPortConnection(e);
  positional->nodeInfo->file = "p.v";
  VPortConnection* named = new VPortConnection(new TestExpr("b"));
  named->setPortName("clk");
  named->nodeInfo->file = "p.v";
  std::string out = captureStdout([&] {
    positional->report(WARN_TOO_FEW_MODULE_PORTS, " tail");
    named->report(WARN_TOO_FEW_MODULE_PORTS, " tail");
  });
  EXPECT_NE(out.find("Too few module ports:  tail\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Too few module ports: clk tail\n"), std::string::npos) << out;

  VPortConnection* copy = objectCast<VPortConnection>(named->clone(nullptr));
  EXPECT_STREQ(copy->getName(), "clk");
  EXPECT_NE(copy->getExpr(), named->getExpr());
  EXPECT_EQ(copy->getObject(), nullptr);
  EXPECT_EQ((new VPortConnection(nullptr))->clone(nullptr)->getExpr(), nullptr);

  VDriveStrength* strength = new VDriveStrength(-7, 6);
  VDesignObject* strengthCopy = strength->clone(nullptr);
  EXPECT_NE(strengthCopy, strength);
  EXPECT_EQ(strengthCopy->getZeroStrength(), -7);
  EXPECT_EQ(strengthCopy->getOneStrength(), 6);
}

TEST_F(TreeReferenceTest, Ranges) {
  struct {
    int left, right, width, direction;
  } cases[] = {{7, 0, 8, -1}, {0, 7, 8, 1}, {3, 3, 1, 0}, {-2, 2, 5, 1}, {INT32_MAX, INT32_MIN, INT32_MAX, -1}};
  for (const auto& c : cases) {
    VRange* r = rangeOf(c.left, c.right);
    EXPECT_EQ(r->getWidth(), c.width);
    EXPECT_EQ(r->getRangeDirection(), c.direction);
    EXPECT_EQ(r->clone(nullptr), r);
  }
}

namespace {
int finestPs() { return 12; }
}  // namespace

TEST_F(TreeReferenceTest, Delays) {
  VDesignObject* one = new VDecimalNumber(1);
  VDesignObject* two = new VDecimalNumber(2);
  VDesignObject* three = new VDecimalNumber(3);
  VMinTypMaxDelay* mtm = new VMinTypMaxDelay(listOf({one, two, three}));
  VMinTypMaxDelay* pair = new VMinTypMaxDelay(listOf({one, two}));
  VConstantDelay* constant = new VConstantDelay(new VDecimalNumber(5));
  struct {
    VDesignObject* delay;
    int n;
    VDesignObject* expected;
  } nth[] = {{pair, 3, nullptr}, {pair, 2, two},      {mtm, 1, one},
             {mtm, 0, nullptr},  {constant, 2, nullptr}, {new VMinTypMaxDelay(nullptr), 1, nullptr}};
  for (const auto& c : nth) EXPECT_EQ(c.delay->getNthExpr(c.n), c.expected) << c.n;
  EXPECT_EQ(constant->getNthExpr(1), constant->getExpr());
  EXPECT_EQ(constant->clone(nullptr), constant);
  EXPECT_EQ(constant->isConstant(), 1);
  EXPECT_EQ((new VNamedDelay(new VIdentifier("d")))->isConstant(), 0);

  VDesignObject* mtmCopy = mtm->clone(nullptr);
  ASSERT_NE(mtmCopy, mtm);
  ASSERT_NE(mtmCopy->getExprs(), mtm->getExprs());
  EXPECT_EQ(mtmCopy->getNthExpr(3), three);  // constants are shared
  VIdentifier* d = new VIdentifier("d");
  VDesignObject* namedCopy = (new VNamedDelay(d))->clone(nullptr);
  EXPECT_NE(namedCopy->getExpr(), d);
  EXPECT_STREQ(namedCopy->getExpr()->getName(), "d");

  finestPrecisionQuery = finestPs;
  struct {
    int unit;
    double value;
    int32_t ticks;
  } evals[] = {{9, 2.5, 2500}, {12, 2.5, 3}, {9, 0.0004, 0}};
  for (const auto& c : evals) {
    TestItem* module = new TestItem(KIND_MODULE, "m");
    module->timeUnit = c.unit;
    currentModule = module;
    TestExpr* expr = new TestExpr("v");
    double v = c.value;
    expr->run().value = &v;
    VParenDelay* paren = new VParenDelay(expr);
    VMinTypMaxDelay* list = new VMinTypMaxDelay(listOf({expr, new VDecimalNumber(9)}));
    currentModule = nullptr;
    EXPECT_EQ(paren->evalLong(), c.ticks) << c.unit << " " << c.value;
    EXPECT_EQ(list->evalLong(), c.ticks);
    EXPECT_EQ(expr->reads, 2);
  }
  finestPrecisionQuery = nullptr;
  EXPECT_EQ(designFinestPrecision(), 0);
}

TEST(TreeTriggerList, NewestFirstAndRemoval) {
  VTriggerList list;
  CountingTrigger a, b, c;
  std::vector<VTrigger*> order;
  list.addFront(&a);
  list.addFront(&b);
  list.addFront(&c);
  list.walk([&](VTrigger* t) { order.push_back(t); });
  EXPECT_EQ(order, (std::vector<VTrigger*>{&c, &b, &a}));
  list.remove(&b);
  list.remove(&b);  // absent: nothing
  EXPECT_EQ(list.count(), 2);
  list.addFront(&a);
  list.remove(&a);  // the first entry holding it
  EXPECT_EQ(list.first(), &c);
  EXPECT_EQ(list.count(), 2);
}

TEST(TreeTriggerList, FiringMayRemoveAnyEntry) {
  struct {
    int removeIndex;  // which trigger the first one removes while firing
    std::vector<int> expectedFired;
  } cases[] = {
      {0, {1, 1, 1}},  // itself
      {1, {1, 0, 1}},  // its successor: skipped, the walk goes on
      {2, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    VTriggerList list;
    CountingTrigger t[3];
    for (int i = 2; i >= 0; --i) list.addFront(&t[i]);  // fires t[0], t[1], t[2]
    t[0].onFire = [&] { list.remove(&t[c.removeIndex]); };
    fireTriggers(list);
    std::vector<int> fired = {t[0].fired, t[1].fired, t[2].fired};
    const std::vector<int>& expected = c.expectedFired;
    EXPECT_EQ(fired, expected) << c.removeIndex;
    EXPECT_EQ(list.count(), 2);
    t[0].onFire = nullptr;
    fireTriggers(list);  // the removed entry is gone for good
    EXPECT_EQ(t[c.removeIndex].fired, expected[c.removeIndex]);
  }
}

TEST(TreeTriggerList, NestedWalkSweepsOnlyAtTheEnd) {
  VTriggerList list;
  CountingTrigger outer, inner;
  list.addFront(&inner);
  list.addFront(&outer);
  outer.onFire = [&] {
    if (outer.fired == 1) {
      fireTriggers(list);  // a nested firing of the same list
      list.remove(&inner);
    }
  };
  fireTriggers(list);
  EXPECT_EQ(outer.fired, 2);
  EXPECT_EQ(inner.fired, 1);
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.first(), &outer);
}
