// The resolution pass over system-task enables and system-function calls:
// their arguments resolved, where a whole array may be named, and the call
// bound to the object of the system-task registry that runs it.
//   system-task enables
//   system-function calls

#include "tree/references.h"
#include "tree/statements.h"
#include "tree/system_task.h"

// ---- System-task enables.

void VSystemTaskEnableStatement::resolve(VDesignObject* scopeArg) {
  taskScope = scopeArg;
  bool first = true;
  for (int i = 0; arguments && i < arguments->count; ++i) {
    VDesignObject* argument = arguments->items[i];
    if (!argument) continue;
    const int previous = swapCheckFlag(1);
    argument->resolve(scopeArg);
    swapCheckFlag(previous);
    if (first) setLocation(argument);
    first = false;
  }
  if (!theSystemTasks || !name) return;
  task = theSystemTasks->lookupTask(name);
  if (task)
    task->check(this);
  else
    task = theSystemTasks->newUserTask(name);
}

// ---- System-function calls.

void VSysFunctionCall::resolve(VDesignObject* scopeArg) {
  callScope = scopeArg;
  if (arguments) {
    const int previous = swapCheckFlag(1);
    arguments->resolveAll(scopeArg);
    arguments->checkAllRValues();
    swapCheckFlag(previous);
  }
  if (theSystemTasks && name) {
    function = theSystemTasks->lookupFunction(name);
    if (function)
      function->check(this);
    else
      function = theSystemTasks->newUserFunction(name);
  }
  // Without a registry the call reads as an unknown function does.
  setResult(function ? function->resultType() : VALUE_WORD, function ? function->resultWidth() : 32);
}

void VSysFunctionCall::checkRValue() {
  if (!arguments) return;
  const int previous = swapCheckFlag(1);
  arguments->checkAllRValues();
  swapCheckFlag(previous);
}
