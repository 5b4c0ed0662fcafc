#ifndef TESSARY_TREE_SYSTEM_TASK_H
#define TESSARY_TREE_SYSTEM_TASK_H

// The object a system-task enable is bound to. The simulation engine's
// registry derives every built-in and user task from it; an entry that a
// task does not use does nothing.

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

#endif
