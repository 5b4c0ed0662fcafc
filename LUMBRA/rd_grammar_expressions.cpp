// The recursive-descent grammar of expressions: the two-operand operator
// ladder and the conditional operator, operands and unary operators,
// primaries with their look-aheads, numbers with their joined digit groups,
// concatenations, function calls, hierarchical names and assignment targets.
#include <cstdint>

#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

enum : int32_t {
#define RD_MESSAGE(id, text) id,
#include "LUMBRA/rd_expression_messages.def"
#undef RD_MESSAGE
};
const char* const kMessages[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_expression_messages.def"
#undef RD_MESSAGE
};

struct BinaryRung {
  int32_t rule;
  int32_t operandRule;
  TokenSetId operators;
  int32_t operatorRule;
};
const BinaryRung kRungs[] = {
#define RD_BINARY_LEVEL(rule, operand, operators, operatorRule) {rule, operand, operators, operatorRule},
#include "LUMBRA/rd_expression_levels.def"
#undef RD_BINARY_LEVEL
};
constexpr int32_t kRungCount = static_cast<int32_t>(sizeof(kRungs) / sizeof(kRungs[0]));

enum : int32_t {
  kQuestion = keywordCodeOf("?"),
  kCaretBar = keywordCodeOf("^|"),
  kDot = keywordCodeOf("."),
};

// The consumeLeaf sites of this file.
enum : int32_t {
  kSiteOperator = 2001,
  kSiteQuestion,
  kSiteConditionalColon,
  kSiteString,
  kSiteUnary,
  kSiteSelectOpen,
  kSitePartSelectColon,
  kSiteSelectClose,
  kSiteParenOpen,
  kSiteParenClose,
  kSiteRealNumber,
  kSiteDecimalNumber,
  kSiteSize,
  kSiteBase,
  kSiteMantissa,
  kSiteBraceOpen,
  kSiteBraceComma,
  kSiteBraceClose,
  kSiteListOpen,
  kSiteListClose,
  kSiteArgumentOpen,
  kSiteArgumentComma,
  kSiteArgumentClose,
  kSiteSystemFunction,
  kSiteName,
  kSiteNameDot,
  kSiteNamePart,
  kSiteMintypmaxColon,
  kSiteMintypmaxSecondColon,
};

// A piece of a based number's digits as the lexer may split them: `?` or a
// text made only of digit letters. A string's text lost its quotes, so it is
// no piece whatever it holds.
bool possibleMantissa(const RingToken& token) {
  if (token.code == kQuestion) return true;
  if (token.code == kString || !token.text || !*token.text) return false;
  for (const char* c = token.text; *c; ++c) {
    char ch = *c;
    bool digit = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    if (!digit && ch != 'x' && ch != 'X' && ch != 'z' && ch != 'Z' && ch != '_') return false;
  }
  return true;
}

}  // namespace

void CParser::parseExpression(int32_t level) {
  parseBinaryExpression(0, level);
}

namespace {

// The rung of each two-operand operator's token, -1 for other tokens.
struct OperatorRungs {
  int8_t rung[256];
  explicit OperatorRungs(const CParser& parser) {
    for (int8_t& r : rung) r = -1;
    for (int32_t code = 0; code < 256; ++code)
      for (int32_t r = kRungCount - 1; r >= 0; --r)
        if (parser.tokenSet(kRungs[r].operators).contains(code)) rung[code] = static_cast<int8_t>(r);
  }
};

}  // namespace

// The rungs from the given one inwards, by precedence climbing: the operand
// is read first and each operator then names its own rung, so an operand
// passes no rung it does not use. A rung below the outermost makes its node
// only where its operator follows an operand, the operand moving under it;
// the tree is the one a descent through every rung builds, without the
// rungs' nodes that would hold a single operand.
void CParser::parseBinaryExpression(int32_t rung, int32_t level) {
  static const OperatorRungs rungs(*this);
  const bool outermost = rung == 0;
  if (outermost) openNode(kRungs[0].rule, level);
  const int32_t operandLevel = outermost ? level + 1 : level;
  parseMultiplicativeExpression(operandLevel);
  for (;;) {
    int32_t code = currentToken().code;
    int32_t at = code >= 0 && code < 256 ? rungs.rung[code] : -1;
    if (at < rung) break;
    const BinaryRung& row = kRungs[at];
    // The outermost rung's node is there already, over the operand.
    if (at != 0) wrapLastNode(row.rule, operandLevel);
    const int32_t inside = at == 0 ? operandLevel : operandLevel + 1;
    while (isMember(row.operators)) {
      openNode(row.operatorRule, inside);
      consumeLeaf(inside + 1, kSiteOperator);
      if (at + 1 < kRungCount)
        parseBinaryExpression(at + 1, inside);
      else
        parseMultiplicativeExpression(inside);
    }
  }
  if (!outermost) return;
  // The operands of ?: are whole expressions, so a chain nests to the right.
  while (currentToken().code == kQuestion) {
    consumeLeaf(level + 1, kSiteQuestion);
    parseExpression(level + 1);
    expect(level + 1, kColon, kMessages[kConditionalColon], kSiteConditionalColon);
    parseExpression(level + 1);
  }
}

void CParser::parseConstantExpression(int32_t level) {
  openNode(kRuleConstantExpression, level);
  parseExpression(level + 1);
}

void CParser::parseMintypmaxExpression(int32_t level) {
  openNode(kRuleMintypmaxExpression, level);
  parseExpression(level + 1);
  if (currentToken().code != kColon) return;
  consumeLeaf(level + 1, kSiteMintypmaxColon);
  parseExpression(level + 1);
  expect(level + 1, kColon, kMessages[kMintypmaxColon], kSiteMintypmaxSecondColon);
  parseExpression(level + 1);
}

// The lexer knows only a few system functions by name; any other system
// name where an operand stands is a user's function ($myfunc(a)), not a task.
void CParser::takeSystemNameAsFunction() {
  if (currentToken().code == kSystemTask) currentToken().code = kSystemFunction;
}

void CParser::parseMultiplicativeExpression(int32_t level) {
  ParseNode* node = openNode(kRuleMultiplicativeExpression, level);
  takeSystemNameAsFunction();
  if (isMember(kPrimaryStarts)) {
    setAlternative(1, node);
    parsePrimary(level + 1);
  } else if (isMember(kUnaryOperators)) {
    setAlternative(2, node);
    parseUnaryOperator(level + 1);
    parsePrimary(level + 1);
  } else if (currentToken().code == kString) {
    setAlternative(3, node);
    consumeLeaf(level + 1, kSiteString);
  } else {
    syntaxError("");
  }
}

void CParser::parseUnaryOperator(int32_t level) {
  openNode(kRuleUnaryOperator, level);
  // ^| is in the operator set but no operator of the language: nothing
  // can be built of it.
  if (!isMember(kUnaryOperators) || currentToken().code == kCaretBar) syntaxError("");
  consumeLeaf(level + 1, kSiteUnary);
}

int32_t CParser::codeAfterName() {
  RingMark start = mark();
  advance();
  while (currentToken().code == kDot) {
    advance();
    advance();
  }
  int32_t code = currentToken().code;
  restore(start);
  return code;
}

bool CParser::colonInSelect() {
  RingMark start = mark();
  int32_t depth = 0;
  bool found = false;
  for (;;) {
    int32_t code = currentToken().code;
    if (code == kEndOfFile) break;
    if (code == kOpenBracket) {
      ++depth;
    } else if (code == kCloseBracket) {
      if (--depth <= 0) break;
    } else if (code == kColon && depth == 1) {
      found = true;
      break;
    }
    advance();
  }
  restore(start);
  return found;
}

void CParser::parsePrimary(int32_t level) {
  ParseNode* node = openNode(kRulePrimary, level);
  takeSystemNameAsFunction();
  int32_t code = currentToken().code;
  if (isMember(kNumberStarts)) {
    setAlternative(1, node);
    parseNumber(level + 1);
  } else if (code == kIdentifier) {
    if (codeAfterName() == kOpenParen) {
      setAlternative(7, node);
      parseFunctionCall(level + 1);
      return;
    }
    parseIdentifier(level + 1);
    if (currentToken().code != kOpenBracket) {
      setAlternative(2, node);
      return;
    }
    bool partSelect = colonInSelect();
    setAlternative(partSelect ? 4 : 3, node);
    consumeLeaf(level + 1, kSiteSelectOpen);
    if (partSelect) {
      parseConstantExpression(level + 1);
      expect(level + 1, kColon, kMessages[kPartSelectColon], kSitePartSelectColon);
      parseConstantExpression(level + 1);
    } else {
      parseExpression(level + 1);
    }
    expect(level + 1, kCloseBracket, kMessages[kSelectClose], kSiteSelectClose);
  } else if (code == kOpenBrace) {
    // Inner braces share the outcomes kept for the outermost one.
    struct BraceScope {
      CParser& parser;
      explicit BraceScope(CParser& p) : parser(p) {
        if (parser.braceDepth_++ == 0) ++parser.braceGeneration_;
      }
      ~BraceScope() { --parser.braceDepth_; }
    } scope(*this);
    bool simple = concatenationOnTrial(level + 1);
    setAlternative(simple ? 5 : 6, node);
    if (simple)
      parseConcatenation(level + 1);
    else
      parseMultipleConcatenation(level + 1);
  } else if (code == kSystemFunction) {
    setAlternative(7, node);
    parseFunctionCall(level + 1);
  } else if (code == kOpenParen) {
    setAlternative(8, node);
    consumeLeaf(level + 1, kSiteParenOpen);
    parseMintypmaxExpression(level + 1);
    expect(level + 1, kCloseParen, kMessages[kParenthesisClose], kSiteParenClose);
  } else {
    syntaxError("");
  }
}

bool CParser::concatenationOnTrial(int32_t level) {
  if (braceOutcomes_.empty()) braceOutcomes_.resize(static_cast<std::size_t>(ringSize()));
  RingMark at = mark();
  BraceOutcome& outcome = braceOutcomes_[static_cast<std::size_t>(at.index)];
  if (outcome.generation == braceGeneration_ && outcome.sequence == at.sequence) return outcome.concatenation;
  bool simple = trial([&] { parseConcatenation(level); });
  outcome.generation = braceGeneration_;
  outcome.sequence = at.sequence;
  outcome.concatenation = simple;
  return simple;
}

void CParser::parseNumber(int32_t level) {
  ParseNode* node = openNode(kRuleNumber, level);
  int32_t code = currentToken().code;
  if (code == kRealNumber) {
    setAlternative(3, node);
    consumeLeaf(level + 1, kSiteRealNumber);
  } else if (code == kBase || (code == kDecimalNumber && peekCode() == kBase)) {
    setAlternative(2, node);
    parseBasedNumber(level + 1);
  } else if (code == kDecimalNumber) {
    setAlternative(1, node);
    consumeLeaf(level + 1, kSiteDecimalNumber);
  } else {
    syntaxError("");
  }
}

void CParser::parseBasedNumber(int32_t level) {
  openNode(kRuleBasedNumber, level);
  if (currentToken().code == kDecimalNumber) consumeLeaf(level + 1, kSiteSize);
  expect(level + 1, kBase, kMessages[kBaseMissing], kSiteBase);
  // Pieces marked on an earlier pass over these tokens (a trial) are taken
  // as they were joined then.
  if (currentToken().code == kMantissa) {
    while (currentToken().code == kMantissa) consumeLeaf(level + 1, kSiteMantissa);
    return;
  }
  if (!possibleMantissa(currentToken())) syntaxError(kMessages[kMantissaMissing]);
  int32_t adjacency;
  do {
    RingToken& piece = currentToken();
    piece.code = kMantissa;
    adjacency = piece.adjacency;
    consumeLeaf(level + 1, kSiteMantissa);
  } while (possibleMantissa(currentToken()) && currentToken().adjacency == adjacency + 1);
}

void CParser::parseConcatenation(int32_t level) {
  openNode(kRuleConcatenation, level);
  expect(level + 1, kOpenBrace, kMessages[kConcatenationOpen], kSiteBraceOpen);
  parseExpression(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteBraceComma);
    parseExpression(level + 1);
  }
  expect(level + 1, kCloseBrace, kMessages[kConcatenationClose], kSiteBraceClose);
}

void CParser::parseMultipleConcatenation(int32_t level) {
  openNode(kRuleMultipleConcatenation, level);
  expect(level + 1, kOpenBrace, kMessages[kMultipleConcatenationOpen], kSiteBraceOpen);
  parseExpression(level + 1);
  expect(level + 1, kOpenBrace, kMessages[kMultipleConcatenationListOpen], kSiteListOpen);
  parseExpression(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteBraceComma);
    parseExpression(level + 1);
  }
  expect(level + 1, kCloseBrace, kMessages[kMultipleConcatenationListClose], kSiteListClose);
  expect(level + 1, kCloseBrace, kMessages[kMultipleConcatenationClose], kSiteBraceClose);
}

void CParser::parseFunctionCall(int32_t level) {
  ParseNode* node = openNode(kRuleFunctionCall, level);
  int32_t code = currentToken().code;
  if (code == kSystemFunction) {
    parseNameOfSystemFunction(level + 1);
    if (currentToken().code != kOpenParen) {
      setAlternative(3, node);
      return;
    }
    setAlternative(2, node);
    consumeLeaf(level + 1, kSiteArgumentOpen);
    if (currentToken().code != kCloseParen) {
      // Positions may be empty: `$f(a, , b)` has three.
      if (currentToken().code != kComma) parseExpression(level + 1);
      while (currentToken().code == kComma) {
        consumeLeaf(level + 1, kSiteArgumentComma);
        int32_t next = currentToken().code;
        if (next != kComma && next != kCloseParen) parseExpression(level + 1);
      }
    }
    expect(level + 1, kCloseParen, kMessages[kFunctionCallClose], kSiteArgumentClose);
  } else if (code == kIdentifier) {
    setAlternative(1, node);
    parseIdentifier(level + 1);
    expect(level + 1, kOpenParen, kMessages[kFunctionCallOpen], kSiteArgumentOpen);
    parseExpression(level + 1);
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteArgumentComma);
      parseExpression(level + 1);
    }
    expect(level + 1, kCloseParen, kMessages[kFunctionCallClose], kSiteArgumentClose);
  } else {
    syntaxError("");
  }
}

void CParser::parseNameOfSystemFunction(int32_t level) {
  openNode(kRuleNameOfSystemFunction, level);
  expect(level + 1, kSystemFunction, "", kSiteSystemFunction);
}

void CParser::parseIdentifier(int32_t level) {
  openNode(kRuleIdentifier, level);
  expect(level + 1, kIdentifier, "", kSiteName);
  while (currentToken().code == kDot) {
    consumeLeaf(level + 1, kSiteNameDot);
    expect(level + 1, kIdentifier, kMessages[kHierarchicalNamePart], kSiteNamePart);
  }
}

void CParser::parseLvalue(int32_t level) {
  ParseNode* node = openNode(kRuleLvalue, level);
  int32_t code = currentToken().code;
  if (code == kIdentifier) {
    parseIdentifier(level + 1);
    if (currentToken().code != kOpenBracket) {
      setAlternative(1, node);
      return;
    }
    bool partSelect = colonInSelect();
    setAlternative(partSelect ? 3 : 2, node);
    consumeLeaf(level + 1, kSiteSelectOpen);
    if (partSelect) {
      parseConstantExpression(level + 1);
      expect(level + 1, kColon, kMessages[kLvalueColon], kSitePartSelectColon);
      parseConstantExpression(level + 1);
    } else {
      parseExpression(level + 1);
    }
    expect(level + 1, kCloseBracket, kMessages[kLvalueClose], kSiteSelectClose);
  } else if (code == kOpenBrace) {
    setAlternative(4, node);
    parseConcatenation(level + 1);
  } else {
    syntaxError("");
  }
}
