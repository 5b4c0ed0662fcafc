#ifndef TESSARY_LINT_LINT_DRIVER_H
#define TESSARY_LINT_LINT_DRIVER_H

// The lint over the design: which units are linted, children before
// parents, each once; the module-level checks and the dispatch of every
// module item; the design report and the hierarchy listings. Under -L, -Ls
// and in the data-base edition a unit is written as Verilog instead of being
// linted.

#include <ostream>
#include <string>

class VDesignObject;
class VObjectList;
class VRange;

// ---- The design (lint_design.cpp)

// The design-level entry; the design run calls it once per run.
void lintDesign();

// Set by lintDesign with -. or in edition 10: the module lint then writes
// each module's data-base records.
extern int databaseDumpRequested;

void reportModule(VDesignObject* unit, std::ostream& os);
void reportPrimitive(VDesignObject* unit, std::ostream& os);

void writeModuleList(std::ostream& os);
void writeInstanceTree(std::ostream& os);
// The unit's line and, for a module, the subtrees of its instances. A unit
// already on the path (a module that instantiates itself) is listed but not
// entered again. path is the unit's instance path; it is extended for the
// subtrees and given back as it came.
void writeInstanceSubtree(VDesignObject* unit, VDesignObject* instance, std::string& path, std::ostream& os,
                          int depth);
// Nothing is written, and nothing reported, when the file cannot be opened.
void writeModuleHierarchyFile(const char* path);
void writeInstanceHierarchyFile(const char* path);
// An empty marker stands for its default.
void writeHierarchyToStdout(const char* moduleBegin, const char* moduleEnd, const char* instanceBegin,
                            const char* instanceEnd);

// ---- One unit (lint_module.cpp)

// A module or primitive, with the units of its instances first when
// withSubtree is set.
void lintModule(VDesignObject* unit, bool withSubtree);
void lintModuleBody(VDesignObject* module, bool withSubtree);
void lintPrimitive(VDesignObject* udp);
void lintSubmodules(VDesignObject* module);
void lintModuleItems(VDesignObject* module, bool withSubtree);
void lintModuleItem(VDesignObject* item, VDesignObject* module, bool withSubtree);

void createInputPortData(VDesignObject* module);
void lintPortOrder(VDesignObject* module);
void checkRangeBounds(VRange* range, VDesignObject* module);
void checkDeclarationRange(VRange* range, VDesignObject* module);
void lintTimingCheck(VDesignObject* check, VDesignObject* module);
void lintSpecifyPath(VDesignObject* path, VDesignObject* module);
void lintDefparam(VDesignObject* defparam, VDesignObject* module);
void lintPortEntry(VDesignObject* port, VDesignObject* module);
// Reports number at object with the detail " Port # <position>" and, when
// text is given, " (<text>)".
int reportPortMessage(VDesignObject* object, int number, int position, const char* text);
void computeModuleTotals(VDesignObject* module, bool withSubtree);
// Whether the file's base name (no directory, nothing from the first dot
// on) is the module name.
bool sameBaseName(const char* fileName, const char* moduleName);

// Dumps of +debug+i.
void printInstanceData(VDesignObject* module);
void printPortData(VDesignObject* module);
void printObjectList(const char* label, VObjectList* list);

// ---- The data-base records of one module (module_database.cpp)

void dumpModuleDatabase(VDesignObject* module, std::ostream& os);

#endif
