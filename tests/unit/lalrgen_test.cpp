// The table generator on small grammars whose right tables are known: its
// LALR(1) look-aheads, precedence, conflict resolution, empty rules, default
// reductions and combined targets, and the grammar file reader's errors.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/table_walk.h"
#include "tools/lalrgen/emit.h"
#include "tools/lalrgen/grammar.h"
#include "tools/lalrgen/lalr.h"

namespace {

// Converts without a range check, so test grammars must stay small enough for the element type.
// The tightest is the 8-bit production length, which allows at most 127 symbols on a right side.
template <typename T>
std::vector<T> narrow(const std::vector<int>& v) {
  return std::vector<T>(v.begin(), v.end());
}

// A generated grammar held in memory, with a ParseTables view of it.
struct VBuilt {
  // Stays false if the grammar text was refused. Then only the messages are of use, because no
  // tables were built and the view is still empty.
  bool ok = false;
  std::vector<std::string> errors, warnings;
  VGrammar grammar;
  // The generator's own int vectors, on which the structural checks run. The walks use the
  // narrowed copies below instead, through the view.
  VParseTableData data;
  VLalrReport report;
  // These vectors own the memory the view points into, so they must not be resized once it is set.
  // A copy of the struct would have a view into the original's vectors, so it is handed round by
  // pointer.
  std::vector<std::int16_t> accessingSymbol, shiftIndex, shiftList, gotoIndex, gotoList, defaultReduction,
      exceptionStart, exceptionToken, exceptionProduction, leftSide, action;
  std::vector<std::int8_t> length;
  std::vector<std::uint8_t> flags;
  ParseTables view{};

  // Turns blank-separated spellings into terminal codes. Names are compared without the quotes of
  // the grammar text, and a terminal's place in the symbol list is its code. The end marker '$' is
  // an ordinary terminal here and must be written in the input.
  std::vector<int> tokens(const std::string& spellings) const {
    std::vector<int> codes;
    std::istringstream in(spellings);
    std::string s;
    while (in >> s) {
      int code = -1;
      for (int t = 0; t < grammar.terminalCount; ++t)
        if (grammar.symbols[t].name == s) code = t;
      // A spelling the grammar does not have is a mistake in the test itself. It is reported here,
      // and the walk still gets -1 for it.
      EXPECT_GE(code, 0) << "no terminal " << s;
      codes.push_back(code);
    }
    return codes;
  }

  VWalkResult walk(const std::string& spellings) const { return walkTables(view, tokens(spellings)); }

  // The actions of the productions a walk reduced, in order.
  std::vector<std::string> actions(const VWalkResult& r) const {
    // Reductions without an action leave no entry, so the expected lists in the tests show only
    // the named ones, in the order they were made.
    std::vector<std::string> names;
    for (int p : r.reductions)
      if (!grammar.productions[p].action.empty()) names.push_back(grammar.productions[p].action);
    return names;
  }

  // Finds a production by its printed form, such as "E: E '+' E", so tests need not depend on how
  // productions are numbered. A text that matches none fails the test and gives -1.
  int production(const std::string& text) const {
    for (size_t p = 0; p < grammar.productions.size(); ++p)
      if (grammar.productionText(static_cast<int>(p)) == text) return static_cast<int>(p);
    ADD_FAILURE() << "no production " << text;
    return -1;
  }
};

std::unique_ptr<VBuilt> build(const std::string& text) {
  auto b = std::make_unique<VBuilt>();
  b->ok = parseGrammar(text, "test.grammar", "", b->grammar, b->errors, b->warnings);
  // A refused grammar may be incomplete, so no tables are generated from it; callers check ok
  // before they use the tables.
  if (!b->ok) return b;
  buildParseTables(b->grammar, b->data, b->report);
  const VParseTableData& d = b->data;
  b->accessingSymbol = narrow<std::int16_t>(d.accessingSymbol);
  b->shiftIndex = narrow<std::int16_t>(d.shiftIndex);
  b->shiftList = narrow<std::int16_t>(d.shiftList);
  b->gotoIndex = narrow<std::int16_t>(d.gotoIndex);
  b->gotoList = narrow<std::int16_t>(d.gotoList);
  b->defaultReduction = narrow<std::int16_t>(d.defaultReduction);
  b->exceptionStart = narrow<std::int16_t>(d.exceptionStart);
  b->exceptionToken = narrow<std::int16_t>(d.exceptionToken);
  b->exceptionProduction = narrow<std::int16_t>(d.exceptionProduction);
  b->leftSide = narrow<std::int16_t>(d.leftSide);
  b->action = narrow<std::int16_t>(d.action);
  b->length = narrow<std::int8_t>(d.length);
  b->flags = narrow<std::uint8_t>(d.flags);
  // Filled only after all the vectors are, because assigning to a vector can move its storage and
  // leave an earlier pointer dangling.
  ParseTables& v = b->view;
  v.terminalCount = d.terminalCount;
  v.nonterminalCount = d.nonterminalCount;
  v.productionCount = d.productionCount;
  v.stateCount = d.stateCount;
  v.acceptState = d.acceptState;
  v.actionCount = d.actionCount;
  v.shiftEntryCount = static_cast<int>(d.shiftList.size());
  v.gotoEntryCount = static_cast<int>(d.gotoList.size());
  v.exceptionCount = static_cast<int>(d.exceptionToken.size());
  v.accessingSymbol = b->accessingSymbol.data();
  v.shiftIndex = b->shiftIndex.data();
  v.shiftList = b->shiftList.data();
  v.gotoIndex = b->gotoIndex.data();
  v.gotoList = b->gotoList.data();
  v.defaultReduction = b->defaultReduction.data();
  v.exceptionStart = b->exceptionStart.data();
  v.exceptionToken = b->exceptionToken.data();
  v.exceptionProduction = b->exceptionProduction.data();
  v.leftSide = b->leftSide.data();
  v.length = b->length.data();
  v.flags = b->flags.data();
  v.action = b->action.data();
  return b;
}

// Structural invariants every generated table must keep.
void expectConsistent(const VBuilt& b) {
  const VParseTableData& d = b.data;
  // Targets run from -(productionCount - 1) to stateCount - 1. Adding the production count makes
  // them usable as indexes into accessingSymbol, which is why that table has room for both
  // productions and states.
  const int p0 = d.productionCount;
  ASSERT_EQ(d.accessingSymbol.size(), static_cast<size_t>(p0 + d.stateCount));
  EXPECT_EQ(d.acceptState, d.stateCount - 1);
  // One entry more than there are states, so that the exceptions of state s are always those from
  // start[s] up to start[s + 1], the last state included.
  EXPECT_EQ(d.exceptionStart.size(), static_cast<size_t>(d.stateCount + 1));
  for (int s = 0; s < d.stateCount; ++s) {
    // Each state's shift targets end with a 0, so 0 can never be a target itself.
    for (int k = d.shiftIndex[s]; d.shiftList[k] != 0; ++k) {
      int g = d.shiftList[k];
      // Must stop the check on failure, because g is used as an index on the next line.
      ASSERT_TRUE(g > -p0 && g < d.stateCount) << "state " << s;
      int sym = d.accessingSymbol[g + p0];
      EXPECT_TRUE(sym >= 0 && sym < d.terminalCount) << "shift of state " << s << " on a nonterminal";
      // A negative target shifts a token and at once reduces production -g. The token shifted must
      // then be the last symbol of that production's right side.
      if (g < 0) {
        EXPECT_EQ(b.grammar.productions[-g].rhs.back(), sym) << "combined target of the wrong production";
      }
    }
    EXPECT_LE(d.exceptionStart[s], d.exceptionStart[s + 1]);
    // Exceptions only name the tokens that differ from the default, so a state that has some must
    // have a default too. It is stored as the negated production number.
    if (d.exceptionStart[s] < d.exceptionStart[s + 1]) {
      EXPECT_LT(d.defaultReduction[s], 0) << "state " << s;
    }
  }
  for (int g : d.gotoList) {
    ASSERT_TRUE(g != 0 && g > -p0 && g < d.stateCount);
    // Nonterminals are stored as negative numbers from -terminalCount downwards: with 8 terminals,
    // -8 or less.
    EXPECT_LT(d.accessingSymbol[g + p0], -d.terminalCount + 1);
  }
  // Starts at 1 because the start state is entered without reading a symbol.
  for (int g = 1; g < d.stateCount; ++g) EXPECT_NE(d.accessingSymbol[g + p0], noAccessingSymbol) << "state " << g;
}

// Later precedence lines bind more tightly, so '*' comes before '+' and '-', and the conditional
// is the loosest. The emitter test uses the same text again with directives added at its end.
const char* precedenceGrammar = R"(
%token 0 '<error>'
%token 1 'n'
%token 2 '+'
%token 3 '-'
%token 4 '*'
%token 5 '?'
%token 6 ':'
%token 7 '$'
%right '?' ':'
%left '+' '-'
%left '*'
%start S
S : E '$' ;
E : E '+' E {_add} | E '-' E {_sub} | E '*' E {_mul} | E '?' E ':' E {_cond} | 'n' {_num} ;
)";

}  // namespace

TEST(Lalrgen, PrecedenceAndAssociativity) {
  auto b = build(precedenceGrammar);
  ASSERT_TRUE(b->ok) << b->errors[0];
  expectConsistent(*b);
  EXPECT_TRUE(b->report.conflicts.empty());
  // Shows that the grammar really was ambiguous and was settled by the precedence lines. Without
  // this check the empty conflict list would prove little.
  EXPECT_GT(b->report.precedenceResolutions, 0);
  struct {
    const char* input;
    std::vector<std::string> actions;
  } cases[] = {
      {"n + n * n $", {"_num", "_num", "_num", "_mul", "_add"}},
      {"n * n + n $", {"_num", "_num", "_mul", "_num", "_add"}},
      {"n - n - n $", {"_num", "_num", "_sub", "_num", "_sub"}},
      {"n ? n : n ? n : n $", {"_num", "_num", "_num", "_num", "_num", "_cond", "_cond"}},
      {"n ? n + n : n $", {"_num", "_num", "_num", "_add", "_num", "_cond"}},
  };
  // The order of actions shows the grouping. In "n - n - n" the first _sub comes before the third
  // _num, so it groups to the left; the nested conditional ends in two _cond, so it groups to the
  // right.
  for (const auto& c : cases) {
    VWalkResult r = b->walk(c.input);
    EXPECT_TRUE(r.accepted) << c.input << r.fault;
    EXPECT_EQ(b->actions(r), c.actions) << c.input;
  }
  VWalkResult r = b->walk("n + * n $");
  EXPECT_FALSE(r.accepted);
  // Positions count from 0, so the error is at '*', directly after the '+' that still needs an
  // operand.
  EXPECT_EQ(r.errorAt, 2);
  // A refused input is a normal result of a walk, so fault must stay empty.
  EXPECT_EQ(r.fault, "");
}

TEST(Lalrgen, AmbiguityWithoutPrecedenceShifts) {
  auto b = build(R"(
%token 0 'n'
%token 1 '+'
%token 2 '$'
S : E '$' ;
E : E '+' E {_add} | 'n' {_num} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  // After E '+' E with another '+' ahead the parser could reduce or shift. Without a precedence
  // line that choice is reported, once for the single token concerned.
  ASSERT_EQ(b->report.conflicts.size(), 1u);
  const VConflict& c = b->report.conflicts[0];
  EXPECT_EQ(c.kind, VConflict::shiftReduce);
  EXPECT_EQ(b->grammar.symbols[c.token].name, "+");
  EXPECT_EQ(c.rejected, b->production("E: E '+' E"));
  EXPECT_NE(describeConflict(b->grammar, c).find("shift/reduce conflict on '+': shift chosen over production"),
            std::string::npos);
  // The shift makes the operator group to the right.
  VWalkResult r = b->walk("n + n + n $");
  EXPECT_TRUE(r.accepted);
  // All three operands are read before the first _add. Grouping to the left would have put an _add
  // before the last _num.
  EXPECT_EQ(b->actions(r), (std::vector<std::string>{"_num", "_num", "_num", "_add", "_add"}));
}

TEST(Lalrgen, EmptyRulesAndNullableLookaheads) {
  // Look-aheads of A and B must pass through the empty alternatives.
  auto b = build(R"(
%token 0 'a'
%token 1 'b'
%token 2 'c'
%token 3 'x'
%token 4 '$'
S : A B 'c' L '$' ;
A : %empty {_noa} | 'a' {_a} ;
B : %empty {_nob} | 'b' {_b} ;
L : %empty {_nil} | L 'x' {_x} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  EXPECT_TRUE(b->report.conflicts.empty());
  struct {
    const char* input;
    bool accepted;
    // The position of the token refused, or -1 when the input is accepted.
    int errorAt;
    std::vector<std::string> actions;
  } cases[] = {
      {"c $", true, -1, {"_noa", "_nob", "_nil"}},
      {"a c $", true, -1, {"_a", "_nob", "_nil"}},
      {"b c x x $", true, -1, {"_noa", "_b", "_nil", "_x", "_x"}},
      {"a b c x $", true, -1, {"_a", "_b", "_nil", "_x"}},
      {"b a c $", false, 1, {}},
      {"a b $", false, 2, {}},
      {"c x c $", false, 2, {}},
  };
  for (const auto& c : cases) {
    VWalkResult r = b->walk(c.input);
    EXPECT_EQ(r.fault, "") << c.input;
    EXPECT_EQ(r.accepted, c.accepted) << c.input;
    EXPECT_EQ(r.errorAt, c.errorAt) << c.input;
    // For refused input the actions are not compared, because default reductions may still run
    // before the wrong token is noticed.
    if (c.accepted) {
      EXPECT_EQ(b->actions(r), c.actions) << c.input;
    }
  }
}

TEST(Lalrgen, LookaheadsThroughNullableSymbols) {
  // After 'x' the empty A and D are told apart by their look-aheads alone:
  // A's come through the nullable B ('c', read past it) and from what follows
  // T ('$', because B may end T empty). D has more, so it is the default and
  // a look-ahead missed for A would take D and fail.
  auto b = build(R"(
%token 0 'x'
%token 1 'b'
%token 2 'c'
%token 3 'd'
%token 4 'e'
%token 5 'f'
%token 6 'g'
%token 7 '$'
S : T '$' ;
T : 'x' A B 'c' | 'x' A B | 'x' D 'd' | 'x' D 'e' | 'x' D 'f' | 'x' D 'g' ;
A : %empty {_a} ;
B : %empty | 'b' {_b} ;
D : %empty {_d} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  EXPECT_TRUE(b->report.conflicts.empty());
  // The empty A can be followed by 'b', 'c' or '$', three tokens, and D by 'd', 'e', 'f' or 'g',
  // four; that makes D the default. An empty B has no action, so it leaves no trace in the lists.
  struct {
    const char* input;
    std::vector<std::string> actions;
  } cases[] = {
      {"x c $", {"_a"}}, {"x $", {"_a"}}, {"x b c $", {"_a", "_b"}}, {"x b $", {"_a", "_b"}}, {"x e $", {"_d"}},
  };
  for (const auto& c : cases) {
    VWalkResult r = b->walk(c.input);
    EXPECT_TRUE(r.accepted) << c.input;
    EXPECT_EQ(b->actions(r), c.actions) << c.input;
  }
}

TEST(Lalrgen, ReduceReduceTakesTheEarlierRule) {
  auto b = build(R"(
%token 0 'x'
%token 1 '$'
S : T '$' ;
T : A | B ;
A : 'x' {_a} ;
B : 'x' {_b} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  // After 'x' both A and B can be reduced on '$', and nothing else in the grammar tells them
  // apart.
  ASSERT_EQ(b->report.conflicts.size(), 1u);
  const VConflict& c = b->report.conflicts[0];
  EXPECT_EQ(c.kind, VConflict::reduceReduce);
  // The rule given first in the grammar is kept, so changing the order of A and B would change the
  // parse.
  EXPECT_EQ(c.kept, b->production("A: 'x'"));
  EXPECT_EQ(c.rejected, b->production("B: 'x'"));
  EXPECT_EQ(b->actions(b->walk("x $")), std::vector<std::string>{"_a"});
}

TEST(Lalrgen, LookaheadsAreLalrNotSlr) {
  // Follow sets would put '=' after R and conflict; LALR(1) look-aheads do not.
  auto b = build(R"(
%token 0 '='
%token 1 '*'
%token 2 'id'
%token 3 '$'
S : T '$' ;
T : L '=' R {_assign} | R {_value} ;
L : '*' R {_deref} | 'id' {_id} ;
R : L {_rvalue} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  EXPECT_TRUE(b->report.conflicts.empty());
  EXPECT_TRUE(b->walk("* id = id $").accepted);
  EXPECT_TRUE(b->walk("id $").accepted);
  // The first '=' is accepted after an L; the second is refused at position 2, where an R has to
  // begin.
  EXPECT_EQ(b->walk("id = = id $").errorAt, 2);

  // Merging the LR(1) states of c makes a reduce/reduce conflict that only
  // canonical LR(1) avoids: two of them, on 'd' and on 'e'.
  auto m = build(R"(
%token 0 'a'
%token 1 'b'
%token 2 'c'
%token 3 'd'
%token 4 'e'
%token 5 '$'
S : T '$' ;
T : 'a' A 'd' | 'b' B 'd' | 'a' B 'e' | 'b' A 'e' ;
A : 'c' {_ca} ;
B : 'c' {_cb} ;
)");
  ASSERT_TRUE(m->ok);
  // After "a c" the grammar wants A before 'd' and B before 'e'; after "b c" it is the other way
  // round. Merging the two states lets both rules reduce on both tokens.
  ASSERT_EQ(m->report.conflicts.size(), 2u);
  for (const VConflict& c : m->report.conflicts) EXPECT_EQ(c.kind, VConflict::reduceReduce);
}

TEST(Lalrgen, DefaultReductionsExceptionsAndCombinedTargets) {
  auto b = build(R"(
%token 0 'a'
%token 1 'c'
%token 2 'p'
%token 3 'q'
%token 4 'r'
%token 5 '$'
S : T '$' ;
T : 'a' X 'p' | 'a' Y 'q' | 'a' Y 'r' ;
X : 'c' {_x} ;
Y : 'c' {_y} ;
)");
  ASSERT_TRUE(b->ok);
  expectConsistent(*b);
  EXPECT_TRUE(b->report.conflicts.empty());
  // After "a c": Y on two tokens is the default, X on 'p' the exception.
  int withExceptions = 0;
  for (int s = 0; s < b->data.stateCount; ++s) {
    if (b->data.exceptionStart[s] == b->data.exceptionStart[s + 1]) continue;
    ++withExceptions;
    // Y can be followed by 'q' or 'r' and X only by 'p', so making Y the default needs one
    // exception instead of two.
    EXPECT_EQ(b->data.defaultReduction[s], -b->production("Y: 'c'"));
    ASSERT_EQ(b->data.exceptionStart[s + 1] - b->data.exceptionStart[s], 1);
    // Code 2 is 'p' in the token list above.
    EXPECT_EQ(b->data.exceptionToken[b->data.exceptionStart[s]], 2);
    EXPECT_EQ(b->data.exceptionProduction[b->data.exceptionStart[s]], b->production("X: 'c'"));
  }
  EXPECT_EQ(withExceptions, 1);
  EXPECT_EQ(b->actions(b->walk("a c p $")), std::vector<std::string>{"_x"});
  EXPECT_EQ(b->actions(b->walk("a c r $")), std::vector<std::string>{"_y"});
  // The states after 'p', 'q' and 'r' only reduce T, so they are folded away.
  EXPECT_EQ(b->report.foldedStateCount, 3);
  int combined = 0;
  // Adds one for each negative target, that is for each shift that also reduces. The state after
  // 'c' cannot be folded in the same way, since it has two productions to choose from.
  for (int g : b->data.shiftList) combined += g < 0;
  EXPECT_EQ(combined, 3);
}

TEST(Lalrgen, GrammarErrors) {
  // Put before each case and uses codes 0 and 1. The case that declares code 3 therefore leaves a
  // gap at 2, which the reader must report.
  const std::string tokens = "%token 0 'x'\n%token 1 '$'\n";
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"S : 'x' 'y' '$' ;", "unknown terminal 'y'"},
      {"S : A '$' ;", "nonterminal A has no rule"},
      {"S : A '$' ; A : 'x' ; A : 'x' ;", "rule A given twice"},
      {"S : 'x' '$' | '$' ;", "the start rule must be one alternative"},
      {"S : A ; A : 'x' ;", "the start rule must be one alternative"},
      {"S : A '$' ; A : 'x' S ;", "the start symbol may not be used"},
      {"S : A '$' ; A : 'x' {_a, item, keep} ;", "unknown action flag 'keep'"},
      {"S : A '$' ; A : | 'x' ;", "empty alternative without %empty"},
      {"S : A '$' ; A : 'x' A ;", "nonterminal A derives no terminal string"},
      {"S : A '$' A : 'x' ;", "expected '|' or ';'"},
      {"%left 'z'\nS : 'x' '$' ;", "unknown terminal 'z'"},
      {"%token 3 'w'\nS : 'x' '$' ;", "terminal codes must run from 0"},
      {"%frobnicate\nS : 'x' '$' ;", "unknown directive %frobnicate"},
  };
  for (const auto& c : cases) {
    auto b = build(tokens + c.text);
    EXPECT_FALSE(b->ok) << c.text;
    bool found = false;
    // Looks through all the messages for a part of the text, since one mistake may lead to several
    // errors and their order is not what is tested.
    for (const std::string& e : b->errors) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << c.text << " gave " << (b->errors.empty() ? "no error" : b->errors[0]);
  }
  // A rule that nothing refers to does no harm to the tables, so it gives a warning and the build
  // still succeeds.
  auto unused = build(tokens + "S : 'x' '$' ; U : 'x' ;");
  EXPECT_TRUE(unused->ok);
  ASSERT_EQ(unused->warnings.size(), 1u);
  EXPECT_NE(unused->warnings[0].find("nonterminal U is never used"), std::string::npos);
}

TEST(Lalrgen, EmitterNeedsItsNamesAndBindsEveryAction) {
  auto b = build(std::string(precedenceGrammar));
  ASSERT_TRUE(b->ok);
  std::string source;
  std::vector<std::string> errors;
  // The grammar parses and gives tables, but it does not name the header, the table object or the
  // action namespace the emitted source needs.
  EXPECT_FALSE(emitTableSource(b->grammar, b->data, "test.grammar", source, errors));
  EXPECT_FALSE(errors.empty());

  // The directives are added after the rules, which the reader accepts; the base text ends with a
  // newline, so they start on a line of their own.
  b = build(std::string(precedenceGrammar) + "%header tables.h\n%tables testTables\n%action-namespace act\n");
  ASSERT_TRUE(b->ok);
  errors.clear();
  ASSERT_TRUE(emitTableSource(b->grammar, b->data, "test.grammar", source, errors));
  for (const char* name : {"_add", "_sub", "_mul", "_cond", "_num"}) {
    // Each action must appear twice: as a declared routine, and as an address in the table that
    // binds action numbers to routines.
    EXPECT_NE(source.find(std::string("void ") + name + "();"), std::string::npos) << name;
    EXPECT_NE(source.find(std::string("&act::") + name + ","), std::string::npos) << name;
  }
  EXPECT_NE(source.find("const ParseTables testTables = {"), std::string::npos);
}

TEST(Lalrgen, AnActionListNumbersActionsByNameAndRefusesOthers) {
  // A writable array is needed because mkdtemp replaces the X characters in place with the name it
  // made.
  char dir[] = "/tmp/lalrgen-actions.XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string list = std::string(dir) + "/actions.def";
  {
    // The inner block closes the stream, so the list is on disk before the grammar reader opens
    // it.
    std::ofstream out(list);
    out << "// the actions\nA(zeta, X)\nA(alpha, X)\n\nA(mid)\nA(spare, Y)\n";
  }
  const std::string head = "%token 0 'x'\n%token 1 '$'\n%actions " + list + "\n";
  auto b = build(head + "S : A '$' ; A : 'x' {zeta} | 'x' 'x' {alpha} | 'x' 'x' 'x' {mid} ;");
  ASSERT_TRUE(b->ok) << (b->errors.empty() ? "" : b->errors[0]);
  // Numbers follow the sorted names and not the order of the file: alpha is 0, mid 1, spare 2 and
  // zeta 3. Adding a name can thus renumber the ones that sort after it.
  EXPECT_EQ(b->data.actionNames, (std::vector<std::string>{"alpha", "mid", "spare", "zeta"}));
  EXPECT_EQ(b->data.action[static_cast<std::size_t>(b->production("A: 'x'"))], 3);
  EXPECT_EQ(b->data.action[static_cast<std::size_t>(b->production("A: 'x' 'x'"))], 0);
  // An action that is listed but used by no rule keeps its number and gives only a warning.
  ASSERT_EQ(b->warnings.size(), 1u);
  EXPECT_NE(b->warnings[0].find("action spare"), std::string::npos);

  // The reverse case is an error: with a list given, a rule may not use an action that is missing
  // from it.
  auto unknown = build(head + "S : A '$' ; A : 'x' {zeta} | 'x' 'x' {other} ;");
  EXPECT_FALSE(unknown->ok);
  ASSERT_FALSE(unknown->errors.empty());
  EXPECT_NE(unknown->errors[0].find("unknown action other"), std::string::npos) << unknown->errors[0];

  {
    // Append mode keeps the earlier valid lines, so the new ones are read after a list that was
    // good so far.
    std::ofstream out(list, std::ios::app);
    out << "A(alpha, Z)\nnot an action line\n";
  }
  auto broken = build(head + "S : 'x' '$' {zeta} ;");
  EXPECT_FALSE(broken->ok);
  std::string all;
  // The messages are joined because the bad line need not be the first thing reported.
  for (const std::string& e : broken->errors) all += e + "\n";
  EXPECT_NE(all.find("not an action line"), std::string::npos) << all;

  // The routines carry the prefix and sit in the grammar's namespace; the
  // names stay plain.
  {
    // Opening without append mode empties the file, so the broken lines are gone and only two
    // actions remain.
    std::ofstream out(list);
    out << "A(zeta)\nA(alpha)\n";
  }
  auto named = build(head + "%action-prefix _\n%namespace outer\n%action-namespace act\n%header t.h\n%tables theT\n" +
                     "S : A '$' ; A : 'x' {zeta} | 'x' 'x' {alpha} ;");
  ASSERT_TRUE(named->ok);
  std::string source;
  std::vector<std::string> errors;
  ASSERT_TRUE(emitTableSource(named->grammar, named->data, "t.grammar", source, errors));
  EXPECT_NE(source.find("namespace outer {"), std::string::npos);
  EXPECT_NE(source.find("void _alpha();"), std::string::npos);
  // Routines are bound in the order of the action numbers, alpha before zeta, though the list file
  // has them the other way round.
  EXPECT_NE(source.find("&act::_alpha, &act::_zeta,"), std::string::npos);
  EXPECT_NE(source.find("\"alpha\", \"zeta\","), std::string::npos);
  EXPECT_NE(source.find("}  // namespace outer"), std::string::npos);
  // The file goes first, since rmdir only removes an empty directory.
  std::remove(list.c_str());
  rmdir(dir);
}

TEST(Lalrgen, APreferredReductionWinsOverAShift) {
  // After '(' a list opens or a parenthesised value begins: the lists win.
  const std::string grammar =
      "%token 0 'x'\n%token 1 '('\n%token 2 ')'\n%token 3 ','\n%token 4 '$'\n"
      "S : V '$' ; V : E | Open E ',' E ')' ; E : 'x' | '(' E ')' ;\n";
  // After an opening '(' with 'x' or '(' ahead, the parser can shift on into a parenthesised E or
  // reduce Open. The shift wins by default, so "( x , x )" fails at the comma.
  auto plain = build(grammar + "Open : '(' {open} ;");
  ASSERT_TRUE(plain->ok);
  EXPECT_FALSE(plain->report.conflicts.empty());
  EXPECT_FALSE(plain->walk("( x , x ) $").accepted);
  // The prefer flag makes the reduction to Open win instead. The choice is then deliberate, so it
  // is no longer listed as a conflict.
  auto preferred = build(grammar + "Open : '(' {open, prefer} ;");
  ASSERT_TRUE(preferred->ok);
  EXPECT_TRUE(preferred->report.conflicts.empty());
  expectConsistent(*preferred);
  EXPECT_TRUE(preferred->walk("( x , x ) $").accepted);
  EXPECT_TRUE(preferred->walk("x $").accepted);
  // The price of the preference: once '(' has become Open, a comma must follow the first E, so a
  // lone parenthesised value is refused.
  EXPECT_FALSE(preferred->walk("( x ) $").accepted);
}
