// Reference lint: the covered bits of a reference, then the bookkeeping its
// action word asks for.
//   Helpers
//   Feeders and loops
//   Multiple drivers
//   Sensitivity lists
//   Ports
//   lintReference

#include "lint/reference_lint.h"

#include <algorithm>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "driver/message_ids.h"
#include "lint/bit_sets.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "lint/width_checks.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

// ---- Helpers

namespace {

// Takes one reference in the design and updates the lint state its action word asks for.
// lintReference finds the variable and the bits a constant select narrows it to, sends index
// expressions through lintExp, makes sure the object has a lint record, then tests the action bits
// one after another. The helpers share two kinds of state: lintEnv, with the current item and its
// set, condition and sensitivity lists, and the records attached to variables and ports. Order
// matters, because a reference is judged against the owners, clocks, targets and list entries that
// earlier references left behind. A cached index of one long sensitivity list also outlives calls
// until forgetSensitivityIndex empties it.
int kindOf(VDesignObject* o) { return o ? o->kind() : -1; }

const char* portNameOf(VDesignObject* port) {
  const char* name = kindOf(port) == KIND_PORT ? port->getPortName() : nullptr;
  return name ? name : "";
}

bool isTaskOrFunction(VDesignObject* o) { return kindOf(o) == KIND_TASK || isFunctionKind(kindOf(o)); }

bool itemIsTaskOrFunction() { return isTaskOrFunction(lintEnv.item); }

bool isIntegerOrTime(VDesignObject* v) { return kindOf(v) == KIND_INTEGER_VAR || kindOf(v) == KIND_TIME_VAR; }

// Loop indices are kept out of feeder lists, sensitivity checks and global-use reports. An object
// for which variableRecord gives null counts as an ordinary one.
bool isLoopIndex(VDesignObject* v) {
  TessVariableData* d = variableRecord(v);
  return d && d->getIsLoopIndex();
}

// A variable counts as a flip-flop once noteClockedTarget has recorded a clock on it, so the
// answer can change from false to true while a design is being linted.
bool isFlipflop(VDesignObject* v) {
  TessVariableData* d = variableRecord(v);
  return d && d->getFlipflopClock();
}

// Every object answers a direction; only port variables have one.
int portDirection(VDesignObject* v) { return v ? v->getDirection() : 0; }

// Adds o unless the list holds it already; answers whether it was added.
bool addUnique(VObjectList* list, VDesignObject* o) {
  // A null list is accepted and gives false, which lets callers pass an optional list such as
  // lintEnv.conditionList without testing it. The scan is linear, so long lists need something
  // like the index in addFeeder.
  if (!list || !o || listContains(list, o)) return false;
  list->append(o);
  return true;
}

// The list is created empty on first need, so a variable that nothing feeds costs no list.
VObjectList* feedersMade(TessVariableData* d) {
  if (!d->getFeeders()) d->setFeeders(VObjectList::withRoomFor(0));
  return d->getFeeders();
}

// A variable may be fed by every variable of its module: past a few
// feeders an index keeps each addition constant in time.
void addFeeder(TessVariableData* d, VDesignObject* feeder) {
  constexpr int kShortList = 16;
  if (!feeder) return;
  VObjectList* list = feedersMade(d);
  if (list->size() < kShortList) {
    addUnique(list, feeder);
    return;
  }
  // The index is trusted only while it was built from this very list and has as many members as
  // the list has entries. An append made elsewhere changes the list's size, and the mismatch
  // forces a rebuild. The first 16 feeders go in by linear scan; the next addition is the first to
  // come this way.
  TessVariableData::FeederIndex* index = d->feederIndex();
  if (!index || index->of != list || index->members.size() != list->size()) {
    index = d->newFeederIndex();
    for (int i = 0; i < list->size(); ++i) index->members.insert(list->at(i));
    index->of = list;
    // A set smaller than the list means the list holds repeats. The size test above would then
    // fail on every call and rebuild the index each time, so the index is dropped and the scan
    // used.
    if (index->members.size() != list->size()) {
      // A list with duplicates of its own: look it up the long way.
      d->dropFeederIndex();
      addUnique(list, feeder);
      return;
    }
  }
  // Set and list grow together, which keeps their sizes equal and the index valid for the next
  // call.
  if (index->members.insert(feeder)) list->append(feeder);
}

// The lint record a referenced object gets when it has none: tasks and
// functions their own, everything else a variable record.
TessData* recordMade(VDesignObject* v) {
  // An existing record is returned whatever its type, so callers test data->id before casting to
  // TessVariableData.
  TessData* data = getLintData(v);
  if (data) return data;
  if (isFunctionKind(v->kind()))
    data = new TessFunctionData;
  else if (v->kind() == KIND_TASK)
    data = new TessTaskData;
  else
    data = new TessVariableData(v);
  setLintData(v, data);
  return data;
}

// The first two messages need a module that also has instantiations; the last is reported for
// every select passed in.
void reportBehaviouralSelect(VDesignObject* ref) {
  TessData* moduleData = getLintData(lintEnv.module);
  if (moduleData && moduleData->getHasInstantiations()) {
    ref->report(WARN_BEHAV_IN_STRUCT, nullptr);
    ref->report(WARN_MIX_BEHAV_STRUCT, nullptr);
  }
  ref->report(WARN_RTL_CONSTRUCT, nullptr);
}

// An index too narrow to reach the range's larger bound.
void checkIndexWidth(VDesignObject* index, VRange* range) {
  if (!index || !range) return;
  const int64_t width = exprWidth(index);
  // From 30 bits up an index is taken as wide enough, which also keeps the shift below well inside
  // 64 bits.
  if (width >= 30) return;
  const int64_t top = std::max<int64_t>(range->getLeft(), range->getRight());
  // An index of w bits reaches 2^w - 1. For a range [7:0], top is 7: a 3-bit index gives 7 >= 8,
  // false, and is accepted, while a 2-bit index gives 7 >= 4 and is reported. A negative width is
  // treated as 0.
  if (top >= (int64_t{1} << (width < 0 ? 0 : width))) index->report(WARN_SHORT_INDX, nullptr);
}

void lintIndex(VDesignObject* select, VDesignObject* var, uint32_t action, VDesignObject* scope) {
  // An index is read even when the select itself is written, so it gets a read action of its own.
  // Outside tasks and functions it also feeds the current targets: in a[i] = b, i influences a.
  uint32_t indexAction = itemIsTaskOrFunction() ? ACTION_USE_DATA : (ACTION_FEEDS_SET_LIST | ACTION_USE_DATA);
  // In combinational code the index must be in the sensitivity list too, whether the select is a
  // target or a read.
  if (action & (ACTION_COMB_TARGET | ACTION_COMB_READ)) indexAction |= ACTION_COMB_READ;
  switch (select->kind()) {
    case KIND_BIT_SELECT: {
      VDesignObject* index = select->getExpr();
      lintExp(index, indexAction, scope);
      VRange* range = nullptr;
      // A bit-select on an array picks a word, so its index is measured against the memory range
      // and not against the range of one word.
      if (var) range = isArrayVariable(var) ? var->getMemoryRange() : var->getRange();
      checkIndexWidth(index, range);
      break;
    }
    case KIND_MEMORY_SELECT:
      lintExp(select->getExpr(), indexAction, scope);
      break;
    case KIND_PART_SELECT: {
      VRange* selected = select->getRange();
      VRange* range = var ? var->getRange() : nullptr;
      // Both bounds are linted as index expressions and held against the variable's own range. A
      // missing bound reaches checkIndexWidth as null, which ignores it.
      for (VDesignObject* bound :
           {selected ? selected->getLeftExpr() : nullptr, selected ? selected->getRightExpr() : nullptr}) {
        lintExp(bound, indexAction, scope);
        checkIndexWidth(bound, range);
      }
      break;
    }
    default:
      break;
  }
}

// The bits a reference covers: all of the variable's when nothing narrowed
// it (a variable index covers every bit).
TessBitSet coveredBits(VDesignObject* var, bool allBits, const TessBitSet& bits) {
  // When allBits is true the bits argument is not looked at; lintReference leaves it empty in that
  // case.
  if (!allBits) return bits;
  TessBitSet all(static_cast<int64_t>(declarationBitWidth(var)));
  all.setAllOf(var);
  return all;
}

}  // namespace

// ---- Feeders and loops

void newAddFeeder(VDesignObject* destination, VDesignObject* source) {
  // Only the testability report reads the cones (and the trace shows them):
  // a design has cones for most of its variables.
  const bool kept = testabilityReported();
  // The trace below must still appear when the cones are not kept, so only the case where neither
  // is wanted leaves early.
  if (!debugSets && !kept) return;
  TessVariableData* dst = variableRecord(destination);
  TessVariableData* src = variableRecord(source);
  if (!dst || !src) return;
  if (debugSets)
    std::cout << "newAddFeeder: adding src " << nameOf(source) << " to dst " << nameOf(destination) << '\n';
  if (!kept) return;
  // The edge is stored from both ends, in the destination's incone and the source's outcone, and
  // the two must be updated together.
  dst->getIncone()->insert(source);
  src->getOutcone()->insert(destination);
}

// Records that source feeds destination and answers true only when that makes a combinational
// loop. Just the direct case is tested, a variable feeding itself as in a = a + 1; a path through
// a second variable is not followed. Parameters, loop indices and anything that is not a signal
// variable are refused before a feeder is stored.
bool addFeederCheckLoop(VDesignObject* source, VDesignObject* destination, VDesignObject* reference) {
  if (isParameterOrSpecparam(source) || isLoopIndex(source)) return false;
  if (!isSignalVariable(source) || !isSignalVariable(destination)) return false;
  if (debugLoops) std::cout << "Addfeeder " << nameOf(source) << " to " << nameOf(destination) << '\n';
  TessVariableData* dst = variableRecord(destination);
  if (!dst) return false;
  // The feeder is stored before the loop test, so a flip-flop that feeds itself still lists itself
  // as a feeder.
  addFeeder(dst, source);
  // A flip-flop may read its own old value, as in q <= q + 1. That depends on its clock having
  // been recorded before the read is linted.
  if (source != destination || isFlipflop(source)) return false;
  if (isLocalVar(source) && dst->getSetYet()) return false;
  dst->setInLoop(1);
  if (reference) reference->report(WARN_COMB_LOOP, nullptr);
  return true;
}

// ---- Multiple drivers

namespace {

bool isContinuousAssign(VDesignObject* o) { return kindOf(o) == KIND_CONTINUOUS_ASSIGN; }

// The flip-flop message wins over the tristate one when a variable is both.
int sameBitsDriverMessage(TessVariableData* d) {
  return d->getFlipflopClock() ? WARN_MULT_DRIVER_FLOP : d->getTristate() ? WARN_MULT_DRIVER_TRI : WARN_MULT_DRIVER;
}

int otherBitsDriverMessage(TessVariableData* d) {
  return d->getFlipflopClock() ? WARN_MULT_DRIVER_BIT_FLOP
         : d->getTristate()    ? WARN_MULT_DRIVER_BIT_TRI
                               : WARN_MULT_DRIVER_BIT;
}

}  // namespace

// Tracks who assigns a variable, in one of two modes chosen by the first assignment. A
// whole-variable assignment keeps a single owner in whereAssigned; a constant select of a ranged
// variable also builds a table with one owner per bit. Later calls use the table whenever it is
// not empty. Without a record or a current item nothing is tracked.
void checkMultipleAssign(VDesignObject* reference, VDesignObject* variable, bool allBits, const TessBitSet& bits) {
  TessVariableData* d = variableRecord(variable);
  VDesignObject* item = lintEnv.item;
  if (!d || !item) return;
  const std::vector<VDesignObject*>& owners = d->bitOwners();
  // Owners are kept for the bits a set of the variable holds; bits past
  // them (past max_var_width, or past the last word) are not tracked.
  if (!d->getWhereAssigned() && owners.empty()) {
    d->setWhereAssigned(item);
    if (!allBits && variable->getRange()) {
      std::vector<VDesignObject*>& made = d->bitOwnersMade();
      // A declared width of zero or less leaves the table empty, and later assignments are then
      // compared by whole-variable owner.
      made.assign(static_cast<std::size_t>(std::max(declarationBitWidth(variable), 0)), nullptr);
      const int64_t limit = std::min<int64_t>(static_cast<int64_t>(made.size()), bits.capacity());
      for (int64_t i = bits.nextSetBit(0); i >= 0 && i < limit; i = bits.nextSetBit(i + 1))
        made[static_cast<std::size_t>(i)] = item;
      d->setWhereBitsAssigned(item);
    }
    return;
  }
  if (!owners.empty()) {
    std::vector<VDesignObject*>& bitOwners = d->bitOwnersMade();
    // A whole-variable assignment is expanded to its bits so that it can be compared with the
    // table. If block A owns bits 3 to 0 and block B then assigns the whole variable, bit 0
    // already conflicts.
    const TessBitSet covered = coveredBits(variable, allBits, bits);
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(bitOwners.size()), covered.capacity());
    bool first = true;
    for (int64_t i = covered.nextSetBit(0); i >= 0 && i < n; i = covered.nextSetBit(i + 1)) {
      VDesignObject*& owner = bitOwners[static_cast<std::size_t>(i)];
      // Another item's bit is a conflict. For a continuous assignment even its own earlier bit is
      // one, since it drives the bit permanently, whereas a procedural block may assign the same
      // bit repeatedly. The first conflict ends the call, so one reference gives at most one such
      // message.
      if (owner && (owner != item || isContinuousAssign(item))) {
        reference->reportWithObject(sameBitsDriverMessage(d), nullptr, owner, "Previous assignment at");
        return;
      }
      owner = item;
      // The mixed-owner test runs once per call, at the first bit that has no conflict. With A
      // owning bits 3 to 0 and B assigning bits 7 to 4, bit 4 is free but whereAssigned is A, so B
      // gets one different-bits message and not four. It is skipped when either side is a
      // continuous assignment or the earlier one is a module or gate instance.
      if (!first) continue;
      first = false;
      VDesignObject* whole = d->getWhereAssigned();
      const int wk = kindOf(whole);
      if (whole && whole != item && wk != KIND_CONTINUOUS_ASSIGN && wk != KIND_MODULE_INSTANCE &&
          wk != KIND_GATE_INSTANCE && !isContinuousAssign(item))
        reference->reportWithObject(otherBitsDriverMessage(d), nullptr, whole, "Previous assignment at");
    }
    return;
  }
  // Reaching this point means whereAssigned is set: with it null and no table, the first branch
  // would have returned.
  VDesignObject* owner = d->getWhereAssigned();
  if (owner != item && !isTaskOrFunction(item))
    reference->reportWithObject(sameBitsDriverMessage(d), nullptr, owner, "Previous assignment");
  // Ownership moves to the latest item, even a task or function that was not reported. With
  // assignments from blocks A, B and C in turn, the message at C points to B.
  d->setWhereAssigned(item);
}

// ---- Sensitivity lists

namespace {

// Which bits of a variable an entry names; true when it names all of them.
bool entryNamesAll(VDesignObject* entry) {
  switch (kindOf(entry)) {
    case KIND_BIT_SELECT: {
      // A select with a variable index may touch any bit, so it counts as naming the whole
      // variable, and so does one without an index.
      VDesignObject* index = entry->getExpr();
      return !(index && index->isConstant());
    }
    case KIND_PART_SELECT:
      return false;
    default:
      return true;
  }
}

// Adds to set and never clears, so repeated calls build up a union. A part-select of a variable
// already reported adds nothing.
void markSelected(VDesignObject* entry, VDesignObject* variable, TessBitSet& set) {
  switch (kindOf(entry)) {
    case KIND_BIT_SELECT:
      if (entryNamesAll(entry))
        set.setAllOf(variable);
      else
        set.setBit(entry->getIndex(), 1);
      break;
    case KIND_PART_SELECT:
      if (!variable->isReported()) set.setBitRange(entry->getIndexLeft(), entry->getIndexRight(), 1);
      break;
    default:
      set.setAllOf(variable);
      break;
  }
}

// Other kinds of list entry name no variable by themselves and are passed over by both the walk
// and the index.
bool isNamingEntry(int kind) {
  return kind == KIND_BIT_SELECT || kind == KIND_PART_SELECT || kind == KIND_IDENTIFIER ||
         kind == KIND_DOTTED_IDENTIFIER;
}

// The entries of a long sensitivity list by the variable they name, in list
// order: a block that reads what its list names walked the whole list for
// every read, quadratic in the list. Short lists (nearly all) are walked.
constexpr int kIndexedSensitivityFrom = 16;

// What the entries of one variable in a long list name, folded as they
// come: a read then subtracts two sets instead of visiting every entry (a
// list of all the bits of a wide vector, each read, was quadratic).
struct NamedEntries {
  std::vector<VDesignObject*> entries;  // in list order
  std::size_t folded = 0;               // entries folded into the sets
  int64_t capacity = -1;                // the capacity the sets are made for
  bool namesAll = false;                // an entry names every bit
  TessBitSet bits;                      // bits of constant bit-selects
  TessBitSet parts;                     // bits of part-selects
};

// Holds one list at a time, known by its address. It relies on lists only growing at the end: an
// entry removed or replaced in place would leave stale entries in byVariable.
struct SensitivityIndex {
  const VObjectList* list = nullptr;
  int indexed = 0;  // entries of list read into byVariable
  std::unordered_map<VDesignObject*, NamedEntries> byVariable;
};

SensitivityIndex& sensitivityIndex() {
  // Allocated once and not destroyed, so no destructor runs on it at program exit.
  static auto* index = new SensitivityIndex();
  return *index;
}

// The entries of a long list that name var, or null when none do.
NamedEntries* indexedEntries(VObjectList* list, VDesignObject* var) {
  SensitivityIndex& index = sensitivityIndex();
  // Moving to another list discards the index, so alternating between two long lists would rebuild
  // it on each switch.
  if (index.list != list) {
    index.list = list;
    index.indexed = 0;
    index.byVariable.clear();
  }
  // Entries appended since the last call join the index first.
  for (; index.indexed < list->size(); ++index.indexed) {
    VDesignObject* entry = list->at(index.indexed);
    if (isNamingEntry(kindOf(entry))) index.byVariable[referencedVariable(entry)].entries.push_back(entry);
  }
  // The pointer points into the map and survives later insertions, but not a clear. It must not be
  // kept across a call for a different list or across forgetSensitivityIndex.
  auto found = index.byVariable.find(var);
  return found == index.byVariable.end() ? nullptr : &found->second;
}

bool namesVariable(VDesignObject* entry, VDesignObject* var) {
  return isNamingEntry(kindOf(entry)) && referencedVariable(entry) == var;
}

// Takes from readBits what the list's entries of var name; true when one of
// them names all of var (nothing is left to miss).
bool subtractListed(VObjectList* list, VDesignObject* var, TessBitSet& readBits) {
  if (list->size() >= kIndexedSensitivityFrom) {
    NamedEntries* named = indexedEntries(list, var);
    if (!named) return false;
    // Sets can only be combined when made for the same capacity. A whole read is sized from the
    // declaration and a select from the reference, so when the capacity differs from last time the
    // sets are emptied and the entries folded again from the first.
    if (named->capacity != readBits.capacity()) {
      named->capacity = readBits.capacity();
      named->folded = 0;
      named->namesAll = false;
      named->bits = TessBitSet(named->capacity);
      named->parts = TessBitSet(named->capacity);
    }
    // Only entries not yet folded are visited. When checkSensitivityRead appends one entry to the
    // list, the next read of that variable folds just that one.
    for (; named->folded < named->entries.size(); ++named->folded) {
      VDesignObject* entry = named->entries[named->folded];
      if (entry->kind() == KIND_PART_SELECT) {
        // A reported variable's part-selects are never applied, and the
        // mark is not taken back.
        if (!var->isReported()) named->parts.setBitRange(entry->getIndexLeft(), entry->getIndexRight(), 1);
      } else if (entryNamesAll(entry)) {
        named->namesAll = true;
      } else {
        named->bits.setBit(entry->getIndex(), 1);
      }
    }
    // readBits is left as it was, because the caller drops it once the whole variable is known to
    // be listed.
    if (named->namesAll) return true;
    readBits.subtract(named->bits);
    if (!var->isReported()) readBits.subtract(named->parts);
    return false;
  }
  // The short-list walk gives the same answer as the sets above. For a read of bits 7 to 0 with
  // v[3:0] and v[5] listed, bits 4, 6 and 7 remain.
  for (int i = 0; i < list->size(); ++i) {
    VDesignObject* entry = list->at(i);
    if (!namesVariable(entry, var)) continue;
    if (entry->kind() == KIND_PART_SELECT) {
      if (!var->isReported()) {
        TessBitSet range(static_cast<int64_t>(readBits.capacity()));
        range.setBitRange(entry->getIndexLeft(), entry->getIndexRight(), 1);
        readBits.subtract(range);
      }
      continue;
    }
    if (entryNamesAll(entry)) return true;
    readBits.setBit(entry->getIndex(), 0);
  }
  return false;
}

// Reports a read whose bits are not fully covered by the sensitivity list. readBits is taken by
// value because subtractListed eats into it, while the caller's set must stay whole.
void checkSensitivityRead(VObjectList* list, VDesignObject* var, TessBitSet readBits, VDesignObject* ref) {
  const bool namesAll = subtractListed(list, var, readBits);
  if (namesAll || readBits.isEmpty()) return;
  TessVariableData* d = variableRecord(var);
  if (!d) return;
  VDesignObject* item = lintEnv.item;
  const std::vector<VDesignObject*>& owners = d->bitOwners();
  // With owners known only per bit, a missing bit is excused if the current item assigns it
  // itself. The first bit owned by something else, or by nothing, is reported, and the list is
  // left unchanged.
  if (!d->getWhereAssigned() && var->getRange() && !owners.empty()) {
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(owners.size()), readBits.capacity());
    for (int64_t i = readBits.nextSetBit(0); i >= 0 && i < n; i = readBits.nextSetBit(i + 1)) {
      if (owners[static_cast<std::size_t>(i)] == item) continue;
      ref->report(WARN_VAR_NOT_IN_SNSTVT_LIST, nullptr);
      return;
    }
    return;
  }
  // A variable the current item assigns itself may be missing from the list, unless
  // lintEnv.blocking is 2. A variable without an owner is reported, as null differs from the item.
  if (d->getWhereAssigned() != item || lintEnv.blocking == 2) {
    ref->report(WARN_VAR_NOT_IN_SNSTVT_LIST, nullptr);
    // Appending the reference silences repeats of the same read. After a missing v[3], another
    // read of v[3] finds it listed, while v[4] is still reported.
    list->append(ref);
    d->getTriggeredincombblock()->setAllOf(var);
  }
}

void checkModifiedSensitivity(VObjectList* list, VDesignObject* var, VDesignObject* ref) {
  bool named = false;
  // The index holds an entry for a variable only if something in the list names it, so a non-null
  // answer is enough. Which bits are named does not matter: listing v[0] and writing v[7] is
  // reported.
  if (list->size() >= kIndexedSensitivityFrom) {
    named = indexedEntries(list, var) != nullptr;
  } else {
    for (int i = 0; i < list->size() && !named; ++i) named = namesVariable(list->at(i), var);
  }
  if (named) ref->report(WARN_MODIFIED_VAR_IN_SNSTVT_LIST, nullptr);
}

void markSetInBlock(VDesignObject* ref, VDesignObject* var) {
  if (!isSignalVariable(var)) return;
  if (TessVariableData* d = variableRecord(var)) markSelected(ref, var, *d->getSetincombblock());
}

}  // namespace

// The index knows its list by address alone. It has to be emptied before that list goes away, or a
// new list at the same address could be answered with the old entries.
void forgetSensitivityIndex() {
  SensitivityIndex& index = sensitivityIndex();
  index.list = nullptr;
  index.indexed = 0;
  index.byVariable.clear();
}

// ---- Ports

namespace {

TessData* portRecordMade(VDesignObject* port) {
  if (!getLintData(port)) setLintData(port, new TessPortData);
  return getLintData(port);
}

// A flip-flop that drives an output port remembers the ports of its clock
// and reset.
void notePortClocks(VDesignObject* var, const VClockEdge* clock, const VClockEdge* reset) {
  // Direction 2 is an output port. Without a clock there is nothing to note, even if a reset is
  // present.
  if (!isNetOrReg(var) || portDirection(var) != 2 || !clock) return;
  VObjectList* ports = declarationPorts(var);
  VObjectList* clockPorts = declarationPorts(clock->variable);
  VObjectList* resetPorts = reset ? declarationPorts(reset->variable) : nullptr;
  for (int i = 0; ports && i < ports->size(); ++i) {
    VDesignObject* port = ports->at(i);
    if (!port) continue;
    TessData* data = portRecordMade(port);
    // Only the first port of the clock variable is used, stored as its position. A clock generated
    // inside the module has no port, and the field is left alone.
    if (clockPorts && clockPorts->size() > 0 && clockPorts->at(0))
      data->setFlipflopClockPort(clockPorts->at(0)->getPosition());
    if (resetPorts && resetPorts->size() > 0 && resetPorts->at(0))
      data->setFlipflopResetPort(resetPorts->at(0)->getPosition());
  }
}

// Summarises what feeds a module output, for addOutputPortFeeders to use where the module is
// instantiated. Only flip-flops, ports and input nets are kept; other feeders are skipped. The
// caller makes sure that lintEnv.moduleOutputPort is set.
void collectOutputPortFeeds(VDesignObject* var) {
  VDesignObject* port = lintEnv.moduleOutputPort;
  TessData* portData = portRecordMade(port);
  const char* portName = portNameOf(port);
  if (debugPorts) std::cout << "action&VACT_ADD_TO_OUTPUT_PORT && LintEnv.ModuleOutputPort: " << portName << '\n';
  // Most ports are never fed: their lists are made here, on the first feed.
  if (portData && portData->id == TESS_PORT) static_cast<TessPortData*>(portData)->makeFeedLists();
  VObjectList* feedVars = portData->getFeedVars();
  VObjectList* feedPorts = portData->getFeedPorts();
  if (!listContains(feedVars, var) && isFlipflop(var)) {
    if (debugPorts) std::cout << "  Adding Variable to FeedVars: " << nameOf(var) << '\n';
    addUnique(feedVars, var);
  }
  TessVariableData* d = variableRecord(var);
  VObjectList* feeders = d ? d->getAllFeeders() : nullptr;
  for (int i = 0; feeders && i < feeders->size(); ++i) {
    VDesignObject* b = feeders->at(i);
    if (!b) continue;
    if (debugPorts) std::cout << "    VarPort=" << (b->kind() == KIND_PORT ? portNameOf(b) : nameOf(b)) << '\n';
    if (b->kind() == KIND_PORT) {
      // addUnique must stand before debugPorts in the condition: the other way round, feeders
      // would be added only while tracing. The same holds for the two similar tests below.
      if (addUnique(feedPorts, b) && debugPorts)
        std::cout << "    Adding port " << portNameOf(b) << " as a feeder to port " << portName << '\n';
    } else if (b->kind() == KIND_NET && portDirection(b) == 1) {
      VObjectList* ports = declarationPorts(b);
      for (int j = 0; ports && j < ports->size(); ++j) {
        if (!addUnique(feedPorts, ports->at(j)) || !debugPorts) continue;
        if (!b->getName() || !*portName)
          std::cout << "    Adding unnamed input\n";
        else
          std::cout << "    Adding input " << nameOf(b) << " as a feeder to port " << portName << '\n';
      }
    } else if (isFlipflop(b)) {
      if (addUnique(feedVars, b) && debugPorts)
        std::cout << "    Adding flipflop " << nameOf(b) << " as a feeder to port " << portName << '\n';
    }
  }
}

// Carries the feeds of an instance's output port over to the variable connected to it, so that
// dependencies cross the module boundary. It uses what collectOutputPortFeeds stored, so the
// instantiated module has to be linted first; a port without a record gives only an empty feeder
// list.
void addOutputPortFeeders(TessVariableData* d) {
  VDesignObject* port = lintEnv.outputPort;
  TessData* portData = getLintData(port);
  feedersMade(d);
  if (debugPorts) std::cout << "Outputport=" << portNameOf(port) << '\n';
  if (!portData) return;
  VObjectList* feedVars = portData->getFeedVars();
  for (int i = 0; feedVars && i < feedVars->size(); ++i) addFeeder(d, feedVars->at(i));
  VObjectList* feedPorts = portData->getFeedPorts();
  VDesignObject* item = lintEnv.item;
  VObjectList* connections = kindOf(item) == KIND_MODULE_INSTANCE ? item->getConnections() : nullptr;
  for (int i = 0; feedPorts && i < feedPorts->size(); ++i) {
    VDesignObject* feedPort = feedPorts->at(i);
    if (kindOf(feedPort) != KIND_PORT) continue;
    const int position = feedPort->getPosition();
    if (debugPorts) std::cout << "   Feedport=" << portNameOf(feedPort) << " (" << position << ")\n";
    // Feeding ports are matched to connections by position. If the output is fed by port 0 and the
    // instance is u(a, w), connection 0 is a, so a becomes a feeder of w. Ports beyond the
    // connection list are skipped.
    if (!connections || position < 0 || position >= connections->size()) continue;
    VDesignObject* connection = connections->at(position);
    VDesignObject* expr = kindOf(connection) == KIND_PORT_CONNECTION ? connection->getExpr() : connection;
    // A port left unconnected contributes no feeder.
    if (!expr) continue;
    if (debugPorts) {
      std::cout << "   Connection Expr=";
      expr->printOn(std::cout);
      std::cout << '\n';
    }
    addFeeder(d, referencedVariable(expr));
  }
}

}  // namespace

// ---- lintReference

namespace {

// The variable a task or function reads or writes from outside itself.
void checkGlobalUse(VDesignObject* var, VDesignObject* ref, uint32_t action) {
  VDesignObject* item = lintEnv.item;
  if (!item || isFunctionKind(var->kind()) || isParameterOrSpecparam(var) || isLoopIndex(var) ||
      var->kind() == KIND_NAMED_EVENT)
    return;
  // The base id is the message for setting a global, and the one for reading it is taken as base +
  // 1 below. The two ids of each pair must therefore stay adjacent in message_ids.h.
  int base = 0;
  if (isFunctionKind(item->kind()))
    base = WARN_FUNC_SETS_GLOBAL;
  else if (item->kind() == KIND_TASK)
    base = WARN_TASK_SETS_GLOBAL;
  else
    return;
  VVariableDecl* declaration = objectCast<VVariableDecl>(var);
  VDesignObject* scope = declaration ? declaration->getScope() : nullptr;
  // Climbs from the declaring scope through named blocks, tasks and functions. Meeting the current
  // item means the variable is local to it; running out or reaching another kind of scope means it
  // is global. The depth limit ends the walk if the parent links form a cycle.
  for (int depth = 0; scope && depth < 100000; ++depth) {
    if (scope == item) return;
    const int k = scope->kind();
    if (k != KIND_TASK && !isFunctionKind(k) && k != KIND_NAMED_SEQ_BLOCK && k != KIND_NAMED_PAR_BLOCK) break;
    scope = scope->getParent();
  }
  // Reading is tested first, so an action that both reads and writes gives only the read message.
  if (actionReads(action))
    ref->report(base + 1, nullptr);
  else if (actionWrites(action))
    ref->report(base, nullptr);
}

// The use class each used-level bit records.
struct UseLevel {
  uint32_t bit;
  int useClass;
};

// Several bits may share a use class, as ACTION_USE_DATA and ACTION_USED_DATA do. A new row joins
// kAnyUseLevel by itself.
constexpr UseLevel kUseLevels[] = {
    {ACTION_USE_DATA, USE_DATA},
    {ACTION_USE_POSEDGE_CLOCK, USE_POSEDGE_CLOCK},
    {ACTION_USE_NEGEDGE_CLOCK, USE_NEGEDGE_CLOCK},
    {ACTION_USE_PORT_RESET_HIGH, USE_PORT_RESET_HIGH},
    {ACTION_USE_PORT_RESET_LOW, USE_PORT_RESET_LOW},
    {ACTION_USE_RESET_HIGH, USE_RESET_HIGH},
    {ACTION_USE_RESET_LOW, USE_RESET_LOW},
    {ACTION_EVENT_CONTROL, USE_PLAIN},
    {ACTION_USED_DATA, USE_DATA},
    {ACTION_USED_PLAIN, USE_PLAIN},
};
// Every bit of the table: most actions have none, and skip the walk.
constexpr uint32_t kAnyUseLevel = [] {
  uint32_t bits = 0;
  for (const UseLevel& level : kUseLevels) bits |= level.bit;
  return bits;
}();

void noteClockedTarget(VDesignObject* var, TessData* data, VDesignObject* ref, uint32_t action, bool allBits,
                       const TessBitSet& bits) {
  TessData* itemData = getLintData(lintEnv.item);
  // The clock and resets are read only from the record of an always block; for other items all
  // three stay null.
  if (itemData && itemData->id != TESS_ALWAYS) itemData = nullptr;
  VClockEdge* clock = itemData ? itemData->getClock(0) : nullptr;
  VClockEdge* reset = itemData ? itemData->getReset(0) : nullptr;
  VClockEdge* syncreset = itemData ? itemData->getSyncreset(0) : nullptr;
  if (clock) addClockFlop(clock->variable, var, clock->polarity);
  if (reset) addClockFlop(reset->variable, var, reset->polarity);
  TessVariableData* d = data->id == TESS_VAR ? static_cast<TessVariableData*>(data) : nullptr;
  // The inferred-register message comes with the first clocked assignment only, which is why this
  // test stands before the clock is stored below. An asynchronous reset takes precedence over a
  // synchronous one, and that over an enable.
  if (d && !d->getFlipflopClock()) {
    if (reset)
      ref->report(WARN_INFERRED_ASYNCH_FLOP, nullptr);
    else if (syncreset)
      ref->report(WARN_INFERRED_SYNCH_FLOP, nullptr);
    else if (action & ACTION_ENABLED_FLOP)
      ref->report(WARN_INFERRED_SYNCH_LATCH, nullptr);
    else
      ref->report(WARN_INFERRED_FLIPFLOP, nullptr);
  }
  if (d && clock) d->setFlipflopClock(clock->variable);
  if (d && reset) d->setFlipflopReset(reset->variable);
  notePortClocks(var, clock, reset);
  if (lintEnv.setList) {
    // The clock is stored before var joins the set list. Later reads feed every target in that
    // list, and addFeederCheckLoop excuses a self-feed only for a known flip-flop;
    // checkMultipleAssign likewise picks its flip-flop message by the clock.
    addUnique(lintEnv.setList, var);
    checkMultipleAssign(ref, var, allBits, bits);
  }
}

}  // namespace

// Entry point for one reference. The select is resolved first, then the blocks below test
// independent action bits, so one call may run several of them. A null reference is ignored.
void lintReference(VDesignObject* ref, uint32_t action, VDesignObject* scope) {
  if (!ref) return;
  // The bits a select narrows the reference to; only read when allBits is
  // false, so a whole name builds none.
  TessBitSet bits;
  bool allBits = true;
  if (debugReferences) traceReference(ref, action, std::cout);
  VDesignObject* var = nullptr;
  switch (ref->kind()) {
    case KIND_BIT_SELECT: {
      var = referencedVariable(ref);
      if (isArrayVariable(var)) reportBehaviouralSelect(ref);
      VDesignObject* index = ref->getExpr();
      // Only a constant index narrows the reference. With a variable index allBits stays true, and
      // the reference counts as touching the whole variable.
      if (index && index->isConstant()) {
        bits = TessBitSet(ref);
        bits.setBit(ref->getIndex(), 1);
        allBits = false;
      }
      lintIndex(ref, var, action, scope);
      if (isIntegerOrTime(var)) ref->report(WARN_BIT_SLCT_FOR_INT, nullptr);
      break;
    }
    case KIND_MEMORY_SELECT:
      var = referencedVariable(ref);
      lintIndex(ref, var, action, scope);
      reportBehaviouralSelect(ref);
      break;
    case KIND_PART_SELECT:
      var = referencedVariable(ref);
      // A part-select of a variable already reported is not narrowed, but its bounds are still
      // linted before the return further down.
      if (var && !var->isReported()) {
        bits = TessBitSet(ref);
        bits.setBitRange(ref->getIndexLeft(), ref->getIndexRight(), 1);
        allBits = false;
        if (isIntegerOrTime(var)) ref->report(WARN_RNG_FOR_INT, nullptr);
      }
      lintIndex(ref, var, action, scope);
      break;
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      var = ref->getObject();
      // The name of a module instance is not a variable, so it gets no record.
      if (kindOf(var) == KIND_MODULE_INSTANCE) var = nullptr;
      break;
    default:
      std::cout << "Not implemented for ";
      ref->printOn(std::cout);
      std::cout << '\n';
      return;
  }
  if (!var || var->isReported()) return;

  TessData* data = recordMade(var);
  // Only variable records have the VAR kind.
  TessVariableData* d = data->id == TESS_VAR ? static_cast<TessVariableData*>(data) : nullptr;
  const bool loopIndex = d && d->getIsLoopIndex();
  const bool inProcess = !itemIsTaskOrFunction();
  if (actionWrites(action) && isSignalVariable(var) && loopIndex) ref->report(WARN_MODIFYING_LOOP_INDEX, nullptr);
  checkGlobalUse(var, ref, action);
  // The sensitivity check comes before the write handling below, so it sees the variable's owner
  // as left by earlier references.
  if (inProcess && (action & ACTION_COMB_READ) && !isParameterOrSpecparam(var) && !loopIndex &&
      lintEnv.sensitivityList)
    checkSensitivityRead(lintEnv.sensitivityList, var, coveredBits(var, allBits, bits), ref);
  if (inProcess && (action & ACTION_FEEDS_SET_LIST) && lintEnv.setList) {
    VObjectList* targets = lintEnv.setList;
    for (int i = 0; i < targets->size(); ++i) {
      VDesignObject* target = targets->at(i);
      // The variable read feeds every target of the current assignment. Mind the argument order:
      // addFeederCheckLoop takes the source first, newAddFeeder the destination.
      addFeederCheckLoop(var, target, ref);
      newAddFeeder(target, var);
    }
  }
  if (action & ACTION_CONDITION_READ) addUnique(lintEnv.conditionList, var);
  if (action & (ACTION_COMB_TARGET | ACTION_SET_LIST_TARGET)) {
    if (lintEnv.setList) {
      // A combinational target is entered once, while a plain set-list target is appended even
      // when it is already there.
      if (action & ACTION_COMB_TARGET)
        addUnique(lintEnv.setList, var);
      else
        lintEnv.setList->append(var);
    }
    // A condition decides whether the target changes, so its variables feed the target as well: if
    // (en) q = d makes en a feeder of q, and if (q) q = 0 makes q feed itself.
    if (inProcess && lintEnv.conditionList) {
      VObjectList* conditions = lintEnv.conditionList;
      for (int i = 0; i < conditions->size(); ++i) {
        VDesignObject* c = conditions->at(i);
        addFeederCheckLoop(c, var, ref);
        newAddFeeder(var, c);
      }
    }
    if ((action & ACTION_COMB_TARGET) && lintEnv.sensitivityList) {
      checkModifiedSensitivity(lintEnv.sensitivityList, var, ref);
      markSetInBlock(ref, var);
    }
    // Assigning to a function's name sets its return value, so functions are left out of the
    // driver check.
    if (!isFunctionKind(var->kind())) checkMultipleAssign(ref, var, allBits, bits);
  }
  if ((action & ACTION_ADD_TO_OUTPUT_PORT) && lintEnv.moduleOutputPort) collectOutputPortFeeds(var);
  if ((action & ACTION_FEED_INPUT_PORT) && lintEnv.inputPort) addFeederCheckLoop(lintEnv.inputPort, var, ref);
  if ((action & ACTION_ADD_TO_OUTPUT_LIST) && lintEnv.outputList) lintEnv.outputList->addTessvar(new Tessvar(ref));
  if (action & kAnyUseLevel) {
    for (const UseLevel& level : kUseLevels) {
      if (!(action & level.bit)) continue;
      data->setUsed(ref, level.useClass);
      if (level.bit == ACTION_EVENT_CONTROL && isParameterOrSpecparam(var)) ref->report(WARN_CONST_EVENT_CTRL, nullptr);
    }
  }
  // A null pointer stands for the whole variable. Otherwise the set is a local of this call, so a
  // record must copy whatever it wants to keep.
  if (actionReads(action)) data->setUsedBits(allBits ? nullptr : &bits);
  if (action & ACTION_PROCEDURAL_TARGET) {
    // Tasks and functions keep no blocking kind.
    if (d && kindOf(lintEnv.item) == KIND_ALWAYS && lintEnv.clockClass == 0) {
      // The first write stores the blocking kind and later ones are compared with it, so this must
      // run before setSet below marks the variable as written. A stored kind of 0 matches
      // anything.
      if (!data->getSet())
        data->setSetBlocking(lintEnv.blocking);
      else if (data->getSetBlocking() != 0 && data->getSetBlocking() != lintEnv.blocking)
        ref->report(WARN_MIXED_ASSIGN, nullptr);
    }
    data->setSet(allBits ? nullptr : &bits);
    // Direction 1 is an input port, which the module must not drive from inside.
    if (isNetOrReg(var) && portDirection(var) == 1)
      ref->report(ref->kind() == KIND_BIT_SELECT ? WARN_DST_BIT_IS_INPUT : WARN_DST_VAR_IS_INPUT, nullptr);
  }
  if (action & ACTION_SET_PLAIN) data->setSet(allBits ? nullptr : &bits);
  // A task's record keeps none of these: it is only named here by a
  // target that is an error already.
  const bool function = data->id == TESS_FUNC;
  if (action & ACTION_ASSIGN_TARGET) {
    if (function) ref->report(WARN_ASSGN_FUNC, nullptr);
    // Of the records made by recordMade, this lets functions and variables through and leaves
    // tasks out.
    if (function || d) data->setAssigned(1);
  }
  if (action & ACTION_DEASSIGN_TARGET) {
    if (function) ref->report(WARN_DEASSGN_FUNC, nullptr);
    if (function || d) data->setDeassigned(1);
  }
  if ((action & ACTION_FORCE_TARGET) && d) d->setForced(1);
  if ((action & ACTION_RELEASE_TARGET) && d) d->setReleased(1);
  if (action & ACTION_CLOCKED_TARGET) noteClockedTarget(var, data, ref, action, allBits, bits);
  if ((action & ACTION_INSTANCE_PORT_VAR) && lintEnv.instancePortVars) addUnique(lintEnv.instancePortVars, var);
  // Needs a variable record, since the port's feeders are added to the variable's own feeder list.
  if ((action & ACTION_OUTPUT_PORT_FEEDERS) && lintEnv.outputPort && d) addOutputPortFeeders(d);
  if ((action & ACTION_OBSERVABLE) && d) d->setObservable();
}
