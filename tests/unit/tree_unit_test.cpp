// Design units: kinds and time scales, unnamed gate names, ports by
// position and by name, used library units, the current unit's library
// type, copies (an instance copies its definition, a definition that
// instantiates itself stops the copy), the listings, hierarchical names and
// the evaluation of a primitive.

#include <map>
#include <string>
#include <vector>

#include "tests/unit/tree_fixture.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/module_items.h"

using TreeUnitTest = TreeSimTest;

namespace {

// Overwrites the location through the object's nodeInfo pointer. A cloned table row is shown
// further down to keep the same nodeInfo pointer, so a stamp made through one such object is seen
// through the other.
void at(VDesignObject* o, const char* file, int line) {
  o->nodeInfo->file = file;
  o->nodeInfo->line = line;
}

// The map is a function-local static, so its entries outlive a single test. It holds plain
// pointers and never deletes the units; a test that relies on its contents clears it first.
std::map<std::string, VDesignObject*>& unitsByName() {
  static std::map<std::string, VDesignObject*> units;
  return units;
}

// Stands in for the design's unit lookup once assigned to findDesignUnit. It uses find rather than
// the index operator, so asking for an unknown name returns null and does not add an empty entry.
VDesignObject* findTestUnit(const char* name) {
  auto found = unitsByName().find(name);
  return found == unitsByName().end() ? nullptr : found->second;
}

// Registering a second unit under the same name replaces the first in the map. The entry has an
// effect only while findDesignUnit points at findTestUnit.
VModuleDefinition* module(const char* name, int libType = LIB_SOURCE) {
  VModuleDefinition* m = new VModuleDefinition(name, nullptr);
  m->setLibType(libType);
  unitsByName()[name] = m;
  return m;
}

// Binds the instance directly instead of leaving that to resolution. definitionName is read only
// when definition is null, which is how a test builds an instance that names a unit but has no
// view.
VModuleInstance* instantiate(VDesignUnit* parent, const char* instance, VDesignUnit* definition,
                             const char* definitionName = nullptr) {
  VModuleInstance* i =
      new VModuleInstance(instance, definition ? definition->getName() : definitionName, new VObjectList(0));
  i->setView(definition);
  parent->declare(i);
  return i;
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character after the last hit, so overlapping matches count: "aa" occurs
  // twice in "aaa".
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(TreeUnitTest, KindsAndTheTimescaleInForce) {
  VModuleDefinition& plain = *new VModuleDefinition("m", nullptr);
  EXPECT_EQ(plain.kind(), KIND_MODULE);
  EXPECT_EQ(plain.isModule(), 1);
  EXPECT_EQ(plain.isPrimitive(), 0);
  // Checked before the query below is installed: with no time scale supplied the unit reads -1 and
  // the precision 0, while the definition built afterwards reads 9 and 12.
  EXPECT_EQ(plain.getTimeUnit(), -1);
  EXPECT_EQ(plain.getTimePrecision(), 0);
  EXPECT_EQ(plain.getSpecifyBlock(), nullptr);
  EXPECT_EQ(plain.getLibType(), LIB_SOURCE);
  EXPECT_EQ(plain.getUsed(), 0);
  EXPECT_EQ(plain.getCell(), 0);
  timeScaleInForceQuery = [](int& unit, int& precision) {
    unit = 9;
    precision = 12;
  };
  VModuleDefinition& timed = *new VModuleDefinition("t", nullptr);
  EXPECT_EQ(timed.getTimeUnit(), 9);
  EXPECT_EQ(timed.getTimePrecision(), 12);

  VUdpDefinition& udp = *new VUdpDefinition("u", nullptr);
  EXPECT_EQ(udp.kind(), KIND_UDP);
  EXPECT_EQ(udp.isPrimitive(), 1);
  EXPECT_EQ(udp.isModule(), 0);
  EXPECT_EQ(udp.getTableType(), UDP_UNDECIDED);
  EXPECT_EQ(udp.getTableEntries(), nullptr);

  VUdpTableEntry& row = *new VUdpTableEntry("0?", '1', ' ', 0, -1);
  EXPECT_EQ(row.kind(), KIND_UDP_TABLE_ENTRY);
  EXPECT_EQ(row.getEdge(), 0);
  VUdpTableEntry& edgeRow = *new VUdpTableEntry("1", '0', '?', EDGE_POSEDGE, 1);
  EXPECT_EQ(edgeRow.getEdge(), EDGE_POSEDGE);
  VUdpTableEntry* rowCopy = objectCast<VUdpTableEntry>(edgeRow.clone(&udp));
  // The two assertions fix what clone carries over for a row: the nodeInfo pointer is the same,
  // but the symbols are null. A cloned row therefore cannot serve as a table row, which is why a
  // primitive's copy has to share the whole list.
  EXPECT_EQ(rowCopy->nodeInfo, edgeRow.nodeInfo);  // only the common part
  EXPECT_EQ(rowCopy->symbols, nullptr);
}

TEST_F(TreeUnitTest, UnnamedGatesAreNumberedPerModule) {
  VModuleDefinition& first = *new VModuleDefinition("a", nullptr);
  VModuleDefinition& second = *new VModuleDefinition("b", nullptr);
  // A braced list is evaluated from left to right, so the three calls are sure to yield the
  // numbers 0, 1 and 2 in that order.
  const char* names[] = {first.makeInstanceName(), first.makeInstanceName(), first.makeInstanceName()};
  EXPECT_STREQ(names[0], "$instance0");
  EXPECT_STREQ(names[1], "$instance1");
  EXPECT_STREQ(names[2], "$instance2");
  // Compares addresses, not text: each call must return its own string, because a reused buffer
  // would change the names already handed out.
  EXPECT_NE(names[0], names[1]);
  EXPECT_STREQ(second.makeInstanceName(), "$instance0");
  // Copied after three names were taken from the original, so a copied counter would give
  // "$instance3" here.
  VModuleDefinition* copy = objectCast<VModuleDefinition>(first.clone(nullptr));
  EXPECT_STREQ(copy->makeInstanceName(), "$instance0");  // the counter is not copied
}

TEST_F(TreeUnitTest, PortsByPositionAndByName) {
  VModuleDefinition& m = *new VModuleDefinition("m", nullptr);
  VModulePort* a = new VModulePort(new TestExpr("a"), "a");
  VModulePort* b = new VModulePort(new TestExpr("b"), "b");
  // A port with neither expression nor name still counts as a port and can hold a position, though
  // no name search can find it.
  VModulePort* empty = new VModulePort(nullptr, nullptr);
  VModulePort* again = new VModulePort(new TestExpr("c"), "a");
  // The net named "a" is declared ahead of the port "a", so a name search that stopped at the
  // first object of that name would miss the port.
  m.declare(new VNetDecl("a", NET_WIRE));
  for (VModulePort* p : {a, b}) m.declare(p);
  m.declare(new VRegDecl("x"));
  for (VModulePort* p : {empty, again}) m.declare(p);

  // Six objects were declared, but the net "a" and the reg "x" are not ports, which leaves four.
  EXPECT_EQ(m.getNPorts(), 4);
  struct {
    const char* name;
    // Expected results by name: "a" gives the first of the two ports so named, "x" gives null
    // because it is a reg, "A" gives null because case matters, and a null name is accepted and
    // finds nothing.
    VDesignObject* port;
  } byName[] = {{"a", a}, {"b", b}, {"x", nullptr}, {"zz", nullptr}, {"A", nullptr}, {nullptr, nullptr}};
  for (const auto& c : byName) EXPECT_EQ(m.getPort(c.name), c.port) << (c.name ? c.name : "null");

  // The literal 0 is an int, so this picks the lookup by position and not the one by name.
  EXPECT_EQ(m.getPort(0), nullptr);  // positions are given by resolution
  // All four ports still hold -1, the value before a position is set, so the search for -1 ends at
  // the first one declared.
  EXPECT_EQ(m.getPort(-1), a);
  VModulePort* inOrder[] = {a, b, empty, again};
  for (int i = 0; i < 4; ++i) inOrder[i]->setPosition(i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.getPort(i), inOrder[i]) << i;
  EXPECT_EQ(m.getPort(4), nullptr);
  // Reverses the positions after lookups have already been made: a moves to 3, b to 2, empty to 1
  // and again to 0. An answer remembered from the previous loop would fail the next one.
  for (int i = 0; i < 4; ++i) inOrder[i]->setPosition(3 - i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.getPort(i), inOrder[3 - i]) << i;

  // A port declared later is found, and an earlier one with the same
  // position still wins.
  VModulePort* late = new VModulePort(new TestExpr("d"), "d");
  // Both late and a now hold position 3; a was declared first and is the one getPort(3) must
  // return.
  late->setPosition(3);
  m.declare(late);
  EXPECT_EQ(m.getNPorts(), 5);
  EXPECT_EQ(m.getPort("d"), late);
  EXPECT_EQ(m.getPort(3), a);

  // A redeclaration that puts a reg in a port's place takes the port away.
  m.redeclare(b, new VRegDecl("b"));
  // The name "b" still exists in the unit, but it now belongs to a reg, so the port lookup must
  // not return it.
  EXPECT_EQ(m.getPort("b"), nullptr);
  EXPECT_EQ(m.getNPorts(), 4);
  EXPECT_EQ(m.getPort(2), nullptr);  // b's position
  // Moves empty from position 1 into the gap left by b. The same query that gave null just before
  // must now succeed, so a failed lookup may not be remembered either.
  empty->setPosition(2);
  EXPECT_EQ(m.getPort(2), empty);
}

// Units with few ports are searched in order and larger ones through a name
// table: both find the first port of a name, and neither a port taken away.
TEST_F(TreeUnitTest, PortsByNameInSmallAndLargeUnits) {
  // The twin added below brings the number of ports at lookup time to 4, 16, 17 and 41.
  for (int n : {3, 15, 16, 40}) {
    VModuleDefinition& m = *new VModuleDefinition("m", nullptr);
    std::vector<VModulePort*> ports;
    std::vector<std::string> names;
    // All names are stored before any c_str() pointer is taken, because growing the vector can
    // move the strings and leave earlier pointers dangling.
    for (int i = 0; i < n; ++i) names.push_back("p" + std::to_string(i));
    for (int i = 0; i < n; ++i) {
      ports.push_back(new VModulePort(new TestExpr(names[i].c_str()), names[i].c_str()));
      m.declare(ports.back());
    }
    // Shares the name "p0" with the first port but is declared last, so a table that let later
    // entries overwrite earlier ones would return it by mistake.
    VModulePort* twin = new VModulePort(new TestExpr("q"), names[0].c_str());
    m.declare(twin);
    for (int i = 0; i < n; ++i) EXPECT_EQ(m.getPort(names[i].c_str()), ports[i]) << n << " " << i;
    EXPECT_EQ(m.getPort("missing"), nullptr) << n;
    // Comes after the lookups on purpose: if a name table was built by then, it has to drop the
    // removed port while keeping the entry for "p0".
    m.redeclare(ports[n - 1], new VRegDecl(names[n - 1].c_str()));
    EXPECT_EQ(m.getPort(names[n - 1].c_str()), nullptr) << n;
    EXPECT_EQ(m.getPort(names[0].c_str()), ports[0]) << n;
  }
}

TEST_F(TreeUnitTest, UsedLibraryUnitsAreMarkedThroughTheirInstances) {
  // Drops units left by other tests, so that a name such as "missing" really has no entry.
  unitsByName().clear();
  findDesignUnit = findTestUnit;
  VModuleDefinition* source = module("top");
  VModuleDefinition* otherSource = module("other");
  VModuleDefinition* fromFile = module("cell", LIB_FILE);
  VModuleDefinition* fromDirectory = module("leaf", LIB_DIRECTORY);
  VModuleDefinition* unusedUser = module("unused_user", LIB_DIRECTORY);
  VModuleDefinition* reachedOnlyFromLibrary = module("lib_only", LIB_FILE);
  instantiate(source, "u1", fromFile);
  instantiate(source, "u2", nullptr, "missing");  // no such unit: nothing to do
  // A source unit keeps its type, but the walk has to pass through it to reach the library units
  // it uses.
  instantiate(source, "u3", otherSource);
  instantiate(fromFile, "c1", fromDirectory);
  instantiate(fromFile, "c2", fromFile);  // marked before it is met again
  // Closes a loop, cell to leaf and back to cell. The walk ends only because a unit is marked
  // before its instances are followed.
  instantiate(fromDirectory, "l1", fromFile);
  // Nothing reachable from top instantiates unused_user, so neither it nor the unit it uses may be
  // marked.
  instantiate(unusedUser, "x1", reachedOnlyFromLibrary);
  instantiate(otherSource, "o1", fromDirectory);

  source->markUsedLibraryModules();
  struct {
    VDesignUnit* unit;
    int libType;
  } cases[] = {
      {source, LIB_SOURCE},        {otherSource, LIB_SOURCE},
      {fromFile, LIB_FILE_USED},   {fromDirectory, LIB_DIRECTORY_USED},
      {unusedUser, LIB_DIRECTORY}, {reachedOnlyFromLibrary, LIB_FILE},
  };
  for (const auto& c : cases) EXPECT_EQ(c.unit->getLibType(), c.libType) << c.unit->getName();

  // The map still contains "cell"; it is the missing lookup function that keeps it from being
  // found. The call passes by returning without a crash.
  findDesignUnit = nullptr;  // no design run: nothing can be found
  VModuleDefinition* lonely = new VModuleDefinition("lonely", nullptr);
  instantiate(lonely, "u", nullptr, "cell");
  lonely->markUsedLibraryModules();
}

TEST_F(TreeUnitTest, CurrentUnitLibraryTypeSilencesLibraryCells) {
  // With no current design unit the answer is -1 rather than one of the library types.
  EXPECT_EQ(currentUnitLibType(), -1);
  // The message manager asks the design's state, as a run installs it.
  VDesignState design;
  // Points a global at a local object, so it must be set back to null before design goes out of
  // scope at the end of the test.
  theLibraryState = &design;
  EXPECT_EQ(design.currentUnitLibType(), -1);
  VModuleDefinition& cell = *new VModuleDefinition("cell", nullptr);
  currentDesignUnit = &cell;
  struct {
    int libType;
    // Only the two unused library types silence the warning. A library file marked as used prints
    // again, just like source text, although the same message with the same arguments was printed
    // in the first round.
    bool printed;
  } cases[] = {{LIB_SOURCE, true}, {LIB_FILE, false}, {LIB_DIRECTORY, false}, {LIB_FILE_USED, true}};
  for (const auto& c : cases) {
    cell.setLibType(c.libType);
    EXPECT_EQ(currentUnitLibType(), c.libType);
    std::string out = captureStdout([] { reportMessage(WARN_VAR_HIDES_VAR, "x", "c.v", 2); });
    EXPECT_EQ(!out.empty(), c.printed) << c.libType;
  }
  theLibraryState = nullptr;
}

TEST_F(TreeUnitTest, InstanceCopyGetsItsOwnCopyOfTheDefinition) {
  // Installed before sub is built, so that sub has a time scale whose values, 9 and 12, can be
  // recognised in its copy.
  timeScaleInForceQuery = [](int& unit, int& precision) {
    unit = 9;
    precision = 12;
  };
  VModuleDefinition* sub = new VModuleDefinition("sub", nullptr);
  VRange* range = new VRange(new VDecimalNumber(7), new VDecimalNumber(0));
  VDecimalNumber* value = new VDecimalNumber(4);
  VParameterDecl* parameter = new VParameterDecl("P", nullptr, value);
  VRegDecl* reg = new VRegDecl("r", range);
  VModulePort* port = new VModulePort(new TestExpr("r"), "r");
  for (VDesignObject* d : std::initializer_list<VDesignObject*>{parameter, reg, port}) sub->declare(d);
  // Sets values other than the defaults of 0 and LIB_SOURCE, so the checks on the copy prove that
  // they were carried over and not merely initialised.
  sub->setUsed(1);
  sub->setLibType(LIB_FILE_USED);
  sub->makeInstanceName();

  VModuleDefinition* top = new VModuleDefinition("top", nullptr);
  VDriveStrength* strength = new VDriveStrength(-7, 7);
  VDecimalNumber* override = new VDecimalNumber(8);
  VModuleInstance* u1 = new VModuleInstance("u1", "sub", listOf({new VPortConnection(new TestExpr("w"))}),
                                            listOf({override}), strength, nullptr);
  u1->setView(sub);
  top->declare(u1);

  // Cloning top reaches sub only through u1: copying the instance copies the definition it is
  // bound to. The null argument leaves the new top without a parent.
  VModuleDefinition* topCopy = objectCast<VModuleDefinition>(top->clone(nullptr));
  ASSERT_NE(topCopy, nullptr);
  EXPECT_STREQ(topCopy->getName(), "top");
  EXPECT_EQ(topCopy->getInstanceName(), nullptr);
  EXPECT_EQ(topCopy->getParent(), nullptr);
  VModuleInstance* u1Copy = objectCast<VModuleInstance>(topCopy->findLocal("u1"));
  ASSERT_NE(u1Copy, nullptr);
  EXPECT_NE(u1Copy, u1);
  // A pointer comparison: the copied instance uses the same name string as the original.
  EXPECT_EQ(u1Copy->getName(), u1->getName());
  EXPECT_STREQ(u1Copy->getViewName(), "sub");
  EXPECT_EQ(u1Copy->getDriveStrength(), strength);
  // The two argument lists are treated differently: the parameter override is the very same object
  // in both instances, while each port connection is copied.
  EXPECT_EQ(u1Copy->getParameters()->items[0], override);
  EXPECT_NE(u1Copy->getConnections()->items[0], u1->getConnections()->items[0]);
  EXPECT_EQ(u1Copy->getDirection(), 4);

  VModuleDefinition* subCopy = objectCast<VModuleDefinition>(u1Copy->getView());
  ASSERT_NE(subCopy, nullptr);
  EXPECT_NE(subCopy, sub);
  // getObject and getView must agree on the new definition; if one still led to sub, the copied
  // tree would reach back into the original.
  EXPECT_EQ(u1Copy->getObject(), subCopy);
  EXPECT_STREQ(subCopy->getName(), "sub");
  // The parameter, the reg and the port.
  EXPECT_EQ(subCopy->getObjects()->count, 3);
  EXPECT_EQ(subCopy->getUsed(), 1);
  EXPECT_EQ(subCopy->getLibType(), LIB_FILE_USED);
  EXPECT_EQ(subCopy->getTimeUnit(), 9);
  EXPECT_EQ(subCopy->getTimePrecision(), 12);
  VParameterDecl* parameterCopy = objectCast<VParameterDecl>(subCopy->findLocal("P"));
  ASSERT_NE(parameterCopy, nullptr);
  EXPECT_NE(parameterCopy, parameter);
  EXPECT_EQ(parameterCopy->getRhs(), value);  // constants are shared
  VRegDecl* regCopy = objectCast<VRegDecl>(subCopy->findLocal("r"));
  ASSERT_NE(regCopy, nullptr);
  EXPECT_NE(regCopy, reg);
  EXPECT_EQ(regCopy->getRange(), range);  // ranges are shared
  VDesignObject* portCopy = subCopy->getPort("r");
  ASSERT_NE(portCopy, nullptr);
  EXPECT_NE(portCopy, port);
  EXPECT_EQ(subCopy->getNPorts(), 1);

  // Every instance copy gets a definition copy of its own.
  VModuleInstance* again = objectCast<VModuleInstance>(u1->clone(top));
  // Compares with both the first copy and the original: cloning the same instance twice must yield
  // two separate definitions, so that instances do not share declarations.
  EXPECT_NE(again->getView(), subCopy);
  EXPECT_NE(again->getView(), sub);
  // An instance that was never bound is copied without a view; the name "nothing" does not have to
  // lead to a unit.
  VModuleInstance& unbound = *new VModuleInstance("u9", "nothing");
  EXPECT_EQ(objectCast<VModuleInstance>(unbound.clone(top))->getView(), nullptr);
}

TEST_F(TreeUnitTest, PrimitiveCopySharesItsTable) {
  VUdpDefinition& udp = *new VUdpDefinition("mux", nullptr);
  VObjectList* rows = listOf({new VUdpTableEntry("00", '0', ' ', 0, -1)});
  udp.setTableEntries(rows);
  udp.setTableType(UDP_COMBINATIONAL);
  VRegDecl* q = new VRegDecl("q");
  VBasedNumber* zero = new VBasedNumber(BASE_BINARY, "0");
  // The reg q is given to the primitive only as its initial object and is not declared in it, so
  // the copy has to duplicate it through this link. The number beside it stays shared.
  udp.setInitial(q, zero);
  udp.declare(new VNetDecl("o", NET_WIRE));
  VUdpDefinition* copy = objectCast<VUdpDefinition>(udp.clone(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getName(), "mux");
  EXPECT_EQ(copy->getTableEntries(), rows);
  EXPECT_EQ(copy->getTableType(), UDP_COMBINATIONAL);
  EXPECT_NE(copy->getInitialObject(), q);
  EXPECT_STREQ(copy->getInitialObject()->getName(), "q");
  EXPECT_EQ(copy->getInitialNumber(), zero);
  EXPECT_NE(copy->findLocal("o"), nullptr);
  EXPECT_NE(copy->findLocal("o"), udp.findLocal("o"));
  // The event must refer to the copy, or scheduling it would evaluate the original primitive
  // instead.
  EXPECT_EQ(static_cast<VEvalEvent*>(copy->getEvalEvent())->object, copy);
}

TEST_F(TreeUnitTest, CopyStopsAtADefinitionThatInstantiatesItself) {
  VModuleDefinition* self = new VModuleDefinition("A", nullptr);
  VModuleInstance* inner = instantiate(self, "u1", self);
  // The warning prints the location of the instance, so it needs a known file and line.
  at(inner, "a.v", 4);
  std::string out;
  VModuleDefinition* copy = nullptr;
  out = captureStdout([&] { copy = objectCast<VModuleDefinition>(self->clone(nullptr)); });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(occurrences(out, "(W243)"), 1) << out;
  EXPECT_NE(out.find("a.v, line   4: Recursive task enable: A(instance A u1 (...);)\n"), std::string::npos) << out;
  VModuleInstance* innerCopy = objectCast<VModuleInstance>(copy->findLocal("u1"));
  ASSERT_NE(innerCopy, nullptr);
  // The inner instance itself is still copied; only its link to a definition is left empty, which
  // is what ends the recursion.
  EXPECT_EQ(innerCopy->getView(), nullptr);
  // The original instance remembers that it was reported, so a second copy of the same definition
  // is silent though it stops at the same place.
  out = captureStdout([&] { self->clone(nullptr); });
  EXPECT_EQ(out, "");  // said once

  // Through other definitions: B instantiates C, C instantiates B.
  VModuleDefinition* b = new VModuleDefinition("B", nullptr);
  VModuleDefinition* c = new VModuleDefinition("C", nullptr);
  instantiate(b, "x", c);
  // The instance that closes the loop. Copying top goes t1, B, x, C and then y, which names B
  // while B is still being copied, so the copy stops at y and the warning is about y.
  VModuleInstance* back = instantiate(c, "y", b);
  VModuleDefinition* top = new VModuleDefinition("T", nullptr);
  instantiate(top, "t1", b);
  instantiate(top, "t2", b);
  out = captureStdout([&] { copy = objectCast<VModuleDefinition>(top->clone(nullptr)); });
  // The copy stops at y twice, once below t1 and once below t2, but y is reported only the first
  // time.
  EXPECT_EQ(occurrences(out, "(W243)"), 1) << out;
  EXPECT_NE(out.find("Recursive task enable: B(instance B y (...);)"), std::string::npos) << out;
  EXPECT_TRUE(back->isReported());
  // Both branches must be equally complete. What stops the copy is a definition still open on the
  // current path, not one that was copied earlier, so t2 gets its own B and C after t1 is
  // finished.
  for (const char* name : {"t1", "t2"}) {
    VDesignObject* bCopy = copy->findLocal(name)->getView();
    ASSERT_NE(bCopy, nullptr);
    VDesignObject* cCopy = bCopy->findLocal("x")->getView();
    ASSERT_NE(cCopy, nullptr);
    EXPECT_NE(cCopy, c);
    EXPECT_EQ(cCopy->findLocal("y")->getView(), nullptr);
  }
  // A second, separate instance of C is copied in full.
  VModuleDefinition* other = new VModuleDefinition("O", nullptr);
  instantiate(other, "o1", c);
  VModuleDefinition* otherCopy = nullptr;
  out = captureStdout([&] { otherCopy = objectCast<VModuleDefinition>(other->clone(nullptr)); });
  // Entering the loop at C makes x the instance that closes it. x has not been reported yet, so
  // there is a new warning although y has already had its own.
  EXPECT_NE(out.find("Recursive task enable: C(instance C x (...);)"), std::string::npos) << out;
  VDesignObject* cAlone = otherCopy->findLocal("o1")->getView();
  ASSERT_NE(cAlone, nullptr);
  VDesignObject* bInside = cAlone->findLocal("y")->getView();
  ASSERT_NE(bInside, nullptr);
  // The mirror image of the case above: C and B are copied in full, and the empty view is now at x
  // instead of y.
  EXPECT_EQ(bInside->findLocal("x")->getView(), nullptr);
}

TEST_F(TreeUnitTest, DesignRecordsAndHierarchy) {
  VModuleDefinition* sub = new VModuleDefinition("sub", nullptr);
  // Gives sub some content, which shows that the hierarchy listing descends into instances and the
  // design records do not.
  sub->declare(new VInitialBlock(new TestStatement()));
  VUdpDefinition* udp = new VUdpDefinition("udp", nullptr);
  VModuleDefinition* top = new VModuleDefinition("top", nullptr);
  at(top, "top.v", 1);
  VModuleInstance* u1 = instantiate(top, "u1", sub);
  VGateInstance* g1 = new VGateInstance("g1");
  g1->setGateType(GATE_NAND);
  top->declare(g1);
  VInitialBlock* initial = new VInitialBlock(new TestStatement());
  VAlwaysBlock* always = new VAlwaysBlock(new TestStatement());
  VContinuousAssign* assign = new VContinuousAssign(new TestExpr("a"), new TestExpr("b"));
  for (VDesignObject* d : std::initializer_list<VDesignObject*>{initial, always, assign, new VRegDecl("r")})
    top->declare(d);
  VModuleInstance* p1 = instantiate(top, "p1", udp);
  int line = 3;
  for (VDesignObject* d : std::initializer_list<VDesignObject*>{u1, g1, initial, always, assign})
    at(d, "top.v", line++);
  at(p1, "top.v", 9);

  std::ostringstream records;
  // Objects come in order of declaration. Blocks and assignments have no name of their own and are
  // listed as "dummyinstance", and the initial block inside sub is absent.
  top->printDesignRecords(records);
  EXPECT_EQ(records.str(),
            "module top\nfilename top.v\nlinenumber 1\n"
            "instance sub u1\nfilename top.v\nlinenumber 3\n"
            "instance nand g1\nfilename top.v\nlinenumber 4\n"
            "instance initial dummyinstance\nfilename top.v\nlinenumber 5\n"
            "instance always dummyinstance\nfilename top.v\nlinenumber 6\n"
            "instance continuous dummyinstance\nfilename top.v\nlinenumber 7\n"
            "instance udp p1\nfilename top.v\nlinenumber 9\n");
  std::ostringstream primitive;
  udp->printDesignRecords(primitive);
  EXPECT_EQ(primitive.str(), "primitive udp\n");

  std::ostringstream hierarchy;
  // The name passed in does not show up in the output: the first line prints "top" twice. The
  // number is the depth, so the initial block of sub stands at 2, below u1. The instance p1 of a
  // primitive is left out here, although the design records list it.
  top->printHierarchy(hierarchy, "ignored", 0);
  EXPECT_EQ(hierarchy.str(),
            "hierarchy 0 top top\n"
            "hierarchy 1 u1 sub\n"
            "hierarchy 2 dummyinstance initial\n"
            "hierarchy 1 g1 nand\n"
            "hierarchy 1 dummyinstance initial\n"
            "hierarchy 1 dummyinstance always\n"
            "hierarchy 1 dummyinstance continuos\n");

  VModuleDefinition* self = new VModuleDefinition("A", nullptr);
  instantiate(self, "u1", self);
  std::ostringstream loop;
  // The instance u1 is printed, but the definition it leads back to is not opened again, so the
  // listing ends after two lines.
  self->printHierarchy(loop, nullptr, 0);
  EXPECT_EQ(loop.str(), "hierarchy 0 A A\nhierarchy 1 u1 A\n");
}

TEST_F(TreeUnitTest, HierarchicalNamesOfScopes) {
  VModuleDefinition* top = new VModuleDefinition("top", nullptr);
  VModuleDefinition* sub = new VModuleDefinition("sub", nullptr);
  VModuleDefinition* leaf = new VModuleDefinition("leaf", nullptr);
  // Instance name and parent are set by hand here to form the chain top, u1, u2 without making any
  // instances.
  sub->setInstanceName("u1");
  sub->setParent(top);
  leaf->setInstanceName("u2");
  leaf->setParent(sub);
  VTaskDecl* task = new VTaskDecl("t", leaf);
  VNamedBlock* block = new VNamedBlock("b", nullptr, task);
  VNamedBlock* nested = new VNamedBlock("n", nullptr, block);
  VFunctionDecl* function = new VScalarFunctionDecl("f", top);
  struct {
    VDesignObject* scope;
    const char* name;
  } cases[] = {
      {top, "top"},    {sub, "u1"}, {leaf, "u1.u2"}, {task, "u1.u2.t"}, {block, "u1.u2.t.b"}, {nested, "u1.u2.t.b.n"},
      {function, "f"},
  };
  for (const auto& c : cases) {
    std::ostringstream os;
    c.scope->printHierarchicalInstanceName(os);
    EXPECT_EQ(os.str(), c.name);
  }
}

TEST_F(TreeUnitTest, PrimitiveEvaluation) {
  struct {
    VDelay* delay;
    bool atOnce;
    int32_t steps;
  } cases[] = {
      {nullptr, true, 0},
      {new VConstantDelay(new VDecimalNumber(0)), true, 0},
      {new VConstantDelay(new VDecimalNumber(3)), false, 3},
  };
  // Sets the evaluated delay directly, as nothing in this test computes it from the number
  // expression.
  static_cast<VConstantDelay*>(cases[2].delay)->delayValue = 3;
  udpTableEvaluation = [](VUdpDefinition*, const unsigned char* previous, unsigned char* const* inputs,
                          unsigned char* output) { *output = previous[0] == LOGIC_0 && *inputs[0] == LOGIC_1; };
  for (const auto& c : cases) {
    // The queue is shared by the three cases, so an event left by one would spoil the count in the
    // next.
    queue.delayed.clear();
    VNetDecl* out = new VNetDecl("o", NET_WIRE, nullptr, c.delay);
    out->setDirection(2);
    // The net and the primitive's output pointers must refer to these same bytes, because eval is
    // checked through both: next holds the computed value and current the visible one.
    unsigned char current = LOGIC_0, next = LOGIC_X, previous = LOGIC_X;
    out->run().currentValue = &current;
    out->run().nextValue = &next;
    out->run().previousValue = &previous;
    out->setSizeClamped(1);
    unsigned char in0 = LOGIC_1, in1 = LOGIC_0;
    unsigned char* inputs[] = {&in0, &in1};
    // The table must see these old values before eval overwrites them with the inputs. For input 0
    // that is 0 then 1, giving output 1; updating them first would show 1 then 1 and give 0.
    unsigned char before[] = {LOGIC_0, LOGIC_X};
    VUdpDefinition& udp = *new VUdpDefinition("u", nullptr);
    udp.inputCount = 2;
    udp.inputValues = inputs;
    udp.previousInputs = before;
    udp.outputDeclaration = out;
    udp.outputCurrent = &current;
    udp.outputNext = &next;
    udp.outputPrevious = &previous;
    udp.eval();
    EXPECT_EQ(before[0], LOGIC_1);
    EXPECT_EQ(before[1], LOGIC_0);
    EXPECT_EQ(next, LOGIC_1);
    // The new value is computed in each case, but with a delay of 3 it reaches current only when
    // the queued event runs, which does not happen here.
    EXPECT_EQ(current, c.atOnce ? LOGIC_1 : LOGIC_0);
    if (c.atOnce) {
      EXPECT_TRUE(queue.delayed.empty());
    } else {
      // Stops the test if the queue is empty, since the next two lines index its first element.
      ASSERT_EQ(queue.delayed.size(), 1u);
      EXPECT_EQ(queue.delayed[0].first, out->getSetValueEvent());
      EXPECT_EQ(queue.delayed[0].second, c.steps);
    }
  }

  // Without the state tables the output keeps its value.
  udpTableEvaluation = nullptr;
  VRegDecl* q = new VRegDecl("q");
  // next differs from current on purpose: if eval passed next on without a table, current would
  // turn into 0 and the check would fail.
  unsigned char current = LOGIC_1, next = LOGIC_0;
  q->run().currentValue = &current;
  q->run().nextValue = &next;
  q->setSizeClamped(1);
  VUdpDefinition& latch = *new VUdpDefinition("l", nullptr);
  latch.outputDeclaration = q;
  latch.outputCurrent = &current;
  latch.outputNext = &next;
  latch.eval();
  EXPECT_EQ(current, LOGIC_1);
  VUdpDefinition& unlinked = *new VUdpDefinition("n", nullptr);
  unlinked.eval();  // nothing linked yet: nothing to do
}
