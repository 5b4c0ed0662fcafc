// Drives one grammar rule of the recursive-descent parser over a text and
// renders the tree it built, for the grammar tests.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LUMBRA/rd_parser.h"
#include "tests/lumbra/rd_fixture.h"

using RdRule = void (CParser::*)(int32_t);

// What one rule made of a text.
struct RdParsed {
  lumbra::rd::ParseNode* node = nullptr;  // the rule's node, under a source_text node
  bool abandoned = false;                 // a syntax error threw
  std::string fatal;                      // the fatal message, if any
  std::vector<std::string> messages;      // the error lines, without their place
  std::string rest;                       // the text of the token the rule stopped at
};

class RdGrammarTest : public RdTest {
protected:
  RdParsed parse(RdRule rule, const std::string& text) {
    RdParsed parsed;
    reader_->startInput({write("a.v", text + "\n")});
    reader_->setStackBase();
    testing::internal::CaptureStdout();
    parsed.fatal = severeOf([&] {
      reader_->advance();
      lumbra::rd::ParseNode* top = reader_->openNode(1000, 1);
      try {
        (reader_.get()->*rule)(2);
        // As the source text does after each description.
        reader_->stepPastDescription();
      } catch (const Bummer&) {
        parsed.abandoned = true;
      }
      parsed.node = top->firstChild;
      parsed.rest = reader_->currentToken().text ? reader_->currentToken().text : "";
    });
    std::string output = testing::internal::GetCapturedStdout();
    for (std::size_t at = 0; at < output.size();) {
      std::size_t end = output.find('\n', at);
      if (end == std::string::npos) end = output.size();
      std::string line = output.substr(at, end - at);
      at = end + 1;
      // Only the reader's messages; the front end also names each file it reads.
      if (line.rfind("error: ", 0) != 0 && line.rfind("warning: ", 0) != 0) continue;
      std::size_t text = line.find(": ", line.find(", line "));
      parsed.messages.push_back(text == std::string::npos ? line : line.substr(text + 2));
    }
    return parsed;
  }

  // name:alt(children) for rule nodes (":alt" left out when 0), the text for
  // leaves. Operator-ladder nodes with a single child are shown as that child
  // unless full is set. Every child must point back at its parent one level up.
  static std::string render(const lumbra::rd::ParseNode* node, bool full = false) {
    if (!node) return "<none>";
    if (node->code < 1000) return node->text ? node->text : "";
    static const std::set<int32_t> ladder = {1128, 1151, 1152, 1153, 1154, 1155, 1156, 1157, 1158, 1159};
    const lumbra::rd::ParseNode* only = node->firstChild && !node->firstChild->next ? node->firstChild : nullptr;
    bool singlePrimary = node->code == 1150 && node->alternative == 1;
    if (!full && only && (ladder.count(node->code) || singlePrimary)) {
      checkChild(node, only);
      return render(only, full);
    }
    std::string out = node->text && *node->text ? node->text : std::to_string(node->code);
    if (node->alternative) out += ":" + std::to_string(node->alternative);
    out += "(";
    for (const lumbra::rd::ParseNode* child = node->firstChild; child; child = child->next) {
      checkChild(node, child);
      if (child != node->firstChild) out += " ";
      out += render(child, full);
    }
    return out + ")";
  }

  static void checkChild(const lumbra::rd::ParseNode* parent, const lumbra::rd::ParseNode* child) {
    EXPECT_EQ(child->parent, parent) << child->text;
    EXPECT_EQ(child->level, parent->level + 1) << child->text;
    EXPECT_EQ(child->marker, CParser::kNodeMarker);
    if (child->next) {
      EXPECT_EQ(child->next->previous, child);
    }
  }
};
