// The walker's machinery (navigation, directive replay, comments) and the
// builders of descriptions, modules and their ports.
#include <cctype>
#include <cstring>
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_walker.h"

using lumbra::rd::AttachmentList;
using lumbra::rd::ParseNode;
using lumbra::rd::TokenAttachment;

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

// Turns the node tree of one description into access objects by walking it in source order and
// calling the actions on the shared state s_. Navigation has side effects: first and next move the
// parser's walkerNode, which gives messages their file and line, and replay directives attached to
// the node they enter. Builders therefore step over punctuation with next instead of following
// bare pointers. buildDescription chooses the builder by the node's alternative, and buildModule
// makes the ports, then the items, then closes the module.
bool upperCase() {
  CFrontEnd* frontEnd = theFrontEnd();
  return frontEnd && frontEnd->upperCase();
}

std::string lowerCase(const char* text) {
  std::string lowered = text ? text : "";
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Directive names compare exactly, or without regard to case under -u,
// where the reader upper-cases what it reads.
bool sameDirective(const char* name, const char* wanted) {
  if (!name) return false;
  return upperCase() ? dl_act::sameWord(name, wanted) : std::strcmp(name, wanted) == 0;
}

}  // namespace

// Registers the parser for the walker's lifetime. The destructor sets the registration to null and
// restores no earlier one, so two walkers must not overlap.
Walker::Walker(CParser& parser) : parser_(parser), s_(directActionState()) { setWalkingReader(&parser); }

Walker::~Walker() { setWalkingReader(nullptr); }

ParseNode* Walker::first(ParseNode* node) {
  // A null node or one without children gives null and leaves walkerNode where it was.
  ParseNode* child = node ? node->firstChild : nullptr;
  if (child) {
    parser_.walkerNode = child;
    if (child->leading) replayDirectives(child);
  }
  return child;
}

ParseNode* Walker::next(ParseNode* node) {
  ParseNode* sibling = node ? node->next : nullptr;
  if (sibling) {
    parser_.walkerNode = sibling;
    if (sibling->leading) replayDirectives(sibling);
  }
  return sibling;
}

bool Walker::isCode(ParseNode* node, int32_t code) {
  if (!node) return false;
  // A node reached through next and then tested here has its directives replayed again, so
  // repeating a replay must lead to the same state.
  if (node->leading) replayDirectives(node);
  return node->code == code;
}

const char* Walker::firstChildText(ParseNode* node) {
  ParseNode* child = first(node);
  return child ? child->text : "";
}

void Walker::internalError() { CParser::severe("Internal program error"); }

// Applying a directive at the node it is attached to puts its effect between the actions for the
// tokens around it.
void Walker::replayDirectives(const ParseNode* node) {
  const AttachmentList* list = node->leading;
  if (!list) return;
  for (const TokenAttachment& record : *list) {
    if (record.kind != kKeptDirective) continue;
    const char* name = record.text;
    if (sameDirective(name, "`timescale")) {
      // Under -u the reader upper-cased the units as well.
      if (upperCase()) {
        // The lowered copies are named locals so that their characters live through the call; NS
        // is passed as ns.
        std::string unit = lowerCase(record.unit), precision = lowerCase(record.precision);
        dl_act::timescale(s_, record.unitNumber, unit.c_str(), record.precisionNumber, precision.c_str());
      } else {
        dl_act::timescale(s_, record.unitNumber, record.unit, record.precisionNumber, record.precision);
      }
    }
    else if (sameDirective(name, "`resetall"))
      dl_act::resetall(s_);
    else if (sameDirective(name, "`celldefine") || sameDirective(name, "`switch") ||
             sameDirective(name, "`rs_technology"))
      dl_act::celldefine(s_);
    else if (sameDirective(name, "`endcelldefine"))
      dl_act::endcelldefine(s_);
    else if (sameDirective(name, "`default_nettype"))
      dl_act::defaultNettype(s_, record.unit);
  }
}

// Null, not an empty text, means there are no comments of this kind, and callers then set no
// property. The pieces are joined without a separator.
const char* Walker::collectComments(const AttachmentList* list, int32_t kind) {
  if (!list) return nullptr;
  std::string joined;
  for (const TokenAttachment& record : *list)
    if (record.kind == kind && record.text) joined += record.text;
  if (joined.empty()) return nullptr;
  return parser_.intern(joined);
}

ParseNode* Walker::lastLeaf(ParseNode* node) {
  // Follows bare pointers, so neither walkerNode nor the directive state changes.
  while (node && node->firstChild) {
    ParseNode* last = node->firstChild;
    while (last->next) last = last->next;
    node = last;
  }
  return node;
}

// Leaves such as top, . and u1 give top.u1. A single leaf returns its own text without joining,
// and an identifier without children its own. Joining moves walkerNode on to the last leaf.
const char* Walker::joinedName(ParseNode* identifier) {
  ParseNode* leaf = first(identifier);
  if (!leaf) return textOf(identifier);
  if (!leaf->next) return leaf->text;
  std::string joined;
  for (; leaf; leaf = next(leaf)) joined += leaf->text ? leaf->text : "";
  return parser_.intern(joined);
}

void Walker::buildDescription(ParseNode* node) {
  ParseNode* body = first(node);
  switch (alternativeOf(node)) {
    case 1: buildModule(body); break;
    case 2: buildPrimitive(body); break;
    default: internalError();
  }
  // The nodes are reused for the next description.
  parser_.currentLine();
  // Both calls are made for their effect: they save the line and file while walkerNode still
  // points at a node, so later messages have a position after it is cleared.
  parser_.currentFile();
  parser_.walkerNode = nullptr;
}

VObject* Walker::buildModule(ParseNode* node) {
  ParseNode* keyword = first(node);
  ParseNode* at = next(keyword);
  if (!isCode(at, kRuleNameOfModule)) internalError();
  s_.currentScope = nullptr;
  VObject* module = A::_nameofmodule(s_, firstChildText(at));
  vpi_put_str(100002, module, reinterpret_cast<const char*>(parser_.descriptionCommentLog));
  if (const char* comments = collectComments(keyword->leading, kLeadingComment)) vpi_put_str(10000, module, comments);
  // The two implicit-port calls enclose the port list and are made even when the module has none.
  A::_implicitporton(s_);
  at = next(at);
  if (isCode(at, kRuleListOfPorts)) {
    buildListOfPorts(at, module);
    at = next(at);
  }
  A::_implicitportoff(s_);
  ParseNode* last = at;
  for (; at; at = next(at)) {
    // at is null once the loop ends, so the last node is kept here; the module's trailing comments
    // hang on the last leaf below it.
    last = at;
    if (isCode(at, kRuleModuleItem)) buildModuleItem(at, module);
  }
  if (const char* comments = collectComments(lastLeaf(last)->trailing, kTrailingComment))
    vpi_put_str(11000, module, comments);
  A::_module(s_, module);
  return module;
}

// A position between two commas, or between a comma and a parenthesis, is
// a null port; a list with no port at all makes none.
void Walker::buildListOfPorts(ParseNode* node, VObject* module) {
  ParseNode* at = next(first(node));
  // For (a,,b) the first comma finds a filled position, the second finds an empty one and makes a
  // null port, and b follows. For () no comma is seen, so the closing parenthesis adds nothing,
  // while (a,) gets its null port there.
  bool separated = false;
  bool filled = false;
  for (; at; at = next(at)) {
    if (isCode(at, kComma)) {
      if (!filled) A::_nullport(s_, module);
      separated = true;
      filled = false;
    } else if (isCode(at, kRulePort)) {
      buildPort(at, module);
      filled = true;
    } else if (isCode(at, kCloseParen)) {
      if (separated && !filled) A::_nullport(s_, module);
    }
  }
}

void Walker::buildPort(ParseNode* node, VObject* module) {
  if (alternativeOf(node) == 1) {
    A::_port(s_, module, buildPortExpression(first(node)));
    return;
  }
  if (alternativeOf(node) != 2) internalError();
  // . name ( [port_expression] )
  ParseNode* name = next(first(node));
  // The name goes into the action state first, since neither of the port calls below receives it
  // as an argument.
  A::_renamedportname(s_, firstChildText(name));
  // Steps over the opening parenthesis. For .b() this lands on the closing one, which is not a
  // port expression.
  ParseNode* inside = next(next(name));
  if (isCode(inside, kRulePortExpression))
    A::_port(s_, module, buildPortExpression(inside));
  else
    // .b() is a named port without a low connection, at its own position.
    A::_nullport(s_, module);
}

VObject* Walker::buildPortExpression(ParseNode* node) {
  ParseNode* at = first(node);
  if (alternativeOf(node) == 1) return buildPortReference(at);
  if (alternativeOf(node) != 2) internalError();
  VObject* concatenation = A::_beginportconcatenation(s_);
  // Starts after the brace and takes only port references, so commas and the closing brace are
  // visited but add nothing: {a, b[1]} yields two elements.
  for (at = next(at); at; at = next(at))
    if (isCode(at, kRulePortReference)) A::_portconcatenationexpression(s_, concatenation, buildPortReference(at));
  return concatenation;
}

// name | name [ index ] | name [ left : right ]
VObject* Walker::buildPortReference(ParseNode* node) {
  ParseNode* nameNode = first(node);
  if (!isCode(nameNode, kRuleNameOfPortReference)) internalError();
  ParseNode* identifier = first(nameNode);
  const char* name = joinedName(identifier);
  // joinedName may have moved walkerNode into the name's leaves; going back to the name node makes
  // the following actions report its position.
  parser_.walkerNode = nameNode;
  switch (alternativeOf(node)) {
    case 1: return A::_namedreference(s_, name);
    case 2: {
      VObject* select = A::_select(s_, name);
      ParseNode* index = next(next(nameNode));
      A::_bitselectexpression(s_, select, buildExpression(index));
      return select;
    }
    case 3: {
      // For data[7:0] the select is made first, then left is the node for 7 and right, two steps
      // on past the colon, the one for 0. Each bound is attached before the next is built, which
      // keeps the actions in source order.
      VObject* select = A::_select(s_, name);
      ParseNode* left = next(next(nameNode));
      A::_partselectlhs(s_, select, buildExpression(left));
      ParseNode* right = next(next(left));
      A::_partselectrhs(s_, select, buildExpression(right));
      return select;
    }
    default: internalError();
  }
}

}  // namespace lumbra::rd
