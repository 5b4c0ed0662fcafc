#ifndef TESSARY_RUN_DESIGN_RUN_H
#define TESSARY_RUN_DESIGN_RUN_H

// One run of the checker over a design: parse the sources, the library
// passes, resolution, lint, the top-level list and the error summary.
//
// Design units (modules and primitives) are tree objects; the run reads
// them through the root's operations (getName, getLibType, getUsed, kind).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MacroTable;
class VDesignObject;
class VDesignRun;
class VEventQ;
class VOptions;
class VParser;
class VSystemTaskRegistry;

// Seams of the passes built later: the resolution walk over the design
// units and the design-level lint. Null until they exist.
extern void (*resolveAllPass)(VDesignRun& run);
extern void (*lintDesignPass)();

class VDesignRun {
 public:
  explicit VDesignRun(VOptions* options);
  ~VDesignRun();
  VDesignRun(const VDesignRun&) = delete;
  VDesignRun& operator=(const VDesignRun&) = delete;

  // The whole pipeline. Returns when no error was reported, with
  // generate_file_list, or in the data-base forms; otherwise ends the process.
  void run();
  // One +define+ value: NAME or NAME=BODY.
  void defineMacro(MacroTable* table, const char* text);
  // One library pass: queues files, parses nothing.
  void scanLibraries();
  void linkAll();
  void resolveAll();

  VDesignObject* findModule(const char* name) const;
  void addModule(VDesignObject* unit);
  // The name is kept, not copied: it must outlive the run.
  void addWantedModule(const char* name);
  void removeWantedModule(const char* name);
  int isWantedModule(const char* name) const;
  // Set by the front end when a library pass defined a wanted module.
  void setNewModules(int flag) { newModules = flag ? 1 : 0; }
  int getNewModules() const { return newModules; }

  int isScanningLibraries() const { return scanningLibraries; }
  // The parser's current file and line ("Command line", 0 before any file).
  bool parserPosition(const char*& file, int& line) const;

  void printTopLevelModules();
  void printMessageSummary();
  [[noreturn]] void finishRun();
  int32_t compileSeconds() const { return span(compileStart, compileEnd); }
  int32_t linkSeconds() const { return span(linkStart, linkEnd); }
  int32_t simulationSeconds() const { return span(simulationStart, simulationEnd); }

  VParser* getParser() const { return parser; }
  VEventQ* getEventQueue() const { return eventQueue; }
  VDesignObject* getRootScope() const { return rootScope; }
  const std::vector<VDesignObject*>& getModules() const { return modules; }
  std::vector<const char*> getWantedModules() const;
  const std::vector<std::string>& getLoadedLibraryFiles() const { return loadedLibraryFiles; }
  // Appended to by the run, read in order by the parser, emptied after each
  // parse.
  std::vector<std::string>& pendingFileList() { return pendingFiles; }

  int interactiveCommandCount = 0;
  // Set by the lint when it starts: the design is linted once per run.
  int linted = 0;
  // The scope chosen by $scope.
  VDesignObject* currentScope = nullptr;

 private:
  static int32_t span(int32_t start, int32_t end) { return start && end ? end - start : 0; }
  void parsePending();
  void queueLibraryFile(const std::string& path, bool& matched);
  void compactWantedModules();

  VParser* parser = nullptr;
  VDesignObject* rootScope = nullptr;
  VEventQ* eventQueue = nullptr;
  VSystemTaskRegistry* systemTasks = nullptr;
  std::vector<VDesignObject*> modules;
  // Names looked up by text, so a design of many modules costs no quadratic
  // search: the first unit of each name, and where each wanted name stands
  // in wantedModules (which keeps holes for removed names).
  std::unordered_map<std::string_view, VDesignObject*> moduleIndex;
  std::vector<const char*> wantedModules;
  // A queue of positions that holds its first one in place: a name is
  // nearly always wanted once, and a design wants thousands of names.
  struct VWantedQueue {
    size_t first = 0;
    size_t head = 0;
    size_t count = 0;
    std::vector<size_t> later;
    void push(size_t position) {
      if (count++ == 0)
        first = position;
      else
        later.push_back(position);
    }
    size_t front() const { return head == 0 ? first : later[head - 1]; }
    void pop() { ++head; }
    bool empty() const { return head == count; }
  };
  std::unordered_map<std::string_view, VWantedQueue> wantedPositions;
  size_t liveWanted = 0;
  std::vector<std::string> loadedLibraryFiles;
  std::vector<std::string> pendingFiles;
  VOptions* options;
  int scanningLibraries = 0;
  int newModules = 1;
  int libraryPass = 0;
  int32_t compileStart = 0, compileEnd = 0;
  int32_t linkStart = 0, linkEnd = 0;
  int32_t simulationStart = 0, simulationEnd = 0;
};

extern VDesignRun* theDesignRun;

// Library type of the design unit being resolved or linted, or -1 outside
// those passes.
int currentUnitLibType();

#endif
