// Grammar actions that build expressions.
//   numbers and strings
//   names, references and implicit declarations
//   port references
//   selects and calls
//   operators
//   edges
//   expression lists and concatenations

#include <climits>
#include <cstdlib>
#include <cstring>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "frontend/action_support.h"
#include "frontend/lexer.h"
#include "tree/arena.h"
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

unsigned char takeChildEdgeMask(int item) {
  if (item <= 0) return 0;
  void*& cell = (*theAstTable)[item].attached;
  const unsigned char mask = takeEdgeMask(cell);
  cell = nullptr;
  return mask;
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
    placeholder->implicitDeclaration = 1;
    currentScope->declare(placeholder);
  }
}

// The identifier of a port list's reference; undeclared names become wires.
VIdentifier* portIdentifier(const char* name) {
  if (!currentScope || !name) return nullptr;
  if (!currentScope->findInScopes(name)) declareImplicitWire(name);
  return new VIdentifier(name);
}

// ---- Operators.

VObjectList* listOfOne(VDesignObject* object) {
  VObjectList* list = VObjectList::withRoomFor(1);
  list->append(object);
  return list;
}

VObjectList* listOfTwo(VDesignObject* first, VDesignObject* second) {
  VObjectList* list = VObjectList::withRoomFor(2);
  list->append(first);
  list->append(second);
  return list;
}

// Operands in source order, in a list the operator keeps.
template <class Op>
void operatorOf(int code) {
  attachObject(new Op(code, collectChildren()));
}

template <class Op>
void fixedOperatorOf() {
  attachObject(new Op(collectChildren()));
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

// The text between the quotes, in a copy: the token's text is the identifier
// table's and stays as it was read.
void _string() {
  const char* text = shiftedTokenText();
  const size_t length = text ? std::strlen(text) : 0;
  const char* body = "";
  if (length > 2) {
    char* copy = static_cast<char*>(arenaAlloc(length - 1));
    std::memcpy(copy, text + 1, length - 2);
    copy[length - 2] = 0;
    body = copy;
  }
  attachObject(new VStringConst(body));
}

// ---- Names and references.

void _identifier() {
  const char* text = shiftedTokenText();
  attachName(text && text[0] == '\\' ? text + 1 : text);
}

void _systemidentifier() { attachName(shiftedTokenText()); }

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

// A select needs what it selects from: a repair can leave a range or an
// index without it (a case item "[3:0]:"), and that is no expression.
void _bitselect() {
  if (VDesignObject* target = objectOf(itemChild(0))) attachObject(new VBitSelect(target, objectOf(itemChild(1))));
}

void _rangeselect() {
  if (VDesignObject* target = objectOf(itemChild(0)))
    attachObject(new VPartSelect(target, objectCast<VRange>(objectOf(itemChild(1)))));
}

void _functioncall() {
  const char* name = nameOf(itemChild(0));
  attachObject(new VFunctionCall(name ? new VIdentifier(name) : nullptr, listOf(itemChild(1))));
}

void _dottedfunctioncall() {
  attachObject(new VFunctionCall(new VDottedIdentifier(dottedNameParts(valueOf(itemChild(0)))), listOf(itemChild(1))));
}

void _systemfunctioncall() { attachObject(new VSysFunctionCall(nameOf(itemChild(0)), listOf(itemChild(1)))); }

// ---- Operators.

void _add() { operatorOf<VArithmeticOp>(OP_ADD); }
void _sub() { operatorOf<VArithmeticOp>(OP_SUB); }
void _multiply() { operatorOf<VArithmeticOp>(OP_MULTIPLY); }
void _divide() { operatorOf<VArithmeticOp>(OP_DIVIDE); }
void _modulus() { operatorOf<VArithmeticOp>(OP_MODULUS); }
void _bitor() { operatorOf<VBitwiseOp>(OP_BIT_OR); }
void _bitand() { operatorOf<VBitwiseOp>(OP_BIT_AND); }
void _bitxor() { operatorOf<VBitwiseOp>(OP_BIT_XOR); }
void _bitxnor() { operatorOf<VBitwiseOp>(OP_BIT_XNOR); }
void _logicalor() { operatorOf<VLogicalOp>(OP_LOGICAL_OR); }
void _logicaland() { operatorOf<VLogicalOp>(OP_LOGICAL_AND); }
void _logicalequal() { operatorOf<VRelationalOp>(OP_LOGICAL_EQUAL); }
void _logicalnotequal() { operatorOf<VRelationalOp>(OP_LOGICAL_NOT_EQUAL); }
void _identical() { operatorOf<VRelationalOp>(OP_IDENTICAL); }
void _notidentical() { operatorOf<VRelationalOp>(OP_NOT_IDENTICAL); }
void _less() { operatorOf<VRelationalOp>(OP_LESS); }
void _lessequal() { operatorOf<VRelationalOp>(OP_LESS_EQUAL); }
void _greater() { operatorOf<VRelationalOp>(OP_GREATER); }
void _greaterequal() { operatorOf<VRelationalOp>(OP_GREATER_EQUAL); }
void _unaryadd() { operatorOf<VUnaryArithOp>(OP_UNARY_ADD); }
void _unarysub() { operatorOf<VUnaryArithOp>(OP_UNARY_SUB); }
void _bitnot() { operatorOf<VBitNotOp>(OP_BIT_NOT); }
void _logicalnot() { operatorOf<VLogicalNotOp>(OP_LOGICAL_NOT); }
void _unarybitor() { operatorOf<VReductionOp>(OP_REDUCE_OR); }
void _unarybitnor() { operatorOf<VReductionOp>(OP_REDUCE_NOR); }
void _unarybitand() { operatorOf<VReductionOp>(OP_REDUCE_AND); }
void _unarybitnand() { operatorOf<VReductionOp>(OP_REDUCE_NAND); }
void _unarybitxor() { operatorOf<VReductionOp>(OP_REDUCE_XOR); }
void _unarybitxnor() { operatorOf<VReductionOp>(OP_REDUCE_XNOR); }
void _specand() { fixedOperatorOf<VSpecAndOp>(); }
void _eventor() { fixedOperatorOf<VEventOrOp>(); }

void _conditionalexpression() {
  attachObject(new VConditionalOp(OP_CONDITIONAL, objectOf(itemChild(0)),
                                  listOfTwo(objectOf(itemChild(1)), objectOf(itemChild(2)))));
}

// The shifted operand is the operand; the amount is held apart.
void _leftshift() {
  attachObject(new VShiftOp(OP_LEFT_SHIFT, objectOf(itemChild(1)), listOfOne(objectOf(itemChild(0)))));
}

void _rightshift() {
  attachObject(new VShiftOp(OP_RIGHT_SHIFT, objectOf(itemChild(1)), listOfOne(objectOf(itemChild(0)))));
}

void _mintypmax() { operatorOf<VMinTypMax>(OP_MINTYPMAX); }

void _multipleconcatenation() {
  attachObject(
      new VMultipleConcatenation(OP_MULTIPLE_CONCATENATION, objectOf(itemChild(0)), listOfOne(objectOf(itemChild(1)))));
}

// ---- Edges: posedge is 0->1, 0->x, x->1; negedge 1->0, 1->x, x->0.

void _posedge() { attachObject(new VEdgeExpr(13, collectChildren())); }
void _negedge() { attachObject(new VEdgeExpr(50, collectChildren())); }

void _edgelist() {
  unsigned char mask = 0;
  for (int child = itemChild(0); child > 0; child = (*theAstTable)[child].nextSibling) mask |= takeChildEdgeMask(child);
  attach(newEdgeMaskCell(mask));
}

void _edgeop() {
  const unsigned char mask = takeChildEdgeMask(itemChild(0));
  attachObject(new VEdgeExpr(mask, listOfOne(objectOf(itemChild(1)))));
}

// ---- Expression lists and concatenations.

void _expressionlist() { attach(collectChildren()); }

void _concatenation() {
  VObjectList* list = listOf(itemChild(0));
  attachObject(new VConcatenation(OP_CONCATENATION, list ? list : VObjectList::withRoomFor(0)));
}

}  // namespace tbl_act
