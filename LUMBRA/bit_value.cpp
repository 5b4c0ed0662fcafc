// The value-error reporter and the single-bit value.
//
//   reportValueError: the message table of value_errors.def
//   lookup tables: bit_tables.def expanded to 16 or 16 x 16 bytes
//   BitValue: comparisons, logic, arithmetic, multiplexers, conversions
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "LUMBRA/logic_value.h"

void reportValueError(int level, int code, const char* context) {
  if (level > valueErrorLevel) return;
  const char* message = nullptr;
  switch (code) {
#define VALUE_ERROR(number, text) \
  case number: message = text; break;
#define VALUE_ERROR_OTHER(text) \
  default: message = text; break;
#include "LUMBRA/value_errors.def"
#undef VALUE_ERROR
#undef VALUE_ERROR_OTHER
  }
  std::printf("ERROR %d %s: %s\n", 200 + code, message, context);
}

Value::~Value() = default;

BitValue theUnknownBit;

namespace {

struct Table1 {
  uint8_t at[16];
};

struct Table2 {
  uint8_t at[256];
};

// The row or column of a bit code in a truth table: 0, 1, x, z; every code
// that is no logic state reads as x.
constexpr int stateOf(int code) { return code == 1 ? 0 : code == 2 ? 1 : code == 4 ? 3 : 2; }

constexpr uint8_t codeOf(char c) { return c == '0' ? 1 : c == '1' ? 2 : c == 'z' ? 4 : 3; }

constexpr Table2 expand(const char* r0, const char* r1, const char* rx, const char* rz, bool status) {
  const char* rows[4] = {r0, r1, rx, rz};
  Table2 table{};
  for (int first = 0; first < 16; ++first)
    for (int second = 0; second < 16; ++second) {
      char c = rows[stateOf(first)][stateOf(second)];
      table.at[first * 16 + second] = status ? static_cast<uint8_t>(c - '0') : codeOf(c);
    }
  return table;
}

#define BIT_TABLE1(name, ...) constexpr Table1 k##name = {{__VA_ARGS__}};
#define BIT_TABLE2(name, r0, r1, rx, rz) constexpr Table2 k##name = expand(r0, r1, rx, rz, false);
#define BIT_STATUS2(name, r0, r1, rx, rz) constexpr Table2 k##name = expand(r0, r1, rx, rz, true);
#include "LUMBRA/bit_tables.def"
#undef BIT_TABLE1
#undef BIT_TABLE2
#undef BIT_STATUS2

// Codes are masked on every lookup, so a stored code can never index past
// a table.
uint8_t look(const Table1& table, unsigned code) { return table.at[code & 15]; }

uint8_t look(const Table2& table, unsigned first, unsigned second) {
  return table.at[(first & 15) * 16 + (second & 15)];
}

}  // namespace

Value& BitValue::Assign(const Value& v) {
  code_ = static_cast<uint8_t>(v._getv());
  return *this;
}

bool BitValue::IsEq(const Value& v) const { return code_ == v._getv(); }
bool BitValue::IsNeq(const Value& v) const { return code_ != v._getv(); }
bool BitValue::IsGt(const Value& v) const { return code_ > v._getv(); }
bool BitValue::IsLt(const Value& v) const { return code_ < v._getv(); }
bool BitValue::IsGe(const Value& v) const { return code_ >= v._getv(); }
bool BitValue::IsLe(const Value& v) const { return code_ <= v._getv(); }

int BitValue::Kind() const { return 0; }

std::ostream& BitValue::Print(std::ostream& out) const {
  switch (code_) {
    case 0: return out << "?";
    case 1: return out << "0";
    case 2: return out << "1";
    case 4: return out << "Z";
    case 8: return out << "U";
    default: return out << "X";
  }
}

Value& BitValue::Buf(const Value& v) {
  code_ = look(kBuffer, v._getv());
  return *this;
}

Value& BitValue::Inv(const Value& v) {
  code_ = look(kInversion, v._getv());
  return *this;
}

Value& BitValue::Inv() {
  code_ = look(kInversion, code_);
  return *this;
}

Value& BitValue::Neg(const Value& v) {
  std::fputs("BitValue::Neg(const Value&) Not Supported Yet\n", stdout);
  return *this;
}

Value* BitValue::Neg() {
  if (code_ == 1) return this;
  if (code_ == 2) {
    auto* negated = new IntValue;
    negated->SetInt(static_cast<unsigned int>(-1));
    return negated;
  }
  reportValueError(1, 3, "negative");
  return this;
}

// A single operand leaves a conjunction, disjunction or parity unchanged;
// the inverted forms only invert.
Value& BitValue::And() { return *this; }
Value& BitValue::Or() { return *this; }
Value& BitValue::Xor() { return *this; }
Value& BitValue::Nand() { return Inv(); }
Value& BitValue::Nor() { return Inv(); }

Value& BitValue::And(const Value& v) {
  code_ = look(kAnd, code_, v._getv());
  return *this;
}

Value& BitValue::Or(const Value& v) {
  code_ = look(kOr, code_, v._getv());
  return *this;
}

Value& BitValue::Nand(const Value& v) {
  code_ = look(kInversion, look(kAnd, code_, v._getv()));
  return *this;
}

Value& BitValue::Nor(const Value& v) {
  code_ = look(kInversion, look(kOr, code_, v._getv()));
  return *this;
}

Value& BitValue::Xor(const Value& a, const Value& b) {
  code_ = look(kXor, a._getv(), b._getv());
  return *this;
}

Value* BitValue::Add(const Value& v) {
  if (!IsBinary() || !v.IsBinary()) {
    reportValueError(2, 3, "addition");
    return this;
  }
  if (v.Kind() == 0 && GetVal4() == 1 && v.GetVal4() == 1) return new BitValue(1);
  auto* sum = new ParValue;
  sum->SetInt(static_cast<unsigned int>(GetInt()) + static_cast<unsigned int>(v.GetInt()));
  sum->SetWidth(v.GetWidth() + 1);
  return sum;
}

Value* BitValue::Mul(const Value& v) {
  if (!IsBinary() || !v.IsBinary()) {
    reportValueError(2, 3, "multiplication");
    return this;
  }
  if (GetVal4() == 2) return new BitValue(static_cast<int>(v._getv()));
  return this;
}

Value& BitValue::ShiftLeft(const Value& v, int n) {
  reportValueError(2, 1, "shift left\n");
  return *this;
}

Value& BitValue::ShiftRight(const Value& v, int n) {
  reportValueError(2, 1, "shift right\n");
  return *this;
}

Value& BitValue::Trien(const Value& en, const Value& in) {
  code_ = look(kTriState, en._getv(), in._getv());
  return *this;
}

Value& BitValue::Trienb(const Value& en, const Value& in) {
  code_ = look(kTriState, look(kInversion, en._getv()), in._getv());
  return *this;
}

Value& BitValue::InvTrien(const Value& en, const Value& in) {
  code_ = look(kTriState, en._getv(), look(kInversion, in._getv()));
  return *this;
}

Value& BitValue::InvTrienb(const Value& en, const Value& in) {
  code_ = look(kTriState, look(kInversion, en._getv()), look(kInversion, in._getv()));
  return *this;
}

Value& BitValue::Zgate(const Value& v) {
  code_ = look(kZgate, code_, v._getv());
  return *this;
}

int BitValue::ZgateStatus(const Value& v) const { return look(kZgateStatus, code_, v._getv()); }

Value& BitValue::CompGt(const Value& a, const Value& b) {
  code_ = look(kGreater, a._getv(), b._getv());
  return *this;
}

Value& BitValue::CompGe(const Value& a, const Value& b) {
  code_ = look(kGreaterEqual, a._getv(), b._getv());
  return *this;
}

Value& BitValue::CompLt(const Value& a, const Value& b) {
  code_ = look(kLess, a._getv(), b._getv());
  return *this;
}

Value& BitValue::CompLe(const Value& a, const Value& b) {
  code_ = look(kLessEqual, a._getv(), b._getv());
  return *this;
}

Value& BitValue::CompEq(const Value& a, const Value& b) {
  code_ = look(kEqual, a._getv(), b._getv());
  return *this;
}

Value& BitValue::CompNeq(const Value& a, const Value& b) {
  code_ = look(kInversion, look(kEqual, a._getv(), b._getv()));
  return *this;
}

// An unknown select still gives the data when both inputs agree.
Value& BitValue::Mux21(const Value& a, const Value& b, const Value& sel) {
  switch (sel.GetVal4()) {
    case 1: SetValue(b); break;
    case 2: SetValue(a); break;
    default:
      if (b.IsEq(a))
        SetValue(a);
      else
        code_ = 3;
  }
  return *this;
}

Value& BitValue::Mux41(const Value& a1, const Value& a2, const Value& a3, const Value& a4,
                       const Value& s1, const Value& s0) {
  int high = s1.GetVal4();
  int low = s0.GetVal4();
  if (high == 1 && low == 1) SetValue(a4);
  if (high == 1 && low == 2) SetValue(a3);
  if (high == 2 && low == 1) SetValue(a2);
  if (high == 2 && low == 2) SetValue(a1);
  return *this;
}

void BitValue::SetVal4(int code, int bit) { code_ = static_cast<uint8_t>(code & 15); }
void BitValue::SetVal4(int code) { code_ = static_cast<uint8_t>(code & 15); }
void BitValue::SetVal8(int code) { code_ = static_cast<uint8_t>(code & 15); }

// Bits above the only one read as 0.
int BitValue::GetVal4(int bit) const { return bit != 0 ? 1 : look(kFourValued, code_); }
int BitValue::GetVal4() const { return look(kFourValued, code_); }

char BitValue::GetChar4(int bit) const { return GetChar4(); }

char BitValue::GetChar4() const {
  switch (code_) {
    case 1: return '0';
    case 2: return '1';
    case 3: return 'X';
    case 4: return 'Z';
    default: reportValueError(2, 4, "GetVal4"); return 'X';
  }
}

int BitValue::GetVal8() const { return look(kBitCode, code_); }

int BitValue::GetInt() const {
  if (code_ == 1) return 0;
  if (code_ == 2) return 1;
  reportValueError(2, 5, "BitValue::GetInt(): can't return int");
  return 2;
}

void BitValue::SetInt(unsigned int i) {
  reportValueError(2, 5, "BitValue::SetInt(unsigned int i)");
  if (i <= 2) code_ = static_cast<uint8_t>(i + 1);
}

void BitValue::SetValue(const Value& v) { code_ = static_cast<uint8_t>(v._getv()); }

void BitValue::SetWidth(int n) {}
int BitValue::GetWidth() const { return 1; }

bool BitValue::IsBinary() const { return code_ < 3; }
bool BitValue::HasNoX() const { return GetVal8() != 3; }
bool BitValue::IsAllX() const { return GetVal8() == 3; }

// The planes of the bit as a vector holds them: 0 is (1, 0), 1 is (0, 1),
// X is (0, 0) and Z is (1, 1).
unsigned int BitValue::_getv1() const {
  reportValueError(2, 5, "BitValue::_getv1()");
  switch (GetVal4()) {
    case 2: return 1;
    case 1: return 0;
    case 3: return 0;
    case 4: return 1;
    default: return 2;
  }
}

unsigned int BitValue::_getv0() const {
  reportValueError(2, 5, "BitValue::_getv0()");
  switch (GetVal4()) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 0;
    case 4: return 1;
    default: return 2;
  }
}

unsigned int BitValue::_getv() const { return code_; }

int BitValue::_getValInt() const {
  reportValueError(2, 5, "BitValue::_getValInt()");
  switch (GetVal4()) {
    case 2: return 1;
    case 1:
    case 3:
    case 4: return 0;
    default: return 2;
  }
}
