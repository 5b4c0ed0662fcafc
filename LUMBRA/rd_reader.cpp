// The recursive-descent reader object: construction, the process-wide pools,
// interned texts, fatal messages, token sets and the reader interface.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "LUMBRA/frontend.h"
#include "LUMBRA/name_table.h"
#include "LUMBRA/rd_parser.h"

using namespace lumbra::rd;

namespace {

// Supplies the storage and start-up side of the reader: interned texts, pool nodes, keyword and
// operator tables, and the queue of input sources. A text's hash picks a slot of recent entries
// first and a bucket chain second, so equal texts end up with one entry and one pointer. The
// constructor interns the keywords before anything is lexed, and wordCode later keeps a word's
// code on its entry. Internal failures travel as a thrown SevereError, which reportSevere turns
// into a located fatal message. Macros are collected by defineMacro before startInput, which
// resets the lexer and uses them up.
constexpr std::size_t kTextChunk = 64000;
constexpr std::size_t kEntryChunk = 64000;
constexpr std::size_t kNodeChunk = 64000;
constexpr uint32_t kStringBuckets = 64001;
constexpr uint32_t kMacroBuckets = 2017;


// Bytes of interned texts. A text longer than what a chunk holds gets a
// block of its own, so no length is ever cut.
struct TextPool {
  std::vector<std::unique_ptr<char[]>> blocks;
  char* free = nullptr;
  std::size_t left = 0;

  // A request that does not fit the current chunk abandons its tail: with 10 bytes left and a size
  // of 11, a new chunk starts and the 10 stay unused. An oversized block leaves free and left
  // alone, so the chunk in progress goes on being filled although it is no longer the last in
  // blocks.
  char* take(std::size_t size) {
    if (size > kTextChunk) {
      blocks.emplace_back(new char[size]);
      return blocks.back().get();
    }
    if (size > left) {
      blocks.emplace_back(new char[kTextChunk]);
      free = blocks.back().get();
      left = kTextChunk;
    }
    char* at = free;
    free += size;
    left -= size;
    return at;
  }
};

template <typename T, std::size_t Chunk>
struct RecordPool {
  std::vector<std::unique_ptr<T[]>> blocks;
  // Starting as if full makes the first take allocate, so an untouched pool holds no block.
  std::size_t used = Chunk;

  T* take() {
    if (used == Chunk) {
      // The empty parentheses value-initialize the records. used is reset only after the
      // allocation, so when new throws the pool still counts as full and the next take tries
      // again.
      blocks.emplace_back(new T[Chunk]());
      used = 0;
    }
    return &blocks.back()[used++];
  }
};

// The pools serve every reader of the process and are never emptied: texts
// and nodes are pointed at until the process ends.
TextPool& textPool() {
  static TextPool pool;
  return pool;
}

// Most texts are short names: a loop beats a library call for them.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
  if (n > 16) return std::memcmp(a, b, n) == 0;
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Goes through hashStep so that a hash gathered character by character elsewhere equals this one
// and can be handed to internEntry.
uint32_t textHash(std::string_view text) {
  uint32_t h = 0;
  for (char c : text) h = CParser::hashStep(h, c);
  return h;
}

}  // namespace

namespace lumbra::rd {

uint32_t macroBucket(const char* name) { return textHash(name) % kMacroBuckets; }

}  // namespace lumbra::rd

// The list ends at a 0 code, so 0 itself cannot be a member. Each code stores its place in the
// list: {7, 3, 0} gives position 0 to 7 and 1 to 3. A code listed twice keeps its later place.
TokenSet::TokenSet(const int32_t* codes) {
  clear();
  int32_t count = 0;
  for (const int32_t* code = codes; *code; ++code, ++count) {
    if (count >= kSize) fatalError(theFrontEnd(), "Internal program error");
    // Partial operators and internal codes lie outside the table: they are
    // never members, so no list may name them.
    if (*code < 0 || *code >= kSize) fatalError(theFrontEnd(), "Internal program error");
    positions_[*code] = count;
  }
}

void TokenSet::clear() {
  // Absence is -1 because 0 is the position of the first code.
  for (int32_t& position : positions_) position = -1;
}

CParser::CParser()
    : keywordTable_(new NameTable(128)),
      ring_(static_cast<std::size_t>(kRingSize)),
      macroBuckets_(kMacroBuckets, nullptr),
      stringBuckets_(kStringBuckets, nullptr) {
  insertionNode = newPoolNode();
  line_.reserve(256);
  tokenText_.reserve(256);
  for (const KeywordRow& row : kKeywordRows) {
    const char* text = internName(row.text);
    if (keywordTable_->findOrInsert(text) == -1) keywordTable_->append(text, row.code);
  }
  // A second pass, since it reads codes and interned keys back from the filled table.
  // operatorContinues_ records only that a character occurs at position i of some two- or
  // three-character spelling, whatever precedes it: a row "<=" would mark '=' at position 1. A
  // true there permits a longer match but does not prove one.
  for (const KeywordRow& row : kKeywordRows) {
    std::size_t length = std::strlen(row.text);
    if (length == 1) {
      int32_t index = keywordTable_->lookup(internName(row.text));
      singleOperators_[static_cast<unsigned char>(row.text[0])] = {keywordTable_->value(index),
                                                                   keywordTable_->key(index)};
    }
    if (length < 2 || length > 3) continue;
    for (std::size_t i = 1; i < length; ++i) operatorContinues_[i][static_cast<unsigned char>(row.text[i])] = true;
  }
  commentLog_ = newCommentLog();
  buildTokenSets();
}

CParser::~CParser() = default;

CParser::StringEntry* CParser::newStringEntry() {
  static RecordPool<StringEntry, kEntryChunk> pool;
  // severe throws, so the function cannot run off its end after the catch.
  try {
    return pool.take();
  } catch (const std::bad_alloc&) {
    severe("Out of Memory");
  }
}

ParseNode* CParser::newPoolNode() {
  static RecordPool<ParseNode, kNodeChunk> pool;
  try {
    return pool.take();
  } catch (const std::bad_alloc&) {
    severe("Out of Memory");
  }
}

CParser::StringEntry* CParser::internEntry(std::string_view text) { return internEntry(text, textHash(text)); }

// The hash must be what textHash gives for the same bytes. Entries are compared by hash first, so
// any other value would add a second entry for an equal text and end the rule of one pointer per
// text.
CParser::StringEntry* CParser::internEntry(std::string_view text, uint32_t hash) {
  // Names recur within a few lines: the texts met last answer most
  // requests without the two cache misses of the table.
  RecentText& recent = recentTexts_[hash % kRecentTexts];
  if (recent.entry && recent.hash == hash && recent.length == text.size() &&
      sameBytes(recent.entry->text, text.data(), text.size()))
    return recent.entry;
  uint32_t bucket = hash % kStringBuckets;
  for (StringEntry* entry = stringBuckets_[bucket]; entry; entry = entry->next)
    if (entry->hash == hash && entry->length == text.size() && sameBytes(entry->text, text.data(), text.size())) {
      recent = {hash, static_cast<uint32_t>(text.size()), entry};
      return entry;
    }
  char* copy;
  try {
    // One byte more than the text, for the terminator that lets the copy serve as a C string.
    copy = textPool().take(text.size() + 1);
  } catch (const std::bad_alloc&) {
    severe("Out of Memory");
  }
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  StringEntry* entry = newStringEntry();
  entry->text = copy;
  entry->length = text.size();
  // Leaves the keyword lookup to the first wordCode call, so texts that are never asked about cost
  // none.
  entry->keyword = kKeywordUnknown;
  entry->hash = hash;
  entry->next = stringBuckets_[bucket];
  stringBuckets_[bucket] = entry;
  recent = {hash, static_cast<uint32_t>(text.size()), entry};
  return entry;
}

const char* CParser::intern(std::string_view text) { return internEntry(text)->text; }

// A word's keyword code is looked up once per distinct text.
int32_t CParser::wordCode(StringEntry* entry) {
  if (entry->keyword == kKeywordUnknown) entry->keyword = keywordCode(entry->text);
  return entry->keyword;
}

bool CParser::isUpperCase() const {
  CFrontEnd* frontEnd = theFrontEnd();
  return frontEnd && frontEnd->upperCase();
}

const char* CParser::internName(std::string_view text) { return internNameEntry(text)->text; }

CParser::StringEntry* CParser::internNameEntry(std::string_view text) {
  // In upper-case mode abc and ABC share one entry. The constructor sends the keywords through
  // here too, so the mode must be set before the reader is built or folded words would miss them.
  if (!isUpperCase()) return internEntry(text);
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return internEntry(upper);
}

bool CParser::needsEscaping(std::string_view text) {
  static const char kSpecial[] = "`~!@#%^&*()+|=-[]{};:,/<>?'\"\\.";
  // strchr also finds the terminator when asked for a null character, hence the separate test for
  // it.
  for (char c : text)
    if (c != '\0' && std::strchr(kSpecial, c)) return true;
  return false;
}

// The buffer must hold at least sizeof(SevereError::message) bytes, whatever its real size; longer
// messages are cut to that.
char* CParser::formatMessage(char* buffer, const char* format, ...) {
  buffer[0] = '\0';
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof(SevereError::message), format, args);
  va_end(args);
  return buffer;
}

void CParser::severe(const char* format, ...) {
  SevereError error;
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(error.message, sizeof(error.message), format, args);
  va_end(args);
  throw error;
}

void CParser::reportSevere(const SevereError& error) {
  // While the walker builds a description, at the node it stands on.
  if (walkerNode) fatalErrorAt(theFrontEnd(), walkerNode->file, walkerNode->line, "%s", error.message);
  fatalErrorAt(theFrontEnd(), lexFile_, lexLine_, "%s", error.message);
}

int32_t CParser::keywordCode(const char* text) const {
  int32_t index = keywordTable_->lookup(text);
  return index < 0 ? -1 : keywordTable_->value(index);
}

// The definition is kept as a line of source text, so the lexer meets it like a directive in a
// file. A null value leaves the macro body empty.
void CParser::defineMacro(const char* name, const char* value) {
  commandLineText_ += "`define ";
  commandLineText_ += name ? name : "";
  commandLineText_ += ' ';
  commandLineText_ += value ? value : "";
  commandLineText_ += '\n';
}

// commandLineText_ is left alone, because startInput still needs it after this call. lexFile_ has
// to be set before lastFile_ copies it.
void CParser::resetLexer() {
  for (RingToken& token : ring_) token = RingToken{};
  currentIndex_ = 0;
  line_.clear();
  readPosition_ = 0;
  tokenText_.clear();
  tableMode_ = defineMode_ = translateOff_ = uselibMode_ = false;
  lexLine_ = 0;
  lexFile_ = intern("");
  while (fileDepth_ > 0) fileStack_[fileDepth_--].reset();
  waitingSources_.clear();
  trialDepth = 0;
  nodeCursor = nullptr;
  walkerNode = nullptr;
  lastLine_ = 0;
  lastFile_ = lexFile_;
  endOfInput_ = inBlockComment_ = inProtected_ = false;
  adjacencyCounter_ = 1;
  tokensOnLine_ = 0;
  pendingAttachments_ = nullptr;
  uselibText_.clear();
  uselibContinued_ = false;
  macroUsesSinceLine_ = 0;
  skippingText_ = false;
}

void CParser::startInput(const std::vector<std::string>& files) {
  resetLexer();
  // The macro text is read first, then the files in list order.
  for (auto file = files.rbegin(); file != files.rend(); ++file)
    waitingSources_.push_back(newFileSource(*file, InputSource::kSourceFile, "(Command line)", 0));
  // Sources are taken from the back of the list: for files a and b it holds b, a, macro text, and
  // is read in the opposite order.
  waitingSources_.push_back(newTextSource(commandLineText_, "(Command line)", 0));
  commandLineText_.clear();
}

int CParser::currentLine() {
  // Remembers the node's line, so the answer stays available once walkerNode is cleared.
  if (walkerNode) lastLine_ = walkerNode->line;
  return lastLine_;
}

const char* CParser::currentFile() {
  if (walkerNode) lastFile_ = walkerNode->file;
  return lastFile_;
}
