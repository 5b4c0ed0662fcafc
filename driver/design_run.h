#ifndef TESSARY_DRIVER_DESIGN_RUN_H
#define TESSARY_DRIVER_DESIGN_RUN_H

// One run of the checker over a design: parse the sources, the library
// passes, resolution, lint, the top-level list and the error summary.

#include <cstdint>
#include <string>
#include <vector>

class VOptions;

class VDesignRun {
 public:
  explicit VDesignRun(VOptions* options);
  ~VDesignRun();

  void run();
  int isScanningLibraries() const { return scanningLibraries; }
  // The position of the most recently read token, when a parser has read one.
  bool parserPosition(const char*& file, int& line) const;

  void printMessageSummary();
  [[noreturn]] void finishRun();
  int32_t compileSeconds() const { return span(compileStart, compileEnd); }
  int32_t linkSeconds() const { return span(linkStart, linkEnd); }
  int32_t simulationSeconds() const { return span(simulationStart, simulationEnd); }

 private:
  static int32_t span(int32_t start, int32_t end) { return start && end ? end - start : 0; }
  void printTopLevelModules();

  VOptions* options;
  int scanningLibraries = 0;
  int newModules = 1;
  int32_t compileStart = 0, compileEnd = 0;
  int32_t linkStart = 0, linkEnd = 0;
  int32_t simulationStart = 0, simulationEnd = 0;
};

extern VDesignRun* theDesignRun;

// Library type of the design unit being resolved or linted, or -1 outside
// those passes.
int currentUnitLibType();

#endif
