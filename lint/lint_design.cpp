// The lint of the whole design.
//   lintDesign: trace switches, the choice of units, the design outputs
//   The design report
//   The hierarchy listings

#include <iostream>
#include <streambuf>
#include <string>
#include <unordered_set>
#include <vector>

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "frontend/macros.h"
#include "frontend/parser.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_driver.h"
#include "lint/lint_trace.h"
#include "tree/design_database.h"
#include "tree/design_object.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

// Runs the lint of a whole design once per design state, then writes what the run's options ask
// for. lintDesign sets the run-wide switches first, because the unit walk that follows depends on
// them, and lets lintUnits choose the units handed to lintModule; reports and hierarchy listings
// come after the walk. The listing writers take a plain output stream, so the same code serves a
// side file and standard output. The recursion that lists instances shares listingPath, which
// holds the modules currently being entered.
int databaseDumpRequested = 0;

namespace {

// Streaming a null char pointer or building a std::string from one is undefined, so names pass
// through here first.
const char* orEmpty(const char* text) { return text ? text : ""; }

bool dataBaseEdition() { return theApp && theApp->dataBaseMode; }

// Read from a -v file or a -y directory and used by no source unit.
bool fromLibrary(VDesignObject* unit) {
  const int type = unit->getLibType();
  return type == LIB_FILE || type == LIB_DIRECTORY;
}

// With a top module option, units of that name are the starting points and nothing else is.
// Without it, every unused unit outside the libraries starts a walk, and library units are reached
// only through the instances below those.
void lintUnits() {
  const std::string* top = theOptions ? theOptions->topModule.get() : nullptr;
  // The walk may add units (copies); it visits those present at its start.
  const std::vector<VDesignObject*> units = theDesignState->getModules();
  if (top) {
    // The no_subtree option counts only together with a named top module; the walk without one
    // passes true below.
    const bool withSubtree = !(theOptions && theOptions->isPlusOptionGiven("no_subtree"));
    for (VDesignObject* unit : units) {
      const char* name = unit ? unit->getName() : nullptr;
      if (name && *top == name) lintModule(unit, withSubtree);
    }
    return;
  }
  VDesignObject* firstTop = nullptr;
  bool reportedSeveralTops = false;
  for (VDesignObject* unit : units) {
    if (!unit || fromLibrary(unit)) continue;
    // This stands before the test for use, so instantiated units are collected too, not just the
    // tops.
    if (!unit->isReported()) collectTestability(unit);
    if (unit->getUsed()) continue;
    if (unit->kind() == KIND_UDP && !dataBaseEdition()) unit->report(WARN_TOP_NOT_MODULE, nullptr);
    // The message comes once per run: with tops A, B and C it is reported at B, naming A as the
    // previous one, and C gets none. An unused primitive counts as a top here as well.
    if (firstTop && !reportedSeveralTops && !dataBaseEdition()) {
      unit->reportWithObject(WARN_MULTIPL_TOP_MODULES, nullptr, firstTop, "Previous top level module");
      reportedSeveralTops = true;
    } else {
      firstTop = unit;
    }
    lintModule(unit, true);
  }
}

void writeDesignReport() {
  for (VDesignObject* unit : theDesignState->getModules()) {
    if (!unit || unit->isReported() || fromLibrary(unit)) continue;
    if (unit->kind() == KIND_MODULE) {
      TessData* data = getLintData(unit);
      // The mark must be set before reportModule, which reads it back for its top level line.
      if (data && !unit->getUsed()) data->setIsTop(1);
      reportModule(unit, std::cout);
    } else if (unit->kind() == KIND_UDP) {
      reportPrimitive(unit, std::cout);
    }
  }
}

// The first four values of an option, empty where it has fewer.
void writeHierarchyOptionToStdout() {
  // Values beyond the fourth are ignored. With two values a and b, the module listing gets a and b
  // as its markers, while the instance markers stay empty and so take their defaults.
  std::vector<std::string> markers(4);
  // theOptions is used unchecked here; writeHierarchyListings has already returned if it is null.
  auto value = theOptions->plusOptionValuesBegin("hierarchy_to_stdout");
  const auto end = theOptions->plusOptionValuesEnd("hierarchy_to_stdout");
  for (std::size_t i = 0; i < markers.size() && value != end; ++i, ++value) markers[i] = *value;
  writeHierarchyToStdout(markers[0].c_str(), markers[1].c_str(), markers[2].c_str(), markers[3].c_str());
}

void writeHierarchyListings() {
  if (!theOptions) return;
  if (theOptions->isPlusOptionGiven("module_hierarchy_file"))
    writeModuleHierarchyFile(theOptions->getPlusOption("module_hierarchy_file"));
  if (theOptions->isPlusOptionGiven("instance_hierarchy_file"))
    writeInstanceHierarchyFile(theOptions->getPlusOption("instance_hierarchy_file"));
  if (theOptions->isPlusOptionGiven("hierarchy_to_stdout")) writeHierarchyOptionToStdout();
}

}  // namespace

bool testabilityReported() { return theApp && theApp->editionSevenFlag; }

void lintDesign() {
  if (!theDesignState || theDesignState->linted) return;
  // Set before the work starts, so a further call for the same design state returns at once.
  theDesignState->linted = 1;
  createTestabilityAnalyser();
  // Has to precede lintUnits, since the module lint reads the flag during the walk. Nothing here
  // sets it back to 0.
  if ((theOptions && theOptions->dotMarker) || editionCode == 10) databaseDumpRequested = 1;
  if (theMessageManager) theMessageManager->resetReportCounts();
  setTraceSwitches(theOptions ? theOptions->getPlusOption("debug") : nullptr);
  if (dataBaseEdition()) writeTimescaleFile();
  lintUnits();
  if (testabilityReported()) reportTestability(std::cout);
  // The design report needs a message manager with an error count of zero after the walk; the
  // listings below are written regardless of errors.
  if (theApp && theApp->reportMode && theMessageManager && theMessageManager->errorCount() == 0) writeDesignReport();
  if (theParser) theParser->getMacroTable()->reportUnused();
  writeHierarchyListings();
}

// ---- The design report

namespace {

void line(std::ostream& os, const char* text) { os << text << std::endl; }

// Null for a value outside 0 to 4; reportModule then leaves the line out.
const char* synTypeLine(int type) {
  switch (type) {
    case 0:
      return "  Synthesizeable";
    case 1:
      return "  Non-synthesizeable";
    case 2:
      return "  Synthesizable combinational";
    case 3:
      return "  Synthesizable sequential only (no combinational blocks)";
    case 4:
      return "  Synthesizable combinational-sequential";
    default:
      return nullptr;
  }
}

// Counts of 3 here and 10 in all give both lines, 4 and 4 only the first, 0 and 5 both, and 0 and
// 0 nothing.
void countLines(std::ostream& os, int here, int all, const char* hereText, const char* allText) {
  if (!here && !all) return;
  os << hereText << here << std::endl;
  if (here < all) os << allText << all << std::endl;
}

}  // namespace

void reportModule(VDesignObject* unit, std::ostream& os) {
  static const char rule[] = "======================================================";
  line(os, "");
  line(os, rule);
  os << "Report for Module " << orEmpty(unit->getName()) << std::endl;
  line(os, rule);
  line(os, "Module type:");
  TessData* data = getLintData(unit);
  // Everything after the heading is read from the lint data, so without it the report ends here.
  if (!data) {
    line(os, "  Unknown module type");
    line(os, "");
    return;
  }
  if (data->getIsTop()) line(os, "  Top level module");
  if (data->getBehavioral()) line(os, "  Behavioral module");
  if (const char* syn = synTypeLine(data->getSynType())) line(os, syn);
  if (data->getHasInstantiations()) line(os, "  Module has instantiations");
  if (data->getHasComplexAssign()) line(os, "  Module  has complex assign");
  if (data->getIsCell()) line(os, "  Cell module");
  line(os, "");

  // The three results are summed only to decide whether a blank line must close the clock and
  // reset section.
  int edges = printClockList(data->getClocks(), "Clock", os);
  edges += printClockList(data->getResets(), "Reset", os);
  edges += printClockList(data->getSyncresets(), "Sync reset", os);
  if (edges) line(os, "");

  line(os, "Ports:");
  const VPortCounts ports = countPortsByDirection(unit);
  os << "  Number of inputs:  " << ports.inputs << " (" << ports.inputBits << " bits)" << std::endl;
  os << "  Number of outputs: " << ports.outputs << " (" << ports.outputBits << " bits)" << std::endl;
  os << "  Number of inouts:  " << ports.inouts << " (" << ports.inoutBits << " bits)" << std::endl;
  line(os, "");

  countLines(os, data->getNFlipflops(), data->getNAllFlipflops(),
             "Number of flipflops at this level: ", "Number of flipflops including all lower levels: ");
  countLines(os, data->getNLatches(), data->getNAllLatches(),
             "Number of latches at this level:   ", "Number of latches including all lower levels: ");
  countLines(os, data->getNTristates(), data->getNAllTristates(),
             "Number of tristates at this level: ", "Number of tristates including all lower levels: ");
  line(os, "");
}

void reportPrimitive(VDesignObject* unit, std::ostream& os) {
  os << "Report for primitive " << orEmpty(unit->getName()) << std::endl;
}

// ---- The hierarchy listings

namespace {

// A side file as a stream; the file buffers the text itself.
class OutputFileBuffer : public std::streambuf {
 public:
  // The buffer borrows the file; writeToFile opens and closes it.
  explicit OutputFileBuffer(VOutputFile* f) : file(f) {}

 protected:
  // No put area is ever set, so each single character, such as a tab from put, arrives here. An
  // end-of-file argument carries no character, and not_eof answers it with success, as returning
  // end-of-file would signal failure.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    file->write(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // The test also keeps a negative length from turning into a huge size_t.
    if (n > 0) file->write(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  VOutputFile* file;
};

template <class Write>
void writeToFile(const char* path, Write write) {
  VOutputFile* file = path ? VOutputFile::open(path) : nullptr;
  if (!file) return;
  {
    // The inner block ends the stream and its buffer before the file they point to is closed.
    OutputFileBuffer buffer(file);
    std::ostream os(&buffer);
    write(os);
  }
  VOutputFile::close(file);
}

// The units whose subtrees are being listed: a set, since a chain of
// nested modules is as deep as the design is large.
std::unordered_set<VDesignObject*> listingPath;

}  // namespace

void writeModuleList(std::ostream& os) {
  if (!theDesignState) return;
  // Unlike the instance tree, this lists library and instantiated units too.
  for (VDesignObject* unit : theDesignState->getModules()) {
    if (!unit) continue;
    os << orEmpty(unit->getName()) << '\t' << unit->fileName() << '\t' << unit->line() << '\n';
  }
  os.flush();
}

void writeInstanceTree(std::ostream& os) {
  if (!theDesignState) return;
  for (VDesignObject* unit : theDesignState->getModules()) {
    // Only the roots start here; used units appear below them, once for each instance path that
    // reaches them.
    if (!unit || unit->getUsed() || fromLibrary(unit)) continue;
    std::string path = orEmpty(unit->getName());
    writeInstanceSubtree(unit, nullptr, path, os, 0);
  }
  os.flush();
}

void writeInstanceSubtree(VDesignObject* unit, VDesignObject* instance, std::string& path, std::ostream& os,
                          int depth) {
  // The position is that of the instantiation; a root has none and shows its own declaration.
  VDesignObject* at = instance ? instance : unit;
  os << orEmpty(unit->getName());
  // The tabs show the depth: root top gives one tab before the path top, and its instance u1 gives
  // two before top.u1.
  for (int i = 0; i <= depth; ++i) os.put('\t');
  os << path << '\t' << at->fileName() << '\t' << at->line() << '\n';
  // The line is already written at this point, so a primitive or a repeated module still shows.
  // The kind is tested first, so only modules enter the set, and a failed insert means the module
  // is already being listed further up.
  if (unit->kind() != KIND_MODULE || !listingPath.insert(unit).second) return;
  // Every level extends the one path and cuts it back, so a deep chain
  // keeps one copy of it, not one per level.
  const std::size_t length = path.size();
  VObjectList* items = unit->getObjects();
  for (int i = 0; items && i < items->count; ++i) {
    VDesignObject* item = items->items[i];
    if (!item || item->kind() != KIND_MODULE_INSTANCE) continue;
    VDesignObject* child = item->getView();
    // An instance without a resolved unit gets no line.
    if (!child) continue;
    path += '.';
    path += orEmpty(item->getName());
    writeInstanceSubtree(child, item, path, os, depth + 1);
    // Without the cut, a sibling u2 after u1 would be listed as top.u1.u2 instead of top.u2.
    path.resize(length);
  }
  // Taking the module off again lets its next instance elsewhere be expanded in full; only nesting
  // inside itself stops the descent.
  listingPath.erase(unit);
}

void writeModuleHierarchyFile(const char* path) {
  writeToFile(path, [](std::ostream& os) { writeModuleList(os); });
}

void writeInstanceHierarchyFile(const char* path) {
  writeToFile(path, [](std::ostream& os) { writeInstanceTree(os); });
}

void writeHierarchyToStdout(const char* moduleBegin, const char* moduleEnd, const char* instanceBegin,
                            const char* instanceEnd) {
  auto marker = [](const char* text, const char* fallback) {
    // Null and empty both select the fallback, so options with missing values can be passed
    // straight through.
    std::cout << (text && *text ? text : fallback) << std::endl;
  };
  marker(moduleBegin, "module_hierarchy_begin");
  writeModuleList(std::cout);
  marker(moduleEnd, "module_hierarchy_end");
  marker(instanceBegin, "instance_hierarchy_begin");
  writeInstanceTree(std::cout);
  marker(instanceEnd, "instance_hierarchy_end");
}
