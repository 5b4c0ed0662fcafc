// Message-control comments, translate regions, synthesis pragmas and the
// comment side file.

#include <fstream>
#include <sstream>

#include "tests/unit/lexer_fixture.h"

namespace {

struct Entry {
  std::string file;
  int line;
  int condition;
};

// Keeps the order of the linked list; a null head gives an empty vector.
std::vector<Entry> entriesOf(int number) {
  std::vector<Entry> all;
  for (const VSuppressionEntry* e = theSuppressionTable->entries(number); e; e = e->next)
    all.push_back({e->file, e->line, e->condition});
  return all;
}

// Binary mode keeps every byte as written. A file that cannot be opened reads as an empty string,
// so a comparison with expected text fails instead of stopping the test.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

using PragmaTest = LexerTest;

TEST_F(PragmaTest, MessageControlComments) {
  std::string out = captureStdout([&] {
    dump(
        "a\n// Tessary 201 OFF\nb /* tessary 201 on */\n  //   CORVANE 201 sticky_off more words\n"
        "// Tessary all OFF\n// Tessaryx 201 OFF\n//Tessary 201 OFF\n");
  });
  EXPECT_EQ(out, "");
  const std::vector<Entry> e = entriesOf(201);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[0].condition, SUPPRESS_OFF);
  EXPECT_EQ(e[0].file, "t.v");
  EXPECT_EQ(e[1].line, 3);
  EXPECT_EQ(e[1].condition, SUPPRESS_ON);
  EXPECT_EQ(e[2].line, 4);
  EXPECT_EQ(e[2].condition, SUPPRESS_STICKY_OFF);
  EXPECT_EQ(e[3].line, 5);
  EXPECT_EQ(e[3].condition, SUPPRESS_OFF);
  EXPECT_EQ(e[4].line, 7);
  // "all" reaches every number.
  ASSERT_EQ(entriesOf(5).size(), 1u);
  EXPECT_EQ(entriesOf(639).size(), 1u);
}

TEST_F(PragmaTest, MalformedMessageControlComments) {
  // Each comment is a whole text of its own, so the reported line is always 1. STICKY_OFF is a
  // valid state for a number but not for translate, and a longer word that merely begins with the
  // keyword is an ordinary comment without a message.
  struct {
    const char* comment;
    const char* expected;
  } cases[] = {
      {"// Tessary ",
       "(W360)  t.v, line   1: * Improper Corvane comment syntax: Need to provide a warning name or number\n"},
      {"// Tessary 201",
       "(W360)  t.v, line   1: * Improper Corvane comment syntax: Need to provide the keyword ON or OFF\n"},
      {"/* Tessary 201 */",
       "(W360)  t.v, line   1: * Improper Corvane comment syntax: Need to provide the keyword ON or OFF\n"},
      {"// Tessary 201 MAYBE", "(W361)  t.v, line   1: Unrecognized error name or number in Corvane comment: MAYBE\n"},
      {"// Tessary translate STICKY_OFF",
       "(W361)  t.v, line   1: Unrecognized error name or number in Corvane comment: STICKY_OFF\n"},
      // The word alone, up to the end of the comment or of its line.
      {"// Tessary", "(W360)  t.v, line   1: * Improper Corvane comment syntax: Need to provide a warning name or number\n"},
      {"/* Tessary*/", "(W360)  t.v, line   1: * Improper Corvane comment syntax: Need to provide a warning name or number\n"},
      {"// Tessarys 201 OFF", ""},
  };
  for (const auto& c : cases) {
    std::string out = captureStdout([&] { dump(c.comment); });
    EXPECT_EQ(out, c.expected) << c.comment;
    resetLexer();
    theMessageManager->startModule();
  }
}

// An unknown name is reported at the comment's line, not at the line of the
// last token read.
TEST_F(PragmaTest, UnknownNameIsReportedAtTheComment) {
  std::string out = captureStdout([&] { dump("a\nb\n// Tessary nogroup OFF\nc /* Tessary other ON */\n\nd\n"); });
  EXPECT_EQ(out,
            "(W639)  t.v, line   3: Non existent warning group or warning number: nogroup\n"
            "(W639)  t.v, line   4: Non existent warning group or warning number: other\n");
}

TEST_F(PragmaTest, StickyOffFollowsIntoNewTexts) {
  writeFile("inc.v", "x\n");
  captureStdout([&] { dump("`define M m\n// Tessary 120 STICKY_OFF\n`include \"inc.v\"\n`M\n"); });
  const std::vector<Entry> e = entriesOf(120);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].file, "inc.v");
  EXPECT_EQ(e[1].line, 0);
  EXPECT_EQ(e[2].file, "*M*t.v");
  EXPECT_EQ(e[2].condition, SUPPRESS_OFF);
}

TEST_F(PragmaTest, CheckerTranslate) {
  std::string out = captureStdout([&] {
    EXPECT_EQ(dump("a\n// Tessary translate OFF\nb\n// Tessary translate off\nc\n// Tessary translate ON\nd\n"
                   "/* Tessary translate on */ e"),
              "a d e");
  });
  EXPECT_EQ(out,
            "(W177)  t.v, line   4: Nested Tessary translate_off comments\n"
            "(W179)  t.v, line   8: Nested Tessary translate_on comments\n");
}

TEST_F(PragmaTest, TranslateRegionsCarryIntoTheNextFile) {
  writeFile("a.v", "a // Tessary translate OFF\nb");
  writeFile("b.v", "c // Tessary translate ON\nd");
  openFiles({"a.v", "b.v"});
  // The region outlives the end of a.v: b is dropped there, and so is c, which stands before the
  // ON in b.v.
  EXPECT_EQ(render(tokens()), "a d");
}

TEST_F(PragmaTest, SynthesisTranslate) {
  const char* text =
      "a\n// synopsys translate_off\nb\n/* synopsys translate_off */\n// synopsys translate_on\nc\n"
      "// Tessary translate OFF\n// synopsys translate_on\nd\n// Tessary translate ON\ne";
  std::string out = captureStdout([&] { EXPECT_EQ(dump(text), "a b c e"); });
  EXPECT_EQ(out, "");
  resetLexer();
  applyArgs({"+tessary+synopsys_translate"});
  out = captureStdout([&] { EXPECT_EQ(dump(text), "a c e"); });
  EXPECT_EQ(out,
            "(W189)  t.v, line   4: Nested Synopsys translate_off comments\n"
            "(W208)  t.v, line   8: Nested Synopsys translate_on comments\n");
}

TEST_F(PragmaTest, CasePragmas) {
  theMessageManager->setEnabled(WARN_UNSPPRTD_SYNOPSYS, 1);
  std::string out = captureStdout([&] {
    dump(
        "a\ncase (x) // synopsys full_case parallel_case\n"
        "case (y) /* synopsys parallel_case */\n"
        "// $s full_case\n"
        "// synopsys parallel_cases\n"
        "// synopsys parallel_case_x\n"
        "// synopsys state_vector st\n"
        "// synopsys map_to_module m\n"
        "// synopsys   \n"
        "/* synopsys\n full_case */\n"
        "// synopsys what now");
  });
  EXPECT_EQ(pragmas->getFullCaseCount(), 2);
  EXPECT_EQ(pragmas->getParallelCaseCount(), 3);
  EXPECT_EQ(pragmas->peekFullCase(), 4);
  // Lines come back newest first, and an empty stack answers 0.
  EXPECT_EQ(pragmas->popParallelCase(), 6);
  EXPECT_EQ(pragmas->popParallelCase(), 3);
  EXPECT_EQ(pragmas->popParallelCase(), 2);
  EXPECT_EQ(pragmas->popParallelCase(), 0);
  EXPECT_EQ(out,
            "(W464)  t.v, line   5: Unrecognized Synopsys directive: parallel_cases\n"
            "(W464)  t.v, line   6: Unrecognized Synopsys directive: _x\n"
            "(W465)  t.v, line   7: Unsupported Synopsys directive: state_vector\n"
            "(W464)  t.v, line  12: Unrecognized Synopsys directive\n");
}

TEST_F(PragmaTest, PendingCaseLinesAreBounded) {
  VPragmaState s;
  EXPECT_EQ(s.peekFullCase(), 0);
  EXPECT_EQ(s.popFullCase(), 0);
  for (int i = 1; i <= 60; ++i) s.pushFullCase(i);
  // Pushes beyond the limit are dropped and the older lines stay: after 60 pushes the top is 50,
  // not 60.
  EXPECT_EQ(s.getFullCaseCount(), VPragmaState::MAX_PENDING);
  EXPECT_EQ(s.peekFullCase(), 50);
  EXPECT_EQ(s.popFullCase(), 50);
  EXPECT_EQ(s.peekFullCase(), 49);
}

TEST_F(PragmaTest, CommentFile) {
  theApp->dataBaseMode = 1;
  applyArgs({"+comment_file+comments.txt"});
  // Old content must be replaced, not appended to.
  writeFile("comments.txt", "stale");
  dump("a // first\n/* two\nlines */ b\n// Tessary 201 OFF\n");
  // This has to come before the file is read back, so that buffered text has reached it.
  delete pragmas;  // closes the file
  pragmas = nullptr;
  // A record holds the file, the line where the comment starts, the length of its text, and the
  // text without its delimiters. The length covers inner line breaks: " two", the break and "lines
  // " make 4 + 1 + 6 = 11.
  EXPECT_EQ(readAll("comments.txt"),
            "t.v 1 6\n first\n"
            "t.v 2 11\n two\nlines \n"
            "t.v 4 16\n Tessary 201 OFF\n");
  // The pragma was still read.
  EXPECT_EQ(entriesOf(201).size(), 1u);
}

TEST_F(PragmaTest, CommentFileProblems) {
  theApp->dataBaseMode = 1;
  dump("// none asked for\n");
  EXPECT_EQ(pragmas->commentFileDone, 1);
  resetLexer();
  applyArgs({"+comment_file+no/such/dir/c.txt"});
  std::string out = captureStdout([&] { dump("// one\n// two\n"); });
  // Two comments but one message: a failed open is not tried again for the next comment.
  EXPECT_EQ(out, "Could not open the comment file no/such/dir/c.txt. Comments will not be translated\n");
  // A FIFO without a reader is neither removed nor waited for.
  resetLexer();
  // The old options still name the path that failed, so they are dropped before the new ones are
  // applied.
  delete theOptions;
  theOptions = nullptr;
  // An ordinary blocking open of a FIFO for writing waits until a reader appears, which would hang
  // the test here.
  ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
  applyArgs({"+comment_file+pipe.txt"});
  out = captureStdout([&] { dump("// one\n"); });
  EXPECT_EQ(out, "Could not open the comment file pipe.txt. Comments will not be translated\n");
  struct stat st;
  ASSERT_EQ(stat("pipe.txt", &st), 0);
  // The path must still be the FIFO, not a regular file created in its place.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
