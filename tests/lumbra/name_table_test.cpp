// The name table: insertion-order indices, lookups that never insert, the
// hash's growth steps and the arrays' doubling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LUMBRA/name_table.h"

namespace {

// Texts "n0", "n1", ... kept alive in one buffer for the table's keys.
class TextPool {
public:
  // Offsets are stored, not pointers, because buffer_ may move its text while it grows. Two texts
  // give "n0", a zero byte, "n1", a zero byte, with offsets 0 and 3; at() turns them into pointers
  // once the buffer has its final size.
  explicit TextPool(int count) {
    offsets_.reserve(count);
    for (int i = 0; i < count; ++i) {
      offsets_.push_back(buffer_.size());
      buffer_ += "n" + std::to_string(i);
      buffer_.push_back('\0');
    }
  }
  const char* at(int i) const { return buffer_.data() + offsets_[i]; }

private:
  std::string buffer_;
  std::vector<std::size_t> offsets_;
};

// A negative answer from findOrInsert means the text has no index yet, and only then may append
// follow. A text already held keeps its first value, since the new one is dropped.
int32_t add(NameTable& table, const char* text, int32_t value) {
  int32_t found = table.findOrInsert(text);
  return found >= 0 ? found : table.append(text, value);
}

}  // namespace

TEST(LumbraNameTable, IndicesFollowInsertionOrderAndKeepTheirValues) {
  NameTable table(128);
  TextPool texts(177);
  for (int i = 0; i < 177; ++i) EXPECT_EQ(add(table, texts.at(i), 1000 + i), i);
  EXPECT_EQ(table.count(), 177);
  for (int i = 0; i < 177; ++i) {
    EXPECT_EQ(table.lookup(texts.at(i)), i);
    EXPECT_STREQ(table.keys()[i], texts.at(i));
    EXPECT_EQ(table.values()[i], 1000 + i);
  }
  // A text met again answers its first index.
  std::string again = "n42";
  // The string has its own address, so only a comparison of characters can find index 42.
  EXPECT_EQ(table.findOrInsert(again.c_str()), 42);
  EXPECT_EQ(table.count(), 177);
}

TEST(LumbraNameTable, ComparisonIsExactAndCaseSensitive) {
  NameTable table(4);
  add(table, "Clk", 1);
  EXPECT_EQ(table.lookup("clk"), -1);
  EXPECT_EQ(table.lookup("Clk "), -1);
  EXPECT_EQ(table.lookup("Cl"), -1);
  EXPECT_EQ(table.lookup("Clk"), 0);
}

TEST(LumbraNameTable, LookupNeverInsertsAndSeesNoUnappendedEntry) {
  NameTable table(8);
  EXPECT_EQ(table.lookup("a"), -1);
  EXPECT_EQ(table.hash().entryCount(), 0);
  // The first call adds a hash entry that has no index. Until append gives it one, lookup and a
  // second findOrInsert both answer -1, and no second entry is made.
  EXPECT_EQ(table.findOrInsert("a"), -1);
  EXPECT_EQ(table.hash().entryCount(), 1);
  EXPECT_EQ(table.lookup("a"), -1);
  EXPECT_EQ(table.findOrInsert("a"), -1);
  EXPECT_EQ(table.hash().entryCount(), 1);
  EXPECT_EQ(table.append("a", 7), 0);
  EXPECT_EQ(table.lookup("a"), 0);
}

TEST(LumbraNameTable, AppendStoresTheCallersCopyAsKey) {
  NameTable table(8);
  char scratch[8] = "wire";
  std::string copy = scratch;
  ASSERT_EQ(table.findOrInsert(scratch), -1);
  table.append(copy.c_str(), 3);
  // The scanned text now reads "fire", so an entry still keyed on scratch would no longer match
  // "wire".
  scratch[0] = 'f';  // the scanner's buffer is reused for the next token
  EXPECT_EQ(table.lookup("wire"), 0);
  // Comparing two char pointers here checks the address, not the characters.
  EXPECT_EQ(table.keys()[0], copy.c_str());
}

TEST(LumbraNameTable, HashTakesBytesAsSigned) {
  // For "ab" the hash is 97 * 128 + 98 = 12514. Byte 0xff counts as -1 and gives 0xffffffff; a
  // following "a" makes 0xffffffe1, and the xor with 0xffff gives 0xffff001e. The last literal is
  // split because "\xffa" would be read as one hex escape.
  struct {
    const char* text;
    uint32_t hash;
  } cases[] = {
      {"", 0u},
      {"a", 97u},
      {"ab", (97u << 7) + 98u},
      {"\xff", 0xffffffffu},
      // The shift right takes the old value: 0xffffffff >> 16 is 0xffff.
      {"\xff" "a", ((0xffffffffu << 7) + 97u) ^ 0xffffu},
  };
  for (const auto& c : cases) EXPECT_EQ(NameHash::hashText(c.text), c.hash) << c.text;
}

TEST(LumbraNameTable, ArraysDoubleWhenAnAppendWouldFillThem) {
  NameTable table(128);
  TextPool texts(300);
  // After 127 appends one slot is still free. The 128th append doubles the arrays to 256 and the
  // 256th to 512, so no append leaves them full.
  for (int i = 0; i < 127; ++i) add(table, texts.at(i), i);
  EXPECT_EQ(table.capacity(), 128);
  add(table, texts.at(127), 127);
  EXPECT_EQ(table.capacity(), 256);
  for (int i = 128; i < 300; ++i) add(table, texts.at(i), i);
  EXPECT_EQ(table.capacity(), 512);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(table.values()[i], i);
}

TEST(LumbraNameTable, HashGrowsPastTwiceItsBucketsAndStopsAfterTenSteps) {
  NameTable table(128);
  TextPool texts(2723);
  // 2722 is exactly twice 1361 and still fits; the next entry starts the growth.
  for (int i = 0; i < 2722; ++i) add(table, texts.at(i), i);
  EXPECT_EQ(table.hash().bucketCount(), 1361);
  add(table, texts.at(2722), 2722);
  EXPECT_EQ(table.hash().bucketCount(), 2729);
  EXPECT_EQ(table.hash().growthStep(), 1);
  for (int i = 0; i < 2723; ++i) ASSERT_EQ(table.lookup(texts.at(i)), i);
}

TEST(LumbraNameTable, LastBucketCountHoldsHoweverManyTextsFollow) {
  // Unappended entries count too: 2 * 701819 + 1 makes the tenth step.
  const int count = 2 * 701819 + 1 + 5000;
  TextPool texts(count);
  NameTable table(128);
  const int32_t steps[] = {2729, 5471, 10949, 21911, 43853, 87719, 175447, 350899, 701819, 1403641};
  int seen = 0;
  int32_t last = table.hash().bucketCount();
  for (int i = 0; i < count; ++i) {
    table.findOrInsert(texts.at(i));
    if (table.hash().bucketCount() != last) {
      last = table.hash().bucketCount();
      // Stops the test before seen could index past the ten entries of steps.
      ASSERT_LT(seen, 10);
      EXPECT_EQ(last, steps[seen]);
      // Growth comes with the first entry above twice the old bucket count: 2723 entries for 1361
      // buckets, then 5459 for 2729.
      EXPECT_EQ(table.hash().entryCount(), 2 * (seen == 0 ? 1361 : steps[seen - 1]) + 1);
      ++seen;
    }
  }
  EXPECT_EQ(seen, 10);
  EXPECT_EQ(table.hash().bucketCount(), 1403641);
  EXPECT_EQ(table.hash().entryCount(), count);
  // A sample of every 997th text is enough to show that entries survive the rehashing; the
  // pointers are compared, not the characters.
  for (int i = 0; i < count; i += 997) EXPECT_EQ(table.hash().find(texts.at(i))->key, texts.at(i));
}

TEST(LumbraNameTable, TheBucketRemainderIsTheModuloForEveryHash) {
  const uint32_t counts[] = {1u, 2u, 3u, 7u, 1361u, 2729u, 65535u, 1403641u, 2147483647u, 4294967295u};
  for (uint32_t count : counts) {
    uint64_t multiplier = NameHash::remainderMultiplier(count);
    // These sit at the edges of a multiple of count, where a rounding slip would show first. For
    // the largest counts the sums wrap modulo 2^32, which is defined for unsigned numbers and
    // still gives valid hashes.
    std::vector<uint32_t> hashes = {0u, 1u, count - 1, count, count + 1, 2 * count - 1, 4294967295u, 4294967294u};
    uint32_t x = 12345u;
    for (int i = 0; i < 20000; ++i) {
      // A fixed seed and wrapping arithmetic repeat the same sequence in each run, so a failure
      // can be reproduced.
      x = x * 1103515245u + 12345u;
      hashes.push_back(x);
    }
    for (uint32_t h : hashes) EXPECT_EQ(NameHash::remainder(h, multiplier, count), h % count) << h << " % " << count;
  }
}
