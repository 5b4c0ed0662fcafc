#ifndef TESSARY_TREE_CHECKS_H
#define TESSARY_TREE_CHECKS_H

// The checks that the resolution pass runs on constructs whose rules are
// tables rather than typing: the format texts of the display family and the
// names of user system tasks and functions (check_system_calls.cpp), the
// counts of built-in gates and the ports and rows of primitives
// (check_gates.cpp), and the arguments of timing checks (check_timing.cpp).

class VDesignObject;
class VGateInstance;
class VObjectList;
class VTimingCheck;
class VUdpDefinition;

// ---- System tasks and functions.

// The file flag of a display-family task (1 when its first argument is a
// file descriptor), -1 for any other name.
int displayFormatFileFlag(const char* taskName);

// Checks that the format texts among the arguments have a value for every
// format that takes one; reports 168, 169 and 176 and stops at the first
// problem. Answers the last argument position examined.
int checkDisplayFormat(VObjectList* arguments, VDesignObject* statement, int hasFileArgument);

// Whether the name is one of the "+"-separated items of the list, exactly;
// 0 for a null list.
int isInPlusList(const char* list, const char* name);

// Whether +pli_task+ (+pli_function+) names the system task (function),
// with or without its "$". $test$plusargs is always listed as a function.
int isPliTaskListed(const char* name);
int isPliFunctionListed(const char* name);

// ---- Gates and primitives.

// The delay values of a resolved gate: 68 for each empty one, then the
// limit of its type (204, 205, 206).
void checkGateDelayValues(VGateInstance* gate);

// The terminal count of a resolved gate by its type (196-200), a drive
// strength where the type takes none (273), an unknown type (237, at the
// scope).
void checkGateTerminals(VGateInstance* gate, VDesignObject* scope);

// The primitive steps after its declarations are resolved and its ports
// numbered: the initial statement (7, 12, 324), the port count (4), the
// port directions and kinds (75, 5, 6) that decide the table type, then
// every table row.
void checkPrimitive(VUdpDefinition* udp);

// ---- Timing checks.

// Resolves the arguments and checks their count (382, 87, 90) and each one
// in its role: an event, a constant or a notifier.
void resolveTimingCheckArguments(VTimingCheck* check, VDesignObject* scope);

// The role checks; each does nothing for a null argument. An event is a
// reference, a select, an edge of a reference or an event with a condition
// (383, 255); a constant is constant (66); a notifier names a one-bit reg
// (385).
void checkTimingEvent(VDesignObject* argument, VDesignObject* scope);
void checkConstantArg(VDesignObject* argument, VDesignObject* scope);
void checkNotifier(VDesignObject* argument, VDesignObject* scope);

// Whether some entry of the list is null.
int hasNullEntry(VObjectList* list);

#endif
