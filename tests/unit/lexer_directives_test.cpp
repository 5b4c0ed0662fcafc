// Compiler directives: macros, conditional compilation, include files,
// timescale, file, celldefine, protected regions and their messages.

#include "tests/unit/lexer_fixture.h"

namespace {

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

using LexerDirectiveTest = LexerTest;

TEST_F(LexerDirectiveTest, ConditionalCompilation) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"`define A\n`ifdef A\na\n`else\nb\n`endif\nc", "a c"},
      {"`ifdef A\na\n`else\nb\n`endif\nc", "b c"},
      {"`ifdef A a `endif c", "c"},
      // An undefined outer level skips the inner one, else branch included.
      {"`ifdef A\n`ifdef B\nx\n`else\ny\n`endif\nz\n`endif\nw", "w"},
      {"`define A\n`ifdef A\n`ifdef B\nx\n`else\ny\n`endif\nz\n`endif\nw", "y z w"},
      {"`define A\n`define B\n`ifdef A\n`ifdef B\nx\n`else\ny\n`endif\nz\n`else\nv\n`endif\nw", "x z w"},
      {"`ifdef A\n`ifdef B\nx\n`else\ny\n`endif\nz\n`else\nv\n`endif\nw", "v w"},
      // Only the conditional directives act in a skipped branch: the rest
      // (a missing include would be fatal) is passed over.
      {"`ifdef A\n`define Q 1\n`nosuch\n`include \"missing.v\"\n`timescale 2ns\n`endif\n`ifdef Q\nq\n`endif\nend",
       "end"},
      // Comments there are not read: this one would switch the tokens off.
      {"`ifdef A\n// Tessary translate OFF\n`endif\nx", "x"},
      // A protected region there is passed over whole, its end included.
      {"`ifdef A\n`protected\nx\n`endprotected\n`endif\ny", "y"},
      {"`ifdef A\n`else\n`protected\nx\n`endprotected\n`endif\ny", "y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::string out = captureStdout([&] { EXPECT_EQ(dump(c.input), c.expected); });
    EXPECT_EQ(out.find("(E"), std::string::npos) << out;
    EXPECT_EQ(lexer().ifdefStack().getCount(), 0);
    resetLexer();
  }
}

TEST_F(LexerDirectiveTest, IfdefMessages) {
  std::string out = captureStdout([&] {
    // A name-less ifdef still opens a level, so its else and endif pair.
    EXPECT_EQ(dump("x\n`ifdef A\n`endif\ny\n`ifdef\nu\n`else\nv\n`endif\n`ifndef B c\nb\n"), "x y v b");
  });
  // 529 is shown once; a name-less ifdef gets 140; ifndef is no directive.
  EXPECT_EQ(count(out, "(W529)"), 1) << out;
  EXPECT_NE(out.find("(E140)  t.v, line   5: directive requires 1 parameter: `ifdef"), std::string::npos) << out;
  EXPECT_NE(out.find("(E142)  t.v, line  10: Undefined macro : ifndef"), std::string::npos) << out;
}

TEST_F(LexerDirectiveTest, IfdefMarksTheMacroUsed) {
  captureStdout([&] { dump("`define A\n`define B\n`ifdef A\n`endif\n"); });
  EXPECT_EQ(macros->find("A")->getUsed(), 1);
  EXPECT_EQ(macros->find("B")->getUsed(), 0);
}

TEST_F(LexerDirectiveTest, NestingLimit) {
  std::string open99, close99;
  for (int i = 0; i < 99; ++i) {
    open99 += "`ifdef A\n";
    close99 += "`endif\n";
  }
  captureStdout([&] { EXPECT_EQ(dump(open99 + "x\n" + close99 + "y"), "y"); });
  resetLexer();
  // The limit names no directive.
  EXPECT_FATAL(dump(open99 + "`ifdef A\n"), "\\(F381\\)  t.v, line 100: `ifdef nesting level exceeded the maximum\n");
}

TEST_F(LexerDirectiveTest, UnexpectedConditionalsAreFatal) {
  EXPECT_FATAL(dump("x\n`else\n"), "\\(F141\\)  t.v, line   2: Unexpected directive: `else");
  EXPECT_FATAL(dump("`ifdef A\n`else\n`else\n"), "F141.*`else");
  EXPECT_FATAL(dump("`endif\n"), "F141.*`endif");
  EXPECT_FATAL(dump("`endprotected\n"), "F141.*`endprotected");
  // A region an include leaves open: the next protected directive is
  // reported at its own line, not where the skip after it ends.
  writeFile("open.v", "`protected\nx\n");
  EXPECT_FATAL(dump("`include \"open.v\"\n`protected\na\nb\n`endprotected\n"),
               "\\(F141\\)  t.v, line   2: Unexpected directive: `protected");
}

TEST_F(LexerDirectiveTest, MacroDefinitionAndUse) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"`define W 8\nwire [`W-1:0] a;", "wire [ 8 - 1 : 0 ] a ;"},
      {"`define E\na`E b", "a b"},
      {"`define \\W 8\n`W", "8"},
      {"`define W 8\n`\\W x", "8 x"},
      {"`define W 8 // width\n`W x", "8 x"},
      {"`define A 1\n`undef A\n`ifdef A\na\n`endif\nb", "b"},
      {"`define W 8\n`define V `W+`W\n`V", "8 + 8"},
      // The size of a based number: the text takes the use's place.
      {"`define W 8\n`W'h1F", "8 'h1F"},
      {"`define W 1024\n`W'h1F", "1024 'h1F"},
      // The digits of a based number.
      {"`define W F\n8'h`W;", "8 'hF ;"},
      {"`define W FFFF\n8'h`W;", "8 !'h FFFF ;"},
      {"`define W F\n8'h\n`W;", "8 'h\nF ;"},
      // A trailing comment and blanks are no part of a substitution.
      {"`define W 4 // width\n4'h`W;", "4 'h4 ;"},
      {"`define W 4 /* a */ /* b */ \n4'h`W;", "4 'h4 ;"},
      {"`define W 8 // size\n`W'h1F", "8 'h1F"},
      {"`define W 4 /* a */ 5\n4'h`W;", "4 !'h 4 5 ;"},
      // A macro used many times over is no recursion.
      {"`define A a\n`A `A `A `A", "a a a a"},
      // A line too short for a name.
      {"`define\nx", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    captureStdout([&] { EXPECT_EQ(dump(c.input), c.expected); });
    resetLexer();
  }
}

TEST_F(LexerDirectiveTest, MacroTextIsReadInPlace) {
  openText("`define W 8\n`W'h1F `W x\n`define V 12345\n`V'h1\n");
  std::vector<LexToken> got = tokens();
  ASSERT_EQ(render(got), "8 'h1F 8 x 12345 'h1");
  EXPECT_EQ(got[0].file, "t.v");
  EXPECT_EQ(got[2].file, "*W*t.v");
  EXPECT_EQ(got[2].line, 2);
  EXPECT_EQ(got[3].file, "t.v");
  EXPECT_EQ(got[4].file, "*V*t.v");
  EXPECT_EQ(got[5].file, "t.v");
  EXPECT_EQ(got[5].line, 4);
}

// The rewrites of the scanner (a size or digits put in place of a macro use,
// an edge list read as posedge, $dumpvars selects blanked) write into the
// copy an expansion reads, never into the macro's own text.
TEST_F(LexerDirectiveTest, ExpansionsLeaveMacroTextsAsDefined) {
  const char* defines[][2] = {
      {"AW", "3"}, {"R", "`AW'd1"}, {"H", "4'h`AW"}, {"E", "edge[01, 10] clk"}, {"D", "$dumpvars(1, t.a[3]);"}};
  std::string header;
  for (const auto& d : defines) header += std::string("`define ") + d[0] + " " + d[1] + "\n";
  writeFile("h.vh", header);
  std::string got;
  std::string out = captureStdout([&] {
    got = dump("`include \"h.vh\"\n`R `H `E `D\n`include \"h.vh\"\n`R `H\n`undef AW\n`R\n");
  });
  EXPECT_EQ(got, "3 'd1 4 'h3 posedge clk $dumpvars ( 1 , t . a ) ; 3 'd1 4 'h3");
  // The same texts defined again are no redefinition, and after the undef
  // the use of AW in R is an undefined macro.
  EXPECT_EQ(out,
            "Processing include file h.vh\nProcessing include file h.vh\n"
            "(E142)  t.v, line   6: in macro R, Undefined macro : AW\n");
  for (const auto& d : defines) {
    if (std::string(d[0]) == "AW") continue;
    MacroDef* m = macros->find(d[0]);
    ASSERT_NE(m, nullptr) << d[0];
    EXPECT_EQ(std::string(m->getText(), static_cast<size_t>(m->getTextLength())), d[1]);
  }
}

TEST_F(LexerDirectiveTest, MacroMessages) {
  theMessageManager->setEnabled(WARN_DEFINE, 1);
  std::string out = captureStdout([&] {
    dump(
        "a\n`define W 8\nb\n`define W 8\nc\n`define W 16\n`undef W\n`undef W\n`nosuch x\ny\n"
        "`define 1bad\n`define M `inner\n`M\n");
  });
  EXPECT_EQ(count(out, "(W591)"), 5) << out;
  EXPECT_NE(out.find("(W591)  t.v, line   2: Use of `define is discouraged\n"), std::string::npos) << out;
  // Only the changed text is a redefinition, reported at its own line with
  // a note naming the first definition.
  EXPECT_EQ(count(out, "(W143)"), 2) << out;
  EXPECT_NE(out.find("(W143)  t.v, line   6: Redefining macro : W\n"
                     "(W143)  t.v, line   6: ^--- Previous definition at: t.v 2\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("(E142)  t.v, line   8: Undefined macro : W\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(E142)  t.v, line   9: Undefined macro : nosuch\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(E152)  t.v, line  11: Illegal macro name: 1bad\n"), std::string::npos) << out;
  // A message from inside a macro text names the macro and carries the
  // line of the use.
  EXPECT_NE(out.find("(E142)  t.v, line  13: in macro M, Undefined macro : inner\n"), std::string::npos) << out;
}

TEST_F(LexerDirectiveTest, RecursiveMacrosAreFatal) {
  EXPECT_FATAL(dump("`define A `A\n`A\n"), "F282.*Recursive include or macro: A");
  EXPECT_FATAL(dump("`define A x `B\n`define B `A\n`A\n"), "F282.*in macro B:A, Recursive include or macro: A");
  EXPECT_FATAL(dump("`define W `W\n`W'h1\n"), "F282.*: W");
}

TEST_F(LexerDirectiveTest, Includes) {
  writeFile("inc.v", "a\n// a note\nb");
  writeFile("sub/deep.v", "`include \"inc.v\"\nc\n");
  std::string out = captureStdout([&] {
    openText("`include \"sub/deep.v\" trailing words\nd\n`include \"inc.v\"\ne");
    std::vector<LexToken> got = tokens();
    ASSERT_EQ(render(got), "a b c d a b e");
    EXPECT_EQ(got[0].file, "inc.v");
    EXPECT_EQ(got[1].line, 3);
    EXPECT_EQ(got[2].file, "sub/deep.v");
    EXPECT_EQ(got[2].line, 2);
    EXPECT_EQ(got[3].file, "t.v");
    EXPECT_EQ(got[3].line, 2);
    EXPECT_EQ(got[6].line, 4);
  });
  EXPECT_EQ(out, "Processing include file sub/deep.v\nProcessing include file inc.v\nProcessing include file inc.v\n");
}

TEST_F(LexerDirectiveTest, IncludeSearchesIncdirsInOrder) {
  writeFile("one/x.v", "one");
  writeFile("two/x.v", "two");
  writeFile("two/y.v", "why");
  applyArgs({"+incdir+one+two", "-q"});
  std::string out = captureStdout([&] { EXPECT_EQ(dump("`include \"x.v\"\n`include \"y.v\"\n"), "one why"); });
  EXPECT_EQ(out, "");
}

// A path that is no regular file is refused without being opened: opening
// a FIFO that has no writer would block the run.
TEST_F(LexerDirectiveTest, IncludeOfAFifoOrDeviceIsRefused) {
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  std::filesystem::create_directories("inc");
  ASSERT_EQ(mkfifo("inc/fifo.v", 0600), 0);
  applyArgs({"+missing_file_ok", "+incdir+inc"});
  std::string out =
      captureStdout([&] { EXPECT_EQ(dump("`include \"fifo\"\na\n`include \"/dev/null\"\nb\n`include \"fifo.v\"\nc"), "a b c"); });
  EXPECT_EQ(out,
            "(E146)  t.v, line   1: Unable to open file: fifo\n"
            "(E146)  t.v, line   3: Unable to open file: /dev/null\n"
            "(E146)  t.v, line   5: Unable to open file: inc/fifo.v\n");
  resetLexer();
  delete theOptions;
  theOptions = nullptr;
  EXPECT_FATAL(dump("`include \"fifo\"\n"), "\\(F94\\)   t.v, line   1: Unable to open file: fifo");
}

TEST_F(LexerDirectiveTest, IncludeProblems) {
  writeFile("d/placeholder", "");
  std::string out = captureStdout([&] {
    applyArgs({"+missing_file_ok"});
    EXPECT_EQ(dump("`include \"missing.v\"\na\n`include \"d\"\nb\n`include plain.v\nc\n`include\nd"), "a b c d");
  });
  EXPECT_NE(out.find("(E146)  t.v, line   1: Unable to open file: missing.v\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(E109)  t.v, line   3: File is a directory: d\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(E261)  t.v, line   5: Quoted string expected: plain.v\n"
                     "(E261)  t.v, line   5: Quoted string expected: lain.v\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("(E140)  t.v, line   7: directive requires 1 parameter: `include\n"), std::string::npos) << out;
  resetLexer();
  delete theOptions;
  theOptions = nullptr;
  EXPECT_FATAL(dump("a\n`include \"missing.v\"\n"), "\\(F94\\)   t.v, line   2: Unable to open file: missing.v");
}

TEST_F(LexerDirectiveTest, RecursiveIncludesAreFatal) {
  writeFile("self.v", "x\n`include \"self.v\"\n");
  writeFile("a.v", "`include \"b.v\"\n");
  writeFile("b.v", "`include \"a.v\"\n");
  EXPECT_FATAL(dump("`include \"self.v\"\n"), "F282\\)  self.v, line   2: Recursive include or macro: self.v");
  EXPECT_FATAL(dump("`include \"a.v\"\n"), "F282.*b.v.*: a.v");
}

TEST_F(LexerDirectiveTest, SourceFileProblems) {
  writeFile("dir/placeholder", "");
  writeFile("ok.v", "ok");
  writeFile("lines.v", "a\nb\nc\n");
  ASSERT_EQ(mkfifo("fifo.v", 0600), 0);
  applyArgs({"+missing_file_ok"});
  // A file that cannot be read has no line: line 0, not the line counter
  // left by the file before it. A FIFO or a device is refused as missing.
  std::string out = captureStdout([&] {
    openFiles({"lines.v", "missing.v", "dir", "fifo.v", "/dev/null", "ok.v"});
    EXPECT_EQ(render(tokens()), "a b c ok");
  });
  EXPECT_EQ(out,
            "(E146)  missing.v, line   0: Unable to open file: missing.v\n"
            "(E109)  dir, line   0: File is a directory: dir\n"
            "(E146)  fifo.v, line   0: Unable to open file: fifo.v\n"
            "(E146)  /dev/null, line   0: Unable to open file: /dev/null\n");
  resetLexer();
  delete theOptions;
  theOptions = nullptr;
  EXPECT_FATAL(openFiles({"missing.v"}), "F94.*missing.v");
}

TEST_F(LexerDirectiveTest, Timescale) {
  struct {
    const char* text;
    int unit;
    int precision;
    const char* message;
  } cases[] = {
      {"1ns/1ps", 9, 12, nullptr},
      {"10 ns / 100 ps trailing", 8, 10, nullptr},
      {"100us/1ns", 4, 9, nullptr},
      {"1s/1fs", 0, 15, nullptr},
      {"1 ms/1 ms", 3, 3, nullptr},
      {"1ps/1ns", 12, 12, "(W623)  t.v, line   2: Timescale precision should be smaller than the unit\n"},
      {"2ns/1ns", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification: 2\n"},
      {"1000ns/1ns", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification: 1000\n"},
      {"1ns 1ps", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification: 1p\n"},
      {"1xs/1ns", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification: 1x\n"},
      {"1ns/10n more", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification: 10n\n"},
      {"1ns", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification\n"},
      {"", -1, 0, "(E296)  t.v, line   2: Illegal timescale specification\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out = captureStdout([&] { EXPECT_EQ(dump(std::string("x\n`timescale ") + c.text + "\ny"), "x y"); });
    EXPECT_EQ(lexer().timescaleUnit, c.unit);
    EXPECT_EQ(lexer().timescalePrecision, c.precision);
    EXPECT_EQ(out, c.message ? c.message : "");
    resetLexer();
  }
  dump("`timescale 1ns/1ps\n`timescale 1us/1ns\n");
  EXPECT_EQ(lexer().timescaleUnit, 6);
  EXPECT_EQ(lexer().timescalePrecision, 9);
  EXPECT_EQ(lexer().finestPrecision, 12);
  resetLexer();
  dump("`timescale 1ns/1ps\n`resetall\n");
  EXPECT_EQ(lexer().timescaleUnit, -1);
  EXPECT_EQ(lexer().timescalePrecision, 0);
}

TEST_F(LexerDirectiveTest, FileDirective) {
  openText("a\n`file  other.v 10\nb\n\nc\n`file\nd");
  std::vector<LexToken> got;
  std::string out = captureStdout([&] { got = tokens(); });
  ASSERT_EQ(render(got), "a b c d");
  EXPECT_EQ(got[1].file, "other.v");
  EXPECT_EQ(got[1].line, 10);
  EXPECT_EQ(got[2].line, 12);
  EXPECT_EQ(lexer().currentLine(), 14);
  EXPECT_NE(out.find("(E140)  other.v, line  13: directive requires 1 parameter: `file"), std::string::npos) << out;
}

// Line numbers neither wrap past the largest one nor go below 0, where a
// line could pass for an item index.
TEST_F(LexerDirectiveTest, FileDirectiveLinesSaturate) {
  openText("`file y 2147483647\n\n\nx\n`file f.v 0\ry\n`file g.v 0" + std::string(1, '\0') + "z\n");
  std::vector<LexToken> got = tokens();
  ASSERT_EQ(render(got), "x y z");
  EXPECT_EQ(got[0].line, 2147483647);
  EXPECT_EQ(got[1].file, "f.v");
  EXPECT_EQ(got[1].line, 0);
  EXPECT_EQ(got[2].line, 0);
  lexer().setLine(-5);
  EXPECT_EQ(lexer().line(), 0);
  EXPECT_EQ(lexer().currentLine(), 0);
}

TEST_F(LexerDirectiveTest, CelldefineAndUnsupportedDirectives) {
  theMessageManager->setEnabled(WARN_DEFINE, 1);
  std::string out = captureStdout(
      [&] { EXPECT_EQ(dump("`default_nettype none\n`uselib lib=x\n`celldefine\n`define A\n`endcelldefine\nx"), "x"); });
  EXPECT_EQ(out.find("W144"), std::string::npos);
  EXPECT_EQ(count(out, "(W591)"), 1) << out;
  EXPECT_EQ(lexer().inCelldefine, 0);
  resetLexer();
  applyArgs({"-wc"});
  out = captureStdout([&] { dump("`celldefine\n`define A\n"); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(lexer().inCelldefine, 1);
}

TEST_F(LexerDirectiveTest, ProtectedRegions) {
  std::string out = captureStdout([&] {
    openText("a\n`protected\n`else `endif \" \xff\n`endprotectedx\n`endprotected\nb\n`protected\nc\nd\n");
    std::vector<LexToken> got = tokens();
    ASSERT_EQ(render(got), "a b");
    EXPECT_EQ(got[1].line, 6);
  });
  EXPECT_EQ(count(out, "(W325)"), 2) << out;
  EXPECT_EQ(out.find("(E"), std::string::npos) << out;
}

TEST_F(LexerDirectiveTest, TranslateOffKeepsDirectives) {
  captureStdout([&] {
    EXPECT_EQ(dump("a\n// Tessary translate OFF\nb `define M m\n`ifdef M\nc\n`endif\n// Tessary translate ON\n`M d"),
              "a m d");
  });
}

TEST_F(LexerDirectiveTest, AbandonedInputReleasesSuspendedTexts) {
  writeFile("inc.v", "a `M b\n");
  openText("`define M m\n`include \"inc.v\"\nz");
  captureStdout([&] {
    EXPECT_EQ(next().text, "a");
    EXPECT_EQ(next().text, "m");
  });
  EXPECT_EQ(lexer().contextDepth(), 2u);
  lexer().abandonInput();
  EXPECT_EQ(lexer().contextDepth(), 0u);
  EXPECT_EQ(lrLex(), TOKEN_EOF);
  // The next file of the list reads normally.
  writeFile("next.v", "n");
  sources.paths.push_back("next.v");
  EXPECT_EQ(render(tokens()), "n");
}
