// The lexer of the recursive-descent reader: the token ring, the scanner of
// one line, comments and their attachments, the translate_off and protected
// regions, and the significant-token steps the parser uses.
#include <cstring>

#include "LUMBRA/frontend.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/name_table.h"
#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// The source unit named by the continuation trace lines.
const char kLexerUnit[] = "dl_lex";

// Plain range compares, independent of the locale. A byte above 127, negative where char is
// signed, is neither letter nor digit.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '$'; }
bool isNameEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Line ends are left out here, unlike in isNameEnd, because they become newline tokens instead of
// being skipped.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == 26; }
struct OperatorCharacters {
  bool is[256] = {};
  OperatorCharacters() {
    // The cast keeps the index within 0 to 255 where char is signed; the lookup below needs it for
    // the same reason.
    for (const char* c = "%@?[]#&=:|<>,.*(-/+);{}!~^"; *c; ++c) is[static_cast<unsigned char>(*c)] = true;
  }
};
const OperatorCharacters kOperatorCharacters;

bool isOperatorChar(char c) { return kOperatorCharacters.is[static_cast<unsigned char>(c)]; }
// The codes the parser does not get to see. nextToken and stepBack share this test, so stepping
// back lands on a token that stepping forward would have stopped at.
bool isPassedOver(int32_t code) {
  return code == kNewline || code == kBlockComment || code == kLineComment || code == kEmpty || code == kContinuation;
}

// `$` words in this list scan as kSystemFunction; the other `$` words that are not keywords become
// kSystemTask.
const char* const kSystemFunctions[] = {"$dist_uniform", "$fopen", "$random", "$realtime",
                                        "$stime",        "$test$plusargs", "$time"};

// Upper-cases the name alone, so the text must be in upper case already: "$TIME" equals "$time"
// here, "$Time" does not.
bool equalsUpper(std::string_view text, const char* name) {
  std::size_t n = std::strlen(name);
  if (text.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (text[i] != c) return false;
  }
  return true;
}

}  // namespace

// Ring stepping ---------------------------------------------------------------

bool CParser::rawAdvance() {
  // A compare, not a division: this runs for every token.
  int32_t next = currentIndex_ + 1 == ringSize_ ? 0 : currentIndex_ + 1;
  // Neighbouring tokens have sequence numbers one apart. This is how a slot still holding the next
  // token is told from one left over from an earlier round of the ring.
  int32_t sequence = ring_[currentIndex_].sequence + 1;
  // After a restore the following tokens are still in the ring and are handed out again without
  // scanning. A code of 0 marks a slot not filled yet.
  if (ring_[next].sequence == sequence && ring_[next].code != 0) {
    currentIndex_ = next;
    return false;
  }
  currentIndex_ = next;
  // Overwrites the oldest token of a full ring, and with it any mark pointing there.
  scanToken(ring_[next]);
  // Set after the scan, because scanToken clears the whole slot first.
  ring_[next].sequence = sequence;
  return true;
}

void CParser::rawBack() {
  int32_t previous = currentIndex_ == 0 ? ringSize_ - 1 : currentIndex_ - 1;
  // The slot before must hold the token scanned just before this one; a gap in the numbers means
  // it has been overwritten or was never filled.
  if (ring_[currentIndex_].sequence - ring_[previous].sequence != 1 || ring_[previous].code == 0)
    severe("Internal Program Error: Token Stack Unwinding Past Beginning.");
  currentIndex_ = previous;
}

void CParser::stepBack() {
  do rawBack();
  while (isPassedOver(ring_[currentIndex_].code));
}

void CParser::restore(RingMark saved) {
  // The index alone would not do. With a ring of 8 slots, a mark at index 5 with sequence 100
  // finds sequence 108 there after 8 raw steps. Comments and newlines take slots as well, so they
  // shorten the reach of a look-ahead.
  if (saved.index < 0 || saved.index >= ringSize_ || ring_[saved.index].sequence != saved.sequence)
    severe("Internal Program Error: look-ahead ran past the %d tokens of the token ring.", ringSize_);
  currentIndex_ = saved.index;
}

int32_t CParser::peekCode() {
  RingMark saved = mark();
  // The code is copied before the restore. The token stays in the ring, so the next advance finds
  // it without a new scan.
  int32_t code = advance().code;
  restore(saved);
  return code;
}

// Scanning --------------------------------------------------------------------

void CParser::finishToken(RingToken& token, int32_t code, const char* text, bool counted) {
  token.code = code;
  token.text = text;
  token.file = lexFile_;
  token.line = lexLine_;
  // Tokens that touch get consecutive numbers, and each blank skipped adds one more: `a=b` gives
  // n, n+1, n+2, while `a = b` gives n, n+2, n+4.
  token.adjacency = adjacencyCounter_++;
  // Comments, newlines and backquoted words are not counted, so a comment after nothing but these
  // still ranks as leading.
  if (counted) ++tokensOnLine_;
  // scanNumber reads this to know whether its digits follow a base such as 'h.
  lastScannedCode_ = code;
}

void CParser::scanToken(RingToken& token) {
  // The slot may hold an old token, whose attachments and word class must not leak into the new
  // one.
  token = RingToken{};
  // scanOnce may use up text without making a token, as for a skipped region or a dropped comment,
  // so lines are read and scanned until one appears or the input ends.
  for (;;) {
    if (!endOfInput_ && readPosition_ >= line_.size()) {
      tokensOnLine_ = 0;
      if (!readLine()) endOfInput_ = true;
    }
    if (endOfInput_) {
      // endOfInput_ stays set here, so further calls give the end-of-file token again.
      finishToken(token, kEndOfFile, intern("end_of_file"), false);
      return;
    }
    if (scanOnce(token)) return;
  }
}

void CParser::appendAttachment(const TokenAttachment& attachment) {
  if (!pendingAttachments_) {
    attachmentLists_.emplace_back();
    // Tokens keep this pointer, so the lists must not move in memory when attachmentLists_ grows.
    pendingAttachments_ = &attachmentLists_.back();
  }
  pendingAttachments_->push_back(attachment);
}

CommentLog* CParser::newCommentLog() {
  commentLogs_.emplace_back();
  // commentLog_ is set to this pointer, so here too the elements have to stay where they are as
  // the container grows.
  return &commentLogs_.back();
}

// Drops a comment that opens or lies in a translate_off region; true when
// the comment is dropped.
bool CParser::translatePragma(std::string_view text) {
  // The two words may stand anywhere in the comment, with other text between, as long as the first
  // comes before the second.
  auto holdsInOrder = [&](const char* first, const char* second) {
    std::size_t at = text.find(first);
    return at != std::string_view::npos && text.find(second, at + std::strlen(first)) != std::string_view::npos;
  };
  // While the region lasts every comment is dropped, the one that ends it included.
  if (translateOff_) {
    if (holdsInOrder("synopsys", "translate_on")) translateOff_ = false;
    return true;
  }
  CFrontEnd* frontEnd = theFrontEnd();
  if (frontEnd && frontEnd->synopsysTranslate() && holdsInOrder("synopsys", "translate_off")) {
    translateOff_ = true;
    return true;
  }
  return false;
}

// A complete comment in tokenText_: a token with its attachment and log
// entry, or nothing when a translate pragma drops it.
bool CParser::finishComment(RingToken& token, int32_t code, int32_t kind, int32_t line) {
  // False makes scanOnce return without a token, and the scan goes on after the comment.
  if (translatePragma(tokenText_)) return false;
  const char* text = intern(tokenText_);
  finishToken(token, code, text, false);
  TokenAttachment attachment;
  attachment.kind = kind;
  attachment.text = text;
  appendAttachment(attachment);
  // The log takes the line where the comment began, which for a block comment over several lines
  // differs from the token's own line, set when its end was found.
  commentLog_->push_back({lexFile_, line, text});
  return true;
}

// One attempt at the current position: true when the token is filled in, false when text was used
// up without one. What must last from line to line, an open comment or protected region, is kept
// in members and tested before anything else.
bool CParser::scanOnce(RingToken& token) {
  const std::size_t end = line_.size();
  // A reference, so every change to p moves the lexer's read position.
  std::size_t& p = readPosition_;

  // Comes first because the text of a protected region must not be read as comments, strings or
  // words.
  if (inProtected_) {
    std::size_t at = line_.find("`endprotected", p);
    if (at == std::string::npos) {
      p = end;
    } else {
      inProtected_ = false;
      // 13 is the length of "`endprotected"; scanning resumes right behind it.
      p = at + 13;
    }
    return false;
  }

  // Must precede the clear below, which would throw away the comment text gathered from the lines
  // before.
  if (inBlockComment_) {
    std::size_t at = line_.find("*/", p);
    if (at == std::string::npos) {
      tokenText_.append(line_, p, end - p);
      p = end;
      return false;
    }
    tokenText_.append(line_, p, at + 2 - p);
    p = at + 2;
    inBlockComment_ = false;
    return finishComment(token, kBlockComment, blockCommentKind_, blockCommentLine_);
  }

  tokenText_.clear();
  if (translateOff_) {
    std::size_t at = p;
    while (at < end && !(line_[at] == '/' && at + 1 < end && (line_[at + 1] == '/' || line_[at + 1] == '*'))) ++at;
    p = at;
    if (p >= end) return false;
  }

  while (p < end && isBlank(line_[p])) {
    ++p;
    ++adjacencyCounter_;
  }
  if (p >= end) {
    tokensOnLine_ = 0;
    return false;
  }
  const char c = line_[p];
  // The common tokens first; the modes that read some of these characters
  // otherwise take the long way below.
  if (!tableMode_ && !uselibMode_) {
    if (isLetter(c) || c == '_' || c == '$') {
      scanWord(token);
      return true;
    }
    // '/' is kept off the fast path, because it may open a comment.
    if (c != '/' && isOperatorChar(c)) {
      scanOperator(token);
      return true;
    }
  }
  const char n = p + 1 < end ? line_[p + 1] : '\0';

  if (c == '\n' || c == '\r') {
    // "\r\n" makes one newline token, not two.
    p += c == '\r' && n == '\n' ? 2 : 1;
    if (!newlineText_) newlineText_ = intern("\n");
    finishToken(token, kNewline, newlineText_, false);
    return true;
  }
  // Skipped conditional text holds continued macro definitions too; there
  // the continuation is passed over like the rest of the text.
  if ((defineMode_ || uselibMode_ || skippingText_) && c == '\\' && (n == '\r' || n == '\n')) {
    // Takes the backslash alone; the line end behind it becomes a newline token of its own, which
    // nextToken skips when a uselib directive is continued.
    ++p;
    finishToken(token, kContinuation, intern("\\"), false);
    if (!skippingText_) printMessage("BeenHere:%s,%d\n", kLexerUnit, 955);
    return true;
  }
  if (c == '/' && n == '/') {
    std::size_t stop = p;
    while (stop < end && line_[stop] != '\n' && line_[stop] != '\r') ++stop;
    // Stops before the line end, so the newline token still follows the comment.
    tokenText_.assign(line_, p, stop - p);
    p = stop;
    return finishComment(token, kLineComment, tokensOnLine_ == 0 ? kLeadingComment : kTrailingComment, lexLine_);
  }
  if (c == '/' && n == '*') {
    std::size_t at = line_.find("*/", p + 2);
    int32_t kind = tokensOnLine_ == 0 ? kLeadingComment : kTrailingComment;
    if (at == std::string::npos) {
      tokenText_.assign(line_, p, end - p);
      p = end;
      // The kind and line are saved with the flag, as both belong to the comment's start and
      // tokensOnLine_ will have changed by its end.
      inBlockComment_ = true;
      blockCommentKind_ = kind;
      blockCommentLine_ = lexLine_;
      return false;
    }
    tokenText_.assign(line_, p, at + 2 - p);
    p = at + 2;
    return finishComment(token, kBlockComment, kind, lexLine_);
  }
  if (c == '"') {
    std::size_t at = p + 1;
    for (;;) {
      if (at >= end || line_[at] == '\n' || line_[at] == '\r') severe("non terminated string");
      if (line_[at] == '"') {
        // A quote is escaped by an odd number of backslashes before it: `\"` goes on with the
        // string, while in `\\"` the two form a pair and the quote closes it.
        std::size_t backslashes = 0;
        while (at - backslashes > p + 1 && line_[at - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) break;
      }
      ++at;
    }
    // The text is kept without its quotes and with its escapes as written.
    const char* text = intern(std::string_view(line_).substr(p + 1, at - p - 1));
    p = at + 1;
    finishToken(token, kString, text, true);
    return true;
  }
  // 10 is the length of "`protected". The last test keeps a longer word that merely starts this
  // way as a macro name.
  if (c == '`' && line_.compare(p, 10, "`protected") == 0 && !(p + 10 < end && isWordChar(line_[p + 10]))) {
    std::size_t at = line_.find("`endprotected", p + 10);
    if (at == std::string::npos) {
      reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "Skipping protected region");
      inProtected_ = true;
      p = end;
    } else {
      p = at + 13;
    }
    return false;
  }
  if (c == '`' && (isLetter(n) || n == '_')) {
    std::size_t stop = p + 1;
    while (stop < end && (isWordChar(line_[stop]) && line_[stop] != '$')) ++stop;
    const char* text = internName(std::string_view(line_).substr(p, stop - p));
    p = stop;
    finishToken(token, kBackquoteWord, text, false);
    return true;
  }
  if (c == '`' && n == '\\') {
    scanEscapedName(token, true);
    return true;
  }
  // Placed before the word and operator rules, as a path holds characters those would split on.
  if (uselibMode_) {
    scanUselibWord(token);
    return true;
  }
  if (tableMode_ && !defineMode_ && c != '\0') {
    // No NUL is a table symbol, though strchr finds the one ending the list.
    int32_t code = std::strchr("rRfFpPnN*", c) ? kEdgeSymbol : std::strchr("01xX?bB", c) ? kLevelSymbol : 0;
    // One character makes one token, so `01?` in a table is three level symbols. Code 0 means no
    // table symbol, and the ordinary rules below try the character.
    if (code) {
      const char* text = internName(std::string_view(&line_[p], 1));
      ++p;
      finishToken(token, code, text, true);
      return true;
    }
  }
  if (isLetter(c) || c == '$' || c == '_') {
    scanWord(token);
    return true;
  }
  if (c == '\\' && !isNameEnd(n) && !isBlank(n) && n != '\0') {
    scanEscapedName(token, false);
    return true;
  }
  if (isOperatorChar(c)) {
    scanOperator(token);
    return true;
  }
  if (c == '\'' && n != '\0' && std::strchr("bBoOdDhH", n)) {
    // Only the quote and the letter are taken; in `8'hff` the size, the base and the digits are
    // three tokens.
    const char* text = intern(std::string_view(line_).substr(p, 2));
    p += 2;
    finishToken(token, kBase, text, true);
    return true;
  }
  // Everything else has been tried, so what remains must be a number.
  if (!isDigit(c)) {
    std::string rest = line_.substr(p);
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    severe("unrecognized token5: '%s'", rest.c_str());
  }
  scanNumber(token);
  return true;
}

void CParser::scanWord(RingToken& token) {
  std::size_t& p = readPosition_;
  const std::size_t end = line_.size();
  std::size_t stop = p + 1;
  // The hash is built while the word is read, so internEntry need not go over it again; in
  // upper-case mode internNameEntry gets the word alone.
  uint32_t hash = hashStep(0, line_[p]);
  while (stop < end && isWordChar(line_[stop])) hash = hashStep(hash, line_[stop++]);
  std::string_view word = std::string_view(line_).substr(p, stop - p);
  StringEntry* entry = isUpperCase() ? internNameEntry(word) : internEntry(word, hash);
  const char* text = entry->text;
  p = stop;
  int32_t code = wordCode(entry);
  // A negative code means the word is no keyword.
  if (code < 0) {
    code = kIdentifier;
    if (word[0] == '$') {
      code = kSystemTask;
      for (const char* name : kSystemFunctions)
        if (isUpperCase() ? equalsUpper(text, name) : std::strcmp(text, name) == 0) code = kSystemFunction;
    }
  }
  finishToken(token, code, text, true);
  // Set for keywords too, so a token whose code is a keyword can still be known as a word.
  token.wordClass = kIdentifier;
}

// A backquoted or plain escaped name, read to the next blank or line end. It
// keeps its backslash (and a closing blank) only where the name needs it.
void CParser::scanEscapedName(RingToken& token, bool backquoted) {
  std::size_t& p = readPosition_;
  std::size_t stop = p;
  while (stop < line_.size() && !isNameEnd(line_[stop])) ++stop;
  std::string_view whole = std::string_view(line_).substr(p, stop - p);
  std::size_t lead = backquoted ? 2 : 1;
  // At least one character must follow the backslash, or the backquote and backslash.
  if (whole.size() < lead + 1) {
    if (backquoted) {
      std::string rest = line_.substr(p);
      if (!rest.empty() && rest.back() == '\n') rest.pop_back();
      severe("unrecognized token1: '%s'", rest.c_str());
    }
    severe("unrecognized token2: '%s'", std::string(whole).c_str());
  }
  p = stop;
  std::string_view name = whole.substr(lead);
  bool keep = needsEscaping(name) || isDigit(name[0]);
  // `\begin` must keep its backslash, as without it the name would read as the keyword. `\abc`
  // needs none and becomes the same name as a plain `abc`.
  if (!backquoted && !keep) keep = keywordCode(internName(name)) >= 0;
  std::string text;
  if (backquoted) text = "`";
  if (keep) {
    text += '\\';
    text += name;
    text += ' ';
  } else {
    text += name;
  }
  finishToken(token, backquoted ? kBackquoteWord : kIdentifier, internName(text), !backquoted);
  if (!backquoted) token.wordClass = kIdentifier;
}

void CParser::scanUselibWord(RingToken& token) {
  std::size_t& p = readPosition_;
  printMessage("BeenHere:%s,%d\n", kLexerUnit, 1167);
  std::string word;
  while (p < line_.size() && word.size() < 500) {
    char c = line_[p];
    if (isNameEnd(c) || isBlank(c)) break;
    // The character after a backslash is taken as it is, so a blank can be part of a path. Before
    // a line end the word stops instead, and scanOnce makes the continuation token.
    if (c == '\\') {
      char after = p + 1 < line_.size() ? line_[p + 1] : '\0';
      if (after == '\r' || after == '\n' || after == '\0') break;
      word += after;
      p += 2;
      continue;
    }
    word += c;
    ++p;
  }
  if (word.empty()) severe("Zero length file or directory name in `uselib directive");
  finishToken(token, kIdentifier, intern(word), true);
  token.wordClass = kIdentifier;
}

void CParser::scanOperator(RingToken& token) {
  std::size_t& p = readPosition_;
  std::size_t length = 1;
  char text[4] = {line_[p], 0, 0, 0};
  const SingleOperator& single = singleOperators_[static_cast<unsigned char>(text[0])];
  if (single.code < 0) severe("unrecognized operator: %s.", text);
  // The quick way for an operator of one character: the next character cannot be the second of any
  // longer one.
  if (p + 1 >= line_.size() || !operatorContinues_[1][static_cast<unsigned char>(line_[p + 1])]) {
    ++p;
    finishToken(token, single.code, single.text, true);
    return;
  }
  // Takes the longest operator of up to three characters, growing while the text so far is in the
  // table: "=", "==", "===". An operator of three therefore needs its first two characters to be
  // an operator as well.
  while (length < 3 && p + length < line_.size()) {
    text[length] = line_[p + length];
    // Most operators stand alone: no lookup for a character that no longer
    // operator has in that place.
    if (!operatorContinues_[length][static_cast<unsigned char>(text[length])] || keywordCode(text) < 0) {
      // Removes the character that did not fit, so the final lookup sees the accepted ones alone:
      // `<=-` ends as "<=".
      text[length] = '\0';
      break;
    }
    ++length;
  }
  p += length;
  int32_t index = keywordTable_->lookup(text);
  finishToken(token, keywordTable_->value(index), keywordTable_->key(index), true);
}

void CParser::scanNumber(RingToken& token) {
  std::size_t& p = readPosition_;
  const std::size_t end = line_.size();
  std::size_t at = p;
  // Moves `at` only; p stays on the first digit until the end, so soFar can quote the number in an
  // error.
  auto digits = [&] {
    while (at < end && (isDigit(line_[at]) || line_[at] == '_')) ++at;
  };
  auto soFar = [&] { return line_.substr(p, at - p); };
  digits();
  int32_t code = kDecimalNumber;
  // The digits of a based number (8'h9e-x) take no fraction or exponent:
  // the e is a hex digit and the minus an operator.
  const bool afterBase = lastScannedCode_ == kBase;
  if (!afterBase && at < end && line_[at] == '.') {
    ++at;
    // A point needs a digit or underscore behind it, so `1.` is an error and not the number 1.
    if (!(at < end && (isDigit(line_[at]) || line_[at] == '_'))) severe("unrecognized token3: '%s'", soFar().c_str());
    digits();
    code = kRealNumber;
  }
  // The letter counts as an exponent only before a sign or digit: `2e3` is one real number, while
  // `2em` is the number 2 and then the word `em`.
  if (!afterBase && at + 1 < end && (line_[at] == 'e' || line_[at] == 'E') &&
      (line_[at + 1] == '+' || line_[at + 1] == '-' || isDigit(line_[at + 1]))) {
    ++at;
    if (line_[at] == '+' || line_[at] == '-') ++at;
    if (!(at < end && (isDigit(line_[at]) || line_[at] == '_'))) severe("unrecognized token4: '%s'", soFar().c_str());
    digits();
    code = kRealNumber;
  }
  const char* text = intern(std::string_view(line_).substr(p, at - p));
  p = at;
  finishToken(token, code, text, true);
}

// Significant tokens ----------------------------------------------------------

void CParser::nextToken() {
  for (;;) {
    // False for a token handed out again from the ring, whose one-time effects must not be
    // repeated.
    bool fresh = rawAdvance();
    int32_t handled = 0;
    while (ring_[currentIndex_].code == kBackquoteWord) {
      // preprocess may leave another backquoted word in the slot, so the loop looks again; the
      // limit stops a macro that keeps expanding to itself.
      if (++handled > 10000) severe("Recursive macro call.");
      preprocess();
    }
    RingToken& token = ring_[currentIndex_];
    if (uselibMode_) {
      // A continued line goes on with the next one; the end of file ends
      // the directive like a line end.
      if (token.code == kContinuation) {
        // Remembered until the newline that follows, which then does not end the directive.
        uselibContinued_ = true;
      } else if (token.code == kNewline && uselibContinued_) {
        uselibContinued_ = false;
      } else if (token.code == kNewline || token.code == kEndOfFile) {
        printMessage("UseLibBuf=%s\n", uselibText_.c_str());
        uselibText_.clear();
        uselibMode_ = false;
        uselibContinued_ = false;
      } else {
        uselibText_ += token.text ? token.text : "";
        uselibText_ += '\n';
        // The word is now in the buffer. Emptying the token hides it from the parser and keeps it
        // from being added twice when the ring is read again.
        token.code = kEmpty;
      }
    }
    if (token.code == kEndmoduleWord) {
      pushFile(newTextSource("real_endmodule", lexFile_, lexLine_));
      // Emptied as well, so that a second reading does not push the text source again.
      token.code = kEmpty;
    }
    // A token read again after a restore has had its effects already.
    if (fresh && (token.code == kEndModule || token.code == kEndPrimitive)) commentLog_ = newCommentLog();
    if (isPassedOver(token.code)) continue;
    if (pendingAttachments_) {
      // Comments wait for the next token the parser sees, so even a trailing comment hangs on the
      // token after it; its kind tells the two apart.
      token.attachments = pendingAttachments_;
      pendingAttachments_ = nullptr;
    }
    return;
  }
}

RingToken& CParser::advance() {
  nextToken();
  int32_t code = ring_[currentIndex_].code;
  // Symbols such as x or 01 scan differently inside a table, so the whole table is scanned in
  // table mode now and replayed from the ring later. It must fit in the ring, or stepping back
  // fails.
  if (code == kTable) {
    RingMark table = mark();
    tableMode_ = true;
    do nextToken();
    while (ring_[currentIndex_].code != kEndTable && ring_[currentIndex_].code != kEndOfFile);
    // Back to the table word; the last level symbol of each row is its
    // output.
    int32_t after = ring_[currentIndex_].code;
    while (currentIndex_ != table.index || ring_[currentIndex_].sequence != table.sequence) {
      stepBack();
      RingToken& token = ring_[currentIndex_];
      // Going backwards, `after` is the token that follows: in `0 1 : ? : 1 ;` only the last 1
      // stands before the ';' and becomes an output symbol.
      if (token.code == kLevelSymbol && after == kSemicolon) token.code = kOutputSymbol;
      after = token.code;
    }
    tableMode_ = false;
  } else if (code == kEdge) {
    // The edge list scans as level symbols up to its closing bracket.
    RingMark edge = mark();
    tableMode_ = true;
    do nextToken();
    // The other stops keep a list without its bracket, as in `edge [01;`, from drawing the rest of
    // the file into table mode.
    while (ring_[currentIndex_].code != kCloseBracket && ring_[currentIndex_].code != kSemicolon &&
           ring_[currentIndex_].code != kCloseParen && ring_[currentIndex_].code != kEndOfFile);
    tableMode_ = false;
    restore(edge);
  }
  return ring_[currentIndex_];
}
