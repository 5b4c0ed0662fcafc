// Evaluation routines by operator and representation, chosen through the
// compile pass's tables: X and Z operands, widths from 1 to 200, the long
// division and multiplication of byte vectors, shifts, reductions, ?:,
// truth tests, conversions and selects.

#include "tree/eval_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/value_fixture.h"
#include "tree/expressions.h"
#include "tree/logic_values.h"

namespace {

// These are mask bits for the reps column of the table below: P | Y is 3 and runs a row in both
// representations, while P or Y alone would limit it to one.
const int P = 1, Y = 2;  // packed, byte vector

// Runs one binary routine on operands written as digit strings, leftmost digit first. The width
// comes from a alone, so b must have as many digits. The result starts as all z, so digits the
// routine leaves unwritten show up in the comparison. When the table has no routine the text
// "none" comes back, which matches no expected value, instead of a call through a null pointer.
// With oneBitResult only the first byte of the result is read, as a logic code.
std::string binaryOp(int op, int type, const std::string& a, const std::string& b, bool oneBitResult) {
  const int w = static_cast<int>(a.size());
  Value x(type, a), y(type, b), r(type, repeated('z', w));
  VBinaryRoutine routine = binaryRoutineFor(op, type);
  if (!routine) return "none";
  routine(r.data(), x.data(), y.data(), w);
  return oneBitResult ? std::string(1, digitOf(*r.bytes())) : r.text(type, w);
}

// Looks the negation up in the unary table, so the tests below exercise the same routine that the
// table hands out for this representation.
VUnaryRoutine evalNegate(int type) { return unaryRoutineFor(OP_UNARY_SUB, type); }

// Relies on the operator codes from OP_LOGICAL_OR to OP_GREATER_EQUAL being contiguous. Routines
// in this range yield one logic byte whatever the operand width, so callers use this to decide how
// to read the result. An operator code inserted into the range would be read as one digit too.
bool isTestOp(int op) { return op >= OP_LOGICAL_OR && op <= OP_GREATER_EQUAL; }

// 2^k - 1, width bits.
std::string ones(int width) { return repeated('1', width); }

}  // namespace

// Packed values and byte vectors agree on every case they share.
TEST(EvalRoutines, VectorOperators) {
  // Rows with a test operator expect one digit, the others a digit per operand digit. One x or z
  // in an operand turns an arithmetic result wholly to x, as does a zero divisor. Bitwise
  // operators decide digit by digit: 1 | x is 1, 0 & x is 0, and z acts as x. OP_LOGICAL_EQUAL on
  // 1x01 and 0x01 gives x although the top digits differ, while OP_IDENTICAL compares x and z as
  // digits in their own right and gives 0.
  struct {
    int op;
    const char* a;
    const char* b;
    const char* expected;
    int reps;
  } cases[] = {
      {OP_ADD, "1010", "0110", "0000", P | Y},
      {OP_ADD, "1x10", "0110", "xxxx", P | Y},
      {OP_ADD, "0110", "00z0", "xxxx", P | Y},
      {OP_SUB, "0001", "0010", "1111", P | Y},
      {OP_MULTIPLY, "0111", "0011", "0101", P | Y},
      {OP_MULTIPLY, "0111", "001x", "xxxx", P | Y},
      {OP_DIVIDE, "11001000", "00000000", "xxxxxxxx", P | Y},
      {OP_MODULUS, "11001000", "00000000", "xxxxxxxx", P | Y},
      {OP_DIVIDE, "1110", "0011", "0100", P | Y},
      {OP_MODULUS, "1110", "0011", "0010", P | Y},
      // Vectors are unsigned: the top bit is no sign.
      {OP_DIVIDE, "11111111111111111111111111111110", "00000000000000000000000000000010",
       "01111111111111111111111111111111", P | Y},
      {OP_MODULUS, "11111111111111111111111111111111", "00000000000000000000000000000111",
       "00000000000000000000000000000011", P | Y},
      {OP_BIT_OR, "0011xxzz", "0101x1z1", "0111x1x1", P | Y},
      {OP_BIT_AND, "0011xxzz", "0101x0z0", "0001x0x0", P | Y},
      {OP_BIT_XOR, "0011xz", "0101x0", "0110xx", P | Y},
      {OP_BIT_XNOR, "0011xz", "0101x0", "1001xx", P | Y},
      {OP_LOGICAL_EQUAL, "1x01", "0x01", "x", P | Y},
      {OP_LOGICAL_EQUAL, "1001", "1001", "1", P | Y},
      {OP_LOGICAL_NOT_EQUAL, "1001", "1000", "1", P | Y},
      {OP_LOGICAL_NOT_EQUAL, "100z", "1000", "x", P | Y},
      {OP_IDENTICAL, "1x01", "0x01", "0", P | Y},
      {OP_IDENTICAL, "1x0z", "1x0z", "1", P | Y},
      {OP_NOT_IDENTICAL, "1x0z", "1x0x", "1", P | Y},
      {OP_LESS, "0111", "1000", "1", P | Y},
      {OP_LESS, "1000", "0111", "0", P | Y},
      {OP_LESS_EQUAL, "0101", "0101", "1", P | Y},
      {OP_GREATER, "1000", "0111", "1", P | Y},
      {OP_GREATER_EQUAL, "0100", "0101", "0", P | Y},
      {OP_GREATER, "1x00", "0000", "x", P | Y},
  };
  for (const auto& c : cases) {
    for (int type : {VALUE_PACKED, VALUE_BYTES}) {
      // Skips a representation whose mask bit the row does not carry.
      if (!(c.reps & (type == VALUE_PACKED ? P : Y))) continue;
      EXPECT_EQ(binaryOp(c.op, type, c.a, c.b, isTestOp(c.op)), c.expected)
          << operatorText(c.op) << " " << c.a << " " << c.b << " type " << type;
    }
  }
  // Packed planes never hold bits above the width.
  Value a(VALUE_PACKED, "0011"), b(VALUE_PACKED, "0101"), r(VALUE_PACKED, "");
  // These operators can carry or invert past digit 3. For example 0011 - 0101 is -2, or 0xfffffffe
  // in 32 bits, and must be cut to 1110. The same goes for XNOR, where inverting 0110 sets the 28
  // upper bits as well.
  for (int op : {OP_BIT_XNOR, OP_ADD, OP_SUB, OP_MULTIPLY, OP_BIT_OR}) {
    binaryRoutineFor(op, VALUE_PACKED)(r.data(), a.data(), b.data(), 4);
    // Word 0 holds the value plane and word 1 the unknown plane. Both must be zero from bit 4 up,
    // or code that looks at whole words would see digits that do not exist.
    EXPECT_EQ(r.words()[0] & ~0xFu, 0u) << operatorText(op);
    EXPECT_EQ(r.words()[1] & ~0xFu, 0u) << operatorText(op);
  }
}

TEST(EvalRoutines, OneBitOperatorsFollowTheirTables) {
  // Each string holds 16 results, four per value of a, with b changing fastest. In the OP_DIVIDE
  // row x0xx x1xx xxxx xxxx, the second digit is 0 / 1 = 0 and the sixth is 1 / 1 = 1, while a
  // zero or unknown divisor gives x. Modulo 2, addition and subtraction are the same function, so
  // their rows agree. Multiplication has the table of AND, where 0 times x is 0.
  struct {
    int op;
    const char* table;  // results for a = 0, 1, x, z against b = 0, 1, x, z
  } cases[] = {
      {OP_ADD, "01xx10xxxxxxxxxx"},           {OP_SUB, "01xx10xxxxxxxxxx"},
      {OP_MULTIPLY, "000001xx0xxx0xxx"},      {OP_DIVIDE, "x0xxx1xxxxxxxxxx"},
      {OP_MODULUS, "x0xxx0xxxxxxxxxx"},       {OP_BIT_OR, "01xx1111x1xxx1xx"},
      {OP_LOGICAL_OR, "01xx1111x1xxx1xx"},    {OP_LOGICAL_AND, "000001xx0xxx0xxx"},
      {OP_LOGICAL_EQUAL, "10xx01xxxxxxxxxx"}, {OP_LOGICAL_NOT_EQUAL, "01xx10xxxxxxxxxx"},
      {OP_IDENTICAL, "1000010000100001"},     {OP_NOT_IDENTICAL, "0111101111011110"},
      {OP_LESS, "01xx00xxxxxxxxxx"},          {OP_GREATER_EQUAL, "10xx11xxxxxxxxxx"},
  };
  for (const auto& c : cases) {
    std::string got;
    // The nesting must keep a outside and b inside, since got is compared with the table string by
    // position.
    for (const char* a : {"0", "1", "x", "z"})
      for (const char* b : {"0", "1", "x", "z"}) got += binaryOp(c.op, VALUE_BIT, a, b, true);
    EXPECT_EQ(got, c.table) << operatorText(c.op);
  }
}

TEST(EvalRoutines, WordOperators) {
  const int32_t MIN = std::numeric_limits<int32_t>::min(), MAX = std::numeric_limits<int32_t>::max();
  // Words are signed 32-bit values that wrap and have no unknown state, so dividing by zero yields
  // 0 rather than x. Division truncates toward zero: -7 / 2 is -3 and leaves -1. MIN / -1 would be
  // 2^31, which does not fit, and is expected to wrap to MIN with remainder 0. In C++ that signed
  // division is undefined, so a routine cannot simply use the plain operator on these operands.
  struct {
    int op;
    int32_t a, b, expected;
  } cases[] = {
      {OP_ADD, MAX, 1, MIN},       {OP_SUB, MIN, 1, MAX},        {OP_MULTIPLY, 65536, 65536, 0},
      {OP_MULTIPLY, -3, 7, -21},   {OP_DIVIDE, -7, 2, -3},       {OP_MODULUS, -7, 2, -1},
      {OP_DIVIDE, 200, 0, 0},      {OP_MODULUS, 200, 0, 0},      {OP_DIVIDE, MIN, -1, MIN},
      {OP_MODULUS, MIN, -1, 0},    {OP_BIT_XNOR, 0, 0, -1},      {OP_BIT_AND, 12, 10, 8},
      {OP_LESS, -1, 0, 1},         {OP_GREATER, -1, 0, 0},       {OP_LOGICAL_EQUAL, 5, 5, 1},
      {OP_NOT_IDENTICAL, 5, 5, 0}, {OP_LESS_EQUAL, MIN, MIN, 1},
  };
  for (const auto& c : cases) {
    // The operands travel as unsigned bit patterns. The seed in r differs from every expected
    // result, so a routine that writes nothing is noticed.
    uint32_t a = static_cast<uint32_t>(c.a), b = static_cast<uint32_t>(c.b), r = 0xdeadbeef;
    binaryRoutineFor(c.op, VALUE_WORD)(&r, &a, &b, 32);
    // A test operator stores one logic byte and may leave the rest of r at its seed, hence the
    // mask. Taking the low eight bits finds that byte on a host that stores the least significant
    // byte first.
    if (isTestOp(c.op))
      EXPECT_EQ(r & 0xffu, static_cast<uint32_t>(c.expected)) << operatorText(c.op) << " " << c.a << " " << c.b;
    else
      EXPECT_EQ(static_cast<int32_t>(r), c.expected) << operatorText(c.op) << " " << c.a << " " << c.b;
  }
  // A null pointer tells the caller that a pair has no routine. Logical AND exists for single bits
  // only, reals have no modulus, and the conditional operator goes through the condition and merge
  // routines instead.
  EXPECT_EQ(binaryRoutineFor(OP_LOGICAL_AND, VALUE_WORD), nullptr);
  EXPECT_EQ(binaryRoutineFor(OP_MODULUS, VALUE_REAL), nullptr);
  EXPECT_EQ(binaryRoutineFor(OP_CONDITIONAL, VALUE_WORD), nullptr);
  EXPECT_EQ(binaryRoutineFor(OP_ADD, VALUE_EVENT), nullptr);
}

TEST(EvalRoutines, RealOperators) {
  // Reals follow floating-point rules, so 1.0 / 0.0 is infinity and not an error or zero. A test
  // operator still writes a logic byte, although its operands are doubles, which is why the two
  // kinds of result are read differently below.
  struct {
    int op;
    double a, b, expected;
  } cases[] = {
      {OP_ADD, 1.5, 2.25, 3.75},
      {OP_MULTIPLY, -2.0, 0.5, -1.0},
      {OP_DIVIDE, 1.0, 0.0, std::numeric_limits<double>::infinity()},
      {OP_LESS, 1.0, 2.0, 1},
      {OP_IDENTICAL, 2.0, 2.0, 1},
      {OP_LOGICAL_NOT_EQUAL, 2.0, 2.0, 0},
  };
  for (const auto& c : cases) {
    Value a(c.a), b(c.b), r(0.0);
    binaryRoutineFor(c.op, VALUE_REAL)(r.data(), a.data(), b.data(), 1);
    if (isTestOp(c.op))
      EXPECT_EQ(*r.bytes(), c.expected) << operatorText(c.op);
    else
      EXPECT_EQ(r.real(), c.expected) << operatorText(c.op);
  }
}

// Packed values and byte vectors of every width against 128-bit unsigned
// arithmetic.
TEST(EvalRoutines, ArithmeticAtEveryWidth) {
  // The fixed seed gives the same operands on each run, so a failure can be repeated.
  std::mt19937_64 random(15);
  // The widths sit on both sides of 32, the most digits a packed value holds, and of 64, and go on
  // to 100, beyond one 64-bit word.
  for (int width : {31, 32, 33, 40, 64, 65, 100}) {
    // Every width here is below 128, which the shift needs to be defined. Sums, differences and
    // products wrap at 2^128 in the reference type, and masking them afterwards still gives the
    // right result modulo 2^width, as 2^width divides 2^128.
    const unsigned __int128 mask = (static_cast<unsigned __int128>(1) << width) - 1;
    for (int round = 0; round < 40; ++round) {
      unsigned __int128 a = ((static_cast<unsigned __int128>(random()) << 64) | random()) & mask;
      unsigned __int128 b = ((static_cast<unsigned __int128>(random()) << 64) | random()) & mask;
      // Full-width random divisors would give almost nothing but tiny quotients. Halving the
      // length of b, or keeping eight bits of it, makes the quotients long. At width 100, for
      // example, a divisor below 256 leaves a quotient of more than 90 digits for most dividends.
      if (round % 4 == 1) b >>= width / 2;  // small divisors too
      if (round % 4 == 2) b &= 0xff;
      if (round == 3) a = mask;
      // The masking above can leave b at zero. The reference division would then be undefined, and
      // the routines would answer x, so a nonzero divisor is put in.
      if (b == 0) b = 3;
      const std::string ta = binary(a, width), tb = binary(b, width);
      for (int type : {VALUE_PACKED, VALUE_BYTES}) {
        if (type == VALUE_PACKED && width > 32) continue;
        EXPECT_EQ(binaryOp(OP_ADD, type, ta, tb, false), binary((a + b) & mask, width)) << width;
        EXPECT_EQ(binaryOp(OP_SUB, type, ta, tb, false), binary((a - b) & mask, width)) << width;
        EXPECT_EQ(binaryOp(OP_MULTIPLY, type, ta, tb, false), binary((a * b) & mask, width)) << width;
        EXPECT_EQ(binaryOp(OP_DIVIDE, type, ta, tb, false), binary(a / b, width)) << width << " " << type;
        EXPECT_EQ(binaryOp(OP_MODULUS, type, ta, tb, false), binary(a % b, width)) << width << " " << type;
        EXPECT_EQ(binaryOp(OP_LESS, type, ta, tb, true), a < b ? "1" : "0") << width;
        EXPECT_EQ(binaryOp(OP_GREATER_EQUAL, type, ta, tb, true), a >= b ? "1" : "0") << width;
        // Passes ta twice on purpose: two random operands would hardly ever be equal, so the equal
        // outcome would go untested.
        EXPECT_EQ(binaryOp(OP_LOGICAL_EQUAL, type, ta, ta, true), "1") << width;
        // Negation is checked as 0 - a modulo 2^width, which also covers a = 0, where the result
        // stays 0.
        Value x(type, ta), negated(type, repeated('z', width));
        evalNegate(type)(negated.data(), x.data(), width);
        EXPECT_EQ(negated.text(type, width), binary((0 - a) & mask, width)) << width;
      }
    }
  }
}

// 200-bit quotients and remainders put back together give the dividend.
TEST(EvalRoutines, TwoHundredBitDivisionPutsBackTogether) {
  std::mt19937_64 random(39);
  // Makes a 200-digit operand whose low n digits are random and whose upper digits are 0, so n
  // sets the size of the number without changing the width.
  auto randomBits = [&](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (random() & 1) ? '1' : '0';
    return repeated('0', 200 - n) + t;
  };
  for (int round = 0; round < 12; ++round) {
    // The divisor gets 1 to 199 random digits, so quotients range from very short to nearly the
    // full width.
    const std::string a = randomBits(200), b = randomBits(1 + static_cast<int>(random() % 199));
    // The random digits may all be 0, and division by zero gives x digits that cannot be put back
    // together.
    if (b == repeated('0', 200)) continue;
    const std::string q = binaryOp(OP_DIVIDE, VALUE_BYTES, a, b, false);
    const std::string r = binaryOp(OP_MODULUS, VALUE_BYTES, a, b, false);
    // No reference type is 200 bits wide, so the check rests on two properties of division: the
    // remainder is less than the divisor, and q * b + r equals a. For a right quotient q * b is at
    // most a, so nothing wraps at 200 bits. A failure may also come from the multiplication,
    // addition or comparison used here.
    EXPECT_EQ(binaryOp(OP_LESS, VALUE_BYTES, r, b, true), "1");
    EXPECT_EQ(binaryOp(OP_ADD, VALUE_BYTES, binaryOp(OP_MULTIPLY, VALUE_BYTES, q, b, false), r, false), a);
  }
}

TEST(EvalRoutines, UnknownBitsAtEveryWidth) {
  // One deciding digit settles a reduction whatever else is unknown: a 0 among 199 x digits makes
  // AND 0, and a 1 after 64 x digits makes OR 1. Without one, a single x or z gives x. XOR has no
  // deciding digit, so any unknown gives x. Widths such as 31, 32, 64 and 65 put the digit that
  // matters next to a word boundary.
  struct {
    int op, type;
    std::string a;
    const char* expected;
  } unary[] = {
      {OP_REDUCE_AND, VALUE_BYTES, repeated('1', 200), "1"},
      {OP_REDUCE_AND, VALUE_BYTES, "z" + repeated('1', 199), "x"},
      {OP_REDUCE_AND, VALUE_BYTES, "0" + repeated('x', 199), "0"},
      {OP_REDUCE_NAND, VALUE_BYTES, repeated('1', 200), "0"},
      {OP_REDUCE_OR, VALUE_BYTES, repeated('x', 64) + "1", "1"},
      {OP_REDUCE_OR, VALUE_BYTES, "z" + repeated('0', 64), "x"},
      {OP_REDUCE_NOR, VALUE_BYTES, repeated('0', 65), "1"},
      {OP_REDUCE_XOR, VALUE_BYTES, repeated('1', 65), "1"},
      {OP_REDUCE_XOR, VALUE_BYTES, repeated('1', 64), "0"},
      {OP_REDUCE_XNOR, VALUE_BYTES, "x" + repeated('1', 64), "x"},
      {OP_LOGICAL_NOT, VALUE_BYTES, repeated('z', 199) + "1", "0"},
      {OP_LOGICAL_NOT, VALUE_BYTES, repeated('0', 33), "1"},
      {OP_REDUCE_AND, VALUE_PACKED, repeated('1', 32), "1"},
      {OP_REDUCE_AND, VALUE_PACKED, repeated('1', 31), "1"},
      {OP_REDUCE_AND, VALUE_PACKED, "0" + repeated('1', 31), "0"},
      {OP_REDUCE_OR, VALUE_PACKED, "1" + repeated('x', 31), "1"},
      {OP_REDUCE_XOR, VALUE_PACKED, repeated('1', 31), "1"},
      {OP_REDUCE_NAND, VALUE_PACKED, repeated('1', 31) + "z", "x"},
  };
  for (const auto& c : unary) {
    const int w = static_cast<int>(c.a.size());
    Value a(c.type, c.a), r(c.type, "");
    unaryRoutineFor(c.op, c.type)(r.data(), a.data(), w);
    EXPECT_EQ(digitOf(*r.bytes()), c.expected[0]) << operatorText(c.op) << " width " << w << " type " << c.type;
  }
  // Inside this test the array name hides the helper function binary(), so the rows build their
  // operands from repeated() alone. In the OP_GREATER row 2^64 is compared with 2^64 - 1, and only
  // the 65th digit gives the right answer. In the OP_ADD row one x at the top turns all 33 digits
  // to x, including those below it.
  struct {
    int op;
    std::string a, b, expected;
  } binary[] = {
      {OP_BIT_AND, "x0z1" + repeated('1', 61), "1111" + repeated('z', 61), "x0x1" + repeated('x', 61)},
      {OP_BIT_OR, "x0z1" + repeated('0', 196), "1111" + repeated('1', 196), repeated('1', 200)},
      {OP_LOGICAL_EQUAL, repeated('1', 200), repeated('1', 200), "1"},
      {OP_LOGICAL_EQUAL, repeated('1', 199) + "z", repeated('1', 200), "x"},
      {OP_LOGICAL_NOT_EQUAL, repeated('1', 199) + "z", repeated('1', 200), "x"},
      {OP_IDENTICAL, repeated('z', 65), repeated('z', 65), "1"},
      {OP_NOT_IDENTICAL, repeated('z', 64) + "x", repeated('z', 65), "1"},
      {OP_LESS, "1" + repeated('0', 64), repeated('1', 65), "1"},
      {OP_GREATER, "1" + repeated('0', 64), "0" + repeated('1', 64), "1"},
      {OP_ADD, "x" + repeated('0', 32), repeated('0', 33), repeated('x', 33)},
  };
  for (const auto& c : binary)
    EXPECT_EQ(binaryOp(c.op, VALUE_BYTES, c.a, c.b, isTestOp(c.op)), c.expected)
        << operatorText(c.op) << " width " << c.a.size();
}

TEST(EvalRoutines, LongDivisionAndMultiplication) {
  // Powers of two make the results easy to check by hand. 2^39 + 5 is 549755813893, which is 3 *
  // 183251937964 + 1. (2^150 + 1) * 2^49 is 2^199 + 2^49 and just fits in 200 bits, while 2^150 *
  // 2^50 is 2^200 and wraps to 0. All ones stands for -1 modulo 2^65, so its square is 1.
  struct {
    int op;
    std::string a, b, expected;
  } cases[] = {
      {OP_MODULUS, powerPlus(39, 5, 40), binary(3, 40), binary(1, 40)},
      {OP_DIVIDE, powerPlus(39, 5, 40), binary(3, 40), binary(183251937964ull, 40)},
      {OP_DIVIDE, powerPlus(39, 5, 40), binary(0, 40), repeated('x', 40)},
      {OP_MODULUS, powerPlus(39, 5, 40), binary(0, 40), repeated('x', 40)},
      {OP_DIVIDE, ones(40), ones(40), binary(1, 40)},
      {OP_MODULUS, ones(40), powerPlus(39, 0, 40), binary((1ull << 39) - 1, 40)},
      {OP_DIVIDE, powerPlus(199, 0, 200), powerPlus(100, 0, 200), powerPlus(99, 0, 200)},
      {OP_MODULUS, powerPlus(199, 7, 200), powerPlus(100, 0, 200), binary(7, 200)},
      {OP_DIVIDE, binary(5, 200), powerPlus(150, 0, 200), binary(0, 200)},
      {OP_MULTIPLY, powerPlus(100, 0, 200), powerPlus(99, 0, 200), powerPlus(199, 0, 200)},
      {OP_MULTIPLY, powerPlus(150, 1, 200), powerPlus(49, 0, 200), powerPlus(199, 1ull << 49, 200)},
      {OP_MULTIPLY, powerPlus(150, 0, 200), powerPlus(50, 0, 200), binary(0, 200)},
      {OP_MULTIPLY, ones(65), ones(65), binary(1, 65)},
      {OP_MULTIPLY, "x" + ones(64), binary(1, 65), repeated('x', 65)},
      {OP_SUB, binary(0, 200), binary(1, 200), ones(200)},
      {OP_ADD, ones(200), binary(1, 200), binary(0, 200)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(binaryOp(c.op, VALUE_BYTES, c.a, c.b, false), c.expected)
        << operatorText(c.op) << " width " << c.a.size();
}

TEST(EvalRoutines, Shifts) {
  // Zeros come in from either side, and x and z digits move along like the others: 0011x1 shifted
  // left by 2 is 11x100. A nonzero unknown mask on the amount makes the whole result x. An amount
  // equal to the width or above gives all zeros and has to be handled apart, since C++ leaves a
  // shift by the operand's own width or more undefined.
  struct {
    int op;
    const char* a;
    uint32_t amount, unknown;
    const char* expected;
  } cases[] = {
      {OP_LEFT_SHIFT, "0011x1", 2, 0, "11x100"}, {OP_RIGHT_SHIFT, "1011x1", 2, 0, "001011"},
      {OP_RIGHT_SHIFT, "1z11", 1, 0, "01z1"},    {OP_LEFT_SHIFT, "1011", 1, 1, "xxxx"},
      {OP_RIGHT_SHIFT, "1011", 40, 0, "0000"},   {OP_LEFT_SHIFT, "1011", 4, 0, "0000"},
      {OP_LEFT_SHIFT, "1011", 0, 0, "1011"},     {OP_RIGHT_SHIFT, "1011", 0xffffffffu, 0, "0000"},
  };
  for (const auto& c : cases)
    for (int type : {VALUE_PACKED, VALUE_BYTES}) {
      const int w = static_cast<int>(std::strlen(c.a));
      Value a(type, c.a), r(type, repeated('z', w));
      shiftRoutineFor(c.op, type)(r.data(), a.data(), w, c.amount, c.unknown);
      EXPECT_EQ(r.text(type, w), c.expected) << operatorText(c.op) << " " << c.a << " by " << c.amount;
    }
  // Shifts near the edge of the storage: by 31 in a full packed value, across digit 32 in 33 byte
  // digits, and by 64 and 65 in 65 digits, where the first keeps a single digit and the second
  // none.
  struct {
    int op, type;
    std::string a;
    uint32_t amount;
    std::string expected;
  } widths[] = {
      {OP_RIGHT_SHIFT, VALUE_PACKED, "1" + repeated('0', 31), 31, binary(1, 32)},
      {OP_LEFT_SHIFT, VALUE_PACKED, "1" + repeated('0', 31), 1, repeated('0', 32)},
      {OP_LEFT_SHIFT, VALUE_PACKED, repeated('z', 32), 31, "z" + repeated('0', 31)},
      {OP_RIGHT_SHIFT, VALUE_BYTES, "1" + repeated('0', 32), 32, binary(1, 33)},
      {OP_LEFT_SHIFT, VALUE_BYTES, binary(1, 65), 64, "1" + repeated('0', 64)},
      {OP_LEFT_SHIFT, VALUE_BYTES, binary(1, 65), 65, repeated('0', 65)},
  };
  for (const auto& c : widths) {
    const int w = static_cast<int>(c.a.size());
    Value a(c.type, c.a), r(c.type, repeated('x', w));
    shiftRoutineFor(c.op, c.type)(r.data(), a.data(), w, c.amount, 0);
    EXPECT_EQ(r.text(c.type, w), c.expected) << operatorText(c.op) << " width " << w << " by " << c.amount;
  }
  // Wide byte vectors.
  Value wide(VALUE_BYTES, powerPlus(10, 1, 200)), out(VALUE_BYTES, repeated('z', 200));
  // The source is 2^10 + 1, so its two set bits land at 199 and 189.
  evalShiftLeftBytes(out.data(), wide.data(), 200, 189, 0);
  std::string shifted = binary(0, 200);
  // Text runs from the top digit down, so bit n stands at index 200 - 1 - n: bit 199 at 0 and bit
  // 189 at 10.
  shifted[0] = shifted[200 - 1 - 189] = '1';
  EXPECT_EQ(out.text(VALUE_BYTES, 200), shifted);
  // out still holds the previous result, so this also shows that the routine overwrites all 200
  // digits. Bit 10 moves to bit 0, and the old bit 0 drops off the end.
  evalShiftRightBytes(out.data(), wide.data(), 200, 10, 0);
  EXPECT_EQ(out.text(VALUE_BYTES, 200), binary(1, 200));

  // A word shifts right without copying its sign: -8 is 0xfffffff8 and becomes 0x7ffffffc. Having
  // no x, a word answers an unknown amount with 0.
  struct {
    int op;
    int32_t a;
    uint32_t amount, unknown;
    int32_t expected;
  } words[] = {
      {OP_RIGHT_SHIFT, -8, 1, 0, 0x7ffffffc},  // zeros come in
      {OP_LEFT_SHIFT, 3, 31, 0, std::numeric_limits<int32_t>::min()},
      {OP_LEFT_SHIFT, 3, 32, 0, 0},
      {OP_RIGHT_SHIFT, -1, 32, 0, 0},
      {OP_RIGHT_SHIFT, -1, 1, 1, 0},
  };
  for (const auto& c : words) {
    uint32_t a = static_cast<uint32_t>(c.a), r = 0xdeadbeef;
    shiftRoutineFor(c.op, VALUE_WORD)(&r, &a, 32, c.amount, c.unknown);
    EXPECT_EQ(static_cast<int32_t>(r), c.expected) << operatorText(c.op) << " " << c.a << " by " << c.amount;
  }
  // A single bit survives only an amount of 0, and then keeps even z. A larger amount leaves 0 and
  // an unknown one x, the same in both directions.
  struct {
    const char* a;
    uint32_t amount, unknown;
    char expected;
  } bits[] = {{"z", 0, 0, 'z'}, {"1", 1, 0, '0'}, {"1", 0, 1, 'x'}};
  for (const auto& c : bits)
    for (int op : {OP_LEFT_SHIFT, OP_RIGHT_SHIFT}) {
      Value a(VALUE_BIT, c.a), r(VALUE_BIT, "0");
      shiftRoutineFor(op, VALUE_BIT)(r.data(), a.data(), 1, c.amount, c.unknown);
      EXPECT_EQ(digitOf(*r.bytes()), c.expected) << c.a;
    }
}

TEST(EvalRoutines, UnaryOperatorsAndReductions) {
  // Unary plus copies digits as they are, z included, while BIT_NOT turns z into x. Negating 1000
  // gives 1000 again, as 16 - 8 is 8. Logical not of 1x00 is a known 0, because one digit 1 makes
  // the operand true whatever x is.
  struct {
    int op;
    const char* a;
    const char* expected;
  } cases[] = {
      {OP_UNARY_SUB, "0001", "1111"}, {OP_UNARY_SUB, "0x01", "xxxx"}, {OP_UNARY_SUB, "1000", "1000"},
      {OP_UNARY_ADD, "1xz0", "1xz0"}, {OP_BIT_NOT, "01xz", "10xx"},   {OP_LOGICAL_NOT, "0000", "1"},
      {OP_LOGICAL_NOT, "0100", "0"},  {OP_LOGICAL_NOT, "00x0", "x"},  {OP_LOGICAL_NOT, "1x00", "0"},
      {OP_REDUCE_OR, "1x00", "1"},    {OP_REDUCE_OR, "0x00", "x"},    {OP_REDUCE_OR, "0000", "0"},
      {OP_REDUCE_NOR, "1x00", "0"},   {OP_REDUCE_NOR, "0000", "1"},   {OP_REDUCE_AND, "1x00", "0"},
      {OP_REDUCE_AND, "1111", "1"},   {OP_REDUCE_AND, "11z1", "x"},   {OP_REDUCE_NAND, "1111", "0"},
      {OP_REDUCE_NAND, "1x10", "1"},  {OP_REDUCE_XOR, "1011", "1"},   {OP_REDUCE_XOR, "10x1", "x"},
      {OP_REDUCE_XNOR, "1011", "0"},  {OP_REDUCE_XNOR, "1001", "1"},
  };
  for (const auto& c : cases)
    for (int type : {VALUE_PACKED, VALUE_BYTES}) {
      const int w = 4;
      Value a(type, c.a), r(type, "zzzz");
      unaryRoutineFor(c.op, type)(r.data(), a.data(), w);
      // Counts on the codes of logical not and the reductions following those of the operators
      // with a full-width result.
      const bool test = c.op >= OP_LOGICAL_NOT;
      EXPECT_EQ(test ? std::string(1, digitOf(*r.bytes())) : r.text(type, w), c.expected)
          << operatorText(c.op) << " " << c.a << " type " << type;
    }
  // Bits above the width do not take part in packed and word reductions.
  Value packed(VALUE_PACKED, "0000"), r(VALUE_PACKED, "");
  // Sets bits 4 to 7 directly in the value plane, above the width of 4 passed to the routine. The
  // four digits that count are 0, so OR must give 0.
  packed.words()[0] = 0xf0u;
  evalReduceOrPacked(r.data(), packed.data(), 4);
  EXPECT_EQ(*r.bytes(), LOGIC_0);
  // The width limits which bits of the word count. 0x1f7 at width 8 is reduced as 0xf7, with seven
  // ones and so odd parity. Counting bit 8 as well would make eight ones and give 0.
  struct {
    int op;
    uint32_t a;
    int width;
    unsigned char expected;
  } words[] = {
      {OP_REDUCE_AND, 0xffu, 8, 1},         {OP_REDUCE_AND, 0xfeu, 8, 0},
      {OP_REDUCE_XOR, 0x1f7u, 8, 1},        {OP_REDUCE_XNOR, 0x7u, 32, 0},
      {OP_REDUCE_NAND, 0xffffffffu, 32, 0}, {OP_LOGICAL_NOT, 0, 32, 1},
      {OP_REDUCE_OR, 0x80000000u, 32, 1},   {OP_REDUCE_NOR, 2, 32, 0},
  };
  for (const auto& c : words) {
    uint32_t a = c.a;
    // The seed 9 is neither 0 nor 1, so a routine that does not store its result fails the
    // comparison.
    unsigned char out = 9;
    unaryRoutineFor(c.op, VALUE_WORD)(&out, &a, c.width);
    EXPECT_EQ(out, c.expected) << operatorText(c.op) << " " << c.a;
  }
  uint32_t w = 5;
  // Source and destination are the same word here, so the routine has to work in place.
  evalNegateWord(&w, &w, 32);
  EXPECT_EQ(static_cast<int32_t>(w), -5);
  for (double d : {0.0, 2.5}) {
    Value a(d);
    unsigned char out = 9;
    evalLogicalNotReal(&out, a.data(), 1);
    EXPECT_EQ(out, d == 0.0) << d;
    Value n(0.0);
    evalNegateReal(n.data(), a.data(), 1);
    // For d = 0.0 this compares with -0.0, which equals 0.0, so the sign of zero is not checked.
    EXPECT_EQ(n.real(), -d);
  }
  // Modulo 2 a value is its own negative, so 0 and 1 stay. An unknown digit comes out as x, even
  // if it went in as z.
  const char* bitNegate[][2] = {{"0", "0"}, {"1", "1"}, {"x", "x"}, {"z", "x"}};
  for (const auto& c : bitNegate) {
    Value a(VALUE_BIT, c[0]), r(VALUE_BIT, "0");
    evalNegateBit(r.data(), a.data(), 1);
    EXPECT_EQ(r.text(VALUE_BIT, 1), c[1]);
  }
}

TEST(EvalRoutines, ConditionsAndMerges) {
  // The packed row 01x0 counts as unknown although it holds a 1, unlike the operand of logical
  // not. A condition is never both true and unknown.
  struct {
    int type;
    const char* condition;
    int isTrue, isUnknown;
  } conditions[] = {
      {VALUE_BIT, "1", 1, 0},       {VALUE_BIT, "z", 0, 1},       {VALUE_BIT, "0", 0, 0},
      {VALUE_PACKED, "0100", 1, 0}, {VALUE_PACKED, "01x0", 0, 1}, {VALUE_PACKED, "0000", 0, 0},
      {VALUE_BYTES, "0100", 1, 0},  {VALUE_BYTES, "000z", 0, 1},  {VALUE_WORD, "0100", 1, 0},
  };
  for (const auto& c : conditions) {
    Value v(c.type, c.condition);
    // The routine returns nothing. It leaves its answer in the shared variables condTrue and
    // condUnknown, which a later merge reads, so nothing may set them again in between.
    conditionRoutineFor(c.type)(v.data(), 4);
    EXPECT_EQ(condTrue, c.isTrue) << c.condition << " type " << c.type;
    EXPECT_EQ(condUnknown, c.isUnknown) << c.condition << " type " << c.type;
    EXPECT_EQ(truthRoutineFor(c.type)(v.data(), 4), c.isTrue) << c.condition << " type " << c.type;
  }
  // 0.5 is true: a real is compared with zero and not first cut to an integer, which would make it
  // 0.
  Value real(0.5);
  setConditionReal(real.data(), 1);
  EXPECT_EQ(condTrue, 1);
  EXPECT_EQ(isTrueReal(real.data(), 1), 1);

  // Under an unknown condition a digit survives only if both operands have the same 0 or the same
  // 1 there. Any other pair gives x, even z with z, so 01xz10 and 01xz01 merge to 01xxxx. A known
  // condition copies the chosen operand unchanged, x and z included.
  struct {
    int type;
    const char* whenTrue;
    const char* whenFalse;
    int isTrue, isUnknown;
    const char* expected;
  } merges[] = {
      {VALUE_BIT, "x", "x", 0, 1, "x"},
      {VALUE_BIT, "z", "z", 0, 1, "x"},
      {VALUE_BIT, "1", "1", 0, 1, "1"},
      {VALUE_BIT, "1", "0", 1, 0, "1"},
      {VALUE_PACKED, "01xz10", "01xz01", 0, 1, "01xxxx"},
      {VALUE_BYTES, "01xz10", "01xz01", 0, 1, "01xxxx"},
      {VALUE_PACKED, "01xz10", "01xz01", 0, 0, "01xz01"},
      {VALUE_BYTES, "01xz10", "01xz01", 1, 0, "01xz10"},
  };
  for (const auto& c : merges) {
    const int w = static_cast<int>(std::strlen(c.whenTrue));
    Value a(c.type, c.whenTrue), b(c.type, c.whenFalse), r(c.type, repeated('z', w));
    // The merge routine takes no condition argument, so both variables must be set before the
    // call.
    condTrue = c.isTrue;
    condUnknown = c.isUnknown;
    mergeRoutineFor(c.type)(r.data(), a.data(), b.data(), w);
    EXPECT_EQ(r.text(c.type, w), c.expected) << c.whenTrue << " " << c.whenFalse << " type " << c.type;
  }
  // Words and reals take the false operand under an unknown condition.
  uint32_t a = 1, b = 2, r = 0;
  // These types cannot hold an unknown digit, so there is nothing to merge digit by digit.
  condTrue = 0;
  condUnknown = 1;
  mergeWord(&r, &a, &b, 32);
  EXPECT_EQ(r, 2u);
}

TEST(EvalRoutines, Conversions) {
  // Digits are dropped or added at the top, and the padding is 0 even above an x: x10 widens to
  // 00x10. Only a word extends its sign, so -2 becomes 34 digits starting with ones. Packed 1z0x
  // gives the word 1100, since the value plane is taken as it is with z as 1 and x as 0, whereas
  // the same digits as bytes give 0. A word prints as 32 digits whatever width is passed.
  struct {
    int to, from;
    const char* source;
    int destinationWidth;
    const char* expected;
  } cases[] = {
      {VALUE_WORD, VALUE_PACKED, "1z0x", 4, "00000000000000000000000000001100"},
      {VALUE_WORD, VALUE_BYTES, "1z0x", 4, "00000000000000000000000000000000"},
      {VALUE_WORD, VALUE_BIT, "z", 32, "00000000000000000000000000000000"},
      {VALUE_BIT, VALUE_PACKED, "000z", 1, "z"},
      {VALUE_BIT, VALUE_BYTES, "10", 1, "0"},
      {VALUE_PACKED, VALUE_BYTES, "x1010", 3, "010"},
      {VALUE_PACKED, VALUE_BIT, "z", 4, "000z"},
      {VALUE_PACKED, VALUE_PACKED, "1x10", 2, "10"},
      {VALUE_BYTES, VALUE_PACKED, "1z", 4, "001z"},
      {VALUE_BYTES, VALUE_BYTES, "x10", 5, "00x10"},
      {VALUE_BYTES, VALUE_BYTES, "x10", 2, "10"},
      {VALUE_BYTES, VALUE_BIT, "x", 3, "00x"},
      {VALUE_BYTES, VALUE_WORD, "11111111111111111111111111111110", 34, "1111111111111111111111111111111110"},
  };
  for (const auto& c : cases) {
    const int sw = static_cast<int>(std::strlen(c.source));
    Value s(c.from, c.source), d(c.to, repeated('z', c.destinationWidth));
    conversionRoutineFor(c.to, c.from)(d.data(), c.destinationWidth, s.data(), sw);
    EXPECT_EQ(d.text(c.to, c.destinationWidth), c.expected) << c.from << " to " << c.to << " " << c.source;
  }

  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // Halves round away from zero for a word, so 2.5 is 3 and -1.5 is -2, while the byte vector
  // truncates to 2 and -1. Infinity and 1e300 give all ones, minus infinity and NaN give 0.
  // 4294967301 is 2^32 + 5, and its low 32 bits are 5.
  struct {
    double value;
    int32_t word;   // rounded
    int32_t bytes;  // truncated
  } reals[] = {
      {2.7, 3, 2},   {-1.5, -2, -1}, {2.5, 3, 2},     {-0.4, 0, 0},         {nan, 0, 0},
      {inf, -1, -1}, {-inf, 0, 0},   {1e300, -1, -1}, {4294967301.0, 5, 5},
  };
  for (const auto& c : reals) {
    Value s(c.value), word(VALUE_WORD, ""), bytes(VALUE_BYTES, repeated('z', 40));
    convertRealToWord(word.data(), 32, s.data(), 1);
    EXPECT_EQ(static_cast<int32_t>(word.words()[0]), c.word) << c.value;
    convertRealToBytes(bytes.data(), 40, s.data(), 1);
    EXPECT_EQ(bitVectorToInt(bytes.bytes(), 32), c.bytes) << c.value;
    // Digit 39 lies above the 32 bits just compared and has to repeat the sign.
    EXPECT_EQ(bytes.bytes()[39], c.bytes < 0 ? LOGIC_1 : LOGIC_0) << c.value;
  }
  Value twoPointSeven(2.7), packed(VALUE_PACKED, "");
  convertRealToPacked(packed.data(), 16, twoPointSeven.data(), 1);
  EXPECT_EQ(packed.words()[0], 3u);

  // A single bit converts by its logic code, so x is 2.0 and z is 3.0, whereas a packed value with
  // unknown digits gives 0.0. Packed 1111 is unsigned 15, but a word of all ones is signed and
  // gives -1.0.
  struct {
    int from;
    const char* source;
    double expected;
  } toReal[] = {
      {VALUE_BIT, "z", 3.0},        {VALUE_BIT, "x", 2.0},     {VALUE_PACKED, "1z0x", 0.0},
      {VALUE_PACKED, "1111", 15.0}, {VALUE_BYTES, "101", 5.0}, {VALUE_WORD, "11111111111111111111111111111111", -1.0},
  };
  for (const auto& c : toReal) {
    Value s(c.from, c.source), d(0.0);
    conversionRoutineFor(VALUE_REAL, c.from)(d.data(), 1, s.data(), static_cast<int>(std::strlen(c.source)));
    EXPECT_EQ(d.real(), c.expected) << c.source;
  }
  // Every pair among the value types from VALUE_WORD to VALUE_REAL needs a real conversion,
  // including a type to itself.
  for (int to = VALUE_WORD; to <= VALUE_REAL; ++to)
    for (int from = VALUE_WORD; from <= VALUE_REAL; ++from)
      EXPECT_NE(conversionRoutineFor(to, from), &noConvertRoutine) << to << " from " << from;
  // Some pairs share a routine because the storage begins alike: a packed value starts with its
  // value plane, which is all a word needs, and a byte vector starts with its lowest digit, which
  // is all a single bit needs.
  EXPECT_EQ(conversionRoutineFor(VALUE_WORD, VALUE_PACKED), &convertWordToWord);
  EXPECT_EQ(conversionRoutineFor(VALUE_BIT, VALUE_BYTES), &convertBitToBit);
  EXPECT_EQ(conversionRoutineFor(VALUE_BYTES, VALUE_WORD), &wordToBitVector);
  EXPECT_EQ(conversionRoutineFor(VALUE_BYTES, VALUE_PACKED), &packedToBitVector);
  // Here a missing conversion is noConvertRoutine rather than a null pointer, unlike in the
  // operator tables. A type code out of range gets it as well.
  for (int t = 0; t <= 6; ++t) {
    EXPECT_EQ(conversionRoutineFor(t, VALUE_NONE), &noConvertRoutine) << t;
    EXPECT_EQ(conversionRoutineFor(VALUE_EVENT, t), &noConvertRoutine) << t;
  }
  EXPECT_EQ(conversionRoutineFor(9, 1), &noConvertRoutine);
}

TEST(EvalRoutines, Selects) {
  // reg [7:0] r = 8'b1010_0101 and reg [0:7] q with q[0] = 1.
  struct {
    // The index follows the declared range: in [7:0] index 0 is the last digit, in [0:7] the
    // first. An index outside the range or with an unknown bit reads x, even from a word, because
    // the result is a logic byte and not a word.
    int type;
    const char* base;
    int32_t left, right, index, unknown;
    char expected;
  } gets[] = {
      {VALUE_PACKED, "10100101", 7, 0, 0, 0, '1'}, {VALUE_PACKED, "10100101", 7, 0, 8, 0, 'x'},
      {VALUE_PACKED, "10100101", 7, 0, 1, 1, 'x'}, {VALUE_BYTES, "10100101", 7, 0, 6, 0, '0'},
      {VALUE_WORD, "10100101", 7, 0, 7, 0, '1'},   {VALUE_WORD, "10100101", 7, 0, -1, 0, 'x'},
      {VALUE_PACKED, "10000000", 0, 7, 0, 0, '1'}, {VALUE_BYTES, "10000000", 0, 7, 7, 0, '0'},
      {VALUE_BYTES, "1z000000", 0, 7, 1, 0, 'z'},  {VALUE_BIT, "z", 0, 0, 0, 0, 'z'},
      {VALUE_BIT, "z", 0, 0, 1, 0, 'x'},
  };
  for (const auto& c : gets) {
    Value base(c.type, c.base);
    unsigned char out = 9;
    // The second argument is true for a descending range. Equal bounds, as in the VALUE_BIT rows,
    // count as ascending.
    bitSelectGetRoutineFor(c.type, c.right < c.left)(&out, base.data(), c.index, c.unknown, c.left, c.right);
    EXPECT_EQ(digitOf(out), c.expected) << c.base << "[" << c.index << "] type " << c.type;
  }
  // A write outside the range leaves the target as it was. Storing x in a word clears the bit, as
  // 1111 becoming 0111 shows, while the other types keep x or z.
  struct {
    int type;
    const char* base;
    int32_t left, right, index;
    char source;
    const char* expected;
  } sets[] = {
      {VALUE_WORD, "0000", 3, 0, 2, '1', "0100"},   {VALUE_WORD, "1111", 3, 0, 3, 'x', "0111"},
      {VALUE_PACKED, "0000", 3, 0, 1, 'z', "00z0"}, {VALUE_BYTES, "0000", 0, 3, 0, 'x', "x000"},
      {VALUE_PACKED, "0000", 3, 0, 4, '1', "0000"}, {VALUE_BYTES, "0000", 3, 0, -1, '1', "0000"},
  };
  for (const auto& c : sets) {
    Value base(c.type, c.base);
    const unsigned char source = codeOf(c.source);
    bitSelectSetRoutineFor(c.type, c.right < c.left)(base.data(), &source, c.index, 0, c.left, c.right);
    // A word prints 32 digits, so its low four start at position 28.
    EXPECT_EQ(base.text(c.type, 4).substr(c.type == VALUE_WORD ? 28 : 0), c.expected)
        << c.base << "[" << c.index << "] = " << c.source;
  }
  EXPECT_EQ(bitSelectGetRoutineFor(VALUE_REAL, true), nullptr);

  // Part selects: r[5:2] of reg [7:0].
  for (int type : {VALUE_WORD, VALUE_PACKED, VALUE_BYTES}) {
    Value base(type, "00000000"), source(type, "11111111"), out(type, "zzzzzzzz");
    // Only the low four digits of the source are used. They land at bits 5 to 2, and the digits on
    // either side must keep their 0.
    partSelectSetRoutineFor(type, true)(base.data(), source.data(), 5, 2, 7, 0);
    EXPECT_EQ(base.text(type, 8).substr(type == VALUE_WORD ? 24 : 0), "00111100") << type;
    Value word(type, "10110110");
    partSelectGetRoutineFor(type, true)(out.data(), word.data(), 5, 2, 7, 0);
    EXPECT_EQ(out.text(type, 4).substr(type == VALUE_WORD ? 28 : 0), "1101") << type;
  }
  Value ascending(VALUE_PACKED, "10110110"), part(VALUE_PACKED, "");
  // Ascending positions count from the left, so digits 2 to 5 of 10110110 are 1101, the same
  // digits that [5:2] picks in a descending range.
  partSelectGetPackedAsc(part.data(), ascending.data(), 2, 5, 0, 7);  // q[2:5] of reg [0:7]
  EXPECT_EQ(part.text(VALUE_PACKED, 4), "1101");
  uint32_t far = 0xffffffffu, result = 7;
  // The declared range reaches past the 32 bits of the word, and the selected bits 40 to 33 lie
  // above it. They read as 0, and a plain shift by 33 would be undefined.
  partSelectGetWordDesc(&result, &far, 40, 33, 63, 0);
  EXPECT_EQ(result, 0u);

  // Memory words: reg [7:0] m [0:3] and n [3:0].
  std::vector<uint32_t> words = {10, 11, 12, 13};
  uint32_t word = 0;
  // The arguments after the memory are index, unknown mask, left bound, right bound and word
  // width. The element is the distance from the left bound: 2 in [0:3] is element 2, but in [3:0]
  // it is element 1, which holds 11. An index outside the bounds reads as 0 for words.
  memorySelectGetWordAsc(&word, words.data(), 2, 0, 0, 3, 8);
  EXPECT_EQ(word, 12u);
  memorySelectGetWordDesc(&word, words.data(), 2, 0, 3, 0, 8);
  EXPECT_EQ(word, 11u);
  memorySelectGetWordDesc(&word, words.data(), 3, 0, 3, 0, 8);
  EXPECT_EQ(word, 10u);
  memorySelectGetWordAsc(&word, words.data(), 4, 0, 0, 3, 8);
  EXPECT_EQ(word, 0u);
  // Each packed word takes two uint32_t, value plane then unknown plane, so eight entries hold
  // four words. A bad index or an unknown one reads as all x here, since this type can express it.
  std::vector<uint32_t> pairs(8, 0);
  uint32_t pair[2] = {1, 1};
  memorySelectGetPackedAsc(pair, pairs.data(), 4, 0, 0, 3, 8);
  EXPECT_EQ(textOfPacked(pair, 8), "xxxxxxxx");
  memorySelectGetPackedAsc(pair, pairs.data(), 1, 1, 0, 3, 8);
  EXPECT_EQ(textOfPacked(pair, 8), "xxxxxxxx");
  uint32_t fresh = 12;
  // The set routines return 1 only if the stored value changed. Writing 12 over 12 returns 0, as
  // does a write dropped because its index is out of range or unknown.
  EXPECT_EQ(memorySelectSetWordAsc(words.data(), &fresh, 2, 0, 0, 3, 8), 0);
  fresh = 99;
  EXPECT_EQ(memorySelectSetWordAsc(words.data(), &fresh, 2, 0, 0, 3, 8), 1);
  EXPECT_EQ(words[2], 99u);
  EXPECT_EQ(memorySelectSetWordAsc(words.data(), &fresh, 7, 0, 0, 3, 8), 0);
  EXPECT_EQ(memorySelectSetWordAsc(words.data(), &fresh, 1, 1, 0, 3, 8), 0);
  EXPECT_EQ(words, (std::vector<uint32_t>{10, 11, 99, 13}));
  std::vector<unsigned char> bytes(12, LOGIC_0);
  unsigned char byteWord[3] = {LOGIC_1, LOGIC_Z, LOGIC_1};
  // Index 1 in [3:0] is element 2, and at three bytes per word it starts at byte 6.
  EXPECT_EQ(memorySelectSetBytesDesc(bytes.data(), byteWord, 1, 0, 3, 0, 3), 1);
  EXPECT_EQ(textOf(bytes.data() + 6, 3), "1z1");
  std::vector<double> reals = {1.0, 2.0};
  double d = 2.0;
  EXPECT_EQ(memorySelectSetRealAsc(reals.data(), &d, 1, 0, 0, 1, 64), 0);
  memorySelectGetRealAsc(&d, reals.data(), 5, 0, 0, 1, 64);
  EXPECT_EQ(d, 0.0);

  uint32_t v, u;
  // The planes come back separately: value 5 and unknown mask 2, which means digit 1 is unknown. A
  // nonzero mask is what the select and shift routines take as an unknown index or amount.
  const uint32_t packedIndex[2] = {5, 2};
  readSelectAmount(packedIndex, VALUE_PACKED, 4, v, u);
  EXPECT_EQ(v, 5u);
  EXPECT_EQ(u, 2u);
  // An absent index counts as unknown. Its value is left unchecked, since the mask alone decides.
  readSelectAmount(nullptr, VALUE_PACKED, 4, v, u);
  EXPECT_NE(u, 0u);
  const unsigned char byteIndex[3] = {LOGIC_1, LOGIC_Z, LOGIC_1};
  readSelectAmount(byteIndex, VALUE_BYTES, 3, v, u);
  // The digits 1z1 give 7 because z has a 1 in the value plane, and the mask 2 marks it as
  // unknown.
  EXPECT_EQ(v, 7u);
  EXPECT_EQ(u, 2u);
}

TEST(EvalRoutines, EveryOperatorCodeOfAClassHasItsRoutines) {
  // Walks the operator codes by number, so a code added to the range without table entries fails
  // here. Logical OR and AND must have a routine for single bits and null for the other types.
  for (int op = OP_ADD; op <= OP_GREATER_EQUAL; ++op) {
    const bool logical = op == OP_LOGICAL_OR || op == OP_LOGICAL_AND;
    for (int type = VALUE_WORD; type <= VALUE_BYTES; ++type)
      EXPECT_EQ(binaryRoutineFor(op, type) != nullptr, !logical || type == VALUE_BIT) << op << " " << type;
  }
  for (int op : {OP_LEFT_SHIFT, OP_RIGHT_SHIFT}) {
    for (int type = VALUE_WORD; type <= VALUE_BYTES; ++type) EXPECT_NE(shiftRoutineFor(op, type), nullptr);
    EXPECT_EQ(shiftRoutineFor(op, VALUE_REAL), nullptr);
    // Shifts have a table of their own, because their routines take an amount and an unknown mask
    // instead of a second operand.
    EXPECT_EQ(binaryRoutineFor(op, VALUE_WORD), nullptr);
  }
  for (int op = OP_UNARY_ADD; op <= OP_REDUCE_XNOR; ++op)
    for (int type = VALUE_WORD; type <= VALUE_BYTES; ++type) EXPECT_NE(unaryRoutineFor(op, type), nullptr) << op;
  // Unary plus on a real is a plain copy. A double fills the same eight bytes as the two 32-bit
  // planes of a packed value, so the packed copy serves both.
  EXPECT_EQ(unaryRoutineFor(OP_UNARY_ADD, VALUE_REAL), &copyPacked);
  EXPECT_EQ(unaryRoutineFor(OP_BIT_NOT, VALUE_REAL), nullptr);
  EXPECT_EQ(unaryRoutineFor(OP_POSEDGE, VALUE_BIT), nullptr);
  // On single bits XNOR and equality are one function: 1 for equal known digits, 0 for different
  // ones and x if either is unknown.
  EXPECT_EQ(binaryRoutineFor(OP_BIT_XNOR, VALUE_BIT), &evalXnorBit);
  EXPECT_EQ(binaryRoutineFor(OP_LOGICAL_EQUAL, VALUE_BIT), &evalXnorBit);
  EXPECT_EQ(binaryRoutineFor(OP_MULTIPLY, VALUE_BYTES), &multiplyBitVectors);
}
