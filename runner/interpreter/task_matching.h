// The author's tasks against the command: which task a command triggers.
#pragma once

#include <string>
#include <string_view>

namespace vortan::runner {

struct Engine;

// The star-pattern match: "*" stands for any text, possibly none.
bool checkstar(std::string_view text, std::string_view pattern);

inline constexpr int kNoTask = -1;
inline constexpr int kTaskReversed = -2;

// The task that `text` triggers (restrictions passed), kTaskReversed when a
// task was reversed, kNoTask otherwise. `running`: 1 the player's command,
// 0 a probe (no messages kept), 2 after a built-in reply ("&&" matches).
int checktask(Engine& engine, const std::string& text, int running);

// Matches the command and executes the task it triggers. Mode 0 the player's
// command, 1 a task started by the world, 2 the retry after a built-in reply.
// True when handled.
bool tasks(Engine& engine, int mode);

void reverse_task(Engine& engine, int taskno);

}  // namespace vortan::runner
