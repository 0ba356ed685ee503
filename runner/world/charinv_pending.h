// TO BE REPLACED by the object verbs' own `charinv` (a character's inventory,
// shown when the character is examined); this stand-in lets examining a
// character list what it wears and carries until that lands.
#pragma once

namespace vortan::runner {

struct Engine;

// Appends "  Hamish is wearing a hat, and carrying a lamp." (or the worn or
// carried part alone) to the reply; nothing when the character has nothing.
// Every listed object becomes seen.
void charinv(Engine& engine, int ch);

}  // namespace vortan::runner
