// What all grammar actions share: run-lived texts, positioned creation, the
// primitive table row text, the definition search and the warning of the
// actions this version does not build.
#include "LUMBRA/grammar_actions.h"

#include <cstring>
#include <memory>

#include "LUMBRA/access.h"
#include "LUMBRA/design.h"
#include "LUMBRA/frontend.h"

namespace lumbra {

namespace {

// Texts are never freed one by one; they are carved from large blocks, and
// a text too large for a block gets one of its own.
class TextArena {
public:
  // Carves the bytes from the current block by advancing used_. The result has no alignment beyond
  // that of char, so it suits text only.
  char* allocate(std::size_t bytes) {
    // The limit is 16384 bytes: a request of exactly that still shares a block, one of 16385 gets
    // its own. current_ and used_ stay as they are, so the shared block goes on filling
    // afterwards.
    if (bytes > kBlockBytes / 4) {
      blocks_.emplace_back(new char[bytes]);
      return blocks_.back().get();
    }
    // With 60000 bytes used, a request for 6000 would reach 66000, past 65536, so a new block
    // starts and the old tail stays unused. The current_ test matters when a large text came
    // first: blocks_ is then filled but there is no shared block yet.
    if (used_ + bytes > kBlockBytes || blocks_.empty() || !current_) {
      blocks_.emplace_back(new char[kBlockBytes]);
      current_ = blocks_.back().get();
      used_ = 0;
    }
    char* text = current_ + used_;
    used_ += bytes;
    return text;
  }

private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* current_ = nullptr;
  std::size_t used_ = 0;
};

// The arena is allocated once and never deleted, so kept texts stay readable even while static
// objects are destroyed at exit.
TextArena& textArena() {
  static TextArena* arena = new TextArena;
  return *arena;
}

}  // namespace

// The text needs no terminator of its own, since one is added after length characters. With length
// 0 the source is not read, and the result is an empty string.
const char* keepText(const char* text, std::size_t length) {
  char* copy = textArena().allocate(length + 1);
  if (length) std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

const char* keepText(const char* text) { return text ? keepText(text, std::strlen(text)) : nullptr; }

VObject* createPositioned(ActionState& s, int type) {
  VObject* object = vpi_create(type);
  if (!object) return nullptr;
  vpi_put_str(vpiFile, object, s.file());
  vpi_put_int(vpiLineNo, object, s.line());
  return object;
}

VObject* createPositionedNamed(ActionState& s, int type, const char* name) {
  VObject* object = vpi_create(type);
  if (!object) return nullptr;
  vpi_put_str(vpiName, object, name);
  vpi_put_str(vpiFile, object, s.file());
  vpi_put_int(vpiLineNo, object, s.line());
  return object;
}

void appendEntryText(ActionState& s, const char* text) {
  if (!s.entryOpen) {
    s.entryText.clear();
    s.entryText.reserve(100);
    s.entryOpen = true;
  }
  s.entryText += text;
}

// The copy must come before the clear, because c_str() points into entryText. With no row open the
// result is an empty string, not null.
const char* takeEntryText(ActionState& s) {
  const char* text = keepText(s.entryOpen ? s.entryText.c_str() : "");
  s.entryText.clear();
  s.entryOpen = false;
  return text;
}

VObject* findModuleDefinition(const char* name) {
  VDesign* design = currentDesign();
  if (!name || !design) return nullptr;
  return design->findDefinitionNamed(name);
}

void notImplemented(ActionState& s, const char* name) {
  reportWarningAt(theFrontEnd(), s.file(), s.line(), "_%s is not implemented in this version", name);
}

namespace actions {

// The primitive table mode: the lexer reads single symbols while it is on.
void _edgeprocessingon(ActionState& s) { s.edgeProcessing = 1; }
void _edgeprocessingoff(ActionState& s) { s.edgeProcessing = 0; }

// The name is both pasted and quoted: for n = foo this defines _foo, which passes "foo" to
// notImplemented, where the underscore is put back.
#define LB_UNIMPLEMENTED(n) \
  void _##n(ActionState& s) { notImplemented(s, #n); }
// The shape picks the macro by pasting, so a shape used in the list needs its own LB_ACTION_ line
// here.
#define LB_ACTION(name, shape) LB_ACTION_##shape(name)
#define LB_ACTION_UNIMPL(n) LB_UNIMPLEMENTED(n)
#define LB_ACTION_UNIMPL_POP(n) LB_UNIMPLEMENTED(n)
// From here on the shapes expand to nothing, so the list defines routines only for the two
// unimplemented shapes.
#define LB_ACTION_EMPTY(n)
#define LB_ACTION_CONST(n)
#define LB_ACTION_TEXT(n)
#define LB_ACTION_NAME(n)
#define LB_ACTION_PUSH(n)
#define LB_ACTION_PUSH2(n)
#define LB_ACTION_PUSH_NAME(n)
#define LB_ACTION_PUSH_TEXT(n)
#define LB_ACTION_DESCRIPTION(n)
#define LB_ACTION_POP(n)
#define LB_ACTION_POP_TOP(n)
#define LB_ACTION_TOP(n)
#define LB_ACTION_TOP_NAME(n)
#define LB_ACTION_MARK_NAME(n)
#define LB_ACTION_TOP_NAME_PUSH(n)
#define LB_ACTION_TOP_MEMORY(n)
#define LB_ACTION_ATTACH(n)
#define LB_ACTION_ATTACH_PUSH(n)
#define LB_ACTION_POP_PUSH(n)
#define LB_ACTION_POP2(n)
#define LB_ACTION_POP2_PUSH(n)
#define LB_ACTION_POP3_PUSH(n)
#define LB_ACTION_TOP_POP2(n)
#define LB_ACTION_DECL_ASSIGN(n)
#define LB_ACTION_NAMED_CONNECTION(n)
#define LB_ACTION_NULL_NAMED_CONNECTION(n)
#define LB_ACTION_WIDTHED_NUMBER(n)
#define LB_ACTION_BASED_NUMBER(n)
#include "LUMBRA/grammar_actions.def"
#undef LB_ACTION

}  // namespace actions

}  // namespace lumbra
