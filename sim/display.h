#ifndef TESSARY_SIM_DISPLAY_H
#define TESSARY_SIM_DISPLAY_H

// The format interpreter of the display family: string arguments are
// formats whose directives print the arguments that follow; other arguments
// print in the task's radix.

#include <ostream>

class VSystemTaskEnableStatement;

// Radix: 0 hexadecimal, 1 decimal, 2 octal, 3 binary. skipFirst passes over
// a file descriptor; newline ends the output with a newline.
void formatArguments(std::ostream& os, VSystemTaskEnableStatement* call, int radix, bool skipFirst, bool newline);

#endif
