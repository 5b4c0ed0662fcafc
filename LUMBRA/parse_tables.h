// The LALR(1) tables of the table-driven reader's grammar (LUMBRA/verilog.grammar),
// written at build time by tools/lalrgen as lumbra::theTableParserTables.
//
// Terminals are the token codes of LUMBRA/tokens.def (0-176); nonterminals
// follow in the order of their rules. Production 0 is Source: "[Description]..."
// '<eof>'; state 0 starts and the last state accepts.
//
// A target g > 0 is a state, g < 0 moves over the symbol and reduces -g at
// once. accessingSymbol[g + productionCount] is the symbol the target is
// entered by: a token code, or minus a nonterminal's symbol number.
// shiftList[shiftIndex[s]] ... up to a 0: the shift targets of state s.
// gotoList[gotoIndex[s]] ...: the goto targets of s, found by their symbol.
// defaultReduction[s]: p >= 0 reduce p; defaultReductionError; otherwise -p
// reduce p unless the token is listed in exceptionToken[exceptionStart[s] ..
// exceptionStart[s + 1] - 1], which reduces the exceptionProduction at the
// same place. length[p] is the right side's symbol count minus one (-1 for an
// empty rule); flags[p] call the action, make an item, drop the subtree;
// action[p] indexes actionRoutines and actionNames (-1 for none), whose order
// is the name order of LUMBRA/grammar_actions.def.
#pragma once

#include <cstdint>

namespace lumbra {

enum class VTokenStep : std::int8_t { none, lookupIdentifier, endOfInput };

using VActionRoutine = void (*)();

constexpr int defaultReductionError = -32767;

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

  const std::int16_t* accessingSymbol;
  const std::int16_t* shiftIndex;
  const std::int16_t* shiftList;
  const std::int16_t* gotoIndex;
  const std::int16_t* gotoList;
  const std::int16_t* defaultReduction;
  const std::int16_t* exceptionStart;
  const std::int16_t* exceptionToken;
  const std::int16_t* exceptionProduction;
  const std::int16_t* leftSide;
  const std::int8_t* length;
  const std::uint8_t* flags;
  const std::int16_t* action;
  const VActionRoutine* actionRoutines;
  const char* const* actionNames;
  const VTokenStep* tokenStep;
  const std::int16_t* tokenDatum;
  const char* const* tokenNames;
};

extern const ParseTables theTableParserTables;

}  // namespace lumbra
