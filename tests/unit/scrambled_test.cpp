// The scrambled stream: its byte layout, the reader's answers on good and bad
// input, and the temporary file the report waits in.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/outputs.h"
#include "driver/platform.h"
#include "driver/scrambled.h"

namespace {

// Checks the scrambled writer and reader separately before joining them. The test builds its own
// input streams, a marker, a count of key words, the key, and the text XORed with the repeating
// key, so the reader is tried without the writer; the writer's file is decoded by hand. The
// fixture makes a scratch directory the current one and points TMPDIR into it, so that leftover
// temporary files can be counted.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// a reader opens it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string word(int32_t v) {
  std::string s;
  // Lowest byte first: 3 gives 03 00 00 00. The cast to unsigned lets negative words shift in
  // zeros, so -2 gives FE FF FF FF.
  for (int i = 0; i < 4; ++i) s += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}

// A stream of the given text with the given key words.
std::string stream(const std::vector<int32_t>& words, const std::string& text) {
  std::string s = "A" + word(static_cast<int32_t>(words.size()));
  std::string key;
  for (int32_t w : words) key += word(w);
  s += key;
  // The remainder needs a key that is not empty, so text must come with at least one word; the
  // case with zero words writes its bytes directly.
  for (size_t i = 0; i < text.size(); ++i) s += static_cast<char>(text[i] ^ key[i % key.size()]);
  return s;
}

class ScrambledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tessary-scrambled-XXXXXX";
    dir = mkdtemp(pattern);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    const char* old = getenv("TMPDIR");
    if (old) savedTmpdir = old;
    // Kept apart from the saved text so that TearDown can tell an unset TMPDIR from an empty one.
    hadTmpdir = old != nullptr;
    mkdir("tmp", 0700);
    setenv("TMPDIR", (dir + "/tmp").c_str(), 1);
  }
  void TearDown() override {
    if (hadTmpdir)
      setenv("TMPDIR", savedTmpdir.c_str(), 1);
    else
      unsetenv("TMPDIR");
    // Leaves the scratch directory before it is removed.
    ASSERT_EQ(chdir("/"), 0);
    std::filesystem::remove_all(dir);
  }
  size_t temporaries() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/tmp")) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
  std::string dir;
  std::string savedTmpdir;
  bool hadTmpdir = false;
};

}  // namespace

TEST_F(ScrambledTest, WriterLayout) {
  const std::string text = "Hello, scrambled world!";
  {
    // The block ends the writer's life, so the file is finished before it is read back.
    VScrambledWriter w("out.bin", 3);
    w.write("Hello, ");
    w.write("scrambled world!");
    EXPECT_FALSE(w.failed());
    EXPECT_EQ(w.confirmedBytes(), text.size());
  }
  const std::string bytes = readAll("out.bin");
  // The header takes 1 marker byte, 4 count bytes and 3 * 4 key bytes, 17 in all; confirmedBytes
  // above leaves them out.
  ASSERT_EQ(bytes.size(), 17 + text.size());
  EXPECT_EQ(bytes.substr(0, 5), std::string("A\x03\0\0\0", 5));
  const std::string key = bytes.substr(5, 12);
  // The key position runs on across texts and wraps after twelve bytes.
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(static_cast<char>(bytes[17 + i] ^ key[i % 12]), text[i]) << i;
  // Byte 12 of the text, the 'b' of "scrambled", is the first to use key byte 0 again.
  EXPECT_EQ(bytes[17 + 12] ^ key[0], text[12]);
  // A fresh key for every stream.
  { VScrambledWriter again("again.bin", 3); }
  EXPECT_NE(readAll("again.bin").substr(5, 12), key);
}

TEST_F(ScrambledTest, KeyBytesAreLittleEndian) {
  const int32_t words[] = {0x04030201};
  VScrambleKey key(1, words);
  // Scrambling a zero returns the key byte itself, so nine calls show 1 2 3 4 twice and then 1
  // again.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(key.next(0), (i % 4) + 1) << i;
}

TEST_F(ScrambledTest, ReaderAnswers) {
  const std::string text(700, 'x');  // several blocks
  // The reader skips to the first 'A', then judges the count: zero or less means not scrambled,
  // ten words are the most it takes, and eleven or a file that ends early is unreadable. The
  // "short count" literal stops at its null, leaving the marker and one count byte.
  struct {
    const char* name;
    std::string bytes;
    int status;
    std::string text;
  } cases[] = {
      {"round trip", stream({11, -2, 0x7fffffff}, text + "end"), VScrambledReader::TEXT, text + "end"},
      {"junk before the marker", "xyz\n" + stream({5}, "body"), VScrambledReader::TEXT, "body"},
      {"ten words", stream({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "ten"), VScrambledReader::TEXT, "ten"},
      {"empty text", stream({9}, ""), VScrambledReader::TEXT, ""},
      {"no marker", "plain text, no capital a", VScrambledReader::NOT_SCRAMBLED, ""},
      {"empty file", "", VScrambledReader::NOT_SCRAMBLED, ""},
      {"zero words", "A" + word(0), VScrambledReader::NOT_SCRAMBLED, ""},
      {"negative count", "A" + word(-1) + "xxxx", VScrambledReader::NOT_SCRAMBLED, ""},
      {"eleven words", "A" + word(11) + std::string(44, 'k'), VScrambledReader::UNREADABLE, ""},
      {"short count", "A\x03\0", VScrambledReader::UNREADABLE, ""},
      {"short key", "A" + word(3) + "12345678", VScrambledReader::UNREADABLE, ""},
  };
  for (const auto& c : cases) {
    writeBytes("in.bin", c.bytes);
    VScrambledReader r("in.bin", true);
    EXPECT_EQ(r.status(), c.status) << c.name;
    if (c.status == VScrambledReader::TEXT) {
      ASSERT_NE(r.text(), nullptr) << c.name;
      EXPECT_EQ(std::string(r.text(), r.length()), c.text) << c.name;
    } else {
      EXPECT_EQ(r.text(), nullptr) << c.name;
    }
  }
  VScrambledReader missing("no-such-file", true);
  EXPECT_EQ(missing.status(), VScrambledReader::UNREADABLE);
  // The text starts with the marker letter on purpose: with false as the second argument it must
  // come back unchanged.
  writeBytes("plain.txt", "A plain file\n");
  VScrambledReader plain("plain.txt", false);
  EXPECT_EQ(plain.status(), VScrambledReader::TEXT);
  EXPECT_STREQ(plain.text(), "A plain file\n");
}

TEST_F(ScrambledTest, WriterAndReaderAgree) {
  std::string text;
  // Zero is left out because write takes a C string, which would end there.
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  {
    VScrambledWriter w("out.bin", 3);
    w.write(text.c_str());
  }
  VScrambledReader r("out.bin", true);
  ASSERT_EQ(r.status(), VScrambledReader::TEXT);
  EXPECT_EQ(std::string(r.text(), r.length()), text);
}

TEST_F(ScrambledTest, AFailedWriterSaysSo) {
  VScrambledWriter unopenable("no/such/dir/out.bin", 3);
  EXPECT_TRUE(unopenable.failed());
  unopenable.write("lost");
  EXPECT_EQ(unopenable.confirmedBytes(), 0u);
}

TEST_F(ScrambledTest, TemporaryFiles) {
  std::string attempted;
  VOutputFile* a = VOutputFile::openTemporary("tessary", &attempted);
  VOutputFile* b = VOutputFile::openTemporary("tessary", nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The attempted path keeps the unfilled pattern, so it can be named even when opening fails.
  EXPECT_EQ(attempted, dir + "/tmp/tessaryXXXXXX");
  EXPECT_EQ(a->path().rfind(dir + "/tmp/tessary", 0), 0u) << a->path();
  EXPECT_NE(a->path(), b->path());
  struct stat st;
  ASSERT_EQ(stat(a->path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(temporaries(), 2u);
  VOutputFile::close(a);
  EXPECT_EQ(temporaries(), 1u);
  // The end of the process removes what is still open.
  EXPECT_EQ(finishOutputs(0), 0);
  EXPECT_EQ(temporaries(), 0u);

  // A TMPDIR that does not exist makes the opening fail without falling back to /tmp; the fallback
  // below applies when the variable is unset.
  setenv("TMPDIR", (dir + "/missing").c_str(), 1);
  EXPECT_EQ(VOutputFile::openTemporary("tessary", &attempted), nullptr);
  EXPECT_EQ(attempted, dir + "/missing/tessaryXXXXXX");
  unsetenv("TMPDIR");
  VOutputFile* fallback = VOutputFile::openTemporary("tessary-test", nullptr);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->path().rfind("/tmp/tessary-test", 0), 0u);
  VOutputFile::close(fallback);
}

using ScrambledDeathTest = ScrambledTest;

// Each statement runs in a child process, and the parent then counts the files left in the shared
// directory. The _exit(4) is reached only if the handler returns, and then fails the expected
// code. A SIGSEGV must exit with 1, SIGINT with 128 + 2 = 130 and SIGTERM with 128 + 15 = 143.
TEST_F(ScrambledDeathTest, SignalsRemoveTheTemporaryFile) {
  EXPECT_EXIT(
      {
        app_setup_signals(nullptr, "Tessary", "4.20");
        VScrambledWriter w(VOutputFile::openTemporary("tessary", nullptr), 3);
        raise(SIGSEGV);
        _exit(4);
      },
      ::testing::ExitedWithCode(1), "Caught signal");
  EXPECT_EQ(temporaries(), 0u);
  for (int sig : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          app_setup_signals(nullptr, "Tessary", "4.20");
          VScrambledWriter w(VOutputFile::openTemporary("tessary", nullptr), 3);
          w.write("a report line\n");
          raise(sig);
          _exit(4);
        },
        ::testing::ExitedWithCode(128 + sig), "");
    EXPECT_EQ(temporaries(), 0u) << sig;
  }
}
