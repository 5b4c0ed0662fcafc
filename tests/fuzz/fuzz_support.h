#ifndef TESSARY_TESTS_FUZZ_SUPPORT_H
#define TESSARY_TESTS_FUZZ_SUPPORT_H

// Runs one fuzz input through the real program in a forked child, so every
// input meets the process state a fresh tessary has: the message manager,
// options, design run, parser tables and arenas are the child's own and go
// with it. The child's coverage counters are copied back before it ends.
//
// The parent judges the child and aborts (which makes libFuzzer keep the
// input) on: a death by signal or by a sanitizer, an exit status that is not
// one of the program's own (0, 6, 7, 8, 9, 11 in the low byte), a leak, an
// internal error ("pliError!!!" or "lintError!!!" in its output), more
// than TESSARY_FUZZ_HANG_MS of CPU time (default 1000), more than
// TESSARY_FUZZ_RSS_MB of memory (default 2048) or TESSARY_FUZZ_WALL_MS of
// wall time (default 10000, for a child that blocks). TESSARY_FUZZ_LEAKS=0
// leaves out the leak check, a third of the time of a small input: the
// fuzzing script runs it afterwards over every input the corpus kept.
//
// The child runs in an empty scratch directory of its own, with standard
// output kept in a file beside it (TESSARY_FUZZ_SHOW=1 copies it to standard
// error) and an environment of PATH and TMPDIR only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A file the child writes into its scratch directory before it starts.
struct FuzzFile {
  std::string name;
  std::string contents;
};

// Runs the program with these arguments (argv[0] is added) after writing
// the files. scope is a VEntryScope. With mayRunForever (an interactive
// session: a simulation may rightly never end) a child stopped at the CPU
// or wall-time limit is no finding.
void fuzzRunProgram(const std::vector<std::string>& args, const std::vector<FuzzFile>& files, int scope,
                    bool mayRunForever = false);

#endif
