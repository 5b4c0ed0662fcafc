// Expression classes: construction, copying, reports, the operator table
// and the queries that passes and checks ask of expressions.
//   table and widths
//   VExpr
//   VConversion
//   constants
//   operators (VOperator and its classes)
//   edge expressions

#include "tree/expressions.h"

#include <climits>
#include <cstring>
#include <string>

#include "driver/options.h"
#include "tree/arena.h"
#include "tree/operand_chain.h"
#include "tree/pointer_map.h"
#include "tree/report_text.h"

// ---- Table and widths.

namespace {

struct VOperatorEntry {
  const char* text;
  int precedence;
};

// Rows are found by using the operator code as the index, so operators.def must list them in the
// order of VOperatorCode. The assertion below checks only the number of rows, not their order.
const VOperatorEntry kOperators[] = {
#define OPERATOR(code, text, precedence) {text, precedence},
#include "tree/operators.def"
#undef OPERATOR
};

static_assert(sizeof(kOperators) / sizeof(kOperators[0]) == OP_COUNT, "one entry per operator code");

}  // namespace

const char* operatorText(int code) { return code >= 0 && code < OP_COUNT ? kOperators[code].text : "???"; }

int operatorPrecedence(int code) { return code >= 0 && code < OP_COUNT ? kOperators[code].precedence : 200; }

// Cuts from above only: with no options installed 12000 becomes 10000, while 0 or a negative width
// passes through unchanged.
int clampWidth(int width) {
  const int limit = theOptions ? theOptions->maxVarWidth : 10000;
  return width < limit ? width : limit;
}

// ---- VExpr.

namespace {

// The run records of the expressions that have one, by expression.
VPointerMap<VExpr, VExprRun>& exprRuns() {
  // Allocated once and never deleted, so an expression destroyed during program exit still finds
  // the table whatever the order of static destruction.
  static auto* runs = new VPointerMap<VExpr, VExprRun>();
  return *runs;
}

}  // namespace

VExpr::~VExpr() {
  // Takes the expression's address out of the table so that no entry outlives its key. The flag
  // spares the lookup for expressions that never had a record.
  if (hasRun) exprRuns().erase(this);
}

VExprRun* VExpr::madeRun() const { return exprRuns().find(this); }

// newRun is virtual, so the record has the type the object's class needs, whichever typed access
// asked first. The flag is set once the entry is in the table, because readers go by the flag and
// then use the entry without a null test.
VExprRun* VExpr::makeRun() {
  VExprRun* r = newRun();
  exprRuns().set(this, r);
  hasRun = 1;
  return r;
}

// Reads the source through virtual getters, so the source need not be of the same class. The run
// record and its flag are left alone: simulation state belongs to one expression.
void VExpr::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  setWidthClamped(source->getWidth());
  size = source->getSize();
  setType(source->getType());
}

int VExpr::report(int number, const char* detail) {
  // The text of a long expression costs as much as the expression; a report
  // that cannot show keeps its effects without it.
  if (!detailCanShow(number)) return VDesignObject::report(number, detail);
  VReportText reportText;
  std::ostream& text = reportText.stream();
  // The brief text of the expression comes first and the caller's detail follows it directly. The
  // buffer stays alive until the base report has returned, so the pointer passed on is valid for
  // that call.
  printBriefOn(text);
  if (detail) text << detail;
  return VDesignObject::report(number, reportText.c_str());
}

// ---- VConversion.

VConversion::VConversion(VDesignObject* expr, VValueType type, int w) : inner(expr) {
  nodeInfo->kind = KIND_CONVERSION;
  setType(type);
  setWidthClamped(w);
  // Uses the member width, already clamped, and not the argument w. With a limit of 10000 and w of
  // 20000, storage is sized for 10000 bits, in step with what getWidth answers.
  size = valueStorageSize(type, width);
}

VDesignObject* VConversion::clone(VDesignObject* scopeArg) { return cloneAs<VConversion>(this, scopeArg); }

// Only the inner expression and the base fields are carried over. The two convert routines and
// innerValue are not written here, so a copy has to get its own.
void VConversion::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  inner = cloneObject(source->getExpr(), scopeArg);
}

// These queries are about the expression underneath, which a change of type or width does not
// alter. They use inner without a null test, so a conversion built by the default constructor
// needs copyFrom or setExpr first.
int VConversion::hasXZ(int xAllowed) { return inner->hasXZ(xAllowed); }
int VConversion::getExpDirection() { return inner->getExpDirection(); }
int VConversion::hasType(int k) { return inner->hasType(k); }
int VConversion::hasDirection(int direction) { return inner->hasDirection(direction); }
int VConversion::isConstant() { return inner->isConstant(); }

// ---- Constants.

VDecimalNumber::VDecimalNumber(int32_t v) : number(v) { nodeInfo->kind = KIND_DECIMAL_NUMBER; }

void VDecimalNumber::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  number = source->getDecimalNumber();
}

// Counts the bits up to the highest one set. For 5 the loop sees 2 and then 1, giving 3 bits; 0
// and 1 both give 1. A negative number needs all 32 bits of its two's complement form.
int VDecimalNumber::getMinWidth() {
  if (number < 0) return 32;
  int bits = 1;
  for (uint32_t v = static_cast<uint32_t>(number) >> 1; v; v >>= 1) ++bits;
  return bits;
}

VBasedNumber::VBasedNumber(int baseCode, const char* digitText) : digits(digitText), base(baseCode) {
  nodeInfo->kind = KIND_BASED_NUMBER;
}

void VBasedNumber::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  // Takes over the pointer, not the characters, so the digit text must outlive both numbers.
  digits = source->getRepresentation();
  base = source->getBase();
  numberWidth = source->getNumberWidth();
  sized = source->getWasWidthed();
}

// A z or ? digit always counts, an x digit only when xAllowed is 0. For the digits "1x0" the
// answer is 0 with xAllowed set and 1 without it; a number with no digit text has neither.
int VBasedNumber::hasXZ(int xAllowed) {
  if (!digits) return 0;
  if (std::strpbrk(digits, "zZ?")) return 1;
  return !xAllowed && std::strpbrk(digits, "xX") ? 1 : 0;
}

VRealNumber::VRealNumber(double v) : real(v) { nodeInfo->kind = KIND_REAL_NUMBER; }

void VRealNumber::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  real = source->getFloatingNumber();
}

VStringConst::VStringConst(const char* t) : text(t) { nodeInfo->kind = KIND_STRING_CONSTANT; }

void VStringConst::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  text = source->getString();
}

// ---- Operators.

std::vector<VChainLink>& chainLinks() {
  // One vector serves the whole program, so whatever one caller leaves in it is there for the
  // next.
  static std::vector<VChainLink> links;
  return links;
}

void VOperator::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  operands = cloneList(source->getExprs(), scopeArg);
  op = source->getOp();
  operandType = source->getSubType();
  // There is no virtual getter for the operand width, so it is read by a cast; a source that is
  // not an operator gives 0.
  VOperator* from = objectCast<VOperator>(source);
  operandWidth = from ? from->operandWidth : 0;
}

namespace {

// Relational, logical and reduction results are one bit, whatever their
// operands.
bool isOneBitResult(VOperator* e) {
  // The two code ranges, 14 to 23 and 30 to 35, depend on the numbering of VOperatorCode. The kind
  // test adds VSpecAndOp, whose code 39 lies outside both ranges but which carries the relational
  // kind.
  const int op = e->op;
  return e->kind() == KIND_RELATIONAL_OP || (op >= OP_LOGICAL_OR && op <= OP_GREATER_EQUAL) || op == OP_LOGICAL_NOT ||
         (op >= OP_REDUCE_OR && op <= OP_REDUCE_XNOR);
}

bool isMinWidthLink(VDesignObject* e) {
  // Picks the links the walk in getMinWidth still has to settle. A link with a kept minimum, or
  // with a one-bit result, answers at once without asking its operands, so there is no need to go
  // below it.
  if (!isChainOperator(e)) return false;
  VOperator* o = static_cast<VOperator*>(e);
  return o->minWidth < 0 && !isOneBitResult(o);
}

int64_t noValue(VDesignObject*, int64_t) { return 0; }

// Whether `test` holds for an operand of e or, down a chain of operators
// walked in a loop, of its first operand.
template <class Test>
int anyOperand(VOperator* e, Test test) {
  // For ((a+b)+c)+d, if the sums are chain operators, the order is d, c, b, a, with no recursion
  // down the left side. Only operands off the chain and its last first operand get the test: an
  // operator passed through is not asked itself, so its own override of the query is not called.
  for (;;) {
    for (int i = 1; i < e->operandCount(); ++i) {
      VDesignObject* x = e->operands->items[i];
      if (x && test(x)) return 1;
    }
    VDesignObject* first = e->operand(0);
    // The chain ends without a first operand. Null operands are skipped above as well, so they
    // never make a test hold.
    if (!first) return 0;
    if (!isChainOperator(first)) return test(first) ? 1 : 0;
    e = static_cast<VOperator*>(first);
  }
}

}  // namespace

int VOperator::getMinWidth() {
  if (minWidth >= 0) return minWidth;
  if (isOneBitResult(this)) return 1;
  const int k = kind();
  // The operands of a concatenation lie side by side, so the widest one says too little: 4 and 8
  // bits joined need 12, not 8. The full width is answered instead, and is not kept in minWidth.
  if (k == KIND_CONCATENATION || k == KIND_MULTIPLE_CONCATENATION) return getWidth();
  // A long chain is settled from its lowest link up, each link kept.
  walkOperandChain<chainFirstOperand, isMinWidthLink>(
      this, 0, noValue, [](VDesignObject* x, int64_t) { x->getMinWidth(); },
      [](const VChainLink& at) { at.link->getMinWidth(); });
  // After the walk the first operand of a long chain answers from its kept value, so the calls in
  // this loop do not nest to the depth of the chain.
  int widest = 0;
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    const int w = e->getMinWidth();
    if (w > widest) widest = w;
  }
  // Kept until setExprs or convertOperands resets it to -1. Code that changes an operand in any
  // other way must reset it too, or the old minimum is answered.
  minWidth = widest;
  return widest;
}

int VOperator::isConstant() {
  // Asks for an operand that is not constant and turns the answer round, so an operator without
  // operands, or with null ones only, counts as constant.
  return anyOperand(this, [](VDesignObject* e) { return !e->isConstant(); }) ? 0 : 1;
}

int VOperator::hasXZ(int xAllowed) {
  return anyOperand(this, [xAllowed](VDesignObject* e) { return e->hasXZ(xAllowed) != 0; });
}

int VOperator::hasType(int k) {
  return anyOperand(this, [k](VDesignObject* e) { return e->hasType(k) != 0; });
}

int VOperator::hasDirection(int direction) {
  return anyOperand(this, [direction](VDesignObject* e) { return e->hasDirection(direction) != 0; });
}

// Finds one type and width that all operands can be brought to, with minimumWidth as the floor.
// The result is only recorded in operandType and operandWidth; the operands themselves are changed
// by convertOperands.
void VOperator::computeOperandTypeAndWidth(int minimumWidth) {
  int type = VALUE_NONE;
  int w = minimumWidth;
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    type = combineValueTypes(type, e->getType());
    const int ew = e->getWidth();
    if (ew > w) w = ew;
  }
  // The bit type holds a single bit, so a wider result moves up: operands that combine to
  // VALUE_BIT with a minimumWidth of 8 become VALUE_PACKED, and with 40 VALUE_BYTES.
  if (type == VALUE_BIT && w != 1) type = w <= 32 ? VALUE_PACKED : VALUE_BYTES;
  // Word and packed values end at 32 bits; at 33 the byte form takes over.
  if ((type == VALUE_WORD || type == VALUE_PACKED) && w > 32) type = VALUE_BYTES;
  // Comes after the width rules because a real has no bit width to share; 1 is recorded whatever
  // the operands or minimumWidth asked for.
  if (type == VALUE_REAL) w = 1;
  operandType = static_cast<VValueType>(type);
  operandWidth = w;
}

void VOperator::convertOperands(VValueType type, int w) {
  if (operands) operands->convertAll(type, w);
  // The operands may now have other widths, so the kept minimum no longer holds.
  minWidth = -1;
}

int VOperator::maxOperandWidth() {
  int widest = 0;
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    const int w = e->getWidth();
    if (w > widest) widest = w;
  }
  return widest;
}

// VExpr starts a node as KIND_UNSET, and each concrete class writes its own kind here.
// isOneBitResult and getMinWidth branch on the kind, so a new operator class must set one.
VMinTypMax::VMinTypMax(int code, VObjectList* list) : VOperator(code, list) { nodeInfo->kind = KIND_MINTYPMAX; }
VDesignObject* VMinTypMax::clone(VDesignObject* s) { return cloneAs<VMinTypMax>(this, s); }

VArithmeticOp::VArithmeticOp(int code, VObjectList* list) : VBinaryOp(code, list) {
  nodeInfo->kind = KIND_ARITHMETIC_OP;
}
VDesignObject* VArithmeticOp::clone(VDesignObject* s) { return cloneAs<VArithmeticOp>(this, s); }

VBitwiseOp::VBitwiseOp(int code, VObjectList* list) : VBinaryOp(code, list) { nodeInfo->kind = KIND_BITWISE_OP; }
VDesignObject* VBitwiseOp::clone(VDesignObject* s) { return cloneAs<VBitwiseOp>(this, s); }

VLogicalOp::VLogicalOp(int code, VObjectList* list) : VBinaryOp(code, list) { nodeInfo->kind = KIND_LOGICAL_OP; }
VDesignObject* VLogicalOp::clone(VDesignObject* s) { return cloneAs<VLogicalOp>(this, s); }

VRelationalOp::VRelationalOp(int code, VObjectList* list) : VBinaryOp(code, list) {
  nodeInfo->kind = KIND_RELATIONAL_OP;
}
VDesignObject* VRelationalOp::clone(VDesignObject* s) { return cloneAs<VRelationalOp>(this, s); }

// Shares the relational kind, which is what makes isOneBitResult give it a one-bit result.
VSpecAndOp::VSpecAndOp(VObjectList* list) : VBinaryOp(OP_SPEC_AND, list) { nodeInfo->kind = KIND_RELATIONAL_OP; }
VDesignObject* VSpecAndOp::clone(VDesignObject* s) { return cloneAs<VSpecAndOp>(this, s); }

VEventOrOp::VEventOrOp(VObjectList* list) : VBinaryOp(OP_EVENT_OR, list) { nodeInfo->kind = KIND_EVENT_OR; }
VDesignObject* VEventOrOp::clone(VDesignObject* s) { return cloneAs<VEventOrOp>(this, s); }

VConditionalOp::VConditionalOp(int code, VDesignObject* cond, VObjectList* list)
    : VBinaryOp(code, list), condition(cond) {
  nodeInfo->kind = KIND_CONDITIONAL_OP;
}
VDesignObject* VConditionalOp::clone(VDesignObject* s) { return cloneAs<VConditionalOp>(this, s); }

void VConditionalOp::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VOperator::copyFrom(source, scopeArg);
  // The condition is not in the operand list, so the cloned list does not include it.
  condition = cloneObject(source->getExpr(), scopeArg);
}

// A constant condition is required as well, since the operand walk never sees it. An absent
// condition does not stand in the way.
int VConditionalOp::isConstant() { return VOperator::isConstant() && (!condition || condition->isConstant()); }

VUnaryArithOp::VUnaryArithOp(int code, VObjectList* list) : VUnaryOp(code, list) {
  nodeInfo->kind = KIND_UNARY_ARITHMETIC_OP;
}
VDesignObject* VUnaryArithOp::clone(VDesignObject* s) { return cloneAs<VUnaryArithOp>(this, s); }

VBitNotOp::VBitNotOp(int code, VObjectList* list) : VUnaryOp(code, list) { nodeInfo->kind = KIND_BITWISE_NOT_OP; }
VDesignObject* VBitNotOp::clone(VDesignObject* s) { return cloneAs<VBitNotOp>(this, s); }

VLogicalNotOp::VLogicalNotOp(int code, VObjectList* list) : VUnaryOp(code, list) {
  nodeInfo->kind = KIND_LOGICAL_NOT_OP;
}
VDesignObject* VLogicalNotOp::clone(VDesignObject* s) { return cloneAs<VLogicalNotOp>(this, s); }

VReductionOp::VReductionOp(int code, VObjectList* list) : VUnaryOp(code, list) { nodeInfo->kind = KIND_REDUCTION_OP; }
VDesignObject* VReductionOp::clone(VDesignObject* s) { return cloneAs<VReductionOp>(this, s); }

VMultipleConcatenation::VMultipleConcatenation(int code, VDesignObject* count, VObjectList* list)
    : VUnaryOp(code, list), repeat(count) {
  nodeInfo->kind = KIND_MULTIPLE_CONCATENATION;
}
VDesignObject* VMultipleConcatenation::clone(VDesignObject* s) { return cloneAs<VMultipleConcatenation>(this, s); }

void VMultipleConcatenation::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VOperator::copyFrom(source, scopeArg);
  repeat = cloneObject(source->getExpr(), scopeArg);
  VMultipleConcatenation* from = objectCast<VMultipleConcatenation>(source);
  // The evaluated count has no virtual getter either; from a source of another class it starts
  // again at 0.
  repeatCount = from ? from->repeatCount : 0;
}

VShiftOp::VShiftOp(int code, VDesignObject* count, VObjectList* list) : VUnaryOp(code, list), shift(count) {
  nodeInfo->kind = KIND_SHIFT_OP;
}
VDesignObject* VShiftOp::clone(VDesignObject* s) { return cloneAs<VShiftOp>(this, s); }

void VShiftOp::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VOperator::copyFrom(source, scopeArg);
  shift = cloneObject(source->getExpr(), scopeArg);
}

// The shift amount is outside the operand list and has to be asked separately. For the same reason
// getMinWidth reflects the shifted value alone.
int VShiftOp::isConstant() { return VOperator::isConstant() && (!shift || shift->isConstant()); }

VConcatenation::VConcatenation(int code, VObjectList* list) : VOperator(code, list) {
  nodeInfo->kind = KIND_CONCATENATION;
}
VDesignObject* VConcatenation::clone(VDesignObject* s) { return cloneAs<VConcatenation>(this, s); }

// Answers the direction the operands share. Directions 1, 1 give 1 and 1, 2 give 3, the answer for
// a mixture; 1, 0 give 0. The scan stops at the first deciding operand, so 1, 2, 0 gives 3. An
// empty list gives 0.
int VConcatenation::getExpDirection() {
  int common = 0;
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    const int d = e ? e->getExpDirection() : 0;
    if (d == 0) return 0;
    if (common && d != common) return 3;
    common = d;
  }
  return common;
}

// ---- Edge expressions.

VEdgeExpr::VEdgeExpr(unsigned char edgeCode, VObjectList* list) : VUnaryOp(OP_EDGE, list), edge(edgeCode) {
  nodeInfo->kind = KIND_EDGE_EXPR;
}
VDesignObject* VEdgeExpr::clone(VDesignObject* s) { return cloneAs<VEdgeExpr>(this, s); }

void VEdgeExpr::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VOperator::copyFrom(source, scopeArg);
  edge = source->getEdge();
}

unsigned char VEdgeExpr::firingMask() const {
  // An explicit mask wins over the operator code. The constructor sets OP_EDGE, so with a mask of
  // 0 this answers 0 until op becomes a posedge or negedge code.
  if (edge) return edge;
  if (op == OP_POSEDGE) return EDGE_POSEDGE;
  if (op == OP_NEGEDGE) return EDGE_NEGEDGE;
  return 0;
}

unsigned char edgeTransition(unsigned char from, unsigned char to) {
  // Z and codes outside the four values count as X.
  const unsigned char a = from == LOGIC_0 || from == LOGIC_1 ? from : static_cast<unsigned char>(LOGIC_X);
  const unsigned char b = to == LOGIC_0 || to == LOGIC_1 ? to : static_cast<unsigned char>(LOGIC_X);
  // Compared after both codes are folded, so X to Z is no change, while 0 to Z is reported as
  // EDGE_0X.
  if (a == b) return 0;
  if (a == LOGIC_0) return b == LOGIC_1 ? EDGE_01 : EDGE_0X;
  if (a == LOGIC_1) return b == LOGIC_0 ? EDGE_10 : EDGE_1X;
  // Here a is X and differs from b, so b can only be 0 or 1.
  return b == LOGIC_1 ? EDGE_X1 : EDGE_X0;
}
