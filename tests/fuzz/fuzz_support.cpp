/*
 * Forks a child for each run, lets it run the program in a numbered scratch directory and judges
 * it from the parent. The first run maps memory that both processes share; the child leaves its
 * exit status, leak result and coverage counters there just before it ends, and the parent reads
 * them after the wait. A pipe that carries no data tells the parent when the child is gone. The
 * wrapped _exit and open lead the program's ending into that report and keep its writes under the
 * scratch base.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The inline 8-bit coverage counters of this executable.
extern "C" {
// Weak, so the harness also links without coverage instrumentation; the addresses are then null
// and counterCount gives 0.
extern uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern uint8_t __stop___sancov_cntrs[] __attribute__((weak));
int __lsan_do_recoverable_leak_check(void) __attribute__((weak));
void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));
// Names in the style of the linker's --wrap option: __real_ is the C library's function, __wrap_
// takes the calls made to it.
[[noreturn]] void __real__exit(int status);
[[noreturn]] void __wrap__exit(int status);
int __real_open(const char* path, int flags, ...);
int __wrap_open(const char* path, int flags, ...);

// SEGV and the other faults go to the sanitizer, which tells where they
// happened, instead of to the program's crash report.
const char* __asan_default_options() {
  return "allow_user_segv_handler=0:handle_abort=1:handle_sigill=1:detect_leaks=1";
}
}

namespace {

// What the child leaves for the parent, in memory both share.
struct ChildReport {
  int done;  // the child reached _exit
  int status;
  int leaks;
};

// Null until setUp has run, which also makes it the mark that setup is done.
ChildReport* report = nullptr;
uint8_t* sharedCounters = nullptr;
bool inChild = false;
bool checkLeaks = true;
std::string baseDir;

// Whether a run under test may create or write the path: only inside the
// scratch directories, since a source can name any path ($fopen, $dumpfile,
// a pragma's comment file) and the harness may run as root.
bool writableInScratch(const char* path) {
  if (!path) return false;
  const std::string p(path);
  // Refuses ".." as a path component wherever it stands, even if the path would come back inside:
  // "a/../b" is refused, "a..b" is not.
  if (p == ".." || p.compare(0, 3, "../") == 0 || p.find("/../") != std::string::npos ||
      (p.size() >= 3 && p.compare(p.size() - 3, 3, "/..") == 0))
    return false;
  if (p[0] != '/') return true;
  // The slash is part of the comparison, so a sibling whose name merely begins with the base's
  // name does not match.
  return !baseDir.empty() && p.compare(0, baseDir.size() + 1, baseDir + "/") == 0;
}

size_t counterCount() {
  if (!__start___sancov_cntrs || !__stop___sancov_cntrs) return 0;
  return static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

long envNumber(const char* name, long fallback) {
  const char* v = getenv(name);
  return v && *v ? atol(v) : fallback;
}

// Must run in the parent before the fork: the child inherits the shared mapping and these
// settings, and later clears its environment.
void setUp() {
  if (report) return;
  checkLeaks = envNumber("TESSARY_FUZZ_LEAKS", 1) != 0;
  const size_t size = sizeof(ChildReport) + counterCount();
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
    perror("fuzz: mmap");
    abort();
  }
  report = static_cast<ChildReport*>(p);
  sharedCounters = reinterpret_cast<uint8_t*>(report + 1);
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessary-fuzz.XXXXXX";
  if (!mkdtemp(&pattern[0])) {
    perror("fuzz: mkdtemp");
    abort();
  }
  baseDir = pattern;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  remove(path);
  return 0;
}

void writeFile(const FuzzFile& f) {
  int fd = open(f.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t off = 0;
  while (off < f.contents.size()) {
    ssize_t n = write(fd, f.contents.data() + off, f.contents.size() - off);
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  close(fd);
}

[[noreturn]] void runChild(const FuzzProgram& program, const std::vector<std::string>& args,
                           const std::vector<FuzzFile>& files, const std::string& dir) {
  // Set before the child opens anything, so that __wrap_open applies its limits.
  inChild = true;
  // libFuzzer's own death callback would write a crash file from here too.
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
  // Leaving through __real__exit keeps done at 0, so the parent reports a failed setup as a
  // finding with status 120.
  if (mkdir(dir.c_str(), 0755) != 0 || chdir(dir.c_str()) != 0) __real__exit(120);
  clearenv();
  setenv("PATH", "/usr/bin:/bin", 1);
  setenv("TMPDIR", dir.c_str(), 1);
  // Beside the scratch directory, where no file the run writes can be it.
  int out = open((dir + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || dup2(out, 1) < 0) __real__exit(120);
  close(out);
  int in = open("/dev/null", O_RDONLY);
  if (in >= 0) dup2(in, 0);
  for (const FuzzFile& f : files) writeFile(f);
  // The pointers refer to name and args, which last because this function never returns. The
  // closing null is not counted: two arguments make four entries and an argc of 3.
  std::vector<char*> argv;
  std::string name = program.name;
  argv.push_back(&name[0]);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  fuzzChildExit(program.run(static_cast<int>(argv.size() - 1), argv.data()));
}

long childCpuMs(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  FILE* f = fopen(path, "r");
  if (!f) return 0;
  char buf[1024];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  // Fields after the command name in parentheses: utime is the 14th field.
  const char* p = strrchr(buf, ')');
  if (!p) return 0;
  unsigned long utime = 0, stime = 0;
  // The scan starts at the process state, field 3, and skips eleven fields to reach utime and
  // stime. Skipped fields are not counted, so 2 means both were read.
  if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return 0;
  // Clock ticks to milliseconds: at 100 ticks a second, 150 ticks give 1500.
  return static_cast<long>((utime + stime) * 1000 / static_cast<unsigned long>(sysconf(_SC_CLK_TCK)));
}

long childRssMb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/statm", static_cast<int>(pid));
  FILE* f = fopen(path, "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  int got = fscanf(f, "%lu %lu", &size, &resident);
  fclose(f);
  if (got != 2) return 0;
  return static_cast<long>(resident * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) >> 20);
}

long nowMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

// Whether the program's standard output holds a report of an internal
// error. Only a line that starts with the report counts, since messages
// quote the source. Out of the fuzzer's sight, or it learns the words and
// writes them into the source. With TESSARY_FUZZ_SHOW=1 the output is
// copied to standard error as well.
__attribute__((no_sanitize("coverage"))) bool outputHasInternalError(const FuzzProgram& program,
                                                                     const std::string& path) {
  FILE* f = fopen(path.c_str(), "r");
  if (!f) return false;
  static const bool show = envNumber("TESSARY_FUZZ_SHOW", 0) != 0;
  std::string text;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  fclose(f);
  if (show) fwrite(text.data(), 1, text.size(), stderr);
  const char* end = text.data() + text.size();
  for (const char* line = text.data(); line < end; ++line) {
    long head = program.messageHead ? program.messageHead(line, end) : 0;
    if (head >= 0)
      for (const std::string& marker : program.internalErrorMarkers)
        if (fuzzStartsWith(line + head, end, marker.c_str())) return true;
    while (line < end && *line != '\n') ++line;
  }
  return false;
}

[[noreturn]] void finding(const char* what, long value) {
  fprintf(stderr, "==tessary-fuzz== %s (%ld)\n", what, value);
  fflush(stderr);
  abort();
}

}  // namespace

bool fuzzInChild() { return inChild; }

__attribute__((no_sanitize("coverage"))) bool fuzzStartsWith(const char* p, const char* end, const char* prefix) {
  for (; *prefix; ++p, ++prefix)
    if (p >= end || *p != *prefix) return false;
  return true;
}

// The order matters: the flush comes first because _exit writes no stdio buffers, and done is set
// last, so a child that dies on the way leaves it 0. Outside the child this is a plain exit.
void fuzzChildExit(int status) {
  if (inChild && report) {
    fflush(nullptr);
    int leaks = checkLeaks && __lsan_do_recoverable_leak_check ? __lsan_do_recoverable_leak_check() : 0;
    if (size_t n = counterCount()) memcpy(sharedCounters, __start___sancov_cntrs, n);
    report->status = status;
    report->leaks = leaks;
    report->done = 1;
  }
  __real__exit(status);
}

extern "C" void __wrap__exit(int status) { fuzzChildExit(status); }

// Splits the rest of the line at blanks and tabs: "// fuzz-args: -u a/b +x" gives "-u" and "+x".
// Trailing blanks leave an empty word, which is not kept.
std::vector<std::string> fuzzArgsLine(const std::string& text) {
  std::vector<std::string> args;
  static const char kHeader[] = "// fuzz-args:";
  if (text.compare(0, sizeof kHeader - 1, kHeader) != 0) return args;
  const size_t start = sizeof kHeader - 1;
  const size_t end = text.find('\n');
  const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    size_t q = p;
    while (q < line.size() && line[q] != ' ' && line[q] != '\t') ++q;
    std::string arg = line.substr(p, q - p);
    if (!arg.empty() && arg.find('/') == std::string::npos && arg.find('\0') == std::string::npos && args.size() < 16)
      args.push_back(arg);
    p = q;
  }
  return args;
}

void fuzzRunProgram(const FuzzProgram& program, const std::vector<std::string>& args,
                    const std::vector<FuzzFile>& files, bool mayRunForever) {
  setUp();
  // Without this, done from the run before would pass for this child's.
  memset(report, 0, sizeof *report);
  static unsigned long runNumber = 0;
  const std::string dir = baseDir + "/" + std::to_string(++runNumber);
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    perror("fuzz: pipe");
    abort();
  }
  // Text still buffered at the fork would be written by both processes.
  fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    perror("fuzz: fork");
    abort();
  }
  if (pid == 0) {
    close(pipeFds[0]);
    // The write end stays open until the child ends: the parent sees EOF.
    fcntl(pipeFds[1], F_SETFD, 0);
    runChild(program, args, files, dir);
  }
  close(pipeFds[1]);

  const long hangMs = envNumber("TESSARY_FUZZ_HANG_MS", 1000);
  const long rssMb = envNumber("TESSARY_FUZZ_RSS_MB", 2048);
  const long wallMs = envNumber("TESSARY_FUZZ_WALL_MS", 10000);
  const long start = nowMs();
  const char* problem = nullptr;
  long problemValue = 0;
  for (;;) {
    struct pollfd pfd = {pipeFds[0], POLLIN, 0};
    int r = poll(&pfd, 1, 20);
    if (r > 0) break;  // EOF: the child has ended
    if (r < 0 && errno != EINTR) break;
    if (long cpu = childCpuMs(pid); cpu > hangMs) {
      problem = "hang: CPU time in ms over the limit";
      problemValue = cpu;
    } else if (long rss = childRssMb(pid); rss > rssMb) {
      problem = "out of memory: resident MB over the limit";
      problemValue = rss;
    } else if (long wall = nowMs() - start; wall > wallMs) {
      problem = "hang: wall time in ms over the limit";
      problemValue = wall;
    }
    if (problem) {
      kill(pid, SIGKILL);
      break;
    }
  }
  close(pipeFds[0]);
  int wstatus = 0;
  struct rusage usage;
  // A signal may interrupt the wait; the child must have ended before its status, output and
  // report are read.
  while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
  }
  // Cleaned up ahead of the findings, since those abort. Contents go before their directory, and
  // symbolic links are removed, not followed.
  nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
  const bool internalError = outputHasInternalError(program, dir + ".out");
  remove((dir + ".out").c_str());
  const bool stoppedForTime = problem && std::strncmp(problem, "hang:", 5) == 0;
  // Only the time limits are excused; running out of memory is still a finding. No coverage is
  // taken from a child stopped here.
  if (stoppedForTime && mayRunForever) return;
  if (problem) finding(problem, problemValue);

  // The final usage catches a child that passed the limit between two readings: 1 s and 250000 us
  // make 1250 ms.
  const long cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
  if (cpuMs > hangMs && !mayRunForever) finding("hang: CPU time in ms over the limit", cpuMs);
  // The signal is looked at first, as an exit status means something only without one; the
  // report's other fields count only once done is set.
  if (WIFSIGNALED(wstatus)) finding("killed by signal", WTERMSIG(wstatus));
  if (!report->done) finding("ended without the program's exit, status", WEXITSTATUS(wstatus));
  if (report->leaks) finding("leak", report->leaks);
  if (internalError) finding("internal error reported, exit status", report->status & 0xff);
  bool ownStatus = false;
  // Compared in the low byte, as with the status the system hands to a waiting parent: 256 counts
  // as 0.
  for (int s : program.exitStatuses) ownStatus = ownStatus || (report->status & 0xff) == s;
  if (!ownStatus) finding("exit status not one of the program's", report->status & 0xff);
  // The child's counters began as a copy of the parent's, so overwriting keeps the earlier counts.
  // libFuzzer then sees the child's coverage as this process's own.
  if (size_t n = counterCount()) memcpy(__start___sancov_cntrs, sharedCounters, n);
}

extern "C" int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument exists only with these flags. O_TMPFILE has several bits, one shared with
  // O_DIRECTORY, so the whole value is compared.
  if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list list;
    va_start(list, flags);
    mode = static_cast<mode_t>(va_arg(list, int));
    va_end(list);
  }
  // Opening only to read passes for any path; a refused write looks to the program like missing
  // permission.
  if (inChild && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) && !writableInScratch(path)) {
    errno = EACCES;
    return -1;
  }
  return __real_open(path, flags, mode);
}
