// The naming and comment conventions' text tests and the testability
// analyser's lists and memory-port options.

#include <cstring>
#include <sstream>
#include <string>

#include "lint/comment_rules.h"
#include "lint/lint_checks.h"
#include "lint/naming_rules.h"
#include "lint/testability.h"
#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"

using NameTestsTest = DriverTest;

// The digit part is what follows an underscore at the end of the name, and it needs at least one
// digit and nothing else: "data_1" has one, "count_1a" and "ends_" have none. An underscore is a
// legal character but not a letter, so "_lead" fails only the first-letter test.
TEST_F(NameTestsTest, CharacterClassesAreAscii) {
  const struct {
    const char* name;
    bool upper, lower, illegal, letterFirst, doubleUnderscore, digitPart;
  } cases[] = {
      {"data_1", false, true, false, true, false, true},
      {"count_1a", false, true, false, true, false, false},
      {"a__b", false, true, false, true, true, false},
      {"a_b__c", false, true, false, true, false, false},
      {"CLK", true, false, false, true, false, false},
      {"_lead", false, true, false, false, false, false},
      {"odd+name", false, true, true, true, false, false},
      {"ends_", false, true, false, true, false, false},
      // Bytes above 127 are neither letters nor digits, whatever the locale.
      {"\xc3\xa9t\xc3\xa9", false, true, true, false, false, false},
      {"\xff", false, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hasUpperCase(c.name), c.upper) << c.name;
    EXPECT_EQ(hasLowerCase(c.name), c.lower) << c.name;
    EXPECT_EQ(hasIllegalNameChar(c.name), c.illegal) << c.name;
    EXPECT_EQ(startsWithLetter(c.name), c.letterFirst) << c.name;
    EXPECT_EQ(hasDoubleUnderscore(c.name), c.doubleUnderscore) << c.name;
    EXPECT_EQ(endsWithDigitPart(c.name), c.digitPart) << c.name;
  }
}

// The name must be the master's name alone, or that name, an underscore and then digits only. No
// digits at all is accepted ("adder_"), but a number without the underscore ("adder3") is not, nor
// is a mere prefix of the master ("add").
TEST_F(NameTestsTest, InstanceNamesAfterTheirMaster) {
  const struct {
    const char* name;
    bool follows;
  } cases[] = {{"adder", true}, {"adder_", true}, {"adder_3", true}, {"adder_12", true},
               {"u1", false},   {"adder3", false}, {"adder_3a", false}, {"add", false}};
  for (const auto& c : cases) EXPECT_EQ(instanceNameFollowsMaster(c.name, "adder"), c.follows) << c.name;
}

TEST_F(NameTestsTest, NamesThatDifferOnlyInCase) {
  // The remembered names outlive a single call and a single test, so they are dropped first and
  // again at the end. Without that the answers would depend on which tests ran before.
  forgetCaseFoldedNames();
  EXPECT_FALSE(isCaseDuplicateName("clk"));
  EXPECT_FALSE(isCaseDuplicateName("clk"));  // the same name twice is no message
  EXPECT_TRUE(isCaseDuplicateName("CLK"));
  // The comparison is with the folded name, so a third spelling is caught as well as the second.
  EXPECT_TRUE(isCaseDuplicateName("Clk"));
  EXPECT_FALSE(isCaseDuplicateName("data"));
  // Only ASCII letters fold.
  EXPECT_FALSE(isCaseDuplicateName("\xe9t"));
  // The two bytes differ only in the bit that separates upper from lower case in ASCII. Folding
  // them by that bit would make this a duplicate.
  EXPECT_FALSE(isCaseDuplicateName("\xc9t"));
  forgetCaseFoldedNames();
  EXPECT_FALSE(isCaseDuplicateName("CLK"));
  forgetCaseFoldedNames();
}

TEST_F(NameTestsTest, CommentsEndInsideTheirText) {
  const struct {
    const char* text;
    size_t limit;  // characters of the text that belong to it
    const char* comment;  // null: no comment
  } cases[] = {
      {"// one\nmodule", 13, "// one"},
      {"/* a */ module", 14, "/* a "},
      {"/* a * / b */", 13, "/* a * / b "},
      // A last line without a line end, an unterminated block comment.
      {"// last", 7, "// last"},
      {"/* open and more", 16, "/* open and more"},
      // The limit stops the search even where the text goes on.
      {"/* stop here */", 7, "/* stop"},
      {"// x\n", 2, "//"},
      {"module", 6, nullptr},
      {"/", 1, nullptr},
  };
  for (const auto& c : cases) {
    const std::string before(c.text);
    const std::string_view view = delimitComment(c.text, c.text + c.limit);
    if (!c.comment) {
      // No comment is told by a null data pointer, not merely by an empty view.
      EXPECT_EQ(view.data(), nullptr) << c.text;
    } else {
      EXPECT_EQ(view, c.comment) << c.text;
    }
    EXPECT_EQ(before, c.text);  // nothing is written into the text
  }
}

// The name must be the first word of the comment and must end at white space or at the end of the
// text, so "topper", "to" and a name that touches the closing mark all fail. A leading backslash
// is ignored on either side. White space before the name may include a line end. A null name asks
// for nothing and passes.
TEST_F(NameTestsTest, EndCommentsNameTheirUnit) {
  const struct {
    const char* after;
    const char* name;
    bool passes;
  } cases[] = {
      {" // top\n", "top", true},       {" //top\n", "top", true},     {" /* top */", "top", true},
      {" /* top*/", "top", false},      {"\n", "top", false},          {" // other\n", "top", false},
      {" // topper\n", "top", false},   {" // \\top \n", "top", true}, {" // top\n", "\\top", true},
      {"  //\n  top\n", "top", true},   {" // top", "top", true},      {" /", "top", false},
      {" // to", "top", false},         {"\n", nullptr, true},
  };
  for (const auto& c : cases) EXPECT_EQ(endCommentNames(c.after, c.name), c.passes) << c.after;
}

// The text starts at the keyword, and the rest of the word is skipped first, so "endcase" and
// "end" behave alike. Blanks and tabs may precede the comment and the comment may be empty, but a
// single slash does not count.
TEST_F(NameTestsTest, EndKeywordsAndTheirComments) {
  const struct {
    const char* token;
    bool commented;
  } cases[] = {{"end // loop\n", true},    {"end /* x */", true},    {"end\n  else", false},
               {"endcase // sel\n", true}, {"endcase\n", false},     {"end", false},
               {"endspecify /", false},    {"end\t\t//\n", true},    {"end_flag = 1;", false}};
  for (const auto& c : cases) EXPECT_EQ(endKeywordCommented(c.token), c.commented) << c.token;
}

TEST_F(NameTestsTest, MemoryPortsNamedByTheComposedOptions) {
  // The two lists of one memory come back as one option value.
  applyArgs({"+ram+control+we+oe", "+rom+data+dout", "+fifo+control", "+ram+data+q", "x.v"});
  const struct {
    const char* memory;
    const char* port;
    bool control, data;
  } cases[] = {
      {"ram", "we", true, false},   {"ram", "oe", true, false},   {"ram", "w", false, false},
      {"rom", "dout", false, true}, {"rom", "d", false, false},   {"fifo", "we", false, false},
      {"ram", "dout", false, false}, {"rom", "we", false, false},  {"ram", "q", false, true},
      {"ram", "", false, false},    {"ram", nullptr, false, false}, {"", "we", false, false},
      {nullptr, "we", false, false},
  };
  // Ports match by their whole name and only for their own memory and list: "w" is not "we", and
  // dout belongs to rom, not to ram. Null or empty names match nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(isMemoryControlPort(c.memory, c.port), c.control) << (c.memory ? c.memory : "-") << (c.port ? c.port : "-");
    EXPECT_EQ(isMemoryDataPort(c.memory, c.port), c.data) << (c.memory ? c.memory : "-") << (c.port ? c.port : "-");
  }
}

using TestabilityTest = TreeTest;

TEST_F(TestabilityTest, NamedListsKeepDuplicatesInOrder) {
  // A new analyser starts with empty lists. The same call at the end keeps these latches out of
  // later tests.
  createTestabilityAnalyser();
  VRegDecl* latch = new VRegDecl("lt");
  VRegDecl* other = new VRegDecl("other");
  addLatch(latch);
  addLatch(other);
  addLatch(latch);
  // A null latch is dropped without a line in the report.
  addLatch(nullptr);
  std::ostringstream os;
  reportTestability(os);
  // The position is read back from the node instead of being written out. Both declarations are
  // expected to carry the same one, so a single suffix serves all three lines.
  const std::string where = std::string(" in file ") + latch->fileName() + ", line " + std::to_string(latch->line());
  EXPECT_EQ(os.str(), "\nThe following latches are detected\n==================================\nlt" + where +
                          "\nother" + where + "\nlt" + where + "\n\n");
  createTestabilityAnalyser();
}

TEST_F(TestabilityTest, NoReportAfterErrors) {
  createTestabilityAnalyser();
  addLatch(new VRegDecl("lt"));
  // One counted error is enough to suppress the whole report, its heading included.
  theMessageManager->countError();
  std::ostringstream os;
  reportTestability(os);
  EXPECT_EQ(os.str(), "");
  createTestabilityAnalyser();
}
