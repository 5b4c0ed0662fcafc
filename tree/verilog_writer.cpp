// The Verilog writer.
//   names: printEscapedName
//   expressions: brief form, conversions
//   statements: brief forms
//   module items: brief form, gate dump
//   hierarchical names of scopes

#include "tree/verilog_writer.h"

#include <cstring>

#include "tree/connections.h"
#include "tree/design_units.h"
#include "tree/expressions.h"
#include "tree/module_items.h"
#include "tree/statements.h"

void (*printValueRoutine)(std::ostream& os, const void* value, int format, VValueType type, int width, int minimal,
                          VDesignObject* scope) = nullptr;

void printEscapedName(std::ostream& os, const char* name) {
  if (!name) return;
  static const char kSpecial[] = "`~!@#%^&*()+|=-[]{};:,/<>?'\"\\";
  if (std::strpbrk(name, kSpecial)) {
    os << '\\' << name << ' ';
    return;
  }
  os << name;
}

// ---- Expressions.

void VExpr::printBriefOn(std::ostream& os) { printOn(os); }

void VConversion::printOn(std::ostream& os) { inner->printOn(os); }

// ---- Statements: brief forms.

namespace {

void printIfAny(std::ostream& os, VDesignObject* object) {
  if (object) object->printOn(os);
}

}  // namespace

void VStatement::printBriefOn(std::ostream& os) { printOn(os); }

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
  printIfAny(os, selection);
  os << ") ... endcase";
}

void VForeverStatement::printBriefOn(std::ostream& os) { os << "forever ..."; }

void VRepeatStatement::printBriefOn(std::ostream& os) {
  os << "repeat (";
  printIfAny(os, countExpr);
  os << ") ...";
}

void VWhileStatement::printBriefOn(std::ostream& os) { os << "while (...) ..."; }
void VForStatement::printBriefOn(std::ostream& os) { os << "for (...) ..."; }

void VDelayControlStatement::printBriefOn(std::ostream& os) {
  printIfAny(os, delay);
  os << " statement";
}

void VEventControlStatement::printBriefOn(std::ostream& os) {
  os << '@';
  printIfAny(os, eventExpr);
  os << " statement";
}

void VWaitStatement::printBriefOn(std::ostream& os) { os << "wait (...) statement"; }
void VSequentialBlock::printBriefOn(std::ostream& os) { os << "begin ... end"; }
void VNamedBlock::printBriefOn(std::ostream& os) { os << "begin ... end : " << (name ? name : ""); }
void VParallelBlock::printBriefOn(std::ostream& os) { os << "fork ... join"; }

void VTaskEnableStatement::printBriefOn(std::ostream& os) {
  printIfAny(os, reference);
  os << " (...)";
}

void VSystemTaskEnableStatement::printBriefOn(std::ostream& os) { os << (name ? name : "") << " (...)"; }
void VScopeTaskStatement::printBriefOn(std::ostream& os) { os << "$scope (...)"; }
void VDottedScopeTaskStatement::printBriefOn(std::ostream& os) { os << "$scope (...)"; }

void VHeldAssignStatement::printBriefOn(std::ostream& os) {
  os << keyword();
  printIfAny(os, lhs);
  os << " = ...;";
}

// ---- Module items: brief form, gate dump.

void VModuleItem::printBriefOn(std::ostream& os) {
  if (const char* n = getName())
    printEscapedName(os, n);
  else
    printOn(os);
}

void VVariableDecl::printBriefOn(std::ostream& os) { printEscapedName(os, name); }

void VGateInstance::dump(std::ostream& os) {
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
  if (enclosing && enclosing->getParent()) {
    enclosing->printHierarchicalInstanceName(os);
    os << '.';
  }
}

}  // namespace

void VNamedBlock::printHierarchicalInstanceName(std::ostream& os) {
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
  const char* n = instanceName ? instanceName : name;
  os << (n ? n : "");
}
