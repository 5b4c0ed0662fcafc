// Option files and the sorted command line of tessary_n.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "LUMBRA/command_line.h"

namespace {

// Runs each case inside a scratch directory holding its option files.
class LumbraCommandLine : public ::testing::Test {
protected:
  // The working directory is changed so that the cases can use bare names such as a.f, which the
  // parser resolves relative to it. It belongs to the whole process, so the old one is saved
  // first.
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/lumbra-cmdline.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    ASSERT_NE(getcwd(home_, sizeof(home_)), nullptr);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
  }
  void TearDown() override {
    // The scratch directory is left before it is removed; if that fails, the assertion returns
    // before the removal runs.
    ASSERT_EQ(chdir(home_), 0);
    std::string command = "rm -rf '" + scratch_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void write(const std::string& name, const std::string& text) {
    std::FILE* file = std::fopen(name.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // Written by length, so a zero byte inside the text reaches the file, as the x.f case needs.
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  // The texts stay alive with the fixture.
  std::vector<const char*> argv(const std::vector<std::string>& args) {
    // Adding at the end of a deque does not move its elements, so pointers handed out by earlier
    // calls stay valid.
    kept_.emplace_back(args);
    std::vector<const char*> out = {"tessary_n"};
    for (const std::string& a : kept_.back()) out.push_back(a.c_str());
    // A null pointer ends the array as it does for main; callers pass size() - 1 so that it is not
    // counted.
    out.push_back(nullptr);
    return out;
  }

  std::deque<std::vector<std::string>> kept_;
  std::string scratch_;
  char home_[4096];
};

using Tokens = std::vector<std::string>;

}  // namespace

// An option file's tokens take the place of its -f, so x -f a.f y with b.f nested inside gives x p
// r q y. Only a separate -f counts: -fa.f stays a plain token. After an error the tokens read so
// far are kept. The file that includes itself adds one t for each of 50 levels before the limit
// stops it.
TEST_F(LumbraCommandLine, OptionFiles) {
  struct Case {
    std::map<std::string, std::string> files;
    std::vector<std::string> args;
    Tokens tokens;
    FlattenStatus status;
    std::string error;
  } cases[] = {
      {{}, {"a", "-f"}, {"a"}, BAD_OPTION, "Missing file in -f option\n"},
      {{}, {"-f", "-v", "x"}, {}, BAD_OPTION, "Missing file in -f option\n"},
      {{}, {"-fa.f", "x y"}, {"-fa.f", "x y"}, ALL_OK, ""},
      {{{"a.f", "-v lib.v // library\n\"+define+X=1\"\n"}}, {"-f", "a.f", "top.v"},
       {"-v", "lib.v", "+define+X=1", "top.v"}, ALL_OK, ""},
      {{{"a.f", "p -f b.f q"}, {"b.f", "r"}}, {"x", "-f", "a.f", "y"}, {"x", "p", "r", "q", "y"}, ALL_OK, ""},
      {{{"a.f", "-f -n.f"}, {"-n.f", "t"}}, {"-f", "a.f"}, {"t"}, ALL_OK, ""},
      {{{"a.f", "-fx -f\tb.f"}, {"b.f", "z"}}, {"-f", "a.f"}, {"-fx", "z"}, ALL_OK, ""},
      {{{"a.f", "ab\"cd \"x y\" \"\" k"}}, {"-f", "a.f"}, {"ab\"cd", "x y", "", "k"}, ALL_OK, ""},
      {{{"a.f", "w /* x\n y */ v"}}, {"-f", "a.f"}, {"w", "v"}, ALL_OK, ""},
      {{{"a.f", ""}}, {"-f", "a.f", "s"}, {"s"}, ALL_OK, ""},
      {{{"a.f", "b"}}, {"-f", "a.f"}, {"b"}, ALL_OK, ""},
      {{{"a.f", "k \"open\nrest\""}}, {"-f", "a.f", "after"}, {"k"}, BAD_STRING, "Illegal string: \"open\n"},
      {{{"a.f", "k \"open"}}, {"-f", "a.f"}, {"k"}, BAD_STRING, "Bad string\"open\n"},
      {{{"a.f", "k /* never closed"}}, {"-f", "a.f"}, {"k"}, BAD_COMMENT, "Bad comment* never closed\n"},
      {{{"a.f", "k // to the end"}}, {"-f", "a.f"}, {"k"}, BAD_COMMENT, "Bad comment/ to the end\n"},
      {{{"a.f", "k -f   \n "}}, {"-f", "a.f"}, {"k"}, BAD_OPTION, "Missing file in -f option\n"},
      {{}, {"-f", "none.f", "s"}, {}, BAD_FILE, "Bad (unreadable or non-existent) file: none.f\n"},
      {{{"a.f", "-f self.f"}, {"self.f", "t -f self.f"}}, {"-f", "self.f"}, Tokens(50, "t"), BAD_RECURSION,
       "Nesting level exceeded the maximum limit in self.f\n"},
      {{{"x.f", std::string("a\0b", 3)}}, {"-f", "x.f"}, {"a"}, ALL_OK, ""},
  };
  for (const Case& c : cases) {
    // The cases share one directory, so files of earlier cases remain until one of the same name
    // is rewritten. A case about an absent file needs a name no other case writes.
    for (const auto& file : c.files) write(file.first, file.second);
    std::vector<const char*> args = argv(c.args);
    Tokens tokens;
    // A new parser for each case keeps the error text of one from showing up in the next.
    FlattenArgs flatten;
    EXPECT_EQ(flatten.parseCommandLine(int(args.size()) - 1, args.data(), tokens, ""), c.status) << c.args[0];
    EXPECT_EQ(tokens, c.tokens) << c.args.back();
    EXPECT_EQ(flatten.errorText(), c.error) << c.args.back();
  }
}

// On Linux fopen can open a directory for reading and only the read itself fails, so a successful
// open does not prove that there is an option file.
TEST_F(LumbraCommandLine, ADirectoryIsNoOptionFile) {
  ASSERT_EQ(mkdir("dir.f", 0700), 0);
  std::vector<const char*> args = argv({"-f", "dir.f"});
  Tokens tokens;
  FlattenArgs flatten;
  EXPECT_EQ(flatten.parseCommandLine(3, args.data(), tokens, ""), BAD_FILE);
}

TEST_F(LumbraCommandLine, TokensAreSortedIntoTheirLists) {
  std::vector<const char*> args =
      argv({"+define+A=1+B", "+libext+.v+.vl", "+incdir+inc", "-v", "-y", "-y", "dir", "-i", "inc.v", "-p",
            "-pabc", "-r", "r1", "-r", "r2", "-l", "log", "-k", "key", "+foo", "+bar+", "+baz++a+", "+baz+b", "+",
            "++x", "+define", "-wl", "-L", "-w19", "top.v", ""});
  testing::internal::CaptureStdout();
  // The constructor does the parsing and the printing, so the output capture has to start before
  // this line.
  VCommandLine line(int(args.size()) - 1, args.data());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(line.complete());
  EXPECT_EQ(line.defineValues(), (Tokens{"A=1", "B"}));
  EXPECT_EQ(line.libextValues(), (Tokens{".v", ".vl"}));
  // A +define or similar with values goes to its own list, split at each plus; the bare +define
  // ends up among the plus options with no values.
  EXPECT_EQ(line.incdirValues(), (Tokens{"inc"}));
  EXPECT_EQ(line.libraryFiles(), (Tokens{"-y"})) << "-v takes whatever follows";
  EXPECT_EQ(line.libraryDirectories(), (Tokens{"dir"}));
  EXPECT_EQ(line.includeFiles(), (Tokens{"inc.v"}));
  // Both forms of -p are kept, the bare one as an empty text, while for -r the last value replaces
  // the earlier one.
  EXPECT_EQ(line.pTexts(), (Tokens{"", "abc"}));
  EXPECT_EQ(line.rText(), "r2");
  EXPECT_EQ(line.lText(), "log");
  EXPECT_EQ(line.kText(), "key");
  EXPECT_EQ(line.minusOptions(), (Tokens{"-wl", "-L", "-w19"}));
  EXPECT_EQ(line.sourceFiles(), (Tokens{"top.v", ""}));
  // Copying into a map takes the order of the options out of the comparison. The two +baz options
  // merge into a and b, empty pieces are dropped, and + and ++x leave no entry.
  std::map<std::string, Tokens> plus(line.plusOptions().begin(), line.plusOptions().end());
  EXPECT_EQ(plus, (std::map<std::string, Tokens>{{"foo", {}}, {"bar", {}}, {"baz", {"a", "b"}}, {"define", {}}}));
  EXPECT_TRUE(line.plusOptionGiven("foo"));
  // A name must match in full; a leading part of foo is not enough.
  EXPECT_FALSE(line.plusOptionGiven("fo"));
  EXPECT_EQ(joinPlusValues(plus["baz"]), "a+b");
  EXPECT_EQ(joinPlusValues({}), "");
}

// A missing value is reported but leaves the command line complete, while an unreadable option
// file makes it incomplete. That message ends in two newlines: one from the error text and one
// added when it is printed.
TEST_F(LumbraCommandLine, MissingValuesAndUnreadableFiles) {
  struct Case {
    std::vector<std::string> args;
    std::string output;
    bool complete;
  } cases[] = {
      {{"a.v", "-v"}, "Missing -v argument\n", true},
      {{"-y"}, "Missing -y argument\n", true},
      {{"-i"}, "Missing -i argument\n", true},
      {{"-k"}, "Missing -k argument\n", true},
      {{"-f", "gone.f", "a.v"}, "Bad (unreadable or non-existent) file: gone.f\n\n", false},
  };
  for (const Case& c : cases) {
    std::vector<const char*> args = argv(c.args);
    testing::internal::CaptureStdout();
    VCommandLine line(int(args.size()) - 1, args.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
    EXPECT_EQ(line.complete(), c.complete);
  }
}
