// The walker's builder of user-defined primitives and their tables, with
// the actions in the order the table-driven reader reduces them.
#include <cstring>

#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

namespace {

namespace A = lumbra::actions;

enum : int32_t {
};

// One row of the symbol table: any single character of characters selects the action.
struct TableSymbol {
  const char* characters;
  void (*action)(ActionState&);
};

// The rows come from the included list, whose entries name an action without its leading
// underscore; the macro adds that. The search takes the first row that matches, so row order
// matters if a character occurs in two.
const TableSymbol kTableSymbols[] = {
#define RD_WALK_SYMBOL(characters, action) {characters, &A::_##action},
#include "LUMBRA/rd_walk_symbols.def"
#undef RD_WALK_SYMBOL
};

// output, reg or input, built as a module's declarations are.
void buildUdpDeclaration(Walker& w, ParseNode* node, VObject* udp) {
  ParseNode* declaration = w.first(node);
  // The alternative says which declaration rule must be below; a mismatch stops here before
  // anything is built.
  int32_t expected = 0;
  switch (Walker::alternativeOf(node)) {
    case 1: expected = kRuleOutputDeclaration; break;
    case 2: expected = kRuleRegDeclaration; break;
    case 3: expected = kRuleInputDeclaration; break;
    default: Walker::internalError();
  }
  if (!w.isCode(declaration, expected)) Walker::internalError();
  w.buildDeclarationRule(declaration, udp);
}

// initial statement
void buildUdpInitialStatement(Walker& w, ParseNode* node, VObject* udp) {
  ActionState& s = w.state();
  ParseNode* keyword = w.first(node);
  // Made at the keyword, then given its statement, and attached to the primitive last.
  VObject* initial = A::_initial(s);
  A::_stmt(s, initial, w.buildStatement(w.next(keyword)));
  A::_process(s, udp, initial);
}

// (ab) with its two level symbols, or one edge symbol that appends its own
// piece of the row.
void buildEdge(Walker& w, ParseNode* node) {
  // For "(01)" the calls are the action of 0, _firstlevelsymbol, the action of 1,
  // _secondlevelsymbol, _edge. The level actions get no symbol, just the shared state, so each
  // must directly follow the action of its own symbol.
  ActionState& s = w.state();
  ParseNode* at = w.first(node);
  if (Walker::alternativeOf(node) == 2) {
    tableSymbolAction(s, Walker::textOf(at));
    return;
  }
  if (Walker::alternativeOf(node) != 1) Walker::internalError();
  ParseNode* first = w.next(at);
  tableSymbolAction(s, Walker::textOf(first));
  A::_firstlevelsymbol(s);
  ParseNode* second = w.next(first);
  tableSymbolAction(s, Walker::textOf(second));
  A::_secondlevelsymbol(s);
  // Moves onto the ')' so that _edge runs at the last token.
  w.next(second);
  A::_edge(s);
}

// The symbols of a row, each with the piece of row text it adds: level
// inputs, an edge, the current state and the output or next state.
void buildRowSymbols(Walker& w, ParseNode* node) {
  // Walks the row depth first, which keeps the symbols in source order. Each symbol's action runs
  // before the one that gives its role in the row.
  ActionState& s = w.state();
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    switch (Walker::codeOf(at)) {
      case kLevelSymbol:
        tableSymbolAction(s, Walker::textOf(at));
        A::_nonedge(s);
        break;
      case kOutputSymbol:
        tableSymbolAction(s, Walker::textOf(at));
        A::_outputsymbol(s);
        break;
      case kRuleEdge: buildEdge(w, at); break;
      case kRuleState:
        tableSymbolAction(s, w.firstChildText(at));
        A::_state(s);
        break;
      case kRuleNextState:
        tableSymbolAction(s, w.firstChildText(at));
        A::_outputsymbol(s);
        break;
      default:
        // Rules that merely group symbols are entered recursively; other tokens add nothing.
        if (Walker::codeOf(at) >= 1000) buildRowSymbols(w, at);
    }
  }
}

void buildTableDefinition(Walker& w, ParseNode* node, VObject* udp) {
  ActionState& s = w.state();
  for (ParseNode* at = w.first(node); at; at = w.next(at)) {
    // Edge processing is switched on at the opening word, ahead of the rows, and off at the
    // closing one.
    if (w.isCode(at, kTable)) A::_edgeprocessingon(s);
    if (w.isCode(at, kEndTable)) A::_edgeprocessingoff(s);
    if (!w.isCode(at, kRuleTableEntries)) continue;
    for (ParseNode* entry = w.first(at); entry; entry = w.next(entry)) {
      // The entry actions receive the state and the primitive but no symbols, so the row has to be
      // walked before either of them runs.
      buildRowSymbols(w, entry);
      if (w.isCode(entry, kRuleCombinationalEntry))
        A::_combinationalentry(s, udp);
      else if (w.isCode(entry, kRuleSequentialEntry))
        A::_sequentialentry(s, udp);
      else
        Walker::internalError();
    }
  }
}

}  // namespace

void tableSymbolAction(ActionState& s, const char* text) {
  // Accepts exactly one character. The test of text[0] is needed because strchr also finds a
  // string's terminating null, so empty text would match the first row. Null, longer and unlisted
  // text ends in internalError.
  if (text && text[0] && !text[1])
    for (const TableSymbol& symbol : kTableSymbols)
      if (std::strchr(symbol.characters, text[0])) {
        symbol.action(s);
        return;
      }
  Walker::internalError();
}

VObject* Walker::buildPrimitive(ParseNode* node) {
  ParseNode* keyword = first(node);
  ParseNode* at = next(keyword);
  if (!isCode(at, kRuleNameOfUdp)) internalError();
  // Cleared before the primitive is made, so it does not start out inside the scope left from
  // earlier work.
  s_.currentScope = nullptr;
  VObject* udp = A::_nameofudpdefn(s_, firstChildText(at));
  vpi_put_str(100002, udp, reinterpret_cast<const char*>(parser_.descriptionCommentLog));
  if (const char* comments = collectComments(keyword->leading, kLeadingComment)) vpi_put_str(10000, udp, comments);
  // Stays on for the port list alone and is switched off before the declarations are built.
  A::_implicitporton(s_);
  for (at = next(at); at && !isCode(at, kCloseParen); at = next(at))
    if (isCode(at, kRulePort)) buildPort(at, udp);
  A::_implicitportoff(s_);
  for (at = next(at); at; at = next(at)) {
    switch (codeOf(at)) {
      case kRuleUdpDeclaration: buildUdpDeclaration(*this, at, udp); break;
      case kRuleUdpInitialStatement: buildUdpInitialStatement(*this, at, udp); break;
      case kRuleTableDefinition: buildTableDefinition(*this, at, udp); break;
      // Punctuation and closing words need no action.
      default: break;
    }
  }
  // Runs last, when the ports, declarations, initial statement and table rows have been added.
  A::_udpdefn(s_, udp);
  return udp;
}

}  // namespace lumbra::rd
