// Memory images: the table-driven tokenizer, its tables for memory-image
// files, the load and the $readmemb/$readmemh task.

#include "sim/memory_image.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "driver/message_ids.h"
#include "driver/paths.h"
#include "tree/arena.h"
#include "tree/connections.h"
#include "tree/design_object.h"
#include "tree/logic_values.h"
#include "tree/object_list.h"
#include "tree/expressions.h"
#include "tree/statements.h"
#include "tree/system_task.h"
#include "tree/verilog_writer.h"

// ---- The tokenizer.

VTableTokenizer::VTableTokenizer(const unsigned char* transitionTable, const int* rowTable,
                                 const unsigned char* classTable, const int* acceptTable,
                                 const unsigned char* keepsTextTable)
    : transitions(transitionTable), rows(rowTable), classes(classTable), accepts(acceptTable),
      keepsText(keepsTextTable) {}

// Works on the stream buffer directly: sgetc() peeks at a byte and sbumpc() takes it only once it
// is known to belong to the token. The byte that ends a token therefore stays in the stream and
// starts the next one.
int VTableTokenizer::nextToken(std::istream& in) {
  std::streambuf* source = in.good() ? in.rdbuf() : nullptr;
  if (!source) return 0;
  using Traits = std::streambuf::traits_type;
  for (;;) {
    buffer.clear();
    int c = source->sgetc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(std::ios::eofbit);
      return 0;
    }
    // State 0 is both the start state and the answer for "no move", so no transition can lead back
    // to the start.
    int state = moveFrom(0, c);
    if (state == 0) {
      // Skip to the next byte that can start a token, which stays for the
      // next call: a stray byte costs no value after it.
      do {
        source->sbumpc();
        if (c == '\n') ++lines;
        c = source->sgetc();
      } while (!Traits::eq_int_type(c, Traits::eof()) && moveFrom(0, c) == 0);
      // The buffer was cleared above and not filled since, so text() is empty for this token.
      return -1;
    }
    for (;;) {
      // The state just entered by the byte decides whether it is kept; without a keepsText table
      // every byte is.
      if (!keepsText || keepsText[state]) buffer.push_back(static_cast<char>(c));
      source->sbumpc();
      if (c == '\n') ++lines;
      c = source->sgetc();
      // The end of the stream ends the token like any byte without a move.
      if (Traits::eq_int_type(c, Traits::eof())) break;
      const int next = moveFrom(state, c);
      if (next == 0) break;
      state = next;
    }
    // The last state alone decides, with no return to an earlier accepting state, so each state a
    // token can stop in needs its own accept value. A skipped token goes round the outer loop,
    // which clears its text.
    if (accepts[state] != SKIPPED) return accepts[state];
  }
}

// ---- The tables of memory-image files.

namespace {

// States take their numbers from their order in the table file. The one listed first becomes 0,
// where the tokenizer starts, so it has to stay first.
enum ImageState : int {
#define IMAGE_STATE(state, accept, keeps) state,
#include "sim/memory_image_tables.def"
#undef IMAGE_STATE
  IMAGE_STATE_COUNT
};

// Classes run from 0 to 8. The move lists write each class as one digit character, which leaves
// room for no more than ten.
constexpr int kImageClasses = 9;

// The zero initializers matter: a transition left at 0 means no move, so only real moves need an
// entry. Next states are stored in one byte and must stay below 256.
struct ImageTables {
  unsigned char transitions[IMAGE_STATE_COUNT * kImageClasses] = {};
  int rows[IMAGE_STATE_COUNT] = {};
  unsigned char classes[256] = {};
  int accepts[IMAGE_STATE_COUNT] = {};
  unsigned char keepsText[IMAGE_STATE_COUNT] = {};
};

ImageTables buildImageTables() {
  ImageTables t;
  // Every byte starts in class 8, and the table entries that follow override it, so this has to
  // come first.
  for (unsigned char& c : t.classes) c = 8;
#define IMAGE_CLASS_BYTE(cls, byte) t.classes[byte] = cls;
#define IMAGE_CLASS_TEXT(cls, text)                                     \
  for (const char* p = text; *p; ++p) t.classes[static_cast<unsigned char>(*p)] = cls;
#include "sim/memory_image_tables.def"
#undef IMAGE_CLASS_BYTE
#undef IMAGE_CLASS_TEXT
  // Each row holds one cell per class: state 2 starts at 18, and its class 3 is cell 21. The moves
  // below index through these rows, so they must be filled before them.
  for (int s = 0; s < IMAGE_STATE_COUNT; ++s) t.rows[s] = s * kImageClasses;
#define IMAGE_STATE(state, accept, keeps) \
  t.accepts[state] = accept;              \
  t.keepsText[state] = keeps;
#include "sim/memory_image_tables.def"
#undef IMAGE_STATE
#define IMAGE_MOVE(state, classList, next) \
  for (const char* p = classList; *p; ++p) t.transitions[t.rows[state] + (*p - '0')] = next;
#include "sim/memory_image_tables.def"
#undef IMAGE_MOVE
  return t;
}

// Built on the first call and kept for the rest of the program, because tokenizers hold plain
// pointers into these tables.
const ImageTables& imageTables() {
  static const ImageTables tables = buildImageTables();
  return tables;
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that isHexDigit accepts; anything else would be computed as if it were an
// upper-case digit. 'c' gives 12.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The hexadecimal number after the "@"; a number past 64 bits stays at the
// largest one, which lies outside every memory.
int64_t imageAddress(const char* text) {
  // Up to this limit one more digit fits, since 16 times the limit plus 15 is exactly INT64_MAX.
  // Above it the address sticks at INT64_MAX, which is itself above the limit, so later digits
  // cannot change it. "@1F" goes through 1 to 31.
  constexpr int64_t kLimit = INT64_MAX / 16;
  int64_t address = 0;
  for (const char* p = text + 1; isHexDigit(*p); ++p) address = address > kLimit ? INT64_MAX : address * 16 + hexValue(*p);
  return address;
}

// One value into one word of the memory's representation.
void storeWord(unsigned char* word, const char* text, int valueLetter, VValueType type, int width) {
  const char letter = static_cast<char>(valueLetter);
  switch (type) {
    case VALUE_BIT:
    case VALUE_BYTES:
      basedTextToLogicBytes(word, text, letter, type == VALUE_BIT ? 1 : width);
      return;
    case VALUE_PACKED: {
      // The value is built in an aligned local and copied, so the word's place in the byte storage
      // need not be aligned for uint32_t.
      uint32_t pair[2];
      setValueFromBasedText(pair, text, letter, width);
      std::memcpy(word, pair, sizeof pair);
      return;
    }
    case VALUE_WORD: {
      // An integer array holds two-state words: an unknown digit gives 0.
      unsigned char bits[32];
      basedTextToLogicBytes(bits, text, letter, 32);
      const int32_t value = bitVectorToInt(bits, 32);
      std::memcpy(word, &value, sizeof value);
      return;
    }
    default:
      return;
  }
}

bool isMemoryKind(int kind) { return kind == KIND_INTEGER_ARRAY || kind == KIND_TIME_ARRAY || kind == KIND_REG_MEMORY; }

// $readmemb and $readmemh: file name, memory, optional start and end address.
class VMemoryImageTask : public VSystemTask {
 public:
  VMemoryImageTask(const char* n, int letter) : VSystemTask(n), valueLetter(letter) {}
  void check(VSystemTaskEnableStatement* call) override;
  void execute(VSystemTaskEnableStatement* call) override;
  int valueLetter;
};

void VMemoryImageTask::check(VSystemTaskEnableStatement* call) {
  VObjectList* arguments = call->getExprs();
  if (!arguments) {
    call->report(ERR_TOO_FEW_TASK_ARGS, nullptr);
    return;
  }
  VDesignObject* scope = call->getScope();
  for (int i = 0; i < arguments->count; ++i) {
    if (VDesignObject* a = arguments->items[i]) {
      // The flag is raised only around this resolve and then put back to what the caller had.
      const int previous = swapCheckFlag(1);
      a->resolve(scope);
      swapCheckFlag(previous);
    }
  }
  VDesignObject* memory = arguments->at(1);
  if (!arguments->at(0) || !memory) call->report(ERR_TOO_FEW_TASK_ARGS, nullptr);
  if (memory) {
    // The declaration is looked up only for a reference, so an argument gets one of these two
    // errors, not both.
    if (!memory->isReference()) {
      memory->report(ERR_SCOPE_ARG_NEEDS_TO_BE_REF, nullptr);
    } else {
      VDesignObject* declaration = memory->getObject();
      if (!declaration || !isMemoryKind(declaration->kind())) memory->report(ERR_ARRAY_NAME_REQUIRED, nullptr);
    }
  }
  for (int i = 2; i < 4; ++i)
    if (VDesignObject* address = arguments->at(i))
      if (address->hasType(KIND_REAL_VAR)) address->report(ERR_NON_INTGR_EXPR, nullptr);
  if (arguments->count > 4) call->report(ERR_TOO_MANY_TASK_ARGS, nullptr);
}

void VMemoryImageTask::execute(VSystemTaskEnableStatement* call) {
  VObjectList* arguments = call->getExprs();
  VDesignObject* nameArgument = arguments ? arguments->at(0) : nullptr;
  VDesignObject* memoryArgument = arguments ? arguments->at(1) : nullptr;
  VDesignObject* memory = memoryArgument ? memoryArgument->getObject() : nullptr;
  // Repeats the conditions of check() without a message, so a call that failed them does nothing
  // here.
  if (!nameArgument || !memory || !isMemoryKind(memory->kind())) return;
  const std::string name = fileNameArgument(nameArgument);
  // Only a regular file: a FIFO or a device may block or never end.
  std::ifstream in;
  // A name that is no regular file leaves the stream closed and so ends in the same error as a
  // failed open.
  if (isRegularFile(name.c_str())) in.open(name, std::ios::binary);
  if (!in.is_open()) {
    // The file name is the detail, not the call's text.
    call->VDesignObject::report(ERR_CANNOT_OPEN_FILE, name.c_str());
    return;
  }
  loadMemoryImage(in, memory, valueLetter);
}

}  // namespace

// The tokenizer cannot be copied; it is returned by being constructed directly in the caller's
// object, so the return has to stay a single unnamed temporary.
VTableTokenizer memoryImageTokenizer() {
  const ImageTables& t = imageTables();
  return VTableTokenizer(t.transitions, t.rows, t.classes, t.accepts, t.keepsText);
}

void loadMemoryImage(std::istream& in, VDesignObject* memory, int valueLetter) {
  VRange* range = memory ? memory->getMemoryRange() : nullptr;
  unsigned char* storage = memory ? static_cast<unsigned char*>(memory->getMemoryAddress()) : nullptr;
  // A null memory also has a null range and leaves here, before the declaration is used below.
  if (!range) return;
  const VValueType type = memory->getValueType();
  const int width = memory->getWidth();
  const std::size_t wordBytes = static_cast<std::size_t>(valueBufferBytes(type, width));
  const int64_t left = range->getLeft();
  const int64_t right = range->getRight();
  // The declared bounds may run either way: [7:0] and [0:7] both give low 0 and high 7, and
  // loading starts at 0.
  const int64_t low = left < right ? left : right;
  const int64_t high = left < right ? right : left;
  int64_t address = low;
  bool stored = false;
  VTableTokenizer tokens = memoryImageTokenizer();
  for (int token; (token = tokens.nextToken(in)) != IMAGE_TOKEN_END;) {
    if (token == IMAGE_TOKEN_ADDRESS) {
      address = imageAddress(tokens.text());
      continue;
    }
    if (token != IMAGE_TOKEN_VALUE) continue;
    // A value outside the memory is dropped but still advances the address. With bounds 0 and 7,
    // four values after "@6" fill words 6 and 7, and the last two are lost.
    if (storage && wordBytes && address >= low && address <= high) {
      // Word 0 of the storage belongs to the left bound: address 5 is index 2 in [7:0] but index 5
      // in [0:7].
      const int64_t index = left < right ? address - left : left - address;
      storeWord(storage + static_cast<std::size_t>(index) * wordBytes, tokens.text(), valueLetter, type, width);
      stored = true;
    }
    // An address stuck at the largest value stays there, as adding 1 would overflow.
    if (address < INT64_MAX) ++address;
  }
  // What watches the memory sees the new words, as after an assignment.
  if (stored) memory->execTriggerList();
}

std::string fileNameArgument(VDesignObject* argument) {
  if (!argument) return std::string();
  if (argument->isString()) {
    const char* text = argument->getString();
    return text ? text : "";
  }
  // The expression is evaluated first, so that the address read below holds its current value.
  // Without a print routine the name comes out empty.
  argument->interpretGetValue();
  std::ostringstream text;
  if (printValueRoutine)
    printValueRoutine(text, argument->getAddress(), VALUE_FORMAT_STRING, argument->getType(), argument->getWidth(), 0,
                      nullptr);
  return text.str();
}

VSystemTask* newMemoryImageTask(const char* name, int valueLetter) { return new VMemoryImageTask(name, valueLetter); }
