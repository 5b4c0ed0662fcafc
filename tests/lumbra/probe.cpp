// lumbra_probe: reads value requests from standard input, one a line, and
// answers each through vpi_get_value on an object that holds the value.
//
//   get WANTED WIDTH STORED TEXT   the object's size is WIDTH, its value
//                                  STORED read from TEXT (the rest of the
//                                  line); the answer is printed as "=> ..."
//
// Formats are named bin oct dec hex scalar int real string vector strength
// time objtype suppress, or none for an object without a value. A vector
// TEXT is a list of aval/bval words in hexadecimal. Lines starting with # and
// empty lines are echoed; library messages appear where they are printed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "tests/lumbra/test_objects.h"

namespace {

const char* const kFormatNames[] = {"none", "bin", "oct", "dec", "hex", "scalar", "int", "real",
                                    "string", "vector", "strength", "time", "objtype", "suppress"};

int formatCode(const std::string& name) {
  for (int code = 0; code <= vpiSuppressVal; ++code)
    if (name == kFormatNames[code]) return code == 0 ? -1 : code;
  return -2;
}

const char* formatName(int code) { return code >= 1 && code <= vpiSuppressVal ? kFormatNames[code] : "format"; }

bool readStored(int format, const std::string& text, VpiValue& stored) {
  stored.format = format;
  stored.value.vector = nullptr;
  switch (format) {
    case -1: return true;
    case vpiScalarVal:
    case vpiIntVal: stored.value.integer = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 0)); return true;
    case vpiRealVal: stored.value.real = std::strtod(text.c_str(), nullptr); return true;
    case vpiVectorVal: {
      std::vector<VpiVecVal> pairs;
      std::istringstream words(text);
      std::string pair;
      while (words >> pair) {
        std::size_t slash = pair.find('/');
        if (slash == std::string::npos) return false;
        pairs.push_back({static_cast<uint32_t>(std::strtoul(pair.substr(0, slash).c_str(), nullptr, 16)),
                         static_cast<uint32_t>(std::strtoul(pair.substr(slash + 1).c_str(), nullptr, 16))});
      }
      if (pairs.empty()) pairs.push_back({0, 0});
      auto* vector = static_cast<VpiVecVal*>(designAlloc(pairs.size() * sizeof(VpiVecVal)));
      std::memcpy(vector, pairs.data(), pairs.size() * sizeof(VpiVecVal));
      stored.value.vector = vector;
      return true;
    }
    default: {
      char* copy = static_cast<char*>(designAlloc(text.size() + 1));
      std::memcpy(copy, text.c_str(), text.size() + 1);
      stored.value.str = copy;
      return true;
    }
  }
}

void printAnswer(const VpiValue& answer, int width) {
  int format = answer.format;
  std::printf("=> %s", formatName(format));
  switch (format) {
    case vpiBinStrVal:
    case vpiOctStrVal:
    case vpiDecStrVal:
    case vpiHexStrVal:
    case vpiStringVal:
      if (answer.value.str)
        std::printf(" \"%s\"", answer.value.str);
      else
        std::printf(" (no text)");
      break;
    case vpiScalarVal:
    case vpiIntVal: std::printf(" %d", answer.value.integer); break;
    case vpiRealVal: std::printf(" %.17g", answer.value.real); break;
    case vpiVectorVal: {
      int pairs = width > 32 ? (width + 31) / 32 : 1;
      for (int i = 0; i < pairs && answer.value.vector; ++i)
        std::printf(" %08x/%08x", answer.value.vector[i].aval, answer.value.vector[i].bval);
      break;
    }
    default: break;
  }
  std::printf("\n");
}

}  // namespace

int main() {
  setCurrentDesign(new VDesign);
  std::string line;
  int lineNo = 0;
  while (std::getline(std::cin, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') {
      std::printf("%s\n", line.c_str());
      continue;
    }
    std::istringstream fields(line);
    std::string command, wantedName, storedName;
    int width = 0;
    if (!(fields >> command >> wantedName >> width >> storedName) || command != "get") {
      std::fprintf(stderr, "line %d: expected: get WANTED WIDTH STORED TEXT\n", lineNo);
      return 2;
    }
    std::string text;
    std::getline(fields, text);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    int wanted = formatCode(wantedName), storedFormat = formatCode(storedName);
    auto* object = new TestObject(vpiConstant);
    VpiValue stored;
    if (wanted < 1 || storedFormat == -2 || !readStored(storedFormat, text, stored)) {
      std::fprintf(stderr, "line %d: bad format or value\n", lineNo);
      return 2;
    }
    object->setValue(&stored);
    object->setSize(width);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    VpiValue answer;
    answer.format = wanted;
    answer.value.vector = nullptr;
    vpi_get_value(object, &answer);
    printAnswer(answer, width);
    std::fflush(stdout);
  }
  return 0;
}
