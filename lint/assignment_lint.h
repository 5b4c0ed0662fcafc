#ifndef TESSARY_LINT_ASSIGNMENT_LINT_H
#define TESSARY_LINT_ASSIGNMENT_LINT_H

// Procedural assignments, task enables and system-task enables: the target
// with the mode's output action, the value with its read action, and the
// statement's own style checks (blocking and non-blocking delays, repeat
// controls, self-assignment, inferred tristates, shift registers and
// counters).

#include <cstdint>

class TessvarList;
class VDesignObject;

// In mode 1, all receives the target's bits; bits of some that all now
// holds leave some.
void lintProcAssign(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope);

// blocking: non-zero for "=", 0 for "<=".
void checkDelayStyle(int mode, VDesignObject* statement, int blocking);

// In mode 1, the bits of output and inout arguments join all.
void lintTaskEnable(VDesignObject* statement, int mode, TessvarList* all, VDesignObject* scope);

void lintSystemTask(VDesignObject* statement, VDesignObject* scope);

// An inferred tristate at an assignment target: 541 and 615, the 't'
// suffix check, the module's tristate count, the tristate mark of every
// variable the target names, and the bus and its driver for the
// testability report.
void reportInferredTristate(VDesignObject* target, VDesignObject* driver);

// The delay style seen so far in the run: 3 nothing yet, 1 a delayed
// blocking assignment, 0 a delayed non-blocking one, 2 both (505 given).
extern int assignmentStyle;

#endif
