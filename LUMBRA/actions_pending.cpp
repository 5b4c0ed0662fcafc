// Routines of the grammar actions not written yet (LUMBRA/actions_pending.def):
// each builds nothing, so that the tables link and the operand stack keeps
// its shape while the families are being written.
#include "LUMBRA/grammar_actions.h"

namespace lumbra {
namespace actions {

#define LB_PENDING_CONST(n) \
  void _##n(ActionState&) {}
#define LB_PENDING_TEXT(n) \
  void _##n(ActionState&, const char*) {}
#define LB_PENDING_NAME(n) \
  void _##n(ActionState&, const char*) {}
#define LB_PENDING_PUSH(n) \
  VObject* _##n(ActionState&) { return nullptr; }
#define LB_PENDING_PUSH2(n) \
  VObjectPair _##n(ActionState&) { return VObjectPair{nullptr, nullptr}; }
#define LB_PENDING_PUSH_NAME(n) \
  VObject* _##n(ActionState&, const char*) { return nullptr; }
#define LB_PENDING_PUSH_TEXT(n) \
  VObject* _##n(ActionState&, const char*) { return nullptr; }
#define LB_PENDING_DESCRIPTION(n) \
  VObject* _##n(ActionState&, const char*) { return nullptr; }
#define LB_PENDING_POP(n) \
  void _##n(ActionState&, VObject*) {}
#define LB_PENDING_POP_TOP(n) \
  void _##n(ActionState&, VObject*) {}
#define LB_PENDING_TOP(n) \
  void _##n(ActionState&, VObject*) {}
#define LB_PENDING_TOP_NAME(n) \
  VObject* _##n(ActionState&, VObject*, const char*) { return nullptr; }
#define LB_PENDING_MARK_NAME(n) \
  void _##n(ActionState&, VObject*, const char*) {}
#define LB_PENDING_TOP_NAME_PUSH(n) \
  VObject* _##n(ActionState&, VObject*, const char*) { return nullptr; }
#define LB_PENDING_TOP_MEMORY(n) \
  void _##n(ActionState&, VObject*, const char*) {}
#define LB_PENDING_ATTACH(n) \
  void _##n(ActionState&, VObject*, VObject*) {}
#define LB_PENDING_ATTACH_PUSH(n) \
  VObject* _##n(ActionState&, VObject*, VObject*) { return nullptr; }
#define LB_PENDING_POP_PUSH(n) \
  VObject* _##n(ActionState&, VObject*) { return nullptr; }
#define LB_PENDING_POP2(n) \
  void _##n(ActionState&, VObject*, VObject*) {}
#define LB_PENDING_POP2_PUSH(n) \
  VObject* _##n(ActionState&, VObject*, VObject*) { return nullptr; }
#define LB_PENDING_POP3_PUSH(n) \
  VObject* _##n(ActionState&, VObject*, VObject*, VObject*) { return nullptr; }
#define LB_PENDING_TOP_POP2(n) \
  void _##n(ActionState&, VObject*, VObject*, VObject*) {}
#define LB_PENDING_DECL_ASSIGN(n) \
  void _##n(ActionState&, VObject*, VObject*, VObject*) {}
#define LB_PENDING_NAMED_CONNECTION(n) \
  void _##n(ActionState&, VObject*, const char*, VObject*) {}
#define LB_PENDING_NULL_NAMED_CONNECTION(n) \
  void _##n(ActionState&, VObject*, const char*) {}
#define LB_PENDING_WIDTHED_NUMBER(n) \
  VObject* _##n(ActionState&, const char*, int) { return nullptr; }
#define LB_PENDING_BASED_NUMBER(n) \
  VObject* _##n(ActionState&, const char*) { return nullptr; }

#define LB_PENDING(name, shape) LB_PENDING_##shape(name)
#include "LUMBRA/actions_pending.def"
#undef LB_PENDING

}  // namespace actions
}  // namespace lumbra
