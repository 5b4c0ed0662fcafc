#ifndef TESSARY_LINT_LINT_CHECKS_H
#define TESSARY_LINT_LINT_CHECKS_H

// The checks that the module lint hands its items to: always and initial
// blocks, instances and gates, continuous assignments, tasks, functions and
// parameters, expressions, widths, names, the per-module analyses and the
// testability report.

#include <cstdint>
#include <ostream>

class VDesignObject;

// Bits of the action word with which an expression is linted.
enum : uint32_t {
  ACTION_FEED_INPUT_PORT = 0x8,        // the context's input port feeds the variables read
  ACTION_USED_DATA = 0x10000,          // mark used as data
  ACTION_USED_PLAIN = 0x20000,         // mark used, neither data nor clock nor reset
  ACTION_PROCEDURAL_TARGET = 0x80000,  // target of a procedural assignment
};

void lintAlways(VDesignObject* always, VDesignObject* module);
void lintInitial(VDesignObject* initial, VDesignObject* module);
void lintInstance(VDesignObject* instance, VDesignObject* module);
void lintGateInstance(VDesignObject* gate, VDesignObject* module);
void lintContAssign(VDesignObject* assign, VDesignObject* module);
void lintTask(VDesignObject* task);
void lintFunction(VDesignObject* function);
void lintParameter(VDesignObject* parameter, VDesignObject* module);

void lintExp(VDesignObject* expr, uint32_t action, VDesignObject* scope);
void checkAssignmentWidth(VDesignObject* destination, VDesignObject* value, VDesignObject* scope);
void checkNamingRules(VDesignObject* object);

void lintFeeders(VDesignObject* module);
void checkCombinationalLoops(VDesignObject* module);
void lintSetObservability(VDesignObject* module);
void reportUnobservable(VDesignObject* module);
void lintModuleOutputPorts(VDesignObject* module);

void createTestabilityAnalyser();
void collectTestability(VDesignObject* module);
void reportTestability(std::ostream& os);

#endif
