// Behavioural module items: construction, copying and the gate keywords.
//   processes
//   continuous assignments
//   module instances
//   gate instances
//   timing checks and specify paths
//   tasks and functions

#include "tree/module_items.h"

#include "driver/message_ids.h"
#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/statements.h"

namespace {

VStatement* cloneStatement(VStatement* s, VDesignObject* scope) {
  return static_cast<VStatement*>(cloneObject(s, scope));
}

VDelay* cloneDelay(VDelay* d, VDesignObject* scope) { return static_cast<VDelay*>(cloneObject(d, scope)); }

}  // namespace

void copyScopeDeclarations(VDesignObject* source, VDesignObject* copy) {
  VObjectList* from = source->getObjects();
  for (int i = 0; from && i < from->count; ++i) {
    if (VDesignObject* declaration = cloneObject(from->items[i], copy)) copy->declare(declaration);
  }
}

// ---- Processes.

void VProcess::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

VAlwaysBlock::VAlwaysBlock(VStatement* body) : VProcess(body) { nodeInfo->kind = KIND_ALWAYS; }

VDesignObject* VAlwaysBlock::clone(VDesignObject* s) { return cloneAs<VAlwaysBlock>(this, s); }

VInitialBlock::VInitialBlock(VStatement* body) : VProcess(body) { nodeInfo->kind = KIND_INITIAL; }

VDesignObject* VInitialBlock::clone(VDesignObject* s) { return cloneAs<VInitialBlock>(this, s); }

// ---- Continuous assignments.

VContinuousAssign::VContinuousAssign(VDesignObject* l, VDesignObject* r, VDelay* d, VDriveStrength* strength)
    : lhs(l), rhs(r), delay(d), driveStrength(strength) {
  nodeInfo->kind = KIND_CONTINUOUS_ASSIGN;
}

VDesignObject* VContinuousAssign::clone(VDesignObject* s) { return cloneAs<VContinuousAssign>(this, s); }

void VContinuousAssign::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  lhs = cloneObject(source->getLhs(), scopeArg);
  rhs = cloneObject(source->getRhs(), scopeArg);
  delay = cloneDelay(source->getDelay(), scopeArg);
  driveStrength = source->getDriveStrength();
}

// ---- Module instances.

VModuleInstance::VModuleInstance(const char* instance, const char* module, VObjectList* connectionList,
                                 VObjectList* parameterList, VDriveStrength* strength, VDelay* d)
    : instanceName(instance),
      viewName(module),
      connections(connectionList),
      parameters(parameterList),
      driveStrength(strength),
      delay(d) {
  nodeInfo->kind = KIND_MODULE_INSTANCE;
}

VDesignObject* VModuleInstance::clone(VDesignObject* s) { return cloneAs<VModuleInstance>(this, s); }

void VModuleInstance::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  instanceName = source->getName();
  viewName = source->getViewName();
  VDesignObject* definition = source->getView();
  if (definition && designUnitBeingCopied(definition)) {
    // A definition that instantiates itself would be copied without end;
    // the copy of the instance stays unbound.
    if (VModuleInstance* from = objectCast<VModuleInstance>(source)) {
      from->reportWithContext(WARN_RCRSV_TASK_ENBL, nullptr);
      from->nodeInfo->reported = 1;
    }
    view = nullptr;
  } else {
    view = cloneObject(definition, scopeArg);
  }
  connections = cloneList(source->getConnections(), scopeArg);
  parameters = cloneList(source->getParameters(), scopeArg);
  delay = cloneDelay(source->getDelay(), scopeArg);
  driveStrength = source->getDriveStrength();
}

// ---- Gate instances.

const char* gateTypeName(int type) {
  static const char* const kNames[] = {
#define GATE(code, name, keyword) keyword,
#include "tree/gate_types.def"
#undef GATE
  };
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == GATE_UNKNOWN, "one keyword per gate type");
  return type >= 0 && type < GATE_UNKNOWN ? kNames[type] : "Unknown_gate";
}

VGateInstance::VGateInstance(const char* n) : name(n) { nodeInfo->kind = KIND_GATE_INSTANCE; }

VDesignObject* VGateInstance::clone(VDesignObject* s) { return cloneAs<VGateInstance>(this, s); }

void VGateInstance::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  name = source->getName();
  terminals = cloneList(source->getExprs(), scopeArg);
  delayValues = cloneList(source->getParameters(), scopeArg);
  delay = cloneDelay(source->getDelay(), scopeArg);
  driveStrength = source->getDriveStrength();
  gateType = source->getGateType();
}

// ---- Timing checks and specify paths.

VTimingCheck::VTimingCheck(int type, VObjectList* args) : arguments(args), checkType(type) {
  nodeInfo->kind = KIND_TIMING_CHECK;
}

VDesignObject* VTimingCheck::clone(VDesignObject* s) { return cloneAs<VTimingCheck>(this, s); }

void VTimingCheck::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  checkType = source->getTCType();
  arguments = cloneList(source->getExprs(), scopeArg);
}

VSpecifyPath::VSpecifyPath(VDesignObject* c, VObjectList* inputs, VObjectList* outputs, VObjectList* delayList,
                           VDesignObject* data, int pathPolarity, int dataPathPolarity, int edgePathPolarity,
                           int connectionKind)
    : condition(c),
      ins(inputs),
      outs(outputs),
      delays(delayList),
      dataIn(data),
      polarity(pathPolarity),
      dataPolarity(dataPathPolarity),
      edgePolarity(edgePathPolarity),
      connection(connectionKind) {
  nodeInfo->kind = KIND_SPECIFY_PATH;
}

VDesignObject* VSpecifyPath::clone(VDesignObject* s) { return cloneAs<VSpecifyPath>(this, s); }

void VSpecifyPath::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  condition = source->getCondition();
  ins = source->getIns();
  outs = source->getOuts();
  delays = source->getDelays();
  dataIn = source->getDataIn();
  polarity = source->getPolarity();
  dataPolarity = source->getDataPolarity();
  edgePolarity = source->getEdgePolarity();
  connection = source->getConnection();
}

// ---- Tasks and functions.

namespace {

int owningModuleTimeUnit(VDesignObject* item) { VDesignObject* module = item->buildScope();
  return module ? module->getTimeUnit() : -1; }

}  // namespace

VTaskDecl::VTaskDecl(const char* n, VDesignObject* enclosing) : enclosingScope(enclosing), name(n) {
  nodeInfo->kind = KIND_TASK;
}

VDesignObject* VTaskDecl::clone(VDesignObject* s) {
  VTaskDecl* copy = new VTaskDecl();
  copy->copyFrom(this, s);
  return copy;
}

void VTaskDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  copyScopeDeclarations(source, this);
  stmt = cloneStatement(source->getStmt(), this);
  name = source->getName();
}

int VTaskDecl::getTimeUnit() { return owningModuleTimeUnit(this); }

VFunctionDecl::VFunctionDecl(const char* n, VDesignObject* enclosing) : enclosingScope(enclosing), name(n) {}

void VFunctionDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  copyScopeDeclarations(source, this);
  stmt = cloneStatement(source->getStmt(), this);
  name = source->getName();
}

int VFunctionDecl::getTimeUnit() { return owningModuleTimeUnit(this); }

VScalarFunctionDecl::VScalarFunctionDecl(const char* n, VDesignObject* enclosing) : VFunctionDecl(n, enclosing) {
  nodeInfo->kind = KIND_SCALAR_FUNCTION;
}

VDesignObject* VScalarFunctionDecl::clone(VDesignObject* s) { return cloneAs<VScalarFunctionDecl>(this, s); }

VRangeFunctionDecl::VRangeFunctionDecl(const char* n, VDesignObject* enclosing, VRange* r)
    : VFunctionDecl(n, enclosing), range(r) {
  nodeInfo->kind = KIND_RANGE_FUNCTION;
}

VDesignObject* VRangeFunctionDecl::clone(VDesignObject* s) { return cloneAs<VRangeFunctionDecl>(this, s); }

void VRangeFunctionDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VFunctionDecl::copyFrom(source, scopeArg);
  range = source->getRange();
}

VIntegerFunctionDecl::VIntegerFunctionDecl(const char* n, VDesignObject* enclosing) : VFunctionDecl(n, enclosing) {
  nodeInfo->kind = KIND_INTEGER_FUNCTION;
}

VDesignObject* VIntegerFunctionDecl::clone(VDesignObject* s) { return cloneAs<VIntegerFunctionDecl>(this, s); }

VRealFunctionDecl::VRealFunctionDecl(const char* n, VDesignObject* enclosing) : VFunctionDecl(n, enclosing) {
  nodeInfo->kind = KIND_REAL_FUNCTION;
}

VDesignObject* VRealFunctionDecl::clone(VDesignObject* s) { return cloneAs<VRealFunctionDecl>(this, s); }

VRealtimeFunctionDecl::VRealtimeFunctionDecl(const char* n, VDesignObject* enclosing) : VFunctionDecl(n, enclosing) {
  nodeInfo->kind = KIND_REALTIME_FUNCTION;
}

VDesignObject* VRealtimeFunctionDecl::clone(VDesignObject* s) { return cloneAs<VRealtimeFunctionDecl>(this, s); }
