// "hint": the questions of the open tasks in the player's room, the subtle
// and the sledgehammer hint, and their cost in points.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool hints_command(EngineState& engine);

}  // namespace vortan::runner
