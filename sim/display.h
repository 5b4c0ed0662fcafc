#ifndef TESSARY_SIM_DISPLAY_H
#define TESSARY_SIM_DISPLAY_H

// The format interpreter of the display family: string arguments are
// formats whose directives print the arguments that follow; other arguments
// print in the task's radix.

#include <cstdint>
#include <ostream>

class VDesignObject;
class VSystemTaskEnableStatement;

// Radix: 0 hexadecimal, 1 decimal, 2 octal, 3 binary. skipFirst passes over
// a file descriptor; newline ends the output with a newline.
void formatArguments(std::ostream& os, VSystemTaskEnableStatement* call, int radix, bool skipFirst, bool newline);

// The expression evaluated, its value as an integer (the low 32 bits,
// unknown bits read as 0): %c prints its low byte, a file descriptor is it.
uint32_t integerValueOf(VDesignObject* e);

#endif
