// The entry point of tessary_n, its -w options and the warning line.
#include "tessary_n/lint_app.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "LUMBRA/frontend.h"
#include "LUMBRA/library.h"
#include "LUMBRA/process.h"

const char* const kProgramName = "tessary_n";
const char* const kProgramVersion = "4.20";

std::set<int32_t>& suppressedWarnings() {
  static auto* warnings = new std::set<int32_t>;
  return *warnings;
}

bool& noWarnings() {
  static bool none = false;
  return none;
}

namespace {

// The number after "-w", read as the C library reads one (leading blanks, a
// sign, digits; 0 when there are none), but false when it does not fit in
// 32 bits instead of an undefined value.
bool readWarningNumber(const char* text, int32_t& value) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > 2147483648LL) return false;
  }
  long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

}  // namespace

void readWarningOptions(std::set<int32_t>& suppressed) {
  CFrontEnd* frontEnd = theFrontEnd();
  if (!frontEnd) return;
  for (const std::string& option : frontEnd->commandLine().minusOptions()) {
    if (option == "-w") noWarnings() = true;
    if (option.compare(0, 2, "-w") != 0) continue;
    int32_t number = 0;
    if (readWarningNumber(option.c_str() + 2, number) && number > 0) suppressed.insert(number);
  }
}

bool isDeclaredItem(vpiHandle object) {
  switch (vpi_get(vpiType, object)) {
    case vpiConstant:
    case vpiIntegerVar:
    case vpiMemoryWord:
    case vpiNet:
    case vpiNetBit:
    case vpiParameter:
    case vpiPartSelect:
    case vpiReg:
    case vpiRegBit: return true;
    default: return false;
  }
}

bool lintWarn(int number, const char* text, vpiHandle object, vpiHandle position) {
  if (noWarnings() || suppressedWarnings().count(number)) return false;
  vpiHandle place = object && vpi_get(vpiLineNo, object) >= 1 && !isDeclaredItem(object) ? object : position;
  if (!place) return false;
  int line = vpi_get(vpiLineNo, place);
  if (line <= 0) return false;
  VOutputWrite writing;
  // The head is put together here rather than by printf: this is the line
  // of every warning. "(W%d)  ", padded to three digits, then "%s, line
  // %3d: ".
  static auto* head = new std::string;
  head->assign("(W").append(std::to_string(number)).append(")  ");
  if (number < 100) head->push_back(' ');
  if (number < 10) head->push_back(' ');
  // Names and texts are printed as arguments; a missing one is left out.
  if (const char* file = vpi_get_str(vpiFile, place)) {
    std::string digits = std::to_string(line);
    head->append(file).append(", line ");
    if (digits.size() < 3) head->append(3 - digits.size(), ' ');
    head->append(digits).append(": ");
    if (text) head->append(text);
    head->append(": ");
  }
  std::fwrite(head->data(), 1, head->size(), stdout);
  lb_printObject(object);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  return true;
}

int program_main(int argc, const char* const* argv) {
  if (argc == 2 && argv[1] && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s, version %s\n", kProgramName, kProgramVersion);
    std::fflush(stdout);
    return 0;
  }
  lb_init(argc, argv);
  lb_setDesign(lb_newDesign());
  if (lb_readDesign(argc, argv) != 0) {
    std::fflush(stdout);
    std::fputs("Errors were found in the design\n", stderr);
    return 1;
  }
  readWarningOptions(suppressedWarnings());
  lb_buildTopInstances();
  VObject* modules = vpi_iterate(vpiModule, nullptr);
  while (VObject* module = vpi_scan(modules)) {
    int type = vpi_get(vpiType, module);
    if (type == vpiModule)
      lintModuleDefn(module);
    else if (type == vpiUdpDefn)
      lintUdpDefn(module);
  }
  return 0;
}
