// Signal handling and the end of the process.
#include "LUMBRA/process.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The report is prepared when the handlers are installed: the handler only
// formats the signal's number.
char reportHead[] = "\n!!! Caught signal ";
char reportTail[512];
std::size_t reportTailLength = 0;

void appendTail(const char* text) {
  std::size_t length = std::strlen(text);
  std::size_t room = sizeof(reportTail) - 1 - reportTailLength;
  if (length > room) length = room;
  std::memcpy(reportTail + reportTailLength, text, length);
  reportTailLength += length;
  reportTail[reportTailLength] = '\0';
}

void writeAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t written = write(STDERR_FILENO, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Writes to standard output under way, and the status an interrupt or a
// terminate left for when they are done.
volatile sig_atomic_t outputsBusy = 0;
volatile sig_atomic_t pendingStatus = -1;

// Only between writes is standard output's buffer whole, so only then is it
// written out.
[[noreturn]] void endWithStatus(int status) {
  std::fflush(stdout);
  _exit(status);
}

extern "C" void app_signal_handler(int signalNumber) {
  if (signalNumber == SIGINT || signalNumber == SIGTERM) {
    if (outputsBusy) {
      pendingStatus = 128 + signalNumber;
      return;
    }
    endWithStatus(128 + signalNumber);
  }
  char number[16];
  std::size_t length = 0;
  char digits[16];
  int value = signalNumber;
  do {
    digits[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && length < sizeof(digits));
  for (std::size_t i = 0; i < length; ++i) number[i] = digits[length - 1 - i];
  writeAll(reportHead, sizeof(reportHead) - 1);
  writeAll(number, length);
  writeAll(reportTail, reportTailLength);
  // After a fault in the middle of a write the buffer may be half updated:
  // it is left alone then.
  if (outputsBusy) _exit(1);
  endWithStatus(1);
}

}  // namespace

void app_setup_signals(const char* productName, const char* versionText) {
  reportTailLength = 0;
  appendTail(".  (Feature=");
  appendTail(productName ? productName : "(none)");
  appendTail(", Product Version=");
  appendTail(versionText ? versionText : "(none)");
  appendTail(")\n");

  // A stack overflow still gets its report: the handler runs on a stack of
  // its own.
  static char alternateStack[64 * 1024];
  stack_t stack;
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof(alternateStack);
  stack.ss_flags = 0;
  sigaltstack(&stack, nullptr);

  struct sigaction action;
  std::memset(&action, 0, sizeof(action));
  action.sa_handler = app_signal_handler;
  // A write that an interrupt waits for goes on where it was.
  action.sa_flags = SA_ONSTACK | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGILL, SIGABRT, SIGFPE, SIGSEGV}) sigaction(signalNumber, &action, nullptr);
}

VOutputWrite::VOutputWrite() {
  outputsBusy = outputsBusy + 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

VOutputWrite::~VOutputWrite() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  outputsBusy = outputsBusy - 1;
  if (outputsBusy == 0 && pendingStatus >= 0) endWithStatus(pendingStatus);
}

void app_exit(int code) {
  if (code < 0) std::abort();
  std::exit(code);
}
