/*
 * Names the function-pointer types through which compiled expressions, nets, gates and statements
 * do their work, and gives a do-nothing function for each, so that a slot need not be null before
 * compile fills it. Values travel as untyped pointers, mostly with a width beside them, so the
 * routine stored in a slot has to fit the type of the value it will be given.
 */
#ifndef TESSARY_TREE_ROUTINES_H
#define TESSARY_TREE_ROUTINES_H

// Shapes of the evaluation routines that the compile pass stores in
// expressions and drivers. Each slot starts with a routine that does nothing.

#include <cstdint>

using VBinaryRoutine = void (*)(void* result, const void* left, const void* right, int width);
using VShiftRoutine = void (*)(void* result, const void* operand, int width, uint32_t amount, uint32_t amountUnknown);
using VUnaryRoutine = void (*)(void* result, const void* operand, int width);
using VConditionRoutine = void (*)(const void* condition, int width);
using VMergeRoutine = void (*)(void* result, const void* whenTrue, const void* whenFalse, int width);
using VConvertRoutine = void (*)(void* destination, int destinationWidth, const void* source, int sourceWidth);
using VSelectGetRoutine = void (*)(void* result, const void* base, int32_t index, int32_t indexUnknown, int32_t left,
                                   int32_t right);
using VSelectSetRoutine = void (*)(void* base, const void* source, int32_t index, int32_t indexUnknown, int32_t left,
                                   int32_t right);
using VMemoryGetRoutine = void (*)(void* result, const void* storage, int32_t address, int32_t addressUnknown,
                                   int32_t left, int32_t right, int width);
using VMemorySetRoutine = int (*)(void* storage, const void* source, int32_t address, int32_t addressUnknown,
                                  int32_t left, int32_t right, int width);
using VResolveRoutine = void (*)(void* netValue, const void* sourceValue, int width, int targetOffset,
                                 int sourceOffset);
// Statements: whether a condition's value counts as true.
using VTruthRoutine = int (*)(const void* value, int width);
// Gates: the output value from the operand values.
using VGateRoutine = void (*)(void* output, void* const* operands, int count);
// Nets: the net-level step after the drivers (wired and, wired or, ...).
using VNetRoutine = void (*)(void* next, const void* current, int width);

// The unnamed parameters keep the signature equal to the slot's type. The result buffer isn't
// written, so it keeps its previous contents.
inline void noBinaryRoutine(void*, const void*, const void*, int) {}
inline void noShiftRoutine(void*, const void*, int, uint32_t, uint32_t) {}
inline void noUnaryRoutine(void*, const void*, int) {}
inline void noConditionRoutine(const void*, int) {}
inline void noMergeRoutine(void*, const void*, const void*, int) {}
inline void noConvertRoutine(void*, int, const void*, int) {}
inline void noSelectGetRoutine(void*, const void*, int32_t, int32_t, int32_t, int32_t) {}
inline void noSelectSetRoutine(void*, const void*, int32_t, int32_t, int32_t, int32_t) {}
inline void noMemoryGetRoutine(void*, const void*, int32_t, int32_t, int32_t, int32_t, int) {}
// The type asks for a result, so 0 is returned; the storage stays as it was.
inline int noMemorySetRoutine(void*, const void*, int32_t, int32_t, int32_t, int32_t, int) { return 0; }
inline void noResolveRoutine(void*, const void*, int, int, int) {}
// 0 counts as false, so a condition that hasn't been compiled doesn't hold. VConditionValue in
// tree/statements.h starts with this routine.
inline int noTruthRoutine(const void*, int) { return 0; }
inline void noGateRoutine(void*, void* const*, int) {}
// next isn't filled from current; a net that needs the value carried over must have a routine that
// does so.
inline void noNetRoutine(void*, const void*, int) {}

#endif
