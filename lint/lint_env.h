#ifndef TESSARY_LINT_LINT_ENV_H
#define TESSARY_LINT_LINT_ENV_H

// The lint context: one record shared by the module, item, statement and
// expression lint. The module lint saves it around every module, so that a
// child linted in the middle of its parent leaves the parent's context as it
// was.

#include <cstdint>

class TessvarList;
class VDesignObject;
class VDesignUnit;
class VObjectList;

struct LintEnv {
  VDesignObject* module = nullptr;
  VDesignObject* item = nullptr;  // always or initial block, assignment, task, function, instance, gate
  unsigned char delayFlag = 0;
  int32_t clockClass = 4;  // 0 combinational
  VObjectList* setList = nullptr;
  VObjectList* conditionList = nullptr;
  TessvarList* outputList = nullptr;
  VDesignObject* outputPort = nullptr;
  VDesignObject* inputPort = nullptr;
  VDesignObject* moduleOutputPort = nullptr;
  VObjectList* instancePortVars = nullptr;
  VObjectList* sensitivityList = nullptr;
  int32_t blocking = 0;  // 1 blocking, 2 non-blocking
  int32_t asynchronous = 0;
  int32_t mode = 11;
};

extern LintEnv lintEnv;

// A new item: the item fields start again; module, blocking, asynchronous
// flag and mode stay.
void resetItemContext(VDesignObject* item);

// The module the lint works in. The message manager reads it as the current
// design unit, so both are set together.
void setLintModule(VDesignObject* module);

// Saves the context (and the current design unit) and puts both back when it
// goes out of scope.
class LintEnvSaver {
 public:
  LintEnvSaver();
  ~LintEnvSaver();
  LintEnvSaver(const LintEnvSaver&) = delete;
  LintEnvSaver& operator=(const LintEnvSaver&) = delete;

 private:
  LintEnv saved;
  VDesignUnit* savedUnit;
};

#endif
