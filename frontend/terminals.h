#ifndef TESSARY_FRONTEND_TERMINALS_H
#define TESSARY_FRONTEND_TERMINALS_H

// The terminal codes of the grammar with their spellings, and the codes the
// scanner returns, looked up by spelling at compile time so that no number
// is written twice.

#include <string_view>

struct VTerminal {
  int code;
  std::string_view spelling;
};

inline constexpr VTerminal terminalTable[] = {
#define TERMINAL(code, spelling) {code, spelling},
#include "frontend/terminals.def"
#undef TERMINAL
};

inline constexpr int TERMINAL_COUNT = static_cast<int>(sizeof terminalTable / sizeof terminalTable[0]);

// The code of a spelling, or -1. Used in constant expressions only.
constexpr int terminalCode(std::string_view spelling) {
  for (const VTerminal& t : terminalTable)
    if (t.spelling == spelling) return t.code;
  return -1;
}

constexpr int checkedTerminal(std::string_view spelling) {
  return terminalCode(spelling) < 0 ? throw "not a terminal spelling" : terminalCode(spelling);
}

// Scanner results that are not operators.
inline constexpr int TOKEN_LEXICAL_ERROR = -1;
inline constexpr int TOKEN_ERROR = checkedTerminal("<error>");
inline constexpr int TOKEN_IDENTIFIER = checkedTerminal("<identifier>");
inline constexpr int TOKEN_SYSTEM_IDENTIFIER = checkedTerminal("<system_identifier>");
inline constexpr int TOKEN_UNSIGNED_NUMBER = checkedTerminal("<unsigned_number>");
inline constexpr int TOKEN_UNSIGNED_FLOATING = checkedTerminal("<unsigned_floating>");
inline constexpr int TOKEN_BASED_NUMBER = checkedTerminal("<based_number>");
inline constexpr int TOKEN_STRING = checkedTerminal("<string>");
inline constexpr int TOKEN_DIRECTIVE = checkedTerminal("<directive>");
inline constexpr int TOKEN_EOF = checkedTerminal("<eof>");

// Primitive-table symbols.
inline constexpr int TOKEN_UDP0 = checkedTerminal("<udp0>");
inline constexpr int TOKEN_UDP1 = checkedTerminal("<udp1>");
inline constexpr int TOKEN_UDPX = checkedTerminal("<udpx>");
inline constexpr int TOKEN_UDPB = checkedTerminal("<udpb>");
inline constexpr int TOKEN_UDPR = checkedTerminal("<udpr>");
inline constexpr int TOKEN_UDPF = checkedTerminal("<udpf>");
inline constexpr int TOKEN_UDPP = checkedTerminal("<udpp>");
inline constexpr int TOKEN_UDPN = checkedTerminal("<udpn>");

#endif
