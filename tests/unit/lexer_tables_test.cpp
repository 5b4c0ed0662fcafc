// Invariants of the directive and synthesis-pragma data, and every listed
// directive read once.

#include <set>
#include <string>

#include "tests/unit/lexer_fixture.h"

namespace {

// One line of a .def file as text. The action is kept as its spelling, so rows can be compared
// without knowing the enumerators behind it.
struct Row {
  std::string name;
  std::string action;
};

// The .def file is expanded with a local DIRECTIVE macro whose # operator turns the action into a
// string. Undefining it afterwards leaves the name free for another expansion.
const std::vector<Row> directiveRows = {
#define DIRECTIVE(name, action) {name, #action},
#include "frontend/directives.def"
#undef DIRECTIVE
};

const std::vector<Row> pragmaRows = {
#define SYNTHESIS_PRAGMA(word, kind) {word, #kind},
#include "frontend/synthesis_pragmas.def"
#undef SYNTHESIS_PRAGMA
};

}  // namespace

TEST(LexerTables, Directives) {
  ASSERT_EQ(directiveRows.size(), 40u);
  // The conditional directives come first: they act inside skipped text.
  const char* first[] = {"else", "endif", "endprotected", "ifdef"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(directiveRows[i].name, first[i]);
  std::set<std::string> names, actions;
  int unsupported = 0;
  for (const Row& r : directiveRows) {
    // insert reports through second whether the name was new, so a duplicate entry fails here and
    // is named.
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    for (char c : r.name) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << r.name;
    // Many directives share UNSUPPORTED, but another action may belong to one directive alone. The
    // totals follow from that: 27 unsupported plus 13 distinct actions make the 40 rows.
    if (r.action == "UNSUPPORTED")
      ++unsupported;
    else
      EXPECT_TRUE(actions.insert(r.action).second) << r.action;
  }
  EXPECT_EQ(unsupported, 27);
  EXPECT_EQ(actions.size(), 13u);
  EXPECT_EQ(names.count("ifndef"), 0u);
}

TEST(LexerTables, SynthesisPragmas) {
  std::set<std::string> words;
  int unsupported = 0;
  for (const Row& r : pragmaRows) {
    EXPECT_TRUE(words.insert(r.name).second) << r.name;
    // With two permitted kinds, 5 unsupported words out of 19 leave 14 accepted ones.
    EXPECT_TRUE(r.action == "UNSUPPORTED" || r.action == "ACCEPTED") << r.action;
    if (r.action == "UNSUPPORTED") ++unsupported;
  }
  EXPECT_EQ(unsupported, 5);
  EXPECT_EQ(pragmaRows.size(), 19u);
}

using LexerTableTest = LexerTest;

TEST_F(LexerTableTest, EveryUnsupportedDirectiveSkipsItsLineSilently) {
  for (const Row& r : directiveRows) {
    if (r.action != "UNSUPPORTED") continue;
    // The directive swallows x and y up to the line end, while the b on the next line must
    // survive. A directive that also ate the newline's successor would give just "a".
    std::string out = captureStdout([&] { EXPECT_EQ(dump("a `" + r.name + " x y\nb"), "a b") << r.name; });
    EXPECT_EQ(out, "") << r.name;
    resetLexer();
  }
}

TEST_F(LexerTableTest, KnownSynthesisPragmaWords) {
  theMessageManager->setEnabled(WARN_UNSPPRTD_SYNOPSYS, 1);
  for (const Row& r : pragmaRows) {
    std::string out = captureStdout([&] { dump("// synopsys " + r.name + " arg\n"); });
    // An unsupported word yields exactly one message, and an accepted word yields none even though
    // the warning is enabled.
    if (r.action == "UNSUPPORTED")
      EXPECT_EQ(out, "(W465)  t.v, line   1: Unsupported Synopsys directive: " + r.name + "\n");
    else
      EXPECT_EQ(out, "") << r.name;
    resetLexer();
  }
}
