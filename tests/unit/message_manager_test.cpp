/*
 * Reports numbered messages through the global message manager and checks the printed text, the
 * return values and the counters. Each test captures standard output around its reports, so the
 * expected strings have to match down to the padding. Switches, counters and show-once state live
 * in theMessageManager and carry over from one call to the next within a test, which makes the
 * order of the calls part of what is tested. The fatal message is checked in a child process,
 * since reporting it ends the program.
 */
#include <cstdio>

#include "tests/unit/driver_fixture.h"

using MessageManagerTest = DriverTest;

TEST_F(MessageManagerTest, LineFormat) {
  // Macro names come in front of the file name, each between asterisks, and are printed joined by
  // colons: "*inner**outer*file.v" becomes file.v with "in macro inner:outer". Line numbers are
  // padded to three places and longer ones are printed in full. The case without a file prints
  // Command-line instead.
  struct {
    int number;
    const char* detail;
    const char* file;
    int line;
    const char* expected;
  } cases[] = {
      {120, "count", "top.v", 12, "(W120)  top.v, line  12: Unused variable: count\n"},
      {118, "-zz", nullptr, 0, "(W118)  Command-line, line   0: Unrecognized Option: -zz\n"},
      {55, nullptr, "a.v", 1234, "(E55)   a.v, line 1234: "},
      {7, nullptr, "a.v", 3, "(E7)    a.v, line   3: UDP initialization of a non-output variable\n"},
      {120, nullptr, "*M*a.v", 7, "(W120)  a.v, line   7: in macro M, Unused variable\n"},
      {120, nullptr, "*inner**outer*file.v", 2, "(W120)  file.v, line   2: in macro inner:outer, Unused variable\n"},
      {20, "x", "b.v", 5, "(W20)   b.v, line   5: * "},
  };
  for (const auto& c : cases) {
    std::string out = captureStdout([&] { reportMessage(c.number, c.detail, c.file, c.line); });
    // Only the start is compared, because some expected texts stop before the message wording.
    EXPECT_EQ(out.compare(0, strlen(c.expected), c.expected), 0) << "got: " << out;
  }
}

TEST_F(MessageManagerTest, CountsByClass) {
  captureStdout([] {
    reportMessage(120, nullptr, "a.v", 1);  // warning
    reportMessage(7, nullptr, "a.v", 1);    // error
    reportMessage(364, "x", "a.v", 1);      // syntax error despite its E
    reportMessage(85, nullptr, "a.v", 1);   // disabled by default: dropped
    reportMessage(144, nullptr, "a.v", 1);  // never shown
  });
  EXPECT_EQ(theMessageManager->warningCount(), 1);
  EXPECT_EQ(theMessageManager->otherErrorCount(), 1);
  EXPECT_EQ(theMessageManager->syntaxErrorCount(), 1);
  // The total is the sum of the syntax error and the other error; warnings are not in it.
  EXPECT_EQ(theMessageManager->errorCount(), 2);
}

TEST_F(MessageManagerTest, DisabledErrorStillShown) {
  theMessageManager->setEnabled(7, 0);
  // reportMessage returns 1 for a message that was shown. Switching an error off has no effect,
  // while the warning below returns 0, prints nothing and is not counted.
  std::string out = captureStdout([] { EXPECT_EQ(reportMessage(7, nullptr, "a.v", 1), 1); });
  EXPECT_NE(out.find("(E7)"), std::string::npos);
  theMessageManager->setEnabled(120, 0);
  EXPECT_EQ(captureStdout([] { EXPECT_EQ(reportMessage(120, nullptr, "a.v", 1), 0); }), "");
  EXPECT_EQ(theMessageManager->warningCount(), 0);
}

TEST_F(MessageManagerTest, ShowOnceAndPerModule) {
  // Of three reports the second is dropped, and resetReportCounts lets the third through, which
  // leaves two lines.
  theMessageManager->message(120)->setShowOnce(1);
  std::string out = captureStdout([] {
    reportMessage(120, nullptr, "a.v", 1);
    reportMessage(120, nullptr, "a.v", 2);
    theMessageManager->resetReportCounts();
    reportMessage(120, nullptr, "a.v", 3);
  });
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);

  out = captureStdout([] {
    // Message 20 gets no setting here, since the table already limits it to once per module.
    // startModule opens the next round.
    reportMessage(20, nullptr, "a.v", 1);
    reportMessage(20, nullptr, "a.v", 2);
    theMessageManager->startModule();
    reportMessage(20, nullptr, "a.v", 3);
  });
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
}

TEST_F(MessageManagerTest, NoteLine) {
  std::string out = captureStdout(
      [] { reportMessageWithNote(7, "m", "a.v", 4, "Previously defined at: ", "b.v", 9); });
  EXPECT_EQ(out,
            "(E7)    a.v, line   4: UDP initialization of a non-output variable: m\n"
            "(E7)    a.v, line   4: ^--- Previously defined at: b.v 9\n");
  // When the message itself is switched off, its note must vanish with it, or the note would refer
  // to nothing.
  theMessageManager->setEnabled(120, 0);
  EXPECT_EQ(captureStdout([] { reportMessageWithNote(120, nullptr, "a.v", 1, "n", "f", 1); }), "");
}

TEST_F(MessageManagerTest, ErrorCountLines) {
  captureStdout([] {
    // Number 363 counts as a syntax error and 7 does not. The two totals also cover the plural and
    // the singular wording.
    reportMessage(363, nullptr, "a.v", 1);
    reportMessage(363, nullptr, "a.v", 2);
    reportMessage(7, nullptr, "a.v", 1);
  });
  EXPECT_EQ(captureStdout([] { theMessageManager->printErrorCounts(); }), "2 syntax errors\n1 semantics error\n");
}

TEST_F(MessageManagerTest, NumbersWithoutRecordAreSafe) {
  // Number 50 is an empty slot, and a negative number must not be used as an index. Each is
  // printed as an error with the detail in place of the missing text.
  std::string out = captureStdout([] {
    reportMessage(50, "d", "a.v", 1);
    reportMessage(-3, "d", "a.v", 1);
    reportMessage(5000, "d", "a.v", 1);
  });
  EXPECT_EQ(out,
            "(E50)   a.v, line   1: d\n"
            "(E-3)    a.v, line   1: d\n"
            "(E5000)  a.v, line   1: d\n");
}

TEST_F(MessageManagerTest, FindByIdentifier) {
  EXPECT_EQ(theMessageManager->findByIdentifier("WARN_NO_SUCH_GROUP"), 639);
  // An unknown identifier gives 0, which is also the number of a real table entry, so 0 alone does
  // not tell the two apart.
  EXPECT_EQ(theMessageManager->findByIdentifier("NO_SUCH_IDENTIFIER"), 0);
}

TEST_F(MessageManagerTest, FatalEndsWithSix) {
  // The statement runs in a child process, so the changed switch and the added suppression do not
  // reach later tests. Neither of them stops the exit with code 6, which happens inside
  // reportMessage.
  EXPECT_EXIT(
      {
        theMessageManager->setEnabled(94, 0);
        theSuppressionTable->add("a.v", 0, SUPPRESS_OFF, 94);
        reportMessage(94, "x.v", "a.v", 3);
      },
      ::testing::ExitedWithCode(6), "");
}
