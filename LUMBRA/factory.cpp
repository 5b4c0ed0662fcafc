// The factory of every object type: the class that serves it, told the type
// when the class serves several.
#include "LUMBRA/factory.h"

#include "LUMBRA/declarations.h"
#include "LUMBRA/expressions.h"
#include "LUMBRA/scopes.h"
#include "LUMBRA/statements.h"

VObject* createObject(int type) {
  switch (type) {
#define LB_FACTORY(code, Class, setsType) \
  case code: {                            \
    VObject* object = new Class;          \
    if (setsType) object->setType(code);  \
    return object;                        \
  }
#include "LUMBRA/vpi_factory.def"
#undef LB_FACTORY
    default: return nullptr;
  }
}
