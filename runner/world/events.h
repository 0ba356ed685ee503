// The author's timed events: each waits (for a delay or for its start task),
// runs for a number of turns showing its texts to a player in its rooms,
// moves objects when it starts and finishes, runs or undoes its finish task,
// can be paused and resumed by tasks, and can start over.
//
// `events_turn` plays one turn of every event after the characters'
// turn. A delay or length of 0 turns happens at once: a 0-turn start delay
// starts the event with the start of play, and an event of length 0 finishes
// in the turn in which it starts.
#pragma once

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// Event states as the debugger names them.
enum EventState : u8 {
    kEventWaiting = 0,
    kEventRunning = 1,
    kEventAwaitingTask = 2,
    kEventFinished = 3,
    kEventPaused = 4,
};

// Event start types.
inline constexpr u8 kStartAtOnce = 1;
inline constexpr u8 kStartAfterDelay = 2;
inline constexpr u8 kStartByTask = 3;

// Restart modes.
inline constexpr u8 kNoRestart = 0;
inline constexpr u8 kRestartAtOnce = 1;
inline constexpr u8 kRestartAfterDelay = 2;

// One turn of every event, after the characters' turn.
void events_turn(EngineState& engine);

// One turn of event `n` (0-based); out of range does nothing.
void event_turn(EngineState& engine, int n);

// The start of play: every event whose start delay has already run out
// (a delay of 0 turns) starts now, its start text joining the first view.
void start_of_game_events(EngineState& engine);

}  // namespace vortan::runner
