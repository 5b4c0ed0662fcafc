#ifndef TESSARY_FRONTEND_PRAGMA_H
#define TESSARY_FRONTEND_PRAGMA_H

// Comments that mean something to the checker: message-control comments
// (the product or maker word, then a number, group or "all" and ON, OFF or
// STICKY_OFF, or "translate" ON/OFF), synthesis pragmas (translate_off and
// translate_on, full_case, parallel_case and the rest), and the comment side
// file of the data-base edition.

class VLexer;
class VOutputFile;

class VPragmaState {
 public:
  static constexpr int MAX_PENDING = 50;

  VPragmaState() = default;
  ~VPragmaState();
  VPragmaState(const VPragmaState&) = delete;
  VPragmaState& operator=(const VPragmaState&) = delete;

  // Lines of pending full_case and parallel_case pragmas, newest last; a
  // push beyond MAX_PENDING is dropped. peek and pop answer 0 when empty.
  void pushFullCase(int line);
  int peekFullCase() const { return fullCaseCount ? fullCaseLines[fullCaseCount - 1] : 0; }
  int popFullCase() { return fullCaseCount ? fullCaseLines[--fullCaseCount] : 0; }
  void pushParallelCase(int line);
  int peekParallelCase() const { return parallelCaseCount ? parallelCaseLines[parallelCaseCount - 1] : 0; }
  int popParallelCase() { return parallelCaseCount ? parallelCaseLines[--parallelCaseCount] : 0; }
  int getFullCaseCount() const { return fullCaseCount; }
  int getParallelCaseCount() const { return parallelCaseCount; }

  // Comment side file (data-base edition), closed with the state or at the
  // end of the process.
  VOutputFile* commentFile = nullptr;
  int commentFileDone = 0;

 private:
  int fullCaseCount = 0;
  int parallelCaseCount = 0;
  int fullCaseLines[MAX_PENDING] = {};
  int parallelCaseLines[MAX_PENDING] = {};
};

// text is the comment after its "//" or "/*"; end is where the comment
// stops (the line end of a line comment, the "*/" of a block comment), so no
// reader runs past it.
void handleComment(VLexer& lexer, const char* text, const char* end);
void readCheckerPragma(VLexer& lexer, const char* text, const char* end);
void readSynthesisPragma(VLexer& lexer, const char* text, const char* end);
void writeCommentFile(VLexer& lexer, const char* text, const char* end);

#endif
