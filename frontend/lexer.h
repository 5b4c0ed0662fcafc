#ifndef TESSARY_FRONTEND_LEXER_H
#define TESSARY_FRONTEND_LEXER_H

// The scanner of the front end with its built-in preprocessor. It reads a
// whole source text in memory and returns grammar terminal codes; compiler
// directives are executed on the spot and never reach the parser.
//
// VLexer also holds the parts of the parser object that the scanner reads
// on every token: the current file and line, the two translate flags with
// the token flag they drive, the trial mode of the syntax repair and the
// primitive-table mode. The parser object owns the identifier table, the
// macro table and the pragma state and hands them in.
//
// For the syntax repair: set trialMode while re-reading text. In trial mode
// the scanner executes no directive (a backquote word answers
// TOKEN_LEXICAL_ERROR, which ends the trial), reports nothing, hands no
// comment to the pragma reader, and lookupIdentifier interns nothing; so a
// trial changes only the cursor, the token start and the line counters,
// which mark() and restore() save and put back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/macros.h"
#include "frontend/terminals.h"
#include "frontend/text_arena.h"

class MacroDef;
class MacroTable;
class VIdentifierTable;
class VLexer;
class VPragmaState;

// The text being read. Include files and macro expansions suspend it on the
// context stack and their end restores it.
struct VLexerState {
  char* cursor = nullptr;      // next character to read
  char* tokenStart = nullptr;  // first character of the token scanned last
  char* lineStart = nullptr;   // first character of the current line
  char* bufferStart = nullptr;
  char* bufferEnd = nullptr;  // end of the contents; two end characters follow
  char endChar = SOURCE_END_CHAR;
  int line = 1;
  int fileSize = 0;
  const char* fileName = nullptr;  // interned: stays valid for the whole run
  // The path a source or include file was opened by (a file directive
  // changes fileName, not this); null for a macro text.
  const char* path = nullptr;
  // The buffer of a source or include file, or the copy of a macro's text
  // that an expansion reads, owned by this state; null for the empty text.
  std::string* ownedText = nullptr;
  // The macro whose text this is, or null.
  MacroDef* macro = nullptr;
  // The end of the last line of this text reported as too long: a repair
  // that reads a token again must not report its line twice.
  const char* longLineReported = nullptr;
};

// The read position with the state a read may change, saved before a trial
// read and put back after it. The context and conditional depths are kept
// only to check that the trial did not change them (in trial mode it cannot).
struct VLexerMark {
  char* cursor;
  char* tokenStart;
  char* lineStart;
  int line;
  const char* bufferStart;
  size_t contextDepth;
  int ifdefDepth;
  const char* lastCommentPosition;
  const char* lastCommentLimit;
  int commentState;
};

// The parser's side of the end-of-input step: the next file of the source
// list. openNextSource makes it the current text (setFile, then
// openSourceBuffer, with the parser's own steps for a new file) and answers
// true, or answers false at the end of the list.
class VSourceList {
 public:
  virtual ~VSourceList() = default;
  virtual bool openNextSource(VLexer& lexer) = 0;
};

class VLexer {
 public:
  static constexpr char END_CHAR = SOURCE_END_CHAR;
  // Lines longer than this get message 155.
  static constexpr int MAX_LINE_LENGTH = 80;
  // Include files and macro expansions suspended at once; deeper nesting is
  // reported as recursion.
  static constexpr size_t MAX_CONTEXT_DEPTH = 256;
  // Tokens one use of a macro may produce, the uses within it included.
  static constexpr long long MAX_EXPANSION_TOKENS = 1LL << 21;

  VLexer(VIdentifierTable* identifiers, MacroTable* macros, VPragmaState* pragmas);
  ~VLexer();
  VLexer(const VLexer&) = delete;
  VLexer& operator=(const VLexer&) = delete;

  // The next token code; TOKEN_EOF at the end of the current text (the
  // cursor stays there), TOKEN_LEXICAL_ERROR for a lexical error.
  int lex();

  // Reads the file named by the current file name as the new text (the
  // previous one, if this lexer still owns it, is released first).
  void openSourceBuffer();
  void readSourceFile();
  void releaseSourceBuffer();
  // The end-of-input step after the check-comments decision: resumes a
  // suspended text or asks the source list for the next file, and answers
  // the next token (TOKEN_EOF at the true end of the input).
  int endOfInput();
  // Suspends the current text.
  void pushContext();
  // Releases the current text and every suspended one (after an early stop
  // of the parse, so no context is left pointing at released text).
  void abandonInput();

  // The parser's per-token step for word-like tokens: interns the token's
  // spelling (not in trial mode) and answers the code to use; value becomes
  // the entry number.
  int lookupIdentifier(int scannerCode, int& value);

  // Position. currentFile is the name of the text being read ("Command
  // line" before any); currentLine is the line of the last token the parser
  // shifted (the engine sets it), line() the scanner's own counter.
  const char* currentFile() const { return cur.fileName; }
  int currentLine() const { return parserLine; }
  void setCurrentLine(int n) { parserLine = n; }
  int line() const { return cur.line; }
  void setFile(const char* name);
  // Lines are never negative: a line number must never pass for anything
  // else, such as an item index.
  void setLine(int n) {
    if (n < 0) n = 0;
    parserLine = n;
    cur.line = n;
  }
  // A name that stays valid for the whole run.
  const char* internFileName(std::string_view name);

  // Translate flags (the parser's): tokens other than TOKEN_EOF are dropped
  // unless both are on.
  void setCheckerTranslate(int on);
  void setSynthesisTranslate(int on);
  int getTokensEnabled() const { return tokensEnabled; }
  int getCheckerTranslateOn() const { return checkerTranslateOn; }
  int getSynthesisTranslateOn() const { return synthesisTranslateOn; }

  VLexerMark mark() const;
  void restore(const VLexerMark& m);

  int reportPreprocessorMessage(int number, const char* detail, const char* file, int line);

  const VLexerState& state() const { return cur; }
  const char* tokenStart() const { return cur.tokenStart; }
  const char* cursor() const { return cur.cursor; }
  // Puts the cursor back to a position in the current text (the syntax
  // repair re-reads from a token start or end).
  void setCursor(const char* p) { cur.cursor = const_cast<char*>(p); }
  int tokenLength() const { return static_cast<int>(cur.cursor - cur.tokenStart); }
  size_t contextDepth() const { return contexts.size(); }
  IfdefStack& ifdefStack() { return ifdefs; }
  MacroTable* macroTable() const { return macros; }
  VIdentifierTable* identifierTable() const { return identifiers; }
  VPragmaState* pragmaState() const { return pragmas; }
  void setSourceList(VSourceList* list) { sourceList = list; }

  // Lexer-wide state.
  int tableMode = 0;
  int inCelldefine = 0;
  int timescaleUnit = -1;
  int timescalePrecision = 0;
  int finestPrecision = 0;
  int trialMode = 0;
  // Read by the comment-convention checks: where the last comment began
  // (null after a new file or when its text was released), the end of the
  // text that holds it, and the comment state, 0 after a comment.
  const char* lastCommentPosition = nullptr;
  const char* lastCommentLimit = nullptr;
  int commentState = 0;
  // The end of the contents of the current or a suspended text that holds
  // the position, or null when none does.
  const char* textEndOf(const char* position) const;

 private:
  // The token loop of lex.
  int scan();
  void newLine(const char* lineEnd);
  void reportLongLine(const char* lineEnd);
  void substituteBasedMacro(char* p);
  void rewriteEdge(char* p);
  void rewriteDumpvars(char* p);
  void comment(const char* text, const char* end);
  // Executes the directive or macro use whose name is [name, name + length)
  // and leaves the cursor where scanning goes on.
  void directive(char* name, int length);
  void expandMacro(MacroDef* macro, char* name, int length);
  void includeFile();
  void timescale();
  bool readTimeValue(int& power);
  void protectedRegion();
  void defineMacro();
  void undefineMacro();
  void fileDirective();
  void ifdefDirective();
  void directiveMessage(int number, const char* detail);
  void ifdefResult(int number, const char* directiveText);

  // Directive arguments.
  void skipBlanks();
  static char* skipSpaceTab(char* p);
  std::string_view readWord();
  std::string_view readMacroText();
  bool readDirectiveName(const char* directiveText, std::string_view& name);
  void skipToEndOfLine();
  bool atLineEnd() const;
  void releaseText(VLexerState& s);
  std::string* expansionBuffer();
  const char* expansionName(MacroDef* macro);

  VLexerState cur;
  std::vector<VLexerState> contexts;
  IfdefStack ifdefs;
  VIdentifierTable* identifiers;
  MacroTable* macros;
  VPragmaState* pragmas;
  VSourceList* sourceList = nullptr;

  int parserLine = 0;
  // Tokens read so far from the outermost macro use being expanded.
  long long expansionTokens = 0;
  int checkerTranslateOn = 1;
  int synthesisTranslateOn = 1;
  int tokensEnabled = 1;

  // Buffers of finished expansions, for the next ones.
  std::vector<std::string*> spareBuffers;

  VTextArena names;
  std::unordered_map<std::string_view, const char*> nameIndex;
  std::string scratch;
};

extern VLexer* theLexer;

inline int lrLex() { return theLexer->lex(); }

// Reports through the message manager, except in the data-base edition and
// inside a celldefine region under -wc.
int reportPreprocessorMessage(int number, const char* detail, const char* file, int line);

// One pass over a freshly read text: code 127 becomes a blank, and inside
// strings a backslash becomes a blank and a quote or backslash after it an
// apostrophe.
void normalizeStringEscapes(char* buffer, char* end);

// Size of a file from its status, or 0 (with a line on standard output)
// when the status cannot be read.
long long fileLength(const char* path);

#endif
