// The factory of every object type. The design-object classes are not part of
// the library yet, so no type has a class and every request gives null.
#include "LUMBRA/factory.h"

VObject* createObject(int type) {
  (void)type;
  return nullptr;
}
