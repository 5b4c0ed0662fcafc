// The reader interface's shared operations and the current reader.
#include "LUMBRA/source_reader.h"

namespace {
// Null until setCurrentReader is called; the pointer is only stored and replaced here, never
// deleted.
CSourceReader* theCurrentReader = nullptr;
}

CSourceReader* currentReader() { return theCurrentReader; }
void setCurrentReader(CSourceReader* reader) { theCurrentReader = reader; }

void CSourceReader::defineMacroText(const std::string& text) {
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    defineMacro(text.c_str(), "");
    return;
  }
  std::string name = text.substr(0, equals);
  // A later '=' stays in the value: "A=b=c" gives the name "A" and the value "b=c".
  std::string value = text.substr(equals + 1);
  defineMacro(name.c_str(), value.c_str());
}

void CSourceReader::parseFile(const std::string& name) { parseFiles(std::vector<std::string>{name}); }
