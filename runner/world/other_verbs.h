// The last built-in handler: a sensible answer for every common verb that
// nothing earlier took, so that the player rarely meets the adventure's
// "not understood" line. Only eating changes the world.
#pragma once

namespace vortan::runner {

struct EngineState;

// True when it gave a reply.
bool other_verbs_command(EngineState& engine);

}  // namespace vortan::runner
