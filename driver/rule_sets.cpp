#include "driver/rule_sets.h"

#include "driver/application.h"
#include "driver/message_manager.h"

void switchRuleSet(char letter, const char* text, int disable) {
  (void)disable;
  const int active = letter == 'R' ? theApp->tamberActive : letter == 'K' ? theApp->kessickActive : theApp->jorvellActive;
  if (!active) {
    theMessageManager->report(WARN_UNRCGNZD_OPTN, text, nullptr, 0);
    return;
  }
  // The rule tables themselves are not part of this build yet; an active
  // set accepts its switches.
}
