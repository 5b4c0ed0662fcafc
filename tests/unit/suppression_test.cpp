// In-source suppression lists.

#include "tests/unit/driver_fixture.h"

namespace {

// Feeds on and off conditions at file and line positions into a suppression table and asks whether
// a message number is suppressed at other positions. Entries are added in reading order, and
// startFile() marks each change of file, which is what carries a sticky condition along. The last
// test goes through the message manager, which turns names into numbers and applies the result
// when a message is reported.
struct Entry {
  const char* file;
  int line;
  int condition;
};

struct Probe {
  const char* file;
  int line;
  bool suppressed;
};

}  // namespace

TEST(Suppression, Nesting) {
  struct {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Probe> probes;
  } cases[] = {
      {"off-on",
       {{"a.v", 10, SUPPRESS_OFF}, {"a.v", 20, SUPPRESS_ON}},
       {{"a.v", 9, false}, {"a.v", 10, true}, {"a.v", 19, true}, {"a.v", 20, false}, {"b.v", 15, false}}},
      {"two offs",
       {{"a.v", 10, SUPPRESS_OFF}, {"a.v", 12, SUPPRESS_OFF}, {"a.v", 20, SUPPRESS_ON}, {"a.v", 25, SUPPRESS_ON}},
       {{"a.v", 21, true}, {"a.v", 25, false}}},
      {"on first",
       {{"a.v", 5, SUPPRESS_ON}, {"a.v", 10, SUPPRESS_OFF}},
       {{"a.v", 6, false}, {"a.v", 11, true}}},
      {"include between",
       {{"a.v", 10, SUPPRESS_OFF}, {"inc.v", 3, SUPPRESS_OFF}, {"inc.v", 8, SUPPRESS_ON}, {"a.v", 30, SUPPRESS_ON}},
       {{"a.v", 20, true}, {"a.v", 31, false}, {"inc.v", 5, true}, {"inc.v", 9, false}}},
  };
  for (const auto& c : cases) {
    VSuppressionTable t;
    for (const Entry& e : c.entries) t.add(e.file, e.line, e.condition, 120);
    for (const Probe& p : c.probes)
      EXPECT_EQ(t.isSuppressed(p.file, p.line, 120) != 0, p.suppressed) << c.name << " " << p.file << ":" << p.line;
    EXPECT_EQ(t.isSuppressed("a.v", 15, 121), 0) << c.name;
  }
}

TEST(Suppression, StickyAcrossFiles) {
  VSuppressionTable t;
  t.add("a.v", 5, SUPPRESS_STICKY_OFF, 120);
  t.startFile("b.v");
  EXPECT_TRUE(t.isSuppressed("b.v", 1, 120));
  t.add("b.v", 30, SUPPRESS_ON, 120);
  EXPECT_TRUE(t.isSuppressed("b.v", 29, 120));
  EXPECT_FALSE(t.isSuppressed("b.v", 30, 120));
  t.startFile("c.v");
  EXPECT_FALSE(t.isSuppressed("c.v", 1, 120));
}

TEST(Suppression, OnAfterMacroUse) {
  // STICKY_OFF, a macro expanded inside a.v, then back in a.v and an ON.
  VSuppressionTable t;
  t.add("a.v", 5, SUPPRESS_STICKY_OFF, 120);
  t.startFile("*M*a.v");
  t.startFile("a.v");
  EXPECT_TRUE(t.isSuppressed("*M*a.v", 8, 120));
  EXPECT_TRUE(t.isSuppressed("a.v", 10, 120));
  t.add("a.v", 20, SUPPRESS_ON, 120);
  EXPECT_FALSE(t.isSuppressed("a.v", 21, 120));
}

TEST(Suppression, AllNumbers) {
  VSuppressionTable t;
  // The number -1 stands for all numbers and makes one entry for each, 640 in total; 640 and above
  // answer false.
  t.add("a.v", 1, SUPPRESS_OFF, -1);
  int entries = 0;
  for (int n = 0; n < MAX_ERRORS; ++n)
    for (const VSuppressionEntry* e = t.entries(n); e; e = e->next) ++entries;
  EXPECT_EQ(entries, 640);
  EXPECT_TRUE(t.isSuppressed("a.v", 2, 639));
  EXPECT_FALSE(t.isSuppressed("a.v", 2, 640));
  EXPECT_FALSE(t.isSuppressed("a.v", 2, 5000));
}

TEST(Suppression, IllegalCondition) {
  VSuppressionTable t;
  t.add("a.v", 1, 7, 120);
  // The entry is added outside the capture, so the complaint comes from the query.
  std::string out = captureStdout([&] { EXPECT_FALSE(t.isSuppressed("a.v", 2, 120)); });
  EXPECT_EQ(out, "Illegal yes condition = 7\n");
}

using SuppressionManagerTest = DriverTest;

TEST_F(SuppressionManagerTest, ByNameAndEmission) {
  applyArgs({"+wgroup+g", "+g+120+121"});
  std::string out = captureStdout([] {
    theMessageManager->addSuppressionByName("g", SUPPRESS_OFF, "a.v", 1);
    theMessageManager->addSuppressionByName("7", SUPPRESS_OFF, "a.v", 1);
    theMessageManager->addSuppressionByName("nope", SUPPRESS_OFF, "a.v", 1);
    EXPECT_EQ(reportMessage(120, nullptr, "a.v", 2), 0);
    EXPECT_EQ(reportMessage(121, nullptr, "a.v", 2), 0);
    EXPECT_EQ(reportMessage(7, nullptr, "a.v", 2), 0);
    EXPECT_EQ(reportMessage(120, nullptr, "b.v", 2), 1);
  });
  EXPECT_EQ(out.compare(0, 6, "(W639)"), 0);
  EXPECT_EQ(theMessageManager->errorCount(), 0);
  // The two warnings are the unknown name "nope" and message 120 in b.v, which the entries for a.v
  // do not cover.
  EXPECT_EQ(theMessageManager->warningCount(), 2);
}
