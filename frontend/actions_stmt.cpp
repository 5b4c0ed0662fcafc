// Grammar actions that build behaviour.
//   strength values
//   delays
//   tasks and functions

#include "frontend/action_support.h"
#include "tree/connections.h"
#include "tree/module_items.h"
#include "tree/statements.h"

namespace {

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
