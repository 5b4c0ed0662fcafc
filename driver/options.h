#ifndef TESSARY_DRIVER_OPTIONS_H
#define TESSARY_DRIVER_OPTIONS_H

// The option object: the sorted command line, the switches set by the dash
// options and a fixed set of plus options, the warning groups, and the
// plus-option queries every unit asks by name.

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "driver/command_line.h"

class VStringKey;

struct VWarningGroup {
  std::string name;
  std::set<int> numbers;
};
using VWarningGroupMap = std::map<std::string, VWarningGroup>;

class VOptions : public VCommandLine {
 public:
  VOptions(int argc, const char* const* argv);
  ~VOptions() override;

  void applyOptions();
  void applyWarningGroups();

  // Null when not given, "" when given without values, else the values
  // joined with "+". A composed name "option+v" answers whether the option
  // was given with the value v: null when not, else the values after v,
  // each after a "+". The text stays valid for the rest of the run.
  const char* getPlusOption(const char* name) const;
  int isPlusOptionGiven(const char* name) const;
  VValueList::const_iterator plusOptionValuesBegin(const char* name) const;
  VValueList::const_iterator plusOptionValuesEnd(const char* name) const;
  const VWarningGroupMap& getWarningGroups() const { return warningGroups; }
  int getSuppressLibraryWarnings() const { return suppressLibraryWarnings; }

  int databaseOutput = 0;
  int flagC = 0;
  int flagZ = 0;
  int noLibraryCommentChecks = 0;
  int suppressCellWarnings = 0;
  int compileOnly = 0;
  int flagO = 0;
  int quiet = 0;
  int flagS = 0;
  int disableAllWarnings = 0;
  int suppressLibraryWarnings = 0;
  int suppressSynthesisWarnings = 0;
  int suppressInferenceNotices = 0;
  int flagOne = 0;
  int libVerbose = 0;
  int libOrder = 0;
  int libRescan = 0;
  int scrambleUpperCase = 0;
  int mangleNames = 0;
  VStringKey* dotMarker = nullptr;
  int synopsysTranslate = 0;
  int maxCasexzWidth = 7;
  int maxCaseWidth = 10;
  int combLoops = 0;
  int nameScrambling = 0;
  std::unique_ptr<std::string> topModule;
  int maxVarWidth = 10000;
  VWarningGroupMap warningGroups;

 private:
  void applyDashOption(const std::string& option);
  void applyProductWordValues();
  mutable std::map<std::string, std::string> joinedCache;
};

void printWarningSets(const VWarningGroupMap& groups, std::ostream& os);

extern VOptions* theOptions;

#endif
