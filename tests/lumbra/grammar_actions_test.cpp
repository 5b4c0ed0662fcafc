// The action set: its list is complete, in name order and the one the
// generated tables bind; the empty and unimplemented actions are the ones
// named; the shared operations and the operand stack behave at their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LUMBRA/design.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/parse_tables.h"

namespace {

// Compares the parser's list of actions with the generated tables that bind them, then runs the
// small operations the actions share. The list file is expanded through a macro into rows of name
// and shape, which the first two tests hold against the tables and against fixed sets of names.
// The other tests call the operations directly on a fresh state or stack. The warning test also
// installs a current design, which is global state, and clears it again at its end.
struct Action {
  std::string name;
  std::string shape;
};

std::vector<Action> listed() {
  std::vector<Action> out;
#define LB_ACTION(name, shape) out.push_back({#name, #shape});
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION
  return out;
}

// The list is expanded anew on each call. The result is a set, so callers compare membership only;
// order and repeats are covered by the sorted check on the full list.
std::set<std::string> withShape(const std::string& shape) {
  std::set<std::string> out;
  for (const Action& a : listed())
    if (a.shape == shape) out.insert(a.name);
  return out;
}

}  // namespace

TEST(LumbraGrammarActions, TheListIsCompleteSortedAndBoundByTheTables) {
  std::vector<Action> actions = listed();
  ASSERT_EQ(actions.size(), 329u);
  // Strictly less also rules out a name listed twice. The order matters because the index in this
  // list is compared with the same index in the tables below.
  for (std::size_t i = 1; i < actions.size(); ++i) EXPECT_LT(actions[i - 1].name, actions[i].name);
  EXPECT_EQ(actions.front().name, "add");
  EXPECT_EQ(actions.back().name, "xorgate");
  const lumbra::ParseTables& t = lumbra::theTableParserTables;
  ASSERT_EQ(t.actionCount, 329);
  for (int i = 0; i < t.actionCount; ++i) EXPECT_EQ(actions[static_cast<std::size_t>(i)].name, t.actionNames[i]);
  // Routine names carry a leading underscore that the listed names lack. The first and the last
  // slot, 0 and 328 of 329, are compared by address, which would show a table shifted by one.
  EXPECT_EQ(t.actionRoutines[0], &lumbra::tbl_act::_add);
  EXPECT_EQ(t.actionRoutines[328], &lumbra::tbl_act::_xorgate);
  // Every action is named by some rule, and every rule that calls one names
  // an action of the list.
  std::vector<int> uses(329, 0);
  for (int p = 0; p < t.productionCount; ++p) {
    // The action index is required to be valid only where the flag is set, so other productions
    // are skipped before it is read. The range asserts leave the test before a bad index could
    // reach the counter array.
    if (!(t.flags[p] & lumbra::parseFlagAction)) continue;
    ASSERT_GE(t.action[p], 0);
    ASSERT_LT(t.action[p], 329);
    ++uses[static_cast<std::size_t>(t.action[p])];
  }
  for (int i = 0; i < 329; ++i) EXPECT_GT(uses[static_cast<std::size_t>(i)], 0) << actions[static_cast<std::size_t>(i)].name;
  EXPECT_EQ(t.terminalCount, 177);
}

TEST(LumbraGrammarActions, EmptyAndUnimplementedActionsAreTheNamedOnes) {
  EXPECT_EQ(withShape("EMPTY"),
            (std::set<std::string>{"caseitemstmt", "concatenation", "drivestrength", "edgepathdescription",
                                   "expressionport", "functioncall", "globalrange",
                                   "namedmoduleconnectionexpression", "namedparblock", "nameofparblock",
                                   "notimingcheckcontrol", "parblock", "parblockend", "pathdescription",
                                   "renamedportexpression", "seqblock", "seqblockend", "systemfunctioncall",
                                   "systemtaskenable"}));
  // Two shapes count as unimplemented, so both sets are joined before the comparison; moving a
  // name from one to the other does not fail here.
  std::set<std::string> unimplemented = withShape("UNIMPL");
  for (const std::string& name : withShape("UNIMPL_POP")) unimplemented.insert(name);
  EXPECT_EQ(unimplemented, (std::set<std::string>{"bitselect", "edgelist", "edgeop", "edgetimingcheckcontrol",
                                                  "realmemory", "specparamexpression", "startspecparamexpressions"}));
}

TEST(LumbraGrammarActions, AnUnimplementedActionWarnsAtTheReadersPlace) {
  setCurrentDesign(new VDesign);
  lumbra::ActionState s;
  // The place is asked for through callbacks in the state. Fixed answers stand in for a reader and
  // give the "f.v" and 12 of each expected text.
  s.fileOf = []() { return "f.v"; };
  s.lineOf = []() { return 12; };
  struct {
    void (*action)(lumbra::ActionState&);
    const char* text;
  } cases[] = {
      {&lumbra::actions::_bitselect, "warning: \"f.v\", line 12: _bitselect is not implemented in this version\n"},
      {&lumbra::actions::_edgelist, "warning: \"f.v\", line 12: _edgelist is not implemented in this version\n"},
      {&lumbra::actions::_edgeop, "warning: \"f.v\", line 12: _edgeop is not implemented in this version\n"},
      {&lumbra::actions::_edgetimingcheckcontrol,
       "warning: \"f.v\", line 12: _edgetimingcheckcontrol is not implemented in this version\n"},
      {&lumbra::actions::_realmemory, "warning: \"f.v\", line 12: _realmemory is not implemented in this version\n"},
      {&lumbra::actions::_specparamexpression,
       "warning: \"f.v\", line 12: _specparamexpression is not implemented in this version\n"},
      {&lumbra::actions::_startspecparamexpressions,
       "warning: \"f.v\", line 12: _startspecparamexpressions is not implemented in this version\n"},
  };
  // Output is captured per action, so each text must match alone. The check inside is an EXPECT,
  // which continues after a mismatch and so still reaches the reset of the current design.
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    c.action(s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.text);
  }
  setCurrentDesign(nullptr);
}

TEST(LumbraGrammarActions, TheOperandStackGivesNullWhenEmpty) {
  lumbra::OperandStack stack;
  EXPECT_EQ(stack.pop(), nullptr);
  EXPECT_EQ(stack.top(), nullptr);
  // Invented addresses are enough because the pointers are only stored and compared; nothing here
  // may dereference them.
  VObject* a = reinterpret_cast<VObject*>(0x10);
  VObject* b = reinterpret_cast<VObject*>(0x20);
  stack.push(a);
  stack.push(b);
  EXPECT_EQ(stack.top(), b);
  EXPECT_EQ(stack.pop(), b);
  EXPECT_EQ(stack.pop(), a);
  EXPECT_EQ(stack.pop(), nullptr);
  EXPECT_TRUE(stack.empty());
}

TEST(LumbraGrammarActions, TableRowTextsGrowAndAreTakenOnce) {
  lumbra::ActionState s;
  std::string expected;
  // Forty pieces of five characters give a text of 200 characters, so the buffer has to keep the
  // earlier pieces as it grows.
  for (int i = 0; i < 40; ++i) {
    lumbra::appendEntryText(s, "  0  ");
    expected += "  0  ";
  }
  EXPECT_EQ(std::string(lumbra::takeEntryText(s)), expected);
  // Taking the text also resets it: a second take yields an empty string, not null, and the next
  // row starts from nothing.
  EXPECT_EQ(std::string(lumbra::takeEntryText(s)), "");
}

TEST(LumbraGrammarActions, KeptTextsAreCopies) {
  std::string text = "abc";
  const char* kept = lumbra::keepText(text.c_str());
  // Changing the source after the call shows that the kept text has its own storage.
  text[0] = 'x';
  EXPECT_STREQ(kept, "abc");
  // A text of 100000 characters must be kept whole too, whatever the size of the storage used for
  // short ones.
  std::string large(100000, 'q');
  EXPECT_EQ(std::string(lumbra::keepText(large.c_str())), large);
  EXPECT_EQ(lumbra::keepText(nullptr), nullptr);
}
