// The declaration objects' computed answers.
//
//   parameters: size, constant type and value from the expression
//   defparams: the overridden parameter, found by path
//   memories, words, I/O declarations: sizes from their ranges
//   nets, variables and selects: sizes and select types
//   instances: the primitive definition of the instantiated name
#include "LUMBRA/declarations.h"

#include <cstring>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"

namespace {

// The width of a declaration's range, or 1 without one.
int declaredWidth(VObject* object) {
  return object->getVector() ? rangeWidth(object->getLeftRange(), object->getRightRange()) : 1;
}

}  // namespace

int VParamBase::getSize() { return expr_ ? expr_->getSize() : 0; }

int VParamBase::getSubType() { return expr_ ? expr_->getSubType() : 0; }

VpiValue* VParamBase::getValue() {
  if (valueStored_) return &stored_;
  return expr_ ? expr_->getValue() : nullptr;
}

void VParamBase::setValue(VpiValue* value) {
  if (!value) return;
  valueStored_ = 1;
  stored_.format = value->format;
  // The whole value: a text pointer does not fit in 32 bits.
  if (value->format >= vpiBinStrVal && value->format <= vpiVectorVal) stored_.value = value->value;
}

VObject* VDefParam::getLhs() {
  if (!lhs_ && getParent()) lhs_ = getHierName(getParent(), name_);
  return lhs_;
}

int VMemory::getSize() { return declaredWidth(this); }

int VMemoryWord::getSize() { return declaredWidth(this); }

int VIODecl::getSize() { return declaredWidth(this); }

VpiValue* VVariableBase::noValue() {
  // Set again at each call: nothing a caller writes into it lasts.
  static VpiValue none;
  none.format = -1;
  none.value.vector = nullptr;
  return &none;
}

int VVariableBase::getSize() {
  switch (type_) {
    case vpiIntegerVar: return 32;
    case vpiRealVar:
    case vpiTimeVar: return 64;
    case vpiNet:
    case vpiReg: return declaredWidth(this);
    default: return 0;
  }
}

int VVariableBit::getType() {
  if (VVariableBase::getType() == vpiPartSelect) return vpiPartSelect;
  VObject* parent = getParent();
  if (!parent) return vpiNetBit;
  switch (parent->getType()) {
    case vpiIntegerVar:
    case vpiMemory:
    case vpiRealVar:
    case vpiTimeVar: return vpiVarSelect;
    case vpiReg: return vpiRegBit;
    default: return vpiNetBit;
  }
}

int VVariableBit::getSize() {
  if (VVariableBase::getType() == vpiPartSelect) return rangeWidth(getLeftRange(), getRightRange());
  VObject* parent = getParent();
  if (!parent || parent->getType() != vpiMemory) return 1;
  // A memory has at most one word, which gives the width of every word (the
  // word its iterator would yield, without making one).
  VObject* word = parent->getMemoryWord();
  return word ? vpi_get(vpiSize, word) : 1;
}

VObject* VUdp::getUdpDefn() {
  VDesign* design = currentDesign();
  if (!defName_ || !design) return nullptr;
  // The definitions hold modules too; an instance of a module has no
  // primitive definition. A name is defined once.
  VObject* definition = design->findDefinition(defName_);
  return definition && definition->getType() == vpiUdpDefn ? definition : nullptr;
}
