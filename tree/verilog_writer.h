#ifndef TESSARY_TREE_VERILOG_WRITER_H
#define TESSARY_TREE_VERILOG_WRITER_H

// Writing the design back as Verilog text, and the display of values.

#include <ostream>

#include "tree/value_type.h"

class VDesignObject;
class VObjectList;

// A name as a Verilog identifier: escaped, with its closing blank, when it
// holds a character that a simple identifier cannot.
void printEscapedName(std::ostream& os, const char* name);

// An identifier of the design: scrambled under -Ls, legalised in the
// data-base edition, else as it is. Nothing for a null name.
void printIdentifier(const char* name, std::ostream& os);

// The elements' texts separated by ", "; a null element leaves its place
// empty. printList puts the two characters around the list.
void printCommaList(std::ostream& os, VObjectList* list);
void printList(std::ostream& os, VObjectList* list, char open, char close);

// The text of a time code of a timescale directive ("1ns", "100ps", ...).
const char* timeUnitName(int code);

// Puts the writer back in its state at the start of a run: indentation,
// location lines, primitive mode, connections per line and the counter of
// made-up instance names. A run never calls it.
void resetWriterState();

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
// minimal form without field width and leading bits, the design unit whose
// time unit a time value takes).
void printValue(std::ostream& os, const void* value, int format, VValueType type, int width, int minimal,
                VDesignObject* scope);

// The value display the simulation calls; printValue unless replaced.
extern void (*printValueRoutine)(std::ostream& os, const void* value, int format, VValueType type, int width,
                                 int minimal, VDesignObject* scope);

#endif
