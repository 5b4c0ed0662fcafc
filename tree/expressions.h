/*
 * Models expressions as a tree of nodes that passes resolve, check, link, compile and evaluate
 * through virtual methods. VExpr holds the result type, width and storage size; conversions wrap
 * one expression, constants are leaves, and operators keep their operands in a list, with extras
 * such as a condition or shift amount beside it. Simulation state is made on demand: the first
 * typed access has the class build its record in the arena and enter it in a shared table, and a
 * flag in the node tells later calls to look there. Operator codes index one table of texts and
 * precedences, so their numbering matters throughout.
 */
#ifndef TESSARY_TREE_EXPRESSIONS_H
#define TESSARY_TREE_EXPRESSIONS_H

// Expression classes: the base, conversions, constants and operators.
// References, selects and calls are in tree/references.h.

#include <cstdint>

#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/object_list.h"
#include "tree/routines.h"

class VTrigger;

// Operator codes stored in every operator expression.
enum VOperatorCode : int {
  // The values are used as table indexes and in range tests, so a code cannot be inserted or moved
  // without also changing operators.def and the ranges in isOneBitResult.
  OP_NONE = 0,
  OP_MINTYPMAX = 1,
  OP_CONDITIONAL = 2,
  OP_CONCATENATION = 3,
  OP_MULTIPLE_CONCATENATION = 4,
  OP_ADD = 5,
  OP_SUB = 6,
  OP_MULTIPLY = 7,
  OP_DIVIDE = 8,
  OP_MODULUS = 9,
  OP_BIT_OR = 10,
  OP_BIT_AND = 11,
  OP_BIT_XOR = 12,
  OP_BIT_XNOR = 13,
  // From here to OP_GREATER_EQUAL the codes give one-bit results and must stay contiguous.
  OP_LOGICAL_OR = 14,
  OP_LOGICAL_AND = 15,
  OP_LOGICAL_EQUAL = 16,
  OP_LOGICAL_NOT_EQUAL = 17,
  OP_IDENTICAL = 18,
  OP_NOT_IDENTICAL = 19,
  OP_LESS = 20,
  OP_LESS_EQUAL = 21,
  OP_GREATER = 22,
  OP_GREATER_EQUAL = 23,
  OP_LEFT_SHIFT = 24,
  OP_RIGHT_SHIFT = 25,
  OP_UNARY_ADD = 26,
  OP_UNARY_SUB = 27,
  OP_BIT_NOT = 28,
  OP_LOGICAL_NOT = 29,
  // Start of the second contiguous run of one-bit results, which ends at OP_REDUCE_XNOR.
  OP_REDUCE_OR = 30,
  OP_REDUCE_NOR = 31,
  OP_REDUCE_AND = 32,
  OP_REDUCE_NAND = 33,
  OP_REDUCE_XOR = 34,
  OP_REDUCE_XNOR = 35,
  OP_POSEDGE = 36,
  OP_NEGEDGE = 37,
  OP_EDGE = 38,
  OP_SPEC_AND = 39,
  OP_EVENT_OR = 40,
  // Counts OP_NONE as well, so the valid codes are 0 to 40 and the table needs 41 rows.
  OP_COUNT = 41,
};

// Text and precedence of an operator code; "???" and 200 outside the table.
const char* operatorText(int code);
int operatorPrecedence(int code);

// Base codes of based numbers.
enum VNumberBase : int { BASE_HEX = 0, BASE_DECIMAL = 1, BASE_OCTAL = 2, BASE_BINARY = 3, BASE_OTHER = 7 };

// Width stores are cut to the max_var_width option (default 10000).
int clampWidth(int width);

// Whether a plain reference to an array is accepted: set while system-task
// arguments and select targets are resolved. Answers the previous value.
int swapCheckFlag(int value);
int arrayReferenceAllowed();

// The simulation state of an expression: its value buffer, and what the
// classes that derive their own record keep. Made by the first pass that
// asks for it (compile, link, constant evaluation) and kept in a table beside
// the expressions: an expression that is only checked carries a flag instead.
struct VExprRun {
  explicit VExprRun(uint32_t recordBytes) : bytes(recordBytes) {}
  // Records are not copied: a copy made through this base would hold only the base fields while
  // bytes still claimed the size of the derived record.
  VExprRun(const VExprRun&) = delete;
  VExprRun& operator=(const VExprRun&) = delete;

  uint32_t bytes;  // the size of the record made, checked by every typed access
  void* value = nullptr;
};

// Makes a run record of the given type in the arena.
template <class R>
R* newExprRun() {
  // The record is told its own full size, which runAs later compares with the type asked for. It
  // lives in arena memory, so its fields should be plain values and pointers that need no
  // destructor.
  return new (arenaAlloc(sizeof(R))) R(sizeof(R));
}

// Base of all expression nodes. The queries answer "no" or a neutral value by default, so a class
// overrides just those that apply to it. Type, width and size are separate fields, and setting one
// does not update the others; setResult is the call that settles them together.
class VExpr : public VDesignObject {
 public:
  VExpr() : VDesignObject(KIND_UNSET) {}
  void compile() override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printParenOn(std::ostream& os, int precedence) override;
  void printBriefOn(std::ostream& os) override;
  int report(int number, const char* detail) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  VValueType getType() override { return static_cast<VValueType>(valueType); }
  // Stored in one byte to keep the node small, so every VValueType value must fit in 8 bits.
  void setType(VValueType type) override { valueType = static_cast<uint8_t>(type); }
  int getWidth() override { return width; }
  int getSize() override { return size; }
  // Answers null while no run record exists and does not make one, so asking for the address has
  // no side effect.
  void* getAddress() override { return hasRun ? madeRun()->value : nullptr; }
  // Without better knowledge the whole width counts as needed. Integer constants and operators
  // override this with a tighter answer.
  int getMinWidth() override { return getWidth(); }
  // The same value operatorPrecedence gives for codes outside its table, so a node that is no
  // operator and an unknown operator rank alike.
  int getPrecedence() override { return 200; }
  const char* getOperatorString() override { return "???"; }
  int hasXZ(int xAllowed) override { return 0; }
  int hasType(int kind) override { return 0; }
  int hasDirection(int direction) override { return 0; }
  int isConstant() override { return 0; }
  int isString() override { return 0; }
  int isReference() override { return 0; }
  int isDottedReference() override { return 0; }
  int isNonWidthedNumber() override { return 0; }
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;

  // Leaves size as it was; a caller that changes the width must also see to the storage size.
  void setWidthClamped(int w) { width = clampWidth(w); }
  void setSize(int bytes) { size = bytes; }
  // Representation and width as resolution settles them, and the storage
  // size they take.
  void setResult(VValueType type, int w);

  // The run record, made on the first call.
  VExprRun& run() { return runAs<VExprRun>(); }
  // The run record if one was made, else null: for reads that make none.
  VExprRun* runIfMade() const { return hasRun ? madeRun() : nullptr; }
  template <class R>
  R& runAs() {
    // The object's class decides the record's type through newRun, not the R of the first caller.
    // Calling run() on a shift therefore makes a full VShiftRun, and a later shiftRun() finds it
    // large enough.
    VExprRun* r = hasRun ? madeRun() : makeRun();
    // Guards the cast below by size: asking for a VBinaryRun on a node whose class makes a plain
    // VExprRun is reported. It compares sizes, not types, so R must still be the record type of
    // the class or one of its bases.
    if (r->bytes < sizeof(R)) pliError("run state");
    return *static_cast<R*>(r);
  }
  ~VExpr() override;

  // The order of these fields affects node size. Under ABIs that let a derived class use the tail
  // padding of its base, a 4-byte field placed first can fill that space, while a pointer would
  // need 8-byte alignment.
  int32_t width = 0;  // first, into the root's last word
  int32_t size = 0;
  uint8_t valueType = VALUE_NONE;  // a VValueType

 protected:
  // The run record of the object's class.
  virtual VExprRun* newRun() { return newExprRun<VExprRun>(); }

 private:
  // Call only while hasRun is set; the callers use the result without a null test.
  VExprRun* madeRun() const;
  VExprRun* makeRun();

  // Must be 1 exactly while the table has an entry for this node. It is set by makeRun and read by
  // the destructor, getAddress and runAs.
  uint8_t hasRun = 0;  // a run record is in the table
};

// Presents its inner expression with another type and width. Questions about the expression
// itself, such as constancy, x and z digits or direction, go to the inner one, while getType,
// getWidth and getSize answer for the converted result.
class VConversion : public VExpr {
 public:
  // Leaves inner null, so the node is usable only after copyFrom or setExpr has given it an
  // expression.
  VConversion() : VConversion(nullptr, VALUE_NONE, 0) {}
  VConversion(VDesignObject* expr, VValueType type, int width);
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  int hasXZ(int xAllowed) override;
  int getExpDirection() override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  int isConstant() override;
  void checkRValue() override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void addDriver(VDesignObject* item, int offset) override;
  VDesignObject* getExpr() override { return inner; }
  void setExpr(VDesignObject* expr) override { inner = expr; }

  // Both routines start at noConvertRoutine rather than null. They are fields of the node and not
  // of the run record, so they exist even for a conversion that is never simulated.
  VConvertRoutine setBackRoutine = noConvertRoutine;
  VConvertRoutine convertRoutine = noConvertRoutine;
  VDesignObject* inner;
  void* innerValue = nullptr;
};

// Constants are shared by copies, never copied.
class VConstExpr : public VExpr {
 public:
  // Answers the node itself and ignores the scope, so every cloned tree points at the same
  // constant. Changing it through a setter such as setDecimalNumber is seen in all of them.
  VDesignObject* clone(VDesignObject* scope) override { return this; }
  int isConstant() override { return 1; }
  // A constant never changes during simulation, so there is nothing to trigger on and no trigger
  // is kept.
  void addTrigger(VTrigger* trigger) override {}
  void removeTrigger(VTrigger* trigger) override {}
  void addDriver(VDesignObject* item, int offset) override {}
  void checkRValue() override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void interpretSetValue() override;
  void compile() override;
  void interpretGetValue() override;
};

// A plain integer without a stated size, which is why it always reports itself as unsized. Its
// minimum width comes from the value, not from the width field.
class VDecimalNumber : public VConstExpr {
 public:
  explicit VDecimalNumber(int32_t value = 0);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  int32_t getDecimalNumber() override { return number; }
  void setDecimalNumber(int32_t v) override { number = v; }
  int getMinWidth() override;
  int isNonWidthedNumber() override { return 1; }
  void compile() override;
  void resolve(VDesignObject* scope) override;

  int32_t number;
};

// Keeps the digits as text together with the base, so x, z and ? digits stay visible to hasXZ and
// to printing.
class VBasedNumber : public VConstExpr {
 public:
  VBasedNumber(int baseCode = BASE_HEX, const char* digitText = nullptr);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  int getBase() override { return base; }
  const char* getRepresentation() override { return digits; }
  int getNumberWidth() override { return numberWidth; }
  int getWasWidthed() override { return sized; }
  // An unsized number counts as 32 bits whatever numberWidth says; one marked with size 4 gives 4.
  int getMinWidth() override { return sized ? numberWidth : 32; }
  int isNonWidthedNumber() override { return !sized; }
  int hasXZ(int xAllowed) override;
  void compile() override;
  void resolve(VDesignObject* scope) override;

  // The front end marks a sized number with its size.
  void setNumberWidth(int w) { numberWidth = w; }
  // Separate from setNumberWidth: until this flag is set the stored size is ignored by getMinWidth
  // and the number still counts as unsized.
  void setWasWidthed(int flag) { sized = flag; }

  // Not owned: copies hold the same pointer. Null means no digits, and hasXZ accepts that.
  const char* digits;
  int32_t base;
  int32_t numberWidth = 32;
  int32_t sized = 0;
};

class VRealNumber : public VConstExpr {
 public:
  explicit VRealNumber(double value = 0.0);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  double getFloatingNumber() override { return real; }
  void compile() override;
  void resolve(VDesignObject* scope) override;

  double real;
};

// Holds a pointer to text it does not own, so the characters must live as long as the constant and
// anything copied from it. The default is null, not an empty string.
class VStringConst : public VConstExpr {
 public:
  explicit VStringConst(const char* t = nullptr);
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  const char* getString() override { return text; }
  int isString() override { return 1; }
  void compile() override;
  void resolve(VDesignObject* scope) override;

  const char* text;
};

// Common part of all operators. isConstant, hasXZ, hasType, hasDirection and getMinWidth work on
// the operand list alone, so a class that keeps a further expression beside the list has to
// override those in which it matters.
class VOperator : public VExpr {
 public:
  // Leaves the kind unset; the concrete class's constructor has to write it.
  VOperator(int code, VObjectList* list) : op(code), operands(list) {}
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  int getOp() override { return op; }
  void setOp(int code) override { op = code; }
  VObjectList* getExprs() override { return operands; }
  void setExprs(VObjectList* list) override {
    operands = list;
    // A new list makes the kept minimum stale, so the next getMinWidth computes it again.
    minWidth = -1;
  }
  VValueType getSubType() override { return operandType; }
  // Kept once known: the lint asks it at every level of a deep expression.
  int getMinWidth() override;
  int getPrecedence() override { return operatorPrecedence(op); }
  const char* getOperatorString() override { return operatorText(op); }
  int isConstant() override;
  int hasXZ(int xAllowed) override;
  int hasType(int kind) override;
  int hasDirection(int direction) override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  // By default an operator result has nothing to drive. The two concatenation classes override
  // this.
  void addDriver(VDesignObject* item, int offset) override {}
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;

  void computeOperandTypeAndWidth(int minimumWidth);
  // Resolves every operand; a named event is no operand, except of an event or.
  void resolveOperands(VDesignObject* scope);
  void convertOperands(VValueType type, int w);
  int maxOperandWidth();
  int getOperandWidth() const { return operandWidth; }
  VDesignObject* operand(int i) const { return operands ? operands->at(i) : nullptr; }
  // A null list counts as no operands, which is why the loops bounded by this count can index
  // operands->items without testing operands.
  int operandCount() const { return operands ? operands->count : 0; }

  // The int codes given to the constructor and setOp are narrowed to 16 bits here; the largest,
  // 40, fits easily.
  int16_t op;  // first, into the expression's last word
  VObjectList* operands;
  // Type the operands are brought to, apart from the result type in valueType: a comparison of two
  // 16-bit values has 16-bit operands but a one-bit result.
  VValueType operandType = VALUE_NONE;
  int32_t operandWidth = 0;
  // Negative marks it unknown because 0 is a real answer, the one for an operator without
  // operands.
  int32_t minWidth = -1;  // not known yet
};

// Keeps its three value pointers in the node itself, so it needs no run record beyond the base
// one.
class VMinTypMax : public VOperator {
 public:
  VMinTypMax(int code = OP_MINTYPMAX, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
  void printOn(std::ostream& os) override;

  void* minValue = nullptr;
  void* typValue = nullptr;
  void* maxValue = nullptr;
};

// Shared part of the two-operand operators, including the conditional, whose two alternatives are
// the operands. Evaluation state sits in VBinaryRun, so a node that is only checked does not pay
// for it.
class VBinaryOp : public VOperator {
 public:
  VBinaryOp(int code, VObjectList* list) : VOperator(code, list) {}
  void compile() override;
  void printOn(std::ostream& os) override;
  void printParenOn(std::ostream& os, int precedence) override;

  // The operands' value buffers and the evaluation routine, set by compile.
  struct VBinaryRun : VExprRun {
    // Passes on the size of the complete record: for a type derived from this one, bytes must be
    // that type's size and not this one's.
    explicit VBinaryRun(uint32_t recordBytes) : VExprRun(recordBytes) {}
    void* leftValue = nullptr;
    void* rightValue = nullptr;
    VBinaryRoutine routine = noBinaryRoutine;  // arithmetic, bitwise and relational operators
  };
  VBinaryRun& binaryRun() { return runAs<VBinaryRun>(); }

 protected:
  // Must make the type binaryRun asks for or one derived from it, otherwise the size check in
  // runAs fails.
  VExprRun* newRun() override { return newExprRun<VBinaryRun>(); }
};

class VArithmeticOp : public VBinaryOp {
 public:
  VArithmeticOp(int code = OP_ADD, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

class VBitwiseOp : public VBinaryOp {
 public:
  VBitwiseOp(int code = OP_BIT_OR, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

class VLogicalOp : public VBinaryOp {
 public:
  VLogicalOp(int code = OP_LOGICAL_OR, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
  VBinaryRoutine routine = noBinaryRoutine;
  // Where the truth value of each operand is read: the value under the
  // conversion to one bit, which keeps bit 0 alone.
  struct VTruthSource {
    // Reading after the conversion would lose information: binary 10 is true, but bit 0 alone is 0
    // and would read as false. Hence the pointer to the unconverted value, its width and a routine
    // to reduce it.
    const void* value = nullptr;
    int32_t width = 0;
    VUnaryRoutine truth = noUnaryRoutine;
  };
  VTruthSource truthSources[2];
  // One truth value for each operand, both unknown at the start.
  unsigned char truthBits[2] = {LOGIC_X, LOGIC_X};
};

class VRelationalOp : public VBinaryOp {
 public:
  VRelationalOp(int code = OP_LOGICAL_EQUAL, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

// Has no compile or evaluation of its own and uses what VBinaryOp and VOperator provide.
class VSpecAndOp : public VBinaryOp {
 public:
  explicit VSpecAndOp(VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
};

// Joins event expressions, so its operands may be named events, which other operators do not
// accept as operands.
class VEventOrOp : public VBinaryOp {
 public:
  explicit VEventOrOp(VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void checkEventExpr() override;
};

class VConditionalOp : public VBinaryOp {
 public:
  VConditionalOp(int code = OP_CONDITIONAL, VDesignObject* cond = nullptr, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return condition; }
  void setExpr(VDesignObject* expr) override { condition = expr; }
  int isConstant() override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  // Kept beside the operand list, so copying, the constant test and the trigger methods each have
  // an override that includes it.
  VDesignObject* condition;
  void* conditionValue = nullptr;
  int32_t conditionWidth = 0;
  VConditionRoutine conditionRoutine = noConditionRoutine;
  VMergeRoutine mergeRoutine = noMergeRoutine;
};

// Base of the operators with a single list of operands and, in some classes, an extra expression
// beside it: the shift amount or the repeat count. VUnaryRun is kept small and is extended by the
// classes that need more.
class VUnaryOp : public VOperator {
 public:
  VUnaryOp(int code, VObjectList* list) : VOperator(code, list) {}
  void compile() override;
  void printOn(std::ostream& os) override;

  // The operand's value buffer and, for the operators that evaluate with
  // one, the evaluation routine, set by compile.
  struct VUnaryRun : VExprRun {
    explicit VUnaryRun(uint32_t recordBytes) : VExprRun(recordBytes) {}
    void* operandValue = nullptr;
    VUnaryRoutine routine = noUnaryRoutine;
  };
  VUnaryRun& unaryRun() { return runAs<VUnaryRun>(); }

 protected:
  // A derived class with a larger record overrides this again, as VShiftOp does; unaryRun still
  // works there because that record extends VUnaryRun.
  VExprRun* newRun() override { return newExprRun<VUnaryRun>(); }
};

class VUnaryArithOp : public VUnaryOp {
 public:
  VUnaryArithOp(int code = OP_UNARY_SUB, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

class VBitNotOp : public VUnaryOp {
 public:
  VBitNotOp(int code = OP_BIT_NOT, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

class VLogicalNotOp : public VUnaryOp {
 public:
  VLogicalNotOp(int code = OP_LOGICAL_NOT, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

class VReductionOp : public VUnaryOp {
 public:
  VReductionOp(int code = OP_REDUCE_OR, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

// An event expression that fires on chosen transitions of its operand. Which ones is given by the
// mask in edge or, for a mask of 0, by the operator code, so readers should go through firingMask
// and not read edge directly.
class VEdgeExpr : public VUnaryOp {
 public:
  VEdgeExpr(unsigned char edgeCode = 0, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkRValue() override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  unsigned char getEdge() override { return edge; }
  void setEdge(unsigned char code) override { edge = code; }
  void checkEventExpr() override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void eval() override;

  // The transitions this expression fires on: its edge mask, or for a mask
  // of 0 the one that a posedge or negedge code implies.
  unsigned char firingMask() const;

  // Made of the same EDGE_ bits that edgeTransition answers, so the two can be compared directly.
  unsigned char edge;
  VTrigger* edgeTarget = nullptr;
  VTrigger* edgeTrigger = nullptr;
};

// The transition bit of a change from one logic value to another; Z counts
// as X, and no change gives 0.
unsigned char edgeTransition(unsigned char from, unsigned char to);

// Repeats its operands a number of times. The count expression is kept in repeat, outside the
// operand list, and getMinWidth answers the full width of the result, not the widest operand.
class VMultipleConcatenation : public VUnaryOp {
 public:
  VMultipleConcatenation(int code = OP_MULTIPLE_CONCATENATION, VDesignObject* count = nullptr,
                         VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void compile() override;
  void interpretGetValue() override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return repeat; }
  void setExpr(VDesignObject* expr) override { repeat = expr; }
  void addDriver(VDesignObject* item, int offset) override;

  VDesignObject* repeat;
  // The count as a number, beside the expression it comes from; 0 until it is set, and carried
  // along by copyFrom.
  int32_t repeatCount = 0;
};

// Treated as unary because just the shifted value takes part in operand typing and width. The
// amount has its own expression, buffer and width, so a wide amount does not widen the result.
class VShiftOp : public VUnaryOp {
 public:
  VShiftOp(int code = OP_LEFT_SHIFT, VDesignObject* count = nullptr, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return shift; }
  void setExpr(VDesignObject* expr) override { shift = expr; }
  int isConstant() override;
  void addTrigger(VTrigger* trigger) override;
  void removeTrigger(VTrigger* trigger) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;

  VDesignObject* shift;

  // The shift amount's buffer and width and the evaluation routine, set by
  // compile.
  struct VShiftRun : VUnaryRun {
    explicit VShiftRun(uint32_t recordBytes) : VUnaryRun(recordBytes) {}
    void* shiftValue = nullptr;
    int32_t shiftWidth = 0;
    VShiftRoutine shiftRoutine = noShiftRoutine;
  };
  VShiftRun& shiftRun() { return runAs<VShiftRun>(); }

 protected:
  // Replaces the record VUnaryOp would make; with the smaller one, shiftRun would fail the size
  // check.
  VExprRun* newRun() override { return newExprRun<VShiftRun>(); }
};

// Takes any number of operands, so it derives from VOperator directly. It can also stand on the
// left of an assignment, which is why it has its own lvalue checks, drivers and interpretSetValue.
class VConcatenation : public VOperator {
 public:
  VConcatenation(int code = OP_CONCATENATION, VObjectList* list = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void resolve(VDesignObject* scope) override;
  void linkExpr(VDesignObject* scope, int contextWidth) override;
  void checkProceduralLValue(VDesignObject* scope) override;
  void checkContinuousLValue(VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  int getExpDirection() override;
  void addDriver(VDesignObject* item, int offset) override;
  void compile() override;
  void interpretGetValue() override;
  void interpretSetValue() override;
};

#endif
