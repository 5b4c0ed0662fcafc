#ifndef TESSARY_DRIVER_RULE_SETS_H
#define TESSARY_DRIVER_RULE_SETS_H

// Command-line switches of the customer rule sets. letter is "R" (Tamber),
// "K" (Kessick) or "J" (Jorvell); text starts with that letter.
void switchRuleSet(char letter, const char* text, int disable);

#endif
