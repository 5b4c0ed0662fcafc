// The recursive-descent grammar of specify blocks: the trees of module
// paths, specparams and timing checks (rule codes, alternatives, leaves) and
// the syntax messages rule by rule.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_outline_fixture.h"

using namespace lumbra::rd;

namespace {

// Parses small specify texts through the fixture and compares the results with literal trees and
// message lists. One message list is expanded twice, into named constants for the cases and into
// an array of texts, so the cases and the coverage check draw on the same source. Tree cases go
// through expectTrees and error cases through expectBroken, whose returned set is then held
// against the array. The last two tests call parse directly, to look at the node a failed trial
// leaves and at how far a look-ahead runs.
#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_specify_messages.def"
#undef RD_MESSAGE
// The second expansion keeps the text and drops the name. Because the array comes from the same
// list as the constants, a message added there lands here too, and the broken-input test then
// fails until some case reports it.
const char* const kMessages[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_specify_messages.def"
#undef RD_MESSAGE
};
// Marks a case whose rule adds nothing of its own: expectBroken then expects the syntax error line
// alone. It also ends up in the returned set, which does no harm, since the coverage check looks
// up the entries of kMessages and not the other way round.
constexpr const char* kNoMessage = "";

// One timing-check form as the shared table spells it. The members must stay in the order in which
// the macro below fills them, because the rows are built by aggregate initialization.
struct TimingCheckRow {
  const char* keyword;
  // The code has to agree with the keyword table. The alternative runs from 1 to 8, the same range
  // as the system_timing_check numbers in the trees below, where $setup gives 1 and $nochange
  // gives 8. The required count may equal the length of the argument list but not exceed it.
  int32_t code, alternative, required;
  // A vector because the forms differ in length: the macro gathers whatever follows the required
  // count into this one member.
  std::vector<int32_t> arguments;
};
// The enumerators are unscoped and declared ahead of the table, so that its argument lists can use
// the bare names when the macro expands. Counting from 1 leaves 0 free of any argument kind.
enum : int32_t { kEvent = 1, kControlledEvent, kLimit, kNotifier, kConstantExpression, kExpression };
// The inner braces around the variadic part turn the remaining macro arguments into the vector's
// initializer list, so a row can name as many argument kinds as its form takes without a change to
// the macro.
const TimingCheckRow kTimingCheckRows[] = {
#define RD_TIMING_CHECK(keyword, code, alternative, required, ...) {keyword, code, alternative, required, {__VA_ARGS__}},
#include "LUMBRA/rd_timing_checks.def"
#undef RD_TIMING_CHECK
};

using RdSpecifyTest = RdOutlineTest;

// Every message is held once, and the timing-check forms name the eight
// keywords with their codes.
TEST(RdSpecifyTables, MessagesAndTimingChecks) {
  // Equal texts collapse in the set, so equal sizes prove there are no duplicates. The
  // broken-input test relies on this: it finds messages by their text, and with two equal texts a
  // case for one would count as covering the other.
  std::set<std::string> texts(std::begin(kMessages), std::end(kMessages));
  EXPECT_EQ(texts.size(), std::size(kMessages));
  // The other tests use the constant and would silently follow a changed wording. Spelling this
  // text out pins it, and EXPECT_STREQ compares the characters rather than the pointers.
  EXPECT_STREQ(kPathDelayValueOtherCounts,
               "Incorrect number of path delay expressions (should be 1, 2, 3, 6, or 12)");
  // This is an ASSERT because the first and last elements of the set are read at the end of the
  // test, which needs at least one row to have been inserted.
  ASSERT_EQ(std::size(kTimingCheckRows), 8u);
  std::set<int32_t> alternatives;
  for (const TimingCheckRow& row : kTimingCheckRows) {
    // The codes are compared just where a keyword matches, so a keyword absent from the keyword
    // table would otherwise pass without a single check. The flag turns that case into a failure.
    bool known = false;
    // The scan does not stop at the first hit, so if the keyword table held the same text twice,
    // both codes would be compared. Building a std::string makes the comparison one of contents
    // and not of addresses.
    for (const RdKeywordRow& keyword : kRdKeywordRows)
      if (std::string(keyword.text) == row.keyword) {
        EXPECT_EQ(keyword.code, row.code) << row.keyword;
        known = true;
      }
    EXPECT_TRUE(known) << row.keyword;
    // insert returns false in second when the number is already there, so two forms sharing an
    // alternative fail at this point.
    EXPECT_TRUE(alternatives.insert(row.alternative).second);
    EXPECT_LE(row.required, static_cast<int32_t>(row.arguments.size())) << row.keyword;
  }
  // Eight distinct whole numbers whose smallest is 1 and largest is 8 can only be 1 to 8 with no
  // gap. The row count and the insert check above supply the first half of that argument, these
  // two lines the second.
  EXPECT_EQ(*alternatives.begin(), 1);
  EXPECT_EQ(*alternatives.rbegin(), 8);
}

// Shorthands for the trees below.
#define IN(name) "specify_input_terminal_descriptor:1(input_identifier(" name "))"
// The name has to be a string literal, because the macros work by joining adjacent literals.
// OUT("b") gives specify_output_terminal_descriptor:1(output_identifier(b)), the form without a
// select; terminals with an index or a range are alternatives 2 and 3 and are written out in the
// cases.
#define OUT(name) "specify_output_terminal_descriptor:1(output_identifier(" name "))"
// Conditional and edge-sensitive paths with a single terminal on a side wrap it in this neutral
// descriptor, and the inner node is the input form even for the terminal after the connection.
// Lists in the same paths use IN and OUT directly.
#define TERMINAL(name) "specify_terminal_descriptor:1(" IN(name) ")"
// Covers a delay given as one expression. A delay written as three values joined by colons is
// alternative 2 with a mintypmax_expression inside, so it cannot be built with this shorthand.
#define DELAY(text) "path_delay_expression:1(expression<" text ">)"

// The item's alternative shows which path rule was chosen: 2 for a plain path, 3 for one behind a
// condition, 4 for one whose target is a parenthesized group with a colon. That group decides and
// not the edge word, as "if (a) (clk => (q : d))" has no edge and still gives 4.
TEST_F(RdSpecifyTest, ModulePaths) {
  // The delay alternative follows the number of entries: "(1, 2, 3)" gives path_delay_value:3,
  // while "(1:2:3, 4)" gives 2, since the colons stay inside one entry. Spacing in the input
  // decides the polarity leaves: "-*>" is the single leaf full_connect(-*>), but "- =>" yields
  // polarity_operator(-) followed by para_connect(=>), and "+ -:" likewise splits into an operator
  // and a colon_connect. The trees are compared as plain strings, so the literal pieces must leave
  // exactly one space between siblings.
  expectTrees({
      {&CParser::parseSpecifyItem, "(a => b) = 5;",
       "specify_item:2(path_declaration(path_description:1(( " IN("a") " para_connect(=>) " OUT("b") " )) = "
       "path_delay_value:1(" DELAY("5") ") ;))"},
      {&CParser::parseSpecifyItem, "(a, b *> c) = (1, 2, 3);",
       "specify_item:2(path_declaration(path_description:2(( list_of_path_inputs(" IN("a") " , " IN("b") ") "
       "full_connect(*>) list_of_path_outputs(" OUT("c") ") )) = "
       "path_delay_value:3(( " DELAY("1") " , " DELAY("2") " , " DELAY("3") " )) ;))"},
      // A colon inside a select is no colon connection.
      {&CParser::parseSpecifyItem, "(a[0] => y[1:0]) = (1:2:3, 4);",
       "specify_item:2(path_declaration(path_description:1(( "
       "specify_input_terminal_descriptor:2(input_identifier(a) [ constant_expression<0> ]) para_connect(=>) "
       "specify_output_terminal_descriptor:3(output_identifier(y) [ constant_expression<1> : constant_expression<0> ]) "
       ")) = path_delay_value:2(( path_delay_expression:2(mintypmax_expression<1 : 2 : 3>) , " DELAY("4") " )) ;))"},
      {&CParser::parseSpecifyItem, "(a[1:0] -*> q) = 1;",
       "specify_item:2(path_declaration(path_description:2(( list_of_path_inputs("
       "specify_input_terminal_descriptor:3(input_identifier(a) [ constant_expression<1> : constant_expression<0> ])) "
       "full_connect(-*>) list_of_path_outputs(" OUT("q") ") )) = path_delay_value:1(" DELAY("1") ") ;))"},
      {&CParser::parseSpecifyItem, "(a +=> b) = (1, 2, 3, 4, 5, 6);",
       "specify_item:2(path_declaration(path_description:1(( " IN("a") " para_connect(+=>) " OUT("b") " )) = "
       "path_delay_value:6(( " DELAY("1") " , " DELAY("2") " , " DELAY("3") " , " DELAY("4") " , " DELAY("5") " , "
       DELAY("6") " )) ;))"},
      {&CParser::parseSpecifyItem, "if (en) (a => b) = 1;",
       "specify_item:3(level_sensitive_path_declaration:1(if ( conditional_port_expression(expression<en>) ) ( "
       TERMINAL("a") " para_connect(=>) " TERMINAL("b") " ) = path_delay_value:1(" DELAY("1") ") ;))"},
      {&CParser::parseSpecifyItem, "if (en && a) (a, b *> q, r) = (1, 2);",
       "specify_item:3(level_sensitive_path_declaration:2(if ( conditional_port_expression(expression<en && a>) ) ( "
       "list_of_path_inputs(" IN("a") " , " IN("b") ") full_connect(*>) list_of_path_outputs(" OUT("q") " , " OUT("r")
       ") ) = path_delay_value:2(( " DELAY("1") " , " DELAY("2") " )) ;))"},
      {&CParser::parseSpecifyItem, "if (a) (b - => c) = 1;",
       "specify_item:3(level_sensitive_path_declaration:1(if ( conditional_port_expression(expression<a>) ) ( "
       TERMINAL("b") " polarity_operator(-) para_connect(=>) " TERMINAL("c") " ) = path_delay_value:1(" DELAY("1")
       ") ;))"},
      {&CParser::parseSpecifyItem, "(posedge clk => (q +: d)) = 2;",
       "specify_item:4(edge_sensitive_path_declaration:1(( edge_identifier(posedge) " TERMINAL("clk")
       " para_connect(=>) ( " TERMINAL("q") " colon_connect(+:) data_source_expression(expression<d>) ) ) = "
       "path_delay_value:1(" DELAY("2") ") ;))"},
      {&CParser::parseSpecifyItem, "if (a) (clk => (q : d)) = (1, 2);",
       "specify_item:4(edge_sensitive_path_declaration:1(if ( expression<a> ) ( " TERMINAL("clk") " para_connect(=>) ( "
       TERMINAL("q") " colon_connect(:) data_source_expression(expression<d>) ) ) = path_delay_value:2(( " DELAY("1")
       " , " DELAY("2") " )) ;))"},
      {&CParser::parseSpecifyItem, "(negedge clk *> (q, r + -: d)) = 1;",
       "specify_item:4(edge_sensitive_path_declaration:2(( edge_identifier(negedge) " TERMINAL("clk")
       " full_connect(*>) ( list_of_path_outputs(" OUT("q") " , " OUT("r") ") polarity_operator(+) colon_connect(-:) "
       "data_source_expression(expression<d>) ) ) = path_delay_value:1(" DELAY("1") ") ;))"},
  });
}

// An opening parenthesis alone does not select the pair form of a specparam: "p = (5)" stays
// alternative 1 with the parentheses inside the constant expression, while "(1, 2:3:4)" after
// PATHPULSE$ becomes alternative 3 with two mintypmax expressions.
TEST_F(RdSpecifyTest, SpecparamsAndTimingChecks) {
  // The argument kinds differ by check. $width and $period show a controlled event, $setup and
  // $hold a plain one, and $nochange takes bare expressions where the others have
  // timing_check_limit. Trailing arguments can be left out: $width appears with four arguments
  // and, inside the block, with two. After the word edge the digits are read one by one, so "[01,
  // x1]" becomes edgepair(0 1) and edgepair(x 1).
  expectTrees({
      {&CParser::parseSpecifyItem, "specparam tRise = 1, tpd = 1:2:3;",
       "specify_item:1(specparam_declaration(specparam specparam_assignment:1(specparam_name(identifier<tRise>) = "
       "constant_expression<1>) , specparam_assignment:2(specparam_name(identifier<tpd>) = "
       "mintypmax_expression<1 : 2 : 3>) ;))"},
      {&CParser::parseSpecifyItem, "specparam PATHPULSE$ = (1, 2:3:4), p = (5);",
       "specify_item:1(specparam_declaration(specparam specparam_assignment:3(specparam_name(identifier<PATHPULSE$>) = "
       "( mintypmax_expression<1> , mintypmax_expression<2 : 3 : 4> )) , specparam_assignment:1(specparam_name("
       "identifier<p>) = constant_expression<( 5 )>) ;))"},
      {&CParser::parseSpecifyItem, "$setuphold(posedge clk, d, 1, 2, ntfy);",
       "specify_item:5(system_timing_check:7($setuphold ( timing_check_event(timing_check_event_control:1(posedge) "
       TERMINAL("clk") ") , timing_check_event(" TERMINAL("d") ") , timing_check_limit:1(expression<1>) , "
       "timing_check_limit:1(expression<2>) , notify_register(expression<ntfy>) ) ;))"},
      {&CParser::parseSpecifyItem, "$setup(d &&& en, posedge clk &&& (~en), 2);",
       "specify_item:5(system_timing_check:1($setup ( timing_check_event(" TERMINAL("d")
       " &&& timing_check_condition:1(scalar_timing_check_condition:1(scalar_expression:1(identifier<en>)))) , "
       "timing_check_event(timing_check_event_control:1(posedge) " TERMINAL("clk")
       " &&& timing_check_condition:2(( scalar_timing_check_condition:2(~ scalar_expression:1(identifier<en>)) ))) , "
       "timing_check_limit:1(expression<2>) ) ;))"},
      {&CParser::parseSpecifyItem, "$hold(clk, d &&& a[1] === 1'b1, 1);",
       "specify_item:5(system_timing_check:2($hold ( timing_check_event(" TERMINAL("clk") ") , timing_check_event("
       TERMINAL("d") " &&& timing_check_condition:1(scalar_timing_check_condition:4(scalar_expression:2("
       "identifier<a> [ expression<1> ]) === scalar_constant(number:2<1 'b 1>)))) , timing_check_limit:1(expression<1>) "
       ") ;))"},
      {&CParser::parseSpecifyItem, "$skew(clk, d &&& a != 0, 1);",
       "specify_item:5(system_timing_check:5($skew ( timing_check_event(" TERMINAL("clk") ") , timing_check_event("
       TERMINAL("d") " &&& timing_check_condition:1(scalar_timing_check_condition:5(scalar_expression:1(identifier<a>) "
       "!= scalar_constant(number:1<0>)))) , timing_check_limit:1(expression<1>) ) ;))"},
      {&CParser::parseSpecifyItem, "$width(posedge clk, 5, 1, notifier);",
       "specify_item:5(system_timing_check:4($width ( controlled_timing_check_event(timing_check_event_control:1("
       "posedge) " TERMINAL("clk") ") , timing_check_limit:1(expression<5>) , constant_expression<1> , "
       "notify_register(expression<notifier>) ) ;))"},
      {&CParser::parseSpecifyItem, "$period(negedge clk, 1:2:3);",
       "specify_item:5(system_timing_check:3($period ( controlled_timing_check_event(timing_check_event_control:2("
       "negedge) " TERMINAL("clk") ") , timing_check_limit:2(mintypmax_expression<1 : 2 : 3>) ) ;))"},
      {&CParser::parseSpecifyItem, "$recovery(edge [01, x1] en, clk, 3);",
       "specify_item:5(system_timing_check:6($recovery ( controlled_timing_check_event(timing_check_event_control:3("
       "edge edgelist([ edgepair(0 1) , edgepair(x 1) ])) " TERMINAL("en") ") , timing_check_event(" TERMINAL("clk")
       ") , timing_check_limit:1(expression<3>) ) ;))"},
      {&CParser::parseSpecifyItem, "$nochange(posedge clk, d, 0, 1);",
       "specify_item:5(system_timing_check:8($nochange ( timing_check_event(timing_check_event_control:1(posedge) "
       TERMINAL("clk") ") , timing_check_event(" TERMINAL("d") ") , expression<0> , expression<1> ) ;))"},
      {&CParser::parseSpecifyBlock, "specify $width(posedge c, 1); (a => b) = 1; endspecify",
       "specify_block(specify specify_item:5(system_timing_check:4($width ( controlled_timing_check_event("
       "timing_check_event_control:1(posedge) " TERMINAL("c") ") , timing_check_limit:1(expression<1>) ) ;)) "
       "specify_item:2(path_declaration(path_description:1(( " IN("a") " para_connect(=>) " OUT("b") " )) = "
       "path_delay_value:1(" DELAY("1") ") ;)) endspecify)"},
      {&CParser::parseSpecifyBlock, "specify endspecify", "specify_block(specify endspecify)"},
  });
}

// Each rule's syntax errors: the token named and the rule's own message.
TEST_F(RdSpecifyTest, BrokenInputsReportTheRulesMessages) {
  // Some errors depend on a look-ahead made before the failing token. "(a[1 2]" and "(a[1 2 : 0]"
  // both stop at 2, but the colon further on selects the range form, so the second reports the
  // missing colon and the first the missing bracket. The rows that call
  // parseLevelSensitivePathDeclaration directly are needed because the same text read as a specify
  // item ends with the message of the sdpd rule instead. A wrong number of delays is reported
  // after the list, at ")" for "(1, 2, 3, 4)" and at ";" for the list without parentheses.
  std::set<std::string> reported = expectBroken({
      {&CParser::parseSpecifyBlock, "begin", "begin", kNoMessage},
      {&CParser::parseSpecifyBlock, "specify (a => b) = 1;", "end_of_file", kNoMessage},
      {&CParser::parseSpecifyItem, "x;", "x", kNoMessage},
      {&CParser::parseSpecifyItem, "specparam a = 1 b = 2;", "b", kSpecparamDeclarationSemicolon},
      {&CParser::parseSpecifyItem, "specparam a 1;", "1", kSpecparamAssignmentEquals},
      {&CParser::parseSpecifyItem, "specparam p = (1, 2;", ";", kNoMessage},
      {&CParser::parseSpecifyItem, "(a => b) 5;", "5", kPathDeclarationEquals},
      {&CParser::parseSpecifyItem, "(a => b) = 5 6;", "6", kPathDeclarationSemicolon},
      {&CParser::parseSpecifyItem, "(a => b c) = 5;", "c", kPathDescriptionClose},
      // No connection inside the parentheses: the error names where the search ended.
      {&CParser::parseSpecifyItem, "(a b) = 5;", ")", kNoMessage},
      {&CParser::parseSpecifyItem, "(a b = 5;", ";", kNoMessage},
      {&CParser::parseSpecifyItem, "(a => 1) = 5;", "1", kNoMessage},
      {&CParser::parseSpecifyItem, "(a, b => c) = 5;", ",", kNoMessage},
      {&CParser::parseSpecifyItem, "(a[1 2] => b) = 1;", "2", kSpecifyInputTerminalDescriptorBracketClose},
      {&CParser::parseSpecifyItem, "(a[1 2 : 0] => b) = 1;", "2", kSpecifyInputTerminalDescriptorColon},
      {&CParser::parseSpecifyItem, "(a => b[1 2]) = 1;", "2", kSpecifyOutputTerminalDescriptorBracketClose},
      {&CParser::parseSpecifyItem, "(a => b[1 2 : 0]) = 1;", "2", kSpecifyOutputTerminalDescriptorColon},
      {&CParser::parseSpecifyItem, "(a => b) = (1, 2, 3, 4);", ")", kPathDelayValueOtherCounts},
      {&CParser::parseSpecifyItem, "(a => b) = 1, 2, 3, 4, 5;", ";", kPathDelayValueOtherCounts},
      {&CParser::parseSpecifyItem, "(a => b) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);", ")",
       kPathDelayValueOtherCounts},
      {&CParser::parseSpecifyItem, "(a => b) = (1, 2;", ";", kPathDelayValueClose},
      {&CParser::parseLevelSensitivePathDeclaration, "(a) (b => c) = 1;", "(", kLevelSensitivePathDeclarationIf},
      {&CParser::parseLevelSensitivePathDeclaration, "if a (b => c) = 1;", "a", kLevelSensitivePathDeclarationEachOpen},
      {&CParser::parseLevelSensitivePathDeclaration, "if (a b => c) = 1;", "b",
       kLevelSensitivePathDeclarationEachClose},
      {&CParser::parseLevelSensitivePathDeclaration, "if (a) b => c) = 1;", "b",
       kLevelSensitivePathDeclarationEachOpen},
      {&CParser::parseLevelSensitivePathDeclaration, "if (a) (b => c = 1;", "=",
       kLevelSensitivePathDeclarationEachClose},
      {&CParser::parseLevelSensitivePathDeclaration, "if (a) (b => c) 1;", "1", kLevelSensitivePathDeclarationEquals},
      {&CParser::parseLevelSensitivePathDeclaration, "if (a) (b => c) = 1 2;", "2",
       kLevelSensitivePathDeclarationSemicolon},
      // A conditional path that fails on trial is read again as an sdpd,
      // which reports the error.
      {&CParser::parseSpecifyItem, "if (a) (b => c) 1;", "1", kSdpdEquals},
      {&CParser::parseSpecifyItem, "if (a) (b => c) = 1 2;", "2", kSdpdSemicolon},
      {&CParser::parseSpecifyItem, "if (a) (b c) = 1;", ")", kNoMessage},
      {&CParser::parseSdpd, "(a) (b => c) = 1;", "(", kSdpdIf},
      {&CParser::parseSdpd, "if a (b => c) = 1;", "a", kSdpdConditionalExpressionOpen},
      {&CParser::parseSdpd, "if (a b) (b => c) = 1;", "b", kSdpdConditionalExpressionClose},
      {&CParser::parseSpecifyItem, "(posedge clk => (q : d)) 1;", "1", kEdgeSensitivePathDeclarationEquals},
      {&CParser::parseSpecifyItem, "(posedge clk => (q : d)) = 1 2;", "2", kEdgeSensitivePathDeclarationSemicolon},
      {&CParser::parseSpecifyItem, "(posedge clk => (q : d) = 1;", "=", kEdgeSensitivePathDeclarationEachClose},
      {&CParser::parseSpecifyItem, "if (a b) (clk => (q : d)) = 1;", "b", kEdgeSensitivePathDeclarationEachClose},
      {&CParser::parseSpecifyItem, "(posedge clk (q : d)) = 1;", "(", kNoMessage},
      {&CParser::parseSpecifyItem, "(edge [01] clk => (q : d)) = 1;", "edge", kNoMessage},
      {&CParser::parseEdgeSensitivePathDeclaration, "posedge clk => (q : d)) = 1;", "posedge",
       kEdgeSensitivePathDeclarationEachOpen},
      {&CParser::parseEdgeSensitivePathDeclaration, "if a (clk => (q : d)) = 1;", "a",
       kEdgeSensitivePathDeclarationEachOpen},
      {&CParser::parseEdgeSensitivePathDeclaration, "(clk => q : d)) = 1;", "q", kEdgeSensitivePathDeclarationEachOpen},
      {&CParser::parseEdgeSensitivePathDeclaration, "(clk *> q : d)) = 1;", "q", kEdgeSensitivePathDeclarationEachOpen},
      {&CParser::parseEdgeSensitivePathDeclaration, "(clk => (q d)) = 1;", "d", kNoMessage},
      {&CParser::parseSpecifyItem, "$setup d, clk, 1);", "d", kSystemTimingCheckOpen},
      {&CParser::parseSpecifyItem, "$setup(d clk, 1);", "clk", kSystemTimingCheckComma},
      {&CParser::parseSpecifyItem, "$nochange(posedge clk, d, 0);", ")", kSystemTimingCheckComma},
      {&CParser::parseSpecifyItem, "$setup(d, clk, 1 n);", "n", kSystemTimingCheckClose},
      {&CParser::parseSpecifyItem, "$width(posedge clk, 1, 2, n, m);", ",", kSystemTimingCheckClose},
      {&CParser::parseSpecifyItem, "$setup(d, clk, 1)", "end_of_file", kSystemTimingCheckSemicolon},
      {&CParser::parseSpecifyItem, "$period(clk, 1);", "clk", kNoMessage},
      {&CParser::parseSpecifyItem, "$setup(1, clk, 1);", "1", kNoMessage},
      {&CParser::parseSpecifyItem, "$setup(d, edge 01] clk, 1);", "0", kEdgelistBracketOpen},
      {&CParser::parseSpecifyItem, "$setup(d, edge [01 clk, 1);", "clk", kEdgelistBracketClose},
      {&CParser::parseSpecifyItem, "$setup(d, edge [0] clk, 1);", "]", kEdgepairEach},
      {&CParser::parseSpecifyItem, "$setup(d, edge [01, 2] clk, 1);", "2", kEdgepairEach},
      {&CParser::parseSpecifyItem, "$setup(d &&& (en, clk, 1);", ",", kTimingCheckConditionClose},
      {&CParser::parseSpecifyItem, "$setup(d &&& en[1, clk, 1);", ",", kScalarExpressionBracketClose},
      {&CParser::parseSpecifyItem, "$setup(d &&& en == x, clk, 1);", "x", kNoMessage},
  });
  // Closes the loop between the cases and the message list. The set holds the messages the cases
  // expect, and expectBroken has already compared those with what the parser reported, so a case
  // that names the wrong message fails there although it counts as covered here.
  for (const char* message : kMessages) EXPECT_TRUE(reported.count(message)) << "no case reports " << message;
}

// A trial of a conditional path reports nothing and leaves no nodes; only
// the chosen rule's real parse builds the tree.
TEST_F(RdSpecifyTest, ConditionalPathTrialIsSilent) {
  // The equals sign is missing after the closing parenthesis, so the text starts as a conditional
  // path and breaks only at the 1, after the trial has read the condition and both terminals.
  RdParsed parsed = parse(&CParser::parseSpecifyItem, "if (a) (b => c) 1;");
  // The pointer is followed on the next line, so a missing node has to end the test here. The node
  // exists although the parse is abandoned.
  ASSERT_NE(parsed.node, nullptr);
  EXPECT_EQ(parsed.node->alternative, 6);
  ASSERT_NE(parsed.node->firstChild, nullptr);
  EXPECT_EQ(parsed.node->firstChild->code, 1121);
  // A sibling would be a node left over from the trial. With one child, and that child of the
  // expected rule, the item holds just what the second reading built.
  EXPECT_EQ(parsed.node->firstChild->next, nullptr);
  // The two are the syntax error line and the message of the rule that was finally chosen. A trial
  // that reported its own failure as well would raise the count.
  EXPECT_EQ(parsed.messages.size(), 2u);
}

// A path whose parentheses never close stops its look-ahead at the item's
// end instead of running through the rest of the input.
TEST_F(RdSpecifyTest, LookAheadsStayInsideTheItem) {
  // Neither of the two opening parentheses is closed before the semicolon, so a search for the
  // matching one finds nothing within the item.
  std::string text = "specify (a => (b = 1;\n";
  // Each round adds two tokens, so 2 * kRingSize tokens follow the item, more than kRingSize, and
  // they keep opening parentheses without closing any. A search that ignored the semicolon would
  // have to go through all of them.
  for (int32_t i = 0; i < CParser::kRingSize; ++i) text += "( x ";
  RdParsed parsed = parse(&CParser::parseSpecifyBlock, text);
  // The input must end in an ordinary syntax error: abandoned is set, but no fatal text may
  // appear.
  EXPECT_EQ(parsed.fatal, "");
  EXPECT_TRUE(parsed.abandoned);
  // Guards the index below, as reading the first element of an empty vector is undefined. The test
  // fixes the first message and leaves open whether a rule's message follows.
  ASSERT_FALSE(parsed.messages.empty());
  EXPECT_EQ(parsed.messages[0], "Syntax error at \"(\"");
}

}  // namespace
