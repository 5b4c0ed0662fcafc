#ifndef TESSARY_LINT_COMMENT_RULES_H
#define TESSARY_LINT_COMMENT_RULES_H

// Comment and file-header conventions of the K and J rule sets. The checks
// read bounded views of the source text and never write into it.

#include <string_view>

// The comment that starts at start ("//" or "/*"): up to the next line end,
// or up to the '*' of the first "*/"; a comment that runs to the limit ends
// there. An empty view with no data when start holds no comment.
std::string_view delimitComment(const char* start, const char* limit);
// The text after an end keyword holds a comment that begins with the name
// (an escaped name's backslash optional) followed by white space or the
// end of the text.
bool endCommentNames(std::string_view after, const char* name);
// After the keyword's letters and any white space the token text goes on
// with "//" or "/*".
bool endKeywordCommented(std::string_view token);

// The checks of one token: token is the source text from the token to the
// end of its text, comment the last comment before it (no data when there
// was none).
void checkComments(std::string_view token, std::string_view comment);
// The J file header of a file's whole text.
void checkFileHeader(std::string_view text);

// Installs both checks as the front end's seams.
void installCommentChecks();

#endif
