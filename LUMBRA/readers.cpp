// Creation of the two source readers. Neither reader is part of the library
// yet: until they are, no source text is parsed.
#include "LUMBRA/source_reader.h"

CSourceReader* newTableReader() { return nullptr; }
CSourceReader* newRecursiveReader() { return nullptr; }
