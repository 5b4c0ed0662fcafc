// The top-level instances: designs read through the table-driven reader,
// then copied with their hierarchy.
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/library.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// Writes small Verilog designs to a.v, has them read and their top instances built, then walks the
// result through VPI calls. The build helper runs the reader's steps in their required order and
// returns the messages, so an empty string means a quiet run. Most checks compare handles instead
// of names, because only the handle tells a copied object from the one in the definition or in a
// sibling instance. The later tests cover overrides, recursion, late binding and very deep input.
VObject* child(VObject* scope, const char* name) { return vpi_handle_by_name(name, scope); }

class InstanceBuilderTest : public LibraryReaderTest {
protected:
  // Reads the text as a.v, builds the top instances; what was printed.
  std::string build(const std::string& text) {
    write("a.v", text);
    CFrontEnd& driver = frontEnd({"a.v"});
    // Capture starts once the front end exists, so the returned text covers set-up, compile and
    // instance building, but not the making of the front end.
    testing::internal::CaptureStdout();
    driver.setUpReader();
    driver.compileDesign();
    // Instances are copies of compiled definitions, so this has to follow the compile.
    lb_buildTopInstances();
    return messages(testing::internal::GetCapturedStdout());
  }
  // Searches the modules that have no parent and gives null when none has the name, so callers
  // assert the result before using it.
  VObject* top(const char* name) {
    for (VObject* m : all(vpiModule, nullptr))
      if (str(vpiName, m) == name) return m;
    return nullptr;
  }
};

// Appended after the text of the top module, so line numbers in the top stay as written there. Its
// two parameters let a test give too few, just enough or too many values.
const char* kLeaf =
    "module leaf(a, y);\n"
    "  parameter W = 1, D = 2;\n"
    "  input a; output y;\n"
    "  wire w;\n"
    "  assign y = a;\n"
    "endmodule\n";

}  // namespace

// u1 connects by position. u2 connects by name, in swapped order and with a name that is no port
// of leaf; that extra connection prints nothing and adds no port.
TEST_F(InstanceBuilderTest, EachInstanceIsACopyOfItsDefinition) {
  EXPECT_EQ(build(std::string("module top(x, y);\n  input x; output y;\n  reg b, c;\n"
                              "  leaf u1 (x, y);\n  leaf u2 (.y(y), .a(x), .nope(b));\n"
                              "  always c = b + 1;\nendmodule\n") +
                  kLeaf),
            "");
  std::vector<VObject*> tops = all(vpiModule, nullptr);
  ASSERT_EQ(tops.size(), 1u);
  VObject* t = tops[0];
  EXPECT_EQ(str(vpiName, t), "top");
  EXPECT_EQ(vpi_get(vpiTopModule, t), 1);
  std::vector<VObject*> children = all(vpiModule, t);
  ASSERT_EQ(children.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    VObject* u = children[i];
    EXPECT_EQ(str(vpiName, u), i == 0 ? "u1" : "u2");
    EXPECT_EQ(vpi_get(vpiType, u), vpiModule);
    EXPECT_EQ(str(vpiDefName, u), "leaf");
    EXPECT_EQ(vpi_get(vpiTopModule, u), 0);
    EXPECT_EQ(str(vpiFile, u), "a.v");
    EXPECT_EQ(vpi_get(vpiLineNo, u), 4 + i);
    EXPECT_EQ(str(vpiDefFile, u), "a.v");
    EXPECT_EQ(vpi_get(vpiDefLineNo, u), 8);
    EXPECT_EQ(vpi_handle(vpiParent, u), t);
    std::vector<VObject*> ports = all(vpiPort, u);
    ASSERT_EQ(ports.size(), 2u);
    // Ports keep the definition's order a, y. Although u2 names y first, its port 0 still leads to
    // x. The outer connection is a net of the enclosing copy t.
    EXPECT_EQ(vpi_handle(vpiHighConn, ports[0]), child(t, "x"));
    EXPECT_EQ(vpi_handle(vpiHighConn, ports[1]), child(t, "y"));
    // The index doubles as the expected flag: 0 for u1, connected by position, and 1 for u2,
    // connected by name.
    EXPECT_EQ(vpi_get(vpiConnByName, ports[0]), i);
    // The copy's own nets, not the definition's.
    VObject* assign = all(vpiContAssign, u)[0];
    EXPECT_EQ(vpi_handle(vpiLhs, assign), child(u, "y"));
    EXPECT_EQ(vpi_handle(vpiParent, child(u, "y")), u);
  }
  EXPECT_NE(child(children[0], "w"), child(children[1], "w"));
  // A full path from the root has to reach the same object as the search inside the instance.
  EXPECT_EQ(vpi_handle_by_name("top.u2.w", nullptr), child(children[1], "w"));
  VObject* assignment = vpi_handle(vpiStmt, all(vpiProcess, t)[0]);
  VObject* sum = vpi_handle(vpiRhs, assignment);
  std::vector<VObject*> operands = all(vpiOperand, sum);
  ASSERT_EQ(operands.size(), 2u);
  EXPECT_EQ(operands[0], child(t, "b"));
  EXPECT_EQ(vpi_handle(vpiParent, operands[0]), t);
  // Module definitions are found in the vpiUdpDefn list, apart from the instances, so the
  // definition of top has to be picked out by name.
  VObject* definition = nullptr;
  for (VObject* d : all(vpiUdpDefn, nullptr))
    if (str(vpiName, d) == "top") definition = d;
  ASSERT_NE(definition, nullptr);
  // The sum exists once in the definition and once in the instance, but the constant 1 has the
  // same handle in both. Changing that constant through an instance would therefore change the
  // definition as well.
  VObject* sourceSum = vpi_handle(vpiRhs, vpi_handle(vpiStmt, all(vpiProcess, definition)[0]));
  EXPECT_NE(sourceSum, sum);
  EXPECT_EQ(all(vpiOperand, sourceSum)[1], operands[1]) << "constants are shared";
}

TEST_F(InstanceBuilderTest, ParameterValuesOverrideByPosition) {
  EXPECT_EQ(build(std::string("module top;\n  wire a, y;\n"
                              "  leaf #(8) u1 (a, y);\n"
                              "  leaf #(8, 4) u2 (a, y);\n"
                              "  leaf #(8, 4, 3) u3 (a, y);\n"
                              "  leaf #8 u4 (a, y);\n"
                              "endmodule\n") +
                  kLeaf),
            "");
  VObject* t = top("top");
  ASSERT_NE(t, nullptr);
  // Each row holds the expected W, D and number of assignments. u1 gives one value, so W is 8 and
  // D keeps its default 2. u3 gives three values for two parameters: W is 8, D is 4, and the third
  // still counts as an assignment. u4, without parentheses, behaves like u1.
  struct Case {
    const char* instance;
    const char* w;
    const char* d;
    std::size_t assigns;
  } cases[] = {{"u1", "8", "2", 1}, {"u2", "8", "4", 2}, {"u3", "8", "4", 3}, {"u4", "8", "2", 1}};
  for (const Case& k : cases) {
    VObject* u = child(t, k.instance);
    ASSERT_NE(u, nullptr) << k.instance;
    EXPECT_EQ(valueText(child(u, "W")), k.w) << k.instance;
    EXPECT_EQ(valueText(child(u, "D")), k.d) << k.instance;
    std::vector<VObject*> assigns = all(vpiParamAssign, u);
    ASSERT_EQ(assigns.size(), k.assigns) << k.instance;
    EXPECT_EQ(vpi_handle(vpiLhs, assigns[0]), child(u, "W"));
    EXPECT_EQ(valueText(vpi_handle(vpiRhs, assigns[0])), "8");
    EXPECT_EQ(vpi_get(vpiLineNo, assigns[0]), vpi_get(vpiLineNo, u)) << "the line of the value";
    EXPECT_EQ(str(vpiFile, assigns[0]), "a.v");
  }
  // The third assignment of u3 is kept with a null left side, so code that walks these assignments
  // must expect null there.
  EXPECT_EQ(vpi_handle(vpiLhs, all(vpiParamAssign, child(t, "u3"))[2]), nullptr) << "a value beyond the last";
}

TEST_F(InstanceBuilderTest, PrimitivesUndefinedModulesAndCyclesStayInstances) {
  EXPECT_EQ(build("module top(a);\n  input a;\n  inv g1 (b, a);\n  loop l1 (a);\nendmodule\n"
                  "module loop(p);\n  input p;\n  loop again (p);\n  ring r1 (p);\nendmodule\n"
                  "module ring(p);\n  input p;\n  loop back (p);\nendmodule\n"
                  "primitive inv(q, i); output q; input i;\n  table 0 : 1 ; 1 : 0 ; endtable\nendprimitive\n"),
            "");
  VObject* t = top("top");
  ASSERT_NE(t, nullptr);
  VObject* g1 = child(t, "g1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(vpi_get(vpiType, g1), vpiUdp);
  EXPECT_EQ(all(vpiPrimTerm, g1).size(), 2u);
  // Terminals follow the order of the connections: 0 is b, the output, and 1 is a, bound to the
  // net of top.
  EXPECT_EQ(vpi_handle(vpiExpr, all(vpiPrimTerm, g1)[1]), child(t, "a"));
  // Expansion goes top, l1 (loop), r1 (ring). Inside l1, again would open loop a second time and
  // stays an instance. ring is not open yet, so r1 is expanded, but its back names loop, open two
  // levels up. Looking at the direct parent alone would miss that case.
  VObject* l1 = child(t, "l1");
  ASSERT_EQ(vpi_get(vpiType, l1), vpiModule);
  VObject* again = child(l1, "again");
  EXPECT_EQ(vpi_get(vpiType, again), vpiUdp) << "a definition inside itself is not expanded again";
  VObject* r1 = child(l1, "r1");
  ASSERT_EQ(vpi_get(vpiType, r1), vpiModule);
  EXPECT_EQ(vpi_get(vpiType, child(r1, "back")), vpiUdp);
}

TEST_F(InstanceBuilderTest, CallsAndNamedBlocksBindInTheCopy) {
  EXPECT_EQ(build("module top;\n  reg r;\n"
                  "  function f; input i; f = g(i); endfunction\n"
                  "  function g; input i; g = i; endfunction\n"
                  "  task t; begin : inner r = 0; end endtask\n"
                  "  always begin : outer\n    reg local;\n    begin : nested local = f(r); end\n    t;\n  end\n"
                  "endmodule\n"),
            "");
  VObject* t = top("top");
  ASSERT_NE(t, nullptr);
  VObject* f = child(t, "f");
  VObject* g = child(t, "g");
  ASSERT_NE(f, nullptr);
  // f calls g before g is declared, so the call can get its function only after both exist in the
  // copy.
  VObject* call = vpi_handle(vpiRhs, vpi_handle(vpiStmt, f));
  EXPECT_EQ(vpi_get(vpiType, call), vpiFuncCall);
  EXPECT_EQ(vpi_handle(vpiFunction, call), g) << "a function declared later is bound once all are copied";
  VObject* outer = child(t, "outer");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(vpi_get(vpiType, outer), vpiNamedBegin);
  VObject* nested = vpi_handle_by_name("nested", outer);
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(child(t, "nested"), nullptr) << "registered in the outer block only";
  VObject* assign = all(vpiStmt, nested)[0];
  // The name local is used in nested but declared in outer, so the lookup has to climb from the
  // inner block. The variable found belongs to the block, not to the module.
  EXPECT_EQ(vpi_handle(vpiLhs, assign), child(outer, "local"));
  EXPECT_EQ(vpi_handle(vpiParent, child(outer, "local")), outer);
  EXPECT_EQ(vpi_handle(vpiFunction, vpi_handle(vpiRhs, assign)), f);
  // Statement 0 of outer is the nested block, and statement 1 is the task call.
  EXPECT_EQ(vpi_handle(vpiTask, all(vpiStmt, outer)[1]), child(t, "t"));
  VObject* task = child(t, "t");
  EXPECT_NE(vpi_handle_by_name("inner", task), nullptr);
}

// Addition groups to the left, so a + a + a is ((a + a) + a), and 20000 additions make a tree
// 20000 levels deep on its first operand. A copy that recursed per level could exhaust the call
// stack.
TEST_F(InstanceBuilderTest, ALongExpressionChainIsCopiedWhole) {
  std::string chain = "a";
  for (int i = 0; i < 20000; ++i) chain += " + a";
  EXPECT_EQ(build("module top;\n  wire a, y;\n  assign y = " + chain + ";\nendmodule\n"), "");
  VObject* t = top("top");
  ASSERT_NE(t, nullptr);
  VObject* op = vpi_handle(vpiRhs, all(vpiContAssign, t)[0]);
  int depth = 0;
  // The walk is a loop for the same reason. Each step checks that the second operand is the net a
  // and goes down into the first, until something other than an operation is left.
  while (vpi_get(vpiType, op) == vpiOperation) {
    std::vector<VObject*> operands = all(vpiOperand, op);
    ASSERT_EQ(operands.size(), 2u);
    ASSERT_EQ(operands[1], child(t, "a"));
    op = operands[0];
    ++depth;
  }
  EXPECT_EQ(depth, 20000);
  EXPECT_EQ(op, child(t, "a"));
}

TEST_F(InstanceBuilderTest, AVeryDeepHierarchyStopsExpandingAtItsLimit) {
  // Each unit holds one instance of the unit numbered one lower. Nothing instantiates unit599, so
  // it is the only top, and the chain under it is 600 levels long.
  std::string text = "module unit0(a);\n  input a;\nendmodule\n";
  for (int i = 1; i < 600; ++i)
    text += "module unit" + std::to_string(i) + "(a);\n  input a;\n  unit" + std::to_string(i - 1) +
            " u (a);\nendmodule\n";
  EXPECT_EQ(build(text), "");
  std::vector<VObject*> tops = all(vpiModule, nullptr);
  ASSERT_EQ(tops.size(), 1u);
  // The top counts as level 1, so level n is unit(600 - n). Level 500 is unit100, whose instance u
  // of unit99 is left unexpanded. The limit therefore counts the top itself.
  int levels = 1;
  VObject* level = tops[0];
  for (;;) {
    VObject* next = child(level, "u");
    ASSERT_NE(next, nullptr) << levels;
    if (vpi_get(vpiType, next) != vpiModule) break;
    // Checked at every expanded level: the port has to lead to the a of the level directly above,
    // not to that of a definition.
    ASSERT_EQ(vpi_handle(vpiHighConn, all(vpiPort, next)[0]), child(level, "a"));
    level = next;
    ++levels;
  }
  EXPECT_EQ(levels, 500);
  EXPECT_EQ(str(vpiDefName, child(level, "u")), "unit99") << "the deepest instance stays an instance";
}
