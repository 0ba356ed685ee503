// A task's restrictions: the conditions under which it may be completed.
// The task matcher checks them in their stored order; the first that fails
// stops the task and its "else display" message becomes the reply.
#pragma once

#include "model/adventure.h"
#include "runner/turn/task_matching.h"

namespace vortan::runner {

struct EngineState;

// Restriction `restno` of task `taskno` (both 0-based) against the current
// command's referenced object, character and number. True when it passes.
// When it fails with a message and the match is not a probe, the message becomes
// the reply; otherwise the reply is left exactly as it was. Some conditions
// (nothing referenced where the restriction needs a reference, a reference
// to nothing) fail silently, without the message.
bool restriction_passes(EngineState& engine, int taskno, int restno, TaskMatch match);

// The outcome of one restriction, without touching the reply.
enum class RestrictionResult { kPass, kFail, kFailSilently };
RestrictionResult check_restriction(const EngineState& engine, const Restriction& restriction);

}  // namespace vortan::runner
