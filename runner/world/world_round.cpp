/*
 * Runs the characters' turn, then the events' turn, then counts the round in turn.world_rounds.
 */
#include "runner/world/world_round.h"

#include "runner/state/engine_state.h"
#include "runner/world/characters.h"
#include "runner/world/events.h"

namespace vortan::runner {

void world_round(EngineState& engine) {
    characters_turn(engine);
    events_turn(engine);
    ++engine.turn.world_rounds;
}

}  // namespace vortan::runner
