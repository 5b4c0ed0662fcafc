/*
 * Drives one run and ends the program with a status taken from the error count. run() either
 * returns to its caller or, when errors exist outside the data-base modes, prints the summary and
 * leaves through finishRun().
 */
#include "driver/design_run.h"

#include <cstdio>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/platform.h"

VDesignRun* theDesignRun = nullptr;

VDesignRun::VDesignRun(VOptions* opts) : options(opts) {}

VDesignRun::~VDesignRun() = default;

// Returns false and leaves both arguments untouched, so callers must not read them then.
bool VDesignRun::parserPosition(const char*& file, int& line) const {
  (void)file;
  (void)line;
  return false;
}

void VDesignRun::run() {
  newModules = 1;
  theApp->printInfo("", nullptr, 1);
  compileStart = currentSeconds();
  scanningLibraries = 0;

  VMessageManager& mm = *theMessageManager;
  if (!theApp->dataBaseMode && !options->databaseOutput && mm.errorCount()) {
    if (mm.syntaxErrorCount() == 0) printTopLevelModules();
    printMessageSummary();
    // Does not return, so the code below runs only when there are no errors or in a data-base
    // mode.
    finishRun();
  }
  compileEnd = currentSeconds();
  if (mm.syntaxErrorCount() == 0 && !theApp->dataBaseMode && !options->databaseOutput) printTopLevelModules();
}

void VDesignRun::printTopLevelModules() {
  theApp->printInfo("Top level modules:");
  theApp->printInfo("");
}

void VDesignRun::printMessageSummary() { theMessageManager->printErrorCounts(); }

void VDesignRun::finishRun() {
  simulationEnd = currentSeconds();
  // With the regression option the status is 0 and no summary appears, whatever the error count.
  if (options->getPlusOption("regression")) theApp->exit(0, 0);
  VMessageManager& mm = *theMessageManager;
  if (!options->compileOnly && mm.errorCount() == 0) {
    printf("\n0 simulation events\n");
    printf("CPU time: %d secs to compile + %d secs to link + %d secs in simulation\n", compileSeconds(), linkSeconds(),
           simulationSeconds());
    fflush(stdout);
  }
  theApp->exit(mm.errorCount() ? 9 : 0, 1);
}
