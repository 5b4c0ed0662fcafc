/*
 * Describes tessary to the harness: one shared program object for each of two scopes, both built
 * at the first call.
 */
#include "tests/fuzz/fuzz_tessary.h"

namespace {

// The scope is captured by value because run outlives this call.
FuzzProgram makeTessary(VEntryScope scope) {
  FuzzProgram program;
  program.name = "tessary";
  program.run = [scope](int argc, char** argv) -> int { tessaryMain(argc, argv, scope); };
  program.exitStatuses = {0, 6, 7, 8, 9, 11};
  program.internalErrorMarkers = {"error: pliError!!!, ID=", "error: lintError!!!, ID="};
  return program;
}

}  // namespace

const FuzzProgram& tessaryProgram(VEntryScope scope) {
  static const FuzzProgram whole = makeTessary(ENTRY_WHOLE_RUN);
  static const FuzzProgram optionsOnly = makeTessary(ENTRY_OPTIONS_ONLY);
  return scope == ENTRY_OPTIONS_ONLY ? optionsOnly : whole;
}
