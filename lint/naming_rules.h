#ifndef TESSARY_LINT_NAMING_RULES_H
#define TESSARY_LINT_NAMING_RULES_H

// The name tests of the naming conventions (checkNamingRules and the other
// entries are in lint_checks.h). Character classes are ASCII: a byte above
// 127 is neither a letter nor a digit.

#include <cstddef>

class VDesignObject;

bool hasUpperCase(const char* name);
bool hasLowerCase(const char* name);
// A character that is neither a letter, a digit nor '_'.
bool hasIllegalNameChar(const char* name);
bool startsWithLetter(const char* name);
// The first '_' of the name is followed by another.
bool hasDoubleUnderscore(const char* name);
// The part after the last '_' is one or more digits.
bool endsWithDigitPart(const char* name);
// The name is the master's, or the master's followed by '_' and digits only.
bool instanceNameFollowsMaster(const char* name, const char* master);
// Names that differ from an earlier one only in case; the first sight of a
// name enters it into the run's set of case-folded names.
bool isCaseDuplicateName(const char* name);
// Empties that set (for tests that run several designs in one process).
void forgetCaseFoldedNames();

void checkInstanceName(const char* name, size_t length, VDesignObject* object);

#endif
