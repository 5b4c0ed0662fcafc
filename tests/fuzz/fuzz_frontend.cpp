// Fuzz target: one input buffer read as a Verilog source by the whole
// program (preprocessor, lexer, parser and repair, grammar actions,
// resolution, lint, writers).
//
// A first line "// fuzz-args: ARG ..." adds arguments before the source, so
// the options that steer the front end (+define+, +max_var_width+, -L, the
// message switches) are fuzzed too. An argument holding a '/' is dropped:
// the run reads and writes only inside its scratch directory.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_tessary.h"

namespace {

// Whether the first word of the text, past blanks and comments, is
// InteractiveMode: the run is then a simulation, which may go on for ever.
bool isInteractiveSession(const std::string& text) {
  size_t p = 0;
  for (;;) {
    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
    if (text.compare(p, 2, "//") == 0) {
      p = text.find('\n', p);
      if (p == std::string::npos) return false;
    } else if (text.compare(p, 2, "/*") == 0) {
      p = text.find("*/", p + 2);
      if (p == std::string::npos) return false;
      p += 2;
    } else {
      return text.compare(p, 15, "InteractiveMode") == 0;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args = fuzzArgsLine(text);
  args.push_back("in.v");
  fuzzRunProgram(tessaryProgram(ENTRY_WHOLE_RUN), args, {{"in.v", text}}, isInteractiveSession(text));
  return 0;
}
