// tessary_n: reads a design with the front-end library and walks every
// top-level module instance and primitive definition, checking each place
// where one expression is connected or assigned to another.
#pragma once

#include <set>

#include "LUMBRA/access.h"

extern const char* const kProgramName;
extern const char* const kProgramVersion;

// Warning numbers silenced by -w<N>, and the bare -w that silences all.
std::set<int32_t>& suppressedWarnings();
bool& noWarnings();

int program_main(int argc, const char* const* argv);
void readWarningOptions(std::set<int32_t>& suppressed);

// Prints one warning line: its number, the place (the object itself unless it
// stands for a declaration, else the position object), the text and the
// object as Verilog. True when a line was printed.
bool lintWarn(int number, const char* text, vpiHandle object, vpiHandle position);

bool isDeclaredItem(vpiHandle object);

void lintModuleDefn(vpiHandle module);
void lintUdpDefn(vpiHandle primitive);

// Every walker accepts null and then does nothing.
void walkModuleItem(vpiHandle item);
void walkStatement(vpiHandle statement);
void walkCaseItem(vpiHandle item);
void walkFunction(vpiHandle function);
void walkTask(vpiHandle task);
void walkGate(vpiHandle gate);
void walkSwitch(vpiHandle gate);
void walkTimingCheck(vpiHandle check);
void walkModPath(vpiHandle path);
void walkIODecl(vpiHandle declaration);
void walkNet(vpiHandle net);
void walkDeclaration(vpiHandle declaration);
void walkExpression(vpiHandle expression);

// Expressions nested deeper than this are not visited.
constexpr int kWalkDepthLimit = 1000;

// The width and type check of one connected pair: the target, the source and
// the object that gives the place of a finding.
void checkConnectionWidth(vpiHandle target, vpiHandle source, vpiHandle position);
