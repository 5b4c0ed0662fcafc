/*
 * Carries a diagnostic from its caller to the output line. A report enters at report, which drops
 * it by edition or library, hands it to the active rule set or passes it to count; count asks
 * isVisible, lets emit apply suppression and print, then raises a counter and marks the record.
 * Those marks feed the show-once checks of later reports. Lines are built in the shared
 * lineBuffer, tag first, and completed by finishLine. A fatal message skips the filters and the
 * rule set and ends in theApp->exit.
 */
#include "driver/message_manager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/report_context.h"
#include "driver/rule_sets.h"
#include "driver/suppression.h"
#include "driver/text_utils.h"

// Starts null, and reportMessage and the option code use it without a test, so it must be set
// before the first message or option is handled.
VMessageManager* theMessageManager = nullptr;

namespace {

// R is left out, so isVisible does not consult the enabled flag of an R message.
bool isWarningLetter(char s) { return s == 'W' || s == 'S' || s == 'L'; }

// Numbers that edition 7 still shows among its warnings.
bool isEditionSevenWarning(int n) {
  switch (n) {
    case 240: case 410: case 541: case 565: case 566: case 567: case 568: case 569: return true;
    default: return false;
  }
}

// Appends value in decimal, right-aligned in width blanks as "%*d" has it.
// Every message line has two numbers, and snprintf cost more than the rest
// of the line.
void appendDecimal(std::string& out, int value, int width) {
  // Room for the longest 32-bit value, -2147483648, which takes 11 characters.
  char digits[12];
  const int n = formatDecimal(value, digits);
  // A number wider than width is written whole: with width 3, 7 gets two blanks before it and 1234
  // gets none.
  if (width > n) out.append(static_cast<std::size_t>(width - n), ' ');
  out.append(digits, static_cast<std::size_t>(n));
}

// The position part: "file, line NNN: " and, for a macro expansion, the
// macro part (the text between the first and the last "*", with "**" read
// as ":" and the first remaining "*" as ",").
void appendPosition(std::string& out, const char* file, int line, std::string& macroPart) {
  macroPart.clear();
  const char* filePart = file;
  // For "*M**3*f.v" the last star is at index 5, so filePart is "f.v" and macroPart takes five
  // characters, "M**3*", closing star included. They become "M:3,", which finishLine prints after
  // the position as "in macro M:3, ". A lone star at the start gives an empty macro part and the
  // file name UNKNOWN_FILE.
  if (file[0] == '*') {
    const char* last = strrchr(file, '*');
    size_t p = static_cast<size_t>(last - file);
    filePart = p == 0 ? "UNKNOWN_FILE" : last + 1;
    macroPart.assign(file + 1, p);
    for (size_t i = 0; (i = macroPart.find("**", i)) != std::string::npos; i += 2) macroPart.replace(i, 2, ":");
    size_t star = macroPart.find('*');
    if (star != std::string::npos) macroPart[star] = ',';
  }
  out += filePart;
  out += ", line ";
  appendDecimal(out, line, 3);
  out += ": ";
}

}  // namespace

VMessageManager::VMessageManager() : messages(new VMessage[MAX_ERRORS]) {
  fillMessageTable(messages, "Tessary");
  lineBuffer.reserve(256);
}

VMessageManager::~VMessageManager() { delete[] messages; }

char VMessageManager::severity(int number) const {
  return number >= 0 && number < MAX_ERRORS ? messages[number].severity() : 0;
}

const char* VMessageManager::text(int number) const {
  return number >= 0 && number < MAX_ERRORS ? messages[number].text() : nullptr;
}

int VMessageManager::isError(int number) const {
  char s = severity(number);
  return s == 'E' || s == 'F';
}

// The lowest matching number wins. A null or unknown identifier gives 0, so a match on record 0
// could not be told from a miss.
int VMessageManager::findByIdentifier(const char* identifier) const {
  if (!identifier) return 0;
  for (int i = 0; i < MAX_ERRORS; ++i)
    if (messages[i].identifier() && strcmp(messages[i].identifier(), identifier) == 0) return i;
  return 0;
}

// Returns 0 when a filter drops the message, otherwise what the rule set or count returns. Fatal
// messages and syntax errors both pass the filters, but a syntax error still goes to an active
// rule set while a fatal one goes straight to count.
int VMessageManager::report(int number, const char* detail, const char* file, int line) {
  const char sev = severity(number);
  // A fatal message ends the run whatever the filters say.
  const bool fatal = sev == 'F';
  const bool syntax = isSyntaxErrorNumber(number);
  if (!fatal && !syntax) {
    if (editionCode == 8) return 0;
    // The test is on letter W alone; S and L messages are not held back by edition 7.
    if (editionCode == 7 && sev == 'W' && !isEditionSevenWarning(number)) return 0;
    if (theLibraryState) {
      if (theOptions && theOptions->getSuppressLibraryWarnings() && theLibraryState->scanningLibraries()) return 0;
      const int libType = theLibraryState->currentUnitLibType();
      if (libType == 1 || libType == 2) return 0;
    }
  }
  // A null file means the current source position; if that yields no file either, the message is
  // put down to the command line.
  if (!file && theSourcePosition) theSourcePosition->currentPosition(file, line);
  if (!file) file = "Command-line";
  if (!fatal && theApp) {
    if (VRuleSet* rules = theApp->activeRuleSet()) return rules->report(number, detail, file, line);
  }
  return count(number, detail, file, line);
}

int VMessageManager::count(int number, const char* detail, const char* file, int line) {
  char sev = severity(number);
  // A number without a record is an internal slip; it is shown as an error
  // rather than read through a missing identifier.
  if (!sev) sev = 'E';
  // isVisible has to run before the marks below are set, or the first report of a show-once
  // message would hide itself.
  const int visible = sev == 'F' ? 1 : isVisible(number);
  const int shown = emit(number, detail, file, line, sev, visible, text(number));
  // A report that printed nothing leaves counters and marks alone, so a suppressed show-once
  // message can still appear at its next report.
  if (!shown) return 0;
  if (isWarningLetter(sev))
    ++warnings;
  else if (isSyntaxErrorNumber(number))
    ++syntaxErrors;
  else
    ++errors;
  if (number >= 0 && number < MAX_ERRORS) {
    messages[number].setTimesReported(1);
    // The test keeps a number from entering the list twice within a module.
    if (!messages[number].reportedInModule()) {
      messages[number].setReportedInModule(1);
      reportedInModule.push_back(number);
    }
  }
  return shown;
}

// Show-once limits hold for errors too, but the enabled flag matters for warning letters alone, so
// disabling an E message does not hide it. A number outside the table counts as visible.
int VMessageManager::isVisible(int number) const {
  if (number < 0 || number >= MAX_ERRORS) return 1;
  const VMessage& m = messages[number];
  if ((m.timesReported() && m.showOnce()) || (m.reportedInModule() && m.showOncePerModule())) return 0;
  return isWarningLetter(m.severity()) ? m.enabled() : 1;
}

// True is no promise: the edition and library filters of report are not consulted here, so the
// report may still print nothing.
bool VMessageManager::couldShow(int number, const char* file, int line) const {
  if (severity(number) == 'F' || isSyntaxErrorNumber(number)) return true;
  if (theApp && theApp->activeRuleSet()) {
    // A rule's message bypasses the filters below; any other goes through them.
    const VRuleSet* rules = theApp->activeRuleSet();
    if (rules->hasRule(number)) return rules->wouldPrint(number);
  }
  if (!isVisible(number)) return false;
  return !(file && theSuppressionTable && theSuppressionTable->isSuppressed(file, line, number));
}

int VMessageManager::emit(int number, const char* detail, const char* file, int line, char sev, int visible,
                          const char* msgText) {
  if (sev != 'F') {
    if (theSuppressionTable && theSuppressionTable->isSuppressed(file, line, number)) return 0;
    if (!visible) return 0;
    if (number == WARN_UNSPRTD_DRCTV) return 0;
  }
  printMessageLine(sev, number, file, line, msgText, detail);
  if (sev == 'F') {
    // Raised before exit because count adds to its counters after emit returns; this way the total
    // includes the message when exit runs.
    ++errors;
    fputs("\n!!! Program termination due to a fatal error !!!\n\n", stdout);
    flushStandardOutput();
    theApp->exit(6, 1);
  }
  if (sev == 'R') {
    ++errors;
    theApp->exit(9, 1);
  }
  return 1;
}

void VMessageManager::printMessageLine(char sev, int number, const char* file, int line, const char* msgText,
                                       const char* detail) {
  const char* ruleId = nullptr;
  if (theApp && theApp->activeRuleSet()) ruleId = theApp->activeRuleSet()->ruleName(number);
  if (ruleId) {
    printRuleLine(ruleId, number, file, line, msgText, detail);
    return;
  }
  lineBuffer.assign(1, '(');
  lineBuffer += sev;
  appendDecimal(lineBuffer, number, 0);
  lineBuffer += ")  ";
  finishLine(lineBuffer.size(), number, file, line, msgText, detail, false);
}

void VMessageManager::finishLine(size_t tagLength, int number, const char* file, int line, const char* msgText,
                                 const char* detail, bool ruleTag) {
  std::string& out = lineBuffer;
  // The blanks line up the positions: (W7), (W12) and (W123) are followed by four, three and two
  // blanks, so the position starts at the ninth character. A rule tag gets both extra blanks
  // whatever its length.
  if (ruleTag || number < 100) out += ' ';
  if (ruleTag || number < 10) out += ' ';
  std::string macroPart;
  if (file) appendPosition(out, file, line, macroPart);
  if (number >= 0 && number < MAX_ERRORS && messages[number].showOncePerModule()) out += "* ";
  if (!macroPart.empty()) {
    out += "in macro ";
    out += macroPart;
    out += ' ';
  }
  if (msgText) out += msgText;
  if (detail) {
    // A message without text prints its detail alone, with no colon before it.
    if (msgText) out += ": ";
    out += detail;
  }
  const int err = isError(number);
  // The scrambled writer writes every text on its own, and where a failed
  // write falls in the held report follows those texts: there the tag stays
  // one text and the body another. Elsewhere the line is one text, so one
  // call into the stream before the line's flush.
  if (theApp->scrambling()) {
    const std::string tag = out.substr(0, tagLength);
    theApp->printReportLine(tag.c_str(), err, 0);
    theApp->printReportLine(out.c_str() + tagLength, err, 1);
  } else {
    theApp->printReportLine(out.c_str(), err, 1);
  }
}

void VMessageManager::printRuleLine(const char* ruleId, int number, const char* file, int line, const char* msgText,
                                    const char* detail) {
  lineBuffer.assign(1, '(');
  lineBuffer += ruleId;
  lineBuffer += ")  ";
  finishLine(lineBuffer.size(), number, file, line, msgText, detail, true);
}

void VMessageManager::reportOutOfMemory() {
  // Nothing here may allocate: the line is formatted into static storage.
  static char line[1024];
  const char* file = nullptr;
  int lineNo = 0;
  if (theSourcePosition) theSourcePosition->currentPosition(file, lineNo);
  if (!file) file = "Command-line";
  // snprintf cuts a long path to fit, so the line holds at most 1023 characters and the
  // terminator.
  snprintf(line, sizeof line, "(F%d)  %s, line %3d: %s: Out of memory\n", FTLERR_CANNOT_ALLOCATE, file, lineNo,
           messages[FTLERR_CANNOT_ALLOCATE].text());
  fputs(line, stdout);
  fputs("\n!!! Program termination due to a fatal error !!!\n\n", stdout);
  flushStandardOutput();
  ++errors;
  theApp->exitWithoutAllocating(6);
}

void VMessageManager::printErrorCounts() {
  if (errorCount() == 0) return;
  if (syntaxErrors) {
    printf("%d syntax error%s\n", syntaxErrors, syntaxErrors == 1 ? "" : "s");
    flushStandardOutput();
  }
  if (errors) {
    printf("%d semantics error%s\n", errors, errors == 1 ? "" : "s");
    flushStandardOutput();
  }
}

// Lets show-once messages appear again. The per-module marks stay as they are; startModule clears
// those.
void VMessageManager::resetReportCounts() {
  for (int i = 0; i < ERR_LASTERROR; ++i) messages[i].setTimesReported(0);
}

void VMessageManager::startModule() {
  // count adds only numbers within the table to this list, so the index needs no check.
  for (int number : reportedInModule) messages[number].setReportedInModule(0);
  reportedInModule.clear();
}

void VMessageManager::startFile(const char* fileName) {
  if (theSuppressionTable) theSuppressionTable->startFile(fileName);
}

int reportMessage(int number, const char* detail, const char* file, int line) {
  return theMessageManager->report(number, detail, file, line);
}

int reportMessageWithNote(int number, const char* detail, const char* file, int line, const char* note,
                          const char* noteArg, int noteNumber) {
  int shown = reportMessage(number, detail, file, line);
  if (shown) {
    // The note goes straight to printMessageLine, past filters and counters. With note "see ",
    // noteArg "x" and noteNumber 12 its text is "^--- see x 12".
    std::string text = std::string("^--- ") + (note ? note : "") + (noteArg ? noteArg : "") + " " +
                       std::to_string(noteNumber);
    theMessageManager->printMessageLine(theMessageManager->severity(number) ? theMessageManager->severity(number) : 'E',
                                        number, file, line, text.c_str(), nullptr);
  }
  return shown;
}
