/*
 * Declares the expression nodes that reach something declared elsewhere, by name, by select or by
 * call. A reference points to its declaration once a pass has bound it; selects and function calls
 * hold such a reference as a child and pass questions of kind down to it or its declaration, while
 * system calls go by their name. Copies clone their children but leave bindings to be made again.
 * For non-blocking assignments the target's indexes are read first and used at the later update.
 * The comparison walks two trees side by side through the nodes' common getters.
 */
#ifndef TESSARY_TREE_REFERENCES_H
#define TESSARY_TREE_REFERENCES_H

// Expressions that name things declared elsewhere: references, selects and
// calls, and the structural comparison of expression trees.

#include <cstdint>
#include <vector>

#include "tree/expressions.h"

class VRange;
class VSystemFunction;

// Common base of plain and dotted names. The subclasses differ in how they hold and find the name;
// the queries here depend only on object and answer 0 while it is null.
class VReference : public VExpr {
 public:
  VDesignObject* getObject() override { return object; }
  int getExpDirection() override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  int isConstant() override;
  int isString() override;
  // Both name classes inherit this answer; isDottedReference then tells them apart.
  int isReference() override { return 1; }
  int hasXZ(int xAllowed) override;
  void setCollapsable(int flag) override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void addDriver(VDesignObject* item, int offset) override;
  void checkRValue() override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;

  // Bound by the resolution or link pass.
  void setObject(VDesignObject* declaration) { object = declaration; }
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  struct VRefRun : VExprRun {
    explicit VRefRun(uint32_t recordBytes) : VExprRun(recordBytes) {}
    void* currentValue = nullptr;
    void* nextValue = nullptr;
    int32_t copiedBytes = 0;  // what both this buffer and the declaration's hold, set by compile
  };
  // The cast fits only because newRun makes a VRefRun. A subclass that overrides newRun must make
  // one as well, or a type derived from it.
  VRefRun& refRun() { return runAs<VRefRun>(); }

  // The declaration this name stands for, null until bound. It is not owned, and many references
  // may point to the same one.
  VDesignObject* object = nullptr;

 protected:
  VExprRun* newRun() override { return newExprRun<VRefRun>(); }
};

class VIdentifier : public VReference {
 public:
  // The null default allows a node to be made empty and then filled by copyFrom.
  explicit VIdentifier(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  const char* getName() override { return name; }

  // Not owned; copies share the same characters. It may be null, which the comparison allows for.
  const char* name;
};

class VDottedIdentifier : public VReference {
 public:
  // Delegates to the constructor below, so that an empty node gets its kind set in the same place.
  VDottedIdentifier() : VDottedIdentifier(std::vector<const char*>()) {}
  explicit VDottedIdentifier(std::vector<const char*> nameParts);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  // Binds the declaration the parts name; with reportMissing, an unknown
  // name gets message 629 and an implicit one-bit reg.
  void bindHierarchical(VDesignObject* scope, bool reportMissing);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  // The parts joined by "."; built once.
  const char* getName() override;
  int isDottedReference() override { return 1; }

  // In written order, so "top", "u1" and "q" join to "top.u1.q". No element may be null, because
  // getName measures each with strlen.
  std::vector<const char*> parts;
  // Null until the first getName. Code that changes parts after that must set it back to null, as
  // copyFrom does, or the old name keeps being answered.
  char* joinedName = nullptr;
};

// Named ahead because VBitSelect points to a memory select, which is declared after it.
class VMemorySelect;

// One bit of a vector or, when the target turns out to be an array, one of its words. Cloning with
// a bound array target gives a VMemorySelect, so code that handles copies must expect either
// class.
class VBitSelect : public VExpr {
 public:
  VBitSelect(VDesignObject* targetRef = nullptr, VDesignObject* indexExpr = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return target; }
  VDesignObject* getExpr() override { return index; }
  // Swaps the pointer only; indexValue keeps its old number.
  void setExpr(VDesignObject* expr) override { index = expr; }
  // Answers the stored number and evaluates nothing, so it is 0 until something has stored an
  // index.
  int32_t getIndex() override { return indexValue; }
  int getExpDirection() override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  int isConstant() override;
  void setCollapsable(int flag) override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void addDriver(VDesignObject* item, int offset) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
  // Stores the value buffer at an index read earlier (non-blocking updates).
  void setAt(int32_t index, int32_t indexUnknown);

  // Null only in a node still waiting for copyFrom; the direction, type and constant queries use
  // it unchecked.
  VDesignObject* target;
  VDesignObject* index;
  void* baseValue = nullptr;
  void* indexBuffer = nullptr;
  int32_t indexWidth = 0;
  int32_t indexValue = 0;
  // The one numeric field that copyFrom takes over from another bit select.
  int32_t bitOffset = 0;
  int32_t declaredLeft = 0;
  int32_t declaredRight = 0;
  // Not copied: a cloned select starts again with these two defaults, whatever its source had
  // chosen.
  VSelectGetRoutine getRoutine = noSelectGetRoutine;
  VSelectSetRoutine setRoutine = noSelectSetRoutine;
  // Compile: for a select of an array word (the front end builds those as
  // bit selects; only copies become memory selects), the memory select of
  // the same target and index that reads and writes the word.
  VMemorySelect* word = nullptr;
};

// A word of an array. It holds the same target and index pair as VBitSelect, which lets a bit
// select be turned into one through the common getters.
class VMemorySelect : public VExpr {
 public:
  // VBitSelect::clone uses the empty form and then fills the node through copyFrom.
  VMemorySelect(VDesignObject* targetRef = nullptr, VDesignObject* indexExpr = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return target; }
  VDesignObject* getExpr() override { return index; }
  void setExpr(VDesignObject* expr) override { index = expr; }
  int32_t getIndex() override { return indexValue; }
  int getExpDirection() override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  // Fixed at 0 even for a constant index: the address may be known, but the word stored there can
  // change during a run.
  int isConstant() override { return 0; }
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  // Does nothing, so a driver of an array word is not passed on to the target, whereas the bit and
  // part selects have overrides of their own for this.
  void addDriver(VDesignObject* item, int offset) override {}
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
  void setAt(int32_t address, int32_t addressUnknown);

  VDesignObject* target;
  VDesignObject* index;
  void* memoryStorage = nullptr;
  void* addressBuffer = nullptr;
  int32_t addressWidth = 0;
  // What getIndex answers; kept apart from the index expression, which may give another value
  // later.
  int32_t indexValue = 0;
  int32_t memoryLeft = 0;
  int32_t memoryRight = 0;
  VMemoryGetRoutine getRoutine = noMemoryGetRoutine;
  VMemorySetRoutine setRoutine = noMemorySetRoutine;
};

// A run of adjacent bits. The bounds exist twice, as expressions in range and as numbers in
// leftIndex and rightIndex.
class VPartSelect : public VExpr {
 public:
  VPartSelect(VDesignObject* targetRef = nullptr, VRange* r = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return target; }
  VRange* getRange() override { return range; }
  // Replaces the expressions only; leftIndex and rightIndex are not recomputed here.
  void setRange(VRange* r) override { range = r; }
  // Answers the stored bound, which is 0 until it has been worked out from the range.
  int32_t getIndexLeft() override { return leftIndex; }
  int32_t getIndexRight() override { return rightIndex; }
  int getExpDirection() override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  int isConstant() override;
  void setCollapsable(int flag) override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void addDriver(VDesignObject* item, int offset) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  VDesignObject* target;
  // The bounds as written. Comparison looks at these expressions, never at the numeric indexes.
  VRange* range;
  void* baseValue = nullptr;
  int32_t declaredLeft = 0;
  int32_t declaredRight = 0;
  VSelectGetRoutine getRoutine = noSelectGetRoutine;
  VSelectSetRoutine setRoutine = noSelectSetRoutine;
  int32_t leftIndex = 0;
  int32_t rightIndex = 0;
};

// A call to a function known by its $ name. It has no reference child, so hasType looks the name
// up and can answer before any pass has run.
class VSysFunctionCall : public VExpr {
 public:
  VSysFunctionCall(const char* n = nullptr, VObjectList* args = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VObjectList* getExprs() override { return arguments; }
  // Replaces the list pointer without freeing the old list, so the caller must deal with that one.
  void setExprs(VObjectList* list) override { arguments = list; }
  VDesignObject* getScope() override { return callScope; }
  void setScope(VDesignObject* s) override { callScope = s; }
  int hasType(int kind) override;
  // Answers 0 for every direction, including 0, since a call's result is no port.
  int hasDirection(int direction) override { return 0; }
  int isConstant() override { return 0; }
  // Says nothing about the arguments: an x or z among them is not reported here.
  int hasXZ(int xAllowed) override { return 0; }
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void addDriver(VDesignObject* item, int offset) override {}
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  const char* name;
  VObjectList* arguments;
  // Copies take over this pointer and so share the record with their source.
  VSystemFunction* function = nullptr;
  VDesignObject* callScope = nullptr;
};

// A call to a function declared in the design. The function is named by a reference child, which
// has to be bound before hasType can match any kind.
class VFunctionCall : public VExpr {
 public:
  VFunctionCall(VDesignObject* functionRef = nullptr, VObjectList* args = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return reference; }
  VObjectList* getExprs() override { return arguments; }
  void setExprs(VObjectList* list) override { arguments = list; }
  int hasType(int kind) override;
  int hasDirection(int direction) override { return 0; }
  int isConstant() override { return 0; }
  int hasXZ(int xAllowed) override { return 0; }
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void addDriver(VDesignObject* item, int offset) override {}
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  // Neither the constructor nor copyFrom sets this, so a fresh copy has null here even when its
  // source does not. hasType goes through reference instead.
  VDesignObject* function = nullptr;
  VDesignObject* reference;
  VObjectList* arguments;
};

// The index of a bit or memory select of an assignment target, read when a
// non-blocking assignment runs, for the update that comes later.
struct VHeldIndex {
  // The select node itself, not a copy; it must still exist when the update is carried out.
  VDesignObject* select;
  // Held because the index may change in between: if a[i] <= 1 runs with i at 3 and i becomes 5
  // before the update, bit 3 is still the one to write.
  int32_t value;
  // Kept beside the value, matching the pair of arguments that setAt takes.
  int32_t unknown;
};

// Appends the index of every bit and memory select the target writes
// through, also inside concatenations, in target order.
void readTargetIndexes(VDesignObject* target, std::vector<VHeldIndex>& out);

// Writes the target from its buffer, each select listed at its held index.
void setValueAtHeldIndexes(VDesignObject* target, const std::vector<VHeldIndex>& held);

// 0 when the two trees have the same structure; nonzero when they differ.
int exprsDiffer(VDesignObject* x, VDesignObject* y);
// Compares element by element in order and answers just 0 or 1, while exprsDiffer may answer other
// nonzero numbers.
int exprListsDiffer(VObjectList* a, VObjectList* b);

#endif
