#ifndef TESSARY_TOOLS_LALRGEN_EMIT_H
#define TESSARY_TOOLS_LALRGEN_EMIT_H

// Writes the tables as a C++ source that defines one ParseTables object and
// declares every action routine and takes its address, so that a routine
// missing from the program fails its link.
//
// The header the grammar names (%header) must declare, in this order:
//   struct ParseTables {
//     int terminalCount, nonterminalCount, productionCount, stateCount,
//         acceptState, actionCount, shiftEntryCount, gotoEntryCount,
//         exceptionCount;
//     const std::int16_t *accessingSymbol, *shiftIndex, *shiftList,
//         *gotoIndex, *gotoList, *defaultReduction, *exceptionStart,
//         *exceptionToken, *exceptionProduction, *leftSide;
//     const std::int8_t* length;
//     const std::uint8_t* flags;
//     const std::int16_t* action;
//     void (*const* actionRoutines)();
//     const char* const* actionNames;
//     const STEPTYPE* tokenStep;  // STEPTYPE from %step-type, null without steps
//     const std::int16_t* tokenDatum;
//     const char* const* tokenNames;
//   };
// and, when the grammar has steps, the enumeration STEPTYPE with a value
// none and one value per step name.

#include <string>
#include <vector>

#include "tools/lalrgen/grammar.h"
#include "tools/lalrgen/lalr.h"

bool emitTableSource(const VGrammar& grammar, const VParseTableData& tables, const std::string& grammarName,
                     std::string& source, std::vector<std::string>& errors);

#endif
