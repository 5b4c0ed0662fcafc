#ifndef TESSARY_LINT_LINT_CAST_H
#define TESSARY_LINT_LINT_CAST_H

// objectCast for the lint's hot paths. A downcast's outcome depends only on
// the object's dynamic class, so each target class remembers it per class:
// a class test then costs a typeid read and a table probe instead of a walk
// of the class hierarchy. Every answer is the one dynamic_cast gives.

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "tree/design_object.h"

template <class T>
T* lintCast(VDesignObject* object) {
  if (!object) return nullptr;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the object to its T part
    bool isT = false;
  };
  // A design has a few dozen classes: the probe ends at the class's entry
  // or at a free one, which it fills. A full table asks dynamic_cast.
  static constexpr std::size_t kEntries = 256;
  static Entry entries[kEntries];
  const std::type_info* type = &typeid(*object);
  std::size_t i = (static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 56;
  for (std::size_t probes = 0; probes < kEntries; ++probes, i = (i + 1) % kEntries) {
    Entry& entry = entries[i];
    if (!entry.type) {
      T* cast = dynamic_cast<T*>(object);
      entry.isT = cast != nullptr;
      entry.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
      entry.type = type;
      return cast;
    }
    if (entry.type == type)
      return entry.isT ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + entry.offset) : nullptr;
  }
  return dynamic_cast<T*>(object);
}

#endif
