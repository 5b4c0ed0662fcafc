// The Verilog printer: any design object written back as source text,
// read through the access functions only.
#pragma once

#include <ostream>

#include "LUMBRA/object.h"

// Prints the object: with inlineFlag 0 as a statement or declaration
// (indentation first, its terminator), with 1 inside an expression or a
// header (declared items by name). For a module the flag also chooses the
// layout: 0 the source order, 1 grouped by kind.
std::ostream& lb_print(std::ostream& out, VObject* object, int inlineFlag);

// The indentation, two blanks a level; it persists across calls.
void lb_indent(std::ostream& out);
void lb_raiseIndent();
void lb_lowerIndent();
int lb_indentLevel();

// While set, modules and instances print only their names.
void lb_setNamesOnly(int on);
int lb_namesOnly();

// "(strength1, strength0) ", nothing when both are 0.
void lb_printDriveStrength(std::ostream& out, int strength0, int strength1);

// A power of ten as a time unit ("1ns"); nothing outside 2 to -15.
void lb_printTimeUnit(std::ostream& out, int power);

// Nesting deeper than this prints as "..." instead of recursing further.
constexpr int kPrintDepthLimit = 1000;
