// Design units: construction, copying, ports by name and position, names
// for unnamed gates, used library units, and the design-record and
// hierarchy listings.
//   current unit
//   design-unit base: copying, ports, used library units
//   modules: instance names, listings
//   primitives and their rows

#include "tree/design_units.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tree/arena.h"
#include "tree/time_scale.h"
#include "tree/udp_tables.h"

// ---- Current unit.

VDesignUnit* currentDesignUnit = nullptr;

int currentUnitLibType() { return currentDesignUnit ? currentDesignUnit->getLibType() : -1; }

void (*udpTableEvaluation)(VUdpDefinition* udp, const unsigned char* previousInputs, unsigned char* const* inputValues,
                           unsigned char* workingOutput) = nullptr;

namespace {

// The units whose copies are being made, outermost first.
std::vector<VDesignObject*>& unitsBeingCopied() {
  static std::vector<VDesignObject*>* units = new std::vector<VDesignObject*>();
  return *units;
}

int isOnPath(const std::vector<VDesignObject*>& path, VDesignObject* unit) {
  for (VDesignObject* u : path)
    if (u == unit) return 1;
  return 0;
}

}  // namespace

int designUnitBeingCopied(VDesignObject* unit) { return isOnPath(unitsBeingCopied(), unit); }

// ---- Design-unit base: copying, ports, used library units.

// The unit's ports in declaration order with their places in the
// declaration list, and by name on first demand. Rebuilt when the list has
// grown, or when a port is no longer at its place (a redeclaration put
// another object there).
// Units with fewer ports than this find a port by name without the table.
constexpr std::size_t kNamedPortsFrom = 16;

struct VDesignUnit::VPortIndex {
  using Entry = VPortEntry;
  int32_t declarationCount = -1;
  std::vector<Entry> ports;
  bool namesBuilt = false;
  std::unordered_map<std::string_view, int32_t> byName;  // position in ports

  // The first port of that name, or null.
  const Entry* named(const char* portName) {
    if (ports.size() < kNamedPortsFrom) {
      // A unit's few ports are searched in order: a name table for each of
      // a design's units would cost more than the search.
      for (const Entry& e : ports) {
        const char* n = e.port->getPortName();
        if (n && std::strcmp(n, portName) == 0) return &e;
      }
      return nullptr;
    }
    if (!namesBuilt) {
      for (std::size_t i = 0; i < ports.size(); ++i)
        if (const char* n = ports[i].port->getPortName()) byName.emplace(n, static_cast<int32_t>(i));
      namesBuilt = true;
    }
    auto found = byName.find(portName);
    return found == byName.end() ? nullptr : &ports[static_cast<std::size_t>(found->second)];
  }
};

VDesignUnit::VDesignUnit(const char* n, VDesignObject* parentScope)
    : VDesignObject(KIND_UNSET), name(n), declarations(new VObjectList(0)), parent(parentScope) {}

VDesignUnit::~VDesignUnit() {
  delete declarations;
  delete ports;
}

VDesignObject* VDesignUnit::cloneInto(VDesignUnit* copy) {
  std::vector<VDesignObject*>& path = unitsBeingCopied();
  path.push_back(this);
  copy->copyFrom(this, copy);
  path.pop_back();
  return copy;
}

void VDesignUnit::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  VObjectList* from = source->getObjects();
  for (int i = 0; from && i < from->count; ++i) {
    if (VDesignObject* declaration = cloneObject(from->items[i], scopeArg)) scopeArg->declare(declaration);
  }
  used = source->getUsed();
  libType = source->getLibType();
  name = source->getName();
}

VDesignUnit::VPortIndex* VDesignUnit::portIndex(bool rebuild) {
  if (!ports) ports = new VPortIndex();
  if (rebuild || ports->declarationCount != declarations->count) {
    ports->ports.clear();
    ports->byName.clear();
    ports->namesBuilt = false;
    for (int i = 0; i < declarations->count; ++i) {
      VDesignObject* d = declarations->items[i];
      if (d && d->kind() == KIND_PORT) ports->ports.push_back({d, i});
    }
    ports->declarationCount = declarations->count;
  }
  return ports;
}

VDesignObject* VDesignUnit::getPort(const char* portName) {
  if (!portName) return nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    const VPortIndex::Entry* e = portIndex(pass == 1)->named(portName);
    if (!e) return nullptr;
    if (portStillThere(*e)) return e->port;
  }
  return nullptr;
}

VDesignObject* VDesignUnit::getPort(int position) {
  VPortIndex* index = portIndex(false);
  // Resolved ports hold their list positions, so the direct look is the
  // common case.
  if (position >= 0 && position < static_cast<int>(index->ports.size())) {
    const VPortIndex::Entry& e = index->ports[position];
    if (portStillThere(e) && e.port->getPosition() == position) return e.port;
  }
  for (const VPortIndex::Entry& e : index->ports) {
    if (!portStillThere(e)) {
      index = portIndex(true);
      break;
    }
  }
  for (const VPortIndex::Entry& e : index->ports)
    if (e.port->getPosition() == position) return e.port;
  return nullptr;
}

int VDesignUnit::getNPorts() {
  VPortIndex* index = portIndex(false);
  for (const VPortIndex::Entry& e : index->ports) {
    if (!portStillThere(e)) {
      index = portIndex(true);
      break;
    }
  }
  return static_cast<int>(index->ports.size());
}

void VDesignUnit::markUsedLibraryModules() {
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (!d || d->kind() != KIND_MODULE_INSTANCE) continue;
    const char* viewName = d->getViewName();
    VDesignObject* found = viewName && findDesignUnit ? findDesignUnit(viewName) : nullptr;
    VDesignUnit* unit = objectCast<VDesignUnit>(found);
    if (!unit) continue;
    // An instantiated unit is no top unit, whether or not resolution runs.
    unit->used = 1;
    if (unit->libType == LIB_FILE)
      unit->libType = LIB_FILE_USED;
    else if (unit->libType == LIB_DIRECTORY)
      unit->libType = LIB_DIRECTORY_USED;
    else
      continue;
    unit->markUsedLibraryModules();
  }
}

// ---- Modules: instance names, listings.

VModuleDefinition::VModuleDefinition(const char* n, VDesignObject* parentScope) : VDesignUnit(n, parentScope) {
  nodeInfo->kind = KIND_MODULE;
  int unit = -1;
  int precision = 0;
  timeScaleInForce(unit, precision);
  timeUnit = unit;
  timePrecision = precision;
}

VDesignObject* VModuleDefinition::clone(VDesignObject* scopeArg) { return cloneInto(new VModuleDefinition()); }

void VModuleDefinition::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignUnit::copyFrom(source, scopeArg);
  timeUnit = source->getTimeUnit();
  timePrecision = source->getTimePrecision();
}

const char* VModuleDefinition::makeInstanceName() {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "$instance%d", unnamedInstances++);
  char* copy = static_cast<char*>(arenaAlloc(static_cast<std::size_t>(n) + 1));
  std::memcpy(copy, text, static_cast<std::size_t>(n) + 1);
  return copy;
}

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

void printPosition(std::ostream& os, VDesignObject* object) {
  os << "filename " << object->fileName() << '\n';
  os << "linenumber " << object->line() << '\n';
}

// A gate has no view name of its own; its keyword stands there.
const char* instanceViewName(VDesignObject* item) {
  if (item->kind() == KIND_GATE_INSTANCE && !item->getViewName()) return item->getGateName();
  return orEmpty(item->getViewName());
}

// The units whose hierarchy is being listed, so that a definition reached
// again through its own instances ends the descent.
std::vector<VDesignObject*>& hierarchyPath() {
  static std::vector<VDesignObject*>* units = new std::vector<VDesignObject*>();
  return *units;
}

}  // namespace

void VModuleDefinition::printDesignRecords(std::ostream& os) {
  os << "module " << orEmpty(name) << '\n';
  printPosition(os, this);
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (!d) continue;
    switch (d->kind()) {
      case KIND_MODULE_INSTANCE:
      case KIND_GATE_INSTANCE:
        os << "instance " << instanceViewName(d) << ' ' << orEmpty(d->getName()) << '\n';
        break;
      case KIND_INITIAL:
        os << "instance initial dummyinstance\n";
        break;
      case KIND_ALWAYS:
        os << "instance always dummyinstance\n";
        break;
      case KIND_CONTINUOUS_ASSIGN:
        os << "instance continuous dummyinstance\n";
        break;
      default:
        continue;
    }
    printPosition(os, d);
  }
}

void VModuleDefinition::printHierarchy(std::ostream& os, const char* instance, int level) {
  std::vector<VDesignObject*>& path = hierarchyPath();
  os << "hierarchy " << level << ' ' << orEmpty(level == 0 ? name : instance) << ' ' << orEmpty(name) << '\n';
  if (isOnPath(path, this)) return;
  path.push_back(this);
  const int next = level + 1;
  for (int i = 0; i < declarations->count; ++i) {
    VDesignObject* d = declarations->items[i];
    if (!d) continue;
    switch (d->kind()) {
      case KIND_MODULE_INSTANCE:
        if (VDesignUnit* view = objectCast<VDesignUnit>(d->getView())) view->printHierarchy(os, d->getName(), next);
        break;
      case KIND_INITIAL:
        os << "hierarchy " << next << " dummyinstance initial\n";
        break;
      case KIND_ALWAYS:
        os << "hierarchy " << next << " dummyinstance always\n";
        break;
      case KIND_GATE_INSTANCE:
        os << "hierarchy " << next << ' ' << orEmpty(d->getName()) << ' ' << instanceViewName(d) << '\n';
        break;
      case KIND_CONTINUOUS_ASSIGN:
        os << "hierarchy " << next << " dummyinstance continuos\n";
        break;
      default:
        break;
    }
  }
  path.pop_back();
}

// ---- Primitives and their rows.

VUdpTableEntry::VUdpTableEntry(const char* inputSymbols, char output, char state, unsigned char edgeFlags,
                               int edgeInput)
    : VDesignObject(KIND_UNSET),
      symbols(inputSymbols),
      outputSymbol(output),
      stateSymbol(state),
      edge(edgeFlags),
      edgeIndex(edgeInput) {
  nodeInfo->kind = KIND_UDP_TABLE_ENTRY;
}

VDesignObject* VUdpTableEntry::clone(VDesignObject* s) { return cloneAs<VUdpTableEntry>(this, s); }

VUdpDefinition::VUdpDefinition(const char* n, VDesignObject* parentScope) : VDesignUnit(n, parentScope) {
  nodeInfo->kind = KIND_UDP;
}

VUdpDefinition::~VUdpDefinition() {
  if (sharesTables) return;
  delete entries;
  delete combinationalTable;
  delete sequentialTable;
  delete edgeTable;
}

VDesignObject* VUdpDefinition::clone(VDesignObject* scopeArg) { return cloneInto(new VUdpDefinition()); }

void VUdpDefinition::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignUnit::copyFrom(source, scopeArg);
  tableType = source->getTableType();
  initialRegister = cloneObject(source->getInitialObject(), scopeArg);
  initialValue = cloneObject(source->getInitialNumber(), scopeArg);
  if (VUdpDefinition* from = objectCast<VUdpDefinition>(source)) {
    entries = from->entries;
    sharesTables = 1;
  }
  combinationalTable = source->getCombinationalTable();
  sequentialTable = source->getSequentialTable();
  edgeTable = source->getEdgeTable();
}

void VUdpDefinition::printDesignRecords(std::ostream& os) { os << "primitive " << orEmpty(name) << '\n'; }
