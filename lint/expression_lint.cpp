// Expression lint: the dispatch by kind, the operator messages and operand
// checks, calls, conditionals and based numbers.
//   Helpers
//   Operators
//   Calls, conditionals, numbers
//   Dispatch
//   Trace

#include "lint/expression_lint.h"

#include <iostream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "driver/message_ids.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/number_data.h"
#include "lint/width_checks.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/operand_chain.h"
#include "tree/resolve_support.h"

// ---- Helpers

namespace {

// Walks an expression tree and reports lint messages, handing down an action word that says how
// each value is used. lintExp switches on the kind of node and its handlers call back into it for
// their operands; along a chain of operators lintOperands uses a loop instead. An operator is
// handled in two halves around its operands: the first answers the action they are linted with,
// the second checks widths and types. lintEnv supplies the mode, the current item and module, and
// the condition list. chainAnswers is shared by the operand tests while a chain is walked.
VDesignObject* operandAt(VDesignObject* e, int i) {
  VObjectList* operands = e->getExprs();
  return operands ? operands->at(i) : nullptr;
}

// The width a binary operator works in: the larger minimum width of its
// operands. Two integers meet in integer width: 32 * 8 is no 6-bit product.
int64_t operatorWidth(VDesignObject* a, VDesignObject* b) {
  if (exprType(a) == VALUE_WORD && exprType(b) == VALUE_WORD) return 32;
  // Once one operand is no integer the minimum widths decide: 4 and 9 give 9.
  const int64_t x = exprMinWidth(a);
  const int64_t y = exprMinWidth(b);
  return x > y ? x : y;
}

// Types whose values cannot lie below zero; the relational check uses this to find comparisons
// with 0 that are decided in advance. Integers and reals can be negative and are left out.
bool isUnsignedType(int t) { return t == VALUE_BIT || t == VALUE_PACKED || t == VALUE_BYTES; }

// The from index lets a caller leave out operands that are already linted: 1 after a chain walk
// has dealt with operand 0, else 0. A null list does nothing and null entries are skipped.
void lintOperandsFrom(VDesignObject* e, int from, uint32_t action, VDesignObject* scope) {
  VObjectList* list = e->getExprs();
  for (int i = from; list && i < list->size(); ++i)
    if (VDesignObject* operand = list->at(i)) lintExp(operand, action, scope);
}

// A reported operator is not treated as a link; lintExp returns at once for such an object too.
bool isLintLink(VDesignObject* e) { return isChainOperator(e) && !e->isReported(); }

// Declared ahead because lintOperands runs both halves for the links of a chain, while
// lintOperator calls lintOperands between them.
uint32_t lintOperatorBefore(VDesignObject* e, uint32_t action);
void lintOperatorAfter(VDesignObject* e);

// Each link of a chain asks about its whole first operand, the chain below
// it: while a chain is linted, the answers for its links are kept, so that
// the chain is scanned once and not once per link.
struct ChainAnswers {
  // Keyed by link: true when an operand of the link, or of the chain below it, has X or Z bits.
  std::unordered_map<VDesignObject*, bool> hasXZ;
  // Keyed the same way but kept in the negative, true when something is not constant. Both maps
  // can then be filled by the same "any operand" scan.
  std::unordered_map<VDesignObject*, bool> nonConstant;
};
// Points to the maps in the lintOperands frame that set it, and is null until a chain is met. With
// null the operand tests ask the object directly.
ChainAnswers* chainAnswers = nullptr;

// Whether an operand of x, or of the chain below it, passes the test.
template <class Test>
bool anyInChain(std::unordered_map<VDesignObject*, bool>& answers, VDesignObject* x, Test test) {
  // The descent along first operands collects links that have no answer yet. It ends at a known
  // link, at an operand that is no chain operator, or at null; below then holds the answer for
  // what lies under the last collected link.
  std::vector<VDesignObject*> links;
  bool below = false;
  for (VDesignObject* e = x;; e = chainFirstOperand(e)) {
    if (!e) break;
    if (!isChainOperator(e)) {
      below = test(e);
      break;
    }
    // Once one question has gone to the bottom, a question about a link it passed stops here on
    // the first step.
    auto known = answers.find(e);
    if (known != answers.end()) {
      below = known->second;
      break;
    }
    links.push_back(e);
  }
  // Answers are filled in from the lowest link up, since each one builds on the one below. In (a +
  // x) + b, where only x passes the test, the inner link becomes true through its operand 1 and
  // the outer link inherits that without testing b. Operand 0 is the chain below and is already
  // covered, so k starts at 1.
  for (std::size_t i = links.size(); i-- > 0;) {
    VOperator* link = static_cast<VOperator*>(links[i]);
    for (int k = 1; !below && k < link->operandCount(); ++k)
      if (VDesignObject* operand = link->operands->items[k]) below = test(operand);
    answers.emplace(link, below);
  }
  return below;
}

// Outside a chain the object itself is asked, so x must not be null; callers test it first.
bool operandHasXZ(VDesignObject* x) {
  auto test = [](VDesignObject* e) { return e->hasXZ(0) != 0; };
  return chainAnswers && isChainOperator(x) ? anyInChain(chainAnswers->hasXZ, x, test) : test(x);
}

// The test asks for the opposite, so that one non-constant operand anywhere in the chain settles
// the answer; both paths negate the result.
bool operandIsConstant(VDesignObject* x) {
  auto test = [](VDesignObject* e) { return !e->isConstant(); };
  return chainAnswers && isChainOperator(x) ? !anyInChain(chainAnswers->nonConstant, x, test) : !test(x);
}

// A long chain of operators is linted in a loop, not by recursion.
void lintOperands(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  // The maps live in this frame and are made only when the first operand is a chain operator too;
  // a single operator has no chain below it to scan again.
  std::optional<ChainAnswers> answers;
  // A chain inside an operand of another chain gets maps of its own. The enclosing pointer is kept
  // and put back, or chainAnswers would go on pointing into a frame that has returned.
  ChainAnswers* outer = chainAnswers;
  if (isChainOperator(e) && isChainOperator(chainFirstOperand(e))) chainAnswers = &answers.emplace();
  const bool chained =
      isChainOperator(e) &&
      walkOperandChain<chainFirstOperand, isLintLink>(
          e, action,
          [](VDesignObject* link, int64_t received) {
            // The action travels through the walk as a signed 64-bit value. Any 32-bit word fits,
            // so the cast back loses no bit.
            return lintOperatorBefore(link, static_cast<uint32_t>(received));
          },
          [scope](VDesignObject* x, int64_t value) { lintExp(x, static_cast<uint32_t>(value), scope); },
          [scope](const VChainLink& at) {
            // Same order as in lintOperator: the link's other operands come before its second
            // half.
            lintOperandsFrom(at.link, 1, static_cast<uint32_t>(at.handed), scope);
            lintOperatorAfter(at.link);
          });
  // The maps serve the walk only; the remaining operands of e are linted with those of the
  // enclosing chain, if there is one. When the walk ran, operand 0 is done and linting goes on
  // from 1.
  chainAnswers = outer;
  lintOperandsFrom(e, chained ? 1 : 0, action, scope);
}

// ---- Operators

void lintShift(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  lintOperands(e, action, scope);
  // The shift amount is fetched apart from the operand list and needs its own lintExp call. The
  // message goes to the amount, not to the shift.
  VDesignObject* amount = e->getExpr();
  lintExp(amount, action, scope);
  if (amount && !amount->isConstant()) amount->report(WARN_SHFT_BY_NON_CONST, nullptr);
}

// The lint of a unary or binary operator before its operands: answers the
// action they are linted with.
uint32_t lintOperatorBefore(VDesignObject* e, uint32_t action) {
  VOperator* o = static_cast<VOperator*>(e);
  const int op = o->op;
  switch (e->kind()) {
    case KIND_ARITHMETIC_OP: {
      if (op != OP_DIVIDE && op != OP_MODULUS) return action;
      VDesignObject* x = o->operand(0);
      VDesignObject* y = o->operand(1);
      // Both operands have to be constant in a synthesis mode: a / 4 with a variable a is
      // reported, 12 / 4 is not. The operator gets one message even when neither operand is
      // constant.
      if (isSynthesisMode(lintEnv.mode) && ((x && !operandIsConstant(x)) || (y && !operandIsConstant(y))))
        e->report(WARN_DIV_OPRND_CONST, nullptr);
      return action;
    }
    case KIND_LOGICAL_OP:
    case KIND_LOGICAL_NOT_OP:
      e->report(WARN_LOGICAL_OP, nullptr);
      return action;
    case KIND_RELATIONAL_OP: {
      if (op == OP_IDENTICAL || op == OP_NOT_IDENTICAL) {
        e->report(WARN_OP_NON_SYN, nullptr);
        // X and Z are what === compares: no message for them in the operands.
        return action | ACTION_ALLOW_Z | ACTION_ALLOW_X;
      }
      VDesignObject* x = o->operand(0);
      VDesignObject* y = o->operand(1);
      // At most one message is given: y is not tested once x is found to hold X or Z.
      if (x && operandHasXZ(x))
        x->report(WARN_Z_COMP_IN_CASE, nullptr);
      else if (y && operandHasXZ(y))
        y->report(WARN_Z_COMP_IN_CASE, nullptr);
      return action;
    }
    default:
      return action;
  }
}

// The first type either operand has, in the order real, byte vector,
// packed vector, integer, bit; 0 for none.
int comparisonType(VDesignObject* x, VDesignObject* y) {
  // The order of the types decides, not that of the operands. An integer compared with a packed
  // vector is found at VALUE_PACKED, so both sides are checked as packed vectors.
  for (int t : {VALUE_REAL, VALUE_BYTES, VALUE_PACKED, VALUE_WORD, VALUE_BIT})
    if (exprType(x) == t || exprType(y) == t) return t;
  return VALUE_NONE;
}

// ... and after them.
void lintOperatorAfter(VDesignObject* e) {
  VOperator* o = static_cast<VOperator*>(e);
  VDesignObject* x = o->operand(0);
  VDesignObject* y = o->operand(1);
  const int op = o->op;
  switch (e->kind()) {
    case KIND_ARITHMETIC_OP: {
      // Both operands are held against the common width: minimum widths 4 and 8 check each against
      // 8. A real operand overrides the type; otherwise a width of 1 means a bit and a larger one
      // a packed vector.
      const int64_t w = operatorWidth(x, y);
      const bool real = exprType(x) == VALUE_REAL || exprType(y) == VALUE_REAL;
      const int type = real ? VALUE_REAL : w > 1 ? VALUE_PACKED : VALUE_BIT;
      checkOperandWidth(x, w, type);
      checkOperandWidth(y, w, type);
      break;
    }
    case KIND_BITWISE_OP: {
      const int64_t w = operatorWidth(x, y);
      const int type = w > 1 ? VALUE_PACKED : VALUE_BIT;
      checkOperandWidth(x, w, type);
      checkOperandWidth(y, w, type);
      break;
    }
    case KIND_LOGICAL_OP:
      // A logical operator takes each operand as one truth value, so a 4-bit operand is reported;
      // both sides can get the message.
      for (VDesignObject* operand : {x, y})
        if (operand && exprWidth(operand) > 1) operand->report(WARN_LOG_OPRND_MULTIBIT, nullptr);
      break;
    case KIND_LOGICAL_NOT_OP:
      if (x && exprWidth(x) >= 2) x->report(WARN_LOGNEG_MULTIBIT, nullptr);
      break;
    case KIND_REDUCTION_OP:
      // A reduction combines the bits of one operand, and with a single bit there is nothing to
      // combine.
      if (x && exprWidth(x) <= 1) x->report(WARN_REDUCTION_ONE_BIT, nullptr);
      break;
    case KIND_RELATIONAL_OP: {
      const bool caseEquality = op == OP_IDENTICAL || op == OP_NOT_IDENTICAL;
      const int64_t w = operatorWidth(x, y);
      const int type = comparisonType(x, y);
      checkOperandWidth(x, w, type);
      checkOperandWidth(y, w, type);
      if (type == VALUE_REAL && caseEquality) e->report(WARN_REAL_IN_COMPR, nullptr);
      // The range test depends on the four ordering operators having consecutive codes from
      // OP_LESS to OP_GREATER_EQUAL.
      if (op >= OP_LESS && op <= OP_GREATER_EQUAL) {
        // With an unsigned u, u >= 0 is always true and u < 0 never is. The second branch finds
        // the mirrored form, such as 0 <= u.
        if (isUnsignedType(exprType(x)) && isDecimalZero(y))
          x->report(WARN_NON_NEGATIVE, nullptr);
        else if (isUnsignedType(exprType(y)) && isDecimalZero(x))
          y->report(WARN_NON_NEGATIVE, nullptr);
      }
      break;
    }
    default:
      break;
  }
}

void lintOperator(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  // The first half has to run before the operands, because it answers their action: below === they
  // are linted with X and Z allowed.
  lintOperands(e, lintOperatorBefore(e, action), scope);
  lintOperatorAfter(e);
}

void lintMinTypMax(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  lintOperands(e, action, scope);
  // Each non-constant value gets its own message, so one min:typ:max can give three.
  VObjectList* operands = e->getExprs();
  for (int i = 0; operands && i < operands->size(); ++i)
    if (VDesignObject* operand = operands->at(i))
      if (!operand->isConstant()) operand->report(WARN_NOT_CONST_EXPR, nullptr);
}

void lintEdge(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  VDesignObject* operand = operandAt(e, 0);
  if (!operand) return;
  // The width test is for references only; an edge on an expression such as a & b goes straight to
  // lintExp.
  if (operand->isReference()) {
    VDesignObject* object = operand->getObject();
    if (object && object->getWidth() != 1) operand->report(WARN_NON_ONE_BIT_EXPR, nullptr);
  }
  lintExp(operand, action, scope);
}

// ---- Calls, conditionals, numbers

void lintSystemFunctionCall(VDesignObject* e, VDesignObject* scope) {
  lintExpList(e->getExprs(), ACTION_USED_PLAIN, scope);
  e->report(WARN_ILLEGAL_SYN_STTMNT, nullptr);
}

// Arguments meet the function's port declarations in order.
void lintFunctionCall(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  VDesignObject* reference = e->getReference();
  lintExp(reference, ACTION_USED_PLAIN, scope);
  VDesignObject* function = reference && reference->isReference() ? reference->getObject() : nullptr;
  // Without a resolved function there are no declarations to hold the arguments against, and the
  // call ends here.
  if (!function || !isFunctionKind(function->kind())) return;
  if (!getLintData(function)) setLintData(function, new TessFunctionData);
  if (function->isReported()) return;
  VObjectList* arguments = e->getExprs();
  // One iterator serves all arguments and only moves forward, each argument taking the next
  // declaration that has a direction. With "input x; reg t; input y", the call f(a, b) pairs a
  // with x, passes over t and pairs b with y. Arguments beyond the last port get a null
  // declaration.
  VObjectListIterator walk(function->getObjects());
  for (int i = 0; arguments && i < arguments->size(); ++i) {
    VDesignObject* declaration = nullptr;
    while (walk.more() && !declaration) {
      VDesignObject* d = walk.next();
      if (d && argumentDirection(d)) declaration = d;
    }
    VDesignObject* argument = arguments->at(i);
    // A missing argument has already used up its declaration, so the later ones keep their places.
    if (!argument) continue;
    lintExp(argument, action, scope);
    checkArgumentWidth(argument, declaration, scope);
  }
}

// 0x2000 and 0x4000 let a based number hold Z and X without message.
void lintBasedNumber(VDesignObject* e, uint32_t action) {
  numberDataOf(e);
  bool z = false, q = false, x = false;
  // The written text is scanned, which keeps z and ? apart although both stand for high impedance.
  // 4'b1?0x sets q and x; each flag gives one message however often its character occurs.
  for (const char* p = e->getRepresentation(); p && *p; ++p) {
    z = z || *p == 'z' || *p == 'Z';
    q = q || *p == '?';
    x = x || *p == 'x' || *p == 'X';
  }
  // ACTION_ALLOW_Z covers z and ? together; X has a bit of its own.
  if (!(action & ACTION_ALLOW_Z)) {
    if (z) e->report(WARN_Z_IN_CONST, nullptr);
    if (q) e->report(WARN_Q_IN_CONST, nullptr);
  }
  if (x && !(action & ACTION_ALLOW_X)) e->report(WARN_X_IN_CONST, nullptr);
}

// Kinds of branch that keep ACTION_ALLOW_Z in a conditional. In c ? d : 4'bz the number keeps it,
// if the conditional had it; a branch such as a + 4'bz loses it.
bool keepsFullAction(VDesignObject* e) {
  if (!e) return false;
  const int k = e->kind();
  return k == KIND_CONCATENATION || k == KIND_MULTIPLE_CONCATENATION || k == KIND_BASED_NUMBER;
}

}  // namespace

void lintConditionalOp(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  if (!e || e->isReported()) return;
  const uint32_t branchAction = action & ~static_cast<uint32_t>(ACTION_ALLOW_Z);
  for (int i = 0; i < 2; ++i) {
    VDesignObject* branch = operandAt(e, i);
    lintExp(branch, keepsFullAction(branch) ? action : branchAction, scope);
  }
  VDesignObject* condition = e->getExpr();
  TessData* itemData = getLintData(lintEnv.item);
  if (itemData && itemData->getTristateBlock()) {
    // An item marked as a tristate block has its conditional judged as a bus driver, whose
    // condition has to be a recognizable control expression.
    if (lintEnv.module && lintEnv.module->getUsed() && lintEnv.item->kind() == KIND_CONTINUOUS_ASSIGN)
      e->report(WARN_TRISTATE_NOT_TOP, nullptr);
    if (condition && !recognizeControlExpr(condition, nullptr)) condition->report(WARN_BAD_SLCT_TRI, nullptr);
  } else {
    if (TessData* moduleData = getLintData(lintEnv.module)) {
      // The mark lets lintInstance report instances that come later, while instances already seen
      // are reported here. The mix is found whichever comes first.
      moduleData->setHasComplexAssign(1);
      if (moduleData->getHasInstantiations()) {
        e->report(WARN_BEHAV_IN_STRUCT, nullptr);
        e->report(WARN_MIX_BEHAV_STRUCT, nullptr);
      }
    }
    e->report(WARN_RTL_CONSTRUCT, nullptr);
  }
  // The condition collects into a copy of the enclosing conditions' list.
  VObjectList* saved = lintEnv.conditionList;
  // The copy is owned here and deleted once the enclosing list is back in place, so nothing
  // collected for this condition reaches that list. Without an enclosing list both pointers are
  // null.
  VObjectList* copy = saved ? VObjectList::copyOf(saved) : nullptr;
  lintEnv.conditionList = copy;
  lintCondition(condition, WARN_CONST_SLCT_COND, branchAction, scope);
  lintEnv.conditionList = saved;
  delete copy;
}

// Callers may hand on a list unchecked: a null list or null entries do nothing.
void lintExpList(VObjectList* list, uint32_t action, VDesignObject* scope) {
  for (int i = 0; list && i < list->size(); ++i)
    if (VDesignObject* e = list->at(i)) lintExp(e, action, scope);
}

// ---- Dispatch

void lintExp(VDesignObject* e, uint32_t action, VDesignObject* scope) {
  // A delay stands for its value.
  while (e && !e->isReported()) {
    // Nested delays are unwrapped one at a time; a reported one ends the loop and the whole
    // expression is dropped below.
    const int k = e->kind();
    if (k != KIND_CONSTANT_DELAY && k != KIND_NAMED_DELAY && k != KIND_PAREN_DELAY) break;
    e = e->getExpr();
  }
  if (!e || e->isReported()) return;
  switch (e->kind()) {
    case KIND_MINTYPMAX_DELAY:
      lintExpList(e->getExprs(), action, scope);
      break;
    case KIND_SYSTEM_FUNCTION_CALL:
      lintSystemFunctionCall(e, scope);
      break;
    case KIND_FUNCTION_CALL:
      lintFunctionCall(e, action, scope);
      break;
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT:
    case KIND_IDENTIFIER:
      lintReference(e, action, scope);
      break;
    case KIND_DOTTED_IDENTIFIER:
      e->report(WARN_UNSUPPORTED_SYNOPSYS, nullptr);
      e->report(WARN_DOTTED_NAME, nullptr);
      lintReference(e, action, scope);
      break;
    case KIND_SHIFT_OP:
      lintShift(e, action, scope);
      break;
    case KIND_ARITHMETIC_OP:
    case KIND_BITWISE_OP:
    case KIND_LOGICAL_OP:
    case KIND_UNARY_ARITHMETIC_OP:
    case KIND_BITWISE_NOT_OP:
    case KIND_LOGICAL_NOT_OP:
    case KIND_REDUCTION_OP:
    case KIND_RELATIONAL_OP:
      lintOperator(e, action, scope);
      break;
    case KIND_CONCATENATION:
    case KIND_EVENT_OR:
      lintOperands(e, action, scope);
      break;
    case KIND_MULTIPLE_CONCATENATION:
      // The repeat count is held apart from the repeated parts and is linted first.
      lintExp(e->getExpr(), action, scope);
      lintOperands(e, action, scope);
      break;
    case KIND_CONDITIONAL_OP:
      lintConditionalOp(e, action, scope);
      break;
    case KIND_STRING_CONSTANT:
    case KIND_DECIMAL_NUMBER:
    case KIND_REAL_NUMBER:
      // A constant never changes, so an event control waiting on it would never fire.
      if (action & ACTION_EVENT_CONTROL) e->report(WARN_CONST_EVENT_CTRL, nullptr);
      break;
    case KIND_BASED_NUMBER:
      if (action & ACTION_EVENT_CONTROL) e->report(WARN_CONST_EVENT_CTRL, nullptr);
      lintBasedNumber(e, action);
      break;
    case KIND_MINTYPMAX:
      lintMinTypMax(e, action, scope);
      break;
    case KIND_CONVERSION:
      checkAssignmentWidth(e, e->getExpr(), scope);
      lintExp(e->getExpr(), action, scope);
      break;
    case KIND_EDGE_EXPR:
      lintEdge(e, action, scope);
      break;
    default:
      // A kind without a case is only named on standard output and its operands are not linted, so
      // a new expression kind needs a case above.
      std::cout << "lintExp, ID=" << e->kind() << '\n';
      break;
  }
}

// ---- Trace

void traceReference(VDesignObject* reference, uint32_t action, std::ostream& os) {
  os << "!!!!!!! ref=";
  if (reference) reference->printOn(os);
  os << ", action=";
  // Highest bit first, with a space after each group of four, the last one included: 0x2000 ends
  // in "0010 0000 0000 0000 ".
  for (int bit = 31; bit >= 0; --bit) {
    os << ((action >> bit) & 1u ? '1' : '0');
    if (bit % 4 == 0) os << ' ';
  }
  os << '\n';
}
