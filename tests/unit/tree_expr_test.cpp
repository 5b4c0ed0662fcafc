// Expression classes: width clamping, minimum widths, x/z digits, operand
// types, constness, copy rules, edge detection, triggers and drivers of
// operators, and the walk down a chain of operators.

#include <functional>
#include <map>
#include <string>

#include "tests/unit/tree_fixture.h"
#include "tree/arena.h"
#include "tree/operand_chain.h"

using TreeExprTest = TreeTest;

namespace {

VBasedNumber* based(const char* digits, int size = 0, int baseCode = BASE_BINARY) {
  VBasedNumber* n = new VBasedNumber(baseCode, digits);
  // A size of 0 leaves the number unsized: based("FF", 0, BASE_HEX) then has a minimum width of
  // 32, while based("11111111", 8, BASE_HEX) has its stated 8.
  if (size) {
    n->setNumberWidth(size);
    n->setWasWidthed(1);
  }
  return n;
}

}  // namespace

TEST_F(TreeExprTest, WidthsAreClampedToTheOption) {
  struct {
    int stored, expected;
  } cases[] = {{20000, 10000}, {10000, 10000}, {-1, -1}, {0, 0}, {31, 31}};
  // Only the top end is cut: 20000 becomes 10000 and the limit itself passes, while 0 and -1 are
  // stored unchanged.
  for (const auto& c : cases) {
    VIdentifier* id = new VIdentifier("a");
    id->setWidthClamped(c.stored);
    EXPECT_EQ(id->getWidth(), c.expected) << c.stored;
  }
  applyArgs({"+max_var_width+50", "a.v"});
  ASSERT_EQ(theOptions->maxVarWidth, 50);
  VIdentifier* id = new VIdentifier("b");
  id->setWidthClamped(64);
  EXPECT_EQ(id->getWidth(), 50);
  // The constructor of a conversion clamps too, without the setter: the 100 asked for comes back
  // as 50, both as width and as size.
  VConversion* c = new VConversion(id, VALUE_BYTES, 100);
  EXPECT_EQ(c->getWidth(), 50);
  EXPECT_EQ(c->getSize(), 50);
}

TEST_F(TreeExprTest, MinimumWidths) {
  VExpr* a = typed(new TestExpr("a"), VALUE_PACKED, 6);
  VExpr* b = typed(new TestExpr("b"), VALUE_PACKED, 9);
  VConcatenation* cat = new VConcatenation(OP_CONCATENATION, listOf({a, b}));
  cat->setWidthClamped(15);
  VMultipleConcatenation* rep = new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, new VDecimalNumber(2), listOf({a}));
  rep->setWidthClamped(12);
  // A decimal takes the bits its value needs, so 5 (binary 101) gives 3, but 0 still counts as 1
  // and -1 takes the full 32. Comparisons, logical operators and reductions give 1 whatever their
  // operands' widths. An addition takes its widest operand: 5 with a two-bit number gives max(3,
  // 2) = 3, and no operands give 0.
  struct {
    VDesignObject* expr;
    int minWidth;
  } cases[] = {
      {new VDecimalNumber(0), 1},
      {new VDecimalNumber(1), 1},
      {new VDecimalNumber(5), 3},
      {new VDecimalNumber(-1), 32},
      {new VDecimalNumber(0x7fffffff), 31},
      {based("11111111", 8, BASE_HEX), 8},
      {based("FF", 0, BASE_HEX), 32},
      {new VRelationalOp(OP_LOGICAL_EQUAL, listOf({a, b})), 1},
      {new VSpecAndOp(listOf({a, b})), 1},
      {new VLogicalOp(OP_LOGICAL_AND, listOf({a, b})), 1},
      {new VLogicalNotOp(OP_LOGICAL_NOT, listOf({b})), 1},
      {new VReductionOp(OP_REDUCE_XNOR, listOf({b})), 1},
      {cat, 15},
      {rep, 12},
      {new VArithmeticOp(OP_ADD, listOf({a, b})), 9},
      {new VArithmeticOp(OP_ADD, listOf({new VDecimalNumber(5), based("1", 2)})), 3},
      {new VArithmeticOp(OP_ADD, listOf({})), 0},
      {a, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expr->getMinWidth(), c.minWidth) << c.expr->kind();
}

// A nonzero xAllowed excuses x digits only: 1x0 is then no longer reported, while 1z0 still is. A
// question mark is another way to write z in Verilog and follows the z rows.
TEST_F(TreeExprTest, XAndZDigits) {
  struct {
    const char* digits;
    int xAllowed;
    int expected;
  } cases[] = {
      {"1x0", 1, 0}, {"1x0", 0, 1}, {"1X0", 0, 1}, {"1z0", 1, 1}, {"1Z0", 0, 1},
      {"1?0", 1, 1}, {"1?0", 0, 1}, {"101", 0, 0}, {"101", 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(based(c.digits)->hasXZ(c.xAllowed), c.expected) << c.digits << " " << c.xAllowed;
    // The digits go in behind a plain decimal, so an operator that looked at its first operand
    // alone would fail here.
    VArithmeticOp* op = new VArithmeticOp(OP_ADD, listOf({new VDecimalNumber(1), based(c.digits)}));
    EXPECT_EQ(op->hasXZ(c.xAllowed), c.expected);
  }
  EXPECT_EQ((new VBasedNumber(BASE_BINARY, nullptr))->hasXZ(0), 0);
  EXPECT_EQ((new VDecimalNumber(3))->hasXZ(0), 0);
}

// The width is the largest of the minimum and the operand widths, and the type follows from it: 1
// gives VALUE_BIT, 8 and 32 give VALUE_PACKED, 40 gives VALUE_BYTES. Two operand types override
// this: VALUE_BYTES keeps the result in bytes even at 16, and one VALUE_REAL makes it real with
// width 1, although another operand is 64 wide. Without operands the type is VALUE_NONE and the
// minimum stands.
TEST_F(TreeExprTest, OperandTypeAndWidth) {
  struct {
    std::vector<std::pair<VValueType, int>> operands;
    int minimum;
    VValueType type;
    int width;
  } cases[] = {
      {{{VALUE_WORD, 32}, {VALUE_BIT, 1}}, 0, VALUE_PACKED, 32},
      {{{VALUE_BIT, 1}, {VALUE_BIT, 1}}, 0, VALUE_BIT, 1},
      {{{VALUE_BIT, 1}, {VALUE_BIT, 1}}, 8, VALUE_PACKED, 8},
      {{{VALUE_BIT, 1}}, 40, VALUE_BYTES, 40},
      {{{VALUE_WORD, 40}, {VALUE_BIT, 1}}, 0, VALUE_BYTES, 40},
      {{{VALUE_WORD, 40}}, 0, VALUE_BYTES, 40},
      {{{VALUE_WORD, 1}, {VALUE_REAL, 1}, {VALUE_BYTES, 64}, {VALUE_PACKED, 3}}, 0, VALUE_REAL, 1},
      {{{VALUE_PACKED, 16}, {VALUE_BYTES, 16}}, 0, VALUE_BYTES, 16},
      {{}, 5, VALUE_NONE, 5},
  };
  for (const auto& c : cases) {
    VObjectList* list = new VObjectList(0);
    for (const auto& o : c.operands) list->append(typed(new TestExpr("o"), o.first, o.second));
    VArithmeticOp* op = new VArithmeticOp(OP_ADD, list);
    op->computeOperandTypeAndWidth(c.minimum);
    EXPECT_EQ(op->getSubType(), c.type);
    EXPECT_EQ(op->getOperandWidth(), c.width);
  }
  VArithmeticOp* op = new VArithmeticOp(
      OP_ADD, listOf({typed(new TestExpr("a"), VALUE_PACKED, 3), typed(new TestExpr("b"), VALUE_PACKED, 7)}));
  EXPECT_EQ(op->maxOperandWidth(), 7);
  // Only an operand that differs from the target is wrapped. The first is 3 wide and gets a
  // conversion; the second is already packed and 7 wide, so it is still the bare TestExpr, whose
  // kind is KIND_UNSET.
  op->convertOperands(VALUE_PACKED, 7);
  EXPECT_EQ(op->operand(0)->kind(), KIND_CONVERSION);
  EXPECT_EQ(op->operand(1)->kind(), KIND_UNSET);
  EXPECT_EQ((new VArithmeticOp(OP_ADD, listOf({})))->maxOperandWidth(), 0);
}

// An identifier is as constant as the declaration bound to it: the parameter is, the net is not.
// An operator needs everything it reads to be constant, including the operand kept outside its
// list, so a conditional fails through its selector as well as through a branch. An empty
// concatenation has nothing that varies and counts as constant.
TEST_F(TreeExprTest, Constness) {
  TestItem* param = new TestItem(KIND_PARAMETER, "P");
  TestItem* wire = new TestItem(KIND_NET, "w");
  VDesignObject* p = boundIdentifier("P", param);
  VDesignObject* w = boundIdentifier("w", wire);
  VDesignObject* one = new VDecimalNumber(1);
  struct {
    VDesignObject* expr;
    int constant;
  } cases[] = {
      {new VConditionalOp(OP_CONDITIONAL, one, listOf({p, w})), 0},
      {new VConditionalOp(OP_CONDITIONAL, one, listOf({p, one})), 1},
      {new VConditionalOp(OP_CONDITIONAL, w, listOf({p, one})), 0},
      {new VConcatenation(OP_CONCATENATION, listOf({})), 1},
      {new VShiftOp(OP_LEFT_SHIFT, w, listOf({one})), 0},
      {new VShiftOp(OP_LEFT_SHIFT, p, listOf({one})), 1},
      {new VArithmeticOp(OP_ADD, listOf({p, one})), 1},
      {new VConversion(w, VALUE_WORD, 32), 0},
      {new VConversion(p, VALUE_WORD, 32), 1},
      {new VStringConst("s"), 1},
      {new VRealNumber(1.5), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expr->isConstant(), c.constant) << c.expr->kind();
}

TEST_F(TreeExprTest, ConstantsAreSharedOperatorsCopied) {
  TestItem module(KIND_MODULE, "m");
  VDesignObject* constants[] = {new VDecimalNumber(1), based("1x", 2), new VRealNumber(2.5), new VStringConst("s")};
  // Cloning a constant returns the same object, so a change made to it through one tree shows in
  // every tree that uses it.
  for (VDesignObject* c : constants) EXPECT_EQ(c->clone(&module), c);

  VIdentifier* a = new VIdentifier("a");
  VDecimalNumber* one = static_cast<VDecimalNumber*>(constants[0]);
  VArithmeticOp* sum = new VArithmeticOp(OP_SUB, listOf({a, one}));
  sum->setWidthClamped(9);
  sum->setType(VALUE_PACKED);
  sum->setSize(8);
  sum->computeOperandTypeAndWidth(0);
  VArithmeticOp* copy = objectCast<VArithmeticOp>(sum->clone(&module));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, sum);
  EXPECT_NE(copy->getExprs(), sum->getExprs());
  // The identifier must be a new node, recognised here by its name, while the constant beside it
  // stays shared. With a shared identifier, binding it in one copy would rebind it in the other.
  EXPECT_NE(copy->operand(0), a);
  EXPECT_STREQ(copy->operand(0)->getName(), "a");
  EXPECT_EQ(copy->operand(1), one);
  EXPECT_EQ(copy->getOp(), OP_SUB);
  EXPECT_EQ(copy->getWidth(), 9);
  EXPECT_EQ(copy->getType(), VALUE_PACKED);
  EXPECT_EQ(copy->getSize(), 8);
  EXPECT_EQ(copy->getSubType(), sum->getSubType());
  EXPECT_EQ(copy->getOperandWidth(), sum->getOperandWidth());
  EXPECT_EQ(copy->run().value, nullptr);  // buffers come from the copy's own compile
}

// Apart from the edge, these operators keep one operand outside the list, reached through getExpr:
// the selector, shift count, repeat count or converted value. A clone that copied the list alone
// would lose or share it.
TEST_F(TreeExprTest, ExtraExpressionsAreCopied) {
  VIdentifier* c = new VIdentifier("c");
  VIdentifier* n = new VIdentifier("n");
  VIdentifier* a = new VIdentifier("a");
  VConditionalOp* cond = new VConditionalOp(OP_CONDITIONAL, c, listOf({a, a}));
  VDesignObject* condCopy = cond->clone(nullptr);
  ASSERT_NE(condCopy->getExpr(), nullptr);
  EXPECT_NE(condCopy->getExpr(), c);
  EXPECT_STREQ(condCopy->getExpr()->getName(), "c");

  VShiftOp* shift = new VShiftOp(OP_RIGHT_SHIFT, n, listOf({a}));
  VDesignObject* shiftCopy = shift->clone(nullptr);
  EXPECT_NE(shiftCopy->getExpr(), n);
  EXPECT_STREQ(shiftCopy->getExpr()->getName(), "n");
  EXPECT_EQ(shiftCopy->getOp(), OP_RIGHT_SHIFT);

  VMultipleConcatenation* rep = new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, n, listOf({a}));
  rep->repeatCount = 4;
  VMultipleConcatenation* repCopy = objectCast<VMultipleConcatenation>(rep->clone(nullptr));
  EXPECT_EQ(repCopy->repeatCount, 4);
  EXPECT_NE(repCopy->getExpr(), n);

  VEdgeExpr* edge = new VEdgeExpr(EDGE_NEGEDGE, listOf({a}));
  VDesignObject* edgeCopy = edge->clone(nullptr);
  EXPECT_EQ(edgeCopy->getEdge(), EDGE_NEGEDGE);
  EXPECT_EQ(edgeCopy->getOp(), OP_EDGE);

  VConversion* conv = new VConversion(a, VALUE_REAL, 1);
  VDesignObject* convCopy = conv->clone(nullptr);
  EXPECT_EQ(objectCast<VConversion>(convCopy) != nullptr, true);
  EXPECT_NE(convCopy->getExpr(), a);
  EXPECT_EQ(convCopy->getType(), VALUE_REAL);
}

TEST_F(TreeExprTest, EdgeFiresOnTheTransitionsOfItsMask) {
  // The direction comes either from the operator with a mask of 0 or from OP_EDGE with a mask.
  // Posedge fires on steps towards 1: from 0 to x or z, and from 0, x or z to 1, but not from x to
  // z. EDGE_01 | EDGE_10 passes over 0 to x, and even EDGE_ANY ignores z to x. OP_EDGE with an
  // empty mask stays silent on 0 to 1.
  struct {
    unsigned char edge;
    int op;
    unsigned char from, to;
    int fires;
  } cases[] = {
      // posedge, as the timing-check link stores it and as the parser does
      {0, OP_POSEDGE, LOGIC_0, LOGIC_1, 1},  {0, OP_POSEDGE, LOGIC_X, LOGIC_1, 1},
      {0, OP_POSEDGE, LOGIC_Z, LOGIC_1, 1},  {0, OP_POSEDGE, LOGIC_0, LOGIC_X, 1},
      {0, OP_POSEDGE, LOGIC_0, LOGIC_Z, 1},  {0, OP_POSEDGE, LOGIC_1, LOGIC_X, 0},
      {0, OP_POSEDGE, LOGIC_X, LOGIC_0, 0},  {0, OP_POSEDGE, LOGIC_1, LOGIC_0, 0},
      {EDGE_POSEDGE, OP_EDGE, LOGIC_0, LOGIC_1, 1}, {EDGE_POSEDGE, OP_EDGE, LOGIC_1, LOGIC_1, 0},
      {EDGE_POSEDGE, OP_EDGE, LOGIC_X, LOGIC_Z, 0}, {EDGE_POSEDGE, OP_EDGE, LOGIC_1, LOGIC_0, 0},
      {EDGE_NEGEDGE, OP_EDGE, LOGIC_1, LOGIC_0, 1}, {EDGE_NEGEDGE, OP_EDGE, LOGIC_1, LOGIC_Z, 1},
      {EDGE_NEGEDGE, OP_EDGE, LOGIC_Z, LOGIC_0, 1}, {EDGE_NEGEDGE, OP_EDGE, LOGIC_0, LOGIC_1, 0},
      {0, OP_NEGEDGE, LOGIC_X, LOGIC_0, 1},  {0, OP_NEGEDGE, LOGIC_0, LOGIC_X, 0},
      {EDGE_01 | EDGE_10, OP_EDGE, LOGIC_0, LOGIC_1, 1}, {EDGE_01 | EDGE_10, OP_EDGE, LOGIC_0, LOGIC_X, 0},
      {EDGE_ANY, OP_EDGE, LOGIC_Z, LOGIC_X, 0},  {EDGE_ANY, OP_EDGE, LOGIC_X, LOGIC_1, 1},
      {0, OP_EDGE, LOGIC_0, LOGIC_1, 0},
  };
  for (const auto& c : cases) {
    TestExpr* clk = new TestExpr("clk");
    unsigned char operandValue = c.to;
    clk->run().value = &operandValue;
    VEdgeExpr* edge = new VEdgeExpr(c.edge, listOf({clk}));
    edge->setOp(c.op);
    // The edge node's own value buffer holds the operand's earlier value. It must be filled before
    // eval, which compares the operand with it and then overwrites it.
    unsigned char held = c.from;
    edge->run().value = &held;
    CountingTrigger target;
    edge->edgeTarget = &target;
    edge->eval();
    EXPECT_EQ(target.fired, c.fires) << int(c.edge) << " op " << c.op << ": " << int(c.from) << "->" << int(c.to);
    // The held value moves on even when nothing fires. If it stayed at 1 after a silent step from
    // 1 to x, the next step from x to 1 would look like no change and a posedge would be missed.
    EXPECT_EQ(held, c.to);
    EXPECT_EQ(clk->reads, 1);
    // The target lives for one turn of the loop while the edge node stays allocated, so the
    // pointer is cleared before it can dangle.
    edge->edgeTarget = nullptr;
  }
}

// The waiting trigger is not put on the clock. The edge registers a trigger of its own there and
// remembers the waiter in edgeTarget, so that eval can apply the mask before the waiter is fired.
TEST_F(TreeExprTest, EdgeAttachesItsOwnTrigger) {
  TestItem* clkDecl = new TestItem(KIND_REG_VAR, "clk");
  VIdentifier* clk = boundIdentifier("clk", clkDecl);
  VEdgeExpr* edge = new VEdgeExpr(EDGE_POSEDGE, listOf({clk}));
  CountingTrigger target;
  edge->addTrigger(&target);
  ASSERT_NE(edge->edgeTrigger, nullptr);
  EXPECT_EQ(edge->edgeTarget, &target);
  EXPECT_EQ(clkDecl->triggers.first(), edge->edgeTrigger);
  EXPECT_EQ(clkDecl->sensitive, 1);
  VTrigger* inner = edge->edgeTrigger;
  edge->removeTrigger(&target);
  EXPECT_EQ(edge->edgeTarget, nullptr);
  EXPECT_TRUE(clkDecl->triggers.empty());
  // The next wait takes the same inner trigger.
  edge->addTrigger(&target);
  EXPECT_EQ(edge->edgeTrigger, inner);
  EXPECT_EQ(clkDecl->triggers.count(), 1);
  edge->removeTrigger(&target);
  EXPECT_TRUE(clkDecl->triggers.empty());
}

TEST_F(TreeExprTest, OperatorTriggersReachEveryOperandAndExtra) {
  TestItem* a = new TestItem(KIND_NET, "a");
  TestItem* b = new TestItem(KIND_NET, "b");
  TestItem* c = new TestItem(KIND_NET, "c");
  CountingTrigger t;
  VConditionalOp* cond =
      new VConditionalOp(OP_CONDITIONAL, boundIdentifier("c", c), listOf({boundIdentifier("a", a), boundIdentifier("b", b)}));
  // One trigger sits on three declarations at once, the selector's included. An entry that removal
  // left on one of them would go on waking a waiter that no longer waits.
  cond->addTrigger(&t);
  for (TestItem* item : {a, b, c}) EXPECT_EQ(item->triggers.count(), 1) << item->name;
  cond->removeTrigger(&t);
  for (TestItem* item : {a, b, c}) EXPECT_TRUE(item->triggers.empty()) << item->name;

  VShiftOp* shift = new VShiftOp(OP_LEFT_SHIFT, boundIdentifier("c", c), listOf({boundIdentifier("a", a)}));
  shift->addTrigger(&t);
  EXPECT_EQ(c->triggers.count(), 1);
  EXPECT_EQ(a->triggers.count(), 1);
  VConstExpr* k = new VDecimalNumber(1);
  k->addTrigger(&t);  // constants take no trigger
  k->addDriver(a, 0);
  EXPECT_TRUE(a->drivers.empty());
}

TEST_F(TreeExprTest, ConcatenationDirectionAndDrivers) {
  // Directions 1 and 2 combine to 3, and a later 1 does not bring that back. A single 0, first or
  // last, makes the whole 0, and so does an empty list.
  struct {
    std::vector<int> directions;
    int expected;
  } cases[] = {{{1, 1}, 1}, {{2, 3}, 3}, {{1, 0}, 0}, {{0, 2}, 0}, {{}, 0}, {{3, 3, 3}, 3}, {{1, 2, 1}, 3}};
  for (const auto& c : cases) {
    VObjectList* list = new VObjectList(0);
    for (int d : c.directions) {
      TestItem* port = new TestItem(KIND_NET, "p");
      port->direction = d;
      list->append(boundIdentifier("p", port));
    }
    EXPECT_EQ((new VConcatenation(OP_CONCATENATION, list))->getExpDirection(), c.expected);
  }

  TestItem* a = new TestItem(KIND_NET, "a");
  TestItem* b = new TestItem(KIND_NET, "b");
  TestItem* driver = new TestItem(KIND_CONTINUOUS_ASSIGN);
  VConcatenation* cat = new VConcatenation(
      OP_CONCATENATION, listOf({typed(boundIdentifier("a", a), VALUE_PACKED, 3), typed(boundIdentifier("b", b), VALUE_PACKED, 5)}));
  cat->setWidthClamped(8);
  // The leftmost operand takes the top bits. Of the 3 + 5 = 8 bits, b takes 0 to 4 and reads the
  // source from offset 0, while a takes 5 to 7 and reads from offset 5. The target offset of a
  // stays 0 because the net is driven from its lowest bit.
  cat->addDriver(driver, 0);
  ASSERT_EQ(a->drivers.size(), 1u);
  ASSERT_EQ(b->drivers.size(), 1u);
  EXPECT_EQ(a->drivers[0]->sourceOffset, 5);
  EXPECT_EQ(a->drivers[0]->width, 3);
  EXPECT_EQ(a->drivers[0]->targetOffset, 0);
  EXPECT_EQ(a->drivers[0]->source, driver);
  EXPECT_EQ(b->drivers[0]->sourceOffset, 0);
  EXPECT_EQ(b->drivers[0]->width, 5);

  VMultipleConcatenation* rep =
      new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, new VDecimalNumber(2), listOf({typed(boundIdentifier("a", a), VALUE_PACKED, 3)}));
  rep->addDriver(driver, 4);
  ASSERT_EQ(a->drivers.size(), 2u);
  EXPECT_EQ(a->drivers[1]->sourceOffset, 4);
}

TEST_F(TreeExprTest, LValueChecksReportAtTheExpression) {
  TestExpr* e = new TestExpr("a+b");
  e->nodeInfo->file = "l.v";
  e->nodeInfo->line = 2;
  std::string out = captureStdout([&] { e->checkProceduralLValue(nullptr); });
  EXPECT_NE(out.find("(E9)"), std::string::npos) << out;
  EXPECT_NE(out.find("Assigning to a non register type: a+b"), std::string::npos) << out;
  TestExpr* f = new TestExpr("c");
  // A conversion passes the check on to what it converts, so the message names c, and f is the
  // node marked as reported.
  out = captureStdout([&] { (new VConversion(f, VALUE_WORD, 32))->checkContinuousLValue(nullptr); });
  EXPECT_NE(out.find("(E10)"), std::string::npos) << out;
  EXPECT_NE(out.find("Assigning to a non wire type: c"), std::string::npos) << out;
  EXPECT_TRUE(f->isReported());
}

// A chain is begun from the top link down, its lowest first operand walked,
// and each link finished from the lowest up, with what each link handed
// down; a walk begun while a link finishes leaves the outer links alone, and
// a chain of one link is left to the caller's recursion.
TEST_F(TreeExprTest, OperandChainsAreWalkedInTheOrderOfTheRecursion) {
  std::map<VDesignObject*, std::string> names;
  auto id = [&names](const char* n) {
    VIdentifier* e = new VIdentifier(n);
    names[e] = n;
    return e;
  };
  auto sum = [&names](VDesignObject* l, VDesignObject* r, const char* n) {
    VArithmeticOp* e = new VArithmeticOp(OP_ADD, listOf({l, r}));
    names[e] = n;
    return e;
  };
  // Both trees lean left, and inner is the second operand of abi. A walk down first operands from
  // top meets abi and ab, ends at a, and does not enter inner by itself.
  VDesignObject* inner = sum(sum(sum(id("x"), id("y"), "xy"), id("z"), "xyz"), id("w"), "xyzw");
  VDesignObject* top = sum(sum(sum(id("a"), id("b"), "ab"), inner, "abi"), id("d"), "top");
  std::string trace;
  std::function<bool(VDesignObject*, int64_t)> walk = [&](VDesignObject* from, int64_t value) {
    return walkOperandChain<chainFirstOperand, isChainOperator>(
        from, value,
        [&](VDesignObject* link, int64_t received) {
          // Each link hands down one more than it received: abi receives 10 and hands 11 to ab,
          // which hands 12 to a. The finishing step must see the same pair again for its link, as
          // in "up ab 11>12".
          trace += "down " + names[link] + " " + std::to_string(received) + "; ";
          return received + 1;
        },
        [&](VDesignObject* x, int64_t v) { trace += "bottom " + names[x] + " " + std::to_string(v) + "; "; },
        [&](const VChainLink& at) {
          trace += "up " + names[at.link] + " " + std::to_string(at.received) + ">" + std::to_string(at.handed) + "; ";
          // While abi is being finished, a second walk starts on inner from 100. It has to finish
          // its own links only and leave those of the outer walk in place.
          if (at.link == top->getExprs()->at(0)) walk(inner, 100);
        });
  };
  EXPECT_TRUE(walk(top, 10));
  // The node passed to the walk is not in the trace: neither top nor xyzw appears, because walking
  // begins at its first operand.
  EXPECT_EQ(trace,
            "down abi 10; down ab 11; bottom a 12; up ab 11>12; "
            "up abi 10>11; down xyz 100; down xy 101; bottom x 102; up xy 101>102; up xyz 100>101; ");
  EXPECT_TRUE(chainLinks().empty());
  trace.clear();
  // Only pq lies between pqr and the bottom. The walk returns false without running a callback, so
  // a caller that took false for done would leave pq unvisited.
  EXPECT_FALSE(walk(sum(sum(id("p"), id("q"), "pq"), id("r"), "pqr"), 0));
  EXPECT_EQ(trace, "");
}
