// Case lint: the coverage table and its X/Z expansion, coverage and the
// messages of whole case statements by case type, default clauses and
// synthesis tags, the width limits, and a table that cannot be had.

#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "driver/message_ids.h"
#include "driver/options.h"
#include "lint/bit_sets.h"
#include "lint/case_lint.h"
#include "tests/unit/lint_fixture.h"
#include "tree/value_type.h"

namespace {

// The widths sit on either side of the default table limits: s10 and s11 for case, s7 and s8 for
// the wildcard types; s32 is wider than a table can be. P equals 2'd1, so a clause on P and one on
// 2'd1 collide.
const char kDeclarations[] =
    "  reg [1:0] s2;\n  reg [2:0] s3;\n  reg [7:0] s8;\n  reg [31:0] s32;\n  reg [9:0] s10;\n  reg [10:0] s11;\n"
    "  reg [6:0] s7;\n  reg a, b, y;\n  real rl;\n  parameter P = 2'd1;\n";

// Bits most significant first, as written: "1?" is bit 1 = 1, bit 0 = Z.
std::vector<unsigned char> bitsOf(const char* text) {
  // Each character goes in at the front, so the last one written ends at index 0 and the index is
  // the bit number: "1z" gives v[0] = Z and v[1] = 1. A character other than 0, 1 and x, such as
  // '?', becomes Z.
  std::vector<unsigned char> v;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    v.insert(v.begin(), c == '0' ? LOGIC_0 : c == '1' ? LOGIC_1 : c == 'x' ? LOGIC_X : LOGIC_Z);
  }
  return v;
}

// Probing marks: the table is spent afterwards.
std::string coveredValues(VCases& table) {
  std::string out;
  for (int64_t v = 0; v < table.getLength(); ++v) {
    // setCaseUsed answers true when the value was covered before the call and marks it either way,
    // so probing fills the table. A second call on the same table would list each value in it.
    if (table.setCaseUsed(static_cast<uint64_t>(v))) out += (out.empty() ? "" : " ") + std::to_string(v);
  }
  return out;
}

class LintCaseTest : public LintTest {
 protected:
  // expected holds "id:text" pairs in the order of reporting, joined by blanks; an empty string
  // means that no message may appear. mode is handed to lintCase unchanged.
  struct Case {
    const char* statement;
    const char* expected;
    int mode = 4;
  };

  // Each case statement is one statement of an initial block, linted alone.
  void lintEach(const std::vector<Case>& cases) {
    std::string text = std::string("module t;\n") + kDeclarations + "  initial begin\n";
    for (const Case& c : cases) text += std::string("    ") + c.statement + "\n";
    text += "  end\nendmodule\n";
    VDesignUnit* u = lintUnit(text);
    // 589 is off by default.
    theMessageManager->setEnabled(WARN_CASEX_CASEZ, 1);
    const std::vector<VDesignObject*> statements = initialStatements(u);
    // The loop below pairs statements and rows by index, so a row that parses into none or several
    // statements has to stop the check here.
    ASSERT_EQ(statements.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
      VDesignObject* s = statements[i];
      EXPECT_EQ(joined(reported([&] { lintCase(s, cases[i].mode, nullptr, nullptr, u); })), cases[i].expected)
          << cases[i].statement;
    }
  }
};

}  // namespace

// Type 0 knows no wildcards, type 2 takes Z and type 1 takes both X and Z. An X or Z that is no
// wildcard for the type makes the item cover nothing: in type 2, "z1" stands for 01 and 11 and
// gives "1 3", while "xz" gives "".
TEST(VCasesTest, ExpansionByCaseType) {
  struct Row {
    int type;
    const char* item;
    const char* covered;
  } rows[] = {
      {0, "10", "2"},     {0, "1z", ""},      {0, "1x", ""},        {2, "1z", "2 3"},  {2, "z1", "1 3"},
      {2, "zz", "0 1 2 3"}, {2, "1x", ""},    {2, "xz", ""},        {1, "1x", "2 3"},  {1, "1z", "2 3"},
      {1, "xz", "0 1 2 3"}, {1, "x1", "1 3"},
  };
  for (const Row& r : rows) {
    VCases table(2, r.type);
    std::vector<unsigned char> v = bitsOf(r.item);
    // The copy shows that expanding the wildcards leaves the caller's bits as they were.
    const std::vector<unsigned char> before = v;
    EXPECT_FALSE(table.setCaseUsed(v.data(), 1, 2)) << r.item;
    EXPECT_EQ(v, before) << r.item;
    // This has to be the last check of a row, because coveredValues marks the whole table.
    EXPECT_EQ(coveredValues(table), r.covered) << r.type << " " << r.item;
  }
}

TEST(VCasesTest, AlreadyCoveredAndFirstUnused) {
  VCases table(2, 2);
  // firstUnused counts from one: it answers 1 while value 0 is free and 2 once value 1 is the
  // lowest free one. That leaves 0 to say that the table is full.
  EXPECT_EQ(table.firstUnused(), 1);
  std::vector<unsigned char> high = bitsOf("1z");
  EXPECT_FALSE(table.setCaseUsed(high.data(), 1, 2));
  EXPECT_EQ(table.firstUnused(), 1);
  std::vector<unsigned char> three = bitsOf("11");
  // "1z" has already taken 2 and 3, so 3 comes back as covered before.
  EXPECT_TRUE(table.setCaseUsed(three.data(), 1, 2));
  EXPECT_FALSE(table.setCaseUsed(uint64_t{0}));
  EXPECT_EQ(table.firstUnused(), 2);
  EXPECT_FALSE(table.setCaseUsed(uint64_t{1}));
  EXPECT_EQ(table.firstUnused(), 0);
  // Values past the table cover nothing.
  EXPECT_FALSE(table.setCaseUsed(uint64_t{4}));
}

TEST(VCasesTest, TheWidestTableHasAllItsValues) {
  VCases table(31, 0);
  // 2^31 values do not fit a signed 32-bit count, so the length is compared as int64_t. The last
  // index is 2^31 - 1; the next one lies outside and covers nothing.
  EXPECT_EQ(table.getLength(), int64_t{1} << 31);
  EXPECT_FALSE(table.setCaseUsed((uint64_t{1} << 31) - 1));
  EXPECT_TRUE(table.setCaseUsed((uint64_t{1} << 31) - 1));
  EXPECT_FALSE(table.setCaseUsed(uint64_t{1} << 31));
  EXPECT_EQ(table.firstUnused(), 1);
  // At 32 bits there is no table. firstUnused still answers 1, as for a table with nothing
  // covered, so only the length of 0 tells the two apart.
  VCases none(32, 0);
  EXPECT_EQ(none.getLength(), 0);
  EXPECT_EQ(none.firstUnused(), 1);
}

TEST_F(LintTest, ATableThatCannotBeHadEndsTheRunWithTheMemoryMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit breaks the sanitizer's own reservations";
#else
  // EXPECT_EXIT runs this in a child process, so neither the redirected output nor the memory
  // limit reaches the other tests.
  const auto allocateUnderALimit = [] {
    // The death test matches its pattern against stderr only, so stdout is sent there too.
    dup2(2, 1);
    // 256 MiB is 2^28 bytes. Even at one bit per value a 31-bit table needs 2^31 / 8 = 2^28 bytes,
    // and the program itself already takes part of the limit, so the allocation must fail.
    const rlim_t bytes = rlim_t{256} << 20;
    struct rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
    VCases table(31, 0);
  };
  EXPECT_EXIT(allocateUnderALimit(), ::testing::ExitedWithCode(6), "F219.*Cannot allocate memory: Out of memory");
#endif
}

// Without a default, a gap in the coverage gives 264 and 71, and full coverage gives 69. With a
// default, a gap gives 332 and full coverage gives nothing. A repeated value is 398 in a later
// clause but 547 within one clause. The unsized 9 is beyond the 0 to 7 of s3, so it covers nothing
// and the default still sees a gap.
TEST_F(LintCaseTest, CoverageAndDefaults) {
  lintEach({
      {"case (s2) 2'd0: y = 0; 2'd1: y = 1; 2'd2: y = 0; endcase", "264:case (s2) ... endcase 71:case (s2) ... endcase"},
      {"case (s2) 2'd0: y = 0; 2'd1: y = 1; 2'd2: y = 0; 2'd3: y = 1; endcase", "69:case (s2) ... endcase"},
      {"case (s2) 2'd0: y = 0; 2'd1: y = 1; 2'd2: y = 0; default: y = 1; endcase", "332:case (s2) ... endcase"},
      {"case (s2) 2'd0, 2'd1, 2'd2, 2'd3: y = 0; default: y = 1; endcase", ""},
      {"case (s2) 2'b00: y = 0; 2'b00: y = 1; endcase",
       "398:2'b00 264:case (s2) ... endcase 71:case (s2) ... endcase"},
      {"case (s2) 2'b01, 2'b01: y = 0; default: y = 1; endcase", "547:2'b01 332:case (s2) ... endcase"},
      {"case (s2) P: y = 0; 2'd1: y = 1; default: y = 0; endcase", "398:2'd1 332:case (s2) ... endcase"},
      {"case (s3) 9: y = 0; default: y = 1; endcase", "338:9 263:9 332:case (s3) ... endcase"},
      // A sized constant holds only its size: 3'd9 is cut (19) to 1, in range.
      {"case (s3) 3'd9: y = 0; default: y = 1; endcase", "19:3'd9 332:case (s3) ... endcase"},
  });
}

// In casez 2'b1? covers 2 and 3 and 2'b0? covers 0 and 1, which fills the table and gives 69. In
// casex 2'bxx alone takes all four values, so the later 2'b01 is a repeat (398).
TEST_F(LintCaseTest, WildcardsByCaseType) {
  lintEach({
      {"casez (s2) 2'b1?: y = 0; 2'b0?: y = 1; endcase", "589:casez (s2) ... endcase 69:casez (s2) ... endcase"},
      {"casez (s2) 2'b1?: y = 0; 2'b11: y = 1; default: y = 0; endcase",
       "589:casez (s2) ... endcase 398:2'b11 332:casez (s2) ... endcase"},
      {"case (s2) 2'b1?: y = 0; default: y = 1; endcase", "467:2'b1? 332:case (s2) ... endcase"},
      // X is no wildcard in casez: 2'b1x covers nothing.
      {"casez (s2) 2'b1x: y = 0; 2'b0?: y = 1; endcase",
       "589:casez (s2) ... endcase 443:2'b1x 264:casez (s2) ... endcase 71:casez (s2) ... endcase"},
      {"casex (s2) 2'b1x: y = 0; 2'b0?: y = 1; endcase", "589:casex (s2) ... endcase 69:casex (s2) ... endcase"},
      {"casex (s2) 2'bxx: y = 0; 2'b01: y = 1; endcase",
       "589:casex (s2) ... endcase 398:2'b01 69:casex (s2) ... endcase"},
  });
}

// An item that is not constant ends the coverage check: 264 and 332 stay away, but 71 still comes
// when there is no default. Only the first such item is reported, so b is silent after a. With a
// constant expression the roles change: 226 names the constant item that cannot match, and
// variable items are accepted. The real item is printed from its value, as 1.00000.
TEST_F(LintCaseTest, NonConstantItemsAndExpressions) {
  lintEach({
      {"case (s2) a: y = 0; b: y = 1; endcase", "338:a 225:a 71:case (s2) ... endcase"},
      {"case (s2) 2'd0: y = 0; a: y = 1; default: y = 0; endcase", "338:a 225:a"},
      {"case (2'd1) 2'd0: y = 0; 2'd1: y = 1; endcase", "226:2'd0"},
      {"case (1'b1) a: y = 0; b: y = 1; endcase", "71:case (1'b1) ... endcase"},
      {"case (rl) 1.0: y = 0; default: y = 1; endcase", "337:1.00000"},
  });
}

TEST_F(LintCaseTest, SynthesisTags) {
  // Each tag is a line comment, so the clauses must start on a new line or they would become part
  // of it.
  const std::string text = std::string("module t;\n") + kDeclarations +
                           "  initial begin\n"
                           "    case (s2) // synopsys full_case\n      2'd0: y = 0;\n      default: y = 1;\n    endcase\n"
                           "    case (s2) // synopsys full_case parallel_case\n      2'd0: y = 0;\n    endcase\n"
                           "    case (s2) // synopsys full_case\n      2'd0: y = 0;\n      2'd1: y = 0;\n"
                           "      2'd2: y = 0;\n      default: y = 1;\n    endcase\n"
                           "    case (s2) // synopsys parallel_case\n      2'd0: y = 0;\n    endcase\n"
                           "  end\nendmodule\n";
  VDesignUnit* u = lintUnit(text);
  const std::vector<VDesignObject*> s = initialStatements(u);
  ASSERT_EQ(s.size(), 4u);
  // full_case alone gives 1, and together with parallel_case it gives 3.
  EXPECT_EQ(s[0]->getCaseSynType(), 1);
  EXPECT_EQ(s[1]->getCaseSynType(), 3);
  std::vector<std::string> out;
  // full_case silences 264 and 71; next to a default it is reported as 594 and 551 however many
  // values are listed. parallel_case alone changes nothing about coverage, so the last statement
  // gets the messages of an untagged one.
  for (VDesignObject* x : s) out.push_back(joined(reported([&] { lintCase(x, 4, nullptr, nullptr, u); })));
  EXPECT_EQ(out, (std::vector<std::string>{
                     "594:case (s2) ... endcase 551:case (s2) ... endcase",
                     "455:case (s2) ... endcase",
                     "594:case (s2) ... endcase 551:case (s2) ... endcase",
                     "264:case (s2) ... endcase 71:case (s2) ... endcase",
                 }));
}

// By default case gets a table up to 10 bits and the wildcard types up to 7. Beyond that 453 (with
// a default) or 454 (without one) replaces the coverage messages. Items are still looked at: s8
// against s32 gives 338 and 225 after 454, and then 71.
TEST_F(LintCaseTest, WidthLimits) {
  lintEach({
      {"case (s10) 10'd0: y = 0; default: y = 1; endcase", "332:case (s10) ... endcase"},
      {"case (s11) 11'd0: y = 0; default: y = 1; endcase", "453:case (s11) ... endcase"},
      {"case (s11) 11'd0: y = 0; endcase", "454:case (s11) ... endcase"},
      {"casez (s7) 7'd0: y = 0; default: y = 1; endcase", "589:casez (s7) ... endcase 332:casez (s7) ... endcase"},
      {"casex (s8) 8'd0: y = 0; default: y = 1; endcase", "453:casex (s8) ... endcase 589:casex (s8) ... endcase"},
      {"case (s32) 32'd0: y = 0; endcase", "454:case (s32) ... endcase"},
      {"case (s32) s8: y = 0; endcase", "454:case (s32) ... endcase 338:s8 225:s8 71:case (s32) ... endcase"},
  });
}

TEST_F(LintCaseTest, WidthOptionsMoveTheLimitsButNotPastThirtyOneBits) {
  // The options must be applied before linting. They raise the limits to 11 and 8 bits, so two
  // statements that gave 453 in WidthLimits now get a table and report 332 for their uncovered
  // values.
  applyArgs({"+tessary+max_case+11+max_casexz+8"});
  lintEach({
      {"case (s11) 11'd0: y = 0; default: y = 1; endcase", "332:case (s11) ... endcase"},
      {"casex (s8) 8'd0: y = 0; default: y = 1; endcase", "589:casex (s8) ... endcase 332:casex (s8) ... endcase"},
  });
}

// In a combinational block the clauses' lists say what the case assigns on
// every path (all) and on some paths only (some).
TEST_F(LintCaseTest, AssignedOnEveryPathOrOnSome) {
  struct Row {
    const char* statement;
    const char* all;
    const char* some;
  } rows[] = {
      {"case (s2) 2'd0: y = 0; 2'd1: y = 1; 2'd2: y = 0; 2'd3: y = 1; endcase", "y", ""},
      {"case (s2) 2'd0: y = 0; 2'd1: y = 1; endcase", "", "y"},
      {"case (s2) 2'd0: y = 0; default: y = 1; endcase", "y", ""},
      {"case (s2) 2'd0: begin y = 0; b = 1; end default: y = 1; endcase", "y", "b"},
      {"case (s2) 2'd0: y = 0; default: b = 1; endcase", "", "yb"},
      {"case (s2) // synopsys full_case\n 2'd0: y = 0; 2'd1: y = 1; endcase", "y", ""},
      {"casez (s2) 2'b1?: y = 0; 2'b0?: y = 1; endcase", "y", ""},
      {"casez (s2) 2'b1x: y = 0; 2'b0?: y = 1; endcase", "", "y"},
      {"case (2'd1) 2'd1: y = 0; default: y = 1; endcase", "", ""},
      {"case (s2) a: y = 0; default: y = 1; endcase", "", ""},
      // Too wide for a table: the clauses' common part counts as every path.
      {"case (s11) 11'd0: y = 0; endcase", "y", ""},
  };
  // The always block is there only to serve as the item context below; the statements under test
  // still stand in the initial block.
  std::string text = std::string("module t;\n") + kDeclarations + "  always @(s2 or s11 or a) y = a;\n  initial begin\n";
  for (const Row& r : rows) text += std::string("    ") + r.statement + "\n";
  text += "  end\nendmodule\n";
  VDesignUnit* u = lintUnit(text);
  const std::vector<VDesignObject*> statements = initialStatements(u);
  ASSERT_EQ(statements.size(), sizeof rows / sizeof rows[0]);
  // Names are joined without a separator in list order, so "yb" is y followed by b.
  auto names = [](const TessvarList& l) {
    std::string out;
    for (int i = 0; i < l.size(); ++i) out += l.at(i)->_var->getName();
    return out;
  };
  for (std::size_t i = 0; i < statements.size(); ++i) {
    // The context and both lists start afresh for each statement; otherwise assignments recorded
    // for one row could show up in the next.
    resetItemContext(ofKind(u, KIND_ALWAYS).at(0));
    TessvarList all, some;
    // The messages are swallowed, since only the two lists are compared here.
    captureStdout([&] { lintCase(statements[i], 1, &all, &some, u); });
    EXPECT_EQ(names(all), rows[i].all) << rows[i].statement;
    EXPECT_EQ(names(some), rows[i].some) << rows[i].statement;
  }
}
