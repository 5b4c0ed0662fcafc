#ifndef TESSARY_TOOLS_LALRGEN_GRAMMAR_H
#define TESSARY_TOOLS_LALRGEN_GRAMMAR_H

// A context-free grammar as the table generator reads it from a grammar file
// (the format is described at the top of frontend/verilog.grammar). Symbols are
// numbered terminals first, by their codes, then nonterminals in the order of
// their rules; production 0 is the start rule.

#include <string>
#include <vector>

enum class VAssoc { none, left, right };

struct VSymbol {
  std::string name;  // a terminal's spelling or a nonterminal's name
  bool terminal = false;
  int precedence = 0;  // 0 for none; higher binds tighter
  VAssoc assoc = VAssoc::none;
  int step = 0;  // index into VGrammar::stepNames + 1, 0 for none
  bool defined = false;
  int line = 0;  // where a nonterminal's rule starts
};

// Flag bits of a production, as the parse engine reads them.
enum : unsigned { productionCallsAction = 1, productionMakesItem = 2, productionDropsSubtree = 4 };

struct VProduction {
  int lhs = 0;
  std::vector<int> rhs;
  std::string action;  // empty for none
  unsigned flags = 0;
  int precedence = 0;
  VAssoc assoc = VAssoc::none;
  // Wins every shift/reduce conflict it takes part in (the "prefer" flag).
  bool preferReduce = false;
  int line = 0;
};

class VGrammar {
 public:
  std::vector<VSymbol> symbols;
  std::vector<VProduction> productions;
  int terminalCount = 0;
  int startSymbol = -1;
  std::vector<std::string> stepNames;

  // Names for the emitted source.
  std::string stepType;
  std::string actionNamespace;
  std::string header;
  std::string tablesName;
  std::string tablesNamespace;  // %namespace: encloses the whole output
  std::string actionPrefix;     // %action-prefix: routine name = prefix + action name
  // %actions: the whole action table, sorted by name; empty when the grammar
  // numbers its actions in order of first use.
  std::vector<std::string> actionList;

  int nonterminalCount() const { return static_cast<int>(symbols.size()) - terminalCount; }
  bool isTerminal(int symbol) const { return symbol < terminalCount; }
  // The action names in order of first use (or the sorted %actions list),
  // and for each production the position of its action's name there (-1 for
  // none).
  std::vector<std::string> actionNames() const;
  std::vector<int> actionIndices() const;
  // "Lhs: a 'b' C", for reports.
  std::string productionText(int production) const;
};

// Reads a grammar from its text. baseDir resolves %terminals and %actions
// paths. On
// failure returns false with one line per problem in errors; warnings
// (unused nonterminals) are added to warnings without failing.
bool parseGrammar(const std::string& text, const std::string& fileName, const std::string& baseDir,
                  VGrammar& grammar, std::vector<std::string>& errors, std::vector<std::string>& warnings);

bool readTextFile(const std::string& path, std::string& text);

#endif
