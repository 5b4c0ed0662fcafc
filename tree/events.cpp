// Simulation events owned by design objects, the tree's triggers and the
// tree's view of the event queue.
//   events
//   triggers
//   queue seam

#include "tree/events.h"

#include "tree/statements.h"
#include "tree/system_task.h"
#include "tree/trigger.h"

VEventScheduler* theEventScheduler = nullptr;
VSystemTaskLookup* theSystemTasks = nullptr;
int valueTraceOn = 0;

// ---- Events.

void VEvent::unlink() {
  // The neighbours are joined to each other before the event's own links are cleared, since both
  // steps read those links. The null tests cover the ends of a slot, and a second call finds two
  // null links and changes nothing.
  if (next) next->previous = previous;
  if (previous) previous->next = next;
  next = previous = nullptr;
}

void VEvent::print(std::ostream& os) { os << "VEvent"; }

// A task that enables itself resumes its own thread: the chain of return
// events may close on itself, so the walk stops before an event it printed.
void VThreadEvent::print(std::ostream& os) {
  for (const VThreadEvent* e = this; e; e = e->continuation) {
    if (e != this) os << " return to ";
    os << "VThreadEvent ";
    if (e->statement) e->statement->printBriefOn(os);
    // Rescans the chain from its head to see whether the next event was already printed. For A
    // continuing in B and B in A, it prints A, then B, and returns because B's continuation is A.
    // The scan stops at e at the latest.
    for (const VThreadEvent* p = this;; p = p->continuation) {
      if (p == e->continuation) return;
      if (p == e) break;
    }
  }
}

void VThreadEvent::execute() {
  // Each interpret call answers the statement to run next, so a long thread loops here instead of
  // nesting calls; null ends the run.
  for (VStatement* s = statement; s;) s = s->interpret(this);
}

void VEvalEvent::print(std::ostream& os) {
  os << "VEvalEvent ";
  if (!object) return;
  os << object->fileName() << ':' << object->line() << ' ';
  object->printOn(os);
}

void VEvalEvent::execute() {
  if (object) object->eval();
}

void VSetValueEvent::print(std::ostream& os) {
  os << "VSetValueEvent ";
  if (object) object->printOn(os);
}

void VSetValueEvent::execute() {
  if (object) object->setValue();
}

void clearPendingThread(VThreadEvent* event) {
  if (!event) return;
  if (VStatement* s = event->statement) {
    // With the pointer cleared afterwards, a later execute of this event runs nothing, and
    // takePendingEvent passes it over as a waiting thread.
    s->incapacitate();
    event->statement = nullptr;
  }
  event->continuation = nullptr;
}

void takePendingEvent(VThreadEvent* event) {
  if (!event) return;
  VThreadEvent* waiting = event->continuation;
  // A waiting thread whose statement was cleared is not queued. The link is dropped in either
  // case, so a second call cannot queue the waiter again.
  if (waiting && waiting->statement) insertEvent(waiting);
  event->continuation = nullptr;
}

// ---- Triggers.

void VTrigger::print(std::ostream& os) { os << "VTrigger"; }

void VEvalTrigger::print(std::ostream& os) {
  os << "VEvalTrigger ";
  object->printOn(os);
}

void VDataTrigger::print(std::ostream& os) {
  os << "VDataTrigger ";
  timingCheck->printOn(os);
}

void VDataTrigger::fire() { timingCheck->dataChanged(); }

void VReferenceTrigger::print(std::ostream& os) {
  os << "VReferenceTrigger ";
  timingCheck->printOn(os);
}

void VReferenceTrigger::fire() { timingCheck->referenceChanged(); }

// ---- Queue seam.

int64_t simulationTime() { return theEventScheduler ? theEventScheduler->currentTime() : 0; }

void addEvent(VEvent* event) {
  if (theEventScheduler && event) theEventScheduler->add(event);
}

void insertEvent(VEvent* event) {
  if (theEventScheduler && event) theEventScheduler->insert(event);
}

void addDelayedEvent(VEvent* event, int64_t delay) {
  if (theEventScheduler && event) theEventScheduler->addDelayed(event, delay);
}
