// The width and type checks of connected pairs.
//
//   warning texts: tessary_n/warning_texts.def
//   significantWidth: the bits a constant's value needs
//   checkExpectedType: the class comparison
//   classOf..., checkOperation, checkFunctionCall: the class step
//   checkWidth: the width step
//   checkExpression, checkConnectionWidth
#include "tessary_n/checks.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "LUMBRA/design.h"
#include "LUMBRA/library.h"

namespace {

// Checks that the two sides of a connection, and the operands within their expressions, agree in
// bit width and in class. checkConnectionWidth measures the target without any expectation and
// hands its width and class to the source. checkExpression then descends the tree: checkOperation
// chooses what each operand is held against, checkExpectedType compares classes and checkWidth
// compares widths. A true answer travels upwards and keeps enclosing levels from adding a width
// warning of their own. The descent shares one depth counter, and a class of kUnknown or a width
// of 0 turns the matching comparison off.
enum class Text {
#define LB_TEXT_WARNING(number, name, text) name,
#include "tessary_n/warning_texts.def"
};

const char* warningText(Text which) {
  switch (which) {
#define LB_TEXT_WARNING(number, name, text) \
  case Text::name:                          \
    return text;
#include "tessary_n/warning_texts.def"
  }
  return "";
}

// The switch is filled from the table, so a number without a row there yields an empty head and
// the warning shows just the widths.
const char* widthHead(int number) {
  switch (number) {
#define LB_WIDTH_WARNING(n, head) \
  case n:                         \
    return head;
#include "tessary_n/warning_texts.def"
    default: return "";
  }
}

// Appends the two widths to the head, as in " (from 8 bits to 1 bit)". From is the width found and
// to the width expected, so callers must keep that order.
bool widthWarning(int number, int from, int to, vpiHandle named, vpiHandle position) {
  // One text serves every warning: these are the most frequent lines.
  static auto* text = new std::string;
  // Starts the shared string anew while keeping its capacity. The text is valid only until the
  // next warning is built.
  text->assign(widthHead(number));
  text->append(" (from ").append(std::to_string(from)).append(" bit").append(pluralSuffix(from));
  text->append(" to ").append(std::to_string(to)).append(" bit").append(pluralSuffix(to)).append(")");
  return lintWarn(number, text->c_str(), named, position);
}

// The internal diagnostics: standard output, no warning prefix, never
// silenced.
void diagnostic(const char* head, int code) {
  std::printf("%s%d\n", head, code);
  std::fflush(stdout);
}

void diagnosticWithObject(const char* head, int code, vpiHandle object) {
  std::printf("%s%d : ", head, code);
  lb_printObject(object);
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

// Counts the checkExpression calls now active, including those reached through function arguments,
// where the descent passes through checkConnectionWidth.
int depth = 0;

// Tied to a scope so that the count drops on each of checkExpression's several returns. Copying is
// ruled out because a copy would lower the count twice.
class DepthGuard {
public:
  DepthGuard() { ++depth; }
  ~DepthGuard() { --depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool tooDeep() const { return depth > kCheckDepthLimit; }
};

// The digits of a based number's value, its '_' separators left out.
std::string digitsOf(vpiHandle constant, int format) {
  VpiValue value;
  value.format = format;
  value.value.str = nullptr;
  vpi_get_value(constant, &value);
  std::string digits;
  // The library may change the format field when it cannot deliver the one asked for, and the
  // union then holds no string. The answer is empty in that case. The digits are copied because
  // the library owns the buffer and may reuse it at the next call.
  if (value.format != format || !value.value.str) return digits;
  for (const char* p = value.value.str; *p; ++p)
    if (*p != '_') digits += *p;
  return digits;
}

// Counts characters, not bits. An x or z digit is not '0', so it ends the count and is treated as
// significant.
std::size_t leadingZeros(const std::string& digits) {
  std::size_t n = 0;
  while (n < digits.size() && digits[n] == '0') ++n;
  return n;
}

// Stops at 31, so 0 is taken to need one bit, just like 1. For 5 the answer is 29, which leaves 3
// bits; a negative number has its top bit set and answers 0.
int leadingZeroBitsOfInteger(int32_t v) {
  uint32_t bits = static_cast<uint32_t>(v);
  int zeros = 0;
  for (uint32_t mask = 0x80000000u; mask && !(bits & mask) && zeros < 31; mask >>= 1) ++zeros;
  return zeros;
}

bool isNamed(vpiHandle object, const char* name) {
  const char* own = vpi_get_str(vpiName, object);
  return own && std::strcmp(own, name) == 0;
}

bool isTimeCall(vpiHandle e) { return vpi_get(vpiType, e) == vpiSysFuncCall && isNamed(e, "$time"); }

// A stand-in for a hierarchical reference: its declaration is elsewhere, so
// its width and class are not known here.
bool isHierarchicalReference(vpiHandle e) {
  switch (vpi_get(vpiType, e)) {
    case vpiNet:
    case vpiReg:
    case vpiIntegerVar:
    case vpiRealVar:
    case vpiTimeVar: return findUnescapedDot(vpi_get_str(vpiName, e)) != nullptr;
    default: return false;
  }
}

// Parameters stand for their values, a select of a memory or of an integer,
// real or time variable for the memory's word (none for a variable).
vpiHandle substitute(vpiHandle e) {
  // A chain of parameters is followed only so far: a cycle cannot hang.
  for (int steps = 0; e && steps <= kCheckDepthLimit; ++steps) {
    int type = vpi_get(vpiType, e);
    if (type == vpiParameter) {
      // Goes round again, since the value of a parameter may itself be a parameter. A parameter
      // without an expression gives null and ends the loop.
      e = vpi_handle(vpiExpr, e);
    } else if (type == vpiVarSelect) {
      vpiHandle words = vpi_iterate(vpiMemoryWord, vpi_handle(vpiParent, e));
      // The first word is enough, as the words of a memory have the same width. The iterator is
      // freed only after a successful scan: a scan that returns null has already released it.
      e = vpi_scan(words);
      if (e) vpi_free_object(words);
    } else {
      return e;
    }
  }
  // Reached with a null handle or after too many steps; checkExpression then reports nothing and
  // answers width 0 and an unknown class.
  return nullptr;
}

// For an unknown constant type known becomes false, which makes the caller skip the class
// comparison.
int classOfConstant(vpiHandle e, bool& known) {
  known = true;
  int constType = vpi_get(vpiConstType, e);
  switch (constType) {
    // The size alone separates the two: 8'd5 is a vector, while a decimal constant of 32 bits
    // counts as an integer.
    case vpiDecConst: return vpi_get(vpiSize, e) == 32 ? kInteger : kVector;
    case vpiRealConst: return kReal;
    case vpiBinaryConst:
    case vpiOctConst:
    case vpiHexConst:
    case vpiStringConst: return kVector;
    default:
      diagnostic("Illegal constant: ", constType);
      known = false;
      return kUnknown;
  }
}

// One operand check; a missing operand counts as unknown.
struct Operand {
  int width = 0;
  int exprClass = kUnknown;
};

bool checkFunctionCall(vpiHandle call, int& exprClass, int expectedClass) {
  vpiHandle function = vpi_handle(vpiFunction, call);
  if (!function) {
    // A function that cannot be found takes the class that was expected, so no mismatch follows
    // from it.
    exprClass = expectedClass;
    return false;
  }
  vpiHandle arguments = vpi_iterate(vpiArgument, call);
  vpiHandle declarations = arguments ? vpi_iterate(vpiIODecl, function) : nullptr;
  // Arguments and declarations are walked in step and paired by position. The shorter list ends
  // the pairing.
  while (vpiHandle argument = vpi_scan(arguments)) {
    vpiHandle declaration = vpi_scan(declarations);
    if (!declaration) {
      // The arguments are not used up here, so their iterator is released by hand. The one for the
      // declarations ended with the null scan and is set to null so that it is not freed again
      // below.
      vpi_free_object(arguments);
      declarations = nullptr;
      break;
    }
    vpiHandle formal = vpi_handle(vpiExpr, declaration);
    walkExpression(formal);
    walkExpression(argument);
    // The formal is the target and the argument the source, so an argument is judged like any
    // other connection, with the call as its position.
    checkConnectionWidth(formal, argument, call);
  }
  if (declarations) vpi_free_object(declarations);
  // A function's result is a variable inside it with the function's own name; the type of that
  // variable gives the class of the call.
  vpiHandle result = vpi_handle_by_name(vpi_get_str(vpiName, function), function);
  int type = vpi_get(vpiType, result);
  switch (type) {
    case vpiIntegerVar: exprClass = kInteger; break;
    case vpiRealVar: exprClass = kReal; break;
    case vpiReg: exprClass = kVector; break;
    case vpiTimeVar: exprClass = kTime; break;
    default:
      diagnostic("Illegal funciton type: ", type);
      exprClass = kUnknown;
      break;
  }
  return false;
}

// What each operand of an operator is checked against: a width (0 none, -1
// the enclosing expectation, -2 the first operand's) and a class (kUnknown
// none, -1 the enclosing one, -2 the first operand's, or a fixed class).
struct OperandRule {
  int width;
  int exprClass;
};
constexpr int kEnclosing = -1;
constexpr int kFirst = -2;

// The checks of an operation's operands and the class of its result; false
// in "handled" for the operators that end the check at once.
bool checkOperation(vpiHandle op, int& width, int& exprClass, int expected, int expectedClass, vpiHandle position,
                    bool& ended) {
  (void)position;
  ended = false;
  int opType = vpi_get(vpiOpType, op);
  // No operator states more than three rules, which is the room there is in this array and in
  // results.
  OperandRule rules[3];
  int count = 0;
  bool allOperands = false;
  // The class of the result: a fixed class, or taken from operand k (-10 - k).
  int resultClass = kVector;
  auto rule = [&](int w, int c) { rules[count++] = {w, c}; };
  switch (opType) {
    case vpiMinusOp:
    case vpiPlusOp:
      rule(kEnclosing, kEnclosing);
      // The result takes the class of operand 0; -11 and -12 below mean operands 1 and 2.
      resultClass = -10;
      break;
    case vpiNotOp:
      rule(1, kLogical);
      resultClass = kLogical;
      break;
    case vpiBitNegOp: rule(kEnclosing, kEnclosing); break;
    case vpiUnaryAndOp:
    case vpiUnaryNandOp:
    case vpiUnaryOrOp:
    case vpiUnaryNorOp:
    case vpiUnaryXorOp:
    case vpiUnaryXNorOp: rule(0, kVector); break;
    case vpiSubOp:
    case vpiDivOp:
    case vpiModOp:
    case vpiAddOp:
    case vpiMultOp:
      rule(kEnclosing, kEnclosing);
      rule(kEnclosing, kEnclosing);
      resultClass = -11;
      break;
    case vpiEqOp:
    case vpiNeqOp:
    case vpiGtOp:
    case vpiGeOp:
    case vpiLtOp:
    case vpiLeOp:
      // A comparison gets nothing from its surroundings: the first operand is measured freely and
      // sets the measure for the second. In "a == b" with 8 bits in a and 4 in b, b is held
      // against 8 and draws warning 180.
      rule(0, kUnknown);
      rule(kFirst, kFirst);
      resultClass = kLogical;
      break;
    case vpiCaseEqOp:
    case vpiCaseNeqOp:
      rule(0, kVector);
      rule(kFirst, kVector);
      resultClass = kLogical;
      break;
    case vpiLShiftOp:
    case vpiRShiftOp:
      rule(kEnclosing, kVector);
      // The shift amount has no width to match, because its size has no bearing on the size of the
      // result.
      rule(0, kInteger);
      break;
    case vpiLogAndOp:
    case vpiLogOrOp:
      rule(1, kLogical);
      rule(kFirst, kFirst);
      resultClass = kLogical;
      break;
    case vpiBitAndOp:
    case vpiBitOrOp:
    case vpiBitXorOp:
    case vpiBitXnorOp:
      rule(kEnclosing, kVector);
      rule(kFirst, kFirst);
      break;
    case vpiConditionOp:
      rule(1, kLogical);
      rule(kEnclosing, kEnclosing);
      // The branches are held against each other: the first takes the enclosing expectation, the
      // second whatever the first turned out to be.
      rule(-3, -3);  // the second operand's
      resultClass = -12;
      break;
    case vpiConcatOp:
      // A concatenation may have any number of operands, so its single rule is used for each of
      // them until the iterator ends.
      allOperands = true;
      rule(0, kVector);
      break;
    // States no rule, so its operands are not looked into; the result is a vector.
    case vpiMultiConcatOp: break;
    case vpiMinTypMaxOp:
      rule(kEnclosing, kEnclosing);
      resultClass = -10;
      break;
    case vpiEventOrOp:
    case vpiNullOp:
    case vpiListOp:
    case vpiPosedgeOp:
    case vpiNegedgeOp:
      diagnosticWithObject("Improper operation: ", opType, op);
      // Echoes the expectation and sets ended, so that checkExpression returns at once without the
      // width step and no warning follows the diagnostic.
      width = expected;
      exprClass = expectedClass;
      ended = true;
      return true;
    default:
      diagnostic("Illegal operation: ", opType);
      exprClass = kUnknown;
      return false;
  }

  bool reported = false;
  Operand results[3];
  vpiHandle operands = vpi_iterate(vpiOperand, op);
  int index = 0;
  while (index < count || allOperands) {
    vpiHandle operand = operands ? vpi_scan(operands) : nullptr;
    // A null scan has released the iterator, so it must be neither scanned nor freed again. With
    // rules left over, the loop goes on with null operands, which checkExpression answers with
    // width 0 and an unknown class.
    if (!operand) operands = nullptr;
    if (!operand && allOperands) break;
    const OperandRule& r = rules[allOperands ? 0 : index];
    // Later rules may refer to results of earlier operands, so the operands have to be checked
    // from left to right.
    int w = r.width == kEnclosing ? expected : r.width == kFirst ? results[0].width : r.width == -3 ? results[1].width : r.width;
    int c = r.exprClass == kEnclosing    ? expectedClass
            : r.exprClass == kFirst      ? results[0].exprClass
            : r.exprClass == -3          ? results[1].exprClass
                                         : r.exprClass;
    Operand result;
    if (checkExpression(operand, result.width, result.exprClass, w, c, op)) reported = true;
    // A concatenation can have more than three operands; those beyond the array are checked but
    // their results are not kept, as its class is fixed.
    if (index < 3) results[index] = result;
    ++index;
  }
  // Still set only if the rules ran out before the operands did.
  if (operands) vpi_free_object(operands);
  // Decodes the operand number: -11 gives -10 + 11 = 1, the second operand.
  exprClass = resultClass <= -10 ? results[-10 - resultClass].exprClass : resultClass;
  return reported;
}

// The width step: the expression's width compared with the expected one.
bool checkWidth(vpiHandle e, int& width, int expected, int expectedClass, vpiHandle position, bool reported) {
  // The width of a $time call is set to 64 here instead of being asked from the library.
  int w = isTimeCall(e) ? 64 : vpi_get(vpiSize, e);
  width = w;
  bool isConstant = vpi_get(vpiType, e) == vpiConstant;
  int significant = w;
  // Only a constant that is too wide needs its value examined. For other expressions the declared
  // width counts in full.
  if (isConstant && w > expected) significant = significantWidth(e, w);
  // Width has already been stored, so the caller learns it even when nothing is compared. An
  // earlier report in this expression suppresses the width warning.
  if (expected == 0 || w == 0 || reported) return reported;
  // A memory word took the place of a select in substitute, so the warning names the enclosing
  // position instead.
  vpiHandle named = vpi_get(vpiType, e) == vpiMemoryWord ? position : e;
  if (w < expected) {
    widthWarning(180, w, expected, named, position);
    return true;
  }
  if (w == expected) return false;
  // Holds for the decimal constants 0 and 1, whose 32 bits are usually just the default size; as a
  // logical value or a single bit they get the milder text of 313.
  if (isConstant && vpi_get(vpiConstType, e) == vpiDecConst && significant <= 1) {
    if (expectedClass == kLogical)
      lintWarn(313, warningText(Text::IntegerToLogical), named, position);
    else if (expected == 1)
      lintWarn(313, warningText(Text::IntegerAsSingleBit), named, position);
    else
      widthWarning(164, w, expected, named, position);
  } else {
    // Tells lost bits from mere padding. For two expected bits, 4'b0011 needs 2 and gets 164,
    // while 4'b0111 needs 3 and gets 19. An expression that is not a constant always gets 19 here,
    // as its significant width is its full width.
    widthWarning(significant > expected ? 19 : 164, w, expected, named, position);
  }
  // The mismatch has been dealt with, so the enclosing operator goes on with the expected width
  // and does not trip over it again.
  width = expected;
  return true;
}

}  // namespace

const char* pluralSuffix(int n) { return n == 1 ? "" : "s"; }

int significantWidth(vpiHandle constant, int width) {
  int constType = vpi_get(vpiConstType, constant);
  switch (constType) {
    case vpiDecConst: {
      VpiValue value;
      value.format = vpiIntVal;
      value.value.integer = 0;
      vpi_get_value(constant, &value);
      int32_t v = value.format == vpiIntVal ? value.value.integer : 0;
      // The count of leading zeros is at most 31, so the answer lies between 1 and 32, and 0 needs
      // one bit. In the based forms below a value of zero needs none.
      return 32 - leadingZeroBitsOfInteger(v);
    }
    case vpiRealConst: return width;
    case vpiBinaryConst: {
      std::string digits = digitsOf(constant, vpiBinStrVal);
      return static_cast<int>(digits.size() - leadingZeros(digits));
    }
    case vpiOctConst: {
      std::string digits = digitsOf(constant, vpiOctStrVal);
      std::size_t zeros = leadingZeros(digits);
      // Starts with 3 bits for each digit after the zeros and then takes off what the first digit
      // does not use: for 017 that is 2 * 3 - 2 = 4 bits. An x or z as the first digit keeps all
      // its bits.
      int bits = static_cast<int>(3 * (digits.size() - zeros));
      if (zeros < digits.size()) {
        char first = digits[zeros];
        if (first == '1') bits -= 2;
        if (first == '2' || first == '3') bits -= 1;
      }
      return bits;
    }
    case vpiHexConst: {
      std::string digits = digitsOf(constant, vpiHexStrVal);
      std::size_t zeros = leadingZeros(digits);
      // The same with 4 bits for a digit: 0x2F gives 2 * 4 - 2 = 6 bits. A first digit of 8 or
      // above uses all four.
      int bits = static_cast<int>(4 * (digits.size() - zeros));
      if (zeros < digits.size()) {
        char first = digits[zeros];
        if (first == '1') bits -= 3;
        if (first == '2' || first == '3') bits -= 2;
        if (first >= '4' && first <= '7') bits -= 1;
      }
      return bits;
    }
    case vpiStringConst: {
      VpiValue value;
      value.format = vpiStringVal;
      value.value.str = nullptr;
      vpi_get_value(constant, &value);
      std::string text = value.format == vpiStringVal && value.value.str ? value.value.str : "";
      return static_cast<int>(8 * (text.size() - leadingZeros(text)));
    }
    default: diagnostic("Illegal constant: ", constType); return width;
  }
}

bool checkExpectedType(vpiHandle expression, int& exprClass, int expectedClass, int expectedWidth,
                       vpiHandle position) {
  int c = exprClass, x = expectedClass;
  // An unknown on either side cannot be compared. The class becomes unknown as well, so the doubt
  // passes upwards instead of causing a later warning.
  if (c == kUnknown || x == kUnknown) {
    exprClass = kUnknown;
    return false;
  }
  if (c == x) return false;
  // Pairs that differ but are compatible. A 1-bit reg in "!a" is a vector where a logical value is
  // expected, and passes; an 8-bit one does not.
  bool accepted = (x == kLogical && c == kVector && vpi_get(vpiSize, expression) == 1) ||
                  (x == kVector && c == kLogical && expectedWidth == 1) || (x == kInteger && c == kTime) ||
                  (x == kTime && c == kInteger) || (x == kReal && c == kRealAlike) || (x == kRealAlike && c == kReal);
  if (accepted) {
    // The accepted class replaces the expression's own, so an operator that takes its class from
    // this operand sees the expected one.
    exprClass = x;
    return false;
  }
  // Set before the warning is issued, so that one mismatch is not compared again at the levels
  // above.
  exprClass = kUnknown;
  switch (x) {
    case kReal:
    case kRealAlike: return lintWarn(632, warningText(Text::ExpectReal), expression, position);
    case kInteger: return lintWarn(633, warningText(Text::ExpectInteger), expression, position);
    case kVector: return lintWarn(634, warningText(Text::ExpectVector), expression, position);
    case kTime: return lintWarn(635, warningText(Text::ExpectTime), expression, position);
    case kEvent: return lintWarn(636, warningText(Text::ExpectEvent), expression, position);
    case kLogical: return lintWarn(637, warningText(Text::ExpectLogical), expression, position);
    default:
      lintWarn(-1, warningText(Text::IllegalType), expression, position);
      std::printf("Type = %d\n", x);
      std::fflush(stdout);
      return false;
  }
}

bool checkExpression(vpiHandle expression, int& width, int& exprClass, int expectedWidth, int expectedClass,
                     vpiHandle position) {
  DepthGuard guard;
  // The depth is tested before substitute is called, so beyond the limit the subtree is not
  // touched at all and counts as unknown.
  vpiHandle e = guard.tooDeep() ? nullptr : substitute(expression);
  if (!e || isHierarchicalReference(e)) {
    width = 0;
    exprClass = kUnknown;
    return false;
  }
  bool reported = false;
  int type = vpi_get(vpiType, e);
  switch (type) {
    case vpiConstant: {
      bool known = false;
      exprClass = classOfConstant(e, known);
      // Exprclass goes in as the class found and may come back changed to the expected class or to
      // unknown.
      if (known) reported = checkExpectedType(e, exprClass, expectedClass, expectedWidth, position);
      break;
    }
    case vpiIntegerVar:
      exprClass = kInteger;
      reported = checkExpectedType(e, exprClass, expectedClass, expectedWidth, position);
      break;
    case vpiMemoryWord:
    case vpiNet:
    case vpiNetBit:
    case vpiReg:
    case vpiRegBit:
      exprClass = kVector;
      reported = checkExpectedType(e, exprClass, expectedClass, expectedWidth, position);
      break;
    case vpiMemory:
    // For these kinds the class is passed upwards without being compared here; the width step
    // still applies to them.
    case vpiPartSelect: exprClass = kVector; break;
    case vpiRealVar: exprClass = kReal; break;
    case vpiTimeVar: exprClass = kTime; break;
    case vpiSysFuncCall: exprClass = isNamed(e, "$time") ? kTime : kInteger; break;
    case vpiFuncCall: checkFunctionCall(e, exprClass, expectedClass); break;
    case vpiOperation: {
      bool ended = false;
      reported = checkOperation(e, width, exprClass, expectedWidth, expectedClass, position, ended);
      // Answers true so that the levels above add no width warning; width and class were already
      // set to what was expected.
      if (ended) return true;
      break;
    }
    case vpiNamedEvent:
      diagnostic("Improper expression type: ", type);
      exprClass = kUnknown;
      break;
    default:
      diagnosticWithObject("Illegal expression type: ", type, e);
      width = expectedWidth;
      exprClass = expectedClass;
      return true;
  }
  return checkWidth(e, width, expectedWidth, expectedClass, position, reported);
}

void checkConnectionWidth(vpiHandle target, vpiHandle source, vpiHandle position) {
  if (!target || !source) return;
  int targetWidth = 0, targetClass = kUnknown;
  // Width 0 and kUnknown mean no expectation, so the target is measured and not judged, although
  // operators inside it are still checked. This must come first, because its results are the
  // expectation for the source.
  checkExpression(target, targetWidth, targetClass, 0, kUnknown, position);
  int sourceWidth = 0, sourceClass = kUnknown;
  bool reported = checkExpression(source, sourceWidth, sourceClass, targetWidth, targetClass, position);
  // A width of 0 stands for one that could not be determined, for example that of a hierarchical
  // reference, and gives no ground for a comparison.
  if (reported || sourceWidth == 0 || targetWidth == 0) return;
  if (targetWidth < sourceWidth)
    widthWarning(19, sourceWidth, targetWidth, source, position);
  else if (targetWidth > sourceWidth)
    widthWarning(180, sourceWidth, targetWidth, source, position);
}
