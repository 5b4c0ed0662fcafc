#ifndef TESSARY_DRIVER_APPLICATION_H
#define TESSARY_DRIVER_APPLICATION_H

// Product identity, edition switches, the two output channels, the banner,
// the closing summary and the single way the program ends.

#include <cstdint>
#include <string>

#include "driver/edition.h"

class VRuleSet;
class VScrambledWriter;

class VApplication {
 public:
  // The edition switches follow the build's edition unless one is named.
  explicit VApplication(int edition = editionCode);
  ~VApplication();
  VApplication(const VApplication&) = delete;
  VApplication& operator=(const VApplication&) = delete;

  void printReportLine(const char* text, int isError, int newline);
  void printInfo(const char* message, const char* detail, int newline);
  void printInfo(const char* message) { printInfo(message, nullptr, 1); }
  void printBanner();
  void printSummary();
  int anyRuleSetActive() const { return tamberActive || jorvellActive || kessickActive; }
  void startScrambledOutput();
  // Option -g is in force: the report goes into the scrambled stream.
  bool scrambling() const { return scrambledWriter || heldReport; }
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
  // The scrambled report in its temporary file, while it can be written.
  VScrambledWriter* scrambledWriter = nullptr;

 private:
  int summaryCounts(char* buffer, unsigned size) const;
  void scramble(const char* text);
  // The temporary file cannot be used: the report is kept in memory from
  // here on, and the reason is reported at the next line start.
  void holdReport(std::string kept, std::string notice);
  void recoverFromTemporaryFile(uint64_t keptBytes, const char* text);
  void reportPendingNotice();
  // At exit: the whole report, scrambled afresh, to standard output.
  void emitScrambledReport();

  VRuleSet* ruleSet = nullptr;
  std::string* heldReport = nullptr;
  std::string pendingNotice;
  bool atLineStart = true;
};

extern VApplication* theApp;

// The exit status of a finished run: the message count above bit 16 (clamped
// so it cannot overflow) and the class code in the low byte.
uint32_t composeExitStatus(long long count, int classCode);

void printUsage();

#endif
