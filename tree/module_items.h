#ifndef TESSARY_TREE_MODULE_ITEMS_H
#define TESSARY_TREE_MODULE_ITEMS_H

// Behavioural module items: processes, continuous assignments, module and
// gate instances, timing checks, specify paths, tasks and functions.

#include <cstdint>
#include <ostream>

#include "tree/declarations.h"
#include "tree/symbol_table.h"

class VStatement;

class VProcess : public VModuleItem {
 public:
  explicit VProcess(VStatement* body) : stmt(body) {}
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  VStatement* getStmt() override { return stmt; }

  VStatement* stmt;
};

class VAlwaysBlock : public VProcess {
 public:
  explicit VAlwaysBlock(VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
};

class VInitialBlock : public VProcess {
 public:
  explicit VInitialBlock(VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
};

class VContinuousAssign : public VTriggeredItem {
 public:
  VContinuousAssign(VDesignObject* l = nullptr, VDesignObject* r = nullptr, VDelay* d = nullptr,
                    VDriveStrength* strength = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getLhs() override { return lhs; }
  void setLhs(VDesignObject* e) override { lhs = e; }
  VDesignObject* getRhs() override { return rhs; }
  void setRhs(VDesignObject* e) override { rhs = e; }
  VDelay* getDelay() override { return delay; }
  void setDelay(VDelay* d) override { delay = d; }
  VDriveStrength* getDriveStrength() override { return driveStrength; }
  void setDriveStrength(VDriveStrength* s) override { driveStrength = s; }
  VEvent* getEvalEvent() override { return &assignRun().evalEvent; }
  void eval() override;

  struct VAssignRun : VItemRun {
    VAssignRun(VDesignObject* owner, uint32_t recordBytes)
        : VItemRun(owner, recordBytes), evalTrigger(owner), evalEvent(owner), setValueEvent(owner) {}
    VEvalTrigger evalTrigger;
    VEvalEvent evalEvent;
    VSetValueEvent setValueEvent;
  };
  VAssignRun& assignRun() { return runAs<VAssignRun>(); }

  VDesignObject* lhs;
  VDesignObject* rhs;
  VDelay* delay;
  VDriveStrength* driveStrength;

 protected:
  VItemRun* newRun() override { return newItemRun<VAssignRun>(this); }
};

class VModuleInstance : public VModuleItem {
 public:
  VModuleInstance(const char* instance = nullptr, const char* module = nullptr, VObjectList* connectionList = nullptr,
                  VObjectList* parameterList = nullptr, VDriveStrength* strength = nullptr, VDelay* d = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  // The copy gets its own copy of the bound definition.
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return instanceName; }
  const char* getViewName() override { return viewName; }
  void setViewName(const char* n) override { viewName = n; }
  VObjectList* getConnections() override { return connections; }
  void setConnections(VObjectList* list) override { connections = list; }
  VObjectList* getParameters() override { return parameters; }
  void setParameters(VObjectList* list) override { parameters = list; }
  VDriveStrength* getDriveStrength() override { return driveStrength; }
  void setDriveStrength(VDriveStrength* s) override { driveStrength = s; }
  VDelay* getDelay() override { return delay; }
  void setDelay(VDelay* d) override { delay = d; }
  VDesignObject* getView() override { return view; }
  VDesignObject* getObject() override { return view; }
  int getDirection() override { return 4; }

  // Bound by the resolution pass.
  void setView(VDesignObject* unit) { view = unit; }

  const char* instanceName;
  const char* viewName;
  VObjectList* connections;
  VObjectList* parameters;
  VDriveStrength* driveStrength;
  VDelay* delay;
  VDesignObject* view = nullptr;
};

// Gate type codes; the gate keywords are in tree/gate_types.def.
enum VGateType : int {
#define GATE(code, name, keyword) GATE_##name = code,
#include "tree/gate_types.def"
#undef GATE
  GATE_UNKNOWN = 26,
};

// The keyword of a gate type, "Unknown_gate" for any other code.
const char* gateTypeName(int type);

class VGateInstance : public VTriggeredItem {
 public:
  explicit VGateInstance(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return name; }
  const char* getViewName() override { return viewName; }
  void setViewName(const char* n) override { viewName = n; }
  VObjectList* getExprs() override { return terminals; }
  void setExprs(VObjectList* list) override { terminals = list; }
  VObjectList* getParameters() override { return delayValues; }
  void setParameters(VObjectList* list) override { delayValues = list; }
  VDriveStrength* getDriveStrength() override { return driveStrength; }
  void setDriveStrength(VDriveStrength* s) override { driveStrength = s; }
  VDelay* getDelay() override { return delay; }
  void setDelay(VDelay* d) override { delay = d; }
  int getGateType() override { return gateType; }
  void setGateType(int type) override { gateType = type; }
  const char* getGateName() override { return gateTypeName(gateType); }
  VTriggerList* getTriggerList() override { return &run().triggers; }
  VEvent* getEvalEvent() override { return evalEvent; }
  void eval() override;
  void dump(std::ostream& os) override;

  const char* name;
  const char* viewName = nullptr;
  VObjectList* terminals = nullptr;    // the output first
  VObjectList* delayValues = nullptr;  // rise, fall, turn-off
  VDriveStrength* driveStrength = nullptr;
  VDelay* delay = nullptr;
  int32_t gateType = GATE_UNKNOWN;
  VEvent* evalEvent = nullptr;           // run, link
  VEvent* setValueEvent = nullptr;       // run, link
  VGateRoutine routine = noGateRoutine;  // run, compile
  VTrigger* eventTrigger = nullptr;      // run, link
  void** operandValues = nullptr;        // run, compile
};

// Timing-check type codes; a copy starts with TC_UNSET.
enum VTimingCheckType : int {
  TC_SETUP = 0,
  TC_HOLD = 1,
  TC_PERIOD = 2,
  TC_WIDTH = 3,
  TC_SKEW = 4,
  TC_RECOVERY = 5,
  TC_SETUPHOLD = 6,
  TC_NOCHANGE = 7,
  TC_UNSET = 8,
};

class VTimingCheck : public VModuleItem {
 public:
  VTimingCheck(int type = TC_UNSET, VObjectList* args = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VObjectList* getExprs() override { return arguments; }
  int getTCType() override { return checkType; }
  void setTCType(int type) override { checkType = type; }
  void referenceChanged() override;
  void dataChanged() override;

  VObjectList* arguments;
  int32_t checkType;
  int32_t lastReferenceTime = -1;
  int32_t lastDataTime = -1;
  // Read from the limit arguments and made by the link pass.
  int32_t limit = 0;
  int32_t threshold = 0;
  int32_t setupLimit = 0;
  int32_t holdLimit = 0;
  VDesignObject* notifier = nullptr;
  VTrigger* referenceTrigger = nullptr;
  VTrigger* dataTrigger = nullptr;
  VDesignObject* dataEdge = nullptr;  // the copy of the reference event that $period and $width watch
};

// Polarities of a specify path, and its connection kinds.
enum VPathPolarity : int { POLARITY_NONE = 0, POLARITY_POSITIVE = 1, POLARITY_NEGATIVE = 2 };
enum VPathConnection : int { PATH_PARALLEL = 1, PATH_FULL = 2 };

class VSpecifyPath : public VModuleItem {
 public:
  VSpecifyPath(VDesignObject* c = nullptr, VObjectList* inputs = nullptr, VObjectList* outputs = nullptr,
               VObjectList* delayList = nullptr, VDesignObject* data = nullptr, int pathPolarity = 0,
               int dataPathPolarity = 0, int edgePathPolarity = 0, int connectionKind = 0);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getCondition() override { return condition; }
  VObjectList* getIns() override { return ins; }
  void setIns(VObjectList* list) override { ins = list; }
  VObjectList* getOuts() override { return outs; }
  void setOuts(VObjectList* list) override { outs = list; }
  VObjectList* getDelays() override { return delays; }
  void setDelays(VObjectList* list) override { delays = list; }
  VDesignObject* getDataIn() override { return dataIn; }
  void setDataIn(VDesignObject* e) override { dataIn = e; }
  int getPolarity() override { return polarity; }
  void setPolarity(int p) override { polarity = p; }
  int getDataPolarity() override { return dataPolarity; }
  void setDataPolarity(int p) override { dataPolarity = p; }
  int getEdgePolarity() override { return edgePolarity; }
  void setEdgePolarity(int p) override { edgePolarity = p; }
  int getConnection() override { return connection; }
  void setConnection(int value) override { connection = value; }
  VEvent* getEvalEvent() override { return &evalEvent; }
  void eval() override;

  VDesignObject* condition;
  VObjectList* ins;
  VObjectList* outs;
  VObjectList* delays;
  VDesignObject* dataIn;
  int32_t polarity;
  int32_t dataPolarity;
  int32_t edgePolarity;
  int32_t connection;
  VEvalEvent evalEvent{this};
  VEvalTrigger evalTrigger{this};
};

class VTaskDecl : public VModuleItem {
 public:
  VTaskDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  // The copy is the scope of its copied declarations and body.
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  VObjectList* getObjects() override { return &declarations; }
  VSymbolTable* getObjectTable() override { return &table; }
  VDesignObject* getParent() override { return enclosingScope; }
  void setParent(VDesignObject* s) override { enclosingScope = s; }
  int getTimeUnit() override;
  void printHierarchicalInstanceName(std::ostream& os) override;
  void call(VThreadEvent* caller) override;
  void incapacitate() override;

  VStatement* stmt = nullptr;  // null for the placeholder of an unknown disable target
  VThreadEvent threadEvent;
  VObjectList declarations{0};
  VSymbolTable table{10};
  VDesignObject* enclosingScope;
  const char* name;
};

class VFunctionDecl : public VModuleItem {
 public:
  VFunctionDecl(const char* n, VDesignObject* enclosing);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  VObjectList* getObjects() override { return &declarations; }
  VSymbolTable* getObjectTable() override { return &table; }
  VDesignObject* getParent() override { return enclosingScope; }
  void setParent(VDesignObject* s) override { enclosingScope = s; }
  int getTimeUnit() override;
  int getForced() override { return 0; }
  void printHierarchicalInstanceName(std::ostream& os) override;

  VStatement* stmt = nullptr;
  VObjectList declarations{0};
  VSymbolTable table{10};
  VDesignObject* enclosingScope;
  const char* name;
};

class VScalarFunctionDecl : public VFunctionDecl {
 public:
  VScalarFunctionDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

class VRangeFunctionDecl : public VFunctionDecl {
 public:
  VRangeFunctionDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr, VRange* r = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return range; }

  VRange* range;
};

class VIntegerFunctionDecl : public VFunctionDecl {
 public:
  VIntegerFunctionDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

class VRealFunctionDecl : public VFunctionDecl {
 public:
  VRealFunctionDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

class VRealtimeFunctionDecl : public VFunctionDecl {
 public:
  VRealtimeFunctionDecl(const char* n = nullptr, VDesignObject* enclosing = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

// Clones every declaration of a scope into a copy of it, declaring each in
// the copy, which is the scope of its own contents.
void copyScopeDeclarations(VDesignObject* source, VDesignObject* copy);

#endif
