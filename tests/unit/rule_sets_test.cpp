// Customer rule sets: the tables against their data file, rule lookup by
// switch text, the rule lines and their counting, and the switches.

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "driver/rule_sets.h"
#include "tests/unit/driver_fixture.h"

namespace {

// Reads the rows of driver/rule_sets.def into plain tables, one set at a time, and holds the rule
// set of a running application to them. The application's edition number picks the set, so a test
// calls useEdition first and then asks rules() for lookups, or reports messages and compares the
// printed lines. The message manager and the rule set count separately, and several tests check
// both sides of that split.
struct Entry {
  const char* rule;
  int number;
};

// The data file is included once per set with a different row macro defined, so rows of the other
// sets must expand to nothing. The rows keep their file order, which lastRuleOf depends on.
const Entry tamberEntries[] = {
#define TAMBER_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef TAMBER_RULE
};
const Entry jorvellEntries[] = {
#define JORVELL_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef JORVELL_RULE
};
const Entry kessickEntries[] = {
#define KESSICK_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef KESSICK_RULE
};

// The rule each message ends in: its last entry.
template <size_t N>
std::map<int, std::string> lastRuleOf(const Entry (&entries)[N]) {
  // Assigning through the index overwrites an earlier rule for the same number, so the map ends
  // with the last one.
  std::map<int, std::string> last;
  for (const Entry& e : entries) last[e.number] = e.rule;
  return last;
}

// Gathers the rules from all rows, so a rule whose messages all end in later rules is still
// included. For edition 2, 21 rows give 14 names.
template <size_t N>
std::set<std::string> rulesOf(const Entry (&entries)[N]) {
  std::set<std::string> rules;
  for (const Entry& e : entries) rules.insert(e.rule);
  return rules;
}

// The driver objects of a rule-set edition.
class RuleSetTest : public DriverTest {
 protected:
  // The old application is deleted before the new one is made, so the two never exist together.
  // rules() reads theApp on each call and follows the change.
  void useEdition(int edition) {
    delete theApp;
    theApp = new VApplication(edition);
  }
  VRuleSet& rules() { return *theApp->activeRuleSet(); }
};

}  // namespace

TEST_F(RuleSetTest, TablesMatchTheirData) {
  struct {
    int edition;
    size_t entries;
    size_t rules;
    int slots;
    std::map<int, std::string> expected;
    std::set<std::string> names;
  } sets[] = {
      {2, std::size(tamberEntries), 14, 18, lastRuleOf(tamberEntries), rulesOf(tamberEntries)},
      {9, std::size(jorvellEntries), 53, 60, lastRuleOf(jorvellEntries), rulesOf(jorvellEntries)},
      {1, std::size(kessickEntries), 45, 60, lastRuleOf(kessickEntries), rulesOf(kessickEntries)},
  };
  // The tables and the expected maps come from the same data file, so these literal counts are
  // what notices a row added or lost there.
  EXPECT_EQ(sets[0].entries, 21u);
  EXPECT_EQ(sets[1].entries, 89u);
  EXPECT_EQ(sets[2].entries, 66u);
  for (auto& s : sets) {
    useEdition(s.edition);
    EXPECT_EQ(s.names.size(), s.rules) << s.edition;
    EXPECT_EQ(rules().slotCount(), s.slots);
    // Walks all message numbers and not just the listed ones, so a message wrongly given a rule
    // fails too.
    for (int n = 0; n < MAX_ERRORS; ++n) {
      auto it = s.expected.find(n);
      if (it == s.expected.end()) {
        EXPECT_FALSE(rules().hasRule(n)) << n;
        continue;
      }
      ASSERT_TRUE(rules().hasRule(n)) << n;
      EXPECT_STREQ(rules().ruleName(n), it->second.c_str()) << n;
      EXPECT_EQ(theMessageManager->severity(n), 'W') << n;
    }
    // Every rule has a slot of its own, also those that kept no message.
    std::set<std::string> named;
    for (int slot = 0; slot < rules().slotCount(); ++slot) {
      if (rules().ruleNameOf(slot)) {
        // The insertion reports false for a name already seen, which catches two slots with the
        // same rule.
        EXPECT_TRUE(named.insert(rules().ruleNameOf(slot)).second);
      }
    }
    EXPECT_EQ(named, s.names);
  }
}

TEST_F(RuleSetTest, RepeatedMessagesEndInTheirLastRule) {
  struct {
    int edition;
    int number;
    const char* rule;
  } cases[] = {
      {1, 511, "K0014"}, {1, 512, "K0013"}, {1, 513, "K0011"},    {1, 514, "K0012"},    {1, 435, "K0047"},
      {1, 85, "K0050"},  {9, 410, "J_SG_1_6"}, {9, 122, "J_SG_1_2"}, {9, 580, "J_GG_6_3"}, {2, 408, "R1011"},
      {2, 506, "R1011"}, {2, 492, "R2002"},
  };
  for (const auto& c : cases) {
    useEdition(c.edition);
    EXPECT_STREQ(rules().ruleName(c.number), c.rule) << c.number;
  }
}

TEST_F(RuleSetTest, SlotsOfTheRules) {
  useEdition(2);
  // A slot is the rule's last two digits less one, with the 2000s starting at 11: R1011 is slot
  // 10, and R2001 is 11 + 1 - 1 = 11. Null marks a number without a rule, such as slot 7 for
  // R1008.
  const char* tamber[] = {nullptr, "R1002", "R1003", "R1004", "R1005", "R1006", "R1007", nullptr, "R1009",
                          "R1010", "R1011", "R2001", "R2002", nullptr, "R2004", "R2005", "R2006", nullptr};
  for (int slot = 0; slot < 18; ++slot) {
    if (tamber[slot])
      EXPECT_STREQ(rules().ruleNameOf(slot), tamber[slot]) << slot;
    else
      EXPECT_EQ(rules().ruleNameOf(slot), nullptr) << slot;
  }
  useEdition(1);
  for (int slot = 0; slot < 60; ++slot) {
    if (const char* name = rules().ruleNameOf(slot)) {
      // Skips the letter and reads the number: K0050 must sit in slot 49. Slots without a rule are
      // passed over.
      EXPECT_EQ(atoi(name + 1), slot + 1) << name;
    }
  }
}

TEST_F(RuleSetTest, FindRule) {
  // Edition 2 does not check the first character: X2006 finds R2006, while 1002 loses its 1 and
  // finds nothing. Edition 1 reads a number, so K5 finds K0005. Edition 9 compares whole names
  // with case and accepts one extra J in front. Empty text and an oversized number must yield
  // NO_RULE.
  struct {
    int edition;
    const char* text;
    const char* rule;  // null: none
  } cases[] = {
      {2, "R1002", "R1002"}, {2, "X2006", "R2006"}, {2, "1002", nullptr},     {2, "R1008", nullptr},
      {2, "R", nullptr},     {2, "", nullptr},      {2, "R99999999999", nullptr},
      {1, "K5", "K0005"},    {1, "K0005", "K0005"}, {1, "K0002", "K0002"},    {1, "K0019", nullptr},
      {1, "K0051", "K0051"}, {1, "Kx", nullptr},
      {9, "J_SG_1_2", "J_SG_1_2"}, {9, "JJ_SG_1_2", "J_SG_1_2"}, {9, "j_sg_1_2", nullptr},
      {9, "J_SG_1_2x", nullptr},   {9, "", nullptr},
  };
  for (const auto& c : cases) {
    useEdition(c.edition);
    const int slot = rules().findRule(c.text);
    if (!c.rule) {
      EXPECT_EQ(slot, VRuleSet::NO_RULE) << c.text;
      continue;
    }
    ASSERT_NE(slot, VRuleSet::NO_RULE) << c.text;
    EXPECT_STREQ(rules().ruleNameOf(slot), c.rule) << c.text;
  }
}

TEST_F(RuleSetTest, RuleLineBypassesTheManager) {
  useEdition(1);
  applyArgs({"-w"});
  // 85 is off by default and -w switched every warning off; 85 carries the
  // once-per-module mark.
  std::string out = captureStdout([] {
    EXPECT_EQ(reportMessage(85, "cell", "a.v", 7), 1);
    EXPECT_EQ(reportMessage(85, "cell", "a.v", 8), 1);
  });
  EXPECT_EQ(out,
            "(K0050)    a.v, line   7: * Non authorized cell type. Use +cell+name to authorize the cell: cell\n"
            "(K0050)    a.v, line   8: * Non authorized cell type. Use +cell+name to authorize the cell: cell\n");
  EXPECT_EQ(rules().reportedCount(), 2);
  EXPECT_EQ(theMessageManager->warningCount(), 0);
  // In-source suppression does not reach rule messages either.
  theSuppressionTable->add("a.v", 0, SUPPRESS_OFF, 85);
  EXPECT_NE(captureStdout([] { reportMessage(85, nullptr, "a.v", 9); }), "");
  // Messages of no rule take the normal path.
  theMessageManager->setEnabled(120, 1);
  // Message 120 had to be enabled again first, because -w switched it off and it has no rule to
  // carry it past the manager.
  EXPECT_EQ(captureStdout([] { reportMessage(120, "v", "a.v", 1); }), "(W120)  a.v, line   1: Unused variable: v\n");
  EXPECT_EQ(theMessageManager->warningCount(), 1);
  // These three rule lines and the manager's one warning make up the 4 warnings of the summary.
  EXPECT_EQ(rules().reportedCount(), 3);
  // The summary counts both.
  EXPECT_EQ(captureStdout([] { theApp->printSummary(); }),
            "End of Corvane inc. Tessary (R) Version 4.20, 0 errors, 4 warnings\n");
}

TEST_F(RuleSetTest, NoteLinesCarryTheRuleTag) {
  useEdition(1);
  EXPECT_EQ(captureStdout([] { reportMessageWithNote(85, nullptr, "a.v", 2, "See ", "b.v", 3); }),
            "(K0050)    a.v, line   2: * Non authorized cell type. Use +cell+name to authorize the cell\n"
            "(K0050)    a.v, line   2: * ^--- See b.v 3\n");
}

TEST_F(RuleSetTest, JorvellSwitchesOnItsMessages) {
  // Taken before the edition changes, to show that 591 is off until the rule set switches it on.
  EXPECT_EQ(theMessageManager->message(591)->enabled(), 0);
  useEdition(9);
  for (const Entry& e : jorvellEntries) EXPECT_EQ(theMessageManager->message(e.number)->enabled(), 1) << e.number;
}

// Which of the given messages print after the switches; every set, Tamber
// included, honours them.
TEST_F(RuleSetTest, Switches) {
  // Switches apply from left to right: -K mutes the whole set and +K+K50 then brings back the rule
  // of 85, so 513 stays silent. -K0002 is accepted but leaves 513 alone, which ends in K0011. An
  // unknown rule gives a W118 line and mutes nothing.
  struct {
    int edition;
    std::vector<std::string> args;
    std::vector<int> numbers;
    std::vector<int> shown;
    const char* options;  // output of the option processing
  } cases[] = {
      {1, {"-K0050"}, {85, 513}, {513}, ""},
      {1, {"-K0050", "+ncde"}, {85}, {85}, ""},
      {1, {"-K0002"}, {513}, {513}, ""},
      {1, {"-wK11"}, {513, 85}, {85}, ""},
      {1, {"-K", "+K+K50"}, {85, 513}, {85}, ""},
      {1, {"-wK", "+wK+x"}, {85, 513}, {85, 513}, ""},
      {1, {"-K19"}, {85}, {85}, "(W118)  Command-line option, line   0: Unrecognized Option: K19\n"},
      {9, {"-JJ_SG_1_2"}, {122, 421, 410}, {410}, ""},
      {9, {"-wJJ_SG_1_2", "+J+J_SG_1_2"}, {122}, {122}, ""},
      {9, {"-J"}, {122, 591}, {}, ""},
      {9, {"-J", "+wJ+J"}, {122, 591}, {122, 591}, ""},
      {9, {"-Jj_sg_1_2"}, {122}, {122}, "(W118)  Command-line option, line   0: Unrecognized Option: Jj_sg_1_2\n"},
      {2, {"-R1011"}, {408, 506, 389}, {389}, ""},
      {2, {"-R1011", "+ncde"}, {408}, {408}, ""},
      {2, {"-wR", "+R+R1011"}, {408, 389}, {408}, ""},
      {2, {"-R", "+wR+x"}, {408, 389}, {408, 389}, ""},
      {2, {"-R1008"}, {389}, {389}, "(W118)  Command-line, line   0: Unrecognized Option: R1008\n"},
  };
  for (const auto& c : cases) {
    // Switch settings and counts would otherwise carry over from one case to the next, so the
    // fixture is rebuilt inside the loop.
    TearDown();
    SetUp();
    useEdition(c.edition);
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    EXPECT_EQ(captureStdout([&] { applyArgs(c.args); }), c.options) << joined;
    for (int n : c.numbers) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
      std::string out = captureStdout([&] { EXPECT_EQ(reportMessage(n, nullptr, "a.v", 1), expected ? 1 : 0); });
      EXPECT_EQ(!out.empty(), expected) << joined << n;
    }
    // The messages shown must all have gone out as rule lines, and the muted ones must not be
    // counted.
    EXPECT_EQ(rules().reportedCount(), static_cast<int>(c.shown.size())) << joined;
  }
}
