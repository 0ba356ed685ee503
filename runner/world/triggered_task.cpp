/*
 * Runs a numbered task as though its first command had been typed, by swapping that command into
 * the turn, running the author's tasks in triggered mode, then putting the player's text back.
 */
#include "runner/world/triggered_task.h"

#include <string>
#include <utility>

#include "runner/state/engine_state.h"

namespace vortan::runner {

void run_task_as_typed(EngineState& engine, int task_number) {
    Adventure& adv = engine.adv;
    if (engine.game.ended != kPlaying) return;
    if (task_number < 1 || task_number > static_cast<int>(adv.tasks.size())) return;
    const std::string first = adv.tasks[static_cast<size_t>(task_number - 1)].commands[0];
    if (first.empty()) return;

    TurnState& turn = engine.turn;
    // std::exchange hands back the player's text while installing the task's. Both strings are
    // moved back after the run, so later handlers still see the typed line.
    std::string command = std::exchange(turn.command, first);
    std::string after_synonyms = std::exchange(turn.command_after_synonyms, first);
    engine.author_tasks->run(engine, TaskRun::kTriggered);
    turn.command = std::move(command);
    turn.command_after_synonyms = std::move(after_synonyms);
}

}  // namespace vortan::runner
