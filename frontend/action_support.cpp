// Shared helpers of the grammar actions.
//   children and results
//   value cells
//   checks of the declaration actions

#include "frontend/action_support.h"

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/parse_engine.h"
#include "tree/arena.h"
#include "tree/declarations.h"
#include "tree/design_object.h"

// ---- Children and results.

namespace {

// Walks n links from first and gives 0 when the chain is shorter; a first of 0 or below gives 0 as
// well.
int nthFrom(int first, int n) {
  int child = first;
  for (int i = 0; child > 0 && i < n; ++i) child = (*theAstTable)[child].nextSibling;
  return child > 0 ? child : 0;
}

}  // namespace

int itemChild(int n) {
  if (actionRoot <= 0) return 0;
  const int first = (*theAstTable)[actionRoot].firstChild;
  // A leaf keeps minus its line here, so a value not above 0 means no children.
  return first > 0 ? nthFrom(first, n) : 0;
}

int chainChild(int n) { return actionRoot > 0 ? nthFrom(actionRoot, n) : 0; }

int lastItemChild() {
  if (actionRoot <= 0) return 0;
  int child = (*theAstTable)[actionRoot].firstChild;
  if (child <= 0) return 0;
  while ((*theAstTable)[child].nextSibling > 0) child = (*theAstTable)[child].nextSibling;
  return child;
}

int itemChildCount() {
  if (actionRoot <= 0) return 0;
  int n = 0;
  for (int child = (*theAstTable)[actionRoot].firstChild; child > 0; child = (*theAstTable)[child].nextSibling) ++n;
  return n;
}

const char* shiftedTokenText() {
  // Entry 0 is the error terminal's spelling: the value of every token that
  // the repair made up.
  if (theEngine.lastShiftedValue <= 0) return nullptr;
  return currentTokenText();
}

// ---- Value cells.

namespace {

// Released cells wait here for reuse; the list is linked through nextFree, which shares its
// storage with the cell's value.
VActionCell* freeCells = nullptr;

}  // namespace

VActionCell* newCell() {
  if (!freeCells) {
    constexpr int kBlock = 256;
    // Cells come 256 at a time; each joins the free list, and releaseCell returns cells to that
    // list rather than to the heap.
    VActionCell* block = static_cast<VActionCell*>(heldHeapAlloc(sizeof(VActionCell) * kBlock));
    for (int i = 0; i < kBlock; ++i) {
      block[i].nextFree = freeCells;
      freeCells = &block[i];
    }
  }
  VActionCell* cell = freeCells;
  freeCells = cell->nextFree;
  // Wipes the link left in the union; overflowed must be cleared too, since a reused cell may
  // still carry its last owner's mark.
  cell->real = 0.0;
  cell->overflowed = 0;
  return cell;
}

void releaseCell(void* cell) {
  if (!cell) return;
  VActionCell* c = static_cast<VActionCell*>(cell);
  c->nextFree = freeCells;
  freeCells = c;
}

int32_t takeInteger(void* cell, int* overflowed) {
  if (overflowed) *overflowed = 0;
  if (!cell) return 0;
  VActionCell* c = static_cast<VActionCell*>(cell);
  // Both fields are read before releaseCell, whose link overwrites the integer. The cell is gone
  // after this, so a caller must drop its pointer; a second release would put the cell on the list
  // twice.
  const int32_t value = c->integer;
  if (overflowed) *overflowed = c->overflowed;
  releaseCell(c);
  return value;
}

double takeReal(void* cell) {
  if (!cell) return 0.0;
  VActionCell* c = static_cast<VActionCell*>(cell);
  const double value = c->real;
  releaseCell(c);
  return value;
}

// From the cell pool: a table row makes one per symbol.
void* newByteCell(unsigned char byte) {
  VActionCell* cell = newCell();
  cell->integer = byte;
  return cell;
}

unsigned char takeByte(void* cell) { return static_cast<unsigned char>(takeInteger(cell)); }

// ---- Checks of the declaration actions.

const char* actionFile() { return theLexer ? theLexer->currentFile() : nullptr; }

int actionLine() { return theLexer ? theLexer->currentLine() : 0; }

void reportAlreadyDefined(const char* name, VDesignObject* earlier) {
  reportMessageWithNote(ERR_SYMBOL_ALREADY_DEFINED, name, actionFile(), actionLine(),
                        "Previously defined at: ", earlier->fileName(), earlier->line());
  earlier->nodeInfo->reported = 1;
}

void checkHides(VModuleItem* item, const char* name) {
  if (!currentScope || !item || !name) return;
  VDesignObject* outer = currentScope->findInScopes(name);
  if (!outer) return;
  // Both conditions are needed: the lexer is inside a cell definition and the option is set;
  // elsewhere the warning still goes out.
  if (theLexer && theLexer->inCelldefine && theOptions && theOptions->suppressCellWarnings) return;
  item->reportWithContext(WARN_VAR_HIDES_VAR, outer);
}

void reportOutsideModule(const char* detail) {
  reportMessage(ERR_DECL_OUTSIDE_MODULE, detail, actionFile(), actionLine());
}

// Gives 1 for net and reg declarations alike; isNetObject accepts nets alone.
int keepsPorts(VDesignObject* object) {
  return objectCast<VNetDeclBase>(object) || objectCast<VRegDeclBase>(object) ? 1 : 0;
}

int isNetObject(VDesignObject* object) { return objectCast<VNetDeclBase>(object) ? 1 : 0; }

// ---- Per-run state.

std::vector<VDesignObject*> openNamedBlocks;
int uniqueNameCounter = 0;
VPathSettings pendingPath = {0, 0, 0};

// Forgets open blocks without deleting them and restarts the name counter, so a later run starts
// from the same values.
void resetActionSupportState() {
  openNamedBlocks.clear();
  uniqueNameCounter = 0;
  pendingPath = {0, 0, 0};
}
