#ifndef TESSARY_TREE_SYSTEM_FUNCTION_H
#define TESSARY_TREE_SYSTEM_FUNCTION_H

// The object a system function call is bound to. The simulation engine's
// registry derives every built-in and user function from it.

#include "tree/value_type.h"

class VSysFunctionCall;

class VSystemFunction {
 public:
  explicit VSystemFunction(const char* functionName = nullptr) : name(functionName) {}
  virtual ~VSystemFunction() = default;
  // Computes the call's value into its buffer, in the call's representation
  // and width.
  virtual void execute(VSysFunctionCall* call, void* buffer) {}
  virtual void check(VSysFunctionCall* call) {}
  virtual int resultWidth() { return 32; }
  virtual VValueType resultType() { return VALUE_WORD; }

  const char* name;
};

#endif
