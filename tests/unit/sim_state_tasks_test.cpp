// The system tasks and functions that show or read the simulation's state:
// the scope and variable listings and the time scale on a small design with
// instances, gates and a time scale; the time functions in the units of
// their scope; $random's sequence; and the unimplemented ones, which report
// each time they run.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "sim/event_queue.h"
#include "sim/system_tasks.h"
#include "tests/unit/resolve_fixture.h"
#include "tests/unit/tree_fixture.h"
#include "tree/design_units.h"
#include "tree/statements.h"
#include "tree/time_scale.h"

namespace {

// Message codes of the captured output ("E51"), in order.
std::vector<std::string> codesIn(const std::string& out) {
  std::vector<std::string> found;
  // Matches the head of a message such as "(E146)  t.v, line   4:" and captures the code. Other
  // output is passed over, and so is a message without a file and line. The expression is static
  // because building it is costly.
  static const std::regex line(R"(\(([EW]\d+)\)\s+\S+, line\s+\d+:)");
  for (std::sregex_iterator m(out.begin(), out.end(), line), end; m != end; ++m) found.push_back((*m)[1].str());
  return found;
}

class SimStateTasksDesignTest : public ResolveTest {
 protected:
  // Runs module m to the end of its queue; the text printed meanwhile.
  std::string simulate(const std::string& text) {
    EXPECT_EQ(resolveText(text), "") << text;
    VDesignUnit* m = unit("m");
    if (!m) return "";
    // The raw output is returned, not just the messages, because these tests compare whole
    // listings.
    return captureStdout([&] {
      m->link(m);
      m->compile();
      run().getEventQueue()->run();
    });
  }
};

TEST_F(SimStateTasksDesignTest, ListingsOfAModuleWithInstancesGatesAndATimeScale) {
  // The tasks run inside the named block b, so the plain $showvars lists q alone. With arguments
  // it follows the names given: r is found in the enclosing module and printed with that scope,
  // while mem is passed over.
  const std::string out = simulate(
      "`timescale 1ns / 10ps\n"
      "module sub;\nendmodule\n"
      "module m;\n"
      "  parameter w = 4;\n"
      "  wire [3:0] n;\n"
      "  reg [7:0] r;\n"
      "  integer i;\n"
      "  reg [7:0] mem [0:3];\n"
      "  event e;\n"
      "  sub u1 ();\n"
      "  and g1 (n[0], r[0], r[1]);\n"
      "  specify\n    specparam d = 2;\n  endspecify\n"
      "  initial begin : b\n"
      "    reg q;\n"
      "    r = 8'hc3;\n"
      "    i = 10;\n"
      "    #1 $showscopes;\n"
      "    $showvars;\n"
      "    $printtimescale;\n"
      "    $showvars(r, mem, q);\n"
      "  end\n"
      "endmodule\n");
  // A memory is no variable of the listing; an instance and a gate are no
  // variables either.
  EXPECT_EQ(out,
            "Directory of scopes at current scope level:\n"
            "\n"
            "Current scope is (b)\n"
            "Top level modules:\n"
            "m\n"
            "\n"
            "Variables in the current scope\n"
            "q (b) reg = x\n"
            "Time scale of (b) is  1ns /  10ps\n"
            "r (m) reg = c3\n"
            "q (b) reg = x\n");
}

TEST_F(SimStateTasksDesignTest, ModuleLevelListings) {
  const std::string out = simulate(
      "`timescale 1us / 1ns\n"
      "module sub;\nendmodule\n"
      "module m;\n"
      "  parameter w = 4;\n"
      "  wire [3:0] n;\n"
      "  reg [7:0] r;\n"
      "  integer i;\n"
      "  reg [7:0] mem [0:3];\n"
      "  event e;\n"
      "  sub u1 ();\n"
      "  and g1 (n[0], r[0], r[1]);\n"
      "  specify\n    specparam d = 2;\n  endspecify\n"
      "  initial begin\n"
      "    r = 8'hc3;\n"
      "    i = 10;\n"
      "    #1 $showscopes;\n"
      "    $showvars;\n"
      "    $printtimescale;\n"
      "  end\n"
      "endmodule\n");
  // The listing now covers the module itself. The gate drives n[0] with r[0] & r[1], which is 1
  // for 8'hc3, while the other three bits have no driver. The one hexadecimal digit is thus partly
  // z, which is shown as a capital Z.
  EXPECT_EQ(out,
            "Directory of scopes at current scope level:\n"
            "    module (sub), instance (u1)\n"
            "    module (and), instance (g1)\n"
            "\n"
            "Current scope is (m)\n"
            "Top level modules:\n"
            "m\n"
            "\n"
            "Variables in the current scope\n"
            "w (m) parameter = 00000004\n"
            "     <- (m): parameter w = 4;\n"
            "n (m) net = Z\n"
            "r (m) reg = c3\n"
            "i (m) integer = 0000000a\n"
            "e (m) event\n"
            "d (m) errortype = 00000002\n"
            "     <- (m): specparam d = 2;\n"
            "Time scale of (m) is  1us /  1ns\n");
}

TEST_F(SimStateTasksDesignTest, TheTimeFunctionsCountInTheUnitsOfTheirModule) {
  // The finest precision is 1 ns: queue ticks are nanoseconds, and the
  // module in microseconds sees 1500 ticks as 1.5 units, rounded to 2.
  const std::string out = simulate(
      "`timescale 1ns / 1ns\n"
      "module fine;\nendmodule\n"
      "`timescale 1us / 1us\n"
      "module m;\n"
      "  time t;\n"
      "  integer s;\n"
      "  real rt;\n"
      "  initial begin\n"
      "    #1.5 t = $time;\n"
      "    s = $stime;\n"
      "    rt = $realtime;\n"
      "    $display(\"%0d %0d\", t, s);\n"
      "    if (rt == 1.5) $display(\"1.5\");\n"
      "  end\n"
      "endmodule\n");
  // $time and $stime round 1.5 units to 2, while $realtime keeps the fraction. The comparison with
  // 1.5 in the design may be exact because a double holds 1.5 without error.
  EXPECT_EQ(out, "2 2\n1.5\n");
}

// ---- The task and function objects on their own, with a scope that has a
// time unit and an installed event queue.

class SimStateTasksTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    registry = createSystemTaskRegistry();
    queue = std::make_unique<VEventQ>();
    installEventQueue(queue.get());
    scope = new TestItem(KIND_MODULE, "top");
  }
  void TearDown() override {
    // The query is global, so it is cleared here; otherwise the next test would still see the
    // precision set by this one.
    finestPrecisionQuery = nullptr;
    // The queue is uninstalled before it is destroyed, so that no global pointer to a dead queue
    // remains.
    installEventQueue(nullptr);
    queue.reset();
    deleteSystemTaskRegistry();
    TreeTest::TearDown();
  }
  VSysFunctionCall* functionCall(const char* name, VObjectList* arguments = nullptr) {
    VSysFunctionCall* c = new VSysFunctionCall(name, arguments);
    // codesIn recognises a message by its file and line, so the call needs both for its reports to
    // be found.
    c->nodeInfo->file = "t.v";
    c->nodeInfo->line = 3;
    c->setScope(scope);
    return c;
  }
  VSystemTaskEnableStatement* taskCall(const char* name, VObjectList* arguments = nullptr) {
    VSystemTaskEnableStatement* s = new VSystemTaskEnableStatement(name, arguments);
    s->nodeInfo->file = "t.v";
    s->nodeInfo->line = 2;
    s->setScope(scope);
    return s;
  }
  // The value of $time or $stime: one byte per bit.
  uint64_t timeValue(const char* name) {
    VSystemFunction* f = registry->lookupFunction(name);
    // Each byte starts as 7, which is no valid digit, so a bit that evaluate does not write fails
    // the check against LOGIC_1 below. The same check rejects x and z.
    std::vector<unsigned char> bits(static_cast<size_t>(f->resultWidth()), 7);
    f->evaluate(functionCall(name), bits.data());
    uint64_t v = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
      EXPECT_LE(bits[i], LOGIC_1) << name << " bit " << i;
      // Index 0 is the least significant bit. The shift limits this helper to results of at most
      // 64 bits.
      if (bits[i] == LOGIC_1) v |= uint64_t{1} << i;
    }
    return v;
  }
  double realtimeValue() {
    // A time is not negative, so -1 shows a result that was not written.
    double v = -1;
    registry->lookupFunction("$realtime")->evaluate(functionCall("$realtime"), &v);
    return v;
  }

  VSystemTaskRegistry* registry = nullptr;
  std::unique_ptr<VEventQ> queue;
  TestItem* scope = nullptr;
};

// The query below is a lambda without captures, so the precision of the current case reaches it
// through this variable.
int finestPrecision = 0;

TEST_F(SimStateTasksTest, TimeFunctionsDivideTheQueueTimeByTheUnitFactor) {
  // Units and precisions are negative powers of ten of a second: 9 is 1 ns and 12 is 1 ps. With
  // finest 12 and unit 9 the factor is 10^3, so 1500 ticks are 1.5 units. A unit finer than the
  // precision, as in the last case, uses the factor 1 and not a fraction.
  struct {
    int finest;
    int unit;
    int64_t now;
    uint64_t time;
    double realtime;
  } cases[] = {
      {9, 9, 1500, 1500, 1500.0},                 // the unit is the finest precision
      {12, 9, 1500, 2, 1.5},                      // 1000 times coarser, rounded up
      {12, 9, 1499, 1, 1.499},                    // rounded down
      {12, 9, 500, 1, 0.5},                       // a half rounds up
      {15, 12, 5000000000LL, 5000000, 5000000.0},  // beyond 32 bits of ticks
      {9, 12, 7, 7, 7.0},                         // a unit finer than the precision is the tick
  };
  finestPrecisionQuery = [] { return finestPrecision; };
  for (const auto& k : cases) {
    finestPrecision = k.finest;
    scope->timeUnit = k.unit;
    queue->time = k.now;
    EXPECT_EQ(timeValue("$time"), k.time) << k.now;
    EXPECT_EQ(timeValue("$stime"), k.time & 0xFFFFFFFFu) << k.now;
    EXPECT_DOUBLE_EQ(realtimeValue(), k.realtime) << k.now;
  }
  // $stime keeps the low 32 bits of a time that does not fit them.
  finestPrecision = 0;
  scope->timeUnit = 0;
  // With unit and precision both 0 the factor is 1, so the time is 2^32 + 9 ticks. $time returns
  // it whole, while the low 32 bits leave 9 for $stime.
  queue->time = (int64_t{1} << 32) + 9;
  EXPECT_EQ(timeValue("$time"), (uint64_t{1} << 32) + 9);
  EXPECT_EQ(timeValue("$stime"), 9u);
}

TEST_F(SimStateTasksTest, RandomStartsFromTheSeedOneInEveryRegistry) {
  auto draw = [&](VSystemTaskRegistry* r) {
    // The starting value lies above 0x7FFF, so a draw that stores nothing fails the range check as
    // well as the exact comparisons.
    uint32_t v = 0xFFFFFFFF;
    // The argument 99 has no influence: the first draw is still 41, the start of the sequence for
    // seed one.
    r->lookupFunction("$random")->evaluate(functionCall("$random", listOf({wordExpr(99)})), &v);
    return v;
  };
  EXPECT_EQ(draw(registry), 41u);
  EXPECT_EQ(draw(registry), 18467u);
  EXPECT_EQ(draw(registry), 6334u);
  for (int i = 0; i < 1000; ++i) EXPECT_LE(draw(registry), 0x7FFFu);
  // The first registry is a thousand draws further on, so getting 41 again shows that the state of
  // the sequence belongs to the registry and is not shared.
  registry = createSystemTaskRegistry();
  EXPECT_EQ(draw(registry), 41u);
}

TEST_F(SimStateTasksTest, UnimplementedTasksAndFunctionsReportEachTimeTheyRun) {
  for (const char* name : {"$save", "$system", "$gr_color", "$async$and$array"}) {
    VSystemTaskEnableStatement* call = taskCall(name, listOf({wordExpr(1)}));
    VSystemTask* task = registry->lookupTask(name);
    ASSERT_NE(task, nullptr) << name;
    // Checking the call reports nothing, so a design that names such a task without running it
    // gets no message.
    EXPECT_EQ(codesIn(captureStdout([&] { task->check(call); })), std::vector<std::string>{}) << name;
    const std::string out = captureStdout([&] {
      task->execute(call);
      task->execute(call);
    });
    // Two runs give two messages: the report is not held back after the first time.
    EXPECT_EQ(codesIn(out), (std::vector<std::string>{"E51", "E51"})) << name << "\n" << out;
  }
  for (const char* name : {"$countdrivers", "$dist_normal", "$dist_uniform"}) {
    VSysFunctionCall* call = functionCall(name, listOf({wordExpr(1)}));
    VSystemFunction* function = registry->lookupFunction(name);
    ASSERT_NE(function, nullptr) << name;
    uint32_t result = 0;
    const std::string out = captureStdout([&] {
      function->evaluate(call, &result);
      function->evaluate(call, &result);
    });
    // Functions report under a code of their own, E57 where tasks use E51, and also once for each
    // evaluation.
    EXPECT_EQ(codesIn(out), (std::vector<std::string>{"E57", "E57"})) << name << "\n" << out;
  }
  // The accepted functions compute nothing and say nothing.
  double result = 0;
  EXPECT_EQ(captureStdout([&] { registry->lookupFunction("$itor")->evaluate(functionCall("$itor"), &result); }), "");
}

TEST_F(SimStateTasksTest, WhichListingsTakeArguments) {
  // The tasks are only checked and not executed, so $stop and $finish can be in the table without
  // ending the test run.
  struct {
    const char* name;
    bool takesArguments;
  } cases[] = {
      {"$history", false},    {"$list", false},      {"$dumpvariables", false},  {"$showscopes", false},
      {"$eventtraceon", false}, {"$traceoff", false}, {"$showvars", true},       {"$printtimescale", true},
      {"$stop", true},        {"$finish", true},
  };
  for (const auto& k : cases) {
    VSystemTask* task = registry->lookupTask(k.name);
    ASSERT_NE(task, nullptr) << k.name;
    // An empty call is accepted for each task in the table, so whatever is reported next comes
    // from the argument.
    EXPECT_EQ(codesIn(captureStdout([&] { task->check(taskCall(k.name)); })), std::vector<std::string>{}) << k.name;
    const std::string out = captureStdout([&] { task->check(taskCall(k.name, listOf({wordExpr(1)}))); });
    EXPECT_EQ(codesIn(out), k.takesArguments ? std::vector<std::string>{} : std::vector<std::string>{"E90"})
        << k.name << "\n" << out;
  }
}

TEST_F(SimStateTasksTest, ListWithoutACurrentScopePrintsNothing) {
  // This is the precondition of the test: if a scope were set, an empty output would say nothing
  // about the case without one.
  ASSERT_EQ(interactiveScope(), nullptr);
  EXPECT_EQ(captureStdout([&] { registry->lookupTask("$list")->execute(taskCall("$list")); }), "");
}

TEST_F(SimStateTasksTest, DumpVariablesPrintsTheDumpOfEachReferredObject) {
  VGateInstance* gate = new VGateInstance("g1");
  gate->setGateType(1);
  gate->setParent(new VModuleDefinition("top"));
  // The second argument is a plain number that refers to no object, so it must add nothing to the
  // output.
  VObjectList* arguments = listOf({boundIdentifier("g1", gate), wordExpr(3)});
  VSystemTaskEnableStatement* call = taskCall("$dumpvariables", arguments);
  std::ostringstream expected;
  // The expected text comes from the gate's own dump, so this test does not change when the format
  // of the dump does.
  gate->dump(expected);
  EXPECT_EQ(captureStdout([&] { registry->lookupTask("$dumpvariables")->execute(call); }), expected.str());
  // Without this check, an empty dump would match an empty output and the test would pass without
  // showing anything.
  EXPECT_NE(expected.str().find("g1"), std::string::npos) << expected.str();
}

TEST_F(SimStateTasksTest, PrintTimescaleNamesUnitAndPrecision) {
  // A scope that takes its module's time scale.
  class Unit : public TestItem {
   public:
    Unit() : TestItem(KIND_MODULE, "u") {}
    int getTimePrecision() override { return precision; }
    // A value of -1 in the unit and the precision means that no time scale was given.
    int precision = -1;
  };
  Unit* unit = new Unit;
  TestItem* block = new TestItem(KIND_NAMED_SEQ_BLOCK, "blk");
  // The block has no time scale of its own. The task must go up to the parent for it, yet name the
  // block, so the expected text has blk and the values of the unit.
  block->parent = unit;
  // The numbers are again negative powers of ten of a second, now turned into text: 1 is 100ms, 3
  // is 1ms and 14 is 10fs. The cases cover each of the leading numbers 1, 10 and 100.
  struct {
    int unit;
    int precision;
    const char* text;
  } cases[] = {
      {0, 0, "1s /  1s"},       {1, 3, "100ms /  1ms"},   {4, 6, "100us /  1us"}, {7, 9, "100ns /  1ns"},
      {9, 12, "1ns /  1ps"},    {10, 15, "100ps /  1fs"}, {13, 14, "100fs /  10fs"},
      {-1, -1, "1s /  1s"},  // no timescale: the default second
  };
  for (const auto& k : cases) {
    unit->timeUnit = k.unit;
    unit->precision = k.precision;
    VSystemTaskEnableStatement* call = taskCall("$printtimescale");
    // Replaces the scope that taskCall has set, which is the fixture's own module and not the
    // block under test.
    call->setScope(block);
    EXPECT_EQ(captureStdout([&] { registry->lookupTask("$printtimescale")->execute(call); }),
              std::string("Time scale of (blk) is  ") + k.text + "\n");
  }
}

}  // namespace
