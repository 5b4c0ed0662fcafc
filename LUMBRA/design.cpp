// The design root, the arena, name lookup and full names.
#include "LUMBRA/design.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/mman.h>
#define LB_ARENA_REGIONS 1
#endif

#include "LUMBRA/process.h"
#include "LUMBRA/value.h"
#include "LUMBRA/vpi_codes.h"

namespace {

VDesign* theCurrentDesign = nullptr;
bool theLibraryInitialised = false;

// The arena is shared by all designs. Every block stays listed so that
// nothing the design holds ever looks unreachable.
struct Arena {
  char* block = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;
  std::vector<void*> blocks;
};

Arena& arena() {
  static Arena* theArena = new Arena;
  return *theArena;
}

void* heapBlock(std::size_t bytes) {
  void* block = ::operator new(bytes == 0 ? 1 : bytes);
  arena().blocks.push_back(block);
  return block;
}

// The arena's blocks, carved from large mappings where the platform allows:
// one system call per 64 MB, and the pages no object reached yet are never
// touched. (Huge pages were tried: where the machine's memory is fragmented,
// the kernel's compaction for each one cost more than all the small pages'
// faults.) Not in a sanitizer build, whose leak check reads only the heap
// for pointers.
constexpr std::size_t kRegionBytes = std::size_t(64) << 20;

char* arenaBlock() {
#if defined(LB_ARENA_REGIONS)
  static char* region = nullptr;
  static std::size_t used = kRegionBytes;
  if (used + VDesign::kBlockBytes + 64 > kRegionBytes) {
    void* mapped = mmap(nullptr, kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) return static_cast<char*>(heapBlock(VDesign::kBlockBytes));
    region = static_cast<char*>(mapped);
    used = 0;
  }
  char* block = region + used;
  // A small gap keeps the blocks apart, so that one block's end never
  // reads as the start of the next.
  used += VDesign::kBlockBytes + 64;
#if defined(MADV_POPULATE_WRITE)
  // The block's pages are made in one call rather than by a fault at the
  // first touch of each (about a fifth of the kernel's time for them);
  // where the kernel cannot, they still come one fault at a time.
  std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t(4095);
  std::uintptr_t last = std::min(reinterpret_cast<std::uintptr_t>(region + used),
                                 reinterpret_cast<std::uintptr_t>(region + kRegionBytes));
  madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#endif
  return block;
#else
  return static_cast<char*>(heapBlock(VDesign::kBlockBytes));
#endif
}

// Bounds the walks up a parent chain, so that a chain that loops back on
// itself ends instead of hanging.
constexpr int kMaxScopeDepth = 4096;

}  // namespace

void* designAlloc(std::size_t bytes) {
  if (theCurrentDesign) return theCurrentDesign->alloc(bytes);
  return heapBlock(bytes);
}

namespace {

// Storage given back, by its size in words (a power of 2): the block's
// first word links to the next one of the same size.
constexpr int kWordClasses = 33;
void* freeWords[kWordClasses] = {};

int wordClass(uint32_t words) { return 31 - __builtin_clz(words); }

}  // namespace

void* takeDesignWords(uint32_t words) {
  void*& free = freeWords[wordClass(words)];
  if (!free) return designAlloc(std::size_t(words) * sizeof(void*));
  void* block = free;
  free = *static_cast<void**>(block);
  return block;
}

void giveDesignWords(void* block, uint32_t words) {
  if (!block) return;
  void*& free = freeWords[wordClass(words)];
  *static_cast<void**>(block) = free;
  free = block;
}

void VHandleList::grow() {
  if (capacity_ >= (uint32_t(1) << 31)) throw std::bad_alloc();
  if (capacity_ == 0) {
    capacity_ = 1;
    single_ = nullptr;
    return;
  }
  uint32_t capacity = capacity_ * 2;
  auto* items = static_cast<VObject**>(takeDesignWords(capacity));
  uint32_t size = size_;
  if (capacity_ == 1) {
    if (size) items[0] = single_;
  } else if (size) {
    std::memcpy(items, items_, std::size_t(size) * sizeof(VObject*));
  }
  release();
  items_ = items;
  size_ = size;
  capacity_ = capacity;
}

void VHandleList::release() {
  if (capacity_ > 1) giveDesignWords(items_, capacity_);
  items_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

namespace {

struct FileNumbers {
  std::vector<const char*> files{nullptr};
  std::unordered_map<const char*, uint32_t> numbers;
  const char* last = nullptr;
  uint32_t lastNumber = 0;
};

FileNumbers& fileNumbers() {
  static FileNumbers* numbers = new FileNumbers;
  return *numbers;
}

}  // namespace

uint32_t fileNumberOf(const char* file) {
  if (!file) return 0;
  FileNumbers& f = fileNumbers();
  // Objects are made file by file: the last file asked for is nearly always
  // the one asked for again.
  if (file == f.last) return f.lastNumber;
  auto found = f.numbers.find(file);
  uint32_t number;
  if (found != f.numbers.end()) {
    number = found->second;
  } else {
    number = static_cast<uint32_t>(f.files.size());
    f.files.push_back(file);
    f.numbers.emplace(file, number);
  }
  f.last = file;
  f.lastNumber = number;
  return number;
}

const char* fileAtNumber(uint32_t number) {
  const FileNumbers& f = fileNumbers();
  return number < f.files.size() ? f.files[number] : nullptr;
}

namespace {

std::unordered_map<const VObject*, std::pair<int32_t, int32_t>>& spareWords() {
  static auto* words = new std::unordered_map<const VObject*, std::pair<int32_t, int32_t>>;
  return *words;
}

}  // namespace

int spareWordOf(const VObject* object, int which) {
  const auto& words = spareWords();
  auto found = words.find(object);
  if (found == words.end()) return 0;
  return which == 0 ? found->second.first : found->second.second;
}

void setSpareWordOf(const VObject* object, int which, int word) {
  auto& words = spareWords();
  auto found = words.find(object);
  if (found == words.end()) {
    if (word == 0) return;
    found = words.emplace(object, std::pair<int32_t, int32_t>(0, 0)).first;
  }
  (which == 0 ? found->second.first : found->second.second) = word;
}

VDesign* currentDesign() { return theCurrentDesign; }
void setCurrentDesign(VDesign* design) { theCurrentDesign = design; }
bool libraryInitialised() { return theLibraryInitialised; }
void setLibraryInitialised(bool initialised) { theLibraryInitialised = initialised; }

VDesign::~VDesign() {
  topInstances_.release();
  definitions_.release();
}

void* VDesign::alloc(std::size_t bytes) {
  allocatedBytes_ += bytes;
  if (bytes > kBlockBytes) return heapBlock(bytes);
  Arena& a = arena();
  std::size_t offset = a.offset;
  if (bytes >= 8)
    offset = (offset + 7) & ~std::size_t(7);
  else if (bytes >= 4)
    offset = (offset + 3) & ~std::size_t(3);
  if (offset + bytes > a.size) {
    a.block = arenaBlock();
    a.size = kBlockBytes;
    offset = 0;
  }
  a.offset = offset + bytes;
  return a.block + offset;
}

void VDesign::print(uint32_t mask, const char* text) {
  if (!text) return;
  VOutputWrite writing;
  if (mask & 1u) std::fputs(text, stdout);
  if (mask & 2u) std::fputs(text, stderr);
  for (int channel = 2; channel < kChannels; ++channel) {
    if (!(mask & (1u << channel)) || !channels_[channel]) continue;
    std::fputs(text, channels_[channel]);
    std::fflush(channels_[channel]);
  }
}

void VDesign::indexDefinitions() {
  for (; indexed_ < definitions_.size(); ++indexed_) {
    VObject* definition = definitions_.at(indexed_);
    if (!definition) continue;
    if (const char* defName = definition->getDefName()) byDefName_.insert(defName, definition);
    if (const char* name = definition->getName()) byName_.insert(name, definition);
  }
}

VObject* VDesign::findDefinition(const char* name) {
  if (!name) return nullptr;
  indexDefinitions();
  return byDefName_.find(name);
}

VObject* VDesign::findDefinitionNamed(const char* name) {
  if (!name) return nullptr;
  indexDefinitions();
  return byName_.find(name);
}

const char* findUnescapedDot(const char* text) {
  if (!text) return nullptr;
  bool escaped = false;
  for (const char* p = text; *p; ++p) {
    if (escaped) {
      if (*p == ' ') escaped = false;
    } else if (*p == '\\') {
      escaped = true;
    } else if (*p == '.') {
      return p;
    }
  }
  return nullptr;
}

VObject* findInScopeChain(VObject* scope, const char* name) {
  for (int depth = 0; scope && depth < kMaxScopeDepth; ++depth) {
    if (VObject* found = scope->findNamedObject(name)) return found;
    int type = scope->getType();
    if (type == vpiModule || type == vpiUdpDefn) return nullptr;
    scope = scope->getParent();
  }
  return nullptr;
}

namespace {

// An instance stands for its definition when a path goes on through it; the
// binding is made on first use and kept.
VObject* throughInstance(VObject* object) {
  if (!object || object->getType() != vpiUdp) return object;
  if (!object->getDefinition() && theCurrentDesign)
    object->setDefinition(theCurrentDesign->findDefinition(object->getDefName()));
  return object->getDefinition();
}

}  // namespace

VObject* getHierName(VObject* scope, const char* path) {
  if (!path) return nullptr;
  std::string work(path);
  std::size_t start = 0;
  std::size_t dot = work.find('.');
  std::string component = work.substr(0, dot);
  VObject* object = findInScopeChain(scope, component.c_str());
  if (!object && theCurrentDesign) object = theCurrentDesign->findDefinition(component.c_str());
  while (object && dot != std::string::npos) {
    start = dot + 1;
    dot = work.find('.', start);
    component = work.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    object = throughInstance(object);
    if (!object) return nullptr;
    object = object->findNamedObject(component.c_str());
  }
  return object;
}

const char* buildFullName(VObject* object, std::string& buffer) {
  static thread_local int depth = 0;
  VObject* parent = depth < kMaxScopeDepth ? object->getParent() : nullptr;
  if (parent) {
    ++depth;
    parent->getFullName(buffer);
    --depth;
    buffer += '.';
  } else {
    buffer.clear();
  }
  const char* name = object->getName();
  if (!name) return nullptr;
  buffer += name;
  return buffer.c_str();
}

int intValueOf(VObject* object) {
  if (!object) return 0;
  VpiValue* stored = object->getValue();
  if (!stored || stored->format == -1 || stored->format == 0) return 0;
  VpiValue result;
  result.format = vpiIntVal;
  result.value.integer = 0;
  valueConvert(stored, object->getSize(), &result, 32);
  return result.value.integer;
}

int rangeWidth(VObject* left, VObject* right) {
  long long width = std::llabs(static_cast<long long>(intValueOf(left)) - intValueOf(right)) + 1;
  return width > INT_MAX ? INT_MAX : static_cast<int>(width);
}

// An iterator stops at the first null entry, so a list that starts with one
// yields nothing.
int isListEmpty(const VHandleList& list) { return list.empty() || list.at(0) == nullptr ? 1 : 0; }
