// Processes, statements, timing controls and blocks through the access
// functions: what each keeps, named blocks as scopes, and what a disable
// disables.
#include <vector>

#include "tests/lumbra/object_cases.h"

using namespace objectcases;

using LumbraStatements = LumbraObjectTest;

namespace {

// Parent and scope entry are left to the test, since several cases below make just one of the two
// links to show which one a lookup follows.
VObject* named(int type, const char* name) {
  VObject* o = vpi_create(type);
  vpi_put_str(vpiName, o, name);
  return o;
}

}  // namespace

TEST_F(LumbraStatements, EveryClassKeepsItsFields) {
  const std::vector<int> conditionAndStmt = {vpiCondition, vpiStmt};
  // Handles are listed per class, so a statement with both a condition and a body shares
  // conditionAndStmt. A list marked true has a null iterator while empty, one marked false an
  // iterator that yields nothing; the next test checks both kinds directly.
  std::vector<ClassCase> cases = {
      {vpiAlways, "VAlways", vpiAlways, {}, {}, {vpiStmt}, {}},
      {vpiInitial, "VInitial", vpiInitial, {}, {}, {vpiStmt}, {}},
      {vpiCaseItem, "VCaseItem", vpiCaseItem, {}, {}, {vpiStmt}, {{vpiExpr, true}}},
      {vpiCase, "VCase", vpiCase, {{vpiCaseType, vpiUndefined, {{2, 2}, {3, 3}}}}, {}, {vpiCondition},
       {{vpiCaseItem, false}}},
      {vpiForever, "VForeverStmt", vpiForever, {}, {}, {vpiStmt}, {}},
      {vpiRepeat, "VRepeat", vpiRepeat, {}, {}, conditionAndStmt, {}},
      {vpiWhile, "VWhile", vpiWhile, {}, {}, conditionAndStmt, {}},
      {vpiWait, "VWait", vpiWait, {}, {}, conditionAndStmt, {}},
      {vpiEventControl, "VEventControlStmt", vpiEventControl, {}, {}, conditionAndStmt, {}},
      {vpiFor, "VFor", vpiFor, {}, {}, {vpiForInitStmt, vpiCondition, vpiForIncStmt, vpiStmt}, {}},
      {vpiDelayControl, "VDelayControl", vpiDelayControl, {}, {}, {vpiDelay, vpiStmt}, {}},
      {vpiRepeatControl, "VRepeatControl", vpiRepeatControl, {}, {}, {vpiExpr, vpiEventControl}, {}},
      {vpiEventStmt, "VEventStmt", vpiEventStmt, {}, {}, {vpiNamedEvent}, {}},
      {vpiBegin, "VBegin", vpiBegin, {}, {}, {}, {{vpiStmt, false}}},
      {vpiFork, "VFork", vpiFork, {}, {}, {}, {{vpiStmt, false}}},
      {vpiNamedBegin, "VNamedBegin", vpiNamedBegin, {}, {vpiName}, {}, {{vpiStmt, false}}},
      {vpiNamedFork, "VNamedFork", vpiNamedFork, {}, {vpiName}, {}, {{vpiStmt, false}}},
      {vpiTaskCall, "VTaskCall", vpiTaskCall, {}, {vpiName}, {vpiTask}, {{vpiArgument, true}}},
      {vpiSysTaskCall, "VSysTaskCall", vpiSysTaskCall, {}, {vpiName}, {}, {{vpiArgument, true}}},
      {vpiDisable, "VDisable", vpiDisable, {}, {vpiName}, {vpiScope}, {}},
      {vpiAssignment, "VAssignment", vpiAssignment, {{vpiBlocking, 1, {{0, 0}, {1, 1}}}}, {},
       {vpiLhs, vpiRhs, vpiDelayControl, vpiEventControl, vpiRepeatControl}, {}},
      {vpiAssignStmt, "VAssignStmt", vpiAssignStmt, {}, {}, {vpiLhs, vpiRhs}, {}},
      {vpiForce, "VForceStmt", vpiForce, {}, {}, {vpiLhs, vpiRhs}, {}},
      {vpiDeassign, "VDeassignStmt", vpiDeassign, {}, {}, {vpiLhs}, {}},
      {vpiRelease, "VReleaseStmt", vpiRelease, {}, {}, {vpiLhs}, {}},
      {vpiNullStmt, "VNullStmt", vpiNullStmt, {}, {}, {}, {}},
  };
  // An if keeps the type it was created with, and any type it is told.
  for (int type : {vpiIf, vpiIfElse})
    cases.push_back({type, "VIfElse", type, {{vpiType, type, {{vpiIfElse, vpiIfElse}, {vpiIf, vpiIf}}}}, {},
                     {vpiCondition, vpiStmt, vpiElseStmt}, {}});
  for (const ClassCase& c : cases) checkClass(c);
}

TEST_F(LumbraStatements, EmptyListsAnswerAsTheirKindDoes) {
  VObject* begin = vpi_create(vpiBegin);
  VObject* statements = vpi_iterate(vpiStmt, begin);
  // This must hold before the scan that follows, which needs an iterator. A block without
  // statements gives one that ends at once, where a case item without expressions gives none.
  ASSERT_NE(statements, nullptr);
  EXPECT_EQ(vpi_scan(statements), nullptr);
  EXPECT_EQ(vpi_iterate(vpiExpr, vpi_create(vpiCaseItem)), nullptr) << "the default item";
  EXPECT_EQ(vpi_iterate(vpiArgument, vpi_create(vpiTaskCall)), nullptr);
  // A list whose first entry is null yields nothing, so its kind answers
  // with no iterator.
  VObject* call = vpi_create(vpiSysTaskCall);
  // The null entry reads as the end of the list, so the constant behind it cannot be reached. The
  // answer is therefore the one an empty argument list gives.
  vpi_add_handle(vpiArgument, call, nullptr);
  vpi_add_handle(vpiArgument, call, vpi_create(vpiConstant));
  EXPECT_EQ(vpi_iterate(vpiArgument, call), nullptr);
}

TEST_F(LumbraStatements, ANamedBlockIsAScope) {
  VObject* m = named(vpiModule, "m");
  vpi_put_int(vpiTimeUnit, m, -12);
  VObject* t = named(vpiTask, "t");
  vpi_put_handle(vpiParent, t, m);
  vpi_add_handle(vpiTask, m, t);
  VObject* block = named(vpiNamedFork, "blk");
  vpi_put_handle(vpiParent, block, t);
  vpi_add_handle(vpiNamedFork, t, block);
  // The block has no time unit of its own to answer with: the question goes from blk to the task t
  // and on to m, which holds -12. The block created without a parent answers 0.
  EXPECT_EQ(vpi_get(vpiTimeUnit, block), -12) << "the time unit of the task's module";
  EXPECT_EQ(vpi_get(vpiTimeUnit, vpi_create(vpiNamedBegin)), 0);
  VObject* r = named(vpiReg, "r");
  vpi_put_handle(vpiParent, r, block);
  vpi_add_handle(vpiReg, block, r);
  VObject* e = named(vpiNamedEvent, "e");
  // The event gets an entry in the block but no parent. That is enough for it to appear in the
  // block's contents below.
  vpi_add_handle(vpiNamedEvent, block, e);
  VObject* inner = named(vpiNamedBegin, "inner");
  vpi_add_handle(vpiNamedBegin, block, inner);
  VObject* assign = vpi_create(vpiAssignment);
  vpi_add_handle(vpiStmt, block, assign);
  EXPECT_EQ(vpi_handle_by_name("r", block), r);
  EXPECT_EQ(vpi_handle_by_name("R", block), nullptr);
  EXPECT_EQ(vpi_handle_by_name("t", r), t) << "up through the block and the task";
  EXPECT_EQ(scanAll(vpi_iterate(vpiStmt, block)), std::vector<VObject*>{assign});
  // The contents hold the declarations alone. The assignment is reached through vpiStmt and the
  // nested block through vpiInternalScope, so code that walks a block completely has to ask for
  // all three.
  EXPECT_EQ(scanAll(vpi_iterate(-1, block)), (std::vector<VObject*>{r, e}));
  EXPECT_EQ(scanAll(vpi_iterate(vpiInternalScope, block)), std::vector<VObject*>{inner});
  EXPECT_EQ(scanAll(vpi_iterate(vpiInternalScope, t)), std::vector<VObject*>{block});
  // The full name is put together along the parents: r, blk, t, m. This is why the test sets the
  // parent at each of these levels besides adding the objects to their scopes.
  EXPECT_STREQ(vpi_get_str(vpiFullName, r), "m.t.blk.r");
}

TEST_F(LumbraStatements, ADisableFindsWhatItNamesOnce) {
  VObject* m = named(vpiModule, "m");
  VObject* blk = named(vpiNamedBegin, "blk");
  vpi_put_handle(vpiParent, blk, m);
  vpi_add_handle(vpiNamedBegin, m, blk);
  VObject* body = vpi_create(vpiBegin);
  // The unnamed block is entered in no list; its parent link alone connects it. The disable climbs
  // from body to blk and on to m, where the name blk is found.
  vpi_put_handle(vpiParent, body, blk);
  VObject* disable = named(vpiDisable, "blk");
  EXPECT_EQ(vpi_handle(vpiScope, disable), nullptr) << "no parent to look from";
  vpi_put_handle(vpiParent, disable, body);
  EXPECT_EQ(vpi_handle(vpiScope, disable), blk);
  // Changing the name tells a kept answer from a fresh search: nothing called "other" exists, so a
  // second lookup would come back null instead of blk.
  vpi_put_str(vpiName, disable, "other");
  EXPECT_EQ(vpi_handle(vpiScope, disable), blk) << "kept, not looked up again";
  VObject* pending = named(vpiDisable, "later");
  vpi_put_handle(vpiParent, pending, body);
  // A failed search is not kept as the answer. The task is added to m after this, and the same
  // disable then finds it, so a block may be disabled before its target has been entered.
  EXPECT_EQ(vpi_handle(vpiScope, pending), nullptr);
  VObject* later = named(vpiTask, "later");
  vpi_add_handle(vpiTask, m, later);
  EXPECT_EQ(vpi_handle(vpiScope, pending), later) << "looked up again while nothing was found";
  VObject* path = named(vpiDisable, "blk.x");
  // The search starts in m, finds blk among its items and then looks for x inside that block.
  // Starting from the name x alone would find nothing in m.
  vpi_put_handle(vpiParent, path, m);
  VObject* x = named(vpiNamedBegin, "x");
  vpi_add_handle(vpiNamedBegin, blk, x);
  EXPECT_EQ(vpi_handle(vpiScope, path), x) << "a path into a block";
}
