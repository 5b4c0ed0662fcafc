// The classic preprocessor through whole parses: macros and their
// messages, conditional text, includes, the file markers, and the
// directives that set the reader's state.
#include <string>

#include "LUMBRA/grammar_actions.h"
#include "tests/lumbra/reader_fixture.h"

namespace {

// The tests here share one pattern: write source files, run them through a parse, and compare the
// full message text, so an extra message fails a test as surely as a missing one.
class PreprocessorTest : public ReaderTest {};

}  // namespace

TEST_F(PreprocessorTest, MacroDefinitionsAndTheirMessages) {
  write("a.v",
        "`define PP_SAME 1\n"
        "`define PP_SAME 1\n"
        "`define PP_CHANGED 1\n"
        "`define PP_CHANGED 2\n"
        "`define PP_CMD 3\n"
        "`undef PP_GONE\n"
        "`define 9bad 1\n"
        "`define\n"
        "`undef\n"
        "module m; wire [`PP_CHANGED:0] w; endmodule\n"
        "`PP_NONE\n");
  frontEnd();
  testing::internal::CaptureStdout();
  reader_->defineMacro("PP_CMD", "4");
  reader_->defineMacro("PP_CMD", "5");
  reader_->parseFiles({"a.v"});
  EXPECT_EQ(messages(testing::internal::GetCapturedStdout()),
            "warning: \"(command line)\", line 0: Ignoring additional definition of command line macro: PP_CMD\n"
            "warning: \"a.v\", line 4: Redefining macro: PP_CHANGED\n"
            "warning: \"a.v\", line 5: Macro definition overridden by command line: PP_CMD\n"
            "warning: \"a.v\", line 6: `undefining an undefined macro: PP_GONE\n"
            "error: \"a.v\", line 7: Illegal macro name: 9bad\n"
            "error: \"a.v\", line 8: directive requires 1 parameter: `define\n"
            "error: \"a.v\", line 9: directive requires 1 parameter: `undef\n"
            "error: \"a.v\", line 11: Undefined macro: PP_NONE\n");
}

TEST_F(PreprocessorTest, AMacroBodyIsTheWholeRestOfItsLine) {
  // Longer than any fixed buffer, with a comment and a string kept and a
  // line comment and trailing blanks dropped.
  std::string terms;
  // Each turn adds four characters, so the body passes 1600.
  for (int i = 0; i < 400; ++i) terms += " + w";
  // The macro is used in the middle of a line. Were the line comment kept in the body, it would
  // swallow the " ; endmodule" after the use and the parse would fail.
  write("a.v", "`define PP_LONG w" + terms + " /* kept */ // dropped\n"
               "module m; wire w; wire x = `PP_LONG ; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  // The two slashes stand inside quotes, so they start no comment; cutting the body there would
  // leave the string open.
  write("b.v", "`define PP_STRING \"a // b\"\nmodule m; initial $display(`PP_STRING); endmodule\n");
  EXPECT_EQ(messages(parse({"b.v"})), "");
}

TEST_F(PreprocessorTest, ConditionalText) {
  // The outer `else part is skipped, yet the nested `ifdef, `else and `endif on its first line
  // must still be paired, or the wrong `endif would end the skipping. Other directives there have
  // no effect: the missing include does not end the run, and PP_SKIPPED stays undefined, which the
  // `ifdef near the end checks.
  write("a.v",
        "`define PP_YES\n"
        "`ifdef PP_YES\n"
        "  `ifdef PP_NO\n"
        "    wire broken\n"
        "  `else\n"
        "    module a; endmodule\n"
        "  `endif\n"
        "`else\n"
        "  `ifdef PP_NO `else never closed `endif\n"
        "  `define PP_SKIPPED 1\n"
        "  `include \"missing.v\"\n"
        "  `undefined_directive\n"
        "`endif\n"
        "`ifdef PP_SKIPPED wire x; `endif\n"
        "module b; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  EXPECT_EQ(frontEnd_->errorCount(), 0);
}

TEST_F(PreprocessorTest, NinetyNineNestedLevelsAreAllowed) {
  std::string text;
  for (int i = 0; i < 99; ++i) text += "`ifdef PP_NESTED_UNDEFINED\n";
  text += "garbage that is skipped\n";
  for (int i = 0; i < 99; ++i) text += "`endif\n";
  write("a.v", text + "module m; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  // Wrapping the same text in one more `ifdef makes 100 open levels, one past the limit.
  // EXPECT_EXIT runs the parse in a child process, so the exit does not end the test program.
  write("b.v", "`ifdef X\n" + text + "`endif\n");
  EXPECT_EXIT(parse({"b.v"}), testing::ExitedWithCode(1), "");
}

TEST_F(PreprocessorTest, FatalDirectivesEndTheRun) {
  // In order: an `endif and an `else with nothing open, a second `else, an `endprotected with no
  // region open, a macro that expands to itself, a file that cannot be found, and a file that
  // includes itself, since each text is written to a.v.
  const char* cases[] = {
      "`endif\n",
      "`else\n",
      "`ifdef A\n`else\n`else\n`endif\n",
      "`endprotected\n",
      "`define PP_SELF `PP_SELF\nmodule m; wire [`PP_SELF:0] w; endmodule\n",
      "`include \"nowhere.v\"\n",
      "`include \"a.v\"\n",
  };
  for (const char* text : cases) {
    write("a.v", text);
    EXPECT_EXIT(parse({"a.v"}), testing::ExitedWithCode(1), "") << text;
  }
}

TEST_F(PreprocessorTest, IncludedFilesComeFromTheIncludeDirectories) {
  write("inc/defs.vh", "`define PP_FROM_INCLUDE 3\nwire [`PP_FROM_INCLUDE:0] w;\n");
  // The faulty "wire ;" is there to draw an error whose file and line can be checked after the
  // return from the include.
  write("a.v", "module m;\n`include \"defs.vh\"\n  wire ;\nendmodule\n");
  // The line after the include is the including file's own next line.
  EXPECT_EQ(messages(parse({"a.v"}, {"+incdir+inc"})),
            "Processing include file inc/defs.vh\n"
            "error: \"a.v\", line 3: Syntax error at \";\"\n");
  // Naming a directory is an ordinary error, unlike a missing file, which ends the run.
  write("b.v", "`include \"inc\"\nmodule m; endmodule\n");
  EXPECT_EQ(messages(parse({"b.v"})), "error: \"b.v\", line 1: File is a directory: \"inc\"\n");
  // The parse before this one reported an error too, so a count of 1 shows that the count covers
  // the latest parse alone.
  EXPECT_EQ(frontEnd_->errorCount(), 1);
  write("inc/only.vh", "`define PP_ONLY 1\n");
  // The file exists in inc, so only the quoting is at issue. The second line lacks its closing
  // quote, and its message gives the name without the opening one.
  write("c.v", "`include only.vh\n`include \"only.vh\nmodule m; endmodule\n");
  EXPECT_EQ(messages(parse({"c.v"}, {"+incdir+inc", "-q"})),
            "error: \"c.v\", line 1: Quoted string expected: only.vh\n"
            "error: \"c.v\", line 2: Quoted string expected: only.vh\n");
}

TEST_F(PreprocessorTest, TheTimescaleMustComeBeforeTheFirstDescription) {
  // Set by hand to stand for a description already read. Both `timescale lines come too late, but
  // only the first is reported.
  lumbra::tableActionState().descriptionCount = 1;
  write("a.v", "`timescale 1ns/1ns\n`timescale 1ns/1ns\n");
  EXPECT_EQ(messages(parse({"a.v"})),
            "error: \"a.v\", line 1: Timescale needs to be specified before any modules are defined\n");
}

TEST_F(PreprocessorTest, DirectivesThatSetTheReadersState) {
  // A reference to the reader's shared state, so the checks after each parse see what that parse
  // left behind.
  lumbra::ActionState& s = lumbra::tableActionState();
  write("a.v", "`timescale 10 ns / 1 ps\n`celldefine\n`default_nettype wand\n");
  EXPECT_EQ(messages(parse({"a.v"})), "");
  // Times are kept as powers of ten of a second: 10 ns is 10 * 10^-9, hence -8, and 1 ps is -12.
  EXPECT_EQ(s.timeUnit, -8);
  EXPECT_EQ(s.timePrecision, -12);
  EXPECT_EQ(frontEnd_->smallestPrecision(), -12);
  EXPECT_EQ(s.cellDefine, 1);
  EXPECT_EQ(s.defaultNetType, 2);
  // The magnitude 5 is refused, but the last line is accepted in spite of its trailing word: 1us
  // gives -6 and 10ns gives -8.
  write("b.v", "`timescale 5 ns / 1 ps\n`endcelldefine\n`default_nettype none\n`timescale 1us/10ns x\n");
  EXPECT_EQ(messages(parse({"b.v"})), "error: \"b.v\", line 1: Illegal timescale specification: \n");
  EXPECT_EQ(s.timeUnit, -6);
  EXPECT_EQ(s.timePrecision, -8);
  EXPECT_EQ(s.cellDefine, 0);
  // Still the wand set by a.v: `default_nettype none draws no message and leaves the value alone.
  EXPECT_EQ(s.defaultNetType, 2);
  // The message repeats the text accepted before the fault: "1ns" where the slash is missing,
  // "1ns/1" where the unit is unknown. `switch turns cellDefine on again after b.v cleared it.
  write("c.v", "`timescale 1ns 1ps\n`timescale 1ns/1qs\n`switch\n");
  EXPECT_EQ(messages(parse({"c.v"})),
            "error: \"c.v\", line 1: Illegal timescale specification: 1ns\n"
            "error: \"c.v\", line 2: Illegal timescale specification: 1ns/1\n");
  EXPECT_EQ(s.cellDefine, 1);
}

TEST_F(PreprocessorTest, DelayModeDirectives) {
  write("a.v", "`delay_mode_unit\n`delay_mode_path\n");
  write("b.v", "`resetall\n`delay_mode_distributed\n");
  // An option on the command line outranks the directives, hence 5 in the first case. Without one
  // the later directive wins, hence 4. In the third case `resetall ends the option's hold, so the
  // directive after it gives 3.
  struct {
    Lines options;
    const char* file;
    int mode;
  } cases[] = {{{"+delay_mode_zero"}, "a.v", 5}, {{}, "a.v", 4}, {{"+delay_mode_unit"}, "b.v", 3}};
  for (const auto& c : cases) {
    frontEnd(c.options);
    testing::internal::CaptureStdout();
    frontEnd_->setUpReader();
    reader_->parseFiles({c.file});
    // The text is not needed, but the capture has to be closed, since googletest allows only one
    // on stdout at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(frontEnd_->delayMode(), c.mode) << c.file;
  }
}

TEST_F(PreprocessorTest, UnsupportedDirectivesAndProtectedRegions) {
  // The words after `suppress_faults are dropped with their line. The protected text is never
  // parsed, and its one warning carries the line of the opening directive.
  write("a.v", "`accelerate\n`suppress_faults extra words\n`protected\nany garbage here\n`endprotected\n"
               "module m; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})),
            "warning: \"a.v\", line 1: Unsupported directive: accelerate\n"
            "warning: \"a.v\", line 2: Unsupported directive: suppress_faults\n"
            "warning: \"a.v\", line 3: Skipping protected region\n");
}

TEST_F(PreprocessorTest, ArgumentsMissingFromTheirLine) {
  write("a.v", "`ifdef\n`endif\n`include\n`file\n`default_nettype\nmodule m; endmodule\n");
  EXPECT_EQ(messages(parse({"a.v"})),
            "error: \"a.v\", line 1: directive `ifdef requires 1 parameter\n"
            "error: \"a.v\", line 3: `include directive requires 1 parameter\n"
            "error: \"a.v\", line 4: `file directive requires 1 or 2 parameters\n"
            "error: \"a.v\", line 5: `default_nettype directive requires 1 parameter\n");
}
