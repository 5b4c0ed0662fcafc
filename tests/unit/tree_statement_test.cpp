// Statement classes: kinds, case assembly with its messages, the
// next-statement chain, widths, incapacitate, copies, brief texts and the
// deferred list of system-task enables.

#include <cstring>

#include "tests/unit/tree_fixture.h"
#include "tree/module_items.h"
#include "tree/system_task.h"

using TreeStatementTest = TreeSimTest;

namespace {

// Gives the clause a label list even when no labels are passed, unlike defaultClause, which passes
// null.
VCaseClause* clause(VStatement* s, std::initializer_list<VDesignObject*> labels) {
  return new VCaseClause(s, listOf(labels));
}

// The null label list is what makes a clause the default one.
VCaseClause* defaultClause(VStatement* s) { return new VCaseClause(s, nullptr); }

// Stores the pointer, not a copy of the text, so the file name must outlive the object; the
// callers pass literals.
void at(VDesignObject* o, const char* file, int line) {
  o->nodeInfo->file = file;
  o->nodeInfo->line = line;
}

// Moves on by one character after each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Records the deferred calls it receives, in order.
class RecordingTask : public VSystemTask {
 public:
  // Records the call before running the hook, so the order in calls stays right even when the hook
  // adds to the list being run.
  void executeDeferred(VSystemTaskEnableStatement* call) override {
    calls.push_back(call);
    if (onDeferred) onDeferred(call);
  }
  void executeEvent(VSystemTaskEnableStatement* call) override { events.push_back(call); }
  std::vector<VSystemTaskEnableStatement*> calls;
  std::vector<VSystemTaskEnableStatement*> events;
  // Optional: an empty function is skipped. A test sets it to act while a deferred list is
  // running.
  std::function<void(VSystemTaskEnableStatement*)> onDeferred;
};

}  // namespace

// Pins each class to its kind number. The return statement shares KIND_UNSET with whatever else
// has no kind of its own, so kind() alone cannot identify it.
TEST_F(TreeStatementTest, KindsOfTheStatementClasses) {
  struct {
    VDesignObject* object;
    int kind;
  } cases[] = {
      {new VReturnStatement(), KIND_UNSET},
      {new VIfStatement(), KIND_IF},
      {new VIfElseStatement(), KIND_IF_ELSE},
      {new VCaseStatement(0), KIND_CASE},
      {new VCaseClause(), KIND_CASE_ITEM},
      {new VForeverStatement(), KIND_FOREVER},
      {new VRepeatStatement(), KIND_REPEAT},
      {new VWhileStatement(), KIND_WHILE},
      {new VForStatement(), KIND_FOR},
      {new VDelayControlStatement(), KIND_DELAY_CONTROL},
      {new VEventControlStatement(), KIND_EVENT_CONTROL},
      {new VWaitStatement(), KIND_WAIT},
      {new VEventTriggerStatement(), KIND_EVENT_TRIGGER},
      {new VSequentialBlock(), KIND_SEQ_BLOCK},
      {new VNamedBlock(), KIND_NAMED_SEQ_BLOCK},
      {new VParallelBlock(), KIND_PAR_BLOCK},
      {new VTaskEnableStatement(), KIND_TASK_ENABLE},
      {new VSystemTaskEnableStatement(), KIND_SYSTEM_TASK_ENABLE},
      {new VScopeTaskStatement(), KIND_SCOPE_STMT},
      {new VDottedScopeTaskStatement(), KIND_DOTTED_SCOPE_STMT},
      {new VDisableStatement(), KIND_DISABLE},
      {new VProceduralAssignStatement(), KIND_PROC_ASSIGN},
      {new VDeassignStatement(), KIND_DEASSIGN},
      {new VForceStatement(), KIND_FORCE},
      {new VReleaseStatement(), KIND_RELEASE},
      {new VNullStatement(), KIND_NULL_STMT},
      {new VAssignmentStatement(), KIND_ASSIGNMENT},
      {new VCommandEndStatement(), KIND_COMMAND_END},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->kind(), c.kind) << objectKindName(c.kind);
  VReturnStatement& ret = *new VReturnStatement();
  // A return statement counts as hidden, a null statement does not.
  EXPECT_EQ(ret.isHidden(), 1);
  EXPECT_EQ(VNullStatement().isHidden(), 0);
  EXPECT_EQ((new VAssignmentStatement())->getBlocking(), 1);
  EXPECT_EQ((new VCaseStatement())->getCaseType(), 3);  // the type a copy starts from
}

TEST_F(TreeStatementTest, TwoDefaultClausesReportOnceAtTheSecond) {
  VCaseStatement* c = new VCaseStatement(0);
  TestStatement* zero = new TestStatement("r = 0;");
  TestStatement* one = new TestStatement("r = 1;");
  VCaseClause* first = defaultClause(zero);
  VCaseClause* second = defaultClause(one);
  at(first, "c.v", 4);
  at(second, "c.v", 5);
  std::string out = captureStdout([&] {
    first->addToCase(c);
    second->addToCase(c);
  });
  EXPECT_EQ(count(out, "(E186)"), 1) << out;
  EXPECT_NE(out.find("c.v, line   5: Multiple default clauses in case statement"), std::string::npos) << out;
  // The later default wins as the statement to run, but both clauses stay in the case's list in
  // source order.
  EXPECT_EQ(c->getDefaultStmt(), one);
  ASSERT_EQ(c->getObjects()->count, 2);
  EXPECT_EQ(c->getObjects()->items[0], first);
  EXPECT_EQ(c->getObjects()->items[1], second);
  EXPECT_TRUE(second->isReported());
  // The mark goes to the clause that caused the error. The first default stays unmarked, so later
  // reports at it are not silenced.
  EXPECT_FALSE(first->isReported());
}

TEST_F(TreeStatementTest, LabelledClauseAfterTheDefaultWarns) {
  struct {
    bool defaultFirst;
    int warnings;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& k : cases) {
    VCaseStatement* c = new VCaseStatement(1);
    VCaseClause* labelled = clause(new TestStatement(), {new VDecimalNumber(1)});
    VCaseClause* other = defaultClause(new TestStatement());
    at(labelled, "c.v", 9);
    std::string out = captureStdout([&] {
      if (k.defaultFirst) other->addToCase(c);
      labelled->addToCase(c);
      if (!k.defaultFirst) other->addToCase(c);
    });
    EXPECT_EQ(count(out, "(W187)"), k.warnings) << out;
    if (k.warnings) {
      EXPECT_NE(out.find("c.v, line   9: Default clause is not the last clause in case statement"), std::string::npos)
          << out;
    }
    EXPECT_EQ(c->getObjects()->count, 2);
    EXPECT_FALSE(labelled->isDefault());
    EXPECT_TRUE(other->isDefault());
  }
}

TEST_F(TreeStatementTest, NextStatementChain) {
  // One successor for all the blocks below. Each block builds a different statement and checks
  // where it keeps this pointer.
  TestStatement* after = new TestStatement("after;");
  {
    VSequentialBlock& empty = *new VSequentialBlock(new VObjectList(0));
    // With no statement inside to pass it to, an empty block has to keep the successor itself.
    empty.setNextStmt(after);
    EXPECT_EQ(empty.getNextStmt(), after);
  }
  {
    TestStatement* then = new TestStatement();
    VIfStatement& ifStmt = *new VIfStatement(new TestExpr("c"), then);
    ifStmt.setNextStmt(after);
    EXPECT_EQ(then->getNextStmt(), after);
    // The if statement hands the successor to its inner statement and leaves its own field null;
    // getNextStmt() still finds it. Reading the field directly would wrongly look like the end of
    // the chain.
    EXPECT_EQ(ifStmt.nextStmt, nullptr);
    EXPECT_EQ(ifStmt.getNextStmt(), after);
  }
  {
    TestStatement* then = new TestStatement();
    TestStatement* otherwise = new TestStatement();
    VIfElseStatement& ifElse = *new VIfElseStatement(new TestExpr("c"), then, otherwise);
    // Both branches get the successor, so execution goes on at the same place whichever one runs.
    ifElse.setNextStmt(after);
    EXPECT_EQ(ifElse.getNextStmt(), after);
    EXPECT_EQ(then->getNextStmt(), after);
    EXPECT_EQ(otherwise->getNextStmt(), after);
  }
  {
    TestStatement* a = new TestStatement();
    TestStatement* b = new TestStatement();
    TestStatement* d = new TestStatement();
    VCaseStatement& c = *new VCaseStatement(0);
    clause(a, {new VDecimalNumber(0)})->addToCase(&c);
    clause(b, {new VDecimalNumber(1)})->addToCase(&c);
    defaultClause(d)->addToCase(&c);
    // The successor reaches the statement of each clause, the default included.
    c.setNextStmt(after);
    EXPECT_EQ(c.getNextStmt(), after);
    for (TestStatement* s : {a, b, d}) EXPECT_EQ(s->getNextStmt(), after);
  }
  {
    TestStatement* inner = new TestStatement();
    VDelayControlStatement& delay = *new VDelayControlStatement(nullptr, inner);
    delay.setNextStmt(after);
    EXPECT_EQ(delay.getNextStmt(), after);
    EXPECT_EQ(inner->getNextStmt(), after);
    // Takes over the inner statement, which still points to the old successor, to show that
    // setting null overwrites that pointer.
    VWaitStatement& wait = *new VWaitStatement(new TestExpr("c"), inner);
    wait.setNextStmt(nullptr);
    EXPECT_EQ(inner->getNextStmt(), nullptr);
  }
  {
    TestStatement* inner = new TestStatement();
    VEventControlStatement& event = *new VEventControlStatement(new TestExpr("e"), inner);
    event.setNextStmt(after);
    EXPECT_EQ(inner->getNextStmt(), after);
    EXPECT_EQ(event.nextStmt, nullptr);
    EXPECT_EQ(event.getNextStmt(), after);
    VEventControlStatement& intra =
        *new VEventControlStatement(new TestExpr("e"), nullptr);  // an intra-assignment control
    // There is no inner statement to carry the successor here, so the control keeps it itself and
    // must not follow the null pointer.
    intra.setNextStmt(after);
    EXPECT_EQ(intra.getNextStmt(), after);
  }
  {
    TestStatement* first = new TestStatement();
    TestStatement* last = new TestStatement();
    VSequentialBlock& block = *new VSequentialBlock(listOf({first, last}));
    block.setNextStmt(after);
    EXPECT_EQ(block.getNextStmt(), after);
    EXPECT_EQ(last->getNextStmt(), after);
    // Only the last statement gets the block's successor. The block does not link its own
    // statements to each other here, so the first still answers null.
    EXPECT_EQ(first->getNextStmt(), nullptr);
  }
}

// A sequential block adds up its statements, 3 + 4 = 7, while an if-else takes the wider branch: 8
// from 3 and 8, 9 from 9 and 2. Statements with one inner statement pass its width on.
TEST_F(TreeStatementTest, WidthsOfStatements) {
  struct {
    VDesignObject* statement;
    int width;
  } cases[] = {
      {new VSequentialBlock(new VObjectList(0)), 0},
      {new VSequentialBlock(listOf({new TestStatement("a;", 3), new TestStatement("b;", 4)})), 7},
      {new VIfElseStatement(new TestExpr(), new TestStatement("a;", 3), new TestStatement("b;", 8)), 8},
      {new VIfElseStatement(new TestExpr(), new TestStatement("a;", 9), new TestStatement("b;", 2)), 9},
      {new VIfStatement(new TestExpr(), new TestStatement("a;", 5)), 5},
      {new VCaseClause(new TestStatement("a;", 6), nullptr), 6},
      {new VNullStatement(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.statement->getWidth(), c.width) << objectKindName(c.statement->kind());
}

TEST_F(TreeStatementTest, IncapacitateReachesInnerStatements) {
  TestStatement* a = new TestStatement();
  TestStatement* b = new TestStatement();
  // The rows share the statements a and b, which count how often they are stopped.
  struct {
    VDesignObject* statement;
    std::vector<TestStatement*> reached;
  } cases[] = {
      {new VIfStatement(new TestExpr(), a), {a}},
      {new VIfElseStatement(new TestExpr(), a, b), {a, b}},
      {new VWhileStatement(new TestExpr(), a), {a}},
      {new VForeverStatement(a), {a}},
      {new VCaseClause(a, nullptr), {a}},
      {new VSequentialBlock(listOf({a, b})), {a, b}},
      {new VParallelBlock(listOf({a, b})), {a, b}},
      {new VNullStatement(), {}},
  };
  for (const auto& c : cases) {
    // Cleared for each row, or the counts of earlier rows would add up.
    a->incapacitated = b->incapacitated = 0;
    c.statement->incapacitate();
    // The sum equals the number of statements listed, so each listed one is reached exactly once
    // and an unlisted one not at all.
    EXPECT_EQ(a->incapacitated + b->incapacitated, static_cast<int>(c.reached.size()))
        << objectKindName(c.statement->kind());
    for (TestStatement* s : c.reached) EXPECT_EQ(s->incapacitated, 1);
  }

  VCaseStatement& cs = *new VCaseStatement(0);
  VCaseClause* labelled = clause(new TestStatement(), {new VDecimalNumber(0)});
  TestStatement* d = new TestStatement();
  labelled->addToCase(&cs);
  defaultClause(d)->addToCase(&cs);
  cs.incapacitate();
  EXPECT_EQ(static_cast<TestStatement*>(labelled->getStmt())->incapacitated, 1);
  EXPECT_EQ(d->incapacitated, 2);  // once as the default clause's statement, once as the default

  // The loops also drop their progress, the repeat its remaining count and the for its started
  // flag, so a later run does not carry on from the interrupted one.
  VRepeatStatement& repeat = *new VRepeatStatement(new TestExpr(), a);
  repeat.remaining = 5;
  repeat.incapacitate();
  EXPECT_EQ(repeat.remaining, 0);
  VForStatement& loop = *new VForStatement(nullptr, new TestExpr(), nullptr, a);
  loop.started = 1;
  loop.incapacitate();
  EXPECT_EQ(loop.started, 0);
}

TEST_F(TreeStatementTest, IncapacitateReturnsTimingStatementsToIdle) {
  // A delay control takes its thread out of the time slot.
  VThreadEvent before, pending, after;
  // Links three events by hand in the way a time slot holds them, with the pending one in the
  // middle so that both neighbours need mending.
  before.next = &pending;
  pending.previous = &before;
  pending.next = &after;
  after.previous = &pending;
  VDelayControlStatement& delay = *new VDelayControlStatement(nullptr, new TestStatement());
  delay.waiting = 1;
  delay.pendingThread = &pending;
  // Taking the event out joins its neighbours to each other, and the control forgets it. A pointer
  // left behind would later lead to an event that is no longer queued.
  delay.incapacitate();
  EXPECT_EQ(delay.waiting, 0);
  EXPECT_EQ(delay.pendingThread, nullptr);
  EXPECT_EQ(before.next, &after);
  EXPECT_EQ(after.previous, &before);
  EXPECT_EQ(pending.next, nullptr);

  // An event control and a wait take their trigger off what they watch.
  TestItem* clock = new TestItem(KIND_NET, "clk");
  // This trigger lives on the stack, so the event control may only unlink it, not delete it. The
  // wait further down gets one from the heap because it does delete its own.
  CountingTrigger trigger;
  clock->triggers.addFront(&trigger);
  // The identifier is bound to the net, which is how the control finds the trigger list it must
  // clean up.
  VEventControlStatement& event = *new VEventControlStatement(boundIdentifier("clk", clock), new TestStatement());
  event.waiting = 1;
  event.pendingTrigger = &trigger;
  event.incapacitate();
  EXPECT_EQ(event.waiting, 0);
  EXPECT_EQ(clock->triggers.count(), 0);
  // The wait owns its trigger and deletes it.
  CountingTrigger* waited = new CountingTrigger;
  clock->triggers.addFront(waited);
  VWaitStatement& wait = *new VWaitStatement(boundIdentifier("clk", clock), new TestStatement());
  wait.pendingTrigger = waited;
  wait.incapacitate();
  EXPECT_EQ(wait.pendingTrigger, nullptr);
  EXPECT_EQ(clock->triggers.count(), 0);

  // A fork stops every branch thread and then its statements.
  TestStatement* running = new TestStatement();
  // The second branch is left without a statement, so stopping the fork must cope with a null
  // there.
  VThreadEvent branch0, branch1;
  branch0.statement = running;
  VThreadEvent* branches[] = {&branch0, &branch1};
  VParallelBlock& fork = *new VParallelBlock(listOf({new TestStatement()}));
  fork.running = 2;
  fork.branchCount = 2;
  fork.branchThreads = branches;
  fork.incapacitate();
  EXPECT_EQ(fork.running, 0);
  // This statement is not in the fork's own list; it is reached through the branch thread that was
  // standing at it.
  EXPECT_EQ(running->incapacitated, 1);
  // Each branch thread is left at a statement that ends it.
  for (VThreadEvent* b : branches) {
    ASSERT_NE(b->statement, nullptr);
    // interpret() returning null ends a thread. An event of the fork that is still queued
    // somewhere then finishes at once instead of running stopped code.
    EXPECT_EQ(b->statement->interpret(b), nullptr);
  }

  // An assignment forgets its update thread and its repeat count.
  TestStatement* update = new TestStatement();
  VThreadEvent thread;
  thread.statement = update;
  VAssignmentStatement& assign = *new VAssignmentStatement(new TestExpr("a"), new TestExpr("b"));
  // The fields of a running assignment are reached through run(), apart from the parsed parts of
  // the statement.
  assign.run().pendingThread = &thread;
  assign.run().remainingRepeat = 3;
  assign.run().waiting = 1;
  assign.incapacitate();
  EXPECT_EQ(update->incapacitated, 1);
  // The thread object stays, but its statement is taken away, after that statement has itself been
  // stopped.
  EXPECT_EQ(thread.statement, nullptr);
  EXPECT_EQ(assign.run().remainingRepeat, 0);
  EXPECT_EQ(assign.run().waiting, 0);
}

// Disabling an active named block stops its statements and then puts the thread that entered it
// back in the queue, set to the statement after the block.
TEST_F(TreeStatementTest, DisabledNamedBlockResumesItsThreadBehindIt) {
  TestStatement* inside = new TestStatement();
  TestStatement* after = new TestStatement("after;");
  VThreadEvent entered;
  VNamedBlock& block = *new VNamedBlock("blk", listOf({inside}), nullptr);
  // Set directly, because setNextStmt() would hand the successor to the last inner statement, and
  // the test needs it in the block's own field.
  block.nextStmt = after;
  block.enteringThread = &entered;

  block.incapacitate();  // idle: nothing happens
  EXPECT_EQ(inside->incapacitated, 0);
  EXPECT_TRUE(queue.inserted.empty());

  // This flag decides whether there is anything to stop. The call above did nothing without it,
  // although a thread was already recorded.
  block.active = 1;
  block.incapacitate();
  EXPECT_EQ(inside->incapacitated, 1);
  EXPECT_EQ(block.active, 0);
  // Exactly one insertion: queued twice, the thread would run the code behind the block twice.
  ASSERT_EQ(queue.inserted.size(), 1u);
  EXPECT_EQ(queue.inserted[0], &entered);
  // The thread takes up its work at the block's successor, not at the statement where it was
  // stopped.
  EXPECT_EQ(entered.statement, after);
}

TEST_F(TreeStatementTest, TaskEnableStopsTheTaskOnlyWhileActive) {
  TestStatement* body = new TestStatement();
  VTaskDecl* task = new VTaskDecl("t", nullptr);
  task->setStmt(body);
  VTaskEnableStatement& enable = *new VTaskEnableStatement(boundIdentifier("t", task), nullptr);
  // Set by hand here, so that the enable knows its task without being resolved first.
  enable.task = task;
  enable.incapacitate();
  // The task's body belongs to the declaration, not to this enable, so an idle enable must leave
  // it alone.
  EXPECT_EQ(body->incapacitated, 0);
  enable.active = 1;
  enable.incapacitate();
  EXPECT_EQ(body->incapacitated, 1);
  // The flag is cleared along with the stop, so stopping the enable again would find it idle.
  EXPECT_EQ(enable.active, 0);
}

TEST_F(TreeStatementTest, CopiesCloneChildrenAndShareConstants) {
  VDecimalNumber* three = new VDecimalNumber(3);
  TestStatement* then = new TestStatement("then;");
  VIfStatement* source = new VIfStatement(new TestExpr("c"), then);
  TestItem& scope = *new TestItem(KIND_MODULE, "m");
  VIfStatement* copy = objectCast<VIfStatement>(source->clone(&scope));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  // The node information is shared, not copied, so position, error mark and resolved flag are
  // common to source and copy.
  EXPECT_EQ(copy->nodeInfo, source->nodeInfo);
  EXPECT_NE(copy->getCondition(), source->getCondition());
  TestStatement* thenCopy = objectCast<TestStatement>(copy->getStmt());
  ASSERT_NE(thenCopy, nullptr);
  EXPECT_EQ(thenCopy->copiedFrom, then);
  // The target scope is handed on down to the inner statements, which need it to belong to the new
  // scope.
  EXPECT_EQ(thenCopy->copiedInto, &scope);

  VRepeatStatement& repeat = *new VRepeatStatement(three, new TestStatement());
  VRepeatStatement* repeatCopy = objectCast<VRepeatStatement>(repeat.clone(&scope));
  EXPECT_EQ(repeatCopy->getExpr(), three);  // constants are shared
  EXPECT_NE(repeatCopy->getStmt(), repeat.getStmt());

  VAssignmentStatement& assign = *new VAssignmentStatement(new TestExpr("a"), new TestExpr("b"));
  VDelayControlStatement* intra = new VDelayControlStatement(new VConstantDelay(three), nullptr);
  assign.setDelayControl(intra);
  assign.setRepeat(three);
  assign.setBlocking(0);
  assign.immediate = 1;
  assign.run().waiting = 1;
  VAssignmentStatement* assignCopy = objectCast<VAssignmentStatement>(assign.clone(&scope));
  EXPECT_EQ(assignCopy->getBlocking(), 0);
  // The delay control itself is copied, as it has state of its own while it waits; only the
  // constant delay inside it is shared.
  EXPECT_NE(assignCopy->getDelayControl(), intra);
  EXPECT_EQ(assignCopy->getDelayControl()->getDelay(), intra->getDelay());  // a constant delay is shared
  EXPECT_EQ(assignCopy->getRepeat(), three);
  EXPECT_EQ(assignCopy->immediate, 0);  // run-time fields are not copied
  EXPECT_EQ(assignCopy->run().waiting, 0);
  // These two must lead to the copy's own right side. If they still pointed at the source's
  // expression, the copy would evaluate names of the old scope.
  EXPECT_EQ(assignCopy->getValueExpr(), assignCopy->getRhs());
  EXPECT_EQ(assignCopy->getSourceExpr(), assignCopy->getRhs());

  VParallelBlock& fork = *new VParallelBlock(listOf({new TestStatement(), new TestStatement()}));
  fork.branchCount = 2;
  fork.running = 1;
  VParallelBlock* forkCopy = objectCast<VParallelBlock>(fork.clone(&scope));
  // The number of branches describes the statement and is kept, while the count of running
  // branches belongs to one execution and starts at 0.
  EXPECT_EQ(forkCopy->branchCount, 2);
  EXPECT_EQ(forkCopy->running, 0);
  ASSERT_EQ(forkCopy->getStmts()->count, 2);
  EXPECT_NE(forkCopy->getStmts(), fork.getStmts());

  RecordingTask task;
  TestItem& taskScope = *new TestItem(KIND_MODULE, "s");
  VSystemTaskEnableStatement& display = *new VSystemTaskEnableStatement("$display", listOf({new TestExpr("x")}));
  display.task = &task;
  display.setScope(&taskScope);
  VSystemTaskEnableStatement* displayCopy = objectCast<VSystemTaskEnableStatement>(display.clone(&scope));
  // Compares pointers, not texts: the copy uses the same name string.
  EXPECT_EQ(displayCopy->getName(), display.getName());
  EXPECT_EQ(displayCopy->task, &task);
  // A scope set on the enable is kept as it is and not replaced by the scope the copy is made for.
  EXPECT_EQ(displayCopy->getScope(), &taskScope);
  EXPECT_NE(displayCopy->getExprs(), display.getExprs());
  EXPECT_EQ(displayCopy->nextDeferred, nullptr);

  const char* parts[] = {"top", "u1"};
  VDottedScopeTaskStatement& dotted = *new VDottedScopeTaskStatement(std::vector<const char*>(parts, parts + 2));
  VDottedScopeTaskStatement* dottedCopy = objectCast<VDottedScopeTaskStatement>(dotted.clone(&scope));
  EXPECT_EQ(dottedCopy->parts, dotted.parts);
  // The list of parts has its own storage, but the strings in it are shared: the equality above
  // compares their pointers.
  EXPECT_NE(dottedCopy->parts.data(), dotted.parts.data());
}

TEST_F(TreeStatementTest, CaseCopyClonesClausesAndDropsTheSynthesisMarks) {
  VCaseStatement& source = *new VCaseStatement(2);
  source.setExpression(new TestExpr("s"));
  TestStatement* d = new TestStatement("d;");
  clause(new TestStatement("a;"), {new VDecimalNumber(0)})->addToCase(&source);
  defaultClause(d)->addToCase(&source);
  // Marks and sizes are set to values other than their defaults, so the checks can tell a copied
  // field from a fresh one.
  source.setCaseSynType(3);
  source.compareType = VALUE_BYTES;
  source.compareWidth = 12;
  source.selectionSize = 12;
  TestItem& scope = *new TestItem(KIND_MODULE, "m");
  VCaseStatement* copy = objectCast<VCaseStatement>(source.clone(&scope));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getCaseType(), 2);
  EXPECT_EQ(copy->getCaseSynType(), 0);
  // Type and width of the comparison carry over, whereas the synthesis mark and selectionSize go
  // back to 0.
  EXPECT_EQ(copy->getType(), VALUE_BYTES);
  EXPECT_EQ(copy->getWidth(), 12);
  EXPECT_EQ(copy->selectionSize, 0);
  EXPECT_NE(copy->getSelection(), source.getSelection());
  ASSERT_EQ(copy->getObjects()->count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(copy->getObjects()->items[i], source.getObjects()->items[i]);
    EXPECT_EQ(copy->getObjects()->items[i]->kind(), KIND_CASE_ITEM);
  }
  EXPECT_TRUE(copy->getObjects()->items[1]->isDefault());
  TestStatement* defaultCopy = objectCast<TestStatement>(copy->getDefaultStmt());
  ASSERT_NE(defaultCopy, nullptr);
  // The copy's default is a clone of the source's default statement, so running the copy does not
  // touch the source.
  EXPECT_EQ(defaultCopy->copiedFrom, d);
}

TEST_F(TreeStatementTest, NamedBlockCopyReusesTheBlockOfTheTargetScope) {
  VNamedBlock* source = new VNamedBlock("blk", listOf({new TestStatement("x;")}), nullptr);
  TestItem* reg = new TestItem(KIND_REG_VAR, "r");
  source->declare(reg);

  TestItem& holding = *new TestItem(KIND_MODULE, "m");
  VNamedBlock* already = new VNamedBlock("blk", new VObjectList(0), &holding);
  holding.declare(already);
  // The target scope already declares a "blk", so that block is returned and nothing is cloned.
  // Callers must not assume that the result is a new object.
  EXPECT_EQ(source->clone(&holding), already);

  TestItem& other = *new TestItem(KIND_MODULE, "n");
  VNamedBlock* copy = objectCast<VNamedBlock>(source->clone(&other));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  // Compares pointers: source and copy share one name string.
  EXPECT_EQ(copy->getName(), source->getName());
  EXPECT_EQ(copy->findLocal("r"), reg);  // the test item copies as itself
  EXPECT_EQ(copy->getObjects()->count, 1);
  EXPECT_EQ(other.findLocal("blk"), nullptr);  // the caller declares the copy
  ASSERT_EQ(copy->getStmts()->count, 1);
  // The inner statement is copied into the new block, not into the scope around it, so its names
  // are looked up in the block's own declarations first.
  EXPECT_EQ(objectCast<TestStatement>(copy->getStmts()->items[0])->copiedInto, copy);
}

TEST_F(TreeStatementTest, BriefTextsAreTheDetailOfStatementReports) {
  const char* parts[] = {"a", "b"};
  // Type 2 prints as casez. Its expression appears in the text, unlike the conditions of if and
  // while, which are shortened to dots.
  VCaseStatement* casez = new VCaseStatement(2);
  casez->setExpression(new TestExpr("sel"));
  struct {
    VStatement* statement;
    const char* text;
  } cases[] = {
      {new VIfStatement(new TestExpr("c"), new TestStatement()), "if (...) ..."},
      {new VIfElseStatement(new TestExpr("c"), new TestStatement(), new TestStatement()), "if (...) ... else ..."},
      {casez, "casez (sel) ... endcase"},
      {new VCaseStatement(3), ""},
      {new VForeverStatement(new TestStatement()), "forever ..."},
      {new VRepeatStatement(new TestExpr("n"), new TestStatement()), "repeat (n) ..."},
      {new VWhileStatement(new TestExpr("c"), new TestStatement()), "while (...) ..."},
      {new VForStatement(), "for (...) ..."},
      {new VEventControlStatement(new TestExpr("clk"), new TestStatement()), "@clk statement"},
      {new VWaitStatement(new TestExpr("c"), new TestStatement()), "wait (...) statement"},
      {new VSequentialBlock(new VObjectList(0)), "begin ... end"},
      {new VNamedBlock("blk", nullptr, nullptr), "begin ... end : blk"},
      {new VParallelBlock(new VObjectList(0)), "fork ... join"},
      {new VTaskEnableStatement(new TestExpr("t"), nullptr), "t (...)"},
      {new VSystemTaskEnableStatement("$display", nullptr), "$display (...)"},
      {new VScopeTaskStatement("top"), "$scope (...)"},
      {new VDottedScopeTaskStatement(std::vector<const char*>(parts, parts + 2)), "$scope (...)"},
      {new VProceduralAssignStatement(new TestExpr("q"), new TestExpr("d")), "assign q = ...;"},
      {new VForceStatement(new TestExpr("q"), new TestExpr("d")), "force q = ...;"},
      {new VReturnStatement(), "Return statement"},
      {new VCommandEndStatement(), ""},
      {new TestStatement("x = 1;"), "x = 1;"},  // others print their full text
  };
  for (const auto& c : cases) {
    std::ostringstream brief;
    c.statement->printBriefOn(brief);
    EXPECT_EQ(brief.str(), c.text);
  }
  VWhileStatement* loop = new VWhileStatement(new TestExpr("c"), new TestStatement());
  at(loop, "w.v", 7);
  // The text passed to report() is dropped: a statement puts its own brief text there instead, as
  // the missing "ignored" proves.
  std::string out = captureStdout([&] { loop->report(WARN_DFLT_NOT_LAST, "ignored"); });
  EXPECT_NE(out.find("w.v, line   7: Default clause is not the last clause in case statement: while (...) ..."),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("ignored"), std::string::npos);
}

TEST_F(TreeStatementTest, DeferredListRunsEachStatementOncePerTimeSlot) {
  RecordingTask task;
  VSystemTaskEnableStatement& a = *new VSystemTaskEnableStatement("$strobe", nullptr);
  VSystemTaskEnableStatement& b = *new VSystemTaskEnableStatement("$strobe", nullptr);
  VSystemTaskEnableStatement& c = *new VSystemTaskEnableStatement("$strobe", nullptr);
  // The enables are bound to the recording task by hand; without a task, running the list would
  // call nothing.
  for (VSystemTaskEnableStatement* s : {&a, &b, &c}) s->task = &task;
  VDeferredList list;
  EXPECT_TRUE(list.empty());
  list.append(&a);
  list.append(&b);
  list.append(&a);  // moves to the end, still once
  // Runs while the list is being worked off: when b is called, c is added behind a, so the order
  // is b, a, c within the same run.
  task.onDeferred = [&](VSystemTaskEnableStatement* s) {
    if (s == &b) list.append(&c);  // added while the list runs
  };
  list.runAll();
  ASSERT_EQ(task.calls.size(), 3u);
  EXPECT_EQ(task.calls[0], &b);
  EXPECT_EQ(task.calls[1], &a);
  EXPECT_EQ(task.calls[2], &c);
  EXPECT_TRUE(list.empty());
  for (VSystemTaskEnableStatement* s : {&a, &b, &c}) {
    // The links live in the statements themselves, so each statement can be in a list only once,
    // and they must be null again before it is queued for the next time slot.
    EXPECT_EQ(s->nextDeferred, nullptr);
    EXPECT_EQ(s->previousDeferred, nullptr);
  }
  a.unlink();  // not queued: harmless
  EXPECT_TRUE(list.empty());

  list.append(&a);
  list.append(&b);
  // Removes a queued statement from the end of the list; the run below must then call a alone.
  b.unlink();
  // The record of the first run is cleared, or the size check would count its three calls as well.
  task.calls.clear();
  task.onDeferred = nullptr;
  list.runAll();
  ASSERT_EQ(task.calls.size(), 1u);
  EXPECT_EQ(task.calls[0], &a);

  a.executeEvent();
  // An event call goes to the task's executeEvent and does not pass through the deferred list.
  EXPECT_EQ(task.events.size(), 1u);
  VSystemTaskEnableStatement& unbound = *new VSystemTaskEnableStatement("$unknown", nullptr);
  unbound.executeDeferred();  // no task bound: nothing to call
  unbound.executeEvent();
}
