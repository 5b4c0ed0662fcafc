// The per-module analyses after the items.
//   Helpers
//   Never set, never used
//   Combinational loops and flip-flop clocks
//   Observability
//   Output ports

#include "lint/module_analyses.h"

#include <deque>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "driver/message_ids.h"
#include "lint/instance_lint.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/lint_utils.h"
#include "lint/variable_data.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

// ---- Helpers

namespace {

TessData* portData(VDesignObject* port) { return lintDataMadeAs<TessPortData>(port); }

template <class Visit>
void forEachDeclaration(VDesignObject* scope, Visit visit) {
  VObjectList* objects = scope ? scope->getObjects() : nullptr;
  for (int i = 0; objects && i < objects->size(); ++i)
    if (VDesignObject* d = objects->at(i)) visit(d);
}

bool isSubprogram(int k) { return k == KIND_TASK || isFunctionKind(k); }

// Tasks, functions, parameters and every variable and array kind.
bool isDeclaredItem(VDesignObject* d) {
  const int k = d->kind();
  return isSubprogram(k) || k == KIND_PARAMETER || k == KIND_SPECPARAM || k == KIND_NAMED_EVENT ||
         isDataVariableKind(d);
}

int directionOf(VDesignObject* d) { return d ? d->getDirection() : 0; }

bool hasFeeders(TessData* data) {
  VObjectList* feeders = data ? data->getFeeders() : nullptr;
  return feeders && feeders->size() > 0;
}

}  // namespace

// ---- Never set, never used

void lintFeeders(VDesignObject* module) {
  if (debugFeeders) {
    std::cout << "PrintFeeders before expansion\n";
    printFeeders(module);
  }
  forEachDeclaration(module, [](VDesignObject* d) {
    if (!isDeclaredItem(d)) return;
    TessData* data = getLintData(d);
    if (!data) {
      lintUnusedVariable(d);
      return;
    }
    if (data->getUsed() != 0) {
      if (!data->getAllused()) {
        if (isArrayVariable(d))
          reportAt(d, WARN_NOT_ALL_ELEMENTS_USED);
        else if (!(isDataVariableKind(d) && directionOf(d) == 2))
          reportAt(d, WARN_NOT_ALL_BITS_USED);
      }
    } else if (lintUnusedVariable(d)) {
      return;
    }
    lintUnsetVariable(d);
  });
  if (debugFeeders) {
    std::cout << "PrintFeeders after expansion\n";
    printFeeders(module);
  }
}

void lintUnsetVariable(VDesignObject* d) {
  TessData* data = getLintData(d);
  if (!data) return;
  if (data->getSet()) {
    if (!data->getAllset()) reportAt(d, isArrayVariable(d) ? WARN_NOT_ALL_ELEMENTS_SET : WARN_NOT_ALL_BITS_SET);
    return;
  }
  const int k = d->kind();
  if (isSubprogram(k) || isParameterOrSpecparam(d)) return;
  const int direction = directionOf(d);
  if (isDataVariableKind(d) && direction == 1) return;
  if (direction == 2)
    reportAt(d, WARN_UNSET_OUTPUT);
  else if (direction == 3)
    reportAt(d, WARN_UNSET_INOUT);
  else
    reportAt(d, k == KIND_NAMED_EVENT ? WARN_UNTRIGGERED_EVENT : WARN_UNSET_VAR);
}

bool lintUnusedVariable(VDesignObject* d) {
  const int k = d->kind();
  if (k == KIND_TASK) {
    reportAt(d, WARN_UNUSED_TASK);
    return true;
  }
  if (isFunctionKind(k)) {
    reportAt(d, WARN_UNUSED_FUNC);
    return true;
  }
  if (isParameterOrSpecparam(d)) {
    reportAt(d, WARN_UNUSED_PARM);
    return true;
  }
  TessData* data = getLintData(d);
  if (!data) {
    reportAt(d, WARN_UNUSED_VAR);
    return true;
  }
  if (isDataVariableKind(d)) {
    switch (directionOf(d)) {
      case 2:
        return false;
      case 1:
        reportAt(d, WARN_UNUSED_INPUT);
        addUnconnectedInput(d);
        return true;
      case 3:
        reportAt(d, WARN_UNUSED_INOUT);
        return true;
      default:
        break;
    }
  }
  reportAt(d, data->getSet() ? WARN_VAR_SET_NOT_USED : WARN_UNUSED_VAR);
  return true;
}

void printFeeders(VDesignObject* module) {
  forEachDeclaration(module, [](VDesignObject* d) {
    if (!isDeclaredItem(d)) return;
    std::cout << "printFeeders for " << nameOf(d) << '\n';
    TessData* data = getLintData(d);
    if (!data) {
      std::cout << "printFeeders: no data for ";
      d->printBriefOn(std::cout);
      std::cout << '\n';
      return;
    }
    if (!data->getSet()) std::cout << "  Unset\n";
    TessData* variable = variableRecord(d);
    if (d->kind() == KIND_NAMED_EVENT || isParameterOrSpecparam(d) || (variable && variable->getIsLoopIndex())) return;
    const bool outputVector = directionOf(d) == 2 && d->getRange();
    if (!data->getUsed() && !outputVector) std::cout << "  Unused!!! \n";
    if (hasFeeders(variable)) {
      std::cout << "Feeders for " << nameOf(d);
      printExprList(variable->getFeeders(), std::cout, " = ");
    }
  });
}

// ---- Combinational loops and flip-flop clocks

namespace {

// What the searches of one module share. The members of a reported loop
// keep their mark across searches, so that a loop is reported once and not
// searched again from each of its variables; the marks one search sets
// behind flip-flops and ports are cleared before the next.
struct LoopMarks {
  std::unordered_set<VDesignObject*> reported;
  std::vector<VDesignObject*> transient;

  void mark(VDesignObject* v, bool member) {
    TessData* data = variableRecord(v);
    if (!data) return;
    data->setInLoop(1);
    if (member)
      reported.insert(v);
    else
      transient.push_back(v);
  }
  void clearTransient() {
    for (VDesignObject* v : transient)
      if (!reported.count(v))
        if (TessData* data = variableRecord(v)) data->setInLoop(0);
    transient.clear();
  }
};

LoopMarks defaultMarks;
LoopMarks* loopMarks = &defaultMarks;

bool isPortEntry(VDesignObject* o) { return o && o->kind() == KIND_PORT; }

// The first port entry of a variable, or null.
VDesignObject* firstPortOf(VDesignObject* variable) {
  VObjectList* ports = variable ? declarationPorts(variable) : nullptr;
  return ports && ports->size() > 0 ? ports->at(0) : nullptr;
}

// Gives each port of a variable the positions of the clock and reset ports;
// `label` names the ports in the debug lines, and only a feeder's ports
// print their reset.
void markClockPorts(VObjectList* ports, int clockAt, bool hasReset, int resetAt, const char* label, bool printReset) {
  for (int i = 0; ports && i < ports->size(); ++i) {
    VDesignObject* port = ports->at(i);
    if (!port) continue;
    TessData* data = portData(port);
    data->setFlipflopClockPort(clockAt);
    if (debugPaths)
      std::cout << "The " << label << "clock for " << nameOf(port) << "(" << port->getPosition() << ") is " << clockAt
                << '\n';
    if (hasReset) {
      data->setFlipflopResetPort(resetAt);
      if (debugPaths && printReset)
        std::cout << "The " << label << "reset for " << nameOf(port) << " is " << resetAt << '\n';
    }
  }
}

// A flip-flop whose clock (and reset) come in through ports of the module:
// the ports of a variable that feeds it, and an output it drives, learn the
// positions of those ports.
void recordClockPorts(VDesignObject* start, VDesignObject* feeder) {
  TessData* startData = variableRecord(start);
  VDesignObject* clockPort = firstPortOf(startData ? startData->getFlipflopClock() : nullptr);
  if (!clockPort) return;
  const int clockAt = clockPort->getPosition();
  VDesignObject* resetPort = firstPortOf(startData->getFlipflopReset());
  const int resetAt = resetPort ? resetPort->getPosition() : -1;
  markClockPorts(declarationPorts(feeder), clockAt, resetPort != nullptr, resetAt, "port", true);
  if (directionOf(start) != 2) return;
  markClockPorts(declarationPorts(start), clockAt, resetPort != nullptr, resetAt, "oport", false);
}

// One search and the searches it starts, on a stack of their own: feeder
// chains are as long as the design is deep. Frames are visited in the
// order the recursive description takes.
class LoopSearch {
 public:
  void run(VDesignObject* variable);

 private:
  enum Step { STEP_NONE, STEP_BEHIND_FLOP, STEP_BEHIND_PORT, STEP_DEEPER };
  enum { PUSHED = -1 };
  struct Frame {
    bool trace;                  // a path trace; otherwise a search from var
    VDesignObject* var;          // the search's variable, or the trace's start
    VObjectList* feeders;        // the trace's feeders
    int next;                    // the next feeder
    int depth;
    std::size_t visited;         // the search's visited list
    VDesignObject* pending;      // the feeder whose nested step runs
    Step step;
  };
  struct Visited {
    VObjectList* list;
    std::unordered_set<VDesignObject*> members;
    bool add(VDesignObject* o) {
      if (!members.insert(o).second) return false;
      list->append(o);
      return true;
    }
  };

  // Push the search of a variable; false when it only marked it checked.
  bool openSearch(VDesignObject* variable);
  void openTrace(VDesignObject* start, VObjectList* feeders, std::size_t visited, int depth);
  // The next steps of the top trace: PUSHED, or the trace's result.
  int advance();
  // The trace on top ended with result: its caller goes on.
  void endTrace(int result);
  // The search on top ended: its caller goes on.
  void endSearch();
  // Resumes the trace on top after a nested search.
  int afterSearch(Frame& caller);

  std::vector<Frame> stack;
  std::deque<Visited> visits;
};

bool LoopSearch::openSearch(VDesignObject* variable) {
  TessData* data = variableRecord(variable);
  if (!data) return false;
  if (!hasFeeders(data) || data->getChecked() || data->getInLoop()) {
    data->setChecked(1);
    return false;
  }
  if (debugLoops) std::cout << "checkCombinationalLoop for " << nameOf(variable) << '\n';
  data->setChecked(1);
  VObjectList* all = VObjectList::withRoomFor(0);
  data->setAllFeeders(all);
  visits.push_back({all, {}});
  const std::size_t at = visits.size() - 1;
  stack.push_back({false, variable, nullptr, 0, 0, at, nullptr, STEP_NONE});
  openTrace(variable, data->getFeeders(), at, 0);
  return true;
}

void LoopSearch::openTrace(VDesignObject* start, VObjectList* feeders, std::size_t visited, int depth) {
  // A port entry as start ends at once: nothing feeds it here.
  if (!isPortEntry(start))
    if (TessData* data = variableRecord(start)) data->setObservable();
  stack.push_back({true, start, isPortEntry(start) ? nullptr : feeders, 0, depth, visited, nullptr, STEP_NONE});
}

int LoopSearch::advance() {
  const std::size_t at = stack.size() - 1;
  Frame& frame = stack[at];
  Visited& visited = visits[frame.visited];
  VDesignObject* start = frame.var;
  while (frame.feeders && frame.next < frame.feeders->size()) {
    VDesignObject* f = frame.feeders->at(frame.next++);
    if (!f) continue;
    if (debugLoops) std::cout << "Iterating over " << nameOf(f) << '\n';
    if (isPortEntry(f)) continue;
    TessData* data = variableRecord(f);
    if (data) data->setObservable();
    if (data && data->getInLoop() && !isLocalVar(f)) return 1;
    if (f == start) {
      if (data && (data->getFlipflopClock() || data->getFlipflopReset())) return 3;
      reportLoop(f);
      if (!isLocalVar(f)) return 0;
      continue;
    }
    if (!visited.add(f)) continue;
    if (data && data->getFlipflopClock()) {
      // A flip-flop output: the path ends here and a search starts behind it.
      checkVarClocksCompatibility(f, start);
      frame.pending = f;
      frame.step = STEP_BEHIND_FLOP;
      if (openSearch(f)) return PUSHED;
      return afterSearch(stack[at]);
    }
    if (!data || !isNetOrReg(f)) continue;
    recordClockPorts(start, f);
    if (!hasFeeders(data)) continue;
    const int direction = directionOf(f);
    if (isArrayVariable(f) || direction == 2 || direction == 3) {
      frame.pending = f;
      frame.step = STEP_BEHIND_PORT;
      if (openSearch(f)) return PUSHED;
      const int r = afterSearch(stack[at]);
      if (r != PUSHED) return r;
      continue;
    }
    frame.pending = f;
    frame.step = STEP_DEEPER;
    openTrace(start, data->getFeeders(), frame.visited, frame.depth + 1);
    return PUSHED;
  }
  if (debugLoops) printExprList(visited.list, std::cout, "Returning 0 ");
  return 2;
}

// PUSHED here means: go on with the caller's next feeder.
int LoopSearch::afterSearch(Frame& caller) {
  VDesignObject* f = caller.pending;
  const Step step = caller.step;
  caller.pending = nullptr;
  caller.step = STEP_NONE;
  loopMarks->mark(f, false);
  if (step != STEP_BEHIND_FLOP) return PUSHED;
  if (f->kind() == KIND_NET) {
    VObjectList* ports = declarationPorts(f);
    for (int i = 0; ports && i < ports->size(); ++i)
      if (VDesignObject* port = ports->at(i)) visits[caller.visited].add(port);
  }
  return 3;
}

void LoopSearch::endTrace(int result) {
  for (;;) {
    const std::size_t visited = stack.back().visited;
    stack.pop_back();
    Frame& caller = stack.back();
    if (!caller.trace) return;  // the search's own trace: endSearch follows
    VDesignObject* f = caller.pending;
    caller.pending = nullptr;
    caller.step = STEP_NONE;
    if (result == 0 || result == 1) {
      // The path closes a loop (0), reported where it closed, or joins one
      // (1): its variables are marked and not searched again.
      loopMarks->mark(f, result == 0);
      if (debugLoops) printExprList(visits[visited].list, std::cout, "Returning LOOP ");
      continue;  // the caller returns the same result
    }
    result = advance();
    if (result == PUSHED) return;
  }
}

void LoopSearch::endSearch() {
  for (;;) {
    Frame done = stack.back();
    stack.pop_back();
    if (debugLoops) {
      TessData* data = variableRecord(done.var);
      std::cout << "Expanding " << nameOf(done.var);
      printExprList(data ? data->getFeeders() : nullptr, std::cout, " from ");
      printExprList(visits[done.visited].list, std::cout, " to ");
    }
    if (stack.empty()) return;
    int result = afterSearch(stack.back());
    if (result == PUSHED) result = advance();
    if (result == PUSHED) return;
    endTrace(result);
    if (stack.empty() || stack.back().trace) return;
  }
}

void LoopSearch::run(VDesignObject* variable) {
  if (!openSearch(variable)) return;
  while (!stack.empty()) {
    if (!stack.back().trace) {
      endSearch();
      continue;
    }
    const int result = advance();
    if (result != PUSHED) endTrace(result);
  }
}

}  // namespace

void checkCombinationalLoop(VDesignObject* variable) {
  LoopSearch search;
  search.run(variable);
}

void checkCombinationalLoops(VDesignObject* module) {
  LoopMarks marks;
  std::vector<VDesignObject*> variables;
  forEachDeclaration(module, [&](VDesignObject* d) {
    if (!isSignalVariable(d)) return;
    TessData* data = variableRecord(d);
    if (!data) return;
    variables.push_back(d);
    // Loops found while the items were linted are reported already.
    if (data->getInLoop()) marks.reported.insert(d);
  });
  LoopMarks* saved = loopMarks;
  loopMarks = &marks;
  for (VDesignObject* v : variables) {
    if (variableRecord(v)->getChecked()) continue;
    marks.clearTransient();
    checkCombinationalLoop(v);
  }
  loopMarks = saved;
}

void reportLoop(VDesignObject* variable) {
  TessData* data = variableDataFor(variable);
  if (!data) return;
  if (!data->getInLoop() && !isLocalVar(variable))
    reportAt(variable, isNetOrReg(variable) && variable->getRange() ? WARN_POTNT_COMB_LOOP : WARN_COMB_LOOP);
  loopMarks->mark(variable, true);
}

void checkVarClocksCompatibility(VDesignObject* src, VDesignObject* dst) {
  TessData* s = variableRecord(src);
  TessData* d = variableRecord(dst);
  VDesignObject* srcClock = s ? s->getFlipflopClock() : nullptr;
  VDesignObject* dstClock = d ? d->getFlipflopClock() : nullptr;
  if (debugClocks) {
    std::cout << "checkVarClocksCompatibility, srcvar=" << nameOf(src) << ", dstvar=" << nameOf(dst) << '\n';
    if (srcClock)
      std::cout << "  clocksrcvar=" << nameOf(srcClock) << '\n';
    else
      std::cout << "  No clock for srcvar\n";
    if (dstClock)
      std::cout << "  clockdstvar=" << nameOf(dstClock) << '\n';
    else
      std::cout << "  No clock for dstvar\n";
  }
  if (!srcClock || !dstClock) return;
  if (srcClock != dstClock && src->kind() == KIND_REG_VAR && dst->kind() == KIND_REG_VAR)
    src->reportWithObject(WARN_WRONG_FLOP_CLOCK, nullptr, dst, "Other flipflop");
  if (s->getFlipflopReset() != d->getFlipflopReset())
    src->reportWithObject(WARN_WRONG_FLOP_RESET, nullptr, dst, "Other flipflop");
}

// ---- Observability

bool isClockOrResetUse(int useClass) {
  const int clockOrReset = USE_POSEDGE_CLOCK | USE_NEGEDGE_CLOCK | USE_PORT_RESET_HIGH | USE_PORT_RESET_LOW |
                           USE_RESET_HIGH | USE_RESET_LOW;
  return useClass != USE_PLAIN && useClass != USE_NOT_TRACKED && (useClass & clockOrReset) != 0;
}

void lintSetObservability(VDesignObject* module) {
  if (debugObservability) std::cout << "^^^^^^^ lintSetObservability:\n";
  forEachDeclaration(module, [](VDesignObject* d) {
    if (!isSignalVariable(d)) return;
    const int direction = directionOf(d);
    if (direction != 2 && direction != 3) return;
    TessData* data = variableRecord(d);
    if (!data) return;
    if (debugObservability) std::cout << "  ^^^^^^^ " << nameOf(d) << '\n';
    data->setObservable();
  });
}

void reportUnobservable(VDesignObject* module) {
  forEachDeclaration(module, [](VDesignObject* d) {
    if (!isSignalVariable(d) || d->isReported()) return;
    TessData* data = variableRecord(d);
    if (!data) {
      reportAt(d, WARN_UNOBSERVABLE);
      return;
    }
    if (data->getObservable() || directionOf(d) == 2 || isClockOrResetUse(data->getUsed())) return;
    reportAt(d, WARN_UNOBSERVABLE);
  });
}

// ---- Output ports

bool isObservableExpr(VDesignObject* e) {
  if (!e) return false;
  const int k = e->kind();
  if (k != KIND_IDENTIFIER && k != KIND_BIT_SELECT && k != KIND_PART_SELECT && k != KIND_MEMORY_SELECT) return false;
  TessData* data = variableDataFor(referencedVariable(e));
  return data && data->getObservable();
}

VDesignObject* clockResetVariableOf(VDesignObject* e) {
  if (!e || e->kind() != KIND_IDENTIFIER) return nullptr;
  VDesignObject* variable = e->getObject();
  TessData* data = variableRecord(variable);
  return data && isClockOrResetUse(data->getUsed()) ? variable : nullptr;
}

void lintModuleOutputPorts(VDesignObject* module) {
  if (debugPorts) std::cout << "lintModuleOutputPorts: iterating over the ports of " << nameOf(module) << '\n';
  forEachDeclaration(module, [module](VDesignObject* port) {
    if (!isPortEntry(port)) return;
    VDesignObject* e = port->getLowConn();
    if (!e) return;
    VDesignObject* v = clockResetVariableOf(e);
    TessData* data = portData(port);
    if (isObservableExpr(e)) data->setObservable();
    if (debugPorts) {
      std::cout << "  Lowconn=";
      e->printOn(std::cout);
      std::cout << '\n';
      if (v) std::cout << "  Var=" << nameOf(v) << '\n';
    }
    if (v) data->setUsed(e, variableRecord(v)->getUsed());
    switch (port->getDirection()) {
      case 1:
        if (v) data->setClockVar(v);
        if (data->getUsed() == 0) data->setUsed(e, USE_PLAIN);
        break;
      case 2:
        lintEnv.moduleOutputPort = port;
        lintExp(e, ACTION_ADD_TO_OUTPUT_PORT, module);
        lintEnv.moduleOutputPort = nullptr;
        break;
      default:
        break;
    }
  });
}
