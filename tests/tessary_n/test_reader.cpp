// The test reader, and the reader factories that hand it out in place of the
// library's.
#include "tests/tessary_n/test_reader.h"

#include <fstream>
#include <sstream>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "tests/lumbra/test_objects.h"

// Turns small line-based design files into TestObject trees while logging what was asked of the
// reader. The log is one static vector shared by the table and the recursive reader, so their
// calls land in a single sequence, told apart by the kind at the front of the entry. parseFiles
// also tells the front end which names are defined and which are referenced. Nothing here clears
// the log.
std::vector<std::string>& readerLog() {
  static std::vector<std::string> log;
  return log;
}

void TestReader::defineMacro(const char* name, const char* value) {
  readerLog().push_back(std::string(kind_) + " define " + name + "=" + value);
}

namespace {

// Names live as long as the objects that point at them.
const char* keep(const std::string& text) {
  // Each string has its own heap allocation, so growth of the vector moves only pointers and a
  // c_str() handed out earlier stays valid.
  static std::vector<std::string*> texts;
  texts.push_back(new std::string(text));
  return texts.back()->c_str();
}

}  // namespace

void TestReader::parseFiles(const std::vector<std::string>& files) {
  std::string list;
  for (const std::string& file : files) list += " " + file;
  readerLog().push_back(std::string(kind_) + " parse" + list +
                        (theFrontEnd() && theFrontEnd()->libraryMode() ? " (library)" : ""));
  // The current definition carries over from line to line and from file to file; an instance or
  // child line ahead of the first definition is ignored.
  TestObject* scope = nullptr;
  for (const std::string& file : files) {
    file_ = file;
    line_ = 0;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      ++line_;
      std::istringstream words(line);
      std::string what, name;
      if (!(words >> what >> name)) continue;
      const char* kept = keep(name);
      if (what == "module" || what == "primitive") {
        scope = new TestObject(what == "module" ? vpiModule : vpiUdpDefn, kept);
        scope->setDefName(kept);
        scope->setTopModule(1);
        vpi_add_handle(vpiModule, nullptr, scope);
        theFrontEnd()->noteDefinedModule(kept);
      } else if (what == "instance" && scope) {
        auto* instance = new TestObject(vpiUdp, "u");
        instance->setDefName(kept);
        vpi_add_handle(vpiUdp, scope, instance);
        theFrontEnd()->noteReferencedModule(kept);
      } else if (what == "child" && scope) {
        auto* child = new TestObject(vpiModule, "c");
        child->setDefName(kept);
        vpi_add_handle(vpiInternalScope, scope, child);
      }
    }
  }
}

CSourceReader* newTableReader() { return new TestReader("table"); }
CSourceReader* newRecursiveReader() { return new TestReader("recursive"); }
