// The walker's own work under +newparser: directives replayed as actions,
// comments kept on modules, ports, and the direct binding's number and time
// routines.
#include <gtest/gtest.h>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/object_cases.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

class WalkerTest : public WalkerReaderTest {};

TEST_F(WalkerTest, DirectivesActBeforeTheModuleThatFollowsThem) {
  // The exponents come from the unit plus the zeros of its number: 1ns is -9, and 10ps is -12 + 1
  // = -11. Module c follows `switch with no new `celldefine after `endcelldefine, and it is still
  // expected to be marked as a cell.
  write("a.v",
        "`timescale 1ns/10ps\n`celldefine\nmodule a; endmodule\n`endcelldefine\n`default_nettype wand\n"
        "module b; endmodule\n`switch\nmodule c; endmodule\n");
  EXPECT_EQ(messages(readNew({"a.v"})), "");
  VObject* a = definition("a");
  VObject* b = definition("b");
  VObject* c = definition("c");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(vpi_get(vpiTimeUnit, a), -9);
  EXPECT_EQ(vpi_get(vpiTimePrecision, a), -11);
  // The front end keeps its own record of the finest precision, apart from the module's, and the
  // directive has to update both.
  EXPECT_EQ(frontEnd_->smallestPrecision(), -11);
  EXPECT_EQ(vpi_get(vpiCellInstance, a), 1);
  EXPECT_EQ(vpi_get(vpiCellInstance, b), 0);
  EXPECT_EQ(vpi_get(vpiCellInstance, c), 1);
  EXPECT_EQ(lumbra::directActionState().defaultNetType, 2);
}

TEST_F(WalkerTest, DirectiveNamesTakeAnyCaseUnderUpperCase) {
  // Under -u the module is looked up as A, yet the directive names and the units must still be
  // recognised: 100ms gives -3 + 2 = -1 and 1us gives -6.
  write("a.v", "`timescale 100ms/1us\n`celldefine\nmodule a; endmodule\n");
  EXPECT_EQ(messages(readNew({"a.v"}, {"-u"})), "");
  VObject* a = definition("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(vpi_get(vpiTimeUnit, a), -1);
  EXPECT_EQ(vpi_get(vpiTimePrecision, a), -6);
  EXPECT_EQ(vpi_get(vpiCellInstance, a), 1);
}

TEST_F(WalkerTest, ATimescaleAfterAModuleIsReportedOnce) {
  write("a.v", "module a; endmodule\n`timescale 1ns/1ns\nmodule b; endmodule\n`timescale 1us/1ns\nmodule c; endmodule\n");
  EXPECT_EQ(messages(readNew({"a.v"})),
            "error: \"a.v\", line 3: Timescale needs to be specified before any modules are defined\n");
  EXPECT_EQ(vpi_get(vpiTimeUnit, definition("c")), -6);
}

TEST_F(WalkerTest, ABadTimeUnitWritesItsLineAndGivesZero) {
  write("a.v", "`timescale 1us/1xs\nmodule a; endmodule\n");
  // This message has no file or line, unlike the reader's other errors. The good half of the
  // directive is kept. The zero given for the bad half is also the exponent of 1s, so the value
  // alone does not show the failure.
  EXPECT_EQ(messages(readNew({"a.v"})), "syntax Error dl_act 2986\n");
  EXPECT_EQ(vpi_get(vpiTimeUnit, definition("a")), -6);
  EXPECT_EQ(vpi_get(vpiTimePrecision, definition("a")), 0);
}

// The reader reads the rest of a line after endmodule as a new line, so a
// comment there comes before the next module.
TEST_F(WalkerTest, CommentsBeforeAModuleAreKeptOnIt) {
  write("a.v", "// one\n/* two */\nmodule m; endmodule // after\nmodule n; endmodule\nmodule p; endmodule\n");
  EXPECT_EQ(messages(readNew({"a.v"})), "");
  VObject* m = definition("m");
  ASSERT_TRUE(m);
  // The two comments are joined with nothing between them, and the line break that ended the first
  // is not kept.
  EXPECT_EQ(str(10000, m), "// one/* two */");
  EXPECT_EQ(str(11000, m), "(null)");
  EXPECT_EQ(str(10000, definition("n")), "// after");
  EXPECT_EQ(str(10000, definition("p")), "(null)");
}

TEST_F(WalkerTest, PortsNamedEmptyAndNull) {
  write("a.v", "module m(.a(x), , .b(), y);\nendmodule\nmodule n();\nendmodule\nmodule p(a, );\nendmodule\n");
  EXPECT_EQ(messages(readNew({"a.v"})), "");
  std::vector<VObject*> ports = all(vpiPort, definition("m"));
  ASSERT_EQ(ports.size(), 4u);
  // The four rows are .a(x), the empty position, .b() and y. An empty position still takes an
  // index, so b is port 2 and y is port 3.
  struct Expected {
    const char* name;
    int explicitName;
    bool low;
  } expected[] = {{"a", 1, true}, {"(null)", 0, false}, {"b", 1, false}, {"y", 0, true}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(vpi_get(vpiPortIndex, ports[i]), i);
    EXPECT_EQ(str(vpiName, ports[i]), expected[i].name) << i;
    EXPECT_EQ(vpi_get(vpiExplicitName, ports[i]), expected[i].explicitName) << i;
    EXPECT_EQ(vpi_handle(vpiLowConn, ports[i]) != nullptr, expected[i].low) << i;
  }
  EXPECT_EQ(str(vpiName, vpi_handle(vpiLowConn, ports[0])), "x");
  // Empty parentheses make no port at all, while the empty position after the comma in p(a, )
  // counts as a second one.
  EXPECT_EQ(all(vpiPort, definition("n")).size(), 0u);
  EXPECT_EQ(all(vpiPort, definition("p")).size(), 2u);
}

TEST_F(LumbraObjectTest, BasedNumbersFromTheWholeText) {
  // A missing size means 32, and underscores in the size are dropped, so 1_6 is 16.
  struct Case {
    const char* text;
    int size;
    int type;
    const char* digits;
  } cases[] = {
      {"8'hFF", 8, vpiHexConst, "FF"},      {"8 'h FF", 8, vpiHexConst, "FF"}, {"'hFF", 32, vpiHexConst, "FF"},
      {"1_6'b0", 16, vpiBinaryConst, "0"},  {"4'o17", 4, vpiOctConst, "17"},   {"12'd 100", 12, vpiDecConst, "100"},
      {"3'B1x0", 3, vpiBinaryConst, "1x0"},
  };
  lumbra::ActionState s;
  for (const Case& c : cases) {
    VObject* made = lumbra::dl_act::basedNumber(s, c.text);
    EXPECT_EQ(vpi_get(vpiSize, made), c.size) << c.text;
    EXPECT_EQ(vpi_get(vpiConstType, made), c.type) << c.text;
    // Digits are compared for binary, octal and hex; 12'd 100 is checked by its size and type.
    if (c.type != vpiDecConst) {
      EXPECT_EQ(valueText(made), c.digits) << c.text;
    }
  }
}

TEST(DirectBinding, TimeExponents) {
  // The number must be 1, 10 or 100 and adds its zeros to the unit's exponent: 10 fs is -15 + 1 =
  // -14. Rejected input gives 0, like a true 1 s, so the printed line is what tells them apart.
  // Case counts here, as S is refused.
  struct Case {
    const char* number;
    const char* unit;
    int exponent;
    const char* printed;
  } cases[] = {
      {"1", "ns", -9, ""},   {"10", "ps", -11, ""}, {"100", "ms", -1, ""}, {"1", "s", 0, ""},
      {"10", "fs", -14, ""}, {"1", "us", -6, ""},   {"2", "ns", 0, "syntax Error dl_act 2952\n"},
      {"1", "sec", 0, "syntax Error dl_act 2958\n"}, {"1", "n", 0, "syntax Error dl_act 2963\n"},
      {"1", "S", 0, "syntax Error dl_act 2986\n"},   {"1", "xs", 0, "syntax Error dl_act 2986\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(lumbra::dl_act::timeExponent(c.number, c.unit), c.exponent) << c.number << c.unit;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.number << c.unit;
  }
}

}  // namespace
