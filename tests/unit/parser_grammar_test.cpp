// The valid fixture set against the grammar: every file builds its design
// without a message it does not mean to give, and together they reduce
// every production of the grammar.

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/message_manager.h"
#include "run/design_run.h"
#include "tests/unit/parser_fixture.h"
#include "tools/lalrgen/grammar.h"

namespace {

const std::string fixtures = std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/parser/";

std::vector<std::string> validFiles() {
  std::vector<std::string> files;
  if (DIR* d = opendir((fixtures + "valid").c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() > 2 && name.compare(name.size() - 2, 2, ".v") == 0) files.push_back(fixtures + "valid/" + name);
    }
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ParserGrammarTest : public ParserTest {};

// Each file builds its design with no message but the range warnings of
// the integer and time declarations that declarations.v holds on purpose.
TEST_F(ParserGrammarTest, EachValidFileBuildsWithOnlyItsIntendedMessages) {
  const std::vector<std::string> files = validFiles();
  ASSERT_GE(files.size(), 10u);
  applyArgs({"-q"});
  theDesignRun = new VDesignRun(theOptions);
  for (const std::string& f : files) {
    const std::string out = captureStdout([&] { theDesignRun->getParser()->parseVerilogFileList({f}); });
    std::string expected;
    if (f == fixtures + "valid/declarations.v")
      expected = "(W564)  " + f + ", line  12: Range for integer or time is ignored: wide_time\n(W564)  " + f +
                 ", line  14: Range for integer or time is ignored: ranged_int\n";
    EXPECT_EQ(messages(out), expected) << f;
  }
  delete theDesignRun;
  theDesignRun = nullptr;
  EXPECT_EQ(theMessageManager->errorCount(), 0);
  EXPECT_EQ(theMessageManager->warningCount(), 2);
}

TEST_F(ParserGrammarTest, FixturesReduceEveryProduction) {
  std::vector<std::string> files = validFiles();
  files.push_back(fixtures + "outside_module.v");
  applyArgs({"-q"});
  theEngine.tables = &recording.tables;
  for (const std::string& f : files) parseFiles({f});
  // An interactive list is a list of its own: InteractiveMode is only the
  // first word of one.
  parseFiles({fixtures + "interactive.v"});
  EXPECT_EQ(theMessageManager->syntaxErrorCount(), 0);

  // The lexer runs every directive itself, so the parser never sees one:
  // the productions that hold the directive token are left out.
  VGrammar grammar;
  std::string text;
  std::vector<std::string> errors, warnings;
  const std::string grammarFile = std::string(TESSARY_SOURCE_DIR) + "/frontend/verilog.grammar";
  ASSERT_TRUE(readTextFile(grammarFile, text));
  ASSERT_TRUE(
      parseGrammar(text, grammarFile, std::string(TESSARY_SOURCE_DIR) + "/frontend", grammar, errors, warnings));
  auto holdsDirective = [&](int p) {
    for (int s : grammar.productions[static_cast<size_t>(p)].rhs)
      if (grammar.symbols[static_cast<size_t>(s)].name == "<directive>" ||
          grammar.symbols[static_cast<size_t>(s)].name == "Directive")
        return true;
    return false;
  };

  const ParseTables& t = theParseTables;
  ASSERT_EQ(static_cast<int>(grammar.productions.size()), t.productionCount);
  std::vector<int> hits(static_cast<size_t>(t.productionCount), 0);
  for (const VCommit& c : VRecordingTables::commits()) ++hits[static_cast<size_t>(c.production)];
  std::vector<std::string> missing;
  for (int p = 0; p < t.productionCount; ++p) {
    if (holdsDirective(p)) continue;
    if (!hits[static_cast<size_t>(p)]) missing.push_back(grammar.productionText(p));
  }
  std::string list;
  for (const std::string& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "productions never reduced:" << list;
}

}  // namespace
