// "where is ...", "find ...", "locate ...": where the player last knew an
// object or a character to be. Only what the player has seen is told.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool where_is_command(EngineState& engine);

}  // namespace vortan::runner
