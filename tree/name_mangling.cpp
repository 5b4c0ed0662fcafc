// Name scrambling and legalisation.
//   mangleName, base62Name: scrambled names
//   legalizeIdentifier, foldToLetter, mangleVhdlReservedWord: legal names

#include "tree/name_mangling.h"

#include <cstring>
#include <string>

#include "driver/options.h"
#include "driver/string_hash.h"

namespace {

// The table keeps a copy of each name, so a caller's text may go away.
struct VMangleEntry {
  std::string name;
  std::string replacement;
};

VStringHashTable* mangleTable = nullptr;
int mangleCounter = 1;

const char* const kReservedWords[] = {
#define RESERVED(word) word,
#include "tree/vhdl_reserved_words.def"
#undef RESERVED
};

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char toUpper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

bool mangleNamesGiven() { return theOptions && theOptions->mangleNames; }

}  // namespace

const char* mangleName(const char* name) {
  if (!name || name[0] == '$') return name;
  if (!mangleTable) mangleTable = new VStringHashTable(7);
  if (void* found = mangleTable->lookup(name)) return static_cast<VMangleEntry*>(found)->replacement.c_str();
  VMangleEntry* entry = new VMangleEntry{name, base62Name(mangleCounter)};
  ++mangleCounter;
  mangleTable->insert(entry->name.c_str(), entry);
  return entry->replacement.c_str();
}

const char* base62Name(int n) {
  static const char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // A backslash, at most 6 digits of a positive 32-bit number, the blank.
  static char buffer[16];
  int at = 0;
  buffer[at++] = '\\';
  unsigned value = n > 0 ? static_cast<unsigned>(n) : 0;
  do {
    buffer[at++] = kDigits[value % 62];
    value /= 62;
  } while (value > 0);
  buffer[at++] = ' ';
  buffer[at] = '\0';
  return buffer;
}

void resetNameMangling() {
  if (mangleTable) {
    for (VStringHashIterator it(mangleTable); it.hasMore();) delete static_cast<VMangleEntry*>(it.next());
    delete mangleTable;
  }
  mangleTable = nullptr;
  mangleCounter = 1;
}

char foldToLetter(char c) {
  int code = static_cast<signed char>(c);
  if (code > 'Z') code -= 26 * ((code - 'A') / 26);
  if (code > '@') return static_cast<char>(code);
  return static_cast<char>('Z' - ('Z' - code) % 26);
}

const char* mangleVhdlReservedWord(const char* text) {
  static std::string result;
  if (!text) return nullptr;
  for (const char* word : kReservedWords) {
    const char* a = text;
    const char* b = word;
    while (*a && *b && toUpper(*a) == *b) ++a, ++b;
    if (*a || *b) continue;
    result.assign(text);
    result += "_Z_Z";
    return result.c_str();
  }
  return nullptr;
}

const char* legalizeIdentifier(const char* name) {
  static std::string buffer;
  if (!name) return name;
  if (std::strcmp(name, "$time") == 0) return "now";
  buffer.clear();
  const bool mangle = mangleNamesGiven();
  bool upperRun = false, changed = false, illegal = false, dollar = false;
  auto lastIs = [](char c) { return !buffer.empty() && buffer.back() == c; };
  for (const char* p = name; *p; ++p) {
    const char c = *p;
    if (c == '$') {
      buffer += "Z_";
      if (!p[1]) buffer += 'Z';
      dollar = true;
    } else if (isUpper(c)) {
      buffer += c;
      upperRun = true;
      changed = true;
    } else if (isLower(c) && mangle && upperRun) {
      buffer += lastIs('_') ? "C" : "_C";
      buffer += c;
      upperRun = false;
    } else if (isLower(c) || isDigit(c) || c == '_') {
      if (c == '_' && lastIs('_')) buffer += 'Z';
      buffer += c;
    } else {
      illegal = true;
      if (!buffer.empty() && !lastIs('_')) buffer += '_';
      buffer += foldToLetter(c);
      buffer += '_';
    }
  }
  if (mangle && upperRun) {
    if (lastIs('_')) buffer += 'Z';
    buffer += "_C";
  }
  if (dollar) return buffer.c_str();
  if (const char* reserved = mangleVhdlReservedWord(buffer.c_str())) return reserved;
  if (!changed && !illegal) return name;
  return buffer.c_str();
}
