/*
 * Turns the parsed command line into settings. applyOptions drives the work: it builds the warning
 * groups, applies the dash options, checks the library paths, and then handles the plus options,
 * with the show-once options last. Later steps override earlier ones, so this order is part of the
 * behaviour. Results go to the members of VOptions, to theApp and to the records of
 * theMessageManager, both of which must exist before applyOptions runs. Plus options are read
 * through getPlusOption as joined text or through the iterators as separate values.
 */
#include "driver/options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/message_manager.h"
#include "driver/paths.h"
#include "driver/rule_sets.h"
#include "driver/string_hash.h"
#include "driver/text_utils.h"

VOptions* theOptions = nullptr;

VOptions::VOptions(int argc, const char* const* argv) : VCommandLine(argc, argv) {}

VOptions::~VOptions() { delete dotMarker; }

namespace {

// For a composed name "option+v1+...": where the values v1... begin among the
// option's values, or -1.
long composedValueStart(const VValueList& values, const VValueList& wanted) {
  // Finds wanted as an unbroken run: {b, c} in {a, b, c, d} gives 1, while {a, c} gives -1. The
  // size test also keeps the search from starting with more wanted values than there are.
  if (wanted.empty() || wanted.size() > values.size()) return -1;
  for (size_t at = 0; at + wanted.size() <= values.size(); ++at)
    if (std::equal(wanted.begin(), wanted.end(), values.begin() + static_cast<long>(at))) return static_cast<long>(at);
  return -1;
}

}  // namespace

// Null means the option was not given. Other answers point into joinedCache, so an entry must stay
// in place while a caller holds its text.
const char* VOptions::getPlusOption(const char* name) const {
  if (!name) return nullptr;
  // The cache is asked first, so a change to plusOptions after a query is not seen while the entry
  // remains.
  auto cached = joinedCache.find(name);
  if (cached != joinedCache.end()) return cached->second.c_str();
  auto it = plusOptions.find(name);
  if (it != plusOptions.end()) return joinedCache.emplace(name, joinPlusValues(it->second)).first->second.c_str();
  // "cell+name" asks whether +cell+ was given with the value name; the answer
  // holds the values that follow it, each after a "+".
  const char* plus = strchr(name, '+');
  if (!plus || plus == name) return nullptr;
  auto option = plusOptions.find(std::string(name, static_cast<size_t>(plus - name)));
  if (option == plusOptions.end()) return nullptr;
  VValueList wanted;
  splitPlusValues(wanted, plus, 0);
  const long start = composedValueStart(option->second, wanted);
  if (start < 0) return nullptr;
  // With +cell+a+b+c, the name "cell+a" gives "+b+c" and "cell+c" gives an empty string, which
  // differs from the null of a value that was not given.
  std::string rest;
  for (size_t i = static_cast<size_t>(start) + wanted.size(); i < option->second.size(); ++i)
    rest += "+" + option->second[i];
  return joinedCache.emplace(name, rest).first->second.c_str();
}

int VOptions::isPlusOptionGiven(const char* name) const { return plusOptions.count(name) ? 1 : 0; }

// The option must have been given, since at() throws for a missing key; isPlusOptionGiven is the
// test to make first.
VValueList::const_iterator VOptions::plusOptionValuesBegin(const char* name) const {
  return plusOptions.at(name).begin();
}

VValueList::const_iterator VOptions::plusOptionValuesEnd(const char* name) const { return plusOptions.at(name).end(); }

void VOptions::applyWarningGroups() {
  if (isPlusOptionGiven("wgroup")) {
    for (const std::string& g : plusOptions.at("wgroup")) {
      // The entry is made before the members are looked up, so a group without a member option
      // exists but is empty. Given +wgroup+noisy and +noisy+240+410, the group noisy holds 240 and
      // 410.
      VWarningGroup& group = warningGroups[g];
      group.name = g;
      auto members = plusOptions.find(g);
      if (members == plusOptions.end()) continue;
      for (const std::string& v : members->second) {
        int32_t n = leadingDecimal(v.c_str());
        // A member outside the table would index it out of range later.
        if (n < 0 || n >= MAX_ERRORS) {
          theMessageManager->report(WARN_NO_SUCH_GROUP, v.c_str(), nullptr, 0);
          continue;
        }
        group.numbers.insert(n);
      }
    }
  }
  if (isPlusOptionGiven("show_groups")) printWarningSets(warningGroups, std::cout);
}

void printWarningSets(const VWarningGroupMap& groups, std::ostream& os) {
  if (groups.empty()) {
    os << "No warning sets defined" << std::endl;
    return;
  }
  for (const auto& entry : groups) {
    os << "Warning set " << entry.first << std::endl;
    os << "  ";
    if (entry.second.numbers.empty()) {
      os << "Empty group" << std::endl;
      continue;
    }
    bool first = true;
    for (int n : entry.second.numbers) {
      if (!first) os << ", ";
      os << n;
      first = false;
    }
    os << std::endl;
  }
}

void VOptions::applyDashOption(const std::string& o) {
  VMessageManager& mm = *theMessageManager;
  if (o == "-a" || o == "-d" || o == "-t" || o == "-x") {
    mm.report(WARN_UNSPPRTD_OPTN, o.c_str(), nullptr, 0);
  } else if (o == "-L") {
    databaseOutput = 1;
    theApp->lintMode = 0;
  } else if (o == "-Ls") {
    databaseOutput = 1;
    theApp->lintMode = 0;
    nameScrambling = 1;
  } else if (o == "-g") {
    theApp->startScrambledOutput();
  } else if (o == "-C") {
    flagC = 1;
  } else if (o == "-Z") {
    flagZ = 1;
  } else if (o == "-b") {
    noLibraryCommentChecks = 1;
  } else if (o == "-c") {
    compileOnly = 1;
  } else if (o == "-o") {
    flagO = 1;
  } else if (o == "-q") {
    quiet = 1;
  } else if (o == "-u") {
    scrambleUpperCase = 1;
  } else if (o == "-s") {
    // The exact spellings must be tested before the prefix forms further down: -ws would otherwise
    // reach disableByName as a group called "s".
    flagS = 1;
  } else if (o.size() >= 2 && (o[1] == 'R' || o[1] == 'K' || o[1] == 'J')) {
    // The text passed starts with the letter itself, "R2" for -R2 and for -wR2 alike, and the last
    // argument is 1. The plus options in applyOptions pass the bare value with 0.
    switchRuleSet(o[1], o.c_str() + 1, 1);
  } else if (o == "-w") {
    disableAllWarnings = 1;
    mm.setAllWarnings(0);
  } else if (o == "-wl") {
    suppressLibraryWarnings = 1;
  } else if (o == "-wc") {
    suppressCellWarnings = 1;
  } else if (o == "-ws") {
    mm.disableSynthesisWarnings();
    suppressSynthesisWarnings = 1;
  } else if (o == "-wi") {
    mm.disableInferenceNotices();
    suppressInferenceNotices = 1;
  } else if (o.size() >= 3 && o[1] == 'w' && (o[2] == 'R' || o[2] == 'K' || o[2] == 'J')) {
    switchRuleSet(o[2], o.c_str() + 2, 1);
  } else if (o.size() >= 2 && o[1] == 'w') {
    // What follows -w is a number or a group name, so -w240 disables message 240.
    mm.disableByName(o.c_str() + 2);
  } else if (o == "-.") {
    // Deleting first lets the option be repeated; the destructor frees the last marker.
    delete dotMarker;
    dotMarker = new VStringKey("", 1);
    theApp->lintMode = 0;
    quiet = 1;
  } else if (o == "-|") {
    // accepted, no effect
  } else if (o == "-1") {
    flagOne = 1;
  } else {
    mm.report(WARN_UNRCGNZD_OPTN, o.c_str(), nullptr, 0);
  }
}

// The option +tessary must be present. With debug_command_line the values are printed and none of
// them is applied.
void VOptions::applyProductWordValues() {
  const VValueList& values = plusOptions.at("tessary");
  const bool listOnly = isPlusOptionGiven("debug_command_line");
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& v = values[i];
    if (listOnly) {
      std::cout << v << std::endl;
      continue;
    }
    if (v == "synopsys_translate") {
      synopsysTranslate = 1;
    } else if (v == "max_casexz" || v == "max_case") {
      if (i + 1 < values.size()) {
        // The next value is consumed as the width, so in +tessary+max_case+64 the 64 is not read
        // as an option of its own. v still refers to the name after i moves on. A width option at
        // the end of the list changes nothing.
        int32_t n = leadingDecimal(values[++i].c_str());
        (v == "max_case" ? maxCaseWidth : maxCasexzWidth) = n;
      }
    } else if (v == "comb_loops") {
      combLoops = 1;
    } else if (v == "report") {
      theApp->reportMode = 1;
    } else if (v == "show_disabled") {
      listMessageSettings();
    } else {
      std::cout << "Unknown +tessary option: " << v << std::endl;
    }
  }
}

void VOptions::applyOptions() {
  // Has to come first: the -w and +w switches below resolve group names against these groups.
  applyWarningGroups();
  if (editionCode == 10) quiet = 1;

  for (const std::string& o : otherDashOptions) applyDashOption(o);

  // A wrong path is reported and the loop goes on to the next one.
  for (const std::string& f : libraryFiles)
    if (isDirectory(f.c_str())) theMessageManager->report(ERR_FILE_IS_DIRECTORY, f.c_str(), nullptr, 0);
  for (const std::string& d : libraryDirectories)
    if (!isDirectory(d.c_str())) theMessageManager->report(ERR_FILE_NO_DIRECTORY, d.c_str(), nullptr, 0);

  if (isPlusOptionGiven("libverbose")) libVerbose = 1;
  if (isPlusOptionGiven("liborder")) libOrder = 1;
  if (isPlusOptionGiven("librescan")) libRescan = 1;
  if (isPlusOptionGiven("mangle_names")) mangleNames = 1;
  if (const char* top = getPlusOption("top_module")) topModule.reset(new std::string(top));
  if (const char* w = getPlusOption("max_var_width")) maxVarWidth = leadingDecimal(w);
  // Runs after the dash options, so -w together with +w+240 leaves message 240 enabled.
  if (isPlusOptionGiven("w"))
    for (const std::string& v : plusOptions.at("w")) theMessageManager->enableByName(v.c_str(), 1);
  static const char* const ruleOptions[] = {"wR", "wK", "wJ", "R", "K", "J"};
  for (const char* name : ruleOptions) {
    if (!isPlusOptionGiven(name)) continue;
    // The letter follows a leading w: "wK" and "K" both give K.
    const char letter = name[name[0] == 'w' ? 1 : 0];
    for (const std::string& v : plusOptions.at(name)) switchRuleSet(letter, v.c_str(), 0);
  }
  if (isPlusOptionGiven("tessary")) applyProductWordValues();

  // Last, so that the in-design options can enable messages that the switches above disabled.
  applyShowOnceOptions();
}
