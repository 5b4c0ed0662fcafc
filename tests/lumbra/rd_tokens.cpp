// rd_tokens: runs the recursive-descent reader's lexer and preprocessor on
// the source files of a tessary_n command line (which must name +newparser)
// and prints every significant token with its attachments:
//
//   <file>:<line> <code> <text>
//     <kind> <text> [<unit number> <unit> <precision number> <precision>]
//
// Texts are printed with line breaks as \n. Each -v file is read afterwards
// by a request of its own, as library files are.
#include <cstdio>
#include <string>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_parser.h"
#include "LUMBRA/source_reader.h"

namespace {

std::string shown(const char* text) {
  std::string out;
  for (const char* p = text ? text : "(null)"; *p; ++p) {
    if (*p == '\n')
      out += "\\n";
    else
      out += *p;
  }
  return out;
}

void dump(CParser& reader, const std::vector<std::string>& files) {
  reader.runGuarded([&] {
    reader.startInput(files);
    for (;;) {
      lumbra::rd::RingToken& token = reader.advance();
      std::printf("%s:%d %d %s\n", token.file, token.line, token.code, shown(token.text).c_str());
      if (token.attachments)
        for (const lumbra::rd::TokenAttachment& a : *token.attachments) {
          std::printf("  %d %s", a.kind, shown(a.text).c_str());
          if (a.unitNumber)
            std::printf(" [%s %s %s %s]", shown(a.unitNumber).c_str(), shown(a.unit).c_str(),
                        shown(a.precisionNumber).c_str(), shown(a.precision).c_str());
          std::printf("\n");
        }
      if (token.code == lumbra::rd::kEndOfFile) break;
    }
  });
  std::printf("comments logged: %zu\n", reader.commentLog() ? reader.commentLog()->size() : 0);
}

}  // namespace

int main(int argc, char** argv) {
  auto* frontEnd = new CFrontEnd(argc, argv);
  frontEnd->processOptions();
  if (frontEnd->setUpReader() != 0) return 1;
  auto* reader = dynamic_cast<CParser*>(currentReader());
  if (!reader) {
    std::fprintf(stderr, "rd_tokens: the command line must name +newparser\n");
    return 2;
  }
  const std::vector<std::string>& files = frontEnd->commandLine().sourceFiles();
  dump(*reader, files);
  for (const std::string& library : frontEnd->commandLine().libraryFiles()) dump(*reader, {library});
  std::printf("errors %d warnings %d\n", frontEnd->errorCount(), frontEnd->warningCount());
  return frontEnd->errorCount() ? 1 : 0;
}
