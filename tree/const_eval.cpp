// Constant evaluation: the integer value of a resolved constant expression,
// as ranges, indices, repeat counts and the checks need it.
//   evalConstantInt
//   resolveConstantInt

#include <cstring>

#include "driver/message_ids.h"
#include "tree/arena.h"
#include "tree/design_object.h"
#include "tree/resolve.h"

int32_t evalConstantInt(VDesignObject* expr, VDesignObject* scope) {
  if (!expr) return 0;
  // A resolved decimal number is its own value: ranges and indices are full
  // of them, and a run made for each costs more than the rest of the step.
  if (expr->kind() == KIND_DECIMAL_NUMBER && expr->getType() == VALUE_WORD && expr->getWidth() == 32)
    return expr->getDecimalNumber();
  expr->linkExpr(scope, 0);
  // The conversion is made for this evaluation only; the tree keeps the
  // expression itself.
  VDesignObject* word = convertExpr(expr, VALUE_WORD, 32);
  word->compile();
  word->interpretGetValue();
  const void* value = word->getAddress();
  if (!value || heldValueBytes(word) < static_cast<int>(sizeof(int32_t))) return 0;
  int32_t result;
  std::memcpy(&result, value, sizeof result);
  return result;
}

int32_t resolveConstantInt(VDesignObject* expr, VDesignObject* scope) {
  if (!expr) return 0;
  expr->resolve(scope);
  if (!expr->isConstant()) {
    expr->report(ERR_RNG_NOT_CONST, nullptr);
    return 0;
  }
  if (expr->hasType(KIND_REAL_VAR)) {
    expr->report(ERR_NON_INTGR_EXPR, nullptr);
    return 0;
  }
  return evalConstantInt(expr, scope);
}
