// The walker's builders of module items:
//   keyword actions (gate types, net types, strengths, charges)
//   ranges, delays and strengths
//   declarations: parameters, ports, nets, variables, memories, events
//   continuous assignments and parameter overrides
//   gates, primitive and module instances with their connections
//   processes, tasks and functions
// Each builder calls the grammar actions in the order in which the
// table-driven reader reduces the same construct, and visits every child so
// that the current node (the position of what an action makes) is the last
// token read, as it is for the table-driven reader when an action runs.
#include <array>
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

enum : int32_t {
  kEqualsSign = keywordCodeOf("="),
  kRuleStrength0 = 1058,
  kRuleStrength1 = 1059,
};

// Keyword actions. The table-driven grammar names the action of a gate,
// net, strength or charge keyword after the keyword with a suffix of its
// kind ('and' andgate, 'wire' wirekeyword, 'pull0' pull0strength, 'small'
// smallchargestrength); the tables below pair each keyword's token code
// with its action through the keyword and action lists.

using StateAction = void (*)(ActionState&);

enum KeywordKind { kGateKeyword, kNetKeyword, kStrengthKeyword, kChargeKeyword, kKeywordKinds };
constexpr const char* kKindSuffixes[kKeywordKinds] = {"gate", "keyword", "strength", "chargestrength"};

struct NamedStateAction {
  const char* name;
  StateAction action;
};

const NamedStateAction kStateActions[] = {
#define RD_STATE_EMPTY(n)
#define RD_STATE_UNIMPL(n)
#define RD_STATE_UNIMPL_POP(n)
#define RD_STATE_CONST(n) {#n, &A::_##n},
#define RD_STATE_TEXT(n)
#define RD_STATE_NAME(n)
#define RD_STATE_PUSH(n)
#define RD_STATE_PUSH2(n)
#define RD_STATE_PUSH_NAME(n)
#define RD_STATE_PUSH_TEXT(n)
#define RD_STATE_DESCRIPTION(n)
#define RD_STATE_POP(n)
#define RD_STATE_POP_TOP(n)
#define RD_STATE_TOP(n)
#define RD_STATE_TOP_NAME(n)
#define RD_STATE_MARK_NAME(n)
#define RD_STATE_TOP_NAME_PUSH(n)
#define RD_STATE_TOP_MEMORY(n)
#define RD_STATE_ATTACH(n)
#define RD_STATE_ATTACH_PUSH(n)
#define RD_STATE_POP_PUSH(n)
#define RD_STATE_POP2(n)
#define RD_STATE_POP2_PUSH(n)
#define RD_STATE_POP3_PUSH(n)
#define RD_STATE_TOP_POP2(n)
#define RD_STATE_DECL_ASSIGN(n)
#define RD_STATE_NAMED_CONNECTION(n)
#define RD_STATE_NULL_NAMED_CONNECTION(n)
#define RD_STATE_WIDTHED_NUMBER(n)
#define RD_STATE_BASED_NUMBER(n)
#define LB_ACTION(name, shape) RD_STATE_##shape(name)
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION
};

constexpr int32_t kKeywordCodes = 256;
using KeywordTable = std::array<StateAction, kKeywordCodes>;

const std::array<KeywordTable, kKeywordKinds>& keywordTables() {
  static const std::array<KeywordTable, kKeywordKinds> tables = [] {
    std::array<KeywordTable, kKeywordKinds> made{};
    std::string name;
    for (const KeywordRow& row : kKeywordRows) {
      if (row.code < 0 || row.code >= kKeywordCodes) continue;
      for (int kind = 0; kind < kKeywordKinds; ++kind) {
        name = row.text;
        name += kKindSuffixes[kind];
        for (const NamedStateAction& action : kStateActions)
          if (name == action.name) made[kind][row.code] = action.action;
      }
    }
    return made;
  }();
  return tables;
}

// The keyword leaf's action of the kind; a keyword without one is not a
// tree this walker knows.
void runKeywordAction(Walker& w, KeywordKind kind, const ParseNode* keyword) {
  int32_t code = Walker::codeOf(keyword);
  StateAction action = code >= 0 && code < kKeywordCodes ? keywordTables()[kind][code] : nullptr;
  if (!action) Walker::internalError();
  action(w.state());
}

// The code of the node after this one, read without moving there: an empty
// list position is built before the separator that closes it is read.
int32_t followingCode(const ParseNode* node) { return node && node->next ? node->next->code : 0; }

// Ranges, delays and strengths.

// [ left : right ]
void buildRange(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* left = w.next(w.first(node));
  A::_rangelhs(s, w.buildExpression(left));
  ParseNode* right = w.next(w.next(left));
  A::_rangerhs(s, w.buildExpression(right));
  w.next(right);
}

// [scalared | vectored] range
void buildExpandrange(Walker& w, ParseNode* node) {
  for (ParseNode* at = w.first(node); at; at = w.next(at))
    if (Walker::codeOf(at) == kRuleRange) buildRange(w, at);
}

// # number | # name | # ( mintypmax , ... ): a parenthesised delay is a
// list, of one value or more.
VObject* buildDelay(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* value = w.next(w.first(node));
  switch (Walker::alternativeOf(node)) {
    case 1: return w.buildNumber(value);
    case 2: return A::_namedreference(s, w.joinedName(value));
    case 3: {
      VObject* list = A::_startdelayexpressions(s);
      for (ParseNode* at = w.next(value); at; at = w.next(at))
        if (Walker::codeOf(at) >= 1000) A::_delayexpression(s, list, w.buildExpression(at));
      return list;
    }
    default: Walker::internalError();
  }
}

// ( strength , strength ), in either order, or one strength alone.
void buildDriveStrength(Walker& w, ParseNode* node) {
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleStrength0 || code == kRuleStrength1) runKeywordAction(w, kStrengthKeyword, w.first(at));
  }
}

// ( small | medium | large )
void buildChargeStrength(Walker& w, ParseNode* node) {
  ParseNode* size = w.next(w.first(node));
  runKeywordAction(w, kChargeKeyword, size);
  w.next(size);
}

// Declarations.

// The comments around a parameter declaration go on its first and last
// parameters; a parameter that could not be made carries none.
void buildParameterDeclaration(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  ParseNode* keyword = w.first(node);
  VObject* first = nullptr;
  VObject* last = nullptr;
  for (ParseNode* at = w.next(keyword); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleRange) {
      buildRange(w, at);
    } else if (code == kRuleListOfParamAssignments) {
      for (ParseNode* assignment = w.first(at); assignment; assignment = w.next(assignment)) {
        if (Walker::codeOf(assignment) != kRuleParamAssignment) continue;
        // name = value: the parameter is made before its value is read.
        ParseNode* name = w.first(assignment);
        if (Walker::codeOf(name) != kRuleParameterName) Walker::internalError();
        VObject* parameter = A::_paramassignmentname(s, scope, w.joinedName(w.first(name)));
        ParseNode* value = w.next(w.next(name));
        A::_paramassignmentexpression(s, parameter, w.buildExpression(value));
        A::_paramassignment(s, scope, parameter);
        if (!first) first = parameter;
        last = parameter;
      }
    }
  }
  A::_vardeclaration(s);
  if (first)
    if (const char* comments = w.collectComments(keyword ? keyword->leading : nullptr, kLeadingComment))
      vpi_put_str(10000, first, comments);
  if (last)
    if (const char* comments = w.collectComments(Walker::lastLeaf(node)->trailing, kTrailingComment))
      vpi_put_str(11000, last, comments);
}

using NameAction = VObject* (*)(ActionState&, VObject*, const char*);
using MemoryAction = void (*)(ActionState&, VObject*, const char*);

// input, output, inout and event: an optional range and names.
void buildNamedDeclaration(Walker& w, ParseNode* node, VObject* scope, int32_t nameRule, NameAction declare) {
  for (ParseNode* at = w.next(w.first(node)); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleRange)
      buildRange(w, at);
    else if (code == nameRule)
      declare(w.state(), scope, w.firstChildText(at));
  }
  A::_vardeclaration(w.state());
}

// name | name [ left : right ]; a real memory has no action that builds it.
void buildRegisterVariable(Walker& w, ParseNode* node, VObject* scope, NameAction declare, MemoryAction memory) {
  ActionState& s = w.state();
  ParseNode* name = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1:
      declare(s, scope, w.firstChildText(name));
      return;
    case 2: {
      A::_memoryidentifier(s, w.firstChildText(name));
      ParseNode* left = w.next(w.next(name));
      A::_memoryrangelhs(s, w.buildExpression(left));
      ParseNode* right = w.next(w.next(left));
      A::_memoryrangerhs(s, w.buildExpression(right));
      w.next(right);
      if (memory)
        memory(s, scope, s.memoryName);
      else
        A::_realmemory(s);
      return;
    }
    default: Walker::internalError();
  }
}

// reg, time, integer and real: an optional range and register variables.
void buildVariableDeclaration(Walker& w, ParseNode* node, VObject* scope, NameAction declare, MemoryAction memory) {
  for (ParseNode* at = w.next(w.first(node)); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleRange) {
      buildRange(w, at);
    } else if (code == kRuleListOfRegisterVariables) {
      for (ParseNode* variable = w.first(at); variable; variable = w.next(variable))
        if (Walker::codeOf(variable) == kRuleRegisterVariable) buildRegisterVariable(w, variable, scope, declare, memory);
    }
  }
  A::_vardeclaration(w.state());
}

// name [= expression]. A net declared twice keeps its first declaration,
// which the table-driven reader's assignment then takes as its lhs.
void buildNetDeclarator(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  ParseNode* name = w.first(node);
  A::_net(s, scope, w.firstChildText(name));
  ParseNode* equals = w.next(name);
  if (!w.isCode(equals, kEqualsSign)) return;
  VObject* value = w.buildExpression(w.next(equals));
  A::_implicitassignmentexpression(s, scope, s.currentDeclaration, value);
}

// nettype [drive_strength] ... | trireg [charge_strength | drive_strength] ...
// then [expandrange] [delay] declarators. A trireg has no keyword action:
// the net type the last declaration left (trireg) stands.
void buildNetDeclaration(Walker& w, ParseNode* node, VObject* scope) {
  ParseNode* at = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1:
      if (Walker::codeOf(at) != kRuleNettype) Walker::internalError();
      runKeywordAction(w, kNetKeyword, w.first(at));
      break;
    case 2: break;
    default: Walker::internalError();
  }
  for (at = w.next(at); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleDriveStrength: buildDriveStrength(w, at); break;
      case kRuleChargeStrength: buildChargeStrength(w, at); break;
      case kRuleExpandrange: buildExpandrange(w, at); break;
      case kRuleDelay: A::_netdelay(w.state(), buildDelay(w, at)); break;
      case kRuleNetDeclarator: buildNetDeclarator(w, at, scope); break;
      default: break;
    }
  }
  A::_vardeclaration(w.state());
}

void buildDeclaration(Walker& w, ParseNode* node, VObject* scope) {
  switch (Walker::codeOf(node)) {
    case kRuleParameterDeclaration: buildParameterDeclaration(w, node, scope); break;
    case kRuleInputDeclaration: buildNamedDeclaration(w, node, scope, kRuleNameOfVariable, &A::_inputdecl); break;
    case kRuleOutputDeclaration: buildNamedDeclaration(w, node, scope, kRuleNameOfVariable, &A::_outputdecl); break;
    case kRuleInoutDeclaration: buildNamedDeclaration(w, node, scope, kRuleNameOfVariable, &A::_inoutdecl); break;
    case kRuleNetDeclaration: buildNetDeclaration(w, node, scope); break;
    case kRuleRegDeclaration: buildVariableDeclaration(w, node, scope, &A::_reg, &A::_regmemory); break;
    case kRuleTimeDeclaration: buildVariableDeclaration(w, node, scope, &A::_time, &A::_timememory); break;
    case kRuleIntegerDeclaration:
      buildVariableDeclaration(w, node, scope, &A::_integer, &A::_integermemory);
      break;
    case kRuleRealDeclaration: buildVariableDeclaration(w, node, scope, &A::_real, nullptr); break;
    case kRuleEventDeclaration: buildNamedDeclaration(w, node, scope, kRuleNameOfEvent, &A::_namedevent); break;
    default: Walker::internalError();
  }
}

// Continuous assignments and parameter overrides.

// lvalue = expression, added to the module.
void buildContinuousAssignment(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  ParseNode* target = w.first(node);
  VObject* assign = A::_contassignmentlhs(s, w.buildLvalue(target));
  ParseNode* value = w.next(w.next(target));
  A::_contassignmentrhs(s, assign, w.buildExpression(value));
  A::_contassignment(s, scope, assign);
}

// assign [drive_strength] [delay] assignments; the form that starts with a
// net type (and may carry a range) adds its assignments as the plain one does.
void buildContinuousAssign(Walker& w, ParseNode* node, VObject* scope) {
  int32_t alternative = Walker::alternativeOf(node);
  if (alternative != 1 && alternative != 2) Walker::internalError();
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleNettype: runKeywordAction(w, kNetKeyword, w.first(at)); break;
      case kRuleDriveStrength: buildDriveStrength(w, at); break;
      case kRuleExpandrange: buildExpandrange(w, at); break;
      case kRuleRange: buildRange(w, at); break;
      case kRuleDelay: A::_continuousassigndelay(w.state(), buildDelay(w, at)); break;
      case kRuleContinuousAssignment: buildContinuousAssignment(w, at, scope); break;
      default: break;
    }
  }
  A::_vardeclaration(w.state());
}

// defparam reference = value , ...
void buildParameterOverride(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  for (ParseNode* at = w.next(w.first(node)); at; at = w.next(at)) {
    if (Walker::codeOf(at) != kRuleListOfDefparamAssignments) continue;
    for (ParseNode* assignment = w.first(at); assignment; assignment = w.next(assignment)) {
      if (Walker::codeOf(assignment) != kRuleDefparamAssignment) continue;
      ParseNode* target = w.first(assignment);
      if (Walker::codeOf(target) != kRuleDefparamLhs) Walker::internalError();
      VObject* override = A::_defparamlhs(s, w.buildExpression(w.first(target)));
      ParseNode* value = w.next(w.next(target));
      A::_paramassignmentexpression(s, override, w.buildExpression(value));
      A::_defparamassignment(s, scope, override);
    }
  }
}

// Gates and instances.

// [name] ( terminal , ... )
void buildGateInstance(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  VObject* gate = nullptr;
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleNameOfGateInstance: A::_gateinstancename(s, w.firstChildText(at)); break;
      case kOpenParen: gate = A::_gateconnectionsbegin(s); break;
      case kRuleGateTerminal: A::_gateconnection(s, gate, w.buildExpression(w.first(at))); break;
      case kCloseParen: A::_gateconnectionsend(s); break;
      default: break;
    }
  }
  A::_gate(s, scope, gate);
}

// gatetype [drive_strength] [delay] instances ;
void buildGateDeclaration(Walker& w, ParseNode* node, VObject* scope) {
  ParseNode* at = w.first(node);
  if (Walker::codeOf(at) != kRuleGatetype) Walker::internalError();
  runKeywordAction(w, kGateKeyword, w.first(at));
  for (at = w.next(at); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleDriveStrength: buildDriveStrength(w, at); break;
      case kRuleDelay: A::_parameters(w.state(), buildDelay(w, at)); break;
      case kRuleGateInstance: buildGateInstance(w, at, scope); break;
      default: break;
    }
  }
  A::_gatedeclaration(w.state());
}

// Whether the list position after this separator ('(' or ',') is empty: a
// ',' or ')' follows, or a connection list that starts with a ','. A '('
// right before its ')' opens an empty list, which has no position.
bool emptyPositionFollows(const ParseNode* separator) {
  int32_t following = followingCode(separator);
  if (following == kComma) return true;
  // A ',' that ends a connection list has its ')' outside the list.
  if (following == kCloseParen || following == 0) return Walker::codeOf(separator) == kComma;
  if (following == kRuleListOfModuleConnections) return Walker::codeOf(separator->next->firstChild) == kComma;
  return false;
}

// The ordered connections of an instance from this node on: an expression
// wrapper (terminal or module_port_connection) or an empty position each.
void buildOrderedConnections(Walker& w, ParseNode* at, VObject* instance, int32_t connectionRule) {
  ActionState& s = w.state();
  for (; at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == connectionRule)
      A::_expressionmoduleconnection(s, instance, w.buildExpression(w.first(at)));
    else if (code == kComma && emptyPositionFollows(at))
      A::_nullmoduleconnection(s, instance);
  }
}

// . name ( [expression] )
void buildNamedConnection(Walker& w, ParseNode* node, VObject* instance) {
  ActionState& s = w.state();
  ParseNode* name = w.next(w.first(node));
  A::_namedmoduleconnectionname(s, Walker::textOf(name));
  ParseNode* inside = w.next(w.next(name));
  if (Walker::codeOf(inside) >= 1000) {
    VObject* value = w.buildExpression(inside);
    w.next(inside);
    A::_namedmoduleconnection(s, instance, s.connectionName, value);
  } else {
    A::_nullnamedmoduleconnection(s, instance, s.connectionName);
  }
}

// The instance is made at its '('; an empty first position is built there.
VObject* openConnections(Walker& w, ParseNode* open) {
  VObject* instance = A::_moduleconnectionsbegin(w.state());
  if (emptyPositionFollows(open)) A::_nullmoduleconnection(w.state(), instance);
  return instance;
}

// [name] ( [terminal] , ... )
void buildUdpInstance(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  VObject* instance = nullptr;
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleNameOfUdpInstance) {
      A::_moduleinstancename(s, w.firstChildText(at));
    } else if (code == kOpenParen) {
      instance = openConnections(w, at);
      at = w.next(at);
      buildOrderedConnections(w, at, instance, kRuleTerminal);
      break;
    }
  }
  A::_moduleconnectionsend(s);
  A::_moduleinstance(s, scope, instance);
}

// name ( [list_of_module_connections] )
void buildModuleInstance(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  VObject* instance = nullptr;
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleNameOfInstance: A::_moduleinstancename(s, w.firstChildText(at)); break;
      case kOpenParen: instance = openConnections(w, at); break;
      case kRuleListOfModuleConnections:
        switch (Walker::alternativeOf(at)) {
          case 1: buildOrderedConnections(w, w.first(at), instance, kRuleModulePortConnection); break;
          case 2:
            for (ParseNode* named = w.first(at); named; named = w.next(named))
              if (Walker::codeOf(named) == kRuleNamedPortConnection) buildNamedConnection(w, named, instance);
            break;
          default: Walker::internalError();
        }
        break;
      case kCloseParen: A::_moduleconnectionsend(s); break;
      default: break;
    }
  }
  A::_moduleinstance(s, scope, instance);
}

// # ( expression , ... ): a list, as a parenthesised delay is.
VObject* buildParameterValues(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* open = w.next(w.first(node));
  VObject* list = A::_startdelayexpressions(s);
  for (ParseNode* at = w.next(open); at; at = w.next(at))
    if (Walker::codeOf(at) >= 1000) A::_delayexpression(s, list, w.buildExpression(at));
  return list;
}

// name [drive_strength] [delay] instances ;
void buildUdpInstantiation(Walker& w, ParseNode* node, VObject* scope) {
  ParseNode* at = w.first(node);
  if (Walker::codeOf(at) != kRuleNameOfUdp) Walker::internalError();
  A::_setmoduleorudpname(w.state(), w.firstChildText(at));
  for (at = w.next(at); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleDriveStrength: buildDriveStrength(w, at); break;
      case kRuleDelay: A::_parameters(w.state(), buildDelay(w, at)); break;
      case kRuleUdpInstance: buildUdpInstance(w, at, scope); break;
      default: break;
    }
  }
  A::_moduleorudpinstantiation(w.state());
}

// name [parameter_value_assignment] instances ;
void buildModuleInstantiation(Walker& w, ParseNode* node, VObject* scope) {
  ParseNode* at = w.first(node);
  if (Walker::codeOf(at) != kRuleNameOfModule) Walker::internalError();
  A::_setmoduleorudpname(w.state(), w.firstChildText(at));
  for (at = w.next(at); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleParameterValueAssignment: A::_parameters(w.state(), buildParameterValues(w, at)); break;
      case kRuleModuleInstance: buildModuleInstance(w, at, scope); break;
      default: break;
    }
  }
  A::_moduleorudpinstantiation(w.state());
}

// Processes, tasks and functions.

// initial statement | always statement
void buildProcess(Walker& w, ParseNode* node, VObject* scope, VObject* (*open)(ActionState&)) {
  ActionState& s = w.state();
  ParseNode* keyword = w.first(node);
  VObject* process = open(s);
  ParseNode* body = w.next(keyword);
  if (Walker::codeOf(body) != kRuleStatement) Walker::internalError();
  A::_stmt(s, process, w.buildStatement(body));
  A::_process(s, scope, process);
}

// The declarations and body of a task or function, from this node on.
void buildTaskBody(Walker& w, ParseNode* at, VObject* task) {
  for (; at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    if (code == kRuleTfDeclaration)
      w.buildTfDeclaration(at, task);
    else if (code == kRuleStatementOrNull)
      A::_stmt(w.state(), task, w.buildStatementOrNull(at));
  }
}

// The task's scope ends with it: the enclosing scope comes back whatever
// its contents did to it.
void buildTask(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  VObject* enclosing = s.currentScope;
  ParseNode* name = w.next(w.first(node));
  if (Walker::codeOf(name) != kRuleNameOfTask) Walker::internalError();
  VObject* task = A::_nameoftask(s, scope, w.joinedName(w.first(name)));
  buildTaskBody(w, w.next(name), task);
  s.currentScope = enclosing;
}

// function [range_or_type] name ; declarations body endfunction. The
// result's range is read before the name, its variable made after it.
void buildFunction(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  VObject* enclosing = s.currentScope;
  ParseNode* at = w.next(w.first(node));
  int32_t resultType = 0;
  if (Walker::codeOf(at) == kRuleRangeOrType) {
    resultType = Walker::alternativeOf(at);
    ParseNode* type = w.first(at);
    if (resultType == 1) buildRange(w, type);
    at = w.next(at);
  }
  if (Walker::codeOf(at) != kRuleNameOfFunction) Walker::internalError();
  VObject* function = A::_nameoffunction(s, scope, w.firstChildText(at));
  switch (resultType) {
    case 0: A::_scalarfunction(s, function); break;
    case 1: A::_rangefunction(s, function); break;
    case 2: A::_integerfunction(s, function); break;
    case 3: A::_realfunction(s, function); break;
    case 4: A::_realtimefunction(s, function); break;
    case 5: break;
    default: Walker::internalError();
  }
  buildTaskBody(w, w.next(at), function);
  s.currentScope = enclosing;
}

}  // namespace

void Walker::buildModuleItem(ParseNode* node, VObject* scope) {
  ParseNode* item = first(node);
  switch (alternativeOf(node)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: buildDeclaration(*this, item, scope); break;
    case 11: buildGateDeclaration(*this, item, scope); break;
    case 12: buildUdpInstantiation(*this, item, scope); break;
    case 13: buildModuleInstantiation(*this, item, scope); break;
    case 14: buildParameterOverride(*this, item, scope); break;
    case 15: buildContinuousAssign(*this, item, scope); break;
    case 16: buildSpecifyBlock(item, scope); break;
    case 17: buildProcess(*this, item, scope, &A::_initial); break;
    case 18: buildProcess(*this, item, scope, &A::_always); break;
    case 19: buildTask(*this, item, scope); break;
    case 20: buildFunction(*this, item, scope); break;
    default: internalError();
  }
}

// parameter, input, output, inout, reg, time, integer, real or event.
void Walker::buildTfDeclaration(ParseNode* node, VObject* scope) {
  int32_t alternative = alternativeOf(node);
  if (alternative < 1 || alternative > 9) internalError();
  buildDeclaration(*this, first(node), scope);
}

// parameter, reg, integer, real, time or event.
void Walker::buildBlockDeclaration(ParseNode* node, VObject* scope) {
  int32_t alternative = alternativeOf(node);
  if (alternative < 1 || alternative > 6) internalError();
  buildDeclaration(*this, first(node), scope);
}

void Walker::buildDeclarationRule(ParseNode* node, VObject* scope) { buildDeclaration(*this, node, scope); }

}  // namespace lumbra::rd
