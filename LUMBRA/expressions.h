// The expression objects: constants, operations and calls. Names used as
// operands are the declaration objects themselves.
#pragma once

#include "LUMBRA/object_parts.h"
#include "LUMBRA/vpi_codes.h"

// One word holds the value-format code and the parenthesized flag.
class VExpression : public VPositioned {
public:
  int getValueFormat() override { return static_cast<int>(((attributes_ >> 24) & 0x7fu) ^ 0x40u) - 0x40; }
  void setValueFormat(int format) override {
    attributes_ = (attributes_ & ~kFormatBits) | ((static_cast<uint32_t>(format) & 0x7fu) << 24);
  }
  int getParenthesized() override { return attributes_ >> 31; }
  void setParenthesized(int on) override { attributes_ = (attributes_ & ~kParenthesized) | ((on & 1u) << 31); }

private:
  static constexpr uint32_t kFormatBits = 0x7fu << 24;
  static constexpr uint32_t kParenthesized = 1u << 31;
  // Bits 0-23 a size no class reads, 24-30 the value format (-1 unset),
  // 31 parenthesized.
  uint32_t attributes_ = kFormatBits;
};

class VConstant : public VExpression {
public:
  VConstant() { value_.format = -1; }
  LB_CLASS(VConstant, vpiConstant)
  LB_INT_FIELD(Size, size_)
  LB_INT_FIELD(SubType, constType_)
  VpiValue* getValue() override { return &value_; }
  void setValue(VpiValue* value) override;
  int getValueFormat() override { return vpiVectorVal; }

private:
  int32_t size_ = 0;
  int32_t constType_ = vpiUndefined;
  VpiValue value_;
};

// The size follows the operator's rule; the value is computed from the
// operands' values each time it is asked for, and the last one kept.
class VOperation : public VExpression {
public:
  VOperation() { computed_.format = -1; }
  LB_CLASS(VOperation, vpiOperation)
  LB_INT_FIELD(SubType, opType_)
  LB_LIST_FIELD(Operand, operands_)
  int getSize() override;
  VpiValue* getValue() override;
  void setValue(VpiValue* value) override;
  // The value of an operation of two operands.
  VpiValue* getValueBinary();

private:
  int32_t opType_ = vpiUndefined;
  VpiValue computed_;
  VHandleList operands_;
};

class VSysFuncCall : public VExpression {
public:
  LB_CLASS(VSysFuncCall, vpiSysFuncCall)
  LB_TEXT_FIELD(Name, name_)
  LB_LIST_FIELD_OR_NULL(Argument, arguments_)
  int getSize() override { return 32; }

private:
  const char* name_ = nullptr;
  VHandleList arguments_;
};

class VFuncCall : public VExpression {
public:
  LB_CLASS(VFuncCall, vpiFuncCall)
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(Function, function_)
  LB_LIST_FIELD(Argument, arguments_)
  int getSize() override { return function_ ? function_->getSize() : 0; }

private:
  const char* name_ = nullptr;
  VObject* function_ = nullptr;
  VHandleList arguments_;
};
