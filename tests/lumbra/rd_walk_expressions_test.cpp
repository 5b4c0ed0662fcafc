// The walker's expressions under +newparser: what it builds for each kind of
// expression, checked against what the table-driven reader builds from the
// same text (operation codes, operand order, constants' types, widths and
// digits, the parenthesised mark, null arguments, positions), and the
// operator table against the table grammar.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// An expression as text: op<code>(operands), with "p" after the code when
// parenthesised; c<type>/<size>:<digits>; names; name[index] and
// name[left:right]; calls name(arguments). With lines, each object's line
// follows it after "@".
std::string render(VObject* e, bool lines = false) {
  if (!e) return "null";
  std::string out;
  int type = vpi_get(vpiType, e);
  auto list = [&](int code) {
    std::string joined;
    for (VObject* part : all(code, e)) joined += (joined.empty() ? "" : ",") + render(part, lines);
    return joined;
  };
  switch (type) {
    case vpiOperation:
      out = "op" + std::to_string(vpi_get(vpiOpType, e)) + (vpi_get(lbParenthesized, e) ? "p" : "") + "(" +
            list(vpiOperand) + ")";
      break;
    case vpiConstant:
      out = "c" + std::to_string(vpi_get(vpiConstType, e)) + "/" + std::to_string(vpi_get(vpiSize, e)) + ":" +
            valueText(e);
      break;
    case vpiNetBit:
      out = str(vpiName, e) + "[" + render(vpi_handle(vpiIndex, e), lines) + "]";
      break;
    case vpiPartSelect:
      out = str(vpiName, e) + "[" + render(vpi_handle(vpiLeftRange, e), lines) + ":" +
            render(vpi_handle(vpiRightRange, e), lines) + "]";
      break;
    case vpiFuncCall:
    case vpiSysFuncCall:
      out = str(vpiName, e) + "(" + list(vpiArgument) + ")";
      break;
    default:
      out = str(vpiName, e);
  }
  if (lines) out += "@" + std::to_string(vpi_get(vpiLineNo, e));
  return out;
}

class WalkerExpressionTest : public WalkerReaderTest {
protected:
  // The index expression of the module's only port, a[index]; the module
  // is read by the table-driven reader (module t) or by the walker (module n).
  std::string built(const std::string& index, bool walker, bool lines = false) {
    // Each reading is a module of its own name.
    std::string module = (walker ? "n" : "t") + std::to_string(++count_);
    std::string file = module + ".v";
    write(file, "module " + module + "(a[" + index + "]);\nendmodule\n");
    std::string output = walker ? readNew({file}) : parse({file});
    EXPECT_EQ(messages(output), "") << index << (walker ? " (walker)" : " (table)");
    VObject* made = definition(module.c_str());
    if (!made) return "no module";
    std::vector<VObject*> ports = all(vpiPort, made);
    if (ports.size() != 1) return "no port";
    VObject* select = vpi_handle(vpiLowConn, ports[0]);
    return render(vpi_handle(vpiIndex, select), lines);
  }

  int count_ = 0;
};

TEST_F(WalkerExpressionTest, OperatorsGroupAsTheTableReaderGroupsThem) {
  const std::map<std::string, std::string> cases = {
      {"a - b - c", "op11(op11(a,b),c)"},
      {"a + b * c - d", "op11(op24(a,op25(b,c)),d)"},
      {"a ? b : c ? d : e", "op32(a,b,op32(c,d,e))"},
      {"a || b && c | d ^ e & f", "op27(a,op26(b,op29(c,op30(d,op28(e,f)))))"},
      {"a == b != c === d !== e", "op17(op16(op15(op14(a,b),c),d),e)"},
      {"a < b <= c > d >= e << 1 >> 2", "op19(op18(op21(op20(a,b),c),d),op23(op22(e,c1/32:1),c1/32:2))"},
      {"a ^~ b ~^ c / d % e", "op31(op31(a,b),op13(op12(c,d),e))"},
      {"-a + !b - ~c * &d", "op11(op24(op1(a),op3(b)),op25(op4(c),op5(d)))"},
      {"~&a | ~|b ^ ^c & ~^d & ^~e & +f", "op29(op6(a),op30(op8(b),op28(op28(op28(op9(c),op10(d)),op10(e)),op2(f))))"},
      {"(a + b) * c", "op25(op24p(a,b),c)"},
      {"((a))", "a"},
      {"(1:2:3)", "op38p(c1/32:1,c1/32:2,c1/32:3)"},
      {"a ? b : c + d", "op32(a,b,op24(c,d))"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(built(text, true), expected) << text;
    EXPECT_EQ(built(text, false), expected) << text;
  }
}

TEST_F(WalkerExpressionTest, ParenthesesMarkTheInnerExpression) {
  EXPECT_EQ(built("(a)", true), "a");
  write("p.v", "module p(a[(b)]);\nendmodule\n");
  readNew({"p.v"});
  VObject* select = vpi_handle(vpiLowConn, all(vpiPort, definition("p"))[0]);
  EXPECT_EQ(vpi_get(lbParenthesized, vpi_handle(vpiIndex, select)), 1);
}

TEST_F(WalkerExpressionTest, NumbersKeepTheirTypeWidthAndDigits) {
  std::string longDigits(120, 'a');
  const std::map<std::string, std::string> cases = {
      {"8'hFF", "op24(c5/8:FF,c1/32:0)"},
      {"8 'h FF", "op24(c5/8:FF,c1/32:0)"},
      {"'hFF", "op24(c5/32:FF,c1/32:0)"},
      {"1_6'b0", "op24(c3/16:0,c1/32:0)"},
      {"4'o17", "op24(c4/4:17,c1/32:0)"},
      {"3'b1x0", "op24(c3/3:1x0,c1/32:0)"},
      {"8'h9e", "op24(c5/8:9e,c1/32:0)"},
      {"8'h_f_f", "op24(c5/8:_f_f,c1/32:0)"},
      {"480'h" + longDigits, "op24(c5/480:" + longDigits + ",c1/32:0)"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(built(text + " + 0", true), expected) << text;
    EXPECT_EQ(built(text + " + 0", false), expected) << text;
  }
  // Decimal and real numbers carry no digits in the rendering's format.
  EXPECT_EQ(built("1_000 + 2.5", true), built("1_000 + 2.5", false));
}

TEST_F(WalkerExpressionTest, SelectsConcatenationsAndStrings) {
  const std::map<std::string, std::string> cases = {
      {"b[1] + c[3:0]", "op24(b[c1/32:1],c[c1/32:3:c1/32:0])"},
      {"{a, b[2], {c}}", "op33(a,b[c1/32:2],op33(c))"},
      {"{3{a, b}}", "op34(c1/32:3,op33(a,b))"},
      {"{2{{3{a}}}}", "op34(c1/32:2,op33(op34(c1/32:3,op33(a))))"},
      {"\"ab\" + \"\"", "op24(c6/0:ab,c6/0:)"},
      {"b.c.d + 1", "op24(b.c.d,c1/32:1)"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(built(text, true), expected) << text;
    EXPECT_EQ(built(text, false), expected) << text;
  }
}

// An empty position between commas, or before the closing parenthesis
// after a comma, is a null operation argument (code 36).
TEST_F(WalkerExpressionTest, FunctionCallsAndEmptySystemArguments) {
  const std::map<std::string, std::string> cases = {
      {"f(a, b + 1)", "f(a,op24(b,c1/32:1))"},
      {"$f(a,,b)", "$f(a,op36(),b)"},
      {"$f(,)", "$f(op36(),op36())"},
      {"$f(a,)", "$f(a,op36())"},
      {"$f(,a)", "$f(op36(),a)"},
      {"$f()", "$f()"},
      {"$time", "$time()"},
      {"$random(s) + $myfunc(a, 1)", "op24($random(s),$myfunc(a,c1/32:1))"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(built(text, true), expected) << text;
    EXPECT_EQ(built(text, false), expected) << text;
  }
}

TEST_F(WalkerExpressionTest, ObjectsTakeTheLinesOfTheirTokens) {
  const char* const texts[] = {
      "b\n+\n8'h1\n*\n(c\n- 2)", "a\n?\nb\n:\nc\n",   "{a,\nb\n}",       "{\n2\n{\na\n}\n}",
      "$f(a,\n,\nb\n)\n",        "$f(\n,\n)",            "f(\na\n)",        "b[\n1\n]",
      "c[\n3\n:\n0\n]",          "(1\n:2\n:3\n)",       "\"s\"\n+\n2.5\n", "-\nd\n",
  };
  for (const char* text : texts) EXPECT_EQ(built(text, true, true), built(text, false, true)) << text;
}

// Every operator of the table grammar's Expression rule, with its action,
// and each code is the keyword table's code of its text.
TEST(WalkerOperators, TableAgreesWithTheGrammar) {
  std::map<std::string, int32_t> keywords;
#define RD_KEYWORD(text, code) keywords[text] = code;
#include "LUMBRA/rd_keywords.def"
#undef RD_KEYWORD
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/LUMBRA/verilog.grammar");
  ASSERT_TRUE(in) << "no grammar";
  std::stringstream whole;
  whole << in.rdbuf();
  std::string grammar = whole.str();
  std::size_t start = grammar.find("\nExpression\n");
  ASSERT_NE(start, std::string::npos);
  std::string rule = grammar.substr(start, grammar.find("\n    ;", start) - start);
  std::string fromGrammar;
  std::regex unary(R"(^\s*[:|] '([^']+)' Primary\s+\{(\w+)\})");
  std::regex binary(R"(^\s*[:|] Expression '([^']+)' Expression\s+\{(\w+)\})");
  std::istringstream lines(rule);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, unary)) fromGrammar += "u " + m[1].str() + " " + m[2].str() + "\n";
    if (std::regex_search(line, m, binary)) fromGrammar += "b " + m[1].str() + " " + m[2].str() + "\n";
  }
  std::string fromTable;
#define RD_WALK_UNARY(code, text, action)                 \
  fromTable += std::string("u ") + text + " " #action "\n"; \
  EXPECT_EQ(keywords[text], code) << text;
#define RD_WALK_BINARY(code, text, action)                \
  fromTable += std::string("b ") + text + " " #action "\n"; \
  EXPECT_EQ(keywords[text], code) << text;
#include "LUMBRA/rd_walk_operators.def"
#undef RD_WALK_UNARY
#undef RD_WALK_BINARY
  EXPECT_EQ(fromTable, fromGrammar);
  EXPECT_NE(fromTable.find("b - sub\n"), std::string::npos);
}

}  // namespace
