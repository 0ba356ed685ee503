// Taking objects into the hands and dropping them again: one object, a list,
// "all" and "all but". Every move goes through place_object, so the carried
// totals are the sums over what is held and worn whatever is taken or dropped
// (an object dropped from a bag the player holds included).
#pragma once

namespace vortan::runner {

struct EngineState;

// "take ...", "get ...", "pick up ...": true when it took the command.
bool take_command(EngineState& engine);
// "drop ...", "put down ...": true when it took the command.
bool drop_command(EngineState& engine);

}  // namespace vortan::runner
