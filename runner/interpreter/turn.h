// The turn routine: one typed line, offered to the handlers in their fixed
// order, and the reply shown.
#pragma once

#include <string>

namespace vortan::runner {

struct Engine;

// Handles the engine's command.
//
// The handler chain is still short: the look commands, restarting and
// opening another adventure, and quitting. Every other command gets the
// adventure's not-understood reply. Command splitting, the author's tasks
// and the built-in verbs join this chain in their fixed order.
void generaltasks(Engine& engine);

// "l", "look", "x room", ...: the commands that show the room again.
bool is_look_command(const std::string& command);

}  // namespace vortan::runner
