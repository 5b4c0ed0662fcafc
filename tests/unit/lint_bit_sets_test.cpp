// Bit sets, variable references and the list algebra: sizes at the edges
// (0, negative, 1, 32, 33, past max_var_width, near INT_MAX), the set
// operations, references made from expressions, and lists that own their
// elements.

#include <climits>
#include <cstdint>
#include <sstream>
#include <vector>

#include "lint/bit_sets.h"
#include "lint/lint_trace.h"
#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"
#include "tree/module_items.h"

// Tests bit sets, the Tessvar references built on them and the lists of such references, on
// declarations and expressions made by hand without parsing any source. A Tessvar pairs a variable
// with a set that has one position per bit or memory word, sized from the declaration and capped
// by theOptions->maxVarWidth, and its _all flag marks a reference to the whole variable or through
// an index that is not known. The list operations match elements by variable and then combine
// their sets. Sets are stored in 32-bit words, so many expected values follow from the rounded-up
// capacity and not from the size asked for.
class LintBitSetsTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    // Puts the options in their starting state. ReferencesFromExpressions sets no width of its own
    // and expects 313 words for a 20001-bit reg, so it relies on the cap of 10000 from here.
    applyArgs({});
  }
  void TearDown() override {
    // A global switch: left on, it would make the list operations of later tests print their
    // traces.
    debugSets = 0;
    TreeTest::TearDown();
  }
};

namespace {

// The bounds go in twice, as expressions and as evaluated values, because no evaluation step runs
// on these trees.
VRange* boundRange(int left, int right) {
  VRange* r = new VRange(new VDecimalNumber(left), new VDecimalNumber(right));
  r->setLeft(left);
  r->setRight(right);
  return r;
}

// Binds the name to its declaration by hand. A null declaration stands for a name that was not
// resolved.
VIdentifier* refTo(VDesignObject* declaration, const char* name) {
  VIdentifier* id = new VIdentifier(name);
  id->setObject(declaration);
  return id;
}

VBitSelect* bitOf(VDesignObject* declaration, const char* name, int index) {
  VBitSelect* s = new VBitSelect(refTo(declaration, name), new VDecimalNumber(index));
  // The evaluated index is what places the bit; the number node alone has not been evaluated.
  s->indexValue = index;
  return s;
}

// Leaves indexValue alone, which makes the index count as unknown: the reference then gets _all
// and no bits.
VBitSelect* variableBitOf(VDesignObject* declaration, const char* name, VDesignObject* indexVar) {
  return new VBitSelect(refTo(declaration, name), refTo(indexVar, "i"));
}

VPartSelect* partOf(VDesignObject* declaration, const char* name, int left, int right) {
  VPartSelect* s = new VPartSelect(refTo(declaration, name), boundRange(left, right));
  s->leftIndex = left;
  s->rightIndex = right;
  return s;
}

// The bits of a set, lowest first.
std::vector<int64_t> bitsOf(const TessBitSet& s) {
  std::vector<int64_t> out;
  // Runs to the capacity and not to the requested size, so spare positions in the last word are
  // listed as well.
  for (int64_t i = 0; i < s.capacity(); ++i)
    if (s.testBit(i)) out.push_back(i);
  return out;
}

// Bits the set cannot hold are dropped without notice, because setBit ignores them.
TessBitSet setOf(int64_t n, std::vector<int64_t> bits) {
  TessBitSet s(n);
  for (int64_t b : bits) s.setBit(b, 1);
  return s;
}

using Bits = std::vector<int64_t>;

}  // namespace

TEST_F(LintBitSetsTest, SetSizes) {
  const struct {
    int64_t n;
    // The size divided by 32 and rounded up, with nothing for zero or a negative size: 33 bits
    // take 2 words and have room for 64, and 10000 bits take 313.
    int words;
  } cases[] = {{0, 0}, {-1, 0}, {INT_MIN, 0}, {1, 1}, {31, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}, {10000, 313}};
  for (const auto& c : cases) {
    TessBitSet s(c.n);
    EXPECT_EQ(s.wordCount(), c.words) << c.n;
    EXPECT_EQ(s.capacity(), 32 * c.words) << c.n;
    EXPECT_TRUE(s.isEmpty()) << c.n;
  }
  std::ostringstream os;
  TessBitSet(33).print(os);
  // The printed size counts words, not bits.
  EXPECT_EQ(os.str(), "size=2");
}

TEST_F(LintBitSetsTest, DeclarationWidths) {
  VIntegerDecl& integer = *new VIntegerDecl("k");
  VTimeDecl& time = *new VTimeDecl("t");
  const struct {
    VDesignObject* declaration;
    int maxVarWidth;
    // A vector's width reaches up to its highest bit, so [7:4] counts 8 and bit 7 can be stored at
    // position 7 without an offset. A memory counts its words, not their bits: 0 to 255 gives 256.
    // Bounds near the limits of int must end at the cap and not wrap round. The cap itself is
    // applied as it stands, so a cap of -5 gives a scalar the width -5.
    int width;
  } cases[] = {
      {new VRegDecl("s"), 10000, 1},
      {new VRegDecl("s"), 0, 0},
      {new VRegDecl("s"), -5, -5},
      {new VNetDecl("w", NET_WIRE), 10000, 1},
      {new VRegDecl("r", boundRange(7, 4)), 10000, 8},
      {new VRegDecl("r", boundRange(0, 31)), 10000, 32},
      {new VRegDecl("r", boundRange(32, 0)), 10000, 33},
      {new VRegDecl("r", boundRange(0, -8)), 10000, 9},
      {new VNetDecl("w", NET_WIRE, boundRange(15000, 0)), 10000, 10000},
      {new VRegDecl("r", boundRange(INT_MAX, 0)), 10000, 10000},
      {new VRegDecl("r", boundRange(0, INT_MIN)), 10000, 10000},
      {new VRegDecl("r", boundRange(INT_MIN, INT_MAX)), 10000, 10000},
      {new VRegDecl("r", boundRange(7, 0)), 4, 4},
      {new VRangeFunctionDecl("f", nullptr, boundRange(3, 0)), 10000, 4},
      {&integer, 10000, 32},
      {&integer, 16, 16},
      {&time, 10000, 32},
      {new VRealDecl("x"), 10000, 32},
      {new VRegMemoryDecl("m", boundRange(0, 255), boundRange(7, 0)), 10000, 256},
      {new VRegMemoryDecl("m", boundRange(-300, 2), boundRange(7, 0)), 100, 100},
      {new VRegMemoryDecl("m"), 10000, 0},
      {nullptr, 10000, 0},
  };
  for (const auto& c : cases) {
    // Set for each row before the call, as the width is worked out against the cap of the moment.
    theOptions->maxVarWidth = c.maxVarWidth;
    EXPECT_EQ(declarationBitWidth(c.declaration), c.width)
        << (c.declaration && c.declaration->getName() ? c.declaration->getName() : "null") << " M=" << c.maxVarWidth;
  }
}

TEST_F(LintBitSetsTest, BitAndRangeChangesIgnoreWhatTheSetCannotHold) {
  // What counts is the capacity: an 8-bit set has a whole word, so bit 31 is stored and bit 32 is
  // not. A range may be given either way round, but if one end lies outside it is dropped whole,
  // not clipped: 0 to 64 in a 64-bit set changes nothing.
  const struct {
    int64_t size;
    int64_t a, b;  // a range when b >= -1000, else the single bit a
    Bits expected;
  } cases[] = {
      {8, 3, -2000, {3}},      {8, 31, -2000, {31}},
      {8, 32, -2000, {}},      {8, -1, -2000, {}},
      {8, INT_MAX, -2000, {}}, {8, INT_MIN, -2000, {}},
      {0, 0, -2000, {}},       {40, 2, 4, {2, 3, 4}},
      {40, 4, 2, {2, 3, 4}},   {70, 30, 33, {30, 31, 32, 33}},
      {70, 0, 0, {0}},         {64, 0, 63, {}},  // filled below
      {64, 0, 64, {}},         {64, -1, 3, {}},
      {64, 3, INT_MAX, {}},    {64, INT_MIN, INT_MAX, {}},
  };
  for (const auto& c : cases) {
    TessBitSet s(c.size);
    if (c.b < -1000)
      s.setBit(c.a, 1);
    else
      s.setBitRange(c.a, c.b, 1);
    Bits expected = c.expected;
    if (c.size == 64 && c.a == 0 && c.b == 63)
      for (int i = 0; i < 64; ++i) expected.push_back(i);
    EXPECT_EQ(bitsOf(s), expected) << c.size << " " << c.a << " " << c.b;
  }
  TessBitSet s(64);
  s.setBitRange(0, 63, 1);
  // Clearing takes the same path with a 0 and here crosses from the first word into the second.
  // Bits 0 to 9 and 41 to 63 survive it, and the next line takes bit 0.
  s.setBitRange(10, 40, 0);
  s.setBit(0, 0);
  EXPECT_FALSE(s.testBit(0));
  EXPECT_FALSE(s.testBit(25));
  EXPECT_TRUE(s.testBit(41));
  // Positions outside the set read as clear.
  EXPECT_FALSE(s.testBit(-1));
  EXPECT_FALSE(s.testBit(64));
  EXPECT_FALSE(s.testBit(INT_MAX));
}

TEST_F(LintBitSetsTest, AnyClearInRange) {
  // 70 bits take 3 words, so positions up to 95 exist, and 67 to 95 count as clear. A range that
  // leaves the set gives 0 like a fully set one, so 0 does not prove that the bits are set.
  TessBitSet s(70);
  s.setBitRange(5, 66, 1);
  const struct {
    int64_t a, b;
    int anyClear;
  } cases[] = {{5, 66, 0}, {66, 5, 0},  {4, 66, 1},  {5, 67, 1},  {31, 32, 0},
               {0, 0, 1},  {-1, 10, 0}, {10, 96, 0}, {96, 96, 0}, {INT_MIN, INT_MAX, 0},
               {67, 95, 1}};
  for (const auto& c : cases) EXPECT_EQ(s.anyClearInRange(c.a, c.b), c.anyClear) << c.a << " " << c.b;
  EXPECT_EQ(TessBitSet(0).anyClearInRange(0, 0), 0);
}

TEST_F(LintBitSetsTest, NextSetBitWalksTheSetBitsInOrder) {
  TessBitSet s(200);
  // The bits sit on both sides of the word borders at 32 and 64, at the very start and, with 150
  // and 191, after a word without any.
  for (int64_t bit : {0, 31, 32, 63, 64, 150, 191}) s.setBit(bit, 1);
  std::vector<int64_t> seen;
  // The usual loop over a set: each search starts one past the last hit, and -1 ends it.
  for (int64_t i = s.nextSetBit(0); i >= 0; i = s.nextSetBit(i + 1)) seen.push_back(i);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 31, 32, 63, 64, 150, 191}));
  // A negative start is taken as 0, and a start past the end finds nothing.
  EXPECT_EQ(s.nextSetBit(-5), 0);
  EXPECT_EQ(s.nextSetBit(65), 150);
  EXPECT_EQ(s.nextSetBit(192), -1);
  EXPECT_EQ(s.nextSetBit(INT64_MAX), -1);
  EXPECT_EQ(TessBitSet(0).nextSetBit(0), -1);
  EXPECT_EQ(TessBitSet(100).nextSetBit(0), -1);
}

TEST_F(LintBitSetsTest, SetAlgebra) {
  enum Op { AND, OR, AND_NOT };
  // The left set keeps its size, and positions missing from the right set read as clear. AND
  // therefore drops 40 when the right set has one word, and AND_NOT keeps it. An OR with a larger
  // set loses the bits that do not fit, and into an empty-sized set it adds nothing.
  const struct {
    Op op;
    int64_t aSize;
    Bits a;
    int64_t bSize;
    Bits b;
    Bits expected;
  } cases[] = {
      {AND, 8, {1, 2, 3}, 8, {2, 3, 4}, {2, 3}},
      {OR, 8, {1, 2, 3}, 8, {2, 3, 4}, {1, 2, 3, 4}},
      {AND_NOT, 8, {1, 2, 3}, 8, {2, 3, 4}, {1}},
      {AND, 64, {1, 40}, 8, {1, 2}, {1}},  // what the other cannot hold is not in it
      {OR, 64, {1, 40}, 8, {2}, {1, 2, 40}},
      {AND_NOT, 64, {1, 40}, 8, {1}, {40}},
      {AND, 8, {1, 2}, 64, {2, 40}, {2}},
      {OR, 8, {1}, 64, {2, 40}, {1, 2}},  // a set keeps its size
      {AND_NOT, 8, {1, 2}, 64, {2, 40}, {1}},
      {AND, 8, {1}, 0, {}, {}},
      {OR, 0, {}, 8, {1}, {}},
      {AND_NOT, 8, {1}, 0, {}, {1}},
      {OR, 33, {32}, 33, {0}, {0, 32}},
  };
  for (const auto& c : cases) {
    TessBitSet a = setOf(c.aSize, c.a);
    const TessBitSet b = setOf(c.bSize, c.b);
    if (c.op == AND) a.intersectWith(b);
    if (c.op == OR) a.unionWith(b);
    if (c.op == AND_NOT) a.subtract(b);
    EXPECT_EQ(bitsOf(a), c.expected) << c.op << " " << c.aSize << "/" << c.bSize;
    EXPECT_EQ(a.isEmpty() != 0, c.expected.empty());
  }
  TessBitSet a = setOf(40, {3, 35});
  a.clear();
  EXPECT_TRUE(a.isEmpty());
  // Clearing drops the bits but keeps the room for them.
  EXPECT_EQ(a.wordCount(), 2);
}

TEST_F(LintBitSetsTest, CopiesOwnTheirWords) {
  TessBitSet a = setOf(40, {3});
  TessBitSet b(a);
  TessBitSet c;
  c = a;
  // Changed after both copies were made; shared words would show bit 4 in b and c.
  a.setBit(4, 1);
  EXPECT_EQ(bitsOf(b), Bits{3});
  EXPECT_EQ(bitsOf(c), Bits{3});
  // Self-assignment must not lose the words it is about to copy.
  c = c;
  EXPECT_EQ(bitsOf(c), Bits{3});
}

// Sets of one word and of several are stored differently: copies and moves
// between the two forms keep each set's size and bits.
TEST_F(LintBitSetsTest, CopiesAndMovesBetweenSmallAndLargeSets) {
  const int64_t sizes[] = {0, 1, 32, 33, 100};
  for (int64_t from : sizes) {
    for (int64_t to : sizes) {
      // Uses the highest bit of the requested size, plus bit 0 for sets of several words, so the
      // first and last word both carry something: size 100 gives 0 and 99.
      const Bits bits = from > 32 ? Bits{0, from - 1} : from > 0 ? Bits{from - 1} : Bits{};
      const TessBitSet source = setOf(from, bits);
      // The target starts with bit 0 set, so a leftover from its old contents would be noticed.
      // For size 0 the bit is simply ignored.
      TessBitSet copied = setOf(to, {0});
      copied = source;
      EXPECT_EQ(copied.wordCount(), source.wordCount()) << from << "->" << to;
      EXPECT_EQ(bitsOf(copied), bits) << from << "->" << to;
      TessBitSet moved = setOf(to, {0});
      // Moves are made from a copy, which leaves the source for comparison.
      TessBitSet taken(source);
      moved = std::move(taken);
      EXPECT_EQ(bitsOf(moved), bits) << from << "->" << to;
      // A set that has been moved from holds no words.
      EXPECT_EQ(taken.wordCount(), 0);
      TessBitSet built(std::move(moved));
      EXPECT_EQ(bitsOf(built), bits) << from << "->" << to;
      EXPECT_EQ(built.capacity(), source.capacity());
      // A write to the last set in the chain must not reach the source.
      built.setBit(0, 1);
      EXPECT_EQ(bitsOf(source), bits);
    }
  }
}

TEST_F(LintBitSetsTest, AllOfADeclaration) {
  theOptions->maxVarWidth = 100;
  Bits zeroTo31;
  for (int i = 0; i < 32; ++i) zeroTo31.push_back(i);
  Bits zeroTo127;
  for (int i = 0; i < 128; ++i) zeroTo127.push_back(i);
  // A vector fills only its declared positions, whichever way its range runs, and negative ones
  // fall away: [3:-4] leaves 0 to 3. A scalar or an integer fills its whole word. With the cap at
  // 100 the wide reg gets 4 words, hence 0 to 127.
  const struct {
    VDesignObject* declaration;
    Bits expected;
  } cases[] = {
      {new VRegDecl("r", boundRange(7, 4)), {4, 5, 6, 7}},
      {new VNetDecl("w", NET_WIRE, boundRange(1, 3)), {1, 2, 3}},
      {new VRegDecl("s"), zeroTo31},
      {new VRegDecl("n", boundRange(3, -4)), {0, 1, 2, 3}},
      {new VIntegerDecl("k"), zeroTo31},
      // Wider than max_var_width: every position the set holds.
      {new VRegDecl("big", boundRange(20000, 0)), zeroTo127},
  };
  for (const auto& c : cases) {
    TessBitSet s(static_cast<int64_t>(declarationBitWidth(c.declaration)));
    s.setAllOf(c.declaration);
    EXPECT_EQ(bitsOf(s), c.expected) << c.declaration->getName();
  }
  // A set made for nothing stays empty.
  TessBitSet none(static_cast<VDesignObject*>(nullptr));
  none.setAllOf(nullptr);
  EXPECT_EQ(none.wordCount(), 0);
}

TEST_F(LintBitSetsTest, SetsSizedForReferences) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 4));
  VRegMemoryDecl& m = *new VRegMemoryDecl("m", boundRange(0, 63), boundRange(7, 0));
  VParameterDecl& p = *new VParameterDecl("p");
  // Selects are sized like the variable they select from, not by the bits they pick. A memory of
  // 64 words needs 2 set words, and an unresolved name, a number or an unsupported expression gets
  // none.
  const struct {
    VDesignObject* reference;
    int words;
  } cases[] = {
      {refTo(&r, "r"), 1},
      {bitOf(&r, "r", 5), 1},
      {partOf(&r, "r", 5, 4), 1},
      {&r, 1},
      {&m, 2},
      {refTo(&m, "m"), 2},
      {refTo(nullptr, "u"), 0},
      {refTo(&p, "p"), 1},
      {new VDecimalNumber(3), 0},
      {new TestExpr("x"), 0},
      {refTo(new VIntegerDecl("k"), "k"), 1},
      {new VIntegerDecl("k"), 0},  // a declaration given directly: nets, regs and memories only
  };
  for (const auto& c : cases) EXPECT_EQ(TessBitSet(c.reference).wordCount(), c.words);
}

TEST_F(LintBitSetsTest, ReferencesFromExpressions) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 4));
  VIntegerDecl& k = *new VIntegerDecl("k");
  VTimeDecl& t = *new VTimeDecl("t");
  VRegDecl& i = *new VRegDecl("i");
  VRegMemoryDecl& m = *new VRegMemoryDecl("m", boundRange(0, 15), boundRange(7, 0));
  VRegDecl& wide = *new VRegDecl("wide", boundRange(20000, 0));
  VRegDecl& marked = *new VRegDecl("marked", boundRange(7, 0));
  // A select of a variable whose node carries this mark sets no bits: marked[3:0] below has its
  // one word but stays empty.
  marked.nodeInfo->reported = 1;
  VMemorySelect* word3 = new VMemorySelect(refTo(&m, "m"), new VDecimalNumber(3));
  word3->indexValue = 3;
  // Without an evaluated index the word is unknown, so this stands for the memory as a whole with
  // no bits set.
  VMemorySelect* anyWord = new VMemorySelect(refTo(&m, "m"), refTo(&i, "i"));

  Bits zeroTo9999;
  for (int b = 0; b < 10000; ++b) zeroTo9999.push_back(b);
  for (int b = 10000; b < 10016; ++b) zeroTo9999.push_back(b);  // the rest of the last word
  // The all column is 1 for a full name and for a variable index, but only the full name sets
  // bits. A select that does not fit loses its bits and keeps the set's size: t[40] lies past the
  // 32 bits of a time, and wide[10020:9990] is dropped whole because 10020 is beyond the last
  // position, 10015.
  const struct {
    VDesignObject* expr;
    VDesignObject* var;
    int all;
    int words;
    Bits bits;
  } cases[] = {
      {refTo(&r, "r"), &r, 1, 1, {4, 5, 6, 7}},
      {bitOf(&r, "r", 5), &r, 0, 1, {5}},
      {variableBitOf(&r, "r", &i), &r, 1, 1, {}},
      {partOf(&r, "r", 6, 5), &r, 0, 1, {5, 6}},
      {partOf(&k, "k", 3, 0), &k, 0, 1, {0, 1, 2, 3}},
      {bitOf(&t, "t", 40), &t, 0, 1, {}},  // times count 32 bits
      {word3, &m, 0, 1, {3}},
      {anyWord, &m, 1, 1, {}},
      {partOf(&marked, "marked", 3, 0), &marked, 0, 1, {}},
      // Selects are capped at max_var_width as identifiers are.
      {bitOf(&wide, "wide", 9999), &wide, 0, 313, {9999}},
      {bitOf(&wide, "wide", 15000), &wide, 0, 313, {}},
      {partOf(&wide, "wide", 10020, 9990), &wide, 0, 313, {}},
      {refTo(&wide, "wide"), &wide, 1, 313, zeroTo9999},
      {bitOf(nullptr, "u", 1), nullptr, 0, 0, {}},
  };
  for (const auto& c : cases) {
    Tessvar v(c.expr);
    std::ostringstream text;
    c.expr->printOn(text);
    EXPECT_EQ(v._expr, c.expr) << text.str();
    EXPECT_EQ(v._var, c.var) << text.str();
    EXPECT_EQ(v._all, c.all) << text.str();
    EXPECT_EQ(v._bits.wordCount(), c.words) << text.str();
    EXPECT_EQ(bitsOf(v._bits), c.bits) << text.str();
  }

  // From a declaration: sized as its identifiers are.
  Tessvar whole(&wide);
  EXPECT_EQ(whole._expr, nullptr);
  EXPECT_EQ(whole._all, 1);
  EXPECT_EQ(bitsOf(whole._bits), zeroTo9999);

  Tessvar odd;
  // An expression that cannot be a reference is named on stdout and yields an empty set, with no
  // failure.
  const std::string out = captureStdout([&] { odd = Tessvar(new TestExpr("a + b")); });
  EXPECT_EQ(out, "Tessvar::Tessvar not implemented for a + b\n");
  EXPECT_EQ(odd._bits.wordCount(), 0);

  std::ostringstream os;
  Tessvar(bitOf(&r, "r", 5)).print(os);
  Tessvar(refTo(&r, "r")).print(os);
  Tessvar(&r).print(os);
  // The number in the print is again a count of words, and a reference with the flag shows "all"
  // in its place.
  EXPECT_EQ(os.str(), "  _expr=r[5], _var=r[size=1]\n  _expr=r, _var=r[all]\n  _expr=, _var=r[all]\n");
}

TEST_F(LintBitSetsTest, ListMergeSubtractIntersect) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 4));
  VRegDecl& s = *new VRegDecl("s", boundRange(3, 0));

  TessvarList list;
  // Adding merges by variable: bit 4 and bits 7 to 6 of r end up in one element, so three
  // additions leave two elements.
  list.addTessvar(new Tessvar(bitOf(&r, "r", 4)));
  list.addTessvar(new Tessvar(partOf(&r, "r", 7, 6)));
  list.addTessvar(new Tessvar(refTo(&s, "s")));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(bitsOf(list.at(0)->_bits), (Bits{4, 6, 7}));
  EXPECT_EQ(list.at(0)->_all, 0);
  EXPECT_EQ(list.find(&s), list.at(1));

  // Subtracting some bits keeps the rest; all of them removes the element.
  TessvarList some;
  some.addTessvar(new Tessvar(bitOf(&r, "r", 6)));
  subtractList(&list, &some);
  ASSERT_NE(list.find(&r), nullptr);
  EXPECT_EQ(bitsOf(list.find(&r)->_bits), (Bits{4, 7}));
  TessvarList all;
  all.addTessvar(new Tessvar(refTo(&r, "r")));
  subtractList(&list, &all);
  EXPECT_EQ(list.find(&r), nullptr);
  EXPECT_EQ(list.size(), 1);
  // A null list takes nothing away, whereas intersectInto with null, at the end of this test,
  // empties the list.
  subtractList(&list, nullptr);
  EXPECT_EQ(list.size(), 1);

  // A whole reference loses bits but keeps its flag; emptied, it goes.
  TessvarList whole;
  whole.addTessvar(new Tessvar(refTo(&s, "s")));
  TessvarList low;
  low.addTessvar(new Tessvar(partOf(&s, "s", 1, 0)));
  subtractList(&whole, &low);
  ASSERT_EQ(whole.size(), 1);
  EXPECT_EQ(whole.at(0)->_all, 1);
  EXPECT_EQ(bitsOf(whole.at(0)->_bits), (Bits{2, 3}));
  TessvarList high;
  high.addTessvar(new Tessvar(partOf(&s, "s", 3, 2)));
  subtractList(&whole, &high);
  EXPECT_EQ(whole.size(), 0);

  // The flag survives only if both sides have it, and then the element stays even without bits, as
  // for r with r[i]. Without the flag an empty overlap removes the element, as for r[4] with r[5].
  const struct {
    std::vector<VDesignObject*> a;
    std::vector<VDesignObject*> b;
    int size;
    Bits bits;
    int all;
  } intersections[] = {
      {{bitOf(&r, "r", 4)}, {bitOf(&r, "r", 5)}, 0, {}, 0},
      {{bitOf(&r, "r", 4)}, {refTo(&r, "r")}, 1, {4}, 0},
      {{refTo(&r, "r")}, {bitOf(&r, "r", 4)}, 1, {4}, 0},
      {{partOf(&r, "r", 7, 5)}, {partOf(&r, "r", 6, 4)}, 1, {5, 6}, 0},
      {{refTo(&r, "r")}, {variableBitOf(&r, "r", &s)}, 1, {}, 1},
      {{refTo(&r, "r")}, {refTo(&s, "s")}, 0, {}, 0},
      {{}, {refTo(&s, "s")}, 0, {}, 0},
  };
  for (const auto& c : intersections) {
    TessvarList a, b, out;
    for (VDesignObject* e : c.a) a.addTessvar(new Tessvar(e));
    for (VDesignObject* e : c.b) b.addTessvar(new Tessvar(e));
    // Comes before intersectInto, which overwrites a; this form writes to a third list and leaves
    // both operands usable.
    intersectLists(&a, &b, &out);
    ASSERT_EQ(out.size(), c.size);
    if (c.size) {
      EXPECT_EQ(bitsOf(out.at(0)->_bits), c.bits);
      EXPECT_EQ(out.at(0)->_all, c.all);
    }
    intersectInto(&a, &b);
    ASSERT_EQ(a.size(), c.size);
    if (c.size) {
      EXPECT_EQ(bitsOf(a.at(0)->_bits), c.bits);
    }
  }

  // Memory words intersect word by word.
  VRegMemoryDecl& m = *new VRegMemoryDecl("m", boundRange(0, 15), boundRange(7, 0));
  VMemorySelect* word3 = new VMemorySelect(refTo(&m, "m"), new VDecimalNumber(3));
  word3->indexValue = 3;
  TessvarList a, b;
  a.addTessvar(new Tessvar(word3));
  b.addTessvar(new Tessvar(word3));
  intersectInto(&a, &b);
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(bitsOf(a.at(0)->_bits), Bits{3});
  intersectInto(&a, nullptr);
  EXPECT_EQ(a.size(), 0);
}

TEST_F(LintBitSetsTest, ListsOwnTheirElements) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 0));
  TessvarList src;
  src.addTessvar(new Tessvar(bitOf(&r, "r", 1)));

  TessvarList dst;
  mergeList(&dst, &src);
  ASSERT_EQ(dst.size(), 1);
  // Merging copies the elements, so each list frees its own and a change to one does not show in
  // the other.
  EXPECT_NE(dst.at(0), src.at(0));
  dst.at(0)->_bits.setBit(2, 1);
  EXPECT_EQ(bitsOf(src.at(0)->_bits), Bits{1});

  TessvarList copy(src);
  TessvarList assigned;
  assigned = src;
  EXPECT_NE(copy.at(0), src.at(0));
  EXPECT_NE(assigned.at(0), src.at(0));
  // Changes the source after the copy and the assignment were made; both must still show bit 1
  // alone.
  src.at(0)->_bits.setBit(3, 1);
  EXPECT_EQ(bitsOf(copy.at(0)->_bits), Bits{1});
  EXPECT_EQ(bitsOf(assigned.at(0)->_bits), Bits{1});
  assigned = assigned;
  EXPECT_EQ(assigned.size(), 1);

  // A list merged into itself, subtracted from itself.
  mergeList(&src, &src);
  ASSERT_EQ(src.size(), 1);
  EXPECT_EQ(bitsOf(src.at(0)->_bits), (Bits{1, 3}));
  subtractList(&src, &src);
  EXPECT_EQ(src.size(), 0);

  // intersectLists into one of its operands.
  TessvarList x;
  x.addTessvar(new Tessvar(partOf(&r, "r", 3, 0)));
  TessvarList y;
  y.addTessvar(new Tessvar(partOf(&r, "r", 7, 2)));
  // The result is merged into the output list and does not replace it. Here the overlap is bits 2
  // and 3, but x already holds 0 to 3 and so keeps all four.
  intersectLists(&x, &y, &x);
  ASSERT_EQ(x.size(), 1);
  EXPECT_EQ(bitsOf(x.at(0)->_bits), (Bits{0, 1, 2, 3}));

  x.clear();
  EXPECT_EQ(x.size(), 0);
  EXPECT_EQ(x.find(&r), nullptr);
}

TEST_F(LintBitSetsTest, SetTraces) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 4));
  TessvarList dst, src;
  src.addTessvar(new Tessvar(bitOf(&r, "r", 5)));
  // With the switch off the merge works without printing.
  EXPECT_EQ(captureStdout([&] { mergeList(&dst, &src); }), "");
  debugSets = 1;
  // Empties the target again so that the trace starts from "into {}". From here on the traces
  // depend on each other: the subtraction leaves dst empty, which is what both intersections then
  // print.
  dst.clear();
  EXPECT_EQ(captureStdout([&] { mergeList(&dst, &src); }),
            "Merginging {  _expr=r[5], _var=r[size=1]\n}\n into {}\n giving {  _expr=r[5], _var=r[size=1]\n}\n");
  EXPECT_EQ(captureStdout([&] { subtractList(&dst, &src); }),
            "Subtracting {  _expr=r[5], _var=r[size=1]\n}\n from {  _expr=r[5], _var=r[size=1]\n}\n giving {}\n");
  TessvarList out;
  EXPECT_EQ(captureStdout([&] { intersectLists(&src, &dst, &out); }),
            "Intersecting {  _expr=r[5], _var=r[size=1]\n}\n with {}\n giving intersection {}\n");
  EXPECT_EQ(captureStdout([&] { intersectInto(&dst, &src); }),
            "Intersecting {  _expr=r[5], _var=r[size=1]\n}\n into {}\n giving intersection into {}\n");
  std::ostringstream os;
  src.print(os, "set ");
  // The source has been an operand of all the calls above and still holds its one element.
  EXPECT_EQ(os.str(), "set {  _expr=r[5], _var=r[size=1]\n}\n");
}
