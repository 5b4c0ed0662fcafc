// The lint walk: unit selection, the order of modules, the formatted
// design database.

#include "lint/lint_driver.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <unordered_set>

#include "driver/application.h"
#include "driver/design_run.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "tree/design_object.h"
#include "tree/design_units.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

namespace {

// Units already linted in this run; a unit that instantiates itself is
// reached again while its own lint runs.
std::unordered_set<VDesignObject*> visitedUnits;

bool isVisited(VDesignObject* unit) { return visitedUnits.count(unit) != 0; }

bool formattedDatabase() { return (theOptions && theOptions->databaseOutput) || (theApp && theApp->dataBaseMode); }

bool libraryUnitSkipped(VDesignObject* unit) {
  return unit->getLibType() != LIB_SOURCE && theOptions && theOptions->suppressLibraryWarnings;
}

void printUnit(VDesignObject* unit) {
  unit->printOn(std::cout);
  std::cout << '\n';
  std::cout.flush();
}

}  // namespace

void lintDesign() {
  if (!theDesignRun) return;
  if (theMessageManager) theMessageManager->resetReportCounts();
  const std::string* top = theOptions ? theOptions->topModule.get() : nullptr;
  const bool withSubtree = !(theOptions && theOptions->isPlusOptionGiven("no_subtree"));
  // The walk may add units (copies); it visits those present at its start.
  const std::vector<VDesignObject*> units = theDesignRun->getModules();
  for (VDesignObject* unit : units) {
    if (!unit) continue;
    if (top) {
      const char* name = unit->getName();
      if (name && *top == name) lintModule(unit, withSubtree);
      continue;
    }
    const int libType = unit->getLibType();
    if (libType == LIB_FILE || libType == LIB_DIRECTORY) continue;
    if (!unit->getUsed()) lintModule(unit, true);
  }
}

void lintModule(VDesignObject* unit, bool withSubtree) {
  // A unit with an error reported at it, such as the placeholder of an
  // unknown module, is left alone.
  if (!unit || unit->isReported() || isVisited(unit)) return;
  switch (unit->kind()) {
    case KIND_MODULE:
      lintModuleBody(unit, withSubtree);
      break;
    case KIND_UDP:
      lintPrimitive(unit);
      break;
    default:
      std::cout << "Illegal module type ";
      unit->printOn(std::cout);
      std::cout << ", " << unit->kind() << std::endl;
      break;
  }
  visitedUnits.insert(unit);
}

void lintModuleBody(VDesignObject* module, bool withSubtree) {
  if (libraryUnitSkipped(module)) return;
  if (theOptions && theOptions->suppressCellWarnings && module->getCell()) return;
  if (isVisited(module)) return;
  visitedUnits.insert(module);
  VDesignUnit* saved = currentDesignUnit;
  currentDesignUnit = objectCast<VDesignUnit>(module);
  if (withSubtree) lintSubmodules(module);
  if (formattedDatabase()) {
    printUnit(module);
  } else if (theMessageManager) {
    theMessageManager->startModule();
  }
  currentDesignUnit = saved;
}

void lintPrimitive(VDesignObject* udp) {
  if (libraryUnitSkipped(udp)) return;
  if (formattedDatabase()) printUnit(udp);
}

void lintSubmodules(VDesignObject* module) {
  VObjectList* items = module->getObjects();
  for (int i = 0; items && i < items->count; ++i) {
    VDesignObject* item = items->items[i];
    if (item && item->kind() == KIND_MODULE_INSTANCE) lintModule(item->getView(), true);
  }
}
