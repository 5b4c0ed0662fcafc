// Fuzz target: one input buffer read as a Verilog source by the whole of
// tessary_n (command line, either reader with its preprocessor, grammar
// actions, the recursive-descent reader's walker, instances, the width
// checks and the printer of their lines).
//
// A first line "// fuzz-args: ARG ..." adds arguments before the source, so
// the reader (+newparser, +parseall) and the options that steer it (-u,
// +define+, the delay selections, -w and -w<N>) are fuzzed too. An argument
// holding a '/' is dropped: the run reads only inside its scratch directory.
//
// tessary_n ends by returning from its entry (0, or 1 when the design had
// errors) or through exit (a fatal error, status 1): the target is linked
// with exit wrapped, so both reach the harness. An error line "Internal
// program error", "Internal Program Error: ..." or "Internal error ..." (a
// parse tree the walker does not know, a lost token) is an internal error,
// whether or not the message names a place.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tessary_n/lint_app.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" {
[[noreturn]] void __real_exit(int status);
[[noreturn]] void __wrap_exit(int status);
}

extern "C" void __wrap_exit(int status) {
  if (fuzzInChild()) fuzzChildExit(status);
  __real_exit(status);
}

namespace {

// The head of an error line, "error: " and then the place when it has one,
// '"FILE", line N: '; -1 for any other line.
__attribute__((no_sanitize("coverage"))) long errorHead(const char* line, const char* end) {
  if (!fuzzStartsWith(line, end, "error: ")) return -1;
  const char* p = line + 7;
  if (p < end && *p == '"') {
    const char* q = p + 1;
    while (q < end && *q != '"' && *q != '\n') ++q;
    if (fuzzStartsWith(q, end, "\", line ")) {
      q += 8;
      while (q < end && *q == ' ') ++q;
      if (q < end && *q == '-') ++q;
      while (q < end && *q >= '0' && *q <= '9') ++q;
      if (fuzzStartsWith(q, end, ": ")) p = q + 2;
    }
  }
  return p - line;
}

const FuzzProgram& tessaryN() {
  static const FuzzProgram program = [] {
    FuzzProgram p;
    p.name = "tessary_n";
    p.run = [](int argc, char** argv) { return program_main(argc, argv); };
    p.exitStatuses = {0, 1};
    p.internalErrorMarkers = {"Internal program error", "Internal Program Error", "Internal error"};
    p.messageHead = errorHead;
    return p;
  }();
  return program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args = fuzzArgsLine(text);
  args.push_back("in.v");
  fuzzRunProgram(tessaryN(), args, {{"in.v", text}});
  return 0;
}
