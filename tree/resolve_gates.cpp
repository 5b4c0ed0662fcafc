// The resolution pass over the structural items whose rules are tables of
// counts and directions: gate instances, primitives, timing checks and
// specify paths, bound and typed here; their count and direction rules are
// checked in the units of tree/checks.h.
//   gate instances
//   primitives
//   timing checks
//   specify paths

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/checks.h"
#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve_support.h"

// ---- Gate instances.

void VGateInstance::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VModuleItem::resolve(scopeArg);
  if (delay) delay->resolve(scopeArg);
  if (driveStrength) driveStrength->resolve(scopeArg);
  if (delayValues) {
    delayValues->resolveAll(scopeArg);
    delayValues->checkAllRValues();
  }
  checkGateDelayValues(this);
  // The first terminal is the output the gate drives; the others are read.
  bool output = true;
  for (int i = 0; terminals && i < terminals->count; ++i) {
    VDesignObject* t = terminals->items[i];
    if (!t) {
      report(ERR_NULL_EXP, nullptr);
      continue;
    }
    t->resolve(scopeArg);
    if (output)
      t->checkContinuousLValue(scopeArg);
    else
      t->checkRValue();
    output = false;
  }
  checkGateTerminals(this, scopeArg);
  setValueType(VALUE_BIT);
  setWidthClamped(1);
  setSizeClamped(valueStorageSize(VALUE_BIT, 1));
}

// ---- Primitives: the design-unit step, then the ports numbered in order.

void VUdpDefinition::resolve(VDesignObject* scopeArg) {
  if (isResolved()) return;
  VDesignUnit::resolve(scopeArg);
  int position = 0;
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (d && d->kind() == KIND_PORT) d->setPosition(position++);
  }
  checkPrimitive(this);
}

// ---- Timing checks.

void VTimingCheck::resolve(VDesignObject* scopeArg) { resolveTimingCheckArguments(this, scopeArg); }

// ---- Specify paths.

namespace {

// The declaration a path output names stays apart from what it connects to.
void keepApart(VDesignObject* output) {
  VDesignObject* e = output;
  if (objectCast<VBitSelect>(e) || objectCast<VPartSelect>(e)) e = e->getReference();
  VDesignObject* d = declarationOf(e);
  if (objectCast<VRegDeclBase>(d) || objectCast<VNetDeclBase>(d) || objectCast<VModulePortBase>(d))
    d->setCollapsable(0);
}

}  // namespace

void VSpecifyPath::resolve(VDesignObject* scopeArg) {
  if (condition) {
    condition->resolve(scopeArg);
    condition->checkRValue();
  }
  if (ins) ins->resolveAll(scopeArg);
  for (int i = 0; outs && i < outs->count; ++i) {
    VDesignObject* e = outs->items[i];
    if (!e) continue;
    e->resolve(scopeArg);
    e->checkContinuousLValue(scopeArg);
    keepApart(e);
  }
  if (delays) {
    delays->resolveAll(scopeArg);
    delays->checkAllRValues();
  }
  if (dataIn) {
    dataIn->resolve(scopeArg);
    dataIn->checkRValue();
  }
}
