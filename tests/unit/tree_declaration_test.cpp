// Declarations and the module-item base: kinds and fixed ranges, clamped
// widths, context texts, redeclared ranges, trigger lists, value updates,
// force and release, and the buffer copies of parameters, nets and ports.

#include <cstring>

#include "tests/unit/tree_fixture.h"
#include "tree/arena.h"
#include "tree/declarations.h"
#include "tree/module_items.h"

using TreeDeclarationTest = TreeSimTest;

namespace {

// Writes through nodeInfo, which a clone shares with its original, so moving one of the two moves
// the other as well.
void at(VDesignObject* o, const char* file, int line) {
  o->nodeInfo->file = file;
  o->nodeInfo->line = line;
}

// Builds a new object per call, so two calls with equal numbers give different pointers. The
// "same" row of the expandRange test needs that to tell the held range from the given one.
VRange* numberRange(int left, int right) { return new VRange(new VDecimalNumber(left), new VDecimalNumber(right)); }

// Gives an item buffers of n bytes, filled with the given byte.
void giveBuffers(VModuleItem* item, VValueType type, int n, unsigned char fill = 0) {
  // n serves as size, width and byte count at once. Size and width go through the clamping setters
  // while the allocation does not, so keep n within the current width limit if the three are to
  // agree.
  item->setValueType(type);
  item->setSizeClamped(n);
  item->setWidthClamped(n);
  // Three separate blocks, so a test can tell which buffer an update has written and which one it
  // left at the fill value.
  for (void** b : {&item->run().previousValue, &item->run().currentValue, &item->run().nextValue}) {
    *b = allocValueBytes(static_cast<std::size_t>(n));
    std::memset(*b, fill, static_cast<std::size_t>(n));
  }
}

// There is no bounds check: i must be below the n given to giveBuffers.
unsigned char byteAt(void* buffer, int i) { return static_cast<unsigned char*>(buffer)[i]; }

// A reg whose Verilog text is fixed, for the value trace.
class TracedReg : public VRegDecl {
 public:
  TracedReg() : VRegDecl("r", nullptr) {}
  void printOn(std::ostream& os) override { os << "reg r;"; }
};

// The list lives as long as the process, so a test has to clear it before it looks at the order.
std::vector<int>& driverOrder() {
  static std::vector<int> order;
  return order;
}

// Notes the target offset and writes nothing to the net, so the net's value after eval is still
// the default it started from. The offset doubles as the driver's identity in the order check.
void recordDriver(void*, const void*, int, int targetOffset, int) { driverOrder().push_back(targetOffset); }

// A plain global like the driver list; reset it before counting.
int netRoutineCalls = 0;
void countNetRoutine(void* next, const void* current, int width) { ++netRoutineCalls; }

// Stands in for the makeEventTrigger hook. The event is ignored, since the force tests look at how
// many triggers hang on an expression and not at what they would run.
VTrigger* newCountingTrigger(VEvent*) { return new CountingTrigger(); }

}  // namespace

TEST_F(TreeDeclarationTest, KindsAndFixedRanges) {
  struct {
    VDesignObject* object;
    int kind;
  } cases[] = {
      {new VParameterDecl("p"), KIND_PARAMETER},   {new VSpecparamDecl("s"), KIND_SPECPARAM},
      {new VDefparamItem(), KIND_DEFPARAM},        {new VRegDecl("r"), KIND_REG_VAR},
      {new VEventDecl("e"), KIND_NAMED_EVENT},     {new VRegMemoryDecl("m"), KIND_REG_MEMORY},
      {new VTimeArrayDecl("ta"), KIND_TIME_ARRAY}, {new VIntegerArrayDecl("ia"), KIND_INTEGER_ARRAY},
      {new VRealArrayDecl("ra"), KIND_REAL_ARRAY}, {new VTimeDecl("t"), KIND_TIME_VAR},
      {new VIntegerDecl("i"), KIND_INTEGER_VAR},   {new VRealDecl("x"), KIND_REAL_VAR},
      {new VNetDecl("w", NET_WIRE), KIND_NET},     {new VModulePort(), KIND_PORT},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->kind(), c.kind) << objectKindName(c.kind);

  // The declarations are temporaries that are gone before the loop below runs, so the ranges they
  // hand out must outlive them.
  struct {
    VRange* range;
    int left;
  } fixed[] = {
      {VTimeDecl("t").getRange(), 63},
      {VIntegerDecl("i").getRange(), 31},
      {VTimeArrayDecl("ta", numberRange(0, 7)).getRange(), 63},
      {VIntegerArrayDecl("ia", numberRange(0, 7)).getRange(), 31},
  };
  // The bounds are held as integers and as expressions, and both forms have to agree, for example
  // 63 from getLeft and 63 from the left expression's decimal number.
  for (const auto& f : fixed) {
    ASSERT_NE(f.range, nullptr);
    EXPECT_EQ(f.range->getLeft(), f.left);
    EXPECT_EQ(f.range->getRight(), 0);
    EXPECT_EQ(f.range->getLeftExpr()->getDecimalNumber(), f.left);
    EXPECT_EQ(f.range->getRightExpr()->getDecimalNumber(), 0);
  }
  // The word range is the second argument and the element range the third. Their different bounds
  // and the pointer checks would expose a swap.
  VRange* words = numberRange(0, 255);
  VRange* element = numberRange(7, 0);
  VRegMemoryDecl& memory = *new VRegMemoryDecl("m", words, element);
  EXPECT_EQ(memory.getMemoryRange(), words);
  EXPECT_EQ(memory.getRange(), element);
  EXPECT_EQ(memory.getPorts(), nullptr);
  EXPECT_EQ(VEventDecl("e").getPorts(), nullptr);

  // The closing 1 makes the net its own implicit assignment; the net "v" below is built without it
  // and returns null.
  VNetDecl& net = *new VNetDecl("w", NET_TRI, nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(net.getChargeStrength(), 4);
  EXPECT_EQ(net.getImplicitAssignment(), &net);
  EXPECT_EQ(VNetDecl("v", NET_WIRE).getImplicitAssignment(), nullptr);
  // A fresh port has position -1 and is collapsable. Its name is reachable through both
  // getPortName and getName.
  VModulePort& port = *new VModulePort(new TestExpr("a"), "a");
  EXPECT_EQ(port.getPosition(), -1);
  EXPECT_EQ(port.getCollapsable(), 1);
  EXPECT_STREQ(port.getPortName(), "a");
  EXPECT_STREQ(port.getName(), "a");
}

TEST_F(TreeDeclarationTest, WidthAndSizeAreCutToMaxVarWidth) {
  VRegDecl& wide = *new VRegDecl("r");
  // With no argument applied the limit is 10000, so 20000 is cut in half.
  wide.setWidthClamped(20000);
  wide.setSizeClamped(20000);
  EXPECT_EQ(wide.getWidth(), 10000);
  EXPECT_EQ(wide.getSize(), 10000);
  // Applied after "wide" got its 10000 on purpose: the limit works when a width is set, so the
  // stored value stays until something sets it again.
  applyArgs({"+max_var_width+16"});
  struct {
    int asked;
    int stored;
  } cases[] = {{8, 8}, {16, 16}, {40, 16}};
  // Below and at the limit the value is kept, above it the limit is stored: 40 becomes 16.
  for (const auto& c : cases) {
    VRegDecl& r = *new VRegDecl("r");
    r.setWidthClamped(c.asked);
    r.setSizeClamped(c.asked);
    EXPECT_EQ(r.getWidth(), c.stored);
    EXPECT_EQ(r.getSize(), c.stored);
  }
  // Cloning sets width and size through the clamp again, so the copy of a 10000 wide reg comes out
  // at 16, the limit now in force.
  VRegDecl* copy = objectCast<VRegDecl>(wide.clone(nullptr));
  EXPECT_EQ(copy->getWidth(), 16);
  EXPECT_EQ(copy->getSize(), 16);
}

TEST_F(TreeDeclarationTest, ReportWithContextTexts) {
  VRegDecl* earlierHere = new VRegDecl("x");
  at(earlierHere, "a.v", 3);
  VRegDecl* earlierThere = new VRegDecl("x");
  at(earlierThere, "b.v", 3);

  // An instance without connections, hence the empty parentheses in the expected texts.
  VModuleInstance* instance = new VModuleInstance("u1", "sub");
  VPortConnection* named = new VPortConnection(new TestExpr("w"));
  named->setPortName("data_in");
  VGateInstance* gate = new VGateInstance("g1");
  gate->setGateType(GATE_AND);
  // No gate type is set, which makes the report fall back to Unknown_gate.
  VGateInstance* unknownGate = new VGateInstance("g2");

  // The kind of the item and of the other object select the text. An earlier declaration adds its
  // line, plus its file when that differs from the item's. A connection adds its port name, or
  // else its expression's text, or "NULL port" when it has neither. A null other object adds
  // nothing.
  struct {
    VModuleItem* item;
    VDesignObject* other;
    const char* text;
  } cases[] = {
      {new VRegDecl("x"), earlierHere, "x (previously in line 3)"},
      {new VRegDecl("x"), earlierThere, "x (previously in file b.v, line 3)"},
      {new VRegDecl("x"), nullptr, "x"},
      {new VRegDecl("a+b"), earlierHere, "a+b (previously in line 3)"},
      {new VModulePort(new TestExpr("{a, b}"), nullptr), earlierHere, "{a, b} (previously in line 3)"},
      {instance, named, "sub(instance sub u1 ();), port data_in"},
      {instance, new VPortConnection(new TestExpr("w[3]")), "sub(instance sub u1 ();), port w[3]"},
      {instance, new VPortConnection(nullptr), "sub(instance sub u1 ();), NULL port"},
      {instance, nullptr, "sub(instance sub u1 ();)"},
      {gate, new TestExpr("n1"), "and(instance and g1 ( ... );), port n1"},
      {unknownGate, nullptr, "Unknown_gate(instance Unknown_gate g2 ( ... );)"},
  };
  for (const auto& c : cases) {
    at(c.item, "a.v", 7);
    std::string out = captureStdout([&] { c.item->reportWithContext(WARN_VAR_HIDES_VAR, c.other); });
    // The leading colon and the closing newline pin the text to the end of its line, so an
    // unexpected suffix fails the check.
    const std::string expected = std::string(": ") + c.text + "\n";
    // The line number is padded to three columns, which gives three blanks before the 7.
    EXPECT_NE(out.find("a.v, line   7: "), std::string::npos) << out;
    EXPECT_NE(out.find(expected), std::string::npos) << out << " expected " << c.text;
  }
}

TEST_F(TreeDeclarationTest, ExpandRangeOfRedeclaredRegsAndNets) {
  struct Case {
    const char* name;
    VRange* held;
    VRange* given;
    std::vector<std::string> lines;
    bool keepsHeld;
  };
  VRange* threeZero = numberRange(3, 0);
  // The two left bounds are text expressions because the "replacing" messages print them, 7 for
  // the new range and 3 for the old.
  VRange* wideLeft = new VRange(new TestExpr("7"), new VDecimalNumber(0));
  VRange* narrowLeft = new VRange(new TestExpr("3"), new VDecimalNumber(0));
  at(narrowLeft->getLeftExpr(), "r.v", 1);
  at(wideLeft->getLeftExpr(), "r.v", 4);
  at(threeZero, "r.v", 2);
  // A given range replaces the held one even when the bounds are equal, in that case silently. A
  // null given range never clears a held one: "dropping" reports an error and keeps the vector.
  std::vector<Case> cases = {
      {"neither", nullptr, nullptr, {}, true},
      {"adding",
       nullptr,
       threeZero,
       {"(W473)", "A port without range is re-declared with a range: v\n", "^--- New declaration () at: r.v 2"},
       false},
      {"same", numberRange(3, 0), numberRange(3, 0), {}, false},
      {"replacing",
       narrowLeft,
       wideLeft,
       {"(W423)", "r.v, line   4: A port with a range is re-declared with a different range: 7\n",
        "^--- Previous declaration (3) at: r.v 1"},
       false},
      {"dropping", numberRange(3, 0), nullptr, {"(E368)", "Variable previously declared as a vector: v\n"}, true},
  };
  // Nets and regs must behave alike, so one table serves both. The two passes also share its range
  // objects.
  for (int asNet = 0; asNet < 2; ++asNet) {
    for (const Case& c : cases) {
      VModuleItem* v = asNet ? static_cast<VModuleItem*>(new VNetDecl("v", NET_WIRE, c.held))
                             : static_cast<VModuleItem*>(new VRegDecl("v", c.held));
      at(v, "r.v", 9);
      std::string out = captureStdout([&] { v->expandRange(c.given); });
      // An empty list demands complete silence. The other rows only search for fragments, so extra
      // output there would go unnoticed.
      if (c.lines.empty()) {
        EXPECT_EQ(out, "") << c.name;
      }
      for (const std::string& line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << c.name << "\n" << out;
      // Compares pointers, which is how the "same" row proves that the given object was taken
      // over.
      EXPECT_EQ(v->getRange(), c.keepsHeld ? c.held : c.given) << c.name;
    }
  }
}

TEST_F(TreeDeclarationTest, TriggersFireNewestFirstAndMayLeaveWhileFiring) {
  std::vector<int> fired;
  CountingTrigger first, second, third;
  first.onFire = [&] { fired.push_back(1); };
  second.onFire = [&] { fired.push_back(2); };
  VRegDecl& r = *new VRegDecl("r");
  // Removes itself while the list is being run. The walk must still reach the second and first
  // triggers after the current one has left the list.
  third.onFire = [&] {
    fired.push_back(3);
    r.removeTrigger(&third);
  };
  // Adding a trigger is what turns sensitivity on; it is 0 for a new reg.
  EXPECT_EQ(r.getSensitive(), 0);
  r.addTrigger(&first);
  r.addTrigger(&second);
  r.addTrigger(&third);
  EXPECT_EQ(r.getSensitive(), 1);
  r.execTriggerList();
  EXPECT_EQ(fired, (std::vector<int>{3, 2, 1}));
  fired.clear();
  CountingTrigger absent;
  // Removing a trigger that was never added must leave the list as it is. The next run gives 2 and
  // 1, since the third trigger took itself off.
  r.removeTrigger(&absent);
  r.execTriggerList();
  EXPECT_EQ(fired, (std::vector<int>{2, 1}));

  VEventDecl& e = *new VEventDecl("ev");
  e.addTrigger(&first);
  e.execTriggerList();
  // Two runs through r and one through the event make three. One trigger may therefore sit on the
  // lists of two items at once.
  EXPECT_EQ(first.fired, 3);
}

TEST_F(TreeDeclarationTest, SetValueFiresOnlyWhenSensitiveAndChanged) {
  struct {
    int sensitive;
    unsigned char current;
    unsigned char next;
    int fires;
  } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 0}};
  // Row by row: a change while insensitive is stored but fires nothing, a change while sensitive
  // fires once, and an equal value fires nothing.
  for (const auto& c : cases) {
    VRegDecl& r = *new VRegDecl("r");
    giveBuffers(&r, VALUE_BIT, 1);
    CountingTrigger t;
    // Goes straight to the list because addTrigger would set the sensitivity to 1 and spoil the
    // row that needs 0.
    r.run().triggers.addFront(&t);
    r.setSensitive(c.sensitive);
    *static_cast<unsigned char*>(r.run().currentValue) = c.current;
    *static_cast<unsigned char*>(r.run().nextValue) = c.next;
    r.setValue();
    EXPECT_EQ(t.fired, c.fires);
    EXPECT_EQ(byteAt(r.run().currentValue, 0), c.next);
    // The previous value is checked just for sensitive regs; for the insensitive row the test
    // makes no promise about that buffer.
    if (c.sensitive) {
      EXPECT_EQ(byteAt(r.run().previousValue, 0), c.current);
    }
  }
}

TEST_F(TreeDeclarationTest, ValueTraceLine) {
  TracedReg& r = *new TracedReg();
  at(&r, "t.v", 3);
  giveBuffers(&r, VALUE_BIT, 1);
  queue.now = 5;
  valueTraceOn = 1;
  // A small printer with predictable output, so the expected line depends on the trace's own
  // layout. It shows the value as a number, a slash and the width.
  printValueRoutine = [](std::ostream& os, const void* value, int format, VValueType type, int width, int minimal,
                         VDesignObject*) {
    os << "v" << int(*static_cast<const unsigned char*>(value)) << "/" << width;
  };
  *static_cast<unsigned char*>(r.run().nextValue) = 1;
  std::string out = captureStdout([&] { r.setValue(); });
  // The time is padded to eight columns. The value shown is the new one, 1, although the buffers
  // started at 0, and the line appears even with sensitivity 0.
  EXPECT_EQ(out, "       5:t.v:3 reg r; <<<<< v1/1 sensitive=0\n\n");
}

TEST_F(TreeDeclarationTest, ForcingTwiceLeavesOneTriggerOnTheSecondExpression) {
  // Must be installed before the first force, which puts a trigger on the forcing expression.
  makeEventTrigger = newCountingTrigger;
  VRegDecl& r = *new VRegDecl("r");
  giveBuffers(&r, VALUE_BYTES, 2, 0xAA);
  // Four bytes against the reg's two, and one byte for the second expression, so the copy is tried
  // with a source that is too long and one that is too short.
  ValueExpr* first = new ValueExpr(VALUE_BYTES, {1, 2, 3, 4});
  ValueExpr* second = new ValueExpr(VALUE_BYTES, {9});
  r.force(first);
  EXPECT_EQ(r.getForced(), 1);
  EXPECT_EQ(first->triggers.count(), 1);
  r.force(second);
  // Forcing again has to take the trigger off the old expression; otherwise changes of an
  // expression no longer in use would still reach the reg.
  EXPECT_EQ(first->triggers.count(), 0);
  EXPECT_EQ(second->triggers.count(), 1);

  // The forced value is copied no further than the smaller buffer.
  r.eval();
  EXPECT_EQ(byteAt(r.run().nextValue, 0), 9);
  // One source byte means one byte copied; the second keeps its 0xAA fill.
  EXPECT_EQ(byteAt(r.run().nextValue, 1), 0xAA);
  EXPECT_EQ(byteAt(r.run().currentValue, 0), 9);
  r.force(first);
  r.eval();
  EXPECT_EQ(byteAt(r.run().currentValue, 0), 1);
  EXPECT_EQ(byteAt(r.run().currentValue, 1), 2);

  r.release();
  EXPECT_EQ(r.getForced(), 0);
  EXPECT_EQ(first->triggers.count(), 0);
  // The read counter shows that eval on a released reg does not even look at the old expression.
  const int reads = first->reads;
  r.eval();  // not forced: nothing
  EXPECT_EQ(first->reads, reads);
  r.release();  // releasing twice is harmless
}

TEST_F(TreeDeclarationTest, ParameterAndDefparamValuesStayInsideTheirBuffers) {
  VParameterDecl& p = *new VParameterDecl("p", nullptr, new ValueExpr(VALUE_BYTES, {1, 2, 3, 4}));
  giveBuffers(&p, VALUE_BYTES, 2, 0xEE);
  unsigned char guard[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  // Puts a four byte array behind a parameter of size 2. Bytes past the declared size become
  // visible, and guard[2] must keep 0xEE although the value has four bytes.
  p.run().currentValue = guard;
  p.eval();
  EXPECT_EQ(guard[0], 1);
  EXPECT_EQ(guard[1], 2);
  EXPECT_EQ(guard[2], 0xEE);

  ValueExpr* target = new ValueExpr(VALUE_BYTES, {0, 0, 0});
  // The storage has three bytes but the size says 2, so the third byte acts as a guard: 5 and 6
  // arrive, 7 must not.
  target->setSize(2);
  ValueExpr* value = new ValueExpr(VALUE_BYTES, {5, 6, 7, 8});
  VDefparamItem& d = *new VDefparamItem(target, value);
  d.eval();
  EXPECT_EQ(target->storage, (std::vector<unsigned char>{5, 6, 0}));
  EXPECT_EQ(target->writes, 1);
  // The opposite case: one value byte for a three byte target, so the remaining two stay 0.
  ValueExpr* narrow = new ValueExpr(VALUE_BYTES, {0, 0, 0});
  VDefparamItem& short_ = *new VDefparamItem(narrow, new ValueExpr(VALUE_BYTES, {4}));
  short_.eval();
  EXPECT_EQ(narrow->storage, (std::vector<unsigned char>{4, 0, 0}));
}

TEST_F(TreeDeclarationTest, NetEvaluation) {
  VNetDecl& w = *new VNetDecl("w", NET_WIRE);
  giveBuffers(&w, VALUE_BIT, 1);
  // The value a net starts from in eval. As the recording drivers write nothing, it is also the
  // result.
  unsigned char undriven = LOGIC_Z;
  w.run().defaultValue = &undriven;
  VNetDriver* older = new VNetDriver(nullptr, 1, 1, 0);
  VNetDriver* newer = new VNetDriver(nullptr, 1, 2, 0);
  older->resolveRoutine = newer->resolveRoutine = recordDriver;
  w.addDriverToNet(older);
  w.addDriverToNet(newer);
  w.netRun().netRoutine = countNetRoutine;
  driverOrder().clear();
  netRoutineCalls = 0;
  w.eval();
  // Drivers are added at the front, so the newer one with offset 2 resolves first. The net routine
  // then runs once per eval, not once per driver.
  EXPECT_EQ(driverOrder(), (std::vector<int>{2, 1}));
  EXPECT_EQ(netRoutineCalls, 1);
  EXPECT_EQ(byteAt(w.run().currentValue, 0), LOGIC_Z);  // no delay: updated at once
  EXPECT_TRUE(queue.delayed.empty());

  VConstantDelay* four = new VConstantDelay(new VDecimalNumber(4));
  // Set by hand, as the test wants a known delay value to find in the queue.
  four->delayValue = 4;
  VNetDecl& late = *new VNetDecl("late", NET_WIRE, nullptr, four);
  giveBuffers(&late, VALUE_BIT, 1, LOGIC_0);
  late.run().defaultValue = &undriven;
  late.eval();
  // With a delay the current value stays at its old 0 and the net's set-value event is queued 4
  // ahead instead.
  EXPECT_EQ(byteAt(late.run().currentValue, 0), LOGIC_0);
  ASSERT_EQ(queue.delayed.size(), 1u);
  EXPECT_EQ(queue.delayed[0].first, late.getSetValueEvent());
  EXPECT_EQ(queue.delayed[0].second, 4);

  makeEventTrigger = newCountingTrigger;
  VNetDecl& forced = *new VNetDecl("f", NET_WIRE);
  giveBuffers(&forced, VALUE_BIT, 1);
  forced.run().defaultValue = &undriven;
  // There is no driver and the default is Z, so the 1 found after eval can only come from the
  // forced expression.
  forced.force(new ValueExpr(VALUE_BIT, {LOGIC_1}));
  forced.eval();
  EXPECT_EQ(byteAt(forced.run().currentValue, 0), LOGIC_1);
  forced.release();

  TestItem* carrier = new TestItem(KIND_NET, "carrier");
  VNetDecl& collapsed = *new VNetDecl("c", NET_WIRE);
  // The net gets no buffers of its own: eval must pass to the carrier before touching any.
  collapsed.netRun().simulatedNet = carrier;
  collapsed.eval();
  EXPECT_EQ(carrier->evalCount, 1);
}

TEST_F(TreeDeclarationTest, CollapseSharesStorageOnlyWithEqualShape) {
  VNetDecl& inner = *new VNetDecl("inner", NET_WIRE);
  VNetDecl& outer = *new VNetDecl("outer", NET_WIRE);
  VNetDecl& wide = *new VNetDecl("wide", NET_WIRE);
  VNetDecl& packed = *new VNetDecl("packed", NET_WIRE);
  giveBuffers(&inner, VALUE_BIT, 1);
  giveBuffers(&outer, VALUE_BIT, 1);
  giveBuffers(&wide, VALUE_BYTES, 4);
  // Same size as "inner" but another value type, whereas "wide" differs in both. Either difference
  // has to prevent sharing.
  giveBuffers(&packed, VALUE_PACKED, 1);
  CountingTrigger t;
  inner.addTrigger(&t);
  VNetDriver* d = new VNetDriver(nullptr, 1, 0, 0);
  inner.addDriverToNet(d);

  for (VNetDecl* mismatch : {&wide, &packed}) {
    inner.collapse(mismatch);
    EXPECT_EQ(inner.getSimulatedNet(), nullptr);
    EXPECT_NE(inner.getCurrentAddress(), mismatch->getCurrentAddress());
    EXPECT_EQ(mismatch->run().triggers.count(), 0);
  }
  // Collapsing onto itself must be ignored, since a net that is its own simulated net would
  // forward calls to itself without end.
  inner.collapse(&inner);
  EXPECT_EQ(inner.getSimulatedNet(), nullptr);

  inner.collapse(&outer);
  EXPECT_EQ(inner.getSimulatedNet(), &outer);
  EXPECT_EQ(inner.getPreviousAddress(), outer.getPreviousAddress());
  EXPECT_EQ(inner.getCurrentAddress(), outer.getCurrentAddress());
  EXPECT_EQ(inner.getNextAddress(), outer.getNextAddress());
  // The triggers and drivers of "inner" are carried over to "outer", which from now on does the
  // work for both.
  EXPECT_EQ(outer.run().triggers.count(), 1);
  EXPECT_EQ(outer.netRun().drivers.first(), d);
  EXPECT_EQ(inner.run().triggers.count(), 1);  // its own lists stay as they are

  // With inner already pointing to outer, a link back would make forwarded calls circle between
  // the two.
  outer.collapse(&inner);  // would close a ring
  EXPECT_EQ(outer.getSimulatedNet(), nullptr);

  // A collapsed net hands triggers, drivers and updates on.
  CountingTrigger later;
  inner.addTrigger(&later);
  EXPECT_EQ(outer.run().triggers.count(), 2);
  inner.removeTrigger(&later);
  EXPECT_EQ(outer.run().triggers.count(), 1);
  VNetDriver* another = new VNetDriver(nullptr, 1, 0, 0);
  inner.addDriverToNet(another);
  EXPECT_EQ(outer.netRun().drivers.first(), another);
  *static_cast<unsigned char*>(outer.run().nextValue) = LOGIC_1;
  inner.setValue();
  EXPECT_EQ(byteAt(outer.run().currentValue, 0), LOGIC_1);
  // The trigger is on the lists of both nets, yet one update fires it once, because only the net
  // that holds the simulation runs its list.
  EXPECT_EQ(t.fired, 1);
}

TEST_F(TreeDeclarationTest, PortEvaluation) {
  // Direction 1 reads the high connection and direction 2 the low one; 3 and 0 read nothing. A
  // change time after the current time 10 postpones the update by the difference, 14 - 10 = 4.
  struct {
    int direction;
    int32_t earliest;
    bool reads;
    bool atOnce;
  } cases[] = {
      {1, 10, true, true},                         // earliest change equals the current time
      {2, 10, true, true},  {1, 14, true, false},  // held back until then
      {3, 0, false, false}, {0, 0, false, false},
  };
  for (const auto& c : cases) {
    queue.now = 10;
    // The queue is shared by the rows, so an event left from an earlier one would upset the size
    // checks.
    queue.delayed.clear();
    ValueExpr* outside = new ValueExpr(VALUE_BYTES, {1, 1, 1, 1});
    ValueExpr* inside = new ValueExpr(VALUE_BYTES, {0, 1});
    VModulePort& port = *new VModulePort(inside, "p");
    port.setDirection(c.direction);
    port.setHighConn(outside);
    port.setEarliestChangeTime(c.earliest);
    giveBuffers(&port, VALUE_BYTES, 2, 0xAA);
    port.eval();
    ValueExpr* read = c.direction == 1 ? outside : inside;
    EXPECT_EQ(read->reads, c.reads ? 1 : 0) << c.direction;
    if (c.reads) {
      EXPECT_EQ(byteAt(port.run().nextValue, 0), read->storage[0]);
      EXPECT_EQ(byteAt(port.run().nextValue, 1), read->storage[1]);
    }
    // The 0xAA fill shows that a postponed port already has its next value but still holds the old
    // current one.
    EXPECT_EQ(byteAt(port.run().currentValue, 0), c.atOnce ? read->storage[0] : 0xAA);
    if (c.reads && !c.atOnce) {
      ASSERT_EQ(queue.delayed.size(), 1u);
      EXPECT_EQ(queue.delayed[0].first, port.getSetValueEvent());
      EXPECT_EQ(queue.delayed[0].second, 4);
    } else {
      EXPECT_TRUE(queue.delayed.empty());
    }
  }
}

TEST_F(TreeDeclarationTest, NetsAndRegsPassPortSettingsOn) {
  VModulePort* a = new VModulePort(new TestExpr("w"), "w");
  VModulePort* b = new VModulePort(new TestExpr("w"), "w");
  VNetDecl& w = *new VNetDecl("w", NET_WIRE);
  // Settings made on the net reach both of its ports, not just the one added last.
  w.addPort(a);
  w.addPort(b);
  w.setEarliestChangeTime(12);
  w.setCollapsable(0);
  for (VModulePort* p : {a, b}) {
    EXPECT_EQ(p->getEarliestChangeTime(), 12);
    EXPECT_EQ(p->getCollapsable(), 0);
  }
  VRegDecl& r = *new VRegDecl("r");
  EXPECT_EQ(r.getPorts(), nullptr);
  // The port list is still null here, so the setter has to cope with that.
  r.setCollapsable(0);  // no ports yet
  // Port a now belongs to the net and to the reg. Setting the flag through the reg changes a alone
  // and leaves b at the net's 0.
  r.addPort(a);
  r.setCollapsable(1);
  EXPECT_EQ(a->getCollapsable(), 1);
  EXPECT_EQ(b->getCollapsable(), 0);
}

TEST_F(TreeDeclarationTest, CopiesShareConstantsRangesAndPortLists) {
  TestItem& scope = *new TestItem(KIND_MODULE, "m");
  VRange* range = numberRange(7, 0);
  VDecimalNumber* value = new VDecimalNumber(5);
  VParameterDecl& p = *new VParameterDecl("p", range, value);
  p.setValueType(VALUE_PACKED);
  p.setWidthClamped(8);
  p.setSizeClamped(8);
  // The original needs real buffers, or the null address expected in the copy would prove nothing.
  giveBuffers(&p, VALUE_PACKED, 8);
  VParameterDecl* pc = objectCast<VParameterDecl>(p.clone(&scope));
  EXPECT_STREQ(pc->getName(), "p");
  EXPECT_EQ(pc->getRange(), range);
  EXPECT_EQ(pc->getRhs(), value);
  EXPECT_EQ(pc->getValueType(), VALUE_PACKED);
  EXPECT_EQ(pc->getWidth(), 8);
  EXPECT_EQ(pc->getSize(), 8);
  EXPECT_EQ(pc->getCurrentAddress(), nullptr);  // buffers are not copied
  EXPECT_EQ(pc->nodeInfo, p.nodeInfo);

  VRegDecl& r = *new VRegDecl("r", range);
  r.setDirection(2);
  r.addPort(new VModulePort());
  VRegDecl* rc = objectCast<VRegDecl>(r.clone(&scope));
  EXPECT_EQ(rc->getRange(), range);
  // The copy points to the same list object, so the ports are not duplicated.
  EXPECT_EQ(rc->getPorts(), r.getPorts());
  EXPECT_EQ(rc->getDirection(), 2);
  EXPECT_NE(rc->getSetValueEvent(), r.getSetValueEvent());
  // The event must name the copy; with the original's event, a postponed update of the copy would
  // land on the original.
  EXPECT_EQ(static_cast<VSetValueEvent*>(rc->getSetValueEvent())->object, rc);

  VDriveStrength* strength = new VDriveStrength(-7, 6);
  VConstantDelay* constant = new VConstantDelay(value);
  VNetDecl& n = *new VNetDecl("n", NET_WAND, range, constant, strength, 1);
  n.addPort(new VModulePort());
  VNetDecl* nc = objectCast<VNetDecl>(n.clone(&scope));
  EXPECT_EQ(nc->getNetType(), NET_WAND);
  EXPECT_EQ(nc->getRange(), range);
  EXPECT_EQ(nc->getDelay(), constant);
  EXPECT_EQ(nc->getDriveStrength(), strength);
  // Points to the copy itself, not to the net it was cloned from.
  EXPECT_EQ(nc->getImplicitAssignment(), nc);
  EXPECT_EQ(nc->getPorts(), n.getPorts());
  EXPECT_EQ(static_cast<VEvalEvent*>(nc->getEvalEvent())->object, nc);
  // A constant delay is shared, but a delay holding an expression gets its own copy.
  VNetDecl& paren = *new VNetDecl("q", NET_WIRE, nullptr, new VParenDelay(new TestExpr("d")));
  EXPECT_NE(objectCast<VNetDecl>(paren.clone(&scope))->getDelay(), paren.getDelay());

  VModulePort& port = *new VModulePort(new TestExpr("a"), "a");
  port.setDirection(3);
  port.setPosition(2);
  port.setCollapsable(0);
  port.setHighConn(new TestExpr("x"));
  port.setEarliestChangeTime(9);
  VModulePort* portCopy = objectCast<VModulePort>(port.clone(&scope));
  EXPECT_EQ(portCopy->getDirection(), 3);
  EXPECT_EQ(portCopy->getPosition(), 2);
  EXPECT_EQ(portCopy->getCollapsable(), 0);
  EXPECT_STREQ(portCopy->getPortName(), "a");
  // Both connections are cloned as separate expressions, while the change time of 9 is run state
  // and starts again at 0.
  EXPECT_NE(portCopy->getLowConn(), port.getLowConn());
  EXPECT_NE(portCopy->highConn, nullptr);
  EXPECT_NE(portCopy->highConn, port.highConn);
  EXPECT_EQ(portCopy->getEarliestChangeTime(), 0);

  VRegMemoryDecl& memory = *new VRegMemoryDecl("mem", numberRange(0, 3), range);
  VRegMemoryDecl* mc = objectCast<VRegMemoryDecl>(memory.clone(&scope));
  EXPECT_STREQ(mc->getName(), "mem");
  EXPECT_EQ(mc->getRange(), range);
  EXPECT_EQ(mc->getMemoryRange(), memory.getMemoryRange());
  VIntegerDecl& i = *new VIntegerDecl("i");
  VIntegerDecl* ic = objectCast<VIntegerDecl>(i.clone(&scope));
  EXPECT_STREQ(ic->getName(), "i");
  EXPECT_EQ(ic->getRange()->getLeft(), 31);

  // Unlike the parameter above, whose constant value is shared, a defparam clones both of its
  // expressions.
  VDefparamItem& dp = *new VDefparamItem(new TestExpr("top.p"), new TestExpr("3"));
  VDefparamItem* dc = objectCast<VDefparamItem>(dp.clone(&scope));
  EXPECT_NE(dc->getLhs(), dp.getLhs());
  EXPECT_NE(dc->getRhs(), dp.getRhs());
}
