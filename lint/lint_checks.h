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
#include "lint/width_checks.h"

class VDesignObject;

void lintAlways(VDesignObject* always, VDesignObject* module);
void lintInitial(VDesignObject* initial, VDesignObject* module);
void lintInstance(VDesignObject* instance, VDesignObject* module);
void lintGateInstance(VDesignObject* gate, VDesignObject* module);
void lintContAssign(VDesignObject* assign, VDesignObject* module);
void lintTask(VDesignObject* task);
void lintFunction(VDesignObject* function);
void lintParameter(VDesignObject* parameter, VDesignObject* module);

// Reference lint: the bookkeeping an action word asks of a variable reference.
void lintReference(VDesignObject* reference, uint32_t action, VDesignObject* scope);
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
