// The signed 32-bit integer value. It is always two-state, so the bit-level
// operations it has no meaning for report themselves and change nothing.
// Arithmetic wraps at 32 bits.
#include <cstdint>
#include <ostream>

#include "LUMBRA/logic_value.h"

namespace {

// Built from the first column of int_value_reports.def. An enumerator's number is its entry's
// position in that list, which is what lets it index kReportTexts.
enum class IntReport {
#define INT_VALUE_REPORT(name, text) name,
#include "LUMBRA/int_value_reports.def"
#undef INT_VALUE_REPORT
};

// The same list expanded a second time for its texts. Because both expansions read one file,
// entries can be added or reordered there without the names and texts drifting apart.
const char* const kReportTexts[] = {
#define INT_VALUE_REPORT(name, text) text,
#include "LUMBRA/int_value_reports.def"
#undef INT_VALUE_REPORT
};

// Level 2 equals valueErrorLevel, so these reports are printed; code 5 makes each line begin
// "ERROR 205".
void report(IntReport which) { reportValueError(2, 5, kReportTexts[static_cast<int>(which)]); }

// Takes the low 32 bits back as two's complement: 0xFFFFFFFF becomes -1.
int32_t wrap(uint32_t bits) { return static_cast<int32_t>(bits); }
// Arithmetic is done on this unsigned form because signed overflow is undefined in C++, while
// unsigned results are reduced modulo 2^32.
uint32_t bitsOf(int32_t value) { return static_cast<uint32_t>(value); }

// Guards the shifts in the bit readers: shifting a 32-bit operand by a negative count or by 32 or
// more is undefined.
bool inRange(int bit) { return bit >= 0 && bit < 32; }

}  // namespace

Value& IntValue::Assign(const Value& v) {
  value_ = v.GetInt();
  return *this;
}

// The six comparisons answer with a plain bool, so an unknown result cannot be expressed. The
// operand is read through GetInt, which lets it be of another value class.
bool IntValue::IsEq(const Value& v) const { return value_ == v.GetInt(); }
bool IntValue::IsNeq(const Value& v) const { return value_ != v.GetInt(); }
// Ordering is signed: -1 is below 0 although its bits are 0xFFFFFFFF.
bool IntValue::IsGt(const Value& v) const { return value_ > v.GetInt(); }
bool IntValue::IsLt(const Value& v) const { return value_ < v.GetInt(); }
bool IntValue::IsGe(const Value& v) const { return value_ >= v.GetInt(); }
bool IntValue::IsLe(const Value& v) const { return value_ <= v.GetInt(); }

int IntValue::Kind() const { return 2; }

std::ostream& IntValue::Print(std::ostream& out) const { return out << value_; }

Value& IntValue::Buf(const Value& v) {
  value_ = v.GetInt();
  return *this;
}

Value& IntValue::Inv(const Value& v) {
  report(IntReport::Inv_1);
  value_ = ~v.GetInt();
  return *this;
}

Value& IntValue::Inv() {
  report(IntReport::Inv_0);
  return *this;
}

Value& IntValue::Neg(const Value& v) {
  // Subtracting from zero gives the two's complement: 5 becomes 0xFFFFFFFB, which is -5. The
  // lowest value, -2147483648, has no positive counterpart and stays itself.
  value_ = wrap(0u - bitsOf(v.GetInt()));
  return *this;
}

// Negates in place and returns this object, not a new one, so the caller gains nothing extra to
// delete. Add and Mul do the same.
Value* IntValue::Neg() {
  value_ = wrap(0u - bitsOf(value_));
  return this;
}

Value& IntValue::And() {
  report(IntReport::And_0);
  return *this;
}

Value& IntValue::And(const Value& v) {
  report(IntReport::And_1);
  value_ &= v.GetInt();
  return *this;
}

Value& IntValue::Or() {
  report(IntReport::Or_0);
  return *this;
}

Value& IntValue::Or(const Value& v) {
  report(IntReport::Or_1);
  return *this;
}

Value& IntValue::Nand() {
  report(IntReport::Nand_0);
  return *this;
}

Value& IntValue::Nand(const Value& v) {
  report(IntReport::Nand_1);
  return *this;
}

Value& IntValue::Nor() {
  report(IntReport::Nor_0);
  return *this;
}

Value& IntValue::Nor(const Value& v) {
  report(IntReport::Nor_1);
  return *this;
}

Value& IntValue::Xor() {
  report(IntReport::Xor_0);
  return *this;
}

Value& IntValue::Xor(const Value& a, const Value& b) {
  report(IntReport::Xor_2);
  return *this;
}

// Overflow wraps: 2147483647 plus 1 gives -2147483648.
Value* IntValue::Add(const Value& v) {
  value_ = wrap(bitsOf(value_) + bitsOf(v.GetInt()));
  return this;
}

// The low 32 bits of a product are the same for signed and unsigned factors, so -1 times 3 still
// gives -3; 65536 times 65536 wraps to 0.
Value* IntValue::Mul(const Value& v) {
  value_ = wrap(bitsOf(value_) * bitsOf(v.GetInt()));
  return this;
}

// Neither the operand nor the count is read, so any n is accepted.
Value& IntValue::ShiftLeft(const Value& v, int n) {
  report(IntReport::ShiftLeft_0);
  return *this;
}

Value& IntValue::ShiftRight(const Value& v, int n) {
  report(IntReport::ShiftRight_0);
  return *this;
}

Value& IntValue::Trien(const Value& en, const Value& in) {
  report(IntReport::Trien_2);
  return *this;
}

Value& IntValue::Trienb(const Value& en, const Value& in) {
  report(IntReport::Trienb_2);
  return *this;
}

Value& IntValue::InvTrien(const Value& en, const Value& in) {
  report(IntReport::InvTrien_2);
  return *this;
}

Value& IntValue::InvTrienb(const Value& en, const Value& in) {
  report(IntReport::InvTrienb_2);
  return *this;
}

Value& IntValue::Zgate(const Value& v) {
  report(IntReport::Zgate_1);
  return *this;
}

int IntValue::ZgateStatus(const Value& v) const {
  report(IntReport::ZgateStatus_1);
  return 0;
}

// The Comp operations store no result here; IsGt and its siblings are the comparisons that work on
// integers.
Value& IntValue::CompGt(const Value& a, const Value& b) {
  report(IntReport::CompGt_0);
  return *this;
}

Value& IntValue::CompGe(const Value& a, const Value& b) {
  report(IntReport::CompGe_0);
  return *this;
}

Value& IntValue::CompLt(const Value& a, const Value& b) {
  report(IntReport::CompLt_0);
  return *this;
}

Value& IntValue::CompLe(const Value& a, const Value& b) {
  report(IntReport::CompLe_0);
  return *this;
}

Value& IntValue::CompEq(const Value& a, const Value& b) {
  report(IntReport::CompEq_0);
  return *this;
}

Value& IntValue::CompNeq(const Value& a, const Value& b) {
  report(IntReport::CompNeq_0);
  return *this;
}

Value& IntValue::Mux21(const Value& a, const Value& b, const Value& sel) {
  report(IntReport::Mux21_0);
  return *this;
}

Value& IntValue::Mux41(const Value& a1, const Value& a2, const Value& a3, const Value& a4,
                       const Value& s1, const Value& s0) {
  report(IntReport::Mux41_0);
  return *this;
}

// Both SetVal4 overloads share one report entry, so the printed text does not tell which was
// called.
void IntValue::SetVal4(int code, int bit) { report(IntReport::SetVal4_0); }
void IntValue::SetVal4(int code) { report(IntReport::SetVal4_0); }
void IntValue::SetVal8(int code) { report(IntReport::SetVal8_0); }

// A bit number outside the integer reads as X.
int IntValue::GetVal4(int bit) const {
  // Must come before the shift, which is undefined for such bit numbers.
  if (!inRange(bit)) return 3;
  // The code is the bit plus one: for the value 5, bit 0 gives 2 and bit 1 gives 1. For -1, bit 31
  // gives 2.
  return (bitsOf(value_) >> bit) & 1u ? 2 : 1;
}

int IntValue::GetVal4() const {
  report(IntReport::GetVal4_0);
  return 3;
}

// Follows the same range rule as GetVal4(int), answering in characters: bits 0, 1 and 2 of the
// value 5 read '1', '0', '1'.
char IntValue::GetChar4(int bit) const {
  if (!inRange(bit)) return 'X';
  return (bitsOf(value_) >> bit) & 1u ? '1' : '0';
}

char IntValue::GetChar4() const {
  report(IntReport::GetChar4_0);
  return 3;
}

int IntValue::GetVal8() const {
  report(IntReport::GetVal8_0);
  return 3;
}

int IntValue::GetInt() const { return value_; }
// Values above 2147483647 turn negative: 4294967295 is stored as -1.
void IntValue::SetInt(unsigned int i) { value_ = wrap(i); }

void IntValue::SetValue(const Value& v) { value_ = v.GetInt(); }

// The width is fixed: n is ignored and GetWidth goes on answering 32.
void IntValue::SetWidth(int n) { report(IntReport::SetWidth_0); }
int IntValue::GetWidth() const { return 32; }

bool IntValue::IsBinary() const { return true; }
bool IntValue::HasNoX() const { return true; }
bool IntValue::IsAllX() const { return false; }

unsigned int IntValue::_getv1() const {
  report(IntReport::_getv1_0);
  return 0;
}

unsigned int IntValue::_getv0() const {
  report(IntReport::_getv0_0);
  return 1;
}

unsigned int IntValue::_getv() const {
  report(IntReport::_getv_0);
  return 0;
}

// Answers without a report, unlike the plane getters above it.
int IntValue::_getValInt() const { return value_; }
