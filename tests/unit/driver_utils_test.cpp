// The hash table, path helpers, number reading and the exit status.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "driver/application.h"
#include "driver/paths.h"
#include "driver/string_hash.h"
#include "driver/text_utils.h"

// Checks free-standing helpers without a fixture: a string-keyed hash table, path and environment
// functions, decimal conversion and the packing of an exit status. The tests share no objects, but
// the path tests depend on the real file system, where /tmp and /bin/sh must exist, and on
// variables they set in the process environment.
TEST(StringHash, GrowthAndOrder) {
  VStringHashTable t(7);
  EXPECT_EQ(t.first(), nullptr);
  EXPECT_EQ(t.size(), 0);
  VStringHashIterator empty(&t);
  EXPECT_FALSE(empty.hasMore());

  static const char* keys[] = {"a", "b", "c", "dd", "ee", "f", "g", "h", "i", "j", "k", "l", "m",
                               "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  int values[26];
  // The table grows from 7 to 15 buckets at the 6th key, to 31 at the 13th and to 63 at the 25th,
  // each size being twice the last plus one. The steps fit a limit of four fifths full: 12 keys
  // still fit 15 buckets, 13 do not.
  const int expectedBuckets[] = {7, 7, 7, 7, 7, 15, 15, 15, 15, 15, 15, 15, 31, 31, 31, 31, 31,
                                 31, 31, 31, 31, 31, 31, 31, 63, 63};
  for (int i = 0; i < 26; ++i) {
    values[i] = i;
    t.insert(keys[i], &values[i]);
    EXPECT_EQ(t.buckets(), expectedBuckets[i]) << i;
  }
  for (int i = 0; i < 26; ++i) EXPECT_EQ(t.lookup(keys[i]), &values[i]);
  // Iteration gives values in insertion order, not bucket order, and the three growths have not
  // disturbed it.
  VStringHashIterator it(&t);
  for (int i = 0; i < 26; ++i) {
    ASSERT_TRUE(it.hasMore());
    EXPECT_EQ(it.next(), &values[i]);
  }
  EXPECT_FALSE(it.hasMore());
  it.reset();
  EXPECT_EQ(it.next(0), &values[0]);
}

TEST(StringHash, DuplicatesAndNulls) {
  VStringHashTable t(7);
  int a = 1, b = 2;
  t.insert("k", &a);
  // A repeated key adds a second entry instead of replacing the first. Lookup finds the newest,
  // while iteration still gives both, oldest first.
  t.insert("k", &b);
  t.insert("n", nullptr);
  EXPECT_EQ(t.lookup("k"), &b);
  // A stored null and a missing key look the same through lookup.
  EXPECT_EQ(t.lookup("n"), nullptr);
  EXPECT_EQ(t.lookup("missing"), nullptr);
  VStringHashIterator it(&t);
  EXPECT_EQ(it.next(), &a);
  EXPECT_EQ(it.next(), &b);
  EXPECT_EQ(t.size(), 3);
}

TEST(StringHash, KeysAndNameLists) {
  char text[] = "abc";
  // The flag chooses between copying the text (1) and borrowing the caller's pointer (0), so the
  // later write to text shows only in the borrowed key.
  VStringKey copied(text, 1), borrowed(text, 0);
  text[0] = 'x';
  EXPECT_STREQ(copied.getText(), "abc");
  EXPECT_STREQ(borrowed.getText(), "xbc");
  // The size counts the terminator: three letters plus one.
  EXPECT_EQ(copied.getSize(), 4);
  EXPECT_EQ(findInNameList({}, "a"), nullptr);
  std::vector<const char*> names = {"m1", "m2"};
  // The result is the pointer held in the list, compared here by address.
  EXPECT_EQ(findInNameList(names, "m2"), names[1]);
}

TEST(Paths, Helpers) {
  EXPECT_EQ(isDirectory("/no/such/path"), 0);
  EXPECT_EQ(isDirectory("/tmp"), 1);
  EXPECT_EQ(fileExists("/tmp"), 1);
  EXPECT_EQ(fileSize("/no/such/path"), -1);
  const char* text = "aab";
  EXPECT_EQ(findSubstring(text, "ab"), text + 1);
  EXPECT_EQ(findSubstring(text, ""), text);
  EXPECT_EQ(findSubstring(text, "abc"), nullptr);
  EXPECT_EQ(findSubstring(nullptr, "a"), nullptr);
  EXPECT_EQ(baseName("a/b/c.v"), "c.v");
  EXPECT_EQ(dirName("a/b/c.v"), "a/b");
  EXPECT_EQ(baseName("c.v"), "c.v");
  EXPECT_EQ(dirName("c.v"), "");
  EXPECT_EQ(upperCaseCopy("aBc"), "ABC");
  EXPECT_EQ(lowerCaseCopy("aBc"), "abc");
}

TEST(Paths, VariablesAndSearch) {
  setenv("TESSARY_A", "x", 1);
  setenv("TESSARY_B", "y", 1);
  unsetenv("TESSARY_UNSET");
  std::string out;
  EXPECT_TRUE(expandVariables("$TESSARY_A/d/$TESSARY_B", out));
  EXPECT_EQ(out, "x/d/y");
  EXPECT_TRUE(expandVariables("plain/path", out));
  EXPECT_EQ(out, "plain/path");
  // An unset variable makes the expansion fail as a whole, whereas expandVariablesToText reports
  // the same case as an empty string.
  EXPECT_FALSE(expandVariables("$TESSARY_UNSET/x", out));
  EXPECT_EQ(expandVariablesToText("$TESSARY_UNSET"), "");

  std::string cwd = currentDirectory();
  EXPECT_FALSE(cwd.empty());
  EXPECT_EQ(absolutePath(""), cwd);
  EXPECT_EQ(absolutePath("."), cwd);
  EXPECT_EQ(absolutePath("/tmp/../tmp"), "/tmp");
  EXPECT_EQ(absolutePath("/no/such/dir"), "");
  // Resolving paths must leave the working directory as it was.
  EXPECT_EQ(currentDirectory(), cwd);

  // The empty entry between the two colons does not stop the search from reaching /bin.
  EXPECT_EQ(searchPath("sh", "/no/such::/bin"), "/bin/sh");
  // A name containing a slash is returned as it stands, without a search.
  EXPECT_EQ(searchPath("dir/name", "/bin"), "dir/name");
  EXPECT_EQ(searchPath("no-such-file-here", "/bin"), "");
}

TEST(TextUtils, LeadingDecimal) {
  struct {
    const char* text;
    int32_t value;
    bool digits;
  } cases[] = {
      {"120", 120, true},         {"  12abc", 12, true},     {"abc", 0, false},     {"", 0, false},
      {"-5", -5, true},           {"+7", 7, true},           {"99999999999999", INT32_MAX, true},
      {"-99999999999999", INT32_MIN, true},
  };
  for (const auto& c : cases) {
    // Starting from the opposite value makes the check fail if the function never writes the flag.
    bool digits = !c.digits;
    EXPECT_EQ(leadingDecimal(c.text, &digits), c.value) << c.text;
    EXPECT_EQ(digits, c.digits) << c.text;
  }
}

TEST(TextUtils, FormatDecimal) {
  struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) {
    // The longest result, -2147483648, has 11 characters, which leaves one spare. The returned
    // length delimits the text.
    char out[12];
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(formatDecimal(c.value, out))), c.text);
  }
}

TEST(ExitStatus, Compose) {
  EXPECT_EQ(composeExitStatus(3, 0), 196608u);
  EXPECT_EQ(composeExitStatus(3, 8), (3u << 16) + 8);
  EXPECT_EQ(composeExitStatus(0, 7), 7u);
  // The code sits above the low 16 bits, so 3 becomes 3 * 65536 = 196608. Codes too large for 16
  // bits are held at 0xffff and negative ones become 0.
  EXPECT_EQ(composeExitStatus(1LL << 40, 8), (0xffffu << 16) + 8);
  EXPECT_EQ(composeExitStatus(-1, 0), 0u);
}
