// The option object, message switches, warning groups and show-once options.

#include <sstream>

#include "tests/unit/driver_fixture.h"

using OptionsTest = DriverTest;

namespace {

// Counts newline characters, so a last line without its newline is not counted.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
// Dereferences the looked-up message without a check, so n must be a number the manager has an
// object for.
int enabled(int n) { return theMessageManager->message(n)->enabled(); }

}  // namespace

TEST_F(OptionsTest, Defaults) {
  applyArgs({"a.v"});
  EXPECT_EQ(theOptions->maxCasexzWidth, 7);
  EXPECT_EQ(theOptions->maxCaseWidth, 10);
  EXPECT_EQ(theOptions->maxVarWidth, 10000);
  // One check for three switches: the sum is 0 when none of them has been set to 1.
  EXPECT_EQ(theOptions->quiet + theOptions->databaseOutput + theOptions->compileOnly, 0);
  EXPECT_TRUE(theOptions->warningGroups.empty());
  EXPECT_EQ(theOptions->topModule, nullptr);
  EXPECT_EQ(theOptions->getPlusOption("top_module"), nullptr);
}

TEST_F(OptionsTest, PlusOptionQueries) {
  // A repeated option adds to the earlier one, so the two top_module arguments give "a+b". Where a
  // single number is wanted the first value counts, 200 and not 300. Inside +tessary, max_case
  // takes the 12 as its value and the scan goes on with comb_loops.
  applyArgs({"+top_module+a", "+top_module+b", "+flag", "+max_var_width+200+300", "+tessary+max_case+12+comb_loops"});
  EXPECT_EQ(*theOptions->topModule, "a+b");
  EXPECT_STREQ(theOptions->getPlusOption("flag"), "");
  // Both sides are char pointers, so this compares addresses: asking twice must return the same
  // string, not a new copy.
  EXPECT_EQ(theOptions->getPlusOption("flag"), theOptions->getPlusOption("flag"));
  EXPECT_EQ(theOptions->maxVarWidth, 200);
  EXPECT_EQ(theOptions->maxCaseWidth, 12);
  EXPECT_EQ(theOptions->combLoops, 1);
  // The values stay separate in the list, although topModule holds them joined by a plus sign.
  EXPECT_EQ(std::distance(theOptions->plusOptionValuesBegin("top_module"), theOptions->plusOptionValuesEnd("top_module")), 2);
}

TEST_F(OptionsTest, ComposedPlusOptionNames) {
  // The two cell arguments form one list: nand2, inv, buf. A composed name walks along that list
  // and the answer is what follows the last matched value, each part with its plus sign. So
  // cell+nand2 gives "+inv+buf", cell+buf matches the end and gives "", and cell+inv+nand2 fails
  // because the order is wrong.
  applyArgs({"+cell+nand2+inv", "+cell+buf", "+mem+control+we+oe", "+flag"});
  const struct {
    const char* name;
    const char* answer;  // null: no answer
  } cases[] = {
      {"cell+nand2", "+inv+buf"}, {"cell+inv", "+buf"}, {"cell+buf", ""},  {"cell+nand2+inv", "+buf"},
      {"cell+nor2", nullptr},     {"cell+inv+nand2", nullptr},          {"mem+control", "+we+oe"},
      {"flag+x", nullptr},        {"none+x", nullptr},                  {"cell+", nullptr},
      {"+cell", nullptr},
  };
  for (const auto& c : cases) {
    const char* answer = theOptions->getPlusOption(c.name);
    if (!c.answer) {
      EXPECT_EQ(answer, nullptr) << c.name;
    } else {
      ASSERT_NE(answer, nullptr) << c.name;
      EXPECT_STREQ(answer, c.answer) << c.name;
      // Composed answers must also keep their address from one query to the next.
      EXPECT_EQ(answer, theOptions->getPlusOption(c.name)) << c.name;
    }
  }
  // The plain name gives the whole list without a leading plus sign, unlike the composed names
  // above.
  EXPECT_STREQ(theOptions->getPlusOption("cell"), "nand2+inv+buf");
}

TEST_F(OptionsTest, ProductWordFamily) {
  // max_case takes "x" as its value, which reads as 0. The unknown word is reported without
  // stopping the scan, so report still takes effect. max_casexz comes last with no value and keeps
  // its default of 7.
  std::string out = captureStdout([&] { applyArgs({"+tessary+max_case+x+nonsense+report+max_casexz"}); });
  EXPECT_EQ(out, "Unknown +tessary option: nonsense\n");
  EXPECT_EQ(theOptions->maxCaseWidth, 0);  // the value after it is consumed, whatever it is
  EXPECT_EQ(theOptions->maxCasexzWidth, 7);
  EXPECT_EQ(theApp->reportMode, 1);
  // The second half needs fresh options. reportMode belongs to theApp and survives the delete, so
  // it is reset by hand; otherwise the 1 from the first half would fail the check for 0 below.
  delete theOptions;
  theOptions = nullptr;
  theApp->reportMode = 0;
  // With +debug_command_line the words are listed one per line and not applied, even though that
  // argument comes after them: both settings stay 0.
  out = captureStdout([&] { applyArgs({"+tessary+report+synopsys_translate", "+debug_command_line"}); });
  EXPECT_EQ(out, "report\nsynopsys_translate\n");
  EXPECT_EQ(theApp->reportMode, 0);
  EXPECT_EQ(theOptions->synopsysTranslate, 0);
}

TEST_F(OptionsTest, MaxVarWidthWithoutValue) {
  // The two options differ when the value is missing: max_var_width falls to 0 instead of its
  // default 10000, while max_casexz keeps 7.
  applyArgs({"+max_var_width", "+tessary+max_casexz"});
  EXPECT_EQ(theOptions->maxVarWidth, 0);
  EXPECT_EQ(theOptions->maxCasexzWidth, 7);
}

TEST_F(OptionsTest, DashSwitches) {
  // The repeated -q leaves quiet at 1, so it is a flag and not a counter. Just the last three
  // arguments are rejected, and each adds one to the warning count.
  std::string out = captureStdout([&] { applyArgs({"-q", "-q", "-c", "-wl", "-wc", "-u", "-|", "-zz", "-t", "-help"}); });
  EXPECT_EQ(out,
            "(W118)  Command-line, line   0: Unrecognized Option: -zz\n"
            "(W119)  Command-line, line   0: Unsupported Standard Option: -t\n"
            "(W118)  Command-line, line   0: Unrecognized Option: -help\n");
  EXPECT_EQ(theOptions->quiet, 1);
  EXPECT_EQ(theOptions->compileOnly, 1);
  EXPECT_EQ(theOptions->suppressLibraryWarnings, 1);
  EXPECT_EQ(theOptions->suppressCellWarnings, 1);
  EXPECT_EQ(theOptions->scrambleUpperCase, 1);
  EXPECT_EQ(theMessageManager->warningCount(), 3);
}

TEST_F(OptionsTest, DatabaseAndDotOptions) {
  applyArgs({"-Ls", "-."});
  EXPECT_EQ(theOptions->databaseOutput, 1);
  EXPECT_EQ(theOptions->nameScrambling, 1);
  EXPECT_NE(theOptions->dotMarker, nullptr);
  // No -q was given: quiet is switched on as a side effect of these arguments.
  EXPECT_EQ(theOptions->quiet, 1);
  EXPECT_EQ(theApp->lintMode, 0);
}

TEST_F(OptionsTest, RuleSetSwitchesInDefaultEdition) {
  // These messages name the option without its dash, and for -wJ without the w as well, whereas
  // -zz in the test above is printed in full.
  std::string out = captureStdout([&] { applyArgs({"-R", "-Kx", "-wJ", "+R+x"}); });
  EXPECT_EQ(out,
            "(W118)  Command-line, line   0: Unrecognized Option: R\n"
            "(W118)  Command-line, line   0: Unrecognized Option: Kx\n"
            "(W118)  Command-line, line   0: Unrecognized Option: J\n"
            "(W118)  Command-line, line   0: Unrecognized Option: x\n");
}

TEST_F(OptionsTest, WarningSwitchesByNumber) {
  // The number is read up to the first other character, so -w12abc means 12. A bare -w leaves
  // message 7 on, and +w+120 wins over it in either order. Number 640 has a message object but
  // cannot be switched, so it is reported and stays enabled. An unknown name in a +w list does not
  // stop the numbers after it.
  struct {
    std::vector<std::string> args;
    std::vector<std::pair<int, int>> expected;  // number, enabled
    const char* output;
  } cases[] = {
      {{"-w13"}, {{13, 0}, {120, 1}}, ""},
      {{"-w120"}, {{120, 0}, {121, 1}}, ""},
      {{"-w12abc"}, {{12, 0}}, ""},
      {{"-w", "+w+120"}, {{120, 1}, {121, 0}, {7, 1}}, ""},
      {{"+w+120", "-w"}, {{120, 1}, {121, 0}}, ""},
      {{"-w640"}, {{640, 1}}, "(W639)  Command-line, line   0: Non existent warning group or warning number: 640\n"},
      {{"-w0"}, {}, "(W639)  Command-line, line   0: Non existent warning group or warning number: 0\n"},
      {{"-w99999999999999999999"}, {}, "(W639)  Command-line, line   0: Non existent warning group or warning number: 99999999999999999999\n"},
      {{"-ws"}, {{638, 0}, {120, 1}}, ""},
      {{"-wi"}, {{530, 0}, {570, 0}, {120, 1}}, ""},
      {{"+w+85+nogroup+86"}, {{85, 1}, {86, 1}}, "(W639)  Command-line, line   0: Non existent warning group or warning number: nogroup\n"},
  };
  for (auto& c : cases) {
    // Each row needs fresh globals, or switches from the row before would carry over. Tearing down
    // first keeps the calls paired with the framework's own SetUp before the loop and TearDown
    // after it.
    TearDown();
    SetUp();
    std::string out = captureStdout([&] { applyArgs(c.args); });
    EXPECT_EQ(out, c.output) << c.args[0];
    for (auto& e : c.expected) EXPECT_EQ(enabled(e.first), e.second) << c.args[0] << " " << e.first;
  }
}

TEST_F(OptionsTest, WarningGroups) {
  // The group is switched off before it is defined, so group names have to be resolved after all
  // arguments are read. Members are listed sorted and once: 121, 120, 121 prints as "120, 121".
  // Naming the empty group wg2 gives no message.
  std::string out = captureStdout(
      [&] { applyArgs({"-wwg1", "+wgroup+wg1+wg2", "+wg1+121+120+121", "+show_groups", "+w+wg2", "+w+85"}); });
  EXPECT_EQ(out, "Warning set wg1\n  120, 121\nWarning set wg2\n  Empty group\n");
  EXPECT_EQ(enabled(120), 0);
  EXPECT_EQ(enabled(121), 0);
  EXPECT_EQ(enabled(85), 1);

  std::ostringstream os;
  printWarningSets({}, os);
  EXPECT_EQ(os.str(), "No warning sets defined\n");
}

TEST_F(OptionsTest, GroupMembersOutsideTheTable) {
  // The members 700, -1 and 5000 are each reported on a line of their own and left out; 120 stays
  // in the group, which -wg then switches off.
  std::string out = captureStdout([&] { applyArgs({"+wgroup+g", "+g+120+700+-1+5000", "-wg"}); });
  EXPECT_EQ(lines(out), 3);
  EXPECT_NE(out.find("number: 700\n"), std::string::npos);
  EXPECT_EQ(theOptions->warningGroups.at("g").numbers, (std::set<int>{120}));
  EXPECT_EQ(enabled(120), 0);
}

TEST_F(OptionsTest, ShowOnceOptions) {
  // The later all_in_design argument takes 121 out of show-once again, while 85 from the same list
  // keeps it.
  applyArgs({"+tessary_first_in_module_only+120", "+tessary_first_in_design_only+85+121",
             "+tessary_all_in_design+121"});
  EXPECT_EQ(theMessageManager->message(120)->showOncePerModule(), 1);
  EXPECT_EQ(theMessageManager->message(85)->showOnce(), 1);
  // Show-once does not disable a message.
  EXPECT_EQ(enabled(85), 1);
  EXPECT_EQ(theMessageManager->message(121)->showOnce(), 0);

  TearDown();
  SetUp();
  // Without numbers the option covers the whole table, sampled here at 7 and 699; the second
  // argument then exempts 20.
  applyArgs({"+tessary_first_in_module_only", "+tessary_all_in_module+20"});
  EXPECT_EQ(theMessageManager->message(7)->showOncePerModule(), 1);
  EXPECT_EQ(theMessageManager->message(699)->showOncePerModule(), 1);
  EXPECT_EQ(theMessageManager->message(20)->showOncePerModule(), 0);

  TearDown();
  SetUp();
  // Here 0 is treated like a word that is no number and gets W118, whereas -w0 gets W639. Number
  // 900 is a number outside the table.
  std::string out = captureStdout([&] { applyArgs({"+tessary_all_in_module+0+abc+900"}); });
  EXPECT_EQ(out,
            "(W118)  Command-line, line   0: Unrecognized Option: 0\n"
            "(W118)  Command-line, line   0: Unrecognized Option: abc\n"
            "(W639)  Command-line, line   0: Non existent warning group or warning number: 900\n");

  TearDown();
  SetUp();
  // Without numbers, all_in_design also switches messages back on that -w had turned off.
  applyArgs({"-w", "+tessary_all_in_design"});
  EXPECT_EQ(enabled(85), 1);
  EXPECT_EQ(enabled(120), 1);
}

TEST_F(OptionsTest, ShowDisabledListing) {
  std::string out = captureStdout([&] { applyArgs({"+tessary+show_disabled"}); });
  // The three kinds counted below add up to this total: 103 + 10 + 66 = 179.
  EXPECT_EQ(lines(out), 179);
  // "(W85) " is 6 characters long, so the first Disabled mark in the listing must be the one on
  // the W85 line.
  EXPECT_EQ(out.find("-- Disabled"), out.find("(W85) -- Disabled") + 6);  // the first Disabled line
  int disabled = 0, once = 0, perModule = 0;
  std::istringstream is(out);
  for (std::string l; std::getline(is, l);) {
    // "-- Show once" is also the start of "-- Show once per module", so the longer text has to be
    // tested before the shorter one.
    if (l.find("-- Disabled") != std::string::npos) ++disabled;
    else if (l.find("-- Show once per module") != std::string::npos) ++perModule;
    else if (l.find("-- Show once") != std::string::npos) ++once;
  }
  EXPECT_EQ(disabled, 103);
  EXPECT_EQ(once, 10);
  EXPECT_EQ(perModule, 66);
}
