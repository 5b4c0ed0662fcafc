// The macro table, the unused-macro report and the conditional stack.

#include <chrono>
#include <cstring>
#include <sstream>
#include <vector>

#include "tests/unit/lexer_fixture.h"

using MacroTest = LexerTest;

TEST_F(MacroTest, TableOrderFindAndRemove) {
  MacroTable t;
  // An empty table has no capacity yet. Seventeen entries then leave it at 32, so it grows by more
  // than one entry at a time.
  EXPECT_EQ(t.getCapacity(), 0);
  for (int i = 0; i < 17; ++i) t.define(("M" + std::to_string(i)).c_str(), "x");
  EXPECT_EQ(t.getCapacity(), 32);
  EXPECT_EQ(t.getCount(), 17);
  // Names are case-sensitive, so this lookup misses.
  EXPECT_EQ(t.find("m3"), nullptr);
  MacroDef* m3 = t.find("M3");
  ASSERT_NE(m3, nullptr);
  // The successful lookup itself counts as a use, which the unused-macro report relies on.
  EXPECT_EQ(m3->getUsed(), 1);
  t.remove(m3);
  EXPECT_EQ(t.getCount(), 16);
  EXPECT_EQ(t.find("M3"), nullptr);
  // Removal closes the gap: M4 moves from index 4 to 3 and M16 from 16 to 15.
  EXPECT_STREQ(t.get(3)->getName(), "M4");
  EXPECT_STREQ(t.get(15)->getName(), "M16");
  // A removed macro stays readable: an expansion may still be reading it.
  EXPECT_STREQ(m3->getName(), "M3");
}

// The index answers as the definition-order search did: the first live
// macro of a name, and the walk order is the definition order.
TEST_F(MacroTest, IndexKeepsDefinitionOrderThroughRemovals) {
  MacroTable t;
  // Defining a name twice adds a second live entry and leaves the first in place, so a1 and a2 are
  // both in the table.
  MacroDef* a1 = t.define("A", "1");
  t.define("B", "2");
  MacroDef* a2 = t.define("A", "3");
  EXPECT_EQ(t.find("A"), a1);
  t.remove(a2);  // the first entry of the name goes, whichever is given
  EXPECT_EQ(t.find("A"), a2);
  t.remove(a2);
  EXPECT_EQ(t.find("A"), nullptr);
  for (int i = 0; i < 100; ++i) t.define(("M" + std::to_string(i)).c_str(), "x");
  // Removes M0, M3 and so on up to M99, 34 entries spread over the table, so the index has to
  // follow many shifted positions.
  for (int i = 0; i < 100; i += 3) t.remove(t.find(("M" + std::to_string(i)).c_str()));
  // The name comes back at the end of the order, not at the front where it first stood.
  t.add(t.create("A", 1, "4", 1, nullptr, 0));
  std::string order;
  for (int i = 0; i < t.getCount(); ++i) order += std::string(t.get(i)->getName()) + " ";
  std::string expected = "B ";
  for (int i = 0; i < 100; ++i)
    if (i % 3) expected += "M" + std::to_string(i) + " ";
  EXPECT_EQ(order, expected + "A ");
  // One past the last entry gives null, not a stale pointer from an earlier removal.
  EXPECT_EQ(t.get(t.getCount()), nullptr);
}

// Defines, uses and undefs cost the same however many macros there are: a
// search along the table would take minutes here.
TEST_F(MacroTest, ManyMacrosStayFast) {
  const int n = 200000;
  // steady_clock never runs backwards, so a change of the system time cannot distort the
  // measurement.
  const auto start = std::chrono::steady_clock::now();
  MacroTable t;
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("MACRO_" + std::to_string(i));
  for (const std::string& name : names) t.add(t.create(name.c_str(), static_cast<int>(name.size()), "1", 1, nullptr, 0));
  for (int i = 0; i < n; i += 2) t.remove(t.find(names[i].c_str()));
  int found = 0;
  // Half of these lookups miss. A search along the table would pass all 100000 live entries for
  // each of the 100000 misses, or 10^10 comparisons.
  for (const std::string& name : names) found += t.find(name.c_str()) != nullptr;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(found, n / 2);
  EXPECT_EQ(t.getCount(), n / 2);
  EXPECT_STREQ(t.get(0)->getName(), "MACRO_1");
  EXPECT_LT(seconds, 10.0);
}

TEST(MacroValue, TrailingCommentsAndBlanksAreNoPartOfTheValue) {
  // Only what trails the value is cut, so a comment between two tokens stays. An unclosed comment
  // runs to the end of the text. Two slashes inside a string or an escaped name, which lasts until
  // the next blank, do not start a comment.
  struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"8", "8"},
      {"8   ", "8"},
      {"4 // width", "4"},
      {"4// width", "4"},
      {"4 /* w */", "4"},
      {"4 /* a */ /* b */ // c", "4"},
      {"4 /* open", "4"},
      {"4 /* a */ 5", "4 /* a */ 5"},
      {"\"a//b\" // c", "\"a//b\""},
      {"\"a\\\"//\" x", "\"a\\\"//\" x"},
      {"\\esc//aped x // c", "\\esc//aped x"},
      {"// only", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const int length = static_cast<int>(strlen(c.text));
    // macroValueLength returns how much of the text to keep and does not alter the text itself.
    EXPECT_EQ(std::string(c.text, static_cast<size_t>(macroValueLength(c.text, length))), c.value) << c.text;
  }
}

TEST_F(MacroTest, TextIsClosedLikeASourceBuffer) {
  MacroTable t;
  MacroDef* m = t.define("W", "8'h1F");
  // The length covers the five characters of the value. The newline and the 0x1a byte follow it
  // and are not counted, hence the seven bytes read below.
  EXPECT_EQ(m->getTextLength(), 5);
  EXPECT_EQ(std::string(m->getText(), 7), std::string("8'h1F\n\x1a"));
  std::ostringstream os;
  m->printOn(os);
  EXPECT_EQ(os.str(), "`W = 8'h1F\n");
  // This table is used without a lexer, so there is no source position to record.
  EXPECT_STREQ(m->fileName(), "UNKNOWN_FILE");
}

TEST_F(MacroTest, CommandLineMacrosHaveTheCommandLinePosition) {
  // The lexer is set up first and the definition goes into the fixture's own table, so it gets a
  // position that a bare MacroTable does not have.
  lexer();
  MacroDef* m = macros->define("__ORVIK__", "");
  EXPECT_STREQ(m->fileName(), "Command line");
  EXPECT_EQ(m->getLine(), 0);
}

TEST_F(MacroTest, ReportUnused) {
  // Turned on explicitly, so the W511 line does not depend on the default switch.
  theMessageManager->setEnabled(WARN_LOWER_CASE, 1);
  // This capture discards what the dump prints, leaving only the report for the second one. USED
  // counts as used through its expansion and TESTED through the `ifdef, so neither is listed.
  captureStdout([&] {
    dump("`define USED 1\n`define UNUSED 2\n`define TESTED\n`define lower 3\n`ifdef TESTED\n`endif\n`USED\n");
  });
  std::string out = captureStdout([&] { macros->reportUnused(); });
  EXPECT_EQ(out,
            "(W34)   t.v, line   2: Unused macro: UNUSED\n"
            "(W34)   t.v, line   4: Unused macro: lower\n"
            "(W511)  t.v, line   4: A name contains lower case chars: lower\n");
}

TEST(IfdefStack, Branches) {
  struct {
    const char* steps;     // d: push defined, u: push undefined, e: else, f: endif
    const char* skipping;  // isSkipping after each step
  } cases[] = {
      {"uef", "100"}, {"def", "010"}, {"dueff", "01000"}, {"ddeff", "00100"}, {"uuefef", "111100"}, {"udeff", "11110"},
  };
  // Skipping depends on the outer levels too. In "uuefef" the inner else does not end the skipping
  // because the outer branch is still off; the outer else does, giving 111100.
  for (const auto& c : cases) {
    IfdefStack s;
    std::string got;
    for (const char* p = c.steps; *p; ++p) {
      int result = 0;
      if (*p == 'd') result = s.push(1);
      if (*p == 'u') result = s.push(0);
      if (*p == 'e') result = s.doElse();
      if (*p == 'f') result = s.doEndif();
      EXPECT_EQ(result, 0) << c.steps;
      got += s.isSkipping() ? '1' : '0';
    }
    EXPECT_EQ(got, c.skipping) << c.steps;
  }
}

TEST(IfdefStack, Errors) {
  IfdefStack s;
  // With nothing open, each of these closing calls has to return an error and leave the stack
  // usable.
  EXPECT_EQ(s.doElse(), FTLERR_UNEXPCTD_DRCTV);
  EXPECT_EQ(s.doEndif(), FTLERR_UNEXPCTD_DRCTV);
  EXPECT_EQ(s.endProtected(), FTLERR_UNEXPCTD_DRCTV);
  s.push(1);
  EXPECT_EQ(s.doElse(), 0);
  // A level accepts one else only.
  EXPECT_EQ(s.doElse(), FTLERR_UNEXPCTD_DRCTV);
  EXPECT_EQ(s.startProtected(), 0);
  EXPECT_EQ(s.startProtected(), FTLERR_UNEXPCTD_DRCTV);
  // While protected the conditional directives are ignored.
  EXPECT_EQ(s.doEndif(), 0);
  // The ignored endif reported success but the level is still open. The same call after
  // endProtected closes it.
  EXPECT_EQ(s.getCount(), 1);
  EXPECT_EQ(s.endProtected(), 0);
  EXPECT_EQ(s.doEndif(), 0);
  // The stack is empty again at this point, so the loop measures the limit from zero: 99 levels
  // fit and the next push is refused.
  for (int i = 0; i < 99; ++i) ASSERT_EQ(s.push(0), 0) << i;
  EXPECT_EQ(s.push(0), FTLERR_IFDEF_LEVEL);
}
