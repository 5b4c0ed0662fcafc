// Input sources of the recursive-descent reader: the source files waiting
// their turn, the stack of open sources (includes and texts made by the
// reader) and the line reader.
#include <fstream>
#include <sstream>

#include "LUMBRA/frontend.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// Feeds the lexer one line at a time from a stack of open sources, taking the next waiting source
// when the stack runs empty. readLine looks at the top source and either resumes a kept rest of
// line, opens the source on its first visit, or reads on, popping it at its end. pushFile stores
// the unread part of the current line in the source below, and readLine gives it back once the new
// source is gone. line_, readPosition_, lexFile_ and lexLine_ are set together so that they
// describe the same source.
const char* kindText(int32_t kind) {
  switch (kind) {
    case InputSource::kSourceFile: return "source file";
    case InputSource::kIncludeFile: return "include file";
    default: return "file";
  }
}

}  // namespace

// Nothing is opened here; readLine opens the file when its turn comes, so a missing file is
// noticed only then.
std::unique_ptr<InputSource> CParser::newFileSource(const std::string& name, int32_t kind, const std::string& origin,
                                                    int32_t originLine) {
  auto source = std::make_unique<InputSource>();
  source->name = name;
  source->kind = kind;
  source->origin = origin;
  source->originLine = originLine;
  return source;
}

std::unique_ptr<InputSource> CParser::newTextSource(const std::string& text, const std::string& displayName,
                                                    int32_t line) {
  auto source = std::make_unique<InputSource>();
  // Having a stream from the start makes readLine skip the opening step and its progress message.
  source->stream = std::make_unique<std::istringstream>(text);
  source->path = displayName;
  source->name = "filename";
  source->kind = InputSource::kText;
  source->origin = displayName;
  source->line = line;
  source->originLine = line;
  return source;
}

void CParser::pushFile(std::unique_ptr<InputSource> source) {
  // Slot 0 is never filled because the depth is raised before storing, so at most kFileSlots - 1
  // sources are open at once.
  if (fileDepth_ + 1 >= kFileSlots) severe("FileStack exceeded");
  // What is left of the current line is read once the new source ends.
  if (InputSource* below = topFile()) {
    // readPosition_ may equal the line's length, which keeps no rest, but must not exceed it, or
    // assign throws.
    below->pendingRest.assign(line_, readPosition_, std::string::npos);
    below->hasPendingRest = readPosition_ < line_.size();
  }
  line_.clear();
  readPosition_ = 0;
  endOfInput_ = false;
  fileStack_[++fileDepth_] = std::move(source);
}

void CParser::popFile() {
  if (fileDepth_ <= 0) severe("FileStack underflow");
  fileStack_[fileDepth_--].reset();
}

std::istream* CParser::openSource(InputSource& source) {
  if (source.stream) return source.stream.get();
  auto open = [&](const std::string& path) {
    // Binary mode hands the bytes over untranslated, so a carriage return before a newline stays
    // in the line.
    auto stream = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!stream->is_open()) return false;
    source.stream = std::move(stream);
    source.path = path;
    return true;
  };
  // The name is tried as written first; only include files then go through the include
  // directories, in order, up to the first that opens.
  if (!open(source.name) && source.kind == InputSource::kIncludeFile) {
    if (CFrontEnd* frontEnd = theFrontEnd())
      for (const std::string& directory : frontEnd->commandLine().incdirValues()) {
        std::string path = directory + "/" + source.name;
        if (fileExists(path) && open(path)) break;
      }
  }
  if (!source.stream) severe("Cannot open %s: \"%s\"", kindText(source.kind), source.name.c_str());
  return source.stream.get();
}

// The path interned once per source, not once per line; a file directive
// that renames the source drops the kept text.
const char* CParser::sourceFileName(InputSource& source) {
  if (!source.internedPath) source.internedPath = intern(source.path);
  return source.internedPath;
}

bool CParser::readLine() {
  for (;;) {
    if (fileStackEmpty()) {
      if (waitingSources_.empty()) return false;
      std::unique_ptr<InputSource> next = std::move(waitingSources_.back());
      waitingSources_.pop_back();
      pushFile(std::move(next));
    }
    InputSource& source = *topFile();
    if (source.hasPendingRest) {
      // The line where an include or a pushed text stood goes on.
      line_.swap(source.pendingRest);
      source.pendingRest.clear();
      source.hasPendingRest = false;
      readPosition_ = 0;
      lexFile_ = sourceFileName(source);
      // The line number is not advanced: the rest belongs to a line already counted.
      lexLine_ = source.line;
      return true;
    }
    if (!source.stream) {
      openSource(source);
      if (isDirectory(source.path)) {
        reportErrorAt(theFrontEnd(), source.origin.c_str(), source.line, "File is a directory: \"%s\"",
                      source.path.c_str());
        popFile();
        continue;
      }
      CFrontEnd* frontEnd = theFrontEnd();
      if (!(frontEnd && frontEnd->quiet()))
        printMessage("Processing %s%s %s\n", frontEnd && frontEnd->libraryMode() ? "library " : "",
                     kindText(source.kind), source.path.c_str());
    }
    // A line is read whole, however long.
    line_.clear();
    std::getline(*source.stream, line_);
    if (source.stream->bad()) severe("Bad input stream encountered for file %s", source.path.c_str());
    // A last line without a newline sets only the end-of-file state and is still delivered; the
    // next call then reads nothing, fails and pops the source.
    if (source.stream->fail() && line_.empty()) {
      popFile();
      continue;
    }
    line_ += '\n';
    readPosition_ = 0;
    // Pushed text keeps the line it was created with, so all its tokens report the place it came
    // from.
    if (source.kind != InputSource::kText) {
      ++source.line;
      macroUsesSinceLine_ = 0;
    }
    lexFile_ = sourceFileName(source);
    lexLine_ = source.line;
    return true;
  }
}
