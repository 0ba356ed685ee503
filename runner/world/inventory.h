// What the player and the characters carry and wear.
#pragma once

#include <string>

#include "model/adventure.h"
#include "runner/state/play_changes.h"

namespace vortan::runner {

struct EngineState;

// "i", "inv", "inventory": true when it took the command.
bool inventory_command(EngineState& engine);

// "  Bob is wearing a hat, and carrying a lamp." appended to the reply for
// character `ch` (nothing when the character has nothing); every listed
// object becomes seen.
void character_inventory(EngineState& engine, int ch);

// The indefinite names of the objects at play-form `location` (with `parent`
// for characters), joined "a, b and c"; each listed object becomes seen
// (noted in `changes`).
std::string list_objects_at(Adventure& adv, PlayChanges& changes, int location, int parent = -1);

}  // namespace vortan::runner
