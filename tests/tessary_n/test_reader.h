// A source reader for tests. Each line of a file it parses declares one
// thing of a tiny design:
//   module NAME      a module definition (a top module until marked)
//   primitive NAME   a UDP definition
//   instance DEF     an instance of DEF in the last definition
//   child DEF        a module-typed internal scope named DEF in it
// Every call is logged, so tests see what the driver asked for and in which
// order.
#pragma once

#include <string>
#include <vector>

#include "LUMBRA/source_reader.h"

std::vector<std::string>& readerLog();

class TestReader : public CSourceReader {
public:
  explicit TestReader(const char* kind) : kind_(kind) {}
  void defineMacro(const char* name, const char* value) override;
  void parseFiles(const std::vector<std::string>& files) override;
  int currentLine() override { return line_; }
  const char* currentFile() override { return file_.c_str(); }

private:
  const char* kind_;
  std::string file_ = "Command line";
  int line_ = 0;
};
