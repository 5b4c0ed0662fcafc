// Shared lint queries and the last-statement test of functions.

#include "lint/lint_utils.h"

#include <cstring>
#include <iostream>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/references.h"
#include "tree/statements.h"

// A falling edge comes in two forms: an operator whose code is OP_NEGEDGE, or an edge expression
// that holds its direction in getEdge. Anything that is not an operator gives 0.
int isNegativeEdge(VDesignObject* e) {
  VOperator* op = objectCast<VOperator>(e);
  if (!op) return 0;
  if (op->getOp() == OP_NEGEDGE) return 1;
  return op->kind() == KIND_EDGE_EXPR && op->getEdge() == EDGE_NEGEDGE;
}

int isNetOrReg(VDesignObject* d) { return d && (d->kind() == KIND_NET || d->kind() == KIND_REG_VAR); }

int isSequentialBlock(VDesignObject* s) {
  return s && (s->kind() == KIND_SEQ_BLOCK || s->kind() == KIND_NAMED_SEQ_BLOCK);
}

int isParameterOrSpecparam(VDesignObject* d) {
  return d && (d->kind() == KIND_PARAMETER || d->kind() == KIND_SPECPARAM);
}

int isArrayVariable(VDesignObject* d) { return d && isArrayKind(d->kind()); }

// Compares by identity, so two separate expressions with the same text are different entries. A
// null object is never found, even if the list holds null entries.
int listContains(const VObjectList* list, VDesignObject* o) {
  if (!list || !o) return 0;
  for (int i = 0; i < list->size(); ++i)
    if (list->at(i) == o) return 1;
  return 0;
}

void printExprList(const VObjectList* list, std::ostream& os, const char* title) {
  if (title) os << title;
  if (!list) {
    os << " Empty exprs\n";
    return;
  }
  for (int i = 0; i < list->size(); ++i) {
    // The comma is written before the null test, so a null entry leaves a visible gap: a, null and
    // b print as "a, , b".
    if (i) os << ", ";
    VDesignObject* e = list->at(i);
    if (!e) continue;
    if (VModulePortBase* port = objectCast<VModulePortBase>(e)) {
      const char* name = port->getPortName();
      if (name) os << name;
    } else {
      e->printOn(os);
    }
  }
  os << '\n';
}

VObjectList* declarationPorts(VDesignObject* declaration) {
  if (VNetDeclBase* net = objectCast<VNetDeclBase>(declaration)) return net->getPorts();
  if (VRegDeclBase* reg = objectCast<VRegDeclBase>(declaration)) return reg->getPorts();
  return nullptr;
}

// ---- lastAssign

namespace {

// The full assignment is 0, so an answer must be compared with these names and not tested as true
// or false.
enum { ASSIGNS_ALL = 0, ASSIGNS_NOTHING = 1, ASSIGNS_SOME = 2 };

// The function's result is recognised by name: inside a Verilog function, the variable that bears
// its name holds the value returned.
int namesFunction(VDesignObject* object, const char* functionName) {
  const char* name = object ? object->getName() : nullptr;
  return name && functionName && std::strcmp(name, functionName) == 0;
}

VDesignObject* objectOfIdentifier(VDesignObject* e) {
  VReference* r = e && e->kind() == KIND_IDENTIFIER ? objectCast<VReference>(e) : nullptr;
  return r ? r->getObject() : nullptr;
}

void checkMultipleOutputs(VDesignObject* rhs) {
  if (theApp && theApp->kessickActive && rhs && rhs->kind() == KIND_CONCATENATION)
    rhs->report(WARN_FUNC_MULT_OUT, nullptr);
}

// Tells how much of the function's result one assignment sets. A target that is not the result,
// whole or selected, counts as assigning nothing.
int assignmentAnswer(VDesignObject* assignment, VDesignObject* function) {
  VDesignObject* target = assignment->getLhs();
  const char* functionName = function->getName();
  if (!target) return ASSIGNS_NOTHING;
  const int k = target->kind();
  if (k == KIND_IDENTIFIER) {
    if (!namesFunction(objectOfIdentifier(target), functionName)) return ASSIGNS_NOTHING;
    checkMultipleOutputs(assignment->getRhs());
    return ASSIGNS_ALL;
  }
  if (k != KIND_BIT_SELECT && k != KIND_PART_SELECT) return ASSIGNS_NOTHING;
  if (!namesFunction(objectOfIdentifier(target->getReference()), functionName)) return ASSIGNS_NOTHING;
  checkMultipleOutputs(assignment->getRhs());
  int32_t left = 0;
  int32_t right = 0;
  if (k == KIND_BIT_SELECT) {
    VDesignObject* index = target->getExpr();
    // With an index that is not constant the bit cannot be told here, so the assignment is taken
    // as a full one.
    if (!index || !index->isConstant()) return ASSIGNS_ALL;
    left = right = target->getIndex();
  } else {
    left = target->getIndexLeft();
    right = target->getIndexRight();
  }
  // Only functions declared with a range can be assigned in part; a select on the result of
  // another kind counts as nothing.
  VRange* range = function->kind() == KIND_RANGE_FUNCTION ? function->getRange() : nullptr;
  if (!range) return ASSIGNS_NOTHING;
  // For a function with range [7:0], f[7:0] gives ASSIGNS_ALL, while f[3:0] and f[7] give
  // ASSIGNS_SOME. With range [0:0], f[0] is the whole result, as both of its bounds are 0.
  return left == range->getLeft() && right == range->getRight() ? ASSIGNS_ALL : ASSIGNS_SOME;
}

// Branches taken one at a time: one that assigns nothing decides, else one
// that assigns part. Nothing to take assigns nothing.
struct BranchAnswer {
  int seen = 0;
  int some = 0;
  int nothing = 0;
  void add(int answer) {
    seen = 1;
    if (answer == ASSIGNS_NOTHING) nothing = 1;
    if (answer == ASSIGNS_SOME) some = 1;
  }
  int result() const { return !seen || nothing ? ASSIGNS_NOTHING : some ? ASSIGNS_SOME : ASSIGNS_ALL; }
};

}  // namespace

// Follows the statement that ends each path and combines the answers of its branches, calling
// itself down to single assignments. Null arguments, and so empty branches, count as assigning
// nothing.
int lastAssign(VDesignObject* statement, VDesignObject* function) {
  if (!statement || !function) return ASSIGNS_NOTHING;
  switch (statement->kind()) {
    case KIND_FORCE:
    case KIND_RELEASE:
    case KIND_NULL_STMT:
    case KIND_DISABLE:
    case KIND_PROC_ASSIGN:
    case KIND_DEASSIGN:
    case KIND_SCOPE_STMT:
    case KIND_DOTTED_SCOPE_STMT:
    case KIND_TASK_ENABLE:
    case KIND_SYSTEM_TASK_ENABLE:
    case KIND_EVENT_CONTROL:
    case KIND_WAIT:
    case KIND_EVENT_TRIGGER:
    case KIND_WHILE:
    case KIND_DELAY_CONTROL:
    case KIND_FOREVER:
    case KIND_NAMED_EVENT:
      return ASSIGNS_NOTHING;
    case KIND_SEQ_BLOCK:
    case KIND_NAMED_SEQ_BLOCK: {
      VObjectList* stmts = statement->getStmts();
      if (!stmts || stmts->size() == 0) return ASSIGNS_NOTHING;
      // Only the last statement decides: begin f = a; x = b; end assigns nothing in this sense,
      // although f was set before.
      return lastAssign(stmts->at(stmts->size() - 1), function);
    }
    case KIND_PAR_BLOCK:
    case KIND_NAMED_PAR_BLOCK: {
      BranchAnswer answer;
      VObjectList* stmts = statement->getStmts();
      // The first branch that assigns nothing settles the result, so the loop stops there; later
      // statements are then not looked at for a concatenated right side either.
      for (int i = 0; stmts && i < stmts->size() && !answer.nothing; ++i)
        answer.add(lastAssign(stmts->at(i), function));
      return answer.result();
    }
    case KIND_IF:
    case KIND_FOR:
    case KIND_REPEAT:
      return lastAssign(statement->getStmt(), function);
    case KIND_IF_ELSE: {
      BranchAnswer answer;
      answer.add(lastAssign(statement->getThenStmt(), function));
      // Both branches are followed even if the first already decides, so a concatenated right side
      // in the else branch is still reported.
      answer.add(lastAssign(statement->getElseStmt(), function));
      return answer.result();
    }
    case KIND_CASE: {
      BranchAnswer answer;
      VObjectList* clauses = statement->getObjects();
      for (int i = 0; clauses && i < clauses->size() && !answer.nothing; ++i) {
        VDesignObject* clause = clauses->at(i);
        // A null clause counts as a branch that assigns nothing, which decides the whole case.
        answer.add(clause ? lastAssign(clause->getStmt(), function) : ASSIGNS_NOTHING);
      }
      return answer.result();
    }
    case KIND_ASSIGNMENT:
      return assignmentAnswer(statement, function);
    default:
      std::cout << "Illegal statement in lastAssign: ID=" << statement->kind() << ", stmt=";
      statement->printOn(std::cout);
      std::cout << '\n';
      return ASSIGNS_NOTHING;
  }
}

void reportIllegalModuleType(VDesignObject* unit) {
  std::cout << "Illegal module type ";
  unit->printOn(std::cout);
  std::cout << ", " << unit->kind() << std::endl;
}

VDesignObject* referencedVariable(VDesignObject* e) {
  if (!e) return nullptr;
  switch (e->kind()) {
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      return e->getObject();
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT: {
      // A select has no declaration of its own, so its target is asked: a[3] and a[7:4] both lead
      // to the declaration of a. A target that is no reference gives null.
      VDesignObject* target = e->getReference();
      return target && target->isReference() ? target->getObject() : nullptr;
    }
    default:
      return nullptr;
  }
}

void reportAt(VDesignObject* object, int number) {
  // Number 0 means no message, so callers may pass a computed number without testing it first.
  if (object && number) object->report(number, nullptr);
}

// Turns a missing object or name into an empty string, so the result can be printed or compared
// without a null test.
const char* nameOf(VDesignObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}
