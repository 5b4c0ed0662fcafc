// The recursive-descent reader's own pieces: its keyword table, token sets,
// interned texts, message formatting and the token ring's saved places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/frontend.h"
#include "LUMBRA/name_table.h"
#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_fixture.h"

using namespace lumbra::rd;

namespace {

using RdReaderTest = RdTest;

// Sorts the rows by first character and then by code. The order of the tests matters: a word is
// counted as a word whatever its code, and a code from 256 up marks a partial operator only among
// the rows that are left.
TEST(RdKeywordTable, RowsByKind) {
  std::size_t timing = 0, words = 0, operators = 0, partial = 0, directives = 0;
  std::set<std::string> texts;
  std::set<int32_t> codes;
  for (const RdKeywordRow& row : kRdKeywordRows) {
    // Text and code must both be unique, so that the table can be read in either direction without
    // doubt.
    EXPECT_TRUE(texts.insert(row.text).second) << row.text;
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    char first = row.text[0];
    if (first == '$')
      ++timing;
    else if (first == '`')
      ++directives;
    else if ((first >= 'a' && first <= 'z') || first == '_')
      ++words;
    else if (row.code >= 256)
      ++partial;
    else
      ++operators;
  }
  EXPECT_EQ(sizeof(kRdKeywordRows) / sizeof(kRdKeywordRows[0]), 190u);
  EXPECT_EQ(timing, 8u);
  EXPECT_EQ(directives, 25u);
  EXPECT_EQ(partial, 4u);
  EXPECT_EQ(words + operators, 153u);
  // Every code of 1 to 151 but the end of file, 161 to 170, the endmodule
  // word and the directives.
  for (int32_t code = 1; code <= 151; ++code) EXPECT_EQ(codes.count(code), code == 44 ? 0u : 1u) << code;
  for (int32_t code = 161; code <= 170; ++code) EXPECT_EQ(codes.count(code), 1u) << code;
  for (int32_t code = 180; code <= 205; ++code) EXPECT_EQ(codes.count(code), 1u) << code;
}

TEST_F(RdReaderTest, KeywordTableLoaded) {
  struct Case {
    const char* text;
    int32_t code;
  } cases[] = {{"always", 1},       {"endmodule", 180}, {"real_endmodule", 39}, {"edge", 168}, {"+=", 11111},
               {"-*", 23456},       {"`define", 184},   {"`uselib", 205},       {"$hold", 23}, {"===", 138},
               {"undeclared", -1}, {"`undefined", -1}};
  // The text is interned before it is looked up, and a text that is no keyword gives -1. An
  // unknown directive is treated like any other unknown word.
  for (const Case& c : cases) EXPECT_EQ(reader_->keywordCode(reader_->intern(c.text)), c.code) << c.text;
  EXPECT_EQ(reader_->keywordTable().count(), 190);
}

TEST(RdTokenSet, MembersAndOutsideCodes) {
  // A zero ends the list, so code 0 cannot be listed as a member. Positions count from 0 in list
  // order: 73 is at 0, 70 at 1 and 91 at 2.
  const int32_t list[] = {73, 70, 91, 0};
  TokenSet set(list);
  EXPECT_TRUE(set.contains(73));
  EXPECT_EQ(set.position(70), 1);
  EXPECT_EQ(set.position(91), 2);
  EXPECT_FALSE(set.contains(74));
  // The partial operators and any code beyond the table are no members.
  for (int32_t code : {-1, 256, 11111, 12345, 22222, 23456, 1 << 30}) {
    EXPECT_FALSE(set.contains(code)) << code;
    EXPECT_EQ(set.position(code), -1) << code;
  }
}

TEST(RdTokenSet, OversizeListIsAnInternalError) {
  // Three hundred codes are more than a set takes, even though they are all the same one. The
  // constructor ends the process, so both checks are death tests, which run it in a child process.
  std::vector<int32_t> list(300, 5);
  list.push_back(0);
  EXPECT_EXIT(TokenSet{list.data()}, ::testing::ExitedWithCode(1), "");
  const int32_t outside[] = {11111, 0};
  EXPECT_EXIT(TokenSet{outside}, ::testing::ExitedWithCode(1), "");
}

TEST_F(RdReaderTest, InternedTextsAreShared) {
  // Two separate strings with equal contents, so equal pointers can come from interning alone.
  std::string a = "name", b = "name";
  EXPECT_EQ(reader_->intern(a), reader_->intern(b));
  EXPECT_NE(reader_->intern("name"), reader_->intern("Name"));
  EXPECT_STREQ(reader_->intern(""), "");
  // A text longer than a pool chunk is kept whole.
  std::string huge(200000, 'x');
  // A different last character shows up a text that was cut short or filled out wrongly.
  huge[199999] = 'y';
  const char* kept = reader_->intern(huge);
  EXPECT_EQ(std::strlen(kept), huge.size());
  EXPECT_EQ(kept[199999], 'y');
  EXPECT_EQ(reader_->intern(huge), kept);
  // Texts of one hash bucket stay apart.
  EXPECT_NE(reader_->intern("Aa"), reader_->intern("BB"));
}

TEST(RdNames, NeedsEscaping) {
  for (const char* text : {"a`b", "a~", "!", "@x", "#", "%", "^", "&", "*", "(", ")", "+", "|", "=", "-", "[", "]",
                           "{", "}", ";", ":", ",", "/", "<", ">", "?", "'", "\"", "\\", "a.b"})
    EXPECT_TRUE(CParser::needsEscaping(text)) << text;
  // Letters, digits, '_' and '$' need no escape. A leading digit and an empty text do not ask for
  // one either.
  for (const char* text : {"plain", "a_b", "a$b", "9lives", ""}) EXPECT_FALSE(CParser::needsEscaping(text)) << text;
}

TEST(RdMessages, FormatIsBoundedAndInputIsNoFormat) {
  // Sized like the message held in a SevereError, so the bound tested is the one that severe() has
  // to keep.
  char buffer[sizeof(CParser::SevereError::message)];
  std::string input(5000, 'q');
  input += "%s%n%d";
  CParser::formatMessage(buffer, "unrecognized token5: '%s'", input.c_str());
  EXPECT_EQ(std::strlen(buffer), sizeof(buffer) - 1);
  // The fixed part up to the quote is 22 characters long, so comparing 25 also covers the first
  // three of the input.
  EXPECT_EQ(std::strncmp(buffer, "unrecognized token5: 'qqq", 25), 0);
  try {
    CParser::severe("Cannot open %s: \"%s\"", "include file", input.c_str());
    FAIL();
  } catch (const CParser::SevereError& error) {
    EXPECT_EQ(std::strlen(error.message), sizeof(error.message) - 1);
  }
}

TEST_F(RdReaderTest, PositionBeforeAnyWalkerNode) {
  EXPECT_EQ(reader_->currentLine(), 0);
  EXPECT_STREQ(reader_->currentFile(), "");
  ParseNode node{};
  node.line = 12;
  node.file = reader_->intern("f.v");
  // While a walker node is set, the position comes from that node and not from the reader.
  reader_->walkerNode = &node;
  EXPECT_EQ(reader_->currentLine(), 12);
  EXPECT_STREQ(reader_->currentFile(), "f.v");
  // The node is a local of this test and the reader belongs to the fixture, so the pointer is
  // taken back before the node goes. The last line reported stays in force afterwards.
  reader_->walkerNode = nullptr;
  EXPECT_EQ(reader_->currentLine(), 12);
}

TEST_F(RdReaderTest, MarkRestoreAndPeek) {
  std::string path = write("a.v", "a /* c */ b\n// d\nc d\n");
  reader_->startInput({path});
  EXPECT_STREQ(reader_->advance().text, "a");
  RingMark at = reader_->mark();
  // Peeking gives the code of the next token and leaves the current one in place.
  EXPECT_EQ(reader_->peekCode(), kIdentifier);
  EXPECT_STREQ(reader_->currentToken().text, "a");
  EXPECT_STREQ(reader_->advance().text, "b");
  EXPECT_STREQ(reader_->advance().text, "c");
  reader_->stepBack();
  EXPECT_STREQ(reader_->currentToken().text, "b");
  reader_->restore(at);
  EXPECT_STREQ(reader_->currentToken().text, "a");
  // The ring gives the same tokens, attachments included, a second time.
  RingToken& b = reader_->advance();
  ASSERT_NE(b.attachments, nullptr);
  ASSERT_EQ(b.attachments->size(), 1u);
  EXPECT_EQ((*b.attachments)[0].kind, kTrailingComment);
  RingToken& c = reader_->advance();
  ASSERT_NE(c.attachments, nullptr);
  EXPECT_EQ((*c.attachments)[0].kind, kLeadingComment);
  EXPECT_STREQ(reader_->advance().text, "d");
  EXPECT_EQ(reader_->advance().code, kEndOfFile);
  // The end of the file is returned again on a further call, so a loop may read on past it.
  EXPECT_EQ(reader_->advance().code, kEndOfFile);
}

TEST_F(RdReaderTest, StepBackPastTheFirstTokenIsFatal) {
  std::string path = write("a.v", "a b\n");
  reader_->startInput({path});
  reader_->advance();
  EXPECT_EQ(severeOf([&] { reader_->stepBack(); }),
            "Internal Program Error: Token Stack Unwinding Past Beginning.");
}

TEST_F(RdReaderTest, RestoreAfterTheRingRanRoundIsFatal) {
  std::string text;
  // The 100 extra words keep the end of the file out of reach, as the test goes at most kRingSize
  // + 10 tokens past its mark.
  for (int i = 0; i < CParser::kRingSize + 100; ++i) text += "w ";
  std::string path = write("a.v", text + "\n");
  reader_->startInput({path});
  reader_->advance();
  RingMark at = reader_->mark();
  // Stops 10 tokens short of a full round, so the marked slot has not been written over and
  // restore must succeed.
  for (int i = 0; i < CParser::kRingSize - 10; ++i) reader_->advance();
  reader_->restore(at);
  EXPECT_EQ(reader_->currentToken().sequence, at.sequence);
  // Now more than a full round is read. The marked slot holds a later token, and restore must
  // notice this instead of standing on the wrong one.
  for (int i = 0; i < CParser::kRingSize + 10; ++i) reader_->advance();
  std::string message = severeOf([&] { reader_->restore(at); });
  EXPECT_NE(message.find("look-ahead ran past"), std::string::npos) << message;
}

TEST_F(RdReaderTest, TableLongerThanTheRingIsFatal) {
  std::string text = "primitive p(q, a);\ntable\n";
  // An entry is four tokens, so a quarter of the ring size plus 10 entries gives about 40 tokens
  // more than the ring holds.
  for (int i = 0; i < CParser::kRingSize / 4 + 10; ++i) text += "0 : 1 ;\n";
  std::string path = write("a.v", text + "endtable\nendprimitive\n");
  reader_->startInput({path});
  std::string message = severeOf([&] {
    // Reads until the severe error breaks the loop; reaching the end of the file would leave the
    // message empty and fail the test.
    while (reader_->advance().code != kEndOfFile) {
    }
  });
  EXPECT_EQ(message, "Internal Program Error: Token Stack Unwinding Past Beginning.");
}

TEST_F(RdReaderTest, MacroExpansionNeedsRoomInTheRing) {
  std::string body;
  for (int i = 0; i < CParser::kRingSize + 5; ++i) body += "x ";
  std::string path = write("a.v", "`define BIG " + body + "\n`BIG\n");
  reader_->startInput({path});
  // A single advance is enough to overflow, since the words of the macro go into the ring together
  // and not one by one as they are asked for.
  EXPECT_EQ(severeOf([&] { reader_->advance(); }), "Token buffer overflow");
}

TEST_F(RdReaderTest, LexerStateIsSetBackPerRequest) {
  // The comment is never closed, so it swallows the rest of the file. If that state lasted into
  // the next request, b would be swallowed too.
  std::string first = write("a.v", "/* open comment\n");
  std::string second = write("b.v", "b\n");
  reader_->startInput({first});
  EXPECT_EQ(reader_->advance().code, kEndOfFile);
  reader_->startInput({second});
  RingToken& b = reader_->advance();
  EXPECT_STREQ(b.text, "b");
  // Line number and file depth also start afresh with the new input.
  EXPECT_EQ(b.line, 1);
  EXPECT_EQ(reader_->fileDepth(), 1);
}

}  // namespace
