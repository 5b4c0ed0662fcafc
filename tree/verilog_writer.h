#ifndef TESSARY_TREE_VERILOG_WRITER_H
#define TESSARY_TREE_VERILOG_WRITER_H

// Writing the design back as Verilog text, and the display of values.

#include <ostream>

#include "tree/value_type.h"

class VDesignObject;
class VObjectList;

// A name as a Verilog identifier: escaped, with its closing blank, when it
// holds a character that a simple identifier cannot (the dot and the dollar
// sign aside); in source text whenever it is not a plain identifier.
void printEscapedName(std::ostream& os, const char* name);

// An identifier of the design: scrambled under -Ls, legalised in the
// data-base edition, else as it is; in source text escaped, with its
// closing blank, when it is not a plain identifier (a letter or underscore,
// then letters, digits, underscores and dollar signs, and no keyword).
// Nothing for a null name.
void printIdentifier(const char* name, std::ostream& os);

// Writes an object as source text to be read again (the -L form), where
// every name that is not a plain identifier is escaped. Message details and
// the other texts write names as they are.
void printSourceText(std::ostream& os, VDesignObject* object);

// Whether a word reads as a keyword rather than a name, as the front end
// reads it (without regard to case under -u); the front end installs it.
extern bool (*keywordQuery)(const char* word);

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

// The VHDL VITAL entity of a module (the data-base edition writes it under
// +dovital in place of the specify section): its specify items as generics
// and its ports; printSpecParamVital writes one generic.
void printVitalEntity(std::ostream& os, VDesignObject* module);
void printVitalPorts(std::ostream& os, VDesignObject* module);
void printSpecParamVital(std::ostream& os, VDesignObject* item);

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
