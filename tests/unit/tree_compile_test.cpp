// The compile pass and expression value access on hand-built trees, shaped
// as the resolution and link passes leave them: constants, operators with
// their conversions, concatenations, references, selects, calls, statement
// conditions, gates, nets, delays and design units.

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/tree_fixture.h"
#include "tests/unit/value_fixture.h"
#include "tree/arena.h"
#include "tree/declarations.h"
#include "tree/eval_routines.h"
#include "tree/logic_values.h"
#include "tree/module_items.h"
#include "tree/system_task.h"

using TreeCompileTest = TreeSimTest;

namespace {

// Gives a node the type, width and size that the earlier passes would have set. The size is
// computed from getWidth() after clamping: a request for 24 bits under a limit of 12 must be sized
// for 12.
template <class T>
T* shaped(T* e, VValueType type, int width) {
  e->setType(type);
  e->setWidthClamped(width);
  e->setSize(valueStorageSize(type, e->getWidth()));
  return e;
}

// One bit is stored as a single code, 2 to 32 bits as a packed pair and wider vectors as one byte
// per bit. Widths 32 and 33 therefore use different routines.
VValueType vectorType(int width) { return width == 1 ? VALUE_BIT : width <= 32 ? VALUE_PACKED : VALUE_BYTES; }

VBasedNumber* based(const char* digits, int width, int baseCode = BASE_BINARY) {
  VBasedNumber* n = new VBasedNumber(baseCode, digits);
  n->setNumberWidth(width);
  n->setWasWidthed(1);
  return shaped(n, vectorType(width), width);
}

VDecimalNumber* decimal(int32_t v) { return shaped(new VDecimalNumber(v), VALUE_WORD, 32); }

// The width of a real is 1, which valueStorageSize turns into the 8 bytes of one double.
VRealNumber* realNumber(double v) { return shaped(new VRealNumber(v), VALUE_REAL, 1); }

// The operand type and width from the operands, operands converted to them,
// and the operator's own type and width, as resolution and link leave them.
template <class T>
T* valueOp(T* e) {
  // This must come first, because convertOperands is given the operandType and operandWidth that
  // it fills in. The result then takes the same shape as the converted operands.
  e->computeOperandTypeAndWidth(0);
  e->convertOperands(e->operandType, e->operandWidth);
  return shaped(e, e->operandType, e->operandWidth);
}

// For operators that answer with one bit: the operands still share a common type and width, but
// the result does not inherit them.
template <class T>
T* testOp(T* e) {
  e->computeOperandTypeAndWidth(0);
  e->convertOperands(e->operandType, e->operandWidth);
  return shaped(e, VALUE_BIT, 1);
}

VLogicalOp* logical(int op, VDesignObject* a, VDesignObject* b) {
  // Logical operands are converted to one bit each instead of to a common width. That conversion
  // tests the whole operand for truth: 2'b10 counts as true although its low bit is 0.
  VLogicalOp* e = new VLogicalOp(op, listOf({a, b}));
  e->operandType = VALUE_BIT;
  e->operandWidth = 1;
  e->convertOperands(VALUE_BIT, 1);
  return shaped(e, VALUE_BIT, 1);
}

// A reg with value buffers of its own, holding the given bits.
VRegDecl* reg(const char* name, const std::string& bits, VRange* range = nullptr, VValueType type = VALUE_NONE) {
  VRegDecl* r = new VRegDecl(name, range);
  const int w = static_cast<int>(bits.size());
  if (type == VALUE_NONE) type = vectorType(w);
  r->setValueType(type);
  r->setWidthClamped(w);
  r->setSizeClamped(valueStorageSize(type, w));
  // Each buffer is a separate allocation that starts at its type's initial value. The bits are
  // then written to the current value alone, so the previous and next values still hold X for
  // vector types.
  for (void** b : {&r->run().previousValue, &r->run().currentValue, &r->run().nextValue}) *b = allocValueStorage(type, w, r->size, 1);
  // The bits go through a compiled constant because its value exists only after compile. The
  // conversion then allows a type that differs from the natural one, such as four bits held as
  // VALUE_BYTES.
  VExpr* source = based(bits.c_str(), w);
  source->compile();
  conversionRoutineFor(type, source->getType())(r->run().currentValue, w, source->getAddress(), w);
  return r;
}

VRange* range(int left, int right) {
  VRange* r = new VRange(decimal(left), decimal(right));
  // The bounds are also set directly, so code that reads left and right needs no evaluation of the
  // two expressions first.
  r->setLeft(left);
  r->setRight(right);
  return r;
}

// Each call makes a new identifier with the declaration's current type and width. The declaration
// must therefore have its shape before it is referenced.
VIdentifier* ref(VModuleItem* d) {
  VIdentifier* id = boundIdentifier(d->getName(), d);
  return shaped(id, d->getValueType(), d->getWidth());
}

std::string valueText(VDesignObject* e) {
  const void* p = e->getAddress();
  if (!p) return "<none>";
  switch (e->getType()) {
    case VALUE_WORD:
      return std::to_string(*static_cast<const int32_t*>(p));
    case VALUE_BIT:
      return std::string(1, digitOf(*static_cast<const unsigned char*>(p)));
    case VALUE_PACKED:
      return textOfPacked(static_cast<const uint32_t*>(p), e->getWidth());
    case VALUE_BYTES:
      return textOf(static_cast<const unsigned char*>(p), e->getWidth());
    case VALUE_REAL:
      return std::to_string(*static_cast<const double*>(p));
    default:
      return "?";
  }
}

std::string evaluated(VDesignObject* e) {
  // Compile has to run first: it sets up the buffer and the routine that interpretGetValue uses.
  e->compile();
  e->interpretGetValue();
  return valueText(e);
}

std::string declarationText(VModuleItem* d) {
  // A fresh reference reads the declaration's current value, so the check does not depend on what
  // an identifier used earlier in the test still has in its buffer.
  VIdentifier* probe = ref(d);
  return evaluated(probe);
}

// A buffer with guard bytes around it, for expressions given storage of
// their own before compile.
struct Guarded {
  // The n usable bytes start 8 bytes in, with 8 guard bytes of 0xAB on either side. intact must be
  // given the same n, since it finds the rear guard at n + 8.
  explicit Guarded(int n) : bytes(static_cast<std::size_t>(n) + 16, 0xAB) {}
  void* at() { return bytes.data() + 8; }
  bool intact(int n) const {
    for (std::size_t i = 0; i < 8; ++i)
      if (bytes[i] != 0xAB || bytes[static_cast<std::size_t>(n) + 8 + i] != 0xAB) return false;
    return true;
  }
  std::vector<unsigned char> bytes;
};

// Prints a fixed text so that the message from compile can be compared in full.
class PrintedArithmeticOp : public VArithmeticOp {
 public:
  using VArithmeticOp::VArithmeticOp;
  void printOn(std::ostream& os) override { os << "a + b"; }
};

}  // namespace

TEST_F(TreeCompileTest, Constants) {
  // A leading z or x fills the bits above it, while a leading 1 is extended with 0: "z1" in 8 bits
  // is zzzzzzz1 but "1x" in 4 is 001x. A question mark reads as z. The decimal 549755813893 is
  // 2^39 + 5, so it needs arithmetic beyond 32 bits.
  struct {
    const char* digits;
    int base, width;
    std::string expected;
  } cases[] = {
      {"z1", BASE_BINARY, 8, "zzzzzzz1"},
      {"??", BASE_HEX, 8, "zzzzzzzz"},
      {"1x", BASE_BINARY, 4, "001x"},
      {"x", BASE_BINARY, 1, "x"},
      {"A5", BASE_HEX, 8, "10100101"},
      {"17", BASE_OCTAL, 6, "001111"},
      {"4294967295", BASE_DECIMAL, 40, "0000000011111111111111111111111111111111"},
      {"549755813893", BASE_DECIMAL, 40, "1000000000000000000000000000000000000101"},
      {"x", BASE_DECIMAL, 40, repeated('x', 40)},
      {"10", BASE_OTHER, 4, "0000"},
      {"z", BASE_OTHER, 4, "zzzz"},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluated(based(c.digits, c.width, c.base)), c.expected) << c.digits;
  // A base code that compile does not know is reported on standard output and leaves the value at
  // zero instead of unknown.
  VBasedNumber* odd = based("11", 4, 6);
  EXPECT_EQ(captureStdout([&] { odd->compile(); }), "base=6\n");
  EXPECT_EQ(valueText(odd), "0000");

  // Compiled once: a second compile keeps the buffer and the value.
  VBasedNumber* n = based("1010", 4);
  n->compile();
  void* buffer = n->getAddress();
  // Changing the buffer by hand makes a repeated evaluation visible: the digits would bring back
  // 1010, while 0011 shows that they were not read again.
  static_cast<uint32_t*>(buffer)[0] = 0x3;
  n->compile();
  EXPECT_EQ(n->getAddress(), buffer);
  EXPECT_EQ(valueText(n), "0011");

  EXPECT_EQ(evaluated(decimal(-7)), "-7");
  // The type comes from the node's shape, not from its class: a decimal shaped as four byte-coded
  // bits yields 0101 instead of a word.
  EXPECT_EQ(evaluated(shaped(new VDecimalNumber(5), VALUE_BYTES, 4)), "0101");
  EXPECT_EQ(evaluated(realNumber(2.5)), "2.500000");
  // Each character takes eight bits and the first one is the highest, so "ab" reads as 0x6162.
  VStringConst* ab = shaped(new VStringConst("ab"), VALUE_BYTES, 16);
  EXPECT_EQ(evaluated(ab), binary(0x6162, 16));
}

TEST_F(TreeCompileTest, StringsKeepTheirLastCharactersWhenCut) {
  applyArgs({"+max_var_width+12", "a.v"});
  // The 24 bits of "abc" are 0x616263. With the width clamped to 12 the low twelve bits remain,
  // 0x263, which is all of "c" and the low half of "b".
  VStringConst* s = shaped(new VStringConst("abc"), VALUE_BYTES, 24);
  ASSERT_EQ(s->getWidth(), 12);
  EXPECT_EQ(evaluated(s), binary(0x263, 12));
}

TEST_F(TreeCompileTest, Operators) {
  // As numbers a is 10 and b is 5, with no bit in common, so a & b is 0000 and a > b is 1.
  VRegDecl* a = reg("a", "1010");
  VRegDecl* b = reg("b", "0101");
  struct {
    // The text only labels a failing row. It is not parsed; the tree in expr is built by hand to
    // match it.
    const char* text;
    // A known 1 makes an operand true whatever its other bits are: 2'b1x is true, while 2'b0x is
    // unknown. The operand 40'h1_0000_0000 has just bit 32 set, so a truth test confined to the
    // low 32 bits would miss it. In the same way a known 1 decides |4'b1x00 and a known 0 decides
    // &4'b1x00.
    VDesignObject* expr;
    // Sums wrap to the operand width: 10 + 6 is 16, or 0000 in four bits. Division by zero gives X
    // in vectors but 0 in words, which cannot hold X. An unknown bit makes == answer x even where
    // the top bits differ, while === compares x as a value of its own.
    std::string expected;
  } cases[] = {
      {"2'b10 && 1'b1", logical(OP_LOGICAL_AND, based("10", 2), based("1", 1)), "1"},
      {"2'b01 && 1'b1", logical(OP_LOGICAL_AND, based("01", 2), based("1", 1)), "1"},
      {"2'b00 || 1'b0", logical(OP_LOGICAL_OR, based("00", 2), based("0", 1)), "0"},
      {"2'b0x && 1'b1", logical(OP_LOGICAL_AND, based("0x", 2), based("1", 1)), "x"},
      {"2'b1x && 1'b1", logical(OP_LOGICAL_AND, based("1x", 2), based("1", 1)), "1"},
      {"40'h1_0000_0000 && 1", logical(OP_LOGICAL_AND, based("100000000", 40, BASE_HEX), decimal(1)), "1"},
      {"2.5 || 1'b0", logical(OP_LOGICAL_OR, realNumber(2.5), based("0", 1)), "1"},
      {"!2'b1x", testOp(new VLogicalNotOp(OP_LOGICAL_NOT, listOf({based("1x", 2)}))), "0"},
      {"!0.0", testOp(new VLogicalNotOp(OP_LOGICAL_NOT, listOf({realNumber(0.0)}))), "1"},
      {"4'b1010 + 4'b0110", valueOp(new VArithmeticOp(OP_ADD, listOf({based("1010", 4), based("0110", 4)}))), "0000"},
      {"8'd200 / 8'd0", valueOp(new VArithmeticOp(OP_DIVIDE, listOf({based("200", 8, BASE_DECIMAL), based("0", 8)}))),
       "xxxxxxxx"},
      {"200 / 0", valueOp(new VArithmeticOp(OP_DIVIDE, listOf({decimal(200), decimal(0)}))), "0"},
      {"40'd549755813893 % 40'd3",
       valueOp(new VArithmeticOp(OP_MODULUS,
                                 listOf({based("549755813893", 40, BASE_DECIMAL), based("3", 40, BASE_DECIMAL)}))),
       binary(1, 40)},
      {"a + 1", valueOp(new VArithmeticOp(OP_ADD, listOf({ref(a), decimal(1)}))), "00000000000000000000000000001011"},
      {"-4'd3", valueOp(new VUnaryArithOp(OP_UNARY_SUB, listOf({based("3", 4, BASE_DECIMAL)}))), "1101"},
      {"~a", valueOp(new VBitNotOp(OP_BIT_NOT, listOf({ref(a)}))), "0101"},
      {"a & b", valueOp(new VBitwiseOp(OP_BIT_AND, listOf({ref(a), ref(b)}))), "0000"},
      {"4'b1x01 == 4'b0x01", testOp(new VRelationalOp(OP_LOGICAL_EQUAL, listOf({based("1x01", 4), based("0x01", 4)}))),
       "x"},
      {"4'b1x01 === 4'b1x01", testOp(new VRelationalOp(OP_IDENTICAL, listOf({based("1x01", 4), based("1x01", 4)}))),
       "1"},
      {"a > b", testOp(new VRelationalOp(OP_GREATER, listOf({ref(a), ref(b)}))), "1"},
      {"|4'b1x00", testOp(new VReductionOp(OP_REDUCE_OR, listOf({based("1x00", 4)}))), "1"},
      {"&4'b1x00", testOp(new VReductionOp(OP_REDUCE_AND, listOf({based("1x00", 4)}))), "0"},
      {"1.5 + 2.25", valueOp(new VArithmeticOp(OP_ADD, listOf({realNumber(1.5), realNumber(2.25)}))), "3.750000"},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluated(c.expr), c.expected) << c.text;
}

TEST_F(TreeCompileTest, ShiftsConditionalsAndMinTypMax) {
  // The expressions are filled in by index further down, because the helpers that build them are
  // defined after the table. Rows and indexes have to stay in step.
  struct {
    const char* text;
    VDesignObject* expr;
    // The right shift fills with zeros even for a negative word: -8 is 0xFFFFFFF8, and shifted by
    // one it is 0x7FFFFFFC, or 2147483644. An unknown shift amount makes every bit x. An unknown
    // condition merges the branches bit by bit: 01x1 and 0111 agree except at the third digit,
    // giving 01x1.
    const char* expected;
  } cases[] = {
      {"8'b1000_0001 >> 1", nullptr, "01000000"},
      {"-8 >> 1", nullptr, "2147483644"},
      {"4'b0011 << 2'bx1", nullptr, "xxxx"},
      {"1'bx ? 1'bx : 1'bx", nullptr, "x"},
      {"1'bx ? 4'b01x1 : 4'b0111", nullptr, "01x1"},
      {"1'b0 ? 4'b0001 : 4'b0010", nullptr, "0010"},
      {"1:2:3", nullptr, "2"},
  };
  auto shift = [](int op, VExpr* operand, VExpr* amount) {
    // The amount is passed apart from the operand list, so its width has no part in the operand
    // width: 8'b1000_0001 >> 1 stays 8 bits wide although the amount has 32.
    VShiftOp* s = new VShiftOp(op, convertExpr(amount, VALUE_PACKED, amount->getWidth()), listOf({operand}));
    return valueOp(s);
  };
  auto conditional = [](VExpr* c, VExpr* t, VExpr* f) {
    return valueOp(new VConditionalOp(OP_CONDITIONAL, c, listOf({t, f})));
  };
  cases[0].expr = shift(OP_RIGHT_SHIFT, based("10000001", 8), decimal(1));
  cases[1].expr = shift(OP_RIGHT_SHIFT, decimal(-8), decimal(1));
  cases[2].expr = shift(OP_LEFT_SHIFT, based("0011", 4), based("x1", 2));
  cases[3].expr = conditional(based("x", 1), based("x", 1), based("x", 1));
  cases[4].expr = conditional(based("x", 1), based("01x1", 4), based("0111", 4));
  cases[5].expr = conditional(based("0", 1), based("0001", 4), based("0010", 4));
  // All three operands are words already, so no conversion is needed. The middle one is the value
  // that is read.
  VMinTypMax* mtm = new VMinTypMax(OP_MINTYPMAX, listOf({decimal(1), decimal(2), decimal(3)}));
  cases[6].expr = shaped(mtm, VALUE_WORD, 32);
  for (const auto& c : cases) EXPECT_EQ(evaluated(c.expr), c.expected) << c.text;
}

TEST_F(TreeCompileTest, OperatorWithoutRoutineKeepsTheOneThatDoesNothing) {
  // The operator code does not belong to this class, so compile prints the code with the
  // expression text and keeps the routine that does nothing. Modulus on reals, tested next, keeps
  // the same routine but prints nothing.
  PrintedArithmeticOp* wrongCode = new PrintedArithmeticOp(OP_BIT_OR, listOf({decimal(1), decimal(2)}));
  valueOp(wrongCode);
  EXPECT_EQ(captureStdout([&] { wrongCode->compile(); }), "op=10 a + b\n");
  EXPECT_EQ(wrongCode->binaryRun().routine, &noBinaryRoutine);

  VArithmeticOp* realModulus = valueOp(new VArithmeticOp(OP_MODULUS, listOf({realNumber(1.0), realNumber(2.0)})));
  EXPECT_EQ(captureStdout([&] { realModulus->compile(); }), "");
  EXPECT_EQ(realModulus->binaryRun().routine, &noBinaryRoutine);
  // The routine that does nothing can still be called, and the result keeps its initial value, 0.0
  // for a real.
  realModulus->interpretGetValue();
  EXPECT_EQ(valueText(realModulus), "0.000000");

  // Built without the logical() helper, which would convert the operands to single bits. With
  // VALUE_WORD as the operand type no logical routine is chosen.
  VLogicalOp* wordLogical = new VLogicalOp(OP_LOGICAL_AND, listOf({decimal(1), decimal(2)}));
  wordLogical->operandType = VALUE_WORD;
  shaped(wordLogical, VALUE_BIT, 1);
  wordLogical->compile();
  EXPECT_EQ(wordLogical->routine, &noBinaryRoutine);

  // Operands narrower than the operand width would be read past their end.
  ValueExpr* narrow = new ValueExpr(VALUE_BYTES, std::vector<unsigned char>(8, LOGIC_1));
  // Each operand holds 8 one-byte codes while the operator is told 64. The result buffer has its
  // full size and keeps the X it was allocated with.
  narrow->setWidthClamped(8);
  VArithmeticOp* wide = new VArithmeticOp(OP_ADD, listOf({narrow, narrow}));
  wide->operandType = VALUE_BYTES;
  wide->operandWidth = 64;
  shaped(wide, VALUE_BYTES, 64);
  wide->compile();
  EXPECT_EQ(wide->binaryRun().routine, &noBinaryRoutine);
  wide->interpretGetValue();
  EXPECT_EQ(valueText(wide), repeated('x', 64));

  // A packed value of width 0 gets no storage, so evaluation reports the null address with the
  // node's line and returns without writing.
  VConversion* empty = new VConversion(decimal(1), VALUE_PACKED, 0);
  empty->nodeInfo->line = 7;
  empty->compile();
  EXPECT_EQ(captureStdout([&] { empty->interpretGetValue(); }), "address=NULL line number=7\n");
}

TEST_F(TreeCompileTest, Conversions) {
  // The value bits of 1z0x are 1100, since z has value bit 1 and x has 0, so the word is 12. As a
  // real the same operand gives 0.
  VConversion* toWord = new VConversion(based("1z0x", 4), VALUE_WORD, 32);
  EXPECT_EQ(evaluated(toWord), "12");
  VConversion* toReal = new VConversion(based("1z0x", 4), VALUE_REAL, 1);
  EXPECT_EQ(evaluated(toReal), "0.000000");
  // -1.5 becomes -1, which is all ones in forty bits of two's complement. 2.7 becomes 3, so the
  // fraction is rounded and not simply dropped.
  VConversion* fromReal = new VConversion(realNumber(-1.5), VALUE_BYTES, 40);
  EXPECT_EQ(evaluated(fromReal), repeated('1', 40));
  VConversion* rounded = new VConversion(realNumber(2.7), VALUE_PACKED, 16);
  EXPECT_EQ(evaluated(rounded), binary(3, 16));

  // Writing through a conversion converts back.
  VRegDecl* r = reg("r", "0000");
  // The reference has four bits and the conversion eight. On a write the low four are passed on:
  // 11110110 leaves 0110 in r.
  VConversion* wider = new VConversion(ref(r), VALUE_BYTES, 8);
  wider->compile();
  std::vector<unsigned char> bits = bitsOf("11110110");
  std::memcpy(wider->getAddress(), bits.data(), 8);
  wider->interpretSetValue();
  EXPECT_EQ(declarationText(r), "0110");
}

TEST_F(TreeCompileTest, Concatenations) {
  VRegDecl* a = reg("a", "1010");
  VRegDecl* b = reg("b", "0101");
  // The width is the sum of the parts as they stand. Converting with width 0 changes their
  // representation to byte codes and keeps each part's own width.
  auto concatenation = [](std::initializer_list<VDesignObject*> parts) {
    VConcatenation* c = new VConcatenation(OP_CONCATENATION, listOf(parts));
    int w = 0;
    for (VDesignObject* p : parts) w += p->getWidth();
    c->convertOperands(VALUE_BYTES, 0);
    return shaped(c, VALUE_BYTES, w);
  };
  VConcatenation* ab = concatenation({ref(a), ref(b)});
  EXPECT_EQ(evaluated(ab), "10100101");
  // A write splits the buffer from the high end in operand order: a, listed first, takes 0011 and
  // b takes 1100.
  std::vector<unsigned char> bits = bitsOf("00111100");
  std::memcpy(ab->getAddress(), bits.data(), 8);
  ab->interpretSetValue();
  EXPECT_EQ(declarationText(a), "0011");
  EXPECT_EQ(declarationText(b), "1100");

  VConcatenation* inner = concatenation({based("10", 2)});
  VMultipleConcatenation* three = new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, decimal(3), listOf({inner}));
  // The count is set by hand, since compile is expected to find it already worked out. Two bits
  // repeated three times need the width of 6 given below.
  three->repeatCount = 3;
  EXPECT_EQ(evaluated(shaped(three, VALUE_BYTES, 6)), "101010");
}

TEST_F(TreeCompileTest, ConcatenationsCutToTheLargestWidthDropTheirHighPart) {
  applyArgs({"+max_var_width+10", "a.v"});
  VConcatenation* c = new VConcatenation(OP_CONCATENATION, listOf({based("11110000", 8), based("10101010", 8)}));
  c->convertOperands(VALUE_BYTES, 0);
  shaped(c, VALUE_BYTES, 16);
  ASSERT_EQ(c->getWidth(), 10);
  // Storage assigned before compile is kept, so guard bytes can surround exactly the ten bytes
  // that the clamped width allows.
  Guarded own(10);
  c->run().value = own.at();
  // The full value is 11110000 10101010. Its low ten bits are 00 and 10101010: the last operand is
  // whole and the first keeps its two lowest bits.
  EXPECT_EQ(evaluated(c), "0010101010");
  EXPECT_TRUE(own.intact(10));
  c->interpretSetValue();
  EXPECT_TRUE(own.intact(10));

  VConcatenation* inner = new VConcatenation(OP_CONCATENATION, listOf({based("101", 3)}));
  inner->convertOperands(VALUE_BYTES, 0);
  shaped(inner, VALUE_BYTES, 3);
  VMultipleConcatenation* many = new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, decimal(4), listOf({inner}));
  // Three bits times this count does not fit in an int, so filling must be bounded by the ten-bit
  // result and not by the product. Repeating 101 from the low end gives 1101101101.
  many->repeatCount = 0x7fffffff;
  shaped(many, VALUE_BYTES, 12);
  Guarded repeated(10);
  many->run().value = repeated.at();
  EXPECT_EQ(evaluated(many), "1101101101");
  EXPECT_TRUE(repeated.intact(10));
}

TEST_F(TreeCompileTest, References) {
  VRegDecl* r = reg("r", "0110");
  VIdentifier* id = ref(r);
  EXPECT_EQ(evaluated(id), "0110");
  // Compile copies the declaration's buffer pointers into the reference, so those buffers must
  // exist before it and must not be replaced afterwards.
  EXPECT_EQ(id->refRun().currentValue, r->run().currentValue);
  EXPECT_EQ(id->refRun().nextValue, r->run().nextValue);

  // A plain write lands in the current value.
  static_cast<uint32_t*>(id->getAddress())[0] = 0x9;
  id->interpretSetValue();
  EXPECT_EQ(declarationText(r), "1001");

  // A forced register keeps its value.
  r->regRun().forced = 1;
  static_cast<uint32_t*>(id->getAddress())[0] = 0x3;
  id->interpretSetValue();
  EXPECT_EQ(declarationText(r), "1001");
  r->regRun().forced = 0;

  // A sensitive one takes the next value and fires its triggers.
  CountingTrigger* t = new CountingTrigger();
  r->addTrigger(t);
  id->interpretSetValue();
  EXPECT_EQ(declarationText(r), "0011");
  EXPECT_EQ(t->fired, 1);

  // A parameter is written whatever its flags.
  VParameterDecl* p = new VParameterDecl("p", nullptr, decimal(4));
  p->setValueType(VALUE_WORD);
  p->setWidthClamped(32);
  p->setSizeClamped(4);
  // Just the current value gets a buffer, which is the one that a write to a parameter uses.
  p->run().currentValue = allocValueStorage(VALUE_WORD, 32, 4, 1);
  VIdentifier* pid = ref(p);
  pid->compile();
  static_cast<uint32_t*>(pid->getAddress())[0] = 12;
  pid->interpretSetValue();
  EXPECT_EQ(*static_cast<uint32_t*>(p->run().currentValue), 12u);
}

TEST_F(TreeCompileTest, BitAndPartSelects) {
  VRegDecl* r = reg("r", "0000", range(3, 0));
  // The select has a one-bit buffer of its own. A write carries that bit to position 2 of r and
  // leaves the others, so 0000 becomes 0100.
  VBitSelect* bit = shaped(new VBitSelect(ref(r), convertExpr(decimal(2), VALUE_PACKED, 32)), VALUE_BIT, 1);
  bit->compile();
  *static_cast<unsigned char*>(bit->getAddress()) = LOGIC_1;
  bit->interpretSetValue();
  EXPECT_EQ(declarationText(r), "0100");
  EXPECT_EQ(evaluated(bit), "1");

  // The range ascends, so index 0 is the leftmost bit, the 1, and index 7 the rightmost. Index 8
  // lies outside the range, and an unknown index names no bit: both read x.
  VRegDecl* q = reg("q", "10000000", range(0, 7));
  struct {
    VDesignObject* index;
    const char* expected;
  } reads[] = {
      {convertExpr(decimal(0), VALUE_PACKED, 32), "1"},
      {convertExpr(decimal(7), VALUE_PACKED, 32), "0"},
      {convertExpr(decimal(8), VALUE_PACKED, 32), "x"},
      {convertExpr(based("x", 1), VALUE_PACKED, 1), "x"},
  };
  for (const auto& c : reads) EXPECT_EQ(evaluated(shaped(new VBitSelect(ref(q), c.index), VALUE_BIT, 1)), c.expected);

  // A declared range wider than the stored value: the bits past it read X
  // and take no writes.
  VRegDecl* cut = reg("cut", "1111", range(15, 0), VALUE_BYTES);
  // The type is forced to one byte per bit, so the four stored bits fill exactly four guarded
  // bytes. Index 12 is legal for the declared range but would fall past them.
  VIdentifier* base = ref(cut);
  Guarded held(4);
  base->run().value = held.at();
  VBitSelect* far = shaped(new VBitSelect(base, convertExpr(decimal(12), VALUE_PACKED, 32)), VALUE_BIT, 1);
  EXPECT_EQ(evaluated(far), "x");
  far->interpretSetValue();
  EXPECT_TRUE(held.intact(4));

  VRegDecl* v = reg("v", "00000000", range(7, 0));
  // Bits 5 down to 2 are set to ones, giving 00111100. Reading 6 down to 3 afterwards returns
  // 0111, so reads and writes count positions from the same low end.
  VPartSelect* part = shaped(new VPartSelect(ref(v), range(5, 2)), VALUE_PACKED, 4);
  part->compile();
  static_cast<uint32_t*>(part->getAddress())[0] = 0xF;
  static_cast<uint32_t*>(part->getAddress())[1] = 0;
  part->interpretSetValue();
  EXPECT_EQ(declarationText(v), "00111100");
  EXPECT_EQ(evaluated(shaped(new VPartSelect(ref(v), range(6, 3)), VALUE_PACKED, 4)), "0111");

  VIntegerDecl* i = new VIntegerDecl("i");
  i->setValueType(VALUE_WORD);
  i->setWidthClamped(32);
  i->setSizeClamped(4);
  i->run().currentValue = allocValueStorage(VALUE_WORD, 32, 4, 1);
  *static_cast<uint32_t*>(i->run().currentValue) = 0xA5;
  // Bits 7 to 4 of 0xA5 are 0xA, read as the word 10. The integer has no declared range, so
  // positions count from bit 0.
  EXPECT_EQ(evaluated(shaped(new VPartSelect(ref(i), range(7, 4)), VALUE_WORD, 32)), "10");

  // A byte-vector select past the stored bits reads X there and writes only
  // the bits the base holds.
  VRegDecl* wide = reg("wide", repeated('1', 40), range(39, 0));
  // The select covers bits 8 to 47 of a 40-bit value: its top 8 bits have no source and read x,
  // and the other 32 come from bits 8 to 39. Writing zeros clears those 32 and leaves bits 7 to 0
  // at one.
  VPartSelect* beyond = shaped(new VPartSelect(ref(wide), range(47, 8)), VALUE_BYTES, 40);
  EXPECT_EQ(evaluated(beyond), repeated('x', 8) + repeated('1', 32));
  std::memset(beyond->getAddress(), LOGIC_0, 40);
  beyond->interpretSetValue();
  EXPECT_EQ(declarationText(wide), repeated('0', 32) + repeated('1', 8));
  // A select whose result cannot hold its bits gets no routine.
  VPartSelect* cramped = shaped(new VPartSelect(ref(wide), range(39, 0)), VALUE_BYTES, 16);
  cramped->compile();
  // Forty selected bits do not fit a 16-bit result, so compile leaves the routine that does
  // nothing instead of one that would write past the buffer.
  EXPECT_EQ(cramped->getRoutine, &noSelectGetRoutine);
}

TEST_F(TreeCompileTest, MemorySelects) {
  VRegMemoryDecl* m = new VRegMemoryDecl("m", range(0, 3), range(7, 0));
  m->setValueType(VALUE_PACKED);
  m->setWidthClamped(8);
  m->setSizeClamped(8);
  // One allocation holds all four words, each a packed pair of 8 bytes.
  m->run().memoryValue = allocValueStorage(VALUE_PACKED, 8, 8, 4);
  CountingTrigger* t = new CountingTrigger();
  m->addTrigger(t);
  auto word = [m](VExpr* address) {
    VMemorySelect* s = new VMemorySelect(ref(m), convertExpr(address, VALUE_PACKED, address->getWidth()));
    return shaped(s, VALUE_PACKED, 8);
  };
  VMemorySelect* w2 = word(decimal(2));
  w2->compile();
  uint32_t* pair = static_cast<uint32_t*>(w2->getAddress());
  pair[0] = 0xAA;
  // Memory words start as X, so the unknown half of the select's buffer is cleared as well to
  // write a known 10101010.
  pair[1] = 0;
  w2->interpretSetValue();
  EXPECT_EQ(t->fired, 1);
  // Writing the same value again is no change, so the trigger count stays at 1.
  w2->interpretSetValue();
  EXPECT_EQ(t->fired, 1);
  EXPECT_EQ(evaluated(word(decimal(2))), "10101010");
  // Word 2 begins after two pairs of two 32-bit words, at index 4.
  EXPECT_EQ(static_cast<uint32_t*>(m->run().memoryValue)[4], 0xAAu);
  // The addresses run from 0 to 3. Address 4 and an unknown address both read all x instead of
  // touching the array.
  EXPECT_EQ(evaluated(word(decimal(4))), "xxxxxxxx");
  EXPECT_EQ(evaluated(word(based("x", 1))), "xxxxxxxx");
}

namespace {

// The body of f(x, y): f = x + y, on packed values.
class AddInputs : public TestStatement {
 public:
  AddInputs(VFunctionDecl* f, VModuleItem* x, VModuleItem* y) : function(f), a(x), b(y) {}
  VStatement* interpret(VThreadEvent* context) override {
    ++runs;
    seenContext = context != nullptr;
    uint32_t* out = static_cast<uint32_t*>(function->run().currentValue);
    // The inputs are read from the current values of x and y, so a call has to store its arguments
    // there before it runs the body. The mask keeps the sum within the eight declared bits.
    out[0] = (static_cast<uint32_t*>(a->run().currentValue)[0] + static_cast<uint32_t*>(b->run().currentValue)[0]) & 0xff;
    out[1] = 0;
    return nullptr;
  }
  VFunctionDecl* function;
  VModuleItem* a;
  VModuleItem* b;
  int runs = 0;
  bool seenContext = false;
};

class ConstantFunction : public VSystemFunction {
 public:
  void evaluate(VDesignObject* call, void* buffer) override {
    ++calls;
    *static_cast<uint32_t*>(buffer) = 77;
    // A system function writes straight into the call's own result buffer, so no copy is needed
    // afterwards.
    EXPECT_EQ(buffer, static_cast<VSysFunctionCall*>(call)->getAddress());
  }
  int resultWidth() override { return 32; }
  VValueType resultType() override { return VALUE_WORD; }
  int calls = 0;
};

}  // namespace

TEST_F(TreeCompileTest, Calls) {
  VRangeFunctionDecl* f = new VRangeFunctionDecl("f", nullptr, range(7, 0));
  f->setValueType(VALUE_PACKED);
  f->setWidthClamped(8);
  f->setSizeClamped(8);
  f->run().currentValue = allocValueStorage(VALUE_PACKED, 8, 8, 1);
  VRegDecl* x = reg("x", "00000000", range(7, 0));
  VRegDecl* unused = reg("local", "00000000", range(7, 0));
  VRegDecl* y = reg("y", "00000000", range(7, 0));
  // The direction marks the inputs. The local register between x and y has none, so matching
  // arguments to declarations must skip it: the second argument belongs to y.
  x->setDirection(1);
  y->setDirection(1);
  for (VDesignObject* d :
       {static_cast<VDesignObject*>(x), static_cast<VDesignObject*>(unused), static_cast<VDesignObject*>(y)})
    f->declarations.append(d);
  AddInputs* body = new AddInputs(f, x, y);
  f->setStmt(body);

  VRegDecl* a = reg("a", "00000100");
  VRegDecl* b = reg("b", "00010000");
  // The arguments are 4 + 1 = 5 and 16. The body adds them to 21, or 00010101. An operator as the
  // first argument shows that arguments are evaluated before they are stored.
  VExpr* plusOne = valueOp(new VArithmeticOp(OP_ADD, listOf({ref(a), based("1", 8, BASE_DECIMAL)})));
  VFunctionCall* call = shaped(new VFunctionCall(boundIdentifier("f", f), listOf({plusOne, ref(b)})), VALUE_PACKED, 8);
  call->function = f;
  EXPECT_EQ(evaluated(call), "00010101");
  EXPECT_EQ(declarationText(x), "00000101");
  EXPECT_EQ(declarationText(y), "00010000");
  EXPECT_EQ(declarationText(unused), "00000000");
  EXPECT_EQ(body->runs, 1);
  EXPECT_TRUE(body->seenContext);

  // Fewer arguments than inputs: the inputs left over keep their values.
  VFunctionCall* short_ = shaped(new VFunctionCall(boundIdentifier("f", f), listOf({ref(b)})), VALUE_PACKED, 8);
  short_->function = f;
  // The single argument 16 goes to x while y still holds 16 from the call before, so the result is
  // 32.
  EXPECT_EQ(evaluated(short_), "00100000");
  EXPECT_EQ(body->runs, 2);

  ConstantFunction* seventySeven = new ConstantFunction();
  VSysFunctionCall* sys = shaped(new VSysFunctionCall("$k", nullptr), VALUE_WORD, 32);
  // The function is attached directly, so the name "$k" does not have to be known to any table.
  sys->function = seventySeven;
  EXPECT_EQ(evaluated(sys), "77");
  EXPECT_EQ(seventySeven->calls, 1);
}

TEST_F(TreeCompileTest, Statements) {
  VRegDecl* r = reg("r", "0101");
  VIfStatement* ifs = new VIfStatement(ref(r), new TestStatement());
  ifs->compile();
  // Compile stores the truth routine for the condition's type together with the condition's width
  // and buffer address. The test can then run without asking the expression again.
  EXPECT_EQ(ifs->test.truth, &isTruePacked);
  EXPECT_EQ(ifs->test.width, 4);
  ASSERT_NE(ifs->test.value, nullptr);
  EXPECT_EQ(ifs->test.value, ifs->condition->getAddress());

  struct {
    VDesignObject* condition;
    VTruthRoutine truth;
  } conditions[] = {
      {decimal(1), isTrueWord},
      {based("1", 1), isTrueBit},
      {based("1", 40), isTrueBytes},
      {realNumber(1.0), isTrueReal},
  };
  for (const auto& c : conditions) {
    VWhileStatement* w = new VWhileStatement(c.condition, new TestStatement());
    w->compile();
    EXPECT_EQ(w->test.truth, c.truth);
  }

  VCaseStatement* cs = new VCaseStatement();
  cs->setExpression(ref(r));
  VCaseClause* clause = new VCaseClause(new TestStatement(), listOf({based("0101", 4)}));
  // The clause joins the case statement before compile, because compile goes through the clauses
  // and prepares their expressions too, as the last check of this block shows.
  clause->addToCase(cs);
  cs->compile();
  EXPECT_EQ(cs->selectionValue, cs->selection->getAddress());
  EXPECT_EQ(cs->compareWidth, 4);
  // Four bits are compared, but the packed pair that holds them takes 8 bytes, so width and size
  // must not be mixed up.
  EXPECT_EQ(cs->selectionSize, 8);
  EXPECT_NE(clause->exprs->at(0)->getAddress(), nullptr);

  VAssignmentStatement* assign = new VAssignmentStatement(ref(r), based("1111", 4));
  assign->compile();
  // The statement keeps the addresses of both sides' buffers as they stand after compile.
  EXPECT_EQ(assign->run().rhsValue, assign->rhs->getAddress());
  EXPECT_EQ(assign->run().lhsValue, assign->lhs->getAddress());
  EXPECT_EQ(assign->run().rhsSize, 8);

  VEventDecl* e = new VEventDecl("e");
  VEventTriggerStatement* trigger = new VEventTriggerStatement(boundIdentifier("e", e));
  trigger->compile();
  EXPECT_EQ(trigger->triggered, e);
  VForceStatement* force = new VForceStatement(ref(r), based("1", 4));
  force->compile();
  EXPECT_EQ(force->target, r);
  // A concatenation names no single declaration, so compile leaves the target null, whereas the
  // force statement above resolved its reference to r.
  VConcatenation* notAReference = new VConcatenation(OP_CONCATENATION, listOf({}));
  VProceduralAssignStatement* assignConcat = new VProceduralAssignStatement(notAReference, based("1", 1));
  assignConcat->compile();
  EXPECT_EQ(assignConcat->target, nullptr);
}

TEST_F(TreeCompileTest, GatesAndNets) {
  VRegDecl* i = reg("i", "1");
  VRegDecl* j = reg("j", "0");
  auto gate = [&](int type, std::initializer_list<VDesignObject*> terminals) {
    VGateInstance* g = new VGateInstance("g");
    g->setGateType(type);
    g->setExprs(listOf(terminals));
    g->compile();
    return g;
  };
  VIdentifier* in = ref(i);
  // For buf and not the last terminal is the input and those before it are outputs. For an and
  // gate the first is the output and the rest are inputs in order.
  VGateInstance* buf = gate(GATE_BUF, {ref(j), ref(j), in});
  EXPECT_EQ(buf->operandValues[0], in->getAddress());
  VIdentifier* notInput = ref(i);
  VGateInstance* inverter = gate(GATE_NOT, {ref(j), notInput});
  EXPECT_EQ(inverter->operandValues[0], notInput->getAddress());
  VIdentifier* a = ref(i);
  VIdentifier* b = ref(j);
  VGateInstance* andGate = gate(GATE_AND, {ref(j), a, b});
  EXPECT_EQ(andGate->operandValues[0], a->getAddress());
  EXPECT_EQ(andGate->operandValues[1], b->getAddress());

  std::string out = captureStdout([&] {
    gate(GATE_TRANIF1, {ref(j), ref(j), ref(i)});
    gate(GATE_TRAN, {ref(j), ref(i)});
  });
  EXPECT_NE(out.find("Unsupported gate type"), std::string::npos) << out;
  // The first and the last occurrence coincide, so the message was printed once: by tranif1 and
  // not by tran.
  EXPECT_EQ(out.find("Unsupported gate type"), out.rfind("Unsupported gate type")) << out;

  VNetDecl* w = new VNetDecl("w", NET_WIRE);
  w->setValueType(VALUE_BIT);
  w->setWidthClamped(1);
  w->run().nextValue = allocValueStorage(VALUE_BIT, 1, 1, 1);
  VContinuousAssign* driver = new VContinuousAssign();
  driver->run().currentValue = allocValueStorage(VALUE_BIT, 1, 1, 1);
  // The arguments after the source are the width, the offset in the net and the offset in the
  // source. Compile then points the driver at the net's next value and the source's current value.
  VNetDriver* d = new VNetDriver(driver, 1, 0, 0);
  w->addDriverToNet(d);
  w->compile();
  EXPECT_EQ(d->netValue, w->run().nextValue);
  EXPECT_EQ(d->sourceValue, driver->run().currentValue);
  EXPECT_EQ(w->netRun().netRoutine, &noNetRoutine);
}

namespace {

// An item holding the given bits as its current value, in the representation
// of their width unless one is given.
template <class T>
T* holding(T* item, const std::string& bits, VValueType type = VALUE_NONE) {
  const int w = static_cast<int>(bits.size());
  if (type == VALUE_NONE) type = vectorType(w);
  item->setValueType(type);
  item->setWidthClamped(w);
  item->setSizeClamped(valueStorageSize(type, w));
  for (void** b : {&item->run().previousValue, &item->run().currentValue, &item->run().nextValue})
    *b = allocValueStorage(type, w, item->size, 1);
  // For words and reals the text gives just the width. Their buffers keep the initial zero,
  // because no bits are converted into them.
  if (type != VALUE_WORD && type != VALUE_REAL) {
    VExpr* source = based(bits.c_str(), w);
    source->compile();
    conversionRoutineFor(type, source->getType())(item->run().currentValue, w, source->getAddress(), w);
  }
  return item;
}

VNetDecl* net(int netType, int width) {
  // The net starts at z in every bit, and its default value is filled from the net type, so that a
  // supply net, for instance, has its constant at hand.
  VNetDecl* n = holding(new VNetDecl("n", netType), repeated('z', width));
  n->run().defaultValue = allocValueStorage(n->valueType, width, n->size, 1);
  fillConstantValue(n->run().defaultValue, netType, n->valueType, width);
  return n;
}

VNetDriver* drive(VNetDecl* n, VModuleItem* source, int width, int netOffset = 0, int sourceOffset = 0) {
  VNetDriver* d = new VNetDriver(source, width, netOffset, sourceOffset);
  n->addDriverToNet(d);
  return d;
}

}  // namespace

TEST_F(TreeCompileTest, GateRoutinesAndInputs) {
  VRegDecl* one = reg("one", "1");
  VRegDecl* floating = reg("floating", "z");
  VRegDecl* wide = reg("wide", "1111");
  VRegDecl* out = reg("out", "0");
  auto gate = [&](int type, VObjectList* terminals) {
    // The gate has a one-bit value of its own that eval writes. The output terminal appears in the
    // list but does not receive the result here.
    VGateInstance* g = holding(new VGateInstance("g"), "x");
    g->setGateType(type);
    g->setExprs(terminals);
    g->compile();
    return g;
  };
  // A floating input counts as unknown: 1 and z gives x, while a 1 on an or gate settles the
  // result. The resistive types share the routines of the plain ones. The not gate listed with two
  // terminals after the output takes the last one, the 1, as its input and gives 0.
  struct {
    int type;
    std::vector<VModuleItem*> inputs;
    VGateRoutine routine;
    char expected;
  } cases[] = {
      {GATE_AND, {one, floating}, evalAndGate, 'x'},
      {GATE_OR, {one, floating}, evalOrGate, '1'},
      {GATE_NAND, {one, one, one}, evalNandGate, '0'},
      {GATE_BUFIF1, {one, floating}, evalBufif1Gate, 'x'},
      {GATE_RNMOS, {floating, one}, evalNmosGate, 'z'},
      {GATE_RCMOS, {one, floating, one}, evalCmosGate, 'x'},
      {GATE_PULLUP, {}, evalPullupGate, '1'},
      {GATE_NOT, {floating, one}, evalNotGate, '0'},
      // A terminal whose value is not one bit reads X.
      {GATE_AND, {one, wide}, evalAndGate, 'x'},
      {GATE_OR, {wide, one}, evalOrGate, '1'},
      {GATE_BUF, {wide}, evalBufGate, 'x'},
  };
  for (const auto& c : cases) {
    std::vector<VIdentifier*> inputs;
    // Every input gets a reference of its own, even where one register feeds a gate several times,
    // so each terminal has a separate buffer.
    for (VModuleItem* i : c.inputs) inputs.push_back(ref(i));
    VObjectList* terminals = listOf({ref(out)});
    for (VIdentifier* i : inputs) terminals->append(i);
    VGateInstance* g = gate(c.type, terminals);
    EXPECT_EQ(g->routine, c.routine) << gateTypeName(c.type);
    g->eval();
    EXPECT_EQ(digitOf(*static_cast<unsigned char*>(g->run().currentValue)), c.expected) << gateTypeName(c.type);
  }
  for (int type : {GATE_TRAN, GATE_RTRAN, GATE_UNKNOWN})
    EXPECT_EQ(gate(type, listOf({ref(out), ref(one)}))->routine, &noGateRoutine);
  // The output is captured because compiling this type prints a message. The routine still ends up
  // as the one that does nothing.
  captureStdout([&] {
    EXPECT_EQ(gate(GATE_RTRANIF0, listOf({ref(out), ref(one), ref(one)}))->routine, &noGateRoutine);
  });
}

TEST_F(TreeCompileTest, NetRoutinesAndDrivers) {
  // The net type decides whether undriven bits hold their charge or are pulled, and the width
  // decides the representation: 32 is still packed and 33 is bytes. Types without such a rule get
  // the routine that does nothing.
  struct {
    int netType, width;
    VNetRoutine level;
  } levels[] = {
      {NET_TRIREG, 1, holdChargeBit}, {NET_TRIREG, 8, holdChargePacked}, {NET_TRIREG, 40, holdChargeBytes},
      {NET_TRI0, 32, pullZeroPacked}, {NET_TRI1, 33, pullOneBytes},      {NET_WIRE, 8, noNetRoutine},
      {NET_SUPPLY1, 1, noNetRoutine}, {NET_WOR, 65, noNetRoutine},
  };
  for (const auto& c : levels) {
    VNetDecl* n = net(c.netType, c.width);
    n->compile();
    EXPECT_EQ(n->netRun().netRoutine, c.level) << c.netType << " width " << c.width;
  }
  // This net has a type and width but no buffers, so even a trireg must not be given a routine
  // that would use them.
  VNetDecl* unbuffered = new VNetDecl("u", NET_TRIREG);
  unbuffered->setValueType(VALUE_PACKED);
  unbuffered->setWidthClamped(8);
  unbuffered->compile();
  EXPECT_EQ(unbuffered->netRun().netRoutine, &noNetRoutine);

  // Drivers: by net type and the two representations, and only when their
  // bits lie in both values; words and reals are skipped.
  struct {
    int netType, netWidth;
    std::string source;
    VValueType sourceType;
    int width, netOffset, sourceOffset;
    VResolveRoutine expected;
  } drivers[] = {
      {NET_WOR, 8, repeated('1', 40), VALUE_NONE, 8, 0, 32, resolveWorPackedFromBytes},
      {NET_TRIAND, 1, "1000", VALUE_NONE, 1, 0, 3, resolveWandBitFromPacked},
      {NET_TRI0, 40, "1", VALUE_NONE, 4, 39, 0, resolveWireBytesFromBit},
      {NET_WIRE, 32, repeated('0', 32), VALUE_NONE, 32, 0, 0, resolveWirePackedFromPacked},
      {NET_WIRE, 8, repeated('0', 32), VALUE_WORD, 8, 0, 0, noResolveRoutine},
      {NET_WIRE, 1, "0", VALUE_REAL, 1, 0, 0, noResolveRoutine},
      {NET_SUPPLY0, 8, "1", VALUE_NONE, 1, 0, 0, noResolveRoutine},
      {NET_WIRE, 8, "1111", VALUE_NONE, 4, 5, 0, noResolveRoutine},
      {NET_WIRE, 8, "1111", VALUE_NONE, 4, -1, 0, noResolveRoutine},
      {NET_WIRE, 40, "1111", VALUE_NONE, 4, 0, 1, noResolveRoutine},
      {NET_WIRE, 40, repeated('1', 33), VALUE_NONE, 8, 32, 25, resolveWireBytesFromBytes},
      {NET_WIRE, 40, repeated('1', 33), VALUE_NONE, 8, 33, 25, noResolveRoutine},
      {NET_WIRE, 40, repeated('1', 33), VALUE_NONE, 8, 32, 26, noResolveRoutine},
      {NET_WIRE, 8, "1", VALUE_NONE, 0, 0, 0, noResolveRoutine},
  };
  for (const auto& c : drivers) {
    VNetDecl* n = net(c.netType, c.netWidth);
    VNetDriver* d =
        drive(n, holding(new VContinuousAssign(), c.source, c.sourceType), c.width, c.netOffset, c.sourceOffset);
    n->compile();
    EXPECT_EQ(d->resolveRoutine, c.expected) << c.netType << " " << c.source << " at " << c.netOffset;
  }

  // A net that another carries leaves its drivers to the carrier.
  VNetDecl* carrier = net(NET_WAND, 1);
  VNetDecl* carried = net(NET_WOR, 1);
  VNetDriver* shared = drive(carried, holding(new VContinuousAssign(), "1"), 1);
  // The nets are joined before either compiles. The driver added to the wor net is then resolved
  // by the carrier's wand rule, and compiling the carried net afterwards must not change that
  // choice.
  carried->collapse(carrier);
  carrier->compile();
  carried->compile();
  EXPECT_EQ(shared->resolveRoutine, &resolveWandBitFromBit);
}

// Nets evaluated from their drivers after compile.
TEST_F(TreeCompileTest, NetsResolveTheirDrivers) {
  // The value held before matters for trireg: with 1100 held, drivers zz1z and 0zzz set two bits,
  // and the undriven ones keep 1 and 0, giving 0110. On tri1 the undriven bit is pulled instead,
  // so 0z1x becomes 011x. Supply nets ignore their drivers.
  struct {
    int netType;
    std::vector<std::string> drivers;
    int width;
    std::string before, expected;
  } cases[] = {
      {NET_WIRE, {"1", "0"}, 1, "0", "x"},
      {NET_WIRE, {"1", "z"}, 1, "0", "1"},
      {NET_WAND, {"0", "x"}, 1, "1", "0"},
      {NET_WOR, {"1", "x"}, 1, "0", "1"},
      {NET_TRIREG, {"z"}, 1, "1", "1"},
      {NET_TRI0, {"z"}, 1, "1", "0"},
      {NET_TRI1, {}, 1, "0", "1"},
      {NET_TRI1, {"0z1x"}, 4, "0000", "011x"},
      {NET_TRIREG, {"zz1z", "0zzz"}, 4, "1100", "0110"},
      {NET_SUPPLY1, {"0"}, 4, "0000", "1111"},
      {NET_WAND, {repeated('1', 65), "0" + repeated('z', 64)}, 65, repeated('0', 65), "0" + repeated('1', 64)},
  };
  for (const auto& c : cases) {
    VNetDecl* n = net(c.netType, c.width);
    Value before(n->valueType, c.before);
    // The earlier value replaces the z that net() left in the current value, and it is loaded
    // before eval so that charge has something to hold.
    std::memcpy(n->run().currentValue, before.data(), static_cast<std::size_t>(valueBufferBytes(n->valueType, c.width)));
    for (const std::string& d : c.drivers) drive(n, holding(new VContinuousAssign(), d), static_cast<int>(d.size()));
    n->compile();
    n->eval();
    VIdentifier* probe = ref(n);
    EXPECT_EQ(evaluated(probe), c.expected) << c.netType;
  }
}

TEST_F(TreeCompileTest, ConstantDelaysInSteps) {
  // With a finest precision of 12 and a module unit of 9, one unit is 10^3 = 1000 steps. So 1.5
  // gives 1500, 0.0004 rounds to 0, and 1e30 stops at the largest 32-bit value.
  finestPrecisionQuery = [] { return 12; };
  TestItem* module = new TestItem(KIND_MODULE, "m");
  module->timeUnit = 9;
  struct {
    VExpr* value;
    int32_t steps;
  } cases[] = {{realNumber(1.5), 1500}, {realNumber(0.0004), 0}, {decimal(2), 2000}, {realNumber(1e30), INT32_MAX}};
  for (const auto& c : cases) {
    VConstantDelay* d = new VConstantDelay(c.value);
    // The scope supplies the time unit, so it has to be set before compile works out the scaled
    // delay.
    d->setBuildScope(module);
    d->compile();
    EXPECT_EQ(d->evalLong(), c.steps);
  }
}

TEST_F(TreeCompileTest, DesignUnitsAndInstances) {
  VModuleDefinition* top = new VModuleDefinition("top");
  VModuleInstance* self = new VModuleInstance("u", "top");
  self->setView(top);
  VBasedNumber* value = based("1010", 4);
  // The constant belongs to the parameter declaration, so it gets a value only if compiling the
  // unit reaches its declarations.
  top->declarations->append(new VParameterDecl("p", nullptr, value));
  top->declarations->append(self);
  top->compile();  // the instance of the unit inside itself is not followed again
  EXPECT_EQ(valueText(value), "1010");

  VModuleDefinition* child = new VModuleDefinition("child");
  VBasedNumber* inner = based("11", 2);
  child->declarations->append(new VParameterDecl("q", nullptr, inner));
  VModuleInstance* u = new VModuleInstance("u1", "child");
  u->setView(child);
  // Compile is called on the instance alone. The inner constant can have its value only because
  // the instance passes the call on to the unit it shows.
  u->compile();
  EXPECT_EQ(valueText(inner), "11");
}
