// The access functions: dispatch, property maps, iteration, creation and
// name lookup by path.
#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "tests/lumbra/lumbra_fixture.h"
#include "tests/lumbra/test_objects.h"

namespace {

// Collects handles in scan order up to the first null; a null iterator gives an empty list. The
// iterator must not be scanned again afterwards: in VPI the scan that returns null also frees it.
std::vector<VObject*> scanAll(VObject* iterator) {
  std::vector<VObject*> out;
  while (VObject* h = vpi_scan(iterator)) out.push_back(h);
  return out;
}

}  // namespace

using LumbraAccess = LumbraTest;

TEST_F(LumbraAccess, IntegerCodesReachTheObjectOrTheMap) {
  auto* m = new TestObject(vpiModule, "m");
  auto* p = new TestObject(vpiModule, "p");
  vpi_put_int(vpiTopModule, m, 1);
  EXPECT_EQ(vpi_get(vpiTopModule, m), 1);
  vpi_put_int(vpiTopModule, m, 0);
  EXPECT_EQ(vpi_get(vpiTopModule, m), 0);
  // Write and read part ways here: the write reaches the module's own field, while the read looks
  // in the map, where nothing was put.
  vpi_put_int(vpiDefNetType, m, 1);
  EXPECT_EQ(m->getDefNetType(), 1) << "the module keeps it";
  EXPECT_EQ(vpi_get(vpiDefNetType, m), 0) << "vpi_get reads the map";
  // A code without a meaning of its own is kept in a map for each object: p does not see m's
  // value, and a code never written reads 0.
  vpi_put_int(5000, m, 7);
  EXPECT_EQ(vpi_get(5000, m), 7);
  EXPECT_EQ(vpi_get(5000, p), 0);
  EXPECT_EQ(vpi_get(5001, m), 0);
  vpi_put_int(vpiScalar, m, 9);
  EXPECT_EQ(vpi_get(vpiScalar, m), 1) << "computed, the map value is not read";
  vpi_put_int(vpiSize, m, 12);
  vpi_put_int(vpiType, m, vpiUdpDefn);
  EXPECT_EQ(vpi_get(vpiSize, m), 12);
  EXPECT_EQ(vpi_get(vpiType, m), vpiUdpDefn);
  EXPECT_EQ(vpi_get(vpiType, nullptr), 0);
}

TEST_F(LumbraAccess, RootDefaultsAreTheNeutralValues) {
  auto* o = new TestObject(vpiNet);
  struct Case {
    int code;
    int expected;
  } cases[] = {
      {vpiChargeStrength, vpiLargeCharge}, {vpiConnByName, 16}, {vpiDataPolarity, vpiUnknown},
      {vpiPolarity, vpiUnknown},           {vpiDirection, vpiNoDirection}, {vpiDefDelayMode, 1},
      {vpiNetType, vpiUndefined},          {vpiOpType, vpiUndefined},      {vpiCaseType, vpiUndefined},
      {vpiScalar, 1},                      {vpiVector, 0},                 {vpiLineNo, 0},
      {lbParenthesized, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(vpi_get(c.code, o), c.expected) << "code " << c.code;
  // A left range alone turns the object from scalar to vector, so the two answers go from 1 and 0
  // to 0 and 1.
  o->setLeftRange(new TestObject(vpiConstant));
  EXPECT_EQ(vpi_get(vpiScalar, o), 0);
  EXPECT_EQ(vpi_get(vpiVector, o), 1);
  EXPECT_EQ(vpi_handle(vpiScope, o), nullptr);
  auto* parent = new TestObject(vpiModule);
  vpi_put_handle(vpiParent, o, parent);
  EXPECT_EQ(vpi_handle(vpiScope, o), parent) << "the scope defaults to the parent";
  EXPECT_STREQ(o->className(), "TestObject");
  VObject root;
  EXPECT_STREQ(root.className(), "vpiUndefined");
  EXPECT_EQ(root.getType(), -1);
}

TEST_F(LumbraAccess, StringAndRelationCodes) {
  auto* o = new TestObject(vpiModule);
  auto* other = new TestObject(vpiNet);
  vpi_put_str(vpiName, o, "top");
  vpi_put_str(vpiFile, o, "top.v");
  // 10000 is written on o only, so other answers null for it, as o does for the unwritten 11000.
  vpi_put_str(10000, o, "// comment");
  EXPECT_STREQ(vpi_get_str(vpiName, o), "top");
  EXPECT_STREQ(vpi_get_str(vpiFile, o), "top.v");
  EXPECT_STREQ(vpi_get_str(10000, o), "// comment");
  EXPECT_EQ(vpi_get_str(11000, o), nullptr);
  EXPECT_EQ(vpi_get_str(10000, other), nullptr);
  vpi_put_handle(vpiUdpDefn, o, other);
  EXPECT_EQ(vpi_handle(vpiUdpDefn, o), nullptr) << "no setter: the map holds it, the getter answers";
  vpi_put_handle(4242, o, other);
  EXPECT_EQ(vpi_handle(4242, o), other);
  vpi_put_handle(4242, o, o);
  EXPECT_EQ(vpi_handle(4242, o), o) << "a later write replaces";
  EXPECT_EQ(vpi_handle(4242, other), nullptr);
}

TEST_F(LumbraAccess, ScanningToTheEndReturnsNullOnce) {
  auto* scope = new TestObject(vpiModule, "m");
  for (int i = 0; i < 3; ++i) scope->addStmt(new TestObject(vpiAssignment));
  VObject* iterator = vpi_iterate(vpiStmt, scope);
  ASSERT_NE(iterator, nullptr);
  EXPECT_NE(vpi_scan(iterator), nullptr);
  EXPECT_NE(vpi_scan(iterator), nullptr);
  EXPECT_NE(vpi_scan(iterator), nullptr);
  // The fourth scan finds the three statements used up. The iterator is not touched after this
  // null.
  EXPECT_EQ(vpi_scan(iterator), nullptr);
  EXPECT_EQ(vpi_scan(nullptr), nullptr);
  EXPECT_EQ(vpi_free_object(nullptr), 1);
  // An iterator that was not scanned to its end is released by hand; the call answers 1, as it
  // does for null.
  EXPECT_EQ(vpi_free_object(vpi_iterate(vpiStmt, scope)), 1);
}

TEST_F(LumbraAccess, AnElementAppendedDuringIterationIsStillReturned) {
  auto* scope = new TestObject(vpiModule, "m");
  scope->addStmt(new TestObject(vpiAssignment));
  // Made while the list has one element, so it may neither remember that length nor keep a pointer
  // into the list's storage.
  VObject* iterator = vpi_iterate(vpiStmt, scope);
  ASSERT_NE(vpi_scan(iterator), nullptr);
  // Enough to move the list's storage several times over.
  for (int i = 0; i < 100; ++i) scope->addStmt(new TestObject(vpiAssignment));
  // 100, not 101: the first statement was already taken above.
  EXPECT_EQ(scanAll(iterator).size(), 100u);
}

TEST_F(LumbraAccess, ScopeGroupsFilterByType) {
  auto* m = new TestObject(vpiModule, "m");
  // 17 entries, with vpiNet at both ends, so that a filter has to go on past its first match.
  const int items[] = {vpiNet,      vpiIntegerVar, vpiReg,     vpiRealVar, vpiTimeVar, vpiAlways,
                       vpiInitial,  vpiFunction,   vpiTask,    vpiGate,    vpiUdp,     vpiSwitch,
                       vpiNamedBegin, vpiNamedFork, vpiModule, vpiContAssign, vpiNet};
  // Added under vpiContAssign whatever their own type, which fills the contents but not the named
  // items.
  for (int type : items) vpi_add_handle(vpiContAssign, m, new TestObject(type, "i"));
  for (int type : {vpiFunction, vpiTask, vpiModule, vpiNamedBegin, vpiNamedFork, vpiNet})
    m->addNamedObject(new TestObject(type, "s"));
  auto types = [&](int code) {
    std::vector<int> out;
    for (VObject* h : scanAll(vpi_iterate(code, m))) out.push_back(h->getType());
    return out;
  };
  EXPECT_EQ(types(vpiVariables), (std::vector<int>{vpiIntegerVar, vpiRealVar, vpiTimeVar}));
  EXPECT_EQ(types(vpiProcess), (std::vector<int>{vpiAlways, vpiInitial}));
  EXPECT_EQ(types(vpiPrimitive), (std::vector<int>{vpiGate, vpiUdp, vpiSwitch}));
  // Two nets, not three: the one among the named items is not seen by this code.
  EXPECT_EQ(types(vpiNet), (std::vector<int>{vpiNet, vpiNet}));
  EXPECT_EQ(types(vpiModule), (std::vector<int>{vpiModule}));
  EXPECT_EQ(types(-1).size(), 17u);
  // The order is that in which the named items were added; the named net is left out, being no
  // scope.
  EXPECT_EQ(types(vpiInternalScope),
            (std::vector<int>{vpiFunction, vpiTask, vpiModule, vpiNamedBegin, vpiNamedFork}))
      << "internal scopes come from the named items";
  EXPECT_EQ(types(vpiParameter), std::vector<int>{});
  EXPECT_EQ(vpi_iterate(vpiNet, nullptr), nullptr);
  EXPECT_EQ(scanAll(vpi_iterate(vpiNet, new TestObject(vpiNet))).size(), 0u) << "no contents";
}

TEST_F(LumbraAccess, MemoryWordIterationYieldsAtMostOne) {
  auto* memory = new TestObject(vpiMemory, "mem");
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)).size(), 0u);
  auto* first = new TestObject(vpiMemoryWord);
  auto* second = new TestObject(vpiMemoryWord);
  vpi_add_handle(vpiMemoryWord, memory, first);
  vpi_add_handle(vpiMemoryWord, memory, second);
  // The second word took the place of the first rather than joining it.
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)), std::vector<VObject*>{second});
}

TEST_F(LumbraAccess, AddHandleByCode) {
  auto* m = new TestObject(vpiModule, "m");
  auto* unnamed = new TestObject(vpiUdp);
  auto* named = new TestObject(vpiUdp, "u1");
  auto* block = new TestObject(vpiNamedFork, "f");
  vpi_add_handle(vpiUdp, m, unnamed);
  EXPECT_EQ(m->contentCount(), 1u);
  EXPECT_EQ(m->namedCount(), 0u) << "an unnamed instance is not findable";
  vpi_add_handle(vpiUdp, m, named);
  vpi_add_handle(vpiNet, m, new TestObject(vpiNet, "n"));
  vpi_add_handle(vpiIODecl, m, new TestObject(vpiIODecl, "io"));
  vpi_add_handle(vpiNamedFork, m, block);
  vpi_add_handle(9999, m, new TestObject(vpiNet, "lost"));
  // Five more adds raise the contents from 1 to 4 and the names from 0 to 3, since the code
  // decides which list, if any, takes the object.
  EXPECT_EQ(m->contentCount(), 4u);
  EXPECT_EQ(m->namedCount(), 3u);
  EXPECT_EQ(vpi_handle_by_name("u1", m), named);
  EXPECT_EQ(vpi_handle_by_name("f", m), block);
  EXPECT_EQ(vpi_handle_by_name("io", m), nullptr);
  EXPECT_EQ(vpi_handle_by_name("lost", m), nullptr);
  vpi_add_handle(vpiModule, nullptr, m);
  EXPECT_EQ(design->definitions().size(), 1u);
  EXPECT_EQ(design->definitions().at(0), m);
}

TEST_F(LumbraAccess, ModuleIterationFollowsTheBuiltFlag) {
  auto* a = new TestObject(vpiModule, "a");
  auto* u = new TestObject(vpiUdpDefn, "u");
  vpi_add_handle(vpiModule, nullptr, a);
  vpi_add_handle(vpiModule, nullptr, u);
  EXPECT_EQ(scanAll(vpi_iterate(vpiModule, nullptr)), (std::vector<VObject*>{a, u}));
  EXPECT_EQ(scanAll(vpi_iterate(vpiUdpDefn, a)), (std::vector<VObject*>{a, u})) << "modules included";
  auto* copy = new TestObject(vpiModule, "a");
  design->addTopInstance(copy);
  design->setTopInstancesBuilt();
  EXPECT_EQ(scanAll(vpi_iterate(vpiModule, nullptr)), std::vector<VObject*>{copy});
  EXPECT_EQ(scanAll(vpi_iterate(vpiUdpDefn, nullptr)), (std::vector<VObject*>{a, u}));
  // Without a design there is nothing to walk, and the answer is a null iterator, not an empty
  // one.
  setCurrentDesign(nullptr);
  EXPECT_EQ(vpi_iterate(vpiModule, nullptr), nullptr);
  EXPECT_EQ(vpi_iterate(vpiUdpDefn, nullptr), nullptr);
}

TEST_F(LumbraAccess, HandleByNameFromTheModuleList) {
  auto* top = new TestObject(vpiModule, "top");
  top->setDefName("top");
  auto* blk = new TestObject(vpiNamedBegin, "blk");
  auto* x = new TestObject(vpiReg, "x");
  vpi_add_handle(vpiModule, nullptr, new TestObject(vpiModule));  // nameless: skipped
  vpi_add_handle(vpiModule, nullptr, top);
  // Each level is tied in both directions: the add lets a path such as top.blk.x be followed down,
  // and the parent handle lets a lookup that starts at x climb up.
  vpi_add_handle(vpiNamedBegin, top, blk);
  vpi_put_handle(vpiParent, blk, top);
  vpi_add_handle(vpiReg, blk, x);
  vpi_put_handle(vpiParent, x, blk);
  EXPECT_EQ(vpi_handle_by_name("top", nullptr), top);
  EXPECT_EQ(vpi_handle_by_name("top.blk.x", nullptr), x);
  EXPECT_EQ(vpi_handle_by_name("other.x", nullptr), nullptr);
  // blk is not inside x; it is found because it is x's parent.
  EXPECT_EQ(vpi_handle_by_name("blk", x), blk) << "the scope chain first";
  EXPECT_EQ(vpi_handle_by_name("blk.x", top), x);
  // The name starts with a backslash and ends with a blank, so it is sought as one piece, and top
  // holds nothing so called.
  EXPECT_EQ(vpi_handle_by_name("\\a.b ", top), nullptr) << "an escaped dot is part of the name";
  EXPECT_EQ(vpi_handle_by_name(nullptr, top), nullptr);
  // Bears the same name as the definition, so the result tells which of the two lists was
  // searched.
  auto* copy = new TestObject(vpiModule, "top");
  design->addTopInstance(copy);
  design->setTopInstancesBuilt();
  EXPECT_EQ(vpi_handle_by_name("top", nullptr), copy) << "after the build: the top instances";
}

TEST_F(LumbraAccess, CreationNeedsTheLibraryStarted) {
  // Even a module is refused while the library is not started. Once it is, the null answers below
  // come from the types themselves.
  setLibraryInitialised(false);
  EXPECT_EQ(vpi_create(vpiModule), nullptr);
  setLibraryInitialised(true);
  EXPECT_EQ(vpi_create(vpiSwitch), nullptr);
  EXPECT_EQ(vpi_create(0), nullptr);
  EXPECT_EQ(vpi_create(71), nullptr);
  // The flag outlasts the call that sets it, so it is put back to false before the test ends.
  setLibraryInitialised(false);
}

TEST_F(LumbraAccess, GetValueInTheObjectsFormatOrConverted) {
  auto* o = new TestObject(vpiConstant);
  VpiValue record;
  // The format is both request and answer: the call may overwrite it, so it is set again before
  // each read.
  record.format = vpiIntVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.format, vpiSuppressVal) << "no value";
  record.format = vpiObjTypeVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.format, vpiSuppressVal);

  VpiValue stored;
  stored.format = vpiRealVal;
  stored.value.real = 2.75;
  vpi_put_value(o, &stored, nullptr, 0);
  record.format = vpiObjTypeVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.format, vpiSuppressVal) << "only vpiNoDelay writes";
  // The extra 0x100 bit does not stop the write, so the delay mode is taken from the lower bits.
  vpi_put_value(o, &stored, nullptr, 0x100 | vpiNoDelay);
  record.format = vpiObjTypeVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.format, vpiRealVal);
  EXPECT_EQ(record.value.real, 2.75);
  o->setSize(32);
  record.format = vpiIntVal;
  vpi_get_value(o, &record);
  // Converted from 2.75 by cutting off the fraction; rounding would give 3.
  EXPECT_EQ(record.value.integer, 2);

  stored.format = vpiHexStrVal;
  char text[] = "ff";
  stored.value.str = text;
  vpi_put_value(o, &stored, nullptr, vpiNoDelay);
  record.format = vpiObjTypeVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.format, vpiHexStrVal);
  // Compares pointers, not characters: the record refers to the very buffer that was put in, so
  // that buffer must last as long as the value is read.
  EXPECT_EQ(record.value.str, text) << "the object's own text";
  record.format = vpiIntVal;
  vpi_get_value(o, &record);
  EXPECT_EQ(record.value.integer, 255);
  record.format = vpiIntVal;
  vpi_get_value(nullptr, &record);
  EXPECT_EQ(record.format, vpiSuppressVal);
}
