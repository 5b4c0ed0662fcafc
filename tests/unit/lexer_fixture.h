#ifndef TESSARY_TESTS_LEXER_FIXTURE_H
#define TESSARY_TESTS_LEXER_FIXTURE_H

// A lexer with its tables over scratch files, read the way the parser reads
// it: every end of input goes through the end-of-input step, and each token
// returned counts as shifted.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/pragma.h"
#include "frontend/terminals.h"
#include "tests/unit/driver_fixture.h"

struct LexToken {
  int code;
  std::string text;
  int line;
  std::string file;
};

// The files of a source list, opened one after the other.
class TestSourceList : public VSourceList {
 public:
  std::vector<std::string> paths;
  size_t next = 0;
  bool openNextSource(VLexer& lexer) override {
    if (next >= paths.size()) return false;
    lexer.releaseSourceBuffer();
    lexer.setFile(paths[next++].c_str());
    lexer.openSourceBuffer();
    return true;
  }
};

class LexerTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    char pattern[] = "/tmp/tessary-lexer-XXXXXX";
    dir = mkdtemp(pattern);
    chdir(dir.c_str());
  }
  void TearDown() override {
    resetLexer();
    chdir("/");
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    DriverTest::TearDown();
  }

  void resetLexer() {
    delete theLexer;
    theLexer = nullptr;
    delete pragmas;
    pragmas = nullptr;
    delete macros;
    macros = nullptr;
    delete identifiers;
    identifiers = nullptr;
  }

  // Builds the lexer; options, when wanted, must be applied first.
  void makeLexer() {
    const int ignoreCase = theOptions && theOptions->scrambleUpperCase;
    identifiers = new VIdentifierTable(128, ignoreCase);
    identifiers->preloadTerminals();
    macros = new MacroTable;
    pragmas = new VPragmaState;
    theLexer = new VLexer(identifiers, macros, pragmas);
    theLexer->setSourceList(&sources);
  }
  VLexer& lexer() {
    if (!theLexer) makeLexer();
    return *theLexer;
  }

  void writeFile(const std::string& name, const std::string& text) { writeTestFile(name, text); }

  // Reads the given files as one source list.
  void openFiles(const std::vector<std::string>& paths) {
    lexer();
    sources.paths = paths;
    sources.next = 0;
    sources.openNextSource(*theLexer);
  }
  void openText(const std::string& text, const std::string& name = "t.v") {
    writeFile(name, text);
    openFiles({name});
  }

  // The next token as the parser sees it.
  LexToken next() {
    int code = lrLex();
    if (code == TOKEN_EOF) code = theLexer->endOfInput();
    theLexer->setCurrentLine(theLexer->line());
    return LexToken{code, std::string(theLexer->tokenStart(), theLexer->tokenLength()), theLexer->line(),
                    theLexer->currentFile()};
  }
  std::vector<LexToken> tokens() {
    std::vector<LexToken> all;
    for (int i = 0; i < 100000; ++i) {
      LexToken t = next();
      if (t.code == TOKEN_EOF) return all;
      all.push_back(t);
    }
    ADD_FAILURE() << "no end of input";
    return all;
  }
  // Tokens as text: word-like tokens by their text, others by their
  // terminal spelling, lexical errors as !text.
  static std::string render(const std::vector<LexToken>& list) {
    std::string out;
    for (const LexToken& t : list) {
      if (!out.empty()) out += ' ';
      if (t.code < 0)
        out += "!" + t.text;
      else if (t.code >= TOKEN_IDENTIFIER && t.code <= TOKEN_STRING)
        out += t.text;
      else
        out += std::string(terminalTable[t.code].spelling);
    }
    return out;
  }
  std::string dump(const std::string& text) {
    openText(text);
    return render(tokens());
  }

  std::string dir;
  VIdentifierTable* identifiers = nullptr;
  MacroTable* macros = nullptr;
  VPragmaState* pragmas = nullptr;
  TestSourceList sources;
};

// Runs fn in a child process that sends its standard output to standard
// error, for fatal messages that end the process.
#define EXPECT_FATAL(statement, pattern) \
  EXPECT_EXIT(                           \
      {                                  \
        dup2(2, 1);                      \
        statement;                       \
      },                                 \
      ::testing::ExitedWithCode(6), pattern)

#endif
