// The table binding of the grammar actions: each routine takes its
// operands from the operand stack and the table state, calls the shared
// action and pushes what it returns.
#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/grammar_actions.h"

namespace lumbra {

namespace {

ActionState* makeState() {
  ActionState* s = new ActionState;
  // Functions rather than values, so the actions can ask for the lexer's position at the moment
  // they run.
  s->fileOf = &currentFile;
  s->lineOf = &currentLine;
  return s;
}

}  // namespace

ActionState& tableActionState() {
  // Made at first use and never deleted, so the reference stays valid even while static objects
  // are destroyed at exit; the operand stack below is held likewise.
  static ActionState* s = makeState();
  return *s;
}

OperandStack& tableOperandStack() {
  static OperandStack* stack = new OperandStack;
  return *stack;
}

namespace tbl_act {

namespace {
inline ActionState& S() { return tableActionState(); }
inline OperandStack& stack() { return tableOperandStack(); }
inline VObject* pop() { return stack().pop(); }
inline VObject* top() { return stack().top(); }
inline void push(VObject* object) { stack().push(object); }
}  // namespace

#define LB_TBL_EMPTY(n) \
  void _##n() {}
#define LB_TBL_UNIMPL(n) \
  void _##n() { actions::_##n(S()); }
// Removes the rule's one operand as well, which would otherwise be left lying on top of the
// enclosing rule's holder.
#define LB_TBL_UNIMPL_POP(n) \
  void _##n() {              \
    pop();                   \
    actions::_##n(S());      \
  }
#define LB_TBL_CONST(n) \
  void _##n() { actions::_##n(S()); }
#define LB_TBL_TEXT(n) \
  void _##n() { actions::_##n(S(), currentTokenText()); }
// Takes the identifier kept in the state, where TEXT takes the token the lexer is on now.
#define LB_TBL_NAME(n) \
  void _##n() { actions::_##n(S(), S().currentIdentifier); }
#define LB_TBL_PUSH(n) \
  void _##n() { push(actions::_##n(S())); }
// The second of the pair ends on top, so a POP2 that follows gets them back in the same order.
#define LB_TBL_PUSH2(n)                \
  void _##n() {                        \
    VObjectPair pair = actions::_##n(S()); \
    push(pair.first);                  \
    push(pair.second);                 \
  }
#define LB_TBL_PUSH_NAME(n) \
  void _##n() { push(actions::_##n(S(), S().currentIdentifier)); }
#define LB_TBL_PUSH_TEXT(n) \
  void _##n() { push(actions::_##n(S(), currentTokenText())); }
// A description starts from an empty stack and no open scope, whatever a
// broken one before it left.
#define LB_TBL_DESCRIPTION(n)                           \
  void _##n() {                                         \
    stack().clear();                                    \
    S().currentScope = nullptr;                         \
    push(actions::_##n(S(), S().currentIdentifier));    \
  }
#define LB_TBL_POP(n)        \
  void _##n() {              \
    VObject* x = pop();      \
    actions::_##n(S(), x);   \
  }
// The popped operand is discarded; the action gets the object beneath it. From [m, x] it gets m,
// and [m] remains.
#define LB_TBL_POP_TOP(n)         \
  void _##n() {                   \
    pop();                        \
    actions::_##n(S(), top());    \
  }
#define LB_TBL_TOP(n) \
  void _##n() { actions::_##n(S(), top()); }
#define LB_TBL_TOP_NAME(n) \
  void _##n() { actions::_##n(S(), top(), S().currentIdentifier); }
#define LB_TBL_MARK_NAME(n) \
  void _##n() { actions::_##n(S(), top(), S().currentIdentifier); }
#define LB_TBL_TOP_NAME_PUSH(n)                                  \
  void _##n() {                                                  \
    VObject* made = actions::_##n(S(), top(), S().currentIdentifier); \
    push(made);                                                  \
  }
#define LB_TBL_TOP_MEMORY(n) \
  void _##n() { actions::_##n(S(), top(), S().memoryName); }
// The pop is a statement of its own because C++ does not fix the order in which call arguments are
// evaluated, and top() must see the holder, not x. From [m, x] the action gets (m, x) and [m]
// remains, ready for the next item.
#define LB_TBL_ATTACH(n)            \
  void _##n() {                     \
    VObject* x = pop();             \
    actions::_##n(S(), top(), x);   \
  }
#define LB_TBL_ATTACH_PUSH(n)             \
  void _##n() {                           \
    VObject* x = pop();                   \
    push(actions::_##n(S(), top(), x));   \
  }
#define LB_TBL_POP_PUSH(n)          \
  void _##n() {                     \
    VObject* x = pop();             \
    push(actions::_##n(S(), x));    \
  }
#define LB_TBL_POP2(n)                    \
  void _##n() {                           \
    VObject* second = pop();              \
    VObject* first = pop();               \
    actions::_##n(S(), first, second);    \
  }
// Operands come off in reverse: for "a - b" the stack is [a, b], so right is b and left is a.
// Swapping the two pops would turn it into b - a.
#define LB_TBL_POP2_PUSH(n)                 \
  void _##n() {                             \
    VObject* right = pop();                 \
    VObject* left = pop();                  \
    push(actions::_##n(S(), left, right));  \
  }
#define LB_TBL_POP3_PUSH(n)                          \
  void _##n() {                                      \
    VObject* third = pop();                          \
    VObject* second = pop();                         \
    VObject* first = pop();                          \
    push(actions::_##n(S(), first, second, third));  \
  }
#define LB_TBL_TOP_POP2(n)                       \
  void _##n() {                                  \
    VObject* second = pop();                     \
    VObject* first = pop();                      \
    actions::_##n(S(), top(), first, second);    \
  }
// The declaration comes from the state, not the stack, so an earlier action must have set it; only
// the expression is popped.
#define LB_TBL_DECL_ASSIGN(n)                                  \
  void _##n() {                                                \
    VObject* expression = pop();                               \
    actions::_##n(S(), top(), S().currentDeclaration, expression); \
  }
// In ".a(b)" the name b is read after a and before this runs, so the port's name is taken from
// connectionName and not from currentIdentifier.
#define LB_TBL_NAMED_CONNECTION(n)                          \
  void _##n() {                                             \
    VObject* expression = pop();                            \
    actions::_##n(S(), top(), S().connectionName, expression); \
  }
// With ".a()" no expression was pushed; a pop here would remove the holder instead.
#define LB_TBL_NULL_NAMED_CONNECTION(n) \
  void _##n() { actions::_##n(S(), top(), S().connectionName); }
#define LB_TBL_WIDTHED_NUMBER(n) \
  void _##n() { push(actions::_##n(S(), S().basedNumberText, S().numberWidth)); }
#define LB_TBL_BASED_NUMBER(n) \
  void _##n() { push(actions::_##n(S(), S().basedNumberText)); }

// Each entry of the .def file becomes one routine: LB_ACTION(n, POP) turns into LB_TBL_POP(n),
// which defines _n. The shape must match the operands that actions::_n takes and what it returns.
#define LB_ACTION(name, shape) LB_TBL_##shape(name)
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION

}  // namespace tbl_act

}  // namespace lumbra
