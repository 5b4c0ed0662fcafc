// The Verilog writer.
//   writer state; identifiers, lists, indentation, location lines
//   statement lists, blocks, operands, assignments
//   expressions
//   statements
//   declarations
//   module items
//   modules, primitives, the specify section, table rows
//   brief forms, gate dump
//   hierarchical names of scopes

#include "tree/verilog_writer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "driver/application.h"
#include "driver/options.h"
#include "driver/text_utils.h"
#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/name_mangling.h"
#include "tree/operand_chain.h"
#include "tree/references.h"
#include "tree/statements.h"

// ---- Writer state.

namespace {

// Shared by every write of the run.
struct VWriterState {
  // Depth in steps of two blanks, as printIndent writes them. Whoever raises it lowers it again
  // before returning, so a statement that prints nested ones leaves it as it was found.
  int indentLevel = 0;
  // Set by lineEnd and cleared only by printLocationMarker after its own line. Ordinary text does
  // not clear it, so false means that nothing has ended a line since the last marker, not that the
  // stream stands in mid-line.
  bool atLineStart = true;
  // A copy: the object whose file was named may be gone by the next line.
  std::string markerFile;
  // Tells "no marker yet" apart from a marker whose file name is empty.
  bool hasMarkerFile = false;
  int markerLine = 0;
  // The prefix option is looked up for the first marker and kept. A later change of the option
  // shows only after resetWriterState.
  bool markerPrefixDecided = false;
  std::string markerPrefix;
  // True while a primitive is written. VNetDeclBase then stops after the port direction, because a
  // primitive's nets take no separate net declaration.
  bool udpMode = false;
  // 0 means no breaks. VModuleInstance::printOn sets it from the option, and it stays set for
  // later instances.
  int connectionsPerLine = 0;
  // Runs on across modules and is not restarted for each, so made-up instance names stay distinct
  // through the whole run.
  int instanceCounter = 0;
  // Set while text is written to be read again (-L), where every name that
  // is not a plain identifier is escaped.
  bool sourceText = false;
};

VWriterState state;

// Without an application object the writer uses plain Verilog, and the two helpers below treat
// missing options as switched off in the same way.
bool dataBaseMode() { return theApp && theApp->dataBaseMode; }
bool nameScrambling() { return theOptions && theOptions->nameScrambling; }
const char* plusOption(const char* name) { return theOptions ? theOptions->getPlusOption(name) : nullptr; }

// Line ends belong here and not in a bare newline: printLocationMarker relies on atLineStart to
// decide whether a repeated marker may be dropped. Each line is also flushed as it ends.
void lineEnd(std::ostream& os) {
  os << '\n';
  os.flush();
  state.atLineStart = true;
}

void printIf(std::ostream& os, VDesignObject* object) {
  if (object) object->printOn(os);
}

void printBriefIf(std::ostream& os, VDesignObject* object) {
  if (object) object->printBriefOn(os);
}

void printIndent(std::ostream& os) {
  for (int i = 0; i < state.indentLevel; ++i) os << "  ";
}

bool isNamedBlockKind(int k) { return k == KIND_NAMED_SEQ_BLOCK || k == KIND_NAMED_PAR_BLOCK; }

// A null list counts as empty, so the loops over lists need no test of their own.
int listCount(VObjectList* list) { return list ? list->count : 0; }

// Writes a line with the source file and line of the object, in data-base mode only. It ends the
// line itself, so callers must call it before they write any indentation or text of the object.
void printLocationMarker(std::ostream& os, VDesignObject* object) {
  if (!dataBaseMode() || !object) return;
  if (!state.markerPrefixDecided) {
    const char* prefix = plusOption("comment_prefix");
    // The default already ends in a blank and another is written before the file name, so a marker
    // reads "`file  a.v 12" with two blanks.
    state.markerPrefix = prefix ? prefix : "`file ";
    state.markerPrefixDecided = true;
  }
  const char* file = object->fileName();
  const int line = object->line();
  // Drops a marker that would directly repeat the one before. A module marks each item and
  // VContinuousAssign::printOn marks itself again; the second call finds the same file and line
  // with no line ended between, and writes nothing.
  if (state.hasMarkerFile && state.markerFile == file && state.markerLine == line && !state.atLineStart) return;
  os << state.markerPrefix << ' ' << file << ' ' << line;
  lineEnd(os);
  state.markerFile = file;
  state.hasMarkerFile = true;
  state.markerLine = line;
  // Must follow lineEnd, which has just set the flag. Left true, the test above would never drop a
  // repeated marker.
  state.atLineStart = false;
}

// ---- Statement lists, blocks, operands, assignments.

void printItem(std::ostream& os, VDesignObject* statement) {
  // The marker comes before the indentation because it takes a line of its own; the other way
  // round the blanks would land in front of the marker.
  printLocationMarker(os, statement);
  printIndent(os);
  statement->printOn(os);
  lineEnd(os);
}

void printItems(VObjectList* list, std::ostream& os) {
  for (int i = 0; i < listCount(list); ++i) {
    // Null entries and hidden statements leave no trace, not even an empty line.
    VDesignObject* statement = list->items[i];
    if (statement && !statement->isHidden()) printItem(os, statement);
  }
}

// The declarations of a scope that print inside it; named blocks print
// where their statement stands.
void printScopeDeclarations(std::ostream& os, VDesignObject* scope) {
  VObjectList* objects = scope->getObjects();
  for (int i = 0; i < listCount(objects); ++i) {
    VDesignObject* object = objects->items[i];
    if (!object || isNamedBlockKind(object->kind())) continue;
    // No indentation is written here: declaration forms that want it call printIndent themselves,
    // mostly through printPortDirection.
    object->printOn(os);
    lineEnd(os);
  }
}

// Writes both plain and named blocks: a scope gives the name, the declarations and the name
// repeated as a comment after the end keyword. The last line is left open, since the caller ends
// it.
void printBlock(std::ostream& os, const char* keyword, const char* endKeyword, VDesignObject* scope,
                VObjectList* statements) {
  os << keyword;
  if (scope) {
    os << " : ";
    printIdentifier(scope->getName(), os);
    lineEnd(os);
    // Printed before the level is raised, so declarations stand at the level of the block and its
    // statements one deeper.
    printScopeDeclarations(os, scope);
  } else {
    lineEnd(os);
  }
  ++state.indentLevel;
  printItems(statements, os);
  --state.indentLevel;
  printIndent(os);
  os << endKeyword;
  if (scope) {
    os << " // ";
    printIdentifier(scope->getName(), os);
  }
}

// Conversions print as their inner expression, so they must be looked through before a kind or
// precedence is judged. A conversion with nothing inside is itself returned.
VDesignObject* withoutConversions(VDesignObject* e) {
  while (e && e->kind() == KIND_CONVERSION && e->getExpr()) e = e->getExpr();
  return e;
}

// Expressions that never need parentheses as an operand.
bool isPrimaryKind(int k) {
  switch (k) {
    case KIND_FUNCTION_CALL:
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT:
    case KIND_CONCATENATION:
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_STRING_CONSTANT:
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
    case KIND_DECIMAL_NUMBER:
    case KIND_BASED_NUMBER:
    case KIND_REAL_NUMBER:
      return true;
    default:
      return false;
  }
}

bool isUnaryKind(int k) {
  return k == KIND_UNARY_ARITHMETIC_OP || k == KIND_BITWISE_NOT_OP || k == KIND_LOGICAL_NOT_OP ||
         k == KIND_REDUCTION_OP;
}

// Parents under which a left operand of the same precedence reads back the
// same without parentheses.
bool leftAssociates(int k) {
  switch (k) {
    case KIND_SHIFT_OP:
    case KIND_ARITHMETIC_OP:
    case KIND_BITWISE_OP:
    case KIND_LOGICAL_OP:
    case KIND_RELATIONAL_OP:
    case KIND_CONCATENATION:
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_MINTYPMAX:
    case KIND_EVENT_OR:
      return true;
    default:
      return false;
  }
}

// Parents under which a right operand of the same precedence means the same
// without parentheses (associative operators, the conditional's else part).
bool rightAssociates(VDesignObject* parent) {
  const int k = parent->kind();
  switch (k) {
    // a + (b + c) may lose its parentheses, but a - (b - c) may not, because it would read back as
    // (a - b) - c. So the operator is asked, not just the kind.
    case KIND_ARITHMETIC_OP: {
      const int op = parent->getOp();
      return op == OP_ADD || op == OP_MULTIPLY;
    }
    case KIND_BITWISE_OP: {
      const int op = parent->getOp();
      return op == OP_BIT_OR || op == OP_BIT_AND || op == OP_BIT_XOR;
    }
    case KIND_LOGICAL_OP:
    case KIND_CONCATENATION:
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_CONDITIONAL_OP:
    case KIND_MINTYPMAX:
    case KIND_EVENT_OR:
      return true;
    default:
      return false;
  }
}

// Side is 1 for the left operand and 2 for the right. The tests run from the kinds that settle the
// matter alone to the comparison of precedences, so their order counts: a primary stays bare even
// under an edge.
bool operandNeedsParentheses(VDesignObject* operand, VDesignObject* parent, int side) {
  const int k = operand->kind();
  if (isPrimaryKind(k)) return false;
  const int pk = parent->kind();
  // posedge, negedge and edge take a primary: (a & b) keeps its parentheses.
  if (pk == KIND_EDGE_EXPR) return true;
  // Under this operator an operand is written bare whatever its precedence.
  if (pk == KIND_RELATIONAL_OP && parent->getOp() == OP_SPEC_AND) return false;
  const int p = parent->getPrecedence();
  const int q = operand->getPrecedence();
  // A smaller number binds tighter here: an operand of 3 under a parent of 5 prints bare, while
  // one of 7 falls through to parentheses.
  if (q < p) return false;
  // At equal precedence the side decides: (a - b) - c drops its parentheses and a - (b - c) keeps
  // them. Unary and edge operands get no such exemption and are enclosed.
  if (q == p && !isUnaryKind(k) && k != KIND_EDGE_EXPR) {
    if (side == 1 && leftAssociates(pk)) return false;
    if (side == 2 && rightAssociates(parent)) return false;
  }
  return true;
}

void printOperand(std::ostream& os, VDesignObject* operand, VDesignObject* parent, int side) {
  // Stripped first, so that the parentheses follow from the expression that is really printed. A
  // missing operand writes nothing at all.
  operand = withoutConversions(operand);
  if (!operand) return;
  if (!operandNeedsParentheses(operand, parent, side)) {
    operand->printOn(os);
    return;
  }
  os << '(';
  operand->printOn(os);
  os << ')';
}

// ---- Chains of operators, written in a loop.

bool isDataBaseXnor(VDesignObject* e) {
  // The cast comes before the unary test, so e must already be an operator of some kind. Reduction
  // forms are left out because they have no second operand to put in the expansion.
  return static_cast<VOperator*>(e)->op == OP_BIT_XNOR && !isUnaryKind(e->kind()) && dataBaseMode();
}

// Both the parenthesis test in beginOperator and the chain walk go through this function. They
// must see the same operand, or a parenthesis could be opened for one expression and closed around
// another.
VDesignObject* printedFirstOperand(VDesignObject* e) { return withoutConversions(chainFirstOperand(e)); }

// An operator's text before its first operand; answers whether that operand
// is enclosed in parentheses.
int64_t beginOperator(std::ostream& os, VDesignObject* e) {
  // A unary operator's text stands before its operand, so it is written here and endOperator has
  // nothing left to do for it.
  if (isUnaryKind(e->kind())) {
    os << e->getOperatorString();
  } else if (isDataBaseXnor(e)) {
    // In data-base mode a ~^ b is spelled ~((a)^(b)). The inner parenthesis is already open, so
    // the answer is 0 and no second pair is put around the operand.
    os << "~((";
    return 0;
  }
  VDesignObject* first = printedFirstOperand(e);
  return first && operandNeedsParentheses(first, e, 1);
}

// ... and after it.
void endOperator(std::ostream& os, VDesignObject* e) {
  if (isUnaryKind(e->kind())) return;
  VDesignObject* second = static_cast<VOperator*>(e)->operand(1);
  if (isDataBaseXnor(e)) {
    // Closes what beginOperator opened. The second operand is printed directly, not by
    // printOperand, because this text encloses it anyway.
    os << ")^(";
    printIf(os, second);
    os << "))";
    return;
  }
  os << ' ' << e->getOperatorString() << ' ';
  printOperand(os, second, e, 2);
}

// The flag is the answer of beginOperator, held as an integer so that the chain walk can carry it
// from link to link.
void printEnclosed(std::ostream& os, VDesignObject* e, int64_t enclosed) {
  if (!e) return;
  if (enclosed) os << '(';
  e->printOn(os);
  if (enclosed) os << ')';
}

// A unary or binary operator.
void printOperator(std::ostream& os, VDesignObject* e) {
  // For a + b + c the outer operator begins, the inner one begins as a link, a is written, the
  // inner one ends with " + b" and the outer one with " + c". Left operands nest as deep as the
  // expression is long, so they are walked and not printed by recursion.
  const int64_t enclosed = beginOperator(os, e);
  const bool chained = walkOperandChain<printedFirstOperand, isChainOperator>(
      e, enclosed,
      [&os](VDesignObject* link, int64_t linkEnclosed) {
        // This parenthesis was decided by the operator above the link, so it opens before the
        // link's own text.
        if (linkEnclosed) os << '(';
        return beginOperator(os, link);
      },
      [&os](VDesignObject* x, int64_t xEnclosed) { printEnclosed(os, x, xEnclosed); },
      [&os](const VChainLink& at) {
        endOperator(os, at.link);
        // Matches the parenthesis opened for this link on the way down. It must come after
        // endOperator, so that the link's second operand falls inside.
        if (at.received) os << ')';
      });
  // With no chain below, the first operand is still to be written. The outer operator's second
  // half follows in both cases.
  if (!chained) printEnclosed(os, printedFirstOperand(e), enclosed);
  endOperator(os, e);
}

void printAssignmentText(VDesignObject* lhs, VDesignObject* rhs, const char* op, VDesignObject* delay,
                         VDesignObject* repeat, VDesignObject* eventControl, std::ostream& os) {
  // The timing control stands between the operator and the right side, in the order repeat, delay,
  // event. The text carries its own semicolon, which is why VForStatement cannot use it for the
  // step.
  printIf(os, lhs);
  os << ' ' << op << ' ';
  if (repeat) {
    os << "repeat ( ";
    repeat->printOn(os);
    os << " )";
  }
  if (delay) {
    delay->printOn(os);
    os << ' ';
  }
  if (eventControl) {
    eventControl->printOn(os);
    os << ' ';
  }
  // A missing right side leaves a visible word in its place, not an assignment that ends after the
  // operator.
  if (rhs)
    rhs->printOn(os);
  else
    os << "NO_RHS_EXPRESSION";
  os << ';';
}

}  // namespace

// Starts a fresh run: the instance counter returns to 0, the last marker is forgotten and the
// marker prefix will be read from the options again.
void resetWriterState() { state = VWriterState(); }

// Stays null until a keyword test is installed. Until then isPlainIdentifier takes every word but
// ifnone for a usable name if its characters allow it.
bool (*keywordQuery)(const char* word) = nullptr;

namespace {

// Whether a message detail escapes a name: when it holds one of the
// characters that cannot stand in a simple identifier, the dot and the
// dollar sign aside. A table, because every report of a name asks and
// strpbrk rebuilds its set on each call.
bool needsEscape(const char* name) {
  // Built on the first call and shared by later ones. It is indexed by unsigned char, as a plain
  // char above 127 could be negative and read outside the table.
  static const auto special = [] {
    std::array<bool, 256> table{};
    for (const char* c = "`~!@#%^&*()+|=-[]{};:,/<>?'\"\\"; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
    return table;
  }();
  for (; *name; ++name)
    if (special[static_cast<unsigned char>(*name)]) return true;
  return false;
}

// Compares ASCII ranges directly, so the answer does not depend on the locale as isalpha would.
bool isIdentifierStart(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentifierPart(unsigned char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9') || c == '$'; }

// A name that reads back as itself when written bare: a letter or
// underscore, then letters, digits, underscores and dollar signs, and no
// keyword. ifnone is a keyword of the language that the grammar leaves out;
// other tools read it as one.
bool isPlainIdentifier(const char* name) {
  // An empty name fails here too, since its first character is the terminator.
  if (!isIdentifierStart(static_cast<unsigned char>(*name))) return false;
  for (const char* c = name + 1; *c; ++c)
    if (!isIdentifierPart(static_cast<unsigned char>(*c))) return false;
  if (keywordQuery && keywordQuery(name)) return false;
  return std::strcmp(name, "ifnone") != 0;
}

// A name in text to be read again: bare when plain, else escaped with its
// closing blank.
void printSourceName(std::ostream& os, const char* name) {
  // An empty name writes nothing; the escaped form would leave a lone backslash and blank.
  if (!*name) return;
  if (isPlainIdentifier(name))
    os << name;
  else
    os << '\\' << name << ' ';
}

// System task and function names stand as they are; scrambling and
// legalisation treat them as printIdentifier does.
void printSystemName(const char* name, std::ostream& os) {
  // The source text flag is not asked here: a name such as $display would fail the plain test and
  // come out escaped, which would no longer be a system name.
  if (!name) return;
  if (nameScrambling())
    os << mangleName(name);
  else if (dataBaseMode())
    os << legalizeIdentifier(name);
  else
    os << name;
}

}  // namespace

void printSourceText(std::ostream& os, VDesignObject* object) {
  if (!object) return;
  // The old value is put back, not false, so a nested call does not end source text for the call
  // around it.
  const bool outer = state.sourceText;
  state.sourceText = true;
  object->printOn(os);
  state.sourceText = outer;
}

void printEscapedName(std::ostream& os, const char* name) {
  if (!name) return;
  // Source text applies the stricter test, which also escapes keywords and names that start with a
  // digit. Scrambling and legalising play no part in this function, unlike printIdentifier.
  if (state.sourceText) {
    printSourceName(os, name);
    return;
  }
  if (needsEscape(name)) {
    // The blank belongs to the name: an escaped identifier runs up to the next white space, so
    // without it the following text would join it.
    os << '\\' << name << ' ';
    return;
  }
  os << name;
}

void printIdentifier(const char* name, std::ostream& os) {
  // At most one transformation applies. Scrambling wins over legalising, and legalising over
  // escaping; with none of them on, the name goes out as stored.
  if (!name) return;
  if (nameScrambling()) {
    // The result is compared by address below, not by text, so the test relies on mangleName
    // returning its argument when it keeps a name.
    const char* replacement = mangleName(name);
    // A name that keeps its text (one that begins with "$") must still
    // read back as a name.
    if (state.sourceText && replacement == name)
      printSourceName(os, name);
    else
      os << replacement;
  } else if (dataBaseMode()) {
    os << legalizeIdentifier(name);
  } else if (state.sourceText) {
    printSourceName(os, name);
  } else {
    os << name;
  }
}

void printCommaList(std::ostream& os, VObjectList* list) {
  for (int i = 0; i < listCount(list); ++i) {
    // The separator depends on the position and not on the item, so a null entry leaves an empty
    // place, as in "a, , b", and later items keep their positions.
    if (i > 0) os << ", ";
    printIf(os, list->items[i]);
  }
}

void printList(std::ostream& os, VObjectList* list, char open, char close) {
  os << open;
  printCommaList(os, list);
  os << close;
}

const char* timeUnitName(int code) {
  // Codes are negated powers of ten of a second; the lexer also makes 10 s
  // and 100 s (codes -1 and -2) from a directive.
  static const char* const kNames[] = {"100s", "10s",   "1s",   "100ms", "10ms", "1ms",  "100us", "10us", "1us",
                                       "100ns", "10ns", "1ns", "100ps", "10ps", "1ps", "100fs", "10fs", "1fs"};
  // Shifted by two for the two units above one second: code 9 gives entry 11, "1ns", and code 0
  // gives entry 2, "1s". A code outside the table gives an empty text.
  const int at = code + 2;
  return at >= 0 && at < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[at] : "";
}

// ---- Expressions.

void VExpr::printBriefOn(std::ostream& os) { printOn(os); }

void VExpr::printParenOn(std::ostream& os, int precedence) {
  // An expression whose own precedence is below 1 is printed bare whatever the caller asks for.
  const int own = getPrecedence();
  if (own >= precedence || own < 1) {
    printOn(os);
    return;
  }
  os << '(';
  printOn(os);
  os << ')';
}

void VBinaryOp::printParenOn(std::ostream& os, int precedence) {
  // There is no exemption for a precedence below 1 here, which is the difference from the general
  // form above.
  if (getPrecedence() >= precedence) {
    printOn(os);
    return;
  }
  os << '(';
  printOn(os);
  os << ')';
}

// A conversion has no text of its own. It must not add parentheses either, because
// withoutConversions lets the inner expression decide them.
void VConversion::printOn(std::ostream& os) { printIf(os, inner); }

void VDecimalNumber::printOn(std::ostream& os) { os << number; }

void VBasedNumber::printOn(std::ostream& os) {
  char letter = ' ';
  switch (base) {
    case BASE_HEX: letter = 'h'; break;
    case BASE_DECIMAL: letter = 'd'; break;
    case BASE_OCTAL: letter = 'o'; break;
    case BASE_BINARY: letter = 'b'; break;
    default: break;
  }
  std::string text = digits ? digits : "";
  // "?" and "z" mean the same in a number; the other language knows only z.
  if (dataBaseMode())
    for (char& c : text)
      if (c == '?') c = 'z';
  // Width 8 in hex with digits ff gives 8'hff. Without a size the same digits give 'hff, or 32'hff
  // in data-base mode, and an unsized decimal is written as bare digits.
  if (sized) {
    os << numberWidth << '\'' << letter << text;
  } else if (base != BASE_DECIMAL) {
    if (dataBaseMode()) os << "32";
    os << '\'' << letter << text;
  } else {
    os << text;
  }
}

void VRealNumber::printOn(std::ostream& os) {
  if (dataBaseMode()) {
    // Data-base mode writes a real as whole thousandths in a quotient: 1.5 becomes 1500.5 after
    // scaling and rounding up, is cut to 1500 and prints as (1500/777).
    double scaled = std::trunc(real * 1000 + 0.5);
    // Both limits keep the conversion to long long defined. The negated comparison also catches a
    // value that is not a number, since every comparison with it is false; it ends up at the lower
    // limit.
    if (!(scaled > -9.2e18)) scaled = -9.2e18;
    if (!(scaled < 9.2e18)) scaled = 9.2e18;
    os << '(' << static_cast<long long>(scaled) << "/777)";
    return;
  }
  char text[64];
  // The # flag keeps the decimal point, so 1.0 prints as 1.00000 and reads back as a real, not as
  // an integer. Six significant digits are written.
  std::snprintf(text, sizeof text, "%#g", real);
  os << text;
}

void VStringConst::printOn(std::ostream& os) { os << '"' << (text ? text : "") << '"'; }

void VMinTypMax::printOn(std::ostream& os) {
  os << '(';
  printIf(os, operand(0));
  os << ':';
  printIf(os, operand(1));
  os << ':';
  printIf(os, operand(2));
  os << ')';
}

void VBinaryOp::printOn(std::ostream& os) { printOperator(os, this); }

void VConditionalOp::printOn(std::ostream& os) {
  // A condition that is itself a conditional (or binds as loosely) would
  // read back as part of this one.
  VDesignObject* c = withoutConversions(condition);
  // A bare primary needs no parentheses, and neither does a condition that binds tighter than this
  // operator or has a precedence of 200 or more.
  const bool enclose = c && !isPrimaryKind(c->kind()) && c->getPrecedence() >= getPrecedence() &&
                       c->getPrecedence() < 200;
  if (enclose) os << '(';
  printIf(os, c);
  if (enclose) os << ')';
  os << " ? ";
  // A conditional in the then part is enclosed, because leftAssociates does not list it. In the
  // else part it stays bare, so a ? b : c ? d : e keeps that form.
  printOperand(os, operand(0), this, 1);
  os << " : ";
  printOperand(os, operand(1), this, 2);
}

void VUnaryOp::printOn(std::ostream& os) { printOperator(os, this); }

void VEdgeExpr::printOn(std::ostream& os) {
  // The text follows the mask of transitions: 13 (01, 0X and X1) is posedge and 50 (10, 1X and X0)
  // is negedge. Other masks are spelled out, so 3 gives "edge [01,10] ".
  const unsigned char code = firingMask();
  if (code == EDGE_POSEDGE) {
    os << "posedge ";
  } else if (code == EDGE_NEGEDGE) {
    os << "negedge ";
  } else {
    static const struct {
      unsigned char bit;
      const char* text;
    } kTransitions[] = {{EDGE_01, "01"}, {EDGE_10, "10"}, {EDGE_0X, "0X"},
                        {EDGE_X1, "X1"}, {EDGE_1X, "1X"}, {EDGE_X0, "X0"}};
    // The blank keeps "edge[" from reading back as posedge.
    os << "edge [";
    bool any = false;
    for (const auto& t : kTransitions) {
      if (!(code & t.bit)) continue;
      if (any) os << ',';
      os << t.text;
      any = true;
    }
    // An empty mask gets a word inside the brackets, so that they are not left empty.
    if (!any) os << "no_edge";
    os << "] ";
  }
  printOperand(os, operand(0), this, 1);
}

void VMultipleConcatenation::printOn(std::ostream& os) {
  os << '{';
  // The inner braces of {3{a}} are not written here; they come from operand 0 when it prints as a
  // concatenation.
  printIf(os, repeat);
  printIf(os, operand(0));
  os << '}';
}

// The shift amount is kept in a member of its own, so this operator writes both sides itself and
// does not go through printOperator.
void VShiftOp::printOn(std::ostream& os) {
  printOperand(os, operand(0), this, 1);
  os << ' ' << getOperatorString() << ' ';
  printOperand(os, shift, this, 2);
}

void VConcatenation::printOn(std::ostream& os) {
  if (!dataBaseMode()) {
    printList(os, operands, '{', '}');
    return;
  }
  os << '{';
  for (int i = 0; i < operandCount(); ++i) {
    if (i > 0) os << ", ";
    VDesignObject* e = operand(i);
    // In data-base mode a nested concatenation is opened by one level: {a, {b, c}} becomes {a, b,
    // c}. Its items are printed normally, so a concatenation two levels down keeps its braces.
    if (e && e->kind() == KIND_CONCATENATION)
      printCommaList(os, e->getExprs());
    else
      printIf(os, e);
  }
  os << '}';
}

void VIdentifier::printOn(std::ostream& os) { printIdentifier(name, os); }

void VDottedIdentifier::printOn(std::ostream& os) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) os << '.';
    // Each part is scrambled, legalised or escaped alone; the dots stay outside, so an escaped
    // part has its closing blank before the next dot.
    printIdentifier(parts[i], os);
  }
}

void VBitSelect::printOn(std::ostream& os) {
  printIf(os, target);
  os << '[';
  printIf(os, index);
  os << ']';
}

void VMemorySelect::printOn(std::ostream& os) {
  printIf(os, target);
  os << '[';
  printIf(os, index);
  os << ']';
}

void VPartSelect::printOn(std::ostream& os) {
  printIf(os, target);
  printIf(os, range);
}

void VSysFunctionCall::printOn(std::ostream& os) {
  printSystemName(name, os);
  // Without arguments the parentheses go too, as in $time. VFunctionCall below keeps an empty pair
  // for a call without arguments.
  if (listCount(arguments) > 0) {
    os << ' ';
    printList(os, arguments, '(', ')');
  }
}

void VFunctionCall::printOn(std::ostream& os) {
  printIf(os, reference);
  os << ' ';
  printList(os, arguments, '(', ')');
}

void VPortConnection::printOn(std::ostream& os) {
  // No port name means connection by position, and then an open port is simply an empty place in
  // the list.
  if (!portName) {
    printIf(os, expr);
    return;
  }
  os << '.';
  printIdentifier(portName, os);
  if (expr) {
    os << '(';
    expr->printOn(os);
    os << ')';
  } else {
    // A named but unconnected port needs an explicit empty pair, or in data-base mode a
    // placeholder word.
    os << (dataBaseMode() ? "(___OPEN___)" : "()");
  }
}

void VDriveStrength::printOn(std::ostream& os) {
  static const char* const kZero[] = {"supply0", "strong0", "pull0",  "large0",
                                      "weak0",   "medium0", "small0", "highz0"};
  static const char* const kOne[] = {"highz1", "small1", "medium1", "weak1",
                                     "large1", "pull1",  "strong1", "supply1"};
  // Zero strengths run from -8 (supply0) to -1 (highz0) and one strengths from 1 (highz1) to 8
  // (supply1). So -7 and 7 print as (strong0,strong1). A value outside its range is left out
  // together with the comma.
  const bool hasZero = zeroStrength >= -8 && zeroStrength <= -1;
  const bool hasOne = oneStrength >= 1 && oneStrength <= 8;
  os << '(';
  if (hasZero) os << kZero[zeroStrength + 8];
  if (hasZero && hasOne) os << ',';
  if (hasOne) os << kOne[oneStrength - 1];
  os << ')';
}

void VRange::printOn(std::ostream& os) {
  os << '[';
  printIf(os, leftExpr);
  os << ':';
  printIf(os, rightExpr);
  os << ']';
}

void VConstantDelay::printOn(std::ostream& os) {
  os << '#';
  printIf(os, delayExpr);
}

void VNamedDelay::printOn(std::ostream& os) {
  os << '#';
  printIf(os, delayExpr);
}

void VParenDelay::printOn(std::ostream& os) {
  // A single identifier needs no parentheses after the number sign, so #(d) is shortened to #d;
  // any other expression keeps them.
  if (delayExpr && delayExpr->kind() == KIND_IDENTIFIER) {
    os << '#';
    delayExpr->printOn(os);
    return;
  }
  os << "#(";
  printIf(os, delayExpr);
  os << ')';
}

void VMinTypMaxDelay::printOn(std::ostream& os) {
  os << "#(";
  printCommaList(os, delayList);
  os << ')';
}

// ---- Statements.

namespace {

// A statement on its own lines, one level deeper than its parent.
void printNested(std::ostream& os, VDesignObject* statement) {
  // The marker stands outside the deeper level, and both it and printIf accept a null statement.
  // The line is left open, so the caller must end it.
  printLocationMarker(os, statement);
  ++state.indentLevel;
  printIndent(os);
  printIf(os, statement);
  --state.indentLevel;
}

void printArguments(std::ostream& os, VObjectList* arguments) {
  // An empty list gives no parentheses, so a task without arguments prints as its name and a
  // semicolon.
  if (listCount(arguments) == 0) return;
  os << " (";
  printCommaList(os, arguments);
  os << ')';
}

void printControlled(std::ostream& os, VDesignObject* statement) {
  // A missing statement leaves just the delay or event text. An explicit null statement is
  // different: it is an object and prints its semicolon.
  if (!statement) return;
  os << ' ';
  statement->printOn(os);
}

}  // namespace

void VIfStatement::printOn(std::ostream& os) {
  os << "if (";
  printIf(os, condition);
  os << ") ";
  lineEnd(os);
  printNested(os, thenStmt);
}

void VIfElseStatement::printOn(std::ostream& os) {
  os << "if (";
  printIf(os, condition);
  os << ')';
  lineEnd(os);
  printNested(os, thenStmt);
  // printNested leaves its line open, so it has to be ended and indented again before else can
  // stand at the level of the if.
  lineEnd(os);
  printIndent(os);
  os << "else ";
  lineEnd(os);
  printNested(os, elseStmt);
}

void VCaseStatement::printOn(std::ostream& os) {
  static const char* const kKeywords[] = {"case", "casex", "casez"};
  // A type outside the three known ones is written as a plain case. The brief form instead writes
  // nothing for such a type.
  os << (caseType >= 0 && caseType <= 2 ? kKeywords[caseType] : "case") << " (";
  printIf(os, selection);
  os << ')';
  lineEnd(os);
  ++state.indentLevel;
  for (int i = 0; i < listCount(clauses); ++i) {
    VDesignObject* clause = clauses->items[i];
    if (!clause) continue;
    // Marker, indentation and line end are handled here and not in the clause, which prints its
    // labels and statement on the current line.
    printLocationMarker(os, clause);
    printIndent(os);
    clause->printOn(os);
    lineEnd(os);
  }
  --state.indentLevel;
  printIndent(os);
  os << "endcase";
}

void VCaseClause::printOn(std::ostream& os) {
  // A null list is what makes the default clause; a list that exists is printed as labels.
  if (exprs)
    printCommaList(os, exprs);
  else
    os << "default";
  os << ": ";
  printIf(os, stmt);
}

void VForeverStatement::printOn(std::ostream& os) {
  os << "forever ";
  printIf(os, stmt);
}

void VRepeatStatement::printOn(std::ostream& os) {
  os << "repeat (";
  printIf(os, countExpr);
  os << ") ";
  printIf(os, stmt);
}

void VWhileStatement::printOn(std::ostream& os) {
  os << "while (";
  printIf(os, condition);
  os << ") ";
  printIf(os, stmt);
}

void VWaitStatement::printOn(std::ostream& os) {
  os << "wait (";
  printIf(os, condition);
  os << ") ";
  printIf(os, stmt);
}

void VForStatement::printOn(std::ostream& os) {
  os << "for (";
  // The semicolon after the first part comes from the initial statement's own text, so only a
  // blank is added here.
  printIf(os, initial);
  os << ' ';
  printIf(os, condition);
  os << "; ";
  // The step is taken apart because an assignment's printOn would add a semicolon before the
  // closing parenthesis. A step of another kind leaves its place empty.
  if (VAssignmentStatement* step = objectCast<VAssignmentStatement>(stepStmt)) {
    printIf(os, step->lhs);
    os << " = ";
    printIf(os, step->rhs);
  }
  os << ')';
  lineEnd(os);
  printNested(os, stmt);
}

void VDelayControlStatement::printOn(std::ostream& os) {
  printIf(os, delay);
  printControlled(os, stmt);
}

void VEventControlStatement::printOn(std::ostream& os) {
  os << '@';
  // A lone name prints as @clk; edges, lists of events and a missing expression get parentheses.
  const bool bare = eventExpr && (eventExpr->kind() == KIND_IDENTIFIER || eventExpr->kind() == KIND_DOTTED_IDENTIFIER);
  if (!bare) os << '(';
  printIf(os, eventExpr);
  if (!bare) os << ')';
  printControlled(os, stmt);
}

void VEventTriggerStatement::printOn(std::ostream& os) {
  os << "->";
  printIf(os, reference);
  os << ';';
}

// A null scope gives the plain block. printBlockOn passes the scope that owns the statements, and
// the same list then prints with a name and declarations.
void VSequentialBlock::printOn(std::ostream& os) { printBlock(os, "begin", "end", nullptr, stmts); }
void VSequentialBlock::printBlockOn(std::ostream& os, VDesignObject* block) {
  printBlock(os, "begin", "end", block, stmts);
}

void VParallelBlock::printOn(std::ostream& os) { printBlock(os, "fork", "join", nullptr, stmts); }
void VParallelBlock::printBlockOn(std::ostream& os, VDesignObject* block) {
  printBlock(os, "fork", "join", block, stmts);
}

void VNamedBlock::printOn(std::ostream& os) {
  // The block is its own scope here: its name and declarations are its own, not those of an
  // enclosing object.
  if (isParallel())
    printBlock(os, "fork", "join", this, stmts);
  else
    printBlock(os, "begin", "end", this, stmts);
}

void VTaskEnableStatement::printOn(std::ostream& os) {
  printIf(os, reference);
  printArguments(os, arguments);
  os << ';';
}

void VSystemTaskEnableStatement::printOn(std::ostream& os) {
  printSystemName(name, os);
  printArguments(os, arguments);
  os << ';';
}

// The scope name goes out exactly as stored, without scrambling, legalising or escaping; the
// dotted form below does the same for each part.
void VScopeTaskStatement::printOn(std::ostream& os) { os << "$scope ( " << (name ? name : "") << " );"; }

void VDottedScopeTaskStatement::printOn(std::ostream& os) {
  os << "$scope ( ";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) os << '.';
    os << (parts[i] ? parts[i] : "");
  }
  os << " );";
}

void VDisableStatement::printOn(std::ostream& os) {
  os << "disable ";
  printIf(os, reference);
  os << ';';
}

void VHeldAssignStatement::printOn(std::ostream& os) {
  // No blank is written between the keyword and the target, so the text from keyword() has to end
  // in one.
  os << keyword();
  printIf(os, lhs);
  os << " = ";
  printIf(os, rhs);
  os << ';';
}

void VDeassignStatement::printOn(std::ostream& os) {
  os << "deassign ";
  printIf(os, lhs);
  os << ';';
}

void VReleaseStatement::printOn(std::ostream& os) {
  os << "release ";
  printIf(os, lhs);
  os << ';';
}

void VNullStatement::printOn(std::ostream& os) { os << ';'; }

void VAssignmentStatement::printOn(std::ostream& os) {
  // The other language has no delayed non-blocking form.
  const bool blockingText = blocking || (getDelayControl() && dataBaseMode());
  // In data-base mode q <= #1 d is therefore written as q = #1 d, while q <= d without a delay
  // keeps its operator.
  printAssignmentText(lhs, rhs, blockingText ? "=" : "<=", getDelayControl(), getRepeat(), getEventControl(), os);
}

// ---- Declarations.

namespace {

void printPortDirection(int direction, VRange* range, const char* name, std::ostream& os) {
  // The indentation comes before the direction test on purpose: an object that is no port still
  // gets its indentation from this call, and nothing else.
  printIndent(os);
  static const char* const kDirections[] = {"input ", "output ", "inout "};
  // Directions are 1 input, 2 output and 3 inout. Other values mean the declaration is no port.
  if (direction < 1 || direction > 3) return;
  os << kDirections[direction - 1];
  if (range) {
    range->printOn(os);
    os << ' ';
  }
  printIdentifier(name, os);
  // Ends in a blank and not a new line, since the declaration follows on the same line: "output
  // [3:0] q; reg [3:0] q;".
  os << "; ";
}

void printRangeAndBlank(std::ostream& os, VRange* range) {
  if (!range) return;
  range->printOn(os);
  os << ' ';
}

}  // namespace

void VParameterBase::printOn(std::ostream& os) {
  printIndent(os);
  os << (kind() == KIND_SPECPARAM ? "specparam " : "parameter ");
  printRangeAndBlank(os, range);
  printIdentifier(name, os);
  os << " = ";
  printIf(os, valueExpr);
  os << ';';
}

void VDefparamItem::printOn(std::ostream& os) {
  printIndent(os);
  os << "defparam ";
  printIf(os, targetRef);
  os << " = ";
  printIf(os, valueExpr);
  os << ';';
}

void VRegDeclBase::printOn(std::ostream& os) {
  printPortDirection(direction, range, name, os);
  // In data-base mode an input is complete with its direction, so the reg part is left out.
  if (dataBaseMode() && direction == 1) return;
  os << "reg ";
  printRangeAndBlank(os, range);
  printIdentifier(name, os);
  os << ';';
}

void VNetDeclBase::printOn(std::ostream& os) {
  printPortDirection(direction, range, name, os);
  if (state.udpMode) return;
  static const char* const kTypes[] = {"wire ", "tri ",  "trireg ", "tri1 ",    "tri0 ",   "wand ",
                                       "wor ",  "triand ", "trior ", "supply0 ", "supply1 "};
  // A net type outside the table writes no type part, so just the indentation and a possible port
  // direction remain. The table must follow the order of the NET_ values, since the type is its
  // index.
  if (netType < NET_WIRE || netType > NET_SUPPLY1) return;
  os << kTypes[netType - NET_WIRE];
  // Charge strength applies to trireg alone. Values other than 1 and 2 write nothing, which leaves
  // the language default.
  if (netType == NET_TRIREG) {
    if (chargeStrength == 1) os << "(small) ";
    if (chargeStrength == 2) os << "(medium) ";
  }
  printRangeAndBlank(os, range);
  if (delay) {
    delay->printOn(os);
    os << ' ';
  }
  printIdentifier(name, os);
  os << ';';
}

void VIntegerDecl::printOn(std::ostream& os) {
  printPortDirection(direction, nullptr, name, os);
  os << "integer ";
  printIdentifier(name, os);
  os << ';';
}

void VRealDecl::printOn(std::ostream& os) {
  printPortDirection(direction, nullptr, name, os);
  os << "real ";
  printIdentifier(name, os);
  os << ';';
}

void VTimeDecl::printOn(std::ostream& os) {
  printIndent(os);
  os << "time ";
  printIdentifier(name, os);
  os << ';';
}

void VEventDecl::printOn(std::ostream& os) {
  // Scrambled and legalised as the references to the event are.
  if (dataBaseMode()) {
    // Data-base mode has no event declaration, so the event becomes a reg and the trailing comment
    // records what it was.
    os << "reg ";
    printIdentifier(name, os);
    os << "; // !!! event";
    return;
  }
  os << "event ";
  printIdentifier(name, os);
  os << ';';
}

void VRegMemoryDecl::printOn(std::ostream& os) {
  os << "reg ";
  // The range of one element stands before the name and that of the array after it, as in "reg
  // [7:0] m [0:255];".
  printRangeAndBlank(os, elementRange);
  printIdentifier(name, os);
  os << ' ';
  printIf(os, arrayRange);
  os << ';';
}

namespace {

void printArrayDecl(std::ostream& os, const char* keyword, VArrayDecl* array) {
  printIndent(os);
  os << keyword;
  printIdentifier(array->name, os);
  os << ' ';
  printIf(os, array->arrayRange);
  os << ';';
}

}  // namespace

void VIntegerArrayDecl::printOn(std::ostream& os) { printArrayDecl(os, "integer ", this); }
void VTimeArrayDecl::printOn(std::ostream& os) { printArrayDecl(os, "time ", this); }
void VRealArrayDecl::printOn(std::ostream& os) { printArrayDecl(os, "real ", this); }

void VModulePortBase::printOn(std::ostream& os) {
  // The port's own name wins; the expression inside is printed only for a port that has none.
  if (portName)
    printIdentifier(portName, os);
  else
    printIf(os, lowConn);
}

// ---- Module items.

namespace {

void printProcessPart(std::ostream& os, VProcess* process) { printNested(os, process->stmt); }

const char* timingCheckName(int type) {
  static const char* const kNames[] = {"$setup",    "$hold",     "$period",    "$width",
                                       "$skew",     "$recovery", "$setuphold", "$nochange"};
  // The type is used directly as the index, so the TC_ values must start at 0 and keep the order
  // of the table.
  return type >= TC_SETUP && type <= TC_NOCHANGE ? kNames[type] : "$unknown";
}

// A range test, so it holds only while the bidirectional switches stay next to each other in the
// gate enumeration. VGateInstance uses it to leave out their delays in data-base mode.
bool isSwitchGate(int type) { return type >= GATE_TRAN && type <= GATE_RTRANIF1; }

}  // namespace

void VAlwaysBlock::printOn(std::ostream& os) {
  printIndent(os);
  os << "always";
  lineEnd(os);
  printProcessPart(os, this);
}

void VInitialBlock::printOn(std::ostream& os) {
  printIndent(os);
  os << "initial";
  lineEnd(os);
  printProcessPart(os, this);
}

void VContinuousAssign::printOn(std::ostream& os) {
  // The module's loop has usually just marked this item, and the repeated marker is then dropped.
  // The line is also ended both here and in that loop, so an empty line follows each assignment.
  printLocationMarker(os, this);
  os << "assign ";
  if (driveStrength && !dataBaseMode()) {
    driveStrength->printOn(os);
    os << ' ';
  }
  if (delay) {
    delay->printOn(os);
    os << ' ';
  }
  printIf(os, lhs);
  os << " = ";
  printIf(os, rhs);
  os << ';';
  lineEnd(os);
}

void VModuleInstance::printOn(std::ostream& os) {
  // Read again for every instance. Without the option, the number already held in the state stays
  // in force.
  if (const char* perLine = plusOption("connections_per_line")) state.connectionsPerLine = leadingDecimal(perLine);
  printIdentifier(viewName, os);
  os << ' ';
  // A primitive instance may have a strength, which a reader would miss.
  if (driveStrength && !dataBaseMode()) {
    driveStrength->printOn(os);
    os << ' ';
  }
  if (parameters) {
    os << "#(";
    printCommaList(os, parameters);
    os << ") ";
  }
  if (instanceName) {
    printIdentifier(instanceName, os);
    os << ' ';
  } else if (const char* prefix = plusOption("make_instance_names")) {
    // The option's value is the prefix and an empty value stands for "inst_", so unnamed instances
    // become inst_0, inst_1 and so on. Named instances do not use up a number.
    os << (*prefix ? prefix : "inst_") << state.instanceCounter++ << ' ';
  }
  os << '(';
  for (int i = 0; i < listCount(connections); ++i) {
    if (i > 0) os << ", ";
    // With a limit of 2 and five connections the breaks fall before the third and the fifth. The
    // comma is already written, so it stays at the end of the upper line.
    if (state.connectionsPerLine > 0 && i > 0 && i % state.connectionsPerLine == 0) {
      lineEnd(os);
      os << "  ";
    }
    printIf(os, connections->items[i]);
  }
  os << ");";
}

void VGateInstance::printOn(std::ostream& os) {
  printIndent(os);
  os << getGateName() << ' ';
  if (driveStrength && !dataBaseMode()) {
    driveStrength->printOn(os);
    os << ' ';
  }
  if (listCount(delayValues) > 0 && !(dataBaseMode() && isSwitchGate(gateType))) {
    // A single identifier is written as #d, as in VParenDelay. Several delays, or any other
    // expression, go into parentheses.
    VDesignObject* only = delayValues->count == 1 ? delayValues->items[0] : nullptr;
    if (only && only->kind() == KIND_IDENTIFIER) {
      os << '#';
      only->printOn(os);
      os << ' ';
    } else {
      os << "#(";
      printCommaList(os, delayValues);
      os << ") ";
    }
  }
  // Names made up for unnamed gates start with "$" and are not written.
  if (name && name[0] != '$') printIdentifier(name, os);
  printList(os, terminals, '(', ')');
  os << ';';
}

void VTimingCheck::printOn(std::ostream& os) {
  os << timingCheckName(checkType) << ' ';
  printList(os, arguments, '(', ')');
  os << ';';
}

void VSpecifyPath::printOn(std::ostream& os) {
  if (condition) {
    os << "if (";
    condition->printOn(os);
    os << ") ";
  }
  os << '(';
  printCommaList(os, ins);
  // The sign stands directly before the arrow, so a positive parallel path prints as (a+=>b). An
  // unknown polarity writes no sign, and an unknown connection a question mark.
  if (polarity == POLARITY_POSITIVE) os << '+';
  if (polarity == POLARITY_NEGATIVE) os << '-';
  os << (connection == PATH_PARALLEL ? '=' : connection == PATH_FULL ? '*' : '?') << '>';
  if (dataIn) {
    // An edge-sensitive path keeps its data source: (q +: d).
    static const char* const kDataPolarity[] = {":", "+:", "-:"};
    // The outputs need a pair of parentheses of their own here, giving (clk=>(q +: d)). A data
    // polarity other than 1 or 2 gives the plain colon.
    os << '(';
    printCommaList(os, outs);
    os << ' ' << (dataPolarity >= 1 && dataPolarity <= 2 ? kDataPolarity[dataPolarity] : kDataPolarity[0]) << ' ';
    dataIn->printOn(os);
    os << ')';
  } else {
    printCommaList(os, outs);
  }
  os << ") = ";
  // One delay stands bare; several are enclosed, as in (3, 5).
  if (listCount(delays) == 1)
    printIf(os, delays->items[0]);
  else
    printList(os, delays, '(', ')');
  os << ';';
  lineEnd(os);
}

void VTaskDecl::printOn(std::ostream& os) {
  os << "task ";
  printIdentifier(name, os);
  os << ';';
  lineEnd(os);
  // Nested named blocks are skipped here and appear with the task's statement below.
  printScopeDeclarations(os, this);
  if (stmt) {
    stmt->printOn(os);
    lineEnd(os);
  }
  os << "endtask // " << (name ? name : "");
  lineEnd(os);
}

namespace {

void printFunctionHeader(std::ostream& os, const char* typeText, VRange* range, VFunctionDecl* function) {
  // The type text brings its own closing blank and is empty for functions without a type word.
  os << "function " << typeText;
  if (range) {
    range->printOn(os);
    os << ' ';
  }
  printIdentifier(function->name, os);
  os << ';';
  lineEnd(os);
}

void printFunctionBody(std::ostream& os, VFunctionDecl* function) {
  // The declarations have to stand before the statement, as the language demands inside a
  // function.
  printScopeDeclarations(os, function);
  printIf(os, function->stmt);
  lineEnd(os);
  os << "endfunction // ";
  printIdentifier(function->name, os);
  lineEnd(os);
}

}  // namespace

void VScalarFunctionDecl::printOn(std::ostream& os) {
  printFunctionHeader(os, "", nullptr, this);
  printFunctionBody(os, this);
}

void VRangeFunctionDecl::printOn(std::ostream& os) {
  printFunctionHeader(os, "", range, this);
  printFunctionBody(os, this);
}

void VIntegerFunctionDecl::printOn(std::ostream& os) {
  printFunctionHeader(os, "integer ", nullptr, this);
  printFunctionBody(os, this);
}

void VRealFunctionDecl::printOn(std::ostream& os) {
  printFunctionHeader(os, "real ", nullptr, this);
  printFunctionBody(os, this);
}

void VRealtimeFunctionDecl::printOn(std::ostream& os) {
  printFunctionHeader(os, "realtime ", nullptr, this);
  printFunctionBody(os, this);
}

// ---- Modules, primitives, the specify section, table rows.

namespace {

// One test serves two places: the module's loop leaves these kinds out and printSpecifySection
// writes them. Were the two to differ, an item would be printed twice or not at all.
bool isSpecifyKind(int k) { return k == KIND_SPECPARAM || k == KIND_SPECIFY_PATH || k == KIND_TIMING_CHECK; }

// Ports without an expression are numbered from 1 in the data-base form.
void printPortList(std::ostream& os, VDesignObject* unit) {
  VObjectList* objects = unit->getObjects();
  int number = 0;
  for (int i = 0; i < listCount(objects); ++i) {
    VDesignObject* port = objects->items[i];
    if (!port || port->kind() != KIND_PORT) continue;
    // The number counts every port, also those with an expression, and printDummyPortDeclarations
    // counts the same way. A third port without expression is therefore D_U_M_M_Y_3 in the list
    // and in its declaration.
    if (++number > 1) os << ", ";
    VDesignObject* e = port->getLowConn();
    if (!e) {
      // Outside data-base mode nothing is written, and the comma already out leaves an empty place
      // that keeps the later ports in position.
      if (dataBaseMode()) os << "D_U_M_M_Y_" << number;
      continue;
    }
    // A port named apart from its expression keeps its name, so that
    // connections by name still find it; scrambled like them under -Ls.
    const char* portName = port->getPortName();
    // Only a plain reference has a name to compare with. A named port on a select or concatenation
    // thus counts as renamed and prints as .p(a[0]).
    const char* exprName = e->isReference() ? e->getName() : nullptr;
    const bool renamed = portName && (!exprName || std::strcmp(portName, exprName) != 0);
    if (renamed && !dataBaseMode()) {
      os << '.';
      printIdentifier(portName, os);
      os << '(';
      e->printOn(os);
      os << ')';
    } else {
      e->printOn(os);
    }
  }
}

void printDummyPortDeclarations(std::ostream& os, VDesignObject* unit) {
  VObjectList* objects = unit->getObjects();
  int number = 0;
  for (int i = 0; i < listCount(objects); ++i) {
    VDesignObject* port = objects->items[i];
    if (!port || port->kind() != KIND_PORT) continue;
    ++number;
    // A port with an expression is declared with the module's other items, but it was counted
    // above to keep the numbers in step with the port list.
    if (port->getLowConn()) continue;
    os << "inout D_U_M_M_Y_" << number << ';';
    lineEnd(os);
  }
}

void printSpecifySection(std::ostream& os, VDesignObject* module) {
  // With this option the separate entity replaces the whole section, so no specify keyword is
  // written.
  if (dataBaseMode() && plusOption("dovital")) {
    printVitalEntity(os, module);
    return;
  }
  ++state.indentLevel;
  VObjectList* objects = module->getObjects();
  // The opening keyword waits for the first item, so a module without specify items gets no empty
  // section.
  bool opened = false;
  for (int i = 0; i < listCount(objects); ++i) {
    VDesignObject* item = objects->items[i];
    if (!item || !isSpecifyKind(item->kind())) continue;
    if (!opened) {
      os << "specify";
      lineEnd(os);
      opened = true;
    }
    printLocationMarker(os, item);
    item->printOn(os);
    lineEnd(os);
  }
  --state.indentLevel;
  if (opened) {
    os << "endspecify";
    lineEnd(os);
  }
}

void printEdgeSymbol(unsigned char edge, std::ostream& os) {
  // The cases are sums of the transition masks: 5 is 01 plus 0X, so from 0 to anything, and 13 is
  // the full posedge set. A sum that no symbol covers falls to the default text.
  switch (edge) {
    case 1: os << 'r'; break;
    case 2: os << 'f'; break;
    case 4: os << "(0X)"; break;
    case 5: os << "(0?)"; break;
    case 8: os << "(X1)"; break;
    case 9: os << "(?1)"; break;
    case 13: os << 'p'; break;
    case 16: os << "(1X)"; break;
    case 18: os << "(1?)"; break;
    // The other edges that a pair of table symbols can give, so that every
    // row reads back.
    case 20: os << "(?X)"; break;
    case 23: os << "(B?)"; break;
    case 32: os << "(X0)"; break;
    case 34: os << "(?0)"; break;
    case 40: os << "(X?)"; break;
    case 43: os << "(?B)"; break;
    case 50: os << 'n'; break;
    case 63: os << '*'; break;
    default: os << "(edge: none)"; break;
  }
}

void printUdpEdgeRow(const char* symbols, int edgeInput, unsigned char edge, std::ostream& os) {
  const int length = static_cast<int>(std::strlen(symbols));
  // The edge is put between the level symbols and replaces none: symbols "0?" with edge input 1
  // and edge 1 print as "0 r ?". A position below 0 goes to the front and one beyond the end to
  // the back.
  const int before = edgeInput < 0 ? 0 : edgeInput > length ? length : edgeInput;
  for (int i = 0; i < before; ++i) os << symbols[i] << ' ';
  printEdgeSymbol(edge, os);
  for (int i = before; i < length; ++i) os << ' ' << symbols[i];
}

}  // namespace

void VModuleDefinition::printOn(std::ostream& os) {
  // Unit -1 with precision 0 is no directive (unit code 0 is 1 s).
  if (!dataBaseMode() && !(timeUnit == -1 && timePrecision == 0)) {
    os << "`timescale " << timeUnitName(timeUnit) << '/' << timeUnitName(timePrecision);
    lineEnd(os);
  }
  printLocationMarker(os, this);
  os << "module ";
  printIdentifier(name, os);
  os << '(';
  printPortList(os, this);
  os << ");";
  lineEnd(os);
  if (dataBaseMode()) printDummyPortDeclarations(os, this);
  // Parameters go first in a pass of their own, so that the ranges and expressions of later
  // declarations find them declared.
  for (int i = 0; i < listCount(declarations); ++i) {
    VDesignObject* item = declarations->items[i];
    if (!item || item->kind() != KIND_PARAMETER) continue;
    item->printOn(os);
    lineEnd(os);
  }
  for (int i = 0; i < listCount(declarations); ++i) {
    VDesignObject* item = declarations->items[i];
    if (!item) continue;
    const int k = item->kind();
    // What is left out here is written elsewhere: ports in the header, parameters in the pass
    // above, named blocks with their statements and timing items in the specify section.
    if (isNamedBlockKind(k) || k == KIND_PORT || k == KIND_PARAMETER || isSpecifyKind(k)) continue;
    printLocationMarker(os, item);
    item->printOn(os);
    lineEnd(os);
  }
  printSpecifySection(os, this);
  os << "endmodule // ";
  printIdentifier(name, os);
  lineEnd(os);
}

void VUdpDefinition::printOn(std::ostream& os) {
  // Must be cleared again at the end, or the nets of modules written later would lose their wire
  // declarations.
  state.udpMode = true;
  printLocationMarker(os, this);
  os << "primitive ";
  printIdentifier(name, os);
  os << '(';
  printPortList(os, this);
  os << ");";
  lineEnd(os);
  for (int i = 0; i < listCount(declarations); ++i) {
    VDesignObject* item = declarations->items[i];
    if (!item || item->kind() == KIND_PORT) continue;
    item->printOn(os);
    lineEnd(os);
  }
  if (initialRegister) {
    printLocationMarker(os, initialRegister);
    os << "initial ";
    // The brief form of a variable declaration is its name alone, which is what the assignment
    // needs; printOn would repeat the declaration.
    initialRegister->printBriefOn(os);
    os << " = ";
    printIf(os, initialValue);
    os << ';';
    lineEnd(os);
  }
  os << "table";
  lineEnd(os);
  ++state.indentLevel;
  for (int i = 0; i < listCount(entries); ++i) {
    VDesignObject* row = entries->items[i];
    if (!row) continue;
    printIndent(os);
    // A row ends its own line, so none is ended here.
    row->printOn(os);
  }
  --state.indentLevel;
  os << "endtable";
  lineEnd(os);
  os << "endprimitive // ";
  printIdentifier(name, os);
  lineEnd(os);
  state.udpMode = false;
}

void VUdpTableEntry::printOn(std::ostream& os) {
  const char* text = symbols ? symbols : "";
  // A zero mask means a row of levels alone. Otherwise the edge is inserted among the symbols at
  // its input's position.
  if (edge) {
    printUdpEdgeRow(text, edgeIndex, edge, os);
  } else {
    for (int i = 0; text[i]; ++i) {
      if (i > 0) os << ' ';
      os << text[i];
    }
  }
  // A blank state symbol marks a row without a current state, so symbols "01" with output 1 print
  // as "0 1 : 1;". With state ? the row becomes "0 1 : ? : 1;".
  if (stateSymbol != ' ') os << " : " << stateSymbol;
  os << " : " << outputSymbol << ';';
  lineEnd(os);
}

// ---- Brief forms.

void VStatement::printBriefOn(std::ostream& os) { printOn(os); }

// Has no text in Verilog, so the full form is empty and just the brief form, meant for people,
// names it.
void VReturnStatement::printOn(std::ostream& os) {}
void VReturnStatement::printBriefOn(std::ostream& os) { os << "Return statement"; }

void VCommandEndStatement::printOn(std::ostream& os) {}
void VCommandEndStatement::printBriefOn(std::ostream& os) {}

void VIfStatement::printBriefOn(std::ostream& os) { os << "if (...) ..."; }
void VIfElseStatement::printBriefOn(std::ostream& os) { os << "if (...) ... else ..."; }

void VCaseStatement::printBriefOn(std::ostream& os) {
  static const char* const kOpen[] = {"case (", "casex (", "casez ("};
  if (caseType < 0 || caseType > 2) return;
  os << kOpen[caseType];
  printIf(os, selection);
  os << ") ... endcase";
}

void VForeverStatement::printBriefOn(std::ostream& os) { os << "forever ..."; }

void VRepeatStatement::printBriefOn(std::ostream& os) {
  os << "repeat (";
  printIf(os, countExpr);
  os << ") ...";
}

void VWhileStatement::printBriefOn(std::ostream& os) { os << "while (...) ..."; }
void VForStatement::printBriefOn(std::ostream& os) { os << "for (...) ..."; }

void VDelayControlStatement::printBriefOn(std::ostream& os) {
  printIf(os, delay);
  os << " statement";
}

void VEventControlStatement::printBriefOn(std::ostream& os) {
  os << '@';
  // The parentheses of the full form are left out here: brief texts are not meant to be read back
  // as Verilog.
  printIf(os, eventExpr);
  os << " statement";
}

void VWaitStatement::printBriefOn(std::ostream& os) { os << "wait (...) statement"; }
void VSequentialBlock::printBriefOn(std::ostream& os) { os << "begin ... end"; }
void VNamedBlock::printBriefOn(std::ostream& os) { os << "begin ... end : " << (name ? name : ""); }
void VParallelBlock::printBriefOn(std::ostream& os) { os << "fork ... join"; }

void VTaskEnableStatement::printBriefOn(std::ostream& os) {
  printIf(os, reference);
  os << " (...)";
}

void VSystemTaskEnableStatement::printBriefOn(std::ostream& os) { os << (name ? name : "") << " (...)"; }
void VScopeTaskStatement::printBriefOn(std::ostream& os) { os << "$scope (...)"; }
void VDottedScopeTaskStatement::printBriefOn(std::ostream& os) { os << "$scope (...)"; }

void VHeldAssignStatement::printBriefOn(std::ostream& os) {
  os << keyword();
  printIf(os, lhs);
  os << " = ...;";
}

void VModuleItem::printBriefOn(std::ostream& os) {
  // A named item is shown by printEscapedName, so its original name appears even when scrambling
  // is on. An item without a name is printed in full.
  if (const char* n = getName())
    printEscapedName(os, n);
  else
    printOn(os);
}

void VVariableDecl::printBriefOn(std::ostream& os) { printIdentifier(name, os); }

void VAlwaysBlock::printBriefOn(std::ostream& os) { os << "always ..."; }
void VInitialBlock::printBriefOn(std::ostream& os) { os << "initial ..."; }

void VContinuousAssign::printBriefOn(std::ostream& os) {
  os << "assign ";
  // Both sides use their brief forms, so the whole stays short even when an operand has a longer
  // full text.
  printBriefIf(os, lhs);
  os << " = ";
  printBriefIf(os, rhs);
  os << ';';
}

void VModuleInstance::printBriefOn(std::ostream& os) {
  os << (viewName ? viewName : "") << ' ';
  printIdentifier(instanceName, os);
  os << " (";
  if (connections) os << "...";
  os << ");";
}

void VGateInstance::printBriefOn(std::ostream& os) {
  printIndent(os);
  os << getGateName() << ' ';
  // A gate without a name of its own, or with a made-up one starting with "$", shows just its gate
  // name.
  if (!name || name[0] == '$') return;
  printIdentifier(name, os);
  os << " ( ... );";
}

void VTimingCheck::printBriefOn(std::ostream& os) { os << timingCheckName(checkType) << " ( ... )"; }

void VSpecifyPath::printBriefOn(std::ostream& os) {
  if (condition) {
    os << "if (";
    condition->printOn(os);
    os << ") ";
  }
  // The arrow and the dots are fixed text: neither the kind of connection nor the polarity shows
  // in the brief form.
  os << "( ... => ... ) = ...;";
}

void VTaskDecl::printBriefOn(std::ostream& os) {
  os << "task ";
  printIdentifier(name, os);
  os << " ... endtask";
}

void VFunctionDecl::printBriefOn(std::ostream& os) {
  os << "function ";
  printIdentifier(name, os);
  os << " ... endfunction";
}

void VModuleDefinition::printBriefOn(std::ostream& os) {
  os << "module ";
  printIdentifier(name, os);
  os << " ( ... ) ... endmodule";
}

void VUdpDefinition::printBriefOn(std::ostream& os) {
  os << "primitive ";
  printIdentifier(name, os);
  os << " ( ... ) ... endprimitive";
}

void VGateInstance::dump(std::ostream& os) {
  // Line ends are written directly here and not by lineEnd, so a dump does not disturb the state
  // that location markers depend on.
  os << "********************************\n";
  if (VDesignObject* p = getParent()) p->printHierarchicalInstanceName(os);
  os << '.';
  printBriefOn(os);
  os << '\n';
}

// ---- Hierarchical names of scopes.

namespace {

// The enclosing scope's path and a dot, unless that scope is the outermost.
void printEnclosingPath(std::ostream& os, VDesignObject* enclosing) {
  // The outermost scope has no parent and is left out of paths. A block b in a task t of the
  // outermost module m is therefore t.b; each scope on the way adds itself through its own
  // printHierarchicalInstanceName.
  if (enclosing && enclosing->getParent()) {
    enclosing->printHierarchicalInstanceName(os);
    os << '.';
  }
}

}  // namespace

void VNamedBlock::printHierarchicalInstanceName(std::ostream& os) {
  // The path is written before the name, so the recursion puts the outer scopes first.
  printEnclosingPath(os, parent);
  os << (name ? name : "");
}

void VTaskDecl::printHierarchicalInstanceName(std::ostream& os) {
  printEnclosingPath(os, enclosingScope);
  os << (name ? name : "");
}

void VFunctionDecl::printHierarchicalInstanceName(std::ostream& os) {
  printEnclosingPath(os, enclosingScope);
  os << (name ? name : "");
}

void VDesignUnit::printHierarchicalInstanceName(std::ostream& os) {
  printEnclosingPath(os, parent);
  // The instance name tells apart several copies of one definition. A unit without one, such as
  // the outermost, goes by its definition's name.
  const char* n = instanceName ? instanceName : name;
  os << (n ? n : "");
}
