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
#include "sim/event_queue.h"
#include "sim/system_tasks.h"
#include "tree/design_object.h"
#include "tree/design_units.h"
#include "tree/object_kind.h"
#include "tree/udp_tables.h"

VDesignRun* theDesignRun = nullptr;

void (*resolveAllPass)(VDesignRun& run) = nullptr;
void (*lintDesignPass)() = nullptr;

namespace {

VDesignObject* findUnitOfRun(const char* name) { return theDesignRun ? theDesignRun->findModule(name) : nullptr; }

void lintDesign() {
  if (lintDesignPass) lintDesignPass();
}

}  // namespace

VDesignRun::VDesignRun(VOptions* opts) : options(opts) {
  parser = new VParser;
  rootScope = new VModuleDefinition("__DUMMY__");
  eventQueue = new VEventQ;
  installEventQueue(eventQueue);
  MacroTable* macros = parser->getMacroTable();
  macros->define("__ORVIK__", "");
  for (const std::string& value : options->defineValues) defineMacro(macros, value.c_str());
  systemTasks = createSystemTaskRegistry();
  findDesignUnit = findUnitOfRun;
  udpTableEvaluation = evaluateUdpTables;
}

VDesignRun::~VDesignRun() {
  // Units live in the arena: delete runs their destructors and frees nothing.
  for (VDesignObject* unit : modules) delete unit;
  delete parser;
  if (findDesignUnit == findUnitOfRun && theDesignRun == this) findDesignUnit = nullptr;
  if (theEventQueue == eventQueue) installEventQueue(nullptr);
  delete eventQueue;
  if (theSystemTaskRegistry == systemTasks) deleteSystemTaskRegistry();
}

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
  pendingFiles.clear();
}

void VDesignRun::run() {
  newModules = 1;
  theApp->printInfo("", nullptr, 1);
  compileStart = currentSeconds();
  scanningLibraries = 0;
  VMessageManager& mm = *theMessageManager;

  pendingFiles.insert(pendingFiles.end(), options->sourceFiles.begin(), options->sourceFiles.end());
  parsePending();

  if (mm.errorCount() == 0 || options->isPlusOptionGiven("scan_libraries")) {
    scanningLibraries = 1;
    // A pass that defines no wanted module ends the loop; the front end
    // sets newModules while it parses.
    for (libraryPass = 0; newModules; ++libraryPass) {
      newModules = 0;
      scanLibraries();
      parsePending();
    }
    scanningLibraries = 0;
  }

  if (options->isPlusOptionGiven("generate_file_list")) return;

  if (mm.syntaxErrorCount() == 0) {
    linkAll();
    resolveAll();
    // One lint serves every form that asks for it: the lint itself, the
    // data-base edition, the report alone and the formatted design database.
    bool lint = false;
    if (theApp->lintMode) {
      lint = true;
    } else if (theApp->dataBaseMode && mm.otherErrorCount() == 0) {
      lint = true;
    } else if (theApp->reportMode || editionCode == 10) {
      mm.setAllWarnings(0);
      lint = true;
    }
    if (options->databaseOutput) lint = true;
    if (lint) lintDesign();
  }

  const bool databaseForm = theApp->dataBaseMode || options->databaseOutput;
  if (!databaseForm && mm.errorCount()) {
    if (mm.syntaxErrorCount() == 0) printTopLevelModules();
    printMessageSummary();
    finishRun();
  }
  compileEnd = currentSeconds();
  if (mm.syntaxErrorCount() == 0 && !databaseForm) printTopLevelModules();
}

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
  const bool fileList = options->isPlusOptionGiven("generate_file_list");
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
    for (size_t i = 0; i < wantedModules.size(); ++i) {
      if (!wantedModules[i]) continue;
      const std::string name = wantedModules[i];
      bool matched = false;
      if (!findModule(name.c_str()))
        for (const std::string& ext : options->libextValues) queueLibraryFile(dir + "/" + name + ext, matched);
      if (!matched) queueLibraryFile(dir + "/" + name, matched);
    }
  }
}

void VDesignRun::linkAll() {
  for (size_t i = 0; i < modules.size(); ++i)
    if (modules[i]->getLibType() == 0)
      if (VDesignUnit* unit = objectCast<VDesignUnit>(modules[i])) unit->markUsedLibraryModules();
}

void VDesignRun::resolveAll() {
  if (resolveAllPass) resolveAllPass(*this);
}

VDesignObject* VDesignRun::findModule(const char* name) const {
  if (!name) return nullptr;
  auto it = moduleIndex.find(name);
  return it == moduleIndex.end() ? nullptr : it->second;
}

void VDesignRun::addModule(VDesignObject* unit) {
  modules.push_back(unit);
  // The first unit of a name is the one found.
  if (const char* name = unit->getName()) moduleIndex.emplace(name, unit);
}

void VDesignRun::addWantedModule(const char* name) {
  wantedPositions[name].push(wantedModules.size());
  wantedModules.push_back(name);
  ++liveWanted;
}

void VDesignRun::removeWantedModule(const char* name) {
  auto it = wantedPositions.find(name);
  if (it == wantedPositions.end()) return;
  // Removed entries stay as holes so the others keep their order and
  // positions; the list is compacted once holes outnumber the live names.
  wantedModules[it->second.front()] = nullptr;
  it->second.pop();
  if (it->second.empty()) wantedPositions.erase(it);
  --liveWanted;
  if (wantedModules.size() > 64 && liveWanted * 2 < wantedModules.size()) compactWantedModules();
}

void VDesignRun::compactWantedModules() {
  std::vector<const char*> live;
  live.reserve(liveWanted);
  wantedPositions.clear();
  for (const char* name : wantedModules) {
    if (!name) continue;
    wantedPositions[name].push(live.size());
    live.push_back(name);
  }
  wantedModules.swap(live);
}

int VDesignRun::isWantedModule(const char* name) const { return wantedPositions.count(name) ? 1 : 0; }

std::vector<const char*> VDesignRun::getWantedModules() const {
  std::vector<const char*> names;
  names.reserve(liveWanted);
  for (const char* name : wantedModules)
    if (name) names.push_back(name);
  return names;
}

void VDesignRun::printTopLevelModules() {
  theApp->printInfo("Top level modules:");
  for (VDesignObject* unit : modules)
    if (unit->kind() == KIND_MODULE && unit->getLibType() == 0 && !unit->getUsed()) theApp->printInfo(unit->getName());
  theApp->printInfo("");
}

void VDesignRun::printMessageSummary() { theMessageManager->printErrorCounts(); }

void VDesignRun::finishRun() {
  finishUserTasks();
  simulationEnd = currentSeconds();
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
