#ifndef TESSARY_LINT_FLIPFLOPS_H
#define TESSARY_LINT_FLIPFLOPS_H

// Clocked always blocks: which edge of the event list is the clock and which
// the asynchronous reset, the synchronous reset of the body, their polarity
// and use classes, the flip-flop style messages, and the clocked lint of the
// body.

class VDesignObject;
class VObjectList;

// Reset polarities.
enum : int {
  RESET_ACTIVE_HIGH = 1,
  RESET_ACTIVE_LOW = 2,
  RESET_UNKNOWN = 3,
};

// The body of a block whose event list holds only edges (kept in the lint
// context's sensitivity list).
void inferFlipflops(VDesignObject* body, VDesignObject* module);

// The reset variable (a declaration) of a clocked body's top if, or null;
// polarity gets its polarity (unknown when there is none).
VDesignObject* findResetCandidate(VDesignObject* stmt, int* polarity);
VDesignObject* resetConditionOf(VDesignObject* ifStmt, int* polarity);

// Sorts the edges into the block's clock and asynchronous reset (the edge of
// resetVar) and records both in the block and the module. reportStyle says
// whether the reset polarity message may be given (a body that synthesizes
// to storage).
void assignClockReset(VDesignObject* resetVar, int polarity, VObjectList* edges, bool reportStyle = true);

// posedge, or an edge expression firing on exactly the posedge transitions.
int isPositiveEdge(VDesignObject* edge);
// A block of assignments only (an empty block too), or one assignment.
bool isAllAssignments(VDesignObject* stmt);

#endif
