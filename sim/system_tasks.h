#ifndef TESSARY_SIM_SYSTEM_TASKS_H
#define TESSARY_SIM_SYSTEM_TASKS_H

// The system-task registry: one object per built-in system task and system
// function, found by exact name when calls are resolved, and the objects for
// user (PLI) tasks and functions that the build's user-task table serves.

#include <cstdint>
#include <vector>

#include "tree/system_task.h"

class VObjectList;
class VStringHashTable;
class VSystemTaskEnableStatement;

class VSystemTaskRegistry : public VSystemTaskLookup {
 public:
  VSystemTaskRegistry();
  ~VSystemTaskRegistry() override;
  VSystemTaskRegistry(const VSystemTaskRegistry&) = delete;
  VSystemTaskRegistry& operator=(const VSystemTaskRegistry&) = delete;

  // The registry owns what is registered and deletes it with itself.
  void registerTask(VSystemTask* task);
  void registerFunction(VSystemFunction* function);
  VSystemTask* lookupTask(const char* name) override;
  VSystemFunction* lookupFunction(const char* name) override;
  VSystemTask* newUserTask(const char* name) override;
  VSystemFunction* newUserFunction(const char* name) override;

  const VStringHashTable* taskTable() const { return tasks; }
  const VStringHashTable* functionTable() const { return functions; }

  // The $monitor call in force, or null.
  VSystemTaskEnableStatement* activeMonitor = nullptr;

 private:
  VStringHashTable* tasks;
  VStringHashTable* functions;
  std::vector<VSystemTask*> userTasks;
  std::vector<VSystemFunction*> userFunctions;
};

extern VSystemTaskRegistry* theSystemTaskRegistry;

// Argument checks shared by the task and function classes. A call is a
// system-task enable or a system-function call.
// Resolves every argument with the resolution check flag set.
void resolveArguments(VDesignObject* call);
// The same without the flag.
void resolvePlain(VDesignObject* call);
// Message 90 at the call when it has arguments.
void checkNoArguments(VDesignObject* call);
// Messages 87 (too few) and 90 (too many) for exactly wanted arguments.
void checkArgumentCount(VDesignObject* call, int wanted);
void checkRValues(VDesignObject* call);
// Wraps an argument (a file descriptor) in a conversion to one byte per
// bit, of the given width or, for -1, its own.
void convertToBytes(VObjectList* arguments, int position, int width);

// What $finish calls to end the run; the design run installs it.
extern void (*simulationFinishHook)();
// What $showscopes calls to list the top-level modules; the design run
// installs it.
extern void (*topLevelModulesHook)();

// Deletes the registry there is, makes a new one and installs it as the
// registry that resolution binds calls from.
VSystemTaskRegistry* createSystemTaskRegistry();
void deleteSystemTaskRegistry();

// One entry of a user-task table, in the task-cell layout of the PLI 1.0
// standard (56 bytes on a 32-bit target). Routines take the entry's data
// and a reason code.
using VUserTaskRoutine = int (*)(int data, int reason);
struct VUserTaskCell {
  int16_t type;  // 0 ends the table
  int16_t data;
  VUserTaskRoutine checktf;
  VUserTaskRoutine sizetf;
  VUserTaskRoutine calltf;
  VUserTaskRoutine misctf;
  const char* tfname;
  int32_t forwref;
  const char* tfveritool;
  const char* tferrmessage;
  int32_t hash;
  VUserTaskCell* left_p;
  VUserTaskCell* right_p;
  const char* namecell_p;
  int32_t warning_printed;
};

enum VUserTaskReason : int {
  USER_REASON_CHECK = 1,
  USER_REASON_CALL = 3,
  USER_REASON_FINISH = 9,
  USER_REASON_MISC = 11,
};

// The build's table; as delivered it holds only its end entry.
extern VUserTaskCell* userTaskTable;

// Published before every user routine is called, for the access routines of
// the user code: the task enable or the function call, and the function's
// result storage.
extern VDesignObject* userRoutineCall;
extern void* userRoutineResult;

// The finish callback of every table entry that has one; the end of a run.
void finishUserTasks();

class VUserSystemTask : public VSystemTask {
 public:
  explicit VUserSystemTask(const char* taskName) : VSystemTask(taskName) {}
  void execute(VSystemTaskEnableStatement* call) override;
  void check(VSystemTaskEnableStatement* call) override;
  void executeDeferred(VSystemTaskEnableStatement* call) override;
  void executeEvent(VSystemTaskEnableStatement* call) override;

  // The table entry of the name, once found.
  VUserTaskCell* entry = nullptr;
};

class VUserSystemFunction : public VSystemFunction {
 public:
  explicit VUserSystemFunction(const char* functionName) : VSystemFunction(functionName) {}
  void evaluate(VDesignObject* call, void* result) override;
  void check(VDesignObject* call) override;
  int resultWidth() override { return 32; }
  VValueType resultType() override { return VALUE_WORD; }

  VUserTaskCell* entry = nullptr;
};

// The last table entry whose name equals the given one, or null.
VUserTaskCell* findUserTaskCell(const char* name);

#endif
