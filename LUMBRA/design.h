// The design root: definitions, top-level instances, output channels and the
// arena every design object and iterator is allocated from.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "LUMBRA/object.h"
#include "LUMBRA/object_parts.h"

class VDesign : public VObject {
public:
  static constexpr std::size_t kBlockBytes = 1000000;
  static constexpr int kChannels = 32;

  ~VDesign() override;

  // Bump allocation from the shared arena; every request counts in this
  // design's total.
  void* alloc(std::size_t bytes);
  uint64_t allocatedBytes() const { return allocatedBytes_; }

  // Writes the text to every channel whose bit is set: bit 0 standard output,
  // bit 1 standard error, bits 2-31 the streams of channels that are open.
  void print(uint32_t mask, const char* text);

  // The first definition of that definition name, or of that name; both
  // are found through an index, not a scan of the definitions.
  VObject* findDefinition(const char* name);
  VObject* findDefinitionNamed(const char* name);
  void addDefinition(VObject* definition) { definitions_.add(definition); }
  void addTopInstance(VObject* instance) { topInstances_.add(instance); }
  VHandleList& definitions() { return definitions_; }
  VHandleList& topInstances() { return topInstances_; }

  bool topInstancesBuilt() const { return topInstancesBuilt_ != 0; }
  void setTopInstancesBuilt() { topInstancesBuilt_ = 1; }

private:
  uint8_t topInstancesBuilt_ = 0;
  std::FILE* channels_[kChannels] = {};
  // Wide so that a design larger than 4 GB keeps a true total.
  uint64_t allocatedBytes_ = 0;
  VHandleList topInstances_;
  VHandleList definitions_;
  // Definitions are indexed when first looked for after they were added.
  void indexDefinitions();
  std::size_t indexed_ = 0;
  VNameIndex byDefName_;
  VNameIndex byName_;
};

// The design that designAlloc draws from; null until one is made current.
VDesign* currentDesign();
void setCurrentDesign(VDesign* design);

// Set once the library has been started; vpi_create works only after that.
bool libraryInitialised();
void setLibraryInitialised(bool initialised);

// Position of the first '.' outside an escaped identifier (a backslash starts
// one, a blank ends it), or null.
const char* findUnescapedDot(const char* text);

// The object of that name in the scope or its enclosing scopes, stopping at a
// module or primitive definition.
VObject* findInScopeChain(VObject* scope, const char* name);

// The object a dotted path of names reaches from the scope.
VObject* getHierName(VObject* scope, const char* path);

// The object's value as a 32-bit integer.
int intValueOf(VObject* object);

// |l - r| + 1 of the integer values of two range expressions.
int rangeWidth(VObject* left, VObject* right);

int isListEmpty(const VHandleList& list);
