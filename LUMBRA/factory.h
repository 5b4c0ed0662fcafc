// Creation of design objects by object type.
#pragma once

#include "LUMBRA/object.h"

// A new object of the class that serves the type, or null for a type that has
// no class.
VObject* createObject(int type);
