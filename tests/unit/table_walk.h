#ifndef TESSARY_TESTS_UNIT_TABLE_WALK_H
#define TESSARY_TESTS_UNIT_TABLE_WALK_H

// A recognizer that walks ParseTables over a sequence of terminal codes the
// way the parse engine does (shift lists, default reductions with
// exceptions, combined targets, gotos), without actions or deferral, and
// bounded everywhere so that a broken table fails a test instead of hanging.

#include <string>
#include <vector>

#include "frontend/parse_tables.h"

struct VWalkResult {
  bool accepted = false;
  int errorAt = -1;             // index of the token with no action
  std::vector<int> reductions;  // productions in the order reduced
  std::string fault;            // a table inconsistency, empty when none
};

inline VWalkResult walkTables(const ParseTables& t, const std::vector<int>& tokens) {
  VWalkResult r;
  std::vector<int> stack;
  int state = 0;
  size_t next = 0;
  const int p0 = t.productionCount;
  auto symbolOf = [&](int target) { return t.accessingSymbol[target + p0]; };
  auto validTarget = [&](int g) { return g != 0 && g > -p0 && g < t.stateCount; };

  // Returns false on a table fault.
  auto reduce = [&](int p) {
    for (int chain = 0; chain < 1000; ++chain) {
      if (p <= 0 || p >= t.productionCount) return r.fault = "bad production " + std::to_string(p), false;
      r.reductions.push_back(p);
      int len = t.length[p];
      if (len < 0)
        stack.push_back(state);
      else if (static_cast<int>(stack.size()) <= len)
        return r.fault = "stack underflow", false;
      else
        stack.resize(stack.size() - len);
      int below = stack.back();
      int g = 0;
      for (int k = t.gotoIndex[below]; k < t.gotoEntryCount; ++k)
        if (validTarget(t.gotoList[k]) && symbolOf(t.gotoList[k]) == -t.leftSide[p]) {
          g = t.gotoList[k];
          break;
        }
      if (g == 0) return r.fault = "no goto for production " + std::to_string(p) + " in state " + std::to_string(below), false;
      if (g > 0) {
        state = g;
        return true;
      }
      p = -g;
    }
    return r.fault = "endless chain of reductions", false;
  };

  for (int steps = 0; steps < 100000; ++steps) {
    if (next >= tokens.size()) {
      r.errorAt = static_cast<int>(next);
      return r;
    }
    int token = tokens[next];
    int g = 0;
    for (int k = t.shiftIndex[state]; k < t.shiftEntryCount && t.shiftList[k] != 0; ++k)
      if (validTarget(t.shiftList[k]) && symbolOf(t.shiftList[k]) == token) {
        g = t.shiftList[k];
        break;
      }
    if (g != 0) {
      stack.push_back(state);
      ++next;
      if (g == t.acceptState) {
        r.reductions.push_back(0);
        r.accepted = next == tokens.size();
        if (!r.accepted) r.errorAt = static_cast<int>(next);
        return r;
      }
      if (g > 0)
        state = g;
      else if (!reduce(-g))
        return r;
      continue;
    }
    int d = t.defaultReduction[state];
    if (d == defaultReductionError) {
      r.errorAt = static_cast<int>(next);
      return r;
    }
    int p = d;
    if (d < 0) {
      p = -d;
      for (int e = t.exceptionStart[state]; e < t.exceptionStart[state + 1]; ++e)
        if (t.exceptionToken[e] == token) p = t.exceptionProduction[e];
    }
    if (!reduce(p)) return r;
  }
  r.fault = "no end after 100000 steps";
  return r;
}

#endif
