// Checks whose bodies are not written yet: they do nothing, so that the
// module lint already calls each at its place; whoever writes one moves it
// from here into its own source.

#include "lint/lint_checks.h"

void checkNamingRules(VDesignObject*) {}
void checkSignalSuffix(VDesignObject*, const char*, int) {}
void checkPortConnectionName(VDesignObject*, VDesignObject*) {}

void createTestabilityAnalyser() {}
void collectTestability(VDesignObject*) {}
void reportTestability(std::ostream&) {}
void addCounter(VDesignObject*) {}
void addShiftRegister(VDesignObject*) {}
void addClockFlop(VDesignObject*, VDesignObject*, int) {}
void addLatch(VDesignObject*) {}
void addTristateDriver(VDesignObject*, VDesignObject*) {}
void addUnconnectedInput(VDesignObject*) {}
bool isMemoryControlPort(const char*, const char*) { return false; }
bool isMemoryDataPort(const char*, const char*) { return false; }
void addMemoryControlEntry(VDesignObject*, const char*, VDesignObject*) {}
void addMemoryOutputEntry(VDesignObject*, const char*, VDesignObject*) {}
