#ifndef TESSARY_TESTS_ACTION_FIXTURE_H
#define TESSARY_TESTS_ACTION_FIXTURE_H

// A design run whose parser builds the design from scratch files, and the
// lookups the tests of the grammar actions make in what it built.

#include <string>
#include <vector>

#include "run/design_run.h"
#include "tests/unit/parser_fixture.h"
#include "tree/design_object.h"
#include "tree/design_state.h"
#include "tree/design_units.h"
#include "tree/object_list.h"

class ActionTest : public ParserTest {
 protected:
  void TearDown() override {
    delete theDesignRun;
    theDesignRun = nullptr;
    ParserTest::TearDown();
  }

  // The run is made on first use, after the options.
  VDesignRun& run() {
    if (!theOptions) applyArgs({"-q"});
    if (!theDesignRun) theDesignRun = new VDesignRun(theOptions);
    return *theDesignRun;
  }

  // Parses the files as one list through the run's parser; the message
  // lines printed meanwhile.
  std::string buildFiles(const std::vector<std::string>& paths) {
    VParser* p = run().getParser();
    return messages(captureStdout([&] { p->parseVerilogFileList(paths); }));
  }
  std::string build(const std::string& text, const std::string& name = "t.v") {
    writeFile(name, text);
    return buildFiles({name});
  }

  VDesignUnit* unit(const char* name) { return objectCast<VDesignUnit>(run().design().findModule(name)); }

  // A declaration of a scope by name, and the same through a dotted path of
  // scopes (tasks, functions, named blocks) below a unit.
  static VDesignObject* local(VDesignObject* scope, const char* name) {
    return scope ? scope->findLocal(name) : nullptr;
  }
  VDesignObject* find(const char* unitName, std::vector<const char*> path) {
    VDesignObject* at = unit(unitName);
    for (const char* part : path) at = local(at, part);
    return at;
  }

  // The declarations of a scope, in order.
  static std::vector<VDesignObject*> declarations(VDesignObject* scope) {
    std::vector<VDesignObject*> list;
    VObjectList* objects = scope ? scope->getObjects() : nullptr;
    for (int i = 0; objects && i < objects->count; ++i) list.push_back(objects->items[i]);
    return list;
  }
  // The declarations of a scope of one kind, in order.
  static std::vector<VDesignObject*> ofKind(VDesignObject* scope, int kind) {
    std::vector<VDesignObject*> list;
    for (VDesignObject* d : declarations(scope))
      if (d && d->kind() == kind) list.push_back(d);
    return list;
  }
};

#endif
