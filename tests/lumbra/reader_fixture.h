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

#include "LUMBRA/design.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/source_reader.h"
#include "LUMBRA/table_parser.h"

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
