// The declaration objects: parameters, defparams, parameter assignments,
// memories, ports, I/O declarations, nets and variables with their selects,
// continuous assignments, module and primitive instances, and the objects of
// specify blocks.
#pragma once

#include "LUMBRA/object_parts.h"
#include "LUMBRA/vpi_codes.h"

// Parameters and specify parameters. The value expression is both the
// expression and the right-hand side; a value put into the parameter
// replaces the expression's from then on.
class VParamBase : public VPositioned {
public:
  VParamBase() { stored_.format = -1; }
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(LeftRange, left_)
  LB_HANDLE_FIELD(RightRange, right_)
  VObject* getExpr() override { return expr_; }
  VObject* getRhs() override { return expr_; }
  void setRhs(VObject* expr) override { expr_ = expr; }
  int getSize() override;
  int getSubType() override;
  VpiValue* getValue() override;
  void setValue(VpiValue* value) override;

private:
  const char* name_ = nullptr;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VObject* expr_ = nullptr;
  VpiValue stored_;
  int32_t valueStored_ = 0;
};

class VParameter : public VParamBase {
public:
  LB_CLASS(VParameter, vpiParameter)
};

class VSpecParam : public VParamBase {
public:
  LB_CLASS(VSpecParam, vpiSpecParam)
};

// The parameter it overrides is found by its path, from the parent, at the
// first question and kept.
class VDefParam : public VPositioned {
public:
  LB_CLASS(VDefParam, vpiDefParam)
  LB_TEXT_FIELD(Name, name_)
  VObject* getLhs() override;
  void setLhs(VObject* lhs) override { lhs_ = lhs; }
  LB_HANDLE_FIELD(Rhs, rhs_)

private:
  const char* name_ = nullptr;
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
};

class VParamAssign : public VPositioned {
public:
  LB_CLASS(VParamAssign, vpiParamAssign)
  LB_HANDLE_FIELD(Lhs, lhs_)
  LB_HANDLE_FIELD(Rhs, rhs_)

private:
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
};

// A memory keeps one word, which stands for all of them: the last one put
// or added.
class VMemory : public VPositioned {
public:
  LB_CLASS(VMemory, vpiMemory)
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(LeftRange, left_)
  LB_HANDLE_FIELD(RightRange, right_)
  LB_HANDLE_FIELD(MemoryWord, word_)
  void addMemoryWord(VObject* word) override { word_ = word; }
  int getSize() override;

private:
  const char* name_ = nullptr;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VObject* word_ = nullptr;
};

class VMemoryWord : public VPositioned {
public:
  LB_CLASS(VMemoryWord, vpiMemoryWord)
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(LeftRange, left_)
  LB_HANDLE_FIELD(RightRange, right_)
  LB_HANDLE_FIELD(Expr, expr_)
  LB_HANDLE_FIELD(Index, index_)
  int getSize() override;

private:
  const char* name_ = nullptr;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VObject* expr_ = nullptr;
  VObject* index_ = nullptr;
};

// Ports and port bits: the size is that of what the port connects inside.
class VPortBase : public VPositioned {
public:
  LB_TEXT_FIELD(Name, name_)
  LB_INT_FIELD(Direction, direction_)
  LB_INT_FIELD(ConnByName, connByName_)
  LB_INT_FIELD(ExplicitName, explicitName_)
  LB_INT_FIELD(PortIndex, portIndex_)
  LB_HANDLE_FIELD(LowConn, lowConn_)
  LB_HANDLE_FIELD(HighConn, highConn_)
  int getSize() override { return lowConn_ ? lowConn_->getSize() : 0; }

private:
  const char* name_ = nullptr;
  int32_t direction_ = vpiNoDirection;
  int32_t connByName_ = 0;
  int32_t explicitName_ = 0;
  int32_t portIndex_ = 0;
  VObject* lowConn_ = nullptr;
  VObject* highConn_ = nullptr;
};

class VPort : public VPortBase {
public:
  LB_CLASS(VPort, vpiPort)
};

class VPortBit : public VPortBase {
public:
  LB_CLASS(VPortBit, vpiPortBit)
  int getSize() override { return 1; }
};

class VIODecl : public VPositioned {
public:
  LB_CLASS(VIODecl, vpiIODecl)
  LB_TEXT_FIELD(Name, name_)
  LB_INT_FIELD(Direction, direction_)
  LB_HANDLE_FIELD(LeftRange, left_)
  LB_HANDLE_FIELD(RightRange, right_)
  LB_HANDLE_FIELD(Expr, expr_)
  int getSize() override;

private:
  const char* name_ = nullptr;
  int32_t direction_ = vpiNoDirection;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VObject* expr_ = nullptr;
};

// Nets, variables and their selects keep their object type in a field. The
// net type and the direction share one word, the charge strength and the
// one-bit flags another. A variable never holds a value of its own.
class VVariableBase : public VPositioned {
public:
  LB_TEXT_FIELD(Name, name_)
  int getSubType() override { return static_cast<int8_t>(mode_ & 0xffu); }
  void setSubType(int netType) override { mode_ = (mode_ & ~0xffu) | (static_cast<uint32_t>(netType) & 0xffu); }
  int getDirection() override { return static_cast<int>(((mode_ >> 8) & 0xfu) ^ 0x8u) - 8; }
  void setDirection(int direction) override {
    mode_ = (mode_ & ~0xf00u) | ((static_cast<uint32_t>(direction) & 0xfu) << 8);
  }
  LB_INT_FIELD(Strength1, strength1_)
  LB_INT_FIELD(Strength0, strength0_)
  int getChargeStrength() override { return static_cast<int8_t>(flags_ & 0xffu); }
  void setChargeStrength(int charge) override { flags_ = (flags_ & ~0xffu) | (static_cast<uint32_t>(charge) & 0xffu); }
  int getImplicitDecl() override { return flag(kImplicitDecl); }
  void setImplicitDecl(int on) override { setFlag(kImplicitDecl, on); }
  int getNetDeclAssign() override { return flag(kNetDeclAssign); }
  void setNetDeclAssign(int on) override { setFlag(kNetDeclAssign, on); }
  int getParenthesized() override { return flag(kParenthesized); }
  void setParenthesized(int on) override { setFlag(kParenthesized, on); }
  LB_HANDLE_FIELD(Delay, delay_)
  LB_HANDLE_FIELD(LeftRange, left_)
  LB_HANDLE_FIELD(RightRange, right_)
  LB_LIST_FIELD_OR_NULL(Port, ports_)
  // The record of no value, shared: setValue stores nothing.
  VpiValue* getValue() override { return noValue(); }
  void setValue(VpiValue*) override {}
  void spareOperation() override {}
  LB_INT_FIELD(Type, type_)
  int getSize() override;

private:
  static constexpr uint32_t kImplicitDecl = 1u << 8;
  static constexpr uint32_t kNetDeclAssign = 1u << 9;
  static constexpr uint32_t kParenthesized = 1u << 10;
  int flag(uint32_t bit) const { return flags_ & bit ? 1 : 0; }
  void setFlag(uint32_t bit, int on) { flags_ = on & 1 ? flags_ | bit : flags_ & ~bit; }

  const char* name_ = nullptr;
  // Bits 0-7 the net type (-1 unset), bits 8-11 the direction (5 none).
  uint32_t mode_ = 0x5ffu;
  int32_t strength1_ = 0;
  int32_t strength0_ = 0;
  // Bits 0-7 the charge strength, then the implicit, declared-with-an-
  // assignment and parenthesized flags.
  uint32_t flags_ = 0;
  VObject* delay_ = nullptr;
  VObject* left_ = nullptr;
  VObject* right_ = nullptr;
  VHandleList ports_;
  int32_t type_ = vpiUndefined;
  static VpiValue* noValue();
};

// Nets, regs, integer, real and time variables and named events.
class VVariable : public VVariableBase {
public:
  const char* className() override { return "VVariable"; }
};

// Bit selects, part selects and variable selects; the parent is what is
// selected from, and it decides the type of a select that is not a part
// select.
class VVariableBit : public VVariableBase {
public:
  const char* className() override { return "VVariableBit"; }
  int getType() override;
  int getSize() override;
  LB_HANDLE_FIELD(Index, index_)

private:
  VObject* index_ = nullptr;
};

// A continuous assignment is always of its own type, and its strengths,
// flag and delay are its own, not the variable's it derives from.
class VContAssign : public VVariable {
public:
  LB_CLASS(VContAssign, vpiContAssign)
  LB_INT_FIELD(Strength1, strength1_)
  LB_INT_FIELD(Strength0, strength0_)
  int getNetDeclAssign() override { return netDeclAssign_ & 1; }
  void setNetDeclAssign(int on) override { netDeclAssign_ = static_cast<uint32_t>(on) & 1u; }
  LB_HANDLE_FIELD(Lhs, lhs_)
  LB_HANDLE_FIELD(Rhs, rhs_)
  LB_HANDLE_FIELD(Delay, delay_)
  int getSize() override { return lhs_ ? lhs_->getSize() : 0; }

private:
  int32_t strength1_ = 0;
  int32_t strength0_ = 0;
  uint32_t netDeclAssign_ = 0;
  VObject* lhs_ = nullptr;
  VObject* rhs_ = nullptr;
  VObject* delay_ = nullptr;
};

// An instance of a module or of a user-defined primitive: which one is known
// only from the definition its name finds.
class VUdp : public VPositioned {
public:
  LB_CLASS(VUdp, vpiUdp)
  LB_TEXT_FIELD(Name, name_)
  LB_TEXT_FIELD(DefName, defName_)
  LB_INT_FIELD(Strength1, strength1_)
  LB_INT_FIELD(Strength0, strength0_)
  LB_HANDLE_FIELD(Definition, definition_)
  LB_HANDLE_FIELD(Delay, delay_)
  LB_LIST_FIELD(PrimTerm, terminals_)
  int getSubType() override { return vpiUndefined; }
  VObject* getUdpDefn() override;

private:
  const char* name_ = nullptr;
  const char* defName_ = nullptr;
  int32_t strength1_ = 0;
  int32_t strength0_ = 0;
  VObject* definition_ = nullptr;
  VObject* delay_ = nullptr;
  VHandleList terminals_;
};

class VTchkTerm : public VPositioned {
public:
  LB_CLASS(VTchkTerm, vpiTchkTerm)
  LB_INT_FIELD(Edge, edge_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Expr, expr_)

private:
  int32_t edge_ = 0;
  VObject* condition_ = nullptr;
  VObject* expr_ = nullptr;
};

class VTchk : public VPositioned {
public:
  LB_CLASS(VTchk, vpiTchk)
  LB_INT_FIELD(SubType, tchkType_)
  LB_HANDLE_FIELD(TchkRefTerm, refTerm_)
  LB_HANDLE_FIELD(TchkDataTerm, dataTerm_)
  LB_HANDLE_FIELD(TchkNotifier, notifier_)
  LB_HANDLE_FIELD(Delay, delay_)

private:
  int32_t tchkType_ = 0;
  VObject* refTerm_ = nullptr;
  VObject* dataTerm_ = nullptr;
  VObject* notifier_ = nullptr;
  VObject* delay_ = nullptr;
};

class VPathTerm : public VPositioned {
public:
  LB_CLASS(VPathTerm, vpiPathTerm)
  LB_INT_FIELD(Direction, direction_)
  LB_INT_FIELD(Edge, edge_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Expr, expr_)

private:
  int32_t direction_ = 0;
  int32_t edge_ = 0;
  VObject* condition_ = nullptr;
  VObject* expr_ = nullptr;
};

class VModPath : public VPositioned {
public:
  LB_CLASS(VModPath, vpiModPath)
  LB_TEXT_FIELD(Name, name_)
  LB_HANDLE_FIELD(Condition, condition_)
  LB_HANDLE_FIELD(Delay, delay_)
  LB_HANDLE_FIELD(PathAux, pathAux_)
  LB_INT_FIELD(Polarity, polarity_)
  LB_INT_FIELD(DataPolarity, dataPolarity_)
  LB_INT_FIELD(SubType, pathType_)
  LB_LIST_FIELD(ModPathIn, inputs_)
  LB_LIST_FIELD_OR_NULL(ModDataPathIn, dataInputs_)
  LB_LIST_FIELD(ModPathOut, outputs_)

private:
  const char* name_ = nullptr;
  VObject* condition_ = nullptr;
  VObject* delay_ = nullptr;
  VObject* pathAux_ = nullptr;
  int32_t polarity_ = 0;
  int32_t dataPolarity_ = 0;
  int32_t pathType_ = 0;
  VHandleList inputs_;
  VHandleList dataInputs_;
  VHandleList outputs_;
};
