#ifndef TESSARY_TESTS_DRIVER_FIXTURE_H
#define TESSARY_TESTS_DRIVER_FIXTURE_H

// Fresh process-wide driver objects for each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/suppression.h"

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theMessageManager = new VMessageManager;
    theSuppressionTable = new VSuppressionTable;
    theApp = new VApplication;
  }
  void TearDown() override {
    delete theOptions;
    theOptions = nullptr;
    delete theApp;
    theApp = nullptr;
    delete theSuppressionTable;
    theSuppressionTable = nullptr;
    delete theMessageManager;
    theMessageManager = nullptr;
  }
  // Builds and applies an option object from the given arguments.
  void applyArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "tessary");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    theOptions = new VOptions(static_cast<int>(argv.size()), argv.data());
    theOptions->applyOptions();
  }
};

// Writes a scratch file, making its directories first.
inline void writeTestFile(const std::string& name, const std::string& text) {
  const std::filesystem::path path(name);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(name, std::ios::binary) << text;
}

// Standard output printed while fn runs.
template <typename Fn>
std::string captureStdout(Fn fn) {
  ::testing::internal::CaptureStdout();
  fn();
  return ::testing::internal::GetCapturedStdout();
}

#endif
