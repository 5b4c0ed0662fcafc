// lalrgen GRAMMAR -o SOURCE: reads a grammar file and writes its LALR(1)
// parse tables as C++ source, printing the counts and every conflict that
// precedence did not settle.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/lalrgen/emit.h"
#include "tools/lalrgen/grammar.h"
#include "tools/lalrgen/lalr.h"

// Exits with 2 for a bad command line, 1 when reading, parsing, emitting or writing fails, and 0
// otherwise, even if conflicts remain. The output is opened only once the source text is complete,
// so an earlier failure leaves an existing file untouched.
int main(int argc, char** argv) {
  std::string grammarPath, outputPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A trailing -o without a value, an unknown option, an empty argument or a second grammar path
    // ends up in the last branch, which clears grammarPath and stops the loop, so the usage text
    // is printed.
    if (a == "-o" && i + 1 < argc)
      outputPath = argv[++i];
    else if (grammarPath.empty() && !a.empty() && a[0] != '-')
      grammarPath = a;
    else
      grammarPath.clear(), i = argc;
  }
  if (grammarPath.empty() || outputPath.empty()) {
    std::fprintf(stderr, "usage: lalrgen GRAMMAR -o SOURCE\n");
    return 2;
  }
  std::string text;
  if (!readTextFile(grammarPath, text)) {
    std::fprintf(stderr, "lalrgen: cannot read %s\n", grammarPath.c_str());
    return 1;
  }
  // For frontend/verilog.grammar, baseDir is "frontend" and name is "verilog.grammar"; a path
  // without a slash uses the current directory.
  size_t slash = grammarPath.rfind('/');
  std::string baseDir = slash == std::string::npos ? "." : grammarPath.substr(0, slash);
  std::string name = slash == std::string::npos ? grammarPath : grammarPath.substr(slash + 1);

  VGrammar grammar;
  std::vector<std::string> errors, warnings;
  bool parsed = parseGrammar(text, grammarPath, baseDir, grammar, errors, warnings);
  // Printed before the result is tested, so warnings also show when parsing fails.
  for (const std::string& w : warnings) std::fprintf(stderr, "lalrgen: warning: %s\n", w.c_str());
  if (!parsed) {
    for (const std::string& e : errors) std::fprintf(stderr, "lalrgen: %s\n", e.c_str());
    return 1;
  }

  VParseTableData tables;
  VLalrReport report;
  buildParseTables(grammar, tables, report);
  std::string source;
  if (!emitTableSource(grammar, tables, name, source, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "lalrgen: %s\n", e.c_str());
    return 1;
  }
  {
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out << source;
    // Flushing pushes the buffered bytes out while an error can still be seen; the destructor
    // would not report it. A failed open is caught here too, since the stream stays in its failed
    // state.
    if (!out.flush()) {
      std::fprintf(stderr, "lalrgen: cannot write %s\n", outputPath.c_str());
      return 1;
    }
  }

  std::printf("lalrgen: %s: %d terminals, %d nonterminals, %d productions, %d actions\n", name.c_str(),
              tables.terminalCount, tables.nonterminalCount, tables.productionCount, tables.actionCount);
  std::printf("lalrgen: %d LR(0) states; %d parse states (accept %d), %d folded into shift-and-reduce targets, "
              "%d unreachable\n",
              report.lr0StateCount, tables.stateCount, tables.acceptState, report.foldedStateCount,
              report.unreachableStateCount);
  std::printf("lalrgen: %zu shift entries, %zu goto entries, %d states with %zu look-ahead exceptions\n",
              tables.shiftList.size(), tables.gotoList.size(), report.exceptionStateCount, tables.exceptionToken.size());
  std::printf("lalrgen: %d conflicts resolved by precedence, %zu by the default rules\n", report.precedenceResolutions,
              report.conflicts.size());
  for (const VConflict& c : report.conflicts) std::printf("lalrgen:   %s\n", describeConflict(grammar, c).c_str());
  return 0;
}
