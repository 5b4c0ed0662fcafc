// The front-end driver: options, reader set-up, compilation with library
// resolution and top modules, and the library's message lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/library.h"
#include "LUMBRA/source_reader.h"
#include "tests/lumbra/test_objects.h"
#include "tests/tessary_n/test_reader.h"

namespace {

using Lines = std::vector<std::string>;

// A scratch directory with the case's files, a fresh design, and a driver
// made from the arguments.
class FrontEndTest : public ::testing::Test {
protected:
  // The working directory is saved before the change into the scratch directory. Tests can then
  // use short relative names, and the expected messages contain no scratch path. The reader log
  // and current reader outlive a single driver, so both are reset here.
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tessary_n-frontend.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    ASSERT_NE(getcwd(home_, sizeof(home_)), nullptr);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
    setCurrentDesign(new VDesign);
    readerLog().clear();
    setCurrentReader(nullptr);
  }
  // The drivers go first, while the design is still the current one. The process then leaves the
  // scratch directory before that is removed.
  void TearDown() override {
    for (CFrontEnd* driver : drivers_) delete driver;
    setCurrentDesign(nullptr);
    ASSERT_EQ(chdir(home_), 0);
    std::string command = "rm -rf '" + scratch_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  // Creates at most the directory that directly holds the file, so d/sub/x.v needs d to exist
  // already. The result of mkdir is not looked at, because a second file in the same directory
  // finds it there.
  static void write(const std::string& name, const std::string& text) {
    std::string dir = name.substr(0, name.rfind('/') == std::string::npos ? 0 : name.rfind('/'));
    if (!dir.empty()) mkdir(dir.c_str(), 0700);
    std::FILE* file = std::fopen(name.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
  }
  // Lays out argv as main gets it, with the program name first and a closing null that the count
  // leaves out: two arguments make four entries and a count of 3. The driver is kept until
  // TearDown, so a test can still ask it for its counts.
  CFrontEnd* frontEnd(const Lines& args) {
    argv_ = {"tessary_n"};
    for (const std::string& a : args) argv_.push_back(a.c_str());
    argv_.push_back(nullptr);
    drivers_.push_back(new CFrontEnd(int(argv_.size()) - 1, argv_.data()));
    return drivers_.back();
  }
  // Options, reader and compilation as a run does them; the output printed.
  std::string compile(const Lines& args, unsigned* result = nullptr) {
    CFrontEnd* driver = frontEnd(args);
    testing::internal::CaptureStdout();
    driver->processOptions();
    driver->setUpReader();
    unsigned outcome = driver->compileDesign();
    if (result) *result = outcome;
    return testing::internal::GetCapturedStdout();
  }
  // The null reference makes the iteration start at the design itself. Primitives turn up in it
  // beside modules, so the map holds both.
  static std::map<std::string, int> topFlags() {
    std::map<std::string, int> flags;
    VObject* iterator = vpi_iterate(vpiModule, nullptr);
    while (VObject* definition = vpi_scan(iterator))
      flags[vpi_get_str(vpiDefName, definition)] = vpi_get(vpiTopModule, definition);
    return flags;
  }

  std::string scratch_;
  char home_[4096];
  std::vector<const char*> argv_;
  std::vector<CFrontEnd*> drivers_;
};

}  // namespace

TEST_F(FrontEndTest, LibraryEntriesAreCheckedAndCounted) {
  ASSERT_EQ(mkdir("dir", 0700), 0);
  write("file.v", "");
  // Of the five library entries only -y dir is accepted: -v wants an existing regular file and -y
  // a directory. The errors come from processing the options, before a reader is set up.
  CFrontEnd* driver = frontEnd({"-v", "dir", "-v", "nothing.v", "-y", "file.v", "-y", "dir", "-y", "none", "-u", "-q", "-w3"});
  testing::internal::CaptureStdout();
  driver->processOptions();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "error: File dir is a directory (should have been a regular file)\n"
            "error: File nothing.v does not exist\n"
            "error: File file.v is not a directory\n"
            "error: File none is not a directory\n");
  EXPECT_EQ(driver->errorCount(), 4);
  EXPECT_TRUE(driver->upperCase());
  EXPECT_TRUE(driver->quiet());
}

// Without options the two values are 2 and 1. Two delay modes may be given together, unlike two of
// the min, typ and max selections. In +define a plus sign separates macros and the first equals
// sign ends the name, so E==x defines E as =x, and DEBUG gets an empty value. The driver's own
// macro follows the user's.
TEST_F(FrontEndTest, DelaySelectionsAndMacros) {
  struct Case {
    Lines args;
    int minTypMax;
    int delayMode;
    Lines log;
  } cases[] = {
      {{}, 2, 1, {"table define __LUMBRA__="}},
      {{"+mindelays"}, 1, 1, {"table define __LUMBRA__="}},
      {{"+maxdelays", "+delay_mode_zero"}, 4, 5, {"table define __LUMBRA__="}},
      {{"+delay_mode_unit", "+delay_mode_path"}, 2, 2, {"table define __LUMBRA__="}},
      {{"+delay_mode_zero", "+delay_mode_distributed"}, 2, 3, {"table define __LUMBRA__="}},
      {{"+define+WIDTH=8+DEBUG", "+define+E==x", "+newparser"},
       2,
       1,
       {"recursive define WIDTH=8", "recursive define DEBUG=", "recursive define E==x",
        "recursive define __LUMBRA__="}},
  };
  for (const Case& c : cases) {
    readerLog().clear();
    CFrontEnd* driver = frontEnd(c.args);
    EXPECT_EQ(driver->setUpReader(), 0);
    EXPECT_EQ(driver->minTypMax(), c.minTypMax);
    EXPECT_EQ(driver->delayMode(), c.delayMode);
    EXPECT_EQ(readerLog(), c.log);
  }
}

// Each EXPECT_EXIT statement runs in a child process, so the exit ends only the child. Conflicting
// delay selections end the run in the reader set-up; a missing source file passes that step and
// ends it in the compilation.
TEST_F(FrontEndTest, FatalConditionsEndTheRunWithStatusOne) {
  write("a.v", "module a\n");
  for (const Lines& args : {Lines{"+mindelays", "+maxdelays"}, Lines{"+typdelays", "+mindelays"}}) {
    CFrontEnd* driver = frontEnd(args);
    EXPECT_EXIT(driver->setUpReader(), testing::ExitedWithCode(1), "") << args[0];
  }
  CFrontEnd* driver = frontEnd({"a.v", "missing.v"});
  driver->setUpReader();
  EXPECT_EXIT(driver->compileDesign(), testing::ExitedWithCode(1), "");
}

TEST_F(FrontEndTest, SourcesAndLibraryFiles) {
  write("top.v", "module top\ninstance a\ninstance b\n");
  write("la.v", "module a\n");
  write("lx.v", "module x\n");
  write("lb.v", "module b\ninstance c\n");
  unsigned result = 9;
  std::string out = compile({"top.v", "-v", "la.v", "-v", "lx.v", "-v", "lb.v"}, &result);
  EXPECT_EQ(out,
            "Scanning -v library file la.v\n"
            "Scanning -v library file lx.v\n"
            "warning: \"lx.v\", line 1: Library file \"lx.v\" was specified but not needed.\n"
            "Scanning -v library file lb.v\n");
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(readerLog(), (Lines{"table define __LUMBRA__=", "table parse top.v", "table parse la.v (library)",
                                "table parse lx.v (library)", "table parse lb.v (library)"}));
  EXPECT_EQ(theFrontEnd()->warningCount(), 1);
  EXPECT_EQ(theFrontEnd()->referencedModules(), Lines{"c"}) << "still wanted, but no +check";
  EXPECT_FALSE(theFrontEnd()->libraryMode());
}

// With no name left open after the sources, neither the file nor the directory is scanned, and the
// unread file gets no warning for not being needed.
TEST_F(FrontEndTest, NoLibrariesAreReadWhenNothingIsWanted) {
  write("top.v", "module top\n");
  write("lib.v", "module unused\n");
  EXPECT_EQ(compile({"top.v", "-v", "lib.v", "-y", "."}), "");
  EXPECT_EQ(readerLog(), (Lines{"table define __LUMBRA__=", "table parse top.v"}));
}

TEST_F(FrontEndTest, LibraryDirectories) {
  struct Case {
    std::map<std::string, std::string> files;
    Lines args;
    Lines parsed;
  } cases[] = {
      // The first directory holding the file wins; the second is not looked at.
      {{{"d1/a.v", "module a\n"}, {"d2/a.v", "module a\n"}},
       {"-y", "d1", "-y", "d2", "+libext+.v"},
       {"d1/a.v"}},
      // Extensions in order, then the bare name.
      {{{"d/a.vl", "module a\n"}}, {"-y", "d", "+libext+.v+.vl"}, {"d/a.vl"}},
      {{{"d/a", "module a\n"}}, {"-y", "d", "+libext+.v"}, {"d/a"}},
      {{{"d/a", "module a\n"}}, {"-y", "d"}, {"d/a"}},
      // A file that defines another wanted name starts the walk again.
      {{{"d/a.v", "module b\n"}, {"d/c.v", "module c\n"}},
       {"-y", "d", "+libext+.v"},
       {"d/a.v", "d/a.v", "d/c.v", "d/a.v", "d/a.v"}},
      // A library unit that wants further units pulls them in.
      {{{"d/a.v", "module a\ninstance deep\n"}, {"d/deep.v", "module deep\n"}},
       {"-y", "d", "+libext+.v"},
       {"d/a.v", "d/deep.v"}},
  };
  // A new design keeps units of the previous row from counting as defined, and each row removes
  // its files so that later searches do not find them. Where d/a.v defines b, the name a is never
  // satisfied, so that file is read four times in all, around the single read of d/c.v.
  for (const Case& c : cases) {
    readerLog().clear();
    setCurrentDesign(new VDesign);
    for (const auto& file : c.files) write(file.first, file.second);
    write("top.v", "module top\ninstance a\ninstance b\ninstance c\n");
    Lines args = {"top.v", "-q"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    compile(args);
    Lines expected = {"table define __LUMBRA__=", "table parse top.v"};
    for (const std::string& file : c.parsed) expected.push_back("table parse " + file + " (library)");
    EXPECT_EQ(readerLog(), expected) << c.args[1];
    for (const auto& file : c.files) std::remove(file.first.c_str());
  }
}

TEST_F(FrontEndTest, OnlyRegularFilesAndPlainNamesAreLibraryCandidates) {
  // A directory named like the module, and names that would lead out of the
  // library directory, are never read.
  ASSERT_EQ(mkdir("d", 0700), 0);
  // Module a can be looked up as d/a.v and as d/a. Both are made directories, so neither candidate
  // can be read.
  ASSERT_EQ(mkdir("d/a", 0700), 0);
  ASSERT_EQ(mkdir("d/a.v", 0700), 0);
  ASSERT_EQ(mkdir("d/sub", 0700), 0);
  write("d/sub/x.v", "module sub/x\n");
  // Seen from d, the name ../x with .v added leads to this file. It exists and defines the wanted
  // unit, so only the refusal of the name keeps it from being read.
  write("x.v", "module ../x\n");
  // The unit name .. with .v added; the next file is the same for the name . alone. Both are
  // regular files inside d, so it is again the name that rules them out.
  write("d/...v", "module ..\n");
  write("d/..v", "module .\n");
  write("d/b.v", "module b\n");
  write("top.v", "module top\ninstance a\ninstance ../x\ninstance sub/x\ninstance sub\\x\ninstance ..\ninstance .\ninstance b\n");
  unsigned result = 9;
  std::string out = compile({"top.v", "-y", "d", "+libext+.v"}, &result);
  // The pass that found b is followed by one that finds nothing.
  EXPECT_EQ(out, "Scanning -y library directory d\nScanning -y library directory d\n");
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(readerLog(), (Lines{"table define __LUMBRA__=", "table parse top.v", "table parse d/b.v (library)"}));
  EXPECT_EQ(theFrontEnd()->referencedModules(), (Lines{"a", "../x", "sub/x", "sub\\x", "..", "."}));
}

// Each bad -v entry is reported once and skipped, and the scan goes on to la.v, which supplies a.
// The result is 1 even though no wanted module is left over.
TEST_F(FrontEndTest, LibraryFilesThatAreMissingOrDirectoriesAreReportedAndNotRead) {
  ASSERT_EQ(mkdir("dir", 0700), 0);
  write("top.v", "module top\ninstance a\n");
  write("la.v", "module a\n");
  unsigned result = 9;
  std::string out = compile({"top.v", "-v", "gone.v", "-v", "dir", "-v", "la.v"}, &result);
  EXPECT_EQ(out,
            "error: File gone.v does not exist\n"
            "error: File dir is a directory (should have been a regular file)\n"
            "Scanning -v library file la.v\n");
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(readerLog(), (Lines{"table define __LUMBRA__=", "table parse top.v", "table parse la.v (library)"}));
  EXPECT_EQ(theFrontEnd()->warningCount(), 0) << "no file is called not needed for being unreadable";
}

// The wanted names are listed before and after each resolving step: a is still open after the
// first and gone after the second, once d/a.v was read. With nothing left to want, d is not
// scanned again.
TEST_F(FrontEndTest, LibraryTraces) {
  write("top.v", "module top\ninstance a\n");
  write("d/a.v", "module a\n");
  std::string out = compile({"top.v", "-y", "d", "+libext+.v", "+libverbose", "+debug_lib"});
  EXPECT_EQ(out,
            "referenced views before resolving:\n"
            "  Name = a\n"
            "referenced views after resolving:\n"
            "  Name = a\n"
            "Scanning -y library directory d\n"
            "  basename = d/a\n"
            " Opening library directory file \"d/a.v\"\n"
            "referenced views before resolving:\n"
            "  Name = a\n"
            "referenced views after resolving:\n");
}

TEST_F(FrontEndTest, UndefinedModulesAreErrorsOnlyWithCheck) {
  write("top.v", "module top\ninstance a\ninstance b\ninstance a\n");
  unsigned result = 9;
  EXPECT_EQ(compile({"top.v"}, &result), "");
  EXPECT_EQ(result, 0u);
  setCurrentDesign(new VDesign);
  std::string out = compile({"top.v", "+check"}, &result);
  EXPECT_EQ(out,
            "error: \"top.v\", line 4: Module or primitive \"a\" not defined.\n"
            "error: \"top.v\", line 4: Module or primitive \"b\" not defined.\n");
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(theFrontEnd()->errorCount(), 2);
  EXPECT_EQ(topFlags()["top"], 1) << "after errors the top modules are not marked";
}

TEST_F(FrontEndTest, TopModulesAreTheOnesNothingInstantiates) {
  // A module loses its flag when something names it: mid and leaf as instances, copy through a
  // child line. Primitives keep it even when instantiated, as prim and other show.
  write("top.v",
        "module top\ninstance mid\ninstance prim\n"
        "module mid\ninstance leaf\n"
        "module leaf\n"
        "module alone\nchild copy\n"
        "module copy\n"
        "primitive prim\n"
        "primitive other\n"
        "module user\ninstance other\n");
  unsigned result = 9;
  compile({"top.v"}, &result);
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(topFlags(), (std::map<std::string, int>{{"top", 1},
                                                    {"mid", 0},
                                                    {"leaf", 0},
                                                    {"alone", 1},
                                                    {"copy", 0},
                                                    {"prim", 1},
                                                    {"other", 1},
                                                    {"user", 1}}));
}

TEST_F(FrontEndTest, ReadDesignReusesItsDriver) {
  write("a.v", "module a\n");
  const char* argv[] = {"tessary_n", "a.v", "-y", "none", nullptr};
  setLibraryInitialised(false);
  EXPECT_EQ(lb_readDesign(4, argv), 0) << "not started: nothing happens";
  setLibraryInitialised(true);
  // lb_readDesign picks up this driver instead of making one. The options are processed again in
  // each call, so the bad -y entry is printed and counted twice, and both calls return 1.
  CFrontEnd* driver = frontEnd({"a.v", "-y", "none"});
  testing::internal::CaptureStdout();
  EXPECT_EQ(lb_readDesign(4, argv), 1);
  EXPECT_EQ(lb_readDesign(4, argv), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(theFrontEnd(), driver);
  EXPECT_EQ(driver->errorCount(), 2) << "counts only grow";
  EXPECT_EQ(out, "error: File none is not a directory\nerror: File none is not a directory\n");
  // The fixture does not touch this flag, so the test puts it back itself.
  setLibraryInitialised(false);
}

// Percent signs in the arguments and in the file name come out as they are; only the format
// parameter is interpreted. A null file name prints as an empty one.
TEST_F(FrontEndTest, MessageLinesNeverUseTheirTextsAsFormats) {
  CFrontEnd* driver = frontEnd({});
  testing::internal::CaptureStdout();
  reportError(driver, "File %s is not a directory", "100%d%s");
  reportErrorAt(driver, "odd%sname.v", 7, "Module or primitive \"%s\" not defined.", "%n");
  reportWarningAt(driver, nullptr, 0, "Library file \"%s\" was specified but not needed.", "x.v");
  // Without a driver the line is printed but not added to this driver's count, which stays at 2.
  // The 20000 characters show that a long message is not cut.
  reportError(nullptr, "%s", std::string(20000, 'z').c_str());
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "error: File 100%d%s is not a directory\n"
            "error: \"odd%sname.v\", line 7: Module or primitive \"%n\" not defined.\n"
            "warning: \"\", line 0: Library file \"x.v\" was specified but not needed.\n"
            "error: " + std::string(20000, 'z') + "\n");
  EXPECT_EQ(driver->errorCount(), 2);
  EXPECT_EQ(driver->warningCount(), 1);
  EXPECT_EXIT(fatalErrorAt(driver, "f.v", 3, "Recursive include of %s", "f.v"), testing::ExitedWithCode(1), "");
}

TEST(FileUtilities, CaseFoldingAndSubstrings) {
  EXPECT_EQ(strcasecmpAscii("--VERSION", "--version"), 0);
  EXPECT_NE(strcasecmpAscii("--versio", "--version"), 0);
  // Only the first 3 characters are compared, so the differing fourth has no effect; a count of 0
  // makes any two strings equal.
  EXPECT_EQ(strncasecmpAscii("ABCx", "abcy", 3), 0);
  EXPECT_LT(strncasecmpAscii("abc", "abd", 3), 0);
  EXPECT_EQ(strncasecmpAscii("abc", "xyz", 0), 0);
  const char* text = "synopsys translate_off";
  EXPECT_EQ(findSubstring(text, "translate"), text + 9);
  EXPECT_EQ(findSubstring(text, "on"), nullptr);
  EXPECT_EQ(findSubstring(nullptr, "x"), nullptr);
  EXPECT_EQ(fileSize("/nonexistent/file"), -1);
  EXPECT_TRUE(isDirectory("/tmp"));
  EXPECT_TRUE(isDirectory("\\tmp")) << "backslashes read as '/'";
  EXPECT_FALSE(fileExists("/nonexistent/file"));
  EXPECT_FALSE(isRegularFile("/tmp"));
  EXPECT_FALSE(isRegularFile("/nonexistent/file"));
  // Dots as such are allowed, even leading or doubled ones. Refused are the empty name, the names
  // . and .. as a whole, and names with a slash or backslash in them.
  for (const char* name : {"cell", "my.cell", ".hidden", "a..b"}) EXPECT_TRUE(usableAsFileName(name)) << name;
  for (const char* name : {"", ".", "..", "a/b", "/abs", "a\\b"}) EXPECT_FALSE(usableAsFileName(name)) << name;
}

TEST(LibraryEntryPoints, NothingBeforeTheStartAndTheBuiltFlagAfter) {
  setLibraryInitialised(false);
  VDesign* current = new VDesign;
  setCurrentDesign(current);
  EXPECT_EQ(lb_newDesign(), nullptr);
  EXPECT_EQ(lb_setDesign(new VDesign), nullptr);
  EXPECT_EQ(currentDesign(), current) << "untouched before lb_init";
  setLibraryInitialised(true);
  VDesign* made = lb_newDesign();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(currentDesign(), made);
  // lb_setDesign hands back the design that was current until then, so the test can switch to the
  // old one and return to made.
  EXPECT_EQ(lb_setDesign(current), made);
  EXPECT_EQ(lb_setDesign(made), current);
  auto* top = new TestObject(vpiModule, "top");
  top->setTopModule(1);
  vpi_add_handle(vpiModule, nullptr, top);
  EXPECT_EQ(lb_buildTopInstances(), 0);
  EXPECT_TRUE(made->topInstancesBuilt());
  // Iteration now yields the copy, not the definition.
  ASSERT_EQ(made->topInstances().size(), 1u);
  // The instance is a separate object that carries over the name and the top module flag. The
  // second scan below returns null, so the definition is not yielded beside it.
  VObject* instance = made->topInstances().at(0);
  EXPECT_NE(instance, top);
  EXPECT_STREQ(vpi_get_str(vpiName, instance), "top");
  EXPECT_EQ(vpi_get(vpiTopModule, instance), 1);
  VObject* modules = vpi_iterate(vpiModule, nullptr);
  EXPECT_EQ(vpi_scan(modules), instance);
  EXPECT_EQ(vpi_scan(modules), nullptr);
  setLibraryInitialised(false);
  setCurrentDesign(nullptr);
}
