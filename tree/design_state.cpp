#include "tree/design_state.h"

#include "tree/design_object.h"
#include "tree/design_units.h"

VDesignState* theDesignState = nullptr;

VDesignState::VDesignState() : rootScope(new VModuleDefinition("__DUMMY__")) {}

VDesignState::~VDesignState() {
  // Units live in the arena: delete runs their destructors and frees nothing.
  for (VDesignObject* unit : modules) delete unit;
}

int VDesignState::currentUnitLibType() const { return ::currentUnitLibType(); }

VDesignObject* VDesignState::findModule(const char* name) const {
  if (!name) return nullptr;
  auto it = moduleIndex.find(name);
  return it == moduleIndex.end() ? nullptr : it->second;
}

void VDesignState::addModule(VDesignObject* unit) {
  modules.push_back(unit);
  // The first unit of a name is the one found.
  if (const char* name = unit->getName()) moduleIndex.emplace(name, unit);
}

void VDesignState::addWantedModule(const char* name) {
  wantedPositions[name].push(wantedModules.size());
  wantedModules.push_back(name);
  ++liveWanted;
}

void VDesignState::removeWantedModule(const char* name) {
  auto it = wantedPositions.find(name);
  if (it == wantedPositions.end()) return;
  // Removed entries stay as holes so the others keep their order and
  // positions; the list is compacted once holes outnumber the live names.
  wantedModules[it->second.front()] = nullptr;
  it->second.pop();
  if (it->second.empty()) wantedPositions.erase(it);
  --liveWanted;
  if (wantedModules.size() > 64 && liveWanted * 2 < wantedModules.size()) compactWantedModules();
}

void VDesignState::compactWantedModules() {
  std::vector<const char*> live;
  live.reserve(liveWanted);
  wantedPositions.clear();
  for (const char* name : wantedModules) {
    if (!name) continue;
    wantedPositions[name].push(live.size());
    live.push_back(name);
  }
  wantedModules.swap(live);
}

int VDesignState::isWantedModule(const char* name) const { return wantedPositions.count(name) ? 1 : 0; }

std::vector<const char*> VDesignState::getWantedModules() const {
  std::vector<const char*> names;
  names.reserve(liveWanted);
  for (const char* name : wantedModules)
    if (name) names.push_back(name);
  return names;
}
