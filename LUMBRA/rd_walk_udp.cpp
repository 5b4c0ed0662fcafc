// The walker's builder of user-defined primitives and their tables.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

VObject* Walker::buildPrimitive(ParseNode*) { internalError(); }

}  // namespace lumbra::rd
