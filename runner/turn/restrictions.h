// A task's restrictions: the conditions under which it may be completed.
// The task matcher checks them in their stored order; the first that fails
// stops the task and its "else display" message becomes the reply.
#pragma once

#include "model/adventure.h"

namespace vortan::runner {

struct Engine;

// How the task was reached (the same numbers as the task matcher's):
// 0 a probe or a task started by an event or a character (no message is
// kept), 1 the player's command, 2 the retry after a built-in reply.
inline constexpr int kRunningProbe = 0;
inline constexpr int kRunningPlayer = 1;
inline constexpr int kRunningRetry = 2;

// Restriction `restno` of task `taskno` (both 0-based) against the current
// command's referenced object, character and number. True when it passes.
// When it fails with a message and `running` is not 0, the message becomes
// the reply; otherwise the reply is left exactly as it was. Some conditions
// (nothing referenced where the restriction needs a reference, a reference
// to nothing) fail silently, without the message.
bool passrest(Engine& engine, int taskno, int restno, int running);

// The outcome of one restriction, without touching the reply.
enum class RestrictionResult { kPass, kFail, kFailSilently };
RestrictionResult check_restriction(const Engine& engine, const Restriction& restriction);

}  // namespace vortan::runner
