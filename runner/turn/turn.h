// The turn routine: one typed line, cut into its commands; each offered to the
// built-in handlers and the author's tasks in their fixed order, answered by
// the fallback replies when nobody took it, followed by the world's turn and
// the reply.
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// Handles the engine's command (a whole typed line).
void handle_typed_line(EngineState& engine);

// "l", "look", "x room", ...: the commands that show the room again.
bool is_look_command(const std::string& command);

}  // namespace vortan::runner
