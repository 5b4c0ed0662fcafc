// The text the writer makes of a design reads back: a module and a
// primitive that hold every family of the tree, written as under -L and
// -Ls, build again without a message; the data-base form parses without a
// syntax message.

#include "tests/unit/parser_fixture.h"
#include "tests/unit/writer_fixture.h"

namespace {

// This class derives from the parser's fixture, not the writer's, and so repeats the writer's
// resets itself.
class WriterReadsBackTest : public ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    resetWriterState();
    resetNameMangling();
    currentModule = nullptr;
  }
  void TearDown() override {
    resetWriterState();
    resetNameMangling();
    ParserTest::TearDown();
  }
};

VNetDecl* net(const char* name, int type, VRange* r, int direction) {
  VNetDecl* n = new VNetDecl(name, type, r);
  n->setDirection(direction);
  return n;
}

VRegDecl* reg(const char* name, VRange* r, int direction) {
  VRegDecl* d = new VRegDecl(name, r);
  d->setDirection(direction);
  return d;
}

// The delays travel as the instance's parameters; a null list stands for a gate without delays.
VGateInstance* gate(const char* name, int type, VObjectList* terminals, VObjectList* delays) {
  VGateInstance* g = new VGateInstance(name);
  g->setGateType(type);
  g->setExprs(terminals);
  g->setParameters(delays);
  return g;
}

VPortConnection* byName(const char* port, VDesignObject* e) {
  VPortConnection* c = new VPortConnection(e);
  c->setPortName(port);
  return c;
}

VStatement* delayed(VStatement* s, int amount) {
  return new VDelayControlStatement(new VConstantDelay(num(amount)), s);
}

// Builds a new module on each call, item by item. Its text has to be accepted as part of one
// design, so an item added here must use names that are declared too, and w+1 is there to put a
// name that needs escaping through the parser.
VModuleDefinition* richModule() {
  VModuleDefinition* m = new VModuleDefinition("top", nullptr);
  m->setTimeUnit(9);
  m->setTimePrecision(12);
  m->declare(new VModulePort(id("clk"), "clk"));
  // The outer port name b differs from the inner net x. The port lo further down covers only four
  // of the eight bits of bus.
  m->declare(new VModulePort(id("x"), "b"));
  m->declare(new VModulePort(id("q"), "q"));
  m->declare(new VModulePort(new VPartSelect(id("bus"), range(3, 0)), "lo"));
  m->declare(new VParameterDecl("W", nullptr, num(8)));
  m->declare(new VParameterDecl("M", range(3, 0), based(BASE_BINARY, "1?01", 4)));
  m->declare(net("clk", NET_WIRE, nullptr, 1));
  m->declare(net("x", NET_WIRE, nullptr, 1));
  m->declare(reg("q", range(7, 0), 2));
  m->declare(net("bus", NET_TRI, range(7, 0), 3));
  VNetDecl* store = new VNetDecl("store", NET_TRIREG, nullptr, new VMinTypMaxDelay(listOf({num(1), num(2)})));
  store->chargeStrength = 1;
  m->declare(store);
  m->declare(net("gnd", NET_SUPPLY0, nullptr, 0));
  m->declare(net("w+1", NET_WIRE, range(1, 0), 0));
  m->declare(new VContinuousAssign(new VBitSelect(id("w+1"), num(0)), id("clk")));
  m->declare(new VIntegerDecl("i"));
  m->declare(new VRealDecl("r"));
  m->declare(new VTimeDecl("tm"));
  m->declare(new VEventDecl("ev"));
  m->declare(new VRegMemoryDecl("mem", range(0, 15), range(7, 0)));
  m->declare(new VIntegerArrayDecl("ia", range(0, 3)));
  m->declare(new VDefparamItem(new VDottedIdentifier({"u1", "W"}), num(4)));
  // Every name the items below use is declared, so the text reads back as a
  // whole design.
  for (const char* name : {"a", "c", "d", "rst", "sel", "go", "en"}) m->declare(reg(name, nullptr, 0));
  for (const char* name : {"p", "y"}) m->declare(net(name, NET_WIRE, nullptr, 0));

  // These nodes hang under many items at once, so a change to one of them would show wherever it
  // is used.
  VDesignObject* a = id("a");
  // b has no net or reg declaration in this module; it is known only as the outer name of the port
  // over x. The data-base form drops outer names, which is where its message about an undefined b
  // comes from.
  VDesignObject* b = id("b");
  VDesignObject* c = id("c");
  // This gathers groupings that need parentheses, a conditional used as a condition and a
  // subtraction to the right of another: (a ? b : c) ? a - (b - c) : and so on.
  VDesignObject* mixed = cond(cond(a, b, c), bin(OP_SUB, a, bin(OP_SUB, b, c)),
                              bin(OP_BIT_XNOR, un(OP_REDUCE_XOR, a), bin(OP_LEFT_SHIFT, b, num(2))));
  m->declare(new VContinuousAssign(id("x"), mixed, new VMinTypMaxDelay(listOf({num(1), num(2)})),
                                   new VDriveStrength(-7, 4)));
  // Both sides are two bits wide: p and bus[0] on the left, a taken twice on the right.
  m->declare(new VContinuousAssign(
      new VConcatenation(OP_CONCATENATION, listOf({id("p"), new VBitSelect(id("bus"), num(0))})),
      new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, num(2),
                                 listOf({new VConcatenation(OP_CONCATENATION, listOf({a}))}))));
  // Ports are left open in two ways: u1 connects q by name to nothing, and u2 has an empty second
  // place in its positional list.
  m->declare(new VModuleInstance("u1", "sub", listOf({byName("d", a), byName("q", nullptr)}), listOf({num(4)})));
  m->declare(new VModuleInstance("u2", "sub", listOf({new VPortConnection(a), nullptr, new VPortConnection(b)})));
  m->declare(new VModuleInstance("u3", "dff", listOf({new VPortConnection(a), new VPortConnection(b)}),
                                 listOf({num(1), num(2)}), new VDriveStrength(-6, 6)));
  m->declare(gate("g1", GATE_AND, listOf({id("y"), a, b}), listOf({num(1), num(2)})));
  m->declare(gate("$instance0", GATE_NOT, listOf({id("y"), a}), nullptr));
  VGateInstance* strong = gate("g3", GATE_BUFIF0, listOf({id("y"), a, id("en")}), listOf({id("d")}));
  strong->setDriveStrength(new VDriveStrength(-8, 8));
  m->declare(strong);

  VDesignObject* clocked = bin(OP_EVENT_OR, edgeOf(EDGE_POSEDGE, id("clk")), edgeOf(EDGE_NEGEDGE, id("rst")));
  VAssignmentStatement* late = assign(id("q"), id("d"), 0);
  late->setDelayControl(new VConstantDelay(num(1)));
  m->declare(new VAlwaysBlock(new VEventControlStatement(
      clocked, new VSequentialBlock(listOf({new VIfElseStatement(un(OP_LOGICAL_NOT, id("rst")),
                                                                 assign(id("q"), num(0), 0), late)})))));

  // Type 2 is written as casez, where the ? in 2'b0? is a wildcard. The clause with a null label
  // list is the default.
  VCaseStatement* choice = new VCaseStatement(2);
  choice->setExpression(id("sel"));
  (new VCaseClause(assign(a, num(1)), listOf({based(BASE_BINARY, "0?", 2), num(3)})))->addToCase(choice);
  (new VCaseClause(new VNullStatement(), nullptr))->addToCase(choice);
  VAssignmentStatement* repeated = assign(a, b);
  // A repeat count needs an event to count, so setRepeat goes together with setEventControl: a
  // receives b only after three matching edges of clk.
  repeated->setRepeat(num(3));
  repeated->setEventControl(new VEventControlStatement(edgeOf(EDGE_01 | EDGE_X0, id("clk")), nullptr));
  VAssignmentStatement* onEvent = assign(a, b);
  onEvent->setEventControl(new VEventControlStatement(id("clk"), nullptr));
  VNamedBlock* named = new VNamedBlock("blk", nullptr, m);
  named->declare(reg("tmp", range(3, 0), 0));
  VNamedBlock* forked = new VNamedBlock("par", listOf({delayed(assign(a, num(1)), 2), assign(b, num(0))}), named);
  forked->setParallel(1);
  // A nested named block goes in twice: declare enters it in the enclosing scope, and setStmts
  // gives it its place. The writer prints it once, among the statements.
  named->declare(forked);
  named->setStmts(listOf({
      new VParallelBlock(listOf({delayed(assign(c, num(1)), 5), new VEventTriggerStatement(id("ev"))})),
      forked,
      choice,
      new VForStatement(assign(id("i"), num(0)), bin(OP_LESS, id("i"), num(4)),
                        assign(id("i"), bin(OP_ADD, id("i"), num(1))),
                        assign(new VMemorySelect(id("mem"), id("i")), new VPartSelect(id("bus"), range(7, 0)))),
      new VWhileStatement(bin(OP_LOGICAL_AND, a, b), assign(a, num(0))),
      new VRepeatStatement(num(2), new VEventControlStatement(id("ev"), new VNullStatement())),
      new VWaitStatement(id("go"), assign(a, based(BASE_HEX, "ff", 8))),
      repeated,
      onEvent,
      new VTaskEnableStatement(id("t"), listOf({a, new VRealNumber(2.5)})),
      new VSystemTaskEnableStatement("$display", listOf({new VStringConst("a=%d"), a})),
      new VSystemTaskEnableStatement("$finish", nullptr),
      new VProceduralAssignStatement(id("q"), num(0)),
      new VDeassignStatement(id("q")),
      new VForceStatement(id("x"), new VSysFunctionCall("$random", nullptr)),
      new VReleaseStatement(id("x")),
      new VDisableStatement(id("blk")),
      new VIfStatement(new VFunctionCall(id("f"), listOf({a})),
                       new VForeverStatement(delayed(new VNullStatement(), 5))),
  }));
  m->declare(named);
  m->declare(new VInitialBlock(named));

  // The block above already uses t and f, which Verilog allows for tasks and functions declared
  // later in the module.
  VTaskDecl* task = new VTaskDecl("t", m);
  task->declare(reg("ta", nullptr, 1));
  task->declare(new VRealDecl("tr"));
  task->setStmt(new VSequentialBlock(listOf({assign(id("x"), id("ta"))})));
  m->declare(task);
  VRangeFunctionDecl* f = new VRangeFunctionDecl("f", m, range(7, 0));
  f->declare(reg("fi", range(7, 0), 1));
  // Assigning to the function's own name is how a Verilog function sets its result; fn and frt
  // below do the same with theirs.
  f->setStmt(assign(id("f"), bin(OP_ADD, id("fi"), num(1))));
  m->declare(f);
  VIntegerFunctionDecl* fi = new VIntegerFunctionDecl("fn", m);
  fi->declare(new VIntegerDecl("n"));
  fi->setStmt(assign(id("fn"), num(0)));
  m->declare(fi);
  VRealtimeFunctionDecl* frt = new VRealtimeFunctionDecl("frt", m);
  frt->declare(reg("z", nullptr, 1));
  frt->setStmt(assign(id("frt"), new VRealNumber(1.5)));
  m->declare(frt);

  m->declare(new VSpecparamDecl("tpd", nullptr, num(1)));
  m->declare(new VSpecifyPath(nullptr, listOf({id("clk")}), listOf({id("q")}), listOf({id("tpd")}), nullptr, 0, 0, 0,
                              PATH_PARALLEL));
  // Two sources need the full form, since a parallel path joins one source to one destination.
  m->declare(new VSpecifyPath(nullptr, listOf({id("clk"), id("x")}), listOf({id("q")}), listOf({num(1), num(2)}),
                              nullptr, POLARITY_POSITIVE, 0, 0, PATH_FULL));
  m->declare(new VSpecifyPath(id("en"), listOf({id("x")}), listOf({id("q")}), listOf({num(1)}), nullptr,
                              POLARITY_NEGATIVE, 0, 0, PATH_PARALLEL));
  m->declare(new VSpecifyPath(nullptr, listOf({edgeOf(EDGE_POSEDGE, id("clk"))}), listOf({id("q")}),
                              listOf({new VMinTypMax(OP_MINTYPMAX, listOf({num(1), num(2), num(3)}))}), id("d"), 0,
                              1, 0, PATH_PARALLEL));
  // $setup takes the data event first and the clock second, $setuphold the reverse, so clk changes
  // place between the two checks. The &&& condition belongs to the data event d alone.
  m->declare(new VTimingCheck(TC_SETUP, listOf({id("d"), edgeOf(EDGE_POSEDGE, id("clk")), num(1)})));
  m->declare(new VTimingCheck(
      TC_SETUPHOLD, listOf({edgeOf(EDGE_POSEDGE, id("clk")),
                            bin(OP_SPEC_AND, id("d"), bin(OP_LOGICAL_EQUAL, id("en"), based(BASE_BINARY, "1", 1))),
                            num(1), num(2)})));
  return m;
}

VUdpDefinition* richPrimitive() {
  VUdpDefinition* udp = new VUdpDefinition("dff", nullptr);
  // Verilog wants the output first in a primitive's port list, so q leads.
  for (const char* p : {"q", "clk", "d"}) udp->declare(new VModulePort(id(p), p));
  udp->declare(net("q", NET_WIRE, nullptr, 2));
  // Declaring q again as a reg makes the primitive sequential, which the initial value and the
  // current-state column of the table call for.
  udp->declare(reg("q", nullptr, 0));
  udp->declare(net("clk", NET_WIRE, nullptr, 1));
  udp->declare(net("d", NET_WIRE, nullptr, 1));
  udp->setInitial(reg("q", nullptr, 0), based(BASE_BINARY, "x", 1));
  // The second argument is the next state, with - for no change, and the third is the current
  // state. An entry with an edge lists one level, as the edge fills the other input column; the
  // last entry has no edge and lists both, x0.
  udp->setTableEntries(listOf({
      new VUdpTableEntry("0", '0', '?', EDGE_01, 0),
      new VUdpTableEntry("1", '1', '?', 5, 0),
      new VUdpTableEntry("?", '-', '?', 34, 0),
      new VUdpTableEntry("?", '-', '?', 63, 1),
      new VUdpTableEntry("x0", '-', '0'),
  }));
  return udp;
}

// New trees are built on each call, so no run prints nodes left over from the one before. The
// primitive goes first because u3 in the module is an instance of it.
std::string written() {
  std::ostringstream os;
  printSourceText(os, richPrimitive());
  os << '\n';
  printSourceText(os, richModule());
  os << '\n';
  return os.str();
}

}  // namespace

TEST_F(WriterReadsBackTest, EveryFormParsesWithoutAMessage) {
  // The data-base form names ports by their inner names and writes open
  // connections and system names as plain names, so reading it back meets
  // those names undeclared.
  const char* dataBaseMessages =
      "(E102)  UNKNOWN_FILE, line   1: Undefined variable: b\n"
      "(W154)  UNKNOWN_FILE, line   1: * Implicit wire declaration: ___OPEN___\n"
      "(E102)  UNKNOWN_FILE, line   1: Undefined variable: Z_random\n";
  // The messages of the last row trace back to single items: b is the outer port name, ___OPEN___
  // the unconnected q of u1, and Z_random the $random in the force statement.
  struct {
    const char* label;
    std::vector<std::string> args;
    bool dataBase;
    const char* expected;
  } cases[] = {{"-L", {"-L", "-q"}, false, ""},
               {"-Ls", {"-Ls", "-q"}, false, ""},
               {"data-base", {"-q"}, true, dataBaseMessages}};
  for (const auto& c : cases) {
    // The runs share global state, so each one first clears the writer, the scrambled names and
    // the options left by the run before.
    resetWriterState();
    resetNameMangling();
    delete theOptions;
    applyArgs(c.args);
    theApp->dataBaseMode = c.dataBase ? 1 : 0;
    const std::string text = written();
    // The mode is meant for writing only and is cleared before the text is parsed.
    theApp->dataBaseMode = 0;
    // The pointer is nulled after the delete so that no later use or second delete meets a stale
    // parser.
    delete parserObject;
    parserObject = nullptr;
    // The row's index names the file, w0.v to w2.v. The subtraction needs c to be a reference into
    // the array; a copy would have an unrelated address.
    const std::string out = parseText(text, std::string("w") + std::to_string(&c - cases) + ".v");
    EXPECT_EQ(messages(out), c.expected) << c.label << "\n" << text;
  }
  // The data-base run may report undeclared names, but no run may leave a syntax error.
  EXPECT_EQ(theMessageManager->syntaxErrorCount(), 0);
}
