/*
 * Sorts the flattened command line into the public lists of VCommandLine. The constructor lets
 * FlattenArgs expand the option files, then tests each token from the most specific form to the
 * most general, and what matches nothing is a source file. Plus options share one splitter, which
 * cuts their values at each "+".
 */
#include "driver/command_line.h"

#include <cstdio>

#include "driver/flatten_args.h"
#include "driver/outputs.h"

namespace {

// Needs no length check: when s is shorter than the prefix, compare sees fewer characters and
// reports a difference.
bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0; }

}  // namespace

// For "+define+A=1++B" and start 7 the pieces are "A=1", an empty one that is skipped, and "B", so
// 2 is returned. The values are appended, so repeated options accumulate.
int splitPlusValues(VValueList& values, const std::string& text, size_t start) {
  if (start >= text.size()) return 0;
  int added = 0;
  size_t pos = start + 1;
  while (pos <= text.size()) {
    size_t next = text.find('+', pos);
    if (next == std::string::npos) next = text.size();
    if (next > pos) {
      values.push_back(text.substr(pos, next - pos));
      ++added;
    }
    pos = next + 1;
  }
  return added;
}

// Puts "+" between the values only: "A" and "B" give "A+B", and an empty list gives an empty
// string.
std::string joinPlusValues(const VValueList& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += '+';
    out += values[i];
  }
  return out;
}

void VCommandLine::addPlusOption(const std::string& token) {
  if (token.size() < 2 || token[0] != '+') return;
  size_t end = token.find('+', 1);
  std::string name = token.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  if (name.empty()) return;
  // The entry is created even without values, so "+libverbose" can be found by name with an empty
  // list. "+wg1+13+15" stores 13 and 15 under wg1, and a later "+wg1+137" adds to them.
  VValueList& values = plusOptions[name];
  if (end != std::string::npos) splitPlusValues(values, token, end);
}

VCommandLine::VCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> tokens;
  // A failure is printed but does not stop the sorting: the tokens collected before the error are
  // still used.
  if (FlattenArgs::parseCommandLine(argc, argv, tokens, std::string()) != ALL_OK) {
    fputs(FlattenArgs::errorText.c_str(), stdout);
    fputs("\n", stdout);
    flushStandardOutput();
  }

  // The value options take the next token whatever it is.
  struct ValueOption {
    const char* flag;
    std::vector<std::string>* list;
    std::string* text;
  };
  // Each row sets exactly one of the two targets, and the code below relies on it. A list gathers
  // every occurrence, while a text keeps the last one.
  const ValueOption valueOptions[] = {
      {"-v", &libraryFiles, nullptr}, {"-y", &libraryDirectories, nullptr}, {"-i", &includeFiles, nullptr},
      {"-r", nullptr, &rText},        {"-l", nullptr, &lText},              {"-k", nullptr, &kText},
  };

  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    // These three prefixes must come before the general "+" test, which would otherwise file them
    // in plusOptions. The 7 is the index of the second "+" in each.
    if (startsWith(t, "+define+")) {
      splitPlusValues(defineValues, t, 7);
      continue;
    }
    if (startsWith(t, "+libext+")) {
      splitPlusValues(libextValues, t, 7);
      continue;
    }
    if (startsWith(t, "+incdir+")) {
      splitPlusValues(incdirValues, t, 7);
      continue;
    }
    const ValueOption* vo = nullptr;
    for (const ValueOption& o : valueOptions) {
      // The whole token must match, so "-v" takes a value but "-verbose" ends up among the other
      // dash options.
      if (t == o.flag) {
        vo = &o;
        break;
      }
    }
    if (vo) {
      if (i + 1 >= tokens.size()) {
        printf("Missing %s argument\n", vo->flag);
        flushStandardOutput();
        break;
      }
      ++i;
      if (vo->list)
        vo->list->push_back(tokens[i]);
      else
        *vo->text = tokens[i];
      continue;
    }
    // The value is joined to the flag: "-pabc" stores "abc". The test has to precede the general
    // "-" test.
    if (startsWith(t, "-p")) {
      pTexts.push_back(t.substr(2));
      continue;
    }
    if (!t.empty() && t[0] == '+') {
      addPlusOption(t);
      continue;
    }
    if (!t.empty() && t[0] == '-') {
      otherDashOptions.push_back(t);
      continue;
    }
    sourceFiles.push_back(t);
  }
}

void VCommandLine::printOn(std::ostream& os) const {
  auto list = [&os](const char* title, const std::vector<std::string>& v) {
    os << title << "\n";
    for (const std::string& s : v) os << "  " << s << std::endl;
  };
  auto values = [&os](const char* title, const VValueList& v) {
    os << title << "\n";
    for (const std::string& s : v) os << "  Value: " << s << std::endl;
  };
  list("Library (-v) files:", libraryFiles);
  list("Library (-y) directories:", libraryDirectories);
  list("Include (-i) files:", includeFiles);
  list("Regular Verilog files:", sourceFiles);
  list("Other command-line options:", otherDashOptions);
  values("Macro definitions:", defineValues);
  values("Library extensions:", libextValues);
  values("Include directories:", incdirValues);
  os << "Remaining plus arguments:\n";
  // The map is sorted by name, so the order on the command line is not kept here.
  for (const auto& entry : plusOptions) {
    os << "Argname: " << entry.first;
    for (const std::string& s : entry.second) os << "  Value: " << s << std::endl;
  }
  if (!rText.empty()) os << "-r " << rText << std::endl;
  if (!lText.empty()) os << "-l " << lText << std::endl;
  if (!kText.empty()) os << "-k " << kText << std::endl;
}
