// The exits of a room as the player may use them now.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

// The exit leads to a room (or a room group with rooms) and its task lets
// the player through.
bool exit_passable(const Adventure& adv, const Exit& exit);
// Directions with a passable exit, in direction order (8..11 only with eight points).
std::vector<int> passable_exits(const Adventure& adv, int room);
// The answer to "exits": "You can move north and east.", "You can only move
// north." or "You can't go in any direction!".
std::string exits_sentence(const Adventure& adv, int room);

}  // namespace vortan::runner
