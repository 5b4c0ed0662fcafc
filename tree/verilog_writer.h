#ifndef TESSARY_TREE_VERILOG_WRITER_H
#define TESSARY_TREE_VERILOG_WRITER_H

// Writing the design back as Verilog text.

#include <ostream>

// A name as a Verilog identifier: escaped, with its closing blank, when it
// holds a character that a simple identifier cannot.
void printEscapedName(std::ostream& os, const char* name);

#endif
