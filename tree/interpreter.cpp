// Simulation-time operations of the tree: triggers attached to what an
// expression reads, drivers registered for what it writes, edge detection.
//   triggers
//   conversions and operators
//   edge expressions
//   references, selects and calls

#include "tree/connections.h"
#include "tree/expressions.h"
#include "tree/references.h"
#include "tree/trigger.h"

// ---- Triggers.

void VEvalTrigger::fire() { object->eval(); }

VTrigger* (*makeEventTrigger)(VEvent* event) = nullptr;

namespace {

void addTriggerToAll(VObjectList* list, VTrigger* trigger) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (VDesignObject* e = list->items[i]) e->addTrigger(trigger);
}

void removeTriggerFromAll(VObjectList* list, VTrigger* trigger) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (VDesignObject* e = list->items[i]) e->removeTrigger(trigger);
}

// Registers a driver on a declaration and lets the driving item wake the
// declaration when it changes.
void registerDriver(VDesignObject* declaration, VDesignObject* item, VNetDriver* driver, bool evalWhenImplicit) {
  declaration->addDriverToNet(driver);
  VTrigger* trigger = nullptr;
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
void VConversion::addDriver(VDesignObject* item, int offset) { inner->addDriver(item, offset); }

void VOperator::addTrigger(VTrigger* trigger) { addTriggerToAll(operands, trigger); }
void VOperator::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(operands, trigger); }

void VConditionalOp::addTrigger(VTrigger* trigger) {
  VOperator::addTrigger(trigger);
  if (condition) condition->addTrigger(trigger);
}

void VConditionalOp::removeTrigger(VTrigger* trigger) {
  VOperator::removeTrigger(trigger);
  if (condition) condition->removeTrigger(trigger);
}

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
  int position = offset + getWidth();
  for (int i = 0; i < operandCount(); ++i) {
    VDesignObject* e = operands->items[i];
    if (!e) continue;
    position -= e->getWidth();
    e->addDriver(item, position);
  }
}

void VMultipleConcatenation::addDriver(VDesignObject* item, int offset) {
  if (VDesignObject* first = operand(0)) first->addDriver(item, offset);
}

// ---- Edge expressions.

void VEdgeExpr::addTrigger(VTrigger* trigger) {
  edgeTarget = trigger;
  edgeTrigger = new VEvalTrigger(this);
  addTriggerToAll(operands, edgeTrigger);
}

void VEdgeExpr::removeTrigger(VTrigger* trigger) {
  edgeTarget = nullptr;
  if (edgeTrigger) {
    removeTriggerFromAll(operands, edgeTrigger);
    delete edgeTrigger;
  }
  edgeTrigger = nullptr;
}

void VEdgeExpr::eval() {
  VDesignObject* e = operand(0);
  if (!e) return;
  e->interpretGetValue();
  const unsigned char* now = static_cast<const unsigned char*>(e->getAddress());
  if (!now) return;
  unsigned char* held = static_cast<unsigned char*>(value);
  const unsigned char before = held ? *held : static_cast<unsigned char>(LOGIC_X);
  const unsigned char d = *now;
  if (edgeTarget && (edgeTransition(before, d) & firingMask())) edgeTarget->fire();
  if (held) *held = d;
}

// ---- References, selects and calls.

void VReference::addTrigger(VTrigger* trigger) {
  if (!object) return;
  object->addTrigger(trigger);
  object->setSensitive(1);
}

void VReference::removeTrigger(VTrigger* trigger) {
  if (object) object->removeTrigger(trigger);
}

void VReference::addDriver(VDesignObject* item, int offset) {
  if (!object) return;
  registerDriver(object, item, new VNetDriver(item, getWidth(), 0, offset), true);
}

void VBitSelect::addTrigger(VTrigger* trigger) {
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
  const int targetOffset = r < d ? d - r : r - d;
  registerDriver(declaration, item, new VNetDriver(item, getWidth(), targetOffset, offset), false);
}

void VSysFunctionCall::addTrigger(VTrigger* trigger) { addTriggerToAll(arguments, trigger); }
void VSysFunctionCall::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(arguments, trigger); }
void VFunctionCall::addTrigger(VTrigger* trigger) { addTriggerToAll(arguments, trigger); }
void VFunctionCall::removeTrigger(VTrigger* trigger) { removeTriggerFromAll(arguments, trigger); }
