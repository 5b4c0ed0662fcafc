// The table-driven source reader: the joined text of a request, its file
// markers and positions, the files it does not read, and the two rewrites
// of loaded text.
#include <cstring>
#include <string>

#include "LUMBRA/table_parser.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

class TableParserTest : public ReaderTest {};

// The rewrite works in place on a writable buffer and is given only its length, so the text is
// taken by value and its size stays the same. An expected text must therefore be as long as its
// input.
std::string blanked(std::string text) {
  lumbra::blankSpecifyBlocks(&text[0], text.size());
  return text;
}

std::string typical(std::string text) {
  lumbra::keepTypicalDelays(&text[0], text.size());
  return text;
}

}  // namespace

TEST_F(TableParserTest, EachFileCountsItsOwnLines) {
  write("a.v", "module a;\nendmodule\n");
  write("b.v", "wire x;\nmodule b; endmodule\n");
  EXPECT_EQ(parse({"a.v", "b.v"}),
            "Processing source file a.v\n"
            "Processing source file b.v\n"
            "error: \"b.v\", line 1: Syntax error at \"wire\"\n");
  EXPECT_EQ(reader_->currentFile(), std::string("b.v"));
}

// The stray "wire ;" in a.v is bait: had that file been parsed, the error count would not be 0.
TEST_F(TableParserTest, AMissingFileStopsTheRequestBeforeAnythingIsRead) {
  write("a.v", "module a; wire ; endmodule\n");
  EXPECT_EQ(parse({"a.v", "missing.v"}), "");
  EXPECT_EQ(frontEnd_->errorCount(), 0);
}

// The two errors are the directory and the bad line in b.v. The second one proves that files after
// the directory are still read.
TEST_F(TableParserTest, ADirectoryIsReportedAndSkipped) {
  ASSERT_EQ(mkdir("dir", 0700), 0);
  write("a.v", "module a; endmodule\n");
  write("b.v", "module b; wire ; endmodule\n");
  std::string out = messages(parse({"a.v", "dir", "b.v"}));
  EXPECT_NE(out.find("File is a directory: \"dir\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("error: \"b.v\", line 1: Syntax error at \";\"\n"), std::string::npos) << out;
  EXPECT_EQ(frontEnd_->errorCount(), 2);
}

// The blank line between the files is the newline that ends a.v plus the one that opens the next
// marker. b.v has no final newline and gets none.
TEST_F(TableParserTest, DebugSourcePrintsTheJoinedText) {
  write("a.v", "module a; endmodule\n");
  write("b.v", "module b; endmodule");
  EXPECT_EQ(parse({"a.v", "b.v"}, {"+debug_source", "-q"}),
            "\n`file 0 \"a.v\"\nmodule a; endmodule\n\n`file 0 \"b.v\"\nmodule b; endmodule");
}

TEST_F(TableParserTest, SpecifyBlocksAndMinTypMaxDelaysAreRewrittenUnlessParseall) {
  write("a.v", "module a(x, y);\n  input x; output y;\n  assign #(1:2:3) y = x;\n  specify\n    (x => y) = ;\n"
               "  endspecify\nendmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  EXPECT_EQ(messages(parse({"a.v"}, {"+parseall"})), "error: \"a.v\", line 5: Syntax error at \";\"\n");
}

// Newlines survive the blanking, so later lines keep their numbers. An endspecify inside a comment
// does not close a block, and a block that never closes is left as it was.
TEST_F(TableParserTest, TheSpecifyRewriteBlanksWholeBlocksOnly) {
  struct Case {
    std::string text;
    std::string result;
  } cases[] = {
      {"specify\n (a => b) = 1;\nendspecify", "specify\n" + std::string(14, ' ') + "\nendspecify"},
      {"specify x endspecify", "specify   endspecify"},
      {"specify a endspecify b specify c endspecify", "specify   endspecify b specify   endspecify"},
      // Not the words themselves, nor in comments and strings.
      {"myspecify x endspecifyx", "myspecify x endspecifyx"},
      {"// specify\nx\n/* endspecify */", "// specify\nx\n/* endspecify */"},
      {"$display(\"specify\"); x; endspecify", "$display(\"specify\"); x; endspecify"},
      {"specify a // endspecify\n b endspecify", "specify" + std::string(16, ' ') + "\n   endspecify"},
      {"specify without its end", "specify without its end"},
      {"endspecify first specify x", "endspecify first specify x"},
  };
  for (const Case& c : cases) EXPECT_EQ(blanked(c.text), c.result) << c.text;
}

// The kept value stays in its column, with spaces for what is dropped. Colons within inner
// brackets do not separate values: in "#((x?1:2):3:4, 5)" the eight characters up to the second
// value and the two after it turn to spaces. One colon or three make no triple.
TEST_F(TableParserTest, TheDelayRewriteKeepsTheTypicalValueOfTrueTriples) {
  struct Case {
    const char* text;
    const char* result;
  } cases[] = {
      {"#(1:2:3)", "#(  2  )"},
      {"# ( 10:20:30 )", "# (    20    )"},
      {"#(1:2:3, 4:5:6)", "#(  2  ,   5  )"},
      {"#(a ? b : c)", "#(a ? b : c)"},
      {"#(1:2)", "#(1:2)"},
      {"#(1:2:3:4)", "#(1:2:3:4)"},
      {"#((x?1:2):3:4, 5)", "#(        3  , 5)"},
      {"#(r[3:0]:2:3)", "#(       2  )"},
      {"#5 a = b;", "#5 a = b;"},
      {"$display(\"#(1:2:3)\");", "$display(\"#(1:2:3)\");"},
      {"#(1:2:3\n", "#(1:2:3\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(typical(c.text), c.result) << c.text;
}

// The error expected from b.v shows that reading went on past the 0x1a byte.
TEST_F(TableParserTest, AnEndOfFileCharacterInsideAFileEndsNothing) {
  write("a.v", std::string("module a; endmodule\n\x1a\n"));
  write("b.v", "module b; wire ; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v", "b.v"})), "error: \"b.v\", line 1: Syntax error at \";\"\n");
}

// The death test runs the parse in a child process, so the exit does not end the test run. The
// empty pattern matches whatever is written to stderr; the exit code 1 is what is checked.
TEST_F(TableParserTest, DeepNestingOverflowsTheStackWithAFatalMessage) {
  std::string text = "module a; wire x = ";
  text += std::string(70000, '(') + "1" + std::string(70000, ')') + "; endmodule\n";
  write("a.v", text);
  EXPECT_EXIT(parse({"a.v"}), testing::ExitedWithCode(1), "");
}
