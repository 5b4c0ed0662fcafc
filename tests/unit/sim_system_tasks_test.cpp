// The system-task registry: the name table, lookup by exact name, the
// argument checks of every class, result widths and types, and the user
// tasks and functions served by the user-task table.

#include <regex>
#include <set>

#include "driver/string_hash.h"
#include "sim/system_tasks.h"
#include "tests/unit/tree_fixture.h"

namespace {

// Checks the system task registry by comparing it with the rows of sim/system_tasks.def and by
// running its checks on small hand-built calls. The fixture makes a new registry for each test and
// builds argument lists from letter codes, with probe expressions that record what a check did to
// them. Checks that report something run with stdout captured, and the output is cut down to line
// and message code for comparison. The last tests install a local user task table in place of the
// global one and compare the sequence of routine calls it produces.
struct Entry {
  const char* name;
  bool task;
  int width;
  int type;
};

// Both macros expand the same list the rows come from, so the array keeps its order and the walk
// test can compare position by position. Task rows carry zero width and type because only
// functions have a result.
const Entry builtins[] = {
#define SYSTEM_TASK(name, kind, parameter, fileFlag) {name, true, 0, 0},
#define SYSTEM_FUNCTION(name, kind, width, type) {name, false, width, type},
#include "sim/system_tasks.def"
#undef SYSTEM_TASK
#undef SYSTEM_FUNCTION
};

// An argument that records how it was resolved and checked.
class ProbeExpr : public TestExpr {
 public:
  explicit ProbeExpr(const char* t) : TestExpr(t) {}
  // The flag has to be sampled here, during the call, because a check has put it back to 0 by the
  // time it returns.
  void resolve(VDesignObject* s) override {
    ++resolved;
    resolveScope = s;
    flagAtResolve = arrayReferenceAllowed();
  }
  void checkRValue() override { ++rvalueChecks; }
  int isReference() override { return declaration != nullptr; }
  VDesignObject* getObject() override { return declaration; }
  int isConstant() override { return constant; }
  // Answers yes for the real kind alone, so a query for another kind gets 0 even when the probe is
  // real.
  int hasType(int kind) override { return kind == KIND_REAL_VAR && real; }

  VDesignObject* declaration = nullptr;
  int constant = 0;
  int real = 0;
  int resolved = 0;
  int rvalueChecks = 0;
  // -1 means never resolved, which keeps that case apart from resolved with the flag at 0.
  int flagAtResolve = -1;
  VDesignObject* resolveScope = nullptr;
};

// A function call with a report text of its own.
class TextCall : public VSysFunctionCall {
 public:
  using VSysFunctionCall::VSysFunctionCall;
  void printOn(std::ostream& os) override { os << name << "(...)"; }
};

// Messages of the captured output as "line:code", in order.
std::vector<std::string> messagesIn(const std::string& out) {
  std::vector<std::string> found;
  static const std::regex line(R"(\(([EW])(\d+)\)\s+\S+, line\s+(\d+):)");
  for (std::sregex_iterator m(out.begin(), out.end(), line), end; m != end; ++m)
    found.push_back((*m)[3].str() + ":" + (*m)[1].str() + (*m)[2].str());
  return found;
}

}  // namespace

class SimSystemTasksTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    // Creating the registry also installs it as theSystemTasks, so tests may reach it either way.
    registry = createSystemTaskRegistry();
    scope = new TestItem(KIND_MODULE, "top");
  }
  void TearDown() override {
    deleteSystemTaskRegistry();
    // The flag is shared by all tests in the process; clearing it keeps a check that ended early
    // from changing how the next test resolves its arguments.
    swapCheckFlag(0);
    TreeTest::TearDown();
  }

  // Arguments from letters: n empty, e expression, r reference to a reg
  // memory, g reference to a reg, i reference to an integer array,
  // c word constant, f real; "-" is no list at all. Argument i is at line
  // 10 + i, the call at line 1.
  VObjectList* arguments(const char* spec) {
    // Probes describe the latest call only. Building another call refills the vector, so a test
    // must read or set up its probes before it makes the next call.
    probes.clear();
    // No list and an empty list differ: "-" gives a null pointer, while "" would give a list of
    // length 0.
    if (std::strcmp(spec, "-") == 0) return nullptr;
    VObjectList* list = new VObjectList(0);
    for (int i = 0; spec[i]; ++i) {
      if (spec[i] == 'n') {
        list->append(nullptr);
        // A null placeholder keeps probes[i] in step with argument i.
        probes.push_back(nullptr);
        continue;
      }
      ProbeExpr* p = new ProbeExpr("a");
      p->nodeInfo->file = "t.v";
      // Arguments get lines of their own so that a message shows what it was reported against:
      // "1:E90" is the call itself, "11:E90" its second argument.
      p->nodeInfo->line = 10 + i;
      if (spec[i] == 'r') p->declaration = new TestItem(KIND_REG_MEMORY, "mem");
      if (spec[i] == 'g') p->declaration = new TestItem(KIND_REG_VAR, "r");
      if (spec[i] == 'i') p->declaration = new TestItem(KIND_INTEGER_ARRAY, "ia");
      if (spec[i] == 'c') {
        p->constant = 1;
        p->setType(VALUE_WORD);
      }
      if (spec[i] == 'f') p->real = 1;
      list->append(p);
      probes.push_back(p);
    }
    return list;
  }
  VSystemTaskEnableStatement* taskCall(const char* name, const char* spec) {
    VSystemTaskEnableStatement* s = new VSystemTaskEnableStatement(name, arguments(spec));
    s->nodeInfo->file = "t.v";
    s->nodeInfo->line = 1;
    // This scope is the one a check is expected to hand to resolve() of the arguments.
    s->setScope(scope);
    return s;
  }
  VSysFunctionCall* functionCall(const char* name, const char* spec) {
    VSysFunctionCall* c = new TextCall(name, arguments(spec));
    c->nodeInfo->file = "t.v";
    c->nodeInfo->line = 1;
    c->setScope(scope);
    return c;
  }

  VSystemTaskRegistry* registry = nullptr;
  TestItem* scope = nullptr;
  std::vector<ProbeExpr*> probes;
};

TEST_F(SimSystemTasksTest, NameTableHoldsEveryNameOnceInRegistrationOrder) {
  std::set<std::string> names;
  int tasks = 0;
  int functions = 0;
  for (const Entry& e : builtins) {
    EXPECT_EQ(e.name[0], '$') << e.name;
    // insert() reports false in second for a name already present, which catches a duplicate row.
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    (e.task ? tasks : functions)++;
  }
  // The loops compare the registry with the list it is built from and would not notice a row lost
  // from both. The literal totals do, and must be changed along with the list.
  EXPECT_EQ(tasks, 132);
  EXPECT_EQ(functions, 18);
  EXPECT_EQ(registry->taskTable()->size(), 132);
  EXPECT_EQ(registry->functionTable()->size(), 18);
  // Tasks and functions live in separate tables, so each has its own iterator, advanced only on
  // rows of its kind. This holds even if the two kinds are mixed in the list.
  VStringHashIterator taskWalk(registry->taskTable());
  VStringHashIterator functionWalk(registry->functionTable());
  for (const Entry& e : builtins) {
    if (e.task) {
      VSystemTask* t = static_cast<VSystemTask*>(taskWalk.next());
      ASSERT_NE(t, nullptr);
      EXPECT_STREQ(t->name, e.name);
      // The lookup must return the very object the walk delivered, and the name must be unknown to
      // the other table.
      EXPECT_EQ(registry->lookupTask(e.name), t);
      EXPECT_EQ(registry->lookupFunction(e.name), nullptr) << e.name;
    } else {
      VSystemFunction* f = static_cast<VSystemFunction*>(functionWalk.next());
      ASSERT_NE(f, nullptr);
      EXPECT_STREQ(f->name, e.name);
      EXPECT_EQ(registry->lookupFunction(e.name), f);
      EXPECT_EQ(registry->lookupTask(e.name), nullptr) << e.name;
    }
  }
}

TEST_F(SimSystemTasksTest, LookupIsByExactName) {
  // Near misses: no dollar sign, other case, trailing space, a longer name, a bare dollar sign,
  // the empty string, and a user name that has no built-in entry.
  for (const char* name : {"display", "$Display", "$display ", "$displayx", "$", "", "$mytask"}) {
    EXPECT_EQ(registry->lookupTask(name), nullptr) << name;
    EXPECT_EQ(registry->lookupFunction(name), nullptr) << name;
  }
  EXPECT_EQ(registry->lookupTask(nullptr), nullptr);
  EXPECT_EQ(registry->lookupFunction(nullptr), nullptr);
  // Resolution sees the installed registry through the tree.
  EXPECT_EQ(theSystemTasks, registry);
  EXPECT_EQ(theSystemTasks->lookupTask("$monitor"), registry->lookupTask("$monitor"));
}

TEST_F(SimSystemTasksTest, ResultWidthsAndTypes) {
  // These values are written out here independently of the list, so a wrong edit there shows up.
  // The loop after it covers every function but only against the list itself.
  struct {
    const char* name;
    int width;
    VValueType type;
  } cases[] = {  // $test$plusargs answers 0 or 1: one bit, not a real
      {"$time", 64, VALUE_BYTES},        {"$realtime", 1, VALUE_REAL},     {"$stime", 32, VALUE_BYTES},
      {"$random", 32, VALUE_WORD},       {"$fopen", 32, VALUE_WORD},       {"$realtobits", 1, VALUE_REAL},
      {"$test$plusargs", 1, VALUE_BIT}, {"$countdrivers", 1, VALUE_WORD}, {"$dist_uniform", 1, VALUE_WORD},
  };
  for (const auto& k : cases) {
    VSystemFunction* f = registry->lookupFunction(k.name);
    ASSERT_NE(f, nullptr) << k.name;
    EXPECT_EQ(f->resultWidth(), k.width) << k.name;
    EXPECT_EQ(f->resultType(), k.type) << k.name;
  }
  for (const Entry& e : builtins) {
    if (e.task) continue;
    VSystemFunction* f = registry->lookupFunction(e.name);
    EXPECT_EQ(f->resultWidth(), e.width) << e.name;
    EXPECT_EQ(f->resultType(), e.type) << e.name;
  }
  // A user function has no row to take its result from and gets a 32-bit word.
  VSystemFunction* user = registry->newUserFunction("$myfunc");
  EXPECT_STREQ(user->name, "$myfunc");
  EXPECT_EQ(user->resultWidth(), 32);
  EXPECT_EQ(user->resultType(), VALUE_WORD);
}

TEST_F(SimSystemTasksTest, ArgumentChecksOfTasks) {
  struct {
    const char* name;
    const char* args;
    std::vector<std::string> messages;
  } cases[] = {  // $test$plusargs answers 0 or 1: one bit, not a real
      {"$history", "-", {}},
      {"$history", "e", {"1:E90"}},
      {"$list", "n", {"1:E90"}},
      {"$eventtraceoff", "ee", {"1:E90"}},
      {"$monitoroff", "e", {"1:E90"}},
      {"$showscopes", "e", {"1:E90"}},
      {"$dumpall", "e", {"1:E90"}},
      {"$stop", "ee", {}},
      {"$dumpfile", "-", {"1:E87"}},
      {"$dumpfile", "n", {"1:E87"}},
      {"$dumpfile", "en", {"1:E90"}},
      {"$dumpfile", "ee", {"11:E90"}},
      {"$dumpfile", "e", {}},
      {"$dumplimit", "ne", {"11:E90"}},
      {"$dumpvars", "-", {}},
      {"$dumpvars", "cre", {"12:E353"}},
      {"$dumpvars", "e", {"10:E353"}},
      {"$dumpvars", "rc", {"11:E353"}},
      {"$dumpvars", "rn", {"1:E379"}},
      {"$readmemh", "-", {"1:E87"}},
      {"$readmemb", "e", {"1:E87"}},
      {"$readmemh", "ne", {"1:E87", "11:E233"}},
      {"$readmemh", "eg", {"11:E374"}},
      {"$readmemh", "erfe", {"12:E176"}},
      {"$readmemh", "eief", {"13:E176"}},
      {"$readmemb", "ereee", {"1:E90"}},
      {"$readmemh", "er", {}},
      {"$fclose", "-", {"1:E87"}},
      {"$fclose", "ee", {"11:E90"}},
      {"$save", "e", {}},
      {"$display", "-", {}},
      {"$fdisplay", "ef", {}},
  };
  for (const auto& k : cases) {
    VSystemTask* t = registry->lookupTask(k.name);
    ASSERT_NE(t, nullptr) << k.name;
    VSystemTaskEnableStatement* call = taskCall(k.name, k.args);
    // Each row gets a new call because a check may replace entries in the argument list.
    const std::string out = captureStdout([&] { t->check(call); });
    EXPECT_EQ(messagesIn(out), k.messages) << k.name << "(" << k.args << ")\n" << out;
  }
}

TEST_F(SimSystemTasksTest, ArgumentChecksOfFunctions) {
  struct {
    const char* name;
    const char* args;
    // An empty list also covers functions whose check accepts anything here, such as "$itor" with
    // two empty arguments.
    std::vector<std::string> messages;
  } cases[] = {  // $test$plusargs answers 0 or 1: one bit, not a real
      {"$time", "-", {}},    {"$time", "e", {"1:E90"}},  {"$realtime", "n", {"1:E90"}}, {"$stime", "e", {"1:E90"}},
      {"$random", "ee", {}}, {"$fopen", "-", {"1:E87"}}, {"$fopen", "ee", {"11:E90"}},  {"$fopen", "e", {}},
      {"$itor", "nn", {}},   {"$countdrivers", "e", {}},
  };
  for (const auto& k : cases) {
    VSystemFunction* f = registry->lookupFunction(k.name);
    ASSERT_NE(f, nullptr) << k.name;
    VSysFunctionCall* call = functionCall(k.name, k.args);
    const std::string out = captureStdout([&] { f->check(call); });
    EXPECT_EQ(messagesIn(out), k.messages) << k.name << "(" << k.args << ")\n" << out;
  }
}

TEST_F(SimSystemTasksTest, HowEachCheckTreatsItsArguments) {
  // Which checks resolve, with the array-reference flag set or not, and which
  // check the arguments as values.
  struct {
    bool task;
    const char* name;
    int resolved;
    // Flag seen inside resolve(): 1 when array references were allowed, 0 when not, -1 when the
    // check did not resolve at all. "$dumplimit" resolves with 0 and then checks the value, while
    // "$display" checks the value without resolving.
    int flag;
    int rvalueChecks;
  } cases[] = {  // $test$plusargs answers 0 or 1: one bit, not a real
      {true, "$stop", 1, 1, 0},           {true, "$finish", 1, 1, 0},    {true, "$showvars", 1, 1, 0},
      {true, "$printtimescale", 1, 1, 0}, {true, "$save", 1, 1, 0},      {true, "$readmemh", 1, 1, 0},
      {true, "$dumpfile", 1, 0, 0},       {true, "$dumplimit", 1, 0, 1}, {true, "$dumpvars", 1, 0, 0},
      {true, "$fclose", 1, 0, 0},         {true, "$display", 0, -1, 1},  {true, "$fstrobeb", 0, -1, 1},
      {true, "$history", 0, -1, 0},       {false, "$fopen", 1, 1, 0},    {false, "$countdrivers", 1, 1, 1},
      {false, "$random", 0, -1, 0},       {false, "$rtoi", 0, -1, 0},
  };
  for (const auto& k : cases) {
    // The common base type serves both kinds of call; the function check takes it as it is, the
    // task check needs the cast back.
    VDesignObject* call = nullptr;
    if (k.task)
      call = taskCall(k.name, "e");
    else
      call = functionCall(k.name, "e");
    ProbeExpr* argument = probes[0];
    captureStdout([&] {
      if (k.task)
        registry->lookupTask(k.name)->check(static_cast<VSystemTaskEnableStatement*>(call));
      else
        registry->lookupFunction(k.name)->check(call);
    });
    EXPECT_EQ(argument->resolved, k.resolved) << k.name;
    EXPECT_EQ(argument->flagAtResolve, k.flag) << k.name;
    // Without a resolve the recorded scope is still null, so it is compared only where one is
    // expected.
    if (k.resolved) {
      EXPECT_EQ(argument->resolveScope, scope) << k.name;
    }
    EXPECT_EQ(argument->rvalueChecks, k.rvalueChecks) << k.name;
    // Every check must leave the flag at 0, or the next expression would be resolved under the
    // wrong rule.
    EXPECT_EQ(arrayReferenceAllowed(), 0) << k.name;
  }
}

TEST_F(SimSystemTasksTest, FileDescriptorsAreReadOneBytePerBit) {
  struct {
    const char* name;
    int width;
    int descriptorWidth;
  } cases[] = {{"$fdisplay", 5, 5}, {"$fmonitorh", 32, 32}, {"$fwriteo", 1, 1}, {"$fclose", 7, 32}};
  for (const auto& k : cases) {
    VSystemTaskEnableStatement* call = taskCall(k.name, "ee");
    // The width is set after the call is built, which creates the probe, and before the check,
    // which reads it.
    typed(probes[0], VALUE_WORD, k.width);
    registry->lookupTask(k.name)->check(call);
    // The check swaps the descriptor inside the call's own list, so it is fetched from there and
    // not from probes. Widths carry over, 5 to 5, except for "$fclose", where 7 becomes 32. Its
    // surplus second argument is reported, yet the first is still wrapped.
    VDesignObject* descriptor = call->getExprs()->at(0);
    ASSERT_NE(descriptor, probes[0]) << k.name;
    EXPECT_EQ(descriptor->getType(), VALUE_BYTES) << k.name;
    EXPECT_EQ(descriptor->getWidth(), k.descriptorWidth) << k.name;
    EXPECT_EQ(call->getExprs()->at(1), probes[1]) << k.name;
  }
  // Without the file flag, or without a descriptor, nothing is wrapped.
  VSystemTaskEnableStatement* display = taskCall("$display", "e");
  registry->lookupTask("$display")->check(display);
  EXPECT_EQ(display->getExprs()->at(0), probes[0]);
  // An empty first argument has to stay null rather than be wrapped.
  VSystemTaskEnableStatement* empty = taskCall("$fdisplay", "n");
  registry->lookupTask("$fdisplay")->check(empty);
  EXPECT_EQ(empty->getExprs()->at(0), nullptr);
}

TEST_F(SimSystemTasksTest, UserObjectsAreOwnedByTheRegistryAndKnowNoTable) {
  VSystemTask* task = theSystemTasks->newUserTask("$mytask");
  VSystemFunction* function = theSystemTasks->newUserFunction("$myfunc");
  EXPECT_STREQ(task->name, "$mytask");
  // Making a user task does not enter its name, so lookup keeps finding built-in tasks only.
  EXPECT_EQ(registry->lookupTask("$mytask"), nullptr);
  const std::string out = captureStdout([&] {
    task->check(taskCall("$mytask", "e"));
    function->check(functionCall("$myfunc", "-"));
  });
  EXPECT_EQ(messagesIn(out), (std::vector<std::string>{"1:W372", "1:W373"})) << out;
}

namespace {

// The routines are plain function pointers and cannot capture anything, so they record here. The
// vector outlives a test and must be cleared before use.
std::vector<std::string> routineCalls;

int recordCheck(int data, int reason) {
  routineCalls.push_back("check " + std::to_string(data) + " " + std::to_string(reason));
  return 0;
}
// Adds the name of the current call, or "-" when there is none, and " result" when a result buffer
// is set, which tells a function evaluation from a task execution.
int recordCall(int data, int reason) {
  routineCalls.push_back("call " + std::to_string(data) + " " + std::to_string(reason) + " " +
                         (userRoutineCall ? userRoutineCall->getName() : "-") + (userRoutineResult ? " result" : ""));
  return 0;
}
int recordMisc(int data, int reason) {
  routineCalls.push_back("misc " + std::to_string(data) + " " + std::to_string(reason));
  return 0;
}

VUserTaskCell cell(int16_t type, int16_t data, VUserTaskRoutine check, VUserTaskRoutine call, VUserTaskRoutine misc,
                   const char* name) {
  VUserTaskCell c = {};
  c.type = type;
  c.data = data;
  c.checktf = check;
  c.calltf = call;
  c.misctf = misc;
  c.tfname = name;
  return c;
}

}  // namespace

TEST_F(SimSystemTasksTest, UserTaskTableEntriesAreCalledWithTheirReasons) {
  // The table is passed as a bare pointer without a count, so the fourth cell stays zero and its
  // type 0 marks the end.
  VUserTaskCell table[4] = {};
  table[0] = cell(1, 5, recordCheck, recordCall, recordMisc, "$mytask");
  table[1] = cell(1, 6, nullptr, recordCall, nullptr, "$mytask");  // the last entry wins
  table[2] = cell(2, 7, recordCheck, recordCall, recordMisc, "$myfunc");
  // The table is a local array, so the global pointer must be put back before the test returns.
  VUserTaskCell* const delivered = userTaskTable;
  userTaskTable = table;
  routineCalls.clear();
  VSystemTask* task = registry->newUserTask("$mytask");
  VSystemFunction* function = registry->newUserFunction("$myfunc");
  VSystemTaskEnableStatement* call = taskCall("$mytask", "e");
  VSysFunctionCall* fcall = functionCall("$myfunc", "e");
  unsigned char result[4] = {};
  const std::string out = captureStdout([&] {
    // The winning "$mytask" entry, data 6, has only a call routine, so of these three steps just
    // execute() leaves a record, "call 6 3 $mytask".
    task->check(call);
    task->execute(call);
    task->executeDeferred(call);
    function->check(fcall);
    function->evaluate(fcall, result);
    registry->newUserFunction("$other")->check(functionCall("$other", "-"));
    // Visits every entry with a misc routine, even the overridden first one: data 5 and 7 are
    // recorded with reason 9, and data 6 has no routine to call.
    finishUserTasks();
  });
  userTaskTable = delivered;
  EXPECT_EQ(messagesIn(out), std::vector<std::string>{"1:W373"}) << out;
  EXPECT_EQ(routineCalls, (std::vector<std::string>{"call 6 3 $mytask", "check 7 1", "call 7 3 $myfunc result",
                                                    "misc 5 9", "misc 7 9"}));
  // A task bound without a check still finds its entry when it runs.
  routineCalls.clear();
  userTaskTable = table;
  // The entry is found by the task's own name, not by the name in the call passed in, and a type 2
  // entry serves a task too. Hence data 7, with reason 11 for the event.
  VSystemTask* unchecked = registry->newUserTask("$myfunc");
  unchecked->executeEvent(call);
  userTaskTable = delivered;
  EXPECT_EQ(routineCalls, std::vector<std::string>{"misc 7 11"});
  EXPECT_EQ(findUserTaskCell("$mytask"), nullptr);  // the delivered table is empty
  EXPECT_EQ(userTaskTable[0].type, 0);
}
