// Simulation-time operations of the tree: triggers attached to what an
// expression reads, drivers registered for what it writes, edge detection,
// stopping statements, and the evaluation and value updates of items.
//   triggers
//   conversions and operators
//   edge expressions
//   references, selects and calls
//   statements: incapacitate
//   module items: value updates and trigger lists
//   variables: force and release
//   parameters and defparams
//   nets
//   ports
//   continuous assignments
//   gates
//   specify paths and timing checks
//   tasks
//   primitives

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <sstream>

#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/events.h"
#include "tree/expressions.h"
#include "tree/logic_values.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"
#include "tree/time_scale.h"
#include "tree/trigger.h"
#include "tree/verilog_writer.h"

// ---- Triggers.

void VEvalTrigger::fire() { object->eval(); }

// Hook that turns an event into a trigger. It starts out null, so its users test it first: without
// it registerDriver() attaches no event trigger, and force() leaves forceTrigger null, so a change
// in the forcing expression does not wake the variable.
VTrigger* (*makeEventTrigger)(VEvent* event) = nullptr;

namespace {

// The one trigger object goes to each operand, so an expression such as a + a puts it on the same
// declaration twice. Null entries are skipped.
void addTriggerToAll(VObjectList* list, VTrigger* trigger) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (VDesignObject* e = list->items[i]) e->addTrigger(trigger);
}

// Walks the list the same way as addTriggerToAll(), so the operands must still be the ones the
// trigger was added to.
void removeTriggerFromAll(VObjectList* list, VTrigger* trigger) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (VDesignObject* e = list->items[i]) e->removeTrigger(trigger);
}

// Registers a driver on a declaration and lets the driving item wake the
// declaration when it changes.
void registerDriver(VDesignObject* declaration, VDesignObject* item, VNetDriver* driver, bool evalWhenImplicit) {
  // The driver goes on the declaration and the trigger on the item. When the item's setValue()
  // finds a changed value it fires the trigger, and the declaration's eval() then collects the
  // value through the driver's apply().
  declaration->addDriverToNet(driver);
  VTrigger* trigger = nullptr;
  // With an implicit assignment the declaration is evaluated directly inside the item's update;
  // otherwise the trigger is made from the declaration's eval event.
  if (evalWhenImplicit && declaration->getImplicitAssignment())
    trigger = new VEvalTrigger(declaration);
  else if (makeEventTrigger)
    trigger = makeEventTrigger(declaration->getEvalEvent());
  if (trigger) item->addTrigger(trigger);
}

}  // namespace

// ---- Conversions and operators.

void VConversion::addTrigger(VTrigger* trigger) { inner->addTrigger(trigger); }
void VConversion::removeTrigger(VTrigger* trigger) { inner->removeTrigger(trigger); }
// A conversion keeps no triggers or drivers of its own. The offset passes through unchanged, so
// the inner expression is driven from the same source bits.
void VConversion::addDriver(VDesignObject* item, int offset) { inner->addDriver(item, offset); }

void VOperator::addTrigger(VTrigger* trigger) { addTriggerToAll(operands, trigger); }
void VOperator::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(operands, trigger); }

// The condition is held apart from the operand list. Without its own registration a change in the
// condition alone would not fire the trigger.
void VConditionalOp::addTrigger(VTrigger* trigger) {
  VOperator::addTrigger(trigger);
  if (condition) condition->addTrigger(trigger);
}

void VConditionalOp::removeTrigger(VTrigger* trigger) {
  VOperator::removeTrigger(trigger);
  if (condition) condition->removeTrigger(trigger);
}

// The shift amount is likewise outside the operand list and has to be watched separately.
void VShiftOp::addTrigger(VTrigger* trigger) {
  VOperator::addTrigger(trigger);
  if (shift) shift->addTrigger(trigger);
}

void VShiftOp::removeTrigger(VTrigger* trigger) {
  VOperator::removeTrigger(trigger);
  if (shift) shift->removeTrigger(trigger);
}

// The first operand takes the most significant bits.
void VConcatenation::addDriver(VDesignObject* item, int offset) {
  // Positions are counted down from the top. For {a, b} with widths 4 and 8 at offset 0, position
  // starts at 12; a takes its bits from offset 8 and b from offset 0.
  int position = offset + getWidth();
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    position -= e->getWidth();
    e->addDriver(item, position);
  }
}

// Only the first operand is driven, from the offset given; a missing operand registers nothing.
void VMultipleConcatenation::addDriver(VDesignObject* item, int offset) {
  if (VDesignObject* first = operand(0)) first->addDriver(item, offset);
}

// ---- Edge expressions.

// The operand's value when the wait starts is the one an edge is taken
// from: changes while nothing waited do not count. The inner trigger is kept
// for the next wait.
void VEdgeExpr::addTrigger(VTrigger* trigger) {
  // A new wait replaces the old target. Taking the inner trigger off first keeps it from sitting
  // on an operand twice, which would run eval() twice for one change.
  if (edgeTarget && edgeTrigger) removeTriggerFromAll(operands, edgeTrigger);
  edgeTarget = trigger;
  if (!edgeTrigger) edgeTrigger = new VEvalTrigger(this);
  if (VDesignObject* e = operand(0)) {
    e->interpretGetValue();
    const unsigned char* now = static_cast<const unsigned char*>(e->getAddress());
    unsigned char* held = static_cast<unsigned char*>(run().value);
    // Only the first byte is kept and compared. For an operand of type VALUE_BYTES that is bit 0,
    // so an edge on a vector is judged by its lowest bit.
    if (now && held) *held = *now;
  }
  addTriggerToAll(operands, edgeTrigger);
}

// The argument is not looked at: the expression has one target at a time, so removing ends
// whatever wait is in progress. An edge expression can therefore not serve two triggers at once.
void VEdgeExpr::removeTrigger(VTrigger* trigger) {
  if (edgeTarget && edgeTrigger) removeTriggerFromAll(operands, edgeTrigger);
  edgeTarget = nullptr;
}

void VEdgeExpr::eval() {
  VDesignObject* e = operand(0);
  if (!e) return;
  e->interpretGetValue();
  const unsigned char* now = static_cast<const unsigned char*>(e->getAddress());
  if (!now) return;
  unsigned char* held = static_cast<unsigned char*>(run().value);
  // Without a held byte each change is measured from X.
  const unsigned char before = held ? *held : static_cast<unsigned char>(LOGIC_X);
  const unsigned char d = *now;
  // The old and new values give a transition mask that must share a bit with firingMask(). The
  // byte is copied to d before fire(), so the value stored afterwards is the one the edge was
  // judged on, whatever the target sets off. The value is tracked even when there is no target.
  if (edgeTarget && (edgeTransition(before, d) & firingMask())) edgeTarget->fire();
  if (held) *held = d;
}

// ---- References, selects and calls.

void VReference::addTrigger(VTrigger* trigger) {
  if (!object) return;
  object->addTrigger(trigger);
  // setValue() compares old and new values only while the sensitive flag is set. A collapsed net
  // passes addTrigger() on to its simulated net, so the flag of the referenced object is set here
  // as well.
  object->setSensitive(1);
}

// The sensitive flag stays set, so the declaration goes on comparing values at each update even if
// its trigger list is now empty.
void VReference::removeTrigger(VTrigger* trigger) {
  if (object) object->removeTrigger(trigger);
}

void VReference::addDriver(VDesignObject* item, int offset) {
  if (!object) return;
  // A whole reference starts at bit 0 of the declaration and takes getWidth() bits from the item
  // at offset. It is the one kind of target here that lets an implicit assignment evaluate the
  // declaration directly.
  registerDriver(object, item, new VNetDriver(item, getWidth(), 0, offset), true);
}

void VBitSelect::addTrigger(VTrigger* trigger) {
  // The index is watched too, because a new index selects another bit even when the vector stays
  // the same. The target's trigger fires for a change in any bit, not just the selected one.
  if (index) index->addTrigger(trigger);
  target->addTrigger(trigger);
}

void VBitSelect::removeTrigger(VTrigger* trigger) {
  if (index) index->removeTrigger(trigger);
  target->removeTrigger(trigger);
}

void VBitSelect::addDriver(VDesignObject* item, int offset) {
  VDesignObject* declaration = target->getObject();
  if (!declaration) return;
  // One bit is driven, at the position bitOffset has when the driver is registered, so bitOffset
  // must be set by then.
  registerDriver(declaration, item, new VNetDriver(item, 1, bitOffset, offset), false);
}

void VMemorySelect::addTrigger(VTrigger* trigger) {
  if (index) index->addTrigger(trigger);
  target->addTrigger(trigger);
}

void VMemorySelect::removeTrigger(VTrigger* trigger) {
  if (index) index->removeTrigger(trigger);
  target->removeTrigger(trigger);
}

// The trigger goes to the whole target, so changes outside the selected range fire it as well; the
// range bounds are not watched.
void VPartSelect::addTrigger(VTrigger* trigger) { target->addTrigger(trigger); }
void VPartSelect::removeTrigger(VTrigger* trigger) { target->removeTrigger(trigger); }

void VPartSelect::addDriver(VDesignObject* item, int offset) {
  VDesignObject* declaration = target->getObject();
  if (!declaration || !range) return;
  // The lowest driven bit's distance from the declaration's right bound; a
  // one-bit select has no direction of its own, so the distance is taken
  // whichever way the declaration runs.
  const int r = range->getRight();
  VRange* declared = declaration->getRange();
  const int d = declared ? declared->getRight() : 0;
  // For a declaration [7:0] and a select [5:2], r is 2 and d is 0, giving 2. For [0:7] and [2:5],
  // r is 5 and d is 7, again giving 2. A declaration without a range counts as having right bound
  // 0.
  const int targetOffset = r < d ? d - r : r - d;
  registerDriver(declaration, item, new VNetDriver(item, getWidth(), targetOffset, offset), false);
}

void VSysFunctionCall::addTrigger(VTrigger* trigger) { addTriggerToAll(arguments, trigger); }
void VSysFunctionCall::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(arguments, trigger); }
// A call is watched through its arguments alone; variables that the function body reads by itself
// do not fire the trigger.
void VFunctionCall::addTrigger(VTrigger* trigger) { addTriggerToAll(arguments, trigger); }
void VFunctionCall::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(arguments, trigger); }

// ---- Statements: incapacitate.

namespace {

// Stopping is a walk down the statement tree. Containers pass the call on, and the statements that
// can be waiting undo their own wait, so calling it on an idle statement has to be harmless.
void incapacitateStatement(VDesignObject* s) {
  if (s) s->incapacitate();
}

void incapacitateList(VObjectList* list) {
  if (list) list->incapacitateAll();
}

}  // namespace

void VIfStatement::incapacitate() { incapacitateStatement(thenStmt); }

// The branch taken is not recorded, so both are told to stop; the idle one finds nothing waiting.
void VIfElseStatement::incapacitate() {
  incapacitateStatement(thenStmt);
  incapacitateStatement(elseStmt);
}

void VCaseClause::incapacitate() { incapacitateStatement(stmt); }

// The default statement may also be the statement of a default clause and is then reached twice;
// the first call has already cleared its waiting state.
void VCaseStatement::incapacitate() {
  incapacitateList(clauses);
  incapacitateStatement(defaultStmt);
}

void VForeverStatement::incapacitate() { incapacitateStatement(stmt); }

void VRepeatStatement::incapacitate() {
  incapacitateStatement(stmt);
  // The loop's own count is dropped along with the body's waits.
  remaining = 0;
}

void VWhileStatement::incapacitate() { incapacitateStatement(stmt); }

void VForStatement::incapacitate() {
  started = 0;
  incapacitateStatement(stmt);
}

void VDelayControlStatement::incapacitate() {
  if (!waiting) return;
  // The waiting thread is taken out of the event queue, otherwise it would still resume behind the
  // delay after the disable.
  if (pendingThread) pendingThread->unlink();
  pendingThread = nullptr;
  waiting = 0;
}

void VEventControlStatement::incapacitate() {
  // The trigger is only detached, and pendingTrigger keeps its value, so the waiting flag alone
  // tells whether it is attached.
  if (!waiting) return;
  if (eventExpr && pendingTrigger) eventExpr->removeTrigger(pendingTrigger);
  waiting = 0;
}

// Here the pointer itself marks the wait. The trigger must leave the condition's lists before it
// is deleted, or those lists would keep a dangling pointer.
void VWaitStatement::incapacitate() {
  if (!pendingTrigger) return;
  if (condition) condition->removeTrigger(pendingTrigger);
  delete pendingTrigger;
  pendingTrigger = nullptr;
}

void VSequentialBlock::incapacitate() { incapacitateList(stmts); }

// A disabled block lets the thread that entered it go on behind it; with
// nothing behind it, that thread ends.
void VNamedBlock::incapacitate() {
  if (active) {
    if (parallel) {
      for (int i = 0; branchThreads && stmts && i < stmts->count; ++i) {
        clearPendingThread(branchThreads[i]);
        endDisabledThread(branchThreads[i]);
      }
      running = 0;
    }
    // The inner statements are stopped before the entering thread is queued again. A delay inside
    // may hold that same thread as its pendingThread, and its unlink() would otherwise remove the
    // thread from its new place.
    incapacitateList(stmts);
    VStatement* after = getNextStmt();
    if (enteringThread) {
      if (after) {
        // The thread may still be queued, so it is unlinked before it is pointed at the following
        // statement and inserted.
        enteringThread->unlink();
        enteringThread->statement = after;
        insertEvent(enteringThread);
      } else {
        endDisabledThread(enteringThread);
      }
    }
    // Forgotten at once, so that disabling the block a second time cannot move the thread again.
    enteringThread = nullptr;
  }
  active = 0;
}

// The branch threads end, also the one the disable runs in.
void VParallelBlock::incapacitate() {
  if (running) {
    for (int i = 0; branchThreads && i < branchCount; ++i) {
      clearPendingThread(branchThreads[i]);
      endDisabledThread(branchThreads[i]);
    }
    // The thread objects stay in branchThreads for the next entry; only their activity ends.
    running = 0;
  }
  incapacitateList(stmts);
}

void VTaskEnableStatement::incapacitate() {
  // A task can be enabled from several places. This test keeps an idle enable from stopping a call
  // that another enable made.
  if (!active) return;
  if (task) task->incapacitate();
  active = 0;
}

void VAssignmentStatement::incapacitate() {
  VAssignRun* r = runIfMade();
  if (!r) return;
  clearPendingThread(r->pendingThread);
  r->remainingRepeat = 0;
  r->waiting = 0;
}

// ---- Module items: value updates and trigger lists.

namespace {

void copyBytes(void* to, const void* from, int n) {
  // Calling memcpy on overlapping memory is undefined, so equal pointers are passed over; a null
  // pointer or a size of 0 copies nothing.
  if (to && from && n > 0 && to != from) std::memcpy(to, from, static_cast<std::size_t>(n));
}

void printTraceLine(VModuleItem* item) {
  std::ostringstream text;
  text << std::setw(8) << simulationTime() << ':' << item->fileName() << ':' << item->line() << ' ';
  item->printOn(text);
  text << " <<<<< ";
  if (printValueRoutine)
    printValueRoutine(text, item->getCurrentAddress(), VALUE_FORMAT_HEX, item->getValueType(), item->getWidth(), 0,
                      item->buildScope());
  text << " sensitive=" << (item->getSensitive() ? 1 : 0) << "\n\n";
  std::cout << text.str();
  std::cout.flush();
}

}  // namespace

// This base version keeps no list: the trigger is not stored, only the flag is set. VTriggeredItem
// adds the list.
void VModuleItem::addTrigger(VTrigger* trigger) { run().sensitive = 1; }

void VModuleItem::setValue() {
  const int n = size;
  if (run().sensitive) {
    // Both copies come before the triggers, so that whatever they run already reads the new value.
    // With current 3 and next 5, previous becomes 3, current 5, and the triggers fire; a further
    // update to 5 makes both 5 and fires nothing.
    copyBytes(run().previousValue, run().currentValue, n);
    copyBytes(run().currentValue, run().nextValue, n);
    if (run().previousValue && run().currentValue && n > 0 &&
        std::memcmp(run().previousValue, run().currentValue, static_cast<std::size_t>(n)) != 0)
      execTriggerList();
  } else {
    // previousValue is not kept up here, which does no harm: the first sensitive update refreshes
    // it from currentValue before comparing.
    copyBytes(run().currentValue, run().nextValue, n);
  }
  // Printed for unchanged values too, and after the triggers ran, so lines of items evaluated by
  // those triggers can come before this one.
  if (valueTraceOn) printTraceLine(this);
}

// ---- Variables: force and release.

void VTriggeredItem::addTrigger(VTrigger* trigger) {
  run().sensitive = 1;
  run().triggers.addFront(trigger);
}

void VTriggeredItem::removeTrigger(VTrigger* trigger) { run().triggers.remove(trigger); }

void VTriggeredItem::execTriggerList() { fireTriggers(run().triggers); }

void VVariableDecl::force(VDesignObject* expr) {
  // A second force replaces the first; release() takes the old trigger off the old expression
  // before forcingExpr is overwritten.
  if (variableRun().forced) release();
  variableRun().forcingExpr = expr;
  // The event lives in the arena and release() deletes only the trigger. If the event is still
  // queued by then, a variable's eval() finds forced at 0 and returns.
  VEvalEvent* event = new (arenaAlloc(sizeof(VEvalEvent))) VEvalEvent(this);
  variableRun().forceTrigger = makeEventTrigger ? makeEventTrigger(event) : nullptr;
  if (variableRun().forceTrigger && expr) expr->addTrigger(variableRun().forceTrigger);
  variableRun().forced = 1;
}

void VVariableDecl::release() {
  if (!variableRun().forced) return;
  // The trigger is detached while forcingExpr is still known, and only then deleted. The value is
  // left as the force last set it.
  if (variableRun().forcingExpr && variableRun().forceTrigger) variableRun().forcingExpr->removeTrigger(variableRun().forceTrigger);
  variableRun().forcingExpr = nullptr;
  delete variableRun().forceTrigger;
  variableRun().forceTrigger = nullptr;
  variableRun().forced = 0;
}

void VVariableDecl::eval() {
  if (!variableRun().forced || !variableRun().forcingExpr) return;
  variableRun().forcingExpr->interpretGetValue();
  copyValueBytes(run().nextValue, size, variableRun().forcingExpr->getAddress(), variableRun().forcingExpr->getSize());
  setValue();
}

// ---- Parameters and defparams.

void VParameterBase::eval() {
  if (!valueExpr) return;
  valueExpr->interpretGetValue();
  // Written straight to the current value, without setValue(), so no triggers fire.
  copyValueBytes(run().currentValue, size, valueExpr->getAddress(), valueExpr->getSize());
}

void VDefparamItem::eval() {
  if (!valueExpr || !targetRef) return;
  valueExpr->interpretGetValue();
  copyValueBytes(targetRef->getAddress(), targetRef->getSize(), valueExpr->getAddress(), valueExpr->getSize());
  targetRef->interpretSetValue();
}

// ---- Nets.

void VNetDeclBase::setValue() {
  if (netRun().simulatedNet)
    netRun().simulatedNet->setValue();
  else
    VModuleItem::setValue();
}

void VNetDeclBase::eval() {
  if (netRun().simulatedNet) {
    // A collapsed net does nothing of its own; its drivers and triggers are with the net that
    // stands for it.
    netRun().simulatedNet->eval();
    return;
  }
  // While forced, the net takes the forcing expression's value and its drivers are not applied.
  if (netRun().forced) {
    VVariableDecl::eval();
    return;
  }
  // Starting from the default value clears what drivers contributed last time and leaves undriven
  // bits at the net type's own value.
  copyBytes(run().nextValue, run().defaultValue, size);
  netRun().drivers.walk([](VNetDriver* d) { d->apply(); });
  if (netRun().netRoutine) netRun().netRoutine(run().nextValue, run().currentValue, width);
  if (delay) {
    const int32_t d = delay->evalLong();
    // There is one pending update, so a newer evaluation replaces an older one. With a delay of 5,
    // changes at 10 and 12 give a single update at 17, and a shorter pulse disappears.
    netRun().setValueEvent.unlink();
    addDelayedEvent(&netRun().setValueEvent, d);
  } else {
    setValue();
  }
}

void VNetDeclBase::addTrigger(VTrigger* trigger) {
  if (netRun().simulatedNet)
    netRun().simulatedNet->addTrigger(trigger);
  else
    VVariableDecl::addTrigger(trigger);
}

void VNetDeclBase::removeTrigger(VTrigger* trigger) {
  if (netRun().simulatedNet)
    netRun().simulatedNet->removeTrigger(trigger);
  else
    VVariableDecl::removeTrigger(trigger);
}

// Two nets share storage only when their values have the same shape; a
// collapse that would close a ring of simulated nets is refused too.
void VNetDeclBase::collapse(VDesignObject* target) {
  if (!target || target == this) return;
  // Follows the chain of simulated nets from the target. If a already stands on b, then
  // b.collapse(a) goes from a to b, meets this net and gives up; without this the forwarding
  // methods would call each other without end.
  for (VNetDeclBase* n = objectCast<VNetDeclBase>(target); n; n = objectCast<VNetDeclBase>(n->getSimulatedNet()))
    if (n == this) return;
  if (target->getSize() != size || target->getValueType() != valueType) return;
  netRun().simulatedNet = target;
  // From here on this net's addresses are the target's buffers. An address taken before the
  // collapse would point to storage that is no longer updated.
  run().previousValue = target->getPreviousAddress();
  run().currentValue = target->getCurrentAddress();
  run().nextValue = target->getNextAddress();
  // Hands over what was registered so far; later triggers and drivers are forwarded by
  // addTrigger() and addDriverToNet().
  run().triggers.walk([target](VTrigger* t) { target->addTrigger(t); });
  netRun().drivers.walk([target](VNetDriver* d) { target->addDriverToNet(d); });
}

void VNetDeclBase::addDriverToNet(VNetDriver* driver) {
  if (netRun().simulatedNet)
    netRun().simulatedNet->addDriverToNet(driver);
  else
    netRun().drivers.addFront(driver);
}

// ---- Ports.

void VModulePortBase::eval() {
  // Direction 1 carries the outer value inward and 2 the inner value outward. Other directions
  // have no source and nothing to evaluate.
  VDesignObject* from = direction == 1 ? highConn : direction == 2 ? lowConn : nullptr;
  if (!from) return;
  from->interpretGetValue();
  copyValueBytes(run().nextValue, size, from->getAddress(), from->getSize());
  const int64_t now = simulationTime();
  // A specify path sets earliestChange to hold the port back. If a path with delay 5 fired at time
  // 10, an evaluation at 10 is put off by 5, while one at 15 or later updates at once.
  if (portRun().earliestChange > now) {
    portRun().setValueEvent.unlink();
    addDelayedEvent(&portRun().setValueEvent, portRun().earliestChange - now);
  } else {
    setValue();
  }
}

// ---- Continuous assignments.

void VContinuousAssign::eval() {
  if (!rhs) return;
  rhs->interpretGetValue();
  // The right side is read now and only the update is delayed; as for nets, a newer evaluation
  // replaces the pending one.
  copyValueBytes(run().nextValue, size, rhs->getAddress(), rhs->getSize());
  if (delay) {
    const int32_t d = delay->evalLong();
    assignRun().setValueEvent.unlink();
    addDelayedEvent(&assignRun().setValueEvent, d);
  } else {
    setValue();
  }
}

// ---- Gates.

namespace {

// A delay value, read after the link pass made it real.
double realValueOf(VDesignObject* e) {
  if (!e) return 0.0;
  e->interpretGetValue();
  const void* p = e->getAddress();
  if (!p) return 0.0;
  switch (e->getType()) {
    case VALUE_REAL:
      return *static_cast<const double*>(p);
    case VALUE_WORD:
      return static_cast<double>(*static_cast<const uint32_t*>(p));
    default:
      return 0.0;
  }
}

// An expression's value as a 32-bit integer; unknown bits read as 0.
int32_t integerValueOf(VDesignObject* e) {
  if (!e) return 0;
  e->interpretGetValue();
  const void* p = e->getAddress();
  if (!p) return 0;
  switch (e->getType()) {
    case VALUE_WORD:
      return *static_cast<const int32_t*>(p);
    case VALUE_REAL: {
      const int64_t v = truncateRealToInteger(*static_cast<const double*>(p));
      // Values beyond the 32-bit range are clamped, so 3e9 gives INT32_MAX.
      return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    }
    case VALUE_BIT:
      return *static_cast<const unsigned char*>(p) == LOGIC_1 ? 1 : 0;
    case VALUE_PACKED: {
      const uint32_t* pair = static_cast<const uint32_t*>(p);
      // A nonzero second word makes the whole result 0.
      return pair[1] ? 0 : static_cast<int32_t>(pair[0]);
    }
    case VALUE_BYTES: {
      const unsigned char* bits = static_cast<const unsigned char*>(p);
      // Byte i holds bit i, so the bytes 1, 0, 1 give 5. Bits from 32 up are ignored, and a byte
      // above LOGIC_1 among those read makes the result 0.
      const int n = std::min(e->getWidth(), 32);
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) {
        if (bits[i] > LOGIC_1) return 0;
        v |= static_cast<uint32_t>(bits[i]) << i;
      }
      return static_cast<int32_t>(v);
    }
    default:
      return 0;
  }
}

}  // namespace

void VGateInstance::eval() {
  if (!terminals || terminals->count == 0) return;
  int operands;
  if (gateType == GATE_BUF || gateType == GATE_NOT) {
    // A buf or not has its input last and outputs before it; the other gates have the output first
    // and inputs behind it, so and(o, a, b) passes 2 operands. Inputs are evaluated first because
    // the routine reads operandValues, not the terminals.
    if (VDesignObject* input = terminals->items[terminals->count - 1]) input->interpretGetValue();
    operands = 1;
  } else {
    for (int i = 1; i < terminals->count; ++i)
      if (VDesignObject* input = terminals->items[i]) input->interpretGetValue();
    operands = terminals->count - 1;
  }
  routine(run().nextValue, operandValues, operands);
  if (!delayValues || delayValues->count == 0) {
    setValue();
    return;
  }
  double d = realValueOf(delayValues->items[0]);
  const unsigned char output =
      run().nextValue ? *static_cast<const unsigned char*>(run().nextValue) : static_cast<unsigned char>(LOGIC_X);
  // The values are rise, fall and turn-off. With #(3, 5) a 1 takes 3, a 0 takes 5, and X or Z the
  // smaller, 3. With #(3, 5, 7) a Z takes 7. A single value serves for every output.
  if (delayValues->count >= 2 && output != LOGIC_1) {
    if (delayValues->count >= 3 && output == LOGIC_Z) {
      d = realValueOf(delayValues->items[2]);
    } else {
      const double fall = realValueOf(delayValues->items[1]);
      d = output == LOGIC_0 ? fall : std::min(d, fall);
    }
  }
  const int unit = buildScope() ? buildScope()->getTimeUnit() : -1;
  if (setValueEvent) setValueEvent->unlink();
  addDelayedEvent(setValueEvent, scaleDelay(d, designFinestPrecision(), unit));
}

// ---- Specify paths and timing checks.

void VSpecifyPath::eval() {
  // Only the first delay counts. Without one, until is the current time, which does not hold a
  // port back.
  const int32_t d = delays && delays->count > 0 ? integerValueOf(delays->items[0]) : 0;
  const int64_t until = simulationTime() + d;
  for (int i = 0; outs && i < outs->count; ++i) {
    VDesignObject* out = outs->items[i];
    if (!out || out->kind() != KIND_IDENTIFIER) continue;
    VDesignObject* declaration = out->getObject();
    // Only nets and regs keep the ports they appear in.
    if (!objectCast<VNetDeclBase>(declaration) && !objectCast<VRegDeclBase>(declaration)) continue;
    VObjectList* ports = declaration->getPorts();
    for (int j = 0; ports && j < ports->count; ++j)
      if (VDesignObject* port = ports->items[j]) port->setEarliestChangeTime(until);
  }
}

void VTimingCheck::referenceChanged() {
  if (checkType >= TC_SETUP && checkType <= TC_UNSET) lastReferenceTime = simulationTime();
}

void VTimingCheck::dataChanged() {
  if (checkType >= TC_SETUP && checkType <= TC_UNSET) lastDataTime = simulationTime();
}

// ---- Tasks.

void VTaskDecl::call(VThreadEvent* caller) {
  // A task has a single thread event, so it has one activation at a time. A call during another
  // takes the thread over: the queued run is unlinked and the new caller becomes the continuation.
  if (threadEvent.continuation) {
    std::cout << "Task " << (name ? name : "") << " already active\n";
    std::cout.flush();
    threadEvent.unlink();
  }
  if (!stmt) {
    // A task without a body returns at once.
    threadEvent.continuation = nullptr;
    if (caller && caller->statement) insertEvent(caller);
    return;
  }
  // The body runs on the task's own thread while the caller is parked as its continuation.
  threadEvent.statement = stmt;
  threadEvent.continuation = caller;
  insertEvent(&threadEvent);
}

// The task's own thread ends, even when the disable runs in it.
void VTaskDecl::incapacitate() {
  takePendingEvent(&threadEvent);
  clearPendingThread(&threadEvent);
  incapacitateStatement(stmt);
  endDisabledThread(&threadEvent);
}

// ---- Primitives.

void VUdpDefinition::eval() {
  // The table routine starts from the present output, so an entry that leaves workingOutput alone
  // keeps the old value.
  if (outputCurrent) workingOutput = *outputCurrent;
  if (udpTableEvaluation) udpTableEvaluation(this, previousInputs, inputValues, &workingOutput);
  // Saved after the table routine ran, since it needs the old and new inputs side by side to
  // recognise an edge.
  for (int i = 0; previousInputs && inputValues && i < inputCount; ++i)
    if (inputValues[i]) previousInputs[i] = *inputValues[i];
  // The new output is what the output's update takes.
  if (outputNext) *outputNext = workingOutput;
  VDesignObject* out = outputDeclaration;
  if (!out) return;
  if (out->kind() == KIND_NET) {
    if (VDelay* delay = out->getDelay()) {
      const int32_t d = delay->evalLong();
      // A delay of 0 or less falls through to the immediate update below.
      if (d > 0) {
        VEvent* update = out->getSetValueEvent();
        if (update) update->unlink();
        addDelayedEvent(update, d);
        return;
      }
    }
  }
  out->setValue();
}
