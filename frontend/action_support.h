#ifndef TESSARY_FRONTEND_ACTION_SUPPORT_H
#define TESSARY_FRONTEND_ACTION_SUPPORT_H

// What the grammar actions share beyond the framework: reading the children
// of actionRoot, attaching results, the small value cells that numbers and
// strengths hand up one level, and the checks of the declaration actions.
//
// Every child may be null: an action reached through a syntax-error repair
// sees the items of the tokens the repair inserted, which carry nothing.

#include <cstdint>
#include <vector>

#include "frontend/action_framework.h"

class VDesignObject;
class VModuleItem;
class VObjectList;

// ---- Children.

// The n-th child (from 0) of actionRoot's own item, 0 when there is none.
int itemChild(int n);
// The n-th item (from 0) of the chain that starts at actionRoot, for rules
// that make no item and see their children as actionRoot and its siblings.
int chainChild(int n);
// The last child of actionRoot's own item, 0 when it has none.
int lastItemChild();
int itemChildCount();

inline void* valueOf(int item) { return attachedOf(item); }
inline VDesignObject* objectOf(int item) { return static_cast<VDesignObject*>(attachedOf(item)); }
inline VObjectList* listOf(int item) { return static_cast<VObjectList*>(attachedOf(item)); }
inline const char* nameOf(int item) { return static_cast<const char*>(attachedOf(item)); }

// Stores the action's result on actionRoot (nothing when there is no item).
inline void attach(void* value) {
  if (actionRoot > 0) (*theAstTable)[actionRoot].attached = value;
}
inline void attachObject(VDesignObject* object) { attach(static_cast<void*>(object)); }
inline void attachName(const char* name) { attach(const_cast<char*>(name)); }

// The text of the token the rule covers; null for a token that the syntax
// repair inserted, which has no text of its own.
const char* shiftedTokenText();

// ---- Value cells: a number's integer or real, a strength, passed from a
// token's action to the action one level up, which releases the cell.

struct VActionCell {
  union {
    int32_t integer;
    double real;
    VActionCell* nextFree;
  };
  int32_t overflowed;  // the integer wrapped past 32 bits
};

VActionCell* newCell();
void releaseCell(void* cell);
// The cell's integer (0 for none) and its overflow mark; releases the cell.
int32_t takeInteger(void* cell, int* overflowed = nullptr);
double takeReal(void* cell);

// One-byte cells: table symbols and edge masks.
void* newByteCell(unsigned char byte);
// The byte of a cell (0 for none); releases the cell.
unsigned char takeByte(void* cell);
inline void* newEdgeMaskCell(unsigned char mask) { return newByteCell(mask); }
inline unsigned char takeEdgeMask(void* cell) { return takeByte(cell); }

// ---- Positions and checks of the declaration actions.

const char* actionFile();
int actionLine();

// 358 with the earlier declaration's position as note; marks it reported.
void reportAlreadyDefined(const char* name, VDesignObject* earlier);
// 121 at the new item when a name of an enclosing scope is hidden; run
// before the item is declared.
void checkHides(VModuleItem* item, const char* name);
// 302 with the detail at the parser's position.
void reportOutsideModule(const char* detail);

// Whether an object carries a port list of the nets and regs it is the
// port of.
int keepsPorts(VDesignObject* object);
int isNetObject(VDesignObject* object);

// The parts of a dotted name attached by the dotted-name action.
std::vector<const char*> dottedNameParts(const void* nameList);

// The path settings that the connection symbols set and the next path
// declaration takes; not reset between paths.
struct VPathSettings {
  int connection;    // 1 parallel, 2 full
  int polarity;      // 0 none, 1 positive, 2 negative
  int dataPolarity;  // 0 ":", 1 "+:", 2 "-:"
};
extern VPathSettings pendingPath;

// Per-run state of the actions beyond the framework's: the open named
// blocks and the counter of unnamed gates outside any module.
extern std::vector<VDesignObject*> openNamedBlocks;
extern int uniqueNameCounter;
void resetActionSupportState();

#endif
