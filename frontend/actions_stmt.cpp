// Grammar actions that build behaviour.
//   strength values
//   delays and event controls
//   statements
//   case statements
//   assignments and their intra-assignment timing
//   blocks
//   processes
//   task and system task enables
//   tasks and functions

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "frontend/lexer.h"
#include "frontend/pragma.h"
#include "tree/connections.h"
#include "tree/module_items.h"
#include "tree/statements.h"

namespace {

VStatement* statementOf(int item) { return objectCast<VStatement>(objectOf(item)); }

// ---- Case statements.

// The case expression, the clauses in order, then the synthesis marks of
// pending full_case and parallel_case comments on the expression's line.
void completeCaseStatement(int caseType) {
  VCaseStatement* statement = new VCaseStatement(caseType);
  const int first = itemChild(0);
  VDesignObject* selection = objectOf(first);
  statement->setExpression(selection);
  for (int child = first > 0 ? (*theAstTable)[first].nextSibling : 0; child > 0;
       child = (*theAstTable)[child].nextSibling)
    if (VCaseClause* clause = objectCast<VCaseClause>(objectOf(child))) clause->addToCase(statement);
  attachObject(statement);
  VPragmaState* pragmas = theLexer ? theLexer->pragmaState() : nullptr;
  if (!selection || !pragmas) return;
  const int line = selection->line();
  if (line <= 0) return;
  const bool full = pragmas->peekFullCase() == line;
  const bool parallel = pragmas->peekParallelCase() == line;
  if (full) pragmas->popFullCase();
  if (parallel) pragmas->popParallelCase();
  if (full || parallel) statement->setCaseSynType((full ? 1 : 0) | (parallel ? 2 : 0));
}

// ---- Assignments.

enum Timing { TIMING_NONE, TIMING_DELAY, TIMING_EVENT };

// The left-hand side is the first child and the value the last; between
// them the delay control, or the repeat count and the event control.
void assignment(int blocking, Timing timing) {
  VAssignmentStatement* statement = new VAssignmentStatement(objectOf(itemChild(0)), objectOf(lastItemChild()));
  if (timing == TIMING_DELAY) {
    statement->setDelayControl(new VDelayControlStatement(objectCast<VDelay>(objectOf(itemChild(1))), nullptr));
  } else if (timing == TIMING_EVENT) {
    statement->setRepeat(objectOf(itemChild(1)));
    statement->setEventControl(new VEventControlStatement(objectOf(itemChild(2)), nullptr));
  }
  statement->setBlocking(blocking);
  attachObject(statement);
}

// ---- Blocks.

VObjectList* statementList(int item) {
  VObjectList* list = listOf(item);
  return list ? list : VObjectList::withRoomFor(0);
}

// A named block is a scope from its name on, so its declarations enter it.
void startNamedBlock(int parallel) {
  const char* name = nameOf(itemChild(0));
  if (!currentScope) return;
  if (name) {
    if (VDesignObject* earlier = currentScope->findLocal(name))
      reportAlreadyDefined(name, earlier);
    else if (currentScope->findInScopes(name))
      reportPreprocessorMessage(WARN_VAR_HIDES_VAR, name, actionFile(), actionLine());
  }
  VNamedBlock* block = new VNamedBlock(name, nullptr, currentScope);
  block->setParallel(parallel);
  currentScope->declare(block);
  currentScope = block;
  openNamedBlocks.push_back(block);
}

// The statements close the block opened last, whatever scope a repaired
// body left current.
void endNamedBlock() {
  if (!currentScope || openNamedBlocks.empty()) return;
  VDesignObject* block = openNamedBlocks.back();
  openNamedBlocks.pop_back();
  block->setStmts(statementList(itemChild(0)));
  attachObject(block);
  currentScope = block->getParent();
}

// ---- Processes.

void declareProcess(VModuleItem* process, const char* detail) {
  if (!currentScope) {
    reportOutsideModule(detail);
    return;
  }
  currentScope->declare(process);
}

// ---- Tasks and functions.

enum FunctionKind { FUNCTION_SCALAR, FUNCTION_RANGE, FUNCTION_INTEGER, FUNCTION_REAL, FUNCTION_REALTIME };

// The new-name check, then the function of the header's kind as the scope
// of its body.
void startFunction(FunctionKind which, const char* name, VRange* range = nullptr) {
  if (!name || !checkNewName(name)) return;
  VFunctionDecl* function = nullptr;
  switch (which) {
    case FUNCTION_SCALAR:
      function = new VScalarFunctionDecl(name, currentScope);
      break;
    case FUNCTION_RANGE:
      function = new VRangeFunctionDecl(name, currentScope, range);
      break;
    case FUNCTION_INTEGER:
      function = new VIntegerFunctionDecl(name, currentScope);
      break;
    case FUNCTION_REAL:
      function = new VRealFunctionDecl(name, currentScope);
      break;
    case FUNCTION_REALTIME:
      function = new VRealtimeFunctionDecl(name, currentScope);
      break;
  }
  currentFunction = function;
  currentScope->declare(function);
  currentScope = function;
}

}  // namespace

namespace tbl_act {

// ---- Strength values: the magnitude orders them, the sign tells the value
// driven (negative for 0).

namespace {
void strengthValue(int32_t value) {
  VActionCell* cell = newCell();
  cell->integer = value;
  attach(cell);
}
}  // namespace

void _supply0strength() { strengthValue(-8); }
void _strong0strength() { strengthValue(-7); }
void _pull0strength() { strengthValue(-6); }
void _weak0strength() { strengthValue(-4); }
void _highz0strength() { strengthValue(-1); }
void _supply1strength() { strengthValue(8); }
void _strong1strength() { strengthValue(7); }
void _pull1strength() { strengthValue(6); }
void _weak1strength() { strengthValue(4); }
void _highz1strength() { strengthValue(1); }

// ---- Delays. The rules of the single-expression forms make no item, so the
// delay takes the place of its expression's value.

void _constantdelay() { attachObject(new VConstantDelay(objectOf(actionRoot))); }
void _nameddelay() { attachObject(new VNamedDelay(objectOf(actionRoot))); }
void _parendelay() { attachObject(new VParenDelay(objectOf(actionRoot))); }
void _mintypmaxdelay() { attachObject(new VMinTypMaxDelay(collectChildren())); }
void _globaldelay() { pendingDelay = objectCast<VDelay>(objectOf(actionRoot)); }

void _eventcontrol() {}

// ---- Statements.

void _nullstatement() { attachObject(new VNullStatement()); }
void _if() { attachObject(new VIfStatement(objectOf(itemChild(0)), statementOf(itemChild(1)))); }
void _ifelse() {
  attachObject(new VIfElseStatement(objectOf(itemChild(0)), statementOf(itemChild(1)), statementOf(itemChild(2))));
}
void _forever() { attachObject(new VForeverStatement(statementOf(itemChild(0)))); }
void _repeatsttmnt() { attachObject(new VRepeatStatement(objectOf(itemChild(0)), statementOf(itemChild(1)))); }
void _while() { attachObject(new VWhileStatement(objectOf(itemChild(0)), statementOf(itemChild(1)))); }
void _for() {
  attachObject(new VForStatement(statementOf(itemChild(0)), objectOf(itemChild(1)), statementOf(itemChild(2)),
                                 statementOf(itemChild(3))));
}
void _wait() { attachObject(new VWaitStatement(objectOf(itemChild(0)), statementOf(itemChild(1)))); }
void _delaycontrol() {
  attachObject(new VDelayControlStatement(objectCast<VDelay>(objectOf(itemChild(0))), statementOf(itemChild(1))));
}
void _eventcontrolstmt() {
  attachObject(new VEventControlStatement(objectOf(itemChild(0)), statementOf(itemChild(1))));
}
void _trigger() { attachObject(new VEventTriggerStatement(objectOf(itemChild(0)))); }
void _disablestatement() { attachObject(new VDisableStatement(objectOf(itemChild(0)))); }
void _assign() { attachObject(new VProceduralAssignStatement(objectOf(itemChild(0)), objectOf(itemChild(1)))); }
void _deassign() { attachObject(new VDeassignStatement(objectOf(itemChild(0)))); }
void _force() { attachObject(new VForceStatement(objectOf(itemChild(0)), objectOf(itemChild(1)))); }
void _release() { attachObject(new VReleaseStatement(objectOf(itemChild(0)))); }

// ---- Case statements.

void _case() { completeCaseStatement(0); }
void _casex() { completeCaseStatement(1); }
void _casez() { completeCaseStatement(2); }
void _caseitem() { attachObject(new VCaseClause(statementOf(itemChild(1)), listOf(itemChild(0)))); }
// Its rule makes no item: the clause takes its statement's place.
void _defaultcaseitem() { attachObject(new VCaseClause(statementOf(actionRoot), nullptr)); }

// ---- Assignments.

void _blockingassignment() { assignment(1, TIMING_NONE); }
void _blockingdelayassignment() { assignment(1, TIMING_DELAY); }
void _blockingeventassignment() { assignment(1, TIMING_EVENT); }
void _nonblockingassignment() { assignment(0, TIMING_NONE); }
void _nonblockingdelayassignment() { assignment(0, TIMING_DELAY); }
void _nonblockingeventassignment() { assignment(0, TIMING_EVENT); }

// ---- Blocks.

void _statementlist() { attach(collectChildren()); }

void _sequentialblockstatement() { attachObject(new VSequentialBlock(statementList(itemChild(0)))); }
void _parallelblockstatement() { attachObject(new VParallelBlock(statementList(itemChild(0)))); }
void _startnamedsequentialblock() { startNamedBlock(0); }
void _startnamedparallelblock() { startNamedBlock(1); }
void _namedsequentialblockstatement() { endNamedBlock(); }
void _namedparallelblockstatement() { endNamedBlock(); }
void _namedseqblock() { attach(valueOf(lastItemChild())); }
void _namedparblock() {
  if (currentScope) attach(valueOf(lastItemChild()));
}

// ---- Processes.

void _alwaysstatement() { declareProcess(new VAlwaysBlock(statementOf(itemChild(0))), "Always block"); }
void _initialstatement() { declareProcess(new VInitialBlock(statementOf(itemChild(0))), "Initial block"); }

// ---- Task and system task enables.

void _taskenable() { attachObject(new VTaskEnableStatement(objectOf(itemChild(0)), listOf(itemChild(1)))); }
void _nulltaskenable() { attachObject(new VTaskEnableStatement(objectOf(itemChild(0)), nullptr)); }
void _systemtaskenable() { attachObject(new VSystemTaskEnableStatement(nameOf(itemChild(0)), listOf(itemChild(1)))); }
void _dumpvars1() { attachObject(new VSystemTaskEnableStatement("$dumpvars", nullptr)); }
void _dumpvars2() { attachObject(new VSystemTaskEnableStatement("$dumpvars", listOf(itemChild(0)))); }
void _systemscopetaskenable() { attachObject(new VScopeTaskStatement(nameOf(itemChild(0)))); }
void _dottedsystemscopetaskenable() {
  attachObject(new VDottedScopeTaskStatement(dottedNameParts(valueOf(itemChild(0)))));
}

// ---- Tasks and functions.

void _starttask() {
  const char* name = nameOf(actionRoot);
  if (!name || !checkNewName(name)) return;
  VTaskDecl* task = new VTaskDecl(name, currentScope);
  currentTask = task;
  currentScope->declare(task);
  currentScope = task;
}

void _taskstatement() {
  if (currentTask) currentTask->setStmt(objectCast<VStatement>(objectOf(actionRoot)));
}

// Back to the scope that held the task, whatever scope a repaired body may
// have left current.
void _endtask() {
  if (currentTask) currentScope = currentTask->getParent();
  currentTask = nullptr;
}

void _scalarfunction() { startFunction(FUNCTION_SCALAR, nameOf(actionRoot)); }
void _rangefunction() {
  startFunction(FUNCTION_RANGE, nameOf(chainChild(1)), objectCast<VRange>(objectOf(chainChild(0))));
}
void _integerfunction() { startFunction(FUNCTION_INTEGER, nameOf(actionRoot)); }
void _realfunction() { startFunction(FUNCTION_REAL, nameOf(actionRoot)); }
void _realtimefunction() { startFunction(FUNCTION_REALTIME, nameOf(actionRoot)); }

void _functionstatement() {
  if (currentFunction) currentFunction->setStmt(objectCast<VStatement>(objectOf(actionRoot)));
}

void _endfunction() {
  if (currentFunction) currentScope = currentFunction->getParent();
  currentFunction = nullptr;
}

}  // namespace tbl_act
