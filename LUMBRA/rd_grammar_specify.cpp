// The recursive-descent grammar of specify blocks: specparams, the four
// kinds of module path and the system timing checks.
#include <cstdint>

#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// Parses a specify block by recursive descent into the same parse tree that the expression grammar
// builds. parseSpecifyBlock reads items until the closing keyword, and parseSpecifyItem picks the
// rule for each by its first token, a bounded look-ahead or a trial parse. A rule opens its node
// at the level it is given and puts children and leaves one level deeper. The rules share the
// parser's current token, so a look-ahead that succeeds must go back to its mark before parsing
// resumes. Delays, conditions and names are handed to the expression rules.
#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_specify_messages.def"
#undef RD_MESSAGE

// Token codes the rules test that the reader's own list does not name.
enum : int32_t {
  // These initialise enumerators, so keywordCodeOf has to give its result at compile time.
  kAnd3 = keywordCodeOf("&&&"),  // &&&
  kEndspecify = keywordCodeOf("endspecify"),
  kEquals = keywordCodeOf("="),
  kCaseEquality = keywordCodeOf("==="),
  kCaseInequality = keywordCodeOf("!=="),
  kEquality = keywordCodeOf("=="),
  kIf = keywordCodeOf("if"),
  kInequality = keywordCodeOf("!="),
  kNegedge = keywordCodeOf("negedge"),
  kPosedge = keywordCodeOf("posedge"),
  kSpecify = keywordCodeOf("specify"),
  kSpecparam = keywordCodeOf("specparam"),
  kTilde = keywordCodeOf("~"),
};

// Sites of the level check, one per place a leaf is consumed.
enum : int32_t {
  // Values count up from 6001, well apart from the expression grammar's, which start at 2001.
  // Inserting a site in the middle renumbers the ones after it. Some are shared: kSiteConnection
  // serves the three connection rules, and kSiteTerminalName both input and output names.
  kSiteSpecify = 6001,
  kSiteEndspecify,
  kSiteSpecparam,
  kSiteSpecparamComma,
  kSiteSpecparamSemicolon,
  kSiteSpecparamEquals,
  kSitePathEquals,
  kSitePathSemicolon,
  kSiteDescriptionOpen,
  kSiteDescriptionClose,
  kSitePathInputComma,
  kSitePathOutputComma,
  kSiteTerminalOpen,
  kSiteTerminalColon,
  kSiteTerminalClose,
  kSiteTerminalName,
  kSiteConnection,
  kSiteDelayOpen,
  kSiteDelayComma,
  kSiteDelayClose,
  kSiteLevelIf,
  kSiteLevelOpen,
  kSiteLevelClose,
  kSiteLevelEquals,
  kSiteLevelSemicolon,
  kSitePolarity,
  kSiteEdgeIf,
  kSiteEdgeOpen,
  kSiteEdgeClose,
  kSiteEdgeEquals,
  kSiteEdgeSemicolon,
  kSiteEdgeIdentifier,
  kSiteSdpdIf,
  kSiteSdpdEquals,
  kSiteSdpdSemicolon,
  kSiteSdpdOpen,
  kSiteSdpdClose,
  kSiteCheckKeyword,
  kSiteCheckOpen,
  kSiteCheckComma,
  kSiteCheckClose,
  kSiteCheckSemicolon,
  kSiteEventCondition,
  kSiteEventControl,
  kSiteEdgelistOpen,
  kSiteEdgelistComma,
  kSiteEdgelistClose,
  kSiteEdgepair,
  kSiteConditionOpen,
  kSiteConditionClose,
  kSiteConditionOperator,
  kSiteScalarOpen,
  kSiteScalarClose,
  kSiteSpecparamListOpen,
  kSiteSpecparamListComma,
  kSiteSpecparamListClose,
};

// The arguments of a timing check, by the rule that parses each.
enum TimingArgument : int32_t {
  // Must stay first, with the value zero: slots a table row leaves out of its argument list are
  // zero-initialised and so end the list by themselves.
  kNoArgument,
  kEvent,
  kControlledEvent,
  kLimit,
  kNotifier,
  kConstantExpression,
  kExpression,
};

// One row of the timing check table. Six slots hold at most five arguments, because
// parseSystemTimingCheck walks the list until it meets kNoArgument and has no other bound.
struct TimingCheckForm {
  const char* keyword;
  // Compared with the current token to find the row.
  int32_t code;
  int32_t alternative;
  // How many leading arguments must be present; those after it may be left out from the end only.
  int32_t required;
  // In order, ended by kNoArgument.
  TimingArgument arguments[6];
};

// The variable part of an entry becomes the nested braces of the arguments array, so an entry
// simply lists its argument kinds last.
#define RD_TIMING_CHECK(keyword, code, alternative, required, ...) {keyword, code, alternative, required, {__VA_ARGS__}},
const TimingCheckForm kTimingCheckForms[] = {
#include "LUMBRA/rd_timing_checks.def"
};
#undef RD_TIMING_CHECK

// The look-aheads keep one count for all three kinds of bracket. They do not check that an opener
// and its closer match in kind; that is left to the rules that consume the tokens.
bool isOpening(int32_t code) { return code == kOpenParen || code == kOpenBracket || code == kOpenBrace; }
bool isClosing(int32_t code) { return code == kCloseParen || code == kCloseBracket || code == kCloseBrace; }

// Nothing inside a specify item's brackets ends a statement, so a look-ahead
// that meets one of these has left the item and stops, whatever the
// nesting; it never runs on through the rest of the file.
bool leavesItem(int32_t code) { return code == kSemicolon || code == kEndspecify || code == kEndOfFile; }

// The path look-ahead of a specify item: whether a colon connection stands
// at nesting 2, as in (clk => (q : d)). A colon inside a bit or part select
// is no connection, so (a[1:0] => b) stays a plain path.
bool colonConnectionAhead(CParser& parser) {
  // The scan starts at the item's first token, so it also crosses a leading `if (...)`, which
  // brings the nesting back to 0 before the path begins.
  RingMark start = parser.mark();
  int32_t nesting = 0, selects = 0;
  bool colon = false;
  for (;;) {
    int32_t code = parser.currentToken().code;
    if (leavesItem(code)) break;
    if (isOpening(code)) {
      ++nesting;
      // A select's bracket raises the nesting as well, so in (a[1:0] => b) the colon stands at
      // nesting 2 too. Only this second count tells it from the colon of (q : d).
      if (code == kOpenBracket) ++selects;
    } else if (isClosing(code)) {
      if (code == kCloseBracket && selects > 0) --selects;
      // A closer without an opener inside the item ends the scan.
      if (--nesting < 0) break;
    } else if (nesting == 0 && code == kEquals) {
      // The delay starts here and must not be searched: in `= ((1:2:3), (4:5:6))` the colons stand
      // at nesting 2 and would pass for a connection.
      break;
    } else if (nesting == 2 && selects == 0 && parser.tokenSet(kColonConnections).contains(code)) {
      colon = true;
    }
    parser.advance();
  }
  // The chosen rule parses the item again from its first token.
  parser.restore(start);
  return colon;
}

// The connection look-ahead inside a path's parentheses: 1 for a parallel
// connection at nesting 0, 2 for a full one. A path without either is a
// syntax error at the token that ended the search.
int32_t connectionAhead(CParser& parser) {
  // The path's opening parenthesis must have been consumed already, so nesting 0 means directly
  // inside it.
  RingMark start = parser.mark();
  int32_t nesting = 0;
  for (;;) {
    int32_t code = parser.currentToken().code;
    // The search cannot go on past this point: syntaxError must not return, here or at the closing
    // bracket below.
    if (leavesItem(code)) parser.syntaxError("");
    if (isOpening(code)) {
      ++nesting;
    } else if (isClosing(code)) {
      // The path's own closing parenthesis takes the count to -1, which means that no connection
      // was found inside it.
      if (--nesting < 0) parser.syntaxError("");
    } else if (nesting == 0 && parser.tokenSet(kParallelConnections).contains(code)) {
      // Both successful exits rewind, since the inputs in front of the connection are still to be
      // parsed.
      parser.restore(start);
      return 1;
    } else if (nesting == 0 && parser.tokenSet(kFullConnections).contains(code)) {
      parser.restore(start);
      return 2;
    }
    parser.advance();
  }
}

// Standing on '[': whether a ':' comes at bracket depth 1 before the
// matching ']' (the first one decides).
bool rangeAhead(CParser& parser) {
  // Only square brackets count here. [3:0] gives true at its colon; in [m[1:0]] the colon stands
  // at depth 2 and is passed over, so the result is false.
  RingMark start = parser.mark();
  int32_t depth = 0;
  bool colon = false;
  for (;;) {
    int32_t code = parser.currentToken().code;
    if (code == kEndOfFile) break;
    if (code == kOpenBracket) {
      ++depth;
    } else if (code == kCloseBracket) {
      if (--depth <= 0) break;
    } else if (depth == 1 && code == kColon) {
      colon = true;
      break;
    }
    parser.advance();
  }
  parser.restore(start);
  return colon;
}

// Both terminal descriptors: a name, then a bit or part select.
void terminalDescriptor(CParser& parser, int32_t ruleCode, int32_t level, void (CParser::*name)(int32_t),
                        const char* colonMessage, const char* closeMessage) {
  // The alternative records the shape: 1 for a bare name, 2 for a bit select, 3 for a part select.
  // The member pointer supplies the name rule, so that input and output names get nodes of their
  // own kind.
  ParseNode* node = parser.openNode(ruleCode, level);
  if (parser.currentToken().code != kIdentifier) parser.syntaxError("");
  (parser.*name)(level + 1);
  if (parser.currentToken().code != kOpenBracket) {
    parser.setAlternative(1, node);
    return;
  }
  // Must run before the bracket is consumed, because the look-ahead counts depth from that
  // bracket.
  bool range = rangeAhead(parser);
  parser.consumeLeaf(level + 1, kSiteTerminalOpen);
  parser.parseConstantExpression(level + 1);
  if (range) {
    parser.setAlternative(3, node);
    parser.expect(level + 1, kColon, colonMessage, kSiteTerminalColon);
    parser.parseConstantExpression(level + 1);
  } else {
    parser.setAlternative(2, node);
  }
  parser.expect(level + 1, kCloseBracket, closeMessage, kSiteTerminalClose);
}

// A rule that consumes one token of its set; any other token is a syntax
// error without message.
void oneOf(CParser& parser, int32_t ruleCode, int32_t level, TokenSetId set, int32_t site) {
  parser.openNode(ruleCode, level);
  if (!parser.isMember(set)) parser.syntaxError("");
  parser.consumeLeaf(level + 1, site);
}

}  // namespace

void CParser::parseSpecifyBlock(int32_t level) {
  // The loop below has no test for the end of the file. A block without its closing keyword falls
  // through parseSpecifyItem to parsePathDeclaration, whose demand for an opening parenthesis then
  // fails.
  openNode(1092, level);
  expect(level + 1, kSpecify, "", kSiteSpecify);
  while (currentToken().code != kEndspecify) parseSpecifyItem(level + 1);
  consumeLeaf(level + 1, kSiteEndspecify);
}

// The order of the tests matters, as several kinds of item begin alike. An edge-sensitive path may
// start with `if` just as the other conditional paths do, so the colon look-ahead has to come
// before the test for kIf.
void CParser::parseSpecifyItem(int32_t level) {
  ParseNode* node = openNode(1093, level);
  int32_t code = currentToken().code;
  if (code == kSpecparam) {
    setAlternative(1, node);
    parseSpecparamDeclaration(level + 1);
  } else if (isMember(kTimingChecks)) {
    setAlternative(5, node);
    parseSystemTimingCheck(level + 1);
  } else if (colonConnectionAhead(*this)) {
    setAlternative(4, node);
    parseEdgeSensitivePathDeclaration(level + 1);
  } else if (code == kIf) {
    // The trial reads the whole declaration only to learn whether it parses; the tree is built by
    // the second call. When the trial fails, parseSdpd reads the same tokens, so an error in such
    // an item is reported in that rule's terms.
    if (trial([&] { parseLevelSensitivePathDeclaration(level + 1); })) {
      setAlternative(3, node);
      parseLevelSensitivePathDeclaration(level + 1);
    } else {
      setAlternative(6, node);
      parseSdpd(level + 1);
    }
  } else {
    setAlternative(2, node);
    parsePathDeclaration(level + 1);
  }
}

void CParser::parseSpecparamDeclaration(int32_t level) {
  // `specparam a = 1, b = 2;` gives one declaration node with two assignment nodes under it.
  openNode(1094, level);
  expect(level + 1, kSpecparam, "", kSiteSpecparam);
  parseSpecparamAssignment(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteSpecparamComma);
    parseSpecparamAssignment(level + 1);
  }
  expect(level + 1, kSemicolon, kSpecparamDeclarationSemicolon, kSiteSpecparamSemicolon);
}

void CParser::parseSpecparamAssignment(int32_t level) {
  ParseNode* node = openNode(1174, level);
  parseSpecparamName(level + 1);
  expect(level + 1, kEquals, kSpecparamAssignmentEquals, kSiteSpecparamEquals);
  // The list test comes first: given `(1, 2)`, either expression rule would take the parenthesis
  // as a primary and fail at the comma, where it expects the closing parenthesis.
  if (specparamListAhead()) {
    // PATHPULSE$ = (reject, error): the list form the other reader takes too.
    setAlternative(3, node);
    consumeLeaf(level + 1, kSiteSpecparamListOpen);
    parseMintypmaxExpression(level + 1);
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteSpecparamListComma);
      parseMintypmaxExpression(level + 1);
    }
    expect(level + 1, kCloseParen, "", kSiteSpecparamListClose);
  } else if (mintypmaxAhead()) {
    setAlternative(2, node);
    parseMintypmaxExpression(level + 1);
  } else {
    setAlternative(1, node);
    parseConstantExpression(level + 1);
  }
}

// A parenthesis after the `=` that holds a comma at its own nesting is the
// list form; `(1)` and `(1:2:3)` stay expressions.
bool CParser::specparamListAhead() {
  if (currentToken().code != kOpenParen) return false;
  RingMark start = mark();
  // Steps past the opening parenthesis, so nesting 0 is its inside and its own closer takes the
  // count to -1. `(1, 2)` is found at its comma, while in `(f(a, b))` the comma stands at nesting
  // 1 and does not count.
  advance();
  int32_t nesting = 0;
  bool found = false;
  for (;;) {
    int32_t code = currentToken().code;
    // Without these stops an unclosed parenthesis would send the search past the statement.
    if (code == kEndOfFile || code == kSemicolon) break;
    if (code == kOpenParen || code == kOpenBracket || code == kOpenBrace) {
      ++nesting;
    } else if (code == kCloseParen || code == kCloseBracket || code == kCloseBrace) {
      if (--nesting < 0) break;
    } else if (nesting == 0 && code == kComma) {
      found = true;
      break;
    }
    advance();
  }
  restore(start);
  return found;
}

void CParser::parseSpecparamName(int32_t level) {
  openNode(1175, level);
  // Takes a dotted name as well as a simple one, unlike the terminal names of paths.
  parseIdentifier(level + 1);
}

void CParser::parsePathDeclaration(int32_t level) {
  openNode(1095, level);
  parsePathDescription(level + 1);
  expect(level + 1, kEquals, kPathDeclarationEquals, kSitePathEquals);
  parsePathDelayValue(level + 1);
  expect(level + 1, kSemicolon, kPathDeclarationSemicolon, kSitePathSemicolon);
}

void CParser::parsePathDescription(int32_t level) {
  ParseNode* node = openNode(1096, level);
  expect(level + 1, kOpenParen, "", kSiteDescriptionOpen);
  // The form has to be known before the first terminal is read, because a full connection puts its
  // inputs under a list node even when there is only one, as in (a *> q).
  if (connectionAhead(*this) == 1) {
    setAlternative(1, node);
    parseSpecifyInputTerminalDescriptor(level + 1);
    parseParaConnect(level + 1);
    parseSpecifyOutputTerminalDescriptor(level + 1);
  } else {
    setAlternative(2, node);
    parseListOfPathInputs(level + 1);
    parseFullConnect(level + 1);
    parseListOfPathOutputs(level + 1);
  }
  // Either form ends here, so this rule leaves no room for a polarity operator or a data source.
  expect(level + 1, kCloseParen, kPathDescriptionClose, kSiteDescriptionClose);
}

void CParser::parseListOfPathInputs(int32_t level) {
  openNode(1097, level);
  parseSpecifyInputTerminalDescriptor(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSitePathInputComma);
    parseSpecifyInputTerminalDescriptor(level + 1);
  }
}

void CParser::parseListOfPathOutputs(int32_t level) {
  openNode(1098, level);
  parseSpecifyOutputTerminalDescriptor(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSitePathOutputComma);
    parseSpecifyOutputTerminalDescriptor(level + 1);
  }
}

// Also used by parseSpecifyTerminalDescriptor, so terminals on the output side of conditional and
// edge-sensitive paths can carry input nodes.
void CParser::parseSpecifyInputTerminalDescriptor(int32_t level) {
  terminalDescriptor(*this, 1099, level, &CParser::parseInputIdentifier, kSpecifyInputTerminalDescriptorColon,
                     kSpecifyInputTerminalDescriptorBracketClose);
}

void CParser::parseSpecifyOutputTerminalDescriptor(int32_t level) {
  terminalDescriptor(*this, 1100, level, &CParser::parseOutputIdentifier, kSpecifyOutputTerminalDescriptorColon,
                     kSpecifyOutputTerminalDescriptorBracketClose);
}

void CParser::parseInputIdentifier(int32_t level) {
  openNode(1101, level);
  // One identifier only: in `u1.a` the dot stays unread and the rule after the terminal rejects
  // it.
  expect(level + 1, kIdentifier, "", kSiteTerminalName);
}

void CParser::parseOutputIdentifier(int32_t level) {
  openNode(1102, level);
  expect(level + 1, kIdentifier, "", kSiteTerminalName);
}

void CParser::parseParaConnect(int32_t level) { oneOf(*this, 1144, level, kParallelConnections, kSiteConnection); }

void CParser::parseFullConnect(int32_t level) { oneOf(*this, 1145, level, kFullConnections, kSiteConnection); }

void CParser::parseColonConnect(int32_t level) { oneOf(*this, 1146, level, kColonConnections, kSiteConnection); }

void CParser::parsePathDelayValue(int32_t level) {
  ParseNode* node = openNode(1103, level);
  // A leading parenthesis is taken as the one around the whole delay list, so `(5)` is a list of
  // one and its parentheses become leaves of this node, not part of the expression.
  bool parenthesised = currentToken().code == kOpenParen;
  if (parenthesised) consumeLeaf(level + 1, kSiteDelayOpen);
  parsePathDelayExpression(level + 1);
  int32_t count = 1;
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteDelayComma);
    parsePathDelayExpression(level + 1);
    ++count;
  }
  // The walker builds one, two, three or six delays; twelve, though the
  // message names it, is rejected like every other count.
  if (count != 1 && count != 2 && count != 3 && count != 6) syntaxError(kPathDelayValueOtherCounts);
  // The count itself is the alternative: `(1, 2, 3)` gives 3 and six delays give 6, while 4 and 5
  // do not occur. The test above must therefore come first.
  setAlternative(count, node);
  if (parenthesised) expect(level + 1, kCloseParen, kPathDelayValueClose, kSiteDelayClose);
}

void CParser::parsePathDelayExpression(int32_t level) {
  ParseNode* node = openNode(1104, level);
  // The test decides which node wraps the value: `1:2:3` goes under a min:typ:max node, a plain
  // value straight under an expression.
  if (mintypmaxAhead()) {
    setAlternative(2, node);
    parseMintypmaxExpression(level + 1);
  } else {
    setAlternative(1, node);
    parseExpression(level + 1);
  }
}

void CParser::parseLevelSensitivePathDeclaration(int32_t level) {
  // Runs twice for an item that parses, once on trial and once for the tree.
  ParseNode* node = openNode(1115, level);
  expect(level + 1, kIf, kLevelSensitivePathDeclarationIf, kSiteLevelIf);
  expect(level + 1, kOpenParen, kLevelSensitivePathDeclarationEachOpen, kSiteLevelOpen);
  parseConditionalPortExpression(level + 1);
  expect(level + 1, kCloseParen, kLevelSensitivePathDeclarationEachClose, kSiteLevelClose);
  expect(level + 1, kOpenParen, kLevelSensitivePathDeclarationEachOpen, kSiteLevelOpen);
  // Asked inside the second pair of parentheses, before the inputs are read. The search passes
  // over a polarity operator, which is read only after the inputs.
  int32_t connection = connectionAhead(*this);
  // The look-ahead's result serves directly as the alternative number, so its values 1 and 2
  // cannot change without changing the tree.
  setAlternative(connection, node);
  if (connection == 1)
    parseSpecifyTerminalDescriptor(level + 1);
  else
    parseListOfPathInputs(level + 1);
  if (isMember(kPolarityOperators)) parsePolarityOperator(level + 1);
  if (connection == 1) {
    parseParaConnect(level + 1);
    parseSpecifyTerminalDescriptor(level + 1);
  } else {
    parseFullConnect(level + 1);
    parseListOfPathOutputs(level + 1);
  }
  expect(level + 1, kCloseParen, kLevelSensitivePathDeclarationEachClose, kSiteLevelClose);
  expect(level + 1, kEquals, kLevelSensitivePathDeclarationEquals, kSiteLevelEquals);
  parsePathDelayValue(level + 1);
  expect(level + 1, kSemicolon, kLevelSensitivePathDeclarationSemicolon, kSiteLevelSemicolon);
}

void CParser::parseConditionalPortExpression(int32_t level) {
  openNode(1116, level);
  // The parentheses around the condition belong to the declaration's node; this one holds the
  // expression alone.
  parseExpression(level + 1);
}

void CParser::parsePolarityOperator(int32_t level) { oneOf(*this, 1117, level, kPolarityOperators, kSitePolarity); }

void CParser::parseEdgeSensitivePathDeclaration(int32_t level) {
  ParseNode* node = openNode(1118, level);
  // The condition is optional here, so both `(posedge clk => (q : d)) = 3;` and the same path
  // after `if (en)` are accepted.
  if (currentToken().code == kIf) {
    consumeLeaf(level + 1, kSiteEdgeIf);
    expect(level + 1, kOpenParen, kEdgeSensitivePathDeclarationEachOpen, kSiteEdgeOpen);
    parseExpression(level + 1);
    expect(level + 1, kCloseParen, kEdgeSensitivePathDeclarationEachClose, kSiteEdgeClose);
  }
  expect(level + 1, kOpenParen, kEdgeSensitivePathDeclarationEachOpen, kSiteEdgeOpen);
  if (isMember(kEdgeIdentifiers)) parseEdgeIdentifier(level + 1);
  parseSpecifyTerminalDescriptor(level + 1);
  // No look-ahead is needed: both forms start with exactly one terminal, so the connection token
  // itself decides. A list of inputs is not accepted, even before a full connection.
  if (isMember(kParallelConnections)) {
    setAlternative(1, node);
    parseParaConnect(level + 1);
    expect(level + 1, kOpenParen, kEdgeSensitivePathDeclarationEachOpen, kSiteEdgeOpen);
    parseSpecifyTerminalDescriptor(level + 1);
  } else if (isMember(kFullConnections)) {
    setAlternative(2, node);
    parseFullConnect(level + 1);
    expect(level + 1, kOpenParen, kEdgeSensitivePathDeclarationEachOpen, kSiteEdgeOpen);
    parseListOfPathOutputs(level + 1);
  } else {
    syntaxError("");
  }
  // Here the polarity follows the outputs, just before the colon connection; in a level-sensitive
  // path it precedes the main connection.
  if (isMember(kPolarityOperators)) parsePolarityOperator(level + 1);
  parseColonConnect(level + 1);
  parseDataSourceExpression(level + 1);
  // Closes the inner pair around the outputs and the data source; the next one closes the pair
  // around the whole path.
  expect(level + 1, kCloseParen, kEdgeSensitivePathDeclarationEachClose, kSiteEdgeClose);
  expect(level + 1, kCloseParen, kEdgeSensitivePathDeclarationEachClose, kSiteEdgeClose);
  expect(level + 1, kEquals, kEdgeSensitivePathDeclarationEquals, kSiteEdgeEquals);
  parsePathDelayValue(level + 1);
  expect(level + 1, kSemicolon, kEdgeSensitivePathDeclarationSemicolon, kSiteEdgeSemicolon);
}

void CParser::parseDataSourceExpression(int32_t level) {
  openNode(1119, level);
  parseExpression(level + 1);
}

void CParser::parseEdgeIdentifier(int32_t level) {
  oneOf(*this, 1120, level, kEdgeIdentifiers, kSiteEdgeIdentifier);
}

void CParser::parseSdpd(int32_t level) {
  openNode(1121, level);
  expect(level + 1, kIf, kSdpdIf, kSiteSdpdIf);
  parseSdpdConditionalExpression(level + 1);
  // Shares the plain path's description, so unlike a level-sensitive path it has no place for a
  // polarity operator.
  parsePathDescription(level + 1);
  expect(level + 1, kEquals, kSdpdEquals, kSiteSdpdEquals);
  parsePathDelayValue(level + 1);
  expect(level + 1, kSemicolon, kSdpdSemicolon, kSiteSdpdSemicolon);
}

void CParser::parseSdpdConditionalExpression(int32_t level) {
  openNode(1122, level);
  // Here the parentheses are leaves of the condition's own node.
  expect(level + 1, kOpenParen, kSdpdConditionalExpressionOpen, kSiteSdpdOpen);
  parseExpression(level + 1);
  expect(level + 1, kCloseParen, kSdpdConditionalExpressionClose, kSiteSdpdClose);
}

void CParser::parseSystemTimingCheck(int32_t level) {
  ParseNode* node = openNode(1105, level);
  const TimingCheckForm* form = nullptr;
  for (const TimingCheckForm& each : kTimingCheckForms)
    if (each.code == currentToken().code) form = &each;
  // form is dereferenced next, so this relies on syntaxError not returning. parseSpecifyItem has
  // already matched the token against kTimingChecks; a keyword in that set but without a table row
  // ends up here.
  if (!form) syntaxError("");
  setAlternative(form->alternative, node);
  consumeLeaf(level + 1, kSiteCheckKeyword);
  expect(level + 1, kOpenParen, kSystemTimingCheckOpen, kSiteCheckOpen);
  // With four arguments listed and three required, the commas before the second and third must be
  // there. Before the fourth, a closing parenthesis ends the loop and a comma commits to the
  // argument, so a comma with nothing after it is an error. One argument too many fails at the
  // closing parenthesis expected after the loop.
  for (int32_t at = 0; form->arguments[at] != kNoArgument; ++at) {
    if (at > 0) {
      // An optional argument is there when its comma is.
      if (at >= form->required && currentToken().code != kComma) break;
      expect(level + 1, kComma, kSystemTimingCheckComma, kSiteCheckComma);
    }
    switch (form->arguments[at]) {
      case kEvent:
        parseTimingCheckEvent(level + 1);
        break;
      case kControlledEvent:
        parseControlledTimingCheckEvent(level + 1);
        break;
      case kLimit:
        parseTimingCheckLimit(level + 1);
        break;
      case kNotifier:
        parseNotifyRegister(level + 1);
        break;
      case kConstantExpression:
        parseConstantExpression(level + 1);
        break;
      case kExpression:
        parseExpression(level + 1);
        break;
      // The loop condition keeps this value out; the case only completes the switch.
      case kNoArgument:
        break;
    }
  }
  expect(level + 1, kCloseParen, kSystemTimingCheckClose, kSiteCheckClose);
  expect(level + 1, kSemicolon, kSystemTimingCheckSemicolon, kSiteCheckSemicolon);
}

void CParser::parseTimingCheckEvent(int32_t level) {
  openNode(1106, level);
  // The edge is optional in this kind of event.
  if (isMember(kTimingEdges)) parseTimingCheckEventControl(level + 1);
  parseSpecifyTerminalDescriptor(level + 1);
  if (currentToken().code == kAnd3) {
    consumeLeaf(level + 1, kSiteEventCondition);
    parseTimingCheckCondition(level + 1);
  }
}

void CParser::parseControlledTimingCheckEvent(int32_t level) {
  openNode(1108, level);
  // Called without a test, so an event of this kind that lacks an edge is a syntax error.
  parseTimingCheckEventControl(level + 1);
  parseSpecifyTerminalDescriptor(level + 1);
  if (currentToken().code == kAnd3) {
    consumeLeaf(level + 1, kSiteEventCondition);
    parseTimingCheckCondition(level + 1);
  }
}

void CParser::parseSpecifyTerminalDescriptor(int32_t level) {
  ParseNode* node = openNode(1107, level);
  if (currentToken().code != kIdentifier) syntaxError("");
  // There is a single alternative: every such terminal wraps an input descriptor, whichever side
  // of a path it stands on.
  setAlternative(1, node);
  parseSpecifyInputTerminalDescriptor(level + 1);
}

void CParser::parseTimingCheckEventControl(int32_t level) {
  ParseNode* node = openNode(1109, level);
  int32_t code = currentToken().code;
  int32_t alternative = code == kPosedge ? 1 : code == kNegedge ? 2 : code == kEdge ? 3 : 0;
  if (alternative == 0) syntaxError("");
  setAlternative(alternative, node);
  consumeLeaf(level + 1, kSiteEventControl);
  // After `edge` the bracketed list is mandatory: `edge [01, 10] clk` parses, `edge clk` fails at
  // the name.
  if (alternative == 3) parseEdgelist(level + 1);
}

void CParser::parseEdgelist(int32_t level) {
  openNode(1147, level);
  expect(level + 1, kOpenBracket, kEdgelistBracketOpen, kSiteEdgelistOpen);
  parseEdgepair(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteEdgelistComma);
    parseEdgepair(level + 1);
  }
  expect(level + 1, kCloseBracket, kEdgelistBracketClose, kSiteEdgelistClose);
}

void CParser::parseEdgepair(int32_t level) {
  openNode(1148, level);
  // A pair such as 01 has to arrive as two level symbol tokens, one for each end of the
  // transition.
  expect(level + 1, kLevelSymbol, kEdgepairEach, kSiteEdgepair);
  expect(level + 1, kLevelSymbol, kEdgepairEach, kSiteEdgepair);
}

void CParser::parseTimingCheckCondition(int32_t level) {
  ParseNode* node = openNode(1110, level);
  // One token is enough to decide, because a scalar condition starts with `~` or a name and never
  // with a parenthesis. For the same reason a second pair of parentheses is rejected.
  if (currentToken().code == kOpenParen) {
    setAlternative(2, node);
    consumeLeaf(level + 1, kSiteConditionOpen);
    parseScalarTimingCheckCondition(level + 1);
    expect(level + 1, kCloseParen, kTimingCheckConditionClose, kSiteConditionClose);
  } else {
    setAlternative(1, node);
    parseScalarTimingCheckCondition(level + 1);
  }
}

void CParser::parseScalarTimingCheckCondition(int32_t level) {
  ParseNode* node = openNode(1176, level);
  if (currentToken().code == kTilde) {
    setAlternative(2, node);
    consumeLeaf(level + 1, kSiteConditionOperator);
    parseScalarExpression(level + 1);
    // A negated operand takes no comparison: in `~a == 1` the operator stays unread and the
    // calling rule rejects it.
    return;
  }
  parseScalarExpression(level + 1);
  int32_t code = currentToken().code;
  // The operand is read first and the token after it picks the form: `en === 1'b1` gives 4, and a
  // lone `en` gives 1 with nothing more consumed.
  int32_t alternative = code == kEquality         ? 3
                        : code == kCaseEquality   ? 4
                        : code == kInequality     ? 5
                        : code == kCaseInequality ? 6
                                                  : 1;
  setAlternative(alternative, node);
  if (alternative == 1) return;
  consumeLeaf(level + 1, kSiteConditionOperator);
  parseScalarConstant(level + 1);
}

void CParser::parseScalarExpression(int32_t level) {
  ParseNode* node = openNode(1111, level);
  parseIdentifier(level + 1);
  if (currentToken().code != kOpenBracket) {
    setAlternative(1, node);
    return;
  }
  setAlternative(2, node);
  consumeLeaf(level + 1, kSiteScalarOpen);
  // One index only: in `a[1:0]` the expression stops at the colon and the closing bracket is then
  // missing.
  parseExpression(level + 1);
  expect(level + 1, kCloseBracket, kScalarExpressionBracketClose, kSiteScalarClose);
}

void CParser::parseScalarConstant(int32_t level) {
  openNode(1112, level);
  // Only a number literal may stand to the right of the comparison; a named constant is a syntax
  // error.
  parseNumber(level + 1);
}

void CParser::parseTimingCheckLimit(int32_t level) {
  ParseNode* node = openNode(1113, level);
  // Same choice as for a path delay: the alternative tells whether a min:typ:max node or a plain
  // expression lies below.
  if (mintypmaxAhead()) {
    setAlternative(2, node);
    parseMintypmaxExpression(level + 1);
  } else {
    setAlternative(1, node);
    parseExpression(level + 1);
  }
}

void CParser::parseNotifyRegister(int32_t level) {
  openNode(1114, level);
  // Read as a whole expression, so the syntax accepts more than a bare register name here.
  parseExpression(level + 1);
}
