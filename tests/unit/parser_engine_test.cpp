// The parse engine and the action framework: reductions committed at the
// next shift, the flat tree the reductions build, the interactive start,
// lexical errors, and the state-stack limit.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "driver/message_manager.h"
#include "tests/unit/parser_fixture.h"

namespace {

class ParserEngineTest : public ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    applyArgs({"-q"});
  }
  std::string recordedActions(const std::string& text) {
    parseRecorded(text);
    return VRecordingTables::actionText();
  }
};

TEST_F(ParserEngineTest, ActionsRunWhenTheTokenAfterTheRuleIsShifted) {
  parseRecorded("module m;\nendmodule\n");
  const std::vector<VCommit> names = VRecordingTables::of("_identifier");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].lastToken, "m");
  EXPECT_EQ(names[0].lookAhead, ";");
  const std::vector<VCommit> modules = VRecordingTables::of("_module");
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(modules[0].lastToken, "endmodule");
  // The end of the input is the token after the module.
  EXPECT_EQ(modules[0].lookAhead, "");
  EXPECT_EQ(VRecordingTables::actionText(), "_identifier _nameofmodule _implicitporton _implicitportoff _module");
}

TEST_F(ParserEngineTest, AnItemBeforeASyntaxErrorIsBuiltOnceAfterTheRepair) {
  const std::string clean = recordedActions("module m;\n  wire a;\n  wire b;\nendmodule\n");
  const std::string out = parseRecorded("module m;\n  wire a;\n  @\n  wire b;\nendmodule\n");
  EXPECT_EQ(messages(out), "(E363)  t.v, line   3: Syntax error: <eol>\n");
  EXPECT_EQ(VRecordingTables::actionText(), clean);
  // The first item's reduction was found on the stray token but committed
  // only once the repair had dropped it.
  const std::vector<VCommit> items = VRecordingTables::of("_moduleitem");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].syntaxErrors, 1);
  EXPECT_EQ(items[0].lookAhead, "wire");
}

TEST_F(ParserEngineTest, InteractiveModeOnlyAsTheFirstWordOfAList) {
  const std::string out = parseRecorded("InteractiveMode\n.\n;\n,\n:\n7\n- 2\n$stop;\n");
  // Without a design run there is no placeholder scope to run a command in.
  EXPECT_EQ(messages(out), "(E302)  t.v, line   8: Declaration outside a module definition: Interactive command\n");
  const std::string actions = VRecordingTables::actionText();
  for (const char* a : {"_startsimulation", "_stepsimulation", "_steptracesimulation", "_where", "_reexecutecommand",
                        "_disablecommand", "_interactivecommand"})
    EXPECT_NE(actions.find(a), std::string::npos) << a;

  const std::string later = parseText("module m;\nendmodule\nInteractiveMode\n", "u.v");
  EXPECT_EQ(messages(later), "(E363)  u.v, line   3: Syntax error: <eol>\n");
}

TEST_F(ParserEngineTest, CommentsOnlyRunNoAction) {
  const std::string out = parseRecorded("// nothing\n/* at\n   all */\n");
  EXPECT_EQ(messages(out), "");
  EXPECT_EQ(VRecordingTables::actionText(), "");
  EXPECT_FALSE(VRecordingTables::commits().empty());  // the empty description list was reduced

  VRecordingTables::commits().clear();
  EXPECT_EQ(parseFiles({}), "");
  EXPECT_TRUE(VRecordingTables::commits().empty());
}

TEST_F(ParserEngineTest, ALexicalErrorIsRepairedLikeAnyToken) {
  const std::string clean = recordedActions("module m;\nendmodule\n");
  const std::string out = parseRecorded("module m;\n` endmodule\n");
  EXPECT_EQ(messages(out), "(E363)  t.v, line   2: Syntax error:  endmodule\n");
  EXPECT_EQ(VRecordingTables::actionText(), clean);
}

TEST_F(ParserEngineTest, ItemsNodesLeavesAndPassedOnChildren) {
  parseRecorded("module m;\n  initial $display(a, b, c);\n  initial $display;\n  reg r;\nendmodule\n");
  // The list rule has no item: its three elements reach the parent as three
  // children in source order.
  const std::vector<VCommit> lists = VRecordingTables::of("_expressionlist");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].children, 3);
  // An empty rule with an item is a node without children.
  const std::vector<VCommit> nulls = VRecordingTables::of("_null");
  ASSERT_EQ(nulls.size(), 1u);
  EXPECT_GT(nulls[0].root, 0);
  EXPECT_EQ(nulls[0].firstChild, 0);
  EXPECT_EQ(nulls[0].value, 0);
  // A rule over one token is a leaf: the token's entry and minus its line.
  const std::vector<VCommit> names = VRecordingTables::of("_identifier");
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[1].lastToken, "a");
  EXPECT_EQ(names[1].firstChild, -2);
  EXPECT_EQ(std::string(theLexer->identifierTable()->text(names[1].value)), "a");
  // A rule without an item whose children carry none sees no root.
  const std::vector<VCommit> keywords = VRecordingTables::of("_resetdeclarations");
  ASSERT_EQ(keywords.size(), 1u);
  EXPECT_EQ(keywords[0].root, 0);
}

TEST_F(ParserEngineTest, ADroppedModuleItemGivesItsItemsBack) {
  parseRecorded("module m;\n  wire a;\n  wire [7:0] b, c;\n  wire d;\nendmodule\n");
  // The keyword action of each declaration runs before its own items exist.
  const std::vector<VCommit> keywords = VRecordingTables::of("_wirekeyword");
  ASSERT_EQ(keywords.size(), 3u);
  EXPECT_EQ(keywords[1].tableCount, keywords[0].tableCount);
  EXPECT_EQ(keywords[2].tableCount, keywords[0].tableCount);
}

// Items are reached by index: a table that grows in the middle of an item
// keeps every link of the items made before.
TEST_F(ParserEngineTest, TheTableGrowsInTheMiddleOfAnItem) {
  std::string text = "module m;\n  wire y";
  for (int i = 0; i < 1000; ++i) text += ", a" + std::to_string(i);
  text += ";\n  assign y = a0";
  for (int i = 1; i < 1000; ++i) text += " + a" + std::to_string(i);
  text += ";\nendmodule\n";
  EXPECT_EQ(messages(parseRecorded(text)), "");
  const std::vector<VCommit> adds = VRecordingTables::of("_add");
  ASSERT_EQ(adds.size(), 999u);
  for (const VCommit& c : adds) ASSERT_EQ(c.children, 2);
  EXPECT_GT(adds.back().tableCount, 2 * AstTable::INITIAL_ROOM);
  const std::vector<VCommit> assignment = VRecordingTables::of("_contassignment");
  ASSERT_EQ(assignment.size(), 1u);
  EXPECT_EQ(assignment[0].children, 2);
}

// Closing a deep nest of statements finds thousands of reductions on one
// token: the pending list grows as far as it must.
TEST_F(ParserEngineTest, ManyReductionsOnOneToken) {
  std::string text = "module m;\n  reg c, x;\n  initial\n";
  for (int i = 0; i < 3000; ++i) text += "if (c) ";
  text += "x = 1;\nendmodule\n";
  EXPECT_EQ(messages(parseRecorded(text)), "");
  const std::vector<VCommit> ifs = VRecordingTables::of("_if");
  ASSERT_EQ(ifs.size(), 3000u);
  EXPECT_EQ(ifs.front().lookAhead, "endmodule");
}

TEST(AstTableTest, GrowsByDoublingAndKeepsItsItems) {
  AstTable table;
  EXPECT_EQ(table.getCount(), 1);
  for (int i = 1; i <= 499; ++i) {
    const int index = table.add();
    ASSERT_EQ(index, i);
    table[index].value = i * 3;
  }
  EXPECT_EQ(table.getRoom(), 500);
  EXPECT_EQ(table.add(), 500);
  EXPECT_EQ(table.getRoom(), 1000);
  for (int i = 1; i <= 499; ++i) ASSERT_EQ(table[i].value, i * 3);
  EXPECT_EQ(table[500].value, 0);
}

TEST(ActionRoutinesTest, NumberTextHelpers) {
  struct {
    const char* text;
    char base;
    const char* digits;
  } cases[] = {
      {"'hFF", 'h', "FF"}, {"'b 0101", 'b', "0101"}, {"  'o\n 17", '-', "17"}, {"12", '-', nullptr}, {"'", 0, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(baseLetter(c.text), c.base) << c.text;
    const char* d = basedDigits(c.text);
    if (c.digits)
      EXPECT_STREQ(d, c.digits) << c.text;
    else
      EXPECT_EQ(d, nullptr) << c.text;
  }
  EXPECT_EQ(skipSpaces(nullptr), nullptr);
  EXPECT_STREQ(skipSpaces(" \t x"), "x");
}

// Every rise of the stack is checked, empty productions and trial parses
// included: whatever the limit, the run either completes or ends with
// status 11 and the syntax error, and more room never fails where less did
// not.
TEST_F(ParserEngineTest, StackOverflowEndsWithStatusEleven) {
  std::string nested = "module m (a);\n  initial x = ";
  for (int i = 0; i < 30; ++i) nested += "(";
  nested += "1 +\n;\nendmodule\n";
  writeFile("deep.v", nested);
  parser();
  int firstComplete = 0;
  for (int capacity = 2; capacity <= 120; ++capacity) {
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!freopen("out.txt", "w", stdout)) _exit(3);
      theEngine.stackCapacity = capacity;
      parserObject->parseVerilogFileList({"deep.v"});
      fflush(stdout);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << capacity;
    const int code = WEXITSTATUS(status);
    std::ifstream in("out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (code == 11) {
      EXPECT_EQ(firstComplete, 0) << capacity;
      EXPECT_NE(out.find("(E363)  deep.v, line   "), std::string::npos) << capacity;
    } else {
      ASSERT_EQ(code, 0) << capacity;
      EXPECT_EQ(out.find("End of"), std::string::npos);
      if (!firstComplete) firstComplete = capacity;
    }
  }
  // The nesting needs more than thirty entries; the full stack is far more.
  EXPECT_GT(firstComplete, 30);
}

TEST_F(ParserEngineTest, FoldedShiftRowsAnswerAsTheLists) {
  parseRecorded("module m;\nendmodule\n");
  const ParseTables& t = *theEngine.tables;
  int shifts = 0;
  for (int state = 0; state < t.stateCount; ++state)
    for (int token = 0; token < t.terminalCount; ++token) {
      const int want = findShift(t, state, token);
      ASSERT_EQ(shiftTarget(theEngine, state, token), want) << "state " << state << " token " << token;
      shifts += want != 0;
    }
  // Folded, the table is far smaller than a row for every state.
  EXPECT_LT(theEngine.shiftEntries.size(), static_cast<size_t>(4 * shifts + 2 * t.terminalCount));
}

}  // namespace
