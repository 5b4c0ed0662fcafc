// The event queue and the simulation's triggers.
//   time slots
//   queue operations
//   steps and runs
//   triggers
//   installation

#include "sim/event_queue.h"

#include <iostream>

#include "sim/triggers.h"
#include "tree/trigger.h"

int eventTraceOn = 0;
VEventQ* theEventQueue = nullptr;

// ---- Time slots.

void VTimeSlot::append(VEvent* event) {
  VEvent* last = events.previous;
  event->previous = last;
  event->next = &events;
  last->next = event;
  events.previous = event;
}

void VTimeSlot::prepend(VEvent* event) {
  VEvent* head = events.next;
  event->previous = &events;
  event->next = head;
  head->previous = event;
  events.next = event;
}

// ---- Queue operations.

VEventQ::VEventQ() = default;

VEventQ::~VEventQ() {
  // Events and statements belong to their owners and outlive the queue:
  // leave none of them pointing into freed slots or the list.
  for (VTimeSlot* s = first; s;) {
    while (!s->empty()) s->events.next->unlink();
    VTimeSlot* following = s->next;
    delete s;
    s = following;
  }
  for (VTimeSlot* s = freeSlots; s;) {
    VTimeSlot* following = s->next;
    delete s;
    s = following;
  }
  while (!endOfStep.empty()) endOfStep.sentinel->nextDeferred->unlink();
}

VTimeSlot* VEventQ::newSlot(int64_t slotTime, VTimeSlot* following, VEvent* event) {
  VTimeSlot* s = freeSlots;
  if (s)
    freeSlots = s->next;
  else
    s = new VTimeSlot;
  s->time = slotTime;
  s->next = following;
  s->append(event);
  return s;
}

void VEventQ::trace(const char* operation, VEvent* event) {
  std::cout << time << operation;
  event->print(std::cout);
  std::cout << '\n';
}

// An event is in at most one slot: one still queued elsewhere leaves it
// before it is queued again.
void VEventQ::add(VEvent* event) {
  if (!event) return;
  event->unlink();
  if (eventTraceOn) trace(" VEventQ::add ", event);
  if (first)
    first->append(event);
  else
    first = newSlot(time, nullptr, event);
}

void VEventQ::insert(VEvent* event) {
  if (!event) return;
  event->unlink();
  if (eventTraceOn) trace(" VEventQ::insert ", event);
  if (first)
    first->prepend(event);
  else
    first = newSlot(time, nullptr, event);
}

// Time never runs backwards: a negative delay counts as 0, so nothing is
// scheduled before the current time.
VTimeSlot* VEventQ::addDelayed(VEvent* event, int64_t delay) {
  if (!event) return nullptr;
  event->unlink();
  if (delay < 0) delay = 0;
  if (eventTraceOn) {
    std::cout << time << " VEventQ::add delay=" << delay << ' ';
    event->print(std::cout);
    std::cout << '\n';
  }
  const int64_t target = time > INT64_MAX - delay ? INT64_MAX : time + delay;
  VTimeSlot* before = nullptr;
  VTimeSlot* s = first;
  while (s && s->time < target) {
    before = s;
    s = s->next;
  }
  if (s && s->time == target) {
    s->append(event);
    return s;
  }
  VTimeSlot* made = newSlot(target, s, event);
  if (before)
    before->next = made;
  else
    first = made;
  return made;
}

void VEventQ::addEndOfStep(VSystemTaskEnableStatement* statement) { endOfStep.append(statement); }

// ---- Steps and runs.

void VEventQ::exec() {
  if (!first) {
    running = 0;
    return;
  }
  time = first->time;
  // The first slot is read again before every event: events queued into it
  // during the step run in the same step.
  while (running && first && !first->empty()) {
    VEvent* event = first->events.next;
    event->unlink();
    if (eventTraceOn) trace(" VEventQ::exec ", event);
    event->execute();
    ++executedEvents;
  }
  if (first && !first->empty()) return;
  if (VTimeSlot* done = first) {
    first = done->next;
    done->next = freeSlots;
    freeSlots = done;
  }
  endOfStep.runAll();
}

void VEventQ::run() {
  running = 1;
  interrupt = 0;
  while (running && !interrupt) exec();
  if (interrupt) {
    running = 0;
    std::cout << "PELLAR interrupt at time " << time << '\n';
    interrupt = 0;
  }
  std::cout.flush();
}

// ---- Triggers.

void VEventTrigger::print(std::ostream& os) {
  os << "VEventTrigger ";
  if (event) event->print(os);
}

void VEventTrigger::fire() {
  if (theEventQueue) theEventQueue->add(event);
}

void VAsyncTrigger::print(std::ostream& os) { os << "VAsyncTrigger"; }

void VAsyncTrigger::fire() {
  if (statement) statement->executeEvent();
}

// ---- Installation.

namespace {
VTrigger* newEventTrigger(VEvent* event) { return new VEventTrigger(event); }
}  // namespace

void installEventQueue(VEventQ* queue) {
  theEventQueue = queue;
  theEventScheduler = queue;
  makeEventTrigger = queue ? newEventTrigger : nullptr;
}

void queueForEndOfStep(VSystemTaskEnableStatement* statement) {
  if (theEventQueue) theEventQueue->queueForEndOfStep(statement);
}
