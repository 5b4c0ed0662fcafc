// The actions of statements, expressions, names and specify blocks, read
// from Verilog through the table-driven reader; the operator and timing
// check tables are checked against the action list.
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "LUMBRA/access.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// The statement of the first process of m.
VObject* firstStatement(VObject* m) {
  // A module with no process gives null here instead of an out-of-range read. A caller gets the
  // statement the process holds directly, so `initial begin ... end` yields the block and `always
  // @(...)` yields the event control around it.
  std::vector<VObject*> processes = all(vpiProcess, m);
  return processes.empty() ? nullptr : vpi_handle(vpiStmt, processes[0]);
}

// A path that cannot be opened yields an empty string, not an error. The row counts checked by the
// caller are what turn a missing table into a failure, since a loop over no matches would pass
// unnoticed.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BehaviourActionsTest : public LibraryReaderTest {};

}  // namespace

// Every operator of the table is an action whose shape takes its operand
// count, and builds its code with the operands in source order.
TEST(BehaviourActionTables, OperatorsAndTimingChecksMatchTheActionList) {
  std::string list = readFile(TESSARY_SOURCE_DIR "/LUMBRA/grammar_actions.def");
  std::string ops = readFile(TESSARY_SOURCE_DIR "/LUMBRA/operator_actions.def");
  // Captures the action name, its operand count as a single digit and its code. A row spelled
  // differently, for instance with other spacing, does not match, and then shows up only in the
  // row count.
  std::regex row(R"(LB_OPERATOR_ACTION\((\w+), (\d), (\w+)\))");
  // Indexed by operand count: a row with count 2 must appear in the action list as
  // `LB_ACTION(name, POP2_PUSH)`. The array ends at 3, so an operator with more operands needs a
  // new entry here first.
  const char* shapes[] = {"", "POP_PUSH", "POP2_PUSH", "POP3_PUSH"};
  int rows = 0;
  for (std::sregex_iterator it(ops.begin(), ops.end(), row), end; it != end; ++it, ++rows) {
    std::string entry = "LB_ACTION(" + (*it)[1].str() + ", " + shapes[std::stoi((*it)[2].str())] + ")";
    EXPECT_NE(list.find(entry), std::string::npos) << entry;
  }
  // An exact count, so adding or removing an operator row means changing this number too.
  EXPECT_EQ(rows, 36);
  std::string checks = readFile(TESSARY_SOURCE_DIR "/LUMBRA/timing_check_actions.def");
  std::regex check(R"(LB_TIMING_CHECK_ACTION\((\w+), (\d)\))");
  // The counter is shared by both loops and has to restart before the timing checks are counted.
  rows = 0;
  for (std::sregex_iterator it(checks.begin(), checks.end(), check), end; it != end; ++it, ++rows)
    EXPECT_NE(list.find("LB_ACTION(" + (*it)[1].str() + ", PUSH)"), std::string::npos) << (*it)[1];
  EXPECT_EQ(rows, 7);
  // No entry of the action list may still carry the LB_PENDING mark.
  EXPECT_EQ(list.find("LB_PENDING"), std::string::npos);
}

// Calls the action functions directly with a fresh state, without reading any Verilog. It runs
// outside the fixture, so it sets the current design and the initialised flag by hand before it
// creates an object.
TEST(BehaviourActionTables, EachOperatorBuildsItsCode) {
  setCurrentDesign(new VDesign);
  setLibraryInitialised(true);
  lumbra::ActionState s;
  // Three separate nets, so that comparing handles tells the operands apart.
  VObject* a = vpi_create(vpiNet);
  VObject* b = vpi_create(vpiNet);
  VObject* c = vpi_create(vpiNet);
  struct Case {
    VObject* made;
    int code;
    std::vector<VObject*> operands;
  };
  namespace act = lumbra::actions;
  // The actions run while this table is being built; each row holds the finished operation next to
  // the code and operands it must have.
  std::vector<Case> cases = {
      {act::_unarysub(s, a), vpiMinusOp, {a}},          {act::_unarybitxnor(s, a), vpiUnaryXNorOp, {a}},
      {act::_logicalnot(s, a), vpiNotOp, {a}},          {act::_sub(s, a, b), vpiSubOp, {a, b}},
      {act::_identical(s, a, b), vpiCaseEqOp, {a, b}},  {act::_rightshift(s, a, b), vpiRShiftOp, {a, b}},
      {act::_bitxnor(s, a, b), vpiBitXnorOp, {a, b}},   {act::_eventor(s, a, b), vpiEventOrOp, {a, b}},
      {act::_conditionalexpression(s, a, b, c), vpiConditionOp, {a, b, c}},
      {act::_mintypmax(s, a, b, c), vpiMinTypMaxOp, {a, b, c}},
      {act::_posedge(s, a), vpiPosedgeOp, {a}},          {act::_negedge(s, a), vpiNegedgeOp, {a}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(vpi_get(vpiType, k.made), vpiOperation);
    EXPECT_EQ(vpi_get(vpiOpType, k.made), k.code);
    // Compares handles in order, so `_sub(s, a, b)` with its operands swapped would give {b, a}
    // and fail, even though the operator code is right.
    EXPECT_EQ(all(vpiOperand, k.made), k.operands) << k.code;
  }
  // With a null left operand the operation is still made and iterates over b alone; no null entry
  // takes the place of a.
  EXPECT_EQ(all(vpiOperand, act::_add(s, nullptr, b)), std::vector<VObject*>{b}) << "a lost operand is left out";
  // Both settings are global, so they are put back for the tests that follow. The checks above do
  // not stop the test on failure, so these lines are still reached.
  setLibraryInitialised(false);
  setCurrentDesign(nullptr);
}

// `read` returns the messages of the run, so comparing it with an empty string states that the
// source was accepted without complaint. The numbers with a space after the base letter are part
// of that.
TEST_F(BehaviourActionsTest, ExpressionsAndConstants) {
  EXPECT_EQ(read("module e;\n  wire a, b, c, x1, x2, x3, x4, x5, x6;\n"
                 "  assign x1 = a + b * c;\n"
                 "  assign x2 = {2{a, b}};\n"
                 "  assign x3 = 8'hFF + 'o17 + 4'b 10x1 + 12'd 99;\n"
                 "  assign x4 = (a & b);\n"
                 "  assign x5 = 1.5e1;\n"
                 "  initial $display(\"abc\", a,, b, $time);\nendmodule\n"),
            "");
  VObject* e = definition("e");
  ASSERT_NE(e, nullptr);
  std::vector<VObject*> assigns = all(vpiContAssign, e);
  // The later checks index this vector by source order, so the test stops here if an assignment is
  // missing.
  ASSERT_EQ(assigns.size(), 5u);
  VObject* sum = vpi_handle(vpiRhs, assigns[0]);
  EXPECT_EQ(vpi_get(vpiOpType, sum), vpiAddOp);
  std::vector<VObject*> operands = all(vpiOperand, sum);
  ASSERT_EQ(operands.size(), 2u);
  EXPECT_EQ(operands[0], vpi_handle_by_name("a", e)) << "a reference is the declaration itself";
  // Multiplication binds tighter: x1 is an add whose second operand is the whole `b * c`.
  EXPECT_EQ(vpi_get(vpiOpType, operands[1]), vpiMultOp);
  // Precedence alone does not set the flag; the assignment to x4, with written parentheses, is the
  // counterpart that reads 1.
  EXPECT_EQ(vpi_get(lbParenthesized, sum), 0);

  VObject* repeat = vpi_handle(vpiRhs, assigns[1]);
  EXPECT_EQ(vpi_get(vpiOpType, repeat), vpiMultiConcatOp);
  operands = all(vpiOperand, repeat);
  // `{2{a, b}}` has exactly two operands: the repeat count and one inner concatenation that holds
  // a and b.
  ASSERT_EQ(operands.size(), 2u);
  EXPECT_EQ(vpi_get(vpiType, operands[0]), vpiConstant);
  EXPECT_EQ(valueText(operands[0]), "2");
  EXPECT_EQ(vpi_get(vpiOpType, operands[1]), vpiConcatOp);
  EXPECT_EQ(all(vpiOperand, operands[1]).size(), 2u);

  // ((8'hFF + 'o17) + 4'b10x1) + 12'd99
  VObject* outer = vpi_handle(vpiRhs, assigns[2]);
  std::vector<VObject*> constants;
  // Walks down the left operands and puts each right operand at the front, which restores source
  // order. It meets 99, then 10x1, then 17, and stops when the left operand is the constant FF and
  // no longer an operation.
  for (VObject* op = outer; vpi_get(vpiType, op) == vpiOperation; op = all(vpiOperand, op)[0])
    constants.insert(constants.begin(), all(vpiOperand, op)[1]);
  // The loop never adds the innermost left operand. Three steps down through operand 0 reach FF,
  // which goes in front to complete the four.
  constants.insert(constants.begin(), all(vpiOperand, all(vpiOperand, all(vpiOperand, outer)[0])[0])[0]);
  ASSERT_EQ(constants.size(), 4u);
  struct Expected {
    int type;
    int size;
    const char* digits;
  } expected[] = {{vpiHexConst, 8, "FF"}, {vpiOctConst, 32, "17"}, {vpiBinaryConst, 4, "10x1"}, {vpiDecConst, 12, "99"}};
  // An unsized constant such as `'o17` reads as 32 bits wide. The digits come back without size,
  // base or the space after the base, and an x digit is kept.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(vpi_get(vpiConstType, constants[i]), expected[i].type) << i;
    EXPECT_EQ(vpi_get(vpiSize, constants[i]), expected[i].size) << i;
    EXPECT_EQ(valueText(constants[i]), expected[i].digits) << i;
  }
  EXPECT_EQ(vpi_get(lbParenthesized, vpi_handle(vpiRhs, assigns[3])), 1);
  VObject* real = vpi_handle(vpiRhs, assigns[4]);
  EXPECT_EQ(vpi_get(vpiConstType, real), vpiRealConst);
  VpiValue value;
  // Asks for the value in its own format. The call writes the format it chose back into the
  // struct, so that has to be checked before the real member of the union is read.
  value.format = vpiObjTypeVal;
  vpi_get_value(real, &value);
  ASSERT_EQ(value.format, vpiRealVal);
  EXPECT_DOUBLE_EQ(value.value.real, 15.0);

  VObject* display = firstStatement(e);
  EXPECT_EQ(vpi_get(vpiType, display), vpiSysTaskCall);
  EXPECT_EQ(str(vpiName, display), "$display");
  std::vector<VObject*> args = all(vpiArgument, display);
  // The gap in `a,, b` counts as an argument: it becomes a null operation at index 2, so b stays
  // at 3 and `$time` at 4. Dropping it would shift the later arguments.
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(vpi_get(vpiConstType, args[0]), vpiStringConst);
  EXPECT_EQ(valueText(args[0]), "abc");
  EXPECT_EQ(vpi_get(vpiOpType, args[2]), vpiNullOp);
  EXPECT_EQ(vpi_get(vpiType, args[4]), vpiSysFuncCall);
  EXPECT_EQ(str(vpiName, args[4]), "$time");
}

TEST_F(BehaviourActionsTest, NamesResolveOrBecomeNets) {
  EXPECT_EQ(read("module r(p);\n  input p;\n  reg [7:0] rr, mem [0:3];\n  wire w;\n"
                 "  assign w = x;\n"
                 "  and g1 (w, y, p);\n"
                 "  assign w = top.u1.w;\n"
                 "  initial begin rr = mem[3]; rr[7:4] = rr[1]; rr = x; end\nendmodule\n"),
            "error: \"a.v\", line 5: Undefined variable: x\n");
  VObject* r = definition("r");
  ASSERT_NE(r, nullptr);
  VObject* x = vpi_handle_by_name("x", r);
  ASSERT_NE(x, nullptr);
  // After the message x still becomes a net of the module, placed at the line of its first use, so
  // later references have something to resolve to.
  EXPECT_EQ(vpi_get(vpiType, x), vpiNet);
  EXPECT_EQ(vpi_handle(vpiParent, x), r);
  EXPECT_EQ(vpi_get(vpiLineNo, x), 5);
  VObject* y = vpi_handle_by_name("y", r);
  ASSERT_NE(y, nullptr) << "a gate connection makes its net silently";
  // The flag does not mean that a net was made from use: y reads 0 here, while the dotted name
  // below reads 1.
  EXPECT_EQ(vpi_get(vpiImplicitDecl, y), 0);
  VObject* p = vpi_handle_by_name("p", r);
  EXPECT_EQ(vpi_get(vpiType, p), vpiNet);
  // Index 1 is the second `assign`; the gate between the two is not a continuous assignment. The
  // path is not looked up: the whole text `top.u1.w` becomes the name of an object under r.
  VObject* dotted = vpi_handle(vpiRhs, all(vpiContAssign, r)[1]);
  EXPECT_EQ(str(vpiName, dotted), "top.u1.w");
  EXPECT_EQ(vpi_get(vpiImplicitDecl, dotted), 1);
  EXPECT_EQ(vpi_handle(vpiParent, dotted), r);

  std::vector<VObject*> statements = all(vpiStmt, firstStatement(r));
  ASSERT_EQ(statements.size(), 3u);
  // `mem[3]` reads one word of a memory. The select carries the name of the memory and has it as
  // parent, with the index as a separate constant.
  VObject* word = vpi_handle(vpiRhs, statements[0]);
  EXPECT_EQ(vpi_get(vpiType, word), vpiVarSelect) << "a select of a memory";
  EXPECT_EQ(str(vpiName, word), "mem");
  EXPECT_EQ(vpi_handle(vpiParent, word), vpi_handle_by_name("mem", r));
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiParent, word)), vpiMemory);
  EXPECT_EQ(valueText(vpi_handle(vpiIndex, word)), "3");
  // A range on the left side gives a part select that keeps both bounds as written, 7 and 4.
  VObject* part = vpi_handle(vpiLhs, statements[1]);
  EXPECT_EQ(vpi_get(vpiType, part), vpiPartSelect);
  EXPECT_EQ(valueText(vpi_handle(vpiLeftRange, part)), "7");
  EXPECT_EQ(valueText(vpi_handle(vpiRightRange, part)), "4");
  EXPECT_EQ(vpi_handle(vpiRhs, statements[2]), x) << "the net made once is found again, without a message";
}

// One always block holds a statement of nearly each kind, and the checks below address them by
// their position in the block. Inserting a statement into the source shifts each later index and
// the line number checked for the case item.
TEST_F(BehaviourActionsTest, StatementsTakeTheirParts) {
  EXPECT_EQ(read("module s(clk);\n  input clk;\n  reg a, b; integer i;\n  event ev;\n"
                 "  always @(posedge clk) begin : blk\n"
                 "    if (a) a = 1; else a = 2;\n"
                 "    if (b) b <= #5 a;\n"
                 "    b = repeat (3) @(posedge clk) a;\n"
                 "    for (i = 0; i < 4; i = i + 1) a = @(clk) b;\n"
                 "    case (a)\n      0,\n      1: b = 0;\n      default: ;\n    endcase\n"
                 "    disable blk;\n    -> ev;\n    #1 fork a = 0; join\n"
                 "    while (a) wait (b) forever assign a = b;\n"
                 "    t(a, b);\n  end\n"
                 "  task t; input x, y; deassign a; endtask\nendmodule\n"),
            "");
  VObject* m = definition("s");
  ASSERT_NE(m, nullptr);
  // The event control is the statement of the process and the block hangs beneath it.
  VObject* control = firstStatement(m);
  EXPECT_EQ(vpi_get(vpiType, control), vpiEventControl);
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiCondition, control)), vpiPosedgeOp);
  VObject* block = vpi_handle(vpiStmt, control);
  EXPECT_EQ(vpi_get(vpiType, block), vpiNamedBegin);
  // A named block is a scope, so its parent is the module and not the event control that runs it;
  // that is also why it can be found by name from the module.
  EXPECT_EQ(vpi_handle(vpiParent, block), m);
  EXPECT_EQ(vpi_handle_by_name("blk", m), block);
  std::vector<VObject*> body = all(vpiStmt, block);
  ASSERT_EQ(body.size(), 10u);

  EXPECT_EQ(vpi_get(vpiType, body[0]), vpiIfElse);
  EXPECT_NE(vpi_handle(vpiCondition, body[0]), nullptr);
  EXPECT_NE(vpi_handle(vpiStmt, body[0]), nullptr);
  EXPECT_NE(vpi_handle(vpiElseStmt, body[0]), nullptr);

  // Without an else branch the statement has its own type, vpiIf, and not a vpiIfElse with an
  // empty branch.
  EXPECT_EQ(vpi_get(vpiType, body[1]), vpiIf);
  VObject* nonblocking = vpi_handle(vpiStmt, body[1]);
  EXPECT_EQ(vpi_get(vpiBlocking, nonblocking), 0);
  // The delay in `b <= #5 a` belongs to the assignment itself; it does not wrap it the way `#1
  // fork` does further down.
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiDelayControl, nonblocking)), vpiDelayControl);

  VObject* repeated = body[2];
  EXPECT_EQ(vpi_get(vpiBlocking, repeated), 1);
  // `repeat (3) @(posedge clk)` is one repeat control with the count and the event control as its
  // parts, and the right side stays the plain reference to a.
  VObject* rc = vpi_handle(vpiRepeatControl, repeated);
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(valueText(vpi_handle(vpiExpr, rc)), "3");
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiEventControl, rc)), vpiEventControl);
  EXPECT_EQ(vpi_handle(vpiRhs, repeated), vpi_handle_by_name("a", m));

  VObject* loop = body[3];
  EXPECT_EQ(vpi_get(vpiType, loop), vpiFor);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiForInitStmt, loop)), vpiAssignment);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiForIncStmt, loop)), vpiAssignment);
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiCondition, loop)), vpiLtOp);
  // The loop body is `a = @(clk) b`, an assignment that carries its event control inside.
  EXPECT_NE(vpi_handle(vpiEventControl, vpi_handle(vpiStmt, loop)), nullptr);

  VObject* caseStatement = body[4];
  EXPECT_EQ(vpi_get(vpiCaseType, caseStatement), 1);
  std::vector<VObject*> items = all(vpiCaseItem, caseStatement);
  // Labels joined by a comma share one item, so `0, 1:` and the default make two items, not three.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(all(vpiExpr, items[0]).size(), 2u);
  EXPECT_EQ(vpi_get(vpiLineNo, items[0]), 12) << "the line of the last label";
  // A default item has no label expressions, and iterating over nothing gives null instead of an
  // empty iterator.
  EXPECT_EQ(vpi_iterate(vpiExpr, items[1]), nullptr);
  // A lone semicolon is a statement object of its own, so the item's statement is not null.
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, items[1])), vpiNullStmt);

  EXPECT_EQ(vpi_get(vpiType, body[5]), vpiDisable);
  EXPECT_EQ(str(vpiName, body[5]), "blk");
  EXPECT_EQ(vpi_handle(vpiParent, body[5]), block);
  EXPECT_EQ(vpi_handle(vpiNamedEvent, body[6]), vpi_handle_by_name("ev", m));
  EXPECT_EQ(vpi_get(vpiType, body[7]), vpiDelayControl);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, body[7])), vpiFork);
  EXPECT_EQ(vpi_get(vpiType, body[8]), vpiWhile);
  // Each of while, wait and forever holds the next as its single statement, down to the procedural
  // `assign`.
  VObject* inner = vpi_handle(vpiStmt, body[8]);
  EXPECT_EQ(vpi_get(vpiType, inner), vpiWait);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, inner)), vpiForever);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, vpi_handle(vpiStmt, inner))), vpiAssignStmt);
  // The call comes before the declaration of t in the source and is still accepted with both
  // arguments.
  EXPECT_EQ(vpi_get(vpiType, body[9]), vpiTaskCall);
  EXPECT_EQ(all(vpiArgument, body[9]).size(), 2u);
  VObject* task = vpi_handle_by_name("t", m);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, task)), vpiDeassign);
  // Module, block and task each open a scope; a scope left open would still be current here after
  // the read.
  EXPECT_EQ(lumbra::tableActionState().currentScope, nullptr);
}

TEST_F(BehaviourActionsTest, EveryEarlierDefaultIsReported) {
  EXPECT_EQ(read("module d;\n  reg a;\n  always case (a)\n    default: a = 0;\n    default: a = 1;\n"
                 "    1: a = 0;\n    default: a = 1;\n  endcase\nendmodule\n"),
            "error: \"a.v\", line 5: Multiple default clauses in case statement\n"
            "error: \"a.v\", line 7: Multiple default clauses in case statement\n"
            "error: \"a.v\", line 7: Multiple default clauses in case statement\n");
  // Duplicates are reported but kept, so all four items remain.
  EXPECT_EQ(all(vpiCaseItem, vpi_handle(vpiStmt, all(vpiProcess, definition("d"))[0])).size(), 4u);
}

TEST_F(BehaviourActionsTest, PathsAndTimingChecks) {
  EXPECT_EQ(read("module p(a, b, c, en, clk, d);\n  input a, en, clk, d; output b, c;\n  reg ntfr;\n"
                 "  specify\n    (a => b) = 3;\n    if (en) (a *> b, c) = (1, 2);\n"
                 "    (a -=> c) = 1;\n"
                 "    $setuphold(posedge clk, d, 1, 2, ntfr);\n"
                 "    $width(negedge clk, 5);\n"
                 "  endspecify\nendmodule\n",
                 {"+parseall"}),
            "");
  VObject* m = definition("p");
  ASSERT_NE(m, nullptr);
  std::vector<VObject*> paths = all(vpiModPath, m);
  ASSERT_EQ(paths.size(), 3u);
  // The arrow sets the path type: `=>` reads as 2 and `*>` as 1. Polarity is 3 when no sign is
  // written and 2 for the minus in `-=>`.
  EXPECT_EQ(vpi_get(vpiPathType, paths[0]), 2);
  EXPECT_EQ(vpi_get(vpiPolarity, paths[0]), 3);
  EXPECT_EQ(vpi_handle(vpiCondition, paths[0]), nullptr);
  ASSERT_EQ(all(vpiModPathIn, paths[0]).size(), 1u);
  // A path end is an object of its own that wraps the net and adds a direction, 1 for the input
  // side and 2 for the output side.
  VObject* in = all(vpiModPathIn, paths[0])[0];
  EXPECT_EQ(vpi_get(vpiDirection, in), 1);
  EXPECT_EQ(vpi_handle(vpiExpr, in), vpi_handle_by_name("a", m));
  EXPECT_EQ(vpi_get(vpiDirection, all(vpiModPathOut, paths[0])[0]), 2);
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, paths[0])), "3");
  EXPECT_EQ(vpi_get(vpiPathType, paths[1]), 1);
  EXPECT_EQ(vpi_handle(vpiCondition, paths[1]), vpi_handle_by_name("en", m));
  // `(a *> b, c)` stays one path with two outputs; it is not split into two paths.
  EXPECT_EQ(all(vpiModPathOut, paths[1]).size(), 2u);
  // Several delays are gathered in a list operation, while the single delay of the first path is
  // the bare constant.
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiDelay, paths[1])), vpiListOp);
  EXPECT_EQ(vpi_handle(vpiCondition, paths[2]), nullptr) << "the condition went to one path";
  EXPECT_EQ(vpi_get(vpiPolarity, paths[2]), 2);

  std::vector<VObject*> checks = all(vpiTchk, m);
  // Two source lines give three checks, because `$setuphold` is split into a setup check with
  // limit 1 and a hold check with limit 2; `$width` is the third.
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(vpi_get(vpiTchkType, checks[0]), 1);
  EXPECT_EQ(vpi_get(vpiTchkType, checks[1]), 2);
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, checks[0])), "1");
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, checks[1])), "2");
  for (int code : {vpiTchkRefTerm, vpiTchkDataTerm, vpiTchkNotifier}) {
    // Tested for null first, because two missing terms would compare as equal on the next line.
    EXPECT_NE(vpi_handle(code, checks[1]), nullptr) << code;
    EXPECT_EQ(vpi_handle(code, checks[0]), vpi_handle(code, checks[1])) << code;
  }
  VObject* reference = vpi_handle(vpiTchkRefTerm, checks[1]);
  // The edge is a set of transition bits: posedge is 1 + 4 + 8 = 13 and negedge, checked for
  // `$width` below, is 2 + 16 + 32 = 50.
  EXPECT_EQ(vpi_get(vpiEdge, reference), 13);
  EXPECT_EQ(vpi_handle(vpiExpr, reference), vpi_handle_by_name("clk", m));
  // The notifier is the register itself, unlike the reference term, which wraps its net in an
  // object that also holds the edge.
  EXPECT_EQ(vpi_handle(vpiTchkNotifier, checks[1]), vpi_handle_by_name("ntfr", m));
  EXPECT_EQ(vpi_get(vpiTchkType, checks[2]), 4);
  EXPECT_EQ(vpi_get(vpiEdge, vpi_handle(vpiTchkRefTerm, checks[2])), 50);
}
