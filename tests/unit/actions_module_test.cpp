// The actions that build modules, primitives, ports and declarations, and
// those that build instances, gates and connections.

#include <gtest/gtest.h>

#include <string>

#include "frontend/action_framework.h"
#include "tests/unit/action_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"

namespace {

// These tests feed short Verilog texts to build and compare the message text it returns with the
// exact expected output, where an empty string means no messages. They then walk the tree left in
// the run, reaching objects by name path, by kind or by position in the declaration list. The
// build therefore has to come first, and tests that call it again either clear the shared run
// beforehand or rely on it carrying over. Null checks use ASSERT wherever later lines dereference
// the pointer, so a missing object ends the test instead of crashing it.
class ModuleActionTest : public ActionTest {};

TEST_F(ModuleActionTest, PortsTakeTheirDirectionsAndARegReplacesThePortWire) {
  EXPECT_EQ(build("module m (a, b);\n  input a;\n  output [3:0] b;\n  reg [3:0] b;\nendmodule\n"), "");
  VDesignUnit* m = unit("m");
  ASSERT_NE(m, nullptr);
  // Wires and ports alternate in this list: a's wire at 0 and its port at 1, then b's object at 2
  // and its port at 3. The indexes below depend on that order.
  std::vector<VDesignObject*> list = declarations(m);
  // The two port wires, their ports, then nothing new: the reg took b's place.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(objectCast<VNetDecl>(list[0]));
  // Directions are plain numbers here: 1 for an input, 2 for an output.
  EXPECT_EQ(list[0]->getDirection(), 1);
  VRegDecl* b = objectCast<VRegDecl>(list[2]);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(m->findLocal("b"), b);
  EXPECT_EQ(b->getDirection(), 2);
  ASSERT_NE(b->getRange(), nullptr);
  // The reg must also take over the wire's link to the port. The check compares pointers, so a
  // copied port would fail it.
  ASSERT_NE(b->getPorts(), nullptr);
  ASSERT_EQ(b->getPorts()->count, 1);
  EXPECT_EQ(b->getPorts()->items[0], list[3]);
  EXPECT_EQ(list[3]->kind(), KIND_PORT);
  EXPECT_STREQ(list[3]->getPortName(), "b");
}

TEST_F(ModuleActionTest, DeclarationMessages) {
  struct {
    const char* items;
    const char* expected;
  } cases[] = {
      {"input nothere;", "(E102)  t.v, line   2: Undefined variable: nothere\n"},
      {"input a;\n  input a;", "(E358)  t.v, line   1: Symbol already defined: a\n"},
      {"reg r;\n  wire r;",
       "(E358)  t.v, line   3: Symbol already defined: r\n(E358)  t.v, line   3: ^--- Previously defined at: t.v 2\n"},
      {"integer [7:0] i;", "(W564)  t.v, line   2: Range for integer or time is ignored: i\n"},
      {"time [7:0] t;", "(W564)  t.v, line   2: Range for integer or time is ignored: t\n"},
      {"event e;\n  reg e;",
       "(E358)  t.v, line   3: Symbol already defined: e\n(E358)  t.v, line   3: ^--- Previously defined at: t.v 2\n"},
      {"input a;\n  integer a;",
       "(E358)  t.v, line   3: Symbol already defined: a\n(E358)  t.v, line   3: ^--- Previously defined at: t.v 1\n"},
      {"parameter P = 1;\n  parameter P = 2;",
       "(E358)  t.v, line   3: Symbol already defined: P\n(E358)  t.v, line   3: ^--- Previously defined at: t.v 2\n"},
      {"reg b;\n  task t;\n    reg b;\n  ;\n  endtask",
       "(W121)  t.v, line   4: Variable hides a variable in outer scope: b (previously in line 2)\n"},
  };
  for (const auto& c : cases) {
    // Each row defines module m again. With the previous run still in place, the second m would
    // add a multiply defined message to the output, so the run is dropped and its pointer cleared
    // before the next build.
    resetSharedActionState();
    delete theDesignRun;
    theDesignRun = nullptr;
    EXPECT_EQ(build(std::string("module m (a);\n  ") + c.items + "\nendmodule\n"), c.expected) << c.items;
  }
}

// One keyword yields two kinds, depending on whether a name has an array range: reg r is a
// variable but mem [0:3] a memory, and integer, time and real split the same way. The specparam S
// is looked up directly in m although it is declared inside the specify block.
TEST_F(ModuleActionTest, VariablesOfEveryKind) {
  EXPECT_EQ(build("module m;\n  reg r, mem [0:3];\n  integer i, ia [0:1];\n  time t, ta [0:1];\n"
                  "  real x, xa [0:1];\n  event e;\n  parameter [3:0] P = 1;\n  specify specparam S = 2; endspecify\n"
                  "  wire [1:0] w;\n  trireg (small) tr;\nendmodule\n"),
            "");
  struct {
    const char* name;
    int kind;
  } cases[] = {{"r", KIND_REG_VAR},     {"mem", KIND_REG_MEMORY}, {"i", KIND_INTEGER_VAR}, {"ia", KIND_INTEGER_ARRAY},
               {"t", KIND_TIME_VAR},    {"ta", KIND_TIME_ARRAY},  {"x", KIND_REAL_VAR},    {"xa", KIND_REAL_ARRAY},
               {"e", KIND_NAMED_EVENT}, {"P", KIND_PARAMETER},    {"S", KIND_SPECPARAM},   {"w", KIND_NET},
               {"tr", KIND_NET}};
  for (const auto& c : cases) {
    VDesignObject* d = find("m", {c.name});
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(d->kind(), c.kind) << c.name;
  }
  // A trireg has the same KIND_NET as the plain wire w, so the net type is what tells them apart.
  EXPECT_EQ(find("m", {"tr"})->getNetType(), NET_TRIREG);
  EXPECT_NE(find("m", {"P"})->getRange(), nullptr);
  EXPECT_NE(find("m", {"w"})->getRange(), nullptr);
}

// An output net redeclared as an integer becomes an integer object in its
// place, not a net relabelled.
TEST_F(ModuleActionTest, AnOutputRedeclaredAsIntegerIsAnIntegerObject) {
  EXPECT_EQ(build("module m (o);\n  output o;\n  integer o;\nendmodule\n"), "");
  VDesignObject* o = find("m", {"o"});
  ASSERT_NE(objectCast<VIntegerDecl>(o), nullptr);
  EXPECT_EQ(o->kind(), KIND_INTEGER_VAR);
  EXPECT_EQ(o->getDirection(), 2);
  // The integer sits in slot 0, where the output's net was first entered. Appending it instead
  // would leave the old net in the list beside it.
  EXPECT_EQ(declarations(unit("m"))[0], o);
}

// Three initialised nets in two declarations give three continuous assignments in source order: w,
// v, p. Redeclaring the input p as a wire with a value draws no message.
TEST_F(ModuleActionTest, NetDeclarationAssignmentsDeclareANetAndAnAssignment) {
  EXPECT_EQ(build("module m (p);\n  input p;\n  wire #2 w = p, v = w;\n  wire p = 1'b0;\nendmodule\n"), "");
  VDesignUnit* m = unit("m");
  VDesignObject* w = local(m, "w");
  ASSERT_NE(objectCast<VNetDecl>(w), nullptr);
  EXPECT_NE(w->getImplicitAssignment(), nullptr);
  // The #2 belongs to the generated assignment and not to the net, so w has no delay of its own
  // while assigns[0] has one.
  EXPECT_EQ(w->getDelay(), nullptr);
  const std::vector<VDesignObject*> assigns = ofKind(m, KIND_CONTINUOUS_ASSIGN);
  ASSERT_EQ(assigns.size(), 3u);
  EXPECT_STREQ(assigns[0]->getLhs()->getName(), "w");
  EXPECT_NE(assigns[0]->getDelay(), nullptr);
  EXPECT_STREQ(assigns[2]->getLhs()->getName(), "p");
}

TEST_F(ModuleActionTest, ModulesEnterTheRunOnce) {
  EXPECT_EQ(build("module a;\nendmodule\nmodule a;\nendmodule\nprimitive p (o, i);\n  output o;\n  input i;\n"
                  "  table 0 : 1; endtable\nendprimitive\n"),
            "(E214)  t.v, line   3: Multiply defined module or primitive: a\n"
            "(E214)  t.v, line   3: ^--- Previous definition (module a ( ... ) ... endmodule) at: t.v 1\n");
  // Three units were read but two are kept: the second a is reported and left out, and the
  // primitive shares the list with the modules.
  ASSERT_EQ(run().design().getModules().size(), 2u);
  EXPECT_EQ(run().design().getModules()[0]->kind(), KIND_MODULE);
  EXPECT_EQ(run().design().getModules()[1]->kind(), KIND_UDP);
  EXPECT_EQ(run().design().getModules()[0]->getLibType(), 0);
  // Objects made between units point at the last file read.
  EXPECT_STREQ(run().design().getRootScope()->fileName(), "t.v");
  // Once the last unit has closed no scope is current, so later text cannot be declared into a
  // finished module.
  EXPECT_EQ(currentScope, nullptr);
}

TEST_F(ModuleActionTest, OneModulePerFileNote) {
  applyArgs({"-q", "+w+418"});
  EXPECT_EQ(build("primitive p (o, i);\n  output o;\n  input i;\n  table 0 : 1; endtable\nendprimitive\n"
                  "module a;\nendmodule\nmodule b;\nendmodule\n"),
            "(W418)  t.v, line   6: More than one module in a file: p\n");
}

TEST_F(ModuleActionTest, ModulesTakeTheTimescaleInForce) {
  EXPECT_EQ(build("module a;\nendmodule\n`timescale 1ns / 10ps\nmodule b;\nendmodule\n"), "");
  // Module a precedes the directive and keeps the values for no timescale, -1 and 0.
  EXPECT_EQ(unit("a")->getTimeUnit(), -1);
  EXPECT_EQ(unit("a")->getTimePrecision(), 0);
  // Times are held as negated powers of ten: 1ns is 10^-9 and gives 9, 10ps is 10^-11 and gives
  // 11.
  EXPECT_EQ(unit("b")->getTimeUnit(), 9);
  EXPECT_EQ(unit("b")->getTimePrecision(), 11);
}

TEST_F(ModuleActionTest, DeclarationsOutsideAModule) {
  EXPECT_EQ(build("wire w;\nreg r;\ndefparam a.b = 1;\nassign x = 1;\nand (x, y);\n\n"
                  "task t; ; endtask\nfunction f; input i; f = i; endfunction\nspecify endspecify\n"),
            "(E302)  t.v, line   1: Declaration outside a module definition: w\n"
            "(E302)  t.v, line   2: Declaration outside a module definition: r\n"
            "(E302)  t.v, line   3: Declaration outside a module definition: Defparam\n"
            "(E302)  t.v, line   4: Declaration outside a module definition: Continuous assignment\n"
            "(E302)  t.v, line   5: Declaration outside a module definition: Instance\n"
            "(E302)  t.v, line   7: Declaration outside a module definition: t\n"
            "(E302)  t.v, line   8: Declaration outside a module definition: f\n"
            "(E302)  t.v, line   8: Declaration outside a module definition: i\n"
            "(E302)  t.v, line   9: Declaration outside a module definition: Specify block\n");
  EXPECT_TRUE(run().design().getModules().empty());
}

TEST_F(ModuleActionTest, PortListsOfEveryForm) {
  EXPECT_EQ(build("module m (a, , b[1], c[3:0], {d, e}, .f(g));\nendmodule\n"), "");
  const std::vector<VDesignObject*> ports = ofKind(unit("m"), KIND_PORT);
  ASSERT_EQ(ports.size(), 6u);
  // A port has a name if it is a plain identifier or is written as .f(g). The empty port, the
  // selects and the concatenation have none, and EXPECT_STREQ treats two null pointers as equal,
  // so one loop covers both cases.
  const char* names[] = {"a", nullptr, nullptr, nullptr, nullptr, "f"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(ports[static_cast<size_t>(i)]->getPortName(), names[i]) << i;
  // The empty position still counts as a port, with nothing connected inside, which keeps the
  // later ports at their positions.
  EXPECT_EQ(ports[1]->getLowConn(), nullptr);
  EXPECT_EQ(ports[2]->getLowConn()->kind(), KIND_BIT_SELECT);
  EXPECT_EQ(ports[3]->getLowConn()->kind(), KIND_PART_SELECT);
  EXPECT_EQ(ports[4]->getLowConn()->kind(), KIND_CONCATENATION);
  // Names inside selects, concatenations and named ports become wires too, with no declaration in
  // the body. For .f(g) the wire is g, not f.
  for (const char* wire : {"a", "b", "c", "d", "e", "g"}) {
    VDesignObject* w = find("m", {wire});
    ASSERT_NE(objectCast<VNetDecl>(w), nullptr) << wire;
    EXPECT_EQ(w->getNetType(), NET_WIRE);
  }
  // The named port is bound to its own name.
  EXPECT_EQ(find("m", {"f"}), ports[5]);
}

// Module and gate instances, their names, connections and strengths.
class InstanceActionTest : public ActionTest {};

TEST_F(InstanceActionTest, GatesGetTheirTypesNamesAndStrengths) {
  EXPECT_EQ(build("module m (y, a, b);\n  output [3:0] y;\n  input a, b;\n"
                  "  and g1 (y[0], a, b), g2 (y[1], a, b);\n  nor (strong0, pull1) #2 (y[2], a, b), (y[3], a, b);\n"
                  "  pullup (strong1) (a);\nendmodule\nmodule n;\n  wire w;\n  buf (w, w);\nendmodule\n"),
            "");
  const std::vector<VDesignObject*> gates = ofKind(unit("m"), KIND_GATE_INSTANCE);
  ASSERT_EQ(gates.size(), 5u);
  struct {
    // Unnamed gates are numbered in source order. The named g1 and g2 use up no number, so the
    // first nor is $instance0 and the pullup $instance2.
    const char* name;
    int type;
  } expected[] = {{"g1", GATE_AND},
                  {"g2", GATE_AND},
                  {"$instance0", GATE_NOR},
                  {"$instance1", GATE_NOR},
                  {"$instance2", GATE_PULLUP}};
  for (size_t i = 0; i < gates.size(); ++i) {
    EXPECT_STREQ(gates[i]->getName(), expected[i].name) << i;
    EXPECT_EQ(gates[i]->getGateType(), expected[i].type) << i;
  }
  ASSERT_NE(gates[2]->getDriveStrength(), nullptr);
  // Strengths for 0 are stored as negative numbers and those for 1 as positive ones: strong0 gives
  // -7 here, and strong1 on the pullup gives 7.
  EXPECT_EQ(gates[2]->getDriveStrength()->getZeroStrength(), -7);
  EXPECT_EQ(gates[2]->getDriveStrength()->getOneStrength(), 6);
  // Both gates of one statement point at the same strength object, so a change made through one
  // shows in the other.
  EXPECT_EQ(gates[3]->getDriveStrength(), gates[2]->getDriveStrength());
  // The gate's #2 is stored in the parameter list, as #(1, 2) is for a module instance.
  ASSERT_NE(gates[2]->getParameters(), nullptr);
  EXPECT_EQ(gates[2]->getParameters()->count, 1);
  EXPECT_EQ(gates[4]->getDriveStrength()->getOneStrength(), 7);
  EXPECT_EQ(gates[0]->getExprs()->count, 3);
  // Every module counts its unnamed gates from 0.
  EXPECT_STREQ(ofKind(unit("n"), KIND_GATE_INSTANCE)[0]->getName(), "$instance0");
}

TEST_F(InstanceActionTest, ModuleInstancesAndTheirConnections) {
  EXPECT_EQ(build("module m;\n  wire a, b, c;\n  child #(1, 2) u1 (a, , c), u2 ();\n  child u3 (.x(a), .y(), .z());\n"
                  "  child (weak0, highz1) u4 (a);\n  child #3 (a);\nendmodule\n"),
            "");
  const std::vector<VDesignObject*> instances = ofKind(unit("m"), KIND_MODULE_INSTANCE);
  ASSERT_EQ(instances.size(), 5u);
  VDesignObject* u1 = instances[0];
  EXPECT_STREQ(u1->getName(), "u1");
  EXPECT_STREQ(u1->getViewName(), "child");
  ASSERT_EQ(u1->getConnections()->count, 3);
  // A skipped position stays in the list as null, so c keeps index 2 and still meets the third
  // port.
  EXPECT_EQ(u1->getConnections()->items[1], nullptr);
  EXPECT_EQ(u1->getConnections()->items[0]->getExpr()->getName(), std::string("a"));
  ASSERT_EQ(u1->getParameters()->count, 2);
  // Instances in one statement share a single parameter list.
  EXPECT_EQ(instances[1]->getParameters(), u1->getParameters());
  // Empty parentheses give an empty list, not a null one.
  EXPECT_EQ(instances[1]->getConnections()->count, 0);
  VObjectList* named = instances[2]->getConnections();
  ASSERT_EQ(named->count, 3);
  const char* ports[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(named->items[i]->getName(), ports[i]);
  EXPECT_NE(named->items[0]->getExpr(), nullptr);
  // A named connection with nothing in it still has an entry carrying the port name; its
  // expression alone is null.
  EXPECT_EQ(named->items[1]->getExpr(), nullptr);
  EXPECT_EQ(named->items[2]->getExpr(), nullptr);
  EXPECT_EQ(instances[2]->getParameters(), nullptr);
  EXPECT_EQ(instances[3]->getDriveStrength()->getZeroStrength(), -4);
  EXPECT_EQ(instances[3]->getDriveStrength()->getOneStrength(), 1);
  // Unlike an unnamed gate, an unnamed module instance gets no generated name, so code reading it
  // has to expect null.
  EXPECT_EQ(instances[4]->getName(), nullptr);
  ASSERT_NE(instances[4]->getParameters(), nullptr);
  EXPECT_EQ(instances[4]->getParameters()->items[0]->kind(), KIND_DECIMAL_NUMBER);
}

TEST_F(InstanceActionTest, InstanceMessages) {
  EXPECT_EQ(build("module m;\n  wire w;\n  child u1 (), u1 ();\n  child w ();\n  child u2 (.x(fresh), .y(fresh));\n"
                  "  and (out, in1, in2);\nendmodule\n"),
            "(E358)  t.v, line   3: Symbol already defined: u1\n"
            "(E358)  t.v, line   4: Symbol already defined: w\n"
            "(W154)  t.v, line   5: * Implicit wire declaration: fresh\n");
  // Of the four instances written, u1 and u2 remain; the second u1 and the one named w clash and
  // are dropped. The net fresh is used twice but warned about once, since its first use declares
  // it. The undeclared gate terminals become nets without a warning.
  EXPECT_EQ(ofKind(unit("m"), KIND_MODULE_INSTANCE).size(), 2u);
  for (const char* wire : {"fresh", "out", "in1", "in2"}) EXPECT_TRUE(objectCast<VNetDecl>(find("m", {wire}))) << wire;
}

TEST_F(InstanceActionTest, InstantiatedNamesAreWanted) {
  EXPECT_EQ(build("module early;\nendmodule\nmodule m;\n  early e1 ();\n  late l1 ();\n  late l2 ();\n"
                  "  never n1 ();\nendmodule\n"),
            "");
  std::vector<std::string> wanted;
  for (const char* n : run().design().getWantedModules()) wanted.push_back(n);
  // The name late is listed once for its two instances, and early is listed even though its module
  // was already defined when it was instantiated.
  EXPECT_EQ(wanted, (std::vector<std::string>{"early", "late", "never"}));
  // This build adds to the same run, with no reset in between. Defining late takes it off the
  // wanted list, while early stays because its definition came before the request.
  EXPECT_EQ(build("module late;\nendmodule\n", "u.v"), "");
  wanted.clear();
  for (const char* n : run().design().getWantedModules()) wanted.push_back(n);
  EXPECT_EQ(wanted, (std::vector<std::string>{"early", "never"}));
  EXPECT_EQ(run().design().getNewModules(), 1);
}

}  // namespace
