// The walker's builders of expressions, lvalues and numbers. Operands are
// built in source order and each operation is made after its operands, as
// the table-driven reader reduces them.
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

enum : int32_t {
  kQuestion = keywordCodeOf("?"),
  kRuleOperandLevel = kRuleMultiplicativeExpression,  // multiplicative_expression: a primary, a unary operation or a string
  kRuleOuterLevel = kRuleLogicalOrExpression,
};

using UnaryAction = VObject* (*)(ActionState&, VObject*);
using BinaryAction = VObject* (*)(ActionState&, VObject*, VObject*);

struct UnaryOperator {
  int32_t code;
  UnaryAction action;
};
struct BinaryOperator {
  int32_t code;
  BinaryAction action;
};
const UnaryOperator kUnaryOperators[] = {
#define RD_WALK_UNARY(code, text, action) {code, &A::_##action},
#define RD_WALK_BINARY(code, text, action)
#include "LUMBRA/rd_walk_operators.def"
#undef RD_WALK_UNARY
#undef RD_WALK_BINARY
};
const BinaryOperator kBinaryOperators[] = {
#define RD_WALK_UNARY(code, text, action)
#define RD_WALK_BINARY(code, text, action) {code, &A::_##action},
#include "LUMBRA/rd_walk_operators.def"
#undef RD_WALK_UNARY
#undef RD_WALK_BINARY
};

UnaryAction unaryAction(int32_t code) {
  for (const UnaryOperator& op : kUnaryOperators)
    if (op.code == code) return op.action;
  Walker::internalError();
}

BinaryAction binaryAction(int32_t code) {
  for (const BinaryOperator& op : kBinaryOperators)
    if (op.code == code) return op.action;
  Walker::internalError();
}

VObject* buildLevel(Walker& w, ParseNode* node);
VObject* buildOperand(Walker& w, ParseNode* node);
VObject* buildPrimary(Walker& w, ParseNode* node);
VObject* buildMintypmax(Walker& w, ParseNode* node);
VObject* buildConcatenation(Walker& w, ParseNode* node);
VObject* buildMultipleConcatenation(Walker& w, ParseNode* node);
VObject* buildFunctionCall(Walker& w, ParseNode* node);
VObject* buildBasedNumber(Walker& w, ParseNode* node);

// An identifier node: the object its (hierarchical) name refers to.
VObject* buildReference(Walker& w, ParseNode* identifier) {
  return A::_namedreference(w.state(), w.joinedName(identifier));
}

// identifier [ index ]: the select is made before its index.
VObject* buildBitSelect(Walker& w, ParseNode* identifier) {
  VObject* select = A::_select(w.state(), w.joinedName(identifier));
  ParseNode* index = w.next(w.next(identifier));
  A::_bitselectexpression(w.state(), select, w.buildExpression(index));
  w.next(index);
  return select;
}

// identifier [ left : right ]
VObject* buildPartSelect(Walker& w, ParseNode* identifier) {
  VObject* select = A::_select(w.state(), w.joinedName(identifier));
  ParseNode* left = w.next(w.next(identifier));
  A::_partselectlhs(w.state(), select, w.buildExpression(left));
  ParseNode* right = w.next(w.next(left));
  A::_partselectrhs(w.state(), select, w.buildExpression(right));
  w.next(right);
  return select;
}

// One of the two-operand levels, operators grouping to the left; the
// outermost (expression) may be followed by ? : pairs.
VObject* buildLevel(Walker& w, ParseNode* node) {
  ParseNode* at = w.first(node);
  if (!at) Walker::internalError();
  VObject* result = w.buildExpression(at);
  for (at = w.next(at); at; at = w.next(at)) {
    if (w.isCode(at, kQuestion)) {
      ParseNode* second = w.next(at);
      VObject* whenTrue = w.buildExpression(second);
      ParseNode* colon = w.next(second);
      ParseNode* third = w.next(colon);
      VObject* whenFalse = w.buildExpression(third);
      result = A::_conditionalexpression(w.state(), result, whenTrue, whenFalse);
      at = third;
      continue;
    }
    BinaryAction action = binaryAction(Walker::codeOf(w.first(at)));
    ParseNode* right = w.next(at);
    VObject* operand = w.buildExpression(right);
    result = action(w.state(), result, operand);
    at = right;
  }
  return result;
}

// primary | unary_operator primary | string
VObject* buildOperand(Walker& w, ParseNode* node) {
  ParseNode* at = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: return buildPrimary(w, at);
    case 2: {
      if (!w.isCode(at, kRuleUnaryOperator)) Walker::internalError();
      UnaryAction action = unaryAction(Walker::codeOf(w.first(at)));
      VObject* operand = buildPrimary(w, w.next(at));
      return action(w.state(), operand);
    }
    case 3: return A::_string(w.state(), Walker::textOf(at));
    default: Walker::internalError();
  }
}

VObject* buildPrimary(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRulePrimary)) Walker::internalError();
  ParseNode* at = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: return w.buildNumber(at);
    case 2: return buildReference(w, at);
    case 3: return buildBitSelect(w, at);
    case 4: return buildPartSelect(w, at);
    case 5: return buildConcatenation(w, at);
    case 6: return buildMultipleConcatenation(w, at);
    case 7: return buildFunctionCall(w, at);
    case 8: {
      // ( mintypmax_expression )
      ParseNode* inside = w.next(at);
      VObject* inner = w.buildExpression(inside);
      w.next(inside);
      A::_parenthesize(w.state(), inner);
      return inner;
    }
    default: Walker::internalError();
  }
}

// expression [ : expression : expression ]
VObject* buildMintypmax(Walker& w, ParseNode* node) {
  ParseNode* at = w.first(node);
  VObject* first = w.buildExpression(at);
  ParseNode* colon = w.next(at);
  if (!colon) return first;
  ParseNode* typical = w.next(colon);
  VObject* second = w.buildExpression(typical);
  ParseNode* maximum = w.next(w.next(typical));
  VObject* third = w.buildExpression(maximum);
  return A::_mintypmax(w.state(), first, second, third);
}

// The elements of a braced list from its first child on, each an operand of
// the concatenation; the list's closing brace is visited too.
void addElements(Walker& w, ParseNode* at, VObject* concatenation) {
  for (; at; at = w.next(at))
    if (Walker::codeOf(at) >= 1000) A::_concatenationexpression(w.state(), concatenation, w.buildExpression(at));
}

// { expression , ... }: the operation is made at the brace.
VObject* buildConcatenation(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleConcatenation)) Walker::internalError();
  ParseNode* brace = w.first(node);
  VObject* concatenation = A::_beginconcatenation(w.state());
  addElements(w, w.next(brace), concatenation);
  return concatenation;
}

// { count { expression , ... } }
VObject* buildMultipleConcatenation(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleMultipleConcatenation)) Walker::internalError();
  ParseNode* brace = w.first(node);
  VObject* outer = A::_beginconcatenation(w.state());
  ParseNode* countNode = w.next(brace);
  VObject* count = w.buildExpression(countNode);
  ParseNode* innerBrace = w.next(countNode);
  VObject* inner = A::_beginconcatenation(w.state());
  // The inner list ends at the first closing brace; the outer one follows.
  ParseNode* at = w.next(innerBrace);
  for (; at && Walker::codeOf(at) != kCloseBrace; at = w.next(at))
    if (Walker::codeOf(at) >= 1000) A::_concatenationexpression(w.state(), inner, w.buildExpression(at));
  while (at) at = w.next(at);
  A::_multipleconcatenation(w.state(), outer, count, inner);
  return outer;
}

VObject* buildFunctionCall(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleFunctionCall)) Walker::internalError();
  ParseNode* name = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: {
      // identifier ( expression , ... )
      VObject* call = A::_functioncallname(w.state(), w.joinedName(name));
      for (ParseNode* at = w.next(name); at; at = w.next(at))
        if (Walker::codeOf(at) >= 1000) A::_functioncallargument(w.state(), call, w.buildExpression(at));
      return call;
    }
    case 2: {
      // $name ( [argument] , ... ): a position left empty is a null argument.
      if (!w.isCode(name, kRuleNameOfSystemFunction)) Walker::internalError();
      VObject* call = A::_systemfunctioncallname(w.state(), w.firstChildText(name));
      // A null argument stands where the table reader makes it: at the
      // parenthesis or comma before the empty position.
      ParseNode* separator = w.next(name);
      auto nullArgument = [&](ParseNode* at) {
        w.parser().walkerNode = separator;
        A::_nullsystemtaskargument(w.state(), call);
        w.parser().walkerNode = at;
      };
      bool separated = false;
      bool filled = false;
      for (ParseNode* at = w.next(separator); at; at = w.next(at)) {
        if (w.isCode(at, kComma)) {
          if (!filled) nullArgument(at);
          separated = true;
          filled = false;
          separator = at;
        } else if (w.isCode(at, kCloseParen)) {
          if (separated && !filled) nullArgument(at);
        } else {
          A::_systemfunctioncallargument(w.state(), call, w.buildExpression(at));
          filled = true;
        }
      }
      return call;
    }
    case 3:
      if (!w.isCode(name, kRuleNameOfSystemFunction)) Walker::internalError();
      return A::_systemfunctioncallname(w.state(), w.firstChildText(name));
    default: Walker::internalError();
  }
}

// [size] base digits...: the leaves joined into one text, whatever its length.
VObject* buildBasedNumber(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleBasedNumber)) Walker::internalError();
  std::string text;
  for (ParseNode* leaf = w.first(node); leaf; leaf = w.next(leaf)) text += Walker::textOf(leaf);
  return dl_act::basedNumber(w.state(), text.c_str());
}

}  // namespace

VObject* Walker::buildExpression(ParseNode* node) {
  if (!node) internalError();
  // A level with a single operand is that operand: go down to it without a
  // call for each of the ten levels.
  for (;;) {
    int32_t code = node->code;
    bool level = code == kRuleExpression || (code > kRuleOperandLevel && code <= kRuleOuterLevel);
    bool single = code == kRuleConstantExpression || code == kRuleMintypmaxExpression || level ||
                  (code == kRuleOperandLevel && node->alternative == 1);
    if (!single || !node->firstChild || node->firstChild->next) break;
    node = first(node);
  }
  int32_t code = node->code;
  if (code == kRuleExpression || (code > kRuleOperandLevel && code <= kRuleOuterLevel)) return buildLevel(*this, node);
  switch (code) {
    case kRuleOperandLevel: return buildOperand(*this, node);
    case kRuleConstantExpression: return buildExpression(first(node));
    case kRuleMintypmaxExpression: return buildMintypmax(*this, node);
    case kRulePrimary: return buildPrimary(*this, node);
    case kRuleNumber: return buildNumber(node);
    case kRuleBasedNumber: return buildBasedNumber(*this, node);
    case kRuleConcatenation: return buildConcatenation(*this, node);
    case kRuleMultipleConcatenation: return buildMultipleConcatenation(*this, node);
    case kRuleFunctionCall: return buildFunctionCall(*this, node);
    case kRuleIdentifier: return buildReference(*this, node);
    case kRuleLvalue: return buildLvalue(node);
    case kString: return A::_string(s_, node->text);
    default: internalError();
  }
}

// A name, a bit or part select, or a concatenation of lvalues; the
// elements of a concatenation build with the same actions as in an
// expression.
VObject* Walker::buildLvalue(ParseNode* node) {
  if (!isCode(node, kRuleLvalue)) internalError();
  ParseNode* at = first(node);
  switch (alternativeOf(node)) {
    case 1: return buildReference(*this, at);
    case 2: return buildBitSelect(*this, at);
    case 3: return buildPartSelect(*this, at);
    case 4: return buildConcatenation(*this, at);
    default: internalError();
  }
}

VObject* Walker::buildNumber(ParseNode* node) {
  if (!isCode(node, kRuleNumber)) internalError();
  ParseNode* at = first(node);
  switch (alternativeOf(node)) {
    case 1: return A::_decimalnumber(s_, textOf(at));
    case 2: return buildBasedNumber(*this, at);
    case 3: return A::_floatingnumber(s_, textOf(at));
    default: internalError();
  }
}

}  // namespace lumbra::rd
