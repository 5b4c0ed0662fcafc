// The root of the design tree: node information, the report family and its
// error mark, the internal-error report, object lists and copy helpers, and
// the kind and operator tables.

#include <unistd.h>

#include <cstring>
#include <iomanip>
#include <set>

#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"
#include "tree/object_kind.h"
#include "tree/report_text.h"

using TreeRootTest = TreeTest;

namespace {

// Counts newline characters, so text after the last newline does not count: "a\nb" gives 1 and an
// empty capture gives 0. Comparing with it shows how many complete report lines were printed.
int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST_F(TreeRootTest, NewObjectHasNoPositionAndTakesCurrentModule) {
  TestItem module(KIND_MODULE, "m");
  currentModule = &module;
  // The constructor reads currentModule, so the global has to be set before this line; setting it
  // afterwards would leave buildScope() without the module.
  VIdentifier* id = new VIdentifier("a");
  EXPECT_EQ(id->kind(), KIND_IDENTIFIER);
  EXPECT_EQ(id->line(), 0);
  // fileName() puts this text in place of a null file. To see whether a position was ever set, the
  // tests read nodeInfo->file itself.
  EXPECT_STREQ(id->fileName(), "UNKNOWN_FILE");
  EXPECT_EQ(id->buildScope(), &module);
  // A node takes the synthesis warning switch as it stands when the node is made: 1 here, and 0
  // for "b", made after the switch is cleared.
  EXPECT_EQ(id->nodeInfo->synthesisWarnings, 1);
  theMessageManager->clearSynthesisWarnings();
  EXPECT_EQ((new VIdentifier("b"))->nodeInfo->synthesisWarnings, 0);
}

TEST_F(TreeRootTest, SetLocation) {
  VIdentifier* a = new VIdentifier("a");
  VIdentifier* b = new VIdentifier("b");
  b->nodeInfo->file = "top.v";
  b->nodeInfo->line = 12;
  a->setLocation(nullptr);  // no parser position: unchanged
  EXPECT_EQ(a->line(), 0);
  EXPECT_EQ(a->nodeInfo->file, nullptr);
  a->setLocation(b);
  EXPECT_STREQ(a->fileName(), "top.v");
  EXPECT_EQ(a->line(), 12);
  VIdentifier* c = new VIdentifier("c");
  // "d" has a null file, but what arrives in "c" is the substitute text. After such a copy a null
  // test on nodeInfo->file no longer tells that the position is unknown.
  c->setLocation(new VIdentifier("d"));  // an unknown file is copied as its text
  EXPECT_STREQ(c->nodeInfo->file, "UNKNOWN_FILE");
}

// The rows run in order on one object and share its error mark, so they cannot be reordered. The
// first warning leaves the mark at 0, the first error sets it to 1, and from then on both an error
// and a warning return 0 and print nothing.
TEST_F(TreeRootTest, ErrorMarksObjectAndSilencesLaterReports) {
  TestExpr* e = new TestExpr("a + b");
  e->nodeInfo->file = "t.v";
  e->nodeInfo->line = 3;
  struct {
    int number;
    int expectedResult;
    bool printed;
    int reportedAfter;
  } cases[] = {
      {WARN_TOO_FEW_MODULE_PORTS, 1, true, 0},  // a warning never marks
      {ERR_UNDEF_INST, 1, true, 1},
      {ERR_UNDEF_INST, 0, false, 1},  // second error: nothing
      {WARN_TOO_FEW_MODULE_PORTS, 0, false, 1},
  };
  for (const auto& c : cases) {
    // Neither 0 nor 1, the two results the rows expect, so a lambda that did not run would fail
    // the comparison.
    int result = -1;
    std::string out = captureStdout([&] { result = e->report(c.number, ": detail"); });
    EXPECT_EQ(result, c.expectedResult) << c.number;
    EXPECT_EQ(!out.empty(), c.printed) << out;
    EXPECT_EQ(e->isReported(), c.reportedAfter);
  }
}

TEST_F(TreeRootTest, ExpressionDetailIsTextThenDetail) {
  TestExpr* e = new TestExpr("a + b");
  e->nodeInfo->file = "t.v";
  e->nodeInfo->line = 3;
  // A warning is used because it does not mark the object; after an error the second report below
  // would print nothing.
  std::string out = captureStdout([&] { e->report(WARN_TOO_FEW_MODULE_PORTS, "-tail"); });
  EXPECT_NE(out.find("Too few module ports: a + b-tail"), std::string::npos) << out;
  // A null detail adds nothing. The newline in the expected text proves that the line ends right
  // after the expression.
  out = captureStdout([&] { e->report(WARN_TOO_FEW_MODULE_PORTS, nullptr); });
  EXPECT_NE(out.find("Too few module ports: a + b\n"), std::string::npos) << out;
}

// The error mark is shared through the declaration: an error reported at one identifier silences
// the other identifier bound to the same net, and the net itself.
TEST_F(TreeRootTest, IdentifierErrorMarksDeclaration) {
  TestItem* wire = new TestItem(KIND_NET, "w");
  VIdentifier* first = boundIdentifier("w", wire);
  VIdentifier* second = boundIdentifier("w", wire);
  first->nodeInfo->file = "t.v";
  second->nodeInfo->file = "t.v";
  // The qualified call runs the root's version of report, whatever the identifier class overrides.
  // The captured text is dropped, since only the result and the mark matter here.
  captureStdout([&] { EXPECT_EQ(first->VDesignObject::report(ERR_UNDEF_INST, "w"), 1); });
  EXPECT_TRUE(wire->isReported());
  std::string out = captureStdout([&] {
    // Nothing was reported at this identifier before. It returns 0 because its declaration carries
    // the mark.
    EXPECT_EQ(second->VDesignObject::report(WARN_TOO_FEW_MODULE_PORTS, "w"), 0);
    EXPECT_EQ(wire->report(WARN_TOO_FEW_MODULE_PORTS, "w"), 0);
  });
  EXPECT_EQ(out, "");
}

TEST_F(TreeRootTest, FilteredErrorStillMarks) {
  // With show-once set, the report on the next line uses up the single showing. That report names
  // no object, so "u" is still unmarked when its own error comes.
  theMessageManager->message(ERR_UNDEF_INST)->setShowOnce(1);
  captureStdout([] { reportMessage(ERR_UNDEF_INST, "x", "a.v", 1); });
  TestItem* id = new TestItem(KIND_NET, "u");
  // The result is 0 because no line was printed, yet the mark is set. A result of 0 therefore does
  // not mean that the object is still unmarked.
  std::string out = captureStdout([&] { EXPECT_EQ(id->report(ERR_UNDEF_INST, nullptr), 0); });
  EXPECT_EQ(out, "");
  EXPECT_TRUE(id->isReported());
}

TEST_F(TreeRootTest, SynthesisWarningDroppedWhenSwitchedOff) {
  // The switch is cleared before the object is made, because a node records the setting at its
  // creation.
  theMessageManager->clearSynthesisWarnings();
  TestItem* id = new TestItem(KIND_NET, "s");
  // Guards the premise: if 20 were not a synthesis warning, the expected 0 below would say nothing
  // about the switch.
  ASSERT_TRUE(VMessageManager::isSynthesisWarning(20));
  std::string out = captureStdout([&] {
    EXPECT_EQ(id->report(20, nullptr), 0);
    // An ordinary warning at the same object still prints, so the one line counted below is this
    // one.
    EXPECT_EQ(id->report(WARN_TOO_FEW_MODULE_PORTS, nullptr), 1);
  });
  EXPECT_EQ(lineCount(out), 1);
}

TEST_F(TreeRootTest, ReportWithObject) {
  TestItem* first = new TestItem(KIND_MODULE, "top");
  first->nodeInfo->file = "a.v";
  first->nodeInfo->line = 4;
  TestItem* second = new TestItem(KIND_MODULE, "top2");
  second->nodeInfo->file = "b.v";
  second->nodeInfo->line = 9;
  std::string out = captureStdout([&] {
    // When the object pointed to is the reporting object itself, the whole report is dropped, the
    // first line included.
    EXPECT_EQ(second->reportWithObject(WARN_TOO_FEW_MODULE_PORTS, "x", second, "Previous"), 0);
  });
  EXPECT_EQ(out, "");
  out = captureStdout([&] {
    // Two lines are printed but the result is 1: it tells whether the report was printed and is no
    // line count.
    EXPECT_EQ(second->reportWithObject(WARN_TOO_FEW_MODULE_PORTS, "x", first, "Previous top level module"), 1);
  });
  EXPECT_EQ(lineCount(out), 2) << out;
  // The pointer line is built from the caller's text, the other object's name in brackets, and
  // that object's file and line.
  EXPECT_NE(out.find("^--- Previous top level module (top) at: a.v 4"), std::string::npos) << out;
  // When the first line is not printed, neither is the pointer line.
  theMessageManager->setEnabled(WARN_TOO_FEW_MODULE_PORTS, 0);
  out = captureStdout([&] { second->reportWithObject(WARN_TOO_FEW_MODULE_PORTS, "x", first, "Previous"); });
  EXPECT_EQ(out, "");
}

TEST_F(TreeRootTest, PrintHierarchicalNameOmitsModule) {
  TestItem module(KIND_MODULE, "top");
  TestItem* block = new TestItem(KIND_NAMED_SEQ_BLOCK, "blk");
  block->parent = &module;
  // The name is in\ner+ once C++ has read the literal. A backslash and a plus cannot stand in a
  // plain Verilog identifier, so it must be printed in escaped form.
  TestItem* inner = new TestItem(KIND_NAMED_SEQ_BLOCK, "in\\ner+");
  inner->parent = block;
  TestItem* reg = new TestItem(KIND_REG_VAR, "r");
  reg->parent = inner;
  std::ostringstream os;
  reg->printHierarchicalName(os);
  // Outermost scope first, without the module: "blk", then the escaped name with its leading
  // backslash and closing space, then "r", joined by dots. The space before the last dot ends the
  // escaped name and must stay.
  EXPECT_EQ(os.str(), "blk.\\in\\ner+ .r");
  std::ostringstream direct;
  block->printHierarchicalName(direct);
  EXPECT_EQ(direct.str(), "blk");
}

TEST_F(TreeRootTest, CopySharesNodeInformation) {
  TestItem module(KIND_MODULE, "m");
  currentModule = &module;
  VArithmeticOp* sum = new VArithmeticOp(OP_ADD, listOf({new VIdentifier("a"), new VDecimalNumber(1)}));
  // Cleared before cloning, so the scope the copy reports can only come from the node information
  // it shares with the source.
  currentModule = nullptr;
  VDesignObject* copy = sum->clone(nullptr);
  EXPECT_EQ(copy->nodeInfo, sum->nodeInfo);
  EXPECT_EQ(copy->buildScope(), &module);
  // Writing through the copy changes the source too, as both point to one record. Code that marks
  // a copy as resolved marks the original with it.
  copy->nodeInfo->resolved = 1;
  EXPECT_TRUE(sum->isResolved());
}

TEST_F(TreeRootTest, ObjectListGrowth) {
  VObjectList list(0);
  EXPECT_EQ(list.capacity, 10);
  std::vector<int> capacities;
  for (int i = 0; i < 41; ++i) {
    list.append(nullptr);
    capacities.push_back(list.capacity);
  }
  // Entry i holds the capacity after i + 1 appends. Ten elements fit in 10, the 11th makes it 20,
  // the 21st 40 and the 41st 80.
  EXPECT_EQ(capacities[9], 10);
  EXPECT_EQ(capacities[10], 20);
  EXPECT_EQ(capacities[20], 40);
  EXPECT_EQ(capacities[40], 80);
  EXPECT_EQ(list.count, 41);
  // The constructor's argument is a count of null elements, not a reserve: three elements exist at
  // once, with room for ten more, so the capacity is 13.
  VObjectList three(3);
  EXPECT_EQ(three.count, 3);
  EXPECT_EQ(three.capacity, 13);
  EXPECT_EQ(three.items[2], nullptr);

  VObjectList empty(0);
  VObjectList* copy = VObjectList::copyOf(&empty);
  EXPECT_EQ(copy->count, 0);
  EXPECT_EQ(copy->items, nullptr);
  VDecimalNumber* one = new VDecimalNumber(1);
  // A list without room starts small: most such lists hold one or two.
  EXPECT_EQ(copy->append(one), 1);
  EXPECT_EQ(copy->capacity, 2);
  copy->append(one);
  copy->append(one);
  // The third append takes the capacity from 2 to 12, so a small list grows by ten, whereas the
  // steps from 10 upwards seen above double it.
  EXPECT_EQ(copy->capacity, 12);
  EXPECT_EQ(copy->items[0], one);
  delete copy;
}

// A list made for a known number of elements holds exactly that many before
// it grows; an array given back is handed out again cleared.
TEST_F(TreeRootTest, ObjectListWithRoomForAKnownCount) {
  VDecimalNumber* one = new VDecimalNumber(1);
  VObjectList* two = VObjectList::withRoomFor(2);
  // Unlike the constructor with 2, which would hold two null elements, this list starts empty and
  // only has the room.
  EXPECT_EQ(two->count, 0);
  EXPECT_EQ(two->capacity, 2);
  two->append(one);
  two->append(one);
  EXPECT_EQ(two->capacity, 2);
  two->append(one);
  EXPECT_EQ(two->capacity, 12);
  EXPECT_EQ(two->items[2], one);
  VObjectList* none = VObjectList::withRoomFor(0);
  EXPECT_EQ(none->items, nullptr);
  EXPECT_EQ(none->append(one), 1);
  delete none;
  // Each round fills an array with non-null pointers and gives it back, then takes new arrays of
  // capacity 5 and 10. Repeating it lets arrays from earlier rounds come round again.
  for (int round = 0; round < 3; ++round) {
    VObjectList* filled = VObjectList::withRoomFor(5);
    for (int i = 0; i < 5; ++i) filled->append(one);
    delete filled;
    VObjectList* fresh = new VObjectList(0);
    VObjectList* again = VObjectList::withRoomFor(5);
    // Both loops read slots beyond the count, which is 0, but within the capacity. Any pointer
    // left over from the filled list would show here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again->items[i], nullptr) << round;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fresh->items[i], nullptr) << round;
    delete again;
    delete fresh;
  }
  delete two;
}

TEST_F(TreeRootTest, ObjectListReplaceAndIteratorSeesAppends) {
  VDecimalNumber* a = new VDecimalNumber(1);
  VDecimalNumber* b = new VDecimalNumber(2);
  VObjectList list(0);
  list.append(a);
  list.append(b);
  list.append(a);
  // Replaces each occurrence, not just the first: elements 0 and 2 both become b.
  list.replace(a, b);
  EXPECT_EQ(list.items[0], b);
  EXPECT_EQ(list.items[2], b);
  int seen = 0;
  for (VObjectListIterator it(&list); it.more(); it.next()) {
    // Appending during the first step makes the list four long, and the iterator reaches the new
    // element. A loop that appended at each step would not end.
    if (++seen == 1) list.append(a);
  }
  EXPECT_EQ(seen, 4);
  // A null list iterates like an empty one, so callers need no test of their own.
  VObjectListIterator none(nullptr);
  EXPECT_FALSE(none.more());
  EXPECT_EQ(none.next(), nullptr);
}

TEST_F(TreeRootTest, DeletingListKeepsSharedChildren) {
  VDecimalNumber* shared = new VDecimalNumber(7);
  VObjectList* first = listOf({shared});
  VObjectList* second = listOf({shared});
  // Only the list goes, not its elements. If it deleted them, the second delete and the read below
  // would touch freed memory.
  delete first;
  delete second;
  EXPECT_EQ(shared->getDecimalNumber(), 7);
  VDesignObject* object = new VIdentifier("x");
  delete object;  // no-op release through the root's virtual destructor
}

TEST_F(TreeRootTest, CloneHelpers) {
  EXPECT_EQ(cloneObject(nullptr, nullptr), nullptr);
  EXPECT_EQ(cloneList(nullptr, nullptr), nullptr);
  VDecimalNumber* five = new VDecimalNumber(5);
  VIdentifier* a = new VIdentifier("a");
  // The null in the middle checks that an empty place keeps its position in the copy and is not
  // dropped.
  VObjectList* source = listOf({a, nullptr, five});
  VObjectList* copy = cloneList(source, nullptr);
  ASSERT_EQ(copy->count, 3);
  EXPECT_NE(copy->items[0], a);
  EXPECT_STREQ(copy->items[0]->getName(), "a");
  EXPECT_EQ(copy->items[1], nullptr);
  // Numbers are shared between source and copy, while the identifier at index 0 becomes a new
  // object.
  EXPECT_EQ(copy->items[2], five);
  delete copy;
  delete source;
}

TEST_F(TreeRootTest, CheckedDowncastTestsClassNotKind) {
  // Both carry KIND_RELATIONAL_OP.
  VDesignObject* spec = new VSpecAndOp(listOf({}));
  VDesignObject* rel = new VRelationalOp(OP_LESS, listOf({}));
  EXPECT_EQ(spec->kind(), rel->kind());
  EXPECT_NE(objectCast<VSpecAndOp>(spec), nullptr);
  // Equal kinds are not enough: choosing a static cast by kind() alone would treat this relational
  // operator as a VSpecAndOp.
  EXPECT_EQ(objectCast<VSpecAndOp>(rel), nullptr);
  EXPECT_NE(objectCast<VBinaryOp>(rel), nullptr);
  EXPECT_EQ(objectCast<VExpr>(nullptr), nullptr);
}

TEST_F(TreeRootTest, RootDefaults) {
  TestItem* item = new TestItem(KIND_REG_VAR, "r");
  VDesignObject* root = item;
  // The qualified calls run the root's own versions, even where TestItem overrides them.
  EXPECT_EQ(root->VDesignObject::getWidth(), 0);
  EXPECT_EQ(root->VDesignObject::getName(), nullptr);
  EXPECT_EQ(root->VDesignObject::getRange(), nullptr);
  EXPECT_EQ(root->VDesignObject::getDirection(), 0);
  EXPECT_EQ(root->VDesignObject::getValueType(), VALUE_NONE);
  EXPECT_EQ(root->VDesignObject::getCurrentAddress(), nullptr);
  EXPECT_EQ(root->VDesignObject::getPreviousAddress(), nullptr);
  EXPECT_EQ(root->VDesignObject::getNextAddress(), nullptr);
  root->VDesignObject::resolve(nullptr);
  EXPECT_TRUE(root->isResolved());
  root->VDesignObject::link(nullptr);
  root->VDesignObject::referenceChanged();
  root->VDesignObject::dataChanged();
  std::ostringstream brief;
  root->VDesignObject::printBriefOn(brief);
  EXPECT_EQ(brief.str(), "r");
  std::ostringstream nothing;
  (new VDecimalNumber(3))->VDesignObject::printBriefOn(nothing);
  EXPECT_EQ(nothing.str(), "");
}

using TreeRootDeathTest = TreeTest;

namespace {

// A class without a Verilog text of its own.
class Unprintable : public VDesignObject {
 public:
  Unprintable() : VDesignObject(KIND_UNSET) {}
  VDesignObject* clone(VDesignObject*) override { return this; }
};

}  // namespace

TEST_F(TreeRootDeathTest, PliErrorNamesKindOperationAndPosition) {
  struct {
    // The calls are stored as functions so that each one runs inside its own death test and ends
    // only that child process.
    std::function<void()> call;
    // A regular expression, not plain text, which is why the star and the full stop are escaped.
    const char* expected;
  } cases[] = {
      {[] { (new VDecimalNumber(1))->linkConnection(0, nullptr, nullptr); },
       "error: pliError!!!, ID=75 was sent linkConnection\nFile=UNKNOWN_FILE, line=0"},
      {[] { (new VRange(nullptr, nullptr))->getPortName(); }, "ID=10 was sent char \\*getPortName"},
      {[] { (new VIdentifier("a"))->getStmts(); }, "ID=58 was sent getStmts\nFile=UNKNOWN_FILE, line=0\na\nPlease send"},
      // An object that cannot print itself leaves its line empty: one header.
      {[] { (new Unprintable)->call(nullptr); }, "was sent call\nFile=UNKNOWN_FILE, line=0\n\nPlease send"},
      // The maker's name ends in its own full stop: no second one.
      {[] { (new VIdentifier("a"))->getStmts(); }, "support of Corvane inc\\.\n"},
  };
  for (const auto& c : cases) {
    // The death test matches only the standard error output, so the child first sends its standard
    // output there with dup2.
    EXPECT_DEATH(
        {
          dup2(2, 1);
          c.call();
        },
        c.expected);
  }
}

TEST_F(TreeRootDeathTest, PliErrorAfterSyntaxErrorEndsWithStatus7) {
  // Message 364 is reported inside the child, so whatever it changes ends with that process. After
  // it, the same kind of call exits with status 7.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        reportMessage(364, "x", "a.v", 1);
        (new VIdentifier("a"))->getStmts();
      },
      ::testing::ExitedWithCode(7), "End of");
}

TEST(TreeKindTable, InvariantsOfTheKindNumbers) {
  std::set<int> numbers;
  std::set<std::string> names;
  int count = 0;
// Expanded once for each row of the included table. insert().second is false for a value already
// present, so a repeated number or name fails with that row's name.
#define KIND(number, name)                          \
  ++count;                                          \
  EXPECT_TRUE(numbers.insert(number).second) << #name; \
  EXPECT_TRUE(names.insert(#name).second) << #name;    \
  EXPECT_EQ(std::strncmp(#name, "KIND_", 5), 0);
#include "tree/object_kinds.def"
#undef KIND
  // The numbers run from 0 to 100, which is 101 values, and the five unnamed ones below are left
  // out: 96 rows.
  EXPECT_EQ(count, 96);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 100);
  for (int unnamed : {2, 3, 4, 85, 93}) EXPECT_EQ(objectKindName(unnamed), nullptr) << unnamed;
  // Pins single names to their numbers, which the uniqueness checks above would not notice if two
  // rows swapped numbers.
  struct {
    int kind;
    const char* name;
  } anchors[] = {{KIND_MODULE_INSTANCE, "KIND_MODULE_INSTANCE"},
                 {58, "KIND_IDENTIFIER"},
                 {63, "KIND_MODULE"},
                 {96, "KIND_EDGE_EXPR"},
                 {99, "KIND_NET_OTHER"},
                 {100, "KIND_UNSET"}};
  for (const auto& a : anchors) EXPECT_STREQ(objectKindName(a.kind), a.name);
}

TEST(TreeKindTable, Predicates) {
  struct {
    int (*predicate)(int);
    const char* name;
    std::set<int> members;
  } cases[] = {
      {isRegKind, "isRegKind", {87, 91}},
      {isRealKind, "isRealKind", {84, 92}},
      {isIntegerKind, "isIntegerKind", {83, 89}},
      {isTimeKind, "isTimeKind", {81, 90}},
      {isVariableKind, "isVariableKind", {81, 83, 87, 89, 90, 91}},
      {isArrayKind, "isArrayKind", {89, 90, 91, 92}},
      {isNetKind, "isNetKind", {86, 99}},
      {isFunctionKind, "isFunctionKind", {67, 68, 69, 70, 71, 72}},
      {hasVectorValue, "hasVectorValue", {68, 69, 73, 79, 81, 83, 86, 87, 88}},
      {isDeclarationKind, "isDeclarationKind", {68, 69, 73, 79, 81, 83, 86, 87, 88, 89, 90, 91, 92}},
  };
  // The kinds run from -1 to 101, one past each end of the table, so numbers outside it must give
  // 0. Members must give exactly 1, not just a non-zero value.
  for (const auto& c : cases)
    for (int k = -1; k <= 101; ++k) EXPECT_EQ(c.predicate(k), c.members.count(k) ? 1 : 0) << c.name << " " << k;
}

TEST(TreeOperatorTable, CodesTextsAndPrecedences) {
  struct {
    int code;
    const char* text;
    int precedence;
  } cases[] = {
      {0, " ", 0},   {2, " ", 110},  {5, "+", 20},   {7, "*", 10},        {10, "|", 80},      {11, "&", 60},
      {13, "~^ ", 70}, {14, "||", 100}, {15, "&&", 90}, {18, "===", 50},     {20, "<", 40},      {24, "<<", 30},
      {31, "~|", 0}, {35, "~^", 0},   {36, "posedge", 0}, {38, "edge", 0}, {39, "&&&", 0},     {40, "or", 120},
      {41, "???", 200}, {-1, "???", 200},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(operatorText(c.code), c.text) << c.code;
    EXPECT_EQ(operatorPrecedence(c.code), c.precedence) << c.code;
  }
  VArithmeticOp* mul = new VArithmeticOp(OP_MULTIPLY, listOf({}));
  EXPECT_STREQ(mul->getOperatorString(), "*");
  EXPECT_EQ(mul->getPrecedence(), 10);
  VIdentifier* id = new VIdentifier("a");
  // An object that is no operator answers like a code outside the table.
  EXPECT_STREQ(id->getOperatorString(), "???");
  EXPECT_EQ(id->getPrecedence(), 200);
}

// objectCast remembers its answers per class: every answer, first time and
// later, in any order and for classes that meet in its memo, is the one
// dynamic_cast gives.
template <class T>
void expectCastsAgree(const std::vector<VDesignObject*>& objects) {
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < objects.size(); ++i) {
      // The middle round runs backwards: with 13 objects, i = 0 picks index 12. The first round
      // meets an empty memo, the later ones answers already stored.
      VDesignObject* o = objects[round == 1 ? objects.size() - 1 - i : i];
      EXPECT_EQ(objectCast<T>(o), dynamic_cast<T*>(o)) << "object " << i << " round " << round;
    }
}

TEST_F(TreeRootTest, ObjectCastAgreesWithDynamicCast) {
  // Some classes appear twice, so that a second object of a class meets the answer remembered for
  // the first. The null at the end must cast to null.
  const std::vector<VDesignObject*> objects = {
      new VIdentifier("a"), new VDecimalNumber(3),  new VRegDecl("r"), new VNetDecl("w"), new VRange(),
      new VBitSelect(),     new VBasedNumber(),     new VRegDecl("s"), new VConversion(), new VIdentifier("b"),
      new VIntegerDecl("i"), new VPortConnection(), nullptr};
  expectCastsAgree<VExpr>(objects);
  expectCastsAgree<VReference>(objects);
  expectCastsAgree<VConstExpr>(objects);
  expectCastsAgree<VIdentifier>(objects);
  expectCastsAgree<VRegDeclBase>(objects);
  expectCastsAgree<VNetDeclBase>(objects);
  expectCastsAgree<VRegDecl>(objects);
  expectCastsAgree<VRange>(objects);
}

// Report texts reuse their streams: each starts empty and in the default
// format whatever the last one left, and one made while another is open
// writes apart from it.
TEST(ReportTextTest, StartsEmptyInDefaultFormatAndNestsApart) {
  {
    VReportText first;
    // The base, the fill character and the precision stay set on a stream after this line. 255 in
    // hex is "ff", padded to six places with stars.
    first.stream() << std::hex << std::setw(6) << std::setfill('*') << std::setprecision(2) << 255;
    EXPECT_STREQ(first.c_str(), "****ff");
    // Left in a failed state on purpose: a stream reused without clearing it would drop all later
    // output.
    first.stream().setstate(std::ios_base::badbit);
  }
  VReportText outer;
  // The default format has six significant digits, so 1.234567 comes out as 1.23457 and 255 is
  // decimal again.
  outer.stream() << 255 << ' ' << 1.234567 << ' ' << 7;
  {
    VReportText inner;
    inner.stream() << "inner " << 16;
    EXPECT_STREQ(inner.c_str(), "inner 16");
  }
  outer.stream() << " after";
  EXPECT_STREQ(outer.c_str(), "255 1.23457 7 after");
  // Made while the outer text is still open, so it must be empty and must not show what the inner
  // one left behind.
  VReportText again;
  EXPECT_STREQ(again.c_str(), "");
}
