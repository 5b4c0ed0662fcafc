#ifndef TESSARY_DRIVER_SUPPRESSION_H
#define TESSARY_DRIVER_SUPPRESSION_H

// Per-number lists of ON, OFF and STICKY_OFF positions built from in-source
// message-control comments, consulted before a message is printed.

#include <string>
#include <vector>

#include "driver/message_ids.h"

enum VSuppressionCondition { SUPPRESS_ON = 0, SUPPRESS_OFF = 1, SUPPRESS_STICKY_OFF = 2 };

struct VSuppressionEntry {
  int number;
  std::string file;
  int line;
  int condition;
  VSuppressionEntry* next;
};

class VSuppressionTable {
 public:
  VSuppressionTable();
  ~VSuppressionTable();
  VSuppressionTable(const VSuppressionTable&) = delete;
  VSuppressionTable& operator=(const VSuppressionTable&) = delete;

  // A negative number stands for every number 0..639.
  void add(const char* file, int line, int condition, int number);
  int isSuppressed(const char* file, int line, int number) const;
  // Adds an OFF at line 0 of the file for every number under STICKY_OFF.
  void startFile(const char* file);
  int isSticky(int number) const { return number >= 0 && number < MAX_ERRORS && sticky[number]; }
  const VSuppressionEntry* entries(int number) const { return number >= 0 && number < MAX_ERRORS ? heads[number] : nullptr; }

 private:
  void addOne(const char* file, int line, int condition, int number);
  bool hasEntryFor(const char* file, int number) const;
  VSuppressionEntry* heads[MAX_ERRORS];
  VSuppressionEntry* tails[MAX_ERRORS];
  int sticky[MAX_ERRORS];
};

extern VSuppressionTable* theSuppressionTable;

#endif
