// The recursive-descent reader (+newparser): its reader object, input
// sources, lexer with the token ring, and the preprocessor that runs on the
// ring. The parser proper and the walker build on these.
#pragma once

#include <cstddef>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LUMBRA/source_reader.h"

class NameTable;

namespace lumbra::rd {

// Token codes the reader itself acts on; the keyword table holds the rest.
enum : int32_t {
  kEndModule = 39,  // "real_endmodule": what the parser sees for endmodule
  kEndPrimitive = 40,
  kEndTable = 42,
  kEndOfFile = 44,
  kPull0 = 92,
  kPull1 = 93,
  kColon = 16,
  kComma = 17,
  kOpenBrace = 65,
  kOpenBracket = 66,
  kOpenParen = 69,
  kCloseBrace = 97,
  kCloseBracket = 98,
  kCloseParen = 105,
  kSemicolon = 111,
  kTable = 126,
  kDecimalNumber = 152,
  kEdgeSymbol = 153,
  kIdentifier = 154,
  kLevelSymbol = 155,
  kSystemTask = 156,
  kOutputSymbol = 157,
  kRealNumber = 158,
  kString = 159,
  kSystemFunction = 160,
  kEdge = 168,
  kNewline = 171,
  kBlockComment = 172,
  kLineComment = 173,
  kBackquoteWord = 174,
  kContinuation = 175,
  kEmpty = 176,
  kBase = 177,
  kMantissa = 178,
  kEndmoduleWord = 180,
  kFirstDirective = 181,
  kLastDirective = 205,
};

// Directive codes.
enum : int32_t {
  kDirCelldefine = 183,
  kDirDefine = 184,
  kDirElse = 185,
  kDirEndcelldefine = 186,
  kDirEndif = 187,
  kDirFile = 189,
  kDirIfdef = 190,
  kDirInclude = 191,
  kDirResetall = 199,
  kDirRsTechnology = 200,
  kDirSwitch = 201,
  kDirTimescale = 202,
  kDirUnconnectedDrive = 203,
  kDirUndef = 204,
  kDirUselib = 205,
};

// Attachment kinds.
enum : int32_t { kKeptDirective = 174, kTrailingComment = 1182, kLeadingComment = 1183 };

// A comment or kept directive read before a token. The four extra texts are
// the timescale directive's arguments.
struct TokenAttachment {
  int32_t kind = 0;
  const char* text = nullptr;
  const char* unitNumber = nullptr;
  const char* unit = nullptr;
  const char* precisionNumber = nullptr;
  const char* precision = nullptr;
};
using AttachmentList = std::vector<TokenAttachment>;

struct CommentLogEntry {
  const char* file;
  int32_t line;
  const char* text;
};
using CommentLog = std::vector<CommentLogEntry>;

struct RingToken {
  int32_t code;
  int32_t wordClass;
  const char* text;
  int32_t adjacency;
  int32_t sequence;
  int32_t line;
  const char* file;
  AttachmentList* attachments;
};

// A saved place in the token ring. Restoring checks that the token is still
// there, so a look-ahead that ran the ring round is a clear fatal error and
// never a parse of other tokens.
struct RingMark {
  int32_t index;
  int32_t sequence;
};

struct ParseNode {
  int32_t marker;
  int32_t level;
  int32_t alternative;
  int32_t code;
  const char* text;
  const char* file;
  int32_t line;
  AttachmentList* leading;
  AttachmentList* trailing;
  ParseNode* previous;
  ParseNode* next;
  ParseNode* parent;
  ParseNode* firstChild;
  ParseNode* poolNext;
};
// nextNode clears a reused node field by field: a new field must be
// cleared there too.
static_assert(sizeof(ParseNode) == 4 * sizeof(int32_t) + 2 * sizeof(void*) + 8 + 7 * sizeof(void*), "ParseNode fields");

// Membership by token code; codes outside the table are never members.
class TokenSet {
public:
  TokenSet() { clear(); }
  // From a zero-terminated list of codes; a code outside 1..255 or a list of
  // more than 256 codes is an internal error of the reader.
  explicit TokenSet(const int32_t* codes);
  bool contains(int32_t code) const { return code >= 0 && code < kSize && positions_[code] >= 0; }
  // The member's position in its list, -1 for a non-member.
  int32_t position(int32_t code) const { return code >= 0 && code < kSize ? positions_[code] : -1; }

private:
  static constexpr int32_t kSize = 256;
  void clear();
  int32_t positions_[kSize];
};

// The token sets the grammar consults, by name.
enum TokenSetId : int32_t {
#define RD_TOKEN_SET(name, ...) name,
#include "LUMBRA/rd_token_sets.def"
#undef RD_TOKEN_SET
  kTokenSetCount
};

// The reader's keyword table: every keyword, operator and directive with
// its token code.
struct KeywordRow {
  const char* text;
  int32_t code;
};
inline constexpr KeywordRow kKeywordRows[] = {
#define RD_KEYWORD(text, code) {text, code},
#include "LUMBRA/rd_keywords.def"
#undef RD_KEYWORD
};

constexpr bool sameKeywordText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The token code of a keyword's text; a text the table lacks does not
// compile where a constant is needed.
constexpr int32_t keywordCodeOf(const char* text) {
  for (const KeywordRow& row : kKeywordRows)
    if (sameKeywordText(row.text, text)) return row.code;
  throw "not a keyword of the reader";
}

// The rule codes of the parse tree.
enum RuleCode : int32_t {
#define RD_RULE(code, identifier, name) kRule##identifier = code,
#include "LUMBRA/rd_rules.def"
#undef RD_RULE
};
// The range of the rule codes, from the rule table.
constexpr int32_t kFirstRuleCode = [] {
  int32_t first = INT32_MAX;
#define RD_RULE(code, identifier, name) first = code < first ? code : first;
#include "LUMBRA/rd_rules.def"
#undef RD_RULE
  return first;
}();
constexpr int32_t kLastRuleCode = [] {
  int32_t last = 0;
#define RD_RULE(code, identifier, name) last = code > last ? code : last;
#include "LUMBRA/rd_rules.def"
#undef RD_RULE
  return last;
}();

// The name of a rule code; the empty text for a code without one.
const char* ruleName(int32_t code);

struct InputSource {
  enum Kind : int32_t { kSourceFile = 0, kIncludeFile = 1, kText = 2 };
  std::unique_ptr<std::istream> stream;
  std::string path;
  // path, interned; null until first asked for.
  const char* internedPath = nullptr;
  std::string name;
  int32_t line = 0;
  int32_t kind = kSourceFile;
  std::string origin;
  int32_t originLine = 0;
  // The rest of the line at which a source was pushed on top of this one;
  // it is read before this source's next line.
  std::string pendingRest;
  bool hasPendingRest = false;
};

// The macro table's bucket of a name: the string table's hash, reduced to
// the macro table's size.
uint32_t macroBucket(const char* name);

struct MacroEntry {
  const char* name;
  std::vector<RingToken> body;
  const char* file;
  int32_t line;
  MacroEntry* next;
};

}  // namespace lumbra::rd

// The empty exception that abandons a description after a syntax error.
struct Bummer {};

class CParser : public CSourceReader {
public:
  // A fatal input problem; parseFiles reports it and ends the run.
  struct SevereError {
    char message[1000];
  };

  CParser();
  ~CParser() override;
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  void defineMacro(const char* name, const char* value) override;
  void parseFiles(const std::vector<std::string>& files) override;
  int currentLine() override;
  const char* currentFile() override;

  // Runs the body and reports a SevereError it raises through fatalErrorAt
  // at the lexer's position, which ends the process with status 1.
  template <typename Body>
  void runGuarded(Body body) {
    try {
      body();
    } catch (const SevereError& error) {
      reportSevere(error);
    }
  }
  // Steps 1-3 of a parse: the lexer set back, the files and the macro text
  // stacked; the first token is read by the caller's advance.
  void startInput(const std::vector<std::string>& files);

  // Interned texts: equal texts share one copy.
  const char* intern(std::string_view text);
  // As intern; upper-cased first under -u.
  const char* internName(std::string_view text);
  static bool needsEscaping(std::string_view text);
  // One character's step of the string table's hash.
  static uint32_t hashStep(uint32_t h, char c) {
    return h * 31u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  }
  [[noreturn]] static void severe(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Formats into a 1000-byte buffer, cut at its end.
  static char* formatMessage(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Token ring.
  lumbra::rd::RingToken& currentToken() { return ring_[currentIndex_]; }
  lumbra::rd::RingToken& advance();
  void stepBack();
  int32_t peekCode();
  lumbra::rd::RingMark mark() const { return {currentIndex_, ring_[currentIndex_].sequence}; }
  void restore(lumbra::rd::RingMark mark);
  int32_t ringSize() const { return ringSize_; }

  // Parse tree building. Outside a trial each call links its node at the
  // level; during a trial no node is made. A level at or above kMaxLevel, or
  // a rule nesting deeper than the stack allows, is fatal with the site.
  lumbra::rd::ParseNode* openNode(int32_t ruleCode, int32_t level);
  // Puts a node of the rule at the level in the place of the subtree just
  // built there, which becomes its first child.
  void wrapLastNode(int32_t ruleCode, int32_t level);
  void consumeLeaf(int32_t level, int32_t site);
  void expect(int32_t level, int32_t code, const char* message, int32_t site);
  // As expect for a description's last token, but the token after it is
  // read only by stepPastDescription: what the walker reports about the
  // description then comes before the next file's first line.
  void expectLast(int32_t level, int32_t code, const char* message, int32_t site);
  void stepPastDescription();
  void setAlternative(int32_t number, lumbra::rd::ParseNode* node = nullptr);
  // Reports the current token and the rule's message (none when empty),
  // then abandons the description; silent during a trial.
  [[noreturn]] void syntaxError(const char* message);
  bool isMember(lumbra::rd::TokenSetId set) { return tokenSets_[set].contains(currentToken().code); }
  const lumbra::rd::TokenSet& tokenSet(lumbra::rd::TokenSetId set) const { return tokenSets_[set]; }
  // Runs the rule with no tree effect and no messages and puts the ring
  // back; true when it parsed without a syntax error.
  template <typename Rule>
  bool trial(Rule rule) {
    lumbra::rd::RingMark start = mark();
    ++trialDepth;
    bool parsed = true;
    try {
      rule();
    } catch (const Bummer&) {
      parsed = false;
    } catch (...) {
      --trialDepth;
      throw;
    }
    --trialDepth;
    restore(start);
    return parsed;
  }
  // True when a ':' comes at bracket nesting 0 before a ',' or ';' at
  // nesting 0, a closing bracket below it, or the end of file.
  bool mintypmaxAhead();
  // The stack address parsing starts from; rule nesting is measured from it.
  void setStackBase();

  // Grammar of expressions (rd_grammar_expressions.cpp). Every rule opens its
  // node at the level and builds its children one level below; consumeLeaf
  // sites of these rules are numbered from 2000.
  void parseExpression(int32_t level);
  void parseConstantExpression(int32_t level);
  void parseMintypmaxExpression(int32_t level);
  void parseMultiplicativeExpression(int32_t level);
  void parseUnaryOperator(int32_t level);
  void parsePrimary(int32_t level);
  void takeSystemNameAsFunction();
  void parseNumber(int32_t level);
  void parseBasedNumber(int32_t level);
  void parseConcatenation(int32_t level);
  void parseMultipleConcatenation(int32_t level);
  void parseFunctionCall(int32_t level);
  void parseNameOfSystemFunction(int32_t level);
  // A name with its hierarchical parts, each part a leaf.
  void parseIdentifier(int32_t level);
  void parseLvalue(int32_t level);
  // The code of the token after the (hierarchical) name at the current
  // identifier; the ring is left where it was.
  int32_t codeAfterName();

private:
  // One rung of the two-operand operator ladder, 0 the outermost.
  void parseBinaryExpression(int32_t rung, int32_t level);
  // Standing on '[': whether a ':' comes at bracket depth 1 before the
  // matching ']'.
  bool colonInSelect();
  // The concatenation trial at the current '{'. Outcomes are kept for the
  // braces inside the outermost one being parsed, so nested braces are
  // tried once each instead of once per enclosing pass.
  bool concatenationOnTrial(int32_t level);
  struct BraceOutcome {
    int64_t generation = 0;
    int32_t sequence = 0;
    bool concatenation = false;
  };
  std::vector<BraceOutcome> braceOutcomes_;
  int64_t braceGeneration_ = 0;
  int32_t braceDepth_ = 0;

public:
  // Descriptions, module items, instances and declarations
  // (rd_grammar_descriptions.cpp, rd_grammar_declarations.cpp). Each rule
  // opens its node at the level and passes level + 1 below it.
  void parseAll(const std::vector<std::string>& files);
  void parseSourceText(int32_t level);
  // Hands each description parsed without a syntax error to the walker (or a
  // test) before its nodes are reused for the next one.
  std::function<void(lumbra::rd::ParseNode*)> descriptionParsed;
  lumbra::rd::ParseNode* parseDescription(int32_t level);
  void parseModule(int32_t level);
  void parseNameOfModule(int32_t level);
  void parseListOfPorts(int32_t level);
  void parsePort(int32_t level);
  void parsePortExpression(int32_t level);
  void parsePortReference(int32_t level);
  void parseNameOfPort(int32_t level);
  void parseModuleItem(int32_t level);
  void parseGateDeclaration(int32_t level);
  void parseGateInstance(int32_t level);
  void parseDelay(int32_t level);
  void parseUdpInstantiation(int32_t level);
  void parseNameOfUdp(int32_t level);
  void parseUdpInstance(int32_t level);
  void parseModuleInstantiation(int32_t level);
  void parseParameterValueAssignment(int32_t level);
  void parseModuleInstance(int32_t level);
  void parseListOfModuleConnections(int32_t level);
  void parseNamedPortConnection(int32_t level);
  void parseInitialStatement(int32_t level);
  void parseAlwaysStatement(int32_t level);
  // True when the current token is "(" and a strength keyword follows it.
  bool strengthAhead();
  void parseTask(int32_t level);
  void parseFunction(int32_t level);
  void parseRangeOrType(int32_t level);
  void parseTfDeclaration(int32_t level);
  void parseParameterDeclaration(int32_t level);
  void parseParamAssignment(int32_t level);
  void parseInputDeclaration(int32_t level);
  void parseOutputDeclaration(int32_t level);
  void parseInoutDeclaration(int32_t level);
  void parseNetDeclaration(int32_t level);
  void parseNetDeclarator(int32_t level);
  void parseNettype(int32_t level);
  void parseExpandrange(int32_t level);
  void parseRegDeclaration(int32_t level);
  void parseTimeDeclaration(int32_t level);
  void parseIntegerDeclaration(int32_t level);
  void parseRealDeclaration(int32_t level);
  void parseEventDeclaration(int32_t level);
  void parseContinuousAssign(int32_t level);
  void parseContinuousAssignment(int32_t level);
  void parseParameterOverride(int32_t level);
  void parseDefparamAssignment(int32_t level);
  void parseNameOfVariable(int32_t level);
  void parseListOfRegisterVariables(int32_t level);
  void parseRegisterVariable(int32_t level);
  void parseNameOfEvent(int32_t level);
  void parseChargeStrength(int32_t level);
  void parseDriveStrength(int32_t level);
  void parseStrength0(int32_t level);
  void parseStrength1(int32_t level);
  void parseRange(int32_t level);

  // Grammar of statements and timing controls (rd_grammar_statements.cpp);
  // consumeLeaf sites numbered from 3000.
  void parseStatement(int32_t level);
  void parseStatementOrNull(int32_t level);
  void parseAssignment(int32_t level);
  void parseBlockingAssignment(int32_t level);
  void parseNonBlockingAssignment(int32_t level);
  void parseCaseItem(int32_t level);
  void parseSeqBlock(int32_t level);
  void parseParBlock(int32_t level);
  void parseNameOfBlock(int32_t level);
  void parseBlockDeclaration(int32_t level);
  void parseTaskEnable(int32_t level);
  void parseSystemTaskEnable(int32_t level);
  void parseDelayControl(int32_t level);
  // The repeat event control of an assignment, `repeat (n) @ event`.
  void parseRepeatEventControl(int32_t level);
  void parseEventControl(int32_t level);
  void parseEventExpression(int32_t level);
  // One item of an event expression, with or without an edge.
  void parseEventItem(int32_t level);
  void parseScalarEventExpression(int32_t level);
  // At an identifier or '{': 1 when the target is followed by '=', 2 by
  // "<=", else 0; the ring is left where it was.
  int32_t assignmentAhead();

  // State the parser and the walker read.
  NameTable& keywordTable() { return *keywordTable_; }
  int32_t keywordCode(const char* text) const;
  const char* lexFile() const { return lexFile_; }
  int32_t lexLine() const { return lexLine_; }
  int32_t trialDepth = 0;
  lumbra::rd::ParseNode* nodeCursor = nullptr;
  lumbra::rd::ParseNode* walkerNode = nullptr;
  lumbra::rd::ParseNode* insertionNode = nullptr;
  lumbra::rd::CommentLog* commentLog() { return commentLog_; }
  lumbra::rd::CommentLog* descriptionCommentLog = nullptr;
  int32_t conditionalDepth() const { return static_cast<int32_t>(conditionalStack_.size()); }
  int32_t fileDepth() const { return fileDepth_; }
  // A node from the process-wide node pool, zero-filled.
  static lumbra::rd::ParseNode* newPoolNode();

  // Specify blocks (rd_grammar_specify.cpp) and UDP declarations
  // (rd_grammar_udp.cpp). Each rule opens its node at the level and builds
  // its children one level below.
  void parseSpecifyBlock(int32_t level);
  void parseSpecifyItem(int32_t level);
  void parseSpecparamDeclaration(int32_t level);
  void parseSpecparamAssignment(int32_t level);
  bool specparamListAhead();
  void parseSpecparamName(int32_t level);
  void parsePathDeclaration(int32_t level);
  void parsePathDescription(int32_t level);
  void parseListOfPathInputs(int32_t level);
  void parseListOfPathOutputs(int32_t level);
  void parseSpecifyInputTerminalDescriptor(int32_t level);
  void parseSpecifyOutputTerminalDescriptor(int32_t level);
  void parseInputIdentifier(int32_t level);
  void parseOutputIdentifier(int32_t level);
  void parseParaConnect(int32_t level);
  void parseFullConnect(int32_t level);
  void parseColonConnect(int32_t level);
  void parsePathDelayValue(int32_t level);
  void parsePathDelayExpression(int32_t level);
  void parseLevelSensitivePathDeclaration(int32_t level);
  void parseConditionalPortExpression(int32_t level);
  void parsePolarityOperator(int32_t level);
  void parseEdgeSensitivePathDeclaration(int32_t level);
  void parseDataSourceExpression(int32_t level);
  void parseEdgeIdentifier(int32_t level);
  void parseSdpd(int32_t level);
  void parseSdpdConditionalExpression(int32_t level);
  void parseSystemTimingCheck(int32_t level);
  void parseTimingCheckEvent(int32_t level);
  void parseControlledTimingCheckEvent(int32_t level);
  void parseSpecifyTerminalDescriptor(int32_t level);
  void parseTimingCheckEventControl(int32_t level);
  void parseEdgelist(int32_t level);
  void parseEdgepair(int32_t level);
  void parseTimingCheckCondition(int32_t level);
  void parseScalarTimingCheckCondition(int32_t level);
  void parseScalarExpression(int32_t level);
  void parseScalarConstant(int32_t level);
  void parseTimingCheckLimit(int32_t level);
  void parseNotifyRegister(int32_t level);
  void parseUdp(int32_t level);
  void parseUdpDeclaration(int32_t level);
  void parseUdpInitialStatement(int32_t level);
  void parseTableDefinition(int32_t level);
  void parseTableEntries(int32_t level);
  void parseCombinationalEntry(int32_t level);
  void parseSequentialEntry(int32_t level);
  void parseInputList(int32_t level);
  void parseLevelInputList(int32_t level);
  void parseEdgeInputList(int32_t level);
  void parseEdge(int32_t level);
  void parseState(int32_t level);
  void parseNextState(int32_t level);

  static constexpr int32_t kNodeMarker = 1234;
  static constexpr int32_t kTextLimit = 64000;
  static constexpr int32_t kRingSize = 20000;
  static constexpr int32_t kMaxLevel = 16384;
  static constexpr int32_t kFileSlots = 100;

private:
  void buildTokenSets();
  void insertNode(lumbra::rd::ParseNode* node, int32_t level);
  lumbra::rd::ParseNode* nextNode();
  void checkDepth(int32_t level, int32_t site);
  const char* ruleText(int32_t ruleCode) {
    using lumbra::rd::kFirstRuleCode;
    if (ruleCode >= kFirstRuleCode && ruleCode <= lumbra::rd::kLastRuleCode && ruleTexts_[ruleCode - kFirstRuleCode])
      return ruleTexts_[ruleCode - kFirstRuleCode];
    return internRuleText(ruleCode);
  }
  const char* internRuleText(int32_t ruleCode);
  lumbra::rd::ParseNode* makeLeaf(int32_t level, int32_t site);
  // A description's last leaf, whose next token is not read yet.
  lumbra::rd::ParseNode* lastLeaf_ = nullptr;
  const char* ruleTexts_[lumbra::rd::kLastRuleCode - lumbra::rd::kFirstRuleCode + 1] = {};

  lumbra::rd::TokenSet tokenSets_[lumbra::rd::kTokenSetCount];
  std::uintptr_t stackBase_ = 0;

  [[noreturn]] void reportSevere(const SevereError& error);
  void resetLexer();

  // Input sources (rd_sources.cpp).
  void pushFile(std::unique_ptr<lumbra::rd::InputSource> source);
  void popFile();
  lumbra::rd::InputSource* topFile() { return fileDepth_ > 0 ? fileStack_[fileDepth_].get() : nullptr; }
  bool fileStackEmpty() const { return fileDepth_ == 0; }
  std::unique_ptr<lumbra::rd::InputSource> newFileSource(const std::string& name, int32_t kind,
                                                         const std::string& origin, int32_t originLine);
  std::unique_ptr<lumbra::rd::InputSource> newTextSource(const std::string& text, const std::string& displayName,
                                                         int32_t line);
  std::istream* openSource(lumbra::rd::InputSource& source);
  bool readLine();
  const char* sourceFileName(lumbra::rd::InputSource& source);
  void scanWord(lumbra::rd::RingToken& token);
  const char* newlineText_ = nullptr;

  // Lexer (rd_lexer.cpp).
  // True when the token was scanned now, false when the ring had it.
  bool rawAdvance();
  void rawBack();
  void scanToken(lumbra::rd::RingToken& token);
  bool scanOnce(lumbra::rd::RingToken& token);
  void nextToken();
  void finishToken(lumbra::rd::RingToken& token, int32_t code, const char* text, bool counted);
  bool finishComment(lumbra::rd::RingToken& token, int32_t code, int32_t kind, int32_t line);
  bool translatePragma(std::string_view text);
  void scanNumber(lumbra::rd::RingToken& token);
  void scanOperator(lumbra::rd::RingToken& token);
  void scanEscapedName(lumbra::rd::RingToken& token, bool backquoted);
  void scanUselibWord(lumbra::rd::RingToken& token);
  void appendAttachment(const lumbra::rd::TokenAttachment& attachment);
  lumbra::rd::CommentLog* newCommentLog();
  bool isUpperCase() const;

  // Preprocessor (rd_macros.cpp).
  void preprocess();
  void skipBlockComments();
  void consumeLine();
  void defineDirective();
  void undefDirective();
  void macroUse();
  void ifdefDirective();
  void elseDirective();
  void endifDirective();
  void skipConditional(bool elseEnds);
  void includeDirective();
  void fileDirective();
  void timescaleDirective();
  void keptDirective();
  bool isDefaultNettype(const char* text) const;
  void defaultNettypeDirective();
  void uselibDirective();
  void unconnectedDriveDirective();
  void warnUnsupported();
  void enterMacro(const char* name, std::vector<lumbra::rd::RingToken>&& body);
  lumbra::rd::MacroEntry* findMacro(const char* name);
  void markEmpty() { ring_[currentIndex_].code = lumbra::rd::kEmpty; }
  // Macro uses since a line was last read from a file; far more than any
  // line holds means macros that use each other.
  // Each use moves the tokens read after it along the ring, so a body that
  // uses macros again costs more with every use: the limit keeps that short.
  static constexpr int32_t kMacroUsesPerLine = 5000;
  int32_t macroUsesSinceLine_ = 0;

  std::unique_ptr<NameTable> keywordTable_;
  std::vector<lumbra::rd::RingToken> ring_;
  int32_t ringSize_ = kRingSize;
  int32_t currentIndex_ = 0;
  std::vector<lumbra::rd::MacroEntry*> macroBuckets_;
  std::deque<lumbra::rd::MacroEntry> macros_;
  std::string commandLineText_;
  struct StringEntry {
    const char* text;
    std::size_t length;
    // The text's keyword code (-1 for none), looked up on first use.
    int32_t keyword;
    uint32_t hash;
    StringEntry* next;
  };
  static constexpr int32_t kKeywordUnknown = -2;
  // The characters that stand second or third in some operator of two or
  // three characters.
  bool operatorContinues_[3][256] = {};
  // Operators of one character by their character.
  struct SingleOperator {
    int32_t code = -1;
    const char* text = nullptr;
  };
  SingleOperator singleOperators_[256];
  StringEntry* internEntry(std::string_view text);
  // With the text's hash, computed while it was scanned.
  StringEntry* internEntry(std::string_view text, uint32_t hash);
  struct RecentText {
    uint32_t hash;
    uint32_t length;
    StringEntry* entry;
  };
  static constexpr uint32_t kRecentTexts = 4096;
  RecentText recentTexts_[kRecentTexts] = {};
  StringEntry* internNameEntry(std::string_view text);
  int32_t wordCode(StringEntry* entry);
  std::vector<StringEntry*> stringBuckets_;
  StringEntry* newStringEntry();

  // The line being scanned; it grows to hold a line of any length.
  std::string line_;
  std::size_t readPosition_ = 0;
  // Where the scanner assembles a comment's text; kept between tokens so
  // that scanning does not allocate.
  std::string tokenText_;
  bool tableMode_ = false, defineMode_ = false, translateOff_ = false, uselibMode_ = false;
  int32_t lexLine_ = 0;
  const char* lexFile_ = "";
  std::vector<int32_t> conditionalStack_;
  std::unique_ptr<lumbra::rd::InputSource> fileStack_[kFileSlots];
  int32_t fileDepth_ = 0;
  // Source files not yet begun, the next one last: they wait outside the
  // stack, so a long file list leaves the stack to includes.
  std::vector<std::unique_ptr<lumbra::rd::InputSource>> waitingSources_;
  bool endOfInput_ = false, inBlockComment_ = false, inProtected_ = false;
  int32_t blockCommentKind_ = 0, blockCommentLine_ = 0;
  int32_t adjacencyCounter_ = 1;
  // Code of the last token scanned: digits after a base are no real number.
  int32_t lastScannedCode_ = 0;
  int32_t tokensOnLine_ = 0;
  int32_t lastLine_ = 0;
  const char* lastFile_ = "";
  lumbra::rd::CommentLog* commentLog_ = nullptr;
  lumbra::rd::AttachmentList* pendingAttachments_ = nullptr;
  std::deque<lumbra::rd::AttachmentList> attachmentLists_;
  std::deque<lumbra::rd::CommentLog> commentLogs_;
  std::string uselibText_;
  bool skippingText_ = false;
  bool uselibContinued_ = false;
};
