/*
 * Defines the nodes of procedural code, from single assignments to loops and blocks, as classes
 * under VStatement. Construction gives a node its source parts; resolution, link and compile fill
 * the fields marked with their names, and interpret runs the node for a thread. setNextStmt tells
 * a node what follows it, and nodes such as an if or a sequential block pass this on to the inner
 * statements where control leaves them. Copies are made by clone and copyFrom, which leave run
 * state behind. System-task enables are also the links of VDeferredList, and assignments keep
 * their rarer data in side tables.
 */
#ifndef TESSARY_TREE_STATEMENTS_H
#define TESSARY_TREE_STATEMENTS_H

// Procedural statements, the case clause and the deferred list of system-task
// enables. Fields marked "run" are interpreter state: zero at construction,
// filled by the pass named, never copied.

#include <cstdint>
#include <ostream>
#include <vector>

#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/object_list.h"
#include "tree/routines.h"
#include "tree/symbol_table.h"

// Declarations are enough here, since the classes below hold just pointers to these types; a
// member held by value would need the type's header.
class VDelay;
class VInteractiveCommand;
class VNonBlockingUpdate;
// An incomplete type will do even for the vector in VAssignRun, as only a pointer to that vector
// is declared there.
struct VHeldIndex;
class VSystemTask;
class VThreadEvent;
class VTrigger;

// Stores one successor and gives defaults that suit a simple statement. A class whose inner
// statements must lead on to the successor overrides setNextStmt.
class VStatement : public VDesignObject {
 public:
  // Derived constructors put their own kind into nodeInfo after this; until then code that looks
  // at the kind finds KIND_UNSET.
  VStatement() : VDesignObject(KIND_UNSET) {}

  // Prints nothing by default; the sequential and the parallel block override it.
  virtual void printBlockOn(std::ostream& os, VDesignObject* block) {}
  // Null means that the statement has no such expression. VAssignmentStatement answers both this
  // and getSourceExpr with its right-hand side.
  virtual VDesignObject* getValueExpr() { return nullptr; }
  virtual VDesignObject* getSourceExpr() { return nullptr; }

  void printBriefOn(std::ostream& os) override;
  // Shows the statement's brief text in place of the detail given, so printBriefOn has to work at
  // any stage at which a statement can be reported.
  int report(int number, const char* detail) override;
  void compile() override;
  // Among the classes here only VReturnStatement answers 1.
  int isHidden() override { return 0; }
  // Does nothing, which fits statements with no inner statement and nothing pending. A class that
  // gains either has to override it, as the classes with such parts do.
  void incapacitate() override {}
  // A later call replaces the earlier successor.
  void setNextStmt(VStatement* s) override { nextStmt = s; }
  VStatement* getNextStmt() override { return nextStmt; }

  // Null when nothing follows. An if or an event control with an inner statement keeps the
  // successor there instead, so read it through getNextStmt.
  VStatement* nextStmt = nullptr;
};

// The truth-test data that compile stores for a condition.
struct VConditionValue {
  // Null, with width 0, until compile; the truth routine takes the two as its arguments.
  void* value = nullptr;
  int32_t width = 0;
  // Starts with a callable routine, not null; it returns 0, which counts as false.
  VTruthRoutine truth = noTruthRoutine;
};

class VReturnStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VDesignObject* clone(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  int isHidden() override { return 1; }
};

// An if without else. Its inner statement is reached by getStmt, not by getThenStmt as in
// VIfElseStatement, and that statement, if there is one, holds the successor.
class VIfStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VIfStatement(VDesignObject* c = nullptr, VStatement* then = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getCondition() override { return condition; }
  VStatement* getStmt() override { return thenStmt; }
  // Doesn't carry the successor over to the new statement; call setNextStmt again after a
  // replacement.
  void setStmt(VStatement* s) override { thenStmt = s; }
  void setNextStmt(VStatement* s) override;
  // Overridden together with setNextStmt, as the two must agree on where the successor is kept.
  VStatement* getNextStmt() override;
  int getWidth() override;
  void incapacitate() override;

  VDesignObject* condition;
  VStatement* thenStmt;
  // A copy starts with the default test, so a cloned if has to be compiled before its condition
  // can hold.
  VConditionValue test;  // run, compile
};

// Unlike the plain if, it keeps the successor in nextStmt as well as in the branches, so the base
// getNextStmt fits and isn't overridden.
class VIfElseStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VIfElseStatement(VDesignObject* c = nullptr, VStatement* then = nullptr, VStatement* otherwise = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getCondition() override { return condition; }
  VStatement* getThenStmt() override { return thenStmt; }
  VStatement* getElseStmt() override { return elseStmt; }
  void setNextStmt(VStatement* s) override;
  int getWidth() override;
  void incapacitate() override;

  VDesignObject* condition;
  VStatement* thenStmt;
  VStatement* elseStmt;
  VConditionValue test;  // run, compile
};

class VCaseStatement;

// One arm of a case: labels and the statement they select. It derives from VDesignObject and has
// no nextStmt, so it doesn't belong in a statement list, whose items are cast to VStatement.
class VCaseClause : public VDesignObject {
 public:
  VCaseClause(VStatement* s = nullptr, VObjectList* labels = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void checkCaseItem(VDesignObject* scope, int caseType, VDesignObject* caseExpr) override;
  int getMaxWidth() override;
  VValueType getMaxType() override;
  void setTypeAndWidth(VDesignObject* scope, VValueType type, int width) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VObjectList* getExprs() override { return exprs; }
  void setExprs(VObjectList* list) override { exprs = list; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  // Only a null list makes a default; a list that is empty but present doesn't.
  int isDefault() override { return exprs == nullptr; }
  void setNextStmt(VStatement* s) override;
  // The width of the clause's statement, not of its labels.
  int getWidth() override;
  void incapacitate() override;
  VStatement* interpret(VThreadEvent* thread) override;
  int compareRegular(const void* value, int width, int size) override;
  int compareX(const void* value, int width, int size) override;
  int compareZ(const void* value, int width, int size) override;

  // Adds the clause in source order; a default clause also becomes the
  // case's default statement.
  void addToCase(VCaseStatement* caseStatement);

  // Null for a default clause. setExprs(nullptr) turns a clause into a default, but doesn't tell
  // the case about it.
  VObjectList* exprs;
  // In a default clause this is the object that addToCase also gives the case as defaultStmt.
  // Replacing it with setStmt afterwards leaves the case with the old one.
  VStatement* stmt;
};

// Adds nothing to VStatement; VCaseStatement is its only subclass here.
class VCaseStatementBase : public VStatement {};

// The clauses stand in source order, and the default one also supplies defaultStmt. Add them with
// addToCase, which keeps both in step and reports misplaced defaults.
class VCaseStatement : public VCaseStatementBase {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VCaseStatement(int type = 3);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  int getCaseType() override { return caseType; }
  VDesignObject* getSelection() override { return selection; }
  // The clauses serve as the object list; copyFrom reads them from the source through this getter.
  VObjectList* getObjects() override { return clauses; }
  int getCaseSynType() override { return synType; }
  void setCaseSynType(int type) override { synType = type; }
  VValueType getType() override { return compareType; }
  // Here the width is that of the comparison. The if classes and the sequential block work theirs
  // out from inner statements, so the two meanings mustn't be mixed up.
  int getWidth() override { return compareWidth; }
  void setNextStmt(VStatement* s) override;
  void incapacitate() override;

  void setExpression(VDesignObject* expr) { selection = expr; }
  // Only appends: a default clause passed here directly isn't checked and doesn't set defaultStmt.
  void addClause(VCaseClause* clause) { clauses->append(clause); }
  void setDefaultStmt(VStatement* s) { defaultStmt = s; }
  VStatement* getDefaultStmt() const { return defaultStmt; }

  int32_t caseType;
  VDesignObject* selection = nullptr;
  // Null until a default is added; addToCase uses that to tell whether one came before.
  VStatement* defaultStmt = nullptr;
  // Made by the constructor, so even a case without clauses has a list.
  VObjectList* clauses;
  int32_t synType = 0;
  void* selectionValue = nullptr;       // run, compile
  VValueType compareType = VALUE_NONE;  // resolution
  // copyFrom takes it from the source's getWidth, so the copy of a resolved case starts with the
  // resolved width, not 0.
  int32_t compareWidth = 0;             // resolution, then compile
  int32_t selectionSize = 0;            // run, compile
};

// What follows the loop is stored in the loop alone. The body isn't told of it, because reaching
// the body's end doesn't leave the loop.
class VForeverStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VForeverStatement(VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void incapacitate() override;

  VStatement* stmt;
};

class VRepeatStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VRepeatStatement(VDesignObject* count = nullptr, VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return countExpr; }
  void setExpr(VDesignObject* e) override { countExpr = e; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void incapacitate() override;

  VDesignObject* countExpr;
  VStatement* stmt;
  void* countValue = nullptr;  // run, compile
  // There is one counter per statement, not one per thread, so it can describe a single run of the
  // loop at a time.
  int32_t remaining = 0;       // run, interpreter
};

// Has the same parts as the plain if, but keeps its successor itself, as control returns to the
// condition after the body.
class VWhileStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VWhileStatement(VDesignObject* c = nullptr, VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getCondition() override { return condition; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void incapacitate() override;

  VDesignObject* condition;
  VStatement* stmt;
  VConditionValue test;  // run, compile
};

// The initial and step parts are statements, not expressions, and are copied with their own kinds
// and run state apart.
class VForStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  // With null defaults an empty node can be made first and filled by copyFrom afterwards.
  VForStatement(VStatement* init = nullptr, VDesignObject* c = nullptr, VStatement* step = nullptr,
                VStatement* body = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VStatement* getInitialAssignment() override { return initial; }
  VDesignObject* getCondition() override { return condition; }
  VStatement* getStepAssignment() override { return stepStmt; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void incapacitate() override;

  VStatement* initial;
  VDesignObject* condition;
  VStatement* stepStmt;
  VStatement* stmt;
  // Zero in a new copy, whatever the source loop was doing.
  int32_t started = 0;   // run, interpreter
  VConditionValue test;  // run, compile
};

// The successor is held both here and in the inner statement, so it is available whether or not
// there is one.
class VDelayControlStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VDelayControlStatement(VDelay* d = nullptr, VStatement* s = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDelay* getDelay() override { return delay; }
  void setDelay(VDelay* d) override { delay = d; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void setNextStmt(VStatement* s) override;
  void incapacitate() override;

  VDelay* delay;
  VStatement* stmt;
  int32_t waiting = 0;                    // run
  // Belongs to this node alone; a copy made during a run doesn't share the source's thread.
  VThreadEvent* pendingThread = nullptr;  // run
};

// Keeps its successor in one place: in stmt if there is one, else in nextStmt. That also covers
// its use inside an assignment, where it has no statement.
class VEventControlStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VEventControlStatement(VDesignObject* e = nullptr, VStatement* s = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getEventControl() override { return eventExpr; }
  VStatement* getStmt() override { return stmt; }
  // Changes the place that getNextStmt reads, so the successor has to be set again afterwards.
  void setStmt(VStatement* s) override { stmt = s; }
  void setNextStmt(VStatement* s) override;
  VStatement* getNextStmt() override;
  void incapacitate() override;

  VDesignObject* eventExpr;
  VStatement* stmt;
  int32_t waiting = 0;                 // run
  VTrigger* pendingTrigger = nullptr;  // run
};

// Combines the compiled truth test of the condition classes with the pending trigger of the event
// control.
class VWaitStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VWaitStatement(VDesignObject* c = nullptr, VStatement* s = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getCondition() override { return condition; }
  VStatement* getStmt() override { return stmt; }
  void setStmt(VStatement* s) override { stmt = s; }
  void setNextStmt(VStatement* s) override;
  void incapacitate() override;

  VDesignObject* condition;
  VStatement* stmt;
  VTrigger* pendingTrigger = nullptr;  // run
  VConditionValue test;                // run, compile
};

// The reference is a source part and is cloned; the object that compile stores in triggered is
// kept apart from it and isn't.
class VEventTriggerStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VEventTriggerStatement(VDesignObject* ref = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return reference; }

  VDesignObject* reference;
  VDesignObject* triggered = nullptr;  // run, compile
};

// Statements that run one after another. It opens no scope: copyFrom hands the scope it was given
// on to the inner statements unchanged.
class VSequentialBlock : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VSequentialBlock(VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBlockOn(std::ostream& os, VDesignObject* block) override;
  void printBriefOn(std::ostream& os) override;
  VObjectList* getStmts() override { return stmts; }
  // Replaces the list without linking it; call setNextStmt afterwards, so that the new last
  // statement learns the successor.
  void setStmts(VObjectList* list) override { stmts = list; }
  void setNextStmt(VStatement* s) override;
  int getWidth() override;
  void incapacitate() override;

  // Null counts as an empty block; setNextStmt and getWidth test for it.
  VObjectList* stmts;
};

// Adds nothing to VStatement; VNamedBlock is its only subclass here.
class VNamedBlockBase : public VStatement {};

// A block that is also a scope: it has its own declarations and name table, and a parent through
// which findInScopes goes on outward. Hierarchical names can pass through it as well.
class VNamedBlock : public VNamedBlockBase {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  // enclosing becomes the parent, but the constructor doesn't declare the block there; that takes
  // a separate call of declare.
  VNamedBlock(const char* n = nullptr, VObjectList* list = nullptr, VDesignObject* enclosing = nullptr);
  // The block already copied into the target scope, else a new copy.
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  void printHierarchicalInstanceName(std::ostream& os) override;
  const char* getName() override { return name; }
  VObjectList* getStmts() override { return stmts; }
  void setStmts(VObjectList* list) override { stmts = list; }
  // The list and the table are members, so these pointers aren't null and stay valid as long as
  // the block does.
  VObjectList* getObjects() override { return &declarations; }
  VSymbolTable* getObjectTable() override { return &table; }
  VDesignObject* getParent() override { return parent; }
  void setParent(VDesignObject* s) override { parent = s; }
  int getTimeUnit() override;
  void incapacitate() override;

  // A named fork ... join: its statements run in parallel.
  int isParallel() const { return parallel; }
  // Any non-zero flag is stored as 1. The node's kind isn't changed here.
  void setParallel(int flag) { parallel = flag ? 1 : 0; }

  // May be null; clone then skips the search for an existing copy.
  const char* name;
  VObjectList* stmts;
  int32_t parallel = 0;
  // declare appends each object here, even if its name is null or taken, while the table gets only
  // the first of a name. Two objects called x give two entries here and one there.
  VObjectList declarations{0};
  VSymbolTable table{10};
  // Null ends the outward search for a name and makes getTimeUnit answer -1.
  VDesignObject* parent;
  int32_t active = 0;                      // run
  VThreadEvent* enteringThread = nullptr;  // run
  int32_t running = 0;                     // run: unfinished branches of a named fork
  VThreadEvent** branchThreads = nullptr;  // a named fork's, made by link
};

// An unnamed fork. The successor stays on the block and isn't given to the branches, since control
// should go on once after the join, not once per branch.
class VParallelBlock : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VParallelBlock(VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBlockOn(std::ostream& os, VDesignObject* block) override;
  void printBriefOn(std::ostream& os) override;
  VObjectList* getStmts() override { return stmts; }
  void setStmts(VObjectList* list) override { stmts = list; }
  void incapacitate() override;

  VObjectList* stmts;
  int32_t running = 0;                     // run
  VThreadEvent* joinThread = nullptr;      // run
  // Has to be known before link, because it gives the size of branchThreads.
  int32_t branchCount = 0;                 // resolution
  VThreadEvent** branchThreads = nullptr;  // branchCount events, made by link
};

// reference is the source part that copies clone. getObject answers with task, which is null until
// resolution.
class VTaskEnableStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VTaskEnableStatement(VDesignObject* ref = nullptr, VObjectList* args = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getReference() override { return reference; }
  VObjectList* getExprs() override { return arguments; }
  void setExprs(VObjectList* list) override { arguments = list; }
  VDesignObject* getObject() override { return task; }
  void incapacitate() override;

  VDesignObject* reference;
  VObjectList* arguments;
  VDesignObject* task = nullptr;  // resolution
  int32_t active = 0;             // run
};

// Carries its own list links, so joining a deferred list needs no allocation, but a statement can
// be in just one list at a time.
class VSystemTaskEnableStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VSystemTaskEnableStatement(const char* n = nullptr, VObjectList* args = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  const char* getName() override { return name; }
  VObjectList* getExprs() override { return arguments; }
  void setExprs(VObjectList* list) override { arguments = list; }
  // Null until setScope or copyFrom gives a scope.
  VDesignObject* getScope() override { return taskScope; }
  void setScope(VDesignObject* s) override { taskScope = s; }

  // Leaves the deferred list; harmless when not in one.
  void unlink();
  // Hands the whole statement to its task, as executeEvent does. Without a task neither does
  // anything.
  void executeDeferred();
  void executeEvent();

  // Null in the sentinel of VDeferredList, which isn't a real enable.
  const char* name;
  VObjectList* arguments;
  // Copies point to the same task object.
  VSystemTask* task = nullptr;  // resolution
  VDesignObject* taskScope = nullptr;
  // Both links are null outside a list and both are set inside one; append and unlink keep it so.
  VSystemTaskEnableStatement* nextDeferred = nullptr;
  VSystemTaskEnableStatement* previousDeferred = nullptr;
};

// The system-task enables to run at the end of a time slot, in the order
// they were added, each at most once. The event queue owns one.
class VDeferredList {
 public:
  VDeferredList();
  // Null and the sentinel are ignored. A statement already in the list moves to the end, so adding
  // A, B, A runs B and then A.
  void append(VSystemTaskEnableStatement* statement);
  // Runs the deferred entry of every statement, including those added while
  // the list runs, until the list is empty.
  void runAll();
  // When this is false, sentinel->nextDeferred is a real entry; runAll relies on that.
  bool empty() const { return sentinel->nextDeferred == sentinel; }

  // Closes the ring: its nextDeferred is the first entry and its previousDeferred the last.
  // Copying the list object would copy just this pointer, and both objects would then share the
  // same entries.
  VSystemTaskEnableStatement* sentinel;
};

// Overrides neither resolve, link nor compile; the node keeps its scope as plain text.
class VScopeTaskStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VScopeTaskStatement(const char* n = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;

  const char* name;
};

// Holds a hierarchical name with one element per part: a.b.c gives the three entries a, b and c.
// resolveHierarchicalName takes its parts in the same form.
class VDottedScopeTaskStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  // Supplies the form without arguments that the other classes get from default arguments.
  VDottedScopeTaskStatement() : VDottedScopeTaskStatement(std::vector<const char*>()) {}
  explicit VDottedScopeTaskStatement(std::vector<const char*> nameParts);
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;

  // Pointers, not text; the characters have to outlive the statement.
  std::vector<const char*> parts;
};

// Like the event trigger, it keeps the cloned reference apart from the object that compile stores.
class VDisableStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VDisableStatement(VDesignObject* ref = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void compile() override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getReference() override { return reference; }

  VDesignObject* reference;
  VDesignObject* target = nullptr;  // run, compile
};

// The procedural continuous assignments (assign, force): a left-hand side
// held to a right-hand side.
class VHeldAssignStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  // kind goes into nodeInfo as given, so the subclass decides what the node is. The class itself
  // can't be created, as keyword() is pure.
  VHeldAssignStatement(int kind, VDesignObject* l, VDesignObject* r);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  VDesignObject* getLhs() override { return lhs; }
  void setLhs(VDesignObject* e) override { lhs = e; }
  VDesignObject* getRhs() override { return rhs; }
  void setRhs(VDesignObject* e) override { rhs = e; }

  VDesignObject* lhs;
  VDesignObject* rhs;
  // Null in a new copy even if the source was compiled, so the copy needs a compile of its own.
  VDesignObject* target = nullptr;  // run, compile

 protected:
  // The keyword of the brief text, with its blank.
  virtual const char* keyword() const = 0;
};

// Differs from force in kind, keyword, resolution and link; running, compiling, copying of the
// fields and printing are shared in the base.
class VProceduralAssignStatement : public VHeldAssignStatement {
 public:
  VProceduralAssignStatement(VDesignObject* l = nullptr, VDesignObject* r = nullptr)
      : VHeldAssignStatement(KIND_PROC_ASSIGN, l, r) {}
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

 protected:
  const char* keyword() const override { return "assign "; }
};

class VForceStatement : public VHeldAssignStatement {
 public:
  VForceStatement(VDesignObject* l = nullptr, VDesignObject* r = nullptr) : VHeldAssignStatement(KIND_FORCE, l, r) {}
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

 protected:
  const char* keyword() const override { return "force "; }
};

// Their undoing (deassign, release): the left-hand side alone.
class VHeldReleaseStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  // Takes no right-hand side, as the statement ends a hold instead of making one.
  VHeldReleaseStatement(int kind, VDesignObject* l);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  // Answered through getExpr, not getLhs. copyFrom reads the source the same way, so the two have
  // to change together.
  VDesignObject* getExpr() override { return lhs; }
  void setExpr(VDesignObject* e) override { lhs = e; }

  VDesignObject* lhs;
  VDesignObject* target = nullptr;  // run, compile
};

// Differs from VReleaseStatement in kind, resolution, link and printing; interpret and compile are
// the base's.
class VDeassignStatement : public VHeldReleaseStatement {
 public:
  explicit VDeassignStatement(VDesignObject* l = nullptr) : VHeldReleaseStatement(KIND_DEASSIGN, l) {}
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

class VReleaseStatement : public VHeldReleaseStatement {
 public:
  explicit VReleaseStatement(VDesignObject* l = nullptr) : VHeldReleaseStatement(KIND_RELEASE, l) {}
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

// An empty statement that is still a node, so it can carry a successor where a null pointer would
// mean that there is no statement.
class VNullStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VNullStatement();
  VDesignObject* clone(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
};

// The node holds the two sides and four small flags; timing and run state are in records found by
// the node's address. Duplicate it with clone, not by copying the object: a copied flag would have
// no record behind it.
class VAssignmentStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  VAssignmentStatement(VDesignObject* l = nullptr, VDesignObject* r = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getValueExpr() override { return rhs; }
  VDesignObject* getSourceExpr() override { return rhs; }
  VDesignObject* getLhs() override { return lhs; }
  void setLhs(VDesignObject* e) override { lhs = e; }
  VDesignObject* getRhs() override { return rhs; }
  void setRhs(VDesignObject* e) override { rhs = e; }
  // Reading doesn't make a record. The flag has to be tested first, as the result of madeTiming is
  // used without a null test.
  VDesignObject* getDelayControl() override { return hasTiming ? madeTiming()->delayControl : nullptr; }
  VDesignObject* getEventControl() override { return hasTiming ? madeTiming()->eventControl : nullptr; }
  int getBlocking() override { return blocking; }
  VDesignObject* getRepeat() override { return hasTiming ? madeTiming()->repeat : nullptr; }
  void incapacitate() override;

  // The intra-assignment timing, given by the front end after construction.
  void setDelayControl(VDesignObject* control) {
    // Null on a statement without a record makes none; null on one with a record clears the field
    // and keeps the record. Setting a control and then null thus ends with hasTiming 1 and
    // delayControl null.
    if (control || hasTiming) intraTiming().delayControl = control;
  }
  void setEventControl(VDesignObject* control) {
    if (control || hasTiming) intraTiming().eventControl = control;
  }
  void setRepeat(VDesignObject* count) {
    if (count || hasTiming) intraTiming().repeat = count;
  }
  // Stored in eight bits, so pass a small flag such as 0 or 1.
  void setBlocking(int flag) { blocking = static_cast<int8_t>(flag); }

  // Intra-assignment timing is rare: it has a record of its own, made when
  // the first control is set. Both records are kept in tables beside the
  // statements, marked by a flag.
  struct VIntraTiming {
    // A null field means that this control is absent, even though the record exists because of
    // another one.
    VDesignObject* delayControl = nullptr;
    VDesignObject* eventControl = nullptr;
    // In Verilog the count goes with an event control, as in a = repeat (3) @(e) b.
    VDesignObject* repeat = nullptr;
  };
  // The simulation state, made on first use.
  struct VAssignRun {
    // A new record starts with zeros and nulls, whichever pass asks for it first.
    int32_t waiting = 0;
    int32_t remainingRepeat = 0;
    void* heldValue = nullptr;              // link
    int32_t rhsSize = 0;                    // compile
    void* rhsValue = nullptr;               // compile
    void* lhsValue = nullptr;               // compile
    VThreadEvent* pendingThread = nullptr;  // link
    VNonBlockingUpdate* freeUpdates = nullptr;  // run: recycled updates
    // Run: the target indexes of a non-blocking update that waits on its
    // event control, read when the statement ran.
    std::vector<VHeldIndex>* controlIndexes = nullptr;
  };
  // Makes the record on the first call, so it suits code that is about to write state.
  VAssignRun& run() { return hasRun ? *madeRun() : makeRun(); }
  // For callers that only look: null means that no state has been made, and asking doesn't make
  // it.
  VAssignRun* runIfMade() const { return hasRun ? madeRun() : nullptr; }
  // The table entries are keyed by this address and have to go when the statement does.
  ~VAssignmentStatement() override;

  // New statements are blocking; a non-blocking one needs setBlocking(0).
  int8_t blocking = 1;
  int8_t immediate = 0;  // resolution

 private:
  // 1 only if the timing table has an entry for this statement. The four one-byte flags stand
  // together and take 4 bytes ahead of the pointers.
  uint8_t hasTiming = 0;  // beside the two flags, before the pointers
  uint8_t hasRun = 0;

 public:
  VDesignObject* lhs;
  VDesignObject* rhs;

 private:
  // Finds or makes the record, as run() does for the other one. Only the setters use it, since a
  // getter shouldn't make a record.
  VIntraTiming& intraTiming() { return hasTiming ? *madeTiming() : makeTiming(); }
  VIntraTiming* madeTiming() const;
  // Go through intraTiming, which makes sure that there is no record yet.
  VIntraTiming& makeTiming();
  VAssignRun* madeRun() const;
  VAssignRun& makeRun();
};

// Marks where an interactive command's statements end, and knows the command, which is what
// commandEndHook takes.
class VCommandEndStatement : public VStatement {
 public:
  VStatement* interpret(VThreadEvent* thread) override;
  explicit VCommandEndStatement(VInteractiveCommand* owner = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void printBriefOn(std::ostream& os) override;
  void resolve(VDesignObject* scope) override;

  // Null for a node made without an owner. The class has no destructor that would delete the
  // command.
  VInteractiveCommand* command;
};

// The design state's scope for interactive commands; null before
// interactive mode starts or without a design state.
VDesignObject* interactiveScope();
// Makes the scope current for interactive commands, and its module (the
// scope itself, or the module that holds it) the current module.
void setInteractiveScope(VDesignObject* scope);

// Leaves a thread whose block was disabled, with nothing behind it, at a
// statement that ends it.
void endDisabledThread(VThreadEvent* thread);

// Called when a thread reaches the end of an interactive command; the
// simulation engine installs it.
extern void (*commandEndHook)(VInteractiveCommand* command);

#endif
