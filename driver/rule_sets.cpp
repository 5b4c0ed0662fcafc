#include "driver/rule_sets.h"

#include <cstring>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/text_utils.h"

namespace {

struct VRuleEntry {
  const char* rule;
  int number;
};

const VRuleEntry tamberSlots[] = {
#define TAMBER_SLOT(rule, slot) {rule, slot},
#include "driver/rule_sets.def"
#undef TAMBER_SLOT
};

const VRuleEntry tamberRules[] = {
#define TAMBER_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef TAMBER_RULE
};

const VRuleEntry jorvellRules[] = {
#define JORVELL_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef JORVELL_RULE
};

const VRuleEntry kessickRules[] = {
#define KESSICK_RULE(rule, number) {rule, number},
#include "driver/rule_sets.def"
#undef KESSICK_RULE
};

}  // namespace

VRuleSet::VRuleSet(int slotCount, char setLetter)
    : ruleMessage(new int[slotCount]),
      messageRule(new int[MAX_ERRORS]),
      ruleDisabled(new unsigned char[slotCount]()),
      ruleNames(new const char*[slotCount]()),
      slots(slotCount),
      letter(setLetter) {
  for (int i = 0; i < slots; ++i) ruleMessage[i] = NO_RULE;
  for (int i = 0; i < MAX_ERRORS; ++i) messageRule[i] = NO_RULE;
}

VRuleSet::~VRuleSet() {
  delete[] ruleMessage;
  delete[] messageRule;
  delete[] ruleDisabled;
  delete[] ruleNames;
}

void VRuleSet::add(int slot, int number, const char* ruleId) {
  ruleMessage[slot] = number;
  messageRule[number] = slot;
  ruleNames[slot] = ruleId;
}

int VRuleSet::ruleOf(int number) const {
  return number >= 0 && number < MAX_ERRORS ? messageRule[number] : NO_RULE;
}

const char* VRuleSet::ruleName(int number) const {
  const int slot = ruleOf(number);
  return slot == NO_RULE ? nullptr : ruleNames[slot];
}

int VRuleSet::report(int number, const char* detail, const char* file, int line) {
  VMessageManager& mm = *theMessageManager;
  const int slot = ruleOf(number);
  if (slot == NO_RULE) return mm.count(number, detail, file, line);
  if (!wouldPrint(number)) return 0;
  mm.printRuleLine(ruleNames[slot], number, file, line, mm.text(number), detail);
  ++count;
  return 1;
}

bool VRuleSet::wouldPrint(int number) const {
  const int slot = ruleOf(number);
  if (slot == NO_RULE) return false;
  // "ncde" shows the switched-off rules all the same.
  return !ruleDisabled[slot] || (theOptions && theOptions->getPlusOption("ncde"));
}

int VRuleSet::findRuleByNumber(const char* text) const {
  if (!text || !*text) return NO_RULE;
  const int32_t wanted = leadingDecimal(text + 1);
  for (int slot = 0; slot < slots; ++slot)
    if (ruleMessage[slot] != NO_RULE && leadingDecimal(ruleNames[slot] + 1) == wanted) return slot;
  return NO_RULE;
}

void VRuleSet::switchRules(const char* text, int disable) {
  if (strlen(text) == 1) {
    for (int slot = 0; slot < slots; ++slot) ruleDisabled[slot] = static_cast<unsigned char>(disable);
    return;
  }
  const int slot = findRule(text);
  if (slot != NO_RULE) {
    ruleDisabled[slot] = static_cast<unsigned char>(disable);
    return;
  }
  if (letter == 'R')
    theMessageManager->report(WARN_UNRCGNZD_OPTN, text, nullptr, 0);
  else
    theMessageManager->report(WARN_UNRCGNZD_OPTN, text, "Command-line option", 0);
}

VTamberRuleSet::VTamberRuleSet() : VRuleSet(18, 'R') {
  for (const VRuleEntry& e : tamberRules)
    for (const VRuleEntry& s : tamberSlots)
      if (strcmp(s.rule, e.rule) == 0) add(s.number, e.number, s.rule);
}

VJorvellRuleSet::VJorvellRuleSet() : VRuleSet(60, 'J') {
  // Each rule takes the next free slot when it first appears.
  int used = 0;
  for (const VRuleEntry& e : jorvellRules) {
    int slot = 0;
    while (slot < used && strcmp(ruleNameOf(slot), e.rule) != 0) ++slot;
    if (slot == used) ++used;
    add(slot, e.number, e.rule);
    // The set's messages show on the normal path too, even those off by default.
    theMessageManager->setEnabled(e.number, 1);
  }
}

int VJorvellRuleSet::findRule(const char* text) const {
  // The dash forms carry the set's letter before the rule name ("-JJ_SG_1_2");
  // the plus options name the rule alone ("+J+J_SG_1_2").
  for (const char* name : {text, *text ? text + 1 : text})
    for (int slot = 0; slot < slotCount(); ++slot)
      if (ruleNameOf(slot) && strcmp(ruleNameOf(slot), name) == 0) return slot;
  return NO_RULE;
}

VKessickRuleSet::VKessickRuleSet() : VRuleSet(60, 'K') {
  for (const VRuleEntry& e : kessickRules) add(leadingDecimal(e.rule + 1) - 1, e.number, e.rule);
}

namespace {

void switchActiveSet(int active, const char* text, int disable) {
  if (!active || !theApp->activeRuleSet()) {
    theMessageManager->report(WARN_UNRCGNZD_OPTN, text, nullptr, 0);
    return;
  }
  theApp->activeRuleSet()->switchRules(text, disable);
}

}  // namespace

void switchTamberRules(const char* text, int disable) { switchActiveSet(theApp->tamberActive, text, disable); }

void switchKessickRules(const char* text, int disable) { switchActiveSet(theApp->kessickActive, text, disable); }

void switchJorvellRules(const char* text, int disable) { switchActiveSet(theApp->jorvellActive, text, disable); }

void switchRuleSet(char letter, const char* text, int disable) {
  if (letter == 'R')
    switchTamberRules(text, disable);
  else if (letter == 'K')
    switchKessickRules(text, disable);
  else
    switchJorvellRules(text, disable);
}
