// Grammar actions that build instances, gates and their connections.
//   gate keywords
//   instantiation header: instantiated name, strengths, "#" values, names
//   connections
//   module, primitive and gate instances, declaring them
//   continuous assignments

#include <cstdio>
#include <cstring>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/module_items.h"

namespace {

void startGate(int type) {
  resetInstanceState();
  gateType = type;
}

VObjectList* listOfOne(VDesignObject* object) {
  VObjectList* list = VObjectList::withRoomFor(1);
  list->append(object);
  return list;
}

const char* uniqueName() {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "uniquename%d", uniqueNameCounter++);
  char* copy = static_cast<char*>(arenaAlloc(static_cast<size_t>(n) + 1));
  std::memcpy(copy, text, static_cast<size_t>(n) + 1);
  return copy;
}

}  // namespace

namespace tbl_act {

// ---- Gate keywords.

void _andgate() { startGate(GATE_AND); }
void _nandgate() { startGate(GATE_NAND); }
void _orgate() { startGate(GATE_OR); }
void _norgate() { startGate(GATE_NOR); }
void _xorgate() { startGate(GATE_XOR); }
void _xnorgate() { startGate(GATE_XNOR); }
void _bufgate() { startGate(GATE_BUF); }
void _bufif0gate() { startGate(GATE_BUFIF0); }
void _bufif1gate() { startGate(GATE_BUFIF1); }
void _notgate() { startGate(GATE_NOT); }
void _notif0gate() { startGate(GATE_NOTIF0); }
void _notif1gate() { startGate(GATE_NOTIF1); }
void _pulldowngate() { startGate(GATE_PULLDOWN); }
void _pullupgate() { startGate(GATE_PULLUP); }
void _nmosgate() { startGate(GATE_NMOS); }
void _rnmosgate() { startGate(GATE_RNMOS); }
void _pmosgate() { startGate(GATE_PMOS); }
void _rpmosgate() { startGate(GATE_RPMOS); }
void _cmosgate() { startGate(GATE_CMOS); }
void _rcmosgate() { startGate(GATE_RCMOS); }
void _trangate() { startGate(GATE_TRAN); }
void _rtrangate() { startGate(GATE_RTRAN); }
void _tranif0gate() { startGate(GATE_TRANIF0); }
void _rtranif0gate() { startGate(GATE_RTRANIF0); }
void _tranif1gate() { startGate(GATE_TRANIF1); }
void _rtranif1gate() { startGate(GATE_RTRANIF1); }

// ---- Instantiation header.

void _setmoduleorudpname() {
  resetInstanceState();
  const char* name = nameOf(actionRoot);
  instantiatedName = name;
  if (name && theDesignState && !theDesignState->isWantedModule(name)) theDesignState->addWantedModule(name);
}

void _drivestrength() {
  int32_t zero = 0, one = 0;
  int given = 0;
  for (int child = itemChild(0); child > 0; child = (*theAstTable)[child].nextSibling) {
    const int32_t value = takeInteger((*theAstTable)[child].attached);
    (*theAstTable)[child].attached = nullptr;
    if (given == 0) {
      (value >= 0 ? one : zero) = value;
    } else if (given == 1) {
      (value > 0 ? one : zero) = value;
    }
    ++given;
  }
  VDriveStrength* strength = new VDriveStrength(zero, one);
  const bool pull = gateType == GATE_PULLDOWN || gateType == GATE_PULLUP;
  if (given > 2 || (given == 2 && pull))
    strength->report(WARN_TOO_MANY_STRENGTH, nullptr);
  else if (given == 1 && !pull && gateType != GATE_UNKNOWN)
    strength->report(ERR_TOO_FEW_STRENGTH, nullptr);
  driveStrength = strength;
}

void _numparametervalueassignment() { parameterValues = listOfOne(objectOf(actionRoot)); }
void _refparametervalueassignment() { parameterValues = listOfOne(objectOf(actionRoot)); }
void _expparametervalueassignment() { parameterValues = collectChildren(); }

void _instancename() { instanceName = nameOf(actionRoot); }
void _nullinstancename() { instanceName = nullptr; }

// ---- Connections.

void _nullconnectionlist() { attach(VObjectList::withRoomFor(0)); }
void _connectionlist() { attach(collectChildren()); }
void _portconnection() { attachObject(new VPortConnection(objectOf(itemChild(0)))); }
void _nullportconnection() { attach(nullptr); }

void _namedportconnection() {
  VPortConnection* connection = new VPortConnection(objectOf(itemChild(1)));
  connection->setPortName(nameOf(itemChild(0)));
  attachObject(connection);
}

// ---- Instances.

void _moduleorudpinstance() {
  VObjectList* connections = listOf(itemChild(0));
  if (!connections) connections = VObjectList::withRoomFor(0);
  pendingInstance =
      new VModuleInstance(instanceName, instantiatedName, connections, parameterValues, driveStrength, pendingDelay);
}

void _gateinstance() {
  const char* name = instanceName;
  if (!name) {
    VModuleDefinition* module = objectCast<VModuleDefinition>(currentModule);
    name = module ? module->makeInstanceName() : uniqueName();
  }
  VGateInstance* gate = new VGateInstance(name);
  VObjectList* terminals = listOf(itemChild(0));
  gate->setExprs(terminals ? terminals : VObjectList::withRoomFor(0));
  gate->setGateType(gateType);
  gate->setDriveStrength(driveStrength);
  gate->setParameters(parameterValues);
  pendingInstance = gate;
}

void _addvariable() {
  if (!currentScope) {
    reportOutsideModule("Instance");
    return;
  }
  if (!pendingInstance) return;
  if (instanceName && currentScope->findInScopes(instanceName)) {
    reportMessage(ERR_SYMBOL_ALREADY_DEFINED, instanceName, actionFile(), actionLine());
    return;
  }
  currentScope->declare(pendingInstance);
}

// ---- Continuous assignments.

void _contassignment() {
  if (!currentScope) {
    reportOutsideModule("Continuous assignment");
    return;
  }
  currentScope->declare(
      new VContinuousAssign(objectOf(itemChild(0)), objectOf(itemChild(1)), pendingDelay, driveStrength));
}

}  // namespace tbl_act
