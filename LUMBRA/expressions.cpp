// The expression objects' sizes and values.
//
//   reportObject: the notice for a type a class cannot handle
//   VConstant::setValue: the value in the format of the constant's type
//   VOperation::getSize: the width rules of the operators
//   VOperation::getValue, getValueBinary: 32-bit integer and real arithmetic
#include "LUMBRA/expressions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/library.h"
#include "LUMBRA/messages.h"

namespace {

// The notice's first line, the object as Verilog, then where it is.
void reportObject(const char* head, int subType, VObject* object) {
  // The head is itself the format, so it must hold one %d for subType and no other conversion.
  // Both callers end it without a newline, so that the object follows on the same line.
  printMessage(head, subType);
  lb_printObject(object);
  const char* file = vpi_get_str(vpiFile, object);
  printMessage("\n  In file %s, line %d\n", file ? file : "(null)", vpi_get(vpiLineNo, object));
}

// Widths are summed and multiplied in 64 bits and then brought into 0 to INT_MAX here: 3000000000
// becomes INT_MAX, and a negative product, as from a repeat count of -1, becomes 0.
int heldToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < 0) return 0;
  return static_cast<int>(value);
}

// Unknown stands for an operator the table does not list; getSize reports it and answers 0.
enum class SizeRule { First, Largest, Conditional, Sum, Repeat, One, Unknown };

// The cases come from the table file, each entry naming an enumerator of SizeRule. A second entry
// for the same operator would be a duplicate case label and would not compile.
SizeRule sizeRule(int opType) {
  switch (opType) {
#define LB_OPERATOR_SIZE(op, rule) \
  case op:                         \
    return SizeRule::rule;
#include "LUMBRA/vpi_operator_sizes.def"
#undef LB_OPERATOR_SIZE
    default: return SizeRule::Unknown;
  }
}

// The operands an iterator yields: those before the first null entry.
std::size_t operandCount(const VHandleList& operands) {
  std::size_t count = 0;
  while (count < operands.size() && operands.at(count)) ++count;
  return count;
}

// An absent operand counts as width 0, so a rule may ask for an index without checking the list
// first.
int sizeOf(const VHandleList& operands, std::size_t index) {
  return index < operandCount(operands) ? operands.at(index)->getSize() : 0;
}

// A null pointer, the formats -1 and 0, and vpiSuppressVal all count as having no value; -1 is the
// format a new constant or operation starts with.
bool hasValue(const VpiValue* value) {
  return value && value->format != -1 && value->format != 0 && value->format != vpiSuppressVal;
}

// Sums, differences and products are formed unsigned, because signed overflow is undefined in C++.
// INT32_MAX + 1 is computed as 2147483648 and read back as INT32_MIN.
int32_t wrapped(uint32_t bits) { return static_cast<int32_t>(bits); }

// The integer result of an operator; false when it has none (a division by
// zero).
bool integerResult(int opType, int32_t a, int32_t b, int32_t& result) {
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  // Shifting a 32-bit value by 32 or more is undefined in C++, so the count keeps its low five
  // bits and stays within 0 to 31.
  unsigned count = ub & 31u;
  switch (opType) {
    case vpiSubOp: result = wrapped(ua - ub); return true;
    case vpiAddOp: result = wrapped(ua + ub); return true;
    case vpiMultOp: result = wrapped(ua * ub); return true;
    case vpiDivOp:
    case vpiModOp:
      if (b == 0) return false;
      // The one quotient that does not fit wraps, as the hardware's does.
      if (a == INT32_MIN && b == -1)
        result = opType == vpiDivOp ? INT32_MIN : 0;
      else
        result = opType == vpiDivOp ? a / b : a % b;
      return true;
    case vpiEqOp:
    case vpiCaseEqOp: result = a == b; return true;
    case vpiNeqOp:
    case vpiCaseNeqOp: result = a != b; return true;
    case vpiGtOp: result = a > b; return true;
    case vpiGeOp: result = a >= b; return true;
    case vpiLtOp: result = a < b; return true;
    case vpiLeOp: result = a <= b; return true;
    case vpiLShiftOp: result = wrapped(ua << count); return true;
    // A negative value is shifted through its complement, which is not negative, so ones fill in
    // from the left whatever the compiler does with signed shifts: -8 by 1 goes 7, 3, -4.
    case vpiRShiftOp: result = a < 0 ? ~(~a >> count) : a >> count; return true;
    case vpiLogAndOp: result = a != 0 && b != 0; return true;
    case vpiLogOrOp: result = a != 0 || b != 0; return true;
    case vpiBitAndOp: result = wrapped(ua & ub); return true;
    case vpiBitOrOp: result = wrapped(ua | ub); return true;
    case vpiBitXorOp: result = wrapped(ua ^ ub); return true;
    case vpiBitXnorOp: result = wrapped(~(ua ^ ub)); return true;
    default: result = 0; return true;
  }
}

// Comparisons give 1.0 or 0.0 so that the result stays in the real format. Unlike integerResult
// there is no failure answer, so the caller gets a number from each call.
double realResult(int opType, double a, double b) {
  switch (opType) {
    case vpiSubOp: return a - b;
    case vpiDivOp: return a / b;
    case vpiAddOp: return a + b;
    case vpiMultOp: return a * b;
    case vpiEqOp: return a == b ? 1.0 : 0.0;
    case vpiNeqOp: return a != b ? 1.0 : 0.0;
    case vpiGtOp: return a > b ? 1.0 : 0.0;
    case vpiGeOp: return a >= b ? 1.0 : 0.0;
    case vpiLtOp: return !(a >= b) ? 1.0 : 0.0;
    case vpiLeOp: return !(a > b) ? 1.0 : 0.0;
    default: return 0.0;
  }
}

}  // namespace

// The constant's own type, not the incoming format, decides how the value is stored. A type
// outside the list is reported and a null value ignored; in both cases the old value stays.
void VConstant::setValue(VpiValue* value) {
  int format;
  switch (constType_) {
    case vpiDecConst: format = vpiDecStrVal; break;
    case vpiRealConst: format = vpiRealVal; break;
    case vpiBinaryConst: format = vpiBinStrVal; break;
    case vpiOctConst: format = vpiOctStrVal; break;
    case vpiHexConst: format = vpiHexStrVal; break;
    case vpiStringConst: format = vpiStringVal; break;
    default:
      reportObject("!!! VConstant::setValue: _subType = %d\n  Object = ", constType_, this);
      return;
  }
  if (!value) return;
  if (format == vpiRealVal) {
    if (value->format == vpiRealVal) {
      value_.value.real = value->value.real;
    } else {
      // The target starts as 0.0, so an incoming value that holds nothing stores 0.0 in the
      // constant.
      VpiValue real;
      real.format = vpiRealVal;
      real.value.real = 0.0;
      if (hasValue(value)) valueConvert(value, size_, &real, 64);
      value_.value.real = real.value.real;
    }
  } else {
    value_.value.str = keepDesignText(recordText(value, format, size_));
  }
  value_.format = format;
}

namespace {

// An operation nested deeper than this answers an unknown width (0): the
// width of a long generated chain must not run off the end of the stack.
constexpr int kSizeDepthLimit = 1000;
// One counter serves all operations, since the nesting runs through getSize calls on different
// objects.
int sizeDepth = 0;

// Counts one level for as long as a getSize call runs, on each of its return paths. Copying is
// deleted because a copy would lower the counter a second time.
class SizeDepth {
public:
  SizeDepth() { ++sizeDepth; }
  ~SizeDepth() { --sizeDepth; }
  SizeDepth(const SizeDepth&) = delete;
  SizeDepth& operator=(const SizeDepth&) = delete;
  bool tooDeep() const { return sizeDepth > kSizeDepthLimit; }
};

}  // namespace

// The width is worked out anew from the operands on each call, recursing into nested operations.
// The guard comes before the test, so the 1000th level still answers and the 1001st gives 0.
int VOperation::getSize() {
  SizeDepth depth;
  if (depth.tooDeep()) return 0;
  std::size_t count = operandCount(operands_);
  switch (sizeRule(opType_)) {
    case SizeRule::First: return sizeOf(operands_, 0);
    case SizeRule::Largest: {
      int largest = 0;
      for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, operands_.at(i)->getSize());
      return largest;
    }
    // Operand 0 is the condition and does not count: with branches of 8 and 16 bits the result is
    // 16 wide.
    case SizeRule::Conditional: return std::max(sizeOf(operands_, 1), sizeOf(operands_, 2));
    case SizeRule::Sum: {
      long long sum = 0;
      for (std::size_t i = 0; i < count; ++i) sum += operands_.at(i)->getSize();
      return heldToInt(sum);
    }
    // Operand 0 is the repeat count and operand 1 the repeated part: a count of 4 and a part of 8
    // bits give 32. The cast makes the product 64 bits wide before it can overflow.
    case SizeRule::Repeat:
      if (count < 2) return 0;
      return heldToInt(static_cast<long long>(intValueOf(operands_.at(0))) * operands_.at(1)->getSize());
    case SizeRule::One: return 1;
    case SizeRule::Unknown: break;
  }
  reportObject("!!! VOperation::getSize: _subType = %d\n  Object = ", opType_, this);
  return 0;
}

// The range tests rely on the numeric order of the operator codes: the unary ones have no value,
// the binary ones are computed. For min:typ:max the middle operand answers. Other operators return
// computed_ as it stands, with format -1 unless a binary computation has filled it.
VpiValue* VOperation::getValue() {
  if (opType_ >= vpiMinusOp && opType_ <= vpiUnaryXNorOp) return nullptr;
  if (opType_ >= vpiSubOp && opType_ <= vpiBitXnorOp) return getValueBinary();
  if (opType_ == vpiMinTypMaxOp) return operandCount(operands_) >= 2 ? operands_.at(1)->getValue() : nullptr;
  return &computed_;
}

// The result points into this object and is overwritten by the next call, so a caller that needs
// it longer must copy it. A missing operand or operand value gives null and leaves computed_
// untouched.
VpiValue* VOperation::getValueBinary() {
  if (operandCount(operands_) < 2) return nullptr;
  VObject* first = operands_.at(0);
  VObject* second = operands_.at(1);
  VpiValue* v1 = first->getValue();
  VpiValue* v2 = second->getValue();
  if (!hasValue(v1) || !hasValue(v2)) return nullptr;
  // One real operand makes the whole operation real: 7 / 2 gives 3, while 7 / 2.0 gives 3.5.
  int format = v1->format == vpiRealVal || v2->format == vpiRealVal ? vpiRealVal : vpiIntVal;
  int width = getSize();
  VpiValue a, b;
  a.format = b.format = format;
  a.value.real = b.value.real = 0.0;
  if (format == vpiIntVal) a.value.integer = b.value.integer = 0;
  valueConvert(v1, first->getSize(), &a, width);
  valueConvert(v2, second->getSize(), &b, width);
  computed_.format = format;
  if (format == vpiRealVal) {
    computed_.value.real = realResult(opType_, a.value.real, b.value.real);
    return &computed_;
  }
  int32_t result = 0;
  if (!integerResult(opType_, a.value.integer, b.value.integer, result)) {
    // The format was already set above, so it is taken back; otherwise computed_ would pass for a
    // valid integer after a division by zero.
    computed_.format = -1;
    return nullptr;
  }
  computed_.value.integer = result;
  return &computed_;
}

// Each operand before the first null entry gets the same value. computed_ is left alone, since
// getValueBinary recomputes it from the operands.
void VOperation::setValue(VpiValue* value) {
  for (std::size_t i = 0; i < operandCount(operands_); ++i) operands_.at(i)->setValue(value);
}
