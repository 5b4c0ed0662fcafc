// Variable records in use: the use-class rules with their clock and reset
// misuse messages, reads in combinational blocks (521) and of output ports
// (446), observability through feeders, and the variable predicates.

#include <map>
#include <sstream>

#include "driver/message_ids.h"
#include "lint/variable_data.h"
#include "tests/unit/lint_fixture.h"
#include "tree/declarations.h"
#include "tree/references.h"

namespace {

// The tests look these names up, so the declarations matter: o and q are output nets, ro is an
// output reg, and v has four bits. The initial block exists to supply parsed selects of v, and the
// task supplies a read of a variable that belongs to no module.
const char kDesign[] =
    "module t(o, i, clk, rst, ck2, d, sr, q, ro, io);\n"
    "  output o, q, ro;\n  input i, clk, rst, ck2, d, sr;\n  inout io;\n"
    "  wire o, q;\n  reg ro, r, r2, r3, r4, r5;\n  reg [3:0] v;\n  integer n;\n"
    "  task tk;\n    reg [3:0] tv;\n    tv = tv[1];\n  endtask\n"
    "  initial begin\n    v = v[1];\n    v = v[3:2];\n    v = v[n];\n  end\n"
    "endmodule\n";

class LintVariableUseTest : public LintTest {
 protected:
  void SetUp() override {
    LintTest::SetUp();
    u = lintUnit(kDesign);
    // The right sides are stored under their printed text: "v[1]", "v[3:2]" and "v[n]". A test
    // must use exactly that spelling, since indexing the map with another key would insert and
    // return null.
    for (VDesignObject* s : initialStatements(u)) {
      std::ostringstream os;
      s->getRhs()->printOn(os);
      selects[os.str()] = s->getRhs();
    }
  }
  // A reference to a name of the module, resolved there.
  VDesignObject* ref(const char* name) {
    VIdentifier* id = new VIdentifier(name);
    id->resolve(u);
    return id;
  }
  // A fresh record for the variable, replacing what it had.
  TessVariableData* freshData(VDesignObject* variable) {
    // The old record is deleted before the new one takes its place, so a pointer kept from an
    // earlier call for the same variable dangles. Deleting null is harmless when there was no
    // record yet.
    delete getLintData(variable);
    TessVariableData* data = new TessVariableData(variable);
    setLintData(variable, data);
    return data;
  }
  VDesignUnit* u = nullptr;
  std::map<std::string, VDesignObject*> selects;
};

}  // namespace

// Each row plays its uses in order on one fresh record, then checks the joined messages and the
// final use value. Classes often combine as bits: rst used as 8 and then 2 ends at 10. They don't
// always: clk used as 2 and then 1 stays at 2. A record at 0xffff reports nothing and takes no
// further class.
TEST_F(LintVariableUseTest, UseClassRules) {
  const struct {
    const char* variable;
    std::vector<std::pair<const char*, int>> uses;  // reference (a name or a select), use class
    const char* expected;
    int used;
  } cases[] = {
      {"r", {{"r", 2}}, "401:r", 2},
      {"o", {{"o", 4}}, "399:o", 4},
      {"q", {{"q", 8}}, "400:q", 8},
      {"r2", {{"r2", 32}}, "402:r2", 32},
      {"io", {{"io", 8}, {"io", 16}}, "402:io", 8},
      {"clk", {{"clk", 2}, {"clk", 1}}, "403:clk", 2},
      {"rst", {{"rst", 8}, {"rst", 2}}, "440:rst", 10},
      {"rst", {{"rst", 2}, {"rst", 64}}, "440:rst", 66},
      {"ck2", {{"ck2", 2}, {"ck2", 4}}, "391:ck2", 2},
      {"d", {{"d", 1}, {"d", 2}}, "403:d", 3},
      {"sr", {{"sr", 1}, {"sr", 8}}, "404:sr", 9},
      {"i", {{"i", 32}, {"i", 1}}, "404:i", 33},
      {"i", {{"i", 16}, {"i", 1}}, "404:i", 16},
      {"r3", {{"r3", 2}, {"r3", 2}}, "401:r3", 2},
      {"v", {{"v[1]", 2}}, "", 2},
      {"ro", {{"ro", 1}}, "446:ro", 1},
      {"o", {{"o", 0xffff}}, "", 0xffff},
      {"r5", {{"r5", 1}, {"r5", 0xffff}}, "", 0xffff},
      {"clk", {{"clk", 0xffff}, {"clk", 2}}, "", 0xffff},
  };
  for (const auto& c : cases) {
    VDesignObject* variable = u->findLocal(c.variable);
    ASSERT_NE(variable, nullptr) << c.variable;
    // Several variables, such as rst, i and o, occur in more than one row. Without a new record
    // the classes of an earlier row would still be there and change the outcome.
    TessVariableData* data = freshData(variable);
    std::string messages;
    for (const auto& use : c.uses) {
      // A select such as "v[1]" is not a name that could be resolved, so the map is asked first
      // and plain names fall through to ref.
      VDesignObject* reference = selects.count(use.first) ? selects[use.first] : ref(use.first);
      // A silent use after a message still adds a separator. For r3 the second use reports nothing
      // and leaves "401:r3 ", which is why trailing blanks are removed before comparing.
      messages += (messages.empty() ? "" : " ") + joined(reported([&] { data->setUsed(reference, use.second); }));
    }
    while (!messages.empty() && messages.back() == ' ') messages.pop_back();
    EXPECT_EQ(messages, c.expected) << c.variable;
    EXPECT_EQ(data->getUsed(), c.used) << c.variable;
  }

  // Usage that is not tracked stays so.
  TessVariableData* untracked = freshData(u->findLocal("r4"));
  // The value is written straight into the field. A further use of class 2 must leave 512 as it
  // is, not turn it into 514, and must stay silent.
  untracked->used = 512;
  EXPECT_EQ(joined(reported([&] { untracked->setUsed(ref("r4"), 2); })), "");
  EXPECT_EQ(untracked->getUsed(), 512);
}

// A net's first use goes to the port entries it appears in.
TEST_F(LintVariableUseTest, NetsPassTheirFirstUseToTheirPorts) {
  VDesignObject* clk = u->findLocal("clk");
  freshData(clk)->setUsed(ref("clk"), 2);
  VObjectList* ports = clk->getPorts();
  // The next line takes the first entry, so the test stops here unless the net has exactly one.
  ASSERT_TRUE(ports && ports->size() == 1);
  TessData* port = getLintData(ports->at(0));
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->id, TESS_PORT);
  EXPECT_EQ(port->getUsed(), 2);
  // A reg is no net: its port entry gets nothing.
  VDesignObject* ro = u->findLocal("ro");
  // The capture just keeps possible messages out of the test output; its result is dropped because
  // the port entry is what matters.
  captureStdout([&] { freshData(ro)->setUsed(ref("ro"), 2); });
  EXPECT_EQ(getLintData(ro->getPorts()->at(0)), nullptr);
}

// A read marks the bits it touches in usedInCombBlock and reports 521 when one of them is missing
// from triggeredInCombBlock. For v[3:2] with just bit 2 triggered, bit 3 is missing, so 521
// appears and bits 2 and 3 are marked. An unknown index as in v[n] touches all four bits. Reading
// plain v marks all four too, but reports nothing even with none triggered. The silent rows mark
// their bits as well.
TEST_F(LintVariableUseTest, ReadsInCombinationalBlocks) {
  VDesignObject* v = u->findLocal("v");
  VDesignObject* bit = selects["v[1]"];
  VDesignObject* part = selects["v[3:2]"];
  VDesignObject* indexed = selects["v[n]"];
  const struct {
    VDesignObject* reference;
    std::vector<int> triggered;
    int clockClass;
    bool allSet;
    const char* expected;
    std::vector<int> used;
  } cases[] = {
      {bit, {0}, 0, false, "521:v[1]", {1}},
      {bit, {1}, 0, false, "", {1}},
      {bit, {0}, 4, false, "", {1}},
      {bit, {0}, 0, true, "", {1}},
      {part, {2, 3}, 0, false, "", {2, 3}},
      {part, {2}, 0, false, "521:v[3:2]", {2, 3}},
      {indexed, {0, 1, 2}, 0, false, "521:v[n]", {0, 1, 2, 3}},
      {ref("v"), {}, 0, false, "", {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    TessVariableData* data = freshData(v);
    for (int b : c.triggered) data->triggeredInCombBlock.setBit(b, 1);
    // The null reference names no particular part. In the row that uses it, v[1] stays silent
    // although bit 1 is not triggered.
    if (c.allSet) data->setSet(nullptr);
    // The clock class is global state, so each row writes it; with 4 the untriggered read of v[1]
    // is not reported.
    lintEnv.clockClass = c.clockClass;
    std::ostringstream name;
    c.reference->printOn(name);
    EXPECT_EQ(joined(reported([&] { markUsedInCombBlock(c.reference); })), c.expected) << name.str();
    std::vector<int> used;
    // Eight positions are tested although v has four bits, so a mark beyond bit 3 would show up as
    // an extra entry.
    for (int b = 0; b < 8; ++b)
      if (data->usedInCombBlock.testBit(b)) used.push_back(b);
    EXPECT_EQ(used, c.used) << name.str();
  }
  // The data reads of setUsed mark them too.
  TessVariableData* data = freshData(v);
  lintEnv.clockClass = 0;
  EXPECT_EQ(joined(reported([&] { data->setUsed(bit, 1); })), "521:v[1]");

  // A variable of a task is no module's.
  VDesignObject* task = u->findLocal("tk");
  VDesignObject* taskRead = task->getStmt()->getRhs();
  // The task variable gets a record too, so the silence below cannot come from a missing one.
  // Nothing is triggered, which for v[1] was enough for a report.
  freshData(taskRead->getReference()->getObject());
  EXPECT_EQ(joined(reported([&] { markUsedInCombBlock(taskRead); })), "");
  EXPECT_EQ(captureStdout([&] { markUsedInCombBlock(nullptr); }), "");
}

TEST_F(LintVariableUseTest, ObservabilityFollowsFeedersAndFlipflops) {
  VRegDecl* a = new VRegDecl("a");
  VRegDecl* b = new VRegDecl("b");
  VRegDecl* c = new VRegDecl("c");
  VRegDecl* clock = new VRegDecl("clock");
  VRegDecl* alone = new VRegDecl("alone");
  TessVariableData* da = freshData(a);
  TessVariableData* db = freshData(b);
  TessVariableData* dc = freshData(c);
  freshData(clock);
  freshData(alone);
  // The graph runs from a to its feeder b, and from b to c, the number 5 and back to a. The clock
  // hangs on c as its flipflop clock and is in no feeder list, so it can be reached just through
  // c.
  VObjectList* aFeeders = new VObjectList(0);
  aFeeders->append(b);
  da->setFeeders(aFeeders);
  VObjectList* bFeeders = new VObjectList(0);
  bFeeders->append(c);
  bFeeders->append(new VDecimalNumber(5));
  bFeeders->append(a);
  db->setFeeders(bFeeders);
  dc->setFlipflopClock(clock);
  debugObservability = 1;
  // The trace fixes the order of the walk: c and its clock are finished before b's remaining
  // feeders are looked at. The clock gets no "Calling" line. The number is passed over, and a is
  // not entered again because it is already observable, which ends the cycle.
  EXPECT_EQ(captureStdout([&] { da->setObservable(); }),
            "   ^^TessVariableData::setObservable\n"
            "  ^^Calling setObservable for b\n"
            "   ^^TessVariableData::setObservable\n"
            "  ^^Calling setObservable for c\n"
            "   ^^TessVariableData::setObservable\n"
            "   ^^TessVariableData::setObservable\n"
            "  ^^Non var, exp=5\n"
            "  ^^Not calling setObservable for a\n");
  for (VDesignObject* o : {static_cast<VDesignObject*>(a), static_cast<VDesignObject*>(b),
                           static_cast<VDesignObject*>(c), static_cast<VDesignObject*>(clock)})
    EXPECT_EQ(getLintData(o)->getObservable(), 1) << o->getName();
  EXPECT_EQ(getLintData(alone)->getObservable(), 0);
  // The flag is global and must be off before the long chain, which would otherwise print lines
  // for each of its 100000 records.
  debugObservability = 0;

  // A chain as long as a design is deep.
  const int n = 100000;
  std::vector<VRegDecl*> chain;
  for (int i = 0; i < n; ++i) chain.push_back(new VRegDecl("x"));
  for (int i = 0; i < n; ++i) {
    TessVariableData* d = freshData(chain[static_cast<std::size_t>(i)]);
    // The last reg gets no feeders and so ends the chain. All the regs are named x, so only their
    // identity tells them apart.
    if (i + 1 < n) {
      VObjectList* feeders = new VObjectList(0);
      feeders->append(chain[static_cast<std::size_t>(i) + 1]);
      d->setFeeders(feeders);
    }
  }
  getLintData(chain[0])->setObservable();
  // Checking the far end is enough: each reg has a single feeder, so the mark arrives there only
  // by passing through all the links.
  EXPECT_EQ(getLintData(chain.back())->getObservable(), 1);
}

TEST_F(LintVariableUseTest, PredicatesLocalsAndListPrintout) {
  const struct {
    const char* name;
    int signal;
    int data;
  } cases[] = {{"v", 1, 1}, {"n", 1, 1}, {"clk", 1, 1}, {"tk", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(isSignalVariable(u->findLocal(c.name)), c.signal) << c.name;
    EXPECT_EQ(isDataVariableKind(u->findLocal(c.name)), c.data) << c.name;
  }
  // The two predicates differ on reals and times are tested for data alone: a real is data but no
  // signal, a memory is both, and an event is not data.
  EXPECT_EQ(isSignalVariable(new VRegMemoryDecl("m")), 1);
  EXPECT_EQ(isDataVariableKind(new VRegMemoryDecl("m")), 1);
  EXPECT_EQ(isSignalVariable(new VRealDecl("x")), 0);
  EXPECT_EQ(isDataVariableKind(new VRealDecl("x")), 1);
  EXPECT_EQ(isDataVariableKind(new VTimeDecl("x")), 1);
  EXPECT_EQ(isDataVariableKind(new VEventDecl("e")), 0);
  EXPECT_EQ(isSignalVariable(nullptr) + isDataVariableKind(nullptr), 0);

  VDesignObject* v = u->findLocal("v");
  TessVariableData* data = freshData(v);
  debugLoops = 1;
  // Two things are checked at once: the inner expectation tests the answer and the outer one the
  // debug line. A fresh record has no bits set in a combinational block, so v is not local yet.
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(isLocalVar(v), 0); }), "  var v isLocalVar = 0\n");
  // One bit is enough: setting bit 2 of the four turns the answer to 1.
  data->setInCombBlock.setBit(2, 1);
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(isLocalVar(v), 1); }), "  var v isLocalVar = 1\n");
  debugLoops = 0;
  EXPECT_EQ(isLocalVar(u->findLocal("tk")), 0);

  TessvarList list;
  list.append(new Tessvar(ref("v")));
  std::ostringstream os;
  // A null list still prints its label and a pair of braces, but without the line break that
  // follows the opening brace of a filled list.
  printTessvarList(&list, os, "Set");
  printTessvarList(nullptr, os, "None");
  EXPECT_EQ(os.str(), "Set{  _expr=v, _var=v[all]\n}\nNone{}\n");
}
