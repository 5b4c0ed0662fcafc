// Grammar actions of expressions:
//   names: identifiers, references and their resolution, implicit nets, selects
//   operations (their codes are in operator_actions.def), concatenations
//   function calls
//   constants of every base
#include <cstdlib>
#include <cstring>
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"

namespace lumbra {

namespace {

void addPresent(int code, VObject* target, VObject* object) {
  if (object) vpi_add_handle(code, target, object);
}

VObject* enclosingDefinition(VObject* scope) {
  while (scope) {
    int type = vpi_get(vpiType, scope);
    if (type == vpiModule || type == vpiUdpDefn) return scope;
    scope = vpi_handle(vpiParent, scope);
  }
  return nullptr;
}

VObject* implicitNet(ActionState& s, const char* name, VObject* parent) {
  VObject* net = createPositionedNamed(s, vpiNet, name);
  vpi_put_int(vpiNetType, net, s.defaultNetType);
  vpi_put_handle(vpiParent, net, parent);
  return net;
}

// A name lost to error repair, or one read outside any description, finds
// nothing and makes nothing.
VObject* resolveReference(ActionState& s, const char* name) {
  VObject* scope = s.currentScope;
  if (!name || !scope) return nullptr;
  if (findUnescapedDot(name)) {
    VObject* net = implicitNet(s, name, scope);
    vpi_put_int(vpiImplicitDecl, net, 1);
    vpi_add_handle(vpiNet, scope, net);
    return net;
  }
  if (VObject* found = vpi_handle_by_name(name, scope)) return found;
  VObject* definition = enclosingDefinition(scope);
  if (!definition) return nullptr;
  // The net stands in its module, so a later lookup of the name finds it
  // and the message comes once.
  VObject* net = implicitNet(s, name, definition);
  if (s.implicitPorts) {
    vpi_put_int(vpiImplicitDecl, net, 1);
  } else if (!s.inConnections) {
    reportErrorAt(theFrontEnd(), s.file(), s.line(), "Undefined variable: %s", name);
  }
  vpi_add_handle(vpiNet, definition, net);
  return net;
}

VObject* operation(ActionState& s, int code) {
  VObject* op = createPositioned(s, vpiOperation);
  vpi_put_int(vpiOpType, op, code);
  return op;
}

VObject* constant(ActionState& s, int type, int format, const char* text) {
  VObject* made = createPositioned(s, vpiConstant);
  vpi_put_int(vpiConstType, made, type);
  VpiValue value;
  value.format = format;
  value.value.str = const_cast<char*>(text);
  vpi_put_value(made, &value, nullptr, vpiNoDelay);
  return made;
}

}  // namespace

VObject* basedConstant(ActionState& s, const char* text, int width) {
  int type = vpiDecConst;
  int format = vpiDecStrVal;
  const char* digits = nullptr;
  if (text && text[0] == '\'') {
    switch (text[1]) {
      case 'b': case 'B': type = vpiBinaryConst; format = vpiBinStrVal; break;
      case 'o': case 'O': type = vpiOctConst; format = vpiOctStrVal; break;
      case 'h': case 'H': type = vpiHexConst; format = vpiHexStrVal; break;
      default: break;
    }
    digits = text + 1;
    if (*digits) ++digits;
    while (*digits == ' ' || *digits == '\t') ++digits;
  }
  VObject* made = createPositioned(s, vpiConstant);
  vpi_put_int(vpiConstType, made, type);
  vpi_put_int(vpiSize, made, width);
  if (digits) {
    VpiValue value;
    value.format = format;
    value.value.str = const_cast<char*>(keepText(digits));
    vpi_put_value(made, &value, nullptr, vpiNoDelay);
  }
  return made;
}

namespace actions {

// Names.

void _identifier(ActionState& s, const char* text) { s.currentIdentifier = text; }
void _systemidentifier(ActionState& s, const char* text) { s.currentIdentifier = text; }

void _dottedidentifier(ActionState& s, const char* text) {
  std::string joined = s.currentIdentifier ? s.currentIdentifier : "";
  joined += '.';
  joined += text ? text : "";
  s.currentIdentifier = keepText(joined.c_str(), joined.size());
}

VObject* _namedreference(ActionState& s, const char* name) { return resolveReference(s, name); }

VObject* _select(ActionState& s, const char* name) {
  VObject* selected = resolveReference(s, name);
  VObject* select = createPositionedNamed(s, vpiNetBit, name);
  vpi_put_handle(vpiParent, select, selected);
  return select;
}

void _bitselectexpression(ActionState&, VObject* select, VObject* index) { vpi_put_handle(vpiIndex, select, index); }

void _partselectlhs(ActionState&, VObject* select, VObject* left) {
  if (!select) return;
  vpi_put_int(vpiType, select, vpiPartSelect);
  vpi_put_handle(vpiLeftRange, select, left);
}

void _partselectrhs(ActionState&, VObject* select, VObject* right) { vpi_put_handle(vpiRightRange, select, right); }

void _parenthesize(ActionState&, VObject* expression) { vpi_put_int(lbParenthesized, expression, 1); }

// Operations: operands in source order.

#define LB_OPERATION_1(action, code)                   \
  VObject* _##action(ActionState& s, VObject* operand) { \
    VObject* op = operation(s, code);                  \
    addPresent(vpiOperand, op, operand);               \
    return op;                                         \
  }
#define LB_OPERATION_2(action, code)                                \
  VObject* _##action(ActionState& s, VObject* left, VObject* right) { \
    VObject* op = operation(s, code);                               \
    addPresent(vpiOperand, op, left);                               \
    addPresent(vpiOperand, op, right);                              \
    return op;                                                      \
  }
#define LB_OPERATION_3(action, code)                                                \
  VObject* _##action(ActionState& s, VObject* first, VObject* second, VObject* third) { \
    VObject* op = operation(s, code);                                               \
    addPresent(vpiOperand, op, first);                                              \
    addPresent(vpiOperand, op, second);                                             \
    addPresent(vpiOperand, op, third);                                              \
    return op;                                                                      \
  }
#define LB_OPERATOR_ACTION(action, operands, code) LB_OPERATION_##operands(action, code)
#include "LUMBRA/operator_actions.def"
#undef LB_OPERATOR_ACTION
#undef LB_OPERATION_1
#undef LB_OPERATION_2
#undef LB_OPERATION_3

VObject* _beginconcatenation(ActionState& s) { return operation(s, vpiConcatOp); }
VObject* _beginportconcatenation(ActionState& s) { return operation(s, vpiConcatOp); }

void _concatenationexpression(ActionState&, VObject* concatenation, VObject* expression) {
  addPresent(vpiOperand, concatenation, expression);
}
void _portconcatenationexpression(ActionState&, VObject* concatenation, VObject* expression) {
  addPresent(vpiOperand, concatenation, expression);
}

void _multipleconcatenation(ActionState&, VObject* outer, VObject* count, VObject* inner) {
  if (!outer) return;
  vpi_put_int(vpiOpType, outer, vpiMultiConcatOp);
  addPresent(vpiOperand, outer, count);
  addPresent(vpiOperand, outer, inner);
}

// Calls.

VObject* _functioncallname(ActionState& s, const char* name) { return createPositionedNamed(s, vpiFuncCall, name); }
VObject* _systemfunctioncallname(ActionState& s, const char* name) {
  return createPositionedNamed(s, vpiSysFuncCall, name);
}
void _functioncallargument(ActionState&, VObject* call, VObject* argument) { addPresent(vpiArgument, call, argument); }
void _systemfunctioncallargument(ActionState&, VObject* call, VObject* argument) {
  addPresent(vpiArgument, call, argument);
}

// Constants.

VObject* _decimalnumber(ActionState& s, const char* text) {
  VObject* made = constant(s, vpiDecConst, vpiDecStrVal, text ? text : "");
  vpi_put_int(vpiSize, made, 32);
  return made;
}

VObject* _floatingnumber(ActionState& s, const char* text) {
  VObject* made = createPositioned(s, vpiConstant);
  vpi_put_int(vpiConstType, made, vpiRealConst);
  VpiValue value;
  value.format = vpiRealVal;
  value.value.real = text ? std::strtod(text, nullptr) : 0.0;
  vpi_put_value(made, &value, nullptr, vpiNoDelay);
  return made;
}

VObject* _string(ActionState& s, const char* text) {
  const char* body = text ? text : "";
  std::size_t length = std::strlen(body);
  if (length && body[0] == '"') {
    ++body;
    --length;
    if (length && body[length - 1] == '"') --length;
  }
  return constant(s, vpiStringConst, vpiStringVal, keepText(body, length));
}

void _basednumber(ActionState& s, const char* text) { s.basedNumberText = text; }
// The width's digits join across underscores: 1_6'b0 is 16 bits wide.
void _widthedbasednumberwidth(ActionState& s, const char* text) {
  long long value = 0;
  for (const char* c = text ? text : ""; *c; ++c) {
    if (*c >= '0' && *c <= '9') {
      if (value < 100000000) value = value * 10 + (*c - '0');
    } else if (*c != '_') {
      break;
    }
  }
  s.numberWidth = static_cast<int>(value);
}

VObject* _widthedbasednumber(ActionState& s, const char* text, int width) { return basedConstant(s, text, width); }
VObject* _nonwidthedbasednumber(ActionState& s, const char* text) { return basedConstant(s, text, 32); }

}  // namespace actions

}  // namespace lumbra
