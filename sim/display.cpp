// The format interpreter of the display family.

#include "sim/display.h"

#include <cstdint>
#include <cstring>

#include "tree/design_object.h"
#include "tree/logic_values.h"
#include "tree/object_list.h"
#include "tree/statements.h"
#include "tree/verilog_writer.h"

namespace {

// The expression is evaluated first, because the address, type and width then describe the stored
// result. With no print routine installed nothing is printed.
void printArgument(std::ostream& os, VDesignObject* e, int format, int minimal, VDesignObject* scope) {
  e->interpretGetValue();
  if (printValueRoutine) printValueRoutine(os, e->getAddress(), format, e->getType(), e->getWidth(), minimal, scope);
}

int formatOfLetter(char letter) {
  switch (letter) {
    case 'b':
    case 'B':
      return VALUE_FORMAT_BINARY;
    case 'o':
    case 'O':
      return VALUE_FORMAT_OCTAL;
    case 'd':
    case 'D':
      return VALUE_FORMAT_DECIMAL;
    case 'h':
    case 'H':
    case 'x':
    case 'X':
      return VALUE_FORMAT_HEX;
    case 's':
    case 'S':
      return VALUE_FORMAT_STRING;
    case 't':
    case 'T':
      return VALUE_FORMAT_TIME;
    default:
      // Tells formatArguments that the letter is no value format; it handles f, c and m itself.
      return -1;
  }
}

}  // namespace

uint32_t integerValueOf(VDesignObject* e) {
  e->interpretGetValue();
  const void* p = e->getAddress();
  // An expression without storage reads as 0, like a type not listed below.
  if (!p) return 0;
  switch (e->getType()) {
    case VALUE_WORD:
      return *static_cast<const uint32_t*>(p);
    case VALUE_BIT:
      return *static_cast<const unsigned char*>(p) == LOGIC_1 ? 1 : 0;
    case VALUE_PACKED: {
      const uint32_t* pair = static_cast<const uint32_t*>(p);
      // The second word marks the unknown bits, which are masked out: 1101 with mask 0100 gives
      // 1001, that is 9.
      return pair[0] & ~pair[1];
    }
    case VALUE_BYTES: {
      const unsigned char* bits = static_cast<const unsigned char*>(p);
      // At most 32 elements are read, which also keeps the shift below the width of the result.
      // Element 0 is the lowest bit: 1, 0, 1 gives 5.
      const int n = e->getWidth() < 32 ? e->getWidth() : 32;
      uint32_t v = 0;
      for (int i = 0; i < n; ++i)
        if (bits[i] == LOGIC_1) v |= 1u << i;
      return v;
    }
    case VALUE_REAL:
      return static_cast<uint32_t>(truncateRealToInteger(*static_cast<const double*>(p)));
    default:
      return 0;
  }
}

// A directive with no argument left prints nothing; a format that ends in a
// percent sign (with or without 0) or a backslash ends there.
void formatArguments(std::ostream& os, VSystemTaskEnableStatement* call, int radix, bool skipFirst, bool newline) {
  VObjectList* arguments = call->getExprs();
  VDesignObject* scope = call->getScope();
  const int count = arguments ? arguments->count : 0;
  int next = skipFirst ? 1 : 0;
  // Shares its index with the outer loop, so an argument taken by a directive is not printed
  // again. For "a=%d", x, y the directive takes x and the outer loop then prints y in the task's
  // radix. An empty argument is used up but prints nothing.
  auto take = [&]() -> VDesignObject* { return next < count ? arguments->items[next++] : nullptr; };
  while (next < count) {
    VDesignObject* a = arguments->items[next++];
    if (!a) {
      os << ' ';
      continue;
    }
    if (!a->isString()) {
      // The radix is handed on as a value format, so its numbers must agree with the VALUE_FORMAT
      // constants. Reals ignore it.
      printArgument(os, a, a->getType() == VALUE_REAL ? VALUE_FORMAT_REAL : radix, 0, scope);
      continue;
    }
    const char* text = a->getString();
    for (const char* p = text ? text : ""; *p; ++p) {
      if (*p == '\\') {
        if (!p[1]) break;
        ++p;
        // Any other escaped character stands for itself, so a doubled backslash prints one.
        os << (*p == 't' ? '\t' : *p == 'n' ? '\n' : *p);
        continue;
      }
      if (*p != '%') {
        os << *p;
        continue;
      }
      // Leaves this string only; the arguments after it are still printed.
      if (!p[1]) break;
      if (p[1] == '%') {
        os << '%';
        ++p;
        continue;
      }
      int minimal = 0;
      ++p;
      if (*p == '0') {
        minimal = 1;
        if (!p[1]) break;
        ++p;
      }
      const char letter = *p;
      const int format = formatOfLetter(letter);
      if (format >= 0) {
        if (VDesignObject* e = take()) printArgument(os, e, format, minimal, scope);
      } else if (!minimal && (letter == 'f' || letter == 'F')) {
        if (VDesignObject* e = take()) printArgument(os, e, VALUE_FORMAT_REAL, 0, scope);
      } else if (!minimal && (letter == 'c' || letter == 'C')) {
        if (VDesignObject* e = take()) os << static_cast<char>(integerValueOf(e) & 0xFF);
      } else if (!minimal && (letter == 'm' || letter == 'M')) {
        // Uses the scope of the call and takes no argument.
        if (scope) scope->printHierarchicalInstanceName(os);
      }
    }
  }
  if (newline) os << '\n';
  os.flush();
}
