// Instances and gates.
//   Helpers
//   Instances
//   Port connections
//   Primitives and unresolved instances
//   Gates

#include "lint/instance_lint.h"

#include <iostream>
#include <string>
#include <vector>

#include "driver/message_ids.h"
#include "driver/options.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_driver.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "lint/width_checks.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/module_items.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

// ---- Helpers

namespace {

// Checks instances and gates against the unit or gate type they stand for, and lints each
// connected expression with the action its port calls for. lintInstance marks the enclosing
// module, lints the unit, and then chooses a path by the unit's kind. A module instance takes
// three passes: port matching, inputs, outputs; the input pass relies on data attached by the
// first. The current item, set list, output port and port variables are handed to the expression
// lint through lintEnv and cleared again after use.
TessData* moduleData(VDesignObject* module) { return lintDataMadeAs<TessModuleData>(module); }

// The messages of behavioural code met in a structural module.
void reportBehaviouralConstruct(VDesignObject* at) {
  reportAt(at, WARN_BEHAV_IN_STRUCT);
  reportAt(at, WARN_MIX_BEHAV_STRUCT);
  reportAt(at, WARN_RTL_CONSTRUCT);
}

void printExpr(VDesignObject* e) {
  if (e) e->printOn(std::cout);
}

// The port a connection at index i reaches: by its name, else by position.
VDesignObject* connectionPort(VDesignObject* unit, VDesignObject* connection, int i) {
  if (!unit || !connection) return nullptr;
  const char* name = connection->getName();
  return name ? unit->getPort(name) : unit->getPort(i);
}

TessData* portData(VDesignObject* port) { return lintDataMadeAs<TessPortData>(port); }

// Names and selects. Together with the conditional operator these are the terminals a gate takes
// without a behavioural message.
bool isReferenceKind(int k) {
  return k == KIND_IDENTIFIER || k == KIND_DOTTED_IDENTIFIER || k == KIND_BIT_SELECT || k == KIND_MEMORY_SELECT ||
         k == KIND_PART_SELECT;
}

}  // namespace

// Null for anything but a variable declaration, and for one whose lint data is of another type, so
// callers have to test the result. Missing data is made and attached here.
TessData* variableDataFor(VDesignObject* variable) {
  if (!objectCast<VVariableDecl>(variable)) return nullptr;
  TessData* data = getLintData(variable);
  if (!data) {
    data = new TessVariableData(variable);
    setLintData(variable, data);
  }
  return data->id == TESS_VAR ? data : nullptr;
}

void markTristateVariables(VDesignObject* e) {
  if (!e) return;
  const int k = e->kind();
  if (k == KIND_CONCATENATION || k == KIND_MULTIPLE_CONCATENATION) {
    VObjectList* parts = e->getExprs();
    // Each part is followed on its own: {a, b[1]} marks both a and b.
    for (int i = 0; parts && i < parts->size(); ++i) markTristateVariables(parts->at(i));
    return;
  }
  if (TessData* data = variableDataFor(referencedVariable(e))) data->setTristate(1);
}

// ---- Instances

void lintInstance(VDesignObject* instance, VDesignObject* module) {
  resetItemContext(instance);
  TessData* data = moduleData(module);
  // lintConditionalOp reads this mark. Behavioural code seen earlier is reported just below, and a
  // conditional that comes later reports the mix itself.
  data->setHasInstantiations(1);
  if (data->getHasComplexAssign() || data->getBehavioral()) {
    reportAt(instance, WARN_STRUCT_IN_BEHAV);
    reportAt(instance, WARN_MIX_BEHAV_STRUCT);
  }
  lintParameterOverrides(instance->getParameters(), module);
  VDesignObject* unit = instance->getView();
  const char* instanceName = instance->getName();
  const char* unitName = unit ? unit->getName() : nullptr;
  if (instanceName && unitName && std::string(instanceName) == unitName) reportAt(instance, WARN_INTANCE_SAME_AS_MODULE);
  if (unit && unit->getCell()) {
    // A cell named AND2 needs the plus option "cell+AND2". Without an options object no cell is
    // authorized.
    const std::string authorized = std::string("cell+") + (unitName ? unitName : "");
    if (!theOptions || !theOptions->getPlusOption(authorized.c_str())) reportAt(instance, WARN_NON_AUTH_CELL);
  }
  // The unit is linted before its connections, because the passes below read the use classes and
  // clock marks kept with its ports. The unit may be null here and is tested only afterwards.
  lintModule(unit, true);
  if (!unit || unit->isReported() || instance->isReported()) {
    // With no usable unit the connections are linted without port information, unless the instance
    // itself was reported.
    data->setAnySubmoduleMissing(1);
    if (!instance->isReported()) lintUnresolvedConnections(instance, module);
  } else {
    checkNamingRules(instance);
    switch (unit->kind()) {
      case KIND_MODULE:
        lintModuleInstance(instance, module);
        break;
      case KIND_UDP:
        // The flag limits the primitive message to the first such instance in a module.
        if (!data->getHasGateInstances()) {
          reportAt(instance, WARN_PRIM_INST);
          data->setHasGateInstances(1);
        }
        lintUdpInstance(instance, module);
        break;
      default:
        reportIllegalModuleType(unit);
        break;
    }
  }
  lintEnv.item = nullptr;
}

void lintParameterOverrides(VObjectList* list, VDesignObject* module) {
  lintExpList(list, ACTION_USE_DATA, module);
}

void lintModuleInstance(VDesignObject* instance, VDesignObject* module) {
  if (debugPorts) std::cout << "Linting instance " << nameOf(instance) << std::endl;
  // Has to come first: it attaches the instance data whose port variable lists
  // lintInputConnections reads.
  lintPortConnections(instance);
  lintInputConnections(instance, module);
  lintOutputConnections(instance, module);
}

// ---- Port connections

void lintPortConnections(VDesignObject* instance) {
  VDesignObject* unit = instance->getView();
  if (!unit) return;
  const int n = unit->getNPorts();
  // One counter per port position; after the loop 0 means unconnected and more than 1 connected
  // several times.
  std::vector<int> counters(n > 0 ? static_cast<std::size_t>(n) : 0, 0);
  if (n >= 1 && !getLintData(instance)) setLintData(instance, new LintInstanceData(n));
  auto count = [&](int position) {
    // Drops positions the unit does not have, such as that of a fifth connection to a four-port
    // unit.
    if (position >= 0 && position < n) ++counters[static_cast<std::size_t>(position)];
  };
  VObjectList* connections = instance->getConnections();
  const int seen = connections ? connections->size() : 0;
  bool positionalReported = false;
  VObjectList* parameters = instance->getParameters();
  const bool overridden = parameters && parameters->size() > 0;
  for (int i = 0; i < seen; ++i) {
    VDesignObject* connection = connections->at(i);
    if (!connection) continue;
    const char* connectionName = connection->getName();
    if (!connectionName && !positionalReported) {
      reportAt(instance, WARN_NOT_BYNAME_INST);
      positionalReported = true;
    }
    VDesignObject* port = connectionPort(unit, connection, i);
    if (!port) {
      // A connection that reaches no port is counted by its place in the list.
      count(i);
      continue;
    }
    TessData* data = portData(port);
    // Counted by the port's own position: for ports a, b the connection .b(x) at index 0 counts
    // for position 1. Counting before the expression is tested means that .a() gives the null
    // expression message but not the unconnected one.
    count(port->getPosition());
    VDesignObject* e = connection->getExpr();
    if (!e) {
      reportPortMessage(instance, WARN_NULL_PORT_EXPR, i, connectionName);
      continue;
    }
    VDesignObject* inner = port->getLowConn();
    // The memory tables are asked by the unit's name and the signal inside it, not by the name of
    // the connected expression.
    if (inner && inner->kind() == KIND_IDENTIFIER) {
      const char* signal = inner->getObject() ? inner->getObject()->getName() : nullptr;
      if (signal) {
        if (isMemoryControlPort(unit->getName(), signal)) addMemoryControlEntry(instance, signal, e);
        if (isMemoryDataPort(unit->getName(), signal)) addMemoryOutputEntry(instance, signal, e);
      }
    }
    // Any value but -1 marks the port as leading to flip-flop clocks. The expression is passed
    // twice because the connected variable is its own clock here: it is recorded as such, or
    // reported if another clock is already on record.
    if (data->getFlipflopClockPort() != -1) setAndCheckClockReset(e, e, true);
    if (data->getFlipflopResetPort() != -1) setAndCheckClockReset(e, e, false);
    // The unit's ports have the widths of its own parameter values: with
    // values of the instance's own they say nothing about this instance.
    const int width = port->getWidth();
    // A port width of 0 takes no part in the comparison. An 8-bit port with a 4-bit expression is
    // reported at the expression.
    if (width != 0 && width != e->getWidth() && !overridden && !standsForUndefinedName(e))
      reportAt(e, WARN_INCMPTBL_WIDTH);
    checkPortExpression(e);
    checkPortConnectionName(port, e);
  }
  if (seen < n) reportAt(instance, WARN_TOO_FEW_MODULE_PORTS);
  for (int p = 0; p < n; ++p) {
    VDesignObject* port = unit->getPort(p);
    if (!port) continue;
    const int c = counters[static_cast<std::size_t>(p)];
    // A port without an inner expression is not reported when left open.
    if (c == 0 && port->getLowConn())
      reportPortMessage(instance, WARN_UNCONNCTED_PORT, p, port->getPortName());
    else if (c > 1)
      reportPortMessage(instance, WARN_MULT_CONNCTED_PORT, p, port->getPortName());
  }
}

// Keeps one clock and one reset for each variable. The first call records it and later calls only
// compare: a variable recorded with clk1 and met again with clk2 is reported, and clk1 stays.
// Nothing happens when either expression leads to no variable.
void setAndCheckClockReset(VDesignObject* expr, VDesignObject* clockExpr, bool isClock) {
  if (debugPaths) {
    std::cout << "setAndCheckClockReset, expr=";
    printExpr(expr);
    std::cout << ", clkrstexpr=";
    printExpr(clockExpr);
    std::cout << '\n';
  }
  VDesignObject* variable = referencedVariable(expr);
  VDesignObject* clockVariable = referencedVariable(clockExpr);
  if (!variable || !clockVariable) return;
  if (debugPaths)
    std::cout << "setAndCheckClockReset, Var=" << nameOf(variable) << ", Clkrstvar=" << nameOf(clockVariable) << '\n';
  TessData* data = variableDataFor(variable);
  if (!data) return;
  if (isClock) {
    if (!data->getFlipflopClock()) {
      data->setFlipflopClock(clockVariable);
      // The suffix is checked only when the clock is first recorded, so later calls do not repeat
      // it.
      checkSignalSuffix(variable, variable->getName(), 's');
    } else if (data->getFlipflopClock() != clockVariable) {
      reportAt(expr, WARN_WRONG_FLOP_CLOCK);
    }
  } else if (!data->getFlipflopReset()) {
    data->setFlipflopReset(clockVariable);
  } else if (data->getFlipflopReset() != clockVariable) {
    reportAt(expr, WARN_WRONG_FLOP_RESET);
  }
}

// What a clock or reset port may be connected to without a message: a one-bit plain name that is
// no named event. clk passes; ~clk and v[0] do not, since neither is an identifier node.
bool isSimpleName(VDesignObject* e) {
  if (!e || e->kind() != KIND_IDENTIFIER) return false;
  VDesignObject* object = e->getObject();
  if (object && object->kind() == KIND_NAMED_EVENT) return false;
  return e->getWidth() == 1;
}

void lintInputConnections(VDesignObject* instance, VDesignObject* module) {
  VDesignObject* unit = instance->getView();
  VObjectList* connections = instance->getConnections();
  TessData* instanceData = getLintData(instance);
  VObjectListArray* portVars = instanceData ? instanceData->getInstPortVars() : nullptr;
  for (int i = 0; connections && i < connections->size(); ++i) {
    VDesignObject* connection = connections->at(i);
    VDesignObject* port = connectionPort(unit, connection, i);
    VDesignObject* c = connection ? connection->getExpr() : nullptr;
    if (!port || !c) continue;
    const int direction = port->getDirection();
    // Direction 3 is accepted here and in lintOutputConnections, so such a connection is linted
    // twice, once as read and once as a target.
    if (direction != 1 && direction != 3) continue;
    TessData* data = portData(port);
    uint32_t action = data->getObservable() ? ACTION_OBSERVABLE | ACTION_INSTANCE_PORT_VAR : ACTION_INSTANCE_PORT_VAR;
    // The use found for the port inside the unit is passed on to the connected expression: a port
    // that clocks on posedge makes the outer name a posedge clock too. The whole value is
    // compared, so a combination of uses without a case of its own falls to the default.
    switch (data->getUsed()) {
      case USE_DATA:
      case USE_PLAIN:
        action |= ACTION_USE_DATA;
        break;
      case USE_POSEDGE_CLOCK:
      case USE_NEGEDGE_CLOCK:
        action |= data->getUsed() == USE_POSEDGE_CLOCK ? ACTION_USE_POSEDGE_CLOCK : ACTION_USE_NEGEDGE_CLOCK;
        if (!isSimpleName(c)) reportAt(c, WARN_COMPLEX_CLOCK_EXPR);
        break;
      case USE_PORT_RESET_HIGH:
        action |= ACTION_USE_PORT_RESET_HIGH;
        break;
      case USE_PORT_RESET_LOW:
        action |= ACTION_USE_PORT_RESET_LOW;
        break;
      case USE_RESET_HIGH:
      case USE_RESET_LOW:
        action |= data->getUsed() == USE_RESET_HIGH ? ACTION_USE_RESET_HIGH : ACTION_USE_RESET_LOW;
        if (!isSimpleName(c)) reportAt(c, WARN_COMPLEX_RESET_EXPR);
        break;
      default:
        action |= ACTION_USED_PLAIN;
        break;
    }
    // The port's own position picks its list: a named connection's index
    // says nothing about where its port is.
    const int position = port->getPosition();
    // The list is used only when the instance has lint data and the position lies inside its
    // array; otherwise the context gets null.
    const bool listed = portVars && position >= 0 && position < static_cast<int>(portVars->size());
    lintEnv.instancePortVars = listed ? (*portVars)[static_cast<std::size_t>(position)] : nullptr;
    lintExp(c, action, module);
    // Cleared at once, so that expressions linted later are not tied to this port.
    lintEnv.instancePortVars = nullptr;
  }
}

void lintOutputConnections(VDesignObject* instance, VDesignObject* module) {
  VDesignObject* unit = instance->getView();
  VObjectList* connections = instance->getConnections();
  for (int i = 0; connections && i < connections->size(); ++i) {
    VDesignObject* connection = connections->at(i);
    VDesignObject* port = connectionPort(unit, connection, i);
    VDesignObject* e = connection ? connection->getExpr() : nullptr;
    if (!port || !e) continue;
    const int direction = port->getDirection();
    if (direction != 2 && direction != 3) continue;
    // Names the port that drives the expression for the length of this one lintExp call.
    lintEnv.outputPort = port;
    lintExp(e, ACTION_OUTPUT_PORT_FEEDERS | ACTION_PROCEDURAL_TARGET | ACTION_COMB_TARGET, module);
    lintEnv.outputPort = nullptr;
  }
}

// ---- Primitives and unresolved instances

void lintUdpInstance(VDesignObject* instance, VDesignObject* module) {
  VDesignObject* udp = instance->getView();
  // The list lives in this frame while lintEnv points to it, so the pointer is cleared before
  // returning.
  VObjectList setList;
  lintEnv.setList = &setList;
  VObjectList* connections = instance->getConnections();
  const int seen = connections ? connections->size() : 0;
  for (int i = 0; i < seen; ++i) {
    VDesignObject* connection = connections->at(i);
    // Terminals of a primitive are matched by position alone; connection names are not looked at.
    VDesignObject* port = udp->getPort(i);
    if (!connection) {
      reportPortMessage(instance, WARN_UNCONNCTED_PORT, i, port ? port->getPortName() : nullptr);
      continue;
    }
    if (!port) continue;
    VDesignObject* e = connection->getExpr();
    // The first terminal is the output.
    lintExp(e, i == 0 ? ACTION_PROCEDURAL_TARGET | ACTION_COMB_TARGET
                      : ACTION_FEEDS_SET_LIST | ACTION_USE_DATA | ACTION_COMB_READ,
            module);
    checkPortExpression(e);
  }
  if (seen < udp->getNPorts()) reportAt(instance, WARN_TOO_FEW_MODULE_PORTS);
  lintEnv.setList = nullptr;
}

void lintUnresolvedConnections(VDesignObject* instance, VDesignObject* module) {
  VObjectList* connections = instance->getConnections();
  for (int i = 0; connections && i < connections->size(); ++i) {
    VDesignObject* connection = connections->at(i);
    if (!connection) continue;
    VDesignObject* e = connection->getExpr();
    // Without reliable ports the direction is unknown, so each connection counts as set, used and
    // observable at once.
    lintExp(e, ACTION_OBSERVABLE | ACTION_SET_PLAIN | ACTION_USED_PLAIN, module);
    checkPortExpression(e);
  }
}

void checkPortExpression(VDesignObject* e) {
  if (!e) return;
  TessData* data = getLintData(lintEnv.module);
  // The limits below are for structural modules; one already known as behavioural may connect any
  // expression.
  if (data && data->getBehavioral()) return;
  switch (e->kind()) {
    case KIND_BIT_SELECT: {
      VDesignObject* index = e->getExpr();
      // A constant index picks a fixed wire. v[i] with a variable i needs selection logic and goes
      // on to the behavioural messages.
      if (index && index->isConstant()) return;
      break;
    }
    case KIND_PART_SELECT:
    case KIND_CONCATENATION:
      return;
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER: {
      // A plain name is what a structural connection is made of.
      VDesignObject* object = e->getObject();
      if (object && object->kind() == KIND_INTEGER_VAR) reportAt(e, WARN_INT_PORT_EXPR);
      return;
    }
    case KIND_DECIMAL_NUMBER:
      reportAt(e, WARN_INT_PORT_EXPR);
      return;
    case KIND_CONDITIONAL_OP:
      // lintConditionalOp gives the style messages for a conditional, so none are added here.
      return;
    default:
      break;
  }
  // Operators and calls end up here: a & b gives the behavioural messages, while a constant
  // expression gives none.
  if (!e->isConstant()) reportBehaviouralConstruct(e);
}

// ---- Gates

namespace {

// Enabled buffers and inverters, pull gates and MOS switches.
bool isTristateGate(int t) { return t == GATE_BUFIF0 || t == GATE_BUFIF1 || (t >= GATE_NOTIF0 && t <= GATE_RCMOS); }

// The gates that drive their output from their second terminal under a
// control.
bool drivesBus(int t) {
  // The range test depends on the MOS gate codes being consecutive.
  return t == GATE_BUFIF0 || t == GATE_BUFIF1 || t == GATE_NOTIF0 || t == GATE_NOTIF1 ||
         (t >= GATE_NMOS && t <= GATE_RCMOS);
}

}  // namespace

// Answers 0 for an output, 1 for an input and 2 for the terminal of a pull gate, the classes
// lintGateInstance switches on. buf and not have their only input last: three terminals give 0, 0,
// 1. The other gates have their output first, so and(y, a, b) gives 0, 1, 1.
int gateTerminalClass(int gateType, int index, int count) {
  switch (gateType) {
    case GATE_BUF:
    case GATE_NOT:
      return index == count - 1 ? 1 : 0;
    case GATE_PULLDOWN:
    case GATE_PULLUP:
      return 2;
    default:
      return index == 0 ? 0 : 1;
  }
}

void lintGateInstance(VDesignObject* gate, VDesignObject* module) {
  const int type = gate->getGateType();
  VObjectList* terminals = gate->getExprs();
  const int n = terminals ? terminals->size() : 0;
  VDesignObject* first = n > 0 ? terminals->at(0) : nullptr;
  if (isTristateGate(type)) {
    reportAt(gate, WARN_INFERRED_TRI);
    markTristateVariables(first);
  }
  // Depends on the order of the gate codes: everything from GATE_PULLDOWN to GATE_RTRANIF1 is
  // reported as unsupported.
  if (type >= GATE_PULLDOWN && type <= GATE_RTRANIF1) reportAt(gate, WARN_UNSUPPORTED_SYNOPSYS);
  resetItemContext(gate);
  // The driver is added only when the gate's data is made, so linting the same gate again does not
  // enter it twice.
  if (!getLintData(gate)) {
    TessData* data = new TessGateData;
    setLintData(gate, data);
    // A gate with a single terminal is entered with a null source.
    if (drivesBus(type)) addTristateDriver(first, n > 1 ? terminals->at(1) : nullptr);
    // lintConditionalOp finds this mark through the current item and then judges a conditional on
    // a terminal as a tristate driver.
    if (isTristateGate(type)) data->setTristateBlock(1);
  }
  VObjectList setList;
  lintEnv.setList = &setList;
  checkNamingRules(gate);
  lintExpList(gate->getParameters(), ACTION_USE_DATA, module);
  for (int k = 0; k < n; ++k) {
    VDesignObject* terminal = terminals->at(k);
    if (!terminal) continue;
    if (terminal->getWidth() != 1) reportAt(terminal, WARN_GATE_TRMNL_NOT_ONE_BIT);
    // A conditional is let through because its own lint gives the style messages.
    if (!isReferenceKind(terminal->kind()) && terminal->kind() != KIND_CONDITIONAL_OP)
      reportBehaviouralConstruct(terminal);
    switch (gateTerminalClass(type, k, n)) {
      case 0:
        lintExp(terminal, ACTION_PROCEDURAL_TARGET | ACTION_COMB_TARGET, module);
        break;
      case 1:
        lintExp(terminal, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA | ACTION_COMB_READ, module);
        break;
      default:
        // The terminal of a pull gate is driven, but it is not marked as a combinational target as
        // other outputs are.
        lintExp(terminal, ACTION_PROCEDURAL_TARGET, module);
        break;
    }
  }
  // setList ends with this call, so the context must not go on pointing to it.
  lintEnv.setList = nullptr;
  lintEnv.item = nullptr;
}
