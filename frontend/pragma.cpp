/*
 * Acts on instructions written inside Verilog comments and, in data-base mode, copies comments to
 * a file. handleComment is the entry point: given the text between two pointers, it writes the
 * copy first, then picks the checker or the synthesis reader from the leading word. The readers
 * change the lexer's translate switches, add message suppressions or store case lines in the
 * lexer's VPragmaState, which also holds the open comment file. Matching ignores ASCII case and
 * works on bounded text, not on terminated strings.
 */
#include "frontend/pragma.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/paths.h"
#include "driver/suppression.h"
#include "frontend/lexer.h"

namespace {

enum VPragmaKind { UNSUPPORTED, ACCEPTED };

struct VPragmaWord {
  const char* word;
  VPragmaKind kind;
};

// The first match in table order decides. matchesWord lets an underscore follow a word, so an
// entry that continues another one with an underscore has to stand before the shorter one to be
// reached.
constexpr VPragmaWord synthesisPragmaWords[] = {
#define SYNTHESIS_PRAGMA(word, kind) {word, kind},
#include "frontend/synthesis_pragmas.def"
#undef SYNTHESIS_PRAGMA
};

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isWordChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The text in [p, end) begins with word, ignoring case.
bool beginsWith(const char* p, const char* end, const char* word) {
  for (; *word; ++p, ++word)
    if (p >= end || lower(*p) != lower(*word)) return false;
  return true;
}

const char* skipBlanksTabs(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  return p;
}

const char* wordEnd(const char* p, const char* end) {
  while (p < end && isWordChar(*p)) ++p;
  return p;
}

bool sameNoCase(std::string_view a, const char* b) {
  if (a.size() != strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A synthesis pragma word matches when it is not followed by a letter.
bool matchesWord(const char* p, const char* end, const char* word) {
  if (!beginsWith(p, end, word)) return false;
  // The whole word matched, so this pointer is at most end; the test against end must still come
  // before the read.
  const char* after = p + strlen(word);
  return after >= end || !isLetter(*after);
}

// The word, ignoring case, followed by a blank, a tab, a line end or the end
// of the comment.
bool beginsWithWord(const char* p, const char* end, const char* word) {
  if (!beginsWith(p, end, word)) return false;
  const char* after = p + strlen(word);
  return after >= end || *after == ' ' || *after == '\t' || *after == '\n' || *after == '\r';
}

}  // namespace

VPragmaState::~VPragmaState() { VOutputFile::close(commentFile); }

void VPragmaState::pushFullCase(int line) {
  // Once MAX_PENDING lines are held, further ones are dropped without a message, which keeps the
  // write inside the array.
  if (fullCaseCount < MAX_PENDING) fullCaseLines[fullCaseCount++] = line;
}

void VPragmaState::pushParallelCase(int line) {
  if (parallelCaseCount < MAX_PENDING) parallelCaseLines[parallelCaseCount++] = line;
}

void handleComment(VLexer& lexer, const char* text, const char* end) {
  if (theApp && theApp->dataBaseMode) writeCommentFile(lexer, text, end);
  const char* p = skipBlanksTabs(text, end);
  // The first letter decides cheaply for the plain comments that make up
  // nearly all of them.
  const char first = lower(p < end ? *p : 0);
  // An empty comment yields 0 and leaves here. A new leading word below needs its first letter, in
  // lower case, added to this test.
  if (first != 'c' && first != 't' && first != 's' && first != '$') return;
  // The product word may also end the comment or its line: a comment that
  // holds only the word is a malformed message-control comment.
  if (beginsWithWord(p, end, "Corvane") || beginsWithWord(p, end, "Tessary")) {
    // Both product words have 7 letters, so one offset serves either.
    readCheckerPragma(lexer, p + 7, end);
    return;
  }
  // The blank belongs to the prefix: 8 letters and the blank make the 9 skipped here, as "$s "
  // makes 3.
  if (beginsWith(p, end, "synopsys ")) {
    readSynthesisPragma(lexer, p + 9, end);
    return;
  }
  if (beginsWith(p, end, "$s ")) readSynthesisPragma(lexer, p + 3, end);
}

void readCheckerPragma(VLexer& lexer, const char* text, const char* end) {
  const char* p = skipBlanksTabs(text, end);
  const char* firstEnd = wordEnd(p, end);
  const std::string first(p, static_cast<size_t>(firstEnd - p));
  p = skipBlanksTabs(firstEnd, end);
  const char* secondEnd = wordEnd(p, end);
  const std::string_view second(p, static_cast<size_t>(secondEnd - p));
  const char* file = lexer.currentFile();
  const int line = lexer.line();
  // Blank skipping stops at a line end, so both words must stand on the product word's line. An
  // empty first word leaves the second empty too, hence the first is the one named.
  if (first.empty() || second.empty()) {
    lexer.reportPreprocessorMessage(
        WARN_CORVANE_SYNTAX,
        first.empty() ? "Need to provide a warning name or number" : "Need to provide the keyword ON or OFF", file,
        line);
    return;
  }
  // -1 means that no keyword matched; the test for acceptance relies on the SUPPRESS_ values not
  // being negative.
  int condition = -1;
  const char* s = second.data();
  const char* e = s + second.size();
  if (beginsWith(s, e, "ON"))
    condition = SUPPRESS_ON;
  else if (beginsWith(s, e, "OFF"))
    condition = SUPPRESS_OFF;
  else if (beginsWith(s, e, "STICKY_OFF"))
    condition = SUPPRESS_STICKY_OFF;

  bool accepted = condition >= 0;
  if (sameNoCase(first, "all")) {
    if (accepted) theMessageManager->addSuppression(-1, condition, file, line);
  } else if (sameNoCase(first, "translate")) {
    // The translate switch has just two states, so STICKY_OFF is refused here and reported as
    // unrecognized.
    accepted = condition == SUPPRESS_ON || condition == SUPPRESS_OFF;
    if (accepted) lexer.setCheckerTranslate(condition == SUPPRESS_ON);
  } else if (accepted) {
    theMessageManager->addSuppressionByName(first.c_str(), condition, file, line);
  }
  if (!accepted) {
    const std::string detail(second);
    lexer.reportPreprocessorMessage(WARN_CORVANE_UNRECOGNIZED, detail.c_str(), file, line);
  }
}

void readSynthesisPragma(VLexer& lexer, const char* text, const char* end) {
  const char* p = text;
  for (;;) {
    if (p >= end || *p == '\n') return;
    p = skipBlanksTabs(p, end);
    if (p >= end) return;
    // The option is tested after the word matches, so with it off translate_off and translate_on
    // are still consumed and not reported as unrecognized.
    const bool translate = theOptions && theOptions->synopsysTranslate;
    if (matchesWord(p, end, "translate_off")) {
      if (translate) lexer.setSynthesisTranslate(0);
      return;
    }
    if (matchesWord(p, end, "translate_on")) {
      if (translate) lexer.setSynthesisTranslate(1);
      return;
    }
    if (matchesWord(p, end, "full_case")) {
      if (lexer.pragmaState()) lexer.pragmaState()->pushFullCase(lexer.line());
      p = skipBlanksTabs(p + strlen("full_case"), end);
      continue;
    }
    if (matchesWord(p, end, "parallel_case")) {
      if (lexer.pragmaState()) lexer.pragmaState()->pushParallelCase(lexer.line());
      p = skipBlanksTabs(p + strlen("parallel_case"), end);
      continue;
    }
    for (const VPragmaWord& w : synthesisPragmaWords) {
      if (!matchesWord(p, end, w.word)) continue;
      if (w.kind == UNSUPPORTED)
        reportMessage(WARN_UNSPPRTD_SYNOPSYS, w.word, lexer.currentFile(), lexer.line());
      return;
    }
    const char* q = p;
    while (q < end && *q != '\n') ++q;
    // A comment that runs to the end of the text has no line end after it.
    const bool lineEndFollows = q < end || *q != SOURCE_END_CHAR;
    const std::string detail(p, static_cast<size_t>(q - p));
    lexer.reportPreprocessorMessage(WARN_UNRCGNZD_SYNOPSYS, lineEndFollows ? detail.c_str() : nullptr,
                                    lexer.currentFile(), lexer.line());
    return;
  }
}

void writeCommentFile(VLexer& lexer, const char* text, const char* end) {
  VPragmaState* state = lexer.pragmaState();
  // commentFileDone is set when no file name was given or the open failed, so neither is tried
  // again for later comments.
  if (!state || state->commentFileDone) return;
  if (!state->commentFile) {
    const char* name = theOptions ? theOptions->getPlusOption("comment_file") : nullptr;
    if (!name) {
      state->commentFileDone = 1;
      return;
    }
    // A file of that name is replaced; a device or a FIFO is written, not
    // removed.
    if (isRegularFile(name)) remove(name);
    state->commentFile = VOutputFile::open(name);
    if (!state->commentFile) {
      printf("Could not open the comment file %s. Comments will not be translated\n", name);
      flushStandardOutput();
      state->commentFileDone = 1;
      return;
    }
  }
  int lineEnds = 0;
  for (const char* p = text; p < end; ++p)
    if (*p == '\n') ++lineEnds;
  VOutputFile& out = *state->commentFile;
  out.print("%s %d %d\n", lexer.currentFile(), lexer.line() - lineEnds, static_cast<int>(end - text));
  out.write(text, static_cast<size_t>(end - text));
  out.write("\n", 1);
}
