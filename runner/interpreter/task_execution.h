// Completing a task the matcher chose.
#pragma once

namespace vortan::runner {

struct Engine;

// Marks the task done, plays its media, starts the walks that wait for it and
// composes the reply from its messages, then runs its actions.
// `mode`: 0 the player's command, 1 started by an event, a walk or a death
// (its messages are added to the reply), 2 the retry after a built-in reply.
void execute_task(Engine& engine, int taskno, int mode);

// One action of a task. Not yet carried out: the actions (moving objects and
// characters, object states, variables, score, the end of the game, battle
// options) are the next step of the Runner.
void execute_action(Engine& engine, int taskno, int actionno);

}  // namespace vortan::runner
