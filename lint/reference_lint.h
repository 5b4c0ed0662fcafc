#ifndef TESSARY_LINT_REFERENCE_LINT_H
#define TESSARY_LINT_REFERENCE_LINT_H

// Reference lint: what a reference to a declared object does to the
// variable's lint record, as the action word asks: set and used bits, the
// feeder graph and combinational self-loops, sensitivity and blocking style,
// modified loop indices, inferred flip-flops, drivers from several
// processes and the feeders of module ports.

#include <cstdint>

class TessBitSet;
class VDesignObject;

void lintReference(VDesignObject* reference, uint32_t action, VDesignObject* scope);

// src joins dst's in-cone and dst src's out-cone.
void newAddFeeder(VDesignObject* destination, VDesignObject* source);

// src joins dst's feeders; true when that closes a combinational loop of a
// variable through itself (408 at the reference).
bool addFeederCheckLoop(VDesignObject* source, VDesignObject* destination, VDesignObject* reference);

// The drivers of the variable's bits: 415, 113 and 627 for a second process
// driving the same bits, 552, 553 and 628 for different bits.
void checkMultipleAssign(VDesignObject* reference, VDesignObject* variable, bool allBits, const TessBitSet& bits);

// Drops the index of a sensitivity list's entries; called as the list dies,
// since a new list may take its place in memory.
void forgetSensitivityIndex();

#endif
