// Fuzz target: one input buffer read as a memory-image file by the
// tokenizer of $readmemb and $readmemh, each value converted as both tasks
// convert it. Runs in the fuzzer's own process: the tokenizer touches no
// state of the program. Every call consumes at least one byte, so more
// tokens than bytes would be a loop that never ends.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sim/memory_image.h"
#include "tree/logic_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  VTableTokenizer tokens = memoryImageTokenizer();
  size_t count = 0;
  unsigned char bits[72];
  uint32_t pair[2];
  for (int t; (t = tokens.nextToken(in)) != IMAGE_TOKEN_END;) {
    if (++count > size) abort();
    if (t != IMAGE_TOKEN_VALUE) continue;
    basedTextToLogicBytes(bits, tokens.text(), 'h', 72);
    basedTextToLogicBytes(bits, tokens.text(), 'b', 1);
    setValueFromBasedText(pair, tokens.text(), 'b', 32);
  }
  return 0;
}
