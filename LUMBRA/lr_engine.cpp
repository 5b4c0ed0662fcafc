// The LR parse engine. Reductions are found at once from the tables and
// kept pending; their items and actions run when the next token is shifted,
// so a syntax error met among default reductions can restore the stack as
// it was when the token arrived and try repairs without side effects.
#include "LUMBRA/lr_engine.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/parse_tables.h"

namespace lumbra {

namespace {

const ParseTables& T = theTableParserTables;

constexpr int kTrialTokens = 40;
constexpr int kSyntaxErrorLimit = 100;

// The look-ahead token and where it came from.
struct Lookahead {
  int token = 0;
  int value = 0;
  int line = 0;
  const char* file = "";
  const char* textStart = nullptr;
  const char* textEnd = nullptr;
  bool inserted = false;
};

// The stack, pending list and state when a token arrived.
struct Snapshot {
  int top;
  std::size_t pending;
  int state;
  std::size_t undo;
};

struct Engine {
  std::unique_ptr<std::int16_t[]> states{new std::int16_t[kStateStackSize]};
  std::unique_ptr<std::int32_t[]> items{new std::int32_t[kStateStackSize]};
  int top = -1;
  int itemTop = -1;
  int state = 0;
  std::vector<int> pending;
  std::vector<int> stateLog;
  std::vector<std::pair<int, int>> undo;
  std::vector<AstItem> ast;
  std::int32_t nextFree = 1;
  std::int32_t root = 1;
  std::int32_t reductionRoot = 0;
  bool suppressed = false;
  std::string lastReportFile;
  int lastReportFormat = -1;
  Lookahead lookahead;
  Snapshot snapshot{};
  std::vector<char> expected = std::vector<char>(kTokenCount, 0);
  // Actions that switch the lexer's table mode run even after an error:
  // the tokens that follow must still be read right.
  int tableModeOn = -1;
  int tableModeOff = -1;
  // Trials work on a copy of the stack.
  std::unique_ptr<std::int16_t[]> trialStates{new std::int16_t[kStateStackSize]};
};

Engine& engine() {
  static Engine* e = new Engine;
  return *e;
}

ActionObserver observer = nullptr;

// The shift and goto lists of all states packed into one comb: a state's
// row starts at its base, and a slot belongs to the state whose number its
// check holds. Each step is one look-up, in tables small enough to stay in
// the cache.
class Comb {
public:
  void build(const std::vector<std::vector<std::pair<int, int>>>& rows, int columns) {
    std::vector<int> order(rows.size());
    for (std::size_t s = 0; s < rows.size(); ++s) order[s] = static_cast<int>(s);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows[a].size() > rows[b].size(); });
    base_.assign(rows.size(), 0);
    // Each row goes to the first offset where none of its slots is taken;
    // 64 offsets are tried at once, a bit for each (start-up time).
    std::vector<std::uint64_t> used;
    auto taken = [&](std::size_t start) {
      std::size_t word = start / 64, bit = start % 64;
      std::uint64_t low = word < used.size() ? used[word] : 0;
      std::uint64_t high = word + 1 < used.size() ? used[word + 1] : 0;
      return bit ? (low >> bit) | (high << (64 - bit)) : low;
    };
    for (int s : order) {
      const auto& row = rows[static_cast<std::size_t>(s)];
      std::size_t offset = 0;
      for (std::size_t start = 0;; start += 64) {
        std::uint64_t blocked = 0;
        for (const auto& entry : row) blocked |= taken(start + static_cast<std::size_t>(entry.first));
        if (~blocked) {
          offset = start + static_cast<std::size_t>(__builtin_ctzll(~blocked));
          break;
        }
      }
      base_[static_cast<std::size_t>(s)] = static_cast<int>(offset);
      for (const auto& entry : row) {
        std::size_t slot = offset + static_cast<std::size_t>(entry.first);
        if (slot >= check_.size()) {
          check_.resize(slot + 1, -1);
          next_.resize(slot + 1, 0);
        }
        if (slot / 64 >= used.size()) used.resize(slot / 64 + 1, 0);
        used[slot / 64] |= std::uint64_t(1) << (slot % 64);
        check_[slot] = static_cast<std::int16_t>(s);
        next_[slot] = static_cast<std::int16_t>(entry.second);
      }
    }
    // Every row may be read to its last column without a bound check.
    check_.resize(check_.size() + static_cast<std::size_t>(columns), -1);
    next_.resize(check_.size(), 0);
  }
  int find(int state, int column) const {
    std::size_t slot = static_cast<std::size_t>(base_[static_cast<std::size_t>(state)] + column);
    return check_[slot] == state ? next_[slot] : 0;
  }

private:
  std::vector<int> base_;
  std::vector<std::int16_t> check_;
  std::vector<std::int16_t> next_;
};

// A rule of one symbol with no action, item or drop changes nothing but
// the state; reducing it leaves the state under its symbol on top.
bool isPassThrough(int rule) { return T.length[rule] == 0 && T.flags[rule] == 0; }

struct PackedTables {
  Comb shift;
  Comb jump;
  int nonterminalBase = T.terminalCount;

  using Rows = std::vector<std::vector<std::pair<int, int>>>;

  PackedTables() {
    Rows shifts(static_cast<std::size_t>(T.stateCount));
    for (int s = 0; s < T.stateCount; ++s)
      for (int i = T.shiftIndex[s]; i < T.shiftEntryCount && T.shiftList[i] != 0; ++i) {
        int g = T.shiftList[i];
        int token = T.accessingSymbol[g + T.productionCount];
        if (token >= 0 && token < T.terminalCount) shifts[static_cast<std::size_t>(s)].emplace_back(token, g);
      }
    // A goto list has no end mark: a state's list runs to the start of the
    // next list; its entries are told apart by their symbols.
    std::vector<int> starts;
    for (int s = 0; s < T.stateCount; ++s) starts.push_back(T.gotoIndex[s]);
    starts.push_back(T.gotoEntryCount);
    std::sort(starts.begin(), starts.end());
    Rows gotos(static_cast<std::size_t>(T.stateCount));
    for (int s = 0; s < T.stateCount; ++s) {
      int begin = T.gotoIndex[s];
      int end = *std::upper_bound(starts.begin(), starts.end(), begin);
      std::vector<char> seen(static_cast<std::size_t>(T.nonterminalCount), 0);
      for (int i = begin; i < end; ++i) {
        int g = T.gotoList[i];
        int column = -T.accessingSymbol[g + T.productionCount] - nonterminalBase;
        if (column < 0 || column >= T.nonterminalCount || seen[static_cast<std::size_t>(column)]) continue;
        seen[static_cast<std::size_t>(column)] = 1;
        gotos[static_cast<std::size_t>(s)].emplace_back(column, g);
      }
    }
    // A target that only reduces a pass-through rule leads on to the goto
    // of the rule's left side from the same state, so the rule is never
    // reduced (a third of all reductions, in expressions mostly). Each
    // step moves to a nonterminal that derives the one before; the bound
    // only guards against tables that loop.
    for (int s = 0; s < T.stateCount; ++s) {
      const auto& row = gotos[static_cast<std::size_t>(s)];
      auto pass = [&](int g) {
        for (int steps = 0; g < 0 && isPassThrough(-g) && steps < T.nonterminalCount; ++steps) {
          int column = T.leftSide[-g] - nonterminalBase;
          int next = 0;
          for (const auto& entry : row)
            if (entry.first == column) next = entry.second;
          if (next == 0) break;
          g = next;
        }
        return g;
      };
      for (auto& entry : shifts[static_cast<std::size_t>(s)]) entry.second = pass(entry.second);
      for (auto& entry : gotos[static_cast<std::size_t>(s)]) entry.second = pass(entry.second);
    }
    shift.build(shifts, T.terminalCount);
    jump.build(gotos, T.nonterminalCount);
  }
};

const PackedTables* packed = nullptr;

inline int findShift(int state, int token) { return packed->shift.find(state, token); }

// The goto target of a state for a nonterminal; 0 when the tables have none.
inline int findGoto(int state, int lhs) {
  int column = lhs - packed->nonterminalBase;
  if (column < 0 || column >= T.nonterminalCount) return 0;
  return packed->jump.find(state, column);
}

// The rule a state reduces on the token, or -1 for a syntax error.
int chooseReduction(int state, int token) {
  int d = T.defaultReduction[state];
  if (d == defaultReductionError) return -1;
  if (d >= 0) return d;
  for (int i = T.exceptionStart[state]; i < T.exceptionStart[state + 1]; ++i)
    if (T.exceptionToken[i] == token) return T.exceptionProduction[i];
  return -d;
}

[[noreturn]] void stackOverflow() { fatalError(theFrontEnd(), "Parser stack overflow\n"); }

// Walks a reduction and the gotos it leads to on a state stack; false when
// the stack would leave its bounds or the tables lead nowhere. Each rule
// reduced is given to note, and an empty rule's push to pushed.
template <typename Note, typename Pushed>
bool walkReduction(std::int16_t* stack, int& top, int& state, int rule, Note note, Pushed pushed) {
  for (;;) {
    note(rule);
    int length = T.length[rule];
    if (length < 0) {
      if (top + 1 >= kStateStackSize) return false;
      ++top;
      pushed(top);
      stack[top] = static_cast<std::int16_t>(state);
    } else {
      top -= length;
      if (top < 0) return false;
    }
    int g = findGoto(stack[top], T.leftSide[rule]);
    if (g > 0) {
      state = g;
      return true;
    }
    if (g == 0) return false;
    rule = -g;
  }
}

bool reduce(Engine& e, int rule) {
  std::int16_t* stack = e.states.get();
  bool ok = walkReduction(
      stack, e.top, e.state, rule, [&](int r) { if (!isPassThrough(r)) e.pending.push_back(r); },
      [&](int slot) { e.undo.emplace_back(slot, stack[slot]); });
  if (!ok && e.top + 1 >= kStateStackSize) stackOverflow();
  return ok;
}

AstItem& item(Engine& e, std::int32_t index) { return e.ast[static_cast<std::size_t>(index)]; }

std::int32_t newItem(Engine& e) {
  if (static_cast<std::size_t>(e.nextFree) >= e.ast.size()) e.ast.resize(std::max<std::size_t>(e.ast.size() * 2, 500));
  std::int32_t index = e.nextFree++;
  item(e, index) = AstItem{0, 0, index, 0, 0, nullptr};
  return index;
}

// Runs a pending rule: links its symbols' items, makes its own, calls its
// action and drops the subtree when the rule says so.
void lrReduce(Engine& e, int rule) {
  int length = T.length[rule];
  int first;
  if (length < 0) {
    if (e.itemTop + 1 >= kStateStackSize) stackOverflow();
    first = ++e.itemTop;
    e.items[first] = 0;
  } else {
    first = std::max(e.itemTop - length, 0);
  }
  // The symbols' items, each perhaps the head of a chain, become one chain.
  std::int32_t head = 0, tail = 0;
  for (int i = first; i <= e.itemTop && length >= 0; ++i) {
    std::int32_t x = e.items[i];
    if (!x) continue;
    if (head) item(e, tail).nextSibling = x;
    else head = x;
    tail = item(e, x).lastSibling;
  }
  if (head) item(e, head).lastSibling = tail;
  std::uint8_t flags = T.flags[rule];
  std::int32_t made = head;
  if (flags & parseFlagItem) {
    made = newItem(e);
    AstItem& node = item(e, made);
    node.kind = T.action[rule];
    if (head || length < 0) {
      node.firstChild = head;
      if (head && head == e.root) e.root = made;
    } else {
      node.value = lexer().shiftedValue;
      node.firstChild = -lexer().shiftedLine;
    }
  }
  e.itemTop = first;
  e.items[first] = made;
  if (flags & parseFlagAction) {
    e.reductionRoot = (flags & parseFlagItem) ? made : 0;
    int action = T.action[rule];
    if (action >= 0 && (!e.suppressed || action == e.tableModeOn || action == e.tableModeOff)) {
      if (observer) observer(action);
      T.actionRoutines[action]();
    }
  }
  if ((flags & parseFlagDrop) && made) {
    std::int32_t deepest = made;
    while (item(e, deepest).firstChild > 0) deepest = item(e, deepest).firstChild;
    if (e.root >= deepest) e.root = 1;
    e.nextFree = deepest;
    e.items[first] = 0;
  }
}

void runPending(Engine& e) {
  for (int rule : e.pending) lrReduce(e, rule);
  e.pending.clear();
  e.stateLog.clear();
  e.undo.clear();
}

// After a syntax error nothing more is built in the text, and each file
// reports its own first error: a file begins on a parser set back to where
// descriptions begin, whatever the broken one before it left open.
void restartAtDescriptions(Engine& e) {
  e.state = 0;
  e.top = -1;
  e.itemTop = -1;
  e.pending.clear();
  e.stateLog.clear();
  e.undo.clear();
  e.nextFree = 1;
  e.root = 1;
}

void fetch(Engine& e) {
  LexerState& L = lexer();
  int raw = lrLex();
  if (L.fileMarked) {
    L.fileMarked = false;
    if (e.suppressed) restartAtDescriptions(e);
  }
  Lookahead& a = e.lookahead;
  a.inserted = false;
  a.token = finishToken(raw);
  a.value = L.rawToken;
  a.line = L.tokenStartLine;
  a.file = L.currentFile;
  a.textStart = L.tokenStart;
  a.textEnd = L.position;
  e.snapshot = Snapshot{e.top, e.pending.size(), e.state, e.undo.size()};
}

void restoreSnapshot(Engine& e) {
  while (e.undo.size() > e.snapshot.undo) {
    e.states[e.undo.back().first] = static_cast<std::int16_t>(e.undo.back().second);
    e.undo.pop_back();
  }
  e.top = e.snapshot.top;
  e.pending.resize(e.snapshot.pending);
  e.state = e.snapshot.state;
}

// Whether the error was reported (only the first of each file is).
bool reportSyntaxError(Engine& e, int formatIndex) {
  const Lookahead& a = e.lookahead;
  const char* file = a.file ? a.file : "";
  if (e.lastReportFormat >= 0 && e.lastReportFile == file && formatIndex <= e.lastReportFormat) return false;
  std::string text;
  if (a.inserted || !a.textStart) {
    text = T.tokenNames[a.token];
  } else if (a.token == kTokenEof) {
    text = "<eof>";
  } else if (a.textEnd - a.textStart == 1 &&
             (static_cast<unsigned char>(*a.textStart) < 32 || static_cast<unsigned char>(*a.textStart) == 127)) {
    text = "[" + std::to_string(static_cast<unsigned char>(*a.textStart)) + "]";
  } else {
    text.assign(a.textStart, a.textEnd);
  }
  reportErrorAt(theFrontEnd(), file, a.line, "Syntax error at \"%s\"", text.c_str());
  e.suppressed = true;
  e.lastReportFile = file;
  e.lastReportFormat = formatIndex;
  return true;
}

void markExpected(Engine& e, int state) {
  for (int i = T.shiftIndex[state]; i < T.shiftEntryCount && T.shiftList[i] != 0; ++i) {
    int token = T.accessingSymbol[T.shiftList[i] + T.productionCount];
    if (token >= 0 && token < kTokenCount) e.expected[static_cast<std::size_t>(token)] = 1;
  }
  for (int i = T.exceptionStart[state]; i < T.exceptionStart[state + 1]; ++i)
    e.expected[static_cast<std::size_t>(T.exceptionToken[i])] = 1;
}

void expectedTokens(Engine& e) {
  std::fill(e.expected.begin(), e.expected.end(), 0);
  markExpected(e, e.state);
  for (int s : e.stateLog) markExpected(e, s);
}

// The lexer's place, kept across the trials.
struct LexerMark {
  char* position;
  char* tokenStart;
  char* lineStart;
  int lineCounter;
  int tokenStartLine;
  int rawToken;
};

LexerMark markLexer() {
  LexerState& L = lexer();
  return LexerMark{L.position, L.tokenStart, L.lineStart, L.lineCounter, L.tokenStartLine, L.rawToken};
}

void resetLexer(const LexerMark& m) {
  LexerState& L = lexer();
  L.position = m.position;
  L.tokenStart = m.tokenStart;
  L.lineStart = m.lineStart;
  L.lineCounter = m.lineCounter;
  L.tokenStartLine = m.tokenStartLine;
  L.rawToken = m.rawToken;
}

// Parses on a copy of the stack, without actions, from the current state:
// the given tokens first (-1 for none), then the lexer's in trial mode. The
// result is the count of tokens shifted, at most 40; the trial stops at an
// error, the accept state or a directive. A trial that ends without an
// error counts as a full one: what a directive would be followed by is not
// known, and a repair that reaches one or the accept state is as good as
// any.
int trialParse(Engine& e, int first, int second) {
  LexerState& L = lexer();
  std::int16_t* stack = e.trialStates.get();
  int top = e.top;
  if (top >= 0) std::memcpy(stack, e.states.get(), sizeof(std::int16_t) * static_cast<std::size_t>(top + 1));
  int state = e.state;
  int queued[2] = {first, second};
  int next = 0;
  int shifted = 0;
  auto none = [](int) {};
  L.trial = true;
  bool clean = false;
  auto take = [&]() {
    while (next < 2 && queued[next] < 0) ++next;
    if (next < 2) return queued[next++];
    int raw = lrLex();
    if (raw == kLexTrialEnd) {
      clean = true;
      return -1;
    }
    return finishToken(raw);
  };
  int token = take();
  while (token >= 0 && shifted < kTrialTokens) {
    int g = findShift(state, token);
    if (g != 0) {
      if (top + 1 >= kStateStackSize) break;
      stack[++top] = static_cast<std::int16_t>(state);
      ++shifted;
      if (g == T.acceptState) {
        clean = true;
        break;
      }
      if (g > 0) state = g;
      else if (!walkReduction(stack, top, state, -g, none, none)) break;
      token = take();
      continue;
    }
    int rule = chooseReduction(state, token);
    if (rule < 0 || !walkReduction(stack, top, state, rule, none, none)) break;
  }
  L.trial = false;
  return clean ? kTrialTokens : shifted;
}

// The new look-ahead (an inserted or replacing token), -1 to delete the
// erroneous one, -2 to give up.
int repairSyntaxError(Engine& e, int token) {
  const LexerMark after = markLexer();
  const Lookahead erroneous = e.lookahead;
  int bestInsertion = -1, insertion = -1;
  for (int i = 1; i < kTokenCount; ++i) {
    if (!e.expected[static_cast<std::size_t>(i)] || i == kTokenEof) continue;
    resetLexer(after);
    int count = trialParse(e, i, token) - 1;
    if (count > bestInsertion) {
      bestInsertion = count;
      insertion = i;
    }
  }
  int bestReplacement = -1, replacement = -1, deletion = -1;
  if (token != kTokenEof) {
    for (int j = 1; j < kTokenCount; ++j) {
      if (!e.expected[static_cast<std::size_t>(j)] || j == kTokenEof) continue;
      resetLexer(after);
      int count = trialParse(e, j, -1);
      if (count > bestReplacement) {
        bestReplacement = count;
        replacement = j;
      }
    }
    resetLexer(after);
    deletion = trialParse(e, -1, -1);
  }
  resetLexer(after);
  int b = bestInsertion, c = bestReplacement, d = deletion;
  if (insertion >= 0 && b > c && b > d + 1 && b > 2) {
    // The erroneous token is read again after the inserted one.
    if (!erroneous.inserted && erroneous.textStart) {
      LexerState& L = lexer();
      L.position = const_cast<char*>(erroneous.textStart);
      L.tokenStartLine = erroneous.line;
    }
    return insertion;
  }
  // The end of the input is never deleted: nothing would follow it.
  if (token == kTokenEof) return -2;
  if (replacement >= 0 && c >= b && c > d + 1 && c > 2) return replacement;
  return -1;
}

void resetParser(Engine& e) {
  e.suppressed = false;
  e.lastReportFormat = -1;
  e.lastReportFile.clear();
  e.ast.assign(500, AstItem{0, 0, 0, 0, 0, nullptr});
  e.nextFree = 1;
  e.root = 1;
  e.reductionRoot = 0;
  e.state = 0;
  e.top = -1;
  e.itemTop = -1;
  e.pending.clear();
  e.stateLog.clear();
  e.undo.clear();
  lexer().trial = false;
  if (!packed) packed = new PackedTables;
  if (e.tableModeOn < 0)
    for (int a = 0; a < T.actionCount; ++a) {
      if (std::strcmp(T.actionNames[a], "edgeprocessingon") == 0) e.tableModeOn = a;
      if (std::strcmp(T.actionNames[a], "edgeprocessingoff") == 0) e.tableModeOff = a;
    }
}

void shift(Engine& e) {
  runPending(e);
  if (e.top + 1 >= kStateStackSize || e.itemTop + 1 >= kStateStackSize) stackOverflow();
  e.states[++e.top] = static_cast<std::int16_t>(e.state);
  e.items[++e.itemTop] = 0;
  LexerState& L = lexer();
  L.shiftedValue = e.lookahead.value;
  L.shiftedLine = e.lookahead.line;
  L.shiftedFile = e.lookahead.file;
}

void lrParse(Engine& e) {
  fetch(e);
  for (;;) {
    int token = e.lookahead.token;
    int g = findShift(e.state, token);
    if (g != 0) {
      shift(e);
      if (g == T.acceptState) {
        lrReduce(e, 0);
        return;
      }
      if (g > 0) e.state = g;
      else if (!reduce(e, -g)) return;
      fetch(e);
      continue;
    }
    e.stateLog.push_back(e.state);
    int rule = chooseReduction(e.state, token);
    if (rule >= 0 && reduce(e, rule)) continue;

    restoreSnapshot(e);
    bool reported = reportSyntaxError(e, 0);
    CFrontEnd* frontEnd = theFrontEnd();
    if (frontEnd && frontEnd->errorCount() >= kSyntaxErrorLimit) return;
    // A later error of a file already reported needs no careful repair:
    // nothing of the file is built and nothing more of it is reported, so
    // its tokens are passed over up to the next file.
    int repair = token == kTokenEof ? -2 : -1;
    if (reported) {
      expectedTokens(e);
      repair = repairSyntaxError(e, token);
    }
    e.stateLog.clear();
    if (repair >= 0) {
      e.lookahead.token = repair;
      e.lookahead.value = repair;
      e.lookahead.inserted = true;
      e.snapshot = Snapshot{e.top, e.pending.size(), e.state, e.undo.size()};
    } else if (repair == -1) {
      fetch(e);
    } else {
      return;
    }
  }
}

}  // namespace

void processCommand(char* text, std::size_t size, const char* fileName) {
  if (plusOptionGiven("debug_interactive_command")) printMessage("process_command: %s\n", text);
  if (size == 0) return;
  text[size] = kEndCharacter;
  text[size + 1] = kEndCharacter;
  text[size + 2] = '\0';
  Engine& e = engine();
  startText(text, size, fileName);
  resetParser(e);
  lrParse(e);
  e.ast.clear();
  e.ast.shrink_to_fit();
  // The texts that included files and macros interrupted end with this
  // parse, and so does a table a broken primitive left open.
  lexer().contexts.clear();
  tableActionState().edgeProcessing = 0;
}

std::int32_t reductionRoot() { return engine().reductionRoot; }

AstItem* astItem(std::int32_t index) {
  Engine& e = engine();
  if (index <= 0 || static_cast<std::size_t>(index) >= e.ast.size()) return nullptr;
  return &e.ast[static_cast<std::size_t>(index)];
}

void setActionObserver(ActionObserver o) { observer = o; }

}  // namespace lumbra
