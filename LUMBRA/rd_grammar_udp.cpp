// The recursive-descent grammar of user-defined primitives: the header, the
// declarations, the initial statement and the state table. The lexer has
// scanned the whole table in table mode by the time its rows are parsed.
#include <cstdint>

#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

#define RD_MESSAGE(id, text) constexpr const char* id = text;
#include "LUMBRA/rd_udp_messages.def"
#undef RD_MESSAGE

// Token codes the rules test that the reader's own list does not name.
enum : int32_t {
  kInitial = keywordCodeOf("initial"),
  kInput = keywordCodeOf("input"),
  kMinus = keywordCodeOf("-"),
  kOutput = keywordCodeOf("output"),
  kPrimitive = keywordCodeOf("primitive"),
  kReg = keywordCodeOf("reg"),
};

// Sites of the level check, one per place a leaf is consumed.
enum : int32_t {
  kSitePrimitive = 6501,
  kSiteUdpOpen,
  kSiteUdpComma,
  kSiteUdpClose,
  kSiteUdpSemicolon,
  kSiteEndprimitive,
  kSiteInitial,
  kSiteTable,
  kSiteEndtable,
  kSiteEntryColon,
  kSiteEntrySymbol,
  kSiteEntrySemicolon,
  kSiteLevelSymbol,
  kSiteEdgeOpen,
  kSiteEdgeSymbol,
  kSiteEdgeClose,
  kSiteState,
  kSiteNextState,
};

// Whether the table's rows are combinational: exactly one ':' before the
// first ';'. The count stops at the end of the table too, so an empty
// table looks no further.
bool combinationalAhead(CParser& parser) {
  RingMark start = parser.mark();
  int32_t colons = 0;
  for (;;) {
    int32_t code = parser.currentToken().code;
    if (code == kSemicolon || code == kEndTable || code == kEndOfFile) break;
    if (code == kColon) ++colons;
    parser.advance();
  }
  parser.restore(start);
  return colons == 1;
}

// Whether a sequential row's inputs hold an edge: a '(', ')' or edge symbol
// before the first ':'.
bool edgeAhead(CParser& parser) {
  RingMark start = parser.mark();
  bool edge = false;
  for (;;) {
    int32_t code = parser.currentToken().code;
    if (code == kColon || code == kEndOfFile) break;
    if (code == kOpenParen || code == kCloseParen || code == kEdgeSymbol) {
      edge = true;
      break;
    }
    parser.advance();
  }
  parser.restore(start);
  return edge;
}

}  // namespace

void CParser::parseUdp(int32_t level) {
  openNode(1010, level);
  expect(level + 1, kPrimitive, "", kSitePrimitive);
  parseNameOfUdp(level + 1);
  expect(level + 1, kOpenParen, kUDPOpen, kSiteUdpOpen);
  parsePort(level + 1);
  while (currentToken().code == kComma) {
    consumeLeaf(level + 1, kSiteUdpComma);
    parsePort(level + 1);
  }
  expect(level + 1, kCloseParen, kUDPClose, kSiteUdpClose);
  expect(level + 1, kSemicolon, kUDPSemicolon, kSiteUdpSemicolon);
  parseUdpDeclaration(level + 1);
  while (isMember(kUdpDeclarationStarts)) parseUdpDeclaration(level + 1);
  if (currentToken().code == kInitial) parseUdpInitialStatement(level + 1);
  parseTableDefinition(level + 1);
  expectLast(level + 1, kEndPrimitive, kUDPEndprimitive, kSiteEndprimitive);
}

void CParser::parseUdpDeclaration(int32_t level) {
  ParseNode* node = openNode(1012, level);
  switch (currentToken().code) {
    case kOutput:
      setAlternative(1, node);
      parseOutputDeclaration(level + 1);
      break;
    case kReg:
      setAlternative(2, node);
      parseRegDeclaration(level + 1);
      break;
    case kInput:
      setAlternative(3, node);
      parseInputDeclaration(level + 1);
      break;
    default:
      syntaxError("");
  }
}

void CParser::parseUdpInitialStatement(int32_t level) {
  openNode(1013, level);
  consumeLeaf(level + 1, kSiteInitial);
  parseStatement(level + 1);
}

void CParser::parseTableDefinition(int32_t level) {
  openNode(1016, level);
  expect(level + 1, kTable, kTableDefinitionTable, kSiteTable);
  parseTableEntries(level + 1);
  expect(level + 1, kEndTable, kTableDefinitionEndtable, kSiteEndtable);
}

void CParser::parseTableEntries(int32_t level) {
  ParseNode* node = openNode(1017, level);
  bool combinational = combinationalAhead(*this);
  setAlternative(combinational ? 1 : 2, node);
  // No row starts with the end of the primitive or of the input, so a table
  // without its endtable is reported as such there.
  for (int32_t code = currentToken().code; code != kEndTable && code != kEndPrimitive && code != kEndOfFile;
       code = currentToken().code) {
    if (combinational)
      parseCombinationalEntry(level + 1);
    else
      parseSequentialEntry(level + 1);
  }
}

void CParser::parseCombinationalEntry(int32_t level) {
  openNode(1018, level);
  parseLevelInputList(level + 1);
  expect(level + 1, kColon, kCombinationalEntryColon, kSiteEntryColon);
  expect(level + 1, kOutputSymbol, kCombinationalEntryOutputSymbol, kSiteEntrySymbol);
  expect(level + 1, kSemicolon, kCombinationalEntrySemicolon, kSiteEntrySemicolon);
}

void CParser::parseSequentialEntry(int32_t level) {
  openNode(1019, level);
  parseInputList(level + 1);
  expect(level + 1, kColon, kSequentialEntryFirstColon, kSiteEntryColon);
  parseState(level + 1);
  expect(level + 1, kColon, kSequentialEntrySecondColon, kSiteEntryColon);
  parseNextState(level + 1);
  expect(level + 1, kSemicolon, kSequentialEntrySemicolon, kSiteEntrySemicolon);
}

void CParser::parseInputList(int32_t level) {
  ParseNode* node = openNode(1020, level);
  if (edgeAhead(*this)) {
    setAlternative(2, node);
    parseEdgeInputList(level + 1);
  } else {
    setAlternative(1, node);
    parseLevelInputList(level + 1);
  }
}

void CParser::parseLevelInputList(int32_t level) {
  openNode(1021, level);
  expect(level + 1, kLevelSymbol, kLevelInputListFirst, kSiteLevelSymbol);
  while (currentToken().code != kColon) expect(level + 1, kLevelSymbol, kLevelInputListLater, kSiteLevelSymbol);
}

void CParser::parseEdgeInputList(int32_t level) {
  openNode(1022, level);
  while (currentToken().code == kLevelSymbol) consumeLeaf(level + 1, kSiteLevelSymbol);
  parseEdge(level + 1);
  while (currentToken().code == kLevelSymbol) consumeLeaf(level + 1, kSiteLevelSymbol);
}

void CParser::parseEdge(int32_t level) {
  ParseNode* node = openNode(1023, level);
  int32_t code = currentToken().code;
  if (code == kOpenParen) {
    setAlternative(1, node);
    consumeLeaf(level + 1, kSiteEdgeOpen);
    expect(level + 1, kLevelSymbol, kEdgeEachSymbol, kSiteEdgeSymbol);
    expect(level + 1, kLevelSymbol, kEdgeEachSymbol, kSiteEdgeSymbol);
    expect(level + 1, kCloseParen, kEdgeClose, kSiteEdgeClose);
  } else if (code == kEdgeSymbol) {
    setAlternative(2, node);
    consumeLeaf(level + 1, kSiteEdgeSymbol);
  } else {
    syntaxError("");
  }
}

void CParser::parseState(int32_t level) {
  openNode(1024, level);
  expect(level + 1, kLevelSymbol, kStateMissing, kSiteState);
}

void CParser::parseNextState(int32_t level) {
  ParseNode* node = openNode(1025, level);
  int32_t code = currentToken().code;
  if (code == kOutputSymbol)
    setAlternative(1, node);
  else if (code == kMinus)
    setAlternative(2, node);
  else
    syntaxError("");
  consumeLeaf(level + 1, kSiteNextState);
}
