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

namespace {

uint32_t hashName(const char* text, std::size_t& length) {
  // FNV-1a.
  uint32_t h = 2166136261u;
  const char* p = text;
  for (; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  length = static_cast<std::size_t>(p - text);
  return h;
}

uint32_t keptHash(const char* key) {
  uint32_t h;
  std::memcpy(&h, key - sizeof h, sizeof h);
  return h;
}

}  // namespace

VNameIndex::~VNameIndex() {
  giveDesignWords(slots_, capacity_ * 2);
  slots_ = nullptr;
  count_ = capacity_ = 0;
}

VObject* VNameIndex::find(const char* name) const {
  if (!name || !slots_) return nullptr;
  std::size_t length;
  uint32_t h = hashName(name, length);
  uint32_t mask = capacity_ - 1;
  for (uint32_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.key) return nullptr;
    if (keptHash(slot.key) == h && std::memcmp(slot.key, name, length + 1) == 0) return slot.value;
  }
}

void VNameIndex::insert(const char* name, VObject* object) {
  if (!name) return;
  if ((count_ + 1) * 4 > capacity_ * 3) grow();
  std::size_t length;
  uint32_t h = hashName(name, length);
  uint32_t mask = capacity_ - 1;
  uint32_t i = h & mask;
  for (; slots_[i].key; i = (i + 1) & mask)
    if (keptHash(slots_[i].key) == h && std::memcmp(slots_[i].key, name, length + 1) == 0) return;
  char* kept = static_cast<char*>(designAlloc(sizeof h + length + 1));
  std::memcpy(kept, &h, sizeof h);
  std::memcpy(kept + sizeof h, name, length + 1);
  slots_[i] = Slot{kept + sizeof h, object};
  ++count_;
}

void VNameIndex::grow() {
  uint32_t capacity = capacity_ == 0 ? 8 : capacity_ * 2;
  if (capacity_ >= (uint32_t(1) << 30)) throw std::bad_alloc();
  auto* slots = static_cast<Slot*>(takeDesignWords(capacity * 2));
  std::memset(slots, 0, sizeof(Slot) * capacity);
  uint32_t mask = capacity - 1;
  for (uint32_t k = 0; k < capacity_; ++k) {
    if (!slots_[k].key) continue;
    uint32_t i = keptHash(slots_[k].key) & mask;
    while (slots[i].key) i = (i + 1) & mask;
    slots[i] = slots_[k];
  }
  giveDesignWords(slots_, capacity_ * 2);
  slots_ = slots;
  capacity_ = capacity;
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
