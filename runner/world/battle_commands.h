// The player's battle commands: status, wield and the attack verbs.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command. The turn routine offers it the command
// only when the adventure has battles.
bool battle_command(EngineState& engine);

}  // namespace vortan::runner
