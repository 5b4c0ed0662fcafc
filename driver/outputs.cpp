// The registry of open outputs.
//
// Signals: an interrupt may arrive at any point. Every operation that
// changes a file's buffer or the registry marks itself busy; the handler
// writes the files out only when nothing is busy, and otherwise leaves the
// end to the operation under way, which ends the process when it is done.
// What the handler runs uses plain system calls and static storage only.

#include "driver/outputs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

volatile std::sig_atomic_t busy = 0;
volatile std::sig_atomic_t pendingStatus = -1;

// The first failed write of the run: the output's name and the reason.
bool failureNoted = false;
int failureError = 0;
char failureName[1024];

// The temporary files by name, for the fault handler, which cannot trust
// the registry to be consistent.
constexpr int TEMPORARY_SLOTS = 4;
constexpr size_t TEMPORARY_NAME = 1024;
char temporaryNames[TEMPORARY_SLOTS][TEMPORARY_NAME];
volatile std::sig_atomic_t temporaryInUse[TEMPORARY_SLOTS];

void rememberTemporary(const std::string& name) {
  if (name.size() >= TEMPORARY_NAME) return;
  for (int i = 0; i < TEMPORARY_SLOTS; ++i) {
    if (temporaryInUse[i]) continue;
    memcpy(temporaryNames[i], name.c_str(), name.size() + 1);
    temporaryInUse[i] = 1;
    return;
  }
}

void forgetTemporary(const std::string& name) {
  for (int i = 0; i < TEMPORARY_SLOTS; ++i)
    if (temporaryInUse[i] && name == temporaryNames[i]) temporaryInUse[i] = 0;
}

void noteFailure(const char* name, int error) {
  if (failureNoted) return;
  failureNoted = true;
  failureError = error ? error : EIO;
  size_t n = strlen(name);
  if (n >= sizeof failureName) n = sizeof failureName - 1;
  memcpy(failureName, name, n);
  failureName[n] = 0;
}

// Writes the whole buffer; answers 0 or the system's error number.
int writeFully(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
  return 0;
}

void reportFailure() {
  const char* reason = strerrordesc_np(failureError);
  if (!reason) reason = "Unknown error";
  const char* parts[] = {"Cannot write ", failureName, ": ", reason, "\n"};
  for (const char* part : parts) writeFully(2, part, strlen(part));
}

void enter() {
  busy = busy + 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void leave() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  busy = busy - 1;
  if (busy == 0 && pendingStatus >= 0) endOnSignal(pendingStatus);
}

// An output operation under way.
struct VBusy {
  VBusy() { enter(); }
  ~VBusy() { leave(); }
  VBusy(const VBusy&) = delete;
  VBusy& operator=(const VBusy&) = delete;
};

}  // namespace

struct VOutputRegistry {
  static std::vector<VOutputFile*>& files() {
    static std::vector<VOutputFile*> open;
    return open;
  }

  // Writes out and closes every open file; with release the files are
  // deleted and the registry left empty (not from a signal handler).
  static void writeOutAndClose(bool release) {
    std::vector<VOutputFile*>& open = files();
    for (VOutputFile* f : open) {
      f->drain();
      f->closeDescriptor();
      if (release) delete f;
    }
    if (release) open.clear();
  }
};

VOutputFile::VOutputFile(int descriptor, const char* path) : fd(descriptor), name(path) {}

VOutputFile::~VOutputFile() = default;

VOutputFile* VOutputFile::openTemporary(const char* prefix, std::string* attempted) {
  VBusy guard;
  const char* dir = getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/" + prefix + "XXXXXX";
  if (attempted) *attempted = path;
  // mkostemp creates the file exclusively with mode 0600.
  const int fd = mkostemp(&path[0], O_CLOEXEC);
  if (fd < 0) return nullptr;
  VOutputFile* file = new VOutputFile(fd, path.c_str());
  file->temporary = true;
  VOutputRegistry::files().push_back(file);
  rememberTemporary(file->name);
  return file;
}

VOutputFile* VOutputFile::open(const char* path) {
  VBusy guard;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  VOutputFile* file = new VOutputFile(fd, path);
  VOutputRegistry::files().push_back(file);
  return file;
}

void VOutputFile::close(VOutputFile* file) {
  if (!file) return;
  VBusy guard;
  std::vector<VOutputFile*>& open = VOutputRegistry::files();
  open.erase(std::remove(open.begin(), open.end(), file), open.end());
  file->drain();
  file->closeDescriptor();
  delete file;
}

void VOutputFile::closeDescriptor() {
  if (fd < 0) return;
  if (::close(fd) != 0 && !error) fail(errno);
  fd = -1;
  if (temporary) {
    unlink(name.c_str());
    forgetTemporary(name);
  }
}

void VOutputFile::fail(int errorNumber) {
  error = errorNumber ? errorNumber : EIO;
  if (!temporary) noteFailure(name.c_str(), error);
}

void VOutputFile::drain() {
  if (used && !error && fd >= 0) {
    const int e = writeFully(fd, buffer, used);
    if (e) fail(e);
  }
  used = 0;
}

void VOutputFile::write(const char* data, size_t length) {
  VBusy guard;
  // After a failure the rest is dropped: the run ends with status 6 anyway.
  if (error || fd < 0) return;
  if (length > BUFFER_SIZE - used) {
    drain();
    if (error) return;
    if (length >= BUFFER_SIZE) {
      const int e = writeFully(fd, data, length);
      if (e) fail(e);
      return;
    }
  }
  memcpy(buffer + used, data, length);
  used += length;
}

void VOutputFile::write(const char* text) { write(text, strlen(text)); }

void VOutputFile::print(const char* format, ...) {
  VBusy guard;
  if (error || fd < 0) return;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // Formatted straight into the buffer when it fits.
  int n = vsnprintf(buffer + used, BUFFER_SIZE - used, format, args);
  va_end(args);
  if (n >= 0 && static_cast<size_t>(n) < BUFFER_SIZE - used) {
    used += static_cast<size_t>(n);
  } else if (n > 0) {
    drain();
    if (!error && static_cast<size_t>(n) < BUFFER_SIZE) {
      vsnprintf(buffer, BUFFER_SIZE, format, again);
      used = static_cast<size_t>(n);
    } else if (!error) {
      std::vector<char> text(static_cast<size_t>(n) + 1);
      vsnprintf(text.data(), text.size(), format, again);
      write(text.data(), static_cast<size_t>(n));
    }
  }
  va_end(again);
}

bool VOutputFile::flush() {
  VBusy guard;
  drain();
  return !error;
}

void flushStandardOutput() {
  VBusy guard;
  if (fflush(stdout) != 0) noteFailure("standard output", errno);
}

long long finishOutputs(long long status) {
  enter();
  VOutputRegistry::writeOutAndClose(true);
  if (fflush(stdout) != 0) noteFailure("standard output", errno);
  // A write that failed elsewhere (its reason is gone by now).
  if (ferror(stdout)) noteFailure("standard output", EIO);
  if (failureNoted) {
    reportFailure();
    status = 6;
    failureNoted = false;
    clearerr(stdout);
  } else if (pendingStatus >= 0) {
    status = pendingStatus;
  }
  pendingStatus = -1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  busy = busy - 1;
  return status;
}

void removeTemporaryFiles() {
  for (int i = 0; i < TEMPORARY_SLOTS; ++i) {
    if (!temporaryInUse[i]) continue;
    unlink(temporaryNames[i]);
    temporaryInUse[i] = 0;
  }
}

void endOnSignal(int status) {
  if (busy) {
    pendingStatus = status;
    return;
  }
  // Between operations the files are consistent: they are written out as
  // they are, without freeing anything.
  VOutputRegistry::writeOutAndClose(false);
  if (fflush(stdout) != 0) noteFailure("standard output", errno);
  if (failureNoted) reportFailure();
  _exit(status);
}

void flushStandardOutputAfterFault() {
  // A fault inside an output operation may have left its buffer half
  // updated: it is not written then.
  if (busy == 0) fflush(stdout);
}

VStandardOutputWrite::VStandardOutputWrite() { enter(); }
VStandardOutputWrite::~VStandardOutputWrite() { leave(); }
