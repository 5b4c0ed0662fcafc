#ifndef TESSARY_LINT_STATEMENT_LINT_H
#define TESSARY_LINT_STATEMENT_LINT_H

// Statement lint: one procedural statement and everything nested inside it,
// in the lint mode of the process it belongs to (0 initial, 1 combinational
// and task or function bodies, 2 clocked, 3 clocked under an enable, 4
// behavioural). In mode 1 a caller may pass two lists: on return the first
// holds the bits the statement assigns on every path, the second those it
// assigns on some paths only.

#include <cstdint>

class TessvarList;
class VDesignObject;

void lintStmt(VDesignObject* statement, int mode, VDesignObject* scope, TessvarList* all = nullptr,
              TessvarList* some = nullptr);

// The body of a combinational always block (kind 1), a task (5) or a
// function (7): a variable assigned on some paths only is a latch (410) or,
// in a task or function, 18.
void lintCombinationalBody(VDesignObject* body, VDesignObject* scope, int kind);

// How the lists of a conditional's branches join those of the statement:
// a constant condition takes its branch, any other puts what only some
// branches assign among the some-paths bits.
void joinIfLists(VDesignObject* condition, const TessvarList& thenAll, const TessvarList& thenSome, TessvarList* all,
                 TessvarList* some);
void joinIfElseLists(VDesignObject* condition, const TessvarList& thenAll, const TessvarList& thenSome,
                     const TessvarList& elseAll, const TessvarList& elseSome, TessvarList* all, TessvarList* some);

// The latch (kind 1) or not-assigned-in-all-paths (5, 7) messages of the
// variables left in a body's some-paths list, at their declarations.
void reportPartlyAssigned(const TessvarList& some, VDesignObject* body, int kind);

// The combinational body checked against the sensitivity list that the
// always-block lint left in the lint context (456, 488).
void checkSensitivityList(VDesignObject* body, VDesignObject* scope);

// The if or if-else at the top of a body, looking through forever loops and
// blocks of one statement; null when there is none.
VDesignObject* findSingleIf(VDesignObject* statement);

// A delay value (of a delay control or an assignment's intra-assignment
// delay): 129 for a variable one, 126 for a real, 127 with X or Z, 257
// outside initial blocks.
void lintDelayValue(VDesignObject* delay, uint32_t action, VDesignObject* scope);

#endif
