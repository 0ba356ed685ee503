// A character's walks: each walk is a list of steps (a room and a number of
// turns) that the walk's countdown runs through from the first to the last.
// A walk starts when its start task is completed (the task sets the
// countdown) or, with no start task, whenever it loops; a later walk in force
// overrides an earlier one, and a completed stop task ends a walk.
#pragma once

namespace vortan::runner {

struct EngineState;

// The character's walks advance one turn; it may move and meet the player
// (0-based `ch`).
void advance_walks(EngineState& engine, int ch);

}  // namespace vortan::runner
