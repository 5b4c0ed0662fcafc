// The table-driven source reader: the joined text of a request, the loading
// of source and included files, and the rewrites of loaded text.
#include "LUMBRA/table_parser.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/lr_engine.h"
#include "LUMBRA/messages.h"

namespace lumbra {

namespace {

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// Walks a text outside its comments and strings: visit(i) is called at each
// such position that holds one of the triggers and returns where the walk
// goes on.
// The text ends with a NUL at text[length]; the characters between the
// stops are passed over by the C library's span search, which stops at an
// inner NUL too, passed over here one by one.
template <typename Visit>
void walkCode(const char* text, std::size_t length, const char* triggers, Visit visit) {
  char stops[8] = {'/', '"'};
  std::size_t count = 2;
  for (const char* t = triggers; *t && count < sizeof stops - 1; ++t) stops[count++] = *t;
  stops[count] = '\0';
  std::size_t i = 0;
  while (i < length) {
    i += std::strcspn(text + i, stops);
    if (i >= length) break;
    char c = text[i];
    if (c == '\0') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < length && text[i + 1] == '/') {
      while (i < length && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < length && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < length && !(text[i] == '*' && text[i + 1] == '/')) ++i;
      i = i + 1 < length ? i + 2 : length;
    } else if (c == '"') {
      ++i;
      while (i < length && text[i] != '"' && text[i] != '\n') i += text[i] == '\\' && i + 1 < length ? 2 : 1;
      if (i < length && text[i] == '"') ++i;
    } else if (c == '/') {
      ++i;
    } else {
      i = visit(i);
    }
  }
}

// Whether the whole word stands at i (not inside a longer name, a directive
// or an escaped name).
template <std::size_t N>
bool wordAt(const char* text, std::size_t length, std::size_t i, const char (&word)[N]) {
  constexpr std::size_t n = N - 1;
  if (text[i] != word[0] || i + n > length || std::memcmp(text + i, word, n) != 0) return false;
  if (i > 0 && (isWordCharacter(text[i - 1]) || text[i - 1] == '`' || text[i - 1] == '\\')) return false;
  return i + n == length || !isWordCharacter(text[i + n]);
}

void blank(char* text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (text[i] != '\n') text[i] = ' ';
}

}  // namespace

void blankSpecifyBlocks(char* text, std::size_t length) {
  // Nothing to blank in a text without the word anywhere (the usual case).
  if (std::string_view(text, length).find("specify") == std::string_view::npos) return;
  std::size_t open = std::string::npos;
  walkCode(text, length, "se", [&](std::size_t i) -> std::size_t {
    if (open == std::string::npos) {
      if (wordAt(text, length, i, "specify")) {
        open = i + 7;
        return open;
      }
    } else if (wordAt(text, length, i, "endspecify")) {
      blank(text, open, i);
      open = std::string::npos;
      return i + 10;
    }
    return i + 1;
  });
}

void keepTypicalDelays(char* text, std::size_t length) {
  walkCode(text, length, "#", [&](std::size_t i) -> std::size_t {
    if (text[i] != '#') return i + 1;
    std::size_t p = i + 1;
    while (p < length && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n' || text[p] == '\r')) ++p;
    if (p >= length || text[p] != '(') return i + 1;
    // Each value of the list: a true min:typ:max has two colons outside
    // inner brackets and no '?'.
    std::size_t start = p + 1;
    std::size_t colons[2] = {0, 0};
    int colonCount = 0;
    bool question = false;
    int depth = 0;
    for (std::size_t k = start; k < length; ++k) {
      char c = text[k];
      if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
        --depth;
      } else if (depth == 0 && (c == ',' || c == ')')) {
        if (colonCount == 2 && !question) {
          blank(text, start, colons[0] + 1);
          blank(text, colons[1], k);
        }
        if (c == ')') return k + 1;
        start = k + 1;
        colonCount = 0;
        question = false;
      } else if (depth == 0 && c == ':') {
        if (colonCount < 2) colons[colonCount] = k;
        ++colonCount;
      } else if (depth == 0 && c == '?') {
        question = true;
      } else if (c == ';') {
        return k;
      }
    }
    return length;
  });
}

long loadSourceFile(const char* name, char* destination, std::size_t capacity, const char* kind) {
  CFrontEnd* frontEnd = theFrontEnd();
  std::FILE* file = std::fopen(name, "rb");
  if (!file) fatalError(frontEnd, "Unable to open file: %s", name);
  if (isDirectory(name)) {
    std::fclose(file);
    reportErrorAt(frontEnd, lexer().currentFile, lexer().tokenStartLine, "File is a directory: \"%s\"", name);
    return -1;
  }
  if (kind && !(frontEnd && frontEnd->quiet())) printMessage("Processing %s file %s\n", kind, name);
  std::size_t read = std::fread(destination, 1, capacity, file);
  std::fclose(file);
  destination[read] = '\0';
  // An end-of-file character inside a file would end every file after it.
  for (char* p = destination; (p = static_cast<char*>(std::memchr(p, kEndCharacter, read - static_cast<std::size_t>(p - destination))));)
    *p++ = ' ';
  if (!plusOptionGiven("parseall")) {
    blankSpecifyBlocks(destination, read);
    keepTypicalDelays(destination, read);
  }
  return static_cast<long>(read);
}

}  // namespace lumbra

CTableParser::CTableParser() { lumbra::enterTokenNames(); }

void CTableParser::defineMacro(const char* name, const char* value) { lumbra::defineCommandLineMacro(name, value); }

void CTableParser::parseFiles(const std::vector<std::string>& files) {
  for (const std::string& file : files)
    if (!fileExists(file)) return;
  std::vector<std::string> markers;
  std::size_t size = 0;
  for (const std::string& file : files) {
    markers.push_back("\n`file 0 \"" + file + "\"\n");
    int bytes = fileSize(file);
    size += markers.back().size() + static_cast<std::size_t>(bytes < 0 ? 0 : bytes);
  }
  // Room for the end characters and the NUL the engine writes after the text.
  std::size_t capacity = size + 4;
  std::unique_ptr<char[]> buffer(new char[capacity]);
  std::size_t used = 0;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string& marker = markers[k];
    std::memcpy(buffer.get() + used, marker.data(), marker.size());
    std::size_t room = capacity - 4 - used - marker.size();
    long read = lumbra::loadSourceFile(files[k].c_str(), buffer.get() + used + marker.size(), room, nullptr);
    if (read >= 0) used += marker.size() + static_cast<std::size_t>(read);
  }
  buffer[used] = '\0';
  if (plusOptionGiven("debug_source")) printMessage("%s", buffer.get());
  lumbra::processCommand(buffer.get(), used, "unknown");
}

int CTableParser::currentLine() { return lumbra::currentLine(); }
const char* CTableParser::currentFile() { return lumbra::currentFile(); }
