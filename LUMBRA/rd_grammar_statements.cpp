// The recursive-descent grammar of statements and timing controls: the
// statement chosen by its first token (assignments by look-ahead past their
// target), case items, blocks and their declarations, task enables, and the
// delay, event and repeat controls.
#include <cstdint>

#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// Ids and texts come from the same .def list, expanded twice, so an id is the index of its text in
// kMessages. A message is added or moved in that list, and both follow.
enum : int32_t {
#define RD_MESSAGE(id, text) id,
#include "LUMBRA/rd_statement_messages.def"
#undef RD_MESSAGE
};
const char* const kMessages[] = {
#define RD_MESSAGE(id, text) text,
#include "LUMBRA/rd_statement_messages.def"
#undef RD_MESSAGE
};

enum : int32_t {
  // An enumerator needs a constant expression, so keywordCodeOf is evaluated while compiling, and
  // the codes can serve as case labels in the switches below.
  kAssign = keywordCodeOf("assign"),
  kAt = keywordCodeOf("@"),
  kBegin = keywordCodeOf("begin"),
  kCase = keywordCodeOf("case"),
  kCasex = keywordCodeOf("casex"),
  kCasez = keywordCodeOf("casez"),
  kDeassign = keywordCodeOf("deassign"),
  kDefault = keywordCodeOf("default"),
  kDisable = keywordCodeOf("disable"),
  kDot = keywordCodeOf("."),
  kElse = keywordCodeOf("else"),
  kEnd = keywordCodeOf("end"),
  kEndcase = keywordCodeOf("endcase"),
  kEquals = keywordCodeOf("="),
  kEvent = keywordCodeOf("event"),
  kFor = keywordCodeOf("for"),
  kForce = keywordCodeOf("force"),
  kForever = keywordCodeOf("forever"),
  kFork = keywordCodeOf("fork"),
  kHash = keywordCodeOf("#"),
  kIf = keywordCodeOf("if"),
  kInteger = keywordCodeOf("integer"),
  kJoin = keywordCodeOf("join"),
  kLessEquals = keywordCodeOf("<="),
  kNegedge = keywordCodeOf("negedge"),
  kOr = keywordCodeOf("or"),
  kParameter = keywordCodeOf("parameter"),
  kTrigger = keywordCodeOf("->"),
  kPosedge = keywordCodeOf("posedge"),
  kReal = keywordCodeOf("real"),
  kReg = keywordCodeOf("reg"),
  kRelease = keywordCodeOf("release"),
  kRepeat = keywordCodeOf("repeat"),
  kTime = keywordCodeOf("time"),
  kWait = keywordCodeOf("wait"),
  kWhile = keywordCodeOf("while"),
  kRealtime = keywordCodeOf("realtime"),
};

enum : int32_t {
};

// The consumeLeaf sites of this file.
enum : int32_t {
  // The numbers run on from 3001 to 3028, and the primitives' grammar starts its own at 6501. A
  // site put in the middle shifts those after it. Several statement kinds share one site, as
  // kSiteKeyword is shared by if, for, forever, disable and others.
  kSiteKeyword = 3001,
  kSiteConditionOpen,
  kSiteConditionClose,
  kSiteElse,
  kSiteEndcase,
  kSiteForSemicolon,
  kSiteStatementSemicolon,
  kSiteNull,
  kSiteEquals,
  kSiteAssignmentSemicolon,
  kSiteDefault,
  kSiteCaseComma,
  kSiteCaseColon,
  kSiteBlockColon,
  kSiteBlockEnd,
  kSiteBlockName,
  kSiteTaskOpen,
  kSiteTaskComma,
  kSiteTaskClose,
  kSiteTaskSemicolon,
  kSiteSystemTaskName,
  kSiteDelayOpen,
  kSiteDelayClose,
  kSiteEventAt,
  kSiteEventOpen,
  kSiteEventClose,
  kSiteEventOr,
  kSiteEdge,
};

// What a statement kind that is a keyword, a parenthesised condition and a
// body reports when a parenthesis is missing.
struct ConditionMessages {
  // Both are indexes into kMessages, not texts.
  int32_t open, close;
};

// From an opening bracket to the token after its match; the end of file
// ends the walk early.
void skipBracketed(CParser& parser, int32_t open, int32_t close) {
  // The caller stands on the opening bracket. In `{a, {b, c}} = d` the depth runs 1, 2, 1, 0, and
  // the walk ends on the '='.
  int32_t depth = 0;
  for (;;) {
    int32_t code = parser.currentToken().code;
    if (code == kEndOfFile) return;
    // The step comes before the test, so that the matching bracket itself is behind the parser on
    // return.
    parser.advance();
    if (code == open) {
      ++depth;
    } else if (code == close && --depth <= 0) {
      return;
    }
  }
}

// `keyword ( expression )`, the start of if, case, repeat, while and wait.
void parseCondition(CParser& parser, int32_t level, ConditionMessages messages) {
  // The keyword is taken without a test, as the callers have already seen its code; the
  // parentheses have not been looked at and go through expect.
  parser.consumeLeaf(level, kSiteKeyword);
  parser.expect(level, kOpenParen, kMessages[messages.open], kSiteConditionOpen);
  parser.parseExpression(level);
  parser.expect(level, kCloseParen, kMessages[messages.close], kSiteConditionClose);
}

// After the '=' or "<=" of an assignment: an intra-assignment timing
// control chooses the rule's alternative.
void parseAssignmentTiming(CParser& parser, ParseNode* node, int32_t level) {
  // The alternative is set on the caller's assignment node, not on a new one. For `a = #5 b` it is
  // 2 and the delay is consumed; for `a = b` it is 1 and nothing is consumed, so the caller goes
  // on with the expression either way.
  switch (parser.currentToken().code) {
    case kAt:
      parser.setAlternative(3, node);
      parser.parseEventControl(level);
      break;
    case kHash:
      parser.setAlternative(2, node);
      parser.parseDelayControl(level);
      break;
    case kRepeat:
      parser.setAlternative(4, node);
      parser.parseRepeatEventControl(level);
      break;
    default:
      parser.setAlternative(1, node);
      break;
  }
}

// seq_block and par_block: the opening word, an optional name with its
// declarations, statements up to the closing word.
void parseBlock(CParser& parser, int32_t rule, int32_t closing, int32_t level) {
  ParseNode* node = parser.openNode(rule, level);
  // This holds for an unnamed block and is overwritten with 2 once a ':' follows the opening word.
  parser.setAlternative(1, node);
  parser.consumeLeaf(level + 1, kSiteKeyword);
  // Declarations are read only in a named block. In an unnamed one a `reg` falls to
  // parseStatement, which has no rule for it and reports a syntax error.
  if (parser.currentToken().code == kColon) {
    parser.setAlternative(2, node);
    parser.consumeLeaf(level + 1, kSiteBlockColon);
    parser.parseNameOfBlock(level + 1);
    while (parser.isMember(kBlockItemStarts)) parser.parseBlockDeclaration(level + 1);
  }
  while (parser.currentToken().code != closing) parser.parseStatement(level + 1);
  // The loop above ends at the closing word alone, so no test is needed here. `begin end` with
  // nothing between is accepted. A file that ends inside the block stops in parseStatement, whose
  // syntaxError does not return.
  parser.consumeLeaf(level + 1, kSiteBlockEnd);
}

// The end of file inside a case names the line of the case left open. Out
// of line, so that the message buffer is no part of every statement's frame.
[[noreturn]] __attribute__((noinline)) void caseLeftOpen(CParser& parser, int32_t line) {
  // The buffer has the size of the error's own message field, which bounds the formatted text.
  char message[sizeof(CParser::SevereError::message)];
  parser.syntaxError(CParser::formatMessage(message, kMessages[kCaseEndOfFile], line));
}

}  // namespace

// Tells the two assignments apart without consuming anything: 1 for '=', 2 for "<=", 0 when the
// target is followed by something else or the token cannot start a target. For `a.b[3] <= c` it
// walks the name and the select, sees "<=" and returns 2.
int32_t CParser::assignmentAhead() {
  // The walk must stay within the token ring: a target with more raw tokens than the ring holds
  // overwrites the marked one, and restore then ends with a severe error.
  RingMark start = mark();
  int32_t code = currentToken().code;
  if (code == kIdentifier) {
    while (currentToken().code == kIdentifier || currentToken().code == kDot) advance();
    // One bracketed select after the name is walked over, whatever it holds; its contents are
    // checked later, when parseLvalue reads the target again.
    if (currentToken().code == kOpenBracket) skipBracketed(*this, kOpenBracket, kCloseBracket);
  } else if (code == kOpenBrace) {
    // A concatenation as target, such as `{carry, sum} = a + b`, is skipped to its matching brace.
    skipBracketed(*this, kOpenBrace, kCloseBrace);
  } else {
    return 0;
  }
  // Read before the restore, which makes the target's first token current again.
  int32_t reached = currentToken().code;
  restore(start);
  return reached == kEquals ? 1 : reached == kLessEquals ? 2 : 0;
}

// Opens the statement's node, then picks the alternative from the first token. A name or '{' does
// not settle it, so those cases fall through the switch to the look-ahead at the end. On return
// the current token is the one after the statement.
void CParser::parseStatement(int32_t level) {
  ParseNode* node = openNode(kRuleStatement, level);
  // Children hang one level below this node; each child rule opens its own node at the level it is
  // passed.
  const int32_t below = level + 1;
  int32_t code = currentToken().code;
  switch (code) {
    case kIf:
      setAlternative(3, node);
      parseCondition(*this, below, {kIfOpen, kIfClose});
      parseStatementOrNull(below);
      // An else goes to the nearest open if: in `if (a) if (b) x = 1; else x = 2;` the inner call
      // sees the else first and consumes it, so the outer one finds none.
      if (currentToken().code == kElse) {
        consumeLeaf(below, kSiteElse);
        parseStatementOrNull(below);
      }
      return;
    case kCase:
    case kCasez:
    case kCasex: {
      setAlternative(code == kCase ? 4 : code == kCasez ? 5 : 6, node);
      // Saved before the condition is read, since a missing endcase is reported with the line
      // where the case began.
      int32_t line = currentToken().line;
      parseCondition(*this, below, {kCaseOpen, kCaseClose});
      // The first item is parsed ahead of the loop, so a case must have at least one; `case (a)
      // endcase` is not accepted as an empty case.
      parseCaseItem(below);
      for (;;) {
        int32_t next = currentToken().code;
        if (next == kEndcase) break;
        // Tested here so that the end of the file gives the message naming the open case, rather
        // than a general error from inside the next item.
        if (next == kEndOfFile) caseLeftOpen(*this, line);
        parseCaseItem(below);
      }
      consumeLeaf(below, kSiteEndcase);
      return;
    }
    case kForever:
      setAlternative(7, node);
      consumeLeaf(below, kSiteKeyword);
      // The body is a full statement: a lone ';' is refused here as it is after repeat, while and
      // for, but allowed after if, a timing control and wait.
      parseStatement(below);
      return;
    case kRepeat:
      setAlternative(8, node);
      parseCondition(*this, below, {kRepeatOpen, kRepeatClose});
      parseStatement(below);
      return;
    case kWhile:
      setAlternative(9, node);
      parseCondition(*this, below, {kWhileOpen, kWhileClose});
      parseStatement(below);
      return;
    case kFor:
      setAlternative(10, node);
      consumeLeaf(below, kSiteKeyword);
      expect(below, kOpenParen, kMessages[kForOpen], kSiteConditionOpen);
      // parseAssignment leaves the token after the value alone, so it fits both places in the
      // header: the first is closed by ';' and the second, the step, by ')'.
      parseAssignment(below);
      expect(below, kSemicolon, kMessages[kForFirstSemicolon], kSiteForSemicolon);
      parseExpression(below);
      expect(below, kSemicolon, kMessages[kForSecondSemicolon], kSiteForSemicolon);
      parseAssignment(below);
      expect(below, kCloseParen, kMessages[kForClose], kSiteConditionClose);
      parseStatement(below);
      return;
    case kHash:
      setAlternative(11, node);
      parseDelayControl(below);
      // A delay may stand by itself, as in `#5;`, where the ';' is the null statement.
      parseStatementOrNull(below);
      return;
    case kAt:
      setAlternative(12, node);
      parseEventControl(below);
      parseStatementOrNull(below);
      return;
    case kWait:
      setAlternative(13, node);
      parseCondition(*this, below, {kWaitOpen, kWaitClose});
      parseStatementOrNull(below);
      return;
    case kTrigger:
      setAlternative(14, node);
      consumeLeaf(below, kSiteKeyword);
      parseNameOfEvent(below);
      expect(below, kSemicolon, kMessages[kTriggerSemicolon], kSiteStatementSemicolon);
      return;
    case kBegin:
      setAlternative(15, node);
      parseSeqBlock(below);
      return;
    case kFork:
      setAlternative(16, node);
      parseParBlock(below);
      return;
    // Alternative 17, the plain task enable, is missing from this switch because an identifier may
    // also start an assignment; it is chosen after the switch.
    case kSystemTask:
      setAlternative(18, node);
      parseSystemTaskEnable(below);
      return;
    case kDisable:
      setAlternative(19, node);
      consumeLeaf(below, kSiteKeyword);
      parseIdentifier(below);
      expect(below, kSemicolon, kMessages[kDisableSemicolon], kSiteStatementSemicolon);
      return;
    case kAssign:
    case kForce:
      // The two kinds differ in alternative and message alone; for `force` the alternative is 22
      // and the rest of the steps are shared.
      setAlternative(code == kAssign ? 20 : 22, node);
      consumeLeaf(below, kSiteKeyword);
      parseAssignment(below);
      expect(below, kSemicolon, kMessages[code == kAssign ? kAssignSemicolon : kForceSemicolon],
             kSiteStatementSemicolon);
      return;
    case kDeassign:
    case kRelease:
      setAlternative(code == kDeassign ? 21 : 23, node);
      consumeLeaf(below, kSiteKeyword);
      // These take a target without a value, so `release a;` goes through parseLvalue and not
      // parseAssignment.
      parseLvalue(below);
      expect(below, kSemicolon, kMessages[code == kDeassign ? kDeassignSemicolon : kReleaseSemicolon],
             kSiteStatementSemicolon);
      return;
    default:
      break;
  }
  if (code == kIdentifier) {
    // A name followed by ';' or '(' is a task enable, as in `t;` or `t(a);`. This is settled
    // first, since assignmentAhead finds no assignment sign there and would lead to the error.
    int32_t after = codeAfterName();
    if (after == kSemicolon || after == kOpenParen) {
      setAlternative(17, node);
      parseTaskEnable(below);
      return;
    }
  }
  // The look-ahead has put the parser back on the target's first token, so the chosen rule reads
  // the target from its start.
  switch (assignmentAhead()) {
    case 1:
      setAlternative(1, node);
      parseBlockingAssignment(below);
      return;
    case 2:
      setAlternative(2, node);
      parseNonBlockingAssignment(below);
      return;
    default:
      syntaxError("");
  }
}

// Used where the grammar lets a ';' stand for the statement. parseStatement itself does not take a
// bare ';', so neither does a place that calls it directly, such as the inside of a block.
void CParser::parseStatementOrNull(int32_t level) {
  ParseNode* node = openNode(kRuleStatementOrNull, level);
  if (currentToken().code == kSemicolon) {
    setAlternative(2, node);
    consumeLeaf(level + 1, kSiteNull);
  } else {
    setAlternative(1, node);
    parseStatement(level + 1);
  }
}

// The bare form, with no timing control and no closing ';'. The callers, for, assign and force,
// check what follows it.
void CParser::parseAssignment(int32_t level) {
  openNode(kRuleAssignment, level);
  parseLvalue(level + 1);
  expect(level + 1, kEquals, kMessages[kAssignmentEquals], kSiteEquals);
  parseExpression(level + 1);
}

void CParser::parseBlockingAssignment(int32_t level) {
  ParseNode* node = openNode(kRuleBlockingAssignment, level);
  parseLvalue(level + 1);
  expect(level + 1, kEquals, kMessages[kBlockingEquals], kSiteEquals);
  // Has to come between the sign and the value: `a = @(b) c` has its event control there, and it
  // decides the alternative of this node.
  parseAssignmentTiming(*this, node, level + 1);
  parseExpression(level + 1);
  expect(level + 1, kSemicolon, kMessages[kBlockingSemicolon], kSiteAssignmentSemicolon);
}

void CParser::parseNonBlockingAssignment(int32_t level) {
  ParseNode* node = openNode(kRuleNonBlockingAssignment, level);
  parseLvalue(level + 1);
  // The same token means "less or equal" inside an expression; here it is the assignment sign
  // because it follows the target directly.
  expect(level + 1, kLessEquals, kMessages[kNonBlockingSign], kSiteEquals);
  parseAssignmentTiming(*this, node, level + 1);
  parseExpression(level + 1);
  expect(level + 1, kSemicolon, kMessages[kNonBlockingSemicolon], kSiteAssignmentSemicolon);
}

// Three forms, one alternative each: an expression list such as `1, 2:` is 1, `default:` is 2, and
// `default` without its colon is 3. All of them end in a statement that may be null.
void CParser::parseCaseItem(int32_t level) {
  ParseNode* node = openNode(kRuleCaseItem, level);
  if (currentToken().code == kDefault) {
    consumeLeaf(level + 1, kSiteDefault);
    if (currentToken().code == kColon) {
      setAlternative(2, node);
      consumeLeaf(level + 1, kSiteCaseColon);
    } else {
      setAlternative(3, node);
    }
  } else {
    setAlternative(1, node);
    parseExpression(level + 1);
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteCaseComma);
      parseExpression(level + 1);
    }
    // The colon is required after an expression list, though it may be left out after default.
    expect(level + 1, kColon, kMessages[kCaseItemColon], kSiteCaseColon);
  }
  parseStatementOrNull(level + 1);
}

void CParser::parseSeqBlock(int32_t level) {
  // The closing word is what parseBlock runs to, so a `join` inside begin and end closes nothing
  // and is an error there.
  parseBlock(*this, kRuleSeqBlock, kEnd, level);
}

void CParser::parseParBlock(int32_t level) {
  parseBlock(*this, kRuleParBlock, kJoin, level);
}

void CParser::parseNameOfBlock(int32_t level) {
  openNode(kRuleNameOfBlock, level);
  expect(level + 1, kIdentifier, kMessages[kBlockNameMissing], kSiteBlockName);
}

void CParser::parseBlockDeclaration(int32_t level) {
  ParseNode* node = openNode(kRuleBlockDeclaration, level);
  // parseBlock comes here while the token is in kBlockItemStarts. A word added to that set needs a
  // case here too, or it ends in the error below.
  switch (currentToken().code) {
    case kParameter:
      setAlternative(1, node);
      parseParameterDeclaration(level + 1);
      break;
    case kReg:
      setAlternative(2, node);
      parseRegDeclaration(level + 1);
      break;
    case kInteger:
      setAlternative(3, node);
      parseIntegerDeclaration(level + 1);
      break;
    // Both words share one alternative and one declaration rule.
    case kReal:
    case kRealtime:
      setAlternative(4, node);
      parseRealDeclaration(level + 1);
      break;
    case kTime:
      setAlternative(5, node);
      parseTimeDeclaration(level + 1);
      break;
    case kEvent:
      setAlternative(6, node);
      parseEventDeclaration(level + 1);
      break;
    default:
      syntaxError(kMessages[kBlockDeclaration]);
  }
}

void CParser::parseTaskEnable(int32_t level) {
  ParseNode* node = openNode(kRuleTaskEnable, level);
  setAlternative(1, node);
  // The name gets a node of its own, so the identifier lies two levels below the task enable while
  // parentheses and arguments lie one below.
  openNode(kRuleNameOfTask, level + 1);
  parseIdentifier(level + 2);
  if (currentToken().code != kSemicolon) {
    setAlternative(2, node);
    expect(level + 1, kOpenParen, "", kSiteTaskOpen);
    // Parentheses hold at least one argument, and no position may be empty; the system task rule
    // below is laxer on both points.
    parseExpression(level + 1);
    while (currentToken().code == kComma) {
      consumeLeaf(level + 1, kSiteTaskComma);
      parseExpression(level + 1);
    }
    expect(level + 1, kCloseParen, kMessages[kTaskEnableClose], kSiteTaskClose);
  }
  expect(level + 1, kSemicolon, kMessages[kTaskEnableSemicolon], kSiteTaskSemicolon);
}

void CParser::parseSystemTaskEnable(int32_t level) {
  ParseNode* node = openNode(kRuleSystemTaskEnable, level);
  setAlternative(1, node);
  expect(level + 1, kSystemTask, "", kSiteSystemTaskName);
  if (currentToken().code != kSemicolon) {
    setAlternative(2, node);
    expect(level + 1, kOpenParen, kMessages[kSystemTaskOpen], kSiteTaskOpen);
    // `$display()` passes without any position, and `$display;` has skipped the parentheses
    // altogether.
    if (currentToken().code != kCloseParen) {
      // Positions may be empty: `$display(a, , b)` has three.
      if (currentToken().code != kComma) parseExpression(level + 1);
      // Every comma opens a further position, filled or not. In `$display(,)` neither side has an
      // expression: the loop takes the comma, sees ')' and stops.
      while (currentToken().code == kComma) {
        consumeLeaf(level + 1, kSiteTaskComma);
        int32_t next = currentToken().code;
        if (next != kComma && next != kCloseParen) parseExpression(level + 1);
      }
    }
    expect(level + 1, kCloseParen, kMessages[kSystemTaskClose], kSiteTaskClose);
  }
  expect(level + 1, kSemicolon, kMessages[kSystemTaskSemicolon], kSiteTaskSemicolon);
}

// Takes `#5`, `#d` or `#(1:2:3)` as alternatives 1, 2 and 3. Anything longer than a number or a
// name needs the parentheses, so in `#5 a = b;` the delay ends before the `a`.
void CParser::parseDelayControl(int32_t level) {
  ParseNode* node = openNode(kRuleDelayControl, level);
  consumeLeaf(level + 1, kSiteKeyword);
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
    expect(level + 1, kCloseParen, kMessages[kDelayControlClose], kSiteDelayClose);
  } else {
    syntaxError("");
  }
}

void CParser::parseRepeatEventControl(int32_t level) {
  openNode(kRuleRepeatEventControl, level);
  // The same shape as the repeat statement's head, but with messages of its own; an event control
  // must follow, as in `a = repeat (3) @(posedge c) b`.
  parseCondition(*this, level + 1, {kRepeatControlOpen, kRepeatControlClose});
  parseEventControl(level + 1);
}

void CParser::parseEventControl(int32_t level) {
  ParseNode* node = openNode(kRuleEventControl, level);
  // Checked rather than just consumed, because parseRepeatEventControl arrives here without having
  // looked at the token.
  expect(level + 1, kAt, "", kSiteEventAt);
  if (currentToken().code == kIdentifier) {
    setAlternative(1, node);
    parseIdentifier(level + 1);
  } else {
    setAlternative(2, node);
    expect(level + 1, kOpenParen, kMessages[kEventControlOpen], kSiteEventOpen);
    parseEventExpression(level + 1);
    expect(level + 1, kCloseParen, kMessages[kEventControlClose], kSiteEventClose);
  }
}

void CParser::parseEventExpression(int32_t level) {
  openNode(kRuleEventExpression, level);
  parseEventItem(level + 1);
  // The separator is the keyword `or`, so `@(a or posedge b)` gives two items under one event
  // expression.
  while (currentToken().code == kOr) {
    consumeLeaf(level + 1, kSiteEventOr);
    parseEventItem(level + 1);
  }
}

void CParser::parseEventItem(int32_t level) {
  ParseNode* node = openNode(kRuleEventItem, level);
  int32_t code = currentToken().code;
  if (code == kPosedge || code == kNegedge) {
    // The edge word belongs to its own item only: in `posedge a or b` the first item has
    // alternative 2 and the second has 1.
    setAlternative(code == kPosedge ? 2 : 3, node);
    consumeLeaf(level + 1, kSiteEdge);
    parseScalarEventExpression(level + 1);
  } else {
    setAlternative(1, node);
    parseExpression(level + 1);
  }
}

void CParser::parseScalarEventExpression(int32_t level) {
  // An extra node around a plain expression, which marks it as the operand of an edge; nothing
  // here checks that it is one bit wide.
  openNode(kRuleScalarEventExpression, level);
  parseExpression(level + 1);
}
