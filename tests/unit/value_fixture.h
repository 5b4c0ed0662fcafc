/*
 * Converts four-valued text to simulation buffers and back, so that expected and actual values can
 * be compared as strings. Text has its highest bit first while buffers have bit 0 first, and the
 * conversions reverse the order both ways. Value picks the layout from the type it is given, and
 * the same type must be passed to its text method, since the buffer does not record it.
 */
#ifndef TESSARY_TESTS_VALUE_FIXTURE_H
#define TESSARY_TESTS_VALUE_FIXTURE_H

// Four-valued values written as text, most significant bit first, with the
// digits 0, 1, x and z, and their buffers in every representation.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tree/value_type.h"

inline unsigned char codeOf(char c) {
  switch (c) {
    case '1':
      return LOGIC_1;
    case 'x':
      return LOGIC_X;
    case 'z':
      return LOGIC_Z;
    default:
      return LOGIC_0;
  }
}

// The string is indexed by the code, so it relies on the order 0, 1, x, z. Bit 1 of a code marks x
// and z.
inline char digitOf(unsigned char code) { return "01xz"[code & 3]; }

// Byte 0 holds the last character.
inline std::vector<unsigned char> bitsOf(const std::string& text) {
  std::vector<unsigned char> bits;
  for (auto it = text.rbegin(); it != text.rend(); ++it)
    if (*it != '_') bits.push_back(codeOf(*it));
  return bits;
}

inline std::string textOf(const unsigned char* bits, int width) {
  std::string text;
  // A byte above 3 shows as '?', because digitOf would mask it to a valid digit and hide the bad
  // value.
  for (int i = width - 1; i >= 0; --i) text += bits[i] <= 3 ? digitOf(bits[i]) : '?';
  return text;
}

inline std::string textOf(const std::vector<unsigned char>& bits) {
  return textOf(bits.data(), static_cast<int>(bits.size()));
}

inline std::vector<uint32_t> packedOf(const std::string& text) {
  std::vector<uint32_t> pair(2, 0);
  std::vector<unsigned char> bits = bitsOf(text);
  // Digits past the 32nd are dropped, as a longer shift would be undefined. "1z" gives the pair 3
  // and 1.
  for (std::size_t i = 0; i < bits.size() && i < 32; ++i) {
    pair[0] |= static_cast<uint32_t>(bits[i] & 1u) << i;
    pair[1] |= static_cast<uint32_t>((bits[i] >> 1) & 1u) << i;
  }
  return pair;
}

inline std::string textOfPacked(const uint32_t* pair, int width) {
  std::string text;
  for (int i = width - 1; i >= 0; --i)
    text += digitOf(static_cast<unsigned char>(((pair[0] >> i) & 1u) | (((pair[1] >> i) & 1u) << 1)));
  return text;
}

// The low `width` bits of an unsigned number.
inline std::string binary(unsigned __int128 v, int width) {
  std::string text;
  // The test for 128 comes before the shift, which would be undefined from there on.
  for (int i = width - 1; i >= 0; --i) text += i < 128 && ((v >> i) & 1) ? '1' : '0';
  return text;
}

// 2^k + low, in width bits.
inline std::string powerPlus(int k, uint64_t low, int width) {
  std::string text = binary(low, width);
  // The digit is set, not added, so k must be below width and bit k of low clear: k 3, low 1,
  // width 5 gives "01001".
  text[static_cast<std::size_t>(width - 1 - k)] = '1';
  return text;
}

inline std::string repeated(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// A buffer of any representation, aligned for words and doubles.
struct Value {
  // The size leaves room for one byte per digit with zeros behind.
  Value(int type, const std::string& text) : storage(text.size() / 8 + 4, 0) {
    std::vector<unsigned char> bits = bitsOf(text);
    switch (type) {
      case VALUE_WORD:
      case VALUE_PACKED: {
        std::vector<uint32_t> pair = packedOf(text);
        // A word has no unknown mask, so x is stored as 0 and z as 1.
        std::memcpy(data(), pair.data(), type == VALUE_WORD ? 4 : 8);
        break;
      }
      case VALUE_BIT:
        *bytes() = bits.empty() ? 0 : bits[0];
        break;
      default:
        if (!bits.empty()) std::memcpy(data(), bits.data(), bits.size());
        break;
    }
  }
  explicit Value(double d) : storage(2, 0) { std::memcpy(data(), &d, sizeof d); }
  void* data() { return storage.data(); }
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(storage.data()); }
  uint32_t* words() { return reinterpret_cast<uint32_t*>(storage.data()); }
  double real() {
    double d;
    std::memcpy(&d, data(), sizeof d);
    return d;
  }
  std::string text(int type, int width) {
    switch (type) {
      case VALUE_WORD:
        return binary(words()[0], 32);
      case VALUE_PACKED:
        return textOfPacked(words(), width);
      case VALUE_BIT:
        return std::string(1, digitOf(*bytes()));
      default:
        return textOf(bytes(), width);
    }
  }
  std::vector<uint64_t> storage;
};

#endif
