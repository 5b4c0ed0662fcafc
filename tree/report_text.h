#ifndef TESSARY_TREE_REPORT_TEXT_H
#define TESSARY_TREE_REPORT_TEXT_H

// The text of a report, written through a stream. A design can give a
// report for every few lines, and a stream made for each cost more than the
// text it held (its locale and facets are set up afresh each time), so the
// streams are kept and reused, one per nesting level, and each starts empty
// with the default format.

#include <ostream>

class VReportText {
 public:
  VReportText();
  ~VReportText();
  VReportText(const VReportText&) = delete;
  VReportText& operator=(const VReportText&) = delete;

  std::ostream& stream();
  // The text so far; valid until the next write or the end of this object.
  const char* c_str() const;

  struct Slot;  // a stream and its text, kept for the run

 private:
  Slot* slot;
};

#endif
