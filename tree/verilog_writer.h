#ifndef TESSARY_TREE_VERILOG_WRITER_H
#define TESSARY_TREE_VERILOG_WRITER_H

// Writing the design back as Verilog text.

#include <ostream>

#include "tree/value_type.h"

class VDesignObject;

// A name as a Verilog identifier: escaped, with its closing blank, when it
// holds a character that a simple identifier cannot.
void printEscapedName(std::ostream& os, const char* name);

// Format codes of a displayed value.
enum VValueFormat : int {
  VALUE_FORMAT_HEX = 0,
  VALUE_FORMAT_DECIMAL = 1,
  VALUE_FORMAT_OCTAL = 2,
  VALUE_FORMAT_BINARY = 3,
  VALUE_FORMAT_STRING = 4,
  VALUE_FORMAT_TIME = 5,
  VALUE_FORMAT_REAL = 6,
};

// Writes a simulation value (buffer, format, representation, width, the
// minimal form, the scope whose time unit a time value takes). The value
// display of the writer installs it; until then a value prints as nothing.
extern void (*printValueRoutine)(std::ostream& os, const void* value, int format, VValueType type, int width,
                                 int minimal, VDesignObject* scope);

#endif
