// The lint-mode table, conditions and simple control expressions.

#include "lint/lint_modes.h"

#include "driver/message_ids.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/number_data.h"
#include "lint/width_checks.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"

namespace {

struct ModeEntry {
  uint32_t read;
  uint32_t output;
  bool synthesis;
};

const ModeEntry kModes[] = {
#define LINT_MODE(mode, read, output, synthesis) {read, output, synthesis != 0},
#include "lint/lint_modes.def"
#undef LINT_MODE
};

const ModeEntry* entryOf(int mode) {
  // A mode outside the table has no entry; the accessors below then answer action 0 and no
  // synthesis.
  return mode >= 0 && mode < static_cast<int>(sizeof kModes / sizeof kModes[0]) ? &kModes[mode] : nullptr;
}

}  // namespace

uint32_t readAction(int mode) { return entryOf(mode) ? entryOf(mode)->read : 0; }
uint32_t outputAction(int mode) { return entryOf(mode) ? entryOf(mode)->output : 0; }
bool isSynthesisMode(int mode) { return entryOf(mode) && entryOf(mode)->synthesis; }

bool constantConditionReports = true;

namespace {

// Shifts, arithmetic, repetitions and conditionals make a condition complex.
bool isSimpleCondition(VDesignObject* e) {
  // Only the outermost operator counts: (a + b) == c is simple, since its top is a comparison,
  // while a + b is not.
  switch (e->kind()) {
    case KIND_SHIFT_OP:
    case KIND_ARITHMETIC_OP:
    case KIND_UNARY_ARITHMETIC_OP:
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_CONDITIONAL_OP:
      return false;
    default:
      return true;
  }
}

}  // namespace

void lintCondition(VDesignObject* condition, int number, uint32_t action, VDesignObject* scope) {
  if (!condition) return;
  // Linted before any test, so that the reads of a constant condition are handled too, although
  // the constant report returns early.
  lintExp(condition, action | ACTION_USE_DATA, scope);
  if (constantConditionReports && condition->isConstant()) {
    condition->report(number, nullptr);
    return;
  }
  // At most one message is given per condition: a + b is reported as complex, whatever its width.
  if (!isSimpleCondition(condition))
    condition->report(WARN_COMPLEX_COND, nullptr);
  else if (exprWidth(condition) != 1)
    condition->report(WARN_NON_ONE_BIT_EXPR, nullptr);
}

namespace {

bool isScalarNetOrReg(VDesignObject* d) {
  return d && (d->kind() == KIND_NET || d->kind() == KIND_REG_VAR) && !d->getRange();
}

VDesignObject* scalarIdentifier(VDesignObject* e) {
  return e && e->kind() == KIND_IDENTIFIER && isScalarNetOrReg(e->getObject()) ? e : nullptr;
}

VDesignObject* operandAt(VDesignObject* e, int i) {
  VObjectList* operands = e->getExprs();
  return operands ? operands->at(i) : nullptr;
}

bool isNumber(VDesignObject* e) {
  return e && (e->kind() == KIND_DECIMAL_NUMBER || e->kind() == KIND_BASED_NUMBER);
}

// The value decides, not the digit text: 'h0_0 is zero, 'bx is not.
bool isZeroNumber(VDesignObject* e) {
  return e->kind() == KIND_DECIMAL_NUMBER ? e->getDecimalNumber() == 0 : basedNumberIsZero(e);
}

}  // namespace

VDesignObject* recognizeControlExpr(VDesignObject* e, int* polarity) {
  int p = 3;
  VDesignObject* found = nullptr;
  if (e) {
    const int k = e->kind();
    if (k == KIND_IDENTIFIER) {
      found = scalarIdentifier(e);
    } else if (k == KIND_BITWISE_NOT_OP || k == KIND_LOGICAL_NOT_OP) {
      found = scalarIdentifier(operandAt(e, 0));
      if (found) p = 2;
    } else if (k == KIND_RELATIONAL_OP && (e->getOp() == OP_LOGICAL_EQUAL || e->getOp() == OP_LOGICAL_NOT_EQUAL)) {
      VDesignObject* left = operandAt(e, 0);
      VDesignObject* right = operandAt(e, 1);
      // The number may stand on either side. With numbers on both sides the left one is taken as
      // the variable, and scalarIdentifier then rejects it.
      VDesignObject* constant = isNumber(right) ? right : isNumber(left) ? left : nullptr;
      VDesignObject* variable = constant == right ? left : right;
      found = constant ? scalarIdentifier(variable) : nullptr;
      if (found) {
        const bool activeLow = isZeroNumber(constant);
        // The number's zeroness is flipped by !=. So r == 0 gives true != false, hence 2; r != 0
        // gives true != true, hence 1; r == 1 gives 1 and r != 1 gives 2.
        p = (activeLow != (e->getOp() == OP_LOGICAL_NOT_EQUAL)) ? 2 : 1;
      }
    }
  }
  if (polarity) *polarity = p;
  return found;
}
