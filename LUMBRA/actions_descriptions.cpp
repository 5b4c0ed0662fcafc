// Grammar actions of descriptions and declarations:
//   modules and primitives: headers, ends, ports
//   primitive tables: symbols and rows
//   declarations: inputs and outputs, nets and variables, memories, ranges,
//     net delays and assignments (their keywords are in state_actions.def)
//   parameters, specify parameters and overrides
//   tasks and functions
#include <cstdio>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/messages.h"

namespace lumbra {

namespace {

// Where a definition stands for its messages: its definition place, or its
// place in the source for a class that keeps no separate one.
const char* definitionFile(VObject* definition) {
  const char* file = vpi_get_str(vpiDefFile, definition);
  return file ? file : vpi_get_str(vpiFile, definition);
}

// Tests the file and not the line, so that file and line come from the same place. Deciding by the
// line alone could pair the definition line with the other file.
int definitionLine(VObject* definition) {
  const char* file = vpi_get_str(vpiDefFile, definition);
  return file ? vpi_get(vpiDefLineNo, definition) : vpi_get(vpiLineNo, definition);
}

// Without a front end the answer is false, which makes duplicate definitions errors and not
// warnings.
bool inLibraryMode() {
  CFrontEnd* frontEnd = theFrontEnd();
  return frontEnd && frontEnd->libraryMode();
}

// A definition whose name is taken is reported and kept out of the design;
// the name counts as defined either way.
void endDescription(ActionState& s, VObject* definition, const char* what, bool isModule) {
  if (!definition) return;
  // The scope goes back to the parent before the name is checked, so a rejected definition closes
  // its scope too.
  s.currentScope = vpi_handle(vpiParent, definition);
  const char* name = vpi_get_str(vpiName, definition);
  // The lookup must come before the definition is added below, or it would find itself.
  if (VObject* earlier = findModuleDefinition(name)) {
    // A duplicate found in library mode is only a warning, otherwise an error. Both places, the
    // new and the earlier one, are reported at the same level.
    void (*report)(CFrontEnd*, const char*, int, const char*, ...) = inLibraryMode() ? reportWarningAt : reportErrorAt;
    report(theFrontEnd(), definitionFile(definition), definitionLine(definition), "Multiply defined library %s: %s", what,
           name ? name : "");
    report(theFrontEnd(), definitionFile(earlier), definitionLine(earlier), "Primitive/Module also defined here");
  } else {
    if (isModule) {
      // Delay mode 2 turns into 3 when the module ends, and the change applies only to a module
      // that enters the design.
      if (vpi_get(vpiDefDelayMode, definition) == 2) vpi_put_int(vpiDefDelayMode, definition, 3);
    }
    // The null target is intended: for vpiModule the definition goes to the current design.
    vpi_add_handle(vpiModule, nullptr, definition);
    if (isModule && inLibraryMode() && plusOptionGiven("libverbose"))
      printMessage("  Compiling library module (%s)\n", name ? name : "");
  }
  if (CFrontEnd* frontEnd = theFrontEnd()) frontEnd->noteDefinedModule(name);
}

// Gives two messages, first the current position with the name and then the place of the earlier
// declaration.
void reportRedefinition(ActionState& s, const char* name, VObject* earlier) {
  reportErrorAt(theFrontEnd(), s.file(), s.line(), "Symbol already defined: %s", name ? name : "");
  reportErrorAt(theFrontEnd(), vpi_get_str(vpiFile, earlier), vpi_get(vpiLineNo, earlier), "Also defined here");
}

// Copies what the declaration has collected in the state so far. The state is not cleared, so in
// "wire [7:0] a, b;" both names receive the same bound objects.
void setDeclaredShape(ActionState& s, VObject* object) {
  vpi_put_int(vpiNetType, object, s.netType);
  vpi_put_handle(vpiLeftRange, object, s.rangeLeft);
  vpi_put_handle(vpiRightRange, object, s.rangeRight);
  vpi_put_handle(vpiDelay, object, s.netDelay);
  vpi_put_int(vpiChargeStrength, object, s.chargeStrength);
}

// Without a scope (lost to error repair) a lookup would search the
// definitions instead.
VObject* declareVariable(ActionState& s, VObject* scope, const char* name, int type) {
  if (!scope) {
    s.currentDeclaration = nullptr;
    return nullptr;
  }
  // The lookup also climbs to enclosing scopes, so a hit need not belong to this scope.
  VObject* found = vpi_handle_by_name(name, scope);
  s.currentDeclaration = found;
  // A name found only further out does not conflict. A reg q in a named block hides the q of the
  // module and becomes a new object.
  if (!found || vpi_handle(vpiParent, found) != scope) {
    VObject* object = createPositionedNamed(s, type, name);
    setDeclaredShape(s, object);
    vpi_put_handle(vpiParent, object, scope);
    // Variables of every type enter the scope under vpiNet; the object's own vpiType tells them
    // apart.
    vpi_add_handle(vpiNet, scope, object);
    s.currentDeclaration = object;
    return object;
  }
  // For "module m(a); input a; reg a;" the port's net is implicit, so the reg declaration turns it
  // into a reg in place. A second "reg a;" then finds the flag cleared and is reported.
  if (vpi_get(vpiImplicitDecl, found)) {
    // Made by a port list or a reference: the declaration completes it in
    // place, so whatever already points at it stays attached. From now on it
    // is declared, and a further declaration of the name is reported.
    vpi_put_str(vpiFile, found, s.file());
    vpi_put_int(vpiLineNo, found, s.line());
    vpi_put_int(vpiType, found, type);
    setDeclaredShape(s, found);
    vpi_put_int(vpiImplicitDecl, found, 0);
    return found;
  }
  // The first declaration stays; a caller that follows the result gets none.
  reportRedefinition(s, name, found);
  return nullptr;
}

// A parameter whose name is taken is still handed on, so that its value and
// assignment actions find their operands, but it never enters the scope.
VObject* declareNamed(ActionState& s, VObject* scope, const char* name, int type) {
  VObject* object = createPositionedNamed(s, type, name);
  // Clears a mark left by an earlier parameter, so that addNamed can only drop the object made
  // here.
  s.rejectedDeclaration = nullptr;
  if (VObject* found = scope ? vpi_handle_by_name(name, scope) : nullptr) {
    reportRedefinition(s, name, found);
    // The object is remembered by identity, and addNamed compares against it when the assignment
    // is complete.
    s.rejectedDeclaration = object;
  }
  return object;
}

// An operand lost to error repair is never entered: a null entry would end
// every later scan of the list.
void addPresent(int code, VObject* target, VObject* object) {
  if (object) vpi_add_handle(code, target, object);
}

// The last step for a parameter. A marked object is dropped once and the mark is cleared; any
// other object that is not null enters the scope.
void addNamed(ActionState& s, int code, VObject* scope, VObject* object) {
  if (object && object == s.rejectedDeclaration) {
    s.rejectedDeclaration = nullptr;
    return;
  }
  addPresent(code, scope, object);
}

// Produces two objects: the variable or net that carries the value and a separate declaration that
// records direction and range and points at it. How the first one is obtained depends on the type
// of the scope.
VObject* ioDeclaration(ActionState& s, VObject* scope, const char* name, int direction) {
  VObject* declared = nullptr;
  // A null scope reads as type 0, so it falls through to the last branch and yields null.
  int scopeType = vpi_get(vpiType, scope);
  if (scopeType == vpiTask || scopeType == vpiFunction) {
    // An argument of a task or function starts as a reg marked implicit, so a later declaration
    // such as "integer n;" can complete it without being reported.
    declared = createPositionedNamed(s, vpiReg, name);
    vpi_put_handle(vpiLeftRange, declared, s.rangeLeft);
    vpi_put_handle(vpiRightRange, declared, s.rangeRight);
    vpi_put_int(vpiImplicitDecl, declared, 1);
    vpi_put_handle(vpiParent, declared, scope);
    vpi_add_handle(vpiReg, scope, declared);
  } else if (scopeType == vpiModule || scopeType == vpiUdpDefn) {
    // Normally finds the net that the port list has already made, and gives it the place and range
    // of this declaration.
    declared = vpi_handle_by_name(name, scope);
    if (declared) {
      vpi_put_str(vpiFile, declared, s.file());
      vpi_put_int(vpiLineNo, declared, s.line());
      vpi_put_handle(vpiLeftRange, declared, s.rangeLeft);
      vpi_put_handle(vpiRightRange, declared, s.rangeRight);
      // _port lists itself with its net, which is how the direction gets from here to the ports. A
      // net used in several ports passes it to each of them.
      VObject* ports = vpi_iterate(vpiPort, declared);
      while (VObject* port = vpi_scan(ports)) vpi_put_int(vpiDirection, port, direction);
    } else {
      // The name was not in scope, so an implicit net of the current default type is made, which a
      // later net or reg declaration may still complete.
      declared = createPositionedNamed(s, vpiNet, name);
      vpi_put_int(vpiImplicitDecl, declared, 1);
      vpi_put_int(vpiNetType, declared, s.defaultNetType);
      vpi_put_handle(vpiLeftRange, declared, s.rangeLeft);
      vpi_put_handle(vpiRightRange, declared, s.rangeRight);
      vpi_add_handle(vpiNet, scope, declared);
    }
  } else {
    // In any other scope nothing is created, not even the direction record.
    return nullptr;
  }
  VObject* io = createPositionedNamed(s, vpiIODecl, name);
  vpi_put_int(vpiDirection, io, direction);
  vpi_put_handle(vpiLeftRange, io, s.rangeLeft);
  vpi_put_handle(vpiRightRange, io, s.rangeRight);
  vpi_put_handle(vpiExpr, io, declared);
  vpi_put_handle(vpiParent, io, scope);
  vpi_add_handle(vpiIODecl, scope, io);
  return io;
}

// Makes a 32 bit decimal constant from text, used for the bounds and indexes that have no
// expression in the source.
VObject* decimalConstant(ActionState& s, const char* digits) {
  VObject* constant = createPositioned(s, vpiConstant);
  vpi_put_int(vpiConstType, constant, vpiDecConst);
  vpi_put_int(vpiSize, constant, 32);
  VpiValue value;
  value.format = vpiDecStrVal;
  // The value structure holds a non-const pointer for all its string uses, hence the cast.
  value.value.str = const_cast<char*>(digits);
  vpi_put_value(constant, &value, nullptr, vpiNoDelay);
  return constant;
}

// Builds a memory around a single word object with index 0, which carries the element range, while
// the memory carries the address range. For "reg [7:0] m [0:255];" the word gets 7 and 0 and the
// memory 0 and 255.
void declareMemory(ActionState& s, VObject* scope, const char* name) {
  VObject* word = createPositionedNamed(s, vpiMemoryWord, name);
  vpi_put_handle(vpiIndex, word, decimalConstant(s, "0"));
  vpi_put_handle(vpiLeftRange, word, s.rangeLeft);
  vpi_put_handle(vpiRightRange, word, s.rangeRight);
  VObject* memory = createPositionedNamed(s, vpiMemory, name);
  vpi_put_handle(vpiLeftRange, memory, s.memoryRangeLeft);
  vpi_put_handle(vpiRightRange, memory, s.memoryRangeRight);
  vpi_add_handle(vpiMemoryWord, memory, word);
  vpi_put_handle(vpiParent, word, memory);
  vpi_add_handle(vpiMemory, scope, memory);
}

// Element types with a fixed width have no range in the source, so one is put into the state for
// declareMemory to pick up, replacing what was there.
void declareWordMemory(ActionState& s, VObject* scope, const char* name, const char* left) {
  s.rangeLeft = decimalConstant(s, left);
  s.rangeRight = decimalConstant(s, "0");
  declareMemory(s, scope, name);
}

// Registers the task or function in its scope and makes it the current one, so the declarations
// that follow belong to it.
VObject* newTaskScope(ActionState& s, VObject* scope, const char* name, int type) {
  VObject* object = createPositionedNamed(s, type, name);
  vpi_put_handle(vpiParent, object, scope);
  vpi_add_handle(type, scope, object);
  s.currentScope = object;
  return object;
}

// The variable that carries a function's result, named after the function.
VObject* functionResult(ActionState& s, VObject* function, int type) {
  VObject* result = createPositionedNamed(s, type, vpi_get_str(vpiName, function));
  vpi_put_int(vpiType, result, type);
  vpi_put_handle(vpiParent, result, function);
  // Entered under vpiReg even for an integer or real result; the type of the object carries the
  // difference.
  vpi_add_handle(vpiReg, function, result);
  return result;
}

// The longest piece, from the state column, has 7 characters, so 16 bytes are enough. With a
// format that has one %c the second argument is simply ignored.
void appendPiece(ActionState& s, const char* format, char first, char second = 0) {
  char piece[16];
  std::snprintf(piece, sizeof(piece), format, first, second);
  appendEntryText(s, piece);
}

// Turns the text collected by the symbol actions into one table row. Size is the number of columns
// and is kept beside the text, which holds padding and separators as well.
void tableEntry(ActionState& s, VObject* primitive, int size) {
  VObject* entry = createPositioned(s, vpiTableEntry);
  vpi_put_int(vpiSize, entry, size);
  VpiValue value;
  value.format = vpiStringVal;
  value.value.str = const_cast<char*>(takeEntryText(s));
  vpi_put_value(entry, &value, nullptr, vpiNoDelay);
  vpi_add_handle(vpiTableEntry, primitive, entry);
}

}  // namespace

namespace actions {

// Modules and primitives.

VObject* _nameofmodule(ActionState& s, const char* name) {
  VObject* module = createPositionedNamed(s, vpiModule, name);
  vpi_put_str(vpiDefName, module, name);
  vpi_put_str(vpiDefFile, module, s.file());
  vpi_put_int(vpiDefLineNo, module, s.line());
  vpi_put_int(vpiTimeUnit, module, s.timeUnit);
  vpi_put_int(vpiTimePrecision, module, s.timePrecision);
  vpi_put_int(vpiDefNetType, module, s.defaultNetType);
  CFrontEnd* frontEnd = theFrontEnd();
  // The module takes the delay mode in force where it begins, or 1 without a front end.
  // endDescription may still change it.
  vpi_put_int(vpiDefDelayMode, module, frontEnd ? frontEnd->delayMode() : 1);
  // Must come before currentScope moves to the module, because endDescription restores the scope
  // from this parent.
  vpi_put_handle(vpiParent, module, s.currentScope);
  // The conditional covers the whole test: a library module is a cell unless the nolibcell option
  // is given, and in every other case the cellDefine state decides.
  int cell = inLibraryMode() && !plusOptionGiven("nolibcell") ? 1 : s.cellDefine;
  vpi_put_int(vpiCellInstance, module, cell);
  ++s.descriptionCount;
  s.currentScope = module;
  // Port numbers start again at 0 for each module.
  s.portIndex = 0;
  return module;
}

void _module(ActionState& s, VObject* module) { endDescription(s, module, "module", true); }

VObject* _nameofudpdefn(ActionState& s, const char* name) {
  VObject* primitive = createPositionedNamed(s, vpiUdpDefn, name);
  vpi_put_str(vpiDefName, primitive, name);
  vpi_put_str(vpiDefFile, primitive, s.file());
  vpi_put_int(vpiDefLineNo, primitive, s.line());
  ++s.descriptionCount;
  // Besides numbering the ports, this count later gives the number of columns in the primitive's
  // table rows.
  s.portIndex = 0;
  s.currentScope = primitive;
  return primitive;
}

void _udpdefn(ActionState& s, VObject* primitive) { endDescription(s, primitive, "primitive", false); }

void _implicitporton(ActionState& s) { s.implicitPorts = 1; }
void _implicitportoff(ActionState& s) { s.implicitPorts = 0; }

// An empty renamed port, .name(), is named too; its name must not pass on
// to the next port.
void _nullport(ActionState& s, VObject* module) {
  VObject* port = createPositioned(s, vpiPort);
  // An empty port uses up a number too. In "m(a,,b)" the ports get 0, 1 and 2, so connections by
  // position still match.
  vpi_put_int(vpiPortIndex, port, s.portIndex++);
  if (s.renamedPortName) {
    vpi_put_str(vpiName, port, s.renamedPortName);
    vpi_put_int(vpiExplicitName, port, 1);
    s.renamedPortName = nullptr;
  }
  vpi_add_handle(vpiPort, module, port);
}

void _port(ActionState& s, VObject* module, VObject* expression) {
  VObject* port = createPositioned(s, vpiPort);
  vpi_put_int(vpiPortIndex, port, s.portIndex++);
  vpi_put_handle(vpiLowConn, port, expression);
  // A port that is simply a net takes its name, and the net lists the port, which ioDeclaration
  // needs for the direction. A port made of another expression stays without a name unless it is
  // renamed.
  if (expression && vpi_get(vpiType, expression) == vpiNet) {
    vpi_put_str(vpiName, port, vpi_get_str(vpiName, expression));
    vpi_add_handle(vpiPort, expression, port);
  }
  // Comes after the net's name so that it wins: ".x(a)" is first named a, then x, and is marked as
  // explicitly named.
  if (s.renamedPortName) {
    vpi_put_str(vpiName, port, s.renamedPortName);
    vpi_put_int(vpiExplicitName, port, 1);
  }
  vpi_add_handle(vpiPort, module, port);
  s.renamedPortName = nullptr;
}

void _renamedportname(ActionState& s, const char* name) { s.renamedPortName = name; }

// Primitive tables (the level symbols are in LUMBRA/state_actions.def).

void _udpsymbolf(ActionState& s) {
  // An edge letter is written out padded to five characters. The pieces from _edge and _nonedge
  // have the same width, so the input columns of all rows line up.
  s.symbol = 'f';
  appendEntryText(s, "  f  ");
}
void _udpsymboln(ActionState& s) {
  s.symbol = 'n';
  appendEntryText(s, "  n  ");
}
void _udpsymbolp(ActionState& s) {
  s.symbol = 'p';
  appendEntryText(s, "  p  ");
}
void _udpsymbolr(ActionState& s) {
  s.symbol = 'r';
  appendEntryText(s, "  r  ");
}
void _udpsymbolstar(ActionState& s) {
  s.symbol = '*';
  appendEntryText(s, "  *  ");
}

// The symbol state holds one character, so the first must be saved before the second is read. For
// (01) the state gives 0 and then 1, and _edge writes "(01) ".
void _firstlevelsymbol(ActionState& s) { s.firstSymbol = s.symbol; }
void _secondlevelsymbol(ActionState& s) { s.secondSymbol = s.symbol; }
void _edge(ActionState& s) { appendPiece(s, "(%c%c) ", s.firstSymbol, s.secondSymbol); }
void _nonedge(ActionState& s) { appendPiece(s, "  %c  ", s.symbol); }
// The current state sits between the inputs and the output and brings its own colon.
void _state(ActionState& s) { appendPiece(s, " :  %c  ", s.symbol); }
void _outputsymbol(ActionState& s) { appendPiece(s, ": %c", s.symbol); }

// The port count includes the output. With one output and two inputs a row has 3 columns.
void _combinationalentry(ActionState& s, VObject* primitive) { tableEntry(s, primitive, s.portIndex); }

void _sequentialentry(ActionState& s, VObject* primitive) {
  // The extra column is the current state, so the same three ports give 4.
  tableEntry(s, primitive, s.portIndex + 1);
  // Set on the primitive itself, so a single sequential row marks all of it.
  vpi_put_int(vpiPrimType, primitive, 27);
}

// Declarations.

VObject* _inputdecl(ActionState& s, VObject* scope, const char* name) { return ioDeclaration(s, scope, name, 1); }
// Directions are 1 for input, 2 for output and 3 for inout, the same values for the declaration
// and its ports.
VObject* _outputdecl(ActionState& s, VObject* scope, const char* name) { return ioDeclaration(s, scope, name, 2); }
VObject* _inoutdecl(ActionState& s, VObject* scope, const char* name) { return ioDeclaration(s, scope, name, 3); }

VObject* _net(ActionState& s, VObject* scope, const char* name) { return declareVariable(s, scope, name, vpiNet); }
VObject* _reg(ActionState& s, VObject* scope, const char* name) { return declareVariable(s, scope, name, vpiReg); }
VObject* _integer(ActionState& s, VObject* scope, const char* name) {
  return declareVariable(s, scope, name, vpiIntegerVar);
}
VObject* _time(ActionState& s, VObject* scope, const char* name) { return declareVariable(s, scope, name, vpiTimeVar); }
VObject* _real(ActionState& s, VObject* scope, const char* name) { return declareVariable(s, scope, name, vpiRealVar); }
VObject* _namedevent(ActionState& s, VObject* scope, const char* name) {
  return declareVariable(s, scope, name, vpiNamedEvent);
}

// Puts the shared declaration state back to its defaults. It has to run before the range, strength
// and delay actions of a declaration, or the values of the previous one would carry over to names
// that have none.
void _vardeclaration(ActionState& s) {
  s.netType = vpiTriReg;
  s.rangeLeft = nullptr;
  s.rangeRight = nullptr;
  s.chargeStrength = 16;
  s.strength0 = 0;
  s.strength1 = 0;
  s.memoryRangeLeft = nullptr;
  s.memoryRangeRight = nullptr;
  s.netDelay = nullptr;
}

void _rangelhs(ActionState& s, VObject* bound) { s.rangeLeft = bound; }
void _rangerhs(ActionState& s, VObject* bound) { s.rangeRight = bound; }
void _memoryidentifier(ActionState& s, const char* name) { s.memoryName = name; }
// The address range is kept apart from the element range, since a memory needs both at the same
// time.
void _memoryrangelhs(ActionState& s, VObject* bound) { s.memoryRangeLeft = bound; }
void _memoryrangerhs(ActionState& s, VObject* bound) { s.memoryRangeRight = bound; }

void _regmemory(ActionState& s, VObject* scope, const char* name) { declareMemory(s, scope, name); }
// The left bound 31 gives words of 32 bits; for time the bound 63 gives 64.
void _integermemory(ActionState& s, VObject* scope, const char* name) { declareWordMemory(s, scope, name, "31"); }
void _timememory(ActionState& s, VObject* scope, const char* name) { declareWordMemory(s, scope, name, "63"); }

void _netdelay(ActionState& s, VObject* delay) { s.netDelay = delay; }

// The declared net's delay moves to the assignment it is declared with.
void _implicitassignmentexpression(ActionState& s, VObject* scope, VObject* declared, VObject* expression) {
  // For "wire #5 a = b;" setDeclaredShape has already given the delay to a. Here the assignment
  // receives it.
  VObject* assign = createPositioned(s, vpiContAssign);
  vpi_put_handle(vpiLhs, assign, declared);
  vpi_put_handle(vpiRhs, assign, expression);
  vpi_put_handle(vpiDelay, assign, s.netDelay);
  vpi_put_int(vpiNetDeclAssign, assign, 1);
  // Clearing the net's delay is needed so that the 5 counts once and not on both the net and its
  // assignment.
  vpi_put_handle(vpiDelay, declared, nullptr);
  vpi_put_int(vpiNetDeclAssign, declared, 1);
  vpi_add_handle(vpiNet, scope, assign);
}

// Parameters, specify parameters and overrides.

VObject* _paramassignmentname(ActionState& s, VObject* scope, const char* name) {
  // A parameter takes three actions in order: the name creates it, the expression sets its value,
  // and the assignment enters it in the scope.
  return declareNamed(s, scope, name, vpiParameter);
}
void _paramassignmentexpression(ActionState&, VObject* target, VObject* value) { vpi_put_handle(vpiRhs, target, value); }
void _paramassignment(ActionState& s, VObject* scope, VObject* parameter) {
  addNamed(s, vpiParameter, scope, parameter);
}

// Goes through the same three steps as a parameter, including the check for a name already taken.
VObject* _specparamassignmentname(ActionState& s, VObject* scope, const char* name) {
  return declareNamed(s, scope, name, vpiSpecParam);
}
void _specparamassignmentexpression(ActionState&, VObject* target, VObject* value) {
  vpi_put_handle(vpiRhs, target, value);
}
void _specparamassignment(ActionState& s, VObject* scope, VObject* parameter) {
  addNamed(s, vpiSpecParam, scope, parameter);
}

// Keeps the target by the name of the reference and the scope it was written in; nothing is looked
// up here.
VObject* _defparamlhs(ActionState& s, VObject* reference) {
  VObject* override = createPositionedNamed(s, vpiDefParam, vpi_get_str(vpiName, reference));
  vpi_put_handle(vpiParent, override, s.currentScope);
  return override;
}
void _defparamassignment(ActionState&, VObject* scope, VObject* override) {
  addPresent(vpiDefParam, scope, override);
}

// Tasks and functions.

VObject* _nameoftask(ActionState& s, VObject* scope, const char* name) {
  return newTaskScope(s, scope, name, vpiTask);
}
VObject* _nameoffunction(ActionState& s, VObject* scope, const char* name) {
  return newTaskScope(s, scope, name, vpiFunction);
}
// The caller passes the enclosing scope, so unlike endDescription this does not read the stored
// parent.
void _endtask(ActionState& s, VObject* enclosing) { s.currentScope = enclosing; }
void _endfunction(ActionState& s, VObject* enclosing) { s.currentScope = enclosing; }

void _scalarfunction(ActionState& s, VObject* function) { functionResult(s, function, vpiReg); }

// The header's range is the result's alone: the declarations inside the
// function start without one.
void _rangefunction(ActionState& s, VObject* function) {
  VObject* result = functionResult(s, function, vpiReg);
  // For "function [7:0] f;" the reg f inside the function gets the bounds 7 and 0.
  vpi_put_handle(vpiLeftRange, result, s.rangeLeft);
  vpi_put_handle(vpiRightRange, result, s.rangeRight);
  s.rangeLeft = nullptr;
  s.rangeRight = nullptr;
}

void _integerfunction(ActionState& s, VObject* function) { functionResult(s, function, vpiIntegerVar); }
void _realfunction(ActionState& s, VObject* function) { functionResult(s, function, vpiRealVar); }
// A realtime result is treated exactly like a real one.
void _realtimefunction(ActionState& s, VObject* function) { functionResult(s, function, vpiRealVar); }

}  // namespace actions

}  // namespace lumbra
