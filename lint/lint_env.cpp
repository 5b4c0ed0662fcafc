/*
 * Holds the one global lint context, restarts its per-item part and saves or restores all of it
 * with the current design unit. The saver copies pointers, not the lists behind them, so list
 * changes outlive a restore.
 */
#include "lint/lint_env.h"

#include "tree/design_units.h"

LintEnv lintEnv;

void resetItemContext(VDesignObject* item) {
  lintEnv.item = item;
  lintEnv.delayFlag = 0;
  lintEnv.clockClass = 4;
  lintEnv.setList = nullptr;
  lintEnv.conditionList = nullptr;
  lintEnv.outputList = nullptr;
  lintEnv.outputPort = nullptr;
  lintEnv.inputPort = nullptr;
  lintEnv.moduleOutputPort = nullptr;
  lintEnv.instancePortVars = nullptr;
  lintEnv.sensitivityList = nullptr;
}

void setLintModule(VDesignObject* module) {
  lintEnv.module = module;
  currentDesignUnit = objectCast<VDesignUnit>(module);
}

LintEnvSaver::LintEnvSaver() : saved(lintEnv), savedUnit(currentDesignUnit) {}

LintEnvSaver::~LintEnvSaver() {
  lintEnv = saved;
  currentDesignUnit = savedUnit;
}
