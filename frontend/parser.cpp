// The parser object and the source-list driver.

#include "frontend/parser.h"

#include <cstdio>

#include "driver/application.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/paths.h"
#include "frontend/action_framework.h"
#include "frontend/identifier_table.h"
#include "frontend/macros.h"
#include "frontend/parse_engine.h"
#include "frontend/pragma.h"
#include "frontend/terminals.h"
#include "tree/design_state.h"
#include "tree/time_scale.h"
#include "tree/verilog_writer.h"

VParser* theParser = nullptr;
void (*commentCheck)(const char*) = nullptr;
void (*fileHeaderCheck)(const char*) = nullptr;

namespace {

int checkCommentsSwitch = -1;

int lexerFinestPrecision() { return theLexer ? theLexer->finestPrecision : 0; }

bool scanningLibraries() { return theDesignState && theDesignState->isScanningLibraries(); }

// A word the lexer would read as a keyword: its entry in the identifier
// table carries a code other than a name's (the table folds case under -u).
bool lexerKeyword(const char* word) {
  VIdentifierTable* table = theLexer ? theLexer->identifierTable() : nullptr;
  if (!table) return false;
  const int entry = table->find(word);
  if (entry < 0) return false;
  const int code = table->code(entry);
  return code != TOKEN_IDENTIFIER && code != TOKEN_SYSTEM_IDENTIFIER;
}

}  // namespace

int checkCommentsDecision() { return checkCommentsSwitch; }

void decideCheckComments() {
  if (checkCommentsSwitch < 0) checkCommentsSwitch = theOptions && theOptions->isPlusOptionGiven("check_comments");
}

void forgetCheckCommentsDecision() { checkCommentsSwitch = -1; }

VParser::VParser()
    : identifierTable(new VIdentifierTable(128, theOptions ? theOptions->scrambleUpperCase : 0)),
      macroTable(new MacroTable),
      pragmaState(new VPragmaState),
      lexer(nullptr) {
  identifierTable->preloadTerminals();
  lexer = new VLexer(identifierTable, macroTable, pragmaState);
  lexer->setSourceList(this);
  theLexer = lexer;
  finestPrecisionQuery = lexerFinestPrecision;
  keywordQuery = lexerKeyword;
}

VParser::~VParser() {
  if (theParser == this) theParser = nullptr;
  if (theLexer == lexer) theLexer = nullptr;
  delete lexer;
  delete pragmaState;
  delete macroTable;
  delete identifierTable;
}

void VParser::announceFile(const std::string& path) {
  if (theOptions && theOptions->isPlusOptionGiven("generate_file_list")) {
    printf("%s\n", path.c_str());
    flushStandardOutput();
  } else if (!theOptions || !theOptions->quiet) {
    theApp->printInfo("Processing source file", path.c_str(), 1);
  }
}

void VParser::parseVerilogFileList(const std::vector<std::string>& paths) {
  list = &paths;
  nextPath = 0;
  if (theOptions && theOptions->isPlusOptionGiven("debug_lib")) {
    for (const std::string& path : paths) printf("  VParser::parseVerilogFileList, file = %s\n", path.c_str());
    printf("\n");
    flushStandardOutput();
  }
  theParser = this;
  theLexer = lexer;
  resetParser();
  while (nextPath < list->size()) {
    // A copy: the list may not be touched while the file is read, but
    // nothing here depends on that.
    const std::string path = (*list)[nextPath++];
    if (scanningLibraries() && !fileExists(path.c_str())) continue;
    lexer->setFile(path.c_str());
    lexer->openSourceBuffer();
    decideCheckComments();
    announceFile(path);
    if (checkCommentsSwitch == 1 && fileHeaderCheck) fileHeaderCheck(lexer->state().bufferStart);
    currentScope = nullptr;
    lrParse();
    // The engine reads the later files itself, so it returns at the end of
    // the list or when the parse stops early (the error limit, a repair that
    // gave up). A stopped parse stops the list: starting the engine again on
    // the next file from the stopped state would only report errors that
    // state makes. The suspended include and macro texts go too, so nothing
    // is left pointing at released text.
    lexer->abandonInput();
    break;
  }
  releaseAstTable();
  list = nullptr;
}

bool VParser::openNextSource(VLexer& lx) {
  while (list && nextPath < list->size()) {
    const std::string path = (*list)[nextPath++];
    if (scanningLibraries() && !fileExists(path.c_str())) continue;
    announceFile(path);
    lx.releaseSourceBuffer();
    lx.setFile(path.c_str());
    lx.openSourceBuffer();
    if (checkCommentsSwitch == 1 && fileHeaderCheck) fileHeaderCheck(lx.state().bufferStart);
    engineFileStarted();
    return true;
  }
  return false;
}

void resetParser() {
  if (theLexer) theLexer->trialMode = 0;
  actionTrace = 0;
  resetAstTable();
  resetEngine();
}

int endOfInput() {
  decideCheckComments();
  if (theLexer->trialMode) return TOKEN_EOF;
  return theLexer->endOfInput();
}
