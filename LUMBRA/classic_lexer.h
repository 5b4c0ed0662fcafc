// The classic lexer of the table-driven reader and the preprocessor it runs
// on every directive it meets: one reader at a time, so the state is global.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class NameTable;

namespace lumbra {

constexpr char kEndCharacter = 26;
// The token codes the lexer and the engine name (the others come from the
// grammar only).
enum : int {
  kTokenError = 0,
  kTokenIdentifier = 16,
  kTokenDirective = 22,
  kTokenEof = 23,
  kTokenCount = 177,
};
// What lrLex returns for an illegal character sequence, and, during a trial
// parse, where the trial must stop (at a directive: the trial leaves it for
// the real parse).
constexpr int kLexIllegal = -1;
constexpr int kLexTrialEnd = -2;

// The saved place of the text an included file or a macro text interrupted.
struct IncludeContext {
  int expansionMark;
  char* position;
  char* lineStart;
  char* bufferStart;
  char* bufferEnd;
  char* textEnd;
  char endCharacter;
  int lineCounter;
  std::size_t textSize;
  const char* fileName;
};

struct LexerState {
  char* bufferStart = nullptr;
  // One past the last byte that may be read: the end characters lie before.
  char* bufferEnd = nullptr;
  // Where the end characters of the current text begin.
  char* textEnd = nullptr;
  char* position = nullptr;
  char* tokenStart = nullptr;
  char* lineStart = nullptr;
  int lineCounter = 0;
  // The line the last token began on.
  int tokenStartLine = 0;
  const char* currentFile = "Command line";
  std::size_t textSize = 0;
  char endCharacter = kEndCharacter;
  int rawToken = 0;
  bool trial = false;
  // Set by a file marker: the parser may start afresh at the new file.
  bool fileMarked = false;

  // The last shifted token: its name-table index, line and file. Actions
  // place their objects there.
  int shiftedValue = 0;
  int shiftedLine = 0;
  const char* shiftedFile = "Command line";

  std::vector<IncludeContext> contexts;
};

// The lexer's state, made before main and never destroyed. It is read on
// every character class step and token, so the call is inline.
extern LexerState* const theLexerState;
inline LexerState& lexer() { return *theLexerState; }

// The run-wide name table of the token spellings and scanned texts.
NameTable& parserNames();
// Enters the 177 token spellings (upper-cased under -u) so that each
// spelling's index is its code.
void enterTokenNames();
int highestTokenSpelling();

// Sets the lexer to a text that ends with two end characters (and a NUL)
// at text + size.
void startText(char* text, std::size_t size, const char* fileName);
int lrLex();
// Runs the per-token callbacks on a raw code and returns the final code.
int finishToken(int raw);
int lookupIdentifier(int raw);
int endOfInput(int raw);

// The token just shifted becomes the current one.
void noteShift();
const char* currentTokenText();
const char* currentFile();
int currentLine();

// The preprocessor side (LUMBRA/preprocessor.cpp).
void runDirective(char* wordStart, char* wordEnd);
// Whether the lexer is in skipped conditional text.
extern bool inactiveText;
inline bool textInactive() { return inactiveText; }
void createConditionalStack();
void skipToLineEnd();
// The based-number macro patch at the scan position.
void patchBasedNumberMacro();
// Defines a macro whose value comes from the command line.
void defineCommandLineMacro(const char* name, const char* value);
// Loads a file for an `include or the source list; -1 when it was not read.
long loadSourceFile(const char* name, char* destination, std::size_t capacity, const char* kind);

}  // namespace lumbra
