// The player's typed line: its echo, the history and the hand-over to the
// turn routine.
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// Enter in the input line with `typed` in it.
void enter_typed_line(EngineState& engine, const std::string& typed);
// Handles the line in the engine's command and forgets it afterwards.
void evaluate_line(EngineState& engine);

}  // namespace vortan::runner
