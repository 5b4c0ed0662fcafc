#ifndef TESSARY_RUN_ENTRY_H
#define TESSARY_RUN_ENTRY_H

// The whole tessary program behind main, so the fuzz targets run exactly
// what the program runs.
enum VEntryScope {
  ENTRY_WHOLE_RUN,
  // Ends after the command line and the options are applied and the design
  // run is made, without reading a design.
  ENTRY_OPTIONS_ONLY,
};

[[noreturn]] void tessaryMain(int argc, char** argv, VEntryScope scope = ENTRY_WHOLE_RUN);

#endif
