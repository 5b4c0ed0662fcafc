// Number records: the digit count against the width, set bits past it, the
// bit array and its significant bits; decimal values of any length, widths
// past max_var_width.

#include <sstream>

#include "lint/number_data.h"
#include "tests/unit/lint_fixture.h"

namespace {

// Puts all the numbers of a test into one module as right sides of assignments, so result i
// belongs to input i. Each right side goes through numberDataOf on its own, which keeps the
// messages and record of one number apart from those of the next.
class LintNumberDataTest : public LintTest {
 protected:
  // The record of each number, built from `initial x = <number>;` lines.
  struct Built {
    std::string messages;
    // Stays empty when numberDataOf gives no record, so a missing record shows up as a text
    // mismatch.
    std::string printed;
  };
  std::vector<Built> buildAll(const std::vector<std::string>& numbers) {
    std::string text = "module t;\n  reg [7:0] x;\n  initial begin\n";
    for (const std::string& n : numbers) text += "    x = " + n + ";\n";
    text += "  end\nendmodule\n";
    std::vector<Built> out;
    for (VDesignObject* s : initialStatements(lintUnit(text))) {
      Built b;
      TessData* data = nullptr;
      // Only the messages are captured here. The record is printed into its own stream afterwards
      // and cannot mix with them.
      b.messages = joined(reported([&] { data = numberDataOf(s->getRhs()); }));
      std::ostringstream os;
      if (data) data->print(os);
      b.printed = os.str();
      out.push_back(b);
    }
    return out;
  }
};

// n must not be negative: the cast would turn it into a huge size.
std::string repeated(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace

// Digits past the width give 19 when a set bit is lost and 531 when only zeros are. 4'h1F is 11111
// in binary, so it gives 19 and bits=1111; 5'h0F has eight digit bits but its value fits, so it
// gives 531. Minbits is counted after the cut: 4'd20 is 10100, keeps 0100 and needs 3.
TEST_F(LintNumberDataTest, DigitsAgainstTheWidth) {
  const struct {
    const char* number;
    const char* messages;
    // Null means that the record's text is not compared for that number.
    const char* printed;
  } cases[] = {
      {"8'h1", "341:8'h1", "Minbits=1, Maxbits=8, bits=00000001\n"},
      {"8'hx", "342:8'hx", "Minbits=8, Maxbits=8, bits=XXXXXXXX\n"},
      {"8'hz", "343:8'hz", "Minbits=8, Maxbits=8, bits=ZZZZZZZZ\n"},
      {"8'h?", "491:8'h?", "Minbits=8, Maxbits=8, bits=ZZZZZZZZ\n"},
      {"8'hx1", "", "Minbits=8, Maxbits=8, bits=XXXX0001\n"},
      {"'h1", "459:'h1", nullptr},
      {"32'h1", "341:32'h1", nullptr},
      {"4'h1F", "19:4'h1F", "Minbits=4, Maxbits=4, bits=1111\n"},
      {"3'hF", "19:3'hF", "Minbits=3, Maxbits=3, bits=111\n"},
      {"3'h7", "531:3'h7", "Minbits=3, Maxbits=3, bits=111\n"},
      {"5'h0F", "531:5'h0F", "Minbits=4, Maxbits=5, bits=01111\n"},
      {"4'hF", "", "Minbits=4, Maxbits=4, bits=1111\n"},
      {"4'd20", "19:4'd20", "Minbits=3, Maxbits=4, bits=0100\n"},
      {"8'd255", "", "Minbits=8, Maxbits=8, bits=11111111\n"},
      {"8'b0000_0001", "", "Minbits=1, Maxbits=8, bits=00000001\n"},
      {"8'hzz", "", "Minbits=8, Maxbits=8, bits=ZZZZZZZZ\n"},
      {"6'o7x", "", "Minbits=6, Maxbits=6, bits=111XXX\n"},
      {"6'o0", "341:6'o0", "Minbits=1, Maxbits=6, bits=000000\n"},
      {"2'b0z", "", "Minbits=1, Maxbits=2, bits=0Z\n"},
      {"3'b1_0_1", "", "Minbits=3, Maxbits=3, bits=101\n"},
      {"4'dx", "", "Minbits=4, Maxbits=4, bits=XXXX\n"},
  };
  std::vector<std::string> numbers;
  for (const auto& c : cases) numbers.push_back(c.number);
  const std::vector<Built> built = buildAll(numbers);
  // The loop below indexes both tables by i, so unequal sizes must end the test here.
  ASSERT_EQ(built.size(), numbers.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i].messages, cases[i].messages) << cases[i].number;
    if (cases[i].printed) {
      EXPECT_EQ(built[i].printed, cases[i].printed) << cases[i].number;
    }
  }
}

// Decimal values are exact however many digits they have, and past a width
// whether or not the digit count alone tells.
TEST_F(LintNumberDataTest, DecimalValuesAreExactBeyondThirtyTwoBits) {
  const std::string tenTo199 = "1" + repeated('0', 199);  // 662 significant bits
  const struct {
    std::string number;
    const char* messages;
    // Significant bits left after the cut to the width. 'd4294967296 is 2^32: its low 32 bits are
    // all zero, and a zero value counts as 1 bit.
    int minBits;
  } cases[] = {
      {"32'd4294967295", "", 32},
      {"'d4294967296", "19", 1},
      {"33'd8589934591", "", 33},
      {"40'd1099511627775", "", 40},
      {"40'd1099511627776", "19", 1},
      {"64'd18446744073709551615", "", 64},
      {"64'd18446744073709551616", "19", 1},
      {"65'd18446744073709551616", "", 65},
      {"64'd0000000000000000000000000000001", "", 1},
      {"700'd" + tenTo199, "", 662},
      {"662'd" + tenTo199, "", 662},
      {"661'd" + tenTo199, "19", 657},
      {"600'd" + tenTo199, "19", 600},
  };
  std::vector<std::string> numbers;
  for (const auto& c : cases) numbers.push_back(c.number);
  const std::vector<Built> built = buildAll(numbers);
  ASSERT_EQ(built.size(), numbers.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    const std::string& m = built[i].messages;
    // Compares the number of the first message only. With no message, find returns npos and substr
    // gives the empty string, which matches "".
    EXPECT_EQ(m.substr(0, m.find(':')), cases[i].messages) << cases[i].number.substr(0, 12);
    const std::string& p = built[i].printed;
    EXPECT_EQ(p.substr(0, p.find(',')), "Minbits=" + std::to_string(cases[i].minBits)) << cases[i].number.substr(0, 12);
  }
  // 2^40 - 1: forty ones.
  EXPECT_NE(built[3].printed.find("bits=" + repeated('1', 40) + "\n"), std::string::npos);
  // 10^199 truncated to 600 bits keeps its low bits: 10^199 = 2^199 * 5^199.
  const std::string& low = built[12].printed;
  // The last 201 characters are bits 199 to 0 and the newline. 5^199 is odd, so bit 199 is 1 and
  // the 199 bits below it are 0. Index 12 is the 600'd row, so a row inserted above it would shift
  // the index.
  EXPECT_EQ(low.substr(low.size() - 201), "1" + repeated('0', 199) + "\n");
}

// The array holds max_var_width bits at most; the messages still compare
// the digits with the written width.
TEST_F(LintNumberDataTest, TheBitArrayIsCappedLikeEveryStoredWidth) {
  // The cap has to be in place before the numbers are linted, since a record is made once and then
  // kept.
  applyArgs({"-q", "+max_var_width+16"});
  const std::vector<Built> built = buildAll({"32'hFFFF_FFFF", "2000000000'h1", "40'd1099511627775", "20'h1_0000"});
  ASSERT_EQ(built.size(), 4u);
  EXPECT_EQ(built[0].messages, "");
  EXPECT_EQ(built[0].printed, "Minbits=16, Maxbits=16, bits=" + repeated('1', 16) + "\n");
  // The message quotes the width as written, while the array behind it holds 16 bits.
  EXPECT_EQ(built[1].messages, "341:2000000000'h1");
  EXPECT_EQ(built[1].printed, "Minbits=1, Maxbits=16, bits=" + repeated('0', 15) + "1\n");
  EXPECT_EQ(built[2].messages, "");
  EXPECT_EQ(built[2].printed, "Minbits=16, Maxbits=16, bits=" + repeated('1', 16) + "\n");
  // Bit 16 lies past what is kept.
  EXPECT_EQ(built[3].printed, "Minbits=1, Maxbits=16, bits=" + repeated('0', 16) + "\n");
}

TEST_F(LintNumberDataTest, RecordsAreMadeOnceAndPrintedUnderTheNumberTrace) {
  VDesignUnit* u = lintUnit("module t;\n  reg [7:0] x;\n  initial x = 8'h1;\nendmodule\n");
  VDesignObject* number = initialStatements(u)[0]->getRhs();
  debugNumbers = 1;
  std::string out = captureStdout([&] { numberDataOf(number); });
  EXPECT_NE(out.find("Minbits=1, Maxbits=8, bits=00000001\n"), std::string::npos) << out;
  // The captured text holds the trace and the message together; found picks out the message.
  EXPECT_EQ(found(out), std::vector<std::string>{"341:8'h1"});
  TessData* first = getLintData(number);
  // The second call returns the record already attached to the number, so neither the trace nor
  // the message appears again.
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(numberDataOf(number), first); }), "");
  EXPECT_EQ(first->getMinBits(), 1);
  EXPECT_EQ(first->getMaxBits(), 8);
  ASSERT_NE(first->getBits(), nullptr);
  // The array starts with the most significant bit, in the order it is printed, so the lowest of
  // eight bits sits at index 7.
  EXPECT_EQ(first->getBits()[7], LOGIC_1);
  EXPECT_EQ(numberDataOf(nullptr), nullptr);
  EXPECT_TRUE(basedNumberIsZero(nullptr) == false);
}
