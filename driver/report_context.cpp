#include "driver/report_context.h"

const VSourcePosition* theSourcePosition = nullptr;
const VLibraryState* theLibraryState = nullptr;
