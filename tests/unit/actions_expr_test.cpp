// The actions that build expressions: numbers, strings, names and their
// implicit declarations, selects, calls, operators, edges and lists.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frontend/action_support.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "tests/unit/action_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"

namespace {

// Parses short Verilog sources and inspects the objects the expression actions built, along with
// the exact message text. Tests of expressions go through buildValues, which puts each expression
// on its own assignment line and leaves the right-hand sides in values, in the order given, to be
// indexed by position. Tests of names, or of code outside a module, call build with a whole source
// of their own. An empty message string is itself an expectation: nothing was reported.
class ExprActionTest : public ActionTest {
 protected:
  // The right-hand sides of "r = <expr>;" in an initial block over a few
  // declared names, one per expression; the messages of the build.
  std::string buildValues(const std::vector<std::string>& exprs) {
    std::string text =
        "module m (p);\n  input p;\n  reg [31:0] r, a, b, c, seed;\n  real x;\n  event e;\n"
        "  function f; input i; f = i; endfunction\n  initial begin\n";
    for (const std::string& e : exprs) text += "    r = " + e + ";\n";
    text += "  end\nendmodule\n";
    values.clear();
    const std::string out = build(text);
    // The lookup is by kind, so the declarations and the function ahead of the block do not
    // matter; at(0) throws if the parse left no initial block.
    VDesignObject* initial = ofKind(unit("m"), KIND_INITIAL).at(0);
    VObjectList* statements = initial->getStmt()->getStmts();
    for (int i = 0; i < statements->count; ++i) values.push_back(statements->items[i]->getRhs());
    return out;
  }
  std::vector<VDesignObject*> values;
};

TEST_F(ExprActionTest, Numbers) {
  // A decimal above 2147483647 wraps to 32 bits: 4294967297 is 2^32 + 1 and gives 1, 4294967296
  // gives 0. A based number without a size gets width 32 and widthed 0, while 0'h0 has a written
  // size, so its widthed is 1. Underscores stay in the digits, as in 7_7x.
  struct {
    const char* text;
    int kind;
    int32_t value;  // decimal value, or the number width of a based number
    int base;
    const char* digits;
    int widthed;
  } cases[] = {
      {"2147483647", KIND_DECIMAL_NUMBER, 2147483647, 0, nullptr, 0},
      {"2147483648", KIND_DECIMAL_NUMBER, INT32_MIN, 0, nullptr, 0},
      {"4294967297", KIND_DECIMAL_NUMBER, 1, 0, nullptr, 0},
      {"1_000", KIND_DECIMAL_NUMBER, 1000, 0, nullptr, 0},
      {"4_294_967_296", KIND_DECIMAL_NUMBER, 0, 0, nullptr, 0},
      {"'hFF", KIND_BASED_NUMBER, 32, BASE_HEX, "FF", 0},
      {"8'b1010", KIND_BASED_NUMBER, 8, BASE_BINARY, "1010", 1},
      {"'d 12", KIND_BASED_NUMBER, 32, BASE_DECIMAL, "12", 0},
      {"12'o7_7x", KIND_BASED_NUMBER, 12, BASE_OCTAL, "7_7x", 1},
      {"0'h0", KIND_BASED_NUMBER, 0, BASE_HEX, "0", 1},
      // A size past 32 bits goes on as the largest, never negative.
      {"3000000000'b1", KIND_BASED_NUMBER, INT32_MAX, BASE_BINARY, "1", 1},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases) texts.push_back(c.text);
  EXPECT_EQ(buildValues(texts),
            "(E269)  t.v, line   9: Decimal number overflow: 2147483648\n"
            "(E269)  t.v, line  10: Decimal number overflow: 4294967297\n"
            "(E269)  t.v, line  12: Decimal number overflow: 4_294_967_296\n"
            "(E269)  t.v, line  18: Decimal number overflow: 3000000000\n");
  // Stops ahead of the loop if the counts differ, since values and cases are read by the same
  // index.
  ASSERT_EQ(values.size(), std::size(cases));
  for (size_t i = 0; i < values.size(); ++i) {
    const auto& c = cases[i];
    VDesignObject* v = values[i];
    ASSERT_NE(v, nullptr) << c.text;
    ASSERT_EQ(v->kind(), c.kind) << c.text;
    if (c.kind == KIND_DECIMAL_NUMBER) {
      EXPECT_EQ(v->getDecimalNumber(), c.value) << c.text;
    } else {
      EXPECT_EQ(v->getNumberWidth(), c.value) << c.text;
      EXPECT_EQ(v->getBase(), c.base) << c.text;
      EXPECT_STREQ(v->getRepresentation(), c.digits) << c.text;
      EXPECT_EQ(v->getWasWidthed(), c.widthed) << c.text;
    }
  }
}

// Reals and strings are read from copies: the identifier table keeps each
// token's text as it was read, so a literal used again reads the same.
TEST_F(ExprActionTest, RealsAndStringsLeaveTheTokenTextAlone) {
  // Two of the literals come twice so that the second reading meets a table entry the first has
  // already used.
  EXPECT_EQ(buildValues({"1.5e3", "1_0.5", "1_0.5", "\"abc\"", "\"abc\"", "\"\"", "2.5E-1"}), "");
  EXPECT_DOUBLE_EQ(values[0]->getFloatingNumber(), 1500.0);
  EXPECT_DOUBLE_EQ(values[1]->getFloatingNumber(), 10.5);
  EXPECT_DOUBLE_EQ(values[2]->getFloatingNumber(), 10.5);
  EXPECT_STREQ(values[3]->getString(), "abc");
  EXPECT_STREQ(values[4]->getString(), "abc");
  EXPECT_STREQ(values[5]->getString(), "");
  EXPECT_DOUBLE_EQ(values[6]->getFloatingNumber(), 0.25);
  VIdentifierTable* table = theLexer->identifierTable();
  for (const char* token : {"\"abc\"", "1_0.5", "\"\""}) {
    // The token is looked up with its quotes or underscore, though the values built from it lack
    // them. The entry must be 0 or more before text can take it.
    const int entry = table->find(token);
    ASSERT_GE(entry, 0) << token;
    EXPECT_STREQ(table->text(entry), token);
  }
}

TEST_F(ExprActionTest, Operators) {
  // The operands column counts only the getExprs list. A shift keeps its amount, a conditional its
  // condition and a replication its count in getExpr, so "a << 2" has 1, "a ? b : c" has 2 and
  // "{4{a, b}}" has 1.
  struct {
    const char* text;
    int kind;
    int op;
    int operands;
  } cases[] = {
      {"a + b", KIND_ARITHMETIC_OP, OP_ADD, 2},
      {"a - b", KIND_ARITHMETIC_OP, OP_SUB, 2},
      {"a * b", KIND_ARITHMETIC_OP, OP_MULTIPLY, 2},
      {"a / b", KIND_ARITHMETIC_OP, OP_DIVIDE, 2},
      {"a % b", KIND_ARITHMETIC_OP, OP_MODULUS, 2},
      {"a | b", KIND_BITWISE_OP, OP_BIT_OR, 2},
      {"a & b", KIND_BITWISE_OP, OP_BIT_AND, 2},
      {"a ^ b", KIND_BITWISE_OP, OP_BIT_XOR, 2},
      {"a ~^ b", KIND_BITWISE_OP, OP_BIT_XNOR, 2},
      {"a ^~ b", KIND_BITWISE_OP, OP_BIT_XNOR, 2},
      {"a || b", KIND_LOGICAL_OP, OP_LOGICAL_OR, 2},
      {"a && b", KIND_LOGICAL_OP, OP_LOGICAL_AND, 2},
      {"a == b", KIND_RELATIONAL_OP, OP_LOGICAL_EQUAL, 2},
      {"a != b", KIND_RELATIONAL_OP, OP_LOGICAL_NOT_EQUAL, 2},
      {"a === b", KIND_RELATIONAL_OP, OP_IDENTICAL, 2},
      {"a !== b", KIND_RELATIONAL_OP, OP_NOT_IDENTICAL, 2},
      {"a < b", KIND_RELATIONAL_OP, OP_LESS, 2},
      {"a <= b", KIND_RELATIONAL_OP, OP_LESS_EQUAL, 2},
      {"a > b", KIND_RELATIONAL_OP, OP_GREATER, 2},
      {"a >= b", KIND_RELATIONAL_OP, OP_GREATER_EQUAL, 2},
      {"a << 2", KIND_SHIFT_OP, OP_LEFT_SHIFT, 1},
      {"a >> b", KIND_SHIFT_OP, OP_RIGHT_SHIFT, 1},
      {"+a", KIND_UNARY_ARITHMETIC_OP, OP_UNARY_ADD, 1},
      {"-a", KIND_UNARY_ARITHMETIC_OP, OP_UNARY_SUB, 1},
      {"~a", KIND_BITWISE_NOT_OP, OP_BIT_NOT, 1},
      {"!a", KIND_LOGICAL_NOT_OP, OP_LOGICAL_NOT, 1},
      {"|a", KIND_REDUCTION_OP, OP_REDUCE_OR, 1},
      {"~|a", KIND_REDUCTION_OP, OP_REDUCE_NOR, 1},
      {"&a", KIND_REDUCTION_OP, OP_REDUCE_AND, 1},
      {"~&a", KIND_REDUCTION_OP, OP_REDUCE_NAND, 1},
      {"^a", KIND_REDUCTION_OP, OP_REDUCE_XOR, 1},
      {"~^a", KIND_REDUCTION_OP, OP_REDUCE_XNOR, 1},
      {"^~a", KIND_REDUCTION_OP, OP_REDUCE_XNOR, 1},
      {"a ? b : c", KIND_CONDITIONAL_OP, OP_CONDITIONAL, 2},
      {"{a, b, c}", KIND_CONCATENATION, OP_CONCATENATION, 3},
      {"{4{a, b}}", KIND_MULTIPLE_CONCATENATION, OP_MULTIPLE_CONCATENATION, 1},
      {"(a:b:c)", KIND_MINTYPMAX, OP_MINTYPMAX, 3},
      {"a &&& b", KIND_RELATIONAL_OP, OP_SPEC_AND, 2},
      {"a or b", KIND_EVENT_OR, OP_EVENT_OR, 2},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases) texts.push_back(c.text);
  // Even "a &&& b" and "a or b", which belong to timing checks and event controls, are built on a
  // right-hand side without a message.
  EXPECT_EQ(buildValues(texts), "");
  ASSERT_EQ(values.size(), std::size(cases));
  for (size_t i = 0; i < values.size(); ++i) {
    const auto& c = cases[i];
    VDesignObject* v = values[i];
    ASSERT_NE(v, nullptr) << c.text;
    EXPECT_EQ(v->kind(), c.kind) << c.text;
    EXPECT_EQ(v->getOp(), c.op) << c.text;
    ASSERT_NE(v->getExprs(), nullptr) << c.text;
    EXPECT_EQ(v->getExprs()->count, c.operands) << c.text;
  }
  // The operands that are held apart.
  EXPECT_STREQ(values[20]->getExprs()->items[0]->getName(), "a");
  // The fixed indices are rows of the table: 20 is "a << 2", 33 is "a ? b : c" and 35 is "{4{a,
  // b}}". A row inserted ahead of them means changing these numbers too.
  EXPECT_EQ(values[20]->getExpr()->getDecimalNumber(), 2);
  EXPECT_STREQ(values[33]->getExpr()->getName(), "a");
  EXPECT_STREQ(values[33]->getExprs()->items[1]->getName(), "c");
  EXPECT_EQ(values[35]->getExpr()->getDecimalNumber(), 4);
  EXPECT_EQ(values[35]->getExprs()->items[0]->kind(), KIND_CONCATENATION);
  EXPECT_EQ(values[35]->getExprs()->items[0]->getExprs()->count, 2);
}

TEST_F(ExprActionTest, SelectsCallsAndEdges) {
  // The hierarchical names top.sub.func and top.u1.sig match no declaration in the source, yet no
  // message is expected for them.
  EXPECT_EQ(buildValues({"a[1]", "a[3:0]", "f(a)", "f()", "top.sub.func(a, b)", "$time", "$random(seed)", "$bits(a, )",
                         "posedge p", "negedge p", "posedge a or negedge b", "top.u1.sig"}),
            "");
  EXPECT_EQ(values[0]->kind(), KIND_BIT_SELECT);
  EXPECT_STREQ(values[0]->getReference()->getName(), "a");
  EXPECT_EQ(values[1]->kind(), KIND_PART_SELECT);
  ASSERT_NE(values[1]->getRange(), nullptr);
  EXPECT_EQ(values[1]->getRange()->getLeftExpr()->getDecimalNumber(), 3);
  EXPECT_EQ(values[2]->kind(), KIND_FUNCTION_CALL);
  EXPECT_STREQ(values[2]->getReference()->getName(), "f");
  EXPECT_EQ(values[2]->getExprs()->count, 1);
  // A call without arguments has a null list, not an empty one, here and for $time, so code that
  // reads the count must test the list first.
  EXPECT_EQ(values[3]->getExprs(), nullptr);
  EXPECT_EQ(values[4]->getReference()->kind(), KIND_DOTTED_IDENTIFIER);
  EXPECT_STREQ(values[4]->getReference()->getName(), "top.sub.func");
  EXPECT_EQ(values[5]->kind(), KIND_SYSTEM_FUNCTION_CALL);
  EXPECT_STREQ(values[5]->getName(), "$time");
  EXPECT_EQ(values[5]->getExprs(), nullptr);
  EXPECT_EQ(values[6]->getExprs()->count, 1);
  // The blank after the comma counts as an argument: the list has two items, the second null.
  ASSERT_EQ(values[7]->getExprs()->count, 2);
  EXPECT_EQ(values[7]->getExprs()->items[1], nullptr);
  EXPECT_EQ(values[8]->kind(), KIND_EDGE_EXPR);
  // The edge is a bit mask: 13 is 8 + 4 + 1 and 50 is 32 + 16 + 2, so posedge and negedge share no
  // bit.
  EXPECT_EQ(values[8]->getEdge(), 13);
  EXPECT_STREQ(values[8]->getExprs()->items[0]->getName(), "p");
  EXPECT_EQ(values[9]->getEdge(), 50);
  EXPECT_EQ(values[10]->kind(), KIND_EVENT_OR);
  EXPECT_EQ(values[10]->getExprs()->items[1]->getEdge(), 50);
  EXPECT_EQ(values[11]->kind(), KIND_DOTTED_IDENTIFIER);
}

// The masks of an edge list's pairs (made by the table-symbol actions, here
// stood in for) are joined into the edge expression's mask.
TEST_F(ExprActionTest, EdgeListsJoinTheirPairsMasks) {
  // The tables and the callback must be in place ahead of buildValues, since the commits happen
  // during its parse.
  theEngine.tables = &recording.tables;
  int pairs = 0;
  VRecordingTables::onCommit = [&](const VCommit& c) {
    // The first pair gets mask 1, a later one 32. A commit without a positive root has no cell to
    // attach a mask to and is not counted.
    if (c.action == "_edge" && c.root > 0) (*theAstTable)[c.root].attached = newEdgeMaskCell(pairs++ ? 32 : 1);
  };
  EXPECT_EQ(buildValues({"edge [01, x0] p"}), "");
  EXPECT_EQ(pairs, 2);
  ASSERT_EQ(values[0]->kind(), KIND_EDGE_EXPR);
  // 1 | 32 is 33, so neither pair's mask was lost or overwritten by the other.
  EXPECT_EQ(values[0]->getEdge(), 33);
  EXPECT_STREQ(values[0]->getExprs()->items[0]->getName(), "p");
}

TEST_F(ExprActionTest, EscapedNamesLoseTheirBackslash) {
  // An escaped identifier runs to the next white space, so the blank ahead of the semicolon is
  // needed; without it the semicolon would be part of the name.
  EXPECT_EQ(build("module m;\n  reg \\bus+index ;\n  initial \\bus+index = 1;\nendmodule\n"), "");
  VDesignObject* reg = find("m", {"bus+index"});
  ASSERT_TRUE(objectCast<VRegDecl>(reg));
  EXPECT_STREQ(reg->getName(), "bus+index");
}

TEST_F(ExprActionTest, UndeclaredNames) {
  EXPECT_EQ(build("module m (q, {hi, lo}, w[1]);\n  initial begin\n    q = u;\n    q = u + v;\n  end\n"
                  "  child c1 (.x(n1), .y(n2));\n  assign q = n1;\nendmodule\n"),
            "(E102)  t.v, line   3: Undefined variable: u\n"
            "(E102)  t.v, line   4: Undefined variable: v\n"
            "(W154)  t.v, line   6: * Implicit wire declaration: n1\n");
  // Port-list names become wires without a message; the undefined names
  // get placeholder regs that report nothing more.
  for (const char* wire : {"q", "hi", "lo", "w", "n1", "n2"})
    EXPECT_TRUE(objectCast<VNetDecl>(find("m", {wire}))) << wire;
  VDesignObject* u = find("m", {"u"});
  ASSERT_TRUE(objectCast<VRegDecl>(u));
  EXPECT_EQ(u->isReported(), 1);
}

TEST_F(ExprActionTest, OutsideAModuleReferencesAreNotBuilt) {
  // Nothing declares x, y or c, yet there is no E102 line: the misplaced block is the only thing
  // reported. The second build uses another file name, which its message must carry.
  EXPECT_EQ(build("initial x = y;\n"),
            "(E302)  t.v, line   1: Declaration outside a module definition: Initial block\n");
  EXPECT_EQ(build("always @(posedge c) x <= 1;\n", "u.v"),
            "(E302)  u.v, line   1: Declaration outside a module definition: Always block\n");
}

}  // namespace
