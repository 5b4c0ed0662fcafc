// Shared lint queries: kind predicates, negative edges, object lists, the
// ports of declarations, and whether a function's last statement assigns its
// result.

#include "lint/lint_utils.h"

#include <memory>
#include <sstream>

#include "driver/message_ids.h"
#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"

using LintUtilsTest = TreeTest;

namespace {

// The range carries its bounds twice, as number nodes and as plain integers. No resolve step runs
// on these hand-built trees, so the integers have to be set here for code that reads evaluated
// bounds.
VRange* boundRange(int left, int right) {
  VRange* r = new VRange(new VDecimalNumber(left), new VDecimalNumber(right));
  r->setLeft(left);
  r->setRight(right);
  return r;
}

// Binds the identifier straight to the declaration instead of looking the name up in a scope. The
// declaration therefore needs no enclosing module, and the name given here does not decide what is
// referred to.
VIdentifier* refTo(VDesignObject* declaration, const char* name) {
  VIdentifier* id = new VIdentifier(name);
  id->setObject(declaration);
  return id;
}

}  // namespace

// Each class's answer is remembered: the second round reads it back, and a
// class must never take another's answer.
TEST_F(LintUtilsTest, ClassTestsAgreeWithTheClassHierarchy) {
  // The list mixes close relatives, such as a reg, an integer and a memory, with references,
  // numbers and blocks, so that most casts see both objects that match and objects that don't. The
  // null at the end must come back as null from each cast.
  VDesignObject* objects[] = {new VNetDecl("w", NET_WIRE),
                              new VRegDecl("r"),
                              new VIntegerDecl("k"),
                              new VRegMemoryDecl("m"),
                              new VIntegerArrayDecl("ia"),
                              new VParameterDecl("p"),
                              new VIdentifier("i"),
                              new VDecimalNumber(3),
                              new VSequentialBlock(),
                              new VNamedBlock("b"),
                              nullptr};
  for (int round = 0; round < 2; ++round) {
    for (VDesignObject* o : objects) {
      // The kind only labels a failure; -1 stands for the null entry, which has no kind to ask
      // for.
      const int kind = o ? o->kind() : -1;
      // dynamic_cast serves as the reference answer. Comparing pointers rather than truth values
      // also catches a cast that succeeds but yields another address.
      EXPECT_EQ(objectCast<VExpr>(o), dynamic_cast<VExpr*>(o)) << kind;
      EXPECT_EQ(objectCast<VReference>(o), dynamic_cast<VReference*>(o)) << kind;
      EXPECT_EQ(objectCast<VVariableDecl>(o), dynamic_cast<VVariableDecl*>(o)) << kind;
      EXPECT_EQ(objectCast<VArrayDecl>(o), dynamic_cast<VArrayDecl*>(o)) << kind;
      EXPECT_EQ(objectCast<VNetDeclBase>(o), dynamic_cast<VNetDeclBase*>(o)) << kind;
      EXPECT_EQ(objectCast<VNamedBlock>(o), dynamic_cast<VNamedBlock*>(o)) << kind;
    }
  }
}

// One row per object, with the exact 0 or 1 wanted from each of the four predicates. An integer
// answers 0 to all four: it is a variable, but neither a net or reg nor an array. A memory counts
// as an array and not as a reg, and a parallel block is not sequential although a named block is.
// Null answers 0 throughout.
TEST_F(LintUtilsTest, KindPredicates) {
  VNamedBlock& named = *new VNamedBlock("b");
  const struct {
    VDesignObject* object;
    int netOrReg, sequential, parameter, array;
  } cases[] = {
      {new VNetDecl("w", NET_WIRE), 1, 0, 0, 0},
      {new VRegDecl("r"), 1, 0, 0, 0},
      {new VIntegerDecl("k"), 0, 0, 0, 0},
      {new VRegMemoryDecl("m"), 0, 0, 0, 1},
      {new VIntegerArrayDecl("ia"), 0, 0, 0, 1},
      {new VTimeArrayDecl("ta"), 0, 0, 0, 1},
      {new VRealArrayDecl("ra"), 0, 0, 0, 1},
      {new VParameterDecl("p"), 0, 0, 1, 0},
      {new VSpecparamDecl("s"), 0, 0, 1, 0},
      {new VSequentialBlock(), 0, 1, 0, 0},
      {&named, 0, 1, 0, 0},
      {new VParallelBlock(), 0, 0, 0, 0},
      {nullptr, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const int kind = c.object ? c.object->kind() : -1;
    EXPECT_EQ(isNetOrReg(c.object), c.netOrReg) << kind;
    EXPECT_EQ(isSequentialBlock(c.object), c.sequential) << kind;
    EXPECT_EQ(isParameterOrSpecparam(c.object), c.parameter) << kind;
    EXPECT_EQ(isArrayVariable(c.object), c.array) << kind;
  }
}

TEST_F(LintUtilsTest, NegativeEdges) {
  VRegDecl& clk = *new VRegDecl("clk");
  // A first argument of 0 leaves the edge mask empty, so here the operator set on the next line
  // tells the direction. The later rows do the opposite and describe the edge by the mask alone.
  VEdgeExpr* negedge = new VEdgeExpr(0, listOf({refTo(&clk, "clk")}));
  negedge->setOp(OP_NEGEDGE);
  VEdgeExpr* posedge = new VEdgeExpr(0, listOf({refTo(&clk, "clk")}));
  posedge->setOp(OP_POSEDGE);
  // A mask counts as negative when it holds exactly 10, 1x and x0. EDGE_10 by itself gives 0, and
  // adding EDGE_01 to the full set gives 0 again, so testing for one of the bits, or for all three
  // without excluding others, would not pass.
  const struct {
    VDesignObject* e;
    int negative;
  } cases[] = {
      {negedge, 1},
      {posedge, 0},
      {new VEdgeExpr(EDGE_10 | EDGE_1X | EDGE_X0, listOf({refTo(&clk, "clk")})), 1},
      {new VEdgeExpr(EDGE_10, listOf({refTo(&clk, "clk")})), 0},
      {new VEdgeExpr(EDGE_10 | EDGE_1X | EDGE_X0 | EDGE_01, listOf({refTo(&clk, "clk")})), 0},
      {refTo(&clk, "clk"), 0},
      {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(isNegativeEdge(c.e), c.negative);
}

TEST_F(LintUtilsTest, ObjectListsAndTheirPrintout) {
  VRegDecl& r = *new VRegDecl("r");
  // The smart pointer owns the list for the whole test; the raw pointer below merely borrows it
  // for the calls.
  std::unique_ptr<VObjectList> owned(listOf({refTo(&r, "r"), new VModulePort(nullptr, "p"), new TestExpr("a + b")}));
  VObjectList* list = owned.get();
  EXPECT_TRUE(listContains(list, list->at(1)));
  // Membership goes by object identity. The list holds an identifier that refers to r, not the
  // declaration itself, so asking for r fails.
  EXPECT_FALSE(listContains(list, &r));
  EXPECT_FALSE(listContains(nullptr, &r));
  EXPECT_FALSE(listContains(list, nullptr));

  std::ostringstream os;
  // The three calls write to one stream, and the text is compared once at the end. A null list
  // prints its label and "Empty exprs", while a list of length zero with a null label adds no
  // words, at most a line break.
  printExprList(list, os, "feeds: ");
  printExprList(nullptr, os, "none:");
  VObjectList empty(0);
  printExprList(&empty, os, nullptr);
  EXPECT_EQ(os.str(), "feeds: r, p, a + b\nnone: Empty exprs\n\n");
}

TEST_F(LintUtilsTest, PortsAskedOnlyOfNetsAndRegs) {
  VModulePort& port = *new VModulePort(nullptr, "a");
  VRegDecl& reg = *new VRegDecl("a");
  // The same port entry is attached to the reg and to the net, so both lookups can be checked
  // against one object.
  reg.addPort(&port);
  VNetDecl& net = *new VNetDecl("w", NET_WIRE);
  net.addPort(&port);
  // The assertion has to stop the test here, because the next line dereferences the result.
  ASSERT_NE(declarationPorts(&reg), nullptr);
  EXPECT_EQ(declarationPorts(&reg)->at(0), &port);
  ASSERT_NE(declarationPorts(&net), nullptr);
  // A reg that is connected to no port yields null, not an empty list, so callers must test the
  // pointer before they walk it.
  EXPECT_EQ(declarationPorts(new VRegDecl("q")), nullptr);
  // These would end the run through pliError if asked.
  for (VDesignObject* d :
       std::initializer_list<VDesignObject*>{new VIntegerDecl("k"), new VTimeDecl("t"), new VRealDecl("x"),
                                             new VIntegerArrayDecl("ia"), new VRegMemoryDecl("m"), &port, nullptr})
    EXPECT_EQ(declarationPorts(d), nullptr);
}

// The answers are 0 when the last statement assigns the whole result, 2 when it assigns just a
// part, and 1 when it does not assign the result. Where several branches count, 1 outweighs 2 and
// 2 outweighs 0.
TEST_F(LintUtilsTest, LastAssignOfAFunction) {
  VRangeFunctionDecl& f = *new VRangeFunctionDecl("f", nullptr, boundRange(3, 0));
  // The result is a reg with the function's name and range. Assignments refer to this reg, while
  // lastAssign is handed the function declaration.
  VRegDecl& result = *new VRegDecl("f", boundRange(3, 0));
  VRegDecl& g = *new VRegDecl("g");
  VRegDecl& i = *new VRegDecl("i");
  VScalarFunctionDecl& s = *new VScalarFunctionDecl("f");

  auto assign = [&](VDesignObject* target) { return new VAssignmentStatement(target, new TestExpr("x")); };
  // The indices are stored by hand because nothing resolves the select. With f as [3:0], part(3,
  // 0) covers all four bits and answers 0, while part(1, 0) covers two and answers 2.
  auto part = [&](int left, int right) {
    VPartSelect* p = new VPartSelect(refTo(&result, "f"), boundRange(left, right));
    p->leftIndex = left;
    p->rightIndex = right;
    return p;
  };
  auto bit = [&](int index) {
    VBitSelect* b = new VBitSelect(refTo(&result, "f"), new VDecimalNumber(index));
    b->indexValue = index;
    return b;
  };
  auto block = [](std::initializer_list<VDesignObject*> s) { return new VSequentialBlock(listOf(s)); };
  auto fork = [](std::initializer_list<VDesignObject*> s) { return new VParallelBlock(listOf(s)); };
  // These helpers build new nodes at each call, so no statement ends up under two parents when a
  // row uses the same helper twice.
  auto all = [&] { return assign(refTo(&result, "f")); };
  auto some = [&] { return assign(part(1, 0)); };
  auto none = [&] { return assign(refTo(&g, "g")); };
  // The clauses all get the label 0 and no default is added. Two full arms still answer 0, so a
  // missing default is not held against the case; a case without arms answers 1.
  auto caseOf = [](std::initializer_list<VStatement*> arms) {
    VCaseStatement* c = new VCaseStatement(0);
    for (VStatement* arm : arms) (new VCaseClause(arm, listOf({new VDecimalNumber(0)})))->addToCase(c);
    return c;
  };

  // A sequential block is judged by its last statement: {none, all} gives 0 and {all, none} gives
  // 1. A fork weighs all its statements, so {all, none, some} gives 1. An if without else takes
  // its branch's answer, yet an if-else with a null else gives 1. While and forever give 1
  // whatever their body does, but repeat passes its body's answer on. A bit select with a variable
  // index counts as a whole assignment.
  const struct {
    VDesignObject* statement;
    VDesignObject* function;
    int answer;
  } cases[] = {
      {all(), &f, 0},
      {assign(part(3, 0)), &f, 0},
      {some(), &f, 2},
      {assign(bit(2)), &f, 2},
      {assign(new VBitSelect(refTo(&result, "f"), refTo(&i, "i"))), &f, 0},
      {none(), &f, 1},
      {assign(new TestExpr("{f, g}")), &f, 1},
      {assign(bit(0)), &s, 1},  // a select of a scalar function
      {all(), &s, 0},
      {new VNullStatement(), &f, 1},
      {new VDisableStatement(refTo(&g, "g")), &f, 1},
      {new VWhileStatement(new TestExpr("c"), all()), &f, 1},
      {new VForeverStatement(all()), &f, 1},
      {block({}), &f, 1},
      {block({none(), all()}), &f, 0},
      {block({all(), none()}), &f, 1},
      {block({block({some()})}), &f, 2},
      {fork({}), &f, 1},
      {fork({all(), some()}), &f, 2},
      {fork({all(), none(), some()}), &f, 1},
      {fork({all(), all()}), &f, 0},
      {new VIfStatement(new TestExpr("c"), all()), &f, 0},
      {new VRepeatStatement(new TestExpr("3"), some()), &f, 2},
      {new VIfElseStatement(new TestExpr("c"), all(), some()), &f, 2},
      {new VIfElseStatement(new TestExpr("c"), some(), none()), &f, 1},
      {new VIfElseStatement(new TestExpr("c"), all(), nullptr), &f, 1},
      {caseOf({all(), all()}), &f, 0},
      {caseOf({all(), some()}), &f, 2},
      {caseOf({none(), some()}), &f, 1},
      {caseOf({}), &f, 1},
      {nullptr, &f, 1},
  };
  for (const auto& c : cases) {
    std::string text = "(null)";
    if (c.statement) {
      std::ostringstream os;
      c.statement->printOn(os);
      text = os.str();
    }
    EXPECT_EQ(lastAssign(c.statement, c.function), c.answer) << text;
  }

  // A statement kind that lastAssign does not handle answers 1 and is printed on standard output,
  // so the run goes on.
  VStatement* odd = new VReturnStatement();
  std::string out = captureStdout([&] { EXPECT_EQ(lastAssign(odd, &f), 1); });
  std::ostringstream text;
  odd->printOn(text);
  // The expected text is built from the statement's own kind and printout, so renumbering the
  // kinds does not break the test.
  EXPECT_EQ(out, "Illegal statement in lastAssign: ID=" + std::to_string(odd->kind()) + ", stmt=" + text.str() + "\n");
}

TEST_F(LintUtilsTest, LastAssignOfAConcatenationUnderTheKessickRules) {
  VRangeFunctionDecl& f = *new VRangeFunctionDecl("f", nullptr, boundRange(3, 0));
  VRegDecl& result = *new VRegDecl("f", boundRange(3, 0));
  VRegDecl& g = *new VRegDecl("g");
  // The message has to be enabled first; otherwise the first row would find no report.
  theMessageManager->setEnabled(WARN_FUNC_MULT_OUT, 1);
  auto concatAssign = [&](VDesignObject* target) {
    return new VAssignmentStatement(target, new VConcatenation(OP_CONCATENATION, listOf({refTo(&g, "g")})));
  };
  // A report needs both conditions: the rules switched on and the function's result as target. The
  // second and third rows each take one of them away.
  const struct {
    int kessick;
    VDesignObject* target;
    bool reported;
  } cases[] = {
      {1, refTo(&result, "f"), true},
      {0, refTo(&result, "f"), false},
      {1, refTo(&g, "g"), false},
  };
  for (const auto& c : cases) {
    // This switch belongs to the global application object, so it is written before each call and
    // keeps its last value after the loop.
    theApp->kessickActive = c.kessick;
    const std::string out = captureStdout([&] { lastAssign(concatAssign(c.target), &f); });
    EXPECT_EQ(out.find("(W520)") != std::string::npos, c.reported) << out;
  }
}
