#ifndef TESSARY_SIM_EVENT_QUEUE_H
#define TESSARY_SIM_EVENT_QUEUE_H

// The time-ordered scheduler of the simulation: events grouped in time
// slots of ascending time, run first in, first out within a slot, and after
// each slot the system-task statements queued for the end of the step.

#include <cstdint>

#include "tree/events.h"
#include "tree/statements.h"

class VTimeSlot {
 public:
  VTimeSlot() { events.next = events.previous = &events; }
  VTimeSlot(const VTimeSlot&) = delete;
  VTimeSlot& operator=(const VTimeSlot&) = delete;
  bool empty() const { return events.next == &events; }
  void append(VEvent* event);
  void prepend(VEvent* event);

  int64_t time = 0;
  VTimeSlot* next = nullptr;
  VEvent events;  // sentinel of the circular event list
};

class VEventQ : public VEventScheduler {
 public:
  VEventQ();
  ~VEventQ() override;
  VEventQ(const VEventQ&) = delete;
  VEventQ& operator=(const VEventQ&) = delete;

  int64_t currentTime() override { return time; }
  // Into the first slot, whatever its time; during a step that is the slot
  // being run.
  void add(VEvent* event) override;
  void insert(VEvent* event) override;
  VTimeSlot* addDelayed(VEvent* event, int64_t delay) override;
  // Queues a statement at the end of the end-of-step list; a statement
  // already there moves to the end, so it runs once.
  void addEndOfStep(VSystemTaskEnableStatement* statement);
  void queueForEndOfStep(VSystemTaskEnableStatement* statement) { addEndOfStep(statement); }

  // One time step: the earliest slot's events, then the end-of-step list.
  void exec();
  // Steps until the running flag is cleared (an empty queue or $stop).
  void run();

  VTimeSlot* firstSlot() const { return first; }
  VTimeSlot* freeSlotList() const { return freeSlots; }
  bool endOfStepEmpty() const { return endOfStep.empty(); }

  int64_t time = 0;
  int32_t running = 0;
  // Stops a run between steps; nothing in this system raises it.
  int32_t interrupt = 0;
  // Events run since the queue was made; 64 bits so long runs do not wrap.
  uint64_t executedEvents = 0;

 private:
  VTimeSlot* newSlot(int64_t slotTime, VTimeSlot* following, VEvent* event);
  void trace(const char* operation, VEvent* event);

  VTimeSlot* first = nullptr;
  VTimeSlot* freeSlots = nullptr;
  VDeferredList endOfStep;
};

// While set, every queue operation prints a trace line. Switched by
// $eventtraceon and $eventtraceoff.
extern int eventTraceOn;

// The design run's queue; null until one is installed.
extern VEventQ* theEventQueue;

// Makes the queue the one the simulation and the tree schedule on, with the
// tree's event-trigger maker; null uninstalls both.
void installEventQueue(VEventQ* queue);

// On the installed queue; nothing without one.
void queueForEndOfStep(VSystemTaskEnableStatement* statement);

#endif
