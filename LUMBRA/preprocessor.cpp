// The classic preprocessor: the classic lexer hands it every directive and
// it acts at once on the lexer's text: macros, conditional text, included
// files, the file markers and the directives that set reader state.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/messages.h"

namespace lumbra {

namespace {

// One macro. Its text ends with the end character; texts are never freed,
// since the lexer may still be reading one that a `define replaces.
struct MacroDef {
  const char* name;
  // The end character is part of the stored text, so a macro defined with an empty body still
  // holds one character.
  const char* text;
  int used;
  const char* originFile;
  // Zero marks a definition from the command line; MacroTable::define decides by it which of two
  // texts stays.
  int originLine;
};

// entries_ owns each definition for the rest of the run, while byName_ points at the one now in
// force for a name. Removing a macro only drops that pointer, so a MacroDef or text handed out
// earlier stays readable after an `undef or a new `define.
class MacroTable {
public:
  MacroDef* find(const char* name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }
  void define(const char* name, const char* text, const char* originFile, int originLine);
  void remove(MacroDef* entry) { byName_.erase(entry->name); }

private:
  void append(const char* name, const char* text, const char* originFile, int originLine) {
    entries_.emplace_back(new MacroDef{keepText(name), keepText(text), 0, originFile, originLine});
    byName_[entries_.back()->name] = entries_.back().get();
  }

  std::vector<std::unique_ptr<MacroDef>> entries_;
  std::unordered_map<std::string, MacroDef*> byName_;
};

struct IfdefLevel {
  // Already takes in the enclosing levels: a level opened inside skipped text holds 0 here even
  // when its macro is defined.
  int active;
  // Stays 1 until the level's `else; another `else on the same level then ends in the fatal
  // message.
  int elseAllowed;
};

// The open conditionals, innermost last. The members that alter levels_ finish with changed(),
// which copies the answer to inactiveText; a new member that alters the levels must do so too, or
// the flag goes stale.
class IfdefStack {
public:
  static constexpr int kDepth = 100;

  void push(const char* name);
  void elseDirective();
  void endifDirective();
  void protectedDirective();
  void endprotectedDirective();
  // Looking at the innermost level is enough, because push and elseDirective fold the state of the
  // outer levels into it. With no level open the text is active.
  bool isInactive() const { return !levels_.empty() && !levels_.back().active; }

private:
  // The lexer asks at every token: the answer is kept ready.
  void changed() { inactiveText = isInactive(); }

  std::vector<IfdefLevel> levels_;
  // Set from `protected to `endprotected. While it is set, `ifdef, `else and `endif return at once
  // and leave the stack as it was.
  int protected_ = 0;
};

MacroTable& macros() {
  static MacroTable* table = new MacroTable;
  return *table;
}

std::unique_ptr<IfdefStack>& conditionals() {
  static std::unique_ptr<IfdefStack>* stack = new std::unique_ptr<IfdefStack>;
  return *stack;
}

bool timescaleSeen = false;
// The line of the directive being carried out: its messages are placed there.
int directiveLine = 0;

CFrontEnd* frontEnd() { return theFrontEnd(); }

void error(const char* format, const char* text = "") {
  reportErrorAt(frontEnd(), lexer().currentFile, directiveLine, format, text);
}

void warning(const char* format, const char* text = "") {
  reportWarningAt(frontEnd(), lexer().currentFile, directiveLine, format, text);
}

// Callers depend on this not returning: elseDirective reads levels_.back() right after a test that
// may end here.
[[noreturn]] void fatal(const char* format, const char* text = "") {
  fatalErrorAt(frontEnd(), lexer().currentFile, directiveLine, format, text);
}

// Decides what a second definition of a name does. The same text is accepted silently and keeps
// the first origin. A command line macro beats both a later `define and a later command line
// value, each with a warning. In the remaining cases the new text replaces the old one. With FOO
// set to 1 on the command line, `define FOO 2 in a file leaves FOO at 1.
void MacroTable::define(const char* name, const char* text, const char* originFile, int originLine) {
  MacroDef* old = find(name);
  if (!old) {
    append(name, text, originFile, originLine);
    return;
  }
  if (std::strcmp(old->text, text) == 0) return;
  bool newFromCommandLine = originLine == 0;
  bool oldFromCommandLine = old->originLine == 0;
  if (!newFromCommandLine && oldFromCommandLine) {
    reportWarningAt(frontEnd(), originFile, originLine, "Macro definition overridden by command line: %s", name);
    return;
  }
  if (newFromCommandLine && oldFromCommandLine) {
    reportWarningAt(frontEnd(), originFile, 0, "Ignoring additional definition of command line macro: %s", name);
    return;
  }
  reportWarningAt(frontEnd(), originFile, originLine, "Redefining macro: %s", name);
  remove(old);
  append(name, text, originFile, originLine);
}

void IfdefStack::push(const char* name) {
  if (protected_) return;
  // The push that finds 99 levels open ends the run, so 99 is the deepest nesting reached.
  if (static_cast<int>(levels_.size()) >= kDepth - 1) fatal("`ifdef nesting level exceeded the maximum");
  IfdefLevel level{0, 1};
  // A null name (an `ifdef without its argument) and an undefined macro both leave the level
  // inactive, but the level is still pushed so that its `endif has something to close. The macro
  // counts as used even when the enclosing text is skipped.
  if (MacroDef* macro = name ? macros().find(name) : nullptr) {
    macro->used = 1;
    level.active = levels_.empty() || levels_.back().active;
  }
  levels_.push_back(level);
  changed();
}

void IfdefStack::elseDirective() {
  if (protected_) return;
  if (levels_.empty() || !levels_.back().elseAllowed) fatal("Unexpected `else directive");
  IfdefLevel& level = levels_.back();
  // The outermost level simply flips. A deeper one also needs its parent active: with the parent
  // at 0 and its own state at 0 the result stays 0, so an `else within skipped text does not turn
  // text on.
  if (levels_.size() == 1)
    level.active = !level.active;
  else
    level.active = levels_[levels_.size() - 2].active && !level.active;
  level.elseAllowed = 0;
  changed();
}

void IfdefStack::endifDirective() {
  if (protected_) return;
  if (levels_.empty()) fatal("Unexpected `endif directive");
  levels_.pop_back();
  changed();
}

void IfdefStack::protectedDirective() {
  if (protected_) fatal("Unexpected `protected directive");
  protected_ = 1;
}

void IfdefStack::endprotectedDirective() {
  if (!protected_) fatal("Unexpected `endprotected directive");
  protected_ = 0;
}

// The directive argument readers, all at the lexer's scan position.

bool atLineEnd(char c) { return c == '\n' || c == '\0' || c == kEndCharacter; }

bool atTextEnd() {
  LexerState& L = lexer();
  return L.position >= L.textEnd;
}

// Blanks only up to the line's end: a directive's argument never comes from
// the next line.
void skipLineBlanks() {
  LexerState& L = lexer();
  while (!atTextEnd() && (*L.position == ' ' || *L.position == '\t' || *L.position == '\r')) ++L.position;
}

bool atNewline() {
  LexerState& L = lexer();
  return atTextEnd() || atLineEnd(*L.position);
}

// Reads up to a blank, the line's end or the end character. Blanks inside double quotes do not end
// the word, though a tab does, and the quotes stay in the result. The returned string is reused:
// the next call overwrites it, so a caller that reads again must copy it first.
const std::string& readDirectiveWord() {
  static std::string* word = new std::string;
  LexerState& L = lexer();
  word->clear();
  bool quoted = false;
  while (!atTextEnd()) {
    char c = *L.position;
    if (c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == kEndCharacter) break;
    if (c == ' ' && !quoted) break;
    if (c == '"') quoted = !quoted;
    word->push_back(c);
    ++L.position;
  }
  return *word;
}

// An escaped name, one that starts with a backslash, is accepted as it stands. Otherwise digits
// and $ are allowed only after the first character: A$1 passes, 1A does not.
bool validMacroName(const std::string& word) {
  if (word.empty()) return false;
  if (word[0] == '\\') return true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    bool later = i > 0 && ((c >= '0' && c <= '9') || c == '$');
    if (!letter && !later) return false;
  }
  return true;
}

// The name of a `define or `undef, or false after its message.
bool readMacroNameArgument(const char* directiveText, std::string& name) {
  skipLineBlanks();
  if (atNewline()) {
    error("directive requires 1 parameter: %s", directiveText);
    skipToLineEnd();
    return false;
  }
  name = readDirectiveWord();
  // The word runs to the next blank, so a macro with parameters such as `define F(x) arrives here
  // as F(x) and is refused for its parenthesis. The rest of the line is then skipped, which keeps
  // the body from being read as source text.
  if (!validMacroName(name)) {
    error("Illegal macro name: %s", name.c_str());
    skipToLineEnd();
    return false;
  }
  // The escaping backslash is not part of the key: \foo is stored and removed as foo.
  if (name[0] == '\\') name.erase(0, 1);
  return true;
}

// A macro text from the rest of a line: it ends at the newline or at a //
// outside strings and block comments; trailing blanks go and the end
// character closes it.
std::string stripMacroBody(const char* text, std::size_t length) {
  std::string body;
  bool inString = false, inComment = false;
  std::size_t i = 0;
  for (; i < length; ++i) {
    char c = text[i];
    if (c == '\n') break;
    if (inComment) {
      if (c == '*' && i + 1 < length && text[i + 1] == '/') {
        body += "*/";
        ++i;
        inComment = false;
        continue;
      }
    } else if (inString) {
      // Takes the backslash and the character after it together, so that \" does not close the
      // string and a later // inside it does not cut the text.
      if (c == '\\' && i + 1 < length && text[i + 1] != '\n') {
        body += c;
        body += text[++i];
        continue;
      }
      if (c == '"') inString = false;
    } else if (c == '/' && i + 1 < length && text[i + 1] == '/') {
      break;
    } else if (c == '/' && i + 1 < length && text[i + 1] == '*') {
      body += "/*";
      ++i;
      inComment = true;
      continue;
    } else if (c == '"') {
      inString = true;
    }
    body += c;
  }
  while (!body.empty() && (body.back() == ' ' || body.back() == '\t' || body.back() == '\r' || body.back() == '\0'))
    body.pop_back();
  body += kEndCharacter;
  return body;
}

std::string readMacroBody() {
  LexerState& L = lexer();
  // skipToLineEnd moves the shared position, so the start is kept first and the body is what lies
  // between the two. The newline itself stays unread.
  char* start = L.position;
  skipToLineEnd();
  return stripMacroBody(start, static_cast<std::size_t>(L.position - start));
}

// A name in double quotes; without them the text to the line's end (or to
// the closing quote) is the name.
std::string readQuotedName() {
  LexerState& L = lexer();
  std::string name;
  if (atNewline() || *L.position != '"') {
    char* start = L.position;
    while (!atNewline()) ++L.position;
    name.assign(start, L.position);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    // The name is returned in spite of the error, and the callers go on with it: an `include of
    // foo.v without quotes is reported and then still opened.
    error("Quoted string expected: %s", name.c_str());
    return name;
  }
  ++L.position;
  char* start = L.position;
  while (!atNewline() && *L.position != '"') ++L.position;
  name.assign(start, L.position);
  if (atNewline()) {
    error("Quoted string expected: %s", name.c_str());
    return name;
  }
  ++L.position;
  return name;
}

void checkRecursion(const char* name) {
  for (const IncludeContext& context : lexer().contexts)
    if (context.fileName && std::strcmp(context.fileName, name) == 0) fatal("Recursive include or macro (%s)", name);
}

void skipProtectedRegion() {
  LexerState& L = lexer();
  static const char kEnd[] = "`endprotected";
  const std::size_t length = sizeof(kEnd) - 1;
  while (!atTextEnd()) {
    // Stops on the backquote without consuming it. The lexer then meets `endprotected as a
    // directive of its own, and that clears the flag in the conditional stack.
    if (*L.position == '`' && static_cast<std::size_t>(L.textEnd - L.position) >= length &&
        std::memcmp(L.position, kEnd, length) == 0)
      return;
    if (*L.position == '\n') {
      // The region is passed over without the lexer, so the line count and line start have to be
      // kept up here for later messages.
      ++L.lineCounter;
      L.lineStart = L.position + 1;
    }
    ++L.position;
  }
}

IncludeContext saveContext() {
  // The values are given by position and must follow the member order of IncludeContext.
  LexerState& L = lexer();
  return IncludeContext{0,          L.position,     L.lineStart,   L.bufferStart, L.bufferEnd,
                        L.textEnd,  L.endCharacter, L.lineCounter, L.textSize,    L.currentFile};
}

// Includes and macro texts nest only this deep: a loop the name check
// cannot see (one file under two paths) must still end.
constexpr std::size_t kMaxNesting = 200;

void pushContext(const char* name) {
  LexerState& L = lexer();
  if (L.contexts.size() >= kMaxNesting) fatal("Recursive include or macro (%s)", name);
  L.contexts.push_back(saveContext());
}

void enterInclude(const std::string& name) {
  LexerState& L = lexer();
  // Saved before any lexer field changes, both for the return to the including text and because
  // checkRecursion below searches the saved contexts.
  pushContext(name.c_str());
  std::string path = name;
  // The open only finds out whether the file exists. The name is tried as written first, then
  // under each include directory in order: a.vh with the directory inc becomes inc/a.vh.
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe && frontEnd()) {
    for (const std::string& directory : frontEnd()->commandLine().incdirValues()) {
      path = directory + "/" + name;
      if ((probe = std::fopen(path.c_str(), "rb"))) break;
    }
  }
  if (!probe) fatal("Cannot open include file: \"%s\"", name.c_str());
  std::fclose(probe);
  checkRecursion(path.c_str());
  int size = fileSize(path);
  std::size_t capacity = static_cast<std::size_t>(size < 0 ? 0 : size) + 1;
  // The text may still be pointed into after the file ends (a token's text
  // in a message): it lives for the run.
  static std::vector<std::unique_ptr<char[]>>* buffers = new std::vector<std::unique_ptr<char[]>>;
  // The three extra bytes hold the two end characters and the final zero. A file of 100 bytes gets
  // a capacity of 101 and a buffer of 104; reading all 100 puts them at 100, 101 and 102.
  std::unique_ptr<char[]> owned(new char[capacity + 3]);
  char* buffer = owned.get();
  long read = loadSourceFile(path.c_str(), buffer, capacity, "include");
  // No other lexer field has been changed yet, so dropping the saved context is enough to go on
  // reading in the including text.
  if (read < 0) {
    L.contexts.pop_back();
    return;
  }
  buffers->push_back(std::move(owned));
  // The path that was opened, not the name as written, becomes the current file, so nested
  // includes are compared by the path found.
  L.currentFile = keepText(path.c_str());
  L.lineCounter = 1;
  L.bufferStart = L.position = L.lineStart = buffer;
  L.textEnd = buffer + read;
  buffer[read] = kEndCharacter;
  buffer[read + 1] = kEndCharacter;
  buffer[read + 2] = '\0';
  L.bufferEnd = buffer + read + 3;
  L.textSize = static_cast<std::size_t>(read);
  L.endCharacter = kEndCharacter;
}

// Macros that use others twice or more without recursion expand
// exponentially; a use in a file's text may open this many expansions.
constexpr long kMaxExpansionsPerUse = 100000;

void expandMacro(MacroDef* macro) {
  LexerState& L = lexer();
  static long expansionsSinceFileText = 0;
  // The count starts again when the macro is used in a file's own text and runs on while it is
  // used inside another macro's text. In a chain of 17 macros where each uses the one before
  // twice, the last opens 131071 expansions, which passes the limit.
  if (!L.currentFile || std::strncmp(L.currentFile, "Macro ", 6) != 0) expansionsSinceFileText = 0;
  macro->used = 1;
  std::string file = std::string("Macro ") + macro->name;
  if (++expansionsSinceFileText > kMaxExpansionsPerUse) fatal("Recursive include or macro (%s)", file.c_str());
  pushContext(file.c_str());
  L.currentFile = keepText(file.c_str());
  checkRecursion(L.currentFile);
  // The const is cast away because the lexer's pointers are not const. runDirective also writes a
  // zero into the text being read for a moment, so macro texts must lie in writable memory.
  char* text = const_cast<char*>(macro->text);
  std::size_t length = std::strlen(text);
  L.bufferStart = L.position = L.lineStart = text;
  // The last character is the end character, so the text proper stops one short of the length.
  // lineCounter is not touched: positions inside the expansion keep the line of the macro's use.
  L.textEnd = text + (length ? length - 1 : 0);
  L.bufferEnd = text + length + 1;
  L.textSize = length;
}

// The exponent of one value and unit of a timescale; false after the
// message.
bool parseTimeUnit(const char* argumentStart, int& exponent) {
  LexerState& L = lexer();
  auto fail = [&]() {
    std::string read(argumentStart, static_cast<const char*>(L.position));
    error("Illegal timescale specification: %s", read.c_str());
    return false;
  };
  skipLineBlanks();
  if (atNewline() || *L.position != '1') return fail();
  ++L.position;
  int zeros = 0;
  while (!atNewline() && *L.position == '0' && zeros < 2) {
    ++zeros;
    ++L.position;
  }
  // Only 1, 10 and 100 are accepted. After two zeros the loop stops, so the third zero of 1000 is
  // still there and fails here.
  if (!atNewline() && *L.position >= '0' && *L.position <= '9') return fail();
  skipLineBlanks();
  int unit = 0;
  if (!atNewline()) {
    switch (*L.position) {
      case 'f': unit = -15; break;
      case 'p': unit = -12; break;
      case 'n': unit = -9; break;
      case 'u': unit = -6; break;
      case 'm': unit = -3; break;
      default: break;
    }
    if (unit != 0) ++L.position;
  }
  if (atNewline() || *L.position != 's') return fail();
  ++L.position;
  // The zeros are the power of ten of the number: 10ns gives 1 + -9 = -8, and 100ps gives 2 + -12
  // = -10.
  exponent = zeros + unit;
  return true;
}

void parseTimescale() {
  LexerState& L = lexer();
  skipLineBlanks();
  const char* start = L.position;
  int unit = 0, precision = 0;
  if (!parseTimeUnit(start, unit)) {
    skipToLineEnd();
    return;
  }
  const char* afterUnit = L.position;
  skipLineBlanks();
  if (atNewline() || *L.position != '/') {
    std::string read(start, afterUnit);
    error("Illegal timescale specification: %s", read.c_str());
    skipToLineEnd();
    return;
  }
  ++L.position;
  // The start of the whole argument is passed again so that a message shows both halves. Nothing
  // is stored until both are read, so an illegal directive leaves the earlier timescale in force;
  // 1ns/10ps stores -9 and -11.
  if (!parseTimeUnit(start, precision)) {
    skipToLineEnd();
    return;
  }
  skipToLineEnd();
  ActionState& s = tableActionState();
  s.timeUnit = unit;
  s.timePrecision = precision;
  if (frontEnd()) frontEnd()->noteTimePrecision(precision);
}

void fileDirective() {
  LexerState& L = lexer();
  skipLineBlanks();
  if (atNewline()) {
    error("`file directive requires 1 or 2 parameters");
    skipToLineEnd();
    return;
  }
  std::string number = readDirectiveWord();
  L.lineCounter = std::atoi(number.c_str());
  L.fileMarked = true;
  skipLineBlanks();
  if (!atNewline()) {
    std::string name = readQuotedName();
    L.currentFile = keepText(name.c_str());
    if (frontEnd() && !frontEnd()->quiet())
      printMessage(frontEnd()->libraryMode() ? "Processing library file %s\n" : "Processing source file %s\n",
                   L.currentFile);
  }
  skipToLineEnd();
}

void defaultNettypeDirective() {
  skipLineBlanks();
  if (atNewline()) {
    error("`default_nettype directive requires 1 parameter");
    skipToLineEnd();
    return;
  }
  static const struct {
    const char* word;
    int type;
  } kTypes[] = {{"wire", 1}, {"wand", 2},   {"wor", 3},    {"tri", 1},   {"tri0", 5},
                {"tri1", 6}, {"trireg", 7}, {"triand", 8}, {"trior", 9}};
  // The reference stays good because no other word is read before the loop ends. A word that is
  // not in the table leaves the net type unchanged and gives no message.
  const std::string& word = readDirectiveWord();
  for (const auto& t : kTypes)
    if (word == t.word) tableActionState().defaultNetType = t.type;
  skipToLineEnd();
}

bool oneOf(const char* word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (std::strcmp(word, w) == 0) return true;
  return false;
}

void carryOut(const char* word) {
  IfdefStack& conditional = *conditionals();
  LexerState& L = lexer();
  // These act in skipped text too.
  if (std::strcmp(word, "else") == 0) return conditional.elseDirective();
  if (std::strcmp(word, "endif") == 0) return conditional.endifDirective();
  if (std::strcmp(word, "endprotected") == 0) return conditional.endprotectedDirective();
  // The file markers keep positions right in skipped text too.
  if (std::strcmp(word, "file") == 0) return fileDirective();
  // Handled before the test for skipped text: an `ifdef found there must still open a level, or
  // its `endif would close the enclosing one.
  if (std::strcmp(word, "ifdef") == 0) {
    skipLineBlanks();
    if (atNewline()) {
      error("directive `ifdef requires 1 parameter");
      conditional.push(nullptr);
      return;
    }
    std::string name = readDirectiveWord();
    return conditional.push(name.c_str());
  }
  if (conditional.isInactive()) return;

  if (std::strcmp(word, "protected") == 0) {
    warning("Skipping protected region");
    skipProtectedRegion();
    return conditional.protectedDirective();
  }
  if (std::strcmp(word, "define") == 0) {
    std::string name;
    if (!readMacroNameArgument("`define", name)) return;
    std::string body = readMacroBody();
    return macros().define(name.c_str(), body.c_str(), L.currentFile, directiveLine);
  }
  if (std::strcmp(word, "undef") == 0) {
    std::string name;
    if (!readMacroNameArgument("`undef", name)) return;
    if (MacroDef* macro = macros().find(name.c_str()))
      macros().remove(macro);
    else
      warning("`undefining an undefined macro: %s", name.c_str());
    return skipToLineEnd();
  }
  if (std::strcmp(word, "include") == 0) {
    skipLineBlanks();
    if (atNewline()) {
      error("`include directive requires 1 parameter");
      return;
    }
    std::string name = readQuotedName();
    // Done before the context is saved, so that reading resumes at the end of this line and not in
    // whatever followed the name.
    skipToLineEnd();
    return enterInclude(name);
  }
  if (oneOf(word, {"rs_technology", "switch", "celldefine"})) {
    tableActionState().cellDefine = 1;
    return skipToLineEnd();
  }
  if (std::strcmp(word, "endcelldefine") == 0) {
    tableActionState().cellDefine = 0;
    return skipToLineEnd();
  }
  if (std::strcmp(word, "default_nettype") == 0) return defaultNettypeDirective();
  if (oneOf(word, {"remove_netnames", "noremove_netnames", "remove_gatenames", "noremove_gatenames", "accelerate",
                   "noaccelerate", "unconnected_drive", "nounconnected_drive", "expand_vectornets",
                   "noexpand_vectornets", "autoexpand_vectornets", "default_decay_time", "default_triref_strength",
                   "default_switch_strength", "default_rswitch_strength", "suppress_faults", "nosuppress_faults",
                   "enable_portfaults", "disable_portfaults", "protect", "endprotect"})) {
    warning("Unsupported directive: %s", word);
    return skipToLineEnd();
  }
  if (std::strcmp(word, "resetall") == 0) {
    if (frontEnd()) frontEnd()->setDelayMode(1);
    return skipToLineEnd();
  }
  if (std::strcmp(word, "timescale") == 0) {
    // The message appears only when the first `timescale comes after a description, and the
    // directive still takes effect.
    if (!timescaleSeen && tableActionState().descriptionCount != 0)
      error("Timescale needs to be specified before any modules are defined");
    timescaleSeen = true;
    return parseTimescale();
  }
  static const struct {
    const char* word;
    int mode;
  } kModes[] = {{"delay_mode_path", 2}, {"delay_mode_distributed", 3}, {"delay_mode_unit", 4}, {"delay_mode_zero", 5}};
  for (const auto& m : kModes) {
    if (std::strcmp(word, m.word) != 0) continue;
    // A mode is accepted only while the current one is 1. After `delay_mode_unit a following
    // `delay_mode_zero changes nothing until `resetall puts the mode back to 1.
    if (frontEnd() && frontEnd()->delayMode() == 1) frontEnd()->setDelayMode(m.mode);
    return skipToLineEnd();
  }
  // Macros are looked up last, so one that shares its name with a directive handled above cannot
  // be used.
  if (MacroDef* macro = macros().find(word)) return expandMacro(macro);
  error("Undefined macro: %s", word);
  skipToLineEnd();
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void createConditionalStack() {
  if (!conditionals()) conditionals().reset(new IfdefStack);
}

bool inactiveText = false;

void skipToLineEnd() {
  LexerState& L = lexer();
  while (!atTextEnd() && !atLineEnd(*L.position)) ++L.position;
}

// Entry from the lexer, with the two ends of the directive's name. The line is fixed from the
// token's start before anything is read, so messages stay on the directive even when its argument
// moves the line count.
void runDirective(char* wordStart, char* wordEnd) {
  createConditionalStack();
  LexerState& L = lexer();
  directiveLine = L.tokenStartLine;
  char saved = *wordEnd;
  *wordEnd = '\0';
  // Copied while the zero is in place; the text is whole again before any argument reader looks at
  // it.
  std::string word(wordStart);
  *wordEnd = saved;
  L.position = wordEnd;
  carryOut(word.c_str());
}

void patchBasedNumberMacro() {
  LexerState& L = lexer();
  char* p = L.position;
  if (*p != '\'') return;
  char base = p[1];
  // strchr also finds the terminating zero of its string, so a base of zero needs the second test.
  if (!std::strchr("bBoOhHdD", base) || base == '\0') return;
  char* after = p + 2;
  char* q = after;
  while (q < L.textEnd && (*q == ' ' || *q == '\t')) ++q;
  if (q >= L.textEnd || *q != '`') return;
  char* nameStart = q + 1;
  char* nameEnd = nameStart;
  while (nameEnd < L.textEnd && isNameCharacter(*nameEnd)) ++nameEnd;
  if (nameEnd == nameStart) return;
  std::string name(nameStart, nameEnd);
  MacroDef* macro = macros().find(name.c_str());
  if (!macro) return;
  macro->used = 1;
  const char* value = macro->text;
  if (*value == ' ' || *value == '\t') ++value;
  std::size_t valueLength = std::strlen(value);
  if (valueLength && value[valueLength - 1] == kEndCharacter) --valueLength;
  std::size_t space = static_cast<std::size_t>(nameEnd - after);
  // The text can only be patched in place, so the value must be shorter than the room left by the
  // blanks and the macro's use. Otherwise the text is left alone.
  if (space <= valueLength) return;
  // Writes the value over the use and fills up with blanks, so nothing after it moves. With VALUE
  // defined as 1F, 8'h`VALUE has 6 characters of room: 1F and four blanks go in.
  std::memcpy(after, value, valueLength);
  std::memset(after + valueLength, ' ', space - valueLength);
}

void defineCommandLineMacro(const char* name, const char* value) {
  std::string body = stripMacroBody(value ? value : "", value ? std::strlen(value) : 0);
  macros().define(name, body.c_str(), "(command line)", 0);
}

}  // namespace lumbra
