// The recursive-descent grammar of statements and timing controls: the trees
// it builds (rule codes, alternatives, leaves), its syntax messages rule by
// rule, and deeply nested statements.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_fixture.h"

using namespace lumbra::rd;

namespace {

// Runs statement texts through the fixture's parse and compares the rendered tree, the tokens left
// over and the reported messages with literals. The message list is expanded into numbers here and
// into texts just below, both in the same order, so a number serves as the index of its text. The
// error test notes which numbers its cases use and then demands a case for each one. The closing
// tests look at the line named for an open case and at nesting deep enough to hit the parser's
// level limit.
enum : int32_t {
// Keeps the name and drops the text, so the names count up from 0 in the order of the list.
#define RD_MESSAGE(id, text) id,
#include "LUMBRA/rd_statement_messages.def"
#undef RD_MESSAGE
  // Standing after the last message, it equals the number of messages. That makes it both the
  // bound of the coverage loop and the index of the extra entry that closes kMessageTexts, so it
  // has to remain last.
  kNoMessage
};
// Must be filled from the same list as the enum, with nothing placed in front, or the numbers
// would point at the wrong texts.
const char* const kMessageTexts[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_statement_messages.def"
#undef RD_MESSAGE
    ""};

using RdStatementTest = RdGrammarTest;

// The table has at least one text for each statement alternative from 1 to 23, so a renumbered or
// swapped alternative shows up as a changed tree.
TEST_F(RdStatementTest, ValidStatements) {
  struct Case {
    const char* text;
    const char* tree;
  };
  // Both assignment rules number their forms alike: 1 plain, 2 with a delay, 3 with an event, 4
  // with a repeat count. Thus "a[3] <= #2 b;" is non_blocking_assignment:2 on lvalue:2, where the
  // lvalue number tells a name (1), a single select (2), a range (3) and a concatenation (4)
  // apart. Operator rules appear only where an operator is present: b alone is primary:2, while "a
  // + b" is a shift_expression around two primaries. A default item is 2 with its colon and 3
  // without.
  const Case cases[] = {
      {"a = b;", "statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = primary:2(identifier(b)) ;))"},
      {"a[3] <= #2 b;", "statement:2(non_blocking_assignment:2(lvalue:2(identifier(a) [ primary:1(number:1(3)) ]) <= "
                        "delay_control:1(# number:1(2)) primary:2(identifier(b)) ;))"},
      {"{c, s} = a + b;",
       "statement:1(blocking_assignment:1(lvalue:4(concatenation({ primary:2(identifier(c)) , primary:2(identifier(s)) "
       "})) = shift_expression(primary:2(identifier(a)) additive_operator(+) primary:2(identifier(b))) ;))"},
      {"top.x[1:0] = 2'b01;",
       "statement:1(blocking_assignment:1(lvalue:3(identifier(top . x) [ constant_expression(primary:1(number:1(1))) : "
       "constant_expression(primary:1(number:1(0))) ]) = primary:1(number:2(based_number(2 'b 01))) ;))"},
      {"a = @(posedge c) b;", "statement:1(blocking_assignment:3(lvalue:1(identifier(a)) = event_control:2(@ ( "
                              "event_expression(1140:2(posedge scalar_event_expression(primary:2(identifier(c))))) )) "
                              "primary:2(identifier(b)) ;))"},
      {"a = repeat (2) @c b;",
       "statement:1(blocking_assignment:4(lvalue:1(identifier(a)) = 1181(repeat ( primary:1(number:1(2)) ) "
       "event_control:1(@ identifier(c))) primary:2(identifier(b)) ;))"},
      {"a <= repeat (2) @c b;",
       "statement:2(non_blocking_assignment:4(lvalue:1(identifier(a)) <= 1181(repeat ( primary:1(number:1(2)) ) "
       "event_control:1(@ identifier(c))) primary:2(identifier(b)) ;))"},
      {"a <= @c b;", "statement:2(non_blocking_assignment:3(lvalue:1(identifier(a)) <= event_control:1(@ identifier(c)) "
                     "primary:2(identifier(b)) ;))"},
      {"a = #d b;", "statement:1(blocking_assignment:2(lvalue:1(identifier(a)) = delay_control:2(# identifier(d)) "
                    "primary:2(identifier(b)) ;))"},
      {"if (a) x = 1; else ;",
       "statement:3(if ( primary:2(identifier(a)) ) statement_or_null:1(statement:1(blocking_assignment:1("
       "lvalue:1(identifier(x)) = primary:1(number:1(1)) ;))) else statement_or_null:2(;))"},
      {"if (a) ;", "statement:3(if ( primary:2(identifier(a)) ) statement_or_null:2(;))"},
      {"case (s) 0, 1: a = 1; default a = 0; endcase",
       "statement:4(case ( primary:2(identifier(s)) ) case_item:1(primary:1(number:1(0)) , primary:1(number:1(1)) : "
       "statement_or_null:1(statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = primary:1(number:1(1)) ;)))) "
       "case_item:3(default statement_or_null:1(statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = "
       "primary:1(number:1(0)) ;)))) endcase)"},
      {"casez (s) 2'b1?: ; default: ; endcase",
       "statement:5(casez ( primary:2(identifier(s)) ) case_item:1(primary:1(number:2(based_number(2 'b 1 ?))) : "
       "statement_or_null:2(;)) case_item:2(default : statement_or_null:2(;)) endcase)"},
      {"casex (s) 1: ; endcase",
       "statement:6(casex ( primary:2(identifier(s)) ) case_item:1(primary:1(number:1(1)) : statement_or_null:2(;)) "
       "endcase)"},
      {"forever #5 c = ~c;",
       "statement:7(forever statement:11(delay_control:1(# number:1(5)) statement_or_null:1(statement:1("
       "blocking_assignment:1(lvalue:1(identifier(c)) = multiplicative_expression:2(unary_operator(~) "
       "primary:2(identifier(c))) ;)))))"},
      {"repeat (3) @c;", "statement:8(repeat ( primary:1(number:1(3)) ) statement:12(event_control:1(@ identifier(c)) "
                         "statement_or_null:2(;)))"},
      {"while (a) a = 0;", "statement:9(while ( primary:2(identifier(a)) ) statement:1(blocking_assignment:1("
                           "lvalue:1(identifier(a)) = primary:1(number:1(0)) ;)))"},
      {"for (i = 0; i < 4; i = i + 1) a = i;",
       "statement:10(for ( assignment(lvalue:1(identifier(i)) = primary:1(number:1(0))) ; "
       "equality_expression(primary:2(identifier(i)) relational_operator(<) primary:1(number:1(4))) ; "
       "assignment(lvalue:1(identifier(i)) = shift_expression(primary:2(identifier(i)) additive_operator(+) "
       "primary:1(number:1(1)))) ) statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = "
       "primary:2(identifier(i)) ;)))"},
      {"#(1:2:3) x = 1;",
       "statement:11(delay_control:3(# ( mintypmax_expression(primary:1(number:1(1)) : primary:1(number:1(2)) : "
       "primary:1(number:1(3))) )) statement_or_null:1(statement:1(blocking_assignment:1(lvalue:1(identifier(x)) = "
       "primary:1(number:1(1)) ;))))"},
      {"#1.5 ;", "statement:11(delay_control:1(# number:3(1.5)) statement_or_null:2(;))"},
      {"@(posedge clk or negedge rst) ;",
       "statement:12(event_control:2(@ ( event_expression(1140:2(posedge scalar_event_expression(primary:2("
       "identifier(clk)))) or 1140:3(negedge scalar_event_expression(primary:2(identifier(rst))))) )) "
       "statement_or_null:2(;))"},
      {"@(a or b[0]) ;", "statement:12(event_control:2(@ ( event_expression(1140:1(primary:2(identifier(a))) or "
                         "1140:1(primary:3(identifier(b) [ primary:1(number:1(0)) ]))) )) statement_or_null:2(;))"},
      {"wait (r) ;", "statement:13(wait ( primary:2(identifier(r)) ) statement_or_null:2(;))"},
      {"-> e;", "statement:14(-> name_of_event(e) ;)"},
      {"begin end", "statement:15(seq_block:1(begin end))"},
      {"begin : blk integer i; i = 0; end",
       "statement:15(seq_block:2(begin : name_of_block(blk) block_declaration:3(integer_declaration(integer "
       "list_of_register_variables(register_variable:1(name_of_register(i))) ;)) "
       "statement:1(blocking_assignment:1(lvalue:1(identifier(i)) = primary:1(number:1(0)) ;)) end))"},
      {"fork a = 1; #1 b = 2; join",
       "statement:16(par_block:1(fork statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = "
       "primary:1(number:1(1)) ;)) statement:11(delay_control:1(# number:1(1)) statement_or_null:1(statement:1("
       "blocking_assignment:1(lvalue:1(identifier(b)) = primary:1(number:1(2)) ;)))) join))"},
      {"fork : f join", "statement:16(par_block:2(fork : name_of_block(f) join))"},
      {"t1;", "statement:17(task_enable:1(name_of_task(identifier(t1)) ;))"},
      {"top.u1.t1(x, y);", "statement:17(task_enable:2(name_of_task(identifier(top . u1 . t1)) ( "
                           "primary:2(identifier(x)) , primary:2(identifier(y)) ) ;))"},
      {"$display(a, , b);", "statement:18(system_task_enable:2($display ( primary:2(identifier(a)) , , "
                            "primary:2(identifier(b)) ) ;))"},
      {"$finish;", "statement:18(system_task_enable:1($finish ;))"},
      {"$stop();", "statement:18(system_task_enable:2($stop ( ) ;))"},
      {"$display(\"x\", );", "statement:18(system_task_enable:2($display ( multiplicative_expression:3(x) , ) ;))"},
      {"disable top.blk;", "statement:19(disable identifier(top . blk) ;)"},
      {"assign a = b;", "statement:20(assign assignment(lvalue:1(identifier(a)) = primary:2(identifier(b))) ;)"},
      {"deassign a;", "statement:21(deassign lvalue:1(identifier(a)) ;)"},
      {"force a[1] = 0;", "statement:22(force assignment(lvalue:2(identifier(a) [ primary:1(number:1(1)) ]) = "
                          "primary:1(number:1(0))) ;)"},
      {"release {a, b};", "statement:23(release lvalue:4(concatenation({ primary:2(identifier(a)) , "
                          "primary:2(identifier(b)) })) ;)"},
  };
  // The tree alone would not be enough: a parser that stopped early could still give the right
  // tree for the part it had read. Requiring end_of_file as the rest shows that the whole text was
  // consumed.
  for (const Case& c : cases) {
    RdParsed parsed = parse(&CParser::parseStatement, c.text);
    EXPECT_FALSE(parsed.abandoned) << c.text;
    EXPECT_TRUE(parsed.messages.empty()) << c.text << ": " << (parsed.messages.empty() ? "" : parsed.messages[0]);
    EXPECT_EQ(parsed.rest, "end_of_file") << c.text;
    // Unlike the outline fixture's show, render spells out expressions and declarations too, so a
    // change in those grammars also changes these expected strings.
    EXPECT_EQ(render(parsed.node), c.tree) << c.text;
  }
  // The rule has two forms, tested here as an entry point of its own: a lone semicolon is
  // alternative 2, and anything else must be a full statement under alternative 1.
  EXPECT_EQ(render(parse(&CParser::parseStatementOrNull, ";").node), "statement_or_null:2(;)");
  EXPECT_EQ(render(parse(&CParser::parseStatementOrNull, "t;").node),
            "statement_or_null:1(statement:17(task_enable:1(name_of_task(identifier(t)) ;)))");
}

// Checks the wrapper node and its child by their numeric codes instead of a rendered tree, so the
// inner layout of each declaration plays no part here.
TEST_F(RdStatementTest, BlockDeclarations) {
  struct Case {
    const char* text;
    int32_t alternative;
    int32_t rule;
  };
  // Columns are the text, the alternative of the block declaration and the code of the rule below
  // it. The words real and realtime share alternative 4 and code 1045, so seven texts yield six
  // alternatives.
  const Case cases[] = {
      {"parameter p = 1;", 1, 1032}, {"reg r;", 2, 1042},  {"integer i;", 3, 1044}, {"real x;", 4, 1045},
      {"realtime t;", 4, 1045},      {"time t;", 5, 1043}, {"event e;", 6, 1046},
  };
  for (const Case& c : cases) {
    RdParsed parsed = parse(&CParser::parseBlockDeclaration, c.text);
    // ASSERT ends the whole test and not just this round, because the lines after it read through
    // the pointer.
    ASSERT_NE(parsed.node, nullptr) << c.text;
    EXPECT_TRUE(parsed.messages.empty()) << c.text;
    EXPECT_EQ(parsed.node->code, 1089);
    EXPECT_EQ(parsed.node->alternative, c.alternative) << c.text;
    ASSERT_NE(parsed.node->firstChild, nullptr);
    EXPECT_EQ(parsed.node->firstChild->code, c.rule) << c.text;
    // A block declaration wraps exactly one declaration, so the child must have no sibling.
    EXPECT_EQ(parsed.node->firstChild->next, nullptr);
  }
  // Declarations go only after a block's name.
  RdParsed parsed = parse(&CParser::parseStatement, "begin reg r; end");
  // The same kind of declaration is accepted in "begin : blk integer i; ..." among the valid
  // statements. Without the name the word reg is read as the start of a statement, and as it
  // starts none, the syntax error comes without a rule's message.
  EXPECT_EQ(parsed.messages, (std::vector<std::string>{"Syntax error at \"reg\""}));
}

// Each broken input, the token reported and the rule's message.
TEST_F(RdStatementTest, SyntaxMessages) {
  // Unlike the table of valid statements, each row carries its own entry rule, because some
  // messages cannot be reached through parseStatement.
  struct Case {
    RdRule rule;
    const char* text;
    const char* at;
    // An index into kMessageTexts, or kNoMessage when the syntax error line is expected alone.
    int32_t message;
  };
  const RdRule statement = &CParser::parseStatement;
  // Entry points matter for the assignments. Read as a statement, "a b;" fails in the look-ahead
  // at a and has no message, so the missing equals sign is tested by calling
  // parseBlockingAssignment on "a 1;", which gets as far as the 1. Several rows mark where a lone
  // semicolon or an empty list is refused: "while (a) ;" and "forever ;" fail although "if (a) ;"
  // is valid, and "t();" fails although "$stop();" is valid. A case needs at least one item, so
  // "case (a) endcase" stops at endcase.
  const Case cases[] = {
      {statement, "if a) x = 1;", "a", kIfOpen},
      {statement, "if (a x = 1;", "x", kIfClose},
      {statement, "case a) 1: ; endcase", "a", kCaseOpen},
      {statement, "case (a 1: ; endcase", "1", kCaseClose},
      {statement, "case (a) 1: ;", "end_of_file", kCaseEndOfFile},
      {statement, "case (a) endcase", "endcase", kNoMessage},
      {statement, "case (a) 1 x = 1; endcase", "x", kCaseItemColon},
      {statement, "repeat 3) ;", "3", kRepeatOpen},
      {statement, "repeat (3 ;", ";", kRepeatClose},
      {statement, "while a) ;", "a", kWhileOpen},
      {statement, "while (a ;", ";", kWhileClose},
      {statement, "for i = 0; i < 4; i = i + 1) ;", "i", kForOpen},
      {statement, "for (i = 0 i < 4; i = i + 1) ;", "i", kForFirstSemicolon},
      {statement, "for (i = 0; i < 4 i = i + 1) ;", "i", kForSecondSemicolon},
      {statement, "for (i = 0; i < 4; i = i + 1 x = 1;", "x", kForClose},
      {statement, "for (i; i < 4; i = i + 1) ;", ";", kAssignmentEquals},
      {statement, "wait r) ;", "r", kWaitOpen},
      {statement, "wait (r ;", ";", kWaitClose},
      {statement, "-> e x", "x", kTriggerSemicolon},
      {statement, "disable a x", "x", kDisableSemicolon},
      {statement, "assign a = 1 x", "x", kAssignSemicolon},
      {statement, "assign a 1;", "1", kAssignmentEquals},
      {statement, "deassign a x", "x", kDeassignSemicolon},
      {statement, "force a = 1 x", "x", kForceSemicolon},
      {statement, "release a x", "x", kReleaseSemicolon},
      {statement, "a = 1 b", "b", kBlockingSemicolon},
      {&CParser::parseBlockingAssignment, "a 1;", "1", kBlockingEquals},
      {statement, "a <= 1 b", "b", kNonBlockingSemicolon},
      {&CParser::parseNonBlockingAssignment, "a = 1;", "=", kNonBlockingSign},
      {statement, "begin : ; end", ";", kBlockNameMissing},
      {&CParser::parseBlockDeclaration, "wire w;", "wire", kBlockDeclaration},
      {statement, "t(a, b;", ";", kTaskEnableClose},
      {statement, "t(a) x", "x", kTaskEnableSemicolon},
      {statement, "t();", ")", kNoMessage},
      {statement, "$display a;", "a", kSystemTaskOpen},
      {statement, "$display(a;", ";", kSystemTaskClose},
      {statement, "$display(a) x", "x", kSystemTaskSemicolon},
      {statement, "#(1 x = 1;", "x", kDelayControlClose},
      {statement, "# ;", ";", kNoMessage},
      {statement, "a = repeat 2 @c b;", "2", kRepeatControlOpen},
      {statement, "a = repeat (2 @c b;", "@", kRepeatControlClose},
      {statement, "@ 1 x = 1;", "1", kEventControlOpen},
      {statement, "@(a x = 1;", "x", kEventControlClose},
      {&CParser::parseEventControl, "a", "a", kNoMessage},
      // Anything that starts no statement fails in the assignment look-ahead,
      // reported at the statement's first token.
      {statement, "1 = a;", "1", kNoMessage},
      {statement, "a b;", "a", kNoMessage},
      {statement, "a[1] b;", "a", kNoMessage},
      {statement, "{a, b} c;", "{", kNoMessage},
      {statement, "else ;", "else", kNoMessage},
      {statement, "forever ;", ";", kNoMessage},
      {statement, "for (i = 0; i < 4; i = i + 1) ;", ";", kNoMessage},
      {statement, "while (a) ;", ";", kNoMessage},
      {statement, "begin a = 1;", "end_of_file", kNoMessage},
      {statement, "begin a = 1; endmodule", "real_endmodule", kNoMessage},
      {&CParser::parseStatementOrNull, "endcase", "endcase", kNoMessage},
  };
  // Collects the message numbers of the cases, for the check after the loop that none has been
  // left out.
  std::set<int32_t> covered;
  for (const Case& c : cases) {
    RdParsed parsed = parse(c.rule, c.text);
    EXPECT_TRUE(parsed.abandoned) << c.text;
    // A syntax error abandons the parse but must not set the fatal text, which the nesting test
    // below expects for the level limit.
    EXPECT_EQ(parsed.fatal, "") << c.text;
    // The syntax error line comes first and the rule's message second. The comparison is of whole
    // vectors, so an extra message or a swapped order fails as well.
    std::vector<std::string> expected = {std::string("Syntax error at \"") + c.at + "\""};
    // This message ends in the line of the open case, so it is written out here instead of being
    // taken from the table. The case text is a single line, which gives the 1.
    if (c.message == kCaseEndOfFile)
      expected.push_back("Unexpected end of file:1");
    else if (c.message != kNoMessage)
      expected.push_back(kMessageTexts[c.message]);
    EXPECT_EQ(parsed.messages, expected) << c.text;
    // The number is recorded even if a comparison above failed. That hides nothing, since the test
    // has failed by then, and it keeps the coverage check from adding a second, misleading
    // complaint.
    covered.insert(c.message);
  }
  // The loop stops before kNoMessage, so it visits the real messages and needs no case for the
  // closing entry.
  for (int32_t message = 0; message < kNoMessage; ++message)
    EXPECT_TRUE(covered.count(message)) << "no case reports " << kMessageTexts[message];
  // The event name is the declarations' rule, with its own message.
  EXPECT_EQ(parse(statement, "-> ;").messages,
            (std::vector<std::string>{"Syntax error at \";\"", "name of event missing"}));
}

// The case left open names its own line.
TEST_F(RdStatementTest, OpenCaseNamesItsLine) {
  // The case begins on the third line: begin is on the first, the assignment on the second, and
  // the two items follow on the fourth and fifth. Expecting 3 shows that the parser keeps the line
  // where the case opened and does not report the one where the input ended. The enclosing begin
  // is open too but adds no message.
  RdParsed parsed = parse(&CParser::parseStatement, "begin\n  a = 1;\n  case (s)\n 1: ;\n 2: ;\n");
  // The parentheses around the vector are needed: the preprocessor does not treat braces as
  // grouping, so the comma between the two strings would otherwise split the macro's arguments.
  EXPECT_EQ(parsed.messages,
            (std::vector<std::string>{"Syntax error at \"end_of_file\"", "Unexpected end of file:3"}));
}

// Deeply nested statements end with the level message, before the stack
// runs out.
TEST_F(RdStatementTest, DeepNestingEndsWithTheLevelMessage) {
  // The depth has to lie above the parser's level limit for each of the texts below; if the limit
  // were raised past it, the texts would no longer reach the message.
  const int depth = 20000;
  // The string constructor can repeat a single character only, so pieces of several characters
  // need this helper.
  auto repeated = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  // Each text nests through a different construct, so a path of recursion that failed to count its
  // levels would show up by itself. The last one nests parentheses inside an expression instead of
  // statements. The forever text ends in "a = 1;" because that loop does not accept a lone
  // semicolon as its body. The case text never closes its cases, which does not matter as long as
  // the limit is reached on the way in.
  const std::string texts[] = {
      repeated("begin ", depth) + repeated("end ", depth),
      repeated("fork : f ", depth) + repeated("join ", depth),
      repeated("if (a) ", depth) + ";",
      repeated("#1 ", depth) + ";",
      repeated("@(posedge c) ", depth) + ";",
      repeated("forever ", depth) + "a = 1;",
      repeated("case (a) 1: ", depth) + ";",
      "a = " + std::string(depth, '(') + "b" + repeated(")", depth) + ";",
  };
  for (const std::string& text : texts) {
    RdParsed parsed = parse(&CParser::parseStatement, text);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix and
    // leaves whatever follows the colon unchecked. Just the first 20 characters of the text go
    // into the failure output, as the first text alone is 200000 characters long.
    EXPECT_EQ(parsed.fatal.rfind("Level >= MAXLEVEL:", 0), 0u) << text.substr(0, 20) << ": " << parsed.fatal;
  }
}

}  // namespace
