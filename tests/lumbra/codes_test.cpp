// The code tables: each numbering space complete and unique, and the access
// dispatch (read from two separate tables of the object model) consistent.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "LUMBRA/vpi_codes.h"

namespace {

// One table entry: the code and the operation's name as text, so that entries of different tables
// can be compared by spelling.
struct Row {
  int code;
  std::string op;
};

// Each macro expands to a test of k, so a single pass over the access table collects the rows of
// the requested kind in table order. An unknown kind gives an empty list.
std::vector<Row> rows(const char* kind) {
  std::vector<Row> out;
  std::string k(kind);
#define LB_GET(code, op) if (k == "get") out.push_back({code, #op});
#define LB_PUT_INT(code, op) if (k == "put_int") out.push_back({code, #op});
#define LB_GET_STR(code, op) if (k == "get_str") out.push_back({code, #op});
#define LB_PUT_STR(code, op) if (k == "put_str") out.push_back({code, #op});
#define LB_HANDLE(code, op) if (k == "handle") out.push_back({code, #op});
#define LB_PUT_HANDLE(code, op) if (k == "put_handle") out.push_back({code, #op});
#define LB_ITERATE(code, op) if (k == "iterate") out.push_back({code, #op});
#define LB_ADD(code, op) if (k == "add") out.push_back({code, #op});
// The five scope macros carry no operation name, so a fixed text marks which one produced the row;
// the adder test counts these texts.
#define LB_ADD_SCOPE_ITEM(code) if (k == "scope") out.push_back({code, "addContents"});
#define LB_ADD_NAMED_SCOPE_ITEM(code) if (k == "scope") out.push_back({code, "addContents+named"});
#define LB_ADD_SCOPE_ITEM_IF_NAMED(code) if (k == "scope") out.push_back({code, "addContents+named?"});
#define LB_ADD_NAMED(code) if (k == "scope") out.push_back({code, "named"});
#define LB_ADD_DEFINITION(code) if (k == "scope") out.push_back({code, "definition"});
#include "LUMBRA/vpi_access.def"
  return out;
}

// The operation a getter mirrors: getX and setX, iterateX and addX.
std::map<int, std::string> stems(const std::vector<Row>& list, const std::string& prefix) {
  std::map<int, std::string> out;
  for (const Row& row : list) {
    EXPECT_EQ(row.op.compare(0, prefix.size(), prefix), 0) << row.op;
    // emplace reports false for a code already present, which makes a duplicate row a failure
    // instead of silently dropping it. With prefix "get", an operation getX is stored as X.
    EXPECT_TRUE(out.emplace(row.code, row.op.substr(prefix.size())).second) << "code " << row.code << " twice";
  }
  return out;
}


std::map<int, std::string> without(std::map<int, std::string> map, std::initializer_list<int> codes) {
  // Each exception must really be present, so one that no longer applies fails the test rather
  // than going unnoticed. The map is taken by value and the caller's copy stays whole.
  for (int code : codes) EXPECT_EQ(map.erase(code), 1u) << code;
  return map;
}

}  // namespace

TEST(LumbraCodes, EveryNumberingSpaceIsCompleteAndUnique) {
  std::vector<int> types, relations, properties, formats;
// Each table is included with its macro defined to push the number, then the macro is undefined.
// The vectors keep table order, which the checks below depend on.
#define LB_TYPE(name, number) types.push_back(number);
#include "LUMBRA/vpi_types.def"
#undef LB_TYPE
#define LB_RELATION(name, number) relations.push_back(number);
#include "LUMBRA/vpi_relations.def"
#undef LB_RELATION
#define LB_PROPERTY(name, number) properties.push_back(number);
#include "LUMBRA/vpi_properties.def"
#undef LB_PROPERTY
#define LB_FORMAT(name, number) formats.push_back(number);
#include "LUMBRA/vpi_formats.def"
#undef LB_FORMAT
  std::vector<int> operators, constants, checks;
#define LB_OPERATOR(name, number) operators.push_back(number);
#include "LUMBRA/vpi_operators.def"
#undef LB_OPERATOR
#define LB_CONSTANT_TYPE(name, number) constants.push_back(number);
#include "LUMBRA/vpi_constant_types.def"
#undef LB_CONSTANT_TYPE
#define LB_TIMING_CHECK(name, number) checks.push_back(number);
#include "LUMBRA/vpi_timing_checks.def"
#undef LB_TIMING_CHECK
  // The counts are asserted before the loops because operators[i] and its siblings would otherwise
  // read past the end of a short table.
  ASSERT_EQ(operators.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(operators[i], i + 1);
  ASSERT_EQ(constants.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(constants[i], i + 1);
  ASSERT_EQ(checks.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(checks[i], i + 1);
  EXPECT_EQ(int(vpiTriReg), 7);
  ASSERT_EQ(types.size(), 70u);
  // Position i must hold i + 1, so this checks order, gaps and duplicates at once.
  for (int i = 0; i < 70; ++i) EXPECT_EQ(types[i], i + 1);
  ASSERT_EQ(formats.size(), 13u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(formats[i], i + 1);
  EXPECT_EQ(relations.size(), 28u);
  // There are 28 relations within the 34 numbers from 71 to 104, so gaps are allowed and only
  // range and uniqueness are checked. The range starts right after the 70 types.
  for (int number : relations) EXPECT_TRUE(number >= 71 && number <= 104) << number;
  EXPECT_EQ(std::set<int>(relations.begin(), relations.end()).size(), relations.size());
  EXPECT_EQ(properties.size(), 39u);
  // A set drops repeats, so equal sizes mean that no property number occurs twice.
  EXPECT_EQ(std::set<int>(properties.begin(), properties.end()).size(), properties.size());
  // The spaces overlap, which is why each has its own enum.
  EXPECT_EQ(int(vpiParent), 81);
  EXPECT_EQ(int(lbParenthesized), 81);
  EXPECT_EQ(int(vpiModule), 32);
  EXPECT_EQ(int(vpiStrength1), 32);
  EXPECT_EQ(int(vpiNamedFork), 35);
  EXPECT_EQ(int(vpiUndefined), -1);
  EXPECT_EQ(int(vpiNoDelay), 1);
}

TEST(LumbraCodes, SettersMirrorTheGettersOfTheSameCodes) {
  // vpi_get reaches two computed properties without setters; the default net
  // type has a setter whose value vpi_get does not read back.
  EXPECT_EQ(without(stems(rows("get"), "get"), {vpiScalar, vpiVector}),
            without(stems(rows("put_int"), "set"), {vpiDefNetType}));
  EXPECT_EQ(rows("get").size(), 33u);
  EXPECT_EQ(without(stems(rows("get_str"), "get"), {vpiFullName}), stems(rows("put_str"), "set"));
  // Of the 26 handle getters only vpiUdpDefn lacks a setter, which leaves 25 pairs.
  EXPECT_EQ(without(stems(rows("handle"), "get"), {vpiUdpDefn}), stems(rows("put_handle"), "set"));
  EXPECT_EQ(rows("handle").size(), 26u);
}

TEST(LumbraCodes, EveryIteratedListHasItsAdder) {
  // vpiMemoryWord is excepted because it has an adder row but no iterate row in this table.
  EXPECT_EQ(stems(rows("iterate"), "iterate"), without(stems(rows("add"), "add"), {vpiMemoryWord}));
  std::map<std::string, int> kinds;
  // A text seen for the first time starts at 0, so a kind missing from the table shows up as a
  // count of 0 below.
  for (const Row& row : rows("scope")) ++kinds[row.op];
  EXPECT_EQ(kinds["addContents"], 6);
  EXPECT_EQ(kinds["addContents+named"], 12);
  EXPECT_EQ(kinds["addContents+named?"], 2);
  EXPECT_EQ(kinds["named"], 2);
  EXPECT_EQ(kinds["definition"], 1);
}

TEST(LumbraCodes, EveryOperatorHasOneSizeRule) {
  std::vector<int> operators;
  std::map<std::string, int> rules;
// Each row records both its operator number and its rule's spelling, so one pass serves the order
// check and the count per rule.
#define LB_OPERATOR_SIZE(op, rule) \
  operators.push_back(op);         \
  ++rules[#rule];
#include "LUMBRA/vpi_operator_sizes.def"
#undef LB_OPERATOR_SIZE
  ASSERT_EQ(operators.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(operators[i], i + 1);
  // The counts add up to the 40 operators: 5 + 11 + 1 + 1 + 1 + 21. Comparing the whole map also
  // catches a rule name that is not listed here.
  EXPECT_EQ(rules, (std::map<std::string, int>{
                       {"First", 5}, {"Largest", 11}, {"Conditional", 1}, {"Sum", 1}, {"Repeat", 1}, {"One", 21}}));
}
