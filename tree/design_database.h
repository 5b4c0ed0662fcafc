#ifndef TESSARY_TREE_DESIGN_DATABASE_H
#define TESSARY_TREE_DESIGN_DATABASE_H

// What the design-database forms read of the design: the ports of a unit by
// direction, and the timescale file of the data-base edition.

#include <cstdint>

class VDesignObject;

struct VPortCounts {
  int32_t inputs = 0;
  int32_t outputs = 0;
  int32_t inouts = 0;
  int32_t inputBits = 0;
  int32_t outputBits = 0;
  int32_t inoutBits = 0;
};

// The unit's ports by position; a port of no direction counts nothing.
VPortCounts countPortsByDirection(VDesignObject* unit);

// Writes the file named by +timescale_file+: the design's finest precision,
// then each module's time unit. Nothing without the option; a notice on
// standard output when the file cannot be made.
void writeTimescaleFile();

#endif
