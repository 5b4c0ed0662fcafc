#ifndef TESSARY_FRONTEND_PARSE_ENGINE_H
#define TESSARY_FRONTEND_PARSE_ENGINE_H

// The table-driven LALR(1) parse engine and its syntax-error repair.
//
// Reductions are walked through the tables as soon as they are found but
// committed (lrReduce: items and actions) only when the next token is
// shifted, so a syntax error finds the parse exactly as it was when the
// offending token arrived and the repair can retry from there.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "frontend/parse_tables.h"

// All state of the engine; one instance, reset once per source list.
// Storage for the parse stacks: zeroed pages from calloc, and elements
// made without a write, so that the deep stacks a parse seldom reaches cost
// no memory until it reaches them.
template <class T>
struct VZeroPageAllocator {
  using value_type = T;
  VZeroPageAllocator() = default;
  template <class U>
  VZeroPageAllocator(const VZeroPageAllocator<U>&) {}
  T* allocate(std::size_t n) {
    void* p = std::calloc(n ? n : 1, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
  }
  template <class U>
  bool operator==(const VZeroPageAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const VZeroPageAllocator<U>&) const {
    return false;
  }
};
using VParseStack = std::vector<int32_t, VZeroPageAllocator<int32_t>>;

struct VParseEngine {
  static constexpr int STACK_CAPACITY = 99800;
  static constexpr int ERROR_LIMIT = 100;
  // A trial parse of the repair ends after this many shifted tokens.
  static constexpr int TRIAL_LENGTH = 40;

  const ParseTables* tables = &theParseTables;
  // Entries the state stack may hold; lowered only by tests.
  int stackCapacity = STACK_CAPACITY;
  int errorLimit = ERROR_LIMIT;

  int state = 0;
  // Index of the top entry of the state stack, -1 when empty. stateStack[i]
  // is the state below the i-th symbol; the current state is held apart.
  int top = -1;
  VParseStack stateStack;
  // Parallel to the state stack: the item each symbol carries, 0 for none.
  // It follows the committed reductions, so it lags behind the state stack
  // until the next shift.
  VParseStack valueStack;
  int valueTop = -1;

  // Found since the last shift and not yet committed, in order.
  std::vector<int> pending;
  // States in which the look-ahead token was examined without a shift.
  std::vector<int> visited;
  // Stack slots that empty-production reductions overwrote since the last
  // shift, with their former values.
  std::vector<std::pair<int, int32_t>> slotLog;
  int savedTop = -1;
  int savedPending = 0;

  int token = 0;
  // The lexer's code, or the identifier-table entry of a word token.
  int rawToken = 0;
  // The token went through the identifier table.
  bool wordToken = false;
  int lastShiftedValue = 0;
  int lastShiftedLine = 0;
  // Start of the previous token, for the comment-convention check.
  const char* previousTokenPosition = nullptr;

  // Shift and goto targets by state and symbol, derived from the lists with
  // the same first-match answers. A state's shifts are few: the rows of all
  // states lie folded into one small table, each row at its own start, and
  // an entry holds the start of the row it belongs to. States whose goto
  // lists are the same share a row, and gotoRow gives where a state's row
  // starts. indexedLists names the lists they were derived from.
  struct VShiftEntry {
    std::int16_t target;
    std::uint16_t row;  // start of the owning row
  };
  std::vector<VShiftEntry> shiftEntries;    // [shiftStart[state] + token]
  std::vector<std::uint16_t> shiftStart;
  std::vector<std::int16_t> gotoTargets;   // [gotoRow[state] + symbol - terminalCount]
  std::vector<std::uint32_t> gotoRow;
  const void* indexedLists[4] = {};

  // Repairs closer together than REPAIR_RUN_GAP shifted tokens make a run;
  // past REPAIR_RUN_LIMIT of them the tokens are passed over without trials
  // up to one that parsing can go on from (see skipping).
  static constexpr int REPAIR_RUN_GAP = 10;
  static constexpr int REPAIR_RUN_LIMIT = 100;
  int repairsInRun = 0;
  int shiftsSinceRepair = 0;
  // Passing over tokens: up to the next module, macromodule or primitive
  // (parsing goes back to the descriptions), endmodule or endprimitive (back
  // to the unit it closes) or the end of input.
  bool skipping = false;
  // A syntax error since parsing last went back to the descriptions, and a
  // file begun after one: its first module, macromodule or primitive starts
  // at the descriptions whatever the broken file left open.
  bool errorSinceRestart = false;
  bool restartWanted = false;

  // Parse-stack backup of the repair, by stack position. Only the part the
  // trials pop into is saved (from backupLow up to backupTop), so a repair
  // costs what its trials read, not the depth of the stack.
  std::vector<int32_t> backupStack;
  int backupTop = -1;
  int backupLow = 0;

  // Debugging traces; nothing turns them on in a build.
  int parserTrace = 0;
};

extern VParseEngine theEngine;

// The target of a state's shift on a terminal, 0 for none.
inline int findShift(const ParseTables& t, int state, int token) {
  const std::int16_t* accessing = t.accessingSymbol + t.productionCount;
  for (const std::int16_t* g = t.shiftList + t.shiftIndex[state]; *g; ++g)
    if (accessing[*g] == token) return *g;
  return 0;
}

// The goto target of a state on a nonterminal symbol, 0 when the tables
// lack it (they never do for a reduction they lead to).
inline int findGoto(const ParseTables& t, int state, int symbol) {
  const std::int16_t* accessing = t.accessingSymbol + t.productionCount;
  const std::int16_t want = static_cast<std::int16_t>(-symbol);
  const std::int16_t* end = t.gotoList + t.gotoEntryCount;
  for (const std::int16_t* g = t.gotoList + t.gotoIndex[state]; g < end; ++g)
    if (accessing[*g] == want) return *g;
  return 0;
}

// Engine reset: state 0, empty stacks and logs; indexes the tables when
// they changed.
void resetEngine();

// A folded row's entry for the token, when the row owns it.
inline int foldedShift(const VParseEngine::VShiftEntry* entries, std::uint16_t start, int token) {
  const VParseEngine::VShiftEntry entry = entries[start + static_cast<size_t>(token)];
  return entry.row == start ? entry.target : 0;
}
inline int shiftTarget(const VParseEngine& e, int state, int token) {
  return foldedShift(e.shiftEntries.data(), e.shiftStart[static_cast<size_t>(state)], token);
}
inline int gotoTarget(const VParseEngine& e, int state, int symbol) {
  return e.gotoTargets[e.gotoRow[static_cast<size_t>(state)] + static_cast<size_t>(symbol - e.tables->terminalCount)];
}

// The lexer began the next file of the list.
void engineFileStarted();

// Parses until the input is accepted, the repair gives up or the error limit
// is reached.
void lrParse();

// The per-token steps: reads a token and runs its step (twice when the
// step's result has a step of its own). Negative lexer codes come back as
// <error>. Sets theEngine.rawToken.
int nextToken();

// Syntax-error repair.
void reportSyntaxError();
void expectedTokens();
// The expected set of the last expectedTokens, one flag per terminal.
const std::vector<uint8_t>& expectedSet();
// The token to continue with (0 or more), -1 (read the next token) or -2
// (give up).
int repairSyntaxError(int token);
int trialParse(int token);
void saveParseStack();
void restoreParseStack();

// The file of the previous syntax error (reported or not), null before the
// first; never reset during a run.
const char* lastSyntaxErrorFile();
// For tests that run several parses in one process.
void forgetLastSyntaxError();

// A stack overflow: the syntax error and the end of the run with status 11.
[[noreturn]] void stackOverflow();

#endif
