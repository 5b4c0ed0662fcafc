// The walk of tessary_n: which pairs reach the check, in which order, and the
// warning line and -w options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/frontend.h"
#include "tessary_n/lint_app.h"
#include "tests/lumbra/test_objects.h"

namespace {

// Builds small trees of TestObjects by hand, runs the walk over them and compares the checks it
// asks for with an expected list. checkConnectionWidth is defined below to record its three
// arguments, so a test sees target, source and position in call order. The fixture's tests share
// that static record, which SetUp empties. The LintWarn tests use no fixture: they compare
// captured stdout and option sets, and reset the global warning settings themselves.
struct Pair {
  VObject* target;
  VObject* source;
  VObject* position;
  bool operator==(const Pair& o) const { return target == o.target && source == o.source && position == o.position; }
};

std::vector<Pair>& checked() {
  static std::vector<Pair> pairs;
  return pairs;
}

// Lets a failed comparison print names. Equality goes by pointer, so two lists may print alike and
// still differ; a null or nameless object prints as "?".
std::ostream& operator<<(std::ostream& out, const Pair& p) {
  auto name = [](VObject* o) { return o && o->getName() ? o->getName() : "?"; };
  return out << "(" << name(p.target) << ", " << name(p.source) << ", " << name(p.position) << ")";
}

class WalkTest : public ::testing::Test {
protected:
  void SetUp() override {
    setCurrentDesign(new VDesign);
    checked().clear();
  }
  void TearDown() override { setCurrentDesign(nullptr); }

  static TestObject* object(int type, const char* name) { return new TestObject(type, name); }
  // An assignment-like statement of two named expressions.
  static TestObject* assign(int type, const char* name) {
    // The statement and both its sides carry one name, so a1 prints as (a1, a1, a1), yet they are
    // three separate objects and swapped arguments still compare unequal.
    TestObject* s = object(type, name);
    s->setLhs(object(vpiNet, name));
    s->setRhs(object(vpiConstant, name));
    return s;
  }
  static Pair pairOf(VObject* s) { return {s->getLhs(), s->getRhs(), s}; }
};

}  // namespace

// Stands outside the unnamed namespace because the walk calls it by its external name from another
// translation unit.
void checkConnectionWidth(vpiHandle target, vpiHandle source, vpiHandle position) {
  checked().push_back({target, source, position});
}

TEST_F(WalkTest, StatementsReachTheirAssignments) {
  TestObject* a1 = assign(vpiAssignment, "a1");
  TestObject* a2 = assign(vpiAssignStmt, "a2");
  TestObject* a3 = assign(vpiForce, "a3");
  TestObject* thenPart = assign(vpiAssignment, "then");
  TestObject* elsePart = assign(vpiAssignment, "else");
  TestObject* ifElse = object(vpiIfElse, "ifelse");
  ifElse->setStmt(thenPart);
  ifElse->setElseStmt(elsePart);
  TestObject* delayed = assign(vpiAssignment, "delayed");
  TestObject* delay = object(vpiDelayControl, "delay");
  delay->setStmt(delayed);
  TestObject* body = assign(vpiAssignment, "body");
  TestObject* loop = object(vpiFor, "for");
  // Set-up and step get real assignments, so their absence from the expected list shows that the
  // walk takes only the loop's body.
  loop->setForInitStmt(assign(vpiAssignment, "init"));
  loop->setForIncStmt(assign(vpiAssignment, "inc"));
  loop->setStmt(body);
  TestObject* inCase = assign(vpiAssignment, "incase");
  TestObject* item = object(vpiCaseItem, "item");
  item->setStmt(inCase);
  TestObject* caseStmt = object(vpiCase, "case");
  caseStmt->addCaseItem(item);
  TestObject* inFork = assign(vpiAssignment, "infork");
  TestObject* fork = object(vpiFork, "fork");
  fork->addStmt(inFork);
  TestObject* inNamed = assign(vpiAssignment, "innamed");
  TestObject* named = object(vpiNamedFork, "named");
  named->addStmt(inNamed);
  TestObject* forever = object(vpiForever, "forever");
  TestObject* inForever = assign(vpiAssignment, "inforever");
  forever->setStmt(inForever);
  TestObject* wait = object(vpiWait, "wait");
  TestObject* inWait = assign(vpiAssignment, "inwait");
  wait->setStmt(inWait);

  TestObject* block = object(vpiBegin, "begin");
  // The expected list follows this order of insertion, with the then part ahead of the else part.
  for (TestObject* s : {a1, a2, a3, ifElse, delay, loop, caseStmt, fork, named, forever, wait})
    block->addStmt(s);
  TestObject* always = object(vpiAlways, "always");
  always->setStmt(block);
  walkModuleItem(always);
  EXPECT_EQ(checked(), (std::vector<Pair>{pairOf(a1), pairOf(a2), pairOf(a3), pairOf(thenPart), pairOf(elsePart),
                                          pairOf(delayed), pairOf(body), pairOf(inCase), pairOf(inNamed),
                                          pairOf(inForever), pairOf(inWait)}))
      << "the loop's set-up and step, and the unnamed fork, are not checked";
}

TEST_F(WalkTest, TaskCallsPairArgumentsWithDeclarations) {
  TestObject* task = object(vpiTask, "t");
  TestObject* formals[2];
  for (int i = 0; i < 2; ++i) {
    // A formal is the expression of its vpiIODecl, and the walk must pass that expression as the
    // target, not the declaration.
    TestObject* declaration = object(vpiIODecl, "io");
    formals[i] = object(vpiReg, i ? "f1" : "f0");
    declaration->setExpr(formals[i]);
    vpi_add_handle(vpiIODecl, task, declaration);
  }
  TestObject* call = object(vpiTaskCall, "call");
  call->setTask(task);
  // Three arguments meet two declarations: x0 pairs with f0, x1 with f1, and x2 has no partner, so
  // it yields no pair.
  TestObject* actuals[3] = {object(vpiConstant, "x0"), object(vpiConstant, "x1"), object(vpiConstant, "x2")};
  for (TestObject* actual : actuals) call->addArgument(actual);
  walkStatement(call);
  EXPECT_EQ(checked(), (std::vector<Pair>{{formals[0], actuals[0], call}, {formals[1], actuals[1], call}}));
  checked().clear();
  // A call with no task set has nothing to pair its argument with; it and a null statement must
  // return without a check.
  TestObject* noTask = object(vpiTaskCall, "orphan");
  noTask->addArgument(actuals[0]);
  walkStatement(noTask);
  walkStatement(nullptr);
  EXPECT_TRUE(checked().empty());
}

TEST_F(WalkTest, ModulesInTheirOrderChildrenFirst) {
  TestObject* top = object(vpiModule, "top");
  TestObject* assignTop = assign(vpiContAssign, "ca");
  TestObject* defparam = assign(vpiDefParam, "dp");
  TestObject* initial = object(vpiInitial, "initial");
  TestObject* inInitial = assign(vpiAssignment, "ininitial");
  initial->setStmt(inInitial);
  TestObject* function = object(vpiFunction, "fn");
  TestObject* inFunction = assign(vpiAssignment, "infn");
  function->setStmt(inFunction);
  // Added in an order unlike the walk's, which goes by kind.
  vpi_add_handle(vpiProcess, top, initial);
  vpi_add_handle(vpiFunction, top, function);
  vpi_add_handle(vpiContAssign, top, assignTop);
  vpi_add_handle(vpiDefParam, top, defparam);

  TestObject* child = object(vpiModule, "child");
  TestObject* inChild = assign(vpiContAssign, "inchild");
  vpi_add_handle(vpiContAssign, child, inChild);
  // Only a port with both sides connected gives a pair: p0 does, while p1 has no high side and p2
  // no low side. The low side is the target, the high side the source, and the child module the
  // position.
  TestObject* connected = object(vpiPort, "p0");
  connected->setLowConn(object(vpiNet, "low"));
  connected->setHighConn(object(vpiNet, "high"));
  TestObject* open = object(vpiPort, "p1");
  open->setLowConn(object(vpiNet, "low1"));
  TestObject* outside = object(vpiPort, "p2");
  outside->setHighConn(object(vpiNet, "high2"));
  for (TestObject* port : {connected, open, outside}) child->addPort(port);
  vpi_add_handle(vpiInternalScope, top, child);

  lintModuleDefn(top);
  // By kind, defparams come first, then continuous assignments, functions and processes, and the
  // child last. Within the child, its own assignment comes ahead of its port connection.
  EXPECT_EQ(checked(), (std::vector<Pair>{pairOf(defparam), pairOf(assignTop), pairOf(inFunction), pairOf(inInitial),
                                          pairOf(inChild),
                                          {connected->getLowConn(), connected->getHighConn(), child}}));
}

TEST_F(WalkTest, DeclarationsOutsideTheTableAreNamed) {
  TestObject* primitive = object(vpiUdpDefn, "udp");
  TestObject* initial = object(vpiInitial, "init");
  initial->setStmt(assign(vpiAssignment, "set"));
  vpi_add_handle(vpiProcess, primitive, initial);
  vpi_add_handle(vpiReg, primitive, object(vpiReg, "q"));
  // Capture starts ahead of lintUdpDefn because the first line comes from it. In VPI numbering 24
  // is vpiInitial and 21 is vpiGate, so the reg, the parameter assignment and the named event pass
  // silently.
  testing::internal::CaptureStdout();
  lintUdpDefn(primitive);
  walkDeclaration(object(vpiParamAssign, "pa"));
  walkDeclaration(object(vpiNamedEvent, "ev"));
  walkDeclaration(object(vpiGate, "g"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "No such item: 24\nNo such item: 21\n");
  EXPECT_TRUE(checked().empty()) << "a primitive's initial statement is not checked";
}

TEST(LintWarn, TheWarningLine) {
  setCurrentDesign(new VDesign);
  auto positioned = [](int type, const char* file, int line) {
    auto* o = new TestObject(type, "o");
    o->setFile(file);
    o->setLineNo(line);
    return o;
  };
  VObject* operation = positioned(vpiOperation, "top.v", 12);
  VObject* net = positioned(vpiNet, "net.v", 3);
  VObject* assignment = positioned(vpiAssignment, "top.v", 7);
  VObject* unplaced = positioned(vpiOperation, "top.v", 0);
  VObject* fileless = positioned(vpiOperation, nullptr, 5);
  VObject* long_line = positioned(vpiOperation, "big.v", 1234);
  struct Case {
    int number;
    const char* text;
    VObject* object;
    VObject* position;
    const char* line;
  } cases[] = {
      {19, "Truncated", operation, assignment, "(W19)   top.v, line  12: Truncated: \n"},
      {5, "t", operation, nullptr, "(W5)    top.v, line  12: t: \n"},
      {164, "t", operation, nullptr, "(W164)  top.v, line  12: t: \n"},
      {1000, "t", operation, nullptr, "(W1000)  top.v, line  12: t: \n"},
      {-1, "Illegal type", operation, nullptr, "(W-1)    top.v, line  12: Illegal type: \n"},
      {19, "t", net, assignment, "(W19)   top.v, line   7: t: o;\n"},
      {19, "t", unplaced, assignment, "(W19)   top.v, line   7: t: \n"},
      {19, nullptr, operation, nullptr, "(W19)   top.v, line  12: : \n"},
      {19, "t", fileless, nullptr, "(W19)   \n"},
      {19, "t", long_line, nullptr, "(W19)   big.v, line 1234: t: \n"},
      {19, "t", net, nullptr, ""},
      {19, "t", unplaced, unplaced, ""},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    bool printed = lintWarn(c.number, c.text, c.object, c.position);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.number;
    // The result says whether a line was printed. The fileless row counts as printed, though its
    // line ends after the number.
    EXPECT_EQ(printed, c.line[0] != '\0');
  }
  // With 19 suppressed, 180 still prints; with noWarnings set, even the negative number is silent.
  // That leaves W180 as the one captured line.
  suppressedWarnings().insert(19);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(lintWarn(19, "t", operation, nullptr));
  EXPECT_TRUE(lintWarn(180, "t", operation, nullptr));
  noWarnings() = true;
  EXPECT_FALSE(lintWarn(-1, "t", operation, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "(W180)  top.v, line  12: t: \n");
  // Both settings are global and would silence warnings in tests that run later.
  noWarnings() = false;
  suppressedWarnings().clear();
  setCurrentDesign(nullptr);
}

TEST(LintWarn, WarningOptions) {
  // The number is read from the front of what follows -w, so 19x gives 19, and a leading blank or
  // plus is accepted. Zero, negatives, text without digits and values above 2147483647 add
  // nothing. A bare -w sets the flag instead, and words that do not start with -w are passed over.
  struct Case {
    std::vector<const char*> args;
    std::set<int32_t> suppressed;
    bool none;
  } cases[] = {
      {{"-w19", "-w180"}, {19, 180}, false},
      {{"-w0", "-w-1", "-wabc", "-wl"}, {}, false},
      {{"-w19x", "-w 7", "-w+8"}, {19, 7, 8}, false},
      {{"-w99999999999", "-w2147483647", "-w2147483648"}, {2147483647}, false},
      {{"-w", "+w19", "w19"}, {}, true},
  };
  for (const Case& c : cases) {
    // Laid out like main's argv: program name first, null last, with the null left out of the
    // count. The first row thus passes a count of 3.
    std::vector<const char*> argv = {"tessary_n"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    argv.push_back(nullptr);
    CFrontEnd driver(int(argv.size()) - 1, argv.data());
    std::set<int32_t> suppressed;
    // The flag is global and a row may set it, so it is cleared before each read. The arguments
    // reach readWarningOptions through the driver just built.
    noWarnings() = false;
    readWarningOptions(suppressed);
    EXPECT_EQ(suppressed, c.suppressed) << c.args[0];
    EXPECT_EQ(noWarnings(), c.none) << c.args[0];
  }
  noWarnings() = false;
}
