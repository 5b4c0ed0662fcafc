// Statement lint: the dispatcher, blocks, conditionals with their
// assigned-on-all-paths lists, loops, timing controls and the small
// statements; the combinational-body latch check and the sensitivity check.
//   Helpers
//   Blocks
//   Conditionals and tristates
//   Loops
//   Timing controls
//   Small statements
//   Dispatcher
//   Combinational bodies and sensitivity lists

#include "lint/statement_lint.h"

#include <iostream>
#include <memory>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "lint/always_lint.h"
#include "lint/bit_sets.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "lint/width_checks.h"
#include "tree/connections.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/statements.h"

// ---- Helpers

namespace {

// Null gives -1, so an optional child can be compared with a kind without a null test of its own.
int kindOf(VDesignObject* o) { return o ? o->kind() : -1; }

bool isIfKind(VDesignObject* s) { return kindOf(s) == KIND_IF || kindOf(s) == KIND_IF_ELSE; }

// Judged by the item now being linted in lintEnv, not by the statement, so a loop in a task or
// function body does not count while the item is something else.
bool itemIsProcess() {
  const int k = kindOf(lintEnv.item);
  return k == KIND_INITIAL || k == KIND_ALWAYS;
}

// The record is created on first need; one already attached is kept, so what was gathered on the
// variable earlier survives. A null variable gives null, which lets callers pass the result of a
// failed lookup straight in.
TessVariableData* variableRecordMade(VDesignObject* variable) {
  if (!variable) return nullptr;
  if (!getLintData(variable)) setLintData(variable, new TessVariableData(variable));
  return variableRecord(variable);
}

// Every variable an assignment target names, through selects and
// concatenations.
template <class Visit>
void forEachTargetVariable(VDesignObject* target, Visit visit) {
  if (!target) return;
  // Concatenations nest, so the walk recurses: {a, {b, c}} visits a, b and c in that order. A
  // variable named twice is visited twice, so the visitor must tolerate repeats.
  if (target->kind() == KIND_CONCATENATION) {
    VObjectList* parts = target->getExprs();
    for (int i = 0; parts && i < parts->size(); ++i) forEachTargetVariable(parts->at(i), visit);
    return;
  }
  if (VDesignObject* v = referencedVariable(target)) visit(v);
}

// The condition list of the enclosing conditions, copied for one
// conditional and put back when it ends.
class ConditionScope {
 public:
  // Whatever is added to lintEnv.conditionList during this object's life lands in the copy, so the
  // outer list is never changed. Scopes nest like the conditionals do, each one remembering the
  // list of the one around it.
  ConditionScope() : saved(lintEnv.conditionList) {
    copy = saved ? VObjectList::copyOf(saved) : new VObjectList();
    lintEnv.conditionList = copy;
  }
  ~ConditionScope() {
    // The outer list goes back before the copy is deleted, so that lintEnv never points at a freed
    // list.
    lintEnv.conditionList = saved;
    delete copy;
  }
  ConditionScope(const ConditionScope&) = delete;
  ConditionScope& operator=(const ConditionScope&) = delete;

 private:
  VObjectList* saved;
  VObjectList* copy;
};

// A sub-statement: a null statement is reported instead of linted; at the
// branches of an if, with the if named.
void lintSub(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some,
             VDesignObject* enclosingIf = nullptr) {
  // An absent branch or body is accepted silently; a lone semicolon is an object of its own kind
  // and is handled below.
  if (!s) return;
  if (s->kind() == KIND_NULL_STMT) {
    if (enclosingIf)
      s->reportWithObject(WARN_EMPTY_STTMNT, nullptr, enclosingIf, "Enclosing if:");
    else
      s->report(WARN_EMPTY_STTMNT, nullptr);
    return;
  }
  lintStmt(s, mode, scope, all, some);
}

// The assigned-on-all-paths analysis runs in mode 1 with both lists given. If either is missing,
// as inside a while body, the conditionals lint their branches without lists.
bool withLists(int mode, TessvarList* all, TessvarList* some) { return mode == 1 && all && some; }

bool isNamedFork(VDesignObject* s) {
  VNamedBlock* block = objectCast<VNamedBlock>(s);
  return block && block->isParallel();
}

}  // namespace

// ---- Blocks

namespace {

void lintSequentialBlock(VDesignObject* block, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  // A named block becomes the scope of its own statements; an unnamed one passes the enclosing
  // scope on.
  if (block->kind() == KIND_NAMED_SEQ_BLOCK) scope = block;
  VObjectList* stmts = block->getStmts();
  if (!stmts || stmts->size() == 0) {
    block->report(WARN_EMPTY_BLOCK, nullptr);
    return;
  }
  int previousLine = 0;
  for (int i = 0; i < stmts->size(); ++i) {
    VDesignObject* s = stmts->at(i);
    if (!s) continue;
    if (s->line() == previousLine) s->report(WARN_MULT_STMT_PER_LINE, nullptr);
    previousLine = s->line();
    // Each statement of the block gets the same two lists, so assignments in sequence add up: a
    // default assignment ahead of an if is already in the all-paths list when the if is joined.
    lintSub(s, mode, scope, all, some);
  }
}

void lintParallelBlock(VDesignObject* block, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  if (block->kind() == KIND_NAMED_PAR_BLOCK || isNamedFork(block)) scope = block;
  VObjectList* stmts = block->getStmts();
  if (!stmts || stmts->size() == 0) {
    block->report(WARN_EMPTY_BLOCK, nullptr);
  } else {
    for (int i = 0; i < stmts->size(); ++i) lintSub(stmts->at(i), mode, scope, all, some);
  }
  // Reported for an empty fork too, in addition to the empty-block message, since the construct
  // itself is what synthesis rejects.
  if (isSynthesisMode(mode)) block->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

}  // namespace

// ---- Conditionals and tristates

void joinIfLists(VDesignObject* condition, const TessvarList& thenAll, const TessvarList& thenSome, TessvarList* all,
                 TessvarList* some) {
  // A constant condition decides the outcome now. If it is zero the body never runs and adds
  // nothing; otherwise the body is unconditional and its lists join the caller's unchanged.
  if (condition && condition->isConstant()) {
    if (!isDecimalZero(condition)) {
      mergeList(all, &thenAll);
      mergeList(some, &thenSome);
    }
  } else {
    // The body may be skipped, so even what it assigns on all of its own paths is assigned on some
    // paths out here. For "if (en) q = d;" q moves from thenAll to some.
    mergeList(some, &thenAll);
    mergeList(some, &thenSome);
  }
  // Must come after the merges. With "q = 0; if (en) q = d;" the merge puts q into some, but all
  // holds it already from the first statement, so q is dropped again and no latch is seen.
  subtractList(some, all);
}

// A constant condition takes the lists of the branch that runs and ignores the other. Otherwise a
// variable counts as assigned on all paths when both branches assign it on all of theirs. Example:
// then assigns a and b, else assigns a and c. The intersection puts a into all, the merges put a,
// b and c into some, and the final subtraction leaves b and c there.
void joinIfElseLists(VDesignObject* condition, const TessvarList& thenAll, const TessvarList& thenSome,
                     const TessvarList& elseAll, const TessvarList& elseSome, TessvarList* all, TessvarList* some) {
  if (condition && condition->isConstant()) {
    const bool elseTaken = isDecimalZero(condition);
    mergeList(all, elseTaken ? &elseAll : &thenAll);
    mergeList(some, elseTaken ? &elseSome : &thenSome);
  } else {
    // Both branches' list is a list of its own: the branch lists join the
    // some-paths list whole, so a variable of one branch only stays there.
    TessvarList both;
    intersectLists(&thenAll, &elseAll, &both);
    mergeList(all, &both);
    mergeList(some, &thenAll);
    mergeList(some, &elseAll);
    mergeList(some, &thenSome);
    mergeList(some, &elseSome);
  }
  subtractList(some, all);
}

namespace {

// Reads in a condition carry the extra condition bit in mode 1; other modes get the plain read
// action.
uint32_t conditionAction(int mode) {
  return readAction(mode) | (mode == 1 ? static_cast<uint32_t>(ACTION_CONDITION_READ) : 0u);
}

void lintIf(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  // Opened before the condition is linted, so that entries added to the condition list from here
  // on last until this if ends and do not leak into the next statement.
  ConditionScope conditions;
  VDesignObject* condition = s->getCondition();
  lintCondition(condition, WARN_CONST_SLCT_IF, conditionAction(mode), scope);
  VDesignObject* body = s->getStmt();
  // In "if (a) if (b) x = 1; else x = 0;" the language binds the else to the inner if, whatever
  // the indentation suggests, hence the message names the inner if as its partner.
  if (kindOf(body) == KIND_IF_ELSE)
    if (VDesignObject* otherwise = body->getElseStmt())
      otherwise->reportWithObject(WARN_DANGLING_ELSE, nullptr, body, "Corresponding if:");
  // Reported at the inner if: the outer one names itself as the enclosing
  // one, and a message naming its own object prints nothing.
  if (isIfKind(body) && mode != 2) body->reportWithObject(WARN_NESTED_IF, nullptr, s, "Enclosing if:");
  if (!withLists(mode, all, some)) {
    lintSub(body, mode, scope, nullptr, nullptr, s);
    return;
  }
  // The branch fills lists of its own, because how they join the caller's depends on the
  // condition; writing into the caller's lists directly would lose that distinction.
  TessvarList thenAll, thenSome;
  lintSub(body, mode, scope, &thenAll, &thenSome, s);
  joinIfLists(condition, thenAll, thenSome, all, some);
}

bool holdsZ(VDesignObject* e) { return e && e->hasXZ(1); }

// Both branches assign, one of them Z: a tristate driver.
void inferTristate(VDesignObject* s) {
  VDesignObject* thenPart = s->getThenStmt();
  VDesignObject* elsePart = s->getElseStmt();
  // Both branches must be bare assignments. A begin-end block around either one, even with a
  // single statement, ends the inference here.
  if (kindOf(thenPart) != KIND_ASSIGNMENT || kindOf(elsePart) != KIND_ASSIGNMENT) return;
  VDesignObject* driver = nullptr;
  // The driver is the value on the side without Z: "if (oe) bus = d; else bus = 8'bz;" gives d.
  // When both sides hold Z, the first test wins and the else value is taken.
  if (holdsZ(thenPart->getRhs()))
    driver = elsePart->getRhs();
  else if (holdsZ(elsePart->getRhs()))
    driver = thenPart->getRhs();
  else
    return;
  if (lintEnv.module && lintEnv.module->getUsed()) s->report(WARN_TRISTATE_NOT_TOP, nullptr);
  VDesignObject* condition = s->getCondition();
  if (condition && !recognizeControlExpr(condition, nullptr)) condition->report(WARN_BAD_SLCT_TRI, nullptr);
  // Raised ahead of the linting of the two branches, so that it is up while their assignments are
  // handled; lintIfElse lowers it when they are done.
  if (TessData* itemData = getLintData(lintEnv.item)) itemData->setTristateBlock(1);
  VDesignObject* target = thenPart->getLhs();
  if (!target) return;
  target->report(WARN_INFERRED_TRI, nullptr);
  target->report(WARN_INFERRED_TRI_JORV, nullptr);
  // Counts bits and not statements: an 8-bit target adds 8 to the module's tristates.
  if (TessData* moduleData = getLintData(lintEnv.module))
    moduleData->incNTristates(static_cast<int>(exprWidth(target)));
  VDesignObject* bus = referencedVariable(target);
  if (bus) checkSignalSuffix(bus, bus->getName(), 't');
  // Each variable of a concatenated target is marked, and a record is made where there was none,
  // so the mark is not lost for a variable met here first.
  forEachTargetVariable(target, [](VDesignObject* v) {
    if (TessVariableData* d = variableRecordMade(v)) d->setTristate(1);
  });
  addTristateDriver(bus ? bus : target, driver);
}

void lintIfElse(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  {
    ConditionScope conditions;
    uint32_t action = readAction(mode);
    if (mode == 1) {
      // Comes before the condition and the branches are linted, since it sets the tristate flag
      // they are linted under.
      inferTristate(s);
      action |= ACTION_CONDITION_READ;
    }
    VDesignObject* condition = s->getCondition();
    lintCondition(condition, WARN_CONST_SLCT_IF, action, scope);
    VDesignObject* thenPart = s->getThenStmt();
    VDesignObject* elsePart = s->getElseStmt();
    if (kindOf(thenPart) == KIND_IF && elsePart)
      elsePart->reportWithObject(WARN_DANGLING_ELSE, nullptr, s, "Corresponding if");
    // At most one nesting message per if-else, with the then branch looked at first. An else-if
    // chain also counts as nested, except while kessickActive is on and the environment is
    // asynchronous.
    if (isIfKind(thenPart) && mode != 2) {
      thenPart->reportWithObject(WARN_NESTED_IF, nullptr, s, "Enclosing if:");
    } else if (isIfKind(elsePart) && mode != 2 && !(theApp && theApp->kessickActive && lintEnv.asynchronous)) {
      elsePart->reportWithObject(WARN_NESTED_IF, nullptr, s, "Enclosing if:");
    }
    if (withLists(mode, all, some)) {
      // Four separate lists keep the branches apart until the join; with shared lists, a variable
      // assigned in one branch could not be told from one assigned in both.
      TessvarList thenAll, thenSome, elseAll, elseSome;
      lintSub(thenPart, mode, scope, &thenAll, &thenSome, s);
      lintSub(elsePart, mode, scope, &elseAll, &elseSome, s);
      joinIfElseLists(condition, thenAll, thenSome, elseAll, elseSome, all, some);
    } else {
      lintSub(thenPart, mode, scope, nullptr, nullptr, s);
      lintSub(elsePart, mode, scope, nullptr, nullptr, s);
    }
  }
  // Lowers the flag inferTristate may have raised. When it was raised, both branches were bare
  // assignments, so no nested if-else stands between the raising and this line.
  if (TessData* itemData = getLintData(lintEnv.item)) itemData->setTristateBlock(0);
}

}  // namespace

// ---- Loops

namespace {

bool isPlainIdentifierAssignment(VDesignObject* s) {
  return kindOf(s) == KIND_ASSIGNMENT && kindOf(s->getLhs()) == KIND_IDENTIFIER;
}

bool startsLowerCase(const char* name) { return name && *name >= 'a' && *name <= 'z'; }

// Returns the loop index, or null.
VDesignObject* lintLoopInit(VDesignObject* init, int mode, VDesignObject* scope) {
  if (!init) return nullptr;
  // Outside synthesis the initialisation is linted as any other statement and no index is
  // returned, which also switches off the nested-index check in lintFor.
  if (!isSynthesisMode(mode)) {
    lintSub(init, mode, scope, nullptr, nullptr);
    return nullptr;
  }
  if (!isPlainIdentifierAssignment(init)) {
    // An assignment to something other than a plain name, such as a select, is a bad
    // initialisation; any other statement is illegal for synthesis. Either way it is still linted,
    // but the loop then has no known index.
    init->report(kindOf(init) == KIND_ASSIGNMENT ? WARN_BAD_LOOP_INIT : WARN_ILLEGAL_SYN_STTMNT, nullptr);
    lintSub(init, mode, scope, nullptr, nullptr);
    return nullptr;
  }
  VDesignObject* target = init->getLhs();
  VDesignObject* index = target->getObject();
  // Makes sure the index has a record, since lintFor looks it up later without creating one.
  variableRecordMade(index);
  if (theApp && theApp->jorvellActive && index && startsLowerCase(index->getName()))
    target->report(WARN_FIRST_CHAR_NOT_UPPER, nullptr);
  // The two sides are linted here directly and not through lintStmt, so the index does not enter
  // the assigned-path lists and is not marked as set by markTargetsSetYet.
  lintExp(target, ACTION_PROCEDURAL_TARGET, scope);
  lintExp(init->getRhs(), ACTION_USED_DATA, scope);
  checkAssignmentWidth(target, init->getRhs(), scope);
  return index;
}

void lintLoopStep(VDesignObject* step, int mode, VDesignObject* scope) {
  if (!step) return;
  // Mirrors the initialisation: a plain step is linted side by side, while any other form is
  // reported and then linted as an ordinary statement.
  if (isSynthesisMode(mode) && isPlainIdentifierAssignment(step)) {
    lintExp(step->getLhs(), ACTION_PROCEDURAL_TARGET, scope);
    lintExp(step->getRhs(), ACTION_USED_DATA, scope);
    checkAssignmentWidth(step->getLhs(), step->getRhs(), scope);
    return;
  }
  if (isSynthesisMode(mode))
    step->report(kindOf(step) == KIND_ASSIGNMENT ? WARN_BAD_LOOP_STEP : WARN_ILLEGAL_SYN_STTMNT, nullptr);
  lintSub(step, mode, scope, nullptr, nullptr);
}

void lintFor(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  if (itemIsProcess()) s->report(WARN_FOR_WHILE, nullptr);
  VDesignObject* index = lintLoopInit(s->getInitialAssignment(), mode, scope);
  lintCondition(s->getCondition(), WARN_CONST_SLCT_FOR, ACTION_USE_DATA, scope);
  lintLoopStep(s->getStepAssignment(), mode, scope);
  TessVariableData* indexData = variableRecord(index);
  if (indexData) {
    // The flag is still up when an enclosing for uses the same variable as its index, as in "for
    // (i...) for (i...)"; that is how the reuse is detected.
    if (indexData->getIsLoopIndex()) s->report(WARN_NESTED_LOOP_INDEX, nullptr);
    // Raised after this loop's own initialisation and step were linted, so their writes to the
    // index are not taken for changes made by the body.
    indexData->setIsLoopIndex(1);
  }
  // The caller's lists go straight in, so what the body assigns counts as if the loop ran at least
  // once. The while, repeat, wait and forever bodies get no lists, and their assignments do not
  // take part in the path analysis.
  lintSub(s->getStmt(), mode, scope, all, some);
  if (indexData) indexData->setIsLoopIndex(0);
}

void lintWhile(VDesignObject* s, int mode, VDesignObject* scope) {
  lintCondition(s->getCondition(), WARN_CONST_SLCT_WHILE, readAction(mode), scope);
  lintSub(s->getStmt(), mode, scope, nullptr, nullptr);
  if (itemIsProcess()) s->report(WARN_FOR_WHILE, nullptr);
  // Unlike the checks that ask isSynthesisMode, this one is reported in every mode; the same holds
  // for repeat.
  s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

void lintRepeat(VDesignObject* s, int mode, VDesignObject* scope) {
  lintExp(s->getExpr(), ACTION_USED_DATA, scope);
  lintSub(s->getStmt(), mode, scope, nullptr, nullptr);
  s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

}  // namespace

// ---- Timing controls

namespace {

bool isEventVariable(VDesignObject* d) {
  const int k = kindOf(d);
  return k == KIND_INTEGER_VAR || k == KIND_NET || k == KIND_REG_VAR || k == KIND_REG_MEMORY;
}

// What an event expression may be: names of variables and events, selects,
// edges and or-lists of them.
void checkEventExpression(VDesignObject* e) {
  if (!e) return;
  switch (e->kind()) {
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT:
    case KIND_CONCATENATION:
    case KIND_EDGE_EXPR:
    case KIND_EVENT_OR:
      // The list passes as a whole; its operands meet the expression lint
      // that follows, which reports a constant among them.
      return;
    case KIND_BITWISE_OP:
      // "@(a | b)" waits on the value of one expression where "or" between the events was probably
      // meant, so the bitwise or gets a message of its own; other bitwise operators are simply bad
      // event expressions. The logical or is treated alike below.
      e->report(e->getOp() == OP_BIT_OR ? WARN_WRONG_OR_TYPE : WARN_BAD_EVNT_EXPR, nullptr);
      return;
    case KIND_LOGICAL_OP:
      e->report(e->getOp() == OP_LOGICAL_OR ? WARN_WRONG_OR_TYPE : WARN_BAD_EVNT_EXPR, nullptr);
      return;
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER: {
      VDesignObject* object = e->getObject();
      if (isParameterOrSpecparam(object)) e->report(WARN_CONST_EVENT_CTRL, nullptr);
      // A name without an object has kind -1 and is reported here too. This test does not depend
      // on the one above, so one name can draw both messages.
      if (kindOf(object) != KIND_NAMED_EVENT && !isEventVariable(object)) e->report(WARN_BAD_EVNT_EXPR, nullptr);
      return;
    }
    default:
      e->report(WARN_BAD_EVNT_EXPR, nullptr);
      return;
  }
}

void lintEventControl(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  VDesignObject* event = s->getEventControl();
  checkEventExpression(event);
  // Runs whatever the check above found: that check judges the form of the expression, while this
  // records the references in it.
  lintExp(event, ACTION_EVENT_CONTROL, scope);
  lintSub(s->getStmt(), mode, scope, all, some);
}

// The expressions that make up a delay's value.
template <class Visit>
void forEachDelayValue(VDesignObject* delay, Visit visit) {
  // A min:typ:max delay visits each of its values, a wrapped delay its inner expression, and a
  // bare expression itself. Anything else visits nothing, so callers must be ready for no value at
  // all.
  if (!delay) return;
  if (kindOf(delay) == KIND_MINTYPMAX_DELAY) {
    VObjectList* values = delay->getExprs();
    for (int i = 0; values && i < values->size(); ++i)
      if (VDesignObject* v = values->at(i)) visit(v);
    return;
  }
  const int k = kindOf(delay);
  if (k == KIND_CONSTANT_DELAY || k == KIND_NAMED_DELAY || k == KIND_PAREN_DELAY) {
    if (VDesignObject* v = delay->getExpr()) visit(v);
    return;
  }
  if (objectCast<VExpr>(delay)) visit(delay);
}

// Catches both a literal such as 2.5 and an expression whose computed type is real.
bool isRealValue(VDesignObject* v) { return kindOf(v) == KIND_REAL_NUMBER || exprType(v) == VALUE_REAL; }

void lintDelayControl(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  lintDelayValue(s->getDelay(), ACTION_USED_PLAIN, scope);
  lintSub(s->getStmt(), mode, scope, all, some);
}

}  // namespace

void lintDelayValue(VDesignObject* delay, uint32_t action, VDesignObject* scope) {
  if (!delay) return;
  // The flag tells the expression lint that it is inside a delay; it is lowered before the checks
  // on the values below.
  lintEnv.delayFlag = 1;
  lintExp(delay, action | ACTION_USED_PLAIN, scope);
  lintEnv.delayFlag = 0;
  // Each message at the first value it applies to.
  VDesignObject* variable = nullptr;
  VDesignObject* real = nullptr;
  VDesignObject* xz = nullptr;
  VDesignObject* first = nullptr;
  // One pass finds the first value for each message, so several variables in one delay give a
  // single report. For 1 : d : 2.5, with d a variable, first is 1, variable is d and real is 2.5.
  forEachDelayValue(delay, [&](VDesignObject* v) {
    if (!first) first = v;
    if (!variable && !v->isConstant()) variable = v;
    if (!real && isRealValue(v)) real = v;
    if (!xz && v->hasXZ(0)) xz = v;
  });
  if (variable) variable->report(WARN_VAR_DLY, nullptr);
  if (real) real->report(WARN_ILLEGAL_DLY_TYPE, nullptr);
  if (xz) xz->report(WARN_DLY_HAS_XZ, nullptr);
  // Applies to any item other than an initial block, including no current item. If no value was
  // visited, the delay itself carries the message.
  if (kindOf(lintEnv.item) != KIND_INITIAL) (first ? first : delay)->report(WARN_DLY_IGNORED, nullptr);
}

// ---- Small statements

namespace {

void lintWait(VDesignObject* s, int mode, VDesignObject* scope) {
  lintCondition(s->getCondition(), WARN_CONST_SLCT_IF, readAction(mode), scope);
  // Without lists, so an assignment guarded by a wait counts neither as made on all paths nor on
  // some.
  lintSub(s->getStmt(), mode, scope, nullptr, nullptr);
  s->report(WARN_WAIT_STTMNT, nullptr);
}

void lintEventTrigger(VDesignObject* s, int mode, VDesignObject* scope) {
  lintExp(s->getReference(), ACTION_PROCEDURAL_TARGET, scope);
  if (isSynthesisMode(mode)) s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

void lintDisable(VDesignObject* s) {
  VDesignObject* reference = s->getReference();
  // The statement may name its block through a reference or hold the object directly; both lead to
  // the block. If that block is already reported the message is dropped, while an unresolved name
  // still gets it.
  VDesignObject* disabled = reference && reference->isReference() ? reference->getObject() : reference;
  if (!disabled || !disabled->isReported()) s->report(WARN_DISABLE_STTMNT, nullptr);
}

void lintProceduralAssign(VDesignObject* s, int mode, VDesignObject* scope) {
  // The target carries two actions: it is written procedurally, and it is written by a procedural
  // continuous assignment. lintForce combines its actions the same way.
  lintExp(s->getLhs(), ACTION_PROCEDURAL_TARGET | ACTION_ASSIGN_TARGET, scope);
  lintExp(s->getRhs(), ACTION_USE_DATA, scope);
  if (isSynthesisMode(mode)) s->report(WARN_ASSIGN_STTMNT, nullptr);
  checkAssignmentWidth(s->getLhs(), s->getRhs(), scope);
}

void lintDeassign(VDesignObject* s, VDesignObject* scope) {
  lintExp(s->getExpr(), ACTION_DEASSIGN_TARGET, scope);
  s->report(WARN_DEASSIGN_STTMNT, nullptr);
}

void lintForce(VDesignObject* s, int mode, VDesignObject* scope) {
  lintExp(s->getLhs(), ACTION_PROCEDURAL_TARGET | ACTION_FORCE_TARGET, scope);
  lintExp(s->getRhs(), ACTION_USED_PLAIN, scope);
  if (isSynthesisMode(mode)) s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
  checkAssignmentWidth(s->getLhs(), s->getRhs(), scope);
}

void lintRelease(VDesignObject* s, int mode, VDesignObject* scope) {
  lintExp(s->getExpr(), ACTION_RELEASE_TARGET, scope);
  if (isSynthesisMode(mode)) s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

void lintScopeTask(VDesignObject* s, VDesignObject* scope) {
  // A missing scope or a scope without a name prints as empty text, since streaming a null
  // character pointer is not allowed.
  const char* name = scope ? scope->getName() : nullptr;
  std::cout << "lintScopeTask";
  s->printOn(std::cout);
  std::cout << ", scope=" << (name ? name : "") << '\n';
}

// A variable assigned by a statement counts as set before the next one: it
// is a local variable of the block, not a loop through itself.
void markTargetsSetYet(VDesignObject* assignment) {
  forEachTargetVariable(assignment->getLhs(), [](VDesignObject* v) { markSetYet(v, variableRecord(v)); });
}

}  // namespace

// ---- Dispatcher

void lintStmt(VDesignObject* s, int mode, VDesignObject* scope, TessvarList* all, TessvarList* some) {
  // A statement already marked as reported is skipped whole, along with everything nested in it.
  if (!s || s->isReported()) return;
  // Stored before the dispatch so that code reading the mode from lintEnv agrees with the
  // parameter. It is not put back on return; the nested calls in this dispatcher pass the same
  // mode on.
  lintEnv.mode = mode;
  switch (s->kind()) {
    case KIND_FORCE:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintForce(s, mode, scope);
      break;
    case KIND_RELEASE:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintRelease(s, mode, scope);
      break;
    case KIND_NULL_STMT:
      // Silent on purpose: lintSub and lintCombinationalBody report an empty statement themselves,
      // as they know where it stands.
      break;
    case KIND_ASSIGNMENT:
      lintProcAssign(s, mode, all, some, scope);
      // Must follow lintProcAssign. In "a = a & b;" the read of a has to be judged before this
      // statement marks a as set, or the loop through itself would look like the use of a local
      // value.
      markTargetsSetYet(s);
      break;
    case KIND_DISABLE:
      lintDisable(s);
      break;
    case KIND_PROC_ASSIGN:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintProceduralAssign(s, mode, scope);
      break;
    case KIND_DEASSIGN:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintDeassign(s, scope);
      break;
    case KIND_SCOPE_STMT:
    case KIND_DOTTED_SCOPE_STMT:
      lintScopeTask(s, scope);
      break;
    case KIND_TASK_ENABLE:
      lintTaskEnable(s, mode, all, scope);
      break;
    case KIND_SYSTEM_TASK_ENABLE:
      lintSystemTask(s, scope);
      break;
    case KIND_SEQ_BLOCK:
      lintSequentialBlock(s, mode, scope, all, some);
      break;
    case KIND_NAMED_SEQ_BLOCK:
      // A named fork-join is a named block that runs its statements in
      // parallel.
      if (isNamedFork(s)) {
        checkNamingRules(s);
        s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
        lintParallelBlock(s, mode, scope, all, some);
        break;
      }
      checkNamingRules(s);
      lintSequentialBlock(s, mode, scope, all, some);
      break;
    case KIND_PAR_BLOCK:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintParallelBlock(s, mode, scope, all, some);
      break;
    case KIND_NAMED_PAR_BLOCK:
      checkNamingRules(s);
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintParallelBlock(s, mode, scope, all, some);
      break;
    case KIND_EVENT_CONTROL:
      lintEventControl(s, mode, scope, all, some);
      break;
    case KIND_WAIT:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintWait(s, mode, scope);
      break;
    case KIND_EVENT_TRIGGER:
      lintEventTrigger(s, mode, scope);
      break;
    case KIND_IF:
      lintIf(s, mode, scope, all, some);
      break;
    case KIND_WHILE:
      lintWhile(s, mode, scope);
      break;
    case KIND_FOR:
      lintFor(s, mode, scope, all, some);
      break;
    case KIND_IF_ELSE:
      lintIfElse(s, mode, scope, all, some);
      break;
    case KIND_DELAY_CONTROL:
      lintDelayControl(s, mode, scope, all, some);
      break;
    case KIND_CASE:
      lintCase(s, mode, all, some, scope);
      break;
    case KIND_FOREVER:
      lintSub(s->getStmt(), mode, scope, nullptr, nullptr);
      break;
    case KIND_REPEAT:
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      lintRepeat(s, mode, scope);
      break;
    case KIND_NAMED_EVENT:
      // The event is the statement itself: there is no reference to lint.
      s->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      if (isSynthesisMode(mode)) s->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
      break;
    default:
      std::cout << "Illegal statement in lintStmt: ID=" << s->kind() << ", object=";
      s->printOn(std::cout);
      std::cout << '\n';
      break;
  }
}

// Finds the if that makes up the whole of a body, looking through forever loops and sequential
// blocks of exactly one statement. "begin begin if (r) ... end end" gives the if; a second
// statement in either block gives null, as does any other statement on the way, such as an event
// control.
VDesignObject* findSingleIf(VDesignObject* s) {
  // Bounded by the depth of the text: each step goes one statement in.
  while (s) {
    const int k = s->kind();
    if (k == KIND_FOREVER) {
      s = s->getStmt();
    } else if (isSequentialBlock(s) && !isNamedFork(s)) {
      VObjectList* stmts = s->getStmts();
      if (!stmts || stmts->size() != 1) return nullptr;
      s = stmts->at(0);
    } else {
      return isIfKind(s) ? s : nullptr;
    }
  }
  return nullptr;
}

// ---- Combinational bodies and sensitivity lists

void lintCombinationalBody(VDesignObject* body, VDesignObject* scope, int kind) {
  if (!body) return;
  if (body->kind() == KIND_NULL_STMT) {
    body->report(WARN_EMPTY_STTMNT, nullptr);
    return;
  }
  TessvarList all, some;
  // Starts with empty lists in mode 1, the mode that fills them. What remains in some afterwards
  // is assigned on at least one path but not on all, as q is in "if (en) q = d;".
  lintStmt(body, 1, scope, &all, &some);
  reportPartlyAssigned(some, body, kind);
}

void reportPartlyAssigned(const TessvarList& some, VDesignObject* body, int kind) {
  for (int i = 0; i < some.size(); ++i) {
    VDesignObject* variable = some.at(i)->_var;
    if (!variable) continue;
    // Kind 1 is what checkSensitivityList passes: there a partly assigned variable keeps its old
    // value and becomes a latch, which is recorded as well as reported. Other kinds get a message
    // and no latch.
    if (kind == 1) {
      const bool asynchronous = theApp && theApp->kessickActive && lintEnv.asynchronous;
      variable->reportWithObject(asynchronous ? WARN_INFERRED_ASYNCH_LATCH : WARN_INFERRED_LATCH, nullptr, body,
                                 "Detected at");
      variable->reportWithObject(WARN_INFERRED_LATCH_JORV, nullptr, body, "Detected at");
      if (TessVariableData* data = variableRecordMade(variable)) data->setGate(1);
      addLatch(variable);
    } else {
      variable->reportWithObject(WARN_NOT_ASSGNED_IN_ALL_PATHS, nullptr, body, "Detected at");
    }
  }
}

namespace {

// The variable of a sensitivity entry that the sets are kept for.
VDesignObject* entryVariable(VDesignObject* entry) {
  const int k = kindOf(entry);
  // Edges, memory selects and other entry forms are not tracked bit by bit; null makes the loops
  // of checkSensitivityList pass over them.
  if (k != KIND_IDENTIFIER && k != KIND_DOTTED_IDENTIFIER && k != KIND_BIT_SELECT && k != KIND_PART_SELECT)
    return nullptr;
  VDesignObject* v = referencedVariable(entry);
  return isSignalVariable(v) ? v : nullptr;
}

void markTriggered(VDesignObject* entry, VDesignObject* variable, TessBitSet& triggered) {
  switch (entry->kind()) {
    case KIND_BIT_SELECT: {
      VDesignObject* index = entry->getExpr();
      // A constant index triggers on one bit. With a variable index any bit may be the one
      // selected, so the whole variable counts as triggering.
      if (index && index->isConstant())
        triggered.setBit(entry->getIndex(), 1);
      else
        triggered.setAllOf(variable);
      break;
    }
    case KIND_PART_SELECT:
      // For a variable already reported the range is not used, and this entry adds no bits.
      if (!variable->isReported()) triggered.setBitRange(entry->getIndexLeft(), entry->getIndexRight(), 1);
      break;
    default:
      triggered.setAllOf(variable);
      break;
  }
}

void fillAll(TessBitSet& set) { set.setBitRange(0, set.capacity() - 1, 1); }

}  // namespace

void checkSensitivityList(VDesignObject* body, VDesignObject* scope) {
  VObjectList* entries = lintEnv.sensitivityList;
  // The count is taken before the body is linted, because the list can grow meanwhile; all three
  // loops cover the entries present at the start.
  const int n = entries ? entries->size() : 0;
  // Clearing is a pass of its own because one variable can have several entries. With a[0] and
  // a[1] in the list, clearing inside the marking loop would wipe the bit of a[0] when a[1] is
  // reached.
  for (int i = 0; i < n; ++i) {
    TessVariableData* d = variableRecord(entryVariable(entries->at(i)));
    if (!d) continue;
    d->usedInCombBlock.clear();
    d->setInCombBlock.clear();
    d->triggeredInCombBlock.clear();
  }
  for (int i = 0; i < n; ++i) {
    VDesignObject* entry = entries->at(i);
    VDesignObject* v = entryVariable(entry);
    if (TessVariableData* d = variableRecordMade(v)) markTriggered(entry, v, d->triggeredInCombBlock);
  }
  // Has to stand between the marking and the check: the reads found in the body are compared with
  // the triggering bits below.
  lintCombinationalBody(body, scope, 1);
  // Entries the body appended (reads reported as missing) are not checked.
  for (int i = 0; i < n; ++i) {
    VDesignObject* entry = entries->at(i);
    VDesignObject* v = entryVariable(entry);
    if (!isNetOrReg(v)) continue;
    // A select on an array picks a word and not a bit, so comparing it with bit sets would say
    // nothing.
    if (entry->kind() == KIND_BIT_SELECT && isArrayVariable(v)) continue;
    TessVariableData* d = variableRecord(v);
    if (!d) continue;
    // Works on copies, as subtract and intersectWith change the set they are called on. Example: a
    // 4-bit a is listed and the body reads a[1:0]. Bits 2 and 3 are unused, bits 0 and 1 are used,
    // so the partial message is given; if the body read none of a, the intersection would be empty
    // and the whole entry reported as unused.
    TessBitSet unused = d->triggeredInCombBlock;
    unused.subtract(d->usedInCombBlock);
    if (!unused.isEmpty() && !d->isNotifier()) {
      TessBitSet usedTriggered = d->triggeredInCombBlock;
      usedTriggered.intersectWith(d->usedInCombBlock);
      entry->report(usedTriggered.isEmpty() ? WARN_UNUSED_SENSTVT : WARN_UNUSED_SENSTVT_SUB, nullptr);
    }
    // With both sets full, a later entry of the same variable finds nothing unused, so each
    // variable is reported once at most.
    fillAll(d->triggeredInCombBlock);
    fillAll(d->usedInCombBlock);
    // Being listed counts as a use when no other was recorded, so the variable does not also
    // appear as never used.
    if (!d->getUsed()) d->setUsed(entry, USE_DATA);
  }
}
