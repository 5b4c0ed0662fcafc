// The recursive-descent parser's core: rule names, token sets, tree linking
// and node reuse, syntax errors, trials, depth limits and look-ahead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_fixture.h"

using namespace lumbra::rd;

namespace {

// One row of the rule list: a rule's code and the text ruleName must give for it.
struct RuleRow {
  int32_t code;
  const char* name;
};
const RuleRow kRuleRows[] = {
#define RD_RULE(code, identifier, name) {code, name},
#include "LUMBRA/rd_rules.def"
#undef RD_RULE
};

// One row of the token set list. The order of the codes counts, because a code's index here is the
// position the built set must report.
struct SetRow {
  TokenSetId id;
  std::vector<int32_t> codes;
};
const SetRow kSetRows[] = {
#define RD_TOKEN_SET(name, ...) {name, {__VA_ARGS__}},
#include "LUMBRA/rd_token_sets.def"
#undef RD_TOKEN_SET
};

// Adds a common start to the reader fixture. The tests then call openNode, consumeLeaf and expect
// by hand, in place of the grammar's rules, and look at the tree that results.
class RdParserCoreTest : public RdTest {
protected:
  // Reads the text and stands on its first token.
  void start(const std::string& text) {
    reader_->startInput({write("a.v", text)});
    // Reading the first token is a step of its own; consumeLeaf and expect work on the current
    // token, so one has to be in place before a test calls them.
    reader_->advance();
    reader_->setStackBase();
  }
};

TEST(RdRuleNames, TableIsOrderedAndNamed) {
  std::set<std::string> names;
  // One below the lowest code allowed. As the codes must rise strictly from here, the loop rules
  // out repeated codes as well as wrong order.
  int32_t last = 999;
  for (const RuleRow& row : kRuleRows) {
    EXPECT_GT(row.code, last);
    last = row.code;
    EXPECT_LE(row.code, 1181);
    std::string name = row.name;
    // These two codes have a row but an empty name, so they are kept out of the check that names
    // are present and unique.
    if (row.code == 1140 || row.code == 1181)
      EXPECT_EQ(name, "");
    else
      EXPECT_TRUE(!name.empty() && names.insert(name).second) << row.code;
    EXPECT_STREQ(ruleName(row.code), row.name);
  }
  EXPECT_STREQ(ruleName(1000), "source_text");
  EXPECT_STREQ(ruleName(1128), "expression");
  EXPECT_STREQ(ruleName(1180), "defparam_lhs");
  // 999 and 1182 lie just outside the range and 146 is far below it, while 1014, 1015, 1049 and
  // 1126 are gaps within it. Because of the gaps, a row's index in the table is not simply its
  // code less 1000.
  for (int32_t code : {999, 1014, 1015, 1049, 1126, 1182, 146}) EXPECT_STREQ(ruleName(code), "") << code;
}

TEST(RdTokenSetTable, MembersAreTokensOfTheReader) {
  // Numbers, identifiers and system functions are recognised by their form and not by a fixed
  // spelling, so their codes are added by hand to those of the keyword table.
  std::set<int32_t> known = {kDecimalNumber, kBase, kRealNumber, kIdentifier, kSystemFunction};
  for (const RdKeywordRow& row : kRdKeywordRows)
    if (row.code < 256) known.insert(row.code);
  std::set<int32_t> ids;
  for (const SetRow& row : kSetRows) {
    EXPECT_TRUE(ids.insert(row.id).second);
    std::set<int32_t> members(row.codes.begin(), row.codes.end());
    // A code listed twice would have two positions, and position() can return just one.
    EXPECT_EQ(members.size(), row.codes.size()) << row.id;
    for (int32_t code : row.codes) EXPECT_TRUE(known.count(code)) << row.id << " " << code;
  }
  // With the ids known to differ, this count shows a set that was declared but given no row.
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kTokenSetCount));
}

TEST_F(RdParserCoreTest, SetsAreBuiltWithPositions) {
  for (const SetRow& row : kSetRows) {
    const TokenSet& set = reader_->tokenSet(row.id);
    // Positions start at 0 and follow the list, so reordering a row changes what position()
    // returns.
    for (std::size_t i = 0; i < row.codes.size(); ++i) EXPECT_EQ(set.position(row.codes[i]), static_cast<int32_t>(i));
    int32_t members = 0;
    // Counting members over the whole code range catches extra ones, which looking up the listed
    // codes alone would miss.
    for (int32_t code = 0; code < 256; ++code) members += set.contains(code);
    EXPECT_EQ(members, static_cast<int32_t>(row.codes.size()));
  }
  // The module item starts hold the net and gate types the table names.
  for (const TokenSetId part : {kNetTypes, kGateTypes})
    for (int32_t code = 0; code < 256; ++code) {
      if (reader_->tokenSet(part).contains(code)) {
        EXPECT_TRUE(reader_->tokenSet(kModuleItemStarts).contains(code)) << code;
      }
    }
  start("module x wire and 8'h3 3.5 $time ^~ ||\n");
  struct Case {
    TokenSetId set;
    bool member;
  };
  // The rows follow the tokens of the text: module, x, wire, and, 8'h3. A token may belong to
  // several sets at once, as x can start a module item or a primary, and the false entries check
  // that neighbouring sets stay apart.
  const std::vector<std::vector<Case>> byToken = {
      {{kDescriptionStarts, true}, {kModuleItemStarts, false}},
      {{kModuleItemStarts, true}, {kPrimaryStarts, true}, {kNetTypes, false}},
      {{kNetTypes, true}, {kModuleItemStarts, true}, {kGateTypes, false}},
      {{kGateTypes, true}, {kUnaryOperators, false}},
      {{kNumberStarts, true}, {kPrimaryStarts, true}},
  };
  for (const auto& cases : byToken) {
    for (const Case& c : cases) EXPECT_EQ(reader_->isMember(c.set), c.member) << reader_->currentToken().text;
    reader_->advance();
  }
}

TEST_F(RdParserCoreTest, NodesLinkByLevel) {
  start("module m ; endmodule\n");
  // The caller passes a level and no parent; the parser finds the parent from the levels. Here the
  // module sits at level 3, its parts at 4 and the identifier below the name node at 5.
  ParseNode* top = reader_->openNode(1000, 1);
  ParseNode* description = reader_->openNode(1001, 2);
  reader_->setAlternative(1);
  ParseNode* module = reader_->openNode(1002, 3);
  reader_->consumeLeaf(4, 1);
  ParseNode* name = reader_->openNode(1003, 4);
  reader_->consumeLeaf(5, 2);
  reader_->consumeLeaf(4, 3);
  reader_->consumeLeaf(4, 4);
  // The node is named because leaves and a name node have been added since the module was opened.
  // The call further up names none and reaches the description, which had just been opened.
  reader_->setAlternative(7, module);
  // Going from level 4 back to 2 closes the module and its description, so this node becomes the
  // next sibling of the first description.
  ParseNode* after = reader_->openNode(1001, 2);

  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->marker, CParser::kNodeMarker);
  EXPECT_STREQ(top->text, "source_text");
  EXPECT_EQ(top->firstChild, description);
  EXPECT_EQ(description->parent, top);
  EXPECT_EQ(description->alternative, 1);
  EXPECT_EQ(description->firstChild, module);
  EXPECT_EQ(description->next, after);
  EXPECT_EQ(after->previous, description);
  EXPECT_EQ(after->parent, top);
  EXPECT_EQ(module->alternative, 7);
  EXPECT_EQ(module->line, 1);
  std::vector<std::string> children;
  for (ParseNode* child = module->firstChild; child; child = child->next) {
    EXPECT_EQ(child->parent, module);
    EXPECT_EQ(child->level, 4);
    children.push_back(child->text);
  }
  // The source word endmodule arrives in the tree as the leaf "real_endmodule".
  EXPECT_EQ(children, (std::vector<std::string>{"module", "name_of_module", ";", "real_endmodule"}));
  ASSERT_NE(name->firstChild, nullptr);
  EXPECT_STREQ(name->firstChild->text, "m");
  EXPECT_EQ(name->firstChild->code, kIdentifier);
  EXPECT_EQ(name->firstChild->next, nullptr);
}

TEST_F(RdParserCoreTest, LeavesCarryTheirAttachments) {
  start("a // one\n/* two */ b\n");
  ParseNode* top = reader_->openNode(1000, 1);
  reader_->consumeLeaf(2, 1);
  ParseNode* a = top->firstChild;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->leading, nullptr);
  ASSERT_NE(a->trailing, nullptr);
  // Consuming a leaf moves on to the next token, and the comments between the two hang on that
  // token. The leaf a takes the same list as its trailing one, and b later takes it as its leading
  // one, so both point to one shared list.
  EXPECT_EQ(a->trailing, reader_->currentToken().attachments);
  reader_->consumeLeaf(2, 2);
  ParseNode* b = a->next;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->leading, a->trailing);
  EXPECT_EQ(b->line, 2);
  EXPECT_EQ(top->leading, nullptr);
}

TEST_F(RdParserCoreTest, NodesAreReusedCleared) {
  start("a b c d\n");
  ParseNode* top = reader_->openNode(1000, 1);
  ParseNode* first = reader_->openNode(1001, 2);
  reader_->setAlternative(3);
  reader_->consumeLeaf(3, 1);
  reader_->consumeLeaf(3, 2);
  // Detach the description and start again from the top node.
  top->firstChild = nullptr;
  // Nodes are chained by poolNext, and the next one handed out is the one after the cursor.
  // Setting the cursor back to top makes openNode return the old description node; insertionNode
  // is set back too, so that the new node is linked under top.
  reader_->nodeCursor = top;
  reader_->insertionNode = top;
  ParseNode* again = reader_->openNode(1002, 2);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->alternative, 0);
  EXPECT_EQ(again->firstChild, nullptr);
  EXPECT_EQ(again->code, 1002);
  // Clearing a reused node must spare its poolNext, or the nodes behind it in the chain would be
  // lost.
  EXPECT_NE(again->poolNext, nullptr);
  reader_->consumeLeaf(3, 3);
  EXPECT_EQ(again->firstChild, first->poolNext);
  // The nodes were set back but the tokens were not: a and b are already consumed, so the leaf now
  // holds c.
  EXPECT_STREQ(again->firstChild->text, "c");
  EXPECT_EQ(again->firstChild->next, nullptr);
}

TEST_F(RdParserCoreTest, SyntaxErrorReportsTokenAndMessage) {
  start("module\n  m ( a b\n");
  reader_->openNode(1000, 1);
  reader_->consumeLeaf(2, 1);
  reader_->consumeLeaf(2, 2);
  reader_->consumeLeaf(2, 3);
  reader_->consumeLeaf(2, 4);
  struct Case {
    const char* message;
    const char* output;
    int errors;
  };
  const std::string at = "error: \"" + scratch_ + "/a.v\", line 2: ";
  const Case cases[] = {
      {"\")\" missing at the end of port list", "Syntax error at \"b\"\n", 2},
      {"", "Syntax error at \"b\"\n", 1},
  };
  for (const Case& c : cases) {
    // The count runs on over the cases, so the difference is compared: one error for the token
    // line and one more when a message follows.
    int before = frontEnd_->errorCount();
    testing::internal::CaptureStdout();
    bool thrown = false;
    try {
      // A failed expect throws without moving on, which is why the second case still finds b.
      reader_->expect(2, kCloseParen, c.message, 5);
    } catch (const Bummer&) {
      thrown = true;
    }
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(thrown);
    std::string expected = at + c.output;
    if (*c.message) expected += at + c.message + "\n";
    EXPECT_EQ(output, expected);
    EXPECT_EQ(frontEnd_->errorCount() - before, c.errors);
  }
}

TEST_F(RdParserCoreTest, EndOfFileIsNamed) {
  start("a\n");
  reader_->openNode(1000, 1);
  reader_->consumeLeaf(2, 1);
  testing::internal::CaptureStdout();
  EXPECT_THROW(reader_->expect(2, kSemicolon, "", 1), Bummer);
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("Syntax error at \"end_of_file\""), std::string::npos) << output;
}

TEST_F(RdParserCoreTest, TrialIsSilentAndRestores) {
  start("a b ; c\n");
  ParseNode* top = reader_->openNode(1000, 1);
  ParseNode* cursor = reader_->nodeCursor;
  int errors = frontEnd_->errorCount();
  testing::internal::CaptureStdout();
  // Fails at b, where a ';' is expected. Inside a trial openNode returns null and builds nothing,
  // so a rule that can run in a trial must not use the node unchecked. The alternative set here
  // must not reach top either.
  bool failed = reader_->trial([&] {
    EXPECT_EQ(reader_->openNode(1009, 2), nullptr);
    reader_->consumeLeaf(3, 1);
    reader_->setAlternative(4);
    reader_->expect(3, kSemicolon, "never printed", 2);
  });
  // Starts at a again, which works because the failed trial put the token back. This one passes,
  // and a trial that passes is undone just the same: it answers whether the text fits and consumes
  // nothing.
  bool passed = reader_->trial([&] {
    reader_->consumeLeaf(3, 1);
    reader_->consumeLeaf(3, 2);
    reader_->expect(3, kSemicolon, "never printed", 2);
  });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(passed);
  EXPECT_EQ(frontEnd_->errorCount(), errors);
  EXPECT_EQ(reader_->trialDepth, 0);
  EXPECT_STREQ(reader_->currentToken().text, "a");
  EXPECT_EQ(reader_->nodeCursor, cursor);
  EXPECT_EQ(top->firstChild, nullptr);
  EXPECT_EQ(top->alternative, 0);
}

TEST_F(RdParserCoreTest, SevereErrorLeavesATrial) {
  start("a\n");
  reader_->openNode(1000, 1);
  // A trial turns a syntax error into false but lets a severe error through to the caller. Its
  // depth must still be taken back on the way out, or later errors would stay silent.
  EXPECT_EQ(severeOf([&] { reader_->trial([&] { reader_->consumeLeaf(CParser::kMaxLevel, 9); }); }),
            "Level >= MAXLEVEL:9");
  EXPECT_EQ(reader_->trialDepth, 0);
}

TEST_F(RdParserCoreTest, LevelLimit) {
  start("a\n");
  reader_->openNode(1000, 1);
  // kMaxLevel itself is refused and kMaxLevel - 1 is the deepest level that works. The number in
  // the message is the leaf's second argument or, for openNode, the rule code.
  EXPECT_EQ(severeOf([&] { reader_->consumeLeaf(CParser::kMaxLevel, 17); }), "Level >= MAXLEVEL:17");
  EXPECT_EQ(severeOf([&] { reader_->openNode(1128, CParser::kMaxLevel); }), "Level >= MAXLEVEL:1128");
  EXPECT_EQ(severeOf([&] { reader_->consumeLeaf(CParser::kMaxLevel - 1, 18); }), "");
}

// A rule nesting with large frames reaches the stack bound long before the
// level bound; it must end with the level message, not a crash.
TEST_F(RdParserCoreTest, DeepNestingEndsBeforeTheStackDoes) {
  start("a\n");
  reader_->openNode(1000, 1);
  // Recurses without an end of its own; the severe error thrown by openNode is what stops it.
  std::function<void(int32_t)> nest = [&](int32_t level) {
    // The volatile array makes each call take at least 2048 bytes of stack, and the write after
    // the inner call keeps the compiler from turning the recursion into a loop.
    volatile char frame[2048];
    frame[0] = static_cast<char>(level);
    reader_->openNode(1128, level);
    nest(level + 1);
    frame[1] = frame[0];
  };
  EXPECT_EQ(severeOf([&] { nest(2); }), "Level >= MAXLEVEL:1128");
}

TEST_F(RdParserCoreTest, MintypmaxLookAhead) {
  struct Case {
    const char* text;
    bool colon;
  };
  // The answer is true when a ':' comes before a ',', a ';' or a closing bracket that was not
  // opened on the way. Colons within brackets are passed over: "(a : b) , c" is false, while "f(a,
  // b) : c" is true because its comma lies inside the parentheses. A ':' on the current token
  // counts too.
  const Case cases[] = {
      {"1 : 2 : 3 )", true},   {"a + (b) : c", true},     {"a , b : c", false},
      {"a ; b : c", false},    {"(a : b) , c", false},    {"x[1:0] ; y : z", false},
      {"{a : b} , c", false},  {"a ) : b", false},        {"a ] : b", false},
      {"a b c", false},        {"f(a, b) : c", true},     {": a", true},
  };
  for (const Case& c : cases) {
    start(std::string(c.text) + "\n");
    // Kept to show that looking ahead leaves the reader on the token it started from.
    const char* first = reader_->currentToken().text;
    EXPECT_EQ(reader_->mintypmaxAhead(), c.colon) << c.text;
    EXPECT_EQ(reader_->currentToken().text, first) << c.text;
  }
}

}  // namespace
