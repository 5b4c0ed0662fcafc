// Gate routines: the output bit of a built-in gate from its input bits.
//   and, or, xor and their inversions
//   buf and not
//   tri-state gates
//   pull gates
//   switches

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// An input the gate has no value for floats.
unsigned char input(void* const* inputs, int count, int i) {
  if (!inputs || i >= count || !inputs[i]) return LOGIC_Z;
  return static_cast<unsigned char>(logicIndex(*static_cast<const unsigned char*>(inputs[i])));
}

void put(void* output, unsigned char code) {
  if (output) *static_cast<unsigned char*>(output) = code;
}

unsigned char fold(const unsigned char* table, unsigned char start, void* const* inputs, int count) {
  unsigned char r = start;
  for (int i = 0; i < count; ++i) r = logicOf(table, r, input(inputs, count, i));
  return r;
}

unsigned char invert(unsigned char code) { return notTable[logicIndex(code)]; }

// Data input 0 against control input 1.
unsigned char controlled(const unsigned char* table, void* const* inputs, int count) {
  return logicOf(table, input(inputs, count, 0), input(inputs, count, 1));
}

}  // namespace

// ---- and, or, xor and their inversions.

void evalAndGate(void* output, void* const* inputs, int count) { put(output, fold(andTable, LOGIC_1, inputs, count)); }

void evalNandGate(void* output, void* const* inputs, int count) {
  put(output, invert(fold(andTable, LOGIC_1, inputs, count)));
}

void evalOrGate(void* output, void* const* inputs, int count) { put(output, fold(orTable, LOGIC_0, inputs, count)); }

void evalNorGate(void* output, void* const* inputs, int count) {
  put(output, invert(fold(orTable, LOGIC_0, inputs, count)));
}

void evalXorGate(void* output, void* const* inputs, int count) { put(output, fold(xorTable, LOGIC_0, inputs, count)); }

void evalXnorGate(void* output, void* const* inputs, int count) {
  put(output, invert(fold(xorTable, LOGIC_0, inputs, count)));
}

// ---- buf and not: the compile pass hands them their last terminal as the
// only input.

void evalBufGate(void* output, void* const* inputs, int count) { put(output, bufTable[input(inputs, count, 0)]); }

void evalNotGate(void* output, void* const* inputs, int count) { put(output, notTable[input(inputs, count, 0)]); }

// ---- Tri-state gates.

void evalBufif0Gate(void* output, void* const* inputs, int count) {
  put(output, controlled(bufif0Table, inputs, count));
}

void evalBufif1Gate(void* output, void* const* inputs, int count) {
  put(output, controlled(bufif1Table, inputs, count));
}

void evalNotif0Gate(void* output, void* const* inputs, int count) {
  put(output, controlled(notif0Table, inputs, count));
}

void evalNotif1Gate(void* output, void* const* inputs, int count) {
  put(output, controlled(notif1Table, inputs, count));
}

// ---- Pull gates.

void evalPulldownGate(void* output, void* const*, int) { put(output, LOGIC_0); }

void evalPullupGate(void* output, void* const*, int) { put(output, LOGIC_1); }

// ---- Switches; the resistive forms share them.

void evalNmosGate(void* output, void* const* inputs, int count) { put(output, controlled(nmosTable, inputs, count)); }

void evalPmosGate(void* output, void* const* inputs, int count) { put(output, controlled(pmosTable, inputs, count)); }

void evalCmosGate(void* output, void* const* inputs, int count) {
  const unsigned data = input(inputs, count, 0), n = input(inputs, count, 1), p = input(inputs, count, 2);
  put(output, cmosTable[data * 16 + n * 4 + p]);
}
