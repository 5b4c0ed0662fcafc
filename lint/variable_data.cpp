// The variable record: its plain fields, bit bookkeeping and flip-flop links.

#include "lint/variable_data.h"

#include <algorithm>
#include <iostream>

#include "lint/lint_env.h"
#include "lint/lint_utils.h"
#include "tree/connections.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"

TessVariableData::TessVariableData(VDesignObject* v)
    : TessData(TESS_VAR),
      variable(v),
      setBits(declarationBitWidth(v)),
      usedBits(declarationBitWidth(v)),
      usedInCombBlock(declarationBitWidth(v)),
      setInCombBlock(declarationBitWidth(v)),
      triggeredInCombBlock(declarationBitWidth(v)) {}

TessVariableData::~TessVariableData() {
  delete feeders;
  delete allFeeders;
}

void TessVariableData::setSet(TessBitSet* bits) {
  set = 1;
  if (bits)
    setBits.unionWith(*bits);
  else
    allSet = 1;
  setBlocking = lintEnv.blocking;
}

void TessVariableData::setUsedBits(TessBitSet* bits) {
  if (bits)
    usedBits.unionWith(*bits);
  else
    allUsed = 1;
}

namespace {

// A variable met first as a flip-flop's clock or reset gets an empty record.
void attachEmptyRecord(VDesignObject* v) {
  if (v && !getLintData(v)) setLintData(v, new TessVariableData(nullptr));
}

}  // namespace

void TessVariableData::setFlipflopClock(VDesignObject* v) {
  flipflopClock = v;
  attachEmptyRecord(v);
}

void TessVariableData::setFlipflopReset(VDesignObject* v) {
  flipflopReset = v;
  attachEmptyRecord(v);
}

int TessVariableData::getBitset(int i) {
  if (i < 0) return someBitSet || allSet;
  return setBits.testBit(i);
}

void TessVariableData::setBitset(int i, int j) {
  someBitSet = 1;
  if (i < 0)
    allSet = 1;
  else if (j < 0)
    setBits.setBit(i, 1);
  else
    setBits.setBitRange(i, j, 1);
}

int TessVariableData::getBitused(int i) {
  if (i < 0) return someBitUsed || allUsed;
  return usedBits.testBit(i);
}

void TessVariableData::setBitused(int i, int j) {
  someBitUsed = 1;
  if (i < 0)
    allUsed = 1;
  else if (j < 0)
    usedBits.setBit(i, 1);
  else
    usedBits.setBitRange(i, j, 1);
}

// Positions outside what the set holds (past max_var_width, or negative)
// cannot be tracked: the bits the set holds decide, and with none of them in
// the range the coarse flag does.
int TessVariableData::allBitsIn(const TessBitSet& bits, int flag, int coarse) const {
  if (flag) return 1;
  VRange* r = isNetOrReg(variable) ? variable->getRange() : nullptr;
  if (!r) return coarse;
  const int64_t lo = std::max<int64_t>(std::min(r->getLeft(), r->getRight()), 0);
  const int64_t hi = std::min<int64_t>(std::max(r->getLeft(), r->getRight()), bits.capacity() - 1);
  if (lo > hi) return coarse;
  return !bits.anyClearInRange(lo, hi);
}

int TessVariableData::getAllset() { return allBitsIn(setBits, allSet, set); }

int TessVariableData::getAllused() { return allBitsIn(usedBits, allUsed, used != 0); }

void TessVariableData::print(std::ostream& os) {
  os << "used=" << used << '\n';
  os << "set=" << static_cast<int>(set) << '\n';
}
