// The computed answer of the procedural objects: what a disable disables.
#include "LUMBRA/statements.h"

#include "LUMBRA/design.h"

VObject* VDisable::getScope() {
  // Looked up again only while nothing has been found.
  if (!scope_ && getParent()) scope_ = getHierName(getParent(), name_);
  return scope_;
}
