// The battle turn of a character and a character's death.
#pragma once

namespace vortan::runner {

struct Engine;

// One battle turn of character `ch` (0-based), whose stamina is above 0.
void charbattle(Engine& engine, int ch);
// Character `ch` (0-based) dies.
void killchar(Engine& engine, int ch);

}  // namespace vortan::runner
