#ifndef TESSARY_LINT_LINT_DRIVER_H
#define TESSARY_LINT_LINT_DRIVER_H

// The walk of the lint over the design: which units are linted, children
// before parents, each once. Under -L, -Ls and in the data-base edition a
// unit is written as Verilog instead of being linted.

class VDesignObject;

// The design-level entry; the design run calls it through lintDesignPass.
void lintDesign();

// A module or primitive, with the units of its instances first when
// withSubtree is set.
void lintModule(VDesignObject* unit, bool withSubtree);
void lintModuleBody(VDesignObject* module, bool withSubtree);
void lintPrimitive(VDesignObject* udp);
void lintSubmodules(VDesignObject* module);

#endif
