// The actions that build statements, blocks, processes, tasks and
// functions, delays and event controls.

#include <gtest/gtest.h>

#include <string>

#include "frontend/action_framework.h"
#include "tests/unit/action_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"

namespace {

class StmtActionTest : public ActionTest {
 protected:
  // The statements of one initial block over a few declared names.
  std::string buildStatements(const std::string& body, const std::string& items = "") {
    const std::string text = "module m;\n  reg [7:0] a, b, c;\n  event e;\n  parameter d = 1;\n" + items +
                             "  initial begin\n" + body + "  end\nendmodule\n";
    // Cleared before the build so that a call that finds no initial block leaves an empty list and
    // not pointers from an earlier call.
    statements.clear();
    const std::string out = build(text);
    std::vector<VDesignObject*> initials = ofKind(unit("m"), KIND_INITIAL);
    if (initials.empty()) return out;
    // The last initial block is the wrapper's own, because extra items are placed before it. Its
    // statement is the outer begin-end, whose list holds the body.
    VObjectList* list = initials.back()->getStmt()->getStmts();
    for (int i = 0; i < list->count; ++i) statements.push_back(list->items[i]);
    return out;
  }
  // Raw pointers into the tree owned elsewhere; they are not deleted here.
  std::vector<VDesignObject*> statements;
};

// All forms go into a single block, one per row, so statements[i] belongs to cases[i]. The checks
// after the loop use fixed row numbers, for example 18 for the fork and 24 for $dumpvars with
// arguments, and a row inserted above them shifts those numbers. The names t, blk and top.u1 are
// declared nowhere, yet no message is expected for them.
TEST_F(StmtActionTest, EveryStatementForm) {
  struct {
    const char* text;
    int kind;
  } cases[] = {
      {"if (a) b = 1;", KIND_IF},
      {"if (a) b = 1; else ;", KIND_IF_ELSE},
      {"case (a) 1: b = 0; endcase", KIND_CASE},
      {"forever #1 a = ~a;", KIND_FOREVER},
      {"repeat (3) a = a + 1;", KIND_REPEAT},
      {"while (a) a = a - 1;", KIND_WHILE},
      {"for (a = 0; a < 4; a = a + 1) b = a;", KIND_FOR},
      {"wait (a) ;", KIND_WAIT},
      {"#5 a = 1;", KIND_DELAY_CONTROL},
      {"@(posedge a) b = 1;", KIND_EVENT_CONTROL},
      {"-> e;", KIND_EVENT_TRIGGER},
      {"disable blk;", KIND_DISABLE},
      {"assign a = b;", KIND_PROC_ASSIGN},
      {"deassign a;", KIND_DEASSIGN},
      {"force a = b;", KIND_FORCE},
      {"release a;", KIND_RELEASE},
      {"a = b;", KIND_ASSIGNMENT},
      {"begin end", KIND_SEQ_BLOCK},
      {"fork a = 1; b = 2; join", KIND_PAR_BLOCK},
      {"t(a, b);", KIND_TASK_ENABLE},
      {"t;", KIND_TASK_ENABLE},
      {"$display(a, , b);", KIND_SYSTEM_TASK_ENABLE},
      {"$finish;", KIND_SYSTEM_TASK_ENABLE},
      {"$dumpvars;", KIND_SYSTEM_TASK_ENABLE},
      {"$dumpvars(1, top.u1, a);", KIND_SYSTEM_TASK_ENABLE},
      {"$scope(m);", KIND_SCOPE_STMT},
      {"$scope(top.u1);", KIND_DOTTED_SCOPE_STMT},
  };
  std::string body;
  for (const auto& c : cases) body += std::string("    ") + c.text + "\n";
  EXPECT_EQ(buildStatements(body), "");
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(statements.size(), std::size(cases));
  for (size_t i = 0; i < statements.size(); ++i) {
    ASSERT_NE(statements[i], nullptr) << cases[i].text;
    EXPECT_EQ(statements[i]->kind(), cases[i].kind) << cases[i].text;
  }
  // An else followed by a bare semicolon gives a null statement object, not a null pointer, so it
  // can be told from an if without else.
  EXPECT_EQ(statements[1]->getElseStmt()->kind(), KIND_NULL_STMT);
  EXPECT_EQ(statements[18]->getStmts()->count, 2);
  ASSERT_EQ(statements[21]->getExprs()->count, 3);
  // The argument left out of $display(a, , b) keeps its slot as null. A call without parentheses,
  // such as $finish, has no list at all.
  EXPECT_EQ(statements[21]->getExprs()->items[1], nullptr);
  EXPECT_EQ(statements[22]->getExprs(), nullptr);
  EXPECT_STREQ(statements[23]->getName(), "$dumpvars");
  EXPECT_EQ(statements[23]->getExprs(), nullptr);
  VObjectList* dumped = statements[24]->getExprs();
  ASSERT_EQ(dumped->count, 3);
  EXPECT_EQ(dumped->items[0]->getDecimalNumber(), 1);
  EXPECT_EQ(dumped->items[1]->kind(), KIND_DOTTED_IDENTIFIER);
  EXPECT_EQ(dumped->items[2]->kind(), KIND_IDENTIFIER);
  EXPECT_EQ(statements[20]->getExprs(), nullptr);
  EXPECT_STREQ(statements[11]->getReference()->getName(), "blk");
}

TEST_F(StmtActionTest, IntraAssignmentTiming) {
  EXPECT_EQ(buildStatements("    a = #5 b;\n    a <= repeat (3) @(posedge c) b;\n    a <= @e b;\n    a = b;\n"), "");
  ASSERT_EQ(statements.size(), 4u);
  VDesignObject* delayed = statements[0];
  // Blocking is 1 for = and 0 for <=.
  EXPECT_EQ(delayed->getBlocking(), 1);
  VDesignObject* control = delayed->getDelayControl();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->kind(), KIND_DELAY_CONTROL);
  // The control inside an assignment is the same kind of object as a delay statement, but it
  // governs no statement, so code that walks it must accept null here.
  EXPECT_EQ(control->getStmt(), nullptr);
  ASSERT_EQ(control->getDelay()->kind(), KIND_CONSTANT_DELAY);
  EXPECT_EQ(control->getDelay()->getExpr()->getDecimalNumber(), 5);
  VDesignObject* repeated = statements[1];
  EXPECT_EQ(repeated->getBlocking(), 0);
  ASSERT_NE(repeated->getEventControl(), nullptr);
  // The first call returns the control object and the second the event expression inside it, which
  // carries the edge. The repeat count is kept on the assignment itself.
  EXPECT_EQ(repeated->getEventControl()->getEventControl()->getEdge(), 13);
  EXPECT_EQ(repeated->getEventControl()->getStmt(), nullptr);
  EXPECT_EQ(repeated->getRepeat()->getDecimalNumber(), 3);
  EXPECT_STREQ(repeated->getRhs()->getName(), "b");
  EXPECT_EQ(statements[2]->getRepeat(), nullptr);
  EXPECT_STREQ(statements[2]->getEventControl()->getEventControl()->getName(), "e");
  EXPECT_EQ(statements[3]->getDelayControl(), nullptr);
  EXPECT_EQ(statements[3]->getEventControl(), nullptr);
}

TEST_F(StmtActionTest, Delays) {
  EXPECT_EQ(buildStatements("    #(d) a = 1;\n    #d a = 1;\n    #2.5 a = 1;\n    #(1:2:3) a = 1;\n",
                            "  wire #(1:2:3, 4:5:6) w;\n  wire #(7) v;\n"),
            "");
  // The kind follows the way the delay is written: #(d) is a parenthesised delay, #d a named one
  // and #2.5 a constant. A min:typ:max triple in a statement becomes the expression inside the
  // delay.
  EXPECT_EQ(statements[0]->getDelay()->kind(), KIND_PAREN_DELAY);
  EXPECT_STREQ(statements[0]->getDelay()->getExpr()->getName(), "d");
  EXPECT_EQ(statements[1]->getDelay()->kind(), KIND_NAMED_DELAY);
  EXPECT_EQ(statements[2]->getDelay()->kind(), KIND_CONSTANT_DELAY);
  EXPECT_DOUBLE_EQ(statements[2]->getDelay()->getExpr()->getFloatingNumber(), 2.5);
  EXPECT_EQ(statements[3]->getDelay()->getExpr()->kind(), KIND_MINTYPMAX);
  VDelay* w = find("m", {"w"})->getDelay();
  // On a net the delay holds a list with one entry per comma-separated value, so #(1:2:3, 4:5:6)
  // has two entries and each triple is a single expression. A lone #(7) still gives a list of one.
  ASSERT_EQ(w->kind(), KIND_MINTYPMAX_DELAY);
  ASSERT_EQ(w->getExprs()->count, 2);
  EXPECT_EQ(w->getExprs()->items[1]->kind(), KIND_MINTYPMAX);
  EXPECT_EQ(find("m", {"v"})->getDelay()->getExprs()->count, 1);
}

TEST_F(StmtActionTest, CaseStatementsAndTheirSynthesisMarks) {
  EXPECT_EQ(
      buildStatements("    case (a) // synopsys full_case parallel_case\n      1: b = 0;\n    endcase\n"
                      "    casex (a) // synopsys full_case\n      1, 2: b = 0;\n      default b = 1;\n    endcase\n"
                      "    casez (a) // synopsys parallel_case\n      default: ;\n    endcase\n"
                      "    case (a) // synopsys full_case\n      default ;\n    endcase\n"
                      "    case // synopsys parallel_case\n      (a)\n      1: ;\n    endcase\n"
                      "    case (b)\n      1: ;\n    endcase\n"),
      "");
  // The last two leave their pending entries where they were: the
  // parallel_case entry never reaches its case expression.
  struct {
    int type;
    int synthesis;
    // The type is 0 for case, 1 for casex and 2 for casez. The marks add up: full_case is 1,
    // parallel_case is 2, and both together give 3. A default counts as a clause, so the casex has
    // two. In the fifth row the comment stands before the case expression and the result is 0; the
    // sixth, unmarked case does not pick that mark up either.
    int clauses;
  } expected[] = {{0, 3, 1}, {1, 1, 2}, {2, 2, 1}, {0, 1, 1}, {0, 0, 1}, {0, 0, 1}};
  ASSERT_EQ(statements.size(), std::size(expected));
  for (size_t i = 0; i < statements.size(); ++i) {
    EXPECT_EQ(statements[i]->getCaseType(), expected[i].type) << i;
    EXPECT_EQ(statements[i]->getCaseSynType(), expected[i].synthesis) << i;
    EXPECT_EQ(statements[i]->getObjects()->count, expected[i].clauses) << i;
  }
  VCaseStatement* casex = objectCast<VCaseStatement>(statements[1]);
  // The default can be reached in two ways, directly from the case and as a flagged clause in its
  // list. The labels 1, 2 share one clause with two expressions.
  ASSERT_NE(casex->getDefaultStmt(), nullptr);
  EXPECT_EQ(casex->getObjects()->items[0]->getExprs()->count, 2);
  EXPECT_EQ(casex->getObjects()->items[1]->isDefault(), 1);
}

TEST_F(StmtActionTest, DefaultClauseMessages) {
  EXPECT_EQ(buildStatements("    case (a)\n      default: ;\n      1: ;\n      default ;\n    endcase\n"),
            "(W187)  t.v, line   8: Default clause is not the last clause in case statement\n"
            "(E186)  t.v, line   9: Multiple default clauses in case statement\n");
}

TEST_F(StmtActionTest, NamedBlocksAreScopes) {
  EXPECT_EQ(buildStatements("    begin : blk\n      reg r;\n      r = 1;\n    end\n"
                            "    begin : blk\n    end\n"
                            "    fork : f\n      a = 1;\n      b = 2;\n    join\n"
                            "    begin : a\n    end\n",
                            "  task t;\n    begin : b\n    end\n  endtask\n"),
            "(W121)  t.v, line   6: Variable hides a variable in outer scope: b\n"
            "(E358)  t.v, line  14: Symbol already defined: blk\n"
            "(E358)  t.v, line  14: ^--- Previously defined at: t.v 10\n"
            "(E358)  t.v, line  20: Symbol already defined: a\n"
            "(E358)  t.v, line  20: ^--- Previously defined at: t.v 2\n");
  // Blocks whose names clash are kept as statements, so all four are present.
  ASSERT_EQ(statements.size(), 4u);
  VDesignObject* blk = statements[0];
  ASSERT_TRUE(objectCast<VNamedBlock>(blk));
  EXPECT_EQ(blk->kind(), KIND_NAMED_SEQ_BLOCK);
  // The reg r is declared in the block's own scope: the path through blk finds it, and a search
  // for r in m alone does not.
  EXPECT_EQ(find("m", {"blk", "r"})->kind(), KIND_REG_VAR);
  EXPECT_EQ(find("m", {"r"}), nullptr);
  EXPECT_EQ(blk->getStmts()->count, 1);
  EXPECT_EQ(blk->getParent(), unit("m"));
  // The second blk is built and listed, though its name stays bound to the first.
  EXPECT_TRUE(objectCast<VNamedBlock>(statements[1]));
  EXPECT_EQ(find("m", {"blk"}), blk);
  // A named fork stays parallel.
  VNamedBlock* f = objectCast<VNamedBlock>(statements[2]);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->isParallel(), 1);
  EXPECT_EQ(objectCast<VNamedBlock>(blk)->isParallel(), 0);
  EXPECT_EQ(f->getStmts()->count, 2);
  // The copy must carry the parallel flag too, or a cloned fork would turn into a sequential
  // block.
  EXPECT_EQ(objectCast<VNamedBlock>(f->clone(nullptr))->isParallel(), 1);
  EXPECT_EQ(currentScope, nullptr);
}

TEST_F(StmtActionTest, TasksAndFunctions) {
  EXPECT_EQ(build("module m;\n  reg r;\n  task r;\n    input i;\n    ;\n  endtask\n  wire after;\n"
                  "  function [7:0] f;\n    input [7:0] x;\n    f = x;\n  endfunction\n"
                  "  function integer g;\n    input y;\n    integer y;\n    g = y;\n  endfunction\n"
                  "  function real h;\n    input z;\n    real z;\n    h = z;\n  endfunction\n"
                  "  function realtime rt; input q; rt = q; endfunction\n"
                  "  function s; input p; s = p; endfunction\n"
                  "  task t2;\n    output o;\n    time o;\n    o = $time;\n  endtask\nendmodule\n"),
            "(E358)  t.v, line   3: Symbol already defined: r\n"
            "(E358)  t.v, line   3: ^--- Previously defined at: t.v 2\n"
            "(E102)  t.v, line   4: Undefined variable: i\n");
  // A task that is not built gives its declarations to the module, where
  // an argument is no port.
  EXPECT_EQ(find("m", {"i"}), nullptr);
  // The endtask of the unbuilt task must leave m current, otherwise this wire would be declared
  // somewhere else.
  EXPECT_TRUE(objectCast<VNetDecl>(find("m", {"after"})));
  struct {
    const char* name;
    int kind;
  } functions[] = {{"f", KIND_RANGE_FUNCTION},     {"g", KIND_INTEGER_FUNCTION}, {"h", KIND_REAL_FUNCTION},
                   {"rt", KIND_REALTIME_FUNCTION}, {"s", KIND_SCALAR_FUNCTION},  {"t2", KIND_TASK}};
  for (const auto& c : functions) {
    VDesignObject* fn = find("m", {c.name});
    ASSERT_NE(fn, nullptr) << c.name;
    EXPECT_EQ(fn->kind(), c.kind) << c.name;
    EXPECT_EQ(fn->getParent(), unit("m")) << c.name;
    EXPECT_NE(fn->getStmt(), nullptr) << c.name;
  }
  EXPECT_NE(find("m", {"f"})->getRange(), nullptr);
  EXPECT_EQ(find("m", {"f", "x"})->getDirection(), 1);
  // The later integer y replaces the plain input object but keeps its direction, 1. The same holds
  // for real z, and for time o with the output direction, 2.
  EXPECT_TRUE(objectCast<VIntegerDecl>(find("m", {"g", "y"})));
  EXPECT_EQ(find("m", {"g", "y"})->getDirection(), 1);
  EXPECT_TRUE(objectCast<VRealDecl>(find("m", {"h", "z"})));
  EXPECT_TRUE(objectCast<VTimeDecl>(find("m", {"t2", "o"})));
  EXPECT_EQ(find("m", {"t2", "o"})->getDirection(), 2);
}

// The end of a task, a function or a module goes back to the scope that
// held it, even when a repaired body left another scope current.
TEST_F(StmtActionTest, EndsRestoreTheScopeThatHeldTheConstruct) {
  // The recording tables go in before the build so that the hook runs while the text is parsed.
  theEngine.tables = &recording.tables;
  VRecordingTables::onCommit = [](const VCommit& c) {
    // Once a task or function body is committed, the hook opens an extra scope that nothing
    // closes. Going up a single level at endtask would then land in t and not in m, and w1 would
    // be declared inside the task.
    if (c.action == "_taskstatement" || c.action == "_functionstatement")
      currentScope = new VNamedBlock("stray", nullptr, currentScope);
  };
  EXPECT_EQ(build("module m;\n  task t; ; endtask\n  wire w1;\n  function f; input i; f = i; endfunction\n"
                  "  wire w2;\nendmodule\nmodule n;\nendmodule\n"),
            "");
  // w1 follows the task and w2 the function, so finding both directly in m shows that each end
  // returned to the module. Module n then checks the same for endmodule.
  for (const char* wire : {"w1", "w2"}) EXPECT_TRUE(objectCast<VNetDecl>(find("m", {wire}))) << wire;
  EXPECT_NE(unit("n"), nullptr);
  EXPECT_EQ(currentScope, nullptr);
}

TEST_F(StmtActionTest, ProcessesAreDeclared) {
  EXPECT_EQ(build("module m;\n  reg a;\n  initial a = 0;\n  always #1 a = ~a;\nendmodule\n"), "");
  EXPECT_EQ(ofKind(unit("m"), KIND_INITIAL).size(), 1u);
  const std::vector<VDesignObject*> always = ofKind(unit("m"), KIND_ALWAYS);
  ASSERT_EQ(always.size(), 1u);
  // The always holds the delay control, and the assignment hangs below that control instead of
  // beside it.
  EXPECT_EQ(always[0]->getStmt()->kind(), KIND_DELAY_CONTROL);
}

}  // namespace
