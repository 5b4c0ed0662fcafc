#ifndef TESSARY_FRONTEND_MACROS_H
#define TESSARY_FRONTEND_MACROS_H

// Preprocessor state the lexer consults: the text macros, and the stack of
// conditional-compilation levels with the protected-region flag.

#include <ostream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/text_arena.h"

// The character that closes every text the lexer reads.
inline constexpr char SOURCE_END_CHAR = 26;

// One text macro. Its text ends with a line end and the end character, so
// the lexer reads it like a source buffer and stops at its end.
//
// Seam: this class derives from the design-object root (kind KIND_MACRO)
// once the design tree exists; until then it keeps its own position and
// reported flag, and report/printOn are the operations the root will carry.
class MacroDef {
 public:
  // The texts are the table's copies, the text already closed.
  MacroDef(char* name, int nameLength, char* text, int textLength, const char* file, int line);

  const char* getName() const { return name; }
  int getNameLength() const { return nameLength; }
  // The text with its closing line end and end character. It never changes
  // after the define: an expansion reads a copy of its own.
  const char* getText() const { return text; }
  // Characters of the text without the closing line end and end character.
  int getTextLength() const { return textLength; }
  // Characters of the text without a trailing comment and the blanks before
  // it: what a digit or size substitution writes.
  int getValueLength() const { return valueLength; }
  void setUsed(int flag) { used = flag ? 1 : 0; }
  int getUsed() const { return used; }
  const char* fileName() const { return file ? file : "UNKNOWN_FILE"; }
  int getLine() const { return line; }
  int report(int number, const char* detail);
  void printOn(std::ostream& os) const;

  // The file name of the last expansion and the text it was made for, so
  // repeated expansions in one file build the name once.
  const char* expansionParent = nullptr;
  const char* expansionName = nullptr;

 private:
  friend class MacroTable;

  char* name;
  int nameLength;
  char* text;
  int textLength;
  int valueLength;
  int used = 0;
  const char* file;
  int line;
  int reported = 0;
  // Position in the table's array, and the next live macro of the same name
  // (only command-line macros may repeat a name).
  int slot = -1;
  MacroDef* nextSameName = nullptr;
};

// The macros in definition order, indexed by name. A removal leaves a hole
// in the array, closed up once the holes outnumber the live entries, so
// define, find and undef cost the same however many macros there are.
class MacroTable {
 public:
  MacroTable() = default;
  ~MacroTable();
  MacroTable(const MacroTable&) = delete;
  MacroTable& operator=(const MacroTable&) = delete;

  // A new macro, not yet in the table. Its texts are copied; the object
  // stays valid for the table's life even after it is removed, since a
  // suspended expansion may still be reading its text.
  MacroDef* create(const char* name, int nameLength, const char* text, int textLength, const char* file, int line);
  // A macro from the command line or the predefined one: marked used.
  MacroDef* define(const char* name, const char* text);
  MacroDef* find(const char* name, int length) const;
  MacroDef* find(const char* name) const;
  void remove(MacroDef* macro);
  void add(MacroDef* macro);
  // Messages 34 and 511, for the design-level lint.
  void reportUnused();

  // Live macros, and the i-th of them in definition order.
  int getCount() const { return count - holes; }
  int getCapacity() const { return capacity; }
  MacroDef* get(int i);

 private:
  void compact();

  MacroDef** entries = nullptr;
  int count = 0;  // slots used, holes included
  int holes = 0;
  int capacity = 0;
  // The first live macro of each name.
  std::unordered_map<std::string_view, MacroDef*> index;
  VTextArena storage;
};

// Characters of a macro text without its trailing comment and the blanks
// before it; a comment sign inside a string does not count.
int macroValueLength(const char* text, int length);

class IfdefStack {
 public:
  explicit IfdefStack(int capacity = 100);

  // Each answers 0, or the number of the message the directive reports.
  int push(int defined);
  int doElse();
  int doEndif();
  int startProtected();
  int endProtected();
  int isSkipping() const { return count > 0 && levels[count - 1].taken == 0; }
  int getCount() const { return count; }
  int isProtected() const { return protectedFlag; }

 private:
  struct Level {
    int taken;
    int elseAllowed;
  };
  int capacity;
  int count = 0;
  int protectedFlag = 0;
  std::vector<Level> levels;
};

#endif
