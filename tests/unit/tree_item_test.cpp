// Behavioural module items: kinds, gate names, gate evaluation and its
// delays, continuous assignments, specify paths, timing checks, task calls,
// copies of items, tasks and functions, and the gate dump.

#include <fstream>
#include <set>
#include <sstream>

#include "tests/unit/tree_fixture.h"
#include "tree/arena.h"
#include "tree/module_items.h"

using TreeItemTest = TreeSimTest;

namespace {

// Drives module items directly with hand-made operands, buffers and a recording event queue, so
// nothing is compiled or simulated. Gates run through recordingGate, which notes the operand count
// and array in lastGateCall and writes gateResult, so a test picks the output before eval and
// inspects the call afterwards. Delayed values land in queue.delayed and task threads in
// queue.inserted, where they stay until a test executes or checks them. Both globals outlive a
// test, so a test that changes gateResult has to put LOGIC_1 back.
struct GateCall {
  int count = -1;
  void* const* operands = nullptr;
};
GateCall lastGateCall;
unsigned char gateResult = LOGIC_1;

void recordingGate(void* output, void* const* operands, int count) {
  lastGateCall.count = count;
  lastGateCall.operands = operands;
  // A single byte is written, which fits the one-byte buffers that giveBitBuffers allocates; a
  // null output is skipped.
  if (output) *static_cast<unsigned char*>(output) = gateResult;
}

// Gives the item three separate one-byte buffers, all starting at LOGIC_X. A current value that is
// still x then shows that a new 0 or 1 has been computed but not yet passed on.
void giveBitBuffers(VModuleItem* item) {
  item->setValueType(VALUE_BIT);
  item->setSizeClamped(1);
  item->setWidthClamped(1);
  for (void** b : {&item->run().previousValue, &item->run().currentValue, &item->run().nextValue}) {
    *b = allocValueBytes(1);
    *static_cast<unsigned char*>(*b) = LOGIC_X;
  }
}

// Terminals are given in Verilog order, outputs first, and a null delays list means a gate without
// delay. The value event must exist before eval, because a delayed gate puts that event in the
// queue. It is built in arena memory, so it is not to be deleted.
VGateInstance* gateWith(int type, std::initializer_list<VDesignObject*> terminals, VObjectList* delays) {
  VGateInstance* g = new VGateInstance("g");
  g->setGateType(type);
  g->setExprs(listOf(terminals));
  g->setParameters(delays);
  g->routine = recordingGate;
  g->setValueEvent = new (arenaAlloc(sizeof(VSetValueEvent))) VSetValueEvent(g);
  giveBitBuffers(g);
  return g;
}

}  // namespace

TEST_F(TreeItemTest, KindsOfTheItemClasses) {
  struct {
    VDesignObject* object;
    int kind;
  } cases[] = {
      {new VAlwaysBlock(), KIND_ALWAYS},
      {new VInitialBlock(), KIND_INITIAL},
      {new VContinuousAssign(), KIND_CONTINUOUS_ASSIGN},
      {new VModuleInstance(), KIND_MODULE_INSTANCE},
      {new VGateInstance(), KIND_GATE_INSTANCE},
      {new VTimingCheck(), KIND_TIMING_CHECK},
      {new VSpecifyPath(), KIND_SPECIFY_PATH},
      {new VTaskDecl(), KIND_TASK},
      {new VScalarFunctionDecl(), KIND_SCALAR_FUNCTION},
      {new VRangeFunctionDecl(), KIND_RANGE_FUNCTION},
      {new VIntegerFunctionDecl(), KIND_INTEGER_FUNCTION},
      {new VRealFunctionDecl(), KIND_REAL_FUNCTION},
      {new VRealtimeFunctionDecl(), KIND_REALTIME_FUNCTION},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->kind(), c.kind) << objectKindName(c.kind);
  EXPECT_EQ(VGateInstance().getGateType(), GATE_UNKNOWN);
  EXPECT_EQ(VTimingCheck().getTCType(), TC_UNSET);
  EXPECT_EQ(VScalarFunctionDecl().getForced(), 0);
}

TEST_F(TreeItemTest, GateNames) {
  const char* expected[] = {"and",    "nand",    "or",       "nor",     "xor",     "xnor",     "buf",
                            "bufif0", "bufif1",  "not",      "notif0",  "notif1",  "pulldown", "pullup",
                            "nmos",   "rnmos",   "pmos",     "rpmos",   "cmos",    "rcmos",    "tran",
                            "rtran",  "tranif0", "rtranif0", "tranif1", "rtranif1"};
  for (int code = 0; code < 26; ++code) EXPECT_STREQ(gateTypeName(code), expected[code]) << code;
  // Codes just past the table, far past it and below it all fall back to one name, so no lookup
  // may index the table unchecked.
  for (int code : {26, 27, -1, 1000}) EXPECT_STREQ(gateTypeName(code), "Unknown_gate");
  VGateInstance& g = *new VGateInstance("g");
  EXPECT_STREQ(g.getGateName(), "Unknown_gate");
  g.setGateType(GATE_RTRANIF1);
  EXPECT_STREQ(g.getGateName(), "rtranif1");
}

// Every gate keyword is a terminal of the grammar, once.
TEST_F(TreeItemTest, GateKeywordsAreGrammarTerminals) {
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/frontend/terminals.def");
  // Without the file the text would be empty and each keyword would be reported as absent, so the
  // test stops here instead.
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> seen;
  for (int code = 0; code < GATE_UNKNOWN; ++code) {
    const std::string keyword = gateTypeName(code);
    EXPECT_TRUE(seen.insert(keyword).second) << keyword;
    // The quotes and the closing bracket are part of the search, so "and" is not found inside
    // "nand", nor "tran" inside "rtran".
    EXPECT_NE(text.str().find(", \"" + keyword + "\")"), std::string::npos) << keyword;
  }
}

TEST_F(TreeItemTest, BufAndNotReadOnlyTheirInput) {
  for (int type : {GATE_BUF, GATE_NOT}) {
    TestExpr* o1 = new TestExpr("o1");
    TestExpr* o2 = new TestExpr("o2");
    TestExpr* i = new TestExpr("i");
    // A buf or not may have several outputs, and only its last terminal is the input. With two
    // outputs in front, the routine must still be given a count of 1, and neither output may be
    // read.
    VGateInstance* g = gateWith(type, {o1, o2, i}, nullptr);
    g->eval();
    EXPECT_EQ(i->reads, 1);
    EXPECT_EQ(o1->reads + o2->reads, 0);
    EXPECT_EQ(lastGateCall.count, 1);
  }
  TestExpr* out = new TestExpr("o");
  TestExpr* a = new TestExpr("a");
  TestExpr* b = new TestExpr("b");
  // For the other gates it is the first terminal that is the output and the rest that are inputs,
  // so three terminals give a count of 2. The routine receives the gate's own operandValues array,
  // not a copy.
  VGateInstance* andGate = gateWith(GATE_AND, {out, a, b}, nullptr);
  andGate->eval();
  EXPECT_EQ(out->reads, 0);
  EXPECT_EQ(a->reads + b->reads, 2);
  EXPECT_EQ(lastGateCall.count, 2);
  EXPECT_EQ(lastGateCall.operands, andGate->operandValues);
  EXPECT_EQ(*static_cast<unsigned char*>(andGate->run().currentValue), LOGIC_1);  // no delay: at once
  EXPECT_TRUE(queue.delayed.empty());
}

TEST_F(TreeItemTest, GateDelayFollowsTheOutputValue) {
  // With three delays an output of 1 takes the first, 0 the second and z the third. An x takes the
  // smallest, which the row with 5 and 3 tells apart from taking the first: it gives 3. With two
  // delays z has none of its own, and 3 and 5 give 3. A single delay serves every output.
  struct {
    std::vector<double> delays;
    unsigned char output;
    int32_t steps;
  } cases[] = {
      {{3, 5, 7}, LOGIC_1, 3}, {{3, 5, 7}, LOGIC_0, 5}, {{3, 5, 7}, LOGIC_Z, 7}, {{3, 5, 7}, LOGIC_X, 3},
      {{3, 5}, LOGIC_Z, 3},    {{3, 5}, LOGIC_X, 3},    {{3, 5}, LOGIC_0, 5},    {{5, 3}, LOGIC_X, 3},
      {{4}, LOGIC_1, 4},       {{4}, LOGIC_0, 4},       {{4}, LOGIC_Z, 4},       {{4}, LOGIC_X, 4},
  };
  VModuleDefinition& owner = *new VModuleDefinition("m", nullptr);
  owner.setTimeUnit(9);
  // Time unit and finest precision are both 9, so one delay unit is one step and the expected
  // steps equal the delays as written.
  finestPrecisionQuery = [] { return 9; };
  for (const auto& c : cases) {
    // Each row schedules one event and the checks look at the first entry, so entries of the row
    // before must be gone.
    queue.delayed.clear();
    VObjectList* delays = new VObjectList(0);
    for (double d : c.delays) delays->append(realExpr(d));
    // The output is chosen before eval because the delay depends on the value the routine has just
    // produced.
    gateResult = c.output;
    VGateInstance* g = gateWith(GATE_BUFIF0, {new TestExpr("o"), new TestExpr("i"), new TestExpr("e")}, delays);
    g->setBuildScope(&owner);
    g->eval();
    ASSERT_EQ(queue.delayed.size(), 1u);
    EXPECT_EQ(queue.delayed[0].first, g->setValueEvent);
    EXPECT_EQ(queue.delayed[0].second, c.steps) << c.delays.size() << " delays, output " << int(c.output);
    EXPECT_EQ(*static_cast<unsigned char*>(g->run().currentValue), LOGIC_X);  // not yet
  }
  gateResult = LOGIC_1;
}

TEST_F(TreeItemTest, GateDelayIsScaledToTheFinestPrecision) {
  VModuleDefinition& owner = *new VModuleDefinition("m", nullptr);
  owner.setTimeUnit(9);
  finestPrecisionQuery = [] { return 12; };
  VGateInstance* g = gateWith(GATE_AND, {new TestExpr("o"), new TestExpr("a")}, listOf({realExpr(2.5)}));
  g->setBuildScope(&owner);
  g->eval();
  ASSERT_EQ(queue.delayed.size(), 1u);
  // The unit is 9 and the finest precision 12, so a delay is multiplied by 10 to the power 12 - 9:
  // 2.5 * 1000 = 2500. Rounding before scaling would lose the half unit.
  EXPECT_EQ(queue.delayed[0].second, 2500);
}

TEST_F(TreeItemTest, ContinuousAssignmentEvaluation) {
  VContinuousAssign& now = *new VContinuousAssign(new TestExpr("w"), new ValueExpr(VALUE_BYTES, {1, 0, 1, 1}));
  now.setValueType(VALUE_BYTES);
  now.setSizeClamped(2);
  // The right side holds 4 bytes but the assignment only 2. The next buffer is larger than needed
  // and filled with 9, so a copy that ran past the assignment's size would show in next[2] without
  // overrunning memory.
  unsigned char previous[2] = {}, current[2] = {}, next[4] = {9, 9, 9, 9};
  now.run().previousValue = previous;
  now.run().currentValue = current;
  now.run().nextValue = next;
  now.eval();
  EXPECT_EQ(next[0], 1);
  EXPECT_EQ(next[1], 0);
  EXPECT_EQ(next[2], 9);  // no more than its own size
  EXPECT_EQ(current[0], 1);
  EXPECT_TRUE(queue.delayed.empty());

  VConstantDelay* zero = new VConstantDelay(new VDecimalNumber(0));
  VContinuousAssign& later = *new VContinuousAssign(new TestExpr("w"), new ValueExpr(VALUE_BIT, {LOGIC_1}), zero);
  giveBitBuffers(&later);
  later.eval();
  ASSERT_EQ(queue.delayed.size(), 1u);  // scheduled even for a delay of 0
  EXPECT_EQ(queue.delayed[0].second, 0);
  EXPECT_EQ(*static_cast<unsigned char*>(later.run().currentValue), LOGIC_X);
  // The recording queue runs nothing by itself. Executing the event by hand is what moves the
  // computed value into the current one, which was still x until then.
  queue.delayed[0].first->execute();
  EXPECT_EQ(*static_cast<unsigned char*>(later.run().currentValue), LOGIC_1);

  CountingTrigger t;
  later.addTrigger(&t);
  EXPECT_EQ(later.getSensitive(), 1);
  later.execTriggerList();
  EXPECT_EQ(t.fired, 1);
  later.removeTrigger(&t);
  later.execTriggerList();
  EXPECT_EQ(t.fired, 1);
  // The right side has not changed since the first eval, yet a second event is scheduled. The
  // count is 2 because the recorder keeps the entry already executed.
  static_cast<VEvalEvent*>(later.getEvalEvent())->execute();  // the eval event runs eval
  EXPECT_EQ(queue.delayed.size(), 2u);
}

TEST_F(TreeItemTest, SpecifyPathHoldsBackPortsOfPlainOutputs) {
  queue.now = 10;
  VModulePort* p = new VModulePort(new TestExpr("q"), "q");
  VNetDecl* q = new VNetDecl("q", NET_WIRE);
  q->addPort(p);
  VIntegerDecl* count = new VIntegerDecl("n");
  // A part select of q as path output must leave the port of q alone, even though its base is the
  // same net. This case runs before the plain one, while the port's time is still 0.
  VPartSelect* slice =
      new VPartSelect(boundIdentifier("q", q), new VRange(new VDecimalNumber(1), new VDecimalNumber(0)));
  VSpecifyPath& selected =
      *new VSpecifyPath(nullptr, listOf({new TestExpr("a")}), listOf({slice}), listOf({wordExpr(6)}));
  selected.eval();
  EXPECT_EQ(p->getEarliestChangeTime(), 0);
  // The integer comes first in the outputs and has no port, so it must be passed over without
  // ending the search. For q the port is then held until the current time plus the delay, 10 + 6 =
  // 16.
  VSpecifyPath& plain =
      *new VSpecifyPath(nullptr, listOf({new TestExpr("a")}),
                        listOf({boundIdentifier("n", count), boundIdentifier("q", q)}), listOf({wordExpr(6)}));
  plain.eval();
  EXPECT_EQ(p->getEarliestChangeTime(), 16);
}

TEST_F(TreeItemTest, TimingCheckRecordsEventTimes) {
  queue.now = 42;
  VTimingCheck& check = *new VTimingCheck(TC_SETUP, listOf({new TestExpr("d"), new TestExpr("clk")}));
  EXPECT_EQ(check.lastReferenceTime, -1);
  EXPECT_EQ(check.lastDataTime, -1);
  check.referenceChanged();
  queue.now = 43;
  check.dataChanged();
  EXPECT_EQ(check.lastReferenceTime, 42);
  EXPECT_EQ(check.lastDataTime, 43);
  // A check of a type it does not handle records nothing, so the time stays at -1, the mark for an
  // event not yet seen.
  VTimingCheck& odd = *new VTimingCheck(9, nullptr);
  odd.referenceChanged();
  EXPECT_EQ(odd.lastReferenceTime, -1);

  // A recorded time belongs to the instance that saw the event. The copy takes over type and
  // operands but starts again at -1, not at 7.
  check.lastDataTime = 7;
  VTimingCheck* copy = objectCast<VTimingCheck>(check.clone(nullptr));
  EXPECT_EQ(copy->getTCType(), TC_SETUP);
  ASSERT_EQ(copy->getExprs()->count, 2);
  EXPECT_NE(copy->getExprs(), check.getExprs());
  EXPECT_EQ(copy->lastDataTime, -1);
}

TEST_F(TreeItemTest, TaskCallAndIncapacitate) {
  TestStatement* body = new TestStatement("body;");
  VTaskDecl& task = *new VTaskDecl("t", nullptr);
  task.setStmt(body);
  VThreadEvent caller, second;
  caller.statement = new TestStatement("caller;");

  std::string out = captureStdout([&] { task.call(&caller); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(task.threadEvent.statement, body);
  EXPECT_EQ(task.threadEvent.continuation, &caller);
  ASSERT_EQ(queue.inserted.size(), 1u);
  EXPECT_EQ(queue.inserted[0], &task.threadEvent);

  // Calling it again while it runs restarts it.
  VThreadEvent neighbour;
  // A neighbour is linked in by hand to stand for a queue in which the task's thread is still
  // waiting. The second call must unlink the thread before inserting it again, which the cleared
  // previous pointer shows; otherwise one event would sit in two places.
  task.threadEvent.next = &neighbour;
  neighbour.previous = &task.threadEvent;
  out = captureStdout([&] { task.call(&second); });
  EXPECT_EQ(out, "Task t already active\n");
  EXPECT_EQ(neighbour.previous, nullptr);
  // The new caller replaces the first as continuation, so when the task ends or is stopped, second
  // is the one resumed.
  EXPECT_EQ(task.threadEvent.continuation, &second);
  EXPECT_EQ(queue.inserted.size(), 2u);

  // Stopping it resumes the waiting caller and stops the body.
  second.statement = new TestStatement("resume;");
  queue.inserted.clear();
  // The continuation is cleared once the caller has been queued, so stopping the task again cannot
  // resume the same caller twice.
  task.incapacitate();
  ASSERT_EQ(queue.inserted.size(), 1u);
  EXPECT_EQ(queue.inserted[0], &second);
  EXPECT_EQ(task.threadEvent.continuation, nullptr);
  EXPECT_EQ(body->incapacitated, 2);  // the thread's statement, then the body
  // The task's thread is left at a statement that ends it.
  ASSERT_NE(task.threadEvent.statement, nullptr);
  EXPECT_EQ(task.threadEvent.statement->interpret(&task.threadEvent), nullptr);

  // The placeholder made for an unknown disable target has no body.
  VTaskDecl& placeholder = *new VTaskDecl("missing", nullptr);
  queue.inserted.clear();
  // With no body to run, the call queues the caller at once and keeps no continuation. A caller
  // left waiting here would never go on.
  placeholder.call(&caller);
  ASSERT_EQ(queue.inserted.size(), 1u);
  EXPECT_EQ(queue.inserted[0], &caller);
  EXPECT_EQ(placeholder.threadEvent.continuation, nullptr);
  placeholder.incapacitate();
  VTaskDecl* copy = objectCast<VTaskDecl>(placeholder.clone(nullptr));
  EXPECT_EQ(copy->getStmt(), nullptr);
}

TEST_F(TreeItemTest, TaskAndFunctionCopiesAreTheirOwnScopes) {
  VModuleDefinition& owner = *new VModuleDefinition("m", nullptr);
  owner.setTimeUnit(6);
  currentModule = &owner;
  VTaskDecl& task = *new VTaskDecl("t", &owner);
  VRegDecl* argument = new VRegDecl("a");
  argument->setDirection(1);
  task.declare(argument);
  // The block is reached by two ways, as a declaration of the task and as a statement of its body.
  // A clone that copied along each way separately would end up with two blocks, and a lookup by
  // name would find one that the body does not run.
  VNamedBlock* block = new VNamedBlock("blk", listOf({new TestStatement()}), &task);
  task.declare(block);
  task.setStmt(new VSequentialBlock(listOf({block})));
  EXPECT_EQ(task.getTimeUnit(), 6);
  EXPECT_EQ(task.getParent(), &owner);

  VTaskDecl* copy = objectCast<VTaskDecl>(task.clone(&owner));
  ASSERT_NE(copy, nullptr);
  // This compares pointers, not text: the copy uses the same name string as the original.
  EXPECT_EQ(copy->getName(), task.getName());
  EXPECT_EQ(copy->getTimeUnit(), 6);
  VDesignObject* argumentCopy = copy->findLocal("a");
  ASSERT_NE(argumentCopy, nullptr);
  EXPECT_NE(argumentCopy, argument);
  EXPECT_EQ(argumentCopy->getDirection(), 1);
  VDesignObject* blockCopy = copy->findLocal("blk");
  ASSERT_NE(blockCopy, nullptr);
  EXPECT_NE(blockCopy, block);
  VObjectList* bodyStatements = copy->getStmt()->getStmts();
  ASSERT_EQ(bodyStatements->count, 1);
  EXPECT_EQ(bodyStatements->items[0], blockCopy);  // the body uses the block the copy declares
  // Two objects, the argument and the block: copying the body must not declare the block a second
  // time.
  EXPECT_EQ(copy->getObjects()->count, 2);
  EXPECT_EQ(task.findLocal("a"), argument);

  VRange* range = new VRange(new VDecimalNumber(7), new VDecimalNumber(0));
  VRangeFunctionDecl& function = *new VRangeFunctionDecl("f", &owner, range);
  VRegDecl* input = new VRegDecl("x");
  function.declare(input);
  function.setStmt(new TestStatement("f = x;"));
  VRangeFunctionDecl* functionCopy = objectCast<VRangeFunctionDecl>(function.clone(&owner));
  ASSERT_NE(functionCopy, nullptr);
  // The range is shared with the original, unlike the declared input, which is a new object.
  EXPECT_EQ(functionCopy->getRange(), range);
  EXPECT_NE(functionCopy->findLocal("x"), input);
  // The body has to be copied with the function copy as its scope, not the module. Otherwise x in
  // the copied body could be bound to something other than the copy's own input.
  EXPECT_EQ(objectCast<TestStatement>(functionCopy->getStmt())->copiedInto, functionCopy);
  EXPECT_EQ(functionCopy->getTimeUnit(), 6);
}

TEST_F(TreeItemTest, ItemCopies) {
  TestItem& scope = *new TestItem(KIND_MODULE, "m");
  TestStatement* body = new TestStatement("body;");
  VAlwaysBlock& always = *new VAlwaysBlock(body);
  VAlwaysBlock* alwaysCopy = objectCast<VAlwaysBlock>(always.clone(&scope));
  EXPECT_EQ(objectCast<TestStatement>(alwaysCopy->getStmt())->copiedFrom, body);

  VDriveStrength* strength = new VDriveStrength(-6, 6);
  VContinuousAssign& assign =
      *new VContinuousAssign(new TestExpr("w"), new TestExpr("a"), new VParenDelay(new TestExpr("d")), strength);
  VContinuousAssign* assignCopy = objectCast<VContinuousAssign>(assign.clone(&scope));
  EXPECT_NE(assignCopy->getLhs(), assign.getLhs());
  EXPECT_NE(assignCopy->getRhs(), assign.getRhs());
  EXPECT_NE(assignCopy->getDelay(), assign.getDelay());
  EXPECT_EQ(assignCopy->getDriveStrength(), strength);
  // The evaluation event and trigger must point at the copy. If they still held the original, a
  // change on the copy's right side would evaluate the wrong assignment.
  EXPECT_EQ(static_cast<VEvalEvent*>(assignCopy->getEvalEvent())->object, assignCopy);
  EXPECT_EQ(assignCopy->assignRun().evalTrigger.object, assignCopy);

  VGateInstance& gate = *new VGateInstance("g1");
  gate.setGateType(GATE_NOR);
  gate.setExprs(listOf({new TestExpr("o"), new TestExpr("a")}));
  gate.setParameters(listOf({new VDecimalNumber(2)}));
  gate.setDriveStrength(strength);
  gate.routine = recordingGate;
  VGateInstance* gateCopy = objectCast<VGateInstance>(gate.clone(&scope));
  EXPECT_EQ(gateCopy->getName(), gate.getName());
  EXPECT_EQ(gateCopy->getGateType(), GATE_NOR);
  EXPECT_NE(gateCopy->getExprs(), gate.getExprs());
  EXPECT_EQ(gateCopy->getExprs()->count, 2);
  EXPECT_EQ(gateCopy->getParameters()->items[0], gate.getParameters()->items[0]);  // a constant
  EXPECT_EQ(gateCopy->getDriveStrength(), strength);
  EXPECT_TRUE(gateCopy->routine == noGateRoutine);  // compiled routines are not copied

  VObjectList* ins = listOf({new TestExpr("a")});
  VObjectList* outs = listOf({new TestExpr("q")});
  VObjectList* delays = listOf({new VDecimalNumber(1)});
  TestExpr* condition = new TestExpr("en");
  TestExpr* data = new TestExpr("d");
  VSpecifyPath& path =
      *new VSpecifyPath(condition, ins, outs, delays, data, POLARITY_POSITIVE, POLARITY_NEGATIVE, 0, PATH_FULL);
  VSpecifyPath* pathCopy = objectCast<VSpecifyPath>(path.clone(&scope));
  // Unlike the assignment and the gate, a path copy keeps the very same condition, terminal lists
  // and delays by pointer. A change made through one path is seen by the other, but the evaluation
  // event is the copy's own.
  EXPECT_EQ(pathCopy->getCondition(), condition);
  EXPECT_EQ(pathCopy->getIns(), ins);
  EXPECT_EQ(pathCopy->getOuts(), outs);
  EXPECT_EQ(pathCopy->getDelays(), delays);
  EXPECT_EQ(pathCopy->getDataIn(), data);
  EXPECT_EQ(pathCopy->getPolarity(), POLARITY_POSITIVE);
  EXPECT_EQ(pathCopy->getDataPolarity(), POLARITY_NEGATIVE);
  EXPECT_EQ(pathCopy->getEdgePolarity(), 0);
  EXPECT_EQ(pathCopy->getConnection(), PATH_FULL);
  EXPECT_EQ(static_cast<VEvalEvent*>(pathCopy->getEvalEvent())->object, pathCopy);
}

TEST_F(TreeItemTest, GateDump) {
  VModuleDefinition& top = *new VModuleDefinition("top", nullptr);
  VModuleDefinition& sub = *new VModuleDefinition("sub", nullptr);
  sub.setInstanceName("u1");
  sub.setParent(&top);
  VGateInstance& g = *new VGateInstance("g1");
  g.setParent(&sub);
  std::ostringstream os;
  // The dump opens with a line of 32 stars. The path in front holds the instance name u1 but
  // nothing for top, which has no instance name here. The gate type prints as Unknown_gate because
  // none was set, and the terminals are reduced to dots.
  g.dump(os);
  EXPECT_EQ(os.str(), std::string(32, '*') + "\nu1.Unknown_gate g1 ( ... );\n");
}
