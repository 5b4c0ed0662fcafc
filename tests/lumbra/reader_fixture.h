// A scratch directory, a fresh design and a front end for each test of the
// table-driven reader, with the reader's own state set back to its start
// between tests: the actions' state, the operand stack and the lexer's
// table mode. Macros, names and open conditionals last for the process, as
// they last for a run, so each test uses names of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/library.h"
#include "LUMBRA/rd_parser.h"
#include "LUMBRA/rd_walker.h"
#include "LUMBRA/source_reader.h"
#include "LUMBRA/table_parser.h"

// The objects of a relation, in order.
inline std::vector<VObject*> all(int code, VObject* of) {
  std::vector<VObject*> out;
  VObject* iterator = vpi_iterate(code, of);
  while (VObject* object = vpi_scan(iterator)) out.push_back(object);
  return out;
}

inline std::string str(int code, VObject* object) {
  const char* text = vpi_get_str(code, object);
  return text ? text : "(null)";
}

// The module or primitive definition of that name.
inline VObject* definition(const char* name) {
  for (VObject* d : all(vpiModule, nullptr))
    if (str(vpiName, d) == name) return d;
  return nullptr;
}

// A value in the format the object gives it, as text.
inline std::string valueText(VObject* object) {
  VpiValue value;
  value.format = vpiObjTypeVal;
  vpi_get_value(object, &value);
  if (value.format >= vpiBinStrVal && value.format <= vpiHexStrVal) return value.value.str;
  if (value.format == vpiStringVal) return value.value.str;
  if (value.format == vpiIntVal) return std::to_string(value.value.integer);
  return "(none)";
}

class ReaderTest : public ::testing::Test {
protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    char pattern[] = "/tmp/tessary_n-reader.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    ASSERT_NE(getcwd(home_, sizeof(home_)), nullptr);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
    setCurrentDesign(new VDesign);
    resetReaderState();
  }
  void TearDown() override {
    setCurrentReader(nullptr);
    frontEnd_.reset();
    setCurrentDesign(nullptr);
    ASSERT_EQ(chdir(home_), 0);
    std::string command = "rm -rf '" + scratch_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  static void resetReaderState() {
    lumbra::ActionState& s = lumbra::tableActionState();
    lumbra::ActionState fresh;
    fresh.fileOf = s.fileOf;
    fresh.lineOf = s.lineOf;
    s = fresh;
    lumbra::tableOperandStack().clear();
  }

  static void write(const std::string& name, const std::string& text) {
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) mkdir(name.substr(0, slash).c_str(), 0700);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }

  // A front end for the options, whose reader is a table parser.
  CFrontEnd& frontEnd(const Lines& options = {}) {
    args_ = {"tessary_n"};
    args_.insert(args_.end(), options.begin(), options.end());
    argv_.clear();
    for (const std::string& a : args_) argv_.push_back(a.c_str());
    argv_.push_back(nullptr);
    setCurrentReader(nullptr);
    frontEnd_.reset(new CFrontEnd(static_cast<int>(argv_.size()) - 1, argv_.data()));
    frontEnd_->processOptions();
    reader_.reset(new CTableParser);
    setCurrentReader(reader_.get());
    return *frontEnd_;
  }

  // Parses the files in one request; what the library printed.
  std::string parse(const Lines& files, const Lines& options = {}) {
    frontEnd(options);
    testing::internal::CaptureStdout();
    reader_->parseFiles(files);
    return testing::internal::GetCapturedStdout();
  }

  // The printed lines without the "Processing source file" ones.
  static std::string messages(const std::string& output) {
    std::string kept;
    std::size_t start = 0;
    while (start < output.size()) {
      std::size_t end = output.find('\n', start);
      if (end == std::string::npos) end = output.size() - 1;
      std::string line = output.substr(start, end - start + 1);
      if (line.compare(0, 23, "Processing source file ") != 0) kept += line;
      start = end + 1;
    }
    return kept;
  }

  std::string scratch_;
  char home_[4096];
  Lines args_;
  std::vector<const char*> argv_;
  std::unique_ptr<CFrontEnd> frontEnd_;
  std::unique_ptr<CTableParser> reader_;
};

// The reader as the library's own run uses it: library set up, each text
// read as a.v in one request.
class LibraryReaderTest : public ReaderTest {
protected:
  void SetUp() override {
    ReaderTest::SetUp();
    setLibraryInitialised(true);
  }
  void TearDown() override {
    setLibraryInitialised(false);
    ReaderTest::TearDown();
  }
  // The messages of reading the text as a.v.
  std::string read(const std::string& text, const Lines& options = {}) {
    write("a.v", text);
    frontEnd(options);
    testing::internal::CaptureStdout();
    frontEnd_->setUpReader();
    setCurrentReader(reader_.get());
    reader_->parseFiles({"a.v"});
    return messages(testing::internal::GetCapturedStdout());
  }
};

// The same with the recursive-descent reader beside it, whose walker keeps
// an action state of its own: set back to its start for each test.
class WalkerReaderTest : public LibraryReaderTest {
protected:
  void SetUp() override {
    LibraryReaderTest::SetUp();
    resetDirectState();
  }
  void TearDown() override {
    setCurrentReader(nullptr);
    walkerReader_.reset();
    LibraryReaderTest::TearDown();
  }

  static void resetDirectState() {
    lumbra::ActionState& s = lumbra::directActionState();
    lumbra::ActionState fresh;
    fresh.fileOf = s.fileOf;
    fresh.lineOf = s.lineOf;
    s = fresh;
  }

  // Reads the files in one request with the recursive-descent reader; what
  // the library printed.
  std::string readNew(const Lines& files, const Lines& options = {}) {
    frontEnd(options);
    setCurrentReader(nullptr);
    walkerReader_.reset(new CParser);
    setCurrentReader(walkerReader_.get());
    testing::internal::CaptureStdout();
    walkerReader_->parseFiles(files);
    return testing::internal::GetCapturedStdout();
  }

  std::unique_ptr<CParser> walkerReader_;
};
