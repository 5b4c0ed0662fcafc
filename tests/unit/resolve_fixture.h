#ifndef TESSARY_TESTS_RESOLVE_FIXTURE_H
#define TESSARY_TESTS_RESOLVE_FIXTURE_H

// A design built from scratch files and resolved as the design run does,
// with lookups into what resolution settled.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/action_fixture.h"
#include "tree/arena.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/resolve.h"

class ResolveTest : public ActionTest {
 protected:
  void TearDown() override {
    setParameterUseAllowed(1);
    swapCheckFlag(0);
    ActionTest::TearDown();
  }

  // The messages of building the text, then those of resolving it.
  std::string resolveText(const std::string& text, const std::string& name = "t.v") {
    std::string out = build(text, name);
    out += messages(captureStdout([&] { resolveDesignUnits(run().design()); }));
    return out;
  }

  // The right-hand sides of a unit's continuous assignments, in order.
  std::vector<VDesignObject*> assignedValues(const char* unitName) {
    std::vector<VDesignObject*> values;
    for (VDesignObject* d : ofKind(unit(unitName), KIND_CONTINUOUS_ASSIGN)) values.push_back(d->getRhs());
    return values;
  }

  static uint32_t firstWord(const void* buffer) {
    uint32_t w = 0;
    if (buffer) std::memcpy(&w, buffer, sizeof w);
    return w;
  }
};

#endif
