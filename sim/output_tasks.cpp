// The output tasks and the file table.
//   file table
//   display, write and strobe
//   monitor and its switches
//   $fopen and $fclose

#include "sim/output_tasks.h"

#include <iostream>
#include <streambuf>

#include "driver/outputs.h"
#include "sim/display.h"
#include "sim/event_queue.h"
#include "sim/system_tasks.h"
#include "sim/triggers.h"
#include "tree/design_object.h"
#include "tree/object_list.h"
#include "tree/statements.h"

namespace {

// ---- File table. The files are side outputs of the process, so every end
// of it (the last step, $finish, a fatal message, an interrupt) writes them
// out and closes them.

VOutputFile* fileSlots[FILE_SLOTS] = {};

// The format interpreter writes to a stream; the file keeps the buffer.
class VOutputFileBuffer : public std::streambuf {
 public:
  explicit VOutputFileBuffer(VOutputFile* f) : file(f) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    file->write(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > 0) file->write(s, static_cast<size_t>(n));
    return n;
  }
  int sync() override {
    file->flush();
    return 0;
  }

 private:
  VOutputFile* file;
};

}  // namespace

VOutputFile* fileInSlot(int slot) { return slot >= 0 && slot < FILE_SLOTS ? fileSlots[slot] : nullptr; }

uint32_t openFileSlot(const char* path) {
  if (!path) return 0;
  for (int slot = 0; slot < FILE_SLOTS; ++slot) {
    if (fileSlots[slot]) continue;
    fileSlots[slot] = VOutputFile::open(path);
    return fileSlots[slot] ? uint32_t{1} << slot : 0;
  }
  return 0;
}

void closeFileSlots(uint32_t descriptor) {
  for (int slot = 0; slot < FILE_SLOTS; ++slot) {
    if (!((descriptor >> slot) & 1) || !fileSlots[slot]) continue;
    VOutputFile::close(fileSlots[slot]);
    fileSlots[slot] = nullptr;
  }
}

namespace {

// ---- Display, write and strobe.

class VOutputTask : public VSystemTask {
 public:
  VOutputTask(const char* n, int r, int file, int newline, int deferred)
      : VSystemTask(n), radix(r), fileFlag(file), newlineFlag(newline), deferredFlag(deferred) {}
  void check(VSystemTaskEnableStatement* call) override {
    checkRValues(call);
    if (fileFlag) convertToBytes(call->getExprs(), 0, -1);
  }
  // $strobe prints at the end of the step, the others at once.
  void execute(VSystemTaskEnableStatement* call) override {
    if (deferredFlag)
      queueForEndOfStep(call);
    else
      print(call);
  }
  void executeDeferred(VSystemTaskEnableStatement* call) override {
    if (deferredFlag) print(call);
  }

  void print(VSystemTaskEnableStatement* call) {
    if (!fileFlag) {
      formatArguments(std::cout, call, radix, false, newlineFlag != 0);
      return;
    }
    VObjectList* arguments = call->getExprs();
    VDesignObject* descriptorExpr = arguments ? arguments->at(0) : nullptr;
    if (!descriptorExpr) return;
    const uint32_t descriptor = integerValueOf(descriptorExpr);
    for (int slot = 0; slot < FILE_SLOTS; ++slot) {
      VOutputFile* file = fileSlots[slot];
      if (!file || !((descriptor >> slot) & 1)) continue;
      VOutputFileBuffer buffer(file);
      std::ostream os(&buffer);
      formatArguments(os, call, radix, true, newlineFlag != 0);
    }
  }

  int radix;
  int fileFlag;
  int newlineFlag;
  int deferredFlag;
};

// ---- Monitor. One call is the active monitor of the whole run; its trigger
// sits on every argument and queues one print for the end of a step in
// which any of them changed.

class VMonitorTask : public VOutputTask {
 public:
  VMonitorTask(const char* n, int r, int file) : VOutputTask(n, r, file, 1, 0) {}
  // The design objects the trigger sits on go with the run; they are not
  // touched here.
  ~VMonitorTask() override { delete monitorTrigger; }
  VMonitorTask(const VMonitorTask&) = delete;
  VMonitorTask& operator=(const VMonitorTask&) = delete;

  void execute(VSystemTaskEnableStatement* call) override;
  // A monitor replaced within the step it was queued in stays silent.
  void executeDeferred(VSystemTaskEnableStatement* call) override {
    if (theSystemTaskRegistry && theSystemTaskRegistry->activeMonitor == call) print(call);
  }
  void executeEvent(VSystemTaskEnableStatement* call) override { queueForEndOfStep(call); }

  void addMonitorTrigger(VSystemTaskEnableStatement* call) {
    VObjectList* arguments = call->getExprs();
    if (monitorTrigger || !arguments || arguments->count == 0) return;
    monitorTrigger = new VAsyncTrigger(call);
    for (int i = 0; i < arguments->count; ++i)
      if (VDesignObject* a = arguments->items[i]) a->addTrigger(monitorTrigger);
  }
  // The trigger knows the call whose arguments it sits on.
  void removeMonitorTrigger() {
    if (!monitorTrigger) return;
    if (VObjectList* arguments = monitorTrigger->statement ? monitorTrigger->statement->getExprs() : nullptr)
      for (int i = 0; i < arguments->count; ++i)
        if (VDesignObject* a = arguments->items[i]) a->removeTrigger(monitorTrigger);
    delete monitorTrigger;
    monitorTrigger = nullptr;
  }

  VAsyncTrigger* monitorTrigger = nullptr;
};

// Only monitor tasks become the active monitor, so its task is one.
VMonitorTask* monitorOf(VSystemTaskEnableStatement* call) {
  return call && call->task ? static_cast<VMonitorTask*>(call->task) : nullptr;
}

void VMonitorTask::execute(VSystemTaskEnableStatement* call) {
  VSystemTaskRegistry* registry = theSystemTaskRegistry;
  if (!registry) return;
  if (VMonitorTask* active = monitorOf(registry->activeMonitor)) active->removeMonitorTrigger();
  registry->activeMonitor = call;
  addMonitorTrigger(call);
  queueForEndOfStep(call);
}

// $monitoroff keeps the monitor it silences, for $monitoron.
class VMonitorSwitchTask : public VSystemTask {
 public:
  VMonitorSwitchTask(const char* n, int on) : VSystemTask(n), turnsOn(on) {}
  void check(VSystemTaskEnableStatement* call) override { checkNoArguments(call); }
  void execute(VSystemTaskEnableStatement* call) override {
    VSystemTaskEnableStatement* active = theSystemTaskRegistry ? theSystemTaskRegistry->activeMonitor : nullptr;
    VMonitorTask* monitor = monitorOf(active);
    if (!monitor) return;
    if (turnsOn)
      monitor->addMonitorTrigger(active);
    else
      monitor->removeMonitorTrigger();
  }
  int turnsOn;
};

// ---- $fopen and $fclose.

class VFcloseTask : public VSystemTask {
 public:
  using VSystemTask::VSystemTask;
  void check(VSystemTaskEnableStatement* call) override {
    checkArgumentCount(call, 1);
    VObjectList* arguments = call->getExprs();
    if (VDesignObject* descriptor = arguments ? arguments->at(0) : nullptr) {
      descriptor->resolve(call->getScope());
      convertToBytes(arguments, 0, 32);
    }
  }
  void execute(VSystemTaskEnableStatement* call) override {
    VObjectList* arguments = call->getExprs();
    if (VDesignObject* descriptor = arguments ? arguments->at(0) : nullptr) closeFileSlots(integerValueOf(descriptor));
  }
};

class VFopenFunction : public VSystemFunction {
 public:
  VFopenFunction(const char* n, int w, int t) : VSystemFunction(n), width(w), type(t) {}
  int resultWidth() override { return width; }
  VValueType resultType() override { return static_cast<VValueType>(type); }
  void check(VDesignObject* call) override {
    resolveArguments(call);
    checkArgumentCount(call, 1);
  }
  void evaluate(VDesignObject* call, void* result) override {
    VObjectList* arguments = call->getExprs();
    VDesignObject* path = arguments ? arguments->at(0) : nullptr;
    const uint32_t descriptor = path ? openFileSlot(path->getString()) : 0;
    if (result) *static_cast<uint32_t*>(result) = descriptor;
  }
  int width;
  int type;
};

}  // namespace

VSystemTask* newDisplayTask(const char* name, int radix, int fileFlag) {
  return new VOutputTask(name, radix, fileFlag, 1, 0);
}

VSystemTask* newWriteTask(const char* name, int radix, int fileFlag) {
  return new VOutputTask(name, radix, fileFlag, 0, 0);
}

// Unlike $display, no newline: the strobes of one step share a line.
VSystemTask* newStrobeTask(const char* name, int radix, int fileFlag) {
  return new VOutputTask(name, radix, fileFlag, 0, 1);
}

VSystemTask* newMonitorTask(const char* name, int radix, int fileFlag) {
  return new VMonitorTask(name, radix, fileFlag);
}

VSystemTask* newMonitorSwitchTask(const char* name, int turnsOn) { return new VMonitorSwitchTask(name, turnsOn); }

VSystemTask* newFcloseTask(const char* name) { return new VFcloseTask(name); }

VSystemFunction* newFopenFunction(const char* name, int width, int type) {
  return new VFopenFunction(name, width, type);
}
