/*
 * Calls each action routine once and returns 0 only when the tables hold exactly two.
 */
#include "frontend/parse_tables.h"

extern const ParseTables linkTables;

int main() {
  for (int a = 0; a < linkTables.actionCount; ++a) linkTables.actionRoutines[a]();
  return linkTables.actionCount == 2 ? 0 : 1;
}
