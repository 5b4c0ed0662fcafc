// The registry of open outputs: side files written out on every way the
// process ends, and failed writes, on side files or standard output, ending
// the run with status 6 and one line naming the output and the reason.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/outputs.h"
#include "driver/platform.h"

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with "" does not show
// that the file exists.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a new temporary directory as its working directory, so the tests can use plain
// relative names. Child processes of the death tests inherit it, which lets the parent read what
// they wrote.
class OutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tessary-outputs-XXXXXX";
    dir = mkdtemp(pattern);
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    // Leaves the directory before removing it.
    ASSERT_EQ(chdir("/"), 0);
    const std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
  }
  std::string dir;
};

TEST_F(OutputsTest, FilesAreWrittenOutAtTheEnd) {
  VOutputFile* small = VOutputFile::open("small.txt");
  VOutputFile* large = VOutputFile::open("large.txt");
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  small->print("%s %d %d\n", "a.v", 3, 12);
  small->write("text");
  // More than a buffer, in pieces and at once.
  const std::string piece(1000, 'p');
  // 100 pieces of 1000 bytes, 100000 in all, so the buffer has to be emptied between calls. The
  // block after it is three buffers in one call, and the print after that formats a text 5 bytes
  // longer than a buffer.
  for (int i = 0; i < 100; ++i) large->write(piece.data(), piece.size());
  const std::string block(3 * VOutputFile::BUFFER_SIZE, 'b');
  large->write(block.data(), block.size());
  large->print("%s", std::string(VOutputFile::BUFFER_SIZE + 5, 'f').c_str());
  // The short text is still held in memory; it reaches the file in finishOutputs, which returns
  // the status it was given when all writes succeed.
  EXPECT_EQ(readAll("small.txt"), "");
  EXPECT_EQ(finishOutputs(9), 9);
  EXPECT_EQ(readAll("small.txt"), "a.v 3 12\ntext");
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += piece;
  EXPECT_EQ(readAll("large.txt"), expected + block + std::string(VOutputFile::BUFFER_SIZE + 5, 'f'));
}

TEST_F(OutputsTest, ClosedFilesAreWrittenAndLeaveTheRegistry) {
  VOutputFile* f = VOutputFile::open("c.txt");
  ASSERT_NE(f, nullptr);
  f->write("closed");
  EXPECT_TRUE(f->flush());
  VOutputFile::close(f);
  EXPECT_EQ(readAll("c.txt"), "closed");
  // Closing null is allowed and does nothing.
  VOutputFile::close(nullptr);
  EXPECT_EQ(finishOutputs(0), 0);
}

TEST_F(OutputsTest, AFailedWriteEndsWithStatusSixAndOneLine) {
  // On Linux /dev/full opens normally and fails every write with ENOSPC, so the error first shows
  // at the flush.
  VOutputFile* full = VOutputFile::open("/dev/full");
  ASSERT_NE(full, nullptr);
  full->write("lost");
  EXPECT_FALSE(full->flush());
  EXPECT_EQ(full->errorNumber(), ENOSPC);
  // The failed output comes first in the registry, and the file opened after it must still be
  // written.
  VOutputFile* fine = VOutputFile::open("fine.txt");
  fine->write("kept");
  testing::internal::CaptureStderr();
  EXPECT_EQ(finishOutputs(0), 6);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(readAll("fine.txt"), "kept");
  // A failure is reported once: the next end is clean.
  EXPECT_EQ(finishOutputs(0), 0);
}

TEST_F(OutputsTest, AFileClosedAfterAFailureStillFailsTheEnd) {
  VOutputFile* full = VOutputFile::open("/dev/full");
  ASSERT_NE(full, nullptr);
  full->write("lost");
  // No flush was called, so close itself meets the error. The failure must outlive the closed
  // object for finishOutputs to turn 0 into 6 and still name the path.
  VOutputFile::close(full);
  testing::internal::CaptureStderr();
  EXPECT_EQ(finishOutputs(0), 6);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot write /dev/full: No space left on device\n");
}

TEST_F(OutputsTest, AFifoWithoutReaderIsNotWaitedFor) {
  // A plain open of a FIFO for writing blocks until a reader appears. open has to give up and
  // return null, or this test would hang.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_EQ(VOutputFile::open("pipe"), nullptr);
  EXPECT_EQ(VOutputFile::open("no/such/dir/f.txt"), nullptr);
}

using OutputsDeathTest = OutputsTest;

// The statements run in a child process, so the parent's stdout is untouched, and status 3 marks a
// failed setup. flushStandardOutput keeps the reason for the failure. After a plain fflush only
// the failure itself is known, and the message falls back to "Input/output error".
TEST_F(OutputsDeathTest, StandardOutputOnAFullDevice) {
  EXPECT_EXIT(
      {
        if (!freopen("/dev/full", "w", stdout)) _exit(3);
        printf("a line\n");
        flushStandardOutput();
        app_exit(0);
      },
      ::testing::ExitedWithCode(6), "^Cannot write standard output: No space left on device\n$");
  // Also when the write failed somewhere that kept no reason.
  EXPECT_EXIT(
      {
        if (!freopen("/dev/full", "w", stdout)) _exit(3);
        printf("a line\n");
        fflush(stdout);
        app_exit(0);
      },
      ::testing::ExitedWithCode(6), "^Cannot write standard output: Input/output error\n$");
}

TEST_F(OutputsDeathTest, AnInterruptWritesTheFilesOut) {
  // The status is 128 plus the signal number: 130 for SIGINT and 143 for SIGTERM. Status 4 would
  // mean that raise returned. _exit writes no buffers, so the text can reach the file only through
  // the signal handling.
  for (int sig : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          app_setup_signals(nullptr, "Tessary", "4.20");
          VOutputFile* f = VOutputFile::open("side.txt");
          if (!f) _exit(3);
          f->write("written so far");
          raise(sig);
          _exit(4);
        },
        ::testing::ExitedWithCode(128 + sig), "");
    EXPECT_EQ(readAll("side.txt"), "written so far");
    // Removed so that the next signal cannot pass on the contents left by this one.
    unlink("side.txt");
  }
}

TEST_F(OutputsDeathTest, StandardOutputReachesAFileOnEverySignal) {
  struct Case {
    // Interrupts end with 128 plus the signal number, crashes with 1. In every case the buffered
    // line must still reach the file.
    int sig;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGSEGV, 1}, {SIGBUS, 1}, {SIGABRT, 1}};
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          if (!freopen("stdout.txt", "w", stdout)) _exit(3);
          app_setup_signals(nullptr, "Tessary", "4.20");
          printf("a trace line, not flushed\n");
          raise(c.sig);
          _exit(4);
        },
        ::testing::ExitedWithCode(c.status), "");
    EXPECT_EQ(readAll("stdout.txt"), "a trace line, not flushed\n") << "signal " << c.sig;
    unlink("stdout.txt");
  }
}

// While the VStandardOutputWrite object lives, the signal is held back: raise returns and the body
// is written. The exit with 143 comes when the scope ends, before "never written" is put out.
TEST_F(OutputsDeathTest, AnInterruptDuringAReportLineWaitsForItsEnd) {
  EXPECT_EXIT(
      {
        if (!freopen("stdout.txt", "w", stdout)) _exit(3);
        app_setup_signals(nullptr, "Tessary", "4.20");
        {
          VStandardOutputWrite writing;
          fputs("the tag, ", stdout);
          raise(SIGTERM);
          fputs("the body\n", stdout);
        }
        fputs("never written\n", stdout);
        _exit(4);
      },
      ::testing::ExitedWithCode(143), "");
  EXPECT_EQ(readAll("stdout.txt"), "the tag, the body\n");
}

// app_exit writes the open files itself and keeps the status 7, without a call to finishOutputs
// here.
TEST_F(OutputsDeathTest, TheNormalEndWritesTheFilesOut) {
  EXPECT_EXIT(
      {
        VOutputFile* f = VOutputFile::open("side.txt");
        if (!f) _exit(3);
        f->write("all of it");
        app_exit(7);
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(readAll("side.txt"), "all of it");
}

}  // namespace
