// Grammar actions of a module's structure:
//   gates: keywords, instances, connections
//   drive strengths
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

// Gates.

void _andgate(ActionState& s) { s.gateType = 1; }
void _nandgate(ActionState& s) { s.gateType = 2; }
void _norgate(ActionState& s) { s.gateType = 3; }
void _orgate(ActionState& s) { s.gateType = 4; }
void _xorgate(ActionState& s) { s.gateType = 5; }
void _xnorgate(ActionState& s) { s.gateType = 6; }
void _bufgate(ActionState& s) { s.gateType = 7; }
void _notgate(ActionState& s) { s.gateType = 8; }
void _bufif0gate(ActionState& s) { s.gateType = 9; }
void _bufif1gate(ActionState& s) { s.gateType = 10; }
void _notif0gate(ActionState& s) { s.gateType = 11; }
void _notif1gate(ActionState& s) { s.gateType = 12; }
void _nmosgate(ActionState& s) { s.gateType = 13; }
void _pmosgate(ActionState& s) { s.gateType = 14; }
void _cmosgate(ActionState& s) { s.gateType = 15; }
void _rnmosgate(ActionState& s) { s.gateType = 16; }
void _rpmosgate(ActionState& s) { s.gateType = 17; }
void _rcmosgate(ActionState& s) { s.gateType = 18; }
void _rtrangate(ActionState& s) { s.gateType = 19; }
void _rtranif0gate(ActionState& s) { s.gateType = 20; }
void _rtranif1gate(ActionState& s) { s.gateType = 21; }
void _trangate(ActionState& s) { s.gateType = 22; }
void _tranif0gate(ActionState& s) { s.gateType = 23; }
void _tranif1gate(ActionState& s) { s.gateType = 24; }
void _pullupgate(ActionState& s) { s.gateType = 25; }
void _pulldowngate(ActionState& s) { s.gateType = 26; }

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

// Drive strengths.

void _highz0strength(ActionState& s) { s.strength0 = 1; }
void _highz1strength(ActionState& s) { s.strength1 = 1; }
void _weak0strength(ActionState& s) { s.strength0 = 8; }
void _weak1strength(ActionState& s) { s.strength1 = 8; }
void _pull0strength(ActionState& s) { s.strength0 = 32; }
void _pull1strength(ActionState& s) { s.strength1 = 32; }
void _strong0strength(ActionState& s) { s.strength0 = 64; }
void _strong1strength(ActionState& s) { s.strength1 = 64; }
void _supply0strength(ActionState& s) { s.strength0 = 128; }
void _supply1strength(ActionState& s) { s.strength1 = 128; }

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
