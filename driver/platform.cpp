#include "driver/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/outputs.h"
#include "driver/text_utils.h"

namespace {

// Everything the fault handler needs is prepared here beforehand, so the
// handler itself only formats digits into static storage and calls write(2).
char crashProduct[128] = "(none)";
char crashVersion[64] = "(none)";

void copyText(char* dst, size_t cap, const char* src) {
  if (!src) src = "(none)";
  size_t n = strlen(src);
  if (n >= cap) n = cap - 1;
  memcpy(dst, src, n);
  dst[n] = 0;
}

size_t appendText(char* dst, size_t at, size_t cap, const char* src) {
  while (*src && at + 1 < cap) dst[at++] = *src++;
  dst[at] = 0;
  return at;
}

size_t appendNumber(char* dst, size_t at, size_t cap, int value) {
  char digits[12];
  const int n = formatDecimal(value, digits);
  for (int i = 0; i < n && at + 1 < cap; ++i) dst[at++] = digits[i];
  dst[at] = 0;
  return at;
}

void app_signal_handler(int sig) {
  if (sig == SIGINT || sig == SIGTERM) {
    // An interrupted check must not look clean. The side files written so
    // far are written out first.
    const int savedErrno = errno;
    endOnSignal(128 + sig);
    errno = savedErrno;
    return;
  }
  char line[320];
  size_t at = 0;
  at = appendText(line, at, sizeof line, "\n!!! Caught signal ");
  at = appendNumber(line, at, sizeof line, sig);
  at = appendText(line, at, sizeof line, ".  (Feature=");
  at = appendText(line, at, sizeof line, crashProduct);
  at = appendText(line, at, sizeof line, ", Product Version=");
  at = appendText(line, at, sizeof line, crashVersion);
  at = appendText(line, at, sizeof line, ")\n");
  writeAll(2, line, at);
  removeTemporaryFiles();
  flushStandardOutputAfterFault();
  _exit(1);
}

}  // namespace

void writeAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
}

void app_setup_signals(const char* const* argv, const char* productName, const char* versionText) {
  (void)argv;
  copyText(crashProduct, sizeof crashProduct, productName);
  copyText(crashVersion, sizeof crashVersion, versionText);

  // A stack overflow must still get its report, so the handler runs on a
  // stack of its own.
  static char altStack[64 * 1024];
  stack_t ss;
  memset(&ss, 0, sizeof ss);
  ss.ss_sp = altStack;
  ss.ss_size = sizeof altStack;
  sigaltstack(&ss, nullptr);

  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = app_signal_handler;
  sigemptyset(&sa.sa_mask);
  // A write that an interrupt waits for (see endOnSignal) goes on where it
  // was instead of failing.
  sa.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_RESTART;
  const int signals[] = {SIGINT, SIGTERM, SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS};
  for (int s : signals) sigaction(s, &sa, nullptr);
}

void app_raise_stack_limit() {
  // Below the main thread's stack the kernel keeps at least 128 MB free of
  // other mappings; the stack may grow into that room once the limit allows.
  // The address sanitizer takes a stack above 64 MB for a corrupt one.
#if defined(__SANITIZE_ADDRESS__)
  constexpr rlim_t kWanted = rlim_t(60) << 20;
#else
  constexpr rlim_t kWanted = rlim_t(120) << 20;
#endif
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kWanted) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > kWanted ? kWanted : limit.rlim_max;
  setrlimit(RLIMIT_STACK, &limit);
}

void app_return_large_blocks() {
#if defined(__GLIBC__)
  // A fixed threshold also stops the allocator from raising it each time
  // such a block is freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void app_advise_huge_pages(void* p, size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + n) & ~(page - 1);
  // Less than a huge page can never be backed by one: not worth a call.
  constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
  if (end > begin && end - begin >= kHugePage) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void app_advise_heap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  constexpr size_t kHeapSmall = size_t(32) << 20;
  constexpr size_t kHeapStep = size_t(64) << 20;
  static char* heapBase = nullptr;
  static char* advisedEnd = nullptr;
  char* end = static_cast<char*>(sbrk(0));
  if (end == reinterpret_cast<char*>(-1)) return;
  if (!heapBase) heapBase = end;
  if (!advisedEnd) {
    if (end < heapBase || static_cast<size_t>(end - heapBase) < kHeapSmall) return;
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
    advisedEnd = end;
    return;
  }
  if (end <= advisedEnd) return;
  app_advise_huge_pages(advisedEnd, static_cast<size_t>(end - advisedEnd));
  advisedEnd = end;
#endif
}

void app_error_printf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  vfprintf(stderr, format, ap);
  va_end(ap);
  fputc('\n', stderr);
  fflush(stderr);
}

// Defined only in a build with profile counters (the training run of the
// profile-guided release build); null everywhere else.
extern "C" void __gcov_dump(void) __attribute__((weak));

void app_exit(long long code) {
  if (code < 0) {
    fflush(stdout);
    fflush(stderr);
    abort();
  }
  // Every output is written out and closed; a write that failed turns the
  // status into 6.
  code = finishOutputs(code);
  fflush(stderr);
  // _exit skips the exit handler that would write the counters.
  if (__gcov_dump) __gcov_dump();
  // Only the low byte reaches the parent on this platform.
  _exit(static_cast<int>(code & 0xffffffff));
}

VFileStatus fileStatus(const char* path) {
  VFileStatus st;
  struct stat sb;
  if (!path || stat(path, &sb) != 0) {
    // A dangling symbolic link still exists.
    if (path && lstat(path, &sb) == 0) {
      st.exists = true;
      st.isRegular = S_ISLNK(sb.st_mode);
      st.size = static_cast<long long>(sb.st_size);
    }
    return st;
  }
  st.exists = true;
  st.isDirectory = S_ISDIR(sb.st_mode);
  st.isRegular = S_ISREG(sb.st_mode);
  st.size = static_cast<long long>(sb.st_size);
  return st;
}

namespace {

// Reads an open file to its end and closes it. The text of a large file goes
// into memory advised for huge pages.
bool readOpenFile(int fd, std::string& text, bool convertLineEnds, size_t reserveExtra) {
  struct stat sb;
  if (fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_size > 0) {
    text.reserve(static_cast<size_t>(sb.st_size) + reserveExtra);
    app_advise_huge_pages(text.data(), text.capacity());
  }
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  if (convertLineEnds && text.find('\r') != std::string::npos) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      text[out++] = text[i];
    }
    text.resize(out);
  }
  return true;
}

}  // namespace

bool readWholeFile(const char* path, std::string& text, bool convertLineEnds, size_t reserveExtra) {
  text.clear();
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  return readOpenFile(fd, text, convertLineEnds, reserveExtra);
}

VReadResult readRegularFile(const char* path, std::string& text, bool convertLineEnds, size_t reserveExtra) {
  text.clear();
  // Opening without blocking: the open of a FIFO without a writer would
  // otherwise wait for one.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return READ_CANNOT_OPEN;
  struct stat sb;
  if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
    const bool directory = fstat(fd, &sb) == 0 && S_ISDIR(sb.st_mode);
    close(fd);
    return directory ? READ_IS_DIRECTORY : READ_NOT_REGULAR;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return readOpenFile(fd, text, convertLineEnds, reserveExtra) ? READ_OK : READ_CANNOT_OPEN;
}

int32_t currentSeconds() { return static_cast<int32_t>(time(nullptr)); }

std::string currentWorkingDirectory() {
  std::string buf(256, '\0');
  for (;;) {
    if (getcwd(&buf[0], buf.size())) {
      buf.resize(strlen(buf.c_str()));
      return buf;
    }
    if (errno != ERANGE) return std::string();
    buf.resize(buf.size() * 2);
  }
}

std::string buildDate() {
  // __DATE__ is "Mmm dd yyyy" with the day blank-padded.
  const char* d = __DATE__;
  std::string month(d, 3);
  int day = atoi(d + 4);
  std::string year(d + 7);
  return month + " " + std::to_string(day) + " " + year;
}
