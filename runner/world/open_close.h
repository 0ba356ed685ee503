// Opening and closing objects that can be opened.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool open_close_command(EngineState& engine);

}  // namespace vortan::runner
