#ifndef TESSARY_LINT_VARIABLE_DATA_H
#define TESSARY_LINT_VARIABLE_DATA_H

// The lint record of a variable: its set and used bits, its use class, its
// feeders, the flip-flop it is the output of and its testability cones.

#include <memory>
#include <vector>

#include "lint/bit_sets.h"
#include "lint/lint_data.h"

class TessVariableData : public TessData {
 public:
  // Every set is sized for the variable; a null variable (a clock or reset met
  // only through a flip-flop) gets empty ones.
  explicit TessVariableData(VDesignObject* variable);
  ~TessVariableData() override;

  int getSet() override { return set; }
  // Without bits the whole variable is set.
  void setSet(TessBitSet* bits) override;
  int getSetBlocking() override { return setBlocking; }
  void setSetBlocking(int v) override { setBlocking = v; }
  int getUsed() override { return used; }
  // The use-class rules: clock and reset misuse is reported at the reference.
  void setUsed(VDesignObject* reference, int useClass) override;
  void setUsedBits(TessBitSet* bits) override;
  int getGate() override { return gate; }
  void setGate(int b) override { gate = b != 0; }
  int getForced() override { return forced; }
  void setForced(int b) override { forced = b != 0; }
  int getReleased() override { return released; }
  void setReleased(int b) override { released = b != 0; }
  int getAssigned() override { return assigned; }
  void setAssigned(int b) override { assigned = b != 0; }
  int getDeassigned() override { return deassigned; }
  void setDeassigned(int b) override { deassigned = b != 0; }
  int getChecked() override { return checked; }
  void setChecked(int b) override { checked = b; }
  VObjectList* getFeeders() override { return feeders; }
  void setFeeders(VObjectList* list) override { TessPortData::replaceList(feeders, list); }
  VObjectList* getAllFeeders() override { return rareFields ? rareFields->allFeeders : nullptr; }
  void setAllFeeders(VObjectList* list) override;
  VDesignObject* getFlipflopClock() override { return flipflopClock; }
  void setFlipflopClock(VDesignObject* v) override;
  VDesignObject* getFlipflopReset() override { return flipflopReset; }
  void setFlipflopReset(VDesignObject* v) override;
  int getInLoop() override { return inLoop; }
  void setInLoop(int b) override { inLoop = b != 0; }
  VDesignObject* getWhereAssigned() override { return whereAssigned; }
  void setWhereAssigned(VDesignObject* v) override { whereAssigned = v; }
  VDesignObject* getWhereBitsAssigned() override { return rareFields ? rareFields->whereBitsAssigned : nullptr; }
  void setWhereBitsAssigned(VDesignObject* v) override { rare().whereBitsAssigned = v; }
  int getBitset(int i) override;
  void setBitset(int i, int j) override;
  int getBitused(int i) override;
  void setBitused(int i, int j) override;
  int getAllset() override;
  void setAllset(int b) override { allSet = b != 0; }
  int getAllused() override;
  void setAllused(int b) override { allUsed = b != 0; }
  int getObservable() override { return observable; }
  // Marks the variable and, through its feeders, everything it depends on.
  void setObservable() override;
  TessBitSet* getUsedincombblock() override { return &usedInCombBlock; }
  TessBitSet* getSetincombblock() override { return &setInCombBlock; }
  int getIsLoopIndex() override { return isLoopIndex; }
  void setIsLoopIndex(int b) override { isLoopIndex = b != 0; }
  TessBitSet* getTriggeredincombblock() override { return &triggeredInCombBlock; }
  int getSetYet() override { return setYet; }
  void setSetYet(int b) override { setYet = b != 0; }
  int isNotifier() override { return notifier; }
  void setIsNotifier(int b) override { notifier = b != 0; }
  int getTristate() override { return tristate; }
  void setTristate(int b) override { tristate = b != 0; }
  TessObjectSet* getIncone() override { return &cones().incone; }
  // The second form answers the second cone for a nonzero argument.
  TessObjectSet* getIncone(int which) override { return which ? &secondCones().incone : &cones().incone; }
  TessObjectSet* getOutcone() override { return &cones().outcone; }
  TessObjectSet* getOutcone(int which) override { return which ? &secondCones().outcone : &cones().outcone; }
  void print(std::ostream& os) override;

  // Fields are ordered for a small record: a design has one for nearly
  // every variable it touches.
  int32_t used = 0;  // use class: 1 data, 2/4 clock edges, 8-64 resets, 0xffff plain
  VDesignObject* variable;
  VObjectList* feeders = nullptr;  // owned, made by the first feeder
  VDesignObject* flipflopClock = nullptr;
  VDesignObject* flipflopReset = nullptr;
  VDesignObject* whereAssigned = nullptr;

 private:
  struct Rare;
  std::unique_ptr<Rare> rareFields;

 public:
  // The item that drives each bit, for a ranged variable first assigned in
  // part (declarationBitWidth entries); empty otherwise.
  const std::vector<VDesignObject*>& bitOwners() const;
  std::vector<VDesignObject*>& bitOwnersMade() { return rare().bitOwners; }
  // The members of a long feeder list, so that adding one without
  // duplicates does not walk the list; made for long lists only, rebuilt
  // when the list is not the one indexed.
  struct FeederIndex {
    TessObjectSet members;
    const VObjectList* of = nullptr;
  };
  FeederIndex* feederIndex() const { return rareFields ? rareFields->feederIndex.get() : nullptr; }
  FeederIndex* newFeederIndex();
  void dropFeederIndex();
  TessBitSet setBits;
  TessBitSet usedBits;
  TessBitSet usedInCombBlock;
  TessBitSet setInCombBlock;
  TessBitSet triggeredInCombBlock;
  int32_t checked = 0;
  int8_t setBlocking = 0;  // the blocking kind of the last set: 0, 1 or 2
  // Flags: a record stands for every variable a design's modules touch.
  unsigned char set : 1;
  unsigned char forced : 1;
  unsigned char released : 1;
  unsigned char assigned : 1;
  unsigned char deassigned : 1;
  unsigned char notifier : 1;
  unsigned char gate : 1;
  unsigned char isLoopIndex : 1;
  unsigned char inLoop : 1;
  unsigned char allSet : 1;
  unsigned char allUsed : 1;
  unsigned char someBitSet : 1;
  unsigned char someBitUsed : 1;
  unsigned char observable : 1;
  unsigned char setYet : 1;
  unsigned char tristate : 1;

 private:
  TessVariableData(VDesignObject* variable, int nBits);

  // The testability cones, made when first asked for: the feeder lint fills
  // the first pair of many variables, the second pair is rarely asked for.
  struct Cones {
    // Carved from the design arena like the records.
    static void* operator new(std::size_t size);
    static void operator delete(void*) noexcept {}

    TessObjectSet incone;
    TessObjectSet outcone;
    std::unique_ptr<Cones> second;
  };
  Cones& cones();
  Cones& secondCones();

  // The fields few variables need, made on first need: records are kept
  // for every variable the design's modules touch.
  struct Rare {
    static void* operator new(std::size_t size);  // from the design arena
    static void operator delete(void*) noexcept {}
    ~Rare();

    std::vector<VDesignObject*> bitOwners;
    VDesignObject* whereBitsAssigned = nullptr;
    std::unique_ptr<FeederIndex> feederIndex;
    VObjectList* allFeeders = nullptr;  // owned
    std::unique_ptr<Cones> coneSets;
  };
  Rare& rare();

  // Whether every bit of the variable's range is in bits; flag and coarse
  // answer for what has no range.
  int allBitsIn(const TessBitSet& bits, int flag, int coarse) const;
};

// Use classes (bits of a use record).
enum : int32_t {
  USE_DATA = 1,
  USE_POSEDGE_CLOCK = 2,
  USE_NEGEDGE_CLOCK = 4,
  USE_PORT_RESET_HIGH = 8,
  USE_PORT_RESET_LOW = 16,
  USE_RESET_HIGH = 32,
  USE_RESET_LOW = 64,
  USE_NOT_TRACKED = 512,
  USE_PLAIN = 0xffff,
};

inline bool isClockUse(int useClass) { return (useClass & (USE_POSEDGE_CLOCK | USE_NEGEDGE_CLOCK)) != 0; }
inline bool isAsyncResetUse(int useClass) { return (useClass & (USE_PORT_RESET_HIGH | USE_PORT_RESET_LOW)) != 0; }
inline bool isSyncResetUse(int useClass) { return (useClass & (USE_RESET_HIGH | USE_RESET_LOW)) != 0; }
inline bool isResetUse(int useClass) { return isAsyncResetUse(useClass) || isSyncResetUse(useClass); }

// The variable record of an object, or null when it has none or another
// kind of record. Only variable records have the VAR kind, so no dynamic
// cast is needed on every reference.
TessVariableData* variableRecord(VDesignObject* object);
// Integers, nets, regs and reg memories.
int isSignalVariable(VDesignObject* object);
// Times, integers, reals, nets, regs and arrays.
int isDataVariableKind(VDesignObject* object);
// The variable is set somewhere in the combinational block being linted.
int isLocalVar(VDesignObject* variable);
// Records the bits a data read covers in a combinational block (521 for a
// select when the block's sensitivity misses some of them).
void markUsedInCombBlock(VDesignObject* reference);
// 446 for a read of an output port.
void checkReadFromOutput(VDesignObject* declaration, VDesignObject* reference);
void printTessvarList(const TessvarList* list, std::ostream& os, const char* label);

#endif
