// The flat tree of the reductions, lrReduce, the shared front-end state and
// the routines the grammar actions share.
//
//   AstTable
//   lrReduce
//   shared routines
//   the lexer-mode actions

#include "frontend/action_framework.h"

#include "driver/text_utils.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/parse_engine.h"
#include "tree/design_object.h"
#include "tree/object_list.h"

AstTable* theAstTable = nullptr;
int actionRoot = 0;
int topItem = 0;
int actionTrace = 0;

VDesignObject* currentScope = nullptr;
VDesignObject* currentUdp = nullptr;
VDesignObject* currentTask = nullptr;
VDesignObject* currentFunction = nullptr;
VDesignObject* previousUnit = nullptr;
VRange* globalRange = nullptr;
int chargeStrength = DEFAULT_CHARGE_STRENGTH;
VDriveStrength* driveStrength = nullptr;
VDelay* pendingDelay = nullptr;
int netType = 0;
int gateType = UNKNOWN_GATE_TYPE;
const char* instantiatedName = nullptr;
VObjectList* parameterValues = nullptr;
const char* instanceName = nullptr;
VDesignObject* pendingInstance = nullptr;
int implicitNetMode = 0;
int implicitPortMode = 0;

// ---------------------------------------------------------------------------
// AstTable

AstTable::AstTable() : items(new AstItem[INITIAL_ROOM]()) {}

AstTable::~AstTable() { delete[] items; }

void AstTable::grow() {
  AstItem* larger = new AstItem[static_cast<size_t>(room) * 2]();
  // A plain byte copy is enough because items link to each other by index, so the links stay valid
  // at the new address.
  memcpy(larger, items, sizeof(AstItem) * static_cast<size_t>(count));
  delete[] items;
  items = larger;
  room *= 2;
}

void resetAstTable() {
  delete theAstTable;
  theAstTable = new AstTable;
  // A topItem of 0 would equal the firstChild of a childless node and be taken over by it in
  // lrReduce. Starting at 1, the first index add() hands out, it follows that item's ancestors.
  if (topItem == 0) topItem = 1;
}

void releaseAstTable() {
  delete theAstTable;
  theAstTable = nullptr;
}

// ---------------------------------------------------------------------------
// lrReduce

int lrReduce(int production) {
  VParseEngine& e = theEngine;
  const ParseTables& t = *e.tables;
  AstTable& table = *theAstTable;
  int32_t* values = e.valueStack.data();
  // The length table holds the symbol count less one. With valueTop 7 and length 2, symbols is 3
  // and base 5, so entries 5 to 7 are read. An empty rule has length -1: base becomes 8, the loop
  // reads nothing and the result is pushed as a new entry.
  const int symbols = t.length[production] + 1;
  const int base = e.valueTop - symbols + 1;

  // The children: the chains of the right-hand side joined in source order.
  int first = 0;
  int chains = 0;
  // Going right to left lets each chain be put before the ones already joined in constant time,
  // through lastSibling. With chains 4-5 and 9, item 5 gets nextSibling 9, item 4 gets lastSibling
  // 9, and first ends as 4.
  for (int i = e.valueTop; i >= base; --i) {
    const int chain = values[i];
    if (!chain) continue;
    ++chains;
    if (first) {
      AstItem& head = table[chain];
      table[head.lastSibling].nextSibling = first;
      head.lastSibling = table[first].lastSibling;
    }
    first = chain;
  }

  const uint8_t flags = t.flags[production];
  const int action = t.action[production];
  // Without the item flag the rule makes no item and hands its joined children up as one chain.
  int result = first;
  if (flags & parseFlagItem) {
    result = table.add();
    AstItem& item = table[result];
    item.kind = action;
    item.lastSibling = result;
    // An empty rule, or one with at least one child item, makes a node; a rule whose symbols left
    // no items makes a leaf for the token shifted last.
    if (chains || symbols == 0) {
      item.firstChild = first;
      if (e.parserTrace) printf("\t\t\tMake node %d %s\n", result, action >= 0 ? t.actionNames[action] : "");
    } else {
      item.value = e.lastShiftedValue;
      // A leaf holds minus its line, so only a line that is not negative
      // keeps it from reading as a child index.
      item.firstChild = e.lastShiftedLine > 0 ? -e.lastShiftedLine : 0;
      if (e.parserTrace)
        printf("\t\t\tMake leaf %d %s %s\n", result, action >= 0 ? t.actionNames[action] : "", currentTokenText());
    }
    if (item.firstChild == topItem) topItem = result;
  }
  e.valueTop = base;
  values[base] = result;

  if ((flags & parseFlagAction) && action >= 0) {
    actionRoot = result;
    if (e.parserTrace) printf("\t\t\tCall action %s\n", t.actionNames[action]);
    if (actionTrace) printf("%s, root=%d\n", t.actionNames[action], actionRoot);
    t.actionRoutines[action]();
  }

  if ((flags & parseFlagDrop) && result > 0) {
    // Items are made bottom-up, so the first-child path leads to the oldest
    // item of the subtree, and everything from there on is the subtree.
    int oldest = result;
    while (table[oldest].firstChild > 0) oldest = table[oldest].firstChild;
    // Cutting the count releases the subtree's items in one step; their indexes are handed out
    // again, while attached objects are not freed here.
    table.truncate(oldest);
    if (topItem == result) topItem = 1;
    // 0 makes the enclosing reduction skip this entry as if the symbol had no item.
    values[base] = 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Shared routines

const char* currentTokenText() {
  VIdentifierTable* identifiers = theLexer ? theLexer->identifierTable() : nullptr;
  const int entry = theEngine.lastShiftedValue;
  if (!identifiers || entry < 0 || entry >= identifiers->getCount()) return "";
  return identifiers->text(entry);
}

// Missing results are appended as null, so list positions match child positions. A leaf's negative
// firstChild ends both loops at once, giving an empty list.
VObjectList* collectChildren() {
  const AstTable& table = *theAstTable;
  const int first = actionRoot > 0 ? table[actionRoot].firstChild : 0;
  int n = 0;
  for (int child = first; child > 0; child = table[child].nextSibling) ++n;
  VObjectList* list = VObjectList::withRoomFor(n);
  for (int child = first; child > 0; child = table[child].nextSibling)
    list->append(static_cast<VDesignObject*>(table[child].attached));
  return list;
}

// Returns name itself when it is free in currentScope, null once an error has been reported.
const char* checkNewName(const char* name) {
  if (!currentScope) {
    reportMessage(ERR_DECL_OUTSIDE_MODULE, name, theLexer->currentFile(), theLexer->currentLine());
    return nullptr;
  }
  VDesignObject* earlier = currentScope->findLocal(name);
  if (!earlier) return name;
  reportMessageWithNote(ERR_SYMBOL_ALREADY_DEFINED, name, theLexer->currentFile(), theLexer->currentLine(),
                        "Previously defined at: ", earlier->fileName(), earlier->line());
  earlier->nodeInfo->reported = 1;
  return nullptr;
}

// Pointers are only forgotten, not deleted. resetInstanceState leaves globalRange alone; this one
// clears it.
void resetDeclarationState() {
  globalRange = nullptr;
  driveStrength = nullptr;
  pendingDelay = nullptr;
  parameterValues = nullptr;
  chargeStrength = DEFAULT_CHARGE_STRENGTH;
}

void resetInstanceState() {
  gateType = UNKNOWN_GATE_TYPE;
  chargeStrength = DEFAULT_CHARGE_STRENGTH;
  instantiatedName = nullptr;
  pendingInstance = nullptr;
  instanceName = nullptr;
  driveStrength = nullptr;
  pendingDelay = nullptr;
  parameterValues = nullptr;
}

// For the text 'hFF the letter is h; null or a text without a leading quote gives '-'.
char baseLetter(const char* text) { return text && text[0] == '\'' ? text[1] : '-'; }

const char* skipSpaces(const char* text) {
  if (!text) return nullptr;
  while (isSpaceChar(static_cast<unsigned char>(*text))) ++text;
  return text;
}

const char* basedDigits(const char* text) {
  const char* p = skipSpaces(text);
  // The test of p[1] keeps p + 2 from passing the terminator; for 'h FF the result points at FF
  // inside text.
  if (!p || p[0] != '\'' || p[1] == 0) return nullptr;
  return skipSpaces(p + 2);
}

void resetSharedActionState() {
  currentScope = nullptr;
  currentModule = nullptr;
  currentUdp = nullptr;
  currentTask = nullptr;
  currentFunction = nullptr;
  previousUnit = nullptr;
  resetInstanceState();
  netType = 0;
  implicitNetMode = 0;
  implicitPortMode = 0;
  // A run that stopped inside a table would otherwise leave the lexer reading table symbols.
  if (theLexer) theLexer->tableMode = 0;
}

// ---------------------------------------------------------------------------
// The lexer-mode actions: the empty rules before 'table' and an edge list's
// '[' switch the lexer to primitive-table symbols for the tokens after them,
// and the ones before 'endtable' and ']' switch it back.

namespace tbl_act {

void _edgeprocessingon() {
  if (theLexer) theLexer->tableMode = 1;
}

void _edgeprocessingoff() {
  if (theLexer) theLexer->tableMode = 0;
}

}  // namespace tbl_act
