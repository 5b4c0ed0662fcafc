#include "tools/lalrgen/emit.h"

#include <algorithm>

namespace {

std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

class VSourceWriter {
 public:
  explicit VSourceWriter(std::string& out) : out_(out) {}

  // An array of integers that must lie within [low, high].
  bool numbers(const std::string& type, const std::string& name, const std::vector<int>& values, long low, long high,
               std::vector<std::string>& errors) {
    for (int v : values)
      if (v < low || v > high) {
        errors.push_back("table " + name + " holds " + std::to_string(v) + ", outside the range of " + type);
        return false;
      }
    std::vector<std::string> items;
    for (int v : values) items.push_back(std::to_string(v));
    array("const " + type + " " + name, items);
    return true;
  }

  // declaration names the array; a "[]" in it marks where the bound goes,
  // as a function-pointer array needs.
  void array(std::string declaration, std::vector<std::string> items) {
    // An empty table still needs one element to be a valid array.
    if (items.empty()) items.push_back("0");
    if (declaration.find("[]") == std::string::npos) declaration += "[]";
    out_ += declaration + " = {\n";
    std::string line = " ";
    for (const std::string& item : items) {
      if (line.size() + item.size() + 2 > 100) {
        out_ += line + "\n";
        line = " ";
      }
      line += " " + item + ",";
    }
    out_ += line + "\n};\n\n";
  }

 private:
  std::string& out_;
};

bool isIdentifierPath(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ':') return false;
  return !isdigit(static_cast<unsigned char>(s[0]));
}

}  // namespace

bool emitTableSource(const VGrammar& g, const VParseTableData& t, const std::string& grammarName, std::string& out,
                     std::vector<std::string>& errors) {
  if (g.header.empty()) errors.push_back("the grammar names no %header");
  if (!isIdentifierPath(g.tablesName)) errors.push_back("the grammar names no %tables object");
  if (!g.stepNames.empty() && !isIdentifierPath(g.stepType)) errors.push_back("the grammar has %step but no %step-type");
  if (!g.actionNamespace.empty() && !isIdentifierPath(g.actionNamespace)) errors.push_back("bad %action-namespace");
  if (!g.tablesNamespace.empty() && !isIdentifierPath(g.tablesNamespace)) errors.push_back("bad %namespace");
  if (!g.actionPrefix.empty() && !isIdentifierPath("x" + g.actionPrefix)) errors.push_back("bad %action-prefix");
  if (!errors.empty()) return false;

  out = "// Generated from " + grammarName + " by lalrgen; do not edit.\n\n";
  out += "#include \"" + g.header + "\"\n\n";
  const std::string& outer = g.tablesNamespace;
  if (!outer.empty()) out += "namespace " + outer + " {\n\n";
  std::string ns = g.actionNamespace;
  std::string prefix = (ns.empty() ? "" : ns + "::") + g.actionPrefix;
  if (!ns.empty()) out += "namespace " + ns + " {\n";
  for (const std::string& a : t.actionNames) out += "void " + g.actionPrefix + a + "();\n";
  if (!ns.empty()) out += "}  // namespace " + ns + "\n";
  out += "\nnamespace {\n\n";

  VSourceWriter w(out);
  const long int16Low = -32768, int16High = 32767;
  bool ok = true;
  ok = w.numbers("std::int16_t", "accessingSymbol", t.accessingSymbol, int16Low, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "shiftIndex", t.shiftIndex, 0, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "shiftList", t.shiftList, int16Low, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "gotoIndex", t.gotoIndex, 0, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "gotoList", t.gotoList, int16Low, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "defaultReduction", t.defaultReduction, int16Low, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "exceptionStart", t.exceptionStart, 0, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "exceptionToken", t.exceptionToken, 0, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "exceptionProduction", t.exceptionProduction, 0, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "leftSide", t.leftSide, 0, int16High, errors) && ok;
  ok = w.numbers("std::int8_t", "length", t.length, -1, 127, errors) && ok;
  ok = w.numbers("std::uint8_t", "flags", t.flags, 0, 255, errors) && ok;
  ok = w.numbers("std::int16_t", "action", t.action, -1, int16High, errors) && ok;
  ok = w.numbers("std::int16_t", "tokenDatum", t.tokenDatum, 0, int16High, errors) && ok;
  if (!ok) return false;

  std::vector<std::string> items;
  for (const std::string& a : t.actionNames) items.push_back("&" + prefix + a);
  w.array("void (*const actionRoutines[])()", items);
  items.clear();
  for (const std::string& a : t.actionNames) items.push_back(quoted(a));
  w.array("const char* const actionNames", items);
  items.clear();
  if (!g.stepNames.empty()) {
    for (int s : t.tokenStep) items.push_back(g.stepType + "::" + (s ? g.stepNames[s - 1] : "none"));
    w.array("const " + g.stepType + " tokenStep", items);
  }
  items.clear();
  for (const std::string& n : t.symbolNames) items.push_back(quoted(n));
  w.array("const char* const tokenNames", items);

  out += "}  // namespace\n\n";
  out += "extern const ParseTables " + g.tablesName + ";\n";
  out += "const ParseTables " + g.tablesName + " = {\n";
  auto field = [&](const std::string& value, const char* name) { out += "    " + value + ",  // " + name + "\n"; };
  field(std::to_string(t.terminalCount), "terminalCount");
  field(std::to_string(t.nonterminalCount), "nonterminalCount");
  field(std::to_string(t.productionCount), "productionCount");
  field(std::to_string(t.stateCount), "stateCount");
  field(std::to_string(t.acceptState), "acceptState");
  field(std::to_string(t.actionCount), "actionCount");
  field(std::to_string(t.shiftList.size()), "shiftEntryCount");
  field(std::to_string(t.gotoList.size()), "gotoEntryCount");
  field(std::to_string(t.exceptionToken.size()), "exceptionCount");
  for (const char* name : {"accessingSymbol", "shiftIndex", "shiftList", "gotoIndex", "gotoList", "defaultReduction",
                           "exceptionStart", "exceptionToken", "exceptionProduction", "leftSide", "length", "flags",
                           "action", "actionRoutines", "actionNames"})
    field(name, name);
  field(g.stepNames.empty() ? "nullptr" : "tokenStep", "tokenStep");
  field("tokenDatum", "tokenDatum");
  field("tokenNames", "tokenNames");
  out += "};\n";
  if (!outer.empty()) out += "\n}  // namespace " + outer + "\n";
  return true;
}
