// The time a game has been played: it goes on across saves and restores,
// does not wrap at midnight, and is what "%time%" and the expressions' time
// show.
#pragma once

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// Whole seconds of play in this game (restores included).
i32 seconds_played(EngineState& engine);
// Starts the play time at `already` seconds.
void start_play_clock(EngineState& engine, i32 already = 0);

}  // namespace vortan::runner
