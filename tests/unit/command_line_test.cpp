// Option files and the sorted command line.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/flatten_args.h"

namespace {

// Scratch directory for the option files that the flattening tests read. Each file is written
// here, its path goes to flatten() after -f, and the status, tokens and shared error text are
// compared. The directory and its contents are removed when the object goes out of scope, so it
// has to outlive the calls that read from it; a copy would remove the same directory again.
class TempDir {
 public:
  TempDir() {
    // Has to be a writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/tessary-unit.XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string file(const std::string& name, const std::string& text) const {
    std::string p = path + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned. Writing the same name again replaces the old
    // contents, which lets one test reuse opts.f.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  std::string path;
};

struct Flat {
  FlattenStatus status;
  std::vector<std::string> tokens;
};

Flat flatten(std::vector<std::string> args) {
  // Done before the pointers are collected, because an insertion can move the strings that argv
  // points into.
  args.insert(args.begin(), "tessary");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  Flat f;
  f.status = FlattenArgs::parseCommandLine(static_cast<int>(argv.size()), argv.data(), f.tokens, "");
  return f;
}

using Tokens = std::vector<std::string>;

}  // namespace

TEST(FlattenArgs, OptionFileContents) {
  TempDir d;
  // A quote only opens a string at the start of a word: a"b c" gives two tokens, while "d e" gives
  // one and "" an empty one. Tokens read before an error are kept. A comment with // needs its
  // line end, and a bare -f at the end of a file is dropped without an error.
  struct {
    const char* text;
    FlattenStatus status;
    Tokens tokens;
    const char* error;
  } cases[] = {
      {"-v lib.v // comment\n\"+define+X=1\"\n", ALL_OK, {"-v", "lib.v", "+define+X=1"}, ""},
      {"a b\nc", ALL_OK, {"a", "b", "c"}, ""},
      {"x", ALL_OK, {"x"}, ""},
      {"", ALL_OK, {}, ""},
      {"a\"b c\" \"d e\" \"\"", ALL_OK, {"a\"b", "c\"", "d e", ""}, ""},
      {"a /* c */ b", ALL_OK, {"a", "b"}, ""},
      {"a \"open\nx", BAD_STRING, {"a"}, "Illegal string: \"open\n"},
      {"a \"open", BAD_STRING, {"a"}, "Bad string\"open\n"},
      {"a /*open", BAD_COMMENT, {"a"}, "Bad comment*open\n"},
      {"a //line", BAD_COMMENT, {"a"}, "Bad comment/line\n"},
      {"-fx y", ALL_OK, {"-fx", "y"}, ""},
      {"a -f   ", ALL_OK, {"a"}, ""},
  };
  for (const auto& c : cases) {
    std::string f = d.file("opts.f", c.text);
    Flat r = flatten({"-f", f, "top.v"});
    EXPECT_EQ(r.status, c.status) << c.text;
    Tokens expected = c.tokens;
    // An error ends the flattening, so top.v, which follows the file, is reached only when the
    // file was read in full.
    if (c.status == ALL_OK) expected.push_back("top.v");
    EXPECT_EQ(r.tokens, expected) << c.text;
    EXPECT_EQ(FlattenArgs::errorText, c.error) << c.text;
  }
}

TEST(FlattenArgs, NestingAndErrors) {
  TempDir d;
  std::string inner = d.file("inner.f", "b\n");
  std::string outer = d.file("outer.f", "a -f " + inner + " c");
  Flat r = flatten({"x", "-f", outer, "y"});
  EXPECT_EQ(r.status, ALL_OK);
  EXPECT_EQ(r.tokens, (Tokens{"x", "a", "b", "c", "y"}));

  // The path is put together first because the file must contain its own name.
  std::string self = d.path + "/self.f";
  d.file("self.f", "t -f " + self + "\n");
  r = flatten({"-f", self});
  EXPECT_EQ(r.status, BAD_RECURSION);
  // Each level adds one t before it opens the next, so 50 tokens mean that 50 levels were read
  // before the limit stopped the nesting.
  EXPECT_EQ(r.tokens.size(), 50u);
  EXPECT_EQ(FlattenArgs::errorText, "Nesting level exceeded the maximum limit in " + self + "\n");
  // The depth is shared between calls and must be back at 0 after a failure, or the next call
  // would start partway to the limit.
  EXPECT_EQ(FlattenArgs::depth, 0);

  r = flatten({"a", "-f"});
  EXPECT_EQ(r.status, BAD_OPTION);
  EXPECT_EQ(r.tokens, (Tokens{"a"}));
  EXPECT_EQ(FlattenArgs::errorText, "Missing file in -f option\n");
  // An argument that begins with a dash is not taken as the file name.
  r = flatten({"-f", "-v", "x"});
  EXPECT_EQ(r.status, BAD_OPTION);

  r = flatten({"-f", d.path + "/missing.f"});
  EXPECT_EQ(r.status, BAD_FILE);
  EXPECT_EQ(FlattenArgs::errorText, "Bad (unreadable or non-existent) file: " + d.path + "/missing.f\n");
  r = flatten({"-f", d.path});
  EXPECT_EQ(r.status, BAD_FILE);

  EXPECT_STREQ(FlattenArgs::statusName(BAD_RECURSION), "BAD_RECURSION");
  EXPECT_STREQ(FlattenArgs::statusName(99), "");
}

namespace {

VCommandLine sorted(std::vector<std::string> args) {
  args.insert(args.begin(), "tessary");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return VCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(CommandLine, Sorting) {
  VCommandLine c = sorted({"+define+A=1+B", "a.v", "-v", "-y", "+libext+.v+.vh", "-y", "lib", "+incdir+inc",
                           "-wl", "-L", "-p", "-pxyz", "+foo", "+bar+", "+baz++a+", "+baz+b", "+", "++x", "+define",
                           "-r", "r1", "-r", "r2", "b.v", ""});
  EXPECT_EQ(c.defineValues, (VValueList{"A=1", "B"}));
  EXPECT_EQ(c.libextValues, (VValueList{".v", ".vh"}));
  EXPECT_EQ(c.incdirValues, (VValueList{"inc"}));
  // -v takes the next argument whatever it looks like, so the first "-y" becomes a library file
  // and the second one takes "lib".
  EXPECT_EQ(c.libraryFiles, (Tokens{"-y"}));
  EXPECT_EQ(c.libraryDirectories, (Tokens{"lib"}));
  EXPECT_EQ(c.otherDashOptions, (Tokens{"-wl", "-L"}));
  EXPECT_EQ(c.pTexts, (Tokens{"", "xyz"}));
  EXPECT_EQ(c.sourceFiles, (Tokens{"a.v", "b.v", ""}));
  EXPECT_EQ(c.rText, "r2");
  // The four are foo, bar, baz and define; "+" and "++x" make no entry. Repeated options collect
  // their values, so baz holds a and b, while a +define without a value stays here and adds
  // nothing to defineValues.
  ASSERT_EQ(c.plusOptions.size(), 4u);
  EXPECT_TRUE(c.plusOptions.at("foo").empty());
  EXPECT_TRUE(c.plusOptions.at("bar").empty());
  EXPECT_EQ(c.plusOptions.at("baz"), (VValueList{"a", "b"}));
  EXPECT_TRUE(c.plusOptions.at("define").empty());
}

TEST(CommandLine, MissingValueArgument) {
  for (const char* flag : {"-v", "-y", "-i", "-r", "-l", "-k"}) {
    ::testing::internal::CaptureStdout();
    // Sorting prints the complaint, so it has to happen between the start and the end of the
    // capture.
    VCommandLine c = sorted({"a.v", flag});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string("Missing ") + flag + " argument\n");
    EXPECT_EQ(c.sourceFiles, (Tokens{"a.v"}));
  }
}

TEST(CommandLine, SplitAndJoin) {
  VValueList v;
  EXPECT_EQ(splitPlusValues(v, "+a++b+", 0), 2);
  EXPECT_EQ(v, (VValueList{"a", "b"}));
  // Starting at 5, past the end of the text, adds nothing: the next line still finds just a and b
  // from the first call.
  EXPECT_EQ(splitPlusValues(v, "+", 5), 0);
  EXPECT_EQ(joinPlusValues(v), "a+b");
  EXPECT_EQ(joinPlusValues(VValueList{}), "");
}

TEST(CommandLine, Listing) {
  VCommandLine c = sorted({"-v", "l.v", "+define+X", "+opt+1+2", "+flag", "-k", "kk", "t.v"});
  std::ostringstream os;
  c.printOn(os);
  // Section titles are printed even when nothing follows them, and flag is listed before opt
  // although it was given later.
  EXPECT_EQ(os.str(),
            "Library (-v) files:\n  l.v\nLibrary (-y) directories:\nInclude (-i) files:\nRegular Verilog files:\n  t.v\n"
            "Other command-line options:\nMacro definitions:\n  Value: X\nLibrary extensions:\nInclude directories:\n"
            "Remaining plus arguments:\nArgname: flagArgname: opt  Value: 1\n  Value: 2\n-k kk\n");
}
