/*
 * Sends the program's text either to plain standard output or into a scrambled report, and ends
 * the process. Once startScrambledOutput has run, report lines, info lines and the summary pass
 * through scramble() into a temporary file, or into a string in memory when that file fails. The
 * report is held in one of these two places at a time. On a normal exit the summary is added
 * first, then the whole report is read back and scrambled to standard output. The edition switches
 * set in the constructor, together with the quiet and data-base options, decide which text appears
 * at all.
 */
#include "driver/application.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/edition.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/platform.h"
#include "driver/rule_sets.h"
#include "driver/scrambled.h"

// Null until set from outside this unit. printUsage and the design run use it without a check, so
// it must be set before either is called.
VApplication* theApp = nullptr;

namespace {

const char* const kNotice = " -- Copyright (C) Corvane inc. All rights reserved.";

void putLine(const char* text) {
  VStandardOutputWrite writing;
  fputs(text, stdout);
  fputc('\n', stdout);
  flushStandardOutput();
}

// Both helpers answer false while theOptions is still null, so text can be printed before the
// options exist.
bool quietMode() { return theOptions && theOptions->quiet; }
bool databaseOutput() { return theOptions && theOptions->databaseOutput; }

}  // namespace

// Lint is on by default, so an edition without a case, such as 0, is lint alone. Edition 2 keeps
// lint and adds the Tamber rules and report mode, while edition 3 turns lint off and data-base
// mode on.
VApplication::VApplication(int edition) {
  switch (edition) {
    case 1: kessickActive = 1; break;
    case 2: tamberActive = 1; reportMode = 1; break;
    case 3: lintMode = 0; dataBaseMode = 1; break;
    case 4: lintMode = 0; break;
    case 6: lintMode = 0; reportMode = 1; break;
    case 7: editionSevenFlag = 1; break;
    case 9: jorvellActive = 1; break;
    case 10: lintMode = 0; break;
    default: break;
  }
  // No case above sets more than one of these three flags, so at most one rule set is allocated. A
  // case that set two would leak the first one, because ruleSet is simply overwritten.
  if (tamberActive) ruleSet = new VTamberRuleSet;
  if (kessickActive) ruleSet = new VKessickRuleSet;
  if (jorvellActive) ruleSet = new VJorvellRuleSet;
}

VApplication::~VApplication() {
  delete ruleSet;
  // Only reached when the process does not end through exit (tests): the
  // temporary file goes with the writer.
  delete scrambledWriter;
  delete heldReport;
}

// In data-base mode or with data-base output only error lines get through; the rest is dropped
// before the destination is chosen, so the scrambled report lacks it too.
void VApplication::printReportLine(const char* text, int isError, int newline) {
  if ((dataBaseMode || databaseOutput()) && !isError) return;
  if (scrambling()) {
    scramble(text);
    if (newline) scramble("\n");
    return;
  }
  VStandardOutputWrite writing;
  fputs(text, stdout);
  // Text without a newline is not flushed here, so a line can be built from several calls and go
  // out with its last piece.
  if (newline) {
    fputc('\n', stdout);
    flushStandardOutput();
  }
}

// Unlike printReportLine this has no error exception: data-base mode and data-base output silence
// it completely.
void VApplication::printInfo(const char* message, const char* detail, int newline) {
  if (dataBaseMode || databaseOutput()) return;
  if (scrambling()) {
    scramble(message);
    scramble(" ");
    if (detail) scramble(detail);
    if (newline) scramble("\n");
    return;
  }
  VStandardOutputWrite writing;
  fputs(message, stdout);
  if (detail) {
    fputc(' ', stdout);
    fputs(detail, stdout);
  }
  if (newline) {
    fputc('\n', stdout);
    flushStandardOutput();
  }
}

void VApplication::printBanner() {
  if (scrambling() || quietMode() || dataBaseMode) return;
  // With data-base output the version line starts with "//", so it reads as a comment in the
  // output that follows, and the link date is left out.
  if (databaseOutput()) {
    printf("// %s %s (R) Version %s%s\n", makerName, productName, versionText, kNotice);
  } else {
    printf("%s %s (R) Version %s%s\n", makerName, productName, versionText, kNotice);
    printf("Linked on %s\n", buildDate().c_str());
  }
  // Ends the banner with a blank line and also flushes the printf text above, which has no flush
  // of its own.
  putLine("");
}

// Messages counted by the rule set are added to the warnings, never to the errors. With 1 error, 2
// warnings and 3 from the rule set the line ends in "1 error, 5 warnings". The result is that of
// snprintf: the full length wanted, which exceeds the buffer when the line was cut.
int VApplication::summaryCounts(char* buffer, unsigned size) const {
  const VMessageManager& mm = *theMessageManager;
  long long e = mm.errorCount();
  long long w = mm.warningCount();
  if (ruleSet) w += ruleSet->reportedCount();
  return snprintf(buffer, size, "End of %s %s (R) Version %s, %lld error%s, %lld warning%s", makerName, productName,
                  versionText, e, e == 1 ? "" : "s", w, w == 1 ? "" : "s");
}

// The order of the tests matters: quiet mode beats everything, and scrambling is tested before
// data-base mode, so a scrambled report gets its closing line even there. Only the plain form
// carries the counts; the scrambled and data-base forms are "//" comment lines.
void VApplication::printSummary() {
  if (quietMode()) return;
  if (scrambling()) {
    char line[256];
    snprintf(line, sizeof line, "// End of %s %s (R) Version %s\n", makerName, productName, versionText);
    scramble(line);
    return;
  }
  if (dataBaseMode) return;
  if (databaseOutput()) {
    printf("// End of %s %s (R) Version %s\n", makerName, productName, versionText);
    flushStandardOutput();
    return;
  }
  char line[256];
  summaryCounts(line, sizeof line);
  putLine(line);
}

void VApplication::startScrambledOutput() {
  if (scrambling()) return;
  std::string attempted;
  VOutputFile* file = VOutputFile::openTemporary("tessary", &attempted);
  if (!file) {
    // An empty held report still makes scrambling() true, since the pointer is no longer null.
    // Later text therefore collects in memory instead of appearing unscrambled.
    holdReport(std::string(), attempted + ": " + strerror(errno));
    return;
  }
  scrambledWriter = new VScrambledWriter(file, 3);
  // The writer can fail while it is being set up. Nothing has been reported yet, so zero bytes are
  // kept and the empty text adds nothing.
  if (scrambledWriter->failed()) recoverFromTemporaryFile(0, "");
}

// Call only while scrambling() is true: without a writer, heldReport is used unchecked.
void VApplication::scramble(const char* text) {
  const size_t length = strlen(text);
  // The early return also protects the look at the last character below, which needs at least one.
  if (length == 0) return;
  if (scrambledWriter) {
    // Taken before the write, so after a failure it counts only earlier text. If 100 bytes were
    // confirmed and a 10-byte text fails, recovery takes up to 100 bytes from the file and adds
    // the 10 itself, so a partly written text is not doubled.
    const uint64_t kept = scrambledWriter->confirmedBytes();
    scrambledWriter->write(text, length);
    if (scrambledWriter->failed()) recoverFromTemporaryFile(kept, text);
  } else {
    heldReport->append(text, length);
  }
  atLineStart = text[length - 1] == '\n';
  // A waiting notice goes out only after a finished line, so it does not split one.
  if (atLineStart) reportPendingNotice();
}

void VApplication::holdReport(std::string kept, std::string notice) {
  heldReport = new std::string(std::move(kept));
  pendingNotice = std::move(notice);
  if (atLineStart) reportPendingNotice();
}

// Moves the report from the file into memory. The path and error number are copied first because
// they come from the writer, which is deleted before they are used in the notice.
void VApplication::recoverFromTemporaryFile(uint64_t keptBytes, const char* text) {
  const std::string path = scrambledWriter->fileName();
  const int error = scrambledWriter->errorNumber();
  // What reached the file before the failure, then the text that failed.
  std::string kept;
  {
    // The inner block ends the reader's life before the writer is deleted, as the temporary file
    // goes with the writer. If the file cannot be read as text, kept stays empty and only the
    // failing text survives.
    VScrambledReader reader(path.c_str(), true);
    if (reader.status() == VScrambledReader::TEXT)
      kept.assign(reader.text(), reader.length() < keptBytes ? reader.length() : static_cast<size_t>(keptBytes));
  }
  kept += text;
  delete scrambledWriter;
  // Must be null before holdReport: scramble() prefers the writer, and from here on text has to
  // reach heldReport.
  scrambledWriter = nullptr;
  // An error number of 0 is replaced by EIO, so the notice does not describe success.
  holdReport(std::move(kept), path + ": " + strerror(error ? error : EIO));
}

void VApplication::reportPendingNotice() {
  // Without a message manager the notice stays pending and is tried again at a later line start or
  // at exit.
  if (pendingNotice.empty() || !theMessageManager) return;
  const std::string detail = std::move(pendingNotice);
  // Cleared before printing: if the message itself comes back through scramble(), no notice is
  // pending and it is not printed twice. A moved-from string is not guaranteed to be empty, hence
  // the explicit clear.
  pendingNotice.clear();
  VMessageManager& mm = *theMessageManager;
  mm.printMessageLine(mm.severity(FTLERR_CANNOT_OPEN_OUTPUT_FILE), FTLERR_CANNOT_OPEN_OUTPUT_FILE, nullptr, 0,
                      mm.text(FTLERR_CANNOT_OPEN_OUTPUT_FILE), detail.c_str());
}

void VApplication::emitScrambledReport() {
  if (!scrambling()) return;
  // Last chance for the notice. An unfinished line is closed first, so the notice starts on its
  // own line and still becomes part of the report.
  if (!pendingNotice.empty()) {
    if (!atLineStart) scramble("\n");
    reportPendingNotice();
  }
  std::string text;
  if (scrambledWriter) {
    // Text still buffered in the writer must reach the file before the reader opens it by name.
    scrambledWriter->flush();
    VScrambledReader reader(scrambledWriter->fileName().c_str(), true);
    text = reader.status() == VScrambledReader::TEXT ? reader.text() : "not an encrypted stream.";
    delete scrambledWriter;
    scrambledWriter = nullptr;
  }
  // The report may have moved into memory while it was read back.
  if (heldReport) {
    text = *heldReport;
    delete heldReport;
    heldReport = nullptr;
  }
  VScrambledWriter out(stdout, 3);
  out.write(text.c_str());
}

// The order is fixed: the summary needs the message manager's counts and must be in the report
// before it is emitted, and emitting may still print a pending notice through the manager. Only
// then can the manager be deleted.
void VApplication::exit(long long status, int withSummary) {
  if (withSummary) printSummary();
  emitScrambledReport();
  delete theMessageManager;
  theMessageManager = nullptr;
  app_exit(status);
}

void VApplication::exitWithoutAllocating(int status) {
  if (!scrambling()) {
    // printSummary formats into a stack buffer and allocates nothing.
    printSummary();
    app_exit(status);
  }
  // Stays empty in quiet mode, so the writes below add no closing line.
  char line[256] = "";
  if (!quietMode())
    snprintf(line, sizeof line, "// End of %s %s (R) Version %s\n", makerName, productName, versionText);
  // What follows goes straight to descriptor 1, past the stdio buffer, so buffered text has to be
  // written first to keep its place.
  fflush(stdout);
  if (scrambledWriter) {
    // The file already holds a stream of its own; it is removed at the end.
    scrambledWriter->write(line);
    scrambledWriter->flush();
    copyFileToDescriptor(scrambledWriter->fileName().c_str(), 1);
  } else {
    // The held report is plain text, so it is scrambled here together with the closing line,
    // whereas the file above is copied as it stands.
    const char* texts[] = {heldReport->c_str(), line};
    scrambleToDescriptor(1, texts, 2);
  }
  app_exit(status);
}

// A count of 3 with class 9 gives 0x00030009. A count of 70000 is clamped to 65535 and a negative
// one to 0; without the upper clamp the shift would lose the high bits. Only the low byte of the
// class is used, so it cannot spill into the count.
uint32_t composeExitStatus(long long count, int classCode) {
  if (count < 0) count = 0;
  if (count > 0xffff) count = 0xffff;
  return (static_cast<uint32_t>(count) << 16) + static_cast<uint32_t>(classCode & 0xff);
}

void printUsage() {
  theApp->printBanner();
  static const char* const general[] = {
      "Valid command line options:",
      "  -f <filename>  Read command arguments from file",
      "  -v <filename>  Specify library file",
      "  -y <directory> Specify library directory",
      "  -c             Compile only",
      "  -q             Quiet mode",
      "  +incdir+directory   Add directory to the list of directories",
      "                      in which to search for source files",
      "  +libext+extension   Add extension to the file name when searching a",
      "                      library directory for a file matching a module name",
      "  +libverbose         Trace library search",
      "  +liborder           Currently ignored",
      "  +librescan          Currently ignored",
      "  +top_module+mod     Process only the subtree below module mod",
      "  +define+definition  Add a macro definition",
  };
  static const char* const lint[] = {
      "  -w<warning#>        Disable warning #",
      "  +w+#1+#2...         Enable warnings #1, #2, ,,,",
      "  -w                  Disable all warnings",
      "  -wl                 Suppress warnings in libraries",
      "  -ws                 Suppress synthesis related warnings",
      "  -wc                 Suppress warnings in Verilog cells",
      "  -wi                 Suppress informational (non-warning) messages",
      "  -w<group_name>      Disable the warnings in one warning group",
      "  +w+<group_name>...  Enable the warnings in one warning group",
  };
  static const char* const tamber[] = {
      "",
      "  -R<warning#>        Disable Tamber warning #",
      "  -wR<warning#>       Disable Tamber warning #",
      "  +R+#1+#2...         Enable Tamber warnings #1, #2, ,,,",
      "  +wR+#1+#2...        Enable Tamber warnings #1, #2, ,,,",
      "  +wR<warning#>       Enable Tamber warning #",
      "  -R                  Disable all Tamber warnings",
      "  -wR                 Disable all Tamber warnings",
      "",
  };
  static const char* const kessick[] = {
      "",
      "  -K<warning#>        Disable Kessick warning #",
      "  -wK<warning#>       Disable Kessick warning #",
      "  +K+#1+#2...         Enable Kessick warnings #1, #2, ,,,",
      "  +wK+#1+#2...        Enable Kessick warnings #1, #2, ,,,",
      "  -K                  Disable all Kessick warnings",
      "  -wK                 Disable all Kessick warnings",
      "",
  };
  static const char* const jorvell[] = {
      "",
      "  -J<warning#>        Disable Jorv warning #",
      "  -wJ<warning#>       Disable Jorv warning #",
      "  +J+#1+#2...         Enable Jorvell warnings #1, #2, ,,,",
      "  +wJ+#1+#2...        Enable Jorvell warnings #1, #2, ,,,",
      "  -J                  Disable all Jorv warnings",
      "  -wJ                 Disable all Jorv warnings",
      "",
  };
  static const char* const dataBase[] = {
      "  -u             Scramble upper case names",
      "  +timescale_file+<f> Use <f> as a temporary file for storing the timescale info",
      "  +comment_file+<f>   Use <f> as a temporary file for storing the comment info",
  };
  static const char* const other[] = {
      "  -L                  Output the formatted data-base",
      "  -Ls                 Output the formatted data-base scrambled",
      "",
      "  +tessary+synopsys_translate           Obey Synopsys translate_on/off directives",
      "  +tessary+max_casexz+#                 Set the maximum width of a casex expression",
      "  +tessary+max_case+#                   Set the maximum width of a case expression",
      "  +tessary+report                       Output a report on the number of FF in the design",
      "  +tessary_first_in_module_only+#1+2... Show only the first warning in each module",
      "  +tessary_all_in_module+#1+2...        Show all the warnings in each module",
      "  +tessary_first_in_design_only+#1+2... Show only the first warning in the design",
      "  +tessary_all_in_design+#1+2...        Show all the warnings in the design",
      "  +tessary+show_disabled                Show all the disabled warnings",
      "  +max_var_width+<width>                 Maximum variable width when checking for used/set (default is 10,000)",
      "  +module_hierarchy_file+filename        Output the list of modules to filename",
      "  +instance_hierarchy_file+filename      Output the list of instances to filename",
      "  +wgroup+wg1+wg2...                     Declare warning groups wg1, wg2, ...",
      "  +wg1+13+15+137+422                     Add warnings 13, 15, 137 and 422 to warning group wg1",
      "  +show_groups                           Show all the defined warning groups",
      "  +scan_libraries                        Continue scanning libraries even after",
      "       errors occurred. By default library scanning is skipped in the presence of errors.",
      "  +no_subtree                            Used in conjunction with +top_module+<modulename>",
      "       to disable the processing of the subtree below the top module",
      "  --version                              Print Tessary version number.",
      "  -help                                  Print this message.",
  };
  // The general list is printed in every edition, and the others follow the edition switches. The
  // last two exclude each other: data-base mode shows its own options in place of the long list.
  for (const char* l : general) putLine(l);
  if (theApp->lintMode)
    for (const char* l : lint) putLine(l);
  if (theApp->tamberActive)
    for (const char* l : tamber) putLine(l);
  if (theApp->kessickActive)
    for (const char* l : kessick) putLine(l);
  if (theApp->jorvellActive)
    for (const char* l : jorvell) putLine(l);
  if (theApp->dataBaseMode)
    for (const char* l : dataBase) putLine(l);
  else
    for (const char* l : other) putLine(l);
  putLine("");
}
