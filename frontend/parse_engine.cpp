// The parse engine.
//
//   reset and the per-token steps
//   table walks: shifts, gotos, reductions found
//   lrParse: the token loop, commit at shift, syntax errors
//   traces

#include "frontend/parse_engine.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "frontend/action_framework.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/parser.h"
#include "frontend/terminals.h"
#include "tree/design_state.h"

VParseEngine theEngine;

namespace {

constexpr int INTERACTIVE_MODE_TOKEN = checkedTerminal("InteractiveMode");

const char* symbolName(const ParseTables& t, int symbol) {
  return symbol >= 0 && symbol < t.terminalCount + t.nonterminalCount ? t.tokenNames[symbol] : "?";
}

// Ends the run: the tables led to a goto that is not there.
[[noreturn]] void missingGoto(int state, int symbol) {
  printf("Internal error: no goto for %s in state %d\n", symbolName(*theEngine.tables, symbol), state);
  flushStandardOutput();
  theApp->exit(1, 1);
}

// The reduction a state takes on a token it does not shift, or -1 for none.
inline int defaultFor(const ParseTables& t, int state, int token) {
  const int d = t.defaultReduction[state];
  if (d >= 0) return d;
  if (d == defaultReductionError) return -1;
  for (int e = t.exceptionStart[state]; e < t.exceptionStart[state + 1]; ++e)
    if (t.exceptionToken[e] == token) return t.exceptionProduction[e];
  return -d;
}

void traceToken(const ParseTables& t, int token) {
  if (theEngine.wordToken)
    printf("\t%s %s      read by lexer.\n", theLexer->identifierTable()->text(theEngine.rawToken),
           symbolName(t, token));
  else
    printf("\t%s      Read by lexer.\n", symbolName(t, token));
}

// The tables of the token loop, held in locals: nothing changes them while
// a parse runs.
struct VLoopTables {
  const VParseEngine::VShiftEntry* shifts;  // [shiftStart[state] + token]
  const std::uint16_t* shiftStart;
  const std::int16_t* gotos;  // [gotoRow[state] + symbol - terminals]
  const std::uint32_t* gotoRow;
  size_t terminals;
  const std::int8_t* length;
  const std::int16_t* leftSide;

  explicit VLoopTables(const VParseEngine& e)
      : shifts(e.shiftEntries.data()),
        shiftStart(e.shiftStart.data()),
        gotos(e.gotoTargets.data()),
        gotoRow(e.gotoRow.data()),
        terminals(static_cast<size_t>(e.tables->terminalCount)),
        length(e.tables->length),
        leftSide(e.tables->leftSide) {}
  int shift(int state, int token) const { return foldedShift(shifts, shiftStart[state], token); }
  int jump(int state, int symbol) const {
    return gotos[gotoRow[state] + static_cast<size_t>(symbol) - terminals];
  }
};

// Walks reduction p and the reductions its goto chains to: records those
// that lrReduce must see (reduces[p]) as pending and moves the state stack;
// nothing is committed. state and top are the caller's copies of the
// engine's.
template <bool kTrace>
inline void walkReduction(VParseEngine& e, const ParseTables& t, const VLoopTables& lt,
                          const std::uint8_t* reduces, int p, int& state, int& top) {
  int32_t* const stack = e.stateStack.data();
  for (;;) {
    if (reduces[p]) e.pending.push_back(p);
    const int length = lt.length[p];
    if (length < 0) {
      const int slot = top + 1;
      if (slot >= e.stackCapacity) stackOverflow();
      // A slot of the stack as the token found it: kept so that a syntax
      // error can give it back.
      if (slot <= e.savedTop) e.slotLog.emplace_back(slot, stack[slot]);
      top = slot;
      stack[slot] = state;
    } else {
      top -= length;
    }
    const int below = stack[top];
    const int lhs = lt.leftSide[p];
    const int g = lt.jump(below, lhs);
    if (kTrace) {
      if (!g) missingGoto(below, lhs);
      printf("\t\t\tReduce to %s,now in state %d\n", symbolName(t, lhs), below);
      if (g > 0) printf("\t\t\tShift %s, go to state %d\n", symbolName(t, lhs), g);
    }
    if (g > 0) {
      state = g;
      return;
    }
    if (!g) missingGoto(below, lhs);
    p = -g;
  }
}

void undoSlotLog(VParseEngine& e) {
  for (size_t i = e.slotLog.size(); i-- > 0;) e.stateStack[e.slotLog[i].first] = e.slotLog[i].second;
  e.slotLog.clear();
}

bool commentChecksWanted() {
  if (!commentCheck) return false;
  return !(theDesignState && theDesignState->isScanningLibraries() && theOptions && theOptions->noLibraryCommentChecks);
}

void indexTables(VParseEngine& e) {
  const ParseTables& t = *e.tables;
  const void* lists[4] = {t.accessingSymbol, t.shiftList, t.gotoList, t.gotoIndex};
  if (std::equal(lists, lists + 4, e.indexedLists) && !e.shiftEntries.empty()) return;
  const size_t states = static_cast<size_t>(t.stateCount);
  const size_t terminals = static_cast<size_t>(t.terminalCount);
  const size_t nonterminals = static_cast<size_t>(t.nonterminalCount);
  // The shift rows, folded: each distinct list's row goes to the first
  // start from which its targets fall on free entries (no two rows start
  // at the same place), so the table is a few times the number of shifts
  // instead of states times terminals.
  e.shiftEntries.clear();
  e.shiftStart.assign(states, 0);
  const std::int16_t* accessing = t.accessingSymbol + t.productionCount;
  std::map<int, std::uint16_t> startOfList;
  std::vector<bool> startTaken;
  std::vector<std::pair<int, std::int16_t>> row;  // (token, target)
  size_t firstFree = 0;
  for (size_t s = 0; s < states; ++s) {
    const auto known = startOfList.find(t.shiftIndex[s]);
    if (known != startOfList.end()) {
      e.shiftStart[s] = known->second;
      continue;
    }
    row.clear();
    for (const std::int16_t* g = t.shiftList + t.shiftIndex[s]; *g; ++g) {
      const int token = accessing[*g];
      if (token < 0 || static_cast<size_t>(token) >= terminals) continue;
      // The first entry of a token is its answer.
      if (std::none_of(row.begin(), row.end(), [token](const auto& r) { return r.first == token; }))
        row.emplace_back(token, *g);
    }
    // No start below the first free entry less the row's lowest token fits.
    while (firstFree < e.shiftEntries.size() && e.shiftEntries[firstFree].target) ++firstFree;
    size_t start = firstFree;
    if (!row.empty()) {
      size_t lowest = terminals;
      for (const auto& r : row) lowest = std::min(lowest, static_cast<size_t>(r.first));
      start = firstFree > lowest ? firstFree - lowest : 0;
    }
    for (;; ++start) {
      if (start < startTaken.size() && startTaken[start]) continue;
      const bool fits = std::all_of(row.begin(), row.end(), [&](const auto& r) {
        const size_t i = start + static_cast<size_t>(r.first);
        return i >= e.shiftEntries.size() || !e.shiftEntries[i].target;
      });
      if (fits) break;
    }
    if (start >= 0xFFFF) {
      printf("Internal error: the shift table does not fold into 16-bit rows\n");
      flushStandardOutput();
      theApp->exit(1, 1);
    }
    if (startTaken.size() <= start) startTaken.resize(start + 1, false);
    startTaken[start] = true;
    // Every row reads terminals entries from its start.
    if (e.shiftEntries.size() < start + terminals) e.shiftEntries.resize(start + terminals, VParseEngine::VShiftEntry{0, 0xFFFF});
    for (const auto& r : row)
      e.shiftEntries[start + static_cast<size_t>(r.first)] = VParseEngine::VShiftEntry{r.second, static_cast<std::uint16_t>(start)};
    e.shiftStart[s] = static_cast<std::uint16_t>(start);
    startOfList.emplace(t.shiftIndex[s], static_cast<std::uint16_t>(start));
  }
  e.gotoTargets.clear();
  e.gotoRow.assign(states, 0);
  // A goto list runs on into the lists after it: the first match from its
  // start is the answer. One sweep from the last entry down keeps the first
  // match from here of every symbol; each state takes the row at its start
  // (a walk from every start to the end cost more than the rest of a small
  // run).
  std::vector<int> byStart(states);
  for (size_t s = 0; s < states; ++s) byStart[s] = static_cast<int>(s);
  std::stable_sort(byStart.begin(), byStart.end(),
                   [&t](int a, int b) { return t.gotoIndex[a] > t.gotoIndex[b]; });
  std::vector<std::int16_t> firstFromHere(nonterminals, 0);
  int k = t.gotoEntryCount;
  int rowStart = -1;
  for (int s : byStart) {
    const int start = t.gotoIndex[s] < 0 ? 0 : t.gotoIndex[s];
    if (start != rowStart || e.gotoTargets.empty()) {
      for (; k > start; --k) {
        const int symbol = -accessing[t.gotoList[k - 1]];
        if (symbol < t.terminalCount || static_cast<size_t>(symbol) >= terminals + nonterminals) continue;
        firstFromHere[static_cast<size_t>(symbol) - terminals] = t.gotoList[k - 1];
      }
      e.gotoTargets.insert(e.gotoTargets.end(), firstFromHere.begin(), firstFromHere.end());
      rowStart = start;
    }
    e.gotoRow[static_cast<size_t>(s)] = static_cast<std::uint32_t>(e.gotoTargets.size() - nonterminals);
  }
  e.shiftEntries.shrink_to_fit();
  e.gotoTargets.shrink_to_fit();
  std::copy(lists, lists + 4, e.indexedLists);
}

}  // namespace

void resetEngine() {
  VParseEngine& e = theEngine;
  indexTables(e);
  e.state = 0;
  e.top = -1;
  e.valueTop = -1;
  if (static_cast<int>(e.stateStack.size()) != e.stackCapacity) {
    // Fresh storage reads as zeros without a write.
    VParseStack().swap(e.stateStack);
    VParseStack().swap(e.valueStack);
    e.stateStack.resize(static_cast<size_t>(e.stackCapacity));
    e.valueStack.resize(static_cast<size_t>(e.stackCapacity));
  }
  e.pending.clear();
  e.visited.clear();
  e.slotLog.clear();
  e.savedTop = -1;
  e.savedPending = 0;
  e.token = 0;
  e.rawToken = 0;
  e.lastShiftedValue = 0;
  e.lastShiftedLine = 0;
  e.previousTokenPosition = nullptr;
  e.backupTop = -1;
  e.backupLow = 0;
  e.repairsInRun = 0;
  e.shiftsSinceRepair = 0;
  e.skipping = false;
  e.errorSinceRestart = false;
  e.restartWanted = false;
  e.parserTrace = 0;
}

namespace {

// nextToken, inlined into the token loop.
inline int readToken() {
  VLexer& lx = *theLexer;
  const ParseTables& t = *theEngine.tables;
  int code = lx.lex();
  if (code < 0) code = TOKEN_ERROR;
  int value = code;
  bool word = false;
  for (int pass = 0; pass < 2 && t.tokenStep; ++pass) {
    const VTokenStep step = t.tokenStep[code];
    if (step == VTokenStep::none) break;
    int result;
    if (step == VTokenStep::lookupIdentifier) {
      result = lx.lookupIdentifier(code, value);
      word = true;
    } else {
      result = endOfInput();
      if (result < 0) result = TOKEN_ERROR;
      value = result;
      word = false;
    }
    const bool changed = result != code;
    code = result;
    if (!changed) break;
  }
  theEngine.rawToken = value;
  theEngine.wordToken = word;
  return code;
}

}  // namespace

int nextToken() { return readToken(); }

void engineFileStarted() {
  VParseEngine& e = theEngine;
  e.restartWanted = e.errorSinceRestart;
  // A table the broken file left open would read the new file's words as
  // table symbols.
  if (e.restartWanted && theLexer) theLexer->tableMode = 0;
}

namespace {

bool startsUnit(int token) {
  return token == checkedTerminal("module") || token == checkedTerminal("macromodule") ||
         token == checkedTerminal("primitive");
}

bool endsUnit(int token) { return token == checkedTerminal("endmodule") || token == checkedTerminal("endprimitive"); }

// Pops the parse, the reductions found so far committed, down to the
// nearest state that shifts token; false when none does (the stack is then
// empty). Popping costs what was pushed, so a broken text costs linear time.
template <class Tables>
bool unwindTo(VParseEngine& e, const Tables& lt, int token, int& state, int& top) {
  for (const int p : e.pending) lrReduce(p);
  e.pending.clear();
  while (top >= 0 && !lt.shift(state, token)) {
    state = e.stateStack[static_cast<size_t>(top--)];
    --e.valueTop;
  }
  e.state = state;
  e.top = e.savedTop = top;
  e.savedPending = 0;
  e.visited.clear();
  e.slotLog.clear();
  // Modes that only the constructs popped would have turned off.
  if (theLexer) theLexer->tableMode = 0;
  implicitNetMode = 0;
  implicitPortMode = 0;
  e.repairsInRun = 0;
  e.shiftsSinceRepair = 0;
  return lt.shift(state, token) != 0;
}

// The token loop, made twice so that the parse without traces tests for none.
template <bool kTrace>
void parseTokens() {
  VParseEngine& e = theEngine;
  const ParseTables& t = *e.tables;
  VLexer& lx = *theLexer;
  const VLoopTables lt(e);
  // The productions a commit hands to lrReduce: a production of one symbol
  // without flags would leave the value stack as it is.
  std::vector<std::uint8_t> reduces(static_cast<size_t>(t.productionCount));
  for (int p = 0; p < t.productionCount; ++p) reduces[static_cast<size_t>(p)] = t.flags[p] || t.length[p] != 0;
  const std::uint8_t* const reducesProduction = reduces.data();
  // The hot state in locals; the engine's copies are brought up to date
  // before anything that reads them (the repair, the end of the parse).
  int state = e.state;
  int top = e.top;
  bool first = true;
  bool haveToken = false;
  bool restartHere = false;
  int token = 0;
  for (;;) {
    if (!haveToken) {
      if (!first && commentChecksWanted()) commentCheck(e.previousTokenPosition);
      first = false;
      token = readToken();
      if (kTrace) traceToken(t, token);
      haveToken = true;
      e.token = token;
      e.savedTop = top;
      e.savedPending = static_cast<int>(e.pending.size());
      restartHere = false;
      if (e.restartWanted && startsUnit(token)) {
        e.restartWanted = false;
        restartHere = true;
      }
    }
    if (e.skipping) {
      if (token == TOKEN_EOF) {
        e.skipping = false;
      } else if (startsUnit(token)) {
        e.skipping = false;
        unwindTo(e, lt, token, state, top);
        e.errorSinceRestart = false;
        resetSharedActionState();
      } else if (endsUnit(token)) {
        e.skipping = false;
        if (!unwindTo(e, lt, token, state, top)) haveToken = false;
        continue;
      } else {
        haveToken = false;
        continue;
      }
    }
    e.visited.clear();
    e.slotLog.clear();

    int g;
    for (;;) {
      g = lt.shift(state, token);
      if (g) break;
      e.visited.push_back(state);
      const int p = defaultFor(t, state, token);
      if (p < 0) break;
      walkReduction<kTrace>(e, t, lt, reducesProduction, p, state, top);
    }

    if (!g) {
      // Back to the parse as it was when the token arrived.
      undoSlotLog(e);
      top = e.top = e.savedTop;
      e.pending.resize(static_cast<size_t>(e.savedPending));
      state = e.state = e.visited.front();
      if (restartHere) {
        // The first unit of a file after a broken one: nothing of the
        // broken text is left open around it, and it gets no message.
        restartHere = false;
        unwindTo(e, lt, token, state, top);
        e.errorSinceRestart = false;
        resetSharedActionState();
        continue;
      }
      e.errorSinceRestart = true;
      reportSyntaxError();
      if (theMessageManager->errorCount() >= e.errorLimit) break;
      e.repairsInRun = e.shiftsSinceRepair < VParseEngine::REPAIR_RUN_GAP ? e.repairsInRun + 1 : 1;
      e.shiftsSinceRepair = 0;
      if (e.repairsInRun > VParseEngine::REPAIR_RUN_LIMIT && token != TOKEN_EOF) {
        // Trials on a parse that keeps failing cost the depth of its stack
        // each: the tokens are passed over instead.
        e.skipping = true;
        for (const int p : e.pending) lrReduce(p);
        e.pending.clear();
        e.savedPending = 0;
        continue;
      }
      expectedTokens();
      const int next = repairSyntaxError(token);
      if (theMessageManager->errorCount() >= e.errorLimit) break;
      if (next == -2) {
        fputs("\n", stdout);
        flushStandardOutput();
        break;
      }
      if (next == -1) {
        haveToken = false;
      } else {
        e.token = token = next;
        e.rawToken = 0;
      }
      continue;
    }

    // Shift: the reductions found for this token take effect now.
    ++e.shiftsSinceRepair;
    for (const int p : e.pending) lrReduce(p);
    if (top + 1 >= e.stackCapacity) stackOverflow();
    e.stateStack[static_cast<size_t>(++top)] = state;
    e.valueStack[static_cast<size_t>(++e.valueTop)] = 0;
    e.lastShiftedLine = lx.line();
    lx.setCurrentLine(e.lastShiftedLine);
    e.lastShiftedValue = e.rawToken;
    e.previousTokenPosition = lx.tokenStart();
    e.pending.clear();
    if (token == INTERACTIVE_MODE_TOKEN) startInteractiveMode();
    if (kTrace) printf("\t\t\tShift %s\n", symbolName(t, token));
    haveToken = false;
    if (g > 0) {
      state = g;
      if (g == t.acceptState) {
        lrReduce(0);
        break;
      }
      if (kTrace) printf("\t\t\tGo to state %d.\n", g);
    } else {
      walkReduction<kTrace>(e, t, lt, reducesProduction, -g, state, top);
    }
  }
  e.state = state;
  e.top = top;
  e.visited.clear();
  e.slotLog.clear();
  if (e.parserTrace) fputs("\t\t\tQuit parsing.\n\n", stdout);
  actionRoot = theAstTable && theAstTable->getCount() > 1 ? topItem : 0;
}

}  // namespace

void lrParse() {
  if (theEngine.parserTrace)
    parseTokens<true>();
  else
    parseTokens<false>();
}
