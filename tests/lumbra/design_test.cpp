// The design root: arena, definitions, printing, name lookup and full names.
#include <cstdint>
#include <string>

#include "LUMBRA/access.h"
#include "tests/lumbra/lumbra_fixture.h"
#include "tests/lumbra/test_objects.h"

namespace {

std::uintptr_t address(void* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

using LumbraDesign = LumbraTest;

// Offsets follow from the sizes: 5 bytes at 0, 3 at 5, 4 at 8, 6 at 12, and 8 at 24. Asking for a
// whole block first leaves that block with no room, so the 5-byte request has to open a new one
// and becomes offset 0.
TEST_F(LumbraDesign, ArenaAlignsByRequestSize) {
  // Start from a fresh block so the offsets are known.
  char* base = static_cast<char*>(design->alloc(VDesign::kBlockBytes));
  char* first = static_cast<char*>(design->alloc(5));
  EXPECT_NE(first, base);
  char* three = static_cast<char*>(design->alloc(3));
  EXPECT_EQ(three, first + 5) << "no alignment below 4 bytes";
  char* four = static_cast<char*>(design->alloc(4));
  EXPECT_EQ(address(four) % 4, 0u);
  EXPECT_EQ(four, first + 8);
  char* six = static_cast<char*>(design->alloc(6));
  EXPECT_EQ(six, first + 12);
  // The six bytes end at offset 18. Rounding up to 4 would give 20, so landing on 24 shows that
  // this request was rounded up to 8.
  char* eight = static_cast<char*>(design->alloc(8));
  EXPECT_EQ(eight, first + 24) << "8 or more bytes are 8-aligned";
}

TEST_F(LumbraDesign, LargeRequestsAndTheRunningTotal) {
  uint64_t before = design->allocatedBytes();
  // These ten bytes make sure the current block can no longer hold the whole-block request that
  // follows.
  design->alloc(10);
  char* whole = static_cast<char*>(design->alloc(VDesign::kBlockBytes));
  char* next = static_cast<char*>(design->alloc(8));
  EXPECT_NE(next, whole + VDesign::kBlockBytes) << "a full block leaves no room";
  char* huge = static_cast<char*>(design->alloc(VDesign::kBlockBytes + 1));
  char* after = static_cast<char*>(design->alloc(8));
  EXPECT_EQ(after, next + 8) << "a request above a block does not touch the arena";
  // The highest valid index of a request of kBlockBytes + 1 bytes; writing it touches the extra
  // byte.
  huge[VDesign::kBlockBytes] = 1;
  // The total counts the bytes asked for: 10, one full block, one block plus 1, and two requests
  // of 8. Alignment padding and the unused tail of a left block are not in it.
  EXPECT_EQ(design->allocatedBytes() - before, 10 + 2 * VDesign::kBlockBytes + 1 + 16);
}

TEST_F(LumbraDesign, ObjectsComeFromTheCurrentDesign) {
  uint64_t before = design->allocatedBytes();
  auto* object = new TestObject(vpiNet, "n");
  // The growth is exactly one object, so the name text is not charged to the arena.
  EXPECT_EQ(design->allocatedBytes() - before, sizeof(TestObject));
  setCurrentDesign(nullptr);
  auto* heapObject = new TestObject(vpiNet, "h");
  EXPECT_EQ(design->allocatedBytes() - before, sizeof(TestObject)) << "no design: the heap";
  delete heapObject;  // resets only
  // Clearing the current design does not release its arena; objects made before stay readable.
  EXPECT_STREQ(object->getName(), "n");
}

// Two definitions share the name "top", and the one added first wins. The nameless one is added
// ahead of them so that the search has to step over a null name, and "to" shows that a prefix is
// no match.
TEST_F(LumbraDesign, FindDefinitionMatchesTheDefinitionNameExactly) {
  auto* a = new TestObject(vpiModule);
  a->setDefName("top");
  auto* b = new TestObject(vpiUdpDefn);
  b->setDefName("Top");
  auto* c = new TestObject(vpiModule);
  c->setDefName("top");
  auto* nameless = new TestObject(vpiModule);
  design->addDefinition(nameless);
  design->addDefinition(a);
  design->addDefinition(b);
  design->addDefinition(c);
  EXPECT_EQ(design->findDefinition("top"), a);
  EXPECT_EQ(design->findDefinition("Top"), b);
  EXPECT_EQ(design->findDefinition("to"), nullptr);
  EXPECT_EQ(design->findDefinition(nullptr), nullptr);
}

// Bit 1 selects stdout and bit 2 selects stderr; other bits are ignored. So 5 (4 + 1) prints to
// stdout alone, 4 prints nowhere, and a null text adds nothing to either channel.
TEST_F(LumbraDesign, PrintWritesTheChannelsOfTheMask) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  design->print(1, "out ");
  design->print(2, "err ");
  design->print(3, "both ");
  design->print(5, "five ");
  design->print(4, "nowhere ");
  design->print(3, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "err both ");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "out both five ");
}

// A backslash opens an escaped part that runs to the next space, and dots inside it do not count.
// In "\a.b c.d" the dot at 2 is skipped and the one at 6 is found; without a closing space nothing
// is found. A backslash in mid-name escapes too, as "a\b.c d" shows.
TEST(LumbraNames, FindUnescapedDot) {
  struct Case {
    const char* text;
    int position;  // -1: none
  } cases[] = {
      {"a.b", 1},        {"abc", -1},    {"\\a.b c.d", 6}, {"\\a.b", -1},
      {".x", 0},         {"", -1},       {"a\\b.c d", -1},  {"\\x.y \\p.q r.s", 11},
  };
  for (const Case& c : cases) {
    const char* dot = findUnescapedDot(c.text);
    EXPECT_EQ(dot ? static_cast<int>(dot - c.text) : -1, c.position) << c.text;
  }
  EXPECT_EQ(findUnescapedDot(nullptr), nullptr);
}

// top (module definition)
//   blk (named block) holding x
//   u1 (instance of sub)
// sub (module definition) holding y
class LumbraHierarchy : public LumbraTest {
protected:
  void SetUp() override {
    LumbraTest::SetUp();
    top = new TestObject(vpiModule, "top");
    top->setDefName("top");
    blk = new TestObject(vpiNamedBegin, "blk");
    x = new TestObject(vpiReg, "x");
    u1 = new TestObject(vpiUdp, "u1");
    // The instance is tied to its definition by this text alone; getDefinition resolves it later.
    u1->setDefName("sub");
    sub = new TestObject(vpiModule, "sub");
    sub->setDefName("sub");
    y = new TestObject(vpiNet, "y");
    // The two modules are added with no scope and get no parent, so a search by definition name is
    // the way from one to the other.
    vpi_add_handle(vpiModule, nullptr, top);
    vpi_add_handle(vpiModule, nullptr, sub);
    put(top, blk, vpiNamedBegin);
    put(blk, x, vpiReg);
    put(top, u1, vpiUdp);
    put(sub, y, vpiNet);
  }
  // Sets both directions: the add lets a search go down from the scope to the item, and the parent
  // handle lets scope searches and full names climb back up.
  static void put(TestObject* scope, TestObject* item, int code) {
    vpi_add_handle(code, scope, item);
    vpi_put_handle(vpiParent, item, scope);
  }
  TestObject *top, *blk, *x, *u1, *sub, *y;
};

TEST_F(LumbraHierarchy, ScopeChainStopsAtTheDefinition) {
  EXPECT_EQ(findInScopeChain(blk, "x"), x);
  EXPECT_EQ(findInScopeChain(x, "blk"), blk) << "up through the enclosing scopes";
  EXPECT_EQ(findInScopeChain(blk, "u1"), u1);
  auto* outer = new TestObject(vpiModule, "outer");
  outer->addNamedObject(new TestObject(vpiNet, "z"));
  // "z" is now one step above top, yet the climb from blk ends at top because top is a module.
  vpi_put_handle(vpiParent, top, outer);
  EXPECT_EQ(findInScopeChain(blk, "z"), nullptr) << "a module ends the chain";
  EXPECT_EQ(findInScopeChain(nullptr, "x"), nullptr);
}

TEST_F(LumbraHierarchy, HierarchicalNames) {
  EXPECT_EQ(getHierName(blk, "x"), x);
  EXPECT_EQ(getHierName(top, "blk.x"), x);
  EXPECT_EQ(getHierName(top, "u1.y"), y) << "an instance stands for its definition";
  EXPECT_EQ(u1->getDefinition(), sub) << "and stays bound to it";
  // Neither y nor its module sub holds "top", so the first part is looked up among the definitions
  // and the rest is resolved from there.
  EXPECT_EQ(getHierName(y, "top.blk.x"), x) << "the first name falls back to a definition";
  EXPECT_EQ(getHierName(y, "sub.y"), y);
  // The swap to the definition happens when a further part follows; a path that ends at an
  // instance returns the instance itself.
  EXPECT_EQ(getHierName(top, "u1"), u1);
  EXPECT_EQ(getHierName(top, "blk.nothing"), nullptr);
  EXPECT_EQ(getHierName(top, "nothing.x"), nullptr);
  auto* orphan = new TestObject(vpiUdp, "u2");
  orphan->setDefName("missing");
  put(top, orphan, vpiUdp);
  EXPECT_EQ(getHierName(top, "u2.y"), nullptr);
  std::string longPath(5000, 'a');
  EXPECT_EQ(getHierName(top, ("blk." + longPath).c_str()), nullptr) << "no fixed path buffer";
}

TEST_F(LumbraHierarchy, FullNames) {
  EXPECT_STREQ(vpi_get_str(vpiFullName, top), "top");
  EXPECT_STREQ(vpi_get_str(vpiFullName, x), "top.blk.x");
  auto* nameless = new TestObject(vpiBegin);
  auto* inner = new TestObject(vpiReg, "r");
  put(blk, nameless, vpiStmt);
  // Only the parent link is set here, which is enough: a full name is built by climbing parents.
  vpi_put_handle(vpiParent, inner, nameless);
  EXPECT_EQ(vpi_get_str(vpiFullName, nameless), nullptr);
  EXPECT_STREQ(vpi_get_str(vpiFullName, inner), "top.blk..r") << "a nameless ancestor leaves an empty part";
  // Names longer than any fixed buffer come back whole.
  std::string longName(3000, 'n');
  auto* deep = new TestObject(vpiReg, longName.c_str());
  vpi_put_handle(vpiParent, deep, x);
  EXPECT_EQ(std::string(vpi_get_str(vpiFullName, deep)), "top.blk.x." + longName);
}

TEST_F(LumbraHierarchy, AFullNameHandedOutSurvivesALongerOne) {
  const char* first = vpi_get_str(vpiFullName, x);
  std::string longName(5000, 'l');
  auto* deep = new TestObject(vpiReg, longName.c_str());
  vpi_put_handle(vpiParent, deep, x);
  const char* second = vpi_get_str(vpiFullName, deep);
  EXPECT_EQ(std::string(second), "top.blk.x." + longName);
  // The buffer moved to hold the long name; the first answer still points
  // at storage that was never freed.
  EXPECT_STREQ(first, "top.blk.x");
  const char* third = vpi_get_str(vpiFullName, top);
  EXPECT_STREQ(third, "top");
  // After this call second reads "top" as well, so a caller that needs a name beyond the next
  // request must copy it.
  EXPECT_EQ(third, second) << "one shared buffer, overwritten by each call";
}

// Neither scope is a module, so nothing but a bound on the climb can end it. The full name is
// checked just for being there, not for its text.
TEST_F(LumbraHierarchy, ParentLoopsEndTheWalk) {
  auto* a = new TestObject(vpiNamedBegin, "a");
  auto* b = new TestObject(vpiNamedBegin, "b");
  vpi_put_handle(vpiParent, a, b);
  vpi_put_handle(vpiParent, b, a);
  EXPECT_EQ(findInScopeChain(a, "q"), nullptr);
  EXPECT_NE(vpi_get_str(vpiFullName, a), nullptr);
}

TEST_F(LumbraDesign, RangeWidthAndIntegerValues) {
  auto constant = [](int value) {
    auto* object = new TestObject(vpiConstant);
    VpiValue record;
    record.format = vpiIntVal;
    record.value.integer = value;
    object->setValue(&record);
    object->setSize(32);
    return object;
  };
  // The width is the distance between the bounds plus one, in either order: 7 to 0 and 0 to 7 give
  // 8, and -3 to 3 gives 7. The full integer range would need 2^32, so it is held at INT32_MAX,
  // and missing bounds count as one bit.
  EXPECT_EQ(rangeWidth(constant(7), constant(0)), 8);
  EXPECT_EQ(rangeWidth(constant(0), constant(7)), 8);
  EXPECT_EQ(rangeWidth(constant(-3), constant(3)), 7);
  EXPECT_EQ(rangeWidth(constant(INT32_MIN), constant(INT32_MAX)), INT32_MAX) << "held, not overflowed";
  EXPECT_EQ(rangeWidth(nullptr, nullptr), 1);
  EXPECT_EQ(intValueOf(new TestObject(vpiConstant)), 0) << "no value";
  VHandleList list;
  EXPECT_EQ(isListEmpty(list), 1);
  list.add(constant(1));
  EXPECT_EQ(isListEmpty(list), 0);
  // An iterator stops at a null entry: a list that starts with one is empty
  // however much follows.
  VHandleList startsWithNull;
  startsWithNull.add(nullptr);
  startsWithNull.add(constant(2));
  EXPECT_EQ(isListEmpty(startsWithNull), 1);
  VVectorIterator iterator(&startsWithNull);
  EXPECT_EQ(iterator.scan(), nullptr);
}
