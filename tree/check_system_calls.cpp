// Checks of system-task enables and system-function calls made while they
// are resolved.
//   display formats
//   user task and function names

#include <cctype>
#include <cstring>

#include "driver/message_ids.h"
#include "driver/options.h"
#include "tree/checks.h"
#include "tree/declarations.h"
#include "tree/design_object.h"
#include "tree/expressions.h"
#include "tree/object_list.h"

// ---- Display formats.

namespace {

struct VDisplayTask {
  const char* name;
  int fileFlag;
};

const VDisplayTask displayTasks[] = {
#define DISPLAY_TASK(name, fileFlag) {name, fileFlag},
#include "tree/display_tasks.def"
#undef DISPLAY_TASK
};

// The text of a format argument: a string literal, or a parameter whose
// value is one. Null for anything else.
const char* formatText(VDesignObject* argument) {
  if (!argument || !argument->isString()) return nullptr;
  if (VStringConst* literal = objectCast<VStringConst>(argument)) return literal->getString();
  VParameterBase* parameter = objectCast<VParameterBase>(argument->getObject());
  VStringConst* value = parameter ? objectCast<VStringConst>(parameter->getRhs()) : nullptr;
  return value ? value->getString() : nullptr;
}

bool isValueFormat(char c) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'b':
    case 'd':
    case 'f':
    case 'h':
    case 'x':
      return true;
    default:
      return false;
  }
}

bool isZeroPrefixFormat(char c) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'b':
    case 'd':
    case 'h':
    case 'x':
      return true;
    default:
      return false;
  }
}

}  // namespace

int displayFormatFileFlag(const char* taskName) {
  if (!taskName) return -1;
  for (const VDisplayTask& task : displayTasks)
    if (std::strcmp(task.name, taskName) == 0) return task.fileFlag;
  return -1;
}

int checkDisplayFormat(VObjectList* arguments, VDesignObject* statement, int hasFileArgument) {
  if (!arguments) return 0;
  const int count = arguments->count;
  int position = 0;
  if (hasFileArgument) {
    VDesignObject* descriptor = arguments->at(0);
    if (!descriptor) {
      statement->report(ERR_PRNT_EMPTY_OPRND, nullptr);
      return 0;
    }
    if (descriptor->hasType(KIND_REAL_VAR)) descriptor->report(ERR_NON_INTGR_EXPR, nullptr);
    position = 1;
  }
  int examined = position;
  while (position < count) {
    examined = position;
    VDesignObject* format = arguments->items[position++];
    const char* text = formatText(format);
    if (!text) continue;
    // Where a shortage is reported: for a value format at the format text
    // until a character or zero-padded format has taken a value, then at
    // that value; for those formats themselves at the value taken last.
    VDesignObject* valueShortAt = format;
    VDesignObject* takenLast = format;
    for (const char* c = text; *c; ++c) {
      if (*c != '%') continue;
      // A "%" or "%0" that ends the text takes nothing.
      if (!*++c) break;
      bool takesValue = isValueFormat(*c);
      bool characterOrZero = false;
      if (*c == 'c' || *c == 'C') {
        takesValue = characterOrZero = true;
      } else if (*c == '0') {
        if (!c[1]) break;
        ++c;
        takesValue = characterOrZero = isZeroPrefixFormat(*c);
      }
      if (!takesValue) continue;
      if (position >= count) {
        (characterOrZero ? takenLast : valueShortAt)->report(ERR_PRNT_NO_OPRNDS, nullptr);
        return examined;
      }
      examined = position;
      VDesignObject* value = arguments->items[position++];
      if (!value) {
        format->report(ERR_PRNT_EMPTY_OPRND, nullptr);
        return examined;
      }
      takenLast = value;
      if (characterOrZero) valueShortAt = value;
    }
  }
  return examined;
}

// ---- User task and function names: the lists only match names, nothing
// is loaded for them.

int isInPlusList(const char* list, const char* name) {
  if (!list || !name) return 0;
  const size_t length = std::strlen(name);
  for (const char* item = list;;) {
    const char* end = std::strchr(item, '+');
    const size_t itemLength = end ? static_cast<size_t>(end - item) : std::strlen(item);
    if (itemLength == length && std::strncmp(item, name, length) == 0) return 1;
    if (!end) return 0;
    item = end + 1;
  }
}

namespace {

int isListedIn(const char* option, const char* name) {
  if (!theOptions || !name) return 0;
  const char* list = theOptions->getPlusOption(option);
  if (isInPlusList(list, name)) return 1;
  return name[0] == '$' && isInPlusList(list, name + 1);
}

}  // namespace

int isPliTaskListed(const char* name) { return isListedIn("pli_task", name); }

int isPliFunctionListed(const char* name) {
  if (name && std::strcmp(name, "$test$plusargs") == 0) return 1;
  return isListedIn("pli_function", name);
}
