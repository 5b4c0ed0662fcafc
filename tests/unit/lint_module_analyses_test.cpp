// The analyses after a module's items, on records prepared as item and
// statement lint leave them: never set and never used declarations, the
// combinational-loop search with the clock compatibility of flip-flops,
// observability and the feeder chains as long as a design is deep.

#include <deque>
#include <string>
#include <unordered_map>

#include "driver/message_ids.h"
#include "lint/lint_checks.h"
#include "lint/module_analyses.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tree/declarations.h"
#include "tree/object_list.h"

namespace {

class LintModuleAnalysesTest : public LintTest {
 protected:
  // Declarations by name (not the port entries); the scope's own table is
  // not made for a hundred thousand names.
  VDesignObject* decl(const std::string& name) {
    if (byName.empty()) {
      VObjectList* objects = module->getObjects();
      for (int i = 0; objects && i < objects->size(); ++i) {
        VDesignObject* d = objects->at(i);
        if (d && d->kind() != KIND_PORT && d->getName()) byName.emplace(d->getName(), d);
      }
    }
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
  }

  TessData* data(const std::string& name) {
    VDesignObject* d = decl(name);
    if (!getLintData(d)) setLintData(d, new TessVariableData(d));
    return getLintData(d);
  }

  // Each name in feeders feeds the variable.
  void feed(const std::string& name, std::initializer_list<std::string> feeders) {
    VObjectList* list = new VObjectList;
    for (const std::string& f : feeders) {
      data(f);
      list->append(decl(f));
    }
    data(name)->setFeeders(list);
  }

  void load(const std::string& text) { module = lintUnit(text); }

  VDesignUnit* module = nullptr;
  std::unordered_map<std::string, VDesignObject*> byName;
};

}  // namespace

TEST_F(LintModuleAnalysesTest, NeverSetAndNeverUsed) {
  load(
      "module t(i, o, io, ov, u);\n"
      "  input i, u; output o; inout io; output [3:0] ov;\n"
      "  reg setOnly, unsetUsed, fine; reg [3:0] half, halfSet; reg [1:0] m [0:3];\n"
      "  integer never; event e; parameter P = 1;\n"
      "  task tk; begin end endtask\n"
      "  function f; input a; f = a; endfunction\n"
      "endmodule\n");
  for (int n : {WARN_VAR_SET_NOT_USED, WARN_NOT_ALL_BITS_USED}) theMessageManager->setEnabled(n, 1);
  data("i");
  data("u")->setUsed(nullptr, USE_DATA);
  data("o");
  data("io");
  data("ov")->setSet(nullptr);
  data("setOnly")->setSet(nullptr);
  data("unsetUsed")->setUsed(nullptr, USE_DATA);
  data("fine")->setSet(nullptr);
  data("fine")->setUsed(nullptr, USE_DATA);
  TessBitSet low(4);
  low.setBitRange(0, 1, 1);
  data("half")->setSet(nullptr);
  data("half")->setUsed(nullptr, USE_DATA);
  data("half")->setUsedBits(&low);
  data("halfSet")->setSet(&low);
  data("halfSet")->setUsedBits(nullptr);
  data("halfSet")->setUsed(nullptr, USE_DATA);
  data("e")->setUsed(nullptr, USE_PLAIN);
  // The task and the function are declared but never called.
  setLintData(decl("tk"), new TessTaskData);
  getLintData(decl("tk"))->setSet(nullptr);
  EXPECT_EQ(joined(reported([&] { lintFeeders(module); })),
            "240:i 241:o 494:io 528:setOnly 123:unsetUsed 498:half 497:halfSet 120:m 120:never 503:e 175:P "
            "190:task tk ... endtask 191:function f ... endfunction");
}

TEST_F(LintModuleAnalysesTest, LoopsAreFoundOnlyWhereFlipflopsDoNotBreakThem) {
  load(
      "module t(clk, o);\n  input clk; output o;\n"
      "  wire a, b, c; wire [3:0] v, x; reg q, d;\n"
      "endmodule\n");
  for (int n : {WARN_COMB_LOOP, WARN_POTNT_COMB_LOOP}) theMessageManager->setEnabled(n, 1);
  feed("a", {"b"});
  feed("b", {"a"});
  feed("v", {"x"});
  feed("x", {"v"});
  // Through a flip-flop: no loop.
  feed("q", {"d"});
  feed("d", {"q"});
  data("q")->setFlipflopClock(decl("clk"));
  feed("o", {"c"});
  feed("c", {"a"});
  EXPECT_EQ(joined(reported([&] { checkCombinationalLoops(module); })), "408:a 506:v");
  for (const char* name : {"a", "b", "v", "x"}) EXPECT_TRUE(data(name)->getInLoop()) << name;
  EXPECT_FALSE(data("d")->getInLoop() && data("d")->getChecked() == 0);
  // A search collects the whole fan-in: o is fed by c, c by the loop.
  ASSERT_NE(data("o")->getAllFeeders(), nullptr);
  EXPECT_EQ(data("o")->getAllFeeders()->size(), 3);
}

TEST_F(LintModuleAnalysesTest, FlipflopsOnDifferentClocksFeedingEachOther) {
  load("module t(c1, c2, r);\n  input c1, c2, r;\n  reg q1, q2, q3;\nendmodule\n");
  for (int n : {WARN_WRONG_FLOP_CLOCK, WARN_WRONG_FLOP_RESET}) theMessageManager->setEnabled(n, 1);
  feed("q2", {"q1"});
  feed("q3", {"q2"});
  data("q1")->setFlipflopClock(decl("c1"));
  data("q2")->setFlipflopClock(decl("c2"));
  data("q3")->setFlipflopClock(decl("c2"));
  data("q3")->setFlipflopReset(decl("r"));
  // q1 feeds q2 across clocks; q2 feeds q3 on its clock but without its reset.
  EXPECT_EQ(joined(reported([&] { checkCombinationalLoops(module); })), "409:q1 409 463:q2 463");
}

TEST_F(LintModuleAnalysesTest, ClockPortsAreRecordedOnTheFeedingInputs) {
  load("module t(clk, d, q);\n  input clk, d; output q;\n  reg q;\nendmodule\n");
  feed("q", {"d"});
  data("q")->setFlipflopClock(decl("clk"));
  checkCombinationalLoops(module);
  // d feeds a flip-flop clocked by port 0; q is that flip-flop's output.
  for (const char* port : {"d", "q"}) {
    VObjectList* ports = decl(port)->getPorts();
    ASSERT_TRUE(ports && ports->size() == 1) << port;
    EXPECT_EQ(getLintData(ports->at(0))->getFlipflopClockPort(), 0) << port;
  }
}

TEST_F(LintModuleAnalysesTest, UnobservableVariables) {
  load(
      "module t(clk, o);\n  input clk; output o;\n"
      "  wire a, b, dead, clockOnly; integer noData;\n"
      "endmodule\n");
  theMessageManager->setEnabled(WARN_UNOBSERVABLE, 1);
  feed("o", {"a"});
  feed("a", {"b"});
  data("dead");
  data("clockOnly")->setUsed(nullptr, USE_POSEDGE_CLOCK);
  data("clk")->setUsed(nullptr, USE_PLAIN);
  EXPECT_EQ(joined(reported([&] {
              lintSetObservability(module);
              reportUnobservable(module);
            })),
            "461:clk 461:dead 461:noData");
  EXPECT_TRUE(data("b")->getObservable());
}

// Feeder chains as long as the design: the loop search, the searches behind
// flip-flops and the observability marking keep their own stacks.
TEST_F(LintModuleAnalysesTest, LongFeederChains) {
  const int n = 100000;
  load("module t(o, clk);\n  output o; input clk;\nendmodule\n");
  // The chains' declarations join the module's list directly: the analyses
  // walk that list, and parsing a hundred thousand names says nothing here.
  std::deque<std::string> names;
  auto name = [](char stem, int i) { return std::string(1, stem) + std::to_string(i); };
  for (int i = n - 1; i >= 0; --i) {
    names.push_back(name('w', i));
    module->getObjects()->append(new VNetDecl(names.back().c_str(), NET_WIRE));
    names.push_back(name('q', i));
    module->getObjects()->append(new VRegDecl(names.back().c_str()));
  }
  theMessageManager->setEnabled(WARN_COMB_LOOP, 1);
  // One loop through all the wires, and a chain of flip-flops.
  for (int i = 0; i < n; ++i) {
    feed(name('w', i), {name('w', (i + n - 1) % n)});
    if (i > 0) feed(name('q', i), {name('q', i - 1)});
    data(name('q', i))->setFlipflopClock(decl("clk"));
  }
  feed("o", {name('w', 0), name('q', n - 1)});
  // Observability reaches the far end of both chains.
  lintSetObservability(module);
  EXPECT_TRUE(data(name('w', 1))->getObservable());
  EXPECT_TRUE(data(name('q', 0))->getObservable());
  // The loop is reported once, where the first search closes it.
  EXPECT_EQ(joined(reported([&] { checkCombinationalLoops(module); })), "408:" + name('w', n - 1));
  EXPECT_EQ(data(name('w', n - 1))->getAllFeeders()->size(), n - 1);
  for (int i = 0; i < n; ++i) {
    ASSERT_TRUE(data(name('w', i))->getChecked()) << i;
    ASSERT_TRUE(data(name('q', i))->getChecked()) << i;
  }
}
