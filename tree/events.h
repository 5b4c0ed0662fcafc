#ifndef TESSARY_TREE_EVENTS_H
#define TESSARY_TREE_EVENTS_H

// Simulation events that design objects own or hand to the event queue, and
// the few queue operations the tree asks for. The simulation engine installs
// its queue behind VEventScheduler.

#include <cstdint>
#include <ostream>

class VDesignObject;
class VStatement;
class VTimeSlot;

class VEvent {
 public:
  virtual ~VEvent() = default;
  // One line describing the event, for the event trace.
  virtual void print(std::ostream& os);
  virtual void execute() {}
  // Takes the event out of the time slot it is in; harmless when not queued.
  void unlink();

  VEvent* previous = nullptr;
  VEvent* next = nullptr;
};

// Runs a thread of statements from where it stands.
class VThreadEvent : public VEvent {
 public:
  void print(std::ostream& os) override;
  void execute() override;

  VStatement* statement = nullptr;       // where to continue
  VThreadEvent* continuation = nullptr;  // resumed when this thread returns
};

class VEvalEvent : public VEvent {
 public:
  explicit VEvalEvent(VDesignObject* o = nullptr) : object(o) {}
  void print(std::ostream& os) override;
  void execute() override;
  VDesignObject* object;
};

class VSetValueEvent : public VEvent {
 public:
  explicit VSetValueEvent(VDesignObject* o = nullptr) : object(o) {}
  void print(std::ostream& os) override;
  void execute() override;
  VDesignObject* object;
};

// Stops what the thread would run next and forgets whom it would resume.
void clearPendingThread(VThreadEvent* event);
// Resumes the thread waiting on this one, if any, at the front of the slot.
void takePendingEvent(VThreadEvent* event);

class VEventScheduler {
 public:
  virtual ~VEventScheduler() = default;
  // Simulation time counts 64 bits: a long run does not wrap.
  virtual int64_t currentTime() = 0;
  // At the end of the current time slot.
  virtual void add(VEvent* event) = 0;
  // At the front of the current time slot, so it runs next.
  virtual void insert(VEvent* event) = 0;
  // In the slot at current time + delay; answers that slot.
  virtual VTimeSlot* addDelayed(VEvent* event, int64_t delay) = 0;
};

// The design run's event queue; null until the simulation engine installs
// one, and then time stands at 0 and scheduled events are dropped.
extern VEventScheduler* theEventScheduler;

int64_t simulationTime();
void addEvent(VEvent* event);
void insertEvent(VEvent* event);
void addDelayedEvent(VEvent* event, int64_t delay);

// Switched by the simulation's trace tasks; while set, every value update of
// a module item prints a trace line.
extern int valueTraceOn;

#endif
