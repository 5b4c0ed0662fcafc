// Grammar actions for specify items and primitive tables.
//   path connection symbols
//   module paths
//   timing checks
//   primitive initial statement
//   table symbols and edges
//   table rows and the row list

#include <cstring>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "tree/arena.h"
#include "tree/declarations.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/udp_tables.h"
#include "tree/value_type.h"

namespace {

// ---- Paths and timing checks.

void connectionSymbol(int connection, int polarity) {
  pendingPath.connection = connection;
  pendingPath.polarity = polarity;
}

// A path or timing check outside any module is built and dropped.
void declareSpecifyItem(VModuleItem* item) {
  if (currentScope) currentScope->declare(item);
}

// description: the item of a path description, whose children are the
// inputs, the outputs and, for an edge-sensitive path, the data source.
void declarePath(VDesignObject* condition, int description, int delays) {
  const int saved = actionRoot;
  actionRoot = description;
  VObjectList* ins = listOf(itemChild(0));
  VObjectList* outs = listOf(itemChild(1));
  VDesignObject* data = objectOf(itemChild(2));
  actionRoot = saved;
  declareSpecifyItem(new VSpecifyPath(condition, ins, outs, listOf(delays), data, pendingPath.polarity,
                                      pendingPath.dataPolarity, 0, pendingPath.connection));
}

void timingCheck(int type) { declareSpecifyItem(new VTimingCheck(type, listOf(itemChild(0)))); }

// ---- Table symbols.

// The byte of a child's cell, which goes with it.
unsigned char takeChildByte(int item) {
  if (item <= 0) return 0;
  void*& cell = (*theAstTable)[item].attached;
  const unsigned char byte = takeByte(cell);
  cell = nullptr;
  return byte;
}

char takeChildSymbol(int item) { return static_cast<char>(takeChildByte(item)); }

const char* textOf(int item) {
  const char* text = nameOf(item);
  return text ? text : "";
}

char* newText(size_t length) {
  char* text = static_cast<char*>(arenaAlloc(length + 1));
  text[length] = 0;
  return text;
}

// The edge of a pair of level symbols, by first and second symbol in the
// order 0, 1, x, ?, b; 0 for a pair that is no edge.
constexpr unsigned char kEdgeOfPair[5][5] = {
    {0, 1, 4, 5, 1}, {2, 0, 16, 18, 2}, {32, 8, 0, 40, 40}, {34, 9, 20, 63, 43}, {2, 1, 20, 23, 0},
};

int levelIndex(char symbol) {
  switch (symbol) {
    case '0':
      return 0;
    case '1':
      return 1;
    case 'x':
      return 2;
    case '?':
      return 3;
    case 'b':
      return 4;
    default:
      return -1;
  }
}

// ---- Table rows.

VUdpDefinition* udpBeingBuilt() { return objectCast<VUdpDefinition>(currentUdp); }

int udpInputCount(VUdpDefinition* udp) { return udp->getNPorts() - 1; }

}  // namespace

namespace tbl_act {

// ---- Path connection symbols.

void _regularparallelconnection() { connectionSymbol(PATH_PARALLEL, POLARITY_NONE); }
void _plusparallelconnection() { connectionSymbol(PATH_PARALLEL, POLARITY_POSITIVE); }
void _minusparallelconnection() { connectionSymbol(PATH_PARALLEL, POLARITY_NEGATIVE); }
void _regularfullconnection() { connectionSymbol(PATH_FULL, POLARITY_NONE); }
void _plusfullconnection() { connectionSymbol(PATH_FULL, POLARITY_POSITIVE); }
void _minusfullconnection() { connectionSymbol(PATH_FULL, POLARITY_NEGATIVE); }
void _regularcolonconnection() { pendingPath.dataPolarity = 0; }
void _pluscolonconnection() { pendingPath.dataPolarity = 1; }
void _minuscolonconnection() { pendingPath.dataPolarity = 2; }

// ---- Module paths. The descriptions keep their children for the path.

void _pathdescription() {}
void _edgepathdescription() {}

void _pathdeclaration() { declarePath(nullptr, itemChild(0), itemChild(1)); }

void _ifpathdeclaration() { declarePath(objectOf(itemChild(0)), itemChild(1), itemChild(2)); }

// ---- Timing checks: their arguments are checked by the resolution pass.

void _setuptimingcheck() { timingCheck(TC_SETUP); }
void _holdtimingcheck() { timingCheck(TC_HOLD); }
void _periodtimingcheck() { timingCheck(TC_PERIOD); }
void _widthtimingcheck() { timingCheck(TC_WIDTH); }
void _skewtimingcheck() { timingCheck(TC_SKEW); }
void _recoverytimingcheck() { timingCheck(TC_RECOVERY); }
void _setupholdtimingcheck() { timingCheck(TC_SETUPHOLD); }
void _nochangetimingcheck() { timingCheck(TC_NOCHANGE); }

// ---- Primitive initial statement.

void _udpinitialstatement() {
  VUdpDefinition* udp = udpBeingBuilt();
  const char* name = nameOf(itemChild(0));
  if (!currentScope || !udp || !name) return;
  VDesignObject* reg = currentScope->findInScopes(name);
  if (!reg) {
    reportMessage(ERR_UNDEF_VAR, name, actionFile(), actionLine());
    // Stands for the name in the initial statement alone.
    reg = new VRegDecl(name);
  }
  udp->setInitial(reg, objectOf(itemChild(1)));
}

// ---- Table symbols: level and output symbols as their characters, edge
// symbols as their masks.

void _udpsymbol0() { attach(newByteCell('0')); }
void _udpsymbol1() { attach(newByteCell('1')); }
void _udpsymbolx() { attach(newByteCell('x')); }
void _udpsymbolquestion() { attach(newByteCell('?')); }
void _udpsymbolb() { attach(newByteCell('b')); }
void _udpsymboldash() { attach(newByteCell('-')); }
void _udpsymbolr() { attach(newByteCell(EDGE_01)); }
void _udpsymbolf() { attach(newByteCell(EDGE_10)); }
void _udpsymbolp() { attach(newByteCell(EDGE_POSEDGE)); }
void _udpsymboln() { attach(newByteCell(EDGE_NEGEDGE)); }
void _udpsymbolstar() { attach(newByteCell(EDGE_ANY)); }

void _edge() {
  const int first = levelIndex(takeChildSymbol(itemChild(0)));
  const int second = levelIndex(takeChildSymbol(itemChild(1)));
  const unsigned char mask = first >= 0 && second >= 0 ? kEdgeOfPair[first][second] : 0;
  if (!mask) reportMessage(ERR_BAD_EDGE, nullptr, actionFile(), actionLine());
  attach(newByteCell(mask));
}

void _levelinputlist() {
  const size_t length = static_cast<size_t>(itemChildCount());
  char* text = newText(length);
  size_t n = 0;
  for (int child = itemChild(0); child > 0 && n < length; child = (*theAstTable)[child].nextSibling)
    text[n++] = takeChildSymbol(child);
  text[n] = 0;
  attachName(text);
}

void _nulllevelinputlist() { attachName(""); }

// ---- Table rows.

void _combinationalentry() {
  const char* symbols = textOf(itemChild(0));
  const char output = takeChildSymbol(itemChild(1));
  attachObject(new VUdpTableEntry(symbols, output, ' ', 0, -1));
}

void _levelsequentialentry() {
  const char* symbols = textOf(itemChild(0));
  const char state = takeChildSymbol(itemChild(1));
  const char next = takeChildSymbol(itemChild(2));
  attachObject(new VUdpTableEntry(symbols, next, state, 0, -1));
  VUdpDefinition* udp = udpBeingBuilt();
  if (udp && !udp->getSequentialTable()) udp->setSequentialTable(new VSequentialTable(udpInputCount(udp)));
}

// Children: the levels before the edge, the edge, the levels after it, the
// state and the next state.
void _edgesequentialentry() {
  const char* before = textOf(itemChild(0));
  const unsigned char edge = takeChildByte(itemChild(1));
  const char* after = textOf(itemChild(2));
  const char state = takeChildSymbol(itemChild(3));
  const char next = takeChildSymbol(itemChild(4));
  const size_t position = std::strlen(before);
  const size_t rest = std::strlen(after);
  char* symbols = newText(position + rest);
  std::memcpy(symbols, before, position);
  std::memcpy(symbols + position, after, rest);
  attachObject(new VUdpTableEntry(symbols, next, state, edge, static_cast<int>(position)));
  VUdpDefinition* udp = udpBeingBuilt();
  if (udp && !udp->getEdgeTable()) udp->setEdgeTable(new VEdgeTable(udpInputCount(udp)));
}

void _tableentries() {
  VObjectList* rows = VObjectList::withRoomFor(itemChildCount());
  for (int child = itemChild(0); child > 0; child = (*theAstTable)[child].nextSibling)
    if (VDesignObject* row = objectCast<VUdpTableEntry>(objectOf(child))) rows->append(row);
  VUdpDefinition* udp = udpBeingBuilt();
  if (udp && !udp->getTableEntries()) {
    udp->setTableEntries(rows);
  } else {
    delete rows;
  }
}

// Rules that exist for their place in the grammar.
void _tabledefinition() {}
void _tablekeyword() {}
void _endtablekeyword() {}

}  // namespace tbl_act
