// The walk over the top-level objects: which objects are checked, and in
// which order. Everything met that is not a connected pair is only visited.
//
//   lintModuleDefn, lintUdpDefn: one top-level object
//   walkModuleItem, walkStatement, walkCaseItem: items and statements
//   walkFunction ... walkNet: declarations of scopes
//   walkDeclaration, walkExpression: leaves
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "tessary_n/lint_app.h"

namespace {

template <class Visit>
void forEach(int code, vpiHandle scope, Visit visit) {
  // No vpi_free_object is needed after this loop: vpi_scan releases the iterator when it returns
  // null. Code that stops a scan early must free the iterator itself, as walkExpression does.
  vpiHandle iterator = vpi_iterate(code, scope);
  while (vpiHandle item = vpi_scan(iterator)) visit(item);
}

void visitAll(int code, vpiHandle scope) {
  forEach(code, scope, [](vpiHandle) {});
}

void walkBounds(vpiHandle object) {
  walkExpression(vpi_handle(vpiLeftRange, object));
  walkExpression(vpi_handle(vpiRightRange, object));
}

void walkBoundsOfVector(vpiHandle object) {
  // A scalar has no range to ask for, so the bounds are fetched only when vpiVector is set.
  if (vpi_get(vpiVector, object)) walkBounds(object);
}

// Walks both sides on their own before comparing them. The position is the enclosing statement or
// item, which gives a finding its place when the expression cannot.
void walkPair(vpiHandle target, vpiHandle source, vpiHandle position) {
  walkExpression(target);
  walkExpression(source);
  checkConnectionWidth(target, source, position);
}

}  // namespace

namespace {

// The groups of a module's items the walk visits, in its order.
enum ItemGroup {
  // The values are compared for equality only; the order of the walk comes from the calls in
  // lintModuleDefn. They must stay non-negative, because itemGroup uses -1 for items that are left
  // out.
  kParameters, kDefParams, kIODecls, kNamedEvents, kNets, kSpecParams, kTimingChecks, kModPaths,
  kContAssigns, kPrimitives, kProcesses, kChildModules
};

int itemGroup(int type) {
  switch (type) {
    case vpiParameter: return kParameters;
    case vpiDefParam: return kDefParams;
    case vpiIODecl: return kIODecls;
    case vpiNamedEvent: return kNamedEvents;
    case vpiNet: return kNets;
    case vpiSpecParam: return kSpecParams;
    case vpiTchk: return kTimingChecks;
    case vpiModPath: return kModPaths;
    case vpiContAssign: return kContAssigns;
    // Types that share a group are walked interleaved, in the order the module lists them, not
    // type by type.
    case vpiGate: case vpiUdp: case vpiSwitch: return kPrimitives;
    case vpiAlways: case vpiInitial: return kProcesses;
    default: return -1;
  }
}

struct GroupedItem {
  int group;
  vpiHandle item;
};

// The items of the modules being walked, each module's after its parent's:
// one pass over a module's contents sorts them into the groups, instead of
// one filtered pass over all of them for each group.
std::vector<GroupedItem>& groupedItems() {
  // One list serves all levels of the recursion and is used as a stack. It is allocated once and
  // not deleted, so no destructor runs for it at exit.
  static auto* items = new std::vector<GroupedItem>;
  return *items;
}

// Visits the module's items of one group, in their order among its contents.
template <class Visit>
void forEachOfGroup(std::size_t from, std::size_t to, int group, Visit visit) {
  for (std::size_t i = from; i < to; ++i) {
    // The entry is copied out and looked up by index, so a visitor that made the vector grow could
    // not leave a dangling reference here.
    const GroupedItem entry = groupedItems()[i];
    if (entry.group == group) visit(entry.item);
  }
}

}  // namespace

// Walks one module instance and, by recursion, the instances below it. Each call owns the tail of
// groupedItems() that starts at its own from and cuts it off before returning. If a parent holds
// items 0 to 4 and children 5 and 6, the first child starts at 7 and shrinks the list back to 7,
// so entry 6 is still intact for the next turn.
void lintModuleDefn(vpiHandle module) {
  if (!module) return;
  vpi_get(vpiTimeUnit, module);
  vpi_get(vpiTimePrecision, module);
  // Ports, variables, registers and memories are only visited: nothing of
  // them is checked, so they are not gone through.
  std::vector<GroupedItem>& items = groupedItems();
  const std::size_t from = items.size();
  forEach(-1, module, [&](vpiHandle item) {
    int group = itemGroup(vpi_get(vpiType, item));
    if (group >= 0) items.push_back(GroupedItem{group, item});
  });
  // Taken before child modules are appended, so [from, to) keeps covering this module's own items
  // and the later pass over the processes does not meet the children.
  const std::size_t to = items.size();
  forEachOfGroup(from, to, kParameters, walkDeclaration);
  forEachOfGroup(from, to, kDefParams, walkModuleItem);
  forEachOfGroup(from, to, kIODecls, walkIODecl);
  forEachOfGroup(from, to, kNamedEvents, walkDeclaration);
  forEachOfGroup(from, to, kNets, walkNet);
  for (int group : {kSpecParams, kTimingChecks, kModPaths, kContAssigns, kPrimitives})
    forEachOfGroup(from, to, group, walkModuleItem);
  // The inner scopes in one pass too: the tasks and functions are walked
  // now, the child modules after the processes.
  forEach(vpiInternalScope, module, [&](vpiHandle scope) {
    int type = vpi_get(vpiType, scope);
    // Other inner scopes, such as named blocks, are passed over here; walkStatement reaches them
    // through the statements that contain them.
    if (type == vpiFunction || type == vpiTask) walkModuleItem(scope);
    if (type == vpiModule) items.push_back(GroupedItem{kChildModules, scope});
  });
  forEachOfGroup(from, to, kProcesses, walkModuleItem);
  const std::size_t children = to;
  // Fixed before the loop, because the recursive calls append to the same list and truncate it
  // again while the loop runs.
  const std::size_t childrenEnd = items.size();
  for (std::size_t i = children; i < childrenEnd; ++i) {
    // The handle is read by index on each turn and copied: the recursion may reallocate the
    // vector, which would invalidate iterators and references to its elements.
    vpiHandle child = items[i].item;
    // The child's subtree first, then the connections of its ports.
    lintModuleDefn(child);
    forEach(vpiParamAssign, child, walkDeclaration);
    forEach(vpiPort, child, [&](vpiHandle port) {
      vpiHandle low = vpi_handle(vpiLowConn, port);
      vpiHandle high = vpi_handle(vpiHighConn, port);
      // A port left unconnected has no outer expression, so there is nothing to walk or compare.
      if (!high) return;
      vpi_get_str(vpiName, port);
      walkExpression(high);
      // The port's inner side is the target and the outer expression the source. The inner side is
      // not walked here, and the child instance serves as the position.
      if (low) checkConnectionWidth(low, high, child);
    });
  }
  // Drops this call's items and children, which restores the length the caller's indices rely on.
  // An early return added above would have to do the same.
  items.resize(from);
}

void lintUdpDefn(vpiHandle primitive) {
  if (!primitive) return;
  visitAll(vpiPort, primitive);
  forEach(vpiIODecl, primitive, walkIODecl);
  forEach(vpiReg, primitive, walkDeclaration);
  forEach(vpiProcess, primitive, walkDeclaration);
}

// Dispatches on the object's type. Besides the module walk, the walks of tasks, functions and
// named blocks use it for their defparams.
void walkModuleItem(vpiHandle item) {
  if (!item) return;
  switch (vpi_get(vpiType, item)) {
    case vpiAlways:
    case vpiInitial: walkStatement(vpi_handle(vpiStmt, item)); return;
    case vpiContAssign:
    // A defparam has a left and a right side just like a continuous assignment, so both are
    // checked as a pair.
    case vpiDefParam: walkPair(vpi_handle(vpiLhs, item), vpi_handle(vpiRhs, item), item); return;
    case vpiFunction: walkFunction(item); return;
    case vpiTask: walkTask(item); return;
    case vpiGate: walkGate(item); return;
    case vpiSwitch: walkSwitch(item); return;
    case vpiMemory: {
      vpiHandle words = vpi_iterate(vpiMemoryWord, item);
      if (vpiHandle word = vpi_scan(words)) {
        // The first word stands for the rest, since all words of a memory share one range. The
        // scan stops before its end, so the iterator has to be freed by hand.
        vpi_free_object(words);
        walkBoundsOfVector(word);
      }
      walkBounds(item);
      return;
    }
    case vpiIODecl: walkIODecl(item); return;
    case vpiNet: walkNet(item); return;
    case vpiSpecParam: vpi_handle(vpiExpr, item); return;
    case vpiModPath: walkModPath(item); return;
    case vpiTchk: walkTimingCheck(item); return;
    default: return;
  }
}

// Walks a statement and what it contains. A statement that ends in a single further statement
// hands it on through next and the loop continues, so long chains do not deepen the stack; blocks
// and case items recurse. A null statement ends the loop at once.
void walkStatement(vpiHandle statement) {
  vpiHandle s = statement;
  while (s) {
    vpiHandle next = nullptr;
    switch (vpi_get(vpiType, s)) {
      case vpiAssignStmt:
      case vpiAssignment:
      case vpiForce: walkPair(vpi_handle(vpiLhs, s), vpi_handle(vpiRhs, s), s); break;
      case vpiBegin: forEach(vpiStmt, s, walkStatement); break;
      case vpiCase:
        vpi_get(vpiCaseType, s);
        walkExpression(vpi_handle(vpiCondition, s));
        forEach(vpiCaseItem, s, walkCaseItem);
        break;
      case vpiDeassign:
      case vpiRelease: walkExpression(vpi_handle(vpiLhs, s)); break;
      case vpiDelayControl:
        walkExpression(vpi_handle(vpiDelay, s));
        // Null for a delay with no statement after it, which ends the loop.
        next = vpi_handle(vpiStmt, s);
        break;
      case vpiEventControl:
        walkExpression(vpi_handle(vpiCondition, s));
        next = vpi_handle(vpiStmt, s);
        break;
      case vpiDisable: walkExpression(vpi_handle(vpiScope, s)); break;
      case vpiEventStmt: walkDeclaration(vpi_handle(vpiNamedEvent, s)); break;
      case vpiFor: next = vpi_handle(vpiStmt, s); break;
      case vpiForever: walkStatement(vpi_handle(vpiStmt, s)); break;
      case vpiFork:
        // The branches of an unnamed fork are handed to the expression walk,
        // which checks nothing in them.
        forEach(vpiStmt, s, walkExpression);
        break;
      case vpiIf:
        walkExpression(vpi_handle(vpiCondition, s));
        next = vpi_handle(vpiStmt, s);
        break;
      case vpiIfElse:
        walkExpression(vpi_handle(vpiCondition, s));
        walkStatement(vpi_handle(vpiStmt, s));
        // The first branch recurses while the else branch continues the loop. An if / else if
        // chain of 500 arms therefore stays at one level of walkStatement.
        next = vpi_handle(vpiElseStmt, s);
        break;
      case vpiNamedBegin:
      case vpiNamedFork:
        forEach(vpiNamedEvent, s, walkDeclaration);
        visitAll(vpiVariables, s);
        forEach(vpiReg, s, walkDeclaration);
        forEach(vpiDefParam, s, walkModuleItem);
        visitAll(vpiMemory, s);
        forEach(vpiStmt, s, walkStatement);
        break;
      case vpiRepeat:
      case vpiWait:
      case vpiWhile:
        walkExpression(vpi_handle(vpiCondition, s));
        next = vpi_handle(vpiStmt, s);
        break;
      case vpiSysTaskCall: forEach(vpiArgument, s, walkExpression); break;
      case vpiTaskCall: {
        vpiHandle task = vpi_handle(vpiTask, s);
        vpiHandle arguments = task ? vpi_iterate(vpiArgument, s) : nullptr;
        // Leaves before the iterator over the declarations exists, so nothing has to be freed on
        // this path.
        if (!arguments) break;
        vpiHandle declarations = vpi_iterate(vpiIODecl, task);
        // Formals and actuals pairwise, while both lists last.
        while (vpiHandle argument = vpi_scan(arguments)) {
          vpiHandle declaration = vpi_scan(declarations);
          // The formals ran out first. Their iterator was released by the scan that returned null,
          // so it is cleared to prevent a second release below, while the unfinished argument
          // iterator is freed by hand.
          if (!declaration) {
            declarations = nullptr;
            vpi_free_object(arguments);
            break;
          }
          walkPair(vpi_handle(vpiExpr, declaration), argument, s);
        }
        // Reached with a live iterator when the arguments ended first or both lists are equally
        // long: with two formals and two arguments, the third scan of the arguments gives null and
        // the formals' iterator has not yet seen its end.
        if (declarations) vpi_free_object(declarations);
        break;
      }
      default: break;
    }
    s = next;
  }
}

void walkCaseItem(vpiHandle item) {
  if (!item) return;
  // A default item has no expressions, so just its statement is walked.
  forEach(vpiExpr, item, walkExpression);
  walkStatement(vpi_handle(vpiStmt, item));
}

// Walks the declaration once, where its scope is met. Calls walk their arguments and do not enter
// the body, so a recursive function cannot make the walk loop.
void walkFunction(vpiHandle function) {
  if (!function) return;
  // Inside a function its own name denotes the variable that holds the return value.
  vpiHandle result = vpi_handle_by_name(vpi_get_str(vpiName, function), function);
  if (result && vpi_get(vpiType, result) == vpiReg && vpi_get(vpiVector, function)) walkBounds(function);
  forEach(vpiIODecl, function, walkIODecl);
  forEach(vpiNamedEvent, function, walkDeclaration);
  visitAll(vpiVariables, function);
  forEach(vpiDefParam, function, walkModuleItem);
  forEach(vpiReg, function, [&](vpiHandle reg) {
    // The result's range was already handled through the function itself. The test compares
    // handles, so it relies on the library giving the same handle for the same object in both
    // lookups.
    if (reg != result) walkDeclaration(reg);
  });
  visitAll(vpiMemory, function);
  if (vpiHandle body = vpi_handle(vpiStmt, function)) walkStatement(body);
}

// Follows walkFunction without the result variable. A task call reads the task's declarations for
// pairing but does not walk its body again.
void walkTask(vpiHandle task) {
  if (!task) return;
  forEach(vpiIODecl, task, walkIODecl);
  forEach(vpiNamedEvent, task, walkDeclaration);
  visitAll(vpiVariables, task);
  forEach(vpiReg, task, walkDeclaration);
  forEach(vpiDefParam, task, walkModuleItem);
  visitAll(vpiMemory, task);
  if (vpiHandle body = vpi_handle(vpiStmt, task)) walkStatement(body);
}

void walkGate(vpiHandle gate) {
  if (!gate) return;
  vpi_get(vpiPrimType, gate);
  vpi_get(vpiStrength0, gate);
  vpi_get(vpiStrength1, gate);
  if (vpiHandle delay = vpi_handle(vpiDelay, gate)) walkExpression(delay);
  vpi_get_str(vpiName, gate);
  // Terminals go through walkDeclaration, which walks the expression connected to each; their
  // widths are not compared.
  forEach(vpiPrimTerm, gate, walkDeclaration);
}

void walkSwitch(vpiHandle gate) { walkGate(gate); }

void walkTimingCheck(vpiHandle check) {
  if (!check) return;
  int type = vpi_get(vpiTchkType, check);
  // Checks other than setup and hold end here, so their limits are not walked.
  if (type != vpiSetup && type != vpiHold) return;
  vpi_handle(vpiTchkRefTerm, check);
  vpi_handle(vpiTchkDataTerm, check);
  walkExpression(vpi_handle(vpiDelay, check));
}

void walkModPath(vpiHandle path) {
  if (!path) return;
  // An unconditional path has no condition; walkExpression accepts the null.
  walkExpression(vpi_handle(vpiCondition, path));
  forEach(vpiModPathIn, path, walkExpression);
  forEach(vpiModPathOut, path, walkExpression);
  walkExpression(vpi_handle(vpiDelay, path));
}

void walkIODecl(vpiHandle declaration) {
  if (!declaration) return;
  vpi_get(vpiDirection, declaration);
  walkBoundsOfVector(declaration);
}

void walkNet(vpiHandle net) {
  if (!net) return;
  if (vpi_get(vpiNetType, net) == vpiTriReg) vpi_get(vpiChargeStrength, net);
  walkBoundsOfVector(net);
}

// Finds the expression that belongs to a declaration-like object, or its range for a reg, and
// walks that.
void walkDeclaration(vpiHandle declaration) {
  if (!declaration) return;
  int type = vpi_get(vpiType, declaration);
  switch (type) {
    case vpiNamedEvent: return;
    case vpiParamAssign: walkExpression(vpi_handle(vpiRhs, declaration)); return;
    case vpiParameter: walkExpression(vpi_handle(vpiExpr, declaration)); return;
    case vpiPrimTerm:
      if (vpiHandle expression = vpi_handle(vpiExpr, declaration)) walkExpression(expression);
      return;
    case vpiReg: walkBoundsOfVector(declaration); return;
    default:
      // Printed directly rather than through lintWarn, so the -w options do not silence it. The
      // walk then still tries the object's expression.
      std::printf("No such item: %d\n", type);
      std::fflush(stdout);
      walkExpression(vpi_handle(vpiExpr, declaration));
      return;
  }
}

namespace {

// The value format that matches a constant's own kind.
int constantFormat(int constType) {
  switch (constType) {
    case vpiDecConst: return vpiDecStrVal;
    case vpiRealConst: return vpiRealVal;
    case vpiBinaryConst: return vpiBinStrVal;
    case vpiOctConst: return vpiOctStrVal;
    case vpiHexConst: return vpiHexStrVal;
    case vpiStringConst: return vpiStringVal;
    // Leaves the choice of format to the library, which picks one that suits the object.
    default: return vpiObjTypeVal;
  }
}

// How many operands of an operation are walked: the first for unary and edge
// operators, two for binary ones, three for the conditional, all (-1) for
// concatenations, lists, event or and min:typ:max.
int walkedOperands(int opType) {
  // The range tests rely on the VPI header numbering unary operators in one block and binary ones
  // in the next. The edge operators lie outside both and are named one by one.
  if ((opType >= vpiMinusOp && opType <= vpiUnaryXNorOp) || opType == vpiPosedgeOp || opType == vpiNegedgeOp)
    return 1;
  if (opType >= vpiSubOp && opType <= vpiBitXnorOp) return 2;
  if (opType == vpiConditionOp) return 3;
  if (opType == vpiConcatOp || opType == vpiMultiConcatOp || opType == vpiEventOrOp || opType == vpiListOp ||
      opType == vpiMinTypMaxOp)
    return -1;
  // An operator not listed above has none of its operands walked.
  return 0;
}

}  // namespace

namespace {

// Nesting deeper than the checks go is not visited: a long generated chain
// must not run off the end of the stack.
int walkDepth = 0;

// Counts one level for as long as it lives, so each return from walkExpression gives the level
// back. Copying is deleted because a copy would decrement without having incremented.
class WalkDepth {
public:
  WalkDepth() { ++walkDepth; }
  ~WalkDepth() { --walkDepth; }
  WalkDepth(const WalkDepth&) = delete;
  WalkDepth& operator=(const WalkDepth&) = delete;
  // The constructor has already counted the current level: with a limit of 1000, the 1000th nested
  // expression is still walked and the 1001st is not.
  bool tooDeep() const { return walkDepth > kWalkDepthLimit; }
};

}  // namespace

void walkExpression(vpiHandle expression) {
  if (!expression) return;
  WalkDepth depth;
  if (depth.tooDeep()) return;
  switch (vpi_get(vpiType, expression)) {
    case vpiConstant: {
      VpiValue value;
      value.format = constantFormat(vpi_get(vpiConstType, expression));
      value.value.str = nullptr;
      vpi_get_value(expression, &value);
      return;
    }
    case vpiFuncCall:
    case vpiSysFuncCall: forEach(vpiArgument, expression, walkExpression); return;
    case vpiOperation: {
      int count = walkedOperands(vpi_get(vpiOpType, expression));
      // Returns before an iterator is created, so there is none to free.
      if (count == 0) return;
      vpiHandle operands = vpi_iterate(vpiOperand, expression);
      int walked = 0;
      while (vpiHandle operand = vpi_scan(operands)) {
        walkExpression(operand);
        // A count of -1 is never reached, so the scan runs to its end and releases the iterator.
        // For a binary operator the loop stops after the second operand and must free it here.
        if (++walked == count) {
          vpi_free_object(operands);
          break;
        }
      }
      return;
    }
    case vpiPartSelect: walkBounds(expression); return;
    case vpiVarSelect: walkExpression(vpi_handle(vpiIndex, expression)); return;
    // Plain references such as nets and regs are leaves with nothing inside to walk.
    default: return;
  }
}
