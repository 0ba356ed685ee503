// The parts of a character's turn, in the order `characters` runs them.
#pragma once

namespace vortan::runner {

struct Engine;

// The character's answers to a command that names it (0-based `ch`).
void react_to_command(Engine& engine, int ch);
// The character's walks advance one turn; it may move and meet the player.
void advance_walks(Engine& engine, int ch);
// The last word for a command that names the character and got no reply.
void answer_unanswered(Engine& engine, int ch);

}  // namespace vortan::runner
