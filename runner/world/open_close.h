// Opening and closing objects that can be opened.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool openclose(EngineState& engine);

}  // namespace vortan::runner
