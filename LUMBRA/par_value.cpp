// The vector value of up to 32 bits in two planes. The logic operations
// work on whole planes at once; every operation reads its operands' planes
// before it stores, so an operand may be this value itself.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <utility>

#include "LUMBRA/logic_value.h"

namespace {

// The low bits of a width: none for a width of 0 or less, all 32 from 32 up.
uint32_t maskOf(int width) {
  if (width <= 0) return 0;
  if (width >= 32) return ~0u;
  return (1u << width) - 1;
}

uint32_t lowBits(int count) { return count == 0 ? 0 : ~0u >> (32 - count); }
uint32_t highBits(int count) { return count == 0 ? 0 : ~0u << (32 - count); }

bool inRange(int bit) { return bit >= 0 && bit < 32; }

struct Planes {
  uint32_t zero;
  uint32_t one;
};

// A gate reads a Z input as X, as Verilog's gates do: on the raw planes the
// formulas below would make 1 and Z give Z, and X or Z give 1.
Planes gateInput(uint32_t zero, uint32_t one) { return {zero & ~one, one & ~zero}; }
Planes gateInput(const Value& v) { return gateInput(v._getv0(), v._getv1()); }

void notSupported(const char* operation) { std::printf("ParValue::%s Not Supported Yet\n", operation); }

void unaryNotSupported(const char* operation) {
  std::printf("ParValue::%s Unary Not Supported Yet\n", operation);
}

}  // namespace

Value& ParValue::Assign(const Value& v) {
  SetValue(v);
  return *this;
}

bool ParValue::IsEq(const Value& v) const {
  if (width_ != v.GetWidth() || width_ <= 0 || width_ > 32) return false;
  uint32_t mask = maskOf(width_);
  return ((zero_ ^ v._getv0()) & mask) == 0 && ((one_ ^ v._getv1()) & mask) == 0;
}

bool ParValue::IsNeq(const Value& v) const { return !IsEq(v); }

// Ordered comparisons read the one planes as unsigned integers.
bool ParValue::IsGt(const Value& v) const {
  if (width_ <= 0 || width_ > 32) return false;
  return (one_ & maskOf(width_)) > (v._getv1() & maskOf(v.GetWidth()));
}

bool ParValue::IsLt(const Value& v) const {
  if (width_ <= 0 || width_ > 32) return false;
  return (one_ & maskOf(width_)) < (v._getv1() & maskOf(v.GetWidth()));
}

bool ParValue::IsGe(const Value& v) const {
  if (width_ <= 0 || width_ > 32) return false;
  return (one_ & maskOf(width_)) >= (v._getv1() & maskOf(v.GetWidth()));
}

bool ParValue::IsLe(const Value& v) const {
  if (width_ <= 0 || width_ > 32) return false;
  return (one_ & maskOf(width_)) <= (v._getv1() & maskOf(v.GetWidth()));
}

int ParValue::Kind() const { return 1; }

std::ostream& ParValue::Print(std::ostream& out) const {
  for (int bit = width_ - 1; bit >= 0; --bit) out << GetChar4(bit);
  return out;
}

Value& ParValue::Buf(const Value& v) {
  Planes in = gateInput(v);
  zero_ = in.zero;
  one_ = in.one;
  return *this;
}

Value& ParValue::Inv(const Value& v) {
  Planes in = gateInput(v);
  zero_ = in.one;
  one_ = in.zero;
  return *this;
}

Value& ParValue::Inv() {
  Planes in = gateInput(zero_, one_);
  zero_ = in.one;
  one_ = in.zero;
  return *this;
}

Value& ParValue::Neg(const Value& v) {
  reportValueError(2, 5, "ParValue::Neg(const Value& val)");
  one_ = 0u - v._getv1();
  zero_ = ~one_;
  return *this;
}

Value* ParValue::Neg() {
  reportValueError(2, 5, "ParValue::Neg()");
  one_ = 0u - one_;
  zero_ = ~one_;
  return this;
}

Value& ParValue::And() {
  unaryNotSupported("And");
  return *this;
}

Value& ParValue::And(const Value& v) {
  Planes a = gateInput(zero_, one_);
  Planes b = gateInput(v);
  zero_ = a.zero | b.zero;
  one_ = a.one & b.one;
  return *this;
}

Value& ParValue::Or() {
  unaryNotSupported("Or");
  return *this;
}

Value& ParValue::Or(const Value& v) {
  Planes a = gateInput(zero_, one_);
  Planes b = gateInput(v);
  zero_ = a.zero & b.zero;
  one_ = a.one | b.one;
  return *this;
}

Value& ParValue::Nand() {
  unaryNotSupported("Nand");
  return *this;
}

Value& ParValue::Nand(const Value& v) {
  And(v);
  return Inv();
}

Value& ParValue::Nor() {
  unaryNotSupported("Nor");
  return *this;
}

Value& ParValue::Nor(const Value& v) {
  Or(v);
  return Inv();
}

Value& ParValue::Xor() {
  unaryNotSupported("Xor");
  return *this;
}

Value& ParValue::Xor(const Value& a, const Value& b) {
  Planes x = gateInput(a);
  Planes y = gateInput(b);
  zero_ = (x.one & y.one) | (x.zero & y.zero);
  one_ = (x.zero & y.one) | (x.one & y.zero);
  return *this;
}

// A result of 0 or 1 comes back as a new single bit; a larger one narrows
// this value to its highest set bit.
Value* ParValue::Add(const Value& v) {
  if (!IsBinary() || !v.IsBinary()) {
    reportValueError(2, 3, "addition");
    return this;
  }
  one_ += static_cast<uint32_t>(v.GetInt());
  zero_ = ~one_;
  if (one_ > 1) {
    width_ = 32 - __builtin_clz(one_);
    return this;
  }
  return new BitValue(static_cast<int>(one_) + 1);
}

Value* ParValue::Mul(const Value& v) {
  if (!IsBinary() || !v.IsBinary()) {
    reportValueError(2, 3, "multiplication");
    return this;
  }
  one_ *= static_cast<uint32_t>(v.GetInt());
  zero_ = ~one_;
  if (one_ > 1) {
    width_ = 32 - __builtin_clz(one_);
    return this;
  }
  return new BitValue(static_cast<int>(one_) + 1);
}

// Shifting brings in 0 bits.
Value& ParValue::ShiftLeft(const Value& v, int n) {
  int count = n & 31;
  uint32_t zero = v._getv0();
  uint32_t one = v._getv1();
  zero_ = (zero << count) | lowBits(count);
  one_ = one << count;
  return *this;
}

Value& ParValue::ShiftRight(const Value& v, int n) {
  int count = n & 31;
  uint32_t zero = v._getv0();
  uint32_t one = v._getv1();
  zero_ = (zero >> count) | highBits(count);
  one_ = one >> count;
  return *this;
}

// A 1 enable passes the data, a 0 enable gives Z, an unknown one X.
Value& ParValue::Trien(const Value& en, const Value& in) {
  Planes e = gateInput(en);
  Planes d = gateInput(in);
  zero_ = (e.one & d.zero) | e.zero;
  one_ = (e.one & d.one) | e.zero;
  return *this;
}

// A 0 enable passes the data, a 1 enable gives Z, an unknown one X.
Value& ParValue::Trienb(const Value& en, const Value& in) {
  Planes e = gateInput(en);
  Planes d = gateInput(in);
  zero_ = (e.zero & d.zero) | e.one;
  one_ = (e.zero & d.one) | e.one;
  return *this;
}

// Exchanging the planes keeps a Z output Z, so it inverts only the data
// that passed.
Value& ParValue::InvTrien(const Value& en, const Value& in) {
  Trien(en, in);
  std::swap(zero_, one_);
  return *this;
}

Value& ParValue::InvTrienb(const Value& en, const Value& in) {
  Trienb(en, in);
  std::swap(zero_, one_);
  return *this;
}

Value& ParValue::Zgate(const Value& v) {
  uint32_t zero = zero_, one = one_;
  uint32_t v0 = v._getv0(), v1 = v._getv1();
  zero_ = zero & v0 & (v1 | one);
  one_ = one & v1 & (v0 | zero);
  return *this;
}

int ParValue::ZgateStatus(const Value& v) const {
  std::cerr << "ParValue::ZgateStatus : Not implemented yet" << std::endl;
  return 0;
}

Value& ParValue::CompGt(const Value& a, const Value& b) {
  notSupported("CompGt");
  return *this;
}

Value& ParValue::CompGe(const Value& a, const Value& b) {
  notSupported("CompGe");
  return *this;
}

Value& ParValue::CompLt(const Value& a, const Value& b) {
  notSupported("CompLt");
  return *this;
}

Value& ParValue::CompLe(const Value& a, const Value& b) {
  notSupported("CompLe");
  return *this;
}

Value& ParValue::CompEq(const Value& a, const Value& b) {
  notSupported("CompEq");
  return *this;
}

Value& ParValue::CompNeq(const Value& a, const Value& b) {
  notSupported("CompNeq");
  return *this;
}

Value& ParValue::Mux21(const Value& a, const Value& b, const Value& sel) {
  notSupported("Mux21");
  return *this;
}

Value& ParValue::Mux41(const Value& a1, const Value& a2, const Value& a3, const Value& a4,
                       const Value& s1, const Value& s0) {
  notSupported("Mux41");
  return *this;
}

void ParValue::SetVal4(int code, int bit) {
  if (!inRange(bit)) return;
  uint32_t m = 1u << bit;
  switch (code) {
    case 1: zero_ |= m; one_ &= ~m; break;
    case 2: zero_ &= ~m; one_ |= m; break;
    case 3: zero_ &= ~m; one_ &= ~m; break;
    case 4: zero_ |= m; one_ |= m; break;
    default: break;
  }
}

void ParValue::SetVal4(int code) {
  switch (code) {
    case 1: zero_ = ~0u; one_ = 0; break;
    case 2: zero_ = 0; one_ = ~0u; break;
    case 3: zero_ = 0; one_ = 0; break;
    case 4: zero_ = ~0u; one_ = ~0u; break;
    default: break;
  }
}

// U has no place in two planes and becomes X.
void ParValue::SetVal8(int code) {
  if (code >= 1 && code <= 4) SetVal4(code);
  if (code == 8) SetVal4(3);
}

int ParValue::GetVal4(int bit) const {
  if (!inRange(bit)) return 3;
  unsigned zero = (zero_ >> bit) & 1u;
  unsigned one = (one_ >> bit) & 1u;
  if (zero == one) return zero ? 4 : 3;
  return one ? 2 : 1;
}

char ParValue::GetChar4(int bit) const { return "01XZ"[GetVal4(bit) - 1]; }

int ParValue::GetVal4() const {
  if (width_ == 1) return GetVal4(0);
  reportValueError(2, 5, "GetVal4");
  return 3;
}

char ParValue::GetChar4() const {
  if (width_ == 1) return GetChar4(0);
  reportValueError(2, 5, "GetVal4");
  return 3;
}

int ParValue::GetVal8() const {
  if (width_ == 1) return GetVal4(0);
  std::fputs("Not a valid operation \n", stdout);
  return 3;
}

int ParValue::GetInt() const { return static_cast<int>(one_); }

void ParValue::SetInt(unsigned int i) {
  width_ = 32;
  one_ = i;
  zero_ = ~i;
}

void ParValue::SetValue(const Value& v) {
  uint32_t zero = v._getv0();
  uint32_t one = v._getv1();
  width_ = v.GetWidth();
  zero_ = zero;
  one_ = one;
}

void ParValue::SetWidth(int n) { width_ = n; }
int ParValue::GetWidth() const { return width_; }

bool ParValue::IsBinary() const { return (~(zero_ ^ one_) & maskOf(width_)) == 0; }
bool ParValue::HasNoX() const { return (~(zero_ | one_) & maskOf(width_)) == 0; }
bool ParValue::IsAllX() const { return ((zero_ | one_) & maskOf(width_)) == 0; }

unsigned int ParValue::_getv1() const { return one_; }
unsigned int ParValue::_getv0() const { return zero_; }
unsigned int ParValue::_getv() const { return 0; }
int ParValue::_getValInt() const { return 0; }
