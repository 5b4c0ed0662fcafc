// The link pass: binding what resolution left and inserting conversions.
//   expressions

#include "tree/expressions.h"

// ---- Expressions.

void VExpr::linkExpr(VDesignObject* scopeArg, int contextWidth) {}

void VConstExpr::linkExpr(VDesignObject* scopeArg, int contextWidth) {}

void VConversion::linkExpr(VDesignObject* scopeArg, int contextWidth) { inner->linkExpr(scopeArg, contextWidth); }
