// The resolution pass over expressions: names bound to declarations, the
// value type, width and storage size of every node, and the use checks that
// statements and items apply to an expression once it is resolved.
//   helpers
//   conversions and constants
//   operators
//   references
//   selects
//   function calls
//   use checks: r-values, procedural and continuous l-values

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/operand_chain.h"
#include "tree/references.h"
#include "tree/resolve.h"
#include "tree/resolve_support.h"
#include "tree/symbol_table.h"

// ---- Helpers.

namespace {

// Widths and offsets are worked out in 64 bits and brought back through here, so a total of
// 3,000,000,000 becomes 2147483647 instead of wrapping to a negative number.
int clampToInt(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

// Resolves a select target or a system-call argument, where a whole array
// may be named.
void resolveAllowingArrays(VDesignObject* e, VDesignObject* scope) {
  if (!e) return;
  // The flag is process-wide and these calls nest, so the earlier value is put back rather than 0;
  // clearing it would withdraw a permission that an outer caller still relies on.
  const int previous = swapCheckFlag(1);
  e->resolve(scope);
  swapCheckFlag(previous);
}

// The mark goes on the declaration, not on the use, so that later uses of the same declaration can
// see that it has been reported.
void markReported(VDesignObject* d) {
  if (d) d->nodeInfo->reported = 1;
}

// A constant index outside both bounds is reported once per declaration.
void reportIndexOutside(VDesignObject* index, int32_t v, int32_t l, int32_t r, VDesignObject* d, int message) {
  // Testing against both bounds makes the check independent of the declared direction: for [7:0]
  // and for [0:7] alike, 8 lies above both bounds and is outside, while 3 lies between them.
  if (((v < l && v < r) || (v > l && v > r)) && !d->isReported()) {
    index->report(message, nullptr);
    markReported(d);
  }
}

// An implicit one-bit reg that stands for a name nothing declares; marked
// so that nothing more is reported at it.
VRegDecl* implicitReg(const char* name, VDesignObject* at, VDesignObject* scope) {
  VRegDecl* reg = new VRegDecl(name);
  reg->setLocation(at);
  reg->setBuildScope(at->buildScope());
  reg->nodeInfo->reported = 1;
  reg->implicitDeclaration = 1;
  // Entering the reg under the missing name lets the next lookup in this scope find it, so the
  // name is reported as undefined only at its first use.
  bindPlaceholder(scope, reg);
  return reg;
}

}  // namespace

// An entry already in the table wins and the placeholder is then not inserted. Without a scope or
// a name nothing is entered, though the caller can still use the placeholder itself.
void bindPlaceholder(VDesignObject* scope, VDesignObject* placeholder) {
  const char* name = placeholder->getName();
  if (!scope || !name) return;
  VSymbolTable* table = scope->getObjectTable();
  if (!table->find(name)) table->insert(name, placeholder);
}

// Width 1 gives a single bit, 2 to 32 the packed form, and 33 upward the byte form. Only the upper
// limit is tested, so a width below 1 also answers VALUE_PACKED.
VValueType vectorValueType(int width) {
  if (width == 1) return VALUE_BIT;
  return width <= 32 ? VALUE_PACKED : VALUE_BYTES;
}

// Null covers both a missing expression and one that is no plain reference, such as an operator or
// a constant, so callers need a single test.
VDesignObject* declarationOf(VDesignObject* reference) {
  return reference && reference->isReference() ? reference->getObject() : nullptr;
}

VDesignObject* lookUpDeclaration(const char* name, VDesignObject* scope) {
  VDesignObject* d = scope ? scope->findInScopes(name) : nullptr;
  // Design units are tried last, so a declaration found through the scopes hides a unit of the
  // same name. The lookup hook is tested first because it may be unset.
  if (!d && name && findDesignUnit) d = findDesignUnit(name);
  return d;
}

bool bindIfDeclared(VDesignObject* reference, VDesignObject* scope) {
  // Binding with reportMissing false leaves an unknown dotted name unbound and silent, so that the
  // caller can choose the message.
  if (VDottedIdentifier* dotted = objectCast<VDottedIdentifier>(reference)) {
    dotted->bindHierarchical(scope, false);
    return dotted->getObject() != nullptr;
  }
  // The lookup has to come before resolve(), which would report an undefined variable and bind the
  // name to an implicit reg.
  if (objectCast<VIdentifier>(reference) && !lookUpDeclaration(reference->getName(), scope)) return false;
  reference->resolve(scope);
  return true;
}

// Zero stands for no direction and is also the answer for anything that is not a variable.
// VFunctionCall::resolve uses this to tell the arguments of a function from its other objects.
int argumentDirection(VDesignObject* declaration) {
  VVariableDecl* variable = objectCast<VVariableDecl>(declaration);
  return variable ? variable->getDirection() : 0;
}

// A null answer means that no range is known, which the select checks treat as a scalar. For
// arrays this is not the range that a word index is checked against; resolveWordSelect takes that
// from getMemoryRange().
VRange* declaredRange(VDesignObject* d) {
  if (auto* x = objectCast<VRegDeclBase>(d)) return x->getRange();
  if (auto* x = objectCast<VNetDeclBase>(d)) return x->getRange();
  if (auto* x = objectCast<VParameterBase>(d)) return x->getRange();
  if (auto* x = objectCast<VIntegerDecl>(d)) return x->getRange();
  if (auto* x = objectCast<VTimeDecl>(d)) return x->getRange();
  if (auto* x = objectCast<VRangeFunctionDecl>(d)) return x->getRange();
  if (auto* x = objectCast<VRegMemoryDecl>(d)) return x->getRange();
  if (auto* x = objectCast<VIntegerArrayDecl>(d)) return x->getRange();
  if (auto* x = objectCast<VTimeArrayDecl>(d)) return x->getRange();
  return nullptr;
}

void VExpr::setResult(VValueType type, int w) {
  setType(type);
  setWidthClamped(w);
  // The size is computed from the stored type and width, not from the arguments, so it agrees with
  // the width after clamping. It must stay after the two setters.
  size = valueStorageSize(getType(), getWidth());
}

// ---- Conversions and constants.

void VConversion::resolve(VDesignObject* scopeArg) {
  if (inner) inner->resolve(scopeArg);
}

void VDecimalNumber::resolve(VDesignObject* scopeArg) { setResult(VALUE_WORD, 32); }

void VBasedNumber::resolve(VDesignObject* scopeArg) {
  if (digits && digits[0] == '_') report(ERR_CONST_STRT_DASH, nullptr);
  // A width of 0 becomes 32 whether or not a size was written, but only a written size draws the
  // warning: 0'h5 warns, 'h5 does not, and both end up 32 bits wide.
  if (numberWidth == 0) {
    if (sized) report(WARN_BASED_0_TO_1, nullptr);
    numberWidth = 32;
  }
  setResult(vectorValueType(numberWidth), numberWidth);
}

void VRealNumber::resolve(VDesignObject* scopeArg) { setResult(VALUE_REAL, 1); }

void VStringConst::resolve(VDesignObject* scopeArg) {
  // Each character takes eight bits, so "abc" is 24 bits wide.
  setResult(VALUE_BYTES, clampToInt(8 * static_cast<int64_t>(text ? std::strlen(text) : 0)));
}

// ---- Operators.

namespace {

// The operator whose first operand a chain walk has resolved.
VDesignObject* resumedResolve = nullptr;

// The operand walk also carries a number for each link. Resolving and checking need none, so this
// supplies 0 and the callbacks ignore it.
int64_t noValue(VDesignObject*, int64_t) { return 0; }

// An event or is no r-value: its check reports rather than walks.
bool isCheckLink(VDesignObject* e) { return isChainOperator(e) && e->kind() != KIND_EVENT_OR; }

}  // namespace

// In a + b + c the first operand of the outer operator is itself an operator. The walk resolves a,
// then calls resolve() on a + b with resumedResolve naming it; that call lands here again, sees
// its first operand as done and starts at operand 1. The outer operator then also starts at 1, so
// no operand is resolved twice.
void VOperator::resolveOperands(VDesignObject* scopeArg) {
  int from = 0;
  if (resumedResolve == this) {
    // Used up before any operand is resolved, so the skip applies to this one call only.
    resumedResolve = nullptr;
    from = 1;
  } else if (walkOperandChain<chainFirstOperand, isChainOperator>(
                 this, 0, noValue, [scopeArg](VDesignObject* x, int64_t) { x->resolve(scopeArg); },
                 [scopeArg](const VChainLink& at) {
                   resumedResolve = at.link;
                   at.link->resolve(scopeArg);
                   // Cleared here as well, in case the link's resolve() did not come through
                   // resolveOperands. A pointer left behind would make a later resolve of that
                   // operator skip its first operand.
                   resumedResolve = nullptr;
                 })) {
    from = 1;
  }
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    // An operand resolved by the walk is skipped here but still gets the named event test below,
    // which needs its binding.
    if (i >= from) e->resolve(scopeArg);
    VDesignObject* d = declarationOf(e);
    if (op != OP_EVENT_OR && d && d->kind() == KIND_NAMED_EVENT) e->report(ERR_ILLEGAL_EVNT_USE, nullptr);
  }
}

void VOperator::resolve(VDesignObject* scopeArg) { resolveOperands(scopeArg); }

void VMinTypMax::resolve(VDesignObject* scopeArg) {
  resolveOperands(scopeArg);
  // The middle value decides the representation. When there is no second operand, the first one
  // stands for it.
  VDesignObject* typical = operand(1) ? operand(1) : operand(0);
  if (!typical) return;
  setType(typical->getType());
  setWidthClamped(typical->getWidth());
  size = typical->getSize();
}

void VLogicalOp::resolve(VDesignObject* scopeArg) {
  resolveOperands(scopeArg);
  // Operands are used as truth values, so their representation is fixed at one bit and no common
  // width is computed.
  operandType = VALUE_BIT;
  operandWidth = 1;
  setResult(VALUE_BIT, 1);
}

namespace {

// Operators whose result is one bit, computed over their operands' common
// representation.
void resolveTest(VOperator* e, VDesignObject* scope, VValueType result) {
  e->resolveOperands(scope);
  // The common representation depends on the operands' types and widths, so they must be resolved
  // first. It governs how the operands are compared or reduced; the result stays one bit whatever
  // their width.
  e->computeOperandTypeAndWidth(0);
  e->setResult(result, 1);
}

// Operators whose result has their operands' common representation.
void resolveValue(VOperator* e, VDesignObject* scope) {
  e->resolveOperands(scope);
  e->computeOperandTypeAndWidth(0);
  e->setResult(e->operandType, e->operandWidth);
}

}  // namespace

void VLogicalNotOp::resolve(VDesignObject* scopeArg) { resolveTest(this, scopeArg, VALUE_BIT); }
void VEdgeExpr::resolve(VDesignObject* scopeArg) { resolveTest(this, scopeArg, VALUE_BIT); }
void VReductionOp::resolve(VDesignObject* scopeArg) { resolveTest(this, scopeArg, VALUE_BIT); }
void VRelationalOp::resolve(VDesignObject* scopeArg) { resolveTest(this, scopeArg, VALUE_BIT); }
void VSpecAndOp::resolve(VDesignObject* scopeArg) { resolveTest(this, scopeArg, VALUE_EVENT); }

void VEventOrOp::resolve(VDesignObject* scopeArg) {
  resolveOperands(scopeArg);
  setResult(VALUE_EVENT, 1);
}

void VShiftOp::resolve(VDesignObject* scopeArg) {
  // The shift amount is resolved on its own, apart from the operands whose common representation
  // becomes the result.
  if (shift) shift->resolve(scopeArg);
  resolveValue(this, scopeArg);
}

void VConditionalOp::resolve(VDesignObject* scopeArg) {
  if (condition) {
    condition->resolve(scopeArg);
    // The condition is checked at this point because VOperator::checkRValue walks the operand list
    // alone.
    condition->checkRValue();
  }
  resolveValue(this, scopeArg);
}

void VUnaryArithOp::resolve(VDesignObject* scopeArg) { resolveValue(this, scopeArg); }
void VBitNotOp::resolve(VDesignObject* scopeArg) { resolveValue(this, scopeArg); }
void VArithmeticOp::resolve(VDesignObject* scopeArg) { resolveValue(this, scopeArg); }
void VBitwiseOp::resolve(VDesignObject* scopeArg) { resolveValue(this, scopeArg); }

void VConcatenation::resolve(VDesignObject* scopeArg) {
  resolveOperands(scopeArg);
  int64_t total = 0;
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    // A number without a written width has no definite place in a concatenation. It is reported,
    // yet its width still counts in the total.
    if (e->isNonWidthedNumber()) e->report(ERR_ILLEGAL_CONCAT_EXPR, nullptr);
    total += e->getWidth();
  }
  // The width is the sum of the parts, so a 4-bit and an 8-bit operand give 12. The type is
  // VALUE_BYTES even when the total would fit in 32 bits.
  setResult(VALUE_BYTES, clampToInt(total));
}

void VMultipleConcatenation::resolve(VDesignObject* scopeArg) {
  resolveOperands(scopeArg);
  computeOperandTypeAndWidth(0);
  repeatCount = resolveConstantInt(repeat, scopeArg);
  // resolveConstantInt answers 0 for a repeat that is not constant or is real, so those cases get
  // this warning too and go on with a count of 1. With a count of 4 and an operand of 8 bits, the
  // width below is 32.
  if (repeatCount < 1) {
    report(WARN_NON_POSITIVE_REPEAT, nullptr);
    repeatCount = 1;
  }
  setResult(VALUE_BYTES, clampToInt(static_cast<int64_t>(maxOperandWidth()) * repeatCount));
}

// ---- References.

void VIdentifier::resolve(VDesignObject* scopeArg) {
  VDesignObject* d = lookUpDeclaration(name, scopeArg);
  if (!d) {
    report(ERR_UNDEF_VAR, nullptr);
    d = implicitReg(name, this, scopeArg);
  }
  object = d;
  // A declaration may be used before the pass reaches it. Its value type and width are read below,
  // so it is resolved here if it has not been yet.
  if (!d->isResolved()) d->resolve(scopeArg);
  if (isArrayKind(d->kind()) && !arrayReferenceAllowed()) report(ERR_ILLEGAL_ARRAY_REF, nullptr);
  setResult(d->getValueType(), d->getWidth());
  if (d->kind() == KIND_PARAMETER && !parameterUseAllowed()) report(ERR_PARAM_IN_SPECIFY, nullptr);
}

void VDottedIdentifier::bindHierarchical(VDesignObject* scopeArg, bool reportMissing) {
  const int count = static_cast<int>(parts.size());
  VDesignObject* d = scopeArg ? scopeArg->resolveHierarchicalName(parts.data(), count, 0) : nullptr;
  if (!d) {
    if (!reportMissing) return;
    // As with a simple name, the implicit declaration made at the first use
    // stands for the name from then on, and nothing more is reported.
    d = scopeArg ? scopeArg->findInScopes(getName()) : nullptr;
    if (!d) {
      report(WARN_UNDEF_DOTTED_VAR, nullptr);
      d = implicitReg(getName(), this, scopeArg);
    }
    // Resolved at once, so that the name reads as the one-bit reg it
    // stands for rather than as a value of no width.
    if (!d->isResolved()) d->resolve(scopeArg);
  }
  object = d;
  setResult(d->getValueType(), d->getWidth());
}

void VDottedIdentifier::resolve(VDesignObject* scopeArg) { bindHierarchical(scopeArg, true); }

// ---- Selects.

namespace {

void resolveWordSelect(VBitSelect* e, VArrayDecl* d, VDesignObject* scope) {
  VDesignObject* index = e->index;
  bool realIndex = false;
  if (index) {
    index->resolve(scope);
    index->checkRValue();
    realIndex = index->hasType(KIND_REAL_VAR);
    if (realIndex) index->report(ERR_NON_INTGR_EXPR, nullptr);
  }
  VRange* words = d->getMemoryRange();
  // Only a constant index can be compared with the bounds, and constancy is asked after the index
  // has been resolved. A real index was reported above and is not evaluated.
  if (words && index && index->isConstant() && !realIndex) {
    const int32_t v = evalConstantInt(index, scope);
    e->indexValue = v;
    reportIndexOutside(index, v, words->getLeft(), words->getRight(), d, ERR_ARRAY_INDX_OUT_OF_BND);
  }
  // The select yields one word, with the type and width that the reference took from the array's
  // declaration.
  e->setResult(e->target->getType(), e->target->getWidth());
}

// What holds the declared range of a declaration a select names: the
// declaration itself, or for a port the declaration its inner connection
// names; null for a port whose inner connection is no plain reference.
VDesignObject* rangeHolder(VDesignObject* d) {
  if (d->kind() != KIND_PORT) return d;
  VDesignObject* inner = declarationOf(d->getLowConn());
  return inner && inner->kind() != KIND_PORT ? inner : nullptr;
}

void resolveBitSelect(VBitSelect* e, VDesignObject* d, VDesignObject* scope) {
  VDesignObject* index = e->index;
  bool realIndex = false;
  if (index) {
    index->resolve(scope);
    index->checkRValue();
    realIndex = index->hasType(KIND_REAL_VAR);
    if (realIndex) index->report(ERR_NON_INTGR_EXPR, nullptr);
  }
  // Set before the early returns below, so that even a select in error has a one-bit result.
  e->setResult(VALUE_BIT, 1);
  if (!d) return;
  if (!isDeclarationKind(d->kind()) && !d->isReported()) {
    e->report(ERR_ILLEGAL_IDX_VAR, nullptr);
    markReported(d);
  }
  // Integers and times are selected without a range check; so is the
  // integer result of a function.
  const int k = d->kind();
  if (isIntegerKind(k) || isTimeKind(k) || k == KIND_INTEGER_FUNCTION) return;
  VDesignObject* holder = rangeHolder(d);
  if (!holder) return;
  VRange* r = declaredRange(holder);
  if (!r) {
    if (d->isReported()) return;
    // For a parameter this is a warning and leaves no mark, so it can come again at another
    // select. For other declarations it is an error, reported once.
    if (k == KIND_PARAMETER) {
      e->report(WARN_PARAM_BIT_FOR_SCLR, nullptr);
    } else {
      e->report(ERR_BIT_SLCT_FOR_SCLR, nullptr);
      markReported(d);
    }
    return;
  }
  if (!index || !index->isConstant() || realIndex) return;
  const int32_t v = evalConstantInt(index, scope);
  e->indexValue = v;
  const int32_t rt = r->getRight();
  reportIndexOutside(index, v, r->getLeft(), rt, d, ERR_BIT_INDX_OUT_OF_BND);
  // The offset is the distance from the right bound, whichever way the range runs: index 5 gives 5
  // in [7:0] and 2 in [0:7]. Subtracting in 64 bits keeps extreme bounds from overflowing.
  e->bitOffset = clampToInt(std::llabs(static_cast<int64_t>(v) - rt));
}

}  // namespace

void VBitSelect::resolve(VDesignObject* scopeArg) {
  // The permission is needed because in mem[3] the target names the whole array. What the target
  // is bound to then decides between a word and a bit.
  resolveAllowingArrays(target, scopeArg);
  VDesignObject* d = declarationOf(target);
  if (d && isArrayKind(d->kind()) && objectCast<VArrayDecl>(d))
    resolveWordSelect(this, objectCast<VArrayDecl>(d), scopeArg);
  else
    resolveBitSelect(this, d, scopeArg);
}

void VMemorySelect::resolve(VDesignObject* scopeArg) {}

void VPartSelect::resolve(VDesignObject* scopeArg) {
  if (!target) return;
  // Unlike a bit select, the target is resolved without raising the array permission, so a part
  // select taken directly on an array is reported here unless an outer caller has raised it.
  target->resolve(scopeArg);
  if (range) range->resolve(scopeArg);
  const VValueType type = target->getType();
  // The selected bits decide the width, also in a two-state word.
  int w = range ? range->getWidth() : target->getWidth();
  // VALUE_WORD holds at most 32 bits, so [39:0] on such a value is cut to 32. The result is set
  // before the bounds are checked and so holds even when they turn out to be wrong.
  if (type == VALUE_WORD && w > 32) w = 32;
  if (type == VALUE_BIT) w = 1;
  setResult(type, w);

  VDesignObject* d = declarationOf(target);
  if (!d || !hasVectorValue(d->kind())) {
    target->report(ERR_ILLEGAL_USE_OF_RNG, nullptr);
    return;
  }
  const int k = d->kind();
  int32_t dl;
  int32_t dr;
  // Times and integers carry fixed bounds, 63 to 0 and 31 to 0, so they skip the search for a
  // declared range.
  if (k == KIND_TIME_VAR) {
    dl = 63;
    dr = 0;
  } else if (k == KIND_INTEGER_VAR || k == KIND_INTEGER_FUNCTION) {
    dl = 31;
    dr = 0;
  } else {
    VDesignObject* holder = rangeHolder(d);
    if (!holder) return;
    VRange* declared = declaredRange(holder);
    if (!declared) {
      if (d->isReported()) return;
      if (k == KIND_PARAMETER) {
        report(WARN_PARAM_RNG_FOR_SCLR, nullptr);
      } else {
        report(ERR_RNG_FOR_SCLR, nullptr);
        markReported(d);
      }
      return;
    }
    dl = declared->getLeft();
    dr = declared->getRight();
  }
  // The declared bounds are stored before the test for a range, and the selected ones after it, so
  // each pair is set only once it is known.
  declaredLeft = dl;
  declaredRight = dr;
  if (!range) return;
  const int32_t l = range->getLeft();
  const int32_t r = range->getRight();
  leftIndex = l;
  rightIndex = r;
  // Messages point at the bound in question when it has an expression of its own, and otherwise at
  // the whole select.
  VDesignObject* leftAt = range->getLeftExpr() ? range->getLeftExpr() : this;
  VDesignObject* rightAt = range->getRightExpr() ? range->getRightExpr() : this;
  // Each bound out of the declared range is reported once, and ends the checks.
  auto outOfBound = [d](VDesignObject* at) {
    at->report(ERR_RNG_INDX_OUT_OF_BND, nullptr);
    markReported(d);
  };
  // Equal bounds count as descending. With [7:0] declared, [8:0] fails on its left bound, while
  // [2:5] has both bounds inside and is reported as backwards.
  if (dl >= dr) {
    if (l > dl) return outOfBound(leftAt);
    if (l < dr && !d->isReported()) return outOfBound(leftAt);
    if (r > dl) return outOfBound(rightAt);
    if (r < dr && !d->isReported()) return outOfBound(rightAt);
    if (l < r && !d->isReported()) {
      report(ERR_BITS_ARE_BCKWRDS, nullptr);
      markReported(d);
    }
  } else {
    // The mirror case: with [0:7] declared, [2:5] passes and [5:2] is backwards.
    if ((l < dl || l > dr) && !d->isReported()) return outOfBound(leftAt);
    if (r < dl) return outOfBound(rightAt);
    if (r > dr && !d->isReported()) return outOfBound(rightAt);
    if (l > r && !d->isReported()) {
      report(ERR_BITS_ARE_BCKWRDS, nullptr);
      markReported(d);
    }
  }
}

// ---- Function calls.

void VFunctionCall::resolve(VDesignObject* scopeArg) {
  if (!reference) return;
  setLocation(reference);
  // A name that nothing declares is an undefined function, not an undefined
  // variable: the reference stays unbound.
  const bool declared = bindIfDeclared(reference, scopeArg);
  if (!declared) reference->report(ERR_UNDEF_FUNC, nullptr);
  VDesignObject* f = declarationOf(reference);
  function = f;
  // Arguments are resolved even when the function is unknown, so that errors inside them are still
  // reported.
  if (arguments) arguments->resolveAll(scopeArg);
  if (!f || f->isReported()) {
    setType(VALUE_WORD);
    setWidthClamped(1);
    return;
  }
  if (!isFunctionKind(f->kind())) {
    // The message is placed at the declaration, and its mark sends later calls of the same name
    // out through the test above.
    f->report(f->kind() == KIND_UNSET ? ERR_UNDEF_FUNC : ERR_CALL_NON_FUNC, nullptr);
    markReported(f);
    setType(VALUE_WORD);
    setWidthClamped(1);
    return;
  }
  // Resolved before its result is read, so that a function declared after
  // the call has its width.
  f->resolve(scopeArg);
  setResult(f->getValueType(), f->getWidth());
  if (!arguments) {
    report(ERR_FUNC_WITHOUT_ARGS, nullptr);
    return;
  }
  int next = 0;
  VObjectListIterator walk(f->getObjects());
  while (walk.more()) {
    // Objects without a direction, such as local variables, take no argument. For a function with
    // two inputs and one local, f(a) runs out at the second input and f(a, b, c) leaves one over.
    if (!argumentDirection(walk.next())) continue;
    if (next >= arguments->count) {
      report(ERR_TOO_FEW_FUNC_ARGS, nullptr);
      return;
    }
    ++next;
  }
  if (next < arguments->count) report(ERR_TOO_MANY_FUNC_ARGS, nullptr);
}

// ---- Use checks: r-values.

void VConversion::checkRValue() {
  if (inner) inner->checkRValue();
}

void VConstExpr::checkRValue() {}

namespace {

// A start of 1 leaves out the first operand, which the chain walk has already checked.
void checkOperandsFrom(VOperator* e, int from) {
  for (int i = from; i < e->operandCount(); ++i)
    if (VDesignObject* x = e->operands->items[i]) x->checkRValue();
}

}  // namespace

// A chain's links check their operands alone: nothing else is theirs to do.
void VOperator::checkRValue() {
  const bool chained = walkOperandChain<chainFirstOperand, isCheckLink>(
      this, 0, noValue, [](VDesignObject* x, int64_t) { x->checkRValue(); },
      [](const VChainLink& at) { checkOperandsFrom(static_cast<VOperator*>(at.link), 1); });
  checkOperandsFrom(this, chained ? 1 : 0);
}

void VEventOrOp::checkRValue() { report(ERR_ILLEGAL_EVNT_EXPR, nullptr); }

void VEdgeExpr::checkRValue() { report(ERR_ILLEGAL_EDGE, nullptr); }

void VReference::checkRValue() {
  // An unbound name has no declaration to check against.
  if (!object) return;
  if (isArrayKind(object->kind()) && !arrayReferenceAllowed()) report(ERR_ILLEGAL_ARRAY_REF, nullptr);
  // A declaration without a value cannot be read. A reg is let through even when its value type is
  // VALUE_NONE.
  if (object->getValueType() == VALUE_NONE && object->kind() != KIND_REG_VAR) report(ERR_ILLEGAL_RVALUE, nullptr);
}

namespace {

void checkTargetRValue(VDesignObject* target) {
  if (!target) return;
  // The target of a select may name a whole array. The index is not looked at here, since bit and
  // word selects check theirs while they are resolved.
  const int previous = swapCheckFlag(1);
  target->checkRValue();
  swapCheckFlag(previous);
}

}  // namespace

void VBitSelect::checkRValue() { checkTargetRValue(target); }
void VPartSelect::checkRValue() { checkTargetRValue(target); }
void VMemorySelect::checkRValue() {}

void VFunctionCall::checkRValue() {
  if (arguments) arguments->checkAllRValues();
}

// Edges and event-or lists belong in event controls.
void VEdgeExpr::checkEventExpr() {}

void VEventOrOp::checkEventExpr() {}

// ---- Use checks: procedural and continuous l-values.

void VExpr::checkProceduralLValue(VDesignObject* scopeArg) { report(ERR_ILLEGAL_PROCEDURAL_LVALUE, nullptr); }

// The default for expressions: a class that can be assigned has to override this check, and the
// rest are reported.
void VExpr::checkContinuousLValue(VDesignObject* scopeArg) { report(ERR_ILLEGAL_CONTINUOUS_LVALUE, nullptr); }

void VConversion::checkProceduralLValue(VDesignObject* scopeArg) {
  if (inner) inner->checkProceduralLValue(scopeArg);
}

void VConversion::checkContinuousLValue(VDesignObject* scopeArg) {
  if (inner) inner->checkContinuousLValue(scopeArg);
}

void VConcatenation::checkProceduralLValue(VDesignObject* scopeArg) {
  // Each part has to be assignable by itself. In {a, b + c} the sum falls back to the default in
  // VExpr and is reported at its own place.
  for (int i = 0; i < operandCount(); ++i)
    if (VDesignObject* e = operands->items[i]) e->checkProceduralLValue(scopeArg);
}

void VConcatenation::checkContinuousLValue(VDesignObject* scopeArg) {
  for (int i = 0; i < operandCount(); ++i)
    if (VDesignObject* e = operands->items[i]) e->checkContinuousLValue(scopeArg);
}

void VMultipleConcatenation::checkContinuousLValue(VDesignObject* scopeArg) {
  for (int i = 0; i < operandCount(); ++i)
    if (VDesignObject* e = operands->items[i]) e->checkContinuousLValue(scopeArg);
}

void VReference::checkProceduralLValue(VDesignObject* scopeArg) {
  if (!object) return;
  const int k = object->kind();
  if (isArrayKind(k) && !arrayReferenceAllowed()) report(ERR_ILLEGAL_ARRAY_REF, nullptr);
  // Parameters pass this check along with variables and reals.
  if (isVariableKind(k) || isRealKind(k) || k == KIND_PARAMETER) return;
  if (!isFunctionKind(k)) {
    report(ERR_ILLEGAL_PROCEDURAL_LVALUE, nullptr);
    return;
  }
  // A function's name is assigned its result inside the function only.
  VDesignObject* f = findEnclosingFunction(scopeArg);
  const char* a = f ? f->getName() : nullptr;
  const char* b = object->getName();
  // Names are compared, not declarations. Outside every function a is null, so the assignment ends
  // in the report below.
  if (a && b && std::strcmp(a, b) == 0) return;
  report(ERR_UNDEF_VAR, nullptr);
}

void VReference::checkContinuousLValue(VDesignObject* scopeArg) {
  if (!object) return;
  // A continuous assignment drives nets only; variables are refused here although the procedural
  // check accepts them.
  if (!isNetKind(object->kind())) report(ERR_ILLEGAL_CONTINUOUS_LVALUE, nullptr);
}

namespace {

void checkTargetProcedural(VDesignObject* target, VDesignObject* scope) {
  if (!target) return;
  // Raised for the same reason as in checkTargetRValue: assigning mem[3] names the array only as
  // the target of the select.
  const int previous = swapCheckFlag(1);
  target->checkProceduralLValue(scope);
  swapCheckFlag(previous);
}

}  // namespace

void VBitSelect::checkProceduralLValue(VDesignObject* scopeArg) { checkTargetProcedural(target, scopeArg); }
void VPartSelect::checkProceduralLValue(VDesignObject* scopeArg) { checkTargetProcedural(target, scopeArg); }
void VMemorySelect::checkProceduralLValue(VDesignObject* scopeArg) {}

void VBitSelect::checkContinuousLValue(VDesignObject* scopeArg) {
  if (!target) return;
  target->checkContinuousLValue(scopeArg);
  VDesignObject* d = declarationOf(target);
  // A continuous assignment needs a fixed bit, so a varying index is an error. It is reported once
  // per declaration, and only when the target is bound to one.
  if (index && !index->isConstant() && d && !d->isReported()) {
    report(ERR_LHS_NON_CONST_BIT_SLCT, nullptr);
    markReported(d);
  }
}

void VPartSelect::checkContinuousLValue(VDesignObject* scopeArg) {
  if (target) target->checkContinuousLValue(scopeArg);
}

void VMemorySelect::checkContinuousLValue(VDesignObject* scopeArg) {}
