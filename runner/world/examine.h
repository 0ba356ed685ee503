// Examining and reading objects, and looking at oneself.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool examine_command(EngineState& engine);

}  // namespace vortan::runner
