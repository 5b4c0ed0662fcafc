// Lists, named items and kept texts of the design-object classes.
#include "LUMBRA/object_parts.h"

#include <cstring>

#include "LUMBRA/design.h"
#include "LUMBRA/iterators.h"
#include "LUMBRA/vpi_codes.h"

namespace {

// Below this many items a search one by one is as quick as an index.
constexpr std::size_t kIndexedFrom = 16;

bool isTextFormat(int format) {
  return (format >= vpiBinStrVal && format <= vpiHexStrVal) || format == vpiStringVal;
}

}  // namespace

VObject* iterateList(const VHandleList& list) { return new VVectorIterator(&list); }

VObject* iterateListOrNull(const VHandleList& list) { return isListEmpty(list) ? nullptr : iterateList(list); }

VObject* VNamedItems::find(const char* name) {
  if (!name) return nullptr;
  if (items_.size() < kIndexedFrom) {
    // As the list's iterator reads it: a null entry ends it.
    for (std::size_t i = 0; i < items_.size() && items_.at(i); ++i) {
      const char* itemName = items_.at(i)->getName();
      if (itemName && std::strcmp(itemName, name) == 0) return items_.at(i);
    }
    return nullptr;
  }
  for (; indexed_ < items_.size() && items_.at(indexed_); ++indexed_) {
    VObject* item = items_.at(indexed_);
    const char* itemName = item->getName();
    if (itemName && index_.find(itemName) == index_.end()) index_.emplace(keepDesignText(itemName), item);
  }
  auto found = index_.find(name);
  return found == index_.end() ? nullptr : found->second;
}

char* keepDesignText(const char* text) {
  if (!text) text = "";
  std::size_t length = std::strlen(text);
  char* kept = static_cast<char*>(designAlloc(length + 1));
  std::memcpy(kept, text, length + 1);
  return kept;
}

const char* recordText(const VpiValue* record, int textFormat, int width) {
  if (!record) return nullptr;
  if (isTextFormat(record->format)) return record->value.str;
  if (record->format < vpiBinStrVal || record->format > vpiVectorVal) return nullptr;
  VpiValue text;
  text.format = textFormat;
  text.value.str = nullptr;
  valueConvert(record, width, &text, width);
  return text.value.str;
}
