// A character's answers to a command that names it. They speak only when
// nothing else has answered (they fill an empty reply or replace the
// generic replies of the verbs before them), and most of them keep quiet
// when an author's task was executed for the command.
#pragma once

namespace vortan::runner {

struct EngineState;

// The character's answers to a command that names it (0-based `ch`).
void react_to_command(EngineState& engine, int ch);
// The last word for a command that names the character and got no reply.
void answer_unanswered(EngineState& engine, int ch);

}  // namespace vortan::runner
