#ifndef TESSARY_DRIVER_MESSAGE_MANAGER_H
#define TESSARY_DRIVER_MESSAGE_MANAGER_H

// The single owner of the message table and the run's counters. Every
// diagnostic passes routing (report), counting (count) and emission (emit).

#include <string>
#include <vector>

#include "driver/message_table.h"

class VMessageManager {
 public:
  VMessageManager();
  ~VMessageManager();
  VMessageManager(const VMessageManager&) = delete;
  VMessageManager& operator=(const VMessageManager&) = delete;

  // Reporting stages.
  int report(int number, const char* detail, const char* file, int line);
  int count(int number, const char* detail, const char* file, int line);
  int emit(int number, const char* detail, const char* file, int line, char severity, int visible, const char* text);
  int isVisible(int number) const;
  // False only when a report of this number at this place cannot print a
  // line now, so a caller may skip building its detail text.
  bool couldShow(int number, const char* file, int line) const;
  void printMessageLine(char severity, int number, const char* file, int line, const char* text, const char* detail);
  void printRuleLine(const char* ruleId, int number, const char* file, int line, const char* text, const char* detail);
  // The fatal out-of-memory report: no filter, no allocation, status 6.
  [[noreturn]] void reportOutOfMemory();

  // Queries.
  int errorCount() const { return syntaxErrors + errors; }
  int syntaxErrorCount() const { return syntaxErrors; }
  int otherErrorCount() const { return errors; }
  int warningCount() const { return warnings; }
  int isError(int number) const;
  char severity(int number) const;  // 0 for a number without a message
  const char* text(int number) const;
  bool hasRecord(int number) const { return number >= 0 && number < MAX_ERRORS && messages[number].identifier(); }
  VMessage* message(int number) { return number >= 0 && number < MAX_ERRORS ? &messages[number] : nullptr; }
  int findByIdentifier(const char* identifier) const;
  void printErrorCounts();
  static bool isSyntaxErrorNumber(int number) { return number >= 363 && number <= 366; }

  // State changes.
  void resetReportCounts();
  void startModule();
  void startFile(const char* fileName);
  void setInteractive(int flag) { interactive = flag; }
  int isInteractive() const { return interactive; }
  void resetCounters() { syntaxErrors = errors = warnings = 0; }
  // A failure that is not a numbered message but must fail the run.
  void countError() { ++errors; }
  void setSynthesisWarnings() { synthesisWarnings = 1; }
  void clearSynthesisWarnings() { synthesisWarnings = 0; }
  unsigned char synthesisWarningsFlag() const { return synthesisWarnings; }

  // Message switches.
  void setEnabled(int number, int value);
  void disable(int number) { setEnabled(number, 0); }
  void setAllWarnings(int flag);
  void disableSynthesisWarnings();
  void disableInferenceNotices();
  void enableByName(const char* text, int value);
  void disableByName(const char* text) { enableByName(text, 0); }
  void setAllShowOnce(int flag);
  static bool isSynthesisWarning(int number);
  static bool isInferenceNotice(int number);

  // In-source suppression.
  void addSuppression(int number, int condition, const char* file, int line);
  void addSuppressionByName(const char* text, int condition, const char* file, int line);

 private:
  // lineBuffer holds a message line's tag (its first tagLength bytes):
  // appends the rest (alignment, position, the per-module mark, the macro
  // part, text and detail) and writes the line.
  void finishLine(size_t tagLength, int number, const char* file, int line, const char* text, const char* detail,
                  bool ruleTag);

  int syntaxErrors = 0;
  int errors = 0;
  int warnings = 0;
  int interactive = 0;
  unsigned char synthesisWarnings = 1;
  VMessage* messages;
  std::string lineBuffer;  // reused for every line, so reports do not allocate
  // The numbers marked as reported in the current module, so that a new
  // module clears those instead of the whole table.
  std::vector<int> reportedInModule;
};

// Resolves a switch argument: fills numbers with the one number it names or
// the members of the group; reports 639 (at the given position, by default
// the parser's) and returns false when neither.
bool resolveMessageName(const char* text, std::vector<int>& numbers, const char* file = nullptr, int line = 0);

// Show-once options and the settings listing.
void setShowOncePerModule(const char* text, int mode);
void setShowOnceInDesign(const char* text, int mode);
void applyShowOnceOptions();
void listMessageSettings();

extern VMessageManager* theMessageManager;

int reportMessage(int number, const char* detail, const char* file, int line);
int reportMessageWithNote(int number, const char* detail, const char* file, int line, const char* note,
                          const char* noteArg, int noteNumber);

#endif
