// The procedural objects: processes, statements, timing controls and blocks.
#pragma once

#include "LUMBRA/object_parts.h"
#include "LUMBRA/vpi_codes.h"

class VProcessBase : public VPositioned {
public:
  LB_HANDLE_FIELD(Stmt, stmt_)
  LB_HANDLE_FIELD(Link, link_)

private:
  VObject* stmt_ = nullptr;
  VObject* link_ = nullptr;
};

class VAlways : public VProcessBase {
public:
  LB_CLASS(VAlways, vpiAlways)
};

class VInitial : public VProcessBase {
public:
  LB_CLASS(VInitial, vpiInitial)
};

// An if with or without an else: the type is kept, as created.
class VIfElse : public VPositioned {
public:
  // Written out instead of LB_CLASS, which takes one fixed type code per class; here the code is a
  // field of each object.
  const char* className() override { return "VIfElse"; }
  LB_INT_FIELD(Type, type_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Stmt, stmt_)
  LB_HANDLE_FIELD(ElseStmt, elseStmt_)

private:
  // Undefined until the creating code sets it; setting elseStmt_ does not set it.
  int32_t type_ = vpiUndefined;
  VObject* condition_ = nullptr;
  VObject* stmt_ = nullptr;
  VObject* elseStmt_ = nullptr;
};

// An item without expressions is the default item.
class VCaseItem : public VPositioned {
public:
  LB_CLASS(VCaseItem, vpiCaseItem)
  LB_HANDLE_FIELD(Stmt, stmt_)
  LB_LIST_FIELD_OR_NULL(Expr, exprs_)

private:
  VObject* stmt_ = nullptr;
  VHandleList exprs_;
};

class VCaseBase : public VPositioned {};

class VCase : public VCaseBase {
public:
  LB_CLASS(VCase, vpiCase)
  LB_INT_FIELD(SubType, caseType_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_LIST_FIELD(CaseItem, items_)

private:
  // One class serves case, casex and casez: the object type is vpiCase for each, and this field
  // tells them apart once the creating code has set it.
  int32_t caseType_ = vpiUndefined;
  VObject* condition_ = nullptr;
  VHandleList items_;
};

class VForeverStmt : public VPositioned {
public:
  LB_CLASS(VForeverStmt, vpiForever)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* stmt_ = nullptr;
};

// Loops and controls with a condition (a count, an event expression) and a
// statement.
class VRepeat : public VPositioned {
public:
  LB_CLASS(VRepeat, vpiRepeat)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* condition_ = nullptr;
  VObject* stmt_ = nullptr;
};

// Same fields as VRepeat but another meaning: Verilog evaluates a repeat count once on entry and a
// while condition before each pass, so code that handles both must go by the type.
class VWhile : public VPositioned {
public:
  LB_CLASS(VWhile, vpiWhile)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* condition_ = nullptr;
  VObject* stmt_ = nullptr;
};

class VFor : public VPositioned {
public:
  LB_CLASS(VFor, vpiFor)
  LB_HANDLE_FIELD(ForInitStmt, initStmt_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(ForIncStmt, incStmt_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* initStmt_ = nullptr;
  VObject* condition_ = nullptr;
  VObject* incStmt_ = nullptr;
  VObject* stmt_ = nullptr;
};

// Also used inside an assignment, through VAssignment's DelayControl: in "a = #5 b" there is no
// controlled statement, so be ready for a null stmt_.
class VDelayControl : public VPositioned {
public:
  LB_CLASS(VDelayControl, vpiDelayControl)
  LB_HANDLE_FIELD(Delay, delay_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* delay_ = nullptr;
  VObject* stmt_ = nullptr;
};

class VEventControlStmt : public VPositioned {
public:
  LB_CLASS(VEventControlStmt, vpiEventControl)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* condition_ = nullptr;
  VObject* stmt_ = nullptr;
};

// The control in "a = repeat (3) @(posedge clk) b": expr_ is the 3 and eventControl_ the
// "@(posedge clk)". It has no statement of its own, unlike VRepeat, which is the loop.
class VRepeatControl : public VPositioned {
public:
  LB_CLASS(VRepeatControl, vpiRepeatControl)
  LB_HANDLE_FIELD(Expr, expr_)
  LB_HANDLE_FIELD(EventControl, eventControl_)

private:
  VObject* expr_ = nullptr;
  VObject* eventControl_ = nullptr;
};

class VWait : public VPositioned {
public:
  LB_CLASS(VWait, vpiWait)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Stmt, stmt_)

private:
  VObject* condition_ = nullptr;
  VObject* stmt_ = nullptr;
};

class VEventStmt : public VPositioned {
public:
  LB_CLASS(VEventStmt, vpiEventStmt)
  LB_HANDLE_FIELD(NamedEvent, namedEvent_)

private:
  VObject* namedEvent_ = nullptr;
};

class VBlockStmt : public VPositioned {};

class VBegin : public VBlockStmt {
public:
  LB_CLASS(VBegin, vpiBegin)
  LB_LIST_FIELD(Stmt, stmts_)

private:
  VHandleList stmts_;
};

// Differs from VBegin only in its type code: the statements of a fork start together, those of a
// begin run in list order.
class VFork : public VBlockStmt {
public:
  LB_CLASS(VFork, vpiFork)
  LB_LIST_FIELD(Stmt, stmts_)

private:
  VHandleList stmts_;
};

// A named block is a scope of its own: its declarations are its contents
// and named items, and its time unit is that of what encloses it.
class VNamedBlock : public VBlockStmt {
public:
  LB_TEXT_FIELD(Name, name_)
  LB_LIST_FIELD(Stmt, stmts_)
  LB_LIST_FIELD(Contents, contents_)
  VObject* iterateInternalScope() override { return iterateList(named_.list()); }
  void addNamedObject(VObject* object) override { named_.add(object); }
  // Asks this block alone and does not go on to the parent, so a name declared further out is not
  // found here.
  VObject* findNamedObject(const char* name) override { return named_.find(name); }
  // The question climbs through the parent: a block in a task of a module with unit -9 gives -9.
  // Without a parent it gives 0, which cannot be told from a real unit of 0.
  int getTimeUnit() override { return getParent() ? getParent()->getTimeUnit() : 0; }

private:
  const char* name_ = nullptr;
  VHandleList stmts_;
  VHandleList contents_;
  VNamedItems named_;
};

class VNamedBegin : public VNamedBlock {
public:
  LB_CLASS(VNamedBegin, vpiNamedBegin)
};

class VNamedFork : public VNamedBlock {
public:
  LB_CLASS(VNamedFork, vpiNamedFork)
};

class VTfCall : public VPositioned {};

class VTaskCall : public VTfCall {
public:
  LB_CLASS(VTaskCall, vpiTaskCall)
  LB_TEXT_FIELD(Name, name_)
  LB_LIST_FIELD_OR_NULL(Argument, arguments_)
  LB_HANDLE_FIELD(Task, task_)

private:
  const char* name_ = nullptr;
  VHandleList arguments_;
  // Null until set. Verilog allows a call before the task's declaration, so the name is kept on
  // its own and the task can be filled in later.
  VObject* task_ = nullptr;
};

class VSysTaskCall : public VTfCall {
public:
  LB_CLASS(VSysTaskCall, vpiSysTaskCall)
  LB_TEXT_FIELD(Name, name_)
  LB_LIST_FIELD_OR_NULL(Argument, arguments_)

private:
  const char* name_ = nullptr;
  VHandleList arguments_;
};

// The disabled task or block is found by its path, from the parent, at the
// first question and kept.
class VDisable : public VPositioned {
public:
  LB_CLASS(VDisable, vpiDisable)
  LB_TEXT_FIELD(Name, name_)
  VObject* getScope() override;
  // A scope set here is returned by getScope without a lookup; setting null makes the next
  // question look the path up again.
  void setScope(VObject* scope) override { scope_ = scope; }

private:
  const char* name_ = nullptr;
  VObject* scope_ = nullptr;
};

// A procedural assignment, blocking unless told otherwise.
class VAssignment : public VPositioned {
public:
  LB_CLASS(VAssignment, vpiAssignment)
  LB_HANDLE_FIELD(Lhs, lhs_)
  LB_HANDLE_FIELD(Rhs, rhs_)
  LB_HANDLE_FIELD(DelayControl, delayControl_)
  LB_HANDLE_FIELD(EventControl, eventControl_)
  LB_HANDLE_FIELD(RepeatControl, repeatControl_)
  LB_INT_FIELD(Blocking, blocking_)

private:
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
  // Verilog allows at most one timing control inside an assignment: "a = #5 b" uses this one, "a =
  // @(e) b" the next and "a = repeat (2) @(e) b" the last.
  VObject* delayControl_ = nullptr;
  VObject* eventControl_ = nullptr;
  VObject* repeatControl_ = nullptr;
  // For "<=" the creating code must set 0, or the assignment counts as blocking.
  int32_t blocking_ = 1;
};

// The procedural continuous assign.
class VAssignStmt : public VPositioned {
public:
  LB_CLASS(VAssignStmt, vpiAssignStmt)
  LB_HANDLE_FIELD(Lhs, lhs_)
  LB_HANDLE_FIELD(Rhs, rhs_)

private:
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
};

class VDeassignStmt : public VPositioned {
public:
  LB_CLASS(VDeassignStmt, vpiDeassign)
  LB_HANDLE_FIELD(Lhs, lhs_)

private:
  VObject* lhs_ = nullptr;
};

// Verilog's procedural assign drives variables only, while force may also override nets, and wins
// over an assign on the same variable until released.
class VForceStmt : public VPositioned {
public:
  LB_CLASS(VForceStmt, vpiForce)
  LB_HANDLE_FIELD(Lhs, lhs_)
  LB_HANDLE_FIELD(Rhs, rhs_)

private:
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
};

class VReleaseStmt : public VPositioned {
public:
  LB_CLASS(VReleaseStmt, vpiRelease)
  LB_HANDLE_FIELD(Lhs, lhs_)

private:
  VObject* lhs_ = nullptr;
};

// Stands for a lone ";" as a real object, distinct from a null handle, which means that no
// statement was set.
class VNullStmt : public VPositioned {
public:
  LB_CLASS(VNullStmt, vpiNullStmt)
};
