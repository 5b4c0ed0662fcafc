// The front-end driver of one run: the sorted command line, the switches read
// from it, the delay selections the grammar actions apply, the error and
// warning counts, and the module names defined and still wanted.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/command_line.h"

class CSourceReader;

class CFrontEnd {
public:
  CFrontEnd(int argc, const char* const* argv);
  virtual ~CFrontEnd();

  void processOptions();
  int setUpReader();
  unsigned compileDesign();

  void parseSourceFiles();
  void noteDefinedModule(const char* name);
  void noteReferencedModule(const char* name);
  bool resolveReferences();
  void resolveLibraries();
  void scanLibraryFiles();
  bool scanLibraryDirectories();
  bool tryLibraryFile(const std::string& base, const std::string& extension);
  void printNameList(const std::vector<std::string>& names, const char* heading);

  const VCommandLine& commandLine() const { return commandLine_; }
  int errorCount() const { return errorCount_; }
  int warningCount() const { return warningCount_; }
  void countError() { ++errorCount_; }
  void countWarning() { ++warningCount_; }
  bool libraryMode() const { return libraryMode_ != 0; }
  int delayMode() const { return delayMode_; }
  // The delay-mode and resetall directives change the mode while reading.
  void setDelayMode(int mode) { delayMode_ = mode; }
  int minTypMax() const { return minTypMax_; }
  // The finest time precision any timescale of the run gave.
  int smallestPrecision() const { return smallestPrecision_; }
  void noteTimePrecision(int precision) {
    if (precision < smallestPrecision_) smallestPrecision_ = precision;
  }
  const std::vector<std::string>& definedModules() const { return definedModules_; }
  const std::vector<std::string>& referencedModules() const { return referencedModules_; }

  // Switches read from the command line.
  bool upperCase() const { return flagU_ != 0; }
  bool quiet() const { return flagQ_ != 0; }
  bool libVerbose() const { return libVerbose_ != 0; }
  bool libRescan() const { return libRescan_ != 0; }
  bool synopsysTranslate() const { return synopsysTranslate_ != 0; }

private:
  bool debugLib() const { return commandLine_.plusOptionGiven("debug_lib"); }

  VCommandLine commandLine_;
  uint8_t flagA_ = 0, flagC_ = 0, flagD_ = 0, flagS_ = 0, flagT_ = 0, flagU_ = 0, flagQ_ = 0, flagW_ = 0,
          flagX_ = 0;
  uint8_t libVerbose_ = 0, libOrder_ = 0, libRescan_ = 0, synopsysTranslate_ = 0;
  int errorCount_ = 0;
  int warningCount_ = 0;
  uint8_t libraryMode_ = 0;
  int delayMode_ = 1;
  int minTypMax_ = 2;
  int smallestPrecision_ = 0;
  std::vector<std::string> definedModules_;
  std::vector<std::string> referencedModules_;
  std::set<std::string> referencedSet_;
  // Every reader made for the run stays alive with the driver: objects keep
  // the file names it hands out.
  std::vector<std::unique_ptr<CSourceReader>> readers_;
};

// The driver of the run, set by its constructor; null before.
CFrontEnd* theFrontEnd();

// Whether the command line names the plus option exactly ("newparser").
bool plusOptionGiven(const char* name);

// Errors and warnings of the library, counted in the front end. The text is
// formatted first and printed as an argument, never as a format.
void reportError(CFrontEnd* frontEnd, const char* format, ...) __attribute__((format(printf, 2, 3)));
void reportErrorAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
[[noreturn]] void fatalError(CFrontEnd* frontEnd, const char* format, ...) __attribute__((format(printf, 2, 3)));
[[noreturn]] void fatalErrorAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void reportWarningAt(CFrontEnd* frontEnd, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Small file utilities of the library.
bool isDirectory(const std::string& path);
bool fileExists(const std::string& path);
bool isRegularFile(const std::string& path);
// Whether a module name can stand as a file name in a library directory:
// not empty, not "." or "..", and without a slash or a backslash.
bool usableAsFileName(const std::string& name);
int fileSize(const std::string& path);
const char* findSubstring(const char* text, const char* pattern);
int strncasecmpAscii(const char* a, const char* b, std::size_t n);
int strcasecmpAscii(const char* a, const char* b);
