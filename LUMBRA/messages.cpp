// The library's message printer.
#include "LUMBRA/messages.h"

#include <cstdio>
#include <string>

#include "LUMBRA/design.h"
#include "LUMBRA/process.h"

int printMessageV(const char* format, std::va_list args) {
  // Formatted into a growable buffer: a long file name or source text is
  // printed whole, never cut or written past an end.
  static std::string buffer;
  std::va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length < 0) return 0;
  buffer.resize(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(&buffer[0], buffer.size(), format, args);
  buffer.resize(static_cast<std::size_t>(length));
  if (VDesign* design = currentDesign())
    design->print(5, buffer.c_str());
  else {
    VOutputWrite writing;
    std::fputs(buffer.c_str(), stdout);
  }
  return length;
}

int printMessage(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  int length = printMessageV(format, args);
  va_end(args);
  return length;
}
