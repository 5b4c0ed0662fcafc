#ifndef TESSARY_TESTS_LINT_FIXTURE_H
#define TESSARY_TESTS_LINT_FIXTURE_H

// A design resolved from source and made the lint's current module, and the
// messages a lint step reports, each reduced to its number and detail.

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lint/lint_data.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/lint_trace.h"
#include "tests/unit/resolve_fixture.h"
#include "tree/design_units.h"
#include "tree/statements.h"

class LintTest : public ResolveTest {
 protected:
  void TearDown() override {
    lintEnv = LintEnv();
    currentDesignUnit = nullptr;
    constantConditionReports = true;
    for (int* flag : {&debugPaths, &debugSets, &debugFileNames, &debugLoops, &debugNumbers, &debugPorts, &debugClocks,
                      &debugFeeders, &debugInstances, &debugReferences, &debugObservability})
      *flag = 0;
    ResolveTest::TearDown();
  }

  // Resolves the text (which must resolve without a message) and makes the
  // unit the lint's module.
  VDesignUnit* lintUnit(const std::string& text, const char* name = "t") {
    EXPECT_EQ(resolveText(text), "");
    VDesignUnit* u = unit(name);
    if (u && !getLintData(u)) setLintData(u, new TessModuleData);
    setLintModule(u);
    resetItemContext(nullptr);
    return u;
  }

  // The statements of the unit's initial blocks, a begin-end block opened.
  std::vector<VDesignObject*> initialStatements(VDesignObject* u) {
    std::vector<VDesignObject*> out;
    for (VDesignObject* item : ofKind(u, KIND_INITIAL)) {
      VDesignObject* s = item->getStmt();
      if (s && s->kind() == KIND_SEQ_BLOCK) {
        VObjectList* list = s->getStmts();
        for (int i = 0; list && i < list->size(); ++i) out.push_back(list->at(i));
      } else if (s) {
        out.push_back(s);
      }
    }
    return out;
  }

  // "number:detail" of each message line ("number" when it has none).
  static std::vector<std::string> found(const std::string& out) {
    std::vector<std::string> result;
    for (size_t start = 0; start < out.size();) {
      size_t end = out.find('\n', start);
      if (end == std::string::npos) end = out.size();
      const std::string line = out.substr(start, end - start);
      start = end + 1;
      if (line.size() < 3 || line[0] != '(') continue;
      const size_t close = line.find(')');
      std::string entry = line.substr(2, close - 2);
      // The detail follows the message's own text.
      const char* text = theMessageManager->text(std::atoi(entry.c_str()));
      const size_t at = text ? line.find(text, line.find(": ")) : std::string::npos;
      const size_t detail = at == std::string::npos ? at : at + std::strlen(text);
      if (detail != std::string::npos && line.compare(detail, 2, ": ") == 0) entry += ":" + line.substr(detail + 2);
      result.push_back(entry);
    }
    return result;
  }

  // What fn reports, as if in a run of its own.
  template <typename Fn>
  std::vector<std::string> reported(Fn fn) {
    theMessageManager->resetReportCounts();
    theMessageManager->startModule();
    return found(captureStdout(fn));
  }

  static std::string joined(const std::vector<std::string>& entries) {
    std::string out;
    for (const std::string& e : entries) out += (out.empty() ? "" : " ") + e;
    return out;
  }
};

#endif
