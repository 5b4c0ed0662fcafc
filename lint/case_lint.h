#ifndef TESSARY_LINT_CASE_LINT_H
#define TESSARY_LINT_CASE_LINT_H

// case, casex and casez: the case expression and every item, duplicate and
// out-of-range items, coverage of every value of the case expression
// (default clauses and the full_case and parallel_case tags taken into
// account) and, in combinational mode, the variables the clauses assign.

#include <cstdint>

class TessvarList;
class VDesignObject;

// One byte per value of the case expression: 1 when an item covers it.
class VCases {
 public:
  // A table of 2^bits zero entries (no entries for bits outside 0 to 31).
  // Memory that cannot be had ends the run with the out-of-memory message.
  VCases(int bits, int caseType);
  ~VCases();
  VCases(const VCases&) = delete;
  VCases& operator=(const VCases&) = delete;

  // Answers whether the value was already covered, and covers it.
  bool setCaseUsed(uint64_t value);
  // n four-valued bits, bit 0 first, walked from position down to 0. In
  // casex X, Z and ? bits stand for both values; in casez Z and ? only; an
  // unknown bit that is no wildcard covers nothing. Answers whether any value
  // reached was already covered. The vector is put back as it was.
  bool setCaseUsed(unsigned char* vector, int position, int n);
  // 1 + the first uncovered value; 0 when every value is covered.
  int64_t firstUnused() const;

  int64_t getLength() const { return length; }

 private:
  bool isWildcard(unsigned char bit) const;

  unsigned char* data = nullptr;
  int32_t bits = 0;
  int64_t length = 0;
  int32_t wildcard = 0;
};

void lintCase(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope);

// Answers whether 337, 225 or 226 fired for the clause. The two flags are
// the statement's: all items so far constant, no constant item so far.
bool lintCaseItem(VDesignObject* clause, int mode, int caseType, VDesignObject* caseExpr, VCases* table,
                  int* allConstant, int* noConstantItem, TessvarList* clauseAll, TessvarList* clauseSome,
                  VDesignObject* scope);

// The items and the statement only.
void lintCaseItemPlain(VDesignObject* clause, int mode, int caseType, VDesignObject* scope);

// Covers the item's value in both tables: 263 out of range, 547 already in
// this clause, 398 already in an earlier one.
void checkCaseCoverage(VCases* table, VDesignObject* item, VDesignObject* reportAt, int width, VDesignObject* scope,
                       VCases* clauseTable);

#endif
