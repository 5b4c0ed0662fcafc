// The compile pass: value buffers, the operand buffers an evaluation reads,
// and the evaluation routines chosen by operator code and representation.
//   object lists
//   expressions: the value buffer, constants
//   operators
//   conversions
//   references, selects and calls
//   statements
//   declarations and module items
//   design units
//   delays
//
// A routine is stored only when every buffer it reads or writes holds a
// value of the shape it expects; otherwise the slot keeps the routine that
// does nothing, so that no evaluation reads or writes past a buffer.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unordered_set>

#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_units.h"
#include "tree/eval_routines.h"
#include "tree/expressions.h"
#include "tree/logic_values.h"
#include "tree/module_items.h"
#include "tree/operand_chain.h"
#include "tree/references.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"
#include "tree/time_scale.h"

namespace {

void compileObject(VDesignObject* object) {
  if (object) object->compile();
}

void compileList(VObjectList* list) {
  if (list) list->compileAll();
}

// Whether an expression's buffer holds a value of the representation and
// width a routine will read or write.
bool holds(VDesignObject* e, int type, int width) {
  if (!e || !e->getAddress() || e->getType() != type) return false;
  return heldValueBytes(e) >= valueBufferBytes(type, width);
}

bool hasBuffer(VDesignObject* e) { return e && e->getAddress(); }

// Whether the operator code belongs to the class; when it does not, the
// diagnostic line is printed and no routine is chosen.
bool opBelongs(VOperator* e, int first, int last) {
  if (e->op >= first && e->op <= last) return true;
  std::cout << "op=" << e->op << ' ';
  e->printOn(std::cout);
  std::cout << '\n';
  std::cout.flush();
  return false;
}

// Binary operators whose result has the operand representation and width.
void chooseValueRoutine(VBinaryOp* e, VBinaryRoutine& routine) {
  VBinaryRoutine r = binaryRoutineFor(e->op, e->operandType);
  if (!r) return;
  const int w = e->operandWidth;
  const int t = e->operandType;
  routine = holds(e, t, w) && holds(e->operand(0), t, w) && holds(e->operand(1), t, w) ? r : noBinaryRoutine;
}

// Binary operators whose result is one bit.
void chooseTestRoutine(VBinaryOp* e, VBinaryRoutine& routine) {
  VBinaryRoutine r = binaryRoutineFor(e->op, e->operandType);
  if (!r) return;
  const int w = e->operandWidth;
  const int t = e->operandType;
  routine = hasBuffer(e) && holds(e->operand(0), t, w) && holds(e->operand(1), t, w) ? r : noBinaryRoutine;
}

// Unary operators whose result has the operand representation, over the
// operator's own width.
void chooseUnaryValueRoutine(VUnaryOp* e, VUnaryRoutine& routine) {
  VUnaryRoutine r = unaryRoutineFor(e->op, e->operandType);
  if (!r) return;
  const int t = e->operandType;
  routine = holds(e, t, e->getWidth()) && holds(e->operand(0), t, e->getWidth()) ? r : noUnaryRoutine;
}

// Unary operators whose result is one bit, over the operand width.
void chooseUnaryTestRoutine(VUnaryOp* e, VUnaryRoutine& routine) {
  VUnaryRoutine r = unaryRoutineFor(e->op, e->operandType);
  if (!r) return;
  routine = hasBuffer(e) && holds(e->operand(0), e->operandType, e->operandWidth) ? r : noUnaryRoutine;
}

// The bits a select may address in its base: the base width, and no more
// than the representation holds.
int64_t selectableBits(VDesignObject* base) {
  const int64_t w = base->getWidth();
  switch (base->getType()) {
    case VALUE_WORD:
    case VALUE_PACKED:
      return w < 32 ? w : 32;
    case VALUE_BIT:
      return 1;
    case VALUE_BYTES:
      return heldValueBytes(base);
    default:
      return 0;
  }
}

// Keeps the far end of a declared range within the bits the base holds, so
// that indices past them read X and write nothing.
void limitRange(int32_t& left, int32_t right, int64_t bits) {
  if (bits <= 0) return;
  const int64_t span = left >= right ? static_cast<int64_t>(left) - right : static_cast<int64_t>(right) - left;
  if (span < bits) return;
  left = static_cast<int32_t>(left >= right ? right + (bits - 1) : right - (bits - 1));
}

// The units being compiled or already compiled through an instance: a unit
// reached again through another instance is not compiled again.
std::unordered_set<VDesignObject*>& compiledUnits() {
  static auto* units = new std::unordered_set<VDesignObject*>();
  return *units;
}

}  // namespace

// ---- Object lists.

int VObjectList::compileAll() {
  for (int i = 0; i < count; ++i)
    if (items[i]) items[i]->compile();
  return count;
}

// ---- Expressions: the value buffer, constants.

void VExpr::compile() {
  if (!run().value) run().value = allocValueStorage(valueType, width, size, 1);
}

void VConstExpr::compile() { VExpr::compile(); }

void VDecimalNumber::compile() {
  if (run().value) return;
  VExpr::compile();
  if (run().value) conversionRoutineFor(valueType, VALUE_WORD)(run().value, width, &number, 32);
}

void VBasedNumber::compile() {
  if (run().value) return;
  VExpr::compile();
  if (!run().value) return;
  char letter;
  switch (base) {
    case 0:
      letter = 'h';
      break;
    case 1:
      letter = 'd';
      break;
    case 2:
      letter = 'o';
      break;
    case 3:
      letter = 'b';
      break;
    case 4:
      letter = 's';
      break;
    case 5:
      letter = 't';
      break;
    case 7:
      letter = ' ';
      break;
    case 8:
      letter = 'v';
      break;
    default:
      std::cout << "base=" << base << '\n';
      std::cout.flush();
      letter = ' ';
      break;
  }
  switch (valueType) {
    case VALUE_BIT:
    case VALUE_BYTES:
      basedTextToLogicBytes(static_cast<unsigned char*>(run().value), digits, letter, heldValueBytes(this));
      break;
    case VALUE_PACKED:
      setValueFromBasedText(static_cast<uint32_t*>(run().value), digits, letter, width);
      break;
    default:
      break;
  }
}

void VRealNumber::compile() {
  if (run().value) return;
  VExpr::compile();
  if (run().value) conversionRoutineFor(valueType, VALUE_REAL)(run().value, width, &real, 1);
}

// The last character in bits 0 to 7; characters past the buffer's width
// are dropped from the front.
void VStringConst::compile() {
  if (run().value) return;
  VExpr::compile();
  if (!run().value || valueType != VALUE_BYTES || !text) return;
  unsigned char* bits = static_cast<unsigned char*>(run().value);
  const int held = heldValueBytes(this);
  int k = 0;
  for (const char* p = text + std::strlen(text); p != text && 8 * k < held; ++k) {
    const int n = held - 8 * k < 8 ? held - 8 * k : 8;
    intToBitVector(bits + 8 * k, static_cast<unsigned char>(*--p), n);
  }
}

// ---- Operators.

namespace {

// The operator or conversion whose first operand a chain walk has compiled.
VDesignObject* resumedCompile = nullptr;

bool resumesCompile(VDesignObject* e) {
  if (resumedCompile != e) return false;
  resumedCompile = nullptr;
  return true;
}

}  // namespace

void VOperator::compile() {
  VExpr::compile();
  if (!operands) return;
  int from = 0;
  if (resumesCompile(this)) {
    from = 1;
  } else if (walkOperandChain<chainFirstOrInner, isChainOperatorOrConversion>(
                 this, 0,
                 [](VDesignObject* link, int64_t) {
                   static_cast<VExpr*>(link)->VExpr::compile();
                   return int64_t{0};
                 },
                 [](VDesignObject* x, int64_t) { x->compile(); },
                 [](const VChainLink& at) {
                   resumedCompile = at.link;
                   at.link->compile();
                   resumedCompile = nullptr;
                 })) {
    from = 1;
  }
  for (int i = from; i < operands->count; ++i)
    if (VDesignObject* e = operands->items[i]) e->compile();
}

void VBinaryOp::compile() {
  VOperator::compile();
  VDesignObject* left = operand(0);
  VDesignObject* right = operand(1);
  VBinaryRun& r = binaryRun();
  r.leftValue = left ? left->getAddress() : nullptr;
  r.rightValue = right ? right->getAddress() : nullptr;
}

void VUnaryOp::compile() {
  VOperator::compile();
  VDesignObject* e = operand(0);
  unaryRun().operandValue = e ? e->getAddress() : nullptr;
}

void VArithmeticOp::compile() {
  VBinaryOp::compile();
  if (opBelongs(this, OP_ADD, OP_MODULUS)) chooseValueRoutine(this, binaryRun().routine);
}

void VBitwiseOp::compile() {
  VBinaryOp::compile();
  if (opBelongs(this, OP_BIT_OR, OP_BIT_XNOR)) chooseValueRoutine(this, binaryRun().routine);
}

void VRelationalOp::compile() {
  VBinaryOp::compile();
  if (opBelongs(this, OP_LOGICAL_EQUAL, OP_GREATER_EQUAL)) chooseTestRoutine(this, binaryRun().routine);
}

// Each operand counts by its truth value: any 1 bit makes it true. The
// conversion to one bit in front of a wider operand is looked through.
void VLogicalOp::compile() {
  VBinaryOp::compile();
  if (!opBelongs(this, OP_LOGICAL_OR, OP_LOGICAL_AND)) return;
  VBinaryRoutine r = binaryRoutineFor(op, operandType);
  if (!r) return;
  bool usable = hasBuffer(this);
  for (int i = 0; i < 2; ++i) {
    VDesignObject* source = operand(i);
    VConversion* bit = objectCast<VConversion>(source);
    if (bit && bit->getType() == VALUE_BIT && bit->inner) source = bit->inner;
    VUnaryRoutine truth = source ? truthValueRoutineFor(source->getType()) : nullptr;
    if (!truth || !holds(source, source->getType(), source->getWidth())) {
      usable = false;
      truthSources[i] = VTruthSource();
      continue;
    }
    truthSources[i] = VTruthSource{source->getAddress(), source->getWidth(), truth};
  }
  routine = usable ? r : noBinaryRoutine;
}

void VUnaryArithOp::compile() {
  VUnaryOp::compile();
  if (opBelongs(this, OP_UNARY_ADD, OP_UNARY_SUB)) chooseUnaryValueRoutine(this, unaryRun().routine);
}

void VBitNotOp::compile() {
  VUnaryOp::compile();
  if (opBelongs(this, OP_BIT_NOT, OP_BIT_NOT)) chooseUnaryValueRoutine(this, unaryRun().routine);
}

void VLogicalNotOp::compile() {
  VUnaryOp::compile();
  if (opBelongs(this, OP_LOGICAL_NOT, OP_LOGICAL_NOT)) chooseUnaryTestRoutine(this, unaryRun().routine);
}

void VReductionOp::compile() {
  VUnaryOp::compile();
  if (opBelongs(this, OP_REDUCE_OR, OP_REDUCE_XNOR)) chooseUnaryTestRoutine(this, unaryRun().routine);
}

void VShiftOp::compile() {
  VUnaryOp::compile();
  compileObject(shift);
  VShiftRun& sr = shiftRun();
  sr.shiftValue = shift ? shift->getAddress() : nullptr;
  sr.shiftWidth = shift ? shift->getWidth() : 0;
  if (!opBelongs(this, OP_LEFT_SHIFT, OP_RIGHT_SHIFT)) return;
  VShiftRoutine r = shiftRoutineFor(op, operandType);
  if (!r) return;
  const int t = operandType;
  sr.shiftRoutine = holds(this, t, operandWidth) && holds(operand(0), t, operandWidth) ? r : noShiftRoutine;
}

void VConditionalOp::compile() {
  VBinaryOp::compile();
  compileObject(condition);
  conditionValue = condition ? condition->getAddress() : nullptr;
  conditionWidth = condition ? condition->getWidth() : 0;
  VConditionRoutine c = condition ? conditionRoutineFor(condition->getType()) : nullptr;
  conditionRoutine = c && holds(condition, condition->getType(), conditionWidth) ? c : noConditionRoutine;
  VMergeRoutine m = mergeRoutineFor(operandType);
  const int t = operandType;
  const int w = width;
  mergeRoutine = m && holds(this, t, w) && holds(operand(0), t, w) && holds(operand(1), t, w) ? m : noMergeRoutine;
}

void VMinTypMax::compile() {
  VOperator::compile();
  VDesignObject* e[3] = {operand(0), operand(1), operand(2)};
  minValue = e[0] ? e[0]->getAddress() : nullptr;
  typValue = e[1] ? e[1]->getAddress() : nullptr;
  maxValue = e[2] ? e[2]->getAddress() : nullptr;
}

void VConcatenation::compile() { VOperator::compile(); }

void VMultipleConcatenation::compile() {
  VUnaryOp::compile();
  compileObject(repeat);
}

// ---- Conversions.

void VConversion::compile() {
  VExpr::compile();
  if (!resumesCompile(this)) compileObject(inner);
  innerValue = inner ? inner->getAddress() : nullptr;
  const int s = inner ? inner->getType() : VALUE_NONE;
  const bool usable = run().value && innerValue && holds(this, valueType, width) && holds(inner, s, inner->getWidth());
  convertRoutine = usable ? conversionRoutineFor(valueType, s) : noConvertRoutine;
  setBackRoutine = usable ? conversionRoutineFor(s, valueType) : noConvertRoutine;
}

// ---- References, selects and calls.

void VReference::compile() {
  VExpr::compile();
  VModuleItem* d = objectCast<VModuleItem>(object);
  if (!d) return;
  refRun().currentValue = d->getCurrentAddress();
  refRun().nextValue = d->getNextAddress();
  const int declared = valueBufferBytes(d->getValueType(), d->getWidth());
  const int own = heldValueBytes(this);
  refRun().copiedBytes = declared < own ? declared : own;
}

void VBitSelect::compile() {
  VExpr::compile();
  if (objectCast<VArrayDecl>(declarationOf(target))) {
    if (!word) {
      word = new VMemorySelect(target, index);
      word->setLocation(this);
      word->setResult(getType(), getWidth());
    }
    word->index = index;
    word->compile();
    indexBuffer = word->addressBuffer;
    indexWidth = word->addressWidth;
    return;
  }
  compileObject(target);
  compileObject(index);
  baseValue = target ? target->getAddress() : nullptr;
  indexBuffer = index ? index->getAddress() : nullptr;
  indexWidth = index ? index->getWidth() : 0;
  getRoutine = noSelectGetRoutine;
  setRoutine = noSelectSetRoutine;
  if (!target || !baseValue || !run().value) return;
  VRange* r = declaredRange(declarationOf(target));
  declaredLeft = r ? r->getLeft() : target->getWidth() - 1;
  declaredRight = r ? r->getRight() : 0;
  const bool descending = declaredRight < declaredLeft;
  limitRange(declaredLeft, declaredRight, selectableBits(target));
  VSelectGetRoutine get = bitSelectGetRoutineFor(target->getType(), descending);
  VSelectSetRoutine set = bitSelectSetRoutineFor(target->getType(), descending);
  if (get) getRoutine = get;
  if (set) setRoutine = set;
}

void VMemorySelect::compile() {
  VExpr::compile();
  compileObject(target);
  compileObject(index);
  addressBuffer = index ? index->getAddress() : nullptr;
  addressWidth = index ? index->getWidth() : 0;
  getRoutine = noMemoryGetRoutine;
  setRoutine = noMemorySetRoutine;
  VArrayDecl* memory = objectCast<VArrayDecl>(declarationOf(target));
  if (!memory) return;
  memoryStorage = memory->getMemoryAddress();
  VRange* r = memory->getMemoryRange();
  // The storage is laid out in words of the memory's own representation
  // and width.
  if (!r || !memoryStorage || !holds(this, valueType, width)) return;
  if (memory->getValueType() != valueType || memory->getWidth() != width) return;
  memoryLeft = r->getLeft();
  memoryRight = r->getRight();
  const bool descending = memoryRight < memoryLeft;
  VMemoryGetRoutine get = memorySelectGetRoutineFor(valueType, descending);
  VMemorySetRoutine set = memorySelectSetRoutineFor(valueType, descending);
  if (get) getRoutine = get;
  if (set) setRoutine = set;
}

void VPartSelect::compile() {
  VExpr::compile();
  compileObject(target);
  baseValue = target ? target->getAddress() : nullptr;
  if (range) {
    leftIndex = range->getLeft();
    rightIndex = range->getRight();
  }
  getRoutine = noSelectGetRoutine;
  setRoutine = noSelectSetRoutine;
  if (!target || !baseValue || !run().value) return;
  VDesignObject* d = declarationOf(target);
  const int kind = d ? d->kind() : KIND_UNSET;
  if (kind == KIND_INTEGER_VAR) {
    declaredLeft = 31;
    declaredRight = 0;
  } else if (kind == KIND_TIME_VAR) {
    declaredLeft = 63;
    declaredRight = 0;
  } else {
    VRange* r = declaredRange(d);
    declaredLeft = r ? r->getLeft() : target->getWidth() - 1;
    declaredRight = r ? r->getRight() : 0;
  }
  // The result must hold every selected bit; bits past the base read X.
  const int type = target->getType();
  if (type == VALUE_BYTES) {
    const int64_t count = std::llabs(static_cast<int64_t>(leftIndex) - rightIndex) + 1;
    if (count > heldValueBytes(this) || valueType != VALUE_BYTES) return;
  } else if (type != valueType) {
    return;
  }
  const bool descending = declaredRight < declaredLeft;
  limitRange(declaredLeft, declaredRight, selectableBits(target));
  VSelectGetRoutine get = partSelectGetRoutineFor(type, descending);
  VSelectSetRoutine set = partSelectSetRoutineFor(type, descending);
  if (get) getRoutine = get;
  if (set) setRoutine = set;
}

void VSysFunctionCall::compile() {
  VExpr::compile();
  compileList(arguments);
}

void VFunctionCall::compile() {
  VExpr::compile();
  compileList(arguments);
}

// ---- Statements.

namespace {

void compileCondition(VDesignObject* condition, VConditionValue& test) {
  compileObject(condition);
  test = VConditionValue();
  if (!condition) return;
  test.value = condition->getAddress();
  test.width = condition->getWidth();
  VTruthRoutine truth = truthRoutineFor(condition->getType());
  if (truth && holds(condition, condition->getType(), test.width)) test.truth = truth;
}

}  // namespace

void VStatement::compile() {}

void VIfStatement::compile() {
  compileCondition(condition, test);
  compileObject(thenStmt);
}

void VIfElseStatement::compile() {
  compileCondition(condition, test);
  compileObject(thenStmt);
  compileObject(elseStmt);
}

void VWhileStatement::compile() {
  compileCondition(condition, test);
  compileObject(stmt);
}

void VForStatement::compile() {
  compileObject(initial);
  compileCondition(condition, test);
  compileObject(stmt);
  compileObject(stepStmt);
}

void VWaitStatement::compile() {
  compileCondition(condition, test);
  compileObject(stmt);
}

void VRepeatStatement::compile() {
  compileObject(countExpr);
  compileObject(stmt);
  countValue = countExpr ? countExpr->getAddress() : nullptr;
}

void VForeverStatement::compile() { compileObject(stmt); }

void VCaseStatement::compile() {
  compileObject(selection);
  compileObject(defaultStmt);
  compileList(clauses);
  selectionValue = selection ? selection->getAddress() : nullptr;
  compareWidth = selection ? selection->getWidth() : 0;
  selectionSize = selection ? heldValueBytes(selection) : 0;
}

void VCaseClause::compile() {
  compileObject(stmt);
  compileList(exprs);
}

void VDelayControlStatement::compile() {
  compileObject(delay);
  compileObject(stmt);
}

void VEventControlStatement::compile() {
  compileObject(eventExpr);
  compileObject(stmt);
}

void VEventTriggerStatement::compile() { triggered = declarationOf(reference); }

void VDisableStatement::compile() { target = declarationOf(reference); }

void VSequentialBlock::compile() { compileList(stmts); }

void VParallelBlock::compile() { compileList(stmts); }

void VNamedBlock::compile() {
  declarations.compileAll();
  compileList(stmts);
}

void VTaskEnableStatement::compile() { compileList(arguments); }

void VSystemTaskEnableStatement::compile() { compileList(arguments); }

void VHeldAssignStatement::compile() {
  compileObject(lhs);
  compileObject(rhs);
  target = declarationOf(lhs);
}

void VHeldReleaseStatement::compile() {
  compileObject(lhs);
  target = declarationOf(lhs);
}

void VAssignmentStatement::compile() {
  compileObject(getDelayControl());
  compileObject(getEventControl());
  compileObject(getRepeat());
  compileObject(rhs);
  compileObject(lhs);
  VAssignRun& r = run();
  r.rhsSize = rhs ? heldValueBytes(rhs) : 0;
  r.rhsValue = rhs ? rhs->getAddress() : nullptr;
  r.lhsValue = lhs ? lhs->getAddress() : nullptr;
}

// ---- Declarations and module items.

void VParameterBase::compile() { compileObject(valueExpr); }

void VDefparamItem::compile() {
  compileObject(targetRef);
  compileObject(valueExpr);
}

void VVariableDecl::compile() {}

void VEventDecl::compile() {}

namespace {

// The bits a driver may address in a value: the one bit of a one-bit value
// whatever the offset, else the bits the representation holds.
bool spanInside(int type, int width, int64_t offset, int64_t count) {
  switch (type) {
    case VALUE_BIT:
      return true;
    case VALUE_PACKED:
      return offset >= 0 && offset + count <= (width < 32 ? width : 32);
    case VALUE_BYTES:
      return offset >= 0 && offset + count <= width;
    default:
      return false;
  }
}

// The resolution routine of a driver, or none when the driver's bits do not
// all lie in both values.
VResolveRoutine driverRoutine(int netType, VDesignObject* net, VDesignObject* source, const VNetDriver* d) {
  const int netRep = net->getValueType(), sourceRep = source->getValueType();
  VResolveRoutine r = resolveRoutineFor(netType, netRep, sourceRep);
  if (!r || d->width < 1) return nullptr;
  const int64_t bits = netRep == VALUE_BIT || sourceRep == VALUE_BIT ? 1 : d->width;
  if (!spanInside(netRep, net->getWidth(), d->targetOffset, bits)) return nullptr;
  if (!spanInside(sourceRep, source->getWidth(), d->sourceOffset, bits)) return nullptr;
  return r;
}

}  // namespace

// Each driver resolves into the net's next value from its source's current
// value. A net that another net carries leaves its drivers to that net,
// which holds them too and resolves them by its own net type.
void VNetDeclBase::compile() {
  VNetRoutine level = netLevelRoutineFor(netType, valueType);
  netRun().netRoutine = level && run().nextValue && run().currentValue ? level : noNetRoutine;
  if (netRun().simulatedNet) return;
  netRun().drivers.walk([this](VNetDriver* d) {
    d->netValue = run().nextValue;
    VModuleItem* source = objectCast<VModuleItem>(d->source);
    d->sourceValue = source ? source->getCurrentAddress() : nullptr;
    VResolveRoutine r = source && d->netValue && d->sourceValue ? driverRoutine(netType, this, source, d) : nullptr;
    d->resolveRoutine = r ? r : noResolveRoutine;
  });
}

void VModulePortBase::compile() {
  compileObject(lowConn);
  compileObject(highConn);
}

void VProcess::compile() { compileObject(stmt); }

void VContinuousAssign::compile() {
  compileObject(lhs);
  compileObject(rhs);
  compileObject(delay);
}

void VModuleInstance::compile() {
  if (view && !compiledUnits().count(view)) view->compile();
}

namespace {

// What a gate reads for a terminal whose value is not one bit.
const unsigned char unknownInput = LOGIC_X;

}  // namespace

// buf and not read their one input from the last terminal; every other gate
// reads each terminal after the output. A terminal without a value reads Z.
void VGateInstance::compile() {
  compileList(terminals);
  compileList(delayValues);
  compileObject(delay);
  if (gateType >= GATE_TRANIF0 && gateType <= GATE_RTRANIF1) report(237, nullptr);
  VGateRoutine r = gateRoutineFor(gateType);
  routine = r ? r : noGateRoutine;
  const int n = terminals ? terminals->count : 0;
  if (n == 0) return;
  const bool single = gateType == GATE_BUF || gateType == GATE_NOT;
  const int inputs = single ? 1 : n - 1;
  if (inputs <= 0) return;
  operandValues = static_cast<void**>(arenaAlloc(sizeof(void*) * static_cast<std::size_t>(inputs)));
  for (int i = 0; i < inputs; ++i) {
    VDesignObject* terminal = terminals->items[single ? n - 1 : i + 1];
    void* value = terminal ? terminal->getAddress() : nullptr;
    if (value && !holds(terminal, VALUE_BIT, 1)) value = const_cast<unsigned char*>(&unknownInput);
    operandValues[i] = value;
  }
}

void VTimingCheck::compile() { compileList(arguments); }

void VSpecifyPath::compile() {
  compileObject(condition);
  compileList(ins);
  compileList(outs);
  compileList(delays);
  compileObject(dataIn);
}

void VTaskDecl::compile() {
  compileObject(stmt);
  declarations.compileAll();
}

void VFunctionDecl::compile() {
  compileObject(stmt);
  declarations.compileAll();
}

// ---- Design units.

void VDesignUnit::compile() {
  compiledUnits().insert(this);
  compileList(declarations);
}

// ---- Delays.

// The delay in simulation steps, from the value read as a real in the time
// unit of the delay's module and the finest precision of the run.
void VConstantDelay::compile() {
  if (!delayExpr) return;
  delayExpr->compile();
  delayExpr->interpretGetValue();
  double d = 0.0;
  if (holds(delayExpr, delayExpr->getType(), delayExpr->getWidth()))
    conversionRoutineFor(VALUE_REAL, delayExpr->getType())(&d, 1, delayExpr->getAddress(), delayExpr->getWidth());
  const int unit = buildScope() ? buildScope()->getTimeUnit() : -1;
  delayValue = scaleDelay(d, designFinestPrecision(), unit);
}

void VNamedDelay::compile() { compileObject(delayExpr); }

void VParenDelay::compile() { compileObject(delayExpr); }

void VMinTypMaxDelay::compile() { compileList(delayList); }
