// The classic lexer: a table-driven automaton over the text, the primitive
// table mode, the per-token callbacks and the token the parser shifted.
#include "LUMBRA/classic_lexer.h"

#include <cstring>
#include <string>

#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/name_table.h"

namespace lumbra {

namespace {

// Turns source text into parser tokens in two stages. lrLex walks a state table, built once from
// the token spellings and the lexical forms, and returns a raw code; finishToken passes codes 16
// to 23 on to lookupIdentifier or endOfInput, which settle keywords, names and the return from an
// included text. They share one LexerState and the name table, so enterTokenNames has to run
// before names are looked up and startText before the first scan. noteShift then copies the
// finished token into the fields that currentTokenText, currentFile and currentLine read.
constexpr int kNoToken = -32768;

const char* const kTokenSpellings[kTokenCount] = {
#define LB_TOKEN(code, spelling) spelling,
#include "LUMBRA/tokens.def"
#undef LB_TOKEN
};

// The automaton: a class per byte and a row of classCount entries per
// state. A state is known by where its row starts, and each entry holds
// the row of the next state (0: no transition; the start state, whose row
// is at 0, is never entered again), so a step is one look-up. At a row's
// start acceptAt holds what the state accepts: a token code, kNoToken for
// text that makes no token, -1 for an incomplete one.
struct Automaton {
  unsigned char classOf[256];
  int classCount = 0;
  std::vector<std::uint32_t> next;
  std::vector<int> acceptAt;
};

// Builds the automaton from the lexical forms, then merges the bytes that
// every state treats alike into one class.
class AutomatonBuilder {
public:
  // Returns an index, not a reference, because a later call may move the vector's storage. The
  // first state gets index 0, which also marks a missing transition, so it has to be the start
  // state.
  int state(int accept) {
    states_.push_back(State{});
    states_.back().accept = accept;
    for (int& t : states_.back().to) t = 0;
    return static_cast<int>(states_.size()) - 1;
  }
  template <typename Pred>
  void on(int from, Pred pred, int to) {
    for (int c = 0; c < 256; ++c)
      if (pred(static_cast<unsigned char>(c))) states_[from].to[c] = to;
  }
  void onChars(int from, const char* chars, int to) {
    for (const char* p = chars; *p; ++p) states_[from].to[static_cast<unsigned char>(*p)] = to;
  }
  int target(int from, unsigned char c) const { return states_[from].to[c]; }
  void setAccept(int s, int accept) { states_[s].accept = accept; }

  // A column lists the targets of one byte in all states, and bytes with equal columns share a
  // class. Targets become row starts: with 60 classes, a transition to state 2 is stored as 120,
  // and a look-up only adds the class to it.
  Automaton finish() const {
    Automaton a;
    std::vector<std::vector<int>> columns;
    for (int c = 0; c < 256; ++c) {
      std::vector<int> column;
      for (const State& s : states_) column.push_back(s.to[c]);
      int found = -1;
      for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == column) found = static_cast<int>(k);
      if (found < 0) {
        found = static_cast<int>(columns.size());
        columns.push_back(column);
      }
      a.classOf[c] = static_cast<unsigned char>(found);
    }
    a.classCount = static_cast<int>(columns.size());
    const auto rows = static_cast<std::uint32_t>(a.classCount);
    for (std::size_t s = 0; s < states_.size(); ++s) {
      for (int k = 0; k < a.classCount; ++k) a.next.push_back(static_cast<std::uint32_t>(columns[k][s]) * rows);
      a.acceptAt.push_back(states_[s].accept);
      a.acceptAt.resize(a.next.size(), 0);
    }
    return a;
  }

private:
  struct State {
    int to[256];
    int accept;
  };
  std::vector<State> states_;
};

// Control characters, NUL among them, and bytes from 128 up count as blanks. The end character
// does not, or a run of blanks would swallow the end of the text.
bool isWhite(unsigned char c) { return (c < 32 && c != kEndCharacter) || c == ' ' || c >= 128; }
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isNameChar(unsigned char c) { return isLetter(c) || isDigit(c) || c == '$'; }

bool isOperatorSpelling(const char* s) {
  if (!*s) return false;
  for (const char* p = s; *p; ++p)
    if (!std::strchr("?*():;-|^~&=!<>+/%,.}{[]#@", *p)) return false;
  return true;
}

Automaton buildAutomaton() {
  AutomatonBuilder b;
  int start = b.state(-1);
  int white = b.state(kNoToken);
  b.on(start, isWhite, white);
  b.on(white, isWhite, white);
  // Only the start state has a transition on the end character, so no token or comment can run
  // past the end of the text.
  int eof = b.state(kTokenEof);
  b.onChars(start, "\x1a", eof);

  int ident = b.state(kTokenIdentifier);
  b.on(start, isLetter, ident);
  b.on(ident, isNameChar, ident);

  auto notWhite = [](unsigned char c) { return !isWhite(c) && c != kEndCharacter; };
  int escape = b.state(-1);
  int escaped = b.state(kTokenIdentifier);
  b.onChars(start, "\\", escape);
  b.on(escape, notWhite, escaped);
  b.on(escaped, notWhite, escaped);

  int system = b.state(17);
  b.onChars(start, "$", system);
  b.on(system, isNameChar, system);

  // Numbers: 12, 1_000, 1.5, 1e3, 1.5E+3, 1.e3; 1e and 1. alone are floating.
  int number = b.state(18);
  int dot = b.state(19);
  int fraction = b.state(19);
  int exponent = b.state(19);
  // The scan never backs up to a shorter match. The exponent state accepts 1e as it stands, but
  // 1e+ without a digit stops here, where -1 makes the whole text illegal.
  int exponentSign = b.state(-1);
  int exponentDigits = b.state(19);
  b.on(start, isDigit, number);
  b.on(number, [](unsigned char c) { return isDigit(c) || c == '_'; }, number);
  b.onChars(number, ".", dot);
  b.on(dot, isDigit, fraction);
  b.on(fraction, [](unsigned char c) { return isDigit(c) || c == '_'; }, fraction);
  for (int s : {number, dot, fraction}) b.onChars(s, "eE", exponent);
  b.onChars(exponent, "+-", exponentSign);
  b.on(exponent, isDigit, exponentDigits);
  b.on(exponentSign, isDigit, exponentDigits);
  b.on(exponentDigits, [](unsigned char c) { return isDigit(c) || c == '_'; }, exponentDigits);

  // Based numbers: an apostrophe, the base, blanks, then the base's digits.
  int quote = b.state(-1);
  b.onChars(start, "'", quote);
  struct Base {
    const char* letters;
    const char* digits;
  } bases[] = {{"bB", "01xXzZ?_"}, {"oO", "01234567xXzZ?_"}, {"dD", "0123456789xXzZ?_"},
               {"hH", "0123456789abcdefABCDEFxXzZ?_"}};
  // A size before the apostrophe is a token of its own: 8'h ff gives 8 and then 'h ff. Blanks are
  // taken only before the first digit.
  for (const Base& base : bases) {
    int letter = b.state(20);
    int blanks = b.state(20);
    int digits = b.state(20);
    b.onChars(quote, base.letters, letter);
    b.onChars(letter, " \t", blanks);
    b.onChars(blanks, " \t", blanks);
    for (int s : {letter, blanks, digits}) b.onChars(s, base.digits, digits);
  }

  // Strings on one line, with backslash escapes.
  int string = b.state(-1);
  int stringEscape = b.state(-1);
  int stringEnd = b.state(21);
  b.onChars(start, "\"", string);
  b.on(string, [](unsigned char c) { return c != '"' && c != '\\' && c != '\n' && c != kEndCharacter && c != 0; },
       string);
  b.onChars(string, "\\", stringEscape);
  b.onChars(string, "\"", stringEnd);
  b.on(stringEscape, [](unsigned char c) { return c != '\n' && c != kEndCharacter && c != 0; }, string);

  // Directives: a backquote and name characters, or a backquote, a
  // backslash and everything up to white space.
  int backquote = b.state(-1);
  int directive = b.state(kTokenDirective);
  int backquoteEscape = b.state(-1);
  int escapedDirective = b.state(kTokenDirective);
  b.onChars(start, "`", backquote);
  b.on(backquote, isNameChar, directive);
  b.on(directive, isNameChar, directive);
  b.onChars(backquote, "\\", backquoteEscape);
  b.on(backquoteEscape, notWhite, escapedDirective);
  b.on(escapedDirective, notWhite, escapedDirective);

  // Operators: a path per spelling; a prefix that is no token is incomplete.
  for (int code = 0; code < kTokenCount; ++code) {
    const char* spelling = kTokenSpellings[code];
    if (!isOperatorSpelling(spelling)) continue;
    int s = start;
    for (const char* p = spelling; *p; ++p) {
      unsigned char c = static_cast<unsigned char>(*p);
      int t = b.target(s, c);
      if (!t) {
        t = b.state(-1);
        b.onChars(s, std::string(1, static_cast<char>(c)).c_str(), t);
      }
      s = t;
    }
    b.setAccept(s, code);
  }

  // Comments hang off the slash.
  int slash = b.target(start, '/');
  int lineComment = b.state(kNoToken);
  int blockComment = b.state(-1);
  int blockStar = b.state(-1);
  int blockEnd = b.state(kNoToken);
  b.onChars(slash, "/", lineComment);
  b.on(lineComment, [](unsigned char c) { return c != '\n' && c != kEndCharacter; }, lineComment);
  b.onChars(slash, "*", blockComment);
  b.on(blockComment, [](unsigned char c) { return c != '*' && c != kEndCharacter; }, blockComment);
  b.onChars(blockComment, "*", blockStar);
  b.onChars(blockStar, "*", blockStar);
  b.onChars(blockStar, "/", blockEnd);
  b.on(blockStar, [](unsigned char c) { return c != '*' && c != '/' && c != kEndCharacter; }, blockComment);
  return b.finish();
}

const Automaton& automaton() {
  static const Automaton* a = new Automaton(buildAutomaton());
  return *a;
}

int highestSpelling = -1;
bool upperCase = false;

// The primitive table symbols, or -1 for a byte the automaton reads.
int tableSymbol(char c) {
  switch (c) {
    case '(': return 11;
    case ')': return 12;
    case '*': return 10;
    case '-': return 15;
    case '0': return 1;
    case '1': return 2;
    case ':': return 13;
    case ';': return 14;
    case '?': return 4;
    case 'b': case 'B': return 5;
    case 'f': case 'F': return 7;
    case 'n': case 'N': return 9;
    case 'p': case 'P': return 8;
    case 'r': case 'R': return 6;
    case 'x': case 'X': return 3;
    default: return -1;
  }
}

// Decides whether an escaped name differs from the plain one. \foo is the same name as foo, but
// \1a, \a+b and an escaped token spelling keep the backslash that sets them apart.
bool keepsBackslash(const char* rest) {
  if (isDigit(static_cast<unsigned char>(rest[0]))) return true;
  if (std::strpbrk(rest, "`~!@#%^&*()+|=-[]{};:,/<>?'\"\\.")) return true;
  int index = parserNames().lookup(rest);
  return index >= 0 && index <= highestSpelling;
}

}  // namespace

LexerState* const theLexerState = new LexerState;

NameTable& parserNames() {
  static NameTable* names = new NameTable(128);
  return *names;
}

int highestTokenSpelling() { return highestSpelling; }

void enterTokenNames() {
  NameTable& names = parserNames();
  upperCase = theFrontEnd() && theFrontEnd()->upperCase();
  for (int code = 0; code < kTokenCount; ++code) {
    std::string spelling = kTokenSpellings[code];
    if (upperCase)
      for (char& c : spelling)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const char* key = keepText(spelling.c_str());
    int index = names.findOrInsert(key);
    if (index < 0) index = names.append(key, code);
    highestSpelling = index;
  }
}

// The text must be writable, since lookupIdentifier puts NULs and upper-case letters into it. The
// file name is kept as a pointer, so it must outlive its use.
void startText(char* text, std::size_t size, const char* fileName) {
  LexerState& L = lexer();
  upperCase = theFrontEnd() && theFrontEnd()->upperCase();
  L.bufferStart = L.position = L.tokenStart = L.lineStart = text;
  L.textEnd = text + size;
  L.bufferEnd = text + size + 3;
  L.textSize = size;
  L.endCharacter = kEndCharacter;
  L.currentFile = fileName;
  L.lineCounter = 1;
  L.tokenStartLine = 1;
  L.trial = false;
  // Once for the text rather than at each token: only directives use it.
  createConditionalStack();
}

int lrLex() {
  LexerState& L = lexer();
  const Automaton& a = automaton();
  const int& tableMode = tableActionState().edgeProcessing;
  for (;;) {
    if (*L.position == '\'' && !L.trial) patchBasedNumberMacro();
    // In table mode each symbol is one character: 01?:1 gives 1, 2, 4, 13 and 2, where the
    // automaton would read 01 as a number. Other characters fall through, so endtable, whose first
    // letter is no symbol, is read whole.
    if (tableMode) {
      char c = *L.position;
      if (c == '\n') {
        ++L.lineCounter;
        L.lineStart = ++L.position;
        continue;
      }
      if (c == '\t' || c == '\r' || c == ' ') {
        ++L.position;
        continue;
      }
      int symbol = tableSymbol(c);
      if (symbol >= 0) {
        L.tokenStart = L.position++;
        L.tokenStartLine = L.lineCounter;
        if (textInactive()) continue;
        return symbol;
      }
    }
    L.tokenStart = L.position;
    L.tokenStartLine = L.lineCounter;
    char* p = L.position;
    std::uint32_t row = 0;
    for (;;) {
      unsigned char c = static_cast<unsigned char>(*p);
      std::uint32_t n = a.next[row + a.classOf[c]];
      if (!n) break;
      if (c == '\n') {
        ++L.lineCounter;
        L.lineStart = p + 1;
      }
      row = n;
      ++p;
    }
    // The first byte had no transition. The whole run is reported once: three DEL bytes in a row
    // give one kLexIllegal.
    if (row == 0) {
      // Bytes that start no token are passed over together.
      while (p < L.textEnd && !a.next[a.classOf[static_cast<unsigned char>(*p)]]) ++p;
      L.position = p;
      if (textInactive()) continue;
      return kLexIllegal;
    }
    L.position = p;
    // An incomplete text has -1 here, which equals kLexIllegal, so it needs no case of its own and
    // leaves through the last return.
    int accept = a.acceptAt[row];
    if (accept == kNoToken) continue;
    // Tested before the check for inactive text: the position goes back to the end character, so
    // skipping the token there would loop forever.
    if (accept == kTokenEof) {
      // The end is never passed: every later call finds it again.
      L.position = L.tokenStart;
      return kTokenEof;
    }
    if (*L.tokenStart == '`') {
      if (L.trial) {
        L.position = L.tokenStart;
        return kLexTrialEnd;
      }
      // Directives run in inactive text too, or the one that ends the skipped part would go
      // unseen.
      if (accept == kTokenDirective) {
        char* word = L.tokenStart + 1;
        if (*word == '\\') ++word;
        runDirective(word, L.position);
        continue;
      }
    }
    if (textInactive()) continue;
    return accept;
  }
}

// The automaton reads keywords as plain names, and this look-up tells them apart: a keyword's text
// is stored with its own code, a new text with the raw code. Numbers and strings take the same
// path.
int lookupIdentifier(int raw) {
  LexerState& L = lexer();
  NameTable& names = parserNames();
  char* start = L.tokenStart;
  char* end = L.position;
  // The key is ended in place by a NUL over the byte after the token. That byte belongs to the
  // following text and must be restored on every way out.
  char saved = *end;
  *end = '\0';
  if (upperCase && start[0] != '"' && start[0] != '$')
    for (char* p = start; p < end; ++p)
      if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  const char* text = start;
  if (start[0] == '\\') {
    if (keepsBackslash(start + 1)) {
      // Such a name ends with the blank after it.
      *end = saved;
      if (saved == ' ' || saved == '\t') {
        ++end;
        L.position = end;
      }
      saved = *end;
      *end = '\0';
    } else {
      text = start + 1;
    }
  }
  // In a trial an unknown name yields the raw code and leaves both the table and rawToken as they
  // were.
  int index = L.trial ? names.lookup(text) : names.findOrInsert(text);
  if (index < 0) {
    if (L.trial) {
      *end = saved;
      return raw;
    }
    index = names.append(keepText(text), raw);
  }
  *end = saved;
  L.rawToken = index;
  return names.value(index);
}

// Resumes the text that the finished one interrupted and reads its next token. If that text is at
// its end too, the loop pops the next context. A trial leaves the stack alone.
int endOfInput(int raw) {
  LexerState& L = lexer();
  if (L.trial) return raw;
  int token = raw;
  while (!L.contexts.empty()) {
    IncludeContext c = L.contexts.back();
    // Popped before lrLex runs, because a directive read there may push a context of its own.
    L.contexts.pop_back();
    L.position = c.position;
    L.lineStart = c.lineStart;
    L.bufferStart = c.bufferStart;
    L.bufferEnd = c.bufferEnd;
    L.textEnd = c.textEnd;
    L.endCharacter = c.endCharacter;
    L.lineCounter = c.lineCounter;
    L.textSize = c.textSize;
    L.currentFile = c.fileName;
    token = lrLex();
    if (token < 0) token = kTokenError;
    if (token != kTokenEof) break;
  }
  return token;
}

int finishToken(int raw) {
  LexerState& L = lexer();
  auto hasCallback = [](int code) { return code >= kTokenIdentifier && code <= kTokenEof; };
  auto callback = [](int code) { return code == kTokenEof ? endOfInput(code) : lookupIdentifier(code); };
  int code = raw < 0 ? kTokenError : raw;
  if (!hasCallback(code)) {
    // A code is also the table index of its spelling, so currentTokenText can still find the text
    // from it.
    L.rawToken = code;
    return code;
  }
  int result = callback(code);
  // endOfInput may bring a raw token from the resumed text: a name gives 16 and still needs its
  // look-up, while an operator's code goes straight to rawToken. A keyword settled by
  // lookupIdentifier takes neither branch and keeps its table index.
  if (result != code && hasCallback(result))
    result = callback(result);
  else if (code == kTokenEof || result == kTokenEof)
    L.rawToken = result;
  return result;
}

// The lexer's own fields change with the next token read, so the values are copied for actions
// that run later.
void noteShift() {
  LexerState& L = lexer();
  L.shiftedValue = L.rawToken;
  L.shiftedLine = L.tokenStartLine;
  L.shiftedFile = L.currentFile;
}

const char* currentTokenText() {
  NameTable& names = parserNames();
  int value = lexer().shiftedValue;
  return value >= 0 && value < names.count() ? names.key(value) : "";
}

const char* currentFile() { return lexer().shiftedFile; }
int currentLine() { return lexer().shiftedLine; }

}  // namespace lumbra
