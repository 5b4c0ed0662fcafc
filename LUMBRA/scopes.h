// The objects that hold others by name: module and primitive definitions,
// tasks and functions; and the primitive objects: gates, terminals and the
// rows of a primitive's table.
#pragma once

#include <string_view>
#include <unordered_map>

#include "LUMBRA/object_parts.h"
#include "LUMBRA/vpi_codes.h"

// A definition: its ports, its contents, and the named items that lookup by
// name searches, where the first item of a name is the one found.
class VScope : public VPositioned {
public:
  LB_TEXT_FIELD(Name, name_)
  LB_TEXT_FIELD(DefName, defName_)
  LB_INT_FIELD(TopModule, topModule_)
  LB_LIST_FIELD(Port, ports_)
  LB_LIST_FIELD(Contents, contents_)
  VObject* iterateInternalScope() override { return iterateList(named_); }
  void addNamedObject(VObject* object) override;
  VObject* findNamedObject(const char* name) override;
  LB_INT_FIELD(ScopeWord, scopeWord_)
  int getSize() override;

private:
  const char* name_ = nullptr;
  const char* defName_ = nullptr;
  // Every definition starts as a candidate top module.
  int32_t topModule_ = 1;
  VHandleList ports_;
  VHandleList contents_;
  VHandleList named_;
  VNameIndex names_;
  int32_t scopeWord_ = 0;
};

class VModule : public VScope {
public:
  LB_CLASS(VModule, vpiModule)
  LB_HANDLE_FIELD(Link, link_)
  LB_TEXT_FIELD(DefFile, defFile_)
  LB_INT_FIELD(DefLineNo, defLine_)
  LB_INT_FIELD(TimeUnit, timeUnit_)
  LB_INT_FIELD(TimePrecision, timePrecision_)
  LB_INT_FIELD(DelayMode, delayMode_)
  LB_INT_FIELD(CellInstance, cellInstance_)
  LB_INT_FIELD(DefNetType, defNetType_)
  LB_LIST_FIELD_OR_NULL(ParamAssign, paramAssigns_)

private:
  VObject* link_ = nullptr;
  const char* defFile_ = nullptr;
  int32_t defLine_ = 0;
  int32_t timeUnit_ = 0;
  int32_t timePrecision_ = 0;
  int32_t delayMode_ = 1;
  int32_t cellInstance_ = 0;
  int32_t defNetType_ = vpiWire;
  VHandleList paramAssigns_;
};

class VUdpDefn : public VScope {
public:
  LB_CLASS(VUdpDefn, vpiUdpDefn)
  LB_INT_FIELD(SubType, primType_)
  LB_INT_FIELD(Size, size_)
  LB_LIST_FIELD(TableEntry, entries_)

private:
  // A combinational primitive until a sequential row is read.
  int32_t primType_ = kCombinational;
  int32_t size_ = 0;
  VHandleList entries_;
  static constexpr int32_t kCombinational = 28;
};

// Tasks and functions: their time unit is their module's.
class VTaskBase : public VPositioned {
public:
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(Link, link_)
  LB_HANDLE_FIELD(Stmt, stmt_)
  LB_LIST_FIELD(Contents, contents_)
  VObject* iterateInternalScope() override { return iterateList(named_.list()); }
  void addNamedObject(VObject* object) override { named_.add(object); }
  VObject* findNamedObject(const char* name) override { return named_.find(name); }
  int getTimeUnit() override { return getParent() ? getParent()->getTimeUnit() : 0; }
  // The body goes with the task.
  ~VTaskBase() override;

private:
  const char* name_ = nullptr;
  VObject* link_ = nullptr;
  VObject* stmt_ = nullptr;
  VHandleList contents_;
  VNamedItems named_;
};

class VTask : public VTaskBase {
public:
  LB_CLASS(VTask, vpiTask)
};

// A function is as wide as the variable of its own name declared inside it.
class VFunction : public VTaskBase {
public:
  LB_CLASS(VFunction, vpiFunction)
  int getSize() override;
};

class VGate : public VPositioned {
public:
  LB_CLASS(VGate, vpiGate)
  LB_TEXT_FIELD(Name, name_)
  LB_INT_FIELD(SubType, primType_)
  LB_INT_FIELD(Strength1, strength1_)
  LB_INT_FIELD(Strength0, strength0_)
  LB_HANDLE_FIELD(Delay, delay_)
  LB_HANDLE_FIELD(Link, link_)
  LB_LIST_FIELD(PrimTerm, terminals_)
  // The keyword of the gate's primitive type.
  const char* getDefName() override;

private:
  const char* name_ = nullptr;
  int32_t primType_ = 0;
  int32_t strength1_ = 0;
  int32_t strength0_ = 0;
  VObject* delay_ = nullptr;
  VObject* link_ = nullptr;
  VHandleList terminals_;
};

class VPrimTerm : public VPositioned {
public:
  LB_CLASS(VPrimTerm, vpiPrimTerm)
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(Expr, expr_)
  LB_INT_FIELD(TermIndex, termIndex_)
  LB_INT_FIELD(Direction, direction_)
  int getTermAux() override { return 0; }

private:
  const char* name_ = nullptr;
  VObject* expr_ = nullptr;
  int32_t termIndex_ = 0;
  int32_t direction_ = vpiNoDirection;
};

// One row of a primitive's table, kept as its text.
class VTableEntry : public VPositioned {
public:
  VTableEntry() { value_.format = -1; }
  LB_CLASS(VTableEntry, vpiTableEntry)
  VpiValue* getValue() override { return &value_; }
  void setValue(VpiValue* value) override;
  LB_INT_FIELD(Size, size_)
  int getValueFormat() override { return vpiVectorVal; }

private:
  VpiValue value_;
  int32_t size_ = 0;
};
