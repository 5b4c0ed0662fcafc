#ifndef TESSARY_SIM_TRIGGERS_H
#define TESSARY_SIM_TRIGGERS_H

// Triggers of the simulation engine: the ones that reach the event queue or
// a system task. Those that call only design objects are in tree/trigger.h.

#include "tree/trigger.h"

class VEvent;
class VSystemTaskEnableStatement;

// Moves its event to the end of the current slot, so an event woken twice in
// one slot runs once.
class VEventTrigger : public VEventTriggerBase {
 public:
  explicit VEventTrigger(VEvent* e) : VEventTriggerBase(e) {}
  void print(std::ostream& os) override;
  void fire() override;
};

// Hands a change to the event entry of a statement's system task ($monitor).
class VAsyncTrigger : public VTrigger {
 public:
  explicit VAsyncTrigger(VSystemTaskEnableStatement* s) : statement(s) {}
  void print(std::ostream& os) override;
  void fire() override;
  VSystemTaskEnableStatement* statement;
};

#endif
