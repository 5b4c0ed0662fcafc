// The grammar actions under syntax errors: whatever the repair makes of a
// broken text (tokens it inserts carry nothing, constructs it closes early),
// the actions build what they can and the run goes on.

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/parse_engine.h"
#include "tests/unit/action_fixture.h"

namespace {

const std::string validDir = std::string(TESSARY_SOURCE_DIR) + "/tests/fixtures/parser/valid/";

std::vector<std::string> fixtureLines(const std::string& name) {
  std::ifstream in(validDir + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines, size_t from, size_t to, size_t skip) {
  std::string text;
  for (size_t i = from; i < to; ++i)
    if (i != skip) text += lines[i] + "\n";
  return text;
}

class ActionRobustnessTest : public ActionTest {
 protected:
  // A fresh run and message manager for each text, so no error count or
  // declaration carries over from the one before.
  std::string buildFresh(const std::string& text) {
    delete theDesignRun;
    theDesignRun = nullptr;
    delete theMessageManager;
    theMessageManager = new VMessageManager;
    resetSharedActionState();
    forgetLastSyntaxError();
    return build(text);
  }
};

TEST_F(ActionRobustnessTest, InsertedTokensCarryNoName) {
  struct {
    const char* text;
    const char* expected;  // a part of the output
  } cases[] = {
      {"module (a);\n  input a;\nendmodule\n", "(E363)  t.v, line   1: Syntax error: "},
      {"module m (a, ;\n  input a;\nendmodule\n", "(E363)"},
      {"module m;\n  wire ;\n  reg [3:0] ;\n  integer ;\n  input ;\nendmodule\n", "(E363)"},
      {"module m;\n  child u1 (.a(), .(b));\n  and (, );\nendmodule\n", "(E363)"},
      {"module m;\n  initial begin : \n    x = ;\n  end\nendmodule\n", "(E363)"},
      {"module m;\n  task ;\n    input ;\n  ;\n  endtask\n  function [3:0] ;\n  ;\n  endfunction\nendmodule\n",
       "(E363)"},
      {"module m;\n  assign = 1'b;\n  parameter = 3;\n  defparam = ;\nendmodule\n", "(E363)"},
      {"module m;\n  wire w = ;\n  buf #( , ) (w, );\nendmodule\n", "(E363)"},
  };
  for (const auto& c : cases) {
    const std::string out = buildFresh(c.text);
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.text << "\n" << out;
    EXPECT_GT(theMessageManager->syntaxErrorCount(), 0) << c.text;
  }
}

// Every valid fixture with one line left out, and cut after every line.
TEST_F(ActionRobustnessTest, BrokenFixturesStillBuild) {
  std::vector<std::string> names;
  if (DIR* d = opendir(validDir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.size() > 2 && n.compare(n.size() - 2, 2, ".v") == 0) names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  ASSERT_GE(names.size(), 10u);
  int runs = 0;
  for (const std::string& name : names) {
    const std::vector<std::string> lines = fixtureLines(name);
    for (size_t i = 0; i < lines.size(); ++i) {
      buildFresh(joined(lines, 0, lines.size(), i));
      buildFresh(joined(lines, 0, i + 1, lines.size()));
      runs += 2;
    }
  }
  EXPECT_GT(runs, 500);
}

}  // namespace
