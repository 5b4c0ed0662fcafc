// The dump writer and the dump tasks.
//   dump trigger
//   dump writer
//   argument checks
//   task classes

#include "sim/dump_writer.h"

#include <iostream>
#include <sstream>

#include "driver/message_ids.h"
#include "driver/outputs.h"
#include "sim/event_queue.h"
#include "sim/memory_image.h"
#include "sim/system_tasks.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_list.h"
#include "tree/statements.h"
#include "tree/system_task.h"

VDumpManager* theDumpManager = nullptr;

// ---- Dump trigger.

VDumpTrigger::VDumpTrigger(VDesignObject* dumped) : variable(dumped) { variable->addTrigger(this); }

// The variable holds a pointer to this trigger, so it must still exist here, and the trigger must
// leave its list before the memory goes.
VDumpTrigger::~VDumpTrigger() { variable->removeTrigger(this); }

void VDumpTrigger::print(std::ostream& os) { os << "VDumpTrigger"; }

// Whichever variable changed, the work goes to the first $dumpvars statement, whose task queues it
// through executeEvent. Without a writer or a first statement the change is ignored.
void VDumpTrigger::fire() {
  VSystemTaskEnableStatement* first = theDumpManager ? theDumpManager->firstDumpStatement : nullptr;
  if (first && first->task) first->task->executeEvent(first);
}

// ---- Dump writer.

namespace {

// Other objects in a scope's list are passed over by addVariablesOf.
bool isDumpedKind(int kind) {
  switch (kind) {
    case KIND_TIME_VAR:
    case KIND_INTEGER_VAR:
    case KIND_REAL_VAR:
    case KIND_NAMED_EVENT:
    case KIND_NET:
    case KIND_REG_VAR:
    case KIND_INTEGER_ARRAY:
    case KIND_TIME_ARRAY:
    case KIND_REAL_ARRAY:
    case KIND_REG_MEMORY:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The file is opened through the stored fileName, so that member has to stay declared before
// output. A null name becomes an empty one.
VDumpManager::VDumpManager(const char* name) : fileName(name ? name : ""), output(VOutputFile::open(fileName.c_str())) {}

// The entries own their triggers through plain pointers, so these are deleted here, while the
// variables can still be told.
VDumpManager::~VDumpManager() {
  stopDumping();
  if (output) VOutputFile::close(output);
}

void VDumpManager::addVariablesOf(VDesignObject* scope) {
  VObjectList* objects = scope ? scope->getObjects() : nullptr;
  for (int i = 0; objects && i < objects->count; ++i) {
    VDesignObject* o = objects->items[i];
    // The insertion comes last, so the set holds accepted variables only. It fails for one already
    // there, which lets a second $dumpvars of the same scope add nothing.
    if (!o || !isDumpedKind(o->kind()) || !dumped.insert(o).second) continue;
    // While dumping is on, a late variable gets its trigger at once; otherwise startDumping
    // supplies it.
    entries.push_back({o, dumping ? new VDumpTrigger(o) : nullptr});
  }
}

// Entries that already have a trigger are left alone, so a repeated $dumpon does not make a
// variable fire twice.
void VDumpManager::startDumping() {
  dumping = 1;
  for (VDumpEntry& e : entries)
    if (!e.trigger) e.trigger = new VDumpTrigger(e.variable);
}

void VDumpManager::stopDumping() {
  dumping = 0;
  for (VDumpEntry& e : entries) {
    delete e.trigger;
    // The entry itself stays, so a later startDumping finds the same variables; the null tells it
    // to make a new trigger.
    e.trigger = nullptr;
  }
}

void VDumpManager::writeAll() {
  if (!output) return;
  // The declarations are gathered first and reach the file in a single write.
  std::ostringstream text;
  for (const VDumpEntry& e : entries) {
    e.variable->printOn(text);
    text << '\n';
  }
  const std::string written = text.str();
  output->write(written.data(), written.size());
}

void VDumpManager::flush() {
  if (output) output->flush();
}

// Has to run while the dumped variables still exist, since the destructor removes its triggers
// from them. Calling it without a writer does nothing.
void closeDumpWriter() {
  delete theDumpManager;
  theDumpManager = nullptr;
}

// ---- Argument checks.

namespace {

// Resolves the arguments, then wants exactly one that is there.
void checkOneArgument(VSystemTaskEnableStatement* call) {
  resolvePlain(call);
  checkArgumentCount(call, 1);
}

void printProgress(const char* line) {
  std::cout << line << '\n';
  std::cout.flush();
}

// The writer, made on the first use; a file that cannot be made is
// reported at the call that wanted it.
VDumpManager* createDumpWriter(const char* name, VSystemTaskEnableStatement* call) {
  // The writer is kept even when its file could not be opened. Later tasks then find one, a
  // further $dumpfile only warns, and writes and flushes do nothing.
  theDumpManager = new VDumpManager(name);
  // Naming the base class calls its own report, bypassing any override in the statement's class.
  if (!theDumpManager->output) call->VDesignObject::report(ERR_CANNOT_OPEN_FILE, name);
  return theDumpManager;
}

// ---- Task classes.

class VDumpfileTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override { checkOneArgument(call); }
  void execute(VSystemTaskEnableStatement* call) override {
    // The first name wins. A $dumpvars that ran earlier has already made the writer with the
    // default name, so $dumpfile comes too late and only warns.
    if (theDumpManager) {
      call->report(WARN_DUMP_ALREADY_SET, nullptr);
      return;
    }
    VObjectList* arguments = call->getExprs();
    const std::string name = fileNameArgument(arguments ? arguments->at(0) : nullptr);
    std::cout << "dumpFile called with filename=" << name << '\n';
    std::cout.flush();
    createDumpWriter(name.c_str(), call);
  }
};

class VDumplimitTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override {
    checkOneArgument(call);
    VObjectList* arguments = call->getExprs();
    // Runs after checkOneArgument has resolved the argument; the null tests cover a call whose
    // argument is absent.
    if (VDesignObject* limit = arguments ? arguments->at(0) : nullptr) limit->checkRValue();
  }
  // The limit is not applied: the file holds declarations only.
  void execute(VSystemTaskEnableStatement* call) override { printProgress("dumpLimit called"); }
};

class VDumpflushTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override { checkNoArguments(call); }
  void execute(VSystemTaskEnableStatement* call) override {
    printProgress("dumpFlush called");
    // Without a writer there is nothing to flush, and unlike the switch tasks this gives no
    // warning.
    if (theDumpManager) theDumpManager->flush();
  }
};

// $dumpall, $dumpoff and $dumpon want a writer.
class VDumpSwitchTask : public VSystemTask {
 public:
  VDumpSwitchTask(const char* n, VDumpTaskKind k) : VSystemTask(n), kind(k) {}
  void check(VSystemTaskEnableStatement* call) override { checkNoArguments(call); }
  void execute(VSystemTaskEnableStatement* call) override {
    if (!theDumpManager) {
      call->report(WARN_DUMPVAR_NOT_EXECUTED, nullptr);
      return;
    }
    switch (kind) {
      case DUMP_TASK_ALL:
        printProgress("dumpAll called");
        theDumpManager->writeAll();
        break;
      case DUMP_TASK_OFF:
        printProgress("dumpOff called");
        theDumpManager->stopDumping();
        break;
      case DUMP_TASK_ON:
        printProgress("dumpOn called");
        theDumpManager->startDumping();
        break;
      // Not reached through newDumpTask, which gives the other kinds their own classes.
      default:
        break;
    }
  }
  VDumpTaskKind kind;
};

// Levels first, then scopes or variables; the arguments are checked, not
// used: the variables of the call's scope are dumped.
class VDumpvarsTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override {
    VObjectList* arguments = call->getExprs();
    if (!arguments) return;
    VDesignObject* scope = call->getScope();
    for (int i = 0; i < arguments->count; ++i) {
      VDesignObject* a = arguments->items[i];
      if (!a) {
        call->report(ERR_EMPTY_TASK_ARG, nullptr);
        continue;
      }
      // Resolved first, because the tests below ask what the argument turned out to be.
      a->resolve(scope);
      // Only the first argument may be a level number. In $dumpvars(1, top) the 1 is accepted here
      // and top must be a reference; in $dumpvars(top, 1) the 1 is reported. The loop goes on
      // after a report, so each bad argument gets its own message.
      if (i == 0 && a->isConstant() && a->getType() == VALUE_WORD) continue;
      if (!a->isReference()) a->report(ERR_REF_NEEDED, nullptr);
    }
  }
  void execute(VSystemTaskEnableStatement* call) override {
    // A $dumpvars without an earlier $dumpfile makes the writer under this default name.
    VDumpManager* writer = theDumpManager ? theDumpManager : createDumpWriter("verilog.dump", call);
    const int64_t now = theEventQueue ? theEventQueue->time : 0;
    // The value -1 means that no $dumpvars has run yet, also when $dumpfile made the writer. If
    // the first runs at time 0, another at time 0 adds its scope, while one at time 10 adds
    // nothing and gets the two warnings.
    if (writer->firstDumpTime == -1) {
      writer->firstDumpTime = now;
      writer->firstDumpStatement = call;
    }
    if (now == writer->firstDumpTime) {
      writer->addVariablesOf(call->getScope());
    } else {
      call->report(WARN_DUMPVAR_IGNORED, nullptr);
      // Reported at the first statement, so both places are shown. It cannot be null here, as it
      // is set together with the time.
      writer->firstDumpStatement->report(WARN_DUMPVAR_PREV_EXECUTED, nullptr);
    }
    queueForEndOfStep(call);
  }
  // The end of a step in which a dumped variable changed: the file holds
  // declarations only, so nothing is written, and the variables and the
  // messages of the call stay as its execution left them.
  void executeDeferred(VSystemTaskEnableStatement* call) override {}
  // Reached from VDumpTrigger::fire when a dumped variable changes.
  void executeEvent(VSystemTaskEnableStatement* call) override { queueForEndOfStep(call); }
};

}  // namespace

// The switch names every kind and has no default. A kind added without a case would end up as a
// VDumpSwitchTask, which does nothing for kinds it does not know.
VSystemTask* newDumpTask(VDumpTaskKind kind, const char* name) {
  switch (kind) {
    case DUMP_TASK_FILE:
      return new VDumpfileTask(name);
    case DUMP_TASK_LIMIT:
      return new VDumplimitTask(name);
    case DUMP_TASK_FLUSH:
      return new VDumpflushTask(name);
    case DUMP_TASK_VARS:
      return new VDumpvarsTask(name);
    case DUMP_TASK_ALL:
    case DUMP_TASK_OFF:
    case DUMP_TASK_ON:
      break;
  }
  return new VDumpSwitchTask(name, kind);
}
