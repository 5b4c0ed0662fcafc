// Conversion of value records between the value formats.
//
//   helpers: design-owned texts and vectors, digit classes
//   newConvertToBinStr, convertFromBinStrToInt: texts into 32-bit binary
//   newConvertFromInt, newConvertFromBinStr: integers and binary texts out
//   valueConvert: the table of source and wanted formats
#include "LUMBRA/value.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "LUMBRA/messages.h"
#include "LUMBRA/object.h"
#include "LUMBRA/vpi_codes.h"

namespace {

char* keepText(const std::string& text) {
  char* kept = static_cast<char*>(designAlloc(text.size() + 1));
  std::memcpy(kept, text.data(), text.size());
  kept[text.size()] = '\0';
  return kept;
}

// At least one pair, so the first word of a vector always exists.
VpiVecVal* newVector(int width) {
  std::size_t pairs = width > 32 ? (static_cast<std::size_t>(width) + 31) / 32 : 1;
  auto* vector = static_cast<VpiVecVal*>(designAlloc(pairs * sizeof(VpiVecVal)));
  std::memset(vector, 0, pairs * sizeof(VpiVecVal));
  return vector;
}

const char* textOf(const VpiValue* record) { return record->value.str ? record->value.str : ""; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isXDigit(char c) { return c == 'x' || c == 'X'; }
bool isZDigit(char c) { return c == 'z' || c == 'Z' || c == '?'; }

// Bits per character of a digit-text format: 0 stands for decimal.
int bitsOfFormat(int format) {
  switch (format) {
    case vpiBinStrVal: return 1;
    case vpiOctStrVal: return 3;
    case vpiHexStrVal: return 4;
    case vpiStringVal: return 8;
    default: return 0;
  }
}

// The width a text gives when no width is asked for.
int naturalWidth(const char* text, int bitsPerChar) {
  long long width = 0;
  for (const char* p = text; *p; ++p)
    if (*p != '_') width += bitsPerChar;
  return width > INT_MAX ? INT_MAX : static_cast<int>(width);
}

void setVectorBit(VpiVecVal* vector, int position, unsigned aval, unsigned bval) {
  VpiVecVal& pair = vector[position / 32];
  pair.aval |= (aval & 1u) << (position % 32);
  pair.bval |= (bval & 1u) << (position % 32);
}

// Fills a vector of the width from a digit text, last character first.
VpiVecVal* vectorFromDigits(const char* text, int width, int bitsPerChar) {
  if (width <= 0) width = naturalWidth(text, bitsPerChar);
  VpiVecVal* vector = newVector(width);
  int position = 0;
  for (std::size_t i = std::strlen(text); i-- > 0 && position < width;) {
    char c = text[i];
    if (c == '_') continue;
    int digit = digitValue(c);
    if (digit < 0) digit = static_cast<unsigned char>(c);
    for (int bit = 0; bit < bitsPerChar && position < width; ++bit, ++position) {
      if (isXDigit(c))
        setVectorBit(vector, position, 1, 1);
      else if (isZDigit(c))
        setVectorBit(vector, position, 0, 1);
      else
        setVectorBit(vector, position, static_cast<unsigned>(digit) >> bit, 0);
    }
  }
  char first = text[0];
  for (; position < width; ++position) {
    if (first == 'x' || first == 'X')
      setVectorBit(vector, position, 1, 1);
    else if (first == 'z' || first == 'Z')
      setVectorBit(vector, position, 0, 1);
    else
      break;
  }
  return vector;
}

void writeBits(std::string& work, uint32_t value) {
  for (int bit = 0; bit < 32; ++bit) work[31 - bit] = (value >> bit) & 1u ? '1' : '0';
}

// The standard decimal reading: leading blanks, an optional sign, digits;
// the low 32 bits of what they spell.
int32_t readDecimal(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint32_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

// Toward zero, held to the integer range (and 0 for a value that is none).
int32_t truncateReal(double real) {
  if (std::isnan(real)) return 0;
  if (real >= 2147483647.0) return INT32_MAX;
  if (real <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(real);
}

// Fits digits to a count of characters: '0's in front, or the rightmost ones.
std::string fitDigits(const std::string& digits, int count) {
  if (count <= 0) return digits;
  std::size_t n = static_cast<std::size_t>(count);
  if (digits.size() >= n) return digits.substr(digits.size() - n);
  return std::string(n - digits.size(), '0') + digits;
}

int digitCount(int width, int bitsPerChar) { return width > 0 ? (width + bitsPerChar - 1) / bitsPerChar : 0; }

// The character form of bytes, most significant first, without leading
// zero bytes (which would end the text).
std::string characters(const std::vector<unsigned char>& bytesMsbFirst) {
  std::string text;
  for (unsigned char byte : bytesMsbFirst)
    if (byte != 0 || !text.empty()) text += static_cast<char>(byte);
  return text;
}

// The two's-complement pattern of an integer at a width: its own 32 bits,
// the sign repeated above them, nothing above the width. Every format shows
// this one pattern.
unsigned patternBit(int32_t value, int width, int position) {
  if (position < 0 || position >= width) return 0;
  if (position >= 32) return value < 0 ? 1u : 0u;
  return (static_cast<uint32_t>(value) >> position) & 1u;
}

// The number the pattern spells: read as signed when the integer is
// negative, so that -5 is -5 at any width it fits, and as unsigned
// otherwise.
long long readingAtWidth(int32_t value, int width) {
  if (width >= 32) return value;
  uint32_t mask = (1u << width) - 1u;
  uint32_t pattern = static_cast<uint32_t>(value) & mask;
  if (value < 0 && (pattern >> (width - 1)) & 1u) return static_cast<long long>(pattern) - (1ll << width);
  return pattern;
}

// The digits of the pattern at the width, most significant first; the top
// digit holds what is left of the width.
std::string patternDigits(int32_t value, int width, int bitsPerChar) {
  static const char kDigits[] = "0123456789abcdef";
  int count = digitCount(width, bitsPerChar);
  std::string digits(static_cast<std::size_t>(count), '0');
  for (int d = 0; d < count; ++d) {
    unsigned digit = 0;
    for (int bit = bitsPerChar - 1; bit >= 0; --bit) digit = (digit << 1) | patternBit(value, width, d * bitsPerChar + bit);
    digits[static_cast<std::size_t>(count - 1 - d)] = kDigits[digit];
  }
  return digits;
}

// A vector of the width holding the integer's pattern.
VpiVecVal* vectorFromInteger(int32_t value, int width) {
  if (width <= 0) width = 32;
  VpiVecVal* vector = newVector(width);
  int words = (width + 31) / 32;
  for (int word = 0; word < words; ++word) {
    uint32_t aval = 0;
    for (int bit = 31; bit >= 0; --bit) aval = (aval << 1) | patternBit(value, width, word * 32 + bit);
    vector[word].aval = aval;
  }
  return vector;
}

void cannotConvert(int from, int to, int width) {
  printMessage("!!! Cannot convert from type %d to type %d (width = %d)\n", from, to, width);
}

}  // namespace

char* newConvertToBinStr(const char* text, int width, int bitsPerChar) {
  if (!text) text = "";
  std::string work(32, '0');
  int natural = 0;
  if (bitsPerChar == 0) {
    uint32_t value = 0;
    bool warned = false;
    for (const char* p = text; *p; ++p) {
      if (*p < '0' || *p > '9') continue;
      uint64_t next = uint64_t(value) * 10u + static_cast<uint64_t>(*p - '0');
      if (next > UINT32_MAX && !warned) {
        printMessage("Decimal bit vector is truncated to 32 bits: %s\n", text);
        warned = true;
      }
      value = static_cast<uint32_t>(next);
    }
    writeBits(work, value);
    natural = 32;
  } else if (bitsPerChar == 1 || bitsPerChar == 3 || bitsPerChar == 4) {
    int filled = 0;
    bool ended = false;
    auto place = [&](char bit) {
      if (filled < 32) {
        work[31 - filled++] = bit;
      } else if (bit == '1') {
        printMessage("String too long to fit in 32 bits: %s (%d)\n", text, bitsPerChar);
        ended = true;
      }
    };
    for (std::size_t i = std::strlen(text); i-- > 0 && !ended;) {
      char c = text[i];
      if (c == '_') continue;
      if (filled == 32) {
        printMessage("Decimal bit vector is truncated to 32 bits: %s (%d)\n", text, bitsPerChar);
        break;
      }
      int digit = digitValue(c);
      if (digit >= 0) {
        for (int bit = 0; bit < bitsPerChar && !ended; ++bit) place((digit >> bit) & 1 ? '1' : '0');
      } else if (isXDigit(c) || isZDigit(c)) {
        for (int bit = 0; bit < bitsPerChar && !ended; ++bit) place(c);
      } else {
        printMessage("Illegal character %c in bit vector %s (%d)\n", c, text, bitsPerChar);
      }
    }
    natural = filled;
  } else if (bitsPerChar == 8) {
    std::size_t length = std::strlen(text);
    const char* used = text;
    if (length > 4) {
      printMessage("Decimal bit vector is truncated to 32 bits: %s\n", text);
      used = text + length - 4;
    }
    uint32_t value = 0;
    for (const char* p = used; *p; ++p) value = (value << 8) | static_cast<unsigned char>(*p);
    writeBits(work, value);
    natural = 8 * static_cast<int>(std::strlen(used));
  }
  int resultWidth = width > 0 ? width : natural > 0 ? natural : 32;
  if (resultWidth > 32) return keepText(std::string(static_cast<std::size_t>(resultWidth - 32), '0') + work);
  return keepText(work.substr(static_cast<std::size_t>(32 - resultWidth)));
}

int32_t convertFromBinStrToInt(const char* text) {
  if (!text) return 0;
  uint32_t value = 0;
  bool warned = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '_') continue;
    // A bit about to be shifted out of 32 is lost.
    if ((value & 0x80000000u) && !warned) {
      printMessage("Bit vector is truncated to 32 bits: %s\n", text);
      warned = true;
    }
    // X and Z bits read as 0, as in any integer view of a four-state value.
    value = (value << 1) | (*p == '1' ? 1u : 0u);
  }
  return static_cast<int32_t>(value);
}

char* newConvertFromInt(int32_t value, int width, int bitsPerChar) {
  // A width of 0 is the integer's own 32 bits, written without leading zero
  // digits.
  int bits = width > 0 ? width : 32;
  switch (bitsPerChar) {
    case 0:
      return keepText(std::to_string(readingAtWidth(value, bits)));
    case 1:
    case 3:
    case 4: {
      std::string digits = patternDigits(value, bits, bitsPerChar);
      if (width <= 0) {
        std::size_t first = digits.find_first_not_of('0');
        digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
      }
      return keepText(digits);
    }
    case 8: {
      std::vector<unsigned char> bytes;
      for (int position = digitCount(bits, 8) * 8 - 8; position >= 0; position -= 8) {
        unsigned byte = 0;
        for (int bit = 7; bit >= 0; --bit) byte = (byte << 1) | patternBit(value, bits, position + bit);
        bytes.push_back(static_cast<unsigned char>(byte));
      }
      return keepText(characters(bytes));
    }
    default:
      return keepText("");
  }
}

char* newConvertFromBinStr(const char* text, int width, int bitsPerChar) {
  if (!text) text = "";
  std::string bits;
  for (const char* p = text; *p; ++p)
    if (*p != '_') bits += *p;
  if (width > 0 && static_cast<std::size_t>(width) < bits.size()) bits = bits.substr(bits.size() - static_cast<std::size_t>(width));
  if (bitsPerChar == 3 || bitsPerChar == 4) {
    static const char kDigits[] = "0123456789abcdef";
    std::string digits;
    std::size_t group = static_cast<std::size_t>(bitsPerChar);
    for (std::size_t end = bits.size(); end > 0;) {
      std::size_t start = end > group ? end - group : 0;
      unsigned digit = 0;
      bool anyX = false, anyZ = false, allX = true, allZ = true;
      for (std::size_t i = start; i < end; ++i) {
        char c = bits[i];
        bool x = isXDigit(c), z = isZDigit(c);
        anyX |= x;
        anyZ |= z;
        allX &= x;
        allZ &= z;
        digit = (digit << 1) | (c == '1' ? 1u : 0u);
      }
      char out = kDigits[digit];
      if (allX) out = 'x';
      else if (allZ) out = 'z';
      else if (anyX) out = 'X';
      else if (anyZ) out = 'Z';
      digits.insert(digits.begin(), out);
      end = start;
    }
    if (digits.empty()) digits = "0";
    return keepText(fitDigits(digits, digitCount(width, bitsPerChar)));
  }
  if (bitsPerChar == 8) {
    std::vector<unsigned char> bytes;
    for (std::size_t end = bits.size(); end > 0;) {
      std::size_t start = end > 8 ? end - 8 : 0;
      unsigned byte = 0;
      for (std::size_t i = start; i < end; ++i) byte = (byte << 1) | (bits[i] == '1' ? 1u : 0u);
      bytes.insert(bytes.begin(), static_cast<unsigned char>(byte));
      end = start;
    }
    return keepText(characters(bytes));
  }
  if (bitsPerChar == 0) {
    bool anyX = false, anyZ = false, allX = !bits.empty(), allZ = !bits.empty();
    for (char c : bits) {
      anyX |= isXDigit(c);
      anyZ |= isZDigit(c);
      allX &= isXDigit(c);
      allZ &= isZDigit(c);
    }
    if (anyX) return keepText(allX ? "x" : "X");
    if (anyZ) return keepText(allZ ? "z" : "Z");
    // Any width: decimal digits kept least significant first.
    std::vector<unsigned char> decimal(1, 0);
    for (char c : bits) {
      unsigned carry = c == '1' ? 1u : 0u;
      for (unsigned char& d : decimal) {
        unsigned v = d * 2u + carry;
        d = static_cast<unsigned char>(v % 10u);
        carry = v / 10u;
      }
      if (carry) decimal.push_back(static_cast<unsigned char>(carry));
    }
    std::string digits;
    for (std::size_t i = decimal.size(); i-- > 0;) digits += static_cast<char>('0' + decimal[i]);
    return keepText(digits);
  }
  return keepText(fitDigits(bits, width));
}

void valueConvert(const VpiValue* from, int sourceWidth, VpiValue* to, int width) {
  (void)sourceWidth;
  int source = from->format;
  int wanted = to->format;
  if (wanted < vpiBinStrVal || wanted > vpiVectorVal) {
    cannotConvert(source, wanted, width);
    return;
  }
  switch (source) {
    case vpiBinStrVal: {
      const char* text = textOf(from);
      switch (wanted) {
        case vpiBinStrVal: to->value.str = from->value.str; return;
        case vpiScalarVal:
        case vpiIntVal: to->value.integer = convertFromBinStrToInt(text); return;
        case vpiRealVal: to->value.real = convertFromBinStrToInt(text); return;
        case vpiVectorVal: to->value.vector = vectorFromDigits(text, width, 1); return;
        default: to->value.str = newConvertFromBinStr(text, width, bitsOfFormat(wanted)); return;
      }
    }
    case vpiOctStrVal:
    case vpiHexStrVal:
    case vpiStringVal: {
      const char* text = textOf(from);
      int bitsPerChar = bitsOfFormat(source);
      if (wanted == source) {
        to->value.str = from->value.str;
        return;
      }
      switch (wanted) {
        case vpiBinStrVal: to->value.str = newConvertToBinStr(text, width, bitsPerChar); return;
        case vpiScalarVal:
        case vpiIntVal: to->value.integer = convertFromBinStrToInt(newConvertToBinStr(text, 0, bitsPerChar)); return;
        case vpiRealVal: to->value.real = convertFromBinStrToInt(newConvertToBinStr(text, 0, bitsPerChar)); return;
        case vpiVectorVal:
          if (source == vpiStringVal) {
            // Character k goes to byte k mod 4 of word k / 4, as far as the
            // vector reaches.
            if (width <= 0) width = naturalWidth(text, 8);
            VpiVecVal* vector = newVector(width);
            std::size_t words = width > 32 ? (static_cast<std::size_t>(width) + 31) / 32 : 1;
            for (std::size_t k = 0; text[k] && k / 4 < words; ++k)
              vector[k / 4].aval |= uint32_t(static_cast<unsigned char>(text[k])) << (8 * (k % 4));
            to->value.vector = vector;
          } else {
            to->value.vector = vectorFromDigits(text, width, bitsPerChar);
          }
          return;
        default:
          to->value.str = newConvertFromBinStr(newConvertToBinStr(text, 0, bitsPerChar), width, bitsOfFormat(wanted));
          return;
      }
    }
    case vpiDecStrVal: {
      if (wanted == vpiDecStrVal) {
        to->value.str = from->value.str;
        return;
      }
      int32_t integer = readDecimal(textOf(from));
      switch (wanted) {
        case vpiScalarVal:
        case vpiIntVal: to->value.integer = integer; return;
        case vpiRealVal: to->value.real = integer; return;
        case vpiVectorVal:
          to->value.vector = vectorFromInteger(integer, width);
          return;
        default: to->value.str = newConvertFromInt(integer, width, bitsOfFormat(wanted)); return;
      }
    }
    case vpiScalarVal:
    case vpiIntVal:
    case vpiRealVal: {
      int32_t integer = source == vpiRealVal ? truncateReal(from->value.real) : from->value.integer;
      switch (wanted) {
        case vpiScalarVal:
        case vpiIntVal: to->value.integer = integer; return;
        case vpiRealVal:
          if (source == vpiRealVal)
            to->value = from->value;  // all 8 bytes, as stored
          else
            to->value.real = integer;
          return;
        case vpiVectorVal:
          to->value.vector = vectorFromInteger(integer, width);
          return;
        default: to->value.str = newConvertFromInt(integer, width, bitsOfFormat(wanted)); return;
      }
    }
    case vpiVectorVal:
      if (wanted == vpiVectorVal) {
        to->value.vector = from->value.vector;
        return;
      }
      break;
    default:
      break;
  }
  cannotConvert(source, wanted, width);
}
