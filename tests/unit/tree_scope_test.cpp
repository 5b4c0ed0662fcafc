// Symbol tables and the scope operations: hashing, probing, growth,
// declaring, lookup through enclosing scopes and hierarchical names.

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"

TEST(TreeSymbolTable, FullHash) {
  struct {
    const char* name;
    uint32_t hash;
  } cases[] = {
      {"a", 98},
      {"ab", 1667},
      {"abcde", 436715},  // the shift cycles back to 0 at the fifth character
      {"abcdefgh", 890702},
      {"\xff", 0},  // bytes of 128 and above add a negative amount
      {"a\x80", 4294965347u},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VSymbolTable::fullHash(c.name), c.hash) << c.name;
  VSymbolTable table(10);
  EXPECT_LT(table.hash("ab"), 10u);
  EXPECT_EQ(table.lastHash, 1667u);
  EXPECT_EQ(table.hash("ab"), table.hash("ab"));
}

// Generated names (a netlist's n1 ... n90000) have full hashes in a narrow
// band; the buckets must spread them, or every insertion probes a long run.
TEST(TreeSymbolTable, GeneratedNamesSpreadOverTheBuckets) {
  constexpr int kNames = 90000;
  std::vector<std::string> names;
  for (int i = 1; i <= kNames; ++i) names.push_back("n" + std::to_string(i));
  VSymbolTable table(16);
  long long probes = 0;
  for (const std::string& n : names) {
    ASSERT_EQ(table.find(n.c_str()), nullptr);
    const int32_t home = static_cast<int32_t>(table.hash(n.c_str()));
    table.find(n.c_str());
    probes += (table.lastIndex - home + table.size) % table.size;
    table.insert(n.c_str(), nullptr);
  }
  EXPECT_EQ(table.entries, kNames);
  // Linear probing at a load of up to four fifths, with names of equal full
  // hash side by side: about 14 probes a name (with the bucket the plain
  // full hash modulo the size it was 25,000).
  EXPECT_LT(probes, 30LL * kNames);
}

TEST(TreeSymbolTable, GrowsAboveFourFifths) {
  static const char* names[] = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"};
  VSymbolTable table(10);
  VDecimalNumber* objects[11];
  struct {
    int entriesAfter;
    int sizeAfter;
  } steps[] = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 20}, {11, 20}};
  for (int i = 0; i < 11; ++i) {
    objects[i] = new VDecimalNumber(i);
    ASSERT_EQ(table.find(names[i]), nullptr);
    EXPECT_EQ(table.insert(names[i], objects[i]), steps[i].entriesAfter);
    EXPECT_EQ(table.size, steps[i].sizeAfter) << "after " << i + 1 << " names";
  }
  for (int i = 0; i < 11; ++i) EXPECT_EQ(table.find(names[i]), objects[i]) << names[i];
}

TEST(TreeSymbolTable, LinearProbingWrapsAndStopsAtEmpty) {
  // Three names that fall into bucket 8 of a 10-bucket table.
  VSymbolTable table(10);
  std::vector<std::string> names;
  for (int i = 0; names.size() < 3; ++i) {
    std::string n = "x" + std::to_string(i);
    if (table.hash(n.c_str()) == 8u) names.push_back(n);
  }
  const char* a = names[0].c_str();
  const char* k = names[1].c_str();
  const char* u = names[2].c_str();
  VDecimalNumber* objectA = new VDecimalNumber(1);
  VDecimalNumber* objectK = new VDecimalNumber(2);
  VDecimalNumber* objectU = new VDecimalNumber(3);
  table.find(a);
  table.insert(a, objectA);
  table.find(k);
  EXPECT_EQ(table.lastIndex, 9);
  table.insert(k, objectK);
  EXPECT_EQ(table.find(u), nullptr);
  EXPECT_EQ(table.lastIndex, 0);  // past the end, wrapped to the empty bucket 0
  table.insert(u, objectU);
  EXPECT_EQ(table.keys[8], names[0]);
  EXPECT_EQ(table.keys[9], names[1]);
  EXPECT_EQ(table.keys[0], names[2]);
  EXPECT_EQ(table.find(u), objectU);
  EXPECT_EQ(table.lastIndex, 0);
  table.setValueAtLastProbe(objectA);
  EXPECT_EQ(table.find(u), objectA);
  // A name that is not a stored pointer is still found by its text.
  std::string copy = names[1];
  EXPECT_EQ(table.find(copy.c_str()), objectK);
}

TEST(TreeSymbolTable, FullTableLookupEnds) {
  VSymbolTable table(1);
  table.find("a");
  table.insert("a", nullptr);
  EXPECT_EQ(table.find("b"), nullptr);  // one probe over the one full bucket
  EXPECT_EQ(table.size, 1);
}

using TreeScopeTest = TreeTest;

TEST_F(TreeScopeTest, DeclareAndRedeclare) {
  TestItem* module = new TestItem(KIND_MODULE, "m");
  TestItem* first = new TestItem(KIND_NET, "x");
  TestItem* second = new TestItem(KIND_REG_VAR, "x");
  TestItem* process = new TestItem(KIND_ALWAYS, nullptr);
  EXPECT_EQ(module->declare(first), nullptr);
  EXPECT_EQ(module->declare(second), first);
  EXPECT_EQ(module->declare(process), nullptr);
  EXPECT_EQ(module->objects.count, 3);
  EXPECT_EQ(module->objects.items[1], second);
  EXPECT_EQ(module->table.entries, 1);
  EXPECT_EQ(module->findLocal("x"), first);

  TestItem* typed = new TestItem(KIND_REG_VAR, "x");
  module->redeclare(first, typed);
  EXPECT_EQ(module->objects.items[0], typed);
  EXPECT_EQ(module->findLocal("x"), typed);
  TestItem* stranger = new TestItem(KIND_NET, "y");
  module->redeclare(stranger, new TestItem(KIND_NET, "y"));  // unbound name: table unchanged
  EXPECT_EQ(module->findLocal("y"), nullptr);
  EXPECT_EQ(module->table.entries, 1);
}

TEST_F(TreeScopeTest, FindInScopesPrefersInnerDeclaration) {
  TestItem* module = new TestItem(KIND_MODULE, "m");
  TestItem* block = new TestItem(KIND_NAMED_SEQ_BLOCK, "b");
  block->parent = module;
  TestItem* outer = new TestItem(KIND_REG_VAR, "r");
  TestItem* inner = new TestItem(KIND_REG_VAR, "r");
  TestItem* onlyOuter = new TestItem(KIND_NET, "w");
  module->declare(outer);
  module->declare(onlyOuter);
  block->declare(inner);
  EXPECT_EQ(block->findInScopes("r"), inner);
  EXPECT_EQ(block->findInScopes("w"), onlyOuter);
  EXPECT_EQ(module->findInScopes("r"), outer);
  EXPECT_EQ(block->findInScopes("none"), nullptr);
  EXPECT_EQ(block->findInScopes(nullptr), nullptr);
}

namespace {

TestItem* theTopUnit = nullptr;
VDesignObject* findTestUnit(const char* name) {
  return theTopUnit && std::strcmp(name, theTopUnit->name) == 0 ? theTopUnit : nullptr;
}

}  // namespace

class TreeHierarchyTest : public TreeTest {
 public:
  void SetUp() override {
    TreeTest::SetUp();
    top = new TestItem(KIND_MODULE, "top");
    child = new TestItem(KIND_MODULE, "m");
    instance = new TestItem(KIND_MODULE_INSTANCE, "u1");
    instance->view = child;
    instance->parent = top;
    task = new TestItem(KIND_TASK, "t");
    task->parent = top;
    block = new TestItem(KIND_NAMED_PAR_BLOCK, "blk");
    block->parent = top;
    wire = new TestItem(KIND_NET, "w");
    childX = new TestItem(KIND_REG_VAR, "x");
    taskX = new TestItem(KIND_REG_VAR, "x");
    blockX = new TestItem(KIND_REG_VAR, "x");
    top->declare(instance);
    top->declare(task);
    top->declare(block);
    top->declare(wire);
    child->declare(childX);
    task->declare(taskX);
    block->declare(blockX);
    theTopUnit = top;
    findDesignUnit = findTestUnit;
  }
  void TearDown() override {
    findDesignUnit = nullptr;
    theTopUnit = nullptr;
    TreeTest::TearDown();
  }

  TestItem *top, *child, *instance, *task, *block, *wire, *childX, *taskX, *blockX;
};

TEST_F(TreeHierarchyTest, WalksInstancesTasksAndBlocks) {
  struct {
    std::vector<const char*> parts;
    int linkMode;
    VDesignObject* expected;
  } cases[] = {
      {{"u1", "x"}, 0, childX},
      {{"t", "x"}, 0, taskX},
      {{"blk", "x"}, 1, blockX},
      {{"u1"}, 0, instance},  // an instance found last is itself
      {{"top", "u1", "x"}, 0, childX},
      {{"u1", "nothing"}, 0, nullptr},
      {{"u1", "x", "y"}, 0, nullptr},
  };
  for (const auto& c : cases) {
    VDesignObject* found = top->resolveHierarchicalName(c.parts.data(), static_cast<int>(c.parts.size()), c.linkMode);
    EXPECT_EQ(found, c.expected) << c.parts[0] << " parts " << c.parts.size();
  }
  EXPECT_GT(child->resolveCount, 0);
  EXPECT_GT(task->resolveCount, 0);
}

TEST_F(TreeHierarchyTest, TopUnitNames) {
  const char* single[] = {"top"};
  EXPECT_EQ(top->resolveHierarchicalName(single, 1, 0), nullptr);  // a bare unit name does not resolve
  const char* viaTop[] = {"top", "w"};
  EXPECT_EQ(top->resolveHierarchicalName(viaTop, 2, 0), wire);
  EXPECT_EQ(top->resolveHierarchicalName(viaTop, 2, 1), nullptr);  // link mode looks in scopes only
  const char* unknown[] = {"elsewhere", "w"};
  EXPECT_EQ(top->resolveHierarchicalName(unknown, 2, 0), nullptr);
}

TEST_F(TreeHierarchyTest, NonScopeFirstPartReports231) {
  wire->nodeInfo->file = "h.v";
  wire->nodeInfo->line = 5;
  const char* parts[] = {"w", "x"};
  std::string out = captureStdout([&] { EXPECT_EQ(top->resolveHierarchicalName(parts, 2, 0), nullptr); });
  EXPECT_NE(out.find("(E231)"), std::string::npos) << out;
  EXPECT_NE(out.find("h.v"), std::string::npos) << out;
  EXPECT_NE(out.find("Undefined instance: w"), std::string::npos) << out;
  // Now marked: the same name yields null without a second message.
  out = captureStdout([&] { EXPECT_EQ(top->resolveHierarchicalName(parts, 2, 0), nullptr); });
  EXPECT_EQ(out, "");
}

// A module item's own report puts its name before the detail; the detail of
// 231 is the name already, so the line names it once.
TEST_F(TreeHierarchyTest, UndefinedInstanceAtAModuleItemNamesItOnce) {
  VNetDecl* net = new VNetDecl("ww", NET_WIRE);
  net->nodeInfo->file = "h.v";
  net->nodeInfo->line = 7;
  top->declare(net);
  const char* parts[] = {"ww", "x"};
  std::string out = captureStdout([&] { EXPECT_EQ(top->resolveHierarchicalName(parts, 2, 0), nullptr); });
  EXPECT_EQ(out, "(E231)  h.v, line   7: Undefined instance: ww\n");
  EXPECT_EQ(net->isReported(), 1);
}

TEST_F(TreeHierarchyTest, ScopeIsResolvedFirstOutsideLinkMode) {
  const char* parts[] = {"t", "x"};
  top->resolveHierarchicalName(parts, 2, 1);
  EXPECT_EQ(top->resolveCount, 0);
  top->resolveHierarchicalName(parts, 2, 0);
  EXPECT_EQ(top->resolveCount, 1);
  top->resolveHierarchicalName(parts, 2, 0);
  EXPECT_EQ(top->resolveCount, 1);
}
