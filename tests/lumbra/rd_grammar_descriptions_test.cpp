// The recursive-descent grammar of descriptions, module items, instances and
// declarations: the trees and alternatives the walker reads, the syntax
// message of every rule, and the recovery between descriptions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_fixture.h"

using namespace lumbra::rd;

namespace {

// Each RD_MESSAGE row of the two .def files expands to its text alone, so this array follows the
// files without upkeep here. A message added to either file makes EveryRuleMessage fail until
// kMessageCases has a fixture that shows it.
const char* const kRuleMessages[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_description_messages.def"
#include "LUMBRA/rd_declaration_messages.def"
#undef RD_MESSAGE
};

using Lines = std::vector<std::string>;

// Builds the expected error lines: the token line comes first, and the rule's message follows only
// when there is one, so syntaxAt("endtask") is a list of one line. The token must be given by the
// reader's name for it, which is not always its spelling in the text: endmodule is reported as
// real_endmodule, and running out of text as end_of_file.
Lines syntaxAt(const std::string& token, const std::string& message = "") {
  Lines lines = {"Syntax error at \"" + token + "\""};
  if (!message.empty()) lines.push_back(message);
  return lines;
}

// Adds the reading of a whole source text to the base fixture, whose parse() runs a single grammar
// rule. The table tests use parse(); the tests of recovery and of several modules need
// parseSource, because skipping to the next description happens only when parseAll reads a file.
class RdDescriptionsTest : public RdGrammarTest {
protected:
  // The rendered trees of the descriptions that parsed and the error lines
  // of the whole text, read as source_text.
  struct Source {
    // Rendered inside the callback, while the tree still belongs to that description; the strings
    // stay right after the reader reuses its nodes.
    std::vector<std::string> descriptions;
    // Bare pointers into the reader's own nodes. After a text with several descriptions they serve
    // only to compare identity, since a later description overwrites the tree of an earlier one.
    // With a single description the tree can still be walked after the parse.
    std::vector<ParseNode*> nodes;
    std::vector<std::string> names;
    // Error texts without their "error: " prefix and location, in the order printed, so that they
    // compare directly with what syntaxAt returns.
    Lines messages;
  };
  // Runs the text through the full reader and gathers results from two sides: the callback fills
  // the three lists about descriptions that parsed, and the captured standard output supplies the
  // messages. A broken description appears only in the messages. The callback refers to the local
  // source, so each call installs its own before it parses.
  Source parseSource(const std::string& text) {
    Source source;
    reader_->descriptionParsed = [&](ParseNode* node) {
      source.nodes.push_back(node);
      source.descriptions.push_back(render(node));
      // description, module, keyword, name_of_module, the name.
      source.names.push_back(node->firstChild->firstChild->next->firstChild->text);
    };
    // The reader prints its messages to standard output, so only the parse is captured. severeOf
    // turns a SevereError into a string, which lets the capture end normally after a fatal error
    // too; the string is then checked to be empty, as no text given to this helper may end in one.
    testing::internal::CaptureStdout();
    // Every call writes the same a.v again. The file is opened with "wb", which empties it first,
    // so nothing of an earlier text remains when a test loops over several.
    std::string fatal = severeOf([&] { reader_->parseAll({write("a.v", text)}); });
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fatal, "");
    // Splits the output at newlines. When the last line has no newline, end becomes the size of
    // the output and at goes one past it, which ends the loop after that line has been handled.
    for (std::size_t at = 0; at < output.size();) {
      std::size_t end = output.find('\n', at);
      if (end == std::string::npos) end = output.size();
      std::string line = output.substr(at, end - at);
      at = end + 1;
      // rfind with position 0 tests for a prefix without searching the rest of the line. Other
      // output of the reader is dropped here, so a test cannot notice it through messages.
      if (line.rfind("error: ", 0) != 0) continue;
      source.messages.push_back(line.substr(line.find(": ", line.find(", line ")) + 2));
    }
    return source;
  }

  // The alternatives of the nodes of the code, in tree order.
  static std::vector<int32_t> alternatives(const ParseNode* node, int32_t code) {
    std::vector<int32_t> found;
    collect(node, code, found);
    return found;
  }
  // Walks a chain of siblings in a loop and goes down into the children by recursion, so the depth
  // of the calls follows the depth of the tree and not the length of a list. A node is recorded
  // before its children, and matches nested in a match are recorded too.
  static void collect(const ParseNode* node, int32_t code, std::vector<int32_t>& found) {
    for (; node; node = node->next) {
      if (node->code == code) found.push_back(node->alternative);
      collect(node->firstChild, code, found);
    }
  }
};

// One row runs a single rule on a text of its own, without a module around it unless the rule is
// parseModule. The messages are the complete expected output: a second error line, or a missing
// one, fails the row.
struct MessageCase {
  RdRule rule;
  const char* text;
  Lines messages;
};

// One broken fixture per rule message at least; each gives exactly the
// "Syntax error at" line and the rule's message.
const MessageCase kMessageCases[] = {
    {&CParser::parseModule, "module m endmodule", syntaxAt("real_endmodule", "Missing semicolon at the end of module header")},
    {&CParser::parseModule, "module m; wire w; end", syntaxAt("end", "Missing \"endmodule\" at the end of module block")},
    {&CParser::parseModule, "module ; endmodule", syntaxAt(";", "Module name missing")},
    {&CParser::parseModule, "module m (a, b; endmodule", syntaxAt(";", "\")\" missing at the end of port list")},
    {&CParser::parseModule, "module m (.a x); endmodule", syntaxAt("x", "\"(\" missing at beginning of port expression")},
    {&CParser::parseModule, "module m (.a(x y)); endmodule", syntaxAt("y", "\")\" missing at end of port expression")},
    {&CParser::parseModule, "module m ({a, b); endmodule", syntaxAt(")", "\"}\" missing at the end of port reference")},
    {&CParser::parseModule, "module m (a[3 2]); endmodule", syntaxAt("2", "\":\" missing in port reference")},
    {&CParser::parseModule, "module m (a[3:2); endmodule", syntaxAt(")", "\"]\" missing at the end of port reference")},
    {&CParser::parseModule, "module m (.(x)); endmodule", syntaxAt("(", "Port name missing")},
    {&CParser::parseModuleItem, "and g1 (o, a) g2 (p, b);", syntaxAt("g2", "\";\" missing at the end of gate declaration")},
    {&CParser::parseModuleItem, "and g1 o, a;", syntaxAt("o", "\"(\" missing in gate instance")},
    {&CParser::parseModuleItem, "and g1 (o, a;", syntaxAt(";", "\")\" missing at the end of gate instance")},
    {&CParser::parseModuleItem, "and #(1, 2 g1 (o, a);", syntaxAt("g1", "\")\" missing at the end of delay")},
    {&CParser::parseModuleItem, "and #; g1 (o, a);", syntaxAt(";", "Syntax Error")},
    {&CParser::parseModuleItem, "foo u1 (a) u2 (b);", syntaxAt("u2", "\";\" missing at the end of gate declaration")},
    {&CParser::parseModuleItem, "foo (strong0, weak1) u1 a, b;", syntaxAt("a", "\"(\" missing in UDP instance")},
    {&CParser::parseModuleItem, "foo (o, a ;", syntaxAt(";", "\")\" missing at the end of UDP instance")},
    {&CParser::parseNameOfUdp, "(o, a);", syntaxAt("(", "name of udp missing")},
    {&CParser::parseModuleInstantiation, "foo u1 (a), u2 (b) u3 (c);",
     syntaxAt("u3", "\";\" missing at the end of module instantiation")},
    {&CParser::parseModuleInstantiation, "foo # 4 u1 (a);", syntaxAt("4", "\"(\" missing in parameter value assignment")},
    {&CParser::parseModuleInstantiation, "foo #(4, 5 u1 (a);",
     syntaxAt("u1", "\")\" missing at the end of parameter value assignment")},
    {&CParser::parseModuleInstantiation, "foo u1 a;", syntaxAt("a", "\"(\" missing in module instance")},
    {&CParser::parseModuleInstantiation, "foo u1 (a;", syntaxAt(";", "\")\" missing at the end of module instance")},
    {&CParser::parseModuleInstantiation, "foo u1 (.a(x), b);",
     syntaxAt("b", "\".\" missing at the beginning of named port connection")},
    {&CParser::parseModuleInstantiation, "foo u1 (.(x));", syntaxAt("(", "\"identifier\" missing in named port connection")},
    {&CParser::parseModuleInstantiation, "foo u1 (.a x);", syntaxAt("x", "\"(\" missing in named port connection")},
    {&CParser::parseModuleInstantiation, "foo u1 (.a(x y));", syntaxAt("y", "\")\" missing at the end of named port connection")},
    {&CParser::parseTask, "task t input a; ; endtask", syntaxAt("input", "\";\" missing to end task declaration header")},
    {&CParser::parseTask, "task t; input a; ; endmodule", syntaxAt("real_endmodule", "\"endtask\" missing to end task declaration")},
    {&CParser::parseFunction, "function f input a; f = a; endfunction",
     syntaxAt("input", "\";\" missing to end function declaration header")},
    {&CParser::parseFunction, "function f; input a; f = a; endtask",
     syntaxAt("endtask", "\"endfunction\" missing to end function declaration")},
    {&CParser::parseFunction, "function [1:0]; input a; endfunction", syntaxAt(";", "function name missing")},
    {&CParser::parseParameterDeclaration, "parameter P = 1 Q = 2;", syntaxAt("Q", "\";\" missing to end parameter declaration")},
    {&CParser::parseParameterDeclaration, "parameter P 1;", syntaxAt("1", "\"=\" missing in parameter assignment")},
    {&CParser::parseInputDeclaration, "input a b;", syntaxAt("b", "\";\" missing to end input declaration")},
    {&CParser::parseOutputDeclaration, "output [1:0] a b;", syntaxAt("b", "\";\" missing to end output declaration")},
    {&CParser::parseInoutDeclaration, "inout a, b c;", syntaxAt("c", "\";\" missing to end inout declaration")},
    {&CParser::parseInputDeclaration, "input a, ;", syntaxAt(";", "Variable name missing")},
    {&CParser::parseNetDeclaration, "wire a b;", syntaxAt("b", "Missing \";\" at the end of net declaration")},
    {&CParser::parseRegDeclaration, "reg a b;", syntaxAt("b", "Missing \";\" at the end of reg declaration")},
    {&CParser::parseTimeDeclaration, "time a b;", syntaxAt("b", "Missing \";\" at the end of time declaration")},
    {&CParser::parseIntegerDeclaration, "integer a b;", syntaxAt("b", "Missing \";\" at the end of integer declaration")},
    {&CParser::parseRealDeclaration, "realtime a b;", syntaxAt("b", "Missing \";\" at the end of real declaration")},
    {&CParser::parseEventDeclaration, "event a b;", syntaxAt("b", "Missing \";\" at the end of event declaration")},
    {&CParser::parseContinuousAssign, "assign a = b c = d;", syntaxAt("c", "Missing \";\" at the end of continuous_assign")},
    {&CParser::parseContinuousAssign, "assign a b;", syntaxAt("b", "\"=\" sign missing in continuous_assignment")},
    {&CParser::parseParameterOverride, "defparam u.P = 1 u.Q = 2;", syntaxAt("u", "Missing \";\" at the end of parameter override")},
    {&CParser::parseParameterOverride, "defparam u.P 1;", syntaxAt("1", "\"=\" missing in defparam assignment")},
    {&CParser::parseRegDeclaration, "reg m [0 3];", syntaxAt("3", "Missing \":\" in memory variable")},
    {&CParser::parseRegDeclaration, "reg m [0:3;", syntaxAt(";", "Missing \"]\" at the end of memory variable")},
    {&CParser::parseRegDeclaration, "reg a, ;", syntaxAt(";", "name of register missing")},
    {&CParser::parseRegDeclaration, "reg 1 [0:3];", syntaxAt("1", "name of memory missing")},
    {&CParser::parseEventDeclaration, "event a, 1;", syntaxAt("1", "name of event missing")},
    {&CParser::parseNetDeclaration, "trireg (tiny) t;", syntaxAt("tiny", "Missing small, medium or large in charge strength")},
    {&CParser::parseNetDeclaration, "trireg (small t;", syntaxAt("t", "Missing \")\" in charge strength")},
    {&CParser::parseDriveStrength, "(strong0 weak1)", syntaxAt("weak1", "Missing \",\" in drive strength")},
    {&CParser::parseDriveStrength, "(small, weak1)", syntaxAt("small", "Missing strength0 or strength1 in drive strength")},
    {&CParser::parseDriveStrength, "(strong0, weak1", syntaxAt("end_of_file", "Missing \")\" in drive strength")},
    {&CParser::parseRange, "3:0]", syntaxAt("3", "Missing \"[\" at beginning of range")},
    {&CParser::parseRange, "[3 0]", syntaxAt("0", "Missing \":\" in range")},
    {&CParser::parseRange, "[3:0;", syntaxAt(";", "Missing \"]\" at end of range")},
    // Rules without a message of their own report only the token.
    {&CParser::parseModuleItem, "endtask", syntaxAt("endtask")},
    {&CParser::parseModuleInstantiation, "foo (a);", syntaxAt("(")},
    {&CParser::parseUdpInstantiation, "1 (a);", syntaxAt("1")},
    {&CParser::parseRangeOrType, "wire", syntaxAt("wire")},
    {&CParser::parseTfDeclaration, "wire w;", syntaxAt("wire")},
    {&CParser::parseNettype, "reg", syntaxAt("reg")},
    {&CParser::parseExpandrange, "wire", syntaxAt("wire")},
    {&CParser::parseChargeStrength, "small)", syntaxAt("small")},
    {&CParser::parseStrength0, "weak1", syntaxAt("weak1")},
    {&CParser::parseStrength1, "weak0", syntaxAt("weak0")},
    {&CParser::parseDriveStrength, "(weak1, weak1)", syntaxAt("weak1")},
    {&CParser::parseFunction, "function f; f = 1; endfunction", syntaxAt("f")},
};

TEST_F(RdDescriptionsTest, EveryRuleMessage) {
  // A set, because rows may share a message: "and g1 (o, a) g2 (p, b);" and "foo u1 (a) u2 (b);"
  // both end in the one about the gate declaration.
  std::set<std::string> shown;
  for (const MessageCase& c : kMessageCases) {
    RdParsed parsed = parse(c.rule, c.text);
    // An ordinary syntax error abandons the rule but is not fatal, so the parse must be marked
    // abandoned while the fatal message stays empty.
    EXPECT_TRUE(parsed.abandoned) << c.text;
    EXPECT_EQ(parsed.fatal, "") << c.text;
    EXPECT_EQ(parsed.messages, c.messages) << c.text;
    // The last line is the rule's own message when it has one; for the rows that report only a
    // token it is the "Syntax error at" line. It is the expected text that is recorded, which is
    // enough because the comparison above has already tied it to the real output.
    shown.insert(c.messages.back());
  }
  // Catches messages that no row covers. For instance, the row "[3 0]" is what accounts for the
  // message about the missing colon in a range; without that row the loop would name the message
  // here.
  for (const char* message : kRuleMessages) EXPECT_TRUE(shown.count(message)) << "no fixture shows: " << message;
}

// The tree is written as name:alternative(children), and a name without a number is printed with
// no alternative. Tokens of the source are children as well, brackets included: "port:2(.
// name_of_port(b) ( ))" is a port of alternative 2 with four children, the dot, the name, "(" and
// ")". Only the last bracket closes the node. An omitted list element has no node of its own and
// shows as two commas in a row, as in "macromodule m(a, , b);".
struct TreeCase {
  RdRule rule;
  const char* text;
  const char* tree;
};

// The trees the walker reads, for the forms the grammar distinguishes.
const TreeCase kTreeCases[] = {
    {&CParser::parseModule, "module m; endmodule", "module(module name_of_module(m) ; real_endmodule)"},
    {&CParser::parseModule, "macromodule m(a, , b); endmodule",
     "module(macromodule name_of_module(m) list_of_ports(( port:1(port_expression:1(port_reference:1("
     "name_of_port_reference(identifier(a))))) , , port:1(port_expression:1(port_reference:1("
     "name_of_port_reference(identifier(b))))) )) ; real_endmodule)"},
    {&CParser::parseListOfPorts, "()", "list_of_ports(( ))"},
    {&CParser::parseListOfPorts, "(, a)",
     "list_of_ports(( , port:1(port_expression:1(port_reference:1(name_of_port_reference(identifier(a))))) ))"},
    {&CParser::parsePort, ".a(x[3])",
     "port:2(. name_of_port(a) ( port_expression:1(port_reference:2(name_of_port_reference(identifier(x)) [ "
     "constant_expression(primary:1(number:1(3))) ])) ))"},
    {&CParser::parsePort, ".b()", "port:2(. name_of_port(b) ( ))"},
    {&CParser::parsePort, "{a, b[7:4]}",
     "port:1(port_expression:2({ port_reference:1(name_of_port_reference(identifier(a))) , "
     "port_reference:3(name_of_port_reference(identifier(b)) [ constant_expression(primary:1(number:1(7))) : "
     "constant_expression(primary:1(number:1(4))) ]) }))"},
    {&CParser::parseModuleItem, "and #(1,2) g1 (o, a), (o2, c);",
     "module_item:11(gate_declaration(gatetype(and) delay:3(# ( mintypmax_expression(primary:1(number:1(1))) , "
     "mintypmax_expression(primary:1(number:1(2))) )) gate_instance(name_of_gate_instance(g1) ( "
     "gate_terminal(primary:2(identifier(o))) , gate_terminal(primary:2(identifier(a))) )) , gate_instance(( "
     "gate_terminal(primary:2(identifier(o2))) , gate_terminal(primary:2(identifier(c))) )) ;))"},
    {&CParser::parseModuleItem, "buf (weak0, pull1) #d b1 (o, a);",
     "module_item:11(gate_declaration(gatetype(buf) drive_strength:1(( strength0(weak0) , strength1(pull1) )) "
     "delay:2(# identifier(d)) gate_instance(name_of_gate_instance(b1) ( gate_terminal(primary:2(identifier(o))) , "
     "gate_terminal(primary:2(identifier(a))) )) ;))"},
    {&CParser::parseModuleItem, "pullup (strong1) p1 (n);",
     "module_item:11(gate_declaration(gatetype(pullup) drive_strength:2(( strength1(strong1) )) "
     "gate_instance(name_of_gate_instance(p1) ( gate_terminal(primary:2(identifier(n))) )) ;))"},
    {&CParser::parseModuleItem, "foo #(4) u1 (.a(x), .b());",
     "module_item:13(module_instantiation(name_of_module(foo) parameter_value_assignment(# ( "
     "primary:1(number:1(4)) )) module_instance(name_of_instance(u1) ( list_of_module_connections:2("
     "named_port_connection(. a ( primary:2(identifier(x)) )) , named_port_connection(. b ( ))) )) ;))"},
    {&CParser::parseModuleItem, "foo u1 (a, , b), u2 ();",
     "module_item:13(module_instantiation(name_of_module(foo) module_instance(name_of_instance(u1) ( "
     "list_of_module_connections:1(module_port_connection(primary:2(identifier(a))) , , "
     "module_port_connection(primary:2(identifier(b)))) )) , module_instance(name_of_instance(u2) ( )) ;))"},
    {&CParser::parseModuleItem, "myudp (strong0, weak1) (o, , a), n1 ();",
     "module_item:12(UDP_instantiation(name_of_UDP(myudp) drive_strength:1(( strength0(strong0) , strength1(weak1) "
     ")) UDP_instance(( terminal:1(primary:2(identifier(o))) , , terminal:1(primary:2(identifier(a))) )) , "
     "UDP_instance(name_of_UDP_instance(n1) ( )) ;))"},
    {&CParser::parseModuleItem, "myudp #3 (o, a);",
     "module_item:12(UDP_instantiation(name_of_UDP(myudp) delay:1(# number:1(3)) UDP_instance(( "
     "terminal:1(primary:2(identifier(o))) , terminal:1(primary:2(identifier(a))) )) ;))"},
    {&CParser::parseModuleItem, "parameter [7:0] P = 8, Q = 1:2:3;",
     "module_item:1(parameter_declaration(parameter range([ constant_expression(primary:1(number:1(7))) : "
     "constant_expression(primary:1(number:1(0))) ]) list_of_param_assignments(param_assignment:1("
     "parameter_name(identifier(P)) = constant_expression(primary:1(number:1(8)))) , param_assignment:2("
     "parameter_name(identifier(Q)) = mintypmax_expression(primary:1(number:1(1)) : primary:1(number:1(2)) : "
     "primary:1(number:1(3))))) ;))"},
    {&CParser::parseModuleItem, "input [1:0] a, b;",
     "module_item:2(input_declaration(input range([ constant_expression(primary:1(number:1(1))) : "
     "constant_expression(primary:1(number:1(0))) ]) name_of_variable(a) , name_of_variable(b) ;))"},
    {&CParser::parseModuleItem, "output a;", "module_item:3(output_declaration(output name_of_variable(a) ;))"},
    {&CParser::parseModuleItem, "inout a;", "module_item:4(inout_declaration(inout name_of_variable(a) ;))"},
    {&CParser::parseModuleItem, "wire (pull1, strong0) w = a;",
     "module_item:5(net_declaration:1(nettype(wire) drive_strength:2(( strength1(pull1) , strength0(strong0) )) "
     "net_declarator(name_of_variable(w) = primary:2(identifier(a))) ;))"},
    {&CParser::parseModuleItem, "tri1 vectored [3:0] #(1:2:3) v, x;",
     "module_item:5(net_declaration:1(nettype(tri1) expandrange:3(vectored range([ "
     "constant_expression(primary:1(number:1(3))) : constant_expression(primary:1(number:1(0))) ])) delay:3(# ( "
     "mintypmax_expression(primary:1(number:1(1)) : primary:1(number:1(2)) : primary:1(number:1(3))) )) "
     "net_declarator(name_of_variable(v)) , net_declarator(name_of_variable(x)) ;))"},
    {&CParser::parseModuleItem, "wire scalared [1:0] s;",
     "module_item:5(net_declaration:1(nettype(wire) expandrange:2(scalared range([ "
     "constant_expression(primary:1(number:1(1))) : constant_expression(primary:1(number:1(0))) ])) "
     "net_declarator(name_of_variable(s)) ;))"},
    {&CParser::parseModuleItem, "trireg (small) #5 t;",
     "module_item:5(net_declaration:2(trireg charge_strength:1(( small )) delay:1(# number:1(5)) "
     "net_declarator(name_of_variable(t)) ;))"},
    {&CParser::parseModuleItem, "trireg (large) t;",
     "module_item:5(net_declaration:2(trireg charge_strength:3(( large )) net_declarator(name_of_variable(t)) ;))"},
    {&CParser::parseModuleItem, "trireg (pull0, pull1) t = b;",
     "module_item:5(net_declaration:2(trireg drive_strength:1(( strength0(pull0) , strength1(pull1) )) "
     "net_declarator(name_of_variable(t) = primary:2(identifier(b))) ;))"},
    {&CParser::parseModuleItem, "reg [7:0] mem [0:255], r;",
     "module_item:6(reg_declaration(reg range([ constant_expression(primary:1(number:1(7))) : "
     "constant_expression(primary:1(number:1(0))) ]) list_of_register_variables(register_variable:2("
     "name_of_memory(mem) [ constant_expression(primary:1(number:1(0))) : "
     "constant_expression(primary:1(number:1(255))) ]) , register_variable:1(name_of_register(r))) ;))"},
    {&CParser::parseModuleItem, "time [1:0] t;",
     "module_item:7(time_declaration(time range([ constant_expression(primary:1(number:1(1))) : "
     "constant_expression(primary:1(number:1(0))) ]) list_of_register_variables(register_variable:1("
     "name_of_register(t))) ;))"},
    {&CParser::parseModuleItem, "integer [3:0] i;",
     "module_item:8(integer_declaration(integer range([ constant_expression(primary:1(number:1(3))) : "
     "constant_expression(primary:1(number:1(0))) ]) list_of_register_variables(register_variable:1("
     "name_of_register(i))) ;))"},
    {&CParser::parseModuleItem, "real x;",
     "module_item:9(real_declaration(real list_of_register_variables(register_variable:1(name_of_register(x))) ;))"},
    {&CParser::parseModuleItem, "realtime x;",
     "module_item:9(real_declaration(realtime list_of_register_variables(register_variable:1(name_of_register(x))) ;))"},
    {&CParser::parseModuleItem, "initial a = 1;",
     "module_item:17(initial_statement(initial statement:1(blocking_assignment:1(lvalue:1(identifier(a)) = "
     "primary:1(number:1(1)) ;))))"},
    {&CParser::parseModuleItem, "always #1 ;",
     "module_item:18(always_statement(always statement:11(delay_control:1(# number:1(1)) statement_or_null:2(;))))"},
    {&CParser::parseModuleItem, "event e1, e2;",
     "module_item:10(event_declaration(event name_of_event(e1) , name_of_event(e2) ;))"},
    {&CParser::parseModuleItem, "defparam u.P = 3, u.Q = 1:2:3;",
     "module_item:14(parameter_override(defparam list_of_defparam_assignments(defparam_assignment:1(defparam_lhs("
     "primary:2(identifier(u . P))) = constant_expression(primary:1(number:1(3)))) , defparam_assignment:2("
     "defparam_lhs(primary:2(identifier(u . Q))) = mintypmax_expression(primary:1(number:1(1)) : "
     "primary:1(number:1(2)) : primary:1(number:1(3))))) ;))"},
    {&CParser::parseModuleItem, "assign (strong1, weak0) #2 o = a, {p, q} = b;",
     "module_item:15(continuous_assign:1(assign drive_strength:2(( strength1(strong1) , strength0(weak0) )) "
     "delay:1(# number:1(2)) continuous_assignment(lvalue:1(identifier(o)) = primary:2(identifier(a))) , "
     "continuous_assignment(lvalue:4(concatenation({ primary:2(identifier(p)) , primary:2(identifier(q)) })) = "
     "primary:2(identifier(b))) ;))"},
    {&CParser::parseModuleItem, "task t; input a; reg r; ; endtask",
     "module_item:19(task(task name_of_task(identifier(t)) ; tf_declaration:2(input_declaration(input "
     "name_of_variable(a) ;)) tf_declaration:5(reg_declaration(reg list_of_register_variables(register_variable:1("
     "name_of_register(r))) ;)) statement_or_null:2(;) endtask))"},
    {&CParser::parseModuleItem, "function [3:0] f; input a; ; endfunction",
     "module_item:20(function(function range_or_type:1(range([ constant_expression(primary:1(number:1(3))) : "
     "constant_expression(primary:1(number:1(0))) ])) name_of_function(f) ; tf_declaration:2(input_declaration("
     "input name_of_variable(a) ;)) statement_or_null:2(;) endfunction))"},
    {&CParser::parseModuleItem, "function f; parameter P = 1; input a; ; endfunction",
     "module_item:20(function(function name_of_function(f) ; tf_declaration:1(parameter_declaration(parameter "
     "list_of_param_assignments(param_assignment:1(parameter_name(identifier(P)) = "
     "constant_expression(primary:1(number:1(1))))) ;)) tf_declaration:2(input_declaration(input "
     "name_of_variable(a) ;)) statement_or_null:2(;) endfunction))"},
};

// The rendered strings fix the tokens, their order and the alternative numbers together, so a
// change in the shape of a tree that the walker depends on shows up here as a difference in text.
TEST_F(RdDescriptionsTest, TreesOfTheForms) {
  for (const TreeCase& c : kTreeCases) {
    RdParsed parsed = parse(c.rule, c.text);
    EXPECT_FALSE(parsed.abandoned) << c.text;
    EXPECT_EQ(parsed.messages, Lines{}) << c.text;
    EXPECT_EQ(render(parsed.node), c.tree) << c.text;
    // The rule must have used up its whole text. Without this check, a rule that stops early but
    // returns the expected tree for the part it read would pass.
    EXPECT_EQ(parsed.rest, "end_of_file") << c.text;
  }
}

// Covers the result types of a function that the tree table leaves out; the table has only the
// form with a range and the one without a type.
TEST_F(RdDescriptionsTest, ResultTypes) {
  struct Case {
    const char* type;
    const char* tree;
  };
  // These keywords take alternatives 2 to 5, while alternative 1 is the range, checked at the end.
  // Note that real and realtime are kept apart here, although as declarations both come out as
  // module_item:9.
  const Case cases[] = {
      {"integer", "range_or_type:2(integer)"},
      {"real", "range_or_type:3(real)"},
      {"realtime", "range_or_type:4(realtime)"},
      {"time", "range_or_type:5(time)"},
  };
  // A function without a result type has no range_or_type node.
  EXPECT_EQ(alternatives(parse(&CParser::parseFunction, "function f; input a; ; endfunction").node, 1029),
            std::vector<int32_t>{});
  // Runs the rule by itself, with no function around it, so the rendered text is just the type.
  for (const Case& c : cases) {
    RdParsed parsed = parse(&CParser::parseRangeOrType, c.type);
    EXPECT_EQ(parsed.messages, Lines{}) << c.type;
    EXPECT_EQ(render(parsed.node), c.tree);
  }
  // The same code finds a node here, which gives weight to the first check of this test: the empty
  // list for the plain function is not the effect of a code that matches nothing.
  EXPECT_EQ(alternatives(parse(&CParser::parseRangeOrType, "[1:0]").node, 1029), std::vector<int32_t>{1});
}

// The module holds one item of each form, written in the order of the alternative numbers, so the
// list must come out as 1 to 20. An item moved, added or removed in the text changes the expected
// list. Two neighbours differ only by the instance name: "prim (b, a);" has none and is read as a
// UDP instantiation, 12, while "sub s1 (a);" is a module instantiation, 13. The specify block, 16,
// has no row in the tree table, so its number is checked here alone.
TEST_F(RdDescriptionsTest, ModuleItemAlternatives) {
  Source source = parseSource(
      "module m(a);\n"
      "  parameter P = 1; input a; output b; inout c; tri t; reg r; time tm; integer i; real x; event e;\n"
      "  nand n1 (b, a); prim (b, a); sub s1 (a); defparam s1.P = 2; assign b = a; specify endspecify\n"
      "  initial b = a; always @(a) b = a; task t1; ; endtask function f; input a; ; endfunction\n"
      "endmodule\n");
  EXPECT_EQ(source.messages, Lines{});
  // Has to be an ASSERT, as the lines below index the list and follow the pointer. The tree may be
  // read after the parse because no later description has taken over its nodes.
  ASSERT_EQ(source.nodes.size(), 1u);
  EXPECT_EQ(source.nodes[0]->code, 1001);
  EXPECT_EQ(source.nodes[0]->alternative, 1);
  // The list is in parentheses because the commas inside its braces would otherwise split the
  // macro's arguments.
  EXPECT_EQ(alternatives(source.nodes[0], 1009),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// The first module lacks the semicolon after "wire w", and the error is noticed only at its
// endmodule. That module must give one error and no callback, and both modules after it must be
// read as if it had not been there.
TEST_F(RdDescriptionsTest, SyntaxErrorSkipsToTheNextDescription) {
  Source source = parseSource(
      "module a; wire w endmodule\n"
      "module b; endmodule\n"
      "macromodule c; endmodule\n");
  // Comparing the whole list also shows that the skipped text adds no further errors.
  EXPECT_EQ(source.messages, syntaxAt("real_endmodule", "Missing \";\" at the end of net declaration"));
  // Module b can still be compared here, although c has since reused its nodes, because its tree
  // was rendered during its own callback.
  EXPECT_EQ(source.descriptions,
            (std::vector<std::string>{"description:1(module(module name_of_module(b) ; real_endmodule))",
                                      "description:1(module(macromodule name_of_module(c) ; real_endmodule))"}));
  // Each description reuses the nodes of the one before.
  ASSERT_EQ(source.nodes.size(), 2u);
  // Equal pointers are the point of this check: whoever handles descriptionParsed must take what
  // it needs before returning, since a node kept for later will show the next description.
  EXPECT_EQ(source.nodes[0], source.nodes[1]);
}

// Each case is one way of losing and finding the start of a description again. What matters is how
// much is given up: stray text gives one error however many tokens it has, and a module keyword
// met inside an unfinished module is both the token reported and the start of the next module, so
// b is not lost with a.
TEST_F(RdDescriptionsTest, RecoveryCases) {
  struct Case {
    const char* text;
    // All error lines of the text together. Each broken text here has a single error, so more than
    // one syntaxAt result would mean that recovery stopped inside the damaged part and reported
    // again.
    Lines messages;
    // Names of the modules that reached the callback, in order. A broken module is absent: in the
    // case with the unnamed second instance, a and c arrive and b does not. There the module
    // instantiation fails at "(b)", but the error names ".", where the UDP instantiation tried
    // after it stops.
    std::vector<std::string> names;
  };
  // The first case of "foo (a);" in a module is no error, although parseModuleInstantiation alone
  // rejects that text: as a module item it is read as a UDP instantiation. The last row, an empty
  // file, must give neither a message nor a description.
  const Case cases[] = {
      // Text before the first module.
      {"junk ( here ;\nmodule a; endmodule\n", syntaxAt("junk"), {"a"}},
      // A missing endmodule before the next module.
      {"module a; wire w;\nmodule b; endmodule\n",
       syntaxAt("module", "Missing \"endmodule\" at the end of module block"), {"b"}},
      // The end of file inside a module ends the parse.
      {"module a; endmodule\nmodule b; wire w;\n",
       syntaxAt("end_of_file", "Missing \"endmodule\" at the end of module block"), {"a"}},
      // A failed trial prints nothing; the UDP instantiation reports.
      {"module a; foo u1 (x) u2 (y); endmodule\nmodule b; endmodule\n",
       syntaxAt("u2", "\";\" missing at the end of gate declaration"), {"b"}},
      // A rule without a message reports only the token.
      {"module a; foo (a); endmodule\nmodule b; foo u1 (.a(1)), (b); endmodule\nmodule c; endmodule\n",
       syntaxAt("."), {"a", "c"}},
      // A broken primitive is skipped like a broken module.
      {"primitive p (o, a); endprimitive\nmodule b; endmodule\n", syntaxAt("endprimitive"), {"b"}},
      {"", {}, {}},
  };
  // All cases go through the one reader of this test, so each parse must also leave it fit for the
  // next, even after a file that ended in the middle of a module.
  for (const Case& c : cases) {
    Source source = parseSource(c.text);
    EXPECT_EQ(source.messages, c.messages) << c.text;
    EXPECT_EQ(source.names, c.names) << c.text;
  }
}

// The description remembers the comment log as it stood at its start.
TEST_F(RdDescriptionsTest, DescriptionTakesTheCommentLog) {
  // Keeps the pointers only; the logs themselves are looked at after the parse, so they must
  // outlive the callback, unlike the nodes of a description.
  std::vector<CommentLog*> logs;
  // Reads the reader's field during the callback, the moment at which it belongs to the
  // description just parsed. Read after parseAll, it could not tell the two modules apart.
  reader_->descriptionParsed = [&](ParseNode*) { logs.push_back(reader_->descriptionCommentLog); };
  // Captured only to keep the reader's output out of the test's own; the text is thrown away.
  testing::internal::CaptureStdout();
  // One comment stands before each module, so the first log can be told from the second by its
  // content.
  reader_->parseAll({write("a.v", "// one\nmodule a; endmodule\n// two\nmodule b; endmodule\n")});
  testing::internal::GetCapturedStdout();
  // This and the two null checks must stop the test on failure, as the lines below index the list
  // and dereference the first log.
  ASSERT_EQ(logs.size(), 2u);
  ASSERT_NE(logs[0], nullptr);
  ASSERT_NE(logs[1], nullptr);
  // The second module must come with another log object, not with the first one extended.
  EXPECT_NE(logs[0], logs[1]);
  // Still one entry after the whole file has been read: "// two" did not end up in the log that
  // the first module holds.
  ASSERT_EQ(logs[0]->size(), 1u);
  // The text is kept with its slashes and without the line end.
  EXPECT_STREQ((*logs[0])[0].text, "// one");
}

}  // namespace
