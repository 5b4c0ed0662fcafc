// Checks of built-in gate instances and of user-defined primitives with
// their table rows, made while they are resolved.
//   gate counts
//   primitives
//   table rows

#include <cstring>
#include <iostream>

#include "driver/message_ids.h"
#include "tree/checks.h"
#include "tree/design_units.h"
#include "tree/module_items.h"
#include "tree/resolve.h"
#include "tree/udp_tables.h"

// ---- Gate counts.

namespace {

enum VTerminalRule { GATE_TERMINALS_AT_LEAST, GATE_TERMINALS_EXACTLY };

// One row of limits for a gate type. delayLimit is the largest delay count accepted, terminals is
// a minimum or an exact count as terminalRule says, and a zero strengthAllowed makes a drive
// strength an error.
struct VGateRule {
  int type;
  int delayLimit;
  int delayMessage;
  VTerminalRule terminalRule;
  int terminals;
  int terminalMessage;
  int strengthAllowed;
};

// The macro fills each row by position, so its parameter order has to follow the field order of
// VGateRule.
const VGateRule gateRules[] = {
#define GATE_CHECK(type, delays, delayMessage, rule, terminals, terminalMessage, strength) \
  {type, delays, delayMessage, rule, terminals, terminalMessage, strength},
#include "tree/gate_checks.def"
#undef GATE_CHECK
};

// A type without a row gives null, which the callers treat differently: the delay check falls back
// to a limit of two, the terminal check reports the type and stops.
const VGateRule* gateRule(int type) {
  for (const VGateRule& rule : gateRules)
    if (rule.type == type) return &rule;
  return nullptr;
}

// A null list counts as empty, so a gate without terminals is still judged by its rule, as a count
// of 0.
int listCount(VObjectList* list) { return list ? list->count : 0; }

}  // namespace

void checkGateDelayValues(VGateInstance* gate) {
  VObjectList* values = gate->getParameters();
  const int n = listCount(values);
  for (int i = 0; i < n; ++i)
    if (!values->items[i]) gate->report(ERR_NULL_EXP, nullptr);
  // A gate of no known type takes up to two delays, as most gates do.
  const VGateRule* rule = gateRule(gate->getGateType());
  const int limit = rule ? rule->delayLimit : 2;
  // Null entries are part of n, so one gate can get a report for an empty delay and another for
  // too many: three entries, one null, against a limit of 2 give both.
  if (n > limit) gate->report(rule ? rule->delayMessage : ERR_WRONG_NUMBER_OF_DELAYS2, nullptr);
}

void checkGateTerminals(VGateInstance* gate, VDesignObject* scope) {
  const VGateRule* rule = gateRule(gate->getGateType());
  if (!rule) {
    if (scope) scope->report(ERR_UNSPPRTD_GATE_TYPE, nullptr);
    return;
  }
  const int t = listCount(gate->getExprs());
  // With a figure of 3, four terminals satisfy the at-least rule but fail the exact one.
  const bool countFits = rule->terminalRule == GATE_TERMINALS_AT_LEAST ? t >= rule->terminals : t == rule->terminals;
  if (!countFits) gate->report(rule->terminalMessage, nullptr);
  if (!rule->strengthAllowed && gate->getDriveStrength()) gate->report(ERR_DRV_STRNGTH_NOT_ALLOWD, nullptr);
}

// ---- Primitives.

namespace {

constexpr int OUTPUT_DIRECTION = 2;
constexpr int INPUT_DIRECTION = 1;

// The register and the value are checked independently, since either may be absent. The register
// gets at most one report, its direction being tested before its kind.
void checkInitialStatement(VUdpDefinition* udp) {
  VDesignObject* reg = udp->getInitialObject();
  VDesignObject* value = udp->getInitialNumber();
  if (!reg && !value) return;
  if (value) value->resolve(udp);
  if (reg) {
    if (reg->getDirection() != OUTPUT_DIRECTION)
      reg->report(ERR_UDP_INIT_NOT_OUTPUT, nullptr);
    else if (reg->kind() != KIND_REG_VAR)
      reg->report(ERR_ILLEGAL_LHS_ASSGN, nullptr);
  }
  if (!value) return;
  const int32_t v = resolveConstantInt(value, udp);
  // A one-bit value is not reported whatever integer it yields; a wider one must come to 0 or 1,
  // so a two-bit 2 is reported.
  if (v != 0 && v != 1 && value->getWidth() > 1) value->report(ERR_ILLEGAL_INIT_VAL_PRMTV, nullptr);
}

// The output port's kind decides whether the table is combinational or
// level-sensitive until a row says more.
void checkOutputPort(VUdpDefinition* udp, VDesignObject* output) {
  if (output->getDirection() != OUTPUT_DIRECTION) output->report(ERR_UDP_FRST_PORT_NOT_OUTP, nullptr);
  switch (output->kind()) {
    case KIND_NET:
      udp->setTableType(UDP_COMBINATIONAL);
      break;
    case KIND_REG_VAR:
      udp->setTableType(UDP_LEVEL_SEQUENTIAL);
      break;
    default:
      std::cout << "!!Error: ";
      output->printOn(std::cout);
      std::cout << '\n';
      std::cout.flush();
      break;
  }
}

}  // namespace

// Ports are handled before rows because the declaration of port 0 sets the table type that each
// row is then compared with.
void checkPrimitive(VUdpDefinition* udp) {
  checkInitialStatement(udp);
  const int n = udp->getNPorts();
  if (n < 2) {
    udp->report(ERR_UDP_TOO_FEW_PORTS, nullptr);
    return;
  }
  for (int i = 0; i < n; ++i) {
    VDesignObject* port = udp->getPort(i);
    if (!port) continue;
    const char* name = port->getPortName();
    VDesignObject* d = name ? udp->findLocal(name) : nullptr;
    if (!d) {
      port->report(ERR_PORT_NOT_DECLRD, nullptr);
      continue;
    }
    // A declaration already reported is passed over. For port 0 this also leaves the table type
    // unset here, so if it is still undecided the first row settles it.
    if (d->isReported()) continue;
    d->resolve(udp);
    if (i == 0)
      checkOutputPort(udp, d);
    else if (d->getDirection() != INPUT_DIRECTION)
      d->report(ERR_UDP_NXT_PORT_NOT_INP, nullptr);
  }
  if (udp->isReported()) return;
  VObjectList* rows = udp->getTableEntries();
  for (int i = 0; rows && i < rows->count; ++i)
    if (VDesignObject* row = rows->items[i]) row->resolve(udp);
}

// ---- Table rows.

namespace {

// The message table gives 46 the identifier of 45.
constexpr int ENTRY_TOO_LARGE = 46;

// These values are compared with the table type and stored as one, so they must stay equal to the
// matching UDP_ constants.
enum VRowKind { ROW_COMBINATIONAL = 0, ROW_LEVEL = 1, ROW_EDGE = 2 };

}  // namespace

// Classifies the row, reconciles it with the table type shared through the primitive, then checks
// its length and enters it. Row order matters, since each accepted kind can change the type the
// next row meets.
void VUdpTableEntry::resolve(VDesignObject* scopeArg) {
  nodeInfo->resolved = 1;
  VUdpDefinition* udp = objectCast<VUdpDefinition>(scopeArg);
  if (!udp) return;
  int table = udp->getTableType();
  // Once one row has clashed with the table, the rows after it return here, so the clash is
  // reported once per primitive.
  if (table == UDP_REJECTED) return;
  const bool hasEdge = edgeIndex >= 0 || edge;
  // An edge outranks a state symbol: a row with both is an edge row. A blank or zero state symbol
  // means the row has no current state.
  const int k = hasEdge ? ROW_EDGE : (stateSymbol != ' ' && stateSymbol != '\0') ? ROW_LEVEL : ROW_COMBINATIONAL;
  VDesignObject* port = udp->getPort(0);
  const char* outputName = port ? port->getPortName() : nullptr;
  VDesignObject* output = outputName ? udp->findLocal(outputName) : nullptr;
  const bool regOutput = output && output->kind() == KIND_REG_VAR;
  if (table == UDP_UNDECIDED || table == k) {
    table = k;
  } else if (table == UDP_COMBINATIONAL && k != ROW_COMBINATIONAL) {
    report(regOutput ? ERR_SEQ_ENTRY_IN_CMB_PRMTV : ERR_SEQ_ENTRY_NET_OUTPUT, nullptr);
    udp->setTableType(UDP_REJECTED);
    return;
  } else if (k == ROW_COMBINATIONAL) {
    report(regOutput ? ERR_COMB_ENTRY_REG_OUTPUT : ERR_CMB_ENTRY_IN_SEQ_PRMTV, nullptr);
    udp->setTableType(UDP_REJECTED);
    return;
  }
  // An edge row makes a level-sensitive table edge-sensitive; a level row
  // leaves an edge-sensitive one as it is.
  if (k == ROW_EDGE) table = UDP_EDGE_SEQUENTIAL;
  // The type is stored before the length is checked, so a row of the wrong length still influences
  // how later rows are judged.
  udp->setTableType(table);

  // The edge is not among the symbols and counts as one more input. With three ports there are two
  // inputs, so an edge row needs exactly one symbol beside its edge.
  const int length = static_cast<int>(symbols ? std::strlen(symbols) : 0) + (hasEdge ? 1 : 0);
  const int inputs = udp->getNPorts() - 1;
  if (length > inputs) {
    report(ENTRY_TOO_LARGE, nullptr);
    return;
  }
  if (length < inputs) {
    report(ERR_ENTRY_TOO_SMALL, nullptr);
    return;
  }
  enterUdpTableEntry(udp, this);
}
