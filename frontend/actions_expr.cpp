// Grammar actions that build expressions.
//   numbers
//   names, references and implicit declarations
//   port references
//   selects
//   expression lists and concatenations

#include <climits>
#include <cstdlib>
#include <cstring>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "frontend/lexer.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/references.h"

namespace {

// ---- Numbers.

int baseCode(char letter) {
  switch (letter) {
    case 'b':
    case 'B':
      return BASE_BINARY;
    case 'o':
    case 'O':
      return BASE_OCTAL;
    case 'd':
    case 'D':
      return BASE_DECIMAL;
    case 'h':
    case 'H':
      return BASE_HEX;
    default:
      return BASE_OTHER;
  }
}

// The value of the child's cell, which goes with it.
int32_t takeChildInteger(int item, int* overflowed = nullptr) {
  if (item <= 0) {
    if (overflowed) *overflowed = 0;
    return 0;
  }
  void*& cell = (*theAstTable)[item].attached;
  const int32_t value = takeInteger(cell, overflowed);
  cell = nullptr;
  return value;
}

double takeChildReal(int item) {
  if (item <= 0) return 0.0;
  void*& cell = (*theAstTable)[item].attached;
  const double value = takeReal(cell);
  cell = nullptr;
  return value;
}

// ---- References.

void declareImplicitWire(const char* name) { currentScope->declare(new VNetDecl(name, NET_WIRE)); }

// A reference to a name that nothing declares yet: a wire in a port list, a
// wire with a warning in a connection list, else a placeholder reg after
// the undefined-variable error.
void declareImplicitly(const char* name) {
  if (implicitPortMode) {
    declareImplicitWire(name);
  } else if (implicitNetMode) {
    declareImplicitWire(name);
    reportPreprocessorMessage(WARN_IMPLCT_DCLRTN, name, actionFile(), actionLine());
  } else {
    reportMessage(ERR_UNDEF_VAR, name, actionFile(), actionLine());
    VRegDecl* placeholder = new VRegDecl(name);
    placeholder->nodeInfo->reported = 1;
    currentScope->declare(placeholder);
  }
}

// The identifier of a port list's reference; undeclared names become wires.
VIdentifier* portIdentifier(const char* name) {
  if (!currentScope || !name) return nullptr;
  if (!currentScope->findInScopes(name)) declareImplicitWire(name);
  return new VIdentifier(name);
}

}  // namespace

namespace tbl_act {

// ---- Numbers.

void _unsignednumber() {
  const char* text = shiftedTokenText();
  uint32_t wrapped = 0;
  uint64_t exact = 0;
  int overflowed = 0;
  for (const char* p = text; p && *p; ++p) {
    if (*p == '_') continue;
    if (*p < '0' || *p > '9') break;
    const unsigned digit = static_cast<unsigned>(*p - '0');
    wrapped = wrapped * 10u + digit;
    if (!overflowed) {
      exact = exact * 10u + digit;
      overflowed = exact > 2147483647u;
    }
  }
  if (overflowed) reportMessage(ERR_DEC_NUM_OVRFLW, text, actionFile(), actionLine());
  VActionCell* cell = newCell();
  cell->integer = static_cast<int32_t>(wrapped);
  cell->overflowed = overflowed;
  attach(cell);
}

void _decimalnumber() { attachObject(new VDecimalNumber(takeChildInteger(itemChild(0)))); }

void _unsignedfloating() {
  const char* text = shiftedTokenText();
  // The digits without their underscores, in a copy: the token's text is the
  // identifier table's and stays as it was read.
  char local[64];
  const size_t length = text ? std::strlen(text) : 0;
  char* digits = length < sizeof local ? local : static_cast<char*>(std::malloc(length + 1));
  size_t n = 0;
  for (size_t i = 0; i < length; ++i)
    if (text[i] != '_') digits[n++] = text[i];
  digits[n] = 0;
  VActionCell* cell = newCell();
  cell->real = std::strtod(digits, nullptr);
  if (digits != local) std::free(digits);
  attach(cell);
}

void _floatingnumber() { attachObject(new VRealNumber(takeChildReal(itemChild(0)))); }

void _basednumber() {
  const char* text = shiftedTokenText();
  attachObject(new VBasedNumber(baseCode(baseLetter(skipSpaces(text))), basedDigits(text)));
}

void _widthedbasednumber() {
  int overflowed = 0;
  const int32_t size = takeChildInteger(itemChild(0), &overflowed);
  VBasedNumber* number = objectCast<VBasedNumber>(objectOf(itemChild(1)));
  if (number) {
    // A size past 32 bits has had its message; it goes on as the largest.
    number->setNumberWidth(overflowed ? INT32_MAX : size);
    number->setWasWidthed(1);
  }
  attachObject(number);
}

// ---- Names and references.

void _identifier() {
  const char* text = shiftedTokenText();
  attachName(text && text[0] == '\\' ? text + 1 : text);
}

void _namedreference() {
  const char* name = nameOf(itemChild(0));
  if (!currentScope || !name) return;
  attachObject(new VIdentifier(name));
  if (!currentScope->findInScopes(name)) declareImplicitly(name);
}

void _forwardnamedreference() {
  const char* name = nameOf(itemChild(0));
  if (name) attachObject(new VIdentifier(name));
}

void _dottedreference() { attachObject(new VDottedIdentifier(dottedNameParts(valueOf(itemChild(0))))); }

// ---- Port references.

void _portreference() { attachObject(portIdentifier(nameOf(itemChild(0)))); }

void _portbitselect() {
  if (VIdentifier* id = portIdentifier(nameOf(itemChild(0)))) attachObject(new VBitSelect(id, objectOf(itemChild(1))));
}

void _portrangeselect() {
  if (VIdentifier* id = portIdentifier(nameOf(itemChild(0))))
    attachObject(new VPartSelect(id, objectCast<VRange>(objectOf(itemChild(1)))));
}

// ---- Selects.

void _bitselect() { attachObject(new VBitSelect(objectOf(itemChild(0)), objectOf(itemChild(1)))); }

void _rangeselect() {
  attachObject(new VPartSelect(objectOf(itemChild(0)), objectCast<VRange>(objectOf(itemChild(1)))));
}

// ---- Expression lists and concatenations.

void _expressionlist() { attach(collectChildren()); }

void _concatenation() {
  VObjectList* list = listOf(itemChild(0));
  attachObject(new VConcatenation(OP_CONCATENATION, list ? list : new VObjectList(0)));
}

}  // namespace tbl_act
