// Tasks that the world starts on its own: an event's finish task, a walk's
// meeting tasks. Such a task runs as if the player had typed its first
// command, so its room and restrictions still decide whether it happens.
#pragma once

namespace vortan::runner {

struct EngineState;

// Runs task `task_number` (1-based; 0 or out of range does nothing) through
// the task matcher with its first command. The command being handled is put
// back afterwards, so the rest of the turn still sees what the player typed.
// A task without a first command is not matched at all: an empty command
// would only trigger the catch-all patterns of other tasks.
void run_task_as_typed(EngineState& engine, int task_number);

}  // namespace vortan::runner
