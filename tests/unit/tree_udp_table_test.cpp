// Primitive state tables: the cells a row sets (first input the most
// significant digit, the state last), conflicts and bad symbols, the edge
// kinds that a row's flags fill, lookups of combinational, level-sensitive
// and edge-sensitive primitives, the limits that keep tables and rows in
// bounds, and the evaluation hook that the design run installs.

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "driver/message_ids.h"
#include "run/design_run.h"
#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"
#include "tree/design_units.h"
#include "tree/udp_tables.h"

using UdpTableTest = TreeSimTest;

namespace {

using Cells = std::map<int64_t, int32_t>;

// Builds a heap row whose defaults, a blank state and no edge, make it combinational. A state
// without edge flags makes it level-sensitive, and flags with an index make it edge-sensitive. The
// output comes before the state here, while some case tables below list the state first.
VUdpTableEntry* row(const char* symbols, char output, char state = ' ', unsigned char edge = 0, int edgeIndex = -1) {
  return new VUdpTableEntry(symbols, output, state, edge, edgeIndex);
}

// Collects the set cells as index to value, so comparing the result with an expected map also
// proves that no other cell was set. The caller gives the number of cells to scan, which may
// exceed the table, because a lookup past the end is expected to read as unset.
template <typename Table>
Cells setCells(const Table& table, int64_t size) {
  Cells cells;
  for (int64_t i = 0; i < size; ++i)
    if (table.lookup(i) != UDP_CELL_UNSET) cells[i] = table.lookup(i);
  return cells;
}

// Raw tables report their own size, so this overload scans exactly the cells that exist.
Cells setCells(const VRawTable& table) {
  Cells cells;
  for (int64_t i = 0; i < static_cast<int64_t>(table.getSize()); ++i)
    if (table.get(i) != UDP_CELL_UNSET) cells[i] = table.get(i);
  return cells;
}

// The ports include the output, so primitive(3) has two inputs. The file and line set here are the
// ones that messages about the primitive as a whole show, as in the "u.v, line   1" of the E209
// tests.
VUdpDefinition* primitive(int ports) {
  VUdpDefinition* udp = new VUdpDefinition("u", nullptr);
  for (int i = 0; i < ports; ++i) udp->declare(new VModulePort(nullptr, nullptr));
  udp->nodeInfo->file = "u.v";
  udp->nodeInfo->line = 1;
  udp->inputCount = ports - 1;
  return udp;
}

// A primitive whose rows all enter its tables.
VUdpDefinition* primitive(int ports, std::vector<VUdpTableEntry*> rows) {
  // Rows are entered in the order given, and each must be accepted, so a test that expects a
  // refusal enters that row itself.
  VUdpDefinition* udp = primitive(ports);
  for (VUdpTableEntry* r : rows) EXPECT_EQ(enterUdpTableEntry(udp, r), 1) << r->symbols;
  return udp;
}

// The working output after the inputs went from before to now.
unsigned char evaluate(VUdpDefinition* udp, std::vector<unsigned char> before, std::vector<unsigned char> now,
                       unsigned char output) {
  // The earlier inputs go in as plain values, the present ones as pointers to values. The pointers
  // aim into this function's own copy of now, and output is a copy too, so the caller's vectors
  // stay unchanged and can be reused for the next case.
  std::vector<unsigned char*> locations;
  for (unsigned char& v : now) locations.push_back(&v);
  evaluateUdpTables(udp, before.data(), locations.data(), &output);
  return output;
}

constexpr unsigned char O = LOGIC_0, I = LOGIC_1, X = LOGIC_X, Z = LOGIC_Z;

}  // namespace

// A table has three to the power of its positions in cells: 2 positions give 9, 3 give 27. An
// argument of 0 still yields one position. The largest accepted argument is MAX_UDP_INPUTS + 1,
// which leaves room for a state digit after the widest inputs; 1594323 is 3 to the 13th. Negative
// and larger arguments give a table with no cells.
TEST_F(UdpTableTest, RawTablesHoldOneUnsetCellPerCombination) {
  struct {
    int k;
    uint64_t size;
    int positions;
  } cases[] = {{-1, 0, 0},
               {0, 3, 1},
               {1, 3, 1},
               {2, 9, 2},
               {3, 27, 3},
               {MAX_UDP_INPUTS + 1, 1594323, MAX_UDP_INPUTS + 1},
               {MAX_UDP_INPUTS + 2, 0, 0},
               {1000, 0, 0},
               {INT_MAX, 0, 0}};
  // The index equal to the size is the first one past the end, so reads there must give unset and
  // writes must be ignored. For the empty tables that index is 0, which shows that not even cell 0
  // exists.
  for (const auto& c : cases) {
    VRawTable table(c.k);
    EXPECT_EQ(table.getSize(), c.size) << c.k;
    EXPECT_EQ(table.getPositions(), c.positions) << c.k;
    EXPECT_TRUE(setCells(table).empty()) << c.k;
    EXPECT_EQ(table.get(-1), UDP_CELL_UNSET);
    EXPECT_EQ(table.get(static_cast<int64_t>(c.size)), UDP_CELL_UNSET);
    table.store(static_cast<int64_t>(c.size), UDP_CELL_1);
    EXPECT_EQ(table.setEntry(static_cast<int64_t>(c.size), '1'), 0);
    // A text shorter than the table is accepted: "0" with prefix 0 lands in cell 0 even when the
    // table has three positions. Only the tables without cells refuse it.
    EXPECT_EQ(table.doEntry("0", 0, '1'), c.size ? 1 : 0) << c.k;
  }
  // Cell 4 is set beforehand so that the final comparison shows both that the refused rows added
  // nothing and that they left existing content alone.
  VRawTable table(2);
  table.store(4, UDP_CELL_X);
  EXPECT_EQ(table.get(4), UDP_CELL_X);
  // A text longer than the table, or a prefix past it, sets nothing.
  EXPECT_EQ(table.doEntry("000", 0, '1'), 0);
  // The prefix holds the digits already consumed and is multiplied by three for each further
  // symbol. INT64_MAX would overflow in that step, so it has to be refused before the arithmetic.
  EXPECT_EQ(table.doEntry("0", INT64_MAX, '1'), 0);
  EXPECT_EQ(table.doEntry("0", -1, '1'), 0);
  EXPECT_EQ(setCells(table), (Cells{{4, UDP_CELL_X}}));
}

// A cell index is the symbols read as a base-3 number, with x as digit 2. "1b0" gives 9 + 0 + 0 =
// 9 and 9 + 3 + 0 = 12; "x1?" gives 18 + 3 plus 0, 1 or 2, so 21 to 23. The output '-' has no
// state to keep in a combinational row and is stored as 2, the value for x.
TEST_F(UdpTableTest, CombinationalRowsSetEveryMatchingCell) {
  struct {
    int k;
    const char* symbols;
    char output;
    Cells cells;
  } cases[] = {
      {2, "?1", '1', {{1, 1}, {4, 1}, {7, 1}}},
      {2, "10", '0', {{3, 0}}},
      {2, "01", 'x', {{1, 2}}},
      {2, "X0", '1', {{6, 1}}},
      {2, "b?", '0', {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {2, "B1", '1', {{1, 1}, {4, 1}}},
      {3, "1b0", '1', {{9, 1}, {12, 1}}},
      {3, "x1?", '0', {{21, 0}, {22, 0}, {23, 0}}},
      {1, "?", '-', {{0, 2}, {1, 2}, {2, 2}}},
  };
  for (const auto& c : cases) {
    VCombinationalTable table(c.k);
    EXPECT_EQ(table.getInputCount(), c.k);
    std::string out;
    out = captureStdout([&] { EXPECT_EQ(table.addEntry(row(c.symbols, c.output)), 1) << c.symbols; });
    EXPECT_EQ(out, "");
    // Scanning 27 cells covers the largest case here. For one or two inputs the scan runs past the
    // table and relies on those lookups reading as unset.
    EXPECT_EQ(setCells(table, 27), c.cells) << c.symbols;
  }
}

// Setting a cell again to the value it already holds is no conflict: "1x" with 'x' and "1X" with
// '-' both put 2 into cell 5. A different value stops the row, prints the cell with its old and
// new value, and returns 0. In "?z" the bad symbol is met before any cell is complete, so one
// message appears and nothing is stored.
TEST_F(UdpTableTest, ConflictsAndBadSymbolsStopTheRowAndKeepEarlierCells) {
  struct {
    int k;
    std::vector<std::pair<const char*, char>> rows;
    int lastResult;
    const char* text;
    Cells cells;
  } cases[] = {
      {2,
       {{"10", '1'}, {"10", '0'}},
       0,
       "Duplicate entry in table initialization. Location[3]=1, trying to set to 0\n",
       {{3, 1}}},
      {2, {{"10", '1'}, {"10", '1'}}, 1, "", {{3, 1}}},
      {2, {{"1x", 'x'}, {"1X", '-'}}, 1, "", {{5, 2}}},
      // The row stops at its first conflict: cell 2 is never reached.
      {1,
       {{"1", '0'}, {"?", '1'}},
       0,
       "Duplicate entry in table initialization. Location[1]=0, trying to set to 1\n",
       {{0, 1}, {1, 0}}},
      {2, {{"?z", '1'}}, 0, "Illegal LevelChar in doEntry(): z\n", {}},
      {2, {{"1?", '1'}, {"-1", '1'}}, 0, "Illegal LevelChar in doEntry(): -\n", {{3, 1}, {4, 1}, {5, 1}}},
  };
  for (const auto& c : cases) {
    VRawTable table(c.k);
    // Starts at a value that doEntry is not expected to return, and ends as the result of the last
    // row. The results of earlier rows are overwritten, so a failure among them would show up in
    // the text or the cells instead.
    int result = -1;
    std::string out = captureStdout([&] {
      for (const auto& r : c.rows) result = table.doEntry(r.first, 0, r.second);
    });
    EXPECT_EQ(result, c.lastResult) << c.rows.back().first;
    EXPECT_EQ(out, c.text);
    EXPECT_EQ(setCells(table), c.cells) << c.rows.back().first;
  }
}

// With one input the cell is 3 * input + state, so input 1 owns cells 3 to 5. An output of '-'
// means keep, and each cell then stores its own state: 3 gets 0, 4 gets 1, 5 gets 2. Upper-case X
// is accepted as a state when the output is a level, but refused together with '-', whereas
// lower-case x works with both.
TEST_F(UdpTableTest, LevelSensitiveRowsTakeTheStateAsTheLastDigit) {
  struct {
    const char* symbols;
    char state;
    char output;
    int result;
    const char* text;
    Cells cells;
  } cases[] = {
      {"1", '?', '-', 1, "", {{3, 0}, {4, 1}, {5, 2}}},
      {"0", 'b', '-', 1, "", {{0, 0}, {1, 1}}},
      {"0", 'B', '-', 1, "", {{0, 0}, {1, 1}}},
      {"?", 'x', '-', 1, "", {{2, 2}, {5, 2}, {8, 2}}},
      {"1", '1', '-', 1, "", {{4, 1}}},
      {"1", '0', '1', 1, "", {{3, 1}}},
      {"0", '?', '1', 1, "", {{0, 1}, {1, 1}, {2, 1}}},
      {"1", 'X', '0', 1, "", {{5, 0}}},
      {"1", 'X', '-', 0, "Illegal StateChar = X\n", {}},
      {"1", '-', '-', 0, "Illegal StateChar = -\n", {}},
      {"z", '0', '1', 0, "Illegal LevelChar in doEntry(): z\n", {}},
      // A row of the wrong length never reaches the cells.
      {"10", '0', '1', 0, "", {}},
      {"", '0', '1', 0, "", {}},
  };
  for (const auto& c : cases) {
    VSequentialTable table(1);
    int result = -1;
    std::string out = captureStdout([&] { result = table.addEntry(row(c.symbols, c.output, c.state)); });
    EXPECT_EQ(result, c.result) << c.symbols << c.state << c.output;
    EXPECT_EQ(out, c.text);
    EXPECT_EQ(setCells(table, 9), c.cells) << c.symbols << c.state << c.output;
  }
  // Each state of "?" is its own step: a conflict at state 1 keeps state 0
  // and never reaches x.
  VSequentialTable table(1);
  // The arguments are symbols, output, state: input 1 in state 1 gives 0, which is cell 4. The '-'
  // row that follows wants 0 in cell 3 and 1 in cell 4, so it succeeds at the first and fails at
  // the second.
  EXPECT_EQ(table.addEntry(row("1", '0', '1')), 1);
  std::string out = captureStdout([&] { EXPECT_EQ(table.addEntry(row("1", '-', '?')), 0); });
  EXPECT_EQ(out, "Duplicate entry in table initialization. Location[4]=0, trying to set to 1\n");
  EXPECT_EQ(setCells(table, 9), (Cells{{3, 0}, {4, 0}}));
  // Called directly, without the length check of addEntry, an empty row is accepted but stores
  // nothing. A null table is refused with 0 and is not touched.
  VRawTable raw(2);
  EXPECT_EQ(enterSequentialRow(&raw, "", '?', '-'), 1);
  EXPECT_EQ(enterSequentialRow(nullptr, "1?", '?', '-'), 0);
  EXPECT_TRUE(setCells(raw).empty());
}

// Tables are kept per edge input and per edge kind, and are made when a row first needs them. The
// row's symbols leave out the edge input, so with two inputs "0" describes the other one, and the
// state '?' spreads it over cells 0 to 2.
TEST_F(UdpTableTest, EdgeRowsFillTheTablesOfTheirFlagsInKindOrder) {
  struct {
    unsigned char flags;
    std::vector<int> kinds;
  } cases[] = {
      {EDGE_01, {UDP_EDGE_01}},
      {EDGE_10, {UDP_EDGE_10}},
      {EDGE_POSEDGE, {UDP_EDGE_01, UDP_EDGE_0X, UDP_EDGE_X1}},
      {EDGE_NEGEDGE, {UDP_EDGE_10, UDP_EDGE_1X, UDP_EDGE_X0}},
      {EDGE_ANY, {0, 1, 2, 3, 4, 5}},
      {EDGE_0X | EDGE_X0, {UDP_EDGE_0X, UDP_EDGE_X0}},
      {0, {}},
  };
  for (const auto& c : cases) {
    for (int input = 0; input < 2; ++input) {
      VEdgeTable table(2);
      EXPECT_EQ(table.addEntry(row("0", '1', '?', c.flags, input)), 1);
      // The group of the edge input appears even for flags 0, where the row is accepted and no
      // kind table is made. The other input must remain without a group, which catches a mixed-up
      // index.
      EXPECT_TRUE(table.hasGroup(input));
      EXPECT_FALSE(table.hasGroup(1 - input));
      std::vector<int> made;
      for (int kind = 0; kind < 6; ++kind) {
        if (!table.table(input, kind)) continue;
        made.push_back(kind);
        // Over the other input, then the state.
        EXPECT_EQ(setCells(*table.table(input, kind)), (Cells{{0, 1}, {1, 1}, {2, 1}}));
      }
      EXPECT_EQ(made, c.kinds) << static_cast<int>(c.flags);
    }
  }
  EXPECT_EQ(udpEdgeKindFlags[UDP_EDGE_01], EDGE_01);
  EXPECT_EQ(udpEdgeKindFlags[UDP_EDGE_X1], EDGE_X1);

  // Rows that keep the output store nothing; rows that do not fit the table
  // are refused.
  struct {
    VUdpTableEntry* entry;
    int result;
  } kept[] = {
      {row("0", '-', '?', EDGE_01, 0), 1},       {row("0", '0', '0', EDGE_01, 1), 1},
      {row("0", 'x', 'x', EDGE_ANY, 0), 1},      {row("0", '1', '0', EDGE_01, -1), 0},
      {row("0", '1', '0', EDGE_01, 2), 0},       {row("0", '1', '0', EDGE_01, 1000), 0},
      {row("0", '1', '0', EDGE_01, INT_MIN), 0}, {row("", '1', '0', EDGE_01, 0), 0},
      {row("01", '1', '0', EDGE_01, 0), 0},      {row(nullptr, '1', '0', EDGE_01, 0), 0},
  };
  // A row keeps the output if its output is '-' or equals its state, as with '0' from '0' or 'x'
  // from 'x'; it returns 1 without making a group. Refused rows have an index outside 0 to 1, null
  // symbols, or a length other than the one remaining input. Using a fresh table per row keeps one
  // case from hiding another.
  for (const auto& c : kept) {
    VEdgeTable table(2);
    EXPECT_EQ(table.addEntry(c.entry), c.result) << c.entry->edgeIndex;
    EXPECT_FALSE(table.hasGroup(0));
    EXPECT_FALSE(table.hasGroup(1));
  }
  VEdgeTable table(2);
  std::string out = captureStdout([&] { EXPECT_EQ(table.addEntry(row("0", '1', 'X', EDGE_ANY, 0)), 1); });
  EXPECT_EQ(out, "");  // a state X with an output is a level symbol
  // Kind 01 comes before 10 whatever the order in which the flags are written, so the bad symbol
  // is reported once, from the first table.
  out = captureStdout([&] { EXPECT_EQ(table.addEntry(row("q", '1', '0', EDGE_10 | EDGE_01, 1)), 0); });
  EXPECT_EQ(out, "Illegal LevelChar in doEntry(): q\n");
  // The first kind failed: its table stays empty and the second is never made.
  ASSERT_NE(table.table(1, UDP_EDGE_01), nullptr);
  EXPECT_TRUE(setCells(*table.table(1, UDP_EDGE_01)).empty());
  EXPECT_EQ(table.table(1, UDP_EDGE_10), nullptr);
  // An input or kind out of range yields null rather than an access outside the groups; the valid
  // kinds are 0 to 5.
  EXPECT_EQ(table.table(-1, 0), nullptr);
  EXPECT_EQ(table.table(0, 6), nullptr);
}

// Every pair of the edge table of the front end, and the edge symbols, on
// the one input of a primitive, for every change of that input.
TEST_F(UdpTableTest, EveryEdgePairFiresOnExactlyItsChanges) {
  // The masks add up one bit per change: 1 for 0 to 1, 2 for 1 to 0, 4 for 0 to x, 8 for x to 1,
  // 16 for 1 to x and 32 for x to 0. So "?0" is 2 + 32 = 34 and "p" is 1 + 4 + 8 = 13. Pairs
  // without a change, such as "00", have mask 0.
  struct {
    const char* pair;
    unsigned char mask;
  } cases[] = {
      {"00", 0},  {"01", 1},  {"0x", 4},  {"0?", 5},  {"0b", 1}, {"10", 2},  {"11", 0},  {"1x", 16},
      {"1?", 18}, {"1b", 2},  {"x0", 32}, {"x1", 8},  {"xx", 0}, {"x?", 40}, {"xb", 40}, {"?0", 34},
      {"?1", 9},  {"?x", 20}, {"??", 63}, {"?b", 43}, {"b0", 2}, {"b1", 1},  {"bx", 20}, {"b?", 23},
      {"bb", 0},  {"r", 1},   {"f", 2},   {"p", 13},  {"n", 50}, {"*", 63},
  };
  // Expands one pair symbol into the digits it matches. Together with covers it works out the
  // expected changes from the text of the pair, so the masks are checked against a second
  // derivation and not against themselves.
  auto digits = [](char symbol) -> std::vector<int> {
    switch (symbol) {
      case '0':
        return {0};
      case '1':
        return {1};
      case 'x':
        return {2};
      case 'b':
        return {0, 1};
      default:
        return {0, 1, 2};
    }
  };
  auto within = [](const std::vector<int>& set, int d) {
    for (int e : set)
      if (e == d) return true;
    return false;
  };
  // The changes that an edge symbol stands for.
  auto covers = [&](const char* pair, int from, int to) {
    // The one-letter symbols must be compared before the pair is split, since they have no second
    // character to expand. "r" is strictly 0 to 1, while "p" also takes 0 to x and x to 1; "f" and
    // "n" differ in the same way.
    const std::string p = pair;
    if (p == "r") return from == 0 && to == 1;
    if (p == "f") return from == 1 && to == 0;
    if (p == "p") return (from == 0 && to != 0) || (from == 2 && to == 1);
    if (p == "n") return (from == 1 && to != 1) || (from == 2 && to == 0);
    if (p == "*") return true;
    return within(digits(p[0]), from) && within(digits(p[1]), to);
  };
  const unsigned char values[] = {O, I, X, Z};
  for (const auto& c : cases) {
    // The primitive has a single input, so no symbols remain beside the edge and the row text is
    // empty. Each evaluation starts from output 0 and the row sets 1, which makes a 1 proof that
    // the edge fired.
    VUdpDefinition* udp = primitive(2, {row("", '1', '?', c.mask, 0)});
    for (unsigned char before : values) {
      for (unsigned char now : values) {
        // Both x and z become digit 2, so a change between them compares equal below and must not
        // fire.
        const int from = before == I ? 1 : before == O ? 0 : 2;
        const int to = now == I ? 1 : now == O ? 0 : 2;
        // The test of the mask matters for "bb": its digits would cover 0 to 1 and 1 to 0, yet its
        // mask is 0 and it must not fire on either.
        const bool fires = c.mask && from != to && covers(c.pair, from, to);
        EXPECT_EQ(evaluate(udp, {before}, {now}, O), fires ? I : O) << c.pair << " " << int(before) << "->" << int(now);
      }
    }
  }
}

TEST_F(UdpTableTest, EdgeRowsWithALevelResetDriveAFlipFlop) {
  // Ports q, clk, d, clr.
  VUdpDefinition* ff = primitive(4, {
                                        row("??1", '0', '?'),
                                        row("00", '0', '?', EDGE_01, 0),
                                        row("10", '1', '?', EDGE_01, 0),
                                        row("10", 'x', '0', EDGE_0X, 0),
                                        row("??", '-', '?', EDGE_NEGEDGE, 0),
                                        row("?0", '-', '?', EDGE_ANY, 1),
                                    });
  // The rows decide which tables exist: the clear row has a state but no edge and goes to the
  // sequential table, the others go to the edge table, and no row is purely combinational.
  EXPECT_NE(ff->getEdgeTable(), nullptr);
  EXPECT_NE(ff->getSequentialTable(), nullptr);
  EXPECT_EQ(ff->getCombinationalTable(), nullptr);
  // Rising clock, d = 1, clr = 0 from state 0 reads cell 9 of the clock's 0-to-1 table, which
  // holds 1. A change whose kind has no table keeps the output, but a table that exists without a
  // matching cell gives x: 0 to x from state 1 reads the unset cell 10. A matching level row takes
  // precedence over the edge result, as the last clear case shows.
  struct {
    std::vector<unsigned char> before, now;
    unsigned char output, expected;
    const char* what;
  } cases[] = {
      {{O, I, O}, {I, I, O}, O, I, "rising clock takes d"},
      {{O, O, O}, {I, O, O}, I, O, "rising clock takes d = 0"},
      {{O, X, O}, {I, X, O}, O, X, "rising clock with d unknown: no cell"},
      {{I, I, O}, {O, I, O}, O, O, "falling clock keeps"},
      {{X, I, O}, {I, I, O}, O, O, "x to 1 has no table: keeps"},
      {{O, I, O}, {Z, I, O}, O, X, "0 to z reads as 0 to x"},
      {{O, I, O}, {X, I, O}, O, X, "0 to x"},
      {{O, I, O}, {X, I, O}, I, X, "0 to x from state 1: no cell"},
      {{X, I, O}, {Z, I, O}, I, I, "x to z is no edge"},
      {{Z, I, O}, {X, I, O}, O, O, "z to x is no edge"},
      {{I, I, O}, {I, I, I}, I, O, "clear without a clock edge"},
      {{I, O, O}, {I, I, O}, O, O, "d changes while the clock stays"},
      {{O, I, I}, {I, I, I}, I, O, "rising clock while cleared: the level row wins"},
      {{I, I, O}, {I, I, O}, X, X, "nothing changes, nothing listed"},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluate(ff, c.before, c.now, c.output), c.expected) << c.what;
}

TEST_F(UdpTableTest, LaterInputsSeeTheOutputOfEarlierEdges) {
  // Ports q, a, b: a rising sets q from 0, b rising clears q from 1.
  VUdpDefinition* udp = primitive(3, {row("?", '1', '0', EDGE_01, 0), row("?", '0', '1', EDGE_01, 1)});
  // Inputs are processed in port order, each edge starting from the output the previous one left.
  // With both rising from 0, a sets 1 and b then finds state 1 and clears it, giving 0. If b rises
  // alone, its table exists but has no cell for state 0, so the result is x.
  struct {
    std::vector<unsigned char> before, now;
    unsigned char expected;
  } cases[] = {
      {{O, O}, {I, I}, O},
      {{O, O}, {I, O}, I},
      {{O, O}, {O, I}, X},
  };
  for (const auto& c : cases)
    EXPECT_EQ(evaluate(udp, c.before, c.now, O), c.expected) << int(c.now[0]) << int(c.now[1]);
}

TEST_F(UdpTableTest, CombinationalAndLevelLookups) {
  // The two primitives differ on combinations that no row lists. The gate has no row for 1 with x
  // and yields x; the latch has none for x with 1 and keeps its output. A listed '-' row also
  // keeps it, including an output of x.
  VUdpDefinition* andGate = primitive(3, {row("11", '1'), row("0?", '0'), row("?0", '0')});
  VUdpDefinition* latch = primitive(3, {row("11", '1', '?'), row("10", '0', '?'), row("0?", '-', '?')});
  struct {
    VUdpDefinition* udp;
    std::vector<unsigned char> now;
    unsigned char output, expected;
  } cases[] = {
      {andGate, {I, I}, O, I}, {andGate, {O, X}, I, O}, {andGate, {Z, O}, I, O}, {andGate, {I, X}, O, X},
      {andGate, {I, Z}, I, X}, {latch, {I, I}, O, I},   {latch, {I, O}, I, O},   {latch, {O, I}, O, O},
      {latch, {O, I}, I, I},   {latch, {O, I}, X, X},   {latch, {X, I}, O, O},   {latch, {Z, O}, I, I},
  };
  for (const auto& c : cases) {
    const bool isAnd = c.udp == andGate;
    // Passing the same values as before and now rules out any edge, so the result comes from the
    // level tables alone.
    EXPECT_EQ(evaluate(c.udp, c.now, c.now, c.output), c.expected)
        << (isAnd ? "and " : "latch ") << int(c.now[0]) << int(c.now[1]) << " from " << int(c.output);
  }
  // Unreadable inputs read as x; no working output is left alone.
  unsigned char* missing[] = {nullptr, nullptr};
  unsigned char w = O;
  // The previous inputs are null here as well as each current location. Both inputs read as x, the
  // gate lists no row for that, and w goes from 0 to x, which proves that the evaluation ran.
  evaluateUdpTables(andGate, nullptr, missing, &w);
  EXPECT_EQ(w, X);
  evaluateUdpTables(andGate, nullptr, missing, nullptr);
  // A null primitive is accepted and ignored.
  evaluateUdpTables(nullptr, nullptr, missing, &w);
}

TEST_F(UdpTableTest, ConflictingRowsReport158AtTheRow) {
  // The first row occupies cell 3, inputs 1 and 0, which the rows below collide with. Any row that
  // its table refuses is reported as E158, including the one with a bad state symbol, so the line
  // printed before it tells the actual cause.
  VUdpDefinition* udp = primitive(3, {row("10", '1')});
  struct {
    VUdpTableEntry* entry;
    const char* out;
  } cases[] = {
      {row("10", '0'),
       "Duplicate entry in table initialization. Location[3]=1, trying to set to 0\n"
       "(E158)  u.v, line   7: Duplicate entry in primitive table\n"},
      {row("1?", 'x'),
       "Duplicate entry in table initialization. Location[3]=1, trying to set to 2\n"
       "(E158)  u.v, line   7: Duplicate entry in primitive table\n"},
      {row("1?", '-', 'X'), "Illegal StateChar = X\n(E158)  u.v, line   7: Duplicate entry in primitive table\n"},
      {row("10", '1'), ""},
  };
  for (const auto& c : cases) {
    c.entry->nodeInfo->file = "u.v";
    c.entry->nodeInfo->line = 7;
    // An empty expected text stands for an accepted row. The repeated "10" with output 1 agrees
    // with the stored cell and therefore returns 1 in silence.
    std::string out = captureStdout([&] { EXPECT_EQ(enterUdpTableEntry(udp, c.entry), c.out[0] ? 0 : 1); });
    EXPECT_EQ(out, c.out);
  }
  EXPECT_EQ(udp->getCombinationalTable()->lookup(3), UDP_CELL_1);
  // The row "1?" met its conflict at cell 3 first, so cell 4 was never filled.
  EXPECT_EQ(udp->getCombinationalTable()->lookup(4), UDP_CELL_UNSET);
  // Index 9 is inputs 1 and 0 with state 0. The refused row with state X did cause the sequential
  // table to be made, but left this cell unset.
  EXPECT_EQ(udp->getSequentialTable()->lookup(3 * 3), UDP_CELL_UNSET);
  EXPECT_EQ(enterUdpTableEntry(nullptr, row("1", '1')), 0);
  EXPECT_EQ(enterUdpTableEntry(udp, nullptr), 0);
}

TEST_F(UdpTableTest, TooManyInputsReport209InsteadOfBuildingTables) {
  // The widest accepted primitive has MAX_UDP_INPUTS inputs plus the output port. Its edge row is
  // one symbol shorter because the edge input is left out, hence the pointer moved on by one.
  const std::string widest(MAX_UDP_INPUTS, '0');
  VUdpDefinition* widestOk =
      primitive(MAX_UDP_INPUTS + 1, {row(widest.c_str(), '1', '0'), row(widest.c_str() + 1, '1', '0', EDGE_01, 0)});
  EXPECT_EQ(widestOk->getSequentialTable()->lookup(0), UDP_CELL_1);
  std::vector<unsigned char> zeros(MAX_UDP_INPUTS, O), rising(zeros);
  rising[0] = I;
  EXPECT_EQ(evaluate(widestOk, zeros, zeros, O), I);
  // The first input is now 1, so the all-zero level row no longer matches and the 1 can only come
  // from the edge row.
  EXPECT_EQ(evaluate(widestOk, zeros, rising, O), I);

  const std::string tooWide(MAX_UDP_INPUTS + 1, '0');
  // The first three rows have the right length for their primitive, so it is the number of inputs
  // that refuses them. The last has a wrong length as well, and the port limit must still be the
  // error that is reported.
  struct {
    int ports;
    VUdpTableEntry* entry;
  } cases[] = {
      {MAX_UDP_INPUTS + 2, row(tooWide.c_str(), '1')},
      {MAX_UDP_INPUTS + 2, row(tooWide.c_str(), '1', '0')},
      {MAX_UDP_INPUTS + 2, row(widest.c_str(), '1', '0', EDGE_01, 0)},
      {5000, row("0", '1', '0')},
  };
  for (const auto& c : cases) {
    VUdpDefinition* udp = primitive(c.ports);
    // Starts from an ordinary type so that the change to UDP_REJECTED below is visible.
    udp->setTableType(UDP_EDGE_SEQUENTIAL);
    std::string out = captureStdout([&] {
      EXPECT_EQ(enterUdpTableEntry(udp, c.entry), 0);
      // The second attempt fails too but prints nothing, because the primitive is already marked
      // as rejected. A primitive with many rows thus reports E209 once, at its own line and not at
      // that of the row.
      EXPECT_EQ(enterUdpTableEntry(udp, c.entry), 0);
    });
    EXPECT_EQ(out, "(E209)  u.v, line   1: Too many primitive ports\n") << c.ports;
    EXPECT_EQ(udp->getTableType(), UDP_REJECTED);
    EXPECT_EQ(udp->getCombinationalTable(), nullptr);
    EXPECT_EQ(udp->getSequentialTable(), nullptr);
    EXPECT_EQ(udp->getEdgeTable(), nullptr);
  }

  // Tables made for such a primitive before its rows are checked hold no
  // cells, take no row of any length, and never read past themselves.
  const std::string longRow(5000, '?');
  VUdpDefinition* wide = primitive(5001);
  // The tables are installed by hand, bypassing the port check. The sequential and edge rows below
  // match the declared widths, 5000 symbols and 4999 beside the edge input, so they are refused
  // for lack of cells and not for their length.
  wide->setSequentialTable(new VSequentialTable(5000));
  wide->setEdgeTable(new VEdgeTable(5000));
  wide->setCombinationalTable(new VCombinationalTable(INT_MAX));
  EXPECT_EQ(wide->getSequentialTable()->addEntry(row(longRow.c_str(), '-', '?')), 0);
  EXPECT_EQ(wide->getEdgeTable()->addEntry(row(longRow.c_str() + 1, '1', '0', EDGE_ANY, 4999)), 0);
  EXPECT_EQ(wide->getCombinationalTable()->addEntry(row(longRow.c_str(), '1')), 0);
  EXPECT_FALSE(wide->getEdgeTable()->hasGroup(4999));
  std::string out = captureStdout([&] { EXPECT_EQ(enterUdpTableEntry(wide, row(longRow.c_str(), '-', '?')), 0); });
  EXPECT_EQ(out, "(E209)  u.v, line   1: Too many primitive ports\n");
  std::vector<unsigned char> manyInputs(5000, I);
  // With no cells to consult the output comes back untouched, even as z, which is not turned into
  // x.
  EXPECT_EQ(evaluate(wide, manyInputs, manyInputs, Z), Z);
}

TEST_F(UdpTableTest, TheDesignRunInstallsTheTableEvaluation) {
  // The options are set up first because the run is constructed from them. Constructing it is
  // enough to set the evaluation pointer; the run is not started here.
  applyArgs({});
  VDesignRun* run = new VDesignRun(theOptions);
  EXPECT_EQ(udpTableEvaluation, &evaluateUdpTables);
  VUdpDefinition* inverter = primitive(2, {row("0", '1'), row("1", '0')});
  // The four values start so that each effect shows: next must change from x to the inverted
  // input, and before must take over the present input.
  unsigned char in = O, before = X, current = X, next = X;
  unsigned char* inputs[] = {&in};
  inverter->inputValues = inputs;
  inverter->previousInputs = &before;
  inverter->outputCurrent = &current;
  inverter->outputNext = &next;
  // Goes through the installed hook: input 0 reads cell 0, which holds 1, and the result is
  // written to outputNext. The present input is then saved as the previous one, without which the
  // next evaluation would compare against a stale value and see a false edge.
  inverter->eval();
  EXPECT_EQ(next, I);
  EXPECT_EQ(before, O);
  delete run;
}

TEST_F(UdpTableTest, CopiesShareTheTablesAndOnlyTheSourceReleasesThem) {
  // One row of each sort, so that all three tables exist and the pointer comparisons below are not
  // satisfied by nulls on both sides.
  VUdpDefinition* source = primitive(2, {row("0", '1'), row("1", '0', '?'), row("", '1', '0', EDGE_10, 0)});
  VUdpDefinition* copy = objectCast<VUdpDefinition>(source->clone(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getCombinationalTable(), source->getCombinationalTable());
  EXPECT_EQ(copy->getSequentialTable(), source->getSequentialTable());
  EXPECT_EQ(copy->getEdgeTable(), source->getEdgeTable());
  copy->inputCount = 1;
  // The sanitizer build catches a copy that frees what the source still reads.
  delete copy;
  // Only the combinational row lists input 0: the level row wants 1 and nothing changes that could
  // be an edge. The 1 therefore proves that this table is still readable after the copy is gone.
  EXPECT_EQ(evaluate(source, {O}, {O}, X), I);
  delete source;
}
