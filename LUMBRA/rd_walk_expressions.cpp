// The walker's builders of expressions, lvalues and numbers.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

VObject* Walker::buildExpression(ParseNode*) { internalError(); }
VObject* Walker::buildLvalue(ParseNode*) { internalError(); }
VObject* Walker::buildNumber(ParseNode*) { internalError(); }

}  // namespace lumbra::rd
