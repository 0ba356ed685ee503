// Completing a task: its messages, its media, the walks it starts, its
// actions in order and, when an action ended the game, the closing text.
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::runner {

struct Engine;

// How a task came to run.
inline constexpr int kTaskByPlayer = 0;     // the player's command
inline constexpr int kTaskTriggered = 1;    // an event, a walk or a death: its text is added
inline constexpr int kTaskAfterReply = 2;   // the retry after a built-in reply

// End states of a game (GameState::ended).
inline constexpr int kPlaying = 0;
inline constexpr int kWon = 1;
inline constexpr int kKilled = 2;
inline constexpr int kEndedWithoutWin = 3;

// The closing line every ended game shows before it waits for the last key.
inline constexpr char kPressAnyKeyToEnd[] = "[Press any key to end]";

// Completes task `taskno` (0-based). Out-of-range numbers do nothing.
void execute_task(Engine& engine, int taskno, int mode);

// Runs action `actionno` of task `taskno` (both 0-based). A reference that
// resolves to nothing ends the action silently.
void execute_action(Engine& engine, int taskno, int actionno);

// The text appended to the reply when a game has just ended in `end_state`.
std::string end_text(const Adventure& adv, int end_state);

}  // namespace vortan::runner
