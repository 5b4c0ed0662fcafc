#ifndef TESSARY_TOOLS_LALRGEN_EMIT_H
#define TESSARY_TOOLS_LALRGEN_EMIT_H

// Writes the tables as a C++ source that defines one ParseTables object (the
// layout is declared by the header the grammar names) and declares every
// action routine and takes its address, so that a routine missing from the
// program fails its link.

#include <string>
#include <vector>

#include "tools/lalrgen/grammar.h"
#include "tools/lalrgen/lalr.h"

bool emitTableSource(const VGrammar& grammar, const VParseTableData& tables, const std::string& grammarName,
                     std::string& source, std::vector<std::string>& errors);

#endif
