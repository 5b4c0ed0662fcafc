// What the walker builds of specify blocks and primitives under +newparser
// that the printed design does not show: the roles of timing-check
// arguments, the shape of path delays, terminal edges and conditions, table
// rows; and its tables, checked against the table-driven grammar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

std::string readFile(const std::string& path) {
  // A file that cannot be opened gives an empty string and no error here, so callers have to
  // notice it themselves, by asserting on the text or by a search that fails.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text as a regular expression that matches just it.
std::string literal(const std::string& text) {
  // In the replacement, $& is the whole match, so each special character gets a backslash before
  // it: *> becomes \*> and $hold becomes \$hold, while => stays as it is. The minus sign needs
  // none, because it is special just inside brackets.
  return std::regex_replace(text, std::regex(R"([$*+?()|.\[\]{}^])"), R"(\$&)");
}

class SpecifyWalkerTest : public WalkerReaderTest {
protected:
  // Reads the text as a.v with the recursive-descent reader; the messages.
  std::string parseNew(const std::string& text) {
    write("a.v", text);
    // The direct binding's action state outlives a reading, so it is reset first to keep an
    // earlier reading from showing in this one.
    resetDirectState();
    return messages(readNew({"a.v"}, {"+parseall"}));
  }

  // The module m of the specify items, whose ports are declared.
  std::string parseSpecify(const std::string& items) {
    return parseNew(
        "module m(a, b, c, d, q, r, clk, en);\n  input a, b, c, d, clk, en;\n  output q, r;\n  reg ntfr;\n"
        "  specify\n" +
        items + "  endspecify\nendmodule\n");
  }
};

std::string nameOf(VObject* object) { return str(vpiName, object); }

// The expression of the path terminal.
VObject* exprOf(VObject* term) { return vpi_handle(vpiExpr, term); }


// One line per object of a specify block or primitive and each of its
// parts: relation, type, line and name.
void trace(std::ostream& out, const char* relation, VObject* object, int depth) {
  // Accepting null lets the loops below pass on whatever vpi_handle returns, so an absent relation
  // leaves no line in the trace. The depth limit ends the recursion should objects refer back to
  // each other.
  if (!object || depth > 20) return;
  int type = vpi_get(vpiType, object);
  out << std::string(2 * depth, ' ') << relation << " " << type << " @" << vpi_get(vpiLineNo, object) << " "
      << str(vpiName, object) << "\n";
  // Nets, regs and constants are leaves. Their own line is already written at this point, so they
  // are still compared, but nothing beneath them is followed.
  if (type == vpiNet || type == vpiReg || type == vpiConstant) return;
  struct One {
    int code;
    const char* name;
  } const ones[] = {{vpiRhs, "rhs"},           {vpiDelay, "delay"},         {vpiCondition, "condition"},
                    {vpiExpr, "expr"},         {vpiTchkRefTerm, "ref"},     {vpiTchkDataTerm, "data"},
                    {vpiTchkNotifier, "notifier"}, {vpiIndex, "index"},     {vpiLowConn, "low"}};
  // Relations are visited in the fixed order of the arrays, which is what allows two traces to be
  // compared as plain text.
  for (const One& one : ones) trace(out, one.name, vpi_handle(one.code, object), depth + 1);
  struct Many {
    int code;
    const char* name;
  } const manys[] = {{vpiModPathIn, "in"}, {vpiModPathOut, "out"}, {vpiModDataPathIn, "datain"},
                     {vpiOperand, "operand"}};
  for (const Many& many : manys)
    for (VObject* part : all(many.code, object)) trace(out, many.name, part, depth + 1);
}

// Every specify item, port, declaration and table row of every definition.
std::string traceOfAll() {
  std::ostringstream out;
  for (VObject* d : all(vpiModule, nullptr)) {
    out << "definition " << str(vpiName, d) << " @" << vpi_get(vpiLineNo, d) << "\n";
    // The casts give the braced list a single element type, without which its type could not be
    // deduced.
    for (int code : {int(vpiPort), int(vpiIODecl), int(vpiSpecParam), int(vpiModPath), int(vpiTchk), int(vpiTableEntry),
                     int(vpiProcess)})
      for (VObject* object : all(code, d)) trace(out, "item", object, 1);
  }
  return out.str();
}

}  // namespace

// The fixtures of both units, read by both readers: the same objects at
// the same lines, with the same messages.
TEST_F(SpecifyWalkerTest, BothReadersBuildAndPlaceTheFixturesAlike) {
  for (const char* name : {"specify.v", "udp.v"}) {
    std::string text = readFile(std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/walker/" + name);
    ASSERT_FALSE(text.empty()) << name;
    write("a.v", text);
    // A fresh design for each reading keeps the definitions of one reader out of the other's
    // trace, since the trace walks whatever the current design holds.
    setCurrentDesign(new VDesign);
    resetReaderState();
    std::string tableMessages = messages(parse({"a.v"}, {"+parseall"}));
    std::string tableTrace = traceOfAll();
    // Two nearly empty traces would compare equal and prove nothing, so the table-driven reader
    // must first have built a fair amount.
    ASSERT_GT(tableTrace.size(), 1000u) << name;
    setCurrentDesign(new VDesign);
    // The same text is written under the same name again, so file names and line numbers in the
    // two sets of messages can match exactly.
    std::string walkerMessages = parseNew(text);
    EXPECT_EQ(walkerMessages, tableMessages) << name;
    EXPECT_EQ(traceOfAll(), tableTrace) << name;
  }
}

TEST_F(SpecifyWalkerTest, WidthTakesItsThresholdAsDataTermAndItsNotifier) {
  // The first check gives all four arguments and the second stops after the limit, to cover both
  // the longest form and a short one.
  EXPECT_EQ(parseSpecify("    $width(posedge clk, 10, 1, ntfr);\n    $width(negedge clk, 7);\n"), "");
  std::vector<VObject*> checks = all(vpiTchk, definition("m"));
  ASSERT_EQ(checks.size(), 2u);
  VObject* width = checks[0];
  EXPECT_EQ(vpi_get(vpiTchkType, width), 4);
  VObject* ref = vpi_handle(vpiTchkRefTerm, width);
  EXPECT_EQ(vpi_get(vpiEdge, ref), 13);
  EXPECT_EQ(nameOf(exprOf(ref)), "clk");
  // The threshold hangs on the data relation as a bare constant, with no terminal object around
  // it. It is therefore read directly and not through exprOf as the reference term is.
  VObject* threshold = vpi_handle(vpiTchkDataTerm, width);
  ASSERT_NE(threshold, nullptr);
  EXPECT_EQ(vpi_get(vpiType, threshold), vpiConstant);
  EXPECT_EQ(valueText(threshold), "1");
  VObject* notifier = vpi_handle(vpiTchkNotifier, width);
  // The notifier is likewise the declared reg itself, not a terminal that wraps it.
  EXPECT_EQ(vpi_get(vpiType, notifier), vpiReg);
  EXPECT_EQ(nameOf(notifier), "ntfr");
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, width)), "10");
  // Without a threshold there is no data term, and the edge is negedge.
  EXPECT_EQ(vpi_handle(vpiTchkDataTerm, checks[1]), nullptr);
  EXPECT_EQ(vpi_handle(vpiTchkNotifier, checks[1]), nullptr);
  EXPECT_EQ(vpi_get(vpiEdge, vpi_handle(vpiTchkRefTerm, checks[1])), 50);
}

// A parenthesised delay is a list even of one value, as the default reader
// makes it; an unparenthesised one is the value itself.
TEST_F(SpecifyWalkerTest, PathDelays) {
  EXPECT_EQ(parseSpecify("    (a => q) = (1, 2, 3);\n    (a => q) = 3;\n    (a => q) = (4);\n"
                         "    (a => q) = (1:2:3);\n    (a => q) = (1, 2, 3, 4, 5, 6);\n    (a => q) = (t1, t2);\n"),
            "error: \"a.v\", line 11: Undefined variable: t1\nerror: \"a.v\", line 11: Undefined variable: t2\n");
  std::vector<VObject*> paths = all(vpiModPath, definition("m"));
  ASSERT_EQ(paths.size(), 6u);
  // A null first means that the first operand is not compared by its value text: in the fourth row
  // it is an operation and in the sixth an undeclared name.
  struct Expected {
    int operands;  // -1: not a list
    const char* first;
  } expected[] = {{3, "1"}, {-1, "3"}, {1, "4"}, {1, nullptr}, {6, "1"}, {2, nullptr}};
  for (int i = 0; i < 6; ++i) {
    VObject* delay = vpi_handle(vpiDelay, paths[i]);
    ASSERT_NE(delay, nullptr) << i;
    // An unparenthesised delay has no operands to count, so its value is checked on the delay
    // itself and the list checks are skipped.
    if (expected[i].operands < 0) {
      EXPECT_EQ(valueText(delay), expected[i].first) << i;
      continue;
    }
    EXPECT_EQ(vpi_get(vpiType, delay), vpiOperation) << i;
    EXPECT_EQ(vpi_get(vpiOpType, delay), vpiListOp) << i;
    std::vector<VObject*> operands = all(vpiOperand, delay);
    ASSERT_EQ(static_cast<int>(operands.size()), expected[i].operands) << i;
    if (expected[i].first) {
      EXPECT_EQ(valueText(operands[0]), expected[i].first) << i;
    }
  }
  // (1:2:3) is a list of one whose single operand is the min:typ:max operation, not a list of
  // three.
  EXPECT_EQ(vpi_get(vpiOpType, all(vpiOperand, vpi_handle(vpiDelay, paths[3]))[0]), vpiMinTypMaxOp);
  EXPECT_EQ(nameOf(all(vpiOperand, vpi_handle(vpiDelay, paths[5]))[1]), "t2");
}

TEST_F(SpecifyWalkerTest, PathsTheirConnectionsAndConditions) {
  EXPECT_EQ(parseSpecify("    (a +=> q) = 1;\n    if (en) (a, b -*> q, r) = (1, 2);\n    (c *> r) = 1;\n"
                         "    if (en) (posedge clk => (q +: d)) = 1;\n    (negedge clk *> (q, r -: d)) = 1;\n"
                         "    (clk => (q : d)) = 1;\n"),
            "");
  std::vector<VObject*> paths = all(vpiModPath, definition("m"));
  ASSERT_EQ(paths.size(), 6u);
  // The path type is 2 for => and 1 for *>. Polarity is 1 for plus, 2 for minus and 3 when no sign
  // is written; the data polarity uses the same values, with 0 when there is no data source. So
  // (a, b -*> q, r) under if (en) reads 1, 2, 0, then two inputs, two outputs, no data, no edge
  // and a condition.
  struct Expected {
    int type, polarity, dataPolarity, inputs, outputs, data, edge;
    bool condition;
  } expected[] = {
      {2, 1, 0, 1, 1, 0, 0, false},  {1, 2, 0, 2, 2, 0, 0, true},  {1, 3, 0, 1, 1, 0, 0, false},
      {2, 3, 1, 1, 1, 1, 39, true},  {1, 3, 2, 1, 2, 1, 40, false}, {2, 3, 3, 1, 1, 1, 0, false},
  };
  for (int i = 0; i < 6; ++i) {
    VObject* path = paths[i];
    const Expected& e = expected[i];
    EXPECT_EQ(vpi_get(vpiPathType, path), e.type) << i;
    EXPECT_EQ(vpi_get(vpiPolarity, path), e.polarity) << i;
    EXPECT_EQ(vpi_get(vpiDataPolarity, path), e.dataPolarity) << i;
    std::vector<VObject*> inputs = all(vpiModPathIn, path);
    ASSERT_EQ(static_cast<int>(inputs.size()), e.inputs) << i;
    EXPECT_EQ(static_cast<int>(all(vpiModPathOut, path).size()), e.outputs) << i;
    std::vector<VObject*> data = all(vpiModDataPathIn, path);
    ASSERT_EQ(static_cast<int>(data.size()), e.data) << i;
    EXPECT_EQ(vpi_handle(vpiCondition, path) != nullptr, e.condition) << i;
    VObject* input = exprOf(inputs[0]);
    // On a path the edge is an operation wrapped around the input's expression, 39 for posedge and
    // 40 for negedge, with clk as its operand. Timing checks differ: there the edge is a property
    // of the term.
    if (e.edge) {
      EXPECT_EQ(vpi_get(vpiOpType, input), e.edge) << i;
      EXPECT_EQ(nameOf(all(vpiOperand, input)[0]), "clk") << i;
    }
    // Paths without a data source have an empty list here, so data[0] may be read just for rows
    // that expect one.
    if (e.data) {
      EXPECT_EQ(vpi_get(vpiDirection, data[0]), 1) << i;
      EXPECT_EQ(nameOf(exprOf(data[0])), "d") << i;
    }
  }
  EXPECT_EQ(nameOf(vpi_handle(vpiCondition, paths[1])), "en");
}

// A select of a terminal is read, not built: the terminal is the signal.
TEST_F(SpecifyWalkerTest, ASelectedTerminalStandsForItsSignal) {
  EXPECT_EQ(parseSpecify("    (a[0] => q[1:0]) = 1;\n    $hold(posedge clk[0], d, 1);\n"),
            "warning: \"a.v\", line 6: _bitselect is not implemented in this version\n"
            "warning: \"a.v\", line 6: _bitselect is not implemented in this version\n"
            "warning: \"a.v\", line 7: _bitselect is not implemented in this version\n");
  VObject* path = all(vpiModPath, definition("m"))[0];
  // The terminal's expression is the whole net a, not a bit of it, and the same holds for q and
  // clk below.
  EXPECT_EQ(vpi_get(vpiType, exprOf(all(vpiModPathIn, path)[0])), vpiNet);
  EXPECT_EQ(nameOf(exprOf(all(vpiModPathOut, path)[0])), "q");
  EXPECT_EQ(nameOf(exprOf(vpi_handle(vpiTchkRefTerm, all(vpiTchk, definition("m"))[0]))), "clk");
}

TEST_F(SpecifyWalkerTest, TimingCheckEventsCarryTheirEdgesAndConditions) {
  // $setup names its data event first and its reference event second, while $hold, $recovery and
  // $skew begin with the reference. The walker has to assign arguments by role and not by
  // position, so clk is the reference in the first check although it is written second.
  EXPECT_EQ(parseSpecify("    $setup(d, posedge clk &&& en, 10);\n    $hold(negedge clk, d &&& ~en, 5, ntfr);\n"
                         "    $recovery(posedge a, b &&& (en == 1'b1), 4);\n    $setup(d, edge [01, 10] clk, 2);\n"
                         "    $skew(posedge clk, d &&& en[0], 1);\n"),
            "warning: \"a.v\", line 9: _edgelist is not implemented in this version\n"
            "warning: \"a.v\", line 9: _edgetimingcheckcontrol is not implemented in this version\n");
  std::vector<VObject*> checks = all(vpiTchk, definition("m"));
  ASSERT_EQ(checks.size(), 5u);
  // Edge 13 is posedge, 50 is negedge and 0 is none. The fourth check expects 0 because its edge
  // list [01, 10] is read with warnings and leaves no edge on the term.
  struct Expected {
    int type, refEdge, dataEdge;
    const char* ref;
    const char* data;
  } expected[] = {{1, 13, 0, "clk", "d"}, {2, 50, 0, "clk", "d"}, {6, 13, 0, "a", "b"}, {1, 0, 0, "clk", "d"},
                  {5, 13, 0, "clk", "d"}};
  for (int i = 0; i < 5; ++i) {
    VObject* ref = vpi_handle(vpiTchkRefTerm, checks[i]);
    VObject* data = vpi_handle(vpiTchkDataTerm, checks[i]);
    EXPECT_EQ(vpi_get(vpiTchkType, checks[i]), expected[i].type) << i;
    EXPECT_EQ(vpi_get(vpiEdge, ref), expected[i].refEdge) << i;
    EXPECT_EQ(vpi_get(vpiEdge, data), expected[i].dataEdge) << i;
    EXPECT_EQ(nameOf(exprOf(ref)), expected[i].ref) << i;
    EXPECT_EQ(nameOf(exprOf(data)), expected[i].data) << i;
  }
  // A condition belongs to the event it is written after: en sits on the reference term of the
  // first check, and the data term has none.
  EXPECT_EQ(nameOf(vpi_handle(vpiCondition, vpi_handle(vpiTchkRefTerm, checks[0]))), "en");
  EXPECT_EQ(vpi_handle(vpiCondition, vpi_handle(vpiTchkDataTerm, checks[0])), nullptr);
  VObject* inverted = vpi_handle(vpiCondition, vpi_handle(vpiTchkDataTerm, checks[1]));
  EXPECT_EQ(vpi_get(vpiOpType, inverted), vpiBitNegOp);
  EXPECT_EQ(nameOf(vpi_handle(vpiTchkNotifier, checks[1])), "ntfr");
  VObject* compared = vpi_handle(vpiCondition, vpi_handle(vpiTchkDataTerm, checks[2]));
  EXPECT_EQ(vpi_get(vpiOpType, compared), vpiEqOp);
  // The parentheses around en == 1'b1 are kept as a mark on the comparison.
  EXPECT_EQ(vpi_get(lbParenthesized, compared), 1);
  VObject* bit = vpi_handle(vpiCondition, vpi_handle(vpiTchkDataTerm, checks[4]));
  EXPECT_EQ(vpi_get(vpiType, bit), vpiNetBit);
  EXPECT_EQ(valueText(vpi_handle(vpiIndex, bit)), "0");
}

TEST_F(SpecifyWalkerTest, SetupholdStandsAsASetupAndAHoldSharingTheirTerms) {
  EXPECT_EQ(parseSpecify("    $setuphold(posedge clk, d, 1, 2, ntfr);\n    $nochange(posedge clk, d, 3, 4);\n"), "");
  std::vector<VObject*> checks = all(vpiTchk, definition("m"));
  // Two items give three checks, as $setuphold becomes a pair and $nochange stays single.
  ASSERT_EQ(checks.size(), 3u);
  VObject* setup = checks[0];
  VObject* hold = checks[1];
  // The halves carry the types that a plain $setup and $hold have, 1 and 2, and each takes its own
  // limit as its delay.
  EXPECT_EQ(vpi_get(vpiTchkType, setup), 1);
  EXPECT_EQ(vpi_get(vpiTchkType, hold), 2);
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, setup)), "1");
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, hold)), "2");
  for (int code : {vpiTchkRefTerm, vpiTchkDataTerm, vpiTchkNotifier}) {
    // The null check comes first because two missing terms would also compare equal. Equal handles
    // mean that both checks hold the very same object, so a change to a term through one is seen
    // through the other.
    EXPECT_NE(vpi_handle(code, hold), nullptr) << code;
    EXPECT_EQ(vpi_handle(code, setup), vpi_handle(code, hold)) << code;
  }
  EXPECT_EQ(vpi_get(vpiEdge, vpi_handle(vpiTchkRefTerm, hold)), 13);
  // $nochange keeps its start offset as the delay and its end offset where
  // a notifier goes.
  EXPECT_EQ(vpi_get(vpiTchkType, checks[2]), 7);
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, checks[2])), "3");
  EXPECT_EQ(valueText(vpi_handle(vpiTchkNotifier, checks[2])), "4");
}

// The list form is read with the default reader's warnings and leaves the
// specparam without a value.
TEST_F(SpecifyWalkerTest, Specparams) {
  EXPECT_EQ(parseSpecify("    specparam tRise = 1, tPd = 1:2:3;\n    specparam PATHPULSE$ = (1,\n      2);\n"),
            "warning: \"a.v\", line 7: _specparamexpression is not implemented in this version\n"
            "warning: \"a.v\", line 7: _startspecparamexpressions is not implemented in this version\n"
            "warning: \"a.v\", line 8: _specparamexpression is not implemented in this version\n");
  std::vector<VObject*> specparams = all(vpiSpecParam, definition("m"));
  ASSERT_EQ(specparams.size(), 3u);
  EXPECT_EQ(nameOf(specparams[0]), "tRise");
  EXPECT_EQ(valueText(vpi_handle(vpiRhs, specparams[0])), "1");
  // Without parentheses, 1:2:3 is the min:typ:max operation itself, with no list around it.
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiRhs, specparams[1])), vpiMinTypMaxOp);
  EXPECT_EQ(nameOf(specparams[2]), "PATHPULSE$");
  // The specparam of the list form still exists under its name, so code that reads specparams must
  // expect a null value.
  EXPECT_EQ(vpi_handle(vpiRhs, specparams[2]), nullptr);
}

TEST_F(SpecifyWalkerTest, ObjectsTakeTheirItemsLines) {
  EXPECT_EQ(parseSpecify("    $setup(d, posedge clk, 10);\n\n    (a => q) = 1;\n"), "");
  EXPECT_EQ(vpi_get(vpiLineNo, all(vpiTchk, definition("m"))[0]), 6);
  EXPECT_EQ(vpi_get(vpiLineNo, all(vpiModPath, definition("m"))[0]), 8);
}

// No source reaches it (a conditional path that fails on trial fails as an
// sdpd too), so the item is made by hand.
namespace {
void walkHandMadeSdpd() {
  using lumbra::rd::ParseNode;
  // A death test matches what the child process writes to standard error. Pointing descriptor 1 at
  // descriptor 2 brings text written to standard output into that match. It happens in the child,
  // so the test program's own output is not affected.
  dup2(2, 1);
  CParser parser;
  // The braces zero the nodes, so pointers not set below are null and the sibling and child lists
  // end there.
  ParseNode block{};
  ParseNode item{};
  ParseNode sdpd{};
  // The tree is the smallest that reaches the case: a specify block (1092) whose one item (1093)
  // is of alternative 6 and holds an sdpd (1121).
  block.code = 1092;
  block.firstChild = &item;
  item.code = 1093;
  item.alternative = 6;
  item.parent = &block;
  item.firstChild = &sdpd;
  sdpd.code = 1121;
  sdpd.parent = &item;
  lumbra::rd::Walker walker(parser);
  // A null module will do, because the walk ends the process at the sdpd.
  walker.buildSpecifyBlock(&block, nullptr);
}
}  // namespace

TEST(SpecifyWalkerDeath, AnSdpdEndsTheRunWithItsLine) {
  // The pattern is anchored at both ends, so any further output before the exit fails the test as
  // well as a changed message.
  EXPECT_EXIT(walkHandMadeSdpd(), ::testing::ExitedWithCode(1), "^not yet implemented:Line=5709\n$");
}

TEST_F(SpecifyWalkerTest, PrimitiveTablesRowsAndComments) {
  // The two primitives cover both kinds of table: mux is combinational, while ff has a reg output,
  // an initial statement, a column for the current state and rows with edges.
  EXPECT_EQ(parseNew("// the mux\nprimitive mux(o, s, a, b);\n  output o;\n  input s, a, b;\n  table\n"
                     "    0 1 ? : 1;\n    X b ? : 0;\n  endtable\nendprimitive\n"
                     "primitive ff(q, c, d);\n  output q;\n  reg q;\n  input c, d;\n  initial q = 0;\n  table\n"
                     "    (01) 0 : ? : 0;\n    r 1 : ? : 1;\n    (1?) ? : ? : -;\n  endtable\nendprimitive\n"),
            "");
  VObject* mux = definition("mux");
  ASSERT_NE(mux, nullptr);
  EXPECT_EQ(vpi_get(vpiType, mux), vpiUdpDefn);
  EXPECT_EQ(str(10000, mux), "// the mux");
  EXPECT_NE(vpi_get_str(100002, mux), nullptr);
  EXPECT_NE(vpi_get(vpiPrimType, mux), 27);
  std::vector<VObject*> rows = all(vpiTableEntry, mux);
  ASSERT_EQ(rows.size(), 2u);
  // The size counts every entry of a row, the output included: three inputs and an output here,
  // and two inputs, the state and an output for ff below.
  EXPECT_EQ(vpi_get(vpiSize, rows[0]), 4);
  // Each input fills five columns. A single symbol stands in the third, and an edge such as (01)
  // starts in the first, which keeps the columns aligned. Letters are stored in lower case, so the
  // X of the second row comes back as x.
  EXPECT_EQ(valueText(rows[0]), "  0    1    ?  : 1");
  EXPECT_EQ(valueText(rows[1]), "  x    b    ?  : 0");
  VObject* ff = definition("ff");
  ASSERT_NE(ff, nullptr);
  // 27 marks the primitive with state; for mux the test asks just for some other value.
  EXPECT_EQ(vpi_get(vpiPrimType, ff), 27);
  EXPECT_EQ(all(vpiProcess, ff).size(), 1u);
  rows = all(vpiTableEntry, ff);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(vpi_get(vpiSize, rows[0]), 4);
  EXPECT_EQ(valueText(rows[0]), "(01)   0   :  ?  : 0");
  EXPECT_EQ(valueText(rows[1]), "  r    1   :  ?  : 1");
  EXPECT_EQ(valueText(rows[2]), "(1?)   ?   :  ?  : -");
  std::vector<VObject*> ports = all(vpiPort, ff);
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(nameOf(ports[2]), "d");
  // The direction comes from the separate input declaration, which has to find its way back to the
  // port made from the header list.
  EXPECT_EQ(vpi_get(vpiDirection, ports[2]), 1);
}

// Each connection token is paired with the action the table-driven grammar
// gives it, and carries the recursive-descent reader's code of its text.
TEST(SpecifyWalkerTables, ConnectionsAsTheTableGrammarPairsThem) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  std::string keywords = readFile(TESSARY_SOURCE_DIR "/LUMBRA/rd_keywords.def");
  // The rows are the walker's own table, included with a macro that turns the action's identifier
  // into text, so the names compared are those the walker is compiled with.
  struct Row {
    int code;
    const char* text;
    const char* action;
  } rows[] = {
#define RD_WALK_CONNECTION(code, text, action) {code, text, #action},
#include "LUMBRA/rd_walk_connections.def"
#undef RD_WALK_CONNECTION
  };
  for (const Row& row : rows) {
    // The symbol must stand as an alternative of its rule, directly followed by its action in
    // braces. It is escaped first, since + and * would otherwise act as repetition.
    std::regex pairing("\\n    [:|] '" + literal(row.text) + "' +\\{" + row.action + "\\}");
    EXPECT_TRUE(std::regex_search(grammar, pairing)) << row.text;
    std::string keyword = std::string("RD_KEYWORD(\"") + row.text + "\", " + std::to_string(row.code) + ")";
    EXPECT_NE(keywords.find(keyword), std::string::npos) << keyword;
  }
  // The two grammar rules have nine alternatives between them.
  std::regex alternative(R"(\n    [:|] '[-+*=:>]+' +\{\w+connection\})");
  // The loop above shows that the walker's rows are in the grammar. Counting the grammar's
  // alternatives covers the other direction: a tenth one added there fails here until the table
  // and this count follow.
  EXPECT_EQ(std::distance(std::sregex_iterator(grammar.begin(), grammar.end(), alternative), std::sregex_iterator()),
            9);
  EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), 9u);
}

// The roles of each check's arguments are the table-driven grammar's, in
// the order of its longest form; the alternative is the parser's.
TEST(SpecifyWalkerTables, TimingCheckRolesAsTheTableGrammarOrdersThem) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  std::string forms = readFile(TESSARY_SOURCE_DIR "/LUMBRA/rd_timing_checks.def");
  // Pairs the grammar's rule names with the walker's role names; a new kind of argument needs an
  // entry here, or it is dropped silently from the roles built below.
  const std::vector<std::pair<std::string, std::string>> roleOf = {
      {"ReferenceEvent", "kReferenceEvent"},
      {"DataEvent", "kDataEvent"},
      {"TchkLimit", "kLimit"},
      {"TchkThreshold", "kThreshold"},
      {"Notifier", "kNotifier"},
      {"TchkSetupLimit", "kSetupLimit"},
      {"TchkHoldLimit", "kHoldLimit"},
      {"TchkStartEdgeOffset", "kStartEdgeOffset"},
      {"TchkEndEdgeOffset", "kEndEdgeOffset"},
  };
  struct Row {
    int alternative;
    const char* keyword;
    const char* action;
    // The remaining macro arguments are turned into one string, with a single space after each
    // comma as they are written in the table. The list built from the grammar is joined with the
    // same separator so that the two can be compared directly.
    const char* roles;
  } rows[] = {
#define RD_WALK_TIMING_CHECK(alternative, keyword, action, ...) {alternative, keyword, #action, #__VA_ARGS__},
#include "LUMBRA/rd_walk_timing_checks.def"
#undef RD_WALK_TIMING_CHECK
  };
  for (const Row& row : rows) {
    // KeywordRule : 'keyword' {action}
    std::regex keywordRule(std::string(R"((\w+)\n    : ')") + literal(row.keyword) + R"(' +\{)" + row.action + R"(\})");
    std::smatch found;
    // The match's first group is the name of the rule that holds the keyword, needed next to find
    // the statements that begin with it.
    ASSERT_TRUE(std::regex_search(grammar, found, keywordRule)) << row.keyword;
    // The longest alternative that starts with the keyword rule.
    std::regex form("[:|] " + found[1].str() + " '\\(' ([^\\n]*) '\\)' ';'");
    // Trailing arguments are optional and the grammar spells out each shorter form, so the longest
    // text is taken as the one that names every role. An equal length does not replace an earlier
    // match.
    std::string longest;
    for (std::sregex_iterator it(grammar.begin(), grammar.end(), form), end; it != end; ++it)
      if ((*it)[1].length() > static_cast<long>(longest.size())) longest = (*it)[1].str();
    // Splitting at spaces also yields quoted commas, which match no rule name and are skipped:
    // ReferenceEvent ',' DataEvent gives "kReferenceEvent, kDataEvent".
    std::string roles;
    std::istringstream words(longest);
    for (std::string word; words >> word;)
      for (const auto& pair : roleOf)
        if (word == pair.first) roles += (roles.empty() ? "" : ", ") + pair.second;
    EXPECT_EQ(roles, row.roles) << row.keyword;
    std::string parserForm = std::string("RD_TIMING_CHECK(\"") + row.keyword + "\", ";
    std::size_t at = forms.find(parserForm);
    ASSERT_NE(at, std::string::npos) << row.keyword;
    std::smatch numbers;
    std::string rest = forms.substr(at + parserForm.size());
    // Two numbers follow the keyword in the parser's table, and the second is the alternative the
    // walker selects its row by.
    ASSERT_TRUE(std::regex_search(rest, numbers, std::regex(R"(^\d+, (\d+),)")));
    EXPECT_EQ(std::stoi(numbers[1].str()), row.alternative) << row.keyword;
  }
  EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), 8u);
}

// Each symbol's action sets the symbol the row text is made of, in either
// case of its letter; a text that is no symbol is an internal error.
TEST(SpecifyWalkerTables, TableSymbolsSetTheirSymbol) {
  std::string grammar = readFile(TESSARY_SOURCE_DIR "/LUMBRA/verilog.grammar");
  struct Row {
    const char* characters;
    const char* action;
  } rows[] = {
#define RD_WALK_SYMBOL(characters, action) {characters, #action},
#include "LUMBRA/rd_walk_symbols.def"
#undef RD_WALK_SYMBOL
  };
  int count = 0;
  for (const Row& row : rows) {
    EXPECT_NE(grammar.find(std::string("{") + row.action + "}"), std::string::npos) << row.action;
    for (const char* c = row.characters; *c; ++c, ++count) {
      // The state is new for each character, so a symbol left by the one before cannot make a
      // missing action pass.
      lumbra::ActionState s;
      lumbra::rd::tableSymbolAction(s, std::string(1, *c).c_str());
      // Both cases of a letter must set the lower-case symbol. The cast is there because tolower
      // is undefined for negative char values.
      EXPECT_EQ(s.symbol, std::tolower(static_cast<unsigned char>(*c))) << *c;
    }
  }
  // Counts characters and not rows, as one row may list both cases of a letter.
  EXPECT_EQ(count, 17);
  lumbra::ActionState s;
  EXPECT_THROW(lumbra::rd::tableSymbolAction(s, "z"), CParser::SevereError);
  // The text must be a single character: 0 and 1 are symbols by themselves, but together they are
  // refused.
  EXPECT_THROW(lumbra::rd::tableSymbolAction(s, "01"), CParser::SevereError);
}
