#ifndef TESSARY_TREE_DESIGN_STATE_H
#define TESSARY_TREE_DESIGN_STATE_H

// The design as the front end, the tree and the lint share it during a run:
// the design units in the order they were read and their index by name, the
// names instances want that no unit defines yet, the root scope, the library
// pass flags and the interactive scope. The design run makes one and
// installs it as theDesignState; it also answers the ground floor's library
// questions.
//
// Design units (modules and primitives) are tree objects, read through the
// root's operations (getName, getLibType, getUsed, kind).

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "driver/report_context.h"

class VDesignObject;

class VDesignState final : public VLibraryState {
 public:
  VDesignState();
  ~VDesignState();
  VDesignState(const VDesignState&) = delete;
  VDesignState& operator=(const VDesignState&) = delete;

  VDesignObject* findModule(const char* name) const;
  void addModule(VDesignObject* unit);
  // The name is kept, not copied: it must outlive the run.
  void addWantedModule(const char* name);
  void removeWantedModule(const char* name);
  int isWantedModule(const char* name) const;
  // Set by the front end when a library pass defined a wanted module.
  void setNewModules(int flag) { newModules = flag ? 1 : 0; }
  int getNewModules() const { return newModules; }

  int isScanningLibraries() const { return scanningFlag; }
  void setScanningLibraries(int flag) { scanningFlag = flag; }

  VDesignObject* getRootScope() const { return rootScope; }
  const std::vector<VDesignObject*>& getModules() const { return modules; }
  std::vector<const char*> getWantedModules() const;

  bool scanningLibraries() const override { return scanningFlag != 0; }
  int currentUnitLibType() const override;

  // Set by the lint when it starts: the design is linted once per run.
  int linted = 0;
  // The scope interactive commands are resolved in and $scope searches
  // from: the root scope once InteractiveMode is read, then the one chosen
  // by $scope (setInteractiveScope).
  VDesignObject* currentScope = nullptr;

 private:
  void compactWantedModules();

  VDesignObject* rootScope = nullptr;
  std::vector<VDesignObject*> modules;
  // Names looked up by text, so a design of many modules costs no quadratic
  // search: the first unit of each name, and where each wanted name stands
  // in wantedModules (which keeps holes for removed names).
  std::unordered_map<std::string_view, VDesignObject*> moduleIndex;
  std::vector<const char*> wantedModules;
  // A queue of positions that holds its first one in place: a name is
  // nearly always wanted once, and a design wants thousands of names.
  struct VWantedQueue {
    size_t first = 0;
    size_t head = 0;
    size_t count = 0;
    std::vector<size_t> later;
    void push(size_t position) {
      if (count++ == 0)
        first = position;
      else
        later.push_back(position);
    }
    size_t front() const { return head == 0 ? first : later[head - 1]; }
    void pop() { ++head; }
    bool empty() const { return head == count; }
  };
  std::unordered_map<std::string_view, VWantedQueue> wantedPositions;
  size_t liveWanted = 0;
  int scanningFlag = 0;
  int newModules = 1;
};

// The state of the run in progress, or null.
extern VDesignState* theDesignState;

#endif
