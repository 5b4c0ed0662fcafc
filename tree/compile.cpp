// The compile pass: value locations and evaluation routines.
//   statements: the base compiles nothing

#include "tree/statements.h"

// ---- Statements.

void VStatement::compile() {}
