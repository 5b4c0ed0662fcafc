// The design run: its macros, the parser position it answers, the library
// passes and the top-level list. Design units are stand-ins here, except in
// the library passes, which the module and instance actions drive.

#include "run/design_run.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/macros.h"
#include "frontend/parser.h"
#include "frontend/text_arena.h"
#include "sim/event_queue.h"
#include "sim/system_tasks.h"
#include "tests/unit/parser_fixture.h"
#include "tree/design_object.h"
#include "tree/design_state.h"
#include "tree/object_kind.h"

namespace {

// Exercises a VDesignRun from construction through library scanning to deletion, mostly through
// the process-wide pointers it installs and the text it prints. A test builds its run with
// makeRun, then either fills the design by hand with TestUnit objects or lets run() parse scratch
// files. theDesignRun is shared between the tests and the fixture's teardown, so a test that
// deletes the run early must also null the pointer. Expected output is compared as whole strings,
// so a changed word or blank line in a report shows up here.
class TestUnit : public VDesignObject {
 public:
  // The name is kept as a bare pointer, not copied, so it must outlive the unit; the tests pass
  // string literals.
  TestUnit(int k, const char* n, int lib = 0, int used = 0)
      : VDesignObject(KIND_UNSET), name(n), libType(lib), usedFlag(used) {
    // The base is built with KIND_UNSET and the kind is written afterwards, which lets one class
    // stand for a module or a UDP.
    nodeInfo->kind = k;
  }
  // No copy is made: a caller that clones a unit gets the same object back.
  VDesignObject* clone(VDesignObject*) override { return this; }
  const char* getName() override { return name; }
  int getLibType() override { return libType; }
  int getUsed() override { return usedFlag; }
  const char* name;
  int libType;
  int usedFlag;
};

class DesignRunTest : public ParserTest {
 protected:
  // The run goes before the base fixture's objects, since it was built from theOptions. Deleting
  // null does nothing, so tests that have already deleted the run pass through here unharmed.
  void TearDown() override {
    delete theDesignRun;
    theDesignRun = nullptr;
    ParserTest::TearDown();
  }
  // applyArgs must come first because it creates the theOptions that the constructor takes. The
  // old pointer is overwritten, so a second call within one test has to be preceded by deleting
  // the earlier run.
  VDesignRun& makeRun(std::vector<std::string> args) {
    applyArgs(std::move(args));
    theDesignRun = new VDesignRun(theOptions);
    return *theDesignRun;
  }
};

TEST_F(DesignRunTest, DefinesThePredefinedAndCommandLineMacros) {
  // Construction happens inside the capture because the macro lines are printed during it. The
  // define argument splits at each plus sign into W=8, FLAG and E=, and the last two both end up
  // with empty text.
  std::string out = captureStdout([&] { makeRun({"+define+W=8+FLAG+E=", "+debug_macros"}); });
  EXPECT_EQ(out,
            "macro=W=8, macroName=W, macroDef=8\n"
            "macro=FLAG, macroName=FLAG, macroDef=\n"
            "macro=E=, macroName=E, macroDef=\n");
  MacroTable* macros = theDesignRun->getParser()->getMacroTable();
  // __ORVIK__ is in the table although the debug output above has no line for it.
  struct {
    const char* name;
    const char* text;
  } cases[] = {{"__ORVIK__", ""}, {"W", "8"}, {"FLAG", ""}, {"E", ""}};
  for (const auto& c : cases) {
    MacroDef* m = macros->find(c.name);
    ASSERT_NE(m, nullptr) << c.name;
    // The text is read by its stated length, so the check does not depend on a terminator.
    EXPECT_EQ(std::string(m->getText(), static_cast<size_t>(m->getTextLength())), c.text);
    EXPECT_EQ(m->getUsed(), 1) << c.name;
  }
}

TEST_F(DesignRunTest, OwnsTheEventQueueAndAFreshRegistry) {
  // The marker goes into a registry made before the run. Its absence afterwards shows that the run
  // installed a new registry instead of adopting the old one.
  createSystemTaskRegistry()->registerTask(new VSystemTask("$marker"));
  VDesignRun& run = makeRun({});
  VEventQ* queue = run.getEventQueue();
  ASSERT_NE(queue, nullptr);
  // Queue and scheduler are two global names for one object, so both have to be cleared when the
  // run is deleted.
  EXPECT_EQ(theEventQueue, queue);
  EXPECT_EQ(theEventScheduler, queue);
  EXPECT_EQ(queue->time, 0);
  EXPECT_EQ(queue->executedEvents, 0u);
  EXPECT_EQ(queue->firstSlot(), nullptr);
  ASSERT_NE(theSystemTaskRegistry, nullptr);
  EXPECT_EQ(theSystemTaskRegistry->lookupTask("$marker"), nullptr);
  EXPECT_EQ(theSystemTasks, theSystemTaskRegistry);
  EXPECT_NE(theSystemTasks->lookupTask("$display"), nullptr);
  // The run is deleted by hand so that the cleared globals can be checked; nulling the pointer
  // keeps TearDown from deleting it again.
  delete theDesignRun;
  theDesignRun = nullptr;
  EXPECT_EQ(theEventQueue, nullptr);
  EXPECT_EQ(theEventScheduler, nullptr);
  EXPECT_EQ(theSystemTaskRegistry, nullptr);
  EXPECT_EQ(theSystemTasks, nullptr);
}

TEST_F(DesignRunTest, MessagesWithoutAPositionTakeTheParsers) {
  makeRun({});
  const char* file = nullptr;
  int line = -1;
  ASSERT_TRUE(theDesignRun->parserPosition(file, line));
  EXPECT_STREQ(file, "Command line");
  EXPECT_EQ(line, 0);
  const std::string out = captureStdout([] { reportMessage(ERR_UNDEF_VAR, "x", nullptr, 0); });
  EXPECT_EQ(out, "(E102)  Command line, line   0: Undefined variable: x\n");
}

// The lower floors reach the run only through what it installs, and a
// message after the run names no stale position.
TEST_F(DesignRunTest, InstallsTheDesignStateAndThePositionAndTakesThemBack) {
  VDesignRun& run = makeRun({});
  EXPECT_EQ(theDesignState, &run.design());
  EXPECT_EQ(theLibraryState, &run.design());
  EXPECT_EQ(theSourcePosition, &run);
  EXPECT_EQ(theParser, run.getParser());
  delete theDesignRun;
  theDesignRun = nullptr;
  EXPECT_EQ(theDesignState, nullptr);
  EXPECT_EQ(theLibraryState, nullptr);
  EXPECT_EQ(theSourcePosition, nullptr);
  EXPECT_EQ(theParser, nullptr);
  // With no run left the fallback reads "Command-line" with a hyphen, while the parser's own
  // position reads "Command line". The spelling tells which source supplied the position.
  const std::string out = captureStdout([] { reportMessage(ERR_UNDEF_VAR, "x", nullptr, 0); });
  EXPECT_EQ(out, "(E102)  Command-line, line   0: Undefined variable: x\n");
}

TEST_F(DesignRunTest, ALibraryDirectoryOffersRegularFilesOnce) {
  writeFile("lib/m.v", "");
  writeFile("lib/m.vl", "");
  writeFile("lib/n", "");
  // This makes lib/d.v a directory, so the wanted name d matches a path that is not a regular file
  // and must not be offered.
  writeFile("lib/d.v/keep", "");
  writeFile("lib/defined", "");
  VDesignRun& run = makeRun({"-y", "lib", "+libext+.v+.vl"});
  // A unit named defined already exists when the same name is wanted, yet its file is still
  // expected in the list.
  run.design().addModule(new TestUnit(KIND_MODULE, "defined"));
  for (const char* name : {"m", "n", "d", "absent", "defined"}) run.design().addWantedModule(name);
  const std::string out = captureStdout([&] { run.scanLibraries(); });
  EXPECT_EQ(out, "Scanning -y library lib\n");
  // Files follow the order of the wanted names and, within a name, of the extensions. Both m.v and
  // m.vl are offered, not just the first match, and n is found under its bare name.
  const std::vector<std::string> expected = {"lib/m.v", "lib/m.vl", "lib/n", "lib/defined"};
  EXPECT_EQ(run.pendingFileList(), expected);
  EXPECT_EQ(run.getLoadedLibraryFiles(), expected);
  // Only the pending list is emptied. The loaded list still holds the four paths, which is why the
  // second scan offers nothing.
  run.pendingFileList().clear();
  captureStdout([&] { run.scanLibraries(); });
  EXPECT_TRUE(run.pendingFileList().empty());
}

TEST_F(DesignRunTest, WithoutLibextOnlyTheBareNameIsTried) {
  writeFile("lib/m.v", "");
  writeFile("lib/m", "");
  // The file list option also changes the scan's report, from "Scanning -y library lib" to "-y
  // lib".
  VDesignRun& run = makeRun({"-y", "lib", "+generate_file_list"});
  run.design().addWantedModule("m");
  EXPECT_EQ(captureStdout([&] { run.scanLibraries(); }), "-y lib\n");
  EXPECT_EQ(run.pendingFileList(), std::vector<std::string>{"lib/m"});
}

TEST_F(DesignRunTest, WantedModules) {
  VDesignRun& run = makeRun({});
  run.design().addWantedModule("a");
  run.design().addWantedModule("b");
  EXPECT_EQ(run.design().isWantedModule("a"), 1);
  run.design().removeWantedModule("a");
  // Removing a name that was never wanted changes nothing: b is still the one entry left.
  run.design().removeWantedModule("zz");
  EXPECT_EQ(run.design().isWantedModule("a"), 0);
  EXPECT_EQ(run.design().getWantedModules().size(), 1u);
  run.design().addModule(new TestUnit(KIND_MODULE, "u1"));
  run.design().addModule(new TestUnit(KIND_UDP, "u2"));
  EXPECT_EQ(run.design().findModule("u2")->kind(), KIND_UDP);
  EXPECT_EQ(run.design().findModule("u3"), nullptr);
  EXPECT_EQ(findDesignUnit("u1"), run.design().findModule("u1"));
}

TEST_F(DesignRunTest, WantedModulesKeepTheirOrderThroughManyRemovals) {
  VDesignRun& run = makeRun({});
  // The strings are static because bare pointers to them are handed to the design, and TearDown
  // deletes the run after the locals of this body are gone. The vector is filled completely before
  // the first pointer is taken, since growth could move the strings.
  static std::vector<std::string> names;
  names.clear();
  for (int i = 0; i < 300; ++i) names.push_back("m" + std::to_string(i));
  for (const std::string& n : names) run.design().addWantedModule(n.c_str());
  run.design().addWantedModule(names[5].c_str());  // wanted twice
  // This keeps the 100 multiples of three, m0 to m297. One removal takes one entry, so m5 loses
  // its first entry and keeps the one added last, giving 101 names with m5 at index 100.
  for (int i = 0; i < 300; ++i)
    if (i % 3 != 0) run.design().removeWantedModule(names[i].c_str());
  std::vector<const char*> left = run.design().getWantedModules();
  ASSERT_EQ(left.size(), 101u);
  for (size_t i = 0; i < 100; ++i) EXPECT_STREQ(left[i], names[3 * i].c_str());
  EXPECT_STREQ(left[100], "m5");
  EXPECT_EQ(run.design().isWantedModule("m5"), 1);
  run.design().removeWantedModule("m5");
  EXPECT_EQ(run.design().isWantedModule("m5"), 0);
  EXPECT_EQ(run.design().isWantedModule("m3"), 1);

  // The first unit of a name is the one found.
  TestUnit* first = new TestUnit(KIND_MODULE, "twice");
  run.design().addModule(first);
  run.design().addModule(new TestUnit(KIND_MODULE, "twice"));
  EXPECT_EQ(run.design().findModule("twice"), first);
}

TEST_F(DesignRunTest, TopLevelModulesAreUnusedSourceModules) {
  VDesignRun& run = makeRun({});
  run.design().addModule(new TestUnit(KIND_MODULE, "top"));
  // Each unit left out fails one condition: child is used, cell has a nonzero library type and
  // prim is a UDP. The others print in the order they were added.
  run.design().addModule(new TestUnit(KIND_MODULE, "child", 0, 1));
  run.design().addModule(new TestUnit(KIND_MODULE, "cell", 1));
  run.design().addModule(new TestUnit(KIND_UDP, "prim"));
  run.design().addModule(new TestUnit(KIND_MODULE, "second"));
  EXPECT_EQ(captureStdout([&] { run.printTopLevelModules(); }), "Top level modules:\ntop\nsecond\n\n");
}

// Library passes repeat while a pass defines a module that was wanted.
TEST_F(DesignRunTest, LibraryPassesRunWhileWantedModulesRemain) {
  writeFile("top.v", "module top;\n  mid u1 ();\nendmodule\n");
  writeFile("lib/mid.v", "module mid;\n  leaf u2 ();\n  leaf u3 ();\nendmodule\n");
  writeFile("lib/leaf.v", "module leaf;\nendmodule\n");
  writeFile("lib/other.v", "module other;\nendmodule\n");
  VDesignRun& run = makeRun({"-q", "top.v", "-y", "lib", "+libext+.v"});
  theEngine.tables = &recording.tables;
  std::vector<std::string> parsed;
  // The action fires once for each module header, so the list records which files were parsed and
  // in what order.
  VRecordingTables::onCommit = [&](const VCommit& c) {
    if (c.action == "_nameofmodule") parsed.push_back(c.file);
  };
  const std::string out = captureStdout([&] { run.run(); });
  // The first scan brings in mid, the second leaf, and the third defines nothing new, which ends
  // the loop. Although mid instantiates leaf twice, its file is parsed once, and other.v is not
  // read because nobody wants it.
  EXPECT_EQ(out,
            "\n"
            "Scanning -y library lib\n"
            "Scanning -y library lib\n"
            "Scanning -y library lib\n"
            "Top level modules:\n"
            "top\n"
            "\n");
  EXPECT_EQ(parsed, (std::vector<std::string>{"top.v", "lib/mid.v", "lib/leaf.v"}));
  EXPECT_TRUE(run.design().getWantedModules().empty());
  EXPECT_EQ(run.design().isScanningLibraries(), 0);
}

// At namespace scope the counter can be reached from a lambda that captures nothing, as the one
// given to lintPass does.
int lintCalls = 0;

// Every form that wants the lint gets one, however many ask for it.
TEST_F(DesignRunTest, TheDesignIsLintedOncePerRun) {
  const struct {
    std::vector<std::string> args;
    int calls;
  } cases[] = {
      {{"-q"}, 1},
      {{"-L"}, 1},
      {{"-L", "+tessary+report"}, 1},
      {{"-Ls", "+tessary+report"}, 1},
      {{"-.", "+tessary+report"}, 1},
      {{"-.", "+generate_file_list"}, 0},
  };
  for (const auto& c : cases) {
    // The fixture sets up once for all cases, so each one clears the previous run, then the
    // options it was built from, and resets the report mode that would otherwise carry over.
    delete theDesignRun;
    theDesignRun = nullptr;
    delete theOptions;
    theOptions = nullptr;
    theApp->reportMode = 0;
    lintCalls = 0;
    VDesignRun& run = makeRun(c.args);
    run.lintPass = [] { ++lintCalls; };
    captureStdout([&] { run.run(); });
    EXPECT_EQ(lintCalls, c.calls) << c.args.back();
  }
}

}  // namespace
