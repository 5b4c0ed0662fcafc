// References, selects and calls: construction, copying and the queries
// about what they name; the structural comparison of expression trees.
//   references
//   selects
//   calls
//   comparison

#include "tree/references.h"

#include <cstring>

#include "tree/connections.h"

// ---- References.

int VReference::getExpDirection() { return object ? object->getDirection() : 0; }

// The match is on the exact kind: a reference to a KIND_REG_MEMORY answers 0 when asked for
// KIND_REG_VAR. An unbound reference matches no kind.
int VReference::hasType(int k) { return object && object->kind() == k; }

// An unbound reference answers 0 even for direction 0, although getExpDirection answers 0 for it,
// so the two are not interchangeable before binding.
int VReference::hasDirection(int direction) { return object && object->getDirection() == direction; }

namespace {

int isParameterLike(VDesignObject* object) {
  return object && (object->kind() == KIND_PARAMETER || object->kind() == KIND_SPECPARAM);
}

}  // namespace

// Depends on the binding: the same name answers 0 before its declaration is bound and 1 afterwards
// if that is a parameter or specparam.
int VReference::isConstant() { return isParameterLike(object); }

// Looks one step only: the declaration's right side must itself be a string constant. A parameter
// whose right side names another string parameter answers 0.
int VReference::isString() {
  if (!isParameterLike(object)) return 0;
  VDesignObject* rhs = object->getRhs();
  return objectCast<VStringConst>(rhs) != nullptr;
}

// Narrower than isConstant: a specparam answers 0 here. For a parameter the question passes to its
// right side, so with P set to Q it goes on through the reference to Q's own right side.
int VReference::hasXZ(int xAllowed) {
  if (!object || object->kind() != KIND_PARAMETER) return 0;
  VDesignObject* rhs = object->getRhs();
  return rhs ? rhs->hasXZ(xAllowed) : 0;
}

// The flag lands on the declaration, so it is shared by all references bound to it; an unbound
// reference drops it.
void VReference::setCollapsable(int flag) {
  if (object) object->setCollapsable(flag);
}

// Keeps the pointer, not a copy of the characters, so the text must live as long as the node and
// its copies.
VIdentifier::VIdentifier(const char* n) : name(n) { nodeInfo->kind = KIND_IDENTIFIER; }

VDesignObject* VIdentifier::clone(VDesignObject* s) { return cloneAs<VIdentifier>(this, s); }

// Takes the name but not the binding: object is not set here, so a copy has to be bound in its own
// scope.
void VIdentifier::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  name = source->getName();
}

VDottedIdentifier::VDottedIdentifier(std::vector<const char*> nameParts) : parts(std::move(nameParts)) {
  nodeInfo->kind = KIND_DOTTED_IDENTIFIER;
}

VDesignObject* VDottedIdentifier::clone(VDesignObject* s) { return cloneAs<VDottedIdentifier>(this, s); }

void VDottedIdentifier::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  if (VDottedIdentifier* from = objectCast<VDottedIdentifier>(source)) parts = from->parts;
  // A name joined earlier belongs to the old parts; clearing it makes the next getName build from
  // the new ones.
  joinedName = nullptr;
}

const char* VDottedIdentifier::getName() {
  // Once built, the name is returned as it stands, so a later direct change to parts does not show
  // in it.
  if (joinedName) return joinedName;
  std::size_t length = 0;
  // The extra byte per part pays for a dot after each part but the last, and for the terminator
  // after the last: "a" and "bc" give 2 + 3 = 5 bytes, just enough for "a.bc" and its zero.
  for (const char* p : parts) length += std::strlen(p) + 1;
  // Without parts the length is 0, yet the terminator still needs one byte.
  joinedName = new char[length ? length : 1];
  char* out = joinedName;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) *out++ = '.';
    const std::size_t n = std::strlen(parts[i]);
    std::memcpy(out, parts[i], n);
    out += n;
  }
  *out = '\0';
  return joinedName;
}

// ---- Selects.

VBitSelect::VBitSelect(VDesignObject* targetRef, VDesignObject* indexExpr) : target(targetRef), index(indexExpr) {
  nodeInfo->kind = KIND_BIT_SELECT;
}

VDesignObject* VBitSelect::clone(VDesignObject* s) {
  // The front end cannot tell a word select of an array from a bit select;
  // the copy can, once the target is bound.
  VDesignObject* declaration = target ? target->getObject() : nullptr;
  // This node's own target must already be bound. With an unbound target the copy stays a bit
  // select, even if the name later turns out to be an array.
  if (declaration && isArrayKind(declaration->kind())) {
    // A copy that changes class cannot share the source's node information,
    // which holds the source's kind: it keeps the record its constructor
    // made, filled with the source's position and flags and its own kind.
    VMemorySelect* word = new VMemorySelect();
    word->copyFrom(this, s);
    // The kind is changed in a local record, because writing it through this node's information
    // would turn the source into a memory select too.
    VNodeInfo shared = *nodeInfo;
    shared.kind = KIND_MEMORY_SELECT;
    word->nodeInfo.takeOwn(shared);
    return word;
  }
  return cloneAs<VBitSelect>(this, s);
}

void VBitSelect::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  target = cloneObject(source->getReference(), scopeArg);
  index = cloneObject(source->getExpr(), scopeArg);
  // Only this number is carried over. The base buffer, declared bounds, access routines and word
  // stay as the constructor left them in a new copy.
  if (VBitSelect* from = objectCast<VBitSelect>(source)) bitOffset = from->bitOffset;
}

// This and the forwarding queries below use the target without a null test, so a select made with
// no arguments must get its target through copyFrom first.
int VBitSelect::getExpDirection() { return target->getExpDirection(); }
int VBitSelect::hasType(int k) { return target->hasType(k); }
int VBitSelect::hasDirection(int direction) { return target->hasDirection(direction); }
// Both halves must be constant: with P a parameter, P[i] is not constant when i names a reg. A
// missing index counts as not constant.
int VBitSelect::isConstant() { return target->isConstant() && index && index->isConstant(); }
// Through a reference the flag reaches the whole declaration, not just the selected bit.
void VBitSelect::setCollapsable(int flag) { target->setCollapsable(flag); }

VMemorySelect::VMemorySelect(VDesignObject* targetRef, VDesignObject* indexExpr)
    : target(targetRef), index(indexExpr) {
  nodeInfo->kind = KIND_MEMORY_SELECT;
}

VDesignObject* VMemorySelect::clone(VDesignObject* s) { return cloneAs<VMemorySelect>(this, s); }

// Reads the source through getReference and getExpr alone, so a bit select serves as source too;
// VBitSelect::clone relies on this.
void VMemorySelect::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  target = cloneObject(source->getReference(), scopeArg);
  index = cloneObject(source->getExpr(), scopeArg);
}

int VMemorySelect::getExpDirection() { return target->getExpDirection(); }
// Answers the kind of the array, not of one word: for a word of a KIND_REG_MEMORY, asking for
// KIND_REG_VAR gives 0.
int VMemorySelect::hasType(int k) { return target->hasType(k); }
int VMemorySelect::hasDirection(int direction) { return target->hasDirection(direction); }

VPartSelect::VPartSelect(VDesignObject* targetRef, VRange* r) : target(targetRef), range(r) {
  nodeInfo->kind = KIND_PART_SELECT;
}

VDesignObject* VPartSelect::clone(VDesignObject* s) { return cloneAs<VPartSelect>(this, s); }

void VPartSelect::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  target = cloneObject(source->getReference(), scopeArg);
  // The cast holds only while cloning a VRange yields a VRange. The numeric leftIndex and
  // rightIndex are not copied with it.
  range = static_cast<VRange*>(cloneObject(source->getRange(), scopeArg));
}

int VPartSelect::getExpDirection() {
  VDesignObject* declaration = target->getObject();
  return declaration ? declaration->getDirection() : 0;
}
int VPartSelect::hasType(int k) { return target->hasType(k); }
int VPartSelect::hasDirection(int direction) { return target->hasDirection(direction); }
// Unlike a bit select's index, the range bounds are not asked.
int VPartSelect::isConstant() { return target->isConstant(); }
void VPartSelect::setCollapsable(int flag) { target->setCollapsable(flag); }

// ---- Calls.

VSysFunctionCall::VSysFunctionCall(const char* n, VObjectList* args) : name(n), arguments(args) {
  nodeInfo->kind = KIND_SYSTEM_FUNCTION_CALL;
}

VDesignObject* VSysFunctionCall::clone(VDesignObject* s) { return cloneAs<VSysFunctionCall>(this, s); }

void VSysFunctionCall::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  name = source->getName();
  arguments = cloneList(source->getExprs(), scopeArg);
  if (VSysFunctionCall* from = objectCast<VSysFunctionCall>(source)) {
    function = from->function;
    // Copied as it is, not replaced by scopeArg: a copy made for another scope keeps the source's
    // call scope until setScope changes it.
    callScope = from->callScope;
  }
}

int VSysFunctionCall::hasType(int k) {
  struct {
    const char* name;
    int kind;
  } static const kResultKinds[] = {
      {"$time", KIND_TIME_VAR},     {"$stime", KIND_REG_VAR},         {"$random", KIND_INTEGER_VAR},
      {"$fopen", KIND_REG_VAR},     {"$realtobits", KIND_REG_VAR},    {"$bitstoreal", KIND_REAL_VAR},
      {"$test$plusargs", KIND_REG_VAR},
  };
  // A name missing from the table, or no name at all, counts as an integer result, so each call
  // matches exactly one kind.
  int resultKind = KIND_INTEGER_VAR;
  if (name) {
    for (const auto& entry : kResultKinds) {
      if (std::strcmp(entry.name, name) == 0) {
        resultKind = entry.kind;
        break;
      }
    }
  }
  return k == resultKind;
}

VFunctionCall::VFunctionCall(VDesignObject* functionRef, VObjectList* args) : reference(functionRef), arguments(args) {
  nodeInfo->kind = KIND_FUNCTION_CALL;
}

VDesignObject* VFunctionCall::clone(VDesignObject* s) { return cloneAs<VFunctionCall>(this, s); }

void VFunctionCall::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VExpr::copyFrom(source, scopeArg);
  reference = cloneObject(source->getReference(), scopeArg);
  arguments = cloneList(source->getExprs(), scopeArg);
}

// Maps the bound function's kind to the variable kind its result behaves like. An unbound name, or
// one bound to something other than a function, matches no kind.
int VFunctionCall::hasType(int k) {
  VDesignObject* declaration = reference ? reference->getObject() : nullptr;
  if (!declaration) return 0;
  switch (declaration->kind()) {
    case KIND_SCALAR_FUNCTION:
    case KIND_RANGE_FUNCTION:
      return k == KIND_REG_VAR;
    case KIND_INTEGER_FUNCTION:
      return k == KIND_INTEGER_VAR;
    case KIND_TIME_FUNCTION:
      return k == KIND_TIME_VAR;
    case KIND_REAL_FUNCTION:
    case KIND_REALTIME_FUNCTION:
      return k == KIND_REAL_VAR;
    default:
      return 0;
  }
}

// ---- Comparison.

namespace {

int namesDiffer(VDesignObject* x, VDesignObject* y) {
  const char* a = x->getName();
  const char* b = y->getName();
  // Two missing names count as equal, one missing name as a difference.
  if (!a || !b) return a != b;
  return std::strcmp(a, b) != 0;
}

}  // namespace

int exprListsDiffer(VObjectList* a, VObjectList* b) {
  const int na = a ? a->count : 0;
  const int nb = b ? b->count : 0;
  // A null list and an empty one both count 0 and so are equal.
  if (na != nb) return 1;
  for (int i = 0; i < na; ++i)
    if (exprsDiffer(a->items[i], b->items[i])) return 1;
  return 0;
}

int exprsDiffer(VDesignObject* x, VDesignObject* y) {
  // Also settles the case of two nulls, so the next test sees at most one.
  if (x == y) return 0;
  if (!x || !y) return 1;
  // Past this point both nodes answer the same getters. A bit select and the memory select cloned
  // from it already differ here.
  if (x->kind() != y->kind()) return 1;
  switch (x->kind()) {
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
      return exprsDiffer(x->getExpr(), y->getExpr()) || exprsDiffer(x->getReference(), y->getReference());
    case KIND_PART_SELECT: {
      VRange* rx = x->getRange();
      VRange* ry = y->getRange();
      if (rx != ry) {
        if (!rx || !ry) return 1;
        // Bounds are compared as written, not by value: [3:0] and [4-1:0] differ.
        if (exprsDiffer(rx->getLeftExpr(), ry->getLeftExpr())) return 1;
        if (exprsDiffer(rx->getRightExpr(), ry->getRightExpr())) return 1;
      }
      return exprsDiffer(x->getReference(), y->getReference());
    }
    case KIND_SHIFT_OP:
      // a << 1 and a << 2 share their operand list; the count tells them apart.
      return x->getOp() != y->getOp() || exprListsDiffer(x->getExprs(), y->getExprs()) ||
             exprsDiffer(x->getExpr(), y->getExpr());
    case KIND_ARITHMETIC_OP:
    case KIND_BITWISE_OP:
    case KIND_LOGICAL_OP:
    case KIND_UNARY_ARITHMETIC_OP:
    case KIND_BITWISE_NOT_OP:
    case KIND_LOGICAL_NOT_OP:
    case KIND_REDUCTION_OP:
    case KIND_CONCATENATION:
    case KIND_RELATIONAL_OP:
    case KIND_MINTYPMAX:
      // Operands are compared by position, so a + b and b + a differ.
      return x->getOp() != y->getOp() || exprListsDiffer(x->getExprs(), y->getExprs());
    case KIND_MULTIPLE_CONCATENATION:
    case KIND_CONDITIONAL_OP:
      return exprListsDiffer(x->getExprs(), y->getExprs()) || exprsDiffer(x->getExpr(), y->getExpr());
    case KIND_STRING_CONSTANT: {
      const char* a = x->getString();
      const char* b = y->getString();
      if (!a || !b) return a != b;
      // The raw strcmp result may be negative or above 1; callers may test it only against zero.
      return std::strcmp(a, b);
    }
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER: {
      // Two bound names are equal when they share a declaration. One bound and one unbound name
      // differ even if spelled alike.
      VDesignObject* a = x->getObject();
      VDesignObject* b = y->getObject();
      // Unbound references are told apart by their names.
      if (!a && !b) return namesDiffer(x, y);
      return a != b;
    }
    case KIND_CONVERSION:
      return x->getType() != y->getType() || x->getWidth() != y->getWidth() || exprsDiffer(x->getExpr(), y->getExpr());
    case KIND_DECIMAL_NUMBER:
      return x->getDecimalNumber() != y->getDecimalNumber();
    case KIND_BASED_NUMBER: {
      if (x->getBase() != y->getBase()) return 1;
      if (x->getWasWidthed() != y->getWasWidthed() || x->getNumberWidth() != y->getNumberWidth()) return 1;
      const char* a = x->getRepresentation();
      const char* b = y->getRepresentation();
      if (!a || !b) return a != b;
      // Digits are compared as text, so 011 and 11 differ even with the same base and width.
      return std::strcmp(a, b) != 0;
    }
    case KIND_REAL_NUMBER:
      return x->getFloatingNumber() != y->getFloatingNumber();
    default:
      // Kinds not listed, calls among them, equal only themselves: two separate nodes for f(a) are
      // reported as different.
      return 1;
  }
}
