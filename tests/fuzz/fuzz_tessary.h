#ifndef TESSARY_TESTS_FUZZ_TESSARY_H
#define TESSARY_TESTS_FUZZ_TESSARY_H

// The program tessary as the fuzz harness runs it.

#include "run/entry.h"
#include "tests/fuzz/fuzz_support.h"

// tessary run up to the given scope: its own exit statuses are 0, 6, 7, 8,
// 9 and 11, and a line starting "error: pliError!!!, ID=" or "error:
// lintError!!!, ID=" (an operation sent to an object that has none) is an
// internal error.
const FuzzProgram& tessaryProgram(VEntryScope scope);

#endif
