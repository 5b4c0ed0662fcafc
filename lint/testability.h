#ifndef TESSARY_LINT_TESTABILITY_H
#define TESSARY_LINT_TESTABILITY_H

// The testability analyser beyond the collection entries of lint_checks.h:
// the cone closure that the report runs (mode 1 stops at flip-flops, mode 2
// looks through them), exposed for tests.

#include <ostream>

class VTestabilityAnalyser;

// The run's analyser, made by createTestabilityAnalyser; never deleted.
extern VTestabilityAnalyser* theTestabilityAnalyser;
// From +bramwell_debug_cones: the closure traces what it adds.
extern int debugCones;

void computeCones(int mode, std::ostream& os);

#endif
