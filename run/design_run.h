#ifndef TESSARY_RUN_DESIGN_RUN_H
#define TESSARY_RUN_DESIGN_RUN_H

// One run of the checker over a design, in order: parse the sources, the
// library passes, link, resolution, lint, the top-level list, the error
// summary and the exit. The design itself (its units, the wanted names, the
// root scope) is the run's VDesignState, which the lower folders read.

#include <cstdint>
#include <string>
#include <vector>

#include "driver/report_context.h"

class MacroTable;
class VDesignObject;
class VDesignState;
class VEventQ;
class VOptions;
class VParser;
class VSystemTaskRegistry;

class VDesignRun final : public VSourcePosition {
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

  // The parser's current file and line ("Command line", 0 before any file).
  bool parserPosition(const char*& file, int& line) const;
  bool currentPosition(const char*& file, int& line) const override { return parserPosition(file, line); }

  void printTopLevelModules();
  void printMessageSummary();
  [[noreturn]] void finishRun();
  // Interactive mode: runs the queue; an empty queue ends the run.
  void runSimulation();
  // One time step of the queue.
  void stepSimulation();
  // The scope interactive commands and $scope work from.
  void setCurrentScope(VDesignObject* scope);
  int32_t compileSeconds() const { return span(compileStart, compileEnd); }
  int32_t linkSeconds() const { return span(linkStart, linkEnd); }
  int32_t simulationSeconds() const { return span(simulationStart, simulationEnd); }

  VParser* getParser() const { return parser; }
  VEventQ* getEventQueue() const { return eventQueue; }
  VDesignState& design() const { return *state; }
  const std::vector<std::string>& getLoadedLibraryFiles() const { return loadedLibraryFiles; }
  // Appended to by the run, read in order by the parser, emptied after each
  // parse.
  std::vector<std::string>& pendingFileList() { return pendingFiles; }

  // The passes after the parse; the front-end benchmark leaves them out to
  // time the stages before them.
  void (*resolvePass)(VDesignState& design);
  void (*lintPass)();

 private:
  static int32_t span(int32_t start, int32_t end) { return start && end ? end - start : 0; }
  void startSimulationClock();
  void parsePending();
  void queueLibraryFile(const std::string& path, bool& matched);

  VParser* parser = nullptr;
  VDesignState* state = nullptr;
  VEventQ* eventQueue = nullptr;
  VSystemTaskRegistry* systemTasks = nullptr;
  std::vector<std::string> loadedLibraryFiles;
  std::vector<std::string> pendingFiles;
  VOptions* options;
  int libraryPass = 0;
  int32_t compileStart = 0, compileEnd = 0;
  int32_t linkStart = 0, linkEnd = 0;
  int32_t simulationStart = 0, simulationEnd = 0;
};

extern VDesignRun* theDesignRun;

#endif
