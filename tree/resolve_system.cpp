// The resolution pass over system-task enables and system-function calls:
// their arguments resolved, where a whole array may be named, and the call
// bound to the object of the system-task registry that runs it.
//   system-task enables
//   system-function calls

#include "driver/message_ids.h"
#include "tree/checks.h"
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
  const int fileFlag = displayFormatFileFlag(name);
  if (fileFlag >= 0) checkDisplayFormat(arguments, this, fileFlag);
  if (!theSystemTasks || !name) return;
  task = theSystemTasks->lookupTask(name);
  if (task) {
    task->check(this);
    return;
  }
  task = theSystemTasks->newUserTask(name);
  if (!isPliTaskListed(name)) report(WARN_UNDEF_PLI_TASK, nullptr);
}

// ---- System-function calls.

void VSysFunctionCall::resolve(VDesignObject* scopeArg) {
  callScope = scopeArg;
  if (arguments) {
    const int previous = swapCheckFlag(1);
    arguments->resolveAll(scopeArg);
    arguments->checkAllRValues();
    swapCheckFlag(previous);
    // $f() is a list of one empty argument.
    if (arguments->count == 0 || (arguments->count == 1 && !arguments->items[0]))
      report(ERR_FUNC_WITHOUT_INPS, nullptr);
  }
  if (theSystemTasks && name) {
    function = theSystemTasks->lookupFunction(name);
    if (function) {
      function->check(this);
    } else {
      function = theSystemTasks->newUserFunction(name);
      if (!isPliFunctionListed(name)) report(WARN_UNDEF_PLI_FUNC, nullptr);
    }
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
