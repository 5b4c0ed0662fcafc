#ifndef TESSARY_TREE_VALUE_TYPE_H
#define TESSARY_TREE_VALUE_TYPE_H

// Value representations of expressions and declarations, and the four
// values of one logic bit.

enum VValueType : int {
  VALUE_NONE = 0,
  VALUE_WORD = 1,    // two-state 32-bit word
  VALUE_BIT = 2,     // one four-valued bit in a byte
  VALUE_PACKED = 3,  // value and unknown planes in a pair of words
  VALUE_BYTES = 4,   // one four-valued byte per bit
  VALUE_REAL = 5,    // double
  VALUE_EVENT = 6,
};

enum VLogicValue : unsigned char {
  LOGIC_0 = 0,
  LOGIC_1 = 1,
  LOGIC_X = 2,
  LOGIC_Z = 3,
};

// Edge masks: one bit per transition.
enum : unsigned char {
  EDGE_01 = 1,
  EDGE_10 = 2,
  EDGE_0X = 4,
  EDGE_X1 = 8,
  EDGE_1X = 16,
  EDGE_X0 = 32,
  EDGE_POSEDGE = EDGE_01 | EDGE_0X | EDGE_X1,
  EDGE_NEGEDGE = EDGE_10 | EDGE_1X | EDGE_X0,
  EDGE_ANY = 63,
};

#endif
