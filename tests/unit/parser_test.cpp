// The parser object and the source-list driver: a list read as one input,
// the information lines, the position every message and object takes, and
// the routines the grammar actions share.

#include <gtest/gtest.h>

#include <string>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/macros.h"
#include "tests/unit/parser_fixture.h"
#include "tests/unit/tree_fixture.h"
#include "tree/time_scale.h"

namespace {

// Runs the parser object over lists of scratch files and checks the printed text, the position
// stored with each committed reduction, and the globals that the grammar actions share. The list
// tests apply their options before the first parse, because the parser object is created on first
// use. Tests that look at reductions point theEngine.tables at the recording copy, and the
// fixture's TearDown points it back. ActionSupportTest calls the shared routines directly instead,
// with currentScope, actionRoot and the declaration globals set by hand.
class ParserListTest : public ParserTest {};

TEST_F(ParserListTest, FilesOfAListAreOneInput) {
  applyArgs({});
  writeFile("a.v", "module split (x);\n  input x;\n");
  writeFile("empty.v", "");
  writeFile("b.v", "  wire y;\nendmodule\n");
  // parseFiles does not switch tables as parseRecorded does, so the recording is turned on here;
  // SetUp has already emptied the record.
  theEngine.tables = &recording.tables;
  // The module opens in a.v and closes in b.v, so it parses only if the end of a file does not end
  // the input. The empty file adds no token but still gets its information line.
  const std::string out = parseFiles({"a.v", "empty.v", "b.v"});
  EXPECT_EQ(out,
            "Processing source file a.v\n"
            "Processing source file empty.v\n"
            "Processing source file b.v\n");
  ASSERT_EQ(VRecordingTables::of("_module").size(), 1u);
  // An action runs at the position of the last token shifted: the file
  // being read and the line of that token.
  const VCommit end = VRecordingTables::of("_module")[0];
  EXPECT_EQ(end.file, "b.v");
  EXPECT_EQ(end.line, 2);
  const VCommit input = VRecordingTables::of("_inputdecl")[0];
  EXPECT_EQ(input.file, "a.v");
  EXPECT_EQ(input.line, 2);
}

TEST_F(ParserListTest, GenerateFileListWritesThePathsInstead) {
  applyArgs({"+generate_file_list"});
  writeFile("inc.vh", "wire i;\n");
  writeFile("a.v", "module a;\n`include \"inc.vh\"\nendmodule\n");
  writeFile("b.v", "module b;\nendmodule\n");
  // Only the source file lines turn into bare paths. The include keeps its own line, which falls
  // between the two paths because a.v is read before b.v is announced.
  EXPECT_EQ(parseFiles({"a.v", "b.v"}), "a.v\nProcessing include file inc.vh\nb.v\n");
}

TEST_F(ParserListTest, QuietDropsTheInformationLines) {
  applyArgs({"-q"});
  writeFile("a.v", "module a;\nendmodule\n");
  EXPECT_EQ(parseFiles({"a.v"}), "");
}

TEST_F(ParserListTest, DebugLibListsTheFilesFirst) {
  applyArgs({"-q", "+debug_lib"});
  writeFile("a.v", "module a;\nendmodule\n");
  writeFile("b.v", "module b;\nendmodule\n");
  // -q does not silence this listing. Both names come out before any parsing, and an empty line
  // closes the list.
  EXPECT_EQ(parseFiles({"a.v", "b.v"}),
            "  VParser::parseVerilogFileList, file = a.v\n"
            "  VParser::parseVerilogFileList, file = b.v\n\n");
}

TEST_F(ParserListTest, PositionBeforeAnyFileAndInsideAMacroText) {
  applyArgs({"-q"});
  EXPECT_STREQ(parser().currentFile(), "Command line");
  EXPECT_EQ(parser().currentLine(), 0);
  theEngine.tables = &recording.tables;
  parseText("`define DECL wire w;\nmodule m;\n  `DECL\nendmodule\n");
  const std::vector<VCommit> nets = VRecordingTables::of("_net");
  ASSERT_EQ(nets.size(), 1u);
  // Inside a macro text the file name is the macro's name between asterisks followed by the file.
  // The line is that of the use, 3, not that of the definition, 1.
  EXPECT_EQ(nets[0].file, "*DECL*t.v");
  EXPECT_EQ(nets[0].line, 3);
}

TEST_F(ParserListTest, TableModeFollowsThePrimitiveTableAndEdgeLists) {
  applyArgs({"-q"});
  // The names bx and fy begin with letters that are also symbols in Verilog primitive tables, so a
  // table mode left on after endtable or after the edge list could split them.
  const std::string out = parseText(
      "primitive p (q, a);\n  output q;\n  input a;\n  table\n    0 : 1;\n    1 : 0;\n  endtable\nendprimitive\n"
      "module m;\n  reg bx, fy;\n  always @(edge [01, x0] bx) fy = bx;\nendmodule\n");
  EXPECT_EQ(messages(out), "");
  EXPECT_EQ(theLexer->tableMode, 0);
}

TEST_F(ParserListTest, TheLexerAnswersTheFinestPrecision) {
  applyArgs({"-q"});
  parseText("`timescale 1ns/10ps\nmodule m;\nendmodule\n");
  // The precision 10ps is ten to the power -11 seconds, hence 11; the 1ns unit does not count.
  EXPECT_EQ(designFinestPrecision(), 11);
}

TEST_F(ParserListTest, ResetKeepsTheTopItemOfTheLastParse) {
  applyArgs({"-q"});
  topItem = 0;
  resetParser();
  // Only a zero topItem is replaced, by 1; the 7 set below survives the reset. The emptied table
  // counts one item because index 0 stands for no item.
  EXPECT_EQ(topItem, 1);
  EXPECT_EQ(theAstTable->getCount(), 1);
  EXPECT_EQ(theAstTable->getRoom(), AstTable::INITIAL_ROOM);
  topItem = 7;
  resetParser();
  EXPECT_EQ(topItem, 7);
  releaseAstTable();
}

class ActionSupportTest : public ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    applyArgs({"-q"});
    parser();
  }
};

TEST_F(ActionSupportTest, CheckNewNameReportsDuplicatesAndDeclarationsOutsideModules) {
  captureStdout([] { EXPECT_EQ(checkNewName("a"), nullptr); });
  TestItem* scope = new TestItem(KIND_MODULE, "m");
  TestItem* earlier = new TestItem(KIND_UNSET, "a");
  // This item does not come from a parse, so its position is filled in by hand for the duplicate
  // message to quote.
  earlier->nodeInfo->file = "first.v";
  earlier->nodeInfo->line = 3;
  scope->declare(earlier);
  currentScope = scope;
  const char* fresh = "b";
  // This compares pointers, not text: an accepted name must come back as the very pointer passed
  // in, while a refused one gives null.
  EXPECT_EQ(checkNewName(fresh), fresh);
  const std::string out = captureStdout([] { EXPECT_EQ(checkNewName("a"), nullptr); });
  EXPECT_NE(out.find("(E358)"), std::string::npos);
  EXPECT_NE(out.find("Symbol already defined: a"), std::string::npos);
  EXPECT_NE(out.find("Previously defined at: first.v"), std::string::npos);
  EXPECT_TRUE(earlier->isReported());
  currentScope = nullptr;
  const std::string outside = captureStdout([] { checkNewName("c"); });
  EXPECT_NE(outside.find("(E302)  Command line, line   0: Declaration outside a module definition: c"),
            std::string::npos)
      << outside;
}

TEST_F(ActionSupportTest, CollectChildrenKeepsSourceOrderAndNulls) {
  resetParser();
  AstTable& t = *theAstTable;
  const int parent = t.add();
  int previous = 0;
  TestItem* objects[3] = {new TestItem(KIND_UNSET, "x"), nullptr, new TestItem(KIND_UNSET, "z")};
  for (TestItem* o : objects) {
    const int child = t.add();
    // The children are chained by hand the way the engine links them: the first hangs on the
    // parent, each later one on its predecessor. A previous of 0 means no child yet, since add
    // never hands out index 0.
    t[child].attached = o;
    if (previous)
      t[previous].nextSibling = child;
    else
      t[parent].firstChild = child;
    previous = child;
  }
  actionRoot = parent;
  VObjectList* list = collectChildren();
  ASSERT_EQ(list->size(), 3);
  EXPECT_EQ(list->at(0), objects[0]);
  // The child with nothing attached keeps its place; skipping it would move z from index 2 to 1.
  EXPECT_EQ(list->at(1), nullptr);
  EXPECT_EQ(list->at(2), objects[2]);
  delete list;
  // Root 0 is what an action sees for a rule without an item. The result is still a list, an empty
  // one, which the caller deletes.
  actionRoot = 0;
  list = collectChildren();
  EXPECT_EQ(list->size(), 0);
  delete list;
  releaseAstTable();
}

TEST_F(ActionSupportTest, ResetRoutinesRestoreTheDefaults) {
  chargeStrength = 1;
  gateType = 3;
  instantiatedName = "x";
  instanceName = "y";
  int dummy = 0;
  // Any non-null address will do here. The reset may only clear these pointers: deleting through
  // them would free a local int.
  globalRange = reinterpret_cast<VRange*>(&dummy);
  pendingDelay = reinterpret_cast<VDelay*>(&dummy);
  resetDeclarationState();
  EXPECT_EQ(globalRange, nullptr);
  EXPECT_EQ(pendingDelay, nullptr);
  EXPECT_EQ(chargeStrength, DEFAULT_CHARGE_STRENGTH);
  EXPECT_EQ(gateType, 3);  // an instance setting, not a declaration one
  resetInstanceState();
  EXPECT_EQ(gateType, UNKNOWN_GATE_TYPE);
  EXPECT_EQ(instantiatedName, nullptr);
  EXPECT_EQ(instanceName, nullptr);
}

}  // namespace
