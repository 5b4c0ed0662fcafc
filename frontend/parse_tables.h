#ifndef TESSARY_FRONTEND_PARSE_TABLES_H
#define TESSARY_FRONTEND_PARSE_TABLES_H

// The LALR(1) tables of the Verilog grammar (frontend/verilog.grammar), built
// from it at compile time by tools/lalrgen as the constant theParseTables.
//
// Numbering
//   Symbols: terminals are 0 .. terminalCount-1, their codes of terminals.def
//   (<error> 0, <eof> 23); nonterminals follow as terminalCount ..
//   terminalCount+nonterminalCount-1 in the order of their rules in the
//   grammar file. tokenNames[symbol] is a terminal's spelling or a
//   nonterminal's name.
//   Productions: 0 .. productionCount-1 in grammar-file order. Production 0 is
//   the start rule, Input: ChooseInputType '<eof>'.
//   States: 0 .. stateCount-1. State 0 is the start state; acceptState (the
//   last one) is entered by shifting <eof> at the end of the start rule.
//
// Targets
//   A transition leads to a target g. g > 0 is the next state. g < 0 is a
//   combined target: move over the symbol and at once reduce production -g
//   (the state it would have entered does nothing but that reduction, so it
//   is left out of the tables). g is never 0: no transition leads back to
//   state 0, which lets 0 end the shift lists.
//   accessingSymbol[g + productionCount] is the symbol a target is entered
//   by: a terminal code (0 or more), or minus the symbol number of a
//   nonterminal (so always below -terminalCount). Unused slots hold
//   accessingSymbolNone, which matches no symbol.
//
// Shifts and gotos of state s
//   shiftList[shiftIndex[s]], ... up to a 0: the targets of the terminals s
//   shifts; a target's terminal is its accessing symbol. Tokens that
//   precedence resolved to a reduction are not listed.
//   gotoList[gotoIndex[s]], ...: the targets of the nonterminals after s. The
//   list has no end marker: scan it for the g with
//   accessingSymbol[g + productionCount] == -leftSide[p]; every reduction the
//   tables lead to finds its entry there.
//   Lists are shared between states with equal entries.
//
// Reductions of state s, taken when the token is not in its shift list
//   defaultReduction[s] = p >= 0: reduce p, whatever the token.
//   defaultReductionError: no action, a syntax error.
//   other -p: reduce p, unless the token is one of
//   exceptionToken[exceptionStart[s] .. exceptionStart[s+1]-1], then reduce
//   the exceptionProduction at the same position.
//   State 0 shifts only InteractiveMode; any other first token takes its
//   default reduction into the empty list of descriptions.
//
// Stack convention the targets and lengths assume
//   The engine holds the current state apart and keeps a stack of the state
//   below each grammar symbol, top being the index of the last entry.
//   Shift to g: stack[++top] = state; then g > 0 becomes the state, and
//   g < 0 reduces -g at once, the token being consumed: the next step reads
//   a new one.
//   Reduce p: top -= length[p]; length is the right-hand side's symbol count
//   minus one, so an empty production (-1) raises top by one and the engine
//   stores the current state in that slot (this overwrites a slot above the
//   old top: keep its former value in the slot log for the repair). Then
//   stack[top] is the state below the left side and holds the left side's
//   slot; its goto target for leftSide[p] becomes the state, or, when
//   negative, is reduced at once in the same way.
//   Reductions need nothing but these tables, so the engine can walk them as
//   soon as they are found and defer the actions (lrReduce) to the next shift.
//   When acceptState is entered, production 0 is reduced and the parse ends.
//
// Per production p
//   leftSide[p]: the left side's symbol number. length[p]: see above.
//   flags[p]: parseFlagAction (call the action), parseFlagItem (make an
//   item), parseFlagDrop (drop the subtree after the action).
//   action[p]: index into actionRoutines and actionNames, -1 for none.
//   actionNames[i] is the routine's name as the grammar writes it ("_module").
//
// Per terminal t
//   tokenStep[t]: the front-end step to run when the lexer returns t.
//   tokenDatum[t]: the value that step reads; t's own code for a terminal
//   with a step (23 for <eof>), 0 otherwise.

#include <cstdint>

enum class VTokenStep : std::int8_t { none, lookupIdentifier, endOfInput };

using VActionRoutine = void (*)();

constexpr int defaultReductionError = -32767;
constexpr int accessingSymbolNone = -32768;

enum : std::uint8_t { parseFlagAction = 1, parseFlagItem = 2, parseFlagDrop = 4 };

struct ParseTables {
  int terminalCount;
  int nonterminalCount;
  int productionCount;
  int stateCount;
  int acceptState;
  int actionCount;
  int shiftEntryCount;
  int gotoEntryCount;
  int exceptionCount;

  const std::int16_t* accessingSymbol;      // [productionCount + stateCount]
  const std::int16_t* shiftIndex;           // [stateCount]
  const std::int16_t* shiftList;            // [shiftEntryCount]
  const std::int16_t* gotoIndex;            // [stateCount]
  const std::int16_t* gotoList;             // [gotoEntryCount]
  const std::int16_t* defaultReduction;     // [stateCount]
  const std::int16_t* exceptionStart;       // [stateCount + 1]
  const std::int16_t* exceptionToken;       // [exceptionCount]
  const std::int16_t* exceptionProduction;  // [exceptionCount]
  const std::int16_t* leftSide;             // [productionCount]
  const std::int8_t* length;                // [productionCount]
  const std::uint8_t* flags;                // [productionCount]
  const std::int16_t* action;               // [productionCount]
  const VActionRoutine* actionRoutines;     // [actionCount]
  const char* const* actionNames;           // [actionCount]
  const VTokenStep* tokenStep;              // [terminalCount]
  const std::int16_t* tokenDatum;           // [terminalCount]
  const char* const* tokenNames;            // [terminalCount + nonterminalCount]
};

extern const ParseTables theParseTables;

#endif
