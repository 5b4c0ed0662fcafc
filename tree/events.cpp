// Simulation events owned by design objects and the tree's view of the
// event queue.

#include "tree/events.h"

#include "tree/statements.h"

VEventScheduler* theEventScheduler = nullptr;
int valueTraceOn = 0;

void VEvent::unlink() {
  if (next) next->previous = previous;
  if (previous) previous->next = next;
  next = previous = nullptr;
}

void VThreadEvent::execute() {
  for (VStatement* s = statement; s;) s = s->interpret(this);
}

void VEvalEvent::execute() {
  if (object) object->eval();
}

void VSetValueEvent::execute() {
  if (object) object->setValue();
}

void clearPendingThread(VThreadEvent* event) {
  if (!event) return;
  if (VStatement* s = event->statement) {
    s->incapacitate();
    event->statement = nullptr;
  }
  event->continuation = nullptr;
}

void takePendingEvent(VThreadEvent* event) {
  if (!event) return;
  VThreadEvent* waiting = event->continuation;
  if (waiting && waiting->statement) insertEvent(waiting);
  event->continuation = nullptr;
}

int32_t simulationTime() { return theEventScheduler ? theEventScheduler->currentTime() : 0; }

void insertEvent(VEvent* event) {
  if (theEventScheduler && event) theEventScheduler->insert(event);
}

void addDelayedEvent(VEvent* event, int32_t delay) {
  if (theEventScheduler && event) theEventScheduler->addDelayed(event, delay);
}
