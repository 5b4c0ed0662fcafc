// Interactive commands and their history.

#include "sim/interactive.h"

#include "driver/message_manager.h"
#include "sim/event_queue.h"
#include "tree/events.h"
#include "tree/statements.h"

// The end marker follows the statement, so a thread that runs off the statement reaches it and,
// through the installed hook, release(). With a null statement the thread starts at the marker.
VInteractiveCommand::VInteractiveCommand(VStatement* s) : thread(new VThreadEvent), statement(s) {
  VCommandEndStatement* end = new VCommandEndStatement(this);
  if (statement) statement->setNextStmt(end);
  thread->statement = statement ? statement : end;
}

void VInteractiveCommand::execute() {
  if (thread) thread->execute();
}

// The thread is deleted by its own last statement: nothing touches it after
// the end marker returns.
void VInteractiveCommand::release() {
  if (!thread) return;
  // A thread still queued has to leave its slot first, or the slot would point at freed memory.
  thread->unlink();
  delete thread;
  thread = nullptr;
}

void VInteractiveCommand::printOn(std::ostream& os) {
  os << (thread ? '*' : ' ') << ' ';
  if (statement) statement->printOn(os);
}

std::vector<VInteractiveCommand*>& commandHistory() {
  static std::vector<VInteractiveCommand*> history;
  return history;
}

bool prepareInteractiveStatement(VStatement* statement, VDesignObject* scope) {
  if (!statement) return false;
  const int before = theMessageManager ? theMessageManager->errorCount() : 0;
  // Compared with the count at the start: 3 errors before and 3 after pass, 4 after fail.
  auto ownErrors = [before] { return theMessageManager && theMessageManager->errorCount() != before; };
  statement->resolve(scope);
  if (ownErrors()) return false;
  statement->link(scope);
  statement->compile();
  return !ownErrors();
}

VInteractiveCommand* startInteractiveCommand(VStatement* statement) {
  VInteractiveCommand* command = new VInteractiveCommand(statement);
  commandHistory().push_back(command);
  command->execute();
  return command;
}

void stepSimulation(VEventQ* queue) {
  if (!queue) return;
  // exec() runs events only while this flag is set, and a finished run leaves it cleared.
  queue->running = 1;
  queue->exec();
}

bool runQueue(VEventQ* queue) {
  if (!queue) return true;
  queue->run();
  // Both $stop and an empty queue clear the running flag, so the slot list has to tell them apart.
  return queue->firstSlot() == nullptr;
}

namespace {

void endCommand(VInteractiveCommand* command) { command->release(); }

}  // namespace

void installInteractiveCommands() { commandEndHook = endCommand; }
