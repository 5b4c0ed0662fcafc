#ifndef TESSARY_LINT_ALWAYS_LINT_H
#define TESSARY_LINT_ALWAYS_LINT_H

// The processes of a module: always blocks classified by the shape of their
// body and their event list as combinational, clocked or behavioural, the
// sensitivity-list checks, initial blocks, and the module's synthesis type.

class TessData;
class VDesignObject;
class VObjectList;

// Event-list classes.
enum : int {
  EVENTS_LEVEL = 0,         // plain variables only: a combinational block
  EVENTS_EDGE = 1,          // posedge/negedge of plain variables only: clocked
  EVENTS_QUESTIONABLE = 2,  // anything else
  EVENTS_NAMED = 3,         // named events
  EVENTS_START = 4,         // nothing seen yet
};

// Lint modes of a process body.
enum : int {
  MODE_INITIAL = 0,
  MODE_COMBINATIONAL = 1,
  MODE_CLOCKED = 2,
  MODE_CLOCKED_ENABLE = 3,
  MODE_BEHAVIOURAL = 4,
  MODE_UNCLASSIFIED = 11,
};

// Process kinds merged into the module's synthesis type.
enum : int {
  PROCESS_NON_SYNTHESIZABLE = 1,
  PROCESS_COMBINATIONAL = 2,
  PROCESS_CLOCKED = 3,
};

void lintAlways(VDesignObject* always, VDesignObject* module);
bool isNullStmt(VDesignObject* stmt);
// An empty statement is reported instead of linted.
void lintOrReportEmpty(VDesignObject* stmt, int mode, VDesignObject* module);
void lintInitial(VDesignObject* initial, VDesignObject* module);

// The four shapes of an always block's statement.
void lintAlwaysBody(VDesignObject* stmt, VDesignObject* module, int mode);
void lintAlwaysBlock(VDesignObject* block, VDesignObject* module, int mode);
void lintAlwaysForever(VDesignObject* loop, VDesignObject* module, int mode);
void lintAlwaysEventControl(VDesignObject* control, VDesignObject* module, int mode);

// Classifies an event expression, starting from state, and appends the
// accepted event expressions to list.
int lintSensitivityList(VDesignObject* expr, int state, VObjectList* list);

// Merges one process kind into the current module's synthesis type.
void updateSynType(int kind);

// Clears the set-yet mark of every variable of the module.
void clearSetYet(VDesignObject* module);
// Sets the set-yet mark of a variable, its record given.
void markSetYet(VDesignObject* variable, TessData* record);

// Whether the statement holds something that synthesizes to storage.
bool isSynthStmt(VDesignObject* stmt);

#endif
