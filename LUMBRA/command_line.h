// The command line of one run: option files expanded in place, then every
// token sorted into its list.
#pragma once

#include <map>
#include <string>
#include <vector>

enum FlattenStatus {
  BAD_OPTION = 0,
  NO_FILE_NAME = 1,
  BAD_FILE = 2,
  BAD_COMMENT = 3,
  EARLY_EOF = 4,
  BAD_STRING = 5,
  BAD_RECURSION = 6,
  ALL_OK = 7,
};

// Replaces every "-f <file>" by the tokens of that option file; option files
// nest, hold // and /* */ comments and double-quoted strings. Errors are
// collected as text; the caller prints them.
class FlattenArgs {
public:
  static constexpr int kMaxDepth = 50;

  FlattenStatus parseCommandLine(int argc, const char* const* argv, std::vector<std::string>& tokens,
                                 const std::string& initialError);
  FlattenStatus parseFile(const std::string& name, std::vector<std::string>& tokens);
  const std::string& errorText() const { return errorText_; }

private:
  FlattenStatus scan(const std::string& text, std::vector<std::string>& tokens);
  void addError(const std::string& message) { errorText_ += message + "\n"; }

  int depth_ = 0;
  std::string errorText_;
};

// The whole text of a regular file or pipe, or false when it cannot be read.
bool readOptionFile(const std::string& name, std::string& text);

class VCommandLine {
public:
  VCommandLine(int argc, const char* const* argv);

  // False when an option file could not be read whole: the tokens after the
  // failing point are missing.
  bool complete() const { return complete_; }

  const std::map<std::string, std::vector<std::string>>& plusOptions() const { return plusOptions_; }
  bool plusOptionGiven(const std::string& name) const { return plusOptions_.count(name) != 0; }
  const std::vector<std::string>& defineValues() const { return defineValues_; }
  const std::vector<std::string>& libextValues() const { return libextValues_; }
  const std::vector<std::string>& incdirValues() const { return incdirValues_; }
  const std::vector<std::string>& libraryFiles() const { return libraryFiles_; }
  const std::vector<std::string>& libraryDirectories() const { return libraryDirectories_; }
  const std::vector<std::string>& includeFiles() const { return includeFiles_; }
  const std::vector<std::string>& sourceFiles() const { return sourceFiles_; }
  const std::vector<std::string>& minusOptions() const { return minusOptions_; }
  const std::vector<std::string>& pTexts() const { return pTexts_; }
  const std::string& rText() const { return rText_; }
  const std::string& lText() const { return lText_; }
  const std::string& kText() const { return kText_; }

  // Stores one "+name+v1+v2" token.
  void addPlusOption(const std::string& token);

private:
  bool complete_ = true;
  std::map<std::string, std::vector<std::string>> plusOptions_;
  std::vector<std::string> defineValues_;
  std::vector<std::string> libextValues_;
  std::vector<std::string> incdirValues_;
  std::vector<std::string> libraryFiles_;
  std::vector<std::string> libraryDirectories_;
  std::vector<std::string> includeFiles_;
  std::vector<std::string> sourceFiles_;
  std::vector<std::string> minusOptions_;
  std::vector<std::string> pTexts_;
  std::string rText_;
  std::string lText_;
  std::string kText_;
};

// Appends the non-empty pieces of text between "+" signs, starting at the "+"
// at the position; returns how many were appended.
int splitPlusValues(std::vector<std::string>& values, const std::string& text, std::size_t start);
std::string joinPlusValues(const std::vector<std::string>& values);
