// The testability analyser: design facts gathered while the lint runs, the
// closure of the clocks' and memory signals' cones, and the report.
//
//   collection      addClockFlop, addLatch, ... (called by the lint passes)
//   memory ports    isMemoryControlPort, isMemoryDataPort
//   cones           computeCones
//   report          reportTestability and its sections

#include "lint/testability.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/message_manager.h"
#include "driver/options.h"
#include "lint/lint_checks.h"
#include "lint/lint_utils.h"
#include "lint/reference_lint.h"
#include "lint/variable_data.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"

namespace {

// Keeps the title pointer itself, not a copy, so the text must outlive the list; the lists below
// pass string literals. The objects are not owned, and an object added twice is reported twice.
struct VNamedList {
  explicit VNamedList(const char* t) : title(t) {}
  const char* title;
  std::vector<VDesignObject*> items;
};

// One clock with the flip-flops it triggers, split by edge. The report takes the edge word from
// which of the two sets are non-empty. The reset list uses the same type.
struct VClockEntry {
  explicit VClockEntry(VDesignObject* v) : clock(v) {}
  VDesignObject* clock;
  TessObjectSet posedgeFlops;
  TessObjectSet negedgeFlops;
};

struct VTristateBus {
  explicit VTristateBus(VDesignObject* b) : bus(b) {}
  VDesignObject* bus;
  std::vector<VDesignObject*> drivers;
};

// One connected memory port. Unlike clocks and buses, entries are not merged: two ports on the
// same signal make two entries, and each gets its own lines in the report.
struct VMemoryPortEntry {
  VDesignObject* instance;
  std::string portName;
  VDesignObject* signal;
};

}  // namespace

// Everything gathered for one run. Clock and bus entries are owned here, while the design objects
// are only pointed to and must stay alive until the report is written.
class VTestabilityAnalyser {
 public:
  std::vector<VDesignObject*> modules;
  VNamedList shiftRegisters{"shift registers"};
  VNamedList counters{"counters"};
  // Held through unique_ptr so that an entry keeps its address when the vector grows; busIndex
  // stores raw pointers to these entries. The vector also keeps first-seen order, which the
  // unordered map would not give the report. The clocks work the same way with clockIndex.
  std::vector<std::unique_ptr<VTristateBus>> tristateBuses;
  VNamedList unconnectedInputs{"unconnected inputs"};
  VNamedList latches{"latches"};
  std::vector<std::unique_ptr<VClockEntry>> clocks;
  std::vector<std::unique_ptr<VClockEntry>> resets;
  int verbose = 0;
  std::vector<VMemoryPortEntry> memoryControlSignals;
  std::vector<VMemoryPortEntry> memoryOutputs;

  // First appearance of each clock and bus, so that adding is not a search.
  std::unordered_map<VDesignObject*, VClockEntry*> clockIndex;
  std::unordered_map<VDesignObject*, VTristateBus*> busIndex;
};

VTestabilityAnalyser* theTestabilityAnalyser = nullptr;
int debugCones = 0;

namespace {

// Creates the analyser on first use, so a lint pass may collect facts before anyone calls
// createTestabilityAnalyser. A later explicit call to that function throws those facts away.
VTestabilityAnalyser* analyser() {
  if (!theTestabilityAnalyser) createTestabilityAnalyser();
  return theTestabilityAnalyser;
}

}  // namespace

// The plus options are read once, here, so theOptions has to be filled in before the first
// collection call or explicit creation. With no options object both switches are off.
void createTestabilityAnalyser() {
  // One per run; a second design in the same process starts afresh.
  delete theTestabilityAnalyser;
  theTestabilityAnalyser = new VTestabilityAnalyser;
  theTestabilityAnalyser->verbose = theOptions && theOptions->getPlusOption("bramwell_verbose") != nullptr;
  debugCones = theOptions && theOptions->getPlusOption("bramwell_debug_cones") != nullptr;
}

void collectTestability(VDesignObject* module) {
  if (module) analyser()->modules.push_back(module);
}

// Files the flop under its clock, making the clock's entry at the first call. Edge 1 means
// posedge; every other value goes to the negedge set. A null clock is ignored.
void addClockFlop(VDesignObject* clock, VDesignObject* flop, int edge) {
  if (!clock) return;
  VTestabilityAnalyser* a = analyser();
  // The map inserts a null pointer for a new clock, and the reference lets the code below fill
  // that slot without a second lookup.
  VClockEntry*& entry = a->clockIndex[clock];
  if (!entry) {
    a->clocks.push_back(std::make_unique<VClockEntry>(clock));
    entry = a->clocks.back().get();
  }
  (edge == 1 ? entry->posedgeFlops : entry->negedgeFlops).insert(flop);
}

void addLatch(VDesignObject* latch) {
  if (latch) analyser()->latches.items.push_back(latch);
}

void addCounter(VDesignObject* object) {
  if (object) analyser()->counters.items.push_back(object);
}

void addShiftRegister(VDesignObject* object) {
  if (object) analyser()->shiftRegisters.items.push_back(object);
}

void addUnconnectedInput(VDesignObject* object) {
  if (object) analyser()->unconnectedInputs.items.push_back(object);
}

// A null driver still registers the bus, which is then reported with no driver lines under it; a
// null bus is ignored.
void addTristateDriver(VDesignObject* bus, VDesignObject* driver) {
  if (!bus) return;
  VTestabilityAnalyser* a = analyser();
  VTristateBus*& entry = a->busIndex[bus];
  if (!entry) {
    a->tristateBuses.push_back(std::make_unique<VTristateBus>(bus));
    entry = a->tristateBuses.back().get();
  }
  if (driver) entry->drivers.push_back(driver);
}

namespace {

// A simple identifier stands for the object it names.
VDesignObject* signalOf(VDesignObject* connection) {
  if (connection && connection->kind() == KIND_IDENTIFIER && connection->getObject()) return connection->getObject();
  return connection;
}

// The item at p (up to the next '+' or the end) is the n characters of word.
bool itemIs(const char* p, const char* word, size_t n) {
  // The check of p[n] rejects longer names: for the word "we" the item "wea" has 'a' at position 2
  // and does not match. Reading p[n] stays inside the string because the first n characters have
  // already matched.
  return std::strncmp(p, word, n) == 0 && (p[n] == '+' || p[n] == '\0');
}

// Looks the port up in the plus option built from the memory name and the kind, such as
// ram+control. Missing names, missing options or an absent option all mean the port is not listed.
bool portListed(const char* memoryName, const char* portName, const char* kind) {
  if (!memoryName || !*memoryName || !portName || !*portName || !theOptions) return false;
  const std::string option = std::string(memoryName) + "+" + kind;
  const char* value = theOptions->getPlusOption(option.c_str());
  if (!value || value[0] != '+') return false;
  const size_t n = std::strlen(portName);
  // Steps from one '+' to the next and compares the item after it. With the value "+we+cs+data+q",
  // port cs matches at the second item, while q is not found because the walk stops at the word
  // data.
  for (const char* p = std::strchr(value, '+'); p; p = std::strchr(p + 1, '+')) {
    if (itemIs(p + 1, portName, n)) return true;
    // +ram+control+we +ram+data+q come back as one list: the other list's
    // word ends this one.
    if (itemIs(p + 1, "control", 7) || itemIs(p + 1, "data", 4)) return false;
  }
  return false;
}

}  // namespace

bool isMemoryControlPort(const char* memoryName, const char* portName) {
  return portListed(memoryName, portName, "control");
}

bool isMemoryDataPort(const char* memoryName, const char* portName) {
  return portListed(memoryName, portName, "data");
}

void addMemoryControlEntry(VDesignObject* instance, const char* portName, VDesignObject* connection) {
  // A null port name becomes an empty string, since building a std::string from a null pointer is
  // undefined.
  analyser()->memoryControlSignals.push_back({instance, portName ? portName : "", signalOf(connection)});
}

void addMemoryOutputEntry(VDesignObject* instance, const char* portName, VDesignObject* connection) {
  analyser()->memoryOutputs.push_back({instance, portName ? portName : "", signalOf(connection)});
}

// ---- Cones

namespace {

// A variable counts as a flip-flop once its record holds a flip-flop clock; an object without a
// record does not.
bool isFlipflop(VDesignObject* v) {
  TessVariableData* data = variableRecord(v);
  return data && data->getFlipflopClock();
}

// Returns the set stored in the variable's record, not a copy, so inserting into it changes what
// every later section sees. Null means the object has no record.
TessObjectSet* inconeOf(VDesignObject* v) {
  TessVariableData* data = variableRecord(v);
  return data ? data->getIncone() : nullptr;
}

TessObjectSet* outconeOf(VDesignObject* v) {
  TessVariableData* data = variableRecord(v);
  return data ? data->getOutcone() : nullptr;
}

// Walks q's cone by index, so that members inserted during the walk are
// visited too; each member is inserted at most once, so the walk ends.
void closeCone(VDesignObject* q, int mode, bool inputs, std::ostream& os) {
  TessObjectSet* cone = inputs ? inconeOf(q) : outconeOf(q);
  if (!cone) return;
  // The size is read again on each pass, which makes the closure transitive. If q's cone is {a},
  // a's is {b} and b's is {c}, visiting a adds b, visiting b adds c, and the walk ends after c.
  for (int i = 0; i < cone->size(); ++i) {
    VDesignObject* p = cone->at(i);
    if (debugCones) os << (inputs ? "adding src " : "adding dst ") << nameOf(p) << " to " << nameOf(q) << '\n';
    if (p == q) continue;
    // In mode 1 the flip-flop itself stays in the cone, but nothing behind it is pulled in.
    if (mode == 1 && isFlipflop(p)) continue;
    TessObjectSet* own = inputs ? inconeOf(p) : outconeOf(p);
    // Nothing lies beyond p, so there is no cone to merge. The pair is passed to newAddFeeder
    // instead, with the arguments swapped for output cones so that the driven side comes first.
    if (!own || own->empty()) {
      if (inputs)
        newAddFeeder(q, p);
      else
        newAddFeeder(p, q);
      continue;
    }
    // Members are copied by index because both sets belong to variable records; p differs from q
    // here, so the walk reads p's cone while q's grows.
    for (int k = 0; k < own->size(); ++k) cone->insert(own->at(k));
  }
}

void printConeLine(std::ostream& os, const char* title, VDesignObject* v, TessObjectSet* cone, bool flopsOnly) {
  os << title << nameOf(v) << " =";
  for (int i = 0; cone && i < cone->size(); ++i)
    if (!flopsOnly || isFlipflop(cone->at(i))) os << ' ' << nameOf(cone->at(i));
  os << '\n';
}

// Debug output only. Clocks without a record are skipped first, because the code below uses both
// cones without a null test. A missing input cone is not remarked on for direction 1, nor a
// missing output cone for direction 2.
void traceCones(VTestabilityAnalyser* a, std::ostream& os) {
  for (const auto& entry : a->clocks) {
    VDesignObject* v = entry->clock;
    if (!variableRecord(v)) continue;
    TessObjectSet* in = inconeOf(v);
    printConeLine(os, "Input FF cone for variable ", v, in, true);
    if (!in->empty())
      printConeLine(os, "Input cone for variable ", v, in, false);
    else if (v->getDirection() != 1)
      os << nameOf(v) << " Has no input cone\n";
    TessObjectSet* out = outconeOf(v);
    printConeLine(os, "Output FF cone for variable ", v, out, true);
    if (!out->empty())
      printConeLine(os, "Output cone for variable ", v, out, false);
    else if (v->getDirection() != 2)
      os << nameOf(v) << " Has no output cone\n";
  }
}

}  // namespace

// Grows the cones in place inside the variable records, so a mode 2 run cannot be undone by a
// later mode 1 run. Whatever needs cones that stop at flip-flops must read them before mode 2
// runs.
void computeCones(int mode, std::ostream& os) {
  VTestabilityAnalyser* a = analyser();
  for (const auto& entry : a->clocks) {
    closeCone(entry->clock, mode, true, os);
    closeCone(entry->clock, mode, false, os);
  }
  // Control signals are traced back to what drives them, memory outputs forward to what they
  // reach; the other direction is not needed for either section.
  for (const VMemoryPortEntry& e : a->memoryControlSignals) closeCone(e.signal, mode, true, os);
  for (const VMemoryPortEntry& e : a->memoryOutputs) closeCone(e.signal, mode, false, os);
  if (debugCones) traceCones(a, os);
}

// ---- The report

namespace {

const char* edgeWord(const VClockEntry& e) {
  const bool pos = !e.posedgeFlops.empty();
  const bool neg = !e.negedgeFlops.empty();
  if (pos && neg) return "posedge-negedge";
  if (pos) return "posedge";
  if (neg) return "negedge";
  return "no-edge";
}

void where(std::ostream& os, VDesignObject* o) { os << " in file " << o->fileName() << ", line " << o->line(); }

// ", in file F, line L" after a name and its edge word.
void edgeAndPlace(std::ostream& os, const VClockEntry& e) {
  os << " (" << edgeWord(e) << "), in file " << e.clock->fileName() << ", line " << e.clock->line();
}

// The underline is as long as the text, so a heading built from a variable name or title still
// lines up.
void heading(std::ostream& os, const std::string& text) {
  os << text << '\n' << std::string(text.size(), '=') << '\n';
}

// A net or reg by its name; an identifier by the name of what it names;
// anything else as Verilog text.
void nameOrText(std::ostream& os, VDesignObject* o) {
  if (isNetOrReg(o)) {
    os << nameOf(o);
  } else if (o->kind() == KIND_IDENTIFIER && o->getObject()) {
    os << nameOf(o->getObject());
  } else {
    o->printOn(os);
  }
}

// Direction 3 counts as an input here and as an output in outputSection, so such a clock can show
// up in both roles.
bool isPrimaryInput(VDesignObject* v) {
  const int d = v->getDirection();
  return d == 1 || d == 3;
}

// Lists, for each clock with a non-empty input cone, the members that can control it. It reads the
// cones as they stand, so computeCones must have run in the same mode just before.
void controllabilitySection(VTestabilityAnalyser* a, std::ostream& os, int mode, const char* modeWord,
                            const char* name) {
  heading(os, std::string(modeWord) + " controllability of " + name + " from primary inputs");
  bool any = false;
  for (const auto& entry : a->clocks) {
    TessObjectSet* in = inconeOf(entry->clock);
    if (!in || in->empty()) continue;
    any = true;
    os << name << ' ' << nameOf(entry->clock);
    edgeAndPlace(os, *entry);
    os << " has the following drivers:\n";
    for (int i = 0; i < in->size(); ++i) {
      VDesignObject* m = in->at(i);
      const bool input = isPrimaryInput(m);
      // Flip-flops are end points only in mode 1. In mode 2 the closure has looked through them,
      // so only primary inputs are printed.
      const bool flop = mode == 1 && isFlipflop(m);
      if (!input && !flop) continue;
      os << "  " << nameOf(m);
      where(os, m);
      // A member that is both an input and a flip-flop is labelled as a primary input.
      os << (input ? ", primary input" : ", flipflop") << '\n';
    }
    os << '\n';
  }
  if (!any) os << "*** No controllable " << name << " in the design\n\n";
}

// Prints one entry for every pair of clock and flip-flop in its output cone, so a flop reached
// from two clocks appears twice. Other cone members are passed over.
void feedSection(VTestabilityAnalyser* a, std::ostream& os, const char* name, const char* word) {
  heading(os, std::string("The following ") + name + " feed data ports of flipflops");
  bool any = false;
  for (const auto& entry : a->clocks) {
    TessObjectSet* out = outconeOf(entry->clock);
    for (int i = 0; out && i < out->size(); ++i) {
      VDesignObject* flop = out->at(i);
      if (!isFlipflop(flop)) continue;
      any = true;
      os << word << ' ' << nameOf(entry->clock);
      where(os, entry->clock);
      os << "\n  feeds flipflop " << nameOf(flop);
      where(os, flop);
      os << '\n';
    }
  }
  if (!any) os << "*** No such " << name << " in the design\n";
  os << '\n';
}

void outputSection(VTestabilityAnalyser* a, std::ostream& os, const char* name) {
  bool any = false;
  for (const auto& entry : a->clocks) {
    const int d = entry->clock->getDirection();
    if (d != 2 && d != 3) continue;
    // The heading waits for the first match, so a design without such clocks prints nothing at all
    // for this section.
    if (!any) heading(os, std::string("The following ") + name + " are outputs");
    any = true;
    os << "clock " << nameOf(entry->clock);
    where(os, entry->clock);
    os << " is an output\n";
  }
  if (any) os << '\n';
}

void namedListSection(const VNamedList& list, std::ostream& os) {
  if (list.items.empty()) return;
  heading(os, std::string("The following ") + list.title + " are detected");
  for (VDesignObject* o : list.items) {
    nameOrText(os, o);
    where(os, o);
    os << '\n';
  }
  os << '\n';
}

void tristateSection(VTestabilityAnalyser* a, std::ostream& os) {
  heading(os, "Tristate buses and their drivers");
  for (const auto& bus : a->tristateBuses) {
    os << "Tristate bus ";
    nameOrText(os, bus->bus);
    where(os, bus->bus);
    os << '\n';
    for (VDesignObject* driver : bus->drivers) {
      os << "  Driver is ";
      nameOrText(os, driver);
      where(os, driver);
      os << '\n';
    }
  }
}

// Selects the entries whose signal has no record or an empty input cone, meaning nothing was found
// to drive it. The record's set mark then decides between "tied" and "unconnected"; no record
// means unconnected.
void tiedSection(const std::vector<std::unique_ptr<VClockEntry>>& list, std::ostream& os, const char* name) {
  heading(os, std::string(name) + " tied to vdd or ground (or unconnected)");
  bool any = false;
  for (const auto& entry : list) {
    TessVariableData* data = variableRecord(entry->clock);
    if (data && !data->getIncone()->empty()) continue;
    any = true;
    os << nameOf(entry->clock);
    edgeAndPlace(os, *entry);
    os << " is " << (data && data->getSet() ? "tied" : "unconnected") << '\n';
  }
  if (!any) os << "*** No such " << name << " in the design\n";
  os << '\n';
}

void flopNames(std::ostream& os, const TessObjectSet& flops) {
  for (int i = 0; i < flops.size(); ++i) os << ' ' << nameOf(flops.at(i));
  os << '\n';
}

// Reports only entries with flops in both edge sets, followed by the names from each set. There is
// no heading and no message when none qualify.
void bothEdgesSection(const std::vector<std::unique_ptr<VClockEntry>>& list, std::ostream& os, const char* title,
                      const char* word) {
  for (const auto& entry : list) {
    if (entry->posedgeFlops.empty() || entry->negedgeFlops.empty()) continue;
    const char* name = nameOf(entry->clock);
    os << title << ' ' << name;
    where(os, entry->clock);
    os << " is active on both edges\n";
    os << "Posedge flops for " << word << ' ' << name << ':';
    flopNames(os, entry->posedgeFlops);
    os << "Negedge flops for " << word << ' ' << name << ':';
    flopNames(os, entry->negedgeFlops);
    os << '\n';
  }
}

// One line per port and cone member: a write enable with three members in its input cone gives
// three lines. A signal without a cone gives none.
void memoryControlSection(VTestabilityAnalyser* a, std::ostream& os) {
  heading(os, "Controllability of memory control signals");
  for (const VMemoryPortEntry& e : a->memoryControlSignals) {
    TessObjectSet* in = inconeOf(e.signal);
    for (int i = 0; in && i < in->size(); ++i) {
      os << "port " << e.portName << " of instance " << nameOf(e.instance) << " (";
      nameOrText(os, e.signal);
      where(os, e.signal);
      os << " is controlled by " << nameOf(in->at(i));
      where(os, in->at(i));
      os << '\n';
    }
  }
  os << '\n';
}

// The forward counterpart of the control section, reading output cones; every cone member is
// printed, without a flip-flop or direction test.
void memoryOutputSection(VTestabilityAnalyser* a, std::ostream& os) {
  heading(os, "Flipflops and outputs affected by outputs of memories");
  for (const VMemoryPortEntry& e : a->memoryOutputs) {
    TessObjectSet* out = outconeOf(e.signal);
    for (int i = 0; out && i < out->size(); ++i) {
      os << "port " << e.portName << " of instance " << nameOf(e.instance) << " (";
      nameOrText(os, e.signal);
      os << ") in file " << e.signal->fileName() << ", line " << e.signal->line()
         << " controls the following outputs/flipflops " << nameOf(out->at(i));
      where(os, out->at(i));
      os << '\n';
    }
  }
  os << '\n';
}

}  // namespace

// The order of the sections matters because they share the cones. For a clock driven by flop f,
// itself driven by input d, the local pass sees only f; after the mode 2 closure the cone also
// holds d, and the global section prints d and skips f.
void reportTestability(std::ostream& os) {
  // Once any error has been counted nothing is written, not even the leading blank line.
  if (theMessageManager && theMessageManager->errorCount() > 0) return;
  VTestabilityAnalyser* a = analyser();
  const bool clocks = !a->clocks.empty();
  os << '\n';
  if (clocks) {
    computeCones(1, os);
    controllabilitySection(a, os, 1, "Local", "clock");
    feedSection(a, os, "clocks", "clock");
    outputSection(a, os, "clocks");
  }
  namedListSection(a->latches, os);
  if (!a->tristateBuses.empty()) tristateSection(a, os);
  if (clocks) tiedSection(a->clocks, os, "Clocks");
  if (!a->resets.empty()) tiedSection(a->resets, os, "Resets");
  namedListSection(a->unconnectedInputs, os);
  namedListSection(a->shiftRegisters, os);
  namedListSection(a->counters, os);
  if (clocks) {
    bothEdgesSection(a->clocks, os, "Clock", "clock");
    bothEdgesSection(a->resets, os, "Reset", "reset");
    // Extends the cones left by the mode 1 pass, so the local, feed and tied sections have to be
    // written before this point.
    computeCones(2, os);
    controllabilitySection(a, os, 2, "Global", "clocks");
  }
  if (!a->memoryControlSignals.empty()) memoryControlSection(a, os);
  if (!a->memoryOutputs.empty()) memoryOutputSection(a, os);
  os.flush();
}
