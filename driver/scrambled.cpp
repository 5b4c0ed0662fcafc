#include "driver/scrambled.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "driver/outputs.h"
#include "driver/platform.h"

namespace {

// Unseeded, every run would draw the same key.
void seedOnce() {
  static bool seeded = false;
  if (seeded) return;
  seeded = true;
  srand(static_cast<unsigned>(time(nullptr)) ^ (static_cast<unsigned>(getpid()) << 16));
}

void putWord(unsigned char* out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

int32_t getWord(const unsigned char* in) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
  return static_cast<int32_t>(v);
}

// The header of a stream: marker, count and words.
size_t formatHeader(const VScrambleKey& key, unsigned char* out) {
  out[0] = VScrambleKey::MARKER;
  putWord(out + 1, key.wordCount());
  for (int i = 0; i < key.wordCount(); ++i) putWord(out + 5 + 4 * i, key.word(i));
  return 5 + 4 * static_cast<size_t>(key.wordCount());
}

constexpr size_t HEADER_MAX = 5 + 4 * VScrambleKey::MAX_WORDS;
constexpr size_t BLOCK = 256;

}  // namespace

VScrambleKey::VScrambleKey(int wordCount, const int32_t* given) {
  count = wordCount < 1 ? 1 : wordCount > MAX_WORDS ? MAX_WORDS : wordCount;
  if (!given) seedOnce();
  for (int i = 0; i < count; ++i) words[i] = given ? given[i] : static_cast<int32_t>(rand());
}

unsigned char VScrambleKey::next(unsigned char byte) {
  if (position >= 4 * count) position = 0;
  const uint32_t w = static_cast<uint32_t>(words[position / 4]);
  const unsigned char k = static_cast<unsigned char>(w >> (8 * (position % 4)));
  ++position;
  return static_cast<unsigned char>(k ^ byte);
}

void VScrambleKey::apply(const unsigned char* source, size_t length, unsigned char* destination) {
  for (size_t i = 0; i < length; ++i) destination[i] = next(source[i]);
}

// ---------------------------------------------------------------------------
// Writer

VScrambledWriter::VScrambledWriter(const char* fileName, int keyCount)
    : VScrambledWriter(VOutputFile::open(fileName), keyCount) {}

VScrambledWriter::VScrambledWriter(VOutputFile* output, int keyCount)
    : key(new VScrambleKey(keyCount, nullptr)), file(output), ownsStream(true) {
  if (!file) streamFailed = true;
  writeHeader();
}

VScrambledWriter::VScrambledWriter(FILE* output, int keyCount)
    : key(new VScrambleKey(keyCount, nullptr)), stream(output) {
  writeHeader();
}

VScrambledWriter::~VScrambledWriter() {
  flush();
  if (ownsStream && file) VOutputFile::close(file);
  delete key;
}

void VScrambledWriter::writeHeader() {
  unsigned char header[HEADER_MAX];
  put(header, formatHeader(*key, header));
  flush();
}

void VScrambledWriter::put(const unsigned char* data, size_t length) {
  if (streamFailed) return;
  if (file) {
    file->write(reinterpret_cast<const char*>(data), length);
    if (file->failed()) streamFailed = true;
  } else if (stream) {
    if (fwrite(data, 1, length, stream) != length) streamFailed = true;
  }
}

void VScrambledWriter::write(const char* data, size_t length) {
  unsigned char block[BLOCK];
  const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
  while (length > 0) {
    const size_t n = length < BLOCK ? length : BLOCK;
    key->apply(in, n, block);
    put(block, n);
    written += n;
    in += n;
    length -= n;
  }
  flush();
}

void VScrambledWriter::write(const char* text) { write(text, strlen(text)); }

void VScrambledWriter::flush() {
  if (streamFailed) return;
  if (file) {
    if (!file->flush()) streamFailed = true;
  } else if (stream == stdout) {
    flushStandardOutput();
    if (ferror(stdout)) streamFailed = true;
  } else if (stream && fflush(stream) != 0) {
    streamFailed = true;
  }
  if (!streamFailed) confirmed = written;
}

bool VScrambledWriter::failed() const { return streamFailed; }

int VScrambledWriter::errorNumber() const { return file ? file->errorNumber() : 0; }

const std::string& VScrambledWriter::fileName() const {
  static const std::string none;
  return file ? file->path() : none;
}

// ---------------------------------------------------------------------------
// Reader

VScrambledReader::VScrambledReader(const char* fileName, bool expectScrambled)
    : stream(fileName, std::ios::binary), scrambled(expectScrambled) {
  if (!scrambled) {
    readBody();
    return;
  }
  if (!stream.is_open()) {
    readStatus = UNREADABLE;
    return;
  }
  // Bytes before the marker are skipped.
  for (;;) {
    const int c = stream.get();
    if (c == std::char_traits<char>::eof()) {
      readStatus = NOT_SCRAMBLED;
      return;
    }
    if (c == VScrambleKey::MARKER) break;
  }
  unsigned char bytes[4 * VScrambleKey::MAX_WORDS];
  if (!stream.read(reinterpret_cast<char*>(bytes), 4)) {
    readStatus = UNREADABLE;
    return;
  }
  const int32_t count = getWord(bytes);
  if (count > VScrambleKey::MAX_WORDS) {
    readStatus = UNREADABLE;
    return;
  }
  if (count <= 0) {
    readStatus = NOT_SCRAMBLED;
    return;
  }
  if (!stream.read(reinterpret_cast<char*>(bytes), 4 * count)) {
    readStatus = UNREADABLE;
    return;
  }
  int32_t words[VScrambleKey::MAX_WORDS];
  for (int i = 0; i < count; ++i) words[i] = getWord(bytes + 4 * i);
  key = new VScrambleKey(count, words);
  readBody();
}

VScrambledReader::~VScrambledReader() {
  delete key;
  free(plain);
}

void VScrambledReader::readBody() {
  if (!stream.is_open()) {
    readStatus = UNREADABLE;
    return;
  }
  std::vector<char> body;
  unsigned char in[BLOCK];
  unsigned char out[BLOCK];
  for (;;) {
    stream.read(reinterpret_cast<char*>(in), BLOCK);
    const size_t n = static_cast<size_t>(stream.gcount());
    if (key && scrambled)
      key->apply(in, n, out);
    else
      memcpy(out, in, n);
    body.insert(body.end(), out, out + n);
    if (stream.eof()) break;
    if (!stream) {
      // A read error inside the body: no half text.
      readStatus = UNREADABLE;
      return;
    }
  }
  plain = static_cast<char*>(malloc(body.size() + 1));
  if (!plain) {
    readStatus = UNREADABLE;
    return;
  }
  if (!body.empty()) memcpy(plain, body.data(), body.size());
  plain[body.size()] = 0;
  plainLength = body.size();
}

// ---------------------------------------------------------------------------
// Without allocating

void copyFileToDescriptor(const char* path, int fd) {
  const int in = open(path, O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  char block[4096];
  for (;;) {
    const ssize_t n = read(in, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    writeAll(fd, block, static_cast<size_t>(n));
  }
  close(in);
}

void scrambleToDescriptor(int fd, const char* const* texts, size_t count) {
  VScrambleKey key(3, nullptr);
  unsigned char block[BLOCK];
  writeAll(fd, reinterpret_cast<const char*>(block), formatHeader(key, block));
  for (size_t t = 0; t < count; ++t) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(texts[t]);
    size_t length = strlen(texts[t]);
    while (length > 0) {
      const size_t n = length < BLOCK ? length : BLOCK;
      key.apply(in, n, block);
      writeAll(fd, reinterpret_cast<const char*>(block), n);
      in += n;
      length -= n;
    }
  }
}
