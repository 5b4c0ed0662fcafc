// The event queue: slot order, first-in first-out within a slot, insert,
// delays, the free list of slots, the end-of-step list, $stop, event
// triggers, the event trace and the print texts of events and triggers.

#include <memory>

#include "sim/event_queue.h"
#include "sim/system_tasks.h"
#include "sim/triggers.h"
#include "tests/unit/tree_fixture.h"
#include "tree/system_task.h"

namespace {

// Logs "name@time" when it runs, then runs its action.
class LogEvent : public VEvent {
 public:
  // Both pointers are kept as given, so the name must outlive the event (the tests pass literals)
  // and the log must stay in place, as the fixture's member does.
  LogEvent(const char* n, std::vector<std::string>* l) : name(n), log(l) {}
  void print(std::ostream& os) override { os << "LogEvent " << name; }
  // The time comes from the installed queue, theEventQueue, so a queue must be installed before a
  // LogEvent runs. The entry is written before the action is called, so whatever the action causes
  // is logged behind it.
  void execute() override {
    log->push_back(std::string(name) + "@" + std::to_string(theEventQueue->time));
    if (action) action();
  }
  const char* name;
  std::vector<std::string>* log;
  std::function<void()> action;
};

// Logs its deferred calls into the same log as the events.
class LogTask : public VSystemTask {
 public:
  explicit LogTask(std::vector<std::string>* l) : log(l) {}
  // The prefixes tell the two entry points apart: "end:" marks a call from the end-of-step list,
  // "event:" one made by an asynchronous trigger.
  void executeDeferred(VSystemTaskEnableStatement* call) override {
    log->push_back(std::string("end:") + call->name);
    if (action) action(call);
  }
  void executeEvent(VSystemTaskEnableStatement* call) override { log->push_back(std::string("event:") + call->name); }
  std::vector<std::string>* log;
  std::function<void(VSystemTaskEnableStatement*)> action;
};

// The separator depends on the text so far, so the first entry gets no leading blank and an empty
// log gives an empty string.
std::string joined(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& s : log) text += (text.empty() ? "" : " ") + s;
  return text;
}

std::vector<int64_t> slotTimes(const VEventQ& q) {
  std::vector<int64_t> times;
  for (VTimeSlot* s = q.firstSlot(); s; s = s->next) times.push_back(s->time);
  return times;
}

}  // namespace

// The fixture owns the queue, the events and the log. The queue merely links the events, so one
// that has run can still be inspected or queued again.
class SimEventQueueTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    queue = std::make_unique<VEventQ>();
    installEventQueue(queue.get());
  }
  // The queue is uninstalled before it is destroyed, so that no global is left pointing at it. It
  // is destroyed here, ahead of the members, while the events it may still link to exist.
  void TearDown() override {
    // This flag is global and outlives the test; left on, it would add trace lines to the output
    // that later tests capture.
    eventTraceOn = 0;
    installEventQueue(nullptr);
    queue.reset();
    TreeTest::TearDown();
  }
  // The vector holds pointers, so the address returned stays valid when later calls make the
  // vector grow.
  LogEvent* event(const char* name) {
    events.push_back(std::make_unique<LogEvent>(name, &log));
    return events.back().get();
  }
  VSystemTaskEnableStatement* statement(const char* name, VSystemTask* task) {
    VSystemTaskEnableStatement* s = new VSystemTaskEnableStatement(name, nullptr);
    // Setting the task directly lets a LogTask, which is in no registry, stand behind any name.
    s->task = task;
    return s;
  }
  // Without the running flag exec() leaves its slot in place and this loop would not end. For the
  // same reason an event whose action clears the flag must not be run through this helper; those
  // tests call exec() or run() themselves.
  void runAll() {
    queue->running = 1;
    while (queue->firstSlot()) queue->exec();
  }

  std::unique_ptr<VEventQ> queue;
  std::vector<std::unique_ptr<LogEvent>> events;
  std::vector<std::string> log;
};

TEST_F(SimEventQueueTest, ExecOnAnEmptyQueueClearsTheRunningFlagAndKeepsTheTime) {
  queue->time = 7;
  queue->running = 1;
  queue->exec();
  EXPECT_EQ(queue->running, 0);
  EXPECT_EQ(queue->time, 7);
  EXPECT_EQ(queue->executedEvents, 0u);
}

TEST_F(SimEventQueueTest, SchedulingOrderAcrossSlots) {
  // Each row schedules from an idle queue at time 100, then runs it dry.
  struct Call {
    char how;  // a add, i insert, d addDelayed
    const char* name;
    // Read for 'd' calls alone; the other rows give 0 as a filler.
    int32_t delay;
  };
  // The slots are the times expected after scheduling and before the run; runs is the joined log
  // after it.
  struct {
    std::vector<Call> calls;
    std::vector<int64_t> slots;
    const char* runs;
  } cases[] = {
      {{{'a', "a", 0}, {'a', "b", 0}, {'i', "c", 0}}, {100}, "c@100 a@100 b@100"},
      // Equal targets share one slot, in call order.
      {{{'d', "a", 5}, {'d', "b", 5}}, {105}, "a@105 b@105"},
      // A target between two slots, and one before every slot.
      {{{'d', "a", 10}, {'d', "b", 30}, {'d', "c", 20}, {'d', "d", 5}},
       {105, 110, 120, 130},
       "d@105 a@110 c@120 b@130"},
      // add and insert use the first slot, even a future one.
      {{{'d', "a", 10}, {'a', "b", 0}, {'i', "c", 0}}, {110}, "c@110 a@110 b@110"},
      // A zero delay joins the slot of the current time behind what is there.
      {{{'a', "a", 0}, {'d', "b", 0}, {'d', "c", 3}}, {100, 103}, "a@100 b@100 c@103"},
      // Time never runs backwards, and counts past 32 bits.
      {{{'d', "a", -50}, {'d', "b", 2147483647}}, {100, 2147483747}, "a@100 b@2147483747"},
  };
  for (const auto& k : cases) {
    // The assignment destroys the queue that is still installed, so the new one is installed at
    // once, before anything is scheduled.
    queue = std::make_unique<VEventQ>();
    installEventQueue(queue.get());
    // Starting at 100 gives the negative delay room to show: 100 - 50 would be 50, but the event
    // lands in slot 100. The largest delay gives 100 + 2147483647 = 2147483747, which a signed
    // 32-bit time could not hold.
    queue->time = 100;
    log.clear();
    for (const Call& c : k.calls) {
      LogEvent* e = event(c.name);
      if (c.how == 'a') queue->add(e);
      if (c.how == 'i') queue->insert(e);
      if (c.how == 'd') queue->addDelayed(e, c.delay);
    }
    EXPECT_EQ(slotTimes(*queue), k.slots) << k.runs;
    runAll();
    EXPECT_EQ(joined(log), k.runs);
    // The queue is new for each row and each call queues its own event, so the count must equal
    // the number of calls.
    EXPECT_EQ(queue->executedEvents, k.calls.size());
  }
}

TEST_F(SimEventQueueTest, AddDelayedAnswersTheSlotItUsed) {
  VTimeSlot* five = queue->addDelayed(event("a"), 5);
  EXPECT_EQ(queue->addDelayed(event("b"), 5), five);
  VTimeSlot* two = queue->addDelayed(event("c"), 2);
  EXPECT_NE(two, five);
  // A slot holds the absolute time; it equals the delay here because the queue is still at time 0.
  EXPECT_EQ(two->time, 2);
  EXPECT_EQ(queue->firstSlot(), two);
}

TEST_F(SimEventQueueTest, EventsQueuedDuringAStepRunInThatStep) {
  LogEvent* a = event("a");
  LogEvent* b = event("b");
  LogEvent* c = event("c");
  LogEvent* d = event("d");
  LogEvent* later = event("later");
  // While a runs, b is waiting. add puts c behind b, insert puts d in front of b, and the delayed
  // event opens slot 1, so the step runs a, d, b, c.
  a->action = [&] {
    queue->add(c);
    queue->insert(d);
    queue->addDelayed(later, 1);
  };
  queue->add(a);
  queue->add(b);
  queue->running = 1;
  queue->exec();
  EXPECT_EQ(joined(log), "a@0 d@0 b@0 c@0");
  // One exec() handles one slot, including what was added to it meanwhile; the later slot is left
  // for the next call.
  EXPECT_EQ(slotTimes(*queue), std::vector<int64_t>{1});
  queue->exec();
  EXPECT_EQ(log.back(), "later@1");
}

TEST_F(SimEventQueueTest, DrainedSlotsAreRecycled) {
  queue->add(event("a"));
  // The address is noted while the slot is in use, to prove below that the same object goes to the
  // free list and comes back from it.
  VTimeSlot* used = queue->firstSlot();
  runAll();
  EXPECT_EQ(queue->firstSlot(), nullptr);
  EXPECT_EQ(queue->freeSlotList(), used);
  EXPECT_EQ(queue->addDelayed(event("b"), 4), used);
  EXPECT_EQ(queue->freeSlotList(), nullptr);
  // A recycled slot must take its new time; it last stood for time 0.
  EXPECT_EQ(used->time, 4);
}

TEST_F(SimEventQueueTest, UnlinkedEventsDoNotRunAndEmptySlotsStillAdvanceTime) {
  LogEvent* a = event("a");
  LogEvent* b = event("b");
  queue->addDelayed(a, 3);
  queue->addDelayed(b, 3);
  a->unlink();
  EXPECT_EQ(a->next, nullptr);
  a->unlink();  // harmless when not queued
  LogEvent* c = event("c");
  queue->addDelayed(c, 8);
  // The slot for time 8 is now empty but still in the queue, which is why the time ends at 8
  // though the last event ran at 3.
  c->unlink();
  runAll();
  EXPECT_EQ(joined(log), "b@3");
  EXPECT_EQ(queue->time, 8);
}

TEST_F(SimEventQueueTest, RequeuingAQueuedEventMovesIt) {
  LogEvent* a = event("a");
  // The event first stands alone in slot 5; add then puts b behind it in that slot, and adding a
  // again takes it out of the front and appends it. If it stayed linked in both places, the list
  // would be broken.
  queue->addDelayed(a, 5);
  queue->add(event("b"));
  queue->add(a);
  runAll();
  EXPECT_EQ(joined(log), "b@5 a@5");
}

TEST_F(SimEventQueueTest, ExecWithoutTheRunningFlagOnlyMovesTheTime) {
  queue->addDelayed(event("a"), 6);
  queue->running = 0;
  queue->exec();
  EXPECT_EQ(queue->time, 6);
  EXPECT_TRUE(log.empty());
  EXPECT_NE(queue->firstSlot(), nullptr);
}

TEST_F(SimEventQueueTest, EndOfStepStatementsRunAfterTheStepInTheirLastOrder) {
  LogTask task(&log);
  VSystemTaskEnableStatement* x = statement("x", &task);
  VSystemTaskEnableStatement* y = statement("y", &task);
  VSystemTaskEnableStatement* z = statement("z", &task);
  LogEvent* a = event("a");
  // The second request for x moves it behind y, which leaves y, x. When y runs, it appends z
  // behind x, so z is reached in the same pass.
  a->action = [&] {
    queue->queueForEndOfStep(x);
    queue->queueForEndOfStep(y);
    queue->queueForEndOfStep(x);  // once, at its last position
  };
  // Queued while the list runs: run in the same loop.
  task.action = [&](VSystemTaskEnableStatement* s) {
    if (s == y) queue->addEndOfStep(z);
  };
  queue->add(a);
  queue->add(event("b"));
  runAll();
  EXPECT_EQ(joined(log), "a@0 b@0 end:y end:x end:z");
  EXPECT_TRUE(queue->endOfStepEmpty());
}

TEST_F(SimEventQueueTest, EndOfStepStatementsWaitForACompletedStep) {
  LogTask task(&log);
  VSystemTaskEnableStatement* x = statement("x", &task);
  LogEvent* a = event("a");
  // Clearing the flag in the middle of a step makes exec() return with b still queued. The step is
  // not complete, so x has to wait until the second exec() has run b.
  a->action = [&] {
    queue->queueForEndOfStep(x);
    queue->running = 0;
  };
  queue->add(a);
  queue->add(event("b"));
  queue->running = 1;
  queue->exec();
  EXPECT_EQ(joined(log), "a@0");
  EXPECT_FALSE(queue->endOfStepEmpty());
  queue->running = 1;
  queue->exec();
  EXPECT_EQ(joined(log), "a@0 b@0 end:x");
}

TEST_F(SimEventQueueTest, StopEndsTheRunAfterItsStep) {
  VSystemTaskRegistry registry;
  VSystemTask* stop = registry.lookupTask("$stop");
  ASSERT_NE(stop, nullptr);
  VSystemTaskEnableStatement* call = statement("$stop", stop);
  LogEvent* a = event("a");
  // The task is executed from inside an event, as a statement would do it. It does not end the run
  // there: b, in the same slot, still runs, and the message comes after that.
  a->action = [&] { stop->execute(call); };
  queue->addDelayed(a, 10);
  queue->addDelayed(event("b"), 10);
  queue->addDelayed(event("c"), 20);
  const std::string out = captureStdout([&] { queue->run(); });
  EXPECT_EQ(out, "$stop at simulation time 10\n");
  EXPECT_EQ(joined(log), "a@10 b@10");
  EXPECT_EQ(queue->running, 0);
  EXPECT_EQ(slotTimes(*queue), std::vector<int64_t>{20});
  // The flag is 0 at this point, so run() must set it itself to go on with the slot at 20.
  queue->run();
  EXPECT_EQ(joined(log), "a@10 b@10 c@20");
  EXPECT_EQ(queue->firstSlot(), nullptr);
}

TEST_F(SimEventQueueTest, InterruptStopsARunBetweenSteps) {
  LogEvent* a = event("a");
  // The flag is looked at between steps: step 4 finishes, the event at 9 stays queued, and run()
  // clears the flag when it reports, so that the next run is not stopped by it.
  a->action = [&] { queue->interrupt = 1; };
  queue->addDelayed(a, 4);
  queue->addDelayed(event("b"), 9);
  const std::string out = captureStdout([&] { queue->run(); });
  EXPECT_EQ(out, "PELLAR interrupt at time 4\n");
  EXPECT_EQ(queue->interrupt, 0);
  EXPECT_EQ(queue->running, 0);
  EXPECT_EQ(joined(log), "a@4");
}

TEST_F(SimEventQueueTest, AnEventTriggerFiredTwiceInASlotRunsItOnce) {
  LogEvent* woken = event("woken");
  VTrigger* trigger = makeEventTrigger(woken);
  LogEvent* a = event("a");
  // The first fire queues woken behind a, b is added behind it, and the second fire moves woken
  // behind b. It therefore runs once, at its last position.
  a->action = [&] {
    trigger->fire();
    queue->add(event("b"));
    trigger->fire();
  };
  queue->add(a);
  runAll();
  EXPECT_EQ(joined(log), "a@0 b@0 woken@0");
  // The trigger was put on no trigger list, so the test has to delete it.
  delete trigger;
}

TEST_F(SimEventQueueTest, TheTreeSchedulesThroughTheInstalledQueue) {
  EXPECT_EQ(theEventScheduler, queue.get());
  // With the time at 3, the event with delay 2 must run at 5, and the inserted b must overtake a.
  queue->time = 3;
  EXPECT_EQ(simulationTime(), 3);
  addEvent(event("a"));
  insertEvent(event("b"));
  addDelayedEvent(event("c"), 2);
  runAll();
  EXPECT_EQ(joined(log), "b@3 a@3 c@5");
  installEventQueue(nullptr);
  EXPECT_EQ(theEventScheduler, nullptr);
  // Uninstalling clears the factory for event triggers too, so makeEventTrigger can be called only
  // while a queue is installed.
  EXPECT_EQ(makeEventTrigger, nullptr);
}

TEST_F(SimEventQueueTest, DestroyedQueueLeavesNoEventOrStatementLinkedToIt) {
  LogTask task(&log);
  VSystemTaskEnableStatement* x = statement("x", &task);
  LogEvent* a = event("a");
  queue->addDelayed(a, 1);
  queue->addEndOfStep(x);
  // The queue goes while an event and a statement are still linked into it. Both outlive it, so
  // links left in them would point into freed memory.
  queue.reset();
  EXPECT_EQ(a->next, nullptr);
  EXPECT_EQ(a->previous, nullptr);
  EXPECT_EQ(x->nextDeferred, nullptr);
  // The globals still hold the address of the destroyed queue. TearDown then repeats both steps,
  // with nothing left to destroy.
  installEventQueue(nullptr);
}

TEST_F(SimEventQueueTest, EventTraceLines) {
  LogEvent* a = event("a");
  queue->time = 12;
  eventTraceOn = 1;
  // The time in front of a line is the current one, not the target, so the event due at 15 is
  // traced at 12. A single exec() keeps its own run out of the expected text.
  const std::string out = captureStdout([&] {
    queue->add(a);
    queue->insert(event("b"));
    queue->addDelayed(event("c"), 3);
    queue->running = 1;
    queue->exec();
  });
  EXPECT_EQ(out,
            "12 VEventQ::add LogEvent a\n"
            "12 VEventQ::insert LogEvent b\n"
            "12 VEventQ::add delay=3 LogEvent c\n"
            "12 VEventQ::exec LogEvent b\n"
            "12 VEventQ::exec LogEvent a\n");
}

TEST_F(SimEventQueueTest, TraceSwitchTasksSetTheirFlags) {
  VSystemTaskRegistry registry;
  struct {
    const char* name;
    int* flag;
    int value;
  } cases[] = {
      {"$eventtraceon", &eventTraceOn, 1},
      {"$eventtraceoff", &eventTraceOn, 0},
      {"$traceon", &valueTraceOn, 1},
      {"$traceoff", &valueTraceOn, 0},
  };
  // Each flag is first set to the opposite value, so a task that does nothing fails. The "off" row
  // follows the "on" row of the same flag, which leaves both flags at 0.
  for (const auto& k : cases) {
    *k.flag = 1 - k.value;
    VSystemTask* t = registry.lookupTask(k.name);
    ASSERT_NE(t, nullptr) << k.name;
    t->execute(statement(k.name, t));
    EXPECT_EQ(*k.flag, k.value) << k.name;
  }
}

TEST_F(SimEventQueueTest, PrintTextsOfEventsAndTriggers) {
  TestStatement* body = new TestStatement("x = 1;");
  VThreadEvent thread;
  thread.statement = body;
  VThreadEvent caller;
  caller.statement = new TestStatement("y = 2;");
  VThreadEvent idle;
  TestItem* net = new TestItem(KIND_NET, "n");
  // The file and line appear in the text of VEvalEvent alone; VSetValueEvent prints just the name.
  net->nodeInfo->file = "top.v";
  net->nodeInfo->line = 7;
  VEvalEvent eval(net);
  VSetValueEvent update(net);
  LogTask task(&log);
  VSystemTaskEnableStatement* monitor = statement("$monitor", &task);
  VEvent base;
  VTrigger plain;
  VEventTrigger wake(&eval);
  VAsyncTrigger async(monitor);
  VEvalTrigger evalNow(net);
  VDataTrigger data(net);
  VReferenceTrigger reference(net);
  auto text = [](auto& printable) {
    std::ostringstream os;
    printable.print(os);
    return os.str();
  };
  EXPECT_EQ(text(base), "VEvent");
  EXPECT_EQ(text(thread), "VThreadEvent x = 1;");
  thread.continuation = &caller;
  EXPECT_EQ(text(thread), "VThreadEvent x = 1; return to VThreadEvent y = 2;");
  EXPECT_EQ(text(idle), "VThreadEvent ");
  EXPECT_EQ(text(eval), "VEvalEvent top.v:7 n");
  EXPECT_EQ(text(update), "VSetValueEvent n");
  EXPECT_EQ(text(plain), "VTrigger");
  EXPECT_EQ(text(wake), "VEventTrigger VEvalEvent top.v:7 n");
  EXPECT_EQ(text(async), "VAsyncTrigger");
  EXPECT_EQ(text(evalNow), "VEvalTrigger n");
  EXPECT_EQ(text(data), "VDataTrigger n");
  EXPECT_EQ(text(reference), "VReferenceTrigger n");
  // A chain of return events that closes on itself prints each event once.
  caller.continuation = &thread;
  EXPECT_EQ(text(thread), "VThreadEvent x = 1; return to VThreadEvent y = 2;");
  // The shortest cycle: the event returns to itself, so not even one "return to" may be printed.
  idle.continuation = &idle;
  EXPECT_EQ(text(idle), "VThreadEvent ");
}

TEST_F(SimEventQueueTest, TriggersReachTheirTargets) {
  TestItem* check = new TestItem(KIND_NET, "tc");
  // Counts the two notifications separately. Firing one trigger once and the other twice makes a
  // mix-up of the two calls show.
  struct CheckCounts : TestItem {
    using TestItem::TestItem;
    void dataChanged() override { ++data; }
    void referenceChanged() override { ++reference; }
    int data = 0;
    int reference = 0;
  };
  CheckCounts* timingCheck = new CheckCounts(KIND_NET, "tc");
  VDataTrigger(timingCheck).fire();
  VReferenceTrigger(timingCheck).fire();
  VReferenceTrigger(timingCheck).fire();
  EXPECT_EQ(timingCheck->data, 1);
  EXPECT_EQ(timingCheck->reference, 2);
  LogTask task(&log);
  // No queue is run in this test, so the log entry and the evaluation count below prove that these
  // triggers act inside fire() itself.
  VAsyncTrigger(statement("$monitor", &task)).fire();
  EXPECT_EQ(joined(log), "event:$monitor");
  VEvalTrigger(check).fire();
  EXPECT_EQ(check->evalCount, 1);
}
