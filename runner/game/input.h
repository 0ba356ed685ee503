// The player's typed line: its echo, the history and the hand-over to the
// turn routine.
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// Enter in the input line with `typed` in it.
void on_enter(EngineState& engine, const std::string& typed);
// Handles the line in the engine's command and forgets it afterwards.
void evaluate(EngineState& engine);

}  // namespace vortan::runner
