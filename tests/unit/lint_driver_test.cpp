// The lint walk over the design: which units, in which order, each once;
// under -L the units are written as Verilog instead of being linted.

#include "lint/lint_driver.h"

#include "driver/design_run.h"
#include "tests/unit/writer_fixture.h"

namespace {

class LintDriverTest : public WriterTest {
 protected:
  void TearDown() override {
    delete theDesignRun;
    theDesignRun = nullptr;
    WriterTest::TearDown();
  }
  void restart() {
    delete theDesignRun;
    theDesignRun = nullptr;
    delete theOptions;
    theOptions = nullptr;
  }
  // A design of units top > mid (twice) > leaf, a primitive used by top,
  // a second top-level module and an unused library module.
  void makeDesign(std::vector<std::string> args) {
    applyArgs(std::move(args));
    theDesignRun = new VDesignRun(theOptions);
    VModuleDefinition* top = unit("top");
    VModuleDefinition* mid = unit("mid");
    VModuleDefinition* leaf = unit("leaf");
    VUdpDefinition* prim = new VUdpDefinition("prim", nullptr);
    VModuleDefinition* other = unit("other");
    VModuleDefinition* cell = unit("cell");
    cell->setLibType(LIB_FILE);
    instantiate(top, "u1", mid);
    instantiate(top, "p1", prim);
    instantiate(top, "u2", mid);
    instantiate(mid, "l1", leaf);
    for (VDesignObject* u : std::vector<VDesignObject*>{top, mid, leaf, prim, other, cell}) theDesignRun->addModule(u);
  }
  static VModuleDefinition* unit(const char* name) {
    VModuleDefinition* m = new VModuleDefinition(name, nullptr);
    m->setTimeUnit(-1);
    m->setTimePrecision(0);
    return m;
  }
  static void instantiate(VDesignObject* parent, const char* name, VDesignObject* child) {
    VModuleInstance* instance = new VModuleInstance(name, child->getName(), listOf({}));
    instance->setView(child);
    child->setUsed(1);
    parent->declare(instance);
  }
};

const char kLeaf[] = "module leaf();\nendmodule // leaf\n\n";
const char kMid[] = "module mid();\nleaf l1 ();\nendmodule // mid\n\n";
const char kPrim[] = "primitive prim();\ntable\nendtable\nendprimitive // prim\n\n";
const char kTop[] = "module top();\nmid u1 ();\nprim p1 ();\nmid u2 ();\nendmodule // top\n\n";
const char kOther[] = "module other();\nendmodule // other\n\n";

}  // namespace

TEST_F(LintDriverTest, FormattedDatabaseWritesEveryUnitOnceChildrenFirst) {
  makeDesign({"-L"});
  EXPECT_EQ(captureStdout(lintDesign), std::string(kLeaf) + kMid + kPrim + kTop + kOther);
  EXPECT_EQ(currentDesignUnit, nullptr);
  // The design run calls the walk a second time under -L: nothing more.
  EXPECT_EQ(captureStdout(lintDesign), "");
}

TEST_F(LintDriverTest, TopModuleAndNoSubtree) {
  makeDesign({"-L", "+top_module+mid"});
  EXPECT_EQ(captureStdout(lintDesign), std::string(kLeaf) + kMid);
  restart();
  makeDesign({"-L", "+top_module+mid", "+no_subtree"});
  EXPECT_EQ(captureStdout(lintDesign), kMid);
  restart();
  makeDesign({"-L", "+top_module+none"});
  EXPECT_EQ(captureStdout(lintDesign), "");
}

TEST_F(LintDriverTest, LibraryUnitsUnderWl) {
  makeDesign({"-L", "+top_module+cell", "-wl"});
  EXPECT_EQ(captureStdout(lintDesign), "");
  restart();
  makeDesign({"-L", "+top_module+cell"});
  EXPECT_EQ(captureStdout(lintDesign), "module cell();\nendmodule // cell\n\n");
}

TEST_F(LintDriverTest, DataBaseEditionWritesTooAndLintWritesNothing) {
  makeDesign({});
  theApp->dataBaseMode = 1;
  const std::string out = captureStdout(lintDesign);
  std::string headers;
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (line.rfind("module ", 0) == 0 || line.rfind("primitive ", 0) == 0) headers += line + "\n";
    at = end + 1;
  }
  EXPECT_EQ(headers, "module leaf();\nmodule mid();\nprimitive prim();\nmodule top();\nmodule other();\n") << out;
  restart();
  theApp->dataBaseMode = 0;
  makeDesign({});
  // The lint itself writes no unit, only its messages.
  EXPECT_EQ(captureStdout(lintDesign),
            "(W599)  Command line, line   0: This construct is not supported by Synopsys\n"
            "(W433)  Command line, line   0: More than one top level module\n"
            "(W433)  Command line, line   0: ^--- Previous top level module (module top ( ... ) ... endmodule) at: "
            "Command line 0\n");
}

TEST_F(LintDriverTest, AUnitOfAnotherKindIsNamed) {
  makeDesign({"-L"});
  TestItem odd(KIND_TASK, "odd");
  EXPECT_EQ(captureStdout([&] { lintModule(&odd, true); }), "Illegal module type odd, 66\n");
  EXPECT_EQ(captureStdout([&] { lintModule(&odd, true); }), "");
}
