// The factory table: every object type has its class or none, and each
// object made answers its class and its type.
#include <set>
#include <string>

#include "tests/lumbra/object_cases.h"

using LumbraFactory = LumbraObjectTest;

TEST_F(LumbraFactory, EveryTypeMakesItsClassOrNothing) {
  std::set<int> made;
  struct Row {
    int type;
    std::string className;
    int setsType;
  };
  std::vector<Row> rows;
#define LB_FACTORY(type, Class, setsType) rows.push_back({type, #Class, setsType});
#include "LUMBRA/vpi_factory.def"
#undef LB_FACTORY
  for (const Row& row : rows) {
    EXPECT_TRUE(made.insert(row.type).second) << "type " << row.type << " twice";
    VObject* o = vpi_create(row.type);
    ASSERT_NE(o, nullptr) << row.type;
    EXPECT_EQ(o->className(), row.className) << row.type;
    // A select without a parent is a net bit unless it is a part select.
    bool select = row.className == "VVariableBit" && row.type != vpiPartSelect;
    EXPECT_EQ(vpi_get(vpiType, o), select ? int(vpiNetBit) : row.type) << row.className;
    EXPECT_EQ(o->getFile(), nullptr);
    EXPECT_EQ(o->getLineNo(), 0);
    EXPECT_EQ(o->getParent(), nullptr);
    EXPECT_NE(vpi_create(row.type), o) << "a new object each time";
  }
  const std::set<int> none = {vpiInterModPath, vpiIterator, vpiSchedEvent, vpiSwitch, vpiTimeQueue, vpiUserSystf};
  for (int type = -2; type <= 72; ++type) {
    if (made.count(type)) continue;
    EXPECT_TRUE(none.count(type) || type < 1 || type > 70) << "type " << type << " has no class";
    EXPECT_EQ(vpi_create(type), nullptr) << type;
  }
  EXPECT_EQ(made.size(), 64u);
}
