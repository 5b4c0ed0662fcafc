// The link pass over items, statements and design units: value buffers for
// every declaration, statements chained into the threads the interpreter
// follows, drivers and triggers registered, and the simulation's events
// queued. Expressions are linked in link_expr.cpp.
//   helpers
//   declarations
//   processes, continuous assignments and ports
//   instances and port connections
//   gates and primitives
//   timing checks and specify paths
//   tasks and functions
//   ranges and delays
//   statements
//   design units

#include <iostream>
#include <new>

#include "driver/message_ids.h"
#include "driver/options.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_units.h"
#include "tree/events.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/resolve_support.h"
#include "tree/statements.h"
#include "tree/trigger.h"

// ---- Helpers.

namespace {

// The engine's events and triggers live, like the design, until the end.
template <class T, class... Args>
T* inArena(Args... args) {
  return new (arenaAlloc(sizeof(T))) T(args...);
}

void linkIfThere(VDesignObject* object, VDesignObject* scope) {
  if (object) object->link(scope);
}

void linkExprIfThere(VDesignObject* e, VDesignObject* scope, int contextWidth) {
  if (e) e->linkExpr(scope, contextWidth);
}

// The previous, current and next value of an item.
void allocateItemBuffers(VModuleItem* item) {
  // Type, width and size must be final by now, because they set the size of the buffers. Linking
  // an item again would give it new buffers and leave earlier addresses behind.
  const int type = item->getValueType();
  item->setPreviousAddress(allocValueStorage(type, item->getWidth(), item->getSize(), 1));
  item->setCurrentAddress(allocValueStorage(type, item->getWidth(), item->getSize(), 1));
  item->setNextAddress(allocValueStorage(type, item->getWidth(), item->getSize(), 1));
}

VTrigger* eventTriggerFor(VEvent* event) { return makeEventTrigger ? makeEventTrigger(event) : nullptr; }

// Accepts the null that eventTriggerFor() returns when no hook is set, so callers can nest the two
// without a test.
void addTriggerTo(VDesignObject* e, VTrigger* trigger) {
  if (e && trigger) e->addTrigger(trigger);
}

// The first 32-bit word of an argument read as a two-state word; the
// argument is replaced by that conversion.
int32_t readWordArgument(VObjectList* list, int i) {
  VDesignObject* e = list ? list->at(i) : nullptr;
  if (!e) return 0;
  // The argument must have been linked already. A missing argument, or one without a value buffer,
  // reads as 0.
  VDesignObject* word = convertExpr(e, VALUE_WORD, 32);
  list->set(i, word);
  word->compile();
  word->interpretGetValue();
  const uint32_t* value = static_cast<const uint32_t*>(word->getAddress());
  return value ? static_cast<int32_t>(*value) : 0;
}

// Statements of a list chained in order, the last one to the given
// successor when there is one.
void chainList(VObjectList* list, VStatement* last) {
  VStatement* previous = nullptr;
  for (int i = 0; list && i < list->count; ++i) {
    VStatement* s = objectCast<VStatement>(list->items[i]);
    // Entries that are not statements are bridged: for a, null, b the chain is a, b, then the
    // successor given. Without one, the last statement is left open.
    if (!s) continue;
    if (previous) previous->setNextStmt(s);
    previous = s;
  }
  if (previous && last) previous->setNextStmt(last);
}

// A net declaration both sides of a port connect to, when it is a plain
// reference to one.
VNetDeclBase* connectedNet(VDesignObject* e) { return objectCast<VNetDeclBase>(declarationOf(e)); }

}  // namespace

// ---- Declarations.

void VModuleItem::link(VDesignObject* scopeArg) {
  setParent(scopeArg);
  allocateItemBuffers(this);
}

void VArrayDecl::link(VDesignObject* scopeArg) {
  VModuleItem::link(scopeArg);
  // The three buffers from the base link hold one word each; the words of the array are a separate
  // block. Without an array range that block is asked for with 0 words.
  const int words = arrayRange ? arrayRange->getWidth() : 0;
  run().memoryValue = allocValueStorage(valueType, width, size, words);
}

void VParameterBase::link(VDesignObject* scopeArg) {
  // Comes first because eval() below writes into the current value buffer made here.
  VModuleItem::link(scopeArg);
  if (!valueExpr) return;
  // Converted to the parameter's own type and width, so that the bytes eval() copies have the
  // parameter's layout.
  valueExpr = convertExpr(valueExpr, static_cast<VValueType>(valueType), width);
  valueExpr->linkExpr(scopeArg, 0);
  // The value is read through its buffers, which the compile step makes.
  valueExpr->compile();
  eval();
}

void VDefparamItem::link(VDesignObject* scopeArg) {
  VModuleItem::link(scopeArg);
  if (!targetRef || !valueExpr) return;
  targetRef->linkExpr(scopeArg, 0);
  valueExpr->linkExpr(scopeArg, 0);
  targetRef->compile();
  // The converted value is a local one, and valueExpr keeps the expression as written. The target
  // is compiled before this because the value is placed in its buffer, from where
  // interpretSetValue() stores it.
  VDesignObject* value = convertExpr(valueExpr, targetRef->getType(), targetRef->getWidth());
  value->compile();
  value->interpretGetValue();
  copyValueBytes(targetRef->getAddress(), heldValueBytes(targetRef), value->getAddress(), heldValueBytes(value));
  targetRef->interpretSetValue();
}

void VNetDeclBase::link(VDesignObject* scopeArg) {
  VModuleItem::link(scopeArg);
  linkIfThere(delay, scopeArg);
  // Queued for each net, so that even one without drivers is evaluated once and takes its default
  // value.
  addEvent(&netRun().evalEvent);
  run().defaultValue = allocValueStorage(valueType, width, size, 1);
  // The value eval() starts from before it applies the drivers.
  fillConstantValue(run().defaultValue, netType, valueType, width);
  // A copied unit's net names the copy's ports.
  VDesignUnit* unit = objectCast<VDesignUnit>(scopeArg);
  if (!ports || !unit) return;
  // A new list is built instead of replacing entries, so a list that other copies of the unit may
  // share stays as it is. Ports are matched by position, which is the same in each copy.
  VObjectList* own = new VObjectList(0);
  for (int i = 0; i < ports->count; ++i)
    if (VDesignObject* p = ports->items[i]) own->append(unit->getPort(p->getPosition()));
  ports = own;
}

// ---- Processes, continuous assignments and ports.

void VProcess::link(VDesignObject* scopeArg) {
  VModuleItem::link(scopeArg);
  // A process without a body gets no thread.
  if (!stmt) return;
  stmt->link(scopeArg);
  // Each process starts on a thread of its own, queued here with the first statement to run.
  VThreadEvent* thread = inArena<VThreadEvent>();
  thread->statement = stmt;
  addEvent(thread);
}

void VAlwaysBlock::link(VDesignObject* scopeArg) {
  VProcess::link(scopeArg);
  // The body is its own successor, which makes the block repeat without a loop statement.
  if (stmt) stmt->setNextStmt(stmt);
}

void VContinuousAssign::link(VDesignObject* scopeArg) {
  linkIfThere(delay, scopeArg);
  if (lhs && rhs) {
    lhs->linkExpr(scopeArg, 0);
    // The left side's width is the context for the right side, so no carry is lost: 9 + 9 from
    // 4-bit operands gives 18 in an 8-bit target instead of 2.
    rhs->linkExpr(scopeArg, lhs->getWidth());
    rhs = convertExpr(rhs, lhs->getType(), width);
    // Added after the conversion, which passes it on to the operands inside; a change in one of
    // them then evaluates the assignment.
    rhs->addTrigger(&assignRun().evalTrigger);
    lhs->addDriver(this, 0);
  }
  // Gives the target its first value even if no operand ever changes, as with a constant right
  // side.
  addEvent(&assignRun().evalEvent);
  allocateItemBuffers(this);
}

void VModulePortBase::link(VDesignObject* scopeArg) {
  if (!lowConn) return;
  // Kept from before the conversion below, because connectedNet() needs the plain reference and a
  // conversion may wrap it.
  VDesignObject* outer = highConn;
  // Only the inner side is linked here. The outer expression belongs to the instantiating scope
  // and was linked by linkConnection().
  lowConn->linkExpr(scopeArg, 0);
  if (highConn) highConn = convertExpr(highConn, static_cast<VValueType>(valueType), width);
  VNetDeclBase* innerNet = connectedNet(lowConn);
  VNetDeclBase* outerNet = connectedNet(outer);
  // Two nets without delays on the two sides of a port are one net.
  const bool collapsible = innerNet && outerNet && !innerNet->getDelay() && !outerNet->getDelay() && collapsable;
  if (direction == 3) {
    // A driver carries values one way only, so an inout port has sharing as its single means of
    // connection.
    if (innerNet && outerNet) innerNet->collapse(outerNet);
  } else if ((direction == 1 || direction == 2) && outer) {
    if (collapsible) {
      // The inner net takes over the outer net's storage, and no event is needed to carry values
      // across.
      innerNet->collapse(outerNet);
    } else {
      // Matches eval(): for direction 2 the inner side is watched and the outer one driven, for
      // direction 1 the reverse.
      VDesignObject* driven = direction == 2 ? highConn : lowConn;
      VDesignObject* watched = direction == 2 ? lowConn : highConn;
      driven->addDriver(this, 0);
      portRun().evalEvent = inArena<VEvalEvent>(this);
      addTriggerTo(watched, eventTriggerFor(portRun().evalEvent));
      // Queued once so that the first value crosses the port without waiting for a change.
      addEvent(portRun().evalEvent);
    }
  }
  allocateItemBuffers(this);
}

// ---- Instances and port connections.

void VPortConnection::linkConnection(int position, VDesignObject* scopeArg, VDesignObject* view) {
  // A connection written with a name is looked up by that name, others by their place in the list.
  // Without a view the expression is still linked.
  VDesignObject* p = view ? (portName ? view->getPort(portName) : view->getPort(position)) : nullptr;
  if (p) {
    p->setHighConn(expr);
    port = p;
  }
  linkExprIfThere(expr, scopeArg, 0);
}

namespace {

// The parameter values of an instance written, in order, into the current
// values of the module's parameters.
void overrideParameters(VObjectList* values, VDesignObject* module) {
  int next = 0;
  VObjectListIterator walk(module->getObjects());
  while (walk.more() && next < values->count) {
    VDesignObject* p = walk.next();
    if (!p || p->kind() != KIND_PARAMETER) continue;
    // The slot is used up before the null test, so an omitted value leaves its parameter at the
    // default and does not shift the rest. With parameters W and D, the list (8, 16) sets W to 8
    // and D to 16, and other objects in between are not counted.
    VDesignObject* value = values->items[next++];
    if (!value) continue;
    VDesignObject* converted = convertExpr(value, p->getValueType(), p->getWidth());
    converted->compile();
    converted->interpretGetValue();
    copyValueBytes(p->getCurrentAddress(), valueBufferBytes(p->getValueType(), p->getWidth()), converted->getAddress(),
                   heldValueBytes(converted));
  }
}

// A primitive instance's value list is its delay, given to every output net
// of the primitive.
void delayPrimitiveOutputs(VObjectList* values, VDesignObject* udp, VDesignObject* scope) {
  VObjectListIterator walk(udp->getObjects());
  while (walk.more()) {
    VNetDeclBase* net = objectCast<VNetDeclBase>(walk.next());
    if (!net || net->getDirection() != 2) continue;
    // The list is copied for each net because linking a delay converts the list's entries in
    // place. The caller makes sure that there is at least one value.
    VDelay* d = values->count == 1 ? static_cast<VDelay*>(new VConstantDelay(values->items[0]))
                                   : static_cast<VDelay*>(new VMinTypMaxDelay(VObjectList::copyOf(values)));
    d->resolve(scope);
    net->setDelay(d);
  }
}

}  // namespace

void VModuleInstance::link(VDesignObject* scopeArg) {
  if (parameters) {
    parameters->linkExprAll(scopeArg, 0);
    parameters->compileAll();
    // Must come before the view is linked: a net's link also links its delay, and a port's link
    // does not collapse an output net that has one.
    if (view && view->kind() == KIND_UDP && parameters->count) delayPrimitiveOutputs(parameters, view, scopeArg);
  }
  // The connections come before view->link(), since each port decides from its highConn whether to
  // collapse or to register a driver. With that still unset, the port would stay cut off from the
  // outside.
  for (int j = 0; connections && j < connections->count; ++j)
    if (VDesignObject* c = connections->items[j]) c->linkConnection(j, scopeArg, view);
  if (!view) return;
  view->link(scopeArg);
  view->setInstanceName(instanceName);
  // After the module's own link, which gives its parameters their default
  // values.
  if (parameters && view->kind() == KIND_MODULE) overrideParameters(parameters, view);
}

// ---- Gates and primitives.

void VGateInstance::link(VDesignObject* scopeArg) {
  VModuleItem::link(scopeArg);
  linkIfThere(delay, scopeArg);
  if (terminals) terminals->linkExprAll(scopeArg, 0);
  evalEvent = inArena<VEvalEvent>(this);
  setValueEvent = inArena<VSetValueEvent>(this);
  eventTrigger = eventTriggerFor(evalEvent);
  // Evaluates the gate once at the start, which is also what gives a gate without inputs its
  // value.
  addEvent(evalEvent);
  if (delayValues) {
    delayValues->linkExprAll(scopeArg, 0);
    // The delays become reals because eval() compares and scales them as doubles.
    delayValues->convertAll(VALUE_REAL, 1);
  }
  const int n = terminals ? terminals->count : 0;
  auto terminal = [this](int i) { return terminals->items[i]; };
  switch (gateType) {
    case GATE_BUF:
    case GATE_NOT:
      for (int i = 0; i < n; ++i) {
        if (!terminal(i)) continue;
        // All but the last terminal are outputs here, the same split that eval() uses.
        if (i < n - 1)
          terminal(i)->addDriver(this, 0);
        else
          addTriggerTo(terminal(i), eventTrigger);
      }
      break;
    case GATE_PULLDOWN:
    case GATE_PULLUP:
      // A pull gate has no inputs, so nothing is watched.
      if (n > 0 && terminal(0)) terminal(0)->addDriver(this, 0);
      break;
    case GATE_TRAN:
    case GATE_RTRAN:
      for (int i = 1; i < n; ++i) addTriggerTo(terminal(i), eventTrigger);
      break;
    case GATE_TRANIF0:
    case GATE_RTRANIF0:
    case GATE_TRANIF1:
    case GATE_RTRANIF1:
      break;
    default:
      // The test relies on the order of the gate codes: those up to GATE_RTRANIF1 that have no
      // case above are gates with the output first and inputs behind it.
      if (gateType > GATE_RTRANIF1) {
        report(ERR_UNSPPRTD_GATE_TYPE, nullptr);
        break;
      }
      for (int i = 0; i < n; ++i) {
        if (!terminal(i)) continue;
        if (i == 0)
          terminal(i)->addDriver(this, 0);
        else
          addTriggerTo(terminal(i), eventTrigger);
      }
      break;
  }
}

namespace {

VDesignObject* portDeclaration(VDesignObject* port) {
  VDesignObject* d = port ? declarationOf(port->getLowConn()) : nullptr;
  VNetDeclBase* net = objectCast<VNetDeclBase>(d);
  // Follows a collapsed net to the one whose buffers are in use. The loop ends because collapse()
  // refuses rings.
  while (net && net->getSimulatedNet()) {
    d = net->getSimulatedNet();
    net = objectCast<VNetDeclBase>(d);
  }
  return d;
}

}  // namespace

void VUdpDefinition::link(VDesignObject* scopeArg) {
  // Has to run first: it gives the ports and nets their buffers and collapses them. The addresses
  // stored below would otherwise not be the ones the simulation updates.
  VDesignUnit::link(scopeArg);
  // Port 0 is the output, so three ports mean two inputs, and input i is port i + 1.
  inputCount = getNPorts() - 1;
  if (inputCount > 0) {
    inputValues =
        static_cast<unsigned char**>(arenaAlloc(sizeof(unsigned char*) * static_cast<std::size_t>(inputCount)));
    previousInputs = static_cast<unsigned char*>(arenaAlloc(static_cast<std::size_t>(inputCount)));
    for (int i = 0; i < inputCount; ++i) {
      VDesignObject* d = portDeclaration(getPort(i + 1));
      // The first evaluation thus sees each input as coming from X.
      previousInputs[i] = LOGIC_X;
      inputValues[i] = d ? static_cast<unsigned char*>(d->getCurrentAddress()) : nullptr;
      // Each input gets its own trigger, but they share one event, evalEvent.
      addTriggerTo(d, eventTriggerFor(&evalEvent));
    }
  } else {
    inputCount = 0;
  }
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (argumentDirection(d) != 2) continue;
    VNetDeclBase* net = objectCast<VNetDeclBase>(d);
    // As for the inputs, the output is resolved to the net that is really simulated, so eval()
    // writes the buffer and reads the delay of that net. The first output found ends the search.
    while (net && net->getSimulatedNet()) {
      d = net->getSimulatedNet();
      net = objectCast<VNetDeclBase>(d);
    }
    outputDeclaration = d;
    outputPrevious = static_cast<unsigned char*>(d->getPreviousAddress());
    outputCurrent = static_cast<unsigned char*>(d->getCurrentAddress());
    outputNext = static_cast<unsigned char*>(d->getNextAddress());
    break;
  }
}

// ---- Timing checks and specify paths.

namespace {

// The opposite edge of a posedge or negedge event: by its operator code when
// it carries one, else by its transitions, which is how the front end builds
// every edge. False for anything else.
bool invertEdge(VDesignObject* e) {
  // The edge is changed in place, so the caller passes a copy; the original has to go on reporting
  // the reference edge.
  VEdgeExpr* edge = objectCast<VEdgeExpr>(e);
  if (!edge) return false;
  if (edge->getOp() == OP_POSEDGE || edge->getOp() == OP_NEGEDGE) {
    edge->setOp(edge->getOp() == OP_POSEDGE ? OP_NEGEDGE : OP_POSEDGE);
    return true;
  }
  if (edge->getEdge() != EDGE_POSEDGE && edge->getEdge() != EDGE_NEGEDGE) return false;
  edge->setEdge(edge->getEdge() == EDGE_POSEDGE ? EDGE_NEGEDGE : EDGE_POSEDGE);
  return true;
}

}  // namespace

void VTimingCheck::link(VDesignObject* scopeArg) {
  setParent(scopeArg);
  if (arguments) arguments->linkExprAll(scopeArg, 0);
  // The arguments are linked even when checks are switched off, but then no triggers are attached
  // and no limits are read.
  if (theOptions && theOptions->isPlusOptionGiven("notimingchecks")) return;
  if (!arguments || checkType == TC_NOCHANGE || checkType >= TC_UNSET) return;
  referenceTrigger = inArena<VReferenceTrigger>(this);
  dataTrigger = inArena<VDataTrigger>(this);
  VDesignObject* first = arguments->at(0);
  VDesignObject* second = arguments->at(1);
  switch (checkType) {
    case TC_SETUP:
      // The data event is written first in $setup and second in $hold, so the two triggers change
      // places between these cases.
      addTriggerTo(first, dataTrigger);
      addTriggerTo(second, referenceTrigger);
      setupLimit = readWordArgument(arguments, 2);
      notifier = arguments->at(3);
      break;
    case TC_HOLD:
      addTriggerTo(first, referenceTrigger);
      addTriggerTo(second, dataTrigger);
      holdLimit = readWordArgument(arguments, 2);
      notifier = arguments->at(3);
      break;
    case TC_PERIOD:
    case TC_WIDTH:
      addTriggerTo(first, referenceTrigger);
      if (first) {
        // The data side watches a copy of the reference event; $width
        // watches the opposite edge.
        VDesignObject* copy = first->clone(scopeArg);
        if (checkType == TC_WIDTH && !invertEdge(copy)) {
          std::cout << "error in width op, not edge\n";
          std::cout.flush();
        }
        // The copy goes through all three steps before the trigger is attached, since an edge
        // expression reads its operand's value as soon as it gets one.
        copy->resolve(scopeArg);
        copy->linkExpr(scopeArg, 0);
        copy->compile();
        addTriggerTo(copy, dataTrigger);
        dataEdge = copy;
      }
      limit = readWordArgument(arguments, 1);
      // Optional; without it threshold keeps the value it had.
      if (arguments->at(2)) threshold = readWordArgument(arguments, 2);
      notifier = arguments->at(3);
      break;
    case TC_SKEW:
    case TC_RECOVERY:
      addTriggerTo(first, referenceTrigger);
      addTriggerTo(second, dataTrigger);
      limit = readWordArgument(arguments, 2);
      notifier = arguments->at(3);
      break;
    case TC_SETUPHOLD:
      addTriggerTo(first, referenceTrigger);
      addTriggerTo(second, dataTrigger);
      setupLimit = readWordArgument(arguments, 2);
      holdLimit = readWordArgument(arguments, 3);
      // Two limits come before the notifier here, so it is one place further on than in the other
      // checks.
      notifier = arguments->at(4);
      break;
    default:
      break;
  }
}

void VSpecifyPath::link(VDesignObject* scopeArg) {
  setParent(scopeArg);
  linkExprIfThere(condition, scopeArg, 0);
  for (int i = 0; ins && i < ins->count; ++i) {
    VDesignObject* e = ins->items[i];
    if (!e) continue;
    e->linkExpr(scopeArg, 0);
    // The inputs share one trigger. A change in one of them runs eval(), which holds the output
    // ports back for the path's delay.
    e->addTrigger(&evalTrigger);
  }
  if (outs) outs->linkExprAll(scopeArg, 0);
  if (delays) delays->linkExprAll(scopeArg, 0);
  linkExprIfThere(dataIn, scopeArg, 0);
}

// ---- Tasks and functions: the body returns to the caller through a return
// marker chained behind it.

void VTaskDecl::link(VDesignObject* scopeArg) {
  // A task has no value and so gets no buffers, unlike a function, whose buffers carry its result.
  // Both serve as the scope for their own declarations and body.
  setParent(scopeArg);
  declarations.linkAll(this);
  if (!stmt) return;
  stmt->link(this);
  stmt->setNextStmt(new VReturnStatement());
}

void VFunctionDecl::link(VDesignObject* scopeArg) {
  allocateItemBuffers(this);
  setParent(scopeArg);
  declarations.linkAll(this);
  if (!stmt) return;
  stmt->link(this);
  stmt->setNextStmt(new VReturnStatement());
}

void VRangeFunctionDecl::link(VDesignObject* scopeArg) {
  VFunctionDecl::link(scopeArg);
  linkIfThere(range, scopeArg);
}

// ---- Ranges and delays: delay values are read as reals.

void VRange::link(VDesignObject* scopeArg) {
  linkExprIfThere(leftExpr, scopeArg, 0);
  linkExprIfThere(rightExpr, scopeArg, 0);
}

namespace {

void linkDelayExpr(VDelay* d, VDesignObject* scope) {
  d->delayScope = scope;
  // A delay without an expression only records its scope.
  if (!d->delayExpr) return;
  d->delayExpr->linkExpr(scope, 0);
  d->delayExpr = convertExpr(d->delayExpr, VALUE_REAL, 1);
}

}  // namespace

void VConstantDelay::link(VDesignObject* scopeArg) { linkDelayExpr(this, scopeArg); }
void VNamedDelay::link(VDesignObject* scopeArg) { linkDelayExpr(this, scopeArg); }
void VParenDelay::link(VDesignObject* scopeArg) { linkDelayExpr(this, scopeArg); }

void VMinTypMaxDelay::link(VDesignObject* scopeArg) {
  delayScope = scopeArg;
  if (!delayList) return;
  delayList->linkExprAll(scopeArg, 0);
  delayList->convertAll(VALUE_REAL, 1);
}

// ---- Statements.

void VIfStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(condition, scopeArg, 0);
  linkIfThere(thenStmt, scopeArg);
}

void VIfElseStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(condition, scopeArg, 0);
  linkIfThere(thenStmt, scopeArg);
  linkIfThere(elseStmt, scopeArg);
}

void VWaitStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(condition, scopeArg, 0);
  linkIfThere(stmt, scopeArg);
}

void VCaseClause::link(VDesignObject* scopeArg) {
  linkIfThere(stmt, scopeArg);
  if (exprs) exprs->linkExprAll(scopeArg, 0);
}

void VCaseClause::setTypeAndWidth(VDesignObject* scopeArg, VValueType type, int w) {
  // The clause's own link must come first; the expressions are then brought to the type and width
  // shared by the whole case.
  if (exprs) exprs->convertAll(type, w);
}

void VCaseStatement::link(VDesignObject* scopeArg) {
  if (selection) {
    selection->linkExpr(scopeArg, 0);
    // Selection and clause expressions get the same type and width, so that they can be compared
    // directly. A 4-bit item in a case compared at 8 bits is widened here.
    selection = convertExpr(selection, compareType, compareWidth);
  }
  // The default statement is linked with its clause.
  bool defaultLinked = false;
  for (int i = 0; clauses && i < clauses->count; ++i) {
    VDesignObject* clause = clauses->items[i];
    if (!clause) continue;
    clause->link(scopeArg);
    if (clause->isDefault()) {
      // Remembers whether a clause already linked this statement. Linking it again would, for a
      // named block with parallel branches, allocate a second set of threads.
      defaultLinked = defaultLinked || clause->getStmt() == defaultStmt;
      continue;
    }
    clause->setTypeAndWidth(scopeArg, compareType, compareWidth);
  }
  if (!defaultLinked) linkIfThere(defaultStmt, scopeArg);
}

void VForeverStatement::link(VDesignObject* scopeArg) {
  if (!stmt) return;
  stmt->link(scopeArg);
  // The body follows itself, so control does not pass through this statement again between rounds.
  stmt->setNextStmt(stmt);
}

void VRepeatStatement::link(VDesignObject* scopeArg) {
  if (countExpr) {
    countExpr->linkExpr(scopeArg, 0);
    // The count becomes a 32-bit two-state word.
    countExpr = convertExpr(countExpr, VALUE_WORD, 32);
  }
  if (!stmt) return;
  stmt->link(scopeArg);
  // The body leads back here, where the next round is decided.
  stmt->setNextStmt(this);
}

void VWhileStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(condition, scopeArg, 0);
  if (!stmt) return;
  stmt->link(scopeArg);
  stmt->setNextStmt(this);
}

void VForStatement::link(VDesignObject* scopeArg) {
  linkIfThere(initial, scopeArg);
  linkExprIfThere(condition, scopeArg, 0);
  linkIfThere(stepStmt, scopeArg);
  linkIfThere(stmt, scopeArg);
  // The cycle is body, step, then this statement, which tests the condition again; without a step
  // the body returns here directly. The initial statement gets no successor in this method.
  if (stmt) stmt->setNextStmt(stepStmt ? stepStmt : this);
  if (stepStmt) stepStmt->setNextStmt(this);
}

void VDelayControlStatement::link(VDesignObject* scopeArg) {
  linkIfThere(delay, scopeArg);
  linkIfThere(stmt, scopeArg);
}

void VEventControlStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(eventExpr, scopeArg, 0);
  linkIfThere(stmt, scopeArg);
}

void VEventTriggerStatement::link(VDesignObject* scopeArg) { linkExprIfThere(reference, scopeArg, 0); }
void VDisableStatement::link(VDesignObject* scopeArg) { linkExprIfThere(reference, scopeArg, 0); }
void VDeassignStatement::link(VDesignObject* scopeArg) { linkExprIfThere(lhs, scopeArg, 0); }
void VReleaseStatement::link(VDesignObject* scopeArg) { linkExprIfThere(lhs, scopeArg, 0); }

void VSequentialBlock::link(VDesignObject* scopeArg) {
  if (!stmts) return;
  stmts->linkAll(scopeArg);
  // The last statement is left open because what follows the block is known only to the enclosing
  // statement.
  chainList(stmts, nullptr);
}

// A named fork's branches each lead back to the block and run on threads of
// their own.
void VNamedBlock::link(VDesignObject* scopeArg) {
  // The block is a scope of its own: declarations and statements are linked with it, not with the
  // outer scope, as parent.
  setParent(scopeArg);
  declarations.linkAll(this);
  if (!stmts) return;
  stmts->linkAll(this);
  if (!parallel) {
    // The last statement leads back to the block rather than past it, so the block gets control
    // again when its statements are done.
    chainList(stmts, this);
    return;
  }
  for (int i = 0; i < stmts->count; ++i)
    if (VDesignObject* s = stmts->items[i]) s->setNextStmt(this);
  // Without branches branchThreads is not allocated, a case incapacitate() tests for. The threads
  // made below do not get their statements here, unlike those of VParallelBlock.
  if (stmts->count <= 0) return;
  branchThreads = static_cast<VThreadEvent**>(arenaAlloc(sizeof(VThreadEvent*) * static_cast<std::size_t>(stmts->count)));
  for (int i = 0; i < stmts->count; ++i) branchThreads[i] = inArena<VThreadEvent>();
}

void VParallelBlock::link(VDesignObject* scopeArg) {
  if (!stmts) return;
  stmts->linkAll(scopeArg);
  for (int i = 0; i < stmts->count; ++i)
    if (VDesignObject* s = stmts->items[i]) s->setNextStmt(this);
  if (branchCount <= 0) return;
  branchThreads =
      static_cast<VThreadEvent**>(arenaAlloc(sizeof(VThreadEvent*) * static_cast<std::size_t>(branchCount)));
  for (int i = 0; i < branchCount; ++i) {
    branchThreads[i] = inArena<VThreadEvent>();
    // An entry that is not a statement leaves its thread with a null statement.
    branchThreads[i]->statement = objectCast<VStatement>(stmts->at(i));
  }
}

void VTaskEnableStatement::link(VDesignObject* scopeArg) {
  linkExprIfThere(reference, scopeArg, 0);
  // An earlier value of task is kept when the reference leads to no declaration.
  if (VDesignObject* t = declarationOf(reference)) task = t;
  if (!arguments) return;
  arguments->linkExprAll(scopeArg, 0);
  if (!task || task->kind() != KIND_TASK) return;
  int next = 0;
  VObjectListIterator walk(task->getObjects());
  while (walk.more() && next < arguments->count) {
    VDesignObject* d = walk.next();
    // Declarations without a direction are the task's local variables and take no argument. For
    // input a, reg t, output b and a call with (x, y), x is matched to a and y to b. A null
    // argument still uses up its place.
    if (!d || d->kind() == KIND_NAMED_SEQ_BLOCK || !argumentDirection(d)) continue;
    VDesignObject* argument = arguments->items[next];
    if (argument) arguments->items[next] = convertExpr(argument, d->getValueType(), d->getWidth());
    ++next;
  }
}

void VSystemTaskEnableStatement::link(VDesignObject* scopeArg) {
  // A system task has no declared arguments to convert to, so each expression keeps its own type
  // and width.
  taskScope = scopeArg;
  if (arguments) arguments->linkExprAll(scopeArg, 0);
}

namespace {

// The right-hand side in the left-hand side's context and representation.
void linkAssignment(VDesignObject* lhs, VDesignObject*& rhs, VDesignObject* scope) {
  // Without a left side the right side is not linked either. The right side is passed by reference
  // because the conversion may replace the expression the statement holds.
  if (!lhs) return;
  lhs->linkExpr(scope, 0);
  if (!rhs) return;
  rhs->linkExpr(scope, lhs->getWidth());
  rhs = convertExpr(rhs, lhs->getType(), lhs->getWidth());
}

}  // namespace

void VProceduralAssignStatement::link(VDesignObject* scopeArg) { linkAssignment(lhs, rhs, scopeArg); }
void VForceStatement::link(VDesignObject* scopeArg) { linkAssignment(lhs, rhs, scopeArg); }

void VAssignmentStatement::link(VDesignObject* scopeArg) {
  linkAssignment(lhs, rhs, scopeArg);
  linkIfThere(getDelayControl(), scopeArg);
  linkIfThere(getEventControl(), scopeArg);
  linkExprIfThere(getRepeat(), scopeArg, 0);
  run().pendingThread = inArena<VThreadEvent>();
  // Allocated after linkAssignment() has converted the right side, so the buffer fits a value in
  // the target's type and width.
  if (rhs) run().heldValue = allocValueStorage(rhs->getType(), rhs->getWidth(), rhs->getSize(), 1);
}

// ---- Design units.

void VDesignUnit::link(VDesignObject* scopeArg) {
  setParent(scopeArg);
  // The unit passes itself as the scope; VNetDeclBase::link() depends on this to find the unit's
  // own ports.
  if (declarations) declarations->linkAll(this);
}
