// The resolution pass over statements: every statement resolves its parts
// with the scope it was given, takes the source position of its leading
// expression and checks how it uses them.
//   helpers
//   conditions and loops
//   timing controls and events
//   blocks
//   case statements
//   task enables and disables
//   assignments
//   interactive end markers

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"

// ---- Helpers.

namespace {

// Lets a statement have absent parts, such as an empty body, without a test at each call.
void resolveIfThere(VDesignObject* object, VDesignObject* scope) {
  if (object) object->resolve(scope);
}

void resolveAndCheck(VDesignObject* e, VDesignObject* scope) {
  if (!e) return;
  e->resolve(scope);
  e->checkRValue();
}

// Timing controls and events have no place inside a function.
void checkNotInFunction(VStatement* s, VDesignObject* scope) {
  // The error is reported at the statement and resolution goes on, so the callers still handle
  // their other parts.
  if (findEnclosingFunction(scope)) s->report(ERR_ILLEGAL_STTMNT_IN_FUNC, nullptr);
}

// With nothing to copy from, the statement keeps the position it already had.
void takePosition(VStatement* s, VDesignObject* from) {
  if (from) s->setLocation(from);
}

}  // namespace

// ---- Conditions and loops.

void VIfStatement::resolve(VDesignObject* scopeArg) {
  // The condition is a value that is read, so it is resolved and checked; the branch is a
  // statement and checks itself while resolving.
  takePosition(this, condition);
  resolveAndCheck(condition, scopeArg);
  resolveIfThere(thenStmt, scopeArg);
}

void VIfElseStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, condition);
  resolveAndCheck(condition, scopeArg);
  resolveIfThere(thenStmt, scopeArg);
  resolveIfThere(elseStmt, scopeArg);
}

void VWhileStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, condition);
  resolveAndCheck(condition, scopeArg);
  resolveIfThere(stmt, scopeArg);
}

// The count is checked as a read value only; it need not be constant.
void VRepeatStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, countExpr);
  resolveAndCheck(countExpr, scopeArg);
  resolveIfThere(stmt, scopeArg);
}

// With no expression to lead it, the loop takes its body's position, and does so before the body's
// own resolve can change that.
void VForeverStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, stmt);
  resolveIfThere(stmt, scopeArg);
}

// The first and step parts are statements that check their own targets and values, so only the
// condition needs a read check here.
void VForStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, initial);
  resolveIfThere(initial, scopeArg);
  resolveAndCheck(condition, scopeArg);
  resolveIfThere(stepStmt, scopeArg);
  resolveIfThere(stmt, scopeArg);
}

// ---- Timing controls and events.

void VDelayControlStatement::resolve(VDesignObject* scopeArg) {
  resolveIfThere(delay, scopeArg);
  takePosition(this, delay);
  resolveIfThere(stmt, scopeArg);
  checkNotInFunction(this, scopeArg);
}

// The expression gets the event check instead of the read check, because it may name an event,
// which has no value to read.
void VEventControlStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, eventExpr);
  if (eventExpr) {
    eventExpr->resolve(scopeArg);
    eventExpr->checkEventExpr();
  }
  checkNotInFunction(this, scopeArg);
  resolveIfThere(stmt, scopeArg);
}

void VWaitStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, condition);
  resolveAndCheck(condition, scopeArg);
  resolveIfThere(stmt, scopeArg);
  checkNotInFunction(this, scopeArg);
}

// Only a named event can be triggered. A reference that names no declaration fails the same test
// as one that names a variable.
void VEventTriggerStatement::resolve(VDesignObject* scopeArg) {
  if (reference) {
    reference->resolve(scopeArg);
    VDesignObject* d = declarationOf(reference);
    if (!d || d->kind() != KIND_NAMED_EVENT) {
      report(ERR_VARNOTEVNT, nullptr);
      // The mark goes on this reference, not on the declaration, so other uses of the variable are
      // unaffected.
      reference->nodeInfo->reported = 1;
    }
  }
  checkNotInFunction(this, scopeArg);
}

// ---- Blocks.

void VSequentialBlock::resolve(VDesignObject* scopeArg) {
  // An unnamed block opens no scope, so its statements get the caller's. They are resolved before
  // the position is taken, so a nested first block has already settled its own.
  if (!stmts) return;
  stmts->resolveAll(scopeArg);
  takePosition(this, stmts->at(0));
}

// A named block is itself the scope of its contents. It is marked first, so a second arrival by
// name does nothing, and a parent already set is kept. Declarations are resolved before the
// statements that use them.
void VNamedBlock::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  nodeInfo->resolved = 1;
  if (!parent) parent = scopeArg;
  declarations.resolveAll(this);
  if (stmts) stmts->resolveAll(this);
}

void VParallelBlock::resolve(VDesignObject* scopeArg) {
  if (!stmts) return;
  stmts->resolveAll(scopeArg);
  takePosition(this, stmts->at(0));
  // One branch for each entry in the statement list.
  branchCount = stmts->count;
}

// ---- Case statements.

void VCaseClause::checkCaseItem(VDesignObject* scopeArg, int caseType, VDesignObject* caseExpr) {
  // A clause without expressions has only its statement to resolve. The type and width of the
  // comparison are worked out by VCaseStatement::resolve, across all clauses.
  resolveIfThere(stmt, scopeArg);
  if (!exprs) return;
  exprs->resolveAll(scopeArg);
  exprs->checkAllRValues();
}

// Meaningful only after checkCaseItem has resolved the expressions. A clause with none answers 0,
// which never widens the comparison.
int VCaseClause::getMaxWidth() {
  int widest = 0;
  for (int i = 0; exprs && i < exprs->count; ++i)
    if (VDesignObject* e = exprs->items[i])
      if (e->getWidth() > widest) widest = e->getWidth();
  return widest;
}

// Starts from VALUE_NONE, which is also the answer for a clause without expressions.
VValueType VCaseClause::getMaxType() {
  int type = VALUE_NONE;
  for (int i = 0; exprs && i < exprs->count; ++i)
    if (VDesignObject* e = exprs->items[i]) type = combineValueTypes(type, e->getType());
  return static_cast<VValueType>(type);
}

// Finds one type and width in which the selection and every item can be compared. A 4-bit
// selection with items of 8 and 3 bits goes from 4 to 8 and stays there, so compareWidth is 8.
void VCaseStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, selection);
  resolveAndCheck(selection, scopeArg);
  int w = selection ? selection->getWidth() : 0;
  int t = selection ? selection->getType() : VALUE_NONE;
  int defaults = 0;
  for (int i = 0; clauses && i < clauses->count; ++i) {
    VDesignObject* clause = clauses->items[i];
    if (!clause) continue;
    // This call must precede the width and type queries below, which read what it resolves.
    clause->checkCaseItem(scopeArg, caseType, selection);
    if (clause->getMaxWidth() > w) w = clause->getMaxWidth();
    t = combineValueTypes(t, clause->getMaxType());
    if (clause->isDefault()) ++defaults;
  }
  // These two case types compare in byte form whatever the operands are. The line stands before
  // the real test, so a real operand no longer reduces the width to 1 here.
  if (caseType == 1 || caseType == 2) t = VALUE_BYTES;
  if (t == VALUE_REAL) w = 1;
  // Counted over the whole list, so three defaults still give one message.
  if (defaults > 1) report(ERR_MULTPL_DFLT, nullptr);
  compareType = static_cast<VValueType>(t);
  compareWidth = w;
  // Computed last, from the type and width as adjusted above.
  selectionSize = valueStorageSize(t, w);
}

// ---- Task enables and disables.

void VTaskEnableStatement::resolve(VDesignObject* scopeArg) {
  // A name that nothing declares is an undefined task, not an undefined
  // variable: the reference stays unbound.
  if (reference) bindIfDeclared(reference, scopeArg);
  // Null when the name stayed unbound. The arguments are still resolved below, so errors inside
  // them are reported even for an undefined task.
  task = declarationOf(reference);
  if (arguments) arguments->resolveAll(scopeArg);
  const int count = arguments ? arguments->count : 0;
  if (!task) {
    if (reference) reference->report(ERR_UNDEF_TASK, nullptr);
    return;
  }
  // A declaration already reported, such as the placeholder left by a disable, ends the work
  // without another message.
  if (task->isReported()) return;
  if (task->kind() != KIND_TASK) {
    reference->report(ERR_ENBL_NON_TASK, nullptr);
    // Marks the declaration itself, so later enables of the same name stop at the test above.
    task->nodeInfo->reported = 1;
    return;
  }
  // The task may be declared further on and not yet visited; its argument declarations must be
  // resolved before they are matched.
  task->resolve(scopeArg);
  if (findEnclosingFunction(scopeArg)) {
    report(ERR_ILLEGAL_STTMNT_IN_FUNC, nullptr);
    return;
  }
  if (count == 0) return;
  // Arguments are matched by position with the declarations that have a direction; locals and
  // named blocks are passed over. With three such declarations, two arguments run out at the
  // third, where next is 2, and are too few; four leave next at 3 and are too many.
  int next = 0;
  VObjectListIterator walk(task->getObjects());
  while (walk.more()) {
    VDesignObject* d = walk.next();
    if (!d || d->kind() == KIND_NAMED_SEQ_BLOCK) continue;
    const int direction = argumentDirection(d);
    if (!direction) continue;
    if (next >= count) {
      report(ERR_TOO_FEW_TASK_ARGS, nullptr);
      return;
    }
    VDesignObject* argument = arguments->items[next++];
    // An empty argument still uses up its position, but there is nothing to check.
    if (!argument) continue;
    // Direction 1 is read, 2 is written, and 3 is both, so its argument must pass both checks.
    if (direction == 1 || direction == 3) argument->checkRValue();
    if (direction == 2 || direction == 3) argument->checkProceduralLValue(scopeArg);
  }
  if (next < count) report(ERR_TOO_MANY_TASK_ARGS, nullptr);
}

void VDisableStatement::resolve(VDesignObject* scopeArg) {
  if (!reference) return;
  bindIfDeclared(reference, scopeArg);
  target = declarationOf(reference);
  if (!target) {
    report(ERR_UNDEF_TASKORBLOCK, nullptr);
    // A placeholder task takes the name, so that it is reported once.
    VTaskDecl* placeholder = new VTaskDecl(reference->getName(), scopeArg);
    placeholder->setLocation(this);
    // The mark makes later enables and disables of the name return quietly, and keeps
    // VTaskDecl::resolve from working on the placeholder.
    placeholder->nodeInfo->reported = 1;
    bindPlaceholder(scopeArg, placeholder);
    if (VReference* named = objectCast<VReference>(reference)) named->setObject(placeholder);
    target = placeholder;
    return;
  }
  if (target->isReported()) return;
  const int k = target->kind();
  // Only tasks and named blocks can be disabled. Any other declaration is reported once and then
  // marked.
  if (k == KIND_TASK || k == KIND_NAMED_SEQ_BLOCK) return;
  report(ERR_DISABLE_NON_TASK, nullptr);
  target->nodeInfo->reported = 1;
}

// ---- Assignments.

void VProceduralAssignStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, lhs);
  if (lhs) {
    lhs->resolve(scopeArg);
    // The target is checked as one that procedural code may write, and only the right side as a
    // value that is read.
    lhs->checkProceduralLValue(scopeArg);
  }
  resolveAndCheck(rhs, scopeArg);
}

void VDeassignStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, lhs);
  if (!lhs) return;
  lhs->resolve(scopeArg);
  lhs->checkProceduralLValue(scopeArg);
}

// The target gets the read check, not the procedural one used by assign and deassign, since a
// force may also act on a net.
void VForceStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, lhs);
  resolveAndCheck(lhs, scopeArg);
  resolveAndCheck(rhs, scopeArg);
}

void VReleaseStatement::resolve(VDesignObject* scopeArg) {
  takePosition(this, lhs);
  resolveAndCheck(lhs, scopeArg);
}

void VAssignmentStatement::resolve(VDesignObject* scopeArg) {
  // Set only for a blocking assignment to a reference with no delay or event control: a = b gives
  // 1, while a <= b and a = #5 b give 0. It depends on the statement's form alone, so it can be
  // decided before anything is resolved.
  immediate = !getDelayControl() && !getEventControl() && blocking && lhs && lhs->isReference() ? 1 : 0;
  if (lhs) {
    lhs->resolve(scopeArg);
    lhs->checkProceduralLValue(scopeArg);
  }
  takePosition(this, lhs);
  resolveAndCheck(rhs, scopeArg);
  resolveIfThere(getDelayControl(), scopeArg);
  resolveIfThere(getEventControl(), scopeArg);
  // Most assignments end here; a repeat count is resolved after the control it belongs to.
  if (!getRepeat()) return;
  getRepeat()->resolve(scopeArg);
  if (!getEventControl() && !getDelayControl()) checkNotInFunction(this, scopeArg);
}

// ---- Interactive end markers have nothing to bind.

void VCommandEndStatement::resolve(VDesignObject* scopeArg) {}
