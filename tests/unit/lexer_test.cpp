// Token streams of the scanner: longest match, comments, strings, numbers,
// escaped names, the table mode, line counting and the buffer rewrites.

#include <algorithm>

#include "tests/unit/lexer_fixture.h"

namespace {

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// dump joins the token texts with single blanks and puts "!" before a lexical error. Some results
// are less than obvious: += yields the same text as +=>, and +* the same as +*>. In "'b12" the
// digit 2 is not binary, so the number ends and 2 starts a new token; "'o78" splits in the same
// way. A based number may have blanks after its base, so "'d 12" is one token.
TEST_F(LexerTest, TokenStreams) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"module m(a); endmodule\n", "module m ( a ) ; endmodule"},
      {"a<=b a<b a< =b", "a <= b a < b a < = b"},
      {"&&& && & || | ^~ ~^ ^ ~& ~| ~", "&&& && & || | ^~ ~^ ^ ~& ~| ~"},
      {"=== == => = !== != ! <= << < >= >> >", "=== == => = !== != ! <= << < >= >> >"},
      {"+=> += +*> +* +: + -=> -= -*> -* -: -> - *> * / %", "+=> +=> +*> +*> +: + -=> -=> -*> -*> -: -> - *> * / %"},
      {"()[]{},;:.#@?", "( ) [ ] { } , ; : . # @ ?"},
      {"a_1$b _x $display $ $a$b", "a_1$b _x $display $ $a$b"},
      {"12 1_000 1.5 1. 1e 1e- 2.5e+3 3.x", "12 1_000 1.5 1. 1e 1e- 2.5e+3 3. x"},
      {"8'hFF 'b0 'h x 'd 12 4'B1010 'o78 'hz_? 'b12", "8 'hFF 'b0 'h x 'd 12 4 'B1010 'o7 8 'hz_? 'b1 2"},
      {"\\a+b c \\x\\y ;", "\\a+b c \\x\\y ;"},
      {"\"abc\" \"\" x", "\"abc\" \"\" x"},
      // Lexical errors cover what the scan consumed, no more.
      {"` x ' q 'hg \\ y", "!` x !' q !'h g !\\ y"},
      {"\"unterminated\nx", "!\"unterminated x"},
      {"a /* never closed", "a !/* never closed"},
      {"a \xff b", "a !\xff b"},
      // Bytes 128-254 and control characters are white space.
      {"a\xc3\xa9\x01\tb", "a b"},
      {"a // line comment\nb /* block\n comment */ c", "a b c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(dump(c.input), c.expected);
    // The lexer still holds the input just read, so it is reset before the next case opens its own
    // text.
    resetLexer();
  }
}

TEST_F(LexerTest, TokenCodes) {
  openText("a $b 1 1.5 'h1 \"s\" ; <eof");
  // The final "<eof" must read as an ordinary "<" and an identifier, not as some end marker.
  const int expected[] = {TOKEN_IDENTIFIER,        TOKEN_SYSTEM_IDENTIFIER, TOKEN_UNSIGNED_NUMBER,
                          TOKEN_UNSIGNED_FLOATING, TOKEN_BASED_NUMBER,      TOKEN_STRING,
                          terminalCode(";"),       terminalCode("<"),       TOKEN_IDENTIFIER};
  std::vector<LexToken> got = tokens();
  // The count is asserted first because the loop below indexes the expected array by the tokens
  // received.
  ASSERT_EQ(got.size(), sizeof expected / sizeof expected[0]);
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].code, expected[i]) << got[i].text;
}

TEST_F(LexerTest, LinesAreCounted) {
  openText("a\n/* one\ntwo */ b\n'h\n\n1F c\n// end\nd");
  std::vector<LexToken> got = tokens();
  ASSERT_EQ(got.size(), 5u);
  const int lines[] = {1, 3, 6, 6, 8};
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].line, lines[i]) << got[i].text;
  EXPECT_EQ(got[2].text, "'h\n\n1F");
}

TEST_F(LexerTest, WindowsLineEndsReadLikeLineFeeds) {
  const std::string unix = "module m;\n  wire a; // note\n  /* two\n lines */ assign a = 1;\nendmodule\n";
  std::string dos;
  // Each line feed becomes a carriage return and line feed; the other characters are copied, so
  // the two texts differ in their line ends alone.
  for (char c : unix) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
  theMessageManager->setEnabled(WARN_LINE_TOO_LONG, 1);
  // 85 characters exceed the limit of 80 that LongLines pins down, so both runs print a message
  // whose quoted text can be compared. A carriage return left in it would show as a difference.
  const std::string longLine(85, 'x');
  auto run = [&](const std::string& text, const char* name) {
    writeFile(name, text + longLine + (text == unix ? "\n" : "\r\n"));
    openFiles({name});
    std::string out;
    std::vector<LexToken> got;
    out = captureStdout([&] { got = tokens(); });
    std::string lines;
    for (const LexToken& t : got) lines += t.text + "@" + std::to_string(t.line) + " ";
    // Cutting after the first ": " removes the file name and position, leaving the message text.
    // If nothing was printed, npos + 1 wraps to 0 and the empty output is kept as it is.
    return lines + "|" + out.substr(out.find(": ") + 1);
  };
  const std::string a = run(unix, "unix.v");
  resetLexer();
  // Without a new module the once-per-module warning would stay silent in the second run, and the
  // two results would differ.
  theMessageManager->startModule();
  const std::string b = run(dos, "dos.v");
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("endmodule@5"), std::string::npos) << a;
}

TEST_F(LexerTest, TableMode) {
  // In table mode the symbols need no blanks between them: the first 21 characters give 21 tokens,
  // and upper and lower case letters share a code. Longer words are not split, so the n in "end"
  // does not become TOKEN_UDPN. "end" comes back as a plain identifier because keywords are sorted
  // out later, in lookupIdentifier.
  openText("01xX?bBrRfFpPnN*-:;() 2 end\ntable");
  lexer().tableMode = 1;
  std::vector<LexToken> got = tokens();
  std::vector<int> codes;
  for (const LexToken& t : got) codes.push_back(t.code);
  const std::vector<int> expected = {TOKEN_UDP0,        TOKEN_UDP1,
                                     TOKEN_UDPX,        TOKEN_UDPX,
                                     terminalCode("?"), TOKEN_UDPB,
                                     TOKEN_UDPB,        TOKEN_UDPR,
                                     TOKEN_UDPR,        TOKEN_UDPF,
                                     TOKEN_UDPF,        TOKEN_UDPP,
                                     TOKEN_UDPP,        TOKEN_UDPN,
                                     TOKEN_UDPN,        terminalCode("*"),
                                     terminalCode("-"), terminalCode(":"),
                                     terminalCode(";"), terminalCode("("),
                                     terminalCode(")"), TOKEN_UNSIGNED_NUMBER,
                                     TOKEN_IDENTIFIER,  TOKEN_IDENTIFIER};
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(got.back().line, 2);
}

TEST_F(LexerTest, LongLines) {
  theMessageManager->setEnabled(WARN_LINE_TOO_LONG, 1);
  // The message would otherwise appear once per module, and the second long line could not be
  // counted.
  theMessageManager->message(WARN_LINE_TOO_LONG)->setShowOncePerModule(0);
  const std::string exact(80, 'a');
  // 79 characters, a blank and one more make 81, one over the limit; the line of exactly 80 must
  // pass unreported.
  const std::string over = std::string(79, 'b') + " c";
  std::string out = captureStdout([&] { dump(exact + "\n" + over + "\n/*\n" + over + "\n*/\n"); });
  EXPECT_EQ(count(out, "(W155)"), 2) << out;
  EXPECT_NE(out.find("t.v, line   2: Source line is too long: " + over + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("line   4:"), std::string::npos) << out;
}

// The rewrite happens within the buffer, so the seven letters of "posedge" need at least seven
// characters to replace. "edge[0]" just fits and "edge[]" with six does not. The bracket must
// follow the word directly and close on the same line, but its contents do not matter, as the
// blank list shows.
TEST_F(LexerTest, EdgeListRewrite) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"edge[01, x0] clk", "posedge clk"},
      {"edge[01] clk", "posedge clk"},
      {"edge [01] clk", "edge [ 01 ] clk"},
      // Too short to hold the word, or not closed on its line: left alone.
      {"edge[] clk", "edge [ ] clk"},
      {"edge[0] clk", "posedge clk"},
      {"edge[ ] clk", "posedge clk"},
      {"edge[01\n] clk", "edge [ 01 ] clk"},
      {"edge[01", "edge [ 01"},
      {"edge[", "edge ["},
      {"myedge[01, x0]", "myedge [ 01 , x0 ]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(dump(c.input), c.expected);
    resetLexer();
  }
}

// Selects inside the argument list are overwritten with blanks, nested ones included, so
// m[a[1]][2] leaves just m. The blanking ends with the closing parenthesis, which is why b[1] in
// the first case keeps its brackets. An argument list that is never closed is handled up to the
// end of the input.
TEST_F(LexerTest, DumpvarsSelectsAreBlanked) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"$dumpvars(1, top.a[3]); b[1]", "$dumpvars ( 1 , top . a ) ; b [ 1 ]"},
      {"$dumpvars(0, m[a[1]][2], n);", "$dumpvars ( 0 , m , n ) ;"},
      {"$dumpvars(1, a[3]", "$dumpvars ( 1 , a"},
      {"$dumpvars(1, a[3\n]) x;", "$dumpvars ( 1 , a ) x ;"},
      {"$dumpvars", "$dumpvars"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(dump(c.input), c.expected);
    resetLexer();
  }
  openText("$dumpvars(1, a[3\n]) x;");
  std::vector<LexToken> got = tokens();
  EXPECT_EQ(got.back().line, 2);
}

// The rewrite works in place and keeps the length. Inside a string a backslash becomes a blank,
// and a quote or backslash after it becomes an apostrophe, so s\\t turns into s 't. A backslash
// outside strings starts an escaped name and must stay. To tell the two apart, the scan has to
// follow strings, comments and escaped names.
TEST_F(LexerTest, StringEscapesAreNormalized) {
  struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"\"a\\nb\" \\x", "\"a nb\" \\x"},
      {"\"q\\\"r\" y", "\"q 'r\" y"},
      {"\"s\\\\t\"", "\"s 't\""},
      {"a\x7f"
       "b",
       "a b"},
      // Only the quotes of strings count: not those of comments or escaped
      // names, and a string stops at its line end.
      {"// a \" quote\n\\bus[0] ;", "// a \" quote\n\\bus[0] ;"},
      {"/* \" */ \\x ;", "/* \" */ \\x ;"},
      {"\\a\"b \\c ;", "\\a\"b \\c ;"},
      {"\"open\n\\d ;", "\"open\n\\d ;"},
      {"\"//\\n\" \\e ;", "\"// n\" \\e ;"},
      {"\"/*\" \\f /* \\g */ \"\\t\"", "\"/*\" \\f /* \\g */ \" t\""},
      // A 127 is a space everywhere and ends an escaped name; the bytes that
      // make a block comment an error end it.
      {"\\ab\x7f\"s\\n\"", "\\ab \"s n\""},
      {"// x\x7fy\n\"p\\nq\"", "// x y\n\"p nq\""},
      {"/* \x1a \"a\\nb\"", "/* \x1a \"a nb\""},
      {"/* \xff \"a\\nb\"", "/* \xff \"a nb\""},
  };
  for (const auto& c : cases) {
    std::string text = c.input;
    // The function gets a begin and an end pointer and changes the characters between them, so
    // each case works on its own copy.
    normalizeStringEscapes(&text[0], &text[0] + text.size());
    EXPECT_EQ(text.substr(0, c.expected.size()), c.expected) << c.input;
  }
  // A 127 in the last position of the range stays unchanged, unlike one with a character after it.
  std::string last = "x\x7f";
  normalizeStringEscapes(&last[0], &last[0] + last.size());
  EXPECT_EQ(last, "x\x7f");
  // Runs of plain characters of every length up to past a few blocks: the
  // scan stops at the buffer's end (a heap block of that size) and still
  // finds, in every context, the character that acts after the run at any
  // position of a block.
  const struct {
    // The prefix opens a context (plain text, a string, a line comment or a block comment), and
    // the run of plain characters is placed after it.
    const char* prefix;
    // The rest begins with the character that must act, followed by an escape that tells whether
    // the context really changed. After the string prefix, for example, the first \n is rewritten,
    // but the \t behind the closing quote is an escaped name and stays.
    const char* rest;
    const char* expected;
  } runs[] = {
      {"", "\"\\n\"x", "\" n\"x"},
      {"\"", "\\n\"\\t\"", " n\"\\t\""},
      {"\"", "\n\"\\t\"", "\n\" t\""},
      {"//", "\x7f\n\"\\n\"", " \n\" n\""},
      {"//", "\"\\n\"\r\"\\t\"", "\"\\n\"\r\" t\""},
      {"/*", "\"\\n*/\"\\t\"", "\"\\n*/\" t\""},
      {"/*", "\x1a\"\\n\"", "\x1a\" n\""},
      {"/*", "\xff\"\\n\"", "\xff\" n\""},
      {"", "\\b\x7f\"\\n\"", "\\b \" n\""},
  };
  for (const auto& r : runs) {
    // Lengths from 1 to 40 move the acting character through the positions of a block, so a scan
    // that skips ahead by blocks cannot miss it at one offset.
    for (size_t n = 1; n <= 40; ++n) {
      std::vector<char> plain(n, 'a');
      normalizeStringEscapes(plain.data(), plain.data() + n);
      EXPECT_EQ(std::string(plain.begin(), plain.end()), std::string(n, 'a'));
      const std::string run = std::string(r.prefix) + std::string(n, 'a');
      const std::string input = run + r.rest;
      // A vector of exactly the input's size has no terminating zero behind it, so the scan cannot
      // lean on one to stop.
      std::vector<char> escaped(input.begin(), input.end());
      normalizeStringEscapes(escaped.data(), escaped.data() + escaped.size());
      // The whole buffer is compared here, which also shows that prefix and run come through
      // untouched.
      EXPECT_EQ(std::string(escaped.begin(), escaped.end()), run + r.expected) << r.prefix << " " << n;
    }
  }
}

// The source files read as one token stream. An empty file, a file with nothing but a comment and
// a last file without a newline must not end it early, and the line count starts again at 1 in
// d.v.
TEST_F(LexerTest, EndOfInputRunsThroughTheSourceList) {
  writeFile("a.v", "module m;\n");
  writeFile("empty.v", "");
  writeFile("c.v", "// only a comment\n");
  writeFile("d.v", "endmodule");
  openFiles({"a.v", "empty.v", "c.v", "d.v"});
  std::vector<LexToken> got = tokens();
  ASSERT_EQ(render(got), "module m ; endmodule");
  EXPECT_EQ(got.back().file, "d.v");
  EXPECT_EQ(got.back().line, 1);
  // The true end stays the end.
  EXPECT_EQ(next().code, TOKEN_EOF);
  EXPECT_EQ(next().code, TOKEN_EOF);
}

TEST_F(LexerTest, PositionBeforeAnyFile) {
  EXPECT_STREQ(lexer().currentFile(), "Command line");
  EXPECT_EQ(lexer().currentLine(), 0);
  EXPECT_EQ(lrLex(), TOKEN_EOF);
  EXPECT_EQ(lexer().endOfInput(), TOKEN_EOF);
}

// A trial read looks ahead and is then undone. Its text holds things that would normally leave
// traces: a translate comment, an overlong line, a macro definition and a new identifier. The
// second half reads the same text in earnest, to show that those traces do appear then.
TEST_F(LexerTest, TrialReadsChangeNothing) {
  theMessageManager->setEnabled(WARN_LINE_TOO_LONG, 1);
  openText("a b\n// Tessary translate OFF\n" + std::string(90, 'c') + "\n`define X 1\nnewword `X");
  EXPECT_EQ(next().text, "a");
  // The mark is taken after "a" has been read, so the real read later resumes at "b".
  const VLexerMark m = lexer().mark();
  const int entries = identifiers->getCount();
  lexer().trialMode = 1;
  std::string out = captureStdout([&] {
    std::vector<int> codes;
    int code;
    while ((code = lrLex()) != TOKEN_LEXICAL_ERROR && code != TOKEN_EOF) {
      int value = 0;
      lexer().lookupIdentifier(code, value);
      codes.push_back(code);
    }
    // Two codes fit b and the long run of c's: the OFF comment is not acted on in trial mode, and
    // the reading stops when it comes to the directive.
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_EQ(lexer().endOfInput(), TOKEN_EOF);
  });
  EXPECT_EQ(out, "");
  // lookupIdentifier ran on the names above, yet the identifier table must not have grown.
  EXPECT_EQ(identifiers->getCount(), entries);
  EXPECT_TRUE(lexer().getTokensEnabled());
  EXPECT_EQ(macros->find("X"), nullptr);
  // Trial mode is switched off before reading resumes at the mark; left on, the read below would
  // again produce no warning and no macro.
  lexer().trialMode = 0;
  lexer().restore(m);
  // Now the OFF comment takes effect and "b" is the last token delivered. The long line is still
  // measured and the `define still carried out within the switched-off text, as the next two
  // checks show.
  out = captureStdout([&] { EXPECT_EQ(render(tokens()), "b"); });
  EXPECT_EQ(count(out, "(W155)"), 1) << out;
  EXPECT_NE(macros->find("X"), nullptr);
}

TEST_F(LexerTest, LookupIdentifierInternsOnce) {
  openText("module foo foo $setup $display 12 12");
  std::vector<std::pair<int, int>> seen;
  int code;
  while ((code = lrLex()) != TOKEN_EOF) {
    int value = -1;
    // emplace_back takes value by reference, so it stores what lookupIdentifier has written there
    // and not the -1 from the line before.
    seen.emplace_back(lexer().lookupIdentifier(code, value), value);
  }
  ASSERT_EQ(seen.size(), 7u);
  // For a keyword, both the code and the value become its terminal code.
  EXPECT_EQ(seen[0], std::make_pair(terminalCode("module"), terminalCode("module")));
  EXPECT_EQ(seen[1].first, TOKEN_IDENTIFIER);
  EXPECT_EQ(seen[1], seen[2]);
  EXPECT_EQ(seen[3].first, terminalCode("$setup"));
  EXPECT_EQ(seen[4].first, TOKEN_SYSTEM_IDENTIFIER);
  EXPECT_EQ(seen[5].first, TOKEN_UNSIGNED_NUMBER);
  EXPECT_EQ(seen[5], seen[6]);
  EXPECT_STREQ(identifiers->text(seen[1].second), "foo");
  // The table starts out with the terminals, and three texts are added: foo, $display and 12. The
  // repeated foo and 12 reuse their entries, and module and $setup were terminals already.
  EXPECT_EQ(identifiers->getCount(), TERMINAL_COUNT + 3);
}

TEST_F(LexerTest, FoldedCaseUnderDashU) {
  applyArgs({"-u"});
  openText("Module MODULE Abc ABC abc");
  std::vector<std::pair<int, int>> seen;
  int code;
  while ((code = lrLex()) != TOKEN_EOF) {
    int value = -1;
    seen.emplace_back(lexer().lookupIdentifier(code, value), value);
  }
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].first, terminalCode("module"));
  EXPECT_EQ(seen[1].first, terminalCode("module"));
  EXPECT_EQ(seen[2].first, TOKEN_IDENTIFIER);
  EXPECT_EQ(seen[3], seen[2]);
  EXPECT_EQ(seen[4], seen[2]);
  // Names that differ just in case share one entry, which keeps the spelling met first.
  EXPECT_STREQ(identifiers->text(seen[4].second), "Abc");
}
