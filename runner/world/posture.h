// Sitting, standing and lying, on the floor or on furniture.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool posture_command(EngineState& engine);

}  // namespace vortan::runner
