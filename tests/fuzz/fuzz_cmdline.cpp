// Fuzz target: the command line and option files, flattened, sorted and
// applied, up to the design run (which is made but not run).
//
// The input is cut at NUL bytes. The first part holds the arguments, one a
// line. Each further part is a file for the scratch directory: its first
// line the name, the rest the contents. A name holding a '/' drops the
// file; an argument may still name any path, which is only read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_tessary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  size_t p = 0;
  for (;;) {
    size_t nul = text.find('\0', p);
    parts.push_back(text.substr(p, nul == std::string::npos ? std::string::npos : nul - p));
    if (nul == std::string::npos) break;
    p = nul + 1;
  }
  std::vector<std::string> args;
  const std::string& line = parts[0];
  for (size_t s = 0; s <= line.size() && args.size() < 64;) {
    size_t e = line.find('\n', s);
    if (e == std::string::npos) e = line.size();
    if (e > s || e < line.size()) args.push_back(line.substr(s, e - s));
    s = e + 1;
  }
  std::vector<FuzzFile> files;
  for (size_t i = 1; i < parts.size() && files.size() < 8; ++i) {
    size_t nl = parts[i].find('\n');
    std::string name = parts[i].substr(0, nl);
    if (name.empty() || name.size() > 64 || name.find('/') != std::string::npos || name == "." || name == "..")
      continue;
    files.push_back({name, nl == std::string::npos ? std::string() : parts[i].substr(nl + 1)});
  }
  fuzzRunProgram(tessaryProgram(ENTRY_OPTIONS_ONLY), args, files);
  return 0;
}
