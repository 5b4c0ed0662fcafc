// The Verilog fixtures of the front end, read through the lexer.

#include "tests/unit/lexer_fixture.h"

namespace {

// The path starts from the source directory compiled in as TESSARY_SOURCE_DIR, and the name is
// appended unchecked. An empty name therefore gives the fixture directory itself with its trailing
// slash, which Recursion passes on as an include directory.
std::string fixture(const std::string& name) {
  return std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/frontend/" + name;
}

// The search resumes one character after a match, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

using LexerFixtureTest = LexerTest;

TEST_F(LexerFixtureTest, Macros) {
  std::string stream;
  // captureStdout returns just the printed text, so the token stream leaves the lambda through a
  // variable captured by reference. The other tests here follow the same pattern.
  std::string out = captureStdout([&] {
    openFiles({fixture("macros.v")});
    stream = render(tokens());
  });
  EXPECT_TRUE(contains(stream, "input [ 8 - 1 : 0 ] a ;")) << stream;
  // A sized constant shows up as two tokens, the size and the based number, hence the blank
  // between 8 and 'hF.
  EXPECT_TRUE(contains(stream, "k = 8 'hF ;")) << stream;
  EXPECT_TRUE(contains(stream, "j = 8 'hF ;")) << stream;
  EXPECT_EQ(count(out, "(W143)"), 2) << out;
  EXPECT_TRUE(contains(out, "^--- Previous definition at: " + fixture("macros.v") + " 3\n")) << out;
  EXPECT_EQ(count(out, "(E142)"), 1) << out;
  // The unused macros are reported on request, not while reading. Capturing this call separately
  // lets the whole output be compared, without the redefinition and error messages from above.
  out = captureStdout([&] { macros->reportUnused(); });
  EXPECT_EQ(out, "(W34)   " + fixture("macros.v") + ", line   6: Unused macro: NEVER_USED\n");
}

TEST_F(LexerFixtureTest, Conditional) {
  std::string stream;
  std::string out = captureStdout([&] {
    openFiles({fixture("conditional.v")});
    stream = render(tokens());
  });
  EXPECT_TRUE(contains(stream, "output y ; wire w = a ; assign y = w ;")) << stream;
  EXPECT_FALSE(contains(stream, "Verilog")) << stream;
  // The open prefix "(E" matches an error of whatever number; Protected uses "(F" for fatal
  // messages in the same way.
  EXPECT_EQ(count(out, "(E"), 0) << out;
}

TEST_F(LexerFixtureTest, IncludeAlongIncdir) {
  // The include directory has to be set before the tokens are read, because the include files are
  // looked up during the read.
  applyArgs({"+incdir+" + fixture("inc")});
  std::string stream;
  std::string out = captureStdout([&] {
    openFiles({fixture("include_top.v")});
    stream = render(tokens());
  });
  EXPECT_TRUE(contains(stream, "input [ 4 - 1 : 0 ] a ;")) << stream;
  // Comparing the whole output checks two things at once: defs.vh is opened before nested.vh, and
  // no other message appears.
  EXPECT_EQ(out, "Processing include file " + fixture("inc") + "/defs.vh\nProcessing include file " + fixture("inc") +
                     "/nested.vh\n");
}

TEST_F(LexerFixtureTest, Recursion) {
  applyArgs({"+incdir+" + fixture("")});
  EXPECT_FATAL(
      {
        openFiles({fixture("recursive_include.v")});
        tokens();
      },
      "F282.*Recursive include or macro: .*recursive_include.v");
  // Two macros that lead back to each other must end in a fatal message instead of endless
  // expansion. The message lists both names that are open when LOOP_A is met again.
  EXPECT_FATAL(
      {
        openFiles({fixture("recursive_macro.v")});
        tokens();
      },
      "F282.*in macro LOOP_B:LOOP_A, Recursive include or macro: LOOP_A");
}

TEST_F(LexerFixtureTest, Pragmas) {
  std::string stream;
  std::string out = captureStdout([&] {
    openFiles({fixture("pragmas.v")});
    stream = render(tokens());
  });
  EXPECT_FALSE(contains(stream, "$display")) << stream;
  EXPECT_TRUE(contains(stream, "always @ ( sel or a or b ) case ( sel ) 2 'b00")) << stream;
  EXPECT_EQ(pragmas->peekFullCase(), 13);
  EXPECT_EQ(pragmas->peekParallelCase(), 13);
  // Entries for one message number form a linked list, here in line order: 7 first, then 8.
  EXPECT_EQ(theSuppressionTable->entries(120)->line, 7);
  EXPECT_EQ(theSuppressionTable->entries(120)->next->line, 8);
  EXPECT_TRUE(contains(out, "line  17: Unrecognized Synopsys directive: parallel_cases\n")) << out;
  EXPECT_TRUE(contains(out, "line  18: * Improper Corvane comment syntax: Need to provide the keyword ON or OFF\n"))
      << out;
}

TEST_F(LexerFixtureTest, Timescale) {
  std::string out = captureStdout([&] {
    openFiles({fixture("timescale.v")});
    tokens();
  });
  EXPECT_EQ(count(out, "(W623)"), 1) << out;
  // The newline in the pattern pins the end of the number; without it, "2" would also accept 20 or
  // 2000.
  EXPECT_TRUE(contains(out, "Illegal timescale specification: 2\n")) << out;
  EXPECT_TRUE(contains(out, "Illegal timescale specification: 1000\n")) << out;
  EXPECT_EQ(lexer().timescaleUnit, -1);
  EXPECT_EQ(lexer().finestPrecision, 12);
}

TEST_F(LexerFixtureTest, Protected) {
  std::string stream;
  std::string out = captureStdout([&] {
    openFiles({fixture("protected.v")});
    stream = render(tokens());
  });
  EXPECT_TRUE(contains(stream, "output y ; assign y = a ; endmodule")) << stream;
  EXPECT_EQ(count(out, "(W325)"), 1) << out;
  EXPECT_EQ(count(out, "(E"), 0) << out;
  EXPECT_EQ(count(out, "(F"), 0) << out;
}

TEST_F(LexerFixtureTest, Lexical) {
  openFiles({fixture("lexical.v")});
  const std::string stream = render(tokens());
  // An escaped name runs to the next white space, so \bus[0] stays one token and its brackets are
  // not split off.
  EXPECT_TRUE(contains(stream, "module lexical ( clk , \\bus[0] , y ) ;")) << stream;
  EXPECT_TRUE(contains(stream, "@ ( posedge clk ) y <= y + 4 'b0_01x ;")) << stream;
  EXPECT_TRUE(contains(stream, "r = 1.5e-3 ;")) << stream;
  // The string has been through the escape rewrite: a backslash becomes a blank and an escaped
  // quote an apostrophe, so \t reads as " t" and \" as " '".
  EXPECT_TRUE(contains(stream, "$display ( \"tab tquote ' done\" ) ;")) << stream;
  EXPECT_TRUE(contains(stream, "$dumpvars ( 1 , mem ) ;")) << stream;
  EXPECT_TRUE(contains(stream, "if ( y >= 2 && y !== 3 ) y = ~^ y ;")) << stream;
}

TEST_F(LexerFixtureTest, WindowsLineEnds) {
  // The message must be on, because the helper below cuts the output at ", line". With no message,
  // find would return npos and substr would throw.
  theMessageManager->setEnabled(WARN_LINE_TOO_LONG, 1);
  auto read = [&](const char* name) {
    std::string lines;
    std::string out = captureStdout([&] {
      openFiles({fixture(name)});
      for (const LexToken& t : tokens()) lines += t.text + "@" + std::to_string(t.line) + " ";
    });
    // Cutting at ", line" drops the file name, which differs between the two files, but keeps the
    // line number and the text for the comparison.
    return lines + "|" + out.substr(out.find(", line"));
  };
  const std::string crlf = read("crlf.v");
  resetLexer();
  // The long-line message is shown once per module, so a new module has to start before the second
  // read can report it again.
  theMessageManager->startModule();
  EXPECT_EQ(crlf, read("lf.v"));
  // Equality alone would also hold if both reads miscounted in the same way; the fixed line
  // numbers here and below rule that out.
  EXPECT_TRUE(contains(crlf, "endmodule@6")) << crlf;
  EXPECT_TRUE(contains(crlf, "|, line   5: * Source line is too long:   assign y = a; // ....")) << crlf;
}
