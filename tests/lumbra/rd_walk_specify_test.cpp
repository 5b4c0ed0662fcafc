// What the walker builds of specify blocks and primitives under +newparser
// that the printed design does not show: the roles of timing-check
// arguments, the shape of path delays, terminal edges and conditions, table
// rows; and its tables, checked against the table-driven grammar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text as a regular expression that matches just it.
std::string literal(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([$*+?()|.\[\]{}^])"), R"(\$&)");
}

}  // namespace

// No source reaches it (a conditional path that fails on trial fails as an
// sdpd too), so the item is made by hand.
namespace {
void walkHandMadeSdpd() {
  using lumbra::rd::ParseNode;
  dup2(2, 1);
  CParser parser;
  ParseNode block{};
  ParseNode item{};
  ParseNode sdpd{};
  block.code = 1092;
  block.firstChild = &item;
  item.code = 1093;
  item.alternative = 6;
  item.parent = &block;
  item.firstChild = &sdpd;
  sdpd.code = 1121;
  sdpd.parent = &item;
  lumbra::rd::Walker walker(parser);
  walker.buildSpecifyBlock(&block, nullptr);
}
}  // namespace

TEST(SpecifyWalkerDeath, AnSdpdEndsTheRunWithItsLine) {
  EXPECT_EXIT(walkHandMadeSdpd(), ::testing::ExitedWithCode(1), "^not yet implemented:Line=5709\n$");
}

// Each connection token is paired with the action the table-driven grammar
// gives it, and carries the recursive-descent reader's code of its text.
TEST(SpecifyWalkerTables, ConnectionsAsTheTableGrammarPairsThem) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  std::string keywords = readFile(TESSARY_SOURCE_DIR "/LUMBRA/rd_keywords.def");
  struct Row {
    int code;
    const char* text;
    const char* action;
  } rows[] = {
#define RD_WALK_CONNECTION(code, text, action) {code, text, #action},
#include "LUMBRA/rd_walk_connections.def"
#undef RD_WALK_CONNECTION
  };
  for (const Row& row : rows) {
    std::regex pairing("\\n    [:|] '" + literal(row.text) + "' +\\{" + row.action + "\\}");
    EXPECT_TRUE(std::regex_search(grammar, pairing)) << row.text;
    std::string keyword = std::string("RD_KEYWORD(\"") + row.text + "\", " + std::to_string(row.code) + ")";
    EXPECT_NE(keywords.find(keyword), std::string::npos) << keyword;
  }
  // The two grammar rules have nine alternatives between them.
  std::regex alternative(R"(\n    [:|] '[-+*=:>]+' +\{\w+connection\})");
  EXPECT_EQ(std::distance(std::sregex_iterator(grammar.begin(), grammar.end(), alternative), std::sregex_iterator()),
            9);
  EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), 9u);
}

// The roles of each check's arguments are the table-driven grammar's, in
// the order of its longest form; the alternative is the parser's.
TEST(SpecifyWalkerTables, TimingCheckRolesAsTheTableGrammarOrdersThem) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  std::string forms = readFile(TESSARY_SOURCE_DIR "/LUMBRA/rd_timing_checks.def");
  const std::vector<std::pair<std::string, std::string>> roleOf = {
      {"ReferenceEvent", "kReferenceEvent"},
      {"DataEvent", "kDataEvent"},
      {"TchkLimit", "kLimit"},
      {"TchkThreshold", "kThreshold"},
      {"Notifier", "kNotifier"},
      {"TchkSetupLimit", "kSetupLimit"},
      {"TchkHoldLimit", "kHoldLimit"},
      {"TchkStartEdgeOffset", "kStartEdgeOffset"},
      {"TchkEndEdgeOffset", "kEndEdgeOffset"},
  };
  struct Row {
    int alternative;
    const char* keyword;
    const char* action;
    const char* roles;
  } rows[] = {
#define RD_WALK_TIMING_CHECK(alternative, keyword, action, ...) {alternative, keyword, #action, #__VA_ARGS__},
#include "LUMBRA/rd_walk_timing_checks.def"
#undef RD_WALK_TIMING_CHECK
  };
  for (const Row& row : rows) {
    // KeywordRule : 'keyword' {action}
    std::regex keywordRule(std::string(R"((\w+)\n    : ')") + literal(row.keyword) + R"(' +\{)" + row.action + R"(\})");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(grammar, found, keywordRule)) << row.keyword;
    // The longest alternative that starts with the keyword rule.
    std::regex form("[:|] " + found[1].str() + " '\\(' ([^\\n]*) '\\)' ';'");
    std::string longest;
    for (std::sregex_iterator it(grammar.begin(), grammar.end(), form), end; it != end; ++it)
      if ((*it)[1].length() > static_cast<long>(longest.size())) longest = (*it)[1].str();
    std::string roles;
    std::istringstream words(longest);
    for (std::string word; words >> word;)
      for (const auto& pair : roleOf)
        if (word == pair.first) roles += (roles.empty() ? "" : ", ") + pair.second;
    EXPECT_EQ(roles, row.roles) << row.keyword;
    std::string parserForm = std::string("RD_TIMING_CHECK(\"") + row.keyword + "\", ";
    std::size_t at = forms.find(parserForm);
    ASSERT_NE(at, std::string::npos) << row.keyword;
    std::smatch numbers;
    std::string rest = forms.substr(at + parserForm.size());
    ASSERT_TRUE(std::regex_search(rest, numbers, std::regex(R"(^\d+, (\d+),)")));
    EXPECT_EQ(std::stoi(numbers[1].str()), row.alternative) << row.keyword;
  }
  EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), 8u);
}

// Each symbol's action sets the symbol the row text is made of, in either
// case of its letter; a text that is no symbol is an internal error.
TEST(SpecifyWalkerTables, TableSymbolsSetTheirSymbol) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  struct Row {
    const char* characters;
    const char* action;
  } rows[] = {
#define RD_WALK_SYMBOL(characters, action) {characters, #action},
#include "LUMBRA/rd_walk_symbols.def"
#undef RD_WALK_SYMBOL
  };
  int count = 0;
  for (const Row& row : rows) {
    EXPECT_NE(grammar.find(std::string("{") + row.action + "}"), std::string::npos) << row.action;
    for (const char* c = row.characters; *c; ++c, ++count) {
      lumbra::ActionState s;
      lumbra::rd::tableSymbolAction(s, std::string(1, *c).c_str());
      EXPECT_EQ(s.symbol, std::tolower(static_cast<unsigned char>(*c))) << *c;
    }
  }
  EXPECT_EQ(count, 17);
  lumbra::ActionState s;
  EXPECT_THROW(lumbra::rd::tableSymbolAction(s, "z"), CParser::SevereError);
  EXPECT_THROW(lumbra::rd::tableSymbolAction(s, "01"), CParser::SevereError);
}
