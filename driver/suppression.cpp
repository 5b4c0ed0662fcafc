#include "driver/suppression.h"

#include <cstdio>
#include <cstring>

#include "driver/outputs.h"

VSuppressionTable* theSuppressionTable = nullptr;

VSuppressionTable::VSuppressionTable() {
  for (int i = 0; i < MAX_ERRORS; ++i) {
    heads[i] = tails[i] = nullptr;
    sticky[i] = 0;
  }
}

VSuppressionTable::~VSuppressionTable() {
  for (VSuppressionEntry* e : heads) {
    while (e) {
      VSuppressionEntry* next = e->next;
      delete e;
      e = next;
    }
  }
}

void VSuppressionTable::add(const char* file, int line, int condition, int number) {
  if (number < 0) {
    for (int n = 0; n < ERR_LASTERROR; ++n) addOne(file, line, condition, n);
    return;
  }
  if (number >= MAX_ERRORS) return;
  addOne(file, line, condition, number);
}

void VSuppressionTable::addOne(const char* file, int line, int condition, int number) {
  if (condition == SUPPRESS_STICKY_OFF) sticky[number] = 1;
  if (condition == SUPPRESS_ON) sticky[number] = 0;
  VSuppressionEntry* e = new VSuppressionEntry{number, file ? file : "", line, condition, nullptr};
  if (tails[number])
    tails[number]->next = e;
  else
    heads[number] = e;
  tails[number] = e;
}

bool VSuppressionTable::hasEntryFor(const char* file, int number) const {
  for (const VSuppressionEntry* e = heads[number]; e; e = e->next)
    if (e->file == file) return true;
  return false;
}

int VSuppressionTable::isSuppressed(const char* file, int line, int number) const {
  if (!file || number < 0 || number >= MAX_ERRORS) return 0;
  int count = 0;
  // Entries of other files (included texts, macro expansions) may stand
  // between the entries of this one, so they are passed over.
  for (const VSuppressionEntry* e = heads[number]; e; e = e->next) {
    if (e->file != file) continue;
    if (e->line > line) break;
    switch (e->condition) {
      case SUPPRESS_ON:
        if (count < 0) ++count;
        break;
      case SUPPRESS_OFF:
      case SUPPRESS_STICKY_OFF:
        --count;
        break;
      default:
        printf("Illegal yes condition = %d\n", e->condition);
        flushStandardOutput();
        break;
    }
  }
  return count < 0;
}

void VSuppressionTable::startFile(const char* file) {
  if (!file) return;
  for (int n = 0; n < MAX_ERRORS; ++n) {
    // A text entered again (the end of an include or a macro) keeps the
    // entries it already has; re-arming it would undo a later ON.
    if (sticky[n] && !hasEntryFor(file, n)) addOne(file, 0, SUPPRESS_OFF, n);
  }
}
