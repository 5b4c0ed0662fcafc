// The recursive-descent parser's core: rule names, token sets, the parse
// tree's node chain and linking, leaves, syntax errors and look-ahead.
#include <cstdint>
#include <cstring>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

struct RuleRow {
  int32_t code;
  const char* name;
};
const RuleRow kRules[] = {
#define RD_RULE(code, identifier, name) {code, name},
#include "LUMBRA/rd_rules.def"
#undef RD_RULE
};

constexpr int32_t kFirstRule = kFirstRuleCode;
constexpr int32_t kLastRule = kLastRuleCode;

struct RuleNames {
  const char* names[kLastRule - kFirstRule + 1];
  RuleNames() {
    for (const char*& name : names) name = "";
    for (const RuleRow& row : kRules) names[row.code - kFirstRule] = row.name;
  }
};

#define RD_TOKEN_SET(name, ...) const int32_t name##List[] = {__VA_ARGS__, 0};
#include "LUMBRA/rd_token_sets.def"
#undef RD_TOKEN_SET
const int32_t* const kSetLists[] = {
#define RD_TOKEN_SET(name, ...) name##List,
#include "LUMBRA/rd_token_sets.def"
#undef RD_TOKEN_SET
};

// Rule nesting is bounded by the stack as well as by the level, so deep
// input ends with the level message before the stack runs out, whatever
// the build's frame sizes.
constexpr std::uintptr_t kStackBudget = 4 * 1024 * 1024;

}  // namespace

namespace lumbra::rd {

const char* ruleName(int32_t code) {
  static const RuleNames table;
  if (code < kFirstRule || code > kLastRule) return "";
  return table.names[code - kFirstRule];
}

}  // namespace lumbra::rd

void CParser::buildTokenSets() {
  for (int32_t set = 0; set < kTokenSetCount; ++set) tokenSets_[set] = TokenSet(kSetLists[set]);
}

// Frame addresses, not a local's: a sanitizer that watches for uses after
// return keeps locals on a stack of its own on the heap, and their distance
// says nothing about the machine stack.
void CParser::setStackBase() {
  stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

void CParser::checkDepth(int32_t level, int32_t site) {
  std::uintptr_t at = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  std::uintptr_t used = stackBase_ == 0 ? 0 : stackBase_ > at ? stackBase_ - at : at - stackBase_;
  if (level >= kMaxLevel || used > kStackBudget) severe("Level >= MAXLEVEL:%d", site);
}

ParseNode* CParser::nextNode() {
  ParseNode* node;
  if (nodeCursor && nodeCursor->poolNext) {
    // Field by field: a reused node is cleared for every token, and a
    // cleared record would be a library call.
    node = nodeCursor->poolNext;
    node->marker = 0;
    node->level = 0;
    node->alternative = 0;
    node->code = 0;
    node->text = nullptr;
    node->file = nullptr;
    node->line = 0;
    node->leading = nullptr;
    node->trailing = nullptr;
    node->previous = nullptr;
    node->next = nullptr;
    node->parent = nullptr;
    node->firstChild = nullptr;
  } else {
    node = newPoolNode();
    if (nodeCursor) nodeCursor->poolNext = node;
  }
  nodeCursor = node;
  return node;
}

void CParser::insertNode(ParseNode* node, int32_t level) {
  ParseNode* at = insertionNode;
  if (!at) severe("Internal error (parse tree missing)");
  node->marker = kNodeMarker;
  node->level = level;
  if (level < at->level) {
    while (at && at->level > level) at = at->parent;
    if (!at || at->level != level) severe("Internal error (parse tree missing)");
    node->previous = at;
    node->parent = at->parent;
    at->next = node;
  } else if (level > at->level) {
    node->parent = at;
    at->firstChild = node;
  } else {
    node->previous = at;
    node->parent = at->parent;
    at->next = node;
  }
  insertionNode = node;
}

// Rule names are interned once each, not once per node.
const char* CParser::internRuleText(int32_t ruleCode) {
  if (ruleCode < kFirstRule || ruleCode > kLastRule) return intern(ruleName(ruleCode));
  const char*& text = ruleTexts_[ruleCode - kFirstRule];
  if (!text) text = intern(ruleName(ruleCode));
  return text;
}

ParseNode* CParser::openNode(int32_t ruleCode, int32_t level) {
  checkDepth(level, ruleCode);
  if (trialDepth > 0) return nullptr;
  ParseNode* node = nextNode();
  const RingToken& token = currentToken();
  node->code = ruleCode;
  node->text = ruleText(ruleCode);
  node->file = token.file;
  node->line = token.line;
  insertNode(node, level);
  return node;
}

void CParser::wrapLastNode(int32_t ruleCode, int32_t level) {
  if (trialDepth > 0) return;
  ParseNode* last = insertionNode;
  while (last && last->level > level) last = last->parent;
  if (!last || last->level != level) severe("Internal error (parse tree missing)");
  ParseNode* node = nextNode();
  node->marker = kNodeMarker;
  node->level = level;
  node->code = ruleCode;
  node->text = ruleText(ruleCode);
  node->file = last->file;
  node->line = last->line;
  node->parent = last->parent;
  node->previous = last->previous;
  if (last->previous)
    last->previous->next = node;
  else if (last->parent)
    last->parent->firstChild = node;
  node->firstChild = last;
  last->parent = node;
  last->previous = nullptr;
  // The subtree moves one level down.
  for (ParseNode* at = last;;) {
    ++at->level;
    if (at->firstChild) {
      at = at->firstChild;
      continue;
    }
    while (at != last && !at->next) at = at->parent;
    if (at == last) break;
    at = at->next;
  }
}

// The leaf of the current token at the level; none during a trial.
ParseNode* CParser::makeLeaf(int32_t level, int32_t site) {
  checkDepth(level, site);
  if (trialDepth > 0) return nullptr;
  ParseNode* leaf = nextNode();
  const RingToken& token = currentToken();
  leaf->code = token.code;
  leaf->text = token.text;
  leaf->file = token.file;
  leaf->line = token.line;
  leaf->leading = token.attachments;
  insertNode(leaf, level);
  return leaf;
}

void CParser::consumeLeaf(int32_t level, int32_t site) {
  ParseNode* leaf = makeLeaf(level, site);
  advance();
  if (leaf) leaf->trailing = currentToken().attachments;
}

void CParser::expectLast(int32_t level, int32_t code, const char* message, int32_t site) {
  if (currentToken().code != code) syntaxError(message);
  lastLeaf_ = makeLeaf(level, site);
  if (!lastLeaf_) advance();
}

void CParser::stepPastDescription() {
  if (!lastLeaf_) return;
  advance();
  lastLeaf_->trailing = currentToken().attachments;
  lastLeaf_ = nullptr;
}

void CParser::expect(int32_t level, int32_t code, const char* message, int32_t site) {
  if (currentToken().code == code)
    consumeLeaf(level, site);
  else
    syntaxError(message);
}

void CParser::setAlternative(int32_t number, ParseNode* node) {
  if (trialDepth > 0) return;
  if (!node) node = insertionNode;
  if (node) node->alternative = number;
}

void CParser::syntaxError(const char* message) {
  if (trialDepth == 0) {
    const RingToken& token = currentToken();
    reportErrorAt(theFrontEnd(), token.file, token.line, "Syntax error at \"%s\"", token.text ? token.text : "");
    if (message && *message) reportErrorAt(theFrontEnd(), lexFile_, lexLine_, "%s", message);
  }
  throw Bummer{};
}

bool CParser::mintypmaxAhead() {
  RingMark start = mark();
  int32_t nesting = 0;
  bool found = false;
  for (;;) {
    int32_t code = currentToken().code;
    if (code == kEndOfFile) break;
    if (code == kOpenParen || code == kOpenBracket || code == kOpenBrace) {
      ++nesting;
    } else if (code == kCloseParen || code == kCloseBracket || code == kCloseBrace) {
      if (--nesting < 0) break;
    } else if (nesting == 0) {
      if (code == kColon) {
        found = true;
        break;
      }
      if (code == kComma || code == kSemicolon) break;
    }
    advance();
  }
  restore(start);
  return found;
}
