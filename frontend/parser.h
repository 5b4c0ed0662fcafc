#ifndef TESSARY_FRONTEND_PARSER_H
#define TESSARY_FRONTEND_PARSER_H

// The front end as the rest of the program sees it: one object per run that
// parses lists of files and answers the current source position.
//
// A list is read as one continuous input: the end of a file resumes a
// suspended include or macro text, or opens the next file of the list, so a
// construct may run from one file into the next.

#include <cstddef>
#include <string>
#include <vector>

#include "frontend/lexer.h"

class MacroTable;
class VIdentifierTable;
class VPragmaState;

class VParser : public VSourceList {
 public:
  VParser();
  ~VParser() override;
  VParser(const VParser&) = delete;
  VParser& operator=(const VParser&) = delete;

  // Position of the most recently shifted token: "Command line" and 0 before
  // any file, "*macro*file" while a macro's text is read.
  const char* currentFile() const { return theLexer->currentFile(); }
  int currentLine() const { return theLexer->currentLine(); }
  void setFile(const char* name) { theLexer->setFile(name); }
  void setLine(int n) { theLexer->setLine(n); }
  void setCheckerTranslate(int on) { theLexer->setCheckerTranslate(on); }
  void setSynthesisTranslate(int on) { theLexer->setSynthesisTranslate(on); }

  void parseVerilogFileList(const std::vector<std::string>& list);

  // The next file of the list as the current text, for the lexer's end of
  // input; false at the end of the list.
  bool openNextSource(VLexer& lexer) override;

  VIdentifierTable* getIdentifierTable() const { return identifierTable; }
  MacroTable* getMacroTable() const { return macroTable; }
  VPragmaState* getPragmaState() const { return pragmaState; }
  VLexer* getLexer() const { return lexer; }

 private:
  // The information line of a file about to be read.
  void announceFile(const std::string& path);
  void startOfFile();

  VIdentifierTable* identifierTable;
  MacroTable* macroTable;
  VPragmaState* pragmaState;
  VLexer* lexer;
  const std::vector<std::string>* list = nullptr;
  size_t nextPath = 0;
};

extern VParser* theParser;

void resetParser();

// The per-token step of <eof>: the next token of the input, <eof> at its
// true end.
int endOfInput();

// The check-comments switch: -1 until the first file is opened, then 0 or 1
// from the plus option check_comments.
int checkCommentsDecision();
void decideCheckComments();
// For tests that run several parsers in one process.
void forgetCheckCommentsDecision();

// Seams of the lint's comment-convention checks: the check before each token
// (given the previous token's position) and the file-header check (given a
// new file's whole text). Null until the lint installs them.
extern void (*commentCheck)(const char* previousTokenPosition);
extern void (*fileHeaderCheck)(const char* text);

#endif
