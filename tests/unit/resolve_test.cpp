// The resolution pass over designs built from source: the value types and
// widths it settles, parameter values, the walk over the design units, and
// the faults it mends.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/system_tasks.h"
#include "tests/unit/resolve_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/references.h"
#include "tree/statements.h"

namespace {

// Builds small Verilog modules with resolveText, which returns the messages of building and
// resolving as one string, and then looks up the settled objects by unit, kind or name. An
// expected empty string therefore means that neither stage reported anything. Tests that must step
// in between the stages call build and resolveDesignUnits themselves, and one skips the parser and
// resolves identifiers made by hand. The declarations here supply the operands that the first
// test's table names.
const char kOperands[] =
    "  reg [7:0] a, b;\n  reg [39:0] wide;\n  reg c;\n  integer i;\n  real r;\n"
    "  reg [7:0] mem [0:3];\n  wire [7:0] w;\n"
    "  function [5:0] f;\n    input x;\n    f = x;\n  endfunction\n";

// Widths come from the operands and not from the target: w has 8 bits, yet a + wide is expected at
// max(8, 40) = 40. The type does not follow from the width alone: i + i and i + a are both 32 wide
// but differ in type, and {a, b} is held as bytes at only 16 bits.
TEST_F(ResolveTest, ExpressionsTakeTheirTypeAndWidth) {
  struct {
    const char* expr;
    int type;
    int width;
  } cases[] = {
      {"a + b", VALUE_PACKED, 8},
      {"a + wide", VALUE_BYTES, 40},
      {"i + a", VALUE_PACKED, 32},
      {"i + i", VALUE_WORD, 32},
      {"i + wide", VALUE_BYTES, 40},
      {"r + a", VALUE_REAL, 1},
      {"c & a", VALUE_PACKED, 8},
      {"c & c", VALUE_BIT, 1},
      {"a == b", VALUE_BIT, 1},
      {"a && wide", VALUE_BIT, 1},
      {"!a", VALUE_BIT, 1},
      {"&a", VALUE_BIT, 1},
      {"~a", VALUE_PACKED, 8},
      {"-wide", VALUE_BYTES, 40},
      {"a << 2", VALUE_PACKED, 8},
      {"c ? a : wide", VALUE_BYTES, 40},
      {"{a, b}", VALUE_BYTES, 16},
      {"{3{a}}", VALUE_BYTES, 24},
      {"\"abc\"", VALUE_BYTES, 24},
      {"4'b1010", VALUE_PACKED, 4},
      {"1'b1", VALUE_BIT, 1},
      {"40'h0", VALUE_BYTES, 40},
      {"7", VALUE_WORD, 32},
      {"1.5", VALUE_REAL, 1},
      {"'h5", VALUE_PACKED, 32},
      {"a[3]", VALUE_BIT, 1},
      {"a[5:2]", VALUE_PACKED, 4},
      {"mem[1]", VALUE_PACKED, 8},
      {"f(c)", VALUE_PACKED, 6},
      {"wide", VALUE_BYTES, 40},
      {"r", VALUE_REAL, 1},
      // A part-select of an integer is as wide as its own range.
      {"i[3:0]", VALUE_WORD, 4},
  };
  std::string text = std::string("module m;\n") + kOperands;
  for (const auto& c : cases) text += std::string("  assign w = ") + c.expr + ";\n";
  text += "endmodule\n";
  EXPECT_EQ(resolveText(text), "");
  const std::vector<VDesignObject*> values = assignedValues("m");
  // Each case became one assignment, in table order, and the loop uses k for both lists, so a
  // differing count must stop the test here.
  ASSERT_EQ(values.size(), sizeof cases / sizeof cases[0]);
  for (size_t k = 0; k < values.size(); ++k) {
    EXPECT_EQ(values[k]->getType(), cases[k].type) << cases[k].expr;
    EXPECT_EQ(values[k]->getWidth(), cases[k].width) << cases[k].expr;
    EXPECT_EQ(values[k]->getSize(), valueStorageSize(cases[k].type, cases[k].width)) << cases[k].expr;
  }
}

TEST_F(ResolveTest, ParametersHoldTheirValuesInTheirOwnRepresentation) {
  EXPECT_EQ(resolveText("module m;\n  parameter Early = 5;\n  parameter Later = Early + 1;\n"
                        "  parameter [3:0] Narrow = 20;\n  parameter Text = \"ab\";\n  parameter Real = 1.5;\n"
                        "  reg [Early - 1:0] sized;\nendmodule\n"),
            "");
  VDesignObject* later = local(unit("m"), "Later");
  EXPECT_EQ(later->getValueType(), VALUE_WORD);
  EXPECT_EQ(firstWord(later->getCurrentAddress()), 6u);
  // Both value buffers must be filled. firstWord gives 0 for a null buffer, so a missing one fails
  // against 6 instead of crashing.
  EXPECT_EQ(firstWord(later->getPreviousAddress()), 6u);

  VDesignObject* narrow = local(unit("m"), "Narrow");
  EXPECT_EQ(narrow->getValueType(), VALUE_PACKED);
  EXPECT_EQ(narrow->getWidth(), 4);
  const uint32_t* planes = static_cast<const uint32_t*>(narrow->getCurrentAddress());
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(planes[0], 4u);  // 20 cut to four bits
  EXPECT_EQ(planes[1], 0u);

  VDesignObject* text = local(unit("m"), "Text");
  EXPECT_EQ(text->getValueType(), VALUE_BYTES);
  ASSERT_EQ(text->getWidth(), 16);
  // This representation spends one byte on each bit and starts with the last character: 'b' is
  // 0x62, binary 01100010, which read from the low end is 0 1 0 0 0 1 1 0.
  const unsigned char* bits = static_cast<const unsigned char*>(text->getCurrentAddress());
  const unsigned char lowByte[8] = {0, 1, 0, 0, 0, 1, 1, 0};  // 'b', least significant bit first
  EXPECT_EQ(std::memcmp(bits, lowByte, sizeof lowByte), 0);

  VDesignObject* real = local(unit("m"), "Real");
  double v = 0;
  std::memcpy(&v, real->getCurrentAddress(), sizeof v);
  EXPECT_EQ(real->getValueType(), VALUE_REAL);
  EXPECT_DOUBLE_EQ(v, 1.5);

  // The range becomes [5 - 1:0], five bits, so the value of Early must be known before the
  // declared range is worked out.
  EXPECT_EQ(local(unit("m"), "sized")->getWidth(), 5);
}

// Resolving g1 reports the unknown module and adds a placeholder for it; g2 finds that placeholder
// and stays silent. The placeholder joins the end of the module list during the walk, so the walk
// has to reach entries added behind its current one.
TEST_F(ResolveTest, PlaceholdersOfUnknownModulesAreWalkedInTheirTurn) {
  EXPECT_EQ(resolveText("module top;\n  ghost g1 ();\n  ghost g2 ();\nendmodule\n"),
            "(E97)   t.v, line   2: Undefined module or primitive: ghost g1 (...);\n");
  ASSERT_EQ(run().design().getModules().size(), 2u);
  VDesignObject* ghost = run().design().findModule("ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost, run().design().getModules()[1]);
  EXPECT_TRUE(ghost->isReported());
  EXPECT_TRUE(ghost->getUsed());
  EXPECT_TRUE(ghost->isResolved());
  EXPECT_EQ(ofKind(unit("top"), KIND_MODULE_INSTANCE)[1]->getView(), ghost);
}

TEST_F(ResolveTest, UnusedLibraryCellsAreLeftAlone) {
  build("module cell;\n  ghost g ();\nendmodule\n");
  // The mark has to be set after building and before resolving, so resolveText cannot be used
  // here.
  unit("cell")->setLibType(LIB_FILE);
  EXPECT_EQ(messages(captureStdout([&] { resolveDesignUnits(run().design()); })), "");
  EXPECT_FALSE(unit("cell")->isResolved());
  // Had the cell been walked, its ghost instance would have been reported and a placeholder added,
  // making two modules.
  EXPECT_EQ(run().design().getModules().size(), 1u);
}

TEST_F(ResolveTest, AnUndeclaredNameIsReportedOnceAndReadsAsOneBit) {
  VModuleDefinition* m = new VModuleDefinition("m");
  VIdentifier* first = new VIdentifier("y");
  VIdentifier* second = new VIdentifier("y");
  EXPECT_EQ(messages(captureStdout([&] {
              first->resolve(m);
              second->resolve(m);
            })),
            "(E102)  UNKNOWN_FILE, line   0: Undefined variable: y\n");
  ASSERT_NE(first->getObject(), nullptr);
  EXPECT_EQ(second->getObject(), first->getObject());
  EXPECT_EQ(m->findLocal("y"), first->getObject());
  // The placeholder takes the name only: no walk over the declarations,
  // such as the writer's, meets it.
  EXPECT_EQ(m->getObjects()->count, 0);
  EXPECT_TRUE(first->getObject()->isReported());
  EXPECT_EQ(first->getType(), VALUE_BIT);
  EXPECT_EQ(second->getWidth(), 1);
}

// The placeholder is found again by the full dotted name, so the second assignment shares the
// object of the first and adds no message.
TEST_F(ResolveTest, AnUnknownHierarchicalNameIsReportedOnceAndReadsAsOneBit) {
  EXPECT_EQ(resolveText("module m;\n  wire w, v;\n  assign w = top.u.x;\n  assign v = top.u.x;\nendmodule\n"),
            "(W629)  t.v, line   3: Undefined dotted variable: top.u.x\n");
  const std::vector<VDesignObject*> values = assignedValues("m");
  EXPECT_EQ(values[0]->getWidth(), 1);
  EXPECT_EQ(values[0]->getType(), VALUE_BIT);
  EXPECT_TRUE(values[0]->getObject()->isReported());
  EXPECT_EQ(values[1]->getObject(), values[0]->getObject());
}

// The call is met before the function's declaration. The expected 6 is the function's own range
// [5:0], not the 8 bits of w or the single bit of the argument.
TEST_F(ResolveTest, AFunctionDeclaredAfterItsCallGivesTheCallItsWidth) {
  EXPECT_EQ(resolveText("module m;\n  reg c;\n  wire [7:0] w;\n  assign w = later(c);\n"
                        "  function [5:0] later;\n    input x;\n    later = x;\n  endfunction\nendmodule\n"),
            "");
  EXPECT_EQ(assignedValues("m")[0]->getWidth(), 6);
}

// The task declares p, x, e and y in that order. The arguments a and b must pair with x and y;
// counting the parameter and the event would set them against p and x. The absence of messages is
// the whole check.
TEST_F(ResolveTest, ArgumentsPairWithTheVariablesOfATaskOnly) {
  EXPECT_EQ(resolveText("module m;\n  reg a, b;\n  task t;\n    parameter p = 1;\n    input x;\n    event e;\n"
                        "    output y;\n    y = x;\n  endtask\n  initial t(a, b);\nendmodule\n"),
            "");
}

TEST_F(ResolveTest, StatementsRecordWhatTheInterpreterNeeds) {
  EXPECT_EQ(resolveText("module m;\n  reg [7:0] a;\n  reg [39:0] wide;\n  real r;\n  initial begin\n"
                        "    case (a) wide: a = 1; endcase\n    casez (a) 1: a = 1; endcase\n"
                        "    case (r) 1: a = 1; endcase\n    a = 1;\n    a <= 1;\n    a = #1 1;\n"
                        "    fork a = 1; a = 2; a = 3; join\n  end\nendmodule\n"),
            "");
  // The checks below go by position: 0 to 2 are the case statements, 3 to 5 the assignments, 6 the
  // fork. A statement added to the text shifts them.
  VObjectList* s = ofKind(unit("m"), KIND_INITIAL)[0]->getStmt()->getStmts();
  // A case compares at the widest of its selector and labels: 8 against 40 gives 40, and 8 against
  // the 32 bits of a plain 1 gives 32. A real selector makes the comparison real.
  struct {
    int type;
    int width;
  } compares[] = {{VALUE_BYTES, 40}, {VALUE_BYTES, 32}, {VALUE_REAL, 1}};
  for (int k = 0; k < 3; ++k) {
    VCaseStatement* c = objectCast<VCaseStatement>(s->at(k));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getType(), compares[k].type) << k;
    EXPECT_EQ(c->getWidth(), compares[k].width) << k;
    EXPECT_EQ(c->selectionSize, valueStorageSize(compares[k].type, compares[k].width)) << k;
  }
  // Set for a plain = without a delay; the nonblocking <= and the = with #1 both leave it clear.
  EXPECT_EQ(objectCast<VAssignmentStatement>(s->at(3))->immediate, 1);
  EXPECT_EQ(objectCast<VAssignmentStatement>(s->at(4))->immediate, 0);
  EXPECT_EQ(objectCast<VAssignmentStatement>(s->at(5))->immediate, 0);
  EXPECT_EQ(objectCast<VParallelBlock>(s->at(6))->branchCount, 3);
}

TEST_F(ResolveTest, SystemCallsAreBoundAndMayNameWholeArrays) {
  EXPECT_EQ(resolveText("module m;\n  reg [7:0] mem [0:3];\n  time t;\n"
                        "  initial begin\n    $readmemh(\"f\", mem);\n    $my_task(mem);\n    t = $time;\n  end\n"
                        "endmodule\n"),
            "(W372)  t.v, line   6: * Undefined PLI task: $my_task (...)\n");
  VObjectList* s = ofKind(unit("m"), KIND_INITIAL)[0]->getStmt()->getStmts();
  VSystemTaskEnableStatement* readmem = objectCast<VSystemTaskEnableStatement>(s->at(0));
  VSystemTaskEnableStatement* mine = objectCast<VSystemTaskEnableStatement>(s->at(1));
  ASSERT_TRUE(readmem && mine);
  EXPECT_EQ(readmem->task, theSystemTaskRegistry->lookupTask("$readmemh"));
  // An unknown task is warned about but still bound, to an entry that carries its name.
  ASSERT_NE(mine->task, nullptr);
  EXPECT_STREQ(mine->task->name, "$my_task");
  EXPECT_EQ(readmem->getScope(), unit("m"));
  VSysFunctionCall* now = objectCast<VSysFunctionCall>(s->at(2)->getRhs());
  ASSERT_NE(now, nullptr);
  VSystemFunction* time = theSystemTaskRegistry->lookupFunction("$time");
  EXPECT_EQ(now->function, time);
  EXPECT_EQ(now->getWidth(), time->resultWidth());
  EXPECT_EQ(now->getType(), time->resultType());
}

TEST_F(ResolveTest, TheDesignUnitIsCurrentWhileItsItemsAreResolved) {
  build("module m;\n  wire w;\nendmodule\n");
  // Starts null, so a walk that never reaches the probe fails the comparison with the unit below.
  VDesignUnit* seen = nullptr;
  // An item that notes the unit current while it is resolved.
  struct Probe : VModuleItem {
    explicit Probe(VDesignUnit** at) : seenAt(at) {}
    VDesignObject* clone(VDesignObject*) override { return this; }
    void resolve(VDesignObject*) override { *seenAt = currentDesignUnit; }
    VDesignUnit** seenAt;
  };
  unit("m")->declare(new Probe(&seen));
  resolveDesignUnits(run().design());
  EXPECT_EQ(seen, unit("m"));
  EXPECT_EQ(currentDesignUnit, nullptr);
}

}  // namespace
