// Constant evaluation: the integer value of resolved constant expressions,
// its reports, and values read past what a select's base holds.

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/resolve_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/references.h"

namespace {

class ConstEvalTest : public ResolveTest {
 protected:
  // The value expression of a parameter of unit m.
  VDesignObject* valueOf(const char* name) { return local(unit("m"), name)->getRhs(); }
  int32_t eval(const char* name) { return evalConstantInt(valueOf(name), unit("m")); }
  const uint32_t* planes(const char* name) {
    return static_cast<const uint32_t*>(local(unit("m"), name)->getCurrentAddress());
  }
};

TEST_F(ConstEvalTest, ValuesOfConstantExpressions) {
  EXPECT_EQ(resolveText("module m;\n  parameter P = 3;\n  parameter Q = P * 4 + 1;\n  parameter N = -5;\n"
                        "  parameter H = 8'hff;\n  parameter [3:0] F = 4'hf;\n  parameter X = 4'b1x01;\n"
                        "endmodule\n"),
            "");
  EXPECT_EQ(eval("Q"), 13);
  EXPECT_EQ(eval("N"), -5);
  EXPECT_EQ(eval("H"), 255);
  EXPECT_EQ(eval("F"), 15);
  // Unknown bits read as the conversion to a word makes them, the same on
  // every evaluation.
  EXPECT_EQ(eval("X"), eval("X"));
  // The conversion is made for the evaluation only.
  EXPECT_EQ(valueOf("H")->kind(), KIND_BASED_NUMBER);
}

TEST_F(ConstEvalTest, ANonConstantBoundReportsAndReadsZero) {
  build("module m;\n  reg r;\n  real x;\nendmodule\n");
  resolveDesignUnits(run().design());
  VIdentifier* variable = new VIdentifier("r");
  VIdentifier* real = new VIdentifier("x");
  int32_t a = 1;
  int32_t b = 1;
  EXPECT_EQ(messages(captureStdout([&] {
              a = resolveConstantInt(variable, unit("m"));
              b = resolveConstantInt(real, unit("m"));
            })),
            "(E79)   t.v, line   5: Range boundaries need to be constant expressions: r\n"
            "(E79)   t.v, line   5: Range boundaries need to be constant expressions: x\n");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(ConstEvalTest, SelectsPastTheStoredBitsReadUnknown) {
  EXPECT_EQ(resolveText("module m;\n  parameter [7:0] P = 8'hA5;\n  parameter [7:0] Q = P[11:4];\n"
                        "  parameter [7:0] R = P[9:2];\nendmodule\n"),
            "(E267)  t.v, line   3: Range index out of bound: 11\n"
            "(E267)  t.v, line   4: Range index out of bound: 9\n");
  // Bits 7 to 4 of P in the low half; bits 11 to 8 lie past P's eight.
  EXPECT_EQ(planes("Q")[0] & 0x0Fu, 0xAu);
  EXPECT_EQ(planes("Q")[1], 0xF0u);
  // Reported or not, a select reads within P's bits.
  EXPECT_EQ(planes("R")[0] & 0x3Fu, 0x29u);
  EXPECT_EQ(planes("R")[1], 0xC0u);
}

TEST_F(ConstEvalTest, IndexAndShiftAmountsAreReadAsOneWord) {
  EXPECT_EQ(resolveText("module m;\n  parameter [39:0] Big = 40'h1_0000_0002;\n  parameter [7:0] P = 8'hA5;\n"
                        "  parameter S = P[Big];\n  parameter [7:0] T = 8'd1 << Big;\nendmodule\n"),
            "");
  VShiftOp* shift = objectCast<VShiftOp>(valueOf("T"));
  ASSERT_NE(shift, nullptr);
  EXPECT_EQ(shift->shift->getWidth(), 32);
  EXPECT_EQ(shift->shift->getType(), VALUE_PACKED);
  VBitSelect* select = objectCast<VBitSelect>(valueOf("S"));
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->index->getWidth(), 32);
  EXPECT_EQ(planes("T")[0], 4u);
  EXPECT_EQ(*static_cast<const unsigned char*>(local(unit("m"), "S")->getCurrentAddress()), LOGIC_1);
}

}  // namespace
