// The state tables of user-defined primitives.
//   raw tables: cells, row expansion, the duplicate test
//   combinational, level-sensitive and edge tables
//   entering a row from the resolution pass
//   evaluation of a primitive

#include "tree/udp_tables.h"

#include <cstdio>
#include <cstring>

#include "driver/message_ids.h"
#include "tree/design_units.h"
#include "tree/value_type.h"

namespace {

// A row made without a text has no symbols.
size_t textLength(const char* text) { return text ? strlen(text) : 0; }

int32_t cellOfOutput(char output) {
  switch (output) {
    case '0':
      return UDP_CELL_0;
    case '1':
      return UDP_CELL_1;
    default:
      return UDP_CELL_X;
  }
}

// These digits must match the offsets that expand() adds for the row symbols 0, 1 and x, since
// evaluation builds its cell index from them.
int digitOfValue(unsigned char value) {
  switch (value) {
    case LOGIC_0:
      return 0;
    case LOGIC_1:
      return 1;
    default:
      return 2;
  }
}

unsigned char valueOfCell(int32_t cell) {
  switch (cell) {
    case UDP_CELL_0:
      return LOGIC_0;
    case UDP_CELL_1:
      return LOGIC_1;
    default:
      return LOGIC_X;
  }
}

// From the digits before and after a change; the digits differ.
int edgeKind(int from, int to) {
  if (from == 0) return to == 1 ? UDP_EDGE_01 : UDP_EDGE_0X;
  if (from == 1) return to == 0 ? UDP_EDGE_10 : UDP_EDGE_1X;
  return to == 1 ? UDP_EDGE_X1 : UDP_EDGE_X0;
}

bool hasState(const VUdpTableEntry* entry) { return entry->stateSymbol != ' ' && entry->stateSymbol != '\0'; }

}  // namespace

// The position in this array is also the table number: addEntry uses one loop counter for both, so
// the order must follow VUdpEdgeKind, with X0 at 4 before X1 at 5.
const unsigned char udpEdgeKindFlags[6] = {EDGE_01, EDGE_0X, EDGE_10, EDGE_1X, EDGE_X0, EDGE_X1};

// For example, 3 positions give 27 cells, and 13, the largest count accepted, gives 1,594,323.
uint64_t udpCellCount(int positions) {
  if (positions < 0 || positions > MAX_UDP_INPUTS + 1) return 0;
  uint64_t cells = 3;
  for (int i = 1; i < positions; ++i) cells *= 3;
  return cells;
}

// ---- Raw tables.

VRawTable::VRawTable(int k) : size(udpCellCount(k)), positions(size ? (k > 1 ? k : 1) : 0) {
  // The member size is declared before positions, so it is already set when the initializer of
  // positions tests it; a refused k leaves both at 0 and the vector empty.
  cells.assign(static_cast<size_t>(size), UDP_CELL_UNSET);
}

// Writing the same value twice succeeds, so rows may overlap where they agree: 0? and ?0 with
// output 1 both fill cell 0, while with different outputs the second is refused there.
int VRawTable::setEntry(int64_t index, char output) {
  if (index < 0 || static_cast<uint64_t>(index) >= size) return 0;
  const int32_t value = cellOfOutput(output);
  int32_t& cell = cells[static_cast<size_t>(index)];
  if (cell != UDP_CELL_UNSET && cell != value) {
    printf("Duplicate entry in table initialization. Location[%lld]=%d, trying to set to %d\n",
           static_cast<long long>(index), static_cast<int>(cell), static_cast<int>(value));
    return 0;
  }
  cell = value;
  return 1;
}

int VRawTable::doEntry(const char* text, int64_t prefix, char output) {
  if (prefix < 0 || static_cast<uint64_t>(prefix) > size) return 0;
  if (textLength(text) > static_cast<size_t>(positions)) return 0;
  if (!text || !*text) return 1;
  return expand(text, prefix, output);
}

// Appends one base-3 digit to the prefix per symbol and recurses until the last one, whose index
// is the cell. From prefix 0, the text 1? goes to index 1, then to cells 3, 4 and 5. The && chains
// stop at the first failure, and cells written before it stay set.
int VRawTable::expand(const char* text, int64_t prefix, char output) {
  const char c = text[0];
  const char* rest = text + 1;
  const int64_t base = 3 * prefix;
  const bool last = *rest == '\0';
  auto enter = [&](int64_t index) { return last ? setEntry(index, output) : expand(rest, index, output); };
  switch (c) {
    case '0':
      return enter(base);
    case '1':
      return enter(base + 1);
    case 'x':
    case 'X':
      return enter(base + 2);
    case '?':
      return enter(base) && enter(base + 1) && enter(base + 2);
    case 'b':
    case 'B':
      return enter(base) && enter(base + 1);
    default:
      printf("Illegal LevelChar in doEntry(): %c\n", c);
      return 0;
  }
}

int enterSequentialRow(VRawTable* table, std::string text, char state, char output) {
  if (text.empty()) return 1;
  if (!table) return 0;
  if (output != '-') return table->doEntry(text.c_str(), 0, output);
  const char* states;
  switch (state) {
    case '0':
    case '1':
    case 'x':
      return table->doEntry(text.c_str(), 0, state);
    case '?':
      states = "01x";
      break;
    case 'b':
    case 'B':
      states = "01";
      break;
    default:
      printf("Illegal StateChar = %c\n", state);
      return 0;
  }
  // The last character of text is the state, replaced here by each allowed state in turn: 1? with
  // output - becomes 10 giving 0, 11 giving 1 and 1x giving x. The text is a copy, so the caller
  // can use its own again.
  for (const char* s = states; *s; ++s) {
    text.back() = *s;
    if (!table->doEntry(text.c_str(), 0, *s)) return 0;
  }
  return 1;
}

// ---- Combinational, level-sensitive and edge tables.

namespace {

bool inputsFit(int k) { return k >= 0 && k <= MAX_UDP_INPUTS; }

}  // namespace

VCombinationalTable::VCombinationalTable(int k) : inputs(k), table(inputsFit(k) ? k : -1) {}

int VCombinationalTable::addEntry(VUdpTableEntry* entry) {
  // The length must be exact: the text 1 in a two-input table would otherwise fill cell 1, which
  // stands for inputs 0 and 1.
  if (!inputsFit(inputs) || textLength(entry->symbols) != static_cast<size_t>(inputs)) return 0;
  return table.doEntry(entry->symbols, 0, entry->outputSymbol);
}

VSequentialTable::VSequentialTable(int k) : inputs(k), table(inputsFit(k) ? k + 1 : -1) {}

int VSequentialTable::addEntry(VUdpTableEntry* entry) {
  if (!inputsFit(inputs) || textLength(entry->symbols) != static_cast<size_t>(inputs)) return 0;
  std::string text = entry->symbols ? entry->symbols : "";
  text += entry->stateSymbol;
  return enterSequentialRow(&table, std::move(text), entry->stateSymbol, entry->outputSymbol);
}

VEdgeTable::VEdgeTable(int k) : inputs(k), groups(inputsFit(k) ? static_cast<size_t>(k) : 0) {}

int VEdgeTable::addEntry(VUdpTableEntry* entry) {
  const int input = entry->edgeIndex;
  if (input < 0 || input >= static_cast<int>(groups.size())) return 0;
  if (textLength(entry->symbols) != static_cast<size_t>(inputs - 1)) return 0;
  const char state = entry->stateSymbol;
  const char output = entry->outputSymbol;
  // A row that keeps the output changes nothing.
  if (output == '-' || output == state) return 1;
  std::unique_ptr<Group>& group = groups[static_cast<size_t>(input)];
  if (!group) group = std::make_unique<Group>();
  std::string text = entry->symbols ? entry->symbols : "";
  text += state;
  for (int kind = 0; kind < 6; ++kind) {
    // A row can carry several edge flags and is entered once per flag, in the table of that kind.
    if (!(entry->edge & udpEdgeKindFlags[kind])) continue;
    std::unique_ptr<VRawTable>& table = (*group)[static_cast<size_t>(kind)];
    if (!table) table = std::make_unique<VRawTable>(static_cast<int>(text.size()));
    if (!enterSequentialRow(table.get(), text, state, output)) return 0;
  }
  return 1;
}

// ---- Entering a row from the resolution pass.

int enterUdpTableEntry(VUdpDefinition* udp, VUdpTableEntry* entry) {
  if (!udp || !entry) return 0;
  const int inputs = udp->getNPorts() - 1;
  if (inputs > MAX_UDP_INPUTS) {
    udp->report(ERR_TOO_MANY_PRIM_PORTS, nullptr);
    udp->setTableType(UDP_REJECTED);
    return 0;
  }
  int entered;
  // Edge rows are tested first because they can carry a state symbol too and would then pass
  // hasState().
  if (entry->edgeIndex >= 0 || entry->edge) {
    if (!udp->edgeTable) udp->edgeTable = new VEdgeTable(inputs);
    entered = udp->edgeTable->addEntry(entry);
  } else if (hasState(entry)) {
    if (!udp->sequentialTable) udp->sequentialTable = new VSequentialTable(inputs);
    entered = udp->sequentialTable->addEntry(entry);
  } else {
    if (!udp->combinationalTable) udp->combinationalTable = new VCombinationalTable(inputs);
    entered = udp->combinationalTable->addEntry(entry);
  }
  if (!entered) entry->report(ERR_DUP_ENTRY, nullptr);
  return entered;
}

// ---- Evaluation of a primitive.

void VUdpDefinition::evaluateTables(const unsigned char* previous, unsigned char* const* inputs,
                                    unsigned char* working) {
  const int n = inputCount;
  if (!working || n < 0 || n > MAX_UDP_INPUTS) return;
  int digits[MAX_UDP_INPUTS];
  int64_t level = 0;
  // For inputs 1, 0 and X the index grows 1, 3, 11; an input without a pointer counts as X.
  for (int i = 0; i < n; ++i) {
    digits[i] = inputs && inputs[i] ? digitOfValue(*inputs[i]) : 2;
    level = 3 * level + digits[i];
  }
  unsigned char w = *working;
  if (edgeTable && previous) {
    // Changed inputs are applied in index order, each starting from the output the one before left
    // in w, while the other inputs already hold their new digits.
    for (int i = 0; i < n; ++i) {
      // X and Z read as the same digit, so a change between them is no edge.
      const int before = digitOfValue(previous[i]);
      if (before == digits[i] || !edgeTable->hasGroup(i)) continue;
      const VRawTable* table = edgeTable->table(i, edgeKind(before, digits[i]));
      if (!table) continue;
      int64_t cell = 0;
      for (int j = 0; j < n; ++j)
        if (j != i) cell = 3 * cell + digits[j];
      // With three inputs and a change on input 1, other digits 1 and 0 make 3, and a current
      // output of 1 then makes cell 10.
      w = valueOfCell(table->get(3 * cell + digitOfValue(w)));
    }
  }
  if (sequentialTable) {
    // Level-sensitive rows come after the edges and override their result; an unset cell lets w
    // stand.
    const int32_t cell = sequentialTable->lookup(3 * level + digitOfValue(w));
    if (cell != UDP_CELL_UNSET) w = valueOfCell(cell);
  }
  // A combinational cell that no row filled reads as X through valueOfCell.
  if (combinationalTable) w = valueOfCell(combinationalTable->lookup(level));
  *working = w;
}

void evaluateUdpTables(VUdpDefinition* udp, const unsigned char* previousInputs, unsigned char* const* inputValues,
                       unsigned char* workingOutput) {
  if (udp) udp->evaluateTables(previousInputs, inputValues, workingOutput);
}
