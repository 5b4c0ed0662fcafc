// The Verilog printer of design objects. It reads the model only through the
// access functions, so it prints whatever a reader or the deep copy built.
//
//   keywords: the tables of strengths, time units, net types, directions,
//     edges, operators and path connections (LUMBRA/printer_tables.def)
//   printStatement, printDeclaration, printExpression: one group of types
//   printTask, printFunction, printUdp, printModule: the scopes
//   lb_print: the switch over the object type
#include "LUMBRA/printer.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/library.h"
#include "LUMBRA/process.h"

namespace {

// Shared by the whole printer and not reset between calls, so each raise needs its lower on every
// path, or later output stays shifted.
int indentLevel = 0;
// While set, a module or an instance prints as its name alone. printCall turns it on around the
// arguments of system calls.
int namesOnly = 0;
int printDepth = 0;

// Keeps the recursion over a long generated chain off the end of the stack.
class DepthGuard {
public:
  // The destructor takes the count back on every way out of lb_print, the early return for a chain
  // that is too deep included.
  DepthGuard() { ++printDepth; }
  ~DepthGuard() { --printDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool tooDeep() const { return printDepth > kPrintDepthLimit; }
};

// Like the lookups below, this defines one entry macro and includes the shared table, so only one
// kind of entry becomes cases here. The table therefore has to leave its other kinds empty at this
// point. An unknown value gives an empty text, and the printing goes on.
const char* strengthKeyword(int strength, bool one) {
  switch (strength) {
#define LB_STRENGTH(value, keyword1, keyword0) \
  case value:                                  \
    return one ? keyword1 : keyword0;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

const char* timeUnitText(int power) {
  switch (power) {
#define LB_TIME_UNIT(value, text) \
  case value:                     \
    return text;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

const char* netTypeKeyword(int netType) {
  switch (netType) {
#define LB_NET_KEYWORD(value, text) \
  case value:                       \
    return text;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

const char* chargeText(int charge) {
  switch (charge) {
#define LB_CHARGE(value, text) \
  case value:                  \
    return text;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

const char* directionKeyword(int direction) {
  switch (direction) {
#define LB_DIRECTION(value, text) \
  case value:                     \
    return text;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

// Gate keywords come from a table of their own, and the entry macro is undefined here after the
// include, unlike the lookups that use the shared table.
const char* gateKeyword(int primType) {
  switch (primType) {
#define LB_GATE_KEYWORD(type, keyword) \
  case type:                           \
    return keyword;
#include "LUMBRA/vpi_gate_keywords.def"
#undef LB_GATE_KEYWORD
    default: return "";
  }
}

// The key is a pair of values, which no single switch can take, so the table entries expand to a
// run of if statements and the first match returns.
const char* pathConnection(int pathType, int polarity) {
#define LB_PATH_CONNECTION(type, value, text) \
  if (pathType == type && polarity == value) return text;
#include "LUMBRA/printer_tables.def"
  return "";
}

const char* dataPolarityText(int polarity) {
  switch (polarity) {
#define LB_DATA_POLARITY(value, text) \
  case value:                         \
    return text;
#include "LUMBRA/printer_tables.def"
    default: return "";
  }
}

// The form decides how many operands printOperation takes and where the texts go. None covers
// operators that have no table entry; they print nothing.
enum class OpForm { None, Prefix, Infix, Conditional, List };

struct OpShape {
  OpForm form = OpForm::None;
  // The operator itself for the prefix and infix forms, but the separator between operands for a
  // list.
  const char* text = "";
  const char* open = "";
  const char* close = "";
};

OpShape operatorShape(int opType) {
  OpShape shape;
  switch (opType) {
#define LB_PREFIX_OP(op, optext) \
  case op:                       \
    shape.form = OpForm::Prefix; \
    shape.text = optext;         \
    break;
#define LB_INFIX_OP(op, optext) \
  case op:                      \
    shape.form = OpForm::Infix; \
    shape.text = optext;        \
    break;
#define LB_LIST_OP(op, opener, separator, closer) \
  case op:                                        \
    shape.form = OpForm::List;                    \
    shape.open = opener;                          \
    shape.text = separator;                       \
    shape.close = closer;                         \
    break;
#include "LUMBRA/printer_tables.def"
    // Written out by hand because a conditional has two separators, ? and :, and the shape has
    // room for one text.
    case vpiConditionOp: shape.form = OpForm::Conditional; break;
    default: break;
  }
  return shape;
}

// Writing a null character pointer to a stream is undefined, so strings from the access functions
// pass through here or are tested first.
const char* text(const char* s) { return s ? s : ""; }

// Callers hold this pointer while they print a whole scope and use it again at the end, as
// printTask does for its endtask line. They rely on the string staying valid while other names are
// read.
const char* nameOf(VObject* object) { return text(vpi_get_str(vpiName, object)); }

// The flag 1 asks for the form used inside an expression: a declared object prints as its name,
// and an assignment has no indentation or semicolon. A missing object prints nothing.
void printInline(std::ostream& out, VObject* object) {
  if (object) lb_print(out, object, 1);
}

void printStatementOf(std::ostream& out, VObject* object) {
  if (object) lb_print(out, object, 0);
}

// The text shown, then the statement one level deeper.
void printBody(std::ostream& out, const char* head, VObject* statement) {
  // The head carries its own newline when the statement is to start on a new line; nothing is
  // added between the two.
  out << head;
  lb_raiseIndent();
  printStatementOf(out, statement);
  lb_lowerIndent();
}

// Each object of the iteration as a statement on its own line.
void printEachOnLine(std::ostream& out, int code, VObject* scope) {
  // A scan that runs to its end releases the iterator, so loops like this one do not free it. Code
  // that stops earlier must call vpi_free_object itself.
  VObject* iterator = vpi_iterate(code, scope);
  while (VObject* item = vpi_scan(iterator)) {
    lb_print(out, item, 0);
    out << "\n";
  }
}

// The objects of the iteration, inline (or as statements), between separators.
void printSeparated(std::ostream& out, VObject* iterator, const char* separator, bool asStatements = false,
                    bool withNamesOnly = false) {
  bool first = true;
  while (VObject* item = vpi_scan(iterator)) {
    // The separator goes before every item but the first, so nothing trails: a and b with a comma
    // and a blank give a, b.
    if (!first) out << separator;
    first = false;
    if (withNamesOnly) lb_setNamesOnly(1);
    lb_print(out, item, asStatements ? 0 : 1);
    if (withNamesOnly) lb_setNamesOnly(0);
  }
}

void printRange(std::ostream& out, VObject* object) {
  // A scalar prints nothing, not even a blank. The closing blank after the bracket lets callers
  // write the name directly behind it.
  if (!vpi_get(vpiVector, object)) return;
  out << "[";
  printInline(out, vpi_handle(vpiLeftRange, object));
  out << ":";
  printInline(out, vpi_handle(vpiRightRange, object));
  out << "] ";
}

void printNetType(std::ostream& out, int netType, int charge) {
  out << netTypeKeyword(netType);
  if (netType == vpiTriReg) out << chargeText(charge);
}

void printEdge(std::ostream& out, int edge) {
  if (edge == 0) return;
  // Posedge and negedge are whole sets of edge bits with keywords of their own: 13 is 1 + 4 + 8,
  // and 50 is 2 + 16 + 32. They must be tested before the bit list, which would print them as
  // separate edges in brackets.
  if (edge == 13) {
    out << "posedge ";
    return;
  }
  if (edge == 50) {
    out << "negedge ";
    return;
  }
  out << "[";
  bool first = true;
#define LB_EDGE_BIT(bit, bittext)        \
  if (edge & (bit)) {                    \
    out << (first ? "" : ", ") << bittext; \
    first = false;                       \
  }
#include "LUMBRA/printer_tables.def"
  out << "]";
}

// The name-bearing select forms: the parent's name, then the bracket.
void printParentName(std::ostream& out, VObject* select) {
  VObject* parent = vpi_handle(vpiParent, select);
  // A select without a parent gets a placeholder name, so the bracket after it and the rest of the
  // text are still printed.
  out << (parent ? nameOf(parent) : "XXX_NO_PARENT");
}

// A net that the scope listings leave out: one declared with an assignment
// (the assignment prints its declaration) or a stand-in for a hierarchical
// reference.
bool netFiltered(VObject* net) {
  // printContAssign writes the net's type, range and name together with the assignment; listing
  // the net as well would declare it twice.
  if (vpi_get(vpiNetDeclAssign, net)) return true;
  const char* name = vpi_get_str(vpiName, net);
  return name && findUnescapedDot(name);
}

void printNetsOnLines(std::ostream& out, VObject* scope) {
  VObject* nets = vpi_iterate(vpiNet, scope);
  while (VObject* net = vpi_scan(nets)) {
    if (netFiltered(net)) continue;
    lb_print(out, net, 0);
    out << "\n";
  }
}

void printEachExceptOnLine(std::ostream& out, int code, VObject* scope, VObject* skipped) {
  VObject* iterator = vpi_iterate(code, scope);
  while (VObject* item = vpi_scan(iterator)) {
    // Objects are compared by address, so this relies on the iteration giving the same handle as
    // the lookup that found the skipped object.
    if (item == skipped) continue;
    lb_print(out, item, 0);
    out << "\n";
  }
}

bool hasAny(int code, VObject* scope) {
  VObject* iterator = vpi_iterate(code, scope);
  VObject* first = vpi_scan(iterator);
  // Only the first item is fetched, so the iterator is still alive and has to be freed. When
  // nothing was found, the scan has already released it.
  if (first) vpi_free_object(iterator);
  return first != nullptr;
}

// Prints one operator with its operands by the shape from the table. The parenthesized mark
// matters for the prefix and infix forms only; a conditional always gets its parentheses. Missing
// operands print as nothing.
void printOperation(std::ostream& out, VObject* op) {
  OpShape shape = operatorShape(vpi_get(vpiOpType, op));
  bool parenthesized = vpi_get(lbParenthesized, op) != 0;
  VObject* operands = vpi_iterate(vpiOperand, op);
  switch (shape.form) {
    case OpForm::Prefix:
      if (parenthesized) out << "(";
      out << shape.text;
      if (VObject* first = vpi_scan(operands)) {
        printInline(out, first);
        // Freed only when an operand came back: an empty scan has already released the iterator.
        vpi_free_object(operands);
      }
      if (parenthesized) out << ")";
      return;
    case OpForm::Infix: {
      if (parenthesized) out << "( ";
      VObject* first = vpi_scan(operands);
      VObject* second = first ? vpi_scan(operands) : nullptr;
      // Two operands have been taken and the scan has not reached its end, so the iterator is
      // still held here. If either scan came back empty, it is already gone.
      if (second) vpi_free_object(operands);
      printInline(out, first);
      out << " " << shape.text << " ";
      printInline(out, second);
      if (parenthesized) out << " )";
      return;
    }
    case OpForm::Conditional: {
      VObject* parts[3] = {nullptr, nullptr, nullptr};
      for (VObject*& part : parts) {
        part = vpi_scan(operands);
        if (!part) {
          // The scan ran out and released the iterator; clearing the pointer keeps the code after
          // the loop from freeing it a second time.
          operands = nullptr;
          break;
        }
      }
      if (operands) vpi_free_object(operands);
      out << "( ";
      printInline(out, parts[0]);
      out << " ? ";
      printInline(out, parts[1]);
      out << " : ";
      printInline(out, parts[2]);
      out << " )";
      return;
    }
    case OpForm::List: {
      out << shape.open;
      // The table's separator gets a blank added: with braces and a comma, the operands a and b
      // print as {a, b}.
      std::string separator = std::string(shape.text) + " ";
      printSeparated(out, operands, separator.c_str());
      out << shape.close;
      return;
    }
    case OpForm::None:
      if (operands) vpi_free_object(operands);
      return;
  }
}

void printConstant(std::ostream& out, VObject* c) {
  int size = vpi_get(vpiSize, c);
  VpiValue value;
  value.value.str = nullptr;
  // Asks for the value in one format. The access function may change the format field when it
  // cannot deliver, so the string is used only if the field is unchanged; otherwise the digits are
  // empty.
  auto digits = [&](int format) -> const char* {
    value.format = format;
    value.value.str = nullptr;
    vpi_get_value(c, &value);
    return value.format == format ? text(value.value.str) : "";
  };
  switch (vpi_get(vpiConstType, c)) {
    case vpiDecConst: {
      const char* d = digits(vpiDecStrVal);
      // A decimal of 32 bits prints without size and base, as a plain number in the source would
      // be: 5 stays 5, while an 8 bit one becomes 8'd5.
      if (size == 32)
        out << d;
      else
        out << size << "'d" << d;
      return;
    }
    case vpiBinaryConst: {
      const char* d = digits(vpiBinStrVal);
      out << size << "'b" << d;
      return;
    }
    case vpiOctConst: {
      const char* d = digits(vpiOctStrVal);
      out << size << "'o" << d;
      return;
    }
    case vpiHexConst: {
      const char* d = digits(vpiHexStrVal);
      out << size << "'h" << d;
      return;
    }
    case vpiRealConst:
      value.format = vpiRealVal;
      value.value.real = 0.0;
      vpi_get_value(c, &value);
      // Written with the stream's own precision, which lb_printObject sets to 6 digits; other
      // callers of lb_print get what their stream holds.
      if (value.format == vpiRealVal) out << value.value.real;
      return;
    case vpiStringConst: out << "\"" << digits(vpiStringVal) << "\""; return;
    default: return;
  }
}

// A call's name and, when it has any, its arguments.
void printCall(std::ostream& out, VObject* call, bool system, bool parenthesesWithoutArguments) {
  out << nameOf(call);
  VObject* arguments = vpi_iterate(vpiArgument, call);
  // Without an iterator the name stands alone, whatever the last parameter says. The empty
  // parentheses are written only for an iterator that yields nothing.
  if (!arguments) return;
  VObject* first = vpi_scan(arguments);
  if (!first) {
    if (parenthesesWithoutArguments) out << "()";
    return;
  }
  out << "(";
  // An argument of a system call may be a module, and inline printing would otherwise write out
  // the whole module. With names only, a call on the module top prints just top. The mode is set
  // afresh for each argument and cleared right after it.
  if (system) lb_setNamesOnly(1);
  lb_print(out, first, 1);
  if (system) lb_setNamesOnly(0);
  while (VObject* argument = vpi_scan(arguments)) {
    out << ", ";
    if (system) lb_setNamesOnly(1);
    lb_print(out, argument, 1);
    if (system) lb_setNamesOnly(0);
  }
  out << ")";
}

void printTimingCheck(std::ostream& out, VObject* check) {
  lb_indent(out);
  VObject* ref = vpi_handle(vpiTchkRefTerm, check);
  VObject* data = vpi_handle(vpiTchkDataTerm, check);
  VObject* limit = vpi_handle(vpiDelay, check);
  VObject* notifier = vpi_handle(vpiTchkNotifier, check);
  // The common form of most checks: the head, two terminals and the limit. The terminals end up in
  // printExpression, which takes no inline flag, so printing them as statements adds neither
  // indentation nor a semicolon.
  auto three = [&](const char* head, VObject* a, VObject* b) {
    out << head;
    printStatementOf(out, a);
    out << ", ";
    printStatementOf(out, b);
    out << ", ";
    printInline(out, limit);
  };
  switch (vpi_get(vpiTchkType, check)) {
    // Setup is the one check here that names the data terminal before the reference; the other
    // two-terminal checks print the reference first.
    case 1: three("$setup( ", data, ref); break;
    case 2: three("$hold( ", ref, data); break;
    case 3:
      out << "$period( ";
      printStatementOf(out, ref);
      out << ", ";
      printInline(out, limit);
      break;
    case 4:
      out << "$width( ";
      printStatementOf(out, ref);
      out << ", ";
      printInline(out, limit);
      // For a width check the data terminal is optional and, when present, follows the limit.
      if (data) {
        out << ", ";
        printStatementOf(out, data);
      }
      break;
    case 5: three("$skew( ", ref, data); break;
    case 6: three("$recovery( ", ref, data); break;
    case 7: three("$nochange( ", ref, data); break;
    case 8: three("$setuphold( ", ref, data); break;
    // An unknown type leaves after the indentation alone, without the closing parenthesis and
    // semicolon.
    default: return;
  }
  // A check without a notifier leaves its position out.
  if (notifier) {
    out << ", ";
    printInline(out, notifier);
  }
  out << " );";
}

void printModPath(std::ostream& out, VObject* path) {
  VObject* condition = vpi_handle(vpiCondition, path);
  // A conditional path prints its if on a line of its own and the path one level deeper. The same
  // test guards the lowering at the end, which keeps the indentation balanced.
  if (condition) {
    lb_indent(out);
    out << "if( ";
    printInline(out, condition);
    out << " )\n";
    lb_raiseIndent();
  }
  lb_indent(out);
  out << "( ";
  printSeparated(out, vpi_iterate(vpiModPathIn, path), ", ");
  out << pathConnection(vpi_get(vpiPathType, path), vpi_get(vpiPolarity, path));
  // A path with data inputs encloses its output, the polarity and the data source in inner
  // parentheses; a plain path lists only its outputs.
  if (hasAny(vpiModDataPathIn, path)) {
    out << " (";
    printSeparated(out, vpi_iterate(vpiModPathOut, path), ", ");
    out << dataPolarityText(vpi_get(vpiDataPolarity, path));
    printSeparated(out, vpi_iterate(vpiModDataPathIn, path), ", ");
    out << ") ";
  } else {
    printSeparated(out, vpi_iterate(vpiModPathOut, path), ", ");
  }
  out << " ) = ( ";
  printInline(out, vpi_handle(vpiDelay, path));
  out << " );";
  if (condition) lb_lowerIndent();
}

void printGate(std::ostream& out, VObject* gate) {
  lb_indent(out);
  out << gateKeyword(vpi_get(vpiPrimType, gate)) << " ";
  // Strength, then delay, then name is the order the Verilog grammar asks for. The absent ones
  // print nothing.
  lb_printDriveStrength(out, vpi_get(vpiStrength0, gate), vpi_get(vpiStrength1, gate));
  if (VObject* delay = vpi_handle(vpiDelay, gate)) {
    out << "#( ";
    printInline(out, delay);
    out << " ) ";
  }
  // The name of a gate is optional, so it is tested for null here; nameOf would give an empty
  // string and leave a second blank.
  if (const char* name = vpi_get_str(vpiName, gate)) out << name << " ";
  out << "(";
  printSeparated(out, vpi_iterate(vpiPrimTerm, gate), ", ");
  out << ");";
}

void printInstance(std::ostream& out, VObject* instance) {
  // Also reached for an argument of a system call, where the instance is meant by name and its
  // connections must not be printed.
  if (namesOnly) {
    out << nameOf(instance);
    return;
  }
  lb_indent(out);
  out << text(vpi_get_str(vpiDefName, instance)) << " ";
  lb_printDriveStrength(out, vpi_get(vpiStrength0, instance), vpi_get(vpiStrength1, instance));
  if (VObject* delay = vpi_handle(vpiDelay, instance)) {
    out << "#( ";
    printInline(out, delay);
    out << " ) ";
  }
  out << nameOf(instance) << "(\n";
  lb_raiseIndent();
  VObject* terminals = vpi_iterate(vpiPrimTerm, instance);
  bool first = true;
  while (VObject* terminal = vpi_scan(terminals)) {
    if (!first) out << ",\n";
    first = false;
    lb_indent(out);
    // A terminal that has a name is a connection by name and prints as .a ( x ); without one only
    // the expression is printed, and its position carries the meaning.
    if (const char* name = vpi_get_str(vpiName, terminal)) {
      out << "." << name << " ( ";
      printInline(out, terminal);
      out << " )";
    } else {
      printInline(out, terminal);
    }
  }
  lb_lowerIndent();
  out << "\n";
  lb_indent(out);
  out << ");";
}

void printNamedBlock(std::ostream& out, VObject* block, const char* open, const char* close) {
  lb_indent(out);
  const char* name = nameOf(block);
  out << open << name << "\n";
  lb_raiseIndent();
  // Declarations come before statements, as Verilog requires in a named block. The block's name
  // opens that scope, and it is repeated after the close only as a comment.
  for (int code : {int(vpiNamedEvent), int(vpiVariables), int(vpiReg), int(vpiDefParam), int(vpiMemory),
                   int(vpiStmt)})
    printEachOnLine(out, code, block);
  lb_lowerIndent();
  lb_indent(out);
  out << close << name;
}

void printBlock(std::ostream& out, VObject* block, const char* open, const char* close) {
  lb_indent(out);
  out << open;
  lb_raiseIndent();
  printEachOnLine(out, vpiStmt, block);
  lb_lowerIndent();
  lb_indent(out);
  // No newline follows: printEachOnLine or the enclosing statement adds it. The always and initial
  // forms are the exception, since they end their own line.
  out << close;
}

void printTask(std::ostream& out, VObject* task) {
  lb_indent(out);
  const char* name = nameOf(task);
  out << "task " << name << ";\n";
  lb_raiseIndent();
  for (int code : {int(vpiParameter), int(vpiIODecl), int(vpiNamedEvent), int(vpiVariables), int(vpiReg)})
    printEachOnLine(out, code, task);
  printNetsOnLines(out, task);
  printEachOnLine(out, vpiDefParam, task);
  printEachOnLine(out, vpiMemory, task);
  if (VObject* body = vpi_handle(vpiStmt, task)) {
    lb_print(out, body, 0);
    out << "\n";
  }
  lb_lowerIndent();
  lb_indent(out);
  out << "endtask // " << name;
}

void printFunction(std::ostream& out, VObject* function) {
  lb_indent(out);
  out << "function ";
  const char* name = nameOf(function);
  // Inside its own scope a function's result is a variable with the function's name. Its type
  // supplies the return type in the heading: a vector reg prints its range, a scalar reg nothing.
  VObject* result = vpi_handle_by_name(name, function);
  switch (vpi_get(vpiType, result)) {
    case vpiIntegerVar: out << "integer "; break;
    case vpiRealVar: out << "real "; break;
    case vpiTimeVar: out << "time "; break;
    case vpiReg: printRange(out, result); break;
    default: break;
  }
  out << name << ";\n";
  lb_raiseIndent();
  printEachOnLine(out, vpiParameter, function);
  printEachOnLine(out, vpiIODecl, function);
  printEachOnLine(out, vpiNamedEvent, function);
  // The result may be a variable or a reg, so it is left out of both listings. Printed again
  // there, it would be declared a second time.
  printEachExceptOnLine(out, vpiVariables, function, result);
  printEachOnLine(out, vpiDefParam, function);
  printEachExceptOnLine(out, vpiReg, function, result);
  printNetsOnLines(out, function);
  printEachOnLine(out, vpiMemory, function);
  if (VObject* body = vpi_handle(vpiStmt, function)) {
    lb_print(out, body, 0);
    out << "\n";
  }
  lb_lowerIndent();
  lb_indent(out);
  out << "endfunction // " << name;
}

void printPortList(std::ostream& out, VObject* scope) {
  // Without ports the parentheses are left out altogether, so the heading reads module m; and not
  // module m();.
  if (!hasAny(vpiPort, scope)) return;
  out << "(\n";
  lb_raiseIndent();
  // A port indents itself in printExpression, whatever the inline flag says, so the separator only
  // has to end the line.
  printSeparated(out, vpi_iterate(vpiPort, scope), ",\n", true);
  out << "\n";
  lb_indent(out);
  out << ")";
  lb_lowerIndent();
}

void printUdp(std::ostream& out, VObject* udp) {
  const char* name = nameOf(udp);
  out << "primitive " << name;
  printPortList(out, udp);
  out << ";\n";
  lb_raiseIndent();
  printEachOnLine(out, vpiIODecl, udp);
  printEachOnLine(out, vpiReg, udp);
  // No newline is added after each process because an initial block already ends its own line.
  VObject* processes = vpi_iterate(vpiProcess, udp);
  while (VObject* process = vpi_scan(processes)) lb_print(out, process, 0);
  lb_indent(out);
  out << "table\n";
  lb_raiseIndent();
  VObject* entries = vpi_iterate(vpiTableEntry, udp);
  // Entries are written here directly, with indentation, semicolon and newline. lb_print has its
  // own case for an entry printed by itself, without the newline.
  while (VObject* entry = vpi_scan(entries)) {
    lb_indent(out);
    VpiValue value;
    value.format = vpiStringVal;
    value.value.str = nullptr;
    vpi_get_value(entry, &value);
    out << (value.format == vpiStringVal ? text(value.value.str) : "") << ";\n";
  }
  lb_lowerIndent();
  lb_indent(out);
  out << "endtable\n";
  lb_lowerIndent();
  out << "endprimitive // " << name << "\n";
}

// A child module instance of the copied hierarchy, in the grouped layout.
void printChildInstance(std::ostream& out, VObject* child) {
  lb_indent(out);
  out << text(vpi_get_str(vpiDefName, child)) << " ";
  if (hasAny(vpiParamAssign, child)) {
    out << "#( ";
    printSeparated(out, vpi_iterate(vpiParamAssign, child), ", ");
    out << " ) ";
  }
  out << nameOf(child) << "(\n";
  lb_raiseIndent();
  VObject* ports = vpi_iterate(vpiPort, child);
  bool first = true;
  while (VObject* port = vpi_scan(ports)) {
    if (!first) out << ",\n";
    first = false;
    lb_indent(out);
    VObject* high = vpi_handle(vpiHighConn, port);
    // A connection by name uses the port's explicit name if it has one, otherwise the name of what
    // is connected on the inside. For an inner net d and an outer net x this prints .d ( x ).
    if (vpi_get(vpiConnByName, port)) {
      const char* portName =
          vpi_get(vpiExplicitName, port) ? vpi_get_str(vpiName, port) : vpi_get_str(vpiName, vpi_handle(vpiLowConn, port));
      out << "." << text(portName) << " ( ";
      printInline(out, high);
      out << " )";
    } else {
      printInline(out, high);
    }
  }
  lb_lowerIndent();
  out << "\n";
  lb_indent(out);
  out << ");\n";
}

// The layout used when printModule is called with the inline flag: items are gathered by kind,
// declarations first, so that names are declared before the assignments, processes and instances
// that use them.
void printModuleGrouped(std::ostream& out, VObject* module) {
  for (int code : {int(vpiParameter), int(vpiDefParam), int(vpiIODecl), int(vpiNamedEvent), int(vpiVariables),
                   int(vpiReg), int(vpiMemory)})
    printEachOnLine(out, code, module);
  printNetsOnLines(out, module);
  // The specify block is opened only if at least one of its three kinds of item exists, so no
  // empty block is printed.
  if (hasAny(vpiSpecParam, module) || hasAny(vpiTchk, module) || hasAny(vpiModPath, module)) {
    lb_indent(out);
    out << "specify\n";
    lb_raiseIndent();
    for (int code : {int(vpiSpecParam), int(vpiTchk), int(vpiModPath)}) printEachOnLine(out, code, module);
    lb_lowerIndent();
    lb_indent(out);
    out << "endspecify\n";
  }
  printEachOnLine(out, vpiContAssign, module);
  // The internal scopes are walked twice, once for tasks and functions and once for child modules,
  // to put the instances last in the text.
  VObject* scopes = vpi_iterate(vpiInternalScope, module);
  while (VObject* scope = vpi_scan(scopes)) {
    int type = vpi_get(vpiType, scope);
    if (type != vpiTask && type != vpiFunction) continue;
    lb_print(out, scope, 0);
    out << "\n";
  }
  VObject* processes = vpi_iterate(vpiProcess, module);
  while (VObject* process = vpi_scan(processes)) lb_print(out, process, 0);
  printEachOnLine(out, vpiPrimitive, module);
  VObject* children = vpi_iterate(vpiInternalScope, module);
  while (VObject* child = vpi_scan(children))
    if (vpi_get(vpiType, child) == vpiModule) printChildInstance(out, child);
}

void printModuleInSourceOrder(std::ostream& out, VObject* module) {
  // Parameters and port declarations are brought to the front, and the walk below passes over them
  // so they are not printed twice.
  printEachOnLine(out, vpiParameter, module);
  printEachOnLine(out, vpiIODecl, module);
  bool specifyOpen = false;
  // Consecutive specify items share one block. This closes the block as soon as another kind of
  // item follows, and does nothing when none is open, so it can be called before each ordinary
  // item.
  auto closeSpecify = [&]() {
    if (!specifyOpen) return;
    lb_lowerIndent();
    out << "endspecify\n";
    specifyOpen = false;
  };
  // The code -1 asks for all items of the module in one sequence, where the grouped layout asks
  // for one kind at a time.
  VObject* items = vpi_iterate(-1, module);
  while (VObject* item = vpi_scan(items)) {
    int type = vpi_get(vpiType, item);
    switch (type) {
      case vpiAlways:
      case vpiContAssign:
      case vpiDefParam:
      case vpiFunction:
      case vpiGate:
      case vpiInitial:
      case vpiIntegerVar:
      case vpiMemory:
      case vpiNamedEvent:
      case vpiRealVar:
      case vpiReg:
      case vpiTask:
      case vpiTimeVar:
      case vpiUdp:
      case vpiPrimitive:
        closeSpecify();
        lb_print(out, item, 0);
        break;
      case vpiIODecl:
      // Here continue belongs to the while loop, so the newline after the switch is skipped too
      // and no empty line appears. The same holds for filtered nets below.
      case vpiParameter: continue;
      case vpiModPath:
      case vpiSpecParam:
      case vpiTchk:
        if (!specifyOpen) {
          lb_indent(out);
          out << "specify\n";
          lb_raiseIndent();
          specifyOpen = true;
        }
        lb_print(out, item, 0);
        break;
      case vpiNet:
        closeSpecify();
        if (netFiltered(item)) continue;
        lb_print(out, item, 0);
        break;
      default:
        // A type without a case is left in the output as a comment with its name, or with its type
        // number if it has none, so the text around it stays readable.
        out << "// lb_print ignoring object ";
        if (const char* name = vpi_get_str(vpiName, item))
          out << name;
        else
          out << " of type " << type;
        break;
    }
    out << "\n";
  }
  // Takes back the level raised by printModule, which lowers it itself only after the grouped
  // layout. A specify block still open at the end holds one level more.
  lb_lowerIndent();
  if (specifyOpen) {
    lb_lowerIndent();
    out << "endspecify\n";
  }
  out << "endmodule";
}

void printModule(std::ostream& out, VObject* module, int inlineFlag) {
  if (namesOnly) {
    out << nameOf(module);
    return;
  }
  int unit = vpi_get(vpiTimeUnit, module);
  int precision = vpi_get(vpiTimePrecision, module);
  if (unit != 0 && precision != 0) {
    out << "`timescale ";
    lb_printTimeUnit(out, unit);
    out << "/";
    lb_printTimeUnit(out, precision);
    out << "\n";
  }
  const char* defName = text(vpi_get_str(vpiDefName, module));
  out << "module " << defName;
  printPortList(out, module);
  out << ";\n";
  lb_raiseIndent();
  if (inlineFlag) {
    printModuleGrouped(out, module);
    lb_lowerIndent();
    out << "endmodule // " << defName;
  } else {
    // This layout writes its own endmodule and restores the indentation, so unlike the branch
    // above nothing follows it but the newline.
    printModuleInSourceOrder(out, module);
  }
  out << "\n";
}

void printContAssign(std::ostream& out, VObject* assign) {
  lb_indent(out);
  VObject* lhs = vpi_handle(vpiLhs, assign);
  VObject* delay = vpi_handle(vpiDelay, assign);
  // A net declared with its assignment prints as one declaration, for example wire [7:0] #(3) w =
  // a;. The left side is then a whole net, so its name is enough.
  if (vpi_get(vpiNetDeclAssign, assign)) {
    printNetType(out, vpi_get(vpiNetType, lhs), vpi_get(vpiChargeStrength, assign));
    printRange(out, lhs);
    if (delay) {
      out << "#(";
      printInline(out, delay);
      out << ") ";
    }
    out << nameOf(lhs);
  } else {
    out << "assign ";
    lb_printDriveStrength(out, vpi_get(vpiStrength0, assign), vpi_get(vpiStrength1, assign));
    if (delay) {
      out << "#";
      printInline(out, delay);
      out << " ";
    }
    // Unlike a declaration, the target may be a select or a concatenation, so it is printed as an
    // expression: assign #3 y[0] = a;.
    printInline(out, lhs);
  }
  out << " = ";
  printInline(out, vpi_handle(vpiRhs, assign));
  out << ";";
}

void printAssignment(std::ostream& out, VObject* s, int inlineFlag) {
  if (!inlineFlag) lb_indent(out);
  printInline(out, vpi_handle(vpiLhs, s));
  out << (vpi_get(vpiBlocking, s) ? " = " : " <= ");
  // The timing control of an assignment stands between the operator and the right side, as in q <=
  // #( 5 ) d;. Controls the statement does not have are null and are skipped.
  for (int code : {int(vpiRepeatControl), int(vpiDelayControl), int(vpiEventControl)}) {
    if (VObject* control = vpi_handle(code, s)) {
      printInline(out, control);
      out << " ";
    }
  }
  printInline(out, vpi_handle(vpiRhs, s));
  if (!inlineFlag) out << ";";
}

// "head", the object's relation inline, "tail".
void printAround(std::ostream& out, const char* head, VObject* object, int code, const char* tail) {
  out << head;
  printInline(out, vpi_handle(code, object));
  out << tail;
}

// Statements and blocks; false for a type that is not one.
bool printStatement(std::ostream& out, VObject* s, int type, int inlineFlag) {
  switch (type) {
    case vpiAlways:
    case vpiInitial:
      lb_indent(out);
      printBody(out, type == vpiAlways ? "always\n" : "initial\n", vpi_handle(vpiStmt, s));
      // Processes end their own line, which is why printUdp and the grouped layout add no newline;
      // in source order the extra one leaves an empty line.
      out << "\n";
      return true;
    case vpiBegin: printBlock(out, s, "begin\n", "end"); return true;
    case vpiFork: printBlock(out, s, "fork\n", "join"); return true;
    case vpiNamedBegin: printNamedBlock(out, s, "begin : ", "end // "); return true;
    case vpiNamedFork: printNamedBlock(out, s, "fork : ", "join // "); return true;
    case vpiAssignStmt:
      lb_indent(out);
      printAround(out, "assign ", s, vpiLhs, " = ");
      printAround(out, "", s, vpiRhs, ";");
      return true;
    case vpiAssignment: printAssignment(out, s, inlineFlag); return true;
    case vpiCase: {
      lb_indent(out);
      switch (vpi_get(vpiCaseType, s)) {
        case 1: out << "case ("; break;
        case 2: out << "casex ("; break;
        case 3: out << "casez ("; break;
        default: break;
      }
      printAround(out, "", s, vpiCondition, ")\n");
      lb_raiseIndent();
      printEachOnLine(out, vpiCaseItem, s);
      lb_lowerIndent();
      lb_indent(out);
      out << "endcase";
      return true;
    }
    case vpiCaseItem: {
      lb_indent(out);
      VObject* expressions = vpi_iterate(vpiExpr, s);
      VObject* first = vpi_scan(expressions);
      if (first) {
        printInline(out, first);
        while (VObject* expression = vpi_scan(expressions)) {
          out << ", ";
          printInline(out, expression);
        }
      } else {
        // A case item without expressions is the default branch.
        out << "default";
      }
      printBody(out, ":\n", vpi_handle(vpiStmt, s));
      return true;
    }
    case vpiDeassign:
      lb_indent(out);
      printAround(out, "deassign ", s, vpiLhs, ";");
      return true;
    case vpiDelayControl:
    case vpiEventControl: {
      if (!inlineFlag) lb_indent(out);
      if (type == vpiDelayControl)
        printAround(out, "#( ", s, vpiDelay, " )");
      else
        printAround(out, "@( ", s, vpiCondition, " )");
      // Only a control that stands as a statement has one of its own to print; inside an
      // assignment this part stays out.
      if (VObject* statement = vpi_handle(vpiStmt, s)) printBody(out, "\n", statement);
      return true;
    }
    case vpiDisable:
      lb_indent(out);
      out << "disable " << nameOf(s) << ";";
      return true;
    case vpiEventStmt:
      lb_indent(out);
      printAround(out, "-> ", s, vpiNamedEvent, ";");
      return true;
    case vpiFor:
      lb_indent(out);
      // The first and last parts are assignments printed inline, so their semicolons come from the
      // loop heading: for (i = 0; i < 4; i = i + 1).
      printAround(out, "for (", s, vpiForInitStmt, "; ");
      printAround(out, "", s, vpiCondition, "; ");
      printAround(out, "", s, vpiForIncStmt, ")\n");
      printBody(out, "", vpi_handle(vpiStmt, s));
      return true;
    case vpiForce:
      lb_indent(out);
      printAround(out, "force ", s, vpiLhs, " = ");
      printAround(out, "", s, vpiRhs, ";");
      return true;
    case vpiForever:
      lb_indent(out);
      printBody(out, "forever\n", vpi_handle(vpiStmt, s));
      return true;
    case vpiIf:
    case vpiIfElse:
      lb_indent(out);
      printAround(out, "if (", s, vpiCondition, ")\n");
      printBody(out, "", vpi_handle(vpiStmt, s));
      if (type == vpiIfElse) {
        out << "\n";
        lb_indent(out);
        printBody(out, "else\n", vpi_handle(vpiElseStmt, s));
      }
      return true;
    case vpiNullStmt:
      lb_indent(out);
      out << ";";
      return true;
    case vpiRelease:
      lb_indent(out);
      printAround(out, "release ", s, vpiLhs, ";");
      return true;
    case vpiRepeat:
    case vpiWait:
    case vpiWhile:
      lb_indent(out);
      printAround(out, type == vpiRepeat ? "repeat (" : type == vpiWait ? "wait (" : "while (", s, vpiCondition,
                  ")\n");
      printBody(out, "", vpi_handle(vpiStmt, s));
      return true;
    case vpiRepeatControl:
      printAround(out, "repeat (", s, vpiExpr, " ) ");
      // A repeat control carries its event control along, so the two come out together before the
      // right side of the assignment.
      printInline(out, vpi_handle(vpiEventControl, s));
      return true;
    case vpiSysTaskCall:
    case vpiTaskCall:
      lb_indent(out);
      printCall(out, s, type == vpiSysTaskCall, false);
      out << ";";
      return true;
    default: return false;
  }
}

// Declarations; false for a type that is not one.
bool printDeclaration(std::ostream& out, VObject* d, int type, int inlineFlag) {
  switch (type) {
    case vpiIntegerVar:
    case vpiRealVar:
    case vpiTimeVar:
    case vpiNamedEvent:
    case vpiReg:
    case vpiMemory:
    case vpiNet:
    case vpiParameter:
    case vpiSpecParam:
      // Within an expression a reg, net or parameter is represented by the declared object itself,
      // so the inline form must be the bare name. Without this, a + b would print the declarations
      // of a and b.
      if (inlineFlag) {
        out << nameOf(d);
        return true;
      }
      break;
    default: break;
  }
  switch (type) {
    case vpiIntegerVar: lb_indent(out); out << "integer " << nameOf(d) << ";"; return true;
    case vpiRealVar: lb_indent(out); out << "real " << nameOf(d) << ";"; return true;
    case vpiTimeVar: lb_indent(out); out << "time " << nameOf(d) << ";"; return true;
    case vpiNamedEvent: lb_indent(out); out << "event " << nameOf(d) << ";"; return true;
    case vpiReg:
      lb_indent(out);
      out << "reg ";
      printRange(out, d);
      out << nameOf(d) << ";";
      return true;
    case vpiIODecl:
      if (!inlineFlag) lb_indent(out);
      out << directionKeyword(vpi_get(vpiDirection, d));
      printRange(out, d);
      out << nameOf(d);
      if (!inlineFlag) out << ";";
      return true;
    case vpiMemory: {
      lb_indent(out);
      out << "reg ";
      VObject* words = vpi_iterate(vpiMemoryWord, d);
      // The width belongs to the words and the depth to the memory, so one word is fetched for its
      // range and the rest of the iteration is released. The result reads reg [7:0] m [0:255];.
      if (VObject* word = vpi_scan(words)) {
        vpi_free_object(words);
        printRange(out, word);
      }
      out << nameOf(d) << " [";
      printInline(out, vpi_handle(vpiLeftRange, d));
      out << ":";
      printInline(out, vpi_handle(vpiRightRange, d));
      out << "];";
      return true;
    }
    case vpiNet: {
      lb_indent(out);
      printNetType(out, vpi_get(vpiNetType, d), vpi_get(vpiChargeStrength, d));
      lb_printDriveStrength(out, vpi_get(vpiStrength0, d), vpi_get(vpiStrength1, d));
      printRange(out, d);
      if (VObject* delay = vpi_handle(vpiDelay, d)) {
        out << "#(";
        printInline(out, delay);
        out << ") ";
      }
      out << nameOf(d) << ";";
      return true;
    }
    case vpiParameter:
      lb_indent(out);
      out << "parameter " << nameOf(d) << " = ";
      printInline(out, vpi_handle(vpiRhs, d));
      out << ";";
      return true;
    case vpiSpecParam:
      lb_indent(out);
      out << "specparam " << nameOf(d) << " = ";
      printInline(out, vpi_handle(vpiExpr, d));
      out << ";";
      return true;
    case vpiDefParam:
      lb_indent(out);
      out << "defparam " << nameOf(d) << " = ";
      printInline(out, vpi_handle(vpiRhs, d));
      out << ";";
      return true;
    case vpiContAssign: printContAssign(out, d); return true;
    // Only the value is written, so the parameters of a child instance appear by position inside
    // #( ).
    case vpiParamAssign: printInline(out, vpi_handle(vpiRhs, d)); return true;
    default: return false;
  }
}

void printExpression(std::ostream& out, VObject* e, int type) {
  switch (type) {
    case vpiConstant: printConstant(out, e); return;
    case vpiOperation: printOperation(out, e); return;
    case vpiFuncCall: printCall(out, e, false, true); return;
    case vpiSysFuncCall: printCall(out, e, true, false); return;
    case vpiMemoryWord:
    case vpiNetBit:
    case vpiRegBit:
    case vpiVarSelect:
      printParentName(out, e);
      // The index is an expression of its own, so nested selects such as m[a[2]] come out by
      // recursion.
      printAround(out, "[", e, vpiIndex, "]");
      return;
    case vpiPartSelect:
      // The range is printed from its two bounds: bits 7 to 0 of bus give bus[7:0].
      out << nameOf(vpi_handle(vpiParent, e));
      printAround(out, "[", e, vpiLeftRange, ":");
      printAround(out, "", e, vpiRightRange, "]");
      return;
    case vpiPort:
      lb_indent(out);
      if (vpi_get(vpiExplicitName, e)) {
        out << "." << nameOf(e) << "(";
        printInline(out, vpi_handle(vpiLowConn, e));
        out << ")";
      } else {
        printInline(out, vpi_handle(vpiLowConn, e));
      }
      return;
    case vpiPathTerm:
      printEdge(out, vpi_get(vpiEdge, e));
      printInline(out, vpi_handle(vpiExpr, e));
      return;
    case vpiTchkTerm:
      printEdge(out, vpi_get(vpiEdge, e));
      printInline(out, vpi_handle(vpiExpr, e));
      if (VObject* condition = vpi_handle(vpiCondition, e)) {
        // The condition of a timing check terminal is joined with &&&, as in posedge clk &&& en.
        out << " &&& ";
        printInline(out, condition);
      }
      return;
    // An object without a form of its own stands for the expression it holds. One that holds none
    // prints nothing.
    default: printInline(out, vpi_handle(vpiExpr, e)); return;
  }
}

}  // namespace

void lb_indent(std::ostream& out) {
  for (int i = 0; i < indentLevel; ++i) out << "  ";
}
void lb_raiseIndent() { ++indentLevel; }
void lb_lowerIndent() { --indentLevel; }
int lb_indentLevel() { return indentLevel; }

// A switch, not a counter: turning it off ends the mode even if it was turned on twice.
void lb_setNamesOnly(int on) { namesOnly = on ? 1 : 0; }
int lb_namesOnly() { return namesOnly; }

void lb_printDriveStrength(std::ostream& out, int strength0, int strength1) {
  // Two zeros mean no strength was given, and nothing is printed. Otherwise the strength for one
  // comes first, although it is the second parameter.
  if (strength0 == 0 && strength1 == 0) return;
  out << "(" << strengthKeyword(strength1, true) << ", " << strengthKeyword(strength0, false) << ") ";
}

void lb_printTimeUnit(std::ostream& out, int power) { out << timeUnitText(power); }

// Every nested object comes back through here, so the depth test bounds the whole recursion.
// Statements are tried first, then declarations, then the cases below; printExpression takes what
// is left. The stream is returned so that calls can be chained.
std::ostream& lb_print(std::ostream& out, VObject* object, int inlineFlag) {
  if (!object) return out;
  DepthGuard depth;
  // A chain beyond the limit is cut off with three dots in place of the object, while the levels
  // above it finish normally.
  if (depth.tooDeep()) return out << "...";
  int type = vpi_get(vpiType, object);
  if (printStatement(out, object, type, inlineFlag)) return out;
  if (printDeclaration(out, object, type, inlineFlag)) return out;
  switch (type) {
    case vpiGate: printGate(out, object); return out;
    case vpiUdp: printInstance(out, object); return out;
    case vpiTchk: printTimingCheck(out, object); return out;
    case vpiModPath: printModPath(out, object); return out;
    case vpiTask: printTask(out, object); return out;
    case vpiFunction: printFunction(out, object); return out;
    case vpiUdpDefn: printUdp(out, object); return out;
    case vpiModule: printModule(out, object, inlineFlag); return out;
    case vpiTableEntry: {
      lb_indent(out);
      VpiValue value;
      value.format = vpiStringVal;
      value.value.str = nullptr;
      vpi_get_value(object, &value);
      out << (value.format == vpiStringVal ? text(value.value.str) : "") << ";";
      return out;
    }
    default: printExpression(out, object, type); return out;
  }
}

void lb_printObject(VObject* object) {
  if (!object) return;
  // One stream serves every call (a checker prints an object with each of
  // its warnings, and making a stream costs more than most texts it
  // holds); a call made while it is in use gets a stream of its own.
  static auto* shared = new std::ostringstream;
  static bool busy = false;
  // A nested call must not clear the shared stream under the outer one, so it collects its text in
  // a stream of its own and writes it before the outer text appears.
  if (busy) {
    std::ostringstream own;
    lb_print(own, object, 0);
    const std::string written = own.str();
    VOutputWrite writing;
    std::fwrite(written.data(), 1, written.size(), stdout);
    return;
  }
  busy = true;
  std::ostringstream& text = *shared;
  // The shared stream keeps its state from one call to the next, so the text, the error bits and
  // the formatting are all set back. A leftover precision, for instance, would change how real
  // constants print.
  text.str(std::string());
  text.clear();
  text.flags(std::ios_base::dec | std::ios_base::skipws);
  text.precision(6);
  text.width(0);
  text.fill(' ');
  lb_print(text, object, 0);
  // The text is copied out before the stream is given back, since a later call clears it.
  const std::string written = text.str();
  busy = false;
  // Created only once the text is complete, so it is held for the write alone and not while the
  // object is being printed.
  VOutputWrite writing;
  std::fwrite(written.data(), 1, written.size(), stdout);
}
