// The Verilog text of declarations, module items, modules and primitives:
// port lists, the specify section, table rows, instance layout options,
// location lines of the data-base form and the brief texts.

#include "tests/unit/writer_fixture.h"

using WriterDesignTest = WriterTest;

namespace {

// By the texts expected below, direction 1 is input, 2 output and 3 inout, while 0 writes no port
// declaration.
VNetDecl* net(const char* name, int type, VRange* r = nullptr, int direction = 0) {
  VNetDecl* n = new VNetDecl(name, type, r);
  n->setDirection(direction);
  return n;
}

VRegDecl* reg(const char* name, VRange* r = nullptr, int direction = 0) {
  VRegDecl* d = new VRegDecl(name, r);
  d->setDirection(direction);
  return d;
}

VGateInstance* gate(const char* name, int type, VObjectList* terminals, VObjectList* delays = nullptr) {
  VGateInstance* g = new VGateInstance(name);
  g->setGateType(type);
  g->setExprs(terminals);
  // A null list means that the gate has no delay, and no # part is written.
  g->setParameters(delays);
  return g;
}

VModulePort* port(VDesignObject* e, const char* name) { return new VModulePort(e, name); }

VObjectList* connections(int n) {
  VObjectList* list = new VObjectList(0);
  // Only six names are at hand, so n must not exceed 6.
  static const char* const kNames[] = {"a", "b", "c", "d", "e", "f"};
  for (int i = 0; i < n; ++i) list->append(new VPortConnection(id(kNames[i])));
  return list;
}

}  // namespace

TEST_F(WriterDesignTest, Declarations) {
  VNetDecl* trireg = net("t", NET_TRIREG, range(1, 0));
  // Charge strength 2 is written as (medium), between the net type and the range.
  trireg->chargeStrength = 2;
  VNetDecl* delayedWire = new VNetDecl("w", NET_WIRE, nullptr, new VConstantDelay(num(2)));
  VTimeDecl* timeDecl = new VTimeDecl("t0");
  VIntegerDecl* taskInput = new VIntegerDecl("n");
  // Direction is not tied to nets and registers: an integer with a direction is also written
  // twice, first as a port and then as a variable.
  taskInput->setDirection(1);
  // A declaration with a direction yields two declarations on one line, both with the range:
  // "output [3:0] q; reg [3:0] q;". Net type 0 has no keyword, so only the port half and its
  // trailing blank remain.
  struct {
    VDesignObject* declaration;
    const char* text;
  } cases[] = {
      {new VParameterDecl("W", nullptr, num(8)), "parameter W = 8;"},
      {new VParameterDecl("M", range(3, 0), based(BASE_BINARY, "1010", 4)), "parameter [3:0] M = 4'b1010;"},
      {new VSpecparamDecl("tpd", nullptr, num(3)), "specparam tpd = 3;"},
      {new VDefparamItem(new VDottedIdentifier({"u1", "W"}), num(4)), "defparam u1.W = 4;"},
      {reg("q"), "reg q;"},
      {reg("q", range(3, 0), 2), "output [3:0] q; reg [3:0] q;"},
      {reg("a", range(3, 0), 1), "input [3:0] a; reg [3:0] a;"},
      {net("a", NET_WIRE, nullptr, 1), "input a; wire a;"},
      {net("io", NET_TRI, range(7, 0), 3), "inout [7:0] io; tri [7:0] io;"},
      {trireg, "trireg (medium) [1:0] t;"},
      {delayedWire, "wire #2 w;"},
      {net("p", NET_TRI1), "tri1 p;"},
      {net("p", NET_TRI0), "tri0 p;"},
      {net("p", NET_WAND), "wand p;"},
      {net("p", NET_WOR), "wor p;"},
      {net("p", NET_TRIAND), "triand p;"},
      {net("p", NET_TRIOR), "trior p;"},
      {net("gnd", NET_SUPPLY0), "supply0 gnd;"},
      {net("vdd", NET_SUPPLY1), "supply1 vdd;"},
      {net("x", 0, nullptr, 2), "output x; "},
      {new VIntegerDecl("i"), "integer i;"},
      {taskInput, "input n; integer n;"},
      {new VRealDecl("r"), "real r;"},
      {timeDecl, "time t0;"},
      {new VEventDecl("go"), "event go;"},
      {new VEventDecl("a+b"), "event a+b;"},
      {new VRegMemoryDecl("mem", range(0, 15), range(7, 0)), "reg [7:0] mem [0:15];"},
      {new VRegMemoryDecl("bits", range(0, 3), nullptr), "reg bits [0:3];"},
      {new VIntegerArrayDecl("ia", range(1, 4)), "integer ia [1:4];"},
      {new VTimeArrayDecl("ta", range(1, 4)), "time ta [1:4];"},
      {new VRealArrayDecl("ra", range(1, 4)), "real ra [1:4];"},
      {port(id("a"), "a"), "a"},
      {port(new VBitSelect(id("a"), num(1)), nullptr), "a[1]"},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.declaration), c.text);
}

TEST_F(WriterDesignTest, DeclarationsInTheDataBaseForm) {
  // The form has to be switched before the first textOf call. In it an input register keeps only
  // its port half, while an output register is written whole, and an event becomes a reg with a
  // remark behind it.
  dataBase();
  EXPECT_EQ(textOf(reg("a", range(3, 0), 1)), "input [3:0] a; ");
  EXPECT_EQ(textOf(reg("q", nullptr, 2)), "output q; reg q;");
  EXPECT_EQ(textOf(new VEventDecl("go")), "reg go; // !!! event");
  // Legalised names, the event's as well.
  EXPECT_EQ(textOf(reg("in")), "reg in_Z_Z;");
  EXPECT_EQ(textOf(new VEventDecl("in")), "reg in_Z_Z; // !!! event");
}

TEST_F(WriterDesignTest, ModuleItems) {
  // The third argument 0 makes the assignment non-blocking, hence "q <= d". The calls that leave
  // it out give "=".
  VAlwaysBlock* always = new VAlwaysBlock(new VEventControlStatement(
      edgeOf(EDGE_POSEDGE, id("clk")), new VSequentialBlock(listOf({assign(id("q"), id("d"), 0)}))));
  // The two strengths are signed, negative for the 0 side and positive for the 1 side. By the
  // texts below 7 is strong, 6 is pull and 4 is weak. The strength is written before the delay.
  VContinuousAssign* strongAssign =
      new VContinuousAssign(id("y"), bin(OP_BIT_AND, id("a"), id("b")), new VConstantDelay(num(1)),
                            new VDriveStrength(-7, 7));
  // The null entry is a port left open by position. Its comma must stay, as in "(x, )", or later
  // connections would move to other ports.
  VModuleInstance* withParameters =
      new VModuleInstance("u1", "sub", listOf({new VPortConnection(id("x")), nullptr}), listOf({num(4), num(2)}));
  VPortConnection* named = new VPortConnection(id("x"));
  named->setPortName("d");
  VModuleInstance* byName = new VModuleInstance("u2", "sub", listOf({named}));
  VGateInstance* strongGate = gate("g2", GATE_BUF, listOf({id("y"), id("a")}));
  strongGate->setDriveStrength(new VDriveStrength(-6, 6));

  VTaskDecl* task = new VTaskDecl("t", nullptr);
  // The argument is a register with direction 1, so the task text holds both "input a;" and "reg
  // a;".
  task->declare(reg("a", nullptr, 1));
  task->setStmt(assign(id("x"), id("a")));
  VRangeFunctionDecl* function = new VRangeFunctionDecl("f", nullptr, range(7, 0));
  function->declare(reg("i", range(7, 0), 1));
  // A function returns its result through its own name, so the body assigns to f.
  function->setStmt(assign(id("f"), id("i")));

  // Delays differ by their content: a single identifier stands bare as "#d", while numbers get
  // parentheses, as in "#(3)". A gate called $instance0 is written without a name. A path with one
  // delay has no parentheses around it, one with two has them: "(1, 2)". A function without a body
  // leaves an empty line where the statement would be.
  struct {
    VDesignObject* item;
    const char* text;
  } cases[] = {
      {always, "always\n  @(posedge clk) begin\n    q <= d;\n  end"},
      {new VInitialBlock(assign(id("q"), num(0))), "initial\n  q = 0;"},
      {new VContinuousAssign(id("y"), id("a")), "assign y = a;\n"},
      {strongAssign, "assign (strong0,strong1) #1 y = a & b;\n"},
      {new VModuleInstance("u0", "sub", listOf({})), "sub u0 ();"},
      {withParameters, "sub #(4, 2) u1 (x, );"},
      {byName, "sub u2 (.d(x));"},
      {new VModuleInstance("u3", "prim", connections(2), listOf({num(2)}), new VDriveStrength(-4, 4)),
       "prim (weak0,weak1) #(2) u3 (a, b);"},
      {new VModuleInstance(nullptr, "cell", connections(1)), "cell (a);"},
      {gate("g1", GATE_AND, listOf({id("y"), id("a"), id("b")}), listOf({id("d")})), "and #d g1(y, a, b);"},
      {gate("g1", GATE_AND, listOf({id("y"), id("a"), id("b")}), listOf({num(3)})), "and #(3) g1(y, a, b);"},
      {gate("g1", GATE_NAND, listOf({id("y"), id("a")}), listOf({num(1), num(2)})), "nand #(1, 2) g1(y, a);"},
      {gate("$instance0", GATE_NOT, listOf({id("y"), id("a")})), "not (y, a);"},
      {strongGate, "buf (pull0,pull1) g2(y, a);"},
      {gate("s1", GATE_TRANIF1, listOf({id("a"), id("b"), id("en")}), listOf({num(1)})), "tranif1 #(1) s1(a, b, en);"},
      {new VTimingCheck(TC_SETUPHOLD, listOf({edgeOf(EDGE_POSEDGE, id("clk")), id("d"), num(1), num(2)})),
       "$setuphold (posedge clk, d, 1, 2);"},
      {new VTimingCheck(TC_PERIOD, listOf({id("clk"), num(10)})), "$period (clk, 10);"},
      {new VTimingCheck(TC_UNSET, listOf({id("clk")})), "$unknown (clk);"},
      {new VSpecifyPath(nullptr, listOf({id("a")}), listOf({id("b")}), listOf({num(3)}), nullptr, 0, 0, 0,
                        PATH_PARALLEL),
       "(a=>b) = 3;\n"},
      {new VSpecifyPath(nullptr, listOf({id("a"), id("b")}), listOf({id("c")}), listOf({num(1), num(2)}), nullptr,
                        POLARITY_POSITIVE, 0, 0, PATH_FULL),
       "(a, b+*>c) = (1, 2);\n"},
      {new VSpecifyPath(id("en"), listOf({id("a")}), listOf({id("b")}), listOf({num(1)}), nullptr, POLARITY_NEGATIVE,
                        0, 0, PATH_PARALLEL),
       "if (en) (a-=>b) = 1;\n"},
      // An edge-sensitive path keeps its data source.
      {new VSpecifyPath(nullptr, listOf({edgeOf(EDGE_POSEDGE, id("clk"))}), listOf({id("q")}), listOf({num(1)}),
                        id("d"), 0, 1, 0, PATH_PARALLEL),
       "(posedge clk=>(q +: d)) = 1;\n"},
      {new VSpecifyPath(nullptr, listOf({edgeOf(EDGE_NEGEDGE, id("clk"))}), listOf({id("q")}), listOf({num(1)}),
                        id("d"), 0, 0, 0, PATH_FULL),
       "(negedge clk*>(q : d)) = 1;\n"},
      {task, "task t;\ninput a; reg a;\nx = a;\nendtask // t\n"},
      {function, "function [7:0] f;\ninput [7:0] i; reg [7:0] i;\nf = i;\nendfunction // f\n"},
      {new VScalarFunctionDecl("s", nullptr), "function s;\n\nendfunction // s\n"},
      {new VIntegerFunctionDecl("n", nullptr), "function integer n;\n\nendfunction // n\n"},
      {new VRealFunctionDecl("r", nullptr), "function real r;\n\nendfunction // r\n"},
      {new VRealtimeFunctionDecl("rt", nullptr), "function realtime rt;\n\nendfunction // rt\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.item), c.text);
}

TEST_F(WriterDesignTest, ModuleItemsInTheDataBaseForm) {
  dataBase();
  // The strength given here must not show up in the text: in this form the assignment is written
  // without it.
  VContinuousAssign* assignment =
      new VContinuousAssign(id("y"), id("a"), nullptr, new VDriveStrength(-7, 7));
  // The position appears as a line of its own before the item. Items that were not placed, such as
  // the gate below, get no such line.
  placeAt(assignment, "m.v", 9);
  EXPECT_EQ(textOf(assignment), "`file  m.v 9\nassign y = a;\n");
  VGateInstance* strongGate = gate("g", GATE_AND, listOf({id("y"), id("a")}), listOf({num(1)}));
  // This gate loses its strength but keeps its delay, unlike the switch after it, whose delay goes
  // too.
  strongGate->setDriveStrength(new VDriveStrength(-7, 7));
  EXPECT_EQ(textOf(strongGate), "and #(1) g(y, a);");
  // Switches lose their delays.
  EXPECT_EQ(textOf(gate("s", GATE_RTRAN, listOf({id("a"), id("b")}), listOf({num(1)}))), "rtran s(a, b);");
  // A null expression under a port name is an open connection. Here it is written as ___OPEN___
  // and not as empty parentheses.
  VPortConnection* open = new VPortConnection(nullptr);
  open->setPortName("q");
  EXPECT_EQ(textOf(new VModuleInstance("u", "m", listOf({open}))), "m u (.q(___OPEN___));");
  // A null connection list still gives "()", since an instance needs its parentheses.
  EXPECT_EQ(textOf(new VModuleInstance("u", "p", nullptr, nullptr, new VDriveStrength(-4, 4))), "p u ();");
}

TEST_F(WriterDesignTest, ConnectionsPerLineAndMadeUpInstanceNames) {
  applyArgs({"+connections_per_line+2", "+make_instance_names"});
  // The break comes after every second connection and only if more follow, so five connections
  // give lines of 2, 2 and 1. The blank after the comma stays in front of the line break.
  EXPECT_EQ(textOf(new VModuleInstance("u1", "m", connections(5))), "m u1 (a, b, \n  c, d, \n  e);");
  EXPECT_EQ(textOf(new VModuleInstance(nullptr, "m", connections(2))), "m inst_0 (a, b);");
  // The number goes up only when a name is made up. The named instances u1 and u2 use none.
  EXPECT_EQ(textOf(new VModuleInstance(nullptr, "n", connections(1))), "n inst_1 (a);");
  EXPECT_EQ(textOf(new VModuleInstance("u2", "n", connections(1))), "n u2 (a);");

  // The options are replaced but the counter lives on: the next made-up name is cell_2, following
  // inst_1.
  delete theOptions;
  // A value that is not a number puts all three connections on one line. The text after
  // +make_instance_names+ replaces the prefix inst_.
  applyArgs({"+connections_per_line+x", "+make_instance_names+cell_"});
  EXPECT_EQ(textOf(new VModuleInstance(nullptr, "m", connections(3))), "m cell_2 (a, b, c);");

  // Without the option the last value given stays.
  delete theOptions;
  applyArgs({"+connections_per_line+1"});
  EXPECT_EQ(textOf(new VModuleInstance("u", "m", connections(2))), "m u (a, \n  b);");
  delete theOptions;
  applyArgs({});
  EXPECT_EQ(textOf(new VModuleInstance("u", "m", connections(2))), "m u (a, \n  b);");
  // The kept value concerns the line layout alone. Without its option no instance name is made up.
  EXPECT_EQ(textOf(new VModuleInstance(nullptr, "m", connections(1))), "m (a);");
}

TEST_F(WriterDesignTest, Module) {
  // The items are declared in mixed order on purpose. The writer sorts them: parameters first,
  // then nets and assignments, then the initial block, and the specify section last.
  VModuleDefinition* m = new VModuleDefinition("top", nullptr);
  m->setTimeUnit(9);
  m->setTimePrecision(12);
  VNetDecl* a = net("a", NET_WIRE, nullptr, 1);
  VNetDecl* x = net("x", NET_WIRE, nullptr, 2);
  // A port whose name equals its expression is written short, as "a". The next one has the name b
  // over the net x and needs the long form ".b(x)".
  m->declare(port(id("a"), "a"));
  m->declare(port(id("x"), "b"));
  m->declare(port(new VPartSelect(id("bus"), range(3, 0)), "d"));
  // A port with neither expression nor name still holds its place in the list, hence the ", )" at
  // the end of the header.
  m->declare(port(nullptr, nullptr));
  m->declare(a);
  m->declare(x);
  // Declared before the assignment, yet written inside the specify section, ahead of the paths
  // that may use it.
  m->declare(new VSpecparamDecl("tpd", nullptr, num(2)));
  m->declare(new VContinuousAssign(id("x"), id("a")));
  m->declare(new VParameterDecl("W", nullptr, num(8)));
  // Paths and timing checks keep their declared order among themselves: path, check, path.
  m->declare(new VSpecifyPath(nullptr, listOf({id("a")}), listOf({id("x")}), listOf({id("tpd")}), nullptr, 0, 0, 0,
                              PATH_PARALLEL));
  m->declare(new VTimingCheck(TC_WIDTH, listOf({edgeOf(EDGE_POSEDGE, id("a")), num(5)})));
  m->declare(new VSpecifyPath(nullptr, listOf({id("a")}), listOf({id("x")}), listOf({num(1)}), nullptr, 0, 0, 0,
                              PATH_FULL));
  // The block is both an item of the module and the statement of the initial block. It must be
  // written once, under "initial", and not a second time as an item.
  VNamedBlock* block = new VNamedBlock("blk", listOf({}), m);
  m->declare(block);
  m->declare(new VInitialBlock(block));
  EXPECT_EQ(textOf(m),
            "`timescale 1ns/1ps\n"
            "module top(a, .b(x), .d(bus[3:0]), );\n"
            "parameter W = 8;\n"
            "input a; wire a;\n"
            "output x; wire x;\n"
            "assign x = a;\n"
            "\n"
            "initial\n"
            "  begin : blk\n"
            "  end // blk\n"
            "specify\n"
            "  specparam tpd = 2;\n"
            "(a=>x) = tpd;\n"
            "\n"
            "$width (posedge a, 5);\n"
            "(a*>x) = 1;\n"
            "\n"
            "endspecify\n"
            "endmodule // top\n");

  // No timescale line without a directive, nor a specify section without
  // specify items.
  VModuleDefinition* plain = new VModuleDefinition("p", nullptr);
  // Unit -1 together with precision 0 is what marks a missing directive.
  plain->setTimeUnit(-1);
  plain->setTimePrecision(0);
  EXPECT_EQ(textOf(plain), "module p();\nendmodule // p\n");
  VModuleDefinition* coarse = new VModuleDefinition("c", nullptr);
  // Unit -1 alone does not suppress the line: with precision 3 it is written as 10s, one power of
  // ten above code 0.
  coarse->setTimeUnit(-1);
  coarse->setTimePrecision(3);
  EXPECT_EQ(textOf(coarse), "`timescale 10s/1ms\nmodule c();\nendmodule // c\n");
  // Code 0 is a second, not the want of a directive.
  VModuleDefinition* seconds = new VModuleDefinition("s", nullptr);
  seconds->setTimeUnit(0);
  seconds->setTimePrecision(0);
  EXPECT_EQ(textOf(seconds), "`timescale 1s/1s\nmodule s();\nendmodule // s\n");
}

TEST_F(WriterDesignTest, ModuleInTheDataBaseForm) {
  dataBase();
  VModuleDefinition* m = new VModuleDefinition("top", nullptr);
  // Both codes are set, yet the expected text has no timescale line: this form leaves it out.
  m->setTimeUnit(9);
  m->setTimePrecision(9);
  placeAt(m, "top.v", 1);
  m->declare(port(id("a"), "a"));
  // An empty port cannot stay empty here. As the second port it gets the name D_U_M_M_Y_2 and an
  // inout declaration of its own, right after the header.
  m->declare(port(nullptr, nullptr));
  // The port name b is lost in this form. The header lists the net x in its place.
  m->declare(port(id("x"), "b"));
  VNetDecl* a = net("a", NET_WIRE, nullptr, 1);
  placeAt(a, "top.v", 2);
  m->declare(a);
  VContinuousAssign* assignment = new VContinuousAssign(id("x"), id("a"));
  placeAt(assignment, "top.v", 3);
  m->declare(assignment);
  EXPECT_EQ(textOf(m),
            "`file  top.v 1\n"
            "module top(a, D_U_M_M_Y_2, x);\n"
            "inout D_U_M_M_Y_2;\n"
            "`file  top.v 2\n"
            "input a; wire a;\n"
            "`file  top.v 3\n"
            "assign x = a;\n"
            "\n"
            "endmodule // top\n");

  // The prefix of the location lines is decided once.
  resetWriterState();
  // The state is reset first, because the prefix already chosen for the text above would otherwise
  // stay in use and this option would have no effect.
  applyArgs({"+comment_prefix+//#"});
  VDesignObject* item = new VContinuousAssign(id("x"), id("a"));
  placeAt(item, "top.v", 3);
  EXPECT_EQ(textOf(item), "//# top.v 3\nassign x = a;\n");
}

TEST_F(WriterDesignTest, Primitive) {
  VUdpDefinition* udp = new VUdpDefinition("latch", nullptr);
  udp->declare(port(id("q"), "q"));
  udp->declare(port(id("d"), "d"));
  udp->declare(port(id("en"), "en"));
  // Inside a primitive only the port half of a net is written, so "wire" must not appear. The
  // register declared for the same name follows on its own line.
  udp->declare(net("q", NET_WIRE, nullptr, 2));
  udp->declare(reg("q"));
  udp->declare(net("d", NET_WIRE, nullptr, 1));
  udp->declare(net("en", NET_WIRE, nullptr, 1));
  udp->setInitial(reg("q"), based(BASE_BINARY, "0", 1));
  // A row takes the input levels, the output, the current state, the edge and the edge's position
  // among the inputs. Level "0" with an edge at position 1 gives "0 r", and the same level with
  // the edge at 0 gives "f 0". The state ' ' leaves out the middle column, and the output is
  // written last although it is passed second.
  udp->setTableEntries(listOf({
      new VUdpTableEntry("01", '1', ' '),
      new VUdpTableEntry("1?", '-', '0'),
      new VUdpTableEntry("0", '1', '?', EDGE_01, 1),
      new VUdpTableEntry("0", '0', '?', 2, 0),
      new VUdpTableEntry("1", 'x', '1', 5, 1),
      new VUdpTableEntry("", '-', '?', 63, 0),
      new VUdpTableEntry("1", '0', '0', 3, 0),
  }));
  EXPECT_EQ(textOf(udp),
            "primitive latch(q, d, en);\n"
            "output q; \n"
            "reg q;\n"
            "input d; \n"
            "input en; \n"
            "initial q = 1'b0;\n"
            "table\n"
            "  0 1 : 1;\n"
            "  1 ? : 0 : -;\n"
            "  0 r : ? : 1;\n"
            "  f 0 : ? : 0;\n"
            "  1 (0?) : 1 : x;\n"
            "  * : ? : -;\n"
            "  (edge: none) 1 : 0 : 0;\n"
            "endtable\n"
            "endprimitive // latch\n");
  // Nets outside a primitive are written whole again.
  EXPECT_EQ(textOf(net("d", NET_WIRE, nullptr, 1)), "input d; wire d;");
}

TEST_F(WriterDesignTest, EdgeSymbolsOfTableRows) {
  const struct {
    // A set of transitions, one bit each: 1 is 0 to 1, 2 is 1 to 0, 4 is 0 to x, 8 is x to 1, 16
    // is 1 to x and 32 is x to 0. Thus 5 = 1 + 4 is a 0 going to 1 or x, "(0?)", and 63 holds all
    // six and gives "*". Code 7 = 1 + 2 + 4 has no symbol.
    unsigned char edge;
    const char* symbol;
  } cases[] = {{1, "r"},     {2, "f"},     {4, "(0X)"},  {5, "(0?)"},  {8, "(X1)"},
               {9, "(?1)"},  {13, "p"},    {16, "(1X)"}, {18, "(1?)"}, {32, "(X0)"},
               {34, "(?0)"}, {50, "n"},    {63, "*"},    {20, "(?X)"}, {23, "(B?)"},
               {40, "(X?)"}, {43, "(?B)"}, {7, "(edge: none)"}};
  // With no levels and the edge at position 0, the symbol is the whole input part of the row.
  for (const auto& c : cases)
    EXPECT_EQ(textOf(new VUdpTableEntry("", '1', '0', c.edge, 0)), std::string(c.symbol) + " : 0 : 1;\n");
}

TEST_F(WriterDesignTest, ScrambledDesign) {
  // Names get letters in the order in which they are first written: top is b, clk is c, p is d, w
  // is e and u1 is f. They are escaped identifiers, which end only at white space, so the blank
  // after each one is part of the name.
  applyArgs({"-Ls"});
  VModuleDefinition* m = new VModuleDefinition("top", nullptr);
  m->declare(port(id("clk"), "clk"));
  m->declare(port(id("w"), "p"));
  m->declare(net("clk", NET_WIRE, nullptr, 1));
  VPortConnection* byName = new VPortConnection(id("clk"));
  byName->setPortName("p");
  // The module instantiates itself, so its name and its port p occur both where they are declared
  // and where they are used. Both places must show the same letters.
  m->declare(new VModuleInstance("u1", "top", listOf({byName})));
  // A system task name has to survive scrambling, as its meaning lies in the name.
  m->declare(new VInitialBlock(new VSystemTaskEnableStatement("$finish", nullptr)));
  // The port name is scrambled as the connections that use it are.
  EXPECT_EQ(textOf(m),
            "module \\b (\\c , .\\d (\\e ));\n"
            "input \\c ; wire \\c ;\n"
            "\\b  \\f  (.\\d (\\c ));\n"
            "initial\n"
            "  $finish;\n"
            "endmodule // \\b \n");
}

TEST_F(WriterDesignTest, BriefTexts) {
  VTaskDecl* task = new VTaskDecl("t", nullptr);
  // Most objects here have null parts, since a brief text stands for them with "..." and must not
  // read them. A module instance does look at its list: "(...)" with connections, "()" without. A
  // gate called $instance3 is cut down to its type and a blank.
  struct {
    VDesignObject* object;
    const char* brief;
  } cases[] = {
      {reg("q"), "q"},
      // A declaration's name stands as it is; the items' default brief
      // escapes the characters no simple name holds, the dot aside.
      {reg("a+b"), "a+b"},
      {reg("a.b"), "a.b"},
      {new VEventDecl("a.b"), "a.b"},
      {new VIntegerArrayDecl("ia", range(1, 2)), "ia"},
      {new VEventDecl("a+b"), "\\a+b "},
      {new VParameterDecl("W", nullptr, num(1)), "W"},
      {new VAlwaysBlock(new VNullStatement()), "always ..."},
      {new VInitialBlock(new VNullStatement()), "initial ..."},
      {new VContinuousAssign(new VBitSelect(id("y"), num(0)), bin(OP_ADD, id("a"), id("b"))), "assign y[0] = a + b;"},
      {new VModuleInstance("u1", "sub", connections(2)), "sub u1 (...);"},
      {new VModuleInstance("u1", "sub"), "sub u1 ();"},
      {gate("g1", GATE_OR, nullptr), "or g1 ( ... );"},
      {gate("$instance3", GATE_OR, nullptr), "or "},
      {new VTimingCheck(TC_HOLD, nullptr), "$hold ( ... )"},
      {new VSpecifyPath(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 1), "( ... => ... ) = ...;"},
      {new VSpecifyPath(id("en"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 1), "if (en) ( ... => ... ) = ...;"},
      {task, "task t ... endtask"},
      {new VIntegerFunctionDecl("f", nullptr), "function f ... endfunction"},
      {new VModuleDefinition("m", nullptr), "module m ( ... ) ... endmodule"},
      {new VUdpDefinition("u", nullptr), "primitive u ( ... ) ... endprimitive"},
  };
  for (const auto& c : cases) EXPECT_EQ(briefOf(c.object), c.brief);

  // Under -Ls the declarations' names are scrambled in message details too.
  applyArgs({"-Ls"});
  // Scrambling starts only after the table, so none of the names above has used up a letter and q
  // gets the first one.
  EXPECT_EQ(briefOf(reg("q")), "\\b ");
}

// Every class writes itself, also with none of its parts filled in: no
// internal-error report, no null dereference.
TEST_F(WriterDesignTest, EveryClassWritesItselfEvenEmpty) {
  // The list is kept by hand. A new class is tested here only after it has been added.
  VDesignObject* objects[] = {
      new VConversion(), new VDecimalNumber(), new VBasedNumber(), new VRealNumber(), new VStringConst(),
      new VMinTypMax(), new VArithmeticOp(), new VBitwiseOp(), new VLogicalOp(), new VRelationalOp(),
      new VSpecAndOp(), new VEventOrOp(), new VConditionalOp(), new VUnaryArithOp(), new VBitNotOp(),
      new VLogicalNotOp(), new VReductionOp(), new VEdgeExpr(), new VMultipleConcatenation(), new VShiftOp(),
      new VConcatenation(), new VIdentifier(), new VDottedIdentifier(), new VBitSelect(), new VMemorySelect(),
      new VPartSelect(), new VSysFunctionCall(), new VFunctionCall(), new VPortConnection(), new VDriveStrength(),
      new VRange(), new VConstantDelay(), new VNamedDelay(), new VParenDelay(), new VMinTypMaxDelay(),
      new VReturnStatement(), new VIfStatement(), new VIfElseStatement(), new VCaseClause(), new VCaseStatement(),
      new VForeverStatement(), new VRepeatStatement(), new VWhileStatement(), new VForStatement(),
      new VDelayControlStatement(), new VEventControlStatement(), new VWaitStatement(), new VEventTriggerStatement(),
      new VSequentialBlock(), new VNamedBlock(), new VParallelBlock(), new VTaskEnableStatement(),
      new VSystemTaskEnableStatement(), new VScopeTaskStatement(), new VDottedScopeTaskStatement(),
      new VDisableStatement(), new VProceduralAssignStatement(), new VForceStatement(), new VDeassignStatement(),
      new VReleaseStatement(), new VNullStatement(), new VAssignmentStatement(), new VCommandEndStatement(),
      new VParameterDecl(), new VSpecparamDecl(), new VDefparamItem(), new VRegDecl(), new VEventDecl(),
      new VRegMemoryDecl(), new VTimeArrayDecl(), new VIntegerArrayDecl(), new VRealArrayDecl(), new VTimeDecl(),
      new VIntegerDecl(), new VRealDecl(), new VNetDecl(), new VModulePort(), new VAlwaysBlock(), new VInitialBlock(),
      new VContinuousAssign(), new VModuleInstance(), new VGateInstance(), new VTimingCheck(), new VSpecifyPath(),
      new VTaskDecl(), new VScalarFunctionDecl(), new VRangeFunctionDecl(), new VIntegerFunctionDecl(),
      new VRealFunctionDecl(), new VRealtimeFunctionDecl(), new VModuleDefinition(), new VUdpDefinition(),
      new VUdpTableEntry(),
  };
  // The same objects are written in both forms, so the second round also meets whatever the first
  // one left behind in them.
  for (int dataBaseForm = 0; dataBaseForm < 2; ++dataBaseForm) {
    theApp->dataBaseMode = dataBaseForm;
    for (VDesignObject* o : objects) {
      // The texts are dropped: what counts is that both calls come to an end for each object.
      textOf(o);
      briefOf(o);
    }
  }
  // The loop leaves the data-base form on, and the text expected next is in the ordinary one.
  theApp->dataBaseMode = 0;
  // A null name is written as nothing, while the blanks and the parentheses around it stay.
  EXPECT_EQ(textOf(new VModuleDefinition()), "module ();\nendmodule // \n");
}
