// Definitions, tasks, functions and primitive objects through the access
// functions: what each keeps, what each holds by name, and lookups by path
// through them.
#include <string>
#include <vector>

#include "tests/lumbra/object_cases.h"

using namespace objectcases;

using LumbraScopes = LumbraObjectTest;

namespace {

// The object comes back with a name but no parent and no place in a scope, so a test decides which
// of those links it makes. Lookups from below climb the parent, lookups from above go through the
// scope's lists.
VObject* named(int type, const char* name) {
  VObject* o = vpi_create(type);
  vpi_put_str(vpiName, o, name);
  return o;
}

// The text is cast because the value structure holds a non-const pointer. The size of 32 is the
// constant's own width, not that of a range it bounds: "15" and "0" as bounds give a function 16
// bits further down.
VObject* decimal(const char* text) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, vpiDecConst);
  vpi_put_int(vpiSize, c, 32);
  VpiValue value;
  value.format = vpiDecStrVal;
  value.value.str = const_cast<char*>(text);
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return c;
}

// Added to the scope under its own type, as the readers add declarations.
VObject* declare(VObject* scope, int type, const char* name) {
  VObject* o = named(type, name);
  // The parent link and the scope's entry are separate. The parent carries searches and full names
  // upwards from the object, the entry lets the scope find and list it, so both are made here.
  vpi_put_handle(vpiParent, o, scope);
  vpi_add_handle(type, scope, o);
  return o;
}

// Scans the iterator to its end, so a test compares the kinds in a scope and their order without
// naming each object.
std::vector<int> typesOf(VObject* iterator) {
  std::vector<int> out;
  for (VObject* h : scanAll(iterator)) out.push_back(vpi_get(vpiType, h));
  return out;
}

}  // namespace

TEST_F(LumbraScopes, EveryClassKeepsItsFields) {
  // Each integer row gives a property, the value a new object answers and, where present, pairs of
  // a value put and the value read back. A list marked true is one that answers with a null
  // iterator while empty, as vpiParamAssign does in a later test.
  std::vector<ClassCase> cases = {
      {vpiModule, "VModule", vpiModule,
       {{vpiTopModule, 1, {{0, 0}, {1, 1}}},
        {vpiTimeUnit, 0, {{-9, -9}, {0, 0}}},
        {vpiTimePrecision, 0, {{-12, -12}, {0, 0}}},
        {vpiDefDelayMode, 1, {{3, 3}, {1, 1}}},
        {vpiCellInstance, 0, {{1, 1}, {0, 0}}},
        {vpiDefLineNo, 0}},
       {vpiName, vpiDefName, vpiDefFile}, {}, {{vpiPort, false}, {vpiParamAssign, true}}},
      {vpiUdpDefn, "VUdpDefn", vpiUdpDefn,
       {{vpiTopModule, 1, {{0, 0}, {1, 1}}}, {vpiPrimType, 28, {{27, 27}, {28, 28}}}, {vpiSize, 0}},
       {vpiName, vpiDefName}, {}, {{vpiPort, false}, {vpiTableEntry, false}}},
      {vpiTask, "VTask", vpiTask, {}, {vpiName}, {vpiStmt}, {}},
      {vpiFunction, "VFunction", vpiFunction, {}, {vpiName}, {vpiStmt}, {}},
      {vpiGate, "VGate", vpiGate, {{vpiPrimType, 0}, {vpiStrength1, 0}, {vpiStrength0, 0}}, {vpiName}, {vpiDelay},
       {{vpiPrimTerm, false}}},
      {vpiPrimTerm, "VPrimTerm", vpiPrimTerm, {{vpiTermIndex, 0}, {vpiDirection, vpiNoDirection}}, {vpiName},
       {vpiExpr}, {}},
      {vpiTableEntry, "VTableEntry", vpiTableEntry, {{vpiSize, 0}}, {}, {}, {}},
  };
  for (const ClassCase& c : cases) checkClass(c);
}

TEST_F(LumbraScopes, AModuleKeepsItsDefaultNetTypeWhereVpiGetDoesNotRead) {
  // The change has to be read through getDefNetType(): vpi_get answers 0 for this property even
  // after vpiTriReg has been put, so a check through vpi_get alone would not see whether the value
  // was kept.
  VObject* m = vpi_create(vpiModule);
  EXPECT_EQ(m->getDefNetType(), vpiWire);
  vpi_put_int(vpiDefNetType, m, vpiTriReg);
  EXPECT_EQ(m->getDefNetType(), vpiTriReg);
  EXPECT_EQ(vpi_get(vpiDefNetType, m), 0);
}

TEST_F(LumbraScopes, AScopeHoldsItsItemsAndFindsTheFirstOfAName) {
  VObject* m = named(vpiModule, "m");
  VObject* first = declare(m, vpiReg, "r");
  // The same name under another type. Adding it at this level is not refused: both objects stay in
  // the contents, and the search by name stops at the first.
  VObject* second = declare(m, vpiNet, "r");
  VObject* gate = vpi_create(vpiGate);
  vpi_add_handle(vpiPrimitive, m, gate);
  VObject* instance = named(vpiUdp, "u1");
  vpi_add_handle(vpiUdp, m, instance);
  VObject* assign = vpi_create(vpiContAssign);
  vpi_add_handle(vpiContAssign, m, assign);
  VObject* block = named(vpiNamedBegin, "blk");
  vpi_add_handle(vpiNamedBegin, m, block);
  VObject* task = declare(m, vpiTask, "t");
  VObject* integer = declare(m, vpiIntegerVar, "i");

  EXPECT_EQ(vpi_handle_by_name("r", m), first) << "the first of the name";
  EXPECT_EQ(vpi_handle_by_name("R", m), nullptr) << "names are case-sensitive";
  EXPECT_EQ(vpi_handle_by_name("u1", m), instance);
  EXPECT_EQ(vpi_handle_by_name("blk", m), block);
  EXPECT_EQ(vpi_handle_by_name("t", m), task);
  // The code -1 asks for the contents of whatever type. The gate was added under vpiPrimitive but
  // is listed by its own type, vpiGate.
  EXPECT_EQ(typesOf(vpi_iterate(-1, m)),
            (std::vector<int>{vpiReg, vpiNet, vpiGate, vpiUdp, vpiContAssign, vpiTask, vpiIntegerVar}))
      << "contents in order; a named block is not among them";
  EXPECT_EQ(scanAll(vpi_iterate(vpiReg, m)), std::vector<VObject*>{first});
  EXPECT_EQ(scanAll(vpi_iterate(vpiNet, m)), std::vector<VObject*>{second});
  // The relation gathers by kind, not by the code used when adding: the instance went in under
  // vpiUdp and still appears after the gate. In the same way vpiVariables finds the integer and
  // leaves the register out.
  EXPECT_EQ(scanAll(vpi_iterate(vpiPrimitive, m)), (std::vector<VObject*>{gate, instance}));
  EXPECT_EQ(scanAll(vpi_iterate(vpiVariables, m)), std::vector<VObject*>{integer});
  EXPECT_EQ(scanAll(vpi_iterate(vpiInternalScope, m)), (std::vector<VObject*>{block, task}));
  // Named items in order, both of the name, the unnamed gate not among them.
  std::vector<VObject*> namedItems = scanAll(m->iterateInternalScope());
  // This iterator is wider than the vpiInternalScope relation checked above it, which gave the
  // block and the task alone. Here every named item appears, the second r included, although no
  // search by name reaches that one.
  EXPECT_EQ(namedItems, (std::vector<VObject*>{first, second, instance, block, task, integer}));
  // A text the caller changes afterwards does not move an entry.
  char buffer[] = "w";
  VObject* wire = named(vpiNet, buffer);
  vpi_add_handle(vpiNet, m, wire);
  buffer[0] = 'x';
  EXPECT_EQ(vpi_handle_by_name("w", m), wire);
}

TEST_F(LumbraScopes, NewDefinitionsStartAsCandidateTopModules) {
  VObject* m = vpi_create(vpiModule);
  EXPECT_EQ(vpi_get(vpiDefDelayMode, m), 1);
  EXPECT_EQ(vpi_get(vpiTopModule, m), 1);
  EXPECT_EQ(vpi_get(vpiCellInstance, m), 0);
  // An empty vpiParamAssign list has no iterator at all, so a caller must expect null here and not
  // an iterator that yields nothing.
  EXPECT_EQ(vpi_iterate(vpiParamAssign, m), nullptr);
  VObject* u = vpi_create(vpiUdpDefn);
  // The structure tests read 28 from a primitive with a plain output and 27 from one whose output
  // is also declared reg, so a new definition starts as the former.
  EXPECT_EQ(vpi_get(vpiPrimType, u), 28);
  EXPECT_EQ(vpi_get(vpiTopModule, u), 1);
}

TEST_F(LumbraScopes, ADefinitionIsAsWideAsItsPorts) {
  VObject* m = vpi_create(vpiModule);
  EXPECT_EQ(vpi_get(vpiSize, m), 0);
  // A module's size is counted from its ports at the time of asking: three ports give 3, and the
  // net added next leaves it at 3. A primitive stores its size instead, so its one port still
  // gives 0 until 4 is put.
  for (int i = 0; i < 3; ++i) vpi_add_handle(vpiPort, m, vpi_create(vpiPort));
  EXPECT_EQ(vpi_get(vpiSize, m), 3);
  declare(m, vpiNet, "n");
  EXPECT_EQ(vpi_get(vpiSize, m), 3) << "only ports count";
  VObject* u = vpi_create(vpiUdpDefn);
  vpi_add_handle(vpiPort, u, vpi_create(vpiPort));
  EXPECT_EQ(vpi_get(vpiSize, u), 0) << "a primitive answers the size it was given";
  vpi_put_int(vpiSize, u, 4);
  EXPECT_EQ(vpi_get(vpiSize, u), 4);
}

TEST_F(LumbraScopes, TasksAndFunctionsFindTheirItemsByExactName) {
  VObject* m = named(vpiModule, "m");
  vpi_put_int(vpiTimeUnit, m, -9);
  VObject* t = declare(m, vpiTask, "t");
  EXPECT_EQ(vpi_get(vpiTimeUnit, t), -9) << "the module's time unit";
  // A put on the task does not show in later reads: the time unit is answered by the module above
  // it, so -9 remains. With no parent to ask, the answer is 0.
  vpi_put_int(vpiTimeUnit, t, -3);
  EXPECT_EQ(vpi_get(vpiTimeUnit, t), -9);
  EXPECT_EQ(vpi_get(vpiTimeUnit, vpi_create(vpiFunction)), 0) << "no parent";
  VObject* a = declare(t, vpiReg, "a");
  VObject* again = declare(t, vpiIntegerVar, "a");
  EXPECT_EQ(vpi_handle_by_name("a", t), a);
  EXPECT_EQ(vpi_handle_by_name("A", t), nullptr);
  EXPECT_EQ(scanAll(t->iterateInternalScope()), (std::vector<VObject*>{a, again}));
  EXPECT_EQ(typesOf(vpi_iterate(-1, t)), (std::vector<int>{vpiReg, vpiIntegerVar}));
  // The search looks in the task and then in its module, m, whose contents do not include m
  // itself. It does not go on to the design's list of definitions.
  EXPECT_EQ(vpi_handle_by_name("m", t), nullptr) << "the search stops at the module";
  EXPECT_EQ(vpi_handle_by_name("t", a), t) << "from inside, the task itself in its module";
  // A long body: the first of each name is still the one found, names added
  // after a search included.
  std::vector<std::string> names;
  // The names run from v0 to v199, so the position in items is the number in the name: v150 is
  // items[150], and v200 is one past the last and must not be found.
  for (int i = 0; i < 200; ++i) names.push_back("v" + std::to_string(i));
  std::vector<VObject*> items;
  for (const std::string& n : names) items.push_back(declare(t, vpiReg, n.c_str()));
  EXPECT_EQ(vpi_handle_by_name("a", t), a);
  EXPECT_EQ(vpi_handle_by_name("v150", t), items[150]);
  VObject* late = declare(t, vpiReg, "late");
  declare(t, vpiReg, "v7");
  EXPECT_EQ(vpi_handle_by_name("late", t), late);
  EXPECT_EQ(vpi_handle_by_name("v7", t), items[7]);
  EXPECT_EQ(vpi_handle_by_name("v200", t), nullptr);
}

TEST_F(LumbraScopes, AFunctionIsAsWideAsItsResult) {
  VObject* f = named(vpiFunction, "f");
  EXPECT_EQ(vpi_get(vpiSize, f), 0) << "no result variable";
  VObject* other = declare(f, vpiReg, "x");
  // A range on x must not count, because only a variable with the function's own name is its
  // result. Once f is declared inside f with bounds 15 and 0, the size is 15 - 0 + 1 = 16.
  vpi_put_handle(vpiLeftRange, other, decimal("3"));
  EXPECT_EQ(vpi_get(vpiSize, f), 0);
  VObject* result = declare(f, vpiReg, "f");
  vpi_put_handle(vpiLeftRange, result, decimal("15"));
  vpi_put_handle(vpiRightRange, result, decimal("0"));
  EXPECT_EQ(vpi_get(vpiSize, f), 16);
  VObject* integer = named(vpiFunction, "g");
  declare(integer, vpiIntegerVar, "g");
  EXPECT_EQ(vpi_get(vpiSize, integer), 32);
  VObject* self = named(vpiFunction, "h");
  // The function is entered in itself under the name its result would have. Taking that entry for
  // the result would make the size ask for itself, so the answer has to be 0.
  vpi_add_handle(vpiFunction, self, self);
  EXPECT_EQ(vpi_get(vpiSize, self), 0) << "a function is not its own result";
}

TEST_F(LumbraScopes, AGateAnswersTheKeywordOfItsType) {
  VObject* gate = vpi_create(vpiGate);
  EXPECT_EQ(vpi_get_str(vpiDefName, gate), nullptr) << "type never set";
  // Types 1 and 26 are the two ends of the keyword table. The neighbours 27 and -1 lie outside it
  // and must give null, not a string from beyond the table.
  struct Case {
    int type;
    const char* keyword;
  } cases[] = {{1, "and"},     {8, "not"},      {12, "notif1"}, {19, "rtran"},
               {24, "tranif1"}, {26, "pulldown"}, {27, nullptr},  {-1, nullptr}};
  for (const Case& c : cases) {
    vpi_put_int(vpiPrimType, gate, c.type);
    const char* keyword = vpi_get_str(vpiDefName, gate);
    if (c.keyword) {
      EXPECT_STREQ(keyword, c.keyword) << c.type;
    } else {
      EXPECT_EQ(keyword, nullptr) << c.type;
    }
  }
  int count = 0;
// Each row of the included list expands to these two checks. Since count grows by one per row, the
// types must run 1, 2, 3 and so on without gap or repeat, and 26 rows leave it at 26.
#define LB_GATE_KEYWORD(type, keyword) \
  EXPECT_EQ(type, ++count);            \
  EXPECT_GT(std::string(keyword).size(), 1u);
#include "LUMBRA/vpi_gate_keywords.def"
#undef LB_GATE_KEYWORD
  EXPECT_EQ(count, 26);
}

TEST_F(LumbraScopes, ATableRowKeepsItsOwnText) {
  VObject* row = vpi_create(vpiTableEntry);
  // A row that was given no text has two answers: its own format is vpiVectorVal, while a read in
  // the object's format reports vpiSuppressVal, so a reader must look at the format before using
  // the string.
  EXPECT_EQ(row->getValueFormat(), vpiVectorVal);
  VpiValue read;
  read.format = vpiObjTypeVal;
  vpi_get_value(row, &read);
  EXPECT_EQ(read.format, vpiSuppressVal);
  char text[] = "01:0";
  VpiValue put;
  put.format = vpiStringVal;
  put.value.str = text;
  vpi_put_value(row, &put, nullptr, vpiNoDelay);
  text[0] = '?';
  // The read before this one overwrote the format with the one it found, so vpiObjTypeVal is asked
  // for again before each read.
  read.format = vpiObjTypeVal;
  vpi_get_value(row, &read);
  EXPECT_EQ(read.format, vpiStringVal);
  EXPECT_STREQ(read.value.str, "01:0");
  put.format = vpiBinStrVal;
  vpi_put_value(row, &put, nullptr, vpiNoDelay);
  read.format = vpiObjTypeVal;
  vpi_get_value(row, &read);
  EXPECT_EQ(read.format, vpiStringVal) << "always a string";
}

TEST_F(LumbraScopes, PathsThroughInstancesAndBlocks) {
  VObject* top = named(vpiModule, "top");
  vpi_put_str(vpiDefName, top, "top");
  VObject* sub = named(vpiModule, "sub");
  vpi_put_str(vpiDefName, sub, "sub");
  // A null scope enters the definition in the design itself, which is where the first part of a
  // path is looked up when the search starts from no object.
  vpi_add_handle(vpiModule, nullptr, top);
  vpi_add_handle(vpiModule, nullptr, sub);
  VObject* deep = declare(sub, vpiReg, "deep");
  VObject* u1 = named(vpiUdp, "u1");
  // The instance shares the definition name "sub" with the module and holds nothing else that
  // leads there. The path top.u1.deep finds u1 in top, goes on to sub through that name, and finds
  // deep in it.
  vpi_put_str(vpiDefName, u1, "sub");
  vpi_add_handle(vpiUdp, top, u1);
  VObject* blk = named(vpiNamedBegin, "blk");
  vpi_put_handle(vpiParent, blk, top);
  vpi_add_handle(vpiNamedBegin, top, blk);
  VObject* inner = declare(blk, vpiReg, "inner");
  EXPECT_EQ(vpi_handle_by_name("top.u1.deep", nullptr), deep);
  // The start is inside the block: the search climbs from inner through blk to top, finds u1
  // there, and then goes down into the definition as the full path did.
  EXPECT_EQ(vpi_handle_by_name("u1.deep", inner), deep);
  EXPECT_EQ(vpi_handle_by_name("top.blk.inner", nullptr), inner);
  EXPECT_EQ(vpi_handle_by_name("blk", inner), blk);
  EXPECT_EQ(vpi_handle(vpiScope, inner), blk);
  EXPECT_STREQ(vpi_get_str(vpiFullName, inner), "top.blk.inner");
  EXPECT_EQ(u1->getDefinition(), sub) << "bound on the first path through it";
}
