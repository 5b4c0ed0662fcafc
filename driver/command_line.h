#ifndef TESSARY_DRIVER_COMMAND_LINE_H
#define TESSARY_DRIVER_COMMAND_LINE_H

// The command line, flattened and sorted into the lists every other unit
// reads: macro definitions, library extensions and directories, sources,
// dash options and the store of plus options by name.

#include <map>
#include <ostream>
#include <string>
#include <vector>

using VValueList = std::vector<std::string>;

class VCommandLine {
 public:
  VCommandLine(int argc, const char* const* argv);
  virtual ~VCommandLine() = default;

  void addPlusOption(const std::string& token);
  void printOn(std::ostream& os) const;

  std::map<std::string, VValueList> plusOptions;
  VValueList defineValues;
  VValueList libextValues;
  VValueList incdirValues;
  std::vector<std::string> libraryFiles;
  std::vector<std::string> libraryDirectories;
  std::vector<std::string> includeFiles;
  std::vector<std::string> sourceFiles;
  std::vector<std::string> otherDashOptions;
  std::vector<std::string> pTexts;
  std::string rText;
  std::string lText;
  std::string kText;
};

// Appends the non-empty "+"-separated pieces after the "+" at start.
int splitPlusValues(VValueList& values, const std::string& text, size_t start);
std::string joinPlusValues(const VValueList& values);

#endif
