#ifndef TESSARY_TREE_OPERAND_CHAIN_H
#define TESSARY_TREE_OPERAND_CHAIN_H

// A long chain of operators nests in its first operand: a sum of 500,000
// terms on one line nests that deep. So that no walk's stack grows with such
// a chain, a walk at an operator collects the links below it, walks the
// lowest link's first operand, and then resumes each link from the lowest up
// with its first operand already walked. The work, and so every message,
// comes in the order the recursion gives.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_kind.h"

// The unary and binary operators whose walks start with their first
// operand; a long sensitivity list is a chain of event ors.
inline bool isChainOperatorKind(int k) {
  constexpr uint64_t kinds = (1ull << KIND_ARITHMETIC_OP) | (1ull << KIND_BITWISE_OP) | (1ull << KIND_LOGICAL_OP) |
                             (1ull << KIND_UNARY_ARITHMETIC_OP) | (1ull << KIND_BITWISE_NOT_OP) |
                             (1ull << KIND_LOGICAL_NOT_OP) | (1ull << KIND_REDUCTION_OP) | (1ull << KIND_RELATIONAL_OP);
  static_assert(KIND_ARITHMETIC_OP < 64 && KIND_REDUCTION_OP < 64 && KIND_RELATIONAL_OP < 64, "kinds in one word");
  return (static_cast<unsigned>(k) < 64 && ((kinds >> k) & 1)) || k == KIND_EVENT_OR;
}

inline bool isChainOperator(VDesignObject* e) { return e && isChainOperatorKind(e->kind()); }

// The first operand of a chain operator.
inline VDesignObject* chainFirstOperand(VDesignObject* e) { return static_cast<VOperator*>(e)->operand(0); }

// The passes that run after conversions are put in also go through them.
inline bool isChainOperatorOrConversion(VDesignObject* e) {
  if (!e) return false;
  const int k = e->kind();
  return isChainOperatorKind(k) || (k == KIND_CONVERSION && static_cast<VConversion*>(e)->inner);
}

inline VDesignObject* chainFirstOrInner(VDesignObject* e) {
  return e->kind() == KIND_CONVERSION ? static_cast<VConversion*>(e)->inner : chainFirstOperand(e);
}

struct VChainLink {
  VDesignObject* link;
  int64_t received;  // what the link above handed down, such as a context width
  int64_t handed;    // what this link hands to its first operand
};

// Shared by every walk: a walk nested in another's resumption pushes above
// it and pops back to where it began.
std::vector<VChainLink>& chainLinks();

using VChainStep = VDesignObject* (*)(VDesignObject*);
using VChainTest = bool (*)(VDesignObject*);

// The walk from the first link down, kept out of line so that the callers'
// common path, an operand that is no chain, stays short.
template <VChainStep firstOf, VChainTest isLink, class Down, class Bottom, class Resume>
__attribute__((noinline)) void walkChainFrom(VDesignObject* first, int64_t topValue, Down down, Bottom bottom,
                                             Resume resume) {
  std::vector<VChainLink>& links = chainLinks();
  const std::size_t base = links.size();
  links.push_back({first, topValue, 0});
  for (;;) {
    // Beginning a link may run walks that move the links: read them again.
    VDesignObject* link = links.back().link;
    const int64_t handed = down(link, links.back().received);
    links.back().handed = handed;
    VDesignObject* next = firstOf(link);
    if (!next || !isLink(next)) {
      if (next) bottom(next, handed);
      break;
    }
    links.push_back({next, handed, 0});
  }
  for (std::size_t i = links.size(); i-- > base;) {
    const VChainLink at = links[i];
    resume(at);
  }
  links.resize(base);
}

// Walks the chain below `top`: `firstOf(e)` is a link's first operand and
// `isLink(x)` tells whether x continues the chain, asked once the link above
// has begun. `down(link, received)` begins a link and answers what it hands
// to its first operand (`topValue` is what `top` hands); `bottom(x, value)`
// walks the lowest link's first operand; `resume(link)` finishes a link.
// Answers false, doing nothing, for a chain of fewer than two links, which
// the caller recurses into as before.
template <VChainStep firstOf, VChainTest isLink, class Down, class Bottom, class Resume>
inline bool walkOperandChain(VDesignObject* top, int64_t topValue, Down down, Bottom bottom, Resume resume) {
  VDesignObject* e = firstOf(top);
  if (!e || !isLink(e)) return false;
  VDesignObject* below = firstOf(e);
  if (!below || !isLink(below)) return false;
  walkChainFrom<firstOf, isLink>(e, topValue, down, bottom, resume);
  return true;
}

#endif
