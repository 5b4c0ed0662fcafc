// Procedural assignments, task enables and system-task enables.
//   Helpers
//   Delay style
//   Procedural assignments
//   Task enables
//   System tasks

#include "lint/assignment_lint.h"

#include <cstring>
#include <iostream>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "lint/bit_sets.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/statement_lint.h"
#include "lint/variable_data.h"
#include "lint/width_checks.h"
#include "tree/connections.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"

// Starts as STYLE_NONE, written as a number because the enum follows below. checkDelayStyle moves
// it to the first style it meets and then to 2 at the first clash. From 2 it does not move again,
// so the mixed-style report is given once.
int assignmentStyle = 3;

// ---- Helpers

namespace {

// The values are those documented for assignmentStyle in the header, so the two must change
// together.
enum { STYLE_NON_BLOCKING = 0, STYLE_BLOCKING = 1, STYLE_MIXED = 2, STYLE_NONE = 3 };

// The set list of the assignment being linted. Assignments do not nest, so
// one list serves them all and is emptied for each.
VObjectList* freshSetList() {
  // Resetting count empties the list but keeps the object, so a pointer held past the next
  // assignment would see that assignment's entries.
  static VObjectList* list = new VObjectList(0);
  list->count = 0;
  return list;
}

bool itemIsTaskOrFunction() {
  VDesignObject* item = lintEnv.item;
  return item && (item->kind() == KIND_TASK || isFunctionKind(item->kind()));
}

bool isPlainOrDottedIdentifier(VDesignObject* e) {
  return e && (e->kind() == KIND_IDENTIFIER || e->kind() == KIND_DOTTED_IDENTIFIER);
}

VDesignObject* operandAt(VDesignObject* e, int i) {
  VObjectList* operands = e->getExprs();
  return operands ? operands->at(i) : nullptr;
}

// The variables an assignment target names, through selects and
// concatenations.
template <typename Fn>
void forEachTargetVariable(VDesignObject* target, Fn fn) {
  // Walks left to right: {a, b[3]} calls fn with a, then b. A variable named twice, as in {a[0],
  // a[1]}, is passed twice, so fn must bear repeats. Names without an object and other kinds of
  // expression are passed over.
  if (!target) return;
  switch (target->kind()) {
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      if (VDesignObject* v = target->getObject()) fn(v);
      break;
    case KIND_BIT_SELECT:
    case KIND_PART_SELECT:
    case KIND_MEMORY_SELECT:
      forEachTargetVariable(target->getReference(), fn);
      break;
    case KIND_CONCATENATION: {
      VObjectList* parts = target->getExprs();
      for (int i = 0; parts && i < parts->size(); ++i) forEachTargetVariable(parts->at(i), fn);
      break;
    }
    default:
      break;
  }
}

VDesignObject* firstTargetVariable(VDesignObject* target) {
  VDesignObject* first = nullptr;
  forEachTargetVariable(target, [&](VDesignObject* v) {
    if (!first) first = v;
  });
  return first;
}

// The array must end in a null pointer, which stops the walk. A null name matches nothing.
bool nameIn(const char* name, const char* const* names) {
  for (; name && *names; ++names)
    if (std::strcmp(name, *names) == 0) return true;
  return false;
}

}  // namespace

// The suffix check and the bus use the first variable of the target, while the tristate mark goes
// to all its data variables. The module's count grows by the width of the whole target, so an
// eight-bit bus adds 8.
void reportInferredTristate(VDesignObject* target, VDesignObject* driver) {
  if (!target) return;
  target->report(WARN_INFERRED_TRI, nullptr);
  target->report(WARN_INFERRED_TRI_JORV, nullptr);
  if (VDesignObject* v = firstTargetVariable(target)) checkSignalSuffix(v, v->getName(), 't');
  if (TessData* moduleData = getLintData(lintEnv.module))
    moduleData->incNTristates(static_cast<int>(exprWidth(target)));
  forEachTargetVariable(target, [](VDesignObject* v) {
    if (!isDataVariableKind(v)) return;
    TessData* data = getLintData(v);
    if (!data) {
      data = new TessVariableData(v);
      setLintData(v, data);
    }
    // The record may be one found on the variable rather than made here, so its type is tested
    // before the mark is set.
    if (data->id == TESS_VAR) data->setTristate(1);
  });
  VDesignObject* bus = firstTargetVariable(target);
  // A target that names no variable stands in as its own bus.
  addTristateDriver(bus ? bus : target, driver);
}

// ---- Delay style

void checkDelayStyle(int mode, VDesignObject* statement, int blocking) {
  // Mode 1 is combinational and modes 2 and 3 are clocked; other modes get no delay check. A
  // control without a delay value counts as not constant.
  VDesignObject* control = statement->getDelayControl();
  VDesignObject* delay = control ? control->getDelay() : nullptr;
  const bool constantDelay = delay && delay->isConstant();
  // Here a plain blocking assignment is the one silent case. A non-blocking one is reported with
  // or without a delay, under different messages.
  if (mode == 1) {
    if (!blocking)
      statement->report(control ? WARN_NON_BLOCKING_DLY : WARN_NON_BLOCKING_ASSGN_COMB, nullptr);
    else if (control)
      statement->report(WARN_BLOCKING_DLY, nullptr);
    return;
  }
  if (mode != 2 && mode != 3) return;
  // Each of the two application flags replaces the general clocked rules with its own and returns,
  // so assignmentStyle stays as it was. If both are set, this one wins.
  if (theApp && theApp->tamberActive) {
    if (blocking)
      statement->report(WARN_BLOCKING_DLY, nullptr);
    else if (control && !constantDelay)
      statement->report(WARN_VAR_DLY, nullptr);
    return;
  }
  if (theApp && theApp->kessickActive) {
    if (blocking) statement->report(WARN_BLOCKING_DLY, nullptr);
    // Without a control constantDelay is false, so a missing delay is reported here as well as a
    // variable one.
    if (!constantDelay) statement->report(WARN_NO_DLY_SEQ_ASSGN, nullptr);
    return;
  }
  if (blocking && !control) {
    statement->report(WARN_BLOCKING_DLY, nullptr);
    return;
  }
  // An undelayed non-blocking assignment ends here without a report and does not count towards the
  // style.
  if (!control) return;
  if (!blocking) control->report(WARN_DEL_IN_NON_BLCKNG_ASSGN, nullptr);
  if (!constantDelay) control->report(WARN_VAR_DLY, nullptr);
  const int seen = blocking ? STYLE_BLOCKING : STYLE_NON_BLOCKING;
  const int other = blocking ? STYLE_NON_BLOCKING : STYLE_BLOCKING;
  // After a <= #1 b the style is 0. A later c = #1 d has seen 1 and other 0, so it is reported and
  // the style becomes 2. The last branch is reached by a value outside 0 to 3.
  if (assignmentStyle == STYLE_NONE) {
    assignmentStyle = seen;
  } else if (assignmentStyle == other) {
    statement->report(WARN_MIXED_ASSGN_STYLE, nullptr);
    assignmentStyle = STYLE_MIXED;
  } else if (assignmentStyle != seen && assignmentStyle != STYLE_MIXED) {
    std::cout << "Illegal case: " << assignmentStyle << '\n';
  }
}

// ---- Procedural assignments

namespace {

// c ? t : e in clocked code: a branch holding Z makes the target a tristate
// driven by the other branch.
void lintClockedConditionalValue(VDesignObject* target, VDesignObject* value, int mode, VDesignObject* scope) {
  // For q <= en ? d : 1'bz the else branch holds Z, so d is passed on as the driver. If the item
  // has no lint record, the conditional is still linted but no tristate is reported.
  VDesignObject* thenValue = operandAt(value, 0);
  VDesignObject* elseValue = operandAt(value, 1);
  const bool thenZ = thenValue && thenValue->hasXZ(1);
  const bool elseZ = elseValue && elseValue->hasXZ(1);
  TessData* itemData = getLintData(lintEnv.item);
  if (itemData && (thenZ || elseZ)) itemData->setTristateBlock(1);
  lintConditionalOp(value, readAction(mode) | ACTION_ALLOW_Z | ACTION_ALLOW_X, scope);
  // The item's mark stays for the rest of its block; only a value that
  // holds Z is a tristate.
  if (itemData && itemData->getTristateBlock() && (thenZ || elseZ))
    reportInferredTristate(target, thenZ ? elseValue : thenValue);
}

// Looks at the value's shape alone. A step of decimal one is required, and for a counter it must
// be the second operand: n + 1 and n - 1 match, 1 + n and n + 2 do not.
void checkClockedValueShape(VDesignObject* value) {
  if (!value) return;
  if (value->kind() == KIND_SHIFT_OP && isDecimalOne(value->getExpr())) {
    value->report(WARN_INFERRED_SHFTREG, nullptr);
    addShiftRegister(value);
  } else if (value->kind() == KIND_ARITHMETIC_OP && (value->getOp() == OP_ADD || value->getOp() == OP_SUB) &&
             isDecimalOne(operandAt(value, 1))) {
    value->report(WARN_INFERRED_COUNTER, nullptr);
    addCounter(value);
  }
}

}  // namespace

// The mode decides how target and value are linted; the checks on width, delay, repeat and
// self-assignment then run for all modes.
void lintProcAssign(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope) {
  if (!statement) return;
  VDesignObject* target = statement->getLhs();
  VDesignObject* value = statement->getRhs();
  const int blocking = statement->getBlocking();
  lintEnv.setList = nullptr;
  const uint32_t a = outputAction(mode);
  const uint32_t c = readAction(mode) | ACTION_ALLOW_X;
  // Such a mode is printed and its target and value are not walked, but the checks below still
  // run.
  if (mode > 8) {
    std::cout << "st=" << mode << '\n';
  } else if (mode == 1) {
    lintEnv.setList = freshSetList();
    // The output list is in place while the target is walked and removed before the value, so
    // variables that are read do not join the bits assigned on all paths.
    lintEnv.outputList = all;
    lintEnv.blocking = blocking ? 1 : 2;
    lintExp(target, a, scope);
    lintEnv.outputList = nullptr;
    lintExp(value, c, scope);
    // If a was set on some paths earlier and is now assigned outright, it is in all and so must
    // leave some.
    if (all && some) subtractList(some, all);
  } else if (mode == 2 || mode == 3) {
    lintEnv.setList = freshSetList();
    lintExp(target, a, scope);
    if (value && value->kind() == KIND_CONDITIONAL_OP)
      lintClockedConditionalValue(target, value, mode, scope);
    else
      lintExp(value, c, scope);
    // Runs for conditional values too, but their kind matches neither shape.
    checkClockedValueShape(value);
  } else {
    lintExp(target, a, scope);
    lintExp(value, c, scope);
  }
  lintEnv.setList = nullptr;
  checkAssignmentWidth(target, value, scope);

  VDesignObject* delayControl = statement->getDelayControl();
  if (delayControl) lintDelayValue(delayControl->getDelay(), ACTION_USED_PLAIN, scope);
  checkDelayStyle(mode, statement, blocking);

  if (VDesignObject* count = statement->getRepeat()) {
    lintExp(count, ACTION_USED_DATA, scope);
    // The one unreported form is a repeat inside a task or function with neither an event control
    // nor a delay control.
    if (!itemIsTaskOrFunction() || statement->getEventControl() || delayControl)
      statement->report(blocking ? WARN_RPT_BLCKNG_ASSGN : WARN_RPT_NON_BLCKNG_ASSGN, nullptr);
  }

  // Compares the objects the names resolve to, not their text, and asks for a resolved target so
  // that two unresolved names do not match. Selects are left out: a[0] = a[0] is not reported
  // here.
  if (isPlainOrDottedIdentifier(target) && isPlainOrDottedIdentifier(value) && target->getObject() &&
      target->getObject() == value->getObject())
    statement->report(mode == 1 ? WARN_SELF_ASSGN : WARN_RDNDNT_SELF_ASSGN, nullptr);
}

// ---- Task enables

void lintTaskEnable(VDesignObject* statement, int mode, TessvarList* all, VDesignObject* scope) {
  // Arguments are matched to ports by position, which needs the task's declaration. The task is
  // marked used before the argument count is looked at, so an enable without arguments counts as a
  // use.
  if (!statement) return;
  VDesignObject* reference = statement->getReference();
  VDesignObject* task = reference ? reference->getObject() : nullptr;
  const uint32_t b = outputAction(mode);
  const uint32_t c = readAction(mode);
  VObjectList* arguments = statement->getExprs();
  if (!task || task->isReported() || task->kind() != KIND_TASK) {
    // Without a usable declaration the port directions are unknown, so the arguments are linted as
    // both used and assigned.
    lintExpList(arguments, ACTION_USED_PLAIN | ACTION_PROCEDURAL_TARGET, scope);
    return;
  }
  TessData* data = getLintData(task);
  if (!data) {
    data = new TessTaskData;
    setLintData(task, data);
  }
  data->setUsed(statement, USE_DATA);
  if (!arguments || arguments->size() == 0) return;

  // Argument i meets the i-th port declaration; the walk ends at the first
  // declaration that is no port.
  for (int pass = 0; pass < 2; ++pass) {
    // Outputs go first, then inputs, each pass from a new iterator because the walk starts over.
    // For ports in, out and inout in that order, the first pass takes arguments 1 and 2 and the
    // second takes 0 and 2.
    const bool outputs = pass == 0;
    VObjectListIterator walk(task->getObjects());
    for (int i = 0; i < arguments->size(); ++i) {
      // Advanced before the argument is tested, so an empty argument still uses up its port and
      // those after it stay in step.
      VDesignObject* declaration = walk.next();
      const int direction = argumentDirection(declaration);
      if (!direction) break;
      VDesignObject* argument = arguments->at(i);
      if (!argument) continue;
      const bool wanted = outputs ? direction == 2 || direction == 3 : direction == 1 || direction == 3;
      if (!wanted) continue;
      if (outputs) {
        TessvarList* saved = lintEnv.outputList;
        // In other modes the list already in lintEnv stays in force. The saved list goes back
        // after the argument, so inputs and the caller do not see all.
        if (mode == 1) lintEnv.outputList = all;
        lintExp(argument, b, scope);
        lintEnv.outputList = saved;
      } else {
        lintExp(argument, c, scope);
      }
      checkArgumentWidth(argument, declaration, scope);
    }
  }
}

// ---- System tasks

void lintSystemTask(VDesignObject* statement, VDesignObject* scope) {
  // The closing report is given for all system tasks, whatever their name or arguments.
  if (!statement) return;
  static const char* const kFileTasks[] = {"$fdisplay", "$fwrite", "$fmonitor", "$fstrobe",
                                           "$dumpvars", "$fclose",  "$fopen",    nullptr};
  static const char* const kReadOnlyTasks[] = {"$display", "$fdisplay", "$write", "$fwrite", "$monitor", "$fmonitor",
                                               "$strobe",  "$fstrobe",  "$close", "$fopen",  nullptr};
  const char* name = statement->getName();
  if (theApp && theApp->jorvellActive && nameIn(name, kFileTasks)) statement->report(WARN_COMM_FILE, nullptr);
  // A task outside the list, such as $readmemh, may write to its arguments, so they count as set
  // as well as used. A null name is treated the same way.
  const uint32_t action = nameIn(name, kReadOnlyTasks) ? ACTION_USED_PLAIN : ACTION_USED_PLAIN | ACTION_SET_PLAIN;
  VObjectList* arguments = statement->getExprs();
  // The arguments of $dumpvars are not linted as expressions; they can name scopes.
  if (!(name && std::strcmp(name, "$dumpvars") == 0) && arguments && arguments->size() > 0) {
    lintEnv.setList = nullptr;
    lintExpList(arguments, action, scope);
  }
  statement->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}
