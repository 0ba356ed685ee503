// Wearing and removing clothes. Both move an object between the hands and
// the body, so the carried totals do not change.
#pragma once

namespace vortan::runner {

struct EngineState;

// "wear ...", "put on ...": true when it took the command.
bool wear_command(EngineState& engine);
// "remove ...", "take off ...": true when it took the command.
bool remove_command(EngineState& engine);

}  // namespace vortan::runner
