#ifndef TESSARY_SIM_INTERACTIVE_H
#define TESSARY_SIM_INTERACTIVE_H

// Interactive commands: the statements typed after InteractiveMode, each run
// on a thread of its own, the history that numbers them, and the two ways of
// running the queue between commands.

#include <ostream>
#include <vector>

class VDesignObject;
class VEventQ;
class VStatement;
class VThreadEvent;

class VInteractiveCommand {
 public:
  // Links an end marker behind the statement and makes the thread that
  // runs it.
  explicit VInteractiveCommand(VStatement* statement);
  VInteractiveCommand(const VInteractiveCommand&) = delete;
  VInteractiveCommand& operator=(const VInteractiveCommand&) = delete;

  // Runs the thread at once, until the statement finishes or waits.
  void execute();
  // The thread reached the end marker: the command has finished.
  void release();
  // "*" while the command runs, a blank once it has finished, then a blank
  // and the statement.
  void printOn(std::ostream& os);

  VThreadEvent* thread;
  VStatement* statement;
};

// Every accepted command in order; numbered from 1. Grows as needed.
std::vector<VInteractiveCommand*>& commandHistory();

// Resolves, links and compiles a command's statement in the scope. Answers
// false, reporting nothing more, when those passes reported errors of the
// statement's own (errors reported before do not count).
bool prepareInteractiveStatement(VStatement* statement, VDesignObject* scope);

// Makes the command, records it and runs it.
VInteractiveCommand* startInteractiveCommand(VStatement* statement);

// One time step with the running flag set.
void stepSimulation(VEventQ* queue);

// Runs the queue until it empties or $stop ends a step; answers whether the
// queue is empty.
bool runQueue(VEventQ* queue);

// Installs the end-of-command hook of the tree.
void installInteractiveCommands();

#endif
