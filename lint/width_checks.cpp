// Width and type compatibility: conversions between integer, real, bit and
// vector values, truncations and extensions.
//   What the checks read
//   Conversions
//   The core check, assignments and arguments
//   Operands
//   Truncation

#include "lint/width_checks.h"

#include <unordered_set>

#include "driver/message_ids.h"
#include "lint/lint_utils.h"
#include "lint/number_data.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/resolve.h"

// ---- What the checks read

int64_t exprWidth(VDesignObject* e) { return objectCast<VExpr>(e) ? e->getWidth() : 0; }
int64_t exprMinWidth(VDesignObject* e) { return objectCast<VExpr>(e) ? e->getMinWidth() : 0; }
int exprType(VDesignObject* e) { return objectCast<VExpr>(e) ? e->getType() : VALUE_NONE; }

// Conversions are peeled off first, then one undeclared part is enough to answer true for a whole
// concatenation, however deeply nested. Null answers false, so a caller without a destination can
// pass null.
bool standsForUndefinedName(VDesignObject* e) {
  while (e && e->kind() == KIND_CONVERSION) e = e->getExpr();
  if (!e) return false;
  switch (e->kind()) {
    case KIND_CONCATENATION:
    case KIND_MULTIPLE_CONCATENATION: {
      VObjectList* parts = e->getExprs();
      for (int i = 0; parts && i < parts->size(); ++i)
        if (standsForUndefinedName(parts->at(i))) return true;
      return false;
    }
    default:
      return isImplicitDeclaration(referencedVariable(e));
  }
}

// Only a plain decimal literal qualifies; a based number of the same value does not.
bool isDecimalZero(VDesignObject* e) {
  return e && e->kind() == KIND_DECIMAL_NUMBER && e->getDecimalNumber() == 0;
}

bool isDecimalOne(VDesignObject* e) {
  return e && e->kind() == KIND_DECIMAL_NUMBER && e->getDecimalNumber() == 1;
}

bool isDecimalZeroOrOne(VDesignObject* e) { return isDecimalZero(e) || isDecimalOne(e); }

// A null declaration, or one of another kind, counts as a single bit. Keep the cases in step with
// argumentDestinationType, since the core check uses both answers together.
int argumentDestinationWidth(VDesignObject* d) {
  switch (d ? d->kind() : KIND_UNSET) {
    case KIND_TIME_VAR:
    case KIND_REAL_VAR:
      return 64;
    case KIND_INTEGER_VAR:
      return 32;
    case KIND_NET:
    case KIND_REG_VAR:
      if (VRange* r = d->getRange()) return r->getWidth();
      return 1;
    default:
      return 1;
  }
}

int argumentDestinationType(VDesignObject* d) {
  switch (d ? d->kind() : KIND_UNSET) {
    // An integer counts as a vector here, not as an integer word, so an integer word passed to it
    // draws the integer-to-bits message.
    case KIND_TIME_VAR:
    case KIND_INTEGER_VAR:
      return VALUE_BYTES;
    case KIND_REAL_VAR:
      return VALUE_REAL;
    case KIND_NET:
    case KIND_REG_VAR:
      return d->getRange() ? VALUE_BYTES : VALUE_BIT;
    default:
      return VALUE_BIT;
  }
}

namespace {

bool isVectorType(int t) { return t == VALUE_PACKED || t == VALUE_BYTES; }
// Relies on the numeric order of the value types: word, bit and both vector kinds lie between the
// bounds, real lies above them.
bool isWidthType(int t) { return t >= VALUE_WORD && t <= VALUE_BYTES; }

bool isAddOrSubtract(VDesignObject* e) {
  return e && e->kind() == KIND_ARITHMETIC_OP && (e->getOp() == OP_ADD || e->getOp() == OP_SUB);
}

// ---- Conversions

// The message of a value of type t meeting a destination of type k; 0 for
// none. width is the value's, for the vector-to-bit case.
int conversionMessage(int k, int t, int64_t width, VDesignObject* value) {
  switch (k) {
    case VALUE_WORD:
      if (t == VALUE_BIT || isVectorType(t)) return WARN_CNVRT_BITS_TO_INTGR;
      if (t == VALUE_REAL) return WARN_CNVRT_REAL_TO_INTGR;
      return 0;
    case VALUE_BIT:
      if (t == VALUE_WORD) return isDecimalZeroOrOne(value) ? WARN_CONV_0_OR_1_TO_BIT : WARN_CNVRT_INTGR_TO_LOGICAL;
      // A vector one bit wide fits a single bit, so only wider ones are reported.
      if (isVectorType(t)) return width > 1 ? WARN_CNVRT_BITS_TO_LOGICAL : 0;
      if (t == VALUE_REAL) return WARN_CNVRT_REAL_TO_LOGICAL;
      return 0;
    case VALUE_PACKED:
    case VALUE_BYTES:
      if (t == VALUE_WORD) return WARN_CNVRT_INTGR_TO_BITS;
      if (t == VALUE_REAL) return WARN_CNVRT_REAL_TO_BITS;
      return 0;
    case VALUE_REAL:
      if (t == VALUE_WORD) return WARN_CNVRT_INTGR_TO_REAL;
      if (t == VALUE_BIT || isVectorType(t)) return WARN_CNVRT_BITS_TO_REAL;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// ---- The core check, assignments and arguments

void checkWidthAndType(int64_t a, int t, int64_t b, int k, VDesignObject* scope, VDesignObject* value,
                       VDesignObject* destination) {
  if (!value || standsForUndefinedName(value) || standsForUndefinedName(destination)) return;
  // The destination type comes first in this call. If report answers zero, or the message was the
  // 0-or-1 hint, the width checks below still run.
  const int conversion = conversionMessage(k, t, a, value);
  // A conversion that was reported says enough; 327 is only a hint.
  if (conversion && value->report(conversion, nullptr) && conversion != WARN_CONV_0_OR_1_TO_BIT) return;
  if (!isWidthType(k) || !isWidthType(t)) return;
  // The value 0 or 1 fits one bit whatever the width of its literal, so it must not reach the
  // truncation check.
  if (k == VALUE_BIT && isDecimalZeroOrOne(value)) return;
  if (b < a) {
    checkTruncation(value, b, value);
    return;
  }
  const int op = value->kind() == KIND_ARITHMETIC_OP ? value->getOp() : OP_NONE;
  // For operands giving a width of 8, a sum fits exactly in 9 bits and a product in 16. A
  // destination of 8 may lose the carry or the precision, which is reported unless an integer word
  // is involved. Other larger widths count as an extension.
  if (op == OP_ADD || op == OP_SUB || op == OP_MULTIPLY) {
    if (b == a) {
      if (k != VALUE_WORD && t != VALUE_WORD) value->report(op == OP_MULTIPLY ? WARN_LOSE_PRECISION : WARN_LOSE_CARRY, nullptr);
    } else if ((op != OP_MULTIPLY && b == a + 1) || (op == OP_MULTIPLY && b == 2 * a)) {
      // Room for the carry or the product.
    } else {
      value->report(WARN_EXTND_BITS, nullptr);
    }
    return;
  }
  // getExpr is the shift amount and getExprs holds the shifted operand. A minimum width of 4
  // shifted by 6 needs 10 bits, so a destination of 8 is reported. The return keeps shifts out of
  // the extension messages.
  if (value->kind() == KIND_SHIFT_OP) {
    VDesignObject* amount = value->getExpr();
    if (amount && amount->isConstant()) {
      VObjectList* operands = value->getExprs();
      const int64_t n = evalConstantInt(amount, scope);
      if (n + exprMinWidth(operands ? operands->at(0) : nullptr) > b) value->report(WARN_SHIFT_OVERFLOW, nullptr);
    }
    return;
  }
  // The source width may be a minimum width, so the last case also compares the full one: a value
  // of minimum width 4 and width 8 going into 8 bits is quiet.
  if (b > a) {
    // A constant destination is a conversion of a constant; a parameter
    // named as the target of a defparam is none.
    if (destination && destination->kind() == KIND_CONVERSION && destination->isConstant())
      value->report(t == VALUE_WORD ? WARN_EXTND_INTGR_CONST_BITS : WARN_CONST_EXTND, nullptr);
    else if (t == VALUE_WORD)
      value->report(WARN_EXTND_INTGR_BITS, nullptr);
    else if (b > exprWidth(value))
      value->report(WARN_EXTND_BITS, nullptr);
  }
}

void checkAssignmentWidth(VDesignObject* destination, VDesignObject* value, VDesignObject* scope) {
  if (!destination || !value) return;
  // The destination is measured by its full width, the values by their minimum width.
  const int64_t b = exprWidth(destination);
  const int k = exprType(destination);
  // Each branch of a conditional value meets the destination; an else
  // branch that is a conditional again is split in turn.
  while (value->kind() == KIND_CONDITIONAL_OP) {
    // For s ? a : t ? b : c the loop checks a, then b, and the call after it checks c. A then
    // branch that is itself a conditional is checked as one value.
    VObjectList* branches = value->getExprs();
    VDesignObject* thenValue = branches ? branches->at(0) : nullptr;
    VDesignObject* elseValue = branches ? branches->at(1) : nullptr;
    if (thenValue) checkWidthAndType(exprMinWidth(thenValue), exprType(thenValue), b, k, scope, thenValue, destination);
    if (!elseValue) return;
    value = elseValue;
  }
  checkWidthAndType(exprMinWidth(value), exprType(value), b, k, scope, value, destination);
}

// Unlike an assignment, this uses the argument's full width. With a null destination the core
// check never takes its constant-conversion case.
void checkArgumentWidth(VDesignObject* argument, VDesignObject* declaration, VDesignObject* scope) {
  if (!argument) return;
  checkWidthAndType(exprWidth(argument), exprType(argument), argumentDestinationWidth(declaration),
                    argumentDestinationType(declaration), scope, argument, nullptr);
}

// ---- Operands

void checkOperandWidth(VDesignObject* operand, int64_t w, int T) {
  if (!operand || standsForUndefinedName(operand)) return;
  const int c = exprType(operand);
  const int64_t n = exprWidth(operand);
  // conversionMessage answers 0 for a bit meeting a vector, so the extension is reported here. A
  // one-bit operand that refers to an integer variable is exempt.
  if (isVectorType(T) && c == VALUE_BIT) {
    VDesignObject* d = referencedVariable(operand);
    if (w > 1 && !(d && d->kind() == KIND_INTEGER_VAR)) operand->report(WARN_EXTND_BITS, nullptr);
  } else if (const int conversion = conversionMessage(T, c, n, operand)) {
    operand->report(conversion, nullptr);
  }
  // Unlike the core check, this goes on after a conversion message. One-bit operands stop here, so
  // their extension is not reported twice.
  if (!isWidthType(T) || !(c == VALUE_WORD || isVectorType(c))) return;
  if (T == VALUE_BIT && isDecimalZeroOrOne(operand)) return;
  if (n > w) {
    checkTruncation(operand, w, operand);
    return;
  }
  // One extra bit is room for the carry: an 8-bit sum in a 9-bit operator is no extension.
  if (isAddOrSubtract(operand) && w == n + 1) return;
  if (n < w) operand->report(c == VALUE_WORD ? WARN_EXTND_INTGR_BITS : WARN_EXTND_BITS, nullptr);
}

// ---- Truncation

bool checkTruncation(VDesignObject* value, int64_t w, VDesignObject* reportAt) {
  if (!value || !reportAt) return false;
  // A value that is not constant is reported without comparing widths, so the caller must already
  // know that it is wider than w.
  if (!value->isConstant()) return reportAt->report(WARN_TRUNC_BITS, nullptr) != 0;
  // A parameter stands for its value; a chain of them is followed once
  // around at most.
  std::unordered_set<VDesignObject*> seen;
  while (value->kind() == KIND_IDENTIFIER && isParameterOrSpecparam(value->getObject())) {
    VDesignObject* parameter = value->getObject();
    // With p defined as q and q as p, the second visit to p fails to insert, rhs becomes null and
    // the walk ends with the general message. A right side that is not constant, or no wider than
    // w, ends it the same way.
    VDesignObject* rhs = seen.insert(parameter).second ? parameter->getRhs() : nullptr;
    if (!rhs || w >= exprWidth(rhs) || !rhs->isConstant()) return reportAt->report(WARN_TRUNC_BITS, nullptr) != 0;
    value = rhs;
  }
  const int k = value->kind();
  if (k == KIND_DECIMAL_NUMBER) {
    // With a minimum width of 3 and a width of 32, a w of 2 loses value bits, a w of 8 drops only
    // padding, and a w of 32 reports nothing and answers false.
    const int64_t m = value->getMinWidth();
    if (w < m) return reportAt->report(WARN_TRUNC_INTGR_CONST_BITS, nullptr) != 0;
    if (w < exprWidth(value)) return reportAt->report(WARN_TRUNC_INTGR_CONST_BITS_NOLOSS, nullptr) != 0;
    return false;
  }
  if (k == KIND_BASED_NUMBER) {
    TessData* data = numberDataOf(value);
    // Without number data the minimum is taken as 1, so for a w of 1 or more only the no-loss
    // messages remain possible.
    const int64_t m = data ? data->getMinBits() : 1;
    if (w < m) return reportAt->report(WARN_TRUNC_INTGR_CONST_BITS, nullptr) != 0;
    if (w < exprWidth(value))
      return reportAt->report(value->getBase() == BASE_DECIMAL ? WARN_TRUNC_INTGR_CONST_BITS_NOLOSS
                                                               : WARN_CONST_TRUNC_NOLOSS,
                              nullptr) != 0;
    return false;
  }
  // Other constants, such as constant expressions, have no minimum examined here and get the
  // general message.
  return reportAt->report(WARN_TRUNC_BITS, nullptr) != 0;
}
