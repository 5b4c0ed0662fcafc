// The default source reader: every file of a request joined into one text
// with file markers and parsed by the classic lexer and the LR engine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "LUMBRA/source_reader.h"

class CTableParser : public CSourceReader {
public:
  CTableParser();
  ~CTableParser() override = default;
  void defineMacro(const char* name, const char* value) override;
  void parseFiles(const std::vector<std::string>& files) override;
  int currentLine() override;
  const char* currentFile() override;
};

namespace lumbra {

// The two rewrites a loaded text gets unless +parseall is given: the inside
// of every specify block becomes blanks (its newlines stay), and of each
// min:typ:max delay value after "#(" only the typical value stays. The text
// is followed by a NUL at text[length] (it may hold others).
void blankSpecifyBlocks(char* text, std::size_t length);
void keepTypicalDelays(char* text, std::size_t length);

}  // namespace lumbra
