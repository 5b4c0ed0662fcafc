// Gate, net-level and driver resolution routines, chosen through the compile
// pass's tables: every gate type and net type over 0, 1, X and Z, drivers of
// every representation into nets of every representation, spans at the
// word edges.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/value_fixture.h"
#include "tree/declarations.h"
#include "tree/eval_routines.h"
#include "tree/logic_values.h"
#include "tree/module_items.h"

namespace {

// Fetches evaluation routines from the three lookup functions, runs them on small values in memory
// and compares the results, written as digits, with truth tables. Gate tests go through
// gateOutput; net tests build Value objects in a chosen representation, call the routine on their
// raw data and read the text back. In all value texts the rightmost digit is bit 0. The order 0,
// 1, x, z set here is the order of rows and columns in every truth table below, so it cannot
// change without rewriting them.
const char* const CODES = "01xz";

// The gate's output for the inputs, given as a text of digits in input order.
char gateOutput(int gateType, const std::string& inputs) {
  // All bytes are stored before any address is taken, because growing the vector could move them
  // and leave the pointers dangling.
  std::vector<unsigned char> bytes;
  for (char c : inputs) bytes.push_back(codeOf(c));
  std::vector<void*> pointers;
  for (unsigned char& b : bytes) pointers.push_back(&b);
  // 9 is no logic code, so a routine that writes nothing shows up as '?', while a gate type
  // without a routine gives '-'.
  unsigned char out = 9;
  VGateRoutine routine = gateRoutineFor(gateType);
  if (!routine) return '-';
  routine(&out, pointers.data(), static_cast<int>(pointers.size()));
  return out <= LOGIC_Z ? digitOf(out) : '?';
}

// Representations a net or a driver can have, with a width for each.
struct Shape {
  int type;
  int width;
};
// The widths keep the packed shape within one 32-bit word and take the byte shape past 32 bits.
const Shape SHAPES[] = {{VALUE_BIT, 1}, {VALUE_PACKED, 8}, {VALUE_BYTES, 40}};

// A value of the shape whose bits are the text's, cycled from bit 0 up.
std::string filled(const Shape& s, const std::string& pattern) {
  // Digits are put in front, so the pattern's first digit lands in bit 0: "z10x" at width 8 gives
  // "x01zx01z".
  std::string t;
  for (int i = 0; i < s.width; ++i) t = pattern[static_cast<std::size_t>(i) % pattern.size()] + t;
  return t;
}

// Positions count from the right end: in "10xz" position 0 is z and position 3 is 1. The position
// must be below the text's length.
char bitAt(const std::string& text, int position) { return text[text.size() - 1 - static_cast<std::size_t>(position)]; }

void setBitAt(std::string& text, int position, char c) {
  text[text.size() - 1 - static_cast<std::size_t>(position)] = c;
}

}  // namespace

TEST(GateRoutines, EveryGateTypeOverFourValues) {
  // Results for the first input 0, 1, x, z against the second 0, 1, x, z;
  // tri-state gates and switches take data first, control second.
  struct {
    // The digit for inputs a and b stands at index 4 * a + b. For GATE_BUFIF1 with data 1, control
    // 0 reads index 4, a z, and control 1 reads index 5, a 1.
    int gate;
    const char* table;
  } twoInputs[] = {
      {GATE_AND, "000001xx0xxx0xxx"},    {GATE_NAND, "111110xx1xxx1xxx"},   {GATE_OR, "01xx1111x1xxx1xx"},
      {GATE_NOR, "10xx0000x0xxx0xx"},    {GATE_XOR, "01xx10xxxxxxxxxx"},    {GATE_XNOR, "10xx01xxxxxxxxxx"},
      {GATE_BUFIF0, "0zxx1zxxxzxxxzxx"}, {GATE_BUFIF1, "z0xxz1xxzxxxzxxx"}, {GATE_NOTIF0, "1zxx0zxxxzxxxzxx"},
      {GATE_NOTIF1, "z1xxz0xxzxxxzxxx"}, {GATE_NMOS, "z0xxz1xxzxxxzzzz"},   {GATE_RNMOS, "z0xxz1xxzxxxzzzz"},
      {GATE_PMOS, "0zxx1zxxxzxxzzzz"},   {GATE_RPMOS, "0zxx1zxxxzxxzzzz"},  {GATE_PULLDOWN, "0000000000000000"},
      {GATE_PULLUP, "1111111111111111"},
  };
  for (const auto& c : twoInputs) {
    std::string got;
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b) got += gateOutput(c.gate, std::string{CODES[a], CODES[b]});
    EXPECT_EQ(got, c.table) << gateTypeName(c.gate);
  }
  // With a single input the folding gates act as a buffer or an inverter: AND passes the value on
  // and NOR inverts it, with z read as x in both.
  struct {
    int gate;
    const char* table;
  } oneInput[] = {{GATE_BUF, "01xx"}, {GATE_NOT, "10xx"}, {GATE_AND, "01xx"}, {GATE_NOR, "10xx"}};
  for (const auto& c : oneInput) {
    std::string got;
    for (int a = 0; a < 4; ++a) got += gateOutput(c.gate, std::string(1, CODES[a]));
    EXPECT_EQ(got, c.table) << gateTypeName(c.gate);
  }
  // cmos: data, n-control, p-control.
  const char* cmos = "0zxx00000xxx0xxx1zxx11111xxx1xxxxzxxxxxxxxxxxxxxzzzzzzzzzzzzzzzz";
  // Here the index is 16 * d + 4 * n + p. Data 1 with n-control 0 and p-control 1 reads index 17,
  // a z, since neither half conducts.
  for (int gate : {GATE_CMOS, GATE_RCMOS}) {
    std::string got;
    for (int d = 0; d < 4; ++d)
      for (int n = 0; n < 4; ++n)
        for (int p = 0; p < 4; ++p) got += gateOutput(gate, std::string{CODES[d], CODES[n], CODES[p]});
    EXPECT_EQ(got, cmos) << gateTypeName(gate);
  }
  // Bidirectional switches and unknown types have no routine, so a caller must check the result
  // for null before using it.
  for (int gate : std::vector<int>{GATE_TRAN, GATE_RTRAN, GATE_TRANIF0, GATE_RTRANIF0, GATE_TRANIF1, GATE_RTRANIF1,
                                   GATE_UNKNOWN, -1})
    EXPECT_EQ(gateRoutineFor(gate), nullptr) << gate;
}

TEST(GateRoutines, FoldsAndMissingInputs) {
  // With no inputs a fold returns its starting value, 1 for AND and 0 for OR and XOR, inverted for
  // NAND. XNOR of 1101 folds to 1 and inverts to 0. A tri-state gate or switch lacking a control
  // gives x.
  struct {
    int gate;
    const char* inputs;
    char expected;
  } cases[] = {
      {GATE_AND, "", '1'},     {GATE_OR, "", '0'},       {GATE_XOR, "", '0'},      {GATE_NAND, "", '0'},
      {GATE_AND, "1z", 'x'},   {GATE_AND, "0x", '0'},    {GATE_NAND, "11", '0'},   {GATE_AND, "1x10", '0'},
      {GATE_OR, "0z0x1", '1'}, {GATE_XOR, "111", '1'},   {GATE_XNOR, "1101", '0'}, {GATE_NOR, "000", '1'},
      {GATE_XOR, "10z", 'x'},  {GATE_BUFIF1, "1", 'x'},  {GATE_BUFIF0, "0", 'x'},  {GATE_NMOS, "1", 'x'},
      {GATE_CMOS, "101", 'z'}, {GATE_CMOS, "10", 'x'},   {GATE_BUF, "", 'x'},      {GATE_NOT, "", 'x'},
      {GATE_PULLUP, "", '1'},  {GATE_PULLDOWN, "", '0'},
  };
  for (const auto& c : cases) EXPECT_EQ(gateOutput(c.gate, c.inputs), c.expected) << gateTypeName(c.gate) << c.inputs;

  // An input without a value floats; no output, nothing written.
  unsigned char one = LOGIC_1, out = 9;
  // The null pointer counts as z, and 1 AND z is x.
  void* inputs[2] = {&one, nullptr};
  evalAndGate(&out, inputs, 2);
  EXPECT_EQ(out, LOGIC_X);
  inputs[0] = nullptr;
  inputs[1] = &one;
  // With null data and the control on, the two kinds differ: the switch passes the z through,
  // while the buffer turns it into x.
  evalNmosGate(&out, inputs, 2);
  EXPECT_EQ(out, LOGIC_Z);
  evalBufif1Gate(&out, inputs, 2);
  EXPECT_EQ(out, LOGIC_X);
  // These calls have nothing to compare; they pass by returning without touching the null output.
  evalAndGate(nullptr, inputs, 2);
  evalPullupGate(nullptr, nullptr, 0);
}

TEST(NetRoutines, NetLevelRoutinesByNetTypeAndRepresentation) {
  // resolved is what the drivers produced and before is the net's previous value. A trireg bit at
  // z keeps its old value: "zz01xz" over "10xz11" gives "1001x1". For tri0 and tri1 a z becomes 0
  // or 1 whatever the net held before.
  struct {
    int netType, type;
    std::string resolved, before, expected;
  } cases[] = {
      {NET_TRIREG, VALUE_BIT, "z", "1", "1"},
      {NET_TRIREG, VALUE_BIT, "0", "1", "0"},
      {NET_TRIREG, VALUE_PACKED, "zz01xz", "10xz11", "1001x1"},
      {NET_TRIREG, VALUE_PACKED, repeated('z', 32), "x" + repeated('1', 31), "x" + repeated('1', 31)},
      {NET_TRIREG, VALUE_BYTES, "zz01xz" + repeated('z', 59), "10xz11" + repeated('0', 59),
       "1001x1" + repeated('0', 59)},
      {NET_TRI0, VALUE_BIT, "z", "1", "0"},
      {NET_TRI0, VALUE_BIT, "x", "1", "x"},
      {NET_TRI0, VALUE_PACKED, "01xz", "1111", "01x0"},
      {NET_TRI0, VALUE_PACKED, repeated('z', 31), "", repeated('0', 31)},
      {NET_TRI0, VALUE_BYTES, "01xz" + repeated('z', 29), "", "01x0" + repeated('0', 29)},
      {NET_TRI1, VALUE_BIT, "z", "0", "1"},
      {NET_TRI1, VALUE_PACKED, "01xz", "0000", "01x1"},
      {NET_TRI1, VALUE_PACKED, repeated('z', 32), "", repeated('1', 32)},
      {NET_TRI1, VALUE_BYTES, "z01xz" + repeated('x', 60), "", "101x1" + repeated('x', 60)},
  };
  for (const auto& c : cases) {
    const int w = static_cast<int>(c.resolved.size());
    Value next(c.type, c.resolved), before(c.type, c.before.empty() ? repeated('0', w) : c.before);
    VNetRoutine routine = netLevelRoutineFor(c.netType, c.type);
    ASSERT_NE(routine, nullptr) << c.netType << " type " << c.type;
    // The routine works in place: next goes in holding the resolved value and comes out holding
    // the net's final level.
    routine(next.data(), before.data(), w);
    EXPECT_EQ(next.text(c.type, w), c.expected) << c.netType << " " << c.resolved;
    // Bits above the width must stay 0 in both words, which a pull that filled the whole word with
    // ones would break. Width 32 is left out because shifting a 32-bit word by 32 is undefined.
    if (c.type == VALUE_PACKED && w < 32) {
      EXPECT_EQ(next.words()[0] >> w, 0u) << c.resolved;
      EXPECT_EQ(next.words()[1] >> w, 0u) << c.resolved;
    }
  }
  // These net types need no step after resolution, so null is the expected answer here and not an
  // error.
  for (int type : {VALUE_BIT, VALUE_PACKED, VALUE_BYTES})
    for (int netType :
         std::vector<int>{NET_WIRE, NET_TRI, NET_WAND, NET_WOR, NET_TRIAND, NET_TRIOR, NET_SUPPLY0, NET_SUPPLY1, 0, 12})
      EXPECT_EQ(netLevelRoutineFor(netType, type), nullptr) << netType << " type " << type;
  for (int type : std::vector<int>{VALUE_NONE, VALUE_WORD, VALUE_REAL, VALUE_EVENT, 7})
    EXPECT_EQ(netLevelRoutineFor(NET_TRIREG, type), nullptr) << type;
  EXPECT_EQ(netLevelRoutineFor(NET_TRIREG, VALUE_PACKED), &holdChargePacked);
  EXPECT_EQ(netLevelRoutineFor(NET_TRI0, VALUE_BYTES), &pullZeroBytes);
  EXPECT_EQ(netLevelRoutineFor(NET_TRI1, VALUE_BIT), &pullOneBit);
}

// Every pair of net bit and driver bit, for every kind and every pair of
// representations: the bit at the driver's offset goes through the kind's
// table into the bit at the net's offset, and no other net bit changes.
TEST(NetRoutines, ResolutionOverFourValuesForEveryRepresentation) {
  // The trireg, tri0 and tri1 nets resolve by the wire table; what sets them apart happens
  // afterwards in their net-level routines.
  struct {
    std::vector<int> netTypes;
    const char* table;  // net bit 0, 1, x, z against driver bit 0, 1, x, z
  } kinds[] = {
      {{NET_WIRE, NET_TRI, NET_TRIREG, NET_TRI1, NET_TRI0}, "0xx0x1x1xxxx01xz"},
      {{NET_WAND, NET_TRIAND}, "000001x10xxx01xz"},
      {{NET_WOR, NET_TRIOR}, "01x01111x1xx01xz"},
  };
  for (const auto& kind : kinds)
    for (int netType : kind.netTypes)
      for (const Shape& net : SHAPES)
        for (const Shape& driver : SHAPES) {
          VResolveRoutine routine = resolveRoutineFor(netType, net.type, driver.type);
          ASSERT_NE(routine, nullptr) << netType << " " << net.type << " from " << driver.type;
          // The net and driver offsets differ on purpose, 5 against 6 for packed values and 37
          // against 38 for bytes, so a routine that mixed them up would hit the wrong bit. The
          // byte offsets also lie past the first 32 bits.
          const int ns = net.type == VALUE_BIT ? 0 : net.width - 3;
          const int ds = driver.type == VALUE_BIT ? 0 : driver.width - 2;
          std::string got;
          for (int r = 0; r < 4; ++r)
            for (int d = 0; d < 4; ++d) {
              // The neighbouring bits hold a mix of all four values, so a stray write is likely to
              // change one of them.
              std::string netText = filled(net, "01xz1"), driverText = filled(driver, "z10x");
              setBitAt(netText, ns, CODES[r]);
              setBitAt(driverText, ds, CODES[d]);
              Value netValue(net.type, netText), driverValue(driver.type, driverText);
              routine(netValue.data(), driverValue.data(), 1, ns, ds);
              const std::string after = netValue.text(net.type, net.width);
              got += bitAt(after, ns);
              // The resolved bit is copied into the expected text first, so the comparison below
              // covers only the other bits; the bit itself is judged through got.
              setBitAt(netText, ns, bitAt(after, ns));
              EXPECT_EQ(after, netText) << "other bits, net type " << netType;
            }
          EXPECT_EQ(got, kind.table) << "net type " << netType << " net " << net.type << " from " << driver.type;
        }
}

TEST(NetRoutines, ResolutionOverSpans) {
  struct {
    int netType, netRep;
    std::string net;
    int driverType;
    std::string driver;
    // count bits are resolved from driver bit ds upward into net bit ns upward. For the wire
    // "0000000" with driver "1z1", count 3, ns 2 and ds 0, bits 2 and 4 meet a 1 and become x
    // while bit 3 meets z and stays 0, giving "00x0x00". When either side is one bit wide, a count
    // of 4 still moves a single bit.
    int count, ns, ds;
    std::string expected;
  } cases[] = {
      // A one-bit net takes driver bit ds; a one-bit driver goes to net bit ns.
      {NET_WIRE, VALUE_BIT, "z", VALUE_PACKED, "1000", 4, 0, 3, "1"},
      {NET_WIRE, VALUE_BIT, "z", VALUE_BYTES, "x" + repeated('0', 64), 1, 0, 64, "x"},
      {NET_WOR, VALUE_PACKED, "zzzz", VALUE_BIT, "1", 4, 2, 0, "z1zz"},
      {NET_WAND, VALUE_BYTES, repeated('z', 33), VALUE_BIT, "0", 1, 32, 0, "0" + repeated('z', 32)},
      // Every bit of the span, not only the last one.
      {NET_WAND, VALUE_PACKED, "zzzzzzzz", VALUE_BYTES, "10xz01xz", 8, 0, 0, "10xz01xz"},
      {NET_WAND, VALUE_PACKED, "11110000", VALUE_BYTES, "10xz01xz", 8, 0, 0, "10x10000"},
      // Driver bits 4 to 4 + n - 1 into net bits 0 to n - 1.
      {NET_WIRE, VALUE_PACKED, "zzzzzz", VALUE_PACKED, "10x1zzzz", 4, 0, 4, "zz10x1"},
      {NET_WIRE, VALUE_BYTES, "zzzzzz", VALUE_BYTES, "10x1zzzz", 4, 0, 4, "zz10x1"},
      {NET_WIRE, VALUE_PACKED, "0000000", VALUE_PACKED, "1z1", 3, 2, 0, "00x0x00"},
      // Whole words and the word edges.
      {NET_WIRE, VALUE_PACKED, repeated('z', 32), VALUE_PACKED, "x" + repeated('1', 30) + "0", 32, 0, 0,
       "x" + repeated('1', 30) + "0"},
      {NET_WOR, VALUE_PACKED, "0" + repeated('z', 31), VALUE_PACKED, "1" + repeated('z', 31), 1, 31, 31,
       "1" + repeated('z', 31)},
      {NET_WIRE, VALUE_PACKED, repeated('z', 31), VALUE_BYTES, "01" + repeated('1', 63), 31, 0, 34,
       "0" + repeated('1', 30)},
      {NET_WIRE, VALUE_BYTES, repeated('z', 65), VALUE_PACKED, "x1" + repeated('0', 29), 31, 34, 0,
       "x1" + repeated('0', 29) + repeated('z', 34)},
      {NET_WAND, VALUE_BYTES, repeated('1', 65), VALUE_BYTES, "0" + repeated('z', 63) + "x", 65, 0, 0,
       "0" + repeated('1', 63) + "x"},
  };
  for (const auto& c : cases) {
    const int w = static_cast<int>(c.net.size());
    Value net(c.netRep, c.net), driver(c.driverType, c.driver);
    VResolveRoutine routine = resolveRoutineFor(c.netType, c.netRep, c.driverType);
    ASSERT_NE(routine, nullptr);
    routine(net.data(), driver.data(), c.count, c.ns, c.ds);
    EXPECT_EQ(net.text(c.netRep, w), c.expected) << c.net << " from " << c.driver << " at " << c.ds;
    // A span must not leave bits set above the net's width; as before, the shift is valid only
    // below 32.
    if (c.netRep == VALUE_PACKED && w < 32) {
      EXPECT_EQ(net.words()[0] >> w, 0u) << c.net;
      EXPECT_EQ(net.words()[1] >> w, 0u) << c.net;
    }
  }
}

// Drivers in turn into a net that starts at Z.
TEST(NetRoutines, SeveralDrivers) {
  struct {
    int netType;
    const char* drivers;
    char expected;
  } cases[] = {
      {NET_WIRE, "10", 'x'},  {NET_WIRE, "1z", '1'},   {NET_WIRE, "zz", 'z'}, {NET_TRI, "0z0", '0'},
      {NET_WAND, "0x", '0'},  {NET_WAND, "1z1", '1'},  {NET_WOR, "1x", '1'},  {NET_WOR, "0x", 'x'},
      {NET_TRIOR, "z0", '0'}, {NET_TRIAND, "x1", 'x'},
  };
  for (const auto& c : cases)
    for (const Shape& net : SHAPES) {
      // Starting at z is neutral: every kind's table lets the first driver through unchanged.
      Value value(net.type, repeated('z', net.width));
      VResolveRoutine routine = resolveRoutineFor(c.netType, net.type, VALUE_BIT);
      // Each digit is one driver, resolved into the result of those before it. On a wire "10" goes
      // from z to 1 and then to x; on a wand "0x" stays 0 because 0 wins over x.
      for (const char* d = c.drivers; *d; ++d) {
        const unsigned char code = codeOf(*d);
        routine(value.data(), &code, 1, 0, 0);
      }
      // Only bit 0 is driven, so it is the only bit looked at in the wider nets.
      EXPECT_EQ(bitAt(value.text(net.type, net.width), 0), c.expected) << c.netType << " " << c.drivers;
    }
}

TEST(NetRoutines, ResolutionTableIsIndexedOnlyByNetRepresentations) {
  for (int netType : std::vector<int>{NET_SUPPLY0, NET_SUPPLY1, 0, 12, -1})
    EXPECT_EQ(resolveRoutineFor(netType, VALUE_BIT, VALUE_BIT), nullptr) << netType;
  // None of these is a representation a net can have. Values such as 7 and -5 must give null on
  // either side of the lookup and not be used as an index.
  for (int other : std::vector<int>{VALUE_NONE, VALUE_WORD, VALUE_REAL, VALUE_EVENT, 7, -5}) {
    EXPECT_EQ(resolveRoutineFor(NET_WIRE, VALUE_PACKED, other), nullptr) << other;
    EXPECT_EQ(resolveRoutineFor(NET_WOR, other, VALUE_PACKED), nullptr) << other;
  }
  // The address checks tie each choice to a named routine, net representation first and driver
  // second. They also show the sharing: triand uses the wand routines and tri0 the wire ones.
  EXPECT_EQ(resolveRoutineFor(NET_WOR, VALUE_PACKED, VALUE_BYTES), &resolveWorPackedFromBytes);
  EXPECT_EQ(resolveRoutineFor(NET_TRIAND, VALUE_BIT, VALUE_BIT), &resolveWandBitFromBit);
  EXPECT_EQ(resolveRoutineFor(NET_TRI0, VALUE_BYTES, VALUE_PACKED), &resolveWireBytesFromPacked);
}
