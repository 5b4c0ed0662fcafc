// The table-driven reader's grammar and engine on whole files: the valid
// fixtures parse silently and reach every action; each action finds on the
// operand stack the objects its family pops and reads, pushed by the actions
// that make them; broken files give one syntax message each, at the line and
// token of the fault, and no action runs after it.
#include <dirent.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "LUMBRA/lr_engine.h"
#include "LUMBRA/parse_tables.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// The trailing slash matters twice: entry names are appended directly, and
// file.substr(kValid.size()) later cuts a path back to its bare name.
const std::string kValid = std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/lumbra/valid/";

// Returns full paths in sorted order. A directory that can't be opened gives an empty list rather
// than an error, so the caller has to check the count.
std::vector<std::string> validFixtures() {
  std::vector<std::string> files;
  if (DIR* dir = opendir(kValid.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      // The size test comes first so that the subtraction can't wrap for short entries such as
      // ".". It also leaves out an entry named just ".v".
      if (name.size() > 2 && name.compare(name.size() - 2, 2, ".v") == 0) files.push_back(kValid + name);
    }
    closedir(dir);
  }
  // readdir promises no order; sorting makes runs and their failure output repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// What an action does to the operand stack, from its shape.
struct Effect {
  // Objects taken off before the top is looked at and before anything is pushed.
  int pops;
  // The top meant here is the one left after the pops, so an action with pops 1 and readsTop needs
  // at least two objects on the stack.
  bool readsTop;
  // ShadowStack::run handles 0, 1 and 2. Two pushes get separate labels, so the halves can be told
  // apart when popped.
  int pushes;
  // Set for the action that begins a description: the stack is expected to be empty and is emptied
  // before the push.
  bool clears;
};

// Joins two tables: shape name to stack effect, written out here, and action name to shape, taken
// from grammar_actions.def. The result is keyed by action name. A new shape used in the .def needs
// a row here as well.
std::map<std::string, Effect> effects() {
  std::map<std::string, Effect> shapes = {
      {"EMPTY", {0, false, 0, false}},         {"UNIMPL", {0, false, 0, false}},
      {"UNIMPL_POP", {1, false, 0, false}},    {"CONST", {0, false, 0, false}},
      {"TEXT", {0, false, 0, false}},          {"NAME", {0, false, 0, false}},
      {"PUSH", {0, false, 1, false}},          {"PUSH2", {0, false, 2, false}},
      {"PUSH_NAME", {0, false, 1, false}},     {"PUSH_TEXT", {0, false, 1, false}},
      {"DESCRIPTION", {0, false, 1, true}},    {"POP", {1, false, 0, false}},
      {"POP_TOP", {1, true, 0, false}},        {"TOP", {0, true, 0, false}},
      {"TOP_NAME", {0, true, 0, false}},       {"MARK_NAME", {0, true, 0, false}},
      {"TOP_NAME_PUSH", {0, true, 1, false}},  {"TOP_MEMORY", {0, true, 0, false}},
      {"ATTACH", {1, true, 0, false}},         {"ATTACH_PUSH", {1, true, 1, false}},
      {"POP_PUSH", {1, false, 1, false}},      {"POP2", {2, false, 0, false}},
      {"POP2_PUSH", {2, false, 1, false}},     {"POP3_PUSH", {3, false, 1, false}},
      {"TOP_POP2", {2, true, 0, false}},       {"DECL_ASSIGN", {1, true, 0, false}},
      {"NAMED_CONNECTION", {1, true, 0, false}}, {"NULL_NAMED_CONNECTION", {0, true, 0, false}},
      {"WIDTHED_NUMBER", {0, false, 1, false}}, {"BASED_NUMBER", {0, false, 1, false}},
  };
  std::map<std::string, Effect> out;
// Each LB_ACTION entry becomes one assignment, with both arguments turned into strings. An entry
// with the shape POP_PUSH looks up {1, false, 1, false}. at() throws for a shape without a row, so
// an unknown shape stops the test instead of counting as no effect.
#define LB_ACTION(name, shape) out[#name] = shapes.at(#shape);
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION
  return out;
}

// Splits on white space; repeated words collapse into one, and an empty text gives an empty set.
std::set<std::string> words(const char* text) {
  std::istringstream in(text);
  std::set<std::string> out;
  std::string w;
  while (in >> w) out.insert(w);
  return out;
}

// The actions whose objects belong to each family of operands.
const char* const kExpressions =
    "namedreference select decimalnumber floatingnumber string widthedbasednumber nonwidthedbasednumber "
    "beginconcatenation beginportconcatenation functioncallname systemfunctioncallname startdelayexpressions "
    "unarysub unaryadd logicalnot bitnot unarybitand unarybitnand unarybitor unarybitnor unarybitxor "
    "unarybitxnor sub divide modulus logicalequal logicalnotequal identical notidentical greater greaterequal "
    "less lessequal leftshift rightshift add multiply logicaland logicalor bitand bitor bitxor bitxnor "
    "conditionalexpression eventor mintypmax posedge negedge";
// The literals in these lists are joined by the compiler, so each piece that is followed by
// another must end in a blank. Without it the last name of one line and the first of the next
// would fuse into a word that matches no action.
const char* const kStatements =
    "assignment assignstmt deassignstmt forcestmt releasestmt if case casex casez for forever repeat while wait "
    "delaycontrol eventcontrol trigger disablestmt nullstmt taskenablename systemtaskenablename seqblockbegin "
    "parblockbegin namedseqblockbegin namedparblockbegin";
// Objects that stay at the bottom of the stack while the body of a description is read.
const char* const kDescriptions = "nameofmodule nameofudpdefn";
// The description names plus tasks, functions and named blocks, for declarations that may stand in
// any of these.
const char* const kScopes = "nameofmodule nameofudpdefn nameoftask nameoffunction namedseqblockbegin namedparblockbegin";
// A setup-hold check pushes two objects, and the later one is labelled ".hold". Only that label is
// listed, so an action that meets the ".setup" half where a check is expected is reported.
const char* const kChecks =
    "setuptimingcheck holdtimingcheck periodtimingcheck widthtimingcheck skewtimingcheck recoverytimingcheck "
    "nochangetimingcheck setupholdtimingcheck.hold";

// For an action: the families of what it pops, in pop order, and of the
// top it reads afterwards ("" where any object will do).
struct Expectation {
  // Entry 0 is the object on top, entry 1 the one below it. Pops beyond the end of this list are
  // checked for an empty stack but not for kind.
  std::vector<std::string> pops;
  // A family of names separated by blanks, matched against the slot left on top after the pops.
  std::string top;
};

// Builds the operand rules by action name. An action without an entry still has its stack depth
// checked, but not the kinds of its operands. An entry takes effect only as far as the action's
// Effect pops or reads the top, so a rule here must agree with the shape in the .def.
std::map<std::string, Expectation> expectations() {
  const std::string E = kExpressions, S = kStatements, D = kDescriptions, SC = kScopes, C = kChecks;
  // Each row reads: what is popped, then what is on top afterwards. For example,
  // "repeateventcontrol" pops an eventcontrol, then the repeatcontrolexpression pushed before it,
  // and must then find the assignment on top.
  std::map<std::string, Expectation> x = {
      {"module", {{"nameofmodule"}, ""}},
      {"udpdefn", {{"nameofudpdefn"}, ""}},
      {"port", {{E}, D}},
      {"nullport", {{}, D}},
      {"paramassignmentexpression", {{E}, "paramassignmentname defparamlhs"}},
      {"specparamassignmentexpression", {{E}, "specparamassignmentname"}},
      {"paramassignment", {{"paramassignmentname"}, SC}},
      {"specparamassignment", {{"specparamassignmentname"}, D}},
      {"defparamlhs", {{E}, ""}},
      {"defparamassignment", {{"defparamlhs"}, D}},
      {"rangelhs", {{E}, ""}},
      {"rangerhs", {{E}, ""}},
      {"memoryrangelhs", {{E}, ""}},
      {"memoryrangerhs", {{E}, ""}},
      {"netdelay", {{E}, ""}},
      {"parameters", {{E}, ""}},
      {"continuousassigndelay", {{E}, ""}},
      {"implicitassignmentexpression", {{E}, D}},
      {"inputdecl", {{}, SC}},
      {"outputdecl", {{}, SC}},
      {"inoutdecl", {{}, SC}},
      {"net", {{}, D}},
      {"reg", {{}, SC}},
      {"integer", {{}, SC}},
      {"time", {{}, SC}},
      {"real", {{}, SC}},
      {"namedevent", {{}, SC}},
      {"regmemory", {{}, SC}},
      {"integermemory", {{}, SC}},
      {"timememory", {{}, SC}},
      {"paramassignmentname", {{}, SC}},
      {"specparamassignmentname", {{}, D}},
      {"nameoftask", {{}, D}},
      {"nameoffunction", {{}, D}},
      {"endtask", {{"nameoftask"}, D}},
      {"endfunction", {{"nameoffunction"}, D}},
      {"scalarfunction", {{}, "nameoffunction"}},
      {"rangefunction", {{}, "nameoffunction"}},
      {"integerfunction", {{}, "nameoffunction"}},
      {"realfunction", {{}, "nameoffunction"}},
      {"realtimefunction", {{}, "nameoffunction"}},
      {"combinationalentry", {{}, "nameofudpdefn"}},
      {"sequentialentry", {{}, "nameofudpdefn"}},
      {"gateconnection", {{E}, "gateconnectionsbegin"}},
      {"gate", {{"gateconnectionsbegin"}, D}},
      {"expressionmoduleconnection", {{E}, "moduleconnectionsbegin"}},
      {"nullmoduleconnection", {{}, "moduleconnectionsbegin"}},
      {"namedmoduleconnection", {{E}, "moduleconnectionsbegin"}},
      {"nullnamedmoduleconnection", {{}, "moduleconnectionsbegin"}},
      {"moduleinstance", {{"moduleconnectionsbegin"}, D}},
      {"contassignmentlhs", {{E}, ""}},
      {"contassignmentrhs", {{E}, "contassignmentlhs"}},
      {"contassignment", {{"contassignmentlhs"}, D}},
      {"delayexpression", {{E}, "startdelayexpressions"}},
      {"process", {{"always initial"}, D}},
      {"stmt", {{S}, "always initial if for forever repeat while wait delaycontrol eventcontrol caseitembegin "
                     "defaultcaseitembegin nameoftask nameoffunction"}},
      {"seqblockstmt", {{S}, "seqblockbegin"}},
      {"parblockstmt", {{S}, "parblockbegin"}},
      {"namedseqblockstmt", {{S}, "namedseqblockbegin"}},
      {"namedparblockstmt", {{S}, "namedparblockbegin"}},
      {"namedseqblockend", {{}, "namedseqblockbegin"}},
      {"namedparblockend", {{}, "namedparblockbegin"}},
      {"assignment", {{E}, ""}},
      {"forinitstmtlhs", {{E}, ""}},
      {"forincstmtlhs", {{E}, ""}},
      {"rhs", {{E}, "assignment assignstmt forcestmt"}},
      {"forinitstmtrhs", {{E}, "forinitstmtlhs"}},
      {"forincstmtrhs", {{E}, "forincstmtlhs"}},
      {"blocking", {{}, "assignment"}},
      {"nonblocking", {{}, "assignment"}},
      {"assignmentdelaycontrol", {{"delaycontrol"}, "assignment"}},
      {"assignmenteventcontrol", {{"eventcontrol"}, "assignment"}},
      {"repeatcontrolexpression", {{E}, "assignment"}},
      {"repeateventcontrol", {{"eventcontrol", "repeatcontrolexpression"}, "assignment"}},
      {"lhs", {{E}, "assignstmt deassignstmt forcestmt releasestmt"}},
      {"condition", {{E}, "if case casex casez repeat while wait for"}},
      {"else", {{}, "if"}},
      {"elsestmt", {{S}, "if"}},
      {"caseitemexpression", {{E}, "caseitembegin"}},
      {"caseitem", {{"caseitembegin"}, "case casex casez"}},
      {"defaultcaseitem", {{"defaultcaseitembegin"}, "case casex casez"}},
      {"forinitstmt", {{"forinitstmtlhs"}, "for"}},
      {"forincstmt", {{"forincstmtlhs"}, "for"}},
      {"delaycontrol", {{E}, ""}},
      {"eventcontrol", {{E}, ""}},
      {"triggernamedevent", {{"namedreference"}, "trigger"}},
      {"disablereference", {{}, "disablestmt"}},
      {"taskargument", {{E}, "taskenablename"}},
      {"systemtaskargument", {{E}, "systemtaskenablename"}},
      {"nullsystemtaskargument", {{}, "systemtaskenablename systemfunctioncallname"}},
      {"bitselectexpression", {{E}, "select"}},
      {"partselectlhs", {{E}, "select"}},
      {"partselectrhs", {{E}, "select"}},
      {"parenthesize", {{}, E}},
      {"concatenationexpression", {{E}, "beginconcatenation"}},
      {"portconcatenationexpression", {{E}, "beginportconcatenation"}},
      {"multipleconcatenation", {{"beginconcatenation", E}, "beginconcatenation"}},
      {"functioncallargument", {{E}, "functioncallname"}},
      {"systemfunctioncallargument", {{E}, "systemfunctioncallname"}},
      {"pathcondition", {{E}, ""}},
      {"inputspecterminaldesc", {{E}, "beginpathdescription"}},
      {"outputspecterminaldesc", {{E}, "beginpathdescription"}},
      {"datainputspecterminaldesc", {{E}, "beginpathdescription"}},
      {"pathdelay", {{E}, "beginpathdescription"}},
      {"modpath", {{"beginpathdescription"}, D}},
      {"tchkterminal", {{E}, ""}},
      {"timingcheckcondition", {{E}, "tchkterminal"}},
      {"referenceevent", {{"tchkterminal"}, C}},
      {"dataevent", {{"tchkterminal"}, C}},
      {"tchklimit", {{E}, C}},
      {"tchkthreshold", {{E}, C}},
      {"tchknotifier", {{E}, C}},
      {"tchkstartedgeoffset", {{E}, C}},
      {"tchkendedgeoffset", {{E}, C}},
      {"tchksetuplimit", {{E}, ""}},
      {"tchkholdlimit", {{E}, ""}},
      {"tchk", {{C}, D}},
      {"tchksetuphold", {{"setupholdtimingcheck.hold", "setupholdtimingcheck.setup"}, D}},
      {"specparamexpression", {{E}, ""}},
  };
  // One operand each. These names are in kExpressions too, so the result of one operator is
  // accepted as the operand of another.
  for (const char* op : {"unarysub", "unaryadd", "logicalnot", "bitnot", "unarybitand", "unarybitnand", "unarybitor",
                         "unarybitnor", "unarybitxor", "unarybitxnor", "posedge", "negedge"})
    x[op] = {{E}, ""};
  // Two operands, both of which may be any expression; the right one is popped first because it
  // was pushed last.
  for (const char* op : {"sub", "divide", "modulus", "logicalequal", "logicalnotequal", "identical", "notidentical",
                         "greater", "greaterequal", "less", "lessequal", "leftshift", "rightshift", "add",
                         "multiply", "logicaland", "logicalor", "bitand", "bitor", "bitxor", "bitxnor", "eventor"})
    x[op] = {{E, E}, ""};
  // Three operands, popped last to first: for a ? b : c that is c, b, a.
  x["conditionalexpression"] = {{E, E, E}, ""};
  x["mintypmax"] = {{E, E, E}, ""};
  return x;
}

// Follows the operand stack beside the table binding: each slot holds the
// name of the action that pushed it, and each action's operands are checked
// against its expectation.
struct ShadowStack {
  // Built once per ShadowStack, since reading the tables again for each action would be wasteful.
  std::map<std::string, Effect> effect = effects();
  std::map<std::string, Expectation> expected = expectations();
  // The back of the vector is the top of the stack.
  std::vector<std::string> slots;
  std::vector<std::string> problems;
  // Indices of the actions that ran, kept across files so that the test can list the ones never
  // reached.
  std::set<int> seen;
  // Set by the test before each file; it only labels the problems.
  std::string file;

  // Compares whole words. A substring search would be wrong, as "bitand" also occurs inside
  // "unarybitand". The empty family has to be handled first, because as a word set it would match
  // nothing instead of anything.
  static bool member(const std::string& kind, const std::string& family) {
    if (family.empty()) return true;
    return words(family.c_str()).count(kind) != 0;
  }
  // Keeps the first twenty. Once the stack is out of step, nearly every later action may complain,
  // and the first reports are the useful ones.
  void problem(const std::string& action, const std::string& what) {
    if (problems.size() < 20) problems.push_back(file + ": " + action + ": " + what);
  }
  // Replays one action in a fixed order: clear, pop, read the top, push. Take "rhs" on slots
  // assignment, decimalnumber, with a shape that pops one and reads the top: decimalnumber is
  // popped and found in kExpressions, then assignment is on top and found in the list for "rhs".
  // Changing the order would compare the wrong slots.
  void run(int index) {
    seen.insert(index);
    std::string name = lumbra::theTableParserTables.actionNames[index];
    // Throws if the parser's table names an action that the .def did not supply, so the two can't
    // drift apart unnoticed.
    const Effect& e = effect.at(name);
    // May be end(), which is why the kind checks below test for it first.
    auto want = expected.find(name);
    if (e.clears) {
      if (!slots.empty()) problem(name, "a description begins on a stack of " + std::to_string(slots.size()));
      // Dropping the leftovers after reporting them keeps one description's fault from showing up
      // again in the next.
      slots.clear();
    }
    for (int i = 0; i < e.pops; ++i) {
      // Leaves the loop after one report; calling back() or pop_back() on an empty vector would be
      // undefined.
      if (slots.empty()) {
        problem(name, "pops an empty stack");
        break;
      }
      if (want != expected.end() && i < static_cast<int>(want->second.pops.size()) &&
          !member(slots.back(), want->second.pops[static_cast<std::size_t>(i)]))
        problem(name, "pops the object of " + slots.back());
      // The slot goes even if it was of the wrong kind, so that the depth stays in step with the
      // real stack.
      slots.pop_back();
    }
    if (e.readsTop) {
      if (slots.empty())
        problem(name, "reads the top of an empty stack");
      else if (want != expected.end() && !member(slots.back(), want->second.top))
        problem(name, "reads the object of " + slots.back());
    }
    // The ".hold" half is pushed last and therefore popped first, which is the order
    // "tchksetuphold" expects.
    if (e.pushes == 2) {
      slots.push_back(name + ".setup");
      slots.push_back(name + ".hold");
    } else if (e.pushes == 1) {
      slots.push_back(name);
    }
    // These two actions end a description. After their own pop nothing may be left, or an earlier
    // action pushed an object that no one took.
    if ((name == "module" || name == "udpdefn") && !slots.empty())
      problem(name, "leaves " + std::to_string(slots.size()) + " objects");
  }
};

// observe is a plain function without state of its own, so it reaches the test's stack through
// this pointer. The pointer must be set before observe is installed, and observe must be removed
// before the stack it points to is used up by a later test.
ShadowStack* shadow = nullptr;
void observe(int action) { shadow->run(action); }

// Grows across parses until a test clears it, so each use starts with observed.clear().
std::vector<int> observed;
void record(int action) { observed.push_back(action); }

class TableGrammarTest : public ReaderTest {
protected:
  // An observer stays installed until it is replaced. Removing it here covers a test that returns
  // early on a failed ASSERT, and the first test below, which doesn't remove its own.
  void TearDown() override {
    lumbra::setActionObserver(nullptr);
    ReaderTest::TearDown();
  }
};

}  // namespace

// Parses each fixture twice, without and with +parseall, while one ShadowStack watches both runs.
// The stack is shared by all files because an action counts as reached if any fixture runs it.
TEST_F(TableGrammarTest, ValidFixturesParseWithoutAMessageAndReachEveryAction) {
  std::vector<std::string> files = validFixtures();
  // Stops at once when the directory is missing or too small, as the later checks would then say
  // little.
  ASSERT_GE(files.size(), 9u);
  ShadowStack stack;
  shadow = &stack;
  lumbra::setActionObserver(&observe);
  std::string unexpected;
  for (const std::string& file : files) {
    stack.file = file.substr(kValid.size());
    // Without +parseall the specify blocks are blanks: the file still parses.
    std::string plain = messages(parse({file}));
    EXPECT_EQ(frontEnd_->errorCount(), 0) << file << "\n" << plain;
    std::string out = messages(parse({file}, {"+parseall"}));
    // Only the actions this version does not build speak.
    std::istringstream lines(out);
    std::string line;
    // Collects the other lines over all files and compares them once after the loop, so one
    // failure shows them all.
    while (std::getline(lines, line))
      if (line.find("is not implemented in this version") == std::string::npos) unexpected += line + "\n";
    EXPECT_EQ(frontEnd_->errorCount(), 0) << file;
    // Checks the shadow copy, while the next check looks at the reader's real stack. Both must be
    // empty for the depths to agree at the end of a file.
    EXPECT_TRUE(stack.slots.empty()) << file << " leaves " << stack.slots.size();
    EXPECT_EQ(lumbra::tableOperandStack().size(), 0u) << file;
  }
  EXPECT_EQ(unexpected, "");
  for (const std::string& p : stack.problems) ADD_FAILURE() << p;
  std::string missing;
  // Walks the action table itself, so an action added to the grammar fails here until some fixture
  // reaches it.
  for (int a = 0; a < lumbra::theTableParserTables.actionCount; ++a)
    if (!stack.seen.count(a)) missing += std::string(" ") + lumbra::theTableParserTables.actionNames[a];
  EXPECT_EQ(missing, "") << "actions no fixture reaches";
}

// Operands come before the action that uses them. In the always case the stack holds nameofmodule,
// always, eventcontrol, assignment when the first "stmt" runs: it pops the assignment and attaches
// it to the eventcontrol. The second "stmt" pops the eventcontrol for the always, "process" pops
// the always for the module, and "module" pops the last object.
TEST_F(TableGrammarTest, ActionsRunInTheOrderOfTheConstructs) {
  struct Case {
    const char* text;
    // Names in the order they run, with one blank between them, exactly as the loop below joins
    // them.
    const char* actions;
  } cases[] = {
      {"module m(a); input a; endmodule",
       "identifier nameofmodule implicitporton identifier namedreference expressionport port implicitportoff "
       "identifier inputdecl vardeclaration module"},
      {"module m; wire [3:0] w = x; endmodule",
       "identifier nameofmodule implicitporton implicitportoff wirekeyword decimalnumber rangelhs decimalnumber "
       "rangerhs globalrange identifier net identifier namedreference implicitassignmentexpression vardeclaration "
       "module"},
      {"module m; always @(posedge c) q <= #1 8'hFF; endmodule",
       "identifier nameofmodule implicitporton implicitportoff always identifier namedreference posedge "
       "eventcontrol identifier namedreference assignment nonblocking decimalnumber delaycontrol "
       "assignmentdelaycontrol widthedbasednumberwidth basednumber widthedbasednumber rhs stmt stmt process module"},
      {"module m; m2 #(4) u (.a(x), .b()); endmodule",
       "identifier nameofmodule implicitporton implicitportoff identifier setmoduleorudpname startdelayexpressions "
       "decimalnumber delayexpression parameters identifier moduleinstancename moduleconnectionsbegin identifier "
       "namedmoduleconnectionname identifier namedreference namedmoduleconnectionexpression namedmoduleconnection "
       "identifier namedmoduleconnectionname nullnamedmoduleconnection moduleconnectionsend moduleinstance "
       "moduleorudpinstantiation module"},
      {"module m; initial r = {2{a, b}}; endmodule",
       "identifier nameofmodule implicitporton implicitportoff initial identifier namedreference assignment blocking "
       "beginconcatenation decimalnumber beginconcatenation identifier namedreference concatenationexpression "
       "identifier namedreference concatenationexpression concatenation multipleconcatenation rhs stmt process "
       "module"},
      {"primitive p(q, a); output q; input a; table 0 : 1 ; (01) : ? : - ; endtable endprimitive",
       "identifier nameofudpdefn implicitporton identifier namedreference port identifier namedreference port "
       "implicitportoff identifier outputdecl vardeclaration identifier inputdecl vardeclaration edgeprocessingon "
       "udpsymbol0 nonedge udpsymbol1 outputsymbol combinationalentry udpsymbol0 firstlevelsymbol udpsymbol1 "
       "secondlevelsymbol edge udpsymbolquestion state udpsymboldash outputsymbol sequentialentry "
       "edgeprocessingoff udpdefn"},
  };
  // In the case with {2{a, b}}, the first beginconcatenation runs before the 2 and the second
  // after it. When "multipleconcatenation" runs, the inner one is on top, the 2 lies below it and
  // the outer one is left to receive both.
  for (const Case& c : cases) {
    write("a.v", c.text);
    // Without this the actions of the previous case would stand in front of this one's.
    observed.clear();
    lumbra::setActionObserver(&record);
    std::string out = messages(parse({"a.v"}));
    lumbra::setActionObserver(nullptr);
    std::string names;
    for (int a : observed) names += std::string(names.empty() ? "" : " ") + lumbra::theTableParserTables.actionNames[a];
    EXPECT_EQ(names, c.actions) << c.text;
    EXPECT_EQ(out, "") << c.text;
  }
}

TEST_F(TableGrammarTest, ABrokenFileGivesOneMessageAtTheFaultyToken) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"module m;\n  wire a\nendmodule\n", "error: \"a.v\", line 3: Syntax error at \"endmodule\"\n"},
      {"module m;\n  reg r;\n  initial r = ;\nendmodule\n", "error: \"a.v\", line 3: Syntax error at \";\"\n"},
      {"module m;\n  assign a = b +\n  ;\n  assign c = ;\nendmodule\n", "error: \"a.v\", line 3: Syntax error at \";\"\n"},
      {"module m(a, b;\nendmodule\n", "error: \"a.v\", line 1: Syntax error at \";\"\n"},
      {"module m;\n  always begin\n    x = 1;\n  endmodule\n", "error: \"a.v\", line 4: Syntax error at \"endmodule\"\n"},
      {"module m;\n  and g1 (a, b\nendmodule\n", "error: \"a.v\", line 3: Syntax error at \"endmodule\"\n"},
      {"module m;\nendmodule\nendmodule\n", "error: \"a.v\", line 3: Syntax error at \"endmodule\"\n"},
      {"module m;\n  wire x = 3'b1 $ 2;\nendmodule\n", "error: \"a.v\", line 2: Syntax error at \"$\"\n"},
      {"module m;\n  initial x = \"abc\n;\nendmodule\n", "error: \"a.v\", line 2: Syntax error at \"\"abc\"\n"},
      {"module m;\n  wire \x7f y;\nendmodule\n", "error: \"a.v\", line 2: Syntax error at \"[127]\"\n"},
      {"module m;\n  wire y;\n", "error: \"a.v\", line 3: Syntax error at \"<eof>\"\n"},
      {"module m;\n  case (x) endcase\nendmodule\n", "error: \"a.v\", line 2: Syntax error at \"case\"\n"},
      {"primitive p(q, a);\n  output q; input a;\n  table\n    0 : 1\n  endtable\nendprimitive\n",
       "error: \"a.v\", line 5: Syntax error at \"endtable\"\n"},
      {"module m;\n  specify\n    (a => b) = ;\n  endspecify\nendmodule\n", ""},
  };
  for (const Case& c : cases) {
    write("a.v", c.text);
    EXPECT_EQ(messages(parse({"a.v"})), c.message) << c.text;
  }
}

TEST_F(TableGrammarTest, OnlyTheFirstSyntaxErrorOfEachFileIsReported) {
  write("a.v", "module a;\n  wire x\n  wire y\nendmodule\nmodule b;\n  reg ;\nendmodule\n");
  write("b.v", "module c;\n  initial ;\nendmodule\nmodule d\n  ;\n  input ;\nendmodule\n");
  write("c.v", "module e; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v", "b.v", "c.v"})),
            "error: \"a.v\", line 3: Syntax error at \"wire\"\n"
            "error: \"b.v\", line 6: Syntax error at \";\"\n");
  EXPECT_EQ(frontEnd_->errorCount(), 2);
}

// The stop holds for the whole request and not just the broken file: b.v is valid, yet none of its
// actions may appear in the list.
TEST_F(TableGrammarTest, NoActionRunsAfterTheFirstSyntaxErrorOfTheText) {
  write("a.v", "module a; wire x; endmodule\nmodule b; wire ; endmodule\n");
  write("b.v", "module c; reg r; endmodule\n");
  observed.clear();
  lumbra::setActionObserver(&record);
  std::string out = messages(parse({"a.v", "b.v"}));
  lumbra::setActionObserver(nullptr);
  EXPECT_EQ(out, "error: \"a.v\", line 2: Syntax error at \";\"\n");
  std::string names;
  for (int a : observed) names += std::string(names.empty() ? "" : " ") + lumbra::theTableParserTables.actionNames[a];
  // The second module's header ran before its fault; nothing after it did,
  // not even the net keyword reduced before the faulty token came.
  EXPECT_EQ(names,
            "identifier nameofmodule implicitporton implicitportoff wirekeyword identifier net vardeclaration module "
            "identifier nameofmodule implicitporton implicitportoff");
  // The next request starts afresh.
  write("c.v", "module f; endmodule\n");
  observed.clear();
  lumbra::setActionObserver(&record);
  EXPECT_EQ(messages(parse({"c.v"})), "");
  lumbra::setActionObserver(nullptr);
  // The five are identifier, nameofmodule, implicitporton, implicitportoff and module.
  EXPECT_EQ(observed.size(), 5u);
}

// A file reports at most one syntax error, so reaching the limit takes more than a hundred broken
// files; here 120 files with one fault each must give 100 messages.
TEST_F(TableGrammarTest, TheParseGivesUpAfterAHundredErrors) {
  std::string files;
  Lines names;
  for (int i = 0; i < 120; ++i) {
    names.push_back("f" + std::to_string(i) + ".v");
    write(names.back(), "module m;\n  wire ;\nendmodule\n");
  }
  std::string out = messages(parse(names));
  EXPECT_EQ(frontEnd_->errorCount(), 100);
  // Each message ends in one newline, so this also shows that no closing line is added when the
  // parse gives up.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 100);
}

// A text without tokens is valid, unlike one that ends inside a module, which is reported at
// "<eof>".
TEST_F(TableGrammarTest, AnEmptyRequestAndEmptyFilesParseNothing) {
  write("empty.v", "");
  observed.clear();
  lumbra::setActionObserver(&record);
  EXPECT_EQ(messages(parse({})), "");
  EXPECT_EQ(messages(parse({"empty.v"})), "");
  lumbra::setActionObserver(nullptr);
  EXPECT_TRUE(observed.empty());
}

TEST_F(TableGrammarTest, TheItemsOfADescriptionAreGivenBackAtItsEnd) {
  // Identifiers make leaves and descriptions nodes over them; the node is
  // dropped with its subtree, so every description starts on item 1.
  std::vector<int> roots;
  // A lambda without captures can still name a static local, which it couldn't do with roots
  // itself. The pointer is set anew on each run of the test.
  static std::vector<int>* seenRoots;
  seenRoots = &roots;
  lumbra::setActionObserver([](int action) {
    if (std::string(lumbra::theTableParserTables.actionNames[action]) == "module")
      seenRoots->push_back(lumbra::reductionRoot());
  });
  write("a.v", "module a; wire x, y, z; endmodule\nmodule b; wire x, y, z; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  lumbra::setActionObserver(nullptr);
  // Must be fatal, because the next line indexes both elements.
  ASSERT_EQ(roots.size(), 2u);
  // Both modules declare the same things, so their roots get the same number only if the items of
  // the first were given back before the second began.
  EXPECT_EQ(roots[0], roots[1]);
}

TEST_F(TableGrammarTest, AFileAfterABrokenOneStartsAfresh) {
  // The broken file leaves a block open; the next file is read from the
  // start of a description, so only its own faults are reported.
  write("a.v", "module a;\n  wire ;\n  always begin\n    x = 1;\n");
  write("b.v", "module b;\n  wire w;\nendmodule\n");
  write("c.v", "module c;\n  wire w\nendmodule\n");
  EXPECT_EQ(messages(parse({"a.v", "b.v", "c.v"})),
            "error: \"a.v\", line 2: Syntax error at \";\"\n"
            "error: \"c.v\", line 3: Syntax error at \"endmodule\"\n");
  // Without an earlier fault a file does not start afresh: a description
  // left open runs on into the next file.
  write("d.v", "module d;\n");
  write("e.v", "endmodule\n");
  EXPECT_EQ(messages(parse({"d.v", "e.v"})), "");
}

TEST_F(TableGrammarTest, ARandomTokenStreamIsPassedOverQuickly) {
  // Inside this test the array hides the function words(). It must stay an array, as its length is
  // taken with sizeof below.
  const char* words[] = {"module", "wire", "(", ")", ";", "begin", "end", "=", "a", "1", "+", "endmodule",
                         "assign", "always", "@", "#", "if", "else", "[", "]", ":", ",", "{", "}"};
  std::string text;
  unsigned seed = 7;
  for (int i = 0; i < 200000; ++i) {
    // A linear congruential generator with a fixed seed, so the text is the same on each run.
    // Unsigned overflow wraps by definition.
    seed = seed * 1103515245u + 12345u;
    // Uses the upper bits, since the low bits of such a generator repeat after short periods. With
    // a 32-bit unsigned the first seed is 3429651764; shifted by 16 that is 52332, and modulo the
    // 24 words it is 12, which picks "assign".
    text += words[(seed >> 16) % (sizeof(words) / sizeof(words[0]))];
    // Sixteen words to a line, which makes 12500 lines.
    text += i % 16 == 15 ? '\n' : ' ';
  }
  write("a.v", text);
  write("b.v", "module b;\n  wire ;\nendmodule\n");
  std::string out = messages(parse({"a.v", "b.v"}));
  // Searches instead of comparing the whole output, because the message for the random file isn't
  // spelled out here. The b.v message shows that the parser recovered at the file boundary.
  EXPECT_NE(out.find("error: \"b.v\", line 2: Syntax error at \";\"\n"), std::string::npos) << out;
  // One error for each file: however many faults the random text holds, it counts once.
  EXPECT_EQ(frontEnd_->errorCount(), 2);
}
