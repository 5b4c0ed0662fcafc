// The declaration objects through the access functions: what each keeps,
// and the sizes, types, values and lookups they compute.
#include <cstring>
#include <string>
#include <vector>

#include "LUMBRA/declarations.h"
#include "tests/lumbra/object_cases.h"

using namespace objectcases;

using LumbraDeclarations = LumbraObjectTest;

namespace {

// A variable's packed fields keep only their own bits.
std::vector<IntField> variableInts() {
  // In each pair the first number is put and the second is read back. The net type keeps a signed
  // byte, so 300 becomes 300 - 256 = 44 and 0x1ff becomes -1. The direction keeps four signed
  // bits, so 0x13 becomes 3 and 8 becomes -8. The implicit declaration flag keeps one unsigned
  // bit, so 2 reads as 0 and 3 as 1.
  return {
      {vpiNetType, -1, {{7, 7}, {0x1ff, -1}, {300, 44}, {0, 0}}},
      {vpiDirection, vpiNoDirection, {{1, 1}, {0x13, 3}, {8, -8}, {5, 5}}},
      {vpiStrength1, 0},
      {vpiStrength0, 0},
      {vpiChargeStrength, 0, {{7, 7}, {0x180, -128}, {0, 0}}},
      {vpiImplicitDecl, 0, {{1, 1}, {2, 0}, {3, 1}, {0, 0}}},
      {vpiNetDeclAssign, 0, {{1, 1}, {2, 0}, {0, 0}}},
      {lbParenthesized, 0, {{1, 1}, {0, 0}}},
  };
}

// The list is taken by value, so the added field ends up only in the returned copy.
std::vector<IntField> with(std::vector<IntField> ints, IntField more) {
  ints.push_back(more);
  return ints;
}

// Builds a constant from decimal text. The size is stored as a property of its own and is not
// worked out from the digits, so "12" can be 8 bits wide in one test and 32 in another.
VObject* decimal(const char* text, int size = 32) {
  VObject* c = vpi_create(vpiConstant);
  vpi_put_int(vpiConstType, c, vpiDecConst);
  vpi_put_int(vpiSize, c, size);
  VpiValue value;
  value.format = vpiDecStrVal;
  // The value record holds a plain char pointer, so the cast is needed to pass constant text; the
  // literals given here must not be written through it.
  value.value.str = const_cast<char*>(text);
  vpi_put_value(c, &value, nullptr, vpiNoDelay);
  return c;
}

// The bounds are constant objects, not plain integers, so size tests built on this also go through
// reading a constant's value.
VObject* ranged(int type, const char* left, const char* right) {
  VObject* o = vpi_create(type);
  vpi_put_handle(vpiLeftRange, o, decimal(left));
  vpi_put_handle(vpiRightRange, o, decimal(right));
  return o;
}

}  // namespace

TEST_F(LumbraDeclarations, EveryClassKeepsItsFields) {
  const std::vector<int> range = {vpiLeftRange, vpiRightRange};
  // Each row names the type to create, the expected class and the type it then answers, followed
  // by its integer, text, handle and list fields. The second and third entries matter where one
  // class serves several types or answers a type other than the one it was created with.
  std::vector<ClassCase> cases = {
      {vpiParameter, "VParameter", vpiParameter, {}, {vpiName}, {vpiLeftRange, vpiRightRange, vpiRhs}, {}},
      {vpiSpecParam, "VSpecParam", vpiSpecParam, {}, {vpiName}, {vpiLeftRange, vpiRightRange, vpiRhs}, {}},
      {vpiDefParam, "VDefParam", vpiDefParam, {}, {vpiName}, {vpiLhs, vpiRhs}, {}},
      {vpiParamAssign, "VParamAssign", vpiParamAssign, {}, {}, {vpiLhs, vpiRhs}, {}},
      {vpiMemory, "VMemory", vpiMemory, {}, {vpiName}, range, {}},
      {vpiMemoryWord, "VMemoryWord", vpiMemoryWord, {}, {vpiName}, {vpiLeftRange, vpiRightRange, vpiExpr, vpiIndex},
       {}},
      {vpiPort, "VPort", vpiPort,
       {{vpiDirection, vpiNoDirection}, {vpiConnByName, 0}, {vpiExplicitName, 0}, {vpiPortIndex, 0}},
       {vpiName}, {vpiLowConn, vpiHighConn}, {}},
      {vpiPortBit, "VPortBit", vpiPortBit,
       {{vpiDirection, vpiNoDirection}, {vpiConnByName, 0}, {vpiExplicitName, 0}, {vpiPortIndex, 0}},
       {vpiName}, {vpiLowConn, vpiHighConn}, {}},
      {vpiIODecl, "VIODecl", vpiIODecl, {{vpiDirection, vpiNoDirection}}, {vpiName},
       {vpiLeftRange, vpiRightRange, vpiExpr}, {}},
      {vpiContAssign, "VContAssign", vpiContAssign,
       {{vpiNetType, -1, {{7, 7}, {0x1ff, -1}}},
        {vpiDirection, vpiNoDirection, {{1, 1}, {8, -8}}},
        {vpiStrength1, 0},
        {vpiStrength0, 0},
        {vpiChargeStrength, 0, {{7, 7}, {0x180, -128}}},
        {vpiImplicitDecl, 0, {{1, 1}, {2, 0}}},
        {vpiNetDeclAssign, 0, {{1, 1}, {2, 0}, {3, 1}}},
        {lbParenthesized, 0, {{1, 1}}},
        // The type the variable part keeps is never the one answered.
        {vpiType, vpiContAssign, {{vpiNet, vpiContAssign}}}},
       {vpiName}, {vpiDelay, vpiLeftRange, vpiRightRange, vpiLhs, vpiRhs}, {{vpiPort, true}}},
      {vpiUdp, "VUdp", vpiUdp, {{vpiStrength1, 0}, {vpiStrength0, 0}}, {vpiName, vpiDefName}, {vpiDelay},
       {{vpiPrimTerm, false}}},
      {vpiTchkTerm, "VTchkTerm", vpiTchkTerm, {{vpiEdge, 0}}, {}, {vpiCondition, vpiExpr}, {}},
      {vpiTchk, "VTchk", vpiTchk, {{vpiTchkType, 0}}, {},
       {vpiTchkRefTerm, vpiTchkDataTerm, vpiTchkNotifier, vpiDelay}, {}},
      {vpiPathTerm, "VPathTerm", vpiPathTerm, {{vpiDirection, 0}, {vpiEdge, 0}}, {}, {vpiCondition, vpiExpr}, {}},
      {vpiModPath, "VModPath", vpiModPath, {{vpiPolarity, 0}, {vpiDataPolarity, 0}, {vpiPathType, 0}}, {vpiName},
       {vpiCondition, vpiDelay},
       {{vpiModPathIn, false}, {vpiModDataPathIn, true}, {vpiModPathOut, false}}},
  };
  // These six types share one class and differ only in the stored type. That type can be
  // overwritten: the pairs put vpiReg first and then the original type back.
  for (int type : {vpiNet, vpiReg, vpiIntegerVar, vpiRealVar, vpiTimeVar, vpiNamedEvent})
    cases.push_back({type, "VVariable", type, with(variableInts(), {vpiType, type, {{vpiReg, vpiReg}, {type, type}}}),
                     {vpiName}, {vpiDelay, vpiLeftRange, vpiRightRange}, {{vpiPort, true}}});
  // A select that is not a part select takes its type from its parent.
  for (int type : {vpiNetBit, vpiRegBit, vpiVarSelect})
    cases.push_back({type, "VVariableBit", vpiNetBit,
                     with(variableInts(), {vpiType, vpiNetBit, {{vpiPartSelect, vpiPartSelect}, {vpiReg, vpiNetBit}}}),
                     {vpiName}, {vpiDelay, vpiLeftRange, vpiRightRange, vpiIndex}, {{vpiPort, true}}});
  // Putting vpiRegBit on a part select makes it an ordinary select, which answers vpiNetBit here
  // because it has no parent. Putting vpiPartSelect makes it a part select again.
  cases.push_back({vpiPartSelect, "VVariableBit", vpiPartSelect,
                   with(variableInts(), {vpiType, vpiPartSelect, {{vpiRegBit, vpiNetBit}, {vpiPartSelect, vpiPartSelect}}}),
                   {vpiName}, {vpiDelay, vpiLeftRange, vpiRightRange, vpiIndex}, {{vpiPort, true}}});
  for (const ClassCase& c : cases) checkClass(c);
}

// A range counts both ends whichever way it runs, so 7 to 0 and 0 to 7 both give 8, and 15 to 8
// gives 8 as well. Integer, real and time variables have fixed sizes; the integer stays 32 even
// with a range of 3 to 0. A memory's size is its number of words, so 0 to 255 gives 256.
TEST_F(LumbraDeclarations, SizesOfVariablesByType) {
  struct Case {
    int type;
    const char* left;
    const char* right;
    int size;
  } cases[] = {
      {vpiReg, "7", "0", 8},         {vpiReg, "0", "7", 8},       {vpiReg, nullptr, nullptr, 1},
      {vpiNet, "15", "8", 8},        {vpiNet, nullptr, nullptr, 1}, {vpiIntegerVar, nullptr, nullptr, 32},
      {vpiIntegerVar, "3", "0", 32}, {vpiRealVar, nullptr, nullptr, 64}, {vpiTimeVar, nullptr, nullptr, 64},
      {vpiNamedEvent, nullptr, nullptr, 0}, {vpiMemory, "0", "255", 256}, {vpiMemory, nullptr, nullptr, 1},
      {vpiMemoryWord, "31", "0", 32}, {vpiIODecl, "3", "0", 4},     {vpiIODecl, nullptr, nullptr, 1},
  };
  for (const Case& c : cases) {
    // A null left bound means the object is created with no range at all, which gives 1 for a reg,
    // net, memory or I/O declaration.
    VObject* o = c.left ? ranged(c.type, c.left, c.right) : vpi_create(c.type);
    EXPECT_EQ(vpi_get(vpiSize, o), c.size) << "type " << c.type << " [" << (c.left ? c.left : "") << "]";
  }
  // Created directly because vpi_create would set a type.
  VObject* untyped = new VVariable;
  EXPECT_EQ(vpi_get(vpiSize, untyped), 0) << "a type never set";
  VObject* oneBound = vpi_create(vpiReg);
  // Only the left bound is set, so the size comes from 3 down to 0, which is 4.
  vpi_put_handle(vpiLeftRange, oneBound, decimal("3"));
  EXPECT_EQ(vpi_get(vpiSize, oneBound), 4) << "a missing bound reads as 0";
}

// For a select other than a part select, the parent decides the type whatever type it was created
// with: a net gives vpiNetBit, a reg vpiRegBit, and a memory, integer, real or time variable
// vpiVarSelect. Without a parent, or under a module, the answer is vpiNetBit.
TEST_F(LumbraDeclarations, SelectsTakeTheirTypeAndSizeFromWhatTheySelect) {
  struct Case {
    int created;
    int parent;
    int type;
  } cases[] = {
      {vpiNetBit, 0, vpiNetBit},          {vpiNetBit, vpiNet, vpiNetBit},     {vpiNetBit, vpiReg, vpiRegBit},
      {vpiVarSelect, vpiReg, vpiRegBit},  {vpiRegBit, vpiNet, vpiNetBit},     {vpiNetBit, vpiIntegerVar, vpiVarSelect},
      {vpiNetBit, vpiMemory, vpiVarSelect}, {vpiNetBit, vpiRealVar, vpiVarSelect}, {vpiNetBit, vpiTimeVar, vpiVarSelect},
      {vpiPartSelect, vpiReg, vpiPartSelect}, {vpiNetBit, vpiModule, vpiNetBit},
  };
  for (const Case& c : cases) {
    VObject* select = vpi_create(c.created);
    // A 0 in the table stands for no parent; it cannot be mistaken for a type, since type codes
    // start at 1.
    if (c.parent) vpi_put_handle(vpiParent, select, vpi_create(c.parent));
    EXPECT_EQ(vpi_get(vpiType, select), c.type) << c.created << " under " << c.parent;
  }
  // The bounds 3 to 1 give 3 bits, although the parent reg set below is 8 bits wide.
  VObject* part = ranged(vpiPartSelect, "3", "1");
  vpi_put_handle(vpiParent, part, ranged(vpiReg, "7", "0"));
  EXPECT_EQ(vpi_get(vpiSize, part), 3) << "a part select's own bounds, whatever its parent";
  VObject* bit = vpi_create(vpiNetBit);
  EXPECT_EQ(vpi_get(vpiSize, bit), 1);
  vpi_put_handle(vpiParent, bit, ranged(vpiReg, "7", "0"));
  // The 8-bit reg has no influence on the size; only a memory parent changes it.
  EXPECT_EQ(vpi_get(vpiSize, bit), 1);
  VObject* memory = ranged(vpiMemory, "0", "15");
  // The same select gets a new parent, which shows that its size is worked out on each request and
  // not stored.
  vpi_put_handle(vpiParent, bit, memory);
  EXPECT_EQ(vpi_get(vpiSize, bit), 1) << "a memory without a word";
  vpi_add_handle(vpiMemoryWord, memory, ranged(vpiMemoryWord, "11", "0"));
  // The word's bounds 11 to 0 give 12; the memory's own 16 words do not enter into it.
  EXPECT_EQ(vpi_get(vpiSize, bit), 12) << "the size of the memory's word";
}

// Adding a word replaces the one before it, so iterating yields at most one element, and none
// before the first add. Code that adds several words must not expect to find the earlier ones
// again.
TEST_F(LumbraDeclarations, AMemoryKeepsOnlyItsLastWord) {
  VObject* memory = vpi_create(vpiMemory);
  VObject* first = vpi_create(vpiMemoryWord);
  VObject* second = vpi_create(vpiMemoryWord);
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)), std::vector<VObject*>{});
  vpi_add_handle(vpiMemoryWord, memory, first);
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)), std::vector<VObject*>{first});
  vpi_add_handle(vpiMemoryWord, memory, second);
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)), std::vector<VObject*>{second});
  // Calling the setter directly fills the same slot as vpi_add_handle, so the first word is back
  // and the second is gone.
  memory->setMemoryWord(first);
  EXPECT_EQ(scanAll(vpi_iterate(vpiMemoryWord, memory)), std::vector<VObject*>{first});
}

TEST_F(LumbraDeclarations, PortsAndAssignmentsAreAsWideAsWhatTheyConnect) {
  VObject* port = vpi_create(vpiPort);
  VObject* portBit = vpi_create(vpiPortBit);
  VObject* assign = vpi_create(vpiContAssign);
  // With nothing connected, a port and an assignment have size 0, while a port bit already answers
  // 1 and stays at 1 after it is connected.
  EXPECT_EQ(vpi_get(vpiSize, port), 0);
  EXPECT_EQ(vpi_get(vpiSize, portBit), 1);
  EXPECT_EQ(vpi_get(vpiSize, assign), 0);
  VObject* bus = ranged(vpiNet, "5", "0");
  vpi_put_handle(vpiLowConn, port, bus);
  vpi_put_handle(vpiLowConn, portBit, bus);
  vpi_put_handle(vpiLhs, assign, bus);
  // The outer connection is only 2 bits wide, so the expected 6 can only come from the inner one.
  vpi_put_handle(vpiHighConn, port, ranged(vpiNet, "1", "0"));
  EXPECT_EQ(vpi_get(vpiSize, port), 6) << "the inside connection";
  EXPECT_EQ(vpi_get(vpiSize, portBit), 1);
  EXPECT_EQ(vpi_get(vpiSize, assign), 6);
  // The put is accepted but the object still answers vpiContAssign, and its size must not switch
  // to the range rule of a net.
  vpi_put_int(vpiType, assign, vpiNet);
  EXPECT_EQ(vpi_get(vpiType, assign), vpiContAssign);
  EXPECT_EQ(vpi_get(vpiSize, assign), 6) << "still the lhs, not a net's range";
}

TEST_F(LumbraDeclarations, ParametersAnswerTheirExpressionUntilGivenAValue) {
  VObject* parameter = vpi_create(vpiParameter);
  EXPECT_EQ(vpi_get(vpiSize, parameter), 0);
  EXPECT_EQ(vpi_get(vpiConstType, parameter), 0);
  VpiValue read;
  // vpi_get_value writes the answered format back into the record, so the wanted format has to be
  // set again before each read.
  read.format = vpiIntVal;
  vpi_get_value(parameter, &read);
  EXPECT_EQ(read.format, vpiSuppressVal) << "no expression, no value";

  // Size 8 and value 12 differ from the defaults, so the parameter's answers below can be traced
  // to this expression.
  VObject* expr = decimal("12", 8);
  vpi_put_handle(vpiRhs, parameter, expr);
  EXPECT_EQ(vpi_handle(vpiExpr, parameter), expr) << "the expression is the right-hand side";
  // The put has no effect, because vpiExpr on a parameter is only another way to read vpiRhs.
  vpi_put_handle(vpiExpr, parameter, decimal("1"));
  EXPECT_EQ(vpi_handle(vpiExpr, parameter), expr) << "no setter of its own";
  EXPECT_EQ(vpi_get(vpiSize, parameter), 8);
  EXPECT_EQ(vpi_get(vpiConstType, parameter), vpiDecConst);
  read.format = vpiIntVal;
  vpi_get_value(parameter, &read);
  EXPECT_EQ(read.value.integer, 12);

  VpiValue put;
  put.format = vpiIntVal;
  put.value.integer = 99;
  // From here on the parameter has a value of its own; the new right-hand side put next no longer
  // changes what it answers.
  vpi_put_value(parameter, &put, nullptr, vpiNoDelay);
  vpi_put_handle(vpiRhs, parameter, decimal("5"));
  read.format = vpiIntVal;
  vpi_get_value(parameter, &read);
  EXPECT_EQ(read.value.integer, 99) << "the value put stays, whatever the expression";

  // A text value keeps the caller's whole pointer.
  VObject* specParam = vpi_create(vpiSpecParam);
  // The parameter stores the pointer and not a copy, as the pointer comparison below shows, so the
  // text must live as long as the value is in use.
  static char text[] = "ff";
  put.format = vpiHexStrVal;
  put.value.str = text;
  vpi_put_value(specParam, &put, nullptr, vpiNoDelay);
  // vpiObjTypeVal asks for the value in the format the object holds, so the format that comes back
  // shows what was stored.
  read.format = vpiObjTypeVal;
  vpi_get_value(specParam, &read);
  EXPECT_EQ(read.format, vpiHexStrVal);
  EXPECT_EQ(read.value.str, text);
  put.format = vpiRealVal;
  put.value.real = 2.5;
  vpi_put_value(specParam, &put, nullptr, vpiNoDelay);
  read.format = vpiObjTypeVal;
  vpi_get_value(specParam, &read);
  EXPECT_EQ(read.value.real, 2.5);
  // Only the format is changed here and the number from the previous put remains in the record, so
  // the check after it looks at the format alone.
  put.format = vpiTimeVal;
  vpi_put_value(specParam, &put, nullptr, vpiNoDelay);
  read.format = vpiObjTypeVal;
  vpi_get_value(specParam, &read);
  EXPECT_EQ(read.format, vpiTimeVal) << "only the format of a record that holds no number or text";
}

// The put does not fail, but nothing is kept: the next read answers vpiSuppressVal instead of the
// 3.
TEST_F(LumbraDeclarations, AVariableNeverHoldsAValue) {
  VObject* reg = vpi_create(vpiReg);
  VpiValue put;
  put.format = vpiIntVal;
  put.value.integer = 3;
  vpi_put_value(reg, &put, nullptr, vpiNoDelay);
  VpiValue read;
  read.format = vpiObjTypeVal;
  vpi_get_value(reg, &read);
  EXPECT_EQ(read.format, vpiSuppressVal);
}

TEST_F(LumbraDeclarations, ADefParamFindsItsParameterOnceByPath) {
  VObject* top = vpi_create(vpiModule);
  vpi_put_str(vpiName, top, "top");
  vpi_put_str(vpiDefName, top, "top");
  VObject* sub = vpi_create(vpiModule);
  vpi_put_str(vpiName, sub, "sub");
  vpi_put_str(vpiDefName, sub, "sub");
  // A null parent enters the module at the top of the design, which is where an instance's
  // definition is looked up by name.
  vpi_add_handle(vpiModule, nullptr, top);
  vpi_add_handle(vpiModule, nullptr, sub);
  VObject* width = vpi_create(vpiParameter);
  vpi_put_str(vpiName, width, "WIDTH");
  vpi_add_handle(vpiParameter, sub, width);
  // The instance has no direct link to the sub module; only its definition name connects the two.
  VObject* u1 = vpi_create(vpiUdp);
  vpi_put_str(vpiName, u1, "u1");
  vpi_put_str(vpiDefName, u1, "sub");
  vpi_add_handle(vpiUdp, top, u1);

  VObject* override = vpi_create(vpiDefParam);
  vpi_put_str(vpiName, override, "u1.WIDTH");
  // The failed lookup is not remembered, so the same object finds its parameter once it has a
  // parent.
  EXPECT_EQ(vpi_handle(vpiLhs, override), nullptr) << "no parent to look from";
  vpi_put_handle(vpiParent, override, top);
  // The path u1.WIDTH is followed from top: u1 is the instance, its definition name leads to the
  // module sub, and WIDTH is found there.
  EXPECT_EQ(vpi_handle(vpiLhs, override), width) << "through the instance into its definition";
  // The new name matches nothing, so still getting WIDTH shows that the handle found first is kept
  // and the path is not searched again.
  vpi_put_str(vpiName, override, "nothing");
  EXPECT_EQ(vpi_handle(vpiLhs, override), width) << "kept";
  VObject* lost = vpi_create(vpiDefParam);
  vpi_put_str(vpiName, lost, "u1.DEPTH");
  vpi_put_handle(vpiParent, lost, top);
  // sub has no DEPTH yet, so the last step of the path fails and there is nothing to keep.
  EXPECT_EQ(vpi_handle(vpiLhs, lost), nullptr);
  VObject* depth = vpi_create(vpiParameter);
  vpi_put_str(vpiName, depth, "DEPTH");
  vpi_add_handle(vpiParameter, sub, depth);
  EXPECT_EQ(vpi_handle(vpiLhs, lost), depth) << "looked up again while nothing was found";
}

// The definition is found by exact name among the top-level objects and must be a vpiUdpDefn:
// adder exists but is a module, and Mux differs in case, so both give null.
TEST_F(LumbraDeclarations, AnInstanceFindsOnlyAPrimitiveDefinition) {
  VObject* adder = vpi_create(vpiModule);
  vpi_put_str(vpiDefName, adder, "adder");
  VObject* mux = vpi_create(vpiUdpDefn);
  vpi_put_str(vpiDefName, mux, "mux");
  VObject* secondMux = vpi_create(vpiUdpDefn);
  vpi_put_str(vpiDefName, secondMux, "mux");
  // The order matters: both mux definitions carry the same name, and the one added first is
  // expected to be found.
  for (VObject* d : {adder, mux, secondMux}) vpi_add_handle(vpiModule, nullptr, d);
  struct Case {
    const char* defName;
    VObject* found;
  } cases[] = {{"mux", mux}, {"adder", nullptr}, {"Mux", nullptr}, {nullptr, nullptr}, {"missing", nullptr}};
  for (const Case& c : cases) {
    VObject* instance = vpi_create(vpiUdp);
    // One case passes a null name, which must lead to no definition.
    vpi_put_str(vpiDefName, instance, c.defName);
    EXPECT_EQ(vpi_handle(vpiUdpDefn, instance), c.found) << (c.defName ? c.defName : "(none)");
    // The primitive type is undefined even for the instance whose definition was found.
    EXPECT_EQ(vpi_get(vpiPrimType, instance), vpiUndefined);
  }
}
