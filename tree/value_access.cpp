// Reading and writing expression values.
//   constants

#include "tree/expressions.h"

// ---- Constants: nothing can be stored into a constant.

void VConstExpr::interpretSetValue() {}
