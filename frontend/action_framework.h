#ifndef TESSARY_FRONTEND_ACTION_FRAMEWORK_H
#define TESSARY_FRONTEND_ACTION_FRAMEWORK_H

// Between the parse engine and the grammar actions: the flat tree the
// reductions build (AstTable), lrReduce, the calling convention of the
// actions, the front-end state they share and the routines they share.
//
// Calling convention of an action (tbl_act::_name): no arguments. actionRoot
// is its rule's item, or, for a rule without an item, the first item of the
// children it passes on (0 when none). Children are read through firstChild
// and nextSibling; a child's result is its attached value. The action leaves
// its result in actionRoot's attached value.
//
// Items are addressed by index only: the table moves when it grows, so a
// reference to an item must not be held across anything that may add one.

#include <cstdint>

class VDelay;
class VDesignObject;
class VDriveStrength;
class VObjectList;
class VRange;

struct AstItem {
  int32_t kind;         // the action index of the rule that made the item
  int32_t value;        // a leaf's identifier-table entry; 0 for a node
  int32_t lastSibling;  // last item of the sibling chain starting here
  int32_t firstChild;   // a node's first child (0: none); minus the line for a leaf
  int32_t nextSibling;  // 0 at the end of the chain
  void* attached;       // the action's result
};

class AstTable {
 public:
  static constexpr int INITIAL_ROOM = 500;

  AstTable();
  ~AstTable();
  AstTable(const AstTable&) = delete;
  AstTable& operator=(const AstTable&) = delete;

  // Index of a new zeroed item; the table may move.
  int add() {
    if (count == room) grow();
    items[count] = AstItem{};
    return count++;
  }
  AstItem& operator[](int index) { return items[index]; }
  const AstItem& operator[](int index) const { return items[index]; }
  int getCount() const { return count; }
  int getRoom() const { return room; }
  // Releases every item from index on.
  void truncate(int index) { count = index; }

 private:
  void grow();

  AstItem* items;
  int count = 1;  // index 0 is never an item: it means "none" in every link
  int room = INITIAL_ROOM;
};

extern AstTable* theAstTable;
extern int actionRoot;
extern int topItem;
extern int actionTrace;

// A new table (count 1, room 500); topItem survives unless it was 0.
void resetAstTable();
void releaseAstTable();

// Commits one reduction: builds its item, runs its action, drops its
// subtree, as the production's flags ask. The n value-stack entries of the
// right-hand side are replaced by the left-hand side's. Answers nonzero.
int lrReduce(int production);

// The item index's attached value, null for index 0.
inline void* attachedOf(int index) { return index > 0 ? (*theAstTable)[index].attached : nullptr; }

// Shared routines of the actions.
const char* currentTokenText();
VObjectList* collectChildren();
const char* checkNewName(const char* name);
void resetDeclarationState();
void resetInstanceState();
char baseLetter(const char* text);
const char* basedDigits(const char* text);
const char* skipSpaces(const char* text);

// Shared front-end state (currentModule is the tree's).
extern VDesignObject* currentScope;
extern VDesignObject* currentUdp;
extern VDesignObject* currentTask;
extern VDesignObject* currentFunction;
extern VDesignObject* previousUnit;
extern VRange* globalRange;
extern int chargeStrength;
extern VDriveStrength* driveStrength;
extern VDelay* pendingDelay;
extern int netType;
extern int gateType;
extern const char* instantiatedName;
extern VObjectList* parameterValues;
extern const char* instanceName;
extern VDesignObject* pendingInstance;
extern int implicitNetMode;
extern int implicitPortMode;

constexpr int DEFAULT_CHARGE_STRENGTH = 4;
constexpr int UNKNOWN_GATE_TYPE = 26;

// Called when InteractiveMode is read: commands are resolved in the run's
// placeholder scope until $scope names another.
void startInteractiveMode();

// Every shared state back to its start-of-run value (for tests).
void resetSharedActionState();

#endif
