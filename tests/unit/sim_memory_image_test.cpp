// Memory images: the tokenizer on the token forms and their edges (long
// tokens, every byte value, streams that end inside a token), and
// $readmemb/$readmemh loading the memories of small designs.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sim/event_queue.h"
#include "sim/memory_image.h"
#include "tests/unit/resolve_fixture.h"
#include "tree/connections.h"
#include "tree/design_units.h"

namespace {

// The tokens of a text as "value:text", the text only for addresses and
// values, up to the end of the stream.
std::string tokensOf(const std::string& text, int* lines = nullptr) {
  std::istringstream in(text);
  VTableTokenizer tokens = memoryImageTokenizer();
  std::string out;
  // The guard caps the output at 10000 tokens, so a tokenizer that never reaches its end gives a
  // failed comparison instead of a test that hangs. It counts tokens, not characters, and so does
  // not limit the length of one token.
  int guard = 0;
  for (int t; (t = tokens.nextToken(in)) != IMAGE_TOKEN_END && guard < 10000; ++guard) {
    if (!out.empty()) out += ' ';
    out += std::to_string(t);
    // The other codes stand alone in the expected strings: -1 for an error and 3 for an
    // end-of-file character or a NUL where a token starts. Their text is left out, so the cases do
    // not depend on what text() holds then.
    if (t == IMAGE_TOKEN_ADDRESS || t == IMAGE_TOKEN_VALUE) out += std::string(":") + tokens.text();
  }
  // Read after the loop, so the count covers the whole stream, including line ends that follow the
  // last token.
  if (lines) *lines = tokens.line();
  return out;
}

TEST(MemoryImageTokenizer, TokenForms) {
  struct Case {
    const char* what;
    std::string text;
    const char* tokens;
  };
  // Bytes that would run into a following digit are written as two adjacent literals: "\x1a" "2"
  // keeps the hexadecimal escape from swallowing the 2. Texts with a NUL inside need the
  // std::string constructor with a length, since a plain literal would be cut at the NUL.
  const Case cases[] = {
      {"address then values", "@10 ab cd\n", "1:@10 2:ab 2:cd"},
      {"a value ends where an address starts", "12@3", "2:12 1:@3"},
      {"digits, x, z and underscores make one value", "1x_Z xX\tzz", "2:1x_Z 2:xX 2:zz"},
      {"the last value needs no line end", "ab", "2:ab"},
      {"line comment", "1 // 2 3\n4", "2:1 2:4"},
      {"line comment at the end", "1 // 2", "2:1"},
      {"a line comment stops before an end-of-file character", "// c\x1a", "3"},
      {"block comment", "1/* 2 * 3 **/4", "2:1 2:4"},
      {"block comment over lines", "/*\n5\n*/6", "2:6"},
      {"an unfinished block comment", "1 /* 2", "2:1 -1"},
      {"an end-of-file character inside a block comment", "/* 2 \x1a 3", "-1 3 2:3"},
      {"a lone slash", "/ 5", "-1 2:5"},
      {"an at sign without digits", "@ 5", "-1 2:5"},
      {"a star cannot start a token", "*5", "-1 2:5"},
      {"end-of-file character", "1\x1a" "2", "2:1 3 2:2"},
      {"NUL where a token starts", std::string("1\0" "2", 3), "2:1 3 2:2"},
      {"NUL inside white space", std::string("1 \0 2", 5), "2:1 2:2"},
      {"byte 255 is a blank", "1\xff" "2", "2:1 2:2"},
      {"a stray byte costs no digit of the next value", "g12", "-1 2:12"},
      {"stray bytes are one error", "ab,;cd", "2:ab -1 2:cd"},
      {"high bytes are stray", "1\x80\xfe" "2", "2:1 -1 2:2"},
      {"carriage returns are line ends", "1\r\n2\r", "2:1 2:2"},
      {"nothing", "", ""},
      {"only white space and comments", " \n// x\n/* y */ \t", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << c.what;
}

TEST(MemoryImageTokenizer, EveryByteStartsATokenOrIsOneError) {
  // The class of each byte by the listing of the file format, independent
  // of the tables: what the byte alone, followed by a value, gives.
  for (int b = 0; b < 256; ++b) {
    // Bytes from 128 up may become negative as char, which is why the comparisons below use b and
    // not c.
    const char c = static_cast<char>(b);
    std::string expected;
    // Zero has to be handled before the strchr call further down. strchr also finds the
    // terminating NUL of its string, so byte 0 would otherwise be classed as a digit.
    if (b == 0 || b == 26)
      expected = "3 2:1";
    else if (b == '@')
      expected = "1:@1";
    else if (std::strchr("0123456789abcdefABCDEFxXzZ_", c))
      expected = std::string("2:") + c + "1";
    else if (b == '\t' || b == '\f' || b == ' ' || b == 255 || b == '\n' || b == '\r')
      expected = "2:1";
    else if (b == '/')
      expected = "-1 2:1";
    else
      expected = "-1 2:1";
    // The appended 1 shows whether the byte joins the next token or leaves it whole: 'a' gives the
    // single value a1, '@' gives address 1, and 'g' gives an error followed by the value 1.
    EXPECT_EQ(tokensOf(std::string(1, c) + "1"), expected) << "byte " << b;
  }
}

TEST(MemoryImageTokenizer, TokensOfAnyLengthAreReadWhole) {
  const std::string digits(100000, 'f');
  EXPECT_EQ(tokensOf(digits + " 1"), "2:" + digits + " 2:1");
  EXPECT_EQ(tokensOf("@" + digits), "1:@" + digits);
  // The text of a comment is not kept, so a long one leaves the next token
  // as it is.
  EXPECT_EQ(tokensOf("/*" + std::string(200000, 'x') + "*/7 //" + std::string(200000, '*') + "\n8"), "2:7 2:8");
}

TEST(MemoryImageTokenizer, CountsLineEnds) {
  // The text has five line feeds, one of them inside the block comment and one right after a
  // carriage return.
  int lines = 0;
  EXPECT_EQ(tokensOf("1\n2\r\n/*\n*/3\n// x\n", &lines), "2:1 2:2 2:3");
  EXPECT_EQ(lines, 6);
}

TEST(MemoryImageTokenizer, RandomBytesEndWithFewerTokensThanBytes) {
  // The constant seed makes a failure repeatable, because the standard prescribes the sequence of
  // mt19937.
  std::mt19937 random(44);
  for (int round = 0; round < 200; ++round) {
    std::string text(static_cast<size_t>(random() % 2000), '\0');
    for (char& c : text) c = static_cast<char>(random() & 0xff);
    std::istringstream in(text);
    VTableTokenizer tokens = memoryImageTokenizer();
    // The loop below gives up once count is one more than the size of the text. A tokenizer that
    // returns tokens without consuming input therefore ends the loop and fails the comparison. An
    // empty text must give the end at once.
    size_t count = 0;
    while (tokens.nextToken(in) != IMAGE_TOKEN_END && count <= text.size()) ++count;
    EXPECT_LE(count, text.size());
  }
}

TEST(MemoryImageTokenizer, AFailedStreamGivesTheEnd) {
  std::istringstream in("1 2");
  // The stream still holds two values, but its state is bad before the first read. The tokenizer
  // must answer with the end and not with an error token, or a caller looping until the end would
  // not stop.
  in.setstate(std::ios::failbit);
  VTableTokenizer tokens = memoryImageTokenizer();
  EXPECT_EQ(tokens.nextToken(in), IMAGE_TOKEN_END);
}

// ---- Loads into the memories of a design.

class MemoryImageLoadTest : public ResolveTest {
 protected:
  // Runs module m, whose declarations and initial block are given, to the
  // end of its queue; the messages printed.
  std::string simulate(const std::string& items) {
    const std::string text = "module m;\n" + items + "\nendmodule\n";
    EXPECT_EQ(resolveText(text), "") << text;
    VDesignUnit* m = unit("m");
    if (!m) return "";
    return messages(captureStdout([&] {
      // The design must be linked and compiled before the queue runs. The $readmem tasks sit in
      // initial blocks, so they read their files during run(), and a test has to write the image
      // before it calls simulate.
      m->link(m);
      m->compile();
      run().getEventQueue()->run();
    }));
  }

  // A word of a memory of m by address, most significant bit first, as
  // 0, 1, x and z; a word of an integer array in decimal.
  std::string word(const char* name, int address) {
    VDesignObject* d = local(unit("m"), name);
    const unsigned char* storage = d ? static_cast<const unsigned char*>(d->getMemoryAddress()) : nullptr;
    VRange* r = d ? d->getMemoryRange() : nullptr;
    if (!storage || !r) return "<none>";
    const int left = r->getLeft();
    const int right = r->getRight();
    // The word at the left bound is stored first. For mem [4:7] address 4 has index 0; for mem
    // [7:0] address 7 has index 0 and address 0 has index 7. The address is not checked, so
    // callers must stay within the declared range.
    const int index = left < right ? address - left : left - address;
    const int width = d->getWidth();
    const VValueType type = d->getValueType();
    // The distance between words depends on the value type as well as the width, so it comes from
    // valueBufferBytes and not from the number of bits.
    const unsigned char* p = storage + static_cast<size_t>(index) * static_cast<size_t>(valueBufferBytes(type, width));
    // Words of this type are plain 32-bit integers without room for x or z. That is why the
    // integer array case expects 0 where the image has x. memcpy avoids any demand on the
    // alignment of p.
    if (type == VALUE_WORD) {
      int32_t v;
      std::memcpy(&v, p, sizeof v);
      return std::to_string(v);
    }
    std::string text;
    for (int i = width - 1; i >= 0; --i) {
      unsigned code = 0;
      // A packed word is two 32-bit halves, the low bits of all digit codes and then the high
      // bits. A digit with 0 in the first and 1 in the second has code 2, an x; with 1 in both it
      // has code 3, a z.
      if (type == VALUE_PACKED) {
        uint32_t pair[2];
        std::memcpy(pair, p, sizeof pair);
        code = ((pair[0] >> i) & 1) | (((pair[1] >> i) & 1) << 1);
      } else {
        // The remaining types use one byte for each digit, with the least significant digit at
        // index 0.
        code = p[i];
      }
      text += "01xz"[code & 3];
    }
    return text;
  }
};

TEST_F(MemoryImageLoadTest, ValuesGoToTheirAddresses) {
  struct Probe {
    int address;
    const char* value;
  };
  struct Case {
    const char* what;
    const char* image;
    const char* declaration;  // of mem
    const char* task;
    std::vector<Probe> probes;
  };
  // Probes also cover words that must stay untouched. In "@fe 1 2 3 4 @300 5 @0 6" the values 1
  // and 2 go to 254 and 255, then 3 and 4 fall beyond the range. If addresses wrapped around, 4
  // would land at address 1, so the x expected there rules that out.
  const Case cases[] = {
      {"hexadecimal from an address", "@10 ab cd\n", "reg [7:0] mem [0:255];", "$readmemh",
       {{16, "10101011"}, {17, "11001101"}, {15, "xxxxxxxx"}, {18, "xxxxxxxx"}}},
      {"binary values, hexadecimal addresses", "@10 101\n0_1", "reg [7:0] mem [0:255];", "$readmemb",
       {{16, "00000101"}, {17, "00000001"}, {10, "xxxxxxxx"}}},
      {"from the lower bound without an address", "1 2 3", "reg [3:0] mem [4:7];", "$readmemh",
       {{4, "0001"}, {5, "0010"}, {6, "0011"}, {7, "xxxx"}}},
      {"left bound above the right: from address 0 up", "1 2 3", "reg [3:0] mem [7:0];", "$readmemh",
       {{0, "0001"}, {1, "0010"}, {2, "0011"}, {3, "xxxx"}}},
      {"x and z digits, a leading one extends", "1x z x1", "reg [7:0] mem [0:3];", "$readmemh",
       {{0, "0001xxxx"}, {1, "zzzzzzzz"}, {2, "xxxx0001"}}},
      {"comments between values; a lone slash is skipped", "// head\n1 /* two\n */ 2 / 3", "reg [7:0] mem [0:3];",
       "$readmemh", {{0, "00000001"}, {1, "00000010"}, {2, "00000011"}}},
      {"addresses outside the range are skipped", "@fe 1 2 3 4 @300 5 @0 6", "reg [7:0] mem [0:255];", "$readmemh",
       {{254, "00000001"}, {255, "00000010"}, {0, "00000110"}, {1, "xxxxxxxx"}}},
      {"an address past 64 bits lies outside", "@ffffffffffffffffffffffff 1 @1 2", "reg [7:0] mem [0:3];", "$readmemh",
       {{0, "xxxxxxxx"}, {1, "00000010"}}},
      {"a value wider than the word keeps its low digits", "123", "reg [7:0] mem [0:3];", "$readmemh",
       {{0, "00100011"}}},
      {"one-bit words", "1 0 x", "reg mem [0:3];", "$readmemb", {{0, "1"}, {1, "0"}, {2, "x"}, {3, "x"}}},
      {"words of more than 32 bits", "@1 fedcba987", "reg [35:0] mem [0:3];", "$readmemh",
       {{1, "111111101101110010111010100110000111"}}},
      {"integer arrays store the words", "@2 10 ff x", "integer mem [0:7];", "$readmemh",
       {{2, "16"}, {3, "255"}, {4, "0"}, {5, "0"}}},
      {"time arrays", "@1 f", "time mem [0:3];", "$readmemh",
       {{1, "0000000000000000000000000000000000000000000000000000000000001111"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp once, so each case first ends the current fixture and
    // then starts a fresh one. The last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    writeFile("image.txt", c.image);
    const std::string out =
        simulate(std::string(c.declaration) + "\ninitial " + c.task + "(\"image.txt\", mem);");
    // Skipped input is silent: the cases with a lone slash or with addresses outside the range
    // also expect no message.
    EXPECT_EQ(out, "");
    for (const Probe& p : c.probes) EXPECT_EQ(word("mem", p.address), p.value) << "address " << p.address;
  }
}

TEST_F(MemoryImageLoadTest, AFileThatCannotBeReadIsReportedWithItsName) {
  // Opening a directory can succeed on some platforms and fail only at the first read, so it is
  // tested besides a missing name.
  std::filesystem::create_directory("a_directory");
  const std::string out = simulate(
      "reg [7:0] mem [0:3];\ninitial begin\n  $readmemh(\"missing.hex\", mem);\nend\n"
      "initial $readmemb(\"a_directory\", mem);");
  EXPECT_EQ(out,
            "(E146)  t.v, line   4: Unable to open file: missing.hex\n"
            "(E146)  t.v, line   6: Unable to open file: a_directory\n");
  // Both loads failed, so the memory must keep its initial x.
  EXPECT_EQ(word("mem", 0), "xxxxxxxx");
}

TEST_F(MemoryImageLoadTest, TheFileNameMayBeAVariableHoldingText) {
  writeFile("img", "@1 5a");
  // The three characters of img need 3 * 8 = 24 bits, so they fill the variable exactly, with no
  // padding in front of the name.
  const std::string out =
      simulate("reg [7:0] mem [0:3];\nreg [23:0] name;\ninitial begin name = \"img\"; $readmemh(name, mem); end");
  EXPECT_EQ(out, "");
  EXPECT_EQ(word("mem", 1), "01011010");
}

}  // namespace
