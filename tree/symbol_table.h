#ifndef TESSARY_TREE_SYMBOL_TABLE_H
#define TESSARY_TREE_SYMBOL_TABLE_H

// A scope's names: open addressing with linear probing and parallel arrays,
// the bucket taken from the mixed full hash.
// Names are not copied; the table only grows.

#include <cstdint>

class VDesignObject;

class VSymbolTable {
 public:
  explicit VSymbolTable(int32_t initialSize);
  ~VSymbolTable();
  VSymbolTable(const VSymbolTable&) = delete;
  VSymbolTable& operator=(const VSymbolTable&) = delete;

  static uint32_t fullHash(const char* name);
  uint32_t hash(const char* name);
  VDesignObject* find(const char* name);
  // Binds the name where the last find stopped; that find must have missed.
  int32_t insert(const char* name, VDesignObject* object);
  void setValueAtLastProbe(VDesignObject* object);
  void rehash(int32_t newSize);

  int32_t size = 0;
  int32_t entries = 0;
  const char** keys = nullptr;
  VDesignObject** values = nullptr;
  uint32_t* hashes = nullptr;
  int32_t lastIndex = 0;
  uint32_t lastHash = 0;
};

#endif
