// The Verilog printer of design objects. Not part of the library yet: until
// it is, an object prints as nothing.
#include "LUMBRA/library.h"

void lb_printObject(VObject* object) { (void)object; }
