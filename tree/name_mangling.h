#ifndef TESSARY_TREE_NAME_MANGLING_H
#define TESSARY_TREE_NAME_MANGLING_H

// The two rewritings of design names that the writers apply: scrambling
// (every name becomes a short escaped identifier from a running counter) and
// legalisation (an identifier that is also legal in VHDL).

// The replacement of a name, the same for the same name for the rest of the
// run; a name that starts with "$" comes back unchanged.
const char* mangleName(const char* name);

// "\" and the base-62 digits of n, least significant first, then the blank
// that ends the escaped identifier. Valid until the next call.
const char* base62Name(int n);

// The name as an identifier that VHDL accepts too. The result is "now", the
// name itself or a buffer that the next call overwrites.
const char* legalizeIdentifier(const char* name);

// The capital letter that stands for a character a legal identifier cannot
// hold.
char foldToLetter(char c);

// The text with "_Z_Z" appended when it is a reserved word of VHDL (any
// case), else null. Valid until the next call.
const char* mangleVhdlReservedWord(const char* text);

// Forgets every replacement and restarts the counter; a run never calls it.
void resetNameMangling();

#endif
