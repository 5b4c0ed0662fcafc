// Helpers for the four-state value tests: values from the letters 0 1 x z,
// captured standard output, and the gate tables that the single bit and the
// vector must both give.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>

#include "LUMBRA/logic_value.h"

namespace logic_cases {

// The four-valued code of a letter: 0 1 x z.
inline int codeOf(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case '0': return 1;
    case '1': return 2;
    case 'z': return 4;
    default: return 3;
  }
}

inline const char kLetters[] = "01xz";

template <class F>
std::string stdoutOf(F&& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

template <class F>
std::string stderrOf(F&& run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

inline std::string printed(const Value& value) {
  std::ostringstream out;
  value.Print(out);
  return out.str();
}

inline std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A vector from its bits, the highest first.
inline ParValue vectorOf(const char* bits) {
  ParValue value;
  int width = static_cast<int>(std::strlen(bits));
  value.SetWidth(width);
  for (int i = 0; i < width; ++i) value.SetVal4(codeOf(bits[i]), width - 1 - i);
  return value;
}

inline BitValue bitOf(char letter) { return BitValue(codeOf(letter)); }

// A gate of two inputs: result, first operand (this, or the enable), second.
using Gate = void (*)(Value& result, const Value& a, const Value& b);

struct GateCase {
  const char* name;
  Gate gate;
  // Rows by first operand 0 1 x z, a letter per second operand in that order.
  const char* expected;
};

// The gates both the single bit and the vector have, with the four-valued
// results of Verilog's gates.
inline const GateCase kSharedGates[] = {
    {"And", [](Value& r, const Value& a, const Value& b) { r.Assign(a).And(b); }, "0000 01xx 0xxx 0xxx"},
    {"Or", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Or(b); }, "01xx 1111 x1xx x1xx"},
    {"Nand", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Nand(b); }, "1111 10xx 1xxx 1xxx"},
    {"Nor", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Nor(b); }, "10xx 0000 x0xx x0xx"},
    {"Xor", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Xor(a, b); }, "01xx 10xx xxxx xxxx"},
    {"Trien", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Trien(a, b); }, "zzzz 01xx xxxx xxxx"},
    {"Trienb", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Trienb(a, b); }, "01xx zzzz xxxx xxxx"},
    {"InvTrien", [](Value& r, const Value& a, const Value& b) { r.Assign(a).InvTrien(a, b); },
     "zzzz 10xx xxxx xxxx"},
    {"InvTrienb", [](Value& r, const Value& a, const Value& b) { r.Assign(a).InvTrienb(a, b); },
     "10xx zzzz xxxx xxxx"},
    {"Zgate", [](Value& r, const Value& a, const Value& b) { r.Assign(a).Zgate(b); }, "xxx0 xxx1 xxxx 01xz"},
};

struct UnaryCase {
  const char* name;
  void (*gate)(Value& result, const Value& a);
  // A letter per operand 0 1 x z.
  const char* expected;
};

inline const UnaryCase kSharedUnaryGates[] = {
    {"Buf", [](Value& r, const Value& a) { r.Assign(a).Buf(a); }, "01xx"},
    {"Inv(v)", [](Value& r, const Value& a) { r.Assign(a).Inv(a); }, "10xx"},
    {"Inv()", [](Value& r, const Value& a) { r.Assign(a).Inv(); }, "10xx"},
};

}  // namespace logic_cases
