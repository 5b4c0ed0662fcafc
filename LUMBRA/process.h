// Signal handling and the end of the process.
#pragma once

// Installs the handler for interrupt, terminate, illegal instruction, abort,
// floating-point error and segmentation fault. A fault prints a crash report
// naming the product and version on standard error and ends with status 1;
// interrupt and terminate end with 128 plus the signal number. Standard
// output is written out first on every one of these ends.
void app_setup_signals(const char* productName, const char* versionText);

// Marks a write to standard output under way for its lifetime. An interrupt
// or a terminate that arrives meanwhile ends the process once the write is
// done, so that the buffer written out is whole.
class VOutputWrite {
public:
  VOutputWrite();
  ~VOutputWrite();
  VOutputWrite(const VOutputWrite&) = delete;
  VOutputWrite& operator=(const VOutputWrite&) = delete;
};

// Ends the process: a negative code aborts, any other is the exit status.
[[noreturn]] void app_exit(int code);
