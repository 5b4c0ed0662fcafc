// The direct binding of the grammar actions: the walker of the
// recursive-descent reader calls lumbra::actions with their operands; this
// unit holds its own action state and the few routines that differ from the
// table binding (based numbers from the whole token text, and the
// directives, which are actions here).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_walker.h"
#include "LUMBRA/source_reader.h"

namespace lumbra {

namespace {

// The reader whose walker is building, asked without a virtual call: every
// object asks for its place.
CParser* walkingReader = nullptr;

const char* readerFile() {
  if (walkingReader) return walkingReader->CParser::currentFile();
  CSourceReader* reader = currentReader();
  const char* file = reader ? reader->currentFile() : nullptr;
  return file ? file : "";
}

int readerLine() {
  if (walkingReader) return walkingReader->CParser::currentLine();
  CSourceReader* reader = currentReader();
  return reader ? reader->currentLine() : 0;
}

ActionState* makeState() {
  ActionState* s = new ActionState;
  s->fileOf = &readerFile;
  s->lineOf = &readerLine;
  return s;
}

void syntaxErrorLine(int number) {
  std::printf("syntax Error dl_act %d\n", number);
  std::fflush(stdout);
}

}  // namespace

void setWalkingReader(CParser* reader) { walkingReader = reader; }

ActionState& directActionState() {
  static ActionState* s = makeState();
  return *s;
}

namespace dl_act {

bool sameWord(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

VObject* basedNumber(ActionState& s, const char* text) {
  if (!text) text = "";
  std::size_t prefix = std::strspn(text, "_0123456789 \t");
  // The width's digits join across underscores: 1_6'b0 is 16 bits wide.
  int width = 32;
  if (prefix != 0) {
    long long value = 0;
    bool any = false;
    for (std::size_t i = 0; i < prefix; ++i) {
      char c = text[i];
      if (c >= '0' && c <= '9') {
        any = true;
        if (value < 100000000) value = value * 10 + (c - '0');
      } else if (c != '_') {
        break;
      }
    }
    if (any) width = static_cast<int>(value);
  }
  const char* p = text + prefix;
  if (*p == '\'') ++p;
  while (*p == ' ' || *p == '\t') ++p;
  std::string joined = "'";
  if (*p) joined += *p++;
  while (*p == ' ' || *p == '\t') ++p;
  joined += p;
  return basedConstant(s, joined.c_str(), width);
}

int timeExponent(const char* number, const char* unit) {
  if (!number) number = "";
  if (!unit) unit = "";
  int part;
  if (std::strcmp(number, "1") == 0)
    part = 0;
  else if (std::strcmp(number, "10") == 0)
    part = 1;
  else if (std::strcmp(number, "100") == 0)
    part = 2;
  else
    return syntaxErrorLine(2952), 0;
  std::size_t length = std::strlen(unit);
  if (length >= 3) return syntaxErrorLine(2958), 0;
  if (length == 1 && unit[0] != 's' && unit[0] != 'S') return syntaxErrorLine(2963), 0;
  switch (unit[0]) {
    case 's': return part;
    case 'm': return part - 3;
    case 'u': return part - 6;
    case 'n': return part - 9;
    case 'p': return part - 12;
    case 'f': return part - 15;
    default: return syntaxErrorLine(2986), 0;
  }
}

void timescale(ActionState& s, const char* unitNumber, const char* unit, const char* precisionNumber,
               const char* precision) {
  CFrontEnd* frontEnd = theFrontEnd();
  if (!s.timescaleSeen && s.descriptionCount != 0)
    reportErrorAt(frontEnd, s.file(), s.line(), "Timescale needs to be specified before any modules are defined");
  s.timescaleSeen = 1;
  s.timeUnit = timeExponent(unitNumber, unit);
  s.timePrecision = timeExponent(precisionNumber, precision);
  if (frontEnd) frontEnd->noteTimePrecision(s.timePrecision);
}

void resetall(ActionState&) {
  if (CFrontEnd* frontEnd = theFrontEnd()) frontEnd->setDelayMode(1);
}

void celldefine(ActionState& s) { s.cellDefine = 1; }
void endcelldefine(ActionState& s) { s.cellDefine = 0; }

void defaultNettype(ActionState& s, const char* word) {
  static const struct {
    const char* word;
    int type;
  } kTypes[] = {{"wire", 1}, {"wand", 2},   {"wor", 3},    {"tri", 1},   {"tri0", 5},
                {"tri1", 6}, {"trireg", 7}, {"triand", 8}, {"trior", 9}};
  if (!word) return;
  for (const auto& t : kTypes)
    if (sameWord(word, t.word)) s.defaultNetType = t.type;
}

}  // namespace dl_act

}  // namespace lumbra
