// Checks whose bodies are not written yet: they do nothing, so that the
// module lint already calls each at its place; whoever writes one moves it
// from here into its own source.

#include "lint/lint_checks.h"

void lintInstance(VDesignObject*, VDesignObject*) {}
void lintGateInstance(VDesignObject*, VDesignObject*) {}
void lintContAssign(VDesignObject*, VDesignObject*) {}
void lintTask(VDesignObject*) {}
void lintFunction(VDesignObject*) {}
void lintParameter(VDesignObject*, VDesignObject*) {}

void checkNamingRules(VDesignObject*) {}
void checkSignalSuffix(VDesignObject*, const char*, int) {}

void lintFeeders(VDesignObject*) {}
void checkCombinationalLoops(VDesignObject*) {}
void lintSetObservability(VDesignObject*) {}
void reportUnobservable(VDesignObject*) {}
void lintModuleOutputPorts(VDesignObject*) {}

void createTestabilityAnalyser() {}
void collectTestability(VDesignObject*) {}
void reportTestability(std::ostream&) {}
void addCounter(VDesignObject*) {}
void addShiftRegister(VDesignObject*) {}
void addClockFlop(VDesignObject*, VDesignObject*, int) {}
void addLatch(VDesignObject*) {}
void addTristateDriver(VDesignObject*, VDesignObject*) {}
