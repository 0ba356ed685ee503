// Travelling to a named room: the route finder and the "go to" command. Each
// step of a journey is typed as the player would type it and handled as a
// whole turn, so that the characters and events have their turn on the way.
#pragma once

#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// The rooms after `from` along a shortest route to `target` through exits
// passable now (room groups are not followed); empty when there is none or
// target is from.
std::vector<int> route_between(const Adventure& adv, int from, int target);

// Every visited room that can be reached from `from` now, in room order
// (the control panel's "Goto" list).
std::vector<int> reachable_visited_rooms(const Adventure& adv, int from);

// True when `target` is a room that can be reached from `from` now, or is `from`.
bool can_reach(const Adventure& adv, int from, int target);

// What "go to ROOM" or "goto ROOM" did.
enum class GoTo {
    kNotGoTo,    // the command is none
    kReplied,    // the reply says why the player stays (or asks which room)
    kTravelled,  // the journey's own turns have shown everything
};
GoTo go_to_command(EngineState& engine);

enum class Journey {
    kNoRoute,  // nothing moved; the reply says so
    kStopped,  // a step failed, or the game ended on the way
    kArrived,
};
// Walks the player to `target` one typed step at a time, each a full turn,
// and stops as soon as a step leaves the player elsewhere or the game ends.
Journey travel_to(EngineState& engine, int target);

}  // namespace vortan::runner
