#ifndef TESSARY_TESTS_LINT_PROCESS_FIXTURE_H
#define TESSARY_TESTS_LINT_PROCESS_FIXTURE_H

// The messages of always and initial blocks themselves, picked out of all
// that linting a block reports (its body's statement and expression lint
// reports more).

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

inline std::vector<std::string> processMessages(const std::vector<std::string>& entries) {
  static const std::set<int> kOwn = {17,  115, 193, 218, 221, 245, 389, 390, 392, 394, 395, 396, 404,
                                     407, 421, 430, 442, 450, 492, 522, 550, 586, 592, 616, 617};
  std::vector<std::string> kept;
  for (const std::string& e : entries)
    if (kOwn.count(std::atoi(e.c_str()))) kept.push_back(e);
  return kept;
}

#endif
