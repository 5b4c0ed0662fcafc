// The dump tasks on small designs: which variables the writer lists, the
// triggers that dumping on and off leave on them, the end-of-step entry of
// $dumpvars, the messages of late or early calls, and the dump file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/dump_writer.h"
#include "sim/event_queue.h"
#include "tests/unit/resolve_fixture.h"
#include "tree/design_units.h"
#include "tree/trigger.h"

namespace {

class DumpWriterTest : public ResolveTest {
 protected:
  void TearDown() override {
    closeDumpWriter();
    ResolveTest::TearDown();
  }

  // Runs module m, made of the given items, to the end of its queue; the
  // whole standard output printed meanwhile.
  std::string simulate(const std::string& items) {
    const std::string text = "module m;\n" + items + "\nendmodule\n";
    EXPECT_EQ(resolveText(text), "") << text;
    VDesignUnit* m = unit("m");
    if (!m) return "";
    return captureStdout([&] {
      m->link(m);
      m->compile();
      run().getEventQueue()->run();
    });
  }

  // The names of the dumped variables, in order.
  static std::string dumpedNames() {
    std::string names;
    if (!theDumpManager) return "<no writer>";
    for (const VDumpEntry& e : theDumpManager->entries) {
      if (!names.empty()) names += ' ';
      names += e.variable->getName();
    }
    return names;
  }

  // The dump triggers on a variable of m.
  int dumpTriggersOn(const char* name) {
    VDesignObject* d = local(unit("m"), name);
    int count = 0;
    if (VTriggerList* list = d ? d->getTriggerList() : nullptr)
      list->walk([&](VTrigger* t) { count += dynamic_cast<VDumpTrigger*>(t) != nullptr; });
    return count;
  }

  static std::string fileText(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

const char* kVariables =
    "reg [3:0] r;\nreg [7:0] mem [0:3];\ninteger i;\ntime t;\nreal x;\nevent e;\nwire w;\n"
    "parameter p = 1;\n";

TEST_F(DumpWriterTest, DumpvarsListsTheVariablesOfItsScopeOnce) {
  const std::string out = simulate(std::string(kVariables) +
                                   "initial begin $dumpvars; $dumpvars; #1 r = 1; #1 r = 2; end\n"
                                   "initial begin $dumpon; #5 $dumpall; end");
  EXPECT_EQ(messages(out), "");
  // The end of each step in which r changed ran the first $dumpvars again:
  // it added nothing and reported nothing.
  EXPECT_EQ(dumpedNames(), "r mem i t x e w");
  closeDumpWriter();
  EXPECT_EQ(fileText("verilog.dump"),
            "reg [3:0] r;\nreg [7:0] mem [0:3];\ninteger i;\ntime t;\nreal x;\nevent e;\nwire w;\n");
}

TEST_F(DumpWriterTest, DumpingOnAndOffLeavesOneTriggerOrNone) {
  simulate(
      "reg [3:0] r;\ninitial begin $dumpvars; end\n"
      "initial begin #1 $dumpon; $dumpon; #1 $dumpoff; #1 $dumpoff; #1 $dumpon; end");
  // Walk the same steps by hand, checking after each.
  ASSERT_NE(theDumpManager, nullptr);
  EXPECT_EQ(dumpTriggersOn("r"), 1);
  EXPECT_EQ(theDumpManager->dumping, 1);
  theDumpManager->startDumping();
  EXPECT_EQ(dumpTriggersOn("r"), 1);
  theDumpManager->stopDumping();
  theDumpManager->stopDumping();
  EXPECT_EQ(dumpTriggersOn("r"), 0);
  EXPECT_EQ(theDumpManager->dumping, 0);
}

TEST_F(DumpWriterTest, VariablesAddedWhileDumpingGetATrigger) {
  simulate("reg [3:0] r;\ninitial begin $dumpfile(\"d.dump\"); $dumpon; $dumpvars; end");
  EXPECT_EQ(dumpTriggersOn("r"), 1);
}

TEST_F(DumpWriterTest, MessagesOfCallsBeforeAWriterAndAfterTheFirstDump) {
  const std::string out = simulate(
      "reg r;\ninitial begin\n  $dumpall;\n  $dumpoff;\n  $dumpon;\n  $dumpflush;\n  $dumplimit(10);\n"
      "  $dumpvars;\n  $dumpfile(\"late.dump\");\n  #3 $dumpvars;\n  r = 1;\n  #1 r = 0;\nend");
  EXPECT_EQ(out,
            "(W376)  t.v, line   4: $dumpvar has not been executed: $dumpall (...)\n"
            "(W376)  t.v, line   5: $dumpvar has not been executed: $dumpoff (...)\n"
            "(W376)  t.v, line   6: $dumpvar has not been executed: $dumpon (...)\n"
            "dumpFlush called\n"
            "dumpLimit called\n"
            "(W375)  t.v, line  10: Dump has already started: $dumpfile (...)\n"
            "(W377)  t.v, line  11: $dumpvar task ignored: $dumpvars (...)\n"
            "(W378)  t.v, line   9: $dumpvar has been previously executed: $dumpvars (...)\n");
  ASSERT_NE(theDumpManager, nullptr);
  EXPECT_EQ(theDumpManager->fileName, "verilog.dump");
  EXPECT_EQ(theDumpManager->firstDumpTime, 0);
}

TEST_F(DumpWriterTest, DumpfileNamesTheFileAndDumpallWritesIt) {
  const std::string out =
      simulate("reg [1:0] a;\ninteger n;\ninitial begin $dumpfile(\"waves.dump\"); $dumpvars(1, a); $dumpall; end");
  EXPECT_EQ(out, "dumpFile called with filename=waves.dump\ndumpAll called\n");
  // Written out when the writer closes; the end of the process does the same.
  closeDumpWriter();
  EXPECT_EQ(fileText("waves.dump"), "reg [1:0] a;\ninteger n;\n");
}

TEST_F(DumpWriterTest, ADumpFileThatCannotBeMadeIsReported) {
  const std::string out = simulate("reg a;\ninitial begin\n  $dumpfile(\"no_such_dir/x.dump\");\n  $dumpall;\nend");
  EXPECT_EQ(out,
            "dumpFile called with filename=no_such_dir/x.dump\n"
            "(E146)  t.v, line   4: Unable to open file: no_such_dir/x.dump\n"
            "dumpAll called\n");
}

}  // namespace
