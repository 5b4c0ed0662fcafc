// Clocked always blocks: which edge is the clock and which the reset, what
// the block and the module record, the use classes written, the polarity
// of reset conditions, and the flip-flop style messages.

#include <sstream>

#include "driver/message_ids.h"
#include "lint/always_lint.h"
#include "lint/flipflops.h"
#include "lint/lint_checks.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tests/unit/lint_process_fixture.h"

namespace {

// Follows the module name directly, so the text begins with the port list and ends in a newline,
// ready for the entry's items. q and r are both output and reg, which lets the initial and always
// blocks of the tests assign them.
const char kPorts[] = "(q, r, clk, rst, set, d, en);\n  output q, r;\n  input clk, rst, set, d, en;\n  reg q, r;\n";

// Module t<i> holds the items of entry i.
std::string modules(const std::vector<std::string>& items) {
  std::string text;
  // Entry 0 becomes "module t0(q, r, ...". An entry has to end in a newline of its own: one that
  // stopped at "end" would run into "endmodule" and form a single word.
  for (std::size_t i = 0; i < items.size(); ++i)
    text += "module t" + std::to_string(i) + kPorts + items[i] + "endmodule\n";
  return text;
}

// One resolve serves a whole table: build() turns the entries into modules t0, t1 and so on, and
// select() then points u at one of them. declaration(), blockRecord() and moduleRecord() read
// through u, so they need a select() first, directly or by way of lintBlocks(). The two record
// functions show edges only once the block has been linted.
class LintFlipflopsTest : public LintTest {
 protected:
  void SetUp() override {
    LintTest::SetUp();
    // The expected message lists contain these three numbers, so they are switched on here rather
    // than left to whatever the default setting is.
    for (int n : {586, 616, 617}) theMessageManager->setEnabled(n, 1);
  }
  // Resolves one module per entry.
  void build(const std::vector<std::string>& items) { EXPECT_EQ(resolveText(modules(items)), ""); }
  // Makes module t<i> the lint's module.
  void select(std::size_t i) {
    u = unit(("t" + std::to_string(i)).c_str());
    // A record that exists is kept, so selecting a module a second time does not discard what
    // linting stored in it.
    if (!getLintData(u)) setLintData(u, new TessModuleData);
    setLintModule(u);
    resetItemContext(nullptr);
  }
  // Lints the module's always blocks in order; answers their messages.
  std::string lintBlocks(std::size_t i) {
    select(i);
    // reported() resets the report counts first, so a message given for one module does not affect
    // what the next one shows. All the blocks run inside one such call because later blocks are
    // checked against the clock and reset of earlier ones.
    return joined(processMessages(reported([&] {
      for (VDesignObject* always : ofKind(u, KIND_ALWAYS)) lintAlways(always, u);
    })));
  }
  VDesignObject* declaration(const char* name) { return u->findLocal(name); }
  static std::string edgeText(const VClockEdge* e) {
    // A missing edge still fills its place, so a block with only a clock reads "clk posedge/-/-".
    if (!e) return "-";
    std::ostringstream os;
    printClockEdge(e, os);
    return os.str();
  }
  // clock/reset/sync reset of the first always block.
  std::string blockRecord() {
    TessData* data = getLintData(ofKind(u, KIND_ALWAYS)[0]);
    return edgeText(data->getClock(0)) + "/" + edgeText(data->getReset(0)) + "/" + edgeText(data->getSyncreset(0));
  }
  std::string moduleRecord() {
    TessData* data = getLintData(u);
    return edgeText(data->getClock(0)) + "/" + edgeText(data->getReset(0)) + "/" + edgeText(data->getSyncreset(0));
  }
  int used(const char* name) { return getLintData(declaration(name))->getUsed(); }
  VDesignUnit* u = nullptr;
};

}  // namespace

TEST_F(LintFlipflopsTest, ClocksAndResetsOfOneBlock) {
  // The recorded reset edge follows the condition, not the sensitivity list: "posedge rst" with
  // "if (!rst)" is recorded as "rst negedge" and gives 392. Without a condition on rst, as in
  // "posedge clk or posedge rst" with a bare "q <= d;", no reset is recorded and rst counts as a
  // second clock, hence 389 and USE_POSEDGE_CLOCK. When the only edge is the tested signal, the
  // clock stays "-".
  const struct {
    const char* block;
    // Entries are separated by blanks, and a bare number is a message line without detail:
    // "389:posedge set 389" is two lines of message 389.
    const char* messages;
    const char* block_record;
    const char* module_record;
    int rstUse;
  } cases[] = {
      {"always @(posedge clk or negedge rst) if (!rst) q <= 0; else q <= d;", "", "clk posedge/rst negedge/-",
       "clk posedge/rst negedge/-", USE_RESET_LOW},
      {"always @(posedge clk or posedge rst) if (!rst) q <= 0; else q <= d;", "392:posedge rst",
       "clk posedge/rst negedge/-", "clk posedge/rst negedge/-", USE_RESET_LOW},
      {"always @(negedge clk or posedge rst) if (rst == 1'b1) q <= 0; else q <= d;", "",
       "clk negedge/rst posedge/-", "clk negedge/rst posedge/-", USE_RESET_HIGH},
      {"always @(posedge clk) if (rst) q <= 0; else q <= d;", "", "clk posedge/-/rst posedge",
       "clk posedge/-/rst posedge", USE_RESET_HIGH},
      {"always @(posedge clk) if (rst == 0) q <= 0; else q <= d;", "", "clk posedge/-/rst negedge",
       "clk posedge/-/rst negedge", USE_RESET_LOW},
      {"always @(posedge clk) q <= d;", "396:q <= d; 586:q <= d;", "clk posedge/-/-", "clk posedge/-/-", 0},
      {"always @(posedge clk) if (en) q <= d;", "396:if (...) ... 586:if (...) ...", "clk posedge/-/-",
       "clk posedge/-/-", 0},
      // A condition on something that is no plain scalar is no reset; the
      // body's lint reads it as data.
      {"always @(posedge clk) if (rst & en) q <= 0; else q <= d;", "396:if (...) ... else ...",
       "clk posedge/-/-", "clk posedge/-/-", USE_DATA},
      {"always @(posedge clk or posedge rst or posedge set) if (rst) q <= 0; else if (set) q <= 1; else q <= d;",
       "394:always ... 394 389:posedge set 389 617:if (...) ... else ...", "clk posedge/rst posedge/-",
       "clk posedge/rst posedge/-", USE_RESET_HIGH},
      {"always @(posedge clk) if (rst) q <= 0; else if (set) q <= 1; else q <= d;", "616:if (...) ... else ...",
       "clk posedge/-/rst posedge", "clk posedge/-/rst posedge", USE_RESET_HIGH},
      {"always @(posedge clk or posedge rst) q <= d;", "586:q <= d; 394:always ... 394 389:posedge rst 389",
       "clk posedge/-/-", "clk posedge/-/-", USE_POSEDGE_CLOCK},
      // Nothing that synthesizes to storage: no style message.
      {"always @(posedge clk) $display(d);", "", "clk posedge/-/-", "clk posedge/-/-", 0},
      {"always @(posedge rst) if (rst) q <= 0; else q <= 1;", "", "-/rst posedge/-", "-/rst posedge/-",
       USE_RESET_HIGH},
  };
  std::vector<std::string> items;
  for (const auto& c : cases) items.push_back(std::string("  ") + c.block + "\n");
  build(items);
  // The index ties the two together: module t<i> was built from cases[i].
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(lintBlocks(i), c.messages) << c.block;
    EXPECT_EQ(blockRecord(), c.block_record) << c.block;
    EXPECT_EQ(moduleRecord(), c.module_record) << c.block;
    TessData* rst = getLintData(declaration("rst"));
    // A declaration without a lint record counts as unused, which is what the cases that never
    // mention rst in the block expect.
    EXPECT_EQ(rst ? rst->getUsed() : 0, c.rstUse) << c.block;
    EXPECT_EQ(getLintData(u)->getSynType(), PROCESS_CLOCKED) << c.block;
    EXPECT_TRUE(getLintData(ofKind(u, KIND_ALWAYS)[0])->getSequential()) << c.block;
  }
}

TEST_F(LintFlipflopsTest, SecondClocksAndResetsOfAModule) {
  // The first block sets clk and rst for the module. The second differs in both and gives 389 for
  // en and 390 for set. The third matches the first again and adds no message, although it assigns
  // r as the second did.
  build({"  always @(posedge clk or posedge rst) if (rst) q <= 0; else q <= d;\n"
         "  always @(posedge en or posedge set) if (set) r <= 0; else r <= d;\n"
         "  always @(posedge clk or posedge rst) if (rst) r <= 0; else r <= d;\n"});
  EXPECT_EQ(lintBlocks(0), "389:posedge en 389 390:posedge set 390");
  // The module keeps the first of each.
  EXPECT_EQ(getLintData(u)->getNClocks(), 1);
  EXPECT_EQ(getLintData(u)->getNResets(), 1);
  EXPECT_EQ(moduleRecord(), "clk posedge/rst posedge/-");
}

// Equality with zero means active low and with any other constant active high; != swaps the two.
// So 'b0_1 has the value 1 and "rst == 'b0_1" is high, while "rst != 'hF" is low. An x constant
// falls on the nonzero side, and the constant may stand left of the operator.
TEST_F(LintFlipflopsTest, ResetPolarityIsTheConstantsValue) {
  // The digit text read as a decimal would make each of these zero.
  const struct {
    const char* condition;
    int polarity;
  } cases[] = {
      {"rst == 'hF", RESET_ACTIVE_HIGH},   {"rst == 'b0_1", RESET_ACTIVE_HIGH}, {"rst == 1'bx", RESET_ACTIVE_HIGH},
      {"rst == 0_1", RESET_ACTIVE_HIGH},   {"rst != 'hF", RESET_ACTIVE_LOW},    {"rst == 'h0_0", RESET_ACTIVE_LOW},
      {"'b0 == rst", RESET_ACTIVE_LOW},    {"rst != 0", RESET_ACTIVE_HIGH},     {"~rst", RESET_ACTIVE_LOW},
      {"rst", RESET_ACTIVE_HIGH},
  };
  std::string items = "  initial begin\n";
  for (const auto& c : cases) items += std::string("    if (") + c.condition + ") q = 0; else q = d;\n";
  items += "  end\n";
  build({items});
  select(0);
  // initialStatements() opens the begin-end block, so the ifs come back in table order and ifs[i]
  // belongs to cases[i].
  const std::vector<VDesignObject*> ifs = initialStatements(u);
  // This has to stop the test, since the loop below indexes cases by the number of statements
  // found.
  ASSERT_EQ(ifs.size(), sizeof cases / sizeof cases[0]);
  for (std::size_t i = 0; i < ifs.size(); ++i) {
    int polarity = 0;
    EXPECT_EQ(resetConditionOf(ifs[i], &polarity), declaration("rst")) << cases[i].condition;
    EXPECT_EQ(polarity, cases[i].polarity) << cases[i].condition;
  }
}

// Of the classes tried, only an earlier use as a clock keeps the variable from being taken as a
// reset; an earlier use as data does not.
TEST_F(LintFlipflopsTest, ResetConditionByUseClass) {
  const struct {
    int use;
    bool reset;
  } cases[] = {
      {0, true}, {USE_RESET_HIGH, true}, {USE_PORT_RESET_LOW, true}, {USE_DATA, true}, {USE_POSEDGE_CLOCK, false},
  };
  build({"  initial if (rst) q = 0; else q = d;\n"});
  select(0);
  // The record is put in place by hand, and the loop rewrites its use class through this pointer,
  // so one parsed statement serves all the cases.
  TessVariableData* rst = new TessVariableData(declaration("rst"));
  setLintData(declaration("rst"), rst);
  for (const auto& c : cases) {
    rst->used = c.use;
    int polarity = 0;
    EXPECT_EQ(resetConditionOf(initialStatements(u)[0], &polarity) != nullptr, c.reset) << c.use;
  }
}

// Reset classes carried in through an instance port decide polarity and
// sequence; a plain input is left alone.
TEST_F(LintFlipflopsTest, ResetsCarriedThroughPorts) {
  // The use class present before linting is compared with the condition: USE_PORT_RESET_HIGH
  // agrees with "if (rst)" and gives 392 with "if (!rst)", and USE_PORT_RESET_LOW does the
  // reverse. A reset branch of plain assignments is accepted, while an if nested in it brings 442.
  const struct {
    int use;
    const char* block;
    const char* messages;
    // The seeded class survives the lint, whereas an unseeded rst tested by "if (rst)" ends as
    // USE_RESET_HIGH in ClocksAndResetsOfOneBlock.
    int after;
  } cases[] = {
      {USE_PORT_RESET_HIGH, "if (rst) q <= 0; else q <= d;", "", USE_PORT_RESET_HIGH},
      {USE_PORT_RESET_HIGH, "if (!rst) q <= 0; else q <= d;", "392:if (...) ... else ...", USE_PORT_RESET_HIGH},
      {USE_PORT_RESET_LOW, "if (rst) q <= 0; else q <= d;", "392:if (...) ... else ...", USE_PORT_RESET_LOW},
      {USE_PORT_RESET_HIGH, "if (rst) begin q <= 0; r <= 0; end else q <= d;", "", USE_PORT_RESET_HIGH},
      {USE_PORT_RESET_HIGH, "if (rst) begin q <= 0; if (en) r <= 0; end else q <= d;", "442:begin ... end",
       USE_PORT_RESET_HIGH},
      {USE_PLAIN, "if (rst) q <= 0; else q <= d;", "", USE_PLAIN},
  };
  std::vector<std::string> items;
  for (const auto& c : cases) items.push_back(std::string("  always @(posedge clk) ") + c.block + "\n");
  build(items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& c = cases[i];
    select(i);
    // Seeding goes between select(), which declaration() depends on, and lintAlways(), which has
    // to find the class already set.
    TessVariableData* rst = new TessVariableData(declaration("rst"));
    rst->used = c.use;
    setLintData(declaration("rst"), rst);
    EXPECT_EQ(joined(processMessages(reported([&] { lintAlways(ofKind(u, KIND_ALWAYS)[0], u); }))), c.messages) << c.block;
    EXPECT_EQ(rst->used, c.after) << c.block;
    EXPECT_TRUE(rst->observable) << c.block;
  }
}

// Nested blocks are looked into, and an empty block passes because nothing in it fails. A single
// if among the assignments, or a system task call, makes the answer false.
TEST_F(LintFlipflopsTest, AllAssignments) {
  const struct {
    const char* stmt;
    bool all;
  } cases[] = {
      {"q = d;", true},
      {"begin q = d; r = d; end", true},
      {"begin end", true},
      {"begin q = d; begin r = d; end end", true},
      {"begin q = d; if (en) r = d; end", false},
      {"$display(d);", false},
  };
  std::string items = "  initial begin\n";
  for (const auto& c : cases) items += std::string("    ") + c.stmt + "\n";
  items += "  end\n";
  build({items});
  select(0);
  // Only the outer begin-end is opened, so an entry such as "begin end" remains one statement and
  // the count matches the table.
  const std::vector<VDesignObject*> stmts = initialStatements(u);
  ASSERT_EQ(stmts.size(), sizeof cases / sizeof cases[0]);
  for (std::size_t i = 0; i < stmts.size(); ++i) EXPECT_EQ(isAllAssignments(stmts[i]), cases[i].all) << cases[i].stmt;
}
