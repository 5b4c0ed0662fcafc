/*
 * Defines the trace flags and switches them on from a string of letters. Each table row ties one
 * letter to one flag, so p and o, which have two rows each, set two flags at once. Repeated calls
 * only add flags.
 */
#include "lint/lint_trace.h"

#include <cstring>

int debugPaths = 0;
int debugSets = 0;
int debugFileNames = 0;
int debugLoops = 0;
int debugNumbers = 0;
int debugPorts = 0;
int debugClocks = 0;
int debugFeeders = 0;
int debugInstances = 0;
int debugReferences = 0;
int debugObservability = 0;

void setTraceSwitches(const char* letters) {
  if (!letters) return;
  const bool all = std::strchr(letters, 'a') != nullptr;
  const struct {
    char letter;
    int* flag;
  } switches[] = {
      {'p', &debugPaths},     {'s', &debugSets},       {'l', &debugFileNames},     {'o', &debugLoops},
      {'d', &debugNumbers},   {'p', &debugPorts},      {'c', &debugClocks},        {'f', &debugFeeders},
      {'i', &debugInstances}, {'r', &debugReferences}, {'o', &debugObservability},
  };
  for (const auto& s : switches)
    if (all || std::strchr(letters, s.letter)) *s.flag = 1;
}
