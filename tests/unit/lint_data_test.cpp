// Lint records: the operation table and its lint-error defaults, the kind
// names, clock lists, counters and the records' own accessors and prints.

#include "lint/lint_data.h"

#include <climits>
#include <functional>
#include <set>
#include <sstream>
#include <type_traits>

#include "lint/lint_env.h"
#include "lint/variable_data.h"
#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"

using LintDataTest = TreeTest;

namespace {

// A record of any category that implements nothing but print.
class BareRecord : public TessData {
 public:
  explicit BareRecord(TessObjectKind k) : TessData(k) {}
  void print(std::ostream& os) override { os << "bare"; }
};

struct DefaultCase {
  int slot;
  const char* name;
  // Calls the operation on the record and tells whether it answered the
  // table's neutral value.
  std::function<bool(TessData&)> callAnswersDefault;
};

// Wraps a table operation so that operations with different signatures fit one list. The arguments
// are value-initialised, which makes them 0 or null. Both the member pointer and the expected
// value's function are captured by copy, so the result stays valid after this call returns.
template <class R, class... A>
std::function<bool(TessData&)> caller(R (TessData::*op)(A...), std::function<R()> expected) {
  return [op, expected](TessData& d) {
    // A void operation has no answer to compare. It counts as neutral, and only its printed line
    // is then checked.
    if constexpr (std::is_void_v<R>) {
      (d.*op)(std::decay_t<A>{}...);
      return true;
    } else {
      return (d.*op)(std::decay_t<A>{}...) == expected();
    }
  };
}

const std::vector<DefaultCase>& defaultCases() {
  // The table is built once, on the first call, by including the operation list with TESS_OP
  // defined as an initialiser. The cast to the exact signature picks one overload when a name has
  // several. The quiet and pure entries expand to nothing, because they do not print the standard
  // line.
  static const std::vector<DefaultCase> cases = {
#define TESS_OP(slot, type, name, parameters, result) \
  {slot, #name,                                       \
   caller(static_cast<type(TessData::*) parameters>(&TessData::name), std::function<type()>([] { return result; }))},
#define TESS_OP_QUIET(slot, type, name, parameters)
#define TESS_OP_PURE(slot, type, name, parameters)
#include "lint/tess_data_ops.def"
#undef TESS_OP
#undef TESS_OP_QUIET
#undef TESS_OP_PURE
  };
  return cases;
}

// id is the record's kind as number and name, such as "3(ALWAYS)".
std::string lintErrorLine(const char* id, const char* method) {
  return std::string("error: lintError!!!, ID=") + id + ", method=" + method + "\n";
}

// The range gets its bounds twice: as expression nodes and as the plain numbers set below.
VRange* boundRange(int left, int right) {
  VRange* r = new VRange(new VDecimalNumber(left), new VDecimalNumber(right));
  r->setLeft(left);
  r->setRight(right);
  return r;
}

}  // namespace

TEST_F(LintDataTest, OperationTableHasEverySlotOnceInOrder) {
  std::vector<int> slots;
  std::vector<std::string> quiet;
  std::string pure;
// The same list is expanded again, this time into statements that collect slot numbers. That is
// why each use removes the three macros after the include.
#define TESS_OP(slot, type, name, parameters, result) slots.push_back(slot);
#define TESS_OP_QUIET(slot, type, name, parameters) \
  slots.push_back(slot);                            \
  quiet.push_back(#name);
#define TESS_OP_PURE(slot, type, name, parameters) \
  slots.push_back(slot);                           \
  pure = #name;
#include "lint/tess_data_ops.def"
#undef TESS_OP
#undef TESS_OP_QUIET
#undef TESS_OP_PURE
  // Slot 0 is the destructor.
  ASSERT_EQ(slots.size(), 133u);
  // Slot i + 1 at index i rules out gaps, duplicates and swapped numbers in one pass.
  for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i], static_cast<int>(i) + 1);
  EXPECT_EQ(quiet,
            (std::vector<std::string>{"setVisited", "getAllset", "getAllused", "getTristateBlock", "getTristate"}));
  EXPECT_EQ(pure, "print");

  // Numbers in order do not show that a name sits at its right place, so a few names are pinned to
  // fixed slots. They are looked up in defaultCases, so only operations with a printing default
  // can serve as anchors.
  const struct {
    int slot;
    const char* name;
  } anchors[] = {{2, "getSet"},         {8, "setUsedBits"},       {13, "getNClocks"},
                 {29, "getNFlipflops"}, {46, "incNAllTristates"}, {59, "getFeeders"},
                 {92, "getFeedPorts"},  {102, "getIsTop"},        {121, "setInstPortVars"},
                 {128, "setTristate"},  {129, "getIncone"},       {132, "getOutcone"}};
  for (const auto& a : anchors) {
    bool found = false;
    for (const DefaultCase& c : defaultCases()) found |= c.slot == a.slot && std::string(c.name) == a.name;
    EXPECT_TRUE(found) << a.slot << " " << a.name;
  }
}

TEST_F(LintDataTest, EveryDefaultPrintsItsLineAndAnswersNeutral) {
  BareRecord record(TESS_ALWAYS);
  for (const DefaultCase& c : defaultCases()) {
    bool neutral = false;
    // The output is compared as a whole, so a default that prints a second line or nothing at all
    // fails too.
    const std::string out = captureStdout([&] { neutral = c.callAnswersDefault(record); });
    EXPECT_EQ(out, lintErrorLine("3(ALWAYS)", c.name)) << c.slot;
    EXPECT_TRUE(neutral) << c.name;
  }
  // The neutral values that are not 0 or null.
  captureStdout([&] {
    // These are written out here because the loop above takes its expected values from the
    // operation table itself and would accept a changed entry.
    EXPECT_EQ(record.getUsed(), 512);
    EXPECT_EQ(record.getFlipflopClockPort(), -1);
    EXPECT_EQ(record.getFlipflopResetPort(), -1);
  });
}

TEST_F(LintDataTest, QuietDefaultsAndTheirDerivedAnswers) {
  BareRecord record(TESS_UNDEFINED);
  std::string out = captureStdout([&] {
    record.setVisited();
    EXPECT_EQ(record.getTristateBlock(), 0);
    EXPECT_EQ(record.getTristate(), 0);
  });
  EXPECT_EQ(out, "");
  // The quiet setVisited does real work: it sets the flag, while the other setters of the bare
  // record only print.
  EXPECT_EQ(record.visited, 1);

  // getAllset asks getSet, getAllused asks getUsed: their lines, not their own.
  TessAlwaysData always;
  int answer = -1;
  out = captureStdout([&] { answer = always.getAllused(); });
  // The answer is derived from getUsed, whose default of 512 is not zero and so becomes 1.
  // getAllset gets 0 from getSet in the same way.
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(out, lintErrorLine("3(ALWAYS)", "getUsed"));
  out = captureStdout([&] { answer = always.getAllset(); });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(out, lintErrorLine("3(ALWAYS)", "getSet"));

  // A kind outside the table prints as Unknown.
  BareRecord odd(static_cast<TessObjectKind>(42));
  EXPECT_EQ(captureStdout([&] { odd.getSet(); }), lintErrorLine("42(Unknown)", "getSet"));
}

TEST_F(LintDataTest, KindNamesAndRecordKinds) {
  const char* names[] = {"VERILOG", "MODULE", "CONTASSGN", "ALWAYS", "INSTANCE"};
  const TessObjectKind kinds[] = {TESS_VERILOG, TESS_MODULE, TESS_CONTASSGN, TESS_ALWAYS, TESS_INSTANCE};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(objectKindName(kinds[i]), names[i]);
  // Valid kinds run from 0 to 9, so -1 and 10 are the nearest values outside. The two extremes
  // check that the range test holds for any int.
  for (int k : {-1, 10, INT_MIN, INT_MAX}) EXPECT_STREQ(objectKindName(static_cast<TessObjectKind>(k)), "Unknown");

  TessFunctionData function;
  TessVariableData variable(nullptr);
  const struct {
    TessData* record;
    int id;
    const char* name;
  } records[] = {
      {new TessModuleData, 1, "MODULE"},
      {new TessContAssignData, 2, "CONTASSGN"},
      {new TessAlwaysData, 3, "ALWAYS"},
      {new TessTaskData, 4, "TASK"},
      {&function, 5, "FUNC"},
      {&variable, 6, "VAR"},
      {new TessPortData, 7, "PORT"},
      {new LintInstanceData(2), 8, "INSTANCE"},
      {new TessGateData, 9, "UNDEFINED"},
  };
  // The gate record has no kind of its own and reports 9, UNDEFINED.
  for (const auto& r : records) {
    EXPECT_EQ(r.record->id, r.id);
    EXPECT_STREQ(objectKindName(r.record->id), r.name);
    EXPECT_EQ(r.record->visited, 0);
    // Only the records made with new are deleted; function and variable live on the stack.
    if (r.record != &function && r.record != &variable) delete r.record;
  }
}

TEST_F(LintDataTest, RecordsHangAtTheNodeInformation) {
  VRegDecl& reg = *new VRegDecl("r");
  // A node without a record and a null node both answer null, so callers need not test the node
  // first.
  EXPECT_EQ(getLintData(&reg), nullptr);
  EXPECT_EQ(getLintData(nullptr), nullptr);
  TessVariableData* data = new TessVariableData(&reg);
  setLintData(&reg, data);
  EXPECT_EQ(nodeLintData(reg.nodeInfo), data);
  EXPECT_EQ(getLintData(&reg), data);
  setLintData(nullptr, data);  // harmless
}

TEST_F(LintDataTest, ModuleClockListsAndPrint) {
  VRegDecl& clk = *new VRegDecl("clk");
  VRegDecl& rst = *new VRegDecl("rst");
  VRegDecl& clk2 = *new VRegDecl("clk2");
  TessModuleData module;
  EXPECT_EQ(module.getClock(0), nullptr);
  module.setClock(VClockEdge{&clk, 1});
  // The pointer is taken before the second clock is added, so that a list that moves its entries
  // while growing would be noticed below.
  VClockEdge* first = module.getClock(0);
  module.setClock(VClockEdge{&clk2, 2});
  // Polarity 1 prints as posedge and 2 as negedge; another value such as 7 prints as
  // unknown_polarity.
  module.setReset(VClockEdge{&rst, 7});
  EXPECT_EQ(module.getNClocks(), 2);
  EXPECT_EQ(module.getNResets(), 1);
  EXPECT_EQ(module.getNSyncresets(), 0);
  EXPECT_EQ(module.getClock(0), first);  // entries stay where they are
  EXPECT_EQ(module.getClock(1)->variable, &clk2);
  // 2 is the first index past the two clocks. Negative and extreme indices must answer null as
  // well instead of reaching into the list.
  for (int i : {2, 5, -1, INT_MAX, INT_MIN}) EXPECT_EQ(module.getClock(i), nullptr) << i;
  EXPECT_EQ(module.getSyncreset(0), nullptr);
  EXPECT_EQ(module.getClocks()->size(), 2u);

  module.setIsTop(1);
  // The flag is reduced to 0 or 1, so 5 reads back as 1.
  module.setIsCell(5);
  module.setHasGateInstances(1);
  module.setNFlipflops(3);
  module.incNAllFlipflops(3);
  module.incNAllFlipflops(4);
  module.setNLatches(2);
  module.incNAllLatches(2);
  module.incNAllTristates(1);
  EXPECT_EQ(module.getIsCell(), 1);
  EXPECT_EQ(module.getNAllFlipflops(), 7);
  std::ostringstream os;
  // Entries are numbered only when a list has more than one, as with the two clocks against the
  // single reset. A total is printed where it differs from the module's own count: 7 flip-flops
  // against 3, and 1 tristate against 0, but not 2 latches against 2. Zero counts print nothing.
  module.print(os);
  EXPECT_EQ(os.str(),
            "Clock 0: clk posedge\nClock 1: clk2 negedge\nReset: rst unknown_polarity\n\n"
            " isTop\n isCell\n"
            " The number of flipflops: 3\n The number of all flipflops: 7\n"
            " The number of latches: 2\n"
            " The number of all tristates: 1\n");
  std::ostringstream empty;
  TessModuleData().print(empty);
  EXPECT_EQ(empty.str(), "");
}

// Counters stop at the ends of int instead of overflowing, which would be undefined for signed
// numbers. INT_MAX - 1 plus 5 stays at INT_MAX, and INT_MIN + 1 minus 5 stays at INT_MIN.
TEST_F(LintDataTest, CountersSaturate) {
  TessModuleData module;
  module.setNAllFlipflops(INT_MAX - 1);
  module.incNAllFlipflops(5);
  EXPECT_EQ(module.getNAllFlipflops(), INT_MAX);
  module.setNTristates(INT_MIN + 1);
  module.incNTristates(-5);
  EXPECT_EQ(module.getNTristates(), INT_MIN);
  TessAlwaysData always;
  always.incNLatches(INT_MAX);
  always.incNLatches(INT_MAX);
  EXPECT_EQ(always.getNLatches(), INT_MAX);
}

TEST_F(LintDataTest, ClockListFormats) {
  VRegDecl& a = *new VRegDecl("a");
  VClockEdgeList list;
  std::ostringstream os;
  // An empty list and a null list are treated alike: nothing is written and the answer is 0.
  EXPECT_EQ(printClockList(&list, "Clock", os), 0);
  EXPECT_EQ(printClockList(nullptr, "Clock", os), 0);
  EXPECT_EQ(os.str(), "");
  list.push_back(VClockEdge{&a, 2});
  EXPECT_EQ(printClockList(&list, "Sync reset", os), 1);
  EXPECT_EQ(os.str(), "Sync reset: a negedge\n");
}

TEST_F(LintDataTest, AlwaysBlockHoldsOneOfEach) {
  VRegDecl& clk = *new VRegDecl("clk");
  VRegDecl& other = *new VRegDecl("other");
  TessAlwaysData always;
  EXPECT_EQ(always.getClock(0), nullptr);
  always.setClock(VClockEdge{&clk, 1});
  // The block has a single clock, so the index is ignored, even a negative one. A second setClock
  // replaces the first instead of adding to it.
  for (int i : {0, 5, -3}) EXPECT_EQ(always.getClock(i)->variable, &clk);
  always.setClock(VClockEdge{&other, 2});
  EXPECT_EQ(always.getClock(1)->variable, &other);
  EXPECT_EQ(always.getClock(1)->polarity, 2);
  EXPECT_EQ(always.getReset(0), nullptr);

  // The combinational flag is looked at first and wins when both are set. With neither set the
  // block counts as mixed.
  struct {
    int combinational, sequential;
    const char* line;
  } styles[] = {{1, 1, "Combinational"}, {0, 0, "Mixed"}, {0, 1, "Sequential"}};
  for (const auto& s : styles) {
    TessAlwaysData block;
    block.setCombinational(s.combinational);
    block.setSequential(s.sequential);
    std::ostringstream os;
    block.print(os);
    EXPECT_EQ(os.str(), std::string(s.line) + "\n");
  }
  always.setSyncreset(VClockEdge{&clk, 1});
  always.setSequential(1);
  always.incNFlipflops(2);
  always.incNTristates(1);
  std::ostringstream os;
  // Unlike the module's lists, clock and reset are printed here as declarations. The reset that
  // was never set and the latch count of 0 leave no line.
  always.print(os);
  EXPECT_EQ(os.str(),
            "clock=reg other;\nsynchronous reset=reg clk;\nSequential\nNumber of flipflops=2\nNumber of tristates=1\n");
}

TEST_F(LintDataTest, PortTaskFunctionGateAndInstanceRecords) {
  TessPortData port;
  EXPECT_EQ(port.getFlipflopClockPort(), -1);
  EXPECT_EQ(port.getFlipflopResetPort(), -1);
  // The lists are made by the port's first feed.
  EXPECT_EQ(port.getFeedPorts(), nullptr);
  EXPECT_EQ(port.getFeedVars(), nullptr);
  port.setUsed(nullptr, 4);
  // The port keeps the value passed to setUsed as it is, and print shows that same number as the
  // clock type.
  EXPECT_EQ(port.getUsed(), 4);
  EXPECT_EQ(port.getObservable(), 0);
  port.setObservable();
  EXPECT_EQ(port.getObservable(), 1);
  VObjectList* feed = new VObjectList(0);
  port.setFeedVars(feed);
  EXPECT_EQ(port.getFeedVars(), feed);
  port.setFeedVars(feed);  // the same list is kept, not released
  EXPECT_EQ(port.getFeedVars(), feed);
  std::ostringstream os;
  port.print(os);
  EXPECT_EQ(os.str(), "Port, clocktype=4\n");

  TessTaskData task;
  task.setSet(nullptr);
  EXPECT_EQ(task.getSet(), 1);
  task.setUsed(nullptr, 0xffff);
  // The task record accepts used bits silently; it has its own method, so the default's error line
  // must not appear.
  EXPECT_EQ(captureStdout([&] { task.setUsedBits(nullptr); }), "");
  EXPECT_EQ(task.getTristate(), 0);
  std::ostringstream taskOut;
  task.print(taskOut);
  EXPECT_EQ(taskOut.str(), "used=65535\nset=1\n");

  TessFunctionData function;
  EXPECT_EQ(function.getTristate(), 0);
  // The block number is kept as given, and getTristate reduces it to a flag: 3 gives 1.
  function.setTristate(3);
  EXPECT_EQ(function.getTristateBlock(), 3);
  EXPECT_EQ(function.getTristate(), 1);
  // Only the setter is silent for a function. Reading the value back still falls through to the
  // default and prints its line.
  EXPECT_EQ(captureStdout([&] { function.setAssigned(1); }), "");
  EXPECT_EQ(captureStdout([&] { function.getAssigned(); }), lintErrorLine("5(FUNC)", "getAssigned"));

  std::ostringstream gateOut, assignOut, instanceOut;
  TessGateData().print(gateOut);
  TessContAssignData().print(assignOut);
  EXPECT_EQ(gateOut.str(), "TessGateData\n");
  EXPECT_EQ(assignOut.str(), "");

  // A negative port count is treated as 0, so no list is made.
  for (int n : {0, 1, 3, -2}) {
    LintInstanceData instance(n);
    ASSERT_EQ(instance.getInstPortVars()->size(), static_cast<std::size_t>(n < 0 ? 0 : n));
    // Each port needs a list of its own. Putting the pointers into a set would shrink the count if
    // two ports shared one.
    std::set<VObjectList*> distinct(instance.getInstPortVars()->begin(), instance.getInstPortVars()->end());
    EXPECT_EQ(distinct.size(), instance.getInstPortVars()->size());
    for (VObjectList* l : *instance.getInstPortVars()) EXPECT_EQ(l->size(), 0);
    if (n == 1) instance.print(instanceOut);
  }
  EXPECT_EQ(instanceOut.str(), "LintInstanceData: \n");
}

TEST_F(LintDataTest, VariableRecordBitsAndFlipflops) {
  // The positions start at 4, so bits are addressed by their declared position and not by their
  // offset in the range.
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 4));
  TessVariableData data(&r);
  EXPECT_EQ(data.setBits.wordCount(), 1);
  // Position -1 asks whether any bit is set at all.
  EXPECT_EQ(data.getBitset(-1), 0);
  EXPECT_EQ(data.getAllset(), 0);
  data.setBitset(4, 6);
  EXPECT_EQ(data.getBitset(-1), 1);
  EXPECT_EQ(data.getBitset(5), 1);
  EXPECT_EQ(data.getBitset(7), 0);
  EXPECT_EQ(data.getAllset(), 0);
  // A second bound of -1 means a single position. With 4 to 6 set before, position 7 completes the
  // range, so getAllset answers 1 from the bits while the allSet flag stays 0. Only the
  // whole-variable call below, with -1 as first position, raises the flag.
  data.setBitset(7, -1);
  EXPECT_EQ(data.getAllset(), 1);
  EXPECT_EQ(data.allSet, 0);
  data.setBitset(-1, 0);
  EXPECT_EQ(data.allSet, 1);

  // Used bits: merged sets, or the whole variable without one.
  TessBitSet bits(8);
  bits.setBitRange(4, 7, 1);
  data.setUsedBits(&bits);
  EXPECT_EQ(data.getBitused(6), 1);
  EXPECT_EQ(data.getAllused(), 1);
  EXPECT_EQ(data.allUsed, 0);
  data.setUsedBits(nullptr);
  EXPECT_EQ(data.allUsed, 1);

  // Integers and scalars: the flags decide.
  VIntegerDecl& k = *new VIntegerDecl("k");
  TessVariableData integer(&k);
  EXPECT_EQ(integer.setBits.wordCount(), 1);
  integer.setBitset(3, -1);
  EXPECT_EQ(integer.getAllset(), 0);
  integer.set = 1;
  EXPECT_EQ(integer.getAllset(), 1);

  // A range with only negative positions cannot be tracked bit by bit.
  VRegDecl& neg = *new VRegDecl("n", boundRange(-1, -8));
  TessVariableData negative(&neg);
  // The call must be harmless. The bits do not count towards the answer, which follows the set
  // flag alone.
  negative.setBitset(0, 3);
  EXPECT_EQ(negative.getAllset(), 0);
  negative.set = 1;
  EXPECT_EQ(negative.getAllset(), 1);

  // A flip-flop's clock gets an empty record when it has none.
  VRegDecl& clk = *new VRegDecl("clk");
  data.setFlipflopClock(&clk);
  EXPECT_EQ(data.getFlipflopClock(), &clk);
  TessData* clockData = getLintData(&clk);
  ASSERT_NE(clockData, nullptr);
  EXPECT_EQ(clockData->id, TESS_VAR);
  // The record made on demand has no link back to its declaration, so code that starts from a
  // clock's record has to expect null here.
  EXPECT_EQ(static_cast<TessVariableData*>(clockData)->variable, nullptr);
  // clk already has a record from its use as clock. It must be kept, because a new one would lose
  // what was gathered in it.
  data.setFlipflopReset(&clk);
  EXPECT_EQ(getLintData(&clk), clockData);
  data.setFlipflopReset(nullptr);
  EXPECT_EQ(data.getFlipflopReset(), nullptr);

  // insert tells whether the element is new. The second call finds clk again, so getIncone() and
  // getIncone(0) are the same cone, while number 1 is separate. Null is refused.
  EXPECT_TRUE(data.getIncone()->insert(&clk));
  EXPECT_FALSE(data.getIncone(0)->insert(&clk));
  EXPECT_TRUE(data.getIncone(1)->empty());
  EXPECT_FALSE(data.getOutcone()->insert(nullptr));

  data.used = 2;
  data.set = 1;
  std::ostringstream os;
  data.print(os);
  EXPECT_EQ(os.str(), "used=2\nset=1\n");
}

TEST_F(LintDataTest, VariableRecordSetTakesTheBlockingOfTheContext) {
  VRegDecl& r = *new VRegDecl("r", boundRange(7, 0));
  TessVariableData data(&r);
  TessBitSet low(8);
  low.setBitRange(0, 3, 1);
  // setSet has no parameter for the kind of assignment; it reads it from the global lintEnv, so
  // this must be set before the call.
  lintEnv.blocking = 2;
  data.setSet(&low);
  // Setting half the bits already counts as set; only getAllset tells that 4 to 7 are missing.
  EXPECT_EQ(data.getSet(), 1);
  EXPECT_EQ(data.allSet, 0);
  EXPECT_EQ(data.getBitset(3), 1);
  EXPECT_EQ(data.getBitset(4), 0);
  EXPECT_EQ(data.getSetBlocking(), 2);
  EXPECT_EQ(data.getAllset(), 0);
  lintEnv.blocking = 1;
  // Null means the whole variable, which raises allSet. The later blocking value replaces the
  // earlier one.
  data.setSet(nullptr);
  EXPECT_EQ(data.allSet, 1);
  EXPECT_EQ(data.getAllset(), 1);
  EXPECT_EQ(data.getSetBlocking(), 1);
  // lintEnv is shared by the whole program, so it goes back to its defaults for the tests that
  // follow. The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
  lintEnv = LintEnv();
}
