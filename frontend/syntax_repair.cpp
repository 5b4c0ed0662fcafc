// Syntax errors: the one message per run of errors in a file, the expected
// tokens, and the repair that picks, by short trial parses of the text that
// follows, whether to insert a token, replace the offending one or delete it.
//
// Trials read the text in the lexer's trial mode: no directive, message,
// comment or new identifier takes effect, so the real read that follows the
// repair does everything once.

#include <climits>
#include <cstring>
#include <string>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/lexer.h"
#include "frontend/parse_engine.h"
#include "frontend/parser.h"
#include "frontend/terminals.h"

namespace {

std::string lastErrorFile;
bool haveLastError = false;
std::vector<uint8_t> expected;

// A token for a trial: -1 for a lexical error, which ends the trial.
int trialToken() {
  VLexer& lx = *theLexer;
  const ParseTables& t = *theEngine.tables;
  int code = lx.lex();
  if (code < 0) return -1;
  for (int pass = 0; pass < 2 && t.tokenStep; ++pass) {
    const VTokenStep step = t.tokenStep[code];
    if (step == VTokenStep::none) break;
    int value = 0;
    const int result = step == VTokenStep::lookupIdentifier ? lx.lookupIdentifier(code, value) : endOfInput();
    if (result < 0) return -1;
    const bool changed = result != code;
    code = result;
    if (!changed) break;
  }
  return code;
}

// A trial popped down to top: the entries above it that no trial has
// written yet are saved before the trial may overwrite them.
void saveAbove(VParseEngine& e, int top) {
  const int low = top + 1 < 0 ? 0 : top + 1;
  for (int i = e.backupLow; i-- > low;) e.backupStack[static_cast<size_t>(i)] = e.stateStack[static_cast<size_t>(i)];
  if (low < e.backupLow) e.backupLow = low;
}

// Reduces p (and what its goto chains to) on the real stack with the
// trial's own top and state; false when the tables have no way on.
bool trialReduce(VParseEngine& e, const ParseTables& t, int p, int& top, int& state) {
  for (;;) {
    const int length = t.length[p];
    if (length < 0) {
      if (top + 1 >= e.stackCapacity) stackOverflow();
      e.stateStack[++top] = state;
    } else {
      top -= length;
      if (top + 1 < e.backupLow) saveAbove(e, top);
    }
    const int g = gotoTarget(e, e.stateStack[top], t.leftSide[p]);
    if (g == 0) return false;
    if (g > 0) {
      state = g;
      return true;
    }
    p = -g;
  }
}

// The lexer position before a token that may span lines, so that reading it
// again counts its line ends once.
VLexerMark markBefore(const VLexerMark& after, const char* start) {
  VLexerMark m = after;
  m.cursor = const_cast<char*>(start);
  int lineEnds = 0;
  for (const char* p = start; p < after.cursor; ++p)
    if (*p == '\n') ++lineEnds;
  if (lineEnds) {
    const char* p = start;
    while (p > after.bufferStart && p[-1] != '\n') --p;
    m.line -= lineEnds;
    m.lineStart = const_cast<char*>(p);
  }
  return m;
}

}  // namespace

const char* lastSyntaxErrorFile() { return haveLastError ? lastErrorFile.c_str() : nullptr; }

void forgetLastSyntaxError() {
  haveLastError = false;
  lastErrorFile.clear();
}

void reportSyntaxError() {
  VLexer& lx = *theLexer;
  const char* file = lx.currentFile();
  if (haveLastError && lastErrorFile == file) return;
  haveLastError = true;
  lastErrorFile = file;
  const VLexerState& s = lx.state();
  std::string detail;
  if (*s.lineStart == s.endChar) {
    detail = "<eof>";
  } else {
    // Every text ends with the end character, which bounds the scan.
    const char* end = s.cursor;
    while (*end != '\n' && *end != s.endChar) ++end;
    detail = end == s.cursor ? std::string("<eol>") : std::string(s.cursor, static_cast<size_t>(end - s.cursor));
  }
  reportMessage(ERR_SYNTAX, detail.c_str(), file, lx.line());
}

void expectedTokens() {
  const ParseTables& t = *theEngine.tables;
  expected.assign(static_cast<size_t>(t.terminalCount), 0);
  const int16_t* accessing = t.accessingSymbol + t.productionCount;
  for (int state : theEngine.visited) {
    for (const int16_t* g = t.shiftList + t.shiftIndex[state]; *g; ++g) {
      const int symbol = accessing[*g];
      if (symbol >= 0 && symbol < t.terminalCount) expected[static_cast<size_t>(symbol)] = 1;
    }
    const int d = t.defaultReduction[state];
    if (d < 0 && d != defaultReductionError)
      for (int x = t.exceptionStart[state]; x < t.exceptionStart[state + 1]; ++x)
        expected[static_cast<size_t>(t.exceptionToken[x])] = 1;
  }
}

const std::vector<uint8_t>& expectedSet() { return expected; }

void saveParseStack() {
  VParseEngine& e = theEngine;
  for (size_t i = e.slotLog.size(); i-- > 0;) e.stateStack[e.slotLog[i].first] = e.slotLog[i].second;
  e.slotLog.clear();
  // Grows geometrically, so a stack that deepens from one repair to the
  // next costs its depth once, not at every repair.
  if (e.backupStack.size() < static_cast<size_t>(e.top + 1)) e.backupStack.resize(static_cast<size_t>(e.top + 1));
  e.backupTop = e.top;
  e.backupLow = e.top + 1;
}

void restoreParseStack() {
  VParseEngine& e = theEngine;
  for (int i = e.backupLow; i <= e.backupTop; ++i)
    e.stateStack[static_cast<size_t>(i)] = e.backupStack[static_cast<size_t>(i)];
  e.top = e.backupTop;
}

int trialParse(int token) {
  VParseEngine& e = theEngine;
  const ParseTables& t = *e.tables;
  int state = e.state;
  int top = e.top;
  int count = 0;
  bool needToken = token == -1;
  // Every shift reads a token or ends the trial, and reductions between two
  // shifts are finite, so the trial ends; the bound only guards bad tables.
  for (int steps = 0; steps < 1000000; ++steps) {
    if (needToken) {
      token = trialToken();
      if (token < 0) return count;
      needToken = false;
    }
    const int g = shiftTarget(e, state, token);
    if (g) {
      if (++count >= VParseEngine::TRIAL_LENGTH) return count;
      if (top + 1 >= e.stackCapacity) stackOverflow();
      e.stateStack[++top] = state;
      needToken = true;
      if (g > 0) {
        state = g;
        if (g == t.acceptState) return count;
      } else if (!trialReduce(e, t, -g, top, state)) {
        return count;
      }
      continue;
    }
    int p = t.defaultReduction[state];
    if (p == defaultReductionError) return count;
    if (p < 0) {
      p = -p;
      for (int x = t.exceptionStart[state]; x < t.exceptionStart[state + 1]; ++x)
        if (t.exceptionToken[x] == token) p = t.exceptionProduction[x];
    }
    if (!trialReduce(e, t, p, top, state)) return count;
  }
  return count;
}

int repairSyntaxError(int token) {
  VLexer& lx = *theLexer;
  const ParseTables& t = *theEngine.tables;
  if (expected.size() != static_cast<size_t>(t.terminalCount)) expected.assign(static_cast<size_t>(t.terminalCount), 0);
  lx.trialMode = 1;
  saveParseStack();
  const VLexerMark after = lx.mark();
  const char* start = lx.tokenStart();
  const char* past = lx.cursor();
  auto trialFrom = [&](const char* position, int first) {
    restoreParseStack();
    lx.restore(after);
    lx.setCursor(position);
    return trialParse(first);
  };

  int insertToken = -1, insertScore = INT_MIN;
  for (int c = 1; c < t.terminalCount; ++c) {
    if (c == TOKEN_EOF || !expected[static_cast<size_t>(c)]) continue;
    const int score = trialFrom(start, c) - 1;
    if (score > insertScore) {
      insertScore = score;
      insertToken = c;
    }
  }

  enum { INSERT, REPLACE, DELETE, GIVE_UP } choice;
  int replaceToken = -1;
  if (token == TOKEN_EOF) {
    choice = insertScore >= 1 ? INSERT : GIVE_UP;
  } else {
    int replaceScore = INT_MIN;
    for (int c = 1; c < t.terminalCount; ++c) {
      if (c == TOKEN_EOF || !expected[static_cast<size_t>(c)]) continue;
      const int score = trialFrom(past, c);
      if (score > replaceScore) {
        replaceScore = score;
        replaceToken = c;
      }
    }
    const int deleteScore = trialFrom(past, -1) + 1;
    if (replaceScore < insertScore)
      choice = insertScore > deleteScore && insertScore > 2 ? INSERT : DELETE;
    else
      choice = replaceScore > deleteScore && replaceScore > 2 ? REPLACE : DELETE;
  }

  restoreParseStack();
  int result;
  switch (choice) {
    case INSERT:
      // The offending token is read again after the inserted one.
      lx.restore(markBefore(after, start));
      result = insertToken;
      break;
    case REPLACE:
      lx.restore(after);
      result = replaceToken;
      break;
    case DELETE:
      lx.restore(after);
      result = -1;
      break;
    default:
      lx.restore(after);
      result = -2;
      break;
  }
  lx.trialMode = 0;
  return result;
}

void stackOverflow() {
  reportSyntaxError();
  theApp->exit(11, 1);
}
