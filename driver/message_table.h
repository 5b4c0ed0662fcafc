#ifndef TESSARY_DRIVER_MESSAGE_TABLE_H
#define TESSARY_DRIVER_MESSAGE_TABLE_H

// One record of the message table: the constant identifier and text of a
// number and the state the message manager filters and counts with.

#include "driver/message_ids.h"

class VMessage {
 public:
  VMessage() = default;
  VMessage(const char* identifier, const char* text, int enabled, int showOnce, int showOncePerModule)
      : text_(text), identifier_(identifier), enabled_(enabled), showOnce_(showOnce), showOncePerModule_(showOncePerModule) {}

  const char* text() const { return text_; }
  void setText(const char* t) { text_ = t; }
  const char* identifier() const { return identifier_; }
  // The severity letter, or 0 for a number without a message.
  char severity() const { return identifier_ ? identifier_[0] : 0; }

  int enabled() const { return enabled_; }
  void setEnabled(int v) { enabled_ = v; }
  int timesReported() const { return timesReported_; }
  void setTimesReported(int v) { timesReported_ = v; }
  int reportedInModule() const { return reportedInModule_; }
  void setReportedInModule(int v) { reportedInModule_ = v; }
  int showOnce() const { return showOnce_; }
  void setShowOnce(int v) { showOnce_ = v; }
  int showOncePerModule() const { return showOncePerModule_; }
  void setShowOncePerModule(int v) { showOncePerModule_ = v; }

 private:
  const char* text_ = nullptr;
  const char* identifier_ = nullptr;
  int enabled_ = 1;
  int timesReported_ = 0;
  int reportedInModule_ = 0;
  int showOnce_ = 0;
  int showOncePerModule_ = 0;
};

// Fills the 700 records with the table's defaults.
void fillMessageTable(VMessage* table, const char* productName);

#endif
