// The Verilog text of expressions: operands in parentheses by precedence,
// numbers, selects and calls, connections, strengths, ranges and delays.

#include <cstring>

#include "tests/unit/writer_fixture.h"

using WriterExprTest = WriterTest;

namespace {

struct TextCase {
  VDesignObject* object;
  const char* text;
};

// Each object is printed to a fresh stream and compared as a whole string, blanks included.
// EXPECT_EQ lets the remaining rows run after a mismatch but reports the line in this helper, so
// the failing row is known by its printed text.
void expectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(textOf(c.object), c.text);
}

// A null args stands for a call without an argument list, written as $time with no parentheses,
// whereas a VFunctionCall with a null list is written as f ().
VDesignObject* sysCall(const char* name, VObjectList* args = nullptr) { return new VSysFunctionCall(name, args); }

}  // namespace

// An operand is bracketed where bare text would regroup it. With a = 8, b = 4, c = 2, a - (b - c)
// is 6 but a - b - c is 2, so a right operand of equal rank keeps its parentheses under -, /, ==
// and the shifts. Under + and & they are dropped: a + (b + c) is written a + b + c.
TEST_F(WriterExprTest, OperandsTakeParenthesesByPrecedence) {
  VIdentifier *a = id("a"), *b = id("b"), *c = id("c");
  // A unary operator takes parentheses inside another unary one, but not to the right of + or &. A
  // system call is bracketed as an operand, an ordinary function call is not. A conversion adds no
  // text, so the parent must look through it: a sum inside one still needs parentheses under *.
  expectTexts({
      {bin(OP_SUB, bin(OP_SUB, a, b), c), "a - b - c"},
      {bin(OP_SUB, a, bin(OP_SUB, b, c)), "a - (b - c)"},
      {bin(OP_ADD, a, bin(OP_ADD, b, c)), "a + b + c"},
      {bin(OP_MULTIPLY, a, bin(OP_ADD, b, c)), "a * (b + c)"},
      {bin(OP_ADD, bin(OP_MULTIPLY, a, b), c), "a * b + c"},
      {bin(OP_DIVIDE, a, bin(OP_DIVIDE, b, c)), "a / (b / c)"},
      {bin(OP_BIT_OR, a, bin(OP_BIT_XOR, b, c)), "a | b ^ c"},
      {bin(OP_BIT_XOR, a, bin(OP_BIT_OR, b, c)), "a ^ (b | c)"},
      {bin(OP_BIT_AND, a, bin(OP_BIT_AND, b, c)), "a & b & c"},
      {bin(OP_LOGICAL_OR, a, bin(OP_LOGICAL_AND, b, c)), "a || b && c"},
      {bin(OP_LOGICAL_AND, a, bin(OP_LOGICAL_OR, b, c)), "a && (b || c)"},
      {bin(OP_LOGICAL_EQUAL, a, bin(OP_LOGICAL_EQUAL, b, c)), "a == (b == c)"},
      {bin(OP_LESS, bin(OP_ADD, a, b), c), "a + b < c"},
      {bin(OP_LEFT_SHIFT, bin(OP_LEFT_SHIFT, a, b), c), "a << b << c"},
      {bin(OP_LEFT_SHIFT, a, bin(OP_LEFT_SHIFT, b, c)), "a << (b << c)"},
      {bin(OP_RIGHT_SHIFT, bin(OP_ADD, a, b), num(2)), "a + b >> 2"},
      {bin(OP_ADD, bin(OP_RIGHT_SHIFT, a, b), c), "(a >> b) + c"},
      {un(OP_UNARY_SUB, un(OP_UNARY_SUB, a)), "-(-a)"},
      {un(OP_BIT_NOT, bin(OP_BIT_AND, a, b)), "~(a & b)"},
      {bin(OP_ADD, a, un(OP_UNARY_SUB, b)), "a + -b"},
      {un(OP_LOGICAL_NOT, a), "!a"},
      {un(OP_REDUCE_NOR, a), "~|a"},
      {bin(OP_BIT_AND, a, un(OP_REDUCE_AND, b)), "a & &b"},
      {bin(OP_ADD, sysCall("$time"), num(1)), "($time) + 1"},
      {bin(OP_ADD, new VFunctionCall(id("f"), listOf({a})), num(1)), "f (a) + 1"},
      // A conversion stands for its inner expression.
      {bin(OP_SUB, new VConversion(bin(OP_SUB, a, b), VALUE_BYTES, 8), c), "a - b - c"},
      {bin(OP_MULTIPLY, new VConversion(bin(OP_ADD, a, b), VALUE_BYTES, 8), c), "(a + b) * c"},
  });
}

// Only in the last branch does a conditional stand bare, because Verilog groups ?: from the right.
// With a = 1, b = 0, e = 7, (a ? b : c) ? d : e gives 7, but without the parentheses the text
// means a ? b : (c ? d : e) and gives 0.
TEST_F(WriterExprTest, ConditionalOperator) {
  VIdentifier *a = id("a"), *b = id("b"), *c = id("c"), *d = id("d"), *e = id("e");
  expectTexts({
      {cond(a, b, cond(c, d, e)), "a ? b : c ? d : e"},
      {cond(a, cond(b, c, d), e), "a ? (b ? c : d) : e"},
      // A conditional as the condition reads back only in parentheses.
      {cond(cond(a, b, c), d, e), "(a ? b : c) ? d : e"},
      {cond(new VConversion(cond(a, b, c), VALUE_BIT, 1), d, e), "(a ? b : c) ? d : e"},
      {cond(bin(OP_LOGICAL_OR, a, b), c, d), "a || b ? c : d"},
      {cond(sysCall("$random"), c, d), "$random ? c : d"},
      {cond(a, bin(OP_ADD, b, c), d), "a ? b + c : d"},
  });
}

TEST_F(WriterExprTest, EdgesEventsAndSpecifyConditions) {
  VIdentifier *clk = id("clk"), *rst = id("rst");
  // A mask has no order of its own, so the sequence inside the brackets is the writer's. After the
  // edge, names and selects stand bare while an operator takes parentheses, even the unary ~clk.
  expectTexts({
      {edgeOf(EDGE_POSEDGE, clk), "posedge clk"},
      {edgeOf(EDGE_NEGEDGE, clk), "negedge clk"},
      // Written with a blank after edge, which the lexer would otherwise
      // read as posedge.
      {edgeOf(EDGE_01 | EDGE_X0, clk), "edge [01,X0] clk"},
      {edgeOf(EDGE_10 | EDGE_0X | EDGE_X1 | EDGE_1X, clk), "edge [10,0X,X1,1X] clk"},
      {edgeOf(0, clk), "edge [no_edge] clk"},
      {edgeOf(EDGE_POSEDGE, new VBitSelect(clk, num(0))), "posedge clk[0]"},
      {edgeOf(EDGE_NEGEDGE, bin(OP_BIT_AND, clk, rst)), "negedge (clk & rst)"},
      {edgeOf(EDGE_01, un(OP_BIT_NOT, clk)), "edge [01] (~clk)"},
      {bin(OP_EVENT_OR, edgeOf(EDGE_POSEDGE, clk), edgeOf(EDGE_NEGEDGE, rst)), "posedge clk or negedge rst"},
      {bin(OP_EVENT_OR, bin(OP_EVENT_OR, id("a"), id("b")), id("c")), "a or b or c"},
      {bin(OP_SPEC_AND, id("en"), bin(OP_LOGICAL_EQUAL, id("a"), based(BASE_BINARY, "1", 1))), "en &&& a == 1'b1"},
  });
}

TEST_F(WriterExprTest, PrimariesAndNumbers) {
  VIdentifier* a = id("a");
  // A decimal number without a width loses its base, 5, while a width of 4 gives 4'd5; a
  // hexadecimal one keeps 'h either way. Reals show six significant digits, trailing zeros
  // included. A concatenation nested in another keeps its own braces, and as the operand of a
  // replication it supplies the inner pair, {4{a, b}}.
  expectTexts({
      {new VDottedIdentifier({"top", "u1", "w"}), "top.u1.w"},
      // Outside source text a name stands as it is.
      {bin(OP_ADD, id("a+b"), id("n$1")), "a+b + n$1"},
      {new VDottedIdentifier({"top", "u[1]", "w"}), "top.u[1].w"},
      {id("a.b"), "a.b"},
      {new VBitSelect(a, num(3)), "a[3]"},
      {new VMemorySelect(id("mem"), bin(OP_ADD, id("i"), num(1))), "mem[i + 1]"},
      {new VPartSelect(id("bus"), range(7, 0)), "bus[7:0]"},
      {sysCall("$random", listOf({id("seed")})), "$random (seed)"},
      {sysCall("$time"), "$time"},
      {new VFunctionCall(id("f"), nullptr), "f ()"},
      {new VFunctionCall(id("f"), listOf({a, num(2)})), "f (a, 2)"},
      {new VStringConst("hi there"), "\"hi there\""},
      {new VConcatenation(OP_CONCATENATION, listOf({a, id("b")})), "{a, b}"},
      {new VConcatenation(OP_CONCATENATION,
                          listOf({a, new VConcatenation(OP_CONCATENATION, listOf({id("b"), id("c")}))})),
       "{a, {b, c}}"},
      {new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, num(4),
                                  listOf({new VConcatenation(OP_CONCATENATION, listOf({a, id("b")}))})),
       "{4{a, b}}"},
      {new VMinTypMax(OP_MINTYPMAX, listOf({num(1), num(2), num(3)})), "(1:2:3)"},
      {num(42), "42"},
      {num(-7), "-7"},
      {based(BASE_HEX, "ff", 8), "8'hff"},
      {based(BASE_HEX, "ff"), "'hff"},
      {based(BASE_DECIMAL, "5"), "5"},
      {based(BASE_DECIMAL, "5", 4), "4'd5"},
      {based(BASE_OCTAL, "17"), "'o17"},
      {based(BASE_BINARY, "1?01", 4), "4'b1?01"},
      {based(BASE_OTHER, "x"), "' x"},
      {new VRealNumber(2.5), "2.50000"},
      {new VRealNumber(1e10), "1.00000e+10"},
      {bin(OP_BIT_XNOR, a, id("b")), "a ~^  b"},
  });
}

TEST_F(WriterExprTest, SourceTextEscapesEveryNameThatIsNotPlain) {
  // The front end answers for the keywords; two stand for them here.
  bool (*const installed)(const char*) = keywordQuery;
  // keywordQuery is global, so this substitute stays in force until the last line of the test. It
  // compares case, which is why Module stays plain. It does not know ifnone, so the writer must
  // reserve that word by itself.
  keywordQuery = [](const char* word) { return std::strcmp(word, "module") == 0 || std::strcmp(word, "or") == 0; };
  VPortConnection* namedConnection = new VPortConnection(id("a.b"));
  namedConnection->setPortName("in.1");
  // An escaped Verilog identifier runs up to the next white space, so the blank after it belongs
  // to its spelling. Bit 1 of an object called v[0] is \v[0] [1]; without the blank, the select
  // would be read as more of the name.
  struct {
    VDesignObject* object;
    const char* text;
  } cases[] = {
      {id("data_1"), "data_1"},
      {id("_x"), "_x"},
      {id("n$1"), "n$1"},
      {id("Module"), "Module"},
      {id("6A"), "\\6A "},
      {id("$x"), "\\$x "},
      {id("module"), "\\module "},
      {id("or"), "\\or "},
      {id("ifnone"), "\\ifnone "},
      {id("a.b"), "\\a.b "},
      {id("v[0]"), "\\v[0] "},
      {id("c+d"), "\\c+d "},
      {new VBitSelect(id("v[0]"), num(1)), "\\v[0] [1]"},
      // Hierarchical names keep their dots between parts.
      {new VDottedIdentifier({"top", "u[1]", "w"}), "top.\\u[1] .w"},
      {new VDottedIdentifier({"top", "module", "w"}), "top.\\module .w"},
      // System names stand as they are.
      {sysCall("$random", listOf({id("$seed")})), "$random (\\$seed )"},
      {new VSystemTaskEnableStatement("$display", listOf({id("6A")})), "$display (\\6A );"},
      {new VEventDecl("$e"), "event \\$e ;"},
      {new VRegDecl("1x", range(3, 0)), "reg [3:0] \\1x ;"},
      {namedConnection, ".\\in.1 (\\a.b )"},
  };
  for (const auto& c : cases) {
    // The source form is printed first, so the plain comparison below would also fail if escaping
    // stayed switched on after printSourceText.
    EXPECT_EQ(sourceTextOf(c.object), c.text);
    // Outside source text, as in a message detail, the name stands as it is.
    if (c.object->kind() == KIND_IDENTIFIER) {
      EXPECT_EQ(textOf(c.object), c.object->getName());
    }
  }
  // A scrambled name is escaped already; one that keeps its text is
  // escaped as a plain name would be.
  applyArgs({"-Ls"});
  // data is the first name scrambled since SetUp, hence \b. Of the two blanks before the +, one
  // ends the escaped name and the other belongs to the operator.
  EXPECT_EQ(sourceTextOf(bin(OP_ADD, id("data"), id("$x"))), "\\b  + \\$x ");
  EXPECT_EQ(sourceTextOf(sysCall("$time")), "$time");
  // The pointer outlives the test and must be put back for those that follow. The checks above are
  // EXPECT, not ASSERT, so a mismatch still reaches this line.
  keywordQuery = installed;
}

TEST_F(WriterExprTest, DataBaseForms) {
  dataBase();
  VBasedNumber* withQuestion = based(BASE_BINARY, "1?01", 4);
  // The numerator of a real is a whole number: 2.5 becomes 2500, -0.0004 becomes 0 without a sign,
  // and 1e300 stops at 9200000000000000000, just under the largest signed 64-bit value. Nested
  // concatenations are flattened, which keeps the same bits in the same order.
  expectTexts({
      {based(BASE_HEX, "ff"), "32'hff"},
      {based(BASE_DECIMAL, "5"), "5"},
      {withQuestion, "4'b1z01"},
      {new VRealNumber(2.5), "(2500/777)"},
      {new VRealNumber(-0.0004), "(0/777)"},
      {new VRealNumber(1e300), "(9200000000000000000/777)"},
      {bin(OP_BIT_XNOR, id("a"), bin(OP_ADD, id("b"), id("c"))), "~((a)^(b + c))"},
      {new VConcatenation(OP_CONCATENATION,
                          listOf({id("a"), new VConcatenation(OP_CONCATENATION, listOf({id("b"), id("c")}))})),
       "{a, b, c}"},
      // Names are legalised, $time becomes now.
      {bin(OP_ADD, id("a.b"), sysCall("$time")), "a_H_b + (now)"},
  });
  // The number's own text is not changed.
  EXPECT_STREQ(withQuestion->getRepresentation(), "1?01");
}

TEST_F(WriterExprTest, ScrambledNames) {
  applyArgs({"-Ls"});
  // Scrambled names are handed out in order of first printing and then kept: data gets \b, clk \c,
  // top \d, and data is \b again in the last row. Moving or adding a row can therefore change the
  // text expected of others.
  expectTexts({
      {bin(OP_ADD, id("data"), id("clk")), "\\b  + \\c "},
      {bin(OP_SUB, id("clk"), sysCall("$time")), "\\c  - ($time)"},
      {new VDottedIdentifier({"top", "data"}), "\\d .\\b "},
  });
}

TEST_F(WriterExprTest, PrintParenOn) {
  // The number is the binding strength the surroundings ask for. A sum stays bare at 20 and is
  // bracketed at 30, so its own rank lies from 20 to below 30. Even a plain name is bracketed when
  // 500 is asked for.
  struct {
    VDesignObject* object;
    int precedence;
    const char* text;
  } cases[] = {
      {bin(OP_ADD, id("a"), id("b")), 30, "(a + b)"},
      {bin(OP_ADD, id("a"), id("b")), 20, "a + b"},
      {bin(OP_ADD, id("a"), id("b")), 10, "a + b"},
      {cond(id("a"), id("b"), id("c")), 120, "(a ? b : c)"},
      {id("a"), 500, "(a)"},
      {id("a"), 10, "a"},
      {un(OP_UNARY_SUB, id("a")), 50, "-a"},
  };
  for (const auto& c : cases) {
    std::ostringstream os;
    c.object->printParenOn(os, c.precedence);
    EXPECT_EQ(os.str(), c.text);
  }
}

TEST_F(WriterExprTest, ConnectionsStrengthsRangesAndDelays) {
  VPortConnection* named = new VPortConnection(id("x"));
  named->setPortName("b");
  VPortConnection* open = new VPortConnection(nullptr);
  open->setPortName("c");
  // The strength towards 0 is given as a negative number and the one towards 1 as a positive
  // number; 0 leaves that side out, and -9 and 9 name no strength, which leaves (). VParenDelay
  // drops its parentheses around a plain name but keeps them around a sum.
  expectTexts({
      {new VPortConnection(id("a")), "a"},
      {new VPortConnection(nullptr), ""},
      {named, ".b(x)"},
      {open, ".c()"},
      {new VDriveStrength(-7, 6), "(strong0,pull1)"},
      {new VDriveStrength(-8, 0), "(supply0)"},
      {new VDriveStrength(-1, 8), "(highz0,supply1)"},
      {new VDriveStrength(0, 1), "(highz1)"},
      {new VDriveStrength(-9, 9), "()"},
      {range(7, 0), "[7:0]"},
      {new VRange(bin(OP_SUB, id("W"), num(1)), num(0)), "[W - 1:0]"},
      {new VConstantDelay(num(5)), "#5"},
      {new VNamedDelay(id("d")), "#d"},
      {new VParenDelay(id("d")), "#d"},
      {new VParenDelay(bin(OP_ADD, id("d"), num(1))), "#(d + 1)"},
      {new VMinTypMaxDelay(listOf({num(1), num(2)})), "#(1, 2)"},
      {new VMinTypMaxDelay(listOf({new VMinTypMax(OP_MINTYPMAX, listOf({num(1), num(2), num(3)}))})), "#((1:2:3))"},
  });
  dataBase();
  EXPECT_EQ(textOf(open), ".c(___OPEN___)");
}

TEST_F(WriterExprTest, ListsKeepTheirEmptyPlaces) {
  // A null entry is a place left empty and still counts for the commas. A null list and an empty
  // one give the same text.
  struct {
    VObjectList* list;
    const char* text;
  } cases[] = {
      {nullptr, "()"},
      {listOf({}), "()"},
      {listOf({id("a")}), "(a)"},
      {listOf({nullptr, id("b")}), "(, b)"},
      {listOf({id("a"), nullptr, id("c")}), "(a, , c)"},
  };
  for (const auto& c : cases) {
    std::ostringstream os;
    printList(os, c.list, '(', ')');
    EXPECT_EQ(os.str(), c.text);
    // No row shares nodes with another, so each list can be deleted here; for the null list the
    // delete does nothing.
    delete c.list;
  }
}

TEST_F(WriterExprTest, BriefTextOfAnExpressionIsItsText) {
  VDesignObject* e = bin(OP_ADD, id("a"), new VBitSelect(id("b"), num(2)));
  EXPECT_EQ(briefOf(e), "a + b[2]");
  // Messages at an expression carry its text instead of ending the run.
  std::string out = captureStdout([&] { e->report(102, nullptr); });
  // Only the tail of the message is matched: the expression must follow a colon and end the line.
  EXPECT_NE(out.find(": a + b[2]\n"), std::string::npos) << out;
}
