// Instance connections found by port name and position, clock and reset
// ports of an instantiated module, and the roles of gate terminals.

#include <string>

#include "driver/message_ids.h"
#include "lint/instance_lint.h"
#include "lint/lint_checks.h"
#include "lint/lint_driver.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tree/connections.h"
#include "tree/module_items.h"
#include "tree/references.h"

namespace {

const char kChild[] =
    "module child(a, b);\n  input a;\n  input b;\nendmodule\n";

class LintInstanceTest : public LintTest {
 protected:
  // The parent's only instance; the child counts as linted already.
  VDesignObject* load(const std::string& parent) {
    module = lintUnit(std::string(kChild) + parent);
    VDesignObject* child = unit("child");
    setLintData(child, new TessModuleData);
    getLintData(child)->setVisited();
    return ofKind(module, KIND_MODULE_INSTANCE).at(0);
  }

  VDesignObject* identifier(const char* name) {
    VIdentifier* id = new VIdentifier(name);
    id->setObject(module->findLocal(name));
    id->setResult(VALUE_BIT, 1);
    return id;
  }

  VDesignUnit* module = nullptr;
};

}  // namespace

// A named connection's list is its port's: however many connections name a
// port, none reaches past the instance's lists.
TEST_F(LintInstanceTest, NamedConnectionsBeyondThePortCountUseTheirPortsList) {
  VDesignObject* instance = load("module t;\n  wire x, y, z;\n  child u(.a(x), .b(y));\nendmodule\n");
  for (const char* extra : {"z", "x"}) {
    VPortConnection* c = new VPortConnection(identifier(extra));
    c->setPortName("b");
    instance->getConnections()->append(c);
  }
  EXPECT_EQ(joined(reported([&] { lintInstance(instance, module); })), "289:child u (...); Port # 1 (b)");
  VObjectListArray* lists = getLintData(instance)->getInstPortVars();
  ASSERT_EQ(lists->size(), 2u);
  auto names = [](VObjectList* list) {
    std::string out;
    for (int i = 0; list && i < list->size(); ++i) out += std::string(out.empty() ? "" : " ") + list->at(i)->getName();
    return out;
  };
  EXPECT_EQ(names((*lists)[0]), "x");
  EXPECT_EQ(names((*lists)[1]), "y z x");
}

// A port that feeds a flip-flop of the child makes the connected variable
// its own flip-flop clock; a variable clocked otherwise gets 409.
TEST_F(LintInstanceTest, ClockPortsOfTheChildReachTheParentsVariables) {
  VDesignObject* instance = load("module t;\n  reg x, y, c;\n  child u(.a(x), .b(y));\nendmodule\n");
  theMessageManager->setEnabled(WARN_WRONG_FLOP_CLOCK, 1);
  VDesignObject* child = unit("child");
  for (const char* port : {"a", "b"}) {
    setLintData(child->getPort(port), new TessPortData);
    getLintData(child->getPort(port))->setFlipflopClockPort(0);
  }
  VDesignObject* y = module->findLocal("y");
  setLintData(y, new TessVariableData(y));
  getLintData(y)->setFlipflopClock(module->findLocal("c"));
  EXPECT_EQ(joined(reported([&] { lintInstance(instance, module); })), "409:y");
  VDesignObject* x = module->findLocal("x");
  EXPECT_EQ(getLintData(x)->getFlipflopClock(), x);
}

TEST_F(LintInstanceTest, GateTerminalRoles) {
  struct Case {
    int type;
    int count;
    const char* roles;
  } cases[] = {
      {GATE_AND, 3, "011"}, {GATE_BUF, 3, "001"}, {GATE_NOT, 2, "01"},
      {GATE_PULLUP, 1, "2"}, {GATE_BUFIF1, 3, "011"}, {GATE_TRAN, 2, "01"},
  };
  for (const Case& c : cases) {
    std::string roles;
    for (int k = 0; k < c.count; ++k) roles += static_cast<char>('0' + gateTerminalClass(c.type, k, c.count));
    EXPECT_EQ(roles, c.roles) << c.type;
  }
}
