#ifndef TESSARY_DRIVER_OUTPUTS_H
#define TESSARY_DRIVER_OUTPUTS_H

// The files a run writes, and standard output. Every side file is opened as
// a VOutputFile, which registers it, so that however the process ends (the
// normal end, a fatal message, status 9, an interrupt or a terminate) each
// is flushed and closed; and a write that failed, on a side file or on
// standard output, is never taken for success: the process then ends with
// status 6 after one line on standard error naming the output and the
// system's reason.

#include <cstddef>
#include <string>

class VOutputFile {
 public:
  static constexpr size_t BUFFER_SIZE = 64 * 1024;

  // Opens path for writing, truncating it, and registers it; null when it
  // cannot be opened (errno says why). A FIFO without a reader is not
  // waited for: it cannot be opened.
  static VOutputFile* open(const char* path);
  // Creates a new file of its own (exclusively, readable by the user only)
  // in TMPDIR, or /tmp when that is not set, named prefix and six random
  // characters, and registers it. The file is removed when it is closed and
  // on every end of the process, signals included. Its failed writes are
  // left to its owner instead of ending the run. Null when it cannot be
  // created (errno says why); attempted then holds the name pattern.
  static VOutputFile* openTemporary(const char* prefix, std::string* attempted);
  // Flushes, closes, unregisters and deletes the file. A failure is kept
  // for the end of the process.
  static void close(VOutputFile* file);

  VOutputFile(const VOutputFile&) = delete;
  VOutputFile& operator=(const VOutputFile&) = delete;

  void write(const char* data, size_t length);
  void write(const char* text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes out what is buffered; false once any write of the file failed.
  bool flush();

  const std::string& path() const { return name; }
  bool failed() const { return error != 0; }
  // The system's error number of the first failed write, 0 for none.
  int errorNumber() const { return error; }

 private:
  VOutputFile(int fd, const char* path);
  ~VOutputFile();
  // Writes the buffer with plain system calls; also used from a signal
  // handler, so it allocates nothing and touches no shared state.
  void drain();
  // Closes the descriptor (and removes a temporary file); signal-safe.
  void closeDescriptor();
  void fail(int errorNumber);

  int fd;
  std::string name;
  size_t used = 0;
  int error = 0;
  bool temporary = false;
  char buffer[BUFFER_SIZE];

  friend struct VOutputRegistry;
};

// fflush of standard output that keeps the system's reason of the first
// failure, for the line at the end.
void flushStandardOutput();

// The end of the process: flushes and closes every open output and checks
// standard output. After a failed write (now or at any time before) it
// writes the one line on standard error and answers 6; otherwise it answers
// status. Allocates nothing.
long long finishOutputs(long long status);

// The end of the process on an interrupt or a terminate, with the given
// status, once the open files and standard output are written out. For a signal
// handler: when an output operation is under way it returns at once, and
// the process ends as soon as that operation is done.
void endOnSignal(int status);

// Writes standard output out after a fault, unless the fault came in the
// middle of an output operation.
void flushStandardOutputAfterFault();

// Marks a write to standard output under way for its lifetime: an interrupt
// or a terminate that arrives meanwhile ends the process once it is done,
// so that standard output is written out whole.
class VStandardOutputWrite {
 public:
  VStandardOutputWrite();
  ~VStandardOutputWrite();
  VStandardOutputWrite(const VStandardOutputWrite&) = delete;
  VStandardOutputWrite& operator=(const VStandardOutputWrite&) = delete;
};

// Removes the temporary files still open, for the end after a fault, when
// nothing else may be touched. Signal-safe.
void removeTemporaryFiles();

#endif
