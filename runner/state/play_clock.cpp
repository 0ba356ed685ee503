/*
 * Measures play time on a monotonic clock, so changes to the wall clock do not alter it, and sets
 * the adventure's start time in seconds since midnight to match.
 */
#include "runner/state/play_clock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runner/state/engine_state.h"

namespace vortan::runner {

i32 seconds_played(EngineState& engine) {
    const std::int64_t seconds = engine.front.monotonic_seconds() - engine.game.play_clock_start;
    // The result is clamped, so a reading taken before the start gives 0 rather than a negative
    // time.
    return static_cast<i32>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<i32>::max()));
}

void start_play_clock(EngineState& engine, i32 already) {
    engine.game.play_clock_start = engine.front.monotonic_seconds() - already;
    engine.adv.start_time = engine.front.clock().seconds_since_midnight - already;
}

}  // namespace vortan::runner
