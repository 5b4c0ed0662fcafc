// The lint of one design unit.
//   Units: lintModule, lintModuleBody, lintPrimitive, lintSubmodules
//   Items: the two walks and the dispatcher
//   Ports, nets and ranges
//   Timing checks, specify paths, defparams
//   Totals, names, dumps

#include <cstring>
#include <iostream>
#include <string>

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "lint/lint_utils.h"
#include "lint/lint_checks.h"
#include "lint/lint_data.h"
#include "lint/lint_driver.h"
#include "lint/lint_env.h"
#include "lint/lint_trace.h"
#include "lint/variable_data.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/verilog_writer.h"

namespace {

bool formattedDatabase() { return (theOptions && theOptions->databaseOutput) || (theApp && theApp->dataBaseMode); }

bool libraryUnitSkipped(VDesignObject* unit) {
  return unit->getLibType() != LIB_SOURCE && theOptions && theOptions->suppressLibraryWarnings;
}

void printUnit(VDesignObject* unit) {
  printSourceText(std::cout, unit);
  std::cout << '\n';
  std::cout.flush();
}

// The unit's record, attached on first need.
TessData* unitData(VDesignObject* unit) { return lintDataMadeAs<TessModuleData>(unit); }

// Unlike unitData, this makes a variable record. An existing record is returned as it is, so facts
// already collected about the declaration are kept.
TessData* variableData(VDesignObject* declaration) {
  TessData* data = getLintData(declaration);
  if (!data) {
    data = new TessVariableData(declaration);
    setLintData(declaration, data);
  }
  return data;
}

// Visits the items in list order and skips null entries, so visitors need no null test. The count
// is read again at each step.
template <class Visit>
void forEachItem(VDesignObject* module, Visit visit) {
  VObjectList* items = module->getObjects();
  for (int i = 0; items && i < items->count; ++i)
    if (VDesignObject* item = items->items[i]) visit(item);
}

}  // namespace

// ---- Units

void lintModule(VDesignObject* unit, bool withSubtree) {
  if (!unit || unit->isReported()) return;
  TessData* data = unitData(unit);
  // A unit instantiated many times is linted on the first visit only; the mark lives in the unit's
  // own record, not in the instance.
  if (data->visited) return;
  switch (unit->kind()) {
    case KIND_MODULE:
      lintModuleBody(unit, withSubtree);
      break;
    case KIND_UDP:
      lintPrimitive(unit);
      break;
    default:
      reportIllegalModuleType(unit);
      break;
  }
  // lintModuleBody marks the modules it really lints. This mark also covers primitives, illegal
  // units and modules left early because of the library or cell options, so none of them is taken
  // up again.
  data->setVisited();
}

void lintModuleBody(VDesignObject* module, bool withSubtree) {
  // Returning here also ends the descent: the units below a skipped module are not linted unless
  // they are reached in some other way.
  if (libraryUnitSkipped(module)) return;
  if (theOptions && theOptions->suppressCellWarnings && module->getCell()) return;
  checkNamingRules(module);
  TessData* data = unitData(module);
  if (data->visited) return;
  // Marked before the instances' units are reached, so that a module that
  // instantiates itself ends the descent.
  data->setVisited();
  // Restores the caller's context on both ways out below, including the early return after
  // printing.
  LintEnvSaver saved;
  resetItemContext(nullptr);
  setLintModule(module);
  // Children come before the parent's own items because computeModuleTotals adds up their finished
  // totals. With a formatted database it also means that a child's text is printed before its
  // parent's.
  if (withSubtree) lintSubmodules(module);
  if (formattedDatabase()) {
    printUnit(module);
    return;
  }
  if (theMessageManager) theMessageManager->startModule();
  if (module->getTimeUnit() == -1) reportAt(module, WARN_EXPCTD_TIME_SCALE);
  if (!sameBaseName(module->fileName(), module->getName())) reportAt(module, WARN_MODULE_NAME_VS_FILE);
  createInputPortData(module);
  lintPortOrder(module);
  lintModuleItems(module, withSubtree);
  // With a submodule missing, the feeder, loop and observability passes are all left out; the
  // output ports and totals are still handled. lintFeeders runs first in this group.
  if (!data->getAnySubmoduleMissing()) {
    lintFeeders(module);
    if (debugInstances) printInstanceData(module);
    if (theOptions && theOptions->combLoops) checkCombinationalLoops(module);
    lintSetObservability(module);
    reportUnobservable(module);
  }
  lintModuleOutputPorts(module);
  if (debugInstances) printPortData(module);
  computeModuleTotals(module, withSubtree);
  // Slot 0 stands for having any at all: a module with a reset of either sort in slot 0 but no
  // clock there is reported.
  if (!data->getClock(0) && (data->getReset(0) || data->getSyncreset(0))) reportAt(module, WARN_RESET_WITHOUT_CLOCK);
  if (databaseDumpRequested && editionCode == 10) dumpModuleDatabase(module, std::cout);
}

void lintPrimitive(VDesignObject* udp) {
  // Reported ahead of the library test, so a primitive from a library gets this message even when
  // library warnings are suppressed.
  reportAt(udp, WARN_UNSUPPORTED_SYNOPSYS);
  if (libraryUnitSkipped(udp)) return;
  checkNamingRules(udp);
  if (formattedDatabase()) printUnit(udp);
}

void lintSubmodules(VDesignObject* module) {
  forEachItem(module, [](VDesignObject* item) {
    // The true makes the descent go to full depth. It ends at units already marked as visited,
    // which is also what stops recursive instantiation.
    if (item->kind() == KIND_MODULE_INSTANCE) lintModule(item->getView(), true);
  });
}

// ---- Items

void lintModuleItems(VDesignObject* module, bool withSubtree) {
  bool havePrevious = false;
  int previousLine = 0;
  forEachItem(module, [&](VDesignObject* item) {
    const int k = item->kind();
    if (k == KIND_ALWAYS) return;
    lintModuleItem(item, module, withSubtree);
    if (k != KIND_MODULE_INSTANCE && k != KIND_GATE_INSTANCE && k != KIND_CONTINUOUS_ASSIGN) return;
    if (havePrevious && item->line() == previousLine) reportAt(item, WARN_MULT_STMT_PER_LINE);
    havePrevious = true;
    previousLine = item->line();
  });
  // Always blocks come after everything else of the module.
  forEachItem(module, [&](VDesignObject* item) {
    if (item->kind() == KIND_ALWAYS) lintModuleItem(item, module, withSubtree);
  });
}

namespace {

void lintNet(VDesignObject* net, VDesignObject* module) {
  const int type = net->getNetType();
  if (type == NET_TRIREG || type == NET_TRI1 || type == NET_TRI0 || type == NET_TRIAND || type == NET_TRIOR)
    reportAt(net, WARN_UNSUPPORTED_SYNOPSYS);
  checkNamingRules(net);
  TessData* data = variableData(net);
  if (VRange* range = net->getRange()) checkDeclarationRange(range, module);
  // From here on only supply nets are handled; other nets need no more than their record and range
  // check.
  if (type != NET_SUPPLY0 && type != NET_SUPPLY1) return;
  // A supply is driven as a whole by its declaration.
  data->setSet(nullptr);
  // The declaration itself is recorded as the place of assignment, since a supply net has no
  // driving statement.
  data->setWhereAssigned(net);
  // Directions are coded 1 input, 2 output, 3 inout, as in portOrderClass. A supply that is also
  // an output or inout is a tied port; one that is an input is driven from two sides.
  const int direction = net->getDirection();
  if (direction == 2 || direction == 3)
    reportAt(net, WARN_TIED_SUPPLY);
  else if (direction == 1)
    reportAt(net, WARN_DST_VAR_IS_INPUT);
}

void lintFunctionItem(VDesignObject* function) {
  checkNamingRules(function);
  lintFunction(function);
}

}  // namespace

// Routes one item to its lint by kind; kinds not listed are passed over in silence. Messages that
// hold for a whole kind, such as constructs synthesis does not support, are given here rather than
// in the called lint.
void lintModuleItem(VDesignObject* item, VDesignObject* module, bool withSubtree) {
  switch (item->kind()) {
    case KIND_MODULE_INSTANCE:
      if (withSubtree) lintInstance(item, module);
      break;
    case KIND_INITIAL:
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      lintInitial(item, module);
      break;
    case KIND_ALWAYS:
      lintAlways(item, module);
      break;
    case KIND_MODULE:
    case KIND_UDP:
      std::cout << "Nested modules ";
      item->printOn(std::cout);
      std::cout << std::endl;
      break;
    case KIND_GATE_INSTANCE: {
      TessData* data = unitData(module);
      // The flag in the module's record limits the gate message to the first gate instance of the
      // module; each gate is still linted.
      if (!data->getHasGateInstances()) {
        reportAt(item, WARN_GATE_INST);
        data->setHasGateInstances(1);
      }
      lintGateInstance(item, module);
      break;
    }
    case KIND_TASK:
      checkNamingRules(item);
      lintTask(item);
      break;
    case KIND_REAL_FUNCTION:
    case KIND_REALTIME_FUNCTION:
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      lintFunctionItem(item);
      break;
    case KIND_SCALAR_FUNCTION:
    case KIND_RANGE_FUNCTION:
    case KIND_INTEGER_FUNCTION:
    case KIND_TIME_FUNCTION:
      lintFunctionItem(item);
      break;
    case KIND_PORT:
      lintPortEntry(item, module);
      break;
    case KIND_CONTINUOUS_ASSIGN:
      lintContAssign(item, module);
      break;
    case KIND_PARAMETER:
    case KIND_SPECPARAM:
      lintParameter(item, module);
      break;
    case KIND_DEFPARAM:
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      reportAt(item, WARN_DEFPARAM);
      lintDefparam(item, module);
      break;
    case KIND_TIME_VAR:
    case KIND_NAMED_EVENT:
      checkNamingRules(item);
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      break;
    case KIND_REAL_VAR:
      checkNamingRules(item);
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      reportAt(item, WARN_REAL_VAR);
      break;
    case KIND_INTEGER_VAR:
      checkNamingRules(item);
      break;
    case KIND_NET:
      lintNet(item, module);
      break;
    case KIND_REG_VAR:
      checkNamingRules(item);
      variableData(item);
      if (VRange* range = item->getRange()) checkDeclarationRange(range, module);
      break;
    case KIND_INTEGER_ARRAY:
    case KIND_TIME_ARRAY:
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      // Array and memory bounds get only the checks of checkRangeBounds. The direction and
      // zero-index messages of checkDeclarationRange are kept for nets and regs.
      checkRangeBounds(item->getMemoryRange(), module);
      break;
    case KIND_REG_MEMORY:
      checkRangeBounds(item->getMemoryRange(), module);
      break;
    case KIND_REAL_ARRAY:
      reportAt(item, WARN_UNSUPPORTED_SYNOPSYS);
      checkRangeBounds(item->getMemoryRange(), module);
      reportAt(item, WARN_REAL_VAR);
      break;
    case KIND_SPECIFY_PATH:
      lintSpecifyPath(item, module);
      break;
    case KIND_TIMING_CHECK:
      lintTimingCheck(item, module);
      break;
    default:
      break;
  }
}

// ---- Ports, nets and ranges

void createInputPortData(VDesignObject* module) {
  forEachItem(module, [&](VDesignObject* port) {
    if (port->kind() != KIND_PORT || port->getDirection() != 1) return;
    VDesignObject* expr = port->getLowConn();
    if (!expr) return;
    if (!getLintData(port)) setLintData(port, new TessPortData);
    // The port reaches the expression lint through the context, not as an argument. It is cleared
    // straight after the call, so that later expressions are not tied to the last input port.
    lintEnv.inputPort = port;
    lintExp(expr, ACTION_FEED_INPUT_PORT, module);
    lintEnv.inputPort = nullptr;
  });
}

namespace {

// Ports are expected as outputs, then inouts, then inputs.
int portOrderClass(int direction) {
  switch (direction) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 1:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

void lintPortOrder(VDesignObject* module) {
  // The highest class met so far, which never goes down. For output, input, output, inout the
  // classes are 1, 3, 1, 2: the third and the fourth port are both reported, as each is below 3.
  int highest = 0;
  forEachItem(module, [&](VDesignObject* port) {
    if (port->kind() != KIND_PORT) return;
    const int direction = port->getDirection();
    // A port without a direction has been reported as undeclared already.
    const int order = portOrderClass(direction);
    if (order && order < highest) reportAt(port, WARN_PORT_OUT_IO_IN);
    if (order > highest) highest = order;
    if (direction == 3) reportAt(port, WARN_INOUT_PORT);
    VDesignObject* expr = port->getLowConn();
    if (!expr) return;
    // Anything but a plain identifier inside the port, such as a select or a concatenation, cannot
    // bear the port's name and is reported without comparing.
    if (expr->kind() != KIND_IDENTIFIER) {
      reportAt(expr, WARN_PORT_NAME_DIFFERS);
      return;
    }
    const char* portName = port->getName();
    const char* signal = expr->getName();
    // A missing name on either side counts as a difference; the test also keeps null out of
    // strcmp.
    if (!portName || !signal || std::strcmp(portName, signal) != 0) reportAt(expr, WARN_PORT_NAME_DIFFERS);
  });
}

void lintPortEntry(VDesignObject* port, VDesignObject* module) {
  // Neither a name nor an inner connection means an empty place in the port list, so the message
  // can identify it only by its position.
  if (!port->getName() && !port->getLowConn())
    reportPortMessage(port, WARN_UNCONNCTED_PORT, port->getPosition(), nullptr);
}

int reportPortMessage(VDesignObject* object, int number, int position, const char* text) {
  if (!object) return 0;
  // Position 2 with the text clk gives " Port # 2 (clk)"; without a text the parentheses are left
  // out.
  std::string detail = " Port # " + std::to_string(position);
  if (text) {
    detail += " (";
    detail += text;
    detail += ')';
  }
  return object->report(number, detail.c_str());
}

void checkRangeBounds(VRange* range, VDesignObject* module) {
  if (!range) return;
  VDesignObject* left = range->getLeftExpr();
  VDesignObject* right = range->getRightExpr();
  lintExp(left, ACTION_USED_DATA, module);
  lintExp(right, ACTION_USED_DATA, module);
  // Each bound is tested on its own, so [-1:-4] gives two messages, each placed at its own
  // expression.
  if (range->getLeft() < 0) reportAt(left, WARN_NEG_RNG);
  if (range->getRight() < 0) reportAt(right, WARN_NEG_RNG);
}

void checkDeclarationRange(VRange* range, VDesignObject* module) {
  if (!range) return;
  checkRangeBounds(range, module);
  const int32_t left = range->getLeft();
  const int32_t right = range->getRight();
  // The messages add up, though the last two exclude each other. [7:0] gives only the
  // right-to-left one, [0:7] the non-zero index and the left-to-right one, [8:1] the non-zero
  // index and the right-to-left one, and [0:0] none.
  if (right != 0) reportAt(range->getRightExpr(), WARN_DEC_INDX_TO_ZERO);
  if (right < left) reportAt(range->getLeftExpr(), WARN_RGT_TO_LFT);
  if (left < right) reportAt(range->getLeftExpr(), WARN_LFT_TO_RGT);
}

// ---- Timing checks, specify paths, defparams

namespace {

// The argument that names the notifier, -1 for none.
int notifierIndex(int checkType) {
  switch (checkType) {
    case TC_SETUP:
    case TC_HOLD:
    case TC_WIDTH:
    case TC_SKEW:
    case TC_RECOVERY:
      return 3;
    case TC_PERIOD:
      return 2;
    case TC_SETUPHOLD:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

void lintTimingCheck(VDesignObject* check, VDesignObject* module) {
  LintEnvSaver saved;
  // The check becomes the current item, so its arguments are not linted under lists or ports left
  // by the item before; the saver puts the earlier context back at the end.
  resetItemContext(check);
  VObjectList* args = check->getExprs();
  const int notifier = notifierIndex(check->getTCType());
  for (int i = 0; args && i < args->count; ++i) {
    VDesignObject* arg = args->items[i];
    if (!arg) continue;
    if (i != notifier) {
      lintExp(arg, ACTION_USED_PLAIN, module);
      continue;
    }
    // A timing check toggles its notifier on a violation, so this argument is linted as something
    // written, while the others are read.
    lintExp(arg, ACTION_PROCEDURAL_TARGET, module);
    if (arg->kind() != KIND_IDENTIFIER) continue;
    // The mark goes on the declaration's record, and only if one exists already; none is made
    // here.
    if (TessData* data = getLintData(arg->getObject())) data->setIsNotifier(1);
  }
}

void lintSpecifyPath(VDesignObject* path, VDesignObject* module) {
  LintEnvSaver saved;
  resetItemContext(path);
  VObjectList* delays = path->getDelays();
  // Only the delay expressions of the path are linted here, as plain reads.
  for (int i = 0; delays && i < delays->count; ++i)
    if (VDesignObject* delay = delays->items[i]) lintExp(delay, ACTION_USED_PLAIN, module);
}

void lintDefparam(VDesignObject* defparam, VDesignObject* module) {
  lintExp(defparam->getRhs(), ACTION_USED_DATA, module);
  // The left side is not linted as an expression; it takes part only in the width comparison with
  // the value.
  checkAssignmentWidth(defparam->getLhs(), defparam->getRhs(), module);
}

// ---- Totals, names, dumps

void computeModuleTotals(VDesignObject* module, bool withSubtree) {
  TessData* data = unitData(module);
  int flipflops = 0;
  int latches = 0;
  forEachItem(module, [&](VDesignObject* d) {
    if (d->isReported()) return;
    if (d->kind() == KIND_REG_VAR) {
      TessData* v = getLintData(d);
      // Only variable records carry the clock and gate marks read below, so a reg without a
      // record, or with one of another type, adds nothing.
      if (!v || v->id != TESS_VAR) return;
      // The width is handed over, so an 8-bit register weighs more than a single bit. A register
      // with both a flip-flop clock and a gate enters both counts.
      if (v->getFlipflopClock()) flipflops = TessModuleData::addCount(flipflops, d->getWidth());
      if (v->getGate()) latches = TessModuleData::addCount(latches, d->getWidth());
    } else if (d->kind() == KIND_MODULE_INSTANCE && withSubtree) {
      VDesignObject* unit = d->getView();
      if (!unit || unit->isReported()) return;
      TessData* below = getLintData(unit);
      if (!below) return;
      // Done for each instance, not for each unit: a child holding 8 flip-flops in all and
      // instantiated three times brings in 24. The child's own totals must therefore be complete
      // by now.
      data->incNAllFlipflops(below->getNAllFlipflops());
      data->incNAllLatches(below->getNAllLatches());
      data->incNAllTristates(below->getNAllTristates());
    }
  });
  // The module's own counts are set, but the overall ones are added on top of what the children
  // brought. A second run would add everything again; the visited mark in lintModuleBody prevents
  // that.
  data->setNFlipflops(flipflops);
  data->incNAllFlipflops(flipflops);
  data->setNLatches(latches);
  data->incNAllLatches(latches);
  // Tristates are not counted in the walk above; the module's own number is taken from its record
  // as it stands by now.
  data->incNAllTristates(data->getNTristates());
}

namespace {

// The name without its directory and without anything from the first dot.
std::string baseName(const char* text) {
  if (!text) return std::string();
  const char* start = std::strrchr(text, '/');
  start = start ? start + 1 : text;
  // The dot is searched for after the last slash, so dots in directory names do no harm:
  // lib.v1/cpu.rtl.v becomes cpu. A name without a dot is kept whole, and null gives an empty
  // string.
  const char* dot = std::strchr(start, '.');
  return dot ? std::string(start, static_cast<std::size_t>(dot - start)) : std::string(start);
}

}  // namespace

bool sameBaseName(const char* fileName, const char* moduleName) {
  const std::string first = baseName(fileName);
  const std::string second = baseName(moduleName);
  // The comparison is case-sensitive, so CPU in cpu.v is a mismatch. Both names go through
  // baseName, and two null names count as equal.
  if (first == second) return true;
  if (debugFileNames)
    std::cout << "start1=" << first << ", start2=" << second << ", len1=" << first.size() << ", len2=" << second.size()
              << std::endl;
  return false;
}

void printInstanceData(VDesignObject* module) {
  forEachItem(module, [](VDesignObject* item) {
    if (item->kind() != KIND_MODULE_INSTANCE) return;
    const char* name = item->getName();
    std::cout << "=== Data for instance " << (name ? name : "") << std::endl;
  });
}

void printPortData(VDesignObject* module) {
  const char* moduleName = module->getName();
  std::cout << "======= Ports for module " << (moduleName ? moduleName : "") << std::endl;
  forEachItem(module, [](VDesignObject* port) {
    // Only output ports are printed (direction 2); inouts and inputs are left out.
    if (port->kind() != KIND_PORT || port->getDirection() != 2) return;
    const char* name = port->getPortName();
    std::cout << "Data for outtput port " << (name ? name : "") << std::endl;
    TessData* data = getLintData(port);
    if (!data) {
      std::cout << "No data" << std::endl;
      return;
    }
    // A port's lists are made by its first feed: without one they are empty.
    VObjectList none(0);
    // A null list would make printObjectList write its null-set line, so an empty list is passed
    // instead and just the label appears.
    printObjectList("feedports: ", data->getFeedPorts() ? data->getFeedPorts() : &none);
    printObjectList("feedvars: ", data->getFeedVars() ? data->getFeedVars() : &none);
  });
}

void printObjectList(const char* label, VObjectList* list) {
  if (!list) {
    std::cout << "Null set for " << label << std::endl;
    return;
  }
  std::cout << label;
  for (int i = 0; i < list->count; ++i) {
    VDesignObject* entry = list->items[i];
    if (!entry) continue;
    if (entry->kind() == KIND_PORT) {
      const char* name = entry->getPortName();
      std::cout << " port " << (name ? name : "");
    } else if (objectCast<VVariableDecl>(entry)) {
      const char* name = entry->getName();
      std::cout << " var " << (name ? name : "");
    } else {
      std::cout << " expr ";
      entry->printOn(std::cout);
    }
  }
  std::cout << std::endl;
}
