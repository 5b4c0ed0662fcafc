#ifndef TESSARY_LINT_BIT_SETS_H
#define TESSARY_LINT_BIT_SETS_H

// Which bits of which variable a statement sets or reads. Bit positions are
// the declared index values themselves, so a set for reg [7:4] holds bits 0
// to 7. Every size is bounded by the max_var_width option; a size of 0 or
// less is an empty set, which answers "nothing" and ignores every change.

#include <cstdint>
#include <ostream>
#include <unordered_map>
#include <vector>

class VDesignObject;

// The number of bits a set for the declaration needs.
int declarationBitWidth(VDesignObject* declaration);

class TessBitSet {
 public:
  TessBitSet() = default;
  explicit TessBitSet(int64_t nBits);
  TessBitSet(const TessBitSet& other);
  TessBitSet(TessBitSet&& other) noexcept;
  TessBitSet& operator=(const TessBitSet& other);
  TessBitSet& operator=(TessBitSet&& other) noexcept;
  ~TessBitSet() { release(); }
  explicit TessBitSet(int nBits) : TessBitSet(static_cast<int64_t>(nBits)) {}
  // Sized for the declaration behind a reference (or a declaration given
  // directly); empty when there is none.
  explicit TessBitSet(VDesignObject* reference);

  int wordCount() const { return isSmall() ? static_cast<int>(small.tag >> 1) : static_cast<int>(block[0]); }
  // The number of bit positions the set can hold.
  int64_t capacity() const { return static_cast<int64_t>(wordCount()) * 32; }

  void setBit(int64_t i, int value);
  void setBitRange(int64_t a, int64_t b, int value);
  int testBit(int64_t i) const;
  // The lowest set bit at or above from, or -1: walks over a wide set a
  // word at a time where testing each bit would cost its width.
  int64_t nextSetBit(int64_t from) const;
  int anyClearInRange(int64_t a, int64_t b) const;
  void intersectWith(const TessBitSet& other);
  void unionWith(const TessBitSet& other);
  void subtract(const TessBitSet& other);
  void setAllOf(VDesignObject* declaration);
  void clear();
  int isEmpty() const;
  void print(std::ostream& os) const;

  // The words themselves, least significant first (wordCount of them).
  const uint32_t* data() const { return words(); }

 private:
  // A set is one 64-bit cell: a set of at most one word (most variables)
  // holds its word count and its word there; a larger one holds a heap block
  // whose first entry is the word count. The low bit of a small cell's tag is
  // set, which a block's aligned address never has. A variable record holds
  // five sets and statement lists copy them often.
  struct Small {
    uint32_t tag;  // word count * 2 + 1
    uint32_t word;
  };
  static constexpr Small kEmpty = {1u, 0u};

  bool isSmall() const { return (small.tag & 1u) != 0; }
  uint32_t* words() { return isSmall() ? &small.word : block + 1; }
  const uint32_t* words() const { return isSmall() ? &small.word : block + 1; }
  // Sizes an empty set for n words, all clear.
  void allocate(int32_t n);
  void release();
  // Takes other's words and leaves it empty.
  void takeFrom(TessBitSet& other) noexcept;
  void copyFrom(const TessBitSet& other);

  union {
    Small small = kEmpty;
    uint32_t* block;
  };
};
static_assert(sizeof(TessBitSet) == 8, "a bit set is one cell");

// A reference to some or all bits of one variable (for a memory: words).
class Tessvar {
 public:
  Tessvar() = default;
  // From an identifier, a select or a net, reg or reg-memory declaration.
  explicit Tessvar(VDesignObject* object);

  void print(std::ostream& os) const;

  VDesignObject* _expr = nullptr;  // null when made from a declaration
  VDesignObject* _var = nullptr;
  TessBitSet _bits;
  unsigned char _all = 0;
};

// The intersection of two references to the same variable, or null when it
// is empty. The result belongs to the caller.
Tessvar* intersectTessvars(const Tessvar& a, const Tessvar& b);

// A set of references, at most one per variable when built by addTessvar.
// A list owns its elements: copying a list copies them, and no two lists
// share one.
class TessvarList {
 public:
  TessvarList() = default;
  TessvarList(const TessvarList& other);
  TessvarList& operator=(const TessvarList& other);
  ~TessvarList();

  // Both take t over.
  void append(Tessvar* t);
  // Merges t into the element of its variable (t is then released), or
  // appends it.
  void addTessvar(Tessvar* t);
  void removeTessvar(const Tessvar& t);
  void clear();
  void print(std::ostream& os, const char* title) const;

  int size() const { return static_cast<int>(elements.size()); }
  Tessvar* at(int i) const { return i >= 0 && i < size() ? elements[static_cast<std::size_t>(i)] : nullptr; }
  // The first element of the variable, or null.
  Tessvar* find(VDesignObject* var) const;

 private:
  // Short lists (nearly all) are searched in order; the index of each
  // variable's first element is kept from this length on.
  static constexpr std::size_t kIndexedFrom = 16;

  void reindex();

  std::vector<Tessvar*> elements;
  std::unordered_map<VDesignObject*, Tessvar*> firstOf;
};

// Set algebra over lists; each copies what it keeps from src. A null list
// contributes nothing.
void mergeList(TessvarList* dst, const TessvarList* src);
void subtractList(TessvarList* dst, const TessvarList* src);
void intersectLists(const TessvarList* a, const TessvarList* b, TessvarList* out);
void intersectInto(TessvarList* dst, const TessvarList* src);

#endif
