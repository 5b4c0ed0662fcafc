// Checks of the arguments of timing checks, made while they are resolved.
//   argument rules
//   argument roles

#include "driver/message_ids.h"
#include "tree/checks.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"

// ---- Argument rules.

namespace {

// The accepted argument count runs from fewest to most, both included. Each letter of roles gives
// the check for the argument at the same position: E an event, C a constant, N a notifier.
struct VTimingCheckRule {
  int type;
  int fewest;
  int most;
  const char* roles;
};

const VTimingCheckRule timingCheckRules[] = {
#define TIMING_CHECK(type, fewest, most, roles) {type, fewest, most, roles},
#include "tree/timing_checks.def"
#undef TIMING_CHECK
};

const VTimingCheckRule* timingCheckRule(int type) {
  for (const VTimingCheckRule& rule : timingCheckRules)
    if (rule.type == type) return &rule;
  return nullptr;
}

}  // namespace

int hasNullEntry(VObjectList* list) {
  for (int i = 0; list && i < list->count; ++i)
    if (!list->items[i]) return 1;
  return 0;
}

// The steps narrow what the next may assume: after the null test each entry can be used directly,
// and after the count test the roles can be matched by position.
void resolveTimingCheckArguments(VTimingCheck* check, VDesignObject* scope) {
  VObjectList* arguments = check->getExprs();
  if (!arguments) {
    check->report(TC_EMPTY_CHECK_ARG, nullptr);
    return;
  }
  arguments->resolveAll(scope);
  if (hasNullEntry(arguments)) {
    check->report(TC_EMPTY_CHECK_ARG, nullptr);
    return;
  }
  const VTimingCheckRule* rule = timingCheckRule(check->getTCType());
  // A type without a rule has its arguments resolved but neither counted nor checked by role.
  if (!rule) return;
  const int c = arguments->count;
  if (c < rule->fewest) {
    check->report(ERR_TOO_FEW_TASK_ARGS, nullptr);
    return;
  }
  if (c > rule->most) {
    check->report(ERR_TOO_MANY_TASK_ARGS, nullptr);
    return;
  }
  // The loop ends with the shorter of the two, so arguments past the end of roles get no role
  // check.
  for (int i = 0; i < c && rule->roles[i]; ++i) {
    VDesignObject* a = arguments->items[i];
    switch (rule->roles[i]) {
      case 'E':
        checkTimingEvent(a, scope);
        break;
      case 'C':
        checkConstantArg(a, scope);
        break;
      case 'N':
        checkNotifier(a, scope);
        break;
      default:
        break;
    }
  }
}

// ---- Argument roles.

namespace {

// Looks only at the kind of the expression, not at the declaration behind the name.
bool namesSignal(VDesignObject* e) {
  switch (e->kind()) {
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT:
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      return true;
    default:
      return false;
  }
}

// The front end builds posedge and negedge as edge expressions with their
// transitions; the link step of a width check gives them their own codes.
bool isSingleEdge(VOperator* op) {
  if (op->getOp() == OP_POSEDGE || op->getOp() == OP_NEGEDGE) return true;
  VEdgeExpr* edge = objectCast<VEdgeExpr>(op);
  return edge && (edge->getEdge() == EDGE_POSEDGE || edge->getEdge() == EDGE_NEGEDGE);
}

}  // namespace

void checkTimingEvent(VDesignObject* a, VDesignObject* scope) {
  if (!a) return;
  a->resolve(scope);
  if (namesSignal(a)) return;
  // Constants, calls and everything else that carries no operator are no
  // events.
  VOperator* op = objectCast<VOperator>(a);
  if (!op) {
    a->report(TC_ILLEGAL_EVNT_REF, nullptr);
    return;
  }
  VDesignObject* f = op->operand(0);
  // This must come before the switch, where a posedge or negedge code would be reported as illegal
  // and an OP_EDGE would pass with its operand unexamined.
  if (isSingleEdge(op)) {
    if (!f)
      a->report(TC_ILLEGAL_EVNT_REF, nullptr);
    else if (!namesSignal(f))
      f->report(ERR_SPEC_REF_NOT_WIRE, nullptr);
    return;
  }
  switch (op->getOp()) {
    case OP_EDGE:
      return;
    // Only the event in front of the condition is checked. For "posedge clk &&& en" the recursion
    // receives "posedge clk", finds a single edge of a signal and accepts it.
    case OP_SPEC_AND:
      checkTimingEvent(f, scope);
      return;
    default:
      a->report(TC_ILLEGAL_EVNT_REF, nullptr);
      return;
  }
}

void checkConstantArg(VDesignObject* a, VDesignObject* scope) {
  if (!a) return;
  // Resolving comes first so that constancy is asked of the resolved expression.
  a->resolve(scope);
  if (!a->isConstant()) a->report(ERR_NOT_CONST_EXPR, nullptr);
}

void checkNotifier(VDesignObject* a, VDesignObject* scope) {
  if (!a) return;
  a->resolve(scope);
  // An expression that is not a VIdentifier leaves d null and is reported, as is a name without a
  // declaration. A reg eight bits wide gets past the kind test but fails on width.
  VDesignObject* d = objectCast<VIdentifier>(a) ? a->getObject() : nullptr;
  if (d && isRegKind(d->kind()) && d->getWidth() == 1) return;
  a->report(TC_ILLEGAL_NOTIFIER, nullptr);
}
