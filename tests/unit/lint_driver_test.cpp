// The lint walk over the design: which units, in which order, each once;
// under -L the units are written as Verilog instead of being linted. The
// module lint's context, totals, notifiers and names.

#include "lint/lint_driver.h"

#include <string>

#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/variable_data.h"
#include "run/design_run.h"
#include "tests/unit/writer_fixture.h"
#include "tree/design_state.h"

namespace {

// The tests share global state: theOptions, theDesignRun, theDesignState, lintEnv,
// currentDesignUnit and the trace switches. A test builds a design in memory with makeDesign,
// calls lintDesign or lintModule, and then compares the captured standard output or the records
// left on the units. A second design in the same test needs restart first.
class LintDriverTest : public WriterTest {
 protected:
  void TearDown() override {
    currentDesignUnit = nullptr;  // it may point into the run deleted here
    delete theDesignRun;
    theDesignRun = nullptr;
    // The context holds plain pointers to items a test has made, so it is emptied before the base
    // fixture tears down.
    lintEnv = LintEnv();
    // The switches are global ints. One left on, as debugFileNames is by the base name test, would
    // add trace lines to the output that later tests compare.
    for (int* flag : traceSwitches()) *flag = 0;
    WriterTest::TearDown();
  }
  // Hands out addresses so that one list can clear the switches, read them back and serve as the
  // expected result for the letter "a". A switch left out of this list is neither reset nor
  // checked.
  static std::vector<int*> traceSwitches() {
    return {&debugPaths,  &debugSets,    &debugFileNames, &debugLoops,      &debugNumbers,      &debugPorts,
            &debugClocks, &debugFeeders, &debugInstances, &debugReferences, &debugObservability};
  }
  // Call this between two makeDesign calls, because makeDesign overwrites the run pointer without
  // deleting the old run. The run goes before the options it was built from. lintEnv, the trace
  // switches and theApp are not touched.
  void restart() {
    delete theDesignRun;
    theDesignRun = nullptr;
    delete theOptions;
    theOptions = nullptr;
  }
  // A design of units top > mid (twice) > leaf, a primitive used by top,
  // a second top-level module and an unused library module.
  void makeDesign(std::vector<std::string> args) {
    // The options must be in place first, since the run is constructed from them.
    applyArgs(std::move(args));
    theDesignRun = new VDesignRun(theOptions);
    VModuleDefinition* top = unit("top");
    VModuleDefinition* mid = unit("mid");
    VModuleDefinition* leaf = unit("leaf");
    VUdpDefinition* prim = new VUdpDefinition("prim", nullptr);
    VModuleDefinition* other = unit("other");
    VModuleDefinition* cell = unit("cell");
    // The cell is a library unit that nothing instantiates, so a walk over the whole design leaves
    // it out.
    cell->setLibType(LIB_FILE);
    instantiate(top, "u1", mid);
    instantiate(top, "p1", prim);
    instantiate(top, "u2", mid);
    instantiate(mid, "l1", leaf);
    // The order fixes the indices other tests use with getModules(): 0 top, 1 mid, 2 leaf, 3 prim,
    // 4 other, 5 cell. Add new units at the end.
    for (VDesignObject* u : std::vector<VDesignObject*>{top, mid, leaf, prim, other, cell}) theDesignState->addModule(u);
  }
  static VModuleDefinition* unit(const char* name) {
    VModuleDefinition* m = new VModuleDefinition(name, nullptr);
    m->setTimeUnit(-1);
    m->setTimePrecision(0);
    return m;
  }
  // Does by hand what linking a parsed design would do: the instance is bound to its child through
  // setView, not only by name. The used mark goes on the child alone, so top, other and cell do
  // not get it here.
  static void instantiate(VDesignObject* parent, const char* name, VDesignObject* child) {
    VModuleInstance* instance = new VModuleInstance(name, child->getName(), listOf({}));
    instance->setView(child);
    child->setUsed(1);
    parent->declare(instance);
  }
};

// Each expected text ends with its blank line, so the output of a walk is the plain concatenation
// of these strings in walk order.
const char kLeaf[] = "module leaf();\nendmodule // leaf\n\n";
const char kMid[] = "module mid();\nleaf l1 ();\nendmodule // mid\n\n";
const char kPrim[] = "primitive prim();\ntable\nendtable\nendprimitive // prim\n\n";
const char kTop[] = "module top();\nmid u1 ();\nprim p1 ();\nmid u2 ();\nendmodule // top\n\n";
const char kOther[] = "module other();\nendmodule // other\n\n";

}  // namespace

// Top's instances are followed in declaration order: u1 leads to mid and so first to leaf, then
// comes prim, and u2 finds mid already written. Only then is top itself written, followed by
// other, the second root.
TEST_F(LintDriverTest, FormattedDatabaseWritesEveryUnitOnceChildrenFirst) {
  makeDesign({"-L"});
  EXPECT_EQ(captureStdout(lintDesign), std::string(kLeaf) + kMid + kPrim + kTop + kOther);
  EXPECT_EQ(currentDesignUnit, nullptr);
  // The design run calls the walk a second time under -L: nothing more.
  EXPECT_EQ(captureStdout(lintDesign), "");
}

// The named module becomes the only root. With its subtree, leaf comes out before mid; with
// +no_subtree, mid stands alone although it still instantiates leaf. A name that matches no unit
// gives empty output and no message on standard output.
TEST_F(LintDriverTest, TopModuleAndNoSubtree) {
  makeDesign({"-L", "+top_module+mid"});
  EXPECT_EQ(captureStdout(lintDesign), std::string(kLeaf) + kMid);
  // A fresh design is needed because a unit is written once: a second walk over the same one would
  // print nothing.
  restart();
  makeDesign({"-L", "+top_module+mid", "+no_subtree"});
  EXPECT_EQ(captureStdout(lintDesign), kMid);
  restart();
  makeDesign({"-L", "+top_module+none"});
  EXPECT_EQ(captureStdout(lintDesign), "");
}

// Naming the cell as top module brings it into the walk, which otherwise passes it by. With -wl
// even the named library unit is skipped.
TEST_F(LintDriverTest, LibraryUnitsUnderWl) {
  makeDesign({"-L", "+top_module+cell", "-wl"});
  EXPECT_EQ(captureStdout(lintDesign), "");
  restart();
  makeDesign({"-L", "+top_module+cell"});
  EXPECT_EQ(captureStdout(lintDesign), "module cell();\nendmodule // cell\n\n");
}

// With dataBaseMode set, units are written without -L. Only the header lines are compared, which
// pins the order and the single appearance of each unit and leaves the rest of the text free.
TEST_F(LintDriverTest, DataBaseEditionWritesTooAndLintWritesNothing) {
  makeDesign({});
  theApp->dataBaseMode = 1;
  const std::string out = captureStdout(lintDesign);
  std::string headers;
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    // A last line without a newline runs to the end of the text; at then becomes size + 1 and the
    // loop stops.
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (line.rfind("module ", 0) == 0 || line.rfind("primitive ", 0) == 0) headers += line + "\n";
    at = end + 1;
  }
  EXPECT_EQ(headers, "module leaf();\nmodule mid();\nprimitive prim();\nmodule top();\nmodule other();\n") << out;
  restart();
  // Reset by hand, since restart does not touch theApp and the next walk would write units again.
  // That walk meets two roots, so W433 comes for the second and its follow-up line names top as
  // the earlier one. The unused library cell adds no further W433.
  theApp->dataBaseMode = 0;
  makeDesign({});
  // The lint itself writes no unit, only its messages.
  EXPECT_EQ(captureStdout(lintDesign),
            "(W599)  Command line, line   0: This construct is not supported by Synopsys\n"
            "(W433)  Command line, line   0: More than one top level module\n"
            "(W433)  Command line, line   0: ^--- Previous top level module (module top ( ... ) ... endmodule) at: "
            "Command line 0\n");
}

// A task is neither module nor primitive, so it is named in a message instead of being linted.
// Repeating the call with the same object is silent.
TEST_F(LintDriverTest, AUnitOfAnotherKindIsNamed) {
  makeDesign({"-L"});
  TestItem odd(KIND_TASK, "odd");
  EXPECT_EQ(captureStdout([&] { lintModule(&odd, true); }), "Illegal module type odd, 66\n");
  EXPECT_EQ(captureStdout([&] { lintModule(&odd, true); }), "");
}

// One letter can turn on several switches: p sets paths and ports, o sets loops and observability.
// Unknown characters such as + or z are skipped without ending the scan, so "zaz" still reaches
// the a that turns on everything.
TEST_F(LintDriverTest, TraceSwitchesByLetter) {
  const struct {
    const char* letters;
    std::vector<int*> on;
  } cases[] = {
      {"", {}},
      {"p", {&debugPaths, &debugPorts}},
      {"o", {&debugLoops, &debugObservability}},
      {"s+l", {&debugSets, &debugFileNames}},
      {"dcfir", {&debugNumbers, &debugClocks, &debugFeeders, &debugInstances, &debugReferences}},
      {"xyz", {}},
      {"a", traceSwitches()},
      {"zaz", traceSwitches()},
  };
  for (const auto& c : cases) {
    // Clearing first keeps the switches of one case from showing up in the next.
    for (int* flag : traceSwitches()) *flag = 0;
    setTraceSwitches(c.letters);
    for (int* flag : traceSwitches()) {
      const bool expected = std::find(c.on.begin(), c.on.end(), flag) != c.on.end();
      EXPECT_EQ(*flag, expected ? 1 : 0) << c.letters;
    }
  }
  for (int* flag : traceSwitches()) *flag = 0;
  // A null string is accepted and turns nothing on.
  setTraceSwitches(nullptr);
  for (int* flag : traceSwitches()) EXPECT_EQ(*flag, 0);
}

// The directory goes first, then everything from the first dot: "rtl/core/alu.v" and "alu.sv.bak"
// both give alu, while the dot in "a.b/alu" belongs to the directory and does not count. The
// module name is cut at a dot too, so x.v matches x.y. Case matters, and a mere prefix such as al
// for alu is no match.
TEST_F(LintDriverTest, BaseNamesOfFilesAndModules) {
  const struct {
    const char* file;
    const char* module;
    bool same;
  } cases[] = {
      {"alu.v", "alu", true},   {"rtl/core/alu.v", "alu", true}, {"alu.sv.bak", "alu", true}, {"./alu.v", "alu", true},
      {"a.b/alu", "alu", true}, {"Alu.v", "alu", false},         {"alu2.v", "alu", false},    {"alu.v", "al", false},
      {"dir/", "", true},       {"UNKNOWN_FILE", "top", false},  {"x.v", "x.y", true},
  };
  for (const auto& c : cases) EXPECT_EQ(sameBaseName(c.file, c.module), c.same) << c.file << " " << c.module;
  // The trace prints the two stems and their lengths only on a mismatch: alu has 3 characters and
  // shifter 7.
  debugFileNames = 1;
  EXPECT_EQ(captureStdout([] { sameBaseName("rtl/alu.v", "shifter"); }),
            "start1=alu, start2=shifter, len1=3, len2=7\n");
  EXPECT_EQ(captureStdout([] { sameBaseName("rtl/alu.v", "alu"); }), "");
}

// The lint of a unit enters the units below it while the upper one is still in progress, and all
// share lintEnv and currentDesignUnit. Each call must therefore put back what it found, or the
// upper unit would go on with the context of a lower one.
TEST_F(LintDriverTest, TheContextIsTheSameAfterEveryModule) {
  makeDesign({"-q"});
  VDesignObject* item = new TestItem(KIND_ALWAYS, "item");
  LintEnv before;
  before.module = theDesignState->getModules()[4];
  before.item = item;
  before.clockClass = 0;
  before.blocking = 2;
  before.mode = 3;
  before.asynchronous = 1;
  lintEnv = before;
  VDesignUnit* unitBefore = objectCast<VDesignUnit>(before.module);
  currentDesignUnit = unitBefore;
  captureStdout([] { lintModule(theDesignState->getModules()[0], true); });
  EXPECT_EQ(lintEnv.module, before.module);
  EXPECT_EQ(lintEnv.item, item);
  EXPECT_EQ(lintEnv.clockClass, 0);
  EXPECT_EQ(lintEnv.blocking, 2);
  EXPECT_EQ(lintEnv.mode, 3);
  EXPECT_EQ(lintEnv.asynchronous, 1);
  EXPECT_EQ(currentDesignUnit, unitBefore);
  // Every unit below was reached and marked.
  for (int i = 0; i < 4; ++i) {
    TessData* data = getLintData(theDesignState->getModules()[i]);
    ASSERT_NE(data, nullptr) << i;
    EXPECT_EQ(data->visited, 1) << i;
  }
  // Unit 4 is not below top. It was only the module in the saved context, and that alone must not
  // give it a record.
  EXPECT_EQ(getLintData(theDesignState->getModules()[4]), nullptr);
}

// The error mark stops the lint before a record is made and before the instances are followed, so
// mid, which is reached only through top, has no record either.
TEST_F(LintDriverTest, AUnitWithAnErrorIsLeftAlone) {
  makeDesign({"-q"});
  VDesignObject* top = theDesignState->getModules()[0];
  top->nodeInfo->reported = 1;
  captureStdout([&] { lintModule(top, true); });
  EXPECT_EQ(getLintData(top), nullptr);
  EXPECT_EQ(getLintData(theDesignState->getModules()[1]), nullptr);
}

namespace {

// A reg of the given width whose record says it is a flip-flop or a latch.
VRegDecl* storageReg(const char* name, int width, bool flipflop, bool latch) {
  VRegDecl* reg = new VRegDecl(name);
  reg->setWidthClamped(width);
  TessVariableData* data = new TessVariableData(reg);
  // The clock makes the register count as a flip-flop and the gate as a latch. With both set, its
  // width goes into both totals.
  if (flipflop) data->setFlipflopClock(new VNetDecl("clk", NET_WIRE));
  if (latch) data->setGate(1);
  setLintData(reg, data);
  return reg;
}

}  // namespace

// Leaf has 4 + 3 = 7 flip-flop bits and 2 + 3 = 5 latch bits. Mid adds its own 5 to one leaf,
// giving 12 and 5. Top has two instances of mid, so 2 * 12 = 24 and 2 * 5 = 10, although mid is
// linted only once.
TEST_F(LintDriverTest, TotalsAddEachInstanceOnce) {
  for (const bool withSubtree : {true, false}) {
    restart();
    makeDesign({"-q"});
    VDesignObject* top = theDesignState->getModules()[0];
    VDesignObject* mid = theDesignState->getModules()[1];
    VDesignObject* leaf = theDesignState->getModules()[2];
    leaf->declare(storageReg("q", 4, true, false));
    leaf->declare(storageReg("l", 2, false, true));
    leaf->declare(storageReg("both", 3, true, true));
    mid->declare(storageReg("m", 5, true, false));
    // A declaration with an error mark is not counted; its width of 100 would stand out in any
    // total.
    VRegDecl* marked = storageReg("bad", 100, true, true);
    marked->nodeInfo->reported = 1;
    mid->declare(marked);
    // Without the subtree the lint starts at mid and stops there, so the totals for all levels
    // equal mid's own: 5 and 0.
    captureStdout([&] { lintModule(withSubtree ? top : mid, withSubtree); });
    const struct {
      VDesignObject* unit;
      int flipflops, allFlipflops, latches, allLatches;
    } expected[] = {
        {leaf, 7, 7, 5, 5},
        {mid, 5, 5 + 7, 0, 5},
        {top, 0, 24, 0, 10},
    };
    for (const auto& e : expected) {
      if (!withSubtree && e.unit != mid) continue;
      TessData* data = getLintData(e.unit);
      ASSERT_NE(data, nullptr);
      EXPECT_EQ(data->getNFlipflops(), e.flipflops) << e.unit->getName();
      EXPECT_EQ(data->getNAllFlipflops(), withSubtree ? e.allFlipflops : e.flipflops) << e.unit->getName();
      EXPECT_EQ(data->getNLatches(), e.latches) << e.unit->getName();
      EXPECT_EQ(data->getNAllLatches(), withSubtree ? e.allLatches : e.latches) << e.unit->getName();
    }
    if (!withSubtree) continue;
    std::ostringstream report;
    reportModule(mid, report);
    EXPECT_NE(report.str().find("\nNumber of flipflops at this level: 5\n"
                                "Number of flipflops including all lower levels: 12\n"
                                "Number of latches at this level:   0\n"
                                "Number of latches including all lower levels: 5\n\n"),
              std::string::npos)
        << report.str();
    // Leaf has no instances, so its report leaves out the lines for lower levels.
    std::ostringstream leafReport;
    reportModule(leaf, leafReport);
    EXPECT_NE(leafReport.str().find("\nNumber of flipflops at this level: 7\nNumber of latches at this level:   5\n\n"),
              std::string::npos)
        << leafReport.str();
  }
}

// Either kind of reset without a clock brings W447. A clock silences it even when both resets are
// present, and a unit with neither clock nor reset is not reported.
TEST_F(LintDriverTest, ResetWithoutClock) {
  const struct {
    bool clock, reset, syncReset, reported;
  } cases[] = {
      {false, true, false, true},
      {false, false, true, true},
      {true, true, true, false},
      {false, false, false, false},
  };
  for (const auto& c : cases) {
    restart();
    makeDesign({});
    VDesignObject* other = theDesignState->getModules()[4];
    TessModuleData* data = new TessModuleData;
    VNetDecl* signal = new VNetDecl("s", NET_WIRE);
    if (c.clock) data->setClock({signal, 1});
    if (c.reset) data->setReset({signal, 2});
    if (c.syncReset) data->setSyncreset({signal, 1});
    // The record is attached before the lint so that the check sees these signals; the unit itself
    // declares nothing.
    setLintData(other, data);
    const std::string out = captureStdout([&] { lintModule(other, true); });
    EXPECT_EQ(out.find("(W447)") != std::string::npos, c.reported) << out;
  }
}

// The notifier has a fixed position for each kind of check, counted from 0 in the list with the
// null entry included. A setup check with 4 registers gives the list r, null, r, r, r, and the
// entry at 3 is marked. With 2 registers the list ends at 2, so nothing is marked. The nochange
// check marks none.
TEST_F(LintDriverTest, TimingCheckNotifiers) {
  const struct {
    int type;
    int arguments;
    int notifierAt;  // -1: none
  } cases[] = {
      {TC_SETUP, 4, 3},  {TC_HOLD, 4, 3},      {TC_WIDTH, 4, 3},     {TC_SKEW, 4, 3},   {TC_RECOVERY, 4, 3},
      {TC_PERIOD, 3, 2}, {TC_SETUPHOLD, 5, 4}, {TC_NOCHANGE, 5, -1}, {TC_SETUP, 2, -1},
  };
  makeDesign({});
  VDesignObject* module = theDesignState->getModules()[4];
  for (const auto& c : cases) {
    std::vector<VRegDecl*> regs;
    std::vector<VDesignObject*> args;
    for (int i = 0; i < c.arguments; ++i) {
      VRegDecl* reg = new VRegDecl("r");
      setLintData(reg, new TessVariableData(reg));
      // All registers have the same name, so only the object bound here tells them apart.
      VIdentifier* ref = id("r");
      ref->setObject(reg);
      regs.push_back(reg);
      args.push_back(ref);
    }
    // A missing argument is passed over.
    args.insert(args.begin() + 1, nullptr);
    // Kept in step with args, so that an index means the same entry in both.
    regs.insert(regs.begin() + 1, nullptr);
    VObjectList* list = new VObjectList(0);
    for (VDesignObject* a : args) list->append(a);
    VTimingCheck check(c.type, list);
    // Set beforehand to show that the check leaves the current item as it was.
    lintEnv.item = module;
    lintTimingCheck(&check, module);
    EXPECT_EQ(lintEnv.item, module);
    for (std::size_t i = 0; i < regs.size(); ++i) {
      if (!regs[i]) continue;
      const int at = static_cast<int>(i);
      EXPECT_EQ(getLintData(regs[i])->isNotifier(), at == c.notifierAt ? 1 : 0) << c.type << " " << i;
    }
  }
}

// A name of 5000 characters must come out whole, which a message buffer of small fixed size would
// not allow. Without a name the parentheses are dropped, and a port number of -1 is printed as it
// stands.
TEST_F(LintDriverTest, PortMessagesHoldLongNames) {
  makeDesign({});
  VModulePort port(nullptr, nullptr);
  placeAt(&port, "p.v", 3);
  const std::string name(5000, 'n');
  EXPECT_EQ(captureStdout([&] { reportPortMessage(&port, 287, 12, name.c_str()); }),
            "(W287)  p.v, line   3: Unconnected port:  Port # 12 (" + name + ")\n");
  EXPECT_EQ(captureStdout([&] { reportPortMessage(&port, 287, -1, nullptr); }),
            "(W287)  p.v, line   3: Unconnected port:  Port # -1\n");
}
