// The link pass over expressions: references bound again to the nets that
// carry their values, and every operand wrapped in the conversion to the
// representation and width its operator computes with, in the width the
// context asks for.
//   list walks
//   references
//   operators
//   selects and calls

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/operand_chain.h"
#include "tree/references.h"
#include "tree/resolve_support.h"

// ---- List walks.

void VObjectList::linkAll(VDesignObject* scope) {
  for (int i = 0; i < count; ++i)
    if (VDesignObject* element = items[i]) element->link(scope);
}

void VObjectList::linkExprAll(VDesignObject* scope, int contextWidth) {
  for (int i = 0; i < count; ++i)
    if (VDesignObject* element = items[i]) element->linkExpr(scope, contextWidth);
}

namespace {

int larger(int a, int b) { return a > b ? a : b; }

// Index and shift-amount values are read as packed words: never wider than
// one word holds.
VDesignObject* asIndex(VDesignObject* e) {
  if (!e) return e;
  const int w = e->getWidth();
  return convertExpr(e, VALUE_PACKED, w < 32 ? w : 32);
}

// The net whose buffers carry a collapsed net's value.
VDesignObject* carryingNet(VDesignObject* d) {
  // Collapsing never makes a cycle; the bound only keeps a broken chain
  // from hanging the pass.
  for (int steps = 0; steps < 1000000; ++steps) {
    VNetDeclBase* net = d && d->kind() == KIND_NET ? objectCast<VNetDeclBase>(d) : nullptr;
    VDesignObject* next = net ? net->getSimulatedNet() : nullptr;
    if (!next) return d;
    d = next;
  }
  return d;
}

}  // namespace

// ---- References.

void VExpr::linkExpr(VDesignObject* scopeArg, int contextWidth) {}

void VConstExpr::linkExpr(VDesignObject* scopeArg, int contextWidth) {}

void VConversion::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (inner) inner->linkExpr(scopeArg, contextWidth);
}

void VIdentifier::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  // A name that the scope does not hold keeps what resolution bound.
  VDesignObject* d = scopeArg ? scopeArg->findInScopes(name) : nullptr;
  if (d) object = d;
  object = carryingNet(object);
}

void VDottedIdentifier::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  const int count = static_cast<int>(parts.size());
  VDesignObject* d = scopeArg ? scopeArg->resolveHierarchicalName(parts.data(), count, 1) : nullptr;
  if (!d) {
    reportPrinted(ERR_UNDEF_VAR, nullptr);
  } else {
    object = d;
  }
  object = carryingNet(object);
}

// ---- Operators.

namespace {

// The operator whose first operand a chain walk has linked.
VDesignObject* resumedLink = nullptr;

// The context width an operator links its operands in, given its own.
int operandContext(VDesignObject* e, int contextWidth) {
  VOperator* o = static_cast<VOperator*>(e);
  switch (e->kind()) {
    case KIND_ARITHMETIC_OP:
    case KIND_BITWISE_OP:
      return larger(contextWidth, o->width);
    case KIND_UNARY_ARITHMETIC_OP:
    case KIND_BITWISE_NOT_OP:
      return larger(contextWidth, o->operandWidth);
    case KIND_RELATIONAL_OP:
      return larger(contextWidth, o->op == OP_SPEC_AND ? o->width : o->operandWidth);
    case KIND_CONVERSION:
      return contextWidth;
    default:
      return 0;
  }
}

}  // namespace

void VOperator::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (!operands) return;
  int from = 0;
  if (resumedLink == this) {
    resumedLink = nullptr;
    from = 1;
  } else if (walkOperandChain<chainFirstOrInner, isChainOperatorOrConversion>(
                 this, contextWidth,
                 [](VDesignObject* link, int64_t received) { return operandContext(link, static_cast<int>(received)); },
                 [scopeArg](VDesignObject* x, int64_t context) { x->linkExpr(scopeArg, static_cast<int>(context)); },
                 [scopeArg](const VChainLink& at) {
                   if (at.link->kind() == KIND_CONVERSION) return;
                   resumedLink = at.link;
                   at.link->linkExpr(scopeArg, static_cast<int>(at.received));
                   resumedLink = nullptr;
                 })) {
    from = 1;
  }
  for (int i = from; i < operands->count; ++i)
    if (VDesignObject* e = operands->items[i]) e->linkExpr(scopeArg, contextWidth);
}

namespace {

// The operands in the operator's context, its operand representation and
// width computed again from them with that context as the least width, and
// the operands converted to it.
void linkInContext(VOperator* e, VDesignObject* scope, int context) {
  e->VOperator::linkExpr(scope, context);
  e->computeOperandTypeAndWidth(context);
  e->setResult(e->operandType, e->operandWidth);
  e->convertOperands(e->operandType, e->operandWidth);
}

}  // namespace

void VArithmeticOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  linkInContext(this, scopeArg, operandContext(this, contextWidth));
}

void VBitwiseOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  linkInContext(this, scopeArg, operandContext(this, contextWidth));
}

void VUnaryArithOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  linkInContext(this, scopeArg, operandContext(this, contextWidth));
}

void VBitNotOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  linkInContext(this, scopeArg, operandContext(this, contextWidth));
}

void VShiftOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (shift) {
    shift->linkExpr(scopeArg, 0);
    shift = asIndex(shift);
  }
  linkInContext(this, scopeArg, larger(contextWidth, width));
}

void VConditionalOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (condition) condition->linkExpr(scopeArg, 0);
  VOperator::linkExpr(scopeArg, larger(contextWidth, operandWidth));
  computeOperandTypeAndWidth(0);
  setResult(operandType, operandWidth);
  convertOperands(operandType, operandWidth);
}

void VRelationalOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  VOperator::linkExpr(scopeArg, operandContext(this, contextWidth));
  convertOperands(operandType, operandWidth);
}

void VSpecAndOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  const int context = operandContext(this, contextWidth);
  VOperator::linkExpr(scopeArg, context);
  operandWidth = context;
  convertOperands(operandType, context);
}

void VLogicalOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  VOperator::linkExpr(scopeArg, 0);
  convertOperands(VALUE_BIT, 1);
}

void VLogicalNotOp::linkExpr(VDesignObject* scopeArg, int contextWidth) { VOperator::linkExpr(scopeArg, 0); }
void VEdgeExpr::linkExpr(VDesignObject* scopeArg, int contextWidth) { VOperator::linkExpr(scopeArg, 0); }
void VReductionOp::linkExpr(VDesignObject* scopeArg, int contextWidth) { VOperator::linkExpr(scopeArg, 0); }

void VMinTypMax::linkExpr(VDesignObject* scopeArg, int contextWidth) { VOperator::linkExpr(scopeArg, contextWidth); }

void VEventOrOp::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  VOperator::linkExpr(scopeArg, 0);
  setResult(VALUE_EVENT, 1);
}

void VConcatenation::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  VOperator::linkExpr(scopeArg, 0);
  convertOperands(VALUE_BYTES, 0);
}

void VMultipleConcatenation::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  VOperator::linkExpr(scopeArg, 0);
  convertOperands(VALUE_BYTES, maxOperandWidth());
  if (repeat) repeat->linkExpr(scopeArg, 0);
}

// ---- Selects and calls.

void VBitSelect::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (target) target->linkExpr(scopeArg, 0);
  if (!index) return;
  index->linkExpr(scopeArg, 0);
  index = asIndex(index);
}

void VMemorySelect::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (target) target->linkExpr(scopeArg, 0);
  if (!index) return;
  index->linkExpr(scopeArg, 0);
  index = asIndex(index);
}

void VPartSelect::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (target) target->linkExpr(scopeArg, 0);
  if (range) range->link(scopeArg);
}

void VSysFunctionCall::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (arguments) arguments->linkExprAll(scopeArg, 0);
}

void VFunctionCall::linkExpr(VDesignObject* scopeArg, int contextWidth) {
  if (reference) reference->linkExpr(scopeArg, 0);
  if (VDesignObject* f = declarationOf(reference)) function = f;
  if (!arguments) return;
  arguments->linkExprAll(scopeArg, 0);
  if (!function || !isFunctionKind(function->kind())) return;
  // Each input takes the next argument in its own representation; the walk
  // ends with the shorter of the two lists, and an empty argument stays.
  int next = 0;
  VObjectListIterator walk(function->getObjects());
  while (walk.more() && next < arguments->count) {
    VDesignObject* d = walk.next();
    if (!argumentDirection(d)) continue;
    VDesignObject* argument = arguments->items[next];
    if (argument) arguments->items[next] = convertExpr(argument, d->getValueType(), d->getWidth());
    ++next;
  }
}
