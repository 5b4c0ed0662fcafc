// The generated tables of the Verilog grammar: the generator's counts and
// conflicts for the grammar file, the compiled tables against a fresh
// generation, the per-token data, and token sequences walked through them.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/parse_tables.h"
#include "tests/unit/table_walk.h"
#include "tools/lalrgen/grammar.h"
#include "tools/lalrgen/lalr.h"

namespace {

// Runs the generator on the grammar file in the source tree. ok is true only when the file was
// read and parsed; data and report are filled in that case alone, so tests must assert ok before
// using them.
struct VGenerated {
  bool ok = false;
  VGrammar grammar;
  VParseTableData data;
  VLalrReport report;
  std::vector<std::string> errors, warnings;

  VGenerated() {
    std::string dir = std::string(TESSARY_SOURCE_DIR) + "/frontend";
    std::string text;
    // Returns with errors still empty, which is how a test tells an unreadable file from a grammar
    // with errors.
    if (!readTextFile(dir + "/verilog.grammar", text)) return;
    ok = parseGrammar(text, "verilog.grammar", dir, grammar, errors, warnings);
    if (ok) buildParseTables(grammar, data, report);
  }
};

// The generation runs once, on the first call, and the tests that need it share the constant
// result.
const VGenerated& generated() {
  static const VGenerated g;
  return g;
}

const ParseTables& t = theParseTables;

// Searches terminals before nonterminals, so a terminal wins if both have the same name. An
// unknown name fails the test and returns -1, which callers must not use as an index.
int symbolNamed(const std::string& name) {
  for (int s = 0; s < t.terminalCount + t.nonterminalCount; ++s)
    if (name == t.tokenNames[s]) return s;
  ADD_FAILURE() << "no symbol " << name;
  return -1;
}

// Splits at white space, so every token in a test string needs blanks around it: "module
// <identifier> ;" gives three codes. A name that is not a terminal is recorded as a failure, but
// its code is still added.
std::vector<int> tokens(const std::string& spellings) {
  std::vector<int> codes;
  std::istringstream in(spellings);
  std::string s;
  while (in >> s) {
    int code = symbolNamed(s);
    EXPECT_LT(code, t.terminalCount) << s;
    codes.push_back(code);
  }
  return codes;
}

// Keeps the order of the reductions but skips productions without an action, whose index is -1.
// Positions in the result therefore count actions, not reductions.
std::vector<std::string> actionsOf(const VWalkResult& r) {
  std::vector<std::string> names;
  for (int p : r.reductions)
    if (t.action[p] >= 0) names.push_back(t.actionNames[t.action[p]]);
  return names;
}

// Position of the first reduction by the named action, or -1.
int firstAction(const std::vector<std::string>& actions, const std::string& name) {
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(ParseTables, GeneratorCountsAndConflicts) {
  const VGenerated& g = generated();
  // The read failure leaves errors empty, so errors[0] may be used only after this check.
  ASSERT_TRUE(g.ok) << (g.errors.empty() ? "cannot read the grammar" : g.errors[0]);
  EXPECT_TRUE(g.warnings.empty());
  EXPECT_EQ(g.data.terminalCount, 179);
  EXPECT_EQ(g.data.productionCount, 616);
  EXPECT_EQ(g.data.nonterminalCount, 265);
  EXPECT_EQ(g.data.actionCount, 288);
  // Counts nonterminals whose names contain punctuation, such as "[Description]...", which stand
  // for list, optional and grouped parts of rules. Each true comparison adds 1.
  int auxiliary = 0;
  for (int s = g.grammar.terminalCount; s < static_cast<int>(g.grammar.symbols.size()); ++s)
    auxiliary += g.grammar.symbols[s].name.find_first_of("[]./'|") != std::string::npos;
  EXPECT_EQ(auxiliary, 49);
  EXPECT_EQ(g.data.stateCount, 625);
  // This counts list entries and the next check counts states, so the two numbers need not agree.
  EXPECT_EQ(g.data.exceptionToken.size(), 18u);
  EXPECT_EQ(g.report.exceptionStateCount, 15);

  // Exactly two conflicts are left to the default rules, both shifts: the
  // dangling else and "= (x)" in a path delay or specparam value.
  ASSERT_EQ(g.report.conflicts.size(), 2u);
  // A set makes the check independent of the order in which conflicts are reported. It would also
  // merge equal entries, which is why the size is asserted before.
  std::set<std::string> seen;
  for (const VConflict& c : g.report.conflicts) {
    EXPECT_EQ(c.kind, VConflict::shiftReduce);
    // Each entry pairs the token with the production that lost. Both conflicts were settled as
    // shifts, so the rejected production is the reduction that was not made.
    seen.insert(g.grammar.symbols[c.token].name + " / " + g.grammar.productionText(c.rejected));
  }
  EXPECT_EQ(seen, (std::set<std::string>{
                      "else / Statement: 'if' '(' Expression ')' StatementOrNull",
                      ") / MinTypMaxExpression/','...: MinTypMaxExpression",
                  }));
}

TEST(ParseTables, CompiledTablesMatchTheGrammar) {
  const VGenerated& g = generated();
  ASSERT_TRUE(g.ok);
  const VParseTableData& d = g.data;
  // The counts come first and are asserted, because same() below reads the compiled arrays without
  // bounds of their own and relies on both sides having equal sizes.
  ASSERT_EQ(t.terminalCount, d.terminalCount);
  ASSERT_EQ(t.nonterminalCount, d.nonterminalCount);
  ASSERT_EQ(t.productionCount, d.productionCount);
  ASSERT_EQ(t.stateCount, d.stateCount);
  // The accepting state is the last one.
  ASSERT_EQ(t.acceptState, t.stateCount - 1);
  ASSERT_EQ(t.actionCount, d.actionCount);
  ASSERT_EQ(t.shiftEntryCount, static_cast<int>(d.shiftList.size()));
  ASSERT_EQ(t.gotoEntryCount, static_cast<int>(d.gotoList.size()));
  ASSERT_EQ(t.exceptionCount, static_cast<int>(d.exceptionToken.size()));
  // The pointer type is left open so that the compiled arrays may use other integer types than the
  // int vectors they are compared with.
  auto same = [](const auto* compiled, const std::vector<int>& fresh, const char* name) {
    // Stops at the first difference, so one inserted entry does not produce a failure for every
    // entry after it. The comma with void() joins the failure and the return from a lambda without
    // a result.
    for (size_t i = 0; i < fresh.size(); ++i)
      if (compiled[i] != fresh[i]) return ADD_FAILURE() << name << "[" << i << "]", void();
  };
  same(t.accessingSymbol, d.accessingSymbol, "accessingSymbol");
  same(t.shiftIndex, d.shiftIndex, "shiftIndex");
  same(t.shiftList, d.shiftList, "shiftList");
  same(t.gotoIndex, d.gotoIndex, "gotoIndex");
  same(t.gotoList, d.gotoList, "gotoList");
  same(t.defaultReduction, d.defaultReduction, "defaultReduction");
  same(t.exceptionStart, d.exceptionStart, "exceptionStart");
  same(t.exceptionToken, d.exceptionToken, "exceptionToken");
  same(t.exceptionProduction, d.exceptionProduction, "exceptionProduction");
  same(t.leftSide, d.leftSide, "leftSide");
  same(t.length, d.length, "length");
  same(t.flags, d.flags, "flags");
  same(t.action, d.action, "action");
  same(t.tokenDatum, d.tokenDatum, "tokenDatum");
  for (int a = 0; a < t.actionCount; ++a) {
    EXPECT_EQ(t.actionNames[a], d.actionNames[a]);
    // Each action needs a routine, since a null entry would be called when its production is
    // reduced.
    EXPECT_NE(t.actionRoutines[a], nullptr);
  }
  for (int s = 0; s < t.terminalCount + t.nonterminalCount; ++s) EXPECT_EQ(t.tokenNames[s], d.symbolNames[s]);
}

TEST(ParseTables, TerminalsStepsAndActions) {
  struct VTerminal {
    int code;
    const char* spelling;
  };
  // The macro turns each line of terminals.def into one row here. The size check then catches a
  // terminal added to the file without regenerating the tables, or the reverse.
  const VTerminal terminals[] = {
#define TERMINAL(code, spelling) {code, spelling},
#include "frontend/terminals.def"
#undef TERMINAL
  };
  ASSERT_EQ(sizeof terminals / sizeof terminals[0], static_cast<size_t>(t.terminalCount));
  // The code is the index into the names, so this also checks the numbering and not just the set
  // of spellings.
  for (const VTerminal& term : terminals) EXPECT_STREQ(t.tokenNames[term.code], term.spelling);

  // These seven token classes take the lookupIdentifier step; code 23 takes endOfInput, and the
  // other terminals take none.
  const std::set<std::string> identifierClasses = {"<identifier>",        "<system_identifier>", "<unsigned_number>",
                                                   "<unsigned_floating>", "<based_number>",      "<string>",
                                                   "<directive>"};
  for (int code = 0; code < t.terminalCount; ++code) {
    VTokenStep expected = identifierClasses.count(t.tokenNames[code]) ? VTokenStep::lookupIdentifier
                          : code == 23                                ? VTokenStep::endOfInput
                                                                      : VTokenStep::none;
    EXPECT_EQ(t.tokenStep[code], expected) << t.tokenNames[code];
    // A token with a step carries its own code as its datum; the others carry 0.
    EXPECT_EQ(t.tokenDatum[code], expected == VTokenStep::none ? 0 : code) << t.tokenNames[code];
  }
  EXPECT_EQ(t.tokenDatum[23], 23);

  std::set<std::string> names;
  for (int a = 0; a < t.actionCount; ++a) {
    EXPECT_EQ(t.actionNames[a][0], '_');
    names.insert(t.actionNames[a]);
  }
  // The set drops duplicates, so equal sizes mean that no two actions share a name.
  EXPECT_EQ(names.size(), static_cast<size_t>(t.actionCount));
  for (int p = 0; p < t.productionCount; ++p) {
    // The action flag and the action index must agree: the flag is set exactly when the index is
    // not -1.
    EXPECT_EQ((t.flags[p] & parseFlagAction) != 0, t.action[p] >= 0) << p;
    // Masks out the three known flags; what is left must be 0, so a new flag has to be added here
    // too.
    EXPECT_EQ(t.flags[p] & ~(parseFlagAction | parseFlagItem | parseFlagDrop), 0) << p;
  }
  // Each row describes the first production with that left side; later alternatives are not looked
  // at. A null action stands for index -1 in the table, and a length of -1 marks an empty right
  // side.
  struct {
    const char* lhs;
    int length;
    const char* action;
    int flags;
  } rules[] = {
      {"Input", 1, nullptr, 0},
      {"Module", 7, "_module", parseFlagAction | parseFlagItem | parseFlagDrop},
      {"Identifier", 0, "_identifier", parseFlagAction | parseFlagItem},
      {"ImplicitPortOn", -1, "_implicitporton", parseFlagAction},
      {"RangeOrNULL", -1, "_nullrange", parseFlagAction | parseFlagItem},
      {"InteractiveStatements", 0, nullptr, 0},
  };
  for (const auto& r : rules) {
    int lhs = symbolNamed(r.lhs);
    int p = 0;
    while (p < t.productionCount && t.leftSide[p] != lhs) ++p;
    // Reaching productionCount means no production has this left side. The test must stop there,
    // as p would be past the end of the arrays read below.
    ASSERT_LT(p, t.productionCount) << r.lhs;
    EXPECT_EQ(t.length[p], r.length) << r.lhs;
    EXPECT_EQ(t.flags[p], r.flags) << r.lhs;
    if (r.action) {
      EXPECT_STREQ(t.actionNames[t.action[p]], r.action);
    } else {
      EXPECT_EQ(t.action[p], -1) << r.lhs;
    }
  }
  // Production 0 is the start rule.
  EXPECT_EQ(t.leftSide[0], symbolNamed("Input"));
}

TEST(ParseTables, StateZeroChoosesTheInputType) {
  int shifts = 0;
  // The shift list of a state ends with 0. Entries are stored as the state number minus
  // productionCount: with 616 productions, state 6 is stored as -610, and adding 616 gives it
  // back.
  for (int k = t.shiftIndex[0]; t.shiftList[k] != 0; ++k) {
    ++shifts;
    EXPECT_STREQ(t.tokenNames[t.accessingSymbol[t.shiftList[k] + t.productionCount]], "InteractiveMode");
  }
  // InteractiveMode is the one token shifted in the first state; for other tokens the default
  // reduction below applies.
  EXPECT_EQ(shifts, 1);
  // Nothing has been read in state 0, so the default reduction has to be of an empty production.
  // It starts the list of descriptions for an ordinary source file.
  int p = t.defaultReduction[0];
  ASSERT_GE(p, 0);
  EXPECT_STREQ(t.tokenNames[t.leftSide[p]], "[Description]...");
  EXPECT_EQ(t.length[p], -1);
}

TEST(ParseTables, WalksTokenSequences) {
  const std::string module = "module <identifier> ; ";
  struct {
    std::string input;
    // The index of the rejected token, counted from 0. In the assign case the tokens 0 to 7 are
    // module, <identifier>, ;, assign, <identifier>, =, <identifier>, + and the semicolon at 8 is
    // the error. Rejected inputs may end without <eof>, because the walk stops earlier.
    int errorAt;  // -1: accepted
  } cases[] = {
      {"<eof>", -1},
      {"<directive> <directive> <eof>", -1},
      {"module <identifier> ( <identifier> , <identifier> ) ; input <identifier> ; output <identifier> ; "
       "assign <identifier> = <identifier> & <identifier> ; endmodule <eof>",
       -1},
      {"macromodule <identifier> ; endmodule module <identifier> ( ) ; endmodule <eof>", -1},
      {"InteractiveMode . ; <eof>", -1},
      {"InteractiveMode , : <unsigned_number> - <unsigned_number> <identifier> = <unsigned_number> ; <eof>", -1},
      {module + "always @ ( posedge <identifier> or negedge <identifier> ) begin : <identifier> "
                "reg <identifier> ; <identifier> <= # <unsigned_number> <identifier> ; end endmodule <eof>",
       -1},
      {module + "specify ( <identifier> => <identifier> ) = ( <unsigned_number> ) ; "
                "( <identifier> *> <identifier> ) = ( <unsigned_number> , <unsigned_number> ) ; "
                "specparam <identifier> = ( <unsigned_number> ) ; endspecify endmodule <eof>",
       -1},
      {"primitive <identifier> ( <identifier> , <identifier> ) ; output <identifier> ; input <identifier> ; "
       "table <udp0> : <udp1> ; <udp1> : <udp0> ; endtable endprimitive <eof>",
       -1},
      {module + "and ( <identifier> , <identifier> , <identifier> ) ; "
                "<identifier> # ( <unsigned_number> ) <identifier> ( . <identifier> ( <identifier> ) ) ; "
                "endmodule <eof>",
       -1},
      {module + "InteractiveMode", 3},
      {"module ; <eof>", 1},
      {"endmodule <eof>", 0},
      {"<error> <eof>", 0},
      {"InteractiveMode module", 1},
      {module + "assign <identifier> = <identifier> + ; endmodule <eof>", 8},
      {module + "always if ( <identifier> ) else", 8},
      {module + "<eof>", 3},
  };
  for (const auto& c : cases) {
    VWalkResult r = walkTables(t, tokens(c.input));
    // The fault text must stay empty for rejected inputs too: a syntax error is a normal result,
    // kept apart in errorAt.
    EXPECT_EQ(r.fault, "") << c.input;
    EXPECT_EQ(r.accepted, c.errorAt < 0) << c.input;
    EXPECT_EQ(r.errorAt, c.errorAt) << c.input;
  }
}

TEST(ParseTables, BindingOfElseAndOperators) {
  // The else belongs to the inner if: its if-else is reduced first.
  VWalkResult r = walkTables(t, tokens("module <identifier> ; always if ( <identifier> ) if ( <identifier> ) "
                                       "<identifier> = <unsigned_number> ; else <identifier> = <unsigned_number> ; "
                                       "endmodule <eof>"));
  ASSERT_TRUE(r.accepted) << r.fault;
  std::vector<std::string> a = actionsOf(r);
  ASSERT_GE(firstAction(a, "_if"), 0);
  // The inner statement has to be complete before the outer if can be reduced around it. If the
  // else went to the outer if, the plain _if would come first.
  EXPECT_LT(firstAction(a, "_ifelse"), firstAction(a, "_if"));

  // The operator that binds tighter is reduced first, whichever side it is written on: both orders
  // of + and * expect _multiply before _add.
  struct {
    const char* expression;
    const char* first;
    const char* second;
  } cases[] = {
      {"<identifier> + <identifier> * <identifier>", "_multiply", "_add"},
      {"<identifier> * <identifier> + <identifier>", "_multiply", "_add"},
      {"<identifier> - <identifier> - <identifier>", "_sub", "_sub"},
      {"<identifier> << <identifier> < <identifier>", "_leftshift", "_less"},
      {"<identifier> == <identifier> & <identifier>", "_logicalequal", "_bitand"},
      {"<identifier> | <identifier> && <identifier>", "_bitor", "_logicaland"},
      {"<identifier> && <identifier> || <identifier>", "_logicaland", "_logicalor"},
      {"<identifier> || <identifier> ? <identifier> : <identifier>", "_logicalor", "_conditionalexpression"},
      {"~ <identifier> & <identifier>", "_bitnot", "_bitand"},
  };
  for (const auto& c : cases) {
    r = walkTables(t, tokens(std::string("module <identifier> ; assign <identifier> = ") + c.expression +
                             " ; endmodule <eof>"));
    ASSERT_TRUE(r.accepted) << c.expression;
    a = actionsOf(r);
    int first = firstAction(a, c.first);
    ASSERT_GE(first, 0) << c.expression;
    // The search starts behind the first match, so the row with _sub twice needs two separate
    // reductions and cannot match one of them twice.
    int second = first + 1;
    while (second < static_cast<int>(a.size()) && a[second] != c.second) ++second;
    // An index equal to the size means that the second action was not found after the first.
    EXPECT_LT(second, static_cast<int>(a.size())) << c.expression << ": " << c.second << " after " << c.first;
  }
  // The conditional operator groups to the right: both are reduced at the
  // end, one after the other, not the first before the last operands are read.
  r = walkTables(t, tokens("module <identifier> ; assign <identifier> = <identifier> ? <identifier> : "
                           "<identifier> ? <identifier> : <identifier> ; endmodule <eof>"));
  ASSERT_TRUE(r.accepted);
  a = actionsOf(r);
  int inner = firstAction(a, "_conditionalexpression");
  ASSERT_GE(inner, 0);
  // Checked before the next line reads the element after the first match.
  ASSERT_LT(inner + 1, static_cast<int>(a.size()));
  // Adjacent entries show that no operand was reduced in between. Grouping to the left would
  // reduce the first conditional earlier, with the actions for the remaining identifiers following
  // it.
  EXPECT_EQ(a[inner + 1], "_conditionalexpression");
}
