// Invariants of the message table, so a slip in the data cannot go unseen.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "driver/message_table.h"

namespace {

// Each test builds its own filled copy, so nothing one test does can reach another. The name
// passed in is the one expected in texts 177 and 179.
struct Table {
  VMessage rows[MAX_ERRORS];
  Table() { fillMessageTable(rows, "Tessary"); }
};

std::string prefixOf(const char* id) {
  const char* prefixes[] = {"ERR_", "FTLERR_", "WARN_", "MINOR_", "STYLE_", "TC_", "UNUSED1"};
  // The comparison is anchored at the start of the identifier, so FTLERR_ is not taken for ERR_
  // although it contains it.
  for (const char* p : prefixes)
    if (strncmp(id, p, strlen(p)) == 0) return p;
  return "?";
}

}  // namespace

TEST(MessageTable, CountsPerClass) {
  Table t;
  std::map<std::string, int> perPrefix;
  int withText = 0;
  for (const VMessage& m : t.rows) {
    if (!m.identifier()) continue;
    ++withText;
    ++perPrefix[prefixOf(m.identifier())];
  }
  // The class counts below add up to this total: 209 + 12 + 398 + 2 + 1 + 7 + 1 = 630. A new
  // message therefore changes both the total and its class.
  EXPECT_EQ(withText, 630);
  EXPECT_EQ(perPrefix["ERR_"], 209);
  EXPECT_EQ(perPrefix["FTLERR_"], 12);
  EXPECT_EQ(perPrefix["WARN_"], 398);
  EXPECT_EQ(perPrefix["MINOR_"], 2);
  EXPECT_EQ(perPrefix["STYLE_"], 1);
  EXPECT_EQ(perPrefix["TC_"], 7);
  EXPECT_EQ(perPrefix["UNUSED1"], 1);
  // A new identifier with an unlisted prefix lands under "?" and fails here.
  EXPECT_EQ(perPrefix.count("?"), 0u);
}

TEST(MessageTable, EmptySlots) {
  Table t;
  // Numbers 0 to 640 are 641 slots; less these 11 gaps that leaves the 630 messages counted above.
  std::set<int> empty = {50, 56, 149, 150, 151, 217, 262, 283, 284, 286, 369};
  for (int n = 641; n < MAX_ERRORS; ++n) empty.insert(n);
  for (int n = 0; n < MAX_ERRORS; ++n) {
    const VMessage& m = t.rows[n];
    // Comparing the two conditions checks both directions: a gap that got filled fails just like a
    // message that went missing.
    EXPECT_EQ(m.identifier() == nullptr, empty.count(n) == 1) << n;
    if (!m.identifier()) {
      EXPECT_EQ(m.text(), nullptr) << n;
      // An empty slot counts as enabled and has no repeat limit.
      EXPECT_EQ(m.enabled(), 1) << n;
      EXPECT_EQ(m.showOnce() + m.showOncePerModule(), 0) << n;
    }
  }
}

TEST(MessageTable, DefaultSwitches) {
  Table t;
  int disabled = 0, once = 0, perModule = 0;
  for (int n = 0; n < MAX_ERRORS; ++n) {
    const VMessage& m = t.rows[n];
    if (!m.enabled()) {
      ++disabled;
      // Only warnings may start switched off.
      EXPECT_EQ(m.severity(), 'W') << n;
    }
    // The switches are 0 or 1, so adding them up counts the messages that have them set.
    once += m.showOnce();
    perModule += m.showOncePerModule();
  }
  EXPECT_EQ(disabled, 103);
  EXPECT_EQ(once, 14);
  EXPECT_EQ(perModule, 87);
  // The totals would not notice two messages trading their switches, so a few numbers are checked
  // one by one.
  EXPECT_EQ(t.rows[85].enabled(), 0);
  EXPECT_EQ(t.rows[628].enabled(), 0);
  EXPECT_EQ(t.rows[623].enabled(), 1);
  EXPECT_EQ(t.rows[529].showOnce(), 1);
  EXPECT_EQ(t.rows[545].showOncePerModule(), 1);
}

TEST(MessageTable, TextsAsListed) {
  Table t;
  // The blank at the end of texts 142 and 143 is part of the text, so the comparison fails without
  // it.
  struct {
    int number;
    const char* identifier;
    const char* text;
  } cases[] = {
      {0, "ERR_UNUSED_ERROR", "Unused error !!!"},
      {118, "WARN_UNRCGNZD_OPTN", "Unrecognized Option"},
      {142, "ERR_UNDFND_MACRO", "Undefined macro "},
      {143, "WARN_RDFN_MACRO", "Redefining macro "},
      {177, "WARN_NESTED_TESSARY_OFF", "Nested Tessary translate_off comments"},
      {179, "WARN_NESTED_TESSARY_ON", "Nested Tessary translate_on comments"},
      {221, "WARN_MUX_NOT_PARALLEL_CASE", "Mux is not tagged as \"//Synopsys parallel_case\""},
      {363, "ERR_SYNTAX", "Syntax error"},
      {617, "WARN_INFERRED_SNCH_SR_FLOP", "An asynchronous SR flipflop is inferred"},
      {639, "WARN_NO_SUCH_GROUP", "Non existent warning group or warning number"},
      {640, "ERR_LASTERROR", "The last error"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(t.rows[c.number].identifier(), nullptr) << c.number;
    EXPECT_STREQ(t.rows[c.number].identifier(), c.identifier);
    EXPECT_STREQ(t.rows[c.number].text(), c.text);
  }
  // These carry severity E like any other error. The manager counts at least 363 and 364 as syntax
  // errors, so that class cannot be read from the severity.
  for (int n : {363, 364, 365, 366}) EXPECT_EQ(t.rows[n].severity(), 'E');
}

TEST(MessageTable, EnumMatchesNumbers) {
  EXPECT_EQ(WARN_UNRCGNZD_OPTN, 118);
  EXPECT_EQ(FTLERR_CANNOT_ALLOCATE, 219);
  EXPECT_EQ(ERR_LASTERROR, 640);
  // The second use of a repeated identifier keeps the first number.
  EXPECT_EQ(WARN_INFERRED_SNCH_SR_FLOP, 616);
}
