// Bit sets, variable references and their lists.
//   Sizes
//   TessBitSet
//   Tessvar
//   TessvarList and the list algebra

#include "lint/bit_sets.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <unordered_map>

#include "driver/options.h"
#include "lint/lint_trace.h"
#include "lint/lint_utils.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/references.h"

// ---- Sizes

namespace {

// Bounds the memory a declared range can ask for. Without options the limit is 10000 bits.
int64_t maxVarWidth() { return theOptions ? theOptions->maxVarWidth : 10000; }

// The minimum is taken in 64 bits and narrowed afterwards, so a huge range is cut to the limit and
// does not wrap.
int capped(int64_t bits) { return static_cast<int>(std::min(bits, maxVarWidth())); }

// Widened first, because the magnitude of the smallest 32-bit value does not fit in 32 bits.
int64_t magnitude(int32_t v) { return std::llabs(static_cast<int64_t>(v)); }

// The object an identifier names, or null for anything else.
VDesignObject* referencedObject(VDesignObject* reference) {
  VReference* r = objectCast<VReference>(reference);
  return r ? r->getObject() : nullptr;
}

// The variable a bit, memory or part select selects from.
VDesignObject* selectedObject(VDesignObject* select) {
  switch (select->kind()) {
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT:
    case KIND_PART_SELECT:
      return referencedObject(select->getReference());
    default:
      return nullptr;
  }
}

VRange* memoryRangeOf(VDesignObject* d) {
  VArrayDecl* array = objectCast<VArrayDecl>(d);
  return array ? array->getMemoryRange() : nullptr;
}

// Added in 64 bits, so a bound at the top of the int range does not overflow. [7:4] gives 8: bits
// are stored under their declared index, and positions 0 to 3 go unused.
int64_t upperBoundPlusOne(VRange* r) { return static_cast<int64_t>(std::max(r->getLeft(), r->getRight())) + 1; }

// Sets for selects count up to the larger bound of the declared range (of the
// memory range for arrays); integers and times count 32 bits.
int selectBitWidth(VDesignObject* var) {
  if (!var) return 0;
  const int k = var->kind();
  if (k == KIND_INTEGER_VAR || k == KIND_TIME_VAR) return capped(32);
  // For an array the positions stand for memory addresses, not for bits of a word.
  VRange* r = isArrayKind(k) ? memoryRangeOf(var) : var->getRange();
  if (!r) return capped(1);
  return capped(upperBoundPlusOne(r));
}

// Zero for anything that is not an array or has no memory range, which makes a set without words.
int memorySelectWidth(VDesignObject* var) {
  VRange* r = memoryRangeOf(var);
  return r ? capped(upperBoundPlusOne(r)) : 0;
}

// The declaration behind a reference, or the declaration itself.
VDesignObject* declarationOf(VDesignObject* reference) {
  // A memory select is not among the kinds followed, so it yields null and a width of 0; Tessvar
  // sizes such selects through memorySelectWidth.
  if (!reference) return nullptr;
  switch (reference->kind()) {
    case KIND_BIT_SELECT:
    case KIND_PART_SELECT:
      return selectedObject(reference);
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      return referencedObject(reference);
    case KIND_NET:
    case KIND_REG_VAR:
    case KIND_REG_MEMORY:
      return reference;
    default:
      return nullptr;
  }
}

}  // namespace

// Uses the larger magnitude of the two bounds, so [-8:-1] gives 9. For bounds that are not
// negative this agrees with selectBitWidth: [7:0] gives 8 in both. The two must stay in step,
// because a union drops bits that the smaller set has no word for.
int declarationBitWidth(VDesignObject* declaration) {
  if (!declaration) return 0;
  const int64_t m = maxVarWidth();
  const int k = declaration->kind();
  VRange* r = nullptr;
  if (k == KIND_NET || k == KIND_REG_VAR || k == KIND_RANGE_FUNCTION) {
    r = declaration->getRange();
    // A scalar takes one bit, unless the limit itself is zero or less.
    if (!r) return m > 0 ? 1 : static_cast<int>(m);
  } else if (k != KIND_REG_MEMORY) {
    return capped(32);
  } else {
    r = memoryRangeOf(declaration);
    if (!r) return 0;
  }
  return capped(std::max(magnitude(r->getLeft()), magnitude(r->getRight())) + 1);
}

// ---- TessBitSet

TessBitSet::TessBitSet(int64_t nBits) {
  if (nBits <= 0) return;
  // Rounds up to whole words: 32 bits give (31 >> 5) + 1 = 1 word and 33 bits give (32 >> 5) + 1 =
  // 2.
  allocate(static_cast<int32_t>(((nBits - 1) >> 5) + 1));
}

// Up to one word is kept inline, with the count shifted left by one and the low bit set, so one
// word is tagged 3. Larger sets own a heap block whose element 0 holds the count. Such a block is
// aligned, so the low bit of its address is clear and the two forms can be told apart. Bits start
// at zero in both. Nothing is freed here, so an old block must be released first.
void TessBitSet::allocate(int32_t n) {
  if (n <= 1) {
    small = Small{(static_cast<uint32_t>(n) << 1) | 1u, 0u};
    return;
  }
  block = new uint32_t[static_cast<std::size_t>(n) + 1]();
  block[0] = static_cast<uint32_t>(n);
}

TessBitSet::TessBitSet(const TessBitSet& other) { copyFrom(other); }

TessBitSet::TessBitSet(TessBitSet&& other) noexcept { takeFrom(other); }

TessBitSet& TessBitSet::operator=(const TessBitSet& other) {
  if (this == &other) return *this;
  // Sets of equal size are copied in place, which avoids freeing and allocating a block of the
  // same length.
  if (wordCount() == other.wordCount()) {
    std::copy(other.words(), other.words() + wordCount(), words());
    return *this;
  }
  release();
  copyFrom(other);
  return *this;
}

TessBitSet& TessBitSet::operator=(TessBitSet&& other) noexcept {
  // Without this test a move onto itself would free the block and then take the emptied value.
  if (this == &other) return *this;
  release();
  takeFrom(other);
  return *this;
}

// Frees nothing of its own, so the receiver must be new or released.
void TessBitSet::takeFrom(TessBitSet& other) noexcept {
  if (other.isSmall())
    small = other.small;
  else
    block = other.block;
  // The source gives up its block here; otherwise both destructors would free it.
  other.small = kEmpty;
}

void TessBitSet::release() {
  if (!isSmall()) delete[] block;
  small = kEmpty;
}

// Into a released set.
void TessBitSet::copyFrom(const TessBitSet& other) {
  if (other.isSmall()) {
    small = other.small;
    return;
  }
  allocate(other.wordCount());
  std::copy(other.words(), other.words() + other.wordCount(), words());
}

// Takes only the size from the declaration; the bits stay clear until the caller sets them.
TessBitSet::TessBitSet(VDesignObject* reference)
    : TessBitSet(static_cast<int64_t>(declarationBitWidth(declarationOf(reference)))) {}

namespace {

// The two masks meet in the word that holds a range's end. For bit 5 this gives 0xFFFFFFE0 and
// maskUpTo gives 0x3F; together they leave 0x20. Both shift counts stay within 0 to 31, so no
// shift reaches the word size.
uint32_t maskFrom(int64_t bit) { return ~0u << (bit & 31); }
uint32_t maskUpTo(int64_t bit) { return ~0u >> (31 - (bit & 31)); }

}  // namespace

void TessBitSet::setBit(int64_t i, int value) {
  if (i < 0 || i >= capacity()) return;
  const uint32_t mask = 1u << (i & 31);
  uint32_t& w = words()[i >> 5];
  w = value ? w | mask : w & ~mask;
}

// The ends may come in either order, as declared ranges do. If either lies outside the set,
// nothing is changed, so callers that want clipping must do it first.
void TessBitSet::setBitRange(int64_t a, int64_t b, int value) {
  if (a < 0 || b < 0 || a >= capacity() || b >= capacity()) return;
  const int64_t lo = std::min(a, b);
  const int64_t hi = std::max(a, b);
  for (int64_t wi = lo >> 5; wi <= hi >> 5; ++wi) {
    // For 30 to 33 the first word gets mask 0xC0000000 and the second 0x3; words between the two
    // ends keep the full mask.
    uint32_t mask = ~0u;
    if (wi == lo >> 5) mask &= maskFrom(lo);
    if (wi == hi >> 5) mask &= maskUpTo(hi);
    uint32_t& w = words()[wi];
    w = value ? w | mask : w & ~mask;
  }
}

int TessBitSet::testBit(int64_t i) const {
  if (i < 0 || i >= capacity()) return 0;
  return (words()[i >> 5] >> (i & 31)) & 1u;
}

// Returns -1 when no bit is left. With bits 3 and 40 set and from = 4, the mask clears bit 3 from
// word 0, the loop moves to word 1, and 32 + 8 gives 40.
int64_t TessBitSet::nextSetBit(int64_t from) const {
  if (from < 0) from = 0;
  if (from >= capacity()) return -1;
  int64_t wi = from >> 5;
  uint32_t w = words()[wi] & maskFrom(from);
  const int n = wordCount();
  while (w == 0) {
    if (++wi >= n) return -1;
    w = words()[wi];
  }
  // The loop ends with a non-zero word, which __builtin_ctz needs: its result for 0 is undefined.
  return wi * 32 + __builtin_ctz(w);
}

int TessBitSet::anyClearInRange(int64_t a, int64_t b) const {
  // A range reaching outside the set answers 0, the same as a range whose bits are all set.
  if (a < 0 || b < 0 || a >= capacity() || b >= capacity()) return 0;
  const int64_t lo = std::min(a, b);
  const int64_t hi = std::max(a, b);
  for (int64_t wi = lo >> 5; wi <= hi >> 5; ++wi) {
    uint32_t mask = ~0u;
    if (wi == lo >> 5) mask &= maskFrom(lo);
    if (wi == hi >> 5) mask &= maskUpTo(hi);
    if ((words()[wi] & mask) != mask) return 1;
  }
  return 0;
}

// Bits the other set cannot hold are not in it either: they go.
void TessBitSet::intersectWith(const TessBitSet& other) {
  uint32_t* w = words();
  const uint32_t* o = other.words();
  const int32_t n = wordCount();
  const int32_t m = other.wordCount();
  for (int32_t i = 0; i < n; ++i) w[i] &= i < m ? o[i] : 0u;
}

// The set does not grow: bits of other beyond this set's words are lost.
void TessBitSet::unionWith(const TessBitSet& other) {
  const int32_t n = std::min(wordCount(), other.wordCount());
  uint32_t* w = words();
  const uint32_t* o = other.words();
  for (int32_t i = 0; i < n; ++i) w[i] |= o[i];
}

// Words past the shorter set need no work, since there is nothing there to remove or nothing to
// remove it with.
void TessBitSet::subtract(const TessBitSet& other) {
  const int32_t n = std::min(wordCount(), other.wordCount());
  uint32_t* w = words();
  const uint32_t* o = other.words();
  for (int32_t i = 0; i < n; ++i) w[i] &= ~o[i];
}

// A range past the set's size (a variable wider than max_var_width, or with
// negative bounds) fills the positions the set holds.
void TessBitSet::setAllOf(VDesignObject* declaration) {
  // Without a range whole words are filled, so a scalar's set has all 32 positions on. With [7:4]
  // bits 4 to 7 are set and the rest are left as they were.
  VRange* r = isNetOrReg(declaration) ? declaration->getRange() : nullptr;
  if (!r) {
    std::fill(words(), words() + wordCount(), ~0u);
    return;
  }
  const int64_t lo = std::max<int64_t>(std::min(r->getLeft(), r->getRight()), 0);
  const int64_t hi = std::min<int64_t>(std::max(r->getLeft(), r->getRight()), capacity() - 1);
  if (lo <= hi) setBitRange(lo, hi, 1);
}

// The size stays, so the set can be filled again without allocating.
void TessBitSet::clear() { std::fill(words(), words() + wordCount(), 0u); }

// A set without words counts as empty.
int TessBitSet::isEmpty() const {
  return std::all_of(words(), words() + wordCount(), [](uint32_t w) { return w == 0; });
}

void TessBitSet::print(std::ostream& os) const { os << "size=" << wordCount(); }

// ---- Tessvar

Tessvar::Tessvar(VDesignObject* object) {
  if (!object) return;
  switch (object->kind()) {
    case KIND_IDENTIFIER:
    case KIND_DOTTED_IDENTIFIER:
      _expr = object;
      _var = referencedObject(object);
      _bits = TessBitSet(object);
      _all = 1;
      _bits.setAllOf(_var);
      break;
    case KIND_BIT_SELECT:
    case KIND_MEMORY_SELECT: {
      _expr = object;
      _var = selectedObject(object);
      const int width = object->kind() == KIND_BIT_SELECT ? selectBitWidth(_var) : memorySelectWidth(_var);
      _bits = TessBitSet(static_cast<int64_t>(width));
      _all = 1;
      VDesignObject* index = object->getExpr();
      // a[3] sets bit 3 and clears _all. For a[i] the position is unknown, so _all stays 1 and no
      // bit is set. A constant index outside the set leaves it empty.
      if (index && index->isConstant()) {
        _bits.setBit(object->getIndex(), 1);
        _all = 0;
      }
      break;
    }
    case KIND_PART_SELECT:
      _expr = object;
      _var = selectedObject(object);
      _bits = TessBitSet(static_cast<int64_t>(selectBitWidth(_var)));
      _all = 0;
      // A variable already reported gets no bits, so its reference counts as empty.
      if (_var && !_var->isReported()) _bits.setBitRange(object->getIndexLeft(), object->getIndexRight(), 1);
      break;
    case KIND_NET:
    case KIND_REG_VAR:
    case KIND_REG_MEMORY:
      // Sized as the declaration's identifiers are, so that merging them
      // keeps every bit.
      _var = object;
      _all = 1;
      _bits = TessBitSet(object);
      _bits.setAllOf(_var);
      break;
    default:
      std::cout << "Tessvar::Tessvar not implemented for ";
      object->printOn(std::cout);
      std::cout << '\n';
      break;
  }
}

void Tessvar::print(std::ostream& os) const {
  os << "  _expr=";
  if (_expr) _expr->printOn(os);
  if (_var) {
    const char* name = _var->getName();
    os << ", _var=" << (name ? name : "") << '[';
    if (_all)
      os << "all";
    else
      _bits.print(os);
    os << ']';
  }
  os << '\n';
}

namespace {

// _all has to be asked first: a select with a variable index has no bits set but still refers to
// something.
int isEmptyReference(const Tessvar& t) { return !t._all && t._bits.isEmpty(); }

}  // namespace

// Both references must be to the same variable, which is not checked here. a[3:0] with a[7:2]
// leaves bits 2 and 3; a whole variable leaves a copy of the other side. The caller owns the
// result, and null means nothing is shared.
Tessvar* intersectTessvars(const Tessvar& a, const Tessvar& b) {
  Tessvar* result = nullptr;
  if (a._all) {
    result = new Tessvar(b);
  } else if (b._all) {
    result = new Tessvar(a);
  } else {
    // The first's own set: one made afresh from a memory select would hold
    // no words.
    result = new Tessvar(a);
    result->_bits.intersectWith(b._bits);
  }
  if (isEmptyReference(*result)) {
    delete result;
    return nullptr;
  }
  return result;
}

// ---- TessvarList

TessvarList::TessvarList(const TessvarList& other) { *this = other; }

TessvarList& TessvarList::operator=(const TessvarList& other) {
  if (this == &other) return *this;
  clear();
  elements.reserve(other.elements.size());
  // The elements are owned, so they are copied one by one; sharing the pointers would free them
  // twice. Going through append also builds the index.
  for (const Tessvar* t : other.elements) append(new Tessvar(*t));
  return *this;
}

TessvarList::~TessvarList() { clear(); }

// Takes ownership and does not merge, so a variable can stand in the list twice. The index is
// built when the size reaches kIndexedFrom and extended from there on; emplace leaves an existing
// entry alone, so it keeps the first element of a variable.
void TessvarList::append(Tessvar* t) {
  if (!t) return;
  elements.push_back(t);
  if (elements.size() > kIndexedFrom)
    firstOf.emplace(t->_var, t);
  else if (elements.size() == kIndexedFrom)
    reindex();
}

// Short lists are scanned and longer ones looked up. Both give the first element for the variable,
// so crossing the threshold does not change the answer.
Tessvar* TessvarList::find(VDesignObject* var) const {
  if (elements.size() < kIndexedFrom) {
    for (Tessvar* e : elements)
      if (e->_var == var) return e;
    return nullptr;
  }
  auto found = firstOf.find(var);
  return found == firstOf.end() ? nullptr : found->second;
}

// Takes ownership in either case: t joins the list, or is merged into the variable's element and
// deleted, so the caller must not use it afterwards. Adding a[7:4] to a[3:0] sets bits 0 to 7 but
// leaves _all at 0.
void TessvarList::addTessvar(Tessvar* t) {
  if (!t) return;
  Tessvar* e = find(t->_var);
  if (!e) {
    append(t);
    return;
  }
  if (t->_all) e->_all = 1;
  e->_bits.unionWith(t->_bits);
  delete t;
}

// Goes through the whole list, since append allows repeats of a variable. Survivors move down in
// their old order, and the lookup at the top spares lists without the variable that walk.
void TessvarList::removeTessvar(const Tessvar& t) {
  if (!find(t._var)) return;
  std::size_t kept = 0;
  bool dropped = false;
  for (Tessvar* e : elements) {
    bool drop = false;
    if (e->_var == t._var) {
      if (t._all) {
        drop = true;
      } else {
        e->_bits.subtract(t._bits);
        drop = e->_bits.isEmpty();
      }
    }
    if (drop) {
      delete e;
      dropped = true;
    } else {
      elements[kept++] = e;
    }
  }
  elements.resize(kept);
  // The index may still point at a deleted element, and the first element of a variable may have
  // changed.
  if (dropped) reindex();
}

void TessvarList::reindex() {
  firstOf.clear();
  // Below the threshold the index stays empty, and append rebuilds it when the size gets there
  // again.
  if (elements.size() < kIndexedFrom) return;
  for (Tessvar* e : elements) firstOf.emplace(e->_var, e);
}

void TessvarList::clear() {
  for (Tessvar* t : elements) delete t;
  elements.clear();
  firstOf.clear();
}

void TessvarList::print(std::ostream& os, const char* title) const {
  if (title) os << title;
  os << '{';
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i) os << ", ";
    elements[i]->print(os);
  }
  os << "}\n";
}

namespace {

void trace(const char* text, const TessvarList* list) {
  std::cout << text;
  list->print(std::cout, nullptr);
}

void mergeQuietly(TessvarList* dst, const TessvarList* src) {
  // Hands over a copy each time, because addTessvar takes ownership and src keeps its own
  // elements.
  for (int i = 0; i < src->size(); ++i) dst->addTessvar(new Tessvar(*src->at(i)));
}

void intersectQuietly(const TessvarList* a, const TessvarList* b, TessvarList* out) {
  // Grouping b by variable saves comparing each element of a with the whole of b. The result
  // follows the order of a.
  std::unordered_map<VDesignObject*, std::vector<const Tessvar*>> inB;
  for (int j = 0; j < b->size(); ++j) inB[b->at(j)->_var].push_back(b->at(j));
  for (int i = 0; i < a->size(); ++i) {
    const Tessvar* x = a->at(i);
    auto found = inB.find(x->_var);
    if (found == inB.end()) continue;
    // A pair without common bits yields null, which addTessvar ignores.
    for (const Tessvar* y : found->second) out->addTessvar(intersectTessvars(*x, *y));
  }
}

}  // namespace

void mergeList(TessvarList* dst, const TessvarList* src) {
  if (!dst || !src) return;
  // Merging a list into itself reads a copy.
  const TessvarList copy = dst == src ? *src : TessvarList();
  const TessvarList* from = dst == src ? &copy : src;
  if (debugSets) {
    trace("Merginging ", from);
    trace(" into ", dst);
  }
  mergeQuietly(dst, from);
  if (debugSets) trace(" giving ", dst);
}

void subtractList(TessvarList* dst, const TessvarList* src) {
  if (!dst || !src) return;
  // Each assignment subtracts the block's whole all-paths list from its
  // some-paths list, which is mostly empty: that was quadratic in a block.
  if (dst->size() == 0 && !debugSets) return;
  // Subtracting a list from itself would delete the elements being walked, so that case reads a
  // copy.
  const TessvarList copy = dst == src ? *src : TessvarList();
  const TessvarList* from = dst == src ? &copy : src;
  if (debugSets) {
    trace("Subtracting ", from);
    trace(" from ", dst);
  }
  for (int i = 0; i < from->size(); ++i) dst->removeTessvar(*from->at(i));
  if (debugSets) trace(" giving ", dst);
}

void intersectLists(const TessvarList* a, const TessvarList* b, TessvarList* out) {
  if (!a || !b || !out) return;
  if (debugSets) {
    trace("Intersecting ", a);
    trace(" with ", b);
  }
  // out may be one of the operands.
  TessvarList result;
  intersectQuietly(a, b, &result);
  // Adds to what out already holds instead of replacing it; a caller that wants the bare
  // intersection passes an empty list or uses intersectInto.
  mergeQuietly(out, &result);
  if (debugSets) trace(" giving intersection ", out);
}

// Replaces dst: {a, b} with {b} leaves {b}. A null src counts as an empty list and so empties dst.
void intersectInto(TessvarList* dst, const TessvarList* src) {
  if (!dst) return;
  if (debugSets) {
    std::cout << "Intersecting ";
    if (src) src->print(std::cout, nullptr);
    trace(" into ", dst);
  }
  // Built apart from dst, which is still being read, and assigned once complete.
  TessvarList result;
  if (src) intersectQuietly(dst, src, &result);
  *dst = result;
  if (debugSets) trace(" giving intersection into ", dst);
}
