// The front-end driver: options, reader set-up and the library's message
// printers.
#include "LUMBRA/frontend.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "LUMBRA/messages.h"
#include "LUMBRA/process.h"
#include "LUMBRA/source_reader.h"

namespace {

// Set by the constructor, so the driver made last is the one theFrontEnd returns.
CFrontEnd* theDriver = nullptr;

// Formats in two passes, first to measure and then to write. The first pass uses up its argument
// list, so it works on a copy and leaves args for the second. An empty result and a formatting
// error both give an empty string.
std::string formatText(const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  // One character more than the length, because vsnprintf also writes a terminating null; the
  // resize below drops it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Passing a null pointer to %s is undefined, so a missing file name is printed as empty text.
const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

CFrontEnd* theFrontEnd() { return theDriver; }

CFrontEnd::CFrontEnd(int argc, const char* const* argv) : commandLine_(argc, argv) {
  theDriver = this;
  // An option file that could not be read leaves the command line short:
  // that is an error of the run, not a run on what happened to be read.
  if (!commandLine_.complete()) ++errorCount_;
}

// The driver pointer is cleared only if it is still this object, so a newer driver stays in place.
// The readers are destroyed after this body, so a current reader among them is unset first and is
// not left dangling.
CFrontEnd::~CFrontEnd() {
  if (theDriver == this) theDriver = nullptr;
  for (const auto& reader : readers_)
    if (currentReader() == reader.get()) setCurrentReader(nullptr);
}

// Answers false while no driver exists or when the name is null.
bool plusOptionGiven(const char* name) {
  CFrontEnd* frontEnd = theFrontEnd();
  return frontEnd && name && frontEnd->commandLine().plusOptionGiven(name);
}

// Switches are matched exactly and only ever set to 1; a minus option not in the table is passed
// over here without a message. Bad library paths are reported and counted, but do not stop the
// checks.
void CFrontEnd::processOptions() {
  struct Flag {
    const char* option;
    uint8_t* flag;
  } flags[] = {{"-a", &flagA_}, {"-c", &flagC_}, {"-d", &flagD_}, {"-s", &flagS_}, {"-t", &flagT_},
               {"-u", &flagU_}, {"-q", &flagQ_}, {"-w", &flagW_}, {"-x", &flagX_}};
  for (const std::string& option : commandLine_.minusOptions())
    for (const Flag& f : flags)
      if (option == f.option) *f.flag = 1;
  for (const std::string& file : commandLine_.libraryFiles()) {
    // The directory test comes first so that a directory gets the message that fits it.
    if (isDirectory(file))
      reportError(this, "File %s is a directory (should have been a regular file)", file.c_str());
    else if (!fileExists(file))
      reportError(this, "File %s does not exist", file.c_str());
  }
  for (const std::string& directory : commandLine_.libraryDirectories())
    if (!isDirectory(directory)) reportError(this, "File %s is not a directory", directory.c_str());
  struct PlusFlag {
    const char* option;
    uint8_t* flag;
  } plusFlags[] = {{"libverbose", &libVerbose_},
                   {"liborder", &libOrder_},
                   {"librescan", &libRescan_},
                   {"synopsys_translate", &synopsysTranslate_}};
  for (const PlusFlag& f : plusFlags)
    if (commandLine_.plusOptionGiven(f.option)) *f.flag = 1;
}

// Chooses the delay settings before the reader is made, then gives the reader its macros.
int CFrontEnd::setUpReader() {
  struct Selection {
    const char* option;
    int value;
  } selections[] = {{"mindelays", 1}, {"typdelays", 2}, {"maxdelays", 4}};
  // Counts the selections given: none leaves the value 2, the same as typdelays, and more than one
  // ends the run.
  int given = 0;
  minTypMax_ = 2;
  for (const Selection& s : selections) {
    if (!commandLine_.plusOptionGiven(s.option)) continue;
    minTypMax_ = s.value;
    ++given;
  }
  if (given > 1) fatalError(this, "Cannot specify more than one min-typ-max delay selection.");

  struct Mode {
    const char* option;
    int value;
  } modes[] = {{"delay_mode_path", 2}, {"delay_mode_distributed", 3}, {"delay_mode_unit", 4}, {"delay_mode_zero", 5}};
  delayMode_ = 1;
  // The first match in table order wins, not the first on the command line: with delay_mode_unit
  // and delay_mode_path both given, the mode is 2.
  for (const Mode& m : modes) {
    if (!commandLine_.plusOptionGiven(m.option)) continue;
    delayMode_ = m.value;
    break;
  }

  CSourceReader* reader = commandLine_.plusOptionGiven("newparser") ? newRecursiveReader() : newTableReader();
  setCurrentReader(reader);
  // The driver takes ownership here and keeps readers from earlier calls as well, because objects
  // still use their file names.
  if (reader) readers_.emplace_back(reader);
  if (reader) {
    for (const std::string& definition : commandLine_.defineValues()) reader->defineMacroText(definition);
    reader->defineMacro("__LUMBRA__", "");
  }
  return 0;
}

// With a null front end the message is still printed, but nothing is counted.
void reportError(CFrontEnd* frontEnd, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  printMessage("error: %s\n", text.c_str());
  if (frontEnd) frontEnd->countError();
}

void reportErrorAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  printMessage("error: \"%s\", line %d: %s\n", orEmpty(file), line, text.c_str());
  if (frontEnd) frontEnd->countError();
}

void fatalError(CFrontEnd* frontEnd, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  // The finished text goes through "%s", so a percent sign in a file name is not taken for a
  // conversion. The error is printed and counted before the exit.
  reportError(frontEnd, "%s", text.c_str());
  app_exit(1);
}

// Declared noreturn, so callers have no code for a return and app_exit must not come back.
void fatalErrorAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  reportErrorAt(frontEnd, file, line, "%s", text.c_str());
  app_exit(1);
}

// Warnings have their own count and leave errorCount unchanged.
void reportWarningAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  printMessage("warning: \"%s\", line %d: %s\n", orEmpty(file), line, text.c_str());
  if (frontEnd) frontEnd->countWarning();
}
