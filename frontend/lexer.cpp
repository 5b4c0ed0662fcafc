// The scanner and its preprocessor.
//
//   character classes and first-character kinds
//   lex: the token loop
//   buffer rewrites (based-number macros, edge lists, $dumpvars selects)
//   directives: conditionals, define/undef, include, timescale, file, protected
//   source buffers and contexts
//   position, translate flags, identifier lookup, messages

#include "frontend/lexer.h"

#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "driver/application.h"
#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/paths.h"
#include "driver/platform.h"
#include "frontend/identifier_table.h"
#include "frontend/pragma.h"

VLexer* theLexer = nullptr;

namespace {

// ---------------------------------------------------------------------------
// Character classes and first-character kinds

enum : uint16_t {
  CC_WHITE = 1 << 0,     // 0-32 except 26, and 128-254
  CC_IDSTART = 1 << 1,   // letters and "_"
  CC_IDCHAR = 1 << 2,    // letters, digits, "_" and "$"
  CC_NUMCHAR = 1 << 3,   // digits and "_"
  CC_LINESTOP = 1 << 4,  // ends a line comment or a string: 10-13, 26, 127, 255
  CC_PRINT = 1 << 5,     // "!" to "~": characters of an escaped name
  CC_BIN = 1 << 6,       // digits of the bases, each with x X z Z ? _
  CC_OCT = 1 << 7,
  CC_DEC = 1 << 8,
  CC_HEX = 1 << 9,
  CC_MACRONAME = 1 << 10,    // letters, digits and "_"
  CC_COMMENTSTOP = 1 << 11,  // stops the run of a block comment: * line end 26 127 255
};

enum VCharKind : uint8_t {
  K_ERROR,
  K_WHITE,
  K_EOF,
  K_IDENT,
  K_DOLLAR,
  K_DIGIT,
  K_APOSTROPHE,
  K_QUOTE,
  K_BACKSLASH,
  K_BACKQUOTE,
  K_SLASH,
  K_SINGLE,
  K_AMP,
  K_BAR,
  K_CARET,
  K_TILDE,
  K_EQUAL,
  K_BANG,
  K_LESS,
  K_GREATER,
  K_PLUS,
  K_MINUS,
  K_STAR,
};

constexpr int T(const char* spelling) { return checkedTerminal(spelling); }

struct VCharTables {
  uint16_t cls[256];
  uint8_t kind[256];
  uint8_t single[256];     // code of a one-character operator of kind K_SINGLE
  uint8_t table[256];      // code in primitive-table mode, 0 for none
  uint16_t baseMask[256];  // digit class of a base letter, 0 for none

  constexpr VCharTables() : cls(), kind(), single(), table(), baseMask() {
    for (int c = 0; c < 256; ++c) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      const bool digit = c >= '0' && c <= '9';
      uint16_t k = 0;
      if ((c <= 32 && c != 26) || (c >= 128 && c <= 254)) k |= CC_WHITE;
      if (letter || c == '_') k |= CC_IDSTART;
      if (letter || digit || c == '_' || c == '$') k |= CC_IDCHAR;
      if (digit || c == '_') k |= CC_NUMCHAR;
      if ((c >= 10 && c <= 13) || c == 26 || c == 127 || c == 255) k |= CC_LINESTOP;
      if (c >= 33 && c <= 126) k |= CC_PRINT;
      if (letter || digit || c == '_') k |= CC_MACRONAME;
      if (c == '*' || c == '\n' || c == 26 || c == 127 || c == 255) k |= CC_COMMENTSTOP;
      const bool anyBase = c == 'x' || c == 'X' || c == 'z' || c == 'Z' || c == '?' || c == '_';
      if (anyBase || c == '0' || c == '1') k |= CC_BIN;
      if (anyBase || (c >= '0' && c <= '7')) k |= CC_OCT;
      if (anyBase || digit) k |= CC_DEC;
      if (anyBase || digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) k |= CC_HEX;
      cls[c] = k;
      kind[c] = (k & CC_WHITE) ? K_WHITE : (k & CC_IDSTART) ? K_IDENT : digit ? K_DIGIT : K_ERROR;
    }
    kind[26] = K_EOF;
    kind[static_cast<int>('$')] = K_DOLLAR;
    kind[static_cast<int>('\'')] = K_APOSTROPHE;
    kind[static_cast<int>('"')] = K_QUOTE;
    kind[static_cast<int>('\\')] = K_BACKSLASH;
    kind[static_cast<int>('`')] = K_BACKQUOTE;
    kind[static_cast<int>('/')] = K_SLASH;
    kind[static_cast<int>('&')] = K_AMP;
    kind[static_cast<int>('|')] = K_BAR;
    kind[static_cast<int>('^')] = K_CARET;
    kind[static_cast<int>('~')] = K_TILDE;
    kind[static_cast<int>('=')] = K_EQUAL;
    kind[static_cast<int>('!')] = K_BANG;
    kind[static_cast<int>('<')] = K_LESS;
    kind[static_cast<int>('>')] = K_GREATER;
    kind[static_cast<int>('+')] = K_PLUS;
    kind[static_cast<int>('-')] = K_MINUS;
    kind[static_cast<int>('*')] = K_STAR;
    const char singles[] = "()[]{},;:.#@?%";
    for (const char* s = singles; *s; ++s) {
      kind[static_cast<unsigned char>(*s)] = K_SINGLE;
      const char spelling[2] = {*s, 0};
      single[static_cast<unsigned char>(*s)] = static_cast<uint8_t>(T(spelling));
    }
    table[static_cast<int>('(')] = static_cast<uint8_t>(T("("));
    table[static_cast<int>(')')] = static_cast<uint8_t>(T(")"));
    table[static_cast<int>('*')] = static_cast<uint8_t>(T("*"));
    table[static_cast<int>('-')] = static_cast<uint8_t>(T("-"));
    table[static_cast<int>('0')] = static_cast<uint8_t>(TOKEN_UDP0);
    table[static_cast<int>('1')] = static_cast<uint8_t>(TOKEN_UDP1);
    table[static_cast<int>(':')] = static_cast<uint8_t>(T(":"));
    table[static_cast<int>(';')] = static_cast<uint8_t>(T(";"));
    table[static_cast<int>('?')] = static_cast<uint8_t>(T("?"));
    table[static_cast<int>('b')] = table[static_cast<int>('B')] = static_cast<uint8_t>(TOKEN_UDPB);
    table[static_cast<int>('f')] = table[static_cast<int>('F')] = static_cast<uint8_t>(TOKEN_UDPF);
    table[static_cast<int>('n')] = table[static_cast<int>('N')] = static_cast<uint8_t>(TOKEN_UDPN);
    table[static_cast<int>('p')] = table[static_cast<int>('P')] = static_cast<uint8_t>(TOKEN_UDPP);
    table[static_cast<int>('r')] = table[static_cast<int>('R')] = static_cast<uint8_t>(TOKEN_UDPR);
    table[static_cast<int>('x')] = table[static_cast<int>('X')] = static_cast<uint8_t>(TOKEN_UDPX);
    baseMask[static_cast<int>('b')] = baseMask[static_cast<int>('B')] = CC_BIN;
    baseMask[static_cast<int>('o')] = baseMask[static_cast<int>('O')] = CC_OCT;
    baseMask[static_cast<int>('d')] = baseMask[static_cast<int>('D')] = CC_DEC;
    baseMask[static_cast<int>('h')] = baseMask[static_cast<int>('H')] = CC_HEX;
  }
};

constexpr VCharTables ct;

inline unsigned char uc(char c) { return static_cast<unsigned char>(c); }
inline uint16_t cls(char c) { return ct.cls[uc(c)]; }

// Operator codes.
constexpr int OP_ANDANDAND = T("&&&");
constexpr int OP_ANDAND = T("&&");
constexpr int OP_AND = T("&");
constexpr int OP_OROR = T("||");
constexpr int OP_OR = T("|");
constexpr int OP_XOR = T("^");
constexpr int OP_XNOR1 = T("~^");
constexpr int OP_XNOR2 = T("^~");
constexpr int OP_NOT = T("~");
constexpr int OP_NAND = T("~&");
constexpr int OP_NOR = T("~|");
constexpr int OP_EQ = T("==");
constexpr int OP_CASEEQ = T("===");
constexpr int OP_ASSIGN = T("=");
constexpr int OP_PATH = T("=>");
constexpr int OP_NE = T("!=");
constexpr int OP_CASENE = T("!==");
constexpr int OP_LOGNOT = T("!");
constexpr int OP_LT = T("<");
constexpr int OP_LE = T("<=");
constexpr int OP_SHL = T("<<");
constexpr int OP_GT = T(">");
constexpr int OP_GE = T(">=");
constexpr int OP_SHR = T(">>");
constexpr int OP_PLUS = T("+");
constexpr int OP_PLUSPATH = T("+=>");
constexpr int OP_PLUSFULL = T("+*>");
constexpr int OP_PLUSCOLON = T("+:");
constexpr int OP_MINUS = T("-");
constexpr int OP_MINUSPATH = T("-=>");
constexpr int OP_MINUSFULL = T("-*>");
constexpr int OP_MINUSCOLON = T("-:");
constexpr int OP_ARROW = T("->");
constexpr int OP_STAR = T("*");
constexpr int OP_FULL = T("*>");
constexpr int OP_SLASH = T("/");

// Compares without reading past the first mismatch, so the end characters
// that close every text bound the look-ahead.
bool startsWith(const char* p, const char* word) {
  for (; *word; ++p, ++word)
    if (*p != *word) return false;
  return true;
}

enum VDirectiveAction {
  DIRECTIVE_ELSE,
  DIRECTIVE_ENDIF,
  DIRECTIVE_ENDPROTECTED,
  DIRECTIVE_IFDEF,
  DIRECTIVE_PROTECTED,
  DIRECTIVE_DEFINE,
  DIRECTIVE_UNDEF,
  DIRECTIVE_FILE,
  DIRECTIVE_INCLUDE,
  DIRECTIVE_CELLDEFINE,
  DIRECTIVE_ENDCELLDEFINE,
  DIRECTIVE_UNSUPPORTED,
  DIRECTIVE_RESETALL,
  DIRECTIVE_TIMESCALE,
  DIRECTIVE_MACRO_USE,
};

struct VDirectiveEntry {
  std::string_view name;
  VDirectiveAction action;
};

constexpr VDirectiveEntry directiveTable[] = {
#define DIRECTIVE(name, action) {name, DIRECTIVE_##action},
#include "frontend/directives.def"
#undef DIRECTIVE
};

VDirectiveAction findDirective(const char* name, int length) {
  for (const VDirectiveEntry& d : directiveTable)
    if (static_cast<int>(d.name.size()) == length && memcmp(d.name.data(), name, static_cast<size_t>(length)) == 0)
      return d.action;
  return DIRECTIVE_MACRO_USE;
}

// The empty text: what the lexer reads before the first file and after its
// text was released.
char emptyText[4] = {SOURCE_END_CHAR, SOURCE_END_CHAR, 0, 0};

// What an include path names. A directory or a file that is not regular (a
// FIFO, a device) ends the search without being opened: opening a FIFO
// without a writer would block the run.
enum VIncludeCandidate { CANDIDATE_NONE, CANDIDATE_FILE, CANDIDATE_DIRECTORY, CANDIDATE_NOT_REGULAR };

VIncludeCandidate includeCandidate(const std::string& path) {
  const VFileStatus st = fileStatus(path.c_str());
  if (!st.exists) return CANDIDATE_NONE;
  if (st.isDirectory) return CANDIDATE_DIRECTORY;
  if (!st.isRegular) return CANDIDATE_NOT_REGULAR;
  FILE* f = fopen(path.c_str(), "r");
  if (!f) return CANDIDATE_NONE;
  fclose(f);
  return CANDIDATE_FILE;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

VLexer::VLexer(VIdentifierTable* identifierTable, MacroTable* macroTable, VPragmaState* pragmaState)
    : identifiers(identifierTable), macros(macroTable), pragmas(pragmaState) {
  cur.fileName = internFileName("Command line");
  cur.bufferStart = cur.bufferEnd = cur.cursor = cur.tokenStart = cur.lineStart = emptyText;
  scratch.reserve(256);
}

VLexer::~VLexer() {
  abandonInput();
  for (std::string* buffer : spareBuffers) delete buffer;
}

// ---------------------------------------------------------------------------
// The token loop

void VLexer::newLine(const char* lineEnd) {
  if (lineEnd - cur.lineStart > MAX_LINE_LENGTH && !trialMode) reportLongLine(lineEnd);
  // Line numbers stop at the largest one rather than wrap.
  if (cur.line < INT_MAX) ++cur.line;
  cur.lineStart = const_cast<char*>(lineEnd) + 1;
}

void VLexer::reportLongLine(const char* lineEnd) {
  if (cur.longLineReported && lineEnd <= cur.longLineReported) return;
  cur.longLineReported = lineEnd;
  scratch.assign(cur.lineStart, static_cast<size_t>(lineEnd - cur.lineStart));
  reportPreprocessorMessage(WARN_LINE_TOO_LONG, scratch.c_str(), cur.fileName, cur.line);
}

int VLexer::lex() {
  const int code = scan();
  // Uses that nest double an expansion at every level: the tokens of one
  // are bounded as memory is, far above what a design writes.
  if (cur.macro && !trialMode && ++expansionTokens > MAX_EXPANSION_TOKENS && theMessageManager)
    theMessageManager->reportOutOfMemory();
  return code;
}

int VLexer::scan() {
  for (;;) {
    char* p = cur.cursor;
    unsigned char c = uc(*p);
    if (c == '\'') substituteBasedMacro(p);
    cur.tokenStart = p;
    if (tableMode && ct.table[c]) {
      cur.cursor = p + 1;
      if (ifdefs.isSkipping() || !tokensEnabled) continue;
      return ct.table[c];
    }
    char* q = p + 1;
    int code;
    switch (ct.kind[c]) {
      case K_WHITE:
        for (;;) {
          if (c == '\n') newLine(p);
          c = uc(*++p);
          if (!(ct.cls[c] & CC_WHITE)) break;
        }
        cur.cursor = p;
        continue;

      case K_EOF: return TOKEN_EOF;

      case K_SLASH:
        if (*q == '/') {
          ++q;
          while (!(cls(*q) & CC_LINESTOP)) ++q;
          cur.cursor = q;
          comment(p + 2, q);
          continue;
        }
        if (*q == '*') {
          for (++q;; ++q) {
            const unsigned char d = uc(*q);
            if (!(ct.cls[d] & CC_COMMENTSTOP)) continue;
            if (d == '*') {
              if (q[1] == '/') break;
            } else if (d == '\n') {
              newLine(q);
            } else {
              break;
            }
          }
          if (*q != '*') {
            // A character that may not stand in a comment: the comment so
            // far is one error token.
            cur.cursor = q;
            code = TOKEN_LEXICAL_ERROR;
            break;
          }
          cur.cursor = q + 2;
          comment(p + 2, q);
          continue;
        }
        code = OP_SLASH;
        break;

      case K_IDENT:
        if (c == 'e' && q[0] == 'd' && q[1] == 'g' && q[2] == 'e' && q[3] == '[') rewriteEdge(p);
        while (cls(*q) & CC_IDCHAR) ++q;
        code = TOKEN_IDENTIFIER;
        break;

      case K_DOLLAR:
        if (startsWith(q, "dumpvars")) rewriteDumpvars(p);
        while (cls(*q) & CC_IDCHAR) ++q;
        code = TOKEN_SYSTEM_IDENTIFIER;
        break;

      case K_DIGIT:
        while (cls(*q) & CC_NUMCHAR) ++q;
        code = TOKEN_UNSIGNED_NUMBER;
        if (*q == '.') {
          ++q;
          while (cls(*q) & CC_NUMCHAR) ++q;
          code = TOKEN_UNSIGNED_FLOATING;
        }
        if (*q == 'e' || *q == 'E') {
          ++q;
          if (*q == '+' || *q == '-') ++q;
          while (cls(*q) & CC_NUMCHAR) ++q;
          code = TOKEN_UNSIGNED_FLOATING;
        }
        break;

      case K_APOSTROPHE: {
        const uint16_t digits = ct.baseMask[uc(*q)];
        if (!digits) {
          code = TOKEN_LEXICAL_ERROR;
          break;
        }
        ++q;
        while (cls(*q) & CC_WHITE) {
          if (*q == '\n') newLine(q);
          ++q;
        }
        if (!(cls(*q) & digits)) {
          code = TOKEN_LEXICAL_ERROR;
          break;
        }
        do ++q;
        while (cls(*q) & digits);
        code = TOKEN_BASED_NUMBER;
        break;
      }

      case K_QUOTE:
        for (;;) {
          const char d = *q;
          if (d == '"') {
            ++q;
            code = TOKEN_STRING;
            break;
          }
          if (cls(d) & CC_LINESTOP) {
            code = TOKEN_LEXICAL_ERROR;
            break;
          }
          if (d == '\\') {
            const char e = q[1];
            if (e == '"' || e == '\\' || e == 'b' || e == 'n' || e == 't') {
              q += 2;
              continue;
            }
            ++q;
            code = TOKEN_LEXICAL_ERROR;
            break;
          }
          ++q;
        }
        break;

      case K_BACKSLASH:
        if (!(cls(*q) & CC_PRINT)) {
          code = TOKEN_LEXICAL_ERROR;
          break;
        }
        while (cls(*q) & CC_PRINT) ++q;
        code = TOKEN_IDENTIFIER;
        break;

      case K_BACKQUOTE: {
        char* name = q;
        if (cls(*q) & CC_IDSTART) {
          do ++q;
          while (cls(*q) & CC_IDCHAR);
        } else if (*q == '\\' && (cls(q[1]) & CC_PRINT)) {
          name = ++q;
          while (cls(*q) & CC_PRINT) ++q;
        } else {
          code = TOKEN_LEXICAL_ERROR;
          break;
        }
        cur.cursor = q;
        // A trial read stops here: directives take effect once, when the
        // text is read for real.
        if (trialMode) return TOKEN_LEXICAL_ERROR;
        directive(name, static_cast<int>(q - name));
        continue;
      }

      case K_SINGLE: code = ct.single[c]; break;

      case K_AMP:
        if (*q == '&') {
          ++q;
          if (*q == '&') {
            ++q;
            code = OP_ANDANDAND;
          } else {
            code = OP_ANDAND;
          }
        } else {
          code = OP_AND;
        }
        break;

      case K_BAR:
        if (*q == '|') {
          ++q;
          code = OP_OROR;
        } else {
          code = OP_OR;
        }
        break;

      case K_CARET:
        if (*q == '~') {
          ++q;
          code = OP_XNOR2;
        } else {
          code = OP_XOR;
        }
        break;

      case K_TILDE:
        if (*q == '^') {
          ++q;
          code = OP_XNOR1;
        } else if (*q == '&') {
          ++q;
          code = OP_NAND;
        } else if (*q == '|') {
          ++q;
          code = OP_NOR;
        } else {
          code = OP_NOT;
        }
        break;

      case K_EQUAL:
        if (*q == '=') {
          ++q;
          if (*q == '=') {
            ++q;
            code = OP_CASEEQ;
          } else {
            code = OP_EQ;
          }
        } else if (*q == '>') {
          ++q;
          code = OP_PATH;
        } else {
          code = OP_ASSIGN;
        }
        break;

      case K_BANG:
        if (*q == '=') {
          ++q;
          if (*q == '=') {
            ++q;
            code = OP_CASENE;
          } else {
            code = OP_NE;
          }
        } else {
          code = OP_LOGNOT;
        }
        break;

      case K_LESS:
        if (*q == '=') {
          ++q;
          code = OP_LE;
        } else if (*q == '<') {
          ++q;
          code = OP_SHL;
        } else {
          code = OP_LT;
        }
        break;

      case K_GREATER:
        if (*q == '=') {
          ++q;
          code = OP_GE;
        } else if (*q == '>') {
          ++q;
          code = OP_SHR;
        } else {
          code = OP_GT;
        }
        break;

      case K_PLUS:
      case K_MINUS: {
        const bool plus = c == '+';
        // The ">" closing "+=>", "-=>", "+*>" and "-*>" may be left out.
        if (*q == '=' || *q == '*') {
          const bool full = *q == '*';
          ++q;
          if (*q == '>') ++q;
          code = plus ? (full ? OP_PLUSFULL : OP_PLUSPATH) : (full ? OP_MINUSFULL : OP_MINUSPATH);
        } else if (*q == ':') {
          ++q;
          code = plus ? OP_PLUSCOLON : OP_MINUSCOLON;
        } else if (!plus && *q == '>') {
          ++q;
          code = OP_ARROW;
        } else {
          code = plus ? OP_PLUS : OP_MINUS;
        }
        break;
      }

      case K_STAR:
        if (*q == '>') {
          ++q;
          code = OP_FULL;
        } else {
          code = OP_STAR;
        }
        break;

      default: code = TOKEN_LEXICAL_ERROR; break;
    }
    cur.cursor = q;
    if (ifdefs.isSkipping() || !tokensEnabled) continue;
    return code;
  }
}

void VLexer::comment(const char* text, const char* end) {
  if (trialMode || ifdefs.isSkipping()) return;
  if (pragmas) handleComment(*this, text, end);
  lastCommentPosition = text - 2;
  lastCommentLimit = cur.bufferEnd;
  commentState = 0;
}

// ---------------------------------------------------------------------------
// Buffer rewrites

// 'h`W with W a short text: the macro's digits take the place of its use,
// so the based number is one token.
void VLexer::substituteBasedMacro(char* p) {
  if (!ct.baseMask[uc(p[1])] || !macros) return;
  char* stretch = p + 2;
  char* q = stretch;
  bool lineEnd = false;
  while (cls(*q) & CC_WHITE) {
    if (*q == '\n') lineEnd = true;
    ++q;
  }
  if (*q != '`') return;
  char* name = q + 1;
  char* end = name;
  while (cls(*end) & CC_MACRONAME) ++end;
  if (end == name) return;
  MacroDef* m = macros->find(name, static_cast<int>(end - name));
  if (!m) return;
  m->setUsed(1);
  // Line ends between the base and the use stay, or the lines would shift.
  if (lineEnd) stretch = q;
  const int length = m->getValueLength();
  if (length > end - stretch) return;
  memcpy(stretch, m->getText(), static_cast<size_t>(length));
  memset(stretch + length, ' ', static_cast<size_t>(end - stretch - length));
}

// "edge[" without a blank reads as posedge: the list up to its "]" is blanked
// and "posedge" written over its start. Without a "]" on the line, or with a
// list too short to hold the word, the text stays as it is.
void VLexer::rewriteEdge(char* p) {
  char* q = p + 5;
  while (q < cur.bufferEnd && *q != ']' && *q != '\n') ++q;
  if (q >= cur.bufferEnd || *q != ']') return;
  const size_t length = static_cast<size_t>(q - p) + 1;
  if (length < 7) return;
  memset(p, ' ', length);
  memcpy(p, "posedge", 7);
}

// Selects in the arguments of $dumpvars are ignored: brackets and what they
// hold become blanks up to the ";". Line ends stay, so lines do not shift.
void VLexer::rewriteDumpvars(char* p) {
  int depth = 0;
  for (char* q = p + 9; q < cur.bufferEnd && *q != ';'; ++q) {
    if (*q == '[') {
      ++depth;
      *q = ' ';
    } else if (*q == ']') {
      if (depth) --depth;
      *q = ' ';
    } else if (depth && *q != '\n') {
      *q = ' ';
    }
  }
}

// ---------------------------------------------------------------------------
// Directives

void VLexer::directive(char* name, int length) {
  const VDirectiveAction action = findDirective(name, length);
  switch (action) {
    case DIRECTIVE_ELSE: ifdefResult(ifdefs.doElse(), "`else"); return;
    case DIRECTIVE_ENDIF: ifdefResult(ifdefs.doEndif(), "`endif"); return;
    case DIRECTIVE_IFDEF: ifdefDirective(); return;
    default: break;
  }
  // A protected region is skipped whole where it starts, so an inactive
  // branch ignores its end as it ignores its start.
  if (ifdefs.isSkipping()) return;
  switch (action) {
    case DIRECTIVE_ENDPROTECTED: ifdefResult(ifdefs.endProtected(), "`endprotected"); return;
    case DIRECTIVE_PROTECTED: protectedRegion(); return;
    case DIRECTIVE_DEFINE: defineMacro(); return;
    case DIRECTIVE_UNDEF: undefineMacro(); return;
    case DIRECTIVE_FILE: fileDirective(); return;
    case DIRECTIVE_INCLUDE: includeFile(); return;
    case DIRECTIVE_CELLDEFINE:
      inCelldefine = 1;
      skipToEndOfLine();
      return;
    case DIRECTIVE_ENDCELLDEFINE:
      inCelldefine = 0;
      skipToEndOfLine();
      return;
    case DIRECTIVE_UNSUPPORTED:
      scratch.assign(name, static_cast<size_t>(length));
      reportPreprocessorMessage(WARN_UNSPRTD_DRCTV, scratch.c_str(), cur.fileName, cur.line);
      skipToEndOfLine();
      return;
    case DIRECTIVE_RESETALL:
      timescaleUnit = -1;
      timescalePrecision = 0;
      skipToEndOfLine();
      return;
    case DIRECTIVE_TIMESCALE: timescale(); return;
    default: break;
  }
  MacroDef* m = macros ? macros->find(name, length) : nullptr;
  if (!m) {
    scratch.assign(name, static_cast<size_t>(length));
    reportMessage(ERR_UNDFND_MACRO, scratch.c_str(), cur.fileName, cur.line);
    skipToEndOfLine();
    return;
  }
  m->setUsed(1);
  expandMacro(m, name, length);
}

void VLexer::expandMacro(MacroDef* m, char* name, int length) {
  char* use = cur.tokenStart;
  char* after = name + length;
  const int textLength = m->getTextLength();
  const int valueLength = m->getValueLength();
  // `W'h1F with W a size: the size takes the place of the use and the
  // number is scanned from there. A text holding a macro use of its own is
  // expanded instead, so a macro naming itself cannot rewrite forever.
  if (*after == '\'' && valueLength <= after - use && !memchr(m->getText(), '`', static_cast<size_t>(valueLength))) {
    memcpy(use, m->getText(), static_cast<size_t>(valueLength));
    memset(use + valueLength, ' ', static_cast<size_t>(after - use - valueLength));
    cur.cursor = use;
    return;
  }
  bool recursive = cur.macro == m || contexts.size() >= MAX_CONTEXT_DEPTH;
  for (const VLexerState& s : contexts) recursive = recursive || s.macro == m;
  if (recursive) {
    scratch.assign(m->getName(), static_cast<size_t>(m->getNameLength()));
    reportMessage(FTLERR_RCRSV_INCLUDE, scratch.c_str(), cur.fileName, cur.line);
    skipToEndOfLine();
    return;
  }
  const char* expansion = expansionName(m);
  if (!cur.macro && !trialMode) expansionTokens = 0;
  pushContext();
  // The rewrites of the scanner write into the text they read, so each
  // expansion reads a copy of its own: the macro's text never changes.
  std::string* copy = expansionBuffer();
  copy->assign(m->getText(), static_cast<size_t>(textLength) + 4);
  cur.ownedText = copy;
  cur.fileName = expansion;
  cur.path = nullptr;
  cur.macro = m;
  cur.longLineReported = nullptr;
  cur.bufferStart = cur.cursor = cur.tokenStart = cur.lineStart = &(*copy)[0];
  cur.bufferEnd = cur.bufferStart + textLength + 1;
  cur.fileSize = textLength + 1;
  cur.endChar = END_CHAR;
  if (theMessageManager) theMessageManager->startFile(cur.fileName);
}

const char* VLexer::expansionName(MacroDef* m) {
  if (m->expansionParent == cur.fileName) return m->expansionName;
  scratch.assign(1, '*');
  scratch.append(m->getName(), static_cast<size_t>(m->getNameLength()));
  scratch += '*';
  scratch += cur.fileName;
  m->expansionParent = cur.fileName;
  m->expansionName = internFileName(scratch);
  return m->expansionName;
}

void VLexer::ifdefResult(int number, const char* directiveText) {
  // The nesting limit names no directive.
  if (number) reportMessage(number, number == FTLERR_IFDEF_LEVEL ? nullptr : directiveText, cur.fileName, cur.line);
}

void VLexer::directiveMessage(int number, const char* detail) {
  reportMessage(number, detail, cur.fileName, cur.line);
}

void VLexer::ifdefDirective() {
  reportPreprocessorMessage(WARN_IFDEF_NOT_SUPPORTED, nullptr, cur.fileName, cur.line);
  skipBlanks();
  if (atLineEnd()) directiveMessage(ERR_DRCTV_RQRS_PRM, "`ifdef");
  // An ifdef without its name still opens a level (never taken), so its
  // else and endif stay paired.
  const std::string_view word = readWord();
  MacroDef* m = macros ? macros->find(word.data(), static_cast<int>(word.size())) : nullptr;
  const int wasProtected = ifdefs.isProtected();
  ifdefResult(ifdefs.push(m != nullptr), "`ifdef");
  if (m && !wasProtected) m->setUsed(1);
}

void VLexer::protectedRegion() {
  reportPreprocessorMessage(WARN_PROTECTED_REGION, nullptr, cur.fileName, cur.line);
  // Before the skip, so a misplaced protected directive is reported at its
  // own line.
  ifdefResult(ifdefs.startProtected(), "`protected");
  char* p = cur.cursor;
  while (p < cur.bufferEnd) {
    if (*p == '`' && startsWith(p + 1, "endprotected") && !(cls(p[13]) & CC_IDCHAR)) break;
    if (*p == '\n') {
      if (cur.line < INT_MAX) ++cur.line;
      cur.lineStart = p + 1;
    }
    ++p;
  }
  cur.cursor = p;
}

void VLexer::defineMacro() {
  std::string_view name;
  const bool valid = readDirectiveName("`define", name);
  reportPreprocessorMessage(WARN_DEFINE, nullptr, cur.fileName, cur.line);
  if (!valid || !macros) return;
  if (!name.empty() && name[0] == '\\') name.remove_prefix(1);
  MacroDef* old = macros->find(name.data(), static_cast<int>(name.size()));
  const std::string_view text = readMacroText();
  if (old) {
    if (static_cast<size_t>(old->getTextLength()) == text.size() &&
        memcmp(old->getText(), text.data(), text.size()) == 0)
      return;
    scratch.assign(name.data(), name.size());
    reportMessageWithNote(WARN_RDFN_MACRO, scratch.c_str(), cur.fileName, cur.line,
                          "Previous definition at: ", old->fileName(), old->getLine());
    macros->remove(old);
  }
  macros->add(macros->create(name.data(), static_cast<int>(name.size()), text.data(), static_cast<int>(text.size()),
                             cur.fileName, cur.line));
}

void VLexer::undefineMacro() {
  std::string_view name;
  if (!readDirectiveName("`undef", name) || !macros) return;
  if (!name.empty() && name[0] == '\\') name.remove_prefix(1);
  if (MacroDef* m = macros->find(name.data(), static_cast<int>(name.size()))) {
    macros->remove(m);
    return;
  }
  scratch.assign(name.data(), name.size());
  reportMessage(ERR_UNDFND_MACRO, scratch.c_str(), cur.fileName, cur.line);
}

void VLexer::fileDirective() {
  skipBlanks();
  if (atLineEnd()) {
    directiveMessage(ERR_DRCTV_RQRS_PRM, "`file");
    skipToEndOfLine();
    return;
  }
  setFile(std::string(readWord()).c_str());
  skipBlanks();
  int64_t n = 0;
  while (*cur.cursor >= '0' && *cur.cursor <= '9') {
    if (n <= INT_MAX) n = n * 10 + (*cur.cursor - '0');
    ++cur.cursor;
  }
  if (n > INT_MAX) n = INT_MAX;
  // The marker stands on the line before the item it names, so the next
  // line is line n (setLine keeps a marker of line 0 at line 0).
  setLine(static_cast<int>(n) - 1);
  skipToEndOfLine();
}

void VLexer::includeFile() {
  skipBlanks();
  if (atLineEnd()) {
    directiveMessage(ERR_DRCTV_RQRS_PRM, "`include");
    skipToEndOfLine();
    return;
  }
  const std::string_view word = readWord();
  skipToEndOfLine();
  if (word[0] != '"') {
    scratch.assign(word.data(), word.size());
    directiveMessage(ERR_QUOTED_STRNG_EXPCTD, scratch.c_str());
  }
  std::string_view nameView = word.substr(1);
  const size_t close = nameView.find('"');
  if (close == std::string_view::npos) {
    scratch.assign(nameView.data(), nameView.size());
    directiveMessage(ERR_QUOTED_STRNG_EXPCTD, scratch.c_str());
  } else {
    nameView = nameView.substr(0, close);
  }
  const std::string name(nameView);
  std::string path;
  VIncludeCandidate found = includeCandidate(name);
  if (found == CANDIDATE_NONE && theOptions) {
    for (const std::string& dir : theOptions->incdirValues) {
      std::string candidate = dir + "/" + name;
      found = includeCandidate(candidate);
      if (found != CANDIDATE_NONE) {
        path = candidate;
        break;
      }
    }
  } else {
    path = name;
  }
  const bool missingOk = theOptions && theOptions->isPlusOptionGiven("missing_file_ok");
  const int missing = missingOk ? ERR_CANNOT_OPEN_FILE : FTLERR_CANNOT_OPEN_FILE;
  switch (found) {
    case CANDIDATE_NONE: directiveMessage(missing, name.c_str()); return;
    case CANDIDATE_DIRECTORY: directiveMessage(ERR_FILE_IS_DIRECTORY, path.c_str()); return;
    case CANDIDATE_NOT_REGULAR: directiveMessage(missing, path.c_str()); return;
    case CANDIDATE_FILE: break;
  }
  const char* interned = internFileName(path);
  bool recursive = cur.path == interned || contexts.size() >= MAX_CONTEXT_DEPTH;
  for (const VLexerState& s : contexts) recursive = recursive || s.path == interned;
  if (recursive) {
    directiveMessage(FTLERR_RCRSV_INCLUDE, interned);
    return;
  }
  pushContext();
  cur.fileName = interned;
  if (!theOptions || !theOptions->quiet) {
    if (theApp) theApp->printInfo("Processing include file", interned, 1);
  }
  openSourceBuffer();
}

namespace {
bool stopsLine(char c) { return c == '\n' || c == '\r' || c == 0 || c == SOURCE_END_CHAR; }
}  // namespace

// "1", "10" or "100", optional blanks, an optional scale letter and "s".
bool VLexer::readTimeValue(int& power) {
  char* start = cur.cursor;
  char* p = start;
  // Reports the text read so far, with the character that broke the form
  // unless it is a blank or ends the line.
  auto fail = [&](char* stop) {
    if (!stopsLine(*stop) && *stop != ' ' && *stop != '\t') ++stop;
    scratch.assign(start, static_cast<size_t>(stop - start));
    directiveMessage(ERR_TIMESCALE, scratch.empty() ? nullptr : scratch.c_str());
    cur.cursor = stop;
    return false;
  };
  if (*p != '1') return fail(p);
  ++p;
  int zeros = 0;
  while (*p == '0') {
    if (++zeros == 3) return fail(p);
    ++p;
  }
  p = skipSpaceTab(p);
  int scale = 0;
  switch (*p) {
    case 'm': scale = 3; break;
    case 'u': scale = 6; break;
    case 'n': scale = 9; break;
    case 'p': scale = 12; break;
    case 'f': scale = 15; break;
    default: break;
  }
  if (scale) ++p;
  if (*p != 's') return fail(p);
  cur.cursor = p + 1;
  power = scale - zeros;
  return true;
}

void VLexer::timescale() {
  skipBlanks();
  int unit = 0;
  if (!readTimeValue(unit)) {
    skipToEndOfLine();
    return;
  }
  skipBlanks();
  if (*cur.cursor != '/') {
    char* p = cur.cursor;
    int n = 0;
    while (n < 2 && p[n] && p[n] != '\n' && p[n] != '\r' && p[n] != END_CHAR) ++n;
    scratch.assign(p, static_cast<size_t>(n));
    directiveMessage(ERR_TIMESCALE, n ? scratch.c_str() : nullptr);
    skipToEndOfLine();
    return;
  }
  ++cur.cursor;
  skipBlanks();
  int precision = 0;
  if (!readTimeValue(precision)) {
    skipToEndOfLine();
    return;
  }
  if (precision < unit) {
    reportPreprocessorMessage(WARN_BAD_TIME_SCALE, nullptr, cur.fileName, cur.line);
    precision = unit;
  }
  skipToEndOfLine();
  timescaleUnit = unit;
  timescalePrecision = precision;
  if (precision > finestPrecision) finestPrecision = precision;
}

// ---------------------------------------------------------------------------
// Directive arguments

bool VLexer::atLineEnd() const {
  const char c = *cur.cursor;
  return c == '\n' || c == '\r' || c == END_CHAR;
}

void VLexer::skipBlanks() {
  while (*cur.cursor == ' ' || *cur.cursor == '\t' || *cur.cursor == 0) ++cur.cursor;
}

char* VLexer::skipSpaceTab(char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

std::string_view VLexer::readWord() {
  char* start = cur.cursor;
  char* p = start;
  while (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != 0 && *p != END_CHAR) ++p;
  cur.cursor = p;
  return std::string_view(start, static_cast<size_t>(p - start));
}

std::string_view VLexer::readMacroText() {
  cur.cursor = skipSpaceTab(cur.cursor);
  char* start = cur.cursor;
  char* p = start;
  while (*p != '\n' && *p != '\r' && *p != 0 && *p != END_CHAR) ++p;
  cur.cursor = p;
  return std::string_view(start, static_cast<size_t>(p - start));
}

bool VLexer::readDirectiveName(const char* directiveText, std::string_view& name) {
  skipBlanks();
  if (atLineEnd()) {
    directiveMessage(ERR_DRCTV_RQRS_PRM, directiveText);
    skipToEndOfLine();
    return false;
  }
  const std::string_view word = readWord();
  bool valid = !word.empty();
  if (valid && word[0] != '\\') {
    for (size_t i = 0; i < word.size() && valid; ++i) {
      const char c = word[i];
      valid = (cls(c) & CC_IDSTART) || (i > 0 && ((c >= '0' && c <= '9') || c == '$'));
    }
  }
  if (!valid) {
    scratch.assign(word.data(), word.size());
    directiveMessage(ERR_ILLEGAL_MACRO_NAME, scratch.c_str());
    skipToEndOfLine();
    return false;
  }
  name = word;
  return true;
}

void VLexer::skipToEndOfLine() {
  char* p = cur.cursor;
  while (*p != '\n' && *p != '\r' && *p != 0 && *p != END_CHAR) ++p;
  cur.cursor = p;
}

// ---------------------------------------------------------------------------
// Source buffers and contexts

long long fileLength(const char* path) {
  const VFileStatus st = fileStatus(path);
  if (!st.exists || st.size < 0) {
    fputs("filelength: stat returned error\n", stdout);
    flushStandardOutput();
    return 0;
  }
  return st.size;
}

namespace {

enum VEscapeContext { CODE, STRING, LINE_COMMENT, BLOCK_COMMENT, ESCAPED_NAME, ESCAPE_CONTEXTS };

// For each context of normalizeStringEscapes, the characters it acts on;
// every other character is passed over without a look at the next one.
struct VEscapeStops {
  bool stop[ESCAPE_CONTEXTS][256];
  VEscapeStops() {
    for (int u = 0; u < 256; ++u) {
      const char c = static_cast<char>(u);
      const bool lineStop = (cls(c) & CC_LINESTOP) != 0;
      stop[CODE][u] = c == '"' || c == '/' || c == '\\';
      stop[STRING][u] = c == '"' || lineStop || c == '\\';
      stop[LINE_COMMENT][u] = lineStop;
      stop[BLOCK_COMMENT][u] = c == '*' || u == 26 || u == 255;
      stop[ESCAPED_NAME][u] = !(c >= '!' && c <= '~');
    }
    for (auto& context : stop) context[127] = true;  // a space in every context
  }
};

#if defined(__SSE2__)
// Whether none of the 16 characters at p is a stop of the context: the
// table walk costs a few instructions a character, and most of a file has
// nothing to do here.
inline bool noStopIn16(const char* p, int context) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto eq = [v](int c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c))); };
  // low <= c <= low + span, unsigned.
  const auto within = [v](int low, int span) {
    const __m128i x = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>(low)));
    return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(static_cast<char>(span))), x);
  };
  const auto lineStops = [&]() { return _mm_or_si128(_mm_or_si128(within(10, 3), eq(26)), _mm_or_si128(eq(127), eq(255))); };
  __m128i m;
  switch (context) {
    case CODE:
      m = _mm_or_si128(_mm_or_si128(eq('"'), eq('/')), _mm_or_si128(eq('\\'), eq(127)));
      break;
    case STRING:
      m = _mm_or_si128(_mm_or_si128(eq('"'), eq('\\')), lineStops());
      break;
    case LINE_COMMENT:
      m = lineStops();
      break;
    case BLOCK_COMMENT:
      m = _mm_or_si128(_mm_or_si128(eq('*'), eq(26)), _mm_or_si128(eq(255), eq(127)));
      break;
    default:
      return false;
  }
  return _mm_movemask_epi8(m) == 0;
}
#endif

}  // namespace

void normalizeStringEscapes(char* buffer, char* end) {
  if (end - buffer < 2) {
    return;
  }
  static const VEscapeStops stops;
  // Only the quotes of strings count: a quote in a comment or an escaped
  // name opens nothing, and a string ends at its line end as the scanner's
  // string does.
  int context = CODE;
  char* const last = end - 1;
  for (char* p = buffer; p < last; ++p) {
    const bool* stop = stops.stop[context];
#if defined(__SSE2__)
    while (last - p >= 16 && noStopIn16(p, context)) p += 16;
#endif
    // Four characters a bound check: most of a file is passed over here.
    while (last - p >= 4 && !(stop[uc(p[0])] | stop[uc(p[1])] | stop[uc(p[2])] | stop[uc(p[3])])) p += 4;
    if (p == last) return;
    while (!stop[uc(*p)])
      if (++p == last) return;
    const char c = *p;
    if (c == 127) {
      *p = ' ';
      if (context == ESCAPED_NAME) context = CODE;
      continue;
    }
    switch (context) {
      case CODE:
        if (c == '"')
          context = STRING;
        else if (c == '/' && p[1] == '/')
          context = LINE_COMMENT, ++p;
        else if (c == '/' && p[1] == '*')
          context = BLOCK_COMMENT, ++p;
        else if (c == '\\')
          context = ESCAPED_NAME;
        break;
      case STRING:
        if (c == '"' || (cls(c) & CC_LINESTOP)) {
          context = CODE;
        } else if (c == '\\') {
          *p = ' ';
          if (p[1] == '"' || p[1] == '\\') p[1] = '\'';
        }
        break;
      case LINE_COMMENT:
        if (cls(c) & CC_LINESTOP) context = CODE;
        break;
      case BLOCK_COMMENT:
        // The characters that make a block comment an error end it.
        if (c == '*' && p[1] == '/')
          context = CODE, ++p;
        else if (uc(c) == 26 || uc(c) == 255)
          context = CODE;
        break;
      case ESCAPED_NAME:
        if (!(c >= '!' && c <= '~')) context = CODE;
        break;
    }
  }
}

void VLexer::readSourceFile() {
  const char* name = cur.fileName;
  std::string* text = new std::string;
  // A FIFO or a device is refused as a missing file: reading one could
  // block the run for ever. Line 0: the file has no line read yet, and the
  // counter still holds the previous text's.
  const VReadResult result = readRegularFile(name, *text, true, 10);
  if (result != READ_OK) {
    text->clear();
    if (result == READ_IS_DIRECTORY || (result == READ_CANNOT_OPEN && isDirectory(name))) {
      reportMessage(ERR_FILE_IS_DIRECTORY, name, name, 0);
    } else {
      const bool missingOk = theOptions && theOptions->isPlusOptionGiven("missing_file_ok");
      reportMessage(missingOk ? ERR_CANNOT_OPEN_FILE : FTLERR_CANNOT_OPEN_FILE, name, name, 0);
    }
  } else {
    const long long size = fileLength(name);
    if (text->empty() && size != 0) {
      printf("nb=0 filesz=%lld\n", size);
      flushStandardOutput();
      reportMessage(FTLERR_CANNOT_READ, name, name, 0);
    }
  }
  const size_t count = text->size();
  if (count) normalizeStringEscapes(&(*text)[0], &(*text)[0] + count);
  text->push_back(END_CHAR);
  text->push_back(END_CHAR);
  cur.ownedText = text;
  cur.longLineReported = nullptr;
  cur.bufferStart = &(*text)[0];
  cur.bufferEnd = cur.bufferStart + count;
  cur.fileSize = count > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
  if (theMessageManager) theMessageManager->startFile(name);
  lastCommentPosition = nullptr;
}

void VLexer::openSourceBuffer() {
  releaseText(cur);
  cur.macro = nullptr;
  cur.path = cur.fileName;
  readSourceFile();
  cur.endChar = END_CHAR;
  cur.line = 1;
  cur.cursor = cur.tokenStart = cur.lineStart = cur.bufferStart;
}

std::string* VLexer::expansionBuffer() {
  if (spareBuffers.empty()) return new std::string;
  std::string* buffer = spareBuffers.back();
  spareBuffers.pop_back();
  return buffer;
}

void VLexer::releaseText(VLexerState& s) {
  if (!s.ownedText) return;
  if (lastCommentPosition && lastCommentPosition >= s.bufferStart && lastCommentPosition <= s.bufferEnd)
    lastCommentPosition = nullptr;
  // Expansion copies are kept for the next expansion, so expanding costs no
  // allocation once the deepest nesting has been seen.
  if (s.macro && spareBuffers.size() < MAX_CONTEXT_DEPTH)
    spareBuffers.push_back(s.ownedText);
  else
    delete s.ownedText;
  s.ownedText = nullptr;
  s.bufferStart = s.bufferEnd = s.cursor = s.tokenStart = s.lineStart = emptyText;
}

void VLexer::releaseSourceBuffer() {
  releaseText(cur);
  cur.bufferStart = cur.bufferEnd = cur.cursor = cur.tokenStart = cur.lineStart = emptyText;
  cur.macro = nullptr;
  cur.fileSize = 0;
}

void VLexer::pushContext() {
  contexts.push_back(cur);
  // The suspended state owns the buffer now.
  cur.ownedText = nullptr;
}

int VLexer::endOfInput() {
  if (trialMode) return TOKEN_EOF;
  for (;;) {
    int token;
    if (!contexts.empty()) {
      releaseSourceBuffer();
      cur = contexts.back();
      contexts.pop_back();
      const char* restored = cur.fileName;
      token = lex();
      if (theMessageManager) theMessageManager->startFile(restored);
    } else {
      if (!sourceList || !sourceList->openNextSource(*this)) return TOKEN_EOF;
      token = lex();
    }
    if (token != TOKEN_EOF) return token;
  }
}

void VLexer::abandonInput() {
  releaseText(cur);
  for (VLexerState& s : contexts) releaseText(s);
  contexts.clear();
  cur.bufferStart = cur.bufferEnd = cur.cursor = cur.tokenStart = cur.lineStart = emptyText;
  cur.macro = nullptr;
  cur.path = nullptr;
  cur.fileSize = 0;
}

// ---------------------------------------------------------------------------
// Position, translate flags, identifier lookup, messages

const char* VLexer::internFileName(std::string_view name) {
  auto it = nameIndex.find(name);
  if (it != nameIndex.end()) return it->second;
  const char* copy = names.copy(name.data(), name.size());
  nameIndex.emplace(std::string_view(copy, name.size()), copy);
  return copy;
}

void VLexer::setFile(const char* name) { cur.fileName = internFileName(name ? name : ""); }

void VLexer::setCheckerTranslate(int on) {
  on = on ? 1 : 0;
  if (checkerTranslateOn == on) {
    reportPreprocessorMessage(on ? WARN_NESTED_TESSARY_ON : WARN_NESTED_TESSARY_OFF, nullptr, cur.fileName, cur.line);
    return;
  }
  checkerTranslateOn = on;
  tokensEnabled = checkerTranslateOn && synthesisTranslateOn;
}

void VLexer::setSynthesisTranslate(int on) {
  if (!theOptions || !theOptions->synopsysTranslate) return;
  on = on ? 1 : 0;
  if (synthesisTranslateOn == on) {
    reportPreprocessorMessage(on ? WARN_NESTED_SYNOPSYS_ON : WARN_NESTED_SYNOPSYS_OFF, nullptr, cur.fileName,
                              cur.line);
    return;
  }
  synthesisTranslateOn = on;
  tokensEnabled = checkerTranslateOn && synthesisTranslateOn;
}

VLexerMark VLexer::mark() const {
  return VLexerMark{cur.cursor,      cur.tokenStart,    cur.lineStart,       cur.line,    cur.bufferStart,
                    contexts.size(), ifdefs.getCount(), lastCommentPosition, lastCommentLimit, commentState};
}

void VLexer::restore(const VLexerMark& m) {
  // A trial read enters no other text and opens no conditional level, so
  // the mark still points into the current buffer.
  assert(m.contextDepth == contexts.size() && m.bufferStart == cur.bufferStart && m.ifdefDepth == ifdefs.getCount());
  cur.cursor = m.cursor;
  cur.tokenStart = m.tokenStart;
  cur.lineStart = m.lineStart;
  cur.line = m.line;
  lastCommentPosition = m.lastCommentPosition;
  lastCommentLimit = m.lastCommentLimit;
  commentState = m.commentState;
}

const char* VLexer::textEndOf(const char* position) const {
  if (!position) return nullptr;
  if (position >= cur.bufferStart && position <= cur.bufferEnd) return cur.bufferEnd;
  for (size_t i = contexts.size(); i-- > 0;)
    if (position >= contexts[i].bufferStart && position <= contexts[i].bufferEnd) return contexts[i].bufferEnd;
  return nullptr;
}

int VLexer::lookupIdentifier(int scannerCode, int& value) {
  const int length = tokenLength();
  int entry = identifiers->find(cur.tokenStart, length);
  if (entry < 0) {
    if (trialMode) {
      value = 0;
      return scannerCode;
    }
    entry = identifiers->append(cur.tokenStart, length, scannerCode);
  }
  value = entry;
  return identifiers->code(entry);
}

int VLexer::reportPreprocessorMessage(int number, const char* detail, const char* file, int lineNumber) {
  if (trialMode) return 0;
  if (theApp && theApp->dataBaseMode) return 0;
  if (inCelldefine && theOptions && theOptions->suppressCellWarnings) return 0;
  return reportMessage(number, detail, file, lineNumber);
}

int reportPreprocessorMessage(int number, const char* detail, const char* file, int line) {
  if (theLexer) return theLexer->reportPreprocessorMessage(number, detail, file, line);
  if (theApp && theApp->dataBaseMode) return 0;
  return reportMessage(number, detail, file, line);
}
