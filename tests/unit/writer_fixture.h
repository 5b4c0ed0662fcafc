/*
 * Short functions put trees together from freshly allocated nodes, and others turn a tree into a
 * string: its ordinary text, its source text with escaped names, or its brief form. A test
 * therefore needs no parser and decides on each child itself. The state of the writer and of the
 * name mangling is global, so the test class clears it before and after each test, within the base
 * fixture's own set-up and tear-down.
 */
#ifndef TESSARY_TESTS_WRITER_FIXTURE_H
#define TESSARY_TESTS_WRITER_FIXTURE_H

// Builders of small design trees and the text the Verilog writer makes of
// them.

#include <sstream>
#include <string>

#include "tests/unit/tree_fixture.h"
#include "tree/declarations.h"
#include "tree/module_items.h"
#include "tree/name_mangling.h"
#include "tree/verilog_writer.h"

inline VIdentifier* id(const char* name) { return new VIdentifier(name); }
inline VDecimalNumber* num(int32_t v) { return new VDecimalNumber(v); }

// A binary operator of the class its code belongs to.
inline VDesignObject* bin(int op, VDesignObject* l, VDesignObject* r) {
  // A shift keeps its count apart: for a << b, b is passed on its own and only a goes into the
  // operand list.
  if (op == OP_LEFT_SHIFT || op == OP_RIGHT_SHIFT) return new VShiftOp(op, r, listOf({l}));
  VObjectList* operands = listOf({l, r});
  // The range tests from here on rely on the numeric order of the operator codes.
  if (op >= OP_ADD && op <= OP_MODULUS) return new VArithmeticOp(op, operands);
  if (op >= OP_BIT_OR && op <= OP_BIT_XNOR) return new VBitwiseOp(op, operands);
  if (op == OP_LOGICAL_OR || op == OP_LOGICAL_AND) return new VLogicalOp(op, operands);
  if (op >= OP_LOGICAL_EQUAL && op <= OP_GREATER_EQUAL) return new VRelationalOp(op, operands);
  if (op == OP_SPEC_AND) return new VSpecAndOp(operands);
  // What is left is taken for OP_EVENT_OR, so a new operator family needs a test above this line.
  return new VEventOrOp(operands);
}

inline VDesignObject* un(int op, VDesignObject* e) {
  VObjectList* operand = listOf({e});
  if (op == OP_UNARY_ADD || op == OP_UNARY_SUB) return new VUnaryArithOp(op, operand);
  if (op == OP_BIT_NOT) return new VBitNotOp(op, operand);
  if (op == OP_LOGICAL_NOT) return new VLogicalNotOp(op, operand);
  return new VReductionOp(op, operand);
}

inline VDesignObject* cond(VDesignObject* c, VDesignObject* a, VDesignObject* b) {
  return new VConditionalOp(OP_CONDITIONAL, c, listOf({a, b}));
}

inline VDesignObject* edgeOf(unsigned char mask, VDesignObject* e) { return new VEdgeExpr(mask, listOf({e})); }

inline VBasedNumber* based(int base, const char* digits, int width = 0) {
  VBasedNumber* n = new VBasedNumber(base, digits);
  // Width 0 means unsized: hexadecimal ff is then written 'hff, and with width 8 it is 8'hff.
  if (width) {
    n->setNumberWidth(width);
    n->setWasWidthed(1);
  }
  return n;
}

inline VRange* range(int l, int r) { return new VRange(num(l), num(r)); }

inline VAssignmentStatement* assign(VDesignObject* l, VDesignObject* r, int blocking = 1) {
  VAssignmentStatement* a = new VAssignmentStatement(l, r);
  a->setBlocking(blocking);
  return a;
}

inline std::string textOf(VDesignObject* object) {
  std::ostringstream os;
  object->printOn(os);
  return os.str();
}

// The text as -L writes it, to be read again.
inline std::string sourceTextOf(VDesignObject* object) {
  std::ostringstream os;
  printSourceText(os, object);
  return os.str();
}

inline std::string briefOf(VDesignObject* object) {
  std::ostringstream os;
  object->printBriefOn(os);
  return os.str();
}

inline void placeAt(VDesignObject* o, const char* file, int line) {
  o->nodeInfo->file = file;
  o->nodeInfo->line = line;
}

// Each test starts from the writer's state at the start of a run.
class WriterTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    resetWriterState();
    resetNameMangling();
  }
  void TearDown() override {
    // Cleared before the base class tears down, the reverse of SetUp.
    resetWriterState();
    resetNameMangling();
    TreeTest::TearDown();
  }
  void dataBase() { theApp->dataBaseMode = 1; }
};

#endif
