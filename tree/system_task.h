#ifndef TESSARY_TREE_SYSTEM_TASK_H
#define TESSARY_TREE_SYSTEM_TASK_H

// The objects that system-task enables and system-function calls are bound
// to, and the registry that resolution finds them in. The simulation engine
// derives every built-in and user task and function from these bases and
// installs its registry; an entry that a class does not use does nothing.

#include "tree/value_type.h"

class VDesignObject;
class VSystemTaskEnableStatement;

class VSystemTask {
 public:
  explicit VSystemTask(const char* taskName = nullptr) : name(taskName) {}
  virtual ~VSystemTask() = default;
  virtual void execute(VSystemTaskEnableStatement* call) {}
  virtual void check(VSystemTaskEnableStatement* call) {}
  virtual void executeDeferred(VSystemTaskEnableStatement* call) {}
  virtual void executeEvent(VSystemTaskEnableStatement* call) {}

  const char* name;
};

class VSystemFunction {
 public:
  explicit VSystemFunction(const char* functionName = nullptr) : name(functionName) {}
  virtual ~VSystemFunction() = default;
  // Computes the call's value into its result storage, sized from the two
  // result entries below.
  virtual void evaluate(VDesignObject* call, void* result) {}
  virtual void check(VDesignObject* call) {}
  virtual int resultWidth() = 0;
  virtual VValueType resultType() = 0;

  const char* name;
};

class VSystemTaskLookup {
 public:
  virtual ~VSystemTaskLookup() = default;
  // The built-in object of exactly that name, or null.
  virtual VSystemTask* lookupTask(const char* name) = 0;
  virtual VSystemFunction* lookupFunction(const char* name) = 0;
  // Objects for names the registry does not hold; the registry owns them.
  virtual VSystemTask* newUserTask(const char* name) = 0;
  virtual VSystemFunction* newUserFunction(const char* name) = 0;
};

// The design run's registry; null until the simulation engine installs one.
extern VSystemTaskLookup* theSystemTasks;

#endif
