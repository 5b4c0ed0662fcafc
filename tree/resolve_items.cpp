// The resolution pass over declarations, module items and their small
// parts: widths, value types and storage sizes of declarations, parameter
// values, and the checks of each item.
//   helpers
//   module-item base step
//   variables, memories and arrays
//   nets and ports
//   parameters and defparams
//   processes and continuous assignments
//   tasks and functions
//   ranges, strengths, delays and port connections

#include <cstring>

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"

// ---- Helpers.

namespace {

// The size is computed from the width read back after the clamped store, not from the argument, so
// storage always matches the width the item really holds.
void setItemResult(VModuleItem* item, VValueType type, int width) {
  item->setValueType(type);
  item->setWidthClamped(width);
  item->setSizeClamped(valueStorageSize(type, item->getWidth()));
}

// No range means a scalar of width 1. The range must be resolved first, because VRange::resolve
// fills in the bounds.
int widthOf(VRange* r) { return r ? r->getWidth() : 1; }

void resolveRange(VRange* r, VDesignObject* scope) {
  if (r) r->resolve(scope);
}

// Null is accepted, so optional expressions need no test at the call. The check follows the
// resolve because it judges an expression whose names are already bound.
void resolveAndCheck(VDesignObject* e, VDesignObject* scope) {
  if (!e) return;
  e->resolve(scope);
  e->checkRValue();
}

}  // namespace

// ---- Module-item base step.

void VModuleItem::resolve(VDesignObject* scopeArg) {
  // The mark is set before a derived step resolves its parts, so a path leading back to the item
  // stops at that step's isResolved() test. This base step makes no such test itself.
  nodeInfo->resolved = 1;
  setParent(scopeArg);
}

// ---- Variables, memories and arrays.

void VVariableDecl::resolve(VDesignObject* scopeArg) {
  VModuleItem::resolve(scopeArg);
  setScope(scopeArg);
}

// The range comes first, since type and size both follow from its width: [7:0] gives 8 and a
// packed value, [39:0] gives 40 and a byte per bit.
void VRegDeclBase::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VVariableDecl::resolve(scopeArg);
  resolveRange(range, scopeArg);
  const int w = widthOf(range);
  setItemResult(this, vectorValueType(w), w);
  // Directions 1 and 3 are the ones a module reads from outside. The scope test leaves out task
  // and function arguments, which may have the same directions.
  if ((direction == 1 || direction == 3) && scopeArg && scopeArg->kind() == KIND_MODULE)
    report(ERR_INPUT_IS_REG, nullptr);
}

// An event carries no value, so only its type is set; width and size stay as they were.
void VEventDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  setValueType(VALUE_EVENT);
}

// Resolves the array bounds only. Each derived type then sets the type and width of one element.
void VArrayDecl::resolve(VDesignObject* scopeArg) {
  VVariableDecl::resolve(scopeArg);
  resolveRange(arrayRange, scopeArg);
}

// Width and size describe one word, not the whole memory: for [15:0] words over [0:255] the width
// is 16, and the 256 plays no part here.
void VRegMemoryDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VArrayDecl::resolve(scopeArg);
  resolveRange(elementRange, scopeArg);
  const int w = widthOf(elementRange);
  setItemResult(this, vectorValueType(w), w);
}

void VIntegerArrayDecl::resolve(VDesignObject* scopeArg) {
  VArrayDecl::resolve(scopeArg);
  setItemResult(this, VALUE_WORD, 32);
}

// 64 bits exceed the 32 that packed planes hold, hence the byte form.
void VTimeArrayDecl::resolve(VDesignObject* scopeArg) {
  VArrayDecl::resolve(scopeArg);
  setItemResult(this, VALUE_BYTES, 64);
}

// A real is not a vector of bits; its width is 1 by convention, as in the other real declarations
// and in case comparisons.
void VRealArrayDecl::resolve(VDesignObject* scopeArg) {
  VArrayDecl::resolve(scopeArg);
  setItemResult(this, VALUE_REAL, 1);
}

void VIntegerDecl::resolve(VDesignObject* scopeArg) {
  VVariableDecl::resolve(scopeArg);
  setItemResult(this, VALUE_WORD, 32);
}

void VTimeDecl::resolve(VDesignObject* scopeArg) {
  VVariableDecl::resolve(scopeArg);
  setItemResult(this, VALUE_BYTES, 64);
}

void VRealDecl::resolve(VDesignObject* scopeArg) {
  VVariableDecl::resolve(scopeArg);
  setItemResult(this, VALUE_REAL, 1);
}

// ---- Nets and ports.

void VNetDeclBase::resolve(VDesignObject* scopeArg) {
  VVariableDecl::resolve(scopeArg);
  if (driveStrength) report(ERR_DRV_STRNGTH_NET, nullptr);
  if (delay) {
    delay->resolve(scopeArg);
    // A net takes at most three delays, so the presence of a fourth is the error, reported at that
    // expression.
    if (VDesignObject* fourth = delay->getNthExpr(4)) fourth->report(ERR_WRONG_NUMBER_OF_DELAYS3, nullptr);
  }
  resolveRange(range, scopeArg);
  const int w = widthOf(range);
  setItemResult(this, vectorValueType(w), w);
}

void VModulePortBase::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  // A port with nothing behind it is only marked and given its parent; direction, type and width
  // keep their earlier values.
  if (!lowConn) return;
  lowConn->resolve(scopeArg);
  // Direction, type and width all come from the inner expression, so they can be read only after
  // it is resolved.
  direction = lowConn->getExpDirection();
  setItemResult(this, lowConn->getType(), lowConn->getWidth());
}

// ---- Parameters and defparams.

void VParameterBase::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  resolveAndCheck(valueExpr, scopeArg);
  // A declared range overrides the value's own type and width. A width of 32 is still packed and
  // 33 takes bytes; a one-bit range is packed too, unlike in vectorValueType.
  if (range) {
    range->resolve(scopeArg);
    const int w = range->getWidth();
    setItemResult(this, w <= 32 ? VALUE_PACKED : VALUE_BYTES, w);
  } else if (valueExpr) {
    setItemResult(this, valueExpr->getType(), valueExpr->getWidth());
  }
  // Storage is allocated before the value is examined, so a parameter whose value is absent or not
  // constant still has its three buffers. Type, width and size must be final by now.
  run().previousValue = allocValueStorage(valueType, width, size, 1);
  run().currentValue = allocValueStorage(valueType, width, size, 1);
  run().nextValue = allocValueStorage(valueType, width, size, 1);
  if (!valueExpr) return;
  if (!valueExpr->isConstant()) {
    valueExpr->report(ERR_NOT_CONST_EXPR, nullptr);
    return;
  }
  // The expression is linked before it is converted, compiled and read; the value is computed
  // here, during resolution.
  valueExpr->linkExpr(scopeArg, 0);
  // Evaluated through a conversion made for this read only, into the
  // parameter's own representation and width.
  VDesignObject* value = convertExpr(valueExpr, static_cast<VValueType>(valueType), width);
  value->compile();
  value->interpretGetValue();
  // The destination length follows the parameter's representation, the source length the converted
  // value's. Current and previous receive the same value; nextValue is not written here.
  const int bytes = valueBufferBytes(valueType, width);
  copyValueBytes(run().currentValue, bytes, value->getAddress(), heldValueBytes(value));
  copyValueBytes(run().previousValue, bytes, value->getAddress(), heldValueBytes(value));
}

// Only a plain or dotted name can be a target, so a select is refused even on a parameter. The
// value is examined even after a bad target, so one pass reports both errors. Nothing is assigned
// here.
void VDefparamItem::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  if (targetRef) {
    targetRef->resolve(scopeArg);
    const bool named = objectCast<VIdentifier>(targetRef) || objectCast<VDottedIdentifier>(targetRef);
    VDesignObject* target = named ? targetRef->getObject() : nullptr;
    if (!target || target->kind() != KIND_PARAMETER) targetRef->report(ERR_BAD_DEFPARAM, nullptr);
  }
  resolveAndCheck(valueExpr, scopeArg);
  if (valueExpr && !valueExpr->isConstant()) valueExpr->report(ERR_NOT_CONST_EXPR, nullptr);
}

// ---- Processes and continuous assignments.

void VProcess::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  if (!stmt) return;
  stmt->resolve(scopeArg);
  // The position is copied after the statement is resolved, because resolving may move it: a
  // block, for example, takes that of its first statement.
  setLocation(stmt);
}

// The item takes its type and width from the target, and the right side does not affect them.
// Without a target they stay unchanged.
void VContinuousAssign::resolve(VDesignObject* scopeArg) {
  if (delay) delay->resolve(scopeArg);
  if (lhs) {
    lhs->resolve(scopeArg);
    lhs->checkContinuousLValue(scopeArg);
    setItemResult(this, lhs->getType(), lhs->getWidth());
  }
  resolveAndCheck(rhs, scopeArg);
}

// ---- Tasks and functions. A task or function keeps the scope that
// declares it: resolved first from a call elsewhere, it would otherwise take
// the caller's scope as its parent.

void VTaskDecl::resolve(VDesignObject* scopeArg) {
  // The reported test stops at the placeholder that VDisableStatement::resolve makes for an
  // undefined name, which has no body to resolve.
  if (isResolved() || isReported()) return;
  // Marked before the body is resolved, since a task that enables itself comes back here through
  // VTaskEnableStatement::resolve and would otherwise recurse without end.
  nodeInfo->resolved = 1;
  if (!enclosingScope) enclosingScope = scopeArg;
  if (stmt) stmt->resolve(this);
  declarations.resolveAll(this);
}

void VFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  nodeInfo->resolved = 1;
  if (!enclosingScope) enclosingScope = scopeArg;
  if (stmt) stmt->resolve(this);
  // Only arguments of direction 1 count; local variables and other directions do not satisfy the
  // rule that a function has an input.
  int inputs = 0;
  for (int i = 0; i < declarations.count; ++i) {
    VDesignObject* d = declarations.items[i];
    if (!d) continue;
    d->resolve(this);
    if (argumentDirection(d) == 1) ++inputs;
  }
  if (!inputs) report(ERR_FUNC_WITHOUT_INPS, nullptr);
}

// The result is set before the shared step, which resolves the body: the body assigns to the
// function's own name and needs its type and width. The other function kinds keep the same order.
void VScalarFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  setItemResult(this, VALUE_BIT, 1);
  VFunctionDecl::resolve(scopeArg);
}

// The range is resolved in the scope outside the function, not in the function itself.
void VRangeFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  resolveRange(range, scopeArg);
  const int w = widthOf(range);
  setItemResult(this, vectorValueType(w), w);
  VFunctionDecl::resolve(scopeArg);
}

void VIntegerFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  setItemResult(this, VALUE_WORD, 32);
  VFunctionDecl::resolve(scopeArg);
}

void VRealFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  setItemResult(this, VALUE_REAL, 1);
  VFunctionDecl::resolve(scopeArg);
}

void VRealtimeFunctionDecl::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  setItemResult(this, VALUE_REAL, 1);
  VFunctionDecl::resolve(scopeArg);
}

// ---- Ranges, strengths, delays and port connections.

void VRange::resolve(VDesignObject* scopeArg) {
  // The bounds are kept as integers in the order written, and the widths taken from the range
  // depend on them.
  left = resolveConstantInt(leftExpr, scopeArg);
  right = resolveConstantInt(rightExpr, scopeArg);
}

void VDriveStrength::resolve(VDesignObject* scopeArg) {
  // Only the two values together are refused; either one alone passes.
  if (zeroStrength == -1 && oneStrength == 1) report(ERR_BOTH_Z0Z1_STRENGTH, nullptr);
}

void VConstantDelay::resolve(VDesignObject* scopeArg) { resolveAndCheck(delayExpr, scopeArg); }
void VNamedDelay::resolve(VDesignObject* scopeArg) { resolveAndCheck(delayExpr, scopeArg); }
void VParenDelay::resolve(VDesignObject* scopeArg) { resolveAndCheck(delayExpr, scopeArg); }

void VMinTypMaxDelay::resolve(VDesignObject* scopeArg) {
  if (!delayList) return;
  delayList->resolveAll(scopeArg);
  delayList->checkAllRValues();
}

// Only marks the connection. Its expression waits for checkConnection, which
// VModuleInstance::resolve calls once it has found the port.
void VPortConnection::resolve(VDesignObject* scopeArg) { nodeInfo->resolved = 1; }

// Resolves the expression only; the caller then checks it as a target or a read value according to
// the port's direction.
void VPortConnection::checkConnection(VDesignObject* scopeArg, VDesignObject* portArg) {
  if (expr) expr->resolve(scopeArg);
}
