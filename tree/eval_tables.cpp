// The tables the compile pass chooses evaluation routines from: operators by
// code and operand representation, conditions, merges and truth tests,
// conversions, and selects by representation and direction.

#include "tree/eval_routines.h"
#include "tree/expressions.h"
#include "tree/value_type.h"

namespace {

constexpr int FIRST_ROUTINE_OP = OP_ADD;
constexpr int LAST_ROUTINE_OP = OP_REDUCE_XNOR;
constexpr int ROUTINE_OPS = LAST_ROUTINE_OP - FIRST_ROUTINE_OP + 1;

// Rows indexed by code - FIRST_ROUTINE_OP, columns by representation 1 to 5.
struct VOperatorRow {
  VBinaryRoutine binary[5];
  VShiftRoutine shift[5];
  VUnaryRoutine unary[5];
};

template <class Routine>
void fill(Routine (&row)[5], Routine word, Routine bit, Routine packed, Routine bytes, Routine real) {
  row[0] = word;
  row[1] = bit;
  row[2] = packed;
  row[3] = bytes;
  row[4] = real;
}

struct VOperatorTable {
  VOperatorRow rows[ROUTINE_OPS] = {};
  VOperatorTable() {
#define NONE nullptr
#define BINARY_ROUTINES(code, w, b, p, y, r) fill<VBinaryRoutine>(rows[(code)-FIRST_ROUTINE_OP].binary, w, b, p, y, r);
#define SHIFT_ROUTINES(code, w, b, p, y, r) fill<VShiftRoutine>(rows[(code)-FIRST_ROUTINE_OP].shift, w, b, p, y, r);
#define UNARY_ROUTINES(code, w, b, p, y, r) fill<VUnaryRoutine>(rows[(code)-FIRST_ROUTINE_OP].unary, w, b, p, y, r);
#include "tree/operator_routines.def"
#undef BINARY_ROUTINES
#undef SHIFT_ROUTINES
#undef UNARY_ROUTINES
#undef NONE
  }
};

const VOperatorTable& operatorTable() {
  static const VOperatorTable table;
  return table;
}

const VOperatorRow* rowOf(int op, int type) {
  if (op < FIRST_ROUTINE_OP || op > LAST_ROUTINE_OP || type < VALUE_WORD || type > VALUE_REAL) return nullptr;
  return &operatorTable().rows[op - FIRST_ROUTINE_OP];
}

struct VConversionTable {
  VConvertRoutine routines[7][7];
  VConversionTable() {
    for (auto& row : routines)
      for (auto& r : row) r = noConvertRoutine;
#define CONVERSION(to, from, routine) routines[to][from] = routine;
#include "tree/conversion_routines.def"
#undef CONVERSION
  }
};

bool representable(int type) { return type >= VALUE_WORD && type <= VALUE_REAL; }

}  // namespace

VBinaryRoutine binaryRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->binary[type - 1] : nullptr;
}

VShiftRoutine shiftRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->shift[type - 1] : nullptr;
}

VUnaryRoutine unaryRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->unary[type - 1] : nullptr;
}

VConditionRoutine conditionRoutineFor(int type) {
  static const VConditionRoutine routines[] = {setConditionWord, setConditionBit, setConditionPacked, setConditionBytes,
                                               setConditionReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VMergeRoutine mergeRoutineFor(int type) {
  static const VMergeRoutine routines[] = {mergeWord, mergeBit, mergePacked, mergeBytes, mergeReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VTruthRoutine truthRoutineFor(int type) {
  static const VTruthRoutine routines[] = {isTrueWord, isTrueBit, isTruePacked, isTrueBytes, isTrueReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VUnaryRoutine truthValueRoutineFor(int type) {
  static const VUnaryRoutine routines[] = {evalReduceOrWord, evalBufBit, evalReduceOrPacked, evalReduceOrBytes,
                                           evalTruthReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VConvertRoutine conversionRoutineFor(int to, int from) {
  static const VConversionTable table;
  if (to < 0 || to > 6 || from < 0 || from > 6) return noConvertRoutine;
  return table.routines[to][from];
}

namespace {

// Word, one bit, packed, byte vector; real bases have no bit or part select.
template <class Routine>
Routine bySelectBase(int type, bool descending, const Routine (&desc)[4], const Routine (&asc)[4]) {
  if (type < VALUE_WORD || type > VALUE_BYTES) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}

}  // namespace

VSelectGetRoutine bitSelectGetRoutineFor(int type, bool descending) {
  static const VSelectGetRoutine desc[] = {bitSelectGetWordDesc, bitSelectGetBitDesc, bitSelectGetPackedDesc,
                                           bitSelectGetBytesDesc};
  static const VSelectGetRoutine asc[] = {bitSelectGetWordAsc, bitSelectGetBitAsc, bitSelectGetPackedAsc,
                                          bitSelectGetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

VSelectSetRoutine bitSelectSetRoutineFor(int type, bool descending) {
  static const VSelectSetRoutine desc[] = {bitSelectSetWordDesc, bitSelectSetBitDesc, bitSelectSetPackedDesc,
                                           bitSelectSetBytesDesc};
  static const VSelectSetRoutine asc[] = {bitSelectSetWordAsc, bitSelectSetBitAsc, bitSelectSetPackedAsc,
                                          bitSelectSetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

VSelectGetRoutine partSelectGetRoutineFor(int type, bool descending) {
  static const VSelectGetRoutine desc[] = {partSelectGetWordDesc, copyBit, partSelectGetPackedDesc,
                                           partSelectGetBytesDesc};
  static const VSelectGetRoutine asc[] = {partSelectGetWordAsc, copyBit, partSelectGetPackedAsc, partSelectGetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

VSelectSetRoutine partSelectSetRoutineFor(int type, bool descending) {
  static const VSelectSetRoutine desc[] = {partSelectSetWordDesc, copyBit, partSelectSetPackedDesc,
                                           partSelectSetBytesDesc};
  static const VSelectSetRoutine asc[] = {partSelectSetWordAsc, copyBit, partSelectSetPackedAsc, partSelectSetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

VMemoryGetRoutine memorySelectGetRoutineFor(int type, bool descending) {
  static const VMemoryGetRoutine desc[] = {memorySelectGetWordDesc, memorySelectGetBitDesc, memorySelectGetPackedDesc,
                                           memorySelectGetBytesDesc, memorySelectGetRealDesc};
  static const VMemoryGetRoutine asc[] = {memorySelectGetWordAsc, memorySelectGetBitAsc, memorySelectGetPackedAsc,
                                          memorySelectGetBytesAsc, memorySelectGetRealAsc};
  if (!representable(type)) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}

VMemorySetRoutine memorySelectSetRoutineFor(int type, bool descending) {
  static const VMemorySetRoutine desc[] = {memorySelectSetWordDesc, memorySelectSetBitDesc, memorySelectSetPackedDesc,
                                           memorySelectSetBytesDesc, memorySelectSetRealDesc};
  static const VMemorySetRoutine asc[] = {memorySelectSetWordAsc, memorySelectSetBitAsc, memorySelectSetPackedAsc,
                                          memorySelectSetBytesAsc, memorySelectSetRealAsc};
  if (!representable(type)) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}
