// The LR parse engine of the table-driven reader: one parse per text, the
// grammar actions held back until the next token is shifted, one syntax
// message per file and repair by trial parses.
#pragma once

#include <cstddef>
#include <cstdint>

class VObject;

namespace lumbra {

// An item of the flat tree the reductions build.
struct AstItem {
  std::int32_t kind;         // the rule's action index
  std::int32_t value;        // a leaf's token (its name-table index); 0 for a node
  std::int32_t lastSibling;  // the last item of the chain this item heads
  std::int32_t firstChild;   // a node's first child, or minus a leaf's line
  std::int32_t nextSibling;
  VObject* object;           // the handle an action stores
};

// Parses a text that ends with two end characters and a NUL at text + size;
// the current file is fileName until a file marker names another.
void processCommand(char* text, std::size_t size, const char* fileName);

// The item the current reduction made (0 for none) and the items.
std::int32_t reductionRoot();
AstItem* astItem(std::int32_t index);

// Sees every action the engine runs, by its index in the action table
// (tests use it to check where the grammar places its actions).
using ActionObserver = void (*)(int actionIndex);
void setActionObserver(ActionObserver observer);

// The deepest the state stack may grow.
constexpr int kStateStackSize = 65036;

}  // namespace lumbra
