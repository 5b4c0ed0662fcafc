// Creation of the two source readers. The recursive-descent one is not part
// of the library yet.
#include "LUMBRA/source_reader.h"
#include "LUMBRA/table_parser.h"

CSourceReader* newTableReader() { return new CTableParser; }
CSourceReader* newRecursiveReader() { return nullptr; }
