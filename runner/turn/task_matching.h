// The author's tasks against the command: which task a command triggers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"
#include "model/command_patterns.h"
#include "runner/state/author_tasks.h"

namespace vortan::runner {

struct EngineState;

inline constexpr int kNoTask = -1;
inline constexpr int kTaskReversed = -2;

// Whom a match is for.
enum class TaskMatch {
    kProbe,       // a look ahead, or a task the world starts: no refusal is kept as the reply
    kPlayer,      // the player's command: refusals become the reply
    kAfterReply,  // the retry after a built-in reply: "&&" patterns match too
};

// A pattern that matches any command, but only on the retry after a
// built-in reply.
inline constexpr char kAnyCommandAfterReply[] = "&&";

// The task that `text` triggers (restrictions passed), kTaskReversed when a
// task was reversed, kNoTask otherwise.
// Only the tasks the pattern index offers for `text` are tried (every task
// when the index is set to scan every task).
int matching_task(EngineState& engine, const std::string& text, TaskMatch match);

// The same answer, with the same effects, found by trying every task in
// turn: what the index must agree with.
int matching_task_by_full_scan(EngineState& engine, const std::string& text, TaskMatch match);

// Matches the command and executes the task it triggers. True when handled.
bool run_matching_task(EngineState& engine, TaskRun how);

// The matcher as the rules below the turn routine reach it.
AuthorTasks& task_matcher();

void reverse_task(EngineState& engine, int taskno);

}  // namespace vortan::runner
