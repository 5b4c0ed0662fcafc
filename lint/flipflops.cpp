// Clocked always blocks: reset conditions, clocks and resets of the event
// list, and the flip-flop style of the body.

#include "lint/flipflops.h"

#include "driver/message_ids.h"
#include "lint/always_lint.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/statements.h"
#include "tree/value_type.h"

namespace {

// Works out which edge of a clocked always block is its clock and which variable its reset, then
// lints the body in a clocked mode. inferFlipflops takes the single top if of the body, gets the
// reset variable and polarity from resetConditionOf, and lets assignClockReset sort the edges
// before any statement is linted. The findings are kept in lint data: use classes on the
// variables, clock and reset records on the always block and the module. Later edges are compared
// with the module's records, so the first block linted sets what the others are held against.
TessData* variableData(VDesignObject* variable) {
  if (!variable) return nullptr;
  TessData* data = getLintData(variable);
  if (!data) {
    data = new TessVariableData(variable);
    setLintData(variable, data);
  }
  return data;
}

VDesignObject* edgeOperand(VDesignObject* edge) {
  VObjectList* operands = edge ? edge->getExprs() : nullptr;
  return operands ? operands->at(0) : nullptr;
}

// The asynchronous SR flip-flop shares its identifier with the synchronous
// one, so it has no name of its own.
constexpr int WARN_INFERRED_ASYNC_SR_FLOP = 617;

}  // namespace

int isPositiveEdge(VDesignObject* e) {
  VOperator* op = objectCast<VOperator>(e);
  // A plain signal in the event list is no operator and has no edge.
  if (!op) return 0;
  if (op->getOp() == OP_POSEDGE) return 1;
  return op->kind() == KIND_EDGE_EXPR && op->getEdge() == EDGE_POSEDGE;
}

// Nested blocks are followed, so an assignment inside two begin-end pairs passes, while a block
// holding an if does not. A null statement gives false.
bool isAllAssignments(VDesignObject* stmt) {
  if (!stmt) return false;
  if (isSequentialBlock(stmt)) {
    VObjectList* stmts = stmt->getStmts();
    for (int i = 0; stmts && i < stmts->size(); ++i)
      if (!isAllAssignments(stmts->at(i))) return false;
    return true;
  }
  return stmt->kind() == KIND_ASSIGNMENT;
}

VDesignObject* findResetCandidate(VDesignObject* stmt, int* polarity) {
  int p = RESET_UNKNOWN;
  VDesignObject* found = nullptr;
  if (VDesignObject* ifStmt = findSingleIf(stmt)) found = resetConditionOf(ifStmt, &p);
  // Written even when no reset is found, and then RESET_UNKNOWN if there is no single if. The
  // pointer may be null.
  if (polarity) *polarity = p;
  return found;
}

VDesignObject* resetConditionOf(VDesignObject* ifStmt, int* polarity) {
  int p = RESET_UNKNOWN;
  VDesignObject* condition = ifStmt ? ifStmt->getCondition() : nullptr;
  VDesignObject* identifier = condition ? recognizeControlExpr(condition, &p) : nullptr;
  VDesignObject* variable = identifier ? identifier->getObject() : nullptr;
  if (!variable) {
    if (polarity) *polarity = RESET_UNKNOWN;
    return nullptr;
  }
  // A recognized condition without a settled polarity counts as active high, as in if (rst), which
  // holds when rst is 1.
  if (p == RESET_UNKNOWN) p = RESET_ACTIVE_HIGH;
  // Set before the use tests, so a caller can get a null variable together with a known polarity.
  if (polarity) *polarity = p;
  const int used = variableData(variable)->getUsed();
  if (used == 0 || isResetUse(used)) return variable;
  // A clock is not a reset.
  if (!(used & USE_DATA)) return nullptr;
  // A variable also used as data is still taken as the reset; the message needs a clock already on
  // record for the block.
  TessData* always = getLintData(lintEnv.item);
  if (always && always->id == TESS_ALWAYS && always->getClock(0)) reportAt(condition, WARN_RESET_IS_DATA);
  return variable;
}

void assignClockReset(VDesignObject* resetVar, int polarity, VObjectList* edges, bool reportStyle) {
  TessData* always = getLintData(lintEnv.item);
  // Lint data of another type is treated as absent: the edges still mark their variables, but
  // nothing is recorded for the block.
  if (always && always->id != TESS_ALWAYS) always = nullptr;
  TessData* module = getLintData(lintEnv.module);
  if (module && module->id != TESS_MODULE) module = nullptr;
  for (int i = 0; edges && i < edges->size(); ++i) {
    VDesignObject* edge = edges->at(i);
    VDesignObject* operand = edgeOperand(edge);
    VDesignObject* v = operand ? operand->getObject() : nullptr;
    TessData* data = variableData(v);
    // An edge that names no variable is passed over. Hence v is not null below, and a null
    // resetVar matches no edge.
    if (!data) continue;
    if (v == resetVar) {
      checkSignalSuffix(v, nameOf(v), 'r');
      // An active-high reset needs a positive edge and an active-low one a negative edge. "negedge
      // rst" with if (rst) is reported, since the branch is taken when rst is high.
      const bool wrong = polarity == RESET_ACTIVE_HIGH ? isNegativeEdge(edge) : isPositiveEdge(edge);
      if (wrong && reportStyle) reportAt(edge, WARN_WRONG_RESET_POLARITY);
      data->setUsed(operand, polarity == RESET_ACTIVE_HIGH ? USE_RESET_HIGH : USE_RESET_LOW);
      if (always) {
        if (VClockEdge* previous = always->getReset(0))
          edge->reportWithObject(WARN_MULT_RESET_ALWAYS, nullptr, previous->variable, "Previous reset");
        else
          always->setReset(VClockEdge{v, polarity});
      }
      if (module) {
        // The module keeps its first reset and reports only a different variable, whereas the
        // block above reports any second reset edge.
        if (VClockEdge* first = module->getReset(0)) {
          if (first->variable != v)
            edge->reportWithObject(WARN_MULT_RESET, nullptr, first->variable, "Previous reset");
        } else {
          module->setReset(VClockEdge{v, polarity});
        }
      }
      continue;
    }
    checkSignalSuffix(v, nameOf(v), 'c');
    // 3 stays for an event that is neither edge. Its variable gets no clock use, but is still
    // entered as the block's clock if there is none yet.
    int clockPolarity = 3;
    if (isPositiveEdge(edge)) {
      data->setUsed(operand, USE_POSEDGE_CLOCK);
      clockPolarity = 1;
    } else if (isNegativeEdge(edge)) {
      checkSignalSuffix(v, nameOf(v), 'z');
      data->setUsed(operand, USE_NEGEDGE_CLOCK);
      clockPolarity = 2;
    }
    if (always) {
      if (VClockEdge* previous = always->getClock(0))
        lintEnv.item->reportWithObject(WARN_MULT_CLOCK_ALWAYS, nullptr, previous->variable, "Previous clock");
      else
        always->setClock(VClockEdge{v, clockPolarity});
    }
    if (module) {
      if (VClockEdge* first = module->getClock(0)) {
        if (first->variable != v)
          edge->reportWithObject(WARN_MULT_CLOCK, nullptr, first->variable, "Previous clock:");
      } else {
        module->setClock(VClockEdge{v, clockPolarity});
      }
    }
  }
  // What remains is a reset variable that has no edge of its own: if (rst) under @(posedge clk)
  // makes rst a synchronous reset.
  if (!always || always->getReset(0) || !resetVar) return;
  always->setSyncreset(VClockEdge{resetVar, polarity});
  // The module lists its synchronous resets as it lists the others, each
  // variable once, for the design report and the reset-without-clock check.
  if (!module) return;
  for (int i = 0; VClockEdge* entry = module->getSyncreset(i); ++i)
    if (entry->variable == resetVar) return;
  module->setSyncreset(VClockEdge{resetVar, polarity});
}

void inferFlipflops(VDesignObject* body, VDesignObject* module) {
  if (!body) return;
  VObjectList* edges = lintEnv.sensitivityList;
  const int nEdges = edges ? edges->size() : 0;
  VDesignObject* ifStmt = findSingleIf(body);
  const bool synth = isSynthStmt(body);

  // Without an else there is no pair of reset and normal branches. A lone if is linted as a clock
  // enable, anything else as plain clocked code.
  if (!ifStmt || ifStmt->kind() != KIND_IF_ELSE) {
    if (synth) {
      // A single edge can only be the clock, which leaves no room for an asynchronous reset.
      if (nEdges < 2) reportAt(body, WARN_NO_ASYNC_RESET);
      reportAt(body, WARN_NO_SYNC_RESET);
    }
    assignClockReset(nullptr, RESET_UNKNOWN, edges, synth);
    if (isNullStmt(body)) {
      reportAt(body, WARN_EMPTY_STTMNT);
      return;
    }
    const int mode = ifStmt ? MODE_CLOCKED_ENABLE : MODE_CLOCKED;
    // Set in the context as well as passed on, because the operator lint reads the mode from
    // lintEnv.
    lintEnv.mode = mode;
    lintStmt(body, mode, module, nullptr, nullptr);
    return;
  }

  int polarity = RESET_UNKNOWN;
  // The reset has to be known before the edges are sorted: only resetVar tells its edge from a
  // clock.
  VDesignObject* resetVar = resetConditionOf(ifStmt, &polarity);
  assignClockReset(resetVar, polarity, edges, synth);
  if (synth) {
    // Three edges, such as a clock, a set and a reset, mean an asynchronous set-reset flip-flop.
    // With fewer, an else branch that is itself an if-else means the synchronous one.
    if (nEdges >= 3) {
      reportAt(ifStmt, WARN_INFERRED_ASYNC_SR_FLOP);
    } else {
      VDesignObject* other = ifStmt->getElseStmt();
      if (other && other->kind() == KIND_IF_ELSE) reportAt(ifStmt, WARN_INFERRED_SNCH_SR_FLOP);
    }
  }
  if (!resetVar) {
    if (synth) reportAt(ifStmt, nEdges < 2 ? WARN_NO_ASYNC_RESET : WARN_NO_SYNC_RESET);
    lintOrReportEmpty(body, MODE_CLOCKED, module);
    return;
  }
  TessData* data = variableData(resetVar);
  data->setObservable();
  // Read after assignClockReset, which may just have marked the variable as a reset.
  const int used = data->getUsed();
  VDesignObject* thenStmt = ifStmt->getThenStmt();
  if (used != USE_PLAIN) {
    // A port reset class already on the variable is held against the polarity of this body. If
    // they agree, the reset branch may hold assignments only; if there is no such class, the
    // body's own polarity is recorded.
    const bool high = (used & USE_PORT_RESET_HIGH) != 0;
    const bool low = (used & USE_PORT_RESET_LOW) != 0;
    if ((high && polarity != RESET_ACTIVE_HIGH) || (low && polarity != RESET_ACTIVE_LOW)) {
      if (synth) reportAt(ifStmt, WARN_WRONG_RESET_POLARITY);
    } else if (high || low) {
      if (synth && !isAllAssignments(thenStmt)) reportAt(thenStmt, WARN_BAD_RESET_SEQUENCE);
    } else {
      data->setUsed(ifStmt, polarity == RESET_ACTIVE_HIGH ? USE_RESET_HIGH : USE_RESET_LOW);
    }
  }
  lintOrReportEmpty(thenStmt, MODE_CLOCKED, module);
  lintOrReportEmpty(ifStmt->getElseStmt(), MODE_CLOCKED, module);
}
