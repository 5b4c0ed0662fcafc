#ifndef TESSARY_SIM_DUMP_WRITER_H
#define TESSARY_SIM_DUMP_WRITER_H

// The dump tasks ($dumpfile, $dumpvars, $dumpall, $dumpflush, $dumplimit,
// $dumpoff, $dumpon) and the dump writer they share: the list of dumped
// variables and the dump file, which $dumpall writes their declarations to.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "tree/trigger.h"

class VDesignObject;
class VOutputFile;
class VSystemTask;
class VSystemTaskEnableStatement;

// Installed on a dumped variable while dumping is on: a change queues the
// first $dumpvars for the end of the step.
class VDumpTrigger : public VTrigger {
 public:
  explicit VDumpTrigger(VDesignObject* dumped);
  ~VDumpTrigger() override;
  VDumpTrigger(const VDumpTrigger&) = delete;
  VDumpTrigger& operator=(const VDumpTrigger&) = delete;
  void print(std::ostream& os) override;
  void fire() override;
  VDesignObject* variable;
};

struct VDumpEntry {
  VDesignObject* variable;
  VDumpTrigger* trigger;  // null while dumping is off
};

class VDumpManager {
 public:
  // Creates or truncates the file; a file that cannot be opened leaves the
  // writer without one.
  explicit VDumpManager(const char* name);
  ~VDumpManager();
  VDumpManager(const VDumpManager&) = delete;
  VDumpManager& operator=(const VDumpManager&) = delete;

  // Appends the variables of a scope that are not dumped yet, in the order
  // of its object list.
  void addVariablesOf(VDesignObject* scope);
  // Gives every entry a trigger, once; takes them all away.
  void startDumping();
  void stopDumping();
  // The declaration of every dumped variable, one a line, into the file.
  void writeAll();
  void flush();

  std::string fileName;
  int dumping = 0;
  int32_t limit = 2147483647;
  VOutputFile* output = nullptr;
  std::vector<VDumpEntry> entries;
  int64_t firstDumpTime = -1;
  VSystemTaskEnableStatement* firstDumpStatement = nullptr;

 private:
  std::unordered_set<VDesignObject*> dumped;
};

// The writer of the run, made by the first $dumpfile or $dumpvars; null
// before.
extern VDumpManager* theDumpManager;

// Closes the dump file and drops the writer, so a later run starts without
// one. The end of the process closes the file by itself.
void closeDumpWriter();

enum VDumpTaskKind {
  DUMP_TASK_ALL,
  DUMP_TASK_FILE,
  DUMP_TASK_FLUSH,
  DUMP_TASK_LIMIT,
  DUMP_TASK_OFF,
  DUMP_TASK_ON,
  DUMP_TASK_VARS,
};

VSystemTask* newDumpTask(VDumpTaskKind kind, const char* name);

#endif
