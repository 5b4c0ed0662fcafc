// Reading and writing expression values: interpretGetValue computes an
// expression's value into its own buffer, interpretSetValue writes a value
// placed in its buffer back to the declarations it names.
//   constants
//   operators
//   concatenations
//   conversions
//   references
//   selects
//   calls

#include <cstring>
#include <iostream>
#include <vector>

#include "tree/arena.h"
#include "tree/declarations.h"
#include "tree/eval_routines.h"
#include "tree/events.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/operand_chain.h"
#include "tree/references.h"
#include "tree/statements.h"
#include "tree/system_task.h"

namespace {

// Null pointers and lengths of 0 or less make this a no-op, so callers pass computed lengths
// unchecked; memmove allows the two buffers to overlap.
void moveBytes(void* to, const void* from, int n) {
  if (to && from && n > 0 && to != from) std::memmove(to, from, static_cast<std::size_t>(n));
}

int smaller(int a, int b) { return a < b ? a : b; }

void setAll(VObjectList* list) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (VDesignObject* e = list->items[i]) e->interpretSetValue();
}

void getValue(VDesignObject* e) {
  if (e) e->interpretGetValue();
}

// The operator or conversion whose first operand a chain walk has evaluated.
VDesignObject* resumedGet = nullptr;

// Consumes the mark on a match, so it holds for one evaluation of e and a later one starts again
// from the first operand.
bool resumesGet(VDesignObject* e) {
  if (resumedGet != e) return false;
  resumedGet = nullptr;
  return true;
}

// A conversion without a buffer evaluates nothing below it.
bool isGetLink(VDesignObject* e) {
  if (!isChainOperatorOrConversion(e)) return false;
  if (e->kind() != KIND_CONVERSION) return true;
  // Such a conversion is left to its own interpretGetValue, which prints its message and stops, so
  // the chain walk must not pass through it.
  VExprRun* r = static_cast<VExpr*>(e)->runIfMade();
  return r && r->value;
}

// Chains of first operands are handed to walkOperandChain. Its last callback marks a link and
// calls interpretGetValue on it; an operator then comes back here, finds the mark and starts at
// operand 1, as operand 0 already has its value. When the walk reports true, operand 0 of e is
// ready as well, so both paths leave the loop the operands from 1 on.
void getOperands(VOperator* e) {
  VObjectList* list = e->operands;
  if (!list) return;
  int from = 0;
  if (resumesGet(e)) {
    from = 1;
  } else if (walkOperandChain<chainFirstOrInner, isGetLink>(
                 e, 0, [](VDesignObject*, int64_t) { return int64_t{0}; },
                 [](VDesignObject* x, int64_t) { x->interpretGetValue(); },
                 [](const VChainLink& at) {
                   resumedGet = at.link;
                   at.link->interpretGetValue();
                   resumedGet = nullptr;
                 })) {
    from = 1;
  }
  for (int i = from; i < list->count; ++i)
    if (VDesignObject* x = list->items[i]) x->interpretGetValue();
}

}  // namespace

// ---- Constants: the buffer was filled by compile, and nothing can be
// stored into a constant.

void VConstExpr::interpretGetValue() {}
void VConstExpr::interpretSetValue() {}

// ---- Operators.

void VOperator::interpretGetValue() { getOperands(this); }
void VOperator::interpretSetValue() { setAll(operands); }

void VArithmeticOp::interpretGetValue() {
  getOperands(this);
  VBinaryRun& r = binaryRun();
  r.routine(r.value, r.leftValue, r.rightValue, operandWidth);
}

void VBitwiseOp::interpretGetValue() {
  getOperands(this);
  VBinaryRun& r = binaryRun();
  r.routine(r.value, r.leftValue, r.rightValue, operandWidth);
}

void VRelationalOp::interpretGetValue() {
  getOperands(this);
  VBinaryRun& r = binaryRun();
  r.routine(r.value, r.leftValue, r.rightValue, operandWidth);
}

void VLogicalOp::interpretGetValue() {
  getOperands(this);
  // Each operand is first reduced to one truth bit, and these are combined at width 1: 2 && 1 is
  // true, though the bits 10 and 01 have none in common. The second operand is evaluated whatever
  // the first one gives.
  for (int i = 0; i < 2; ++i) truthSources[i].truth(&truthBits[i], truthSources[i].value, truthSources[i].width);
  routine(run().value, &truthBits[0], &truthBits[1], 1);
}

void VUnaryArithOp::interpretGetValue() {
  getOperands(this);
  VUnaryRun& r = unaryRun();
  r.routine(r.value, r.operandValue, width);
}

void VBitNotOp::interpretGetValue() {
  getOperands(this);
  VUnaryRun& r = unaryRun();
  r.routine(r.value, r.operandValue, width);
}

void VLogicalNotOp::interpretGetValue() {
  getOperands(this);
  VUnaryRun& r = unaryRun();
  r.routine(r.value, r.operandValue, operandWidth);
}

void VReductionOp::interpretGetValue() {
  getOperands(this);
  VUnaryRun& r = unaryRun();
  r.routine(r.value, r.operandValue, operandWidth);
}

void VShiftOp::interpretGetValue() {
  getOperands(this);
  getValue(shift);
  uint32_t amount, unknown;
  VShiftRun& r = shiftRun();
  // The routine receives unknown beside the amount, since a Verilog shift count may hold X or Z
  // bits, which no plain number can express.
  readSelectAmount(r.shiftValue, shift ? shift->getType() : VALUE_NONE, r.shiftWidth, amount, unknown);
  r.shiftRoutine(r.value, r.operandValue, operandWidth, amount, unknown);
}

// Both operands are evaluated whatever the condition.
void VConditionalOp::interpretGetValue() {
  // With an X or Z condition Verilog merges the two operands bit by bit, so both values must be
  // ready.
  getOperands(this);
  getValue(condition);
  conditionRoutine(conditionValue, conditionWidth);
  VBinaryRun& r = binaryRun();
  mergeRoutine(r.value, r.leftValue, r.rightValue, width);
}

void VMinTypMax::interpretGetValue() {
  getOperands(this);
  moveBytes(run().value, typValue, smaller(heldValueBytes(this), heldValueBytes(operand(1))));
}

void VArithmeticOp::interpretSetValue() {}
void VBitwiseOp::interpretSetValue() {}
void VLogicalOp::interpretSetValue() {}
void VRelationalOp::interpretSetValue() {}
void VUnaryArithOp::interpretSetValue() {}
void VBitNotOp::interpretSetValue() {}
void VLogicalNotOp::interpretSetValue() {}
void VReductionOp::interpretSetValue() {}
void VShiftOp::interpretSetValue() {}
void VConditionalOp::interpretSetValue() {}
void VMinTypMax::interpretSetValue() {}

// ---- Concatenations. The first operand takes the most significant end; the
// part above the buffer, when the width was cut to the largest allowed, is
// dropped.

namespace {

// Each operand's place in the buffer, from the top down; calls the action
// with the operand, the buffer offset, and the operand offset and length
// that lie inside the buffer.
template <class Action>
void walkPieces(VObjectList* operands, int ownBytes, Action action) {
  if (!operands) return;
  int64_t total = 0;
  for (int i = 0; i < operands->count; ++i) total += heldValueBytes(operands->items[i]);
  // p is the offset of the current operand's lowest byte and starts at the top of all operands,
  // which may lie above the buffer. With a 4-byte buffer and operands of 3 and 2 bytes, p goes 5,
  // 2, 0: the first operand puts its bytes 0 and 1 at 2 and 3 and loses its top byte, and the
  // second fills 0 and 1.
  int64_t p = total > ownBytes ? total : ownBytes;
  for (int i = 0; i < operands->count; ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    const int n = heldValueBytes(e);
    p -= n;
    const int64_t from = p < 0 ? -p : 0;
    const int64_t to = p + n > ownBytes ? ownBytes - p : n;
    if (from >= to) continue;
    action(e, static_cast<int>(p + from), static_cast<int>(from), static_cast<int>(to - from));
  }
}

}  // namespace

void VConcatenation::interpretGetValue() {
  getOperands(this);
  unsigned char* own = static_cast<unsigned char*>(run().value);
  if (!own) return;
  walkPieces(operands, heldValueBytes(this), [own](VDesignObject* e, int at, int from, int n) {
    moveBytes(own + at, static_cast<const unsigned char*>(e->getAddress()) + from, n);
  });
}

void VConcatenation::interpretSetValue() {
  const unsigned char* own = static_cast<const unsigned char*>(run().value);
  if (!own) return;
  // This is the same walk as for reading, so the two layouts agree. An operand is written on
  // before the next gets its slice, so when a declaration appears twice the later operand is
  // written last.
  walkPieces(operands, heldValueBytes(this), [own](VDesignObject* e, int at, int from, int n) {
    moveBytes(static_cast<unsigned char*>(e->getAddress()) + from, own + at, n);
    e->interpretSetValue();
  });
}

// The copies go from the least significant end up; what does not fit in the
// buffer is dropped.
void VMultipleConcatenation::interpretGetValue() {
  getOperands(this);
  unsigned char* own = static_cast<unsigned char*>(run().value);
  VDesignObject* inner = operand(0);
  const int64_t w = heldValueBytes(inner);
  const int64_t held = heldValueBytes(this);
  if (!own || w <= 0 || repeatCount < 1) return;
  for (int64_t i = 0; i < repeatCount; ++i) {
    const int64_t at = i * w;
    // With 2-byte copies and a 5-byte buffer, copies land at 0, 2 and 4, the last cut to one byte;
    // the break also ends huge repeat counts early.
    if (at >= held) break;
    moveBytes(own + at, inner->getAddress(), static_cast<int>(held - at < w ? held - at : w));
  }
}

// ---- Conversions.

void VConversion::interpretGetValue() {
  if (!run().value) {
    std::cout << "address=NULL line number=" << line() << '\n';
    std::cout.flush();
    return;
  }
  // The inner value is already there when a chain walk resumed this conversion; evaluating it
  // again would repeat any function call below it.
  if (!resumesGet(this)) getValue(inner);
  convertRoutine(run().value, width, innerValue, inner ? inner->getWidth() : 0);
}

void VConversion::interpretSetValue() {
  // The reverse of reading: the value is converted into the inner buffer first, because inner
  // writes from its own buffer.
  setBackRoutine(innerValue, inner ? inner->getWidth() : 0, run().value, width);
  if (inner) inner->interpretSetValue();
}

// ---- References.

void VReference::interpretGetValue() { moveBytes(run().value, refRun().currentValue, refRun().copiedBytes); }

// A forced declaration keeps its forced value; a parameter is always written.
// A declaration that others are sensitive to takes the value as its next
// value and propagates the change.
void VReference::interpretSetValue() {
  VModuleItem* d = objectCast<VModuleItem>(object);
  if (!d) return;
  if (d->kind() != KIND_PARAMETER) {
    VVariableDecl* variable = objectCast<VVariableDecl>(d);
    if (variable && variable->getForced()) return;
  }
  if (d->getSensitive()) {
    // setValue() takes no argument, so the value must be in nextValue before the call.
    moveBytes(refRun().nextValue, run().value, refRun().copiedBytes);
    d->setValue();
  } else {
    moveBytes(refRun().currentValue, run().value, refRun().copiedBytes);
  }
}

// ---- Selects.

namespace {

void readAmount(VDesignObject* e, const void* buffer, int width, int32_t& value, int32_t& unknown) {
  uint32_t v, u;
  readSelectAmount(buffer, e ? e->getType() : VALUE_NONE, width, v, u);
  value = static_cast<int32_t>(v);
  unknown = static_cast<int32_t>(u);
}

}  // namespace

void VBitSelect::interpretGetValue() {
  if (word) {
    word->interpretGetValue();
    moveBytes(run().value, word->getAddress(), heldValueBytes(this));
    return;
  }
  getValue(target);
  getValue(index);
  int32_t v, u;
  readAmount(index, indexBuffer, indexWidth, v, u);
  getRoutine(run().value, baseValue, v, u, declaredLeft, declaredRight);
}

namespace {

// The indexes a non-blocking update writes at, while it writes; null
// otherwise.
const std::vector<VHeldIndex>* heldIndexes = nullptr;

// Entries are matched by the select's address; a select without an entry evaluates its index
// afresh in interpretSetValue.
bool findHeldIndex(const VDesignObject* select, int32_t& value, int32_t& unknown) {
  if (!heldIndexes) return false;
  for (const VHeldIndex& h : *heldIndexes) {
    if (h.select != select) continue;
    value = h.value;
    unknown = h.unknown;
    return true;
  }
  return false;
}

}  // namespace

// In Verilog a non-blocking assignment fixes its target location when it executes: after a[i] <=
// 1; i = i + 1; the update must still use the old i. Concatenations and conversions are searched
// recursively; other targets, such as part selects with their stored bounds, add nothing.
void readTargetIndexes(VDesignObject* target, std::vector<VHeldIndex>& out) {
  int32_t v, u;
  if (VConcatenation* c = objectCast<VConcatenation>(target)) {
    for (int i = 0; c->operands && i < c->operands->count; ++i) readTargetIndexes(c->operands->items[i], out);
  } else if (VConversion* conversion = objectCast<VConversion>(target)) {
    readTargetIndexes(conversion->inner, out);
  } else if (VBitSelect* b = objectCast<VBitSelect>(target)) {
    if (!b->index) return;
    getValue(b->index);
    readAmount(b->index, b->indexBuffer, b->indexWidth, v, u);
    // Recorded under b even when b has a word: setAt passes the same pair on, without asking word
    // to look up its index.
    out.push_back({b, v, u});
  } else if (VMemorySelect* m = objectCast<VMemorySelect>(target)) {
    if (!m->index) return;
    getValue(m->index);
    readAmount(m->index, m->addressBuffer, m->addressWidth, v, u);
    out.push_back({m, v, u});
  }
}

void setValueAtHeldIndexes(VDesignObject* target, const std::vector<VHeldIndex>& held) {
  if (!target) return;
  // Saved and put back at the end, so a call made while another is writing leaves the outer one
  // its list; held is borrowed and must outlive the call.
  const std::vector<VHeldIndex>* outer = heldIndexes;
  heldIndexes = held.empty() ? nullptr : &held;
  target->interpretSetValue();
  heldIndexes = outer;
}

void VBitSelect::interpretSetValue() {
  int32_t v, u;
  if (!findHeldIndex(this, v, u)) {
    getValue(index);
    readAmount(index, indexBuffer, indexWidth, v, u);
  }
  setAt(v, u);
}

void VBitSelect::setAt(int32_t v, int32_t u) {
  if (word) {
    moveBytes(word->getAddress(), run().value, heldValueBytes(this));
    word->setAt(v, u);
    return;
  }
  // Read, modify, write: the target's current value is fetched first so that the other bits
  // survive. Setting bit 0 of 1010 to 1 writes back 1011; with a stale buffer the write would
  // bring back old bits.
  getValue(target);
  setRoutine(baseValue, run().value, v, u, declaredLeft, declaredRight);
  if (target) target->interpretSetValue();
}

void VMemorySelect::interpretGetValue() {
  getValue(index);
  int32_t v, u;
  readAmount(index, addressBuffer, addressWidth, v, u);
  getRoutine(run().value, memoryStorage, v, u, memoryLeft, memoryRight, width);
}

void VMemorySelect::interpretSetValue() {
  int32_t v, u;
  if (!findHeldIndex(this, v, u)) {
    getValue(index);
    readAmount(index, addressBuffer, addressWidth, v, u);
  }
  setAt(v, u);
}

void VMemorySelect::setAt(int32_t v, int32_t u) {
  // The storage is written in place, so no write to target follows; the memory's triggers run just
  // when setRoutine answers non-zero.
  if (setRoutine(memoryStorage, run().value, v, u, memoryLeft, memoryRight, width))
    if (VDesignObject* memory = target ? target->getObject() : nullptr) memory->execTriggerList();
}

void VPartSelect::interpretGetValue() {
  getValue(target);
  getRoutine(run().value, baseValue, leftIndex, rightIndex, declaredLeft, declaredRight);
}

void VPartSelect::interpretSetValue() {
  // As in VBitSelect::setAt, the fetch keeps the bits outside the range: 5 written to the low four
  // bits of F0 hex gives F5.
  getValue(target);
  setRoutine(baseValue, run().value, leftIndex, rightIndex, declaredLeft, declaredRight);
  if (target) target->interpretSetValue();
}

// ---- Calls.

void VSysFunctionCall::interpretGetValue() {
  if (function) function->evaluate(this, run().value);
}

void VSysFunctionCall::interpretSetValue() {}

namespace {

// Calls nested deeper than this stop: a function that calls itself without
// end would otherwise exhaust the stack.
constexpr int MAX_CALL_DEPTH = 1000;
// Counts the function bodies now running, over all functions together; a call's arguments are
// evaluated before it rises.
int callDepth = 0;

int declarationBytes(VModuleItem* d) {
  return d->getCurrentAddress() ? valueBufferBytes(d->getValueType(), d->getWidth()) : 0;
}

}  // namespace

// Each input declaration takes the next argument, in declaration order; the
// body runs to completion; the result is the function's own variable.
void VFunctionCall::interpretGetValue() {
  VFunctionDecl* f = objectCast<VFunctionDecl>(function);
  // On this early return no argument is evaluated and the call's buffer keeps what it held.
  if (!f || callDepth >= MAX_CALL_DEPTH) return;
  if (arguments) {
    int next = 0;
    for (int i = 0; i < f->declarations.count && next < arguments->count; ++i) {
      VVariableDecl* d = objectCast<VVariableDecl>(f->declarations.items[i]);
      // Declarations skipped here do not use up an argument, while a null argument does use up its
      // declaration.
      if (!d || d->getDirection() != 1) continue;
      VDesignObject* argument = arguments->items[next++];
      if (!argument) continue;
      argument->interpretGetValue();
      moveBytes(d->getCurrentAddress(), argument->getAddress(), smaller(heldValueBytes(argument), declarationBytes(d)));
    }
  }
  ++callDepth;
  VThreadEvent context;
  for (VStatement* s = f->getStmt(); s;) s = s->interpret(&context);
  --callDepth;
  // The copy gives this call a result of its own: in f(1) + f(2) the second call overwrites the
  // function's variable before the addition reads its operands.
  moveBytes(run().value, f->getCurrentAddress(), smaller(heldValueBytes(this), declarationBytes(f)));
}

void VFunctionCall::interpretSetValue() {}
