// Small designs built through the access functions, as a reader builds them:
// constants, declarations with ranges, operations and the statements that
// connect them, each placed at a line of "t.v".
#pragma once

#include <initializer_list>
#include <string>

#include "LUMBRA/access.h"

namespace model {

inline VObject* placed(VObject* object, int line) {
  vpi_put_str(vpiFile, object, "t.v");
  vpi_put_int(vpiLineNo, object, line);
  return object;
}

inline VObject* constant(int constType, int size, const char* digits, int line = 0) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, constType);
  vpi_put_int(vpiSize, c, size);
  VpiValue value;
  value.format = vpiDecStrVal;
  value.value.str = const_cast<char*>(digits);
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return line ? placed(c, line) : c;
}

// An unsized decimal number is 32 bits wide.
inline VObject* decimal(int value, int size = 32) {
  return constant(vpiDecConst, size, std::to_string(value).c_str());
}

inline VObject* real(double number) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, vpiRealConst);
  vpi_put_int(vpiSize, c, 64);
  VpiValue value;
  value.format = vpiRealVal;
  value.value.real = number;
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return c;
}

// Sets the range [left:right] of a declaration.
inline VObject* ranged(VObject* object, int left, int right) {
  vpi_put_handle(vpiLeftRange, object, decimal(left));
  vpi_put_handle(vpiRightRange, object, decimal(right));
  return object;
}

// A net, reg or other variable of that width (1 leaves it scalar), declared
// at line 1.
inline VObject* variable(int type, const char* name, int width = 1, int netType = 1) {
  VObject* v = placed(vpi_create(type), 1);
  vpi_put_str(vpiName, v, name);
  if (type == vpiNet) vpi_put_int(vpiNetType, v, netType);
  if (width > 1) ranged(v, width - 1, 0);
  return v;
}

inline VObject* net(const char* name, int width = 1) { return variable(vpiNet, name, width); }
inline VObject* reg(const char* name, int width = 1) { return variable(vpiReg, name, width); }

inline VObject* operation(int opType, std::initializer_list<VObject*> operands, int line = 0,
                          bool parenthesized = false) {
  VObject* op = vpi_create(vpiOperation);
  vpi_put_int(vpiOpType, op, opType);
  for (VObject* operand : operands) vpi_add_handle(vpiOperand, op, operand);
  if (parenthesized) vpi_put_int(lbParenthesized, op, 1);
  return line ? placed(op, line) : op;
}

inline VObject* select(int type, VObject* parent, VObject* index) {
  VObject* s = vpi_create(type);
  vpi_put_handle(vpiParent, s, parent);
  vpi_put_handle(vpiIndex, s, index);
  return s;
}

inline VObject* partSelect(VObject* parent, int left, int right) {
  VObject* s = vpi_create(vpiPartSelect);
  vpi_put_handle(vpiParent, s, parent);
  return ranged(s, left, right);
}

// A statement or item with a left and a right side.
inline VObject* pair(int type, VObject* lhs, VObject* rhs, int line = 2) {
  VObject* s = placed(vpi_create(type), line);
  vpi_put_handle(vpiLhs, s, lhs);
  vpi_put_handle(vpiRhs, s, rhs);
  return s;
}

inline VObject* contAssign(VObject* lhs, VObject* rhs, int line = 2) { return pair(vpiContAssign, lhs, rhs, line); }

inline VObject* sysFuncCall(const char* name) {
  VObject* call = vpi_create(vpiSysFuncCall);
  vpi_put_str(vpiName, call, name);
  return call;
}

inline VObject* module(const char* name) {
  VObject* m = placed(vpi_create(vpiModule), 1);
  vpi_put_str(vpiName, m, name);
  vpi_put_str(vpiDefName, m, name);
  return m;
}

}  // namespace model
