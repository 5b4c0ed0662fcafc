// The Verilog text of statements: layout and indentation of nested
// statements and blocks, assignments with their timing, named blocks.

#include "tests/unit/writer_fixture.h"

using WriterStmtTest = WriterTest;

namespace {

VStatement* assignAB() { return assign(id("a"), id("b")); }

// Without a statement this gives a bare event control, the form an assignment takes through
// setEventControl.
VEventControlStatement* at(VDesignObject* e, VStatement* s = nullptr) { return new VEventControlStatement(e, s); }

}  // namespace

TEST_F(WriterStmtTest, StatementTexts) {
  // Type 1 is written as casex, and the clause with a null label list becomes the default.
  VCaseStatement* caseStatement = new VCaseStatement(1);
  caseStatement->setExpression(id("sel"));
  (new VCaseClause(assign(id("y"), num(0)), listOf({num(0), num(1)})))->addToCase(caseStatement);
  (new VCaseClause(new VNullStatement(), nullptr))->addToCase(caseStatement);

  VAssignmentStatement* delayed = assign(id("q"), id("d"), 0);
  delayed->setDelayControl(new VConstantDelay(num(5)));
  VAssignmentStatement* blockingDelayed = assign(id("a"), id("b"));
  blockingDelayed->setDelayControl(new VConstantDelay(num(5)));
  VAssignmentStatement* repeated = assign(id("a"), id("b"));
  repeated->setRepeat(num(3));
  repeated->setEventControl(at(edgeOf(EDGE_POSEDGE, id("clk"))));
  // A missing right side is written as a marker word, so an incomplete assignment can still be
  // printed.
  VAssignmentStatement* noRight = assign(id("a"), nullptr);

  // The strings are exact down to the blanks: an if without else has one before its line break,
  // while in an if with else the blank follows the else. After @, a plain or dotted name stands
  // bare, but an edge or an or-list takes parentheses. VReturnStatement has empty text.
  struct {
    VDesignObject* statement;
    const char* text;
  } cases[] = {
      {assignAB(), "a = b;"},
      {assign(id("q"), id("d"), 0), "q <= d;"},
      {delayed, "q <= #5 d;"},
      {blockingDelayed, "a = #5 b;"},
      {repeated, "a = repeat ( 3 )@(posedge clk) b;"},
      {noRight, "a = NO_RHS_EXPRESSION;"},
      {new VIfStatement(id("c"), assignAB()), "if (c) \n  a = b;"},
      {new VIfElseStatement(id("c"), assignAB(), assign(id("a"), num(0))), "if (c)\n  a = b;\nelse \n  a = 0;"},
      {caseStatement, "casex (sel)\n  0, 1: y = 0;\n  default: ;\nendcase"},
      {new VForeverStatement(at(id("clk"), assignAB())), "forever @clk a = b;"},
      {new VRepeatStatement(num(4), assignAB()), "repeat (4) a = b;"},
      {new VWhileStatement(id("go"), assignAB()), "while (go) a = b;"},
      {new VWaitStatement(id("go"), new VNullStatement()), "wait (go) ;"},
      {new VForStatement(assign(id("i"), num(0)), bin(OP_LESS, id("i"), num(4)),
                         assign(id("i"), bin(OP_ADD, id("i"), num(1))), assignAB()),
       "for (i = 0; i < 4; i = i + 1)\n  a = b;"},
      {new VDelayControlStatement(new VConstantDelay(num(10)), assignAB()), "#10 a = b;"},
      {new VDelayControlStatement(new VParenDelay(num(10)), nullptr), "#(10)"},
      {at(id("clk"), assignAB()), "@clk a = b;"},
      {at(new VDottedIdentifier({"top", "ev"})), "@top.ev"},
      {at(bin(OP_EVENT_OR, edgeOf(EDGE_POSEDGE, id("clk")), edgeOf(EDGE_NEGEDGE, id("rst"))), assignAB()),
       "@(posedge clk or negedge rst) a = b;"},
      {new VEventTriggerStatement(id("ev")), "->ev;"},
      {new VTaskEnableStatement(id("t"), nullptr), "t;"},
      {new VTaskEnableStatement(id("t"), listOf({id("a"), num(1)})), "t (a, 1);"},
      {new VSystemTaskEnableStatement("$display", listOf({new VStringConst("x=%d"), id("x")})),
       "$display (\"x=%d\", x);"},
      {new VSystemTaskEnableStatement("$finish", nullptr), "$finish;"},
      {new VSystemTaskEnableStatement("$dumpvars", listOf({nullptr, id("top")})), "$dumpvars (, top);"},
      {new VScopeTaskStatement("top.u1"), "$scope ( top.u1 );"},
      {new VDottedScopeTaskStatement({"top", "u1"}), "$scope ( top.u1 );"},
      {new VDisableStatement(id("blk")), "disable blk;"},
      {new VProceduralAssignStatement(id("q"), num(0)), "assign q = 0;"},
      {new VDeassignStatement(id("q")), "deassign q;"},
      {new VForceStatement(id("w"), num(1)), "force w = 1;"},
      {new VReleaseStatement(id("w")), "release w;"},
      {new VNullStatement(), ";"},
      {new VReturnStatement(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.statement), c.text);
}

TEST_F(WriterStmtTest, BlocksIndentTheirStatements) {
  VIfElseStatement* inner = new VIfElseStatement(id("c"), assignAB(), new VSequentialBlock(listOf({assignAB()})));
  // The return statement in the middle has no text and must not leave an empty line either. The
  // begin block in the else branch is indented like any single statement, so each level adds two
  // blanks: begin stands at four, its assignment at six.
  VSequentialBlock* block = new VSequentialBlock(listOf({inner, new VReturnStatement(), assign(id("x"), num(1))}));
  EXPECT_EQ(textOf(block),
            "begin\n"
            "  if (c)\n"
            "    a = b;\n"
            "  else \n"
            "    begin\n"
            "      a = b;\n"
            "    end\n"
            "  x = 1;\n"
            "end");
  EXPECT_EQ(textOf(new VParallelBlock(listOf({assignAB()}))), "fork\n  a = b;\njoin");
  // A null statement list gives an empty block, with nothing between the keywords.
  EXPECT_EQ(textOf(new VSequentialBlock(nullptr)), "begin\nend");
}

TEST_F(WriterStmtTest, NamedBlocksWriteTheirDeclarations) {
  VNamedBlock* block = new VNamedBlock("blk", nullptr, nullptr);
  block->declare(new VRegDecl("tmp", range(3, 0)));
  block->declare(new VIntegerDecl("i"));
  VNamedBlock* nested = new VNamedBlock("in", listOf({new VNullStatement()}), block);
  // nested is declared in the block and also listed among its statements below, yet it is printed
  // once, at its place in the statements. The other declarations follow the begin line directly
  // and are not indented.
  block->declare(nested);
  block->setStmts(listOf({assignAB(), nested}));
  EXPECT_EQ(textOf(block),
            "begin : blk\n"
            "reg [3:0] tmp;\n"
            "integer i;\n"
            "  a = b;\n"
            "  begin : in\n"
            "    ;\n"
            "  end // in\n"
            "end // blk");

  // A named fork ... join keeps its keywords.
  VNamedBlock* forked = new VNamedBlock("par", listOf({assignAB()}), nullptr);
  // The flag swaps begin and end for fork and join. The clone check further down makes sure that a
  // copy keeps it.
  forked->setParallel(1);
  EXPECT_EQ(textOf(forked), "fork : par\n  a = b;\njoin // par");
  EXPECT_EQ(objectCast<VNamedBlock>(forked->clone(nullptr))->isParallel(), 1);

  // The block printers of the unnamed blocks take the scope they are given.
  VNamedBlock* scope = new VNamedBlock("s", nullptr, nullptr);
  // The name s comes from the scope passed in, while the keywords and the statement come from the
  // parallel block itself, since scope is not set parallel and has no statements.
  std::ostringstream os;
  (new VParallelBlock(listOf({assignAB()})))->printBlockOn(os, scope);
  EXPECT_EQ(os.str(), "fork : s\n  a = b;\njoin // s");
}

TEST_F(WriterStmtTest, DataBaseForms) {
  dataBase();
  VAssignmentStatement* delayed = assign(id("q"), id("d"), 0);
  delayed->setDelayControl(new VConstantDelay(num(5)));
  // In this form a nonblocking assignment with a delay is written with =, and one without a delay
  // keeps <=.
  EXPECT_EQ(textOf(delayed), "q = #5 d;");
  EXPECT_EQ(textOf(assign(id("q"), id("d"), 0)), "q <= d;");

  // Location lines before the statements of a block, not repeated for the
  // same place.
  VStatement* first = assignAB();
  VStatement* second = assign(id("x"), num(1));
  placeAt(first, "a.v", 3);
  placeAt(second, "a.v", 4);
  VSequentialBlock* block = new VSequentialBlock(listOf({first, second}));
  placeAt(block, "a.v", 2);
  EXPECT_EQ(textOf(block),
            "begin\n"
            "`file  a.v 3\n"
            "  a = b;\n"
            "`file  a.v 4\n"
            "  x = 1;\n"
            "end");
}

TEST_F(WriterStmtTest, BriefTexts) {
  VCaseStatement* caseStatement = new VCaseStatement(2);
  caseStatement->setExpression(id("s"));
  // Bodies are cut to dots or to the word statement, and a plain assignment is given whole. A task
  // call shows (...) even without arguments, where its full text is t; and the edge after @ stands
  // without the parentheses it has in the full text.
  struct {
    VDesignObject* statement;
    const char* brief;
  } cases[] = {
      {assignAB(), "a = b;"},
      {new VIfStatement(id("c"), assignAB()), "if (...) ..."},
      {caseStatement, "casez (s) ... endcase"},
      {new VRepeatStatement(bin(OP_ADD, id("n"), num(1)), assignAB()), "repeat (n + 1) ..."},
      {new VDelayControlStatement(new VConstantDelay(num(3)), assignAB()), "#3 statement"},
      {at(edgeOf(EDGE_POSEDGE, id("clk")), assignAB()), "@posedge clk statement"},
      {new VTaskEnableStatement(id("t"), nullptr), "t (...)"},
      {new VProceduralAssignStatement(id("q"), num(0)), "assign q = ...;"},
  };
  for (const auto& c : cases) EXPECT_EQ(briefOf(c.statement), c.brief);
}
