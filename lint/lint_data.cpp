// Lint records: the base defaults, the clock lists and every record but the
// variable record.
//   Names and clock entries
//   TessData defaults
//   Module, always-block, port, task/function, gate and instance records

#include "lint/lint_data.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <new>

#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/object_list.h"

// ---- Names and clock entries

const char* objectKindName(TessObjectKind kind) {
  // The enumerators and these cases expand from the same kinds table, so a kind added there gets
  // its printed word here as well.
  switch (kind) {
#define TESS_KIND(number, name) \
  case TESS_##name:             \
    return #name;
#include "lint/tess_kinds.def"
#undef TESS_KIND
  }
  return "Unknown";
}

// A null entry prints nothing. An entry without a variable, or whose variable has no name, still
// prints its polarity word with the leading space.
void printClockEdge(const VClockEdge* entry, std::ostream& os) {
  if (!entry) return;
  const char* name = entry->variable ? entry->variable->getName() : nullptr;
  if (name) os << name;
  switch (entry->polarity) {
    case 1:
      os << " posedge";
      break;
    case 2:
      os << " negedge";
      break;
    default:
      os << " unknown_polarity";
      break;
  }
}

// Each entry is copied into its own allocation and only the array of pointers is replaced on
// growth, which is why a pointer from getClock stays valid. Capacity goes 0, 1, 2, 4: the third
// push copies two pointers into an array of four.
void VClockEdgeList::push_back(const VClockEdge& entry) {
  if (count == capacity) {
    // The old array stays in the arena: lists are short.
    const int32_t grown = capacity ? capacity * 2 : 1;
    VClockEdge** array = static_cast<VClockEdge**>(arenaAlloc(sizeof(VClockEdge*) * static_cast<std::size_t>(grown)));
    for (int32_t i = 0; i < count; ++i) array[i] = entries[i];
    // An iterator taken before this switch still points into the old array, so it must not be
    // compared with an end() taken after it.
    entries = array;
    capacity = grown;
  }
  entries[count++] = new (arenaAlloc(sizeof(VClockEdge))) VClockEdge(entry);
}

// A lone entry prints without an index, as "Clock: clk posedge"; two entries print as "Clock 0: "
// and "Clock 1: ". The module record sums the results to decide on a closing blank line.
int printClockList(const VClockEdgeList* list, const char* label, std::ostream& os) {
  if (!list || list->empty()) return 0;
  if (list->size() == 1) {
    os << label << ": ";
    printClockEdge(&list->front(), os);
    os << '\n';
    return 1;
  }
  int i = 0;
  for (const VClockEdge& entry : *list) {
    os << label << ' ' << i++ << ": ";
    printClockEdge(&entry, os);
    os << '\n';
  }
  return i;
}

// The union holds a heap pointer only once the capacity exceeds kInline; before that its bytes are
// the inline members and must not be deleted.
TessObjectSet::~TessObjectSet() {
  if (capacity > kInline) delete[] heap;
}

bool TessObjectSet::contains(VDesignObject* object) const {
  if (members) return members->count(object) != 0;
  VDesignObject* const* member = items();
  for (int32_t i = 0; i < count; ++i)
    if (member[i] == object) return true;
  return false;
}

// The array keeps the insertion order and the hash index only answers membership, so once the
// index exists both must receive every new object.
bool TessObjectSet::insert(VDesignObject* object) {
  if (!object) return false;
  if (members) {
    if (!members->insert(object).second) return false;
  } else {
    if (contains(object)) return false;
    // The sixteenth object triggers the index: it is built from the fifteen already stored, and
    // the next line adds the new one.
    if (count + 1 >= kIndexedFrom) members = std::make_unique<std::unordered_set<VDesignObject*>>(items(), items() + count);
    if (members) members->insert(object);
  }
  if (count == capacity) {
    const int32_t grown = capacity * 2;
    VDesignObject** moved = new VDesignObject*[static_cast<std::size_t>(grown)];
    // The copy has to finish before heap is assigned, because heap shares its storage with the
    // inline members, and before capacity changes, because items() picks the array by it. The
    // third object causes the first move, from 2 to 4 places.
    std::copy(items(), items() + count, moved);
    if (capacity > kInline) delete[] heap;
    heap = moved;
    capacity = grown;
  }
  (capacity > kInline ? heap : local)[count++] = object;
  return true;
}

TessData* getLintData(VDesignObject* object) { return object ? nodeLintData(object->nodeInfo) : nullptr; }

void setLintData(VDesignObject* object, TessData* data) {
  if (object) setNodeLintData(object->nodeInfo, data);
}

// ---- TessData defaults

void* TessData::operator new(std::size_t size) { return arenaAlloc(size); }

// Only prints: the run goes on, and the calling default then returns its neutral result.
void TessData::lintError(const char* method) const {
  std::cout << "error: lintError!!!, ID=" << id << '(' << objectKindName(id) << "), method=" << method << '\n';
}

#define TESS_OP(slot, type, name, parameters, result) \
  type TessData::name parameters {                    \
    lintError(#name);                                 \
    return result;                                    \
  }
// Quiet and pure operations get no generated body. The quiet ones are written out below, and a
// pure one must be overridden by every record class that is instantiated.
#define TESS_OP_QUIET(slot, type, name, parameters)
#define TESS_OP_PURE(slot, type, name, parameters)
#include "lint/tess_data_ops.def"
#undef TESS_OP
#undef TESS_OP_QUIET
#undef TESS_OP_PURE

void TessData::setVisited() { visited = 1; }
int TessData::getAllset() { return getSet(); }
// Reduces the use class to 0 or 1, so a use class of 5 answers 1.
int TessData::getAllused() { return getUsed() != 0; }
int TessData::getTristateBlock() { return 0; }
int TessData::getTristate() { return 0; }

// ---- Records

int32_t TessModuleData::addCount(int32_t count, int n) {
  // The sum is formed in 64 bits because signed 32-bit overflow is undefined; INT32_MAX plus 1
  // then stays at INT32_MAX.
  const int64_t sum = static_cast<int64_t>(count) + n;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

void TessModuleData::print(std::ostream& os) {
  int printed = printClockList(&clocks, "Clock", os);
  printed += printClockList(&resets, "Reset", os);
  printed += printClockList(&syncresets, "Sync reset", os);
  if (printed) os << '\n';
  if (isTop) os << " isTop\n";
  if (behavioral) os << " behavioral\n";
  if (hasInstantiations) os << " hasInstantiations\n";
  if (hasComplexAssign) os << " hasComplexAssign\n";
  if (isCell) os << " isCell\n";
  const struct {
    const char* here;
    const char* all;
    int32_t nHere;
    int32_t nAll;
  } counts[] = {
      {" The number of flipflops: ", " The number of all flipflops: ", nFlipflops, nAllFlipflops},
      {" The number of latches: ", " The number of all latches: ", nLatches, nAllLatches},
      {" The number of tristates: ", " The number of all tristates: ", nTristates, nAllTristates},
  };
  for (const auto& c : counts) {
    if (c.nHere) os << c.here << c.nHere << '\n';
    // The total appears only when it exceeds the module's own count: 3 and 3 give one line, 3 and
    // 8 give two, 0 and 8 give just the total.
    if (c.nAll > c.nHere) os << c.all << c.nAll << '\n';
  }
}

namespace {

void printEdgeVariable(const char* label, const VClockEdge* edge, std::ostream& os) {
  if (!edge || !edge->variable) return;
  os << label;
  edge->variable->printOn(os);
  os << '\n';
}

}  // namespace

void TessAlwaysData::print(std::ostream& os) {
  printEdgeVariable("clock=", getClock(0), os);
  printEdgeVariable("reset=", getReset(0), os);
  printEdgeVariable("synchronous reset=", getSyncreset(0), os);
  // The combinational flag is tested first and wins if both are set; "Mixed" means that neither
  // is.
  os << (combinational ? "Combinational" : !sequential ? "Mixed" : "Sequential") << '\n';
  if (nFlipflops) os << "Number of flipflops=" << nFlipflops << '\n';
  if (nLatches) os << "Number of latches=" << nLatches << '\n';
  if (nTristates) os << "Number of tristates=" << nTristates << '\n';
}

TessPortData::TessPortData() : TessData(TESS_PORT) {}

// A list that already exists is kept, so a repeated call loses no feeds.
void TessPortData::makeFeedLists() {
  if (!feedVars) feedVars = VObjectList::withRoomFor(0);
  if (!feedPorts) feedPorts = VObjectList::withRoomFor(0);
}

TessPortData::~TessPortData() {
  delete feedPorts;
  delete feedVars;
}

void TessPortData::replaceList(VObjectList*& field, VObjectList* list) {
  // Handing back the list already held must change nothing; without this test it would be deleted
  // and then stored as a dangling pointer. A null list releases the old one and clears the field.
  if (field == list) return;
  delete field;
  field = list;
}

void TessPortData::print(std::ostream& os) { os << "Port, clocktype=" << useClass << '\n'; }

void TessTaskData::print(std::ostream& os) {
  os << "used=" << useClass << '\n';
  // The flag is an unsigned char, which the stream would print as a character without the cast.
  os << "set=" << static_cast<int>(set) << '\n';
}

void TessGateData::print(std::ostream& os) { os << "TessGateData\n"; }

LintInstanceData::LintInstanceData(int portCount) : TessData(TESS_INSTANCE) {
  // The test keeps a negative count from becoming a huge size in the cast.
  if (portCount > 0) instPortVars.reserve(static_cast<std::size_t>(portCount));
  for (int i = 0; i < portCount; ++i) instPortVars.push_back(VObjectList::withRoomFor(0));
}

LintInstanceData::~LintInstanceData() {
  // The vector holds plain pointers, so its own destructor would not release the lists.
  for (VObjectList* list : instPortVars) delete list;
}

void LintInstanceData::print(std::ostream& os) { os << "LintInstanceData: \n"; }
