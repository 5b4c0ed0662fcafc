// The printer on definitions the table-driven reader built: each prints back
// as the declarations it was read from.
#include <sstream>
#include <string>

#include <cstring>

#include "LUMBRA/access.h"
#include "LUMBRA/classic_lexer.h"
#include "LUMBRA/lr_engine.h"
#include "LUMBRA/parse_tables.h"
#include "LUMBRA/printer.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// The identifier action is not written yet: its token's text is handed on
// in its place, as that action will.
void nameFromToken(int action) {
  // The action is matched by its name in the tables, so a change in the numbering does no harm.
  if (std::strcmp(lumbra::theTableParserTables.actionNames[action], "identifier") == 0)
    lumbra::tableActionState().currentIdentifier = lumbra::currentTokenText();
}

class PrinterReadBack : public ReaderTest {
protected:
  void SetUp() override {
    ReaderTest::SetUp();
    setLibraryInitialised(true);
    // The observer is set for the whole program, not for one reader, so TearDown has to remove it
    // before other tests parse.
    lumbra::setActionObserver(&nameFromToken);
  }
  void TearDown() override {
    lumbra::setActionObserver(nullptr);
    setLibraryInitialised(false);
    ReaderTest::TearDown();
  }
  // Runs the text through a fresh front end and returns its messages, empty for a clean read. The
  // definitions stay reachable through VPI for printed() to look up.
  std::string read(const std::string& text) {
    write("a.v", text);
    frontEnd();
    testing::internal::CaptureStdout();
    frontEnd_->setUpReader();
    setCurrentReader(reader_.get());
    reader_->parseFiles({"a.v"});
    return messages(testing::internal::GetCapturedStdout());
  }
  static std::string printed(const char* name, int inlineFlag = 0) {
    VObject* modules = vpi_iterate(vpiModule, nullptr);
    while (VObject* module = vpi_scan(modules)) {
      const char* own = vpi_get_str(vpiName, module);
      if (!own || std::string(own) != name) continue;
      // The search stops before the iterator is exhausted, so it must be freed here; vpi_scan
      // releases it only when it returns null.
      vpi_free_object(modules);
      std::ostringstream out;
      lb_print(out, module, inlineFlag);
      return out.str();
    }
    // This text matches no expected module, so a missing definition shows up as a plain failed
    // comparison.
    return "no definition " + std::string(name);
  }
};

}  // namespace

// Input and expected output are spelled alike, down to the two-space indentation, so the
// comparison is exact.
TEST_F(PrinterReadBack, DeclarationsPrintAsRead) {
  EXPECT_EQ(read("module prb_decl;\n"
        "  wire a;\n"
        "  wand w;\n"
        "  trireg (medium) t;\n"
        "  reg r;\n"
        "  integer i;\n"
        "  real x;\n"
        "  time tm;\n"
        "  event e;\n"
        "endmodule\n"),
            "");
  EXPECT_EQ(printed("prb_decl"),
            "module prb_decl;\n"
            "  wire a;\n"
            "  wand w;\n"
            "  trireg (medium) t;\n"
            "  reg r;\n"
            "  integer i;\n"
            "  real x;\n"
            "  time tm;\n"
            "  event e;\n"
            "endmodule\n");
}
