#ifndef TESSARY_TESTS_PARSER_FIXTURE_H
#define TESSARY_TESTS_PARSER_FIXTURE_H

// A parser over scratch files, and a copy of the Verilog tables whose every
// production runs a recorder before its own action, so tests see which
// reductions were committed, in which order and at which point of the text.

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver/message_manager.h"
#include "frontend/action_framework.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/parse_engine.h"
#include "frontend/parse_tables.h"
#include "frontend/parser.h"
#include "tests/unit/driver_fixture.h"

// One committed reduction.
struct VCommit {
  int production;
  std::string action;     // the production's own action, empty for none
  std::string lastToken;  // currentTokenText() when it ran
  std::string lookAhead;  // the text of the token being shifted
  int root;               // actionRoot
  int syntaxErrors;       // syntax errors counted so far
  int tableCount;         // items in the table, the rule's own included
  int children;           // items in the root's first-child chain
  int firstChild;         // of the root item (0 without one)
  int value;
  std::string file;  // the parser's position when it ran
  int line;
};

class VRecordingTables {
 public:
  static constexpr int MAX_PRODUCTIONS = 1024;

  VRecordingTables() : tables(theParseTables) {
    const ParseTables& t = theParseTables;
    for (int p = 0; p < t.productionCount && p < MAX_PRODUCTIONS; ++p) {
      action[static_cast<size_t>(p)] = static_cast<std::int16_t>(p);
      flags[static_cast<size_t>(p)] = static_cast<std::uint8_t>(t.flags[p] | parseFlagAction);
      names[static_cast<size_t>(p)] = t.tokenNames[t.leftSide[p]];
    }
    routines = makeRoutines(std::make_index_sequence<MAX_PRODUCTIONS>());
    tables.action = action.data();
    tables.flags = flags.data();
    tables.actionRoutines = routines.data();
    tables.actionNames = names.data();
    tables.actionCount = t.productionCount;
  }

  static std::vector<VCommit>& commits() {
    static std::vector<VCommit> list;
    return list;
  }
  // The commits of productions that have an action of their own.
  static std::vector<std::string> actions() {
    std::vector<std::string> list;
    for (const VCommit& c : commits())
      if (!c.action.empty()) list.push_back(c.action);
    return list;
  }
  static std::string actionText() {
    std::string text;
    for (const std::string& a : actions()) text += (text.empty() ? "" : " ") + a;
    return text;
  }
  // The commits of one action, in order.
  static std::vector<VCommit> of(const std::string& action) {
    std::vector<VCommit> list;
    for (const VCommit& c : commits())
      if (c.action == action) list.push_back(c);
    return list;
  }

  ParseTables tables;
  // Run after each commit is recorded, before the production's own action.
  static inline std::function<void(const VCommit&)> onCommit;

 private:
  template <int P>
  static void record() {
    const ParseTables& t = theParseTables;
    const int own = t.action[P];
    const bool runs = own >= 0 && (t.flags[P] & parseFlagAction);
    const VLexer* lx = theLexer;
    VCommit c{P,
              runs ? t.actionNames[own] : "",
              currentTokenText(),
              lx ? std::string(lx->tokenStart(), static_cast<size_t>(lx->tokenLength())) : "",
              actionRoot,
              theMessageManager ? theMessageManager->syntaxErrorCount() : 0,
              theAstTable->getCount(),
              0,
              0,
              0,
              lx ? lx->currentFile() : "",
              lx ? lx->currentLine() : 0};
    if (actionRoot > 0) {
      const AstItem& item = (*theAstTable)[actionRoot];
      c.firstChild = item.firstChild;
      c.value = item.value;
      for (int k = item.firstChild; k > 0; k = (*theAstTable)[k].nextSibling) ++c.children;
    }
    commits().push_back(c);
    if (onCommit) onCommit(c);
    if (runs) t.actionRoutines[own]();
  }
  template <size_t... I>
  static std::array<VActionRoutine, sizeof...(I)> makeRoutines(std::index_sequence<I...>) {
    return {&record<static_cast<int>(I)>...};
  }

  std::array<std::int16_t, MAX_PRODUCTIONS> action{};
  std::array<std::uint8_t, MAX_PRODUCTIONS> flags{};
  std::array<const char*, MAX_PRODUCTIONS> names{};
  std::array<VActionRoutine, MAX_PRODUCTIONS> routines{};
};

class ParserTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    char pattern[] = "/tmp/tessary-parser-XXXXXX";
    dir = mkdtemp(pattern);
    if (chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
    forgetLastSyntaxError();
    forgetCheckCommentsDecision();
    resetSharedActionState();
    VRecordingTables::commits().clear();
    VRecordingTables::onCommit = nullptr;
  }
  void TearDown() override {
    VRecordingTables::onCommit = nullptr;
    delete parserObject;
    parserObject = nullptr;
    theEngine.tables = &theParseTables;
    theEngine.stackCapacity = VParseEngine::STACK_CAPACITY;
    forgetLastSyntaxError();
    forgetCheckCommentsDecision();
    resetSharedActionState();
    if (chdir("/") != 0) ADD_FAILURE() << "cannot leave " << dir;
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    DriverTest::TearDown();
  }

  // Options must be applied before the first use.
  VParser& parser() {
    if (!parserObject) parserObject = new VParser;
    return *parserObject;
  }

  void writeFile(const std::string& name, const std::string& text) { writeTestFile(name, text); }

  // Parses the files as one list; the standard output printed meanwhile.
  std::string parseFiles(const std::vector<std::string>& paths) {
    VParser& p = parser();
    return captureStdout([&] { p.parseVerilogFileList(paths); });
  }
  std::string parseText(const std::string& text, const std::string& name = "t.v") {
    writeFile(name, text);
    return parseFiles({name});
  }
  // The same, with the recording tables and a fresh record.
  std::string parseRecorded(const std::string& text, const std::string& name = "t.v") {
    VRecordingTables::commits().clear();
    theEngine.tables = &recording.tables;
    return parseText(text, name);
  }

  // Message lines of an output, without the information lines.
  static std::string messages(const std::string& out) {
    std::string result;
    size_t start = 0;
    while (start < out.size()) {
      size_t end = out.find('\n', start);
      if (end == std::string::npos) end = out.size();
      const std::string line = out.substr(start, end - start);
      if (!line.empty() && line[0] == '(') result += line + "\n";
      start = end + 1;
    }
    return result;
  }

  std::string dir;
  VParser* parserObject = nullptr;
  VRecordingTables recording;
};

#endif
