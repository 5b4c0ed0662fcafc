// Naming conventions of the two customer rule sets (J and K) and the signal
// suffix check that every edition runs.
//
//   name tests          ASCII only: a name byte above 127 is never a letter
//   checkNamingRules    the J checks of every name, then the checks by kind
//   checkInstanceName   instances and gates
//   checkPortConnectionName, checkSignalSuffix

#include "lint/naming_rules.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/application.h"
#include "driver/message_ids.h"
#include "driver/outputs.h"
#include "driver/string_hash.h"
#include "lint/lint_checks.h"
#include "lint/lint_utils.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"

// ---- Name tests

namespace {

// Plain range tests do not depend on the locale and accept a negative char, which the <cctype>
// functions do not.
bool asciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool asciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool asciiLetter(char c) { return asciiUpper(c) || asciiLower(c); }
bool asciiDigit(char c) { return c >= '0' && c <= '9'; }

// A null or empty name answers false, and the tests built on this one inherit that. The test is a
// plain function pointer, so a lambda passed here must not capture.
bool anyOf(const char* name, bool (*test)(char)) {
  for (const char* p = name; p && *p; ++p)
    if (test(*p)) return true;
  return false;
}

}  // namespace

bool hasUpperCase(const char* name) { return anyOf(name, asciiUpper); }
bool hasLowerCase(const char* name) { return anyOf(name, asciiLower); }

bool hasIllegalNameChar(const char* name) {
  // Everything but ASCII letters, digits and the underscore counts as illegal, so "a$b" answers
  // true.
  return anyOf(name, [](char c) { return !asciiLetter(c) && !asciiDigit(c) && c != '_'; });
}

// For an empty name, name[0] is the terminator, which is no letter, so the answer is false.
bool startsWithLetter(const char* name) { return name && asciiLetter(name[0]); }

bool hasDoubleUnderscore(const char* name) {
  const char* first = name ? std::strchr(name, '_') : nullptr;
  return first && first[1] == '_';
}

// True only when the text after the last underscore is nonempty and all digits: "data_12" passes,
// while "data_", "data12" and "data_1a" do not.
bool endsWithDigitPart(const char* name) {
  const char* last = name ? std::strrchr(name, '_') : nullptr;
  if (!last || !last[1]) return false;
  for (const char* p = last + 1; *p; ++p)
    if (!asciiDigit(*p)) return false;
  return true;
}

// Accepts the master's name itself or that name with an underscore and a number: for master
// "fifo", "fifo" and "fifo_3" follow it, "fifo3" and "fifo_a" do not. Both arguments must be
// non-null.
bool instanceNameFollowsMaster(const char* name, const char* master) {
  const size_t n = std::strlen(master);
  if (std::strncmp(name, master, n) != 0) return false;
  if (!name[n]) return true;
  if (name[n] != '_') return false;
  for (const char* p = name + n + 1; *p; ++p)
    if (!asciiDigit(*p)) return false;
  return true;
}

namespace {

// A folded name and the name as first seen; the table keys on the copy.
struct VFoldedName {
  // first keeps the caller's pointer, not a copy, so the text of a recorded name must stay alive
  // until forgetCaseFoldedNames runs.
  VFoldedName(const std::string& folded, const char* name) : key(folded.c_str(), 1), first(name) {}
  VStringKey key;
  const char* first;
};

// Made on first use, kept for the run.
VStringHashTable* foldedNames = nullptr;
// Owns the records; forgetCaseFoldedNames walks this list to delete them.
std::vector<VFoldedName*>* foldedRecords = nullptr;

}  // namespace

// Compares each name with the first spelling seen of the same letters. After "Data", the name
// "DATA" answers true, and a second "Data" answers false because it is the same spelling. The
// table is shared by all callers, so names from different modules meet in it.
bool isCaseDuplicateName(const char* name) {
  if (!name) return false;
  if (!foldedNames) {
    foldedNames = new VStringHashTable(7);
    foldedRecords = new std::vector<VFoldedName*>;
  }
  std::string folded(name);
  for (char& c : folded)
    if (asciiLower(c)) c = static_cast<char>(c - 'a' + 'A');
  if (auto* seen = static_cast<VFoldedName*>(foldedNames->lookup(folded.c_str())))
    return std::strcmp(seen->first, name) != 0;
  VFoldedName* record = new VFoldedName(folded, name);
  foldedRecords->push_back(record);
  // The key must be the record's own text: folded is a local and its buffer is gone after the
  // return.
  foldedNames->insert(record->key.getText(), record);
  return false;
}

// Deleting null does nothing, so this may run before any name was recorded or twice in a row.
// Clearing both pointers makes the next isCaseDuplicateName start with an empty table.
void forgetCaseFoldedNames() {
  if (foldedRecords)
    for (VFoldedName* r : *foldedRecords) delete r;
  delete foldedRecords;
  foldedRecords = nullptr;
  delete foldedNames;
  foldedNames = nullptr;
}

// ---- The checks

namespace {

// Without an application object neither rule set counts as active, so the checks that depend on
// them stay silent.
bool jorvell() { return theApp && theApp->jorvellActive; }
bool kessick() { return theApp && theApp->kessickActive; }

bool isNamedBlockTaskOrFunction(int kind) {
  switch (kind) {
    case KIND_NAMED_SEQ_BLOCK:
    case KIND_NAMED_PAR_BLOCK:
    case KIND_TASK:
    case KIND_SCALAR_FUNCTION:
    case KIND_RANGE_FUNCTION:
    case KIND_INTEGER_FUNCTION:
    case KIND_TIME_FUNCTION:
    case KIND_REAL_FUNCTION:
    case KIND_REALTIME_FUNCTION:
      return true;
    default:
      return false;
  }
}

// The two rule sets are tested independently and can both report. With both active, an ordinary
// module "top" breaks the J rule for an upper case first letter, and "Top" breaks the K rule
// against upper case.
void checkModuleName(VDesignObject* module, const char* name, size_t length) {
  if (jorvell() && !asciiUpper(name[0])) module->report(WARN_FIRST_CHAR_NOT_UPPER, nullptr);
  if (!kessick()) return;
  // Eleven characters pass and twelve are reported; nets and regs are allowed one more.
  if (length > 11) module->report(WARN_NAME_TOO_LONG, nullptr);
  // Cells and ordinary modules have opposite case rules under K: a cell may hold no lower case
  // letter, any other module no upper case one.
  const bool cell = module->getCell();
  if (!cell && hasUpperCase(name)) module->report(WARN_UPPER_CASE_MODULE, nullptr);
  if (cell && hasLowerCase(name)) module->report(WARN_LOWER_CASE, nullptr);
  if (!startsWithLetter(name)) module->report(WARN_FIRST_CHAR_NOT_ALPH, nullptr);
  if (hasIllegalNameChar(name)) module->report(WARN_NON_ALPHANUM, nullptr);
}

// Primitives follow the case rule of cells, without asking getCell.
void checkPrimitiveName(VDesignObject* udp, const char* name, size_t length) {
  if (jorvell() && !asciiUpper(name[0])) udp->report(WARN_FIRST_CHAR_NOT_UPPER, nullptr);
  if (!kessick()) return;
  if (length > 11) udp->report(WARN_NAME_TOO_LONG, nullptr);
  if (hasLowerCase(name)) udp->report(WARN_LOWER_CASE, nullptr);
  if (!startsWithLetter(name)) udp->report(WARN_FIRST_CHAR_NOT_ALPH, nullptr);
}

void checkNetOrRegName(VDesignObject* d, const char* name, size_t length) {
  // Only an upper case letter fails here; a leading digit or underscore is caught by the letter
  // test that checkNamingRules runs for J.
  if (jorvell() && asciiUpper(name[0])) d->report(WARN_FIRST_CHAR_NOT_LOWER, nullptr);
  if (!kessick()) return;
  if (length > 12) d->report(WARN_NAME_TOO_LONG, nullptr);
  if (hasUpperCase(name)) d->report(WARN_UPPER_CASE, nullptr);
  if (!startsWithLetter(name)) d->report(WARN_FIRST_CHAR_NOT_ALPH, nullptr);
  if (hasIllegalNameChar(name)) d->report(WARN_NON_ALPHANUM, nullptr);
  // Reports "bus_3" but not "bus3", since the digits must follow an underscore.
  if (endsWithDigitPart(name)) d->report(WARN_NAME_ENDS_WITH_DIG, nullptr);
}

}  // namespace

// length must be the length of name; it is passed in so that it is measured once.
void checkInstanceName(const char* name, size_t length, VDesignObject* object) {
  if (!name || !object) return;
  const bool gate = object->kind() == KIND_GATE_INSTANCE;
  // A gate has no master to look up, so null stands for both a gate and an instance whose view is
  // not there.
  VDesignObject* master = gate ? nullptr : object->getView();
  if (jorvell()) {
    if (asciiLower(name[0])) object->report(WARN_FIRST_CHAR_NOT_UPPER, nullptr);
    // Every gate is reported under J, but a module instance only when its master is known and is a
    // cell.
    if (gate || (master && master->getCell())) object->report(WARN_CELL_INSTANTIATED, nullptr);
  }
  if (!kessick()) return;
  if (length > 11) object->report(WARN_NAME_TOO_LONG, nullptr);
  // A gate name may begin with '$' without a report; a module instance name may not.
  if (!startsWithLetter(name) && !(gate && name[0] == '$')) object->report(WARN_FIRST_CHAR_NOT_ALPH, nullptr);
  // A gate's master is a keyword, not a unit whose name an instance could
  // carry.
  const char* masterName = gate ? nullptr : object->getViewName();
  // The null test has to come first, because instanceNameFollowsMaster takes the length of the
  // master's name.
  if (masterName && *masterName && !instanceNameFollowsMaster(name, masterName))
    object->report(WARN_INST_NAME_NOT_MODULE, nullptr);
}

void checkNamingRules(VDesignObject* object) {
  if (!object) return;
  const char* name = object->getName();
  if (!name || !*name) return;
  const int kind = object->kind();
  // Nine is the length of the prefix, so "$instance12" is skipped too. The return comes before
  // isCaseDuplicateName, so such names never enter its table.
  if (kind == KIND_GATE_INSTANCE && std::strncmp(name, "$instance", 9) == 0) return;
  const bool j = jorvell();
  const bool k = kessick();
  if (!j && !k) return;
  const size_t length = std::strlen(name);
  // These run for every kind of object, including those the switch below has no case for.
  if (j) {
    if (isCaseDuplicateName(name)) object->report(WARN_NON_UNIQUE_CASE, nullptr);
    if (hasIllegalNameChar(name)) object->report(WARN_NON_ALPHANUM, nullptr);
    if (!startsWithLetter(name)) object->report(WARN_FIRST_CHAR_NOT_ALPH, nullptr);
    if (hasDoubleUnderscore(name)) object->report(WARN_DOUBLE_UNDERSCORE, nullptr);
  }
  // Only J has a rule for these kinds, so they leave before the switch.
  if (isNamedBlockTaskOrFunction(kind)) {
    if (j && !asciiUpper(name[0])) object->report(WARN_FIRST_CHAR_NOT_UPPER, nullptr);
    return;
  }
  switch (kind) {
    case KIND_MODULE:
      checkModuleName(object, name, length);
      break;
    case KIND_UDP:
      checkPrimitiveName(object, name, length);
      break;
    case KIND_MODULE_INSTANCE:
    case KIND_GATE_INSTANCE:
      checkInstanceName(name, length, object);
      break;
    case KIND_PARAMETER:
    case KIND_SPECPARAM:
      // Needs no rule set test: the return above has already ensured that J or K is active, and
      // the rule holds for both.
      if (hasLowerCase(name)) object->report(WARN_LOWER_CASE, nullptr);
      break;
    case KIND_TIME_VAR:
    case KIND_INTEGER_VAR:
    case KIND_REAL_VAR:
    case KIND_NAMED_EVENT:
      if (j && asciiUpper(name[0])) object->report(WARN_FIRST_CHAR_NOT_LOWER, nullptr);
      break;
    case KIND_NET:
    case KIND_REG_VAR:
      checkNetOrRegName(object, name, length);
      break;
    default:
      break;
  }
}

// The comparison is exact, including case. A connection for which no variable or no name is found
// counts as different, and the report goes to the connection, not the port.
void checkPortConnectionName(VDesignObject* port, VDesignObject* connection) {
  if (!jorvell() || !port || !connection) return;
  const char* portName = port->getName();
  if (!portName) return;
  VDesignObject* signal = referencedVariable(connection);
  const char* signalName = signal ? signal->getName() : nullptr;
  if (signalName && std::strcmp(signalName, portName) == 0) return;
  connection->report(WARN_PORT_NAME_DIFFERS, nullptr);
}

// The letter may stand anywhere after the first underscore, so letters can be combined: "rst_rz"
// satisfies both 'r' and 'z'. A name without an underscore, such as "clk" for 'c', is reported.
void checkSignalSuffix(VDesignObject* object, const char* name, int letter) {
  if (!name) return;
  // The range test matters because strchr converts the letter to char: 0 would match the
  // terminator of any name, and a value above 255 could wrap to an ordinary character.
  if (const char* underscore = std::strchr(name, '_'))
    if (letter > 0 && letter < 256 && std::strchr(underscore + 1, letter)) return;
  int number = 0;
  switch (letter) {
    case 'c': number = WARN_BAD_SFFX_CLK; break;
    case 'o': number = WARN_BAD_SFFX_OPN; break;
    case 'r': number = WARN_BAD_SFFX_RST; break;
    case 's': number = WARN_BAD_SFFX_SNC; break;
    case 't': number = WARN_BAD_SFFX_HIZ; break;
    case 'z': number = WARN_BAD_SFFX_NEG; break;
    default:
      // Reached only when the name did not already pass above. It prints a line instead of a lint
      // message, since no message number belongs to the letter.
      std::printf("!!!!! Illegal suffix: %d(%c)\n", letter, static_cast<char>(letter));
      flushStandardOutput();
      return;
  }
  // A null object is allowed: the name is still tested, but nothing is reported.
  if (object) object->report(number, nullptr);
}
