// The one place where objects change hands. Every move of an object (the
// player's verbs, task actions, events, characters, deaths) goes through
// `place_object`, so that the weights of the containers around it, the
// player's carried totals and the wielded weapon stay right whatever the
// order of the moves.
#pragma once

#include "model/adventure.h"
#include "runner/state/play_changes.h"

namespace vortan::runner {

struct EngineState;

// True when `holder` is `ob` or lies, at any depth, inside or on `ob`.
bool within(const Adventure& adv, int holder, int ob);

// Moves dynamic object `ob` to play-form `location` with `parent` (an object
// for inside/on, a character for held/worn by a character, else -1). A
// dynamic container's weight counts what lies inside it, through every level
// of containers. Refuses (false, nothing changed) for a static or unknown
// object, a parent that does not exist, and a move into or onto the object
// itself or anything inside or on it. The objects it changes are noted in
// `changes`.
bool place_object(Adventure& adv, PlayChanges& changes, int ob, int location, int parent = -1);

// The player's carried size and weight are the sums over what the player
// holds and wears (a container's weight already counts its contents); drops
// the wielded weapon once the player no longer carries it.
void recount_carried(Adventure& adv);

// A random room (1-based) of room group `group` (0-based), or -1 when the
// group has no rooms or does not exist.
int random_room_of_group(EngineState& engine, int group);

}  // namespace vortan::runner
