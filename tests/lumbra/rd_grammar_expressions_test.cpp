// The recursive-descent grammar of expressions: the trees it builds (rule
// codes, alternatives, leaves), its syntax messages rule by rule, the
// based-number joining, and deep input.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_fixture.h"

using namespace lumbra::rd;

namespace {

// Runs single grammar rules over short texts and compares what comes back: the rendered tree, the
// error lines, and the token where the rule stopped. The tables above the tests come from the same
// .def lists that name the messages and the binary operator levels, so the numbers and texts the
// tests use follow those lists. Most tests go through the fixture's parse(), which starts the
// reader on new input, opens a parent node at level 1 and calls the rule at level 2; render() then
// prints the tree and checks its links. Reader and front end outlive a single parse() call, so
// some tests run two inputs in a row to see that nothing carries over.
enum : int32_t {
#define RD_MESSAGE(id, text) id,
#include "LUMBRA/rd_expression_messages.def"
#undef RD_MESSAGE
  kNoMessage
};
// Expanded from the same list as the enumerators, so a message's number is also the index of its
// text. The extra last entry keeps the array as long as the enumeration when kNoMessage is counted
// in.
const char* const kMessageTexts[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_expression_messages.def"
#undef RD_MESSAGE
    ""};

// The fields stand in the order of the RD_BINARY_LEVEL arguments, because the rows are filled by
// position. Swapping rule and operand would still compile, both being int32_t, and would turn the
// chain around.
struct RungRow {
  int32_t rule, operand;
  TokenSetId operators;
  int32_t operatorRule;
};
// Row order carries meaning: the ladder test takes the row after a rung as that rung's operand, so
// the outermost level has to come first.
const RungRow kRungRows[] = {
#define RD_BINARY_LEVEL(rule, operand, operators, operatorRule) {rule, operand, operators, operatorRule},
#include "LUMBRA/rd_expression_levels.def"
#undef RD_BINARY_LEVEL
};

using RdExpressionTest = RdGrammarTest;

// The ladder runs from expression down to multiplicative_expression, each
// rung's operand the next rung, each with an operator rule and set of its own.
TEST(RdExpressionLadder, RungsChainDownToTheOperand) {
  // The fixture's render() has its own set of ten ladder codes, 1128 and 1151 to 1159. A rung
  // added to the list needs its code there too, or collapsed trees would begin to show that rung's
  // single-child nodes.
  ASSERT_EQ(std::size(kRungRows), 10u);
  EXPECT_EQ(kRungRows[0].rule, 1128);
  std::set<int32_t> operatorRules;
  std::set<int32_t> sets;
  for (std::size_t i = 0; i < std::size(kRungRows); ++i) {
    // The last row has no successor, so its operand is compared with 1150, the code below the
    // ladder. For i = 0 the expected operand is the rule of row 1, for i = 9 it is 1150.
    int32_t next = i + 1 < std::size(kRungRows) ? kRungRows[i + 1].rule : 1150;
    EXPECT_EQ(kRungRows[i].operand, next) << i;
    // Compares the last nine characters, the length of "_operator". For "additive_operator", 17
    // characters long, the pointer moves 8 forward and leaves exactly that ending. The name has to
    // be at least nine characters long.
    EXPECT_STREQ(ruleName(kRungRows[i].operatorRule) + std::strlen(ruleName(kRungRows[i].operatorRule)) - 9,
                 "_operator");
    // insert() reports false in second for a value already present, so two rungs sharing an
    // operator rule fail here, and two sharing a token set fail in the next check.
    EXPECT_TRUE(operatorRules.insert(kRungRows[i].operatorRule).second);
    EXPECT_TRUE(sets.insert(kRungRows[i].operators).second);
  }
  // One text is compared literally, which ties an enumerator to its wording as well as to its
  // position.
  EXPECT_STREQ(kMessageTexts[kConditionalColon], "\":\" missing in (?:) expression");
}

// A level between the outermost and the operand makes a node only where its
// operator stands.
TEST_F(RdExpressionTest, OneOperandMakesNoNodeForTheLevelsBetween) {
  // The tree is rendered in full because the collapsed form would print just
  // "primary:2(identifier(a))" and hide which levels made nodes. Here the outermost level and the
  // operand level appear, with nothing for the rungs between them.
  RdParsed parsed = parse(&CParser::parseExpression, "a");
  EXPECT_TRUE(parsed.messages.empty());
  EXPECT_EQ(render(parsed.node, true), "expression(multiplicative_expression:1(primary:2(identifier(a))))");
  // A null node ends the test here, before the next two lines read through the pointer.
  ASSERT_NE(parsed.node, nullptr);
  EXPECT_EQ(parsed.node->code, 1128);
  // The rule was called with level 2, under the parent opened at level 1. Levels count depth in
  // the tree and not rungs passed, so multiplicative_expression sits at 3 although many rungs lie
  // between.
  EXPECT_EQ(parsed.node->level, 2);
}

// A node bears the name of the rung that reads the operators, which is one step looser than the
// operators suggest: + and - sit in a shift_expression, * in an additive_expression. The two
// additive operators share one node with five children instead of nesting to the left.
TEST_F(RdExpressionTest, ChainsOfOnePrecedenceAreOneFlatNode) {
  RdParsed parsed = parse(&CParser::parseExpression, "a + b * c - d");
  EXPECT_TRUE(parsed.messages.empty());
  EXPECT_EQ(render(parsed.node),
            "shift_expression(primary:2(identifier(a)) additive_operator(+) "
            "additive_expression(primary:2(identifier(b)) multiplicative_operator(*) primary:2(identifier(c))) "
            "additive_operator(-) primary:2(identifier(d)))");
  // Uncollapsed, the operands of the + - chain are the operand level's
  // nodes, or a node of the level between where its operator stands.
  const ParseNode* shift = parsed.node;
  while (shift && shift->code != 1152) shift = shift->firstChild;
  // The loop above follows first children down from expression to code 1152. If no such node is on
  // that path it ends at null, and the test stops here.
  ASSERT_NE(shift, nullptr);
  std::vector<std::string> children;
  for (const ParseNode* child = shift->firstChild; child; child = child->next) children.push_back(child->text);
  // The raw child names show what render() collapses: a and d hang directly as
  // multiplicative_expression, while b * c gets an additive_expression because its operator is
  // present.
  EXPECT_EQ(children, (std::vector<std::string>{"multiplicative_expression", "additive_operator",
                                                "additive_expression", "additive_operator",
                                                "multiplicative_expression"}));
  // Skipping a rung must not leave a gap in the numbering, so a lone operand and the b * c node
  // both lie one level below the chain.
  for (const ParseNode* child = shift->firstChild; child; child = child->next) EXPECT_EQ(child->level, shift->level + 1);
}

TEST_F(RdExpressionTest, ValidExpressions) {
  // The tree is in render()'s form: an alternative of 0 is left out, tokens appear as their text,
  // and ladder nodes with one child are replaced by that child.
  struct Case {
    const char* text;
    const char* tree;
  };
  // In the first row each new operator binds tighter than the last, so its node becomes the right
  // operand of the one before; ^, ^~ and ~^ share a rung and stay flat. constant_expression and
  // mintypmax_expression are not ladder codes, so they show even around one operand. In x[a[1:0]]
  // the inner colon must not make the outer select a part select: it stays primary:3. An omitted
  // argument makes no node and shows as two commas in a row. A based number keeps its digits as
  // the pieces read, such as 1 ? 0 z.
  const Case cases[] = {
      {"a || b && c | d ^ e ^~ f ~^ g & h",
       "expression(primary:2(identifier(a)) logical_or_operator(||) logical_or_expression(primary:2(identifier(b)) "
       "logical_and_operator(&&) logical_and_expression(primary:2(identifier(c)) inclusive_or_operator(|) "
       "inclusive_or_expression(primary:2(identifier(d)) exclusive_or_operator(^) primary:2(identifier(e)) "
       "exclusive_or_operator(^~) primary:2(identifier(f)) exclusive_or_operator(~^) "
       "exclusive_or_expression(primary:2(identifier(g)) and_operator(&) primary:2(identifier(h)))))))"},
      {"a == b != c === d !== e",
       "and_expression(primary:2(identifier(a)) equality_operator(==) primary:2(identifier(b)) equality_operator(!=) "
       "primary:2(identifier(c)) equality_operator(===) primary:2(identifier(d)) equality_operator(!==) "
       "primary:2(identifier(e)))"},
      {"a < b <= c > d >= e << 1 >> 2 % 3 / 4",
       "equality_expression(primary:2(identifier(a)) relational_operator(<) primary:2(identifier(b)) "
       "relational_operator(<=) primary:2(identifier(c)) relational_operator(>) primary:2(identifier(d)) "
       "relational_operator(>=) relational_expression(primary:2(identifier(e)) shift_operator(<<) primary:1(number:1(1)) "
       "shift_operator(>>) additive_expression(primary:1(number:1(2)) multiplicative_operator(%) primary:1(number:1(3)) "
       "multiplicative_operator(/) primary:1(number:1(4)))))"},
      // ?: operands are whole expressions, so the chain nests to the right.
      {"a ? b : c ? d : e",
       "expression(primary:2(identifier(a)) ? primary:2(identifier(b)) : "
       "expression(primary:2(identifier(c)) ? primary:2(identifier(d)) : primary:2(identifier(e))))"},
      {"-(-a)",
       "multiplicative_expression:2(unary_operator(-) primary:8(( mintypmax_expression(multiplicative_expression:2("
       "unary_operator(-) primary:2(identifier(a)))) )))"},
      {"~& a | ^~b",
       "logical_and_expression(multiplicative_expression:2(unary_operator(~&) primary:2(identifier(a))) "
       "inclusive_or_operator(|) multiplicative_expression:2(unary_operator(^~) primary:2(identifier(b))))"},
      {"\"text\"", "multiplicative_expression:3(text)"},
      {"x[3]", "primary:3(identifier(x) [ primary:1(number:1(3)) ])"},
      {"x[7:0]", "primary:4(identifier(x) [ constant_expression(primary:1(number:1(7))) : "
                 "constant_expression(primary:1(number:1(0))) ])"},
      {"x[a[1:0]]", "primary:3(identifier(x) [ primary:4(identifier(a) [ constant_expression(primary:1(number:1(1))) "
                    ": constant_expression(primary:1(number:1(0))) ]) ])"},
      {"top.u1.x[2]", "primary:3(identifier(top . u1 . x) [ primary:1(number:1(2)) ])"},
      {"{a, b}", "primary:5(concatenation({ primary:2(identifier(a)) , primary:2(identifier(b)) }))"},
      {"{2{a, b}}", "primary:6(multiple_concatenation({ primary:1(number:1(2)) { primary:2(identifier(a)) , "
                    "primary:2(identifier(b)) } }))"},
      {"{a, {2{b}}, {c}}",
       "primary:5(concatenation({ primary:2(identifier(a)) , primary:6(multiple_concatenation({ primary:1(number:1(2)) "
       "{ primary:2(identifier(b)) } })) , primary:5(concatenation({ primary:2(identifier(c)) })) }))"},
      {"$time", "primary:7(function_call:3(name_of_system_function($time)))"},
      {"$random(seed)", "primary:7(function_call:2(name_of_system_function($random) ( primary:2(identifier(seed)) )))"},
      {"$random()", "primary:7(function_call:2(name_of_system_function($random) ( )))"},
      {"$random(a, , b)", "primary:7(function_call:2(name_of_system_function($random) ( primary:2(identifier(a)) , , "
                          "primary:2(identifier(b)) )))"},
      {"$random(, )", "primary:7(function_call:2(name_of_system_function($random) ( , )))"},
      // A system name outside the lexer's list of functions, as an operand.
      {"$myfunc(a)", "primary:7(function_call:2(name_of_system_function($myfunc) ( primary:2(identifier(a)) )))"},
      {"$myflag", "primary:7(function_call:3(name_of_system_function($myflag)))"},
      {"f(a, b)", "primary:7(function_call:1(identifier(f) ( primary:2(identifier(a)) , primary:2(identifier(b)) )))"},
      {"top.f(1)", "primary:7(function_call:1(identifier(top . f) ( primary:1(number:1(1)) )))"},
      {"(1:2:3)", "primary:8(( mintypmax_expression(primary:1(number:1(1)) : primary:1(number:1(2)) : "
                  "primary:1(number:1(3))) ))"},
      {"3.5", "primary:1(number:3(3.5))"},
      {"12", "primary:1(number:1(12))"},
      {"8'hFF", "primary:1(number:2(based_number(8 'h FF)))"},
      {"'b0", "primary:1(number:2(based_number('b 0)))"},
      {"4'b1?0z", "primary:1(number:2(based_number(4 'b 1 ? 0 z)))"},
      {"12'h 3_F", "primary:1(number:2(based_number(12 'h 3_ F)))"},
      {"8 'h FF", "primary:1(number:2(based_number(8 'h FF)))"},
      {"4'b10 10", "primary:1(number:2(based_number(4 'b 10)))"},
      {"{8'hF, 4'b1?0z}", "primary:5(concatenation({ primary:1(number:2(based_number(8 'h F))) , "
                          "primary:1(number:2(based_number(4 'b 1 ? 0 z))) }))"},
      {"{2{4'b1x}}", "primary:6(multiple_concatenation({ primary:1(number:1(2)) { "
                     "primary:1(number:2(based_number(4 'b 1 x))) } }))"},
  };
  for (const Case& c : cases) {
    RdParsed parsed = parse(&CParser::parseExpression, c.text);
    EXPECT_FALSE(parsed.abandoned) << c.text;
    EXPECT_TRUE(parsed.messages.empty()) << c.text << ": " << (parsed.messages.empty() ? "" : parsed.messages[0]);
    // Rendering also runs checkChild() on every child it visits, so this comparison covers parent,
    // level, marker and sibling links besides the shape.
    EXPECT_EQ(render(parsed.node), c.tree) << c.text;
  }
  // White space ends a based number's digits: the second 10 is left over.
  EXPECT_EQ(parse(&CParser::parseExpression, "4'b10 10").rest, "10");
}

// The digits after a base become mantissa pieces, also when a trial read them
// first, and the walker finds them as such.
TEST_F(RdExpressionTest, MantissaPiecesAreMarked) {
  // The bare number is read straight away. The two braced texts pass through a trial first, and
  // their digit tokens must come out with the same codes.
  for (const char* text : {"8'b1x0z", "{8'b1x0z}", "{2{8'b1x0z}}"}) {
    RdParsed parsed = parse(&CParser::parseExpression, text);
    ASSERT_TRUE(parsed.messages.empty()) << text;
    const ParseNode* based = parsed.node;
    // The walk keeps its own stack and takes the last child first. The order does not matter,
    // since each text holds one based number and the search ends when code 1177 is found.
    std::vector<const ParseNode*> stack = {parsed.node};
    based = nullptr;
    while (!stack.empty() && !based) {
      const ParseNode* node = stack.back();
      stack.pop_back();
      if (node->code == 1177) based = node;
      for (const ParseNode* child = node->firstChild; child; child = child->next) stack.push_back(child);
    }
    ASSERT_NE(based, nullptr) << text;
    std::vector<int32_t> codes;
    for (const ParseNode* child = based->firstChild; child; child = child->next) codes.push_back(child->code);
    // 8'b1x0z gives four leaves: the size 8, the base 'b, and the digits in two pieces. Both
    // pieces must carry kMantissa, whatever kind of token they were read as.
    EXPECT_EQ(codes, (std::vector<int32_t>{kDecimalNumber, kBase, kMantissa, kMantissa})) << text;
  }
}

// The alternative tells the kind of target: 1 a name, 2 a single select, 3 a part select, 4 a
// concatenation. The choice between 2 and 3 depends on a colon at the target's own bracket depth,
// so a[m[1:0]] is alternative 2 although a colon stands inside it.
TEST_F(RdExpressionTest, AssignmentTargets) {
  struct Case {
    const char* text;
    const char* tree;
  };
  const Case cases[] = {
      {"a", "lvalue:1(identifier(a))"},
      {"top.a", "lvalue:1(identifier(top . a))"},
      {"a[i+1]", "lvalue:2(identifier(a) [ shift_expression(primary:2(identifier(i)) additive_operator(+) "
                 "primary:1(number:1(1))) ])"},
      {"a[7:0]", "lvalue:3(identifier(a) [ constant_expression(primary:1(number:1(7))) : "
                 "constant_expression(primary:1(number:1(0))) ])"},
      {"a[m[1:0]]", "lvalue:2(identifier(a) [ primary:4(identifier(m) [ constant_expression(primary:1(number:1(1))) : "
                    "constant_expression(primary:1(number:1(0))) ]) ])"},
      {"{c, s}", "lvalue:4(concatenation({ primary:2(identifier(c)) , primary:2(identifier(s)) }))"},
  };
  for (const Case& c : cases) {
    RdParsed parsed = parse(&CParser::parseLvalue, c.text);
    EXPECT_TRUE(parsed.messages.empty()) << c.text;
    EXPECT_EQ(render(parsed.node), c.tree) << c.text;
  }
  // Called directly, this rule keeps its own node around a lone number, whereas parseExpression on
  // the same text would render as the primary alone.
  EXPECT_EQ(render(parse(&CParser::parseConstantExpression, "1").node), "constant_expression(primary:1(number:1(1)))");
  // A single value is enough for this rule, but after one colon the second is required too, as the
  // "1:2 ;" row among the syntax messages shows.
  EXPECT_EQ(render(parse(&CParser::parseMintypmaxExpression, "1").node), "mintypmax_expression(primary:1(number:1(1)))");
}

// Each broken input, the token reported and the rule's message.
TEST_F(RdExpressionTest, SyntaxMessages) {
  // The field at holds the text of the reported token, which can differ from the input: endmodule
  // is reported as real_endmodule, a string without its quotes, and the end of the text as
  // end_of_file. kNoMessage marks a row where the general syntax line is the sole output.
  struct Case {
    RdRule rule;
    const char* text;
    const char* at;
    int32_t message;
  };
  // Rows calling a rule directly and rows reaching it through parsePrimary can differ. "{a, b ;"
  // given to parseConcatenation fails at the semicolon, but through parsePrimary it fails at the
  // comma, where the repeated form wants its inner brace. For selects, a colon further on decides
  // which message applies: "x[1 2:3]" is taken as a part select and misses its colon at 2, while
  // "x[1 ;" misses its bracket.
  const Case cases[] = {
      {&CParser::parseExpression, "a ? b c", "c", kConditionalColon},
      {&CParser::parseExpression, "a + ;", ";", kNoMessage},
      {&CParser::parseExpression, "- -a", "-", kNoMessage},
      {&CParser::parseExpression, "a * )", ")", kNoMessage},
      {&CParser::parseExpression, "endmodule", "real_endmodule", kNoMessage},
      {&CParser::parseMultiplicativeExpression, ";", ";", kNoMessage},
      {&CParser::parseUnaryOperator, "a", "a", kNoMessage},
      {&CParser::parsePrimary, ";", ";", kNoMessage},
      {&CParser::parsePrimary, "\"s\"", "s", kNoMessage},
      {&CParser::parsePrimary, "x[1 ;", ";", kSelectClose},
      {&CParser::parsePrimary, "x[1:2 ;", ";", kSelectClose},
      {&CParser::parsePrimary, "x[1 2:3]", "2", kPartSelectColon},
      {&CParser::parsePrimary, "(a ;", ";", kParenthesisClose},
      {&CParser::parsePrimary, "(1:2)", ")", kMintypmaxColon},
      {&CParser::parseNumber, "x", "x", kNoMessage},
      {&CParser::parseNumber, "8'h ;", ";", kMantissaMissing},
      {&CParser::parseExpression, "8'h", "end_of_file", kMantissaMissing},
      {&CParser::parseBasedNumber, "8 x", "x", kBaseMissing},
      {&CParser::parseConcatenation, "a", "a", kConcatenationOpen},
      {&CParser::parseConcatenation, "{a, b ;", ";", kConcatenationClose},
      // A concatenation that fails on trial is reported as a multiple one.
      {&CParser::parsePrimary, "{a, b ;", ",", kMultipleConcatenationListOpen},
      {&CParser::parsePrimary, "{a b}", "b", kMultipleConcatenationListOpen},
      {&CParser::parseMultipleConcatenation, "a", "a", kMultipleConcatenationOpen},
      {&CParser::parsePrimary, "{2{a, b ;", ";", kMultipleConcatenationListClose},
      {&CParser::parsePrimary, "{2{a} ;", ";", kMultipleConcatenationClose},
      {&CParser::parseFunctionCall, "f ;", ";", kFunctionCallOpen},
      {&CParser::parseFunctionCall, ";", ";", kNoMessage},
      {&CParser::parsePrimary, "f(a, b ;", ";", kFunctionCallClose},
      {&CParser::parsePrimary, "f()", ")", kNoMessage},
      {&CParser::parsePrimary, "$random(a ;", ";", kFunctionCallClose},
      {&CParser::parseNameOfSystemFunction, "a", "a", kNoMessage},
      {&CParser::parseIdentifier, ";", ";", kNoMessage},
      {&CParser::parseIdentifier, "a.;", ";", kHierarchicalNamePart},
      {&CParser::parseExpression, "a.b.1", "1", kHierarchicalNamePart},
      {&CParser::parseLvalue, "(a)", "(", kNoMessage},
      {&CParser::parseLvalue, "a[1 ;", ";", kLvalueClose},
      {&CParser::parseLvalue, "a[1:2 ;", ";", kLvalueClose},
      {&CParser::parseLvalue, "a[1 2:3]", "2", kLvalueColon},
      {&CParser::parseLvalue, "{a, b", "end_of_file", kConcatenationClose},
      {&CParser::parseMintypmaxExpression, "1:2 ;", ";", kMintypmaxColon},
  };
  std::set<int32_t> covered;
  for (const Case& c : cases) {
    RdParsed parsed = parse(c.rule, c.text);
    EXPECT_TRUE(parsed.abandoned) << c.text;
    // A syntax error must end the rule by throwing Bummer, which parse() records as abandoned; the
    // fatal path is for other failures and must stay unused here.
    EXPECT_EQ(parsed.fatal, "") << c.text;
    // The whole list is compared, so an additional line fails a row just as a missing one does.
    // The general line comes first and the rule's own message, if it has one, second.
    std::vector<std::string> expected = {std::string("Syntax error at \"") + c.at + "\""};
    if (c.message != kNoMessage) expected.push_back(kMessageTexts[c.message]);
    EXPECT_EQ(parsed.messages, expected) << c.text;
    covered.insert(c.message);
  }
  // The enumerators run from 0 without gaps, so this loop visits every message in the list. Adding
  // one to the .def file without a row above that provokes it makes the test fail. kNoMessage
  // lands in covered as well but lies outside the range.
  for (int32_t message = 0; message < kNoMessage; ++message)
    EXPECT_TRUE(covered.count(message)) << "no case reports " << kMessageTexts[message];
}

// The message line stands where the lexer stood, the first line at the token.
TEST_F(RdExpressionTest, MessageLinesAreWhereTheyBelong) {
  // Works without parse(), which strips file and line from the messages. Capturing starts before
  // the input is opened, so the output also holds what the front end prints about the file; the
  // text before the first "error: " is cut off below.
  testing::internal::CaptureStdout();
  reader_->startInput({write("a.v", "a ?\n b\n\n c\n")});
  // The same steps in the same order as in parse(): input, stack base, first token, then a parent
  // at level 1 for the rule to hang its node under at level 2.
  reader_->setStackBase();
  reader_->advance();
  reader_->openNode(1000, 1);
  EXPECT_THROW(reader_->parseExpression(2), Bummer);
  std::string output = testing::internal::GetCapturedStdout();
  output = output.substr(output.find("error: "));
  std::string at = "error: \"" + scratch_ + "/a.v\", line 4: ";
  EXPECT_EQ(output, at + "Syntax error at \"c\"\n" + at + "\":\" missing in (?:) expression\n");
}

// A trial at a brace prints nothing and makes no node; only the chosen
// alternative's real parse reports.
TEST_F(RdExpressionTest, BraceTrialIsSilent) {
  // The count keeps running across inputs, so both checks are made against this starting value.
  int before = frontEnd_->errorCount();
  RdParsed parsed = parse(&CParser::parseExpression, "{2{a}}");
  EXPECT_TRUE(parsed.messages.empty());
  EXPECT_EQ(frontEnd_->errorCount(), before);
  // Trials can nest, so each one has to undo its own step in the depth; a value left above 0 would
  // carry over into the next parse.
  EXPECT_EQ(reader_->trialDepth, 0);
  // Here the text fails both in the trial and in the real parse. Exactly two errors, the general
  // line and the rule's message, show that the trial's failure was neither printed nor counted.
  parsed = parse(&CParser::parseExpression, "{a, b ;");
  EXPECT_EQ(parsed.messages.size(), 2u);
  EXPECT_EQ(frontEnd_->errorCount(), before + 2);
}

// Braces within braces are tried once each, not once per enclosing pass, so
// nesting costs no more than its length.
TEST_F(RdExpressionTest, NestedBracesAreTriedOnce) {
  // If every brace were tried again for each pass around it, the work would double per level, and
  // 300 levels would mean about 2 to the power 300 steps. Any depth well beyond 40 or so tells the
  // two behaviours apart.
  const int depth = 300;
  // The innermost brace is a plain concatenation in the first text and a repeated one, {2{a}}, in
  // the second, so both outcomes of a trial are met at the bottom of the nest.
  for (const char* inner : {"a", "2{a}"}) {
    std::string text = std::string(depth, '{') + inner + std::string(depth, '}');
    auto begin = std::chrono::steady_clock::now();
    RdParsed parsed = parse(&CParser::parseExpression, text);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_TRUE(parsed.messages.empty()) << inner;
    EXPECT_EQ(parsed.fatal, "");
    // Reaching the end of the input shows that all closing braces were consumed, not just that no
    // error was printed.
    EXPECT_EQ(parsed.rest, "end_of_file");
    // The bound is loose so that a slow machine passes; repeated trials would overshoot it by far.
    EXPECT_LT(seconds, 20.0);
  }
  // The outcomes kept for one expression do not leak into the next.
  EXPECT_EQ(render(parse(&CParser::parseExpression, "{2{a}}").node),
            "primary:6(multiple_concatenation({ primary:1(number:1(2)) { primary:2(identifier(a)) } }))");
  // This text and the one before it both open with a brace as first token, but with different
  // outcomes. An outcome kept from the earlier parse would choose alternative 6 here instead of 5.
  EXPECT_EQ(render(parse(&CParser::parseExpression, "{{a}}").node),
            "primary:5(concatenation({ primary:5(concatenation({ primary:2(identifier(a)) })) }))");
}

// Deep input ends with the level message, before the stack runs out.
TEST_F(RdExpressionTest, DeepInputEndsWithTheLevelMessage) {
  // Has to stay a constant initialised from a literal: the lambda below reads it without capturing
  // it.
  const int depth = 20000;
  // Four ways to recurse: parentheses, braces, the right operand of ?: and nested selects. Each
  // has to reach the level check on its own path.
  const std::string texts[] = {
      std::string(depth, '(') + "a" + std::string(depth, ')'),
      std::string(depth, '{') + "a" + std::string(depth, '}'),
      [] {
        // Each "a ? b : " puts the rest of the text into its last operand, so the tree deepens
        // with every repetition although no bracket is open.
        std::string text;
        for (int i = 0; i < depth; ++i) text += "a ? b : ";
        return text + "c";
      }(),
      [] {
        // 6000 selects make 12000 tokens before the 0 and 18001 in all, which is why this text is
        // shallower than the others.
        std::string text;
        // Each select scans to its closing bracket, which must stay within the ring.
        for (int i = 0; i < 6000; ++i) text += "x[";
        return text + "0" + std::string(6000, ']');
      }(),
  };
  for (const std::string& text : texts) {
    RdParsed parsed = parse(&CParser::parseExpression, text);
    // rfind() with position 0 can match just at the start, so the result is 0 exactly when the
    // fatal message begins with this text. The rest of the message is left open, and the failure
    // output shows the first 20 characters of the input instead of tens of thousands.
    EXPECT_EQ(parsed.fatal.rfind("Level >= MAXLEVEL:", 0), 0u) << text.substr(0, 20) << ": " << parsed.fatal;
  }
}

}  // namespace
