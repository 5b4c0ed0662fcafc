// Compilation of a design: the source files, the libraries that define the
// modules still wanted, and the marking of top modules. Also the library's
// file utilities.
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <unordered_map>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/process.h"
#include "LUMBRA/source_reader.h"

namespace {

// Reads the source files, pulls in library files for names still wanted, then clears the top flag
// of definitions that something instantiates. Parsing and resolving meet in two lists: the names
// defined and the names referenced. After each library file, resolveReferences moves the second
// towards empty, and the library scans steer by its result. The path helpers at the end decide
// which files may be opened.
const char* readerFile() {
  CSourceReader* reader = currentReader();
  const char* file = reader ? reader->currentFile() : nullptr;
  return file ? file : "";
}

int readerLine() {
  CSourceReader* reader = currentReader();
  return reader ? reader->currentLine() : 0;
}

}  // namespace

// Returns 1 when errors were counted, leaving the top flags untouched, and 0 once they are
// settled.
unsigned CFrontEnd::compileDesign() {
  parseSourceFiles();
  resolveReferences();
  if (!referencedModules_.empty()) resolveLibraries();
  if (commandLine_.plusOptionGiven("check"))
    for (const std::string& name : referencedModules_)
      reportErrorAt(this, readerFile(), readerLine(), "Module or primitive \"%s\" not defined.", name.c_str());
  if (errorCount_ != 0) return 1;

  // Definitions by name, in list order, so that each instance finds its
  // definitions without a walk over all of them.
  std::vector<VObject*> modules;
  // Each name maps to a list, so definitions sharing a name all lose the flag together.
  std::unordered_map<std::string, std::vector<VObject*>> byName;
  VObject* iterator = vpi_iterate(vpiModule, nullptr);
  while (VObject* module = vpi_scan(iterator)) {
    modules.push_back(module);
    if (const char* defName = vpi_get_str(vpiDefName, module)) byName[defName].push_back(module);
  }
  // A UDP definition keeps its flag when a primitive instance names it.
  auto clearTopFlag = [&](const char* defName, bool modulesOnly) {
    auto found = defName ? byName.find(defName) : byName.end();
    if (found == byName.end()) return;
    for (VObject* definition : found->second)
      if (!modulesOnly || vpi_get(vpiType, definition) == vpiModule) vpi_put_int(vpiTopModule, definition, 0);
  };
  // This second pass needs the finished map: a module listed first may instantiate one listed
  // last.
  for (VObject* module : modules) {
    VObject* scopes = vpi_iterate(vpiInternalScope, module);
    while (VObject* scope = vpi_scan(scopes))
      if (vpi_get(vpiType, scope) == vpiModule) clearTopFlag(vpi_get_str(vpiDefName, scope), false);
    VObject* primitives = vpi_iterate(vpiPrimitive, module);
    while (VObject* primitive = vpi_scan(primitives))
      if (vpi_get(vpiType, primitive) == vpiUdp) clearTopFlag(vpi_get_str(vpiDefName, primitive), true);
  }
  return 0;
}

void CFrontEnd::parseSourceFiles() {
  libraryMode_ = 0;
  for (const std::string& file : commandLine_.sourceFiles())
    if (!fileExists(file)) fatalError(this, "Unable to open file: %s", file.c_str());
  if (CSourceReader* reader = currentReader()) reader->parseFiles(commandLine_.sourceFiles());
}

// Duplicates may pile up here; resolveReferences copies the list into a set before its lookups.
void CFrontEnd::noteDefinedModule(const char* name) {
  if (name) definedModules_.push_back(name);
}

// The set rejects repeats while the vector keeps the order of first reference, so both must change
// together.
void CFrontEnd::noteReferencedModule(const char* name) {
  if (!name || referencedSet_.count(name)) return;
  referencedSet_.insert(name);
  referencedModules_.push_back(name);
}

// Drops the names that now have a definition and tells whether there was at least one. With a, b,
// c referenced and b defined, a and c remain and the result is true.
bool CFrontEnd::resolveReferences() {
  if (debugLib()) printNameList(referencedModules_, "referenced views before resolving:");
  // The defined names are few compared with the lookups: a set answers each
  // in logarithmic time with the same result as comparing against the list.
  std::set<std::string> defined(definedModules_.begin(), definedModules_.end());
  bool resolved = false;
  std::vector<std::string> still;
  for (const std::string& name : referencedModules_) {
    if (defined.count(name)) {
      // Once erased, the name can be queued again by a later reference; the next call drops it
      // again, since definedModules_ keeps it.
      referencedSet_.erase(name);
      resolved = true;
    } else {
      still.push_back(name);
    }
  }
  referencedModules_.swap(still);
  if (debugLib()) printNameList(referencedModules_, "referenced views after resolving:");
  return resolved;
}

void CFrontEnd::resolveLibraries() {
  libraryMode_ = 1;
  scanLibraryFiles();
  // A cell read from one directory may need a cell from a directory already passed, so passes
  // repeat until one resolves nothing.
  while (scanLibraryDirectories()) {
  }
  libraryMode_ = 0;
}

// Files are read in order even after the wanted list runs empty.
void CFrontEnd::scanLibraryFiles() {
  for (const std::string& file : commandLine_.libraryFiles()) {
    // A missing entry or a directory was reported with the options; reading
    // it would only add that nothing in it was needed.
    if (!isRegularFile(file)) continue;
    if (!flagQ_) printMessage("Scanning -v library file %s\n", file.c_str());
    if (CSourceReader* reader = currentReader()) reader->parseFile(file);
    if (!resolveReferences())
      reportWarningAt(this, readerFile(), readerLine(), "Library file \"%s\" was specified but not needed.",
                      file.c_str());
  }
}

// True asks the caller for another pass; false means nothing was resolved or nothing was wanted at
// the start.
bool CFrontEnd::scanLibraryDirectories() {
  if (referencedModules_.empty()) return false;
  bool result = false;
  for (const std::string& directory : commandLine_.libraryDirectories()) {
    if (!flagQ_) printMessage("Scanning -y library directory %s\n", directory.c_str());
    std::size_t index = 0;
    // The size is read afresh each turn, because parsing can append names and resolving removes
    // them.
    while (index < referencedModules_.size()) {
      // An escaped name could otherwise reach outside the directory.
      if (!usableAsFileName(referencedModules_[index])) {
        ++index;
        continue;
      }
      std::string base = directory + "/" + referencedModules_[index];
      if (debugLib()) printMessage("  basename = %s\n", base.c_str());
      bool read = false;
      for (const std::string& extension : commandLine_.libextValues())
        if ((read = tryLibraryFile(base, extension))) break;
      // The bare name is tried only after each listed extension has failed.
      if (!read) read = tryLibraryFile(base, "");
      if (!read) {
        ++index;
        continue;
      }
      bool resolved = resolveReferences();
      result = result || resolved;
      if (referencedModules_.empty()) return result;
      // Resolving shifts positions, so the search restarts: with a, b, c and b resolved at index
      // 1, the list is a, c and index returns to 0. Otherwise stepping on avoids reading the same
      // file forever.
      index = resolved ? 0 : index + 1;
    }
  }
  return result;
}

// True means a regular file was found, not that it defined the wanted module; resolveReferences
// settles that.
bool CFrontEnd::tryLibraryFile(const std::string& base, const std::string& extension) {
  std::string path = base + extension;
  // A directory or a device named like the module is no library cell.
  if (!isRegularFile(path)) return false;
  if (libVerbose_) printMessage(" Opening library directory file \"%s\"\n", path.c_str());
  if (CSourceReader* reader = currentReader()) reader->parseFile(path);
  return true;
}

void CFrontEnd::printNameList(const std::vector<std::string>& names, const char* heading) {
  if (!debugLib()) return;
  VOutputWrite writing;
  std::printf("%s\n", heading);
  for (const std::string& name : names) std::printf("  Name = %s\n", name.c_str());
  std::fflush(stdout);
}

// Backslashes are turned only in a copy used for the query.
bool isDirectory(const std::string& path) {
  std::string slashes = path;
  std::replace(slashes.begin(), slashes.end(), '\\', '/');
  struct stat info;
  return stat(slashes.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Directories and devices count as existing too, unlike in isRegularFile.
bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool usableAsFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Gives -1 when the file cannot be queried; a 3 GB file reports INT_MAX instead of wrapping
// negative.
int fileSize(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return -1;
  return info.st_size > INT_MAX ? INT_MAX : static_cast<int>(info.st_size);
}

const char* findSubstring(const char* text, const char* pattern) {
  if (!text || !pattern) return nullptr;
  return std::strstr(text, pattern);
}

namespace {
// Folds ASCII letters only, whatever the locale: 'Q' is 81 - 65 + 97 = 113, 'q'.
int foldCase(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
}  // namespace

int strncasecmpAscii(const char* a, const char* b, std::size_t n) {
  if (a == b || n == 0) return 0;
  // A null text sorts before a non-null one.
  if (!a || !b) return a ? 1 : -1;
  for (std::size_t i = 0; i < n; ++i) {
    int ca = foldCase(static_cast<unsigned char>(a[i]));
    int cb = foldCase(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    // Both texts end here, as the characters were equal; going on would read past the terminators.
    if (a[i] == '\0') return 0;
  }
  return 0;
}

// One null gives 1 on either side, so that result shows inequality, not order.
int strcasecmpAscii(const char* a, const char* b) {
  if (a == b) return 0;
  if (!a || !b) return 1;
  // The extra 1 takes in the terminator, so "net" against "nets" differs at index 3: 0 - 115 =
  // -115.
  return strncasecmpAscii(a, b, std::strlen(a) + 1);
}
