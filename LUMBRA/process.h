// Signal handling and the end of the process.
#pragma once

// Installs the handler for interrupt, terminate, illegal instruction, abort,
// floating-point error and segmentation fault. A fault prints a crash report
// naming the product and version on standard error and ends with status 1;
// interrupt and terminate end with 128 plus the signal number.
void app_setup_signals(const char* productName, const char* versionText);

// Ends the process: a negative code aborts, any other is the exit status.
[[noreturn]] void app_exit(int code);
