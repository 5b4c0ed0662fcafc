// The system-task registry and its task and function classes.
//   argument checks
//   task classes
//   listings of the simulation's state
//   function classes
//   user tasks and functions
//   registry

#include "sim/system_tasks.h"

#include <cstring>
#include <iostream>

#include "driver/message_ids.h"
#include "driver/string_hash.h"
#include "sim/dump_writer.h"
#include "sim/event_queue.h"
#include "sim/interactive.h"
#include "sim/memory_image.h"
#include "sim/output_tasks.h"
#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/events.h"
#include "tree/expressions.h"
#include "tree/logic_values.h"
#include "tree/object_list.h"
#include "tree/statements.h"
#include "tree/time_scale.h"
#include "tree/verilog_writer.h"

// Supplies the behaviour of the built-in system tasks and functions and the registry that owns
// them. The registry's constructor turns the rows of sim/system_tasks.def into objects through
// makeTask and makeFunction. Calls find these objects by name; check looks at the arguments
// beforehand, and execute or evaluate does the work at run time. Names served by user code get
// objects of their own, which find their cell in userTaskTable and enter the user's routine
// through callUserRoutine. One built-in object serves many calls, so what belongs to a call is
// read from the call and not kept in the object.
VSystemTaskRegistry* theSystemTaskRegistry = nullptr;
// While this is null, $finish prints its lines and simply returns, so the run is not ended by it.
void (*simulationFinishHook)() = nullptr;
void (*topLevelModulesHook)() = nullptr;

// ---- Argument checks shared by several classes. A call is a system-task
// enable or a system-function call; both answer their arguments and scope.

namespace {

// The previous flag is put back instead of cleared, so a resolution that is itself running under
// the flag still has it set after this argument.
void resolveWithCheckFlag(VDesignObject* argument, VDesignObject* scope) {
  const int previous = swapCheckFlag(1);
  argument->resolve(scope);
  swapCheckFlag(previous);
}

}  // namespace

// An omitted argument, as in "(a,,b)", is a null entry in the list and is skipped. A call written
// without parentheses may have no list at all.
void resolveArguments(VDesignObject* call) {
  VObjectList* arguments = call->getExprs();
  if (!arguments) return;
  VDesignObject* scope = call->getScope();
  for (int i = 0; i < arguments->count; ++i)
    if (VDesignObject* a = arguments->items[i]) resolveWithCheckFlag(a, scope);
}

// For arguments that should be bound without the extra checks that the flag turns on.
void resolvePlain(VDesignObject* call) {
  VObjectList* arguments = call->getExprs();
  if (!arguments) return;
  VDesignObject* scope = call->getScope();
  for (int i = 0; i < arguments->count; ++i)
    if (VDesignObject* a = arguments->items[i]) a->resolve(scope);
}

// The length of the list decides, not its contents: an empty entry counts as an argument here,
// unlike in checkArgumentCount.
void checkNoArguments(VDesignObject* call) {
  VObjectList* arguments = call->getExprs();
  if (arguments && arguments->count > 0) call->report(ERR_TOO_MANY_TASK_ARGS, nullptr);
}

namespace {

// An empty argument cannot carry a report: the call does.
void reportAt(VDesignObject* argument, VDesignObject* call, int number) {
  (argument ? argument : call)->report(number, nullptr);
}

}  // namespace

// Too few is judged by the entries that are filled, too many by the length of the list. With 2
// wanted, "(a,)" has one filled entry and is too few, while "(a,,b)" has two filled entries but
// length 3 and is too many, reported at b. At most one of the two messages is issued.
void checkArgumentCount(VDesignObject* call, int wanted) {
  VObjectList* arguments = call->getExprs();
  if (!arguments) {
    if (wanted > 0) call->report(ERR_TOO_FEW_TASK_ARGS, nullptr);
    return;
  }
  int present = 0;
  for (int i = 0; i < arguments->count; ++i)
    if (arguments->items[i]) ++present;
  if (present < wanted) {
    // The last entry is the nearest place to point at; when the list has no entries, or its last
    // one is empty, reportAt falls back to the call.
    reportAt(arguments->count ? arguments->items[arguments->count - 1] : nullptr, call, ERR_TOO_FEW_TASK_ARGS);
  } else if (arguments->count > wanted) {
    // The entry at index wanted is the first surplus one; the length test before makes the index
    // valid.
    reportAt(arguments->items[wanted], call, ERR_TOO_MANY_TASK_ARGS);
  }
}

// Run this after the arguments are resolved, as VUnimplementedFunction does, so that the names in
// them are already bound when their use as values is checked.
void checkRValues(VDesignObject* call) {
  VObjectList* arguments = call->getExprs();
  if (!arguments) return;
  for (int i = 0; i < arguments->count; ++i)
    if (VDesignObject* a = arguments->items[i]) a->checkRValue();
}

// The wrapper replaces the argument in the call's own list, so a second conversion of the same
// position would wrap the wrapper. An absent argument is left alone, which lets callers convert
// before they know that the count is right.
void convertToBytes(VObjectList* arguments, int position, int width) {
  VDesignObject* a = arguments ? arguments->at(position) : nullptr;
  if (a) arguments->set(position, convertExpr(a, VALUE_BYTES, width < 0 ? a->getWidth() : width));
}

namespace {

// ---- Task classes. Entries a class does not use stay empty; the output,
// dump, memory-image, scope and finish tasks run in the simulation, whose
// entries come with it.

enum TaskClass {
  TASK_MONITOR,
  TASK_MONITOR_SWITCH,
  TASK_DISPLAY,
  TASK_STROBE,
  TASK_WRITE,
  TASK_FCLOSE,
  TASK_HISTORY,
  TASK_STOP,
  TASK_FINISH,
  TASK_LIST,
  TASK_DUMP_VARIABLES,
  TASK_EVENT_TRACE,
  TASK_VALUE_TRACE,
  TASK_MEMORY_IMAGE,
  TASK_SHOW_SCOPES,
  TASK_SHOW_VARS,
  TASK_DUMPALL,
  TASK_DUMPFILE,
  TASK_DUMPFLUSH,
  TASK_DUMPLIMIT,
  TASK_DUMPOFF,
  TASK_DUMPON,
  TASK_DUMPVARS,
  TASK_PRINT_TIMESCALE,
  TASK_UNIMPLEMENTED,
};

enum FunctionClass {
  FUNCTION_TIME,
  FUNCTION_REALTIME,
  FUNCTION_STIME,
  FUNCTION_RANDOM,
  FUNCTION_FOPEN,
  FUNCTION_ACCEPTED,
  FUNCTION_UNIMPLEMENTED,
};

// Tasks whose only check is that they have no arguments.
class VNoArgumentTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override { checkNoArguments(call); }
};

// Tasks whose only check resolves their arguments.
class VResolvingTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override { resolveArguments(call); }
};

// Runs at the end of the step it was executed in, so the rest of the step
// still happens; the run then returns to the commands.
class VStopTask : public VResolvingTask {
 public:
  using VResolvingTask::VResolvingTask;
  // Queues the call instead of stopping here; the event queue comes back through executeDeferred.
  void execute(VSystemTaskEnableStatement* call) override { queueForEndOfStep(call); }
  void executeDeferred(VSystemTaskEnableStatement* call) override {
    if (!theEventQueue) return;
    // Only the flag is cleared: the queue and its time stay as they are. The time printed next is
    // the queue's raw count, not scaled to the call's scope as $finish does it.
    theEventQueue->running = 0;
    std::cout << "$stop at simulation time " << theEventQueue->time << '\n';
    std::cout.flush();
  }
};

// The time in the units of the call's scope, rounded to the nearest unit.
int64_t timeInUnitsOf(VDesignObject* scope) {
  // The queue counts in the design's finest precision. With a precision of 1 ps and a unit of 1 ns
  // the factor is 1000, so a time of 1499 gives (1499 + 500) / 1000 = 1 and 1500 gives 2. A factor
  // of 1 or less skips the division. Without a scope, unit and precision are the same.
  const int64_t now = theEventQueue ? theEventQueue->time : 0;
  const int64_t factor = timeScaleFactor(designFinestPrecision(), scope ? scope->getTimeUnit() : designFinestPrecision());
  return factor > 1 ? (now + factor / 2) / factor : now;
}

// Ends the run where it is called.
class VFinishTask : public VResolvingTask {
 public:
  using VResolvingTask::VResolvingTask;
  void execute(VSystemTaskEnableStatement* call) override {
    std::cout << 'L' << call->line() << " \"" << call->fileName() << "\": $finish at simulation time "
              << timeInUnitsOf(call->getScope()) << '\n';
    VObjectList* arguments = call->getExprs();
    if (arguments && arguments->count > 0)
      std::cout << "Data structure takes " << arenaTotal << " bytes of memory\n";
    // Flushed before the hook, which may not come back to this method in the usual way once it
    // ends the run.
    std::cout.flush();
    if (simulationFinishHook) simulationFinishHook();
  }
};

// ---- Listings of the simulation's state: the command history, the current
// scope as source text, its scopes and its variables, its time scale.

// A message of the run: it comes each time the call runs, although the call
// already carries an error's mark from an earlier run.
void reportEachRun(VDesignObject* at, int number) {
  // Sends out what the listing has printed so far before the message is issued, so the two keep
  // their order when they reach the same terminal.
  std::cout.flush();
  // A set mark would make the node look already reported; clearing it lets the message through on
  // this run as well.
  at->nodeInfo->reported = 0;
  at->report(number, nullptr);
}

class VHistoryTask : public VNoArgumentTask {
 public:
  using VNoArgumentTask::VNoArgumentTask;
  void execute(VSystemTaskEnableStatement* call) override {
    std::cout << "Command history:\n\n";
    // A reference to the live list, not a copy. The numbers shown start at 1, so entry 0 appears
    // as C1.
    const std::vector<VInteractiveCommand*>& history = commandHistory();
    for (size_t i = 0; i < history.size(); ++i) {
      std::cout << 'C' << i + 1;
      history[i]->printOn(std::cout);
      std::cout << '\n';
    }
    std::cout.flush();
  }
};

// Without a current scope there is nothing to list.
class VListTask : public VNoArgumentTask {
 public:
  using VNoArgumentTask::VNoArgumentTask;
  void execute(VSystemTaskEnableStatement* call) override {
    // Uses the scope selected in the interactive session, whereas $showvars and $showscopes use
    // the scope that the call itself stands in.
    if (VDesignObject* scope = interactiveScope()) scope->printOn(std::cout);
    std::cout.flush();
  }
};

// An argument that refers to no object prints nothing.
class VDumpVariablesTask : public VNoArgumentTask {
 public:
  using VNoArgumentTask::VNoArgumentTask;
  void execute(VSystemTaskEnableStatement* call) override {
    VObjectList* arguments = call->getExprs();
    for (int i = 0; arguments && i < arguments->count; ++i)
      if (VDesignObject* a = arguments->items[i]; a && a->isReference())
        if (VDesignObject* object = a->getObject()) object->dump(std::cout);
    std::cout.flush();
  }
};

// Gives an empty string for a missing object or name, since streaming a null character pointer is
// undefined behaviour.
const char* nameOf(VDesignObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}

class VShowScopesTask : public VNoArgumentTask {
 public:
  using VNoArgumentTask::VNoArgumentTask;
  void execute(VSystemTaskEnableStatement* call) override {
    VDesignObject* scope = call->getScope();
    std::cout << "Directory of scopes at current scope level:\n";
    VObjectList* objects = scope ? scope->getObjects() : nullptr;
    for (int i = 0; objects && i < objects->count; ++i) {
      VDesignObject* o = objects->items[i];
      // Other objects of the scope, such as variables and nets, are passed over; only instances
      // open a scope to list.
      if (!o || (o->kind() != KIND_MODULE_INSTANCE && o->kind() != KIND_GATE_INSTANCE)) continue;
      // The view name is preferred. A gate instance without one shows its gate name, and if
      // neither exists the parentheses stay empty.
      const char* definition = o->getViewName();
      if (!definition && o->kind() == KIND_GATE_INSTANCE) definition = o->getGateName();
      std::cout << "    module (" << (definition ? definition : "") << "), instance (" << nameOf(o) << ")\n";
    }
    std::cout << "\nCurrent scope is (" << nameOf(scope) << ")\n";
    std::cout.flush();
    // Comes after the flush, so that the hook's list of top-level modules follows this one even if
    // it writes by another route.
    if (topLevelModulesHook) topLevelModulesHook();
  }
};

// Also serves as the filter for $showvars: a null answer means that the object is not a variable
// to list, and printVariableLine then prints nothing. A new kind of variable stays invisible until
// it has a word here.
const char* variableKindWord(int kind) {
  switch (kind) {
    case KIND_PARAMETER:
      return "parameter";
    case KIND_TIME_VAR:
      return "time";
    case KIND_NAMED_EVENT:
      return "event";
    case KIND_INTEGER_VAR:
      return "integer";
    case KIND_REAL_VAR:
      return "real";
    case KIND_NET:
      return "net";
    case KIND_REG_VAR:
      return "reg";
    case KIND_SPECPARAM:
      return "errortype";
    default:
      return nullptr;
  }
}

// The object's value as it is now; a parameter keeps it in its value
// expression until it is evaluated.
void printCurrentValue(std::ostream& os, VDesignObject* object, VDesignObject* scope) {
  // Null when the object has no storage of its own yet, which is the normal state of a parameter
  // that was not evaluated.
  const void* value = object->getCurrentAddress();
  VValueType type = object->getValueType();
  int width = object->getWidth();
  if (!value && (object->kind() == KIND_PARAMETER || object->kind() == KIND_SPECPARAM)) {
    if (VDesignObject* rhs = object->getRhs()) {
      // Address, type and width have to change together: the printing routine reads the storage by
      // type and width, and those of the parameter need not match those of its expression.
      value = rhs->getAddress();
      type = rhs->getType();
      width = rhs->getWidth();
    }
  }
  // With no storage or no routine installed, nothing follows the " = " that the caller has
  // printed.
  if (value && printValueRoutine) printValueRoutine(os, value, VALUE_FORMAT_HEX, type, width, 0, scope);
}

// A reg r in module m comes out as "r (m) reg = " and its value. A parameter or specparam gets a
// second line that shows its source text, so that the expression can be read beside the value.
void printVariableLine(VDesignObject* object) {
  const int kind = object->kind();
  const char* word = variableKindWord(kind);
  if (!word) return;
  VDesignObject* scope = object->getParent();
  std::cout << nameOf(object) << " (" << nameOf(scope) << ") " << word;
  // A named event holds no value, so its line ends after the word.
  if (kind != KIND_NAMED_EVENT) {
    std::cout << " = ";
    printCurrentValue(std::cout, object, scope);
  }
  std::cout << '\n';
  if (kind == KIND_PARAMETER || kind == KIND_SPECPARAM) {
    std::cout << "     <- (" << nameOf(scope) << "): ";
    object->printOn(std::cout);
    std::cout << '\n';
  }
}

class VShowVarsTask : public VResolvingTask {
 public:
  using VResolvingTask::VResolvingTask;
  void execute(VSystemTaskEnableStatement* call) override {
    VObjectList* arguments = call->getExprs();
    // Filled entries are counted instead of taking the list's length, because empty parentheses
    // can leave a list with one empty entry.
    int given = 0;
    for (int i = 0; arguments && i < arguments->count; ++i)
      if (arguments->items[i]) ++given;
    // "$showvars()" names no variable either.
    if (given == 0) {
      std::cout << "Variables in the current scope\n";
      VDesignObject* scope = call->getScope();
      VObjectList* objects = scope ? scope->getObjects() : nullptr;
      for (int i = 0; objects && i < objects->count; ++i)
        if (VDesignObject* o = objects->items[i]) printVariableLine(o);
      std::cout.flush();
      return;
    }
    // The list cannot be null here, since at least one filled entry was counted in it.
    for (int i = 0; i < arguments->count; ++i) {
      VDesignObject* a = arguments->items[i];
      if (!a) continue;
      if (!a->isReference()) {
        // A constant or an expression names no variable. It is reported and the loop goes on, so
        // the remaining arguments are still listed.
        reportEachRun(a, ERR_REF_NEEDED);
        continue;
      }
      if (VDesignObject* object = a->getObject()) printVariableLine(object);
    }
    std::cout.flush();
  }
};

// The module whose timescale a scope takes: blocks, tasks and functions
// take their module's.
VDesignObject* moduleOf(VDesignObject* scope) {
  // The walk begins at the scope itself, so a module is its own answer. If no parent is a module,
  // the scope that was built for it gets a try, and the answer is null when that is no module
  // either.
  for (VDesignObject* s = scope; s; s = s->getParent())
    if (s->kind() == KIND_MODULE) return s;
  VDesignObject* built = scope ? scope->buildScope() : nullptr;
  return built && built->kind() == KIND_MODULE ? built : nullptr;
}

// A unit that no timescale directive reached runs in seconds.
const char* timeCodeText(int code) { return code >= 0 && code <= 15 ? timeUnitName(code) : "1s"; }

class VPrintTimescaleTask : public VResolvingTask {
 public:
  using VResolvingTask::VResolvingTask;
  void execute(VSystemTaskEnableStatement* call) override {
    VDesignObject* scope = call->getScope();
    VDesignObject* module = moduleOf(scope);
    // The -1 for a missing module lies outside the codes 0 to 15, so timeCodeText turns it into
    // "1s".
    const int timeUnit = module ? module->getTimeUnit() : -1;
    const int precision = module ? module->getTimePrecision() : -1;
    std::cout << "Time scale of (" << nameOf(scope) << ") is  " << timeCodeText(timeUnit) << " /  "
              << timeCodeText(precision) << '\n';
    std::cout.flush();
  }
};

// One class serves the on and the off task of a trace: the two objects point to the same flag and
// differ in the value they store. The flag is not owned and must outlive the registry; makeTask
// passes global variables.
class VTraceSwitchTask : public VNoArgumentTask {
 public:
  VTraceSwitchTask(const char* n, int* f, int v) : VNoArgumentTask(n), flag(f), value(v) {}
  void execute(VSystemTaskEnableStatement* call) override { *flag = value; }
  int* flag;
  int value;
};

class VUnimplementedTask : public VResolvingTask {
 public:
  using VResolvingTask::VResolvingTask;
  // The arguments have been resolved by the inherited check, so mistakes in them are still found
  // although the task does nothing.
  void execute(VSystemTaskEnableStatement* call) override { reportEachRun(call, ERR_UNIMPLMNTD_TSK); }
};

// What parameter means depends on the class: the radix for the output tasks, on or off for the
// monitor and trace switches, and a value handed on to the memory-image task. Classes that need
// neither parameter nor fileFlag ignore them. The caller owns the object.
VSystemTask* makeTask(TaskClass kind, const char* name, int parameter, int fileFlag) {
  switch (kind) {
    case TASK_MONITOR:
      return newMonitorTask(name, parameter, fileFlag);
    case TASK_MONITOR_SWITCH:
      return newMonitorSwitchTask(name, parameter);
    case TASK_DISPLAY:
      return newDisplayTask(name, parameter, fileFlag);
    case TASK_STROBE:
      return newStrobeTask(name, parameter, fileFlag);
    case TASK_WRITE:
      return newWriteTask(name, parameter, fileFlag);
    case TASK_FCLOSE:
      return newFcloseTask(name);
    case TASK_STOP:
      return new VStopTask(name);
    case TASK_EVENT_TRACE:
      return new VTraceSwitchTask(name, &eventTraceOn, parameter);
    case TASK_VALUE_TRACE:
      return new VTraceSwitchTask(name, &valueTraceOn, parameter);
    case TASK_MEMORY_IMAGE:
      return newMemoryImageTask(name, parameter);
    case TASK_DUMPALL:
      return newDumpTask(DUMP_TASK_ALL, name);
    case TASK_DUMPFILE:
      return newDumpTask(DUMP_TASK_FILE, name);
    case TASK_DUMPFLUSH:
      return newDumpTask(DUMP_TASK_FLUSH, name);
    case TASK_DUMPLIMIT:
      return newDumpTask(DUMP_TASK_LIMIT, name);
    case TASK_DUMPOFF:
      return newDumpTask(DUMP_TASK_OFF, name);
    case TASK_DUMPON:
      return newDumpTask(DUMP_TASK_ON, name);
    case TASK_DUMPVARS:
      return newDumpTask(DUMP_TASK_VARS, name);
    case TASK_HISTORY:
      return new VHistoryTask(name);
    case TASK_LIST:
      return new VListTask(name);
    case TASK_DUMP_VARIABLES:
      return new VDumpVariablesTask(name);
    case TASK_SHOW_SCOPES:
      return new VShowScopesTask(name);
    case TASK_SHOW_VARS:
      return new VShowVarsTask(name);
    case TASK_PRINT_TIMESCALE:
      return new VPrintTimescaleTask(name);
    case TASK_FINISH:
      return new VFinishTask(name);
    case TASK_UNIMPLEMENTED:
      return new VUnimplementedTask(name);
  }
  // Reached only with a kind outside the enumeration. The switch has no default, so a compiler
  // that checks switches can point out a new enumerator without a case.
  return new VSystemTask(name);
}

// ---- Function classes: the result width and value type are constants of
// the class, from which the call's result storage is sized.

class VBuiltinFunction : public VSystemFunction {
 public:
  // The type arrives as a plain int from the table row and is cast when asked for. The pair must
  // describe the storage that evaluate writes, because that storage is sized from it.
  VBuiltinFunction(const char* n, int width, int type) : VSystemFunction(n), width(width), type(type) {}
  int resultWidth() override { return width; }
  VValueType resultType() override { return static_cast<VValueType>(type); }
  int width;
  int type;
};

// $time and $stime: one byte per bit of the time in the scope's units.
class VTimeFunction : public VBuiltinFunction {
 public:
  using VBuiltinFunction::VBuiltinFunction;
  void check(VDesignObject* call) override { checkNoArguments(call); }
  void evaluate(VDesignObject* call, void* result) override {
    if (!result) return;
    // A real result keeps the fraction: with a factor of 1000, a time of 1500 gives 1.5 here,
    // where the integer path below rounds it to 2.
    if (type == VALUE_REAL) {
      const int64_t now = theEventQueue ? theEventQueue->time : 0;
      const VDesignObject* scope = call->getScope();
      const int64_t factor = timeScaleFactor(designFinestPrecision(),
                                             scope ? call->getScope()->getTimeUnit() : designFinestPrecision());
      *static_cast<double*>(result) = static_cast<double>(now) / static_cast<double>(factor);
      return;
    }
    const uint64_t t = static_cast<uint64_t>(timeInUnitsOf(call->getScope()));
    // For types other than real and bytes the result is left as it was.
    if (type != VALUE_BYTES) return;
    unsigned char* bits = static_cast<unsigned char*>(result);
    // The lowest bit goes to index 0. A width below 64 drops the upper bits of the time, a larger
    // one is filled with zeros; the test i < 64 must stay in front, since shifting a 64-bit value
    // by 64 or more is undefined.
    for (int i = 0; i < width; ++i) bits[i] = i < 64 && ((t >> i) & 1) ? LOGIC_1 : LOGIC_0;
  }
};

// A linear congruential generator from the seed 1, the upper bits of each
// step in 15 bits; arguments are not read.
class VRandomFunction : public VBuiltinFunction {
 public:
  using VBuiltinFunction::VBuiltinFunction;
  void evaluate(VDesignObject* call, void* result) override {
    // Unsigned arithmetic wraps at 32 bits, which is part of the generator. The first step gives
    // 214013 + 2531011 = 2745024, whose upper part is 41. The state moves on even without a result
    // to fill.
    state = state * 214013u + 2531011u;
    if (result) *static_cast<uint32_t*>(result) = (state >> 16) & 0x7FFFu;
  }
  // Belongs to the registered object, so calls bound to the same name draw from one sequence, and
  // a new registry starts it again.
  uint32_t state = 1;
};

class VUnimplementedFunction : public VBuiltinFunction {
 public:
  using VBuiltinFunction::VBuiltinFunction;
  void check(VDesignObject* call) override {
    resolveArguments(call);
    checkRValues(call);
  }
  // Writes nothing to the result; the call's storage keeps what it held.
  void evaluate(VDesignObject* call, void* result) override { reportEachRun(call, ERR_UNIMPLMNTD_FUNC); }
};

VSystemFunction* makeFunction(FunctionClass kind, const char* name, int width, int type) {
  switch (kind) {
    case FUNCTION_TIME:
    case FUNCTION_REALTIME:
    case FUNCTION_STIME:
      // The three kinds share a class; the width and type of their rows decide whether the result
      // is real or bytes, and how many.
      return new VTimeFunction(name, width, type);
    case FUNCTION_FOPEN:
      return newFopenFunction(name, width, type);
    case FUNCTION_UNIMPLEMENTED:
      return new VUnimplementedFunction(name, width, type);
    case FUNCTION_RANDOM:
      return new VRandomFunction(name, width, type);
    case FUNCTION_ACCEPTED:
      // Needs no behaviour of its own: the plain object gives the call a known result width and
      // type, and the rest is inherited.
      break;
  }
  return new VBuiltinFunction(name, width, type);
}

// ---- User tasks and functions.

VUserTaskCell noUserTasks[1] = {};

// Answers 0 when the cell or the routine is missing, so table entries may leave routines out. Call
// and result are published first because the routine receives just the cell's data and a reason.
// They are not put back afterwards: after a nested call they still describe the inner one.
int callUserRoutine(VUserTaskCell* cell, VUserTaskRoutine routine, int reason, VDesignObject* call, void* result) {
  if (!cell || !routine) return 0;
  userRoutineCall = call;
  userRoutineResult = result;
  return routine(cell->data, reason);
}

}  // namespace

VUserTaskCell* userTaskTable = noUserTasks;
VDesignObject* userRoutineCall = nullptr;
void* userRoutineResult = nullptr;

VUserTaskCell* findUserTaskCell(const char* name) {
  VUserTaskCell* found = nullptr;
  if (!name || !userTaskTable) return nullptr;
  // The walk relies on an entry of type 0 at the end. It does not stop at a match, so of two
  // entries with the same name the later one wins.
  for (VUserTaskCell* cell = userTaskTable; cell->type != 0; ++cell)
    if (cell->tfname && strcmp(cell->tfname, name) == 0) found = cell;
  return found;
}

void finishUserTasks() {
  if (!userTaskTable) return;
  // Goes by the table and not by the calls, so an entry that was never called gets its finish
  // callback too. There is no call to publish, and the routine finds null there.
  for (VUserTaskCell* cell = userTaskTable; cell->type != 0; ++cell)
    callUserRoutine(cell, cell->misctf, USER_REASON_FINISH, nullptr, nullptr);
}

void VUserSystemTask::check(VSystemTaskEnableStatement* call) {
  // Looked up afresh at each check, so the entry follows the table in force at that time. If the
  // name is missing, the entry becomes null and the warning is issued.
  entry = findUserTaskCell(name);
  if (!entry) {
    call->report(WARN_UNDEF_PLI_TASK, nullptr);
    return;
  }
  callUserRoutine(entry, entry->checktf, USER_REASON_CHECK, call, nullptr);
}

// Resolution binds user tasks without checking them, so the entry may still
// have to be found here.
void VUserSystemTask::execute(VSystemTaskEnableStatement* call) {
  if (!entry) entry = findUserTaskCell(name);
  if (entry) callUserRoutine(entry, entry->calltf, USER_REASON_CALL, call, nullptr);
}

// Uses the entry's misctf routine, the same one that finishUserTasks calls; the reason code tells
// the two apart.
void VUserSystemTask::executeDeferred(VSystemTaskEnableStatement* call) {
  if (!entry) entry = findUserTaskCell(name);
  if (entry) callUserRoutine(entry, entry->misctf, USER_REASON_MISC, call, nullptr);
}

// A change event looks the same to the user's routine as the end of a step: both arrive with the
// reason USER_REASON_MISC.
void VUserSystemTask::executeEvent(VSystemTaskEnableStatement* call) { executeDeferred(call); }

void VUserSystemFunction::check(VDesignObject* call) {
  entry = findUserTaskCell(name);
  if (!entry) {
    call->report(WARN_UNDEF_PLI_FUNC, nullptr);
    return;
  }
  callUserRoutine(entry, entry->checktf, USER_REASON_CHECK, call, nullptr);
}

void VUserSystemFunction::evaluate(VDesignObject* call, void* result) {
  if (!entry) entry = findUserTaskCell(name);
  // The routine's own return value is dropped; a result reaches the call only through the storage
  // published in userRoutineResult.
  if (entry) callUserRoutine(entry, entry->calltf, USER_REASON_CALL, call, result);
}

// ---- Registry.

VSystemTaskRegistry::VSystemTaskRegistry() : tasks(new VStringHashTable(7)), functions(new VStringHashTable(7)) {
// Each row of the included table becomes one statement of the constructor's body. The hash tables
// are made in the initialiser list, so they exist before the first row is registered.
#define SYSTEM_TASK(name, kind, parameter, fileFlag) registerTask(makeTask(kind, name, parameter, fileFlag));
#define SYSTEM_FUNCTION(name, kind, width, type) registerFunction(makeFunction(kind, name, width, type));
#include "sim/system_tasks.def"
#undef SYSTEM_TASK
#undef SYSTEM_FUNCTION
}

VSystemTaskRegistry::~VSystemTaskRegistry() {
  // The objects go first and the tables after them, since the walks read the tables. User objects
  // are not in the tables and are deleted from their own vectors.
  VStringHashIterator taskWalk(tasks);
  while (taskWalk.hasMore()) delete static_cast<VSystemTask*>(taskWalk.next());
  VStringHashIterator functionWalk(functions);
  while (functionWalk.hasMore()) delete static_cast<VSystemFunction*>(functionWalk.next());
  for (VSystemTask* t : userTasks) delete t;
  for (VSystemFunction* f : userFunctions) delete f;
  delete tasks;
  delete functions;
}

// The name is the key of the table, so an object without one cannot be entered.
void VSystemTaskRegistry::registerTask(VSystemTask* task) {
  if (task && task->name) tasks->insert(task->name, task);
}

void VSystemTaskRegistry::registerFunction(VSystemFunction* function) {
  if (function && function->name) functions->insert(function->name, function);
}

VSystemTask* VSystemTaskRegistry::lookupTask(const char* name) {
  return name ? static_cast<VSystemTask*>(tasks->lookup(name)) : nullptr;
}

VSystemFunction* VSystemTaskRegistry::lookupFunction(const char* name) {
  return name ? static_cast<VSystemFunction*>(functions->lookup(name)) : nullptr;
}

// Makes a new object at each request and does not enter it in the table, so lookupTask will not
// find it. The registry keeps ownership; the pointer is valid as long as the registry.
VSystemTask* VSystemTaskRegistry::newUserTask(const char* name) {
  userTasks.push_back(new VUserSystemTask(name));
  return userTasks.back();
}

VSystemFunction* VSystemTaskRegistry::newUserFunction(const char* name) {
  userFunctions.push_back(new VUserSystemFunction(name));
  return userFunctions.back();
}

VSystemTaskRegistry* createSystemTaskRegistry() {
  // The old registry goes before the new one is made, so task and function pointers taken from the
  // old one must no longer be used.
  deleteSystemTaskRegistry();
  theSystemTaskRegistry = new VSystemTaskRegistry;
  theSystemTasks = theSystemTaskRegistry;
  return theSystemTaskRegistry;
}

void deleteSystemTaskRegistry() {
  // The lookup pointer is cleared only if it still refers to this registry; another lookup
  // installed in the meantime stays. This comes before the delete so that resolution is not left
  // with a dangling pointer. With no registry present the whole function has no effect.
  if (theSystemTasks == theSystemTaskRegistry) theSystemTasks = nullptr;
  delete theSystemTaskRegistry;
  theSystemTaskRegistry = nullptr;
}
