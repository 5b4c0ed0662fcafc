#ifndef TESSARY_DRIVER_FLATTEN_ARGS_H
#define TESSARY_DRIVER_FLATTEN_ARGS_H

// Turns the argument vector into one flat token list, expanding every
// "-f <file>" in place (option files nest, with comments and quoted strings).

#include <string>
#include <vector>

enum FlattenStatus {
  BAD_OPTION = 0,
  NO_FILE_NAME = 1,  // reserved
  BAD_FILE = 2,
  BAD_COMMENT = 3,
  EARLY_EOF = 4,  // reserved
  BAD_STRING = 5,
  BAD_RECURSION = 6,
  ALL_OK = 7,
};

class FlattenArgs {
 public:
  static constexpr int kMaxDepth = 50;

  static FlattenStatus parseCommandLine(int argc, const char* const* argv, std::vector<std::string>& tokens,
                                        const std::string& initialError);
  static FlattenStatus parseFile(const std::string& fileName, std::vector<std::string>& tokens);
  static void addOneToken(const std::string& token, std::vector<std::string>& tokens);
  static void addError(FlattenStatus status, const std::string& message);
  // Null when the file cannot be examined or opened.
  static bool readFile(const std::string& fileName, std::string& text);
  static const char* statusName(int status);
  static std::string programDirectory();
  static std::string programName();

  static std::string errorText;
  static int depth;

 private:
  static std::string programPath;
};

// Advances over space, tab, newline, carriage return, vertical tab, form feed.
const char* skipWhiteSpace(const char* p);

#endif
