// Statement classes: construction, copying, the next-statement chain,
// widths, case assembly and the deferred list of system-task enables.
//   statement base and reports
//   conditions and loops
//   case statements and clauses
//   timing controls
//   blocks
//   task enables and system-task enables, the deferred list
//   assignments and the remaining statements

#include "tree/statements.h"

#include <string>

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/pointer_map.h"
#include "tree/report_text.h"
#include "tree/system_task.h"

namespace {

// The cast isn't checked: s must be a statement whose copy is a statement too. VNamedBlock::clone
// may hand back a block already in the scope, so the result isn't always a new object.
VStatement* cloneStatement(VStatement* s, VDesignObject* scope) {
  return static_cast<VStatement*>(cloneObject(s, scope));
}

// Accepts a missing statement, so callers needn't test their branches. The call is virtual: a
// sequential block or an if passes the successor on to its own inner statements.
void chain(VStatement* s, VStatement* successor) {
  if (s) s->setNextStmt(successor);
}

// A missing statement counts as width 0, which adds nothing to the sums below.
int widthOf(VDesignObject* s) { return s ? s->getWidth() : 0; }

}  // namespace

// ---- Statement base and reports.

int VStatement::report(int number, const char* detail) {
  if (!detailCanShow(number)) return VDesignObject::report(number, nullptr);
  // The caller's detail is replaced by the statement's own brief text. reportText has to live
  // until the base report returns, since the text passed on belongs to it.
  VReportText reportText;
  std::ostream& text = reportText.stream();
  printBriefOn(text);
  return VDesignObject::report(number, reportText.c_str());
}

// No copyFrom is needed for this class, as it adds no fields to VStatement.
VDesignObject* VReturnStatement::clone(VDesignObject* s) { return cloneAs<VReturnStatement>(this, s); }

// ---- Conditions and loops.

VIfStatement::VIfStatement(VDesignObject* c, VStatement* then) : condition(c), thenStmt(then) {
  nodeInfo->kind = KIND_IF;
}

VDesignObject* VIfStatement::clone(VDesignObject* s) { return cloneAs<VIfStatement>(this, s); }

// Reads the source through its virtual getters and clones each part into scopeArg. The truth-test
// data keeps its defaults, so compile has to fill it for the copy.
void VIfStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  condition = cloneObject(source->getCondition(), scopeArg);
  thenStmt = cloneStatement(source->getStmt(), scopeArg);
}

// The successor belongs to the inner statement, so that a branch taken
// continues behind the if.
void VIfStatement::setNextStmt(VStatement* s) {
  // Only one of the two places is written. Give the if its inner statement before its successor: a
  // statement put in later by setStmt wouldn't know the successor.
  if (thenStmt)
    thenStmt->setNextStmt(s);
  else
    nextStmt = s;
}

// Has to read the place that setNextStmt wrote; with no inner statement the if's own field
// answers.
VStatement* VIfStatement::getNextStmt() { return thenStmt ? thenStmt->getNextStmt() : nextStmt; }

int VIfStatement::getWidth() { return widthOf(thenStmt); }

VIfElseStatement::VIfElseStatement(VDesignObject* c, VStatement* then, VStatement* otherwise)
    : condition(c), thenStmt(then), elseStmt(otherwise) {
  nodeInfo->kind = KIND_IF_ELSE;
}

VDesignObject* VIfElseStatement::clone(VDesignObject* s) { return cloneAs<VIfElseStatement>(this, s); }

void VIfElseStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  condition = cloneObject(source->getCondition(), scopeArg);
  thenStmt = cloneStatement(source->getThenStmt(), scopeArg);
  elseStmt = cloneStatement(source->getElseStmt(), scopeArg);
}

// The base getNextStmt reads nextStmt, while each branch carries the successor itself so that it
// continues behind the whole if. nextStmt is set even if a branch is missing.
void VIfElseStatement::setNextStmt(VStatement* s) {
  nextStmt = s;
  chain(thenStmt, s);
  chain(elseStmt, s);
}

// One branch runs, not both, so the wider one decides: widths 3 and 8 give 8, and 3 with no else
// gives 3.
int VIfElseStatement::getWidth() {
  const int a = widthOf(thenStmt);
  const int b = widthOf(elseStmt);
  return a > b ? a : b;
}

// The body isn't linked to what follows the loop: the class keeps the base setNextStmt, which
// stores the successor in the loop itself. The same holds for repeat, while and for.
VForeverStatement::VForeverStatement(VStatement* body) : stmt(body) { nodeInfo->kind = KIND_FOREVER; }

VDesignObject* VForeverStatement::clone(VDesignObject* s) { return cloneAs<VForeverStatement>(this, s); }

void VForeverStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

VRepeatStatement::VRepeatStatement(VDesignObject* count, VStatement* body) : countExpr(count), stmt(body) {
  nodeInfo->kind = KIND_REPEAT;
}

VDesignObject* VRepeatStatement::clone(VDesignObject* s) { return cloneAs<VRepeatStatement>(this, s); }

void VRepeatStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  countExpr = cloneObject(source->getExpr(), scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

VWhileStatement::VWhileStatement(VDesignObject* c, VStatement* body) : condition(c), stmt(body) {
  nodeInfo->kind = KIND_WHILE;
}

VDesignObject* VWhileStatement::clone(VDesignObject* s) { return cloneAs<VWhileStatement>(this, s); }

void VWhileStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  condition = cloneObject(source->getCondition(), scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

VForStatement::VForStatement(VStatement* init, VDesignObject* c, VStatement* step, VStatement* body)
    : initial(init), condition(c), stepStmt(step), stmt(body) {
  nodeInfo->kind = KIND_FOR;
}

VDesignObject* VForStatement::clone(VDesignObject* s) { return cloneAs<VForStatement>(this, s); }

// The initial and step assignments become nodes of their own, so the copy's run state is apart
// from the source's.
void VForStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  initial = cloneStatement(source->getInitialAssignment(), scopeArg);
  condition = cloneObject(source->getCondition(), scopeArg);
  stepStmt = cloneStatement(source->getStepAssignment(), scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

// ---- Case statements and clauses.

VCaseClause::VCaseClause(VStatement* s, VObjectList* labels) : VDesignObject(KIND_UNSET), exprs(labels), stmt(s) {
  // A clause isn't a VStatement, yet it gets a kind. A null label list makes it the default
  // clause.
  nodeInfo->kind = KIND_CASE_ITEM;
}

VDesignObject* VCaseClause::clone(VDesignObject* s) { return cloneAs<VCaseClause>(this, s); }

// isDefault tests the copied list for null, so a default clause must still have no list after the
// copy.
void VCaseClause::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
  exprs = cloneList(source->getExprs(), scopeArg);
}

// A clause has no successor field of its own; without a statement the call does nothing.
void VCaseClause::setNextStmt(VStatement* s) { chain(stmt, s); }

int VCaseClause::getWidth() { return widthOf(stmt); }

// Call it once per clause in source order, since the checks see only what was added before. For
// the labels a, default, b, c it warns at b and again at c.
void VCaseClause::addToCase(VCaseStatement* caseStatement) {
  if (isDefault()) {
    // A second default is reported but still stored, so the last one ends up as defaultStmt.
    if (caseStatement->getDefaultStmt()) report(ERR_MULTPL_DFLT, nullptr);
    caseStatement->setDefaultStmt(stmt);
  } else if (caseStatement->getDefaultStmt()) {
    report(WARN_DFLT_NOT_LAST, nullptr);
  }
  // Default clauses join the list too, so it holds the full source order.
  caseStatement->addClause(this);
}

// clauses is made here, so the loops over it in this class need no null test.
VCaseStatement::VCaseStatement(int type) : caseType(type), clauses(new VObjectList(0)) { nodeInfo->kind = KIND_CASE; }

VDesignObject* VCaseStatement::clone(VDesignObject* s) { return cloneAs<VCaseStatement>(this, s); }

void VCaseStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  caseType = source->getCaseType();
  selection = cloneObject(source->getSelection(), scopeArg);
  // getType and getWidth of a case give its comparison type and width, so what resolution found
  // carries over to the copy.
  compareType = source->getType();
  compareWidth = source->getWidth();
  VObjectList* from = source->getObjects();
  // Appends to the list that the constructor made, so the target should be a fresh statement;
  // clauses already there would stay in front.
  for (int i = 0; from && i < from->count; ++i) clauses->append(cloneObject(from->items[i], scopeArg));
  // defaultStmt has no virtual getter, hence the cast. It is cloned apart from the clause that
  // holds it, so the copy's defaultStmt and that clause's stmt can be two objects.
  if (VCaseStatement* other = objectCast<VCaseStatement>(source))
    defaultStmt = cloneStatement(other->defaultStmt, scopeArg);
}

// After addToCase the default statement is reached twice, through its clause and through
// defaultStmt, with the same successor, which does no harm. In a copy the last call is needed, as
// defaultStmt may be an object of its own.
void VCaseStatement::setNextStmt(VStatement* s) {
  nextStmt = s;
  for (int i = 0; i < clauses->count; ++i)
    if (VDesignObject* clause = clauses->items[i]) clause->setNextStmt(s);
  chain(defaultStmt, s);
}

// ---- Timing controls.

VDelayControlStatement::VDelayControlStatement(VDelay* d, VStatement* s) : delay(d), stmt(s) {
  nodeInfo->kind = KIND_DELAY_CONTROL;
}

VDesignObject* VDelayControlStatement::clone(VDesignObject* s) { return cloneAs<VDelayControlStatement>(this, s); }

void VDelayControlStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  // The cast relies on the delay object cloning to a VDelay again.
  delay = static_cast<VDelay*>(cloneObject(source->getDelay(), scopeArg));
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

// The control keeps the successor too, as a delay without a statement has nowhere else to store
// it.
void VDelayControlStatement::setNextStmt(VStatement* s) {
  chain(stmt, s);
  nextStmt = s;
}

VEventControlStatement::VEventControlStatement(VDesignObject* e, VStatement* s) : eventExpr(e), stmt(s) {
  nodeInfo->kind = KIND_EVENT_CONTROL;
}

VDesignObject* VEventControlStatement::clone(VDesignObject* s) { return cloneAs<VEventControlStatement>(this, s); }

// waiting and pendingTrigger aren't copied, so a copy isn't waiting on anything even if the source
// is.
void VEventControlStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  eventExpr = cloneObject(source->getEventControl(), scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

// An intra-assignment event control has no statement of its own; it keeps
// its successor itself.
void VEventControlStatement::setNextStmt(VStatement* s) {
  if (stmt)
    stmt->setNextStmt(s);
  else
    nextStmt = s;
}

// Reads the same place that setNextStmt wrote; nextStmt alone would look null for an event control
// with a statement.
VStatement* VEventControlStatement::getNextStmt() { return stmt ? stmt->getNextStmt() : nextStmt; }

VWaitStatement::VWaitStatement(VDesignObject* c, VStatement* s) : condition(c), stmt(s) { nodeInfo->kind = KIND_WAIT; }

VDesignObject* VWaitStatement::clone(VDesignObject* s) { return cloneAs<VWaitStatement>(this, s); }

void VWaitStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  condition = cloneObject(source->getCondition(), scopeArg);
  stmt = cloneStatement(source->getStmt(), scopeArg);
}

// nextStmt serves the base getNextStmt and a wait that has no statement.
void VWaitStatement::setNextStmt(VStatement* s) {
  chain(stmt, s);
  nextStmt = s;
}

VEventTriggerStatement::VEventTriggerStatement(VDesignObject* ref) : reference(ref) {
  nodeInfo->kind = KIND_EVENT_TRIGGER;
}

VDesignObject* VEventTriggerStatement::clone(VDesignObject* s) { return cloneAs<VEventTriggerStatement>(this, s); }

void VEventTriggerStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  reference = cloneObject(source->getReference(), scopeArg);
}

// ---- Blocks.

VSequentialBlock::VSequentialBlock(VObjectList* list) : stmts(list) { nodeInfo->kind = KIND_SEQ_BLOCK; }

VDesignObject* VSequentialBlock::clone(VDesignObject* s) { return cloneAs<VSequentialBlock>(this, s); }

void VSequentialBlock::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  stmts = cloneList(source->getStmts(), scopeArg);
}

// Only the last statement leads out of the block; links between earlier ones aren't made here.
// Call it once the list is complete, since an item appended later gets no successor. An empty
// block sets just nextStmt.
void VSequentialBlock::setNextStmt(VStatement* s) {
  nextStmt = s;
  if (stmts && stmts->count > 0) chain(static_cast<VStatement*>(stmts->items[stmts->count - 1]), s);
}

// The statements run one after another, so their widths add up: 4, 0 and 8 give 12. Null entries
// and a null list add nothing.
int VSequentialBlock::getWidth() {
  int sum = 0;
  for (int i = 0; stmts && i < stmts->count; ++i) sum += widthOf(stmts->items[i]);
  return sum;
}

VNamedBlock::VNamedBlock(const char* n, VObjectList* list, VDesignObject* enclosing)
    : name(n), stmts(list), parent(enclosing) {
  nodeInfo->kind = KIND_NAMED_SEQ_BLOCK;
}

// Returns the block of that name if the target scope has one already, so a block listed both as a
// declaration and as a statement is copied once. Only s itself is searched, not its parents, so an
// outer block of the same name isn't taken.
VDesignObject* VNamedBlock::clone(VDesignObject* s) {
  if (s && name) {
    if (VDesignObject* existing = s->findLocal(name)) return existing;
  }
  VNamedBlock* copy = new VNamedBlock();
  // The new block is its own scope: its declarations and statements are cloned into it, not into
  // s.
  copy->copyFrom(this, copy);
  return copy;
}

void VNamedBlock::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  name = source->getName();
  if (VNamedBlock* block = objectCast<VNamedBlock>(source)) parallel = block->parallel;
  VObjectList* from = source->getObjects();
  for (int i = 0; from && i < from->count; ++i) {
    // Declarations go in before the statements are cloned. A nested named block among them is then
    // found by VNamedBlock::clone when the statement list reaches it, and both places share one
    // copy; the other order would make two.
    if (VDesignObject* declaration = cloneObject(from->items[i], scopeArg)) scopeArg->declare(declaration);
  }
  stmts = cloneList(source->getStmts(), scopeArg);
}

// Nested named blocks pass the question outward, parent by parent; -1 means that a block without a
// parent was reached.
int VNamedBlock::getTimeUnit() { return parent ? parent->getTimeUnit() : -1; }

VParallelBlock::VParallelBlock(VObjectList* list) : stmts(list) { nodeInfo->kind = KIND_PAR_BLOCK; }

VDesignObject* VParallelBlock::clone(VDesignObject* s) { return cloneAs<VParallelBlock>(this, s); }

void VParallelBlock::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  stmts = cloneList(source->getStmts(), scopeArg);
  // branchCount is copied, but branchThreads isn't: link makes the events for one block, and
  // shared ones would tie two forks together.
  if (VParallelBlock* other = objectCast<VParallelBlock>(source)) branchCount = other->branchCount;
}

// ---- Task enables and system-task enables, the deferred list.

VTaskEnableStatement::VTaskEnableStatement(VDesignObject* ref, VObjectList* args) : reference(ref), arguments(args) {
  nodeInfo->kind = KIND_TASK_ENABLE;
}

VDesignObject* VTaskEnableStatement::clone(VDesignObject* s) { return cloneAs<VTaskEnableStatement>(this, s); }

// task is left for resolution to fill in the copy.
void VTaskEnableStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  reference = cloneObject(source->getReference(), scopeArg);
  arguments = cloneList(source->getExprs(), scopeArg);
}

VSystemTaskEnableStatement::VSystemTaskEnableStatement(const char* n, VObjectList* args) : name(n), arguments(args) {
  nodeInfo->kind = KIND_SYSTEM_TASK_ENABLE;
}

VDesignObject* VSystemTaskEnableStatement::clone(VDesignObject* s) {
  return cloneAs<VSystemTaskEnableStatement>(this, s);
}

void VSystemTaskEnableStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  arguments = cloneList(source->getExprs(), scopeArg);
  name = source->getName();
  if (VSystemTaskEnableStatement* other = objectCast<VSystemTaskEnableStatement>(source)) {
    // task and taskScope are shared with the source, not cloned. The list links aren't copied, so
    // the copy is in no deferred list even if the source is.
    task = other->task;
    taskScope = other->taskScope;
  }
}

// Joins the two neighbours and clears both links, so a second call finds nulls and changes
// nothing. With one entry in the list both neighbours are the sentinel, which ends up pointing at
// itself: the empty list.
void VSystemTaskEnableStatement::unlink() {
  if (nextDeferred) nextDeferred->previousDeferred = previousDeferred;
  if (previousDeferred) previousDeferred->nextDeferred = nextDeferred;
  nextDeferred = previousDeferred = nullptr;
}

void VSystemTaskEnableStatement::executeDeferred() {
  // Nothing runs while the statement has no task, as before resolution.
  if (task) task->executeDeferred(this);
}

void VSystemTaskEnableStatement::executeEvent() {
  if (task) task->executeEvent(this);
}

VDeferredList::VDeferredList() : sentinel(new VSystemTaskEnableStatement(nullptr, nullptr)) {
  // Pointing at itself means empty. With the ring closed, append needs no special case for the
  // first entry and unlink none for the last.
  sentinel->nextDeferred = sentinel->previousDeferred = sentinel;
}

void VDeferredList::append(VSystemTaskEnableStatement* statement) {
  if (!statement || statement == sentinel) return;
  // Taking the statement out first keeps it in the list at most once and moves it to the end:
  // appending A to A, B gives B, A.
  statement->unlink();
  // Read after unlink, because the statement may have been the last entry. With A alone, last is
  // now the sentinel; the earlier value would have linked A to itself.
  VSystemTaskEnableStatement* last = sentinel->previousDeferred;
  statement->previousDeferred = last;
  statement->nextDeferred = sentinel;
  last->nextDeferred = statement;
  sentinel->previousDeferred = statement;
}

void VDeferredList::runAll() {
  while (!empty()) {
    VSystemTaskEnableStatement* first = sentinel->nextDeferred;
    // Unlinked before it runs, so that its task may append the same statement again. Such an entry
    // goes to the end and runs in this same loop.
    first->unlink();
    first->executeDeferred();
  }
}

VScopeTaskStatement::VScopeTaskStatement(const char* n) : name(n) { nodeInfo->kind = KIND_SCOPE_STMT; }

VDesignObject* VScopeTaskStatement::clone(VDesignObject* s) { return cloneAs<VScopeTaskStatement>(this, s); }

void VScopeTaskStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  // Only the pointer is copied: both statements use the same characters, which must outlive them.
  if (VScopeTaskStatement* other = objectCast<VScopeTaskStatement>(source)) name = other->name;
}

VDottedScopeTaskStatement::VDottedScopeTaskStatement(std::vector<const char*> nameParts) : parts(std::move(nameParts)) {
  nodeInfo->kind = KIND_DOTTED_SCOPE_STMT;
}

VDesignObject* VDottedScopeTaskStatement::clone(VDesignObject* s) {
  return cloneAs<VDottedScopeTaskStatement>(this, s);
}

void VDottedScopeTaskStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  // The vector is duplicated, but the texts its elements point to are shared.
  if (VDottedScopeTaskStatement* other = objectCast<VDottedScopeTaskStatement>(source)) parts = other->parts;
}

// ---- Assignments and the remaining statements.

VDisableStatement::VDisableStatement(VDesignObject* ref) : reference(ref) { nodeInfo->kind = KIND_DISABLE; }

VDesignObject* VDisableStatement::clone(VDesignObject* s) { return cloneAs<VDisableStatement>(this, s); }

void VDisableStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  reference = cloneObject(source->getReference(), scopeArg);
}

VHeldAssignStatement::VHeldAssignStatement(int kind, VDesignObject* l, VDesignObject* r) : lhs(l), rhs(r) {
  nodeInfo->kind = kind;
}

void VHeldAssignStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  lhs = cloneObject(source->getLhs(), scopeArg);
  rhs = cloneObject(source->getRhs(), scopeArg);
}

VDesignObject* VProceduralAssignStatement::clone(VDesignObject* s) {
  return cloneAs<VProceduralAssignStatement>(this, s);
}

VDesignObject* VForceStatement::clone(VDesignObject* s) { return cloneAs<VForceStatement>(this, s); }

VHeldReleaseStatement::VHeldReleaseStatement(int kind, VDesignObject* l) : lhs(l) { nodeInfo->kind = kind; }

void VHeldReleaseStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  // The left-hand side is read through getExpr, which is the getter the release classes override
  // for it.
  lhs = cloneObject(source->getExpr(), scopeArg);
}

VDesignObject* VDeassignStatement::clone(VDesignObject* s) { return cloneAs<VDeassignStatement>(this, s); }

VDesignObject* VReleaseStatement::clone(VDesignObject* s) { return cloneAs<VReleaseStatement>(this, s); }

VNullStatement::VNullStatement() { nodeInfo->kind = KIND_NULL_STMT; }

VDesignObject* VNullStatement::clone(VDesignObject* s) { return cloneAs<VNullStatement>(this, s); }

namespace {

// The table is made on first use and never deleted, so an assignment destroyed while the program
// exits can still erase its entry.
VPointerMap<VAssignmentStatement, VAssignmentStatement::VIntraTiming>& assignTimings() {
  static auto* timings = new VPointerMap<VAssignmentStatement, VAssignmentStatement::VIntraTiming>();
  return *timings;
}

VPointerMap<VAssignmentStatement, VAssignmentStatement::VAssignRun>& assignRuns() {
  static auto* runs = new VPointerMap<VAssignmentStatement, VAssignmentStatement::VAssignRun>();
  return *runs;
}

}  // namespace

// The tables are keyed by address, and an entry left behind could be met by an assignment made
// later at the same address. The flags spare statements without records the lookup.
VAssignmentStatement::~VAssignmentStatement() {
  if (hasTiming) assignTimings().erase(this);
  if (hasRun) assignRuns().erase(this);
}

// Callers test hasTiming first, because they use the result without a null test.
VAssignmentStatement::VIntraTiming* VAssignmentStatement::madeTiming() const { return assignTimings().find(this); }

// Call it only while hasTiming is 0: a second record would replace the first and lose the controls
// set in it. The flag is raised after the entry is in the table, so a set flag means that a record
// can be found.
VAssignmentStatement::VIntraTiming& VAssignmentStatement::makeTiming() {
  VIntraTiming* t = new (arenaAlloc(sizeof(VIntraTiming))) VIntraTiming();
  assignTimings().set(this, t);
  hasTiming = 1;
  return *t;
}

VAssignmentStatement::VAssignRun* VAssignmentStatement::madeRun() const { return assignRuns().find(this); }

// Has the same condition on hasRun; a second record would drop the values and pending thread kept
// in the first.
VAssignmentStatement::VAssignRun& VAssignmentStatement::makeRun() {
  VAssignRun* r = new (arenaAlloc(sizeof(VAssignRun))) VAssignRun();
  assignRuns().set(this, r);
  hasRun = 1;
  return *r;
}

VAssignmentStatement::VAssignmentStatement(VDesignObject* l, VDesignObject* r) : lhs(l), rhs(r) {
  nodeInfo->kind = KIND_ASSIGNMENT;
}

VDesignObject* VAssignmentStatement::clone(VDesignObject* s) { return cloneAs<VAssignmentStatement>(this, s); }

void VAssignmentStatement::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VStatement::copyFrom(source, scopeArg);
  lhs = cloneObject(source->getLhs(), scopeArg);
  rhs = cloneObject(source->getRhs(), scopeArg);
  // Setting null on a copy without a timing record makes none, so a plain assignment stays without
  // one. The run record isn't copied; the copy makes its own on first use.
  setDelayControl(cloneObject(source->getDelayControl(), scopeArg));
  setEventControl(cloneObject(source->getEventControl(), scopeArg));
  setRepeat(cloneObject(source->getRepeat(), scopeArg));
  setBlocking(source->getBlocking());
}

VCommandEndStatement::VCommandEndStatement(VInteractiveCommand* owner) : command(owner) {
  nodeInfo->kind = KIND_COMMAND_END;
}

VDesignObject* VCommandEndStatement::clone(VDesignObject* s) { return cloneAs<VCommandEndStatement>(this, s); }
