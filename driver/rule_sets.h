#ifndef TESSARY_DRIVER_RULE_SETS_H
#define TESSARY_DRIVER_RULE_SETS_H

// Customer rule sets: a customer's coding guideline maps some message numbers
// to its rules. A message of a rule is printed under the rule identifier,
// bypasses the manager's enable, show-once and suppression machinery, and is
// counted by the set instead of the manager.

class VRuleSet {
 public:
  static constexpr int NO_RULE = -1;

  virtual ~VRuleSet();
  VRuleSet(const VRuleSet&) = delete;
  VRuleSet& operator=(const VRuleSet&) = delete;

  // The rule slot of a message, or NO_RULE.
  int ruleOf(int number) const;
  bool hasRule(int number) const { return ruleOf(number) != NO_RULE; }
  // The identifier of the message's rule, or null when it has none.
  const char* ruleName(int number) const;
  // The slot of the rule a switch text names, or NO_RULE.
  virtual int findRule(const char* text) const = 0;
  // Prints a message of one of the rules and answers 1, answers 0 for a
  // switched-off rule, and hands any other message to the manager.
  int report(int number, const char* detail, const char* file, int line);
  // Whether report would print a message of one of the rules.
  bool wouldPrint(int number) const;
  char ruleLetter() const { return letter; }

  // One rule (slot) or, for a text of one character, all of them.
  void switchRules(const char* text, int disable);

  int reportedCount() const { return count; }
  int slotCount() const { return slots; }
  int ruleMessageOf(int slot) const { return ruleMessage[slot]; }
  const char* ruleNameOf(int slot) const { return ruleNames[slot]; }
  bool isDisabled(int slot) const { return ruleDisabled[slot] != 0; }

 protected:
  VRuleSet(int slots, char letter);
  void add(int slot, int number, const char* ruleId);
  // Used slots in slot order, the first whose identifier read as a number
  // from its second character equals text read the same way.
  int findRuleByNumber(const char* text) const;

 private:
  int count = 0;
  int* ruleMessage;
  int* messageRule;
  unsigned char* ruleDisabled;
  const char** ruleNames;
  int slots;
  char letter;
};

class VTamberRuleSet : public VRuleSet {
 public:
  VTamberRuleSet();
  int findRule(const char* text) const override { return findRuleByNumber(text); }
};

class VJorvellRuleSet : public VRuleSet {
 public:
  VJorvellRuleSet();
  // Exact, case-sensitive names, with or without the set's letter before.
  int findRule(const char* text) const override;
};

class VKessickRuleSet : public VRuleSet {
 public:
  VKessickRuleSet();
  int findRule(const char* text) const override { return findRuleByNumber(text); }
};

// The command-line switches. text starts with the set's letter; disable is 1
// for the dash forms and 0 for the plus options.
void switchTamberRules(const char* text, int disable);
void switchKessickRules(const char* text, int disable);
void switchJorvellRules(const char* text, int disable);
// By letter: "R" (Tamber), "K" (Kessick) or "J" (Jorvell).
void switchRuleSet(char letter, const char* text, int disable);

#endif
