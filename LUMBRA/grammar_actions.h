// The grammar actions that build the object model, shared by both readers.
// Each action is one routine lumbra::actions::_name taking what it works on
// as arguments; a binding feeds it. The table binding (tbl_act) pops its
// operands from the operand stack and pushes what the routine returns; the
// parse-tree walker calls the routines directly. The action list and each
// routine's shape are in LUMBRA/grammar_actions.def:
//
//   shape                  routine                                   table binding
//   EMPTY                  none                                      nothing
//   UNIMPL, UNIMPL_POP     void (s)  (the "not implemented" warning) UNIMPL_POP drops the top first
//   CONST                  void (s)
//   TEXT, NAME             void (s, text)                            the token text, currentIdentifier
//   PUSH                   VObject* (s)                              push the result
//   PUSH2                  VObjectPair (s)                           push first, then second
//   PUSH_NAME, PUSH_TEXT   VObject* (s, text)                        currentIdentifier, token text; push
//   DESCRIPTION            VObject* (s, name)                        empty stack and scope first; push
//   POP                    void (s, operand)                         pop
//   POP_TOP                void (s, enclosing)                       pop, then the new top
//   TOP                    void (s, target)                          the top
//   TOP_NAME               VObject* (s, scope, name)                 the top, currentIdentifier
//   MARK_NAME              void (s, target, name)                    the top, currentIdentifier
//   TOP_NAME_PUSH          VObject* (s, scope, name)                 as TOP_NAME; push the result
//   TOP_MEMORY             void (s, scope, memoryName)               the top, memoryName
//   ATTACH                 void (s, target, operand)                 operand popped, target the new top
//   ATTACH_PUSH            VObject* (s, target, operand)             as ATTACH; push the result
//   POP_PUSH               VObject* (s, operand)                     pop; push the result
//   POP2                   void (s, first, second)                   second popped first
//   POP2_PUSH              VObject* (s, left, right)                 right popped first; push
//   POP3_PUSH              VObject* (s, first, second, third)        third popped first; push
//   TOP_POP2               void (s, target, first, second)           second, first popped; target the top
//   DECL_ASSIGN            void (s, scope, declared, expression)     expression popped; currentDeclaration
//   NAMED_CONNECTION       void (s, instance, portName, expression)  expression popped; connectionName
//   NULL_NAMED_CONNECTION  void (s, instance, portName)              connectionName
//   WIDTHED_NUMBER         VObject* (s, text, width)                 basedNumberText, numberWidth; push
//   BASED_NUMBER           VObject* (s, text)                        basedNumberText; push
//
// Arguments are in source order: what the table binding pops first is the
// last argument.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class VObject;

namespace lumbra {

struct VObjectPair {
  VObject* first;
  VObject* second;
};

// The handles that actions leave for the actions of enclosing constructs.
// The stack refers to objects, it never owns them; popping or reading an
// empty stack gives null.
class OperandStack {
public:
  void push(VObject* object) { items_.push_back(object); }
  VObject* pop() {
    if (items_.empty()) return nullptr;
    VObject* top = items_.back();
    items_.pop_back();
    return top;
  }
  VObject* top() const { return items_.empty() ? nullptr : items_.back(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

private:
  std::vector<VObject*> items_;
};

// The variables consecutive actions share; one set per binding.
struct ActionState {
  const char* currentIdentifier = nullptr;
  const char* basedNumberText = nullptr;
  int numberWidth = 0;
  int gateType = -1;
  int netType = 7;
  int chargeStrength = 16;
  int defaultNetType = 1;
  int strength0 = 0;
  int strength1 = 0;
  VObject* rangeLeft = nullptr;
  VObject* rangeRight = nullptr;
  VObject* memoryRangeLeft = nullptr;
  VObject* memoryRangeRight = nullptr;
  VObject* netDelay = nullptr;
  VObject* instanceDelay = nullptr;
  VObject* currentDeclaration = nullptr;
  // A parameter whose name was taken: handed on to its value and assignment
  // actions, but never entered in the scope.
  VObject* rejectedDeclaration = nullptr;
  VObject* currentScope = nullptr;
  const char* instanceName = nullptr;
  const char* instanceModuleName = nullptr;
  const char* connectionName = nullptr;
  const char* renamedPortName = nullptr;
  const char* memoryName = nullptr;
  VObject* pathCondition = nullptr;
  VObject* setupLimit = nullptr;
  VObject* holdLimit = nullptr;
  int timingCheckEdge = 0;
  int terminalIndex = 0;
  int portIndex = 0;
  int descriptionCount = 0;
  int inConnections = 0;
  int implicitPorts = 0;
  int edgeProcessing = 0;
  int timeUnit = 0;
  int timePrecision = 0;
  int cellDefine = 0;
  // Direct binding only: a timescale directive was replayed.
  int timescaleSeen = 0;
  // A primitive table row's text while its symbols are read; empty when none
  // is open (it grows with the row).
  std::string entryText;
  bool entryOpen = false;
  char symbol = 0;
  char firstSymbol = 0;
  char secondSymbol = 0;

  // Where the binding's reader stands: every object and message is placed
  // there.
  const char* (*fileOf)() = nullptr;
  int (*lineOf)() = nullptr;
  const char* file() const { return fileOf ? fileOf() : ""; }
  int line() const { return lineOf ? lineOf() : 0; }
};

// A copy of the text that lives as long as the run: objects keep the texts
// handed to them.
const char* keepText(const char* text);
const char* keepText(const char* text, std::size_t length);

// The operations the action families share.
VObject* createPositioned(ActionState& s, int type);
VObject* createPositionedNamed(ActionState& s, int type, const char* name);
void appendEntryText(ActionState& s, const char* text);
// The row text collected so far, kept for the run; the row is closed.
const char* takeEntryText(ActionState& s);
VObject* findModuleDefinition(const char* name);
// A based constant of the width from "'" + base letter + digits.
VObject* basedConstant(ActionState& s, const char* text, int width);
// The warning of an action this version does not build: "_name is not
// implemented in this version", at the binding's position.
void notImplemented(ActionState& s, const char* name);

namespace actions {

#define LB_DECLARE_EMPTY(n)
#define LB_DECLARE_UNIMPL(n) void _##n(ActionState& s);
#define LB_DECLARE_UNIMPL_POP(n) void _##n(ActionState& s);
#define LB_DECLARE_CONST(n) void _##n(ActionState& s);
#define LB_DECLARE_TEXT(n) void _##n(ActionState& s, const char* text);
#define LB_DECLARE_NAME(n) void _##n(ActionState& s, const char* name);
#define LB_DECLARE_PUSH(n) VObject* _##n(ActionState& s);
#define LB_DECLARE_PUSH2(n) VObjectPair _##n(ActionState& s);
#define LB_DECLARE_PUSH_NAME(n) VObject* _##n(ActionState& s, const char* name);
#define LB_DECLARE_PUSH_TEXT(n) VObject* _##n(ActionState& s, const char* text);
#define LB_DECLARE_DESCRIPTION(n) VObject* _##n(ActionState& s, const char* name);
#define LB_DECLARE_POP(n) void _##n(ActionState& s, VObject* operand);
#define LB_DECLARE_POP_TOP(n) void _##n(ActionState& s, VObject* enclosing);
#define LB_DECLARE_TOP(n) void _##n(ActionState& s, VObject* target);
#define LB_DECLARE_TOP_NAME(n) VObject* _##n(ActionState& s, VObject* scope, const char* name);
#define LB_DECLARE_MARK_NAME(n) void _##n(ActionState& s, VObject* target, const char* name);
#define LB_DECLARE_TOP_NAME_PUSH(n) VObject* _##n(ActionState& s, VObject* scope, const char* name);
#define LB_DECLARE_TOP_MEMORY(n) void _##n(ActionState& s, VObject* scope, const char* memoryName);
#define LB_DECLARE_ATTACH(n) void _##n(ActionState& s, VObject* target, VObject* operand);
#define LB_DECLARE_ATTACH_PUSH(n) VObject* _##n(ActionState& s, VObject* target, VObject* operand);
#define LB_DECLARE_POP_PUSH(n) VObject* _##n(ActionState& s, VObject* operand);
#define LB_DECLARE_POP2(n) void _##n(ActionState& s, VObject* first, VObject* second);
#define LB_DECLARE_POP2_PUSH(n) VObject* _##n(ActionState& s, VObject* left, VObject* right);
#define LB_DECLARE_POP3_PUSH(n) VObject* _##n(ActionState& s, VObject* first, VObject* second, VObject* third);
#define LB_DECLARE_TOP_POP2(n) void _##n(ActionState& s, VObject* target, VObject* first, VObject* second);
#define LB_DECLARE_DECL_ASSIGN(n) void _##n(ActionState& s, VObject* scope, VObject* declared, VObject* expression);
#define LB_DECLARE_NAMED_CONNECTION(n) \
  void _##n(ActionState& s, VObject* instance, const char* portName, VObject* expression);
#define LB_DECLARE_NULL_NAMED_CONNECTION(n) void _##n(ActionState& s, VObject* instance, const char* portName);
#define LB_DECLARE_WIDTHED_NUMBER(n) VObject* _##n(ActionState& s, const char* text, int width);
#define LB_DECLARE_BASED_NUMBER(n) VObject* _##n(ActionState& s, const char* text);
#define LB_ACTION(name, shape) LB_DECLARE_##shape(name)
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION

}  // namespace actions

// The table binding: one routine per action without arguments, called by
// the LR engine through the generated tables; its operand stack and state.
namespace tbl_act {
#define LB_ACTION(name, shape) void _##name();
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION
}  // namespace tbl_act

ActionState& tableActionState();
OperandStack& tableOperandStack();

}  // namespace lumbra
