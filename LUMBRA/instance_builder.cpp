// The deep copy that builds top-level instances. The copy rules of the object
// classes are not part of the library yet: until they are, nothing is copied.
#include "LUMBRA/library.h"

VObject* lb_copyObject(VObject* scope, VObject* object) {
  (void)scope;
  (void)object;
  return nullptr;
}
