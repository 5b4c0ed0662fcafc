// The statement interpreter: what each statement does when a thread reaches
// it, and the statement the same thread runs next (null when the thread
// stops, having arranged its own resumption or ended).
//   helpers
//   conditions and loops
//   case statements
//   timing controls
//   blocks and forks
//   tasks, system tasks and $scope
//   disable, held assignments and markers
//   assignments

#include <cstring>
#include <iostream>
#include <vector>

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/eval_routines.h"
#include "tree/events.h"
#include "tree/logic_values.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"
#include "tree/system_task.h"
#include "tree/trigger.h"

void (*commandEndHook)(VInteractiveCommand* command) = nullptr;

// ---- Helpers.

namespace {

void moveValue(void* to, const void* from, int n) {
  if (to && from && n > 0 && to != from) std::memcpy(to, from, static_cast<std::size_t>(n));
}

VStatement* firstStatement(VObjectList* list) {
  for (int i = 0; list && i < list->count; ++i)
    if (VStatement* s = objectCast<VStatement>(list->items[i])) return s;
  return nullptr;
}

// A controlled statement, or what follows when there is none.
VStatement* orNext(VStatement* controlled, VStatement* self) { return controlled ? controlled : self->getNextStmt(); }

bool conditionHolds(VDesignObject* condition, const VConditionValue& test) {
  if (!condition) return false;
  condition->interpretGetValue();
  return test.truth(test.value, test.width) != 0;
}

// An expression's low 32-bit word as a signed count; unknown bits read as 0.
int32_t countValueOf(VDesignObject* e) {
  if (!e) return 0;
  e->interpretGetValue();
  const void* p = e->getAddress();
  if (!p) return 0;
  switch (e->getType()) {
    case VALUE_WORD:
      return *static_cast<const int32_t*>(p);
    case VALUE_REAL: {
      const int64_t v = roundRealToInteger(*static_cast<const double*>(p));
      return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    }
    case VALUE_BIT:
      return *static_cast<const unsigned char*>(p) == LOGIC_1 ? 1 : 0;
    case VALUE_PACKED: {
      const uint32_t* pair = static_cast<const uint32_t*>(p);
      return static_cast<int32_t>(pair[0] & ~pair[1]);
    }
    case VALUE_BYTES: {
      const unsigned char* bits = static_cast<const unsigned char*>(p);
      const int n = e->getWidth() < 32 ? e->getWidth() : 32;
      uint32_t v = 0;
      for (int i = 0; i < n; ++i)
        if (bits[i] == LOGIC_1) v |= 1u << i;
      return static_cast<int32_t>(v);
    }
    default:
      return 0;
  }
}

// The statement a thread is left at when what it ran was disabled and
// nothing follows: it ends the thread.
VStatement* threadEndMarker() {
  static VStatement* marker = new VNullStatement();
  return marker;
}

}  // namespace

VDesignObject* interactiveScope() { return theDesignState ? theDesignState->currentScope : nullptr; }

void setInteractiveScope(VDesignObject* scope) {
  if (theDesignState) theDesignState->currentScope = scope;
  VDesignObject* module = scope;
  while (module && module->kind() != KIND_MODULE) module = module->getParent();
  currentModule = module ? module : scope;
}

// ---- Conditions and loops.

VStatement* VIfStatement::interpret(VThreadEvent* thread) {
  if (conditionHolds(condition, test) && thenStmt) return thenStmt;
  return getNextStmt();
}

VStatement* VIfElseStatement::interpret(VThreadEvent* thread) {
  VStatement* chosen = conditionHolds(condition, test) ? thenStmt : elseStmt;
  return chosen ? chosen : nextStmt;
}

VStatement* VForeverStatement::interpret(VThreadEvent* thread) { return orNext(stmt, this); }

// A count at or below 0 (all ones included) skips the body.
VStatement* VRepeatStatement::interpret(VThreadEvent* thread) {
  if (remaining == 0) {
    const int32_t count = countValueOf(countExpr);
    remaining = count > 0 && stmt ? count + 1 : 1;
  }
  if (--remaining != 0) return stmt;
  return nextStmt;
}

VStatement* VWhileStatement::interpret(VThreadEvent* thread) {
  if (conditionHolds(condition, test) && stmt) return stmt;
  return nextStmt;
}

VStatement* VForStatement::interpret(VThreadEvent* thread) {
  if (!started) {
    if (initial) initial->interpret(thread);
    started = 1;
    return this;
  }
  if (conditionHolds(condition, test)) return stmt ? stmt : stepStmt ? stepStmt : this;
  started = 0;
  return nextStmt;
}

// ---- Case statements.

namespace {

// Both values in the one-byte-per-bit form, in buffers kept for the run.
struct VCaseBits {
  std::vector<unsigned char> value;
  std::vector<unsigned char> item;
};

VCaseBits& caseBits() {
  static VCaseBits bits;
  return bits;
}

void toBits(std::vector<unsigned char>& out, const void* from, int type, int width) {
  if (static_cast<int>(out.size()) < width) out.resize(static_cast<std::size_t>(width));
  if (type == VALUE_BYTES) {
    moveValue(out.data(), from, width);
    return;
  }
  conversionRoutineFor(VALUE_BYTES, type)(out.data(), width, from, width);
}

// match[case value bit * 4 + item bit]: the compare tables of casex and
// casez.
constexpr unsigned char CASEX_MATCH[16] = {1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
constexpr unsigned char CASEZ_MATCH[16] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

int compareWithTable(VObjectList* exprs, const void* value, int width, const unsigned char* table) {
  if (!exprs || !value) return 0;
  VCaseBits& bits = caseBits();
  bool valueRead = false;
  for (int i = 0; i < exprs->count; ++i) {
    VDesignObject* e = exprs->items[i];
    if (!e) continue;
    e->interpretGetValue();
    const void* item = e->getAddress();
    if (!item) continue;
    // The case value's type is the items' type (link converts them).
    if (!valueRead) {
      toBits(bits.value, value, e->getType(), width);
      valueRead = true;
    }
    toBits(bits.item, item, e->getType(), width);
    int state = 1;
    for (int b = 0; b < width && state; ++b) state = table[(bits.value[b] & 3) * 4 + (bits.item[b] & 3)];
    if (state) return 1;
  }
  return 0;
}

}  // namespace

int VCaseClause::compareRegular(const void* value, int width, int size) {
  for (int i = 0; exprs && i < exprs->count; ++i) {
    VDesignObject* e = exprs->items[i];
    if (!e) continue;
    e->interpretGetValue();
    const void* item = e->getAddress();
    if (item && value && std::memcmp(item, value, static_cast<std::size_t>(size)) == 0) return 1;
  }
  return 0;
}

int VCaseClause::compareX(const void* value, int width, int size) {
  return compareWithTable(exprs, value, width, CASEX_MATCH);
}

int VCaseClause::compareZ(const void* value, int width, int size) {
  return compareWithTable(exprs, value, width, CASEZ_MATCH);
}

VStatement* VCaseClause::interpret(VThreadEvent* thread) { return stmt; }

VStatement* VCaseStatement::interpret(VThreadEvent* thread) {
  if (selection) selection->interpretGetValue();
  for (int i = 0; clauses && i < clauses->count; ++i) {
    VDesignObject* clause = clauses->items[i];
    if (!clause || clause->isDefault()) continue;
    int match;
    if (caseType == 1)
      match = clause->compareX(selectionValue, compareWidth, selectionSize);
    else if (caseType == 2)
      match = clause->compareZ(selectionValue, compareWidth, selectionSize);
    else
      match = clause->compareRegular(selectionValue, compareWidth, selectionSize);
    if (!match) continue;
    VStatement* s = clause->interpret(thread);
    return s ? s : nextStmt;
  }
  return defaultStmt ? defaultStmt : nextStmt;
}

// ---- Timing controls.

VStatement* VDelayControlStatement::interpret(VThreadEvent* thread) {
  if (waiting) {
    waiting = 0;
    pendingThread = nullptr;
    return orNext(stmt, this);
  }
  const int32_t d = delay ? delay->evalLong() : 0;
  thread->statement = this;
  addDelayedEvent(thread, d);
  pendingThread = thread;
  waiting = 1;
  return nullptr;
}

// The trigger is made once and kept: a loop that waits on the same control
// every cycle allocates nothing.
VStatement* VEventControlStatement::interpret(VThreadEvent* thread) {
  if (waiting) {
    if (eventExpr && pendingTrigger) eventExpr->removeTrigger(pendingTrigger);
    waiting = 0;
    return orNext(stmt, this);
  }
  thread->statement = this;
  if (!pendingTrigger) {
    if (!makeEventTrigger) return nullptr;
    pendingTrigger = makeEventTrigger(thread);
  }
  static_cast<VEventTriggerBase*>(pendingTrigger)->event = thread;
  if (eventExpr) eventExpr->addTrigger(pendingTrigger);
  waiting = 1;
  return nullptr;
}

VStatement* VWaitStatement::interpret(VThreadEvent* thread) {
  if (pendingTrigger) {
    if (condition) condition->removeTrigger(pendingTrigger);
    delete pendingTrigger;
    pendingTrigger = nullptr;
  }
  if (!condition || conditionHolds(condition, test)) return orNext(stmt, this);
  thread->statement = this;
  if (!makeEventTrigger) return nullptr;
  pendingTrigger = makeEventTrigger(thread);
  condition->addTrigger(pendingTrigger);
  return nullptr;
}

VStatement* VEventTriggerStatement::interpret(VThreadEvent* thread) {
  if (triggered) triggered->execTriggerList();
  return nextStmt;
}

// ---- Blocks and forks.

namespace {

// Starts every branch of a fork on its own thread; answers how many.
int startBranches(VObjectList* stmts, VThreadEvent** threads, int count) {
  int started = 0;
  for (int i = 0; threads && i < count; ++i) {
    VStatement* s = objectCast<VStatement>(stmts ? stmts->at(i) : nullptr);
    if (!s || !threads[i]) continue;
    threads[i]->statement = s;
    threads[i]->continuation = nullptr;
    addEvent(threads[i]);
    ++started;
  }
  return started;
}

// A branch that finished: the last one resumes the parent behind the fork.
void joinBranch(int32_t& running, VThreadEvent*& parent, VStatement* after) {
  if (running > 0 && --running == 0 && parent) {
    parent->statement = after;
    if (after) addEvent(parent);
    parent = nullptr;
  }
}

}  // namespace

VStatement* VSequentialBlock::interpret(VThreadEvent* thread) {
  VStatement* first = firstStatement(stmts);
  return first ? first : nextStmt;
}

VStatement* VNamedBlock::interpret(VThreadEvent* thread) {
  if (parallel) {
    if (active) {
      joinBranch(running, enteringThread, nextStmt);
      if (running == 0) active = 0;
      return nullptr;
    }
    const int count = stmts ? stmts->count : 0;
    enteringThread = thread;
    running = startBranches(stmts, branchThreads, count);
    if (running == 0) {
      enteringThread = nullptr;
      return nextStmt;
    }
    active = 1;
    return nullptr;
  }
  if (active) {
    active = 0;
    enteringThread = nullptr;
    return nextStmt;
  }
  VStatement* first = firstStatement(stmts);
  if (!first) return nextStmt;
  active = 1;
  enteringThread = thread;
  return first;
}

// Entry and the end of each branch both arrive here: the count of
// unfinished branches tells them apart.
VStatement* VParallelBlock::interpret(VThreadEvent* thread) {
  if (running > 0) {
    joinBranch(running, joinThread, nextStmt);
    return nullptr;
  }
  joinThread = thread;
  running = startBranches(stmts, branchThreads, branchCount);
  if (running > 0) return nullptr;
  // An empty fork continues at once.
  joinThread = nullptr;
  return nextStmt;
}

// ---- Tasks, system tasks and $scope.

VStatement* VTaskEnableStatement::interpret(VThreadEvent* thread) {
  VTaskDecl* t = objectCast<VTaskDecl>(task);
  if (!t) return nextStmt;
  if (!active) {
    active = 1;
    int next = 0;
    for (int i = 0; arguments && i < t->declarations.count && next < arguments->count; ++i) {
      VModuleItem* d = objectCast<VModuleItem>(t->declarations.items[i]);
      if (!d || d->kind() == KIND_NAMED_SEQ_BLOCK) continue;
      const int direction = argumentDirection(d);
      if (!direction) continue;
      VDesignObject* argument = arguments->items[next++];
      if (!argument || direction == 2) continue;
      argument->interpretGetValue();
      copyValueBytes(d->getNextAddress(), valueBufferBytes(d->getValueType(), d->getWidth()), argument->getAddress(),
                     heldValueBytes(argument));
      d->setValue();
    }
    thread->statement = this;
    t->call(thread);
    return nullptr;
  }
  active = 0;
  int next = 0;
  for (int i = 0; arguments && i < t->declarations.count && next < arguments->count; ++i) {
    VModuleItem* d = objectCast<VModuleItem>(t->declarations.items[i]);
    if (!d || d->kind() == KIND_NAMED_SEQ_BLOCK) continue;
    const int direction = argumentDirection(d);
    if (!direction) continue;
    VDesignObject* argument = arguments->items[next++];
    if (!argument || direction == 1) continue;
    copyValueBytes(argument->getAddress(), heldValueBytes(argument), d->getCurrentAddress(),
                   valueBufferBytes(d->getValueType(), d->getWidth()));
    argument->interpretSetValue();
  }
  return nextStmt;
}

VStatement* VSystemTaskEnableStatement::interpret(VThreadEvent* thread) {
  if (task) task->execute(this);
  return nextStmt;
}

namespace {

// A module instance stands for its module; tasks and functions are scopes
// of their own.
VDesignObject* scopeOf(VDesignObject* found) {
  if (!found) return nullptr;
  const int k = found->kind();
  if (k == KIND_MODULE_INSTANCE) return found->getView();
  if (k == KIND_TASK || isFunctionKind(k)) return found;
  return nullptr;
}

void changeScope(VStatement* statement, VDesignObject* scope) {
  if (!scope) {
    statement->report(ERR_EXPR_NOT_SCOPE, nullptr);
    return;
  }
  setInteractiveScope(scope);
  std::cout << "$scope to ";
  scope->printHierarchicalInstanceName(std::cout);
  std::cout << '\n';
  std::cout.flush();
}

}  // namespace

VStatement* VScopeTaskStatement::interpret(VThreadEvent* thread) {
  VDesignObject* from = interactiveScope();
  changeScope(this, scopeOf(from ? from->findInScopes(name) : nullptr));
  return nextStmt;
}

VStatement* VDottedScopeTaskStatement::interpret(VThreadEvent* thread) {
  VDesignObject* found = nullptr;
  VDesignObject* from = interactiveScope();
  if (from && !parts.empty())
    found = from->resolveHierarchicalName(parts.data(), static_cast<int>(parts.size()), 1);
  if (found && found->kind() != KIND_MODULE_INSTANCE && found->kind() != KIND_TASK && !isFunctionKind(found->kind()))
    found = found->kind() == KIND_MODULE ? found : nullptr;
  else
    found = scopeOf(found);
  changeScope(this, found);
  return nextStmt;
}

// ---- Disable, held assignments and markers.

VStatement* VDisableStatement::interpret(VThreadEvent* thread) {
  thread->statement = nullptr;
  if (target) target->incapacitate();
  // Set again: the disabled block or task was running in this thread, which
  // now goes on behind it (or ends).
  if (thread->statement) return nullptr;
  return nextStmt;
}

VStatement* VHeldAssignStatement::interpret(VThreadEvent* thread) {
  if (target) {
    target->force(rhs);
    target->eval();
  }
  return nextStmt;
}

VStatement* VHeldReleaseStatement::interpret(VThreadEvent* thread) {
  if (target) target->release();
  return nextStmt;
}

VStatement* VNullStatement::interpret(VThreadEvent* thread) { return nextStmt; }

VStatement* VReturnStatement::interpret(VThreadEvent* thread) {
  takePendingEvent(thread);
  return nullptr;
}

VStatement* VCommandEndStatement::interpret(VThreadEvent* thread) {
  if (commandEndHook && command) commandEndHook(command);
  return nullptr;
}

// A disabled block that nothing follows ends the thread that ran it: left
// at the end marker, the thread stops however it is woken.
void endDisabledThread(VThreadEvent* thread) {
  if (!thread) return;
  thread->unlink();
  thread->statement = threadEndMarker();
}

// ---- Assignments.

// One pending non-blocking update: the value sampled when the statement ran
// and the target indexes evaluated then. Updates are recycled through the
// statement's free list, so memory follows the most updates pending at once,
// not the number executed.
class VNonBlockingUpdate : public VEvent {
 public:
  void print(std::ostream& os) override {
    os << "VSetValueEvent ";
    if (statement) statement->printBriefOn(os);
  }
  void execute() override;
  // Copies the value into the target and writes it at the held indexes.
  void write();

  VAssignmentStatement* statement = nullptr;
  unsigned char* value = nullptr;
  std::vector<VHeldIndex> indexes;
  VNonBlockingUpdate* nextFree = nullptr;
};

namespace {

void recycle(VNonBlockingUpdate* u) {
  VAssignmentStatement::VAssignRun& r = u->statement->run();
  u->nextFree = r.freeUpdates;
  r.freeUpdates = u;
}

}  // namespace

void VNonBlockingUpdate::write() {
  VAssignmentStatement* s = statement;
  moveValue(s->run().lhsValue, value, s->run().rhsSize);
  if (indexes.empty()) {
    if (s->lhs) s->lhs->interpretSetValue();
  } else {
    setValueAtHeldIndexes(s->lhs, indexes);
  }
}

void VNonBlockingUpdate::execute() {
  if (!statement) return;
  write();
  recycle(this);
}

namespace {

// An update with the value just computed and the target indexes as they
// are now.
VNonBlockingUpdate* takeUpdate(VAssignmentStatement* s) {
  VAssignmentStatement::VAssignRun& r = s->run();
  VNonBlockingUpdate* u = r.freeUpdates;
  if (u) {
    r.freeUpdates = u->nextFree;
    u->nextFree = nullptr;
  } else {
    u = new VNonBlockingUpdate;
    u->statement = s;
    u->value = new unsigned char[static_cast<std::size_t>(r.rhsSize > 0 ? r.rhsSize : 1)];
  }
  moveValue(u->value, r.rhsValue, r.rhsSize);
  u->indexes.clear();
  readTargetIndexes(s->lhs, u->indexes);
  return u;
}

}  // namespace

VStatement* VAssignmentStatement::interpret(VThreadEvent* thread) {
  VAssignRun& r = run();
  if (immediate) {
    if (rhs) rhs->interpretGetValue();
    moveValue(r.lhsValue, r.rhsValue, r.rhsSize);
    if (lhs) lhs->interpretSetValue();
    return nextStmt;
  }
  if (r.waiting && thread == r.pendingThread) {
    // The update thread, back from the control.
    VStatement* control = static_cast<VStatement*>(getEventControl());
    if (r.remainingRepeat > 1 && control) {
      --r.remainingRepeat;
      return static_cast<VStatement*>(control);
    }
    r.remainingRepeat = 0;
    moveValue(r.lhsValue, r.heldValue, r.rhsSize);
    if (!blocking && r.controlIndexes)
      setValueAtHeldIndexes(lhs, *r.controlIndexes);
    else if (lhs)
      lhs->interpretSetValue();
    takePendingEvent(thread);
    r.waiting = 0;
    return nullptr;
  }
  if (rhs) rhs->interpretGetValue();
  VStatement* control = static_cast<VStatement*>(getDelayControl() ? getDelayControl() : getEventControl());
  int32_t count = 0;
  if (control && getEventControl() && getRepeat()) {
    count = countValueOf(getRepeat());
    // A repeat count at or below 0 makes the update at once.
    if (count <= 0) control = nullptr;
  }
  if (!blocking && (!control || getDelayControl())) {
    VNonBlockingUpdate* u = takeUpdate(this);
    if (control)
      addDelayedEvent(u, getDelayControl()->getDelay() ? getDelayControl()->getDelay()->evalLong() : 0);
    else
      addEvent(u);
    return nextStmt;
  }
  if (!control) {
    moveValue(r.lhsValue, r.rhsValue, r.rhsSize);
    if (lhs) lhs->interpretSetValue();
    return nextStmt;
  }
  moveValue(r.heldValue, r.rhsValue, r.rhsSize);
  if (!blocking) {
    if (!r.controlIndexes) r.controlIndexes = new std::vector<VHeldIndex>;
    r.controlIndexes->clear();
    readTargetIndexes(lhs, *r.controlIndexes);
  }
  control->setStmt(this);
  r.remainingRepeat = count;
  VThreadEvent* update = r.pendingThread;
  if (!update) return nextStmt;
  if (r.waiting) {
    // Run again while its update waits: the new value replaces the old one.
    update->unlink();
    control->incapacitate();
  }
  update->statement = control;
  update->continuation = blocking ? thread : nullptr;
  if (blocking) thread->statement = nextStmt;
  addEvent(update);
  r.waiting = 1;
  return blocking ? nullptr : nextStmt;
}
