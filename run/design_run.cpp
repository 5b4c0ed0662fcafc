/*
 * Takes one design from its source files to the exit status. The constructor publishes its parser,
 * design state and event queue through globals and function pointers that the rest of the program
 * calls back through, and the destructor withdraws the ones it clears before their objects are
 * gone or while they are still its own. File names flow from the options into one pending list,
 * which the parser empties and the library scan refills until a pass brings no new module. Link,
 * resolution and lint then work on the shared design state, so they have to follow the last parse.
 * Simulation is started separately, and both paths end the process in finishRun.
 */
#include "run/design_run.h"

#include <cstdio>
#include <cstring>

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/paths.h"
#include "driver/platform.h"
#include "frontend/macros.h"
#include "frontend/parser.h"
#include "lint/lint_driver.h"
#include "sim/event_queue.h"
#include "sim/interactive.h"
#include "sim/system_tasks.h"
#include "tree/design_object.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/object_kind.h"
#include "tree/resolve.h"
#include "tree/statements.h"
#include "tree/udp_tables.h"

VDesignRun* theDesignRun = nullptr;

namespace {

VDesignObject* findUnitOfRun(const char* name) { return theDesignState ? theDesignState->findModule(name) : nullptr; }

// Without a run there are no counts to print, so the process ends with status 0.
[[noreturn]] void finishRunOfRun() {
  if (theDesignRun) theDesignRun->finishRun();
  theApp->exit(0, 1);
}

void listTopLevelModulesOfRun() {
  if (theDesignRun) theDesignRun->printTopLevelModules();
}

}  // namespace

VDesignRun::VDesignRun(VOptions* opts) : resolvePass(resolveDesignUnits), lintPass(lintDesign), options(opts) {
  parser = new VParser;
  // The lint reports the macros this parser's table defined and never used.
  theParser = parser;
  state = new VDesignState;
  // One state object serves as both the design and the library state, so modules read from
  // libraries land beside those of the sources.
  theDesignState = state;
  theLibraryState = state;
  theSourcePosition = this;
  eventQueue = new VEventQ;
  installEventQueue(eventQueue);
  MacroTable* macros = parser->getMacroTable();
  // Defined before the +define+ values, and before any file is parsed.
  macros->define("__ORVIK__", "");
  for (const std::string& value : options->defineValues) defineMacro(macros, value.c_str());
  systemTasks = createSystemTaskRegistry();
  findDesignUnit = findUnitOfRun;
  udpTableEvaluation = evaluateUdpTables;
  installInteractiveCommands();
  simulationFinishHook = finishRunOfRun;
  topLevelModulesHook = listTopLevelModulesOfRun;
}

// Globals are cleared only while they still refer to this run, so a run that has since installed
// its own objects keeps them.
VDesignRun::~VDesignRun() {
  if (theSourcePosition == this) theSourcePosition = nullptr;
  if (theLibraryState == state) theLibraryState = nullptr;
  if (theDesignState == state) theDesignState = nullptr;
  delete state;
  delete parser;
  // The function has the same address for every run, so the pointer alone cannot tell whose it is;
  // theDesignRun decides.
  if (findDesignUnit == findUnitOfRun && theDesignRun == this) findDesignUnit = nullptr;
  // The queue is uninstalled before it is deleted, so the global never points to freed memory.
  if (theEventQueue == eventQueue) installEventQueue(nullptr);
  delete eventQueue;
  if (theSystemTaskRegistry == systemTasks) deleteSystemTaskRegistry();
}

// Splits at the first equals sign: "W=8" defines W as 8, "A=B=C" defines A as "B=C", and both
// "FAST" and "FAST=" give an empty body.
void VDesignRun::defineMacro(MacroTable* table, const char* text) {
  const char* equals = strchr(text, '=');
  const std::string name = equals ? std::string(text, static_cast<size_t>(equals - text)) : std::string(text);
  const std::string body = equals ? std::string(equals + 1) : std::string();
  if (options && options->isPlusOptionGiven("debug_macros")) {
    printf("macro=%s, macroName=%s, macroDef=%s\n", text, name.c_str(), body.c_str());
    flushStandardOutput();
  }
  table->define(name.c_str(), body.c_str());
}

bool VDesignRun::parserPosition(const char*& file, int& line) const {
  if (!parser) return false;
  file = parser->currentFile();
  line = parser->currentLine();
  return true;
}

void VDesignRun::parsePending() {
  parser->parseVerilogFileList(pendingFiles);
  // Without this the next library pass would parse the same files again.
  pendingFiles.clear();
}

void VDesignRun::run() {
  VDesignState& design = *state;
  // Set by hand so that the library loop below makes its first pass.
  design.setNewModules(1);
  theApp->printInfo("", nullptr, 1);
  compileStart = currentSeconds();
  design.setScanningLibraries(0);
  VMessageManager& mm = *theMessageManager;

  // Appended, so files already put in through pendingFileList() are parsed before the sources.
  pendingFiles.insert(pendingFiles.end(), options->sourceFiles.begin(), options->sourceFiles.end());
  parsePending();

  if (mm.errorCount() == 0 || options->isPlusOptionGiven("scan_libraries")) {
    design.setScanningLibraries(1);
    // A pass that defines no wanted module ends the loop; the front end
    // sets the new-modules flag while it parses.
    for (libraryPass = 0; design.getNewModules(); ++libraryPass) {
      // Cleared before the pass, so only modules found in this pass can ask for another one.
      design.setNewModules(0);
      scanLibraries();
      parsePending();
    }
    design.setScanningLibraries(0);
  }

  // scanLibraries prints the list during the passes. This form leaves before the error exit too,
  // so the caller still has to look at the counts.
  if (options->isPlusOptionGiven("generate_file_list")) return;

  if (mm.syntaxErrorCount() == 0) {
    linkAll();
    resolveAll();
    // One lint serves every form that asks for it: the lint itself, the
    // data-base edition, the report alone and the formatted design database.
    bool lint = false;
    // The order matters: lint mode wins over the others and keeps the warning settings. A
    // data-base run with other errors falls through to the last test and may get no lint at all.
    if (theApp->lintMode) {
      lint = true;
    } else if (theApp->dataBaseMode && mm.otherErrorCount() == 0) {
      lint = true;
    } else if (theApp->reportMode || editionCode == 10) {
      mm.setAllWarnings(0);
      lint = true;
    }
    if (options->databaseOutput) lint = true;
    if (lint && lintPass) lintPass();
  }

  const bool databaseForm = theApp->dataBaseMode || options->databaseOutput;
  // The database forms return to the caller even with errors. The others end here, since finishRun
  // does not return.
  if (!databaseForm && mm.errorCount()) {
    if (mm.syntaxErrorCount() == 0) printTopLevelModules();
    printMessageSummary();
    finishRun();
  }
  compileEnd = currentSeconds();
  if (mm.syntaxErrorCount() == 0 && !databaseForm) printTopLevelModules();
}

// Sets matched only for a newly queued file; a path loaded earlier leaves it as it was. Paths are
// compared as text, so two spellings of one file count as two files.
void VDesignRun::queueLibraryFile(const std::string& path, bool& matched) {
  for (const std::string& loaded : loadedLibraryFiles)
    if (loaded == path) return;
  // Only a regular file is a candidate: a directory that bears a module's
  // name is no source.
  if (!isRegularFile(path.c_str())) return;
  loadedLibraryFiles.push_back(path);
  pendingFiles.push_back(path);
  matched = true;
}

void VDesignRun::scanLibraries() {
  const VDesignState& design = *state;
  const std::vector<const char*> wantedModules = design.getWantedModules();
  const bool fileList = options->isPlusOptionGiven("generate_file_list");
  // The -v files are read whole and need no name lookup, so the first pass queues them all and
  // later passes leave them out.
  if (libraryPass == 0) {
    for (const std::string& file : options->libraryFiles) {
      if (fileList) {
        printf("-v %s\n", file.c_str());
        flushStandardOutput();
      } else {
        theApp->printInfo("Scanning -v library", file.c_str(), 1);
      }
      pendingFiles.push_back(file);
    }
  }
  for (const std::string& dir : options->libraryDirectories) {
    if (fileList) {
      printf("-y %s\n", dir.c_str());
      flushStandardOutput();
    } else {
      theApp->printInfo("Scanning -y library", dir.c_str(), 1);
    }
    // Nothing is parsed until the pass is over, so a name found in two directories is queued from
    // both. For "alu" in "lib" with ".v" and ".sv", both lib/alu.v and lib/alu.sv are queued if
    // they exist; plain lib/alu is tried when neither was newly queued.
    for (const char* wanted : wantedModules) {
      const std::string name = wanted;
      bool matched = false;
      if (!design.findModule(name.c_str()))
        for (const std::string& ext : options->libextValues) queueLibraryFile(dir + "/" + name + ext, matched);
      if (!matched) queueLibraryFile(dir + "/" + name, matched);
    }
  }
}

void VDesignRun::linkAll() {
  // The list is held by reference and its size read again each round, so the loop stays valid if
  // marking adds modules.
  const std::vector<VDesignObject*>& modules = state->getModules();
  for (size_t i = 0; i < modules.size(); ++i)
    if (modules[i]->getLibType() == 0)
      if (VDesignUnit* unit = objectCast<VDesignUnit>(modules[i])) unit->markUsedLibraryModules();
}

void VDesignRun::resolveAll() {
  if (resolvePass) resolvePass(*state);
}

// Reads the used flags, so it belongs after linkAll.
void VDesignRun::printTopLevelModules() {
  theApp->printInfo("Top level modules:");
  for (VDesignObject* unit : state->getModules())
    if (unit->kind() == KIND_MODULE && unit->getLibType() == 0 && !unit->getUsed()) theApp->printInfo(unit->getName());
  theApp->printInfo("");
}

void VDesignRun::printMessageSummary() { theMessageManager->printErrorCounts(); }

// Zero means "not taken yet". Repeated interactive commands therefore keep the first start time,
// and compileEnd is filled in here if run() left before setting it.
void VDesignRun::startSimulationClock() {
  if (!compileEnd) compileEnd = currentSeconds();
  if (!simulationStart) simulationStart = currentSeconds();
}

void VDesignRun::runSimulation() {
  startSimulationClock();
  if (runQueue(eventQueue)) finishRun();
}

// The leading :: picks the simulator's function; without it the call would name this method.
// Unlike runSimulation, a step does not end the process from here.
void VDesignRun::stepSimulation() {
  startSimulationClock();
  ::stepSimulation(eventQueue);
}

void VDesignRun::setCurrentScope(VDesignObject* scope) { setInteractiveScope(scope); }

void VDesignRun::finishRun() {
  // Runs before the end time is taken, so its time counts as simulation.
  finishUserTasks();
  simulationEnd = currentSeconds();
  // Regression runs exit with 0 and no statistics, even after errors.
  if (options->getPlusOption("regression")) theApp->exit(0, 0);
  VMessageManager& mm = *theMessageManager;
  if (!options->compileOnly && mm.errorCount() == 0) {
    printf("\n%llu simulation events\n", static_cast<unsigned long long>(eventQueue->executedEvents));
    printf("CPU time: %d secs to compile + %d secs to link + %d secs in simulation\n", compileSeconds(), linkSeconds(),
           simulationSeconds());
    flushStandardOutput();
  }
  theApp->exit(mm.errorCount() ? 9 : 0, 1);
}
