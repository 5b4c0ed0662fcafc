#ifndef TESSARY_TREE_EVAL_ROUTINES_H
#define TESSARY_TREE_EVAL_ROUTINES_H

// The evaluation routines of operators, conditions, conversions, selects,
// gates and nets, and the tables the compile pass chooses them from. Each
// routine reads and writes buffers in the layouts of tree/value_type.h; none
// reports anything.

#include <cstdint>

#include "tree/routines.h"

// ---- Binary operators: (result, left, right, operand width).

#define BINARY_ROUTINE(name) void name(void* result, const void* left, const void* right, int width);
BINARY_ROUTINE(evalAddWord)
BINARY_ROUTINE(evalAddBit)
BINARY_ROUTINE(evalAddPacked)
BINARY_ROUTINE(evalAddBytes)
BINARY_ROUTINE(evalAddReal)
BINARY_ROUTINE(evalSubWord)
BINARY_ROUTINE(evalSubBit)
BINARY_ROUTINE(evalSubPacked)
BINARY_ROUTINE(evalSubBytes)
BINARY_ROUTINE(evalSubReal)
BINARY_ROUTINE(evalMulWord)
BINARY_ROUTINE(evalMulBit)
BINARY_ROUTINE(evalMulPacked)
BINARY_ROUTINE(multiplyBitVectors)
BINARY_ROUTINE(evalMulReal)
BINARY_ROUTINE(evalDivWord)
BINARY_ROUTINE(evalDivBit)
BINARY_ROUTINE(evalDivPacked)
BINARY_ROUTINE(evalDivBytes)
BINARY_ROUTINE(evalDivReal)
BINARY_ROUTINE(evalModWord)
BINARY_ROUTINE(evalModBit)
BINARY_ROUTINE(evalModPacked)
BINARY_ROUTINE(evalModBytes)
BINARY_ROUTINE(evalOrWord)
BINARY_ROUTINE(evalOrBit)
BINARY_ROUTINE(evalOrPacked)
BINARY_ROUTINE(evalOrBytes)
BINARY_ROUTINE(evalAndWord)
BINARY_ROUTINE(evalAndBit)
BINARY_ROUTINE(evalAndPacked)
BINARY_ROUTINE(evalAndBytes)
BINARY_ROUTINE(evalXorWord)
BINARY_ROUTINE(evalXorBit)
BINARY_ROUTINE(evalXorPacked)
BINARY_ROUTINE(evalXorBytes)
BINARY_ROUTINE(evalXnorWord)
BINARY_ROUTINE(evalXnorBit)
BINARY_ROUTINE(evalXnorPacked)
BINARY_ROUTINE(evalXnorBytes)
BINARY_ROUTINE(evalEqWord)
BINARY_ROUTINE(evalEqPacked)
BINARY_ROUTINE(evalEqBytes)
BINARY_ROUTINE(evalEqReal)
BINARY_ROUTINE(evalNeWord)
BINARY_ROUTINE(evalNePacked)
BINARY_ROUTINE(evalNeBytes)
BINARY_ROUTINE(evalNeReal)
BINARY_ROUTINE(evalCaseEqBit)
BINARY_ROUTINE(evalCaseEqPacked)
BINARY_ROUTINE(evalCaseEqBytes)
BINARY_ROUTINE(evalCaseNeBit)
BINARY_ROUTINE(evalCaseNePacked)
BINARY_ROUTINE(evalCaseNeBytes)
BINARY_ROUTINE(evalLtWord)
BINARY_ROUTINE(evalLtBit)
BINARY_ROUTINE(evalLtPacked)
BINARY_ROUTINE(evalLtBytes)
BINARY_ROUTINE(evalLtReal)
BINARY_ROUTINE(evalLeWord)
BINARY_ROUTINE(evalLeBit)
BINARY_ROUTINE(evalLePacked)
BINARY_ROUTINE(evalLeBytes)
BINARY_ROUTINE(evalLeReal)
BINARY_ROUTINE(evalGtWord)
BINARY_ROUTINE(evalGtBit)
BINARY_ROUTINE(evalGtPacked)
BINARY_ROUTINE(evalGtBytes)
BINARY_ROUTINE(evalGtReal)
BINARY_ROUTINE(evalGeWord)
BINARY_ROUTINE(evalGeBit)
BINARY_ROUTINE(evalGePacked)
BINARY_ROUTINE(evalGeBytes)
BINARY_ROUTINE(evalGeReal)
#undef BINARY_ROUTINE

// ---- Shifts: (result, operand, operand width, amount value, amount unknown).

#define SHIFT_ROUTINE(name) void name(void* result, const void* operand, int width, uint32_t amount, uint32_t unknown);
SHIFT_ROUTINE(evalShiftLeftWord)
SHIFT_ROUTINE(evalShiftRightWord)
SHIFT_ROUTINE(evalShiftBit)
SHIFT_ROUTINE(evalShiftLeftPacked)
SHIFT_ROUTINE(evalShiftRightPacked)
SHIFT_ROUTINE(evalShiftLeftBytes)
SHIFT_ROUTINE(evalShiftRightBytes)
#undef SHIFT_ROUTINE

// ---- Unary operators and reductions: (result, operand, width).

#define UNARY_ROUTINE(name) void name(void* result, const void* operand, int width);
UNARY_ROUTINE(copyWord)
UNARY_ROUTINE(copyBit)
UNARY_ROUTINE(copyPacked)
UNARY_ROUTINE(copyBytes)
UNARY_ROUTINE(evalNegateWord)
UNARY_ROUTINE(evalNegateBit)
UNARY_ROUTINE(evalNegatePacked)
UNARY_ROUTINE(evalNegateBytes)
UNARY_ROUTINE(evalNegateReal)
UNARY_ROUTINE(evalBitNotWord)
UNARY_ROUTINE(evalNotBit)
UNARY_ROUTINE(evalBufBit)
UNARY_ROUTINE(evalBitNotPacked)
UNARY_ROUTINE(evalBitNotBytes)
UNARY_ROUTINE(evalLogicalNotWord)
UNARY_ROUTINE(evalLogicalNotBytes)
UNARY_ROUTINE(evalLogicalNotReal)
UNARY_ROUTINE(evalReduceOrWord)
UNARY_ROUTINE(evalReduceOrPacked)
UNARY_ROUTINE(evalReduceOrBytes)
UNARY_ROUTINE(evalReduceNorPacked)
UNARY_ROUTINE(evalReduceNorBytes)
UNARY_ROUTINE(evalReduceAndWord)
UNARY_ROUTINE(evalReduceAndPacked)
UNARY_ROUTINE(evalReduceAndBytes)
UNARY_ROUTINE(evalReduceNandWord)
UNARY_ROUTINE(evalReduceNandPacked)
UNARY_ROUTINE(evalReduceNandBytes)
UNARY_ROUTINE(evalReduceXorWord)
UNARY_ROUTINE(evalReduceXorPacked)
UNARY_ROUTINE(evalReduceXorBytes)
UNARY_ROUTINE(evalReduceXnorWord)
UNARY_ROUTINE(evalReduceXnorPacked)
UNARY_ROUTINE(evalReduceXnorBytes)
// The truth value of an operand of && and ||: 1 when some bit is 1, X when
// none is but some is X or Z, else 0.
UNARY_ROUTINE(evalTruthReal)
#undef UNARY_ROUTINE

// ---- ?: and the truth tests of conditional statements.

// Set by a condition routine, read by the merge routine of the same ?: right
// after it.
extern int condTrue;
extern int condUnknown;

void setConditionWord(const void* condition, int width);
void setConditionBit(const void* condition, int width);
void setConditionPacked(const void* condition, int width);
void setConditionBytes(const void* condition, int width);
void setConditionReal(const void* condition, int width);

void mergeWord(void* result, const void* whenTrue, const void* whenFalse, int width);
void mergeBit(void* result, const void* whenTrue, const void* whenFalse, int width);
void mergePacked(void* result, const void* whenTrue, const void* whenFalse, int width);
void mergeBytes(void* result, const void* whenTrue, const void* whenFalse, int width);
void mergeReal(void* result, const void* whenTrue, const void* whenFalse, int width);

int isTrueWord(const void* value, int width);
int isTrueBit(const void* value, int width);
int isTruePacked(const void* value, int width);
int isTrueBytes(const void* value, int width);
int isTrueReal(const void* value, int width);

// ---- Conversions: (destination, destination width, source, source width).

#define CONVERT_ROUTINE(name) void name(void* destination, int destinationWidth, const void* source, int sourceWidth);
CONVERT_ROUTINE(convertWordToWord)
CONVERT_ROUTINE(convertBitToWord)
CONVERT_ROUTINE(convertBytesToWord)
CONVERT_ROUTINE(convertRealToWord)
CONVERT_ROUTINE(convertWordToBit)
CONVERT_ROUTINE(convertBitToBit)
CONVERT_ROUTINE(convertPackedToBit)
CONVERT_ROUTINE(convertRealToBit)
CONVERT_ROUTINE(convertWordToPacked)
CONVERT_ROUTINE(convertBitToPacked)
CONVERT_ROUTINE(convertPackedToPacked)
CONVERT_ROUTINE(convertBytesToPacked)
CONVERT_ROUTINE(convertRealToPacked)
CONVERT_ROUTINE(wordToBitVector)
CONVERT_ROUTINE(convertBitToBytes)
CONVERT_ROUTINE(packedToBitVector)
CONVERT_ROUTINE(convertBytesToBytes)
CONVERT_ROUTINE(convertRealToBytes)
CONVERT_ROUTINE(convertWordToReal)
CONVERT_ROUTINE(convertBitToReal)
CONVERT_ROUTINE(convertPackedToReal)
CONVERT_ROUTINE(convertBytesToReal)
CONVERT_ROUTINE(convertRealToReal)
#undef CONVERT_ROUTINE

// ---- Selects. Bit select get (result, base, index, index unknown, left,
// right) and set (base, source, ...); part select get and set with the
// select's bounds and the declared bounds; memory select get and set with
// the address and the memory's range, the word width last.

#define SELECT_GET_ROUTINE(name) \
  void name(void* result, const void* base, int32_t index, int32_t unknown, int32_t left, int32_t right);
#define SELECT_SET_ROUTINE(name) \
  void name(void* base, const void* source, int32_t index, int32_t unknown, int32_t left, int32_t right);
#define SELECT_ROUTINES(rep)                  \
  SELECT_GET_ROUTINE(bitSelectGet##rep##Desc) \
  SELECT_GET_ROUTINE(bitSelectGet##rep##Asc)  \
  SELECT_SET_ROUTINE(bitSelectSet##rep##Desc) \
  SELECT_SET_ROUTINE(bitSelectSet##rep##Asc)
SELECT_ROUTINES(Word)
SELECT_ROUTINES(Bit)
SELECT_ROUTINES(Packed)
SELECT_ROUTINES(Bytes)
#undef SELECT_ROUTINES
#define PART_SELECT_ROUTINES(rep)              \
  SELECT_GET_ROUTINE(partSelectGet##rep##Desc) \
  SELECT_GET_ROUTINE(partSelectGet##rep##Asc)  \
  SELECT_SET_ROUTINE(partSelectSet##rep##Desc) \
  SELECT_SET_ROUTINE(partSelectSet##rep##Asc)
PART_SELECT_ROUTINES(Word)
PART_SELECT_ROUTINES(Packed)
PART_SELECT_ROUTINES(Bytes)
#undef PART_SELECT_ROUTINES
// The one-bit part select, both ways.
void copyBit(void* result, const void* base, int32_t sl, int32_t sr, int32_t dl, int32_t dr);
#undef SELECT_GET_ROUTINE
#undef SELECT_SET_ROUTINE

#define MEMORY_ROUTINES(rep)                                                                                         \
  void memorySelectGet##rep##Desc(void* result, const void* storage, int32_t address, int32_t unknown, int32_t left, \
                                  int32_t right, int width);                                                         \
  void memorySelectGet##rep##Asc(void* result, const void* storage, int32_t address, int32_t unknown, int32_t left,  \
                                 int32_t right, int width);                                                          \
  int memorySelectSet##rep##Desc(void* storage, const void* source, int32_t address, int32_t unknown, int32_t left,  \
                                 int32_t right, int width);                                                          \
  int memorySelectSet##rep##Asc(void* storage, const void* source, int32_t address, int32_t unknown, int32_t left,   \
                                int32_t right, int width);
MEMORY_ROUTINES(Word)
MEMORY_ROUTINES(Bit)
MEMORY_ROUTINES(Packed)
MEMORY_ROUTINES(Bytes)
MEMORY_ROUTINES(Real)
#undef MEMORY_ROUTINES

// ---- Gates: (output byte, input bytes, input count). Tri-state and switch
// gates read input 0 as data and input 1 as control; cmos reads input 1 as
// n-control and input 2 as p-control. A missing input reads Z; a null output
// is not written.

#define GATE_EVAL_ROUTINE(name) void name(void* output, void* const* inputs, int count);
GATE_EVAL_ROUTINE(evalAndGate)
GATE_EVAL_ROUTINE(evalNandGate)
GATE_EVAL_ROUTINE(evalOrGate)
GATE_EVAL_ROUTINE(evalNorGate)
GATE_EVAL_ROUTINE(evalXorGate)
GATE_EVAL_ROUTINE(evalXnorGate)
GATE_EVAL_ROUTINE(evalBufGate)
GATE_EVAL_ROUTINE(evalBufif0Gate)
GATE_EVAL_ROUTINE(evalBufif1Gate)
GATE_EVAL_ROUTINE(evalNotGate)
GATE_EVAL_ROUTINE(evalNotif0Gate)
GATE_EVAL_ROUTINE(evalNotif1Gate)
GATE_EVAL_ROUTINE(evalPulldownGate)
GATE_EVAL_ROUTINE(evalPullupGate)
GATE_EVAL_ROUTINE(evalNmosGate)
GATE_EVAL_ROUTINE(evalPmosGate)
GATE_EVAL_ROUTINE(evalCmosGate)
#undef GATE_EVAL_ROUTINE

// ---- Nets. Net-level routines run after the last driver: (resolved value,
// value before this evaluation, net width).

#define NET_LEVEL_ROUTINES(kind)                                 \
  void kind##Bit(void* next, const void* current, int width);    \
  void kind##Packed(void* next, const void* current, int width); \
  void kind##Bytes(void* next, const void* current, int width);
NET_LEVEL_ROUTINES(holdCharge)
NET_LEVEL_ROUTINES(pullZero)
NET_LEVEL_ROUTINES(pullOne)
#undef NET_LEVEL_ROUTINES

// Driver resolution: (net value, driver value, bit count n, first net bit,
// first driver bit). Driver bits ds to ds + n - 1 combine into net bits ns to
// ns + n - 1; a one-bit side takes part with its only bit, once.
#define RESOLVE_ROUTINE(name) void name(void* net, const void* source, int count, int netOffset, int sourceOffset);
#define RESOLVE_ROUTINES(kind, net)               \
  RESOLVE_ROUTINE(resolve##kind##net##FromBit)    \
  RESOLVE_ROUTINE(resolve##kind##net##FromPacked) \
  RESOLVE_ROUTINE(resolve##kind##net##FromBytes)
#define RESOLVE_KIND(kind)       \
  RESOLVE_ROUTINES(kind, Bit)    \
  RESOLVE_ROUTINES(kind, Packed) \
  RESOLVE_ROUTINES(kind, Bytes)
RESOLVE_KIND(Wire)
RESOLVE_KIND(Wand)
RESOLVE_KIND(Wor)
#undef RESOLVE_KIND
#undef RESOLVE_ROUTINES
#undef RESOLVE_ROUTINE

// An index, address or shift amount as the value and unknown words of a
// packed value, whatever representation it arrived in; no value reads as
// unknown.
void readSelectAmount(const void* buffer, int type, int width, uint32_t& value, uint32_t& unknown);

// ---- Choice by operator code and representation. Each answers null when
// the operator has no routine for the representation.

VBinaryRoutine binaryRoutineFor(int op, int type);
VShiftRoutine shiftRoutineFor(int op, int type);
VUnaryRoutine unaryRoutineFor(int op, int type);
VConditionRoutine conditionRoutineFor(int type);
VMergeRoutine mergeRoutineFor(int type);
VTruthRoutine truthRoutineFor(int type);
// Pairs involving representations 0 and 6 answer the routine that does
// nothing.
VConvertRoutine conversionRoutineFor(int to, int from);
// The truth value of a value of the representation, as one bit.
VUnaryRoutine truthValueRoutineFor(int type);
VSelectGetRoutine bitSelectGetRoutineFor(int type, bool descending);
VSelectSetRoutine bitSelectSetRoutineFor(int type, bool descending);
VSelectGetRoutine partSelectGetRoutineFor(int type, bool descending);
VSelectSetRoutine partSelectSetRoutineFor(int type, bool descending);
VMemoryGetRoutine memorySelectGetRoutineFor(int type, bool descending);
VMemorySetRoutine memorySelectSetRoutineFor(int type, bool descending);
// By gate type; null for the gates that have none (tran and tranif forms).
VGateRoutine gateRoutineFor(int gateType);
// By net type and the net's representation; null for the net types and
// representations that have none.
VNetRoutine netLevelRoutineFor(int netType, int netRepresentation);
// By the net type's resolution kind and the representations of net and
// driver; null for supply nets and for any side that is not one bit, packed
// or a byte vector.
VResolveRoutine resolveRoutineFor(int netType, int netRepresentation, int driverRepresentation);

#endif
