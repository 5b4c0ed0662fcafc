// The resolution pass over the design: the walk over the design units with
// the time-scale checks, the steps of modules, and module instances bound
// to the units they name with their connections checked against the ports.
//   the design walk
//   design units and modules
//   module instances

#include <cstring>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "tree/connections.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve.h"

// ---- The design walk.

void resolveDesignUnits(VDesignState& design) {
  int modulesSeen = 0;
  int previousHadScale = 0;
  // By index: instances of unknown modules append placeholders to the list
  // while it is walked, and those are resolved in their turn.
  for (std::size_t i = 0; i < design.getModules().size(); ++i) {
    VDesignObject* unit = design.getModules()[i];
    const int libType = unit->getLibType();
    if (libType == LIB_FILE || libType == LIB_DIRECTORY) continue;
    unit->resolve(unit);
    if (unit->kind() != KIND_MODULE) continue;
    if (unit->getTimeUnit() == -1) {
      if (previousHadScale) unit->report(ERR_EXPCTD_TIME_SCALE, unit->getName());
      previousHadScale = 0;
    } else {
      if (modulesSeen > 0 && !previousHadScale) unit->report(ERR_PREV_MOD_HAS_TIME_SCALE, unit->getName());
      previousHadScale = 1;
    }
    ++modulesSeen;
  }
}

// ---- Design units and modules.

void VDesignUnit::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VDesignUnit* savedUnit = currentDesignUnit;
  const int savedParameterUse = parameterUseAllowed();
  currentDesignUnit = this;
  nodeInfo->resolved = 1;
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* item = declarations->items[i];
    if (!item) continue;
    const int k = item->kind();
    setParameterUseAllowed(k == KIND_SPECPARAM || k == KIND_SPECIFY_PATH || k == KIND_TIMING_CHECK ? 0 : 1);
    item->resolve(this);
  }
  setParameterUseAllowed(savedParameterUse);
  currentDesignUnit = savedUnit;
}

void VModuleDefinition::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  int position = 0;
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (d && d->kind() == KIND_PORT) d->setPosition(position++);
  }
  VDesignUnit::resolve(scopeArg);
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* port = declarations->items[i];
    if (!port || port->kind() != KIND_PORT) continue;
    VDesignObject* inner = port->getLowConn();
    if (!inner) continue;
    const int direction = port->getDirection();
    if ((direction >= 1 && direction <= 3) || port->isReported()) continue;
    port->report(ERR_PORT_NOT_DECLRD, nullptr);
    inner->nodeInfo->reported = 1;
    if (objectCast<VIdentifier>(inner) && inner->getObject()) inner->getObject()->nodeInfo->reported = 1;
  }
  if (specifyBlock) {
    const int saved = parameterUseAllowed();
    setParameterUseAllowed(0);
    specifyBlock->resolveAll(this);
    setParameterUseAllowed(saved);
  }
}

// ---- Module instances.

namespace {

// The connections of an instance whose ports are not known: each expression
// is resolved and read.
void resolveConnectionExprs(VObjectList* connections, VDesignObject* scope) {
  for (int i = 0; connections && i < connections->count; ++i) {
    VDesignObject* c = connections->items[i];
    VDesignObject* e = c ? c->getExpr() : nullptr;
    if (!e) continue;
    e->resolve(scope);
    e->checkRValue();
  }
}

}  // namespace

void VModuleInstance::resolve(VDesignObject* scopeArg) {
  // Hierarchical names may reach an instance again after its owner's walk.
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  if (connections) connections->resolveAll(scopeArg);
  if (parameters) parameters->resolveAll(scopeArg);
  if (driveStrength) driveStrength->resolve(scopeArg);
  if (delay) delay->resolve(scopeArg);

  VDesignObject* unit = viewName && findDesignUnit ? findDesignUnit(viewName) : nullptr;
  if (!unit) {
    if (!(theApp && theApp->dataBaseMode)) report(ERR_UNDEF_MOD_OR_PRIM, nullptr);
    resolveConnectionExprs(connections, scopeArg);
    // Later instances of the name find the placeholder, which is marked so
    // that nothing more is reported at it.
    VModuleDefinition* placeholder = new VModuleDefinition(viewName);
    placeholder->setLocation(this);
    placeholder->setUsed(1);
    placeholder->nodeInfo->reported = 1;
    if (theDesignState) theDesignState->addModule(placeholder);
    view = placeholder;
    return;
  }
  view = unit;
  if (unit->isReported()) {
    resolveConnectionExprs(connections, scopeArg);
    return;
  }
  unit->resolve(unit);
  unit->setUsed(1);
  if (unit->kind() == KIND_MODULE && !unit->isReported() && (!instanceName || !*instanceName))
    report(ERR_NEED_INST_NAM, nullptr);

  const int ports = unit->getNPorts();
  int i = 0;
  bool first = true;
  for (; connections && i < connections->count; ++i) {
    VDesignObject* c = connections->items[i];
    if (!c) continue;
    if (first) {
      setLocation(c);
      first = false;
    }
    const char* portName = c->getName();
    VDesignObject* port = portName ? unit->getPort(portName) : unit->getPort(i);
    if (!port) {
      if (i < ports) c->report(portName ? ERR_VAR_NOT_MOD_PORT : ERR_NULL_PORT_CONNCTN, nullptr);
      continue;
    }
    port->resolve(scopeArg);
    VDesignObject* e = c->getExpr();
    if (!e) continue;
    c->checkConnection(scopeArg, port);
    if (port->getWidth() == 0) e->report(ERR_NULL_PORT_CONNCTN, nullptr);
    const int direction = port->getDirection();
    if (direction == 2 || direction == 3) e->checkContinuousLValue(scopeArg);
    if (direction == 1 || direction == 3) e->checkRValue();
  }
  if (i > ports) report(ERR_TOO_MANY_MODULE_PORTS, nullptr);
}
