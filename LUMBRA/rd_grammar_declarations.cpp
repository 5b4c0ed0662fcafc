// The recursive-descent grammar of declarations: tasks, functions,
// parameters, port directions, nets, variables, continuous assignments,
// parameter overrides, strengths and ranges.
#include <cstdint>

#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// The messages passed to expect and syntaxError below come from the .def file: an entry turns into
// a constant of this file's unnamed namespace. The macro is undefined right after, so that the
// other grammar file can expand its own list the same way.
#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_declaration_messages.def"
#undef RD_MESSAGE

// These enumerators serve as case labels below, so keywordCodeOf has to yield a compile-time
// constant, and two keywords of one switch must not share a code.
enum : int32_t {
  kEqualsSign = keywordCodeOf("="),
  kEndfunction = keywordCodeOf("endfunction"),
  kEndtask = keywordCodeOf("endtask"),
  kEvent = keywordCodeOf("event"),
  kHash = keywordCodeOf("#"),
  kInout = keywordCodeOf("inout"),
  kInput = keywordCodeOf("input"),
  kInteger = keywordCodeOf("integer"),
  kLarge = keywordCodeOf("large"),
  kMedium = keywordCodeOf("medium"),
  kOutput = keywordCodeOf("output"),
  kParameter = keywordCodeOf("parameter"),
  kReal = keywordCodeOf("real"),
  kReg = keywordCodeOf("reg"),
  kScalared = keywordCodeOf("scalared"),
  kSmall = keywordCodeOf("small"),
  kTime = keywordCodeOf("time"),
  kTrireg = keywordCodeOf("trireg"),
  kVectored = keywordCodeOf("vectored"),
  kRealtime = keywordCodeOf("realtime"),
};

// The values run on from 4501 to 4525, above those of rd_grammar_descriptions.cpp, which end at
// 4051. A name added in the middle renumbers those after it. Several rules share a site:
// kSiteDeclarationComma, for one, serves nets, parameters and assigns alike.
enum : int32_t {
  kSiteTaskKeyword = 4501,
  kSiteTaskSemicolon,
  kSiteTaskEnd,
  kSiteFunctionKeyword,
  kSiteFunctionSemicolon,
  kSiteFunctionEnd,
  kSiteFunctionName,
  kSiteResultType,
  kSiteDeclarationKeyword,
  kSiteDeclarationComma,
  kSiteDeclarationSemicolon,
  kSiteAssignmentEquals,
  kSiteNetType,
  kSiteVectorKeyword,
  kSiteVariableName,
  kSiteMemoryOpen,
  kSiteMemoryColon,
  kSiteMemoryClose,
  kSiteStrengthOpen,
  kSiteStrengthComma,
  kSiteStrengthKeyword,
  kSiteStrengthClose,
  kSiteRangeOpen,
  kSiteRangeColon,
  kSiteRangeClose,
};

// The shape that the declarations of one keyword share: the keyword, an
// optional range, the items separated by commas and the semicolon.
template <typename Item>
void keywordList(CParser& parser, int32_t code, int32_t level, bool ranged, const char* semicolon, Item item) {
  // The keyword is consumed without a test, so a caller must have seen it already;
  // parseTfDeclaration and parseModuleItem do so in their switches.
  parser.openNode(code, level);
  parser.consumeLeaf(level + 1, kSiteDeclarationKeyword);
  // With ranged false a "[" is left for item(), which wants an identifier and refuses it.
  if (ranged && parser.currentToken().code == kOpenBracket) parser.parseRange(level + 1);
  item();
  while (parser.currentToken().code == kComma) {
    parser.consumeLeaf(level + 1, kSiteDeclarationComma);
    item();
  }
  // A token that is neither a comma nor the semicolon ends the loop and is reported here, with the
  // message of the declaration that called.
  parser.expect(level + 1, kSemicolon, semicolon, kSiteDeclarationSemicolon);
}

// The value after the "=" of a parameter, defparam or specparam: a
// min:typ:max triple when a ':' comes before the end of the value.
void assignedValue(CParser& parser, ParseNode* node, int32_t level) {
  // Both forms begin with an expression, so the choice is made by looking ahead before a token is
  // consumed. The alternative goes to the caller's node, not to a new one: "p = 1:2:3" marks the
  // assignment with 2, "p = 1" with 1.
  if (parser.mintypmaxAhead()) {
    parser.setAlternative(2, node);
    parser.parseMintypmaxExpression(level);
  } else {
    parser.setAlternative(1, node);
    parser.parseConstantExpression(level);
  }
}

}  // namespace

// Declarations are optional and come before the body, which is a single statement or a null one. A
// second statement without a surrounding block is therefore reported as a missing "endtask".
void CParser::parseTask(int32_t level) {
  openNode(1026, level);
  consumeLeaf(level + 1, kSiteTaskKeyword);
  openNode(1027, level + 1);
  parseIdentifier(level + 2);
  expect(level + 1, kSemicolon, kTaskSemicolon, kSiteTaskSemicolon);
  while (isMember(kTaskFunctionItemStarts)) parseTfDeclaration(level + 1);
  parseStatementOrNull(level + 1);
  expect(level + 1, kEndtask, kTaskEnd, kSiteTaskEnd);
}

// For "function [7:0] f; input a; f = a; endfunction" the range becomes node 1029, the name node
// 1030, and the input the first declaration. Without an input, parseTfDeclaration meets the body's
// first token and refuses it.
void CParser::parseFunction(int32_t level) {
  openNode(1028, level);
  consumeLeaf(level + 1, kSiteFunctionKeyword);
  // The result type may be left out, and then there is no node 1029. Whatever is not an identifier
  // is passed on, and parseRangeOrType refuses what is neither a range nor a type.
  if (currentToken().code != kIdentifier) parseRangeOrType(level + 1);
  openNode(1030, level + 1);
  expect(level + 2, kIdentifier, kNameOfFunctionName, kSiteFunctionName);
  expect(level + 1, kSemicolon, kFunctionSemicolon, kSiteFunctionSemicolon);
  // A function declares at least one input.
  do
    parseTfDeclaration(level + 1);
  while (isMember(kTaskFunctionItemStarts));
  parseStatementOrNull(level + 1);
  expect(level + 1, kEndfunction, kFunctionEnd, kSiteFunctionEnd);
}

// A range returns early because parseRange consumes its own tokens. The four type keywords differ
// only in the alternative and share the leaf consumed after the switch.
void CParser::parseRangeOrType(int32_t level) {
  ParseNode* node = openNode(1029, level);
  int32_t alternative;
  switch (currentToken().code) {
    case kOpenBracket:
      setAlternative(1, node);
      parseRange(level + 1);
      return;
    case kInteger:
      alternative = 2;
      break;
    case kReal:
      alternative = 3;
      break;
    case kRealtime:
      alternative = 4;
      break;
    case kTime:
      alternative = 5;
      break;
    default:
      // This branch gives alternative no value, so the lines after the switch rely on syntaxError
      // not returning.
      syntaxError("");
  }
  setAlternative(alternative, node);
  consumeLeaf(level + 1, kSiteResultType);
}

// The cases have to cover what kTaskFunctionItemStarts holds, since the loops in parseTask and
// parseFunction enter on that set. The numbers belong to this rule alone: a reg is alternative 5
// here and 6 in parseModuleItem.
void CParser::parseTfDeclaration(int32_t level) {
  ParseNode* node = openNode(1031, level);
  switch (currentToken().code) {
    case kParameter:
      setAlternative(1, node);
      parseParameterDeclaration(level + 1);
      break;
    case kInput:
      setAlternative(2, node);
      parseInputDeclaration(level + 1);
      break;
    case kOutput:
      setAlternative(3, node);
      parseOutputDeclaration(level + 1);
      break;
    case kInout:
      setAlternative(4, node);
      parseInoutDeclaration(level + 1);
      break;
    case kReg:
      setAlternative(5, node);
      parseRegDeclaration(level + 1);
      break;
    case kTime:
      setAlternative(6, node);
      parseTimeDeclaration(level + 1);
      break;
    case kInteger:
      setAlternative(7, node);
      parseIntegerDeclaration(level + 1);
      break;
    // Both keywords share alternative 8; which one was written can be told from the keyword leaf
    // inside the declaration.
    case kReal:
    case kRealtime:
      setAlternative(8, node);
      parseRealDeclaration(level + 1);
      break;
    case kEvent:
      setAlternative(9, node);
      parseEventDeclaration(level + 1);
      break;
    default:
      syntaxError("");
  }
}

// keywordList does not fit here, because the assignments hang under a list node of their own.
// "parameter [3:0] a = 1, b = 2;" gives 1032 the keyword, the range, 1033 and the semicolon, while
// 1033 holds two nodes 1034 and the comma between them.
void CParser::parseParameterDeclaration(int32_t level) {
  openNode(1032, level);
  consumeLeaf(level + 1, kSiteDeclarationKeyword);
  if (currentToken().code == kOpenBracket) parseRange(level + 1);
  openNode(1033, level + 1);
  parseParamAssignment(level + 2);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 2, kSiteDeclarationComma);
    parseParamAssignment(level + 2);
  }
  expect(level + 1, kSemicolon, kParameterDeclarationSemicolon, kSiteDeclarationSemicolon);
}

// The node is kept because its alternative is known only once the "=" has been passed, when
// assignedValue can look at the value.
void CParser::parseParamAssignment(int32_t level) {
  ParseNode* node = openNode(1034, level);
  openNode(1035, level + 1);
  parseIdentifier(level + 2);
  expect(level + 1, kEqualsSign, kParamAssignmentEquals, kSiteAssignmentEquals);
  assignedValue(*this, node, level + 1);
}

// Names and commas lie side by side under the declaration: "input [3:0] a, b;" gives 1036 the
// keyword, the range, a node 1050, the comma, another 1050 and the semicolon. Output and inout
// have the same shape.
void CParser::parseInputDeclaration(int32_t level) {
  keywordList(*this, 1036, level, true, kInputDeclarationSemicolon, [&] { parseNameOfVariable(level + 1); });
}

void CParser::parseOutputDeclaration(int32_t level) {
  keywordList(*this, 1037, level, true, kOutputDeclarationSemicolon, [&] { parseNameOfVariable(level + 1); });
}

void CParser::parseInoutDeclaration(int32_t level) {
  keywordList(*this, 1038, level, true, kInoutDeclarationSemicolon, [&] { parseNameOfVariable(level + 1); });
}

// The parts are optional but their order is fixed: type, strength, range, delay, names. In "wire
// [7:0] #5 a, b;" the strength is skipped, and a delay written before the range would leave the
// "[" to be refused as a name.
void CParser::parseNetDeclaration(int32_t level) {
  ParseNode* node = openNode(1039, level);
  if (currentToken().code == kTrireg) {
    setAlternative(2, node);
    // The trireg keyword becomes a leaf directly under 1039, with no node 1040 around it. Both
    // kinds of strength open with "(", so strengthAhead looks at the word behind it. "(small)" is
    // no drive strength and goes to parseChargeStrength, which also reports an unknown word there.
    consumeLeaf(level + 1, kSiteNetType);
    // A trireg may carry a drive strength as any net does, when it is
    // assigned in its declaration.
    if (strengthAhead())
      parseDriveStrength(level + 1);
    else if (currentToken().code == kOpenParen)
      parseChargeStrength(level + 1);
  } else {
    setAlternative(1, node);
    parseNettype(level + 1);
    // For the other net types a "(" at this place can only open a drive strength, so no look ahead
    // is needed and parseDriveStrength reports a wrong word.
    if (currentToken().code == kOpenParen) parseDriveStrength(level + 1);
  }
  if (isMember(kVectorOptions)) parseExpandrange(level + 1);
  if (currentToken().code == kHash) parseDelay(level + 1);
  parseNetDeclarator(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteDeclarationComma);
    parseNetDeclarator(level + 1);
  }
  expect(level + 1, kSemicolon, kNetDeclarationSemicolon, kSiteDeclarationSemicolon);
}

// No alternative is set: a declarator with a value differs from one without by its further
// children. "wire a = b, c;" gives two nodes 1170, the first with the "=" and an expression, the
// second with the name alone.
void CParser::parseNetDeclarator(int32_t level) {
  openNode(1170, level);
  parseNameOfVariable(level + 1);
  if (currentToken().code == kEqualsSign) {
    consumeLeaf(level + 1, kSiteAssignmentEquals);
    parseExpression(level + 1);
  }
}

void CParser::parseNettype(int32_t level) {
  openNode(1040, level);
  if (!isMember(kNetTypes)) syntaxError("");
  consumeLeaf(level + 1, kSiteNetType);
}

// For a plain range the "[" is only looked at, so that parseRange can consume it. After "scalared"
// or "vectored" the range is required, and parseRange reports a missing "[".
void CParser::parseExpandrange(int32_t level) {
  ParseNode* node = openNode(1041, level);
  int32_t code = currentToken().code;
  if (code == kOpenBracket) {
    setAlternative(1, node);
  } else if (code == kScalared || code == kVectored) {
    setAlternative(code == kScalared ? 2 : 3, node);
    consumeLeaf(level + 1, kSiteVectorKeyword);
  } else {
    syntaxError("");
  }
  parseRange(level + 1);
}

void CParser::parseRegDeclaration(int32_t level) {
  // parseListOfRegisterVariables takes the commas itself, so the loop in keywordList finds none.
  // "reg a, b;" thus puts one node 1051 under 1042, holding both variables and the comma. The
  // time, integer and real declarations work alike.
  keywordList(*this, 1042, level, true, kRegDeclarationSemicolon, [&] { parseListOfRegisterVariables(level + 1); });
}

void CParser::parseTimeDeclaration(int32_t level) {
  keywordList(*this, 1043, level, true, kTimeDeclarationSemicolon, [&] { parseListOfRegisterVariables(level + 1); });
}

void CParser::parseIntegerDeclaration(int32_t level) {
  keywordList(*this, 1044, level, true, kIntegerDeclarationSemicolon,
              [&] { parseListOfRegisterVariables(level + 1); });
}

void CParser::parseRealDeclaration(int32_t level) {
  keywordList(*this, 1045, level, false, kRealDeclarationSemicolon, [&] { parseListOfRegisterVariables(level + 1); });
}

void CParser::parseEventDeclaration(int32_t level) {
  keywordList(*this, 1046, level, false, kEventDeclarationSemicolon, [&] { parseNameOfEvent(level + 1); });
}

// A "(" straight after the keyword is taken as a strength without looking further, since the
// target of an assignment does not begin with one. One strength and one delay serve the whole list
// of assignments.
void CParser::parseContinuousAssign(int32_t level) {
  ParseNode* node = openNode(1047, level);
  setAlternative(1, node);
  consumeLeaf(level + 1, kSiteDeclarationKeyword);
  if (currentToken().code == kOpenParen) parseDriveStrength(level + 1);
  if (currentToken().code == kHash) parseDelay(level + 1);
  parseContinuousAssignment(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteDeclarationComma);
    parseContinuousAssignment(level + 1);
  }
  expect(level + 1, kSemicolon, kContinuousAssignSemicolon, kSiteDeclarationSemicolon);
}

void CParser::parseContinuousAssignment(int32_t level) {
  openNode(1173, level);
  parseLvalue(level + 1);
  expect(level + 1, kEqualsSign, kContinuousAssignmentEquals, kSiteAssignmentEquals);
  parseExpression(level + 1);
}

// The shape is that of parseParameterDeclaration without a range: the commas belong to the list
// node 1178, the semicolon to 1048.
void CParser::parseParameterOverride(int32_t level) {
  openNode(1048, level);
  consumeLeaf(level + 1, kSiteDeclarationKeyword);
  openNode(1178, level + 1);
  parseDefparamAssignment(level + 2);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 2, kSiteDeclarationComma);
    parseDefparamAssignment(level + 2);
  }
  expect(level + 1, kSemicolon, kParameterOverrideSemicolon, kSiteDeclarationSemicolon);
}

void CParser::parseDefparamAssignment(int32_t level) {
  ParseNode* node = openNode(1179, level);
  openNode(1180, level + 1);
  // The target is read as an expression, where a parameter declaration takes one identifier, so
  // that a path such as "top.u1.W" can stand here. The expression has to end at the "=".
  parseExpression(level + 2);
  expect(level + 1, kEqualsSign, kDefparamAssignmentEquals, kSiteAssignmentEquals);
  assignedValue(*this, node, level + 1);
}

void CParser::parseNameOfVariable(int32_t level) {
  openNode(1050, level);
  expect(level + 1, kIdentifier, kNameOfVariableName, kSiteVariableName);
}

void CParser::parseListOfRegisterVariables(int32_t level) {
  openNode(1051, level);
  parseRegisterVariable(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteDeclarationComma);
    parseRegisterVariable(level + 1);
  }
}

// The token after the name decides: "reg [7:0] a, m [0:255];" makes a alternative 1 and m
// alternative 2. The "[7:0]" is gone by then, consumed by keywordList. The name itself has not
// been tested yet; expect does that in both branches.
void CParser::parseRegisterVariable(int32_t level) {
  ParseNode* node = openNode(1052, level);
  if (peekCode() != kOpenBracket) {
    setAlternative(1, node);
    openNode(1053, level + 1);
    expect(level + 2, kIdentifier, kNameOfRegisterName, kSiteVariableName);
    return;
  }
  setAlternative(2, node);
  openNode(1054, level + 1);
  expect(level + 2, kIdentifier, kNameOfMemoryName, kSiteVariableName);
  // The peek has already seen this "[", so it is consumed without a test. The bounds hang directly
  // under 1052, not under a range node 1060.
  consumeLeaf(level + 1, kSiteMemoryOpen);
  parseConstantExpression(level + 1);
  expect(level + 1, kColon, kRegisterVariableColon, kSiteMemoryColon);
  parseConstantExpression(level + 1);
  expect(level + 1, kCloseBracket, kRegisterVariableBracketClose, kSiteMemoryClose);
}

void CParser::parseNameOfEvent(int32_t level) {
  openNode(1055, level);
  expect(level + 1, kIdentifier, kNameOfEventName, kSiteVariableName);
}

// The size is recorded as the alternative, 1 to 3, and its keyword is consumed once after the
// switch. An unknown word is refused before it is consumed.
void CParser::parseChargeStrength(int32_t level) {
  ParseNode* node = openNode(1056, level);
  expect(level + 1, kOpenParen, "", kSiteStrengthOpen);
  switch (currentToken().code) {
    case kSmall:
      setAlternative(1, node);
      break;
    case kMedium:
      setAlternative(2, node);
      break;
    case kLarge:
      setAlternative(3, node);
      break;
    default:
      syntaxError(kChargeStrengthSize);
  }
  consumeLeaf(level + 1, kSiteStrengthKeyword);
  expect(level + 1, kCloseParen, kChargeStrengthClose, kSiteStrengthClose);
}

// The alternative records which side was written first: 1 for a word of kStrength0, 2 for one of
// kStrength1. Whoever reads the tree needs it to tell which child is which.
void CParser::parseDriveStrength(int32_t level) {
  ParseNode* node = openNode(1057, level);
  expect(level + 1, kOpenParen, "", kSiteStrengthOpen);
  // A pull gate names one strength only: the second is optional.
  if (isMember(kStrength0)) {
    setAlternative(1, node);
    parseStrength0(level + 1);
    // Whatever is not the closing parenthesis must be a comma, so a missing ")" after a single
    // strength is reported as a missing comma. Behind the comma the other side is required: two
    // words of the same side are refused.
    if (currentToken().code != kCloseParen) {
      expect(level + 1, kComma, kDriveStrengthComma, kSiteStrengthComma);
      parseStrength1(level + 1);
    }
  } else if (isMember(kStrength1)) {
    setAlternative(2, node);
    parseStrength1(level + 1);
    if (currentToken().code != kCloseParen) {
      expect(level + 1, kComma, kDriveStrengthComma, kSiteStrengthComma);
      parseStrength0(level + 1);
    }
  } else {
    syntaxError(kDriveStrengthStrength);
  }
  expect(level + 1, kCloseParen, kDriveStrengthClose, kSiteStrengthClose);
}

// The test matters for the call behind the comma in parseDriveStrength, where the word has not
// been looked at. The same holds for parseStrength1.
void CParser::parseStrength0(int32_t level) {
  openNode(1058, level);
  if (!isMember(kStrength0)) syntaxError("");
  consumeLeaf(level + 1, kSiteStrengthKeyword);
}

void CParser::parseStrength1(int32_t level) {
  openNode(1059, level);
  if (!isMember(kStrength1)) syntaxError("");
  consumeLeaf(level + 1, kSiteStrengthKeyword);
}

// Both bounds are required, so "[7:0]" passes and "[7]" is refused at the "]" for want of a colon.
// Most callers have seen the "[" before they call; after "scalared" or "vectored" it is tested
// here for the first time.
void CParser::parseRange(int32_t level) {
  openNode(1060, level);
  expect(level + 1, kOpenBracket, kRangeBracketOpen, kSiteRangeOpen);
  parseConstantExpression(level + 1);
  expect(level + 1, kColon, kRangeColon, kSiteRangeColon);
  parseConstantExpression(level + 1);
  expect(level + 1, kCloseBracket, kRangeBracketClose, kSiteRangeClose);
}
