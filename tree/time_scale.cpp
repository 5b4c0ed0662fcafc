/*
 * Turns delays into integer simulation steps by a power-of-ten factor, and reaches the front end's
 * timescale state through two replaceable function pointers with fallback answers.
 */
#include "tree/time_scale.h"

#include <cmath>
#include <cstdint>

namespace {
int noFinestPrecision() { return 0; }
}  // namespace

int (*finestPrecisionQuery)() = noFinestPrecision;

int designFinestPrecision() { return finestPrecisionQuery ? finestPrecisionQuery() : 0; }

void (*timeScaleInForceQuery)(int& unit, int& precision) = nullptr;

void timeScaleInForce(int& unit, int& precision) {
  unit = -1;
  precision = 0;
  if (timeScaleInForceQuery) timeScaleInForceQuery(unit, precision);
}

int64_t timeScaleFactor(int finestPrecision, int unit) {
  const int64_t d = static_cast<int64_t>(finestPrecision) - unit;
  if (d <= 0) return 1;
  // 10^18 is the largest power of ten that int64_t holds.
  if (d > 18) return INT64_MAX;
  int64_t factor = 1;
  for (int64_t i = 0; i < d; ++i) factor *= 10;
  return factor;
}

int32_t scaleDelay(double value, int finestPrecision, int unit) {
  // With precision 12 and unit 9, 2.5 becomes 2500.5, then 2500.
  const double scaled = value * static_cast<double>(timeScaleFactor(finestPrecision, unit)) + 0.5;
  // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(scaled)) return 0;
  if (scaled >= 2147483647.0) return INT32_MAX;
  if (scaled <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(scaled);
}
