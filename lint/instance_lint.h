#ifndef TESSARY_LINT_INSTANCE_LINT_H
#define TESSARY_LINT_INSTANCE_LINT_H

// The structural items of a module: module and primitive instances, port by
// port, and gates. Clock and reset knowledge crosses the module boundary
// here: the port records of an instantiated module say which ports clock or
// reset its flip-flops, and the parent's connected variables learn it.
// lintInstance and lintGateInstance are declared with the other item checks
// in lint/lint_checks.h.

class TessData;
class VDesignObject;
class VObjectList;

void lintParameterOverrides(VObjectList* list, VDesignObject* module);
void lintModuleInstance(VDesignObject* instance, VDesignObject* module);
void lintPortConnections(VDesignObject* instance);
void setAndCheckClockReset(VDesignObject* expr, VDesignObject* clockExpr, bool isClock);
void lintInputConnections(VDesignObject* instance, VDesignObject* module);
void lintOutputConnections(VDesignObject* instance, VDesignObject* module);
// An identifier of width 1 that does not name an event.
bool isSimpleName(VDesignObject* expr);
void lintUdpInstance(VDesignObject* instance, VDesignObject* module);
void lintUnresolvedConnections(VDesignObject* instance, VDesignObject* module);
void checkPortExpression(VDesignObject* expr);
// 0 a driven terminal, 1 an input terminal, 2 a pull gate's terminal.
int gateTerminalClass(int gateType, int index, int count);

// The variable an identifier or a select names, or null.
// The variable record of a declared variable, attached when missing; null
// for what is no variable.
TessData* variableDataFor(VDesignObject* variable);

// Marks every variable an expression names (through selects and
// concatenations) as driven by a tristate.
void markTristateVariables(VDesignObject* expr);

#endif
