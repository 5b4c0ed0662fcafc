// The root of the design tree: construction, position, the report family,
// the internal-error report and the copy helpers.

#include "tree/design_object.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/report_context.h"
#include "tree/arena.h"
#include "tree/design_state.h"
#include "tree/object_list.h"
#include "tree/pointer_map.h"
#include "tree/report_text.h"
#include "tree/verilog_writer.h"

VDesignObject* currentModule = nullptr;

bool parserPositionForObject(const char*& file, int& line) {
  return theSourcePosition ? theSourcePosition->currentPosition(file, line) : false;
}

namespace {

// The table behind the origin index of the node information: the pairs of
// file name and building module, few in a design. Index 0 is the null pair.
// Pairs are looked up by their pointers, the last one first, since objects
// come in runs of the same file and module.
class VOriginTable {
 public:
  struct VOrigin {
    const char* file;
    VDesignObject* scope;
  };

  uint32_t indexOf(const char* file, VDesignObject* scope) {
    if (!file && !scope) return 0;
    if (file == last.file && scope == last.scope) return lastIndex;
    const VKey key{file, scope};
    auto found = indices.find(key);
    uint32_t index;
    if (found != indices.end()) {
      index = found->second;
    } else {
      index = static_cast<uint32_t>(origins.size());
      origins.push_back(VOrigin{file, scope});
      indices.emplace(key, index);
    }
    last = VOrigin{file, scope};
    lastIndex = index;
    return index;
  }
  const VOrigin& at(uint32_t index) const { return index < origins.size() ? origins[index] : origins[0]; }

 private:
  struct VKey {
    const char* file;
    VDesignObject* scope;
    bool operator==(const VKey& other) const { return file == other.file && scope == other.scope; }
  };
  struct VKeyHash {
    std::size_t operator()(const VKey& key) const {
      return std::hash<const void*>()(key.file) * 31u + std::hash<const void*>()(key.scope);
    }
  };
  std::vector<VOrigin> origins{VOrigin{nullptr, nullptr}};
  std::unordered_map<VKey, uint32_t, VKeyHash> indices;
  VOrigin last{nullptr, nullptr};
  uint32_t lastIndex = 0;
};

VOriginTable& origins() {
  static VOriginTable* table = new VOriginTable();
  return *table;
}

// The lint records, in the order they were bound: a node holds its
// record's place in the list. Slot 0 stands for none; nodes bound after the
// last slot was taken find their records in a table instead.
constexpr uint32_t kOverflowSlot = (1u << 21) - 1;

std::vector<TessData*>& lintRecordList() {
  static auto* list = new std::vector<TessData*>(1, nullptr);
  return *list;
}

VPointerMap<VNodeInfo, TessData>& overflowLintRecords() {
  static auto* records = new VPointerMap<VNodeInfo, TessData>();
  return *records;
}

int pliErrorDepth = 0;

}  // namespace

const char* objectKindName(int kind) {
  switch (kind) {
#define KIND(number, name) \
  case number:             \
    return #name;
#include "tree/object_kinds.def"
#undef KIND
    default:
      return nullptr;
  }
}

VFileName& VFileName::operator=(const char* name) {
  VOriginTable& table = origins();
  index = table.indexOf(name, table.at(index).scope);
  return *this;
}

VFileName::operator const char*() const { return origins().at(index).file; }

VDesignObject* VFileName::buildScope() const { return origins().at(index).scope; }

void VFileName::assign(const char* name, VDesignObject* scope) { index = origins().indexOf(name, scope); }

void VFileName::setBuildScope(VDesignObject* scope) {
  VOriginTable& table = origins();
  index = table.indexOf(table.at(index).file, scope);
}

TessData* nodeLintData(const VNodeInfo* info) {
  if (!info || !info->lintSlot) return nullptr;
  if (info->lintSlot != kOverflowSlot) return lintRecordList()[info->lintSlot];
  return overflowLintRecords().find(info);
}

void setNodeLintData(const VNodeInfo* info, TessData* data) {
  if (!info) return;
  VNodeInfo* node = const_cast<VNodeInfo*>(info);
  std::vector<TessData*>& list = lintRecordList();
  if (!node->lintSlot) {
    // A node takes the next slot with its first record. Records are never
    // freed, so slots are not reused.
    if (!data) return;
    if (list.size() < kOverflowSlot) {
      node->lintSlot = static_cast<uint32_t>(list.size());
      list.push_back(data);
      return;
    }
    node->lintSlot = kOverflowSlot;
  }
  if (node->lintSlot == kOverflowSlot)
    overflowLintRecords().set(info, data);
  else
    list[node->lintSlot] = data;
}

VNodeHandle& VNodeHandle::operator=(VNodeInfo* shared) {
  if (shared == &own || !shared) return *this;
  own.kind = kShared;
  std::memcpy(sharedSlot(), &shared, sizeof shared);
  return *this;
}

void VNodeHandle::takeOwn(const VNodeInfo& info) {
  TessData* data = nodeLintData(&info);
  own = info;
  own.lintSlot = 0;  // a slot of its own, not the source's
  setNodeLintData(&own, data);
}

void* VDesignObject::operator new(std::size_t size) { return arenaAlloc(size); }

VDesignObject::VDesignObject(int kind) {
  VNodeInfo* info = nodeInfo;
  info->kind = kind;
  info->line = 0;
  info->reported = 0;
  info->resolved = 0;
  info->lintSlot = 0;
  info->synthesisWarnings = theMessageManager ? theMessageManager->synthesisWarningsFlag() : 1;
  const char* file = nullptr;
  int line = 0;
  if (!parserPositionForObject(file, line)) {
    file = nullptr;
    line = 0;
  }
  info->line = line;
  info->file.assign(file, currentModule);
}

const char* VDesignObject::fileName() const {
  const char* file = nodeInfo->file;
  return file ? file : "UNKNOWN_FILE";
}

void VDesignObject::setLocation(const VDesignObject* other) {
  if (other) {
    nodeInfo->file = other->fileName();
    nodeInfo->line = other->nodeInfo->line;
    return;
  }
  const char* file = nullptr;
  int line = 0;
  if (parserPositionForObject(file, line)) {
    nodeInfo->file = file;
    nodeInfo->line = line;
  }
}

void VDesignObject::printHierarchicalName(std::ostream& os) {
  VDesignObject* parent = getParent();
  if (parent && parent->getParent()) {
    parent->printHierarchicalName(os);
    os << '.';
  }
  printBriefOn(os);
}

void VDesignObject::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  nodeInfo = source->nodeInfo;
}

void VDesignObject::printBriefOn(std::ostream& os) {
  if (const char* name = getName()) printEscapedName(os, name);
}

int VDesignObject::report(int number, const char* detail) {
  VNodeInfo* info = nodeInfo;
  if (info->reported) return 0;
  VDesignObject* declaration = nullptr;
  if (info->kind == KIND_IDENTIFIER) {
    declaration = getObject();
    if (declaration && declaration->nodeInfo->reported) return 0;
  }
  if (!info->synthesisWarnings && VMessageManager::isSynthesisWarning(number)) return 0;
  if (!theMessageManager) return 0;
  const int result = theMessageManager->report(number, detail, fileName(), info->line);
  // The mark follows the severity, not whether a filter let the line out.
  if (theMessageManager->isError(number)) {
    info->reported = 1;
    if (declaration) declaration->nodeInfo->reported = 1;
  }
  return result;
}

int VDesignObject::reportWithObject(int number, const char* detail, VDesignObject* other, const char* note) {
  if (theOptions && theOptions->suppressLibraryWarnings && theDesignState && theDesignState->isScanningLibraries())
    return 0;
  if (other == this) return 0;
  const int result = report(number, detail);
  if (result && other && theMessageManager) {
    VReportText reportText;
    std::ostream& text = reportText.stream();
    text << "^--- " << (note ? note : "") << " (";
    other->printBriefOn(text);
    text << ") at: " << other->fileName() << ' ' << other->line();
    theMessageManager->printMessageLine(theMessageManager->severity(number), number, fileName(), line(),
                                        reportText.c_str(), nullptr);
  }
  return result;
}

bool VDesignObject::detailCanShow(int number) const {
  return !theMessageManager || theMessageManager->couldShow(number, fileName(), line());
}

int VDesignObject::reportPrinted(int number, VDesignObject* other) {
  if (!detailCanShow(number)) return VDesignObject::report(number, nullptr);
  VReportText reportText;
  std::ostream& text = reportText.stream();
  printOn(text);
  if (other) {
    text << ", ";
    other->printOn(text);
  }
  return VDesignObject::report(number, reportText.c_str());
}

void VDesignObject::pliError(const char* operation) {
  if (pliErrorDepth == 0 && theMessageManager && theMessageManager->syntaxErrorCount() > 0 && theApp)
    theApp->exit(7, 1);
  ++pliErrorDepth;
  if (pliErrorDepth == 1) {
    std::cout.flush();
    printf("error: pliError!!!, ID=%d was sent %s\n", nodeInfo->kind, operation);
    fflush(stdout);
    printf("File=%s, line=%d\n", fileName(), nodeInfo->line);
    fflush(stdout);
  } else {
    // Called while the first report prints its object: that report is
    // finished here, without a second header.
    std::cout << std::endl;
  }
  // An object that cannot print itself would come straight back here.
  if (pliErrorDepth == 1) {
    printOn(std::cout);
    std::cout << std::endl;
  }
  // The maker's name may end in a full stop of its own.
  const char* maker = theApp ? theApp->makerName : "the maker";
  const size_t makerLength = strlen(maker);
  printf("Please send the core file and the command line of this run to the support of %s%s\n", maker,
         makerLength && maker[makerLength - 1] == '.' ? "" : ".");
  fflush(stdout);
  printf("Include the lines above with your report.\n");
  fflush(stdout);
  std::abort();
}

VDesignObject* cloneObject(VDesignObject* object, VDesignObject* scope) {
  return object ? object->clone(scope) : nullptr;
}

VObjectList* cloneList(VObjectList* list, VDesignObject* scope) {
  if (!list) return nullptr;
  VObjectList* copy = new VObjectList(0);
  for (int i = 0; i < list->count; ++i) copy->append(cloneObject(list->items[i], scope));
  return copy;
}
