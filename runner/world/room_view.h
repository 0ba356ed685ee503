// What the player sees of a room: its description with the author's
// alternatives and darkness, and the objects, characters, events and exits
// there. The view is appended to the pending reply.
#pragma once

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// The room's darkness condition holds.
bool is_dark(const Adventure& adv, int room);

// Appends the view of `room` to the reply; `brief` gives only the room's name.
void view_room(EngineState& engine, int room, bool brief);

}  // namespace vortan::runner
