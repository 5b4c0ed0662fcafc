#ifndef TESSARY_LINT_LINT_DATA_H
#define TESSARY_LINT_LINT_DATA_H

// The lint records that hang at the design objects' node information. Every
// category has its own class behind TessData's wide interface, so a check may
// ask any record anything: an operation that a class does not implement
// prints the lint-error line and answers a neutral value. Records are made by
// the first check that needs one and live until the run ends.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <unordered_set>
#include <vector>

class TessBitSet;
class VDesignObject;
class VObjectList;

enum TessObjectKind : int32_t {
#define TESS_KIND(number, name) TESS_##name = number,
#include "lint/tess_kinds.def"
#undef TESS_KIND
};

// The printed word of a category, "Unknown" for any other value. (The tree's
// objectKindName (int) names design-object kinds.)
const char* objectKindName(TessObjectKind kind);

// One entry of a clock, reset or sync-reset list.
struct VClockEdge {
  VDesignObject* variable = nullptr;
  int32_t polarity = 0;  // 1 posedge or active high, 2 negedge or active low
};

// Entries keep their addresses while the list grows, so a check may hold one.
// Entries and the array of them come from the design arena, like the records
// that hold the lists: a list holds one or two entries, and a module record
// has three lists.
class VClockEdgeList {
 public:
  class const_iterator {
   public:
    explicit const_iterator(VClockEdge* const* at) : at(at) {}
    const VClockEdge& operator*() const { return **at; }
    const VClockEdge* operator->() const { return *at; }
    const_iterator& operator++() {
      ++at;
      return *this;
    }
    bool operator!=(const const_iterator& other) const { return at != other.at; }
    bool operator==(const const_iterator& other) const { return at == other.at; }

   private:
    VClockEdge* const* at;
  };

  std::size_t size() const { return static_cast<std::size_t>(count); }
  bool empty() const { return count == 0; }
  void push_back(const VClockEdge& entry);
  VClockEdge& operator[](std::size_t i) { return *entries[i]; }
  const VClockEdge& operator[](std::size_t i) const { return *entries[i]; }
  VClockEdge& front() { return *entries[0]; }
  const VClockEdge& front() const { return *entries[0]; }
  VClockEdge& back() { return *entries[count - 1]; }
  const VClockEdge& back() const { return *entries[count - 1]; }
  const_iterator begin() const { return const_iterator(entries); }
  const_iterator end() const { return const_iterator(entries + count); }

 private:
  VClockEdge** entries = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;
};

// The variable's name and its polarity word.
void printClockEdge(const VClockEdge* entry, std::ostream& os);
// Answers the number of entries printed.
int printClockList(const VClockEdgeList* list, const char* label, std::ostream& os);

// Design objects in insertion order without duplicates; members inserted
// while a walk runs by index are reached by that walk.
class TessObjectSet {
 public:
  TessObjectSet() = default;
  TessObjectSet(const TessObjectSet&) = delete;
  TessObjectSet& operator=(const TessObjectSet&) = delete;
  ~TessObjectSet();

  // False for a null object or one already present.
  bool insert(VDesignObject* object);
  bool contains(VDesignObject* object) const;
  int size() const { return count; }
  bool empty() const { return count == 0; }
  VDesignObject* at(int i) const { return i >= 0 && i < count ? items()[i] : nullptr; }

 private:
  // Small sets are searched in order; the hash index is made only when a set
  // grows past this, so that the many empty and tiny sets cost one vector.
  static constexpr int kIndexedFrom = 16;
  // Most sets (a variable's cones) hold one or two members: those stay in
  // the set itself.
  static constexpr int kInline = 2;

  VDesignObject* const* items() const { return capacity > kInline ? heap : local; }

  int32_t count = 0;
  int32_t capacity = kInline;
  union {
    VDesignObject* local[kInline] = {nullptr, nullptr};
    VDesignObject** heap;
  };
  std::unique_ptr<std::unordered_set<VDesignObject*>> members;
};

// One object list per port of an instantiated unit.
using VObjectListArray = std::vector<VObjectList*>;

class TessData {
 public:
  virtual ~TessData() = default;
  TessData(const TessData&) = delete;
  TessData& operator=(const TessData&) = delete;
  // Records live as long as the design: they are carved from its arena, and
  // a deleted one (in a test) leaves its storage there.
  static void* operator new(std::size_t size);
  static void operator delete(void*) noexcept {}

#define TESS_OP(slot, type, name, parameters, result) virtual type name parameters;
#define TESS_OP_QUIET(slot, type, name, parameters) virtual type name parameters;
#define TESS_OP_PURE(slot, type, name, parameters) virtual type name parameters = 0;
#include "lint/tess_data_ops.def"
#undef TESS_OP
#undef TESS_OP_QUIET
#undef TESS_OP_PURE

  // Both fit in the word after the table pointer, so a record's first
  // 32-bit field follows them there.
  int16_t visited = 0;
  TessObjectKind id : 16;

 protected:
  explicit TessData(TessObjectKind kind) : id(kind) {}
  // The line of an operation this class does not implement.
  void lintError(const char* method) const;
};

// The record at an object's node information, or null.
TessData* getLintData(VDesignObject* object);
// Hands the record to the object; the lint owns it from then on.
void setLintData(VDesignObject* object, TessData* data);
// The object's record, made as a Record on first need.
template <class Record>
TessData* lintDataMadeAs(VDesignObject* object) {
  if (!object) return nullptr;
  TessData* data = getLintData(object);
  if (!data) {
    data = new Record;
    setLintData(object, data);
  }
  return data;
}

class TessModuleData : public TessData {
 public:
  TessModuleData() : TessData(TESS_MODULE) {}

  int getNClocks() override { return static_cast<int>(clocks.size()); }
  int getNResets() override { return static_cast<int>(resets.size()); }
  int getNSyncresets() override { return static_cast<int>(syncresets.size()); }
  VClockEdgeList* getClocks() override { return &clocks; }
  VClockEdgeList* getResets() override { return &resets; }
  VClockEdgeList* getSyncresets() override { return &syncresets; }
  VClockEdge* getClock(int i) override { return entryAt(clocks, i); }
  void setClock(const VClockEdge& x) override { clocks.push_back(x); }
  VClockEdge* getReset(int i) override { return entryAt(resets, i); }
  void setReset(const VClockEdge& x) override { resets.push_back(x); }
  VClockEdge* getSyncreset(int i) override { return entryAt(syncresets, i); }
  void setSyncreset(const VClockEdge& x) override { syncresets.push_back(x); }

  int getNFlipflops() override { return nFlipflops; }
  void setNFlipflops(int n) override { nFlipflops = n; }
  void incNFlipflops(int n) override { nFlipflops = addCount(nFlipflops, n); }
  int getNAllFlipflops() override { return nAllFlipflops; }
  void setNAllFlipflops(int n) override { nAllFlipflops = n; }
  void incNAllFlipflops(int n) override { nAllFlipflops = addCount(nAllFlipflops, n); }
  int getNLatches() override { return nLatches; }
  void setNLatches(int n) override { nLatches = n; }
  void incNLatches(int n) override { nLatches = addCount(nLatches, n); }
  int getNAllLatches() override { return nAllLatches; }
  void setNAllLatches(int n) override { nAllLatches = n; }
  void incNAllLatches(int n) override { nAllLatches = addCount(nAllLatches, n); }
  int getNTristates() override { return nTristates; }
  void setNTristates(int n) override { nTristates = n; }
  void incNTristates(int n) override { nTristates = addCount(nTristates, n); }
  int getNAllTristates() override { return nAllTristates; }
  void setNAllTristates(int n) override { nAllTristates = n; }
  void incNAllTristates(int n) override { nAllTristates = addCount(nAllTristates, n); }

  int getIsTop() override { return isTop; }
  void setIsTop(int b) override { isTop = b != 0; }
  int getBehavioral() override { return behavioral; }
  void setBehavioral(int b) override { behavioral = b != 0; }
  int getSynType() override { return synType; }
  void setSynType(int t) override { synType = t; }
  int getHasInstantiations() override { return hasInstantiations; }
  void setHasInstantiations(int b) override { hasInstantiations = b != 0; }
  int getHasComplexAssign() override { return hasComplexAssign; }
  void setHasComplexAssign(int b) override { hasComplexAssign = b != 0; }
  int getHasGateInstances() override { return hasGateInstances; }
  void setHasGateInstances(int b) override { hasGateInstances = b != 0; }
  int getIsCell() override { return isCell; }
  void setIsCell(int b) override { isCell = b != 0; }
  int getFlatModule() override { return flatModule; }
  void setFlatModule(int v) override { flatModule = v; }
  int getAnySubmoduleMissing() override { return anySubmoduleMissing; }
  void setAnySubmoduleMissing(int b) override { anySubmoduleMissing = b != 0; }

  void print(std::ostream& os) override;

  int32_t synType = 0;  // 0 none yet, 1 non-synthesizable, 2 comb., 3 seq., 4 both
  VClockEdgeList clocks;
  VClockEdgeList resets;
  VClockEdgeList syncresets;
  unsigned char isTop = 0;
  unsigned char hasInstantiations = 0;
  unsigned char hasComplexAssign = 0;
  unsigned char behavioral = 0;
  unsigned char hasGateInstances = 0;
  unsigned char isCell = 0;
  int32_t nFlipflops = 0;
  int32_t nAllFlipflops = 0;
  int32_t nLatches = 0;
  int32_t nAllLatches = 0;
  int32_t nTristates = 0;
  int32_t nAllTristates = 0;
  int32_t flatModule = 0;
  unsigned char anySubmoduleMissing = 0;

  // Counts saturate instead of wrapping.
  static int32_t addCount(int32_t count, int n);

 private:
  static VClockEdge* entryAt(VClockEdgeList& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
  }
};

class TessAlwaysData : public TessData {
 public:
  TessAlwaysData() : TessData(TESS_ALWAYS), hasClock(0), hasReset(0), hasSyncreset(0) {}

  // An always block has at most one of each: the index is not looked at.
  VClockEdge* getClock(int) override { return hasClock ? &clock : nullptr; }
  void setClock(const VClockEdge& x) override { clock = x, hasClock = 1; }
  VClockEdge* getReset(int) override { return hasReset ? &reset : nullptr; }
  void setReset(const VClockEdge& x) override { reset = x, hasReset = 1; }
  VClockEdge* getSyncreset(int) override { return hasSyncreset ? &syncreset : nullptr; }
  void setSyncreset(const VClockEdge& x) override { syncreset = x, hasSyncreset = 1; }
  int getCombinational() override { return combinational; }
  void setCombinational(int b) override { combinational = b != 0; }
  int getSequential() override { return sequential; }
  void setSequential(int b) override { sequential = b != 0; }
  int getNFlipflops() override { return nFlipflops; }
  void incNFlipflops(int n) override { nFlipflops = TessModuleData::addCount(nFlipflops, n); }
  int getNLatches() override { return nLatches; }
  void incNLatches(int n) override { nLatches = TessModuleData::addCount(nLatches, n); }
  int getNTristates() override { return nTristates; }
  void incNTristates(int n) override { nTristates = TessModuleData::addCount(nTristates, n); }
  int getTristateBlock() override { return tristateBlock; }
  void setTristateBlock(int x) override { tristateBlock = x; }

  void print(std::ostream& os) override;

  int32_t nFlipflops = 0;
  VClockEdge clock;
  VClockEdge reset;
  VClockEdge syncreset;
  int32_t nLatches = 0;
  int32_t nTristates = 0;
  int32_t tristateBlock = 0;
  unsigned char combinational = 0;
  unsigned char sequential = 0;
  // Which of the three entries were set.
  unsigned char hasClock : 1;
  unsigned char hasReset : 1;
  unsigned char hasSyncreset : 1;
};

class TessPortData : public TessData {
 public:
  TessPortData();
  ~TessPortData() override;

  int getUsed() override { return useClass; }
  void setUsed(VDesignObject*, int c) override { useClass = c; }
  VObjectList* getFeedPorts() override { return feedPorts; }
  void setFeedPorts(VObjectList* list) override { replaceList(feedPorts, list); }
  VObjectList* getFeedVars() override { return feedVars; }
  void setFeedVars(VObjectList* list) override { replaceList(feedVars, list); }
  VDesignObject* getClockVar() override { return clockVar; }
  void setClockVar(VDesignObject* v) override { clockVar = v; }
  // The instance lint asks whether a port is observable.
  int getObservable() override { return observable; }
  void setObservable() override { observable = 1; }
  int getFlipflopClockPort() override { return flipflopClockPort; }
  void setFlipflopClockPort(int position) override { flipflopClockPort = position; }
  int getFlipflopResetPort() override { return flipflopResetPort; }
  void setFlipflopResetPort(int position) override { flipflopResetPort = position; }

  void print(std::ostream& os) override;
  // Makes the feed lists, which wait for the port's first feed.
  void makeFeedLists();

  int32_t useClass = 0;
  // Owned; made by the first feed (collectOutputPortFeeds), null before.
  VObjectList* feedPorts = nullptr;
  VObjectList* feedVars = nullptr;
  VDesignObject* clockVar = nullptr;
  unsigned char observable = 0;
  int32_t flipflopClockPort = -1;
  int32_t flipflopResetPort = -1;

  // Takes the list over, releasing the one it replaces.
  static void replaceList(VObjectList*& field, VObjectList* list);
};

class TessTaskData : public TessData {
 public:
  TessTaskData() : TessData(TESS_TASK) {}

  int getTristateBlock() override { return tristateBlock; }
  void setTristateBlock(int x) override { tristateBlock = x; }
  int getSet() override { return set; }
  // Tasks are set as a whole: the bits do not matter.
  void setSet(TessBitSet*) override { set = 1; }
  int getUsed() override { return useClass; }
  void setUsed(VDesignObject*, int c) override { useClass = c; }
  void setUsedBits(TessBitSet*) override {}

  void print(std::ostream& os) override;

  int32_t tristateBlock = 0;
  unsigned char set = 0;
  int32_t useClass = 0;

 protected:
  explicit TessTaskData(TessObjectKind kind) : TessData(kind) {}
};

class TessFunctionData : public TessTaskData {
 public:
  TessFunctionData() : TessTaskData(TESS_FUNC) {}

  void setAssigned(int b) override { assigned = b != 0; }
  void setDeassigned(int b) override { deassigned = b != 0; }
  int getTristate() override { return tristateBlock != 0; }
  void setTristate(int b) override { tristateBlock = b; }

  unsigned char assigned = 0;
  unsigned char deassigned = 0;
};

class TessContAssignData : public TessData {
 public:
  TessContAssignData() : TessData(TESS_CONTASSGN) {}

  int getTristateBlock() override { return tristateBlock; }
  void setTristateBlock(int x) override { tristateBlock = x; }
  void print(std::ostream&) override {}

  int32_t tristateBlock = 0;
};

class TessGateData : public TessData {
 public:
  TessGateData() : TessData(TESS_UNDEFINED) {}

  int getTristateBlock() override { return tristateBlock; }
  void setTristateBlock(int x) override { tristateBlock = x; }
  void print(std::ostream& os) override;

  int32_t tristateBlock = 0;
};

class LintInstanceData : public TessData {
 public:
  // One empty list per port; a negative count gives none.
  explicit LintInstanceData(int portCount);
  ~LintInstanceData() override;

  VObjectListArray* getInstPortVars() override { return &instPortVars; }
  void print(std::ostream& os) override;

  VObjectListArray instPortVars;  // the lists are owned
};

#endif
