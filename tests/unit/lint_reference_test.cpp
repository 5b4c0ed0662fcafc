// Reference lint: selects of integers and memories, loop indices, globals of
// tasks and functions, drivers from several processes (whole variables and
// bit by bit), self-loops, sensitivity reads, blocking style, input targets,
// inferred flip-flops and the feeder records.

#include "driver/application.h"
#include "driver/message_ids.h"
#include "driver/options.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tree/module_items.h"

namespace {

// The right sides of the initial block are the references under test, and the enum in the fixture
// names them by position. The always blocks, the task and the function serve mainly as the items a
// reference is said to stand in. Adding or moving an initial assignment means changing the enum in
// the same way.
const char kModule[] =
    "module t(in, bus, out);\n"
    "  input in;\n  input [3:0] bus;\n  output out;\n  reg out;\n"
    "  reg a, b, c, y, q;\n  reg [7:0] v;\n  reg [15:0] h;\n  integer k, i;\n  reg [31:0] m [0:31];\n"
    "  reg [3:0] idx;\n  parameter P = 1;\n"
    "  initial begin\n"
    "    a = k[3];\n    a = k[3:0];\n    a = m[idx];\n    a = i;\n    a = a;\n    a = b;\n    a = y;\n"
    "    a = v[0];\n    a = v[1];\n    a = v;\n    a = h[3:0];\n    a = h[15:12];\n    a = h[1];\n"
    "    a = in;\n    a = bus[2];\n    a = P;\n    a = q;\n    a = c;\n"
    "  end\n"
    "  always @(a) y = b;\n  always @(a) y = a;\n  always @(a) y = c;\n  always @(a) q = c;\n"
    "  task tk;\n    reg local;\n    begin local = a; end\n  endtask\n"
    "  function f;\n    input x;\n    f = x;\n  endfunction\n"
    "endmodule\n";

// Lints one reference at a time, with a chosen action and a chosen enclosing item, instead of
// whole blocks. The variable records keep what earlier calls did (owners, styles, feeders,
// clocks), so the order of the lint calls within a test is part of what it checks.
class LintReferenceTest : public LintTest {
 protected:
  void SetUp() override {
    LintTest::SetUp();
    u = lintUnit(kModule);
    for (VDesignObject* s : initialStatements(u)) values.push_back(s->getRhs());
    always = ofKind(u, KIND_ALWAYS);
  }

  // The value of initial assignment n, linted with the action.
  std::string lint(int n, uint32_t action, VDesignObject* item) {
    // The item decides who counts as the driver or reader: the same value linted under another
    // block, a task or a function gives other messages.
    lintEnv.item = item;
    return joined(reported([&] { lintExp(values.at(static_cast<std::size_t>(n)), action, u); }));
  }

  // Null when the variable has no record yet or one of another type. Tests therefore lint the
  // variable, or attach a record, before they use the result.
  TessVariableData* record(const char* name) {
    return dynamic_cast<TessVariableData*>(getLintData(u->findLocal(name)));
  }

  // Indices into values, in the order of the assignments in kModule: K_BIT is k[3], the first, and
  // C is c, the eighteenth.
  enum { K_BIT, K_PART, M_WORD, I, A, B, Y, V0, V1, V, H_LOW, H_HIGH, H1, IN, BUS2, PARAM, Q, C };

  VDesignUnit* u = nullptr;
  std::vector<VDesignObject*> values;
  // In source order: three blocks that set y, then one that sets q.
  std::vector<VDesignObject*> always;
};

}  // namespace

TEST_F(LintReferenceTest, SelectsOfIntegersAndMemories) {
  EXPECT_EQ(lint(K_BIT, ACTION_USE_DATA, always[0]), "215:k[3]");
  EXPECT_EQ(lint(K_PART, ACTION_USE_DATA, always[0]), "216:k[3:0]");
  // A 4-bit index cannot reach word 31.
  EXPECT_EQ(lint(M_WORD, ACTION_USE_DATA, always[0]), "468:idx");
  // 522 is silent in the run above and appears only once it is enabled, ahead of 468.
  theMessageManager->setEnabled(WARN_RTL_CONSTRUCT, 1);
  EXPECT_EQ(lint(M_WORD, ACTION_USE_DATA, always[0]), "522:m[idx] 468:idx");
}

TEST_F(LintReferenceTest, WritesOfALoopIndex) {
  // This read is there for its side effect: it makes sure that i has a record to mark as a loop
  // index.
  lint(I, ACTION_USE_DATA, always[0]);
  record("i")->setIsLoopIndex(1);
  EXPECT_EQ(lint(I, ACTION_USE_DATA, always[0]), "");
  EXPECT_EQ(lint(I, ACTION_PROCEDURAL_TARGET, always[0]), "601:i");
  EXPECT_EQ(lint(I, ACTION_FORCE_TARGET, always[0]), "601:i");
}

TEST_F(LintReferenceTest, TasksAndFunctionsUsingGlobals) {
  VDesignObject* task = ofKind(u, KIND_TASK).at(0);
  VDesignObject* function = u->findLocal("f");
  // The four numbers tell reads from writes and tasks from functions: 427 and 426 for a task, 425
  // and 424 for a function. A parameter, being constant, gives none, nor does the same read from
  // an always block.
  EXPECT_EQ(lint(B, ACTION_USE_DATA, task), "427:b");
  EXPECT_EQ(lint(B, ACTION_PROCEDURAL_TARGET, task), "426:b");
  EXPECT_EQ(lint(B, ACTION_USE_DATA, function), "425:b");
  EXPECT_EQ(lint(B, ACTION_PROCEDURAL_TARGET, function), "424:b");
  EXPECT_EQ(lint(PARAM, ACTION_USE_DATA, function), "");
  EXPECT_EQ(lint(B, ACTION_USE_DATA, always[0]), "");
  // The task's own variable is no global.
  VDesignObject* local = task->getStmt()->getStmts()->at(0)->getLhs();
  // The task's local variable is not among the values, so the item is set by hand and lintExp
  // called directly.
  lintEnv.item = task;
  EXPECT_EQ(joined(reported([&] { lintExp(local, ACTION_PROCEDURAL_TARGET, u); })), "");
}

TEST_F(LintReferenceTest, DriversFromSeveralProcesses) {
  // The first block becomes the owner of y and may set it again without a message. A different
  // block gives 415, followed by a second entry with no text of its own.
  EXPECT_EQ(lint(Y, ACTION_COMB_TARGET, always[0]), "");
  EXPECT_EQ(lint(Y, ACTION_COMB_TARGET, always[0]), "");
  EXPECT_EQ(lint(Y, ACTION_COMB_TARGET, always[1]), "415:y 415");
  // The second block is the owner now; a flip-flop gets its own number.
  record("y")->setFlipflopClock(u->findLocal("c"));
  EXPECT_EQ(lint(Y, ACTION_COMB_TARGET, always[2]), "113:y 113");
  // Tasks share the variables they set.
  EXPECT_EQ(lint(Y, ACTION_COMB_TARGET, ofKind(u, KIND_TASK).at(0)), "426:y");

  EXPECT_EQ(lint(V0, ACTION_COMB_TARGET, always[0]), "");
  // v[1] does not overlap v[0], which the first block set, so the message is 552 for a shared
  // variable and not 415 for a shared bit. Setting all of v from always[1] later gives 415,
  // because bit 0 belongs to another block.
  EXPECT_EQ(lint(V1, ACTION_COMB_TARGET, always[1]), "552:v[1] 552");
  // Every assignment of the second block names the first one.
  EXPECT_EQ(lint(V1, ACTION_COMB_TARGET, always[1]), "552:v[1] 552");
  EXPECT_EQ(lint(V0, ACTION_COMB_TARGET, always[2]), "415:v[0] 415");
  EXPECT_EQ(lint(V, ACTION_COMB_TARGET, always[1]), "415:v 415");
}

// The mend: owners are kept for the bits a set of the variable holds, and
// a select past them is not tracked, nor written past the owners' end.
TEST_F(LintReferenceTest, PerBitOwnersStopAtTheTrackedWidth) {
  theOptions->maxVarWidth = 8;
  // The new record is made after the width is lowered, so its owner list has 8 entries although h
  // has 16 bits.
  setLintData(u->findLocal("h"), new TessVariableData(u->findLocal("h")));
  EXPECT_EQ(lint(H_LOW, ACTION_COMB_TARGET, always[0]), "");
  EXPECT_EQ(record("h")->bitOwners().size(), 8u);
  EXPECT_EQ(lint(H_HIGH, ACTION_COMB_TARGET, always[1]), "");
  // Bits 15 to 12 lie past the eight owners, so a second block setting them gives no message. h[1]
  // is inside and was set through h[3:0], hence the 415 below.
  EXPECT_EQ(lint(H_HIGH, ACTION_COMB_TARGET, always[2]), "");
  EXPECT_EQ(lint(H1, ACTION_COMB_TARGET, always[1]), "415:h[1] 415");
  EXPECT_EQ(record("h")->bitOwners().size(), 8u);
}

TEST_F(LintReferenceTest, ReadsThatFeedTheVariablesBeingSet) {
  theMessageManager->setEnabled(WARN_COMB_LOOP, 1);
  VObjectList setList;
  // lintEnv is global and now points at a local list, so the pointer must be cleared before the
  // test returns.
  lintEnv.setList = &setList;
  lint(A, ACTION_COMB_TARGET, always[0]);
  ASSERT_EQ(setList.size(), 1);
  EXPECT_EQ(lint(B, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA, always[0]), "");
  EXPECT_EQ(lint(A, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA, always[0]), "408:a");
  EXPECT_TRUE(record("a")->getInLoop());
  ASSERT_NE(record("a")->getFeeders(), nullptr);
  // Both b and a are recorded as feeders of a; the loop message does not keep a out of its own
  // list.
  EXPECT_EQ(record("a")->getFeeders()->size(), 2);
  // Only the testability report reads the cones: other runs keep none.
  EXPECT_TRUE(record("a")->getIncone()->empty());
  EXPECT_TRUE(record("b")->getOutcone()->empty());
  VApplication* const app = theApp;
  // The application object is swapped for this one call and the former one put back at once, since
  // later code reads theApp again.
  theApp = new VApplication(7);
  newAddFeeder(u->findLocal("a"), u->findLocal("b"));
  delete theApp;
  theApp = app;
  EXPECT_TRUE(record("a")->getIncone()->contains(u->findLocal("b")));
  EXPECT_TRUE(record("b")->getOutcone()->contains(u->findLocal("a")));
  // A variable set earlier in the block is a local one: no loop through it.
  record("a")->setSetYet(1);
  record("a")->getSetincombblock()->setBit(0, 1);
  EXPECT_EQ(lint(A, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA, always[0]), "");
  // A flip-flop breaks the loop.
  record("a")->setSetYet(0);
  record("a")->setFlipflopClock(u->findLocal("c"));
  EXPECT_EQ(lint(A, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA, always[0]), "");
  lintEnv.setList = nullptr;
}

TEST_F(LintReferenceTest, ReadsAndWritesAgainstTheSensitivityList) {
  VObjectList sensitivity;
  sensitivity.append(values[A]);
  sensitivity.append(values[V0]);
  lintEnv.sensitivityList = &sensitivity;
  lintEnv.clockClass = 0;
  EXPECT_EQ(lint(B, ACTION_COMB_READ, always[0]), "122:b");
  // Reported once: the read joined the list.
  EXPECT_EQ(lint(B, ACTION_COMB_READ, always[0]), "");
  EXPECT_EQ(lint(A, ACTION_COMB_READ, always[0]), "");
  EXPECT_EQ(lint(V0, ACTION_COMB_READ, always[0]), "");
  // The list is matched by bit: the entry v[0] does not cover a read of v[1].
  EXPECT_EQ(lint(V1, ACTION_COMB_READ, always[0]), "122:v[1]");
  EXPECT_EQ(lint(PARAM, ACTION_COMB_READ, always[0]), "");
  // What the block itself assigned before is no input of it.
  lint(C, ACTION_COMB_TARGET, always[0]);
  EXPECT_EQ(lint(C, ACTION_COMB_READ, always[0]), "");
  // Here a is written while it stands in the block's own sensitivity list, which gives 502.
  EXPECT_EQ(lint(A, ACTION_COMB_TARGET, always[0]), "502:a");
  EXPECT_FALSE(record("a")->getSetincombblock()->isEmpty());
  lintEnv.sensitivityList = nullptr;
}

TEST_F(LintReferenceTest, ProceduralTargets) {
  lintEnv.clockClass = 0;
  lintEnv.blocking = 1;
  EXPECT_EQ(lint(Q, ACTION_PROCEDURAL_TARGET, always[0]), "");
  lintEnv.blocking = 2;
  // q was first assigned with style 1, so style 2 on the same variable is the mix that 562
  // reports.
  EXPECT_EQ(lint(Q, ACTION_PROCEDURAL_TARGET, always[0]), "562:q");
  EXPECT_TRUE(record("q")->getSet());
  EXPECT_EQ(lint(IN, ACTION_PROCEDURAL_TARGET, always[0]), "188:in");
  EXPECT_EQ(lint(BUS2, ACTION_PROCEDURAL_TARGET, always[0]), "397:bus[2]");
  EXPECT_EQ(lint(PARAM, ACTION_EVENT_CONTROL, always[0]), "592:P");
}

TEST_F(LintReferenceTest, ClockedTargetsAreFlipflops) {
  VDesignObject* clock = u->findLocal("c");
  VDesignObject* reset = u->findLocal("b");
  const struct {
    int value;
    bool reset, syncreset;
    // Added to ACTION_CLOCKED_TARGET; only the row for y uses it.
    uint32_t extra;
    const char* expected;
  } cases[] = {
      {A, false, false, 0, "530:a"},
      {Y, false, false, ACTION_ENABLED_FLOP, "542:y"},
      {Q, false, true, 0, "548:q"},
      {V, true, false, 0, "549:v"},
  };
  for (const auto& c : cases) {
    TessAlwaysData* data = new TessAlwaysData;
    data->setClock(VClockEdge{clock, 1});
    if (c.reset) data->setReset(VClockEdge{reset, 2});
    if (c.syncreset) data->setSyncreset(VClockEdge{reset, 1});
    // c refers into the array, so the pointer difference is the row number and each row gets an
    // always block of its own. kModule has four of them: a fifth row would index past the end.
    VDesignObject* item = always[static_cast<std::size_t>(&c - cases)];
    // The data is attached only if the block has none yet; otherwise it is deleted here so that it
    // does not leak.
    if (!getLintData(item))
      setLintData(item, data);
    else
      delete data;
    EXPECT_EQ(lint(c.value, ACTION_CLOCKED_TARGET | c.extra, item), c.expected);
    // Once a flip-flop, always one.
    EXPECT_EQ(lint(c.value, ACTION_CLOCKED_TARGET | c.extra, item), "");
    TessVariableData* target = dynamic_cast<TessVariableData*>(getLintData(values[c.value]->getObject()));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getFlipflopClock(), clock);
    // Only the reset given through setReset is expected on the variable. The row with a
    // synchronous reset expects null.
    EXPECT_EQ(target->getFlipflopReset(), c.reset ? reset : nullptr);
  }
}

TEST_F(LintReferenceTest, TargetsJoinTheOutputList) {
  TessvarList outputs;
  lintEnv.outputList = &outputs;
  lint(V0, ACTION_ADD_TO_OUTPUT_LIST, always[0]);
  lint(V1, ACTION_ADD_TO_OUTPUT_LIST, always[0]);
  lint(A, ACTION_ADD_TO_OUTPUT_LIST, always[0]);
  // Three targets make two entries: v[0] and v[1] share the entry of v, with bits 0 and 1 set and
  // _all still false.
  ASSERT_EQ(outputs.size(), 2);
  EXPECT_EQ(outputs.at(0)->_var, u->findLocal("v"));
  EXPECT_TRUE(outputs.at(0)->_bits.testBit(0));
  EXPECT_TRUE(outputs.at(0)->_bits.testBit(1));
  EXPECT_FALSE(outputs.at(0)->_all);
  lintEnv.outputList = nullptr;
}

// A long feeder list is indexed: each feeder is added once, and the list
// keeps its order.
TEST_F(LintReferenceTest, LongFeederListsTakeEachFeederOnce) {
  lint(A, ACTION_USE_DATA, always[0]);
  lint(B, ACTION_USE_DATA, always[0]);
  VDesignObject* a = u->findLocal("a");
  VDesignObject* b = u->findLocal("b");
  VObjectList* feeders = new VObjectList();
  for (VDesignObject* e : values) feeders->append(e);
  record("a")->setFeeders(feeders);
  const int before = feeders->size();
  // The test is about long lists, so it insists on more than 16 entries; kModule supplies 18.
  ASSERT_GT(before, 16);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(addFeederCheckLoop(b, a, values[B]));
  EXPECT_EQ(feeders->size(), before + 1);
  EXPECT_EQ(feeders->at(before), b);
  // c is appended behind the back of addFeederCheckLoop. The next call must still find it, so the
  // size is before + 2 and not before + 3.
  feeders->append(u->findLocal("c"));
  EXPECT_FALSE(addFeederCheckLoop(u->findLocal("c"), a, values[C]));
  EXPECT_EQ(feeders->size(), before + 2);
}
