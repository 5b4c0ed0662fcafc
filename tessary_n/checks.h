// The width and type checks of connected pairs: the source is checked against
// the target's width and class, every sub-expression against what its
// operator expects.
#pragma once

#include "tessary_n/lint_app.h"

// The class of an expression; kUnknown expects nothing and never warns.
enum ExprClass : int {
  kReal = 0,
  kInteger = 1,
  kVector = 2,
  kTime = 3,
  kRealAlike = 4,
  kEvent = 5,
  kLogical = 6,
  kUnknown = 7,
};

// Checks the expression against the expected width (0: none) and class;
// gives its width and class. True when it or an expression inside it was
// reported, so that what encloses it compares nothing more.
bool checkExpression(vpiHandle expression, int& width, int& exprClass, int expectedWidth, int expectedClass,
                     vpiHandle position);

// Compares the class found with the one expected; true when a class warning
// line was printed. The class becomes the expected one where the two are
// compatible, else unknown.
bool checkExpectedType(vpiHandle expression, int& exprClass, int expectedClass, int expectedWidth,
                       vpiHandle position);

// "" for 1, "s" for any other count of bits.
const char* pluralSuffix(int n);

// The bits a constant's value needs, without its leading zero bits.
int significantWidth(vpiHandle constant, int width);

// Nesting deeper than this is not checked: it counts as unknown.
constexpr int kCheckDepthLimit = 1000;
