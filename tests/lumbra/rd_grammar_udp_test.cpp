// The recursive-descent grammar of UDP declarations: the trees of headers,
// declarations and state tables (rule codes, alternatives, leaves) and the
// syntax messages rule by rule.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_outline_fixture.h"

using namespace lumbra::rd;

namespace {

// Turns the message list into named constants, so that the cases below can name a message by its
// id. The same list is read again for kMessages, which keeps the constants and the array in step
// when a message is added or reworded.
#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_udp_messages.def"
#undef RD_MESSAGE
// The message texts without their ids, in list order. MessagesAreHeldOnce checks them for repeats,
// and the last loop of BrokenInputsReportTheRulesMessages uses them to find a message that no case
// brings up.
const char* const kMessages[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_udp_messages.def"
#undef RD_MESSAGE
};
constexpr const char* kNoMessage = "";

using RdUdpTest = RdOutlineTest;

// Every message is held once.
TEST(RdUdpTables, MessagesAreHeldOnce) {
  // The set drops repeats, so its size falls below the array's as soon as two ids share a text.
  // That would also blunt the check at the end of BrokenInputsReportTheRulesMessages: it compares
  // texts, and one case would then count for both ids.
  std::set<std::string> texts(std::begin(kMessages), std::end(kMessages));
  EXPECT_EQ(texts.size(), std::size(kMessages));
}

// In the expected outlines the number after a rule name is the alternative the parser chose. A
// table of combinational entries is table_entries:1 and one of sequential entries is
// table_entries:2; the empty table of the third case also comes out as 2. Within a sequential
// entry, input_list:2 holds an edge and input_list:1 levels alone, so "1 0 : b : 0 ;" gives
// input_list:1 although its neighbours have edges.
TEST_F(RdUdpTest, Primitives) {
  expectTrees({
      {&CParser::parseUdp,
       "primitive mux (o, s, a); output o; input s, a;\n"
       "table 0 1 : 0 ; 1 ? : 1 ; endtable endprimitive",
       "UDP(primitive name_of_UDP(mux) ( port:1<o> , port:1<s> , port:1<a> ) ; UDP_declaration:1(output_declaration<output "
       "o ;>) UDP_declaration:3(input_declaration<input s , a ;>) table_definition(table table_entries:1("
       "combinational_entry(level_input_list(0 1) : 0 ;) combinational_entry(level_input_list(1 ?) : 1 ;)) endtable) "
       "endprimitive)"},
      {&CParser::parseUdp,
       "primitive d (q, c, d); output q; reg q; input c, d; initial q = 0;\n"
       "table (01) 0 : ? : 1 ; r 0 : 0 : - ; ? * : ? : - ; 0 (bx) 1 : 1 : 1 ; 1 0 : b : 0 ; endtable endprimitive",
       "UDP(primitive name_of_UDP(d) ( port:1<q> , port:1<c> , port:1<d> ) ; UDP_declaration:1(output_declaration<output q "
       ";>) UDP_declaration:2(reg_declaration<reg q ;>) UDP_declaration:3(input_declaration<input c , d ;>) "
       "UDP_initial_statement(initial statement:1(blocking_assignment:1<q = 0 ;>)) table_definition(table table_entries:2("
       "sequential_entry(input_list:2(edge_input_list(edge:1(( 0 1 )) 0)) : state(?) : next_state:1(1) ;) "
       "sequential_entry(input_list:2(edge_input_list(edge:2(r) 0)) : state(0) : next_state:2(-) ;) "
       "sequential_entry(input_list:2(edge_input_list(? edge:2(*))) : state(?) : next_state:2(-) ;) "
       "sequential_entry(input_list:2(edge_input_list(0 edge:1(( b x )) 1)) : state(1) : next_state:1(1) ;) "
       "sequential_entry(input_list:1(level_input_list(1 0)) : state(b) : next_state:1(0) ;)) endtable) endprimitive)"},
      {&CParser::parseUdp, "primitive e (o, i); output o; input i; table endtable endprimitive",
       "UDP(primitive name_of_UDP(e) ( port:1<o> , port:1<i> ) ; UDP_declaration:1(output_declaration<output o ;>) "
       "UDP_declaration:3(input_declaration<input i ;>) table_definition(table table_entries:2() endtable) "
       "endprimitive)"},
  });
}

// A primitive is a description of its own (alternative 2) among modules; a
// broken one is skipped to the next description.
TEST_F(RdUdpTest, PrimitivesAreDescriptions) {
  std::vector<std::string> descriptions;
  // Records the descriptions as the parser hands them over. The broken primitive q must not turn
  // up here, so the list shows both what was accepted and that parsing went on to r.
  reader_->descriptionParsed = [&](ParseNode* node) {
    // Walks from the description to its module or UDP node, then past the keyword leaf to the name
    // node and the identifier under it. For p this gives "description:2 UDP p". The texts are
    // copied into a string, so the list does not depend on the nodes once the callback has
    // returned.
    descriptions.push_back(std::string(node->text) + ":" + std::to_string(node->alternative) + " " +
                           node->firstChild->text + " " + node->firstChild->firstChild->next->firstChild->text);
  };
  // Primitive q lacks the ';' after its output symbol. A symbol counts as an output only when a
  // ';' follows, so the error names the "1" itself and not the endtable after it.
  RdParsed parsed = parse(&CParser::parseSourceText,
                          "module a; endmodule\n"
                          "primitive p (o, i); output o; input i; table 0 : 1 ; endtable endprimitive\n"
                          "primitive q (o, i); output o; input i; table 0 : 1 endtable endprimitive\n"
                          "primitive r (o, i); output o; input i; table endtable endprimitive\n");
  // A syntax error costs the one description it stands in; the parse as a whole is not given up.
  EXPECT_FALSE(parsed.abandoned);
  EXPECT_EQ(parsed.messages, (std::vector<std::string>{"Syntax error at \"1\"", kCombinationalEntryOutputSymbol}));
  EXPECT_EQ(descriptions, (std::vector<std::string>{"description:1 module a", "description:2 UDP p",
                                                    "description:2 UDP r"}));
}

// Each rule's syntax errors: the token named and the rule's own message.
TEST_F(RdUdpTest, BrokenInputsReportTheRulesMessages) {
  // A sound header with one output and one input, put before the cases that break something in the
  // table or after it.
  const std::string udp = "primitive u (o, i); output o; input i; ";
  // Adds a sound sequential entry with an edge, so that the entry a case appends is read as a
  // later one of a sequential table. Without it the two-colon cases would not get as far as the
  // rules they aim at.
  const std::string seq = udp + "table r 0 : 0 : - ; ";
  // A row gives the rule, the text, the token the error must name and the message that must
  // follow. The token is where reading stopped, not always where the slip is: in "(01 1 : 0 : 1 ;"
  // the edge already has its two symbols, so the next "1" is named in place of the missing ')'.
  // The messages seen come back as a set for the check below.
  std::set<std::string> reported = expectBroken({
      {&CParser::parseUdp, "primitive (o); output o; input i;", "(", "name of udp missing"},
      {&CParser::parseUdp, "primitive u o, i); output o;", "o", kUDPOpen},
      {&CParser::parseUdp, "primitive u (o i); output o;", "i", kUDPClose},
      {&CParser::parseUdp, "primitive u (o, i) output o;", "output", kUDPSemicolon},
      {&CParser::parseUdp, "primitive u (o, i); wire o;", "wire", kNoMessage},
      {&CParser::parseUdp, udp + "0 1 : 1 ; endtable endprimitive", "0", kTableDefinitionTable},
      {&CParser::parseUdp, udp + "table 0 : 1 ; endprimitive", "endprimitive", kTableDefinitionEndtable},
      {&CParser::parseUdp, udp + "table 0 : 1 ;", "end_of_file", kTableDefinitionEndtable},
      {&CParser::parseUdp, udp + "table 0 : 1 ; endtable output", "output", kUDPEndprimitive},
      {&CParser::parseUdp, udp + "table : 1 ; endtable endprimitive", ":", kLevelInputListFirst},
      {&CParser::parseUdp, udp + "table 0 : 1 ; * : 1 ; endtable endprimitive", "*", kLevelInputListFirst},
      {&CParser::parseUdp, udp + "table 0 1 : 1 ; 0 * : 1 ; endtable endprimitive", "*", kLevelInputListLater},
      // The symbol before a ';' is an output symbol, so a missing ':' shows
      // as a missing input symbol.
      {&CParser::parseUdp, udp + "table 0 1 : 1 ; 0 1 1 ; endtable endprimitive", "1", kLevelInputListLater},
      {&CParser::parseUdp, udp + "table 0 1 : - ; endtable endprimitive", "-", kCombinationalEntryOutputSymbol},
      {&CParser::parseUdp, udp + "table 0 1 : 1 1 ; endtable endprimitive", "1", kCombinationalEntryOutputSymbol},
      {&CParser::parseUdp, seq + "(01) 0 1 ; endtable endprimitive", "1", kSequentialEntryFirstColon},
      {&CParser::parseUdp, seq + "r 0 : 0 1 ; endtable endprimitive", "1", kSequentialEntrySecondColon},
      {&CParser::parseUdp, seq + "r 0 : 0 : - 1 ; endtable endprimitive", "1", kSequentialEntrySemicolon},
      {&CParser::parseUdp, seq + "r 0 : * : 1 ; endtable endprimitive", "*", kStateMissing},
      {&CParser::parseUdp, seq + "r 0 : 0 : 0 0 ; endtable endprimitive", "0", kNoMessage},
      {&CParser::parseUdp, seq + "(0) 1 : 0 : 1 ; endtable endprimitive", ")", kEdgeEachSymbol},
      {&CParser::parseUdp, seq + "(r1) 1 : 0 : 1 ; endtable endprimitive", "r", kEdgeEachSymbol},
      {&CParser::parseUdp, seq + "(01 1 : 0 : 1 ; endtable endprimitive", "1", kEdgeClose},
      {&CParser::parseUdp, seq + "0 1) : 0 : 1 ; endtable endprimitive", ")", kNoMessage},
  });
  // Two messages can never be reached: a level input list reads symbols up
  // to its ':', and an output symbol is always followed by its ';'.
  const std::set<std::string> unreachable = {kCombinationalEntryColon, kCombinationalEntrySemicolon};
  // Makes the table of cases complete: a message added to the list fails here until a case reports
  // it or it is entered as unreachable.
  for (const char* message : kMessages) {
    if (!unreachable.count(message)) {
      EXPECT_TRUE(reported.count(message)) << "no case reports " << message;
    }
  }
}

}  // namespace
