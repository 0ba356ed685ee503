// The player's movement between rooms: the compass commands, the arrival in
// a room, which side a room lies on, and the direction buttons of the
// control panel.
#pragma once

#include <array>
#include <string>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// The words that name direction `d` in a command ("n", "north"; "in",
// "enter", "inside"; ...), and the names the route finder types ("North").
bool is_direction_word(int direction, const std::string& command);
std::string typed_direction(int direction);

// The compass commands and "exits", from room `room`: true when it took the
// command.
bool movement_command(EngineState& engine, int room);

// How many directions the adventure uses: 12 with the eight-point compass, else 8.
int directions_in_use(const Adventure& adv);

// The room an exit leads to now: a room group's exit draws one of its rooms.
// 0 when the exit leads nowhere (no exit, or a group without rooms).
int exit_destination(EngineState& engine, const Exit& exit);

// The arrival in the player's (already changed) room: getting up first, the
// room view (brief when visited before and not verbose), the visited flag.
void arrive_in_room(EngineState& engine);

// The side of `roomto` on which `roomfrom` lies, read from roomfrom's exits:
// "the south" when roomfrom's north exit leads to roomto; "not moved" for the
// same room, "nowhere" when no exit of roomfrom leads there.
std::string side_coming_from(const Adventure& adv, int roomfrom, int roomto);

// The control panel's twelve direction buttons: enabled where the player's
// room has an exit passable now (the diagonals only with the eight-point
// compass). All off while the player is in no room. A front end asks for
// this after every turn.
std::array<bool, kDirections> enabled_direction_buttons(const Adventure& adv);

}  // namespace vortan::runner
