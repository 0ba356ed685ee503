// The built-in handlers that the turn routine offers each command to, in its
// fixed order. Each answers true when it took the command. The world's rules
// behind them (take and drop, containers, wearing, movement, conversation,
// characters, events, battles, hints, the end of the game) come one by one;
// until a handler's rules are in place it takes no command, and the command
// goes on to the next handler and finally to the fallback replies.
#pragma once

namespace vortan::runner {

struct Engine;

bool takes(Engine& engine);
bool drops(Engine& engine);
bool inventory(Engine& engine);
bool insides(Engine& engine);
bool wears(Engine& engine);
bool removes(Engine& engine);
bool dobattle(Engine& engine);
bool dohints(Engine& engine);
bool sitstand(Engine& engine);
bool openclose(Engine& engine);
bool moves(Engine& engine, int room);
bool examines(Engine& engine);
bool whereis(Engine& engine);
bool font_size_commands(Engine& engine);
// May turn the command into "&&&" when it handled everything itself.
bool gotoplace(Engine& engine);
bool therest(Engine& engine);
bool do_undo(Engine& engine);

// The world's turn after a command that let time pass.
void characters(Engine& engine);
void events(Engine& engine);

// A key or line after the game has ended.
void endgame(Engine& engine);
// The state after a line, for the undo command.
void take_undo_snapshot(Engine& engine);

}  // namespace vortan::runner
