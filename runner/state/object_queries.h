// Where an object is, as the player and the characters see it. These read
// play-form locations only and change nothing. Containment is expected never
// to loop, but a chain of parents is followed at most once per object in the
// table, so a damaged chain answers false instead of recursing forever.
#pragma once

#include "model/adventure.h"

namespace vortan::runner {

bool valid_object(const Adventure& adv, int ob);
bool valid_character(const Adventure& adv, int ch);

// A static object's presence flag for a room (entry 0, the player's person, is never a room).
bool static_present_in(const Adventure& adv, int ob, int room);

// The object is within the player's sight.
bool object_in_sight(const Adventure& adv, int ob);
// The object is within the sight of character `ch`.
bool object_in_sight_of(const Adventure& adv, int ob, int ch);
// The player carries the object, directly or inside or on something carried.
bool is_held(const Adventure& adv, int ob);

}  // namespace vortan::runner
