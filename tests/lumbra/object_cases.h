// Tables of cases for the design-object classes, read through the access
// functions only: an object is created by type, every field a class keeps is
// written and read back, and every code it does not keep is shown to change
// nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LUMBRA/access.h"
#include "tests/lumbra/lumbra_fixture.h"

namespace objectcases {

// An integer field: its value after creation, then values written and what
// reads back (a packed field keeps only its own bits).
struct IntField {
  int code;
  int initial;
  std::vector<std::pair<int, int>> writes = {{7, 7}, {0, 0}};
};

// A one-to-many relation; some hand out no iterator while they are empty.
struct ListField {
  int code;
  bool nullWhenEmpty;
};

struct ClassCase {
  int type;
  const char* className;
  int answeredType;
  std::vector<IntField> ints;
  std::vector<int> texts;
  std::vector<int> handles;
  std::vector<ListField> lists;
};

inline std::vector<int> codesOf(const char* kind) {
  std::vector<int> out;
  std::string k(kind);
#define LB_PUT_INT(code, op) \
  if (k == "int") out.push_back(code);
#define LB_PUT_STR(code, op) \
  if (k == "text") out.push_back(code);
#define LB_PUT_HANDLE(code, op) \
  if (k == "handle") out.push_back(code);
#define LB_ITERATE(code, op) \
  if (k == "list") out.push_back(code);
#include "LUMBRA/vpi_access.def"
  return out;
}

inline const std::vector<int>& subTypeCodes() {
  static const std::vector<int> codes = {vpiNetType, vpiPrimType, vpiPathType, vpiTchkType,
                                         vpiOpType,  vpiConstType, vpiCaseType};
  return codes;
}

inline bool isSubTypeCode(int code) {
  const std::vector<int>& codes = subTypeCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

inline std::vector<VObject*> scanAll(VObject* iterator) {
  std::vector<VObject*> out;
  while (VObject* h = vpi_scan(iterator)) out.push_back(h);
  return out;
}

// Every object keeps its place and its parent.
inline void addPosition(ClassCase& c) {
  c.ints.push_back({vpiLineNo, 0, {{12, 12}, {-3, -3}}});
  c.texts.push_back(vpiFile);
  c.handles.push_back(vpiParent);
}

inline void checkIntegers(VObject* o, const ClassCase& c) {
  // The codes that read a property the vpi_get side does not answer from
  // the object are checked apart.
  const std::set<int> apart = {vpiDefNetType};
  bool keepsSubType = false;
  for (const IntField& f : c.ints) keepsSubType |= isSubTypeCode(f.code);
  for (const IntField& f : c.ints) {
    EXPECT_EQ(vpi_get(f.code, o), f.initial) << "initial value of code " << f.code;
    for (const auto& w : f.writes) {
      vpi_put_int(f.code, o, w.first);
      EXPECT_EQ(vpi_get(f.code, o), w.second) << "code " << f.code << " after writing " << w.first;
      if (isSubTypeCode(f.code)) {
        for (int alias : subTypeCodes()) EXPECT_EQ(vpi_get(alias, o), w.second) << "subtype code " << alias;
      }
    }
    vpi_put_int(f.code, o, f.initial);
  }
  for (int code : codesOf("int")) {
    bool kept = std::any_of(c.ints.begin(), c.ints.end(), [&](const IntField& f) { return f.code == code; });
    if (kept || apart.count(code) || (keepsSubType && isSubTypeCode(code))) continue;
    int before = vpi_get(code, o);
    vpi_put_int(code, o, 12345);
    EXPECT_EQ(vpi_get(code, o), before) << "code " << code << " is not kept";
  }
}

inline void checkTexts(VObject* o, const ClassCase& c) {
  for (int code : codesOf("text")) {
    bool kept = std::find(c.texts.begin(), c.texts.end(), code) != c.texts.end();
    const char* before = vpi_get_str(code, o);
    // The object keeps the caller's pointer, not a copy.
    static const char text[] = "kept text";
    vpi_put_str(code, o, text);
    if (kept) {
      EXPECT_EQ(before, nullptr) << "code " << code;
      EXPECT_EQ(vpi_get_str(code, o), text) << "code " << code;
      vpi_put_str(code, o, nullptr);
    } else {
      EXPECT_EQ(vpi_get_str(code, o), before) << "code " << code << " is not kept";
    }
  }
}

inline void checkHandles(VObject* o, const ClassCase& c) {
  for (int code : codesOf("handle")) {
    bool kept = std::find(c.handles.begin(), c.handles.end(), code) != c.handles.end();
    VObject* before = vpi_handle(code, o);
    VObject* value = vpi_create(vpiNullStmt);
    vpi_put_handle(code, o, value);
    if (kept) {
      EXPECT_EQ(before, nullptr) << "code " << code;
      EXPECT_EQ(vpi_handle(code, o), value) << "code " << code;
      vpi_put_handle(code, o, nullptr);
    } else {
      EXPECT_EQ(vpi_handle(code, o), before) << "code " << code << " is not kept";
    }
  }
}

inline void checkLists(VObject* o, const ClassCase& c) {
  for (int code : codesOf("list")) {
    auto field = std::find_if(c.lists.begin(), c.lists.end(), [&](const ListField& f) { return f.code == code; });
    VObject* a = vpi_create(vpiNullStmt);
    VObject* b = vpi_create(vpiNullStmt);
    if (field == c.lists.end()) {
      EXPECT_EQ(vpi_iterate(code, o), nullptr) << "code " << code;
      vpi_add_handle(code, o, a);
      EXPECT_EQ(vpi_iterate(code, o), nullptr) << "code " << code << " is not kept";
      continue;
    }
    VObject* empty = vpi_iterate(code, o);
    if (field->nullWhenEmpty) {
      EXPECT_EQ(empty, nullptr) << "code " << code;
    } else {
      ASSERT_NE(empty, nullptr) << "code " << code;
      EXPECT_EQ(vpi_scan(empty), nullptr) << "code " << code;
    }
    // In order, a handle added twice listed twice.
    vpi_add_handle(code, o, a);
    vpi_add_handle(code, o, b);
    vpi_add_handle(code, o, a);
    EXPECT_EQ(scanAll(vpi_iterate(code, o)), (std::vector<VObject*>{a, b, a})) << "code " << code;
  }
}

inline void checkClass(ClassCase c) {
  addPosition(c);
  SCOPED_TRACE(std::string(c.className) + " created as type " + std::to_string(c.type));
  VObject* o = vpi_create(c.type);
  ASSERT_NE(o, nullptr);
  EXPECT_STREQ(o->className(), c.className);
  EXPECT_EQ(vpi_get(vpiType, o), c.answeredType);
  checkIntegers(o, c);
  checkTexts(o, c);
  checkHandles(o, c);
  checkLists(o, c);
}

}  // namespace objectcases

// Started and with a design, so that vpi_create makes objects.
class LumbraObjectTest : public LumbraTest {
protected:
  void SetUp() override {
    LumbraTest::SetUp();
    setLibraryInitialised(true);
  }
  void TearDown() override {
    setLibraryInitialised(false);
    LumbraTest::TearDown();
  }
};
