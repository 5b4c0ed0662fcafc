// Case statements: the coverage table, items, coverage and the statement.
//   Coverage table
//   Coverage of one item
//   Clauses
//   The statement

#include "lint/case_lint.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "driver/message_ids.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "lint/bit_sets.h"
#include "lint/expression_lint.h"
#include "lint/lint_actions.h"
#include "lint/lint_checks.h"
#include "lint/lint_env.h"
#include "lint/lint_modes.h"
#include "lint/width_checks.h"
#include "tree/design_object.h"
#include "tree/object_kind.h"
#include "tree/object_list.h"
#include "tree/statements.h"
#include "tree/value_type.h"

// ---- Coverage table

namespace {

// Lints a case statement and works out which values of its selection are covered. lintCase lints
// the selection, builds one byte table for the whole statement unless the selection is too wide,
// and passes the clauses in order to lintCaseItem. That marks item values through
// checkCaseCoverage as long as the items seen are constant, using a second table to spot repeats
// inside the clause. Two flags, passed by pointer, carry what earlier clauses found, and once a
// clause has fired the rest go through lintCaseItemPlain. After the loop the gaps in the table,
// the defaults and the full tag decide the messages, and the clauses' assignment lists are
// combined for the caller.
enum { CASE_PLAIN = 0, CASE_X = 1, CASE_Z = 2 };

// The largest expression width whose values are enumerated.
constexpr int kMaxCaseBits = 31;

}  // namespace

// A width outside the range leaves data null and length 0. Then setCaseUsed marks nothing and
// firstUnused answers 1, as if value 0 were uncovered. A width of 3 gives 8 entries, a width of 0
// gives one.
VCases::VCases(int nBits, int caseType) : bits(nBits), wildcard(caseType) {
  if (nBits < 0 || nBits > kMaxCaseBits) return;
  // The shift is done in 64 bits because a width of 31 gives 2147483648, one more than a signed
  // 32-bit int can hold.
  length = int64_t{1} << nBits;
  // calloc leaves untouched pages unbacked: a wide table that only a few
  // items mark costs what they mark.
  data = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(length), 1));
  if (!data) {
    if (theMessageManager) theMessageManager->reportOutOfMemory();
    std::abort();
  }
}

VCases::~VCases() { std::free(data); }

bool VCases::setCaseUsed(uint64_t value) {
  if (!data || value >= static_cast<uint64_t>(length)) return false;
  const bool covered = data[value] != 0;
  data[value] = 1;
  return covered;
}

bool VCases::isWildcard(unsigned char bit) const {
  if (wildcard == CASE_X) return bit == LOGIC_X || bit == LOGIC_Z;
  if (wildcard == CASE_Z) return bit == LOGIC_Z;
  return false;
}

// Expands wildcards by recursion: at the first one found it tries both values and goes on below
// it, so k wildcards reach 2^k table entries. In casez, the bits 1, Z, 0 from the top mark values
// 4 and 6. An unknown bit that is no wildcard ends every branch that reaches it before anything is
// marked.
bool VCases::setCaseUsed(unsigned char* vector, int position, int n) {
  if (!vector || n <= 0) return false;
  if (position >= n) position = n - 1;
  for (int i = position; i >= 0; --i) {
    const unsigned char bit = vector[i];
    if (bit == LOGIC_0 || bit == LOGIC_1) continue;
    if (!isWildcard(bit)) return false;
    vector[i] = LOGIC_0;
    bool covered = setCaseUsed(vector, i - 1, n);
    vector[i] = LOGIC_1;
    // The call stands to the left of the || so that it runs even when the first half was already
    // covered; the other way round, the values with a 1 here would stay unmarked.
    covered = setCaseUsed(vector, i - 1, n) || covered;
    vector[i] = bit;
    return covered;
  }
  uint64_t value = 0;
  for (int i = n - 1; i >= 0; --i) value = (value << 1) | (vector[i] == LOGIC_1 ? 1u : 0u);
  return setCaseUsed(value);
}

// The index is shifted by one so that 0 can mean "no gap". With values 0, 1 and 3 of a 2-bit table
// marked, the gap is at 2 and the answer is 3.
int64_t VCases::firstUnused() const {
  if (!data) return 1;
  const void* gap = std::memchr(data, 0, static_cast<std::size_t>(length));
  return gap ? static_cast<const unsigned char*>(gap) - data + 1 : 0;
}

// ---- Coverage of one item

namespace {

// Through the clause's table, then the statement's.
void coverBits(VCases* table, VCases* clauseTable, std::vector<unsigned char>& vector, VDesignObject* reportAt) {
  const int n = static_cast<int>(vector.size());
  if (n == 0) return;
  // The clause's table is asked first because an earlier item of the same clause has marked the
  // statement's table too. Asking that one first would report a repeat within the clause as an
  // overlap between clauses.
  if (clauseTable && clauseTable->setCaseUsed(vector.data(), n - 1, n))
    reportAt->report(WARN_RDNDNT_CASE_EXPR, nullptr);
  else if (table->setCaseUsed(vector.data(), n - 1, n))
    reportAt->report(WARN_MULT_CASE_COVER, nullptr);
}

// The narrower of the two widths counts, so an 8-bit item under a 4-bit selection is compared by
// its low 4 bits. A negative width becomes 0, which coverBits ignores.
int itemBits(VDesignObject* e, int width) {
  const int64_t w = e->getWidth();
  const int64_t n = w < width ? w : width;
  return n < 0 ? 0 : static_cast<int>(n);
}

}  // namespace

void checkCaseCoverage(VCases* table, VDesignObject* item, VDesignObject* reportAt, int width, VDesignObject* scope,
                       VCases* clauseTable) {
  if (!table || !item || !reportAt) return;
  VDesignObject* e = item;
  // An item without a stored value is linked, compiled and evaluated here. For a parameter this is
  // done on its right-hand side, so from then on e may differ from item. If there is still no
  // value afterwards, the item covers nothing.
  if (!e->getAddress()) {
    if (e->kind() == KIND_IDENTIFIER && e->getObject() && e->getObject()->kind() == KIND_PARAMETER)
      e = e->getObject()->getRhs();
    if (!e) return;
    e->linkExpr(scope, 0);
    e->compile();
    e->interpretGetValue();
  }
  const void* value = e->getAddress();
  if (!value) return;
  switch (e->getType()) {
    case VALUE_WORD: {
      int32_t v;
      std::memcpy(&v, value, sizeof v);
      // The range test has to precede the casts: a negative value would turn into a huge unsigned
      // one. An item out of range marks neither table.
      if (v < 0 || static_cast<int64_t>(v) >= table->getLength()) {
        item->report(WARN_CASE_OUT_OF_RNG, nullptr);
      } else if (clauseTable && clauseTable->setCaseUsed(static_cast<uint64_t>(v))) {
        reportAt->report(WARN_RDNDNT_CASE_EXPR, nullptr);
      } else if (table->setCaseUsed(static_cast<uint64_t>(v))) {
        reportAt->report(WARN_MULT_CASE_COVER, nullptr);
      }
      break;
    }
    case VALUE_BIT: {
      std::vector<unsigned char> vector(1, *static_cast<const unsigned char*>(value) & 3u);
      coverBits(table, clauseTable, vector, reportAt);
      break;
    }
    case VALUE_PACKED: {
      uint32_t pair[2];
      std::memcpy(pair, value, sizeof pair);
      int n = itemBits(e, width);
      // Each word of the pair describes 32 bits, and shifting a 32-bit word by 32 or more is
      // undefined.
      if (n > 32) n = 32;
      std::vector<unsigned char> vector(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) {
        const unsigned v = (pair[0] >> i) & 1u;
        const unsigned unknown = (pair[1] >> i) & 1u;
        // Joins the two planes into one code: a clear unknown bit keeps the value 0 or 1, a set
        // one gives 2 for value bit 0 and 3 for value bit 1.
        vector[static_cast<std::size_t>(i)] = static_cast<unsigned char>(unknown ? (v ? 3u : 2u) : v);
      }
      coverBits(table, clauseTable, vector, reportAt);
      break;
    }
    case VALUE_BYTES: {
      const int n = itemBits(e, width);
      const unsigned char* bytes = static_cast<const unsigned char*>(value);
      std::vector<unsigned char> vector(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) vector[static_cast<std::size_t>(i)] = bytes[i] & 3u;
      coverBits(table, clauseTable, vector, reportAt);
      break;
    }
    default:
      break;
  }
}

// ---- Clauses

namespace {

// casex gets both allowances because isWildcard accepts X as well as Z there, while casez gets the
// one for Z.
uint32_t itemAction(int mode, int caseType) {
  uint32_t action = mode == 1 ? 0x82000022u : static_cast<uint32_t>(ACTION_USE_DATA);
  if (caseType == CASE_Z) action |= ACTION_ALLOW_Z;
  if (caseType == CASE_X) action |= ACTION_ALLOW_Z | ACTION_ALLOW_X;
  return action;
}

}  // namespace

bool lintCaseItem(VDesignObject* clause, int mode, int caseType, VDesignObject* caseExpr, VCases* table,
                  int* allConstant, int* noConstantItem, TessvarList* clauseAll, TessvarList* clauseSome,
                  VDesignObject* scope) {
  if (!clause) return false;
  bool fired = false;
  VObjectList* items = clause->isDefault() ? nullptr : clause->getExprs();
  const uint32_t action = itemAction(mode, caseType);
  const int64_t width = exprWidth(caseExpr);
  const bool constantCase = caseExpr && caseExpr->isConstant();
  std::unique_ptr<VCases> clauseTable;
  for (int i = 0; items && i < items->size(); ++i) {
    VDesignObject* item = items->at(i);
    if (!item) continue;
    lintExp(item, action, scope);
    if (exprType(item) == VALUE_REAL) {
      item->report(WARN_REAL_IN_COMPR_CASE, nullptr);
      fired = true;
    }
    if (caseExpr && exprType(caseExpr) == VALUE_REAL) {
      caseExpr->report(WARN_REAL_IN_COMPR_CASE, nullptr);
      fired = true;
    }
    // A width mismatch is reported without setting fired, so coverage still goes on with the item.
    if (exprWidth(item) != width) item->report(WARN_UNEQ_LNGTH_CMPR_CASE, nullptr);
    if (item->isConstant()) {
      // The flag is cleared by the first constant item, so under a constant selection this message
      // comes at most once per statement. The branch for non-constant items uses allConstant in
      // the same way.
      if (*noConstantItem && constantCase) {
        item->report(WARN_CONST_EXPR_CASE_SLCT, nullptr);
        fired = true;
      }
      *noConstantItem = 0;
    } else {
      if (*allConstant && !constantCase) {
        item->report(WARN_NON_CONST_EXPR_CASE, nullptr);
        fired = true;
      }
      *allConstant = 0;
    }
    // After a non-constant item or a fired message the table would no longer tell the full story,
    // so marking stops. A table exists only for widths lintCase accepted, which also keeps the
    // casts to int in range.
    if (table && *allConstant && !fired) {
      if (!clauseTable) clauseTable.reset(new VCases(static_cast<int>(width), caseType));
      checkCaseCoverage(table, item, item, static_cast<int>(width), scope, clauseTable.get());
    }
  }
  // The table can take 2^width bytes, so it is released before the clause's statement is linted.
  clauseTable.reset();
  if (VDesignObject* statement = clause->getStmt()) lintStmt(statement, mode, scope, clauseAll, clauseSome);
  return fired;
}

void lintCaseItemPlain(VDesignObject* clause, int mode, int caseType, VDesignObject* scope) {
  if (!clause) return;
  if (!clause->isDefault()) lintExpList(clause->getExprs(), itemAction(mode, caseType), scope);
  if (VDesignObject* statement = clause->getStmt()) lintStmt(statement, mode, scope, nullptr, nullptr);
}

// ---- The statement

namespace {

bool isFullCase(int synType) { return synType == 1 || synType == 3; }

// The limits are inclusive: without options a plain case of 10 bits is enumerated and one of 11 is
// not. The fixed ceiling holds whatever the options say, since VCases makes no entries beyond it.
bool tooWide(int64_t width, int caseType) {
  const int maxCase = theOptions ? theOptions->maxCaseWidth : 10;
  const int maxCasexz = theOptions ? theOptions->maxCasexzWidth : 7;
  if (width > kMaxCaseBits) return true;
  return caseType != CASE_PLAIN ? width > maxCasexz : width > maxCase;
}

}  // namespace

void lintCase(VDesignObject* statement, int mode, TessvarList* all, TessvarList* some, VDesignObject* scope) {
  if (!statement) return;
  VObjectList* savedConditions = lintEnv.conditionList;
  // The statement works on its own copy of the condition list. The saved pointer is put back at
  // the end before the copy is deleted; a return added in between would leave lintEnv pointing at
  // the copy.
  VObjectList* conditions = VObjectList::copyOf(savedConditions);
  lintEnv.conditionList = conditions;

  VDesignObject* caseExpr = statement->getSelection();
  const int caseType = statement->getCaseType();
  const bool full = isFullCase(statement->getCaseSynType());
  lintExp(caseExpr, readAction(mode) | ACTION_USE_DATA | (mode == 1 ? static_cast<uint32_t>(ACTION_CONDITION_READ) : 0u), scope);
  const bool constantCase = caseExpr && caseExpr->isConstant();
  int allConstant = 1;
  int noConstantItem = 1;

  VObjectList* clauses = statement->getObjects();
  int defaults = 0;
  for (int i = 0; clauses && i < clauses->size(); ++i)
    if (clauses->at(i) && clauses->at(i)->isDefault()) ++defaults;

  const int64_t width = exprWidth(caseExpr);
  const bool wide = tooWide(width, caseType);
  if (wide) statement->report(defaults ? WARN_CASE_TOO_WIDE : WARN_CASE_NO_DFLT_WIDE, nullptr);
  if (caseType != CASE_PLAIN) statement->report(WARN_CASEX_CASEZ, nullptr);
  std::unique_ptr<VCases> table;
  if (!wide && width > 0) table.reset(new VCases(static_cast<int>(width), caseType));

  const bool lists = mode == 1 && all && some;
  bool fired = false;
  bool firstClause = true;
  TessvarList everyPath;  // assigned by every clause so far
  TessvarList somePath;   // assigned by some clause
  for (int i = 0; clauses && i < clauses->size(); ++i) {
    VDesignObject* clause = clauses->at(i);
    if (!clause) continue;
    if (fired) {
      lintCaseItemPlain(clause, mode, caseType, scope);
      continue;
    }
    if (!lists) {
      fired = lintCaseItem(clause, mode, caseType, caseExpr, table.get(), &allConstant, &noConstantItem, nullptr,
                           nullptr, scope);
      continue;
    }
    TessvarList clauseAll;
    TessvarList clauseSome;
    fired = lintCaseItem(clause, mode, caseType, caseExpr, table.get(), &allConstant, &noConstantItem, &clauseAll,
                         &clauseSome, scope);
    if (fired) continue;
    // The first clause has to seed the intersection, because intersecting with the initially empty
    // list would give an empty result for good.
    if (firstClause)
      everyPath = clauseAll;
    else
      intersectInto(&everyPath, &clauseAll);
    firstClause = false;
    // If one clause assigns a and b and the next only a, everyPath becomes a and somePath a and b;
    // the subtraction after the loop leaves b as assigned on some paths. Under a constant
    // selection, a clause's full assignments are not entered as partial ones.
    if (!constantCase) mergeList(&somePath, &clauseAll);
    mergeList(&somePath, &clauseSome);
  }

  if (!fired) {
    // Without a table this is 0, so a selection too wide to enumerate gets no message about
    // uncovered values.
    const int64_t unused = table ? table->firstUnused() : 0;
    if (unused && allConstant) {
      if (defaults)
        statement->report(full ? WARN_NOT_CASES_CVRD_FULL_DFLT : WARN_NOT_ALL_CASES_DFLT, nullptr);
      else
        statement->report(full ? WARN_NOT_CASES_CVRD_FULL : WARN_NOT_ALL_CASES_CVRD, nullptr);
    }
    // A gap or a non-constant item means a default may be needed; a table with all entries marked
    // gets the milder "all covered" message. With four constant items covering a 2-bit selection,
    // the second applies.
    if (!defaults && (!allConstant || !constantCase) && !full) {
      if (unused || !allConstant)
        statement->report(WARN_CASE_NO_DFLT, nullptr);
      else if (table)
        statement->report(WARN_CASE_NO_DFLT_ALL, nullptr);
    }
    if (lists) {
      // An uncovered value without default leaves everything unassigned on
      // its path.
      if (!defaults && unused && !full) everyPath.clear();
      subtractList(&somePath, &everyPath);
      mergeList(all, &everyPath);
      mergeList(some, &somePath);
      // Runs after the merges so that it also removes entries the caller's list already held for
      // bits now assigned on all paths.
      subtractList(some, all);
    }
  } else if (!defaults && (!allConstant || !constantCase)) {
    statement->report(WARN_CASE_NO_DFLT, nullptr);
  }
  if (defaults && full) statement->report(WARN_DEFAULT_FULL_CASE, nullptr);

  table.reset();
  lintEnv.conditionList = savedConditions;
  delete conditions;
}
