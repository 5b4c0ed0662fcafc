// Message switches: enabling and disabling by number, group and class, the
// show-once options, the settings listing and the by-name suppression entry.

#include <cstdio>

#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/suppression.h"
#include "driver/text_utils.h"

namespace {

// disableSynthesisWarnings indexes the table with these values unchecked, so an entry must stay
// below MAX_ERRORS; the highest here is 638.
const int kSynthesisWarnings[] = {
    20,  21,  43,  112, 122, 182, 213, 239, 244, 250, 257, 280, 293, 294, 295, 322, 335, 336, 339, 345, 346, 389, 390,
    391, 392, 393, 394, 395, 396, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408, 410, 411, 413, 414, 415, 421, 422,
    428, 429, 430, 440, 441, 442, 447, 448, 449, 455, 456, 457, 458, 463, 478, 479, 480, 481, 482, 488, 492, 500, 501,
    502, 505, 509, 529, 530, 542, 543, 548, 549, 550, 551, 552, 553, 565, 566, 567, 568, 569, 570, 599, 638,
};

const int kInferenceNotices[] = {
    WARN_INFERRED_FLIPFLOP,   WARN_INFERRED_TRI,        WARN_INFERRED_SYNCH_LATCH,
    WARN_INFERRED_ASYNCH_LATCH, WARN_INFERRED_SYNCH_FLOP, WARN_INFERRED_ASYNCH_FLOP,
    WARN_INFERRED_MUX,        WARN_INFERRED_SHFTREG,    WARN_INFERRED_COUNTER,
};

// Unlike isWarningLetter in message_manager.cpp this includes R, so setAllWarnings changes the
// enabled flag of R records as well.
bool isWarningSeverity(char s) { return s == 'L' || s == 'R' || s == 'S' || s == 'W'; }

// N is deduced from the array, so a list can grow without a separate length to keep in step.
template <size_t N>
bool contains(const int (&list)[N], int n) {
  for (int v : list)
    if (v == n) return true;
  return false;
}

}  // namespace

bool VMessageManager::isSynthesisWarning(int number) { return contains(kSynthesisWarnings, number); }
bool VMessageManager::isInferenceNotice(int number) { return contains(kInferenceNotices, number); }

// A number outside the table is ignored. The flag is stored for a record of any severity, but
// isVisible reads it for warning letters alone.
void VMessageManager::setEnabled(int number, int value) {
  if (number >= 0 && number < MAX_ERRORS) messages[number].setEnabled(value);
}

// Overwrites the flags: an individual setting made earlier is lost, while one made later holds.
void VMessageManager::setAllWarnings(int flag) {
  for (int i = 0; i < ERR_LASTERROR; ++i)
    if (isWarningSeverity(messages[i].severity())) messages[i].setEnabled(flag ? 1 : 0);
}

// Clears the records' enabled flags and leaves the separate synthesisWarnings member untouched.
void VMessageManager::disableSynthesisWarnings() {
  for (int n : kSynthesisWarnings) messages[n].setEnabled(0);
}

void VMessageManager::disableInferenceNotices() {
  for (int n : kInferenceNotices) messages[n].setEnabled(0);
}

bool resolveMessageName(const char* text, std::vector<int>& numbers, const char* file, int line) {
  numbers.clear();
  int32_t n = leadingDecimal(text);
  // A number is tried first; a value outside this range, 0 included, is looked up as a group name
  // instead.
  if (n >= 1 && n < ERR_LASTERROR) {
    numbers.push_back(n);
    return true;
  }
  if (theOptions && text) {
    const VWarningGroupMap& groups = theOptions->getWarningGroups();
    auto it = groups.find(text);
    if (it != groups.end()) {
      // A group that was defined without members succeeds with an empty list, so the caller
      // changes nothing and no message is reported.
      numbers.assign(it->second.numbers.begin(), it->second.numbers.end());
      return true;
    }
  }
  theMessageManager->report(WARN_NO_SUCH_GROUP, text, file, line);
  return false;
}

void VMessageManager::enableByName(const char* text, int value) {
  std::vector<int> numbers;
  if (!resolveMessageName(text, numbers)) return;
  for (int n : numbers) setEnabled(n, value);
}

// The flag has the opposite sense of the field: nonzero clears show-once so that repeats appear,
// and 0 sets it.
void VMessageManager::setAllShowOnce(int flag) {
  for (int i = 0; i < ERR_LASTERROR; ++i) messages[i].setShowOnce(flag ? 0 : 1);
}

namespace {

// Applies op to the number a show-once value names, or to every record when
// the option came without values.
template <typename Op>
void forShowOnceValue(const char* text, Op op) {
  VMessageManager& mm = *theMessageManager;
  // No value means the whole table, numbers without a message included, which is why the loop runs
  // to MAX_ERRORS.
  if (!text) {
    for (int i = 0; i < MAX_ERRORS; ++i) op(*mm.message(i));
    return;
  }
  int32_t n = leadingDecimal(text);
  // Group names are not looked up here; a value has to give a number from 1 to 699. The two
  // reports tell a value that gives no positive number from one beyond the table.
  if (n <= 0) {
    mm.report(WARN_UNRCGNZD_OPTN, text, nullptr, 0);
    return;
  }
  if (n >= MAX_ERRORS) {
    mm.report(WARN_NO_SUCH_GROUP, text, nullptr, 0);
    return;
  }
  op(*mm.message(n));
}

}  // namespace

// Mode 0 turns the limit on and any other mode turns it off, matching the mode column in
// applyShowOnceOptions.
void setShowOncePerModule(const char* text, int mode) {
  forShowOnceValue(text, [mode](VMessage& m) { m.setShowOncePerModule(mode == 0 ? 1 : 0); });
}

void setShowOnceInDesign(const char* text, int mode) {
  forShowOnceValue(text, [mode](VMessage& m) {
    m.setShowOnce(mode == 0 ? 1 : 0);
    // Either mode also enables the message, so one switched off earlier by -w comes back when it
    // is named here, and all of them do when the option has no values.
    m.setEnabled(1);
  });
}

void applyShowOnceOptions() {
  struct ShowOnceOption {
    const char* name;
    void (*apply)(const char*, int);
    int mode;
  };
  // Rows are applied in this order, so where both forms name a message the "all" form wins: 12
  // given to tessary_first_in_module_only and tessary_all_in_module ends with no per-module limit.
  const ShowOnceOption table[] = {
      {"tessary_first_in_module_only", setShowOncePerModule, 0},
      {"tessary_all_in_module", setShowOncePerModule, 1},
      {"tessary_first_in_design_only", setShowOnceInDesign, 0},
      {"tessary_all_in_design", setShowOnceInDesign, 1},
  };
  for (const ShowOnceOption& o : table) {
    // The iterator calls below look the option up with at(), which requires it to be present.
    if (!theOptions->isPlusOptionGiven(o.name)) continue;
    auto b = theOptions->plusOptionValuesBegin(o.name);
    auto e = theOptions->plusOptionValuesEnd(o.name);
    if (b == e) {
      o.apply(nullptr, o.mode);
      continue;
    }
    for (auto it = b; it != e; ++it) o.apply(it->c_str(), o.mode);
  }
}

void listMessageSettings() {
  VMessageManager& mm = *theMessageManager;
  for (int i = 0; i < ERR_LASTERROR; ++i) {
    const VMessage& m = *mm.message(i);
    const char* what = nullptr;
    // The first match decides: a disabled message that is also show-once is listed as Disabled. A
    // message with none of the three settings is left out.
    if (!m.enabled())
      what = "Disabled";
    else if (m.showOnce())
      what = "Show once";
    else if (m.showOncePerModule())
      what = "Show once per module";
    if (what) {
      printf("(W%d) -- %s\n", i, what);
      flushStandardOutput();
    }
  }
}

void VMessageManager::addSuppression(int number, int condition, const char* file, int line) {
  // Without a suppression table the request is dropped silently.
  if (theSuppressionTable && number < MAX_ERRORS) theSuppressionTable->add(file, line, condition, number);
}

void VMessageManager::addSuppressionByName(const char* text, int condition, const char* file, int line) {
  std::vector<int> numbers;
  // An unknown name is reported at the comment, as the other comment
  // messages are.
  if (!resolveMessageName(text, numbers, file, line)) return;
  // A group name becomes one suppression entry for each of its members.
  for (int n : numbers) addSuppression(n, condition, file, line);
}
