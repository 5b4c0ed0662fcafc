#ifndef TESSARY_LINT_LINT_ACTIONS_H
#define TESSARY_LINT_LINT_ACTIONS_H

// The action word: how the expression being linted is used (read or written,
// which use class it records, what it feeds). Several bits at once.

#include <cstdint>

enum : uint32_t {
#define ACTION(bit, name) ACTION_##name = bit,
#include "lint/lint_actions.def"
#undef ACTION
};

// The bits with which an action writes, and those with which it reads.
enum : uint32_t {
  ACTION_WRITES_MASK = 0x1F80011,
  ACTION_READS_MASK = 0x2078FE2,
};

inline bool actionWrites(uint32_t action) { return (action & ACTION_WRITES_MASK) != 0; }
inline bool actionReads(uint32_t action) { return (action & ACTION_READS_MASK) != 0; }

#endif
