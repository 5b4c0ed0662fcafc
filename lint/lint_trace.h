#ifndef TESSARY_LINT_LINT_TRACE_H
#define TESSARY_LINT_LINT_TRACE_H

// The lint's trace switches, all off until the design lint reads the letters
// of +debug+. Each makes its pass print what it does on standard output.

extern int debugPaths;
extern int debugSets;
extern int debugFileNames;
extern int debugLoops;
extern int debugNumbers;
extern int debugPorts;
extern int debugClocks;
extern int debugFeeders;
extern int debugInstances;
extern int debugReferences;
extern int debugObservability;

// Switches on those whose letter occurs in letters (every one for the
// letter a); null or empty switches on none. Nothing is switched off.
void setTraceSwitches(const char* letters);

#endif
