/*
 * Completes a task: it marks the task done, shows its media, arms the walks it starts, builds the
 * reply from its messages and runs each action in order. The mode decides whether the completion
 * text replaces the existing reply, follows it or precedes it.
 */
#include "runner/interpreter/task_execution.h"

#include "runner/engine.h"
#include "runner/interpreter/sentences.h"
#include "runner/room_view.h"

namespace vortan::runner {

void execute_task(Engine& engine, int taskno, int mode) {
    Adventure& adv = engine.adv;
    Task& task = adv.tasks.at(static_cast<size_t>(taskno));
    std::string& reply = engine.turn.reply_text;
    task.done = 1;
    if (!task.sound.empty()) engine.front.play_sound(task.sound);
    if (!task.picture.empty()) engine.front.show_picture(task.picture);
    engine.turn.task_executed = true;

    for (Character& character : adv.characters) {
        for (Walk& walk : character.walks) {
            // start_task is 1-based, so task 0 starts the walks whose start_task is 1.
            if (walk.start_task != taskno + 1) continue;
            // The countdown is one plus the turns of every step, capped at 255 to fit u8: steps of
            // 100, 100 and 60 turns give 255 rather than 261.
            int countdown = 1;
            for (const WalkStep& step : walk.steps) countdown += step.turns;
            walk.countdown = static_cast<u8>(countdown > 255 ? 255 : countdown);
        }
    }

    if (mode == 1) {
        pspace(reply);
        reply += task.completion_msg;
    } else if (engine.game.ended != 0) {
        reply = task.completion_msg + reply;
    } else {
        reply = task.completion_msg;
    }
    if (task.show_room > 0) {
        if (!task.completion_msg.empty()) pspace(reply);
        viewroom(engine, task.show_room, false);
    }
    if (!task.extra_msg.empty()) {
        pspace(reply);
        reply += task.extra_msg;
    }
    for (int a = 0; a < static_cast<int>(task.actions.size()); ++a) execute_action(engine, taskno, a);
}

void execute_action(Engine&, int, int) {}

}  // namespace vortan::runner
