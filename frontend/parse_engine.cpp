// The parse engine.
//
//   reset and the per-token steps
//   table walks: shifts, gotos, reductions found
//   lrParse: the token loop, commit at shift, syntax errors
//   traces

#include "frontend/parse_engine.h"

#include <cstdio>

#include "driver/application.h"
#include "driver/design_run.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "frontend/action_framework.h"
#include "frontend/identifier_table.h"
#include "frontend/lexer.h"
#include "frontend/parser.h"
#include "frontend/terminals.h"

VParseEngine theEngine;

namespace {

const char* symbolName(const ParseTables& t, int symbol) {
  return symbol >= 0 && symbol < t.terminalCount + t.nonterminalCount ? t.tokenNames[symbol] : "?";
}

// Ends the run: the tables led to a goto that is not there.
[[noreturn]] void missingGoto(int state, int symbol) {
  printf("Internal error: no goto for %s in state %d\n", symbolName(*theEngine.tables, symbol), state);
  fflush(stdout);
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

// Walks reduction p and the reductions its goto chains to: records them as
// pending and moves the state stack; nothing is committed.
void walkReduction(VParseEngine& e, const ParseTables& t, int p) {
  for (;;) {
    e.pending.push_back(p);
    const int length = t.length[p];
    if (length < 0) {
      const int slot = e.top + 1;
      if (slot >= e.stackCapacity) stackOverflow();
      // A slot of the stack as the token found it: kept so that a syntax
      // error can give it back.
      if (slot <= e.savedTop) e.slotLog.emplace_back(slot, e.stateStack[slot]);
      e.top = slot;
      e.stateStack[slot] = e.state;
    } else {
      e.top -= length;
    }
    const int below = e.stateStack[e.top];
    const int g = findGoto(t, below, t.leftSide[p]);
    if (!g) missingGoto(below, t.leftSide[p]);
    if (e.parserTrace) {
      printf("\t\t\tReduce to %s,now in state %d\n", symbolName(t, t.leftSide[p]), below);
      if (g > 0) printf("\t\t\tShift %s, go to state %d\n", symbolName(t, t.leftSide[p]), g);
    }
    if (g > 0) {
      e.state = g;
      return;
    }
    p = -g;
  }
}

void undoSlotLog(VParseEngine& e) {
  for (size_t i = e.slotLog.size(); i-- > 0;) e.stateStack[e.slotLog[i].first] = e.slotLog[i].second;
  e.slotLog.clear();
}

bool commentChecksWanted() {
  if (!commentCheck) return false;
  return !(theDesignRun && theDesignRun->isScanningLibraries() && theOptions && theOptions->noLibraryCommentChecks);
}

}  // namespace

void resetEngine() {
  VParseEngine& e = theEngine;
  e.state = 0;
  e.top = -1;
  e.valueTop = -1;
  if (static_cast<int>(e.stateStack.size()) != e.stackCapacity) {
    e.stateStack.assign(static_cast<size_t>(e.stackCapacity), 0);
    e.valueStack.assign(static_cast<size_t>(e.stackCapacity), 0);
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
  e.parserTrace = 0;
}

int nextToken() {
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

void lrParse() {
  VParseEngine& e = theEngine;
  const ParseTables& t = *e.tables;
  VLexer& lx = *theLexer;
  bool first = true;
  bool haveToken = false;
  int token = 0;
  for (;;) {
    if (!haveToken) {
      if (!first && commentChecksWanted()) commentCheck(e.previousTokenPosition);
      first = false;
      token = nextToken();
      if (e.parserTrace) traceToken(t, token);
      haveToken = true;
      e.savedTop = e.top;
      e.savedPending = static_cast<int>(e.pending.size());
    }
    e.token = token;
    e.visited.clear();
    e.slotLog.clear();

    int g;
    for (;;) {
      g = findShift(t, e.state, token);
      if (g) break;
      e.visited.push_back(e.state);
      const int p = defaultFor(t, e.state, token);
      if (p < 0) break;
      walkReduction(e, t, p);
    }

    if (!g) {
      // Back to the parse as it was when the token arrived.
      undoSlotLog(e);
      e.top = e.savedTop;
      e.pending.resize(static_cast<size_t>(e.savedPending));
      e.state = e.visited.front();
      reportSyntaxError();
      expectedTokens();
      const int next = repairSyntaxError(token);
      if (theMessageManager->errorCount() >= e.errorLimit) break;
      if (next == -2) {
        fputs("\n", stdout);
        fflush(stdout);
        break;
      }
      if (next == -1) {
        haveToken = false;
      } else {
        token = next;
        e.rawToken = 0;
      }
      continue;
    }

    // Shift: the reductions found for this token take effect now.
    for (int p : e.pending) lrReduce(p);
    if (e.top + 1 >= e.stackCapacity) stackOverflow();
    e.stateStack[++e.top] = e.state;
    e.valueStack[++e.valueTop] = 0;
    e.lastShiftedLine = lx.line();
    lx.setCurrentLine(e.lastShiftedLine);
    e.lastShiftedValue = e.rawToken;
    e.previousTokenPosition = lx.tokenStart();
    e.pending.clear();
    e.visited.clear();
    e.slotLog.clear();
    if (e.parserTrace) printf("\t\t\tShift %s\n", symbolName(t, token));
    haveToken = false;
    if (g > 0) {
      e.state = g;
      if (g == t.acceptState) {
        lrReduce(0);
        break;
      }
      if (e.parserTrace) printf("\t\t\tGo to state %d.\n", g);
    } else {
      walkReduction(e, t, -g);
    }
  }
  if (e.parserTrace) fputs("\t\t\tQuit parsing.\n\n", stdout);
  actionRoot = theAstTable && theAstTable->getCount() > 1 ? topItem : 0;
}
