// Completing a task: its messages, its media, the walks it starts, its
// actions in order and, when an action ended the game, the closing text.
#pragma once

#include <string>

#include "model/adventure.h"
#include "runner/state/author_tasks.h"

namespace vortan::runner {

struct EngineState;

// Completes task `taskno` (0-based). Out-of-range numbers do nothing.
void execute_task(EngineState& engine, int taskno, TaskRun how);

// Runs action `actionno` of task `taskno` (both 0-based). A reference that
// resolves to nothing ends the action silently.
void execute_action(EngineState& engine, int taskno, int actionno);

}  // namespace vortan::runner
