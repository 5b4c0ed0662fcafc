// Statement lint: the messages of the control statements by lint mode, the
// lists of conditionals that say what is assigned on every path, the latch
// messages, the if at the top of a body and the sensitivity check.

#include <functional>

#include "driver/message_ids.h"
#include "lint/bit_sets.h"
#include "lint/lint_checks.h"
#include "lint/statement_lint.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tree/expressions.h"
#include "tree/module_items.h"

namespace {

// Gives -1 for null, so a failed search shows as a mismatch in the test and not as a crash.
int kindOf(VDesignObject* o) { return o ? o->kind() : -1; }

const char kDeclarations[] =
    "  reg a, b, c, y, z;\n  reg [3:0] v;\n  reg [1:0] w;\n  integer i, j;\n  real r;\n  event e;\n"
    "  parameter P = 1;\n";

// Turns a table of statements into one module with an initial block for each, then lints them one
// after another in the mode each row asks for. Variable records are shared by the whole table, so
// earlier rows affect later ones: once one row has set y in mode 1 or 2, a later row setting it in
// such a mode gives 415 for a second driver.
class LintStatementTest : public LintTest {
 protected:
  struct Case {
    const char* statement;
    const char* expected;
    // The lint mode given to lintStmt. It changes the result for the same statement: "-> e;" gives
    // 182 in mode 1 and nothing in mode 0.
    int mode = 4;
  };

  // Each statement is the body of an initial block of its own and is linted
  // alone, with that block (or an always block, for inAlways) as the item.
  void lintStatements(const std::vector<Case>& cases, const std::vector<int>& enabled = {}, bool inAlways = false) {
    std::string text = std::string("module t;\n") + kDeclarations;
    for (const Case& c : cases) text += std::string("  initial ") + c.statement + "\n";
    if (inAlways) text += "  always @(a) y = a;\n";
    text += "endmodule\n";
    VDesignUnit* u = lintUnit(text);
    // Enabled after the module has been built, so these messages cannot come from parsing it.
    for (int n : enabled) theMessageManager->setEnabled(n, 1);
    std::vector<VDesignObject*> initials = ofKind(u, KIND_INITIAL);
    // Rows and blocks are matched by index, so every row has to yield exactly one initial block.
    ASSERT_EQ(initials.size(), cases.size());
    VDesignObject* always = inAlways ? ofKind(u, KIND_ALWAYS).at(0) : nullptr;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      // Drops the context of the row before, such as its enclosing loops; the variable records
      // stay as they are.
      resetItemContext(always ? always : initials[i]);
      VDesignObject* s = initials[i]->getStmt();
      EXPECT_EQ(joined(reported([&] { lintStmt(s, cases[i].mode, u); })), cases[i].expected) << cases[i].statement;
    }
  }
};

}  // namespace

// Layout counts for 581: two assignments on one line give it, and the same two with a line break
// between them do not. An else belongs to the nearest if, so in "if (a) if (b) y = 1; else z = 1;"
// it is the inner one that 527 warns about.
TEST_F(LintStatementTest, BlocksAndConditionals) {
  lintStatements(
      {
          {"begin : nb end", "192:begin ... end : nb"},
          {"begin y = 1; z = 0; end", "581:z = 0;"},
          {"begin y = 1;\n z = 0; end", ""},
          {"fork y = 1; join", "599:fork ... join 182:fork ... join", 1},
          {"fork y = 1; join", "599:fork ... join", 4},
          {"fork : f y = 1; join", "599:begin ... end : f 415:y 415 182:begin ... end : f", 1},
          {"begin : blk disable blk; end", "250:disable blk;"},
          {"if (1) y = 1;", "159:1"},
          {"if (a) ;", "193:; 193"},
          {"if (a) if (b) y = 1; else z = 1;", "527:z = 1; 527 526:if (...) ... else ... 526"},
          {"if (a) if (b) y = 1; else z = 1;", "527:z = 1; 527 530:y 415:y 415 336:y = 1; 530:z 336:z = 1;", 2},
          {"if (a) y = 1; else if (b) z = 1;", "526:if (...) ... 526"},
          {"if (a) if (b) y = 1; else ; else z = 1;", "526:if (...) ... else ... 526 193:; 193"},
          {"if (v) y = 1;", "224:v"},
          {"if (v + 1) y = 1;", "556:v + 1"},
          {"if (0) y = 1; else z = 0;", "159:0"},
      },
      {WARN_MULT_STMT_PER_LINE, WARN_NESTED_IF});
}

// The nested loops on i give 601 twice, for the start value and the step of the inner loop, and
// then 600 for the inner loop itself. Names, edges, events and bit selects are accepted in an
// event list, while an operator gives 245 or 218.
TEST_F(LintStatementTest, LoopsAndTimingControls) {
  lintStatements(
      {
          {"while (1) y = 1;", "228:1 588:while (...) ... 182:while (...) ..."},
          {"repeat (3) y = 1;", "599:repeat (3) ... 182:repeat (3) ..."},
          {"forever y = 1;", ""},
          {"for (i = 0; i < 4; i = i + 1) y = 1;", "588:for (...) ...", 1},
          {"for (v[0] = 0; i < 4; i = i + 1) y = 1;", "588:for (...) ... 478:v[0] = 0; 415:y 415", 1},
          {"for (i = 0; i < 4; i = i + 1) for (i = 0; i < 2; i = i + 1) y = 1;",
           "588:for (...) ... 588:for (...) ... 601:i 601:i 600:for (...) ... 415:y 415", 1},
          {"for (i = 0; i < 4; i = i + 1) force i = 5;",
           "588:for (...) ... 599:force i = ...; 601:i 182:force i = ...;", 1},
          {"for (i = 0; 1; i = i + 1) y = 1;", "588:for (...) ... 359:1 415:y 415", 1},
          {"@(a | b) y = 1;", "245:a | b"},
          {"@(a & b) y = 1;", "218:a & b"},
          {"@(a || b) y = 1;", "245:a || b"},
          {"@(P) y = 1;", "592:P 218:P 592:P"},
          {"@(a or posedge b or e or w[0]) y = 1;", ""},
          {"#(v) y = 1;", "129:v"},
          {"#1.5 y = 1;", "126:1.50000"},
          {"#(1'bx) y = 1;", "443:1'bx 127:1'bx"},
          {"wait (a) y = 1;", "599:wait (...) statement 43:wait (...) statement"},
          {"-> e;", "182:->e;", 1},
          {"-> e;", "", 0},
      },
      {WARN_FOR_WHILE, WARN_NESTED_LOOP_INDEX});
}

// 599 comes in every mode used here, and the second message depends on the mode: release adds 182
// in mode 2 but not in mode 4, and assign adds 20 in mode 1 but not in mode 0.
TEST_F(LintStatementTest, HeldAssignments) {
  lintStatements({
      {"assign y = a;", "599:assign y = ...; 20:assign y = ...;", 1},
      {"assign y = a;", "599:assign y = ...;", 0},
      {"deassign y;", "599:deassign y; 21:deassign y;", 0},
      {"force y = a;", "599:force y = ...; 182:force y = ...;", 1},
      {"release y;", "599:release y;", 4},
      {"release y;", "599:release y; 182:release y;", 2},
  });
}

TEST_F(LintStatementTest, DelaysOutsideInitialBlocksAreIgnored) {
  // With an always block as the item, "#(v)" gives 257 besides 129; under an initial block the
  // same statement gives 129 alone.
  lintStatements({{"#(v) y = 1;", "129:v 257:v"}, {"#2 y = 1;", "257:2"}}, {}, true);
}

// The mend: both branches' common part is a list of its own, so a variable
// that only one branch assigns stays among the some-paths bits.
TEST_F(LintStatementTest, BranchListsJoinThePathLists) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations +
                            "  initial if (a) y = 1;\n  initial if (0) y = "
                            "1;\n  initial if (1) y = 1;\nendmodule\n");
  std::vector<VDesignObject*> initials = ofKind(u, KIND_INITIAL);
  // The three if statements are there only for their conditions: a variable, a constant 0 and a
  // constant 1. The path lists are made by hand below.
  VDesignObject* variable = initials[0]->getStmt()->getCondition();
  VDesignObject* zero = initials[1]->getStmt()->getCondition();
  VDesignObject* one = initials[2]->getStmt()->getCondition();
  VDesignObject* y = u->findLocal("y");
  VDesignObject* z = u->findLocal("z");
  auto list = [](std::initializer_list<VDesignObject*> vars) {
    TessvarList l;
    for (VDesignObject* v : vars) l.addTessvar(new Tessvar(v));
    return l;
  };
  // Joins the names in list order, so "yz" also checks that y comes before z.
  auto names = [](const TessvarList& l) {
    std::string out;
    for (int i = 0; i < l.size(); ++i) out += l.at(i)->_var->getName();
    return out;
  };
  struct Case {
    VDesignObject* condition;
    // An initializer_list only refers to its elements. They live as long as the array of cases
    // does, so a Case must not be copied to something that outlives it.
    std::initializer_list<VDesignObject*> thenAll, thenSome, elseAll, elseSome;
    const char* all;
    const char* some;
  };
  // With a variable condition a name is on every path only if both branches assign it: {y, z}
  // against {z} gives z for all and y for some. A constant condition takes over the lists of the
  // one branch that runs, so 0 with {y} and {z} gives just z.
  const Case cases[] = {
      {variable, {y}, {}, {z}, {}, "", "yz"},  {variable, {y, z}, {}, {z}, {}, "z", "y"},
      {variable, {y}, {}, {y}, {z}, "y", "z"}, {zero, {y}, {}, {z}, {}, "z", ""},
      {one, {y}, {z}, {z}, {}, "y", "z"},
  };
  for (const Case& c : cases) {
    TessvarList all, some;
    joinIfElseLists(c.condition, list(c.thenAll), list(c.thenSome), list(c.elseAll), list(c.elseSome), &all, &some);
    EXPECT_EQ(names(all), c.all);
    EXPECT_EQ(names(some), c.some);
  }
  // Without an else, a variable condition puts nothing on every path, so y and z both end up in
  // the some list. With 0 the branch never runs and both lists stay empty; with 1 its lists are
  // taken over unchanged.
  const Case ifCases[] = {
      {variable, {y}, {z}, {}, {}, "", "yz"},
      {zero, {y}, {z}, {}, {}, "", ""},
      {one, {y}, {z}, {}, {}, "y", "z"},
  };
  for (const Case& c : ifCases) {
    TessvarList all, some;
    joinIfLists(c.condition, list(c.thenAll), list(c.thenSome), &all, &some);
    EXPECT_EQ(names(all), c.all);
    EXPECT_EQ(names(some), c.some);
  }
  // What the enclosing path already assigns everywhere leaves the some list.
  TessvarList all = list({y}), some;
  joinIfLists(variable, list({y, z}), list({}), &all, &some);
  EXPECT_EQ(names(all), "y");
  EXPECT_EQ(names(some), "z");
}

TEST_F(LintStatementTest, PartlyAssignedVariablesAreLatchesInAlwaysBlocks) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations + "  initial if (a) y = 1;\nendmodule\n");
  theMessageManager->setEnabled(WARN_INFERRED_LATCH_JORV, 1);
  VDesignObject* body = ofKind(u, KIND_INITIAL).at(0)->getStmt();
  VDesignObject* y = u->findLocal("y");
  TessvarList some;
  some.addTessvar(new Tessvar(y));
  // The output is captured directly here, since the position in the second message line is checked
  // as well, so the counts are reset by hand first.
  theMessageManager->resetReportCounts();
  const std::string out = captureStdout([&] { reportPartlyAssigned(some, body, 1); });
  EXPECT_EQ(joined(found(out)), "410:y 410 618:y 618");
  EXPECT_NE(out.find("line   2: ^--- Detected at (if (...) ...) at: t.v 9"), std::string::npos) << out;
  // The latch is also recorded on the variable and not only reported.
  EXPECT_TRUE(getLintData(y)->getGate());
  // The same list in mode 5 gives 18 in place of the two latch messages.
  EXPECT_EQ(joined(reported([&] { reportPartlyAssigned(some, body, 5); })), "18:y 18");
}

TEST_F(LintStatementTest, TheIfAtTheTopOfABody) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations +
                            "  initial forever begin if (a) y = 1; end\n"
                            "  initial begin begin if (a) y = 1; else y = 0; end end\n"
                            "  initial begin if (a) y = 1; z = 1; end\n"
                            "  initial y = 1;\n"
                            "endmodule\n");
  std::vector<VDesignObject*> initials = ofKind(u, KIND_INITIAL);
  // forever and nested begin blocks are looked through as long as each holds a single statement. A
  // second statement next to the if, as in the third block, or no if at all gives null.
  EXPECT_EQ(kindOf(findSingleIf(initials[0]->getStmt())), KIND_IF);
  EXPECT_EQ(kindOf(findSingleIf(initials[1]->getStmt())), KIND_IF_ELSE);
  EXPECT_EQ(findSingleIf(initials[2]->getStmt()), nullptr);
  EXPECT_EQ(findSingleIf(initials[3]->getStmt()), nullptr);
}

TEST_F(LintStatementTest, SensitivityEntriesTheBodyDoesNotRead) {
  VDesignUnit* u = lintUnit(std::string("module t;\n") + kDeclarations +
                            "  always @(a or b or c or v or w[0]) if (a) force "
                            "y = v[1];\nendmodule\n");
  VDesignObject* always = ofKind(u, KIND_ALWAYS).at(0);
  resetItemContext(always);
  lintEnv.clockClass = 0;
  VObjectList entries;
  VDesignObject* event = always->getStmt()->getEventControl();
  // The or-list in order: a, b, c, v, w[0].
  std::vector<VDesignObject*> flat;
  // An or-list can hold further or-lists, so the walk goes down into them and keeps the names in
  // written order. It is a std::function because a lambda held in auto cannot call itself by name.
  std::function<void(VDesignObject*)> walk = [&](VDesignObject* e) {
    if (e->kind() == KIND_EVENT_OR) {
      for (int i = 0; i < e->getExprs()->size(); ++i) walk(e->getExprs()->at(i));
    } else {
      flat.push_back(e);
    }
  };
  walk(event);
  for (VDesignObject* e : flat) entries.append(e);
  // The global points at a local list and is cleared at the end of the test.
  lintEnv.sensitivityList = &entries;
  // The body is linted first, which gives the messages of the force, and then the entries are
  // compared with what it read. a is the condition and passes; b, c and w[0] are never read. Of v
  // only bit 1 is read, so the whole variable in the list gives 488 and not 456.
  EXPECT_EQ(joined(reported([&] { checkSensitivityList(always->getStmt()->getStmt(), u); })),
            "599:force y = ...; 182:force y = ...; 456:b 456:c 488:v 456:w[0]");
  lintEnv.sensitivityList = nullptr;
}

TEST_F(LintStatementTest, BranchesDrivingZAreTristates) {
  lintStatements({
      // 444: an assigned value may not hold Z without message.
      {"if (a) y = b; else y = 1'bz;", "541:y 444:1'bz", 1},
      {"if (a & b) y = 1'bz; else y = c;", "490:a & b 541:y 444:1'bz", 1},
      {"if (a) y = b; else y = 1'bz;", "444:1'bz", 4},
      {"if (a) y = b; else z = c;", "", 1},
  });
  // Only the two rows in mode 1 that drive Z count. The row in mode 4 gives 444 for the value but
  // adds no tristate.
  EXPECT_EQ(getLintData(unit("t"))->getNTristates(), 2);
  EXPECT_TRUE(getLintData(unit("t")->findLocal("y"))->getTristate());
}
