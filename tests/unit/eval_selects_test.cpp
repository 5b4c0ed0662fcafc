// Bit, part and memory selects in both directions at the widths around the
// word edges, with X and Z bits and bounds that lie outside the declared
// range, and conversions between every pair of representations.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/value_fixture.h"
#include "tree/arena.h"
#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// One bit, both sides of 32 bits, and both sides of 64 bits. Up to 32 bits a value is a single bit
// or packed; 33 is the first width kept as bytes, and 65 needs a third 32-bit group.
const int WIDTHS[] = {1, 31, 32, 33, 64, 65};

// Gives the four-state representation for a width and never VALUE_WORD; basesOf adds that one
// where it applies.
int representationOf(int width) { return width == 1 ? VALUE_BIT : width <= 32 ? VALUE_PACKED : VALUE_BYTES; }

// A value of the width with every code in it (0 and 1 only for words).
std::string patternOf(int width, bool twoState) {
  // Digits are put in front, so digits[0] lands at bit 0 and the text reads backwards: width 4
  // gives "zx01" with four states. The periods 9 and 7 do not divide 32, so the pattern is shifted
  // from one word to the next and a mix-up of words shows.
  const char* digits = twoState ? "1001101" : "10xz0z1x1";
  std::string t;
  for (int i = 0; i < width; ++i) t = digits[i % (twoState ? 7 : 9)] + t;
  return t;
}

// Position 0 is the last character, so position 0 of "zx01" is '1'. The position must lie inside
// the text, which is why callers test the range first.
char bitAt(const std::string& text, int64_t position) {
  return text[text.size() - 1 - static_cast<std::size_t>(position)];
}

// Declared ranges of a value of width w: descending and ascending, from 0
// and from an offset, as (left, right).
std::vector<std::pair<int32_t, int32_t>> rangesOf(int w) { return {{w - 1, 0}, {0, w - 1}, {w + 9, 10}, {-5, w - 6}}; }

// Distance from the right bound, which is bit 0 whichever way the range runs. In [41:10] index 12
// is position 2; in [-5:26] index -5 is position 31. Widening to 64 bits before subtracting keeps
// the difference from overflowing.
int64_t positionOf(int32_t index, int32_t left, int32_t right) {
  return right < left ? static_cast<int64_t>(index) - right : static_cast<int64_t>(right) - index;
}

// A representation together with the number of bits the test uses in it; for VALUE_WORD that can
// be fewer than the 32 it holds.
struct Case {
  int type, width;
};

// Every representation a select base of the width can have.
std::vector<Case> basesOf(int width) {
  std::vector<Case> bases = {{representationOf(width), width}};
  // The two-state word is tried at exactly 32 bits and at 31, where its top bit lies outside the
  // declared range.
  if (width == 31 || width == 32) bases.push_back({VALUE_WORD, width});
  return bases;
}

std::string lowText(Value& v, int type, int width) {
  const std::string t = v.text(type, width);
  // A word's text has 32 digits whatever its declared width, so the leading ones are dropped: at
  // width 31 the substring starts at 1. For words the width must not exceed 32, or the start
  // position wraps round and substr throws.
  return type == VALUE_WORD ? t.substr(32 - static_cast<std::size_t>(width)) : t;
}

}  // namespace

TEST(Selects, BitSelectsInBothDirectionsAtEveryWidth) {
  for (int w : WIDTHS)
    for (const Case& base : basesOf(w))
      for (const auto& r : rangesOf(w)) {
        const int32_t left = r.first, right = r.second, low = left < right ? left : right;
        // At width 1 the two bounds are equal, which counts as ascending here and in positionOf.
        const bool descending = right < left;
        const std::string text = patternOf(w, base.type == VALUE_WORD);
        VSelectGetRoutine get = bitSelectGetRoutineFor(base.type, descending);
        VSelectSetRoutine set = bitSelectSetRoutineFor(base.type, descending);
        // Runs from two indexes below the range to two above it, so that neighbours just outside
        // the declaration are tried at both ends.
        for (int32_t index = low - 2; index <= low + w + 1; ++index) {
          const bool inside = index >= low && index < low + w;
          const std::string where = std::to_string(index) + " of [" + std::to_string(left) + ":" +
                                    std::to_string(right) + "] type " + std::to_string(base.type);
          Value v(base.type, text);
          unsigned char out = 9;
          get(&out, v.data(), index, 0, left, right);
          // Outside the range even a two-state word reads X, because the result is a single
          // four-state bit and not another word.
          EXPECT_EQ(digitOf(out), inside ? bitAt(text, positionOf(index, left, right)) : 'x') << where;
          get(&out, v.data(), index, 1, left, right);
          // The argument after the index marks it as unknown. The result is then X even where the
          // number itself is inside the range.
          EXPECT_EQ(digitOf(out), 'x') << where;

          for (char code : {'z', '1', 'x'}) {
            // Each code gets a fresh target, so the expected text differs from the pattern in one
            // bit at most.
            Value target(base.type, text);
            const unsigned char source = codeOf(code);
            set(target.data(), &source, index, 0, left, right);
            std::string expected = text;
            if (inside) {
              // A word has no X or Z, so storing either of them leaves 0 in the bit.
              const char written = base.type == VALUE_WORD && code != '1' ? '0' : code;
              expected[expected.size() - 1 - static_cast<std::size_t>(positionOf(index, left, right))] = written;
            }
            EXPECT_EQ(lowText(target, base.type, w), expected) << code << " into " << where;
            set(target.data(), &source, index, 1, left, right);
            // Runs on the target the first write left, so the expected text carries over: a write
            // at an unknown index must change nothing.
            EXPECT_EQ(lowText(target, base.type, w), expected) << "unknown index " << where;
          }
        }
      }
}

// Selects that run the declaration's way: inside, at both ends, and past the
// far end, where bits read X (0 for words) and take no writes.
TEST(Selects, PartSelectsInBothDirectionsAtEveryWidth) {
  for (int w : WIDTHS)
    for (const Case& base : basesOf(w))
      for (const auto& r : rangesOf(w)) {
        const int32_t dl = r.first, dr = r.second;
        const bool descending = dr < dl;
        // Adding step moves one bit up in position. In [0:31] it is -1, so the select starting at
        // position 1 with two bits is [29:30].
        const int step = descending ? 1 : -1;  // toward the declaration's left end
        const std::string text = patternOf(w, base.type == VALUE_WORD);
        // (offset of the select's right bound from dr, bits)
        const std::vector<std::pair<int, int>> spans = {
            {0, w}, {0, 1}, {w - 1, 1}, {w / 2, (w + 1) / 2}, {w > 2 ? 1 : 0, w > 2 ? w - 2 : 1}, {w - 1, 3}, {w, 2}};
        VSelectGetRoutine get = partSelectGetRoutineFor(base.type, descending);
        VSelectSetRoutine set = partSelectSetRoutineFor(base.type, descending);
        for (const auto& span : spans) {
          const int start = span.first, n = span.second;
          // A single-bit base can only be selected whole, so the spans that are longer or start
          // past bit 0 do not apply.
          if (base.type == VALUE_BIT && (start != 0 || n != 1)) continue;
          if (base.type != VALUE_BYTES && n > 32) continue;
          const int32_t sr = dr + step * start, sl = sr + step * (n - 1);
          const std::string where = "[" + std::to_string(sl) + ":" + std::to_string(sr) + "] of [" +
                                    std::to_string(dl) + ":" + std::to_string(dr) + "] type " +
                                    std::to_string(base.type);
          std::string expected;
          // Built from the highest bit down, as the text reads. With 32 declared bits, three bits
          // from position 31 lie two past the end: a packed value gives "xx0" and a word "001".
          for (int i = n - 1; i >= 0; --i)
            expected += start + i < w ? bitAt(text, start + i) : base.type == VALUE_WORD ? '0' : 'x';
          // The output starts as all Z, so that in the four-state types a bit the routine fails to
          // write does not pass for a correct X, 0 or 1.
          Value v(base.type, text), out(base.type, repeated('z', n));
          get(out.data(), v.data(), sl, sr, dl, dr);
          EXPECT_EQ(lowText(out, base.type, n), expected) << where;
          // A packed value must keep both of its words zero above its width, or later code that
          // uses whole words would see stray bits. The test is skipped at 32 bits, since shifting
          // a 32-bit word by 32 is undefined.
          if (base.type == VALUE_PACKED && n < 32) {
            EXPECT_EQ(out.words()[0] >> n, 0u) << where;
            EXPECT_EQ(out.words()[1] >> n, 0u) << where;
          }
          if (base.type == VALUE_WORD && n < 32) {
            EXPECT_EQ(out.words()[0] >> n, 0u) << where;
          }

          // Dropping the three leading digits keeps the low n bits of the pattern.
          const std::string written = patternOf(n + 3, base.type == VALUE_WORD).substr(3);
          // The source has three extra ones above the selected bits. The routine must take the low
          // n bits alone; if it copied more, the ones would show in the target's neighbouring
          // bits.
          Value target(base.type, text), source(base.type, repeated('1', 3) + written);
          set(target.data(), source.data(), sl, sr, dl, dr);
          std::string after = text;
          // Bits that fall past the declared left end are dropped, while those inside are still
          // written: a select that is partly outside is not refused as a whole.
          for (int i = 0; i < n && start + i < w; ++i)
            after[after.size() - 1 - static_cast<std::size_t>(start + i)] = bitAt(written, i);
          EXPECT_EQ(lowText(target, base.type, w), after) << "write " << where;
        }
      }
}

TEST(Selects, MemorySelectsInBothDirectionsAtEveryWidth) {
  for (int w : WIDTHS)
    for (const Case& word : basesOf(w)) {
      // The distance in bytes from one element to the next; the elements lie in storage without
      // gaps.
      const int bytes = valueBufferBytes(word.type, w);
      for (const auto& r : std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {3, 0}, {5, 8}, {-1, -4}}) {
        const int32_t left = r.first, right = r.second, low = left < right ? left : right;
        const bool descending = right < left;
        std::vector<std::string> words;
        std::vector<unsigned char> storage;
        for (int e = 0; e < 4; ++e) {
          // Keeping the top w digits of a longer pattern shifts it by e places, so the elements
          // differ. At width 1 they are '1', '0', 'x' and 'z'.
          words.push_back(patternOf(w + e, word.type == VALUE_WORD).substr(0, static_cast<std::size_t>(w)));
          Value v(word.type, words.back());
          storage.insert(storage.end(), v.bytes(), v.bytes() + bytes);
        }
        VMemoryGetRoutine get = memorySelectGetRoutineFor(word.type, descending);
        VMemorySetRoutine set = memorySelectSetRoutineFor(word.type, descending);
        for (int32_t address = low - 1; address <= low + 4; ++address) {
          const bool inside = address >= low && address < low + 4;
          // Elements are counted from the left bound in both directions: address 7 of [5:8] and
          // address -3 of [-1:-4] are both element 2. The -1 for an outside address is never used
          // as an index.
          const int element = static_cast<int>(inside ? std::llabs(static_cast<int64_t>(address) - left) : -1);
          const std::string where = std::to_string(address) + " of [" + std::to_string(left) + ":" +
                                    std::to_string(right) + "] width " + std::to_string(w);
          Value out(word.type, repeated('z', w));
          get(out.data(), storage.data(), address, 0, left, right, w);
          // A word cannot hold X, so a read outside the memory gives zeros there and X in the
          // other representations.
          const std::string outside = word.type == VALUE_WORD ? repeated('0', w) : repeated('x', w);
          EXPECT_EQ(lowText(out, word.type, w), inside ? words[static_cast<std::size_t>(element)] : outside) << where;
          get(out.data(), storage.data(), address, 1, left, right, w);
          EXPECT_EQ(lowText(out, word.type, w), outside) << where;

          std::vector<unsigned char> before = storage;
          Value same(word.type, inside ? words[static_cast<std::size_t>(element)] : repeated('0', w));
          // The set routine returns 1 only if it changed the stored bits. Storing what is already
          // there, or storing outside the range, must therefore give 0.
          EXPECT_EQ(set(storage.data(), same.data(), address, 0, left, right, w), 0) << where;
          const std::string fresh = repeated('1', w);
          Value changed(word.type, fresh);
          EXPECT_EQ(set(storage.data(), changed.data(), address, 1, left, right, w), 0) << where;
          EXPECT_EQ(storage, before) << where;
          // An element may already be all ones, as element 0 is at width 1; the write then reports
          // no change although it is in range.
          const bool differs = inside && words[static_cast<std::size_t>(element)] != fresh;
          EXPECT_EQ(set(storage.data(), changed.data(), address, 0, left, right, w), differs ? 1 : 0) << where;
          if (inside) {
            std::memcpy(out.data(), storage.data() + element * bytes, static_cast<std::size_t>(bytes));
            EXPECT_EQ(lowText(out, word.type, w), fresh) << where;
            // Puts the old element back. If storage then equals the earlier copy, no other element
            // was touched, and the next address starts from the same contents.
            std::memcpy(storage.data() + element * bytes, before.data() + element * bytes,
                        static_cast<std::size_t>(bytes));
          }
          EXPECT_EQ(storage, before) << where;
        }
      }
    }
}

// The cases also fix how values are rounded and cut. A real goes to a word or packed value by
// rounding, 2.5 to 3 and -1.5 to -2, but to bytes by dropping the fraction, 2.7 to 2 and -1.5 to
// -1.
TEST(Conversions, EveryPairOfRepresentations) {
  const int W = VALUE_WORD, B = VALUE_BIT, P = VALUE_PACKED, Y = VALUE_BYTES, R = VALUE_REAL;
  struct {
    int to, from;
    // Unknown bits depend on the source: an X anywhere in a bytes value makes the whole word 0,
    // while packed "1z0x" gives 12, with Z counted as 1 and X as 0.
    std::string source;  // bits, or a real's decimal text
    int destinationWidth;
    // Wider results are filled from the source's sign only when it is a word: 0xFFFFFFFE becomes
    // 64 ones and a zero at 65 bits, but packed "x1z0" gets zeros above it.
    std::string expected;  // bits, or a real's decimal text
  } cases[] = {
      {W, W, binary(0xA5A5A5A5u, 32), 32, binary(0xA5A5A5A5u, 32)},
      {W, B, "1", 32, binary(1, 32)},
      {W, B, "z", 32, binary(0, 32)},
      {W, P, "1z0x", 32, binary(12, 32)},
      {W, Y, "0" + binary(0x80000005u, 32) + repeated('0', 32), 32, binary(0, 32)},
      {W, Y, repeated('0', 33) + binary(0x80000005u, 32), 32, binary(0x80000005u, 32)},
      {W, Y, "x" + repeated('0', 61) + "101", 32, binary(0, 32)},
      {W, R, "-1.5", 32, binary(0xFFFFFFFEu, 32)},
      {W, R, "2.5", 32, binary(3, 32)},
      {B, W, binary(6, 32), 1, "0"},
      {B, W, binary(7, 32), 1, "1"},
      {B, B, "z", 1, "z"},
      {B, P, "10x", 1, "x"},
      {B, Y, "1" + repeated('0', 63) + "z", 1, "z"},
      {B, R, "0", 1, "0"},
      {B, R, "-0.25", 1, "1"},
      {P, W, binary(0xFFFFFFFFu, 32), 31, repeated('1', 31)},
      {P, W, binary(0xFFFFFFFFu, 32), 32, repeated('1', 32)},
      {P, B, "x", 5, "0000x"},
      {P, P, "1x1z", 3, "x1z"},
      {P, P, repeated('z', 32), 31, repeated('z', 31)},
      {P, Y, "1" + repeated('x', 32) + "z01" + repeated('0', 29), 32, "z01" + repeated('0', 29)},
      {P, Y, "x1z0", 31, repeated('0', 27) + "x1z0"},
      {P, R, "-1", 8, "11111111"},
      {P, R, "2.7", 16, binary(3, 16)},
      {Y, W, binary(0xFFFFFFFEu, 32), 65, repeated('1', 64) + "0"},
      {Y, W, binary(5, 32), 33, binary(5, 33)},
      {Y, W, binary(0x80000000u, 32), 31, repeated('0', 31)},
      {Y, B, "z", 33, repeated('0', 32) + "z"},
      {Y, P, "x1z0", 65, repeated('0', 61) + "x1z0"},
      {Y, P, "1" + repeated('z', 31), 31, repeated('z', 31)},
      {Y, Y, "x" + repeated('1', 63) + "z", 64, repeated('1', 63) + "z"},
      {Y, Y, "x" + repeated('z', 30), 33, "00x" + repeated('z', 30)},
      {Y, R, "-1.5", 40, repeated('1', 40)},
      {Y, R, "2.7", 65, binary(2, 65)},
      {R, W, binary(0xFFFFFFFFu, 32), 1, "-1"},
      {R, B, "z", 1, "3"},
      {R, B, "x", 1, "2"},
      {R, P, repeated('1', 32), 1, "4294967295"},
      {R, P, "1x", 1, "0"},
      {R, Y, repeated('1', 32), 1, "-1"},
      {R, Y, "1" + repeated('0', 31) + "1", 1, "1"},
      {R, Y, "z" + repeated('1', 64), 1, "0"},
      {R, R, "-0.125", 1, "-0.125"},
  };
  // Indexed by the representation constants themselves, so each of them must stay below 6.
  bool seen[6][6] = {};
  for (const auto& c : cases) {
    seen[c.to][c.from] = true;
    const int sw = c.from == R ? 1 : static_cast<int>(c.source.size());
    Value source = c.from == R ? Value(std::stod(c.source)) : Value(c.from, c.source);
    // Starts from Z bits or 99.0, results that no case expects in full, so a routine that writes
    // nothing is noticed.
    Value destination = c.to == R ? Value(99.0) : Value(c.to, repeated('z', c.destinationWidth));
    conversionRoutineFor(c.to, c.from)(destination.data(), c.destinationWidth, source.data(), sw);
    const std::string where = std::to_string(c.from) + " to " + std::to_string(c.to) + " " + c.source;
    if (c.to == R)
      EXPECT_EQ(destination.real(), std::stod(c.expected)) << where;
    else
      EXPECT_EQ(lowText(destination, c.to, c.to == W ? 32 : c.destinationWidth), c.expected) << where;
    if (c.to == P && c.destinationWidth < 32) {
      EXPECT_EQ(destination.words()[0] >> c.destinationWidth, 0u) << where;
      EXPECT_EQ(destination.words()[1] >> c.destinationWidth, 0u) << where;
    }
  }
  // Relies on the constants running without gaps from VALUE_WORD to VALUE_REAL. It fails if a pair
  // has no case above, so a representation added between them needs cases in both directions.
  for (int to = W; to <= R; ++to)
    for (int from = W; from <= R; ++from) EXPECT_TRUE(seen[to][from]) << from << " to " << to;
}
