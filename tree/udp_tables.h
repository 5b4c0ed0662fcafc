#ifndef TESSARY_TREE_UDP_TABLES_H
#define TESSARY_TREE_UDP_TABLES_H

// The state tables of a user-defined primitive: dense arrays with one cell
// per combination of three-valued digits (0, 1, X), the first input the most
// significant base-3 digit and the state digit last, filled by expanding the
// wildcard symbols of each row.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VUdpDefinition;
class VUdpTableEntry;

// Cell values.
enum VUdpCell : int32_t {
  UDP_CELL_0 = 0,
  UDP_CELL_1 = 1,
  UDP_CELL_X = 2,
  UDP_CELL_UNSET = 3,
};

// IEEE 1364 asks implementations for at least ten inputs; a primitive with
// more than this many gets no tables, since they grow as 3^inputs.
constexpr int MAX_UDP_INPUTS = 12;

// 3^positions in 64 bits (3 for fewer than two positions), or 0 when that
// passes the limit of a table with a state position.
uint64_t udpCellCount(int positions);

class VRawTable {
 public:
  // A count that is negative or past the limit makes a table with no cells,
  // which holds nothing and answers every lookup as not set.
  explicit VRawTable(int k);

  int32_t get(int64_t index) const {
    return index >= 0 && static_cast<uint64_t>(index) < size ? cells[static_cast<size_t>(index)] : UDP_CELL_UNSET;
  }
  void store(int64_t index, int32_t value) {
    if (index >= 0 && static_cast<uint64_t>(index) < size) cells[static_cast<size_t>(index)] = value;
  }
  // Writes cell index with the value of the output symbol unless it already
  // holds another value; answers 1 when the cell now holds that value.
  int setEntry(int64_t index, char output);
  // Sets every cell whose digits match the row text, below the prefix;
  // answers 0 at the first conflict or bad symbol.
  int doEntry(const char* text, int64_t prefix, char output);

  uint64_t getSize() const { return size; }
  int getPositions() const { return positions; }

 private:
  int expand(const char* text, int64_t prefix, char output);

  uint64_t size;
  std::vector<int32_t> cells;
  int positions;  // 0 when the table has no cells
};

class VCombinationalTable {
 public:
  explicit VCombinationalTable(int k);
  int addEntry(VUdpTableEntry* entry);
  int32_t lookup(int64_t index) const { return table.get(index); }
  int getInputCount() const { return inputs; }

 private:
  int inputs;
  VRawTable table;
};

// Level-sensitive rows: the inputs, then the state.
class VSequentialTable {
 public:
  explicit VSequentialTable(int k);
  int addEntry(VUdpTableEntry* entry);
  int32_t lookup(int64_t index) const { return table.get(index); }
  int getInputCount() const { return inputs; }

 private:
  int inputs;
  VRawTable table;
};

// Edge kinds, the table number within an input's group.
enum VUdpEdgeKind : int {
  UDP_EDGE_01 = 0,
  UDP_EDGE_0X = 1,
  UDP_EDGE_10 = 2,
  UDP_EDGE_1X = 3,
  UDP_EDGE_X0 = 4,
  UDP_EDGE_X1 = 5,
};

// The row edge-flag bit of each edge kind, in table order.
extern const unsigned char udpEdgeKindFlags[6];

// Edge rows: per input a group of six tables, one per edge kind, over the
// other inputs and the state.
class VEdgeTable {
 public:
  explicit VEdgeTable(int k);
  int addEntry(VUdpTableEntry* entry);
  int getInputCount() const { return inputs; }
  bool hasGroup(int input) const { return input >= 0 && input < static_cast<int>(groups.size()) && groups[input]; }
  // The table of an edge kind for an input, or null when no row made it.
  const VRawTable* table(int input, int kind) const {
    return hasGroup(input) && kind >= 0 && kind < 6 ? (*groups[input])[kind].get() : nullptr;
  }

 private:
  using Group = std::array<std::unique_ptr<VRawTable>, 6>;
  int inputs;
  std::vector<std::unique_ptr<Group>> groups;
};

// The row step shared by level-sensitive and edge rows: an output "-" keeps
// the state, so each state the row allows becomes its own output.
int enterSequentialRow(VRawTable* table, std::string text, char state, char output);

// Enters a row into the primitive's table of its kind, made on first use
// for the primitive's inputs. Reports 209 at the primitive (and rejects its
// table) when it has too many inputs, 158 at the row when the row conflicts
// or holds a bad symbol. Answers 1 when the row was entered.
int enterUdpTableEntry(VUdpDefinition* udp, VUdpTableEntry* entry);

// The table evaluation that the design run installs as udpTableEvaluation.
void evaluateUdpTables(VUdpDefinition* udp, const unsigned char* previousInputs, unsigned char* const* inputValues,
                       unsigned char* workingOutput);

#endif
