// Tables of small designs whose blocks go through the statement dispatcher
// the way the block lint hands them over (combinational bodies with their
// latch check, clocked bodies in mode 2, initial blocks in mode 0); the
// whole message output is compared.

#include <string>

#include "lint/assignment_lint.h"
#include "lint/lint_checks.h"
#include "lint/statement_lint.h"
#include "tests/unit/lint_fixture.h"
#include "tree/expressions.h"

namespace {

// Looks for an edge at any depth of an event expression. An edge comes either as a node of its own
// kind or as an operator, so both forms are tested before the operands are searched. For "a or
// posedge b" the list itself is no edge, a gives false and the second operand gives true. Null
// counts as no edge.
bool hasEdge(VDesignObject* e) {
  if (!e) return false;
  if (e->kind() == KIND_EDGE_EXPR) return true;
  if (VOperator* op = objectCast<VOperator>(e))
    if (op->getOp() == OP_POSEDGE || op->getOp() == OP_NEGEDGE) return true;
  // Only or-lists and operators are asked for operands; a plain name or select leaves this null
  // and the loop does not run.
  VObjectList* operands = e->kind() == KIND_EVENT_OR || objectCast<VOperator>(e) ? e->getExprs() : nullptr;
  for (int i = 0; operands && i < operands->size(); ++i)
    if (hasEdge(operands->at(i))) return true;
  return false;
}

// Replays the outer part of the block lint by hand: it picks the always and initial blocks of each
// module and gives each body to the dispatcher with the mode its event control calls for. What is
// printed is returned as one string, so the order of messages counts as well as their content.
class LintStatementTablesTest : public LintTest {
 protected:
  // assignmentStyle is global and outlives the test. It is set back to 3 so that the styles seen
  // in one design do not give mixing messages in the next.
  void TearDown() override {
    assignmentStyle = 3;
    LintTest::TearDown();
  }

  // Every module of the text, its blocks in order.
  std::string lintDesignText(const std::string& text) {
    // The design must resolve without a message; otherwise the table that follows would be
    // compared for a broken input.
    EXPECT_EQ(resolveText(text, "table.v"), "");
    // Messages limited to once per run are counted, so the counts start afresh before the output
    // is captured.
    theMessageManager->resetReportCounts();
    return captureStdout([&] {
      for (VDesignObject* unitObject : run().design().getModules()) {
        VDesignUnit* u = objectCast<VDesignUnit>(unitObject);
        if (!u) continue;
        // Each module gets its record and becomes the current one before its blocks are linted.
        // startModule then lets the messages limited to once per module appear again.
        setLintData(u, new TessModuleData);
        setLintModule(u);
        theMessageManager->startModule();
        for (VDesignObject* item : declarations(u)) lintBlock(item, u);
      }
    });
  }

  // Items other than always and initial blocks are passed over, so the body of a task such as
  // pulse adds no messages of its own to the tables.
  void lintBlock(VDesignObject* item, VDesignUnit* u) {
    if (!item || (item->kind() != KIND_ALWAYS && item->kind() != KIND_INITIAL)) return;
    // Clears what the previous block left in the lint environment and makes this one the current
    // item.
    resetItemContext(item);
    VDesignObject* body = item->getStmt();
    if (item->kind() == KIND_INITIAL) {
      lintStmt(body, 0, u);
      return;
    }
    // The record is attached before the body is linted, as linting clocked targets works with the
    // data of the enclosing block.
    setLintData(item, new TessAlwaysData);
    // An always block without an event control at its top is not linted further.
    if (!body || body->kind() != KIND_EVENT_CONTROL) return;
    // One edge anywhere in the event control makes the block clocked; without an edge it goes
    // through the combinational path, which adds the latch check.
    if (hasEdge(body->getEventControl())) {
      lintStmt(body->getStmt(), 2, u);
    } else {
      lintEnv.clockClass = 0;
      lintCombinationalBody(body->getStmt(), u, 1);
    }
  }
};

}  // namespace

// Each block shows one way of covering the selector. With two bits there are four values: y1
// covers three and becomes a latch, while y2 covers all four with two items. casez treats ? and z
// as wildcards but not x, so 2'b1x covers nothing for y9. casex does treat x as one, so the later
// 2'b11 for y10 is covered twice. The value 9 needs four bits against the three of s3 and gives
// both 338 and 263.
TEST_F(LintStatementTablesTest, CaseTable) {
  // The text begins directly after the opening parenthesis, so the module header is the first line
  // of table.v; a line break there would shift every position in the expected output. The synopsys
  // comments are input too: full_case on y5 leaves 455 and no latch, while parallel_case alone on
  // y6 still leaves a latch.
  const char* const design = R"(module cases(s, s3, s12, s8, a, b, y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14, y15);
  input [1:0] s, a, b;
  input [2:0] s3;
  input [11:0] s12;
  input [7:0] s8;
  output y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14, y15;
  reg y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14, y15;
  always @(s)
    case (s)
      2'd0: y1 = 1'b0;
      2'd1: y1 = 1'b1;
      2'd2: y1 = 1'b0;
    endcase
  always @(s)
    case (s)
      2'd0, 2'd3: y2 = 1'b0;
      2'd1, 2'd2: y2 = 1'b1;
    endcase
  always @(s)
    case (s)
      2'd0: y3 = 1'b0;
      default: y3 = 1'b1;
    endcase
  always @(s)
    case (s) // synopsys full_case
      2'd0: y4 = 1'b0;
      default: y4 = 1'b1;
    endcase
  always @(s)
    case (s) // synopsys full_case parallel_case
      2'd0: y5 = 1'b0;
      2'd1: y5 = 1'b1;
    endcase
  always @(s)
    case (s) // synopsys parallel_case
      2'd0: y6 = 1'b0;
      2'd1: y6 = 1'b1;
    endcase
  always @(s)
    case (s)
      2'b00: y7 = 1'b0;
      2'b01, 2'b01: y7 = 1'b1;
      2'b00: y7 = 1'b1;
      default: y7 = 1'b0;
    endcase
  always @(s)
    casez (s)
      2'b1?: y8 = 1'b0;
      2'b0z: y8 = 1'b1;
    endcase
  always @(s)
    casez (s)
      2'b1x: y9 = 1'b0;
      2'b0?: y9 = 1'b1;
    endcase
  always @(s)
    casex (s)
      2'b1x: y10 = 1'b0;
      2'b0?: y10 = 1'b1;
      2'b11: y10 = 1'b1;
    endcase
  always @(s3)
    case (s3)
      9: y11 = 1'b0;
      default: y11 = 1'b1;
    endcase
  always @(s12)
    case (s12)
      12'd0: y12 = 1'b0;
    endcase
  always @(s8)
    casex (s8)
      8'b1xxxxxxx: y13 = 1'b0;
      default: y13 = 1'b1;
    endcase
  always @(s or a or b)
    case (s)
      a: y14 = 1'b0;
      b: y14 = 1'b1;
    endcase
  always @(a)
    case (2'd1)
      2'd1: y15 = 1'b0;
      default: y15 = 1'b1;
    endcase
endmodule
)";
  // 332, 338 and 453/454 show once per module. An uncovered case is a latch
  // unless it is full_case; a case too wide for its table (s12) and one
  // with a variable item (line 78) leave no latch message.
  const char* const expected = R"((W264)  table.v, line   9: Not all possible cases covered: case (s) ... endcase
(W71)   table.v, line   9: Case statement without default clause: case (s) ... endcase
(W410)  table.v, line   7: A latch is inferred: y1
(W410)  table.v, line   7: ^--- Detected at (case (s) ... endcase) at: table.v 9
(W69)   table.v, line  15: Case statement without default clause, but all the cases are covered: case (s) ... endcase
(W332)  table.v, line  20: * Not all possible cases covered, but default case exists: case (s) ... endcase
(W594)  table.v, line  25: Not all cases are covered in full case, but default case exists: case (s) ... endcase
(W551)  table.v, line  25: full_case has a default clause: case (s) ... endcase
(W455)  table.v, line  30: Not all cases are covered in full case: case (s) ... endcase
(W264)  table.v, line  35: Not all possible cases covered: case (s) ... endcase
(W71)   table.v, line  35: Case statement without default clause: case (s) ... endcase
(W410)  table.v, line   7: A latch is inferred: y6
(W410)  table.v, line   7: ^--- Detected at (case (s) ... endcase) at: table.v 35
(W547)  table.v, line  42: Redundant case expression: 2'b01
(W398)  table.v, line  43: Case covered more than once: 2'b00
(W69)   table.v, line  47: Case statement without default clause, but all the cases are covered: casez (s) ... endcase
(W443)  table.v, line  53: * X in based number constant: 2'b1x
(W264)  table.v, line  52: Not all possible cases covered: casez (s) ... endcase
(W71)   table.v, line  52: Case statement without default clause: casez (s) ... endcase
(W410)  table.v, line   7: A latch is inferred: y9
(W410)  table.v, line   7: ^--- Detected at (casez (s) ... endcase) at: table.v 52
(W398)  table.v, line  60: Case covered more than once: 2'b11
(W69)   table.v, line  57: Case statement without default clause, but all the cases are covered: casex (s) ... endcase
(W338)  table.v, line  64: * Unequal length in case item comparison: 9
(W263)  table.v, line  64: Case expression out of range: 9
(W454)  table.v, line  68: * No default, and case is too wide to check if all cases are covered (maximum width is 31): case (s12) ... endcase
(W453)  table.v, line  72: * Case too wide to be checked if all cases are covered (maximum width is 31): casex (s8) ... endcase
(W225)  table.v, line  78: Case expression is not constant: a
(W71)   table.v, line  77: Case statement without default clause: case (s) ... endcase
(W226)  table.v, line  83: Case-select expression is constant: 2'd1
)";
  // The comparison covers the order as well. The latch message follows the messages of its case
  // statement, because the latch check runs after the body; it is placed at the declaration of the
  // variable, and its second line points back to the case. For y14 only the first variable item,
  // a, is reported, not b.
  EXPECT_EQ(lintDesignText(design), expected);
}

// The four modules cover clocked, mixed, combinational and initial bodies, and their order
// matters. mixed_style holds only blocking assignments with delays; the nonblocking ones that 505
// sets against them stand in clocked, so the style is carried from module to module. p uses up
// both 505 and 257, which leaves q with nothing but its flip-flop.
TEST_F(LintStatementTablesTest, AssignmentTable) {
  // Similar statements are placed in different kinds of block on purpose. x = x in a combinational
  // block gives 483, a possible latch, while a = a in an initial block gives 631, a matter of
  // speed. A blocking assignment gives 336 at q = d even though it has no delay. In behavioural, v
  // has four bits and a has one, which is the length mismatch behind 180.
  const char* const design = R"(module clocked(clk, en, d, q, r, cnt, sr, o);
  input clk, en;
  input [7:0] d;
  output [7:0] q, r, cnt, sr, o;
  reg [7:0] q, r, cnt, sr, o;
  always @(posedge clk)
    q = d;
  always @(posedge clk)
    r <= #1 d;
  always @(posedge clk)
    cnt <= cnt + 1;
  always @(posedge clk)
    sr <= sr << 1;
  always @(posedge clk)
    o <= en ? d : 8'bzzzzzzzz;
endmodule

module mixed_style(clk, d, q);
  input clk, d;
  output q;
  reg q, p;
  always @(posedge clk)
    p = #1 d;
  always @(posedge clk)
    q = #1 p;
endmodule

module combinational(a, b, y, z, w);
  input a, b;
  output y, z, w;
  reg y, z, w, x;
  always @(a or b)
    y <= a;
  always @(a or b)
    z <= #1 b;
  always @(a or b)
    w = #1 a;
  always @(a or b)
    x = x;
endmodule

module behavioural(clk, a, b);
  input clk;
  output a, b;
  reg a, b;
  reg [7:0] image [0:3];
  task pulse;
    input k;
    output [3:0] v;
    v = {4{k}};
  endtask
  initial begin
    a = repeat (3) @(posedge clk) b;
    a = a;
    pulse(b, a);
    $display(a);
    $readmemh("image.hex", image);
    $dumpvars(0, behavioural);
  end
endmodule
)";
  // 505 once for the run (line 23); 257 and 182 once per module; 530 is the
  // reference lint's flip-flop at every clocked target.
  const char* const expected = R"((W530)  table.v, line   7: A flipflop is inferred: q
(W336)  table.v, line   7: Blocking delay assignment in sequential always block: q = d;
(W530)  table.v, line   9: A flipflop is inferred: r
(W257)  table.v, line   9: * Delays ignored by synthesis tools: 1
(W280)  table.v, line   9: * Delay in non blocking assignment: #1 statement
(W530)  table.v, line  11: A flipflop is inferred: cnt
(W446)  table.v, line  11: * Reading from an output port: cnt
(W570)  table.v, line  11: Inferred a counter: cnt + 1
(W484)  table.v, line  11: Possible loss of carry/borrow in addition/subtraction: cnt + 1
(W530)  table.v, line  13: A flipflop is inferred: sr
(W565)  table.v, line  13: Inferred a shift register: sr << 1
(W486)  table.v, line  13: Shift overflow, some bits will be lost: sr << 1
(W530)  table.v, line  15: A flipflop is inferred: o
(W541)  table.v, line  15: Tristate is inferred: o
(W530)  table.v, line  23: A flipflop is inferred: p
(W257)  table.v, line  23: * Delays ignored by synthesis tools: 1
(W505)  table.v, line  23: * Mixed assignment styles (delay and nonblocking): p = #1 d;
(W530)  table.v, line  25: A flipflop is inferred: q
(W414)  table.v, line  33: Non blocking assignment in combinational block: y <= a;
(W257)  table.v, line  35: * Delays ignored by synthesis tools: 1
(W335)  table.v, line  35: Non blocking delay assignment in combinational always block: z <= #1 b;
(W336)  table.v, line  37: Blocking delay assignment in sequential always block: w = #1 a;
(W483)  table.v, line  39: Assigning to self. This could imply a latch in synthesis: x = x;
(W446)  table.v, line  53: * Reading from an output port: b
(W299)  table.v, line  53: * Blocking repeat assignment: a = repeat ( 3 )@(posedge clk) b;
(W631)  table.v, line  54: Assigning to self. This is harmless but can reduce simulation speed: a = a;
(W180)  table.v, line  55: Zero extension of extra bits: a
(W182)  table.v, line  56: * Illegal statement for synthesis: $display (...)
)";
  // Messages that are limited in number show only at their first place: $display takes the one 182
  // of its module, and the two system tasks after it print nothing. A new statement placed earlier
  // can therefore remove an expected line further down as well as add one.
  EXPECT_EQ(lintDesignText(design), expected);
}
