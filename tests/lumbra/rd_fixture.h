// A scratch directory, a front end and a fresh recursive-descent reader for
// each test, with the keyword table's rows as the reader loads them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "LUMBRA/frontend.h"
#include "LUMBRA/rd_parser.h"

using RdKeywordRow = lumbra::rd::KeywordRow;
inline constexpr const lumbra::rd::KeywordRow (&kRdKeywordRows)[std::size(lumbra::rd::kKeywordRows)] =
    lumbra::rd::kKeywordRows;

class RdTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/tessary_n-rd.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    const char* argv[] = {"tessary_n", nullptr};
    frontEnd_ = std::make_unique<CFrontEnd>(1, argv);
    reader_ = std::make_unique<CParser>();
  }
  void TearDown() override {
    reader_.reset();
    frontEnd_.reset();
    std::string command = "rm -rf '" + scratch_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  // Writes the file in the scratch directory; its path.
  std::string write(const std::string& name, const std::string& text) {
    std::string path = scratch_ + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (!file) return path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
  }

  // The message of the fatal error the body raises, or "" when none.
  template <typename Body>
  std::string severeOf(Body body) {
    try {
      body();
    } catch (const CParser::SevereError& error) {
      return error.message;
    }
    return "";
  }

  std::string scratch_;
  std::unique_ptr<CFrontEnd> frontEnd_;
  std::unique_ptr<CParser> reader_;
};
