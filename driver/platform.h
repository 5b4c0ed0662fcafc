#ifndef TESSARY_DRIVER_PLATFORM_H
#define TESSARY_DRIVER_PLATFORM_H

// The thin layer between the program and the operating system: signals,
// process end, file status and whole-file reads, temporary names, the clock.

#include <cstdint>
#include <string>

// Keeps copies of the product texts for the crash report and installs the
// handlers for interrupt, terminate and the fault signals.
void app_setup_signals(const char* const* argv, const char* productName, const char* versionText);
// The passes over a design recurse along its expressions and statements, which
// a generated design may nest a hundred thousand deep: the stack may grow to
// 120 MB (60 MB under the address sanitizer), or to the hard limit when
// that is lower.
void app_raise_stack_limit();
// Blocks of 128 KB and more get mappings of their own, returned when freed:
// the tables that double as a design is read otherwise leave their old
// arrays behind as holes in the heap that the peak memory keeps.
void app_return_large_blocks();
// Asks the kernel to back the whole pages of [p, p + n) with huge pages:
// one fault per 2 MB instead of per 4 KB. Nothing for less than 2 MB of
// whole pages, off Linux or under the address sanitizer.
void app_advise_huge_pages(void* p, size_t n);
// Past its first 32 MB the general heap grows in steps of 64 MB, each
// advised for huge pages at the first call after it: called as the design
// takes its blocks, before much of a step is touched. A small heap keeps its
// 4 KB pages, whose partly used ones cost less memory.
void app_advise_heap();

// Formats to standard error, appends a newline and flushes. Never called from
// a signal handler.
void app_error_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ends the process: a negative code aborts, anything else is the exit status,
// after every open output has been written out; a write that failed on any
// of them, standard output included, makes the status 6 (driver/outputs.h).
[[noreturn]] void app_exit(long long code);

// Writes the whole buffer to a file descriptor, retrying short writes.
void writeAll(int fd, const char* data, size_t length);

struct VFileStatus {
  bool exists = false;
  bool isDirectory = false;
  bool isRegular = false;  // a regular file or a symbolic link
  long long size = -1;
};
VFileStatus fileStatus(const char* path);

// Reads a file whole. CR LF line ends become LF, so sources written on other
// platforms read the same. Returns false when the file cannot be opened.
// reserveExtra bytes of room are kept after the contents, so a caller can
// append a terminator without the text being copied again.
bool readWholeFile(const char* path, std::string& text, bool convertLineEnds = true, size_t reserveExtra = 0);

enum VReadResult { READ_OK, READ_CANNOT_OPEN, READ_IS_DIRECTORY, READ_NOT_REGULAR };
// As readWholeFile for a regular file. A directory or any other file that is
// not regular (a FIFO, a device) is refused without being read, since
// reading one may block for ever or never end.
VReadResult readRegularFile(const char* path, std::string& text, bool convertLineEnds = true,
                            size_t reserveExtra = 0);

// Wall-clock time in whole seconds.
int32_t currentSeconds();

std::string currentWorkingDirectory();

// The build date as "Mon D YYYY".
std::string buildDate();

#endif
