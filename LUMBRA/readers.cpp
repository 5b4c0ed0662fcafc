// Creation of the two source readers.
#include "LUMBRA/rd_parser.h"
#include "LUMBRA/source_reader.h"
#include "LUMBRA/table_parser.h"

CSourceReader* newTableReader() { return new CTableParser; }
CSourceReader* newRecursiveReader() { return new CParser; }
