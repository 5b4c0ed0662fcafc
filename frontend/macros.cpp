/*
 * Keeps the text macros and the conditional-compilation levels for the lexer. A macro lives in
 * arena storage and, once added, is reachable two ways: through an array in definition order and
 * through a name index whose entry heads a chain of macros sharing that name. Adding and removing
 * must update both, and each macro's slot number ties them together. The conditional stack is
 * independent of the macros: its operations change the levels and answer 0 or a message number,
 * which the caller has to report.
 */
#include "frontend/macros.h"

#include <cstring>
#include <new>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/lexer.h"

MacroDef::MacroDef(char* nameText, int nameLen, char* macroText, int textLen, const char* fileName, int lineNumber)
    : name(nameText),
      nameLength(nameLen),
      text(macroText),
      textLength(textLen),
      valueLength(macroValueLength(macroText, textLen)),
      file(fileName),
      line(lineNumber) {}

// Once a message that counts as an error has gone out for this macro, later ones are dropped;
// plain warnings do not set the flag.
int MacroDef::report(int number, const char* detail) {
  if (reported) return 0;
  const int result = theMessageManager->report(number, detail, fileName(), line);
  if (theMessageManager->isError(number)) reported = 1;
  return result;
}

void MacroDef::printOn(std::ostream& os) const {
  os << '`' << name << " = ";
  os.write(text, textLength + 1);
}

MacroTable::~MacroTable() { delete[] entries; }

MacroDef* MacroTable::create(const char* name, int nameLength, const char* text, int textLength, const char* file,
                             int line) {
  // printOn and reportUnused read the name up to a zero character, so the copy must end in one.
  char* nameCopy = storage.copy(name, static_cast<size_t>(nameLength));
  // A line end and two end characters: the lexer may look one character
  // past the first end character.
  char* textCopy = storage.allocate(static_cast<size_t>(textLength) + 4);
  if (textLength) memcpy(textCopy, text, static_cast<size_t>(textLength));
  textCopy[textLength] = '\n';
  textCopy[textLength + 1] = SOURCE_END_CHAR;
  textCopy[textLength + 2] = SOURCE_END_CHAR;
  textCopy[textLength + 3] = 0;
  // The object lives in the arena and its destructor is never run, so MacroDef must not gain
  // members that own memory.
  void* place = storage.allocateAligned(sizeof(MacroDef), alignof(MacroDef));
  return new (place) MacroDef(nameCopy, nameLength, textCopy, textLength, file, line);
}

MacroDef* MacroTable::define(const char* name, const char* text) {
  // Made before any file is read, so at the command-line position.
  const char* file = theLexer ? theLexer->currentFile() : nullptr;
  const int line = theLexer ? theLexer->currentLine() : 0;
  MacroDef* m = create(name, static_cast<int>(strlen(name)), text, static_cast<int>(strlen(text)), file, line);
  m->setUsed(1);
  add(m);
  return m;
}

MacroDef* MacroTable::find(const char* name, int length) const {
  auto it = index.find(std::string_view(name, static_cast<size_t>(length)));
  return it == index.end() ? nullptr : it->second;
}

MacroDef* MacroTable::find(const char* name) const { return find(name, static_cast<int>(strlen(name))); }

void MacroTable::remove(MacroDef* macro) {
  auto it = index.find(std::string_view(macro->getName(), static_cast<size_t>(macro->getNameLength())));
  if (it == index.end()) return;
  MacroDef* first = it->second;
  // The slot is emptied rather than closed up, so the slot numbers of the other macros stay right.
  entries[first->slot] = nullptr;
  first->slot = -1;
  ++holes;
  if (first->nextSameName)
    it->second = first->nextSameName;
  else
    index.erase(it);
  first->nextSameName = nullptr;
  if (holes > 16 && holes * 2 > count) compact();
}

// The macro must not be in the table already: it would take a second slot and could be chained to
// itself.
void MacroTable::add(MacroDef* macro) {
  if (count == capacity) {
    if (holes) {
      compact();
    } else {
      const int grown = capacity ? capacity * 2 : 16;
      MacroDef** larger = new MacroDef*[grown]();
      for (int i = 0; i < count; ++i) larger[i] = entries[i];
      delete[] entries;
      entries = larger;
      capacity = grown;
    }
  }
  macro->slot = count;
  macro->nextSameName = nullptr;
  entries[count++] = macro;
  // emplace leaves an existing entry alone, so find keeps answering the earliest live macro; a
  // later one of that name surfaces when remove takes the earlier one out.
  auto inserted = index.emplace(std::string_view(macro->getName(), static_cast<size_t>(macro->getNameLength())), macro);
  if (!inserted.second) {
    MacroDef* last = inserted.first->second;
    while (last->nextSameName) last = last->nextSameName;
    last->nextSameName = macro;
  }
}

void MacroTable::compact() {
  int live = 0;
  for (int i = 0; i < count; ++i) {
    MacroDef* m = entries[i];
    if (!m) continue;
    m->slot = live;
    entries[live++] = m;
  }
  for (int i = live; i < count; ++i) entries[i] = nullptr;
  count = live;
  holes = 0;
}

// Closing the holes first makes i count live macros only, so a removal between two calls shifts
// the later numbers down.
MacroDef* MacroTable::get(int i) {
  if (holes) compact();
  return i >= 0 && i < count ? entries[i] : nullptr;
}

void MacroTable::reportUnused() {
  for (int i = 0; i < count; ++i) {
    MacroDef* m = entries[i];
    if (!m) continue;
    if (!m->getUsed()) m->report(WARN_UNUSED_MACRO, m->getName());
    for (const char* p = m->getName(); *p; ++p) {
      if (*p >= 'a' && *p <= 'z') {
        m->report(WARN_LOWER_CASE, m->getName());
        break;
      }
    }
  }
}

int macroValueLength(const char* text, int length) {
  // Where a comment starts outside strings and escaped names.
  int cut = length;
  bool inString = false;
  for (int i = 0; i < length && cut == length; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '\\') {
      while (i + 1 < length && text[i + 1] != ' ' && text[i + 1] != '\t') ++i;
    } else if (c == '/' && i + 1 < length && (text[i + 1] == '/' || text[i + 1] == '*')) {
      cut = i;
    }
  }
  // Only comments and blanks may follow it, or it is no trailing comment.
  for (int j = cut; j < length;) {
    if (text[j] == ' ' || text[j] == '\t') {
      ++j;
    } else if (text[j] == '/' && j + 1 < length && text[j + 1] == '/') {
      break;
    } else if (text[j] == '/' && j + 1 < length && text[j + 1] == '*') {
      j += 2;
      while (j < length && !(text[j] == '*' && j + 1 < length && text[j + 1] == '/')) ++j;
      j = j < length ? j + 2 : length;
    } else {
      cut = length;
      break;
    }
  }
  while (cut > 0 && (text[cut - 1] == ' ' || text[cut - 1] == '\t')) --cut;
  return cut;
}

IfdefStack::IfdefStack(int cap) : capacity(cap), levels(static_cast<size_t>(cap > 0 ? cap : 1)) {}

int IfdefStack::push(int defined) {
  if (protectedFlag) return 0;
  // One level is kept back: a capacity of 100 holds 99 open conditionals.
  if (count >= capacity - 1) return FTLERR_IFDEF_LEVEL;
  int taken = 0;
  // A level inside a skipped one is never taken, even when its name is defined; isSkipping can
  // therefore look at the top level alone.
  if (defined) taken = count == 0 ? 1 : levels[count - 1].taken;
  levels[count++] = Level{taken, 1};
  return 0;
}

int IfdefStack::doElse() {
  if (protectedFlag) return 0;
  if (count == 0 || !levels[count - 1].elseAllowed) return FTLERR_UNEXPCTD_DRCTV;
  // The else branch of a nested level needs the enclosing level taken as well. With the outer
  // level at 0 and the inner at 0, the inner stays 0 instead of switching text on. Clearing
  // elseAllowed makes a second else on the level an error.
  Level& level = levels[count - 1];
  if (count == 1)
    level.taken = !level.taken;
  else
    level.taken = levels[count - 2].taken == 1 && level.taken == 0;
  level.elseAllowed = 0;
  return 0;
}

int IfdefStack::doEndif() {
  if (protectedFlag) return 0;
  if (count == 0) return FTLERR_UNEXPCTD_DRCTV;
  --count;
  return 0;
}

// Until endProtected, push, doElse and doEndif answer 0 and change nothing, so the depth is the
// same after the region as before it. Regions do not nest.
int IfdefStack::startProtected() {
  if (protectedFlag) return FTLERR_UNEXPCTD_DRCTV;
  protectedFlag = 1;
  return 0;
}

int IfdefStack::endProtected() {
  if (!protectedFlag) return FTLERR_UNEXPCTD_DRCTV;
  protectedFlag = 0;
  return 0;
}
