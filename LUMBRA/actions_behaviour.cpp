// Grammar actions of behaviour and timing:
//   processes, blocks and the attach actions
//   assignments and their intra-assignment controls
//   conditionals, case statements and loops
//   timing controls, events, disables and task calls
//   specify: module paths and timing checks (one-check types in
//     timing_check_actions.def)
#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"

namespace lumbra {

namespace {

// vpi_scan takes a null item for the end of the list, so a null entry would hide whatever was
// added after it. An operand that is missing is therefore left out.
void addPresent(int code, VObject* target, VObject* object) {
  if (object) vpi_add_handle(code, target, object);
}

// Shared by plain assignments and the two assignments in a for header. Only the left side is known
// at this point; the right side and the blocking flag arrive through later actions on the returned
// object.
VObject* openAssignment(ActionState& s, VObject* lhs) {
  VObject* assignment = createPositioned(s, vpiAssignment);
  vpi_put_handle(vpiLhs, assignment, lhs);
  return assignment;
}

VObject* caseOf(ActionState& s, int caseType) {
  VObject* made = createPositioned(s, vpiCase);
  vpi_put_int(vpiCaseType, made, caseType);
  return made;
}

// A named block is found by name in its scope and is the scope of what it
// declares.
VObject* openNamedBlock(ActionState& s, int type, const char* name) {
  VObject* block = createPositionedNamed(s, type, name);
  // The enclosing scope has to be stored before currentScope moves, since closeNamedBlock has no
  // other way back to it.
  vpi_put_handle(vpiParent, block, s.currentScope);
  // Without an enclosing scope the block is not registered anywhere, but it still becomes the
  // current scope, so the declarations inside it have a place to go.
  if (s.currentScope) vpi_add_handle(type, s.currentScope, block);
  s.currentScope = block;
  return block;
}

// Steps back by one level through the stored parent. With block b inside block a inside module m,
// closing b gives a and closing a gives m. A null block leaves the scope as it is.
void closeNamedBlock(ActionState& s, VObject* block) {
  if (block) s.currentScope = vpi_handle(vpiParent, block);
}

// Wraps the expression in a term of its own, so that direction and edge belong to this use and not
// to the expression. The list code decides which of the path's terminal lists takes the term.
void addPathTerm(ActionState& s, VObject* path, VObject* expression, int direction, int list) {
  VObject* term = createPositioned(s, vpiPathTerm);
  vpi_put_int(vpiDirection, term, direction);
  vpi_put_int(vpiEdge, term, 0);
  vpi_put_handle(vpiExpr, term, expression);
  addPresent(list, path, term);
}

// The path type is 1 for a full and 2 for a parallel connection. The polarity is 1 for plus, 2 for
// minus and 3 when no sign is given.
void connection(VObject* path, int pathType, int polarity) {
  if (!path) return;
  vpi_put_int(vpiPathType, path, pathType);
  vpi_put_int(vpiPolarity, path, polarity);
}

// Creates the check with its type only; terminals, limits and notifier are attached by the later
// actions.
VObject* timingCheck(ActionState& s, int type) {
  VObject* check = createPositioned(s, vpiTchk);
  vpi_put_int(vpiTchkType, check, type);
  return check;
}

}  // namespace

namespace actions {

// Processes, blocks and the generic attach actions.

VObject* _always(ActionState& s) { return createPositioned(s, vpiAlways); }
VObject* _initial(ActionState& s) { return createPositioned(s, vpiInitial); }
void _process(ActionState&, VObject* module, VObject* process) { addPresent(vpiProcess, module, process); }
// Sets the single statement of its target, whereas the block actions below append to a list. No
// null check is needed on the target, because vpi_put_handle ignores a null object.
void _stmt(ActionState&, VObject* target, VObject* statement) { vpi_put_handle(vpiStmt, target, statement); }

void _seqblockstmt(ActionState&, VObject* block, VObject* statement) { addPresent(vpiStmt, block, statement); }
void _parblockstmt(ActionState&, VObject* block, VObject* statement) { addPresent(vpiStmt, block, statement); }
void _namedseqblockstmt(ActionState&, VObject* block, VObject* statement) { addPresent(vpiStmt, block, statement); }
void _namedparblockstmt(ActionState&, VObject* block, VObject* statement) { addPresent(vpiStmt, block, statement); }

// Unnamed blocks do not touch currentScope, so they need no end action. The named forms below open
// a scope that their end action must close.
VObject* _seqblockbegin(ActionState& s) { return createPositioned(s, vpiBegin); }
VObject* _parblockbegin(ActionState& s) { return createPositioned(s, vpiFork); }
VObject* _namedseqblockbegin(ActionState& s, const char* name) { return openNamedBlock(s, vpiNamedBegin, name); }
VObject* _namedparblockbegin(ActionState& s, const char* name) { return openNamedBlock(s, vpiNamedFork, name); }
void _namedseqblockend(ActionState& s, VObject* block) { closeNamedBlock(s, block); }
void _namedparblockend(ActionState& s, VObject* block) { closeNamedBlock(s, block); }

// Assignments.

VObject* _assignment(ActionState& s, VObject* lhs) { return openAssignment(s, lhs); }
VObject* _forinitstmtlhs(ActionState& s, VObject* lhs) { return openAssignment(s, lhs); }
VObject* _forincstmtlhs(ActionState& s, VObject* lhs) { return openAssignment(s, lhs); }
void _rhs(ActionState&, VObject* target, VObject* rhs) { vpi_put_handle(vpiRhs, target, rhs); }
void _forinitstmtrhs(ActionState&, VObject* target, VObject* rhs) { vpi_put_handle(vpiRhs, target, rhs); }
void _forincstmtrhs(ActionState&, VObject* target, VObject* rhs) { vpi_put_handle(vpiRhs, target, rhs); }
// The same object serves both kinds of assignment; the flag set here is what tells them apart.
void _blocking(ActionState&, VObject* assignment) { vpi_put_int(vpiBlocking, assignment, 1); }
void _nonblocking(ActionState&, VObject* assignment) { vpi_put_int(vpiBlocking, assignment, 0); }

void _assignmentdelaycontrol(ActionState&, VObject* assignment, VObject* control) {
  vpi_put_handle(vpiDelayControl, assignment, control);
}
void _assignmenteventcontrol(ActionState&, VObject* assignment, VObject* control) {
  vpi_put_handle(vpiEventControl, assignment, control);
}

// The count hangs on the repeat control and the repeat control on the assignment. The control is
// returned so that the event following it can be attached there.
VObject* _repeatcontrolexpression(ActionState& s, VObject* assignment, VObject* count) {
  VObject* control = createPositioned(s, vpiRepeatControl);
  vpi_put_handle(vpiExpr, control, count);
  vpi_put_handle(vpiRepeatControl, assignment, control);
  return control;
}

// The event goes to the repeat control and not to the assignment, so for "a = repeat (3) @(e) b"
// it is reached in two steps.
void _repeateventcontrol(ActionState&, VObject* repeatControl, VObject* eventControl) {
  vpi_put_handle(vpiEventControl, repeatControl, eventControl);
}

VObject* _assignstmt(ActionState& s) { return createPositioned(s, vpiAssignStmt); }
VObject* _deassignstmt(ActionState& s) { return createPositioned(s, vpiDeassign); }
VObject* _forcestmt(ActionState& s) { return createPositioned(s, vpiForce); }
VObject* _releasestmt(ActionState& s) { return createPositioned(s, vpiRelease); }
void _lhs(ActionState&, VObject* target, VObject* lhs) { vpi_put_handle(vpiLhs, target, lhs); }

// Conditionals and loops.

VObject* _if(ActionState& s) { return createPositioned(s, vpiIf); }
void _condition(ActionState&, VObject* target, VObject* condition) { vpi_put_handle(vpiCondition, target, condition); }
void _timingcheckcondition(ActionState&, VObject* target, VObject* condition) {
  vpi_put_handle(vpiCondition, target, condition);
}
// The statement starts as vpiIf and changes its type once an else is seen. The type alone
// therefore shows that there was an else. A statement of another type is left alone.
void _else(ActionState&, VObject* statement) {
  if (vpi_get(vpiType, statement) == vpiIf) vpi_put_int(vpiType, statement, vpiIfElse);
}
void _elsestmt(ActionState&, VObject* target, VObject* statement) { vpi_put_handle(vpiElseStmt, target, statement); }

// The case type is 1 for case, 2 for casex and 3 for casez.
VObject* _case(ActionState& s) { return caseOf(s, 1); }
VObject* _casex(ActionState& s) { return caseOf(s, 2); }
VObject* _casez(ActionState& s) { return caseOf(s, 3); }
VObject* _caseitembegin(ActionState& s) { return createPositioned(s, vpiCaseItem); }
// Creates the same type as an ordinary item. What makes it a default is that it never receives a
// label, and _defaultcaseitem tests exactly that.
VObject* _defaultcaseitembegin(ActionState& s) { return createPositioned(s, vpiCaseItem); }

// The item stands at the line of its last label.
void _caseitemexpression(ActionState&, VObject* item, VObject* expression) {
  // Both operands are needed: a null label would cut the item's label list short, and its line
  // could not be read below.
  if (!item || !expression) return;
  vpi_add_handle(vpiExpr, item, expression);
  vpi_put_int(vpiLineNo, item, vpi_get(vpiLineNo, expression));
}

void _caseitem(ActionState&, VObject* caseStatement, VObject* item) { addPresent(vpiCaseItem, caseStatement, item); }

// One message for every default item already there.
void _defaultcaseitem(ActionState& s, VObject* caseStatement, VObject* item) {
  // The new item is added only after this walk, so it does not count itself. A third default
  // clause finds two earlier ones and gives two messages, both at the current source position.
  VObject* items = vpi_iterate(vpiCaseItem, caseStatement);
  while (VObject* earlier = vpi_scan(items)) {
    VObject* labels = vpi_iterate(vpiExpr, earlier);
    // No iterator over the labels means the item has none, which identifies a default clause.
    if (!labels) {
      reportErrorAt(theFrontEnd(), s.file(), s.line(), "Multiple default clauses in case statement");
    } else {
      // The labels were only tested for presence and never scanned to the end, so the iterator is
      // still owned here.
      vpi_free_object(labels);
    }
  }
  // The item is added even after a message, so the statement keeps every clause that was written.
  addPresent(vpiCaseItem, caseStatement, item);
}

VObject* _for(ActionState& s) { return createPositioned(s, vpiFor); }
// The initial and the step assignment sit in slots of their own, apart from the loop body, which
// arrives through _stmt.
void _forinitstmt(ActionState&, VObject* loop, VObject* assignment) {
  vpi_put_handle(vpiForInitStmt, loop, assignment);
}
void _forincstmt(ActionState&, VObject* loop, VObject* assignment) { vpi_put_handle(vpiForIncStmt, loop, assignment); }
VObject* _forever(ActionState& s) { return createPositioned(s, vpiForever); }
VObject* _repeat(ActionState& s) { return createPositioned(s, vpiRepeat); }
VObject* _while(ActionState& s) { return createPositioned(s, vpiWhile); }
VObject* _wait(ActionState& s) { return createPositioned(s, vpiWait); }

// Timing controls, events and calls.

VObject* _delaycontrol(ActionState& s, VObject* delay) {
  VObject* control = createPositioned(s, vpiDelayControl);
  vpi_put_handle(vpiDelay, control, delay);
  return control;
}

// The event expression is stored under vpiCondition, so a reader of an event control must ask for
// that code.
VObject* _eventcontrol(ActionState& s, VObject* event) {
  VObject* control = createPositioned(s, vpiEventControl);
  vpi_put_handle(vpiCondition, control, event);
  return control;
}

VObject* _trigger(ActionState& s) { return createPositioned(s, vpiEventStmt); }
void _triggernamedevent(ActionState&, VObject* statement, VObject* event) {
  vpi_put_handle(vpiNamedEvent, statement, event);
}

// Records the scope the statement stands in, which a null current scope leaves empty. The target
// follows as text in _disablereference and is not looked up here.
VObject* _disablestmt(ActionState& s) {
  VObject* statement = createPositioned(s, vpiDisable);
  vpi_put_handle(vpiParent, statement, s.currentScope);
  return statement;
}
void _disablereference(ActionState&, VObject* statement, const char* name) { vpi_put_str(vpiName, statement, name); }

VObject* _nullstmt(ActionState& s) { return createPositioned(s, vpiNullStmt); }
VObject* _taskenablename(ActionState& s, const char* name) { return createPositionedNamed(s, vpiTaskCall, name); }
VObject* _systemtaskenablename(ActionState& s, const char* name) {
  return createPositionedNamed(s, vpiSysTaskCall, name);
}
void _taskargument(ActionState&, VObject* call, VObject* argument) { addPresent(vpiArgument, call, argument); }
void _systemtaskargument(ActionState&, VObject* call, VObject* argument) { addPresent(vpiArgument, call, argument); }

// An omitted argument becomes an operation of type vpiNullOp, so the later arguments keep their
// positions. The call $display(a,,b) gets three arguments, the second being this placeholder.
void _nullsystemtaskargument(ActionState& s, VObject* call) {
  if (!call) return;
  VObject* empty = createPositioned(s, vpiOperation);
  vpi_put_int(vpiOpType, empty, vpiNullOp);
  vpi_add_handle(vpiArgument, call, empty);
}

// Module paths.

void _pathcondition(ActionState& s, VObject* condition) { s.pathCondition = condition; }

// The condition is parsed before the path exists, so _pathcondition parks it in the state and this
// action picks it up.
VObject* _beginpathdescription(ActionState& s) {
  VObject* path = createPositioned(s, vpiModPath);
  vpi_put_handle(vpiCondition, path, s.pathCondition);
  // Without this reset the next path, if it has no condition of its own, would take over this one.
  s.pathCondition = nullptr;
  return path;
}

void _inputspecterminaldesc(ActionState& s, VObject* path, VObject* expression) {
  addPathTerm(s, path, expression, 1, vpiModPathIn);
}
void _outputspecterminaldesc(ActionState& s, VObject* path, VObject* expression) {
  addPathTerm(s, path, expression, 2, vpiModPathOut);
}
// Has direction 1 like an ordinary input but goes to a separate list, so the data source of a path
// can be told from its trigger inputs.
void _datainputspecterminaldesc(ActionState& s, VObject* path, VObject* expression) {
  addPathTerm(s, path, expression, 1, vpiModDataPathIn);
}

void _plusparallelconnection(ActionState&, VObject* path) { connection(path, 2, 1); }
void _minusparallelconnection(ActionState&, VObject* path) { connection(path, 2, 2); }
void _regularparallelconnection(ActionState&, VObject* path) { connection(path, 2, 3); }
void _plusfullconnection(ActionState&, VObject* path) { connection(path, 1, 1); }
void _minusfullconnection(ActionState&, VObject* path) { connection(path, 1, 2); }
void _regularfullconnection(ActionState&, VObject* path) { connection(path, 1, 3); }
// The polarity of the data source is a property separate from vpiPolarity but uses the same
// values: 1 for plus, 2 for minus and 3 for none.
void _pluscolonconnection(ActionState&, VObject* path) { vpi_put_int(vpiDataPolarity, path, 1); }
void _minuscolonconnection(ActionState&, VObject* path) { vpi_put_int(vpiDataPolarity, path, 2); }
void _regularcolonconnection(ActionState&, VObject* path) { vpi_put_int(vpiDataPolarity, path, 3); }

void _pathdelay(ActionState&, VObject* target, VObject* delay) { vpi_put_handle(vpiDelay, target, delay); }
void _modpath(ActionState&, VObject* module, VObject* path) { addPresent(vpiModPath, module, path); }

// Timing checks.

#define LB_TIMING_CHECK_ACTION(action, type) \
  VObject* _##action(ActionState& s) { return timingCheck(s, type); }
#include "LUMBRA/timing_check_actions.def"
#undef LB_TIMING_CHECK_ACTION

// One source construct yields two checks, of type 1 for setup and type 2 for hold. _tchksetuphold
// copies terminals and notifier from the hold check, so that is the one the event actions must
// fill in between.
VObjectPair _setupholdtimingcheck(ActionState& s) {
  VObject* setup = timingCheck(s, 1);
  VObject* hold = timingCheck(s, 2);
  return VObjectPair{setup, hold};
}

void _posedgetimingcheckcontrol(ActionState& s) { s.timingCheckEdge = 13; }
void _negedgetimingcheckcontrol(ActionState& s) { s.timingCheckEdge = 50; }
// The edge stays in the state after a terminal has used it, so it has to return to 0 for an event
// that names no edge.
void _timingcheckevent(ActionState& s) { s.timingCheckEdge = 0; }

// Takes the edge from the state, so the edge action must run before this one.
VObject* _tchkterminal(ActionState& s, VObject* expression) {
  VObject* term = createPositioned(s, vpiTchkTerm);
  vpi_put_handle(vpiExpr, term, expression);
  vpi_put_int(vpiEdge, term, s.timingCheckEdge);
  return term;
}

void _referenceevent(ActionState&, VObject* check, VObject* term) { vpi_put_handle(vpiTchkRefTerm, check, term); }
void _dataevent(ActionState&, VObject* check, VObject* term) { vpi_put_handle(vpiTchkDataTerm, check, term); }
// A threshold shares the slot of the data event. Which of the two a check holds can only be told
// from its vpiTchkType.
void _tchkthreshold(ActionState&, VObject* check, VObject* term) { vpi_put_handle(vpiTchkDataTerm, check, term); }
void _tchknotifier(ActionState&, VObject* check, VObject* notifier) {
  vpi_put_handle(vpiTchkNotifier, check, notifier);
}
// Shares the notifier slot in the same way, and the start edge offset below shares vpiDelay with
// the limit.
void _tchkendedgeoffset(ActionState&, VObject* check, VObject* offset) {
  vpi_put_handle(vpiTchkNotifier, check, offset);
}
void _tchklimit(ActionState&, VObject* check, VObject* limit) { vpi_put_handle(vpiDelay, check, limit); }
void _tchkstartedgeoffset(ActionState&, VObject* check, VObject* offset) { vpi_put_handle(vpiDelay, check, offset); }
// The two limits wait in the state because each belongs to a different check; _tchksetuphold hands
// them out.
void _tchksetuplimit(ActionState& s, VObject* limit) { s.setupLimit = limit; }
void _tchkholdlimit(ActionState& s, VObject* limit) { s.holdLimit = limit; }

// A $setuphold stands as a setup check and a hold check sharing their
// terminals and notifier.
void _tchksetuphold(ActionState& s, VObject* module, VObject* setup, VObject* hold) {
  // Copying needs both checks. If one is missing, the steps below still complete the other, since
  // a null target is ignored by vpi_put_handle and skipped by addPresent.
  if (setup && hold) {
    vpi_put_handle(vpiTchkRefTerm, setup, vpi_handle(vpiTchkRefTerm, hold));
    vpi_put_handle(vpiTchkDataTerm, setup, vpi_handle(vpiTchkDataTerm, hold));
    vpi_put_handle(vpiTchkNotifier, setup, vpi_handle(vpiTchkNotifier, hold));
  }
  // Limits are the part the two checks do not share, so each gets its own.
  vpi_put_handle(vpiDelay, setup, s.setupLimit);
  vpi_put_handle(vpiDelay, hold, s.holdLimit);
  addPresent(vpiTchk, module, setup);
  addPresent(vpiTchk, module, hold);
}

void _tchk(ActionState&, VObject* module, VObject* check) { addPresent(vpiTchk, module, check); }

}  // namespace actions

}  // namespace lumbra
