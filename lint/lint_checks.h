#ifndef TESSARY_LINT_LINT_CHECKS_H
#define TESSARY_LINT_LINT_CHECKS_H

// The checks that the module lint hands its items to: always and initial
// blocks, instances and gates, continuous assignments, tasks, functions and
// parameters, expressions, widths, names, the per-module analyses and the
// testability report.

#include <cstdint>
#include <ostream>

#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/reference_lint.h"
#include "lint/statement_lint.h"
#include "lint/width_checks.h"

class TessvarList;
class VDesignObject;

void lintAlways(VDesignObject* always, VDesignObject* module);
void lintInitial(VDesignObject* initial, VDesignObject* module);
void lintInstance(VDesignObject* instance, VDesignObject* module);
void lintGateInstance(VDesignObject* gate, VDesignObject* module);
void lintContAssign(VDesignObject* assign, VDesignObject* module);
void lintTask(VDesignObject* task);
void lintFunction(VDesignObject* function);
void lintParameter(VDesignObject* parameter, VDesignObject* module);

void checkNamingRules(VDesignObject* object);
// The naming rule of a signal's suffix: r reset, c clock, z active low,
// t tristate, s flip-flop clock through a port.
void checkSignalSuffix(VDesignObject* object, const char* name, int letter);

// The statement handlers of assignments, task enables, system task enables
// and case statements; the lists are those of lintStmt.
void lintProcAssign(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope);
void lintTaskEnable(VDesignObject* statement, int mode, TessvarList* all, VDesignObject* scope);
void lintSystemTask(VDesignObject* statement, VDesignObject* scope);
void lintCase(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope);

// The naming check of a named port connection.
void checkPortConnectionName(VDesignObject* port, VDesignObject* connection);

void lintFeeders(VDesignObject* module);
void checkCombinationalLoops(VDesignObject* module);
void lintSetObservability(VDesignObject* module);
void reportUnobservable(VDesignObject* module);
void lintModuleOutputPorts(VDesignObject* module);

void createTestabilityAnalyser();
void collectTestability(VDesignObject* module);
void reportTestability(std::ostream& os);
// Whether this run prints the testability report, the only reader of the
// variables' cones.
bool testabilityReported();
void addCounter(VDesignObject* object);
void addShiftRegister(VDesignObject* object);
// Facts for the testability report: edge 1 posedge, else negedge.
void addClockFlop(VDesignObject* clock, VDesignObject* flop, int edge);
void addLatch(VDesignObject* latch);
void addTristateDriver(VDesignObject* bus, VDesignObject* driver);
void addUnconnectedInput(VDesignObject* object);
bool isMemoryControlPort(const char* memoryName, const char* portName);
bool isMemoryDataPort(const char* memoryName, const char* portName);
void addMemoryControlEntry(VDesignObject* instance, const char* portName, VDesignObject* connection);
void addMemoryOutputEntry(VDesignObject* instance, const char* portName, VDesignObject* connection);

#endif
