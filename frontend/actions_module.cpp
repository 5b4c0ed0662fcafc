// Grammar actions that build the structure of a design.
//   design units: module and primitive headers and ends
//   port lists
//   declaration keywords and the shared declaration state
//   port directions
//   variables, events, nets, net assignments
//   parameters, specparams, defparams, specify blocks
//   dotted names and the small switches

#include <cstring>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "frontend/lexer.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"
#include "tree/time_scale.h"

namespace {

// ---- Design units.

void timeScaleOfLexer(int& unit, int& precision) {
  if (!theLexer) return;
  unit = theLexer->timescaleUnit;
  precision = theLexer->timescalePrecision;
}

int scanningLibraries() { return theDesignState && theDesignState->isScanningLibraries(); }

int cellFlag() {
  if (scanningLibraries()) return 1;
  return theLexer ? theLexer->inCelldefine : 0;
}

// A new unit starts clean: a task, function or block left open by an
// earlier parse that stopped must not capture the unit's declarations.
void startUnit() {
  currentTask = nullptr;
  currentFunction = nullptr;
  openNamedBlocks.clear();
}

// The end of a module or primitive: into the design, unless a unit of that
// name is there already.
void completeUnit(VDesignUnit* unit) {
  VDesignState* design = theDesignState;
  const char* name = unit->getName();
  if (design && name) {
    if (VDesignObject* other = design->findModule(name)) {
      unit->reportWithObject(design->isScanningLibraries() ? WARN_MULT_DEF_LIB_MODULE : ERR_MULT_DEF_MODULE, name, other,
                             "Previous definition");
    } else {
      design->addModule(unit);
      if (design->isScanningLibraries()) unit->setLibType(LIB_DIRECTORY);
    }
  }
  previousUnit = unit;
  currentScope = unit->getParent();
  startUnit();
  if (design && name && design->isWantedModule(name)) {
    design->removeWantedModule(name);
    design->setNewModules(1);
  }
}

int sameFile(const VDesignObject* a, const VDesignObject* b) {
  const char* fa = a->nodeInfo->file;
  const char* fb = b->nodeInfo->file;
  return fa && fb && std::strcmp(fa, fb) == 0;
}

// ---- Declarations.

VRange* rangeOf(int item) { return objectCast<VRange>(objectOf(item)); }

int portDirectionOf(VDesignObject* object) {
  if (!objectCast<VVariableDecl>(object)) return 0;
  const int d = object->getDirection();
  return d >= 1 && d <= 3 ? d : 0;
}

int inTaskOrFunction() { return currentTask || currentFunction; }

// Declares a new variable after the hides check.
void declareNew(VModuleItem* item, const char* name) {
  checkHides(item, name);
  currentScope->declare(item);
}

// A port direction for a name the header's port list declared, or an
// argument of the task or function being built.
void declarePortDirection(int direction) {
  const char* name = nameOf(actionRoot);
  if (!currentScope) {
    reportOutsideModule(name);
    return;
  }
  if (!name) return;
  if (inTaskOrFunction()) {
    VDesignObject* earlier = currentScope->findLocal(name);
    if (earlier) reportAlreadyDefined(name, earlier);
    VRegDecl* argument = new VRegDecl(name, globalRange);
    argument->setDirection(direction);
    // An argument hides a name of the module as any declaration does.
    if (!earlier) checkHides(argument, name);
    currentScope->declare(argument);
    return;
  }
  if (!currentModule && !currentUdp) return;
  VDesignObject* port = currentScope->findLocal(name);
  if (!port) {
    reportMessage(ERR_UNDEF_VAR, name, actionFile(), actionLine());
    return;
  }
  // Only variables and ports take a direction.
  if (!objectCast<VVariableDecl>(port) && !objectCast<VModulePortBase>(port)) {
    reportAlreadyDefined(name, port);
    return;
  }
  if (port->getDirection()) {
    port->report(ERR_SYMBOL_ALREADY_DEFINED, nullptr);
    return;
  }
  port->setDirection(direction);
  if (keepsPorts(port)) port->setRange(globalRange);
}

// The earlier declaration of a redeclared port keeps its place in the scope
// through its replacement.
void replacePort(VDesignObject* earlier, VVariableDecl* replacement) {
  replacement->setDirection(earlier->getDirection());
  currentScope->redeclare(earlier, replacement);
}

enum VariableKind { VARIABLE_REG, VARIABLE_TIME, VARIABLE_INTEGER, VARIABLE_REAL };

void declareVariable(VariableKind which) {
  const char* name = nameOf(chainChild(0));
  VRange* arrayRange = rangeOf(chainChild(1));
  if (!currentScope) {
    reportOutsideModule(name);
    return;
  }
  if (!name) return;
  if (VDesignObject* earlier = currentScope->findLocal(name)) {
    const int direction = portDirectionOf(earlier);
    switch (which) {
      case VARIABLE_REG:
        if (direction) {
          VRegDecl* reg = new VRegDecl(name, earlier->getRange());
          reg->expandRange(globalRange);
          if (keepsPorts(earlier)) reg->setPorts(earlier->getPorts());
          replacePort(earlier, reg);
          return;
        }
        break;
      case VARIABLE_TIME:
        if (direction) {
          replacePort(earlier, new VTimeDecl(name));
          return;
        }
        break;
      case VARIABLE_INTEGER:
        // An output net redeclared as an integer becomes an integer object
        // of its own, so nothing later takes a net for an integer.
        if ((direction == 2 && isNetObject(earlier)) || (direction && inTaskOrFunction())) {
          replacePort(earlier, new VIntegerDecl(name));
          return;
        }
        break;
      case VARIABLE_REAL:
        if (direction && inTaskOrFunction()) {
          replacePort(earlier, new VRealDecl(name));
          return;
        }
        break;
    }
    reportAlreadyDefined(name, earlier);
    return;
  }
  VModuleItem* variable = nullptr;
  switch (which) {
    case VARIABLE_REG:
      variable = arrayRange ? static_cast<VModuleItem*>(new VRegMemoryDecl(name, arrayRange, globalRange))
                            : new VRegDecl(name, globalRange);
      break;
    case VARIABLE_TIME:
      variable = arrayRange ? static_cast<VModuleItem*>(new VTimeArrayDecl(name, arrayRange)) : new VTimeDecl(name);
      break;
    case VARIABLE_INTEGER:
      variable =
          arrayRange ? static_cast<VModuleItem*>(new VIntegerArrayDecl(name, arrayRange)) : new VIntegerDecl(name);
      break;
    case VARIABLE_REAL:
      variable = arrayRange ? static_cast<VModuleItem*>(new VRealArrayDecl(name, arrayRange)) : new VRealDecl(name);
      break;
  }
  declareNew(variable, name);
  if (globalRange && (which == VARIABLE_TIME || which == VARIABLE_INTEGER))
    variable->report(WARN_RANGE_IGNORED, nullptr);
}

// The wire a port list declared for a port name, still open to a type.
int isPortWire(VDesignObject* object) {
  return portDirectionOf(object) && isNetObject(object) && object->getNetType() == NET_WIRE;
}

void setNetType(int type) {
  resetDeclarationState();
  netType = type;
}

int isOutsideScope(VDesignObject* scope) {
  const char* name = scope->getName();
  return name && (std::strcmp(name, "__DUMMY__") == 0 || std::strcmp(name, "GlobalScope") == 0);
}

// Parameters and specparams: the new-name check, then the declaration.
void declareParameter(VParameterBase* (*make)(const char*, VRange*, VDesignObject*)) {
  const char* name = nameOf(itemChild(0));
  VDesignObject* value = objectOf(itemChild(1));
  if (!name || !checkNewName(name)) return;
  declareNew(make(name, globalRange, value), name);
}

}  // namespace

// The names of a dotted name, in the arena.
struct VNameList {
  int32_t count;
  const char* names[1];
};

namespace tbl_act {

// ---- Design units.

void _nameofmodule() {
  const char* name = nameOf(actionRoot);
  timeScaleInForceQuery = timeScaleOfLexer;
  startUnit();
  VModuleDefinition* module = new VModuleDefinition(name, nullptr);
  if (previousUnit && sameFile(module, previousUnit))
    reportPreprocessorMessage(WARN_MULT_MODULE_IN_FILE, previousUnit->getName(), actionFile(),
                              theLexer ? theLexer->line() : 0);
  module->setCell(cellFlag());
  currentScope = module;
  currentModule = module;
  currentUdp = nullptr;
}

void _nameofudp() {
  const char* name = nameOf(actionRoot);
  startUnit();
  previousUnit = currentScope;
  VUdpDefinition* udp = new VUdpDefinition(name, nullptr);
  udp->setCell(cellFlag());
  currentScope = udp;
  currentUdp = udp;
  currentModule = nullptr;
}

}  // namespace tbl_act

void startInteractiveMode() {
  VDesignObject* placeholder = theDesignState ? theDesignState->getRootScope() : nullptr;
  currentScope = placeholder;
  setInteractiveScope(placeholder);
}

namespace tbl_act {

void _module() {
  if (!currentScope) return;
  VModuleDefinition* module = objectCast<VModuleDefinition>(currentModule);
  VDesignObject* placeholder = theDesignState ? theDesignState->getRootScope() : nullptr;
  if (!module || module == placeholder) return;
  completeUnit(module);
  if (placeholder) {
    placeholder->nodeInfo->file = module->nodeInfo->file;
    currentModule = placeholder;
  }
}

void _primitive() {
  if (!currentScope) return;
  if (VUdpDefinition* udp = objectCast<VUdpDefinition>(currentUdp)) completeUnit(udp);
  currentUdp = nullptr;
}

// ---- Port lists.

void _implicitporton() { implicitPortMode = 1; }
void _implicitportoff() { implicitPortMode = 0; }

void _nullport() {
  if (currentScope) currentScope->declare(new VModulePort(nullptr, nullptr));
}

void _expressionport() {
  if (!currentScope) return;
  VDesignObject* expr = objectOf(itemChild(0));
  if (!expr || !expr->isReference()) {
    currentScope->declare(new VModulePort(expr, nullptr));
    return;
  }
  const char* name = expr->getName();
  VModulePort* port = new VModulePort(expr, name);
  currentScope->declare(port);
  VDesignObject* carrier = name ? currentScope->findLocal(name) : nullptr;
  if (keepsPorts(carrier)) carrier->addPort(port);
}

void _renamedport() {
  if (!currentScope) return;
  currentScope->declare(new VModulePort(objectOf(itemChild(1)), nameOf(itemChild(0))));
}

void _primitiveport() {
  const char* name = nameOf(actionRoot);
  if (!currentScope || !name) return;
  currentScope->declare(new VNetDecl(name, NET_WIRE));
  currentScope->declare(new VModulePort(new VIdentifier(name), name));
}

// ---- Declaration keywords.

void _inputkeyword() { resetDeclarationState(); }
void _outputkeyword() { resetDeclarationState(); }
void _inoutkeyword() { resetDeclarationState(); }
void _timekeyword() { resetDeclarationState(); }
void _realtimekeyword() { resetDeclarationState(); }
void _integerkeyword() { resetDeclarationState(); }
void _realkeyword() { resetDeclarationState(); }
void _eventkeyword() { resetDeclarationState(); }
void _assignkeyword() { resetDeclarationState(); }
void _resetdeclarations() { resetDeclarationState(); }

void _wirekeyword() { setNetType(NET_WIRE); }
void _trikeyword() { setNetType(NET_TRI); }
void _triregkeyword() { setNetType(NET_TRIREG); }
void _tri1keyword() { setNetType(NET_TRI1); }
void _tri0keyword() { setNetType(NET_TRI0); }
void _wandkeyword() { setNetType(NET_WAND); }
void _workeyword() { setNetType(NET_WOR); }
void _triandkeyword() { setNetType(NET_TRIAND); }
void _triorkeyword() { setNetType(NET_TRIOR); }
void _supply0keyword() { setNetType(NET_SUPPLY0); }
void _supply1keyword() { setNetType(NET_SUPPLY1); }

void _smallchargestrength() { chargeStrength = 1; }
void _mediumchargestrength() { chargeStrength = 2; }
void _largechargestrength() { chargeStrength = 4; }

void _range() { attachObject(new VRange(objectOf(itemChild(0)), objectOf(itemChild(1)))); }
void _globalrange() { globalRange = rangeOf(actionRoot); }
void _nullrange() { attach(nullptr); }

// ---- Port directions.

void _inputdecl() { declarePortDirection(1); }
void _outputdecl() { declarePortDirection(2); }
void _inoutdecl() { declarePortDirection(3); }

// ---- Variables, events, nets, net assignments.

void _reg() { declareVariable(VARIABLE_REG); }
void _time() { declareVariable(VARIABLE_TIME); }
void _integer() { declareVariable(VARIABLE_INTEGER); }
void _real() { declareVariable(VARIABLE_REAL); }

void _namedevent() {
  const char* name = nameOf(actionRoot);
  if (!name || !checkNewName(name)) return;
  declareNew(new VEventDecl(name), name);
}

void _net() {
  const char* name = nameOf(actionRoot);
  if (!currentScope) {
    reportOutsideModule(name);
    return;
  }
  if (!name) return;
  if (VDesignObject* earlier = currentScope->findLocal(name)) {
    if (!isPortWire(earlier)) {
      reportAlreadyDefined(name, earlier);
      return;
    }
    earlier->expandRange(globalRange);
    earlier->setDelay(pendingDelay);
    if (earlier->getNetType() == NET_WIRE) earlier->setNetType(netType);
    return;
  }
  declareNew(new VNetDecl(name, netType, globalRange, pendingDelay, driveStrength), name);
}

void _implicitcontinuousexpression() {
  const char* name = nameOf(chainChild(0));
  VDesignObject* value = objectOf(chainChild(1));
  if (!currentScope || !name) return;
  if (VDesignObject* earlier = currentScope->findLocal(name)) {
    if (!isPortWire(earlier)) {
      reportAlreadyDefined(name, earlier);
      return;
    }
    earlier->expandRange(globalRange);
  } else {
    declareNew(new VNetDecl(name, netType, globalRange, nullptr, driveStrength, 1), name);
  }
  currentScope->declare(new VContinuousAssign(new VIdentifier(name), value, pendingDelay, driveStrength));
}

// ---- Parameters, specparams, defparams, specify blocks.

void _paramassignment() {
  declareParameter(
      [](const char* n, VRange* r, VDesignObject* v) -> VParameterBase* { return new VParameterDecl(n, r, v); });
}

void _specparamassignment() {
  declareParameter(
      [](const char* n, VRange* r, VDesignObject* v) -> VParameterBase* { return new VSpecparamDecl(n, r, v); });
}

void _defparamassignment() {
  if (!currentScope) {
    reportOutsideModule("Defparam");
    return;
  }
  currentScope->declare(new VDefparamItem(objectOf(itemChild(0)), objectOf(itemChild(1))));
  if (isOutsideScope(currentScope)) reportOutsideModule("defparam assignment");
}

void _specify() {
  if (!currentScope)
    reportMessage(ERR_DECL_OUTSIDE_MODULE, "Specify block", nullptr, 0);
  else if (isOutsideScope(currentScope))
    reportOutsideModule("Specify block");
}

// ---- Dotted names and the small switches.

void _identifierlist() {
  const int n = itemChildCount();
  VNameList* list = static_cast<VNameList*>(
      arenaAlloc(sizeof(VNameList) + sizeof(const char*) * static_cast<size_t>(n > 0 ? n - 1 : 0)));
  list->count = 0;
  for (int child = n > 0 ? itemChild(0) : 0; child > 0; child = (*theAstTable)[child].nextSibling)
    if (const char* part = nameOf(child)) list->names[list->count++] = part;
  attach(list);
}

void _impliciton() { implicitNetMode = 1; }
void _implicitoff() { implicitNetMode = 0; }
void _null() { attach(nullptr); }

// Rules that exist for their item and drop flags. A module item written
// outside a module is reported by its own action, which finds no scope.
void _illegaloutsidemodule() {}
void _illegaloutsidespecify() {}
void _vardeclaration() {}
void _moduleitem() {}
void _alwayskeyword() {}
void _initialkeyword() {}

}  // namespace tbl_act

// The parts of a dotted name as the reference classes take them.
std::vector<const char*> dottedNameParts(const void* nameList) {
  const VNameList* list = static_cast<const VNameList*>(nameList);
  if (!list) return {};
  return std::vector<const char*>(list->names, list->names + list->count);
}
