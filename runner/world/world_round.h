// One round of the world after a command that let time pass: the
// characters, then the events.
#pragma once

namespace vortan::runner {

struct EngineState;

void world_round(EngineState& engine);

}  // namespace vortan::runner
