// Reusable streams for report texts.

#include "tree/report_text.h"

#include <streambuf>
#include <string>
#include <vector>

namespace {

// Appends to a string that keeps its capacity from one report to the next.
class StringBuffer : public std::streambuf {
 public:
  std::string text;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
};

}  // namespace

struct VReportText::Slot {
  StringBuffer buffer;
  std::ostream stream{&buffer};
};

namespace {

// Kept for the whole run; reachable, so no leak is reported.
std::vector<VReportText::Slot*>& slots() {
  static auto* kept = new std::vector<VReportText::Slot*>();
  return *kept;
}

std::size_t depth = 0;

}  // namespace

VReportText::VReportText() {
  std::vector<Slot*>& kept = slots();
  if (depth == kept.size()) kept.push_back(new Slot());
  slot = kept[depth++];
  slot->buffer.text.clear();
  std::ostream& os = slot->stream;
  os.clear();
  os.flags(std::ios_base::skipws | std::ios_base::dec);
  os.width(0);
  os.precision(6);
  os.fill(' ');
}

VReportText::~VReportText() { --depth; }

std::ostream& VReportText::stream() { return slot->stream; }

const char* VReportText::c_str() const { return slot->buffer.text.c_str(); }
