// The recursive-descent grammar from the source text down to module items
// and the three kinds of instantiation, with the recovery between
// descriptions.
#include <cstdint>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"

using namespace lumbra::rd;

namespace {

// The messages of this file's rules, expanded from a list of their own into constants local to
// this file.
#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_description_messages.def"
#undef RD_MESSAGE

// Token codes the rules test that the reader's own list does not name.
enum : int32_t {
  kAlways = keywordCodeOf("always"),
  kAssign = keywordCodeOf("assign"),
  kDefparam = keywordCodeOf("defparam"),
  kDot = keywordCodeOf("."),
  kEvent = keywordCodeOf("event"),
  kFunction = keywordCodeOf("function"),
  kHash = keywordCodeOf("#"),
  kInitial = keywordCodeOf("initial"),
  kInout = keywordCodeOf("inout"),
  kInput = keywordCodeOf("input"),
  kInteger = keywordCodeOf("integer"),
  kMacromodule = keywordCodeOf("macromodule"),
  kModule = keywordCodeOf("module"),
  kOutput = keywordCodeOf("output"),
  kParameter = keywordCodeOf("parameter"),
  kPrimitive = keywordCodeOf("primitive"),
  kReal = keywordCodeOf("real"),
  kReg = keywordCodeOf("reg"),
  kSpecify = keywordCodeOf("specify"),
  kTask = keywordCodeOf("task"),
  kTime = keywordCodeOf("time"),
  kRealtime = keywordCodeOf("realtime"),
};

// Sites of the level check, one per place a leaf is consumed.
enum : int32_t {
  // The values run from 4001 to 4051 and must stay below 4501, where the sites of the declaration
  // rules begin. A name inserted in the middle renumbers those after it.
  kSiteRecovery = 4001,
  kSiteModuleKeyword,
  kSiteModuleSemicolon,
  kSiteModuleEnd,
  kSiteModuleName,
  kSitePortsOpen,
  kSitePortsComma,
  kSitePortsClose,
  kSitePortDot,
  kSitePortOpen,
  kSitePortClose,
  kSitePortBraceOpen,
  kSitePortBraceComma,
  kSitePortBraceClose,
  kSitePortBracketOpen,
  kSitePortColon,
  kSitePortBracketClose,
  kSitePortName,
  kSiteProcessKeyword,
  kSiteGateType,
  kSiteGateComma,
  kSiteGateSemicolon,
  kSiteGateInstanceName,
  kSiteGateOpen,
  kSiteGateTerminalComma,
  kSiteGateClose,
  kSiteDelayHash,
  kSiteDelayOpen,
  kSiteDelayComma,
  kSiteDelayClose,
  kSiteUdpName,
  kSiteUdpComma,
  kSiteUdpSemicolon,
  kSiteUdpInstanceName,
  kSiteUdpOpen,
  kSiteUdpTerminalComma,
  kSiteUdpClose,
  kSiteModuleInstantiationComma,
  kSiteModuleInstantiationSemicolon,
  kSiteParametersHash,
  kSiteParametersOpen,
  kSiteParametersComma,
  kSiteParametersClose,
  kSiteInstanceName,
  kSiteInstanceOpen,
  kSiteInstanceClose,
  kSiteConnectionComma,
  kSiteNamedDot,
  kSiteNamedName,
  kSiteNamedOpen,
  kSiteNamedClose,
};

}  // namespace

// The first token has to be read before parseSourceText starts, since its loop tests the current
// token at once.
void CParser::parseAll(const std::vector<std::string>& files) {
  startInput(files);
  advance();
  setStackBase();
  parseSourceText(1);
}

void CParser::parseFiles(const std::vector<std::string>& files) {
  // Each description parsed is built by the walker, unless a test looks at
  // the trees instead.
  lumbra::rd::Walker walker(*this);
  // A callback set beforehand stays in place and receives the trees; the walker is then
  // constructed but not called.
  bool walking = !descriptionParsed;
  if (walking) descriptionParsed = [&walker](ParseNode* node) { walker.buildDescription(node); };
  runGuarded([&] { parseAll(files); });
  // The lambda refers to the local walker, so it must not outlive this call. A callback that the
  // caller had set is not cleared.
  if (walking) descriptionParsed = nullptr;
}

// One description at a time is parsed, handed to descriptionParsed and dropped. An error inside
// one ends up in the catch below, and the loop goes on with the next, so one run can report errors
// in several descriptions.
void CParser::parseSourceText(int32_t level) {
  ParseNode* top = openNode(1000, level);
  while (currentToken().code != kEndOfFile) {
    ParseNode* parsed = nullptr;
    RingMark start = mark();
    try {
      // When the rule throws, parsed stays null, and the half-built tree is not handed on.
      parsed = parseDescription(level + 1);
    } catch (const Bummer&) {
      // A description refused at its first token gives that token up, so
      // that recovery always moves on.
      if (currentToken().sequence == start.sequence) consumeLeaf(level + 1, kSiteRecovery);
      // In "foo bar; module m;" the token foo is refused and given up above, then "bar" and ";"
      // are skipped here. If the error comes at a token that itself starts a description, as the
      // second keyword in "module m module n;", nothing is skipped and that module is parsed next.
      while (!isMember(kDescriptionStarts) && currentToken().code != kEndOfFile)
        consumeLeaf(level + 1, kSiteRecovery);
    }
    // The callback has to finish with the tree before it returns, because the nodes are reused
    // from here on.
    if (parsed && descriptionParsed) descriptionParsed(parsed);
    stepPastDescription();
    // The next description, good or broken, reuses this one's nodes.
    top->firstChild = nullptr;
    // The two cursors go back together with firstChild; left alone they would still point into the
    // tree just dropped, and the next description would be hung there.
    nodeCursor = top;
    insertionNode = top;
  }
}

// The node is returned only for a description parsed to its end, as an error leaves by exception.
// A wrong first token is refused with nothing consumed, which is the case where parseSourceText
// gives that token up itself.
ParseNode* CParser::parseDescription(int32_t level) {
  descriptionCommentLog = commentLog();
  ParseNode* node = openNode(1001, level);
  int32_t code = currentToken().code;
  if (code == kModule || code == kMacromodule) {
    setAlternative(1, node);
    parseModule(level + 1);
  } else if (code == kPrimitive) {
    setAlternative(2, node);
    parseUdp(level + 1);
  } else {
    syntaxError("");
  }
  return node;
}

// The port list may be missing altogether, as in "module m;". The loop over the items stops at the
// first token that starts none, so a stray token inside the body is reported as a missing end of
// the module.
void CParser::parseModule(int32_t level) {
  openNode(1002, level);
  consumeLeaf(level + 1, kSiteModuleKeyword);
  parseNameOfModule(level + 1);
  if (currentToken().code == kOpenParen) parseListOfPorts(level + 1);
  expect(level + 1, kSemicolon, kModuleSemicolon, kSiteModuleSemicolon);
  while (isMember(kModuleItemStarts)) parseModuleItem(level + 1);
  // The closing keyword goes through expectLast, not expect. parseSourceText calls
  // stepPastDescription later, after the callback has had the tree.
  expectLast(level + 1, kEndModule, kModuleEnd, kSiteModuleEnd);
}

// Definitions and instantiations both use this rule, so its message has to suit both.
void CParser::parseNameOfModule(int32_t level) {
  openNode(1003, level);
  expect(level + 1, kIdentifier, kNameOfModuleName, kSiteModuleName);
}

// An empty position leaves no node, only its comma. "(a, , b)" gives two nodes 1005 and two
// commas, so the place of a port follows from counting commas, not nodes. "()" gives neither.
void CParser::parseListOfPorts(int32_t level) {
  openNode(1004, level);
  consumeLeaf(level + 1, kSitePortsOpen);
  if (currentToken().code != kCloseParen) {
    // A position between two commas (or a comma and a parenthesis) is empty.
    auto position = [&] {
      int32_t code = currentToken().code;
      if (code != kComma && code != kCloseParen) parsePort(level + 1);
    };
    position();
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSitePortsComma);
      position();
    }
  }
  expect(level + 1, kCloseParen, kListOfPortsClose, kSitePortsClose);
}

// Alternative 1 is a bare expression, alternative 2 the form ".name(expression)". In ".a()" the
// expression is absent and the node has no child 1006.
void CParser::parsePort(int32_t level) {
  ParseNode* node = openNode(1005, level);
  if (currentToken().code != kDot) {
    setAlternative(1, node);
    parsePortExpression(level + 1);
    return;
  }
  setAlternative(2, node);
  consumeLeaf(level + 1, kSitePortDot);
  parseNameOfPort(level + 1);
  expect(level + 1, kOpenParen, kPortOpen, kSitePortOpen);
  if (currentToken().code != kCloseParen) parsePortExpression(level + 1);
  expect(level + 1, kCloseParen, kPortClose, kSitePortClose);
}

// Braces hold plain references separated by commas, as in "{a, b[3:0]}". They do not nest, and
// unlike the port list they allow no empty position.
void CParser::parsePortExpression(int32_t level) {
  ParseNode* node = openNode(1006, level);
  if (currentToken().code != kOpenBrace) {
    setAlternative(1, node);
    parsePortReference(level + 1);
    return;
  }
  setAlternative(2, node);
  consumeLeaf(level + 1, kSitePortBraceOpen);
  parsePortReference(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSitePortBraceComma);
    parsePortReference(level + 1);
  }
  expect(level + 1, kCloseBrace, kPortExpressionBraceClose, kSitePortBraceClose);
}

// The form is known only after the first index has been read: "a" is alternative 1, "a[3]" is 2
// and "a[7:0]" is 3.
void CParser::parsePortReference(int32_t level) {
  ParseNode* node = openNode(1007, level);
  openNode(1149, level + 1);
  parseIdentifier(level + 2);
  if (currentToken().code != kOpenBracket) {
    setAlternative(1, node);
    return;
  }
  consumeLeaf(level + 1, kSitePortBracketOpen);
  parseConstantExpression(level + 1);
  if (currentToken().code == kCloseBracket) {
    setAlternative(2, node);
  } else {
    // What is not a "]" is taken for the start of a second bound, so a missing "]" after a single
    // index is reported as a missing colon.
    setAlternative(3, node);
    expect(level + 1, kColon, kPortReferenceColon, kSitePortColon);
    parseConstantExpression(level + 1);
  }
  expect(level + 1, kCloseBracket, kPortReferenceBracketClose, kSitePortBracketClose);
}

void CParser::parseNameOfPort(int32_t level) {
  openNode(1008, level);
  expect(level + 1, kIdentifier, kNameOfPortName, kSitePortName);
}

// The alternative tells which rule was taken. The cases and the sets tested before the switch must
// together cover kModuleItemStarts, on which the loop in parseModule enters; a start without a
// case ends in the default.
void CParser::parseModuleItem(int32_t level) {
  ParseNode* node = openNode(1009, level);
  int32_t code = currentToken().code;
  if (code == kIdentifier) {
    // A module instantiation names every instance; what fails as one is
    // read as a UDP instantiation, which reports its own errors.
    if (trial([&] { parseModuleInstantiation(level + 1); })) {
      // The trial has only answered whether the text fits, so the rule runs again from the same
      // token to build the tree. "foo u1(a);" comes here even if foo is a UDP, since the grammar
      // cannot tell the two apart.
      setAlternative(13, node);
      parseModuleInstantiation(level + 1);
    } else {
      // "foo (a, b);" comes here for want of an instance name, and "foo #5 u1(a);" because
      // parameter values need a parenthesis. A faulty module instantiation lands here too, so its
      // message comes from the UDP rules.
      setAlternative(12, node);
      parseUdpInstantiation(level + 1);
    }
    return;
  }
  // Net and gate types are tested as sets, ahead of the switch, because many keywords lead to one
  // rule. The keyword is not consumed here; the rule called needs it.
  if (tokenSet(kNetTypes).contains(code)) {
    setAlternative(5, node);
    parseNetDeclaration(level + 1);
    return;
  }
  if (tokenSet(kGateTypes).contains(code)) {
    setAlternative(11, node);
    parseGateDeclaration(level + 1);
    return;
  }
  switch (code) {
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
      setAlternative(6, node);
      parseRegDeclaration(level + 1);
      break;
    case kTime:
      setAlternative(7, node);
      parseTimeDeclaration(level + 1);
      break;
    case kInteger:
      setAlternative(8, node);
      parseIntegerDeclaration(level + 1);
      break;
    case kReal:
    case kRealtime:
      setAlternative(9, node);
      parseRealDeclaration(level + 1);
      break;
    case kEvent:
      setAlternative(10, node);
      parseEventDeclaration(level + 1);
      break;
    case kDefparam:
      setAlternative(14, node);
      parseParameterOverride(level + 1);
      break;
    case kAssign:
      setAlternative(15, node);
      parseContinuousAssign(level + 1);
      break;
    case kSpecify:
      setAlternative(16, node);
      parseSpecifyBlock(level + 1);
      break;
    case kInitial:
      setAlternative(17, node);
      parseInitialStatement(level + 1);
      break;
    case kAlways:
      setAlternative(18, node);
      parseAlwaysStatement(level + 1);
      break;
    case kTask:
      setAlternative(19, node);
      parseTask(level + 1);
      break;
    case kFunction:
      setAlternative(20, node);
      parseFunction(level + 1);
      break;
    default:
      syntaxError("");
  }
}

// The body is one statement. The rule differs from parseAlwaysStatement only in the node code, and
// the two share a site.
void CParser::parseInitialStatement(int32_t level) {
  openNode(1078, level);
  consumeLeaf(level + 1, kSiteProcessKeyword);
  parseStatement(level + 1);
}

void CParser::parseAlwaysStatement(int32_t level) {
  openNode(1079, level);
  consumeLeaf(level + 1, kSiteProcessKeyword);
  parseStatement(level + 1);
}

// A "(" may open a strength or a list of terminals, and the token behind it decides. Nothing is
// consumed. A word of either side counts, since a strength may be written in both orders.
bool CParser::strengthAhead() {
  if (currentToken().code != kOpenParen) return false;
  int32_t next = peekCode();
  return tokenSet(kStrength0).contains(next) || tokenSet(kStrength1).contains(next);
}

// The gate keyword is consumed untested, as parseModuleItem has matched it against kGateTypes. It
// gets its own node 1063, while strength, delay and instances hang under 1062.
void CParser::parseGateDeclaration(int32_t level) {
  openNode(1062, level);
  openNode(1063, level + 1);
  consumeLeaf(level + 2, kSiteGateType);
  // An instance name is optional, so in "and (o, a, b);" the parenthesis already belongs to the
  // first instance. Testing for "(" alone would take its terminals for a strength.
  if (strengthAhead()) parseDriveStrength(level + 1);
  if (currentToken().code == kHash) parseDelay(level + 1);
  parseGateInstance(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteGateComma);
    parseGateInstance(level + 1);
  }
  expect(level + 1, kSemicolon, kGateDeclarationSemicolon, kSiteGateSemicolon);
}

// A terminal has its own node 1172, and the commas lie beside these nodes. At least one terminal
// is required and none may be empty, unlike in parseUdpInstance.
void CParser::parseGateInstance(int32_t level) {
  openNode(1065, level);
  if (currentToken().code == kIdentifier) {
    openNode(1066, level + 1);
    consumeLeaf(level + 2, kSiteGateInstanceName);
  }
  expect(level + 1, kOpenParen, kGateInstanceOpen, kSiteGateOpen);
  openNode(1172, level + 1);
  parseExpression(level + 2);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteGateTerminalComma);
    openNode(1172, level + 1);
    parseExpression(level + 2);
  }
  expect(level + 1, kCloseParen, kGateInstanceClose, kSiteGateClose);
}

// A delay without parentheses is one number or one identifier, as in "#5" or "#d"; anything longer
// needs the parentheses of alternative 3.
void CParser::parseDelay(int32_t level) {
  ParseNode* node = openNode(1064, level);
  consumeLeaf(level + 1, kSiteDelayHash);
  if (isMember(kNumberStarts)) {
    setAlternative(1, node);
    parseNumber(level + 1);
  } else if (currentToken().code == kIdentifier) {
    setAlternative(2, node);
    parseIdentifier(level + 1);
  } else if (currentToken().code == kOpenParen) {
    setAlternative(3, node);
    consumeLeaf(level + 1, kSiteDelayOpen);
    parseMintypmaxExpression(level + 1);
    // The loop takes at most two values after the first, so three in all. In "#(1,2,3,4)" it stops
    // before the third comma, which is then reported as a missing ")".
    for (int32_t more = 0; more < 2 && currentToken().code == kComma; ++more) {
      consumeLeaf(level + 1, kSiteDelayComma);
      parseMintypmaxExpression(level + 1);
    }
    expect(level + 1, kCloseParen, kDelayClose, kSiteDelayClose);
  } else {
    syntaxError(kDelayForm);
  }
}

// Strength and delay may both be absent, and so may the name of an instance. In "foo (a, b);"
// strengthAhead therefore has to look past the "(" before parseDriveStrength may have it.
void CParser::parseUdpInstantiation(int32_t level) {
  openNode(1067, level);
  if (currentToken().code != kIdentifier) syntaxError("");
  parseNameOfUdp(level + 1);
  if (strengthAhead()) parseDriveStrength(level + 1);
  if (currentToken().code == kHash) parseDelay(level + 1);
  parseUdpInstance(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteUdpComma);
    parseUdpInstance(level + 1);
  }
  expect(level + 1, kSemicolon, kUdpInstantiationSemicolon, kSiteUdpSemicolon);
}

void CParser::parseNameOfUdp(int32_t level) {
  openNode(1011, level);
  expect(level + 1, kIdentifier, kNameOfUdpName, kSiteUdpName);
}

void CParser::parseUdpInstance(int32_t level) {
  openNode(1068, level);
  if (currentToken().code == kIdentifier) {
    openNode(1069, level + 1);
    consumeLeaf(level + 2, kSiteUdpInstanceName);
  }
  expect(level + 1, kOpenParen, kUdpInstanceOpen, kSiteUdpOpen);
  if (currentToken().code != kCloseParen) {
    // An empty position is allowed and leaves no node 1070: "(q, , b)" gives two of them and two
    // commas. The position of a terminal has to be counted by the commas.
    auto position = [&] {
      int32_t code = currentToken().code;
      if (code == kComma || code == kCloseParen) return;
      ParseNode* terminal = openNode(1070, level + 1);
      setAlternative(1, terminal);
      parseExpression(level + 2);
    };
    position();
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteUdpTerminalComma);
      position();
    }
  }
  expect(level + 1, kCloseParen, kUdpInstanceClose, kSiteUdpClose);
}

// parseModuleItem runs this rule inside a trial first, so a refusal here is no final error: it
// sends the same text to parseUdpInstantiation.
void CParser::parseModuleInstantiation(int32_t level) {
  openNode(1071, level);
  if (currentToken().code != kIdentifier) syntaxError("");
  parseNameOfModule(level + 1);
  // A "#" here means parameter values in parentheses. "#(5)" is therefore read as such, not as a
  // delay, while "#5" fails the rule.
  if (currentToken().code == kHash) parseParameterValueAssignment(level + 1);
  parseModuleInstance(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteModuleInstantiationComma);
    parseModuleInstance(level + 1);
  }
  expect(level + 1, kSemicolon, kModuleInstantiationSemicolon, kSiteModuleInstantiationSemicolon);
}

// The values hang directly under 1072 with the commas between them. The list needs at least one
// value and has no empty positions.
void CParser::parseParameterValueAssignment(int32_t level) {
  openNode(1072, level);
  consumeLeaf(level + 1, kSiteParametersHash);
  expect(level + 1, kOpenParen, kParameterValueAssignmentOpen, kSiteParametersOpen);
  parseExpression(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteParametersComma);
    parseExpression(level + 1);
  }
  expect(level + 1, kCloseParen, kParameterValueAssignmentClose, kSiteParametersClose);
}

void CParser::parseModuleInstance(int32_t level) {
  openNode(1073, level);
  // The required name is what keeps an unnamed UDP instance out of this rule. With the test
  // relaxed, "foo (a, b);" would no longer fall through to the UDP reading.
  if (currentToken().code != kIdentifier) syntaxError("");
  openNode(1074, level + 1);
  consumeLeaf(level + 2, kSiteInstanceName);
  expect(level + 1, kOpenParen, kModuleInstanceOpen, kSiteInstanceOpen);
  // An instance with "()" gets no node 1075 at all, which differs from a list whose positions are
  // empty, such as "(,)".
  if (currentToken().code != kCloseParen) parseListOfModuleConnections(level + 1);
  expect(level + 1, kCloseParen, kModuleInstanceClose, kSiteInstanceClose);
}

void CParser::parseListOfModuleConnections(int32_t level) {
  ParseNode* node = openNode(1075, level);
  // The first token settles the form for the whole list. After a "." the later entries must be
  // named too, so "(.a(x), b)" is refused at b.
  if (currentToken().code == kDot) {
    setAlternative(2, node);
    parseNamedPortConnection(level + 1);
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteConnectionComma);
      parseNamedPortConnection(level + 1);
    }
    return;
  }
  setAlternative(1, node);
  // Positions may be empty here, but not among named connections. In "(a, , c)" the second
  // position leaves just its comma, and c is still the third because the commas are kept in the
  // tree.
  auto position = [&] {
    int32_t code = currentToken().code;
    if (code == kComma || code == kCloseParen) return;
    openNode(1076, level + 1);
    parseExpression(level + 2);
  };
  position();
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteConnectionComma);
    position();
  }
}

void CParser::parseNamedPortConnection(int32_t level) {
  openNode(1077, level);
  expect(level + 1, kDot, kNamedPortConnectionDot, kSiteNamedDot);
  expect(level + 1, kIdentifier, kNamedPortConnectionIdentifier, kSiteNamedName);
  expect(level + 1, kOpenParen, kNamedPortConnectionOpen, kSiteNamedOpen);
  // In ".a()" the port is named but has nothing connected: the node then holds its four leaves and
  // no expression.
  if (currentToken().code != kCloseParen) parseExpression(level + 1);
  expect(level + 1, kCloseParen, kNamedPortConnectionClose, kSiteNamedClose);
}
