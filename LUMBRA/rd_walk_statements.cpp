// The walker's builders of procedural statements and timing controls:
//   statements by alternative, bodies attached with stmt
//   assignments and their intra-assignment controls
//   case statements and their items
//   sequential and parallel blocks, named ones with their declarations
//   task and system task enables
//   delay and event controls
//
// Each action is called where the table-driven reader reduces its rule:
// after the walker has moved to the rule's last token, so that objects and
// messages get that token's position; the action of an empty rule runs at
// the token before it.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

// Each enumerator needs a constant initializer, so keywordCodeOf is evaluated at compile time and
// a spelling costs no lookup while walking.
enum : int32_t {
  kElse = keywordCodeOf("else"),
  kEquals = keywordCodeOf("="),
  kLessEquals = keywordCodeOf("<="),
  kNegedge = keywordCodeOf("negedge"),
  kOr = keywordCodeOf("or"),
  kPosedge = keywordCodeOf("posedge"),
};

enum : int32_t {
};

// The node must be there with the code; the tree is the parser's, so
// anything else is the walker's own fault.
ParseNode* expect(ParseNode* node, int32_t code) {
  // Returns the node it checked, so checks can be nested: in buildFor, two nested nextOf calls
  // step over '(' and yield the assignment behind it. Several builders end a switch in
  // internalError with no return after it, so they count on that call not coming back.
  if (Walker::codeOf(node) != code) Walker::internalError();
  return node;
}

// Moves to the next child, which must have the code.
ParseNode* nextOf(Walker& w, ParseNode* node, int32_t code) { return expect(w.next(node), code); }

// Visits the children left after the last one built (closing words, ';').
void finish(Walker& w, ParseNode* at) {
  while (at) at = w.next(at);
}

// Runs an action at an earlier node (where the table-driven reader stood
// when it reduced an empty rule), then stands where the walk is again.
template <typename Action>
VObject* atNode(Walker& w, ParseNode* node, Action action) {
  // The parser's walkerNode is the position that actions see, so it is moved just for the one call
  // and then put back. The action must not walk the tree itself, as any move it made would be
  // undone here. With a null node the action runs where the walk already stands.
  CParser& parser = w.parser();
  ParseNode* here = parser.walkerNode;
  if (node) parser.walkerNode = node;
  VObject* made = action();
  parser.walkerNode = here;
  return made;
}

// A loop's or control's body, attached to it as its statement.
void attachBody(Walker& w, VObject* target, ParseNode* body) {
  // The body is an argument, so it is built in full, nested statements included, before _stmt
  // links it to the target.
  A::_stmt(w.state(), target, w.buildStatementOrNull(body));
}

// keyword ( expression ) body: while, repeat and wait.
VObject* buildConditional(Walker& w, ParseNode* keyword, VObject* (*make)(ActionState&)) {
  // The statement is made before any move past the keyword, so it gets the keyword's position. The
  // caller picks the kind of object through make; the rest of the walk is the same for the three
  // kinds.
  VObject* statement = make(w.state());
  ParseNode* open = nextOf(w, keyword, kOpenParen);
  ParseNode* condition = w.next(open);
  A::_condition(w.state(), statement, w.buildExpression(condition));
  ParseNode* close = nextOf(w, condition, kCloseParen);
  attachBody(w, statement, w.next(close));
  return statement;
}

// For "if (a) x = 1; else ;" the order is _if, _condition, _stmt with the assignment, _else, then
// _elsestmt with a null statement.
VObject* buildIf(Walker& w, ParseNode* keyword) {
  VObject* statement = A::_if(w.state());
  ParseNode* condition = w.next(nextOf(w, keyword, kOpenParen));
  A::_condition(w.state(), statement, w.buildExpression(condition));
  ParseNode* thenPart = w.next(nextOf(w, condition, kCloseParen));
  attachBody(w, statement, thenPart);
  ParseNode* elseWord = w.next(thenPart);
  // A missing else shows as the end of the children, so a statement without one is complete here
  // and _else is not run.
  if (!elseWord) return statement;
  expect(elseWord, kElse);
  // Runs while the walk stands on the else word, before the else body is built and moves it on.
  A::_else(w.state(), statement);
  A::_elsestmt(w.state(), statement, w.buildStatementOrNull(w.next(elseWord)));
  return statement;
}

// expression , ... : body | default [:] body. The item of expressions is
// made at the token before it, as the table-driven reader's empty rule.
void buildCaseItem(Walker& w, VObject* caseStatement, ParseNode* before, ParseNode* node) {
  // The body goes onto the item first, and the finished item then goes onto the case statement.
  // For "1, 2: x = 0;" one item gets two expressions and a single body.
  ActionState& s = w.state();
  int32_t alternative = Walker::alternativeOf(node);
  if (alternative == 1) {
    // By now buildCase has already moved onto the item, so the earlier token has to be handed in
    // as before.
    VObject* item = atNode(w, before, [&s] { return A::_caseitembegin(s); });
    ParseNode* at = w.first(node);
    A::_caseitemexpression(s, item, w.buildExpression(at));
    // Each round starts on a comma and steps twice, over the comma to the expression and past the
    // expression. The loop thus ends on the first child that is no comma, which must be the colon.
    for (at = w.next(at); Walker::codeOf(at) == kComma; at = w.next(at)) {
      at = w.next(at);
      A::_caseitemexpression(s, item, w.buildExpression(at));
    }
    attachBody(w, item, w.next(expect(at, kColon)));
    A::_caseitem(s, caseStatement, item);
    return;
  }
  // Alternatives 2 and 3 are the default item with and without its colon. Both make the item after
  // first has moved to the default word, so no atNode is needed here.
  if (alternative != 2 && alternative != 3) Walker::internalError();
  ParseNode* at = w.first(node);
  VObject* item = A::_defaultcaseitembegin(s);
  at = w.next(at);
  // With alternative 3 there is no colon to step over, and at already is the body.
  if (alternative == 2) at = w.next(expect(at, kColon));
  attachBody(w, item, at);
  A::_defaultcaseitem(s, caseStatement, item);
}

// One builder serves case, casez and casex, which differ in the make action alone.
VObject* buildCase(Walker& w, ParseNode* keyword, VObject* (*make)(ActionState&)) {
  VObject* statement = make(w.state());
  ParseNode* condition = w.next(nextOf(w, keyword, kOpenParen));
  A::_condition(w.state(), statement, w.buildExpression(condition));
  ParseNode* at = nextOf(w, condition, kCloseParen);
  for (;;) {
    // Must be read before next moves the walk. For the first item it is the ')' after the
    // condition, for a later one the place where the item before it ended.
    ParseNode* before = w.parser().walkerNode;
    at = w.next(at);
    // The first child that is no case item ends the loop. It has been visited by then, which
    // leaves the walk on it.
    if (Walker::codeOf(at) != kRuleCaseItem) break;
    buildCaseItem(w, statement, before, at);
  }
  return statement;
}

// for ( lvalue = expression ; expression ; lvalue = expression ) body
VObject* buildFor(Walker& w, ParseNode* keyword) {
  // The parts are built in source order: initial assignment, condition, step, body. In "for (i =
  // 0; i < 4; i = i + 1) s", the step is therefore attached to the loop before s is built,
  // although it runs after s.
  ActionState& s = w.state();
  VObject* loop = A::_for(s);
  ParseNode* init = nextOf(w, nextOf(w, keyword, kOpenParen), kRuleAssignment);
  ParseNode* lvalue = w.first(init);
  VObject* assignment = A::_forinitstmtlhs(s, w.buildLvalue(lvalue));
  ParseNode* value = w.next(nextOf(w, lvalue, kEquals));
  A::_forinitstmtrhs(s, assignment, w.buildExpression(value));
  A::_forinitstmt(s, loop, assignment);
  // Continues from init, not from value: value lies one level down inside the assignment rule,
  // while the ';' is a sibling of the rule.
  ParseNode* condition = w.next(nextOf(w, init, kSemicolon));
  A::_condition(s, loop, w.buildExpression(condition));
  ParseNode* step = nextOf(w, nextOf(w, condition, kSemicolon), kRuleAssignment);
  // The step reuses the three variables of the initial assignment, which is already attached to
  // the loop, but goes through its own set of actions.
  lvalue = w.first(step);
  assignment = A::_forincstmtlhs(s, w.buildLvalue(lvalue));
  value = w.next(nextOf(w, lvalue, kEquals));
  A::_forincstmtrhs(s, assignment, w.buildExpression(value));
  A::_forincstmt(s, loop, assignment);
  attachBody(w, loop, w.next(nextOf(w, step, kCloseParen)));
  return loop;
}

// lvalue (= | <=) [timing control] expression ;
VObject* buildProceduralAssignment(Walker& w, ParseNode* node, bool blocking) {
  // The assignment object is made from its lvalue, then marked blocking or not, then given its
  // timing control if it has one, and last its right side. In "q <= #3 d;" at goes from '<=' to
  // the delay control and then to d.
  ActionState& s = w.state();
  ParseNode* lvalue = w.first(node);
  VObject* assignment = A::_assignment(s, w.buildLvalue(lvalue));
  ParseNode* at = w.next(lvalue);
  if (blocking) {
    expect(at, kEquals);
    A::_blocking(s, assignment);
  } else {
    expect(at, kLessEquals);
    A::_nonblocking(s, assignment);
  }
  // Now at is either the timing control or, with alternative 1, the right side itself. The other
  // cases each step once more, so that at is the right side after the switch whichever case ran.
  at = w.next(at);
  switch (Walker::alternativeOf(node)) {
    case 1: break;
    case 2:
      A::_assignmentdelaycontrol(s, assignment, w.buildDelayControl(expect(at, kRuleDelayControl)));
      at = w.next(at);
      break;
    case 3:
      A::_assignmenteventcontrol(s, assignment, w.buildEventControl(expect(at, kRuleEventControl)));
      at = w.next(at);
      break;
    case 4: {
      // repeat ( count ) event_control
      ParseNode* count = w.next(nextOf(w, w.first(expect(at, kRuleRepeatEventControl)), kOpenParen));
      // The object returned for the count is what the event control is attached to below, so the
      // count has to be built first.
      VObject* repeat = A::_repeatcontrolexpression(s, assignment, w.buildExpression(count));
      ParseNode* control = nextOf(w, nextOf(w, count, kCloseParen), kRuleEventControl);
      A::_repeateventcontrol(s, repeat, w.buildEventControl(control));
      at = w.next(at);
      break;
    }
    default: Walker::internalError();
  }
  A::_rhs(s, assignment, w.buildExpression(at));
  // Walks over the closing ';' so that the walk ends on the last token of the rule before the
  // caller goes on.
  finish(w, w.next(at));
  return assignment;
}

// assign and force: keyword lvalue = expression ;
VObject* buildQuasiAssignment(Walker& w, ParseNode* keyword, VObject* (*make)(ActionState&)) {
  // Unlike buildProceduralAssignment, the statement is made first, at the keyword, and both sides
  // are added to it afterwards through _lhs and _rhs.
  ActionState& s = w.state();
  VObject* statement = make(s);
  ParseNode* assignment = nextOf(w, keyword, kRuleAssignment);
  ParseNode* lvalue = w.first(assignment);
  A::_lhs(s, statement, w.buildLvalue(lvalue));
  ParseNode* value = w.next(nextOf(w, lvalue, kEquals));
  A::_rhs(s, statement, w.buildExpression(value));
  // Starts after the assignment rule, since the ';' is a child of the statement and not of the
  // assignment.
  finish(w, w.next(assignment));
  return statement;
}

// deassign and release: keyword lvalue ;
VObject* buildRelease(Walker& w, ParseNode* keyword, VObject* (*make)(ActionState&)) {
  // The same shape as buildQuasiAssignment without a right side; the lvalue follows the keyword
  // directly, with no assignment rule around it.
  ActionState& s = w.state();
  VObject* statement = make(s);
  ParseNode* lvalue = w.next(keyword);
  A::_lhs(s, statement, w.buildLvalue(lvalue));
  finish(w, w.next(lvalue));
  return statement;
}

// -> name ;
VObject* buildTrigger(Walker& w, ParseNode* keyword) {
  ActionState& s = w.state();
  VObject* statement = A::_trigger(s);
  ParseNode* name = nextOf(w, keyword, kRuleNameOfEvent);
  // The reference is made from the name's text first and then handed to the trigger.
  A::_triggernamedevent(s, statement, A::_namedreference(s, w.firstChildText(name)));
  finish(w, w.next(name));
  return statement;
}

// disable name ;
VObject* buildDisable(Walker& w, ParseNode* keyword) {
  VObject* statement = A::_disablestmt(w.state());
  ParseNode* name = nextOf(w, keyword, kRuleIdentifier);
  // The target is passed on as text from joinedName, so no reference object is built here as
  // buildTrigger does.
  A::_disablereference(w.state(), statement, w.joinedName(name));
  finish(w, w.next(name));
  return statement;
}

// The actions of one kind of block: plain, then named.
struct BlockActions {
  // A plain block has no closing action, and a named one takes its name at the beginning and is
  // closed with namedEnd.
  VObject* (*begin)(ActionState&);
  void (*add)(ActionState&, VObject*, VObject*);
  VObject* (*namedBegin)(ActionState&, const char*);
  void (*namedAdd)(ActionState&, VObject*, VObject*);
  void (*namedEnd)(ActionState&, VObject*);
};

// The entries are matched to the fields by position. add and namedAdd have the same type, so
// swapping them would still compile; keep the order of the struct.
const BlockActions kSeqBlock = {&A::_seqblockbegin, &A::_seqblockstmt, &A::_namedseqblockbegin,
                                &A::_namedseqblockstmt, &A::_namedseqblockend};
const BlockActions kParBlock = {&A::_parblockbegin, &A::_parblockstmt, &A::_namedparblockbegin,
                                &A::_namedparblockstmt, &A::_namedparblockend};

// begin [: name declarations...] statements... end, and the same with fork
// and join.
VObject* buildBlock(Walker& w, ParseNode* node, const BlockActions& actions) {
  ActionState& s = w.state();
  ParseNode* at = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: {
      VObject* block = actions.begin(s);
      // Starts from the opening word and stops at the first child that is no statement. "begin
      // end" runs no round and gives an empty block.
      for (at = w.next(at); Walker::codeOf(at) == kRuleStatement; at = w.next(at))
        actions.add(s, block, w.buildStatement(at));
      finish(w, at);
      return block;
    }
    case 2: {
      ParseNode* name = nextOf(w, nextOf(w, at, kColon), kRuleNameOfBlock);
      VObject* block = actions.namedBegin(s, w.firstChildText(name));
      // Declarations are built against the block itself and come before its statements, so names
      // declared in the block are handled before the statements that use them.
      for (at = w.next(name); Walker::codeOf(at) == kRuleBlockDeclaration; at = w.next(at))
        w.buildBlockDeclaration(at, block);
      for (; Walker::codeOf(at) == kRuleStatement; at = w.next(at)) actions.namedAdd(s, block, w.buildStatement(at));
      // At the closing word.
      if (!at) Walker::internalError();
      // Must follow the last namedAdd and come before finish, which would move the walk past the
      // closing word.
      actions.namedEnd(s, block);
      finish(w, w.next(at));
      return block;
    }
    default: Walker::internalError();
  }
}

// name [( expression , ... )] ;
VObject* buildTaskEnable(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* name = expect(w.first(node), kRuleNameOfTask);
  VObject* call = A::_taskenablename(s, w.joinedName(expect(w.first(name), kRuleIdentifier)));
  // The code test lets the expressions through and passes over the punctuation between them. "t(a,
  // b);" adds a and then b; "t;" adds nothing.
  for (ParseNode* at = w.next(name); at; at = w.next(at))
    if (Walker::codeOf(at) >= 1000) A::_taskargument(s, call, w.buildExpression(at));
  return call;
}

// $name [( [expression] , ... )] ; an empty position is a null argument,
// made at the '(' or ',' before it; empty parentheses hold none.
VObject* buildSystemTaskEnable(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* name = expect(w.first(node), kSystemTask);
  VObject* call = A::_systemtaskenablename(s, Walker::textOf(name));
  ParseNode* open = w.next(name);
  // Without parentheses there are no arguments, and the remaining children are just visited.
  if (Walker::codeOf(open) != kOpenParen) {
    finish(w, open);
    return call;
  }
  // separated says that a comma was seen, which tells "$f()" with no argument from "$f(,)" with
  // two null ones. filled says that the current position has its expression. "$f(a,,b)" gives a, a
  // null argument made at the first comma, and b.
  bool separated = false;
  bool filled = false;
  ParseNode* previous = open;
  ParseNode* at = w.next(open);
  for (; at; previous = at, at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kComma || code == kCloseParen) {
      // Set before the test below, so that a comma right after '(' already counts the position in
      // front of it as empty.
      if (code == kComma) separated = true;
      if (!filled && separated) atNode(w, previous, [&s, call] {
        A::_nullsystemtaskargument(s, call);
        return call;
      });
      filled = false;
      // Leaves at on the ')' so that finish takes up the walk right behind it.
      if (code == kCloseParen) break;
    } else {
      A::_systemtaskargument(s, call, w.buildExpression(at));
      filled = true;
    }
  }
  finish(w, w.next(at));
  return call;
}

// posedge expression | negedge expression | expression
VObject* buildEventItem(Walker& w, ParseNode* node) {
  expect(node, kRuleEventItem);
  ParseNode* at = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: return w.buildExpression(at);
    case 2:
    case 3: {
      // The two edge alternatives share this code, so the keyword itself decides between them. It
      // is read before the walk goes on to the operand, which is built before the edge object that
      // wraps it.
      int32_t edge = Walker::codeOf(at);
      ParseNode* scalar = nextOf(w, at, kRuleScalarEventExpression);
      VObject* operand = w.buildExpression(w.first(scalar));
      if (edge == kPosedge) return A::_posedge(w.state(), operand);
      if (edge == kNegedge) return A::_negedge(w.state(), operand);
      Walker::internalError();
    }
    default: Walker::internalError();
  }
}

// item or item or ...: joined to the left.
VObject* buildEventExpression(Walker& w, ParseNode* node) {
  // "a or b or c" becomes _eventor(_eventor(a, b), c). A single item is returned as it is, with no
  // _eventor around it.
  expect(node, kRuleEventExpression);
  ParseNode* at = w.first(node);
  VObject* result = buildEventItem(w, at);
  for (at = w.next(at); at; at = w.next(at)) {
    expect(at, kOr);
    at = w.next(at);
    VObject* right = buildEventItem(w, at);
    result = A::_eventor(w.state(), result, right);
  }
  return result;
}

}  // namespace

VObject* Walker::buildStatementOrNull(ParseNode* node) {
  // Callers may pass a bare statement as well as the rule that wraps a statement or a lone ';', so
  // both shapes are accepted.
  if (codeOf(node) == kRuleStatement) return buildStatement(node);
  expect(node, kRuleStatementOrNull);
  ParseNode* at = first(node);
  switch (alternativeOf(node)) {
    case 1: return buildStatement(at);
    case 2: expect(at, kSemicolon); return A::_nullstmt(s_);
    default: internalError();
  }
}

VObject* Walker::buildStatement(ParseNode* node) {
  expect(node, kRuleStatement);
  ParseNode* at = first(node);
  // The case numbers are the positions of the alternatives in the grammar's statement rule, so a
  // change of their order there has to be made here too.
  switch (alternativeOf(node)) {
    case 1: return buildProceduralAssignment(*this, expect(at, kRuleBlockingAssignment), true);
    case 2: return buildProceduralAssignment(*this, expect(at, kRuleNonBlockingAssignment), false);
    case 3: return buildIf(*this, at);
    case 4: return buildCase(*this, at, &A::_case);
    case 5: return buildCase(*this, at, &A::_casez);
    case 6: return buildCase(*this, at, &A::_casex);
    // There is no condition to read, so the body follows the keyword directly.
    case 7: {
      VObject* loop = A::_forever(s_);
      attachBody(*this, loop, next(at));
      return loop;
    }
    case 8: return buildConditional(*this, at, &A::_repeat);
    case 9: return buildConditional(*this, at, &A::_while);
    case 10: return buildFor(*this, at);
    // The control is itself the statement returned and the controlled statement hangs below it:
    // "#5 a = 1;" gives a delay control with the assignment as its body. Inside an assignment the
    // same builder is used without a body.
    case 11: {
      VObject* control = buildDelayControl(expect(at, kRuleDelayControl));
      attachBody(*this, control, next(at));
      return control;
    }
    case 12: {
      VObject* control = buildEventControl(expect(at, kRuleEventControl));
      attachBody(*this, control, next(at));
      return control;
    }
    case 13: return buildConditional(*this, at, &A::_wait);
    case 14: return buildTrigger(*this, at);
    case 15: return buildBlock(*this, expect(at, kRuleSeqBlock), kSeqBlock);
    case 16: return buildBlock(*this, expect(at, kRuleParBlock), kParBlock);
    case 17: return buildTaskEnable(*this, expect(at, kRuleTaskEnable));
    case 18: return buildSystemTaskEnable(*this, expect(at, kRuleSystemTaskEnable));
    case 19: return buildDisable(*this, at);
    case 20: return buildQuasiAssignment(*this, at, &A::_assignstmt);
    case 21: return buildRelease(*this, at, &A::_deassignstmt);
    case 22: return buildQuasiAssignment(*this, at, &A::_forcestmt);
    case 23: return buildRelease(*this, at, &A::_releasestmt);
    default: internalError();
  }
}

// # number | # name | # ( mintypmax_expression )
VObject* Walker::buildDelayControl(ParseNode* node) {
  expect(node, kRuleDelayControl);
  // Steps over the '#' to the child that the alternative describes.
  ParseNode* at = next(first(node));
  VObject* delay = nullptr;
  switch (alternativeOf(node)) {
    case 1: delay = buildNumber(at); break;
    case 2: delay = buildExpression(expect(at, kRuleIdentifier)); break;
    case 3: {
      expect(at, kOpenParen);
      // Made while the walk is still on the '('; the expression is then added to this object,
      // which becomes the delay.
      delay = A::_startdelayexpressions(s_);
      at = next(at);
      A::_delayexpression(s_, delay, buildExpression(at));
      // The result is not needed. The call checks for the ')' and moves the walk onto it, so that
      // _delaycontrol runs at the rule's last token.
      nextOf(*this, at, kCloseParen);
      break;
    }
    default: internalError();
  }
  return A::_delaycontrol(s_, delay);
}

// @ name | @ ( event_expression )
VObject* Walker::buildEventControl(ParseNode* node) {
  expect(node, kRuleEventControl);
  ParseNode* at = next(first(node));
  VObject* event = nullptr;
  switch (alternativeOf(node)) {
    // A bare name is built as a plain expression; edges and "or" lists can come up in the
    // parenthesized form alone, which goes through buildEventExpression.
    case 1: event = buildExpression(expect(at, kRuleIdentifier)); break;
    case 2: {
      expect(at, kOpenParen);
      at = next(at);
      event = buildEventExpression(*this, at);
      nextOf(*this, at, kCloseParen);
      break;
    }
    default: internalError();
  }
  return A::_eventcontrol(s_, event);
}

}  // namespace lumbra::rd
