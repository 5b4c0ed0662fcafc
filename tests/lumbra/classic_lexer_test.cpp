// The classic lexer on its own: the tokens of every lexical form, escaped
// names, upper-casing, the primitive table mode, trial scanning and the
// based-number macro patch.
#include <string>
#include <vector>

#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/name_table.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// Scanning runs on state outside the fixture: the lexer, the parser name table and the table mode
// flag are reached through lumbra accessors. Each test therefore calls frontEnd() before it scans,
// and a test that changes a mode has to change it back before it expects ordinary tokens.
class ClassicLexerTest : public ReaderTest {
protected:
  // The final codes of a text's tokens up to the end; the texts of
  // identifier-like tokens in names.
  std::vector<int> tokens(const std::string& text, std::vector<std::string>* names = nullptr, bool trial = false) {
    // startText receives a pointer into this string and the lrLex calls that follow read through
    // it, so buffer_ must not be reassigned or grown until the scan is over.
    buffer_ = text;
    // Two end characters and a zero byte follow the text, but the length given to startText counts
    // the text alone.
    buffer_ += std::string(2, lumbra::kEndCharacter);
    buffer_ += '\0';
    lumbra::startText(&buffer_[0], text.size(), "t.v");
    // Set on each call, after startText, so a trial scan does not carry over into the next
    // ordinary one.
    lumbra::lexer().trial = trial;
    std::vector<int> out;
    // The bound turns a lexer that never reports the end into a failed comparison instead of a
    // hanging test.
    for (int guard = 0; guard < 1000; ++guard) {
      int code = lumbra::finishToken(lumbra::lrLex());
      if (code == lumbra::kTokenEof) break;
      out.push_back(code);
      // The name is fetched through rawToken, the name table index, before the next lrLex call
      // replaces it. Names are appended, so a caller that reuses its vector must clear it first.
      if (names) names->push_back(lumbra::parserNames().key(lumbra::lexer().rawToken));
    }
    return out;
  }

  std::string buffer_;
};

}  // namespace

TEST_F(ClassicLexerTest, TheTokenSpellingsComeFirstInTheNameTable) {
  frontEnd();
  NameTable& names = lumbra::parserNames();
  // The spellings fill entries 0 to 176, so a name entered later gets 177 or more; the trial test
  // relies on this bound.
  EXPECT_EQ(lumbra::highestTokenSpelling(), 176);
  struct {
    int code;
    const char* spelling;
  } cases[] = {{0, "<error>"}, {16, "<identifier>"}, {23, "<eof>"}, {50, "module"},
               {140, "DelayExression"}, {141, "$setup"}, {175, "~&"}, {176, "~|"}};
  // Code, spelling and stored value must agree in all directions: entry 50 reads "module", holds
  // 50, and is found again as 50.
  for (const auto& c : cases) {
    EXPECT_STREQ(names.key(c.code), c.spelling);
    EXPECT_EQ(names.value(c.code), c.code);
    EXPECT_EQ(names.lookup(c.spelling), c.code);
  }
}

// A size is a token of its own while base and digits form one, even across a blank: 8'hFF gives 18
// and 20, but 'b 0101 gives a single 20. A newline inside a string ends it as an error, so the
// broken string yields 0, then string as 16, then 0 for the second open quote.
TEST_F(ClassicLexerTest, EveryLexicalForm) {
  frontEnd();
  struct Case {
    const char* text;
    std::vector<int> codes;
  } cases[] = {
      {"module endmodule wire", {50, 52, 70}},
      {"abc _x a$b a1", {16, 16, 16, 16}},
      {"$display $ $setuphold", {17, 17, 147}},
      {"12 1_000", {18, 18}},
      {"1.5 1e3 1.5E+3 1.e3 1e 1.", {19, 19, 19, 19, 19, 19}},
      {"'hFF 'b 0101 'o17 'd9 'Hx 'B?z", {20, 20, 20, 20, 20, 20}},
      {"8'hFF", {18, 20}},
      {"\"abc\" \"a\\\"b\"", {21, 21}},
      {"// comment\n/* block\n comment */ x", {16}},
      {"+ - * / % ( ) [ ] { } , ; : . # @ ? = !", {42, 15, 10, 43, 44, 11, 12, 83, 84, 55, 54, 46, 14, 13, 53, 151, 173,
                                                   4, 64, 138}},
      {"|| && & | ^ ~^ ^~ ~ ~& ~| == != === !== < > <= >= << >>",
       {25, 26, 31, 27, 28, 29, 30, 139, 175, 176, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}},
      {"=> +=> -=> *> +*> -*> +: -: -> &&&", {128, 129, 130, 131, 132, 133, 134, 135, 164, 149}},
      // Incomplete and illegal texts are error tokens.
      {"' ` \\ +=", {0, 0, 0, 0}},
      {"\x7f x", {0, 16}},
      {"\"broken\nstring\" y", {0, 16, 0}},
      {"DelayExression", {140}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens(c.text), c.codes) << c.text;
}

// All cases give 16, even the escaped module, which without its backslash would be keyword 50. The
// trailing blank belongs to the stored name only where the backslash is kept.
TEST_F(ClassicLexerTest, EscapedNamesKeepTheirBackslashOnlyWhenTheyNeedIt) {
  frontEnd();
  struct Case {
    const char* text;
    const char* name;
  } cases[] = {
      {"\\plainname ", "plainname"},
      {"\\a+b ", "\\a+b "},
      {"\\9lives ", "\\9lives "},
      {"\\module ", "\\module "},
      {"\\bus[3] ", "\\bus[3] "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    EXPECT_EQ(tokens(c.text, &names), std::vector<int>{16}) << c.text;
    // Stops the test before names[0] would be read from an empty vector.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], c.name);
  }
  // The blank an escaped name takes is not read again.
  EXPECT_EQ(tokens("\\a+b ;"), (std::vector<int>{16, 14}));
}

TEST_F(ClassicLexerTest, UpperCaseReadsKeywordsInAnyCaseButKeepsStringsAndSystemNames) {
  frontEnd({"-u"});
  std::vector<std::string> names;
  EXPECT_EQ(tokens("module MoDuLe Wire lower $Display \"Mixed\"", &names),
            (std::vector<int>{50, 50, 70, 16, 17, 21}));
  EXPECT_EQ(names[3], "LOWER");
  EXPECT_EQ(names[4], "$Display");
  EXPECT_EQ(names[5], "\"Mixed\"");
}

TEST_F(ClassicLexerTest, TheTableModeReadsSingleSymbols) {
  frontEnd();
  // The flag is not reset by startText, so setting it once serves the next three scans.
  lumbra::tableActionState().edgeProcessing = 1;
  // Each character is its own token here, 0 as 1 and 1 as 2, whereas the ordinary mode reads 01 as
  // one number, code 18.
  EXPECT_EQ(tokens("01:0;"), (std::vector<int>{1, 2, 13, 1, 14}));
  EXPECT_EQ(tokens("r R f F p P n N x X b B ? - * ( )"),
            (std::vector<int>{6, 6, 7, 7, 8, 8, 9, 9, 3, 3, 5, 5, 4, 15, 10, 11, 12}));
  // Anything else goes to the automaton.
  EXPECT_EQ(tokens("endtable // 0 1\n"), std::vector<int>{49});
  lumbra::tableActionState().edgeProcessing = 0;
  EXPECT_EQ(tokens("01"), std::vector<int>{18});
}

TEST_F(ClassicLexerTest, ATrialEntersNoNameAndStopsAtADirective) {
  frontEnd();
  EXPECT_EQ(tokens("never_seen_before_name", nullptr, true), std::vector<int>{16});
  // The trial still answers 16 for the identifier, yet lookup gives -1 because the name was not
  // entered.
  EXPECT_EQ(lumbra::parserNames().lookup("never_seen_before_name"), -1);
  buffer_ = std::string("a `define X\n") + std::string(2, lumbra::kEndCharacter) + '\0';
  // Subtracting 3 leaves out the two end characters and the zero byte, as tokens() does. The scan
  // is driven by hand because tokens() stops only at kTokenEof, not at kLexTrialEnd.
  lumbra::startText(&buffer_[0], buffer_.size() - 3, "t.v");
  lumbra::lexer().trial = true;
  // Consumes the a before the directive; the two calls after it show that the trial end is
  // reported again on a repeated call.
  lumbra::lrLex();
  EXPECT_EQ(lumbra::lrLex(), lumbra::kLexTrialEnd);
  EXPECT_EQ(lumbra::lrLex(), lumbra::kLexTrialEnd);
  EXPECT_EQ(tokens("never_seen_before_name"), std::vector<int>{16});
  EXPECT_GE(lumbra::parserNames().lookup("never_seen_before_name"), 177);
}

TEST_F(ClassicLexerTest, ABasedNumberTakesTheValueOfAMacroThatFits) {
  frontEnd();
  reader_->defineMacro("LEXER_TWO", "01");
  reader_->defineMacro("L", "01");
  std::vector<std::string> names;
  // The macro value is written into the number itself, so the digits arrive as part of token 20
  // and not as a separate 18.
  EXPECT_EQ(tokens("2'b`LEXER_TWO", &names), (std::vector<int>{18, 20}));
  EXPECT_EQ(names[1], "'b01");
  // A one-letter name leaves no room: the text stays, and the macro is
  // expanded after the base.
  names.clear();
  EXPECT_EQ(tokens("2'b`L", &names), (std::vector<int>{18, 20, 18}));
}

TEST_F(ClassicLexerTest, LinesAreCountedThroughCommentsAndBlanks) {
  frontEnd();
  tokens("a\n\n/* x\ny */ b // z\n c");
  // Four newlines are passed: two after a, one inside the block comment and one ending the line
  // comment. Counting from 1 gives 5.
  EXPECT_EQ(lumbra::lexer().lineCounter, 5);
}
