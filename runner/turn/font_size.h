// "inc font" and "dec font": the player's output font grows or shrinks by
// two points between the sizes the window can show comfortably.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it took the command.
bool font_size_command(EngineState& engine);

}  // namespace vortan::runner
