// Grammar actions of a module's structure:
//   the actions that set one variable (LUMBRA/state_actions.def)
//   gates: instances, connections
//   module and primitive instances: name, parameter values, connections
//   continuous assignments
//   delay and parameter-value lists
#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"

namespace lumbra {

namespace {

// An operand lost to error repair is never entered: a null entry would end
// every later scan of the list.
void addPresent(int code, VObject* target, VObject* object) {
  if (object) vpi_add_handle(code, target, object);
}

VObject* openInstance(ActionState& s, int type) {
  VObject* instance = createPositioned(s, type);
  vpi_put_str(vpiName, instance, s.instanceName);
  vpi_put_int(vpiStrength0, instance, s.strength0);
  vpi_put_int(vpiStrength1, instance, s.strength1);
  vpi_put_handle(vpiDelay, instance, s.instanceDelay);
  s.terminalIndex = 0;
  s.inConnections = 1;
  return instance;
}

// Every connection, ordered, named or empty, takes the next index.
void addConnection(ActionState& s, VObject* instance, const char* portName, VObject* expression) {
  VObject* terminal = createPositioned(s, vpiPrimTerm);
  if (portName) vpi_put_str(vpiName, terminal, portName);
  vpi_put_int(vpiTermIndex, terminal, s.terminalIndex++);
  vpi_put_handle(vpiExpr, terminal, expression);
  vpi_add_handle(vpiPrimTerm, instance, terminal);
}

// The values an instantiation statement gives all its instances.
void endStatement(ActionState& s) {
  s.gateType = -1;
  s.instanceDelay = nullptr;
  s.strength0 = 0;
  s.strength1 = 0;
}

}  // namespace

namespace actions {

// The keywords and symbols that only set a variable: gate types, drive
// strengths, net types, charges and table symbols.
#define LB_STATE_ACTION(action, variable, value) \
  void _##action(ActionState& s) { s.variable = value; }
#include "LUMBRA/state_actions.def"
#undef LB_STATE_ACTION

// Gates.

void _gateinstancename(ActionState& s, const char* name) { s.instanceName = name; }

VObject* _gateconnectionsbegin(ActionState& s) {
  VObject* gate = openInstance(s, vpiGate);
  vpi_put_int(vpiPrimType, gate, s.gateType);
  return gate;
}

void _gateconnection(ActionState& s, VObject* gate, VObject* expression) {
  addConnection(s, gate, nullptr, expression);
}

void _gateconnectionsend(ActionState& s) { s.inConnections = 0; }

void _gate(ActionState& s, VObject* module, VObject* gate) {
  addPresent(vpiPrimitive, module, gate);
  s.instanceName = nullptr;
}

void _gatedeclaration(ActionState& s) { endStatement(s); }

// Module and primitive instances: which of the two the name is, only the
// definition it finds later can tell.

void _setmoduleorudpname(ActionState& s, const char* name) {
  s.instanceModuleName = name;
  if (CFrontEnd* frontEnd = theFrontEnd()) frontEnd->noteReferencedModule(name);
}

void _parameters(ActionState& s, VObject* values) { s.instanceDelay = values; }

void _moduleinstancename(ActionState& s, const char* name) { s.instanceName = name; }

VObject* _moduleconnectionsbegin(ActionState& s) {
  VObject* instance = openInstance(s, vpiUdp);
  vpi_put_str(vpiDefName, instance, s.instanceModuleName);
  return instance;
}

void _expressionmoduleconnection(ActionState& s, VObject* instance, VObject* expression) {
  addConnection(s, instance, nullptr, expression);
}

void _nullmoduleconnection(ActionState& s, VObject* instance) { addConnection(s, instance, nullptr, nullptr); }

void _namedmoduleconnectionname(ActionState& s, const char* name) { s.connectionName = name; }

void _namedmoduleconnection(ActionState& s, VObject* instance, const char* portName, VObject* expression) {
  addConnection(s, instance, portName, expression);
}

void _nullnamedmoduleconnection(ActionState& s, VObject* instance, const char* portName) {
  addConnection(s, instance, portName, nullptr);
}

void _moduleconnectionsend(ActionState& s) { s.inConnections = 0; }

void _moduleinstance(ActionState& s, VObject* module, VObject* instance) {
  addPresent(vpiUdp, module, instance);
  s.instanceName = nullptr;
}

void _moduleorudpinstantiation(ActionState& s) { endStatement(s); }

// Continuous assignments.

void _continuousassigndelay(ActionState& s, VObject* delay) { s.netDelay = delay; }

VObject* _contassignmentlhs(ActionState& s, VObject* lhs) {
  VObject* assign = createPositioned(s, vpiContAssign);
  vpi_put_int(vpiStrength0, assign, s.strength0);
  vpi_put_int(vpiStrength1, assign, s.strength1);
  vpi_put_handle(vpiDelay, assign, s.netDelay);
  vpi_put_handle(vpiLhs, assign, lhs);
  return assign;
}

void _contassignmentrhs(ActionState&, VObject* assign, VObject* rhs) { vpi_put_handle(vpiRhs, assign, rhs); }

void _contassignment(ActionState&, VObject* module, VObject* assign) {
  addPresent(vpiContAssign, module, assign);
}

// Delay and parameter-value lists.

VObject* _startdelayexpressions(ActionState& s) {
  VObject* list = createPositioned(s, vpiOperation);
  vpi_put_int(vpiOpType, list, vpiListOp);
  return list;
}

void _delayexpression(ActionState&, VObject* list, VObject* expression) {
  addPresent(vpiOperand, list, expression);
}

}  // namespace actions

}  // namespace lumbra
