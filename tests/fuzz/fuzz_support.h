#ifndef TESSARY_TESTS_FUZZ_SUPPORT_H
#define TESSARY_TESTS_FUZZ_SUPPORT_H

// Runs one fuzz input through a real program in a forked child, so every
// input meets the process state a fresh run has: the program's globals,
// options, tables and arenas are the child's own and go with it. The
// child's coverage counters are copied back before it ends.
//
// The parent judges the child and aborts (which makes libFuzzer keep the
// input) on: a death by signal or by a sanitizer, an exit status that is not
// one of the program's own (FuzzProgram::exitStatuses, in the low byte), a
// leak, an internal error (a line of its output that FuzzProgram's markers
// name), more than TESSARY_FUZZ_HANG_MS of CPU time (default 1000), more
// than TESSARY_FUZZ_RSS_MB of memory (default 2048) or TESSARY_FUZZ_WALL_MS
// of wall time (default 10000, for a child that blocks). TESSARY_FUZZ_LEAKS=0
// leaves out the leak check, a third of the time of a small input: the
// fuzzing script runs it afterwards over every input the corpus kept.
//
// The child runs in an empty scratch directory of its own, with standard
// output kept in a file beside it (TESSARY_FUZZ_SHOW=1 copies it to standard
// error) and an environment of PATH and TMPDIR only. The program's _exit
// (and for a target linked with -Wl,--wrap=exit, its exit) ends the child
// through fuzzChildExit; so does the runner's return.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A file the child writes into its scratch directory before it starts.
struct FuzzFile {
  std::string name;
  std::string contents;
};

// A program under test and what counts as its own ending.
struct FuzzProgram {
  const char* name;  // argv[0]
  // Runs the program in the child; what it returns is the exit status.
  std::function<int(int argc, char** argv)> run;
  std::vector<int> exitStatuses;
  // A line of standard output that starts with one of these reports an
  // internal error, never the fault of the input.
  std::vector<std::string> internalErrorMarkers;
  // When set, the markers are compared past the head it measures (a
  // message's severity and place); a line it gives -1 for reports none.
  long (*messageHead)(const char* line, const char* end) = nullptr;
};

// Runs the program with these arguments (argv[0] is added) after writing
// the files. With mayRunForever (an interactive session: a simulation may
// rightly never end) a child stopped at the CPU or wall-time limit is no
// finding.
void fuzzRunProgram(const FuzzProgram& program, const std::vector<std::string>& args,
                    const std::vector<FuzzFile>& files, bool mayRunForever = false);

// The arguments of a first line "// fuzz-args: ARG ..." of the input, at
// most 16; an argument holding a '/' or a NUL is dropped, so the run reads
// and writes only inside its scratch directory.
std::vector<std::string> fuzzArgsLine(const std::string& text);

// Whether this is a child running the program.
bool fuzzInChild();

// Ends the child with the program's exit status: flushes the output,
// checks for leaks and hands the status and the coverage to the parent.
[[noreturn]] void fuzzChildExit(int status);

// Whether the text from p on starts with the prefix; out of the fuzzer's
// sight, for the markers.
bool fuzzStartsWith(const char* p, const char* end, const char* prefix);

#endif
