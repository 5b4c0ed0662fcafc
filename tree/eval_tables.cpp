// The tables the compile pass chooses evaluation routines from: operators by
// code and operand representation, conditions, merges and truth tests,
// conversions, selects by representation and direction, gates by gate type
// and nets by net type and representation.

#include "tree/eval_routines.h"
#include "tree/expressions.h"
#include "tree/value_type.h"

namespace {

// The table covers an unbroken run of operator codes between these two. An operator whose code
// falls outside the run gets no routine until the bounds are moved.
constexpr int FIRST_ROUTINE_OP = OP_ADD;
constexpr int LAST_ROUTINE_OP = OP_REDUCE_XNOR;
constexpr int ROUTINE_OPS = LAST_ROUTINE_OP - FIRST_ROUTINE_OP + 1;

// Rows indexed by code - FIRST_ROUTINE_OP, columns by representation 1 to 5.
struct VOperatorRow {
  // The three kinds of routine have different types and therefore separate arrays. The column is
  // the type code less 1, so VALUE_WORD uses column 0 and VALUE_REAL column 4.
  VBinaryRoutine binary[5];
  VShiftRoutine shift[5];
  VUnaryRoutine unary[5];
};

// Taking the row by reference to an array of five makes the compiler reject any other length. The
// parameter order has to follow the type codes, since the lookups index by type - 1.
template <class Routine>
void fill(Routine (&row)[5], Routine word, Routine bit, Routine packed, Routine bytes, Routine real) {
  row[0] = word;
  row[1] = bit;
  row[2] = packed;
  row[3] = bytes;
  row[4] = real;
}

// The constructor body is the included list, whose entries expand to calls of fill. They run once,
// when the table is built.
struct VOperatorTable {
  // Starting from null means that an operator, or a kind of routine, that the list leaves out is
  // looked up as null.
  VOperatorRow rows[ROUTINE_OPS] = {};
  VOperatorTable() {
#define NONE nullptr
// The routine type is spelled out because a null argument would not let the compiler deduce it.
// The code is not checked here, so a list entry must lie between the first and last operator.
#define BINARY_ROUTINES(code, w, b, p, y, r) fill<VBinaryRoutine>(rows[(code)-FIRST_ROUTINE_OP].binary, w, b, p, y, r);
#define SHIFT_ROUTINES(code, w, b, p, y, r) fill<VShiftRoutine>(rows[(code)-FIRST_ROUTINE_OP].shift, w, b, p, y, r);
#define UNARY_ROUTINES(code, w, b, p, y, r) fill<VUnaryRoutine>(rows[(code)-FIRST_ROUTINE_OP].unary, w, b, p, y, r);
#include "tree/operator_routines.def"
#undef BINARY_ROUTINES
#undef SHIFT_ROUTINES
#undef UNARY_ROUTINES
#undef NONE
  }
};

// The table is built on the first call, so lookups made while other static objects are being
// constructed still find it filled.
const VOperatorTable& operatorTable() {
  static const VOperatorTable table;
  return table;
}

// Checks the operator and the type together. A non-null row therefore also promises that type - 1
// is a valid column, which the three lookups below rely on.
const VOperatorRow* rowOf(int op, int type) {
  if (op < FIRST_ROUTINE_OP || op > LAST_ROUTINE_OP || type < VALUE_WORD || type > VALUE_REAL) return nullptr;
  return &operatorTable().rows[op - FIRST_ROUTINE_OP];
}

// Indexed by the type codes themselves, target first and source second, without the offset of 1
// that the operator rows use.
struct VConversionTable {
  VConvertRoutine routines[7][7];
  VConversionTable() {
    // The default goes in before the list, which then overwrites the pairs it names. Run the other
    // way round, the loop would erase the listed conversions.
    for (auto& row : routines)
      for (auto& r : row) r = noConvertRoutine;
#define CONVERSION(to, from, routine) routines[to][from] = routine;
#include "tree/conversion_routines.def"
#undef CONVERSION
  }
};

bool representable(int type) { return type >= VALUE_WORD && type <= VALUE_REAL; }

}  // namespace

// Null has two meanings that the caller cannot tell apart: the operator or type is out of range,
// or the operator has no binary routine for this representation.
VBinaryRoutine binaryRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->binary[type - 1] : nullptr;
}

VShiftRoutine shiftRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->shift[type - 1] : nullptr;
}

VUnaryRoutine unaryRoutineFor(int op, int type) {
  const VOperatorRow* row = rowOf(op, type);
  return row ? row->unary[type - 1] : nullptr;
}

// The array order must match the type codes 1 to 5, because the type less 1 is the index.
VConditionRoutine conditionRoutineFor(int type) {
  static const VConditionRoutine routines[] = {setConditionWord, setConditionBit, setConditionPacked, setConditionBytes,
                                               setConditionReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VMergeRoutine mergeRoutineFor(int type) {
  static const VMergeRoutine routines[] = {mergeWord, mergeBit, mergePacked, mergeBytes, mergeReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VTruthRoutine truthRoutineFor(int type) {
  static const VTruthRoutine routines[] = {isTrueWord, isTrueBit, isTruePacked, isTrueBytes, isTrueReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

// Gives the truth value through an ordinary unary routine. The vector forms reuse reduction OR,
// since a value is true when some bit is 1; a single bit is its own OR and only needs the buffer
// routine.
VUnaryRoutine truthValueRoutineFor(int type) {
  static const VUnaryRoutine routines[] = {evalReduceOrWord, evalBufBit, evalReduceOrPacked, evalReduceOrBytes,
                                           evalTruthReal};
  return representable(type) ? routines[type - 1] : nullptr;
}

VConvertRoutine conversionRoutineFor(int to, int from) {
  static const VConversionTable table;
  // The limits match the 7 by 7 table. A type outside them gets the same routine as an unlisted
  // pair, not a null as in the other lookups.
  if (to < 0 || to > 6 || from < 0 || from > 6) return noConvertRoutine;
  return table.routines[to][from];
}

namespace {

// Word, one bit, packed, byte vector; real bases have no bit or part select.
template <class Routine>
Routine bySelectBase(int type, bool descending, const Routine (&desc)[4], const Routine (&asc)[4]) {
  // The arrays have four entries, so the test stops at VALUE_BYTES. VALUE_REAL would index one
  // past the end.
  if (type < VALUE_WORD || type > VALUE_BYTES) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}

}  // namespace

// The descending flag describes the declared range, and both arrays keep the same representation
// order so that one index serves either.
VSelectGetRoutine bitSelectGetRoutineFor(int type, bool descending) {
  static const VSelectGetRoutine desc[] = {bitSelectGetWordDesc, bitSelectGetBitDesc, bitSelectGetPackedDesc,
                                           bitSelectGetBytesDesc};
  static const VSelectGetRoutine asc[] = {bitSelectGetWordAsc, bitSelectGetBitAsc, bitSelectGetPackedAsc,
                                          bitSelectGetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

VSelectSetRoutine bitSelectSetRoutineFor(int type, bool descending) {
  static const VSelectSetRoutine desc[] = {bitSelectSetWordDesc, bitSelectSetBitDesc, bitSelectSetPackedDesc,
                                           bitSelectSetBytesDesc};
  static const VSelectSetRoutine asc[] = {bitSelectSetWordAsc, bitSelectSetBitAsc, bitSelectSetPackedAsc,
                                          bitSelectSetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

// Part selects share their routine type with bit selects, but the four integers mean something
// else: the select's two bounds and then the declared two, instead of index, unknown, left and
// right. A one-bit base has a single bit to give, so copyBit ignores the bounds.
VSelectGetRoutine partSelectGetRoutineFor(int type, bool descending) {
  static const VSelectGetRoutine desc[] = {partSelectGetWordDesc, copyBit, partSelectGetPackedDesc,
                                           partSelectGetBytesDesc};
  static const VSelectGetRoutine asc[] = {partSelectGetWordAsc, copyBit, partSelectGetPackedAsc, partSelectGetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

// copyBit also serves as the setter, because a set routine takes its destination first and its
// source second, just as a get routine does.
VSelectSetRoutine partSelectSetRoutineFor(int type, bool descending) {
  static const VSelectSetRoutine desc[] = {partSelectSetWordDesc, copyBit, partSelectSetPackedDesc,
                                           partSelectSetBytesDesc};
  static const VSelectSetRoutine asc[] = {partSelectSetWordAsc, copyBit, partSelectSetPackedAsc, partSelectSetBytesAsc};
  return bySelectBase(type, descending, desc, asc);
}

// These arrays have five columns, since a memory of reals can be read by the word. That is why the
// type is tested with representable and not through bySelectBase.
VMemoryGetRoutine memorySelectGetRoutineFor(int type, bool descending) {
  static const VMemoryGetRoutine desc[] = {memorySelectGetWordDesc, memorySelectGetBitDesc, memorySelectGetPackedDesc,
                                           memorySelectGetBytesDesc, memorySelectGetRealDesc};
  static const VMemoryGetRoutine asc[] = {memorySelectGetWordAsc, memorySelectGetBitAsc, memorySelectGetPackedAsc,
                                          memorySelectGetBytesAsc, memorySelectGetRealAsc};
  if (!representable(type)) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}

// Unlike the bit and part setters, the routines returned here report whether the stored word
// changed.
VMemorySetRoutine memorySelectSetRoutineFor(int type, bool descending) {
  static const VMemorySetRoutine desc[] = {memorySelectSetWordDesc, memorySelectSetBitDesc, memorySelectSetPackedDesc,
                                           memorySelectSetBytesDesc, memorySelectSetRealDesc};
  static const VMemorySetRoutine asc[] = {memorySelectSetWordAsc, memorySelectSetBitAsc, memorySelectSetPackedAsc,
                                          memorySelectSetBytesAsc, memorySelectSetRealAsc};
  if (!representable(type)) return nullptr;
  return descending ? desc[type - 1] : asc[type - 1];
}

// ---- Gates and nets.

VGateRoutine gateRoutineFor(int gateType) {
  // The code of an entry is dropped and only its place in the list counts. The list must therefore
  // run in the order of the gate type codes, with NONE holding the place of a code that has no
  // routine.
  static const VGateRoutine routines[] = {
#define NONE nullptr
#define GATE_ROUTINE(code, routine) routine,
#include "tree/gate_routines.def"
#undef GATE_ROUTINE
#undef NONE
  };
  // The count comes from the list itself, so the range check follows when entries are added.
  constexpr int count = static_cast<int>(sizeof routines / sizeof routines[0]);
  return gateType >= 0 && gateType < count ? routines[gateType] : nullptr;
}

namespace {

// The last enumerator of each enum is the number of kinds before it and sizes the tables below, so
// a new kind has to go in front of it.
enum VResolutionKind { RESOLVE_NONE, RESOLVE_WIRE, RESOLVE_WAND, RESOLVE_WOR, RESOLUTION_KINDS };
enum VNetLevelKind { LEVEL_NONE, LEVEL_HOLD_CHARGE, LEVEL_PULL_ZERO, LEVEL_PULL_ONE, NET_LEVEL_KINDS };

// A net type is reduced to a way of resolving its drivers and a way of settling its level. Net
// types that behave alike can then share routines.
struct VNetTypeRow {
  int code;
  VResolutionKind resolution;
  VNetLevelKind level;
};

// The net list is included twice with different macros. Here only the NET_TYPE entries produce
// rows; the routine entries expand to nothing.
constexpr VNetTypeRow netTypeRows[] = {
#define NET_TYPE(code, resolution, level) {code, resolution, level},
#define NET_LEVEL_ROUTINES(kind, bit, packed, bytes)
#define RESOLVE_ROUTINES(kind, net, fromBit, fromPacked, fromBytes)
#include "tree/net_routines.def"
#undef NET_TYPE
#undef NET_LEVEL_ROUTINES
#undef RESOLVE_ROUTINES
};

// The rows are searched by code, so net type codes need be neither contiguous nor in order. If a
// code were listed twice, the first row would win.
const VNetTypeRow* netTypeRow(int netType) {
  for (const VNetTypeRow& row : netTypeRows)
    if (row.code == netType) return &row;
  return nullptr;
}

// One bit, packed and byte vectors are the only representations a net
// routine handles: 0, 1 or 2, else -1.
int netColumn(int type) { return type >= VALUE_BIT && type <= VALUE_BYTES ? type - VALUE_BIT : -1; }

// Levels are indexed by kind and net column; resolves by kind, net column and driver column. Slots
// that the list does not fill stay null.
struct VNetTables {
  VNetRoutine levels[NET_LEVEL_KINDS][3] = {};
  VResolveRoutine resolves[RESOLUTION_KINDS][3][3] = {};
  VNetTables() {
// On this second pass the roles are reversed: the net type rows vanish and the routine entries
// become assignments.
#define NET_TYPE(code, resolution, level)
#define NET_LEVEL_ROUTINES(kind, bit, packed, bytes) \
  levels[kind][0] = bit;                             \
  levels[kind][1] = packed;                          \
  levels[kind][2] = bytes;
// The net argument must be the one-bit, packed or byte representation. For a word or real,
// netColumn gives -1 and the assignment would land outside the table.
#define RESOLVE_ROUTINES(kind, net, fromBit, fromPacked, fromBytes) \
  resolves[kind][netColumn(net)][0] = fromBit;                      \
  resolves[kind][netColumn(net)][1] = fromPacked;                   \
  resolves[kind][netColumn(net)][2] = fromBytes;
#include "tree/net_routines.def"
#undef NET_TYPE
#undef NET_LEVEL_ROUTINES
#undef RESOLVE_ROUTINES
  }
};

const VNetTables& netTables() {
  static const VNetTables tables;
  return tables;
}

}  // namespace

// Null comes back for an unlisted net type, for a word or real net, and for a level kind without a
// routine.
VNetRoutine netLevelRoutineFor(int netType, int netRepresentation) {
  const VNetTypeRow* row = netTypeRow(netType);
  const int column = netColumn(netRepresentation);
  if (!row || column < 0) return nullptr;
  return netTables().levels[row->level][column];
}

// A word or real on either side has no routine: the table is indexed only by
// the three representations it has columns for.
VResolveRoutine resolveRoutineFor(int netType, int netRepresentation, int driverRepresentation) {
  const VNetTypeRow* row = netTypeRow(netType);
  // For a packed net with a byte vector driver the columns are 1 and 2. Net and driver may differ
  // in representation, which is why the table has a column set for each.
  const int net = netColumn(netRepresentation), driver = netColumn(driverRepresentation);
  if (!row || net < 0 || driver < 0) return nullptr;
  return netTables().resolves[row->resolution][net][driver];
}
