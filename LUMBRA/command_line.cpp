// Option files and the sorted command line.
#include "LUMBRA/command_line.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "LUMBRA/process.h"

namespace {

// Expands the option files named by -f into one flat list of tokens and sorts that list by kind.
// The VCommandLine constructor drives it: parseCommandLine copies ordinary arguments and hands
// each file to parseFile, which reads it and lets scan cut it up, and scan calls parseFile again
// for a nested file. They all append to the same vector, so a file's tokens stand where its -f
// stood. The first failure ends the expansion, but the tokens gathered before it are still sorted.
bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool startsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

}  // namespace

bool readOptionFile(const std::string& name, std::string& text) {
  struct stat info;
  // A directory opens as a stream on some systems but is no option file.
  if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  std::FILE* file = std::fopen(name.c_str(), "r");
  if (!file) return false;
  // Read to the end, not to the size the file system reports: a pipe reports
  // none.
  text.clear();
  char chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) text.append(chunk, got);
  std::fclose(file);
  // The scan stops at the first NUL character.
  std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return true;
}

FlattenStatus FlattenArgs::parseCommandLine(int argc, const char* const* argv, std::vector<std::string>& tokens,
                                            const std::string& initialError) {
  depth_ = 0;
  errorText_ = initialError;
  for (int i = 1; i < argc && argv[i]; ++i) {
    if (std::strcmp(argv[i], "-f") != 0) {
      tokens.push_back(argv[i]);
      continue;
    }
    // A name that begins with a dash counts as missing, so -f -v fails instead of opening a file
    // called -v.
    if (i + 1 >= argc || !argv[i + 1] || argv[i + 1][0] == '-') {
      addError("Missing file in -f option");
      return BAD_OPTION;
    }
    FlattenStatus status = parseFile(argv[++i], tokens);
    if (status != ALL_OK) return status;
  }
  return ALL_OK;
}

FlattenStatus FlattenArgs::parseFile(const std::string& name, std::vector<std::string>& tokens) {
  // Puts the depth back on every return, so nested files count but files side by side do not. The
  // 50th level is still read and the 51st refused, which also stops a file that names itself.
  struct DepthGuard {
    int& depth;
    int saved;
    ~DepthGuard() { depth = saved; }
  } guard{depth_, depth_};
  if (++depth_ > kMaxDepth) {
    addError("Nesting level exceeded the maximum limit in " + name);
    return BAD_RECURSION;
  }
  std::string text;
  if (!readOptionFile(name, text)) {
    addError("Bad (unreadable or non-existent) file: " + name);
    return BAD_FILE;
  }
  return scan(text, tokens);
}

// Quotes and comment signs have a meaning only between tokens: dir//a.v stays one word, and a"b is
// a word with a quote in it.
FlattenStatus FlattenArgs::scan(const std::string& text, std::vector<std::string>& tokens) {
  enum State { Between, Word, String, LineComment, BlockComment, FileName } state = Between;
  const std::size_t n = text.size();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < n) {
    char c = text[i];
    switch (state) {
      case Between:
        // The blank after it is required, so -file is an ordinary word.
        if (c == '-' && i + 2 < n && text[i + 1] == 'f' && isWhite(text[i + 2])) {
          i += 2;
          while (i < n && isWhite(text[i])) ++i;
          if (i >= n) {
            // "-f" with nothing after it names no file.
            addError("Missing file in -f option");
            return BAD_OPTION;
          }
          start = i;
          state = FileName;
        } else if (c == '"') {
          start = i++;
          state = String;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
          start = i + 1;
          i += 2;
          state = LineComment;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
          start = i + 1;
          i += 2;
          state = BlockComment;
        } else if (isWhite(c)) {
          ++i;
        } else {
          start = i++;
          state = Word;
        }
        break;
      case Word:
        if (isWhite(c)) {
          tokens.push_back(text.substr(start, i - start));
          state = Between;
        }
        ++i;
        break;
      case String:
        if (c == '"') {
          // Drops both quotes: with start at 5 and the closing quote at 8, the two characters from
          // 6 are taken.
          tokens.push_back(text.substr(start + 1, i - start - 1));
          state = Between;
        } else if (c == '\n') {
          addError("Illegal string: " + text.substr(start, i - start));
          return BAD_STRING;
        }
        ++i;
        break;
      case LineComment:
        if (c == '\n') state = Between;
        ++i;
        break;
      case BlockComment:
        if (c == '*' && i + 1 < n && text[i + 1] == '/') {
          state = Between;
          i += 2;
        } else {
          ++i;
        }
        break;
      case FileName:
        if (isWhite(c)) {
          FlattenStatus status = parseFile(text.substr(start, i - start), tokens);
          if (status != ALL_OK) return status;
          state = Between;
        }
        ++i;
        break;
    }
  }
  // The text may end inside a word or a file name, which is then complete, but not inside a string
  // or a comment, a // comment without its newline included.
  switch (state) {
    case Word: tokens.push_back(text.substr(start)); return ALL_OK;
    case FileName: return parseFile(text.substr(start), tokens);
    case String: addError("Bad string" + text.substr(start)); return BAD_STRING;
    case LineComment:
    case BlockComment: addError("Bad comment" + text.substr(start)); return BAD_COMMENT;
    default: return ALL_OK;
  }
}

// For +define+A=1++B with start 7, A=1 ends at the plus at 11, the empty piece at 12 is skipped
// and B follows, so the result is 2.
int splitPlusValues(std::vector<std::string>& values, const std::string& text, std::size_t start) {
  int added = 0;
  if (start >= text.size()) return 0;
  std::size_t from = start + 1;
  while (from <= text.size()) {
    std::size_t plus = text.find('+', from);
    std::size_t end = plus == std::string::npos ? text.size() : plus;
    if (end > from) {
      values.push_back(text.substr(from, end - from));
      ++added;
    }
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  return added;
}

std::string joinPlusValues(const std::vector<std::string>& values) {
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) joined += '+';
    joined += values[i];
  }
  return joined;
}

void VCommandLine::addPlusOption(const std::string& token) {
  if (token.size() < 2 || token[0] != '+') return;
  std::size_t plus = token.find('+', 1);
  std::string name = token.substr(1, plus == std::string::npos ? std::string::npos : plus - 1);
  if (name.empty()) return;
  // The entry is made even when no values follow, so plusOptionGiven is true for a bare +name. A
  // repeated option adds to the same list.
  std::vector<std::string>& values = plusOptions_[name];
  if (plus != std::string::npos) splitPlusValues(values, token, plus);
}

VCommandLine::VCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> tokens;
  FlattenArgs flatten;
  if (flatten.parseCommandLine(argc, argv, tokens, "") != ALL_OK) {
    VOutputWrite writing;
    std::fputs(flatten.errorText().c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    complete_ = false;
  }
  auto missing = [](const char* option) {
    VOutputWrite writing;
    std::printf("Missing %s argument\n", option);
    std::fflush(stdout);
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    bool hasNext = i + 1 < tokens.size();
    // These three prefixes must be tested before the general plus case; in each, 7 is the index of
    // the second plus. A bare +define has none and goes to addPlusOption.
    if (startsWith(token, "+define+")) {
      splitPlusValues(defineValues_, token, 7);
    } else if (startsWith(token, "+libext+")) {
      splitPlusValues(libextValues_, token, 7);
    } else if (startsWith(token, "+incdir+")) {
      splitPlusValues(incdirValues_, token, 7);
    } else if (token == "-v" || token == "-y" || token == "-i") {
      if (!hasNext) {
        missing(token.c_str());
        break;
      }
      std::vector<std::string>& list = token == "-v" ? libraryFiles_ : token == "-y" ? libraryDirectories_ : includeFiles_;
      // The next token is taken whatever it begins with, so -v -y makes -y a library file.
      list.push_back(tokens[++i]);
    } else if (startsWith(token, "-p")) {
      pTexts_.push_back(token.substr(2));
    } else if (token == "-r" || token == "-l" || token == "-k") {
      if (!hasNext) {
        missing(token.c_str());
        break;
      }
      // Each of these options holds a single text, so the last one given wins.
      std::string& text = token == "-r" ? rText_ : token == "-l" ? lText_ : kText_;
      text = tokens[++i];
    } else if (!token.empty() && token[0] == '+') {
      addPlusOption(token);
    } else if (!token.empty() && token[0] == '-') {
      minusOptions_.push_back(token);
    } else {
      sourceFiles_.push_back(token);
    }
  }
}
