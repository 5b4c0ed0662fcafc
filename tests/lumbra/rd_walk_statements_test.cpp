// The walker's statements under +newparser: what each statement is made of,
// and every statement object at the same line as the table-driven reader
// places it (the printed design shows no positions).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// The statement and control types whose parts a trace follows; anything
// else (a declared object, a constant, a select) is written without parts.
bool hasParts(int type) {
  // A type left out here still gets its own line in the trace, but nothing below it. That stops
  // the trace at declared objects and constants, while operations stay in so that an expression is
  // followed down to its operands.
  switch (type) {
    case vpiAlways: case vpiInitial: case vpiBegin: case vpiFork: case vpiNamedBegin: case vpiNamedFork:
    case vpiAssignment: case vpiAssignStmt: case vpiDeassign: case vpiForce: case vpiRelease: case vpiIf:
    case vpiIfElse: case vpiCase: case vpiCaseItem: case vpiFor: case vpiForever: case vpiRepeat: case vpiWhile:
    case vpiWait: case vpiDelayControl: case vpiEventControl: case vpiRepeatControl: case vpiDisable:
    case vpiEventStmt: case vpiNullStmt: case vpiTaskCall: case vpiSysTaskCall: case vpiOperation:
      return true;
    default:
      return false;
  }
}

// These types hold a list of statements, so trace iterates over them where other types have a
// single statement handle. A type listed here must also be in hasParts, because trace returns on
// that test before it asks about blocks.
bool isBlock(int type) { return type == vpiBegin || type == vpiFork || type == vpiNamedBegin || type == vpiNamedFork; }

// One line per object: relation, type, line, name and the integer
// properties statements carry; parts indented below.
void trace(std::ostream& out, const char* relation, VObject* object, int depth) {
  // A part that isn't there writes no line, so callers pass on whatever handle they get without
  // checking it. When one reader builds a part and the other doesn't, the two traces differ by
  // that line.
  if (!object) return;
  int type = vpi_get(vpiType, object);
  out << std::string(2 * depth, ' ') << relation << " " << type << " @" << vpi_get(vpiLineNo, object) << " "
      << str(vpiName, object);
  if (type == vpiAssignment) out << " blocking=" << vpi_get(vpiBlocking, object);
  if (type == vpiCase) out << " casetype=" << vpi_get(vpiCaseType, object);
  if (type == vpiOperation) out << " op=" << vpi_get(vpiOpType, object);
  // The parent is written by name only. Following it like the other parts would lead back up to
  // the block that holds this disable, and from there down to the disable again.
  if (type == vpiDisable) out << " parent=" << str(vpiName, vpi_handle(vpiParent, object));
  out << "\n";
  // The depth limit ends the recursion if the objects ever form a loop: an object at depth 40
  // still has its parts written, one at depth 41 gets its own line and no more.
  if (!hasParts(type) || depth > 40) return;
  // The relations that lead to at most one object, each with the word written for it. Every
  // followed type is asked for all of them, and the ones it lacks add nothing. The table's order
  // is the order of the lines in the trace.
  struct One {
    int code;
    const char* name;
  } const ones[] = {{vpiLhs, "lhs"},
                    {vpiRhs, "rhs"},
                    {vpiCondition, "condition"},
                    {vpiForInitStmt, "init"},
                    {vpiForIncStmt, "inc"},
                    {vpiDelay, "delay"},
                    {vpiDelayControl, "delaycontrol"},
                    {vpiEventControl, "eventcontrol"},
                    {vpiRepeatControl, "repeatcontrol"},
                    {vpiNamedEvent, "event"},
                    {vpiElseStmt, "else"}};
  for (const One& one : ones) trace(out, one.name, vpi_handle(one.code, object), depth + 1);
  // vpiExpr stays out of the table because it is read in two ways: a repeat control has one count
  // expression, reached by handle, while a case item has a list of labels, iterated further down.
  if (type == vpiRepeatControl) trace(out, "expr", vpi_handle(vpiExpr, object), depth + 1);
  if (isBlock(type)) {
    for (VObject* s : all(vpiStmt, object)) trace(out, "stmt", s, depth + 1);
  } else {
    trace(out, "stmt", vpi_handle(vpiStmt, object), depth + 1);
  }
  for (VObject* item : all(vpiCaseItem, object)) trace(out, "item", item, depth + 1);
  // A default item has no labels, so it appears as an item line with only its statement beneath
  // it.
  if (type == vpiCaseItem)
    for (VObject* e : all(vpiExpr, object)) trace(out, "expr", e, depth + 1);
  for (VObject* a : all(vpiArgument, object)) trace(out, "arg", a, depth + 1);
  for (VObject* o : all(vpiOperand, object)) trace(out, "operand", o, depth + 1);
}

// Each body starts at depth 0. A task or function body carries the routine's name as its relation,
// so equal bodies in different routines still read differently. The temporary string behind
// c_str() lives until the whole trace call has returned.
void traceModule(std::ostream& out, VObject* m) {
  for (VObject* p : all(vpiProcess, m)) trace(out, "process", p, 0);
  for (VObject* t : all(vpiTask, m)) trace(out, str(vpiName, t).c_str(), vpi_handle(vpiStmt, t), 0);
  for (VObject* f : all(vpiFunction, m)) trace(out, str(vpiName, f).c_str(), vpi_handle(vpiStmt, f), 0);
}

// Every process, task and function body of the module.
std::string traceOf(const char* module) {
  std::ostringstream out;
  VObject* m = definition(module);
  // This text is nine characters long, so a test that also demands a long trace can't pass merely
  // because both readers failed to produce the module.
  if (!m) return "no module";
  traceModule(out, m);
  return out.str();
}

// The same for every module read.
std::string traceOfAll() {
  std::ostringstream out;
  // The null reference asks for the modules of the design as a whole rather than those inside one
  // object. The header line keeps a module visible even when it has no statements.
  for (VObject* m : all(vpiModule, nullptr)) {
    out << "module " << str(vpiName, m) << "\n";
    traceModule(out, m);
  }
  return out.str();
}

// Neither parse helper clears what an earlier read left, so a test that reads twice must set a new
// design and reset the reader state in between. Only module() does this itself.
class WalkStatementsTest : public WalkerReaderTest {
protected:
  // The table-driven reader keeps only typical delays without +parseall.
  std::string parseTable(const Lines& files) { return messages(parse(files, {"+parseall"})); }

  // Parses with the recursive-descent reader; the messages printed.
  std::string parseNew(const Lines& files) { return messages(readNew(files, {"+parseall"})); }

  // The module m of the text, from the recursive-descent reader.
  VObject* module(const std::string& text) {
    // Starting from a new design on every call lets one test read several texts in turn, each
    // defining a module m in the same a.v.
    setCurrentDesign(new VDesign);
    resetDirectState();
    write("a.v", text);
    // An ASSERT can't be used in a function that returns a value, so a printed message marks the
    // test as failed and the lookup still goes ahead.
    EXPECT_EQ(parseNew({"a.v"}), "");
    return definition("m");
  }

  // The first statement of the first process of the module.
  static VObject* firstStatement(VObject* m) {
    // A plain begin is opened and its first statement returned; any other body, a named begin
    // included, is returned itself. The result is null when there is no process or the begin is
    // empty.
    std::vector<VObject*> processes = all(vpiProcess, m);
    if (processes.empty()) return nullptr;
    VObject* body = vpi_handle(vpiStmt, processes[0]);
    if (vpi_get(vpiType, body) != vpiBegin) return body;
    std::vector<VObject*> statements = all(vpiStmt, body);
    return statements.empty() ? nullptr : statements[0];
  }
};

TEST_F(WalkStatementsTest, BothReadersBuildAndPlaceTheFixtureAlike) {
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/walker/statements.v");
  std::stringstream text;
  text << in.rdbuf();
  // A fixture file that can't be opened leaves the text empty, which ends the test here instead of
  // comparing two readings of nothing.
  ASSERT_FALSE(text.str().empty());
  write("a.v", text.str());
  std::string tableMessages = parseTable({"a.v"});
  std::string tableTrace = traceOf("statements");
  ASSERT_GT(tableTrace.size(), 1000u);
  // The table reader's trace is already held as text, so replacing the design doesn't affect what
  // the second trace is compared with.
  setCurrentDesign(new VDesign);
  resetReaderState();
  std::string walkerMessages = parseNew({"a.v"});
  EXPECT_EQ(walkerMessages, tableMessages);
  EXPECT_EQ(traceOf("statements"), tableTrace);
}

// The designs of the corpus, each read by both readers from its option
// file's folder: the same statements at the same lines.
TEST_F(WalkStatementsTest, BothReadersPlaceTheCorpusStatementsAlike) {
  const std::string corpus = std::string(TESSARY_SOURCE_DIR) + "/../shared/corpus";
  // With an error code the iterator of a missing folder is simply at its end instead of throwing,
  // so the list stays empty and the test is skipped.
  std::error_code missing;
  std::vector<std::string> designs;
  for (const auto& entry : std::filesystem::directory_iterator(corpus, missing))
    if (entry.path().extension() == ".f") designs.push_back(entry.path().filename().string());
  if (designs.empty()) GTEST_SKIP() << "no corpus folder at " << corpus;
  // Directory order is unspecified; sorting makes the designs run in the same order everywhere.
  std::sort(designs.begin(), designs.end());
  for (const std::string& design : designs) {
    std::ifstream list(corpus + "/" + design);
    Lines options = {"+parseall"};
    Lines files;
    for (std::string line; std::getline(list, line);) {
      // An empty line would otherwise reach the last branch and add the corpus folder itself as a
      // source file.
      if (line.empty()) continue;
      // This must come before the general test for '+', which would pass the folder on unchanged.
      // The prefix is 8 characters, so "+incdir+rtl" gives "rtl", which is then placed under the
      // corpus folder.
      if (line.compare(0, 8, "+incdir+") == 0)
        options.push_back("+incdir+" + corpus + "/" + line.substr(8));
      else if (line[0] == '+' || line[0] == '-')
        options.push_back(line);
      else
        files.push_back(corpus + "/" + line);
    }
    ASSERT_FALSE(files.empty()) << design;
    setCurrentDesign(new VDesign);
    resetReaderState();
    // The messages of both reads are dropped here; only the traces are compared.
    parse(files, options);
    std::string tableTrace = traceOfAll();
    EXPECT_GT(tableTrace.size(), 1000u) << design;
    setCurrentDesign(new VDesign);
    resetDirectState();
    readNew(files, options);
    EXPECT_EQ(traceOfAll(), tableTrace) << design;
  }
}

TEST_F(WalkStatementsTest, ExtraDefaultItemsAreReportedWhereTheTableReaderReportsThem) {
  const char* text =
      "module m(s);\ninput [1:0] s; reg y;\ninitial\n  case (s)\n    default: y = 0;\n    1: y = 1;\n"
      "    default\n      y = 1;\n    default: begin\n      y = 0;\n    end\n  endcase\nendmodule\n";
  write("a.v", text);
  std::string tableMessages = parseTable({"a.v"});
  EXPECT_EQ(tableMessages,
            "error: \"a.v\", line 8: Multiple default clauses in case statement\n"
            "error: \"a.v\", line 11: Multiple default clauses in case statement\n"
            "error: \"a.v\", line 11: Multiple default clauses in case statement\n");
  setCurrentDesign(new VDesign);
  resetReaderState();
  EXPECT_EQ(parseNew({"a.v"}), tableMessages);
  std::vector<VObject*> items = all(vpiCaseItem, firstStatement(definition("m")));
  // The extra defaults are reported but still kept: three defaults and the item labelled 1.
  ASSERT_EQ(items.size(), 4u);
}

TEST_F(WalkStatementsTest, IfElseIsOneConditionalWithBothParts) {
  VObject* s = firstStatement(module("module m; reg a, x; initial if (a) x = 1; else x = 2; endmodule\n"));
  ASSERT_TRUE(s);
  EXPECT_EQ(vpi_get(vpiType, s), vpiIfElse);
  EXPECT_EQ(str(vpiName, vpi_handle(vpiCondition, s)), "a");
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, s)), vpiAssignment);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiElseStmt, s)), vpiAssignment);
  // Without an else the type itself changes to vpiIf. The lone semicolon is a null statement
  // object, whereas the absent else is a null handle.
  VObject* plain = firstStatement(module("module m; reg a, x; initial if (a) ; endmodule\n"));
  EXPECT_EQ(vpi_get(vpiType, plain), vpiIf);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, plain)), vpiNullStmt);
  EXPECT_EQ(vpi_handle(vpiElseStmt, plain), nullptr);
}

TEST_F(WalkStatementsTest, CaseTypesAndItems) {
  struct Case {
    const char* keyword;
    int type;
  } const cases[] = {{"case", 1}, {"casex", 2}, {"casez", 3}};
  for (const Case& c : cases) {
    std::string text = std::string("module m; reg [1:0] s; reg y; initial ") + c.keyword +
                       " (s) 2'b1?: y = 1; 2'b00, 2'b01\n: y = 0; default: y = 0; endcase endmodule\n";
    VObject* s = firstStatement(module(text));
    ASSERT_TRUE(s) << c.keyword;
    EXPECT_EQ(vpi_get(vpiType, s), vpiCase) << c.keyword;
    EXPECT_EQ(vpi_get(vpiCaseType, s), c.type) << c.keyword;
    std::vector<VObject*> items = all(vpiCaseItem, s);
    ASSERT_EQ(items.size(), 3u) << c.keyword;
    EXPECT_EQ(all(vpiExpr, items[0]).size(), 1u);
    EXPECT_EQ(all(vpiExpr, items[1]).size(), 2u);
    // A default item yields no iterator at all, not one that runs empty.
    EXPECT_EQ(vpi_iterate(vpiExpr, items[2]), nullptr);
    // An item stands at its last label.
    EXPECT_EQ(vpi_get(vpiLineNo, items[1]), 1);
  }
}

TEST_F(WalkStatementsTest, IntraAssignmentControls) {
  VObject* m = module(
      "module m(clk); input clk; reg a, b; initial begin\n"
      "a = #5 b; a <= @(posedge clk) b; a = repeat (3) @clk b; a <= b;\nend endmodule\n");
  std::vector<VObject*> s = all(vpiStmt, vpi_handle(vpiStmt, all(vpiProcess, m)[0]));
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(vpi_get(vpiBlocking, s[0]), 1);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiDelayControl, s[0])), vpiDelayControl);
  EXPECT_EQ(vpi_get(vpiBlocking, s[1]), 0);
  // An edge is an operation around the signal, while the bare @clk in the repeat below has the
  // signal itself as its condition.
  VObject* event = vpi_handle(vpiEventControl, s[1]);
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiCondition, event)), vpiPosedgeOp);
  VObject* repeat = vpi_handle(vpiRepeatControl, s[2]);
  ASSERT_TRUE(repeat);
  EXPECT_EQ(valueText(vpi_handle(vpiExpr, repeat)), "3");
  EXPECT_EQ(str(vpiName, vpi_handle(vpiCondition, vpi_handle(vpiEventControl, repeat))), "clk");
  // The event control of a repeat hangs under the repeat control, so asking the assignment for it
  // directly gives null.
  EXPECT_EQ(vpi_handle(vpiEventControl, s[2]), nullptr);
  // Whatever control stands before it, the right side is the plain b; the control is never wrapped
  // around the expression.
  for (VObject* a : s) EXPECT_EQ(str(vpiName, vpi_handle(vpiRhs, a)), "b");
  EXPECT_EQ(vpi_handle(vpiDelayControl, s[3]), nullptr);
  EXPECT_EQ(vpi_handle(vpiEventControl, s[3]), nullptr);
}

TEST_F(WalkStatementsTest, DelaysOfEachForm) {
  VObject* m = module("module m; reg a; real t; initial begin #5 a = 0; #t a = 1; #(1:2:3) ; #2.5 ; end endmodule\n");
  std::vector<VObject*> s = all(vpiStmt, vpi_handle(vpiStmt, all(vpiProcess, m)[0]));
  ASSERT_EQ(s.size(), 4u);
  for (VObject* control : s) EXPECT_EQ(vpi_get(vpiType, control), vpiDelayControl);
  EXPECT_EQ(valueText(vpi_handle(vpiDelay, s[0])), "5");
  EXPECT_EQ(str(vpiName, vpi_handle(vpiDelay, s[1])), "t");
  // The parenthesised delay is an operation with a single operand, and that operand holds the
  // 1:2:3 triple.
  VObject* list = vpi_handle(vpiDelay, s[2]);
  std::vector<VObject*> operands = all(vpiOperand, list);
  ASSERT_EQ(operands.size(), 1u);
  EXPECT_EQ(vpi_get(vpiOpType, operands[0]), vpiMinTypMaxOp);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, s[2])), vpiNullStmt);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiDelay, s[3])), vpiConstant);
}

TEST_F(WalkStatementsTest, SystemTaskArgumentsWithEmptyPositions) {
  // One comma makes two positions, so "(,)" gives nn and "(a,)" gives en, while empty parentheses
  // give no argument at all, the same as no parentheses.
  struct Case {
    const char* call;
    const char* args;  // n for a null argument, e for an expression
  } const cases[] = {{"$display;", ""},        {"$display();", ""},      {"$display(a);", "e"},
                     {"$display(a,,b);", "ene"}, {"$display(,);", "nn"}, {"$display(a,);", "en"},
                     {"$display(,a);", "ne"}};
  for (const Case& c : cases) {
    VObject* s = firstStatement(module(std::string("module m; reg a, b; initial ") + c.call + " endmodule\n"));
    ASSERT_TRUE(s) << c.call;
    EXPECT_EQ(vpi_get(vpiType, s), vpiSysTaskCall) << c.call;
    EXPECT_EQ(str(vpiName, s), "$display");
    std::string args;
    // An empty position is an operation object of type vpiNullOp, not a null handle, so it keeps
    // its place in the list: "(a,,b)" reads as e, n, e.
    for (VObject* a : all(vpiArgument, s))
      args += vpi_get(vpiType, a) == vpiOperation && vpi_get(vpiOpType, a) == vpiNullOp ? 'n' : 'e';
    EXPECT_EQ(args, c.args) << c.call;
  }
}

TEST_F(WalkStatementsTest, NamedBlocksAreScopesOfDisableAndTheirDeclarations) {
  VObject* m = module(
      "module m; initial begin : outer reg r; fork : inner integer i; disable outer; join disable m.outer; end\n"
      "endmodule\n");
  // The call to firstStatement only makes sure a process exists before the list is indexed; the
  // block wanted is the process body itself.
  VObject* outer = firstStatement(m) ? vpi_handle(vpiStmt, all(vpiProcess, m)[0]) : nullptr;
  ASSERT_TRUE(outer);
  EXPECT_EQ(vpi_get(vpiType, outer), vpiNamedBegin);
  EXPECT_EQ(str(vpiName, outer), "outer");
  std::vector<VObject*> s = all(vpiStmt, outer);
  // The declaration of r is not counted: only the fork and the second disable are statements of
  // outer.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(vpi_get(vpiType, s[0]), vpiNamedFork);
  EXPECT_EQ(vpi_handle(vpiParent, s[0]), outer);
  VObject* inner = all(vpiStmt, s[0])[0];
  EXPECT_EQ(vpi_get(vpiType, inner), vpiDisable);
  EXPECT_EQ(str(vpiName, inner), "outer");
  // The parent is the named block the disable stands in, here inner, and not the block it names.
  EXPECT_EQ(vpi_handle(vpiParent, inner), s[0]);
  // A hierarchical name is kept as written, not shortened to its last part.
  EXPECT_EQ(str(vpiName, s[1]), "m.outer");
  EXPECT_EQ(vpi_handle(vpiParent, s[1]), outer);
}

TEST_F(WalkStatementsTest, LoopsAndEvents) {
  VObject* m = module(
      "module m; reg [3:0] k; integer i; event e; initial begin\n"
      "for (i = 0; i < 4; i = i + 1) k = i; while (k) k = k - 1; repeat (2) -> e; wait (k) ; forever @e ;\n"
      "end endmodule\n");
  std::vector<VObject*> s = all(vpiStmt, vpi_handle(vpiStmt, all(vpiProcess, m)[0]));
  // Each loop, wait and event control holds the statement after it as its own part, so the trigger
  // and the null statements don't add to the five.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(vpi_get(vpiType, s[0]), vpiFor);
  EXPECT_EQ(str(vpiName, vpi_handle(vpiLhs, vpi_handle(vpiForInitStmt, s[0]))), "i");
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiRhs, vpi_handle(vpiForIncStmt, s[0]))), vpiAddOp);
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiCondition, s[0])), vpiLtOp);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, s[0])), vpiAssignment);
  EXPECT_EQ(vpi_get(vpiType, s[1]), vpiWhile);
  EXPECT_EQ(vpi_get(vpiType, s[2]), vpiRepeat);
  VObject* trigger = vpi_handle(vpiStmt, s[2]);
  EXPECT_EQ(vpi_get(vpiType, trigger), vpiEventStmt);
  EXPECT_EQ(str(vpiName, vpi_handle(vpiNamedEvent, trigger)), "e");
  EXPECT_EQ(vpi_get(vpiType, s[3]), vpiWait);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, s[3])), vpiNullStmt);
  EXPECT_EQ(vpi_get(vpiType, s[4]), vpiForever);
  EXPECT_EQ(vpi_get(vpiType, vpi_handle(vpiStmt, s[4])), vpiEventControl);
}

TEST_F(WalkStatementsTest, ProceduralContinuousAssignments) {
  VObject* m = module(
      "module m; reg a, b; initial begin assign a = b; deassign a; force {a, b} = 2'b01; release {a, b}; end\n"
      "endmodule\n");
  std::vector<VObject*> s = all(vpiStmt, vpi_handle(vpiStmt, all(vpiProcess, m)[0]));
  ASSERT_EQ(s.size(), 4u);
  int types[] = {vpiAssignStmt, vpiDeassign, vpiForce, vpiRelease};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(vpi_get(vpiType, s[i]), types[i]) << i;
    EXPECT_TRUE(vpi_handle(vpiLhs, s[i])) << i;
    // The even positions, assign and force, have a right side; the odd ones, deassign and release,
    // must have none.
    EXPECT_EQ(vpi_handle(vpiRhs, s[i]) != nullptr, i % 2 == 0) << i;
  }
  EXPECT_EQ(vpi_get(vpiOpType, vpi_handle(vpiLhs, s[3])), vpiConcatOp);
}

}  // namespace
