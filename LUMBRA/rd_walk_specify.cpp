// The walker's builders of specify blocks: specparams, module paths and
// timing checks, with the actions in the order the table-driven reader
// reduces them.
#include "LUMBRA/access.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/process.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

enum : int32_t {
  kIf = keywordCodeOf("if"),
  kNegedge = keywordCodeOf("negedge"),
  kPosedge = keywordCodeOf("posedge"),
  kEquality = keywordCodeOf("=="),
  kInequality = keywordCodeOf("!="),
  kCaseEquality = keywordCodeOf("==="),
  kCaseInequality = keywordCodeOf("!=="),
  kRuleInputTerminal = kRuleSpecifyInputTerminalDescriptor,
  kRuleOutputTerminal = kRuleSpecifyOutputTerminalDescriptor,
  kRuleSpecifyTerminal = kRuleSpecifyTerminalDescriptor,
  kRuleCheckEventControl = kRuleTimingCheckEventControl,
  kRuleCheckCondition = kRuleTimingCheckCondition,
  kRuleCheckLimit = kRuleTimingCheckLimit,
  kRuleLevelPath = kRuleLevelSensitivePathDeclaration,
  kRulePolarity = kRulePolarityOperator,
  kRuleEdgePath = kRuleEdgeSensitivePathDeclaration,
  kRuleDataSource = kRuleDataSourceExpression,
  kRuleScalarCondition = kRuleScalarTimingCheckCondition,
};

// The source line of the original reader that the unbuilt sdpd names.
constexpr int kSdpdLine = 5709;

using ConnectionAction = void (*)(ActionState&, VObject*);

struct Connection {
  int32_t code;
  ConnectionAction action;
};

const Connection kConnections[] = {
#define RD_WALK_CONNECTION(code, text, action) {code, &A::_##action},
#include "LUMBRA/rd_walk_connections.def"
#undef RD_WALK_CONNECTION
};

enum TimingRole : int32_t {
  kNoRole,
  kReferenceEvent,
  kDataEvent,
  kLimit,
  kThreshold,
  kNotifier,
  kSetupLimit,
  kHoldLimit,
  kStartEdgeOffset,
  kEndEdgeOffset,
};

// A check is made alone, or as the setup and hold pair of $setuphold.
struct CheckMaker {
  constexpr CheckMaker(VObject* (*made)(ActionState&)) : single(made) {}
  constexpr CheckMaker(VObjectPair (*made)(ActionState&)) : pair(made) {}
  VObject* (*single)(ActionState&) = nullptr;
  VObjectPair (*pair)(ActionState&) = nullptr;
};

struct TimingCheckForm {
  int32_t alternative;
  CheckMaker maker;
  TimingRole roles[6];
};

const TimingCheckForm kTimingCheckForms[] = {
#define RD_WALK_TIMING_CHECK(alternative, keyword, action, ...) {alternative, CheckMaker(&A::_##action), {__VA_ARGS__}},
#include "LUMBRA/rd_walk_timing_checks.def"
#undef RD_WALK_TIMING_CHECK
};

// Visits every node under the node, building nothing, so that directives
// read inside a part the default reader does not build still replay.
void pass(Walker& w, ParseNode* node) {
  for (ParseNode* at = w.first(node); at; at = w.next(at)) pass(w, at);
}

// A path or timing-check terminal stands for its whole signal: a select
// after the name is read but not built, with the default reader's warning.
VObject* buildTerminal(Walker& w, ParseNode* node) {
  if (w.isCode(node, kRuleSpecifyTerminal)) node = w.first(node);
  if (!(w.isCode(node, kRuleInputTerminal) || w.isCode(node, kRuleOutputTerminal))) Walker::internalError();
  ParseNode* name = w.first(node);
  VObject* reference = A::_namedreference(w.state(), w.firstChildText(name));
  bool selected = false;
  for (ParseNode* at = w.next(name); at; at = w.next(at)) {
    pass(w, at);
    selected = true;
  }
  if (selected) A::_bitselect(w.state());
  return reference;
}

// A parenthesised delay is a list however many values it holds, as is an
// unparenthesised one of more than one value.
VObject* buildPathDelay(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  VObject* list = nullptr;
  VObject* single = nullptr;
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    if (w.isCode(at, kOpenParen)) {
      list = A::_startdelayexpressions(s);
    } else if (w.isCode(at, kRulePathDelayExpression)) {
      if (!list && Walker::alternativeOf(node) > 1) list = A::_startdelayexpressions(s);
      VObject* delay = w.buildExpression(w.first(at));
      if (list)
        A::_delayexpression(s, list, delay);
      else
        single = delay;
    }
  }
  return list ? list : single;
}

ConnectionAction connectionAction(int32_t code) {
  for (const Connection& connection : kConnections)
    if (connection.code == code) return connection.action;
  Walker::internalError();
}

// What a path's builder carries from child to child: terminals before the
// connection token are inputs, after it outputs.
struct PathBuild {
  VObject* path = nullptr;
  // The path opens at its own parenthesis, after the condition's.
  int32_t opensBeforePath = 1;
  int32_t opens = 0;
  bool connected = false;
  int32_t edge = 0;
};

void addTerminal(Walker& w, ParseNode* node, PathBuild& b) {
  ActionState& s = w.state();
  VObject* terminal = buildTerminal(w, node);
  if (b.connected) {
    A::_outputspecterminaldesc(s, b.path, terminal);
    return;
  }
  if (b.edge == kPosedge) terminal = A::_posedge(s, terminal);
  if (b.edge == kNegedge) terminal = A::_negedge(s, terminal);
  b.edge = 0;
  A::_inputspecterminaldesc(s, b.path, terminal);
}

// The children of a path declaration of any kind, and of its path
// description.
void buildPathChildren(Walker& w, ParseNode* node, PathBuild& b) {
  ActionState& s = w.state();
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    int32_t code = Walker::codeOf(at);
    switch (code) {
      case kIf: b.opensBeforePath = 2; break;
      case kOpenParen:
        if (!b.path && ++b.opens == b.opensBeforePath) b.path = A::_beginpathdescription(s);
        break;
      case kRuleConditionalPortExpression: A::_pathcondition(s, w.buildExpression(w.first(at))); break;
      case kRulePathDescription: buildPathChildren(w, at, b); break;
      case kRuleInputTerminal:
      case kRuleOutputTerminal:
      case kRuleSpecifyTerminal: addTerminal(w, at, b); break;
      case kRuleListOfPathInputs:
      case kRuleListOfPathOutputs:
        for (ParseNode* terminal = w.first(at); terminal; terminal = w.next(terminal))
          if (Walker::codeOf(terminal) >= 1000) addTerminal(w, terminal, b);
        break;
      case kRuleEdgeIdentifier: b.edge = Walker::codeOf(w.first(at)); break;
      case kRuleParaConnect:
      case kRuleFullConnect:
      case kRuleColonConnect:
        connectionAction(Walker::codeOf(w.first(at)))(s, b.path);
        b.connected = true;
        break;
      // The default reader has no polarity before the connection token.
      case kRulePolarity: pass(w, at); break;
      case kRuleDataSource: A::_datainputspecterminaldesc(s, b.path, w.buildExpression(w.first(at))); break;
      case kRulePathDelayValue: A::_pathdelay(s, b.path, buildPathDelay(w, at)); break;
      default:
        if (code < 1000) break;
        // An edge-sensitive path's condition, an expression of its own.
        if (b.path) Walker::internalError();
        A::_pathcondition(s, w.buildExpression(at));
    }
  }
}

void buildPath(Walker& w, ParseNode* node, VObject* scope) {
  PathBuild b;
  buildPathChildren(w, node, b);
  A::_modpath(w.state(), scope, b.path);
}

// name = value; a parenthesised list of values is read and dropped with the
// warnings of the default reader, which builds no value of its own for it.
void buildSpecparamAssignment(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  ParseNode* name = w.first(node);
  VObject* parameter = A::_specparamassignmentname(s, scope, w.joinedName(w.first(name)));
  ParseNode* at = w.next(w.next(name));
  if (Walker::alternativeOf(node) != 3) {
    A::_specparamassignmentexpression(s, parameter, w.buildExpression(at));
  } else {
    bool started = false;
    bool read = false;
    for (; at; at = w.next(at)) {
      if (Walker::codeOf(at) >= 1000) {
        w.buildExpression(at);
        read = true;
      } else if (read) {
        // The value's warnings come at the comma or parenthesis after it.
        A::_specparamexpression(s);
        if (!started) A::_startspecparamexpressions(s);
        started = true;
        read = false;
      }
    }
  }
  A::_specparamassignment(s, scope, parameter);
}

VObject* buildScalarExpression(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleScalarExpression)) Walker::internalError();
  ActionState& s = w.state();
  ParseNode* identifier = w.first(node);
  if (Walker::alternativeOf(node) == 1) return A::_namedreference(s, w.joinedName(identifier));
  // identifier [ expression ]
  VObject* select = A::_select(s, w.joinedName(identifier));
  ParseNode* index = w.next(w.next(identifier));
  A::_bitselectexpression(s, select, w.buildExpression(index));
  w.next(index);
  return select;
}

VObject* buildScalarCondition(Walker& w, ParseNode* node) {
  if (!w.isCode(node, kRuleScalarCondition)) Walker::internalError();
  ActionState& s = w.state();
  ParseNode* at = w.first(node);
  if (Walker::alternativeOf(node) == 1) return buildScalarExpression(w, at);
  if (Walker::alternativeOf(node) == 2) return A::_bitnot(s, buildScalarExpression(w, w.next(at)));
  // scalar_expression op scalar_constant
  VObject* left = buildScalarExpression(w, at);
  ParseNode* op = w.next(at);
  ParseNode* constant = w.next(op);
  if (!w.isCode(constant, kRuleScalarConstant)) Walker::internalError();
  VObject* right = w.buildNumber(w.first(constant));
  switch (Walker::codeOf(op)) {
    case kEquality: return A::_logicalequal(s, left, right);
    case kCaseEquality: return A::_identical(s, left, right);
    case kInequality: return A::_logicalnotequal(s, left, right);
    case kCaseInequality: return A::_notidentical(s, left, right);
    default: Walker::internalError();
  }
}

VObject* buildCheckCondition(Walker& w, ParseNode* node) {
  ParseNode* at = w.first(node);
  if (Walker::alternativeOf(node) == 1) return buildScalarCondition(w, at);
  if (Walker::alternativeOf(node) != 2) Walker::internalError();
  // ( condition )
  ParseNode* inner = w.next(at);
  VObject* condition = buildScalarCondition(w, inner);
  w.next(inner);
  A::_parenthesize(w.state(), condition);
  return condition;
}

// posedge, negedge, or edge [pairs]: the pairs are read in table mode and
// the edge list is left unbuilt, with the default reader's warnings.
void buildEventControl(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  ParseNode* keyword = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1: A::_posedgetimingcheckcontrol(s); return;
    case 2: A::_negedgetimingcheckcontrol(s); return;
    case 3: break;
    default: Walker::internalError();
  }
  ParseNode* list = w.next(keyword);
  if (!w.isCode(list, kRuleEdgelist)) Walker::internalError();
  for (ParseNode* at = w.first(list); at; at = w.next(at)) {
    if (w.isCode(at, kOpenBracket)) A::_edgeprocessingon(s);
    if (w.isCode(at, kCloseBracket)) A::_edgeprocessingoff(s);
    if (w.isCode(at, kRuleEdgepair))
      for (ParseNode* symbol = w.first(at); symbol; symbol = w.next(symbol)) tableSymbolAction(s, symbol->text);
  }
  A::_edgelist(s);
  A::_edgetimingcheckcontrol(s);
}

// [control] terminal [&&& condition]: the terminal with its condition.
VObject* buildTimingCheckEvent(Walker& w, ParseNode* node) {
  ActionState& s = w.state();
  VObject* terminal = nullptr;
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kRuleCheckEventControl: buildEventControl(w, at); break;
      case kRuleSpecifyTerminal: terminal = A::_tchkterminal(s, buildTerminal(w, at)); break;
      case kRuleCheckCondition: A::_timingcheckcondition(s, terminal, buildCheckCondition(w, at)); break;
      default: break;
    }
  }
  A::_timingcheckevent(s);
  return terminal;
}

// A limit or notifier node holds its expression; the other values are
// expressions themselves.
VObject* buildCheckValue(Walker& w, ParseNode* node) {
  if (w.isCode(node, kRuleCheckLimit) || w.isCode(node, kRuleNotifyRegister)) return w.buildExpression(w.first(node));
  return w.buildExpression(node);
}

void buildTimingCheck(Walker& w, ParseNode* node, VObject* scope) {
  ActionState& s = w.state();
  const TimingCheckForm* form = nullptr;
  for (const TimingCheckForm& each : kTimingCheckForms)
    if (each.alternative == Walker::alternativeOf(node)) form = &each;
  if (!form) Walker::internalError();
  ParseNode* keyword = w.first(node);
  VObject* setup = nullptr;
  VObject* check;
  if (form->maker.pair) {
    VObjectPair pair = form->maker.pair(s);
    setup = pair.first;
    check = pair.second;
  } else {
    check = form->maker.single(s);
  }
  int32_t index = 0;
  for (ParseNode* at = w.next(keyword); at; at = w.next(at)) {
    if (Walker::codeOf(at) < 1000) continue;
    TimingRole role = index < 6 ? form->roles[index] : kNoRole;
    ++index;
    switch (role) {
      case kReferenceEvent: A::_referenceevent(s, check, buildTimingCheckEvent(w, at)); break;
      case kDataEvent: A::_dataevent(s, check, buildTimingCheckEvent(w, at)); break;
      case kLimit: A::_tchklimit(s, check, buildCheckValue(w, at)); break;
      case kThreshold: A::_tchkthreshold(s, check, buildCheckValue(w, at)); break;
      case kNotifier: A::_tchknotifier(s, check, buildCheckValue(w, at)); break;
      case kSetupLimit: A::_tchksetuplimit(s, buildCheckValue(w, at)); break;
      case kHoldLimit: A::_tchkholdlimit(s, buildCheckValue(w, at)); break;
      case kStartEdgeOffset: A::_tchkstartedgeoffset(s, check, buildCheckValue(w, at)); break;
      case kEndEdgeOffset: A::_tchkendedgeoffset(s, check, buildCheckValue(w, at)); break;
      case kNoRole: Walker::internalError();
    }
  }
  if (form->maker.pair)
    A::_tchksetuphold(s, scope, setup, check);
  else
    A::_tchk(s, scope, check);
}

void buildSpecifyItem(Walker& w, ParseNode* node, VObject* scope) {
  ParseNode* item = w.first(node);
  switch (Walker::alternativeOf(node)) {
    case 1:
      if (!w.isCode(item, kRuleSpecparamDeclaration)) Walker::internalError();
      for (ParseNode* at = w.first(item); at; at = w.next(at))
        if (w.isCode(at, kRuleSpecparamAssignment)) buildSpecparamAssignment(w, at, scope);
      return;
    case 2:
      if (!w.isCode(item, kRulePathDeclaration)) Walker::internalError();
      buildPath(w, item, scope);
      return;
    case 3:
      if (!w.isCode(item, kRuleLevelPath)) Walker::internalError();
      buildPath(w, item, scope);
      return;
    case 4:
      if (!w.isCode(item, kRuleEdgePath)) Walker::internalError();
      buildPath(w, item, scope);
      return;
    case 5:
      if (!w.isCode(item, kRuleSystemTimingCheck)) Walker::internalError();
      buildTimingCheck(w, item, scope);
      return;
    case 6:
      // A state-dependent path of this form is not built: the run ends here.
      printMessage("not yet implemented:Line=%d\n", kSdpdLine);
      app_exit(1);
    default: Walker::internalError();
  }
}

}  // namespace

void Walker::buildSpecifyBlock(ParseNode* node, VObject* scope) {
  for (ParseNode* at = first(node); at; at = next(at))
    if (isCode(at, kRuleSpecifyItem)) buildSpecifyItem(*this, at, scope);
}

}  // namespace lumbra::rd
