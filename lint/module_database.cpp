// The data-base records of one linted module: its place, a summary of its
// lint results and one record per instance, port and variable. They read the
// module's lint record, so they live with the lint.

#include <iostream>

#include "lint/lint_data.h"
#include "lint/lint_driver.h"
#include "tree/connections.h"
#include "tree/design_database.h"
#include "tree/design_object.h"
#include "tree/design_units.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

namespace {

// Inserting a null char pointer into a stream is undefined, so a name that may be missing goes
// through here and leaves an empty field.
const char* orEmpty(const char* text) { return text ? text : ""; }

// Flushes after each record, so what was written so far has left the stream's buffer if the run
// stops midway.
void endRecord(std::ostream& os) {
  os << '\n';
  os.flush();
}

// Takes two records, file then line. The module and its instances get them; ports and variables do
// not.
void writePosition(std::ostream& os, VDesignObject* object) {
  os << "filename " << object->fileName();
  endRecord(os);
  os << "linenumber " << object->line();
  endRecord(os);
}

// A type outside 0 to 4 gives the empty text, so the type record is still written.
const char* synTypeWord(int type) {
  switch (type) {
    case 0:
      return "synthesizeable";
    case 1:
      return "non-synthesizeable";
    case 2:
      return "combinational";
    case 3:
      return "sequential";
    case 4:
      return "mixed";
    default:
      return "";
  }
}

const char* netTypeWord(int type) {
  static const char* const words[] = {"wire", "tri",    "trireg", "tri1",    "tri0",   "wand",
                                      "wor",  "triand", "trior",  "supply0", "supply1"};
  // Types count from 1 and the table from 0: 1 gives wire, 11 gives supply1, while 0 or 12 gives
  // unknown.
  return type >= 1 && type <= 11 ? words[type - 1] : "unknown";
}

// Each word brings its own leading space, so an object with no direction adds nothing after its
// name.
void writeDirection(std::ostream& os, VDesignObject* d) {
  switch (d->getDirection()) {
    case 1:
      os << " input";
      break;
    case 2:
      os << " output";
      break;
    case 3:
      os << " inout";
      break;
    default:
      break;
  }
}

// A null range adds nothing to the record; bounds 7 and 0 add " left=7 right=0".
void writeRange(std::ostream& os, VRange* range) {
  if (range) os << " left=" << range->getLeft() << " right=" << range->getRight();
}

void writeSummary(VDesignObject* module, TessData* data, std::ostream& os) {
  os << "type ";
  // A prefix to the type word, not a replacement: a behavioral module of type 3 reads "type
  // behavioral sequential".
  if (data->getBehavioral()) os << "behavioral ";
  os << synTypeWord(data->getSynType());
  endRecord(os);
  // Only the entry at index 0 of each kind is written, even if the record holds others.
  const struct {
    const char* label;
    VClockEdge* entry;
  } edges[] = {{"clock ", data->getClock(0)}, {"reset ", data->getReset(0)}, {"syncreset ", data->getSyncreset(0)}};
  for (const auto& e : edges) {
    // An absent edge leaves no record at all, unlike the counts below, which are written even when
    // zero.
    if (!e.entry) continue;
    os << e.label;
    printClockEdge(e.entry, os);
    endRecord(os);
  }
  const VPortCounts ports = countPortsByDirection(module);
  const struct {
    const char* label;
    int32_t count;
  } counts[] = {
      {"inputs ", ports.inputs},
      {"inputbits ", ports.inputBits},
      {"outputs ", ports.outputs},
      {"outputbits ", ports.outputBits},
      {"inouts ", ports.inouts},
      {"inoutbits ", ports.inoutBits},
      {"flipflops_at_this_level ", data->getNFlipflops()},
      {"flipflops_including_lower_levels ", data->getNAllFlipflops()},
      {"latches_at_this_level ", data->getNLatches()},
      {"latches_including_lower_levels ", data->getNAllLatches()},
      {"tristates_at_this_level ", data->getNTristates()},
      {"tristates_including_lower_levels ", data->getNAllTristates()},
  };
  // Twelve records in table order for every module that has a lint record.
  for (const auto& c : counts) {
    os << c.label << c.count;
    endRecord(os);
  }
}

// Most cases build one line and break to the shared endRecord at the end. Instances return early
// because they end their own line and add their position; kinds without a case, such as tasks and
// functions, write nothing.
void writeItem(VDesignObject* d, int& portNumber, std::ostream& os) {
  switch (d->kind()) {
    case KIND_MODULE_INSTANCE:
      os << "instance " << orEmpty(d->getViewName()) << ' ' << orEmpty(d->getName());
      endRecord(os);
      writePosition(os, d);
      return;
    case KIND_GATE_INSTANCE:
      os << "instance " << orEmpty(d->getGateName()) << ' ' << orEmpty(d->getName());
      endRecord(os);
      writePosition(os, d);
      return;
    case KIND_PORT:
      // Counts every port entry, connected or not, so the number in a placeholder is the port's
      // place in the list: a third port without a low connection is written as D_U_M_M_Y_3.
      ++portNumber;
      os << "port " << orEmpty(d->getPortName());
      if (VDesignObject* expr = d->getLowConn()) {
        os << ' ';
        expr->printOn(os);
      } else {
        os << " D_U_M_M_Y_" << portNumber;
      }
      break;
    case KIND_PARAMETER:
      os << "var parameter " << orEmpty(d->getName());
      break;
    case KIND_TIME_VAR:
      os << "var time " << orEmpty(d->getName());
      break;
    case KIND_NAMED_EVENT:
      os << "var event " << orEmpty(d->getName());
      break;
    case KIND_INTEGER_VAR:
      os << "var integer " << orEmpty(d->getName());
      break;
    case KIND_REAL_VAR:
      os << "var real " << orEmpty(d->getName());
      break;
    case KIND_NET:
      os << "var " << netTypeWord(d->getNetType()) << ' ' << orEmpty(d->getName());
      writeDirection(os, d);
      writeRange(os, d->getRange());
      break;
    case KIND_REG_VAR:
      os << "var reg " << orEmpty(d->getName());
      writeDirection(os, d);
      writeRange(os, d->getRange());
      break;
    // All four array kinds are written as "var reg" and differ from a plain reg by the low and
    // high fields.
    case KIND_INTEGER_ARRAY:
    case KIND_TIME_ARRAY:
    case KIND_REG_MEMORY:
    case KIND_REAL_ARRAY: {
      os << "var reg " << orEmpty(d->getName());
      // A real has no element range.
      if (d->kind() != KIND_REAL_ARRAY) writeRange(os, d->getRange());
      VRange* words = d->getMemoryRange();
      // Both fields are written even without a word range, then as 0, so the record keeps its
      // shape.
      os << " low=" << (words ? words->getLeft() : 0) << " high=" << (words ? words->getRight() : 0);
      break;
    }
    default:
      return;
  }
  endRecord(os);
}

}  // namespace

void dumpModuleDatabase(VDesignObject* module, std::ostream& os) {
  if (!module) return;
  os << "module " << orEmpty(module->getName());
  endRecord(os);
  writePosition(os, module);
  // Top level needs both conditions: the module comes from LIB_SOURCE and is not marked used.
  os << (module->getLibType() != LIB_SOURCE || module->getUsed() ? "non_top_level_module" : "top_level_module");
  endRecord(os);
  // Without a lint record the summary is left out, but the item records still follow.
  if (TessData* data = getLintData(module)) writeSummary(module, data, os);
  // Lives outside the loop because writeItem advances it by reference from one port to the next.
  int portNumber = 0;
  VObjectList* items = module->getObjects();
  for (int i = 0; items && i < items->count; ++i)
    if (VDesignObject* d = items->items[i]) writeItem(d, portNumber, os);
}
