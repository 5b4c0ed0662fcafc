// The walker's builders of module items: declarations, tasks, functions,
// gates and instances.
#include "LUMBRA/access.h"
#include "LUMBRA/rd_walker.h"

namespace lumbra::rd {

void Walker::buildModuleItem(ParseNode*, VObject*) { internalError(); }
void Walker::buildTfDeclaration(ParseNode*, VObject*) { internalError(); }
void Walker::buildBlockDeclaration(ParseNode*, VObject*) { internalError(); }

}  // namespace lumbra::rd
