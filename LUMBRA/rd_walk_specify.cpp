// The walker's builders of specify blocks: specparams, module paths and
// timing checks.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

void Walker::buildSpecifyBlock(ParseNode*, VObject*) { internalError(); }

}  // namespace lumbra::rd
