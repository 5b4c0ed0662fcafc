// The design arena, the value pools, storage sizes and initial values, type
// combining, conversions, the delay scale factor and the side tables.

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/unit/tree_fixture.h"
#include "tree/arena.h"
#include "tree/pointer_map.h"
#include "tree/time_scale.h"

namespace {

// Fills the current block so that the next request starts a new one.
void exhaustBlock() {
  // After this, offset equals ARENA_BLOCK_SIZE, so no further bytes fit. The second request is
  // made when the first did not leave the block full. ASSERT_EQ in a helper ends only the helper,
  // so a calling test carries on after a failure here.
  arenaAlloc(ARENA_BLOCK_SIZE);
  if (arenaState().offset != ARENA_BLOCK_SIZE) arenaAlloc(ARENA_BLOCK_SIZE);
  ASSERT_EQ(arenaState().offset, ARENA_BLOCK_SIZE);
}

}  // namespace

TEST(TreeArena, SequencesAndAlignment) {
  exhaustBlock();
  // Each start follows from the previous end. The 8-byte request finds offset 12 and moves to 16;
  // the 6-byte one finds 25 and moves to 28, a multiple of four; the 16-byte one finds 36 and
  // moves to 40. Requests of 3, 1 and 2 bytes land right where the last one ended, and size 0
  // takes no space.
  struct {
    std::size_t size;
    uint32_t start;  // offset in the block where the request lands
    bool newBlock;
  } cases[] = {
      {5, 0, true},  {3, 5, false}, {4, 8, false},  {8, 16, false}, {1, 24, false},
      {6, 28, false}, {2, 34, false}, {16, 40, false}, {0, 56, false},
  };
  const char* block = nullptr;
  for (const auto& c : cases) {
    const uint32_t before = arenaTotal;
    char* p = static_cast<char*>(arenaAlloc(c.size));
    VArenaState s = arenaState();
    if (c.newBlock) {
      EXPECT_NE(s.block, block);
      block = s.block;
    }
    EXPECT_EQ(s.block, block) << c.size;
    EXPECT_EQ(p, s.block + c.start) << c.size;
    EXPECT_EQ(s.offset, c.start + c.size);
    EXPECT_EQ(s.capacity, ARENA_BLOCK_SIZE);
    // The total grows by the bytes asked for and leaves out alignment padding: the 8-byte request
    // moves the offset from 12 to 24 but counts as 8.
    EXPECT_EQ(arenaTotal - before, c.size);
  }
}

TEST(TreeArena, LargeRequestComesFromHeapAndIsCounted) {
  // A small request first makes sure there is a current block whose base and offset can be
  // compared after the oversized one.
  arenaAlloc(8);
  const VArenaState before = arenaState();
  const uint32_t total = arenaTotal;
  char* big = static_cast<char*>(arenaAlloc(1000001));
  const VArenaState after = arenaState();
  EXPECT_EQ(after.block, before.block);
  EXPECT_EQ(after.offset, before.offset);
  EXPECT_EQ(arenaTotal - total, 1000001u);
  big[1000000] = 1;  // the whole request is usable
}

TEST(TreeArena, RequestThatDoesNotFitStartsNewBlock) {
  // With the old block full, the 999990-byte request has to open a block of its own, and the 16
  // bytes that follow no longer fit in what is left of it.
  exhaustBlock();
  arenaAlloc(999990);
  const char* first = arenaState().block;
  void* p = arenaAlloc(16);
  EXPECT_NE(arenaState().block, first);
  EXPECT_EQ(p, arenaState().block);
  EXPECT_EQ(arenaState().offset, 16u);
  // A whole-block request fits only into an untouched block.
  void* whole = arenaAlloc(ARENA_BLOCK_SIZE);
  EXPECT_EQ(whole, arenaState().block);
  EXPECT_EQ(arenaState().offset, ARENA_BLOCK_SIZE);
}

TEST(TreeArena, DesignObjectsComeFromTheArena) {
  // The one-byte request can leave the offset off an eight-byte boundary, so the alignment check
  // below depends on the allocator rounding up.
  arenaAlloc(1);
  const uint32_t before = arenaTotal;
  VDecimalNumber* n = new VDecimalNumber(3);
  EXPECT_EQ(arenaTotal - before, sizeof(VDecimalNumber));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(n) % 8, 0u);
  // The state is read after the allocation because creating the object may itself have opened a
  // new block.
  const VArenaState s = arenaState();
  EXPECT_GE(reinterpret_cast<const char*>(n), s.block);
  EXPECT_LT(reinterpret_cast<const char*>(n), s.block + s.capacity);
}

TEST(TreeArena, ValuePoolsCarveInTheirUnits) {
  // Byte requests are packed without padding, so ten bytes asked for after three start exactly at
  // a + 3. If a block ended between the two, asking again places both in the new block.
  unsigned char* a = static_cast<unsigned char*>(allocValueBytes(3));
  unsigned char* b = static_cast<unsigned char*>(allocValueBytes(10));
  if (b != a + 3) {  // the first request may have ended a block
    a = static_cast<unsigned char*>(allocValueBytes(3));
    b = static_cast<unsigned char*>(allocValueBytes(10));
  }
  EXPECT_EQ(b, a + 3);
  unsigned char* big = static_cast<unsigned char*>(allocValueBytes(10001));
  unsigned char* c = static_cast<unsigned char*>(allocValueBytes(1));
  EXPECT_EQ(c, b + 10);  // the large request left the block alone
  big[10000] = 0;
  // Counts here are in 32-bit words, not bytes: two words move the next result by two uint32_t
  // elements. A pair is two such words, so in the pair checks further down one pair also moves the
  // pointer by two.
  uint32_t* w1 = allocValueWords(2);
  uint32_t* w2 = allocValueWords(1);
  if (w2 != w1 + 2) {
    w1 = allocValueWords(2);
    w2 = allocValueWords(1);
  }
  EXPECT_EQ(w2, w1 + 2);
  uint32_t* p1 = allocValuePairs(1);
  uint32_t* p2 = allocValuePairs(1);
  if (p2 != p1 + 2) {
    p1 = allocValuePairs(1);
    p2 = allocValuePairs(1);
  }
  EXPECT_EQ(p2, p1 + 2);
}

TEST(TreeValueStorage, SizesByType) {
  // Byte vectors take one byte per bit, packed values up to 32 bits take two 32-bit words, a word
  // takes 4 whatever its width, and reals take 8 per unit of width. Widths of zero or less and the
  // unlisted type 7 give 0. A real of width 1 << 29 would need 4294967296 bytes, so the result is
  // held at the largest int.
  struct {
    int type;
    int width;
    int bytes;
  } cases[] = {
      {VALUE_NONE, 7, 7},  {VALUE_WORD, 20, 4}, {VALUE_BIT, 1, 1},   {VALUE_PACKED, 17, 8},
      {VALUE_BYTES, 40, 40}, {VALUE_REAL, 64, 512}, {VALUE_EVENT, 1, 1}, {7, 5, 0},
      {VALUE_PACKED, 0, 0}, {VALUE_WORD, -4, 0},  {VALUE_REAL, 1 << 29, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(valueStorageSize(c.type, c.width), c.bytes) << c.type << "/" << c.width;
}

TEST(TreeValueStorage, CombineValueTypes) {
  // The larger code wins, except that 1 and 2 combine to 3 in either order.
  struct {
    int a, b, expected;
  } cases[] = {{2, 1, 3}, {1, 2, 3}, {3, 4, 4}, {0, 0, 0}, {1, 1, 1}, {5, 2, 5}, {0, 2, 2}, {4, 1, 4}};
  for (const auto& c : cases) EXPECT_EQ(combineValueTypes(c.a, c.b), c.expected) << c.a << "," << c.b;
}

TEST(TreeValueStorage, LowBitMaskStaysInsideItsTable) {
  // Widths 1 to 31 give that many low ones, and 32 or more gives all ones. Zero and negative
  // widths share one entry that has just the top bit set, so a caller must not expect 0 for an
  // empty width.
  struct {
    int width;
    uint32_t mask;
  } cases[] = {{0, 0x80000000u}, {1, 1}, {2, 3}, {8, 0xFF}, {31, 0x7FFFFFFFu},
               {32, 0xFFFFFFFFu}, {33, 0xFFFFFFFFu}, {10000, 0xFFFFFFFFu}, {-5, 0x80000000u}};
  for (const auto& c : cases) EXPECT_EQ(lowBitMask(c.width), c.mask) << c.width;
}

TEST(TreeValueStorage, AllocatedStorageStartsUnknown) {
  // A packed element is a value word followed by a word of unknown bits. X is value 0 with unknown
  // 1, hence 0 and 0xFF for eight bits. Checking 256 elements shows that the whole array is
  // filled, not just its first element.
  uint32_t* pairs = static_cast<uint32_t*>(allocValueStorage(VALUE_PACKED, 8, 8, 256));
  ASSERT_NE(pairs, nullptr);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(pairs[2 * i], 0u);
    EXPECT_EQ(pairs[2 * i + 1], 0xFFu);
  }
  uint32_t* words = static_cast<uint32_t*>(allocValueStorage(VALUE_WORD, 32, 4, 3));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(words[i], 0u);
  unsigned char* bits = static_cast<unsigned char*>(allocValueStorage(VALUE_BIT, 1, 1, 4));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bits[i], LOGIC_X);
  unsigned char* bytes = static_cast<unsigned char*>(allocValueStorage(VALUE_BYTES, 5, 5, 2));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bytes[i], LOGIC_X);
  double* reals = static_cast<double*>(allocValueStorage(VALUE_REAL, 1, 8, 2));
  EXPECT_EQ(reals[0], 0.0);
  EXPECT_EQ(reals[1], 0.0);

  // Null comes back when the size, count or width is not positive, or when the type has no
  // storage. VALUE_NONE and VALUE_EVENT are among the latter even though valueStorageSize gives
  // them a non-zero size.
  struct {
    int type, width, size, count;
  } none[] = {
      {VALUE_BIT, 1, 0, 1},    {VALUE_WORD, 32, 4, 0},  {VALUE_PACKED, 0, 8, 1}, {VALUE_BYTES, 0, 0, 1},
      {VALUE_BYTES, -3, 0, 1}, {VALUE_PACKED, -1, 8, 1}, {VALUE_NONE, 4, 4, 1},  {VALUE_EVENT, 1, 1, 1},
      {7, 4, 4, 1},            {VALUE_REAL, 1, 8, 0},
  };
  for (const auto& c : none)
    EXPECT_EQ(allocValueStorage(c.type, c.width, c.size, c.count), nullptr) << c.type << "/" << c.width;
}

TEST(TreeValueStorage, FillConstantValue) {
  struct {
    int netType;
    uint32_t value, unknown;
  } packed[] = {{11, 15, 0}, {10, 0, 0}, {1, 15, 15}, {9, 15, 15}};
  for (const auto& c : packed) {
    // Both words are seeded with 7 so that a word left unwritten shows up. At width 4, net type 11
    // gives 15/0, and types 1 and 9 give 15/15, which is Z in every bit.
    uint32_t pair[2] = {7, 7};
    fillConstantValue(pair, c.netType, VALUE_PACKED, 4);
    EXPECT_EQ(pair[0], c.value) << c.netType;
    EXPECT_EQ(pair[1], c.unknown) << c.netType;
  }
  struct {
    int netType;
    unsigned char code;
  } bytes[] = {{10, 0}, {11, 1}, {4, 3}, {0, 9}, {12, 9}};
  for (const auto& c : bytes) {
    // The seed 9 is not a logic code, so reading it back for net types 0 and 12 shows that they
    // write nothing.
    unsigned char bit = 9;
    fillConstantValue(&bit, c.netType, VALUE_BIT, 1);
    EXPECT_EQ(bit, c.code) << c.netType;
    unsigned char vec[4] = {9, 9, 9, 9};
    fillConstantValue(vec, c.netType, VALUE_BYTES, 3);
    EXPECT_EQ(vec[0], c.code);
    EXPECT_EQ(vec[2], c.code);
    EXPECT_EQ(vec[3], 9);  // nothing beyond the width
  }
  // Word buffers are left alone, a null buffer is accepted, and a width of 0 writes nothing.
  uint32_t word = 5;
  fillConstantValue(&word, 11, VALUE_WORD, 32);
  EXPECT_EQ(word, 5u);
  fillConstantValue(nullptr, 11, VALUE_BIT, 1);
  unsigned char none[1] = {9};
  fillConstantValue(none, 1, VALUE_BYTES, 0);
  EXPECT_EQ(none[0], 9);
}

TEST(TreeValueStorage, ConvertExpr) {
  TestExpr* e = static_cast<TestExpr*>(typed(new TestExpr("a"), VALUE_BIT, 1));
  e->nodeInfo->file = "c.v";
  e->nodeInfo->line = 8;
  const uint32_t before = arenaTotal;
  // When type and width already match, the expression itself comes back and the arena is not
  // touched. Otherwise a conversion node wraps it, with a nodeInfo of its own that carries the
  // same file and line.
  EXPECT_EQ(convertExpr(e, VALUE_BIT, 1), e);
  EXPECT_EQ(arenaTotal, before);
  VDesignObject* c = convertExpr(e, VALUE_PACKED, 4);
  ASSERT_NE(c, e);
  EXPECT_EQ(c->kind(), KIND_CONVERSION);
  EXPECT_EQ(c->getExpr(), e);
  EXPECT_EQ(c->getType(), VALUE_PACKED);
  EXPECT_EQ(c->getWidth(), 4);
  EXPECT_EQ(c->getSize(), 8);
  EXPECT_STREQ(c->fileName(), "c.v");
  EXPECT_EQ(c->line(), 8);
  EXPECT_NE(c->nodeInfo, e->nodeInfo);

  VObjectList list(0);
  list.append(e);
  list.append(typed(new TestExpr("b"), VALUE_WORD, 32));
  list.convertAll(VALUE_WORD, 0);  // width 0: each keeps its own
  EXPECT_EQ(list.items[0]->kind(), KIND_CONVERSION);
  EXPECT_EQ(list.items[0]->getWidth(), 1);
  EXPECT_EQ(list.items[1]->kind(), KIND_UNSET);
}

TEST(TreeTimeScale, FactorInSixtyFourBits) {
  // The factor is ten to the power precision - unit: 12 and 9 give 1000, 15 and -1 give 10^16. A
  // negative exponent gives 1, and 10^35 from 15 and -20 is held at the int64_t maximum.
  struct {
    int precision, unit;
    int64_t factor;
  } cases[] = {
      {12, 9, 1000},
      {9, 9, 1},
      {15, 0, 1000000000000000LL},
      {15, -1, 10000000000000000LL},  // no timescale
      {0, -1, 10},
      {18, 0, 1000000000000000000LL},
      {15, -20, std::numeric_limits<int64_t>::max()},
      {9, 12, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(timeScaleFactor(c.precision, c.unit), c.factor) << c.precision << "-" << c.unit;
}

TEST(TreeTimeScale, ScaledDelays) {
  // The value is multiplied by the factor and then rounded: 2.5 with factor 1 gives 3, and 0.0004
  // with factor 1000 is 0.4 and gives 0. Results outside 32 bits stop at the nearest limit, and
  // NaN gives 0.
  struct {
    double value;
    int precision, unit;
    int32_t ticks;
  } cases[] = {
      {2.5, 12, 9, 2500},  {2.5, 9, 9, 3},         {1.5, 12, 9, 1500},
      {0.0004, 12, 9, 0},  {1e6, 15, 0, INT32_MAX}, {-1e30, 12, 0, INT32_MIN},
      {5, 15, -1, INT32_MAX}, {std::nan(""), 9, 9, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scaleDelay(c.value, c.precision, c.unit), c.ticks) << c.value << " " << c.precision << "-" << c.unit;
}

TEST(TreeArena, PointerMapKeepsEveryEntryReachable) {
  // Enough keys to grow the table several times and to share home slots;
  // erasing from the middle of probe runs must leave the rest findable.
  static int keys[5000];
  static int values[5000];
  VPointerMap<int, int> map;
  EXPECT_EQ(map.find(&keys[0]), nullptr);
  map.erase(&keys[0]);  // absent, from an empty table
  for (int i = 0; i < 5000; ++i) map.set(&keys[i], &values[i]);
  map.set(&keys[7], &values[8]);  // rebinding keeps the count
  EXPECT_EQ(map.size(), 5000u);
  EXPECT_EQ(map.find(&keys[7]), &values[8]);
  for (int i = 0; i < 5000; i += 3) map.erase(&keys[i]);
  map.erase(&keys[0]);  // already gone
  for (int i = 0; i < 5000; ++i) {
    // Key 7 was rebound to values[8] above, so the general rule does not hold for it.
    if (i == 7) continue;
    EXPECT_EQ(map.find(&keys[i]), i % 3 == 0 ? nullptr : &values[i]) << i;
  }
  // The multiples of 3 below 5000 run from 0 to 4998, which makes 1667 erased keys. The second
  // erase of key 0 must not lower the count again.
  EXPECT_EQ(map.size(), 5000u - 1667u);
  map.set(nullptr, &values[0]);  // a null key is never bound
  EXPECT_EQ(map.size(), 5000u - 1667u);
}
