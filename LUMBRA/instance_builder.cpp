// The deep copy that builds top-level instances. It reads and builds objects
// through the access functions (only the parent and place of a new object
// are set directly); references in the copy are bound by name in the new
// scopes, which is why a module's lists are copied with its declarations
// first.
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/library.h"
#include "LUMBRA/object_parts.h"

namespace {

// Deeper than this, a chain of nested objects is not copied again: the copy
// refers to the source object (no real design nests so deep; operations,
// the usual deep chain, are copied without recursion).
constexpr int kMaxCopyDepth = 2000;
// A hierarchy deeper than this many modules keeps its deeper instances as
// instances, as a cycle does: the copy and the walk of each level go down
// the stack.
constexpr std::size_t kMaxHierarchyDepth = 500;

bool isDeclaration(int type) {
  switch (type) {
    case vpiIntegerVar: case vpiMemory: case vpiNamedEvent: case vpiNet: case vpiParameter:
    case vpiRealVar: case vpiReg: case vpiSpecParam: case vpiTimeVar:
      return true;
    default:
      return false;
  }
}

// Named items a reference may also resolve to; copying them again where
// they are only referred to would duplicate them.
bool isNamedItem(int type) {
  switch (type) {
    case vpiModule: case vpiUdp: case vpiGate: case vpiFunction: case vpiTask: case vpiNamedBegin:
    case vpiNamedFork:
      return true;
    default:
      return false;
  }
}

// The groups of a module's contents the copy goes through, in its order,
// with the code each copy is added to the new module under.
struct ContentGroup {
  int addCode;
};
enum : int {
  kParameters, kNamedEvents, kVariables, kRegs, kMemories, kNets, kDefParams, kIODecls, kSpecParams,
  kTimingChecks, kModPaths, kContAssigns, kPrimitives, kProcesses
};
constexpr ContentGroup kContentGroups[] = {
    {vpiParameter}, {vpiNamedEvent}, {vpiIntegerVar}, {vpiReg}, {vpiMemory}, {vpiNet}, {vpiDefParam},
    {vpiIODecl}, {vpiSpecParam}, {vpiTchk}, {vpiModPath}, {vpiContAssign}, {vpiPrimitive}, {vpiProcess}};

// The group of an item of a module's contents, as the iterator of each
// group's code picks it; -1 for none.
int contentGroup(int type) {
  switch (type) {
    case vpiParameter: return kParameters;
    case vpiNamedEvent: return kNamedEvents;
    case vpiIntegerVar: case vpiRealVar: case vpiTimeVar: return kVariables;
    case vpiReg: return kRegs;
    case vpiMemory: return kMemories;
    case vpiNet: return kNets;
    case vpiDefParam: return kDefParams;
    case vpiIODecl: return kIODecls;
    case vpiSpecParam: return kSpecParams;
    case vpiTchk: return kTimingChecks;
    case vpiModPath: return kModPaths;
    case vpiContAssign: return kContAssigns;
    case vpiGate: case vpiUdp: case vpiSwitch: return kPrimitives;
    case vpiAlways: case vpiInitial: return kProcesses;
    default: return -1;
  }
}

class Copier {
public:
  VObject* copy(VObject* scope, VObject* object, bool reference);

private:
  struct PendingCall {
    VObject* call;
    VObject* scope;
    int code;
  };

  VObject* create(int type, VObject* scope, VObject* source);
  void copyInt(int code, VObject* to, VObject* from) { vpi_put_int(code, to, vpi_get(code, from)); }
  void copyStr(int code, VObject* to, VObject* from) { vpi_put_str(code, to, vpi_get_str(code, from)); }
  void relation(int code, VObject* to, VObject* from, VObject* scope, bool reference) {
    vpi_put_handle(code, to, copy(scope, vpi_handle(code, from), reference));
  }
  // A list element that finds nothing is left out: a null entry would end
  // every later scan of the list.
  void each(int code, VObject* to, VObject* from, VObject* scope, bool reference, int addCode = 0) {
    VObject* items = vpi_iterate(code, from);
    while (VObject* item = vpi_scan(items))
      if (VObject* made = copy(scope, item, reference)) vpi_add_handle(addCode ? addCode : code, to, made);
  }
  void range(VObject* to, VObject* from, VObject* scope) {
    relation(vpiLeftRange, to, from, scope, true);
    relation(vpiRightRange, to, from, scope, true);
  }
  void rangeIfVector(VObject* to, VObject* from, VObject* scope) {
    if (vpi_get(vpiVector, from)) range(to, from, scope);
  }
  VObject* selectedIn(VObject* scope, VObject* select) {
    return vpi_handle_by_name(vpi_get_str(vpiName, vpi_handle(vpiParent, select)), scope);
  }
  void bindCall(VObject* call, VObject* scope, int code) {
    VObject* found = vpi_handle_by_name(vpi_get_str(vpiName, call), scope);
    vpi_put_handle(code, call, found);
    if (!found) pending_.push_back(PendingCall{call, scope, code});
  }
  void blockItems(VObject* to, VObject* from);
  // One pass over a module's contents sorts them into the groups the copy
  // goes through, instead of one filtered pass over all of them for each
  // group; the items stay in their order within a group.
  std::size_t sortContents(VObject* module);
  void copyGroup(std::size_t from, std::size_t end, int group, VObject* to);
  VObject* copyOperation(VObject* scope, VObject* source);
  VObject* copyModule(VObject* scope, VObject* source);
  VObject* copyInstance(VObject* scope, VObject* source);
  VObject* definitionNamed(const char* name);
  void applyOverrides(VObject* module, VObject* values);
  void connectPorts(VObject* scope, VObject* module, VObject* instance);

  struct GroupedItem {
    int group;
    VObject* item;
  };
  // The sorted contents of the modules being copied, each module's after
  // those of the modules it is copied within.
  std::vector<GroupedItem> contents_;
  std::vector<VObject*> expanding_;
  std::vector<PendingCall> pending_;
  VNameIndex definitions_;
  bool definitionsRead_ = false;
  int depth_ = 0;
};

// Every object copied is made here, so the parent and the place are set
// through the operations the access functions would call, without their
// dispatch on the property code.
VObject* Copier::create(int type, VObject* scope, VObject* source) {
  VObject* made = vpi_create(type);
  if (!made) return nullptr;
  made->setParent(scope);
  made->setFile(source->getFile());
  made->setLineNo(source->getLineNo());
  return made;
}

// Events, variables, registers, nets, overrides and memories of a named
// block, task or function, in that order.
void Copier::blockItems(VObject* to, VObject* from) {
  each(vpiNamedEvent, to, from, to, false);
  each(vpiVariables, to, from, to, false, vpiIntegerVar);
  each(vpiReg, to, from, to, false);
  each(vpiNet, to, from, to, false);
  each(vpiDefParam, to, from, to, false);
  each(vpiMemory, to, from, to, false);
}

// Operations nest as deep as the source writes them: the operation tree is
// walked with a work list, each new operation appended to its parent before
// its own operands are copied.
VObject* Copier::copyOperation(VObject* scope, VObject* source) {
  auto fresh = [&](VObject* from) {
    VObject* made = create(vpiOperation, scope, from);
    copyInt(vpiOpType, made, from);
    copyInt(lbParenthesized, made, from);
    return made;
  };
  VObject* result = fresh(source);
  if (!result) return nullptr;
  std::vector<std::pair<VObject*, VObject*>> work{{source, result}};
  while (!work.empty()) {
    std::pair<VObject*, VObject*> next = work.back();
    work.pop_back();
    VObject* operands = vpi_iterate(vpiOperand, next.first);
    while (VObject* operand = vpi_scan(operands)) {
      VObject* made;
      if (vpi_get(vpiType, operand) == vpiOperation) {
        made = fresh(operand);
        if (made) work.emplace_back(operand, made);
      } else {
        made = copy(scope, operand, true);
      }
      if (made) vpi_add_handle(vpiOperand, next.second, made);
    }
  }
  return result;
}

std::size_t Copier::sortContents(VObject* module) {
  std::size_t from = contents_.size();
  VObject* items = vpi_iterate(-1, module);
  while (VObject* item = vpi_scan(items)) {
    int group = contentGroup(vpi_get(vpiType, item));
    if (group >= 0) contents_.push_back(GroupedItem{group, item});
  }
  return from;
}

void Copier::copyGroup(std::size_t from, std::size_t end, int group, VObject* to) {
  // By index: the copies of inner modules add their own contents beyond end.
  for (std::size_t i = from; i < end; ++i) {
    if (contents_[i].group != group) continue;
    if (VObject* made = copy(to, contents_[i].item, false)) vpi_add_handle(kContentGroups[group].addCode, to, made);
  }
}

VObject* Copier::copyModule(VObject* scope, VObject* source) {
  VObject* m = create(vpiModule, scope, source);
  if (!m) return nullptr;
  copyStr(vpiName, m, source);
  copyStr(vpiDefName, m, source);
  vpi_put_str(vpiDefFile, m, vpi_get_str(vpiFile, source));
  vpi_put_int(vpiDefLineNo, m, vpi_get(vpiLineNo, source));
  copyInt(vpiCellInstance, m, source);
  copyInt(vpiTimeUnit, m, source);
  copyInt(vpiTimePrecision, m, source);
  expanding_.push_back(source);
  std::size_t pendingMark = pending_.size();
  const std::size_t from = sortContents(source);
  const std::size_t end = contents_.size();
  for (int group : {kParameters, kNamedEvents, kVariables, kRegs, kMemories, kNets, kDefParams, kIODecls})
    copyGroup(from, end, group, m);
  each(vpiPort, m, source, m, false);
  for (int group : {kSpecParams, kTimingChecks, kModPaths}) copyGroup(from, end, group, m);
  VObject* scopes = vpi_iterate(vpiInternalScope, source);
  while (VObject* inner = vpi_scan(scopes)) {
    int type = vpi_get(vpiType, inner);
    if (type != vpiFunction && type != vpiTask) continue;
    if (VObject* made = copy(m, inner, false)) vpi_add_handle(type, m, made);
  }
  // A call copied before the task or function it calls (one declared later
  // in the module) is bound now that all of them are there.
  for (std::size_t i = pendingMark; i < pending_.size(); ++i) {
    const PendingCall& call = pending_[i];
    vpi_put_handle(call.code, call.call, vpi_handle_by_name(vpi_get_str(vpiName, call.call), call.scope));
  }
  pending_.resize(pendingMark);
  for (int group : {kContAssigns, kPrimitives, kProcesses}) copyGroup(from, end, group, m);
  contents_.resize(from);
  expanding_.pop_back();
  return m;
}

VObject* Copier::definitionNamed(const char* name) {
  if (!definitionsRead_) {
    definitionsRead_ = true;
    VObject* all = vpi_iterate(vpiUdpDefn, nullptr);
    while (VObject* definition = vpi_scan(all)) {
      const char* defName = vpi_get_str(vpiDefName, definition);
      if (defName && vpi_get(vpiType, definition) == vpiModule) definitions_.insert(defName, definition);
    }
  }
  return definitions_.find(name);
}

// A value list in parentheses gives its values by position; a single value
// written without them overrides the first parameter the same way.
void Copier::applyOverrides(VObject* module, VObject* values) {
  std::vector<VObject*> list;
  if (vpi_get(vpiOpType, values) == vpiListOp && vpi_get(vpiType, values) == vpiOperation) {
    VObject* operands = vpi_iterate(vpiOperand, values);
    while (VObject* operand = vpi_scan(operands)) list.push_back(operand);
  } else {
    list.push_back(values);
  }
  std::vector<VObject*> parameters;
  VObject* all = vpi_iterate(vpiParameter, module);
  while (VObject* parameter = vpi_scan(all)) parameters.push_back(parameter);
  for (std::size_t k = 0; k < list.size(); ++k) {
    VObject* value = list[k];
    VObject* assign = vpi_create(vpiParamAssign);
    if (!assign) return;
    copyStr(vpiFile, assign, value);
    copyInt(vpiLineNo, assign, value);
    vpi_put_handle(vpiRhs, assign, value);
    if (k < parameters.size()) {
      vpi_put_handle(vpiLhs, assign, parameters[k]);
      VpiValue record;
      record.format = vpiObjTypeVal;
      vpi_get_value(value, &record);
      vpi_put_value(parameters[k], &record, nullptr, vpiNoDelay);
    }
    vpi_add_handle(vpiParamAssign, module, assign);
  }
}

void Copier::connectPorts(VObject* scope, VObject* module, VObject* instance) {
  std::vector<VObject*> ports;
  VObject* all = vpi_iterate(vpiPort, module);
  while (VObject* port = vpi_scan(all)) ports.push_back(port);
  std::size_t position = 0;
  VObject* terminals = vpi_iterate(vpiPrimTerm, instance);
  while (VObject* terminal = vpi_scan(terminals)) {
    std::size_t i = position++;
    VObject* expression = vpi_handle(vpiExpr, terminal);
    const char* name = vpi_get_str(vpiName, terminal);
    if (!name) {
      if (i < ports.size()) vpi_put_handle(vpiHighConn, ports[i], copy(scope, expression, true));
      continue;
    }
    std::string wanted = name;
    for (VObject* port : ports) {
      const char* portName = vpi_get(vpiExplicitName, port) ? vpi_get_str(vpiName, port)
                                                              : vpi_get_str(vpiName, vpi_handle(vpiLowConn, port));
      if (!portName || wanted != portName) continue;
      vpi_put_handle(vpiHighConn, port, copy(scope, expression, true));
      vpi_put_int(vpiConnByName, port, 1);
    }
  }
}

// An instance of a module definition becomes a copy of that definition; an
// instance of a primitive, of a module never defined, or of a definition
// already being expanded above it (a cycle) stays an instance, and so does
// one below the deepest level expanded.
VObject* Copier::copyInstance(VObject* scope, VObject* source) {
  VObject* definition = definitionNamed(vpi_get_str(vpiDefName, source));
  bool cycle = false;
  for (VObject* open : expanding_) cycle = cycle || open == definition;
  if (!definition || cycle || expanding_.size() >= kMaxHierarchyDepth) {
    VObject* made = create(vpiUdp, scope, source);
    if (!made) return nullptr;
    copyStr(vpiName, made, source);
    copyStr(vpiDefName, made, source);
    copyInt(vpiStrength0, made, source);
    copyInt(vpiStrength1, made, source);
    relation(vpiDelay, made, source, scope, true);
    each(vpiPrimTerm, made, source, scope, false);
    return made;
  }
  VObject* m = copy(scope, definition, false);
  if (!m) return nullptr;
  copyStr(vpiFile, m, source);
  copyInt(vpiLineNo, m, source);
  copyStr(vpiName, m, source);
  vpi_put_int(vpiTopModule, m, 0);
  if (VObject* values = vpi_handle(vpiDelay, source)) applyOverrides(m, values);
  connectPorts(scope, m, source);
  return m;
}

VObject* Copier::copy(VObject* scope, VObject* object, bool reference) {
  // An object of a kind not copied stands for its expression; a chain of
  // such objects that never ends gives nothing.
  for (int hops = 0; hops < 64; ++hops) {
    if (!object) return nullptr;
    int type = vpi_get(vpiType, object);
    if (reference && (isDeclaration(type) || isNamedItem(type)))
      return vpi_handle_by_name(vpi_get_str(vpiName, object), scope);
    if (type == vpiConstant || type == vpiUdpDefn) return object;
    if (depth_ >= kMaxCopyDepth) return object;
    struct Depth {
      int& d;
      explicit Depth(int& depth) : d(depth) { ++d; }
      ~Depth() { --d; }
    } guard(depth_);
    VObject* n = nullptr;
    switch (type) {
      // Statements.
      case vpiAlways: case vpiInitial: case vpiForever:
        n = create(type, scope, object);
        relation(vpiStmt, n, object, scope, false);
        return n;
      case vpiAssignStmt: case vpiForce:
        n = create(type, scope, object);
        relation(vpiLhs, n, object, scope, true);
        relation(vpiRhs, n, object, scope, true);
        return n;
      case vpiDeassign: case vpiRelease:
        n = create(type, scope, object);
        relation(vpiLhs, n, object, scope, true);
        return n;
      case vpiAssignment:
        n = create(type, scope, object);
        copyInt(vpiBlocking, n, object);
        relation(vpiLhs, n, object, scope, true);
        relation(vpiRhs, n, object, scope, true);
        relation(vpiRepeatControl, n, object, scope, false);
        relation(vpiDelayControl, n, object, scope, true);
        relation(vpiEventControl, n, object, scope, true);
        return n;
      case vpiBegin: case vpiFork:
        n = create(type, scope, object);
        each(vpiStmt, n, object, scope, false);
        return n;
      case vpiCase:
        n = create(type, scope, object);
        copyInt(vpiCaseType, n, object);
        relation(vpiCondition, n, object, scope, true);
        each(vpiCaseItem, n, object, scope, false);
        return n;
      case vpiCaseItem:
        n = create(type, scope, object);
        each(vpiExpr, n, object, scope, true);
        relation(vpiStmt, n, object, scope, false);
        return n;
      case vpiDelayControl:
        n = create(type, scope, object);
        relation(vpiDelay, n, object, scope, true);
        relation(vpiStmt, n, object, scope, true);
        return n;
      case vpiDisable:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        return n;
      case vpiEventControl: case vpiIf: case vpiRepeat: case vpiWait: case vpiWhile:
        n = create(type, scope, object);
        relation(vpiCondition, n, object, scope, true);
        relation(vpiStmt, n, object, scope, false);
        return n;
      case vpiEventStmt:
        n = create(type, scope, object);
        relation(vpiNamedEvent, n, object, scope, true);
        return n;
      case vpiFor:
        n = create(type, scope, object);
        relation(vpiForInitStmt, n, object, scope, false);
        relation(vpiCondition, n, object, scope, true);
        relation(vpiForIncStmt, n, object, scope, false);
        relation(vpiStmt, n, object, scope, false);
        return n;
      case vpiIfElse:
        n = create(type, scope, object);
        relation(vpiCondition, n, object, scope, true);
        relation(vpiStmt, n, object, scope, false);
        relation(vpiElseStmt, n, object, scope, false);
        return n;
      case vpiNullStmt:
        return create(type, scope, object);
      case vpiRepeatControl:
        n = create(type, scope, object);
        relation(vpiExpr, n, object, scope, true);
        relation(vpiEventControl, n, object, scope, false);
        return n;
      case vpiSysTaskCall: case vpiSysFuncCall:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        each(vpiArgument, n, object, scope, true);
        return n;
      case vpiTaskCall:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        bindCall(n, scope, vpiTask);
        each(vpiArgument, n, object, scope, true);
        return n;
      case vpiNamedBegin: case vpiNamedFork:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        blockItems(n, object);
        each(vpiStmt, n, object, n, false);
        vpi_add_handle(type, scope, n);
        return n;
      // Expressions.
      case vpiOperation:
        return copyOperation(scope, object);
      case vpiFuncCall:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        bindCall(n, scope, vpiFunction);
        each(vpiArgument, n, object, scope, true);
        return n;
      case vpiNetBit: case vpiRegBit: case vpiVarSelect: case vpiPartSelect: case vpiMemoryWord:
        n = vpi_create(type);
        if (!n) return nullptr;
        copyStr(vpiName, n, object);
        copyStr(vpiFile, n, object);
        copyInt(vpiLineNo, n, object);
        vpi_put_handle(vpiParent, n, selectedIn(scope, object));
        if (type == vpiPartSelect || (type == vpiMemoryWord && vpi_get(vpiVector, object))) range(n, object, scope);
        if (type != vpiPartSelect) relation(vpiIndex, n, object, scope, true);
        return n;
      // Declarations and items.
      case vpiIntegerVar: case vpiRealVar: case vpiTimeVar: case vpiNamedEvent:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        return n;
      case vpiReg:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiNetType, n, object);
        copyInt(vpiChargeStrength, n, object);
        rangeIfVector(n, object, scope);
        return n;
      case vpiNet:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiNetType, n, object);
        copyInt(vpiNetDeclAssign, n, object);
        copyInt(vpiStrength0, n, object);
        copyInt(vpiStrength1, n, object);
        copyInt(vpiChargeStrength, n, object);
        rangeIfVector(n, object, scope);
        relation(vpiDelay, n, object, scope, true);
        return n;
      case vpiMemory: {
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        VObject* words = vpi_iterate(vpiMemoryWord, object);
        if (VObject* word = vpi_scan(words)) {
          vpi_free_object(words);
          // The word's own memory is not in the scope yet.
          if (VObject* made = copy(scope, word, false)) {
            vpi_put_handle(vpiParent, made, n);
            vpi_add_handle(vpiMemoryWord, n, made);
          }
        }
        range(n, object, scope);
        return n;
      }
      case vpiParameter:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        rangeIfVector(n, object, scope);
        relation(vpiRhs, n, object, scope, true);
        return n;
      case vpiSpecParam:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        relation(vpiRhs, n, object, scope, true);
        return n;
      case vpiDefParam:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        relation(vpiLhs, n, object, scope, true);
        relation(vpiRhs, n, object, scope, true);
        return n;
      case vpiIODecl:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiDirection, n, object);
        relation(vpiExpr, n, object, scope, true);
        rangeIfVector(n, object, scope);
        return n;
      case vpiParamAssign:
        n = create(type, scope, object);
        relation(vpiRhs, n, object, scope, false);
        return n;
      case vpiPort:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiExplicitName, n, object);
        copyInt(vpiDirection, n, object);
        copyInt(vpiPortIndex, n, object);
        relation(vpiLowConn, n, object, scope, true);
        return n;
      // Structure and timing.
      case vpiContAssign:
        n = create(type, scope, object);
        copyInt(vpiNetDeclAssign, n, object);
        copyInt(vpiChargeStrength, n, object);
        copyInt(vpiStrength0, n, object);
        copyInt(vpiStrength1, n, object);
        relation(vpiLhs, n, object, scope, true);
        relation(vpiRhs, n, object, scope, true);
        relation(vpiDelay, n, object, scope, true);
        return n;
      case vpiGate:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiPrimType, n, object);
        copyInt(vpiStrength0, n, object);
        copyInt(vpiStrength1, n, object);
        relation(vpiDelay, n, object, scope, true);
        each(vpiPrimTerm, n, object, scope, false);
        return n;
      case vpiPrimTerm:
        n = create(type, scope, object);
        copyInt(vpiTermIndex, n, object);
        copyStr(vpiName, n, object);
        relation(vpiExpr, n, object, scope, true);
        return n;
      case vpiUdp:
        return copyInstance(scope, object);
      case vpiModPath:
        n = create(type, scope, object);
        relation(vpiCondition, n, object, scope, true);
        relation(vpiDelay, n, object, scope, true);
        copyInt(vpiPathType, n, object);
        copyInt(vpiPolarity, n, object);
        copyInt(vpiDataPolarity, n, object);
        each(vpiModPathIn, n, object, scope, true);
        each(vpiModPathOut, n, object, scope, true);
        each(vpiModDataPathIn, n, object, scope, true);
        return n;
      case vpiPathTerm:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        copyInt(vpiDirection, n, object);
        copyInt(vpiEdge, n, object);
        relation(vpiExpr, n, object, scope, true);
        return n;
      case vpiTchk:
        n = create(type, scope, object);
        copyInt(vpiTchkType, n, object);
        relation(vpiTchkDataTerm, n, object, n, false);
        relation(vpiTchkRefTerm, n, object, n, false);
        relation(vpiTchkNotifier, n, object, n, true);
        relation(vpiDelay, n, object, scope, true);
        return n;
      case vpiTchkTerm:
        n = create(type, scope, object);
        copyInt(vpiEdge, n, object);
        relation(vpiExpr, n, object, scope, true);
        relation(vpiCondition, n, object, scope, true);
        return n;
      // Scopes.
      case vpiModule:
        return copyModule(scope, object);
      case vpiFunction: case vpiTask:
        n = create(type, scope, object);
        copyStr(vpiName, n, object);
        blockItems(n, object);
        each(vpiIODecl, n, object, n, false);
        relation(vpiStmt, n, object, n, false);
        return n;
      default:
        object = vpi_handle(vpiExpr, object);
        reference = false;
        break;
    }
  }
  return nullptr;
}

}  // namespace

VObject* lb_copyObject(VObject* scope, VObject* object) {
  Copier copier;
  return copier.copy(scope, object, false);
}
