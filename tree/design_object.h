#ifndef TESSARY_TREE_DESIGN_OBJECT_H
#define TESSARY_TREE_DESIGN_OBJECT_H

// The root of the design tree. Every pass reaches an object through the
// root's virtual operations; an operation that a class does not support ends
// the run through pliError. Operations are grouped in their fixed order, each
// group naming the source unit that implements it for the classes concerned.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <typeinfo>

#include "tree/object_kind.h"
#include "tree/value_type.h"

class TessData;
class VCombinationalTable;
class VDelay;
class VDesignObject;
class VDriveStrength;
class VEdgeTable;
class VEvent;
class VNetDriver;
class VObjectList;
class VRange;
class VSequentialTable;
class VStatement;
class VSymbolTable;
class VThreadEvent;
class VTrigger;
template <class T>
class VNodeRing;
using VTriggerList = VNodeRing<VTrigger>;
using VDriverList = VNodeRing<VNetDriver>;

// Where an object comes from: its source file name and the module that was
// current when it was built, held together as the index of the pair in the
// run's table of pairs. Both change rarely from one object to the next, so
// the table stays small and the record beside every object stays small. A
// name reads back as the very pointer it was given.
class VFileName {
 public:
  VFileName() = default;
  VFileName(std::nullptr_t) {}  // so that "cond ? file : nullptr" reads as a name
  VFileName& operator=(const char* name);
  operator const char*() const;
  VDesignObject* buildScope() const;
  void setBuildScope(VDesignObject* scope);
  void assign(const char* name, VDesignObject* scope);

 private:
  uint32_t index = 0;
};

// Packed into 12 bytes: one record stands in every object of a design of
// millions, and the kinds and flags all fit a byte. The lint record of a
// node is found through its slot in the run's list of records
// (nodeLintData).
struct VNodeInfo {
  uint32_t kind : 8;
  uint32_t reported : 1;
  uint32_t resolved : 1;
  uint32_t synthesisWarnings : 1;
  uint32_t lintSlot : 21;  // 0: no lint record
  int32_t line;
  VFileName file;  // null reads as "UNKNOWN_FILE"; also holds the building module
};
static_assert(KIND_UNSET < 255, "object kinds fit the node information's byte");

// The lint record of a node information record (null when none was set).
TessData* nodeLintData(const VNodeInfo* info);
void setNodeLintData(const VNodeInfo* info, TessData* data);

// The node information of an object, held in the object itself. A copy
// shares the record of its source (so that a copy reports once): its own
// record then only says where the shared one is. Reads as a pointer to the
// record in use.
class VNodeHandle {
 public:
  VNodeHandle() : own() {}
  VNodeHandle(const VNodeHandle&) = delete;
  VNodeInfo* operator->() const { return get(); }
  VNodeInfo& operator*() const { return *get(); }
  operator VNodeInfo*() const { return get(); }
  // Shares the given record; the object's own record stands for itself.
  VNodeHandle& operator=(VNodeInfo* shared);
  VNodeHandle& operator=(const VNodeHandle& other) { return *this = other.get(); }
  // Holds a record of its own again, filled from the given one (its lint
  // record included).
  void takeOwn(const VNodeInfo& info);
  bool operator==(const VNodeHandle& other) const { return get() == other.get(); }
  bool operator!=(const VNodeHandle& other) const { return get() != other.get(); }

  VNodeInfo* get() const {
    if (own.kind != kShared) return &own;
    VNodeInfo* shared;
    std::memcpy(&shared, sharedSlot(), sizeof shared);
    return shared;
  }

 private:
  static constexpr uint8_t kShared = 255;
  unsigned char* sharedSlot() const { return reinterpret_cast<unsigned char*>(&own.line); }
  mutable VNodeInfo own;
};
static_assert(sizeof(VNodeInfo) == 12 && sizeof(void*) <= 8 && offsetof(VNodeInfo, file) == offsetof(VNodeInfo, line) + 4,
              "a shared record's address fits the line and file fields");

// The module being built by the grammar actions; objects record it as their
// owning module. The front end sets it.
extern VDesignObject* currentModule;

// The design's module or primitive of a name, for hierarchical names that
// start at a top unit. The design run installs its lookup; null until then.
extern VDesignObject* (*findDesignUnit)(const char* name);

// The parser's current position for a new object; false until a parser has
// read a token.
bool parserPositionForObject(const char*& file, int& line);

class VDesignObject {
 public:
  explicit VDesignObject(int kind);
  // Arena objects are never destroyed one by one; the destructor exists so
  // that a delete through the root is well defined.
  virtual ~VDesignObject() = default;
  VDesignObject(const VDesignObject&) = delete;
  VDesignObject& operator=(const VDesignObject&) = delete;

  static void* operator new(std::size_t size);
  static void operator delete(void*) {}

  int kind() const { return nodeInfo->kind; }
  int line() const { return nodeInfo->line; }
  int isReported() const { return nodeInfo->reported; }
  int isResolved() const { return nodeInfo->resolved; }
  const char* fileName() const;
  void setLocation(const VDesignObject* other);
  void printHierarchicalName(std::ostream& os);
  int reportPrinted(int number, VDesignObject* other);
  // False when a report of number here cannot print a line, so its detail
  // text need not be built.
  bool detailCanShow(int number) const;
  [[noreturn]] void pliError(const char* operation);

  // Scopes (scope.cpp).
  VDesignObject* declare(VDesignObject* object);
  void redeclare(VDesignObject* oldObject, VDesignObject* newObject);
  VDesignObject* findLocal(const char* name);
  VDesignObject* findInScopes(const char* name);
  VDesignObject* resolveHierarchicalName(const char* const* parts, int count, int linkMode);

  // ---- Copying (family units: expressions.cpp, references.cpp, connections.cpp).
  virtual VDesignObject* clone(VDesignObject* scope) = 0;
  virtual void copyFrom(VDesignObject* source, VDesignObject* scope);

  // ---- Verilog writer (verilog_writer.cpp); the brief form defaults here.
  virtual void printOn(std::ostream& os);
  virtual void printBriefOn(std::ostream& os);

  // ---- Reports (design_object.cpp; families build their detail first).
  virtual int report(int number, const char* detail);
  virtual int reportWithObject(int number, const char* detail, VDesignObject* other, const char* note);

  // ---- Resolution (resolve.cpp).
  virtual void resolve(VDesignObject* scope);
  virtual void checkConnection(VDesignObject* scope, VDesignObject* port);
  virtual void checkCaseItem(VDesignObject* scope, int caseType, VDesignObject* caseExpr);

  // ---- Link (link.cpp).
  virtual void link(VDesignObject* scope);
  virtual void linkExpr(VDesignObject* scope, int contextWidth);
  virtual void linkConnection(int position, VDesignObject* scope, VDesignObject* view);

  // ---- Compile (compile.cpp).
  virtual void compile();

  // ---- Accessors (family headers).
  virtual unsigned char getEdge();
  virtual void setEdge(unsigned char code);
  virtual VSymbolTable* getObjectTable();

  // ---- Verilog writer (verilog_writer.cpp).
  virtual void printHierarchicalInstanceName(std::ostream& os);

  // ---- Accessors (family headers).
  virtual VDesignObject* getObject();
  virtual VObjectList* getObjects();
  virtual VDesignObject* getParent();
  virtual void setParent(VDesignObject* scope);
  virtual VObjectList* getStmts();
  virtual void setStmts(VObjectList* list);

  // ---- Interpreter (interpreter.cpp): timing-check events.
  virtual void referenceChanged();
  virtual void dataChanged();

  // ---- Accessors (family headers): ports, nets, tasks and design units.
  virtual VDesignObject* getLowConn();
  virtual VDesignObject* gethighConn();
  virtual int64_t getEarliestChangeTime();
  virtual void setEarliestChangeTime(int64_t time);
  virtual int getCollapsable();
  virtual void setCollapsable(int flag);
  virtual VObjectList* getPorts();
  virtual void setPorts(VObjectList* list);
  virtual void addPort(VDesignObject* port);
  virtual int getNetType();
  virtual void setNetType(int type);

  // ---- Interpreter (interpreter.cpp).
  virtual void call(VThreadEvent* caller);

  // ---- Accessors (family headers): design units and instances.
  virtual VObjectList* getSpecifyBlock();
  virtual int getTimeUnit();
  virtual void setTimeUnit(int unit);
  virtual int getTimePrecision();
  virtual void setTimePrecision(int precision);
  virtual void setCell(int flag);
  virtual int getCell();
  virtual VDesignObject* getInitialObject();
  virtual VDesignObject* getInitialNumber();
  virtual int getLibType();
  virtual int getNPorts();
  virtual void setNPorts(int count);
  virtual VDesignObject* getPort(const char* name);
  virtual VDesignObject* getPort(int position);
  virtual VDesignObject* getView();
  virtual const char* getInstanceName();
  virtual void setInstanceName(const char* name);

  // ---- Interpreter (interpreter.cpp).
  virtual VStatement* interpret(VThreadEvent* context);

  // ---- Accessors (family headers): statements.
  virtual int isHidden();
  virtual VDesignObject* getCondition();
  virtual VStatement* getThenStmt();
  virtual VStatement* getElseStmt();
  virtual VStatement* getInitialAssignment();
  virtual VStatement* getStepAssignment();
  virtual VDesignObject* getEventControl();
  virtual VDesignObject* getReference();
  virtual int getBlocking();
  virtual VDesignObject* getRepeat();
  virtual VDesignObject* getDelayControl();
  virtual VDesignObject* getSelection();
  virtual int getCaseType();
  virtual int getCaseSynType();
  virtual void setCaseSynType(int type);
  virtual int isDefault();

  // ---- Resolution (resolve.cpp): case items.
  virtual int getMaxWidth();
  virtual VValueType getMaxType();

  // ---- Link (link.cpp): case items.
  virtual void setTypeAndWidth(VDesignObject* scope, VValueType type, int width);

  // ---- Interpreter (interpreter.cpp): case matching.
  virtual int compareRegular(const void* value, int width, int size);
  virtual int compareX(const void* value, int width, int size);
  virtual int compareZ(const void* value, int width, int size);

  // ---- Accessors (family headers).
  virtual VObjectList* getEventExprs();

  // ---- Delays (connections.cpp).
  virtual int32_t evalLong();

  // ---- Accessors (family headers).
  virtual VDesignObject* getNthExpr(int n);

  // ---- Interpreter (interpreter.cpp).
  virtual void incapacitate();

  // ---- Accessors (family headers): statements, ranges, declarations.
  virtual void setNextStmt(VStatement* statement);
  virtual VStatement* getNextStmt();
  virtual VDesignObject* getLeftExpr();
  virtual void setLeftExpr(VDesignObject* expr);
  virtual VDesignObject* getRightExpr();
  virtual void setRightExpr(VDesignObject* expr);
  virtual int32_t getLeft();
  virtual void setLeft(int32_t value);
  virtual int32_t getRight();
  virtual void setRight(int32_t value);
  virtual int getRangeDirection();
  virtual void expandRange(VRange* range);
  virtual VValueType getValueType();
  virtual const char* getName();
  virtual VDesignObject* getSimulatedNet();
  virtual void setSimulatedNet(VDesignObject* net);
  virtual VDesignObject* getImplicitAssignment();

  // ---- Interpreter (interpreter.cpp): forcing and events of items.
  virtual void force(VDesignObject* expr);
  virtual void release();
  virtual VEvent* getEvalEvent();
  virtual VEvent* getSetValueEvent();
  virtual int getForced();
  virtual void setForced(int flag);
  virtual void collapse(VDesignObject* net);
  virtual void setHighConn(VDesignObject* connection);
  virtual void addDriverToNet(VNetDriver* driver);
  virtual VDriverList* getDriverList();
  virtual VTriggerList* getTriggerList();
  virtual void execTriggerList();
  virtual void addTrigger(VTrigger* trigger);
  virtual void removeTrigger(VTrigger* trigger);

  // ---- Accessors (family headers): operands, instances, gates, items.
  virtual VObjectList* getExprs();
  virtual VObjectList* getConnections();
  virtual void setConnections(VObjectList* list);
  virtual const char* getPortName();
  virtual int getPosition();
  virtual void setPosition(int n);
  virtual void setViewName(const char* name);
  virtual void setStmt(VStatement* statement);
  virtual VStatement* getStmt();
  virtual const char* getViewName();
  virtual void setParameters(VObjectList* list);
  virtual VObjectList* getParameters();
  virtual void setExprs(VObjectList* list);
  virtual void setDriveStrength(VDriveStrength* strength);
  virtual VDriveStrength* getDriveStrength();
  virtual int getOneStrength();
  virtual void setOneStrength(int strength);
  virtual int getZeroStrength();
  virtual void setZeroStrength(int strength);
  virtual void setGateType(int type);
  virtual int getGateType();
  virtual const char* getGateName();
  virtual void setScope(VDesignObject* scope);
  virtual VDesignObject* getScope();
  virtual void setDelay(VDelay* delay);
  virtual VDelay* getDelay();
  virtual void setChargeStrength(int strength);
  virtual int getChargeStrength();
  virtual void setUsed(int flag);
  virtual int getUsed();
  virtual void setRange(VRange* range);
  virtual VRange* getRange();
  virtual void setMemoryRange(VRange* range);
  virtual VRange* getMemoryRange();
  virtual void setDirection(int direction);
  virtual int getDirection();
  virtual int hasXZ(int xAllowed);
  virtual int isDefined();
  virtual void setExpr(VDesignObject* expr);
  virtual VDesignObject* getExpr();
  virtual void setLhs(VDesignObject* expr);
  virtual VDesignObject* getLhs();
  virtual void setRhs(VDesignObject* expr);
  virtual VDesignObject* getRhs();

  // ---- Verilog writer (verilog_writer.cpp).
  virtual void dump(std::ostream& os);

  // ---- Interpreter (interpreter.cpp): evaluation of items.
  virtual void eval();
  virtual void setValue();
  virtual int getSensitive();
  virtual void setSensitive(int flag);

  // ---- Accessors (family headers): value buffers of declarations.
  virtual void* getPreviousAddress();
  virtual void setPreviousAddress(void* buffer);
  virtual void* getCurrentAddress();
  virtual void setCurrentAddress(void* buffer);
  virtual void* getNextAddress();
  virtual void setNextAddress(void* buffer);
  virtual void* getMemoryAddress();
  virtual void setMemoryAddress(void* buffer);

  // ---- Accessors (family headers): constants and expressions.
  virtual int32_t getDecimalNumber();
  virtual void setDecimalNumber(int32_t value);
  virtual const char* getString();
  virtual double getFloatingNumber();
  virtual int getBase();
  virtual const char* getRepresentation();
  virtual int getNumberWidth();
  virtual int getWasWidthed();
  virtual int32_t getIndex();
  virtual int32_t getIndexLeft();
  virtual int32_t getIndexRight();
  virtual VValueType getType();
  virtual int getWidth();
  virtual int getSize();
  virtual int getMinWidth();
  virtual int getExpDirection();
  virtual void* getAddress();
  virtual void setType(VValueType type);
  virtual VValueType getSubType();
  virtual int getOp();
  virtual void setOp(int code);

  // ---- Accessors (family headers): timing checks and specify paths.
  virtual int getTCType();
  virtual void setTCType(int type);
  virtual VObjectList* getIns();
  virtual void setIns(VObjectList* list);
  virtual VObjectList* getOuts();
  virtual void setOuts(VObjectList* list);
  virtual VObjectList* getDelays();
  virtual void setDelays(VObjectList* list);
  virtual VDesignObject* getDataIn();
  virtual void setDataIn(VDesignObject* expr);
  virtual int getPolarity();
  virtual void setPolarity(int polarity);
  virtual int getDataPolarity();
  virtual void setDataPolarity(int polarity);
  virtual int getEdgePolarity();
  virtual void setEdgePolarity(int polarity);
  virtual int getConnection();
  virtual void setConnection(int value);

  // ---- Accessors (expressions.cpp): the operator table.
  virtual int getPrecedence();
  virtual const char* getOperatorString();

  // ---- Verilog writer (verilog_writer.cpp).
  virtual void printParenOn(std::ostream& os, int precedence);

  // ---- Expression queries (expressions.cpp, references.cpp).
  virtual int hasType(int kind);
  virtual int hasDirection(int direction);
  virtual int isConstant();
  virtual int isString();
  virtual int isReference();
  virtual int isDottedReference();
  virtual int isNonWidthedNumber();

  // ---- Resolution (resolve.cpp): expression checks.
  virtual void checkRValue();
  virtual void checkEventExpr();
  virtual void checkProceduralLValue(VDesignObject* scope);
  virtual void checkContinuousLValue(VDesignObject* scope);

  // ---- Value access (value_access.cpp).
  virtual void interpretGetValue();
  virtual void interpretSetValue();

  // ---- Interpreter (interpreter.cpp): drivers.
  virtual void addDriver(VDesignObject* item, int offset);

  // ---- Accessors (family headers): primitive tables.
  virtual int getTableType();
  virtual void setTableType(int type);
  virtual VCombinationalTable* getCombinationalTable();
  virtual void setCombinationalTable(VCombinationalTable* table);
  virtual VSequentialTable* getSequentialTable();
  virtual void setSequentialTable(VSequentialTable* table);
  virtual VEdgeTable* getEdgeTable();
  virtual void setEdgeTable(VEdgeTable* table);

  // The module current when the object was built; a copy shares its
  // source's, with the node information.
  VDesignObject* buildScope() const { return nodeInfo->file.buildScope(); }
  void setBuildScope(VDesignObject* module) { nodeInfo->file.setBuildScope(module); }

  VNodeHandle nodeInfo;
};
// The root's fields leave room in the last word for a derived class's first
// four-byte field.
static_assert(sizeof(VDesignObject) == 24, "the root of the design tree is 20 bytes and a pad");

// Checked downcast: several classes share a kind, so the class is tested,
// never the kind number. The answer depends only on the object's class, and
// the walk of the class tree costs a hundred instructions or more, so each
// target remembers its answer per class. A design has a few dozen classes:
// a probe ends at the class's slot or at a free one, which it fills; only a
// full table asks dynamic_cast every time.
template <class T>
T* objectCast(VDesignObject* object) {
  if (!object) return nullptr;
  struct VCastMemo {
    const std::type_info* type;
    bool is;
  };
  constexpr std::size_t kSlots = 64;
  static VCastMemo memo[kSlots];
  const std::type_info* type = &typeid(*object);
  std::size_t i = (static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 58;
  for (std::size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) & (kSlots - 1)) {
    VCastMemo& m = memo[i];
    if (m.type == type) return m.is ? static_cast<T*>(object) : nullptr;
    if (!m.type) {
      T* result = dynamic_cast<T*>(object);
      m = {type, result != nullptr};
      return result;
    }
  }
  return dynamic_cast<T*>(object);
}

// The copy protocol: a fresh object of the class, filled from the source.
template <class T>
T* cloneAs(VDesignObject* source, VDesignObject* scope) {
  T* copy = new T();
  copy->copyFrom(source, scope);
  return copy;
}

VDesignObject* cloneObject(VDesignObject* object, VDesignObject* scope);
VObjectList* cloneList(VObjectList* list, VDesignObject* scope);

#endif
