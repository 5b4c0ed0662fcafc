// The interface behind which both readers of Verilog source sit.
#pragma once

#include <string>
#include <vector>

class CSourceReader {
public:
  virtual ~CSourceReader() = default;
  // Predefines a text macro, as if on the command line.
  virtual void defineMacro(const char* name, const char* value) = 0;
  // Reads and parses the files in order, building objects through the access
  // functions.
  virtual void parseFiles(const std::vector<std::string>& files) = 0;
  virtual int currentLine() = 0;
  virtual const char* currentFile() = 0;

  // "name=value" split at the first '='; without one the value is empty.
  void defineMacroText(const std::string& text);
  void parseFile(const std::string& name);
};

// The reader both sets of grammar actions ask for the current position.
CSourceReader* currentReader();
void setCurrentReader(CSourceReader* reader);

// The table-driven reader (the default) and the recursive-descent one
// (+newparser).
CSourceReader* newTableReader();
CSourceReader* newRecursiveReader();
