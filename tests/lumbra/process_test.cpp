// The ends of the process on signals: standard output written out first,
// whole, when it goes to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "LUMBRA/design.h"
#include "LUMBRA/messages.h"
#include "LUMBRA/process.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The directory and path are made in the parent, so the child process of a death test writes the
// file and the parent reads it back.
class LumbraProcessDeathTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the name into the pattern, so this must be a writable array, not a literal.
    char pattern[] = "/tmp/lumbra-process-XXXXXX";
    path = mkdtemp(pattern);
    path += "/stdout.txt";
  }
  void TearDown() override {
    unlink(path.c_str());
    // rmdir removes only an empty directory, so the file goes first; rfind cuts "/stdout.txt" off
    // the path.
    rmdir(path.substr(0, path.rfind('/')).c_str());
  }
  std::string path;
};

}  // namespace

TEST_F(LumbraProcessDeathTest, LibraryMessagesReachAFileOnEverySignal) {
  struct Case {
    int signalNumber;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGSEGV, 1}, {SIGFPE, 1}, {SIGABRT, 1}};
  for (const Case& c : cases) {
    for (bool withDesign : {false, true}) {
      // The block runs in a child process, so freopen leaves the parent's output alone. _exit
      // flushes no stdio buffer and its 3 and 4 match no expected status, so a failed freopen or a
      // raise that returns fails the test.
      EXPECT_EXIT(
          {
            if (!std::freopen(path.c_str(), "w", stdout)) _exit(3);
            app_setup_signals("tessary_n", "");
            setCurrentDesign(withDesign ? new VDesign : nullptr);
            printMessage("printed before the signal %d\n", c.signalNumber);
            raise(c.signalNumber);
            _exit(4);
          },
          ::testing::ExitedWithCode(c.status), "");
      EXPECT_EQ(readAll(path), "printed before the signal " + std::to_string(c.signalNumber) + "\n")
          << "signal " << c.signalNumber << (withDesign ? " through the design" : " without a design");
    }
  }
}

TEST_F(LumbraProcessDeathTest, AnInterruptDuringAWriteWaitsForItsEnd) {
  for (int signalNumber : {SIGINT, SIGTERM}) {
    // The signal comes between two halves of one write. The exit must wait for the end of the
    // VOutputWrite scope, yet come before the line after it.
    EXPECT_EXIT(
        {
          if (!std::freopen(path.c_str(), "w", stdout)) _exit(3);
          app_setup_signals("tessary_n", "");
          {
            VOutputWrite writing;
            std::fputs("the first half, ", stdout);
            raise(signalNumber);
            std::fputs("the second half\n", stdout);
          }
          std::fputs("never written\n", stdout);
          _exit(4);
        },
        ::testing::ExitedWithCode(128 + signalNumber), "");
    EXPECT_EQ(readAll(path), "the first half, the second half\n") << "signal " << signalNumber;
  }
}
