// Scrambled names, legal names, the folding of characters to letters and
// the reserved-word table.

#include "tree/name_mangling.h"

#include <set>
#include <string>

#include "tests/unit/driver_fixture.h"

namespace {

// Each entry of the included list expands to its string and a comma. RESERVED has to be defined
// before the include and is removed after it, so it does not leak into the code below.
const char* const kReserved[] = {
#define RESERVED(word) word,
#include "tree/vhdl_reserved_words.def"
#undef RESERVED
};

class NameManglingTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // The replacements are kept outside the fixture and are numbered in order of arrival. Without
    // this reset the first name of a test would not get number 1.
    resetNameMangling();
  }
  void TearDown() override {
    resetNameMangling();
    DriverTest::TearDown();
  }
};

}  // namespace

TEST_F(NameManglingTest, Base62Names) {
  // The digits run a to z, A to Z, 0 to 9, lowest place first: 62 is 0 + 1 * 62 and gives "ab",
  // while 3844 is 62 * 62 and gives "aab". The backslash and the closing blank make the result an
  // escaped Verilog name.
  struct {
    int n;
    const char* text;
  } cases[] = {{1, "\\b "},  {25, "\\z "},  {26, "\\A "},  {51, "\\Z "},  {52, "\\0 "},
               {61, "\\9 "}, {62, "\\ab "}, {63, "\\bb "}, {3843, "\\99 "}, {3844, "\\aab "}};
  for (const auto& c : cases) EXPECT_EQ(std::string(base62Name(c.n)), c.text) << c.n;
}

TEST_F(NameManglingTest, EveryNameKeepsItsReplacement) {
  EXPECT_EQ(std::string(mangleName("clk")), "\\b ");
  EXPECT_EQ(std::string(mangleName("data")), "\\c ");
  // The caller's text may change afterwards: the table keeps its own copy.
  std::string name = "clk";
  EXPECT_EQ(std::string(mangleName(name.c_str())), "\\b ");
  name = "xyz";
  EXPECT_EQ(std::string(mangleName("clk")), "\\b ");
  // System names come back unchanged and use up no number.
  EXPECT_STREQ(mangleName("$display"), "$display");
  for (int i = 0; i < 100; ++i) mangleName(("n" + std::to_string(i)).c_str());
  EXPECT_EQ(std::string(mangleName("data")), "\\c ");
  // clk and data took 1 and 2 and the loop took 3 to 102, so the next new name is number 103.
  EXPECT_EQ(std::string(mangleName("late")), base62Name(103));
}

TEST_F(NameManglingTest, LegalIdentifiers) {
  // With the option on, a run of capitals is closed by _C, so names differing only in case stay
  // apart where case does not count: DataIn becomes D_CataI_Cn. Null then becomes N_Cull, which is
  // no longer a reserved word and needs no _Z_Z.
  struct {
    const char* name;
    const char* plain;        // without +mangle_names
    const char* upperMarked;  // with +mangle_names
  } cases[] = {
      {"$time", "now", "now"},
      {"$random", "Z_random", "Z_random"},
      {"a$", "aZ_Z", "aZ_Z"},
      {"$in", "Z_in", "Z_in"},
      {"data_in", "data_in", "data_in"},
      {"DataIn", "DataIn", "D_CataI_Cn"},
      {"ADDR", "ADDR", "ADDR_C"},
      {"A_", "A_", "A_Z_C"},
      {"A1b", "A1b", "A1_Cb"},
      {"A_b", "A_b", "A_Cb"},
      {"a.b", "a_H_b", "a_H_b"},
      {".a", "H_a", "H_a"},
      {"a[3]", "a_A_3_C_", "a_A_3_C_"},
      {"A__B", "A_Z_B", "A_Z_B_C"},
      {"a__b", "a__b", "a__b"},
      {"file", "file_Z_Z", "file_Z_Z"},
      {"Null", "Null_Z_Z", "N_Cull"},
      {"time", "time_Z_Z", "time_Z_Z"},
      {"in", "in_Z_Z", "in_Z_Z"},
      {"input", "input", "input"},
  };
  for (int marked = 0; marked < 2; ++marked) {
    applyArgs(marked ? std::vector<std::string>{"+mangle_names"} : std::vector<std::string>{});
    for (const auto& c : cases) {
      const char* result = legalizeIdentifier(c.name);
      EXPECT_EQ(std::string(result), marked ? c.upperMarked : c.plain) << c.name << " marked=" << marked;
    }
    // Each pass needs its own options, so the old ones are deleted and the pointer cleared before
    // applyArgs runs again.
    delete theOptions;
    theOptions = nullptr;
  }
  // A name that needs no change comes back as the caller's own text.
  const char* name = "data_in";
  // EXPECT_EQ on two char pointers compares addresses, so this demands the same pointer and not
  // just equal text. It also runs with theOptions null after the loop.
  EXPECT_EQ(legalizeIdentifier(name), name);
}

TEST_F(NameManglingTest, CharactersFoldToLetters) {
  // Each pair differs by a multiple of 26 in its character code: '.' is 46 and H is 72, '~' is 126
  // and J is 74. Several characters share a letter, so the folding cannot be undone.
  const std::string from = " !\"#%&'()*+,-./:;<=>?@[\\]^`{|}~";
  const std::string to = "TUVWYZABCDEFGHITUVWXYZABCDFGHIJ";
  ASSERT_EQ(from.size(), to.size());
  for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(foldToLetter(from[i]), to[i]) << from[i];
  // Bytes above 127 are negative codes and still give a capital letter.
  for (int c = 128; c < 256; ++c) {
    const char letter = foldToLetter(static_cast<char>(c));
    EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << c;
  }
}

TEST_F(NameManglingTest, ReservedWordTable) {
  const int count = sizeof kReserved / sizeof kReserved[0];
  EXPECT_EQ(count, 82);
  EXPECT_STREQ(kReserved[0], "ABS");
  EXPECT_STREQ(kReserved[count - 1], "XOR");
  std::set<std::string> distinct;
  for (const char* word : kReserved) {
    distinct.insert(word);
    for (const char* p = word; *p; ++p) EXPECT_TRUE(*p >= 'A' && *p <= 'Z') << word;
    std::string lower = word;
    // The shift is valid only for A to Z, which the loop above has just checked.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(std::string(mangleVhdlReservedWord(lower.c_str())), lower + "_Z_Z");
  }
  // As many distinct words as entries, so none is listed twice.
  EXPECT_EQ(distinct.size(), 82u);
  EXPECT_EQ(distinct.count("TIME"), 1u);
  EXPECT_EQ(mangleVhdlReservedWord("input"), nullptr);
  // Only whole words match; null tells the caller that the name is not reserved.
  EXPECT_EQ(mangleVhdlReservedWord("en"), nullptr);
  EXPECT_EQ(mangleVhdlReservedWord("ends"), nullptr);
  // The lookup ignores case, but the result keeps the caller's spelling.
  EXPECT_EQ(std::string(mangleVhdlReservedWord("DownTo")), "DownTo_Z_Z");
}
