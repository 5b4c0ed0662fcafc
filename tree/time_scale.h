#ifndef TESSARY_TREE_TIME_SCALE_H
#define TESSARY_TREE_TIME_SCALE_H

// Conversion of a module's time values into simulation steps. Time codes are
// negated decimal exponents of a second (1 ns is 9); a unit of -1 means no
// timescale directive applied.

#include <cstdint>

// 10^(finestPrecision - unit) in 64 bits, saturating at INT64_MAX; 1 when the
// unit is not coarser than the precision.
int64_t timeScaleFactor(int finestPrecision, int unit);

// value * factor + 0.5 truncated toward zero, saturated to 32 bits.
int32_t scaleDelay(double value, int finestPrecision, int unit);

// The finest precision met in any timescale directive of the run. The front
// end installs its query; until then it answers 0.
extern int (*finestPrecisionQuery)();
int designFinestPrecision();

// The unit and precision of the timescale directive in force, which a new
// module takes. The front end installs its query; until then -1 and 0.
extern void (*timeScaleInForceQuery)(int& unit, int& precision);
void timeScaleInForce(int& unit, int& precision);

#endif
