/*
 * Tallies a design unit's ports and bits by direction, and writes a text file of module time
 * units. The two jobs share no state: the tally reads the unit it is handed, while the writer
 * starts from theOptions and theDesignState. Each time unit code is split into a multiplier and a
 * word that together give the scale.
 */
#include "tree/design_database.h"

#include <cstdio>

#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/paths.h"
#include "tree/design_object.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/name_mangling.h"
#include "tree/object_kind.h"
#include "tree/time_scale.h"

namespace {

int32_t addBits(int32_t total, int width) {
  // Summed in 64 bits so the clamp sees the true total: 2147483647 plus 8 stays 2147483647. A
  // negative width adds nothing.
  const int64_t sum = static_cast<int64_t>(total) + (width > 0 ? width : 0);
  return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

}  // namespace

VPortCounts countPortsByDirection(VDesignObject* unit) {
  VPortCounts counts;
  VDesignUnit* u = objectCast<VDesignUnit>(unit);
  if (!u) return counts;
  const int n = u->getNPorts();
  for (int i = 0; i < n; ++i) {
    VDesignObject* port = u->getPort(i);
    if (!port) continue;
    switch (port->getDirection()) {
      case 1:
        ++counts.inputs;
        counts.inputBits = addBits(counts.inputBits, port->getWidth());
        break;
      case 2:
        ++counts.outputs;
        counts.outputBits = addBits(counts.outputBits, port->getWidth());
        break;
      case 3:
        ++counts.inouts;
        counts.inoutBits = addBits(counts.inoutBits, port->getWidth());
        break;
      default:
        break;
    }
  }
  return counts;
}

namespace {

// The multiplier of a time unit within its group of three codes.
int unitMultiplier(int unit) {
  // Codes 7, 8 and 9 leave remainders 1, 2 and 0, so with unitWord they read 100 NS, 10 NS and 1
  // NS. A negative remainder gives -1.
  switch (unit % 3) {
    case 0:
      return 1;
    case 1:
      return 100;
    case 2:
      return 10;
    default:
      return -1;
  }
}

// The bounds are multiples of 3 to match the grouping in unitMultiplier; codes above 15 have no
// word.
const char* unitWord(int unit) {
  if (unit <= 0) return "SEC";
  if (unit <= 3) return "MS";
  if (unit <= 6) return "US";
  if (unit <= 9) return "NS";
  if (unit <= 12) return "PS";
  if (unit <= 15) return "FS";
  return "UNKNOWN_UNIT";
}

}  // namespace

void writeTimescaleFile() {
  const char* name = theOptions ? theOptions->getPlusOption("timescale_file") : nullptr;
  if (!name || !theDesignState) return;
  // A file of that name is replaced; anything else of that name (a
  // directory, a device) is left alone and the open below decides.
  if (isRegularFile(name)) std::remove(name);
  VOutputFile* file = VOutputFile::open(name);
  if (!file) {
    std::printf("Could not open the timescale file %s. There may be delay mismatches in the translated code\n", name);
    flushStandardOutput();
    return;
  }
  file->print("%d\n", designFinestPrecision());
  for (VDesignObject* unit : theDesignState->getModules()) {
    if (!unit || unit->kind() == KIND_UDP) continue;
    const int timeUnit = unit->getTimeUnit();
    const char* unitName = unit->getName();
    // A unit without a name still gets its line, with the name left empty.
    file->print("%s %d %s\n", unitName ? legalizeIdentifier(unitName) : "", unitMultiplier(timeUnit),
                unitWord(timeUnit));
  }
  VOutputFile::close(file);
}
