// The output tasks below what a session can show: the escapes and broken
// ends of a format text, the file table's slots, and where the monitor's
// trigger sits as monitors replace each other and are switched off and on.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/outputs.h"
#include "sim/display.h"
#include "sim/event_queue.h"
#include "sim/output_tasks.h"
#include "sim/system_tasks.h"
#include "tests/unit/tree_fixture.h"
#include "tree/expressions.h"

namespace {

// A 32-bit word argument that keeps the triggers installed on it.
class TriggerProbe : public ValueExpr {
 public:
  // The run-time value points into storage, so storage must keep its size once the constructor is
  // done; growing it could move the bytes and leave the pointer dangling.
  explicit TriggerProbe(uint32_t v) : ValueExpr(VALUE_WORD, {}) {
    storage.resize(sizeof v);
    std::memcpy(storage.data(), &v, sizeof v);
    run().value = storage.data();
    setWidthClamped(32);
  }
  // Nothing filters duplicates here, so a monitor that arms itself twice shows up as a size of 2.
  void addTrigger(VTrigger* t) override { triggers.push_back(t); }
  // Removes each copy of the trigger, and does nothing if it was not installed.
  void removeTrigger(VTrigger* t) override {
    triggers.erase(std::remove(triggers.begin(), triggers.end(), t), triggers.end());
  }
  std::vector<VTrigger*> triggers;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

class SimOutputTasksTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    registry = createSystemTaskRegistry();
    installEventQueue(&eventQueue);
  }
  void TearDown() override {
    // The mask has all 32 bits set, so the files a test left open are closed and the next test
    // finds every slot free.
    closeFileSlots(~uint32_t{0});
    installEventQueue(nullptr);
    deleteSystemTaskRegistry();
    TreeTest::TearDown();
  }

  VSystemTaskEnableStatement* call(const char* name, std::initializer_list<VDesignObject*> args) {
    VSystemTaskEnableStatement* s = new VSystemTaskEnableStatement(name, listOf(args));
    // The tests execute statements directly, so the task is looked up by hand. The registry from
    // SetUp must exist by then. A null entry in args stands for an empty argument.
    s->task = registry->lookupTask(name);
    return s;
  }
  // One step of the queue: its events, then the end-of-step list.
  std::string step() {
    // The event is a local of this function, so exec has to be done with it before the function
    // returns. It gives the step something to run even when the test has queued only end-of-step
    // work.
    VEvent event;
    eventQueue.add(&event);
    eventQueue.running = 1;
    testing::internal::CaptureStdout();
    eventQueue.exec();
    return testing::internal::GetCapturedStdout();
  }
  // skipFirst leaves out the first argument, as the file variants need for their descriptor;
  // newline adds the line end that separates the display tasks from the write tasks.
  static std::string formatted(VSystemTaskEnableStatement* s, bool skipFirst, bool newline) {
    std::ostringstream os;
    formatArguments(os, s, 1, skipFirst, newline);
    return os.str();
  }

  VSystemTaskRegistry* registry = nullptr;
  VEventQ eventQueue;
};

TEST_F(SimOutputTasksTest, FormatTextEscapesAndBrokenEnds) {
  // The texts are what the formatter sees after C++ has read the literals. The third is \q\\\% and
  // prints q\%: an unknown escape gives its character, a doubled backslash gives one, and an
  // escaped percent sign starts no directive.
  struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"a\\tb", "a\tb"},
      {"a\\nb", "a\nb"},
      {"\\q\\\\\\%", "q\\%"},
      {"100%%", "100%"},
      {"ends in a backslash\\", "ends in a backslash"},
      {"ends in %", "ends in "},
      {"ends in %0", "ends in "},
      {"no argument left [%d][%h][%c][%s]", "no argument left [][][][]"},
      {"unknown [%q][%0f][%0c][%0m][%0%]", "unknown [][][][][]"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(formatted(call("$display", {new VStringConst(k.text)}), false, false), k.printed) << k.text;
}

TEST_F(SimOutputTasksTest, ArgumentsAreTakenFromOneCursor) {
  // The skipped descriptor is neither printed nor consumed by a directive.
  VSystemTaskEnableStatement* s = call("$fdisplay", {wordExpr(1), new VStringConst("[%0d]"), wordExpr(7), nullptr,
                                                     new VStringConst("%c"), wordExpr(0x4142)});
  // The descriptor 1 is dropped, [%0d] takes 7, the empty argument prints one blank, and %c takes
  // 0x4142 and prints its low byte 0x42, a B.
  EXPECT_EQ(formatted(s, true, true), "[7] B\n");
  // Without the skip, the descriptor is printed like any value that no directive has claimed,
  // padded on the left.
  EXPECT_EQ(formatted(s, false, false), "          1[7] B");
  // A directive that meets an empty argument consumes it and prints nothing.
  EXPECT_EQ(formatted(call("$display", {new VStringConst("<%d>"), nullptr, wordExpr(2)}), false, false),
            "<>          2");
}

class SimFileTableTest : public SimOutputTasksTest {
 protected:
  void SetUp() override {
    SimOutputTasksTest::SetUp();
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/tessary-fopen-XXXXXX";
    dir = mkdtemp(pattern);
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    // The base class closes the open files first. The process then leaves the directory, so that
    // it is not the current one when it is removed.
    SimOutputTasksTest::TearDown();
    ASSERT_EQ(chdir("/"), 0);
    const std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
  }
  std::string dir;
};

TEST_F(SimFileTableTest, SlotsAreTakenLowestFirstAndOnlyByOpenFiles) {
  // The descriptor is a bit mask: slot n is answered as 1 << n, so the first slot gives 1. Zero
  // has no bit set and reports a failure.
  EXPECT_EQ(openFileSlot("a.txt"), 1u);
  EXPECT_EQ(openFileSlot("missing/b.txt"), 0u);
  EXPECT_EQ(fileInSlot(1), nullptr);
  EXPECT_EQ(openFileSlot("."), 0u);
  EXPECT_EQ(openFileSlot(nullptr), 0u);
  EXPECT_EQ(openFileSlot("c.txt"), 2u);
  // Slots 0 and 1 are taken by now, so the loop fills the rest. The same name may be open in many
  // slots at once.
  for (int slot = 2; slot < FILE_SLOTS; ++slot) ASSERT_EQ(openFileSlot("c.txt"), uint32_t{1} << slot);
  EXPECT_EQ(openFileSlot("full.txt"), 0u);
  // The file was not created, so a full table is noticed before the file is opened.
  EXPECT_NE(access("full.txt", F_OK), 0);
  // Bits of empty slots are passed over; freed slots are taken again.
  closeFileSlots(0x12u | 0x40000000u);
  EXPECT_EQ(fileInSlot(1), nullptr);
  EXPECT_EQ(fileInSlot(4), nullptr);
  EXPECT_NE(fileInSlot(2), nullptr);
  // 0x12 has bits 1 and 4, whose slots are already empty, so the second call changes nothing. The
  // opens that follow get 2 and 16, and then the freed bit 30, 0x40000000.
  closeFileSlots(0x12u);
  EXPECT_EQ(openFileSlot("d.txt"), 2u);
  EXPECT_EQ(openFileSlot("e.txt"), 16u);
  EXPECT_EQ(openFileSlot("f.txt"), 0x40000000u);
}

TEST_F(SimFileTableTest, FileVariantsWriteToEverySelectedFile) {
  const uint32_t first = openFileSlot("first.txt");
  const uint32_t second = openFileSlot("second.txt");
  const uint32_t third = openFileSlot("third.txt");
  ASSERT_EQ(first | second | third, 7u);
  // 5 | 8 selects slots 0, 2 and 3. Slot 3 holds no file and is passed over without an error.
  VSystemTaskEnableStatement* both = call("$fdisplay", {wordExpr(5 | 8), new VStringConst("to %0d"), wordExpr(13)});
  both->task->execute(both);
  VSystemTaskEnableStatement* write = call("$fwriteh", {wordExpr(2), typed(wordExpr(255), VALUE_WORD, 32)});
  write->task->execute(write);
  // Each print is written out at once, before the file is closed.
  EXPECT_EQ(readAll("first.txt"), "to 13\n");
  EXPECT_EQ(readAll("second.txt"), "000000ff");
  EXPECT_EQ(readAll("third.txt"), "to 13\n");
  VSystemTaskEnableStatement* close = call("$fclose", {wordExpr(2)});
  close->task->execute(close);
  EXPECT_EQ(fileInSlot(1), nullptr);
  // Slot 1 is closed now, so this write goes nowhere and the file keeps its content.
  write->task->execute(write);
  EXPECT_EQ(readAll("second.txt"), "000000ff");
}

TEST_F(SimOutputTasksTest, FopenAnswersTheDescriptorInItsResult) {
  VSystemFunction* fopen = registry->lookupFunction("$fopen");
  ASSERT_NE(fopen, nullptr);
  VSysFunctionCall* missing = new VSysFunctionCall("$fopen", listOf({new VStringConst("/no/such/dir/x")}));
  // The odd starting value shows that evaluate really stores a 0 and does not just leave the
  // result alone.
  uint32_t result = 99;
  fopen->evaluate(missing, &result);
  EXPECT_EQ(result, 0u);
  VSysFunctionCall* none = new VSysFunctionCall("$fopen", nullptr);
  result = 99;
  fopen->evaluate(none, &result);
  EXPECT_EQ(result, 0u);
}

TEST_F(SimOutputTasksTest, TheMonitorTriggerSitsOnTheActiveMonitorOnly) {
  TriggerProbe* a = new TriggerProbe(1);
  TriggerProbe* b = new TriggerProbe(2);
  TriggerProbe* c = new TriggerProbe(42);
  // The empty argument between a and b must be stepped over when the trigger is installed.
  VSystemTaskEnableStatement* first = call("$monitor", {new VStringConst("%d %d"), a, nullptr, b});
  VSystemTaskEnableStatement* second = call("$monitorh", {c});
  VSystemTaskEnableStatement* off = call("$monitoroff", {});
  VSystemTaskEnableStatement* on = call("$monitoron", {});

  // Switches without a monitor do nothing.
  on->task->execute(on);
  off->task->execute(off);
  EXPECT_EQ(registry->activeMonitor, nullptr);

  first->task->execute(first);
  EXPECT_EQ(registry->activeMonitor, first);
  ASSERT_EQ(a->triggers.size(), 1u);
  // Both arguments hold the same trigger object, so a change of either one leads to the same
  // print.
  EXPECT_EQ(b->triggers, a->triggers);
  EXPECT_FALSE(eventQueue.endOfStepEmpty());
  // Executed again, it is armed once.
  first->task->execute(first);
  EXPECT_EQ(a->triggers.size(), 1u);

  off->task->execute(off);
  EXPECT_TRUE(a->triggers.empty());
  EXPECT_TRUE(b->triggers.empty());
  // Switching off removes the trigger but keeps the active monitor, which is how $monitoron knows
  // what to arm again.
  EXPECT_EQ(registry->activeMonitor, first);
  on->task->execute(on);
  on->task->execute(on);
  EXPECT_EQ(a->triggers.size(), 1u);

  second->task->execute(second);
  EXPECT_EQ(registry->activeMonitor, second);
  EXPECT_TRUE(a->triggers.empty());
  EXPECT_TRUE(b->triggers.empty());
  EXPECT_EQ(c->triggers.size(), 1u);

  // The replaced monitor, still queued for this step, prints nothing.
  EXPECT_EQ(step(), "0000002a\n");
  // No argument changed since the last step, so nothing is queued and nothing is printed.
  EXPECT_EQ(step(), "");

  // Changes of an argument queue one print for the end of the step.
  c->triggers[0]->fire();
  // Two changes within one step still give a single line, since the print waits for the end of the
  // step.
  c->triggers[0]->fire();
  EXPECT_EQ(step(), "0000002a\n");
  off->task->execute(off);
  EXPECT_TRUE(c->triggers.empty());
  EXPECT_EQ(step(), "");
}
