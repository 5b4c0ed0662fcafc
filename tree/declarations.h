#ifndef TESSARY_TREE_DECLARATIONS_H
#define TESSARY_TREE_DECLARATIONS_H

// The module-item base and the declarations that hold values: parameters,
// defparams, variables, memories, events, nets and the ports of a module's
// port list. Fields marked "run" are filled after construction by the pass
// named and never copied.

#include <cstdint>
#include <ostream>

#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/events.h"
#include "tree/object_list.h"
#include "tree/routines.h"
#include "tree/trigger.h"

// The simulation state of a module item, made by the first pass that asks
// for it (compile, link, the interpreter, and resolution for a parameter's
// value), kept in a table beside the items: an item that is only checked
// carries a flag instead. The classes that need more derive their own
// record and make it in newRun.
struct VItemRun {
  explicit VItemRun(VDesignObject* owner, uint32_t recordBytes) : bytes(recordBytes) {}
  VItemRun(const VItemRun&) = delete;
  VItemRun& operator=(const VItemRun&) = delete;

  uint32_t bytes;  // the size of the record made, checked by every typed access
  int32_t sensitive = 0;
  void* nextValue = nullptr;
  void* previousValue = nullptr;
  void* currentValue = nullptr;
  void* defaultValue = nullptr;  // a net's value when nothing drives it
  void* memoryValue = nullptr;
  VTriggerList triggers;  // of the items that keep triggers
};

// Variables that can be forced.
struct VVariableRun : VItemRun {
  VVariableRun(VDesignObject* owner, uint32_t recordBytes) : VItemRun(owner, recordBytes) {}
  int32_t forced = 0;
  VTrigger* forceTrigger = nullptr;
  VDesignObject* forcingExpr = nullptr;
};

struct VRegRun : VVariableRun {
  VRegRun(VDesignObject* owner, uint32_t recordBytes) : VVariableRun(owner, recordBytes), setValueEvent(owner) {}
  VSetValueEvent setValueEvent;
};

struct VNetRun : VVariableRun {
  VNetRun(VDesignObject* owner, uint32_t recordBytes)
      : VVariableRun(owner, recordBytes), evalEvent(owner), setValueEvent(owner) {}
  VEvalEvent evalEvent;
  VSetValueEvent setValueEvent;
  VDriverList drivers;
  VNetRoutine netRoutine = noNetRoutine;
  VDesignObject* simulatedNet = nullptr;
};

struct VPortRun : VItemRun {
  VPortRun(VDesignObject* owner, uint32_t recordBytes) : VItemRun(owner, recordBytes), setValueEvent(owner) {}
  VEvent* evalEvent = nullptr;
  VSetValueEvent setValueEvent;
  int64_t earliestChange = 0;
};

// Makes a run record of the given type in the arena for its owner.
template <class R>
R* newItemRun(VDesignObject* owner) {
  return new (arenaAlloc(sizeof(R))) R(owner, sizeof(R));
}

class VModuleItem : public VDesignObject {
 public:
  VModuleItem() : VDesignObject(KIND_UNSET) {}

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printBriefOn(std::ostream& os) override;
  int report(int number, const char* detail) override;
  VDesignObject* getParent() override { return parent; }
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void setParent(VDesignObject* s) override { parent = s; }
  int getWidth() override { return width; }
  int getSize() override { return size; }
  VValueType getValueType() override { return static_cast<VValueType>(valueType); }
  void* getNextAddress() override { return hasRun ? madeRun()->nextValue : nullptr; }
  void setNextAddress(void* buffer) override { run().nextValue = buffer; }
  void* getPreviousAddress() override { return hasRun ? madeRun()->previousValue : nullptr; }
  void setPreviousAddress(void* buffer) override { run().previousValue = buffer; }
  void* getCurrentAddress() override { return hasRun ? madeRun()->currentValue : nullptr; }
  void setCurrentAddress(void* buffer) override { run().currentValue = buffer; }
  void* getMemoryAddress() override { return hasRun ? madeRun()->memoryValue : nullptr; }
  void setMemoryAddress(void* buffer) override { run().memoryValue = buffer; }
  int getSensitive() override { return hasRun ? madeRun()->sensitive : 0; }
  void setSensitive(int flag) override { run().sensitive = flag; }
  void addTrigger(VTrigger* trigger) override;
  void setValue() override;

  // Reports at a redeclared name (other: the earlier declaration) or at an
  // instance or gate (other: one of its connections or terminals).
  int reportWithContext(int number, VDesignObject* other);

  // Both limits are the max_var_width option.
  void setWidthClamped(int w);
  void setSizeClamped(int bytes);
  void setValueType(VValueType type) { valueType = static_cast<uint8_t>(type); }

  // The run record, made on the first call.
  VItemRun& run() { return runAs<VItemRun>(); }
  // The run record if one was made, else null: for reads that make none.
  VItemRun* runIfMade() const { return hasRun ? madeRun() : nullptr; }
  template <class R>
  R& runAs() {
    VItemRun* r = hasRun ? madeRun() : makeRun();
    if (r->bytes < sizeof(R)) pliError("run state");
    return *static_cast<R*>(r);
  }
  ~VModuleItem() override;

  int32_t width = 0;  // first, into the root's last word
  VDesignObject* parent = nullptr;
  int32_t size = 0;
  uint8_t valueType = VALUE_NONE;  // a VValueType

 protected:
  // The run record of the object's class.
  virtual VItemRun* newRun() { return newItemRun<VItemRun>(this); }

 private:
  VItemRun* madeRun() const;
  VItemRun* makeRun();

  uint8_t hasRun = 0;  // a run record is in the table
};

class VParameterBase : public VModuleItem {
 public:
  VParameterBase(const char* n, VRange* r, VDesignObject* value);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VRange* getRange() override { return range; }
  VDesignObject* getRhs() override { return valueExpr; }
  void setRhs(VDesignObject* e) override { valueExpr = e; }
  void eval() override;

  const char* name;
  VRange* range;
  VDesignObject* valueExpr;
};

class VParameterDecl : public VParameterBase {
 public:
  VParameterDecl(const char* n = nullptr, VRange* r = nullptr, VDesignObject* value = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
};

class VSpecparamDecl : public VParameterBase {
 public:
  VSpecparamDecl(const char* n = nullptr, VRange* r = nullptr, VDesignObject* value = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
};

class VDefparamItem : public VModuleItem {
 public:
  VDefparamItem(VDesignObject* target = nullptr, VDesignObject* value = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getLhs() override { return targetRef; }
  VDesignObject* getRhs() override { return valueExpr; }
  void eval() override;

  VDesignObject* targetRef;
  VDesignObject* valueExpr;
};

// A module item that keeps the triggers installed on it and fires them when
// its value changes.
class VTriggeredItem : public VModuleItem {
 public:
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void execTriggerList() override;

};

class VVariableDecl : public VTriggeredItem {
 public:
  explicit VVariableDecl(const char* n);
  void resolve(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return name; }
  int getDirection() override { return direction; }
  void setDirection(int d) override { direction = d; }
  VDesignObject* getScope() override { return variableScope; }
  void setScope(VDesignObject* s) override { variableScope = s; }
  VTriggerList* getTriggerList() override { return &run().triggers; }
  int getForced() override { return runIfMade() ? variableRun().forced : 0; }
  void setForced(int flag) override { variableRun().forced = flag; }
  void force(VDesignObject* expr) override;
  void release() override;
  void eval() override;

  VVariableRun& variableRun() { return runAs<VVariableRun>(); }

  int8_t direction = 0;  // 0 none, 1 input, 2 output, 3 inout; first, into the item's last word
  // Made by resolution or the front end in place of a name nothing
  // declares (messages 102 and 629): the error says what is wrong, so no
  // width or type message follows at it.
  uint8_t implicitDeclaration = 0;
  const char* name;
  VDesignObject* variableScope = nullptr;

 protected:
  VItemRun* newRun() override { return newItemRun<VVariableRun>(this); }
};

// Whether a declaration stands in place of a name nothing declares.
inline bool isImplicitDeclaration(VDesignObject* declaration) {
  VVariableDecl* variable = declaration && declaration->kind() == KIND_REG_VAR ? objectCast<VVariableDecl>(declaration)
                                                                               : nullptr;
  return variable && variable->implicitDeclaration;
}

class VRegDeclBase : public VVariableDecl {
 public:
  VRegDeclBase(const char* n, VRange* r);
  void resolve(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return range; }
  void setRange(VRange* r) override { range = r; }
  VObjectList* getPorts() override { return ports; }
  void setPorts(VObjectList* list) override { ports = list; }
  void addPort(VDesignObject* port) override;
  VEvent* getSetValueEvent() override { return &regRun().setValueEvent; }
  void setCollapsable(int flag) override;
  void expandRange(VRange* r) override;

  VRegRun& regRun() { return runAs<VRegRun>(); }

  VRange* range;
  VObjectList* ports = nullptr;  // made on the first addPort

 protected:
  VItemRun* newRun() override { return newItemRun<VRegRun>(this); }
};

class VRegDecl : public VRegDeclBase {
 public:
  VRegDecl(const char* n = nullptr, VRange* r = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
};

class VEventDecl : public VTriggeredItem {
 public:
  explicit VEventDecl(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VObjectList* getPorts() override { return nullptr; }

  const char* name;
};

class VArrayDecl : public VVariableDecl {
 public:
  VArrayDecl(const char* n, VRange* words);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  VRange* getMemoryRange() override { return arrayRange; }

  VRange* arrayRange;
};

class VRegMemoryDecl : public VArrayDecl {
 public:
  VRegMemoryDecl(const char* n = nullptr, VRange* words = nullptr, VRange* element = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return elementRange; }
  VObjectList* getPorts() override { return nullptr; }

  VRange* elementRange;
};

class VTimeArrayDecl : public VArrayDecl {
 public:
  VTimeArrayDecl(const char* n = nullptr, VRange* words = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return elementRange; }

  VRange* elementRange;
};

class VIntegerArrayDecl : public VArrayDecl {
 public:
  VIntegerArrayDecl(const char* n = nullptr, VRange* words = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return elementRange; }

  VRange* elementRange;
};

class VRealArrayDecl : public VArrayDecl {
 public:
  VRealArrayDecl(const char* n = nullptr, VRange* words = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

class VTimeDecl : public VVariableDecl {
 public:
  explicit VTimeDecl(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return range; }

  VRange* range;
};

class VIntegerDecl : public VVariableDecl {
 public:
  explicit VIntegerDecl(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VRange* getRange() override { return range; }

  VRange* range;
};

class VRealDecl : public VVariableDecl {
 public:
  explicit VRealDecl(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

// Net type codes.
enum VNetType : int {
  NET_WIRE = 1,
  NET_TRI = 2,
  NET_TRIREG = 3,
  NET_TRI1 = 4,
  NET_TRI0 = 5,
  NET_WAND = 6,
  NET_WOR = 7,
  NET_TRIAND = 8,
  NET_TRIOR = 9,
  NET_SUPPLY0 = 10,
  NET_SUPPLY1 = 11,
};

class VNetDeclBase : public VVariableDecl {
 public:
  VNetDeclBase(const char* n, int type, VRange* r, VDelay* d, VDriveStrength* strength, int withAssignment);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  int getNetType() override { return netType; }
  void setNetType(int type) override { netType = type; }
  VDelay* getDelay() override { return delay; }
  void setDelay(VDelay* d) override { delay = d; }
  VRange* getRange() override { return range; }
  void setRange(VRange* r) override { range = r; }
  VDesignObject* getSimulatedNet() override { return runIfMade() ? netRun().simulatedNet : nullptr; }
  VDriveStrength* getDriveStrength() override { return driveStrength; }
  int getChargeStrength() override { return chargeStrength; }
  VObjectList* getPorts() override { return ports; }
  void addPort(VDesignObject* port) override;
  VEvent* getEvalEvent() override { return &netRun().evalEvent; }
  VEvent* getSetValueEvent() override { return &netRun().setValueEvent; }
  VDriverList* getDriverList() override { return &netRun().drivers; }
  // The net itself when it was declared with an assignment: callers only ask
  // whether there is one.
  VDesignObject* getImplicitAssignment() override { return implicitAssignment ? this : nullptr; }
  void setValue() override;
  void eval() override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void collapse(VDesignObject* target) override;
  void addDriverToNet(VNetDriver* driver) override;
  void setEarliestChangeTime(int64_t time) override;
  void setCollapsable(int flag) override;
  void expandRange(VRange* r) override;

  VNetRun& netRun() { return runAs<VNetRun>(); }

  int32_t netType;
  int16_t chargeStrength = 4;  // the small fields together, before the pointers
  int16_t implicitAssignment;
  VDelay* delay;
  VRange* range;
  VDriveStrength* driveStrength;
  VObjectList* ports = nullptr;

 protected:
  VItemRun* newRun() override { return newItemRun<VNetRun>(this); }
};

class VNetDecl : public VNetDeclBase {
 public:
  VNetDecl(const char* n = nullptr, int type = 0, VRange* r = nullptr, VDelay* d = nullptr,
           VDriveStrength* strength = nullptr, int withAssignment = 0);
  VDesignObject* clone(VDesignObject* scope) override;
};

class VModulePortBase : public VTriggeredItem {
 public:
  VModulePortBase(VDesignObject* portExpr, const char* n);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  const char* getName() override { return portName; }
  const char* getPortName() override { return portName; }
  int getDirection() override { return direction; }
  void setDirection(int d) override { direction = d; }
  VDelay* getDelay() override { return delay; }
  void setHighConn(VDesignObject* e) override { highConn = e; }
  VDesignObject* getLowConn() override { return lowConn; }
  int getPosition() override { return position; }
  void setPosition(int n) override { position = n; }
  int getCollapsable() override { return collapsable; }
  void setCollapsable(int flag) override { collapsable = flag; }
  VEvent* getEvalEvent() override { return runIfMade() ? portRun().evalEvent : nullptr; }
  VEvent* getSetValueEvent() override { return &portRun().setValueEvent; }
  int64_t getEarliestChangeTime() override { return runIfMade() ? portRun().earliestChange : 0; }
  void setEarliestChangeTime(int64_t t) override { portRun().earliestChange = t; }
  void eval() override;

  VPortRun& portRun() { return runAs<VPortRun>(); }

  int16_t direction = 0;  // first, into the item's last word
  const char* portName;
  VDelay* delay = nullptr;
  VDesignObject* highConn = nullptr;
  VDesignObject* lowConn;
  int32_t position = -1;
  int32_t collapsable = 1;

 protected:
  VItemRun* newRun() override { return newItemRun<VPortRun>(this); }
};

class VModulePort : public VModulePortBase {
 public:
  VModulePort(VDesignObject* portExpr = nullptr, const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
};

// Copies a value between two buffers of possibly different sizes: never more
// than the smaller one holds, nothing when either is missing.
void copyValueBytes(void* to, int toSize, const void* from, int fromSize);

#endif
