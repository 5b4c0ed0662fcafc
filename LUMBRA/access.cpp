// The access functions and the process-wide property maps.
#include "LUMBRA/access.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "LUMBRA/design.h"
#include "LUMBRA/factory.h"
#include "LUMBRA/iterators.h"

namespace {

// code -> (handle -> value); a missing code or handle reads as the zero value.
template <class Value>
class PropertyMap {
public:
  // Looks up with find rather than operator[], so a read never adds an entry and the method can
  // stay const.
  Value get(int code, const VObject* object) const {
    auto inner = maps_.find(code);
    if (inner == maps_.end()) return Value();
    auto entry = inner->second.find(object);
    return entry == inner->second.end() ? Value() : entry->second;
  }
  // Replaces an earlier value for the same code and handle. For the string map the stored value is
  // the pointer itself, not the text, so the caller must keep the text alive as long as the
  // property may be read.
  void put(int code, const VObject* object, Value value) { maps_[code][object] = value; }

private:
  std::unordered_map<int, std::unordered_map<const VObject*, Value>> maps_;
};

// Never destroyed: other objects that outlive static destruction may still
// read them.
PropertyMap<int>& integerMap() {
  static auto* map = new PropertyMap<int>;
  return *map;
}
PropertyMap<const char*>& stringMap() {
  static auto* map = new PropertyMap<const char*>;
  return *map;
}
PropertyMap<VObject*>& relationMap() {
  static auto* map = new PropertyMap<VObject*>;
  return *map;
}

// Walks the top instances once they have been built and the plain definitions before that. Without
// a current design the result is null, which vpi_scan accepts as an empty list.
VObject* moduleListIterator() {
  VDesign* design = currentDesign();
  if (!design) return nullptr;
  return new VVectorIterator(design->topInstancesBuilt() ? &design->topInstances() : &design->definitions());
}

}  // namespace

int vpi_get(int code, vpiHandle object) {
  if (!object) return 0;
  switch (code) {
// The .def include supplies the case labels of this switch. A code it does not list for this macro
// ends in the default branch and reads the property map, where an unset property gives 0.
#define LB_GET(code, op) \
  case code:             \
    return object->op();
#include "LUMBRA/vpi_access.def"
    default: return integerMap().get(code, object);
  }
}

void vpi_put_int(int code, vpiHandle object, int value) {
  if (!object) return;
  switch (code) {
#define LB_PUT_INT(code, op) \
  case code:                 \
    object->op(value);       \
    return;
#include "LUMBRA/vpi_access.def"
    default: integerMap().put(code, object, value); return;
  }
}

namespace {

// For operations that return a pointer directly; it is passed on without copying. The signature of
// the operation decides which of the two overloads a code uses.
const char* readString(VObject* object, const char* (VObject::*op)()) { return (object->*op)(); }

// Full names are answered from one shared buffer that each call overwrites.
// A name too long for it moves to a larger buffer, and the smaller one is
// kept: an answer handed out before never points into freed storage.
const char* readString(VObject* object, const char* (VObject::*op)(std::string&)) {
  static auto* work = new std::string;
  static auto* buffers = new std::vector<std::unique_ptr<char[]>>;
  static std::size_t room = 0;
  const char* name = (object->*op)(*work);
  if (!name) return nullptr;
  std::size_t length = std::strlen(name);
  if (buffers->empty() || length + 1 > room) {
    // Room at least doubles, with a minimum of 1024. A first name of 20 characters gets 1024
    // bytes, a later one of 1500 gets max(2048, 1501) = 2048, and one of 5000 straight after the
    // first gets max(2048, 5001) = 5001.
    room = std::max<std::size_t>(room == 0 ? 1024 : room * 2, length + 1);
    buffers->emplace_back(new char[room]);
  }
  char* answer = buffers->back().get();
  // The length plus one carries the terminating zero along.
  std::memcpy(answer, name, length + 1);
  return answer;
}

}  // namespace

const char* vpi_get_str(int code, vpiHandle object) {
  if (!object) return nullptr;
  switch (code) {
#define LB_GET_STR(code, op) \
  case code:                 \
    return readString(object, &VObject::op);
#include "LUMBRA/vpi_access.def"
    default: return stringMap().get(code, object);
  }
}

void vpi_put_str(int code, vpiHandle object, const char* text) {
  if (!object) return;
  switch (code) {
#define LB_PUT_STR(code, op) \
  case code:                 \
    object->op(text);        \
    return;
#include "LUMBRA/vpi_access.def"
    default: stringMap().put(code, object, text); return;
  }
}

vpiHandle vpi_handle(int code, vpiHandle object) {
  if (!object) return nullptr;
  switch (code) {
#define LB_HANDLE(code, op) \
  case code:                \
    return object->op();
#include "LUMBRA/vpi_access.def"
    default: return relationMap().get(code, object);
  }
}

// A null value is passed on and can serve to clear a relation; only a null object makes the call
// do nothing.
void vpi_put_handle(int code, vpiHandle object, vpiHandle value) {
  if (!object) return;
  switch (code) {
#define LB_PUT_HANDLE(code, op) \
  case code:                    \
    object->op(value);          \
    return;
#include "LUMBRA/vpi_access.def"
    default: relationMap().put(code, object, value); return;
  }
}

vpiHandle vpi_iterate(int code, vpiHandle object) {
  // This test must come before the null check below, because a null object with vpiModule is the
  // request for the design's own module list.
  if (code == vpiModule && !object) return moduleListIterator();
  // The object plays no part for this code: the walk covers the design's definitions whatever is
  // passed.
  if (code == vpiUdpDefn) {
    VDesign* design = currentDesign();
    return design ? new VVectorIterator(&design->definitions()) : nullptr;
  }
  if (!object) return nullptr;
  switch (code) {
    case vpiMemoryWord: return new VListIterator(object);
#define LB_ITERATE(code, op) \
  case code:                 \
    return object->op();
#include "LUMBRA/vpi_access.def"
    default: return new VScopeIterator(code, object);
  }
}

// The iterator deletes itself through this function when it runs out, so a loop that ends on null
// must not free it. A caller that stops earlier still owns the iterator and must free it. A null
// item also counts as the end.
vpiHandle vpi_scan(vpiHandle iterator) {
  if (!iterator) return nullptr;
  VObject* next = iterator->scan();
  if (!next) delete iterator;
  return next;
}

// Deleting null does nothing in C++, so a null handle is accepted and also gives 1.
int vpi_free_object(vpiHandle object) {
  delete object;
  return 1;
}

// Without a scope the first part of the name selects a module and the rest is looked up inside it.
// With a scope the scope chain is tried first.
vpiHandle vpi_handle_by_name(const char* name, vpiHandle scope) {
  if (!name) return nullptr;
  if (!scope) {
    static std::string* work = new std::string;
    work->assign(name);
    const char* dot = findUnescapedDot(work->c_str());
    // For "top.u1.q" the dot is at index 3, so first becomes "top" and the rest, from index 4, is
    // "u1.q". Without a dot the whole text is the module name.
    std::size_t cut = dot ? static_cast<std::size_t>(dot - work->c_str()) : work->size();
    std::string first = work->substr(0, cut);
    VObject* iterator = vpi_iterate(vpiModule, nullptr);
    while (VObject* module = vpi_scan(iterator)) {
      const char* moduleName = vpi_get_str(vpiName, module);
      if (!moduleName || first != moduleName) continue;
      // The match ends the loop before the scan has run out, so the iterator has to be freed here.
      vpi_free_object(iterator);
      if (!dot) return module;
      std::string rest = work->substr(cut + 1);
      // The scope is no longer null, so the nested call takes the branch below and leaves the
      // static work string alone.
      return vpi_handle_by_name(rest.c_str(), module);
    }
    return nullptr;
  }
  VObject* found = findInScopeChain(scope, name);
  // A plain name that the chain does not know stays unfound; only a name with an unescaped dot
  // goes on to the hierarchical lookup.
  if (found || !findUnescapedDot(name)) return found;
  return getHierName(scope, name);
}

vpiHandle vpi_create(int type) {
  if (!libraryInitialised()) return nullptr;
  return createObject(type);
}

// For vpiModule the object is ignored and the definition goes to the current design. A code
// without a case is dropped silently, unlike the put functions, which fall back to a map.
void vpi_add_handle(int code, vpiHandle object, vpiHandle added) {
  if (code == vpiModule) {
    if (VDesign* design = currentDesign()) design->addDefinition(added);
    return;
  }
  if (!object) return;
  switch (code) {
#define LB_ADD(code, op) \
  case code:             \
    object->op(added);   \
    return;
#define LB_ADD_SCOPE_ITEM(code) \
  case code:                    \
    object->addContents(added); \
    return;
// Entered twice: in the contents, which iteration walks, and among the named objects.
#define LB_ADD_NAMED_SCOPE_ITEM(code) \
  case code:                          \
    object->addContents(added);       \
    object->addNamedObject(added);    \
    return;
#define LB_ADD_SCOPE_ITEM_IF_NAMED(code)                        \
  case code:                                                    \
    object->addContents(added);                                 \
    if (added && added->getName()) object->addNamedObject(added); \
    return;
#define LB_ADD_NAMED(code)         \
  case code:                       \
    object->addNamedObject(added); \
    return;
#include "LUMBRA/vpi_access.def"
    default: return;
  }
}

// The caller states the wanted format in value->format before the call. vpiObjTypeVal asks for the
// stored format, and any other format asks for a conversion.
void vpi_get_value(vpiHandle object, VpiValue* value) {
  if (!value) return;
  VpiValue* stored = object ? object->getValue() : nullptr;
  // A stored format of -1 or 0 counts as having no value, just like a null pointer, and leads to
  // vpiSuppressVal below.
  bool hasValue = stored && stored->format != -1 && stored->format != 0;
  if (hasValue && value->format == vpiObjTypeVal) {
    value->format = stored->format;
    // The format is reported in any case, but the value itself is copied only for formats from
    // vpiBinStrVal to vpiVectorVal.
    if (stored->format >= vpiBinStrVal && stored->format <= vpiVectorVal) value->value = stored->value;
    return;
  }
  if (hasValue && value->format != vpiObjTypeVal) {
    int width = object->getSize();
    valueConvert(stored, width, value, width);
    return;
  }
  value->format = vpiSuppressVal;
}

vpiHandle vpi_put_value(vpiHandle object, VpiValue* value, void* time, int flags) {
  (void)time;
  // Only the low eight bits choose the delay mode, so higher flag bits do not disturb the
  // comparison. With another mode the object keeps its value. The result is null either way.
  if (object && (flags & 0xff) == vpiNoDelay) object->setValue(value);
  return nullptr;
}
