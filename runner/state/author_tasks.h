// The author's tasks as the rules below the turn routine reach them. A
// built-in verb lets an author's task take over its command for one object;
// an event, a walk or a death starts a task as if its command were typed.
// The task matcher sits above those rules (runner/turn/), so they reach it
// through this interface, which the engine connects (runner/game/engine.h).
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// How a task comes to run.
enum class TaskRun {
    kByPlayer,    // the player's command
    kTriggered,   // an event, a walk or a death: no refusal is kept, the task's text is added
    kAfterReply,  // the retry after a built-in reply, which "&&" patterns also match
};

class AuthorTasks {
public:
    virtual ~AuthorTasks() = default;
    // True when an author's task (its restrictions passed) would take `text`
    // now. The reply and the references may change on the way; the caller
    // puts them back.
    virtual bool would_take(EngineState& engine, const std::string& text) = 0;
    // Matches the engine's command and executes the task it triggers; true
    // when a task took the command, was reversed or refused it.
    virtual bool run(EngineState& engine, TaskRun how) = 0;
};

}  // namespace vortan::runner
