// The identifier table: preloading, keyword codes, case folding, hashing,
// growth with stable entry numbers, and the terminal data it is loaded from.

#include "frontend/identifier_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/terminals.h"

namespace {

int codeOf(VIdentifierTable& t, const char* word, int scannerCode) {
  int entry = t.find(word);
  if (entry < 0) entry = t.append(word, scannerCode);
  return t.code(entry);
}

}  // namespace

TEST(TerminalData, CodesRunInOrderWithUniqueSpellings) {
  ASSERT_EQ(TERMINAL_COUNT, 179);
  std::set<std::string> spellings;
  for (int i = 0; i < TERMINAL_COUNT; ++i) {
    EXPECT_EQ(terminalTable[i].code, i);
    EXPECT_FALSE(terminalTable[i].spelling.empty());
    EXPECT_TRUE(spellings.insert(std::string(terminalTable[i].spelling)).second) << terminalTable[i].spelling;
  }
  EXPECT_EQ(TOKEN_IDENTIFIER, 16);
  EXPECT_EQ(TOKEN_EOF, 23);
  EXPECT_EQ(terminalCode("edge"), 178);
  EXPECT_EQ(terminalCode("no such"), -1);
}

TEST(IdentifierTable, PreloadGivesEveryTerminalItsCode) {
  VIdentifierTable t(128, 0);
  t.preloadTerminals();
  ASSERT_EQ(t.getCount(), TERMINAL_COUNT);
  for (int i = 0; i < TERMINAL_COUNT; ++i) {
    EXPECT_EQ(t.code(i), i);
    EXPECT_EQ(t.find(t.text(i)), i);
  }
  // 179 entries grew the table past 128 on the way.
  EXPECT_EQ(t.getCapacity(), 256);
}

TEST(IdentifierTable, KeywordsAndCase) {
  struct {
    const char* word;
    int scannerCode;
    int expected;
    int expectedFolded;
  } cases[] = {
      {"module", TOKEN_IDENTIFIER, 49, 49},
      {"Module", TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 49},
      {"MODULE", TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 49},
      {"$setup", TOKEN_SYSTEM_IDENTIFIER, 142, 142},
      {"$display", TOKEN_SYSTEM_IDENTIFIER, TOKEN_SYSTEM_IDENTIFIER, TOKEN_SYSTEM_IDENTIFIER},
      {"InteractiveMode", TOKEN_IDENTIFIER, 46, 46},
      {"interactivemode", TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 46},
      {"edge", TOKEN_IDENTIFIER, 178, 178},
      {"or", TOKEN_IDENTIFIER, 25, 25},
      {"42", TOKEN_UNSIGNED_NUMBER, TOKEN_UNSIGNED_NUMBER, TOKEN_UNSIGNED_NUMBER},
  };
  VIdentifierTable exact(128, 0);
  VIdentifierTable folded(128, 1);
  exact.preloadTerminals();
  folded.preloadTerminals();
  for (const auto& c : cases) {
    EXPECT_EQ(codeOf(exact, c.word, c.scannerCode), c.expected) << c.word;
    EXPECT_EQ(codeOf(folded, c.word, c.scannerCode), c.expectedFolded) << c.word;
  }
}

TEST(IdentifierTable, FoldedCaseKeepsTheFirstSpelling) {
  VIdentifierTable t(128, 1);
  ASSERT_EQ(t.find("Abc"), -1);
  const int abc = t.append("Abc", TOKEN_IDENTIFIER);
  ASSERT_EQ(t.find("Abc"), abc);
  EXPECT_EQ(t.find("ABC"), abc);
  EXPECT_EQ(t.find("abc"), abc);
  EXPECT_STREQ(t.text(abc), "Abc");
  EXPECT_EQ(t.find("abd"), -1);
  VIdentifierTable exact(128, 0);
  exact.find("Abc");
  exact.append("Abc", TOKEN_IDENTIFIER);
  EXPECT_EQ(exact.find("ABC"), -1);
}

TEST(IdentifierTable, Hash) {
  VIdentifierTable exact(128, 0);
  VIdentifierTable folded(128, 1);
  // Only the given length counts, and bytes above 127 are bytes like others.
  EXPECT_EQ(exact.hashOf("abX", 2), exact.hashOf("ab", 2));
  EXPECT_NE(exact.hashOf("\xe9", 1), exact.hashOf("\x69", 1));
  EXPECT_NE(exact.hashOf("", 0), exact.hashOf("a", 1));
  EXPECT_EQ(folded.hashOf("AB", 2), exact.hashOf("ab", 2));
  EXPECT_EQ(folded.hashOf("aB", 2), folded.hashOf("Ab", 2));
  EXPECT_NE(exact.hashOf("AB", 2), exact.hashOf("ab", 2));
  // Every length and every byte position folds alike; only 'A' to 'Z' fold
  // (not their neighbours, nor those bytes with the top bit set).
  const std::string mixed = "@AZ[`az{\xc1\xdaQ_Mixed_Case_NAME_9";
  const std::string lower = "@az[`az{\xc1\xdaq_mixed_case_name_9";
  for (int n = 1; n <= static_cast<int>(mixed.size()); ++n) {
    EXPECT_EQ(folded.hashOf(mixed.data(), n), exact.hashOf(lower.data(), n)) << n;
    if (n > 1) {
      EXPECT_NE(exact.hashOf(mixed.data(), n), exact.hashOf(lower.data(), n)) << n;
    }
  }
  EXPECT_NE(folded.hashOf("\xc1", 1), exact.hashOf("\xe1", 1));
  EXPECT_NE(folded.hashOf("[", 1), exact.hashOf("{", 1));
}

// Names that differ only in their digits, as generated designs have by the
// thousand, spread over the index instead of piling up in a few slots.
TEST(IdentifierTable, HashSpreadsNamesThatDifferInTheirDigits) {
  VIdentifierTable t(128, 0);
  std::set<uint32_t> hashes;
  std::set<uint32_t> slots;
  const int names = 100000;
  const uint32_t indexSize = 153600;
  for (int i = 0; i < names; ++i) {
    const std::string name = "unit" + std::to_string(i);
    const uint32_t h = t.hashOf(name.data(), static_cast<int>(name.size()));
    hashes.insert(h);
    slots.insert(h % indexSize);
  }
  EXPECT_GE(hashes.size(), static_cast<size_t>(names - 10));
  // A uniform spread fills about 1 - e^-0.65 of the slots: about 48 000.
  EXPECT_GE(slots.size(), 45000u);
}

TEST(IdentifierTable, GrowthKeepsEntryNumbers) {
  VIdentifierTable t(128, 0);
  EXPECT_EQ(t.getIndexSize(), 153);
  std::vector<std::string> words;
  for (int i = 0; i < 103; ++i) {
    words.push_back("w" + std::to_string(i));
    ASSERT_EQ(t.find(words.back().c_str()), -1);
    EXPECT_EQ(t.append(words.back().c_str(), TOKEN_IDENTIFIER), i);
  }
  EXPECT_EQ(t.getCapacity(), 128);
  // The 104th entry doubles the table.
  words.push_back("w103");
  t.find("w103");
  EXPECT_EQ(t.append("w103", TOKEN_IDENTIFIER), 103);
  EXPECT_EQ(t.getCapacity(), 256);
  EXPECT_EQ(t.getIndexSize(), 307);
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(t.find(words[i].c_str()), static_cast<int>(i));
  // Many more, with colliding hashes ("ab" and "ba" differ only by order).
  for (int i = 0; i < 20000; ++i) {
    const std::string w = std::to_string(i) + (i % 2 ? "ab" : "ba");
    if (t.find(w.c_str()) < 0) t.append(w.c_str(), TOKEN_IDENTIFIER);
  }
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(t.find(words[i].c_str()), static_cast<int>(i));
  EXPECT_EQ(t.getCount(), 104 + 20000);
}

TEST(IdentifierTable, OwnsItsTexts) {
  VIdentifierTable t(4, 0);
  std::string word = "transient";
  t.find(word.data(), 5);
  const int e = t.append(word.data(), 5, TOKEN_IDENTIFIER);
  word.assign("xxxxxxxxx");
  EXPECT_STREQ(t.text(e), "trans");
  EXPECT_EQ(t.textLength(e), 5);
  EXPECT_EQ(t.find("trans"), e);
}

TEST(IdentifierTable, TinyTablesGrow) {
  for (int capacity : {0, 1, 2, 3}) {
    VIdentifierTable t(capacity, 0);
    for (int i = 0; i < 50; ++i) {
      const std::string w = "n" + std::to_string(i);
      ASSERT_EQ(t.find(w.c_str()), -1) << capacity;
      ASSERT_EQ(t.append(w.c_str(), TOKEN_IDENTIFIER), i) << capacity;
    }
    for (int i = 0; i < 50; ++i) EXPECT_EQ(t.find(("n" + std::to_string(i)).c_str()), i) << capacity;
  }
}
