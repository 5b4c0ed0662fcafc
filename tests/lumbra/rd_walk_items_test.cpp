// The walker's module items under +newparser, against the table-driven
// reader: the objects, their places and their messages; and what only the
// walker attaches, the comments of parameter declarations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

class WalkItemsTest : public WalkerReaderTest {
protected:
  // Parses a.v with the recursive-descent reader; what the library printed.
  std::string parseNew(const Lines& options = {}) { return messages(readNew({"a.v"}, options)); }

  // One line per object reachable from the definitions through the
  // relations items build: type, name, line and the values the actions set.
  static void describe(VObject* object, int depth, std::string& out) {
    if (!object) return;
    std::ostringstream line;
    line << std::string(depth * 2, ' ') << vpi_get(vpiType, object) << " " << str(vpiName, object) << " @"
         << vpi_get(vpiLineNo, object);
    for (int code : std::initializer_list<int>{vpiNetType, vpiDirection, vpiPrimType, vpiStrength0, vpiStrength1, vpiChargeStrength,
                     vpiTermIndex, vpiNetDeclAssign, vpiImplicitDecl})
      if (int value = vpi_get(code, object)) line << " " << code << "=" << value;
    out += line.str() + "\n";
    if (depth > 8) return;
    for (int code : std::initializer_list<int>{vpiLhs, vpiRhs, vpiDelay, vpiLeftRange, vpiRightRange, vpiIndex, vpiExpr, vpiStmt}) {
      // A declaration's vpiExpr is the net it declares, listed already.
      if (code == vpiExpr && vpi_get(vpiType, object) == vpiIODecl) continue;
      if (VObject* child = vpi_handle(code, object)) {
        out += std::string(depth * 2 + 1, ' ') + std::to_string(code) + ":\n";
        describe(child, depth + 1, out);
      }
    }
    for (int code : std::initializer_list<int>{vpiPrimTerm, vpiOperand, vpiMemoryWord, vpiParamAssign})
      for (VObject* child : all(code, object)) describe(child, depth + 1, out);
  }

  static std::string designText() {
    std::string out;
    for (VObject* definition : all(vpiModule, nullptr)) {
      describe(definition, 0, out);
      for (VObject* item : all(-1, definition)) {
        describe(item, 1, out);
        for (VObject* inner : all(-1, item)) describe(inner, 2, out);
      }
    }
    return out;
  }

  struct Reading {
    std::string messages;
    std::string design;
  };

  // The text read by each reader in a design of its own.
  std::pair<Reading, Reading> readBoth(const std::string& text) {
    write("a.v", text);
    setCurrentReader(nullptr);
    setCurrentDesign(new VDesign);
    resetReaderState();
    Reading table;
    // As the compared runs read: the table-driven reader's text unchanged.
    table.messages = read(text, {"+parseall"});
    table.design = designText();
    setCurrentReader(nullptr);
    setCurrentDesign(new VDesign);
    resetDirectState();
    Reading walked;
    walked.messages = parseNew({"+parseall"});
    walked.design = designText();
    return {table, walked};
  }
};

// The first line where the two texts differ, with the line before it.
std::string firstDifference(const std::string& got, const std::string& wanted) {
  std::istringstream a(got), b(wanted);
  std::string before, x, y;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, x));
    bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || x != y)
      return "line " + std::to_string(line) + " after [" + before + "]: got [" + (moreA ? x : "<end>") +
             "], wanted [" + (moreB ? y : "<end>") + "]";
    before = x;
  }
}

std::string fixture(const char* name) {
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/walker/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every object an item makes takes the place of the last token read before
// its action, as in the table-driven reader; constructs spread over lines
// show where each is placed.
TEST_F(WalkItemsTest, ItemsAreBuiltAndPlacedAsByTheTableReader) {
  const std::string texts[] = {
      fixture("items.v"),
      fixture("tasks.v"),
      "module spread(a, y);\n  input\n    [3\n    :\n    0]\n    a;\n  output\n    y;\n"
      "  wire\n    #(1,\n    2)\n    w\n    =\n    a[0]\n    ;\n"
      "  reg [7:0] mem\n    [0\n    :\n    3\n    ]\n    ;\n  integer imem [0:1\n  ];\n"
      "  time tmem [0:1\n  ];\n  real rmem [0:1\n  ];\n"
      "  parameter\n    p\n    =\n    4\n    ,\n    q = 5;\n"
      "  assign\n    #2\n    y\n    =\n    a[1];\n"
      "  and\n    g1\n    (\n    y,\n    a[0],\n    a[1]\n    )\n    ,\n    (\n    y, a[2], a[3])\n    ;\n"
      "  spread\n    #(\n    1,\n    2\n    )\n    s1\n    (\n    ,\n    y\n    ,\n    )\n    ;\n"
      "  spread s2\n    (\n    .a\n    (\n    a\n    )\n    ,\n    .y\n    (\n    )\n    );\n"
      "  prim\n    (\n    y\n    ,\n    ,\n    a[0]\n    )\n    ;\n"
      "  defparam\n    s1.p\n    =\n    7;\nendmodule\n",
      "module spreadtasks;\n  reg r;\n  initial\n    r\n    =\n    0\n    ;\n  always\n    #1\n    r = ~r;\n"
      "  task\n    t\n    ;\n    input\n      [1\n      :\n      0]\n      i;\n    ;\n  endtask\n"
      "  function\n    [3\n    :\n    0]\n    f\n    ;\n    input x;\n    f = x;\n  endfunction\n"
      "  function\n    integer\n    g\n    ;\n    input x;\n    g = x;\n  endfunction\nendmodule\n",
  };
  for (const std::string& text : texts) {
    auto [table, walked] = readBoth(text);
    EXPECT_EQ(walked.messages, table.messages);
    EXPECT_EQ(firstDifference(walked.design, table.design), "");
    EXPECT_NE(table.design, "");
  }
}

// A trireg takes a drive strength when it is assigned in its declaration;
// the net stays a trireg with the charge it would have had.
TEST_F(WalkItemsTest, TriregWithDriveStrength) {
  auto [table, walked] = readBoth("module m(b);\n  input b;\n  trireg (pull0, pull1) t = b;\n  trireg (small) u;\nendmodule\n");
  EXPECT_EQ(walked.messages, "");
  EXPECT_EQ(firstDifference(walked.design, table.design), "");
  VObject* m = definition("m");
  ASSERT_TRUE(m);
  VObject* t = vpi_handle_by_name("t", m);
  ASSERT_TRUE(t);
  EXPECT_EQ(vpi_get(vpiNetType, t), 7);
  EXPECT_EQ(vpi_get(vpiChargeStrength, t), 16);
  EXPECT_EQ(vpi_get(vpiNetDeclAssign, t), 1);
  EXPECT_EQ(vpi_get(vpiChargeStrength, vpi_handle_by_name("u", m)), 2);
}

// A name declared twice is reported as the table-driven reader reports it;
// the second declaration builds nothing that refers to a missing object.
TEST_F(WalkItemsTest, NamesDeclaredTwice) {
  auto [table, walked] = readBoth(
      "module m(a);\n  input a;\n  wire c;\n  wire c = a;\n  reg r;\n  reg r, s;\n  integer r;\n"
      "  parameter p = 1;\n  parameter p = 2, q = 3;\n  event e;\n  time e;\nendmodule\n");
  EXPECT_NE(walked.messages.find("Symbol already defined: c"), std::string::npos);
  EXPECT_EQ(walked.messages, table.messages);
  EXPECT_EQ(firstDifference(walked.design, table.design), "");
  VObject* m = definition("m");
  ASSERT_TRUE(m);
  // The assignment of the second c drives the first.
  VObject* assignment = nullptr;
  for (VObject* item : all(-1, m))
    if (vpi_get(vpiType, item) == vpiContAssign) assignment = item;
  ASSERT_TRUE(assignment);
  EXPECT_EQ(vpi_handle(vpiLhs, assignment), vpi_handle_by_name("c", m));
}

TEST_F(WalkItemsTest, ParameterDeclarationsKeepTheirComments) {
  write("a.v",
        "module m;\n  // widths\n  /* of the bus */\n  parameter a = 1, b = 2, c = 3; // three\n"
        "  parameter d = 4; // alone\n  parameter e = 5;\nendmodule\n");
  EXPECT_EQ(parseNew(), "");
  VObject* m = definition("m");
  ASSERT_TRUE(m);
  struct Case {
    const char* name;
    const char* leading;
    const char* trailing;
  } cases[] = {
      {"a", "// widths/* of the bus */", "(null)"}, {"b", "(null)", "(null)"}, {"c", "(null)", "// three"},
      {"d", "(null)", "// alone"},                  {"e", "(null)", "(null)"},
  };
  for (const Case& c : cases) {
    VObject* parameter = vpi_handle_by_name(c.name, m);
    ASSERT_TRUE(parameter) << c.name;
    EXPECT_EQ(str(10000, parameter), c.leading) << c.name;
    EXPECT_EQ(str(11000, parameter), c.trailing) << c.name;
  }
}

// A parameter whose name is taken still gets its comments, and the one
// entered in the scope keeps its own.
TEST_F(WalkItemsTest, ARejectedParameterTakesItsCommentsWithIt) {
  write("a.v", "module m;\n  parameter a = 1; // first\n  // again\n  parameter a = 2; // second\nendmodule\n");
  std::string printed = parseNew();
  EXPECT_NE(printed.find("Symbol already defined: a"), std::string::npos);
  VObject* a = vpi_handle_by_name("a", definition("m"));
  ASSERT_TRUE(a);
  EXPECT_EQ(str(11000, a), "// first");
  EXPECT_EQ(str(10000, a), "(null)");
}


// Tasks and functions open a scope of their own for their declarations and
// give the enclosing one back at their end.
TEST_F(WalkItemsTest, TasksAndFunctionsScopeTheirDeclarations) {
  write("a.v",
        "module m;\n  task t;\n    input [3:0] i;\n    integer k;\n    ;\n  endtask\n"
        "  function [7:0] f;\n    input x;\n    f = x;\n  endfunction\n  function integer g;\n    input y;\n"
        "    g = y;\n  endfunction\n  reg after;\nendmodule\n");
  EXPECT_EQ(parseNew(), "");
  VObject* m = definition("m");
  ASSERT_TRUE(m);
  VObject* t = vpi_handle_by_name("t", m);
  ASSERT_TRUE(t);
  EXPECT_EQ(vpi_get(vpiType, t), vpiTask);
  EXPECT_TRUE(vpi_handle_by_name("k", t));
  EXPECT_EQ(vpi_handle(vpiParent, vpi_handle_by_name("k", t)), t);
  VObject* f = vpi_handle_by_name("f", m);
  ASSERT_TRUE(f);
  VObject* result = vpi_handle_by_name("f", f);
  ASSERT_TRUE(result);
  EXPECT_EQ(vpi_get(vpiType, result), vpiReg);
  EXPECT_TRUE(vpi_handle(vpiLeftRange, result));
  VObject* g = vpi_handle_by_name("g", m);
  ASSERT_TRUE(g);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle_by_name("g", g)), vpiIntegerVar);
  VObject* after = vpi_handle_by_name("after", m);
  ASSERT_TRUE(after);
  EXPECT_EQ(vpi_handle(vpiParent, after), m);
  EXPECT_EQ(lumbra::directActionState().currentScope, nullptr);
}

// A parameter of a task keeps its comments; a name a task declares twice
// is reported as the table-driven reader reports it.
TEST_F(WalkItemsTest, DeclarationsInsideTasks) {
  auto [table, walked] = readBoth(
      "module m;\n  task t;\n    // inside\n    parameter f = 6; // too\n    reg x;\n    reg x;\n    ;\n  endtask\n"
      "  initial begin : b\n    integer i;\n    integer i;\n    parameter g = 1;\n  end\nendmodule\n");
  EXPECT_NE(walked.messages.find("Symbol already defined: x"), std::string::npos);
  EXPECT_NE(walked.messages.find("Symbol already defined: i"), std::string::npos);
  EXPECT_EQ(walked.messages, table.messages);
  EXPECT_EQ(firstDifference(walked.design, table.design), "");
  VObject* task = vpi_handle_by_name("t", definition("m"));
  ASSERT_TRUE(task);
  VObject* f = vpi_handle_by_name("f", task);
  ASSERT_TRUE(f);
  EXPECT_EQ(str(10000, f), "// inside");
  EXPECT_EQ(str(11000, f), "// too");
}

// The parser makes only the plain form of a continuous assignment; a tree
// of the form with a net type, range and delay before the assignments
// (here put together from two parsed items) adds its assignments to the
// module as the plain form does, each with the delay.
TEST_F(WalkItemsTest, ContinuousAssignWithANetTypeAddsItsAssignments) {
  write("a.v", "wire a, b, c, d;\nassign a = b, c = d;\nwire [3:0] #2 x;\n");
  frontEnd();
  walkerReader_.reset(new CParser);
  setCurrentReader(walkerReader_.get());
  CParser& parser = *walkerReader_;
  testing::internal::CaptureStdout();
  parser.startInput({"a.v"});
  parser.advance();
  parser.setStackBase();
  lumbra::rd::ParseNode* top = parser.openNode(1000, 1);
  for (int item = 0; item < 3; ++item) parser.parseModuleItem(2);
  lumbra::rd::ParseNode* declarations = top->firstChild;
  lumbra::rd::ParseNode* assignItem = declarations->next;
  ASSERT_TRUE(assignItem && assignItem->next);
  lumbra::rd::ParseNode* assign = assignItem->firstChild;
  lumbra::rd::ParseNode* net = assignItem->next->firstChild;
  ASSERT_EQ(assign->code, 1047);
  ASSERT_EQ(net->code, 1039);
  // assign nettype expandrange delay assignment , assignment ;
  lumbra::rd::ParseNode* keyword = assign->firstChild;
  lumbra::rd::ParseNode* nettype = net->firstChild;
  lumbra::rd::ParseNode* delay = nettype->next->next;
  ASSERT_EQ(nettype->next->code, 1041);
  ASSERT_EQ(delay->code, 1064);
  lumbra::rd::ParseNode* rest = keyword->next;
  keyword->next = nettype;
  nettype->previous = keyword;
  delay->next = rest;
  rest->previous = delay;
  for (lumbra::rd::ParseNode* moved = nettype; moved != rest; moved = moved->next) moved->parent = assign;
  assign->alternative = 2;

  lumbra::rd::Walker walker(parser);
  lumbra::ActionState& s = walker.state();
  VObject* module = lumbra::actions::_nameofmodule(s, "m");
  walker.buildModuleItem(declarations, module);
  walker.buildModuleItem(assignItem, module);
  EXPECT_EQ(messages(testing::internal::GetCapturedStdout()), "");
  std::vector<VObject*> assignments;
  for (VObject* item : all(-1, module))
    if (vpi_get(vpiType, item) == vpiContAssign) assignments.push_back(item);
  ASSERT_EQ(assignments.size(), 2u);
  EXPECT_EQ(str(vpiName, vpi_handle(vpiLhs, assignments[0])), "a");
  EXPECT_EQ(str(vpiName, vpi_handle(vpiRhs, assignments[1])), "d");
  for (VObject* assignment : assignments) {
    VObject* value = vpi_handle(vpiDelay, assignment);
    ASSERT_TRUE(value);
    EXPECT_EQ(valueText(value), "2");
  }
  // The declaration's state is left as every declaration leaves it.
  EXPECT_EQ(s.netType, 7);
  EXPECT_EQ(s.rangeLeft, nullptr);
  EXPECT_EQ(s.netDelay, nullptr);
  parser.walkerNode = nullptr;
}

}  // namespace
