// The VHDL VITAL entity that the data-base edition writes in place of a
// module's specify section under +dovital: the module's specify delays as
// generics and its ports with their modes.

#include <ostream>
#include <string>

#include "tree/design_object.h"
#include "tree/name_mangling.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/verilog_writer.h"

namespace {

// Flushes at each line end, so finished lines do not wait in the stream's buffer.
void lineEnd(std::ostream& os) {
  os << '\n';
  os.flush();
}

// Writes nothing for a null list, an empty one or a null first element; later elements are
// ignored.
void printFirst(std::ostream& os, VObjectList* list) {
  VDesignObject* first = list && list->count > 0 ? list->items[0] : nullptr;
  if (first) first->printOn(os);
}

// Keep these kinds in step with the cases of printSpecParamVital: a kind accepted here but not
// handled there would leave an empty entry between two separators.
bool isSpecifyItem(int kind) {
  return kind == KIND_SPECPARAM || kind == KIND_SPECIFY_PATH || kind == KIND_TIMING_CHECK;
}

// The direction comes from the object that a reference resolves to. An unresolved reference counts
// as direction 0 and so falls to the default, like any code other than 1 or 2.
const char* portMode(VDesignObject* expr) {
  if (!expr->isReference()) return " INOUT ";
  VDesignObject* declared = expr->getObject();
  switch (declared ? declared->getDirection() : 0) {
    case 1:
      return "IN";
    case 2:
      return "OUT";
    default:
      return "INOUT";
  }
}

}  // namespace

// Writes neither separator nor line end; printVitalEntity puts those around each item.
void printSpecParamVital(std::ostream& os, VDesignObject* item) {
  switch (item->kind()) {
    case KIND_SPECPARAM:
      printIdentifier(item->getName(), os);
      os << " : VitalDelayType := ";
      if (VDesignObject* value = item->getRhs()) value->printOn(os);
      os << " ns";
      break;
    case KIND_SPECIFY_PATH:
      os << "tpd_";
      // One input and one output name the generic: inputs a and b with output q give "tpd_a_q" if
      // the elements print as those names.
      printFirst(os, item->getIns());
      os << '_';
      printFirst(os, item->getOuts());
      os << " : vitalDelayType := ";
      printFirst(os, item->getDelays());
      break;
    case KIND_TIMING_CHECK:
      os << "Timing checks are not implemented yet: ";
      item->printOn(os);
      break;
    default:
      break;
  }
}

void printVitalPorts(std::ostream& os, VDesignObject* module) {
  VObjectList* objects = module->getObjects();
  bool any = false;
  for (int i = 0; objects && i < objects->count; ++i) {
    VDesignObject* port = objects->items[i];
    if (!port || port->kind() != KIND_PORT) continue;
    // The separator goes before an entry, so the last one has none: two ports give "Port (", then
    // ";", and the closing ");" after the loop.
    os << (any ? ";" : "Port (");
    lineEnd(os);
    any = true;
    os << "   ";
    VDesignObject* expr = port->getLowConn();
    if (!expr) {
      os << "D_U_M_M_Y";
      continue;
    }
    expr->printOn(os);
    os << " : " << portMode(expr) << (expr->getWidth() == 1 ? " std_logic" : " std_logic_vector");
  }
  // Without a port nothing was opened, so nothing may be closed.
  if (!any) return;
  os << ");";
  lineEnd(os);
}

void printVitalEntity(std::ostream& os, VDesignObject* module) {
  const char* raw = module->getName();
  // A copy: the writer's names reuse the legalising buffer.
  const std::string name = raw ? legalizeIdentifier(raw) : "";
  for (const char* line : {"LIBRARY IEEE;", "USE IEEE.std_logic_1164.all;", "USE IEEE.Vital_Timing.all;"}) {
    os << line;
    lineEnd(os);
  }
  os << "ENTITY " << name << " IS";
  lineEnd(os);
  os << "  ATTRIBUTE VITAL_LEVEL0 OF " << name << " : ENTITY IS TRUE;";
  lineEnd(os);
  VObjectList* objects = module->getObjects();
  bool any = false;
  for (int i = 0; objects && i < objects->count; ++i) {
    VDesignObject* item = objects->items[i];
    if (!item || !isSpecifyItem(item->kind())) continue;
    // Same scheme as in printVitalPorts, with the flag also deciding whether the clause is closed.
    os << (any ? ";" : "GENERIC (");
    lineEnd(os);
    any = true;
    os << "   ";
    printSpecParamVital(os, item);
  }
  if (any) {
    os << ");";
    lineEnd(os);
  }
  // VHDL wants the generic clause before the port clause, hence a second pass over the same
  // objects.
  printVitalPorts(os, module);
  os << "END " << name << ';';
  lineEnd(os);
}
