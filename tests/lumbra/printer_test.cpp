// The Verilog printer: tables of small objects and the text each prints, as
// a statement and inline, and the keyword tables it reads.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LUMBRA/library.h"
#include "LUMBRA/printer.h"
#include "tests/lumbra/model_builder.h"
#include "tests/lumbra/object_cases.h"
#include "tests/lumbra/test_objects.h"

using namespace model;

namespace {

class LumbraPrinter : public LumbraObjectTest {
protected:
  // Prints into a string so that cases can compare exact text. An inlineFlag of 0 asks for the
  // statement form and 1 for the inline form; for a whole module, 1 instead groups its items by
  // kind.
  static std::string print(VObject* object, int inlineFlag = 0) {
    std::ostringstream out;
    lb_print(out, object, inlineFlag);
    return out.str();
  }
};

// One row of a table: the object to build, how to print it and the exact text wanted. The label
// goes into the failure message, since the rows share one EXPECT_EQ.
struct PrintCase {
  const char* what;
  // A function rather than a ready object, so that nothing is created until the loop reaches the
  // row.
  std::function<VObject*()> build;
  int inlineFlag;
  const char* expected;
};

// For the kinds whose printed text depends mainly on a type and a name; callers add further
// properties to the result.
VObject* named(int type, const char* name) {
  VObject* o = vpi_create(type);
  vpi_put_str(vpiName, o, name);
  return o;
}

// The statement goes under vpiStmt, the place shared by always, initial, loops, if and case items.
// An if-else keeps its second branch elsewhere, and the caller adds that.
VObject* withStmt(int type, VObject* stmt) {
  VObject* s = vpi_create(type);
  vpi_put_handle(vpiStmt, s, stmt);
  return s;
}

// The blocking flag picks the operator: "=" when it is set, "<=" when it is clear.
VObject* assignment(VObject* lhs, VObject* rhs, bool blocking = true) {
  VObject* a = pair(vpiAssignment, lhs, rhs);
  vpi_put_int(vpiBlocking, a, blocking ? 1 : 0);
  return a;
}

// Without a statement the control can stand inside an assignment, between the operator and the
// right side, where only its "@( ... )" part is printed.
VObject* eventControl(VObject* condition, VObject* stmt) {
  VObject* control = vpi_create(vpiEventControl);
  vpi_put_handle(vpiCondition, control, condition);
  if (stmt) vpi_put_handle(vpiStmt, control, stmt);
  return control;
}

// A null statement serves the same use as in eventControl: the control then prints as just "#( 5
// )" in "a <= #( 5 ) b;".
VObject* delayControl(VObject* delay, VObject* stmt) {
  VObject* control = vpi_create(vpiDelayControl);
  vpi_put_handle(vpiDelay, control, delay);
  if (stmt) vpi_put_handle(vpiStmt, control, stmt);
  return control;
}

// The edge is a set of transition bits, and 0 prints nothing. 13 is 1 + 4 + 8, the three rising
// transitions, and prints "posedge"; 50 is 2 + 16 + 32 and prints "negedge". Other sets are
// spelled out, so 1 | 8 | 32 gives "[(01), (x1), (x0)]".
VObject* term(int type, VObject* expr, int edge = 0) {
  VObject* t = vpi_create(type);
  vpi_put_handle(vpiExpr, t, expr);
  vpi_put_int(vpiEdge, t, edge);
  return t;
}

// With a name the terminal prints as a named connection, ".o ( y )"; without one it prints its
// expression alone, by position.
VObject* primTerm(VObject* expr, const char* name = nullptr) {
  VObject* t = vpi_create(vpiPrimTerm);
  vpi_put_handle(vpiExpr, t, expr);
  if (name) vpi_put_str(vpiName, t, name);
  return t;
}

}  // namespace

TEST_F(LumbraPrinter, ExpressionsPrintInline) {
  // Spacing is part of what is checked. A parenthesized infix operation has blanks inside, "( b +
  // c )", while a prefix one has none, "(!a)". The conditional operator gets one pair of
  // parentheses whether or not the object asks for them. Objects with nothing to print give an
  // empty string, not an error.
  const std::vector<PrintCase> cases = {
      {"binary constant", [] { return constant(vpiBinaryConst, 4, "1010"); }, 1, "4'b1010"},
      {"unsized decimal", [] { return decimal(5); }, 1, "5"},
      {"sized decimal", [] { return decimal(5, 8); }, 1, "8'd5"},
      {"octal", [] { return constant(vpiOctConst, 6, "17"); }, 1, "6'o17"},
      {"hexadecimal", [] { return constant(vpiHexConst, 8, "0f"); }, 1, "8'h0f"},
      {"string", [] { return constant(vpiStringConst, 16, "hi"); }, 1, "\"hi\""},
      {"real, six significant digits", [] { return real(3.14159265); }, 1, "3.14159"},
      {"constant of no known kind", [] { return vpi_create(vpiConstant); }, 1, ""},
      {"parenthesized addition",
       [] { return operation(vpiAddOp, {net("b"), net("c")}, 0, true); }, 1, "( b + c )"},
      {"plain addition", [] { return operation(vpiAddOp, {net("b"), net("c")}); }, 1, "b + c"},
      {"prefix", [] { return operation(vpiBitNegOp, {net("a")}); }, 1, "~a"},
      {"parenthesized prefix", [] { return operation(vpiNotOp, {net("a")}, 0, true); }, 1, "(!a)"},
      {"reduction", [] { return operation(vpiUnaryNandOp, {net("a")}); }, 1, "~&a"},
      {"posedge", [] { return operation(vpiPosedgeOp, {net("clk")}); }, 1, "posedge clk"},
      {"conditional unparenthesized",
       [] { return operation(vpiConditionOp, {net("a"), net("b"), net("c")}); }, 1, "( a ? b : c )"},
      {"conditional parenthesized",
       [] { return operation(vpiConditionOp, {net("a"), net("b"), net("c")}, 0, true); }, 1, "( a ? b : c )"},
      {"multiple concatenation",
       [] { return operation(vpiMultiConcatOp, {decimal(2), operation(vpiConcatOp, {net("a"), net("b")})}); }, 1,
       "{2 {a, b}}"},
      {"min:typ:max", [] { return operation(vpiMinTypMaxOp, {decimal(1), decimal(2), decimal(3)}); }, 1,
       "(1: 2: 3)"},
      {"event or", [] { return operation(vpiEventOrOp, {net("a"), net("b")}); }, 1, "a or b"},
      {"list", [] { return operation(vpiListOp, {net("a"), net("b")}); }, 1, "a, b"},
      {"null operator prints nothing", [] { return operation(vpiNullOp, {net("a")}); }, 1, ""},
      {"unknown operator prints nothing", [] { return operation(99, {net("a")}); }, 1, ""},
      {"bit select", [] { return select(vpiNetBit, net("n", 4), decimal(2)); }, 1, "n[2]"},
      {"select without a parent", [] { return select(vpiNetBit, nullptr, decimal(0)); }, 1, "XXX_NO_PARENT[0]"},
      {"part select", [] { return partSelect(net("n", 8), 3, 0); }, 1, "n[3:0]"},
      {"memory word",
       [] {
         // The word has no name of its own: "mem" comes from its parent and "i" from its index.
         // The bit select row shows what replaces the name when there is no parent.
         VObject* word = vpi_create(vpiMemoryWord);
         vpi_put_handle(vpiParent, word, named(vpiMemory, "mem"));
         vpi_put_handle(vpiIndex, word, net("i"));
         return word;
       },
       1, "mem[i]"},
      {"function call",
       [] {
         // Arguments print in the order they are added.
         VObject* call = named(vpiFuncCall, "f");
         vpi_add_handle(vpiArgument, call, net("a"));
         vpi_add_handle(vpiArgument, call, decimal(1));
         return call;
       },
       1, "f(a, 1)"},
      {"function call without arguments", [] { return named(vpiFuncCall, "f"); }, 1, "f()"},
      {"system function without arguments", [] { return named(vpiSysFuncCall, "$time"); }, 1, "$time"},
      {"system function's module argument by name",
       [] {
         // A module passed as an argument prints as its bare name, not as a whole definition.
         VObject* call = named(vpiSysFuncCall, "$f");
         vpi_add_handle(vpiArgument, call, module("top"));
         return call;
       },
       1, "$f(top)"},
      {"net inline is its name", [] { return net("bus", 8); }, 1, "bus"},
      {"path term with edge", [] { return term(vpiPathTerm, net("clk"), 13); }, 1, "posedge clk"},
      {"path term with edge bits", [] { return term(vpiPathTerm, net("clk"), 1 | 8 | 32); }, 1,
       "[(01), (x1), (x0)]clk"},
      {"timing-check term with condition",
       [] {
         // The condition follows the term after "&&&", and the edge comes before it.
         VObject* t = term(vpiTchkTerm, net("d"), 50);
         vpi_put_handle(vpiCondition, t, net("en"));
         return t;
       },
       1, "negedge d &&& en"},
      {"terminal", [] { return primTerm(net("y")); }, 1, "y"},
      {"port bit",
       [] {
         // Made directly as a TestObject because its expression is given through setExpr.
         auto* bit = new TestObject(vpiPortBit);
         bit->setExpr(net("p"));
         return bit;
       },
       1, "p"},
      {"port with an explicit name",
       [] {
         // The explicit-name flag is what brings out ".bus( ... )". The braces inside belong to
         // the concatenation and not to the port.
         VObject* port = named(vpiPort, "bus");
         vpi_put_int(vpiExplicitName, port, 1);
         vpi_put_handle(vpiLowConn, port, operation(vpiConcatOp, {net("a"), net("b")}));
         return port;
       },
       0, ".bus({a, b})"},
      {"an object of no printed type prints its expression",
       [] {
         // A type the printer has no form for falls back on the object's expression, so the result
         // is that of the net e alone.
         auto* other = new TestObject(vpiSchedEvent);
         other->setExpr(net("e"));
         return other;
       },
       1, "e"},
      {"port by position", [] { return pair(vpiPort, nullptr, nullptr); }, 1, ""},
  };
  for (const PrintCase& c : cases) EXPECT_EQ(print(c.build(), c.inlineFlag), c.expected) << c.what;
}

TEST_F(LumbraPrinter, StatementsPrintOnLinesOfTheirOwn) {
  // A nested statement goes on a new line, two columns deeper than its owner. The always and
  // initial rows end in a newline; the others leave the cursor after their last character.
  const std::vector<PrintCase> cases = {
      {"always with an event control",
       [] {
         VObject* q = reg("q");
         // Two levels of nesting: the event control is indented by two columns and the assignment
         // under it by four.
         return withStmt(vpiAlways, eventControl(operation(vpiPosedgeOp, {net("clk")}),
                                                 assignment(q, net("d"), false)));
       },
       0, "always\n  @( posedge clk )\n    q <= d;\n"},
      {"blocking assignment of a parenthesized sum",
       [] { return assignment(reg("a"), operation(vpiAddOp, {net("b"), net("c")}, 0, true)); }, 0,
       "a = ( b + c );"},
      {"assignment of a plain sum", [] { return assignment(reg("a"), operation(vpiAddOp, {net("b"), net("c")})); },
       0, "a = b + c;"},
      {"intra-assignment delay",
       [] {
         VObject* a = assignment(reg("a"), net("b"), false);
         // The delay is attached to the assignment and not the other way round, so it prints after
         // "<=" instead of on a line before the statement.
         vpi_put_handle(vpiDelayControl, a, delayControl(decimal(5), nullptr));
         return a;
       },
       0, "a <= #( 5 ) b;"},
      {"repeat event control",
       [] {
         VObject* a = assignment(reg("a"), net("b"), false);
         // The repeat control holds the count and the event control as two handles, and the
         // assignment holds the repeat control. The uneven blanks in "(3 )" are part of the
         // expected text.
         VObject* repeat = vpi_create(vpiRepeatControl);
         vpi_put_handle(vpiExpr, repeat, decimal(3));
         vpi_put_handle(vpiEventControl, repeat, eventControl(operation(vpiPosedgeOp, {net("clk")}), nullptr));
         vpi_put_handle(vpiRepeatControl, a, repeat);
         return a;
       },
       0, "a <= repeat (3 ) @( posedge clk ) b;"},
      {"assignment inline", [] { return assignment(reg("i"), decimal(0)); }, 1, "i = 0"},
      {"case with a default item",
       [] {
         VObject* c = vpi_create(vpiCase);
         // Case type 2 prints the keyword "casex".
         vpi_put_int(vpiCaseType, c, 2);
         vpi_put_handle(vpiCondition, c, net("s"));
         VObject* one = withStmt(vpiCaseItem, assignment(reg("y"), decimal(1)));
         // Two expressions on one item share its statement and print as "0, 1:".
         vpi_add_handle(vpiExpr, one, decimal(0));
         vpi_add_handle(vpiExpr, one, decimal(1));
         vpi_add_handle(vpiCaseItem, c, one);
         // An item with no expression prints as "default:", and its null statement as a lone
         // semicolon.
         vpi_add_handle(vpiCaseItem, c, withStmt(vpiCaseItem, vpi_create(vpiNullStmt)));
         return c;
       },
       0, "casex (s)\n  0, 1:\n    y = 1;\n  default:\n    ;\nendcase"},
      {"if-else",
       [] {
         VObject* s = withStmt(vpiIfElse, assignment(reg("a"), decimal(1)));
         vpi_put_handle(vpiCondition, s, net("c"));
         // The else branch has a handle of its own; vpiStmt already holds the statement for a true
         // condition.
         vpi_put_handle(vpiElseStmt, s, assignment(reg("a"), decimal(0)));
         return s;
       },
       0, "if (c)\n  a = 1;\nelse\n  a = 0;"},
      {"for",
       [] {
         VObject* s = withStmt(vpiFor, vpi_create(vpiNullStmt));
         // The first and third parts print in their inline form, without a semicolon, as the
         // header supplies its own separators. The printer goes by name, so the separate objects
         // called i read as one variable.
         vpi_put_handle(vpiForInitStmt, s, assignment(reg("i"), decimal(0)));
         vpi_put_handle(vpiCondition, s, operation(vpiLtOp, {reg("i"), decimal(4)}));
         vpi_put_handle(vpiForIncStmt, s, assignment(reg("i"), operation(vpiAddOp, {reg("i"), decimal(1)})));
         return s;
       },
       0, "for (i = 0; i < 4; i = i + 1)\n  ;"},
      {"begin block",
       [] {
         VObject* b = vpi_create(vpiBegin);
         vpi_add_handle(vpiStmt, b, assignment(reg("a"), decimal(1)));
         // The delayed statement stays inside the block but moves one level deeper, under its "#(
         // 2 )".
         vpi_add_handle(vpiStmt, b, delayControl(decimal(2), assignment(reg("a"), decimal(0))));
         return b;
       },
       0, "begin\n  a = 1;\n  #( 2 )\n    a = 0;\nend"},
      {"named block with a declaration",
       [] {
         VObject* b = named(vpiNamedBegin, "blk");
         // Declarations print ahead of the statements, in full, with the range [3:0]. The t
         // assigned in the next line is another object, and there only its name matters.
         vpi_add_handle(vpiReg, b, reg("t", 4));
         vpi_add_handle(vpiStmt, b, assignment(reg("t"), decimal(0)));
         return b;
       },
       0, "begin : blk\n  reg [3:0] t;\n  t = 0;\nend // blk"},
      {"system task call with arguments",
       [] {
         VObject* call = named(vpiSysTaskCall, "$display");
         // In a system task's argument list the module is again reduced to its name.
         vpi_add_handle(vpiArgument, call, module("top"));
         vpi_add_handle(vpiArgument, call, net("a"));
         return call;
       },
       0, "$display(top, a);"},
      {"system task call without arguments", [] { return named(vpiSysTaskCall, "$finish"); }, 0, "$finish;"},
      {"disable", [] { return named(vpiDisable, "blk"); }, 0, "disable blk;"},
      {"event trigger",
       [] {
         VObject* s = vpi_create(vpiEventStmt);
         // Within a trigger the event gives only its name; printed as a statement by itself it
         // would be the declaration "event ev;".
         vpi_put_handle(vpiNamedEvent, s, named(vpiNamedEvent, "ev"));
         return s;
       },
       0, "-> ev;"},
      {"force", [] { return pair(vpiForce, reg("a"), decimal(0)); }, 0, "force a = 0;"},
      {"release", [] { return pair(vpiRelease, reg("a"), nullptr); }, 0, "release a;"},
      {"procedural assign", [] { return pair(vpiAssignStmt, reg("a"), decimal(0)); }, 0, "assign a = 0;"},
      {"wait", [] {
         VObject* s = withStmt(vpiWait, vpi_create(vpiNullStmt));
         vpi_put_handle(vpiCondition, s, net("go"));
         return s;
       }, 0, "wait (go)\n  ;"},
      {"forever", [] { return withStmt(vpiForever, vpi_create(vpiNullStmt)); }, 0, "forever\n  ;"},
      {"task call with arguments, an instance among them by its definition",
       [] {
         VObject* call = named(vpiTaskCall, "t");
         vpi_add_handle(vpiArgument, call, net("a"));
         // No parentheses are added around an argument, so the subtraction prints as "b - 1".
         vpi_add_handle(vpiArgument, call, operation(vpiSubOp, {net("b"), decimal(1)}));
         return call;
       },
       0, "t(a, b - 1);"},
      {"an instance among a system task's arguments prints its name",
       [] {
         VObject* call = named(vpiSysTaskCall, "$monitor");
         VObject* u = named(vpiUdp, "u1");
         // The object has both an instance name and a definition name. As an argument it prints
         // only the first, "u1", without "cell" or a terminal list.
         vpi_put_str(vpiDefName, u, "cell");
         vpi_add_handle(vpiArgument, call, u);
         return call;
       },
       0, "$monitor(u1);"},
      {"initial with a delayed statement",
       [] { return withStmt(vpiInitial, delayControl(decimal(10), named(vpiSysTaskCall, "$finish"))); }, 0,
       "initial\n  #( 10 )\n    $finish;\n"},
      {"fork", [] {
         VObject* f = vpi_create(vpiFork);
         vpi_add_handle(vpiStmt, f, vpi_create(vpiNullStmt));
         return f;
       }, 0, "fork\n  ;\njoin"},
      {"if without else", [] {
         VObject* s = withStmt(vpiIf, vpi_create(vpiNullStmt));
         // The digits of a based constant are stored as text, so an unknown value passes straight
         // through as "1'bx".
         vpi_put_handle(vpiCondition, s, operation(vpiCaseEqOp, {net("a"), constant(vpiBinaryConst, 1, "x")}));
         return s;
       }, 0, "if (a === 1'bx)\n  ;"},
  };
  for (const PrintCase& c : cases) EXPECT_EQ(print(c.build(), c.inlineFlag), c.expected) << c.what;
  // The indentation level outlives each call to lb_print. If one statement left it raised, later
  // objects would start too far to the right.
  EXPECT_EQ(lb_indentLevel(), 0) << "balanced printing leaves the indentation where it was";
  // The names-only setting is also kept between calls, and left on it would cut later objects down
  // to their names.
  EXPECT_EQ(lb_namesOnly(), 0);
}

TEST_F(LumbraPrinter, DeclarationsAndPrimitives) {
  const std::vector<PrintCase> cases = {
      {"integer", [] { return named(vpiIntegerVar, "k"); }, 0, "integer k;"},
      {"real", [] { return named(vpiRealVar, "r"); }, 0, "real r;"},
      {"time", [] { return named(vpiTimeVar, "t"); }, 0, "time t;"},
      {"event", [] { return named(vpiNamedEvent, "ev"); }, 0, "event ev;"},
      {"reg vector", [] { return reg("q", 8); }, 0, "reg [7:0] q;"},
      {"scalar wire", [] { return net("w"); }, 0, "wire w;"},
      {"trireg with its charge",
       [] {
         // Net type 7 is trireg, and charge strength 2 prints as "(small)".
         VObject* n = variable(vpiNet, "t", 1, 7);
         vpi_put_int(vpiChargeStrength, n, 2);
         return n;
       },
       0, "trireg (small) t;"},
      {"net with strengths and a delay",
       [] {
         VObject* n = variable(vpiNet, "w", 2, 2);
         // The strengths print in the reverse of this order: 64 for the one level gives "strong1",
         // which comes before "pull0" from the 32 here. The width of 2 then becomes [1:0], and the
         // delay stands last before the name.
         vpi_put_int(vpiStrength0, n, 32);
         vpi_put_int(vpiStrength1, n, 64);
         vpi_put_handle(vpiDelay, n, decimal(3));
         return n;
       },
       0, "wand (strong1, pull0) [1:0] #(3) w;"},
      {"input declaration",
       [] {
         VObject* io = ranged(named(vpiIODecl, "d"), 3, 0);
         // Direction 1 prints as "input".
         vpi_put_int(vpiDirection, io, 1);
         return io;
       },
       0, "input [3:0] d;"},
      {"memory",
       [] {
         VObject* m = ranged(named(vpiMemory, "mem"), 0, 15);
         // A memory prints two ranges: the one before the name is taken from its word, [7:0], and
         // the one after it is the memory's own, [0:15].
         vpi_add_handle(vpiMemoryWord, m, ranged(vpi_create(vpiMemoryWord), 7, 0));
         return m;
       },
       0, "reg [7:0] mem [0:15];"},
      {"parameter",
       [] {
         VObject* p = named(vpiParameter, "W");
         vpi_put_handle(vpiRhs, p, decimal(8));
         return p;
       },
       0, "parameter W = 8;"},
      {"defparam", [] {
         // The target is given by its path as a plain name, "u.W", so the left side can stay null.
         VObject* d = pair(vpiDefParam, nullptr, decimal(4));
         vpi_put_str(vpiName, d, "u.W");
         return d;
       }, 0, "defparam u.W = 4;"},
      {"continuous assignment with a delay",
       [] {
         VObject* a = contAssign(net("y"), net("a"));
         // The delay goes right after the keyword, before the left side.
         vpi_put_handle(vpiDelay, a, decimal(1));
         return a;
       },
       0, "assign #1 y = a;"},
      {"net declaration assignment",
       [] {
         VObject* y = net("y", 4);
         // The net and the assignment both carry the flag. The assignment then prints the net's
         // type and range in place of "assign", as "wire [3:0] y = a;".
         vpi_put_int(vpiNetDeclAssign, y, 1);
         VObject* a = contAssign(y, net("a"));
         vpi_put_int(vpiNetDeclAssign, a, 1);
         return a;
       },
       0, "wire [3:0] y = a;"},
      {"unnamed gate",
       [] {
         VObject* g = vpi_create(vpiGate);
         // The primitive type chooses the keyword: 1 is "and" here, and 8 is "not" in the next
         // row.
         vpi_put_int(vpiPrimType, g, 1);
         for (const char* t : {"y", "a", "b"}) vpi_add_handle(vpiPrimTerm, g, primTerm(net(t)));
         return g;
       },
       0, "and (y, a, b);"},
      {"named gate with a delay",
       [] {
         VObject* g = named(vpiGate, "g1");
         vpi_put_int(vpiPrimType, g, 8);
         // The delay sits between the keyword and the instance name. It has blanks inside its
         // parentheses, "#( 2 )", where a net declaration writes "#(3)".
         vpi_put_handle(vpiDelay, g, decimal(2));
         for (const char* t : {"y", "a"}) vpi_add_handle(vpiPrimTerm, g, primTerm(net(t)));
         return g;
       },
       0, "not #( 2 ) g1 (y, a);"},
      {"instance with named and positional terminals",
       [] {
         VObject* u = named(vpiUdp, "u1");
         vpi_put_str(vpiDefName, u, "cell");
         // One terminal is named and the other is not, which shows that the form is chosen for
         // each terminal and not for the whole list.
         vpi_add_handle(vpiPrimTerm, u, primTerm(net("y"), "o"));
         vpi_add_handle(vpiPrimTerm, u, primTerm(net("a")));
         return u;
       },
       0, "cell u1(\n  .o ( y ),\n  a\n);"},
      {"$setup with a notifier",
       [] {
         VObject* t = vpi_create(vpiTchk);
         // Type 1 is $setup, which prints the data term before the reference term, "d, clk",
         // whatever the order in which the handles are set. The notifier comes last.
         vpi_put_int(vpiTchkType, t, 1);
         vpi_put_handle(vpiTchkRefTerm, t, term(vpiTchkTerm, net("clk")));
         vpi_put_handle(vpiTchkDataTerm, t, term(vpiTchkTerm, net("d")));
         vpi_put_handle(vpiDelay, t, decimal(5));
         vpi_put_handle(vpiTchkNotifier, t, reg("ntfr"));
         return t;
       },
       0, "$setup( d, clk, 5, ntfr );"},
      {"$nochange without a notifier leaves its place out",
       [] {
         VObject* t = vpi_create(vpiTchk);
         // Type 7, $nochange, puts the reference term first. With no notifier the list simply ends
         // after the delay, with no comma left hanging.
         vpi_put_int(vpiTchkType, t, 7);
         vpi_put_handle(vpiTchkRefTerm, t, term(vpiTchkTerm, net("clk"), 13));
         vpi_put_handle(vpiTchkDataTerm, t, term(vpiTchkTerm, net("d")));
         vpi_put_handle(vpiDelay, t, decimal(0));
         return t;
       },
       0, "$nochange( posedge clk, d, 0 );"},
      {"$width without a data term",
       [] {
         VObject* t = vpi_create(vpiTchk);
         // Type 4 is $width. It has no data term here, and the list closes up to "clk, 3".
         vpi_put_int(vpiTchkType, t, 4);
         vpi_put_handle(vpiTchkRefTerm, t, term(vpiTchkTerm, net("clk")));
         vpi_put_handle(vpiDelay, t, decimal(3));
         return t;
       },
       0, "$width( clk, 3 );"},
      {"conditional full path",
       [] {
         VObject* p = vpi_create(vpiModPath);
         // The condition prints as an "if" on a line of its own, with the path indented beneath
         // it.
         vpi_put_handle(vpiCondition, p, net("en"));
         // Path type 1 gives the full connection "*>". Polarity 3 adds no sign to it.
         vpi_put_int(vpiPathType, p, 1);
         vpi_put_int(vpiPolarity, p, 3);
         vpi_add_handle(vpiModPathIn, p, term(vpiPathTerm, net("a")));
         vpi_add_handle(vpiModPathOut, p, term(vpiPathTerm, net("y")));
         vpi_put_handle(vpiDelay, p, decimal(2));
         return p;
       },
       0, "if( en )\n  ( a *> y ) = ( 2 );"},
      {"edge-sensitive parallel path with a data path",
       [] {
         VObject* p = vpi_create(vpiModPath);
         // Path type 2 gives the parallel connection "=>", and polarity 1 puts a plus in front of
         // it: "+=>".
         vpi_put_int(vpiPathType, p, 2);
         vpi_put_int(vpiPolarity, p, 1);
         vpi_put_int(vpiDataPolarity, p, 2);
         vpi_add_handle(vpiModPathIn, p, term(vpiPathTerm, net("clk"), 13));
         vpi_add_handle(vpiModPathOut, p, term(vpiPathTerm, net("q")));
         // With a data path the destination is wrapped together with its data source, and data
         // polarity 2 gives the "-:" between them: "(q -: d)".
         vpi_add_handle(vpiModDataPathIn, p, term(vpiPathTerm, net("d")));
         vpi_put_handle(vpiDelay, p, decimal(1));
         return p;
       },
       0, "( posedge clk +=>  (q -: d)  ) = ( 1 );"},
  };
  for (const PrintCase& c : cases) EXPECT_EQ(print(c.build(), c.inlineFlag), c.expected) << c.what;
}

TEST_F(LumbraPrinter, ModulesInSourceOrder) {
  VObject* top = module("top");
  // The unit and precision are powers of ten of a second, so -9 and -12 become "`timescale
  // 1ns/1ps" above the module.
  vpi_put_int(vpiTimeUnit, top, -9);
  vpi_put_int(vpiTimePrecision, top, -12);
  VObject* a = net("a", 2);
  // Marked here and again on the assignment, so the net is not declared separately; its
  // declaration appears where the assignment stands.
  vpi_put_int(vpiNetDeclAssign, a, 1);
  VObject* b = net("b", 2);
  VObject* assign = contAssign(a, b);
  vpi_put_int(vpiNetDeclAssign, assign, 1);
  VObject* port = vpi_create(vpiPort);
  // The port has no name of its own; the "b" in the header comes from the net connected inside.
  vpi_put_handle(vpiLowConn, port, b);
  vpi_add_handle(vpiPort, top, port);
  VObject* io = named(vpiIODecl, "b");
  vpi_put_int(vpiDirection, io, 1);
  // The order of these vpi_add_handle calls is the source order that the statement form follows.
  // The net a goes in first, yet its text follows that of b, because it prints with the
  // assignment.
  vpi_add_handle(vpiNet, top, a);
  vpi_add_handle(vpiIODecl, top, io);
  vpi_add_handle(vpiNet, top, b);
  vpi_add_handle(vpiContAssign, top, assign);
  // A net whose name contains a dot stands for something in another scope, so it gets no
  // declaration.
  VObject* hierarchical = net("u.x");
  vpi_add_handle(vpiNet, top, hierarchical);
  VObject* specParam = named(vpiSpecParam, "tpd");
  vpi_put_handle(vpiRhs, specParam, decimal(1));
  // The specify parameter opens a specify block, which stays open for the items after it.
  vpi_add_handle(vpiSpecParam, top, specParam);
  VObject* child = module("child");
  vpi_put_str(vpiName, child, "c1");
  // This child arrives while the specify block is open, and there only a comment line giving its
  // name is printed.
  vpi_add_handle(vpiInternalScope, top, child);
  EXPECT_EQ(print(top),
            "`timescale 1ns/1ps\n"
            "module top(\n"
            "  b\n"
            "  );\n"
            "  input b;\n"
            "  wire [1:0] b;\n"
            "  wire [1:0] a = b;\n"
            "  specify\n"
            "    specparam tpd = 1;\n"
            "// lb_print ignoring object c1\n"
            "endspecify\n"
            "endmodule\n")
      << "the net declared with its assignment and the hierarchical stand-in come out once, as the assignment";
  EXPECT_EQ(lb_indentLevel(), 0);
  // The setting holds until it is changed back, so it has to be cleared before the test ends or
  // later tests would get bare names.
  lb_setNamesOnly(1);
  EXPECT_EQ(print(top), "top");
  lb_setNamesOnly(0);
}

TEST_F(LumbraPrinter, AnItemAfterTheSpecifyItemsClosesTheBlock) {
  VObject* m = module("m");
  VObject* specParam = named(vpiSpecParam, "tpd");
  vpi_put_handle(vpiRhs, specParam, decimal(2));
  vpi_add_handle(vpiSpecParam, m, specParam);
  VObject* check = vpi_create(vpiTchk);
  // Type 3 is $period.
  vpi_put_int(vpiTchkType, check, 3);
  vpi_put_handle(vpiTchkRefTerm, check, term(vpiTchkTerm, net("clk"), 13));
  // The delay is the parameter object itself, and it prints as the name "tpd", not as its value 2
  // or as a second declaration.
  vpi_put_handle(vpiDelay, check, specParam);
  vpi_add_handle(vpiTchk, m, check);
  // A reg does not belong in a specify block, so "endspecify" is written before it, and the reg
  // returns to the module's own indentation.
  vpi_add_handle(vpiReg, m, reg("r"));
  EXPECT_EQ(print(m),
            "module m;\n"
            "  specify\n"
            "    specparam tpd = 2;\n"
            "    $period( posedge clk, tpd );\n"
            "endspecify\n"
            "  reg r;\n"
            "endmodule\n");
  EXPECT_EQ(lb_indentLevel(), 0);
}

TEST_F(LumbraPrinter, ModulesGroupedByKind) {
  VObject* top = module("top");
  VObject* w = net("w");
  // The assignment is added before the net it drives, yet the net must come out first, because
  // with the inline flag set the items are grouped by kind. That form also adds the name after
  // "endmodule".
  vpi_add_handle(vpiContAssign, top, contAssign(w, decimal(0, 1)));
  vpi_add_handle(vpiNet, top, w);
  VObject* child = module("leaf");
  // Only the instance name changes here. The definition name stays "leaf", so the instance prints
  // as "leaf #( 4 ) u1(".
  vpi_put_str(vpiName, child, "u1");
  // With no name set, the parameter value is passed by position, as "#( 4 )".
  VObject* param = vpi_create(vpiParamAssign);
  vpi_put_handle(vpiRhs, param, decimal(4));
  vpi_add_handle(vpiParamAssign, child, param);
  VObject* port = vpi_create(vpiPort);
  // Connection by name prints the inner net as the port, ".i", and the outer one, w, as what it is
  // connected to.
  vpi_put_int(vpiConnByName, port, 1);
  vpi_put_handle(vpiLowConn, port, net("i"));
  vpi_put_handle(vpiHighConn, port, w);
  vpi_add_handle(vpiPort, child, port);
  vpi_add_handle(vpiInternalScope, top, child);
  EXPECT_EQ(print(top, 1),
            "module top;\n"
            "  wire w;\n"
            "  assign w = 1'd0;\n"
            "  leaf #( 4 ) u1(\n"
            "    .i ( w )\n"
            "  );\n"
            "endmodule // top\n");
}

TEST_F(LumbraPrinter, TasksFunctionsAndPrimitiveDefinitions) {
  VObject* f = named(vpiFunction, "inc");
  // The reg with the function's own name holds its result. Its width goes into the header as
  // [3:0], and it is not declared again in the body.
  VObject* result = reg("inc", 4);
  vpi_add_handle(vpiReg, f, result);
  VObject* in = named(vpiIODecl, "x");
  vpi_put_int(vpiDirection, in, 1);
  vpi_add_handle(vpiIODecl, f, in);
  vpi_put_handle(vpiStmt, f, assignment(result, operation(vpiAddOp, {reg("x"), decimal(1)})));
  EXPECT_EQ(print(f), "function [3:0] inc;\n  input x;\n  inc = x + 1;\nendfunction // inc");

  VObject* t = named(vpiTask, "pulse");
  vpi_add_handle(vpiIntegerVar, t, named(vpiIntegerVar, "n"));
  // Even an empty body prints its semicolon, between the declarations and "endtask".
  vpi_put_handle(vpiStmt, t, vpi_create(vpiNullStmt));
  EXPECT_EQ(print(t), "task pulse;\n  integer n;\n  ;\nendtask // pulse");

  VObject* udp = named(vpiUdpDefn, "inv");
  VObject* port = vpi_create(vpiPort);
  vpi_put_handle(vpiLowConn, port, net("y"));
  vpi_add_handle(vpiPort, udp, port);
  VObject* entry = vpi_create(vpiTableEntry);
  VpiValue row;
  // The format says which member of the value is in use, so it has to agree with the str set
  // below.
  row.format = vpiStringVal;
  // The member is a pointer to non-const char, hence the cast; the literal must not be written
  // through it. The row's text holds no semicolon, which the printer adds.
  row.value.str = const_cast<char*>("0 : 1");
  vpi_put_value(entry, &row, nullptr, vpiNoDelay);
  vpi_add_handle(vpiTableEntry, udp, entry);
  EXPECT_EQ(print(udp), "primitive inv(\n  y\n  );\n  table\n    0 : 1;\n  endtable\nendprimitive // inv\n");
}

TEST_F(LumbraPrinter, KeywordTables) {
  std::ostringstream units;
  // The power is split into a magnitude and a unit, so 2 gives "100s". The last two, 3 and -16,
  // lie outside the range and print nothing, which leaves only their bars.
  for (int power : {2, 0, -3, -6, -9, -12, -15, 3, -16}) {
    lb_printTimeUnit(units, power);
    units << "|";
  }
  EXPECT_EQ(units.str(), "100s|1s|1ms|1us|1ns|1ps|1fs|||");
  std::ostringstream strengths;
  // The arguments are the zero strength and then the one strength, but the text puts the one
  // strength first. Two zeros print nothing at all, 1 and 128 give "(supply1, highz0) ", and the 5
  // in the last call matches no keyword, so its place stays empty.
  lb_printDriveStrength(strengths, 0, 0);
  lb_printDriveStrength(strengths, 1, 128);
  lb_printDriveStrength(strengths, 8, 5);
  EXPECT_EQ(strengths.str(), "(supply1, highz0) (, weak0) ");
  // Every entry of the operator table prints with its own text.
  int listed = 0;
// The included table is a list of macro calls, so each entry turns into a count and a check of its
// own. This one wants the operator directly against its operand.
#define LB_PREFIX_OP(op, text)                                                      \
  ++listed;                                                                         \
  EXPECT_EQ(print(operation(op, {net("a")}), 1), std::string(text) + "a") << op;
// Infix operators must have exactly one blank on each side.
#define LB_INFIX_OP(op, text)                                                                   \
  ++listed;                                                                                     \
  EXPECT_EQ(print(operation(op, {net("a"), net("b")}), 1), std::string("a ") + text + " b") << op;
// For a list, the separator follows the first operand and one blank comes before the second. An
// entry with "{", "," and "}" would have to give "{a, b}".
#define LB_LIST_OP(op, open, separator, close)                                                                \
  ++listed;                                                                                                   \
  EXPECT_EQ(print(operation(op, {net("a"), net("b")}), 1), std::string(open) + "a" + separator + " b" + close) \
      << op;
#include "LUMBRA/printer_tables.def"
  // Prefix, infix and list entries, 38 in all. The total fails if the table gains or loses an
  // entry, or if its entries expand to nothing.
  EXPECT_EQ(listed, 12 + 21 + 5);
  // Every net type, and a direction of each kind.
  std::string nets;
// The same table is read for its net types. The results are joined in table order, so reordering
// its entries changes the expected string.
#define LB_NET_KEYWORD(type, text) nets += print(variable(vpiNet, "n", 1, type)) + "|";
#include "LUMBRA/printer_tables.def"
  EXPECT_EQ(nets,
            "wire n;|wand n;|wor n;|tri n;|tri0 n;|tri1 n;|trireg n;|triand n;|trior n;|supply1 n;|supply0 n;|");
  std::string directions;
  // 0 is no known direction and prints just the name, without a keyword. Being inline, none of the
  // forms has a semicolon.
  for (int direction : {1, 2, 3, 4, 5, 0}) {
    VObject* io = named(vpiIODecl, "p");
    vpi_put_int(vpiDirection, io, direction);
    directions += print(io, 1) + "|";
  }
  EXPECT_EQ(directions, "input p|output p|inout p|mixedio p|nodirection p|p|");
}

TEST_F(LumbraPrinter, DeepChainsStopAtTheLimit) {
  VObject* chain = net("a");
  // Each turn puts the chain so far in the left operand, so the depth grows to 100000 while the
  // right side stays a single net. Printing it to the bottom would need recursion just as deep.
  for (int i = 0; i < 100000; ++i) chain = operation(vpiAddOp, {chain, net("b")});
  std::string text = print(chain, 1);
  std::string expected = "... + ...";
  // The innermost operation reached prints both operands as dots, and each operation around it
  // adds one " + b". With a limit of 3 the text would be "... + ... + b + b", hence a loop that
  // starts at 1.
  for (int i = 1; i < kPrintDepthLimit; ++i) expected += " + b";
  EXPECT_EQ(text, expected) << "the operations at the limit print their operands as \"...\"";
}

TEST_F(LumbraPrinter, PrintObjectWritesTheStatementForm) {
  testing::internal::CaptureStdout();
  lb_printObject(reg("q", 2));
  // A null object adds nothing to the output, so the expected text is that of the reg alone, with
  // no newline after it.
  lb_printObject(nullptr);
  // Pushes out anything still in the C output buffer, so that it is part of the captured text.
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "reg [1:0] q;");
}
