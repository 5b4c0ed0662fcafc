// Comment and file-header conventions of the two customer rule sets. They
// read the source text, not the tree: every test works on a bounded view of
// the text and nothing is written into it.
//
//   views           delimitComment, keyword and end-comment tests
//   checkComments   the K and J variants, before each token
//   checkFileHeader the J file header

#include "lint/comment_rules.h"

#include <cstring>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "frontend/action_framework.h"
#include "frontend/lexer.h"
#include "frontend/parser.h"
#include "tree/design_object.h"

namespace {

// Checks comment conventions on the raw source text through two hooks that installCommentChecks
// sets. For a token, checkCommentsAtToken picks the active rule set, turns the token and the
// lexer's last comment into bounded views and passes them to the K or J checks, which choose a
// rule by the keyword at the front. The text given to the header hook goes to checkFileHeader,
// which looks for the J tags. The lexer's comment position is shared state and is cleared after
// each token.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && isBlank(*p)) ++p;
  return p;
}

// Compares a prefix, so a longer word with the same beginning matches too, and callers must test
// longer keywords first. A text shorter than the word simply compares unequal.
bool startsWith(std::string_view text, const char* word) { return text.substr(0, std::strlen(word)) == word; }

}  // namespace

std::string_view delimitComment(const char* start, const char* limit) {
  if (!start || !limit || limit - start < 2 || start[0] != '/') return {};
  const std::string_view text(start, static_cast<size_t>(limit - start));
  size_t end = std::string_view::npos;
  if (text[1] == '/')
    end = text.find('\n', 2);
  else if (text[1] == '*')
    end = text.find("*/", 2);
  else
    return {};
  return text.substr(0, end == std::string_view::npos ? text.size() : end);
}

// Accepts " // top" for the name top but not " // top2", since a blank or the end of the text must
// follow the name. The leading backslash of an escaped identifier is dropped on both sides before
// comparing. A null or empty name asks for nothing and passes.
bool endCommentNames(std::string_view after, const char* name) {
  if (name && *name == '\\') ++name;
  if (!name || !*name) return true;
  const char* p = after.data();
  const char* end = p + after.size();
  p = skipBlanks(p, end);
  // Line ends count as blanks in skipBlanks, so the comment may also stand on a later line. The
  // length test comes first to keep both reads inside the view.
  if (end - p < 2 || p[0] != '/' || (p[1] != '/' && p[1] != '*')) return false;
  p = skipBlanks(p + 2, end);
  if (p < end && *p == '\\') ++p;
  const size_t n = std::strlen(name);
  if (static_cast<size_t>(end - p) < n || std::memcmp(p, name, n) != 0) return false;
  p += n;
  // The text may end right after the name (a last line without a line end).
  return p == end || isBlank(*p);
}

// Steps over the whole keyword, whatever its length, and wants a comment next, without looking at
// what it says: "end // loop" passes and "end else" does not.
bool endKeywordCommented(std::string_view token) {
  const char* p = token.data();
  const char* end = p + token.size();
  while (p < end && isWordChar(*p)) ++p;
  p = skipBlanks(p, end);
  return end - p >= 2 && p[0] == '/' && (p[1] == '/' || p[1] == '*');
}

namespace {

enum class Variant { NONE, KESSICK, JORVELL };

// The K set wins when both are active. For the J set the decision has to be made before it is
// read, and a decision other than 1 turns the token checks off.
Variant activeVariant() {
  if (!theApp) return Variant::NONE;
  if (theApp->kessickActive) return Variant::KESSICK;
  if (theApp->jorvellActive) {
    decideCheckComments();
    if (checkCommentsDecision() == 1) return Variant::JORVELL;
  }
  return Variant::NONE;
}

void report(int number) {
  const char* file = theLexer ? theLexer->currentFile() : nullptr;
  reportPreprocessorMessage(number, nullptr, file, theLexer ? theLexer->line() : 0);
}

const char* nameOfCurrent(VDesignObject* scope) { return scope ? scope->getName() : nullptr; }

// The caller has already matched the keyword, so the token is at least keywordLength long and
// substr cannot throw. Without a current scope or a name for it there is nothing to compare, and
// no message is given.
void endComment(std::string_view token, size_t keywordLength, VDesignObject* scope, int number) {
  const char* name = nameOfCurrent(scope);
  if (!name) return;
  if (!endCommentNames(token.substr(keywordLength), name)) report(number);
}

void checkKessick(std::string_view token, std::string_view comment, bool commented) {
  if (startsWith(token, "input") || startsWith(token, "output") || startsWith(token, "inout")) {
    if (!commented) report(WARN_NO_SIG_COMMENT);
  } else if (startsWith(token, "module") || startsWith(token, "primitive")) {
    // A missing header gives one message and ends the check; otherwise the four missing-section
    // messages below would follow it. When a header is there, each absent section is reported on
    // its own.
    if (!commented) {
      report(WARN_NO_COMMENT);
      return;
    }
    if (comment.find("Name:") == std::string_view::npos) report(WARN_NAME_NOT_IN_HEADER);
    if (comment.find("History:") == std::string_view::npos) report(WARN_HIST_NOT_IN_HEADER);
    if (comment.find("Copyright") == std::string_view::npos) report(WARN_CPRT_NOT_IN_HEADER);
    if (comment.find("Description:") == std::string_view::npos) report(WARN_DESC_NOT_IN_HEADER);
  } else if (startsWith(token, "task") || startsWith(token, "function")) {
    if (!commented) report(WARN_TF_COMMENT);
  } else if (startsWith(token, "always")) {
    if (!commented) report(WARN_NO_ALWAYS_COMMENT);
  } else if (startsWith(token, "endmodule")) {
    endComment(token, 9, currentModule, WARN_NO_ENDMODULE_COMMENT);
  }
}

void checkJorvell(std::string_view token, bool commented) {
  if (startsWith(token, "input") || startsWith(token, "output") || startsWith(token, "inout")) {
    if (!commented) report(WARN_NO_SIG_COMMENT);
  } else if (startsWith(token, "module") || startsWith(token, "primitive") || startsWith(token, "task") ||
             startsWith(token, "function")) {
    // These keywords get no check under the J rules. Their closing forms begin with "end" and so
    // still reach the branches below.
    return;
  } else if (startsWith(token, "always")) {
    if (!commented) report(WARN_NO_ALWAYS_COMMENT);
  } else if (startsWith(token, "endmodule")) {
    endComment(token, 9, currentModule, WARN_NO_ENDMODULE_COMMENT);
  } else if (startsWith(token, "endfunction")) {
    endComment(token, 11, currentFunction, WARN_NO_TF_END_COMMENT);
  } else if (startsWith(token, "endtask")) {
    endComment(token, 7, currentTask, WARN_NO_TF_END_COMMENT);
  } else if (startsWith(token, "end")) {
    // This test must stay last, because "endmodule", "endfunction" and "endtask" also start with
    // "end" and need the name of their scope. Other words that begin this way, such as "endcase",
    // end up here and just need some comment.
    if (!endKeywordCommented(token)) report(WARN_NO_END_COMMENT);
  }
}

void checkCommentsAs(Variant variant, std::string_view token, std::string_view comment) {
  switch (variant) {
    case Variant::KESSICK:
      checkKessick(token, comment, comment.data() != nullptr);
      break;
    case Variant::JORVELL:
      checkJorvell(token, comment.data() != nullptr);
      break;
    case Variant::NONE:
      break;
  }
}

}  // namespace

void checkComments(std::string_view token, std::string_view comment) {
  checkCommentsAs(activeVariant(), token, comment);
}

void checkFileHeader(std::string_view text) {
  if (!theApp || !theApp->jorvellActive) return;
  // The opening mark must be the very first characters, as no blanks are skipped. Without it one
  // message replaces the list of missing tags.
  if (!startsWith(text, "/*+FHDR*")) {
    report(WARN_NO_COMMENT);
    return;
  }
  // Two tags may share a number, so a header lacking both DEPARTMENT and EMAIL gives the contact
  // message twice. The search is case-sensitive.
  static const struct {
    const char* tag;
    int number;
  } tags[] = {
      {"DEPARTMENT", WARN_CONTACT_NOT_IN_HEADER},   {"EMAIL", WARN_CONTACT_NOT_IN_HEADER},
      {"Release history", WARN_HIST_NOT_IN_HEADER}, {"PURPOSE", WARN_PURPOSE_NOT_IN_HEADER},
      {"KEYWORDS", WARN_KEYWRDS_NOT_IN_HEADER},     {"GLOBAL VARIABLES", WARN_GLOBALS_NOT_IN_HEADER},
      {"DEPENDENCIES", WARN_DEPEND_NOT_IN_HEADER},  {"+FHDR", WARN_HEADER_NOT_IN_HEADER},
      {"-FHDR", WARN_HEADER_NOT_IN_HEADER},
  };
  for (const auto& t : tags)
    if (text.find(t.tag) == std::string_view::npos) report(t.number);
}

namespace {

// The front end's seams: views bounded by the texts the lexer holds.
void checkCommentsAtToken(const char* token) {
  VLexer* lexer = theLexer;
  if (!lexer) return;
  // Every token comes here: the plain editions stop at the rule-set test.
  const Variant variant = activeVariant();
  // The end of the text is looked up only when a rule set applies. Without one, the null end skips
  // the check but still lets the comment position be cleared below.
  const char* tokenEnd = variant == Variant::NONE ? nullptr : lexer->textEndOf(token);
  if (tokenEnd) {
    // Keeps null data when the lexer has no comment on record, which the checks read as "not
    // commented".
    std::string_view comment;
    if (lexer->lastCommentPosition && lexer->lastCommentLimit)
      comment = delimitComment(lexer->lastCommentPosition, lexer->lastCommentLimit);
    checkCommentsAs(variant, std::string_view(token, static_cast<size_t>(tokenEnd - token)), comment);
  }
  // A comment counts for the first token after it only.
  lexer->lastCommentPosition = nullptr;
  lexer->lastCommentLimit = nullptr;
}

void checkFileHeaderAtStart(const char* text) {
  const char* end = theLexer ? theLexer->textEndOf(text) : nullptr;
  if (end) checkFileHeader(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace

// Tokens and file starts are checked from this call on, so it belongs before the source is read.
void installCommentChecks() {
  commentCheck = checkCommentsAtToken;
  fileHeaderCheck = checkFileHeaderAtStart;
}
