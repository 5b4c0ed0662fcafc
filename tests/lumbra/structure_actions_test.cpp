// The actions that build descriptions, declarations, instances, gates and
// continuous assignments: read from Verilog through the table-driven reader,
// and called directly where a case needs an exact operand.
#include <cstring>
#include <map>

#include "LUMBRA/access.h"
#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/lr_engine.h"
#include "LUMBRA/parse_tables.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

using lumbra::ActionState;
namespace actions = lumbra::actions;

// Takes the scope first, unlike the access function. The search climbs to enclosing scopes, so a
// result does not prove that the object belongs to the given scope; tests where that matters also
// compare it with the outer object or check its parent.
VObject* named(VObject* scope, const char* name) { return vpi_handle_by_name(name, scope); }

// Adds whole runs to read(): compile() lets the front end go through its own source files and
// libraries, where read() hands a single text, a.v, to the fixture's table parser.
class StructureActionsTest : public LibraryReaderTest {
protected:
  // Options, reader and compilation as a run does them; what was printed.
  std::string compile(const Lines& args) {
    // The front end is built before the capture starts, so what its option processing prints is
    // not in the result. Unlike read(), this does not put the fixture's own parser back after
    // setUpReader().
    CFrontEnd& driver = frontEnd(args);
    testing::internal::CaptureStdout();
    driver.setUpReader();
    driver.compileDesign();
    return messages(testing::internal::GetCapturedStdout());
  }
};

// A state of its own for the actions called directly, placed at a line the
// test moves.
int place = 1;
// The functions capture nothing and read place when they are called, so a test that moves place
// changes the line used by later actions on a state made earlier.
ActionState directState() {
  ActionState s;
  s.fileOf = []() { return "d.v"; };
  s.lineOf = []() { return place; };
  return s;
}

}  // namespace

TEST_F(StructureActionsTest, AModuleCarriesItsHeaderAndTheRunsSettings) {
  EXPECT_EQ(read("`celldefine\n\nmodule m;\nendmodule\n`endcelldefine\nmodule n; endmodule\n", {"+delay_mode_unit"}),
            "");
  VObject* m = definition("m");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(vpi_get(vpiType, m), vpiModule);
  EXPECT_EQ(str(vpiDefName, m), "m");
  EXPECT_EQ(str(vpiFile, m), "a.v");
  EXPECT_EQ(str(vpiDefFile, m), "a.v");
  EXPECT_EQ(vpi_get(vpiLineNo, m), 3);
  EXPECT_EQ(vpi_get(vpiDefLineNo, m), 3);
  EXPECT_EQ(vpi_get(vpiCellInstance, m), 1);
  EXPECT_EQ(vpi_get(vpiCellInstance, definition("n")), 0);
  EXPECT_EQ(vpi_get(vpiDefDelayMode, m), 4);
  EXPECT_EQ(vpi_get(vpiTopModule, m), 1);
  EXPECT_EQ(vpi_handle(vpiParent, m), nullptr);
  EXPECT_EQ(frontEnd_->definedModules(), (Lines{"m", "n"}));
  EXPECT_EQ(lumbra::tableActionState().currentScope, nullptr) << "closed with its description";
  // The path mode becomes the distributed one once the module is complete.
  read("module p; endmodule\n", {"+delay_mode_path"});
  // The second read builds a new front end but adds to the same design, so p joins m and n. Its
  // mode is read after endmodule, when the change has been made.
  EXPECT_EQ(vpi_get(vpiDefDelayMode, definition("p")), 3);
}

TEST_F(StructureActionsTest, ASecondDefinitionOfANameIsReportedAndLeftOut) {
  EXPECT_EQ(read("module a;\nendmodule\n\nmodule a;\nendmodule\nprimitive a(q, i); output q; input i;\n"
                 "table 0 : 1 ; endtable\nendprimitive\n"),
            "error: \"a.v\", line 4: Multiply defined library module: a\n"
            "error: \"a.v\", line 1: Primitive/Module also defined here\n"
            "error: \"a.v\", line 6: Multiply defined library primitive: a\n"
            "error: \"a.v\", line 1: Primitive/Module also defined here\n");
  // The "also defined here" lines count as errors too: two rejected definitions with two lines
  // each make 4.
  EXPECT_EQ(frontEnd_->errorCount(), 4);
  ASSERT_EQ(all(vpiModule, nullptr).size(), 1u);
  EXPECT_EQ(vpi_get(vpiLineNo, definition("a")), 1) << "the first stays";
  // The front end's list records each definition it meets, rejected ones included, so it has three
  // entries where the design holds one module. It cannot serve as a count of the design's
  // definitions.
  EXPECT_EQ(frontEnd_->definedModules(), (Lines{"a", "a", "a"}));
}

TEST_F(StructureActionsTest, LibraryModulesAreCellsAndTheirRedefinitionsWarnings) {
  // Both names instantiated here are missing from top.v, so they have to come from lib.v. That
  // file defines cell twice, and the second definition is what raises the messages.
  write("top.v", "module top;\n  cell u1 ();\n  other u2 ();\nendmodule\n");
  write("lib.v", "module cell;\nendmodule\nmodule cell;\nendmodule\nprimitive other(q, i); output q; input i;\n"
                 "table 0 : 1 ; endtable\nendprimitive\n");
  EXPECT_EQ(compile({"top.v", "-v", "lib.v", "+libverbose", "-q"}),
            "  Compiling library module (cell)\n"
            "warning: \"lib.v\", line 3: Multiply defined library module: cell\n"
            "warning: \"lib.v\", line 1: Primitive/Module also defined here\n");
  EXPECT_EQ(frontEnd_->errorCount(), 0);
  // One repeated module gives two warnings, the clash and the place of the first. The same clash
  // in a source file is counted as errors, so where the text came from decides the severity.
  EXPECT_EQ(frontEnd_->warningCount(), 2);
  EXPECT_EQ(vpi_get(vpiCellInstance, definition("cell")), 1);
  EXPECT_EQ(vpi_get(vpiCellInstance, definition("top")), 0);
  EXPECT_EQ(vpi_get(vpiTopModule, definition("top")), 1);
  // An instance of cell in top takes away the mark it got as a candidate top module when it was
  // created. No one instantiates top, so it keeps the mark.
  EXPECT_EQ(vpi_get(vpiTopModule, definition("cell")), 0);
  // Both wanted names have been found in the library by now, so none is left waiting. When
  // instances are read without any definitions, as in a later test, the names stay in this list.
  EXPECT_TRUE(frontEnd_->referencedModules().empty());
  // +nolibcell leaves library modules plain.
  setCurrentDesign(new VDesign);
  write("top.v", "module top2;\n  cell2 u1 ();\nendmodule\n");
  write("lib.v", "module cell2;\nendmodule\n");
  EXPECT_EQ(compile({"top.v", "-v", "lib.v", "+nolibcell", "-q"}), "");
  EXPECT_EQ(vpi_get(vpiCellInstance, definition("cell2")), 0);
}

TEST_F(StructureActionsTest, DeclarationsTakeTheirKeywordsAndStartAfresh) {
  EXPECT_EQ(read("module m;\n  wire w;\n  trireg (small) t;\n  trireg t2;\n  wand x;\n  wor o;\n  tri0 z0;\n"
                 "  tri1 z1;\n  triand ta;\n  trior to;\n  supply0 s0;\n  supply1 s1;\n  tri t3;\n  reg r;\n"
                 "  integer i;\n  time tm;\n  real rl;\n  event e;\nendmodule\n"),
            "");
  VObject* m = definition("m");
  // Each declaration stands on a line of its own, so the line column also shows that no object
  // took its neighbour's place. The order of the rows matters: t2 follows a trireg with (small)
  // and must read 16, not the 2 of t.
  struct Case {
    const char* name;
    int type;
    int netType;
    int charge;
    int line;
  } cases[] = {
      {"w", vpiNet, 1, 16, 2},        {"t", vpiNet, 7, 2, 3},           {"t2", vpiNet, 7, 16, 4},
      {"x", vpiNet, 2, 16, 5},        {"o", vpiNet, 3, 16, 6},          {"z0", vpiNet, 5, 16, 7},
      {"z1", vpiNet, 6, 16, 8},       {"ta", vpiNet, 8, 16, 9},         {"to", vpiNet, 9, 16, 10},
      {"s0", vpiNet, 11, 16, 11},     {"s1", vpiNet, 10, 16, 12},       {"t3", vpiNet, 1, 16, 13},
      {"r", vpiReg, 7, 16, 14},       {"i", vpiIntegerVar, 7, 16, 15},  {"tm", vpiTimeVar, 7, 16, 16},
      {"rl", vpiRealVar, 7, 16, 17},  {"e", vpiNamedEvent, 7, 16, 18},
  };
  // The register, the variables and the event read 7 as net type, like a trireg. The tri declared
  // just before them reads 1, so the 7 is not left over from it. The two words tri and wire give
  // the same type, 1.
  for (const Case& c : cases) {
    VObject* object = named(m, c.name);
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_EQ(vpi_get(vpiType, object), c.type) << c.name;
    EXPECT_EQ(vpi_get(vpiNetType, object), c.netType) << c.name;
    EXPECT_EQ(vpi_get(vpiChargeStrength, object), c.charge) << c.name;
    EXPECT_EQ(vpi_get(vpiLineNo, object), c.line) << c.name;
    EXPECT_EQ(vpi_handle(vpiParent, object), m) << c.name;
    EXPECT_EQ(vpi_get(vpiImplicitDecl, object), 0) << c.name;
  }
  EXPECT_EQ(all(vpiNet, m).size(), 12u);
}

TEST_F(StructureActionsTest, ANameDeclaredTwiceInOneScopeIsReportedAtBothPlaces) {
  // The clash goes by name, whatever the kinds are: integer w is refused because of the wire w.
  // The register r in the task is not reported, since its scope is the task and the module's r
  // lies outside it.
  EXPECT_EQ(read("module m;\n  reg r;\n  wire w;\n  reg r;\n  integer w;\n  parameter P = 1,\n    P = 2;\n"
                 "  task t;\n    reg r;\n    reg q;\n    reg q;\n    begin end\n  endtask\nendmodule\n"),
            "error: \"a.v\", line 4: Symbol already defined: r\n"
            "error: \"a.v\", line 2: Also defined here\n"
            "error: \"a.v\", line 5: Symbol already defined: w\n"
            "error: \"a.v\", line 3: Also defined here\n"
            "error: \"a.v\", line 7: Symbol already defined: P\n"
            "error: \"a.v\", line 6: Also defined here\n"
            "error: \"a.v\", line 11: Symbol already defined: q\n"
            "error: \"a.v\", line 10: Also defined here\n");
  VObject* m = definition("m");
  ASSERT_NE(m, nullptr);
  // The first of each name is unchanged; the rejected parameter is not in
  // the module, and the stack stayed whole: the module was completed.
  EXPECT_EQ(vpi_get(vpiType, named(m, "w")), vpiNet);
  // Two reg r statements stand in the module and one register remains. The relation does not go
  // into the task, whose r and q are not counted.
  EXPECT_EQ(all(vpiReg, m).size(), 1u);
  ASSERT_EQ(all(vpiParameter, m).size(), 1u);
  EXPECT_EQ(vpi_get(vpiLineNo, all(vpiParameter, m)[0]), 6);
  // A rejected name still takes part in the reductions that follow it. An operand left on the
  // stack here would shift those that later actions take.
  EXPECT_EQ(lumbra::tableOperandStack().size(), 0u);
  // The task's own r is a register of its own, without a message.
  VObject* t = named(m, "t");
  ASSERT_NE(t, nullptr);
  VObject* r = named(t, "r");
  EXPECT_NE(r, named(m, "r"));
  EXPECT_EQ(vpi_handle(vpiParent, r), t);
}

TEST_F(StructureActionsTest, IoDeclarationsOfAModuleMakeNetsAndRecordTheirDirection) {
  EXPECT_EQ(read("module m;\n  input a;\n  output b, c;\n  inout d;\nendmodule\n"), "");
  VObject* m = definition("m");
  std::vector<VObject*> ios = all(vpiIODecl, m);
  ASSERT_EQ(ios.size(), 4u);
  // The directions read 1 for input, 2 for output and 3 for inout. One output statement with two
  // names gives two objects, b and c, both with direction 2.
  const char* names[] = {"a", "b", "c", "d"};
  int directions[] = {1, 2, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(str(vpiName, ios[i]), names[i]);
    EXPECT_EQ(vpi_get(vpiDirection, ios[i]), directions[i]);
    EXPECT_EQ(vpi_handle(vpiParent, ios[i]), m);
    VObject* net = vpi_handle(vpiExpr, ios[i]);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net, named(m, names[i]));
    EXPECT_EQ(vpi_get(vpiType, net), vpiNet);
    // The net exists only because of the direction statement, so it is marked implicit. That mark
    // is what lets a later wire or reg statement complete the same object instead of being
    // reported as a second declaration.
    EXPECT_EQ(vpi_get(vpiImplicitDecl, net), 1);
    EXPECT_EQ(vpi_get(vpiNetType, net), 1);
  }
  // Under another default net type the nets take it.
  read("`default_nettype tri1\nmodule m2;\n  input a;\nendmodule\n`default_nettype wire\n");
  // The text sets the default back to wire at its end, because the directive stays in force for
  // whatever is read after it. Inside m2 the default was tri1, type 6, and the implicit net takes
  // that.
  EXPECT_EQ(vpi_get(vpiNetType, named(definition("m2"), "a")), 6);
  EXPECT_EQ(definition("m2")->getDefNetType(), 6) << "vpi_get reads the map for this code";
}

TEST_F(StructureActionsTest, TasksAndFunctionsAreScopesWithTheirArgumentsAndResult) {
  EXPECT_EQ(read("module m;\n  task t;\n    input a;\n    output b;\n    reg r;\n    begin end\n  endtask\n"
                 "  function f;\n    input x;\n    begin end\n  endfunction\n"
                 "  function integer fi;\n    input x;\n    begin end\n  endfunction\n"
                 "  function real fr;\n    input x;\n    begin end\n  endfunction\n"
                 "  function realtime frt;\n    input x;\n    begin end\n  endfunction\n"
                 "  reg after;\nendmodule\n"),
            "");
  VObject* m = definition("m");
  VObject* t = named(m, "t");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(vpi_get(vpiType, t), vpiTask);
  EXPECT_EQ(vpi_handle(vpiParent, t), m);
  EXPECT_EQ(vpi_get(vpiLineNo, t), 2);
  std::vector<VObject*> ios = all(vpiIODecl, t);
  ASSERT_EQ(ios.size(), 2u);
  VObject* a = vpi_handle(vpiExpr, ios[0]);
  // An argument of a task becomes an implicit register, where the same statement in a module makes
  // a net.
  EXPECT_EQ(vpi_get(vpiType, a), vpiReg);
  EXPECT_EQ(vpi_get(vpiImplicitDecl, a), 1);
  EXPECT_EQ(vpi_handle(vpiParent, a), t);
  EXPECT_EQ(named(t, "a"), a);
  EXPECT_EQ(vpi_get(vpiDirection, ios[1]), 2);
  EXPECT_EQ(vpi_handle(vpiParent, named(t, "r")), t);
  // A function without a type in its header returns a register. The keywords real and realtime
  // give the same type of result, so the two cannot be told apart by it afterwards.
  struct Case {
    const char* function;
    int resultType;
  } cases[] = {{"f", vpiReg}, {"fi", vpiIntegerVar}, {"fr", vpiRealVar}, {"frt", vpiRealVar}};
  for (const Case& c : cases) {
    VObject* f = named(m, c.function);
    ASSERT_NE(f, nullptr) << c.function;
    EXPECT_EQ(vpi_get(vpiType, f), vpiFunction);
    VObject* result = named(f, c.function);
    ASSERT_NE(result, nullptr) << c.function;
    // The search climbs from the function to the module, so with no result variable inside f the
    // name would find the function itself. This check is what shows that a variable was made.
    EXPECT_NE(result, f);
    EXPECT_EQ(vpi_get(vpiType, result), c.resultType) << c.function;
  }
  // The scopes close: a declaration after them belongs to the module.
  EXPECT_EQ(vpi_handle(vpiParent, named(m, "after")), m);
  // The five are the task and the four functions. The register declared after them is no scope and
  // does not appear.
  EXPECT_EQ(all(vpiInternalScope, m).size(), 5u);
}

TEST_F(StructureActionsTest, WordMemoriesHaveTheWidthOfTheirType) {
  EXPECT_EQ(read("module m;\n  integer im [0:3];\n  time tm [0:1];\nendmodule\n"), "");
  VObject* m = definition("m");
  // The left bound is the width less one: 31 down to 0 gives the 32 bits of an integer, 63 down to
  // 0 the 64 of a time.
  struct Case {
    const char* name;
    const char* left;
  } cases[] = {{"im", "31"}, {"tm", "63"}};
  for (const Case& c : cases) {
    VObject* memory = named(m, c.name);
    ASSERT_NE(memory, nullptr) << c.name;
    EXPECT_EQ(vpi_get(vpiType, memory), vpiMemory);
    std::vector<VObject*> words = all(vpiMemoryWord, memory);
    // The memory lists a single word object with index 0, although [0:3] declares four words. The
    // bounds of the word are the element's bits, not the memory's addresses.
    ASSERT_EQ(words.size(), 1u);
    VObject* word = words[0];
    EXPECT_EQ(str(vpiName, word), c.name);
    EXPECT_EQ(vpi_handle(vpiParent, word), memory);
    EXPECT_EQ(valueText(vpi_handle(vpiLeftRange, word)), c.left);
    EXPECT_EQ(valueText(vpi_handle(vpiRightRange, word)), "0");
    EXPECT_EQ(valueText(vpi_handle(vpiIndex, word)), "0");
    EXPECT_EQ(vpi_get(vpiConstType, vpi_handle(vpiLeftRange, word)), vpiDecConst);
    // This is the width of the constant that states the bound. It is 32 for the time memory as
    // well, whose bound has the value 63.
    EXPECT_EQ(vpi_get(vpiSize, vpi_handle(vpiLeftRange, word)), 32);
  }
  // The next declaration starts without the word range.
  read("module m2;\n  integer im [0:3];\n  reg r;\nendmodule\n");
  EXPECT_EQ(vpi_handle(vpiLeftRange, named(definition("m2"), "r")), nullptr);
}

TEST_F(StructureActionsTest, PrimitiveTablesKeepEachRowAsText) {
  EXPECT_EQ(read("primitive c(q, a, b);\n  output q; input a, b;\n  table\n    0 1 : 1 ;\n    x ? : x ;\n"
                 "  endtable\nendprimitive\n"
                 "primitive s(q, c, d);\n  output q; reg q; input c, d;\n  table\n    (01) 0 : ? : 1 ;\n"
                 "    r b : 0 : - ;\n    * 1 : 1 : 0 ;\n    f 0 : x : 1 ;\n    p 0 : 1 : 1 ;\n    n x : 1 : 1 ;\n"
                 "  endtable\nendprimitive\n"),
            "");
  VObject* c = definition("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(vpi_get(vpiType, c), vpiUdpDefn);
  EXPECT_EQ(vpi_get(vpiPrimType, c), 28);
  EXPECT_EQ(str(vpiDefName, c), "c");
  EXPECT_EQ(all(vpiPort, c).size(), 3u);
  std::vector<VObject*> rows = all(vpiTableEntry, c);
  ASSERT_EQ(rows.size(), 2u);
  // Each input takes five columns with its symbol in the middle, then ": " and the output: 5 + 5 +
  // 2 + 1 = 13 characters.
  EXPECT_EQ(valueText(rows[0]), "  0    1  : 1");
  EXPECT_EQ(valueText(rows[1]), "  x    ?  : x");
  // The size counts the fields of the row: two inputs and the output make 3. The sequential rows
  // further down have the current state as well and give 4.
  EXPECT_EQ(vpi_get(vpiSize, rows[0]), 3);
  VObject* s = definition("s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(vpi_get(vpiPrimType, s), 27);
  rows = all(vpiTableEntry, s);
  ASSERT_EQ(rows.size(), 6u);
  const char* texts[] = {"(01)   0   :  ?  : 1", "  r    b   :  0  : -", "  *    1   :  1  : 0",
                         "  f    0   :  x  : 1", "  p    0   :  1  : 1", "  n    x   :  1  : 1"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(valueText(rows[i]), texts[i]);
    EXPECT_EQ(vpi_get(vpiSize, rows[i]), 4);
  }
  // In a sequential row the state stands between the inputs and the output: 5 + 5 for the inputs,
  // 2 for " :", 5 for the state, 2 for ": " and 1 for the output make 20. An edge such as (01)
  // fits in its five columns.
  EXPECT_EQ(valueText(rows[0]).size(), 20u);
}

TEST_F(StructureActionsTest, GatesTakeTheStatementsTypeStrengthsAndDelay) {
  EXPECT_EQ(read("module m;\n  and #(3) a1 (o, i1, i2), a2 (p, i3, i4);\n  bufif1 (strong0, pull1) b1 (o, i, e);\n"
                 "  buf (o, i);\n  nmos (weak0, supply1) (o, i, e);\n  pullup (highz1) (o);\n"
                 "  rtranif1 (o, i, e);\nendmodule\n"),
            "");
  std::vector<VObject*> gates = all(vpiPrimitive, definition("m"));
  ASSERT_EQ(gates.size(), 7u);
  // The rows follow the order of the gates in the text. The buf after the bufif1 with strengths
  // reads 0 and 0 again, and the gates after the and statement have no delay, so nothing carries
  // over from one statement to the next.
  struct Case {
    const char* name;
    int type;
    int strength0;
    int strength1;
    std::size_t terminals;
    bool delayed;
  } cases[] = {
      {"a1", 1, 0, 0, 3, true},       {"a2", 1, 0, 0, 3, true},      {"b1", 10, 64, 32, 3, false},
      {"(null)", 7, 0, 0, 2, false},  {"(null)", 13, 8, 128, 3, false}, {"(null)", 25, 0, 1, 1, false},
      {"(null)", 21, 0, 0, 3, false},
  };
  for (std::size_t g = 0; g < gates.size(); ++g) {
    const Case& c = cases[g];
    EXPECT_EQ(vpi_get(vpiType, gates[g]), vpiGate);
    EXPECT_EQ(str(vpiName, gates[g]), c.name) << g;
    EXPECT_EQ(vpi_get(vpiPrimType, gates[g]), c.type) << g;
    // The strengths read 64 for strong, 32 for pull, 8 for weak, 128 for supply and 1 for highz,
    // each on the side its keyword names. In nmos (weak0, supply1) that is 8 on the 0 side and 128
    // on the 1 side, and a side not named stays 0.
    EXPECT_EQ(vpi_get(vpiStrength0, gates[g]), c.strength0) << g;
    EXPECT_EQ(vpi_get(vpiStrength1, gates[g]), c.strength1) << g;
    EXPECT_EQ(vpi_handle(vpiDelay, gates[g]) != nullptr, c.delayed) << g;
    std::vector<VObject*> terms = all(vpiPrimTerm, gates[g]);
    ASSERT_EQ(terms.size(), c.terminals) << g;
    // The index counts from 0 within each gate, in the order of the connections, and starts again
    // for the next gate of the same statement.
    for (std::size_t t = 0; t < terms.size(); ++t) EXPECT_EQ(vpi_get(vpiTermIndex, terms[t]), static_cast<int>(t));
  }
  EXPECT_EQ(vpi_get(vpiLineNo, gates[2]), 3);
  VObject* delay = vpi_handle(vpiDelay, gates[0]);
  EXPECT_EQ(delay, vpi_handle(vpiDelay, gates[1])) << "one delay for the statement";
  EXPECT_EQ(vpi_get(vpiType, delay), vpiOperation);
  // The delay is a list operation even for the single value in #(3), so code that uses it has one
  // shape to handle and finds the value among the operands.
  EXPECT_EQ(vpi_get(vpiOpType, delay), vpiListOp);
  // The value -1 stands for no gate type. It is back once a gate statement ends, so the last type,
  // 21, cannot leak into a later statement.
  EXPECT_EQ(lumbra::tableActionState().gateType, -1);
}

TEST_F(StructureActionsTest, InstancesNameTheirDefinitionAndNumberEveryConnection) {
  EXPECT_EQ(read("module m;\n  sub u1 (.a(x), .b());\n  sub #(4, 8) u2 (x);\n  cell (strong0, weak1) u3 (, x, );\n"
                 "  sub (x), u5 ();\nendmodule\n"),
            "");
  std::vector<VObject*> instances = all(vpiPrimitive, definition("m"));
  ASSERT_EQ(instances.size(), 5u);
  // Empty places still count: (, x, ) gives u3 three connections. Empty brackets alone, as for u5,
  // give none. Names come from the .a(x) form alone, so a connection made by position has no name.
  struct Case {
    const char* name;
    const char* defName;
    int strength0;
    int strength1;
    bool delayed;
    std::vector<std::string> terminalNames;
  } cases[] = {
      {"u1", "sub", 0, 0, false, {"a", "b"}},
      {"u2", "sub", 0, 0, true, {"(null)"}},
      {"u3", "cell", 64, 8, false, {"(null)", "(null)", "(null)"}},
      {"(null)", "sub", 0, 0, false, {"(null)"}},
      {"u5", "sub", 0, 0, false, {}},
  };
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(vpi_get(vpiType, instances[i]), vpiUdp) << i;
    EXPECT_EQ(str(vpiName, instances[i]), c.name) << i;
    EXPECT_EQ(str(vpiDefName, instances[i]), c.defName) << i;
    EXPECT_EQ(vpi_get(vpiStrength0, instances[i]), c.strength0) << i;
    EXPECT_EQ(vpi_get(vpiStrength1, instances[i]), c.strength1) << i;
    // The values in #(4, 8) are kept under vpiDelay, whatever they turn out to mean once the
    // definition is known. Only u2 has them, so the list does not pass to the instances after it.
    EXPECT_EQ(vpi_handle(vpiDelay, instances[i]) != nullptr, c.delayed) << i;
    std::vector<VObject*> terms = all(vpiPrimTerm, instances[i]);
    ASSERT_EQ(terms.size(), c.terminalNames.size()) << i;
    for (std::size_t t = 0; t < terms.size(); ++t) {
      EXPECT_EQ(str(vpiName, terms[t]), c.terminalNames[t]) << i;
      EXPECT_EQ(vpi_get(vpiTermIndex, terms[t]), static_cast<int>(t)) << i;
    }
  }
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiDelay, instances[1])), vpiListOp);
  // The form .b() makes a connection with a name and an index but no expression, so users of a
  // connection have to expect null here.
  EXPECT_EQ(vpi_handle(vpiExpr, all(vpiPrimTerm, instances[0])[1]), nullptr);
  // Each instantiated name is wanted once.
  EXPECT_EQ(frontEnd_->referencedModules(), (Lines{"sub", "cell"}));
}

TEST_F(StructureActionsTest, ContinuousAssignmentsCarryTheStatementsStrengthsAndDelay) {
  EXPECT_EQ(read("module m;\n  wire a, b, c, d, e, f, x;\n  assign (strong0, weak1) #(2) a = b, c = d;\n"
                 "  assign e = f;\n  wire #(1) w = x;\n  wire v;\nendmodule\n"),
            "");
  VObject* m = definition("m");
  std::vector<VObject*> assigns = all(vpiContAssign, m);
  // Three come from the assign statements, two of them from one statement, and the fourth from the
  // wire declared with a value. They are listed in the order of the text.
  ASSERT_EQ(assigns.size(), 4u);
  EXPECT_EQ(vpi_get(vpiStrength0, assigns[0]), 64);
  EXPECT_EQ(vpi_get(vpiStrength1, assigns[0]), 8);
  EXPECT_EQ(vpi_get(vpiStrength0, assigns[1]), 64);
  VObject* delay = vpi_handle(vpiDelay, assigns[0]);
  ASSERT_NE(delay, nullptr);
  // Both assignments of the statement point at the same delay object, so a change made through one
  // is seen through the other.
  EXPECT_EQ(vpi_handle(vpiDelay, assigns[1]), delay);
  // The second assign statement names neither strength nor delay and must read as unset, not with
  // the 64, 8 and delay of the statement before it.
  EXPECT_EQ(vpi_get(vpiStrength0, assigns[2]), 0);
  EXPECT_EQ(vpi_handle(vpiDelay, assigns[2]), nullptr);
  EXPECT_EQ(vpi_get(vpiNetDeclAssign, assigns[0]), 0);
  // The net declared with an assignment gives the assignment its delay.
  VObject* w = named(m, "w");
  EXPECT_EQ(vpi_handle(vpiLhs, assigns[3]), w);
  EXPECT_EQ(vpi_get(vpiNetDeclAssign, assigns[3]), 1);
  EXPECT_NE(vpi_handle(vpiDelay, assigns[3]), nullptr);
  // The delay moves to the assignment and does not stay on the net. If both held it, the one #(1)
  // in the text would be found twice.
  EXPECT_EQ(vpi_handle(vpiDelay, w), nullptr);
  EXPECT_EQ(vpi_get(vpiNetDeclAssign, w), 1);
  // The wire after w has no assignment, so neither the mark nor the delay may reach it from the
  // declaration before.
  EXPECT_EQ(vpi_get(vpiNetDeclAssign, named(m, "v")), 0);
  EXPECT_EQ(vpi_handle(vpiDelay, named(m, "v")), nullptr);
}

TEST_F(StructureActionsTest, PortsAreNumberedAndRenamedOnesNamed) {
  // An empty renamed port keeps its name, and the next port does not get it.
  EXPECT_EQ(read("module m(.y(), , .x(b), a);\nendmodule\nmodule n(.z(), );\nendmodule\n"), "");
  std::vector<VObject*> ports = all(vpiPort, definition("m"));
  ASSERT_EQ(ports.size(), 4u);
  // The empty string for the last port means that its name is not checked; the loop skips it. The
  // text "(null)" is what str() gives for a port without a name.
  const char* names[] = {"y", "(null)", "x", ""};
  int explicitNames[] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(vpi_get(vpiPortIndex, ports[i]), i);
    if (*names[i]) {
      EXPECT_EQ(str(vpiName, ports[i]), names[i]) << i;
    }
    EXPECT_EQ(vpi_get(vpiExplicitName, ports[i]), explicitNames[i]) << i;
  }
  ports = all(vpiPort, definition("n"));
  // The comma after .z() opens a second, empty port. It is the case where a kept name would show:
  // the port must come out unnamed, and the state must hold no name when the header is done.
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(str(vpiName, ports[0]), "z");
  EXPECT_EQ(str(vpiName, ports[1]), "(null)");
  EXPECT_EQ(lumbra::tableActionState().renamedPortName, nullptr);
}

// Called directly: the objects that hang on expressions and names that the
// reader does not make yet.

class DirectActionsTest : public StructureActionsTest {
protected:
  void SetUp() override {
    StructureActionsTest::SetUp();
    frontEnd();
    place = 1;
    s = directState();
    module = actions::_nameofmodule(s, "m");
  }
  // Builds the net that a mere mention of an undeclared name stands for. The implicit mark lets
  // the declaration actions take the net over, and the entry in the module lets them find it by
  // name.
  VObject* implicitNet(const char* name) {
    VObject* net = vpi_create(vpiNet);
    vpi_put_str(vpiName, net, name);
    vpi_put_int(vpiImplicitDecl, net, 1);
    vpi_put_handle(vpiParent, net, module);
    vpi_add_handle(vpiNet, module, net);
    return net;
  }
  // Ends the capture that the test started with CaptureStdout(), so each call needs a start of its
  // own before it, and messages printed after it are not collected.
  std::string output() { return testing::internal::GetCapturedStdout(); }
  ActionState s;
  VObject* module = nullptr;
};

TEST_F(DirectActionsTest, AnImplicitNetIsCompletedInPlaceByItsDeclarations) {
  // module m(a); input a; wire [3:0] a;
  VObject* a = implicitNet("a");
  // The port takes its name from the net it connects to. The two are linked both ways, which is
  // how a direction given later for the net reaches the port.
  actions::_port(s, module, a);
  VObject* port = all(vpiPort, module)[0];
  EXPECT_EQ(str(vpiName, port), "a");
  EXPECT_EQ(all(vpiPort, a), std::vector<VObject*>{port});
  EXPECT_EQ(vpi_handle(vpiLowConn, port), a);
  place = 2;
  testing::internal::CaptureStdout();
  // The statement finds the net a and uses it instead of making another. It passes the direction
  // on to the port and moves the net's line from 1 to 2.
  VObject* io = actions::_inputdecl(s, module, "a");
  actions::_vardeclaration(s);
  EXPECT_EQ(vpi_handle(vpiExpr, io), a);
  EXPECT_EQ(vpi_get(vpiDirection, port), 1);
  EXPECT_EQ(vpi_get(vpiLineNo, a), 2);
  place = 3;
  VObject* left = vpi_create(vpiConstant);
  VObject* right = vpi_create(vpiConstant);
  // The keyword and the two bounds have no object yet and wait in the state. The _net call takes
  // them from there, so these calls must come before it.
  actions::_wirekeyword(s);
  actions::_rangelhs(s, left);
  actions::_rangerhs(s, right);
  // The same pointer has to come back: the port made earlier refers to this net, and a new object
  // would leave the port connected to one that has no range.
  EXPECT_EQ(actions::_net(s, module, "a"), a);
  actions::_vardeclaration(s);
  EXPECT_EQ(output(), "") << "no Symbol already defined";
  EXPECT_EQ(vpi_get(vpiNetType, a), 1);
  EXPECT_EQ(vpi_handle(vpiLeftRange, a), left);
  EXPECT_EQ(vpi_handle(vpiRightRange, a), right);
  EXPECT_EQ(vpi_get(vpiLineNo, a), 3);
  EXPECT_EQ(s.currentDeclaration, a);
  // With the mark cleared the net counts as declared, and this is what makes the register
  // statement below a clash.
  EXPECT_EQ(vpi_get(vpiImplicitDecl, a), 0);
  // Now it is declared: a third declaration is one too many.
  place = 4;
  testing::internal::CaptureStdout();
  EXPECT_EQ(actions::_reg(s, module, "a"), nullptr);
  EXPECT_EQ(s.currentDeclaration, a);
  EXPECT_EQ(output(), "error: \"d.v\", line 4: Symbol already defined: a\nerror: \"d.v\", line 3: Also defined here\n");
  EXPECT_EQ(vpi_get(vpiType, a), vpiNet);
  // An implicit net retyped as a register keeps its identity too.
  VObject* q = implicitNet("q");
  actions::_reg(s, module, "q");
  // The type changes on the object itself, so references made to it while it was a net remain
  // good.
  EXPECT_EQ(vpi_get(vpiType, q), vpiReg);
  EXPECT_EQ(named(module, "q"), q);
}

TEST_F(DirectActionsTest, AnInputThatNamesNothingMakesANetAndOutsideAScopeNothing) {
  VObject* io = actions::_outputdecl(s, module, "z");
  VObject* z = vpi_handle(vpiExpr, io);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(vpi_get(vpiImplicitDecl, z), 1);
  EXPECT_EQ(named(module, "z"), z);
  VObject* block = vpi_create(vpiNamedBegin);
  // A named block that is no module, task or function takes no direction statements: the result is
  // null, the same as with no scope at all.
  EXPECT_EQ(actions::_inputdecl(s, block, "k"), nullptr);
  EXPECT_EQ(actions::_inputdecl(s, nullptr, "k"), nullptr);
}

TEST_F(DirectActionsTest, WithoutAScopeADeclarationIsNoClashWithADefinition) {
  // The module must be in the design's list for this case to mean anything: a search for "m" with
  // no scope finds definitions, and such a hit must not be reported as a name already declared.
  actions::_module(s, module);
  ASSERT_EQ(definition("m"), module);
  testing::internal::CaptureStdout();
  EXPECT_EQ(actions::_reg(s, nullptr, "m"), nullptr);
  EXPECT_EQ(s.currentDeclaration, nullptr);
  // Without a scope the register action gives nothing, but the parameter action still hands on an
  // object, so the actions that follow it have an operand. Entering it with a null scope is then
  // passed over without a message.
  VObject* p = actions::_paramassignmentname(s, nullptr, "m");
  EXPECT_NE(p, nullptr);
  actions::_paramassignment(s, nullptr, p);
  EXPECT_EQ(output(), "");
}

TEST_F(DirectActionsTest, TheFunctionHeadersRangeIsTheResultsAlone) {
  VObject* left = vpi_create(vpiConstant);
  VObject* right = vpi_create(vpiConstant);
  // The range comes before the name in a function header, so it waits in the state until
  // _rangefunction gives it to the result variable.
  actions::_rangelhs(s, left);
  actions::_rangerhs(s, right);
  VObject* f = actions::_nameoffunction(s, module, "f");
  EXPECT_EQ(s.currentScope, f);
  actions::_rangefunction(s, f);
  VObject* result = named(f, "f");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(vpi_handle(vpiLeftRange, result), left);
  EXPECT_EQ(vpi_handle(vpiRightRange, result), right);
  // The first argument would be the next to pick up a waiting range. Neither the direction object
  // nor its register has one, so the header's range was used up by the result.
  VObject* io = actions::_inputdecl(s, f, "x");
  EXPECT_EQ(vpi_handle(vpiLeftRange, io), nullptr);
  EXPECT_EQ(vpi_handle(vpiLeftRange, vpi_handle(vpiExpr, io)), nullptr);
  actions::_endfunction(s, module);
  EXPECT_EQ(s.currentScope, module);
}

TEST_F(DirectActionsTest, ParametersOverridesAndNetAssignmentsTakeTheirOperands) {
  VObject* value = vpi_create(vpiConstant);
  // A parameter is made in three steps: the name creates the object, the expression is attached,
  // and only the last step enters it in the module.
  VObject* p = actions::_paramassignmentname(s, module, "P");
  actions::_paramassignmentexpression(s, p, value);
  actions::_paramassignment(s, module, p);
  EXPECT_EQ(named(module, "P"), p);
  EXPECT_EQ(vpi_handle(vpiRhs, p), value);
  EXPECT_EQ(str(vpiFile, p), "d.v");
  // A name already taken: reported, handed on, never entered.
  testing::internal::CaptureStdout();
  place = 5;
  VObject* again = actions::_paramassignmentname(s, module, "P");
  ASSERT_NE(again, nullptr);
  // The refused parameter is a separate object, so what is attached to it later cannot change the
  // value of the first P. The last step then leaves it out of the module.
  EXPECT_NE(again, p);
  actions::_paramassignment(s, module, again);
  EXPECT_EQ(output(),
            "error: \"d.v\", line 5: Symbol already defined: P\nerror: \"d.v\", line 1: Also defined here\n");
  EXPECT_EQ(all(vpiParameter, module), std::vector<VObject*>{p});
  // The next parameter enters as usual.
  VObject* q = actions::_paramassignmentname(s, module, "Q");
  actions::_paramassignment(s, module, q);
  // Q goes in, so the refusal of the second P applied to that one object and did not stay in the
  // state.
  EXPECT_EQ(all(vpiParameter, module).size(), 2u);
  VObject* sp = actions::_specparamassignmentname(s, module, "tpd");
  actions::_specparamassignmentexpression(s, sp, value);
  actions::_specparamassignment(s, module, sp);
  EXPECT_EQ(vpi_get(vpiType, named(module, "tpd")), vpiSpecParam);

  VObject* reference = vpi_create(vpiNet);
  vpi_put_str(vpiName, reference, "u1.W");
  // The action takes no scope as an argument, so it can get the parent only from the state. The
  // name "u1.W" is carried over whole; nothing called u1 exists in the module at this point.
  s.currentScope = module;
  VObject* override = actions::_defparamlhs(s, reference);
  EXPECT_EQ(vpi_get(vpiType, override), vpiDefParam);
  EXPECT_EQ(str(vpiName, override), "u1.W");
  EXPECT_EQ(vpi_handle(vpiParent, override), module);
  // The value of an override is attached by the same action as that of a parameter, and both are
  // read back through vpiRhs.
  actions::_paramassignmentexpression(s, override, value);
  actions::_defparamassignment(s, module, override);
  EXPECT_EQ(all(vpiDefParam, module), std::vector<VObject*>{override});
  EXPECT_EQ(vpi_handle(vpiRhs, override), value);

  VObject* lhs = vpi_create(vpiNet);
  VObject* rhs = vpi_create(vpiNet);
  VObject* assign = actions::_contassignmentlhs(s, lhs);
  actions::_contassignmentrhs(s, assign, rhs);
  actions::_contassignment(s, module, assign);
  EXPECT_EQ(vpi_handle(vpiLhs, assign), lhs);
  EXPECT_EQ(vpi_handle(vpiRhs, assign), rhs);
  EXPECT_EQ(all(vpiContAssign, module), std::vector<VObject*>{assign});
}

TEST_F(DirectActionsTest, ConnectionsAndDelayListsHoldTheirExpressions) {
  VObject* x = vpi_create(vpiNet);
  VObject* y = vpi_create(vpiNet);
  VObject* list = actions::_startdelayexpressions(s);
  actions::_delayexpression(s, list, x);
  actions::_delayexpression(s, list, y);
  EXPECT_EQ(all(vpiOperand, list), (std::vector<VObject*>{x, y}));
  // The list waits in the state until the instance takes it, as do the definition name and the
  // instance name set next. These three calls therefore come before the connections begin.
  actions::_parameters(s, list);
  actions::_setmoduleorudpname(s, "sub");
  actions::_moduleinstancename(s, "u");
  VObject* u = actions::_moduleconnectionsbegin(s);
  EXPECT_EQ(s.inConnections, 1);
  actions::_namedmoduleconnectionname(s, "p");
  actions::_namedmoduleconnection(s, u, "p", x);
  // A name without an expression still makes a connection, so u ends up with two terminals and the
  // second has a null expression.
  actions::_nullnamedmoduleconnection(s, u, "q");
  actions::_moduleconnectionsend(s);
  EXPECT_EQ(s.inConnections, 0);
  actions::_moduleinstance(s, module, u);
  actions::_moduleorudpinstantiation(s);
  // The instance has the list itself, not a copy of it. The state has let go of it by the end of
  // the statement, as the checks on instanceDelay and instanceName show.
  EXPECT_EQ(vpi_handle(vpiDelay, u), list);
  std::vector<VObject*> terms = all(vpiPrimTerm, u);
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(vpi_handle(vpiExpr, terms[0]), x);
  EXPECT_EQ(vpi_handle(vpiExpr, terms[1]), nullptr);
  EXPECT_EQ(s.instanceDelay, nullptr);
  EXPECT_EQ(s.instanceName, nullptr);
  // Sets the type 8 in the state before the gate exists; the gate takes it when its connections
  // begin or when it is entered, and keeps it after the statement has ended.
  actions::_notgate(s);
  VObject* g = actions::_gateconnectionsbegin(s);
  actions::_gateconnection(s, g, y);
  actions::_gateconnection(s, g, x);
  actions::_gate(s, module, g);
  actions::_gatedeclaration(s);
  terms = all(vpiPrimTerm, g);
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(vpi_handle(vpiExpr, terms[0]), y);
  EXPECT_EQ(vpi_get(vpiPrimType, g), 8);
  EXPECT_EQ(all(vpiPrimitive, module), (std::vector<VObject*>{u, g}));
}

TEST_F(StructureActionsTest, EveryActionOnAnEmptyStackBuildsWhatItCanAndNeverFails) {
  // After error repair an action may find fewer operands than it takes.
  frontEnd();
  testing::internal::CaptureStdout();
  const lumbra::ParseTables& t = lumbra::theTableParserTables;
  // The stack is emptied before each action, but the state is not. The second round therefore runs
  // every action on what the whole first round left behind.
  for (int round = 0; round < 2; ++round)
    for (int a = 0; a < t.actionCount; ++a) {
      lumbra::tableOperandStack().clear();
      t.actionRoutines[a]();
    }
  testing::internal::GetCapturedStdout();
  for (VObject* d : all(vpiModule, nullptr)) {
    // The walk itself is part of the check: it has to come to an end, and the contents must stay
    // small after every action has run twice.
    std::size_t count = all(-1, d).size();
    EXPECT_LT(count, 1000u);
  }
}

TEST_F(StructureActionsTest, TheValidFixturesDeclareEachNameOnce) {
  const std::string dir = std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/lumbra/valid/";
  for (const char* name : {"assigns.v", "declarations.v", "expressions.v", "instances.v", "ports.v", "specify.v",
                           "statements.v", "tasks.v", "udp.v"}) {
    // Each file gets a design and a reader state of its own, so a name used in two of the fixtures
    // is no clash and the stack check at the end speaks for one file.
    setCurrentDesign(new VDesign);
    resetReaderState();
    std::string out = messages(parse({dir + name}, {"+parseall"}));
    std::string kept;
    std::size_t start = 0;
    while (start < out.size()) {
      std::size_t end = out.find('\n', start);
      std::string line = out.substr(start, end - start);
      // Messages about constructs that are not implemented are expected from these files and left
      // out. Whatever else is printed stays in kept and fails the test under the file's name.
      if (line.find("is not implemented in this version") == std::string::npos) kept += line + "\n";
      start = end + 1;
    }
    EXPECT_EQ(kept, "") << name;
    EXPECT_FALSE(all(vpiModule, nullptr).empty()) << name;
    EXPECT_EQ(lumbra::tableOperandStack().size(), 0u) << name;
  }
}

TEST(StateActions, EachSetsItsVariableAndTheGateTypesMatchTheirKeywords) {
  // The shape is stored as text, so it can be compared for every action that the state list names.
  // An action missing from the grammar list gives an empty string and fails that comparison.
  std::map<std::string, std::string> shapes;
#define LB_ACTION(name, shape) shapes[#name] = #shape;
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION
  std::map<int, std::string> keywords;
#define LB_GATE_KEYWORD(type, keyword) keywords[type] = keyword;
#include "LUMBRA/vpi_gate_keywords.def"
#undef LB_GATE_KEYWORD
  std::map<int, std::string> gates;
  int rows = 0;
// The variable is set to 99 first, so that an action which does nothing is noticed even where the
// value it should set is the one a fresh state has.
#define LB_STATE_ACTION(action, variable, value)                       \
  {                                                                    \
    ++rows;                                                            \
    EXPECT_EQ(shapes[#action], "CONST") << #action;                    \
    ActionState s;                                                     \
    s.variable = 99;                                                   \
    actions::_##action(s);                                             \
    EXPECT_EQ(s.variable, value) << #action;                           \
    if (std::string(#variable) == "gateType") gates[value] = #action;  \
  }
#include "LUMBRA/state_actions.def"
#undef LB_STATE_ACTION
  EXPECT_EQ(rows, 55);
  // Two gate actions with the same type would share one entry and leave the map too small. The
  // sizes are compared first, because the lookup in the loop below adds an entry for a type it
  // does not find.
  ASSERT_EQ(gates.size(), keywords.size());
  // The action is named after the keyword with "gate" added: type 8 has the keyword "not", so the
  // action that sets 8 must be notgate.
  for (const auto& k : keywords) EXPECT_EQ(gates[k.first], k.second + "gate") << k.first;
}
