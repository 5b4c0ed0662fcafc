// The variable record: its plain fields, bit bookkeeping and flip-flop
// links, the use-class rules, observability and the variable predicates.
//   The record
//   Use classes
//   Observability
//   Predicates and reads in combinational blocks

#include "lint/variable_data.h"

#include <algorithm>
#include <iostream>

#include "driver/message_ids.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/lint_utils.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

// ---- The record

TessVariableData::TessVariableData(VDesignObject* v) : TessVariableData(v, declarationBitWidth(v)) {}

// The five bit sets share one size, so a bit position means the same in all of them. The flags are
// bit-fields with no initializer in the class, so a flag added there must be zeroed here too, or
// it starts with an indeterminate value.
TessVariableData::TessVariableData(VDesignObject* v, int nBits)
    : TessData(TESS_VAR),
      variable(v),
      setBits(nBits),
      usedBits(nBits),
      usedInCombBlock(nBits),
      setInCombBlock(nBits),
      triggeredInCombBlock(nBits),
      set(0),
      forced(0),
      released(0),
      assigned(0),
      deassigned(0),
      notifier(0),
      gate(0),
      isLoopIndex(0),
      inLoop(0),
      allSet(0),
      allUsed(0),
      someBitSet(0),
      someBitUsed(0),
      observable(0),
      setYet(0),
      tristate(0) {}

// make_unique picks up these class-level operators. As the matching operator delete does nothing,
// destroying a Cones or Rare runs its destructor but gives no arena memory back.
void* TessVariableData::Cones::operator new(std::size_t size) { return arenaAlloc(size); }
void* TessVariableData::Rare::operator new(std::size_t size) { return arenaAlloc(size); }

// allFeeders is the one raw owning pointer in Rare; the other members release what they own by
// themselves, and the bit owners are plain references.
TessVariableData::Rare::~Rare() { delete allFeeders; }

// Creates the record on first call, so code that only reads tests rareFields instead and spares
// the allocation.
TessVariableData::Rare& TessVariableData::rare() {
  if (!rareFields) rareFields = std::make_unique<Rare>();
  return *rareFields;
}

// Readers of a variable without rare fields share one static empty vector, so the reference stays
// valid and nothing is created.
const std::vector<VDesignObject*>& TessVariableData::bitOwners() const {
  static const std::vector<VDesignObject*> none;
  return rareFields ? rareFields->bitOwners : none;
}

// Replaces any earlier index, so pointers to that one become invalid. The new index is empty and
// its list pointer null until the caller fills them.
TessVariableData::FeederIndex* TessVariableData::newFeederIndex() {
  rare().feederIndex = std::make_unique<FeederIndex>();
  return rareFields->feederIndex.get();
}

void TessVariableData::dropFeederIndex() {
  if (rareFields) rareFields->feederIndex.reset();
}

void TessVariableData::setAllFeeders(VObjectList* list) { TessPortData::replaceList(rare().allFeeders, list); }

TessVariableData::Cones& TessVariableData::cones() {
  std::unique_ptr<Cones>& coneSets = rare().coneSets;
  if (!coneSets) coneSets = std::make_unique<Cones>();
  return *coneSets;
}

// The second pair hangs from the first, so asking for it creates both.
TessVariableData::Cones& TessVariableData::secondCones() {
  Cones& first = cones();
  if (!first.second) first.second = std::make_unique<Cones>();
  return *first.second;
}

TessVariableData::~TessVariableData() { delete feeders; }

// Each call overwrites setBlocking, so the last set wins, while set, allSet and the bits only
// accumulate.
void TessVariableData::setSet(TessBitSet* bits) {
  set = 1;
  if (bits)
    setBits.unionWith(*bits);
  else
    allSet = 1;
  setBlocking = lintEnv.blocking;
}

void TessVariableData::setUsedBits(TessBitSet* bits) {
  if (bits)
    usedBits.unionWith(*bits);
  else
    allUsed = 1;
}

namespace {

// A variable met first as a flip-flop's clock or reset gets an empty record.
void attachEmptyRecord(VDesignObject* v) {
  // An existing record of whatever kind is kept. The new one has a null variable, which is why
  // setUsed falls back on the reference to find the declaration.
  if (v && !getLintData(v)) setLintData(v, new TessVariableData(nullptr));
}

}  // namespace

// The clock needs a record of its own: setObservable skips a variable for which variableRecord
// answers null.
void TessVariableData::setFlipflopClock(VDesignObject* v) {
  flipflopClock = v;
  attachEmptyRecord(v);
}

void TessVariableData::setFlipflopReset(VDesignObject* v) {
  flipflopReset = v;
  attachEmptyRecord(v);
}

// A negative index asks whether anything at all was recorded. For a single bit only the set
// counts, not allSet.
int TessVariableData::getBitset(int i) {
  if (i < 0) return someBitSet || allSet;
  return setBits.testBit(i);
}

// A negative i means the whole variable and a negative j the single bit i: (-1, -1) raises allSet,
// (3, -1) marks bit 3, and (7, 4) goes on as a range.
void TessVariableData::setBitset(int i, int j) {
  someBitSet = 1;
  if (i < 0)
    allSet = 1;
  else if (j < 0)
    setBits.setBit(i, 1);
  else
    setBits.setBitRange(i, j, 1);
}

int TessVariableData::getBitused(int i) {
  if (i < 0) return someBitUsed || allUsed;
  return usedBits.testBit(i);
}

void TessVariableData::setBitused(int i, int j) {
  someBitUsed = 1;
  if (i < 0)
    allUsed = 1;
  else if (j < 0)
    usedBits.setBit(i, 1);
  else
    usedBits.setBitRange(i, j, 1);
}

// Positions outside what the set holds (past max_var_width, or negative)
// cannot be tracked: the bits the set holds decide, and with none of them in
// the range the coarse flag does.
int TessVariableData::allBitsIn(const TessBitSet& bits, int flag, int coarse) const {
  if (flag) return 1;
  VRange* r = isNetOrReg(variable) ? variable->getRange() : nullptr;
  if (!r) return coarse;
  // A range may be declared in either direction, so the bounds are sorted before they are clipped.
  // [0:7] gives 0 and 7; [-1:-4] gives lo 0 and hi -1, which leaves no bit to test, and coarse
  // answers.
  const int64_t lo = std::max<int64_t>(std::min(r->getLeft(), r->getRight()), 0);
  const int64_t hi = std::min<int64_t>(std::max(r->getLeft(), r->getRight()), bits.capacity() - 1);
  if (lo > hi) return coarse;
  return !bits.anyClearInRange(lo, hi);
}

// With no range to test, one set of a scalar counts as setting all of it.
int TessVariableData::getAllset() { return allBitsIn(setBits, allSet, set); }

int TessVariableData::getAllused() { return allBitsIn(usedBits, allUsed, used != 0); }

void TessVariableData::print(std::ostream& os) {
  os << "used=" << used << '\n';
  // Without the cast the unsigned char flag would be written as a raw character, not as a digit.
  os << "set=" << static_cast<int>(set) << '\n';
}

// ---- Use classes

TessVariableData* variableRecord(VDesignObject* object) {
  // The id test is what makes the static_cast valid; a port record must not get through.
  TessData* data = getLintData(object);
  return data && data->id == TESS_VAR ? static_cast<TessVariableData*>(data) : nullptr;
}

namespace {

// Callers read 1 as input and 2 as output. The 0 for anything but a variable declaration matches
// neither.
int portDirection(VDesignObject* d) {
  VVariableDecl* variable = objectCast<VVariableDecl>(d);
  return variable ? variable->getDirection() : 0;
}

// Compares the whole class, where isClockUse tests bits. USE_PLAIN (0xffff) has the clock bits, so
// isClockUse accepts it and this does not.
bool isClockClass(int c) { return c == USE_POSEDGE_CLOCK || c == USE_NEGEDGE_CLOCK; }

bool isResetClass(int c) {
  return c == USE_PORT_RESET_HIGH || c == USE_PORT_RESET_LOW || c == USE_RESET_HIGH || c == USE_RESET_LOW;
}

}  // namespace

void TessVariableData::setUsed(VDesignObject* reference, int c) {
  const int old = used;
  if (old == USE_NOT_TRACKED) return;
  VDesignObject* declaration = variable ? variable : referencedVariable(reference);
  // Runs before the early return below, so a repeated read still records its bits and is still
  // checked against an output port.
  if (c == USE_DATA || c == USE_PLAIN) {
    markUsedInCombBlock(reference);
    if (c == USE_DATA) checkReadFromOutput(declaration, reference);
  }
  // A class that adds no bit changes nothing. After a first USE_PLAIN (0xffff) all later classes
  // end here.
  if ((c & ~old) == 0) return;

  if (old == 0) {
    // The first use of a plain name as a clock or reset: it should come in
    // through an input port.
    if (reference && reference->kind() == KIND_IDENTIFIER) {
      const int direction = portDirection(declaration);
      if (isClockClass(c))
        reportAt(reference, direction == 2 ? WARN_CLOCK_IS_OUTPUT : direction != 1 ? WARN_CLOCK_NOT_INPUT : 0);
      else if (isResetClass(c))
        reportAt(reference, direction == 2 ? WARN_RESET_IS_OUTPUT : direction != 1 ? WARN_RESET_NOT_INPUT : 0);
    }
    used = c;
    // A net passes its first use on to its ports, which get a port record if they have none. Later
    // uses do not reach this loop.
    if (declaration && declaration->kind() == KIND_NET) {
      VObjectList* ports = declarationPorts(declaration);
      for (int i = 0; ports && i < ports->size(); ++i) {
        VDesignObject* port = ports->at(i);
        if (!port) continue;
        if (!getLintData(port)) setLintData(port, new TessPortData);
        getLintData(port)->setUsed(reference, c);
      }
    }
    return;
  }

  if (c == USE_DATA) {
    // The clock's class stays unchanged, so each later data read is reported again. In the
    // opposite order, data then clock, the end of the method makes 1 into 3 and a repeat is
    // silent.
    if (isClockUse(old))
      reportAt(reference, WARN_CLOCK_IS_DATA);
    else if (isResetUse(old))
      reportAt(reference, WARN_RESET_IS_DATA);
    else
      used |= c;
  } else if (isClockClass(c)) {
    if (old & USE_DATA) {
      reportAt(reference, WARN_CLOCK_IS_DATA);
    } else if (isResetUse(old)) {
      reportAt(reference, WARN_CLOCK_IS_RESET);
      used |= c;
    } else {
      // What is left is normally the other edge: with old 2 and c 4, used stays 2, so the next use
      // at that edge is reported too.
      reportAt(reference, WARN_WRONG_CLOCK_POLARITY);
    }
  } else if (isResetClass(c)) {
    // A reset of the other polarity is the clocked-block checks' business.
    if (old & USE_DATA) {
      reportAt(reference, WARN_RESET_IS_DATA);
      used |= c;
    } else if (isClockUse(old)) {
      reportAt(reference, WARN_CLOCK_IS_RESET);
      used |= c;
    }
  }
  // A clock stays a clock, an asynchronous reset stays one unless a clock
  // use comes.
  if (isClockUse(used)) return;
  // A synchronous reset read as data goes from 32 to 33, while an asynchronous one stays at 8. A
  // clock use is added even to an asynchronous reset.
  if (isClockUse(c) || !isAsyncResetUse(used)) used |= c;
}

// ---- Observability

namespace {

// The variable a feeder expression stands for, or null.
VDesignObject* variableBehind(VDesignObject* feeder) {
  if (VDesignObject* v = referencedVariable(feeder)) return v;
  return isSignalVariable(feeder) ? feeder : nullptr;
}

}  // namespace

// Depth first through the feeders, as a recursion would go, on a stack of
// its own: feeder chains are as long as the design is deep.
void TessVariableData::setObservable() {
  struct Frame {
    TessVariableData* data;
    int next;
    // Variables to mark before the next feeder: a feeder, then its
    // flip-flop's clock and reset.
    VDesignObject* queued[3];
    int queuedAt;
    int queuedCount;
  };
  std::vector<Frame> stack;
  // The flag is raised before the push, so a feeder loop ends when it comes back to a marked
  // variable.
  auto mark = [&stack](TessVariableData* d) {
    if (debugObservability) std::cout << "   ^^TessVariableData::setObservable\n";
    d->observable = 1;
    // Most variables have no feeders: nothing to walk from them.
    if (d->feeders && d->feeders->size() > 0) stack.push_back({d, 0, {}, 0, 0});
  };
  mark(this);
  while (!stack.empty()) {
    // mark may push and reallocate the vector, which leaves this reference dangling. That is why
    // the loop continues right after calling it.
    Frame& top = stack.back();
    if (top.queuedAt < top.queuedCount) {
      VDesignObject* v = top.queued[top.queuedAt++];
      TessVariableData* d = variableRecord(v);
      // Tested again here because walking the feeder queued first may have marked its clock or
      // reset meanwhile.
      if (d && !d->observable) mark(d);
      continue;
    }
    VObjectList* list = top.data->feeders;
    if (!list || top.next >= list->size()) {
      stack.pop_back();
      continue;
    }
    VDesignObject* feeder = list->at(top.next++);
    VDesignObject* v = variableBehind(feeder);
    if (!v) {
      if (debugObservability) {
        std::cout << "  ^^Non var, exp=";
        if (feeder) feeder->printOn(std::cout);
        std::cout << '\n';
      }
      continue;
    }
    TessVariableData* d = variableRecord(v);
    if (!d || d->observable) {
      if (debugObservability) std::cout << "  ^^Not calling setObservable for " << nameOf(v) << '\n';
      continue;
    }
    if (debugObservability) std::cout << "  ^^Calling setObservable for " << nameOf(v) << '\n';
    // The queue is empty at this point and takes at most three entries, the size of the array. The
    // feeder goes first, so its whole subtree is walked before its clock and reset.
    top.queuedAt = 0;
    top.queuedCount = 0;
    top.queued[top.queuedCount++] = v;
    if (d->flipflopClock) top.queued[top.queuedCount++] = d->flipflopClock;
    if (d->flipflopReset) top.queued[top.queuedCount++] = d->flipflopReset;
  }
}

// ---- Predicates and reads in combinational blocks

int isSignalVariable(VDesignObject* object) {
  if (!object) return 0;
  const int k = object->kind();
  return k == KIND_INTEGER_VAR || k == KIND_NET || k == KIND_REG_VAR || k == KIND_REG_MEMORY;
}

int isDataVariableKind(VDesignObject* object) {
  if (!object) return 0;
  switch (object->kind()) {
    case KIND_TIME_VAR:
    case KIND_INTEGER_VAR:
    case KIND_REAL_VAR:
    case KIND_NET:
    case KIND_REG_VAR:
    case KIND_INTEGER_ARRAY:
    case KIND_TIME_ARRAY:
    case KIND_REG_MEMORY:
    case KIND_REAL_ARRAY:
      return 1;
    default:
      return 0;
  }
}

int isLocalVar(VDesignObject* variable) {
  TessVariableData* data = variableRecord(variable);
  const int local = data && !data->setInCombBlock.isEmpty();
  if (debugLoops) std::cout << "  var " << nameOf(variable) << " isLocalVar = " << local << '\n';
  return local;
}

namespace {

int declaredInModule(VDesignObject* variable) {
  // A variable whose scope is something other than a module, or that has no scope, answers 0 and
  // so escapes the sensitivity check below.
  VVariableDecl* v = objectCast<VVariableDecl>(variable);
  VDesignObject* scope = v ? v->getScope() : nullptr;
  return scope && scope->kind() == KIND_MODULE;
}

}  // namespace

void markUsedInCombBlock(VDesignObject* reference) {
  if (!reference) return;
  const int k = reference->kind();
  const bool select = k == KIND_BIT_SELECT || k == KIND_PART_SELECT;
  if (!select && k != KIND_IDENTIFIER) return;
  VDesignObject* variable = referencedVariable(reference);
  // A select counts only on a signal variable; a whole name needs no more than a variable record.
  if (select && !isSignalVariable(variable)) return;
  TessVariableData* data = variableRecord(variable);
  if (!data) return;
  if (!select) {
    // A whole name covers every bit: no set of its bits needs building.
    data->usedInCombBlock.setAllOf(variable);
    return;
  }
  const Tessvar covered(reference);
  if (covered._all)
    data->usedInCombBlock.setAllOf(variable);
  else
    data->usedInCombBlock.unionWith(covered._bits);
  // The sensitivity check is left out while a clock class is in force, for variables that are
  // wholly set and for those declared outside module scope.
  if (lintEnv.clockClass != 0 || data->getAllset() || !declaredInModule(variable)) return;
  // Subtracting changes the set in place, so it works on a copy. Bits read earlier count as well:
  // with 0 to 2 used and 0 to 1 triggered, bit 2 remains and the select is reported.
  TessBitSet untriggered = data->usedInCombBlock;
  untriggered.subtract(data->triggeredInCombBlock);
  if (!untriggered.isEmpty()) reference->report(WARN_NOT_ALL_IN_SNSTVT, nullptr);
}

void checkReadFromOutput(VDesignObject* declaration, VDesignObject* reference) {
  if (isDataVariableKind(declaration) && portDirection(declaration) == 2) reportAt(reference, WARN_READING_FROM_OUTPUT);
}

void printTessvarList(const TessvarList* list, std::ostream& os, const char* label) {
  if (list) {
    list->print(os, label);
    return;
  }
  if (label) os << label;
  os << "{}\n";
}
