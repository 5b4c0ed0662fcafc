// The entry points through which a program uses the library, in calling
// order: lb_init, lb_setDesign (lb_newDesign ()), lb_readDesign,
// lb_buildTopInstances, then iteration through the access functions.
#pragma once

#include "LUMBRA/design.h"

// Starts the library. A first argument "--version" (in any case) prints the
// library's version line and ends the process with status 0.
int lb_init(int argc, const char* const* argv);

// A new design root, made current; null before lb_init.
VDesign* lb_newDesign();

// Makes the design current and returns the previous one; null before lb_init.
VDesign* lb_setDesign(VDesign* design);

// Reads the design the command line names; 1 when errors were counted.
int lb_readDesign(int argc, const char* const* argv);

// Copies every top module into a top-level instance; from then on module
// iteration from null yields the instances.
int lb_buildTopInstances();

// A deep copy of the object into the scope.
VObject* lb_copyObject(VObject* scope, VObject* object);

// Prints the object as Verilog source on standard output.
void lb_printObject(VObject* object);
