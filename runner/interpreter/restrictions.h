// A task's restrictions: the conditions under which it may be completed.
#pragma once

namespace vortan::runner {

struct Engine;

// True when restriction `restno` of task `taskno` (0-based) holds. A failing
// restriction makes its message the reply; `running` 0 (a probe) leaves the
// reply as it was.
//
// Object states, task states and variables are evaluated. Object locations
// (kind 0) and the player and characters (kind 3) are not yet: such a
// restriction fails with its message, so that a task never runs past a
// condition nobody checked.
bool passrest(Engine& engine, int taskno, int restno, int running);

}  // namespace vortan::runner
