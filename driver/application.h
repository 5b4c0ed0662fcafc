#ifndef TESSARY_DRIVER_APPLICATION_H
#define TESSARY_DRIVER_APPLICATION_H

// Product identity, edition switches, the two output channels, the banner,
// the closing summary and the single way the program ends.

#include <cstdint>

class VScrambledWriter;

// A customer rule set: messages of its rules are printed under the rule
// identifier and counted by the set.
class VRuleSet {
 public:
  virtual ~VRuleSet() = default;
  virtual int report(int number, const char* detail, const char* file, int line) = 0;
  // The rule identifier of a number, or null when it belongs to no rule.
  virtual const char* ruleIdOf(int number) const = 0;
  virtual int reportedCount() const = 0;
};

class VApplication {
 public:
  VApplication();
  ~VApplication();

  void printReportLine(const char* text, int isError, int newline);
  void printInfo(const char* message, const char* detail, int newline);
  void printInfo(const char* message) { printInfo(message, nullptr, 1); }
  void printBanner();
  void printSummary();
  int anyRuleSetActive() const { return tamberActive || jorvellActive || kessickActive; }
  void startScrambledOutput();
  [[noreturn]] void exit(long long status, int withSummary);
  // The summary line without allocating, for the out-of-memory path.
  [[noreturn]] void exitWithoutAllocating(int status);

  // The active rule set (only one edition has one), or null.
  VRuleSet* activeRuleSet() const { return ruleSet; }

  int lintMode = 1;
  const char* productName = "Tessary";
  const char* versionText = "4.20";
  const char* makerName = "Corvane inc.";
  int tamberActive = 0;
  int jorvellActive = 0;
  int kessickActive = 0;
  int dataBaseMode = 0;
  int reportMode = 0;
  int editionSevenFlag = 0;
  VScrambledWriter* scrambledWriter = nullptr;

 private:
  int summaryCounts(char* buffer, unsigned size) const;
  VRuleSet* ruleSet = nullptr;
};

extern VApplication* theApp;

// The exit status of a finished run: the message count above bit 16 (clamped
// so it cannot overflow) and the class code in the low byte.
uint32_t composeExitStatus(long long count, int classCode);

void printUsage();

#endif
