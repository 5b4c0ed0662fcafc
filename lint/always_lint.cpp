// Always and initial blocks: the shape of the body, the event list and its
// class, the synthesis type of the module, and the storage test of bodies.
//   Blocks and their shapes
//   Event lists
//   Synthesis type, set-yet marks, storage test

#include "lint/always_lint.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "driver/message_ids.h"
#include "lint/flipflops.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_utils.h"
#include "lint/reference_lint.h"
#include "lint/variable_data.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/statements.h"

namespace {

TessData* moduleData(VDesignObject* module) { return lintDataMadeAs<TessModuleData>(module); }

bool isDelayControl(VDesignObject* s) { return s && s->kind() == KIND_DELAY_CONTROL; }

// Yields null when the block has no statement list. Each use here has already made sure that the
// block is not empty, so at(0) is not asked of an empty list.
VDesignObject* firstOfBlock(VDesignObject* block) {
  VObjectList* stmts = block->getStmts();
  return stmts ? stmts->at(0) : nullptr;
}

int blockSize(VDesignObject* block) {
  VObjectList* stmts = block->getStmts();
  return stmts ? stmts->size() : 0;
}

// Routes a body to the handler of its outermost shape. The block and forever handlers call back
// here with what they wrap, so nested wrappers are peeled one at a time until an event control or
// a plain body is reached. The mode travels along unchanged, and a missing body ends the walk
// silently.
void dispatchShape(VDesignObject* s, VDesignObject* module, int mode) {
  if (!s) return;
  if (isSequentialBlock(s))
    lintAlwaysBlock(s, module, mode);
  else if (s->kind() == KIND_EVENT_CONTROL)
    lintAlwaysEventControl(s, module, mode);
  else if (s->kind() == KIND_FOREVER)
    lintAlwaysForever(s, module, mode);
  else
    lintAlwaysBody(s, module, mode);
}

}  // namespace

bool isNullStmt(VDesignObject* s) { return s && s->kind() == KIND_NULL_STMT; }

// A lone semicolon gets the empty-statement message and is not linted further; a missing statement
// gets neither.
void lintOrReportEmpty(VDesignObject* s, int mode, VDesignObject* module) {
  if (!s) return;
  if (isNullStmt(s))
    reportAt(s, WARN_EMPTY_STTMNT);
  else
    lintStmt(s, mode, module, nullptr, nullptr);
}

// ---- Blocks and their shapes

void lintAlways(VDesignObject* always, VDesignObject* module) {
  if (!always) return;
  // The record has to exist before the body is walked: the combinational and clocked paths set
  // their flags on the current item's record only if they find one.
  if (!getLintData(always)) setLintData(always, new TessAlwaysData);
  clearSetYet(lintEnv.module);
  resetItemContext(always);
  // The reset-like shape belongs to the block that has it.
  lintEnv.asynchronous = 0;
  // The module in the environment wins over the parameter, which serves only when the environment
  // has none.
  TessData* data = moduleData(lintEnv.module ? lintEnv.module : module);
  data->setBehavioral(1);
  if (data->getHasInstantiations()) {
    reportAt(always, WARN_BEHAV_IN_STRUCT);
    reportAt(always, WARN_MIX_BEHAV_STRUCT);
  }
  reportAt(always, WARN_RTL_CONSTRUCT);
  dispatchShape(always->getStmt(), module, MODE_UNCLASSIFIED);
  // The environment outlives the block, so its item, list and reset flag are dropped here;
  // otherwise code run between blocks would still see this one.
  lintEnv.item = nullptr;
  lintEnv.sensitivityList = nullptr;
  lintEnv.asynchronous = 0;
  clearSetYet(lintEnv.module);
}

// Sorts blocks by length. An empty or a multi-statement block is linted as behavioural whatever
// mode came in; only a single statement is examined further with that mode.
void lintAlwaysBlock(VDesignObject* block, VDesignObject* module, int mode) {
  const int n = blockSize(block);
  if (n == 0) {
    lintStmt(block, MODE_BEHAVIOURAL, module, nullptr, nullptr);
    return;
  }
  if (n == 1) {
    VDesignObject* only = firstOfBlock(block);
    // A begin-end around one wrapper adds nothing, so "begin @(posedge clk) q <= d; end" is
    // treated exactly like the event control alone. With any other single statement the block
    // itself is passed on, so that it is linted as a block.
    if (only && (isSequentialBlock(only) || only->kind() == KIND_EVENT_CONTROL || only->kind() == KIND_FOREVER))
      dispatchShape(only, module, mode);
    else
      lintAlwaysBody(block, module, mode);
    return;
  }
  // A leading delay, as in "begin #5 a = 1; #5 a = 0; end", counts as timing control and only
  // avoids the message; the module becomes non-synthesizable either way.
  if (!isDelayControl(firstOfBlock(block))) reportAt(block, WARN_NON_EVNT_CTRL);
  // Timing written out statement by statement does not synthesize.
  updateSynType(PROCESS_NON_SYNTHESIZABLE);
  lintStmt(block, MODE_BEHAVIOURAL, module, nullptr, nullptr);
}

// Directly nested forever loops are stripped in a loop rather than by recursion. If the innermost
// has no body, the dispatch receives null and does nothing.
void lintAlwaysForever(VDesignObject* loop, VDesignObject* module, int mode) {
  VDesignObject* body = loop;
  while (body && body->kind() == KIND_FOREVER) body = body->getStmt();
  dispatchShape(body, module, mode);
}

// Reached when no event control encloses the statement. A mode already chosen by the caller is
// simply passed down; an unclassified body must start with a delay to avoid the message, is linted
// as behavioural, and makes the module non-synthesizable.
void lintAlwaysBody(VDesignObject* stmt, VDesignObject* module, int mode) {
  if (!stmt) return;
  if (mode != MODE_UNCLASSIFIED) {
    lintOrReportEmpty(stmt, mode, module);
    return;
  }
  const bool block = isSequentialBlock(stmt);
  VDesignObject* first = block ? firstOfBlock(stmt) : stmt;
  if (!isDelayControl(first)) reportAt(first, WARN_NON_EVNT_CTRL);
  lintOrReportEmpty(stmt, MODE_BEHAVIOURAL, module);
  updateSynType(PROCESS_NON_SYNTHESIZABLE);
}

namespace {

// The statement a combinational block's inference messages name.
VDesignObject* firstStatementOf(VDesignObject* body) {
  // An empty block has no first statement, so the block itself is returned and the message still
  // has a place to point at.
  if (isSequentialBlock(body) && blockSize(body) > 0) return firstOfBlock(body);
  return body;
}

bool isAssignmentOrBlock(VDesignObject* s) { return s && (s->kind() == KIND_ASSIGNMENT || isSequentialBlock(s)); }

// if (r) ...; else if (...) ...; with assignments or blocks in the branches.
bool hasResetShape(VDesignObject* body) {
  // The inner statement must be an if without an else. "if (r) q = 0; else if (en) q = d;"
  // matches, but a final else turns the inner statement into KIND_IF_ELSE and the shape is
  // refused.
  if (!body || body->kind() != KIND_IF_ELSE || !isAssignmentOrBlock(body->getThenStmt())) return false;
  VDesignObject* other = body->getElseStmt();
  return other && other->kind() == KIND_IF && isAssignmentOrBlock(other->getStmt());
}

void lintCombinationalBlock(VDesignObject* control, VDesignObject* body, VDesignObject* module, bool resetCandidate) {
  updateSynType(PROCESS_COMBINATIONAL);
  if (TessData* data = getLintData(lintEnv.item)) data->setCombinational(1);
  // Both conditions are needed: the search for a reset candidate must have found something and the
  // body must have the two-branch shape. The flag is set before the body is checked and stays up
  // until lintAlways clears it.
  if (resetCandidate && hasResetShape(body)) lintEnv.asynchronous = 1;
  if (VDesignObject* first = firstStatementOf(body)) {
    if (first->kind() == KIND_CASE) {
      reportAt(first, WARN_INFERRED_MUX);
      const int tag = first->getCaseSynType();
      if (tag != 2 && tag != 3) reportAt(first, WARN_MUX_NOT_PARALLEL_CASE);
    } else {
      reportAt(first, WARN_COMB_ALWAYS_BLOCK);
    }
  }
  lintExp(control->getEventControl(), ACTION_READ_ONLY, module);
  checkSensitivityList(body, module);
}

}  // namespace

// Classifies the event list first, then lets the class decide how the body is treated. With a mode
// already chosen, the control is an ordinary statement inside a larger body and no classification
// takes place.
void lintAlwaysEventControl(VDesignObject* control, VDesignObject* module, int mode) {
  VDesignObject* body = control->getStmt();
  if (mode != MODE_UNCLASSIFIED) {
    if (isNullStmt(body))
      reportAt(body, WARN_EMPTY_STTMNT);
    else
      lintStmt(control, mode, module, nullptr, nullptr);
    return;
  }
  int polarity = 3;
  VDesignObject* candidate = findResetCandidate(body, &polarity);
  std::unique_ptr<VObjectList> list(new VObjectList);
  // The environment gets the list while it is still empty; the classification below fills the same
  // object, so later readers see the finished list.
  lintEnv.sensitivityList = list.get();
  const int eventClass = lintSensitivityList(control->getEventControl(), EVENTS_START, list.get());
  lintEnv.clockClass = eventClass;
  // "@(a or b)" is level and goes the combinational way, "@(posedge clk or negedge r)" is edge and
  // goes to flip-flop inference. Named events, mixtures such as "@(posedge clk or a)" and
  // unsuitable expressions fall to the last branch, which makes the module non-synthesizable.
  if (eventClass == EVENTS_LEVEL) {
    if (body) lintCombinationalBlock(control, body, module, candidate != nullptr);
  } else if (eventClass == EVENTS_EDGE) {
    updateSynType(PROCESS_CLOCKED);
    if (TessData* data = getLintData(lintEnv.item)) data->setSequential(1);
    if (body) inferFlipflops(body, module);
  } else {
    lintExp(control->getEventControl(), ACTION_EVENT_CONTROL, module);
    updateSynType(PROCESS_NON_SYNTHESIZABLE);
    lintOrReportEmpty(body, MODE_BEHAVIOURAL, module);
  }
  // The list dies with this block; nothing may keep reading it.
  lintEnv.sensitivityList = nullptr;
  forgetSensitivityIndex();
}

// ---- Event lists

namespace {

// The returned class is absorbing: the list walk stops as soon as it sees it, so one event list
// draws this message from the walk at most once.
int questionable(VDesignObject* e) {
  reportAt(e, WARN_BAD_EVNT_EXPR);
  return EVENTS_QUESTIONABLE;
}

// Creates the record only if there is none, so marks already collected on the variable survive its
// appearance in another event list.
void attachVariableData(VDesignObject* object) {
  if (object && !getLintData(object) && (isDataVariableKind(object) || object->kind() == KIND_NAMED_EVENT))
    setLintData(object, new TessVariableData(object));
}

VDesignObject* selectedObject(VDesignObject* select) {
  VDesignObject* target = select->getReference();
  return target && target->isReference() ? target->getObject() : nullptr;
}

// A level item may open a list or follow other level items; after an edge or a named event it
// spoils the list.
bool acceptsLevel(int state) { return state == EVENTS_LEVEL || state == EVENTS_START; }

// Only an edge of a plain identifier is accepted: "posedge clk" passes, while "posedge bus[0]" is
// questionable because its operand is a select. The edge expression itself goes on the list, not
// its operand. A clock wider than one bit is reported but still counts as an edge.
int classifyEdge(VDesignObject* e, int state, VObjectList* list) {
  if (state != EVENTS_EDGE && state != EVENTS_START) return questionable(e);
  VObjectList* operands = e->getExprs();
  VDesignObject* operand = operands ? operands->at(0) : nullptr;
  if (!operand || operand->kind() != KIND_IDENTIFIER) return questionable(e);
  list->append(e);
  if (operand->getWidth() != 1) reportAt(e, WARN_CLOCK_NOT_ONE_BIT);
  return EVENTS_EDGE;
}

int classifyIdentifier(VDesignObject* e, int state, VObjectList* list) {
  VDesignObject* object = e->getObject();
  if (isParameterOrSpecparam(object)) reportAt(e, WARN_CONST_EVENT_CTRL);
  attachVariableData(object);
  // Named events form a class of their own: "@(e1 or e2)" stays named, but joining one to a signal
  // or an edge makes the list questionable.
  if (object && object->kind() == KIND_NAMED_EVENT) {
    if (state != EVENTS_NAMED && state != EVENTS_START) return questionable(e);
    list->append(e);
    return EVENTS_NAMED;
  }
  if (!isSignalVariable(object) || !acceptsLevel(state)) return questionable(e);
  list->append(e);
  return EVENTS_LEVEL;
}

int classifySelect(VDesignObject* e, int state, VObjectList* list) {
  VDesignObject* object = selectedObject(e);
  if (e->kind() != KIND_MEMORY_SELECT && object && !isArrayVariable(object)) reportAt(e, WARN_RNG_IN_SNSTVT_LIST);
  attachVariableData(object);
  // The use is recorded before the state is tested, so a select in a list that turns out
  // questionable still counts as read. The record was attached just above if the variable lacked
  // one.
  if (TessData* data = getLintData(object)) data->setUsed(e, USE_DATA);
  if (!acceptsLevel(state)) return questionable(e);
  list->append(e);
  return EVENTS_LEVEL;
}

int classifyLeaf(VDesignObject* e, int state, VObjectList* list);

// The elements join the list one by one and the concatenation itself does not. Each must keep the
// level class, so "{a, b}" adds a and b, while an edge or a named event inside makes the whole
// list questionable.
int classifyConcatenation(VDesignObject* e, int state, VObjectList* list) {
  if (!acceptsLevel(state)) return questionable(e);
  VObjectList* elements = e->getExprs();
  if (!elements || elements->size() == 0) return EVENTS_QUESTIONABLE;
  int result = EVENTS_LEVEL;
  for (int i = 0; i < elements->size() && result == EVENTS_LEVEL; ++i)
    result = lintSensitivityList(elements->at(i), EVENTS_LEVEL, list);
  return result;
}

int classifyLeaf(VDesignObject* e, int state, VObjectList* list) {
  if (state == EVENTS_QUESTIONABLE) return EVENTS_QUESTIONABLE;
  if (!e) return EVENTS_QUESTIONABLE;
  switch (e->kind()) {
    case KIND_EDGE_EXPR:
      return classifyEdge(e, state, list);
    case KIND_IDENTIFIER:
      return classifyIdentifier(e, state, list);
    case KIND_BIT_SELECT:
    case KIND_PART_SELECT:
    case KIND_MEMORY_SELECT:
      return classifySelect(e, state, list);
    case KIND_CONCATENATION:
      return classifyConcatenation(e, state, list);
    case KIND_BITWISE_OP:
    case KIND_LOGICAL_OP: {
      const int op = e->getOp();
      // "@(a | b)" or "@(a || b)" is a single expression, not an event or-list, so it gets its own
      // message in place of the general one and still ends as questionable.
      if (op == OP_BIT_OR || op == OP_LOGICAL_OR) {
        reportAt(e, WARN_WRONG_OR_TYPE);
        return EVENTS_QUESTIONABLE;
      }
      return questionable(e);
    }
    default:
      return questionable(e);
  }
}

}  // namespace

// An or-list is classified operand by operand from left to right, each
// starting from the class of the one before; long lists are walked without
// recursion.
int lintSensitivityList(VDesignObject* expr, int state, VObjectList* list) {
  std::vector<VDesignObject*> pending{expr};
  while (!pending.empty()) {
    VDesignObject* e = pending.back();
    pending.pop_back();
    if (state == EVENTS_QUESTIONABLE) return EVENTS_QUESTIONABLE;
    if (e && e->kind() == KIND_EVENT_OR) {
      VObjectList* operands = e->getExprs();
      // The right operand is pushed first so that the left is popped first: for ((a or b) or c)
      // the stack yields a, then b, then c. A missing operand is pushed as null, which ends the
      // walk as questionable without a message.
      pending.push_back(operands ? operands->at(1) : nullptr);
      pending.push_back(operands ? operands->at(0) : nullptr);
      continue;
    }
    state = classifyLeaf(e, state, list);
  }
  return state;
}

// ---- Initial blocks

void lintInitial(VDesignObject* initial, VDesignObject* module) {
  if (!initial) return;
  resetItemContext(initial);
  moduleData(lintEnv.module ? lintEnv.module : module)->setBehavioral(1);
  updateSynType(PROCESS_NON_SYNTHESIZABLE);
  reportAt(initial, WARN_INITIAL_STMT);
  lintOrReportEmpty(initial->getStmt(), MODE_INITIAL, module);
  lintEnv.item = nullptr;
}

// ---- Synthesis type, set-yet marks, storage test

void updateSynType(int kind) {
  TessData* data = getLintData(lintEnv.module);
  if (!data || data->id != TESS_MODULE) return;
  const int current = data->getSynType();
  if (current == PROCESS_NON_SYNTHESIZABLE) return;
  if (kind == PROCESS_NON_SYNTHESIZABLE)
    data->setSynType(PROCESS_NON_SYNTHESIZABLE);
  else if (current == 0)
    data->setSynType(kind);
  else if (current != kind)
    data->setSynType(4);
}

namespace {

// Every block clears the marks of the module's variables at its start and
// end; a walk over the module's items each time made a module of many
// blocks quadratic. The first clear of a module walks its items; later ones
// clear only the marks made since, those of the module's own items.
struct SetYetMarks {
  VDesignObject* module = nullptr;
  std::vector<VDesignObject*> items;   // the module's, in address order
  std::vector<VDesignObject*> marked;  // since the last clear
};

SetYetMarks& setYetMarks() {
  // Allocated once and never destroyed, so the reference stays valid until the process ends.
  static auto* marks = new SetYetMarks();
  return *marks;
}

void clearItemSetYet(VDesignObject* item) {
  if (!item || item->isReported() || !isDataVariableKind(item)) return;
  if (TessVariableData* data = variableRecord(item)) data->setSetYet(0);
}

}  // namespace

// The cache describes one module at a time. Another module, or items added to the same one, fails
// the comparison and brings back the full walk; a null module leaves the cache empty.
void clearSetYet(VDesignObject* module) {
  SetYetMarks& marks = setYetMarks();
  VObjectList* items = module ? module->getObjects() : nullptr;
  const std::size_t count = items ? static_cast<std::size_t>(items->size()) : 0;
  // The same module with the same items: only the marks since need clearing.
  if (module && module == marks.module && count == marks.items.size()) {
    // Marks on variables that are not among the module's own items are forgotten without being
    // cleared, just as the full walk would not have touched them.
    for (VDesignObject* v : marks.marked)
      if (std::binary_search(marks.items.begin(), marks.items.end(), v)) clearItemSetYet(v);
    marks.marked.clear();
    return;
  }
  marks.module = module;
  marks.items.clear();
  marks.marked.clear();
  for (int i = 0; items && i < items->size(); ++i) {
    marks.items.push_back(items->at(i));
    clearItemSetYet(items->at(i));
  }
  // The binary search in the short path depends on this order.
  std::sort(marks.items.begin(), marks.items.end());
}

// Marks have to be set through here: one set directly on a record would be missed by the short
// clear. The early return keeps a variable from being listed twice between two clears.
void markSetYet(VDesignObject* variable, TessData* record) {
  if (!record || record->getSetYet()) return;
  record->setSetYet(1);
  setYetMarks().marked.push_back(variable);
}

// True as soon as one assignment or task enable is found in a place the walk enters. It enters
// sequential blocks, event and delay controls, if, for and case, but not while, repeat, forever or
// parallel blocks: "begin $display; q = d; end" is true, while the same assignment inside a while
// is false.
bool isSynthStmt(VDesignObject* stmt) {
  if (!stmt) return false;
  switch (stmt->kind()) {
    case KIND_ASSIGNMENT:
    case KIND_TASK_ENABLE:
      return true;
    case KIND_FORCE:
    case KIND_RELEASE:
    case KIND_NULL_STMT:
    case KIND_DISABLE:
    case KIND_PROC_ASSIGN:
    case KIND_DEASSIGN:
    case KIND_SCOPE_STMT:
    case KIND_DOTTED_SCOPE_STMT:
    case KIND_SYSTEM_TASK_ENABLE:
    case KIND_PAR_BLOCK:
    case KIND_NAMED_PAR_BLOCK:
    case KIND_WAIT:
    case KIND_EVENT_TRIGGER:
    case KIND_WHILE:
    case KIND_FOREVER:
    case KIND_REPEAT:
    case KIND_NAMED_EVENT:
      return false;
    case KIND_SEQ_BLOCK:
    case KIND_NAMED_SEQ_BLOCK: {
      VObjectList* stmts = stmt->getStmts();
      for (int i = 0; stmts && i < stmts->size(); ++i)
        if (isSynthStmt(stmts->at(i))) return true;
      return false;
    }
    case KIND_EVENT_CONTROL:
    case KIND_IF:
    case KIND_FOR:
    case KIND_DELAY_CONTROL:
      // A wrapper without a body answers false through the null test at the top.
      return isSynthStmt(stmt->getStmt());
    case KIND_IF_ELSE:
      return isSynthStmt(stmt->getThenStmt()) || isSynthStmt(stmt->getElseStmt());
    case KIND_CASE: {
      VObjectList* clauses = stmt->getObjects();
      for (int i = 0; clauses && i < clauses->size(); ++i)
        if (VDesignObject* clause = clauses->at(i))
          if (isSynthStmt(clause->getStmt())) return true;
      return false;
    }
    default:
      // A kind not listed above is printed and counts as false, so a new statement kind needs a
      // case of its own here.
      std::cout << "Illegal statement in isSynthStmt: ID=" << stmt->kind() << ", stmt=";
      stmt->printOn(std::cout);
      std::cout << '\n';
      return false;
  }
}
