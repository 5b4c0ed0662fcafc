#include "tools/lalrgen/grammar.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace {

enum class VTok { end, directive, word, terminal, quoted, action, colon, bar, semicolon, bad };

struct VToken {
  VTok kind = VTok::end;
  std::string text;
  int line = 0;
};

class VGrammarLexer {
 public:
  explicit VGrammarLexer(const std::string& text) : text_(text) {}

  VToken next() {
    skipBlanks();
    VToken t;
    t.line = line_;
    if (pos_ >= text_.size()) return t;
    char c = text_[pos_];
    if (c == '\'' || c == '"' || c == '{') {
      char close = c == '{' ? '}' : c;
      size_t endPos = text_.find_first_of(std::string(1, close) + "\n", pos_ + 1);
      if (endPos == std::string::npos || text_[endPos] != close) {
        t.kind = VTok::bad;
        t.text = std::string("unterminated ") + c;
        pos_ = endPos == std::string::npos ? text_.size() : endPos;
        return t;
      }
      t.kind = c == '\'' ? VTok::terminal : c == '"' ? VTok::quoted : VTok::action;
      t.text = text_.substr(pos_ + 1, endPos - pos_ - 1);
      pos_ = endPos + 1;
      return t;
    }
    if (c == ':' || c == '|' || c == ';') {
      t.kind = c == ':' ? VTok::colon : c == '|' ? VTok::bar : VTok::semicolon;
      t.text = std::string(1, c);
      ++pos_;
      return t;
    }
    size_t start = pos_;
    while (pos_ < text_.size() && !isspace(static_cast<unsigned char>(text_[pos_])) &&
           std::string(":|;{}'\"#").find(text_[pos_]) == std::string::npos)
      ++pos_;
    t.text = text_.substr(start, pos_ - start);
    t.kind = t.text[0] == '%' ? VTok::directive : VTok::word;
    return t;
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

struct VRawSymbol {
  bool terminal;
  std::string text;
  int line;
};

struct VRawAlternative {
  std::vector<VRawSymbol> symbols;
  bool empty = false;
  std::string action;
  unsigned flags = 0;
  bool prefer = false;
  int line = 0;
};

struct VRawRule {
  std::string name;
  int line;
  std::vector<VRawAlternative> alternatives;
};

bool isIdentifier(const std::string& s) {
  if (s.empty() || isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Lines of the form NAME(code, "spelling"); anything else but blank and
// comment lines is an error.
bool readTerminalFile(const std::string& path, std::vector<std::pair<int, std::string>>& out,
                      std::vector<std::string>& errors) {
  std::string text;
  if (!readTextFile(path, text)) {
    errors.push_back("cannot read terminal file " + path);
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    size_t p = line.find_first_not_of(" \t\r");
    if (p == std::string::npos || line.compare(p, 2, "//") == 0 || line[p] == '#') continue;
    size_t open = line.find('(', p);
    size_t comma = open == std::string::npos ? open : line.find(',', open);
    size_t q1 = comma == std::string::npos ? comma : line.find('"', comma);
    std::string spelling;
    size_t q2 = std::string::npos;
    if (q1 != std::string::npos) {
      for (size_t i = q1 + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          spelling += line[++i];
        } else if (line[i] == '"') {
          q2 = i;
          break;
        } else {
          spelling += line[i];
        }
      }
    }
    std::string code = open == std::string::npos || comma == std::string::npos ? "" : line.substr(open + 1, comma - open - 1);
    size_t a = code.find_first_not_of(" \t"), b = code.find_last_not_of(" \t");
    code = a == std::string::npos ? "" : code.substr(a, b - a + 1);
    bool digits = !code.empty() && code.size() < 6;
    for (char c : code) digits = digits && isdigit(static_cast<unsigned char>(c));
    if (!isIdentifier(open == std::string::npos ? "" : line.substr(p, open - p)) || !digits || q2 == std::string::npos ||
        line.find(')', q2) == std::string::npos) {
      errors.push_back(path + ":" + std::to_string(lineNo) + ": not a terminal line");
      ok = false;
      continue;
    }
    out.emplace_back(std::stoi(code), spelling);
  }
  return ok;
}

// Lines of the form NAME(action, ...): the first argument is the action's
// name; blank and comment lines are skipped, anything else is an error.
bool readActionFile(const std::string& path, std::vector<std::string>& out, std::vector<std::string>& errors) {
  std::string text;
  if (!readTextFile(path, text)) {
    errors.push_back("cannot read action file " + path);
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    size_t p = line.find_first_not_of(" \t\r");
    if (p == std::string::npos || line.compare(p, 2, "//") == 0 || line[p] == '#') continue;
    size_t open = line.find('(', p);
    size_t end = open == std::string::npos ? open : line.find_first_of(",)", open);
    std::string name = end == std::string::npos ? "" : line.substr(open + 1, end - open - 1);
    size_t a = name.find_first_not_of(" \t"), b = name.find_last_not_of(" \t");
    name = a == std::string::npos ? "" : name.substr(a, b - a + 1);
    if (!isIdentifier(open == std::string::npos ? "" : line.substr(p, open - p)) || !isIdentifier(name) ||
        line.find(')', open) == std::string::npos) {
      errors.push_back(path + ":" + std::to_string(lineNo) + ": not an action line");
      ok = false;
      continue;
    }
    out.push_back(name);
  }
  return ok;
}

}  // namespace

bool readTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

std::vector<std::string> VGrammar::actionNames() const {
  if (!actionList.empty()) return actionList;
  std::vector<std::string> names;
  std::map<std::string, int> seen;
  for (const VProduction& p : productions)
    if (!p.action.empty() && seen.emplace(p.action, static_cast<int>(names.size())).second) names.push_back(p.action);
  return names;
}

std::vector<int> VGrammar::actionIndices() const {
  std::vector<int> indices;
  std::map<std::string, int> seen;
  if (!actionList.empty()) {
    for (size_t i = 0; i < actionList.size(); ++i) seen.emplace(actionList[i], static_cast<int>(i));
    for (const VProduction& p : productions) {
      auto it = p.action.empty() ? seen.end() : seen.find(p.action);
      indices.push_back(it == seen.end() ? -1 : it->second);
    }
    return indices;
  }
  for (const VProduction& p : productions) {
    if (p.action.empty()) {
      indices.push_back(-1);
      continue;
    }
    auto it = seen.emplace(p.action, static_cast<int>(seen.size())).first;
    indices.push_back(it->second);
  }
  return indices;
}

std::string VGrammar::productionText(int production) const {
  const VProduction& p = productions[production];
  std::string s = symbols[p.lhs].name + ":";
  if (p.rhs.empty()) s += " %empty";
  for (int sym : p.rhs) s += isTerminal(sym) ? " '" + symbols[sym].name + "'" : " " + symbols[sym].name;
  return s;
}

bool parseGrammar(const std::string& text, const std::string& fileName, const std::string& baseDir,
                  VGrammar& g, std::vector<std::string>& errors, std::vector<std::string>& warnings) {
  g = VGrammar();
  VGrammarLexer lex(text);
  auto error = [&](int line, const std::string& what) { errors.push_back(fileName + ":" + std::to_string(line) + ": " + what); };

  std::vector<std::pair<int, std::string>> terminals;
  std::vector<int> terminalLines;
  struct VLevel {
    VAssoc assoc;
    std::vector<std::string> spellings;
    int line;
  };
  std::vector<VLevel> levels;
  struct VStep {
    std::string name;
    std::vector<std::string> spellings;
    int line;
  };
  std::vector<VStep> steps;
  std::string startName;
  int startLine = 0;
  std::string actionFile;
  int actionFileLine = 0;
  std::vector<VRawRule> rules;

  VToken t = lex.next();
  auto takeWord = [&](const std::string& directive, std::string& into) {
    t = lex.next();
    if (t.kind != VTok::word) {
      error(t.line, directive + " needs a name");
      return;
    }
    into = t.text;
    t = lex.next();
  };
  auto takeTerminals = [&](std::vector<std::string>& into) {
    while (t.kind == VTok::terminal) {
      into.push_back(t.text);
      t = lex.next();
    }
  };

  while (t.kind != VTok::end) {
    if (t.kind == VTok::bad) {
      error(t.line, t.text);
      t = lex.next();
    } else if (t.kind == VTok::directive) {
      std::string d = t.text;
      int line = t.line;
      if (d == "%terminals") {
        std::string path;
        takeWord(d, path);
        if (!path.empty()) {
          std::string full = path[0] == '/' || baseDir.empty() ? path : baseDir + "/" + path;
          readTerminalFile(full, terminals, errors);
          terminalLines.resize(terminals.size(), line);
        }
      } else if (d == "%token") {
        t = lex.next();
        bool digits = t.kind == VTok::word && t.text.size() < 6;
        for (char c : t.text) digits = digits && isdigit(static_cast<unsigned char>(c));
        if (!digits) {
          error(line, "%token needs a code and a 'spelling'");
          continue;
        }
        int code = std::stoi(t.text);
        t = lex.next();
        if (t.kind != VTok::terminal) {
          error(line, "%token needs a code and a 'spelling'");
          continue;
        }
        terminals.emplace_back(code, t.text);
        terminalLines.push_back(line);
        t = lex.next();
      } else if (d == "%left" || d == "%right") {
        levels.push_back({d == "%left" ? VAssoc::left : VAssoc::right, {}, line});
        t = lex.next();
        takeTerminals(levels.back().spellings);
        if (levels.back().spellings.empty()) error(line, d + " needs terminals");
      } else if (d == "%start") {
        startLine = line;
        takeWord(d, startName);
      } else if (d == "%step") {
        steps.push_back({"", {}, line});
        takeWord(d, steps.back().name);
        if (!isIdentifier(steps.back().name)) error(line, "%step needs a routine name");
        takeTerminals(steps.back().spellings);
      } else if (d == "%step-type") {
        takeWord(d, g.stepType);
      } else if (d == "%action-namespace") {
        takeWord(d, g.actionNamespace);
      } else if (d == "%action-prefix") {
        takeWord(d, g.actionPrefix);
      } else if (d == "%actions") {
        std::string path;
        takeWord(d, path);
        if (!path.empty()) {
          std::string full = path[0] == '/' || baseDir.empty() ? path : baseDir + "/" + path;
          actionFile = path;
          actionFileLine = line;
          if (readActionFile(full, g.actionList, errors) && g.actionList.empty())
            error(line, "action file " + path + " lists no actions");
        }
      } else if (d == "%namespace") {
        takeWord(d, g.tablesNamespace);
      } else if (d == "%header") {
        takeWord(d, g.header);
      } else if (d == "%tables") {
        takeWord(d, g.tablesName);
      } else {
        error(line, "unknown directive " + d);
        t = lex.next();
      }
    } else if (t.kind == VTok::word || t.kind == VTok::quoted) {
      VRawRule rule{t.text, t.line, {}};
      t = lex.next();
      if (t.kind != VTok::colon) {
        error(rule.line, "expected ':' after " + rule.name);
        continue;
      }
      bool done = false;
      while (!done) {
        VRawAlternative alt;
        t = lex.next();
        alt.line = t.line;
        while (t.kind == VTok::word || t.kind == VTok::quoted || t.kind == VTok::terminal ||
               (t.kind == VTok::directive && t.text == "%empty")) {
          if (t.kind == VTok::directive)
            alt.empty = true;
          else
            alt.symbols.push_back({t.kind == VTok::terminal, t.text, t.line});
          t = lex.next();
        }
        if (alt.empty && !alt.symbols.empty()) error(alt.line, "%empty among symbols");
        if (!alt.empty && alt.symbols.empty()) error(alt.line, "empty alternative without %empty");
        if (t.kind == VTok::action) {
          std::vector<std::string> parts;
          std::string part;
          for (char c : t.text + ",") {
            if (c == ',') {
              size_t a = part.find_first_not_of(" \t"), b = part.find_last_not_of(" \t");
              parts.push_back(a == std::string::npos ? "" : part.substr(a, b - a + 1));
              part.clear();
            } else {
              part += c;
            }
          }
          if (!isIdentifier(parts[0])) error(t.line, "bad action name '" + parts[0] + "'");
          alt.action = parts[0];
          alt.flags = productionCallsAction;
          for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "item")
              alt.flags |= productionMakesItem;
            else if (parts[i] == "drop")
              alt.flags |= productionDropsSubtree;
            else if (parts[i] == "prefer")
              alt.prefer = true;
            else
              error(t.line, "unknown action flag '" + parts[i] + "'");
          }
          t = lex.next();
        }
        rule.alternatives.push_back(alt);
        if (t.kind == VTok::bar) continue;
        if (t.kind == VTok::semicolon) {
          t = lex.next();
        } else {
          error(t.line, "expected '|' or ';' in the rule of " + rule.name);
        }
        done = true;
      }
      rules.push_back(rule);
    } else {
      error(t.line, "unexpected '" + t.text + "'");
      t = lex.next();
    }
  }
  if (!errors.empty()) return false;

  // Terminals: dense codes from 0, each spelling once.
  std::map<std::string, int> byName;
  g.terminalCount = static_cast<int>(terminals.size());
  g.symbols.resize(terminals.size());
  for (size_t i = 0; i < terminals.size(); ++i) {
    int code = terminals[i].first;
    if (code >= g.terminalCount || g.symbols[code].defined) {
      error(terminalLines[i], "terminal codes must run from 0 without gaps or repeats (" + std::to_string(code) + ")");
      continue;
    }
    g.symbols[code].name = terminals[i].second;
    g.symbols[code].terminal = true;
    g.symbols[code].defined = true;
    if (!byName.emplace("'" + terminals[i].second, code).second) error(terminalLines[i], "terminal '" + terminals[i].second + "' given twice");
  }
  if (g.terminalCount == 0) error(1, "no terminals");
  auto findTerminal = [&](const std::string& spelling, int line) {
    auto it = byName.find("'" + spelling);
    if (it == byName.end()) {
      error(line, "unknown terminal '" + spelling + "'");
      return -1;
    }
    return it->second;
  };

  for (size_t i = 0; i < levels.size(); ++i) {
    for (const std::string& s : levels[i].spellings) {
      int code = findTerminal(s, levels[i].line);
      if (code < 0) continue;
      if (g.symbols[code].precedence) error(levels[i].line, "terminal '" + s + "' has two precedences");
      g.symbols[code].precedence = static_cast<int>(i) + 1;
      g.symbols[code].assoc = levels[i].assoc;
    }
  }
  for (const VStep& s : steps) {
    g.stepNames.push_back(s.name);
    for (const std::string& sp : s.spellings) {
      int code = findTerminal(sp, s.line);
      if (code < 0) continue;
      if (g.symbols[code].step) error(s.line, "terminal '" + sp + "' has two steps");
      g.symbols[code].step = static_cast<int>(g.stepNames.size());
    }
  }

  // Nonterminals in rule order.
  for (const VRawRule& r : rules) {
    if (byName.count(r.name)) {
      error(r.line, "rule " + r.name + " given twice");
      continue;
    }
    byName[r.name] = static_cast<int>(g.symbols.size());
    VSymbol s;
    s.name = r.name;
    s.defined = true;
    s.line = r.line;
    g.symbols.push_back(s);
  }
  if (rules.empty()) error(1, "no rules");
  if (!errors.empty()) return false;

  if (startName.empty()) startName = rules[0].name;
  auto startIt = byName.find(startName);
  if (startIt == byName.end() || startIt->second < g.terminalCount) {
    error(startLine, "start symbol " + startName + " has no rule");
    return false;
  }
  g.startSymbol = startIt->second;

  // The start rule is production 0; the rest follow in file order.
  std::vector<const VRawRule*> order;
  for (const VRawRule& r : rules)
    if (r.name == startName) order.push_back(&r);
  for (const VRawRule& r : rules)
    if (r.name != startName) order.push_back(&r);
  for (const VRawRule* r : order) {
    for (const VRawAlternative& a : r->alternatives) {
      VProduction p;
      p.lhs = byName[r->name];
      p.action = a.action;
      p.flags = a.flags;
      p.preferReduce = a.prefer;
      p.line = a.line;
      for (const VRawSymbol& s : a.symbols) {
        int sym;
        if (s.terminal) {
          sym = findTerminal(s.text, s.line);
        } else {
          auto it = byName.find(s.text);
          sym = it == byName.end() || it->second < g.terminalCount ? -1 : it->second;
          if (sym < 0) error(s.line, "nonterminal " + s.text + " has no rule");
        }
        if (sym < 0) continue;
        p.rhs.push_back(sym);
        if (s.terminal && g.symbols[sym].precedence) {
          p.precedence = g.symbols[sym].precedence;
          p.assoc = g.symbols[sym].assoc;
        }
      }
      g.productions.push_back(p);
    }
  }
  if (!g.actionList.empty()) {
    std::sort(g.actionList.begin(), g.actionList.end());
    for (size_t i = 1; i < g.actionList.size(); ++i)
      if (g.actionList[i] == g.actionList[i - 1]) error(actionFileLine, "action " + g.actionList[i] + " listed twice in " + actionFile);
    std::map<std::string, bool> used;
    for (const std::string& a : g.actionList) used[a] = false;
    for (const VProduction& p : g.productions) {
      if (p.action.empty()) continue;
      auto it = used.find(p.action);
      if (it == used.end())
        error(p.line, "unknown action " + p.action + " (not in " + actionFile + ")");
      else
        it->second = true;
    }
    for (const auto& u : used)
      if (!u.second) warnings.push_back(fileName + ": action " + u.first + " of " + actionFile + " is never used");
  }
  if (!errors.empty()) return false;

  const VProduction& start = g.productions[0];
  if (rules[byName[startName] - g.terminalCount].alternatives.size() != 1 || start.rhs.empty() ||
      !g.isTerminal(start.rhs.back())) {
    error(g.symbols[g.startSymbol].line, "the start rule must be one alternative ending with the end-of-input terminal");
  }
  for (size_t i = 1; i < g.productions.size(); ++i)
    for (int s : g.productions[i].rhs)
      if (s == g.startSymbol) error(g.productions[i].line, "the start symbol may not be used in a rule");
  for (int s : start.rhs)
    if (s == g.startSymbol) error(start.line, "the start symbol may not be used in a rule");

  // Every nonterminal must derive some terminal string.
  std::vector<char> productive(g.symbols.size(), 0);
  for (int i = 0; i < g.terminalCount; ++i) productive[i] = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (const VProduction& p : g.productions) {
      if (productive[p.lhs]) continue;
      bool all = true;
      for (int s : p.rhs) all = all && productive[s];
      if (all) productive[p.lhs] = changed = true;
    }
  }
  for (size_t s = g.terminalCount; s < g.symbols.size(); ++s)
    if (!productive[s]) error(g.symbols[s].line, "nonterminal " + g.symbols[s].name + " derives no terminal string");

  // Unreachable nonterminals are most likely a misspelt reference elsewhere.
  std::vector<char> reached(g.symbols.size(), 0);
  std::vector<int> work{g.startSymbol};
  reached[g.startSymbol] = 1;
  while (!work.empty()) {
    int a = work.back();
    work.pop_back();
    for (const VProduction& p : g.productions)
      if (p.lhs == a)
        for (int s : p.rhs)
          if (!reached[s]) {
            reached[s] = 1;
            if (!g.isTerminal(s)) work.push_back(s);
          }
  }
  for (size_t s = g.terminalCount; s < g.symbols.size(); ++s)
    if (!reached[s]) warnings.push_back(fileName + ":" + std::to_string(g.symbols[s].line) + ": nonterminal " + g.symbols[s].name + " is never used");
  return errors.empty();
}
