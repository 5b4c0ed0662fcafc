#ifndef TESSARY_TREE_OBJECT_KIND_H
#define TESSARY_TREE_OBJECT_KIND_H

// The kind number stored in every node information, and the named kind sets
// that the passes test.

enum VObjectKind : int {
#define KIND(number, name) name = number,
#include "tree/object_kinds.def"
#undef KIND
};

// The name of a kind, or null for a number that has none.
const char* objectKindName(int kind);

inline int isRegKind(int k) { return k == KIND_REG_VAR || k == KIND_REG_MEMORY; }
inline int isRealKind(int k) { return k == KIND_REAL_VAR || k == KIND_REAL_ARRAY; }
inline int isIntegerKind(int k) { return k == KIND_INTEGER_VAR || k == KIND_INTEGER_ARRAY; }
inline int isTimeKind(int k) { return k == KIND_TIME_VAR || k == KIND_TIME_ARRAY; }
inline int isVariableKind(int k) { return isRegKind(k) || isIntegerKind(k) || isTimeKind(k); }
inline int isArrayKind(int k) { return k >= KIND_INTEGER_ARRAY && k <= KIND_REAL_ARRAY; }
inline int isNetKind(int k) { return k == KIND_NET || k == KIND_NET_OTHER; }
inline int isFunctionKind(int k) { return k >= KIND_SCALAR_FUNCTION && k <= KIND_REALTIME_FUNCTION; }
inline int hasVectorValue(int k) {
  switch (k) {
    case KIND_RANGE_FUNCTION:
    case KIND_INTEGER_FUNCTION:
    case KIND_PORT:
    case KIND_PARAMETER:
    case KIND_TIME_VAR:
    case KIND_INTEGER_VAR:
    case KIND_NET:
    case KIND_REG_VAR:
    case KIND_SPECPARAM:
      return 1;
    default:
      return 0;
  }
}
inline int isDeclarationKind(int k) { return hasVectorValue(k) || isArrayKind(k); }

#endif
