// Drives the specify and UDP rules of the recursive-descent grammar over
// small texts: their trees with the rules of the other grammars shown by
// their leaves only, and their syntax errors.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_grammar_fixture.h"

class RdOutlineTest : public RdGrammarTest {
protected:
  // name:alt(children) for the rules under test, name:alt<leaves> for the
  // rules of the other grammars (ports, declarations, statements,
  // expressions), the text for leaves.
  static std::string show(const lumbra::rd::ParseNode* node) {
    static const std::set<int32_t> foreign = {1005, 1036, 1037, 1042, 1083, 1124, 1125, 1128, 1132, 1137};
    if (!node) return "<none>";
    if (node->code < 1000) return node->text ? node->text : "";
    std::string out = node->text;
    if (node->alternative) out += ":" + std::to_string(node->alternative);
    if (foreign.count(node->code)) {
      std::string leaves;
      leavesOf(node, leaves);
      return out + "<" + leaves + ">";
    }
    out += "(";
    for (const lumbra::rd::ParseNode* child = node->firstChild; child; child = child->next) {
      checkChild(node, child);
      if (child != node->firstChild) out += " ";
      out += show(child);
    }
    return out + ")";
  }

  struct Valid {
    RdRule rule;
    std::string text;
    std::string tree;
  };
  // Each text parses to the end without a message into the tree.
  void expectTrees(const std::vector<Valid>& cases) {
    for (const Valid& c : cases) {
      RdParsed parsed = parse(c.rule, c.text);
      EXPECT_FALSE(parsed.abandoned) << c.text;
      EXPECT_EQ(parsed.fatal, "") << c.text;
      EXPECT_EQ(parsed.messages, std::vector<std::string>()) << c.text;
      EXPECT_EQ(show(parsed.node), c.tree) << c.text;
      EXPECT_EQ(parsed.rest, "end_of_file") << c.text;
    }
  }

  struct Broken {
    RdRule rule;
    std::string text;
    const char* at;       // the token the syntax error names
    const char* message;  // the rule's message, "" when it has none
  };
  // Each text is abandoned with the syntax error at its token and the rule's
  // message; the messages reported.
  std::set<std::string> expectBroken(const std::vector<Broken>& cases) {
    std::set<std::string> reported;
    for (const Broken& c : cases) {
      RdParsed parsed = parse(c.rule, c.text);
      EXPECT_TRUE(parsed.abandoned) << c.text;
      EXPECT_EQ(parsed.fatal, "") << c.text;
      std::vector<std::string> expected = {std::string("Syntax error at \"") + c.at + "\""};
      if (*c.message) expected.push_back(c.message);
      EXPECT_EQ(parsed.messages, expected) << c.text;
      reported.insert(c.message);
    }
    return reported;
  }

private:
  static void leavesOf(const lumbra::rd::ParseNode* node, std::string& out) {
    for (const lumbra::rd::ParseNode* child = node->firstChild; child; child = child->next) {
      if (child->code < 1000) {
        if (!out.empty()) out += " ";
        out += child->text ? child->text : "";
      } else {
        leavesOf(child, out);
      }
    }
  }
};
