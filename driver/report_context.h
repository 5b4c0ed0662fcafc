#ifndef TESSARY_DRIVER_REPORT_CONTEXT_H
#define TESSARY_DRIVER_REPORT_CONTEXT_H

// What a message needs to know from the layers above this folder, each asked
// through its own small interface. The design run installs them when it is
// made and takes them back when it ends; until then nothing is installed and
// a message has no source position and no library to be silenced for.

// Where a message that names no place of its own is reported: the parser's
// current file and line.
class VSourcePosition {
 public:
  // False when there is no position to give.
  virtual bool currentPosition(const char*& file, int& line) const = 0;

 protected:
  ~VSourcePosition() = default;
};

// Whether a message comes from a library, which the switches may silence.
class VLibraryState {
 public:
  // A library pass is reading its files.
  virtual bool scanningLibraries() const = 0;
  // Library type of the design unit being resolved or linted, -1 outside
  // those passes.
  virtual int currentUnitLibType() const = 0;

 protected:
  ~VLibraryState() = default;
};

extern const VSourcePosition* theSourcePosition;
extern const VLibraryState* theLibraryState;

#endif
