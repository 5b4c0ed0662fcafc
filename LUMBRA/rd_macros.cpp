// The preprocessor of the recursive-descent reader. It runs on the token
// ring: directives mark what they consume as empty, a macro use is replaced
// in place by its body, and six directives are kept as attachments for the
// walker.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

void CParser::preprocess() {
  RingToken& token = ring_[currentIndex_];
  switch (keywordCode(token.text)) {
    case kDirDefine: defineDirective(); break;
    case kDirUndef: undefDirective(); break;
    case kDirIfdef: ifdefDirective(); break;
    case kDirElse: elseDirective(); break;
    case kDirEndif: endifDirective(); break;
    case kDirInclude: includeDirective(); break;
    case kDirFile: fileDirective(); break;
    case kDirTimescale: timescaleDirective(); break;
    case kDirResetall:
    case kDirCelldefine:
    case kDirEndcelldefine:
    case kDirSwitch:
    case kDirRsTechnology: keptDirective(); break;
    case kDirUselib: uselibDirective(); break;
    case kDirUnconnectedDrive: unconnectedDriveDirective(); break;
    case 181:
    case 182:
    case 188:
    case 192:
    case 193:
    case 194:
    case 195:
    case 196:
    case 197:
    case 198: warnUnsupported(); break;
    default:
      if (isDefaultNettype(token.text))
        defaultNettypeDirective();
      else
        macroUse();
      break;
  }
}

// Not a word of the keyword table: the name is compared as the reader
// spells it, which is upper case under -u.
bool CParser::isDefaultNettype(const char* text) const {
  return text && (std::strcmp(text, "`default_nettype") == 0 || (isUpperCase() && std::strcmp(text, "`DEFAULT_NETTYPE") == 0));
}

// Kept for the walker with its net type word, which it replays like the
// other kept directives; the rest of the line is consumed.
void CParser::defaultNettypeDirective() {
  TokenAttachment record;
  record.kind = kKeptDirective;
  record.text = ring_[currentIndex_].text;
  record.unit = intern("");
  skipBlockComments();
  RingToken& argument = ring_[currentIndex_];
  if (argument.code != kNewline && argument.code != kEndOfFile) record.unit = argument.text;
  consumeLine();
  appendAttachment(record);
}

// Marks the current token empty and steps on, passing block comments.
void CParser::skipBlockComments() {
  markEmpty();
  rawAdvance();
  while (ring_[currentIndex_].code == kBlockComment) {
    markEmpty();
    rawAdvance();
  }
}

// Marks the tokens up to and including the line end (or up to the end of
// file) empty.
void CParser::consumeLine() {
  while (ring_[currentIndex_].code != kNewline && ring_[currentIndex_].code != kEndOfFile) {
    markEmpty();
    rawAdvance();
  }
  if (ring_[currentIndex_].code == kNewline) markEmpty();
}

MacroEntry* CParser::findMacro(const char* name) {
  for (MacroEntry* entry = macroBuckets_[macroBucket(name)]; entry; entry = entry->next)
    if (entry->name == name) return entry;
  return nullptr;
}

void CParser::enterMacro(const char* name, std::vector<RingToken>&& body) {
  MacroEntry* entry = findMacro(name);
  if (!entry) {
    macros_.push_back(MacroEntry{name, std::move(body), lexFile_, lexLine_, nullptr});
    MacroEntry& added = macros_.back();
    uint32_t bucket = macroBucket(name);
    added.next = macroBuckets_[bucket];
    macroBuckets_[bucket] = &added;
    return;
  }
  // The same text again, as from a file included by every module that
  // needs it, is no redefinition.
  auto same = [&] {
    if (entry->body.size() != body.size()) return false;
    for (std::size_t i = 0; i < body.size(); ++i)
      if (entry->body[i].code != body[i].code || entry->body[i].text != body[i].text) return false;
    return true;
  };
  if (same()) return;
  if (lexLine_ != 0 && entry->line == 0) {
    reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "Macro definition overridden by command line: %s", name);
  } else if (entry->line != 0) {
    reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "Redefining macro: '%s' (%s:%d)", name, entry->file,
                    entry->line);
    entry->body = std::move(body);
    entry->file = lexFile_;
    entry->line = lexLine_;
  } else {
    reportWarningAt(theFrontEnd(), lexFile_, 0, "Ignoring additional definition of command line macro: %s", name);
  }
}

void CParser::defineDirective() {
  defineMode_ = true;
  skipBlockComments();
  RingToken& nameToken = ring_[currentIndex_];
  if (nameToken.wordClass != kIdentifier) severe("Bad `define");
  const char* name = nameToken.text;
  // The body is copied as it is read, so a body longer than the ring is
  // kept whole (and refused when used).
  std::vector<RingToken> body;
  bool afterContinuation = false;
  for (;;) {
    markEmpty();
    rawAdvance();
    int32_t code = ring_[currentIndex_].code;
    // The line end after a continuation stays in the body, as the
    // continuation does: tokens the parser never sees.
    if (afterContinuation && code == kNewline) {
      body.push_back(ring_[currentIndex_]);
      afterContinuation = false;
      continue;
    }
    afterContinuation = code == kContinuation;
    if (code == kNewline || code == kEndOfFile) break;
    if (code == kLineComment) {
      markEmpty();
      break;
    }
    body.push_back(ring_[currentIndex_]);
  }
  enterMacro(name, std::move(body));
  defineMode_ = false;
}

void CParser::undefDirective() {
  defineMode_ = true;
  skipBlockComments();
  RingToken& nameToken = ring_[currentIndex_];
  if (nameToken.wordClass != kIdentifier) severe("Bad `undef");
  if (MacroEntry* entry = findMacro(nameToken.text))
    entry->name = intern("\\Undefined MacroName");
  else
    reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "`undefining an undefined macro: %s", nameToken.text);
  markEmpty();
  defineMode_ = false;
}

void CParser::macroUse() {
  RingToken& use = ring_[currentIndex_];
  MacroEntry* entry = findMacro(intern(use.text + 1));
  if (!entry) {
    reportErrorAt(theFrontEnd(), lexFile_, lexLine_, "Undefined macro or compiler directive: %s", use.text);
    markEmpty();
    return;
  }
  // Macros that use each other behind other tokens expand for ever without
  // reading another line of a file.
  if (++macroUsesSinceLine_ > kMacroUsesPerLine) severe("Recursive macro call.");
  const int32_t n = static_cast<int32_t>(entry->body.size());
  if (n == 0) {
    markEmpty();
    return;
  }
  const int32_t sequence = use.sequence;
  if (n > 1) {
    // The tokens already read after the use move on to make room.
    int32_t k = 0;
    for (int32_t i = currentIndex_, j = (i + 1) % ringSize_; j != currentIndex_ && ring_[j].code != 0 &&
                                                              ring_[j].sequence == ring_[i].sequence + 1;
         i = j, j = (j + 1) % ringSize_)
      ++k;
    if (ringSize_ < n + k) severe("Token buffer overflow");
    for (int32_t m = k; m >= 1; --m) {
      RingToken& from = ring_[(currentIndex_ + m) % ringSize_];
      RingToken& to = ring_[(currentIndex_ + m + n - 1) % ringSize_];
      to = from;
      to.sequence += n - 1;
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    RingToken& slot = ring_[(currentIndex_ + i) % ringSize_];
    slot = entry->body[static_cast<std::size_t>(i)];
    slot.sequence = sequence + i;
    slot.file = lexFile_;
    slot.line = lexLine_;
    slot.attachments = nullptr;
  }
}

// Skips the tokens of a branch not taken, up to the `else or `endif that
// ends it; the `endif is consumed, an `else is left current.
void CParser::skipConditional(bool elseEnds) {
  int32_t nesting = 0;
  for (;;) {
    markEmpty();
    skippingText_ = true;
    rawAdvance();
    skippingText_ = false;
    RingToken& token = ring_[currentIndex_];
    if (token.code == kEndOfFile) severe("Premature end of file before closing all `ifdefs");
    if (token.code != kBackquoteWord) continue;
    int32_t code = keywordCode(token.text);
    if (code == kDirIfdef) {
      ++nesting;
    } else if (code == kDirEndif) {
      if (nesting == 0) {
        markEmpty();
        return;
      }
      --nesting;
    } else if (code == kDirElse && nesting == 0) {
      if (!elseEnds) severe("Mismatched `else compiler directive");
      markEmpty();
      return;
    }
  }
}

void CParser::ifdefDirective() {
  skipBlockComments();
  RingToken& nameToken = ring_[currentIndex_];
  if (nameToken.wordClass != kIdentifier) severe("Identifier expected after `ifdef");
  bool defined = findMacro(nameToken.text) != nullptr;
  markEmpty();
  if (defined) {
    conditionalStack_.push_back(1);
    return;
  }
  skipConditional(true);
  if (keywordCode(ring_[currentIndex_].text) == kDirElse) conditionalStack_.push_back(2);
}

void CParser::elseDirective() {
  if (conditionalStack_.empty() || conditionalStack_.back() != 1) severe("Mismatched `else compiler directive");
  conditionalStack_.pop_back();
  skipConditional(false);
}

void CParser::endifDirective() {
  markEmpty();
  if (conditionalStack_.empty() || (conditionalStack_.back() != 1 && conditionalStack_.back() != 2))
    severe("Mismatched `endif compiler directive");
  conditionalStack_.pop_back();
}

void CParser::includeDirective() {
  skipBlockComments();
  RingToken& nameToken = ring_[currentIndex_];
  if (nameToken.code != kString) severe("String expected after `include");
  if (!nameToken.text[0]) severe("Empty `include filename");
  std::string name = nameToken.text;
  markEmpty();
  // What follows the name on the directive's line is read after the
  // included file, not dropped.
  pushFile(newFileSource(name, InputSource::kIncludeFile, lexFile_, lexLine_));
}

void CParser::fileDirective() {
  skipBlockComments();
  RingToken& numberToken = ring_[currentIndex_];
  if (numberToken.code != kDecimalNumber) severe("Decimal number expected after `file");
  errno = 0;
  long value = std::strtol(numberToken.text, nullptr, 10);
  if (errno == ERANGE || value > 2000000000L) value = 2000000000L;
  const int32_t number = static_cast<int32_t>(value);
  skipBlockComments();
  RingToken& next = ring_[currentIndex_];
  if (next.code != kNewline && next.code != kString && next.code != kEndOfFile)
    severe("Quoted string or newline expected: %s", next.text);
  lexLine_ = number;
  InputSource* top = topFile();
  if (top) top->line = number;
  if (next.code == kString) {
    if (next.text[0]) {
      lexFile_ = intern(next.text);
      if (top) {
        top->path = next.text;
        top->internedPath = nullptr;
      }
    }
    markEmpty();
    rawAdvance();
  }
  consumeLine();
}

void CParser::timescaleDirective() {
  TokenAttachment record;
  record.kind = kKeptDirective;
  record.text = ring_[currentIndex_].text;
  const char* empty = intern("");
  const char** texts[] = {&record.unitNumber, &record.unit, nullptr, &record.precisionNumber, &record.precision};
  for (const char** text : texts) {
    if (text) *text = empty;
  }
  // The arguments stop at the line end: a short directive never takes the
  // next line's text.
  for (const char** text : texts) {
    int32_t code = ring_[currentIndex_].code;
    if (code == kNewline || code == kEndOfFile) break;
    skipBlockComments();
    RingToken& argument = ring_[currentIndex_];
    if (argument.code == kNewline || argument.code == kEndOfFile) break;
    if (text) *text = argument.text;
  }
  consumeLine();
  appendAttachment(record);
}

void CParser::keptDirective() {
  TokenAttachment record;
  record.kind = kKeptDirective;
  record.text = ring_[currentIndex_].text;
  markEmpty();
  appendAttachment(record);
}

void CParser::uselibDirective() {
  markEmpty();
  if (uselibMode_) severe("Nested `UseLib directives are not allowed.");
  uselibMode_ = true;
}

void CParser::warnUnsupported() {
  reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "Unsupported directive: %s", ring_[currentIndex_].text);
  markEmpty();
}

void CParser::unconnectedDriveDirective() {
  reportWarningAt(theFrontEnd(), lexFile_, lexLine_, "Unsupported directive: %s", ring_[currentIndex_].text);
  skipBlockComments();
  RingToken& argument = ring_[currentIndex_];
  if (argument.code != kPull0 && argument.code != kPull1)
    reportErrorAt(theFrontEnd(), lexFile_, lexLine_, "bad unconnected_drive directive");
  if (argument.code != kEndOfFile) markEmpty();
}
