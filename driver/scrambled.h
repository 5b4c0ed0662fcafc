#ifndef TESSARY_DRIVER_SCRAMBLED_H
#define TESSARY_DRIVER_SCRAMBLED_H

// The scrambled form of a report (option -g): the marker byte "A", a key
// word count N (32-bit little-endian), the N key words, then each byte of
// the text combined by exclusive or with the key bytes in turn. The key is
// drawn afresh for every stream and travels in its header, so anything can
// read the text back: this keeps a report from being read at a glance, and
// nothing more.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

class VOutputFile;

class VScrambleKey {
 public:
  static constexpr unsigned char MARKER = 0x41;
  static constexpr int MAX_WORDS = 10;

  // Copies the words when given, else draws count new ones; count is kept
  // within 1..MAX_WORDS. Allocates nothing.
  VScrambleKey(int count, const int32_t* words);
  VScrambleKey(const VScrambleKey&) = delete;
  VScrambleKey& operator=(const VScrambleKey&) = delete;

  unsigned char next(unsigned char byte);
  void apply(const unsigned char* source, size_t length, unsigned char* destination);

  int wordCount() const { return count; }
  int32_t word(int i) const { return words[i]; }

 private:
  int32_t words[MAX_WORDS];
  int count;
  int position = 0;
};

class VScrambledWriter {
 public:
  // Opens (truncating) and owns the file; when it cannot be opened every
  // write is lost.
  VScrambledWriter(const char* fileName, int keyCount);
  // Owns an open output file (null: every write is lost).
  VScrambledWriter(VOutputFile* file, int keyCount);
  // An existing stream it does not own.
  VScrambledWriter(FILE* stream, int keyCount);
  ~VScrambledWriter();
  VScrambledWriter(const VScrambledWriter&) = delete;
  VScrambledWriter& operator=(const VScrambledWriter&) = delete;

  // Scrambles the text and flushes it out.
  void write(const char* text);
  void write(const char* data, size_t length);
  void flush();
  bool failed() const;
  // The system's reason of the failure, 0 when not known.
  int errorNumber() const;
  // Text bytes known to have reached the stream.
  uint64_t confirmedBytes() const { return confirmed; }
  // The file's name, empty for a stream.
  const std::string& fileName() const;

 private:
  void put(const unsigned char* data, size_t length);
  void writeHeader();

  VScrambleKey* key;
  FILE* stream = nullptr;
  VOutputFile* file = nullptr;
  bool ownsStream = false;
  bool streamFailed = false;
  uint64_t written = 0;
  uint64_t confirmed = 0;
};

class VScrambledReader {
 public:
  enum { TEXT = 0, NOT_SCRAMBLED = 1, UNREADABLE = 3 };

  // Reads the file whole; with scrambled 0 the bytes are taken as they are.
  VScrambledReader(const char* fileName, bool scrambled);
  ~VScrambledReader();
  VScrambledReader(const VScrambledReader&) = delete;
  VScrambledReader& operator=(const VScrambledReader&) = delete;

  int status() const { return readStatus; }
  // The plain text, NUL-terminated, or null when status is not TEXT.
  const char* text() const { return plain; }
  size_t length() const { return plainLength; }

 private:
  void readBody();

  int readStatus = TEXT;
  std::ifstream stream;
  VScrambleKey* key = nullptr;
  char* plain = nullptr;
  size_t plainLength = 0;
  bool scrambled;
};

// For the out-of-memory end, which may not allocate: copies a file's bytes
// to a descriptor as they are, and scrambles texts to a descriptor with a
// fresh key of three words.
void copyFileToDescriptor(const char* path, int fd);
void scrambleToDescriptor(int fd, const char* const* texts, size_t count);

#endif
