// The actions that build specify paths, timing checks and the contents of
// user-defined primitives: initial statements, table rows and edges.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/action_framework.h"
#include "tests/unit/action_fixture.h"
#include "tree/design_units.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/statements.h"
#include "tree/udp_tables.h"

namespace {

// Fixture and helpers for tests that parse short Verilog texts and inspect the tree the parser
// actions leave behind. A test hands its text to buildFresh, compares the returned messages with
// an exact string, usually empty, then looks up a module or primitive by name and reads its
// objects. The run is global and the next buildFresh replaces it, so a unit has to be looked up
// again after that call, as the tests that build twice do. Expected counts, masks and line numbers
// follow from the texts, so editing a text can shift them too.
class TimingActionTest : public ActionTest {
 protected:
  // A fresh run for each text, so no name or message carries over.
  std::string buildFresh(const std::string& text) {
    // Deleting a null pointer does nothing, so a first call needs no special case. The pointer is
    // cleared before the shared state is reset and the next text is built, so neither step can
    // meet the deleted run.
    delete theDesignRun;
    theDesignRun = nullptr;
    resetSharedActionState();
    return build(text);
  }

  VUdpDefinition* udp(const char* name) { return objectCast<VUdpDefinition>(unit(name)); }

  // A null definition or entry list gives an empty vector, so a wrong setup shows up as a failed
  // size check. A result is pushed whatever the cast gives, which keeps index i equal to the row's
  // place in the table; that is why the row comparisons test an element for null before reading
  // it.
  static std::vector<VUdpTableEntry*> rows(VUdpDefinition* u) {
    std::vector<VUdpTableEntry*> list;
    VObjectList* entries = u ? u->getTableEntries() : nullptr;
    for (int i = 0; entries && i < entries->count; ++i) list.push_back(objectCast<VUdpTableEntry>(entries->items[i]));
    return list;
  }

  // A null list, an index at or past the count, an empty entry and an unnamed object come back as
  // "", so comparing with a real name fails instead of crashing. A negative index is not guarded
  // against.
  static std::string nameAt(VObjectList* list, int i) {
    VDesignObject* e = list && i < list->count ? list->items[i] : nullptr;
    const char* name = e ? e->getName() : nullptr;
    return name ? name : "";
  }
};

TEST_F(TimingActionTest, PathsTakeTheirConnectionPolaritiesAndParts) {
  // Connection is 1 for => and 2 for *>; polarity is 1 for + and 2 for -, so "(a -*> b)" expects 2
  // and 2. The order of the rows matters: one row can depend on the state left by the row before
  // it, and the checks after the loop pick out paths 6, 7, 8 and 10 by position.
  struct {
    const char* text;
    int connection, polarity, dataPolarity;
    const char* condition;  // the condition's name, "" for none
    int ins, outs, delays;
    const char* data;  // the data source's name, "" for none
  } cases[] = {
      {"(a => b) = 1;", 1, 0, 0, "", 1, 1, 1, ""},
      {"(a *> b) = 1;", 2, 0, 0, "", 1, 1, 1, ""},
      {"(a -*> b) = 1;", 2, 2, 0, "", 1, 1, 1, ""},
      {"(a +*> b) = 1;", 2, 1, 0, "", 1, 1, 1, ""},
      {"(a -=> b) = 1;", 1, 2, 0, "", 1, 1, 1, ""},
      {"if (en) (a +=> b) = (1, 2);", 1, 1, 0, "en", 1, 1, 2, ""},
      {"(a, en *> b, q) = (1, 2, 3);", 2, 0, 0, "", 2, 2, 3, ""},
      {"(posedge clk => (q +: d)) = 1;", 1, 0, 1, "", 1, 1, 1, "d"},
      {"(negedge clk *> (q -: d)) = (2);", 2, 0, 2, "", 1, 1, 1, "d"},
      // The data polarity stays until the next colon sets it.
      {"(a => b) = 1;", 1, 0, 2, "", 1, 1, 1, ""},
      {"if (!en) (clk => (q : d)) = 1;", 1, 0, 0, "", 1, 1, 1, "d"},
  };
  // The rows share one specify block and one build. That lets state carry from path to path, and
  // it makes path i the result of row i.
  std::string items;
  for (const auto& c : cases) items += std::string("    ") + c.text + "\n";
  EXPECT_EQ(buildFresh("module m (a, b, clk, d, en, q);\n  input a, clk, d, en;\n  output b, q;\n  specify\n" + items +
                       "  endspecify\nendmodule\n"),
            "");
  std::vector<VDesignObject*> paths = ofKind(unit("m"), KIND_SPECIFY_PATH);
  // This has to stop the test on a mismatch, because the loop below uses the path's position as an
  // index into cases.
  ASSERT_EQ(paths.size(), std::size(cases));
  for (size_t i = 0; i < paths.size(); ++i) {
    const auto& c = cases[i];
    VDesignObject* p = paths[i];
    EXPECT_EQ(p->getConnection(), c.connection) << c.text;
    EXPECT_EQ(p->getPolarity(), c.polarity) << c.text;
    EXPECT_EQ(p->getDataPolarity(), c.dataPolarity) << c.text;
    // This holds for the posedge and negedge rows as well: their edge is kept in the input
    // terminal, not in the path.
    EXPECT_EQ(p->getEdgePolarity(), 0) << c.text;
    VDesignObject* condition = p->getCondition();
    if (c.condition[0]) {
      ASSERT_NE(condition, nullptr) << c.text;
      EXPECT_STREQ(condition->getName(), c.condition) << c.text;
    } else if (std::string(c.text).rfind("if", 0) != 0) {
      EXPECT_EQ(condition, nullptr) << c.text;
    }
    ASSERT_NE(p->getIns(), nullptr) << c.text;
    EXPECT_EQ(p->getIns()->count, c.ins) << c.text;
    ASSERT_NE(p->getOuts(), nullptr) << c.text;
    EXPECT_EQ(p->getOuts()->count, c.outs) << c.text;
    ASSERT_NE(p->getDelays(), nullptr) << c.text;
    EXPECT_EQ(p->getDelays()->count, c.delays) << c.text;
    if (c.data[0]) {
      ASSERT_NE(p->getDataIn(), nullptr) << c.text;
      EXPECT_STREQ(p->getDataIn()->getName(), c.data) << c.text;
    } else {
      EXPECT_EQ(p->getDataIn(), nullptr) << c.text;
    }
  }
  // The edge of an edge-sensitive path is its input terminal.
  VDesignObject* edge = paths[7]->getIns()->items[0];
  ASSERT_EQ(edge->kind(), KIND_EDGE_EXPR);
  // An edge is a mask of transitions: 01 is 1, 10 is 2, 0x is 4, x1 is 8, 1x is 16 and x0 is 32. A
  // posedge is 01, 0x and x1, so 1 + 4 + 8 = 13; a negedge is 10, 1x and x0, so 2 + 16 + 32 = 50.
  EXPECT_EQ(edge->getEdge(), 13);
  EXPECT_EQ(nameAt(edge->getExprs(), 0), "clk");
  EXPECT_EQ(paths[8]->getIns()->items[0]->getEdge(), 50);
  EXPECT_EQ(nameAt(paths[6]->getIns(), 1), "en");
  EXPECT_EQ(nameAt(paths[6]->getOuts(), 1), "q");
  EXPECT_EQ(paths[10]->getCondition()->kind(), KIND_LOGICAL_NOT_OP);
}

TEST_F(TimingActionTest, TimingChecksOfEveryType) {
  // The type codes run from 0 to 7 in row order. The last row goes back to $setup to add &&&
  // conditions and a notifier, which raises its count from three arguments to four.
  struct {
    const char* text;
    int type;
    int arguments;
  } cases[] = {
      {"$setup(d, posedge clk, 1);", 0, 3},
      {"$hold(posedge clk, d, 1);", 1, 3},
      {"$period(posedge clk, 10);", 2, 2},
      {"$width(negedge clk, 5, 1);", 3, 3},
      {"$skew(posedge clk, negedge en, 2);", 4, 3},
      {"$recovery(posedge en, posedge clk, 3);", 5, 3},
      {"$setuphold(posedge clk, d, 1, 2);", 6, 4},
      {"$nochange(posedge clk, d, 0, 0);", 7, 4},
      {"$setup(d &&& en, posedge clk &&& en, 2, n);", 0, 4},
  };
  std::string items;
  for (const auto& c : cases) items += std::string("    ") + c.text + "\n";
  EXPECT_EQ(buildFresh("module m (clk, d, en);\n  input clk, d, en;\n  reg n;\n  specify\n" + items +
                       "  endspecify\nendmodule\n"),
            "");
  std::vector<VDesignObject*> checks = ofKind(unit("m"), KIND_TIMING_CHECK);
  ASSERT_EQ(checks.size(), std::size(cases));
  for (size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i]->getTCType(), cases[i].type) << cases[i].text;
    ASSERT_NE(checks[i]->getExprs(), nullptr) << cases[i].text;
    EXPECT_EQ(checks[i]->getExprs()->count, cases[i].arguments) << cases[i].text;
  }
  VObjectList* conditioned = checks[8]->getExprs();
  // An event and its &&& condition are joined under one operator node, so "d &&& en" counts as one
  // argument and the notifier n is still found at index 3.
  EXPECT_EQ(conditioned->items[0]->kind(), KIND_RELATIONAL_OP);
  EXPECT_EQ(conditioned->items[1]->kind(), KIND_RELATIONAL_OP);
  EXPECT_EQ(nameAt(conditioned, 3), "n");
}

// Outside a module a timing check or a path is built and dropped; only the
// specify block itself is reported.
TEST_F(TimingActionTest, SpecifyItemsOutsideAModuleAreDropped) {
  // Checks stand on both sides of the module. The $width after endmodule shows that a module
  // already closed does not pick up later items.
  EXPECT_EQ(buildFresh("$setup(d, posedge clk, 1);\n$hold(posedge clk, d, 2);\nmodule m;\nendmodule\n"
                       "$width(negedge clk, 5);\n"),
            "");
  EXPECT_TRUE(ofKind(unit("m"), KIND_TIMING_CHECK).empty());
  EXPECT_EQ(buildFresh("specify\n  (a => b) = 1;\n  if (c) (a *> b) = 2;\nendspecify\nmodule m;\nendmodule\n"),
            "(E302)  t.v, line   1: Declaration outside a module definition: Specify block\n");
  EXPECT_TRUE(ofKind(unit("m"), KIND_SPECIFY_PATH).empty());
}

// Every pair of level symbols, by first and second symbol.
TEST_F(TimingActionTest, EdgesOfEveryPairOfLevelSymbols) {
  const char symbols[] = "01x?b";
  const int masks[5][5] = {
      {0, 1, 4, 5, 1}, {2, 0, 16, 18, 2}, {32, 8, 0, 40, 40}, {34, 9, 20, 63, 43}, {2, 1, 20, 23, 0},
  };
  std::string table;
  std::string expected;
  int line = 6;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j, ++line) {
      table += std::string("    (") + symbols[i] + symbols[j] + ") 0 : ? : -;\n";
      char message[64];
      std::snprintf(message, sizeof message, "(E344)  t.v, line %3d: Bad edge description\n", line);
      if (!masks[i][j]) expected += message;
    }
  }
  EXPECT_EQ(buildFresh("primitive p (q, c, d);\n  output q;\n  reg q;\n  input c, d;\n  table\n" + table +
                       "  endtable\nendprimitive\n"),
            expected);
  std::vector<VUdpTableEntry*> list = rows(udp("p"));
  // Refused pairs still leave their rows in the table, with an edge of 0, so the count is 25 and
  // not 21.
  ASSERT_EQ(list.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    ASSERT_NE(list[i], nullptr);
    EXPECT_EQ(list[i]->getEdge(), masks[i / 5][i % 5]) << symbols[i / 5] << symbols[i % 5];
    // The edge stands in the first column, so its index is 0. It is left out of the symbols, which
    // hold just the level of the second input.
    EXPECT_EQ(list[i]->edgeIndex, 0);
    EXPECT_STREQ(list[i]->symbols, "0");
  }
}

// The same pairs make the edge lists of event expressions.
TEST_F(TimingActionTest, EdgeListsJoinTheMasksOfTheirPairs) {
  EXPECT_EQ(buildFresh("module m;\n  reg c, r;\n  initial begin\n    @(edge [01, x0] c) r = 1;\n"
                       "    @(edge [0?, bx] c) r = 0;\n    @(edge [11] c) r = 0;\n  end\nendmodule\n"),
            "(E344)  t.v, line   6: Bad edge description\n");
  VObjectList* body = ofKind(unit("m"), KIND_INITIAL)[0]->getStmt()->getStmts();
  ASSERT_EQ(body->count, 3);
  // Pairs in one list are combined by OR: 01 with x0 is 1 | 32 = 33, and 0? with bx is 5 | 20 =
  // 21. The refused pair 11 is reported, yet its statement keeps an edge expression, with mask 0.
  const int masks[] = {33, 5 | 20, 0};
  for (int i = 0; i < 3; ++i) {
    VDesignObject* e = body->items[i]->getEventControl();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind(), KIND_EDGE_EXPR);
    EXPECT_EQ(e->getEdge(), masks[i]) << i;
  }
}

TEST_F(TimingActionTest, TableRowsOfEveryForm) {
  EXPECT_EQ(buildFresh("primitive comb (o, a, b);\n  output o;\n  input a, b;\n  table\n    0 1 : 1 ;\n"
                       "    ? X : x;\n    B 0 : 0;\n  endtable\nendprimitive\n"
                       "primitive seq (q, c, d);\n  output q;\n  reg q;\n  input c, d;\n  table\n"
                       "    0 1 : 0 : 1 ;\n    0 (01) : ? : - ;\n    (10) 0 : 1 : 0 ;\n    r ? : b : 1;\n"
                       "    f 1 : ? : 0;\n    ? p : 0 : 1;\n    n 0 : 1 : x;\n    1 * : ? : -;\n"
                       "  endtable\nendprimitive\n"),
            "");
  // What a parsed row should hold. The symbols are the input levels in lower case without the edge
  // column, position is the index of that column or -1 when there is none, and state is a blank
  // for a combinational row.
  struct Row {
    const char* symbols;
    char output, state;
    int edge, position;
  };
  const Row combinational[] = {{"01", '1', ' ', 0, -1}, {"?x", 'x', ' ', 0, -1}, {"b0", '0', ' ', 0, -1}};
  // The letters stand for the same masks as written pairs: r is 1 like (01), f is 2 like (10), p
  // is 13, n is 50 and * is 63. The row "? p : 0 : 1" therefore becomes symbols "?", output '1',
  // state '0', edge 13 at position 1.
  const Row sequential[] = {{"01", '1', '0', 0, -1}, {"0", '-', '?', 1, 1}, {"0", '0', '1', 2, 0},
                            {"?", '1', 'b', 1, 0},   {"1", '0', '?', 2, 0}, {"?", '1', '0', 13, 1},
                            {"0", 'x', '1', 50, 0},  {"1", '-', '?', 63, 1}};
  // A failed ASSERT leaves only this lambda, so the sequential rows are still compared when the
  // combinational ones fail. The size is checked first because want is indexed by the same i.
  auto check = [](const std::vector<VUdpTableEntry*>& got, const Row* want, size_t n) {
    ASSERT_EQ(got.size(), n);
    for (size_t i = 0; i < n; ++i) {
      ASSERT_NE(got[i], nullptr) << i;
      EXPECT_STREQ(got[i]->symbols, want[i].symbols) << i;
      EXPECT_EQ(got[i]->outputSymbol, want[i].output) << i;
      EXPECT_EQ(got[i]->stateSymbol, want[i].state) << i;
      EXPECT_EQ(got[i]->getEdge(), want[i].edge) << i;
      EXPECT_EQ(got[i]->edgeIndex, want[i].position) << i;
      EXPECT_EQ(got[i]->kind(), KIND_UDP_TABLE_ENTRY) << i;
    }
  };
  check(rows(udp("comb")), combinational, std::size(combinational));
  check(rows(udp("seq")), sequential, std::size(sequential));
}

// The first level-sensitive or edge row of a primitive makes the table of
// its kind for the primitive's inputs; later rows reuse it.
TEST_F(TimingActionTest, SequentialRowsMakeTheirTablesForTheInputs) {
  EXPECT_EQ(
      buildFresh("primitive lvl (q, a, b);\n  output q;\n  reg q;\n  input a, b;\n  table\n"
                 "    1 0 : ? : 0;\n    1 1 : ? : 1;\n  endtable\nendprimitive\n"
                 "primitive edg (q, c, d, e);\n  output q;\n  reg q;\n  input c, d, e;\n  table\n"
                 "    r 0 0 : ? : 0;\n    1 1 0 : ? : 1;\n    ? f 0 : ? : -;\n  endtable\nendprimitive\n"
                 "primitive comb (o, a);\n  output o;\n  input a;\n  table\n    1 : 0;\n  endtable\nendprimitive\n"
                 "primitive none (o, a);\n  output o;\n  input a;\n  table\n  endtable\nendprimitive\n"),
      "");
  VUdpDefinition* lvl = udp("lvl");
  ASSERT_NE(lvl, nullptr);
  ASSERT_NE(lvl->getSequentialTable(), nullptr);
  EXPECT_EQ(lvl->getSequentialTable()->getInputCount(), 2);
  EXPECT_EQ(lvl->getEdgeTable(), nullptr);
  EXPECT_EQ(lvl->getCombinationalTable(), nullptr);
  // Its rows are edge, level, edge, so both tables have to exist. Both are three inputs wide,
  // although an edge row holds only two level symbols.
  VUdpDefinition* edg = udp("edg");
  ASSERT_NE(edg->getEdgeTable(), nullptr);
  EXPECT_EQ(edg->getEdgeTable()->getInputCount(), 3);
  ASSERT_NE(edg->getSequentialTable(), nullptr);
  EXPECT_EQ(edg->getSequentialTable()->getInputCount(), 3);
  // Rows are only entered into the tables when they are resolved.
  EXPECT_FALSE(edg->getEdgeTable()->hasGroup(0));
  EXPECT_EQ(udp("comb")->getSequentialTable(), nullptr);
  EXPECT_EQ(udp("comb")->getEdgeTable(), nullptr);
  EXPECT_EQ(rows(udp("comb")).size(), 1u);
  // Without rows the primitive keeps no row list.
  EXPECT_EQ(udp("none")->getTableEntries(), nullptr);
}

// A row is as long as its primitive is wide; the tables of a primitive too
// wide for them hold no cells rather than exhausting memory.
TEST_F(TimingActionTest, WidePrimitivesKeepWholeRows) {
  const int inputs = 150;
  std::string ports, names, level, edge;
  // Lines stay short: a table row may span several.
  for (int i = 0; i < inputs; ++i) {
    // A line break after every twentieth item, in the port list as well as in the rows.
    const char* end = i % 20 == 19 ? "\n" : " ";
    names += (i ? ",i" : "i") + std::to_string(i) + (i % 20 == 19 ? "\n" : "");
    level += std::string(i % 3 == 0 ? "0" : i % 3 == 1 ? "1" : "?") + end;
    edge += std::string(i == 120 ? "(01)" : "x") + end;
  }
  EXPECT_EQ(buildFresh("primitive wide (q, " + names + ");\n  output q;\n  reg q;\n  input " + names +
                       ";\n  table\n    " + level + ": ? : 1;\n    " + edge + ": 0 : 1;\n  endtable\nendprimitive\n"),
            "");
  VUdpDefinition* wide = udp("wide");
  ASSERT_NE(wide, nullptr);
  std::vector<VUdpTableEntry*> list = rows(wide);
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(std::strlen(list[0]->symbols), static_cast<size_t>(inputs));
  // The level row repeats 0, 1, ? by i % 3. Since 148 % 3 is 1 and 149 % 3 is 2, the row must end
  // in '1' and '?'; a row cut short would fail here or in the length check.
  EXPECT_EQ(list[0]->symbols[148], '1');
  EXPECT_EQ(list[0]->symbols[149], '?');
  // The edge at column 120 is taken out of the symbols, which leaves 149 levels for 150 inputs.
  ASSERT_EQ(std::strlen(list[1]->symbols), static_cast<size_t>(inputs - 1));
  EXPECT_EQ(list[1]->edgeIndex, 120);
  EXPECT_EQ(wide->getSequentialTable()->getInputCount(), inputs);
  EXPECT_EQ(wide->getEdgeTable()->getInputCount(), inputs);
  // The table knows its width but has no cells, so adding a row to it must return 0 and not write
  // anywhere.
  EXPECT_EQ(wide->getEdgeTable()->addEntry(list[1]), 0);
}

TEST_F(TimingActionTest, InitialStatementBindsTheRegister) {
  EXPECT_EQ(buildFresh("primitive p (q, d);\n  output q;\n  reg q;\n  input d;\n  initial q = 1'b0;\n  table\n"
                       "    1 : ? : 1;\n  endtable\nendprimitive\n"
                       "primitive u (q, d);\n  output q;\n  reg q;\n  input d;\n  initial r = 1;\n  table\n"
                       "    1 : ? : 1;\n  endtable\nendprimitive\n"),
            "(E102)  t.v, line  14: Undefined variable: r\n");
  VUdpDefinition* p = udp("p");
  ASSERT_NE(p->getInitialObject(), nullptr);
  // The pointers are compared, not the names: the initial statement must refer to the declared
  // register itself and not to another object called q.
  EXPECT_EQ(p->getInitialObject(), p->findLocal("q"));
  EXPECT_EQ(p->getInitialObject()->kind(), KIND_REG_VAR);
  ASSERT_NE(p->getInitialNumber(), nullptr);
  EXPECT_EQ(p->getInitialNumber()->kind(), KIND_BASED_NUMBER);
  // The undeclared name gets a register for the initial statement alone.
  VUdpDefinition* u = udp("u");
  VDesignObject* r = u->getInitialObject();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->kind(), KIND_REG_VAR);
  EXPECT_STREQ(r->getName(), "r");
  EXPECT_EQ(u->findLocal("r"), nullptr);
  // The number keeps the form it was written in: the plain 1 here is a decimal number, while 1'b0
  // in the first primitive is a based one.
  EXPECT_EQ(u->getInitialNumber()->kind(), KIND_DECIMAL_NUMBER);
}

// An edge list inside a named block leaves the block open until its end,
// so the items after it land in the module.
TEST_F(TimingActionTest, EdgeListInsideANamedBlock) {
  EXPECT_EQ(buildFresh("module m;\n  reg clk, r;\n  initial begin : b\n    @(edge [01] clk) r = 1;\n  end\n"
                       "  reg after;\nendmodule\n"),
            "");
  VDesignObject* block = find("m", {"b"});
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->getStmts(), nullptr);
  EXPECT_EQ(block->getStmts()->count, 1);
  EXPECT_NE(find("m", {"after"}), nullptr);
  // Had the block stayed open past its end, the later declaration would be found under b instead
  // of directly in the module.
  EXPECT_EQ(find("m", {"b", "after"}), nullptr);
  EXPECT_EQ(ofKind(unit("m"), KIND_INITIAL).size(), 1u);
}

}  // namespace
