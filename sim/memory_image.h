#ifndef TESSARY_SIM_MEMORY_IMAGE_H
#define TESSARY_SIM_MEMORY_IMAGE_H

// $readmemb and $readmemh: a memory loaded from a text file of values and
// "@" addresses, read by a small table-driven tokenizer.

#include <cstdint>
#include <istream>
#include <string>

class VDesignObject;
class VSystemTask;

// Splits a stream into tokens by the tables it is given: the next state is
// transitions[rows[state] + classes[byte]], 0 meaning none; a token is the
// longest run of bytes that has a transition, and answers its last state's
// accept value. A token of any length is read whole.
class VTableTokenizer {
 public:
  static constexpr int SKIPPED = -32768;  // accept value of white space and comments

  // keepsText (per state, may be null): whether the bytes of a token that
  // ends in the state are kept for text(); a state without is never read.
  VTableTokenizer(const unsigned char* transitions, const int* rows, const unsigned char* classes,
                  const int* accepts, const unsigned char* keepsText = nullptr);
  VTableTokenizer(const VTableTokenizer&) = delete;
  VTableTokenizer& operator=(const VTableTokenizer&) = delete;

  // The accept value of the next token that is not skipped; 0 at the end
  // of the stream. A byte that cannot start a token, with the bytes after it
  // that cannot either, is one token of -1.
  int nextToken(std::istream& in);
  // The text of the last token.
  const char* text() const { return buffer.c_str(); }
  // 1 + the line ends consumed so far.
  int line() const { return lines; }

 private:
  int classOf(int c) const { return classes[static_cast<unsigned char>(c)]; }
  int moveFrom(int state, int c) const { return transitions[rows[state] + classOf(c)]; }

  std::string buffer;
  int lines = 1;
  const unsigned char* transitions;
  const int* rows;
  const unsigned char* classes;
  const int* accepts;
  const unsigned char* keepsText;
};

// The tokenizer of memory-image files and its token values.
enum VMemoryImageToken : int {
  IMAGE_TOKEN_ERROR = -1,
  IMAGE_TOKEN_END = 0,
  IMAGE_TOKEN_ADDRESS = 1,
  IMAGE_TOKEN_VALUE = 2,
  IMAGE_TOKEN_END_MARKER = 3,
};
VTableTokenizer memoryImageTokenizer();

// Stores the values of an image into a memory declaration (a reg memory,
// an integer or a time array), from its lower address up.
void loadMemoryImage(std::istream& in, VDesignObject* memory, int valueLetter);

// The memory-image task of the value letter ('b' or 'h').
VSystemTask* newMemoryImageTask(const char* name, int valueLetter);

// The file name a task argument gives: a string's text, else the argument's
// value read as characters.
std::string fileNameArgument(VDesignObject* argument);

#endif
