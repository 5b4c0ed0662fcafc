/*
 * Builds the message records from the rows of messages.def, MSG_DUP rows included.
 * fillMessageTable resets the records, copies the rows in and then sets the two texts that name
 * the product.
 */
#include "driver/message_table.h"

#include <string>

namespace {

struct VMessageRow {
  int number;
  const char* identifier;
  const char* text;
  int enabled, once, oncePerModule;
};

const VMessageRow kRows[] = {
#define MSG(number, ident, text, enabled, once, oncePerModule) {number, #ident, text, enabled, once, oncePerModule},
#define MSG_DUP MSG
#include "driver/messages.def"
#undef MSG
#undef MSG_DUP
};

}  // namespace

void fillMessageTable(VMessage* table, const char* productName) {
  for (int i = 0; i < MAX_ERRORS; ++i) table[i] = VMessage();
  // For a repeated number the later row replaces the earlier one.
  for (const VMessageRow& r : kRows) table[r.number] = VMessage(r.identifier, r.text, r.enabled, r.once, r.oncePerModule);

  // Two texts name the product; they are composed once and live for the run.
  static const std::string offText = std::string("Nested ") + productName + " translate_off comments";
  // setText keeps the pointer, so these strings must outlive the table's use; being static, they
  // take productName from the first call.
  static const std::string onText = std::string("Nested ") + productName + " translate_on comments";
  table[WARN_NESTED_TESSARY_OFF].setText(offText.c_str());
  table[WARN_NESTED_TESSARY_ON].setText(onText.c_str());
}
