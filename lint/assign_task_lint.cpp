// Continuous assignments, tasks, functions and parameters.
//   Continuous assignments
//   Tasks and functions
//   Parameters

#include "lint/assign_task_lint.h"

#include "driver/message_ids.h"
#include "lint/always_lint.h"
#include "lint/bit_sets.h"
#include "lint/instance_lint.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_driver.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "tree/connections.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/statements.h"

namespace {

TessData* moduleData(VDesignObject* module) { return lintDataMadeAs<TessModuleData>(module); }

// Index 0 is the then value and index 1 the else value. A conditional without a branch list gives
// null, which holdsZ takes as holding no Z.
VDesignObject* branchAt(VDesignObject* conditional, int i) {
  VObjectList* branches = conditional->getExprs();
  return branches ? branches->at(i) : nullptr;
}

// Z (or '?') in a value: what makes a conditional a tristate driver.
bool holdsZ(VDesignObject* e) { return e && e->hasXZ(1); }

}  // namespace

// ---- Continuous assignments

bool isPortOfDirection(VDesignObject* e, int direction) {
  // Direction 1 is an input and 2 an output. The kind test comes first, so a select such as y[0]
  // or a concatenation does not count as a port.
  if (!e || e->kind() != KIND_IDENTIFIER) return false;
  VDesignObject* object = e->getObject();
  return isDataVariableKind(object) && object->getDirection() == direction;
}

// Judges by the top node alone: {a & b, c} passes as a concatenation, while a & b does not. Null
// is not simple.
bool isSimpleExpression(VDesignObject* e) {
  if (!e) return false;
  switch (e->kind()) {
    case KIND_BIT_SELECT:
    case KIND_PART_SELECT:
    case KIND_CONCATENATION:
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_IDENTIFIER:
    case KIND_DECIMAL_NUMBER:
    case KIND_BASED_NUMBER:
      return true;
    default:
      return false;
  }
}

// The three reports are independent of each other, so one value can draw several. Without a delay
// or a first value the function returns before it touches delayFlag.
void lintDelay(VDesignObject* delay, VDesignObject* module) {
  VDesignObject* value = delay ? delay->getNthExpr(1) : nullptr;
  if (!value) return;
  // Raised for this one walk and dropped straight after it; left at 1, expressions linted later
  // would still run with it.
  lintEnv.delayFlag = 1;
  lintExp(value, ACTION_USED_DATA, module);
  lintEnv.delayFlag = 0;
  if (!value->isConstant()) reportAt(value, WARN_VAR_DLY);
  if (value->getType() == VALUE_REAL) reportAt(value, WARN_ILLEGAL_DLY_TYPE);
  if (value->hasXZ(0)) reportAt(value, WARN_DLY_HAS_XZ);
}

// The delay comes first, then the target, then the value, with the width check last. The target
// goes before the value, so the target's own lint is done when the value's reads are walked with
// ACTION_FEEDS_SET_LIST.
void lintContAssign(VDesignObject* assign, VDesignObject* module) {
  updateSynType(2);
  resetItemContext(assign);
  TessvarList outputs;
  VObjectList setList;
  // Both lists live in this call's frame, so lintEnv must let go of them before the function ends.
  // An early return added further down would leave it with dangling pointers.
  lintEnv.outputList = &outputs;
  lintEnv.setList = &setList;
  TessData* data = getLintData(assign);
  if (!data) {
    data = new TessContAssignData;
    setLintData(assign, data);
  }
  if (VDelay* delay = assign->getDelay()) lintDelay(delay, module);
  VDesignObject* lhs = assign->getLhs();
  VDesignObject* rhs = assign->getRhs();
  if (isPortOfDirection(lhs, 2) && isPortOfDirection(rhs, 1)) reportAt(assign, WARN_DIRECT_IO_CONN);
  lintExp(lhs, ACTION_PROCEDURAL_TARGET | ACTION_COMB_TARGET, module);
  TessData* moduleRecord = moduleData(module);
  const bool conditional = rhs && rhs->kind() == KIND_CONDITIONAL_OP;
  // A conditional in a module used below another is a tristate or a mux of
  // a netlist cell, not behaviour.
  if (rhs && !isSimpleExpression(rhs) && !(conditional && module->getUsed())) {
    // For example, y = a & b marks the module, while y = a and y = {a, b} do not. The two mixing
    // reports also need instantiations already on the module's record; the RTL report does not.
    moduleRecord->setHasComplexAssign(1);
    if (moduleRecord->getHasInstantiations()) {
      reportAt(assign, WARN_BEHAV_IN_STRUCT);
      reportAt(assign, WARN_MIX_BEHAV_STRUCT);
    }
    reportAt(assign, WARN_RTL_CONSTRUCT);
  }
  if (conditional) {
    VDesignObject* thenValue = branchAt(rhs, 0);
    VDesignObject* elseValue = branchAt(rhs, 1);
    // Set before the conditional is linted and read back from the record afterwards, so a mark
    // already on the record counts as well.
    if (holdsZ(thenValue) || holdsZ(elseValue)) data->setTristateBlock(1);
    lintConditionalOp(rhs, ACTION_FEEDS_SET_LIST | ACTION_ALLOW_Z | ACTION_USE_DATA | ACTION_COMB_READ, module);
    if (data->getTristateBlock()) {
      reportAt(lhs, WARN_INFERRED_TRI);
      reportAt(lhs, WARN_INFERRED_TRI_JORV);
      moduleRecord->incNTristates(lhs ? lhs->getWidth() : 0);
      if (VDesignObject* variable = referencedVariable(lhs)) checkSignalSuffix(variable, variable->getName(), 't');
      markTristateVariables(lhs);
      // In en ? d : 8'bz the else value holds Z, so d is recorded as the driver. In en ? 8'bz : d
      // the then value holds Z, and d is picked again.
      addTristateDriver(lhs, holdsZ(thenValue) ? elseValue : thenValue);
    }
  } else {
    lintExp(rhs, ACTION_FEEDS_SET_LIST | ACTION_USE_DATA | ACTION_COMB_READ, module);
  }
  lintEnv.outputList = nullptr;
  lintEnv.setList = nullptr;
  checkAssignmentWidth(lhs, rhs, module);
  lintEnv.item = nullptr;
}

// ---- Tasks and functions

namespace {

// What tasks and functions share; the function adds its last statement.
void lintSubprogram(VDesignObject* subprogram, int bodyKind) {
  if (subprogram->isReported()) return;
  // Tasks and functions arrive without a module argument, so the module is taken from the
  // environment, which must be set by then.
  VDesignObject* module = lintEnv.module;
  TessData* moduleRecord = moduleData(module);
  if (moduleRecord && moduleRecord->getHasInstantiations()) {
    reportAt(subprogram, WARN_BEHAV_IN_STRUCT);
    reportAt(subprogram, WARN_MIX_BEHAV_STRUCT);
  }
  reportAt(subprogram, WARN_RTL_CONSTRUCT);
  TessData* data = getLintData(subprogram);
  if (!data) {
    data = bodyKind == 7 ? static_cast<TessData*>(new TessFunctionData) : new TessTaskData;
    setLintData(subprogram, data);
  }
  data->setSet(nullptr);
  resetItemContext(subprogram);
  if (moduleRecord) moduleRecord->setBehavioral(1);
  // The subprogram's own items are linted before its body, and lintFeeders runs after both.
  lintModuleItems(subprogram, true);
  VDesignObject* body = subprogram->getStmt();
  lintCombinationalBody(body, subprogram, bodyKind);
  if (bodyKind == 7) {
    // Answers 1 and 2 each have their own message; any other answer is silent.
    const int answer = lastAssign(body, subprogram);
    if (answer == 1)
      reportAt(subprogram, WARN_LAST_FUNC_STMT);
    else if (answer == 2)
      reportAt(subprogram, WARN_LAST_FUNC_STMT_SOME);
  }
  lintFeeders(subprogram);
  lintEnv.item = nullptr;
}

}  // namespace

void lintTask(VDesignObject* task) { lintSubprogram(task, 5); }

// Kind 7 selects the function record and the last-statement check; a task passes 5 and gets
// neither.
void lintFunction(VDesignObject* function) { lintSubprogram(function, 7); }

// ---- Parameters

void lintParameter(VDesignObject* parameter, VDesignObject* module) {
  VRange* range = parameter->getRange();
  if (range) checkDeclarationRange(range, module);
  // Must stand before resetItemContext, which changes the environment this object is there to
  // save, and must live to the end of the function.
  LintEnvSaver saved;
  resetItemContext(nullptr);
  checkNamingRules(parameter);
  VDesignObject* value = parameter->getRhs();
  // A parameter's value is constant by nature: no constant-condition notes.
  constantConditionReports = false;
  lintExp(value, ACTION_USED_DATA | ACTION_ALLOW_X | ACTION_ALLOW_Z, module);
  // Put back by hand right after the walk; left false, expressions linted later would go without
  // their constant-condition notes.
  constantConditionReports = true;
  // Only a declared range gives a width the value can miss.
  if (range && value)
    checkWidthAndType(value->getWidth(), value->getType(), range->getWidth(), parameter->getValueType(), module, value,
                      parameter);
}
