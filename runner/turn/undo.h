// The typed command "undo" and the snapshot the turn routine takes after
// every other line, through the engine's undo history (which keeps, level by
// level, only what each command changed).
#pragma once

namespace vortan::runner {

struct EngineState;

// The state after a line, for the undo command.
void take_undo_snapshot(EngineState& engine);
// "undo": back to the state before the last command; true (it always answers).
bool undo_command(EngineState& engine);

}  // namespace vortan::runner
