#ifndef TESSARY_TREE_DESIGN_UNITS_H
#define TESSARY_TREE_DESIGN_UNITS_H

// Design units, the scopes at the top of the design tree: modules and
// user-defined primitives, and the rows of a primitive's table.

#include <cstdint>
#include <ostream>

#include "tree/design_object.h"
#include "tree/events.h"
#include "tree/object_list.h"
#include "tree/symbol_table.h"

// Where a unit was read from, and whether a source unit uses it.
enum VLibraryType : int {
  LIB_SOURCE = 0,
  LIB_FILE = 1,       // a -v library file
  LIB_DIRECTORY = 2,  // a -y library directory
  LIB_FILE_USED = 3,
  LIB_DIRECTORY_USED = 4,
};

class VDesignUnit : public VDesignObject {
 public:
  VDesignUnit(const char* n, VDesignObject* parentScope);
  // Releases the declaration list; the declarations live in the arena.
  ~VDesignUnit() override;

  virtual void printDesignRecords(std::ostream& os) {}
  virtual void printHierarchy(std::ostream& os, const char* instance, int level) {}
  virtual int isModule() { return 0; }
  virtual int isPrimitive() { return 0; }

  // The copy is the scope of its own contents.
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printHierarchicalInstanceName(std::ostream& os) override;
  const char* getName() override { return name; }
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  VObjectList* getObjects() override { return declarations; }
  VSymbolTable* getObjectTable() override { return &table; }
  const char* getInstanceName() override { return instanceName; }
  void setInstanceName(const char* n) override { instanceName = n; }
  VDesignObject* getParent() override { return parent; }
  void setParent(VDesignObject* s) override { parent = s; }
  int getUsed() override { return used; }
  void setUsed(int flag) override { used = flag; }
  int getLibType() override { return libType; }
  int getCell() override { return cell; }
  void setCell(int flag) override { cell = flag; }
  VDesignObject* getPort(const char* portName) override;
  VDesignObject* getPort(int position) override;
  int getNPorts() override;

  // Marks the library units that this unit reaches through its instances
  // as used, walking each newly marked unit in turn.
  void markUsedLibraryModules();
  void setLibType(int type) { libType = type; }
  // Fills a fresh unit of the same class as a copy of this one.
  VDesignObject* cloneInto(VDesignUnit* copy);

  const char* name;
  VObjectList* declarations;
  VSymbolTable table{10};
  const char* instanceName = nullptr;
  VDesignObject* parent;
  int32_t used = 0;
  int32_t libType = LIB_SOURCE;
  int32_t cell = 0;

 private:
  struct VPortEntry {
    VDesignObject* port;
    int32_t at;  // its place in the declaration list
  };
  struct VPortIndex;
  VPortIndex* portIndex(bool rebuild);
  bool portStillThere(const VPortEntry& entry) const {
    return entry.at < declarations->count && declarations->items[entry.at] == entry.port;
  }
  VPortIndex* ports = nullptr;
};

class VModuleDefinition : public VDesignUnit {
 public:
  explicit VModuleDefinition(const char* n = nullptr, VDesignObject* parentScope = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  void printDesignRecords(std::ostream& os) override;
  void printHierarchy(std::ostream& os, const char* instance, int level) override;
  int isModule() override { return 1; }
  VObjectList* getSpecifyBlock() override { return specifyBlock; }
  int getTimeUnit() override { return timeUnit; }
  void setTimeUnit(int unit) override { timeUnit = unit; }
  int getTimePrecision() override { return timePrecision; }
  void setTimePrecision(int precision) override { timePrecision = precision; }

  // "$instance<n>" for the next unnamed gate of the module, a new text.
  const char* makeInstanceName();

  VObjectList* specifyBlock = nullptr;
  int32_t unnamedInstances = 0;
  int32_t timeUnit;
  int32_t timePrecision;
};

class VUdpTableEntry : public VDesignObject {
 public:
  VUdpTableEntry(const char* inputSymbols = nullptr, char output = 0, char state = ' ', unsigned char edgeFlags = 0,
                 int edgeInput = -1);
  VDesignObject* clone(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  // Enters the row into the table of the primitive given as the scope.
  void resolve(VDesignObject* scope) override;
  unsigned char getEdge() override { return edge; }

  const char* symbols;  // one level symbol per input; an edge row leaves its edge input out
  char outputSymbol;
  char stateSymbol;  // blank in a combinational row
  unsigned char edge;
  int32_t edgeIndex;  // the edge input's position among the inputs, -1 without an edge
};

// Table types of a primitive.
enum VUdpTableType : int {
  UDP_COMBINATIONAL = 0,
  UDP_LEVEL_SEQUENTIAL = 1,
  UDP_EDGE_SEQUENTIAL = 2,
  UDP_UNDECIDED = 3,
  UDP_REJECTED = 4,
};

class VUdpDefinition : public VDesignUnit {
 public:
  explicit VUdpDefinition(const char* n = nullptr, VDesignObject* parentScope = nullptr);
  // Also releases the row list and the tables unless they are shared with
  // the source of a copy.
  ~VUdpDefinition() override;
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  void printDesignRecords(std::ostream& os) override;
  int isPrimitive() override { return 1; }
  int getTableType() override { return tableType; }
  void setTableType(int type) override { tableType = type; }
  VDesignObject* getInitialObject() override { return initialRegister; }
  VDesignObject* getInitialNumber() override { return initialValue; }
  VCombinationalTable* getCombinationalTable() override { return combinationalTable; }
  void setCombinationalTable(VCombinationalTable* t) override { combinationalTable = t; }
  VSequentialTable* getSequentialTable() override { return sequentialTable; }
  void setSequentialTable(VSequentialTable* t) override { sequentialTable = t; }
  VEdgeTable* getEdgeTable() override { return edgeTable; }
  void setEdgeTable(VEdgeTable* t) override { edgeTable = t; }
  VEvent* getEvalEvent() override { return &evalEvent; }
  void eval() override;
  // The working output from the state tables (udp_tables.cpp).
  void evaluateTables(const unsigned char* previous, unsigned char* const* inputs, unsigned char* working);

  void setInitial(VDesignObject* reg, VDesignObject* value) {
    initialRegister = reg;
    initialValue = value;
  }
  // The rows in source order (VUdpTableEntry objects).
  void setTableEntries(VObjectList* rows) { entries = rows; }
  VObjectList* getTableEntries() const { return entries; }

  int32_t tableType = UDP_UNDECIDED;
  VDesignObject* initialRegister = nullptr;
  VDesignObject* initialValue = nullptr;
  VObjectList* entries = nullptr;
  VCombinationalTable* combinationalTable = nullptr;
  VSequentialTable* sequentialTable = nullptr;
  VEdgeTable* edgeTable = nullptr;
  int32_t sharesTables = 0;
  // Run-time fields, made by the link pass.
  unsigned char* previousInputs = nullptr;
  unsigned char** inputValues = nullptr;
  unsigned char* outputPrevious = nullptr;
  unsigned char* outputCurrent = nullptr;
  unsigned char* outputNext = nullptr;
  unsigned char workingOutput = 0;
  int32_t inputCount = 0;
  VDesignObject* outputDeclaration = nullptr;
  VEvalEvent evalEvent{this};
};

// The state-table lookup of a primitive evaluation: the working output from
// the previous and current inputs. The design run installs it; without it
// the output keeps its value.
extern void (*udpTableEvaluation)(VUdpDefinition* udp, const unsigned char* previousInputs,
                                  unsigned char* const* inputValues, unsigned char* workingOutput);

// Whether a unit is being copied at the moment, so that a definition
// reached again through its own instances is not copied again.
int designUnitBeingCopied(VDesignObject* unit);

// The unit whose items are being resolved or linted; null outside those passes.
extern VDesignUnit* currentDesignUnit;

// Library type of currentDesignUnit, -1 when there is none.
int currentUnitLibType();

#endif
