#ifndef TESSARY_TOOLS_LALRGEN_LALR_H
#define TESSARY_TOOLS_LALRGEN_LALR_H

// LALR(1) construction: LR(0) item sets, look-aheads by the relations
// method (direct reads, reads, includes, lookback), precedence and default
// conflict resolution, default reductions with look-ahead exceptions and
// combined shift-and-reduce targets. The result is laid out the way the
// parse engine reads it; see the generated tables' header for the layout.

#include <string>
#include <vector>

#include "tools/lalrgen/grammar.h"

// The value of a default reduction that means a syntax error.
constexpr int syntaxErrorDefault = -32767;

struct VConflict {
  enum Kind { shiftReduce, reduceReduce };
  Kind kind = shiftReduce;
  int state = 0;      // in the final numbering, or -1 when the state was folded away
  int lr0State = 0;
  int token = 0;
  int kept = -1;      // the production chosen, -1 for the shift
  int rejected = 0;   // the production that lost
};

struct VParseTableData {
  int terminalCount = 0;
  int nonterminalCount = 0;
  int productionCount = 0;
  int stateCount = 0;
  int acceptState = 0;
  int actionCount = 0;

  std::vector<int> accessingSymbol;  // indexed by target + productionCount
  std::vector<int> shiftIndex;
  std::vector<int> shiftList;
  std::vector<int> gotoIndex;
  std::vector<int> gotoList;
  std::vector<int> defaultReduction;
  std::vector<int> exceptionStart;   // stateCount + 1 entries
  std::vector<int> exceptionToken;
  std::vector<int> exceptionProduction;
  std::vector<int> leftSide;
  std::vector<int> length;           // right-hand-side symbols minus one
  std::vector<int> flags;
  std::vector<int> action;
  std::vector<std::string> actionNames;
  std::vector<int> tokenStep;        // 0 none, else index into stepNames + 1
  std::vector<int> tokenDatum;
  std::vector<std::string> symbolNames;
};

// The accessing-symbol entry of a target that nothing reaches.
constexpr int noAccessingSymbol = -32768;

struct VLalrReport {
  int lr0StateCount = 0;
  int foldedStateCount = 0;  // states that only reduce, replaced by combined targets
  int unreachableStateCount = 0;
  int exceptionStateCount = 0;
  int precedenceResolutions = 0;
  std::vector<VConflict> conflicts;  // the ones left to the default rules
};

void buildParseTables(const VGrammar& grammar, VParseTableData& tables, VLalrReport& report);

std::string describeConflict(const VGrammar& grammar, const VConflict& conflict);

#endif
