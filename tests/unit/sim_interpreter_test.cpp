// The statement interpreter on small designs: each one is resolved, linked
// and compiled as the run does it, its processes run on the event queue to
// the end, and the values its variables end with are compared.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "sim/event_queue.h"
#include "sim/interactive.h"
#include "tests/unit/resolve_fixture.h"
#include "tree/design_units.h"
#include "tree/statements.h"

namespace {

// Each test hands a module m to simulate() and then reads the variables by name. The design and
// its queue belong to the run of the base fixture, so values can be read after the simulation
// until TearDown.
class SimInterpreterTest : public ResolveTest {
 protected:
  // Runs module m to the end of its queue; the text printed meanwhile.
  std::string simulate(const std::string& text) {
    // An EXPECT, because a function that returns a value cannot use ASSERT. After a failed resolve
    // the work goes on if m exists; without m the result is an empty string.
    EXPECT_EQ(resolveText(text), "") << text;
    VDesignUnit* m = unit("m");
    if (!m) return "";
    return captureStdout([&] {
      // The order is fixed: names are linked before the module is compiled, and both come before
      // the queue runs. What linking and compiling print is captured along with the output of the
      // run.
      m->link(m);
      m->compile();
      VEventQ* queue = run().getEventQueue();
      queue->run();
    });
  }
  VEventQ& queue() { return *run().getEventQueue(); }

  // A variable's value: decimal when every bit is known, else its bits with
  // x and z, most significant first.
  std::string value(const char* name) {
    // The lookup starts in m, so a variable of a task or a named block is not reached by its plain
    // name.
    VDesignObject* d = local(unit("m"), name);
    if (!d) return "<none>";
    return valueAt(d->getCurrentAddress(), d->getValueType(), d->getWidth());
  }

  // The word of a memory at an element of its storage (0 is the word the
  // left address names), read straight from the storage.
  std::string word(const char* name, int element) {
    VDesignObject* d = local(unit("m"), name);
    if (!d) return "<none>";
    const unsigned char* storage = static_cast<const unsigned char*>(d->getMemoryAddress());
    if (!storage) return "<no value>";
    // The elements lie one after the other, each as large as a value buffer for one word, so
    // element 2 starts at twice that size. There is no range check: the caller must pass an
    // element the memory has.
    const int bytes = valueBufferBytes(d->getValueType(), d->getWidth());
    return valueAt(storage + element * bytes, d->getValueType(), d->getWidth());
  }

  // Brings each storage form to one byte per bit, least significant first, coded 0, 1, 2 for x and
  // 3 for z, and then makes the text from those bytes. A VALUE_WORD returns early, because it has
  // no unknown bits and is shown as a signed number.
  static std::string valueAt(const void* p, int type, int width) {
    if (!p) return "<no value>";
    std::vector<unsigned char> bits(static_cast<size_t>(width), 0);
    switch (type) {
      case VALUE_WORD: {
        uint32_t w;
        // Copied rather than read through a cast pointer, so the storage needs no particular
        // alignment.
        std::memcpy(&w, p, sizeof w);
        return std::to_string(static_cast<int32_t>(w));
      }
      case VALUE_BIT:
        bits[0] = *static_cast<const unsigned char*>(p);
        break;
      case VALUE_PACKED: {
        uint32_t pair[2];
        std::memcpy(pair, p, sizeof pair);
        // The first word holds the low bit of each code and the second the high bit. With width 2,
        // words 1 and 3 give code 3 for bit 0 and code 2 for bit 1, which prints as "xz". Each
        // word has 32 bits, so this form cannot be wider than that.
        for (int i = 0; i < width; ++i) bits[static_cast<size_t>(i)] = ((pair[0] >> i) & 1) | (((pair[1] >> i) & 1) << 1);
        break;
      }
      case VALUE_BYTES:
        std::memcpy(bits.data(), p, static_cast<size_t>(width));
        break;
      default:
        // A form not handled here, such as a real, yields a text that no expected value equals, so
        // the comparison fails visibly.
        return "<type>";
    }
    uint64_t v = 0;
    std::string text;
    bool known = true;
    // Runs from the top bit down so that the text reads most significant first. The number is
    // built alongside it, and the choice between the two is made once all bits have been seen.
    for (int i = width - 1; i >= 0; --i) {
      const unsigned char b = bits[static_cast<size_t>(i)];
      text += "01xz"[b & 3];
      if (b > 1) known = false;
      // The limit keeps the shift within the 64 bits of v; for a wider value the decimal covers
      // the low 64 bits. For the bits of 90 (01011010) the sum is 64 + 16 + 8 + 2.
      if (i < 64 && b == 1) v |= uint64_t{1} << i;
    }
    return known ? std::to_string(v) : text;
  }
};

// One row of the table below. The expected text has the form value() gives: "20" for known bits,
// "xxxxxxxx" for an 8-bit reg that was not written.
struct Case {
  const char* what;
  const char* body;  // module items after the declarations
  const char* variable;
  const char* expected;
};

// Shared by all the small modules. The regs start as x, which several rows rely on: an untouched a
// serves as the unknown condition or address, and the first change of clk from x to 1 counts as a
// posedge. The range of w descends, so its address 3 is the first element in storage.
const char* kDeclarations =
    "  reg [7:0] a, b, c, x, y;\n  reg [3:0] r, s;\n  reg clk, go;\n  integer i, n;\n  event e;\n"
    "  reg [7:0] mem [0:3];\n  integer w [3:0];\n";

// Each row is a design of its own and checks one variable, so a body with two results worth
// checking appears twice. In the two rows that disable a fork from a branch, n becomes 1 at #1,
// and the disable at #2 stops the branches that would add 10 and 100. Disabling the fork goes on
// with n + 1000, giving 1001; disabling the block around it skips that statement too and goes on
// with n + 5, giving 6.
TEST_F(SimInterpreterTest, StatementsLeaveTheValuesTheyCompute) {
  // The rows on non-blocking targets change the index after the statement, so a late lookup shows.
  // For r[i] <= 1 with i at 0 and then 2, bits 0 and 2 are set, which is 5. For {r[i], s[i]} <=
  // 2'b11 with i at 1, r is 2; had i been read at the update, when it is 2, r would be 4.
  const Case cases[] = {
      {"if without else, false", "initial begin a = 0; b = 1; if (a) b = 2; end", "b", "1"},
      {"if-else", "initial begin a = 0; if (a) b = 1; else b = 2; end", "b", "2"},
      {"if on an unknown", "initial begin if (a) b = 1; else b = 2; end", "b", "2"},
      {"case, second item of a clause", "initial begin a = 3; case (a) 1: b = 10; 2, 3: b = 20; default: b = 30; endcase end",
       "b", "20"},
      {"case default", "initial begin a = 9; case (a) 1: b = 10; default: b = 30; endcase end", "b", "30"},
      {"case without match or default", "initial begin b = 5; a = 9; case (a) 1: b = 10; endcase end", "b", "5"},
      {"case compares x exactly", "initial begin r = 4'b1x10; case (r) 4'b1010: b = 1; 4'b1x10: b = 2; endcase end", "b",
       "2"},
      {"casez: z item bits match anything",
       "initial begin r = 4'b1010; casez (r) 4'b1z1z: b = 1; default: b = 2; endcase end", "b", "1"},
      {"casez: an x case bit does not match a 0 item bit",
       "initial begin r = 4'b1x10; casez (r) 4'b1010: b = 1; default: b = 2; endcase end", "b", "2"},
      {"casez: a z case bit matches a z item bit",
       "initial begin r = 4'bz010; casez (r) 4'bz010: b = 1; default: b = 2; endcase end", "b", "1"},
      {"casex: an x case bit matches only an x item bit",
       "initial begin r = 4'b1x10; casex (r) 4'b1010: b = 1; 4'b1x10: b = 2; default: b = 3; endcase end", "b", "2"},
      {"casex: x item bits match anything",
       "initial begin r = 4'b1z10; casex (r) 4'b1x1x: b = 1; default: b = 2; endcase end", "b", "1"},
      {"casex: a z case bit does not match a 0 item bit",
       "initial begin r = 4'bz010; casex (r) 4'b0010: b = 1; default: b = 2; endcase end", "b", "2"},
      {"repeat 3", "initial begin b = 0; repeat (3) b = b + 1; end", "b", "3"},
      {"repeat 0 skips the body", "initial begin b = 0; repeat (0) b = b + 1; end", "b", "0"},
      {"a negative repeat count skips the body", "initial begin b = 0; n = -1; repeat (n) b = b + 1; end", "b", "0"},
      {"repeat is ready again after it ran",
       "initial begin b = 0; for (i = 0; i < 2; i = i + 1) repeat (3) b = b + 1; end", "b", "6"},
      {"while", "initial begin b = 0; while (b < 5) b = b + 1; end", "b", "5"},
      {"for", "initial begin b = 0; for (i = 0; i < 4; i = i + 1) b = b + i; end", "b", "6"},
      {"nested for loops", "initial begin b = 0; for (i = 0; i < 3; i = i + 1) for (n = 0; n < 4; n = n + 1) b = b + 1; end",
       "b", "12"},
      {"forever left by disable", "initial begin : blk b = 0; forever begin b = b + 1; if (b == 7) disable blk; end end", "b",
       "7"},
      {"disable of the enclosing block goes on behind it",
       "initial begin begin : inner b = 1; disable inner; b = 2; end c = 3; end", "b", "1"},
      {"... and the statement behind it runs",
       "initial begin begin : inner b = 1; disable inner; b = 2; end c = 3; end", "c", "3"},
      {"disable of a block with nothing behind it ends the thread",
       "initial begin : blk b = 1; disable blk; b = 2; end", "b", "1"},
      {"disable from another thread", "initial begin begin : blk #10 b = 1; end c = 2; end\n  initial #5 disable blk;", "b",
       "xxxxxxxx"},
      {"... resumes the thread behind the block",
       "initial begin begin : blk #10 b = 1; end c = 2; end\n  initial #5 disable blk;", "c", "2"},
      {"event control on a posedge",
       "initial begin n = 0; #1 clk = 1; #1 clk = 0; #1 clk = 1; #1 clk = 0; end\n  always @(posedge clk) n = n + 1;", "n",
       "2"},
      {"event control on a negedge",
       "initial begin n = 0; clk = 0; #1 clk = 1; #1 clk = 0; #1 clk = 1; #1 clk = 0; end\n"
       "  always @(negedge clk) n = n + 1;",
       "n", "2"},
      {"event control on any change", "initial begin n = 0; #1 a = 1; #1 a = 2; #1 a = 2; #1 a = 3; end\n"
       "  always @(a) n = n + 1;",
       "n", "3"},
      {"edges while nobody waits do not count",
       "initial begin n = 0; clk = 0; #1 clk = 1; #1 clk = 0; #1 clk = 1; end\n"
       "  initial begin #2 @(posedge clk) n = n + 1; end",
       "n", "1"},
      {"or of edges", "initial begin n = 0; clk = 0; go = 0; #1 clk = 1; #1 go = 1; end\n"
       "  always @(posedge clk or posedge go) n = n + 1;",
       "n", "2"},
      {"named event", "initial begin @e b = 9; end\n  initial #2 -> e;", "b", "9"},
      {"wait on a condition", "initial begin go = 0; wait (go) b = 5; end\n  initial #3 go = 1;", "b", "5"},
      {"wait that holds at once", "initial begin go = 1; wait (go) b = 6; end", "b", "6"},
      {"fork resumes after the last branch", "initial begin fork #5 x = 1; #10 x = 2; #3 x = 3; join y = x; end", "y",
       "2"},
      {"an empty fork continues at once", "initial begin fork join b = 4; end", "b", "4"},
      {"named fork", "initial begin fork : f #2 x = 1; #4 x = 5; join y = x; end", "y", "5"},
      {"disable of a named fork from one of its branches",
       "initial begin n = 0; fork : f #1 n = n + 1; begin #2 disable f; n = n + 10; end #3 n = n + 100; join\n"
       "  n = n + 1000; end",
       "n", "1001"},
      {"disable of a block from a fork branch inside it",
       "initial begin n = 0; begin : blk fork #1 n = n + 1; begin #2 disable blk; n = n + 10; end #3 n = n + 100; join\n"
       "  n = n + 1000; end n = n + 5; end",
       "n", "6"},
      {"disable of a named fork stops its branches",
       "initial begin fork : f #2 x = 1; #4 x = 5; join y = 7; end\n  initial #3 disable f;", "x", "1"},
      {"... and goes on behind it", "initial begin fork : f #2 x = 1; #4 x = 5; join y = 7; end\n  initial #3 disable f;",
       "y", "7"},
      {"task with input and output",
       "task t; input [7:0] ti; output [7:0] o; begin #1 o = ti + 1; end endtask\n  initial t(4, b);", "b", "5"},
      {"task called twice in a row",
       "task t; input [7:0] ti; output [7:0] o; o = ti * 2; endtask\n  initial begin t(3, b); t(b, c); end", "c", "12"},
      {"disable of a task from within ends it",
       "task t; output [7:0] o; begin o = 1; disable t; o = 2; end endtask\n  initial begin t(b); c = 4; end", "c", "4"},
      {"blocking assignment", "initial begin a = 1; b = a; a = 2; end", "b", "1"},
      {"non-blocking update comes after the slot's events", "initial begin a = 1; a <= 2; b = a; end", "b", "1"},
      {"... and is made", "initial begin a = 1; a <= 2; b = a; end", "a", "2"},
      {"two non-blocking updates of one variable in a step: the last wins", "initial begin a <= 1; a <= 2; end", "a", "2"},
      {"one non-blocking statement run several times in a step",
       "initial begin r = 0; for (i = 0; i < 4; i = i + 1) r[i] <= 1; end", "r", "15"},
      {"the target index is taken when the statement runs",
       "initial begin r = 0; i = 0; r[i] <= 1; i = 2; r[i] <= 1; end", "r", "5"},
      {"the indexes of selects in a concatenation target are taken when the statement runs",
       "initial begin r = 0; s = 0; i = 1; {r[i], s[i]} <= 2'b11; i = 2; end", "r", "2"},
      {"... for each select of the target", "initial begin r = 0; s = 0; i = 1; {r[i], s[i + 1]} <= 2'b11; i = 0; end",
       "s", "4"},
      {"... also after a delay", "initial begin r = 0; i = 0; {s, r[i]} <= #2 5'b1; i = 3; end", "r", "1"},
      {"... and for a memory word", "initial begin i = 1; {mem[i], a} <= 16'h0506; i = 2; #1 b = mem[1]; end", "b", "5"},
      {"a non-blocking target index with an event control is taken when the statement runs",
       "initial begin r = 0; go = 0; i = 0; r[i] <= @(posedge go) 1; i = 3; #1 go = 1; end", "r", "1"},
      {"a memory word written and read back", "initial begin i = 2; mem[i] = 8'h5a; b = mem[2]; end", "b", "90"},
      {"an integer array with a descending range", "initial begin w[3] = -5; i = 0; w[i] = w[3] * 2; n = w[0]; end", "n",
       "-10"},
      {"an address out of range writes nothing and reads x", "initial begin i = 4; mem[i] = 3; b = mem[i]; end", "b",
       "xxxxxxxx"},
      {"an unknown address writes nothing", "initial begin mem[0] = 1; mem[a] = 3; b = mem[0]; end", "b", "1"},
      {"a non-blocking word write takes its address when it runs",
       "initial begin i = 1; mem[i] <= 4; i = 2; mem[i] <= 6; #1 b = mem[1]; c = mem[2]; end", "b", "4"},
      {"... each write its own", "initial begin i = 1; mem[i] <= 4; i = 2; mem[i] <= 6; #1 b = mem[1]; c = mem[2]; end",
       "c", "6"},
      {"words in a concatenation target", "initial begin {mem[0], mem[1]} = 16'h1234; b = mem[0]; c = mem[1]; end", "c",
       "52"},
      {"a task output into a memory word",
       "task t; output [7:0] o; o = 9; endtask\n  initial begin i = 3; t(mem[i]); b = mem[3]; end", "b", "9"},
      {"an event control on a memory word", "initial #1 mem[1] = 3;\n  initial @(mem[1]) b = mem[1] + 1;", "b", "4"},
      {"intra-assignment delay samples first",
       "initial begin a = 1; b = #5 a; c = b; end\n  initial #2 a = 3;", "c", "1"},
      {"non-blocking with a delay samples first", "initial begin a = 1; b <= #5 a; a = 7; end", "b", "1"},
      {"non-blocking with delays, each its own update",
       "initial begin b <= #5 1; b <= #2 2; #3 c = b; end", "c", "2"},
      {"intra-assignment event control",
       "initial begin a = 4; clk = 0; b = @(posedge clk) a; c = b; end\n  initial begin #1 a = 6; #1 clk = 1; end", "c", "4"},
      {"intra-assignment repeat count waits for that many events",
       "initial begin clk = 0; a = 4; b = repeat (3) @(posedge clk) a; c = n; end\n"
       "  initial begin n = 0; repeat (5) begin #1 clk = 1; n = n + 1; #1 clk = 0; end end",
       "c", "3"},
      {"#0 runs after the events already queued", "initial begin a = 1; #0 b = a; end\n  initial a = 2;", "b", "2"},
      {"force holds a value over assignments",
       "initial begin a = 1; force a = 5; a = 2; b = a; release a; a = 3; c = a; end", "b", "5"},
      {"... until release", "initial begin a = 1; force a = 5; a = 2; b = a; release a; a = 3; c = a; end", "c", "3"},
      {"a forced value follows its expression",
       "initial begin x = 1; force a = x + 1; x = 5; #1 b = a; release a; end", "b", "6"},
      {"procedural assign and deassign", "initial begin assign a = 8; a = 1; b = a; deassign a; a = 2; c = a; end", "b",
       "8"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The fixture is taken down and set up by hand so that every row gets a fresh run: module m
    // could not be defined again beside the old one, and time and queue start anew. The pair also
    // keeps the calls balanced with the SetUp before the test and the TearDown after it.
    TearDown();
    SetUp();
    const std::string text = std::string("module m;\n") + kDeclarations + "  " + k.body + "\nendmodule\n";
    const std::string out = simulate(text);
    // An EXPECT, so that the remaining rows still run. The module text and whatever was printed go
    // into the failure message.
    EXPECT_EQ(value(k.variable), k.expected) << text << out;
  }
}

TEST_F(SimInterpreterTest, AMemoryWordIsWrittenIntoTheMemorysStorage) {
  // Covers a blocking write, a non-blocking write and a memory with a descending range. The words
  // are read from the storage itself, because reading them back through the interpreter would hide
  // an address mapped wrongly in both directions.
  simulate(std::string("module m;\n") + kDeclarations +
           "  initial begin i = 2; mem[i] = 8'h5a; mem[i - 1] <= 8'b1x0z0000; w[2] = 7; end\nendmodule\n");
  // 8'h5a is 5 * 16 + 10 = 90.
  EXPECT_EQ(word("mem", 2), "90");
  EXPECT_EQ(word("mem", 1), "1x0z0000");
  // No statement writes this word, so a write that strayed into a neighbouring element would show
  // here.
  EXPECT_EQ(word("mem", 0), "xxxxxxxx");
  // w is declared [3:0]: address 2 is the second element.
  EXPECT_EQ(word("w", 1), "7");
}

TEST_F(SimInterpreterTest, TimeAdvancesToTheLastDelay) {
  // Without a timescale directive the module's unit (code -1) is ten queue
  // units at the finest precision 0.
  simulate(std::string("module m;\n") + kDeclarations + "  initial begin #5 a = 1; #7 b = 2; end\nendmodule\n");
  // The delays add up to 5 + 7 = 12 units, and 12 * 10 = 120.
  EXPECT_EQ(queue().time, 120);
  EXPECT_EQ(value("b"), "2");
}

TEST_F(SimInterpreterTest, ForkJoinResumesInTheStepOfTheLastBranch) {
  // The longer branch and the second process both wait for #10 and so share a slot. The first #0
  // and the second each go behind what is queued at that moment, which gives the parent time to
  // resume and set y before s reads it.
  simulate(std::string("module m;\n") + kDeclarations +
           "  initial begin fork #5 x = 1; #10 x = 2; join y = 1; end\n"
           "  initial begin #10 c = y; #0 #0 s = y; end\nendmodule\n");
  // The parent resumes behind the branch that finished at 10, in that step:
  // after what was queued before the branch finished, before what came later.
  EXPECT_EQ(value("c"), "xxxxxxxx");
  // Two zero delays later y has been set, though the time has not moved: the queue still ends at
  // 10 * 10 = 100.
  EXPECT_EQ(value("s"), "1");
  EXPECT_EQ(queue().time, 100);
}

TEST_F(SimInterpreterTest, ATaskEnteredWhileActiveRestartsForTheNewCaller) {
  // The first call waits inside t until 5. At 1 the second call enters the same task, overwrites
  // ti with 2 and starts the delay again, so a is set once, at 6, and the new caller goes on from
  // there.
  const std::string out = simulate(std::string("module m;\n") + kDeclarations +
                                   "  task t; input [7:0] ti; begin #5 a = ti; end endtask\n"
                                   "  initial begin t(1); b = 1; end\n  initial begin #1 t(2); c = 2; end\nendmodule\n");
  EXPECT_EQ(out, "Task t already active\n");
  EXPECT_EQ(value("a"), "2");
  EXPECT_EQ(value("c"), "2");
  // The first caller is not resumed.
  EXPECT_EQ(value("b"), "xxxxxxxx");
}

TEST_F(SimInterpreterTest, ACounterOnTheEdgesOfAClock) {
  // The clock starts at 0 and is inverted 2000 times; every second change is a rise, which makes
  // 1000. The register a is 8 bits wide and wraps on the way, so n, an integer, is the one
  // compared.
  const std::string text = std::string("module m;\n") + kDeclarations +
                           "  initial begin clk = 0; n = 0; repeat (2000) #1 clk = ~clk; end\n"
                           "  always @(posedge clk) begin n <= n + 1; a <= a + 1; end\nendmodule\n";
  simulate(text);
  EXPECT_EQ(value("n"), "1000");
}

}  // namespace


namespace {

TEST_F(SimInterpreterTest, ACommandShowsAStarUntilItHasFinished) {
  // The history may already hold commands from earlier in the process, so the test counts from its
  // present size instead of assuming it is empty.
  const size_t before = commandHistory().size();
  EXPECT_EQ(build("InteractiveMode\nbegin : b #5 ; end\n$stop;\n", "session.v"), "");
  // An ASSERT, because the entries at before and before + 1 are read below.
  ASSERT_EQ(commandHistory().size(), before + 2);
  // Prints the command afresh at each call, so the same command can be seen first with its star
  // and later without it.
  auto text = [](VInteractiveCommand* c) {
    std::ostringstream os;
    c->printOn(os);
    return os.str();
  };
  VInteractiveCommand* waiting = commandHistory()[before];
  EXPECT_EQ(text(waiting).substr(0, 2), "* ");
  EXPECT_NE(text(waiting).find("begin"), std::string::npos);
  // The $stop command finished when it ran; its stop comes at the end of
  // the first step, the one that runs past the delay.
  EXPECT_EQ(text(commandHistory()[before + 1]).substr(0, 2), "  ");
  // The block waits 5 units of ten queue units each, so the step ends at time 50. The stop that
  // was already requested is reported after that step, when the block has finished as well.
  EXPECT_EQ(captureStdout([&] { stepSimulation(run().getEventQueue()); }), "$stop at simulation time 50\n");
  EXPECT_EQ(text(waiting).substr(0, 2), "  ");
  // Nothing is left to run, so the block finished in that one step and the stop left no event
  // behind.
  EXPECT_EQ(run().getEventQueue()->firstSlot(), nullptr);
  EXPECT_EQ(run().getEventQueue()->running, 0);
}

TEST_F(SimInterpreterTest, WithoutOwnErrorsACommandRunsAfterEarlierErrors) {
  const size_t before = commandHistory().size();
  const std::string out = build("InteractiveMode\nnothing_here;\nbegin : b reg r; r = 1; end\n", "session.v");
  EXPECT_EQ(out, "(E101)  session.v, line   2: Undefined task: nothing_here\n");
  // The command with the undefined task is not entered in the history; the block behind it is the
  // one new entry.
  ASSERT_EQ(commandHistory().size(), before + 1);
  // The block stands outside any module, so its name is looked up in the root scope, and r in the
  // scope of the block.
  VDesignObject* r = local(local(run().design().getRootScope(), "b"), "r");
  ASSERT_NE(r, nullptr);
  // The queue is not run here: the block has no delay and has already finished when build()
  // returns. A one-bit reg keeps its value in a single byte.
  EXPECT_EQ(*static_cast<const unsigned char*>(r->getCurrentAddress()), LOGIC_1);
}

}  // namespace

namespace {

TEST_F(SimInterpreterTest, ScopeMovesToATaskOrAnInstanceButNotToAVariable) {
  EXPECT_EQ(resolveText("module sub;\n  reg q;\nendmodule\nmodule m;\n  reg r;\n  sub u1 ();\n  task t;\n  begin end\n  endtask\nendmodule\n"),
            "");
  VDesignUnit* m = unit("m");
  setInteractiveScope(m);
  VThreadEvent thread;
  // Builds the statement and interprets it directly, so neither a process nor the queue is
  // involved; the result is what the statement printed.
  auto scopeTo = [&](const char* name) {
    VScopeTaskStatement statement(name);
    return captureStdout([&] { statement.interpret(&thread); });
  };
  EXPECT_EQ(scopeTo("t"), "$scope to t\n");
  EXPECT_EQ(interactiveScope(), local(m, "t"));
  // A task becomes the scope but is no module, so the current module stays m.
  EXPECT_EQ(currentModule, m);
  // Names are looked up from the current scope outward.
  EXPECT_EQ(scopeTo("u1"), "$scope to sub\n");
  // The instance leads to the module it is made from: the scope, the current module and the
  // printed name are those of sub, not u1.
  EXPECT_EQ(interactiveScope(), unit("sub"));
  EXPECT_EQ(currentModule, unit("sub"));
  // Goes back to m, where r is declared; sub has q alone.
  setInteractiveScope(m);
  const std::string out = scopeTo("r");
  EXPECT_NE(out.find("(E235)"), std::string::npos) << out;
  // A refused name must leave the scope as it was.
  EXPECT_EQ(interactiveScope(), m);
}

}  // namespace
