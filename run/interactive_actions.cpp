// Grammar actions of the interactive commands: a statement is compiled and
// started at once; "." runs the queue, ";" runs one time step.

#include "driver/message_ids.h"
#include "driver/options.h"
#include "frontend/action_framework.h"
#include "frontend/action_support.h"
#include "run/design_run.h"
#include "sim/interactive.h"
#include "tree/statements.h"

namespace {

// $scope may have moved the scope while the command or the queue ran: the
// next command is read in the new one.
void followInteractiveScope() {
  if (VDesignObject* scope = interactiveScope()) currentScope = scope;
}

}  // namespace

namespace tbl_act {

void _interactivecommand() {
  if (theOptions && theOptions->compileOnly) return;
  if (!currentScope) {
    reportOutsideModule("Interactive command");
    return;
  }
  VStatement* statement = objectCast<VStatement>(objectOf(itemChild(0)));
  if (!statement || !prepareInteractiveStatement(statement, currentScope)) return;
  startInteractiveCommand(statement);
  followInteractiveScope();
}

void _startsimulation() {
  if (theDesignRun) theDesignRun->runSimulation();
  followInteractiveScope();
}

void _stepsimulation() {
  if (theDesignRun) theDesignRun->stepSimulation();
  followInteractiveScope();
}

}  // namespace tbl_act
