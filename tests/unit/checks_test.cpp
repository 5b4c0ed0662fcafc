// The checks the resolution pass makes on system calls, gates, primitives
// and timing checks, for the cases a source text cannot make (empty list
// entries, unknown gate types, tables already decided) and for the pieces
// that stand alone: the option lists and the display-format scan.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/unit/resolve_fixture.h"
#include "tests/unit/tree_fixture.h"
#include "tree/checks.h"
#include "tree/declarations.h"
#include "tree/design_units.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/references.h"
#include "tree/statements.h"

namespace {

// Fixture for checks that need a design. One group of tests resolves a small text with resolveText
// and then runs a check on objects made by hand; the other builds a text, alters the tree and only
// then calls resolveBuilt. Checks print what they find, so their stdout is captured and turned
// into message text, and an empty string means that the check had nothing to report. The
// option-list and display-name tests work on plain strings and do without the fixture.
class ChecksTest : public ResolveTest {
 protected:
  // The first object of a kind among a unit's declarations.
  VDesignObject* first(const char* unitName, int kind) {
    // Gives null when the unit has no object of this kind, so callers have to test the result
    // before using it.
    std::vector<VDesignObject*> found = ofKind(unit(unitName), kind);
    return found.empty() ? nullptr : found[0];
  }
  // Resolves the tree that build() left, which gives a test the chance to change nodes between
  // parsing and resolution.
  std::string resolveBuilt() { return messages(captureStdout([&] { resolveDesignUnits(run().design()); })); }
};

TEST(PlusListTest, ANameMatchesOnlyAWholeItem) {
  // Items are separated by plus signs and compared whole: a longer name, a shorter one, or one
  // with a character added or lost in front does not match. An empty or null list holds nothing.
  // The dollar counts as an ordinary character here, so "f" does not match "$f".
  struct {
    const char* list;
    const char* name;
    int listed;
  } cases[] = {
      {"mytask", "mytask", 1},       {"a+mytask+b", "mytask", 1}, {"a+mytask", "mytask", 1},
      {"mytask+b", "mytask", 1},     {"mytask2", "mytask", 0},    {"mytas", "mytask", 0},
      {"a+ytask", "mytask", 0},      {"xmytask+b", "mytask", 0},  {"", "mytask", 0},
      {nullptr, "mytask", 0},        {"$f", "$f", 1},             {"f", "$f", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isInPlusList(c.list, c.name), c.listed) << (c.list ? c.list : "(null)") << " " << c.name;
}

TEST_F(ChecksTest, PliListsAcceptTheNameWithOrWithoutItsDollar) {
  // One task is listed without its dollar and one with it, and both must be found as "$t1" and
  // "$t2". The name asked for does need its dollar, so "t2" is refused. "$test$plusargs" counts as
  // a function though no option lists it.
  applyArgs({"-q", "+pli_task+t1+$t2", "+pli_function+f1"});
  struct {
    const char* name;
    int task;
    int function;
  } cases[] = {
      {"$t1", 1, 0}, {"$t2", 1, 0}, {"t2", 0, 0},  {"$t", 0, 0},
      {"$f1", 0, 1}, {"$f", 0, 0},  {"$test$plusargs", 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPliTaskListed(c.name), c.task) << c.name;
    EXPECT_EQ(isPliFunctionListed(c.name), c.function) << c.name;
  }
}

TEST(DisplayFamilyTest, TheFileVariantsTakeADescriptorAndTheOctalOnesAreNotChecked) {
  const char* bases[] = {"display", "write", "monitor", "strobe"};
  // The flag is 0 for a plain call, 1 for one that takes a file descriptor and -1 for a name that
  // is not checked. Four bases, three radix endings and two forms make 4 * 3 * 2 = 24 names; the
  // count guards against loops that skip some.
  int names = 0;
  for (const char* base : bases) {
    for (const char* radix : {"", "b", "h"}) {
      EXPECT_EQ(displayFormatFileFlag((std::string("$") + base + radix).c_str()), 0) << base << radix;
      EXPECT_EQ(displayFormatFileFlag((std::string("$f") + base + radix).c_str()), 1) << base << radix;
      names += 2;
    }
    EXPECT_EQ(displayFormatFileFlag((std::string("$") + base + "o").c_str()), -1) << base;
  }
  EXPECT_EQ(names, 24);
  EXPECT_EQ(displayFormatFileFlag("$fclose"), -1);
  EXPECT_EQ(displayFormatFileFlag(nullptr), -1);
}

// Texts that end in the middle of a format are read up to their end and no
// further: each lies in a buffer of exactly its own size.
TEST_F(ChecksTest, AFormatCutShortAtTheEndOfItsTextTakesNothing) {
  EXPECT_EQ(resolveText("module m;\n  reg [7:0] a;\nendmodule\n"), "");
  for (const char* text : {"%", "%0", "ab%", "ab%0", "%%", "%0%"}) {
    // The size includes the terminating zero and nothing more, so a scan that steps over the end
    // after a lone % would leave the allocation.
    std::unique_ptr<char[]> exact(new char[std::strlen(text) + 1]);
    std::memcpy(exact.get(), text, std::strlen(text) + 1);
    VStringConst* format = new VStringConst(exact.get());
    VSystemTaskEnableStatement* call = new VSystemTaskEnableStatement("$display", listOf({format}));
    // The format is the call's only argument, so a cut-short format that asked for a value would
    // be reported as lacking one.
    EXPECT_EQ(messages(captureStdout([&] { checkDisplayFormat(call->getExprs(), call, 0); })), "") << text;
  }
}

TEST_F(ChecksTest, EmptyGateEntriesAndUnknownGateTypes) {
  build("module m (o, a, b);\n  output o;\n  input a, b;\n  and #(1, 2) g1 (o, a, b);\n  buf g2 (o, a);\n"
        "  or g3 (o, a, b);\nendmodule\n");
  std::vector<VDesignObject*> gates = ofKind(unit("m"), KIND_GATE_INSTANCE);
  ASSERT_EQ(gates.size(), 3u);
  // An entry emptied in the parameter list of g1 must give the same message as an emptied terminal
  // of g2. Both have to be emptied after the build, before resolution walks the lists.
  gates[0]->getParameters()->set(0, nullptr);
  gates[1]->getExprs()->set(1, nullptr);
  gates[2]->setGateType(GATE_UNKNOWN);
  EXPECT_EQ(resolveBuilt(),
            "(E68)   t.v, line   4: Null expression in gate terminal list: and g1 ( ... );\n"
            "(E68)   t.v, line   5: Null expression in gate terminal list: buf g2 ( ... );\n"
            "(E237)  t.v, line   1: Unsupported gate type\n");
}

// Every gate type has its terminal rule; no terminal meets none of them.
TEST_F(ChecksTest, EveryGateTypeHasItsOwnTerminalRule) {
  EXPECT_EQ(resolveText("module m;\nendmodule\n"), "");
  for (int type = 0; type <= GATE_UNKNOWN; ++type) {
    VGateInstance* gate = new VGateInstance("g");
    gate->setGateType(type);
    // The list is empty but not null, so the rule for the gate's type is reached and has no
    // terminals to work with.
    gate->setExprs(listOf({}));
    const std::string out = messages(captureStdout([&] { checkGateTerminals(gate, unit("m")); }));
    // Comparing two truth values tests both directions: the unknown type must give E237 first, and
    // no other type may. The next check makes sure that the known types complain in some way too.
    EXPECT_EQ(out.find("(E237)") == 0, type == GATE_UNKNOWN) << type << ": " << out;
    EXPECT_NE(out, "") << type;
  }
}

TEST_F(ChecksTest, PortsWithoutDeclarationsAndRowsAgainstADecidedTable) {
  // Two ports that nothing declares.
  VUdpDefinition* bare = new VUdpDefinition("bare");
  bare->declarations->append(new VModulePort(nullptr, "o"));
  bare->declarations->append(new VModulePort(nullptr, "a"));
  run().design().addModule(bare);
  // A reg output whose table is already combinational, and a net output
  // whose table is already level-sensitive.
  build("primitive regout (q, a);\n  output q;\n  reg q;\n  input a;\n  table\n    0 : 1 : 1;\n  endtable\n"
        "endprimitive\nprimitive netout (o, a);\n  output o;\n  input a;\n  table\n    0 : 1;\n  endtable\n"
        "endprimitive\n");
  VUdpDefinition* regout = objectCast<VUdpDefinition>(unit("regout"));
  VUdpDefinition* netout = objectCast<VUdpDefinition>(unit("netout"));
  ASSERT_TRUE(regout && netout);
  EXPECT_EQ(resolveBuilt(),
            "(E75)   UNKNOWN_FILE, line   0: Port is not declared as input, output or inout: o\n"
            "(E75)   UNKNOWN_FILE, line   0: Port is not declared as input, output or inout: a\n");
  struct {
    VUdpDefinition* udp;
    int table;
    const char* message;
  } cases[] = {
      {regout, UDP_COMBINATIONAL, "(E277)  t.v, line   6: Sequential entry in combinational primitive"},
      {netout, UDP_LEVEL_SEQUENTIAL, "(E278)  t.v, line  13: Combinational entry in sequential primitive"},
  };
  for (const auto& c : cases) {
    // The type is set after resolution has finished, then a single row is resolved again, so it
    // meets a table already decided the other way.
    c.udp->setTableType(c.table);
    VDesignObject* row = c.udp->getTableEntries()->at(0);
    // The flag is cleared before each resolve so that it cannot be what keeps a row quiet. In the
    // second run the silence must come from the rejected table.
    row->nodeInfo->reported = 0;
    const std::string out = messages(captureStdout([&] { row->resolve(c.udp); }));
    // Only the start is compared, since the message goes on after this text.
    EXPECT_EQ(out.substr(0, std::strlen(c.message)), c.message);
    EXPECT_EQ(c.udp->getTableType(), UDP_REJECTED);
    // A rejected table takes no more rows.
    row->nodeInfo->reported = 0;
    EXPECT_EQ(captureStdout([&] { row->resolve(c.udp); }), "");
  }
}

TEST_F(ChecksTest, TimingCheckArgumentsNoSourceCanWrite) {
  EXPECT_EQ(resolveText("module m;\n  wire c, d;\n  reg n;\nendmodule\n"), "");
  VDesignUnit* m = unit("m");
  auto id = [](const char* name) { return new VIdentifier(name); };
  // An edge with no signal under it. The next one has edge 0 and gets its direction from setOp
  // instead, over the sum c + d, which is no plain signal.
  VEdgeExpr* bare = new VEdgeExpr(EDGE_POSEDGE, listOf({}));
  VEdgeExpr* coded = new VEdgeExpr(0, listOf({new VArithmeticOp(OP_ADD, listOf({id("c"), id("d")}))}));
  coded->setOp(OP_NEGEDGE);
  struct {
    VObjectList* arguments;
    const char* message;
  } cases[] = {
      {nullptr, "(T382)"},
      {listOf({id("d"), nullptr, new VDecimalNumber(1)}), "(T382)"},
      {listOf({id("d"), bare, new VDecimalNumber(1)}), "(T383)"},
      {listOf({id("d"), coded, new VDecimalNumber(1)}), "(E255)"},
      {listOf({id("d"), new VEdgeExpr(EDGE_POSEDGE, listOf({id("c")})), new VDecimalNumber(1), id("n")}), ""},
  };
  for (const auto& c : cases) {
    VTimingCheck* check = new VTimingCheck(TC_SETUP, c.arguments);
    const std::string out = messages(captureStdout([&] { check->resolve(m); }));
    EXPECT_EQ(out.substr(0, std::strlen(c.message)), c.message) << out;
    // A prefix comparison with "" succeeds for any output, so this second check is what makes an
    // empty expectation mean silence.
    EXPECT_EQ(out.empty(), !*c.message) << out;
  }
}

// Each check takes its own count of arguments, each in its role: an event
// (posedge c), a constant (1) or a notifier (n); what lies past the roles is
// not read.
TEST_F(ChecksTest, TimingChecksTakeTheirCountOfArgumentsInTheirRoles) {
  EXPECT_EQ(resolveText("module m;\n  wire c, d;\n  reg n;\nendmodule\n"), "");
  VDesignUnit* m = unit("m");
  // Roles are given by position: E an event, C a constant, N a notifier. TC_NOCHANGE allows five
  // arguments but has only four roles, so its fifth is accepted without being looked at.
  struct {
    int type;
    int fewest;
    int most;
    const char* roles;
  } cases[] = {
      {TC_SETUP, 3, 4, "EECN"},      {TC_HOLD, 3, 4, "EECN"},     {TC_PERIOD, 2, 3, "ECN"},
      {TC_WIDTH, 2, 4, "ECCN"},      {TC_SKEW, 3, 4, "EECN"},     {TC_RECOVERY, 3, 4, "EECN"},
      {TC_SETUPHOLD, 4, 5, "EECCN"}, {TC_NOCHANGE, 4, 5, "EECC"},
  };
  auto argument = [](char role) -> VDesignObject* {
    switch (role) {
      case 'E':
        return new VEdgeExpr(EDGE_POSEDGE, listOf({new VIdentifier("c")}));
      case 'C':
        return new VDecimalNumber(1);
      case 'N':
        return new VIdentifier("n");
      default:
        return new VArithmeticOp(OP_ADD, listOf({new VIdentifier("c"), new VIdentifier("d")}));
    }
  };
  for (const auto& c : cases) {
    // Runs from one argument too few to one too many. For TC_PERIOD that is 1 to 4: 1 gives E87, 2
    // and 3 are silent, and 4 gives E90.
    for (int count = c.fewest - 1; count <= c.most + 1; ++count) {
      VObjectList* arguments = listOf({});
      const int roles = static_cast<int>(std::strlen(c.roles));
      // A position past the roles gets '-', which becomes the sum c + d and would suit none of the
      // roles. Silence for it shows that it was not read.
      for (int i = 0; i < count; ++i) arguments->append(argument(i < roles ? c.roles[i] : '-'));
      VTimingCheck* check = new VTimingCheck(c.type, arguments);
      const std::string out = messages(captureStdout([&] { check->resolve(m); }));
      const char* expected = count < c.fewest ? "(E87)" : count > c.most ? "(E90)" : "";
      EXPECT_EQ(out.substr(0, std::strlen(expected)), expected) << c.type << " with " << count << ": " << out;
      EXPECT_EQ(out.empty(), !*expected) << c.type << " with " << count << ": " << out;
    }
  }
}

// A width check on a plain name is resolved without a message and linked
// with the line that says its data side has no edge to invert.
TEST_F(ChecksTest, AWidthCheckOfAPlainNameGoesThroughResolutionAndLink) {
  EXPECT_EQ(resolveText("module m (c);\n  input c;\n  specify\n    $width(c, 5);\n  endspecify\nendmodule\n"), "");
  VDesignUnit* m = unit("m");
  VDesignObject* width = first("m", KIND_TIMING_CHECK);
  ASSERT_NE(width, nullptr);
  // The line carries no code or position, so the captured text is compared as it is, without
  // messages().
  EXPECT_EQ(captureStdout([&] { width->link(m); }), "error in width op, not edge\n");
}

}  // namespace
