// Four-state logic values: the interface Value and its three classes, one
// bit (BitValue), a signed 32-bit integer (IntValue) and a vector of up to
// 32 bits in two planes (ParValue).
//
// Codes shared by the classes:
//   bit code (state of a BitValue, argument of SetVal8): 1 is 0, 2 is 1,
//     3 is X, 4 is Z, 8 is U; 0 and the other 4-bit codes are no logic state;
//   four-valued code (GetVal4, SetVal4): 1 is 0, 2 is 1, 3 is X, 4 is Z;
//   character (GetChar4): '0', '1', 'X', 'Z';
//   kind (Kind): 0 BitValue, 1 ParValue, 2 IntValue.
//
// Values are created with new. An operation returning Value* hands back
// either this object or a new value, which the caller then owns; every
// operation returning Value& returns this object. Operations a class does
// not support report through reportValueError and leave the value as it is.
#pragma once

#include <cstdint>
#include <iosfwd>

// Reports above this level are not printed.
constexpr int valueErrorLevel = 2;

// Prints "ERROR <200 + code> <message of code>: <context>" and a newline on
// standard output, unless level is above valueErrorLevel.
void reportValueError(int level, int code, const char* context);

// The operations are kept in their fixed slot order.
class Value {
public:
  Value() = default;
  virtual ~Value();

  virtual Value& Assign(const Value& v) = 0;
  virtual bool IsEq(const Value& v) const = 0;
  virtual bool IsNeq(const Value& v) const = 0;
  virtual bool IsGt(const Value& v) const = 0;
  virtual bool IsLt(const Value& v) const = 0;
  virtual bool IsGe(const Value& v) const = 0;
  virtual bool IsLe(const Value& v) const = 0;
  virtual int Kind() const = 0;
  virtual std::ostream& Print(std::ostream& out) const = 0;
  virtual Value& Buf(const Value& v) = 0;
  virtual Value& Inv(const Value& v) = 0;
  virtual Value& Inv() = 0;
  virtual Value& Neg(const Value& v) = 0;
  virtual Value* Neg() = 0;
  virtual Value& And() = 0;
  virtual Value& And(const Value& v) = 0;
  virtual Value& Or() = 0;
  virtual Value& Or(const Value& v) = 0;
  virtual Value& Nand() = 0;
  virtual Value& Nand(const Value& v) = 0;
  virtual Value& Nor() = 0;
  virtual Value& Nor(const Value& v) = 0;
  virtual Value& Xor() = 0;
  virtual Value& Xor(const Value& a, const Value& b) = 0;
  virtual Value* Add(const Value& v) = 0;
  virtual Value* Mul(const Value& v) = 0;
  virtual Value& ShiftLeft(const Value& v, int n) = 0;
  virtual Value& ShiftRight(const Value& v, int n) = 0;
  virtual Value& Trien(const Value& en, const Value& in) = 0;
  virtual Value& Trienb(const Value& en, const Value& in) = 0;
  virtual Value& InvTrien(const Value& en, const Value& in) = 0;
  virtual Value& InvTrienb(const Value& en, const Value& in) = 0;
  virtual Value& Zgate(const Value& v) = 0;
  virtual int ZgateStatus(const Value& v) const = 0;
  virtual Value& CompGt(const Value& a, const Value& b) = 0;
  virtual Value& CompGe(const Value& a, const Value& b) = 0;
  virtual Value& CompLt(const Value& a, const Value& b) = 0;
  virtual Value& CompLe(const Value& a, const Value& b) = 0;
  virtual Value& CompEq(const Value& a, const Value& b) = 0;
  virtual Value& CompNeq(const Value& a, const Value& b) = 0;
  virtual Value& Mux21(const Value& a, const Value& b, const Value& sel) = 0;
  virtual Value& Mux41(const Value& a1, const Value& a2, const Value& a3, const Value& a4,
                       const Value& s1, const Value& s0) = 0;
  virtual void SetVal4(int code, int bit) = 0;
  virtual void SetVal4(int code) = 0;
  virtual int GetVal4(int bit) const = 0;
  virtual int GetVal4() const = 0;
  virtual char GetChar4(int bit) const = 0;
  virtual char GetChar4() const = 0;
  virtual void SetVal8(int code) = 0;
  virtual int GetVal8() const = 0;
  virtual int GetInt() const = 0;
  virtual void SetInt(unsigned int i) = 0;
  virtual void SetValue(const Value& v) = 0;
  virtual void SetWidth(int n) = 0;
  virtual int GetWidth() const = 0;
  virtual bool IsBinary() const = 0;
  virtual bool HasNoX() const = 0;
  virtual bool IsAllX() const = 0;
  // The one and zero planes of a vector, and the bit code of a single bit.
  virtual unsigned int _getv1() const = 0;
  virtual unsigned int _getv0() const = 0;
  virtual unsigned int _getv() const = 0;
  virtual int _getValInt() const = 0;
};

// The slots of the interface, declared once for each class.
#define LB_VALUE_OPERATIONS                                                               \
  Value& Assign(const Value& v) override;                                                 \
  bool IsEq(const Value& v) const override;                                               \
  bool IsNeq(const Value& v) const override;                                              \
  bool IsGt(const Value& v) const override;                                               \
  bool IsLt(const Value& v) const override;                                               \
  bool IsGe(const Value& v) const override;                                               \
  bool IsLe(const Value& v) const override;                                               \
  int Kind() const override;                                                              \
  std::ostream& Print(std::ostream& out) const override;                                  \
  Value& Buf(const Value& v) override;                                                    \
  Value& Inv(const Value& v) override;                                                    \
  Value& Inv() override;                                                                  \
  Value& Neg(const Value& v) override;                                                    \
  Value* Neg() override;                                                                  \
  Value& And() override;                                                                  \
  Value& And(const Value& v) override;                                                    \
  Value& Or() override;                                                                   \
  Value& Or(const Value& v) override;                                                     \
  Value& Nand() override;                                                                 \
  Value& Nand(const Value& v) override;                                                   \
  Value& Nor() override;                                                                  \
  Value& Nor(const Value& v) override;                                                    \
  Value& Xor() override;                                                                  \
  Value& Xor(const Value& a, const Value& b) override;                                    \
  Value* Add(const Value& v) override;                                                    \
  Value* Mul(const Value& v) override;                                                    \
  Value& ShiftLeft(const Value& v, int n) override;                                       \
  Value& ShiftRight(const Value& v, int n) override;                                      \
  Value& Trien(const Value& en, const Value& in) override;                                \
  Value& Trienb(const Value& en, const Value& in) override;                               \
  Value& InvTrien(const Value& en, const Value& in) override;                             \
  Value& InvTrienb(const Value& en, const Value& in) override;                            \
  Value& Zgate(const Value& v) override;                                                  \
  int ZgateStatus(const Value& v) const override;                                         \
  Value& CompGt(const Value& a, const Value& b) override;                                 \
  Value& CompGe(const Value& a, const Value& b) override;                                 \
  Value& CompLt(const Value& a, const Value& b) override;                                 \
  Value& CompLe(const Value& a, const Value& b) override;                                 \
  Value& CompEq(const Value& a, const Value& b) override;                                 \
  Value& CompNeq(const Value& a, const Value& b) override;                                \
  Value& Mux21(const Value& a, const Value& b, const Value& sel) override;                \
  Value& Mux41(const Value& a1, const Value& a2, const Value& a3, const Value& a4,        \
               const Value& s1, const Value& s0) override;                                \
  void SetVal4(int code, int bit) override;                                               \
  void SetVal4(int code) override;                                                        \
  int GetVal4(int bit) const override;                                                    \
  int GetVal4() const override;                                                           \
  char GetChar4(int bit) const override;                                                  \
  char GetChar4() const override;                                                         \
  void SetVal8(int code) override;                                                        \
  int GetVal8() const override;                                                           \
  int GetInt() const override;                                                            \
  void SetInt(unsigned int i) override;                                                   \
  void SetValue(const Value& v) override;                                                 \
  void SetWidth(int n) override;                                                          \
  int GetWidth() const override;                                                          \
  bool IsBinary() const override;                                                         \
  bool HasNoX() const override;                                                           \
  bool IsAllX() const override;                                                           \
  unsigned int _getv1() const override;                                                   \
  unsigned int _getv0() const override;                                                   \
  unsigned int _getv() const override;                                                    \
  int _getValInt() const override;

// One bit: a bit code in the low 4 bits of a byte. The logic operations
// look the result up in the tables of bit_tables.def.
class BitValue : public Value {
public:
  BitValue() = default;
  explicit BitValue(int code) : code_(static_cast<uint8_t>(code & 15)) {}
  explicit BitValue(const Value& v) : code_(static_cast<uint8_t>(v._getv())) {}
  BitValue(const BitValue& v) : Value(), code_(static_cast<uint8_t>(v._getv())) {}
  BitValue& operator=(const BitValue& v) {
    code_ = static_cast<uint8_t>(v._getv());
    return *this;
  }

  LB_VALUE_OPERATIONS

private:
  uint8_t code_ = 3;
};

// A signed 32-bit integer, always two-state.
class IntValue : public Value {
public:
  IntValue() = default;

  LB_VALUE_OPERATIONS

private:
  int32_t value_ = 0;
};

// Up to 32 bits in a zero plane and a one plane; a bit's (zero, one) pair
// reads (1, 0) as 0, (0, 1) as 1, (0, 0) as X and (1, 1) as Z. The one
// plane is also the integer value. The gates (Buf, Inv, And, Or, Nand, Nor,
// Xor and the tri-state forms) read a Z input as X. Shift counts are taken
// modulo 32; a bit number outside 0-31 reads as X and is never written.
class ParValue : public Value {
public:
  ParValue() = default;

  LB_VALUE_OPERATIONS

private:
  int32_t width_ = 32;
  uint32_t zero_ = 0;
  uint32_t one_ = 0;
};

#undef LB_VALUE_OPERATIONS

// The library's one BitValue, X from program start to exit; nothing reads it.
extern BitValue theUnknownBit;
