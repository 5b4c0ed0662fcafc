// The Verilog writer.
//   names: printEscapedName
//   expressions: brief form, conversions

#include "tree/verilog_writer.h"

#include <cstring>

#include "tree/expressions.h"

void printEscapedName(std::ostream& os, const char* name) {
  if (!name) return;
  static const char kSpecial[] = "`~!@#%^&*()+|=-[]{};:,/<>?'\"\\";
  if (std::strpbrk(name, kSpecial)) {
    os << '\\' << name << ' ';
    return;
  }
  os << name;
}

// ---- Expressions.

void VExpr::printBriefOn(std::ostream& os) { printOn(os); }

void VConversion::printOn(std::ostream& os) { inner->printOn(os); }
