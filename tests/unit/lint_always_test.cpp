// Always and initial blocks: event-list classes and their messages, the
// module's synthesis type, the storage test of bodies, and the
// classification of whole blocks.

#include <sstream>

#include "driver/message_ids.h"
#include "lint/always_lint.h"
#include "lint/lint_checks.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tests/unit/lint_process_fixture.h"
#include "tree/object_list.h"

namespace {

// Feeds small Verilog snippets to the lint and compares messages, event classes, synthesis types
// and flags with tables of expected results. A table row's text is pasted into generated source
// over these declarations, and the blocks or statements are then picked out of the parsed unit by
// position, so row order and source order must stay the same. The lint functions also work through
// shared state (the current lint module, lintEnv, the message manager's enables and the rule flags
// on theApp), so a test puts that state in place before its lint call and in places checks that
// the call left lintEnv as it was.
const char kDeclarations[] =
    "  input clk, rst, a, b;\n  input [7:0] bus;\n  reg [3:0] data;\n  reg q, y;\n  reg [3:0] mem [0:3];\n"
    "  integer n;\n  event ev;\n  parameter P = 1;\n";

class LintAlwaysTest : public LintTest {
 protected:
  // A module t with the declarations and the given items.
  VDesignUnit* module(const std::string& items) {
    // The header lists the ports by name only; their directions come from the input lines of the
    // declarations, so both lists must name the same ports.
    return lintUnit(std::string("module t(clk, rst, a, b, bus);\n") + kDeclarations + items + "endmodule\n");
  }
  // The unit must already have lint data, since the pointer is used at once.
  int synType(VDesignObject* u) { return getLintData(u)->getSynType(); }
};

}  // namespace

TEST_F(LintAlwaysTest, EventListClasses) {
  // The first entry fixes the class and a later one of another class turns the list questionable.
  // For "posedge clk or b" the posedge is appended, then b is refused with 218, which leaves one
  // accepted entry. Messages 450 and 17 do not refuse an entry: "posedge bus" stays an edge list
  // and still counts 1.
  const struct {
    const char* events;
    int eventClass;
    const char* expected;
    int accepted;  // entries appended to the list
  } cases[] = {
      {"a or b", EVENTS_LEVEL, "", 2},
      {"a or data or n or mem[1]", EVENTS_LEVEL, "", 4},
      {"posedge clk or negedge rst", EVENTS_EDGE, "", 2},
      {"posedge clk or b", EVENTS_QUESTIONABLE, "218:b", 1},
      {"a or posedge clk", EVENTS_QUESTIONABLE, "218:posedge clk", 1},
      // Once questionable, the rest of the list is not looked at.
      {"posedge clk or a or b", EVENTS_QUESTIONABLE, "218:a", 1},
      {"a | b", EVENTS_QUESTIONABLE, "245:a | b", 0},
      {"a || b", EVENTS_QUESTIONABLE, "245:a || b", 0},
      {"a && b", EVENTS_QUESTIONABLE, "218:a && b", 0},
      {"a & b", EVENTS_QUESTIONABLE, "218:a & b", 0},
      {"posedge bus[0]", EVENTS_QUESTIONABLE, "218:posedge bus[0]", 0},
      {"posedge bus", EVENTS_EDGE, "450:posedge bus", 1},
      {"data[3]", EVENTS_LEVEL, "17:data[3]", 1},
      {"data[2:1] or a", EVENTS_LEVEL, "17:data[2:1]", 2},
      {"mem[2]", EVENTS_LEVEL, "", 1},
      {"P", EVENTS_QUESTIONABLE, "592:P 218:P", 0},
      {"ev", EVENTS_NAMED, "", 1},
      {"ev or a", EVENTS_QUESTIONABLE, "218:a", 1},
      {"{a, b}", EVENTS_LEVEL, "", 2},
      {"a + b", EVENTS_QUESTIONABLE, "218:a + b", 0},
  };
  std::string items;
  // The null statement keeps the body out of the test, and row i becomes always block i.
  for (const auto& c : cases) items += std::string("  always @(") + c.events + ") ;\n";
  VDesignUnit* u = module(items);
  const std::vector<VDesignObject*> blocks = ofKind(u, KIND_ALWAYS);
  // Stops here on a wrong count, because the loop uses the block number as the row number.
  ASSERT_EQ(blocks.size(), sizeof cases / sizeof cases[0]);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // A new list for each block, as the accepted count is compared with the whole size of the
    // list.
    VObjectList list;
    int eventClass = -1;
    const std::string messages = joined(processMessages(reported([&] {
      // Starting from EVENTS_START for each block keeps the class of the block before out of this
      // one.
      eventClass = lintSensitivityList(blocks[i]->getStmt()->getEventControl(), EVENTS_START, &list);
    })));
    EXPECT_EQ(eventClass, cases[i].eventClass) << cases[i].events;
    EXPECT_EQ(messages, cases[i].expected) << cases[i].events;
    EXPECT_EQ(list.size(), cases[i].accepted) << cases[i].events;
  }
}

// A walk that made one nested call per "or" would go about 20000 calls deep on this list. The
// repeated b is appended each time: 1 + 20000 entries are accepted and the final posedge is not.
TEST_F(LintAlwaysTest, LongOrListsAreWalkedInOrder) {
  std::string events = "a";
  for (int i = 0; i < 20000; ++i) events += " or b";
  // The odd entry stands last to prove the direction. Walked from the other end, the posedge would
  // come first and the message would name b instead.
  events += " or posedge clk";
  VDesignUnit* u = module("  always @(" + events + ") ;\n");
  VObjectList list;
  int eventClass = -1;
  const std::string messages = joined(processMessages(reported([&] {
    eventClass = lintSensitivityList(ofKind(u, KIND_ALWAYS)[0]->getStmt()->getEventControl(), EVENTS_START, &list);
  })));
  EXPECT_EQ(eventClass, EVENTS_QUESTIONABLE);
  EXPECT_EQ(messages, "218:posedge clk");
  EXPECT_EQ(list.size(), 20001);
}

TEST_F(LintAlwaysTest, SynthesisTypeMerges) {
  // Type 2 means only combinational processes, 3 only clocked ones and 4 a mix of both. One
  // non-synthesizable process gives 1 whether it comes first or last, so a later merge must not
  // lift the type out of 1.
  const struct {
    std::vector<int> kinds;
    int synType;
  } cases[] = {
      {{}, 0},
      {{PROCESS_COMBINATIONAL}, 2},
      {{PROCESS_CLOCKED, PROCESS_CLOCKED}, 3},
      {{PROCESS_COMBINATIONAL, PROCESS_CLOCKED}, 4},
      {{PROCESS_CLOCKED, PROCESS_COMBINATIONAL, PROCESS_CLOCKED}, 4},
      {{PROCESS_COMBINATIONAL, PROCESS_CLOCKED, PROCESS_NON_SYNTHESIZABLE}, 1},
      {{PROCESS_NON_SYNTHESIZABLE, PROCESS_COMBINATIONAL, PROCESS_CLOCKED}, 1},
  };
  VDesignUnit* u = module("");
  for (const auto& c : cases) {
    // The rows share one module, and the merge builds on the stored type, so it goes back to 0 for
    // each row.
    getLintData(u)->setSynType(0);
    // updateSynType is given no unit; the result is read from u, so u has to be the current lint
    // module here.
    for (int kind : c.kinds) updateSynType(kind);
    EXPECT_EQ(synType(u), c.synType) << c.kinds.size();
  }
}

TEST_F(LintAlwaysTest, StorageTest) {
  // One plain assignment is enough, in a begin block or in one branch of an if or case. A delay,
  // an event control and a for loop are looked through, while an assignment under while, repeat,
  // forever, fork or wait does not count, nor do the procedural assign and force forms.
  const struct {
    const char* body;
    bool synth;
  } cases[] = {
      {"q = a;", true},
      {"begin $display(a); q = a; end", true},
      {"begin $display(a); $display(b); end", false},
      {"begin end", false},
      {"if (a) ;", false},
      {"if (a) $display(a); else q = b;", true},
      {"if (a) $display(a); else $display(b);", false},
      {"if (a) q = b;", true},
      {"case (a) 1'b0: $display(a); default: q = b; endcase", true},
      {"case (a) 1'b0: $display(a); endcase", false},
      {"#1 q = a;", true},
      {"@(b) q = a;", true},
      {"for (n = 0; n < 2; n = n + 1) q = a;", true},
      {"while (a) q = b;", false},
      {"repeat (2) q = b;", false},
      {"forever q = b;", false},
      {"fork q = a; join", false},
      {"-> ev;", false},
      {"wait (a) q = b;", false},
      {"disable blk;", false},
      {"assign q = a;", false},
      {"deassign q;", false},
      {"force q = a;", false},
      {"release q;", false},
  };
  // The block is named so that the row "disable blk;" has something to refer to. All rows are
  // statements of this one block, which makes statement i row i.
  std::string items = "  initial begin : blk\n";
  for (const auto& c : cases) items += std::string("    ") + c.body + "\n";
  items += "  end\n";
  VDesignUnit* u = module(items);
  VObjectList* stmts = ofKind(u, KIND_INITIAL)[0]->getStmt()->getStmts();
  ASSERT_EQ(stmts->size(), static_cast<int>(sizeof cases / sizeof cases[0]));
  for (int i = 0; i < stmts->size(); ++i) EXPECT_EQ(isSynthStmt(stmts->at(i)), cases[i].synth) << cases[i].body;
}

TEST_F(LintAlwaysTest, BlocksByShape) {
  // The synType column uses the same numbers as SynthesisTypeMerges. The last two columns are read
  // from the always block's own data, so they say nothing in the initial row. A clocked block with
  // an empty body still counts as sequential, and an event control inside a forever body can make
  // the block combinational.
  const struct {
    const char* item;
    const char* messages;
    int synType;
    bool combinational;
    bool sequential;
  } cases[] = {
      {"always @(a or b) y = a & b;", "115:y = a & b;", 2, true, false},
      {"always @(a or b) begin y = a; q = b; end", "115:y = a;", 2, true, false},
      {"always @(a or b) case (a) 1'b0: y = b; default: y = a; endcase", "550:case (a) ... endcase 221:case (a) ... endcase",
       2, true, false},
      {"always @(posedge clk) q <= a;", "396:q <= a; 586:q <= a;", 3, false, true},
      {"always #5 q = ~q;", "", 1, false, false},
      {"always begin #5 q = 0; #5 q = 1; end", "", 1, false, false},
      {"always begin y = b; #1 q = a; end", "421:begin ... end", 1, false, false},
      {"always begin y = b; end", "421:y = b;", 1, false, false},
      {"always forever begin @(a) y = b; end", "115:y = b;", 2, true, false},
      {"always @(posedge clk or a) q <= b;", "218:a", 1, false, false},
      {"always @(ev) y = b;", "", 1, false, false},
      {"initial y = 0;", "430:initial ...", 1, false, false},
      {"always @(posedge clk) ;", "193:;", 3, false, true},
  };
  // The rows count on these four being reported, so they are enabled before any block is linted.
  for (int n : {115, 221, 550, 586}) theMessageManager->setEnabled(n, 1);
  std::string text;
  // One module per row: synthesis types merge within a module, so in a shared one the type of an
  // earlier row would leak into the later rows.
  for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    text += "module t" + std::to_string(i) + "(clk, rst, a, b, bus);\n" + kDeclarations + "  " + cases[i].item +
            "\nendmodule\n";
  ASSERT_EQ(resolveText(text), "");
  for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    VDesignUnit* u = unit(("t" + std::to_string(i)).c_str());
    // Data first, then the current module, then an empty item context: lintAlways and lintInitial
    // record their results in the module's data, which is read back below.
    setLintData(u, new TessModuleData);
    setLintModule(u);
    resetItemContext(nullptr);
    const std::vector<VDesignObject*> always = ofKind(u, KIND_ALWAYS);
    const std::vector<VDesignObject*> initial = ofKind(u, KIND_INITIAL);
    EXPECT_EQ(joined(processMessages(reported([&] {
                // A row holds a single item, so one of the two lists is empty and the other has
                // its block at 0.
                if (!always.empty()) lintAlways(always[0], u);
                if (!initial.empty()) lintInitial(initial[0], u);
              }))),
              cases[i].messages)
        << cases[i].item;
    EXPECT_EQ(synType(u), cases[i].synType) << cases[i].item;
    EXPECT_TRUE(getLintData(u)->getBehavioral()) << cases[i].item;
    // The flags below belong to an always block; the initial row is finished.
    if (always.empty()) continue;
    EXPECT_EQ(getLintData(always[0])->getCombinational() != 0, cases[i].combinational) << cases[i].item;
    EXPECT_EQ(getLintData(always[0])->getSequential() != 0, cases[i].sequential) << cases[i].item;
    // Both pointers must be null again after a block, or the next one would start with the item
    // and sensitivity list of this one.
    EXPECT_EQ(lintEnv.item, nullptr);
    EXPECT_EQ(lintEnv.sensitivityList, nullptr);
  }
}

TEST_F(LintAlwaysTest, BehaviourInAStructuralModule) {
  VDesignUnit* u = module("  always @(a) y = a;\n");
  // The module has no instance in its text; setting the flag is enough to make it count as
  // structural for the check.
  getLintData(u)->setHasInstantiations(1);
  for (int n : {WARN_BEHAV_IN_STRUCT, WARN_MIX_BEHAV_STRUCT}) theMessageManager->setEnabled(n, 1);
  theMessageManager->setEnabled(WARN_RTL_CONSTRUCT, 1);
  EXPECT_EQ(joined(processMessages(reported([&] { lintAlways(ofKind(u, KIND_ALWAYS)[0], u); }))), "407:always ... 492:always ... 522:always ...");
}

// The reset-like shape of a combinational block silences 526 on its else
// parts under the Kessick rules; it belongs to that block only.
TEST_F(LintAlwaysTest, ResetShapeBelongsToItsBlock) {
  // The first block tests rst and then falls into an else if, which must give no 526. The second
  // has the same nesting without rst and must still be reported.
  VDesignUnit* u = module(
      "  always @(rst or a or b) if (rst) y = 0; else if (a) y = b;\n"
      "  always @(a or b) if (a) q = 0; else if (b) q = 1; else q = 0;\n");
  theMessageManager->setEnabled(WARN_NESTED_IF, 1);
  theApp->kessickActive = 1;
  std::vector<std::string> lines;
  for (VDesignObject* always : ofKind(u, KIND_ALWAYS)) {
    const std::vector<std::string> found = reported([&] { lintAlways(always, u); });
    int nested = 0;
    // A reported line begins with its number, and atoi stops at the first character that is no
    // digit, so this counts the lines of 526 alone.
    for (const std::string& e : found) nested += std::atoi(e.c_str()) == WARN_NESTED_IF;
    lines.push_back(std::to_string(nested));
    // Left set, this would carry the silence of the first block into the second.
    EXPECT_EQ(lintEnv.asynchronous, 0);
  }
  theApp->kessickActive = 0;
  // 526 comes with its "Enclosing if" line.
  EXPECT_EQ(lines, (std::vector<std::string>{"0", "2"}));
}

// Set-yet marks: a clear of the module takes back the marks of its own
// variables, whether it walks the module (its first clear) or only the marks
// made since; a task's local variable is no item of the module and keeps
// its mark; a clear of another module walks that module afresh.
TEST_F(LintAlwaysTest, SetYetMarksClearForTheModulesOwnVariables) {
  // The unit holds three places for a variable: q and y in t itself, local inside t's task, and z
  // in the instantiated module o.
  VDesignUnit* u = lintUnit(std::string("module t(clk, rst, a, b, bus);\n") + kDeclarations +
                            "  task tk;\n    reg local;\n    begin local = a; end\n  endtask\n"
                            "  o inner ();\nendmodule\n"
                            "module o;\n  reg z;\nendmodule\n");
  VDesignUnit* other = unit("o");
  VDesignObject* q = u->findLocal("q");
  VDesignObject* y = u->findLocal("y");
  VDesignObject* local = ofKind(u, KIND_TASK).at(0)->findLocal("local");
  VDesignObject* z = other->findLocal("z");
  ASSERT_TRUE(q && y && local && z);
  // Marks are kept in the lint data, so variables that have none yet are given some first.
  for (VDesignObject* v : {q, y, local, z})
    if (!getLintData(v)) setLintData(v, new TessVariableData(v));
  auto marked = [](VDesignObject* v) { return getLintData(v)->getSetYet() != 0; };

  markSetYet(q, getLintData(q));
  clearSetYet(u);  // the first clear of u walks it
  EXPECT_FALSE(marked(q));
  for (VDesignObject* v : {q, y, local, z}) markSetYet(v, getLintData(v));
  clearSetYet(u);  // then only the marks since
  EXPECT_FALSE(marked(q));
  EXPECT_FALSE(marked(y));
  EXPECT_TRUE(marked(local));
  EXPECT_TRUE(marked(z));
  markSetYet(y, getLintData(y));
  // z still carries its mark from the round of four, because the clear of t left it alone. Here it
  // goes, while y, marked just before, belongs to t and must stay marked.
  clearSetYet(other);
  EXPECT_FALSE(marked(z));
  EXPECT_TRUE(marked(y));
  // The mark on y was made before the clear of the other module, so coming back to t must still
  // find it.
  clearSetYet(u);
  EXPECT_FALSE(marked(y));
  EXPECT_TRUE(marked(local));
}
