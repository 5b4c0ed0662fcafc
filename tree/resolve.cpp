// The resolution pass: binding names, settling widths and value types, and
// the semantic checks of expressions.
//   pass state
//   expressions: l-value checks, conversions, constants, event expressions
//   statements: interactive end markers

#include "driver/message_ids.h"
#include "tree/expressions.h"
#include "tree/statements.h"

// ---- Pass state.

namespace {
int allowArrayReference = 0;
}  // namespace

int swapCheckFlag(int value) {
  const int previous = allowArrayReference;
  allowArrayReference = value;
  return previous;
}

int arrayReferenceAllowed() { return allowArrayReference; }

// ---- Expressions.

void VExpr::checkProceduralLValue(VDesignObject* scopeArg) { report(ERR_ILLEGAL_PROCEDURAL_LVALUE, nullptr); }

void VExpr::checkContinuousLValue(VDesignObject* scopeArg) { report(ERR_ILLEGAL_CONTINUOUS_LVALUE, nullptr); }

void VConversion::resolve(VDesignObject* scopeArg) { inner->resolve(scopeArg); }

void VConversion::checkRValue() { inner->checkRValue(); }

void VConversion::checkProceduralLValue(VDesignObject* scopeArg) { inner->checkProceduralLValue(scopeArg); }

void VConversion::checkContinuousLValue(VDesignObject* scopeArg) { inner->checkContinuousLValue(scopeArg); }

void VConstExpr::checkRValue() {}

// Edges and event-or lists belong in event controls.
void VEdgeExpr::checkEventExpr() {}

void VEventOrOp::checkEventExpr() {}

// ---- Statements: an interactive end marker has nothing to bind.

void VCommandEndStatement::resolve(VDesignObject* scopeArg) {}
