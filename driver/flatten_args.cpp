/*
 * Expands the argument vector and nested option files into one token list. parseCommandLine resets
 * the shared static state and hands each "-f" file to parseFile, a character-by-character state
 * machine that calls itself for a "-f" inside a file. The first error is recorded in errorText and
 * its status is passed up through every level, while the tokens found so far stay in the list.
 * Because depth and errorText are static, only one command line can be parsed at a time.
 */
#include "driver/flatten_args.h"

#include <cstring>

#include "driver/platform.h"
#include "driver/text_utils.h"

std::string FlattenArgs::errorText;
int FlattenArgs::depth = 0;
std::string FlattenArgs::programPath;

namespace {

// Restores the nesting depth on every way out of parseFile.
struct DepthGuard {
  int saved;
  DepthGuard() : saved(FlattenArgs::depth) {}
  ~DepthGuard() { FlattenArgs::depth = saved; }
};

}  // namespace

// The ending NUL stops the scan, so p must point to a terminated string.
const char* skipWhiteSpace(const char* p) {
  while (*p && isSpaceChar(static_cast<unsigned char>(*p))) ++p;
  return p;
}

const char* FlattenArgs::statusName(int status) {
  switch (status) {
    case BAD_OPTION: return "BAD_OPTION";
    case NO_FILE_NAME: return "NO_FILE_NAME";
    case BAD_FILE: return "BAD_FILE";
    case BAD_COMMENT: return "BAD_COMMENT";
    case EARLY_EOF: return "EARLY_EOF";
    case BAD_STRING: return "BAD_STRING";
    case BAD_RECURSION: return "BAD_RECURSION";
    case ALL_OK: return "ALL_OK";
    default: return "";
  }
}

// "/usr/bin/x" gives "/usr/bin", and a path without a slash gives an empty string.
std::string FlattenArgs::programDirectory() {
  size_t p = programPath.rfind('/');
  return p == std::string::npos ? std::string() : programPath.substr(0, p);
}

std::string FlattenArgs::programName() {
  size_t p = programPath.rfind('/');
  return p == std::string::npos ? programPath : programPath.substr(p + 1);
}

void FlattenArgs::addOneToken(const std::string& token, std::vector<std::string>& tokens) { tokens.push_back(token); }

// The status is not recorded; callers return it themselves. Messages gather one per line, after
// any initial error text.
void FlattenArgs::addError(FlattenStatus, const std::string& message) {
  errorText += message;
  errorText += "\n";
}

bool FlattenArgs::readFile(const std::string& fileName, std::string& text) {
  VFileStatus st = fileStatus(fileName.c_str());
  if (!st.exists || st.isDirectory) return false;
  if (!readWholeFile(fileName.c_str(), text)) return false;
  // The scan stops at the first NUL, as for any text.
  size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return true;
}

FlattenStatus FlattenArgs::parseCommandLine(int argc, const char* const* argv, std::vector<std::string>& tokens,
                                            const std::string& initialError) {
  depth = 0;
  errorText = initialError;
  programPath = argc > 0 && argv[0] ? argv[0] : "";
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "-f") != 0) {
      addOneToken(argv[i], tokens);
      continue;
    }
    // A next argument that starts with "-" is taken as another option, not as a file name.
    if (i + 1 >= argc || argv[i + 1][0] == '-') {
      addError(BAD_OPTION, "Missing file in -f option");
      return BAD_OPTION;
    }
    FlattenStatus st = parseFile(argv[i + 1], tokens);
    if (st != ALL_OK) return st;
    // Steps over the file name, which would otherwise be added as a token of its own.
    ++i;
  }
  return ALL_OK;
}

FlattenStatus FlattenArgs::parseFile(const std::string& fileName, std::vector<std::string>& tokens) {
  // Must be built before the increment, so that it saves the caller's depth. A file that names
  // itself is refused on the 51st level.
  DepthGuard guard;
  ++depth;
  if (depth > kMaxDepth) {
    addError(BAD_RECURSION, "Nesting level exceeded the maximum limit in " + fileName);
    return BAD_RECURSION;
  }
  std::string text;
  if (!readFile(fileName, text)) {
    addError(BAD_FILE, "Bad (unreadable or non-existent) file: " + fileName);
    return BAD_FILE;
  }

  enum State { Between, Word, String, LineComment, BlockComment, FileName };
  State state = Between;
  const size_t n = text.size();
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (state) {
      case Between:
        // Needs white space after "-f", so "-foo" remains an ordinary word. Options and comments
        // are recognised only where a token starts: "dir//x" is one word.
        if (c == '-' && i + 2 < n && text[i + 1] == 'f' && isSpaceChar(static_cast<unsigned char>(text[i + 2]))) {
          size_t j = i + 2;
          while (j < n && isSpaceChar(static_cast<unsigned char>(text[j]))) ++j;
          if (j >= n) return ALL_OK;  // "-f" with nothing after it names no file
          start = j;
          i = j;
          state = FileName;
          // A one-character name at the very end has to be handled here, as the loop ends before
          // the FileName state could see it.
          if (i == n - 1) {
            FlattenStatus st = parseFile(text.substr(start, i + 1 - start), tokens);
            if (st != ALL_OK) return st;
            state = Between;
          }
        } else if (c == '"') {
          start = i;
          state = String;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
          start = i + 1;
          ++i;
          state = LineComment;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
          start = i + 1;
          ++i;
          state = BlockComment;
        } else if (!isSpaceChar(c)) {
          start = i;
          state = Word;
          // A single character at the end of the text is already a complete word, and no further
          // step would add it.
          if (i == n - 1) {
            addOneToken(text.substr(start, 1), tokens);
            state = Between;
          }
        }
        break;
      case Word:
        if (isSpaceChar(c)) {
          addOneToken(text.substr(start, i - start), tokens);
          state = Between;
        } else if (i == n - 1) {
          addOneToken(text.substr(start, i + 1 - start), tokens);
          state = Between;
        }
        break;
      case String:
        if (c == '"') {
          // The quotes are dropped and spaces inside are kept; a pair of quotes with nothing
          // between them gives an empty token.
          addOneToken(text.substr(start + 1, i - start - 1), tokens);
          state = Between;
        } else if (c == '\n') {
          addError(BAD_STRING, "Illegal string: " + text.substr(start, i - start));
          return BAD_STRING;
        }
        break;
      case LineComment:
        if (c == '\n') state = Between;
        break;
      case BlockComment:
        if (c == '*' && i + 1 < n && text[i + 1] == '/') {
          ++i;
          state = Between;
        }
        break;
      case FileName:
        if (isSpaceChar(c) || i == n - 1) {
          // White space is left out of the name, but a last character belongs to it. In "-f ab"
          // the name starts at 3 and the scan ends at 4, so end is 5 and the name is "ab".
          size_t end = isSpaceChar(c) ? i : i + 1;
          FlattenStatus st = parseFile(text.substr(start, end - start), tokens);
          if (st != ALL_OK) return st;
          state = Between;
        }
        break;
    }
  }
  // Words and file names were completed at the last character, so only an open string or comment
  // can remain. A "//" comment also counts as open until its newline.
  switch (state) {
    case String:
      addError(BAD_STRING, "Bad string" + text.substr(start));
      return BAD_STRING;
    case LineComment:
    case BlockComment:
      addError(BAD_COMMENT, "Bad comment" + text.substr(start));
      return BAD_COMMENT;
    default:
      return ALL_OK;
  }
}
