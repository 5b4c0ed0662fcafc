// The walker's builders of procedural statements and timing controls.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

VObject* Walker::buildStatementOrNull(ParseNode*) { internalError(); }
VObject* Walker::buildStatement(ParseNode*) { internalError(); }
VObject* Walker::buildDelayControl(ParseNode*) { internalError(); }
VObject* Walker::buildEventControl(ParseNode*) { internalError(); }

}  // namespace lumbra::rd
