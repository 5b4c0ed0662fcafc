// Syntax errors: one message per run of errors in a file with the rest of
// the line, and the repair's choice between inserting, replacing and
// deleting a token, seen through the reductions that follow it.

#include <gtest/gtest.h>

#include <string>

#include "driver/message_manager.h"
#include "driver/suppression.h"
#include "tests/unit/parser_fixture.h"

namespace {

class RepairTest : public ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    applyArgs({"-q", "+w+591+155", "+tessary_all_in_module+155"});
  }
  std::string actionsOf(const std::string& text) {
    forgetLastSyntaxError();
    parseRecorded(text, "clean.v");
    return VRecordingTables::actionText();
  }
};

TEST_F(RepairTest, RepairsReadOnAsIfTheTextWereRight) {
  struct {
    const char* text;
    const char* messages;
    const char* sameAs;  // a text whose reductions the repaired one repeats
  } cases[] = {
      // A missing ";" is inserted.
      {"module m;\n  wire a\nendmodule\nmodule n;\nendmodule\n", "(E363)  t.v, line   3: Syntax error: <eol>\n",
       "module m;\n  wire a;\nendmodule\nmodule n;\nendmodule\n"},
      // Not when it lets too few tokens follow: the last endmodule of the
      // input is dropped, and the end of the input then cannot be mended.
      {"module m;\n  wire a\nendmodule\n", "(E363)  t.v, line   3: Syntax error: <eol>\n", nullptr},
      // A stray token is deleted.
      {"module m;\n  wire a;;\nendmodule\n", "(E363)  t.v, line   2: Syntax error: <eol>\n",
       "module m;\n  wire a;\nendmodule\n"},
      // A misspelt keyword, read as a name, is replaced.
      {"modul m;\nendmodule\n", "(E363)  t.v, line   1: Syntax error:  m;\n", "module m;\nendmodule\n"},
      // At the end of the input one inserted token completes the parse.
      {"module m;\n", "(E363)  t.v, line   2: Syntax error: <eof>\n", "module m;\nendmodule\n"},
      // Further errors in the same file are repaired without a message.
      {"module m;\n  wire a\n  wire b\n  wire c;\nendmodule\n", "(E363)  t.v, line   3: Syntax error:  b\n", nullptr},
      // A text that ends without a line end reports the rest of it; the
      // keyword is replaced by the "," that makes one declaration of two.
      {"module m;\n  wire a\n  wire b; endmodule", "(E363)  t.v, line   3: Syntax error:  b; endmodule\n",
       "module m;\n  wire a,\n  b; endmodule"},
  };
  for (const auto& c : cases) {
    const std::string expected = c.sameAs ? actionsOf(c.sameAs) : "";
    ASSERT_EQ(theMessageManager->syntaxErrorCount(), 0) << c.text;
    forgetLastSyntaxError();
    const int before = theMessageManager->syntaxErrorCount();
    const std::string out = parseRecorded(c.text);
    EXPECT_EQ(messages(out), c.messages) << c.text;
    EXPECT_EQ(theMessageManager->syntaxErrorCount(), before + 1) << c.text;
    if (c.sameAs) {
      EXPECT_EQ(VRecordingTables::actionText(), expected) << c.text;
    }
    theMessageManager->resetCounters();
  }
}

TEST_F(RepairTest, GivingUpAtTheEndWritesALineEndAndStops) {
  const std::string out = parseRecorded("module m;\ninitial begin\n");
  EXPECT_EQ(out, "(E363)  t.v, line   3: Syntax error: <eof>\n\n");
  EXPECT_TRUE(VRecordingTables::of("_module").empty());
}

TEST_F(RepairTest, AnErrorInAnotherFileIsReportedAgain) {
  writeFile("b.vh", "  wire b\n  wire e;\n");
  const std::string out =
      parseText("module m;\n  wire a\n  wire x;\n`include \"b.vh\"\n  wire c\n  wire d;\nendmodule\n");
  EXPECT_EQ(messages(out),
            "(E363)  t.v, line   3: Syntax error:  x;\n"
            "(E363)  b.vh, line   2: Syntax error:  e;\n"
            "(E363)  t.v, line   6: Syntax error:  d;\n");
  EXPECT_EQ(theMessageManager->syntaxErrorCount(), 3);
}

// The trials read ahead in trial mode: directives, comments and lexer
// messages met there take effect once, when the text is read for real.
TEST_F(RepairTest, TrialsRepeatNoDirectiveCommentOrMessage) {
  const std::string text = "module m;\n  wire a\n  wire b; // Tessary 201 OFF\n`define X 1\n  wire c; // " +
                           std::string(80, '.') + "\nendmodule\n";
  const std::string out = parseText(text);
  EXPECT_EQ(messages(out),
            "(E363)  t.v, line   3: Syntax error:  b; // Tessary 201 OFF\n"
            "(W591)  t.v, line   4: Use of `define is discouraged\n"
            "(W155)  t.v, line   5: Source line is too long:   wire c; // " +
                std::string(80, '.') + "\n");
  int entries = 0;
  for (const VSuppressionEntry* e = theSuppressionTable->entries(201); e; e = e->next) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(theLexer->identifierTable()->find("X"), -1);
}

// An inserted token puts the offending one back to be read again: a token
// that spans lines is counted once and its long line reported once.
TEST_F(RepairTest, AnInsertionBeforeATokenOverLinesKeepsTheLines) {
  const std::string text = "module m; reg x, a, b;\n  initial\n    case (x)\n      0: a = b\n      'h" + std::string(80, ' ') +
                           "\n1: a = 2;\n    endcase\n`define Z 1\nendmodule\n";
  const std::string out = parseRecorded(text);
  EXPECT_EQ(messages(out), "(W155)  t.v, line   5: Source line is too long:       'h" + std::string(80, ' ') +
                               "\n"
                               "(E363)  t.v, line   6: Syntax error: : a = 2;\n"
                               "(W591)  t.v, line   8: Use of `define is discouraged\n");
  EXPECT_EQ(VRecordingTables::of("_caseitem").size(), 2u);
}

// The parse of a list stops at the error that brings the count to the limit;
// the rest of that file is not read, nor any later file of the list.
TEST_F(RepairTest, TheErrorLimitStopsTheFileThatReachesIt) {
  std::vector<std::string> files;
  for (int i = 1; i <= 150; ++i) {
    const std::string name = "f" + std::to_string(i) + ".v";
    writeFile(name, "module m" + std::to_string(i) + ";\n  @\nendmodule\n`define AFTER" + std::to_string(i) + " 1\n");
    files.push_back(name);
  }
  const std::string out = parseFiles(files);
  EXPECT_EQ(theMessageManager->syntaxErrorCount(), 100);
  EXPECT_NE(out.find("(W591)  f99.v, line   4"), std::string::npos);
  EXPECT_EQ(out.find("(W591)  f100.v"), std::string::npos);
  EXPECT_NE(out.find("(E363)  f100.v, line   2"), std::string::npos);
  EXPECT_EQ(out.find("f101.v"), std::string::npos);
  EXPECT_EQ(out.find("f150.v"), std::string::npos);
}

TEST_F(RepairTest, ExpectedTokensOfTheVisitedStates) {
  parseText("module m;\n  wire a\nendmodule\n");
  const std::vector<uint8_t>& expected = expectedSet();
  ASSERT_EQ(expected.size(), static_cast<size_t>(theParseTables.terminalCount));
  EXPECT_TRUE(expected[static_cast<size_t>(checkedTerminal(";"))]);
  EXPECT_TRUE(expected[static_cast<size_t>(checkedTerminal(","))]);
  EXPECT_FALSE(expected[static_cast<size_t>(checkedTerminal("endmodule"))]);
}

}  // namespace
