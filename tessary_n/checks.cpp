// The width and type checks of connected pairs. Not part of the program yet:
// until they are, a pair is walked and nothing is reported.
#include "tessary_n/lint_app.h"

void checkConnectionWidth(vpiHandle target, vpiHandle source, vpiHandle position) {
  (void)target;
  (void)source;
  (void)position;
}
